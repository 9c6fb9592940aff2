<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Messages</name>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 non è uno stato salvato che questo editor può modificare: %2.</translation>
    </message>
    <message>
        <source>The state file %1 could not be %2.

%3</source>
        <translation>Non è stato possibile %2 il file di stato %1.

%3</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>caricare</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>salvare</translation>
    </message>
    <message>
        <source>Your edits could not be written into the game.

%1</source>
        <translation>Non è stato possibile scrivere le modifiche nel gioco.

%1</translation>
    </message>
    <message>
        <source>Your edits are written into the game, but then something went wrong.

%1</source>
        <translation>Le modifiche sono state scritte nel gioco, ma poi qualcosa è andato storto.

%1</translation>
    </message>
    <message>
        <source>Your edits were sent to the game, but whether it kept them is not known. They stay unsaved here: save again to be sure.

%1</source>
        <translation>Le modifiche sono state inviate al gioco, ma non si sa se le abbia mantenute. Qui restano non salvate: salva di nuovo per sicurezza.

%1</translation>
    </message>
    <message>
        <source>%1 could not be made the state %2.

%3</source>
        <translation>Non è stato possibile ripristinare %1 come stato %2.

%3</translation>
    </message>
    <message>
        <source>Could not create a new file in %1: %2</source>
        <translation>Impossibile creare un nuovo file in %1: %2</translation>
    </message>
    <message>
        <source>Could not %1 %2: %3</source>
        <translation>Operazione «%1» non riuscita su %2: %3</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into it anyway?</source>
        <translation>Il file %1 è cambiato sul disco da quando è stato caricato. Salvare comunque le modifiche in questo file?</translation>
    </message>
    <message>
        <source>Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the copies you no longer need (File &gt; Versions… lists them) to keep this version too.</source>
        <translation>Tutte le copie numerate da %1.bak2 a %1.bak%2 sono già occupate. Elimina le copie che non ti servono più (sono elencate in File &gt; Versioni…) per conservare anche questa versione.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written.

%2</source>
        <translation>Non è stato possibile scrivere la copia di backup %1.

