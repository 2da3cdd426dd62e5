#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Transform.h"

class RectTransform;
class RenderBatch;
struct SDL_Renderer;

// What a graphic needs to draw itself during the canvas pass.
struct UIDrawContext {
    RenderBatch* batch = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The graphic's local space (canvas units) to render-target pixels.
    Transform::Affine toPixel;
    // Render-target pixels per canvas unit of the canvas (the canvas scale factor), for text rasterising.
    float canvasScale = 1;
    // Alpha of the enclosing canvas groups.
    float alpha = 1;

    Vector2 Px(Vector2 local) const { return toPixel.Apply(local); }
};

// Base of the drawn UI elements (Image, Text). Drawn by the canvas in hierarchy order: a parent before
// its children, siblings in order, so later ones lie on top. Hit tests run in the reverse order.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // Whether touches stop at this graphic (and go to the selectable above it in the hierarchy).
    bool raycastTarget = true;
    // Multiplier owned by a selectable's colour transition (pressed, disabled); leave it to them.
    Color tint{1, 1, 1, 1};

    RectTransform* rectTransform() const;
    // The colour drawn: color x tint, alpha also x the groups' alpha.
    Color DrawColor(const UIDrawContext& ctx) const;

    virtual void Draw(UIDrawContext& ctx) = 0;
    // Whether a point of the graphic's local space hits it (default: inside its rect).
    virtual bool Raycast(Vector2 localPoint) const;
};
