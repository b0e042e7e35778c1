/*
 * Writes the program's manual page as roff source in the interface's language: a title line, the
 * name, the synopsis and the sections of kSections. The prose lives in constant blocks with a
 * small bold and italic markup, and manualPage() walks them and turns each block's shape into roff
 * requests. A text is first translated, then its placeholders are filled with texts of the window,
 * and only then does roffText() replace the markup and escape what roff would interpret. Options
 * come from the caller and command names from commandText(), so the page follows the program's own
 * lists.
 */
#include "ui/manual_page.h"

#include <array>
#include <cstddef>
#include <span>

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QStringList>

#include "ui/command_line.h"
#include "ui/command_selector.h"
#include "ui/plot_export.h"
#include "ui/version.h"

namespace quelmora {

namespace {

/// A text of the window that the page quotes, so that it names what the window shows in the
/// page's language, character for character.
enum class Quoted {
    // Marks an unused slot: blockText() skips it, so it fills no placeholder.
    None,
    ExclusionBox,
    CancelButton,
    StandardInput,
    // This and the next three are found by their place in the command list; quotedText() holds the
    // numbers.
    ChooseFileCommand,
    QuitCommand,
    ReloadCommand,
    ClearLabelsCommand,
    // This and the next are found by their place in kPictureKinds, which holds the file types of
    // the save dialog.
    LegendPicture,
    SharpPicture,
};

/// What a block of the page is: a paragraph, a bulleted one, one under a tag, a verbatim
/// example, or a list the program makes (its options, FILE, the command list's entries).
enum class Shape { Paragraph, Bullet, Tagged, Example, Options, Argument, Commands };

/// One block of the page. Its tag and text are texts of the context "ManualPage" (a tag left
/// unmarked is the same in every language) in a small markup: <b>bold</b> and <i>italic</i>;
/// %1 and %2 are the window's texts @p quotes names.
struct Block {
    // Decides which of the other fields are read. Tagged uses the tag, the text and the quotes;
    // Paragraph and Bullet use the text and the quotes; Example uses the text alone; Options,
    // Argument and Commands use none of them.
    Shape shape;
    // Must be set for a Tagged block, where it is handed to the translation lookup; other shapes
    // leave it null.
    const char* tag = nullptr;
    // An Example's text is written as it stands, without translation, markup or placeholders. The
    // text of the prose shapes goes through blockText().
    const char* text = nullptr;
    // Filled in order, so the first name belongs to %1 and the second to %2. The number of names
    // other than None has to match the placeholders in the text and in its translations.
    std::array<Quoted, 2> quotes{Quoted::None, Quoted::None};
};

// A heading of the page with the blocks under it. The span only views its blocks, so it has to
// point at an array that outlives it, as the constexpr arrays at namespace scope do.
struct Section {
    // Marked in the context "ManualPage" and translated when the page is written.
    const char* title;
    std::span<const Block> blocks;
};

// The page's source texts are English, while the window's are Japanese. A text without a
// translation therefore comes out in English here, whatever language is installed.
constexpr std::array kDescription{
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "<b>quelmora</b> shows the points of a comma-separated data file as coloured dots in "
              "an oblique view of the unit cube. Each coordinate is scaled between its smallest "
              "and largest value, and the colour follows z from blue through cyan, green and "
              "yellow to red. The view is turned, moved and scaled with the mouse and set from "
              "the command list; points are labelled by right-clicking them, and the plot is "
              "saved as an image with Ctrl+S. The interface speaks Japanese, its original "
              "language, or English, as the locale asks (see <b>ENVIRONMENT</b>), and this "
              "manual page is installed in both languages.")},
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Without <i>FILE</i> the open dialog asks for a data file, and cancelling it ends "
              "the program. With <b>--render</b> no window opens: the plot of <i>FILE</i> is "
              "drawn as the window would first show it and written as a 640×400 PNG image (or of "
              "the size <b>--plot-size</b> asks for).")},
    Block{Shape::Paragraph,
          nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "<b>-</b> as <i>FILE</i> reads the data from the standard input, which must not be "
              "a terminal (<b>command | quelmora -</b>). The window reads it once, at start, and "
              "names it <b>%1</b> in the caption; F5 then says that there is nothing to read "
              "again and keeps the plot. A file named <b>-</b> is named <b>./-</b>."),
          {Quoted::StandardInput}},
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP("ManualPage",
                            "A file name that is not UTF-8 is shown in the caption and the "
                            "messages as its bytes read in Shift_JIS, when they read as that.")},
};

// The closing Example is one text of three lines, since adjacent literals are joined and the \n
// between them stay line breaks. It follows a paragraph and not a tag, so it is set as an indented
// block of its own by appendExample().
constexpr std::array kDataFormat{
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "A data file is comma-separated text in UTF-8 (with or without a byte-order mark) "
              "or Shift_JIS. Commas and line ends separate items alike, so a group of items may "
              "span lines. An item in double quotes keeps its commas; a doubled quote inside it "
              "stands for one quote.")},
    Block{Shape::Bullet, nullptr,
          QT_TRANSLATE_NOOP("ManualPage",
                            "The first four items are the title (kept, not shown) and the names "
                            "of the x, y and z axes.")},
    Block{Shape::Bullet, nullptr,
          QT_TRANSLATE_NOOP("ManualPage",
                            "Then come groups of four items, one per point: a label, then x, y "
                            "and z as decimal numbers.")},
    Block{Shape::Bullet,
          nullptr,
          QT_TRANSLATE_NOOP("ManualPage",
                            "While the exclusion is on (the check box <b>%1</b>; by default on, "
                            "with the value 0) every row holding the exclusion value in x, y or "
                            "z is dropped."),
          {Quoted::ExclusionBox}},
    Block{Shape::Bullet, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Each axis is scaled between the smallest and largest kept value, whatever their "
              "sign and size. The axis names are shown with those bounds, for instance "
              "<b>日照時間(h)(0.1-13.5)</b>. When no row is kept, the names are the header's own "
              "and only the frame is drawn.")},
    Block{Shape::Bullet, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "When the first label reads as a date, or as a day number between 30000 and "
              "60000, labels are shown as dates with their weekday, for instance "
              "<b>18/05/09(水)</b>.")},
    Block{Shape::Bullet, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "A number item that is empty, or <b>NA</b>, <b>N/A</b>, <b>#N/A</b>, <b>NaN</b> or "
              "<b>null</b> in any case, is a missing value: its row is dropped and counted, "
              "whatever the exclusion, and never drawn or used for the bounds. Any other text in "
              "a number item is an error with its line.")},
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "With <b>--columns</b>, the file is read as an ordinary CSV file instead: its first "
              "line is the header (unless the chosen x, y and z items of it all read as numbers; "
              "it is then data, and the axes are named after their columns, such as <b>列3</b>), "
              "each further line is a row (a quoted item may hold commas and line ends), rows may "
              "hold any number of items as long as the chosen columns are there, and lines that "
              "begin with <b>#</b> are comments. The separator is the comma, semicolon or tab "
              "that splits the header line outside quotes; with semicolons a decimal comma is a "
              "decimal point.")},
    Block{Shape::Paragraph, nullptr, QT_TRANSLATE_NOOP("ManualPage", "For example:")},
    Block{Shape::Example, nullptr,
          "日照観測 2018,平均気温(℃),相対湿度(%),日照時間(h)\n"
          "2018/04/01,9.7,69,7.8\n"
          "2018/04/02,9.8,56,9.0"},
};

