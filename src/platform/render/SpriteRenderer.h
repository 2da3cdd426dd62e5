#pragma once

#include <string_view>

#include "platform/Math.h"
#include "platform/render/Renderer.h"

struct Sprite;

// Draws one sprite at its object's pose: the sprite's world size times the transform's scale, rotated
// about the sprite's pivot. The drawn colour is `color` times the material colour.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite = nullptr;  // nothing is drawn while null
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;

    // Looks the sprite up in the sprite library (a placeholder when it does not exist).
    void SetSprite(std::string_view name);
    // The four world corners (bottom-left, bottom-right, top-right, top-left); false without a sprite.
    bool WorldCorners(Vector2 out[4]) const;

private:
    // The corners of the part of the picture between the fractions x0..x1, y0..y1 (from its bottom-left).
    bool Corners(const Transform::Affine& m, Vector2 out[4], float x0 = 0, float y0 = 0, float x1 = 1,
                 float y1 = 1) const;

public:
    void Draw(RenderBatch& batch, const WorldView& view) override;
};
