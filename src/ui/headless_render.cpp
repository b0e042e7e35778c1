#include "ui/headless_render.h"

#include <cstdio>
#include <optional>

#include <QLocale>

#include "data/data_reader.h"
#include "data/exclusion.h"
#include "data/point_table.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "ui/file_path.h"
#include "ui/plot_export.h"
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
    const Exclusion exclusion =
        exclusionFrom(options.excludeEnabled, options.excludeText.toStdString());
    if (const std::optional<ReadError> error =
            loadPointFile(table, localFilePath(options.file), exclusion)) {
        printReason(QByteArray::fromStdString(error->message));
        return 1;
    }

    // The window's first drawing: a fresh view of the loaded file, frame then points, with no
    // user labels yet.
    ColourScale scale;
    fillPalette(scale);
    RasterSurface surface(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight, options.scale);
    (void)drawPlot(surface, table, options.view, scale, QLocale());

    if (const std::optional<PngWriteFailure> failure =
            writePngFile(surface.image(), options.renderTo)) {
        return writeFailed(options.renderTo, failure->step == PngWriteFailure::Step::Encode
                                                 ? QStringLiteral("the PNG could not be encoded")
                                                 : failure->reason);
    }
    return 0;
}

}  // namespace quelmora
