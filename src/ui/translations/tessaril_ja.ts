<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Messages</name>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>「%1」は、このエディタで編集できるステートセーブではありません: %2。</translation>
    </message>
    <message>
        <source>The state file %1 could not be %2.

%3</source>
        <translation>ステートファイル「%1」を%2できませんでした。

%3</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Your edits could not be written into the game.

%1</source>
        <translation>編集内容をゲームに書き込めませんでした。

%1</translation>
    </message>
    <message>
        <source>Your edits are written into the game, but then something went wrong.

%1</source>
        <translation>編集内容はゲームに書き込まれましたが、その後で問題が起きました。

%1</translation>
    </message>
    <message>
        <source>Your edits were sent to the game, but whether it kept them is not known. They stay unsaved here: save again to be sure.

%1</source>
        <translation>編集内容はゲームに送られましたが、ゲームに反映されたかどうかはわかりません。ここでは未保存のままです。念のため、もう一度保存してください。

%1</translation>
    </message>
    <message>
        <source>%1 could not be made the state %2.

%3</source>
        <translation>「%1」をステート「%2」として復元できませんでした。

%3</translation>
    </message>
    <message>
        <source>Could not create a new file in %1: %2</source>
        <translation>「%1」に新しいファイルを作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not %1 %2: %3</source>
        <translation>「%2」に対する操作「%1」に失敗しました: %3</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into it anyway?</source>
        <translation>ファイル「%1」は、読み込んだ後にディスク上で変更されています。それでも編集内容をこのファイルに保存しますか？</translation>
    </message>
    <message>
        <source>Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the copies you no longer need (File &gt; Versions… lists them) to keep this version too.</source>
        <translation>番号付きのコピーは %1.bak2 から %1.bak%2 まですべて使われています。このバージョンも残すには、不要になったコピーを削除してください (コピーの一覧は「ファイル」&gt;「バージョン…」で表示できます)。</translation>
    </message>
    <message>
        <source>The backup %1 could not be written.

%2</source>
        <translation>バックアップ「%1」を書き込めませんでした。

