#pragma once

#include <optional>

#include <QImage>
#include <QString>

namespace quelmora {

/// The name filter of the save dialog, and the suffix a name typed without one gets.
inline constexpr char kPngFilter[] = "PNG 画像 (*.png)";
inline constexpr char kPngSuffix[] = "png";

/// Returns the image file proposed for the plot of @p dataFile: the data file's folder (made
/// absolute against the current folder) and its name with the last suffix replaced by .png
/// (run.csv gives run.png, run.2018.csv gives run.2018.png, run gives run.png).
[[nodiscard]] QString suggestedImagePath(const QString& dataFile);

/// Why a PNG could not be written.
struct PngWriteFailure {
    enum class Step {
        Open,    ///< the temporary file beside the target could not be made
        Encode,  ///< the image could not be encoded as PNG
        Commit,  ///< the finished file could not replace the target
    };
    Step step;
    QString reason;  ///< the system's reason; empty for Encode
};

/// Writes @p image to @p path as PNG. The bytes go to a temporary file beside @p path that
/// replaces it only once complete, so a failed write leaves no file, or the old one unchanged.
/// Returns nullopt on success, else what failed.
[[nodiscard]] std::optional<PngWriteFailure> writePngFile(const QImage& image, const QString& path);

/// Writes @p image to @p path as PNG (see writePngFile). Returns nullopt on success, else a
/// one-line Japanese message naming the file and the reason.
[[nodiscard]] std::optional<QString> savePlotImage(const QImage& image, const QString& path);

}  // namespace quelmora
