#include "ui/headless_render.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include "data/axis_scales.h"
#include "data/data_reader.h"
#include "data/exclusion.h"
#include "data/parallel_parts.h"
#include "data/point_table.h"
#include "render/clear_look.h"
#include "render/legend.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "ui/file_path.h"
#include "ui/kept_rows.h"
#include "ui/label_mode.h"
#include "ui/plot_export.h"
#include "ui/reason_text.h"
#include "ui/standard_output.h"
#include "view/colour_scale.h"

namespace quelmora {

namespace {

void printReason(const QByteArray& utf8Line) {
    std::fputs(utf8Line.constData(), stderr);
    std::fputc('\n', stderr);
}

[[nodiscard]] int writeFailed(const QString& path, const PngWriteFailure& failure) {
    const QString reason =
        failure.step == PngWriteFailure::Step::Encode
            ? QCoreApplication::translate("HeadlessRender", "the PNG could not be encoded (%1)")
                  .arg(failure.reason)
            : failure.reason;
    printReason(QCoreApplication::translate("HeadlessRender", "quelmora: cannot write %1: %2")
                    .arg(path, reason)
                    .toUtf8());
    return 1;
}

/// Draws a text in each font the render will use into a scratch image, so that the font
/// database and the font files are loaded (the first text drawing's fixed cost) while another
/// thread still reads the data file.
void loadFonts(const StartOptions& options) {
    RasterSurface scratch(8, 8);
    scratch.text(0.0F, 0.0F, "x(0-1)");
    if (options.legend) {
        QImage image(8, 8, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setFont(legendFont());
        painter.drawText(0, 0, QStringLiteral("Sh1=0"));
    }
}

}  // namespace

int runHeadlessRender(const StartOptions& options) {
    const Exclusion exclusion =
        exclusionFrom(options.excludeEnabled, options.excludeText.toStdString());
    const bool standardInput = isStandardInputFile(options.file);
    const std::filesystem::path path =
        standardInput ? std::filesystem::path(kStandardInputPath) : localFilePath(options.file);
    const std::string name = standardInput ? standardInputCaption().toStdString()
                                           : shownFileName(options.file).toStdString();
    ColourScale scale;
    RasterSurface surface(options.view.plotWidth, options.view.plotHeight, options.scale);
    std::optional<ReadResult> loaded;
    // The file is read on another thread while what needs no data is made here; on this thread
    // after it when the system gives no other.
    runParts(2, [&](int part) {
        if (part == 1) {
            // The standard input is named in the reasons as such, not by the path it is read at.
            loaded.emplace(readPointFile(path, exclusion, options.columns, FileKinds::AnyReadable,
                                         nullptr, standardInput ? name : path.string()));
            if (*loaded) {
                try {
                    **loaded = applyScaling(std::move(**loaded), options.scaling);
                } catch (const std::bad_alloc&) {
                    loaded.emplace(ReadError{Message{
                        QUELMORA_MESSAGE(
                            "Reason", "ファイル「%1」の行を範囲で選ぶにはメモリーが足りません。"),
                        {name}}});
                }
            }
            return;
        }
        loadFonts(options);
        fillPalette(scale);
    });
    if (!*loaded) {
        printReason(reasonText(loaded->error().reason).toUtf8());
        return 1;
    }
    PointTable& table = **loaded;
    applyLabelMode(table, options.labels);

    // The window's first drawing: a fresh view of the loaded file, frame then points, with no
    // user labels yet. A table that fits may still leave too little memory to draw it.
    QImage image;
    try {
        // The clear look frames the start view around the loaded file's names.
        ViewState view = options.view;
        if (options.render.style.look == Look::Clear) {
            frameView(view, table, options.render.style, boxExtent(table, options.render.aspect));
        }
        DrawingCache cache;
        (void)drawPlot(surface, table, view, scale, QLocale(), cache, options.render);
        image = options.legend ? plotWithLegend(surface.image(), scale, legendFor(table, view))
                               : surface.image();
    } catch (const std::bad_alloc&) {
        printReason(QCoreApplication::translate(
                        "HeadlessRender", "ファイル「%1」の点を描くにはメモリーが足りません。")
                        .arg(QString::fromStdString(name))
                        .toUtf8());
        return 1;
    }

    const PngWrite written =
        options.renderTo == QLatin1StringView(kStandardOutputName)
            ? writePngToStandardOutput(image)
            : writePngFile(image, options.renderTo, PngTargets::PipesAndDevices);
    if (!written) {
        return writeFailed(options.renderTo, written.error());
    }
    if (options.stats) {
        if (const WriteResult<QString> printed =
                printToStandardOutput((keptRowsText(table) + QLatin1Char('\n')).toUtf8());
            !printed) {
            printReason(standardOutputFailure(printed.error()));
            return 1;
        }
    }
    return 0;
}

}  // namespace quelmora
