<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Messages</name>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 n'est pas un état de sauvegarde que cet éditeur peut modifier : %2.</translation>
    </message>
    <message>
        <source>The state file %1 could not be %2.

%3</source>
        <translation>Le fichier d'état %1 n'a pas pu être %2.

%3</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>chargé</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>Your edits could not be written into the game.

%1</source>
        <translation>Vos modifications n'ont pas pu être écrites dans le jeu.

%1</translation>
    </message>
    <message>
        <source>Your edits are written into the game, but then something went wrong.

%1</source>
        <translation>Vos modifications sont écrites dans le jeu, mais un problème est survenu ensuite.

%1</translation>
    </message>
    <message>
        <source>Your edits were sent to the game, but whether it kept them is not known. They stay unsaved here: save again to be sure.

%1</source>
        <translation>Vos modifications ont été envoyées au jeu, mais on ne sait pas s'il les a gardées. Elles restent non enregistrées ici : enregistrez de nouveau pour en être sûr.

%1</translation>
    </message>
    <message>
        <source>%1 could not be made the state %2.

%3</source>
        <translation>%1 n'a pas pu être restauré comme état %2.

%3</translation>
    </message>
    <message>
        <source>Could not create a new file in %1: %2</source>
        <translation>Impossible de créer un nouveau fichier dans %1 : %2</translation>
    </message>
    <message>
        <source>Could not %1 %2: %3</source>
        <translation>Échec de l'opération « %1 » sur %2 : %3</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into it anyway?</source>
        <translation>Le fichier %1 a changé sur le disque depuis son chargement. Y enregistrer quand même vos modifications ?</translation>
    </message>
    <message>
        <source>Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the copies you no longer need (File &gt; Versions… lists them) to keep this version too.</source>
        <translation>Toutes les copies numérotées de %1.bak2 à %1.bak%2 sont déjà conservées. Supprimez celles dont vous n'avez plus besoin (Fichier &gt; Versions… les liste) pour conserver aussi cette version.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written.

%2</source>
        <translation>La copie de sauvegarde %1 n'a pas pu être écrite.

