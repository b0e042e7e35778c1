#include "render/status_line.h"

#include "data/number_text.h"

namespace quelmora {

std::string statusLine(const ViewState& view) {
    std::string line = "Sh1=";
    line += numberText(view.Sh1);
    line += "/Sh2=";
    line += numberText(view.Sh2);
    line += "/X=";
    line += numberText(view.OriginX);
    line += "/Y=";
    line += numberText(view.OriginY);
    line += "/Size=";
    line += numberText(view.Size);
    return line;
}

}  // namespace quelmora
