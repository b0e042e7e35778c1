/*
 * Checks the colour ramp, the byte order of a colour and the step from a value to a ramp entry,
 * against written-out numbers.
 */
#include "view/colour_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quelmora {
namespace {

TEST(ColourScaleTest, PaletteEntries) {
    struct Case {
        int index;
        int red;
        int green;
        int blue;
    };
    // Rows sit on both sides of each joint: 16 and 17 are both full cyan, 50 and 51 both full
    // yellow. Entries 68 and 200 lie past the ramp and must read as black.
    const Case cases[] = {
        {0, 0, 1, 255},    {1, 0, 15, 255},   {8, 0, 127, 255},  {16, 0, 255, 255},
        {17, 0, 255, 255}, {20, 0, 255, 207}, {33, 0, 255, 1},   {34, 1, 255, 0},
        {40, 95, 255, 0},  {50, 255, 255, 0}, {51, 255, 255, 0}, {60, 255, 111, 0},
        {66, 255, 15, 0},  {67, 255, 1, 0},   {68, 0, 0, 0},     {200, 0, 0, 0},
    };
    ColourScale scale;
    fillPalette(scale);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.index);
        const Colour colour = colourAt(scale, c.index);
        EXPECT_EQ(redOf(colour), c.red);
        EXPECT_EQ(greenOf(colour), c.green);
        EXPECT_EQ(blueOf(colour), c.blue);
    }
}

TEST(ColourScaleTest, ColourIsStoredRedInTheLowByte) {
    // Three different bytes make a swapped channel show.
    EXPECT_EQ(makeColour(0x12, 0x34, 0x56), 0x563412U);
}

TEST(ColourScaleTest, ColourIndex) {
    struct Case {
        double z;
        int index;
    };
    // Within 0 to 1 the index is z times 67, cut down, not rounded: 0.5 gives 33.5, so 33.
    // Anything outside, NaN included, takes 67; -0.001 would cut to 0, so its sign must count
    // before the cut.
    const Case cases[] = {
        {0.0, 0},
        {1.5 / 67.0, 1},
        {0.5, 33},
        {0.999, 66},
        {1.0, 67},
        {68.0 / 67.0, 67},
        {2.0, 67},
        {-0.001, 67},
        {-1.0, 67},
        {std::nan(""), 67},
        {-0.0, 0},
        {67.5 / 67.0, 67},
        {std::numeric_limits<double>::infinity(), 67},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourIndex(c.z), c.index) << "z " << c.z;
    }
}

}  // namespace
}  // namespace quelmora
