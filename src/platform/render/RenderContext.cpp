#include "platform/render/RenderContext.h"

namespace {
RenderContext* g_context = nullptr;
}

RenderContext* Graphics::context() { return g_context; }
void Graphics::SetContext(RenderContext* ctx) { g_context = ctx; }
std::vector<std::function<void(RenderContext&)>>& Graphics::overlayPasses() {
    static std::vector<std::function<void(RenderContext&)>> passes;
    return passes;
}
