#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "render/drawing_surface.h"

namespace quelmora::test {

/// A surface that writes down every call it receives, one line each, so that tests can compare
/// the order of drawing. It keeps the default batch drawing, which calls back per dot.
class RecordingSurface final : public DrawingSurface {
public:
    std::vector<std::string> calls;

    void clear() override { calls.emplace_back("clear"); }
    void setColour(Colour colour) override { record("colour", colour); }
    void setPenWidth(int width) override { record("width", width); }
    void setLineStyle(LineStyle style) override {
        calls.emplace_back(style == LineStyle::Dotted ? "style dotted" : "style solid");
    }
    void line(float x1, float y1, float x2, float y2, Colour colour) override {
        record("line", x1, y1, x2, y2, colour);
    }
    void text(float x, float y, std::string_view text) override {
        record("text", x, y, std::string(text));
    }
    void filledDot(float x, float y) override { record("dot", x, y); }
    void circle(float x, float y, float radius, Colour colour) override {
        record("circle", x, y, radius, colour);
    }
    void fillRect(float x, float y, float width, float height, Colour colour) override {
        record("rect", x, y, width, height, colour);
    }

    template <typename... Values>
    static std::string entry(const char* name, const Values&... values) {
        std::ostringstream out;
        out.precision(9);  // enough to tell single-precision values apart
        out << name;
        ((out << ' ' << values), ...);
        return out.str();
    }

private:
    template <typename... Values>
    void record(const char* name, const Values&... values) {
        calls.push_back(entry(name, values...));
    }
};

}  // namespace quelmora::test
