#include "platform/render/RenderPass.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldView.h"

namespace {
RenderBatch& Batch() {
    static RenderBatch batch;
    return batch;
}
int g_drawCalls = 0;
double g_filledPixels = 0;
bool g_worldDrawn = false;

uint8_t Byte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// An SDL stream that appends what is written to a string (owned by the caller), so that a picture can
// be encoded in memory and then saved atomically.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only "where am I" is answered: the encoder writes straight through.
        auto* text = static_cast<std::string*>(self->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? Sint64(text->size())
                                                              : SDL_SetError("no seeking");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}
}  // namespace

WorldView RenderPass::ViewOf(const RenderContext& ctx, const Camera* camera) {
    WorldView v;
    v.viewX = float(ctx.viewX);
    v.viewY = float(ctx.viewY);
    v.viewW = float(ctx.viewW);
    v.viewH = float(ctx.viewH);
    float half = camera && camera->orthographicSize > 0 ? camera->orthographicSize : 10.f;
    v.ppu = v.viewH / (2 * half);
    if (camera) {
        Vector3 p = camera->drawnPosition();
        v.camX = p.x;
        v.camY = p.y;
    }
    return v;
}

namespace {
// The camera's background over the view; black bars around it when the view does not fill the target.
void Background(RenderContext& ctx, const Camera* camera) {
    Color bg = camera ? camera->backgroundColor : Color::black();
    SDL_Rect view{ctx.viewX, ctx.viewY, ctx.viewW, ctx.viewH};
    bool whole = ctx.viewX == 0 && ctx.viewY == 0 && ctx.viewW >= ctx.outputW && ctx.viewH >= ctx.outputH;
    SDL_RenderSetClipRect(ctx.sdl, nullptr);
    SDL_SetRenderDrawBlendMode(ctx.sdl, SDL_BLENDMODE_NONE);
    if (!whole) {
        SDL_SetRenderDrawColor(ctx.sdl, 0, 0, 0, 255);
        SDL_RenderClear(ctx.sdl);
    }
    SDL_SetRenderDrawColor(ctx.sdl, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    // A clear is much cheaper than a filled rectangle where it covers everything.
    if (whole)
        SDL_RenderClear(ctx.sdl);
    else
        SDL_RenderFillRect(ctx.sdl, &view);
    SDL_RenderSetClipRect(ctx.sdl, &view);
}

// OpenGL drivers may build their shaders for a blend mode, with or without a texture, the first time it is
// drawn (Mesa's llvmpipe compiles one in a few milliseconds, with about a hundred allocations, and keys it
// on the texture being a power of two in size or not): a pixel drawn in each before the first frame's
// background covers it moves that work to start-up, out of play. The textures have the atlas pages'
// format and filter, one with sides of 1, one with sides of 3. Once per renderer; the software renderer
// has no shaders.
void WarmShaders(RenderContext& ctx) {
    static SDL_Renderer* warmed = nullptr;
    if (ctx.software || warmed == ctx.sdl) return;
    warmed = ctx.sdl;
    SDL_Texture* textures[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const int side = 1 + 2 * i;
        textures[i] =
            SDL_CreateTexture(ctx.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
        if (textures[i]) SDL_SetTextureScaleMode(textures[i], SDL_ScaleModeLinear);
    }
    const SDL_Vertex pixel[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                 {{1, 0}, {255, 255, 255, 255}, {1, 0}},
                                 {{0, 1}, {255, 255, 255, 255}, {0, 1}}};
    for (SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
        SDL_SetRenderDrawBlendMode(ctx.sdl, blend);
        SDL_RenderGeometry(ctx.sdl, nullptr, pixel, 3, nullptr, 0);
        for (SDL_Texture* texture : textures) {
            if (!texture) continue;
            SDL_SetTextureBlendMode(texture, blend);
            SDL_RenderGeometry(ctx.sdl, texture, pixel, 3, nullptr, 0);
        }
    }
    // Drawing may be queued: send it before the textures go.
    SDL_RenderFlush(ctx.sdl);
    for (SDL_Texture* texture : textures)
        if (texture) SDL_DestroyTexture(texture);
}
}  // namespace

void RenderPass::DrawWorld(RenderContext& ctx) {
    if (!ctx.sdl) return;
    Camera* camera = Camera::main();
    WarmShaders(ctx);
    Background(ctx, camera);
    g_drawCalls = 0;
    g_worldDrawn = !Graphics::ViewCovered();
    // Under an opaque layer over the whole view nothing of the world would show.
    if (!g_worldDrawn) return;

    WorldView wv = ViewOf(ctx, camera);
    RenderBatch& batch = Batch();
    batch.Begin(ctx.sdl, ctx.software);
    Renderer::SortRegistry();
    // Index loop: a renderer never joins or leaves the registry while drawing, but stay safe anyway.
    const auto& list = Renderer::registry();
    for (size_t i = 0; i < list.size(); ++i) list[i]->Draw(batch, wv);
    batch.Flush();
    g_drawCalls = batch.drawCalls();
}

void RenderPass::RenderFrame(RenderContext& ctx) {
    if (!ctx.sdl) return;
    RenderBatch::ResetFilledPixels();
    DrawWorld(ctx);
    auto& passes = Graphics::overlayPasses();
    for (size_t i = 0; i < passes.size(); ++i) {
        SDL_Rect view{ctx.viewX, ctx.viewY, ctx.viewW, ctx.viewH};
        SDL_RenderSetClipRect(ctx.sdl, &view);
        if (passes[i]) passes[i](ctx);
    }
    SDL_RenderSetClipRect(ctx.sdl, nullptr);
    g_filledPixels = RenderBatch::filledPixels();
}

bool RenderPass::ReadView(RenderContext& ctx, std::vector<uint8_t>& rgb, int& width, int& height) {
    width = ctx.viewW;
    height = ctx.viewH;
    // Width and height are already filled in when this fails, so callers must go by the result.
    if (!ctx.sdl || width <= 0 || height <= 0) return false;
    // Three bytes per pixel with no row padding, matching the pitch of width * 3 passed below;
    // 608x1080 takes 1969920 bytes.
    rgb.assign(size_t(width) * size_t(height) * 3, 0);
    SDL_Rect view{ctx.viewX, ctx.viewY, width, height};
    // RGB24: the software renderer leaves destination alpha below 255, so alpha is not read at all.
    if (SDL_RenderReadPixels(ctx.sdl, &view, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) != 0) {
        Log::Line(std::string("Cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool RenderPass::SavePng(RenderContext& ctx, const std::string& file) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    if (!ReadView(ctx, rgb, w, h)) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) {
        Log::Line(std::string("Cannot write the screenshot ") + file + ": " + SDL_GetError());
        return false;
    }
    // Encoded in memory, then saved like a stored file: a new file renamed over the name, so a pipe or a
    // link planted there can neither stall the game nor be written through.
    std::string png;
    SDL_RWops* out = StringWriter(png);
    int rc = out ? IMG_SavePNG_RW(s, out, 1) : -1;
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Line("Cannot write the screenshot " + file + ": " + IMG_GetError());
        return false;
    }
    return Storage::WriteFile(file, png);
}

int RenderPass::lastDrawCalls() {
    return g_drawCalls;
}

bool RenderPass::lastWorldDrawn() {
    return g_worldDrawn;
}

double RenderPass::lastFilledScreens(const RenderContext& ctx) {
    double view = double(ctx.viewW) * double(ctx.viewH);
    return view > 0 ? g_filledPixels / view : 0;
}