/// What the page says of an option, where it says more than --help; the other options are
/// described by --help's texts.
struct OptionText {
    // Written without the leading dashes, as QCommandLineOption::names() gives it. An entry whose
    // name no option bears is never matched, so renaming an option without renaming it here
    // silently brings back the shorter text of --help.
    const char* name;  ///< the option's long name
    const char* text;  ///< of the context "ManualPage", in the page's markup
    // One window text is enough for an option; optionText() adds None as the second slot that
    // blockText() expects.
    Quoted quote = Quoted::None;
};

// The order here does not reach the page: the options appear in the order the caller passes them,
// and this table is only searched by name. Limits and defaults quoted in the texts, such as 1 to
// 15 for the dot size, are typed by hand and tied to no constant, so a change of a limit has to be
// repeated here and in the translations.
constexpr std::array kOptionTexts{
    OptionText{"render",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "Draw the plot of <i>FILE</i> into the PNG file <i>OUT.png</i> and exit, "
                   "without opening a window. <i>OUT.png</i> must end in <b>.png</b>; <b>-</b> "
                   "writes to standard output, and an existing pipe or character device is "
                   "written into directly and stays what it is; a terminal is never written "
                   "into, by whatever name. It may not be <i>FILE</i> itself, under any name, nor "
                   "may the standard output go into <i>FILE</i>. A symbolic link is followed only "
                   "to a file whose own name ends in <b>.png</b>. A regular file is replaced only "
                   "once the whole image is written; a failed write, a full disk for one, is "
                   "reported with the system's reason.")},
    OptionText{"scale",
               QT_TRANSLATE_NOOP("ManualPage",
                                 "With <b>--render</b>, draw the picture <i>S</i> times as sharp, "
                                 "640<i>S</i>×400<i>S</i> pixels; <i>S</i> from 1 to 4 in steps of "
                                 "0.25 (default 1).")},
    OptionText{"legend",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "With <b>--render</b>, add a strip below the plot: the colour scale with z "
                   "values in the file's units, the z axis name and the status line (640×488 "
                   "pixels in all on a 640×400 plot).")},
    OptionText{"stats",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "With <b>--render</b>, print the rows kept and dropped, <b>kept N rows / "
                   "dropped M rows</b>, on standard output after the PNG is written (not with "
                   "<b>--render -</b>, nor when standard output goes into <i>FILE</i>). When K "
                   "rows held a missing value, <b>/ missing values in K rows</b> follows, and "
                   "when <b>--log</b> or <b>--range</b> dropped R rows, <b>/ R rows out of "
                   "range</b>.")},
    OptionText{"plot-size",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "Make the plot <i>W</i>×<i>H</i> window units, from 320×200 to 7680×4320 "
                   "(default 640×400): the size of the <b>--render</b> picture, and of the plot "
                   "when the window opens. The start view, the placing commands and the limits "
                   "of the origin and the scale grow with the plot: at 1280x800 the start view "
                   "is the 640×400 picture twice as large. In the window the plot is at least as "
                   "wide as the controls under it, 640 units.")},
    OptionText{"look",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "How the plot is drawn: <b>plain</b> (the default) or <b>clear</b>. The clear "
                   "look frames the view so that the cube and its axis names fill the plot with "
                   "a small margin (at start, on Home, after every command of the list and after "
                   "a resize), turns the view about the cube's centre, draws the dots far to "
                   "near so that a nearer point covers a farther one, always draws the ticks of "
                   "<b>--ticks</b>, and draws the axis names and the labels after the dots, on a "
                   "white backing, inside the plot and beside each other; the window's colour "
                   "bar captions show z in the file's units. The data, the status line, the "
                   "caption, the commands and the read-outs are the same in both.")},
    OptionText{"dot-size",
               QT_TRANSLATE_NOOP("ManualPage",
                                 "Draw dots <i>N</i> pixels wide, 1 to 15 (default 9); dots under "
                                 "5 pixels have no black ring, which keeps a dense cloud of a "
                                 "million points readable.")},
    OptionText{"columns",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "Read <i>FILE</i> as an ordinary CSV file (see <b>DATA FORMAT</b>) and take "
                   "the label, x, y and z from the columns <i>L</i>, <i>X</i>, <i>Y</i> and "
                   "<i>Z</i>, each a header name or a column number from 1; <b>-</b> for <i>L</i> "
                   "labels the points with their data row numbers, for instance <b>--columns "
                   "name,lon,lat,alt</b> or <b>--columns -,3,4,6</b>. Without it, a file of "
                   "another number of columns than four is refused with a reason that says so; "
                   "the window asks for the columns instead, and its reloads keep the choice.")},
    OptionText{"separator",
               QT_TRANSLATE_NOOP("ManualPage",
                                 "With <b>--columns</b>: the items are separated by <i>SEP</i>, "
                                 "one of <b>,</b>, <b>;</b> or <b>tab</b>, rather than by "
                                 "whichever of them splits the header line. With semicolons a "
                                 "decimal comma is a decimal point.")},
    OptionText{"no-exclude",
               QT_TRANSLATE_NOOP("ManualPage",
                                 "Keep every row: the check box <b>%1</b> starts unchecked."),
               Quoted::ExclusionBox},
    OptionText{"exclude",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "Drop the rows holding <i>VALUE</i> in x, y or z (default 0). <i>VALUE</i> is "
                   "a whole decimal number, such as -1, 0.5 or 1e-3; any other text is a usage "
                   "error (the window's value box reads the number its text begins with).")},
    OptionText{"view",
               QT_TRANSLATE_NOOP("ManualPage",
                                 "Start in the view <b>oblique</b> (the default, Sh1 30, Sh2 30), "
                                 "<b>top</b> (Sh1 0, Sh2 90) or <b>front</b> (Sh1 0, Sh2 0).")},
    OptionText{"sh1", QT_TRANSLATE_NOOP("ManualPage",
                                        "Start with the turn angle Sh1 at <i>DEG</i> degrees, -180 "
                                        "to 180; applied after <b>--view</b>.")},
    OptionText{"sh2", QT_TRANSLATE_NOOP("ManualPage",
                                        "Start with the tilt angle Sh2 at <i>DEG</i> degrees, -180 "
                                        "to 180; applied after <b>--view</b>.")},
    OptionText{"aspect",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "<b>auto</b> (the default) lets each axis span the cube on its own; "
                   "<b>equal</b> gives the three axes one scale: the longest range spans the box "
                   "and the others keep their share, so the box drawn is the data's box. The "
                   "axis names keep their bounds and the colours still span z's own range. The "
                   "key A switches in the window.")},
    OptionText{"log", QT_TRANSLATE_NOOP(
                          "ManualPage",
                          "Draw the named axes, a comma-separated list of <b>x</b>, <b>y</b> and "
                          "<b>z</b>, on a base-10 scale. A row whose value there is not above 0 "
                          "is dropped and counted, never drawn.")},
    OptionText{"range",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "Fix the bounds of <i>AXIS</i> (<b>x</b>, <b>y</b> or <b>z</b>) at "
                   "<i>MIN</i>..<i>MAX</i> instead of the kept rows' smallest and largest values; "
                   "may be given once for each axis (the last one counts). Rows outside are "
                   "dropped and counted. With the same <b>--range z=</b> two files colour the "
                   "same z alike. On a base-10 axis <i>MIN</i> must be above 0.")},
    OptionText{"ticks",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "Draw tick marks and values in the file's units along the three axes, at "
                   "steps of 1, 2 or 5 times a power of ten (four to six a side where such a step "
                   "exists), on a white backing over the dots and inside the plot; a value that "
                   "would cover an axis name or another value is left out. Values longer than "
                   "eight characters are written in exponent form; a base-10 axis has its ticks "
                   "at the powers of ten.")},
    OptionText{"labels",
               QT_TRANSLATE_NOOP("ManualPage",
                                 "<b>auto</b> (the default) shows labels as dates when the first "
                                 "label reads as one; <b>text</b> shows every label as its text, "
                                 "so station numbers such as 47662 stay numbers.")},
    OptionText{"watch",
               QT_TRANSLATE_NOOP(
                   "ManualPage",
                   "In the window, read the data file shown again whenever it changes on disk, "
                   "keeping the view and the labels: written in place, or replaced by a "
                   "temporary file renamed over it as editors and loggers save. A burst of "
                   "writes gives one reload; a newer change replaces a reload still running, "
                   "never a load the user started. A reload that fails keeps the plot and says "
                   "why in a note on the plot, without a message box. The key W switches it. Not "
                   "with <b>--render</b>.")},
};

