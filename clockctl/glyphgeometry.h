#pragma once
// Geometry of the seven-segment digit glyphs (19 x 25 pixels), shared by the
// picture generator and the pixel checks of the rendered control.
namespace horadial::glyph {

constexpr int kWidth = 19;
constexpr int kHeight = 25;

// Segment centres a..g in glyph pixels (a top, b top right, c bottom right,
// d bottom, e bottom left, f top left, g middle).
struct Point {
    double x, y;
};
constexpr Point kSegmentCentre[7] = {{9.5, 2.0},  {16.0, 7.5}, {16.0, 17.5}, {9.5, 23.0},
                                     {3.0, 17.5}, {3.0, 7.5},  {9.5, 12.5}};

// Lit segments of each digit, bit 0 = a ... bit 6 = g.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

}  // namespace horadial::glyph
