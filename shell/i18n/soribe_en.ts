<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Access</name>
    <message>
        <source>盤</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>置けます</source>
        <translation>legal move</translation>
    </message>
    <message>
        <source>置く</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>コンピューター</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>プレイヤー１</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>プレイヤー２</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>ゲームは始まっていません</source>
        <translation>No game has started</translation>
    </message>
    <message>
        <source>%1：%2、%3：%4。</source>
        <translation>%1: %2, %3: %4.</translation>
    </message>
    <message>
        <source>%1の番です</source>
        <translation>%1 to move</translation>
    </message>
    <message>
        <source>%1の勝ち</source>
        <translation>Winner: %1</translation>
    </message>
    <message>
        <source>ドロー</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2、%3枚返しました。</source>
        <translation>%1 %2, %3 turned.</translation>
    </message>
    <message>
        <source>%1はパスです。</source>
        <translation>%1 passes.</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1%2%3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>ここには置けません</source>
        <translation>You can&apos;t move there</translation>
    </message>
    <message>
        <source>%1の駒：%2</source>
        <translation>Discs for %1: %2</translation>
    </message>
    <message>
        <source>%1の駒の色</source>
        <translation>Disc colour for %1</translation>
    </message>
    <message>
        <source>%1のスタイル</source>
        <translation>%1 style</translation>
    </message>
    <message>
        <source>強さ %1</source>
        <translation>Strength %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>スタイル %1</source>
        <translation>style %1</translation>
    </message>
    <message>
        <source>最初の局面です。</source>
        <translation>Starting position.</translation>
    </message>
    <message>
        <source>%1手目の局面です。</source>
        <translation>Position after move %1.</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>next</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>previous</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>%1 %2対%3</source>
        <translation>%1, %2 to %3</translation>
    </message>
    <message>
        <source>ヒント：%1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>%1 最後の手</source>
        <translation>%1, last move</translation>
    </message>
    <message>
        <source>あなたはパスです。</source>
        <translation>You pass.</translation>
    </message>
    <message>
        <source>置ける所：%1</source>
        <translation>Legal moves: %1</translation>
    </message>
    <message>
        <source>置ける所はありません</source>
        <translation>No legal moves</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1行目：%2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>%1列：%2</source>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <source>%1%2つ</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>保存しました：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>元に戻す手がありません</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>やり直す手がありません</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>まだ手がありません</source>
        <translation>No moves yet</translation>
    </message>
    <message>
        <source>戻した手：%1。</source>
        <translation>Taken back: %1.</translation>
    </message>
    <message>
        <source>やり直した手：%1。</source>
        <translation>Played again: %1.</translation>
    </message>
    <message>
        <source>最後の手：%1。</source>
        <translation>Last move: %1.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>ﾀﾞｲｱﾛｸﾞ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>1</translation>
    </message>
    <message>
        <source>中</source>
        <translation>2</translation>
    </message>
    <message>
        <source>中強</source>
        <translation>3</translation>
    </message>
    <message>
        <source>強</source>
        <translation>4</translation>
    </message>
    <message>
        <source>最強</source>
        <translation>5</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>ヒントを表示</source>
        <translation>Show hints</translation>
    </message>
    <message>
        <source>計算の経過を表示</source>
        <translation>Show progress</translation>
    </message>
    <message>
        <source>ゲームオプション</source>
        <translation>Game options</translation>
    </message>
    <message>
        <source>相手の強さ</source>
        <translation>Computer strength (5 is strongest)</translation>
    </message>
    <message>
        <source>駒の種類</source>
        <translation>Discs and board</translation>
    </message>
    <message>
        <source>ユーザー</source>
        <translation>You</translation>
    </message>
    <message>
        <source>コンピューター</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>駒を置くところ</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>プレイヤー１のヒントを表示</source>
        <translation>Hints for Player 1</translation>
    </message>
    <message>
        <source>プレイヤー２のヒントを表示</source>
        <translation>Hints for Player 2</translation>
    </message>
    <message>
        <source>プレイヤー１</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>プレイヤー２</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hints</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>最初からやりますか</source>
        <translation>Start over?</translation>
    </message>
    <message>
        <source>あなたが先手になりますか。</source>
        <translation>Do you want to move first?</translation>
    </message>
    <message>
        <source>プレイヤー１が先手になりますか。</source>
        <translation>Does Player 1 move first?</translation>
    </message>
    <message>
        <source>あなたの勝ち！  新しくはじめますか</source>
        <translation>You win!  Start a new game?</translation>
    </message>
    <message>
        <source>コンピューターの勝ち！  新しくはじめますか</source>
        <translation>The computer wins!  Start a new game?</translation>
    </message>
    <message>
        <source>プレイヤー１の勝ち！  新しくはじめますか</source>
        <translation>Player 1 wins!  Start a new game?</translation>
    </message>
    <message>
        <source>プレイヤー２の勝ち！  新しくはじめますか</source>
        <translation>Player 2 wins!  Start a new game?</translation>
    </message>
    <message>
        <source>ドロー</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>パスしてください。</source>
        <translation>You must pass.</translation>
    </message>
    <message>
        <source>パスします。</source>
        <translation>The computer passes.</translation>
    </message>
    <message>
        <source>難易度が変えられているので最初からやりますか</source>
        <translation>The strength has changed. Start over?</translation>
    </message>
    <message>
        <source>設定ファイルがなくなっています。設定をデフォルトの値にします。</source>
        <translation>The settings file is missing. The default settings will be used.</translation>
    </message>
    <message>
        <source>設定ファイルが壊れています。復旧しておきます。</source>
        <translation>The settings file is damaged. It will be repaired.</translation>
    </message>
    <message>
        <source>ファイルを開くことができません。</source>
        <translation>Cannot open the file.</translation>
    </message>
    <message>
        <source>ファイルを保存することができません。</source>
        <translation>Cannot save the file.</translation>
    </message>
    <message>
        <source>棋譜にしては大きすぎるファイルです。</source>
        <translation>The file is too large to be a saved game.</translation>
    </message>
    <message>
        <source>テキストファイルではありません。</source>
        <translation>The file is not a text file.</translation>
    </message>
    <message>
        <source>棋譜が書かれていません。</source>
        <translation>The file holds no saved game.</translation>
    </message>
    <message>
        <source>棋譜として読めないところがあります。</source>
        <translation>Part of the file cannot be read as a saved game.</translation>
    </message>
    <message>
        <source>盤にないマスが書かれています。</source>
        <translation>The file names a square that is not on the board.</translation>
    </message>
    <message>
        <source>手数が６０を超えています。</source>
        <translation>The game has more than 60 moves.</translation>
    </message>
    <message>
        <source>棋譜の設定が正しくありません。</source>
        <translation>A setting of the saved game is not valid.</translation>
    </message>
    <message>
        <source>棋譜に打てない手があります。</source>
        <translation>The saved game holds a move that cannot be played.</translation>
    </message>
    <message>
        <source>ファイルを保存することができません。