%2</translation>
    </message>
    <message>
        <source>Save without a backup?</source>
        <translation>バックアップなしで保存しますか？</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Make %2 the state anyway? The state as it is on disk now is kept as a copy.</source>
        <translation>ファイル「%1」は、読み込んだ後にディスク上で変更されています。それでも「%2」をステートとして復元しますか？ 現在ディスク上にあるステートはコピーとして残します。</translation>
    </message>
    <message>
        <source>Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.</source>
        <translation>それでも「%1」をステートとして復元しますか？ 現在ディスク上にあるステート「%2」は、どこにも残りません。</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into that version under the new name?</source>
        <translation>ファイル「%1」は、読み込んだ後にディスク上で変更されています。ディスク上の現在の内容に編集内容を反映して、新しい名前で保存しますか？</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>経験値</translation>
    </message>
    <message>
        <source>HP current</source>
        <translation>現在HP</translation>
    </message>
    <message>
        <source>MP current</source>
        <translation>現在MP</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>力</translation>
    </message>
    <message>
        <source>Agl</source>
        <translation>素早さ</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>知力</translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation>精神</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>運</translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation>最大HP</translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation>最大MP</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>職業</translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation>攻撃力(左)</translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation>回避率(左)</translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation>防御力(左)</translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation>魔法防御(左)</translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation>攻撃力(右)</translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation>回避率(右)</translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation>防御力(右)</translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation>魔法防御(右)</translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation>Luc(パーティの所持金)</translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation>0-戦士</translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation>1-格闘家</translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation>2-盗賊</translation>
    </message>
    <message>
        <source>3-Magician</source>
        <translation>3-魔法使い</translation>
    </message>
    <message>
        <source>4-Cleric</source>
        <translation>4-僧侶</translation>
    </message>
    <message>
        <source>5-Amazoness</source>
        <translation>5-アマゾネス</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>プレイヤー%1</translation>
    </message>
    <message>
        <source>Luc</source>
        <translation>Luc</translation>
    </message>
    <message>
        <source>%1 Name</source>
        <translation>%1の名前</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1の%2</translation>
    </message>
    <message>
        <source>%1 data</source>
        <translation>%1のデータ</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>職業なし</translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation>%1を%2に戻しました</translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation>%1を再び%2にしました</translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation>%1は最大値の%2になりました。</translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation>%1は最小値の%2になりました。</translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation>所持金 %1 → %2</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>The game has changed %1 since the editor read it, and your edits change it too. Write your edits over the game&apos;s values?</source>
        <translation>エディタが読み込んだ後に、ゲーム側で%1が変わりました。編集内容でもここを変更しています。ゲームの値を編集内容で上書きしますか？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opened %1.</source>
        <translation>「%1」を開きました。</translation>
    </message>
    <message>
        <source>Opened %1, a %2.</source>
        <translation>「%1」(%2)を開きました。</translation>
    </message>
    <message>
        <source>Showing %1.</source>
        <translation>%1を表示しています。</translation>
    </message>
    <message>
        <source>Zsnes States</source>
        <translation>Zsnes ステート</translation>
    </message>
    <message>
        <source>Snes9x States</source>
        <translation>Snes9x ステート</translation>
    </message>
    <message>
        <source>RetroArch States</source>
        <translation>RetroArch ステート</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Tessaril Editor</source>
        <translation>Tessaril Editor</translation>
    </message>
    <message>
        <source>Connect to RetroArch</source>
        <translation>RetroArch に接続</translation>
    </message>
    <message>
        <source>RetroArch&apos;s network command port (Settings &gt; Network &gt; Network Commands):</source>
        <translation>RetroArch のネットワークコマンドのポート (設定 &gt; ネットワーク &gt; ネットワークコマンド):</translation>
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
        <translation>プログラム: Tessaril Editor チーム</translation>
    </message>
    <message>
        <source>Offsets by:  State explorers &amp; Tessaril players</source>
        <translation>オフセット調査:  ステート解析者と Tessaril プレイヤーの皆さん</translation>
    </message>
    <message>
        <source>Save State Editor Series #1</source>
        <translation>ステートセーブエディタ シリーズ第1弾</translation>
    </message>
    <message>
        <source>Believe or not the coolest thing of this editor is the </source>
        <translation>信じられないかもしれませんが、このエディタの </translation>
    </message>
    <message>
        <source>Experience editor. The Exp. is stored in the most weird </source>
        <translation>一番の見どころは経験値エディタです。経験値は </translation>
    </message>
    <message>
        <source>way I´ve ever seen. Open a state in xxd to see what I </source>
        <translation>今まで見た中で一番奇妙な形式で保存されています。 </translation>
    </message>
    <message>
        <source>mean.</source>
        <translation>xxd でステートを開けば、意味がわかるはずです。</translation>
    </message>
    <message>
        <source>- ZSNES, Snes9x and RetroArch states supported</source>
        <translation>- ZSNES、Snes9x、RetroArch のステートに対応</translation>
    </message>
    <message>
        <source>- Backup your states, the game gets glitchy sometimes</source>
        <translation>- ステートのバックアップを忘れずに。ゲームはときどき不安定になります</translation>
    </message>
    <message>
        <source>About Tessaril Editor</source>
        <translation>Tessaril Editor について</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmEditor</name>
    <message>
        <source>Level:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>職業:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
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
        <translation>力:</translation>
    </message>
    <message>
        <source>Agl:</source>
        <translation>素早さ:</translation>
    </message>
    <message>
        <source>Vit:</source>
        <translation>体力:</translation>
    </message>
    <message>
        <source>Int:</source>
        <translation>知力:</translation>
    </message>
    <message>
        <source>Spirit:</source>
        <translation>精神:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>運:</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>経験値:</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>攻撃力:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>防御力:</translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation>回避率:</translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation>魔法防御:</translation>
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
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>開く(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Versions…</source>
        <translation>バージョン(&amp;V)…</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch…</source>
        <translation>RetroArch に接続(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start)</source>
        <translation>言語(&amp;L) (次回の起動から)</translation>
    </message>
    <message>
        <source>The editor speaks %1.</source>
        <translation>エディタの言語を%1にしました。</translation>
    </message>
    <message>
        <source>The editor speaks %1 from its next start.</source>
        <translation>次回の起動から、エディタの言語は%1になります。</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このエディタについて(&amp;A)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>The party cannot be changed until the work under way has ended.</source>
        <translation>実行中の処理が終わるまで、パーティは変更できません。</translation>
    </message>
    <message>
        <source> (not answering)</source>
        <translation> (応答なし)</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>元に戻す操作はありません。</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>やり直す操作はありません。</translation>
    </message>
    <message>
        <source>The editor is still reading the game: %1</source>
        <translation>エディタはまだゲームを読み込んでいます: %1</translation>
    </message>
    <message>
        <source>A version is being restored: %1</source>
        <translation>バージョンを復元しています: %1</translation>
    </message>
    <message>
        <source>A save is already under way: %1</source>
        <translation>すでに保存を実行中です: %1</translation>
    </message>
    <message>
        <source>%1 opens once it has ended; until then the party cannot be changed.</source>
        <translation>終わると「%1」を開きます。それまでパーティは変更できません。</translation>
    </message>
    <message>
        <source>save again once it has ended.</source>
        <translation>終わってから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>%1 was not opened, so that your edits stay here.</source>
        <translation>編集内容をここに残すため、%1 は開きませんでした。</translation>
    </message>
    <message>
        <source>Save the edited state under another name?</source>
        <translation>編集したステートを別の名前で保存しますか？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込む</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Restore without a copy</source>
        <translation>コピーを残さずに復元</translation>
    </message>
    <message>
        <source>look at the versions once it has ended.</source>
        <translation>終わってから、バージョンを確認してください。</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Make %2 the state %1 again?</source>
        <translation>「%1」はもうディスク上にありません。「%2」を復元して、再び「%1」にしますか？</translation>
    </message>
    <message>
        <source>Make %1 the state %2? The state as it is now is kept as a copy.</source>
        <translation>「%1」をステート「%2」として復元しますか？ 現在のステートはコピーとして残します。</translation>
    </message>
    <message>
        <source>Your unsaved edits are given up.</source>
        <translation>保存していない編集内容は破棄されます。</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Your unsaved edits of %1 are given up when the party is read from RetroArch. Connect anyway?</source>
        <translation>RetroArch からパーティを読み込むと、%1の保存していない編集内容は破棄されます。それでも接続しますか？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>RetroArch</source>
        <translation>RetroArch</translation>
    </message>
    <message>
        <source>the editor connects to RetroArch once it has ended; until then the party cannot be changed.</source>
        <translation>終わると RetroArch に接続します。それまでパーティは変更できません。</translation>
    </message>
    <message>
        <source>Connecting to RetroArch on port %1…</source>
        <translation>ポート %1 で RetroArch に接続しています…</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>RetroArch からパーティを読み込めませんでした。

%1</translation>
    </message>
    <message>
        <source>Closing once RetroArch has answered.</source>
        <translation>RetroArch の応答を待ってから閉じます。</translation>
    </message>
    <message>
        <source>Closing once the save under way has ended.</source>
        <translation>実行中の保存が終わってから閉じます。</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmVersions</name>
    <message>
        <source>the state</source>
        <translation>現在のステート</translation>
    </message>
    <message>
        <source>kept before the first save</source>
        <translation>最初の保存前のコピー</translation>
    </message>
    <message>
        <source>a version a save replaced</source>
        <translation>保存で置き換えられたバージョン</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>%1 に書き込み</translation>
    </message>
    <message>
        <source>being read…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>the same party as in the window</source>
        <translation>ウィンドウと同じパーティ</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; ほか%1件</translation>
    </message>
    <message>
        <source>Versions of %1</source>
        <translation>「%1」のバージョン</translation>
    </message>
    <message>
        <source>&amp;Versions of %1, and what differs from the party in the window:</source>
        <translation>「%1」のバージョンと、ウィンドウのパーティとの違い(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;What restoring it would change:</source>
        <translation>復元すると変わる内容(&amp;W):</translation>
    </message>
    <message>
        <source>What restoring it would change</source>
        <translation>復元すると変わる内容</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>Being read…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>Nothing: the same party as in the window.</source>
        <translation>なし: ウィンドウと同じパーティです。</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::StatusLine</name>
    <message>
        <source>%1 — written into the game at %2</source>
        <translation>%1 — %2 にゲームへ書き込みました</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%2 に「%1」を保存しました</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>。元のファイルは「%1」として残しています</translation>
    </message>
    <message>
        <source>; the version it replaced is kept as %1</source>
        <translation>。置き換えた以前のバージョンは「%1」として残しています</translation>
    </message>
    <message>
        <source>Restored %1 as %2 at %3</source>
        <translation>%3 に「%1」を「%2」として復元しました</translation>
    </message>
</context>
</TS>
