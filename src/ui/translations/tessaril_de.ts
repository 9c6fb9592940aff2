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
        <source>The state file %1 could not be %2.

%3</source>
        <translation>Die Spielstanddatei %1 konnte nicht %2 werden.

%3</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>geladen</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gespeichert</translation>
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
        <translation>Netzwerkbefehls-Port von RetroArch (Einstellungen &gt; Netzwerk &gt; Netzwerkbefehle):</translation>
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
        <translation>Ob du's glaubst oder nicht: Das Coolste an diesem Editor </translation>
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
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>Die Gruppe konnte nicht aus RetroArch gelesen werden.

%1</translation>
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
