<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Messages</name>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The state file %1 could not be %2.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your edits could not be written into the game.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your edits are written into the game, but then something went wrong.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your edits were sent to the game, but whether it kept them is not known. They stay unsaved here: save again to be sure.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be made the state %2.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a new file in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not %1 %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the copies you no longer need (File &gt; Versions… lists them) to keep this version too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup %1 could not be written.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save without a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Make %2 the state anyway? The state as it is on disk now is kept as a copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into that version under the new name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Str</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-Magician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Cleric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-Amazoness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has changed %1 since the editor read it, and your edits change it too. Write your edits over the game&apos;s values?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opened %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1, a %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zsnes States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snes9x States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RetroArch States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaril Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to RetroArch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RetroArch&apos;s network command port (Settings &gt; Network &gt; Network Commands):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmAbout</name>
    <message>
        <source>Tessaril Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming: The Tessaril Editor team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offsets by:  State explorers &amp; Tessaril players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save State Editor Series #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Believe or not the coolest thing of this editor is the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience editor. The Exp. is stored in the most weird </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>way I´ve ever seen. Open a state in xxd to see what I </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- ZSNES, Snes9x and RetroArch states supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Backup your states, the game gets glitchy sometimes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tessaril Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmEditor</name>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Str:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spirit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessaril.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaril Editor v1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Versions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language (from the next start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor speaks %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor speaks %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The party cannot be changed until the work under way has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not answering)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor is still reading the game: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A version is being restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save is already under way: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opens once it has ended; until then the party cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save again once it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened, so that your edits stay here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the edited state under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore without a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look at the versions once it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Make %2 the state %1 again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make %1 the state %2? The state as it is now is kept as a copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your unsaved edits are given up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your unsaved edits of %1 are given up when the party is read from RetroArch. Connect anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RetroArch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the editor connects to RetroArch once it has ended; until then the party cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to RetroArch on port %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing once RetroArch has answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing once the save under way has ended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmVersions</name>
    <message>
        <source>the state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept before the first save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a version a save replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>being read…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same party as in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Versions of %1, and what differs from the party in the window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;What restoring it would change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What restoring it would change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being read…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing: the same party as in the window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaril::ui::StatusLine</name>
    <message>
        <source>%1 — written into the game at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the version it replaced is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored %1 as %2 at %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