// Holds no prose, only a marker: manualPage() puts one tagged entry for each option that is not
// hidden from the help in its place.
constexpr std::array kOptions{Block{Shape::Options}};

// A marker as well, replaced by a single entry for FILE, whose text is the file description handed
// to manualPage().
constexpr std::array kArguments{Block{Shape::Argument}};

// A tag without markup, such as "Shift", is set in bold as a whole by tagText(). "no modifier" is
// marked for translation because it is wording, while the names of keys are the same in both
// languages.
constexpr std::array kMouse{
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Dragging over the plot with the left button changes the view; the modifier keys "
              "held choose how. One pixel of movement changes the view by one step. Over more "
              "than 10,000,000 points, the plot shows every k-th point (at least 2,000,000) and "
              "every labelled point while the button is held, and every point again once it is "
              "let go or a key, the wheel or a command is used.")},
    Block{Shape::Tagged, QT_TRANSLATE_NOOP("ManualPage", "no modifier"),
          QT_TRANSLATE_NOOP("ManualPage",
                            "Turn: moving right lowers Sh1 by one degree per pixel, moving down "
                            "raises Sh2. An angle leaving -180 to 180 jumps to the opposite "
                            "limit.")},
    Block{Shape::Tagged, "Shift",
          QT_TRANSLATE_NOOP("ManualPage",
                            "Move the origin, within 0 to 630 across and 0 to 400 down (on a "
                            "larger plot, grown with it).")},
    Block{Shape::Tagged, "Ctrl",
          QT_TRANSLATE_NOOP("ManualPage",
                            "Scale by the horizontal movement, within 0 to 350 pixels per unit "
                            "(grown with a larger plot).")},
    Block{Shape::Tagged, "Shift+Ctrl",
          QT_TRANSLATE_NOOP("ManualPage",
                            "Change the z ratio by 0.01 per pixel of horizontal movement, within "
                            "0 to 1.")},
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP("ManualPage",
                            "Other modifiers (Alt, for instance) redraw the plot without changing "
                            "the view.")},
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Turning the mouse wheel over the plot scales the view as a <b>Ctrl</b> drag does, "
              "within the same limits: one notch away from you is 10 pixels of movement to the "
              "right and makes the scale 10 pixels per unit larger, one notch towards you makes "
              "it 10 smaller. Finer wheels count in proportion. The view scales around the "
              "pointer: the point of the plot under it stays under it, as far as the origin's "
              "limits allow.")},
    Block{Shape::Paragraph,
          nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Resting the pointer on a point shows its label, its data row and its x, y and z "
              "as the file holds them. Resting it on the colour bar shows the z value there; on "
              "the check box <b>%1</b> or its value, how many rows the last load kept and "
              "dropped."),
          {Quoted::ExclusionBox}},
    Block{Shape::Paragraph,
          nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "A right-click labels the point nearest to the pointer, within about 316 pixels; a "
              "point is labelled once. A label belongs to its row of the file: a reload with "
              "another exclusion setting shows it on the same row's point, and hides it while "
              "that row is dropped. Labels stay across reloads until <b>%1</b> removes them; a "
              "middle-click on a labelled point removes its label alone."),
          {Quoted::ClearLabelsCommand}},
    Block{Shape::Paragraph,
          nullptr,
          QT_TRANSLATE_NOOP("ManualPage",
                            "A file dropped on the plot is loaded and shown; the current file "
                            "(the one <b>%1</b> reads again) stays as it was."),
          {Quoted::ReloadCommand}},
};