ファイルかディスクが読み取り専用です。</source>
        <translation>The file cannot be saved.
The file or the disk is read-only.</translation>
    </message>
    <message>
        <source>ファイルを保存することができません。
その名前はファイルではなくフォルダーなどのものです。</source>
        <translation>The file cannot be saved.
That name belongs to a folder or something else that is not a file.</translation>
    </message>
    <message>
        <source>ファイルを保存することができません。
このフォルダーに書き込む権限がありません。</source>
        <translation>The file cannot be saved.
You have no permission to write in that folder.</translation>
    </message>
    <message>
        <source>ファイルを保存することができません。
フォルダーがありません。</source>
        <translation>The file cannot be saved.
The folder does not exist.</translation>
    </message>
    <message>
        <source>ファイルを保存することができません。
ディスクがいっぱいです。</source>
        <translation>The file cannot be saved.
The disk is full.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>ソリベ</source>
        <translation>Soribe</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>一人プレイ</source>
        <translation>&amp;One Player</translation>
    </message>
    <message>
        <source>二人プレイ</source>
        <translation>&amp;Two Players</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>一人プレイのオプション</source>
        <translation>One-Player &amp;Options</translation>
    </message>
    <message>
        <source>二人プレイのオプション</source>
        <translation>Two-Player &amp;Options</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>新しいゲーム</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>手</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>「%1」の変更を保存しますか？</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存しない(&amp;D)</source>
        <translation>&amp;Don&apos;t Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ソリベ のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>&amp;About Soribe</translation>
    </message>
    <message>
        <source>ソリベのﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Soribe</translation>
    </message>
    <message>
        <source>ソリベ Version 1.0</source>
        <translation>Soribe Version 1.0</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>最後の手を表示</source>
        <translation>Show &amp;Last Move</translation>
    </message>
    <message>
        <source>キー操作の一覧</source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>ソリベの棋譜 (*.soribe)</source>
        <translation>Soribe saved games (*.soribe)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>ソリベ %1 %2</source>
        <translation>Soribe %1 %2</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>働き</source>
        <translation>What they do</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>board</translation>
    </message>
    <message>
        <source>カーソルを１マス動かします。端で止まります</source>
        <translation>move the cursor one cell; it stops at the edges</translation>
    </message>
    <message>
        <source>カーソルの行の最初か最後のマスへ</source>
        <translation>the first or last cell of the cursor&apos;s row</translation>
    </message>
    <message>
        <source>カーソルのマスに置きます。クリックと同じです</source>
        <translation>play the cursor&apos;s cell, as a click on it would</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>window</translation>
    </message>
    <message>
        <source>最後の手を戻します。一人プレイではあなたの手とその後のコンピューターの手</source>
        <translation>take back the last move; against the computer, your last move with its replies since</translation>
    </message>
    <message>
        <source>戻した手をもう一度指します</source>
        <translation>play again what was taken back</translation>
    </message>
    <message>
        <source>ヒント：コンピューターならどこに置くかを２秒間示します</source>
        <translation>a hint: frames for two seconds the cell the computer would choose</translation>
    </message>
    <message>
        <source>いまのモードで新しいゲームをはじめます</source>
        <translation>a new game in the current mode</translation>
    </message>
    <message>
        <source>保存したゲームを開いて続けます</source>
        <translation>open a saved game and go on with it</translation>
    </message>
    <message>
        <source>ゲームを保存します。はじめは名前を聞きます</source>
        <translation>save the game, asking for a name the first time</translation>
    </message>
    <message>
        <source>名前を付けて保存します</source>
        <translation>save the game under a name chosen now</translation>
    </message>
    <message>
        <source>この一覧を開きます</source>
        <translation>show this table of keys</translation>
    </message>
    <message>
        <source>終了します。保存していない手があれば先に聞きます</source>
        <translation>end the program; with unsaved moves it asks first</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>options dialogs</translation>
    </message>
    <message>
        <source>次のコントロールへ、前のコントロールへ</source>
        <translation>the next or previous control</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>level group</translation>
    </message>
    <message>
        <source>次の強さ、前の強さ</source>
        <translation>the next or previous level</translation>
    </message>
    <message>
        <source>色とスタイルの矢印</source>
        <translation>a stepper&apos;s arrow</translation>
    </message>
    <message>
        <source>色やスタイルを変えます</source>
        <translation>step the colour or board style</translation>
    </message>
    <message>
        <source>置けるマスの次へ、前へ</source>
        <translation>the next or previous cell you may play</translation>
    </message>
    <message>
        <source>列の文字と行の数字でそのマスへ（E3 など）</source>
        <translation>a column letter and a row digit go to that cell (E3)</translation>
    </message>
    <message>
        <source>置けるマスを読み上げます</source>
        <translation>say the cells you may play</translation>
    </message>
    <message>
        <source>石の数とどちらの番かを読み上げます</source>
        <translation>say the counts and whose turn it is</translation>
    </message>
    <message>
        <source>カーソルの行、列を読み上げます</source>
        <translation>say the cursor&apos;s row or column</translation>
    </message>
    <message>
        <source>最後の手とそれへの応手を読み上げます</source>
        <translation>say the last move and the reply</translation>
    </message>
    <message>
        <source>詳しく読み上げる</source>
        <translation>&amp;Detailed Speech</translation>
    </message>
    <message>
        <source>最初のメニューを開きます。← →でほかのメニュー、Escで盤に戻ります</source>
        <translation>Opens the first menu; ← → the others, Escape returns to the board</translation>
    </message>
    <message>
        <source>質問</source>
        <translation>question</translation>
    </message>
    <message>
        <source>はい、いいえ、はいで答えます。Escは質問をもう一度読み上げます</source>
        <translation>Answer Yes, No, Yes; Escape says the question again</translation>
    </message>
</context>
</TS>
