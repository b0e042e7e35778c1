<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ColumnDialog</name>
    <message>
        <source>列の選択</source>
        <translation>Choose Columns</translation>
    </message>
    <message>
        <source>ファイル「%1」の各行は 4 項目ではありません。点にする列を選んでください。</source>
        <translation>The lines of file “%1” do not hold four items. Choose the columns that make the points.</translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>（なし：行番号）</source>
        <translation>(none: row numbers)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draw the plot of FILE into a PNG of 640x400 (or --plot-size) and exit (- for the standard output; never FILE, a terminal, or a link to a file not named .png).</source>
        <translation>Draw the plot of FILE into a PNG of 640x400 (or --plot-size) and exit (- for the standard output; never FILE, a terminal, or a link to a file not named .png).</translation>
    </message>
    <message>
        <source>With --render: add the colour scale with its z values, the z axis name and the status line below the plot.</source>
        <translation>With --render: add the colour scale with its z values, the z axis name and the status line below the plot.</translation>
    </message>
    <message>
        <source>With --render: print the kept and dropped row counts after the PNG (保持 N 行／除外 M 行, then ／欠損 K 行 when K rows held a missing value (an empty number, NA, N/A, #N/A, NaN or null) and ／範囲外 R 行 when --log or --range dropped R rows).</source>
        <translation>With --render: print the kept and dropped row counts after the PNG (kept N rows / dropped M rows, then / missing values in K rows when K rows held a missing value (an empty number, NA, N/A, #N/A, NaN or null) and / R rows out of range when --log or --range dropped R rows).</translation>
    </message>
    <message>
        <source>Draw the --render picture S times as sharp, 640S x 400S pixels; S from 1 to 4 in steps of 0.25 (default 1).</source>
        <translation>Draw the --render picture S times as sharp, 640S x 400S pixels; S from 1 to 4 in steps of 0.25 (default 1).</translation>
    </message>
    <message>
        <source>Read FILE as an ordinary CSV file (a header line, then a row per line, # lines skipped) and take the label, x, y and z from the columns L,X,Y,Z, each a header name or a number from 1 (- for L: the labels are the row numbers). A first line whose x, y and z read as numbers is data; the axes are then named 列N.</source>
        <translation>Read FILE as an ordinary CSV file (a header line, then a row per line, # lines skipped) and take the label, x, y and z from the columns L,X,Y,Z, each a header name or a number from 1 (- for L: the labels are the row numbers). A first line whose x, y and z read as numbers is data; the axes are then named 列N.</translation>
    </message>
    <message>
        <source>With --columns: the items are separated by SEP, &apos;,&apos;, &apos;;&apos; or tab, rather than by whichever of them splits the header line. With &apos;;&apos; a decimal comma is a decimal point.</source>
        <translation>With --columns: the items are separated by SEP, &apos;,&apos;, &apos;;&apos; or tab, rather than by whichever of them splits the header line. With &apos;;&apos; a decimal comma is a decimal point.</translation>
    </message>
    <message>
        <source>Keep every row (no exclusion value).</source>
        <translation>Keep every row (no exclusion value).</translation>
    </message>
    <message>
        <source>Drop rows holding VALUE in x, y or z: a decimal number such as -1, 0.5 or 1e-3 (default 0).</source>
        <translation>Drop rows holding VALUE in x, y or z: a decimal number such as -1, 0.5 or 1e-3 (default 0).</translation>
    </message>
    <message>
        <source>Start view: oblique (default), top or front.</source>
        <translation>Start view: oblique (default), top or front.</translation>
    </message>
    <message>
        <source>Do not draw the dotted box.</source>
        <translation>Do not draw the dotted box.</translation>
    </message>
    <message>
        <source>Show labels as dates when the first one reads as a date (auto, the default), or every label as its text (text).</source>
        <translation>Show labels as dates when the first one reads as a date (auto, the default), or every label as its text (text).</translation>
    </message>
    <message>
        <source>Scale the axes: auto (default, each axis spans the cube) or equal (one scale for all, the longest range spans the box). Key A switches.</source>
        <translation>Scale the axes: auto (default, each axis spans the cube) or equal (one scale for all, the longest range spans the box). Key A switches.</translation>
    </message>
    <message>
        <source>Draw the named axes on a base-10 scale, e.g. z or x,y; rows not above 0 there are dropped and counted.</source>
        <translation>Draw the named axes on a base-10 scale, e.g. z or x,y; rows not above 0 there are dropped and counted.</translation>
    </message>
    <message>
        <source>Fix the bounds of an axis, e.g. z=0:100 (repeatable); rows outside are dropped and counted.</source>
        <translation>Fix the bounds of an axis, e.g. z=0:100 (repeatable); rows outside are dropped and counted.</translation>
    </message>
    <message>
        <source>Draw tick marks and values in the file&apos;s units along the axes.</source>
        <translation>Draw tick marks and values in the file&apos;s units along the axes.</translation>
    </message>
    <message>
        <source>Plot size in window units, from 320x200 to 7680x4320 (default 640x400): of the --render picture and of the window at start. The start view grows with it.</source>
        <translation>Plot size in window units, from 320x200 to 7680x4320 (default 640x400): of the --render picture and of the window at start. The start view grows with it.</translation>
    </message>
    <message>
        <source>How the plot is drawn: plain (default), or clear: framed to fill the plot, dots far to near, names and labels on a light backing (key L).</source>
        <translation>How the plot is drawn: plain (default), or clear: framed to fill the plot, dots far to near, names and labels on a light backing (key L).</translation>
    </message>
    <message>
        <source>Dot diameter in pixels, 1..15 (default 9); below 5 without a ring (keys [ and ]).</source>
        <translation>Dot diameter in pixels, 1..15 (default 9); below 5 without a ring (keys [ and ]).</translation>
    </message>
    <message>
        <source>In the window: read FILE again whenever it changes on disk, keeping the view and the labels. Key W switches.</source>
        <translation>In the window: read FILE again whenever it changes on disk, keeping the view and the labels. Key W switches.</translation>
    </message>
    <message>
        <source>Speak LANG in the window and the messages: %1 (default: the locale&apos;s language, English where it has no translation, Japanese under C or POSIX).</source>
        <translation>Speak LANG in the window and the messages: %1 (default: the locale&apos;s language, English where it has no translation, Japanese under C or POSIX).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <translation>Usage: %1 [options] [FILE]</translation>
    </message>
    <message>
        <source>%1: %2
%3
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
%3
Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>--%1 needs a number, not &apos;%2&apos;.</source>
        <translation>--%1 needs a number, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--%1 must lie in %2..%3, not %4.</source>
        <translation>--%1 must lie in %2..%3, not %4.</translation>
    </message>
    <message>
        <source>--scale must be a multiple of %1, not %2.</source>
        <translation>--scale must be a multiple of %1, not %2.</translation>
    </message>
    <message>
        <source>Turn angle Sh1 in degrees, -180..180 (after --view).</source>
        <translation>Turn angle Sh1 in degrees, -180..180 (after --view).</translation>
    </message>
    <message>
        <source>Tilt angle Sh2 in degrees, -180..180 (after --view).</source>
        <translation>Tilt angle Sh2 in degrees, -180..180 (after --view).</translation>
    </message>
    <message>
        <source>Foreshortening of the z axis, 0..1 (default 0.7).</source>
        <translation>Foreshortening of the z axis, 0..1 (default 0.7).</translation>
    </message>
    <message>
        <source>Plot position of the origin, X 0..630, Y 0..400 (default 319.5,199.5; grown with --plot-size).</source>
        <translation>Plot position of the origin, X 0..630, Y 0..400 (default 319.5,199.5; grown with --plot-size).</translation>
    </message>
    <message>
        <source>Scale in pixels per unit, 0..350 (default 190; grown with --plot-size).</source>
        <translation>Scale in pixels per unit, 0..350 (default 190; grown with --plot-size).</translation>
    </message>
    <message>
        <source>--%1 needs %2, not &apos;%3&apos;.</source>
        <translation>--%1 needs %2, not &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>--view must be oblique, top or front, not &apos;%1&apos;.</source>
        <translation>--view must be oblique, top or front, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--aspect must be auto or equal, not &apos;%1&apos;.</source>
        <translation>--aspect must be auto or equal, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--log takes axes x, y and z separated by commas, not &apos;%1&apos;.</source>
        <translation>--log takes axes x, y and z separated by commas, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--range needs AXIS=MIN:MAX with AXIS x, y or z, not &apos;%1&apos;.</source>
        <translation>--range needs AXIS=MIN:MAX with AXIS x, y or z, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--range needs MIN below MAX, not &apos;%1&apos;.</source>
        <translation>--range needs MIN below MAX, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--range of the base-10 axis %1 must lie above 0.</source>
        <translation>--range of the base-10 axis %1 must lie above 0.</translation>
    </message>
    <message>
        <source>--plot-size needs WxH in whole window units, not &apos;%1&apos;.</source>
        <translation>--plot-size needs WxH in whole window units, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--plot-size must lie in %1x%2..%3x%4, not &apos;%5&apos;.</source>
        <translation>--plot-size must lie in %1x%2..%3x%4, not &apos;%5&apos;.</translation>
    </message>
    <message>
        <source>--look must be plain or clear, not &apos;%1&apos;.</source>
        <translation>--look must be plain or clear, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--dot-size must be a whole number of pixels in %1..%2, not &apos;%3&apos;.</source>
        <translation>--dot-size must be a whole number of pixels in %1..%2, not &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>--render - is the data file FILE itself: the standard output goes into it.</source>
        <translation>--render - is the data file FILE itself: the standard output goes into it.</translation>
    </message>
    <message>
        <source>--stats prints to the standard output, which --render - fills with the PNG.</source>
        <translation>--stats prints to the standard output, which --render - fills with the PNG.</translation>
    </message>
    <message>
        <source>--render &apos;%1&apos; is the data file FILE itself.</source>
        <translation>--render &apos;%1&apos; is the data file FILE itself.</translation>
    </message>
    <message>
        <source>--render writes only to names in UTF-8, not &apos;%1&apos;.</source>
        <translation>--render writes only to names in UTF-8, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--render &apos;%1&apos; is a link to &apos;%2&apos;, which is not a .png file.</source>
        <translation>--render &apos;%1&apos; is a link to &apos;%2&apos;, which is not a .png file.</translation>
    </message>
    <message>
        <source>--render writes PNG only: OUT must end in .png (or be - for the standard output), not &apos;%1&apos;.</source>
        <translation>--render writes PNG only: OUT must end in .png (or be - for the standard output), not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--stats prints to the standard output, which --render &apos;%1&apos; fills with the PNG.</source>
        <translation>--stats prints to the standard output, which --render &apos;%1&apos; fills with the PNG.</translation>
    </message>
    <message>
        <source>--stats prints to the standard output, which goes into the data file FILE itself.</source>
        <translation>--stats prints to the standard output, which goes into the data file FILE itself.</translation>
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
        <translation>Shows the points of a comma-separated data file in a 3D view.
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
  W            switch the watch of the file (--watch) on or off</translation>
    </message>
    <message>
        <source>Data file: a header of title and three axis names, then label,x,y,z per point; - reads the standard input (once, at start).</source>
        <translation>Data file: a header of title and three axis names, then label,x,y,z per point; - reads the standard input (once, at start).</translation>
    </message>
    <message>
        <source>--lang must be one of %1, not &apos;%2&apos;.</source>
        <translation>--lang must be one of %1, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Only one FILE may be given, not %1.</source>
        <translation>Only one FILE may be given, not %1.</translation>
    </message>
    <message>
        <source>FILE must not be empty.</source>
        <translation>FILE must not be empty.</translation>
    </message>
    <message>
        <source>FILE - reads the standard input, which is a terminal here: pipe the data in (command | quelmora -) or name a file.</source>
        <translation>FILE - reads the standard input, which is a terminal here: pipe the data in (command | quelmora -) or name a file.</translation>
    </message>
    <message>
        <source>--render needs a file name for the PNG.</source>
        <translation>--render needs a file name for the PNG.</translation>
    </message>
    <message>
        <source>--render needs a FILE to draw.</source>
        <translation>--render needs a FILE to draw.</translation>
    </message>
    <message>
        <source>--%1 needs --render.</source>
        <translation>--%1 needs --render.</translation>
    </message>
    <message>
        <source>--columns needs four columns L,X,Y,Z (names or numbers from 1, - for L), not &apos;%1&apos;.</source>
        <translation>--columns needs four columns L,X,Y,Z (names or numbers from 1, - for L), not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--separator must be &apos;,&apos;, &apos;;&apos; or tab, not &apos;%1&apos;.</source>
        <translation>--separator must be &apos;,&apos;, &apos;;&apos; or tab, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--separator applies with --columns only.</source>
        <translation>--separator applies with --columns only.</translation>
    </message>
    <message>
        <source>--labels must be auto or text, not &apos;%1&apos;.</source>
        <translation>--labels must be auto or text, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--scale applies to a --render picture only.</source>
        <translation>--scale applies to a --render picture only.</translation>
    </message>
    <message>
        <source>--watch applies to the window only, not to --render.</source>
        <translation>--watch applies to the window only, not to --render.</translation>
    </message>
    <message>
        <source>--exclude needs a decimal number, not &apos;%1&apos;.</source>
        <translation>--exclude needs a decimal number, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>標準入力</source>
        <translation>standard input</translation>
    </message>
</context>
<context>
    <name>CommandList</name>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>補助線 表示/非表示</source>
        <translation>Guide lines on/off</translation>
    </message>
    <message>
        <source>再描画</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>ラベルクリア</source>
        <translation>Clear labels</translation>
    </message>
    <message>
        <source>向き：斜め</source>
        <translation>View: oblique</translation>
    </message>
    <message>
        <source>向き：上面</source>
        <translation>View: top</translation>
    </message>
    <message>
        <source>向き：正面</source>
        <translation>View: front</translation>
    </message>
    <message>
        <source>Sh1：0</source>
        <translation>Sh1: 0</translation>
    </message>
    <message>
        <source>Sh1：90</source>
        <translation>Sh1: 90</translation>
    </message>
    <message>
        <source>Sh1：-90</source>
        <translation>Sh1: -90</translation>
    </message>
    <message>
        <source>Sh2：0</source>
        <translation>Sh2: 0</translation>
    </message>
    <message>
        <source>Sh2：90</source>
        <translation>Sh2: 90</translation>
    </message>
    <message>
        <source>Sh2：-90</source>
        <translation>Sh2: -90</translation>
    </message>
    <message>
        <source>サイズ：大</source>
        <translation>Size: large</translation>
    </message>
    <message>
        <source>サイズ：小</source>
        <translation>Size: small</translation>
    </message>
    <message>
        <source>位置：下</source>
        <translation>Position: bottom</translation>
    </message>
    <message>
        <source>位置：中心</source>
        <translation>Position: centre</translation>
    </message>
    <message>
        <source>Z比：0.7</source>
        <translation>Z ratio: 0.7</translation>
    </message>
    <message>
        <source>Z比：1.0</source>
        <translation>Z ratio: 1.0</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>ｶﾝﾏ区切り (*.csv)</source>
        <translation>Comma-separated (*.csv)</translation>
    </message>
    <message>
        <source>全てのﾌｧｲﾙ(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>除去ﾃﾞｰﾀ</source>
        <translation>Exclude</translation>
    </message>
    <message>
        <source>ファイルの監視：オン（ファイルが変わると読み直します）</source>
        <translation>Watching the file: on (reads it again when it changes)</translation>
    </message>
    <message>
        <source>ファイルの監視：オフ</source>
        <translation>Watching the file: off</translation>
    </message>
    <message>
        <source>読み直せません：</source>
        <translation>Cannot reload: </translation>
    </message>
    <message>
        <source>標準入力は始めに一度だけ読むので、読み直せません。表示はそのままです。</source>
        <translation>The standard input is read once, at start, and cannot be read again. The plot stays as it is.</translation>
    </message>
</context>
<context>
    <name>HeadlessRender</name>
    <message>
        <source>the PNG could not be encoded (%1)</source>
        <translation>the PNG could not be encoded (%1)</translation>
    </message>
    <message>
        <source>quelmora: cannot write %1: %2</source>
        <translation>quelmora: cannot write %1: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」の点を描くにはメモリーが足りません。</source>
        <translation>Not enough memory to draw the points of file “%1”.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>操作の一覧</source>
        <translation>Mouse, Keys and Commands</translation>
    </message>
    <message>
        <source>マウス（プロット上）</source>
        <translation>Mouse (on the plot)</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>コマンド一覧（右下のリスト）</source>
        <translation>Commands (the list at the bottom right)</translation>
    </message>
    <message>
        <source>左ドラッグ</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>向きを変える（左右：Sh1、上下：Sh2）</source>
        <translation>Turn the view (across: Sh1, up and down: Sh2)</translation>
    </message>
    <message>
        <source>Shift＋ドラッグ</source>
        <translation>Shift+drag</translation>
    </message>
    <message>
        <source>原点を動かす</source>
        <translation>Move the origin</translation>
    </message>
    <message>
        <source>Ctrl＋ドラッグ</source>
        <translation>Ctrl+drag</translation>
    </message>
    <message>
        <source>拡大・縮小（左右）</source>
        <translation>Zoom in or out (across)</translation>
    </message>
    <message>
        <source>Shift＋Ctrl＋ドラッグ</source>
        <translation>Shift+Ctrl+drag</translation>
    </message>
    <message>
        <source>Z比を変える（左右）</source>
        <translation>Change the z ratio (across)</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>ポインタの位置を中心に拡大・縮小</source>
        <translation>Zoom in or out around the pointer</translation>
    </message>
    <message>
        <source>点の上で止める</source>
        <translation>Rest on a point</translation>
    </message>
    <message>
        <source>ラベル、データの行と x, y, z の値を表示</source>
        <translation>Show its label, data row and x, y, z values</translation>
    </message>
    <message>
        <source>右クリック</source>
        <translation>Right-click</translation>
    </message>
    <message>
        <source>いちばん近い点にラベルを付ける</source>
        <translation>Label the nearest point</translation>
    </message>
    <message>
        <source>中クリック</source>
        <translation>Middle-click</translation>
    </message>
    <message>
        <source>ラベルの付いた点のラベルを消す</source>
        <translation>Remove the label of a labelled point</translation>
    </message>
    <message>
        <source>ファイルをドロップ</source>
        <translation>Drop a file</translation>
    </message>
    <message>
        <source>そのファイルを読んで描く</source>
        <translation>Read and draw that file</translation>
    </message>
    <message>
        <source>← →</source>
        <translation>← →</translation>
    </message>
    <message>
        <source>Sh1 を回す</source>
        <translation>Turn Sh1</translation>
    </message>
    <message>
        <source>↑ ↓</source>
        <translation>↑ ↓</translation>
    </message>
    <message>
        <source>Sh2 を回す</source>
        <translation>Turn Sh2</translation>
    </message>
    <message>
        <source>Shift＋矢印</source>
        <translation>Shift+arrow</translation>
    </message>
    <message>
        <source>原点を 10 ピクセル動かす</source>
        <translation>Move the origin by 10 pixels</translation>
    </message>
    <message>
        <source>拡大・縮小</source>
        <translation>Zoom in or out</translation>
    </message>
    <message>
        <source>始めの向き・大きさ・位置・Z比に戻す</source>
        <translation>Back to the start view, size, position and z ratio</translation>
    </message>
    <message>
        <source>軸ごとの尺度と全軸共通の尺度を切り替える</source>
        <translation>Switch between a scale per axis and one scale for all axes</translation>
    </message>
    <message>
        <source>見た目を切り替える（標準／クリア）</source>
        <translation>Switch the look (plain or clear)</translation>
    </message>
    <message>
        <source>ラベルを書かれたままの形と日付の形で切り替える</source>
        <translation>Switch labels between their text and their date form</translation>
    </message>
    <message>
        <source>点を 1 ピクセル小さく／大きくする</source>
        <translation>Make the dots 1 pixel smaller or larger</translation>
    </message>
    <message>
        <source>ファイルの監視のオン・オフ（変わると読み直す）</source>
        <translation>Watch the file on or off (read it again when it changes)</translation>
    </message>
    <message>
        <source>全画面表示のオン・オフ</source>
        <translation>Full screen on or off</translation>
    </message>
    <message>
        <source>ファイルを開いてすぐ描く</source>
        <translation>Open a file and draw it</translation>
    </message>
    <message>
        <source>今のファイルを読み直す（再描画）</source>
        <translation>Read the current file again (Reload)</translation>
    </message>
    <message>
        <source>プロットを PNG 画像で保存</source>
        <translation>Save the plot as a PNG image</translation>
    </message>
    <message>
        <source>プロットを画像としてコピー</source>
        <translation>Copy the plot as an image</translation>
    </message>
    <message>
        <source>今の表示を出すコマンドラインをコピー</source>
        <translation>Copy a command line that gives this view</translation>
    </message>
    <message>
        <source>この一覧を表示</source>
        <translation>Show this list</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>別のファイルを選ぶ（次の再描画で描く）</source>
        <translation>Choose another file (drawn by the next Reload)</translation>
    </message>
    <message>
        <source>点線の枠の表示・非表示</source>
        <translation>Show or hide the dotted box</translation>
    </message>
    <message>
        <source>今のファイルを読み直す</source>
        <translation>Read the current file again</translation>
    </message>
    <message>
        <source>ラベルをすべて消す</source>
        <translation>Remove every label</translation>
    </message>
    <message>
        <source>斜めから見る</source>
        <translation>View from an oblique angle</translation>
    </message>
    <message>
        <source>上から見る</source>
        <translation>View from the top</translation>
    </message>
    <message>
        <source>正面から見る</source>
        <translation>View from the front</translation>
    </message>
    <message>
        <source>Sh1 を 0 にする</source>
        <translation>Set Sh1 to 0</translation>
    </message>
    <message>
        <source>Sh1 を 90 にする</source>
        <translation>Set Sh1 to 90</translation>
    </message>
    <message>
        <source>Sh1 を -90 にする</source>
        <translation>Set Sh1 to -90</translation>
    </message>
    <message>
        <source>Sh2 を 0 にする</source>
        <translation>Set Sh2 to 0</translation>
    </message>
    <message>
        <source>Sh2 を 90 にする</source>
        <translation>Set Sh2 to 90</translation>
    </message>
    <message>
        <source>Sh2 を -90 にする</source>
        <translation>Set Sh2 to -90</translation>
    </message>
    <message>
        <source>大きく表示し原点を左下に</source>
        <translation>Large, with the origin at the bottom left</translation>
    </message>
    <message>
        <source>標準の大きさで原点を中央に</source>
        <translation>Standard size, with the origin in the centre</translation>
    </message>
    <message>
        <source>原点を左下に</source>
        <translation>Origin at the bottom left</translation>
    </message>
    <message>
        <source>原点を中央に</source>
        <translation>Origin in the centre</translation>
    </message>
    <message>
        <source>Z比を 0.7 に</source>
        <translation>Z ratio 0.7</translation>
    </message>
    <message>
        <source>Z比を 1.0 に</source>
        <translation>Z ratio 1.0</translation>
    </message>
</context>
<context>
    <name>KeptRows</name>
    <message>
        <source>／</source>
        <translation> / </translation>
    </message>
    <message numerus="yes">
        <source>保持 %1 行</source>
        <translation>
            <numerusform>kept %1 row</numerusform>
            <numerusform>kept %1 rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>除外 %1 行</source>
        <translation>
            <numerusform>dropped %1 row</numerusform>
            <numerusform>dropped %1 rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>欠損 %1 行</source>
        <translation>
            <numerusform>missing values in %1 row</numerusform>
            <numerusform>missing values in %1 rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>範囲外 %1 行</source>
        <translation>
            <numerusform>%1 row out of range</numerusform>
            <numerusform>%1 rows out of range</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>User Commands</source>
        <translation>User Commands</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>desktop viewer for 3D point data</source>
        <translation>desktop viewer for 3D point data</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>options</source>
        <translation>options</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>ARGUMENTS</source>
        <translation>ARGUMENTS</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>EXIT STATUS</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <translation>ENVIRONMENT</translation>
    </message>
    <message>
        <source>&lt;b&gt;quelmora&lt;/b&gt; shows the points of a comma-separated data file as coloured dots in an oblique view of the unit cube. Each coordinate is scaled between its smallest and largest value, and the colour follows z from blue through cyan, green and yellow to red. The view is turned, moved and scaled with the mouse and set from the command list; points are labelled by right-clicking them, and the plot is saved as an image with Ctrl+S. The interface speaks Japanese, its original language, or English, as the locale asks (see &lt;b&gt;ENVIRONMENT&lt;/b&gt;), and this manual page is installed in both languages.</source>
        <translation>&lt;b&gt;quelmora&lt;/b&gt; shows the points of a comma-separated data file as coloured dots in an oblique view of the unit cube. Each coordinate is scaled between its smallest and largest value, and the colour follows z from blue through cyan, green and yellow to red. The view is turned, moved and scaled with the mouse and set from the command list; points are labelled by right-clicking them, and the plot is saved as an image with Ctrl+S. The interface speaks Japanese, its original language, or English, as the locale asks (see &lt;b&gt;ENVIRONMENT&lt;/b&gt;), and this manual page is installed in both languages.</translation>
    </message>
    <message>
        <source>Without &lt;i&gt;FILE&lt;/i&gt; the open dialog asks for a data file, and cancelling it ends the program. With &lt;b&gt;--render&lt;/b&gt; no window opens: the plot of &lt;i&gt;FILE&lt;/i&gt; is drawn as the window would first show it and written as a 640×400 PNG image (or of the size &lt;b&gt;--plot-size&lt;/b&gt; asks for).</source>
        <translation>Without &lt;i&gt;FILE&lt;/i&gt; the open dialog asks for a data file, and cancelling it ends the program. With &lt;b&gt;--render&lt;/b&gt; no window opens: the plot of &lt;i&gt;FILE&lt;/i&gt; is drawn as the window would first show it and written as a 640×400 PNG image (or of the size &lt;b&gt;--plot-size&lt;/b&gt; asks for).</translation>
    </message>
    <message>
        <source>&lt;b&gt;-&lt;/b&gt; as &lt;i&gt;FILE&lt;/i&gt; reads the data from the standard input, which must not be a terminal (&lt;b&gt;command | quelmora -&lt;/b&gt;). The window reads it once, at start, and names it &lt;b&gt;%1&lt;/b&gt; in the caption; F5 then says that there is nothing to read again and keeps the plot. A file named &lt;b&gt;-&lt;/b&gt; is named &lt;b&gt;./-&lt;/b&gt;.</source>
        <translation>&lt;b&gt;-&lt;/b&gt; as &lt;i&gt;FILE&lt;/i&gt; reads the data from the standard input, which must not be a terminal (&lt;b&gt;command | quelmora -&lt;/b&gt;). The window reads it once, at start, and names it &lt;b&gt;%1&lt;/b&gt; in the caption; F5 then says that there is nothing to read again and keeps the plot. A file named &lt;b&gt;-&lt;/b&gt; is named &lt;b&gt;./-&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>A file name that is not UTF-8 is shown in the caption and the messages as its bytes read in Shift_JIS, when they read as that.</source>
        <translation>A file name that is not UTF-8 is shown in the caption and the messages as its bytes read in Shift_JIS, when they read as that.</translation>
    </message>
    <message>
        <source>A data file is comma-separated text in UTF-8 (with or without a byte-order mark) or Shift_JIS. Commas and line ends separate items alike, so a group of items may span lines. An item in double quotes keeps its commas; a doubled quote inside it stands for one quote.</source>
        <translation>A data file is comma-separated text in UTF-8 (with or without a byte-order mark) or Shift_JIS. Commas and line ends separate items alike, so a group of items may span lines. An item in double quotes keeps its commas; a doubled quote inside it stands for one quote.</translation>
    </message>
    <message>
        <source>The first four items are the title (kept, not shown) and the names of the x, y and z axes.</source>
        <translation>The first four items are the title (kept, not shown) and the names of the x, y and z axes.</translation>
    </message>
    <message>
        <source>Then come groups of four items, one per point: a label, then x, y and z as decimal numbers.</source>
        <translation>Then come groups of four items, one per point: a label, then x, y and z as decimal numbers.</translation>
    </message>
    <message>
        <source>While the exclusion is on (the check box &lt;b&gt;%1&lt;/b&gt;; by default on, with the value 0) every row holding the exclusion value in x, y or z is dropped.</source>
        <translation>While the exclusion is on (the check box &lt;b&gt;%1&lt;/b&gt;; by default on, with the value 0) every row holding the exclusion value in x, y or z is dropped.</translation>
    </message>
    <message>
        <source>Each axis is scaled between the smallest and largest kept value, whatever their sign and size. The axis names are shown with those bounds, for instance &lt;b&gt;日照時間(h)(0.1-13.5)&lt;/b&gt;. When no row is kept, the names are the header&apos;s own and only the frame is drawn.</source>
        <translation>Each axis is scaled between the smallest and largest kept value, whatever their sign and size. The axis names are shown with those bounds, for instance &lt;b&gt;日照時間(h)(0.1-13.5)&lt;/b&gt;. When no row is kept, the names are the header&apos;s own and only the frame is drawn.</translation>
    </message>
    <message>
        <source>When the first label reads as a date, or as a day number between 30000 and 60000, labels are shown as dates with their weekday, for instance &lt;b&gt;18/05/09(水)&lt;/b&gt;.</source>
        <translation>When the first label reads as a date, or as a day number between 30000 and 60000, labels are shown as dates with their weekday, for instance &lt;b&gt;18/05/09(水)&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>A number item that is empty, or &lt;b&gt;NA&lt;/b&gt;, &lt;b&gt;N/A&lt;/b&gt;, &lt;b&gt;#N/A&lt;/b&gt;, &lt;b&gt;NaN&lt;/b&gt; or &lt;b&gt;null&lt;/b&gt; in any case, is a missing value: its row is dropped and counted, whatever the exclusion, and never drawn or used for the bounds. Any other text in a number item is an error with its line.</source>
        <translation>A number item that is empty, or &lt;b&gt;NA&lt;/b&gt;, &lt;b&gt;N/A&lt;/b&gt;, &lt;b&gt;#N/A&lt;/b&gt;, &lt;b&gt;NaN&lt;/b&gt; or &lt;b&gt;null&lt;/b&gt; in any case, is a missing value: its row is dropped and counted, whatever the exclusion, and never drawn or used for the bounds. Any other text in a number item is an error with its line.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--columns&lt;/b&gt;, the file is read as an ordinary CSV file instead: its first line is the header (unless the chosen x, y and z items of it all read as numbers; it is then data, and the axes are named after their columns, such as &lt;b&gt;列3&lt;/b&gt;), each further line is a row (a quoted item may hold commas and line ends), rows may hold any number of items as long as the chosen columns are there, and lines that begin with &lt;b&gt;#&lt;/b&gt; are comments. The separator is the comma, semicolon or tab that splits the header line outside quotes; with semicolons a decimal comma is a decimal point.</source>
        <translation>With &lt;b&gt;--columns&lt;/b&gt;, the file is read as an ordinary CSV file instead: its first line is the header (unless the chosen x, y and z items of it all read as numbers; it is then data, and the axes are named after their columns, such as &lt;b&gt;列3&lt;/b&gt;), each further line is a row (a quoted item may hold commas and line ends), rows may hold any number of items as long as the chosen columns are there, and lines that begin with &lt;b&gt;#&lt;/b&gt; are comments. The separator is the comma, semicolon or tab that splits the header line outside quotes; with semicolons a decimal comma is a decimal point.</translation>
    </message>
    <message>
        <source>For example:</source>
        <translation>For example:</translation>
    </message>
    <message>
        <source>Dragging over the plot with the left button changes the view; the modifier keys held choose how. One pixel of movement changes the view by one step. Over more than 10,000,000 points, the plot shows every k-th point (at least 2,000,000) and every labelled point while the button is held, and every point again once it is let go or a key, the wheel or a command is used.</source>
        <translation>Dragging over the plot with the left button changes the view; the modifier keys held choose how. One pixel of movement changes the view by one step. Over more than 10,000,000 points, the plot shows every k-th point (at least 2,000,000) and every labelled point while the button is held, and every point again once it is let go or a key, the wheel or a command is used.</translation>
    </message>
    <message>
        <source>no modifier</source>
        <translation>no modifier</translation>
    </message>
    <message>
        <source>Turn: moving right lowers Sh1 by one degree per pixel, moving down raises Sh2. An angle leaving -180 to 180 jumps to the opposite limit.</source>
        <translation>Turn: moving right lowers Sh1 by one degree per pixel, moving down raises Sh2. An angle leaving -180 to 180 jumps to the opposite limit.</translation>
    </message>
    <message>
        <source>Move the origin, within 0 to 630 across and 0 to 400 down (on a larger plot, grown with it).</source>
        <translation>Move the origin, within 0 to 630 across and 0 to 400 down (on a larger plot, grown with it).</translation>
    </message>
    <message>
        <source>Scale by the horizontal movement, within 0 to 350 pixels per unit (grown with a larger plot).</source>
        <translation>Scale by the horizontal movement, within 0 to 350 pixels per unit (grown with a larger plot).</translation>
    </message>
    <message>
        <source>Change the z ratio by 0.01 per pixel of horizontal movement, within 0 to 1.</source>
        <translation>Change the z ratio by 0.01 per pixel of horizontal movement, within 0 to 1.</translation>
    </message>
    <message>
        <source>Other modifiers (Alt, for instance) redraw the plot without changing the view.</source>
        <translation>Other modifiers (Alt, for instance) redraw the plot without changing the view.</translation>
    </message>
    <message>
        <source>Turning the mouse wheel over the plot scales the view as a &lt;b&gt;Ctrl&lt;/b&gt; drag does, within the same limits: one notch away from you is 10 pixels of movement to the right and makes the scale 10 pixels per unit larger, one notch towards you makes it 10 smaller. Finer wheels count in proportion. The view scales around the pointer: the point of the plot under it stays under it, as far as the origin&apos;s limits allow.</source>
        <translation>Turning the mouse wheel over the plot scales the view as a &lt;b&gt;Ctrl&lt;/b&gt; drag does, within the same limits: one notch away from you is 10 pixels of movement to the right and makes the scale 10 pixels per unit larger, one notch towards you makes it 10 smaller. Finer wheels count in proportion. The view scales around the pointer: the point of the plot under it stays under it, as far as the origin&apos;s limits allow.</translation>
    </message>
    <message>
        <source>Resting the pointer on a point shows its label, its data row and its x, y and z as the file holds them. Resting it on the colour bar shows the z value there; on the check box &lt;b&gt;%1&lt;/b&gt; or its value, how many rows the last load kept and dropped.</source>
        <translation>Resting the pointer on a point shows its label, its data row and its x, y and z as the file holds them. Resting it on the colour bar shows the z value there; on the check box &lt;b&gt;%1&lt;/b&gt; or its value, how many rows the last load kept and dropped.</translation>
    </message>
    <message>
        <source>A right-click labels the point nearest to the pointer, within about 316 pixels; a point is labelled once. A label belongs to its row of the file: a reload with another exclusion setting shows it on the same row&apos;s point, and hides it while that row is dropped. Labels stay across reloads until &lt;b&gt;%1&lt;/b&gt; removes them; a middle-click on a labelled point removes its label alone.</source>
        <translation>A right-click labels the point nearest to the pointer, within about 316 pixels; a point is labelled once. A label belongs to its row of the file: a reload with another exclusion setting shows it on the same row&apos;s point, and hides it while that row is dropped. Labels stay across reloads until &lt;b&gt;%1&lt;/b&gt; removes them; a middle-click on a labelled point removes its label alone.</translation>
    </message>
    <message>
        <source>A file dropped on the plot is loaded and shown; the current file (the one &lt;b&gt;%1&lt;/b&gt; reads again) stays as it was.</source>
        <translation>A file dropped on the plot is loaded and shown; the current file (the one &lt;b&gt;%1&lt;/b&gt; reads again) stays as it was.</translation>
    </message>
    <message>
        <source>The plot takes the keyboard focus by a click or Tab.</source>
        <translation>The plot takes the keyboard focus by a click or Tab.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left&lt;/b&gt;, &lt;b&gt;Right&lt;/b&gt;</source>
        <translation>&lt;b&gt;Left&lt;/b&gt;, &lt;b&gt;Right&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn Sh1 as a drag of 5 pixels that way does.</source>
        <translation>Turn Sh1 as a drag of 5 pixels that way does.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Up&lt;/b&gt;, &lt;b&gt;Down&lt;/b&gt;</source>
        <translation>&lt;b&gt;Up&lt;/b&gt;, &lt;b&gt;Down&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn Sh2 as a drag of 5 pixels that way does.</source>
        <translation>Turn Sh2 as a drag of 5 pixels that way does.</translation>
    </message>
    <message>
        <source>Shift+arrows</source>
        <translation>Shift+arrows</translation>
    </message>
    <message>
        <source>Move the origin 10 pixels that way.</source>
        <translation>Move the origin 10 pixels that way.</translation>
    </message>
    <message>
        <source>Scale the view by 10 pixels per unit.</source>
        <translation>Scale the view by 10 pixels per unit.</translation>
    </message>
    <message>
        <source>Return to the start view: the angles, the scale, the origin and the z ratio the window started with (grown with the plot; framed again in the clear look).</source>
        <translation>Return to the start view: the angles, the scale, the origin and the z ratio the window started with (grown with the plot; framed again in the clear look).</translation>
    </message>
    <message>
        <source>Switch between the plain and the clear look (see &lt;b&gt;--look&lt;/b&gt;).</source>
        <translation>Switch between the plain and the clear look (see &lt;b&gt;--look&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Switch every label between its text and its date form, and redraw (for later loads too).</source>
        <translation>Switch every label between its text and its date form, and redraw (for later loads too).</translation>
    </message>
    <message>
        <source>Make the dots a pixel smaller or larger, 1 to 15 (see &lt;b&gt;--dot-size&lt;/b&gt;).</source>
        <translation>Make the dots a pixel smaller or larger, 1 to 15 (see &lt;b&gt;--dot-size&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Switch between each axis spanning the cube and one scale for all axes (see &lt;b&gt;--aspect&lt;/b&gt;).</source>
        <translation>Switch between each axis spanning the cube and one scale for all axes (see &lt;b&gt;--aspect&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Switch the watch of the data file shown on or off (see &lt;b&gt;--watch&lt;/b&gt;); a tooltip on the plot says which.</source>
        <translation>Switch the watch of the data file shown on or off (see &lt;b&gt;--watch&lt;/b&gt;); a tooltip on the plot says which.</translation>
    </message>
    <message>
        <source>These work anywhere in the window:</source>
        <translation>These work anywhere in the window:</translation>
    </message>
    <message>
        <source>Choose a data file as &lt;b&gt;%1&lt;/b&gt; does, and draw it at once; cancelling changes nothing. The file becomes the current file once it is drawn: a refused or cancelled one leaves the current file as it was.</source>
        <translation>Choose a data file as &lt;b&gt;%1&lt;/b&gt; does, and draw it at once; cancelling changes nothing. The file becomes the current file once it is drawn: a refused or cancelled one leaves the current file as it was.</translation>
    </message>
    <message>
        <source>Read the current file again, as &lt;b&gt;%1&lt;/b&gt; does.</source>
        <translation>Read the current file again, as &lt;b&gt;%1&lt;/b&gt; does.</translation>
    </message>
    <message>
        <source>Show the window full screen, or as it was. The window can also be resized and maximised: the plot takes the room, and the colour bar and the controls keep their place under it.</source>
        <translation>Show the window full screen, or as it was. The window can also be resized and maximised: the plot takes the room, and the colour bar and the controls keep their place under it.</translation>
    </message>
    <message>
        <source>Save the plot as a PNG image of the plot&apos;s size (640×400 at start), exactly as the window shows it, labels included. The dialog&apos;s file types also offer it with the colour scale below it (&lt;b&gt;%1&lt;/b&gt;) and at twice the resolution (&lt;b&gt;%2&lt;/b&gt;). The save dialog proposes the folder and the name of the data file shown, with &lt;b&gt;.png&lt;/b&gt; in place of its suffix (&lt;b&gt;run.csv&lt;/b&gt; gives &lt;b&gt;run.png&lt;/b&gt;). Before an existing file is replaced the window asks, naming the file that would be replaced (for a symbolic link, the file it leads to); answering No brings the dialog back. The data file shown is never replaced, under whatever name, nor the end of a link not named &lt;b&gt;.png&lt;/b&gt;. The file is replaced only once the whole image is written; when it cannot be written a message names it and no file is left behind.</source>
        <translation>Save the plot as a PNG image of the plot&apos;s size (640×400 at start), exactly as the window shows it, labels included. The dialog&apos;s file types also offer it with the colour scale below it (&lt;b&gt;%1&lt;/b&gt;) and at twice the resolution (&lt;b&gt;%2&lt;/b&gt;). The save dialog proposes the folder and the name of the data file shown, with &lt;b&gt;.png&lt;/b&gt; in place of its suffix (&lt;b&gt;run.csv&lt;/b&gt; gives &lt;b&gt;run.png&lt;/b&gt;). Before an existing file is replaced the window asks, naming the file that would be replaced (for a symbolic link, the file it leads to); answering No brings the dialog back. The data file shown is never replaced, under whatever name, nor the end of a link not named &lt;b&gt;.png&lt;/b&gt;. The file is replaced only once the whole image is written; when it cannot be written a message names it and no file is left behind.</translation>
    </message>
    <message>
        <source>Copy the plot to the clipboard as an image: the picture Ctrl+S writes (640×400, or the plot&apos;s size when it has grown), labels included.</source>
        <translation>Copy the plot to the clipboard as an image: the picture Ctrl+S writes (640×400, or the plot&apos;s size when it has grown), labels included.</translation>
    </message>
    <message>
        <source>Copy the view as a command line to the clipboard, with the plot&apos;s size, the exclusion, label, scale and look options in use and the data file&apos;s full name quoted for the shell. Run with &lt;b&gt;--render&lt;/b&gt; &lt;i&gt;OUT.png&lt;/i&gt;, or without it to open the window, it draws the same picture (the clear look frames the plot afresh, as Home does; labels set by clicking are not part of it). For instance:</source>
        <translation>Copy the view as a command line to the clipboard, with the plot&apos;s size, the exclusion, label, scale and look options in use and the data file&apos;s full name quoted for the shell. Run with &lt;b&gt;--render&lt;/b&gt; &lt;i&gt;OUT.png&lt;/i&gt;, or without it to open the window, it draws the same picture (the clear look frames the plot afresh, as Home does; labels set by clicking are not part of it). For instance:</translation>
    </message>
    <message>
        <source>Show a window listing the mouse actions, the keys and the commands; the main window stays usable while it is open.</source>
        <translation>Show a window listing the mouse actions, the keys and the commands; the main window stays usable while it is open.</translation>
    </message>
    <message>
        <source>End the program, as &lt;b&gt;%1&lt;/b&gt; does.</source>
        <translation>End the program, as &lt;b&gt;%1&lt;/b&gt; does.</translation>
    </message>
    <message>
        <source>The drop-down list at the bottom right holds 21 commands; picking one from the open list (a click, or Return on the highlighted entry) runs it and redraws the plot. The mouse wheel and the keys over the closed list run nothing.</source>
        <translation>The drop-down list at the bottom right holds 21 commands; picking one from the open list (a click, or Return on the highlighted entry) runs it and redraws the plot. The mouse wheel and the keys over the closed list run nothing.</translation>
    </message>
    <message>
        <source>The line below the colour bar shows the view; at start it reads:</source>
        <translation>The line below the colour bar shows the view; at start it reads:</translation>
    </message>
    <message>
        <source>Choose the current file with the open dialog; it is read by the next &lt;b&gt;%1&lt;/b&gt;. Cancelling the dialog ends the program.</source>
        <translation>Choose the current file with the open dialog; it is read by the next &lt;b&gt;%1&lt;/b&gt;. Cancelling the dialog ends the program.</translation>
    </message>
    <message>
        <source>End the program.</source>
        <translation>End the program.</translation>
    </message>
    <message>
        <source>A separator; only redraws.</source>
        <translation>A separator; only redraws.</translation>
    </message>
    <message>
        <source>Show or hide the dotted lines of the cube.</source>
        <translation>Show or hide the dotted lines of the cube.</translation>
    </message>
    <message>
        <source>Read the current file again with the exclusion setting as it stands, keeping the labels.</source>
        <translation>Read the current file again with the exclusion setting as it stands, keeping the labels.</translation>
    </message>
    <message>
        <source>Remove every label.</source>
        <translation>Remove every label.</translation>
    </message>
    <message>
        <source>Oblique view: Sh1 30, Sh2 30.</source>
        <translation>Oblique view: Sh1 30, Sh2 30.</translation>
    </message>
    <message>
        <source>Top view: Sh1 0, Sh2 90.</source>
        <translation>Top view: Sh1 0, Sh2 90.</translation>
    </message>
    <message>
        <source>Front view: Sh1 0, Sh2 0.</source>
        <translation>Front view: Sh1 0, Sh2 0.</translation>
    </message>
    <message>
        <source>Set the turn angle Sh1 to %1.</source>
        <translation>Set the turn angle Sh1 to %1.</translation>
    </message>
    <message>
        <source>Set the tilt angle Sh2 to %1.</source>
        <translation>Set the tilt angle Sh2 to %1.</translation>
    </message>
    <message>
        <source>Large: origin at 130,380 and scale 350.</source>
        <translation>Large: origin at 130,380 and scale 350.</translation>
    </message>
    <message>
        <source>Small: origin at the centre and scale 190.</source>
        <translation>Small: origin at the centre and scale 190.</translation>
    </message>
    <message>
        <source>Origin at 130,380.</source>
        <translation>Origin at 130,380.</translation>
    </message>
    <message>
        <source>Origin at the centre, 319.5,199.5.</source>
        <translation>Origin at the centre, 319.5,199.5.</translation>
    </message>
    <message>
        <source>Set the z ratio to %1.</source>
        <translation>Set the z ratio to %1.</translation>
    </message>
    <message>
        <source>On a high-density screen (a device pixel ratio above 1, or &lt;b&gt;QT_SCALE_FACTOR=2&lt;/b&gt;) the plot and the colour bar are drawn at the screen&apos;s resolution with the same geometry in window units. The window opens at 644×486 window units; when it does not fit the screen at the chosen scale, choose a smaller one (for instance &lt;b&gt;QT_SCALE_FACTOR=1.5&lt;/b&gt;). Axis names and labels are shown up to 256 characters, then “…”.</source>
        <translation>On a high-density screen (a device pixel ratio above 1, or &lt;b&gt;QT_SCALE_FACTOR=2&lt;/b&gt;) the plot and the colour bar are drawn at the screen&apos;s resolution with the same geometry in window units. The window opens at 644×486 window units; when it does not fit the screen at the chosen scale, choose a smaller one (for instance &lt;b&gt;QT_SCALE_FACTOR=1.5&lt;/b&gt;). Axis names and labels are shown up to 256 characters, then “…”.</translation>
    </message>
    <message>
        <source>A file that takes longer than about 0.3 seconds to read shows its progress (the rows read and the share of the file) with a &lt;b&gt;%1&lt;/b&gt; button; a cancelled load changes nothing that is shown. The window stays usable while a file loads: a drop, &lt;b&gt;Ctrl+O&lt;/b&gt; or &lt;b&gt;F5&lt;/b&gt; replaces the running load with the new one, and closing the window stops the load and ends the program. Line breaks, tabs and other control characters in a file name show in the caption and the messages as their visible pictures (“␊”, “␉”). File names that are not UTF-8 (old Shift_JIS names) open from the command line, the open dialog and a drop alike; a picture is saved only under a UTF-8 name (&lt;b&gt;--render&lt;/b&gt; refuses another).</source>
        <translation>A file that takes longer than about 0.3 seconds to read shows its progress (the rows read and the share of the file) with a &lt;b&gt;%1&lt;/b&gt; button; a cancelled load changes nothing that is shown. The window stays usable while a file loads: a drop, &lt;b&gt;Ctrl+O&lt;/b&gt; or &lt;b&gt;F5&lt;/b&gt; replaces the running load with the new one, and closing the window stops the load and ends the program. Line breaks, tabs and other control characters in a file name show in the caption and the messages as their visible pictures (“␊”, “␉”). File names that are not UTF-8 (old Shift_JIS names) open from the command line, the open dialog and a drop alike; a picture is saved only under a UTF-8 name (&lt;b&gt;--render&lt;/b&gt; refuses another).</translation>
    </message>
    <message>
        <source>Reading and drawing use one thread per processor the program may run on (its CPU affinity, fewer under a control group&apos;s CPU quota), at most eight. When the system gives fewer (a process limit such as &lt;b&gt;prlimit --nproc&lt;/b&gt;, a container&apos;s pids limit), &lt;b&gt;--render&lt;/b&gt; works with the threads it gets, down to one, and draws the same picture.</source>
        <translation>Reading and drawing use one thread per processor the program may run on (its CPU affinity, fewer under a control group&apos;s CPU quota), at most eight. When the system gives fewer (a process limit such as &lt;b&gt;prlimit --nproc&lt;/b&gt;, a container&apos;s pids limit), &lt;b&gt;--render&lt;/b&gt; works with the threads it gets, down to one, and draws the same picture.</translation>
    </message>
    <message>
        <source>Success, also after &lt;b&gt;--help&lt;/b&gt; and &lt;b&gt;--version&lt;/b&gt;.</source>
        <translation>Success, also after &lt;b&gt;--help&lt;/b&gt; and &lt;b&gt;--version&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;--render&lt;/b&gt; could not read &lt;i&gt;FILE&lt;/i&gt; (including a file that changed while it was read) or could not write the PNG; the reason is printed on standard error and no PNG is written. Also when what &lt;b&gt;--stats&lt;/b&gt;, &lt;b&gt;--help&lt;/b&gt; or &lt;b&gt;--version&lt;/b&gt; prints cannot be written (a full or closed standard output).</source>
        <translation>&lt;b&gt;--render&lt;/b&gt; could not read &lt;i&gt;FILE&lt;/i&gt; (including a file that changed while it was read) or could not write the PNG; the reason is printed on standard error and no PNG is written. Also when what &lt;b&gt;--stats&lt;/b&gt;, &lt;b&gt;--help&lt;/b&gt; or &lt;b&gt;--version&lt;/b&gt; prints cannot be written (a full or closed standard output).</translation>
    </message>
    <message>
        <source>The command line is not valid; a short usage text names the problem. This includes an &lt;i&gt;OUT.png&lt;/i&gt; whose name asks for another format, one that is the data file, and a link to a file not named &lt;b&gt;.png&lt;/b&gt;.</source>
        <translation>The command line is not valid; a short usage text names the problem. This includes an &lt;i&gt;OUT.png&lt;/i&gt; whose name asks for another format, one that is the data file, and a link to a file not named &lt;b&gt;.png&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Choose the interface&apos;s language as Qt reads them: the languages they name are taken in order (&lt;b&gt;LANGUAGE&lt;/b&gt; first, a list such as &lt;b&gt;de:ja&lt;/b&gt;), and the first that has a translation wins. &lt;b&gt;C&lt;/b&gt; and &lt;b&gt;POSIX&lt;/b&gt; (or no locale at all) mean Japanese, the original interface; any other language without a translation means English. &lt;b&gt;--lang&lt;/b&gt; overrides them. Axis names, labels, the file&apos;s name and count in the caption and the status line&apos;s figures are data and stay as they are in every language.</source>
        <translation>Choose the interface&apos;s language as Qt reads them: the languages they name are taken in order (&lt;b&gt;LANGUAGE&lt;/b&gt; first, a list such as &lt;b&gt;de:ja&lt;/b&gt;), and the first that has a translation wins. &lt;b&gt;C&lt;/b&gt; and &lt;b&gt;POSIX&lt;/b&gt; (or no locale at all) mean Japanese, the original interface; any other language without a translation means English. &lt;b&gt;--lang&lt;/b&gt; overrides them. Axis names, labels, the file&apos;s name and count in the caption and the status line&apos;s figures are data and stay as they are in every language.</translation>
    </message>
    <message>
        <source>Ignored by &lt;b&gt;--render&lt;/b&gt;, which always draws on the offscreen platform and needs no display; the desktop&apos;s theme, scale factors and font resolution do not change its pixels either.</source>
        <translation>Ignored by &lt;b&gt;--render&lt;/b&gt;, which always draws on the offscreen platform and needs no display; the desktop&apos;s theme, scale factors and font resolution do not change its pixels either.</translation>
    </message>
    <message>
        <source>Show a file from its bottom corner with the z axis at full length:</source>
        <translation>Show a file from its bottom corner with the z axis at full length:</translation>
    </message>
    <message>
        <source>Draw the top view of a file without the dotted lines into a PNG:</source>
        <translation>Draw the top view of a file without the dotted lines into a PNG:</translation>
    </message>
    <message>
        <source>DATA FORMAT</source>
        <translation>DATA FORMAT</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>MOUSE</translation>
    </message>
    <message>
        <source>KEYS</source>
        <translation>KEYS</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>COMMANDS</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>LOADING</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>EXAMPLES</translation>
    </message>
    <message>
        <source>Draw the plot of &lt;i&gt;FILE&lt;/i&gt; into the PNG file &lt;i&gt;OUT.png&lt;/i&gt; and exit, without opening a window. &lt;i&gt;OUT.png&lt;/i&gt; must end in &lt;b&gt;.png&lt;/b&gt;; &lt;b&gt;-&lt;/b&gt; writes to standard output, and an existing pipe or character device is written into directly and stays what it is; a terminal is never written into, by whatever name. It may not be &lt;i&gt;FILE&lt;/i&gt; itself, under any name, nor may the standard output go into &lt;i&gt;FILE&lt;/i&gt;. A symbolic link is followed only to a file whose own name ends in &lt;b&gt;.png&lt;/b&gt;. A regular file is replaced only once the whole image is written; a failed write, a full disk for one, is reported with the system&apos;s reason.</source>
        <translation>Draw the plot of &lt;i&gt;FILE&lt;/i&gt; into the PNG file &lt;i&gt;OUT.png&lt;/i&gt; and exit, without opening a window. &lt;i&gt;OUT.png&lt;/i&gt; must end in &lt;b&gt;.png&lt;/b&gt;; &lt;b&gt;-&lt;/b&gt; writes to standard output, and an existing pipe or character device is written into directly and stays what it is; a terminal is never written into, by whatever name. It may not be &lt;i&gt;FILE&lt;/i&gt; itself, under any name, nor may the standard output go into &lt;i&gt;FILE&lt;/i&gt;. A symbolic link is followed only to a file whose own name ends in &lt;b&gt;.png&lt;/b&gt;. A regular file is replaced only once the whole image is written; a failed write, a full disk for one, is reported with the system&apos;s reason.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--render&lt;/b&gt;, draw the picture &lt;i&gt;S&lt;/i&gt; times as sharp, 640&lt;i&gt;S&lt;/i&gt;×400&lt;i&gt;S&lt;/i&gt; pixels; &lt;i&gt;S&lt;/i&gt; from 1 to 4 in steps of 0.25 (default 1).</source>
        <translation>With &lt;b&gt;--render&lt;/b&gt;, draw the picture &lt;i&gt;S&lt;/i&gt; times as sharp, 640&lt;i&gt;S&lt;/i&gt;×400&lt;i&gt;S&lt;/i&gt; pixels; &lt;i&gt;S&lt;/i&gt; from 1 to 4 in steps of 0.25 (default 1).</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--render&lt;/b&gt;, add a strip below the plot: the colour scale with z values in the file&apos;s units, the z axis name and the status line (640×488 pixels in all on a 640×400 plot).</source>
        <translation>With &lt;b&gt;--render&lt;/b&gt;, add a strip below the plot: the colour scale with z values in the file&apos;s units, the z axis name and the status line (640×488 pixels in all on a 640×400 plot).</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--render&lt;/b&gt;, print the rows kept and dropped, &lt;b&gt;kept N rows / dropped M rows&lt;/b&gt;, on standard output after the PNG is written (not with &lt;b&gt;--render -&lt;/b&gt;, nor when standard output goes into &lt;i&gt;FILE&lt;/i&gt;). When K rows held a missing value, &lt;b&gt;/ missing values in K rows&lt;/b&gt; follows, and when &lt;b&gt;--log&lt;/b&gt; or &lt;b&gt;--range&lt;/b&gt; dropped R rows, &lt;b&gt;/ R rows out of range&lt;/b&gt;.</source>
        <translation>With &lt;b&gt;--render&lt;/b&gt;, print the rows kept and dropped, &lt;b&gt;kept N rows / dropped M rows&lt;/b&gt;, on standard output after the PNG is written (not with &lt;b&gt;--render -&lt;/b&gt;, nor when standard output goes into &lt;i&gt;FILE&lt;/i&gt;). When K rows held a missing value, &lt;b&gt;/ missing values in K rows&lt;/b&gt; follows, and when &lt;b&gt;--log&lt;/b&gt; or &lt;b&gt;--range&lt;/b&gt; dropped R rows, &lt;b&gt;/ R rows out of range&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Make the plot &lt;i&gt;W&lt;/i&gt;×&lt;i&gt;H&lt;/i&gt; window units, from 320×200 to 7680×4320 (default 640×400): the size of the &lt;b&gt;--render&lt;/b&gt; picture, and of the plot when the window opens. The start view, the placing commands and the limits of the origin and the scale grow with the plot: at 1280x800 the start view is the 640×400 picture twice as large. In the window the plot is at least as wide as the controls under it, 640 units.</source>
        <translation>Make the plot &lt;i&gt;W&lt;/i&gt;×&lt;i&gt;H&lt;/i&gt; window units, from 320×200 to 7680×4320 (default 640×400): the size of the &lt;b&gt;--render&lt;/b&gt; picture, and of the plot when the window opens. The start view, the placing commands and the limits of the origin and the scale grow with the plot: at 1280x800 the start view is the 640×400 picture twice as large. In the window the plot is at least as wide as the controls under it, 640 units.</translation>
    </message>
    <message>
        <source>How the plot is drawn: &lt;b&gt;plain&lt;/b&gt; (the default) or &lt;b&gt;clear&lt;/b&gt;. The clear look frames the view so that the cube and its axis names fill the plot with a small margin (at start, on Home, after every command of the list and after a resize), turns the view about the cube&apos;s centre, draws the dots far to near so that a nearer point covers a farther one, always draws the ticks of &lt;b&gt;--ticks&lt;/b&gt;, and draws the axis names and the labels after the dots, on a white backing, inside the plot and beside each other; the window&apos;s colour bar captions show z in the file&apos;s units. The data, the status line, the caption, the commands and the read-outs are the same in both.</source>
        <translation>How the plot is drawn: &lt;b&gt;plain&lt;/b&gt; (the default) or &lt;b&gt;clear&lt;/b&gt;. The clear look frames the view so that the cube and its axis names fill the plot with a small margin (at start, on Home, after every command of the list and after a resize), turns the view about the cube&apos;s centre, draws the dots far to near so that a nearer point covers a farther one, always draws the ticks of &lt;b&gt;--ticks&lt;/b&gt;, and draws the axis names and the labels after the dots, on a white backing, inside the plot and beside each other; the window&apos;s colour bar captions show z in the file&apos;s units. The data, the status line, the caption, the commands and the read-outs are the same in both.</translation>
    </message>
    <message>
        <source>Draw dots &lt;i&gt;N&lt;/i&gt; pixels wide, 1 to 15 (default 9); dots under 5 pixels have no black ring, which keeps a dense cloud of a million points readable.</source>
        <translation>Draw dots &lt;i&gt;N&lt;/i&gt; pixels wide, 1 to 15 (default 9); dots under 5 pixels have no black ring, which keeps a dense cloud of a million points readable.</translation>
    </message>
    <message>
        <source>Read &lt;i&gt;FILE&lt;/i&gt; as an ordinary CSV file (see &lt;b&gt;DATA FORMAT&lt;/b&gt;) and take the label, x, y and z from the columns &lt;i&gt;L&lt;/i&gt;, &lt;i&gt;X&lt;/i&gt;, &lt;i&gt;Y&lt;/i&gt; and &lt;i&gt;Z&lt;/i&gt;, each a header name or a column number from 1; &lt;b&gt;-&lt;/b&gt; for &lt;i&gt;L&lt;/i&gt; labels the points with their data row numbers, for instance &lt;b&gt;--columns name,lon,lat,alt&lt;/b&gt; or &lt;b&gt;--columns -,3,4,6&lt;/b&gt;. Without it, a file of another number of columns than four is refused with a reason that says so; the window asks for the columns instead, and its reloads keep the choice.</source>
        <translation>Read &lt;i&gt;FILE&lt;/i&gt; as an ordinary CSV file (see &lt;b&gt;DATA FORMAT&lt;/b&gt;) and take the label, x, y and z from the columns &lt;i&gt;L&lt;/i&gt;, &lt;i&gt;X&lt;/i&gt;, &lt;i&gt;Y&lt;/i&gt; and &lt;i&gt;Z&lt;/i&gt;, each a header name or a column number from 1; &lt;b&gt;-&lt;/b&gt; for &lt;i&gt;L&lt;/i&gt; labels the points with their data row numbers, for instance &lt;b&gt;--columns name,lon,lat,alt&lt;/b&gt; or &lt;b&gt;--columns -,3,4,6&lt;/b&gt;. Without it, a file of another number of columns than four is refused with a reason that says so; the window asks for the columns instead, and its reloads keep the choice.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;--columns&lt;/b&gt;: the items are separated by &lt;i&gt;SEP&lt;/i&gt;, one of &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;, rather than by whichever of them splits the header line. With semicolons a decimal comma is a decimal point.</source>
        <translation>With &lt;b&gt;--columns&lt;/b&gt;: the items are separated by &lt;i&gt;SEP&lt;/i&gt;, one of &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;, rather than by whichever of them splits the header line. With semicolons a decimal comma is a decimal point.</translation>
    </message>
    <message>
        <source>Keep every row: the check box &lt;b&gt;%1&lt;/b&gt; starts unchecked.</source>
        <translation>Keep every row: the check box &lt;b&gt;%1&lt;/b&gt; starts unchecked.</translation>
    </message>
    <message>
        <source>Drop the rows holding &lt;i&gt;VALUE&lt;/i&gt; in x, y or z (default 0). &lt;i&gt;VALUE&lt;/i&gt; is a whole decimal number, such as -1, 0.5 or 1e-3; any other text is a usage error (the window&apos;s value box reads the number its text begins with).</source>
        <translation>Drop the rows holding &lt;i&gt;VALUE&lt;/i&gt; in x, y or z (default 0). &lt;i&gt;VALUE&lt;/i&gt; is a whole decimal number, such as -1, 0.5 or 1e-3; any other text is a usage error (the window&apos;s value box reads the number its text begins with).</translation>
    </message>
    <message>
        <source>Start in the view &lt;b&gt;oblique&lt;/b&gt; (the default, Sh1 30, Sh2 30), &lt;b&gt;top&lt;/b&gt; (Sh1 0, Sh2 90) or &lt;b&gt;front&lt;/b&gt; (Sh1 0, Sh2 0).</source>
        <translation>Start in the view &lt;b&gt;oblique&lt;/b&gt; (the default, Sh1 30, Sh2 30), &lt;b&gt;top&lt;/b&gt; (Sh1 0, Sh2 90) or &lt;b&gt;front&lt;/b&gt; (Sh1 0, Sh2 0).</translation>
    </message>
    <message>
        <source>Start with the turn angle Sh1 at &lt;i&gt;DEG&lt;/i&gt; degrees, -180 to 180; applied after &lt;b&gt;--view&lt;/b&gt;.</source>
        <translation>Start with the turn angle Sh1 at &lt;i&gt;DEG&lt;/i&gt; degrees, -180 to 180; applied after &lt;b&gt;--view&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Start with the tilt angle Sh2 at &lt;i&gt;DEG&lt;/i&gt; degrees, -180 to 180; applied after &lt;b&gt;--view&lt;/b&gt;.</source>
        <translation>Start with the tilt angle Sh2 at &lt;i&gt;DEG&lt;/i&gt; degrees, -180 to 180; applied after &lt;b&gt;--view&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;auto&lt;/b&gt; (the default) lets each axis span the cube on its own; &lt;b&gt;equal&lt;/b&gt; gives the three axes one scale: the longest range spans the box and the others keep their share, so the box drawn is the data&apos;s box. The axis names keep their bounds and the colours still span z&apos;s own range. The key A switches in the window.</source>
        <translation>&lt;b&gt;auto&lt;/b&gt; (the default) lets each axis span the cube on its own; &lt;b&gt;equal&lt;/b&gt; gives the three axes one scale: the longest range spans the box and the others keep their share, so the box drawn is the data&apos;s box. The axis names keep their bounds and the colours still span z&apos;s own range. The key A switches in the window.</translation>
    </message>
    <message>
        <source>Draw the named axes, a comma-separated list of &lt;b&gt;x&lt;/b&gt;, &lt;b&gt;y&lt;/b&gt; and &lt;b&gt;z&lt;/b&gt;, on a base-10 scale. A row whose value there is not above 0 is dropped and counted, never drawn.</source>
        <translation>Draw the named axes, a comma-separated list of &lt;b&gt;x&lt;/b&gt;, &lt;b&gt;y&lt;/b&gt; and &lt;b&gt;z&lt;/b&gt;, on a base-10 scale. A row whose value there is not above 0 is dropped and counted, never drawn.</translation>
    </message>
    <message>
        <source>Fix the bounds of &lt;i&gt;AXIS&lt;/i&gt; (&lt;b&gt;x&lt;/b&gt;, &lt;b&gt;y&lt;/b&gt; or &lt;b&gt;z&lt;/b&gt;) at &lt;i&gt;MIN&lt;/i&gt;..&lt;i&gt;MAX&lt;/i&gt; instead of the kept rows&apos; smallest and largest values; may be given once for each axis (the last one counts). Rows outside are dropped and counted. With the same &lt;b&gt;--range z=&lt;/b&gt; two files colour the same z alike. On a base-10 axis &lt;i&gt;MIN&lt;/i&gt; must be above 0.</source>
        <translation>Fix the bounds of &lt;i&gt;AXIS&lt;/i&gt; (&lt;b&gt;x&lt;/b&gt;, &lt;b&gt;y&lt;/b&gt; or &lt;b&gt;z&lt;/b&gt;) at &lt;i&gt;MIN&lt;/i&gt;..&lt;i&gt;MAX&lt;/i&gt; instead of the kept rows&apos; smallest and largest values; may be given once for each axis (the last one counts). Rows outside are dropped and counted. With the same &lt;b&gt;--range z=&lt;/b&gt; two files colour the same z alike. On a base-10 axis &lt;i&gt;MIN&lt;/i&gt; must be above 0.</translation>
    </message>
    <message>
        <source>Draw tick marks and values in the file&apos;s units along the three axes, at steps of 1, 2 or 5 times a power of ten (four to six a side where such a step exists), on a white backing over the dots and inside the plot; a value that would cover an axis name or another value is left out. Values longer than eight characters are written in exponent form; a base-10 axis has its ticks at the powers of ten.</source>
        <translation>Draw tick marks and values in the file&apos;s units along the three axes, at steps of 1, 2 or 5 times a power of ten (four to six a side where such a step exists), on a white backing over the dots and inside the plot; a value that would cover an axis name or another value is left out. Values longer than eight characters are written in exponent form; a base-10 axis has its ticks at the powers of ten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;auto&lt;/b&gt; (the default) shows labels as dates when the first label reads as one; &lt;b&gt;text&lt;/b&gt; shows every label as its text, so station numbers such as 47662 stay numbers.</source>
        <translation>&lt;b&gt;auto&lt;/b&gt; (the default) shows labels as dates when the first label reads as one; &lt;b&gt;text&lt;/b&gt; shows every label as its text, so station numbers such as 47662 stay numbers.</translation>
    </message>
    <message>
        <source>In the window, read the data file shown again whenever it changes on disk, keeping the view and the labels: written in place, or replaced by a temporary file renamed over it as editors and loggers save. A burst of writes gives one reload; a newer change replaces a reload still running, never a load the user started. A reload that fails keeps the plot and says why in a note on the plot, without a message box. The key W switches it. Not with &lt;b&gt;--render&lt;/b&gt;.</source>
        <translation>In the window, read the data file shown again whenever it changes on disk, keeping the view and the labels: written in place, or replaced by a temporary file renamed over it as editors and loggers save. A burst of writes gives one reload; a newer change replaces a reload still running, never a load the user started. A reload that fails keeps the plot and says why in a note on the plot, without a message box. The key W switches it. Not with &lt;b&gt;--render&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>ファイル「%1」に画像を保存できません（%2）。</source>
        <translation>Cannot save the image as file “%1” (%2).</translation>
    </message>
    <message>
        <source>a PNG is not written to a terminal</source>
        <translation>a PNG is not written to a terminal</translation>
    </message>
    <message>
        <source>neither a regular file, a pipe nor a character device</source>
        <translation>neither a regular file, a pipe nor a character device</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>PNG に変換できません</source>
        <translation>it cannot be encoded as PNG</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>表示中のデータファイルです</source>
        <translation>it is the data file shown</translation>
    </message>
    <message>
        <source>表示中のデータファイル「%1」です</source>
        <translation>it is the data file shown, “%1”</translation>
    </message>
    <message>
        <source>リンク先「%1」は .png ファイルではありません</source>
        <translation>the link leads to “%1”, which is not a .png file</translation>
    </message>
    <message>
        <source>ファイル「%1」は既にあります。置き換えますか？</source>
        <translation>File “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>「%1」はファイル「%2」へのリンクです。「%2」を置き換えますか？</source>
        <translation>“%1” is a link to file “%2”. Replace “%2”?</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PNG 画像・カラースケール付き (*.png)</source>
        <translation>PNG image with colour scale (*.png)</translation>
    </message>
    <message>
        <source>PNG 画像・2 倍の解像度 (*.png)</source>
        <translation>PNG image, double resolution (*.png)</translation>
    </message>
    <message>
        <source>PNG 画像・カラースケール付き・2 倍の解像度 (*.png)</source>
        <translation>PNG image with colour scale, double resolution (*.png)</translation>
    </message>
</context>
<context>
    <name>PngWriter</name>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>the PNG library could not start</source>
        <translation>the PNG library could not start</translation>
    </message>
    <message>
        <source>the PNG could not be encoded</source>
        <translation>the PNG could not be encoded</translation>
    </message>
    <message>
        <source>the image is empty</source>
        <translation>the image is empty</translation>
    </message>
</context>
<context>
    <name>PointTooltip</name>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>データ %1 行目</source>
        <translation>data row %1</translation>
    </message>
    <message>
        <source>ラベル表示中（中ボタンのクリックで消去）</source>
        <translation>Labelled (middle-click removes the label)</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>この行にはラベルしかありません</source>
        <translation>this line holds only a label</translation>
    </message>
    <message numerus="yes">
        <source>この行にはラベルのあと数値が %n つしかありません</source>
        <translation>
            <numerusform>this line holds only %n number after the label</numerusform>
            <numerusform>this line holds only %n numbers after the label</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>この行で始まる点には数値が %n つしかありません</source>
        <translation>
            <numerusform>the point that begins on this line holds only %n number</numerusform>
            <numerusform>the point that begins on this line holds only %n numbers</numerusform>
        </translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目：%3</source>
        <translation>File “%1”, line %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n バイト</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>ファイル「%1」の読み込みを取り消しました。</source>
        <translation>Reading file “%1” was cancelled.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めません。</source>
        <translation>Cannot read file “%1”.</translation>
    </message>
    <message>
        <source>ファイル「%1」が見つかりません。</source>
        <translation>File “%1” not found.</translation>
    </message>
    <message>
        <source>「%1」はフォルダーです。データファイルを選んでください。</source>
        <translation>“%1” is a folder. Choose a data file.</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではありません。名前付きパイプやデバイスは開けません。</source>
        <translation>File “%1” is not a regular file. Named pipes and devices cannot be opened.</translation>
    </message>
    <message>
        <source>ファイル「%1」は名前が長すぎて開けません。パスかその中の名前が、システムの許す長さを超えています。</source>
        <translation>Cannot open file “%1”: its name is too long. The path, or a name in it, is longer than the system allows.</translation>
    </message>
    <message>
        <source>ファイル「%1」は UTF-16 で保存されています。UTF-8 か Shift_JIS で保存してください。</source>
        <translation>File “%1” is saved as UTF-16. Save it as UTF-8 or Shift_JIS.</translation>
    </message>
    <message>
        <source>NUL 文字があります。テキストのデータファイルではありません。</source>
        <translation>It holds a NUL character: this is not a text data file.</translation>
    </message>
    <message>
        <source>UTF-8 として読めない文字があります。</source>
        <translation>A character cannot be read as UTF-8.</translation>
    </message>
    <message>
        <source>UTF-8 としても Shift_JIS としても読めない文字があります。</source>
        <translation>A character can be read neither as UTF-8 nor as Shift_JIS.</translation>
    </message>
    <message>
        <source>ファイル「%1」は読み込みの途中で変更されました。</source>
        <translation>File “%1” changed while it was being read.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込む途中でメモリーが足りなくなりました。</source>
        <translation>Memory ran out while reading file “%1”.</translation>
    </message>
    <message>
        <source>ファイル「%1」は点が多すぎて読み込めません。</source>
        <translation>File “%1” holds too many points to be read.</translation>
    </message>
    <message>
        <source>ファイル「%1」は大きすぎます。%2 のこのファイルを読み込むには約 %3 のメモリーが要りますが、使えるのは %4 です。</source>
        <translation>File “%1” is too large. Reading this file of %2 needs about %3 of memory, but only %4 is available.</translation>
    </message>
    <message>
        <source>ファイル「%1」は大きすぎます。読み込んだ %2 までで約 %3 のメモリーが要り、使えるのは %4 です。</source>
        <translation>File “%1” is too large. The first %2 read already need about %3 of memory, and only %4 is available.</translation>
    </message>
    <message>
        <source>ファイル「%1」は空です。</source>
        <translation>File “%1” is empty.</translation>
    </message>
    <message>
        <source>見出しの 4 項目がそろう前にファイルが終わっています。</source>
        <translation>The file ends before the header has its four items.</translation>
    </message>
    <message>
        <source>引用符「&quot;」で始まる項目が閉じられないままファイルが終わっています。</source>
        <translation>The file ends inside an item that begins with a quote (&quot;) and is never closed.</translation>
    </message>
    <message>
        <source>点ごとにラベルと 3 つの数値が要りますが、%1（%2 行目の「%3」は数値ではありません）。</source>
        <translation>Each point needs a label and three numbers, but %1 (“%3” on line %2 is not a number).</translation>
    </message>
    <message>
        <source>「%1」は数値ではありません。</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>「%1」は扱える数値の範囲を超えています。</source>
        <translation>“%1” is beyond the range of numbers that can be read.</translation>
    </message>
    <message>
        <source>ラベル、x、y、z の 4 項目がそろう前にファイルが終わっています（%1）。</source>
        <translation>The file ends before the point has its four items, label, x, y and z (%1).</translation>
    </message>
    <message>
        <source>選んだ列には各行に %1 項目が要りますが、この行には %2 項目しかありません。</source>
        <translation>The chosen columns need %1 items on each row, but this row holds only %2.</translation>
    </message>
    <message>
        <source>（項目がタブで区切られているようです）</source>
        <translation> (the items seem to be separated by tabs)</translation>
    </message>
    <message>
        <source>（項目がセミコロンで区切られているようです）</source>
        <translation> (the items seem to be separated by semicolons)</translation>
    </message>
    <message>
        <source>（行末のカンマのあとにも空の項目があります）</source>
        <translation> (there is an empty item after the comma at the end of each line)</translation>
    </message>
    <message numerus="yes">
        <source>この行から、各行の項目が 4 つではなく %n つです%1。データファイルの各行は、ラベル、x、y、z の 4 項目をカンマで区切ったものです。ほかの形の表は --columns ラベル,x,y,z で列を選んで読めます。</source>
        <translation>
            <numerusform>From this line on, the lines hold %n item rather than four%1. Each line of a data file holds four items separated by commas: label, x, y and z. Tables of other forms are read by choosing their columns with --columns label,x,y,z.</numerusform>
            <numerusform>From this line on, the lines hold %n items rather than four%1. Each line of a data file holds four items separated by commas: label, x, y and z. Tables of other forms are read by choosing their columns with --columns label,x,y,z.</numerusform>
        </translation>
    </message>
    <message>
        <source>見出しに「%1」という列がなく、列番号でもありません。</source>
        <translation>The header has no column “%1”, and it is no column number either.</translation>
    </message>
    <message>
        <source>ファイル「%1」の行を範囲で選ぶにはメモリーが足りません。</source>
        <translation>Not enough memory to choose the rows of file “%1” by range.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めませんでした。</source>
        <translation>File “%1” could not be read.</translation>
    </message>
</context>
<context>
    <name>SaveChooser</name>
    <message>
        <source>画像の保存</source>
        <translation>Save Image</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>the standard output is closed</source>
        <translation>the standard output is closed</translation>
    </message>
    <message>
        <source>quelmora: cannot write to the standard output: %1</source>
        <translation>quelmora: cannot write to the standard output: %1</translation>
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
        <translation>Loading</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>「%1」を読み込んでいます：%2 行</source>
        <translation>Reading “%1”: %2 rows</translation>
    </message>
</context>
</TS>