// A tag naming two keys carries its own markup, so that the comma between them stays in plain
// type; a tag such as "Home" needs none. The Example after Ctrl+Shift+C has to stay directly
// behind that Tagged block, because its indentation depends on the shape of the block before it.
constexpr std::array kKeys{
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP("ManualPage", "The plot takes the keyboard focus by a click or Tab.")},
    Block{Shape::Tagged, QT_TRANSLATE_NOOP("ManualPage", "<b>Left</b>, <b>Right</b>"),
          QT_TRANSLATE_NOOP("ManualPage", "Turn Sh1 as a drag of 5 pixels that way does.")},
    Block{Shape::Tagged, QT_TRANSLATE_NOOP("ManualPage", "<b>Up</b>, <b>Down</b>"),
          QT_TRANSLATE_NOOP("ManualPage", "Turn Sh2 as a drag of 5 pixels that way does.")},
    Block{Shape::Tagged, QT_TRANSLATE_NOOP("ManualPage", "Shift+arrows"),
          QT_TRANSLATE_NOOP("ManualPage", "Move the origin 10 pixels that way.")},
    Block{Shape::Tagged, "<b>+</b>, <b>-</b>",
          QT_TRANSLATE_NOOP("ManualPage", "Scale the view by 10 pixels per unit.")},
    Block{Shape::Tagged, "Home",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Return to the start view: the angles, the scale, the origin and the z ratio the "
              "window started with (grown with the plot; framed again in the clear look).")},
    Block{Shape::Tagged, "L",
          QT_TRANSLATE_NOOP("ManualPage",
                            "Switch between the plain and the clear look (see <b>--look</b>).")},
    Block{Shape::Tagged, "T",
          QT_TRANSLATE_NOOP("ManualPage",
                            "Switch every label between its text and its date form, and redraw "
                            "(for later loads too).")},
    Block{Shape::Tagged, "<b>[</b>, <b>]</b>",
          QT_TRANSLATE_NOOP("ManualPage",
                            "Make the dots a pixel smaller or larger, 1 to 15 (see "
                            "<b>--dot-size</b>).")},
    Block{Shape::Tagged, "A",
          QT_TRANSLATE_NOOP("ManualPage",
                            "Switch between each axis spanning the cube and one scale for all "
                            "axes (see <b>--aspect</b>).")},
    Block{Shape::Tagged, "W",
          QT_TRANSLATE_NOOP("ManualPage",
                            "Switch the watch of the data file shown on or off (see "
                            "<b>--watch</b>); a tooltip on the plot says which.")},
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP("ManualPage", "These work anywhere in the window:")},
    Block{Shape::Tagged,
          "Ctrl+O",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Choose a data file as <b>%1</b> does, and draw it at once; cancelling changes "
              "nothing. The file becomes the current file once it is drawn: a refused or "
              "cancelled one leaves the current file as it was."),
          {Quoted::ChooseFileCommand}},
    Block{Shape::Tagged,
          "F5",
          QT_TRANSLATE_NOOP("ManualPage", "Read the current file again, as <b>%1</b> does."),
          {Quoted::ReloadCommand}},
    Block{Shape::Tagged, "F11",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Show the window full screen, or as it was. The window can also be resized and "
              "maximised: the plot takes the room, and the colour bar and the controls keep "
              "their place under it.")},
    Block{Shape::Tagged,
          "Ctrl+S",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Save the plot as a PNG image of the plot's size (640×400 at start), exactly as "
              "the window shows it, labels included. The dialog's file types also offer it with "
              "the colour scale below it (<b>%1</b>) and at twice the resolution (<b>%2</b>). "
              "The save dialog proposes the folder and the name of the data file shown, with "
              "<b>.png</b> in place of its suffix (<b>run.csv</b> gives <b>run.png</b>). Before "
              "an existing file is replaced the window asks, naming the file that would be "
              "replaced (for a symbolic link, the file it leads to); answering No brings the "
              "dialog back. The data file shown is never replaced, under whatever name, nor the "
              "end of a link not named <b>.png</b>. The file is replaced only once the whole "
              "image is written; when it cannot be written a message names it and no file is "
              "left behind."),
          {Quoted::LegendPicture, Quoted::SharpPicture}},
    Block{Shape::Tagged, "Ctrl+C",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Copy the plot to the clipboard as an image: the picture Ctrl+S writes (640×400, "
              "or the plot's size when it has grown), labels included.")},
    Block{Shape::Tagged, "Ctrl+Shift+C",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Copy the view as a command line to the clipboard, with the plot's size, the "
              "exclusion, label, scale and look options in use and the data file's full name "
              "quoted for the shell. Run with <b>--render</b> <i>OUT.png</i>, or without it to "
              "open the window, it draws the same picture (the clear look frames the plot "
              "afresh, as Home does; labels set by clicking are not part of it). For instance:")},
    Block{Shape::Example, nullptr,
          "quelmora --sh1 25 --sh2 30 --origin 319.5,199.5 --size 200 --zratio 0.7 "
          "/data/run.csv"},
    Block{Shape::Tagged, "F1",
          QT_TRANSLATE_NOOP("ManualPage",
                            "Show a window listing the mouse actions, the keys and the commands; "
                            "the main window stays usable while it is open.")},
    Block{Shape::Tagged,
          "Ctrl+Q",
          QT_TRANSLATE_NOOP("ManualPage", "End the program, as <b>%1</b> does."),
          {Quoted::QuitCommand}},
};

// The figure 21 in the first text is typed by hand and counts the separator too. It has to be
// changed together with kCommandEntries, from which the Commands block makes the list itself.
constexpr std::array kCommands{
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "The drop-down list at the bottom right holds 21 commands; picking one from the "
              "open list (a click, or Return on the highlighted entry) runs it and redraws the "
              "plot. The mouse wheel and the keys over the closed list run nothing.")},
    Block{Shape::Commands},
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP("ManualPage",
                            "The line below the colour bar shows the view; at start it reads:")},
    Block{Shape::Example, nullptr, "Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=190"},
};

/// What each entry of the command list does, in the list's order; %1 is filled with the
/// entry's figure, or the quoted window text.
struct CommandEffect {
    // Holds %1 exactly when the figure or the quote is set. An entry can use one of them but not
    // both, since manualPage() looks at the quote only when the figure is null.
    const char* text;
    // Kept apart from the text so that entries differing only in their number share one
    // translation: the three for Sh1 use the same sentence with 0, 90 and -90.
    const char* figure = nullptr;
    Quoted quote = Quoted::None;
};

