#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderPass.h"
#include "platform/render/SpriteLibrary.h"

struct Rgb {
    int r, g, b;
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A scene drawn by SDL's software renderer into a 540 x 960 surface, with the game's sprites rasterised
// for it: rendering checks without any video driver. `software` picks the picture path of the batch
// (one copy per picture, as on the software renderer) or the geometry path (as on OpenGL).
class RenderTest : public SceneTest {
protected:
    static constexpr int kW = 540, kH = 960;

    void SetUp() override {
        SceneTest::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        ctx.sdl = renderer;
        ctx.viewW = ctx.outputW = kW;
        ctx.viewH = ctx.outputH = kH;
        ctx.pixelsPerUnit = float(kH) / 20.f;
        ctx.software = false;
        Graphics::SetContext(&ctx);
        SpriteLibrary::EnsureLoaded();
        SpriteLibrary::Rasterise(renderer, ctx.pixelsPerUnit);
    }
    void TearDown() override {
        SceneTest::TearDown();  // frees the scene (text textures) while the renderer lives
        SpriteLibrary::ReleaseTextures();
        Graphics::SetContext(nullptr);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    Camera* MakeCamera(Color background = {0, 0, 0, 1}) {
        GameObject* g = scene->CreateGameObject("Main Camera");
        g->tag = "MainCamera";
        g->transform->localPosition = {0, 0, -10};
        auto* cam = g->AddComponent<Camera>();
        cam->backgroundColor = background;
        return cam;
    }

    void Draw() {
        RenderPass::RenderFrame(ctx);
        SDL_RenderFlush(renderer);
    }

    Rgb PixelAt(int x, int y) const {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        uint8_t r, g, b;
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        return {r, g, b};
    }
    // The pixel under a world point (camera at the origin, half-height 10).
    Rgb PixelAtWorld(float x, float y) const {
        int px = int(kW / 2.f + x * ctx.pixelsPerUnit), py = int(kH / 2.f - y * ctx.pixelsPerUnit);
        return PixelAt(std::clamp(px, 0, kW - 1), std::clamp(py, 0, kH - 1));
    }
    static bool Near(Rgb a, Rgb b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    RenderContext ctx;
};
