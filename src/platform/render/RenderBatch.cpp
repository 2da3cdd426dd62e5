#include "platform/render/RenderBatch.h"

#include "platform/render/SpriteLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/Sprite.h"

// Flush passes the vertex array to SDL by a pointer cast, so size and field offsets must match
// SDL_Vertex exactly.
static_assert(sizeof(RenderBatch::BatchVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderBatch::BatchVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderBatch::BatchVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
uint8_t Byte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}
// Pixels covered by triangles since the last ResetFilledPixels, over every batch.
double g_filledPixels = 0;
// SDL keeps index counts in int; stay well below and flush.
constexpr size_t kMaxBatchVertices = 1 << 16;
}  // namespace

RenderBatch::RenderBatch() {
    vertices_.reserve(8192);
    indices_.reserve(12288);
}

RenderBatch::~RenderBatch() = default;

void RenderBatch::Begin(SDL_Renderer* renderer, bool software) {
    renderer_ = renderer;
    software_ = software;
    texture_ = nullptr;
    blend_ = BlendMode::Alpha;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
    SDL_Rect clip{0, 0, 0, 0};
    if (renderer && SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &clip);
    if (clip.w <= 0 || clip.h <= 0) {
        clip = {0, 0, 0, 0};
        if (renderer) SDL_GetRendererOutputSize(renderer, &clip.w, &clip.h);
    }
    clipX0_ = float(clip.x);
    clipY0_ = float(clip.y);
    clipX1_ = float(clip.x + clip.w);
    clipY1_ = float(clip.y + clip.h);
}

void RenderBatch::CountFill(Vector2 a, Vector2 b, Vector2 c) {
    // The triangle's area, scaled by the share of its bounding box inside the clip rectangle: exact for
    // the axis-aligned quads that make up most of the fill, close enough for the rest.
    float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    if (area <= 0) return;
    float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
    float box = (x1 - x0) * (y1 - y0);
    float inX = std::min(x1, clipX1_) - std::max(x0, clipX0_),
          inY = std::min(y1, clipY1_) - std::max(y0, clipY0_);
    if (inX <= 0 || inY <= 0 || box <= 0) return;
    g_filledPixels += double(area) * double(inX * inY / box);
}

double RenderBatch::filledPixels() {
    return g_filledPixels;
}

void RenderBatch::ResetFilledPixels() {
    g_filledPixels = 0;
}

void RenderBatch::Flush() {
    // Vertices without triangles are dropped too, so the next index starts at 0 again.
    if (indices_.empty() || !renderer_) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    // SDL takes the blend mode of textured geometry from the texture, and that of untextured
    // geometry from the renderer's draw state.
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, ToSdl(blend_));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend_));
    }
    SDL_RenderGeometry(renderer_, texture_, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       int(vertices_.size()), indices_.data(), int(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void RenderBatch::Use(SDL_Texture* texture, BlendMode blend) {
    // The size limit is tested only here, between shapes, so a shape's indices are never split
    // across two calls. With 65535 vertices pending a quad still joins whole and brings the batch
    // to 65539.
    if (texture == texture_ && blend == blend_ && vertices_.size() < kMaxBatchVertices) return;
    Flush();
    texture_ = texture;
    blend_ = blend;
}

int RenderBatch::Vertex(Vector2 px, Color c, float u, float v) {
    vertices_.push_back({px.x, px.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), u, v});
    return int(vertices_.size() - 1);
}

void RenderBatch::Triangle(int a, int b, int c) {
    CountFill({vertices_[size_t(a)].x, vertices_[size_t(a)].y},
              {vertices_[size_t(b)].x, vertices_[size_t(b)].y},
              {vertices_[size_t(c)].x, vertices_[size_t(c)].y});
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void RenderBatch::Realise(const Sprite& s) {
    if (!s.texture && s.onDemand) {
        // Its picture set is drawn now; nothing queued may still use the pages of the set it frees.
        Flush();
        SpriteLibrary::Realise(s);
    }
}

void RenderBatch::Picture(const Sprite& s, const Vector2 corners[4], Color color, BlendMode blend) {
    Realise(s);
    if (software_ && s.texture) {
        CopyPicture(s.texture, s.x, s.y, s.w, s.h, corners, color, blend);
        return;
    }
    Use(s.texture, blend);
    // Without a texture (no atlas yet) a flat quad in the sprite's colour still shows where it is.
    int a = Vertex(corners[0], color, s.u0, s.v1);
    int b = Vertex(corners[1], color, s.u1, s.v1);
    int c = Vertex(corners[2], color, s.u1, s.v0);
    int d = Vertex(corners[3], color, s.u0, s.v0);
    Quad(a, b, c, d);
}

void RenderBatch::PicturePart(const Sprite& s, const Vector2 corners[4], Color color, BlendMode blend,
                              float x0, float y0, float x1, float y1) {
    Realise(s);
    Use(s.texture, blend);
    // The same texture coordinates as the whole picture has at these fractions (v0 is its top).
    const float u0 = s.u0 + (s.u1 - s.u0) * x0, u1 = s.u0 + (s.u1 - s.u0) * x1;
    const float vBottom = s.v1 + (s.v0 - s.v1) * y0, vTop = s.v1 + (s.v0 - s.v1) * y1;
    int a = Vertex(corners[0], color, u0, vBottom);
    int b = Vertex(corners[1], color, u1, vBottom);
    int c = Vertex(corners[2], color, u1, vTop);
    int d = Vertex(corners[3], color, u0, vTop);
    Quad(a, b, c, d);
}

void RenderBatch::TexturePicture(SDL_Texture* texture, int texW, int texH, const Vector2 corners[4],
                                 Color color, BlendMode blend) {
    if (software_) {
        CopyPicture(texture, 0, 0, texW, texH, corners, color, blend);
        return;
    }
    Use(texture, blend);
    // The bottom corners take v = 1 because texture rows run downwards from v = 0 at the top.
    int a = Vertex(corners[0], color, 0, 1);
    int b = Vertex(corners[1], color, 1, 1);
    int c = Vertex(corners[2], color, 1, 0);
    int d = Vertex(corners[3], color, 0, 0);
    Quad(a, b, c, d);
}

void RenderBatch::CopyPicture(SDL_Texture* texture, int sx, int sy, int sw, int sh, const Vector2 corners[4],
                              Color color, BlendMode blend) {
    Flush();
    Vector2 wv = corners[1] - corners[0], hv = corners[3] - corners[0];
    float w = wv.magnitude(), h = hv.magnitude();
    if (w < 0.01f || h < 0.01f) return;
    Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    // Pixel y grows downwards, so atan2 in pixels is already SDL's clockwise angle.
    double angle = std::atan2(wv.y, wv.x) * 180.0 / M_PI;
    // An unmirrored picture has its top above its bottom in the frame of wv; otherwise it is flipped.
    bool mirrored = wv.x * hv.y - wv.y * hv.x > 0;
    SDL_Rect src{sx, sy, sw, sh};
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    CountFill(corners[0], corners[1], corners[2]);
    CountFill(corners[0], corners[2], corners[3]);
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
    // Upright pictures take the plain scaled copy: rotating copies build a rotated surface each call.
    if (!mirrored && std::fabs(wv.y) < 0.01f * w && wv.x > 0)
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++drawCalls_;
}
