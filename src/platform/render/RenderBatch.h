#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Material.h"

struct SDL_Renderer;
struct SDL_Texture;
struct Sprite;

// Collects triangles that share a texture and blend into one SDL_RenderGeometry call. With the software
// renderer, pictures go out one by one as rotated copies instead (its geometry path is slow), while
// strips (lines, trails) still use geometry. Buffers grow during warm-up and are reused afterwards.
class RenderBatch {
public:
    RenderBatch();
    ~RenderBatch();
    RenderBatch(const RenderBatch&) = delete;
    RenderBatch& operator=(const RenderBatch&) = delete;

    void Begin(SDL_Renderer* renderer, bool software);
    // Sends what is pending.
    void Flush();
    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }

    // Selects the texture and blend for the following vertices; flushes when they change.
    void Use(SDL_Texture* texture, BlendMode blend);
    // Adds a vertex (pixel position, colour, texture coordinates) and answers its index in the batch.
    int Vertex(Vector2 px, Color c, float u, float v);
    void Triangle(int a, int b, int c);
    // Two triangles a-b-c and a-c-d.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Draws the picture set of a sprite drawn on demand that has no texture yet (Picture does this too):
    // before reading what the drawing of its picture measured.
    void Realise(const Sprite& sprite);
    // A picture whose corners (pixels) are bottom-left, bottom-right, top-right, top-left of the sprite.
    void Picture(const Sprite& sprite, const Vector2 corners[4], Color color, BlendMode blend);
    // The part of a sprite's picture between the fractions x0..x1 and y0..y1 (from its bottom-left), at
    // those corners. Not for the software renderer, which copies whole pictures.
    void PicturePart(const Sprite& sprite, const Vector2 corners[4], Color color, BlendMode blend, float x0,
                     float y0, float x1, float y1);
    // A picture from a whole texture (text): texture coordinates 0..1.
    void TexturePicture(SDL_Texture* texture, int texW, int texH, const Vector2 corners[4], Color color,
                        BlendMode blend);

    // Calls to SDL made since Begin (draw calls), for benchmarks and tests.
    int drawCalls() const { return drawCalls_; }
    // Pixels covered by the triangles of every batch (inside the clip rectangle at Begin) since the last
    // reset: how much the rasteriser fills, the main cost of a frame on a software GL driver.
    static double filledPixels();
    static void ResetFilledPixels();

    struct BatchVertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };

private:
    void CountFill(Vector2 a, Vector2 b, Vector2 c);
    void CopyPicture(SDL_Texture* texture, int sx, int sy, int sw, int sh, const Vector2 corners[4],
                     Color color, BlendMode blend);

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<BatchVertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    float clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // pixels, for the fill count
};