// Parallel to kCommandEntries: the effect at a place is printed under the command name of that
// place. The size follows kCommandEntries, so one effect too many does not compile, but one too
// few leaves a null text at the end without an error, and a wrong order goes unnoticed as well.
constexpr std::array<CommandEffect, kCommandEntries.size()> kCommandEffects{
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage",
                                    "Choose the current file with the open dialog; it is read "
                                    "by the next <b>%1</b>. Cancelling the dialog ends the "
                                    "program."),
                  nullptr, Quoted::ReloadCommand},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "End the program.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "A separator; only redraws.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Show or hide the dotted lines of the cube.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage",
                                    "Read the current file again with the exclusion setting as "
                                    "it stands, keeping the labels.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Remove every label.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Oblique view: Sh1 30, Sh2 30.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Top view: Sh1 0, Sh2 90.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Front view: Sh1 0, Sh2 0.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Set the turn angle Sh1 to %1."), "0"},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Set the turn angle Sh1 to %1."), "90"},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Set the turn angle Sh1 to %1."), "-90"},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Set the tilt angle Sh2 to %1."), "0"},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Set the tilt angle Sh2 to %1."), "90"},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Set the tilt angle Sh2 to %1."), "-90"},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Large: origin at 130,380 and scale 350.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Small: origin at the centre and scale 190.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Origin at 130,380.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Origin at the centre, 319.5,199.5.")},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Set the z ratio to %1."), "0.7"},
    CommandEffect{QT_TRANSLATE_NOOP("ManualPage", "Set the z ratio to %1."), "1.0"},
};

// Settings to be typed stand between bold tags for more than their looks: roffText() treats text
// in a font as literal, so no line break is offered inside it.
constexpr std::array kDisplay{
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "On a high-density screen (a device pixel ratio above 1, or "
              "<b>QT_SCALE_FACTOR=2</b>) the plot and the colour bar are drawn at the screen's "
              "resolution with the same geometry in window units. The window opens at 644×486 "
              "window units; when it does not fit the screen at the chosen scale, choose a "
              "smaller one (for instance <b>QT_SCALE_FACTOR=1.5</b>). Axis names and labels are "
              "shown up to 256 characters, then “…”.")},
};

// The button is quoted through CancelButton and not written out, so that the page names it with
// the translation kept under the context "WindowLoad".
constexpr std::array kLoading{
    Block{Shape::Paragraph,
          nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "A file that takes longer than about 0.3 seconds to read shows its progress (the "
              "rows read and the share of the file) with a <b>%1</b> button; a cancelled load "
              "changes nothing that is shown. The window stays usable while a file loads: a "
              "drop, <b>Ctrl+O</b> or <b>F5</b> replaces the running load with the new one, and "
              "closing the window stops the load and ends the program. Line breaks, tabs and "
              "other control characters in a file name show in the caption and the messages as "
              "their visible pictures (“␊”, “␉”). File names that are not UTF-8 (old Shift_JIS "
              "names) open from the command line, the open dialog and a drop alike; a picture "
              "is saved only under a UTF-8 name (<b>--render</b> refuses another)."),
          {Quoted::CancelButton}},
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Reading and drawing use one thread per processor the program may run on (its CPU "
              "affinity, fewer under a control group's CPU quota), at most eight. When the "
              "system gives fewer (a process limit such as <b>prlimit --nproc</b>, a "
              "container's pids limit), <b>--render</b> works with the threads it gets, down to "
              "one, and draws the same picture.")},
};

// These codes have to agree with main(): it returns 2 for a usage error, 1 when the text of a
// printing option cannot be written, and the result of runHeadlessRender() for a render.
constexpr std::array kExitStatus{
    Block{
        Shape::Tagged, "0",
        QT_TRANSLATE_NOOP("ManualPage", "Success, also after <b>--help</b> and <b>--version</b>.")},
    Block{Shape::Tagged, "1",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "<b>--render</b> could not read <i>FILE</i> (including a file that changed while "
              "it was read) or could not write the PNG; the reason is printed on standard error "
              "and no PNG is written. Also when what <b>--stats</b>, <b>--help</b> or "
              "<b>--version</b> prints cannot be written (a full or closed standard output).")},
    Block{Shape::Tagged, "2",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "The command line is not valid; a short usage text names the problem. This "
              "includes an <i>OUT.png</i> whose name asks for another format, one that is the "
              "data file, and a link to a file not named <b>.png</b>.")},
};

// What is said of QT_QPA_PLATFORM rests on main(), which sets that variable to "offscreen" and
// unsets the scaling and theme variables before the application object of a render is made.
constexpr std::array kEnvironment{
    Block{Shape::Tagged, "<b>LANGUAGE</b>, <b>LC_ALL</b>, <b>LC_MESSAGES</b>, <b>LANG</b>",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Choose the interface's language as Qt reads them: the languages they name are "
              "taken in order (<b>LANGUAGE</b> first, a list such as <b>de:ja</b>), and the "
              "first that has a translation wins. <b>C</b> and <b>POSIX</b> (or no locale at "
              "all) mean Japanese, the original interface; any other language without a "
              "translation means English. <b>--lang</b> overrides them. Axis names, labels, the "
              "file's name and count in the caption and the status line's figures are data and "
              "stay as they are in every language.")},
    Block{Shape::Tagged, "QT_QPA_PLATFORM",
          QT_TRANSLATE_NOOP(
              "ManualPage",
              "Ignored by <b>--render</b>, which always draws on the offscreen platform and "
              "needs no display; the desktop's theme, scale factors and font resolution do not "
              "change its pixels either.")},
};

// Each paragraph introduces the example behind it, so the pairs have to be moved together. The
// command lines are not translated.
constexpr std::array kExamples{
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP("ManualPage",
                            "Show a file from its bottom corner with the z axis at full length:")},
    Block{Shape::Example, nullptr, "quelmora --origin 130,380 --size 350 --zratio 1 data.csv"},
    Block{Shape::Paragraph, nullptr,
          QT_TRANSLATE_NOOP("ManualPage",
                            "Draw the top view of a file without the dotted lines into a PNG:")},
    Block{Shape::Example, nullptr, "quelmora --view top --no-aux --render plot.png data.csv"},
};

