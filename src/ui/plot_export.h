#pragma once

#include <array>
#include <optional>

#include <QImage>
#include <QString>
#include <QtGlobal>

#include "ui/write_result.h"

namespace quelmora {

/// A picture of the plot that the save dialog offers, by its name filter.
struct PictureKind {
    const char* filter;  ///< of the translation context "PlotExport"
    bool withLegend;     ///< the legend strip below the plot
    double scale;        ///< the drawing scale: 2 gives 1280 x 800 for the plot
};

/// The pictures the save dialog offers, the plain one first (preselected).
inline constexpr std::array kPictureKinds{
    PictureKind{QT_TRANSLATE_NOOP("PlotExport", "PNG 画像 (*.png)"), false, 1.0},
    PictureKind{QT_TRANSLATE_NOOP("PlotExport", "PNG 画像・カラースケール付き (*.png)"), true, 1.0},
    PictureKind{QT_TRANSLATE_NOOP("PlotExport", "PNG 画像・2 倍の解像度 (*.png)"), false, 2.0},
    PictureKind{
        QT_TRANSLATE_NOOP("PlotExport", "PNG 画像・カラースケール付き・2 倍の解像度 (*.png)"), true,
        2.0},
};

/// The name filter of the plain picture, and the suffix a name typed without one gets.
inline constexpr const char* kPngFilter = kPictureKinds.front().filter;
inline constexpr char kPngSuffix[] = "png";

/// Returns the image file proposed for the plot of @p dataFile: the data file's folder (made
/// absolute against the current folder) and its name with the last suffix replaced by .png
/// (run.csv gives run.png, run.2018.csv gives run.2018.png, run gives run.png).
[[nodiscard]] QString suggestedImagePath(const QString& dataFile);

/// Which existing files a PNG write may go into, besides regular ones.
enum class PngTargets {
    /// Regular files only: anything else is refused, as a pipe would hold a window up until a
    /// reader comes.
    RegularOnly,
    /// Also an existing pipe or character device (/dev/stdout), written into directly. A folder
    /// or a block device is still refused.
    PipesAndDevices,
};

/// Why a PNG could not be written.
struct PngWriteFailure {
    enum class Step {
        Encode,  ///< the image could not be encoded as PNG
        Refuse,  ///< the target is not a file the PNG may go into
        Open,    ///< the target, or the temporary file beside it, could not be opened
        Write,   ///< the bytes could not be written (the disk is full, for one)
        Commit,  ///< the finished file could not replace the target
    };
    Step step;
    QString reason;  ///< the system's reason (the encoder's for Encode), on one line
};

/// Writes @p image to @p path as PNG (encodePng). A regular or new file is written through a
/// temporary file beside it that replaces it only once complete, so a failed write leaves no
/// file, or the old one unchanged; a pipe or a character device that @p targets allows is
/// written into directly and stays what it is; a terminal is not written into.
using PngWrite = WriteResult<PngWriteFailure>;
[[nodiscard]] PngWrite writePngFile(const QImage& image, const QString& path,
                                    PngTargets targets = PngTargets::RegularOnly);

/// Writes @p image as PNG to the standard output, which must not be a terminal.
[[nodiscard]] PngWrite writePngToStandardOutput(const QImage& image);

/// Writes @p image to the regular file @p path as PNG (see writePngFile), as Ctrl+S saves the
/// plot. A failure is a one-line Japanese message naming the file and the reason (the system's
/// own, such as a full disk).
[[nodiscard]] WriteResult<QString> savePlotImage(const QImage& image, const QString& path);

/// Returns why the save refuses to write the plot of @p dataFile to @p path, when it does: the
/// data file itself under any name, or a link to a file not named .png (checkTarget). A one-line
/// Japanese message naming the file, and the data file or the link's end.
[[nodiscard]] std::optional<QString> saveRefusal(const QString& path, const QString& dataFile);

/// Returns the question asked before the existing file @p path is replaced, naming the file that
/// would be: the end of its links when @p path is a symbolic link (linkEnd).
[[nodiscard]] QString replaceQuestion(const QString& path);

}  // namespace quelmora