%2</translation>
    </message>
    <message>
        <source>Save without a backup?</source>
        <translation>Enregistrer sans copie de sauvegarde ?</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Make %2 the state anyway? The state as it is on disk now is kept as a copy.</source>
        <translation>Le fichier %1 a changé sur le disque depuis son chargement. Restaurer quand même %2 comme état ? L'état tel qu'il est maintenant sur le disque est conservé dans une copie.</translation>
    </message>
    <message>
        <source>Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.</source>
        <translation>Restaurer quand même %1 comme état ? L'état %2 tel qu'il est maintenant sur le disque ne sera alors conservé nulle part.</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into that version under the new name?</source>
        <translation>Le fichier %1 a changé sur le disque depuis son chargement. Enregistrer vos modifications dans cette version sous le nouveau nom ?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>HP current</source>
        <translation>PV actuels</translation>
    </message>
    <message>
        <source>MP current</source>
        <translation>PM actuels</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Agl</source>
        <translation>Agilité</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Vitalité</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation>Esprit</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation>PV maximum</translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation>PM maximum</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation>Attaque gauche</translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation>Esquive gauche</translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation>Défense gauche</translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation>Défense magique gauche</translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation>Attaque droite</translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation>Esquive droite</translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation>Défense droite</translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation>Défense magique droite</translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation>Luc, argent du groupe</translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation>0-Guerrier</translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation>1-Lutteur</translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation>2-Voleur</translation>
    </message>
    <message>
        <source>3-Magician</source>
        <translation>3-Magicien</translation>
    </message>
    <message>
        <source>4-Cleric</source>
        <translation>4-Clerc</translation>
    </message>
    <message>
        <source>5-Amazoness</source>
        <translation>5-Amazone</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Luc</source>
        <translation>Luc</translation>
    </message>
    <message>
        <source>%1 Name</source>
        <translation>Nom du %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 du %1</translation>
    </message>
    <message>
        <source>%1 data</source>
        <translation>Données du %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>aucune classe</translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation>%1 revient à %2</translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation>%1 repasse à %2</translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation>%1 vaut maintenant %2, le maximum possible.</translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation>%1 vaut maintenant %2, le minimum possible.</translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation>argent %1 → %2</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 : %2 → %3</translation>
    </message>
    <message>
        <source>The game has changed %1 since the editor read it, and your edits change it too. Write your edits over the game&apos;s values?</source>
        <translation>Depuis sa lecture par l'éditeur, le jeu a modifié %1, que vos modifications changent aussi. Remplacer les valeurs du jeu par vos modifications ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opened %1.</source>
        <translation>%1 ouvert.</translation>
    </message>
    <message>
        <source>Opened %1, a %2.</source>
        <translation>%1 ouvert (%2).</translation>
    </message>
    <message>
        <source>Showing %1.</source>
        <translation>%1 affiché.</translation>
    </message>
    <message>
        <source>Zsnes States</source>
        <translation>États Zsnes</translation>
    </message>
    <message>
        <source>Snes9x States</source>
        <translation>États Snes9x</translation>
    </message>
    <message>
        <source>RetroArch States</source>
        <translation>États RetroArch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Tessaril Editor</source>
        <translation>Tessaril Editor</translation>
    </message>
    <message>
        <source>Connect to RetroArch</source>
        <translation>Se connecter à RetroArch</translation>
    </message>
    <message>
        <source>RetroArch&apos;s network command port (Settings &gt; Network &gt; Network Commands):</source>
        <translation>Port des commandes réseau de RetroArch (Réglages &gt; Réseau &gt; Commandes réseau) :</translation>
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
        <translation>Programmation : l'équipe de Tessaril Editor</translation>
    </message>
    <message>
        <source>Offsets by:  State explorers &amp; Tessaril players</source>
        <translation>Offsets :  explorateurs d'états &amp; joueurs de Tessaril</translation>
    </message>
    <message>
        <source>Save State Editor Series #1</source>
        <translation>Série des éditeurs d'états n° 1</translation>
    </message>
    <message>
        <source>Believe or not the coolest thing of this editor is the </source>
        <translation>Croyez-le ou non, le plus cool dans cet éditeur, c'est </translation>
    </message>
    <message>
        <source>Experience editor. The Exp. is stored in the most weird </source>
        <translation>l'éditeur d'expérience. L'Exp. y est stockée de la façon </translation>
    </message>
    <message>
        <source>way I´ve ever seen. Open a state in xxd to see what I </source>
        <translation>la plus bizarre que j'aie jamais vue. Ouvrez un état </translation>
    </message>
    <message>
        <source>mean.</source>
        <translation>dans xxd pour voir ce que je veux dire.</translation>
    </message>
    <message>
        <source>- ZSNES, Snes9x and RetroArch states supported</source>
        <translation>- États ZSNES, Snes9x et RetroArch pris en charge</translation>
    </message>
    <message>
        <source>- Backup your states, the game gets glitchy sometimes</source>
        <translation>- Gardez une copie de vos états, le jeu bugue parfois</translation>
    </message>
    <message>
        <source>About Tessaril Editor</source>
        <translation>À propos de Tessaril Editor</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmEditor</name>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV :</translation>
    </message>
    <message>
        <source>MP:</source>
        <translation>PM :</translation>
    </message>
    <message>
        <source>Str:</source>
        <translation>For :</translation>
    </message>
    <message>
        <source>Agl:</source>
        <translation>Agi :</translation>
    </message>
    <message>
        <source>Vit:</source>
        <translation>Vit :</translation>
    </message>
    <message>
        <source>Int:</source>
        <translation>Int :</translation>
    </message>
    <message>
        <source>Spirit:</source>
        <translation>Esprit :</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Chance :</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>Exp :</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Attaque :</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Défense :</translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation>Esquive :</translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation>Déf. mag. :</translation>
    </message>
    <message>
        <source>Luc:</source>
        <translation>Luc :</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Versions…</source>
        <translation>&amp;Versions…</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch…</source>
        <translation>Se connecter à &amp;RetroArch…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start)</source>
        <translation>&amp;Langue (au prochain démarrage)</translation>
    </message>
    <message>
        <source>The editor speaks %1.</source>
        <translation>Langue de l'éditeur : %1.</translation>
    </message>
    <message>
        <source>The editor speaks %1 from its next start.</source>
        <translation>Langue de l'éditeur au prochain démarrage : %1.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>The party cannot be changed until the work under way has ended.</source>
        <translation>Le groupe ne peut pas être modifié avant la fin de l'opération en cours.</translation>
    </message>
    <message>
        <source> (not answering)</source>
        <translation> (ne répond pas)</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Rien à rétablir.</translation>
    </message>
    <message>
        <source>The editor is still reading the game: %1</source>
        <translation>L'éditeur lit encore le jeu : %1</translation>
    </message>
    <message>
        <source>A version is being restored: %1</source>
        <translation>Une version est en cours de restauration : %1</translation>
    </message>
    <message>
        <source>A save is already under way: %1</source>
        <translation>Un enregistrement est déjà en cours : %1</translation>
    </message>
    <message>
        <source>%1 opens once it has ended; until then the party cannot be changed.</source>
        <translation>%1 s'ouvrira une fois l'opération terminée ; d'ici là, le groupe ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>save again once it has ended.</source>
        <translation>enregistrez de nouveau une fois l'opération terminée.</translation>
    </message>
    <message>
        <source>%1 was not opened, so that your edits stay here.</source>
        <translation>%1 n'a pas été ouvert, pour que vos modifications restent ici.</translation>
    </message>
    <message>
        <source>Save the edited state under another name?</source>
        <translation>Enregistrer l'état modifié sous un autre nom ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore without a copy</source>
        <translation>Restaurer sans copie</translation>
    </message>
    <message>
        <source>look at the versions once it has ended.</source>
        <translation>consultez les versions une fois l'opération terminée.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Make %2 the state %1 again?</source>
        <translation>%1 n'est plus sur le disque. Recréer l'état %1 à partir de %2 ?</translation>
    </message>
    <message>
        <source>Make %1 the state %2? The state as it is now is kept as a copy.</source>
        <translation>Restaurer %1 comme état %2 ? L'état tel qu'il est maintenant est conservé dans une copie.</translation>
    </message>
    <message>
        <source>Your unsaved edits are given up.</source>
        <translation>Vos modifications non enregistrées seront abandonnées.</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>le jeu</translation>
    </message>
    <message>
        <source>Your unsaved edits of %1 are given up when the party is read from RetroArch. Connect anyway?</source>
        <translation>Vos modifications non enregistrées dans %1 seront abandonnées à la lecture du groupe depuis RetroArch. Se connecter quand même ?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>RetroArch</source>
        <translation>RetroArch</translation>
    </message>
    <message>
        <source>the editor connects to RetroArch once it has ended; until then the party cannot be changed.</source>
        <translation>l'éditeur se connectera à RetroArch une fois l'opération terminée ; d'ici là, le groupe ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Connecting to RetroArch on port %1…</source>
        <translation>Connexion à RetroArch sur le port %1…</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>Le groupe n'a pas pu être lu depuis RetroArch.

