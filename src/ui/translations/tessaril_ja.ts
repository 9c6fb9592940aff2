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
    <message>
        <source>telling what it runs</source>
        <translation>実行中のゲームの問い合わせ</translation>
    </message>
    <message>
        <source>telling its version</source>
        <translation>バージョンの問い合わせ</translation>
    </message>
    <message>
        <source>reading the party from the game&apos;s memory</source>
        <translation>ゲームのメモリからのパーティの読み込み</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory before writing</source>
        <translation>書き込み前のゲームのメモリの読み込み</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory again before writing</source>
        <translation>書き込み前のゲームのメモリの再読み込み</translation>
    </message>
    <message>
        <source>checking the game before writing</source>
        <translation>書き込み前のゲームの確認</translation>
    </message>
    <message>
        <source>writing into the game&apos;s memory</source>
        <translation>ゲームのメモリへの書き込み</translation>
    </message>
    <message>
        <source>reading the written bytes back</source>
        <translation>書き込んだバイトの読み返し</translation>
    </message>
    <message>
        <source>checking the game after writing</source>
        <translation>書き込み後のゲームの確認</translation>
    </message>
    <message>
        <source>pausing the game</source>
        <translation>ゲームの一時停止</translation>
    </message>
    <message>
        <source>resuming the game</source>
        <translation>ゲームの再開</translation>
    </message>
    <message>
        <source>it answered %1 to a read</source>
        <translation>読み込みの要求に %1 と応答しました</translation>
    </message>
    <message>
        <source>the answer %1 names no address</source>
        <translation>応答 %1 にアドレスが含まれていません</translation>
    </message>
    <message>
        <source>the answer is for address %1 instead of %2</source>
        <translation>応答がアドレス %2 ではなくアドレス %1 に対するものです</translation>
    </message>
    <message>
        <source>the answer holds %1 where a hex byte belongs</source>
        <translation>応答の 16 進数のバイトが入るはずの位置に %1 があります</translation>
    </message>
    <message>
        <source>the answer holds %1 bytes instead of %2</source>
        <translation>応答のバイト数が %2 ではなく %1 です</translation>
    </message>
    <message>
        <source>it sent %1 bytes, more than any answer it gives</source>
        <translation>どの応答よりも長い %1 バイトが送られてきました</translation>
    </message>
    <message>
        <source>it answered %1 to GET_STATUS</source>
        <translation>GET_STATUS に %1 と応答しました</translation>
    </message>
    <message>
        <source>it reported the state %1</source>
        <translation>状態 %1 を報告しました</translation>
    </message>
    <message>
        <source>it named no system in %1</source>
        <translation>%1 にシステム名が含まれていません</translation>
    </message>
    <message>
        <source>it is not a version number</source>
        <translation>バージョン番号ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (checksum %2)</source>
        <translation>「%1」(チェックサム %2)</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Is RetroArch still running, with the game?</source>
        <translation>RetroArch はまだ起動していて、ゲームを実行していますか？</translation>
    </message>
    <message>
        <source>Save again.</source>
        <translation>もう一度保存してください。</translation>
    </message>
    <message>
        <source>The editor could not open a network socket to talk to RetroArch: %1.</source>
        <translation>RetroArch と通信するためのネットワークソケットを開けませんでした: %1。</translation>
    </message>
    <message>
        <source>RetroArch could not be reached while %1: %2.</source>
        <translation>%1の途中で RetroArch に接続できませんでした: %2。</translation>
    </message>
    <message>
        <source>RetroArch does not answer on port %1 of this computer.</source>
        <translation>このコンピューターのポート %1 で RetroArch が応答しません。</translation>
    </message>
    <message>
        <source>Start RetroArch with the game and turn on its network commands: Settings &gt; Network &gt; Network Commands, with the Network Command Port set to %1. Then connect again.</source>
        <translation>RetroArch でゲームを起動し、ネットワークコマンドを有効にしてください (設定 &gt; ネットワーク &gt; ネットワークコマンド。ネットワークコマンドのポートは %1 に設定)。その後、もう一度接続してください。</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it did not answer when asked what it runs.</source>
        <translation>ポート %1 で RetroArch が応答しなくなりました: 実行中のゲームを問い合わせても応答がありませんでした。</translation>
    </message>
    <message>
        <source>RetroArch stopped answering while %1.</source>
        <translation>%1の途中で RetroArch が応答しなくなりました。</translation>
    </message>
    <message>
        <source>RetroArch gave an answer the editor does not understand while %1: %2.</source>
        <translation>%1の途中で、RetroArch からエディタが理解できない応答が返ってきました: %2。</translation>
    </message>
    <message>
        <source>RetroArch runs no game.</source>
        <translation>RetroArch でゲームが実行されていません。</translation>
    </message>
    <message>
        <source>Load Tessaril in RetroArch, then connect again.</source>
        <translation>RetroArch で Tessaril を読み込んでから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>RetroArch runs &quot;%1&quot; on %2, not a SNES game.</source>
        <translation>RetroArch が実行しているのは %2 の「%1」で、SNES のゲームではありません。</translation>
    </message>
    <message>
        <source>Load Tessaril with a SNES core (bsnes or Snes9x), then connect again.</source>
        <translation>SNES のコア (bsnes または Snes9x) で Tessaril を読み込んでから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>RetroArch now runs %1, not the game the editor read, %2.</source>
        <translation>RetroArch で現在実行中のゲーム: %1。エディタが読み込んだゲーム %2 とは違います。</translation>
    </message>
    <message>
        <source>Connect again to edit the game it runs.</source>
        <translation>実行中のゲームを編集するには、もう一度接続してください。</translation>
    </message>
    <message>
        <source>RetroArch refused to read the game&apos;s memory at %1%2 while %3.</source>
        <translation>%3の途中で、RetroArch がアドレス %1 のゲームのメモリの読み込みを拒否しました%2。</translation>
    </message>
    <message>
        <source>Only a core that shows RetroArch the game&apos;s memory can be edited: the Snes9x cores and bsnes-mercury do; the bsnes core (version 115) does not, so load the game with one of those.</source>
        <translation>編集できるのは、ゲームのメモリを RetroArch に公開するコアだけです。Snes9x のコアと bsnes-mercury は公開しますが、bsnes コア (バージョン 115) は公開しません。Snes9x のコアか bsnes-mercury でゲームを読み込んでください。</translation>
    </message>
    <message>
        <source>RetroArch refused to write into the game&apos;s memory%1.</source>
        <translation>RetroArch がゲームのメモリへの書き込みを拒否しました%1。</translation>
    </message>
    <message>
        <source>It does so in hardcore achievement mode: turn hardcore mode off in RetroArch (Settings &gt; Achievements), then save again.</source>
        <translation>実績のハードコアモードでは書き込みが拒否されます。RetroArch でハードコアモードをオフにしてから (設定 &gt; 実績)、もう一度保存してください。</translation>
    </message>
    <message>
        <source>RetroArch did not keep the bytes written into the game&apos;s memory (the byte at %1 reads back different).</source>
        <translation>RetroArch は、ゲームのメモリに書き込んだバイトを保持しませんでした (アドレス %1 のバイトを読み返すと値が違います)。</translation>
    </message>
    <message>
        <source>RetroArch refuses memory writes in hardcore achievement mode: turn it off (Settings &gt; Achievements), then save again.</source>
        <translation>RetroArch は実績のハードコアモードではメモリへの書き込みを拒否します。ハードコアモードをオフにしてから (設定 &gt; 実績)、もう一度保存してください。</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game when asked.</source>
        <translation>RetroArch に一時停止を求めましたが、ゲームは一時停止しませんでした。</translation>
    </message>
    <message>
        <source>RetroArch did not resume the game when asked.</source>
        <translation>RetroArch に再開を求めましたが、ゲームは再開しませんでした。</translation>
    </message>
    <message>
        <source>Resume the game in RetroArch.</source>
        <translation>RetroArch でゲームを再開してください。</translation>
    </message>
    <message>
        <source>The game kept changing while the editor waited to write into it.</source>
        <translation>エディタが書き込みを待っている間、ゲームが変化し続けました。</translation>
    </message>
    <message>
        <source>The money %1 does not fit in the game&apos;s three bytes (at most %2).</source>
        <translation>所持金 %1 は、ゲームの 3 バイトに収まりません (最大 %2)。</translation>
    </message>
    <message>
        <source>Nothing was written into the game.</source>
        <translation>ゲームには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Your edits are in the game: they read back as written.</source>
        <translation>編集内容はゲームに反映されています。読み返した値は書き込んだとおりです。</translation>
    </message>
    <message>
        <source>Your edits were sent to RetroArch, but whether the game kept them is not known.</source>
        <translation>編集内容は RetroArch に送られましたが、ゲームに反映されたかどうかはわかりません。</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空のファイルです</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>ZSNES のムービーで、ステートではありません</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>RZIP バージョン %1 で圧縮された RetroArch ステートで、このエディタではまだ読み込めません。RetroArch で 設定 &gt; 保存 &gt; 「Savestate Compression」をオフにして、ステートをもう一度保存してください</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>途中で切れた bsnes または higan のステートです</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>シリアライザーのバージョンが %1 の bsnes または higan のステートです (このエディタが読み込めるのは bsnes-mercury のバージョン %2 です)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>bsnes-mercury とは異なるレイアウトの bsnes または higan のステートです</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>Mesen のステートです</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>ZIP アーカイブです (bsnes はステートを ZIP で圧縮した .bsz として保存します)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>%1 バイトがすべて %2 です</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>テキストファイルです (先頭は「%1」です)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>ステートセーブではありません (先頭は %1 です)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>ステートセーブとしては大きすぎます (%1 バイト。このエディタが読み込めるのは %2 バイトまでです)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>別のレイアウトの ZSNES ステートです (サイズ %1 バイト)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>バージョン 0.60 より前の ZSNES ステートで (バージョンバイト %1)、レイアウトが異なります</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>もう ZSNES ステートではありません</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>二重に圧縮されています (そうするエミュレーターはありません)</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>中に別の RASTATE コンテナが入っています (RetroArch はこのようには書き込みません)</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>中に Snes9x ステートが入っています</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>中に ZSNES ステートが入っています (ZSNES はステートをこのように包みません)</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>中に bsnes-mercury ステートが入っています (これを書き込むのは RetroArch だけで、gzip で圧縮することはありません)</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>ヘッダーが壊れた Snes9x ステートです</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>壊れた Snes9x ステートです (バイト位置 %1 にブロックヘッダーがありません)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>壊れた Snes9x ステートです (ブロック %1 に長さがありません)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>途中で切れた Snes9x ステートです (バイト位置 %1 のブロックヘッダーの途中)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>途中で切れた Snes9x ステートです (%2 バイトのブロック %1 がファイルの終わりを越えています)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>RAM ブロックが %2 バイトではなく %1 バイトの Snes9x ステートです</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>RAM ブロックのない Snes9x ステートです</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>gzip データが壊れています (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>gzip データが途中で切れています</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>gzip データが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>データの後に想定外の %1 バイトがある gzip ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>ヘッダーが壊れた RZIP ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>チャンクサイズがありえない値 (%1 バイト) の RZIP ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>%1 バイトという、ステートセーブより大きいサイズを示す RZIP ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>最後のチャンクの後に想定外の %1 バイトがある RZIP ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>途中で切れた RZIP ファイルです (RZIP チャンク %1 がありません)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>途中で切れた RZIP ファイルです (%2 バイトの RZIP チャンク %1 がファイルの終わりを越えています)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>壊れた RZIP ファイルです (RZIP チャンク %1 が %2 バイトに足りません)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>RZIP チャンク %1 が途中で切れています</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>RZIP チャンク %1 が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>RZIP チャンク %1 が壊れています (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>途中で切れた RASTATE コンテナです</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>このエディタが知らないバージョン %1 の RASTATE コンテナです</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>途中で切れた RASTATE コンテナです (ブロックヘッダーの途中)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>途中で切れた RASTATE コンテナです (%2 バイトのブロック「%1」がファイルの終わりを越えています)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>コアのステートを含まない RetroArch ステートです (MEM ブロックがありません)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>途中で切れた bsnes-mercury ステートです (%1 バイト)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>ヘッダーが壊れた bsnes-mercury ステートです</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>このエディタが知らないプロファイル (「%1」) の bsnes-mercury ステートです</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>途中で切れた bsnes-mercury ステート (%1) です (%2 バイト。少なくとも %3 バイト必要です)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>特殊チップを搭載したカートリッジか、別のビルドのコアの bsnes-mercury ステート (%1) です (SRAM なしの場合より %2 バイト多く、これは SRAM のサイズとしてありえません)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>無効なデータ</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>ステートセーブではありません</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>gzip で圧縮されていますが、%1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>RZIP で圧縮されていますが、%1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>コアのステートが Snes9x ステートでも bsnes-mercury ステートでもない RetroArch ステートです: %1</translation>
    </message>
    <message>
        <source>The state file %1 could not be loaded.

%2</source>
        <translation>ステートファイル「%1」を読み込めませんでした。

%2</translation>
    </message>
    <message>
        <source>The state file %1 could not be saved.

%2</source>
        <translation>ステートファイル「%1」を保存できませんでした。

%2</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>RetroArch からパーティを読み込めませんでした。

%1</translation>
    </message>
    <message>
        <source>Live: RetroArch %1 — %2</source>
        <translation>ライブ: RetroArch %1 — %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>「%1」を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>「%1」を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>「%1」に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Could not flush %1 to the disk: %2</source>
        <translation>「%1」をディスクに書き出せませんでした: %2</translation>
    </message>
    <message>
        <source>Could not close %1: %2</source>
        <translation>「%1」を閉じられませんでした: %2</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>「%1」の名前を変更できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>「%1」の情報を取得できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not set the time of %1: %2</source>
        <translation>「%1」の日時を設定できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not set the permissions of %1: %2</source>
        <translation>「%1」のアクセス許可を設定できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not wait for %1: %2</source>
        <translation>「%1」の完了を待てませんでした: %2</translation>
    </message>
    <message>
        <source>Every temporary name beside the state in %1 is in use by other saves: save again once they have ended.</source>
        <translation>「%1」でステートの横に作る一時的な名前が、すべてほかの保存で使われています。それらが終わってから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>The editor writes a new state under a temporary name first, and every such name is taken. Remove what stands at these names (the editor never removes a folder or a link):
%1</source>
        <translation>エディタは新しいステートをまず一時的な名前で書き込みますが、そのような名前がすべて使われています。次の名前にあるものを削除してください (エディタがフォルダやリンクを削除することはありません):
%1</translation>
    </message>
    <message>
        <source>The party&apos;s money, %1, does not fit in the state: it can be at most %2.</source>
        <translation>パーティの所持金 %1 はステートに収まりません。最大 %2 までです。</translation>
    </message>
    <message>
        <source>There was not enough memory for it.</source>
        <translation>そのためのメモリが足りませんでした。</translation>
    </message>
    <message>
        <source>The game in RetroArch is no file: it keeps no versions and has no other name to be saved under.</source>
        <translation>RetroArch のゲームはファイルではありません。バージョンを保持せず、別の名前で保存することもできません。</translation>
    </message>
    <message>
        <source>it is a symbolic link, which the editor does not follow there</source>
        <translation>シンボリックリンクです。エディターはそこではリンクをたどりません</translation>
    </message>
    <message>
        <source>it is no ordinary file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>another save of it has not ended</source>
        <translation>このファイルの別の保存がまだ終わっていません</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>ZSNES ステート (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>Snes9x ステート</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>Snes9x ステート (%1)</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>RetroArch ステート、bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>RetroArch ステート (%1)</translation>
    </message>
    <message>
        <source>The state is too large for zlib</source>
        <translation>ステートが大きすぎて zlib で扱えません</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib でステートを圧縮できませんでした</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib でステートを圧縮できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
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
        <source>Evd Rate:</source>
        <translation>回避率:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>防御力:</translation>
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
        <source>no class</source>
        <translation>職業なし</translation>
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
        <source>Opened %1.</source>
        <translation>「%1」を開きました。</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>未保存の編集</translation>
    </message>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>「%1」は、このエディタで編集できるステートセーブではありません: %2。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>「%1」を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Saved %1 as a download; the state you opened is unchanged.</source>
        <translation>「%1」をダウンロードとして保存しました。開いたステートは変更されていません。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>「%1」を保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>the money %1 does not fit in the state&apos;s three bytes (at most %2)</source>
        <translation>所持金 %1 は、ステートの 3 バイトに収まりません (最大 %2)</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>the state is too large for zlib</source>
        <translation>ステートが大きすぎて zlib で扱えません</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib でステートを圧縮できませんでした</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib でステートを圧縮できませんでした: %1</translation>
    </message>
    <message>
        <source>A name holds only the characters of Latin-1.</source>
        <translation>名前には Latin-1 の文字しか使えません。</translation>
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
        <source>%1 has unsaved edits. Open another state and give them up?</source>
        <translation>「%1」には未保存の編集があります。編集内容を破棄して別のステートを開きますか?</translation>
    </message>
    <message>
        <source>Your edits are not saved.</source>
        <translation>編集内容は保存されていません。</translation>
    </message>
    <message>
        <source>Player #%1 %2</source>
        <translation>プレイヤー%1の%2</translation>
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
        <source>The editor could not start in this browser: it needs WebAssembly.</source>
        <translation>このブラウザではエディタを起動できませんでした: WebAssembly が必要です。</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>プレイヤー%1</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Open a state of ZSNES, Snes9x or RetroArch (Snes9x or bsnes-mercury cores), or drop it here. It is read and edited on this device only: nothing is uploaded.</source>
        <translation>ZSNES、Snes9x、RetroArch (Snes9x または bsnes-mercury のコア) のステートを開くか、ここにドロップしてください。読み込みも編集もこの端末の中だけで行われ、何もアップロードされません。</translation>
    </message>
    <message>
        <source>State</source>
        <translation>ステート</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>キャラクター</translation>
    </message>
    <message>
        <source>Edit the party of a Tessaril save state on your own device: nothing is uploaded.</source>
        <translation>Tessaril のステートセーブのパーティを自分の端末で編集できます。何もアップロードされません。</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>ZSNES ステート (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>Snes9x ステート</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>Snes9x ステート (%1)</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>RetroArch ステート、bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>RetroArch ステート (%1)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>無効なデータ</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空のファイルです</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>ZSNES のムービーで、ステートではありません</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>RZIP バージョン %1 で圧縮された RetroArch ステートで、このエディタではまだ読み込めません。RetroArch で 設定 &gt; 保存 &gt; 「Savestate Compression」をオフにして、ステートをもう一度保存してください</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>途中で切れた bsnes または higan のステートです</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>シリアライザーのバージョンが %1 の bsnes または higan のステートです (このエディタが読み込めるのは bsnes-mercury のバージョン %2 です)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>bsnes-mercury とは異なるレイアウトの bsnes または higan のステートです</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>Mesen のステートです</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>ZIP アーカイブです (bsnes はステートを ZIP で圧縮した .bsz として保存します)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>%1 バイトがすべて %2 です</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>テキストファイルです (先頭は「%1」です)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>ステートセーブではありません (先頭は %1 です)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>ステートセーブとしては大きすぎます (%1 バイト。このエディタが読み込めるのは %2 バイトまでです)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>別のレイアウトの ZSNES ステートです (サイズ %1 バイト)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>バージョン 0.60 より前の ZSNES ステートで (バージョンバイト %1)、レイアウトが異なります</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>もう ZSNES ステートではありません</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>二重に圧縮されています (そうするエミュレーターはありません)</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>中に別の RASTATE コンテナが入っています (RetroArch はこのようには書き込みません)</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>中に Snes9x ステートが入っています</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>中に ZSNES ステートが入っています (ZSNES はステートをこのように包みません)</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>中に bsnes-mercury ステートが入っています (これを書き込むのは RetroArch だけで、gzip で圧縮することはありません)</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>ヘッダーが壊れた Snes9x ステートです</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>壊れた Snes9x ステートです (バイト位置 %1 にブロックヘッダーがありません)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>壊れた Snes9x ステートです (ブロック %1 に長さがありません)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>途中で切れた Snes9x ステートです (バイト位置 %1 のブロックヘッダーの途中)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>途中で切れた Snes9x ステートです (%2 バイトのブロック %1 がファイルの終わりを越えています)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>RAM ブロックが %2 バイトではなく %1 バイトの Snes9x ステートです</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>RAM ブロックのない Snes9x ステートです</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>gzip データが壊れています (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>gzip データが途中で切れています</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>gzip データが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>データの後に想定外の %1 バイトがある gzip ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>ヘッダーが壊れた RZIP ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>チャンクサイズがありえない値 (%1 バイト) の RZIP ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>%1 バイトという、ステートセーブより大きいサイズを示す RZIP ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>最後のチャンクの後に想定外の %1 バイトがある RZIP ファイルです</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>途中で切れた RZIP ファイルです (RZIP チャンク %1 がありません)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>途中で切れた RZIP ファイルです (%2 バイトの RZIP チャンク %1 がファイルの終わりを越えています)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>壊れた RZIP ファイルです (RZIP チャンク %1 が %2 バイトに足りません)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>RZIP チャンク %1 が途中で切れています</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>RZIP チャンク %1 が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>RZIP チャンク %1 が壊れています (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>途中で切れた RASTATE コンテナです</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>このエディタが知らないバージョン %1 の RASTATE コンテナです</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>途中で切れた RASTATE コンテナです (ブロックヘッダーの途中)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>途中で切れた RASTATE コンテナです (%2 バイトのブロック「%1」がファイルの終わりを越えています)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>コアのステートを含まない RetroArch ステートです (MEM ブロックがありません)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>途中で切れた bsnes-mercury ステートです (%1 バイト)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>ヘッダーが壊れた bsnes-mercury ステートです</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>このエディタが知らないプロファイル (「%1」) の bsnes-mercury ステートです</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>途中で切れた bsnes-mercury ステート (%1) です (%2 バイト。少なくとも %3 バイト必要です)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>特殊チップを搭載したカートリッジか、別のビルドのコアの bsnes-mercury ステート (%1) です (SRAM なしの場合より %2 バイト多く、これは SRAM のサイズとしてありえません)</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>gzip で圧縮されていますが、%1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>RZIP で圧縮されていますが、%1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>コアのステートが Snes9x ステートでも bsnes-mercury ステートでもない RetroArch ステートです: %1</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>ステートセーブではありません</translation>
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