/// The sections after the synopsis, in order.
constexpr std::array kSections{
    Section{QT_TRANSLATE_NOOP("ManualPage", "DESCRIPTION"), kDescription},
    Section{QT_TRANSLATE_NOOP("ManualPage", "DATA FORMAT"), kDataFormat},
    Section{QT_TRANSLATE_NOOP("ManualPage", "OPTIONS"), kOptions},
    Section{QT_TRANSLATE_NOOP("ManualPage", "ARGUMENTS"), kArguments},
    Section{QT_TRANSLATE_NOOP("ManualPage", "MOUSE"), kMouse},
    Section{QT_TRANSLATE_NOOP("ManualPage", "KEYS"), kKeys},
    Section{QT_TRANSLATE_NOOP("ManualPage", "COMMANDS"), kCommands},
    Section{QT_TRANSLATE_NOOP("ManualPage", "DISPLAY"), kDisplay},
    Section{QT_TRANSLATE_NOOP("ManualPage", "LOADING"), kLoading},
    Section{QT_TRANSLATE_NOOP("ManualPage", "EXIT STATUS"), kExitStatus},
    Section{QT_TRANSLATE_NOOP("ManualPage", "ENVIRONMENT"), kEnvironment},
    Section{QT_TRANSLATE_NOOP("ManualPage", "EXAMPLES"), kExamples},
};

/// Returns the manual page's text @p text in the interface's language.
[[nodiscard]] QString pageWord(const char* text) {
    // The context has to be the one the texts are marked with. Without a matching translation the
    // source text itself is returned.
    return QCoreApplication::translate("ManualPage", text);
}

/// Returns the window's text @p quote names, in the interface's language.
[[nodiscard]] QString quotedText(Quoted quote) {
    // There is no default label, so a compiler can warn when an enumerator is added without its
    // case. The return after the switch serves only a value that is no enumerator.
    switch (quote) {
        case Quoted::None:
            return {};
        case Quoted::ExclusionBox:
            // The key is a text of the context "Form1", not of this page, and has to be repeated
            // exactly, half-width kana included. Otherwise the lookup finds nothing and the
            // Japanese text stands in the English page.
            return QCoreApplication::translate("Form1", "除去ﾃﾞｰﾀ");
        case Quoted::CancelButton:
            return QCoreApplication::translate("WindowLoad", "キャンセル");
        case Quoted::StandardInput:
            return standardInputCaption();
        case Quoted::ChooseFileCommand:
            // The numbers 0, 1, 4 and 5 in these cases are places in the command list. They follow
            // the same order as kCommandEffects, where place 0 chooses a file, 1 ends the program,
            // 4 reads the file again and 5 removes the labels. Nothing checks them, so moving a
            // command means changing them too.
            return commandText(0);
        case Quoted::QuitCommand:
            return commandText(1);
        case Quoted::ReloadCommand:
            return commandText(4);
        case Quoted::ClearLabelsCommand:
            return commandText(5);
        case Quoted::LegendPicture:
            // Places 1 and 2 of kPictureKinds are what the text on Ctrl+S presents as the picture
            // with the colour scale and the one at twice the resolution; reordering that table
            // would swap the names on the page.
            return QCoreApplication::translate("PlotExport", kPictureKinds.at(1).filter);
        case Quoted::SharpPicture:
            return QCoreApplication::translate("PlotExport", kPictureKinds.at(2).filter);
    }
    return {};
}

/// Whether the minus sign at @p at of @p text joins two words ("comma-separated"), which roff
/// writes as a hyphen, rather than belonging to an option ("--no-aux") or a number ("-90").
[[nodiscard]] bool isHyphen(const QString& text, qsizetype at) {
    // Only ASCII letters count. QChar::isLetter() would accept kana and ideographs too, and a
    // minus sign beside those joins no words in this sense.
    const auto isLatinLetter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    // The tests of the position come first, so the characters before and after it can be read
    // without leaving the text. A minus sign beside a digit, a blank or another minus sign is
    // refused here, which covers "-90", "1e-3" and both signs that open "--render".
    if (at == 0 || at + 1 >= text.size() || !isLatinLetter(text.at(at - 1)) ||
        !isLatinLetter(text.at(at + 1))) {
        return false;
    }
    // Letters on both sides are not enough, so the word is followed back to its first character.
    // In "--no-aux" the sign after "no" stands between letters, but the walk ends on the leading
    // "-" and the answer is no. In "comma-separated" it ends on "c" and the answer is yes.
    qsizetype start = at;
    // The limit of 0x80 stops the walk at Japanese characters, which count as letters as well. An
    // option written directly behind a Japanese word is thus still seen to begin with its minus
    // sign.
    while (start > 0 && (text.at(start - 1).isLetterOrNumber() || text.at(start - 1) == u'-') &&
           text.at(start - 1).unicode() < 0x80) {
        --start;
    }
    return text.at(start) != u'-';
}

/// Whether @p c is a wide character of Japanese text: kana, ideographs, full-width forms.
[[nodiscard]] bool isWide(QChar c) {
    // Half-width kana, as in the name of the exclusion box, lie above 0xFF60 and are not wide
    // here, so no break is offered between them. The halves of a surrogate pair fall outside all
    // three ranges too, so a pair is never split.
    const char16_t code = c.unicode();
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF01 && code <= 0xFF60);
}

/// Whether a line may break between the wide characters @p before and @p after, as Japanese
/// text breaks: anywhere but after an opening bracket or before a closing one, punctuation, a
/// small kana or a prolonged sound mark.
[[nodiscard]] bool mayBreakBetween(QChar before, QChar after) {
    // Static because the test runs for nearly every character of running text; the two sets are
    // built once, on the first call.
    static const QString kNoBreakAfter = QStringLiteral("（「『【〔［｛〈《");
    static const QString kNoBreakBefore = QStringLiteral(
        "、。，．）」』】〕］｝〉》ー・：；？！ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽ"
        "ヾ");
    // Both neighbours have to be wide, so no break is added between Japanese and Latin text. "点を"
    // may break; "点、" may not, because the comma must not begin a line, and neither may "（点",
    // because the bracket must not end one.
    return isWide(before) && isWide(after) && !kNoBreakAfter.contains(before) &&
           !kNoBreakBefore.contains(after);
}

