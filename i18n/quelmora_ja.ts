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
        <source>ENVIRONMENT</source>
        <translation>環境変数</translation>
    </message>
    <message>
        <source>&lt;b&gt;quelmora&lt;/b&gt; shows the points of a comma-separated data file as coloured dots in an oblique view of the unit cube. Each coordinate is scaled between its smallest and largest value, and the colour follows z from blue through cyan, green and yellow to red. The view is turned, moved and scaled with the mouse and set from the command list; points are labelled by right-clicking them, and the plot is saved as an image with Ctrl+S. The interface speaks Japanese, its original language, or English, as the locale asks (see &lt;b&gt;ENVIRONMENT&lt;/b&gt;), and this manual page is installed in both languages.</source>
        <translation>&lt;b&gt;quelmora&lt;/b&gt; は、カンマ区切りのデータファイルの点を、単位立方体の斜めからの眺めの中に色の付いた点として表示します。各座標はその最小値と最大値のあいだで尺度をそろえ、色は z に従って青から水色、緑、黄を経て赤へと変わります。向きの変更、移動、拡大・縮小はマウスで行い、コマンドの一覧からも設定できます。点を右クリックするとラベルが付き、Ctrl+S でプロットを画像として保存できます。インターフェースは元の言語である日本語か英語で、ロケールに従います（&lt;b&gt;環境変数&lt;/b&gt;を参照）。このマニュアルページも両方の言語でインストールされます。</translation>
    </message>
    <message>
        <source>Without &lt;i&gt;FILE&lt;/i&gt; the open dialog asks for a data file, and cancelling it ends the program. With &lt;b&gt;--render&lt;/b&gt; no window opens: the plot of &lt;i&gt;FILE&lt;/i&gt; is drawn as the window would first show it and written as a 640×400 PNG image (or of the size &lt;b&gt;--plot-size&lt;/b&gt; asks for).</source>
        <translation>&lt;i&gt;FILE&lt;/i&gt; がなければ、開くダイアログでデータファイルを選びます。ダイアログをキャンセルするとプログラムは終わります。&lt;b&gt;--render&lt;/b&gt; を付けるとウィンドウは開かず、&lt;i&gt;FILE&lt;/i&gt; のプロットを、ウィンドウが最初に表示するとおりに描いて、640×400（または &lt;b&gt;--plot-size&lt;/b&gt; で指定した大きさ）の PNG 画像に書きます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;-&lt;/b&gt; as &lt;i&gt;FILE&lt;/i&gt; reads the data from the standard input, which must not be a terminal (&lt;b&gt;command | quelmora -&lt;/b&gt;). The window reads it once, at start, and names it &lt;b&gt;%1&lt;/b&gt; in the caption; F5 then says that there is nothing to read again and keeps the plot. A file named &lt;b&gt;-&lt;/b&gt; is named &lt;b&gt;./-&lt;/b&gt;.</source>
        <translation>&lt;i&gt;FILE&lt;/i&gt; に &lt;b&gt;-&lt;/b&gt; を指定すると、データを標準入力から読みます。標準入力は端末であってはなりません（&lt;b&gt;command | quelmora -&lt;/b&gt;）。ウィンドウは標準入力を起動時に一度だけ読み、タイトルバーには &lt;b&gt;%1&lt;/b&gt; と表示します。F5 では読み直すものがないことを知らせ、プロットはそのままです。&lt;b&gt;-&lt;/b&gt; という名前のファイルは &lt;b&gt;./-&lt;/b&gt; と指定します。</translation>
    </message>
    <message>
        <source>A file name that is not UTF-8 is shown in the caption and the messages as its bytes read in Shift_JIS, when they read as that.</source>
        <translation>UTF-8 でないファイル名は、そのバイト列を Shift_JIS として読めるとき、タイトルバーとメッセージに Shift_JIS として読んだ形で表示します。</translation>
    </message>
    <message>
        <source>A data file is comma-separated text in UTF-8 (with or without a byte-order mark) or Shift_JIS. Commas and line ends separate items alike, so a group of items may span lines. An item in double quotes keeps its commas; a doubled quote inside it stands for one quote.</source>
        <translation>データファイルは、UTF-8（バイトオーダーマークの有無は問いません）か Shift_JIS のカンマ区切りのテキストです。カンマと行末はどちらも項目の区切りになるので、ひとまとまりの項目が複数の行にまたがってもかまいません。ダブルクォートで囲んだ項目はカンマを含められ、その中で二つ続けたダブルクォートは一つのダブルクォートを表します。</translation>
    </message>
    <message>
        <source>The first four items are the title (kept, not shown) and the names of the x, y and z axes.</source>
        <translation>最初の 4 項目は、タイトル（保持しますが表示しません）と、x、y、z 軸の名前です。</translation>
    </message>
    <message>
        <source>Then come groups of four items, one per point: a label, then x, y and z as decimal numbers.</source>
        <translation>そのあとに、点ごとに 4 項目のまとまりが続きます。ラベル、続いて 10 進数の x、y、z です。</translation>
    </message>
    <message>
        <source>While the exclusion is on (the check box &lt;b&gt;%1&lt;/b&gt;; by default on, with the value 0) every row holding the exclusion value in x, y or z is dropped.</source>
        <translation>除外が有効なとき（チェックボックス &lt;b&gt;%1&lt;/b&gt;。既定では有効で、値は 0）は、x、y、z のいずれかに除外値を含む行をすべて除きます。</translation>
    </message>
    <message>
        <source>Each axis is scaled between the smallest and largest kept value, whatever their sign and size. The axis names are shown with those bounds, for instance &lt;b&gt;日照時間(h)(0.1-13.5)&lt;/b&gt;. When no row is kept, the names are the header&apos;s own and only the frame is drawn.</source>
        <translation>各軸は、符号や大きさにかかわらず、残した値の最小値と最大値のあいだで尺度をそろえます。軸の名前はその範囲を添えて表示します（例：&lt;b&gt;日照時間(h)(0.1-13.5)&lt;/b&gt;）。残った行がないときは、軸の名前は見出しのままで、枠だけを描きます。</translation>
    </message>
    <message>
        <source>When the first label reads as a date, or as a day number between 30000 and 60000, labels are shown as dates with their weekday, for instance &lt;b&gt;18/05/09(水)&lt;/b&gt;.</source>
        <translation>最初のラベルが日付として、または 30000 から 60000 までの日の通し番号として読めるときは、ラベルを曜日付きの日付で表示します（例：&lt;b&gt;18/05/09(水)&lt;/b&gt;）。</translation>
    </message>
    <message>
        <source>A number item that is empty, or &lt;b&gt;NA&lt;/b&gt;, &lt;b&gt;N/A&lt;/b&gt;, &lt;b&gt;#N/A&lt;/b&gt;, &lt;b&gt;NaN&lt;/b&gt; or &lt;b&gt;null&lt;/b&gt; in any case, is a missing value: its row is dropped and counted, whatever the exclusion, and never drawn or used for the bounds. Any other text in a number item is an error with its line.</source>
        <translation>数値の項目が空のとき、または大文字・小文字を問わず &lt;b&gt;NA&lt;/b&gt;、&lt;b&gt;N/A&lt;/b&gt;、&lt;b&gt;#N/A&lt;/b&gt;、&lt;b&gt;NaN&lt;/b&gt;、&lt;b&gt;null&lt;/b&gt; のときは欠損値です。その行は除外の設定にかかわらず除いて数え、描くことも範囲に使うこともありません。数値の項目にそれ以外の文字列があれば、その行を示すエラーになります。</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--columns&lt;/b&gt;, the file is read as an ordinary CSV file instead: its first line is the header (unless the chosen x, y and z items of it all read as numbers; it is then data, and the axes are named after their columns, such as &lt;b&gt;列3&lt;/b&gt;), each further line is a row (a quoted item may hold commas and line ends), rows may hold any number of items as long as the chosen columns are there, and lines that begin with &lt;b&gt;#&lt;/b&gt; are comments. The separator is the comma, semicolon or tab that splits the header line outside quotes; with semicolons a decimal comma is a decimal point.</source>
        <translation>&lt;b&gt;--columns&lt;/b&gt; を付けると、ファイルを普通の CSV ファイルとして読みます。1 行目は見出しです（ただし、その行で選んだ x、y、z の項目がすべて数値として読めるときはデータで、軸の名前は &lt;b&gt;列3&lt;/b&gt; のように列から付けます）。続く各行が 1 行分のデータで（クォートで囲んだ項目はカンマや改行を含められます）、選んだ列さえあれば各行の項目の数は問いません。&lt;b&gt;#&lt;/b&gt; で始まる行はコメントです。区切り文字は、見出しの行をクォートの外で区切るカンマ、セミコロン、タブのいずれかです。セミコロン区切りでは、小数点のカンマを小数点として読みます。</translation>
    </message>
    <message>
        <source>For example:</source>
        <translation>例：</translation>
    </message>
    <message>
        <source>Dragging over the plot with the left button changes the view; the modifier keys held choose how. One pixel of movement changes the view by one step. Over more than 10,000,000 points, the plot shows every k-th point (at least 2,000,000) and every labelled point while the button is held, and every point again once it is let go or a key, the wheel or a command is used.</source>
        <translation>プロットの上で左ボタンでドラッグすると表示が変わります。どう変わるかは、押している修飾キーで決まります。1 ピクセルの動きで表示が 1 段階変わります。点が 10,000,000 を超えるときは、ボタンを押しているあいだは k 個おきの点（少なくとも 2,000,000 個）とラベルの付いた点だけを表示し、ボタンを離すか、キー、ホイール、コマンドを使うと、ふたたびすべての点を表示します。</translation>
    </message>
    <message>
        <source>no modifier</source>
        <translation>修飾キーなし</translation>
    </message>
    <message>
        <source>Turn: moving right lowers Sh1 by one degree per pixel, moving down raises Sh2. An angle leaving -180 to 180 jumps to the opposite limit.</source>
        <translation>向きを変えます。右へ動かすと 1 ピクセルにつき Sh1 が 1 度減り、下へ動かすと Sh2 が増えます。-180 から 180 の範囲を出た角度は反対側の端に移ります。</translation>
    </message>
    <message>
        <source>Move the origin, within 0 to 630 across and 0 to 400 down (on a larger plot, grown with it).</source>
        <translation>原点を動かします。範囲は横 0 から 630、縦 0 から 400 です（大きいプロットではそれに合わせて広がります）。</translation>
    </message>
    <message>
        <source>Scale by the horizontal movement, within 0 to 350 pixels per unit (grown with a larger plot).</source>
        <translation>横の動きで拡大・縮小します。範囲は単位あたり 0 から 350 ピクセルです（大きいプロットではそれに合わせて広がります）。</translation>
    </message>
    <message>
        <source>Change the z ratio by 0.01 per pixel of horizontal movement, within 0 to 1.</source>
        <translation>横の動き 1 ピクセルにつき Z比を 0.01 変えます。範囲は 0 から 1 です。</translation>
    </message>
    <message>
        <source>Other modifiers (Alt, for instance) redraw the plot without changing the view.</source>
        <translation>そのほかの修飾キー（Alt など）では、表示を変えずにプロットを描き直します。</translation>
    </message>
    <message>
        <source>Turning the mouse wheel over the plot scales the view as a &lt;b&gt;Ctrl&lt;/b&gt; drag does, within the same limits: one notch away from you is 10 pixels of movement to the right and makes the scale 10 pixels per unit larger, one notch towards you makes it 10 smaller. Finer wheels count in proportion. The view scales around the pointer: the point of the plot under it stays under it, as far as the origin&apos;s limits allow.</source>
        <translation>プロットの上でマウスホイールを回すと、&lt;b&gt;Ctrl&lt;/b&gt; ドラッグと同じく、同じ範囲の中で拡大・縮小します。奥へ 1 目盛り回すと右へ 10 ピクセル動かしたことになり、尺度が単位あたり 10 ピクセル大きくなります。手前へ 1 目盛り回すと 10 小さくなります。細かく刻むホイールでは、回した量に比例します。拡大・縮小はポインタの位置を中心に行い、原点の範囲が許すかぎり、ポインタの下にあったプロットの点はポインタの下にとどまります。</translation>
    </message>
    <message>
        <source>Resting the pointer on a point shows its label, its data row and its x, y and z as the file holds them. Resting it on the colour bar shows the z value there; on the check box &lt;b&gt;%1&lt;/b&gt; or its value, how many rows the last load kept and dropped.</source>
        <translation>点の上でポインタを止めると、その点のラベル、データの行、ファイルに書かれたままの x、y、z の値を表示します。カラーバーの上で止めるとその位置の z の値を、チェックボックス &lt;b&gt;%1&lt;/b&gt; やその値の上で止めると、直前の読み込みで残した行と除いた行の数を表示します。</translation>
    </message>
    <message>
        <source>A right-click labels the point nearest to the pointer, within about 316 pixels; a point is labelled once. A label belongs to its row of the file: a reload with another exclusion setting shows it on the same row&apos;s point, and hides it while that row is dropped. Labels stay across reloads until &lt;b&gt;%1&lt;/b&gt; removes them; a middle-click on a labelled point removes its label alone.</source>
        <translation>右クリックすると、ポインタにいちばん近い点（およそ 316 ピクセル以内）にラベルを付けます。同じ点に付くラベルは一つだけです。ラベルはファイルの行に属します。除外の設定を変えて読み直すと同じ行の点にラベルを表示し、その行が除かれているあいだは隠します。ラベルは読み直しても残り、&lt;b&gt;%1&lt;/b&gt; で消えます。ラベルの付いた点を中クリックすると、そのラベルだけを消します。</translation>
    </message>
    <message>
        <source>A file dropped on the plot is loaded and shown; the current file (the one &lt;b&gt;%1&lt;/b&gt; reads again) stays as it was.</source>
        <translation>プロットにドロップしたファイルは、読み込んで表示します。今のファイル（&lt;b&gt;%1&lt;/b&gt; が読み直すファイル）は変わりません。</translation>
    </message>
    <message>
        <source>The plot takes the keyboard focus by a click or Tab.</source>
        <translation>プロットは、クリックか Tab でキーボードのフォーカスを受け取ります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left&lt;/b&gt;, &lt;b&gt;Right&lt;/b&gt;</source>
        <translation>&lt;b&gt;←&lt;/b&gt;、&lt;b&gt;→&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn Sh1 as a drag of 5 pixels that way does.</source>
        <translation>その向きに 5 ピクセルドラッグしたのと同じく Sh1 を回します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Up&lt;/b&gt;, &lt;b&gt;Down&lt;/b&gt;</source>
        <translation>&lt;b&gt;↑&lt;/b&gt;、&lt;b&gt;↓&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn Sh2 as a drag of 5 pixels that way does.</source>
        <translation>その向きに 5 ピクセルドラッグしたのと同じく Sh2 を回します。</translation>
    </message>
    <message>
        <source>Shift+arrows</source>
        <translation>Shift＋矢印</translation>
    </message>
    <message>
        <source>Move the origin 10 pixels that way.</source>
        <translation>原点をその向きに 10 ピクセル動かします。</translation>
    </message>
    <message>
        <source>Scale the view by 10 pixels per unit.</source>
        <translation>単位あたり 10 ピクセルずつ拡大・縮小します。</translation>
    </message>
    <message>
        <source>Return to the start view: the angles, the scale, the origin and the z ratio the window started with (grown with the plot; framed again in the clear look).</source>
        <translation>始めの表示に戻します。ウィンドウの起動時の角度、尺度、原点、Z比です（プロットの大きさに合わせて広がり、クリアの見た目ではあらためて枠に収めます）。</translation>
    </message>
    <message>
        <source>Switch between the plain and the clear look (see &lt;b&gt;--look&lt;/b&gt;).</source>
        <translation>標準の見た目とクリアの見た目を切り替えます（&lt;b&gt;--look&lt;/b&gt; を参照）。</translation>
    </message>
    <message>
        <source>Switch every label between its text and its date form, and redraw (for later loads too).</source>
        <translation>すべてのラベルを、書かれたままの形と日付の形で切り替えて描き直します（以後の読み込みにも効きます）。</translation>
    </message>
    <message>
        <source>Make the dots a pixel smaller or larger, 1 to 15 (see &lt;b&gt;--dot-size&lt;/b&gt;).</source>
        <translation>点を 1 ピクセル小さく、または大きくします。範囲は 1 から 15 です（&lt;b&gt;--dot-size&lt;/b&gt; を参照）。</translation>
    </message>
    <message>
        <source>Switch between each axis spanning the cube and one scale for all axes (see &lt;b&gt;--aspect&lt;/b&gt;).</source>
        <translation>軸ごとに立方体いっぱいに広げる尺度と、全軸共通の尺度を切り替えます（&lt;b&gt;--aspect&lt;/b&gt; を参照）。</translation>
    </message>
    <message>
        <source>Switch the watch of the data file shown on or off (see &lt;b&gt;--watch&lt;/b&gt;); a tooltip on the plot says which.</source>
        <translation>表示しているデータファイルの監視をオン・オフします（&lt;b&gt;--watch&lt;/b&gt; を参照）。どちらになったかはプロットのツールチップが示します。</translation>
    </message>
    <message>
        <source>These work anywhere in the window:</source>
        <translation>次のキーはウィンドウのどこでも使えます。</translation>
    </message>
    <message>
        <source>Choose a data file as &lt;b&gt;%1&lt;/b&gt; does, and draw it at once; cancelling changes nothing. The file becomes the current file once it is drawn: a refused or cancelled one leaves the current file as it was.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; と同じくデータファイルを選び、すぐに描きます。キャンセルすれば何も変わりません。ファイルは描けた時点で今のファイルになります。読めなかったファイルやキャンセルしたときは、今のファイルはそのままです。</translation>
    </message>
    <message>
        <source>Read the current file again, as &lt;b&gt;%1&lt;/b&gt; does.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; と同じく、今のファイルを読み直します。</translation>
    </message>
    <message>
        <source>Show the window full screen, or as it was. The window can also be resized and maximised: the plot takes the room, and the colour bar and the controls keep their place under it.</source>
        <translation>ウィンドウを全画面で表示し、もう一度押すと元に戻します。ウィンドウは大きさを変えたり最大化したりもできます。そのときプロットが広がり、カラーバーと操作部品はその下の位置を保ちます。</translation>
    </message>
    <message>
        <source>Save the plot as a PNG image of the plot&apos;s size (640×400 at start), exactly as the window shows it, labels included. The dialog&apos;s file types also offer it with the colour scale below it (&lt;b&gt;%1&lt;/b&gt;) and at twice the resolution (&lt;b&gt;%2&lt;/b&gt;). The save dialog proposes the folder and the name of the data file shown, with &lt;b&gt;.png&lt;/b&gt; in place of its suffix (&lt;b&gt;run.csv&lt;/b&gt; gives &lt;b&gt;run.png&lt;/b&gt;). Before an existing file is replaced the window asks, naming the file that would be replaced (for a symbolic link, the file it leads to); answering No brings the dialog back. The data file shown is never replaced, under whatever name, nor the end of a link not named &lt;b&gt;.png&lt;/b&gt;. The file is replaced only once the whole image is written; when it cannot be written a message names it and no file is left behind.</source>
        <translation>プロットを、プロットの大きさ（起動時は 640×400）の PNG 画像として、ラベルも含めてウィンドウの表示どおりに保存します。ダイアログのファイルの種類では、下にカラースケールを付けた画像（&lt;b&gt;%1&lt;/b&gt;）と 2 倍の解像度の画像（&lt;b&gt;%2&lt;/b&gt;）も選べます。保存のダイアログは、表示しているデータファイルのフォルダと、その名前の拡張子を &lt;b&gt;.png&lt;/b&gt; に替えた名前を示します（&lt;b&gt;run.csv&lt;/b&gt; なら &lt;b&gt;run.png&lt;/b&gt;）。既存のファイルを置き換える前には、置き換わるファイル（シンボリックリンクならリンク先のファイル）の名前を示して確認します。「いいえ」と答えるとダイアログに戻ります。表示しているデータファイルは、どんな名前で指定しても置き換えず、.png という名前でないリンクの先も置き換えません。ファイルは画像全体を書き終えてから置き換えます。書けないときはそのファイルの名前を示すメッセージを出し、ファイルは残しません。</translation>
    </message>
    <message>
        <source>Copy the plot to the clipboard as an image: the picture Ctrl+S writes (640×400, or the plot&apos;s size when it has grown), labels included.</source>
        <translation>プロットを画像としてクリップボードにコピーします。Ctrl+S が書くのと同じ画像（640×400、プロットを大きくしたときはその大きさ）で、ラベルも含みます。</translation>
    </message>
    <message>
        <source>Copy the view as a command line to the clipboard, with the plot&apos;s size, the exclusion, label, scale and look options in use and the data file&apos;s full name quoted for the shell. Run with &lt;b&gt;--render&lt;/b&gt; &lt;i&gt;OUT.png&lt;/i&gt;, or without it to open the window, it draws the same picture (the clear look frames the plot afresh, as Home does; labels set by clicking are not part of it). For instance:</source>
        <translation>今の表示をコマンドラインとしてクリップボードにコピーします。プロットの大きさ、使っている除外・ラベル・尺度・見た目のオプション、シェル向けにクォートしたデータファイルの完全な名前を含みます。&lt;b&gt;--render&lt;/b&gt; &lt;i&gt;OUT.png&lt;/i&gt; を付けて、または付けずにウィンドウを開いて実行すると、同じ画像を描きます（クリアの見た目では Home と同じくあらためて枠に収めます。クリックで付けたラベルは含みません）。例：</translation>
    </message>
    <message>
        <source>Show a window listing the mouse actions, the keys and the commands; the main window stays usable while it is open.</source>
        <translation>マウス操作、キー、コマンドの一覧をウィンドウで表示します。一覧を開いているあいだもメインウィンドウは使えます。</translation>
    </message>
    <message>
        <source>End the program, as &lt;b&gt;%1&lt;/b&gt; does.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; と同じく、プログラムを終了します。</translation>
    </message>
    <message>
        <source>The drop-down list at the bottom right holds 21 commands; picking one from the open list (a click, or Return on the highlighted entry) runs it and redraws the plot. The mouse wheel and the keys over the closed list run nothing.</source>
        <translation>右下のドロップダウンリストには 21 のコマンドがあります。開いたリストから一つを選ぶ（クリックするか、選択中の項目で Return を押す）と、そのコマンドを実行してプロットを描き直します。閉じたリストの上でのマウスホイールやキーでは何も実行しません。</translation>
    </message>
    <message>
        <source>The line below the colour bar shows the view; at start it reads:</source>
        <translation>カラーバーの下の行は今の表示を示します。起動時は次のとおりです。</translation>
    </message>
    <message>
        <source>Choose the current file with the open dialog; it is read by the next &lt;b&gt;%1&lt;/b&gt;. Cancelling the dialog ends the program.</source>
        <translation>開くダイアログで今のファイルを選びます。選んだファイルは次の &lt;b&gt;%1&lt;/b&gt; で読みます。ダイアログをキャンセルするとプログラムは終わります。</translation>
    </message>
    <message>
        <source>End the program.</source>
        <translation>プログラムを終了します。</translation>
    </message>
    <message>
        <source>A separator; only redraws.</source>
        <translation>区切りです。描き直すだけです。</translation>
    </message>
    <message>
        <source>Show or hide the dotted lines of the cube.</source>
        <translation>立方体の点線を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Read the current file again with the exclusion setting as it stands, keeping the labels.</source>
        <translation>今の除外の設定で、今のファイルをラベルを残したまま読み直します。</translation>
    </message>
    <message>
        <source>Remove every label.</source>
        <translation>ラベルをすべて消します。</translation>
    </message>
    <message>
        <source>Oblique view: Sh1 30, Sh2 30.</source>
        <translation>斜めから見ます。Sh1 30、Sh2 30 です。</translation>
    </message>
    <message>
        <source>Top view: Sh1 0, Sh2 90.</source>
        <translation>上から見ます。Sh1 0、Sh2 90 です。</translation>
    </message>
    <message>
        <source>Front view: Sh1 0, Sh2 0.</source>
        <translation>正面から見ます。Sh1 0、Sh2 0 です。</translation>
    </message>
    <message>
        <source>Set the turn angle Sh1 to %1.</source>
        <translation>回転角 Sh1 を %1 にします。</translation>
    </message>
    <message>
        <source>Set the tilt angle Sh2 to %1.</source>
        <translation>傾き Sh2 を %1 にします。</translation>
    </message>
    <message>
        <source>Large: origin at 130,380 and scale 350.</source>
        <translation>大きく表示します。原点は 130,380、尺度は 350 です。</translation>
    </message>
    <message>
        <source>Small: origin at the centre and scale 190.</source>
        <translation>標準の大きさで表示します。原点は中央、尺度は 190 です。</translation>
    </message>
    <message>
        <source>Origin at 130,380.</source>
        <translation>原点を 130,380 にします。</translation>
    </message>
    <message>
        <source>Origin at the centre, 319.5,199.5.</source>
        <translation>原点を中央の 319.5,199.5 にします。</translation>
    </message>
    <message>
        <source>Set the z ratio to %1.</source>
        <translation>Z比を %1 にします。</translation>
    </message>
    <message>
        <source>On a high-density screen (a device pixel ratio above 1, or &lt;b&gt;QT_SCALE_FACTOR=2&lt;/b&gt;) the plot and the colour bar are drawn at the screen&apos;s resolution with the same geometry in window units. The window opens at 644×486 window units; when it does not fit the screen at the chosen scale, choose a smaller one (for instance &lt;b&gt;QT_SCALE_FACTOR=1.5&lt;/b&gt;). Axis names and labels are shown up to 256 characters, then “…”.</source>
        <translation>高密度の画面（デバイスピクセル比が 1 を超えるとき、または &lt;b&gt;QT_SCALE_FACTOR=2&lt;/b&gt;）では、プロットとカラーバーを、ウィンドウの単位での形はそのままに画面の解像度で描きます。ウィンドウは 644×486 ウィンドウ単位で開きます。選んだ倍率で画面に収まらないときは、小さい倍率を選んでください（たとえば &lt;b&gt;QT_SCALE_FACTOR=1.5&lt;/b&gt;）。軸の名前とラベルは 256 文字まで表示し、それより長い分は「…」になります。</translation>
    </message>
    <message>
        <source>A file that takes longer than about 0.3 seconds to read shows its progress (the rows read and the share of the file) with a &lt;b&gt;%1&lt;/b&gt; button; a cancelled load changes nothing that is shown. The window stays usable while a file loads: a drop, &lt;b&gt;Ctrl+O&lt;/b&gt; or &lt;b&gt;F5&lt;/b&gt; replaces the running load with the new one, and closing the window stops the load and ends the program. Line breaks, tabs and other control characters in a file name show in the caption and the messages as their visible pictures (“␊”, “␉”). File names that are not UTF-8 (old Shift_JIS names) open from the command line, the open dialog and a drop alike; a picture is saved only under a UTF-8 name (&lt;b&gt;--render&lt;/b&gt; refuses another).</source>
        <translation>読むのにおよそ 0.3 秒より長くかかるファイルは、進み具合（読んだ行とファイルのうち読んだ割合）を &lt;b&gt;%1&lt;/b&gt; ボタンとともに表示します。キャンセルした読み込みは、表示を何も変えません。ファイルを読んでいるあいだもウィンドウは使えます。ドロップ、&lt;b&gt;Ctrl+O&lt;/b&gt;、&lt;b&gt;F5&lt;/b&gt; は実行中の読み込みを新しい読み込みに替え、ウィンドウを閉じると読み込みを止めてプログラムを終わります。ファイル名の中の改行、タブ、そのほかの制御文字は、タイトルバーとメッセージでは目に見える記号（「␊」、「␉」）で表示します。UTF-8 でないファイル名（古い Shift_JIS の名前）のファイルも、コマンドライン、開くダイアログ、ドロップのどれからでも開けます。画像は UTF-8 の名前でだけ保存します（&lt;b&gt;--render&lt;/b&gt; はそれ以外の名前を拒みます）。</translation>
    </message>
    <message>
        <source>Reading and drawing use one thread per processor the program may run on (its CPU affinity, fewer under a control group&apos;s CPU quota), at most eight. When the system gives fewer (a process limit such as &lt;b&gt;prlimit --nproc&lt;/b&gt;, a container&apos;s pids limit), &lt;b&gt;--render&lt;/b&gt; works with the threads it gets, down to one, and draws the same picture.</source>
        <translation>読み込みと描画には、プログラムが使えるプロセッサ（CPU アフィニティ。コントロールグループの CPU 割り当てがあればそれより少なく）1 つにつき 1 スレッド、最大 8 スレッドを使います。システムがそれより少ないスレッドしか与えないとき（&lt;b&gt;prlimit --nproc&lt;/b&gt; のようなプロセス数の制限や、コンテナの pids の制限）は、&lt;b&gt;--render&lt;/b&gt; は得られた数のスレッドで、1 スレッドになっても動き、同じ画像を描きます。</translation>
    </message>
    <message>
        <source>Success, also after &lt;b&gt;--help&lt;/b&gt; and &lt;b&gt;--version&lt;/b&gt;.</source>
        <translation>成功。&lt;b&gt;--help&lt;/b&gt; と &lt;b&gt;--version&lt;/b&gt; のあとも 0 です。</translation>
    </message>
    <message>
        <source>&lt;b&gt;--render&lt;/b&gt; could not read &lt;i&gt;FILE&lt;/i&gt; (including a file that changed while it was read) or could not write the PNG; the reason is printed on standard error and no PNG is written. Also when what &lt;b&gt;--stats&lt;/b&gt;, &lt;b&gt;--help&lt;/b&gt; or &lt;b&gt;--version&lt;/b&gt; prints cannot be written (a full or closed standard output).</source>
        <translation>&lt;b&gt;--render&lt;/b&gt; が &lt;i&gt;FILE&lt;/i&gt; を読めなかった（読んでいるあいだに変わったファイルを含みます）か、PNG を書けなかった。理由を標準エラー出力に書き、PNG は書きません。&lt;b&gt;--stats&lt;/b&gt;、&lt;b&gt;--help&lt;/b&gt;、&lt;b&gt;--version&lt;/b&gt; が出力する内容を書けないとき（標準出力がいっぱい、または閉じているとき）も 1 です。</translation>
    </message>
    <message>
        <source>The command line is not valid; a short usage text names the problem. This includes an &lt;i&gt;OUT.png&lt;/i&gt; whose name asks for another format, one that is the data file, and a link to a file not named &lt;b&gt;.png&lt;/b&gt;.</source>
        <translation>コマンドラインが正しくない。短い使い方とともに問題を書きます。別の形式を求める名前の &lt;i&gt;OUT.png&lt;/i&gt;、データファイルそのものである &lt;i&gt;OUT.png&lt;/i&gt;、.png という名前でないファイルへのリンクもこれにあたります。</translation>
    </message>
    <message>
        <source>Choose the interface&apos;s language as Qt reads them: the languages they name are taken in order (&lt;b&gt;LANGUAGE&lt;/b&gt; first, a list such as &lt;b&gt;de:ja&lt;/b&gt;), and the first that has a translation wins. &lt;b&gt;C&lt;/b&gt; and &lt;b&gt;POSIX&lt;/b&gt; (or no locale at all) mean Japanese, the original interface; any other language without a translation means English. &lt;b&gt;--lang&lt;/b&gt; overrides them. Axis names, labels, the file&apos;s name and count in the caption and the status line&apos;s figures are data and stay as they are in every language.</source>
        <translation>Qt が読むとおりに、インターフェースの言語を選びます。これらが示す言語を順に見て（&lt;b&gt;LANGUAGE&lt;/b&gt; が最初で、&lt;b&gt;de:ja&lt;/b&gt; のような一覧も書けます）、翻訳のある最初の言語を使います。&lt;b&gt;C&lt;/b&gt; と &lt;b&gt;POSIX&lt;/b&gt;（およびロケールがまったくないとき）は元のインターフェースである日本語、翻訳のないほかの言語は英語です。&lt;b&gt;--lang&lt;/b&gt; はこれらより優先します。軸の名前、ラベル、タイトルバーのファイル名と点の数、ステータス行の数値はデータなので、どの言語でもそのままです。</translation>
    </message>
    <message>
        <source>Ignored by &lt;b&gt;--render&lt;/b&gt;, which always draws on the offscreen platform and needs no display; the desktop&apos;s theme, scale factors and font resolution do not change its pixels either.</source>
        <translation>&lt;b&gt;--render&lt;/b&gt; はこれを無視し、いつもオフスクリーンのプラットフォームで描くので、ディスプレイは要りません。デスクトップのテーマ、倍率、フォントの解像度も、その画素を変えません。</translation>
    </message>
    <message>
        <source>Show a file from its bottom corner with the z axis at full length:</source>
        <translation>ファイルを左下の隅から、z 軸を縮めずに表示します。</translation>
    </message>
    <message>
        <source>Draw the top view of a file without the dotted lines into a PNG:</source>
        <translation>ファイルを上から見た図を、点線なしで PNG に描きます。</translation>
    </message>
    <message>
        <source>DATA FORMAT</source>
        <translation>データの形式</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>KEYS</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>例</translation>
    </message>
    <message>
        <source>Draw the plot of &lt;i&gt;FILE&lt;/i&gt; into the PNG file &lt;i&gt;OUT.png&lt;/i&gt; and exit, without opening a window. &lt;i&gt;OUT.png&lt;/i&gt; must end in &lt;b&gt;.png&lt;/b&gt;; &lt;b&gt;-&lt;/b&gt; writes to standard output, and an existing pipe or character device is written into directly and stays what it is; a terminal is never written into, by whatever name. It may not be &lt;i&gt;FILE&lt;/i&gt; itself, under any name, nor may the standard output go into &lt;i&gt;FILE&lt;/i&gt;. A symbolic link is followed only to a file whose own name ends in &lt;b&gt;.png&lt;/b&gt;. A regular file is replaced only once the whole image is written; a failed write, a full disk for one, is reported with the system&apos;s reason.</source>
        <translation>&lt;i&gt;FILE&lt;/i&gt; のプロットを PNG ファイル &lt;i&gt;OUT.png&lt;/i&gt; に描いて、ウィンドウを開かずに終了します。&lt;i&gt;OUT.png&lt;/i&gt; の名前は &lt;b&gt;.png&lt;/b&gt; で終わらなければなりません。&lt;b&gt;-&lt;/b&gt; は標準出力に書き、既存のパイプやキャラクタデバイスにはそのまま書き込んで、それ自体は変えません。端末には、どんな名前で指定しても書きません。&lt;i&gt;FILE&lt;/i&gt; そのものはどんな名前でも指定できず、標準出力が &lt;i&gt;FILE&lt;/i&gt; に向かっていてもいけません。シンボリックリンクは、リンク先のファイル自身の名前が &lt;b&gt;.png&lt;/b&gt; で終わるときだけたどります。通常のファイルは画像全体を書き終えてから置き換えます。書き込みに失敗したとき（ディスクがいっぱいのときなど）は、システムの理由を添えて知らせます。</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--render&lt;/b&gt;, draw the picture &lt;i&gt;S&lt;/i&gt; times as sharp, 640&lt;i&gt;S&lt;/i&gt;×400&lt;i&gt;S&lt;/i&gt; pixels; &lt;i&gt;S&lt;/i&gt; from 1 to 4 in steps of 0.25 (default 1).</source>
        <translation>&lt;b&gt;--render&lt;/b&gt; と共に、画像を &lt;i&gt;S&lt;/i&gt; 倍の精細さ、640&lt;i&gt;S&lt;/i&gt;×400&lt;i&gt;S&lt;/i&gt; ピクセルで描きます。&lt;i&gt;S&lt;/i&gt; は 1 から 4 まで 0.25 刻みです（既定は 1）。</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--render&lt;/b&gt;, add a strip below the plot: the colour scale with z values in the file&apos;s units, the z axis name and the status line (640×488 pixels in all on a 640×400 plot).</source>
        <translation>&lt;b&gt;--render&lt;/b&gt; と共に、プロットの下に帯を加えます。ファイルの単位の z の値を添えたカラースケール、z 軸の名前、ステータス行です（640×400 のプロットで全体が 640×488 ピクセル）。</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--render&lt;/b&gt;, print the rows kept and dropped, &lt;b&gt;kept N rows / dropped M rows&lt;/b&gt;, on standard output after the PNG is written (not with &lt;b&gt;--render -&lt;/b&gt;, nor when standard output goes into &lt;i&gt;FILE&lt;/i&gt;). When K rows held a missing value, &lt;b&gt;/ missing values in K rows&lt;/b&gt; follows, and when &lt;b&gt;--log&lt;/b&gt; or &lt;b&gt;--range&lt;/b&gt; dropped R rows, &lt;b&gt;/ R rows out of range&lt;/b&gt;.</source>
        <translation>&lt;b&gt;--render&lt;/b&gt; と共に、PNG を書いたあとで、残した行と除いた行の数を &lt;b&gt;保持 N 行／除外 M 行&lt;/b&gt; の形で標準出力に書きます（&lt;b&gt;--render -&lt;/b&gt; のときと、標準出力が &lt;i&gt;FILE&lt;/i&gt; に向かっているときは書きません）。K 行に欠損値があればそのあとに &lt;b&gt;／欠損 K 行&lt;/b&gt; が、&lt;b&gt;--log&lt;/b&gt; か &lt;b&gt;--range&lt;/b&gt; が R 行を除けば &lt;b&gt;／範囲外 R 行&lt;/b&gt; が続きます。</translation>
    </message>
    <message>
        <source>Make the plot &lt;i&gt;W&lt;/i&gt;×&lt;i&gt;H&lt;/i&gt; window units, from 320×200 to 7680×4320 (default 640×400): the size of the &lt;b&gt;--render&lt;/b&gt; picture, and of the plot when the window opens. The start view, the placing commands and the limits of the origin and the scale grow with the plot: at 1280x800 the start view is the 640×400 picture twice as large. In the window the plot is at least as wide as the controls under it, 640 units.</source>
        <translation>プロットを &lt;i&gt;W&lt;/i&gt;×&lt;i&gt;H&lt;/i&gt; ウィンドウ単位にします。範囲は 320×200 から 7680×4320 まで（既定は 640×400）で、&lt;b&gt;--render&lt;/b&gt; の画像の大きさ、およびウィンドウを開いたときのプロットの大きさです。始めの表示、配置のコマンド、原点と尺度の範囲はプロットに合わせて大きくなります。1280x800 では、始めの表示は 640×400 の画像をちょうど 2 倍にしたものです。ウィンドウでは、プロットの幅は少なくともその下の操作部品の幅、640 単位です。</translation>
    </message>
    <message>
        <source>How the plot is drawn: &lt;b&gt;plain&lt;/b&gt; (the default) or &lt;b&gt;clear&lt;/b&gt;. The clear look frames the view so that the cube and its axis names fill the plot with a small margin (at start, on Home, after every command of the list and after a resize), turns the view about the cube&apos;s centre, draws the dots far to near so that a nearer point covers a farther one, always draws the ticks of &lt;b&gt;--ticks&lt;/b&gt;, and draws the axis names and the labels after the dots, on a white backing, inside the plot and beside each other; the window&apos;s colour bar captions show z in the file&apos;s units. The data, the status line, the caption, the commands and the read-outs are the same in both.</source>
        <translation>プロットの描き方です。&lt;b&gt;plain&lt;/b&gt;（既定）か &lt;b&gt;clear&lt;/b&gt; です。クリアの見た目では、立方体と軸の名前が小さな余白を残してプロットいっぱいに収まるように表示を合わせ（起動時、Home、一覧の各コマンドのあと、大きさを変えたあと）、立方体の中心のまわりに向きを変え、近い点が遠い点を覆うように点を奥から手前へ描き、&lt;b&gt;--ticks&lt;/b&gt; の目盛りをいつも描き、軸の名前とラベルを点のあとに白い下地の上に、プロットの内側に重ならないように描きます。ウィンドウのカラーバーの目盛りはファイルの単位の z を示します。データ、ステータス行、タイトルバー、コマンド、表示される値はどちらの見た目でも同じです。</translation>
    </message>
    <message>
        <source>Draw dots &lt;i&gt;N&lt;/i&gt; pixels wide, 1 to 15 (default 9); dots under 5 pixels have no black ring, which keeps a dense cloud of a million points readable.</source>
        <translation>点を直径 &lt;i&gt;N&lt;/i&gt; ピクセルで描きます。範囲は 1 から 15 です（既定は 9）。5 ピクセル未満の点には黒い縁取りがないので、百万点の密な点群でも見分けられます。</translation>
    </message>
    <message>
        <source>Read &lt;i&gt;FILE&lt;/i&gt; as an ordinary CSV file (see &lt;b&gt;DATA FORMAT&lt;/b&gt;) and take the label, x, y and z from the columns &lt;i&gt;L&lt;/i&gt;, &lt;i&gt;X&lt;/i&gt;, &lt;i&gt;Y&lt;/i&gt; and &lt;i&gt;Z&lt;/i&gt;, each a header name or a column number from 1; &lt;b&gt;-&lt;/b&gt; for &lt;i&gt;L&lt;/i&gt; labels the points with their data row numbers, for instance &lt;b&gt;--columns name,lon,lat,alt&lt;/b&gt; or &lt;b&gt;--columns -,3,4,6&lt;/b&gt;. Without it, a file of another number of columns than four is refused with a reason that says so; the window asks for the columns instead, and its reloads keep the choice.</source>
        <translation>&lt;i&gt;FILE&lt;/i&gt; を普通の CSV ファイルとして読み（&lt;b&gt;データの形式&lt;/b&gt;を参照）、ラベル、x、y、z を列 &lt;i&gt;L&lt;/i&gt;、&lt;i&gt;X&lt;/i&gt;、&lt;i&gt;Y&lt;/i&gt;、&lt;i&gt;Z&lt;/i&gt; から取ります。列は見出しの名前か、1 から数えた列の番号です。&lt;i&gt;L&lt;/i&gt; に &lt;b&gt;-&lt;/b&gt; を指定すると、点のラベルはデータの行番号になります（例：&lt;b&gt;--columns name,lon,lat,alt&lt;/b&gt;、&lt;b&gt;--columns -,3,4,6&lt;/b&gt;）。このオプションがなければ、列の数が 4 でないファイルは、そのことを示す理由とともに拒みます。ウィンドウでは代わりに列を尋ね、読み直しても選んだ列を保ちます。</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--columns&lt;/b&gt;: the items are separated by &lt;i&gt;SEP&lt;/i&gt;, one of &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;, rather than by whichever of them splits the header line. With semicolons a decimal comma is a decimal point.</source>
        <translation>&lt;b&gt;--columns&lt;/b&gt; と共に、項目の区切りを、見出しの行を区切るものではなく &lt;i&gt;SEP&lt;/i&gt;（&lt;b&gt;,&lt;/b&gt;、&lt;b&gt;;&lt;/b&gt;、&lt;b&gt;tab&lt;/b&gt; のいずれか）にします。セミコロン区切りでは、小数点のカンマを小数点として読みます。</translation>
    </message>
    <message>
        <source>Keep every row: the check box &lt;b&gt;%1&lt;/b&gt; starts unchecked.</source>
        <translation>すべての行を残します。チェックボックス &lt;b&gt;%1&lt;/b&gt; はオフで始まります。</translation>
    </message>
    <message>
        <source>Drop the rows holding &lt;i&gt;VALUE&lt;/i&gt; in x, y or z (default 0). &lt;i&gt;VALUE&lt;/i&gt; is a whole decimal number, such as -1, 0.5 or 1e-3; any other text is a usage error (the window&apos;s value box reads the number its text begins with).</source>
        <translation>x、y、z のいずれかに &lt;i&gt;VALUE&lt;/i&gt; を含む行を除きます（既定は 0）。&lt;i&gt;VALUE&lt;/i&gt; は -1、0.5、1e-3 のような、全体が一つの 10 進数である値です。それ以外の文字列は使い方の誤りになります（ウィンドウの値の欄は、文字列の先頭にある数値を読みます）。</translation>
    </message>
    <message>
        <source>Start in the view &lt;b&gt;oblique&lt;/b&gt; (the default, Sh1 30, Sh2 30), &lt;b&gt;top&lt;/b&gt; (Sh1 0, Sh2 90) or &lt;b&gt;front&lt;/b&gt; (Sh1 0, Sh2 0).</source>
        <translation>始めの向きを &lt;b&gt;oblique&lt;/b&gt;（既定。Sh1 30、Sh2 30）、&lt;b&gt;top&lt;/b&gt;（Sh1 0、Sh2 90）、&lt;b&gt;front&lt;/b&gt;（Sh1 0、Sh2 0）のいずれかにします。</translation>
    </message>
    <message>
        <source>Start with the turn angle Sh1 at &lt;i&gt;DEG&lt;/i&gt; degrees, -180 to 180; applied after &lt;b&gt;--view&lt;/b&gt;.</source>
        <translation>回転角 Sh1 を &lt;i&gt;DEG&lt;/i&gt; 度で始めます。範囲は -180 から 180 で、&lt;b&gt;--view&lt;/b&gt; のあとに適用します。</translation>
    </message>
    <message>
        <source>Start with the tilt angle Sh2 at &lt;i&gt;DEG&lt;/i&gt; degrees, -180 to 180; applied after &lt;b&gt;--view&lt;/b&gt;.</source>
        <translation>傾き Sh2 を &lt;i&gt;DEG&lt;/i&gt; 度で始めます。範囲は -180 から 180 で、&lt;b&gt;--view&lt;/b&gt; のあとに適用します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;auto&lt;/b&gt; (the default) lets each axis span the cube on its own; &lt;b&gt;equal&lt;/b&gt; gives the three axes one scale: the longest range spans the box and the others keep their share, so the box drawn is the data&apos;s box. The axis names keep their bounds and the colours still span z&apos;s own range. The key A switches in the window.</source>
        <translation>&lt;b&gt;auto&lt;/b&gt;（既定）では各軸がそれぞれ立方体いっぱいに広がります。&lt;b&gt;equal&lt;/b&gt; では 3 つの軸が一つの尺度を共有し、範囲のいちばん広い軸が箱いっぱいに広がり、ほかの軸はその割合を保つので、描かれる箱はデータの箱そのものになります。軸の名前の範囲はそのままで、色も z 自身の範囲にわたります。ウィンドウではキー A で切り替えます。</translation>
    </message>
    <message>
        <source>Draw the named axes, a comma-separated list of &lt;b&gt;x&lt;/b&gt;, &lt;b&gt;y&lt;/b&gt; and &lt;b&gt;z&lt;/b&gt;, on a base-10 scale. A row whose value there is not above 0 is dropped and counted, never drawn.</source>
        <translation>指定した軸（&lt;b&gt;x&lt;/b&gt;、&lt;b&gt;y&lt;/b&gt;、&lt;b&gt;z&lt;/b&gt; をカンマで区切った一覧）を 10 を底とする対数の尺度で描きます。その軸の値が 0 より大きくない行は除いて数え、描きません。</translation>
    </message>
    <message>
        <source>Fix the bounds of &lt;i&gt;AXIS&lt;/i&gt; (&lt;b&gt;x&lt;/b&gt;, &lt;b&gt;y&lt;/b&gt; or &lt;b&gt;z&lt;/b&gt;) at &lt;i&gt;MIN&lt;/i&gt;..&lt;i&gt;MAX&lt;/i&gt; instead of the kept rows&apos; smallest and largest values; may be given once for each axis (the last one counts). Rows outside are dropped and counted. With the same &lt;b&gt;--range z=&lt;/b&gt; two files colour the same z alike. On a base-10 axis &lt;i&gt;MIN&lt;/i&gt; must be above 0.</source>
        <translation>&lt;i&gt;AXIS&lt;/i&gt;（&lt;b&gt;x&lt;/b&gt;、&lt;b&gt;y&lt;/b&gt;、&lt;b&gt;z&lt;/b&gt; のいずれか）の範囲を、残した行の最小値と最大値の代わりに &lt;i&gt;MIN&lt;/i&gt;..&lt;i&gt;MAX&lt;/i&gt; に固定します。軸ごとに一度ずつ指定でき、同じ軸を何度も指定すれば最後のものが効きます。範囲の外の行は除いて数えます。同じ &lt;b&gt;--range z=&lt;/b&gt; を付ければ、二つのファイルで同じ z が同じ色になります。対数の軸では &lt;i&gt;MIN&lt;/i&gt; は 0 より大きくなければなりません。</translation>
    </message>
    <message>
        <source>Draw tick marks and values in the file&apos;s units along the three axes, at steps of 1, 2 or 5 times a power of ten (four to six a side where such a step exists), on a white backing over the dots and inside the plot; a value that would cover an axis name or another value is left out. Values longer than eight characters are written in exponent form; a base-10 axis has its ticks at the powers of ten.</source>
        <translation>3 つの軸に沿って、目盛りとファイルの単位での値を描きます。目盛りの間隔は 10 のべき乗の 1、2、5 倍で（そうした間隔があれば 1 辺に 4 から 6 個）、値は点の上に白い下地を付けてプロットの内側に描きます。軸の名前やほかの値を覆う値は省きます。8 文字より長い値は指数の形で書き、対数の軸では目盛りを 10 のべき乗の位置に置きます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;auto&lt;/b&gt; (the default) shows labels as dates when the first label reads as one; &lt;b&gt;text&lt;/b&gt; shows every label as its text, so station numbers such as 47662 stay numbers.</source>
        <translation>&lt;b&gt;auto&lt;/b&gt;（既定）では、最初のラベルが日付として読めるときにラベルを日付で表示します。&lt;b&gt;text&lt;/b&gt; ではすべてのラベルを書かれたままの文字列で表示するので、47662 のような観測所の番号も数字のままです。</translation>
    </message>
    <message>
        <source>In the window, read the data file shown again whenever it changes on disk, keeping the view and the labels: written in place, or replaced by a temporary file renamed over it as editors and loggers save. A burst of writes gives one reload; a newer change replaces a reload still running, never a load the user started. A reload that fails keeps the plot and says why in a note on the plot, without a message box. The key W switches it. Not with &lt;b&gt;--render&lt;/b&gt;.</source>
        <translation>ウィンドウで、表示しているデータファイルがディスク上で変わるたびに、表示とラベルを保ったまま読み直します。その場で書き換えられたときも、エディタやロガーが保存するように一時ファイルを書いて名前を変えて置き換えられたときも読み直します。続けざまの書き込みは 1 回の読み直しになり、新しい変更は実行中の読み直しを置き換えますが、ユーザーが始めた読み込みは置き換えません。読み直しに失敗したときはプロットを保ち、メッセージボックスを出さずにプロット上の注記で理由を示します。キー W で切り替えます。&lt;b&gt;--render&lt;/b&gt; とは使えません。</translation>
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