%2</translation>
    </message>
    <message>
        <source>Save without a backup?</source>
        <translation>Salvare senza una copia di backup?</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Make %2 the state anyway? The state as it is on disk now is kept as a copy.</source>
        <translation>Il file %1 è cambiato sul disco da quando è stato caricato. Ripristinare comunque %2 come stato? Lo stato così com'è ora sul disco viene conservato come copia.</translation>
    </message>
    <message>
        <source>Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.</source>
        <translation>Ripristinare comunque %1 come stato? Lo stato %2, così com'è ora sul disco, non verrà conservato da nessuna parte.</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into that version under the new name?</source>
        <translation>Il file %1 è cambiato sul disco da quando è stato caricato. Salvare le modifiche in quella versione con il nuovo nome?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Esp</translation>
    </message>
    <message>
        <source>HP current</source>
        <translation>PV attuali</translation>
    </message>
    <message>
        <source>MP current</source>
        <translation>PM attuali</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Agl</source>
        <translation>Agi</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Int</translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation>Spirito</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Fortuna</translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation>PV massimi</translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation>PM massimi</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation>Attacco a sinistra</translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation>Evasione a sinistra</translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation>Difesa a sinistra</translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation>Dif. Mag. a sinistra</translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation>Attacco a destra</translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation>Evasione a destra</translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation>Difesa a destra</translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation>Dif. Mag. a destra</translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation>Luc, denaro del gruppo</translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation>0-Guerriero</translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation>1-Lottatore</translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation>2-Ladro</translation>
    </message>
    <message>
        <source>3-Magician</source>
        <translation>3-Mago</translation>
    </message>
    <message>
        <source>4-Cleric</source>
        <translation>4-Chierico</translation>
    </message>
    <message>
        <source>5-Amazoness</source>
        <translation>5-Amazzone</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Luc</source>
        <translation>Luc</translation>
    </message>
    <message>
        <source>%1 Name</source>
        <translation>Nome del %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 del %1</translation>
    </message>
    <message>
        <source>%1 data</source>
        <translation>Dati del %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>nessuna classe</translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation>%1 torna a %2</translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation>%1 di nuovo %2</translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation>%1 ora vale %2, il massimo possibile.</translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation>%1 ora vale %2, il minimo possibile.</translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation>denaro: %1 → %2</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>The game has changed %1 since the editor read it, and your edits change it too. Write your edits over the game&apos;s values?</source>
        <translation>Il gioco ha cambiato %1 dopo la lettura dell&apos;editor, e anche le tue modifiche toccano questi valori. Scrivere le tue modifiche sopra i valori del gioco?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opened %1.</source>
        <translation>Aperto %1.</translation>
    </message>
    <message>
        <source>Opened %1, a %2.</source>
        <translation>Aperto %1, di tipo %2.</translation>
    </message>
    <message>
        <source>Showing %1.</source>
        <translation>Visualizzato: %1.</translation>
    </message>
    <message>
        <source>Zsnes States</source>
        <translation>Stati Zsnes</translation>
    </message>
    <message>
        <source>Snes9x States</source>
        <translation>Stati Snes9x</translation>
    </message>
    <message>
        <source>RetroArch States</source>
        <translation>Stati RetroArch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Tessaril Editor</source>
        <translation>Tessaril Editor</translation>
    </message>
    <message>
        <source>Connect to RetroArch</source>
        <translation>Connetti a RetroArch</translation>
    </message>
    <message>
        <source>RetroArch&apos;s network command port (Settings &gt; Network &gt; Network Commands):</source>
        <translation>Porta dei comandi di rete di RetroArch (Impostazioni &gt; Rete &gt; Comandi di rete):</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmAbout</name>
    <message>
        <source>Tessaril Editor</source>
        <translation>Tessaril Editor</translation>
    </message>
    <message>
        <source>Programming: The Tessaril Editor team</source>
        <translation>Programmazione: il team di Tessaril Editor</translation>
    </message>
    <message>
        <source>Offsets by:  State explorers &amp; Tessaril players</source>
        <translation>Offset a cura di:  esploratori di stati &amp; giocatori di Tessaril</translation>
    </message>
    <message>
        <source>Save State Editor Series #1</source>
        <translation>Serie editor di stati salvati n. 1</translation>
    </message>
    <message>
        <source>Believe or not the coolest thing of this editor is the </source>
        <translation>Credici o no, la cosa più bella di questo editor è </translation>
    </message>
    <message>
        <source>Experience editor. The Exp. is stored in the most weird </source>
        <translation>l&apos;editor dell&apos;esperienza. L&apos;Esp. è salvata nel modo più </translation>
    </message>
    <message>
        <source>way I´ve ever seen. Open a state in xxd to see what I </source>
        <translation>strano che abbia mai visto. Apri uno stato in xxd e vedrai </translation>
    </message>
    <message>
        <source>mean.</source>
        <translation>cosa intendo.</translation>
    </message>
    <message>
        <source>- ZSNES, Snes9x and RetroArch states supported</source>
        <translation>- Supporta gli stati di ZSNES, Snes9x e RetroArch</translation>
    </message>
    <message>
        <source>- Backup your states, the game gets glitchy sometimes</source>
        <translation>- Fai il backup degli stati, a volte il gioco ha dei glitch</translation>
    </message>
    <message>
        <source>About Tessaril Editor</source>
        <translation>Informazioni su Tessaril Editor</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmEditor</name>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV:</translation>
    </message>
    <message>
        <source>MP:</source>
        <translation>PM:</translation>
    </message>
    <message>
        <source>Str:</source>
        <translation>For:</translation>
    </message>
    <message>
        <source>Agl:</source>
        <translation>Agi:</translation>
    </message>
    <message>
        <source>Vit:</source>
        <translation>Vit:</translation>
    </message>
    <message>
        <source>Int:</source>
        <translation>Int:</translation>
    </message>
    <message>
        <source>Spirit:</source>
        <translation>Spirito:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Fortuna:</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>Esp:</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Attacco:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Difesa:</translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation>Evasione:</translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation>Dif. Mag.:</translation>
    </message>
    <message>
        <source>Luc:</source>
        <translation>Luc:</translation>
    </message>
    <message>
        <source>tessaril.example</source>
        <translation>tessaril.example</translation>
    </message>
    <message>
        <source>Tessaril Editor v1.0</source>
        <translation>Tessaril Editor v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva con n&amp;ome…</translation>
    </message>
    <message>
        <source>&amp;Versions…</source>
        <translation>&amp;Versioni…</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch…</source>
        <translation>Connetti a &amp;RetroArch…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start)</source>
        <translation>&amp;Lingua (dal prossimo avvio)</translation>
    </message>
    <message>
        <source>The editor speaks %1.</source>
        <translation>Lingua dell&apos;editor: %1.</translation>
    </message>
    <message>
        <source>The editor speaks %1 from its next start.</source>
        <translation>Lingua dell&apos;editor dal prossimo avvio: %1.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>The party cannot be changed until the work under way has ended.</source>
        <translation>Il gruppo non si può modificare finché l&apos;operazione in corso non è terminata.</translation>
    </message>
    <message>
        <source> (not answering)</source>
        <translation> (non risponde)</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Niente da annullare.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Niente da ripetere.</translation>
    </message>
    <message>
        <source>The editor is still reading the game: %1</source>
        <translation>L&apos;editor sta ancora leggendo il gioco: %1</translation>
    </message>
    <message>
        <source>A version is being restored: %1</source>
        <translation>È in corso il ripristino di una versione: %1</translation>
    </message>
    <message>
        <source>A save is already under way: %1</source>
        <translation>È già in corso un salvataggio: %1</translation>
    </message>
    <message>
        <source>%1 opens once it has ended; until then the party cannot be changed.</source>
        <translation>%1 si aprirà al termine; fino ad allora il gruppo non si può modificare.</translation>
    </message>
    <message>
        <source>save again once it has ended.</source>
        <translation>salva di nuovo al termine.</translation>
    </message>
    <message>
        <source>%1 was not opened, so that your edits stay here.</source>
        <translation>%1: apertura annullata, così le tue modifiche restano qui.</translation>
    </message>
    <message>
        <source>Save the edited state under another name?</source>
        <translation>Salvare lo stato modificato con un altro nome?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore without a copy</source>
        <translation>Ripristina senza copia</translation>
    </message>
    <message>
        <source>look at the versions once it has ended.</source>
        <translation>guarda le versioni al termine.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Make %2 the state %1 again?</source>
        <translation>%1 non è più sul disco. Ripristinare %2 per ricreare lo stato %1?</translation>
    </message>
    <message>
        <source>Make %1 the state %2? The state as it is now is kept as a copy.</source>
        <translation>Ripristinare %1 come stato %2? Lo stato così com&apos;è ora viene conservato come copia.</translation>
    </message>
    <message>
        <source>Your unsaved edits are given up.</source>
        <translation>Le modifiche non salvate andranno perse.</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>il gioco</translation>
    </message>
    <message>
        <source>Your unsaved edits of %1 are given up when the party is read from RetroArch. Connect anyway?</source>
        <translation>Le modifiche non salvate (%1) andranno perse quando il gruppo verrà letto da RetroArch. Connettersi comunque?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>RetroArch</source>
        <translation>RetroArch</translation>
    </message>
    <message>
        <source>the editor connects to RetroArch once it has ended; until then the party cannot be changed.</source>
        <translation>l&apos;editor si connetterà a RetroArch al termine; fino ad allora il gruppo non si può modificare.</translation>
    </message>
    <message>
        <source>Connecting to RetroArch on port %1…</source>
        <translation>Connessione a RetroArch sulla porta %1…</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>Non è stato possibile leggere il gruppo da RetroArch.

