<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Messages</name>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 ist kein Spielstand, den dieser Editor bearbeiten kann: %2.</translation>
    </message>
    <message>
        <source>Your edits could not be written into the game.

%1</source>
        <translation>Deine Änderungen konnten nicht ins Spiel geschrieben werden.

%1</translation>
    </message>
    <message>
        <source>Your edits are written into the game, but then something went wrong.

%1</source>
        <translation>Deine Änderungen sind ins Spiel geschrieben, doch danach ist etwas schiefgegangen.

%1</translation>
    </message>
    <message>
        <source>Your edits were sent to the game, but whether it kept them is not known. They stay unsaved here: save again to be sure.

%1</source>
        <translation>Deine Änderungen wurden an das Spiel gesendet, aber ob es sie übernommen hat, ist nicht bekannt. Hier bleiben sie ungespeichert: Speichere erneut, um sicherzugehen.

%1</translation>
    </message>
    <message>
        <source>%1 could not be made the state %2.

%3</source>
        <translation>%1 konnte nicht zum Spielstand %2 gemacht werden.

%3</translation>
    </message>
    <message>
        <source>Could not create a new file in %1: %2</source>
        <translation>In %1 konnte keine neue Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not %1 %2: %3</source>
        <translation>Vorgang „%1“ bei %2 fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into it anyway?</source>
        <translation>Die Datei %1 wurde auf dem Datenträger geändert, seit sie geladen wurde. Deine Änderungen trotzdem darin speichern?</translation>
    </message>
    <message>
        <source>Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the copies you no longer need (File &gt; Versions… lists them) to keep this version too.</source>
        <translation>Alle nummerierten Kopien von %1.bak2 bis %1.bak%2 sind bereits belegt. Entferne die Kopien, die du nicht mehr brauchst (Datei &gt; Versionen… listet sie auf), um auch diese Version aufzubewahren.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written.

%2</source>
        <translation>Die Sicherungskopie %1 konnte nicht geschrieben werden.

