/*
 * Keeps the process-wide render context and the callback lists around it, and computes the
 * letterboxed view for an output size.
 */
#include "platform/render/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
RenderContext* g_context = nullptr;
}

RenderContext* Graphics::context() {
    return g_context;
}
void Graphics::SetContext(RenderContext* ctx) {
    RenderContext* previous = g_context;
    // Switched before the hooks run, so context() inside a hook already gives the new one; the
    // outgoing one arrives only as an argument.
    g_context = ctx;
    if (previous != ctx)
        for (auto& hook : contextChangeHooks()) hook(previous, ctx);
}
std::vector<std::function<void(RenderContext*, RenderContext*)>>& Graphics::contextChangeHooks() {
    // Built on first call, so static initialisers elsewhere can register in whatever order they
    // run.
    static std::vector<std::function<void(RenderContext*, RenderContext*)>> hooks;
    return hooks;
}
std::vector<std::function<bool()>>& Graphics::viewCovers() {
    static std::vector<std::function<bool()>> covers;
    return covers;
}
bool Graphics::ViewCovered() {
    for (auto& covered : viewCovers())
        if (covered && covered()) return true;
    return false;
}
std::vector<std::function<void(RenderContext&)>>& Graphics::overlayPasses() {
    static std::vector<std::function<void(RenderContext&)>> passes;
    return passes;
}

void Graphics::FitView(RenderContext& ctx, int outputW, int outputH) {
    int ow = std::max(outputW, 1), oh = std::max(outputH, 1);
    int vw, vh;
    // Wider than 9:16, in 64 bits against overflow: 1920x1080 compares 30720 with 9720, keeps
    // height 1080, rounds width 607.5 to 608 and gets viewX 656.
    if (int64_t(ow) * 16 > int64_t(oh) * 9) {
        vh = oh;
        vw = std::max(1, int(std::lround(double(oh) * 9.0 / 16.0)));
    } else {
        vw = ow;
        vh = std::max(1, int(std::lround(double(ow) * 16.0 / 9.0)));
    }
    ctx.outputW = ow;
    ctx.outputH = oh;
    ctx.viewW = vw;
    ctx.viewH = vh;
    ctx.viewX = (ow - vw) / 2;
    ctx.viewY = (oh - vh) / 2;
    ctx.pixelsPerUnit = float(vh) / 20.f;
}