%1</translation>
    </message>
    <message>
        <source>Closing once RetroArch has answered.</source>
        <translation>L&apos;editor si chiuderà quando RetroArch avrà risposto.</translation>
    </message>
    <message>
        <source>Closing once the save under way has ended.</source>
        <translation>L&apos;editor si chiuderà al termine del salvataggio in corso.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmVersions</name>
    <message>
        <source>the state</source>
        <translation>lo stato</translation>
    </message>
    <message>
        <source>kept before the first save</source>
        <translation>conservato prima del primo salvataggio</translation>
    </message>
    <message>
        <source>a version a save replaced</source>
        <translation>una versione sostituita da un salvataggio</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>scritto il %1</translation>
    </message>
    <message>
        <source>being read…</source>
        <translation>lettura in corso…</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>non leggibile: %1</translation>
    </message>
    <message>
        <source>the same party as in the window</source>
        <translation>lo stesso gruppo della finestra</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; e altre %1</translation>
    </message>
    <message>
        <source>Versions of %1</source>
        <translation>Versioni di %1</translation>
    </message>
    <message>
        <source>&amp;Versions of %1, and what differs from the party in the window:</source>
        <translation>&amp;Versioni di %1 e differenze rispetto al gruppo nella finestra:</translation>
    </message>
    <message>
        <source>&amp;What restoring it would change:</source>
        <translation>&amp;Cosa cambierebbe il ripristino:</translation>
    </message>
    <message>
        <source>What restoring it would change</source>
        <translation>Cosa cambierebbe il ripristino</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Being read…</source>
        <translation>Lettura in corso…</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Non è leggibile: %1</translation>
    </message>
    <message>
        <source>Nothing: the same party as in the window.</source>
        <translation>Niente: lo stesso gruppo della finestra.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::StatusLine</name>
    <message>
        <source>%1 — written into the game at %2</source>
        <translation>%1 — scritto nel gioco alle %2</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>Salvato %1 alle %2</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; l&apos;originale è conservato come %1</translation>
    </message>
    <message>
        <source>; the version it replaced is kept as %1</source>
        <translation>; la versione sostituita è conservata come %1</translation>
    </message>
    <message>
        <source>Restored %1 as %2 at %3</source>
        <translation>Ripristinato %1 come %2 alle %3</translation>
    </message>
</context>
</TS>