/// Returns @p text escaped for roff. With @p literal (an option, a value, a window's text) every
/// minus sign is one and the text is kept on one line; else the minus signs that join words are
/// hyphens, and Japanese text may break between its characters, as it has no blanks to break
/// at.
[[nodiscard]] QString escaped(const QString& text, bool literal) {
    QString out;
    // An estimate, not a limit: a wide character followed by a break mark takes three places, and
    // the string grows by itself when the room runs out.
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash begins an escape in roff, and \e prints one. The loop reads the source text
        // and writes to another string, so the escapes added here are not escaped a second time.
        if (c == u'\\') {
            out += QStringLiteral("\\e");
        } else if (c == u'-' && (literal || !isHyphen(text, i))) {
            // Roff takes a bare "-" for a hyphen, which may be shown as a different character and
            // may end a line. With \- an option such as --render can be searched for in the page
            // and copied from it.
            out += QStringLiteral("\\-");
        } else {
            out += c;
        }
        // The mark \: allows a line to end there without printing a hyphen, so "点を" becomes
        // "点\:を". It goes behind the character just written, and the test of the length keeps it
        // from following the last one. Since roffText() hands over one piece at a time, no break
        // is offered across a change of font.
        if (!literal && i + 1 < text.size() && mayBreakBetween(c, text.at(i + 1))) {
            out += QStringLiteral("\\:");
        }
    }
    return out;
}

/// Keeps a line that would begin with a control character ("." or "'") as text.
[[nodiscard]] QString guardLines(const QString& text) {
    // Each line is tested by itself, as an example may hold several and roff looks for requests at
    // the start of every line.
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.startsWith(u'.') || line.startsWith(u'\'')) {
            // \& prints nothing, but it takes the first place on the line, so roff reads the rest
            // as text. Without it a line such as ".png ..." would be taken for a request and would
            // vanish from the page.
            line.prepend(QStringLiteral("\\&"));
        }
    }
    return lines.join(u'\n');
}

}  // namespace

// Cuts the text at each "<", escapes the piece before it under the font in force, and puts a font
// escape in place of the tag. So "see <b>--look</b>." becomes "see \fB\-\-look\fR.". The input has
// to be markup that is not yet roff, since backslashes in it would be made visible.
QString roffText(const QString& text) {
    QString out;
    // Serves as the literal flag for escaped() as well, because text in bold or italic is what a
    // user types or reads in the window. It is a single flag and no stack: tags cannot be nested,
    // and either closing tag returns to the roman font.
    bool inFont = false;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype tag = text.indexOf(u'<', from);
        // When no tag is left, the piece reaches to the end of the text and the loop stops after
        // escaping it. An empty piece, as between two adjoining tags, adds nothing.
        const qsizetype end = tag < 0 ? text.size() : tag;
        out += escaped(text.mid(from, end - from), inFont);
        if (tag < 0) {
            break;
        }
        const QStringView rest = QStringView(text).mid(tag);
        if (rest.startsWith(u"<b>") || rest.startsWith(u"<i>")) {
            // The condition above has let through only <b> and <i>, so a second character other
            // than "b" means italic.
            out += rest.at(1) == u'b' ? QStringLiteral("\\fB") : QStringLiteral("\\fI");
            inFont = true;
            // Steps over the three characters of an opening tag; a closing one below has four.
            from = tag + 3;
        } else if (rest.startsWith(u"</b>") || rest.startsWith(u"</i>")) {
            out += QStringLiteral("\\fR");
            inFont = false;
            from = tag + 4;
        } else {
            // A "<" that begins none of the four known tags is kept as text. Only that one
            // character is passed, so what follows it is still searched for tags and the loop
            // cannot stand still.
            out += u'<';
            from = tag + 1;
        }
    }
    // Comes last, over the joined pieces, because only then is it known what begins a line. A
    // piece such as ".png" inside bold tags follows \fB on its line and needs no guard, while a
    // guard on every piece would also mark dots in the middle of a line.
    return guardLines(out);
}

