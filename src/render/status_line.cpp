#include "render/status_line.h"

#include <QCoreApplication>

#include "data/message.h"
#include "data/number_text.h"

namespace quelmora {

std::string statusLine(const ViewState& view) {
    // The names are those of the view's values, as the commands and the options call them.
    const QString format =
        QCoreApplication::translate("StatusLine", "Sh1=%1/Sh2=%2/X=%3/Y=%4/Size=%5");
    return fillPlaceholders(format.toStdString(),
                            {numberText(view.Sh1), numberText(view.Sh2), numberText(view.OriginX),
                             numberText(view.OriginY), numberText(view.Size)});
}

}  // namespace quelmora
