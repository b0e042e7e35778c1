#include "ui/headless_render.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include "data/data_reader.h"
#include "data/leading_number.h"
#include "data/point_table.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "view/colour_scale.h"

namespace quelmora {

namespace {

void printReason(const QByteArray& utf8Line) {
    std::fputs(utf8Line.constData(), stderr);
    std::fputc('\n', stderr);
}

[[nodiscard]] int writeFailed(const QString& path, const QString& reason) {
    printReason(QStringLiteral("quelmora: cannot write %1: %2").arg(path, reason).toUtf8());
    return 1;
}

}  // namespace

int runHeadlessRender(const StartOptions& options) {
    PointTable table;
    const Exclusion exclusion{options.excludeEnabled,
                              leadingNumber(options.excludeText.toStdString())};
    // The path in the file system's own byte encoding, as the open dialog would hand it over.
    const std::filesystem::path path(QFile::encodeName(options.file).toStdString());
    if (const std::optional<ReadError> error = loadPointFile(table, path, exclusion)) {
        printReason(QByteArray::fromStdString(error->message));
        return 1;
    }

    // The window's first drawing: a fresh view of the loaded file, frame then points, with no
    // user labels yet.
    ColourScale scale;
    fillPalette(scale);
    RasterSurface surface;
    Jiku(surface, table, options.view);
    Byoga(surface, table, options.view, scale, QLocale());

    // The PNG goes to a temporary file beside the target that replaces it only once complete.
    QSaveFile file(options.renderTo);
    if (!file.open(QIODevice::WriteOnly)) {
        return writeFailed(options.renderTo, file.errorString());
    }
    if (!surface.image().save(&file, "PNG")) {
        file.cancelWriting();
        return writeFailed(options.renderTo, QStringLiteral("the PNG could not be encoded"));
    }
    if (!file.commit()) {
        return writeFailed(options.renderTo, file.errorString());
    }
    return 0;
}

}  // namespace quelmora
