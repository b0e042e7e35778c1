<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ColumnDialog</name>
    <message>
        <source>列の選択</source>
        <translation>列の選択</translation>
    </message>
    <message>
        <source>ファイル「%1」の各行は 4 項目ではありません。点にする列を選んでください。</source>
        <translation>ファイル「%1」の各行は 4 項目ではありません。点にする列を選んでください。</translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>（なし：行番号）</source>
        <translation>（なし：行番号）</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draw the plot of FILE into a PNG of 640x400 (or --plot-size) and exit (- for the standard output; never FILE, a terminal, or a link to a file not named .png).</source>
        <translation>FILE のプロットを 640x400（または --plot-size）の PNG に描いて終了する（- は標準出力。FILE 自身、端末、.png でない名前のファイルへのリンクには書かない）。</translation>
    </message>
    <message>
        <source>With --render: add the colour scale with its z values, the z axis name and the status line below the plot.</source>
        <translation>--render と共に：プロットの下にカラースケールと z の値、z 軸の名前、ステータス行を加える。</translation>
    </message>
    <message>
        <source>With --render: print the kept and dropped row counts after the PNG (保持 N 行／除外 M 行, then ／欠損 K 行 when K rows held a missing value (an empty number, NA, N/A, #N/A, NaN or null) and ／範囲外 R 行 when --log or --range dropped R rows).</source>
        <translation>--render と共に：PNG のあとに保持した行と除いた行の数を書く（保持 N 行／除外 M 行。K 行に欠損値（空の数値、NA、N/A、#N/A、NaN、null）があればそのあとに ／欠損 K 行、--log か --range が R 行を除けば ／範囲外 R 行）。</translation>
    </message>
    <message>
        <source>Draw the --render picture S times as sharp, 640S x 400S pixels; S from 1 to 4 in steps of 0.25 (default 1).</source>
        <translation>--render の画像を S 倍の精細さ、640S x 400S ピクセルで描く。S は 1 から 4 まで 0.25 刻み（既定は 1）。</translation>
    </message>
    <message>
        <source>Read FILE as an ordinary CSV file (a header line, then a row per line, # lines skipped) and take the label, x, y and z from the columns L,X,Y,Z, each a header name or a number from 1 (- for L: the labels are the row numbers). A first line whose x, y and z read as numbers is data; the axes are then named 列N.</source>
        <translation>FILE を普通の CSV ファイル（見出しの行、続いて 1 行に 1 行分のデータ、# で始まる行は読み飛ばす）として読み、ラベル、x、y、z を列 L,X,Y,Z から取る。列は見出しの名前か 1 から数えた番号（L の - はラベルを行番号にする）。1 行目の x、y、z が数値として読めればその行はデータで、軸の名前は 列N になる。</translation>
    </message>
    <message>
        <source>With --columns: the items are separated by SEP, &apos;,&apos;, &apos;;&apos; or tab, rather than by whichever of them splits the header line. With &apos;;&apos; a decimal comma is a decimal point.</source>
        <translation>--columns と共に：項目の区切りを、見出しの行を区切るものではなく SEP（&apos;,&apos;、&apos;;&apos;、tab）にする。&apos;;&apos; では小数点のカンマを小数点として読む。</translation>
    </message>
    <message>
        <source>Keep every row (no exclusion value).</source>
        <translation>すべての行を残す（除去する値なし）。</translation>
    </message>
    <message>
        <source>Drop rows holding VALUE in x, y or z: a decimal number such as -1, 0.5 or 1e-3 (default 0).</source>
        <translation>x、y、z のどれかが VALUE の行を除く。VALUE は -1、0.5、1e-3 のような数値（既定は 0）。</translation>
    </message>
    <message>
        <source>Start view: oblique (default), top or front.</source>
        <translation>始めの向き：oblique（斜め、既定）、top（上面）、front（正面）。</translation>
    </message>
    <message>
        <source>Do not draw the dotted box.</source>
        <translation>点線の枠を描かない。</translation>
    </message>
    <message>
        <source>Show labels as dates when the first one reads as a date (auto, the default), or every label as its text (text).</source>
        <translation>最初のラベルが日付として読めればラベルを日付で表示する（auto、既定）か、すべてのラベルを書かれたまま表示する（text）。</translation>
    </message>
    <message>
        <source>Scale the axes: auto (default, each axis spans the cube) or equal (one scale for all, the longest range spans the box). Key A switches.</source>
        <translation>軸の尺度：auto（既定、軸ごとに立方体いっぱい）か equal（全軸共通、最も広い範囲が枠いっぱい）。キー A で切り替え。</translation>
    </message>
    <message>
        <source>Draw the named axes on a base-10 scale, e.g. z or x,y; rows not above 0 there are dropped and counted.</source>
        <translation>指定した軸（z や x,y など）を常用対数の尺度で描く。その軸で 0 以下の行は除いて数える。</translation>
    </message>
    <message>
        <source>Fix the bounds of an axis, e.g. z=0:100 (repeatable); rows outside are dropped and counted.</source>
        <translation>軸の範囲を固定する。例：z=0:100（繰り返し指定可）。範囲外の行は除いて数える。</translation>
    </message>
    <message>
        <source>Draw tick marks and values in the file&apos;s units along the axes.</source>
        <translation>軸に沿って目盛りとファイルの単位での値を描く。</translation>
    </message>
    <message>
        <source>Plot size in window units, from 320x200 to 7680x4320 (default 640x400): of the --render picture and of the window at start. The start view grows with it.</source>
        <translation>プロットの大きさをウィンドウの単位で、320x200 から 7680x4320 まで（既定は 640x400）：--render の画像と、起動時のウィンドウの大きさ。始めの表示もそれに合わせて大きくなる。</translation>
    </message>
    <message>
        <source>How the plot is drawn: plain (default), or clear: framed to fill the plot, dots far to near, names and labels on a light backing (key L).</source>
        <translation>プロットの描き方：plain（既定）か clear（プロットいっぱいに収め、点を奥から手前へ、名前とラベルを明るい下地の上に描く）（キー L）。</translation>
    </message>
    <message>
        <source>Dot diameter in pixels, 1..15 (default 9); below 5 without a ring (keys [ and ]).</source>
        <translation>点の直径（ピクセル）、1..15（既定は 9）。5 未満では縁取りなし（キー [ と ]）。</translation>
    </message>
    <message>
        <source>In the window: read FILE again whenever it changes on disk, keeping the view and the labels. Key W switches.</source>
        <translation>ウィンドウで：ディスク上の FILE が変わるたびに読み直す。表示とラベルはそのまま。キー W で切り替え。</translation>
    </message>
    <message>
        <source>Speak LANG in the window and the messages: %1 (default: the locale&apos;s language, English where it has no translation, Japanese under C or POSIX).</source>
        <translation>ウィンドウとメッセージの言語を LANG にする：%1（既定はロケールの言語。翻訳のない言語では英語、C と POSIX では日本語）。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了する。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了する。</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <translation>使い方: %1 [オプション] [FILE]</translation>
    </message>
    <message>
        <source>%1: %2
%3
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
%3
詳しくは &apos;%1 --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>--%1 needs a number, not &apos;%2&apos;.</source>
        <translation>--%1 には数値が要ります。&apos;%2&apos; は数値ではありません。</translation>
    </message>
    <message>
        <source>--%1 must lie in %2..%3, not %4.</source>
        <translation>--%1 は %2..%3 の範囲で指定してください。%4 は範囲外です。</translation>
    </message>
    <message>
        <source>--scale must be a multiple of %1, not %2.</source>
        <translation>--scale は %1 の倍数で指定してください。%2 は倍数ではありません。</translation>
    </message>
    <message>
        <source>Turn angle Sh1 in degrees, -180..180 (after --view).</source>
        <translation>回転角 Sh1（度）、-180..180（--view のあとに適用）。</translation>
    </message>
    <message>
        <source>Tilt angle Sh2 in degrees, -180..180 (after --view).</source>
        <translation>傾き Sh2（度）、-180..180（--view のあとに適用）。</translation>
    </message>
    <message>
        <source>Foreshortening of the z axis, 0..1 (default 0.7).</source>
        <translation>z 軸の縮め具合（Z比）、0..1（既定は 0.7）。</translation>
    </message>
    <message>
        <source>Plot position of the origin, X 0..630, Y 0..400 (default 319.5,199.5; grown with --plot-size).</source>
        <translation>プロット上の原点の位置、X 0..630、Y 0..400（既定は 319.5,199.5。--plot-size に合わせて大きくなる）。</translation>
    </message>
    <message>
        <source>Scale in pixels per unit, 0..350 (default 190; grown with --plot-size).</source>
        <translation>大きさ（1 単位あたりのピクセル数）、0..350（既定は 190。--plot-size に合わせて大きくなる）。</translation>
    </message>
    <message>
        <source>--%1 needs %2, not &apos;%3&apos;.</source>
        <translation>--%1 には %2 が要ります。&apos;%3&apos; は違います。</translation>
    </message>
    <message>
        <source>--view must be oblique, top or front, not &apos;%1&apos;.</source>
        <translation>--view は oblique、top、front のどれかです。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--aspect must be auto or equal, not &apos;%1&apos;.</source>
        <translation>--aspect は auto か equal です。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--log takes axes x, y and z separated by commas, not &apos;%1&apos;.</source>
        <translation>--log にはカンマで区切った軸 x、y、z を指定します。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--range needs AXIS=MIN:MAX with AXIS x, y or z, not &apos;%1&apos;.</source>
        <translation>--range には AXIS=MIN:MAX（AXIS は x、y、z）が要ります。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--range needs MIN below MAX, not &apos;%1&apos;.</source>
        <translation>--range の MIN は MAX より小さくしてください。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--range of the base-10 axis %1 must lie above 0.</source>
        <translation>常用対数の軸 %1 の --range は 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>--plot-size needs WxH in whole window units, not &apos;%1&apos;.</source>
        <translation>--plot-size にはウィンドウの単位の整数で WxH が要ります。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--plot-size must lie in %1x%2..%3x%4, not &apos;%5&apos;.</source>
        <translation>--plot-size は %1x%2..%3x%4 の範囲で指定してください。&apos;%5&apos; は範囲外です。</translation>
    </message>
    <message>
        <source>--look must be plain or clear, not &apos;%1&apos;.</source>
        <translation>--look は plain か clear です。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--dot-size must be a whole number of pixels in %1..%2, not &apos;%3&apos;.</source>
        <translation>--dot-size は %1..%2 のピクセル数（整数）で指定してください。&apos;%3&apos; は使えません。</translation>
    </message>
    <message>
        <source>--render - is the data file FILE itself: the standard output goes into it.</source>
        <translation>--render - はデータファイル FILE そのものです。標準出力がそのファイルに書き込まれます。</translation>
    </message>
    <message>
        <source>--stats prints to the standard output, which --render - fills with the PNG.</source>
        <translation>--stats は標準出力に書きますが、標準出力には --render - が PNG を書きます。</translation>
    </message>
    <message>
        <source>--render &apos;%1&apos; is the data file FILE itself.</source>
        <translation>--render &apos;%1&apos; はデータファイル FILE そのものです。</translation>
    </message>
    <message>
        <source>--render writes only to names in UTF-8, not &apos;%1&apos;.</source>
        <translation>--render は UTF-8 の名前にだけ書きます。&apos;%1&apos; には書けません。</translation>
    </message>
    <message>
        <source>--render &apos;%1&apos; is a link to &apos;%2&apos;, which is not a .png file.</source>
        <translation>--render &apos;%1&apos; は &apos;%2&apos; へのリンクで、その先は .png ファイルではありません。</translation>
    </message>
    <message>
        <source>--render writes PNG only: OUT must end in .png (or be - for the standard output), not &apos;%1&apos;.</source>
        <translation>--render は PNG だけを書きます。OUT は .png で終わる名前（標準出力なら -）にしてください。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--stats prints to the standard output, which --render &apos;%1&apos; fills with the PNG.</source>
        <translation>--stats は標準出力に書きますが、標準出力には --render &apos;%1&apos; が PNG を書きます。</translation>
    </message>
    <message>
        <source>--stats prints to the standard output, which goes into the data file FILE itself.</source>
        <translation>--stats は標準出力に書きますが、標準出力はデータファイル FILE そのものに書き込まれます。</translation>
    </message>
    <message>
        <source>Shows the points of a comma-separated data file in a 3D view.
Without FILE the open dialog asks for one.

In the window:
  drag         turn the view (Shift: move, Ctrl: scale, Shift+Ctrl: z ratio)
  mouse wheel  scale the view around the pointer, a notch as a 10-pixel Ctrl drag
  rest on a point  show its label, row and values
  right-click  label the nearest point (middle-click: remove a label)
  arrows, +, -, Home  turn, move (Shift), scale, start view
  [ ]          smaller or larger dots; L: switch the look; T: labels as text or dates
  F11          full screen (the window can be resized)
  Ctrl+O       open and draw a file; F5: read the file again
  Ctrl+S       save the plot as a PNG image
  Ctrl+C       copy the plot; Ctrl+Shift+C: copy the view as a command line
  F1           list the mouse actions, keys and commands; Ctrl+Q: quit
  A            switch between the axes&apos; own scales and one scale
  W            switch the watch of the file (--watch) on or off</source>
        <translation>カンマ区切りのデータファイルの点を 3D で表示します。
FILE がなければ、開くダイアログでファイルを選びます。

ウィンドウで：
  ドラッグ     向きを変える（Shift：移動、Ctrl：拡大・縮小、Shift+Ctrl：Z比）
  ホイール     ポインタの位置を中心に拡大・縮小（1 目盛りが Ctrl ドラッグの 10 ピクセル分）
  点の上で止める  ラベル、行と値を表示
  右クリック   いちばん近い点にラベルを付ける（中クリック：ラベルを消す）
  矢印、+、-、Home  回転、移動（Shift）、拡大・縮小、始めの表示
  [ ]          点を小さく／大きく。L：見た目の切り替え。T：ラベルを書かれたまま／日付で
  F11          全画面表示（ウィンドウの大きさは変えられます）
  Ctrl+O       ファイルを開いて描く。F5：ファイルを読み直す
  Ctrl+S       プロットを PNG 画像で保存
  Ctrl+C       プロットをコピー。Ctrl+Shift+C：表示をコマンドラインとしてコピー
  F1           マウス操作、キー、コマンドの一覧。Ctrl+Q：終了
  A            軸ごとの尺度と全軸共通の尺度を切り替える
  W            ファイルの監視（--watch）のオン・オフ</translation>
    </message>
    <message>
        <source>Data file: a header of title and three axis names, then label,x,y,z per point; - reads the standard input (once, at start).</source>
        <translation>データファイル：タイトルと 3 つの軸の名前の見出し、続いて点ごとに ラベル,x,y,z。- は標準入力を（起動時に一度だけ）読む。</translation>
    </message>
    <message>
        <source>--lang must be one of %1, not &apos;%2&apos;.</source>
        <translation>--lang は %1 のどれかです。&apos;%2&apos; は使えません。</translation>
    </message>
    <message>
        <source>Only one FILE may be given, not %1.</source>
        <translation>FILE は 1 つだけ指定できます（%1 個指定されています）。</translation>
    </message>
    <message>
        <source>FILE must not be empty.</source>
        <translation>FILE を空にはできません。</translation>
    </message>
    <message>
        <source>FILE - reads the standard input, which is a terminal here: pipe the data in (command | quelmora -) or name a file.</source>
        <translation>FILE - は標準入力を読みますが、ここでは標準入力が端末です。データをパイプで渡す（command | quelmora -）か、ファイルを指定してください。</translation>
    </message>
    <message>
        <source>--render needs a file name for the PNG.</source>
        <translation>--render には PNG のファイル名が要ります。</translation>
    </message>
    <message>
        <source>--render needs a FILE to draw.</source>
        <translation>--render には描く FILE が要ります。</translation>
    </message>
    <message>
        <source>--%1 needs --render.</source>
        <translation>--%1 は --render と共に使います。</translation>
    </message>
    <message>
        <source>--columns needs four columns L,X,Y,Z (names or numbers from 1, - for L), not &apos;%1&apos;.</source>
        <translation>--columns には 4 つの列 L,X,Y,Z（名前か 1 から数えた番号、L は - も可）が要ります。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--separator must be &apos;,&apos;, &apos;;&apos; or tab, not &apos;%1&apos;.</source>
        <translation>--separator は &apos;,&apos;、&apos;;&apos;、tab のどれかです。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--separator applies with --columns only.</source>
        <translation>--separator は --columns と共にだけ使えます。</translation>
    </message>
    <message>
        <source>--labels must be auto or text, not &apos;%1&apos;.</source>
        <translation>--labels は auto か text です。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>--scale applies to a --render picture only.</source>
        <translation>--scale は --render の画像にだけ使えます。</translation>
    </message>
    <message>
        <source>--watch applies to the window only, not to --render.</source>
        <translation>--watch はウィンドウにだけ使えます。--render には使えません。</translation>
    </message>
    <message>
        <source>--exclude needs a decimal number, not &apos;%1&apos;.</source>
        <translation>--exclude には数値が要ります。&apos;%1&apos; は数値ではありません。</translation>
    </message>
    <message>
        <source>標準入力</source>
        <translation>標準入力</translation>
    </message>
</context>
<context>
    <name>CommandList</name>
    <message>
        <source>ファイル</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>補助線 表示/非表示</source>
        <translation>補助線 表示/非表示</translation>
    </message>
    <message>
        <source>再描画</source>
        <translation>再描画</translation>
    </message>
    <message>
        <source>ラベルクリア</source>
        <translation>ラベルクリア</translation>
    </message>
    <message>
        <source>向き：斜め</source>
        <translation>向き：斜め</translation>
    </message>
    <message>
        <source>向き：上面</source>
        <translation>向き：上面</translation>
    </message>
    <message>
        <source>向き：正面</source>
        <translation>向き：正面</translation>
    </message>
    <message>
        <source>Sh1：0</source>
        <translation>Sh1：0</translation>
    </message>
    <message>
        <source>Sh1：90</source>
        <translation>Sh1：90</translation>
    </message>
    <message>
        <source>Sh1：-90</source>
        <translation>Sh1：-90</translation>
    </message>
    <message>
        <source>Sh2：0</source>
        <translation>Sh2：0</translation>
    </message>
    <message>
        <source>Sh2：90</source>
        <translation>Sh2：90</translation>
    </message>
    <message>
        <source>Sh2：-90</source>
        <translation>Sh2：-90</translation>
    </message>
    <message>
        <source>サイズ：大</source>
        <translation>サイズ：大</translation>
    </message>
    <message>
        <source>サイズ：小</source>
        <translation>サイズ：小</translation>
    </message>
    <message>
        <source>位置：下</source>
        <translation>位置：下</translation>
    </message>
    <message>
        <source>位置：中心</source>
        <translation>位置：中心</translation>
    </message>
    <message>
        <source>Z比：0.7</source>
        <translation>Z比：0.7</translation>
    </message>
    <message>
        <source>Z比：1.0</source>
        <translation>Z比：1.0</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>ｶﾝﾏ区切り (*.csv)</source>
        <translation>ｶﾝﾏ区切り (*.csv)</translation>
    </message>
    <message>
        <source>全てのﾌｧｲﾙ(*.*)</source>
        <translation>全てのﾌｧｲﾙ(*.*)</translation>
    </message>
    <message>
        <source>除去ﾃﾞｰﾀ</source>
        <translation>除去ﾃﾞｰﾀ</translation>
    </message>
    <message>
        <source>ファイルの監視：オン（ファイルが変わると読み直します）</source>
        <translation>ファイルの監視：オン（ファイルが変わると読み直します）</translation>
    </message>
    <message>
        <source>ファイルの監視：オフ</source>
        <translation>ファイルの監視：オフ</translation>
    </message>
    <message>
        <source>読み直せません：</source>
        <translation>読み直せません：</translation>
    </message>
    <message>
        <source>標準入力は始めに一度だけ読むので、読み直せません。表示はそのままです。</source>
        <translation>標準入力は始めに一度だけ読むので、読み直せません。表示はそのままです。</translation>
    </message>
</context>
<context>
    <name>HeadlessRender</name>
    <message>
        <source>the PNG could not be encoded (%1)</source>
        <translation>PNG に変換できません（%1）</translation>
    </message>
    <message>
        <source>quelmora: cannot write %1: %2</source>
        <translation>quelmora: %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」の点を描くにはメモリーが足りません。</source>
        <translation>ファイル「%1」の点を描くにはメモリーが足りません。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>操作の一覧</source>
        <translation>操作の一覧</translation>
    </message>
    <message>
        <source>マウス（プロット上）</source>
        <translation>マウス（プロット上）</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>コマンド一覧（右下のリスト）</source>
        <translation>コマンド一覧（右下のリスト）</translation>
    </message>
    <message>
        <source>左ドラッグ</source>
        <translation>左ドラッグ</translation>
    </message>
    <message>
        <source>向きを変える（左右：Sh1、上下：Sh2）</source>
        <translation>向きを変える（左右：Sh1、上下：Sh2）</translation>
    </message>
    <message>
        <source>Shift＋ドラッグ</source>
        <translation>Shift＋ドラッグ</translation>
    </message>
    <message>
        <source>原点を動かす</source>
        <translation>原点を動かす</translation>
    </message>
    <message>
        <source>Ctrl＋ドラッグ</source>
        <translation>Ctrl＋ドラッグ</translation>
    </message>
    <message>
        <source>拡大・縮小（左右）</source>
        <translation>拡大・縮小（左右）</translation>
    </message>
    <message>
        <source>Shift＋Ctrl＋ドラッグ</source>
        <translation>Shift＋Ctrl＋ドラッグ</translation>
    </message>
    <message>
        <source>Z比を変える（左右）</source>
        <translation>Z比を変える（左右）</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>ポインタの位置を中心に拡大・縮小</source>
        <translation>ポインタの位置を中心に拡大・縮小</translation>
    </message>
    <message>
        <source>点の上で止める</source>
        <translation>点の上で止める</translation>
    </message>
    <message>
        <source>ラベル、データの行と x, y, z の値を表示</source>
        <translation>ラベル、データの行と x, y, z の値を表示</translation>
    </message>
    <message>
        <source>右クリック</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>いちばん近い点にラベルを付ける</source>
        <translation>いちばん近い点にラベルを付ける</translation>
    </message>
    <message>
        <source>中クリック</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>ラベルの付いた点のラベルを消す</source>
        <translation>ラベルの付いた点のラベルを消す</translation>
    </message>
    <message>
        <source>ファイルをドロップ</source>
        <translation>ファイルをドロップ</translation>
    </message>
    <message>
        <source>そのファイルを読んで描く</source>
        <translation>そのファイルを読んで描く</translation>
    </message>
    <message>
        <source>← →</source>
        <translation>← →</translation>
    </message>
    <message>
        <source>Sh1 を回す</source>
        <translation>Sh1 を回す</translation>
    </message>
    <message>
        <source>↑ ↓</source>
        <translation>↑ ↓</translation>
    </message>
    <message>
        <source>Sh2 を回す</source>
        <translation>Sh2 を回す</translation>
    </message>
    <message>
        <source>Shift＋矢印</source>
        <translation>Shift＋矢印</translation>
    </message>
    <message>
        <source>原点を 10 ピクセル動かす</source>
        <translation>原点を 10 ピクセル動かす</translation>
    </message>
    <message>
        <source>拡大・縮小</source>
        <translation>拡大・縮小</translation>
    </message>
    <message>
        <source>始めの向き・大きさ・位置・Z比に戻す</source>
        <translation>始めの向き・大きさ・位置・Z比に戻す</translation>
    </message>
    <message>
        <source>軸ごとの尺度と全軸共通の尺度を切り替える</source>
        <translation>軸ごとの尺度と全軸共通の尺度を切り替える</translation>
    </message>
    <message>
        <source>見た目を切り替える（標準／クリア）</source>
        <translation>見た目を切り替える（標準／クリア）</translation>
    </message>
    <message>
        <source>ラベルを書かれたままの形と日付の形で切り替える</source>
        <translation>ラベルを書かれたままの形と日付の形で切り替える</translation>
    </message>
    <message>
        <source>点を 1 ピクセル小さく／大きくする</source>
        <translation>点を 1 ピクセル小さく／大きくする</translation>
    </message>
    <message>
        <source>ファイルの監視のオン・オフ（変わると読み直す）</source>
        <translation>ファイルの監視のオン・オフ（変わると読み直す）</translation>
    </message>
    <message>
        <source>全画面表示のオン・オフ</source>
        <translation>全画面表示のオン・オフ</translation>
    </message>
    <message>
        <source>ファイルを開いてすぐ描く</source>
        <translation>ファイルを開いてすぐ描く</translation>
    </message>
    <message>
        <source>今のファイルを読み直す（再描画）</source>
        <translation>今のファイルを読み直す（再描画）</translation>
    </message>
    <message>
        <source>プロットを PNG 画像で保存</source>
        <translation>プロットを PNG 画像で保存</translation>
    </message>
    <message>
        <source>プロットを画像としてコピー</source>
        <translation>プロットを画像としてコピー</translation>
    </message>
    <message>
        <source>今の表示を出すコマンドラインをコピー</source>
        <translation>今の表示を出すコマンドラインをコピー</translation>
    </message>
    <message>
        <source>この一覧を表示</source>
        <translation>この一覧を表示</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>別のファイルを選ぶ（次の再描画で描く）</source>
        <translation>別のファイルを選ぶ（次の再描画で描く）</translation>
    </message>
    <message>
        <source>点線の枠の表示・非表示</source>
        <translation>点線の枠の表示・非表示</translation>
    </message>
    <message>
        <source>今のファイルを読み直す</source>
        <translation>今のファイルを読み直す</translation>
    </message>
    <message>
        <source>ラベルをすべて消す</source>
        <translation>ラベルをすべて消す</translation>
    </message>
    <message>
        <source>斜めから見る</source>
        <translation>斜めから見る</translation>
    </message>
    <message>
        <source>上から見る</source>
        <translation>上から見る</translation>
    </message>
    <message>
        <source>正面から見る</source>
        <translation>正面から見る</translation>
    </message>
    <message>
        <source>Sh1 を 0 にする</source>
        <translation>Sh1 を 0 にする</translation>
    </message>
    <message>
        <source>Sh1 を 90 にする</source>
        <translation>Sh1 を 90 にする</translation>
    </message>
    <message>
        <source>Sh1 を -90 にする</source>
        <translation>Sh1 を -90 にする</translation>
    </message>
    <message>
        <source>Sh2 を 0 にする</source>
        <translation>Sh2 を 0 にする</translation>
    </message>
    <message>
        <source>Sh2 を 90 にする</source>
        <translation>Sh2 を 90 にする</translation>
    </message>
    <message>
        <source>Sh2 を -90 にする</source>
        <translation>Sh2 を -90 にする</translation>
    </message>
    <message>
        <source>大きく表示し原点を左下に</source>
        <translation>大きく表示し原点を左下に</translation>
    </message>
    <message>
        <source>標準の大きさで原点を中央に</source>
        <translation>標準の大きさで原点を中央に</translation>
    </message>
    <message>
        <source>原点を左下に</source>
        <translation>原点を左下に</translation>
    </message>
    <message>
        <source>原点を中央に</source>
        <translation>原点を中央に</translation>
    </message>
    <message>
        <source>Z比を 0.7 に</source>
        <translation>Z比を 0.7 に</translation>
    </message>
    <message>
        <source>Z比を 1.0 に</source>
        <translation>Z比を 1.0 に</translation>
    </message>
</context>
<context>
    <name>KeptRows</name>
    <message>
        <source>／</source>
        <translation>／</translation>
    </message>
    <message numerus="yes">
        <source>保持 %1 行</source>
        <translation>
            <numerusform>保持 %1 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>除外 %1 行</source>
        <translation>
            <numerusform>除外 %1 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>欠損 %1 行</source>
        <translation>
            <numerusform>欠損 %1 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>範囲外 %1 行</source>
        <translation>
            <numerusform>範囲外 %1 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>User Commands</source>
        <translation>ユーザーコマンド</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>desktop viewer for 3D point data</source>
        <translation>3D の点データを表示するデスクトップビューアー</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>ARGUMENTS</source>
        <translation>引数</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>終了ステータス</translation>
    </message>
    <message>
        <source>Success, also after --help and --version.</source>
        <translation>成功。--help と --version のあとも 0 です。</translation>
    </message>
    <message>
        <source>--render could not read FILE or could not write the PNG; the reason is printed on the standard error and no PNG is written.</source>
        <translation>--render が FILE を読めなかったか、PNG を書けなかった。理由を標準エラー出力に書き、PNG は書きません。</translation>
    </message>
    <message>
        <source>The command line is not valid; a short usage text names the problem.</source>
        <translation>コマンドラインが正しくない。短い使い方とともに問題を書きます。</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <translation>環境変数</translation>
    </message>
    <message>
        <source>Choose the interface&apos;s language as Qt reads them: the languages they name are taken in order, and the first that has a translation wins. C and POSIX mean Japanese, the original interface; any other language without a translation means English. --lang overrides them. Axis names, labels, the file&apos;s name and count in the caption and the status line&apos;s figures are data and stay as they are.</source>
        <translation>Qt が読むとおりに、インターフェースの言語を選びます。これらが示す言語を順に見て、翻訳のある最初の言語を使います。C と POSIX は元のインターフェースである日本語、翻訳のないほかの言語は英語です。--lang はこれらより優先します。軸の名前、ラベル、タイトルバーのファイル名と点の数、ステータス行の数値はデータなので、どの言語でもそのままです。</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>ファイル「%1」に画像を保存できません（%2）。</source>
        <translation>ファイル「%1」に画像を保存できません（%2）。</translation>
    </message>
    <message>
        <source>a PNG is not written to a terminal</source>
        <translation>端末には PNG を書きません</translation>
    </message>
    <message>
        <source>neither a regular file, a pipe nor a character device</source>
        <translation>通常のファイルでもパイプでもキャラクターデバイスでもありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>PNG に変換できません</source>
        <translation>PNG に変換できません</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>表示中のデータファイルです</source>
        <translation>表示中のデータファイルです</translation>
    </message>
    <message>
        <source>表示中のデータファイル「%1」です</source>
        <translation>表示中のデータファイル「%1」です</translation>
    </message>
    <message>
        <source>リンク先「%1」は .png ファイルではありません</source>
        <translation>リンク先「%1」は .png ファイルではありません</translation>
    </message>
    <message>
        <source>ファイル「%1」は既にあります。置き換えますか？</source>
        <translation>ファイル「%1」は既にあります。置き換えますか？</translation>
    </message>
    <message>
        <source>「%1」はファイル「%2」へのリンクです。「%2」を置き換えますか？</source>
        <translation>「%1」はファイル「%2」へのリンクです。「%2」を置き換えますか？</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>PNG 画像・カラースケール付き (*.png)</source>
        <translation>PNG 画像・カラースケール付き (*.png)</translation>
    </message>
    <message>
        <source>PNG 画像・2 倍の解像度 (*.png)</source>
        <translation>PNG 画像・2 倍の解像度 (*.png)</translation>
    </message>
    <message>
        <source>PNG 画像・カラースケール付き・2 倍の解像度 (*.png)</source>
        <translation>PNG 画像・カラースケール付き・2 倍の解像度 (*.png)</translation>
    </message>
</context>
<context>
    <name>PngWriter</name>
    <message>
        <source>out of memory</source>
        <translation>メモリーが足りません</translation>
    </message>
    <message>
        <source>the PNG library could not start</source>
        <translation>PNG ライブラリーを開始できません</translation>
    </message>
    <message>
        <source>the PNG could not be encoded</source>
        <translation>PNG に変換できません</translation>
    </message>
    <message>
        <source>the image is empty</source>
        <translation>画像が空です</translation>
    </message>
</context>
<context>
    <name>PointTooltip</name>
    <message>
        <source>（%1）</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>データ %1 行目</source>
        <translation>データ %1 行目</translation>
    </message>
    <message>
        <source>ラベル表示中（中ボタンのクリックで消去）</source>
        <translation>ラベル表示中（中ボタンのクリックで消去）</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>この行にはラベルしかありません</source>
        <translation>この行にはラベルしかありません</translation>
    </message>
    <message numerus="yes">
        <source>この行にはラベルのあと数値が %n つしかありません</source>
        <translation>
            <numerusform>この行にはラベルのあと数値が %n つしかありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>この行で始まる点には数値が %n つしかありません</source>
        <translation>
            <numerusform>この行で始まる点には数値が %n つしかありません</numerusform>
        </translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目：%3</source>
        <translation>ファイル「%1」の %2 行目：%3</translation>
    </message>
    <message numerus="yes">
        <source>%n バイト</source>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>ファイル「%1」の読み込みを取り消しました。</source>
        <translation>ファイル「%1」の読み込みを取り消しました。</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めません。</source>
        <translation>ファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>ファイル「%1」が見つかりません。</source>
        <translation>ファイル「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>「%1」はフォルダーです。データファイルを選んでください。</source>
        <translation>「%1」はフォルダーです。データファイルを選んでください。</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではありません。名前付きパイプやデバイスは開けません。</source>
        <translation>ファイル「%1」は通常のファイルではありません。名前付きパイプやデバイスは開けません。</translation>
    </message>
    <message>
        <source>ファイル「%1」は名前が長すぎて開けません。パスかその中の名前が、システムの許す長さを超えています。</source>
        <translation>ファイル「%1」は名前が長すぎて開けません。パスかその中の名前が、システムの許す長さを超えています。</translation>
    </message>
    <message>
        <source>ファイル「%1」は UTF-16 で保存されています。UTF-8 か Shift_JIS で保存してください。</source>
        <translation>ファイル「%1」は UTF-16 で保存されています。UTF-8 か Shift_JIS で保存してください。</translation>
    </message>
    <message>
        <source>NUL 文字があります。テキストのデータファイルではありません。</source>
        <translation>NUL 文字があります。テキストのデータファイルではありません。</translation>
    </message>
    <message>
        <source>UTF-8 として読めない文字があります。</source>
        <translation>UTF-8 として読めない文字があります。</translation>
    </message>
    <message>
        <source>UTF-8 としても Shift_JIS としても読めない文字があります。</source>
        <translation>UTF-8 としても Shift_JIS としても読めない文字があります。</translation>
    </message>
    <message>
        <source>ファイル「%1」は読み込みの途中で変更されました。</source>
        <translation>ファイル「%1」は読み込みの途中で変更されました。</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込む途中でメモリーが足りなくなりました。</source>
        <translation>ファイル「%1」を読み込む途中でメモリーが足りなくなりました。</translation>
    </message>
    <message>
        <source>ファイル「%1」は点が多すぎて読み込めません。</source>
        <translation>ファイル「%1」は点が多すぎて読み込めません。</translation>
    </message>
    <message>
        <source>ファイル「%1」は大きすぎます。%2 のこのファイルを読み込むには約 %3 のメモリーが要りますが、使えるのは %4 です。</source>
        <translation>ファイル「%1」は大きすぎます。%2 のこのファイルを読み込むには約 %3 のメモリーが要りますが、使えるのは %4 です。</translation>
    </message>
    <message>
        <source>ファイル「%1」は大きすぎます。読み込んだ %2 までで約 %3 のメモリーが要り、使えるのは %4 です。</source>
        <translation>ファイル「%1」は大きすぎます。読み込んだ %2 までで約 %3 のメモリーが要り、使えるのは %4 です。</translation>
    </message>
    <message>
        <source>ファイル「%1」は空です。</source>
        <translation>ファイル「%1」は空です。</translation>
    </message>
    <message>
        <source>見出しの 4 項目がそろう前にファイルが終わっています。</source>
        <translation>見出しの 4 項目がそろう前にファイルが終わっています。</translation>
    </message>
    <message>
        <source>引用符「&quot;」で始まる項目が閉じられないままファイルが終わっています。</source>
        <translation>引用符「&quot;」で始まる項目が閉じられないままファイルが終わっています。</translation>
    </message>
    <message>
        <source>点ごとにラベルと 3 つの数値が要りますが、%1（%2 行目の「%3」は数値ではありません）。</source>
        <translation>点ごとにラベルと 3 つの数値が要りますが、%1（%2 行目の「%3」は数値ではありません）。</translation>
    </message>
    <message>
        <source>「%1」は数値ではありません。</source>
        <translation>「%1」は数値ではありません。</translation>
    </message>
    <message>
        <source>「%1」は扱える数値の範囲を超えています。</source>
        <translation>「%1」は扱える数値の範囲を超えています。</translation>
    </message>
    <message>
        <source>ラベル、x、y、z の 4 項目がそろう前にファイルが終わっています（%1）。</source>
        <translation>ラベル、x、y、z の 4 項目がそろう前にファイルが終わっています（%1）。</translation>
    </message>
    <message>
        <source>選んだ列には各行に %1 項目が要りますが、この行には %2 項目しかありません。</source>
        <translation>選んだ列には各行に %1 項目が要りますが、この行には %2 項目しかありません。</translation>
    </message>
    <message>
        <source>（項目がタブで区切られているようです）</source>
        <translation>（項目がタブで区切られているようです）</translation>
    </message>
    <message>
        <source>（項目がセミコロンで区切られているようです）</source>
        <translation>（項目がセミコロンで区切られているようです）</translation>
    </message>
    <message>
        <source>（行末のカンマのあとにも空の項目があります）</source>
        <translation>（行末のカンマのあとにも空の項目があります）</translation>
    </message>
    <message numerus="yes">
        <source>この行から、各行の項目が 4 つではなく %n つです%1。データファイルの各行は、ラベル、x、y、z の 4 項目をカンマで区切ったものです。ほかの形の表は --columns ラベル,x,y,z で列を選んで読めます。</source>
        <translation>
            <numerusform>この行から、各行の項目が 4 つではなく %n つです%1。データファイルの各行は、ラベル、x、y、z の 4 項目をカンマで区切ったものです。ほかの形の表は --columns ラベル,x,y,z で列を選んで読めます。</numerusform>
        </translation>
    </message>
    <message>
        <source>見出しに「%1」という列がなく、列番号でもありません。</source>
        <translation>見出しに「%1」という列がなく、列番号でもありません。</translation>
    </message>
    <message>
        <source>ファイル「%1」の行を範囲で選ぶにはメモリーが足りません。</source>
        <translation>ファイル「%1」の行を範囲で選ぶにはメモリーが足りません。</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めませんでした。</source>
        <translation>ファイル「%1」を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>SaveChooser</name>
    <message>
        <source>画像の保存</source>
        <translation>画像の保存</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>the standard output is closed</source>
        <translation>標準出力が閉じています</translation>
    </message>
    <message>
        <source>quelmora: cannot write to the standard output: %1</source>
        <translation>quelmora: 標準出力に書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Sh1=%1/Sh2=%2/X=%3/Y=%4/Size=%5</source>
        <translation>Sh1=%1/Sh2=%2/X=%3/Y=%4/Size=%5</translation>
    </message>
</context>
<context>
    <name>WindowCaption</name>
    <message>
        <source>Quelmora ver.%1.%2.%3 %4 / %5 :%6</source>
        <translation>Quelmora ver.%1.%2.%3 %4 / %5 :%6</translation>
    </message>
</context>
<context>
    <name>WindowLoad</name>
    <message>
        <source>読み込み</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>「%1」を読み込んでいます：%2 行</source>
        <translation>「%1」を読み込んでいます：%2 行</translation>
    </message>
</context>
</TS>
