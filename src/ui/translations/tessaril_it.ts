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
        <translation>Il file %1 è cambiato sul disco da quando è stato caricato. Ripristinare comunque %2 come stato? Lo stato così com&apos;è ora sul disco viene conservato come copia.</translation>
    </message>
    <message>
        <source>Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.</source>
        <translation>Ripristinare comunque %1 come stato? Lo stato %2, così com&apos;è ora sul disco, non verrà conservato da nessuna parte.</translation>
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
    <message>
        <source>telling what it runs</source>
        <translation>la richiesta del gioco in esecuzione</translation>
    </message>
    <message>
        <source>telling its version</source>
        <translation>la richiesta della sua versione</translation>
    </message>
    <message>
        <source>reading the party from the game&apos;s memory</source>
        <translation>la lettura del gruppo dalla memoria del gioco</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory before writing</source>
        <translation>la lettura della memoria del gioco prima della scrittura</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory again before writing</source>
        <translation>la nuova lettura della memoria del gioco prima della scrittura</translation>
    </message>
    <message>
        <source>checking the game before writing</source>
        <translation>il controllo del gioco prima della scrittura</translation>
    </message>
    <message>
        <source>writing into the game&apos;s memory</source>
        <translation>la scrittura nella memoria del gioco</translation>
    </message>
    <message>
        <source>reading the written bytes back</source>
        <translation>la rilettura dei byte scritti</translation>
    </message>
    <message>
        <source>checking the game after writing</source>
        <translation>il controllo del gioco dopo la scrittura</translation>
    </message>
    <message>
        <source>pausing the game</source>
        <translation>la messa in pausa del gioco</translation>
    </message>
    <message>
        <source>resuming the game</source>
        <translation>la ripresa del gioco</translation>
    </message>
    <message>
        <source>it answered %1 to a read</source>
        <translation>ha risposto %1 a una lettura</translation>
    </message>
    <message>
        <source>the answer %1 names no address</source>
        <translation>la risposta %1 non indica alcun indirizzo</translation>
    </message>
    <message>
        <source>the answer is for address %1 instead of %2</source>
        <translation>la risposta riguarda l&apos;indirizzo %1 invece di %2</translation>
    </message>
    <message>
        <source>the answer holds %1 where a hex byte belongs</source>
        <translation>la risposta contiene %1 dove dovrebbe esserci un byte esadecimale</translation>
    </message>
    <message>
        <source>the answer holds %1 bytes instead of %2</source>
        <translation>la risposta contiene %1 byte invece di %2</translation>
    </message>
    <message>
        <source>it sent %1 bytes, more than any answer it gives</source>
        <translation>ha inviato %1 byte, più di qualsiasi sua risposta</translation>
    </message>
    <message>
        <source>it answered %1 to GET_STATUS</source>
        <translation>ha risposto %1 a GET_STATUS</translation>
    </message>
    <message>
        <source>it reported the state %1</source>
        <translation>ha indicato lo stato %1</translation>
    </message>
    <message>
        <source>it named no system in %1</source>
        <translation>non ha indicato alcun sistema in %1</translation>
    </message>
    <message>
        <source>it is not a version number</source>
        <translation>non è un numero di versione</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (checksum %2)</source>
        <translation>«%1» (checksum %2)</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Is RetroArch still running, with the game?</source>
        <translation>RetroArch è ancora aperto, con il gioco caricato?</translation>
    </message>
    <message>
        <source>Save again.</source>
        <translation>Salva di nuovo.</translation>
    </message>
    <message>
        <source>The editor could not open a network socket to talk to RetroArch: %1.</source>
        <translation>L&apos;editor non è riuscito ad aprire un socket di rete per comunicare con RetroArch: %1.</translation>
    </message>
    <message>
        <source>RetroArch could not be reached while %1: %2.</source>
        <translation>Non è stato possibile raggiungere RetroArch durante %1: %2.</translation>
    </message>
    <message>
        <source>RetroArch does not answer on port %1 of this computer.</source>
        <translation>RetroArch non risponde sulla porta %1 di questo computer.</translation>
    </message>
    <message>
        <source>Start RetroArch with the game and turn on its network commands: Settings &gt; Network &gt; Network Commands, with the Network Command Port set to %1. Then connect again.</source>
        <translation>Avvia RetroArch con il gioco e attiva i suoi comandi di rete: Impostazioni &gt; Rete &gt; Comandi di rete, con «Comando della porta di rete» impostato su %1. Poi connettiti di nuovo.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it did not answer when asked what it runs.</source>
        <translation>RetroArch ha smesso di rispondere sulla porta %1: non ha risposto quando gli è stato chiesto quale gioco sta eseguendo.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering while %1.</source>
        <translation>RetroArch ha smesso di rispondere durante %1.</translation>
    </message>
    <message>
        <source>RetroArch gave an answer the editor does not understand while %1: %2.</source>
        <translation>Durante %1 RetroArch ha dato una risposta che l&apos;editor non comprende: %2.</translation>
    </message>
    <message>
        <source>RetroArch runs no game.</source>
        <translation>RetroArch non sta eseguendo alcun gioco.</translation>
    </message>
    <message>
        <source>Load Tessaril in RetroArch, then connect again.</source>
        <translation>Carica Tessaril in RetroArch, poi connettiti di nuovo.</translation>
    </message>
    <message>
        <source>RetroArch runs &quot;%1&quot; on %2, not a SNES game.</source>
        <translation>RetroArch sta eseguendo «%1» su %2, non un gioco SNES.</translation>
    </message>
    <message>
        <source>Load Tessaril with a SNES core (bsnes or Snes9x), then connect again.</source>
        <translation>Carica Tessaril con un core SNES (bsnes o Snes9x), poi connettiti di nuovo.</translation>
    </message>
    <message>
        <source>RetroArch now runs %1, not the game the editor read, %2.</source>
        <translation>Gioco ora in esecuzione in RetroArch: %1, non quello letto dall&apos;editor, %2.</translation>
    </message>
    <message>
        <source>Connect again to edit the game it runs.</source>
        <translation>Connettiti di nuovo per modificare il gioco in esecuzione.</translation>
    </message>
    <message>
        <source>RetroArch refused to read the game&apos;s memory at %1%2 while %3.</source>
        <translation>RetroArch ha rifiutato di leggere la memoria del gioco all&apos;indirizzo %1%2 durante %3.</translation>
    </message>
    <message>
        <source>Only a core that shows RetroArch the game&apos;s memory can be edited: the Snes9x cores and bsnes-mercury do; the bsnes core (version 115) does not, so load the game with one of those.</source>
        <translation>Si può modificare il gioco solo con un core che mostra a RetroArch la memoria del gioco: i core Snes9x e bsnes-mercury lo fanno, il core bsnes (versione 115) no; carica quindi il gioco con uno di quei core.</translation>
    </message>
    <message>
        <source>RetroArch refused to write into the game&apos;s memory%1.</source>
        <translation>RetroArch ha rifiutato di scrivere nella memoria del gioco%1.</translation>
    </message>
    <message>
        <source>It does so in hardcore achievement mode: turn hardcore mode off in RetroArch (Settings &gt; Achievements), then save again.</source>
        <translation>Lo fa nella modalità hardcore dei trofei: disattiva la «Modalità Hardcore» in RetroArch (Impostazioni &gt; Lista Trofei), poi salva di nuovo.</translation>
    </message>
    <message>
        <source>RetroArch did not keep the bytes written into the game&apos;s memory (the byte at %1 reads back different).</source>
        <translation>RetroArch non ha mantenuto i byte scritti nella memoria del gioco (il byte all&apos;indirizzo %1, riletto, risulta diverso).</translation>
    </message>
    <message>
        <source>RetroArch refuses memory writes in hardcore achievement mode: turn it off (Settings &gt; Achievements), then save again.</source>
        <translation>RetroArch rifiuta le scritture in memoria nella modalità hardcore dei trofei: disattivala (Impostazioni &gt; Lista Trofei &gt; Modalità Hardcore), poi salva di nuovo.</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game when asked.</source>
        <translation>RetroArch non ha messo in pausa il gioco quando richiesto.</translation>
    </message>
    <message>
        <source>RetroArch did not resume the game when asked.</source>
        <translation>RetroArch non ha ripreso il gioco quando richiesto.</translation>
    </message>
    <message>
        <source>Resume the game in RetroArch.</source>
        <translation>Riprendi il gioco in RetroArch.</translation>
    </message>
    <message>
        <source>The game kept changing while the editor waited to write into it.</source>
        <translation>Il gioco ha continuato a cambiare mentre l&apos;editor aspettava di scriverci.</translation>
    </message>
    <message>
        <source>The money %1 does not fit in the game&apos;s three bytes (at most %2).</source>
        <translation>Il denaro %1 non entra nei tre byte del gioco (al massimo %2).</translation>
    </message>
    <message>
        <source>Nothing was written into the game.</source>
        <translation>Nel gioco non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Your edits are in the game: they read back as written.</source>
        <translation>Le modifiche sono nel gioco: rilette, risultano come sono state scritte.</translation>
    </message>
    <message>
        <source>Your edits were sent to RetroArch, but whether the game kept them is not known.</source>
        <translation>Le modifiche sono state inviate a RetroArch, ma non si sa se il gioco le abbia mantenute.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>è un filmato ZSNES, non uno stato</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>uno stato RetroArch compresso con RZIP versione %1, che questo editor non sa ancora leggere; in RetroArch disattiva Impostazioni &gt; Salvataggi &gt; Compressione degli Stati di salvataggio e salva di nuovo lo stato</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>è uno stato bsnes o higan troncato</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>è uno stato bsnes o higan con serializzatore versione %1 (l&apos;editor legge la versione %2 di bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>è uno stato bsnes o higan con una struttura diversa da quella di bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>è uno stato Mesen</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>è un archivio ZIP (bsnes salva i suoi stati compressi come .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>tutti i suoi %1 byte valgono %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>è un file di testo (inizia con «%1»)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>non è uno stato salvato (inizia con %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>troppo grande per uno stato salvato (%1 byte; il massimo che l&apos;editor legge è %2)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>uno stato ZSNES con un&apos;altra struttura (dimensione %1 byte)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>uno stato ZSNES precedente alla versione 0.60 (byte di versione %1), con una struttura diversa</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>non è più uno stato ZSNES</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>è compresso due volte, cosa che nessun emulatore fa</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>contiene un altro contenitore RASTATE, cosa che RetroArch non fa mai</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>contiene uno stato Snes9x</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>contiene uno stato ZSNES, che ZSNES non incapsula mai</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>contiene uno stato bsnes-mercury, che solo RetroArch scrive, e mai con gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>uno stato Snes9x con l&apos;intestazione danneggiata</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>uno stato Snes9x danneggiato (nessuna intestazione di blocco al byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>uno stato Snes9x danneggiato (il blocco %1 non ha una lunghezza)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>uno stato Snes9x troncato (in un&apos;intestazione di blocco al byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>uno stato Snes9x troncato (il blocco %1 di %2 byte va oltre la fine)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>uno stato Snes9x il cui blocco RAM contiene %1 byte, non %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>uno stato Snes9x senza blocco RAM</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>i dati gzip sono danneggiati (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>i dati gzip sono troncati</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>i dati gzip contengono più di %1 byte</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>un file gzip con %1 byte inattesi dopo i dati</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>un file RZIP con l&apos;intestazione danneggiata</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>un file RZIP con una dimensione dei blocchi impossibile (%1 byte)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>un file RZIP che dichiara %1 byte, più di quanti ne contenga uno stato salvato</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>un file RZIP con %1 byte inattesi dopo l&apos;ultimo blocco</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>un file RZIP troncato (manca il blocco RZIP %1)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>un file RZIP troncato (il blocco RZIP %1 di %2 byte va oltre la fine)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>un file RZIP danneggiato (il blocco RZIP %1 non riempie i suoi %2 byte)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>il blocco RZIP %1 è troncato</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>il blocco RZIP %1 contiene più di %2 byte</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>il blocco RZIP %1 è danneggiato (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>un contenitore RASTATE troncato</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>un contenitore RASTATE di versione %1, che questo editor non conosce</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>un contenitore RASTATE troncato (in un&apos;intestazione di blocco)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>un contenitore RASTATE troncato (il suo blocco «%1» di %2 byte va oltre la fine)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>uno stato RetroArch senza lo stato del core (nessun blocco MEM)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>uno stato bsnes-mercury troncato (%1 byte)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>uno stato bsnes-mercury con l&apos;intestazione danneggiata</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>uno stato bsnes-mercury di un profilo che l&apos;editor non conosce («%1»)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>uno stato bsnes-mercury (%1) troncato (%2 byte, su almeno %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>uno stato bsnes-mercury (%1) di una cartuccia con un chip speciale, o di un&apos;altra build del core (%2 byte in più rispetto a uno stato senza SRAM, che non corrispondono a nessuna dimensione di SRAM)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>dati non validi</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>non è uno stato salvato</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>compresso con gzip, ma %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>compresso con RZIP, ma %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>uno stato RetroArch il cui stato del core non è né uno stato Snes9x né uno stato bsnes-mercury: %1</translation>
    </message>
    <message>
        <source>The state file %1 could not be loaded.

%2</source>
        <translation>Non è stato possibile caricare il file di stato %1.

%2</translation>
    </message>
    <message>
        <source>The state file %1 could not be saved.

%2</source>
        <translation>Non è stato possibile salvare il file di stato %1.

%2</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>Non è stato possibile leggere il gruppo da RetroArch.

%1</translation>
    </message>
    <message>
        <source>Live: RetroArch %1 — %2</source>
        <translation>In diretta: RetroArch %1 — %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Could not flush %1 to the disk: %2</source>
        <translation>Impossibile completare la scrittura di %1 sul disco: %2</translation>
    </message>
    <message>
        <source>Could not close %1: %2</source>
        <translation>Impossibile chiudere %1: %2</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>Impossibile rinominare %1: %2</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>Impossibile esaminare %1: %2</translation>
    </message>
    <message>
        <source>Could not set the time of %1: %2</source>
        <translation>Impossibile impostare la data e l&apos;ora di %1: %2</translation>
    </message>
    <message>
        <source>Could not set the permissions of %1: %2</source>
        <translation>Impossibile impostare i permessi di %1: %2</translation>
    </message>
    <message>
        <source>Could not wait for %1: %2</source>
        <translation>Impossibile attendere %1: %2</translation>
    </message>
    <message>
        <source>Every temporary name beside the state in %1 is in use by other saves: save again once they have ended.</source>
        <translation>Tutti i nomi temporanei accanto allo stato in %1 sono in uso da parte di altri salvataggi: salva di nuovo quando saranno terminati.</translation>
    </message>
    <message>
        <source>The editor writes a new state under a temporary name first, and every such name is taken. Remove what stands at these names (the editor never removes a folder or a link):
%1</source>
        <translation>L&apos;editor scrive prima il nuovo stato con un nome temporaneo, e tutti questi nomi sono occupati. Elimina ciò che si trova con questi nomi (l&apos;editor non elimina mai una cartella o un collegamento):
%1</translation>
    </message>
    <message>
        <source>The party&apos;s money, %1, does not fit in the state: it can be at most %2.</source>
        <translation>Il denaro del gruppo, %1, non entra nello stato: può essere al massimo %2.</translation>
    </message>
    <message>
        <source>There was not enough memory for it.</source>
        <translation>Non c’era memoria sufficiente.</translation>
    </message>
    <message>
        <source>The game in RetroArch is no file: it keeps no versions and has no other name to be saved under.</source>
        <translation>Il gioco in RetroArch non è un file: non conserva versioni e non ha un altro nome con cui salvarlo.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which the editor does not follow there</source>
        <translation>è un collegamento simbolico, che l’editor lì non segue</translation>
    </message>
    <message>
        <source>it is no ordinary file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>another save of it has not ended</source>
        <translation>un altro salvataggio di questo file non è ancora terminato</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>stato ZSNES (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>stato Snes9x</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>stato Snes9x, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>stato RetroArch, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>stato RetroArch (%1)</translation>
    </message>
    <message>
        <source>The state is too large for zlib</source>
        <translation>Lo stato è troppo grande per zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib non è riuscito a comprimere lo stato</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib non è riuscito a comprimere lo stato: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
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
        <source>Evd Rate:</source>
        <translation>Evasione:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Difesa:</translation>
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
        <source>no class</source>
        <translation>nessuna classe</translation>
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
        <source>Opened %1.</source>
        <translation>Aperto %1.</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 non è uno stato salvato che questo editor può modificare: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1 as a download; the state you opened is unchanged.</source>
        <translation>%1 salvato come download; lo stato che hai aperto resta invariato.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Impossibile salvare %1: %2.</translation>
    </message>
    <message>
        <source>the money %1 does not fit in the state&apos;s three bytes (at most %2)</source>
        <translation>il denaro %1 non entra nei tre byte dello stato (al massimo %2)</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la memoria non è sufficiente</translation>
    </message>
    <message>
        <source>the state is too large for zlib</source>
        <translation>lo stato è troppo grande per zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib non è riuscito a comprimere lo stato</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib non è riuscito a comprimere lo stato: %1</translation>
    </message>
    <message>
        <source>A name holds only the characters of Latin-1.</source>
        <translation>Un nome può contenere solo i caratteri di Latin-1.</translation>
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
        <source>%1 has unsaved edits. Open another state and give them up?</source>
        <translation>%1 ha modifiche non salvate. Aprire un altro stato e perderle?</translation>
    </message>
    <message>
        <source>Your edits are not saved.</source>
        <translation>Le tue modifiche non sono salvate.</translation>
    </message>
    <message>
        <source>Player #%1 %2</source>
        <translation>%2 del Giocatore %1</translation>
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
        <source>The editor could not start in this browser: it needs WebAssembly.</source>
        <translation>L’editor non è riuscito ad avviarsi in questo browser: richiede WebAssembly.</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Open a state of ZSNES, Snes9x or RetroArch (Snes9x or bsnes-mercury cores), or drop it here. It is read and edited on this device only: nothing is uploaded.</source>
        <translation>Apri uno stato di ZSNES, Snes9x o RetroArch (core Snes9x o bsnes-mercury), o trascinalo qui. Viene letto e modificato solo su questo dispositivo: non viene caricato nulla.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personaggi</translation>
    </message>
    <message>
        <source>Edit the party of a Tessaril save state on your own device: nothing is uploaded.</source>
        <translation>Modifica il gruppo di uno stato salvato di Tessaril sul tuo dispositivo: non viene caricato nulla.</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>stato ZSNES (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>stato Snes9x</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>stato Snes9x, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>stato RetroArch, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>stato RetroArch (%1)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>dati non validi</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>è un filmato ZSNES, non uno stato</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>uno stato RetroArch compresso con RZIP versione %1, che questo editor non sa ancora leggere; in RetroArch disattiva Impostazioni &gt; Salvataggi &gt; Compressione degli Stati di salvataggio e salva di nuovo lo stato</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>è uno stato bsnes o higan troncato</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>è uno stato bsnes o higan con serializzatore versione %1 (l&apos;editor legge la versione %2 di bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>è uno stato bsnes o higan con una struttura diversa da quella di bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>è uno stato Mesen</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>è un archivio ZIP (bsnes salva i suoi stati compressi come .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>tutti i suoi %1 byte valgono %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>è un file di testo (inizia con «%1»)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>non è uno stato salvato (inizia con %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>troppo grande per uno stato salvato (%1 byte; il massimo che l&apos;editor legge è %2)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>uno stato ZSNES con un&apos;altra struttura (dimensione %1 byte)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>uno stato ZSNES precedente alla versione 0.60 (byte di versione %1), con una struttura diversa</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>non è più uno stato ZSNES</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>è compresso due volte, cosa che nessun emulatore fa</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>contiene un altro contenitore RASTATE, cosa che RetroArch non fa mai</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>contiene uno stato Snes9x</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>contiene uno stato ZSNES, che ZSNES non incapsula mai</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>contiene uno stato bsnes-mercury, che solo RetroArch scrive, e mai con gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>uno stato Snes9x con l&apos;intestazione danneggiata</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>uno stato Snes9x danneggiato (nessuna intestazione di blocco al byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>uno stato Snes9x danneggiato (il blocco %1 non ha una lunghezza)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>uno stato Snes9x troncato (in un&apos;intestazione di blocco al byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>uno stato Snes9x troncato (il blocco %1 di %2 byte va oltre la fine)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>uno stato Snes9x il cui blocco RAM contiene %1 byte, non %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>uno stato Snes9x senza blocco RAM</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>i dati gzip sono danneggiati (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>i dati gzip sono troncati</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>i dati gzip contengono più di %1 byte</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>un file gzip con %1 byte inattesi dopo i dati</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>un file RZIP con l&apos;intestazione danneggiata</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>un file RZIP con una dimensione dei blocchi impossibile (%1 byte)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>un file RZIP che dichiara %1 byte, più di quanti ne contenga uno stato salvato</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>un file RZIP con %1 byte inattesi dopo l&apos;ultimo blocco</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>un file RZIP troncato (manca il blocco RZIP %1)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>un file RZIP troncato (il blocco RZIP %1 di %2 byte va oltre la fine)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>un file RZIP danneggiato (il blocco RZIP %1 non riempie i suoi %2 byte)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>il blocco RZIP %1 è troncato</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>il blocco RZIP %1 contiene più di %2 byte</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>il blocco RZIP %1 è danneggiato (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>un contenitore RASTATE troncato</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>un contenitore RASTATE di versione %1, che questo editor non conosce</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>un contenitore RASTATE troncato (in un&apos;intestazione di blocco)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>un contenitore RASTATE troncato (il suo blocco «%1» di %2 byte va oltre la fine)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>uno stato RetroArch senza lo stato del core (nessun blocco MEM)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>uno stato bsnes-mercury troncato (%1 byte)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>uno stato bsnes-mercury con l&apos;intestazione danneggiata</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>uno stato bsnes-mercury di un profilo che l&apos;editor non conosce («%1»)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>uno stato bsnes-mercury (%1) troncato (%2 byte, su almeno %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>uno stato bsnes-mercury (%1) di una cartuccia con un chip speciale, o di un&apos;altra build del core (%2 byte in più rispetto a uno stato senza SRAM, che non corrispondono a nessuna dimensione di SRAM)</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>compresso con gzip, ma %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>compresso con RZIP, ma %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>uno stato RetroArch il cui stato del core non è né uno stato Snes9x né uno stato bsnes-mercury: %1</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>non è uno stato salvato</translation>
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
