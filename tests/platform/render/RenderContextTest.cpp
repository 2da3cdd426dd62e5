#include "platform/render/RenderContext.h"

#include <gtest/gtest.h>

namespace {
struct FitCase {
    int outW, outH;
    int x, y, w, h;
};

TEST(FitView, LetterboxesThePortraitViewInAnyOutput) {
    const FitCase cases[] = {
        {540, 960, 0, 0, 540, 960},        // exactly 9:16
        {1080, 1920, 0, 0, 1080, 1920},    // high-DPI back buffer of the same window
        {1920, 1080, 656, 0, 608, 1080},   // landscape monitor: bars left and right
        {1000, 1000, 218, 0, 563, 1000},   // square
        {1080, 2400, 0, 240, 1080, 1920},  // tall phone: bars top and bottom
        {387, 688, 0, 0, 387, 688},        // a shrunken window
        {0, 0, 0, 0, 1, 1},                // minimised: never zero
    };
    for (const FitCase& c : cases) {
        RenderContext ctx;
        Graphics::FitView(ctx, c.outW, c.outH);
        EXPECT_EQ(ctx.viewX, c.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(ctx.viewY, c.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(ctx.viewW, c.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(ctx.viewH, c.h) << c.outW << "x" << c.outH;
        EXPECT_FLOAT_EQ(ctx.pixelsPerUnit, float(c.h) / 20.f);
    }
}
}  // namespace