%1</translation>
    </message>
    <message>
        <source>Closing once RetroArch has answered.</source>
        <translation>Fermeture dès que RetroArch aura répondu.</translation>
    </message>
    <message>
        <source>Closing once the save under way has ended.</source>
        <translation>Fermeture dès la fin de l'enregistrement en cours.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmVersions</name>
    <message>
        <source>the state</source>
        <translation>l'état</translation>
    </message>
    <message>
        <source>kept before the first save</source>
        <translation>conservé avant le premier enregistrement</translation>
    </message>
    <message>
        <source>a version a save replaced</source>
        <translation>une version remplacée par un enregistrement</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>écrit le %1</translation>
    </message>
    <message>
        <source>being read…</source>
        <translation>en cours de lecture…</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>the same party as in the window</source>
        <translation>le même groupe que dans la fenêtre</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; et %1 de plus</translation>
    </message>
    <message>
        <source>Versions of %1</source>
        <translation>Versions de %1</translation>
    </message>
    <message>
        <source>&amp;Versions of %1, and what differs from the party in the window:</source>
        <translation>&amp;Versions de %1 et différences avec le groupe de la fenêtre :</translation>
    </message>
    <message>
        <source>&amp;What restoring it would change:</source>
        <translation>&amp;Ce que la restauration changerait :</translation>
    </message>
    <message>
        <source>What restoring it would change</source>
        <translation>Ce que la restauration changerait</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Being read…</source>
        <translation>En cours de lecture…</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Cette version est illisible : %1</translation>
    </message>
    <message>
        <source>Nothing: the same party as in the window.</source>
        <translation>Rien : le même groupe que dans la fenêtre.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::StatusLine</name>
    <message>
        <source>%1 — written into the game at %2</source>
        <translation>%1 — écrit dans le jeu à %2</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 enregistré à %2</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; l'original est conservé sous %1</translation>
    </message>
    <message>
        <source>; the version it replaced is kept as %1</source>
        <translation>; la version remplacée est conservée sous %1</translation>
    </message>
    <message>
        <source>Restored %1 as %2 at %3</source>
        <translation>%1 restauré comme %2 à %3</translation>
    </message>
</context>
</TS>