namespace {

/// Returns @p text of the page in roff, its %1 and %2 filled with the window's texts @p quotes
/// names (in bold, as the markup around them asks).
[[nodiscard]] QString blockText(const char* text, const std::array<Quoted, 2>& quotes) {
    // The translation comes before the filling, as the catalogue knows the text with its
    // placeholders still in it.
    QString filled = pageWord(text);
    for (const Quoted quote : quotes) {
        if (quote != Quoted::None) {
            // arg() replaces the lowest numbered placeholder left in the text, so the first name
            // fills %1 and the next one %2. That holds even when a translation puts %2 before %1.
            filled = filled.arg(quotedText(quote));
        }
    }
    // The markup is read after the filling, so a window text that stands between bold tags is
    // escaped as literal text: its minus signs stay minus signs and it is not broken across lines.
    return roffText(filled);
}

/// Returns what the page says of @p option in roff: its own text where it has one, else
/// --help's.
[[nodiscard]] QString optionText(const QCommandLineOption& option) {
    // names() holds the short and the long forms of an option, so an entry matches by its long
    // name wherever that stands among them.
    for (const OptionText& entry : kOptionTexts) {
        if (option.names().contains(QLatin1StringView(entry.name))) {
            return blockText(entry.text, {entry.quote, Quoted::None});
        }
    }
    // The option's own description is not a text of the context "ManualPage", so it is not looked
    // up here. It is still escaped like prose, and bold or italic tags in it would take effect.
    return roffText(option.description());
}

/// Returns the tag @p tag in roff: bold unless its markup chooses.
[[nodiscard]] QString tagText(const QString& tag) {
    // Any "<" is taken as a sign that the tag has its own markup. "Home" is wrapped and comes out
    // bold as a whole, while "<b>Up</b>, <b>Down</b>" passes unchanged and keeps its comma plain.
    return tag.contains(u'<') ? roffText(tag) : roffText(QStringLiteral("<b>%1</b>").arg(tag));
}

/// Returns the names of @p option as a tag: "-h, --help", "--render OUT.png".
[[nodiscard]] QString optionTag(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names()) {
        // A name of one letter takes one dash and a longer one two, so "h" and "help" give -h and
        // --help. Each name is set in bold by itself, which leaves the comma added by join() in
        // plain type.
        names.append(
            tagText((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
    }
    QString tag = names.join(QStringLiteral(", "));
    // An option without a value name is a plain switch and ends with its names. The tag already
    // holds roff at this point, so only the value name is escaped and the italic is written by
    // hand; sending the whole tag through roffText() would print its font escapes as text.
    if (!option.valueName().isEmpty()) {
        tag += QStringLiteral(" \\fI%1\\fR").arg(escaped(option.valueName(), true));
    }
    return tag;
}

// Adds a tag with its indented text. The request .TP takes the next line as the tag and what
// follows as the text, so the tag has to be a single line, and both have to be escaped by the
// caller.
void appendTagged(QString& page, const QString& tag, const QString& text) {
    page += QStringLiteral(".TP\n") + tag + u'\n' + text + u'\n';
}

// Adds an example that stands on its own: .RS and .RE indent it by 4, and .EX and .EE keep its
// line breaks. The text is escaped as literal, since it is a command line or data that a reader
// may copy.
void appendExample(QString& page, const char* text) {
    // The escaping has to come before the guarding. The other way round, the backslash of the
    // guard would itself be escaped and printed.
    page += QStringLiteral(".PP\n.RS 4\n.EX\n") +
            guardLines(escaped(QString::fromUtf8(text), true)) + QStringLiteral("\n.EE\n.RE\n");
}

}  // namespace

// Assembles the page from top to bottom in one string. Texts are looked up while it is built, so
// the interface's language has to be installed before the call. The options appear in the order
// given, and the file description becomes the text under FILE.
QString manualPage(const QList<QCommandLineOption>& options, const QString& fileDescription) {
    // Left-adjusted: Japanese lines stretched to both margins would gape.
    QString page = QStringLiteral(".TH QUELMORA 1 \"\" \"Quelmora %1\" \"%2\"\n.ad l\n")
                       .arg(QLatin1StringView(kVersionText),
                            pageWord(QT_TRANSLATE_NOOP("ManualPage", "User Commands")));
    // The line of the name, a \- and a short description is the form that tools such as whatis and
    // apropos read from a manual page, so its shape has to be kept.
    page += QStringLiteral(".SH \"%1\"\nquelmora \\- %2\n")
                .arg(pageWord(QT_TRANSLATE_NOOP("ManualPage", "NAME")),
                     roffText(pageWord(
                         QT_TRANSLATE_NOOP("ManualPage", "desktop viewer for 3D point data"))));
    // Fills %2 in both forms of the synopsis below.
    const QString optionsWord = roffText(pageWord(QT_TRANSLATE_NOOP("ManualPage", "options")));
    // Two forms of the command, each between .SY and .YS: one that opens the window and one that
    // renders. Requests such as .RI change the font from one argument to the next, here roman for
    // the brackets and italic for the word between them. Arguments are divided at blanks, so the
    // translation of "options" has to be one word, or the fonts would fall on the wrong parts.
    page += QStringLiteral(
                ".SH \"%1\"\n.SY quelmora\n.RI [ %2 ]\n.RI [ FILE ]\n.YS\n"
                ".SY quelmora\n.B \\-\\-render\n.I OUT.png\n.RB [ \\-\\-legend ]\n"
                ".RB [ \\-\\-scale\n.IR S ]\n.RB [ \\-\\-stats ]\n.RB [ \\-\\-plot\\-size\n"
                ".IR W x H ]\n.RI [ %2 ]\n.I FILE\n.YS\n")
                .arg(pageWord(QT_TRANSLATE_NOOP("ManualPage", "SYNOPSIS")), optionsWord);

    for (const Section& section : kSections) {
        // The quotes keep a title of several words, such as DATA FORMAT, one argument of the
        // request.
        page += QStringLiteral(".SH \"%1\"\n").arg(roffText(pageWord(section.title)));
        // The shape of the block before, within this section only. It starts afresh for each
        // section, so an example that opened one would not be taken to belong to a tag in the
        // section before.
        Shape last = Shape::Paragraph;
        for (const Block& block : section.blocks) {
            switch (block.shape) {
                case Shape::Paragraph:
                    page += QStringLiteral(".PP\n") + blockText(block.text, block.quotes) + u'\n';
                    break;
                case Shape::Bullet:
                    // A bullet as the mark of an indented paragraph, with the text set in by two.
                    page += QStringLiteral(".IP \\(bu 2\n") + blockText(block.text, block.quotes) +
                            u'\n';
                    break;
                case Shape::Tagged:
                    // The tag is looked up even when it is not marked for translation; one such as
                    // "Home" then comes back as it is.
                    appendTagged(page, tagText(pageWord(block.tag)),
                                 blockText(block.text, block.quotes));
                    break;
                case Shape::Example:
                    // Under a tag, the example stays indented with the tag's text.
                    if (last == Shape::Tagged) {
                        // An .IP without arguments keeps the indentation that the .TP before it
                        // set up. The .PP in appendExample() would end it and move the example
                        // back towards the margin, away from the text it belongs to.
                        page += QStringLiteral(".IP\n.EX\n") +
                                guardLines(escaped(QString::fromUtf8(block.text), true)) +
                                QStringLiteral("\n.EE\n");
                    } else {
                        appendExample(page, block.text);
                    }
                    break;
                case Shape::Options:
                    for (const QCommandLineOption& option : options) {
                        // Hidden options are left out here as they are left out of --help, so the
                        // page does not name an option that the help keeps to itself.
                        if (!option.flags().testFlag(QCommandLineOption::HiddenFromHelp)) {
                            appendTagged(page, optionTag(option), optionText(option));
                        }
                    }
                    break;
                case Shape::Argument:
                    // The tag is given as finished roff and so bypasses tagText(), which would
                    // escape its backslashes and set it in bold.
                    appendTagged(page, QStringLiteral("\\fIFILE\\fR"), roffText(fileDescription));
                    break;
                case Shape::Commands:
                    // The kind of an entry is not tested, unlike in helpTables(), so the separator
                    // gets an entry of its own here with its text from kCommandEffects. Names and
                    // effects are matched by the index alone.
                    for (std::size_t i = 0; i < kCommandEntries.size(); ++i) {
                        const CommandEffect& effect = kCommandEffects.at(i);
                        QString text = pageWord(effect.text);
                        // An entry with neither a figure nor a quote has no placeholder, and arg()
                        // is not called for it, as Qt warns about an argument without a place.
                        // With the figure "90" the text "Set the turn angle Sh1 to %1." becomes
                        // "Set the turn angle Sh1 to 90.".
                        if (effect.figure != nullptr) {
                            text = text.arg(QLatin1StringView(effect.figure));
                        } else if (effect.quote != Quoted::None) {
                            text = text.arg(quotedText(effect.quote));
                        }
                        // The effect is escaped after the filling, so the sign of a figure such as
                        // -90 is written as a minus sign and not as a hyphen.
                        appendTagged(page, tagText(commandText(static_cast<int>(i))),
                                     roffText(text));
                    }
                    break;
            }
            // Set after the switch, so that the Example case above still sees the block before its
            // own.
            last = block.shape;
        }
    }
    return page;
}

}  // namespace quelmora