%2</translation>
    </message>
    <message>
        <source>Save without a backup?</source>
        <translation>Ohne Sicherungskopie speichern?</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Make %2 the state anyway? The state as it is on disk now is kept as a copy.</source>
        <translation>Die Datei %1 wurde auf dem Datenträger geändert, seit sie geladen wurde. %2 trotzdem zum Spielstand machen? Der Spielstand, wie er jetzt auf dem Datenträger ist, wird als Kopie aufbewahrt.</translation>
    </message>
    <message>
        <source>Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.</source>
        <translation>%1 trotzdem zum Spielstand machen? Der Spielstand %2, wie er jetzt auf dem Datenträger ist, wird dann nirgends aufbewahrt.</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into that version under the new name?</source>
        <translation>Die Datei %1 wurde auf dem Datenträger geändert, seit sie geladen wurde. Deine Änderungen in diese Version unter dem neuen Namen speichern?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>EP</translation>
    </message>
    <message>
        <source>HP current</source>
        <translation>HP aktuell</translation>
    </message>
    <message>
        <source>MP current</source>
        <translation>MP aktuell</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Agl</source>
        <translation>Geschick</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Vitalität</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Intelligenz</translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation>Geist</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation>HP maximal</translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation>MP maximal</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation>Angriff links</translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation>Ausweichen links</translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation>Abwehr links</translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation>Magie-Abwehr links</translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation>Angriff rechts</translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation>Ausweichen rechts</translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation>Abwehr rechts</translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation>Magie-Abwehr rechts</translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation>Luc, Geld der Gruppe</translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation>0-Kämpfer</translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation>1-Ringer</translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation>2-Dieb</translation>
    </message>
    <message>
        <source>3-Magician</source>
        <translation>3-Magier</translation>
    </message>
    <message>
        <source>4-Cleric</source>
        <translation>4-Kleriker</translation>
    </message>
    <message>
        <source>5-Amazoness</source>
        <translation>5-Amazone</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Luc</source>
        <translation>Luc</translation>
    </message>
    <message>
        <source>%1 Name</source>
        <translation>Name von %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 von %1</translation>
    </message>
    <message>
        <source>%1 data</source>
        <translation>Daten von %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>keine Klasse</translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation>%1 zurück auf %2</translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation>%1 wieder auf %2</translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation>%1 ist jetzt %2, der höchstmögliche Wert.</translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation>%1 ist jetzt %2, der kleinstmögliche Wert.</translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation>Geld: %1 → %2</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>The game has changed %1 since the editor read it, and your edits change it too. Write your edits over the game&apos;s values?</source>
        <translation>Das Spiel hat %1 geändert, seit der Editor es gelesen hat, und auch deine Änderungen betreffen diese Werte. Die Werte des Spiels mit deinen Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>telling what it runs</source>
        <translation>beim Abfragen des laufenden Spiels</translation>
    </message>
    <message>
        <source>telling its version</source>
        <translation>beim Abfragen seiner Version</translation>
    </message>
    <message>
        <source>reading the party from the game&apos;s memory</source>
        <translation>beim Lesen der Gruppe aus dem Spielspeicher</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory before writing</source>
        <translation>beim Lesen des Spielspeichers vor dem Schreiben</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory again before writing</source>
        <translation>beim erneuten Lesen des Spielspeichers vor dem Schreiben</translation>
    </message>
    <message>
        <source>checking the game before writing</source>
        <translation>beim Prüfen des Spiels vor dem Schreiben</translation>
    </message>
    <message>
        <source>writing into the game&apos;s memory</source>
        <translation>beim Schreiben in den Spielspeicher</translation>
    </message>
    <message>
        <source>reading the written bytes back</source>
        <translation>beim Zurücklesen der geschriebenen Bytes</translation>
    </message>
    <message>
        <source>checking the game after writing</source>
        <translation>beim Prüfen des Spiels nach dem Schreiben</translation>
    </message>
    <message>
        <source>pausing the game</source>
        <translation>beim Pausieren des Spiels</translation>
    </message>
    <message>
        <source>resuming the game</source>
        <translation>beim Fortsetzen des Spiels</translation>
    </message>
    <message>
        <source>it answered %1 to a read</source>
        <translation>auf eine Leseanfrage kam die Antwort %1</translation>
    </message>
    <message>
        <source>the answer %1 names no address</source>
        <translation>die Antwort %1 nennt keine Adresse</translation>
    </message>
    <message>
        <source>the answer is for address %1 instead of %2</source>
        <translation>die Antwort gilt für Adresse %1 statt %2</translation>
    </message>
    <message>
        <source>the answer holds %1 where a hex byte belongs</source>
        <translation>die Antwort enthält %1, wo ein Hex-Byte stehen sollte</translation>
    </message>
    <message>
        <source>the answer holds %1 bytes instead of %2</source>
        <translation>die Antwort enthält %1 Bytes statt %2</translation>
    </message>
    <message>
        <source>it sent %1 bytes, more than any answer it gives</source>
        <translation>es sandte %1 Bytes, mehr als jede seiner Antworten umfasst</translation>
    </message>
    <message>
        <source>it answered %1 to GET_STATUS</source>
        <translation>auf GET_STATUS kam die Antwort %1</translation>
    </message>
    <message>
        <source>it reported the state %1</source>
        <translation>es meldete den Zustand %1</translation>
    </message>
    <message>
        <source>it named no system in %1</source>
        <translation>es nannte in %1 kein System</translation>
    </message>
    <message>
        <source>it is not a version number</source>
        <translation>die Antwort ist keine Versionsnummer</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (checksum %2)</source>
        <translation>„%1“ (Prüfsumme %2)</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>kein Spiel</translation>
    </message>
    <message>
        <source>Is RetroArch still running, with the game?</source>
        <translation>Läuft RetroArch noch, und ist das Spiel noch geladen?</translation>
    </message>
    <message>
        <source>Save again.</source>
        <translation>Speichere erneut.</translation>
    </message>
    <message>
        <source>The editor could not open a network socket to talk to RetroArch: %1.</source>
        <translation>Der Editor konnte keinen Netzwerk-Socket für die Verbindung zu RetroArch öffnen: %1.</translation>
    </message>
    <message>
        <source>RetroArch could not be reached while %1: %2.</source>
        <translation>RetroArch war %1 nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>RetroArch does not answer on port %1 of this computer.</source>
        <translation>RetroArch antwortet nicht an Port %1 dieses Computers.</translation>
    </message>
    <message>
        <source>Start RetroArch with the game and turn on its network commands: Settings &gt; Network &gt; Network Commands, with the Network Command Port set to %1. Then connect again.</source>
        <translation>Starte RetroArch mit dem Spiel und schalte die Netzwerk-Befehle ein: Einstellungen &gt; Netzwerk &gt; Netzwerk-Befehle, mit „Port für Netzwerk-Befehle“ auf %1. Verbinde dich dann erneut.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it did not answer when asked what it runs.</source>
        <translation>RetroArch antwortete an Port %1 nicht mehr: Auf die Frage, was gerade läuft, kam keine Antwort.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering while %1.</source>
        <translation>RetroArch antwortete %1 nicht mehr.</translation>
    </message>
    <message>
        <source>RetroArch gave an answer the editor does not understand while %1: %2.</source>
        <translation>RetroArch gab %1 eine Antwort, die der Editor nicht versteht: %2.</translation>
    </message>
    <message>
        <source>RetroArch runs no game.</source>
        <translation>In RetroArch läuft kein Spiel.</translation>
    </message>
    <message>
        <source>Load Tessaril in RetroArch, then connect again.</source>
        <translation>Lade Tessaril in RetroArch und verbinde dich dann erneut.</translation>
    </message>
    <message>
        <source>RetroArch runs &quot;%1&quot; on %2, not a SNES game.</source>
        <translation>In RetroArch läuft „%1“ auf %2, kein SNES-Spiel.</translation>
    </message>
    <message>
        <source>Load Tessaril with a SNES core (bsnes or Snes9x), then connect again.</source>
        <translation>Lade Tessaril mit einem SNES-Core (bsnes oder Snes9x) und verbinde dich dann erneut.</translation>
    </message>
    <message>
        <source>RetroArch now runs %1, not the game the editor read, %2.</source>
        <translation>In RetroArch läuft jetzt %1, nicht das vom Editor gelesene Spiel %2.</translation>
    </message>
    <message>
        <source>Connect again to edit the game it runs.</source>
        <translation>Verbinde dich erneut, um das Spiel zu bearbeiten, das jetzt läuft.</translation>
    </message>
    <message>
        <source>RetroArch refused to read the game&apos;s memory at %1%2 while %3.</source>
        <translation>RetroArch hat %3 verweigert, den Spielspeicher an Adresse %1%2 zu lesen.</translation>
    </message>
    <message>
        <source>Only a core that shows RetroArch the game&apos;s memory can be edited: the Snes9x cores and bsnes-mercury do; the bsnes core (version 115) does not, so load the game with one of those.</source>
        <translation>Bearbeiten lässt sich das Spiel nur mit einem Core, der RetroArch den Spielspeicher zeigt: Die Snes9x-Cores und bsnes-mercury tun das, der bsnes-Core (Version 115) nicht. Lade das Spiel daher mit einem Snes9x-Core oder mit bsnes-mercury.</translation>
    </message>
    <message>
        <source>RetroArch refused to write into the game&apos;s memory%1.</source>
        <translation>RetroArch hat das Schreiben in den Spielspeicher verweigert%1.</translation>
    </message>
    <message>
        <source>It does so in hardcore achievement mode: turn hardcore mode off in RetroArch (Settings &gt; Achievements), then save again.</source>
        <translation>Das tut es im Hardcore-Modus der Errungenschaften: Schalte den Hardcore-Modus in RetroArch aus (Einstellungen &gt; Errungenschaften) und speichere dann erneut.</translation>
    </message>
    <message>
        <source>RetroArch did not keep the bytes written into the game&apos;s memory (the byte at %1 reads back different).</source>
        <translation>RetroArch hat die in den Spielspeicher geschriebenen Bytes nicht behalten (das Byte an Adresse %1 hat beim Zurücklesen einen anderen Wert).</translation>
    </message>
    <message>
        <source>RetroArch refuses memory writes in hardcore achievement mode: turn it off (Settings &gt; Achievements), then save again.</source>
        <translation>Im Hardcore-Modus der Errungenschaften verweigert RetroArch das Schreiben in den Speicher: Schalte ihn aus (Einstellungen &gt; Errungenschaften) und speichere dann erneut.</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game when asked.</source>
        <translation>RetroArch hat das Spiel auf Anfrage nicht pausiert.</translation>
    </message>
    <message>
        <source>RetroArch did not resume the game when asked.</source>
        <translation>RetroArch hat das Spiel auf Anfrage nicht fortgesetzt.</translation>
    </message>
    <message>
        <source>Resume the game in RetroArch.</source>
        <translation>Setze das Spiel in RetroArch fort.</translation>
    </message>
    <message>
        <source>The game kept changing while the editor waited to write into it.</source>
        <translation>Das Spiel hat sich ständig verändert, während der Editor darauf wartete, in das Spiel zu schreiben.</translation>
    </message>
    <message>
        <source>The money %1 does not fit in the game&apos;s three bytes (at most %2).</source>
        <translation>Der Geldbetrag %1 passt nicht in die drei Bytes des Spiels (höchstens %2).</translation>
    </message>
    <message>
        <source>Nothing was written into the game.</source>
        <translation>Es wurde nichts ins Spiel geschrieben.</translation>
    </message>
    <message>
        <source>Your edits are in the game: they read back as written.</source>
        <translation>Deine Änderungen sind im Spiel: Beim Zurücklesen stimmen sie mit dem Geschriebenen überein.</translation>
    </message>
    <message>
        <source>Your edits were sent to RetroArch, but whether the game kept them is not known.</source>
        <translation>Deine Änderungen wurden an RetroArch gesendet, aber ob das Spiel sie übernommen hat, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>es ist eine ZSNES-Aufnahme (Movie), kein Spielstand</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>ein mit RZIP-Version %1 komprimierter RetroArch-Spielstand, den dieser Editor noch nicht lesen kann; schalte in RetroArch Einstellungen &gt; Speichern &gt; Savestate Kompression aus und speichere den Spielstand erneut</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>es ist ein bsnes- oder higan-Spielstand, der vorzeitig endet</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>es ist ein bsnes- oder higan-Spielstand der Serializer-Version %1 (der Editor liest die Version %2 von bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>es ist ein bsnes- oder higan-Spielstand mit einem anderen Aufbau als dem von bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>es ist ein Mesen-Spielstand</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>es ist ein ZIP-Archiv (bsnes speichert seine Spielstände gezippt als .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>alle %1 Bytes sind %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>es ist eine Textdatei (beginnt mit „%1“)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>kein Spielstand (beginnt mit %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>zu groß für einen Spielstand (%1 Bytes; der Editor liest höchstens %2)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>ein ZSNES-Spielstand mit anderem Aufbau (Größe %1 Bytes)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>ein ZSNES-Spielstand aus der Zeit vor Version 0.60 (Versionsbyte %1), dessen Aufbau abweicht</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>es ist kein ZSNES-Spielstand mehr</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>der Inhalt ist nochmals komprimiert, was kein Emulator tut</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>darin steckt ein weiterer RASTATE-Container, den RetroArch nie schreibt</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>darin steckt ein Snes9x-Spielstand</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>darin steckt ein ZSNES-Spielstand, den ZSNES nie verpackt</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>darin steckt ein bsnes-mercury-Spielstand, den nur RetroArch schreibt, und nie mit gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>ein Snes9x-Spielstand mit beschädigtem Header</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>ein beschädigter Snes9x-Spielstand (kein Block-Header bei Byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>ein beschädigter Snes9x-Spielstand (Block %1 hat keine Länge)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>ein Snes9x-Spielstand, der vorzeitig endet (in einem Block-Header bei Byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>ein Snes9x-Spielstand, der vorzeitig endet (Block %1 mit %2 Bytes reicht über das Ende hinaus)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>ein Snes9x-Spielstand, dessen RAM-Block %1 Bytes enthält statt %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>ein Snes9x-Spielstand ohne RAM-Block</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>die gzip-Daten sind beschädigt (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>die gzip-Daten enden vorzeitig</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>die gzip-Daten enthalten mehr als %1 Bytes</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>eine gzip-Datei mit %1 unerwarteten Bytes nach ihren Daten</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>eine RZIP-Datei mit beschädigtem Header</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>eine RZIP-Datei mit unmöglicher Chunk-Größe (%1 Bytes)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>eine RZIP-Datei, die %1 Bytes angibt, mehr als ein Spielstand enthält</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>eine RZIP-Datei mit %1 unerwarteten Bytes nach ihrem letzten Chunk</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>eine RZIP-Datei, die vorzeitig endet (RZIP-Chunk %1 fehlt)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>eine RZIP-Datei, die vorzeitig endet (RZIP-Chunk %1 mit %2 Bytes reicht über das Ende hinaus)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>eine beschädigte RZIP-Datei (RZIP-Chunk %1 füllt seine %2 Bytes nicht)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>RZIP-Chunk %1 endet vorzeitig</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>RZIP-Chunk %1 enthält mehr als %2 Bytes</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>RZIP-Chunk %1 ist beschädigt (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>ein RASTATE-Container, der vorzeitig endet</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>ein RASTATE-Container der Version %1, die dieser Editor nicht kennt</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>ein RASTATE-Container, der vorzeitig endet (in einem Block-Header)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>ein RASTATE-Container, der vorzeitig endet (sein Block „%1“ mit %2 Bytes reicht über das Ende hinaus)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>ein RetroArch-Spielstand ohne den Spielstand des Cores (kein MEM-Block)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>ein bsnes-mercury-Spielstand, der vorzeitig endet (%1 Bytes)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>ein bsnes-mercury-Spielstand mit beschädigtem Header</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>ein bsnes-mercury-Spielstand eines Profils, das der Editor nicht kennt („%1“)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>ein bsnes-mercury-Spielstand (%1), der vorzeitig endet (%2 Bytes von mindestens %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>ein bsnes-mercury-Spielstand (%1) eines Moduls mit Spezialchip oder eines anderen Builds des Cores (%2 Bytes mehr als ohne SRAM, was keine SRAM-Größe ist)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>ungültige Daten</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>kein Spielstand</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>mit gzip komprimiert, aber %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>mit RZIP komprimiert, aber %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>ein RetroArch-Spielstand, dessen Core-Spielstand weder ein Snes9x- noch ein bsnes-mercury-Spielstand ist: %1</translation>
    </message>
    <message>
        <source>The state file %1 could not be loaded.

%2</source>
        <translation>Die Spielstanddatei %1 konnte nicht geladen werden.

%2</translation>
    </message>
    <message>
        <source>The state file %1 could not be saved.

%2</source>
        <translation>Die Spielstanddatei %1 konnte nicht gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>Die Gruppe konnte nicht aus RetroArch gelesen werden.

%1</translation>
    </message>
    <message>
        <source>Live: RetroArch %1 — %2</source>
        <translation>Live: RetroArch %1 — %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not flush %1 to the disk: %2</source>
        <translation>%1 konnte nicht dauerhaft auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not close %1: %2</source>
        <translation>%1 konnte nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>%1 konnte nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>Die Angaben zu %1 konnten nicht abgefragt werden: %2</translation>
    </message>
    <message>
        <source>Could not set the time of %1: %2</source>
        <translation>Der Zeitstempel von %1 konnte nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not set the permissions of %1: %2</source>
        <translation>Die Zugriffsrechte von %1 konnten nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not wait for %1: %2</source>
        <translation>Auf %1 konnte nicht gewartet werden: %2</translation>
    </message>
    <message>
        <source>Every temporary name beside the state in %1 is in use by other saves: save again once they have ended.</source>
        <translation>Jeder temporäre Name neben dem Spielstand in %1 wird von anderen Speichervorgängen belegt: Speichere erneut, sobald sie abgeschlossen sind.</translation>
    </message>
    <message>
        <source>The editor writes a new state under a temporary name first, and every such name is taken. Remove what stands at these names (the editor never removes a folder or a link):
%1</source>
        <translation>Der Editor schreibt einen neuen Spielstand zuerst unter einem temporären Namen, und jeder dieser Namen ist belegt. Entferne, was unter diesen Namen liegt (der Editor entfernt nie einen Ordner oder eine Verknüpfung):
%1</translation>
    </message>
    <message>
        <source>The party&apos;s money, %1, does not fit in the state: it can be at most %2.</source>
        <translation>Das Geld der Gruppe, %1, passt nicht in den Spielstand: Es kann höchstens %2 betragen.</translation>
    </message>
    <message>
        <source>There was not enough memory for it.</source>
        <translation>Dafür war nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>The game in RetroArch is no file: it keeps no versions and has no other name to be saved under.</source>
        <translation>Das Spiel in RetroArch ist keine Datei: Es bewahrt keine Versionen auf und hat keinen anderen Namen, unter dem es gespeichert werden könnte.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which the editor does not follow there</source>
        <translation>es ist ein symbolischer Link, dem der Editor dort nicht folgt</translation>
    </message>
    <message>
        <source>it is no ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>another save of it has not ended</source>
        <translation>eine andere Speicherung davon ist noch nicht beendet</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>ZSNES-Spielstand (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>Snes9x-Spielstand</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>Snes9x-Spielstand, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>RetroArch-Spielstand, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>RetroArch-Spielstand (%1)</translation>
    </message>
    <message>
        <source>The state is too large for zlib</source>
        <translation>Der Spielstand ist zu groß für zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib konnte den Spielstand nicht komprimieren</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib konnte den Spielstand nicht komprimieren: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>MP:</source>
        <translation>MP:</translation>
    </message>
    <message>
        <source>Str:</source>
        <translation>Stä:</translation>
    </message>
    <message>
        <source>Agl:</source>
        <translation>Ges:</translation>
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
        <translation>Geist:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Glück:</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>EP:</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Angriff:</translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation>Ausweichen:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Abwehr:</translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation>M-Abwehr:</translation>
    </message>
    <message>
        <source>Luc:</source>
        <translation>Luc:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>EP</translation>
    </message>
    <message>
        <source>HP current</source>
        <translation>HP aktuell</translation>
    </message>
    <message>
        <source>MP current</source>
        <translation>MP aktuell</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Agl</source>
        <translation>Geschick</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Vitalität</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Intelligenz</translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation>Geist</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation>HP maximal</translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation>MP maximal</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation>Angriff links</translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation>Ausweichen links</translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation>Abwehr links</translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation>Magie-Abwehr links</translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation>Angriff rechts</translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation>Ausweichen rechts</translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation>Abwehr rechts</translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation>Magie-Abwehr rechts</translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation>Luc, Geld der Gruppe</translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation>0-Kämpfer</translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation>1-Ringer</translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation>2-Dieb</translation>
    </message>
    <message>
        <source>3-Magician</source>
        <translation>3-Magier</translation>
    </message>
    <message>
        <source>4-Cleric</source>
        <translation>4-Kleriker</translation>
    </message>
    <message>
        <source>5-Amazoness</source>
        <translation>5-Amazone</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>keine Klasse</translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation>%1 ist jetzt %2, der höchstmögliche Wert.</translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation>%1 ist jetzt %2, der kleinstmögliche Wert.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 ist kein Spielstand, den dieser Editor bearbeiten kann: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Saved %1 as a download; the state you opened is unchanged.</source>
        <translation>%1 als Download gespeichert; der geöffnete Spielstand bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>the money %1 does not fit in the state&apos;s three bytes (at most %2)</source>
        <translation>der Geldbetrag %1 passt nicht in die drei Bytes des Spielstands (höchstens %2)</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>the state is too large for zlib</source>
        <translation>der Spielstand ist zu groß für zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib konnte den Spielstand nicht komprimieren</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib konnte den Spielstand nicht komprimieren: %1</translation>
    </message>
    <message>
        <source>A name holds only the characters of Latin-1.</source>
        <translation>Ein Name kann nur Zeichen aus Latin-1 enthalten.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Open another state and give them up?</source>
        <translation>%1 hat ungespeicherte Änderungen. Einen anderen Spielstand öffnen und sie verwerfen?</translation>
    </message>
    <message>
        <source>Your edits are not saved.</source>
        <translation>Deine Änderungen sind nicht gespeichert.</translation>
    </message>
    <message>
        <source>Player #%1 %2</source>
        <translation>%2 von Spieler %1</translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation>%1 zurück auf %2</translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation>%1 wieder auf %2</translation>
    </message>
    <message>
        <source>The editor could not start in this browser: it needs WebAssembly.</source>
        <translation>Der Editor konnte in diesem Browser nicht starten: Er braucht WebAssembly.</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Open a state of ZSNES, Snes9x or RetroArch (Snes9x or bsnes-mercury cores), or drop it here. It is read and edited on this device only: nothing is uploaded.</source>
        <translation>Öffne einen Spielstand von ZSNES, Snes9x oder RetroArch (Snes9x- oder bsnes-mercury-Cores) oder zieh ihn hierher. Er wird nur auf diesem Gerät gelesen und bearbeitet: Nichts wird hochgeladen.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Charaktere</translation>
    </message>
    <message>
        <source>Edit the party of a Tessaril save state on your own device: nothing is uploaded.</source>
        <translation>Bearbeite die Gruppe eines Tessaril-Spielstands auf deinem eigenen Gerät: Nichts wird hochgeladen.</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>ZSNES-Spielstand (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>Snes9x-Spielstand</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>Snes9x-Spielstand, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>RetroArch-Spielstand, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>RetroArch-Spielstand (%1)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>ungültige Daten</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>es ist eine ZSNES-Aufnahme (Movie), kein Spielstand</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>ein mit RZIP-Version %1 komprimierter RetroArch-Spielstand, den dieser Editor noch nicht lesen kann; schalte in RetroArch Einstellungen &gt; Speichern &gt; Savestate Kompression aus und speichere den Spielstand erneut</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>es ist ein bsnes- oder higan-Spielstand, der vorzeitig endet</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>es ist ein bsnes- oder higan-Spielstand der Serializer-Version %1 (der Editor liest die Version %2 von bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>es ist ein bsnes- oder higan-Spielstand mit einem anderen Aufbau als dem von bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>es ist ein Mesen-Spielstand</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>es ist ein ZIP-Archiv (bsnes speichert seine Spielstände gezippt als .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>alle %1 Bytes sind %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>es ist eine Textdatei (beginnt mit „%1“)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>kein Spielstand (beginnt mit %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>zu groß für einen Spielstand (%1 Bytes; der Editor liest höchstens %2)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>ein ZSNES-Spielstand mit anderem Aufbau (Größe %1 Bytes)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>ein ZSNES-Spielstand aus der Zeit vor Version 0.60 (Versionsbyte %1), dessen Aufbau abweicht</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>es ist kein ZSNES-Spielstand mehr</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>der Inhalt ist nochmals komprimiert, was kein Emulator tut</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>darin steckt ein weiterer RASTATE-Container, den RetroArch nie schreibt</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>darin steckt ein Snes9x-Spielstand</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>darin steckt ein ZSNES-Spielstand, den ZSNES nie verpackt</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>darin steckt ein bsnes-mercury-Spielstand, den nur RetroArch schreibt, und nie mit gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>ein Snes9x-Spielstand mit beschädigtem Header</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>ein beschädigter Snes9x-Spielstand (kein Block-Header bei Byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>ein beschädigter Snes9x-Spielstand (Block %1 hat keine Länge)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>ein Snes9x-Spielstand, der vorzeitig endet (in einem Block-Header bei Byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>ein Snes9x-Spielstand, der vorzeitig endet (Block %1 mit %2 Bytes reicht über das Ende hinaus)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>ein Snes9x-Spielstand, dessen RAM-Block %1 Bytes enthält statt %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>ein Snes9x-Spielstand ohne RAM-Block</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>die gzip-Daten sind beschädigt (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>die gzip-Daten enden vorzeitig</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>die gzip-Daten enthalten mehr als %1 Bytes</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>eine gzip-Datei mit %1 unerwarteten Bytes nach ihren Daten</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>eine RZIP-Datei mit beschädigtem Header</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>eine RZIP-Datei mit unmöglicher Chunk-Größe (%1 Bytes)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>eine RZIP-Datei, die %1 Bytes angibt, mehr als ein Spielstand enthält</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>eine RZIP-Datei mit %1 unerwarteten Bytes nach ihrem letzten Chunk</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>eine RZIP-Datei, die vorzeitig endet (RZIP-Chunk %1 fehlt)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>eine RZIP-Datei, die vorzeitig endet (RZIP-Chunk %1 mit %2 Bytes reicht über das Ende hinaus)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>eine beschädigte RZIP-Datei (RZIP-Chunk %1 füllt seine %2 Bytes nicht)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>RZIP-Chunk %1 endet vorzeitig</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>RZIP-Chunk %1 enthält mehr als %2 Bytes</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>RZIP-Chunk %1 ist beschädigt (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>ein RASTATE-Container, der vorzeitig endet</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>ein RASTATE-Container der Version %1, die dieser Editor nicht kennt</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>ein RASTATE-Container, der vorzeitig endet (in einem Block-Header)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>ein RASTATE-Container, der vorzeitig endet (sein Block „%1“ mit %2 Bytes reicht über das Ende hinaus)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>ein RetroArch-Spielstand ohne den Spielstand des Cores (kein MEM-Block)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>ein bsnes-mercury-Spielstand, der vorzeitig endet (%1 Bytes)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>ein bsnes-mercury-Spielstand mit beschädigtem Header</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>ein bsnes-mercury-Spielstand eines Profils, das der Editor nicht kennt („%1“)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>ein bsnes-mercury-Spielstand (%1), der vorzeitig endet (%2 Bytes von mindestens %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>ein bsnes-mercury-Spielstand (%1) eines Moduls mit Spezialchip oder eines anderen Builds des Cores (%2 Bytes mehr als ohne SRAM, was keine SRAM-Größe ist)</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>mit gzip komprimiert, aber %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>mit RZIP komprimiert, aber %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>ein RetroArch-Spielstand, dessen Core-Spielstand weder ein Snes9x- noch ein bsnes-mercury-Spielstand ist: %1</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>kein Spielstand</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>Opened %1, a %2.</source>
        <translation>%1 geöffnet (%2).</translation>
    </message>
    <message>
        <source>Showing %1.</source>
        <translation>%1 wird angezeigt.</translation>
    </message>
    <message>
        <source>Zsnes States</source>
        <translation>Zsnes-Spielstände</translation>
    </message>
    <message>
        <source>Snes9x States</source>
        <translation>Snes9x-Spielstände</translation>
    </message>
    <message>
        <source>RetroArch States</source>
        <translation>RetroArch-Spielstände</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Tessaril Editor</source>
        <translation>Tessaril Editor</translation>
    </message>
    <message>
        <source>Connect to RetroArch</source>
        <translation>Mit RetroArch verbinden</translation>
    </message>
    <message>
        <source>RetroArch&apos;s network command port (Settings &gt; Network &gt; Network Commands):</source>
        <translation>Port für Netzwerk-Befehle von RetroArch (Einstellungen &gt; Netzwerk &gt; Netzwerk-Befehle):</translation>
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
        <translation>Programmierung: Das Team von Tessaril Editor</translation>
    </message>
    <message>
        <source>Offsets by:  State explorers &amp; Tessaril players</source>
        <translation>Offsets von:  Spielstand-Erkundern &amp; Tessaril-Spielern</translation>
    </message>
    <message>
        <source>Save State Editor Series #1</source>
        <translation>Spielstand-Editor-Reihe Nr. 1</translation>
    </message>
    <message>
        <source>Believe or not the coolest thing of this editor is the </source>
        <translation>Ob du&apos;s glaubst oder nicht: Das Coolste an diesem Editor </translation>
    </message>
    <message>
        <source>Experience editor. The Exp. is stored in the most weird </source>
        <translation>ist der EP-Editor. Die EP sind auf die seltsamste Weise </translation>
    </message>
    <message>
        <source>way I´ve ever seen. Open a state in xxd to see what I </source>
        <translation>gespeichert, die ich kenne. Öffne einen Spielstand in </translation>
    </message>
    <message>
        <source>mean.</source>
        <translation>xxd, dann weißt du, was ich meine.</translation>
    </message>
    <message>
        <source>- ZSNES, Snes9x and RetroArch states supported</source>
        <translation>- Unterstützt ZSNES-, Snes9x- und RetroArch-Spielstände</translation>
    </message>
    <message>
        <source>- Backup your states, the game gets glitchy sometimes</source>
        <translation>- Sichere deine Spielstände, das Spiel spinnt manchmal</translation>
    </message>
    <message>
        <source>About Tessaril Editor</source>
        <translation>Über Tessaril Editor</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmEditor</name>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>MP:</source>
        <translation>MP:</translation>
    </message>
    <message>
        <source>Str:</source>
        <translation>Stä:</translation>
    </message>
    <message>
        <source>Agl:</source>
        <translation>Ges:</translation>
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
        <translation>Geist:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Glück:</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>EP:</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Angriff:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Abwehr:</translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation>Ausweichen:</translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation>M-Abwehr:</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Versions…</source>
        <translation>&amp;Versionen…</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch…</source>
        <translation>&amp;Mit RetroArch verbinden…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start)</source>
        <translation>&amp;Sprache (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>The editor speaks %1.</source>
        <translation>Der Editor spricht %1.</translation>
    </message>
    <message>
        <source>The editor speaks %1 from its next start.</source>
        <translation>Der Editor spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>The party cannot be changed until the work under way has ended.</source>
        <translation>Die Gruppe kann erst geändert werden, wenn die laufende Arbeit abgeschlossen ist.</translation>
    </message>
    <message>
        <source> (not answering)</source>
        <translation> (antwortet nicht)</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>The editor is still reading the game: %1</source>
        <translation>Der Editor liest das Spiel noch: %1</translation>
    </message>
    <message>
        <source>A version is being restored: %1</source>
        <translation>Eine Version wird wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>A save is already under way: %1</source>
        <translation>Es wird bereits gespeichert: %1</translation>
    </message>
    <message>
        <source>%1 opens once it has ended; until then the party cannot be changed.</source>
        <translation>%1 wird geöffnet, sobald das abgeschlossen ist; bis dahin kann die Gruppe nicht geändert werden.</translation>
    </message>
    <message>
        <source>save again once it has ended.</source>
        <translation>speichere erneut, sobald das abgeschlossen ist.</translation>
    </message>
    <message>
        <source>%1 was not opened, so that your edits stay here.</source>
        <translation>%1 wurde nicht geöffnet, damit deine Änderungen hier erhalten bleiben.</translation>
    </message>
    <message>
        <source>Save the edited state under another name?</source>
        <translation>Den bearbeiteten Spielstand unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore without a copy</source>
        <translation>Ohne Kopie wiederherstellen</translation>
    </message>
    <message>
        <source>look at the versions once it has ended.</source>
        <translation>sieh dir die Versionen an, sobald das abgeschlossen ist.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Make %2 the state %1 again?</source>
        <translation>%1 ist nicht mehr auf dem Datenträger. %2 wieder zum Spielstand %1 machen?</translation>
    </message>
    <message>
        <source>Make %1 the state %2? The state as it is now is kept as a copy.</source>
        <translation>%1 zum Spielstand %2 machen? Der Spielstand, wie er jetzt ist, wird als Kopie aufbewahrt.</translation>
    </message>
    <message>
        <source>Your unsaved edits are given up.</source>
        <translation>Deine ungespeicherten Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>das Spiel</translation>
    </message>
    <message>
        <source>Your unsaved edits of %1 are given up when the party is read from RetroArch. Connect anyway?</source>
        <translation>Deine ungespeicherten Änderungen für %1 werden verworfen, wenn die Gruppe aus RetroArch gelesen wird. Trotzdem verbinden?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>RetroArch</source>
        <translation>RetroArch</translation>
    </message>
    <message>
        <source>the editor connects to RetroArch once it has ended; until then the party cannot be changed.</source>
        <translation>der Editor verbindet sich mit RetroArch, sobald das abgeschlossen ist; bis dahin kann die Gruppe nicht geändert werden.</translation>
    </message>
    <message>
        <source>Connecting to RetroArch on port %1…</source>
        <translation>Verbindung zu RetroArch an Port %1 wird hergestellt…</translation>
    </message>
    <message>
        <source>Closing once RetroArch has answered.</source>
        <translation>Wird geschlossen, sobald RetroArch geantwortet hat.</translation>
    </message>
    <message>
        <source>Closing once the save under way has ended.</source>
        <translation>Wird geschlossen, sobald das laufende Speichern abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmVersions</name>
    <message>
        <source>the state</source>
        <translation>der Spielstand</translation>
    </message>
    <message>
        <source>kept before the first save</source>
        <translation>vor dem ersten Speichern aufbewahrt</translation>
    </message>
    <message>
        <source>a version a save replaced</source>
        <translation>eine beim Speichern ersetzte Version</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>geschrieben am %1</translation>
    </message>
    <message>
        <source>being read…</source>
        <translation>wird gelesen…</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>the same party as in the window</source>
        <translation>dieselbe Gruppe wie im Fenster</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; und %1 weitere</translation>
    </message>
    <message>
        <source>Versions of %1</source>
        <translation>Versionen von %1</translation>
    </message>
    <message>
        <source>&amp;Versions of %1, and what differs from the party in the window:</source>
        <translation>&amp;Versionen von %1 und was sich von der Gruppe im Fenster unterscheidet:</translation>
    </message>
    <message>
        <source>&amp;What restoring it would change:</source>
        <translation>&amp;Was das Wiederherstellen ändern würde:</translation>
    </message>
    <message>
        <source>What restoring it would change</source>
        <translation>Was das Wiederherstellen ändern würde</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Being read…</source>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Nothing: the same party as in the window.</source>
        <translation>Nichts: dieselbe Gruppe wie im Fenster.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::StatusLine</name>
    <message>
        <source>%1 — written into the game at %2</source>
        <translation>%1 — um %2 ins Spiel geschrieben</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 um %2 gespeichert</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; das Original bleibt als %1 erhalten</translation>
    </message>
    <message>
        <source>; the version it replaced is kept as %1</source>
        <translation>; die ersetzte Version bleibt als %1 erhalten</translation>
    </message>
    <message>
        <source>Restored %1 as %2 at %3</source>
        <translation>%1 um %3 als %2 wiederhergestellt</translation>
    </message>
</context>
</TS>
