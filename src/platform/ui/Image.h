#pragma once

#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

struct Sprite;

// A picture (or a flat colour without one) filling its RectTransform.
//  Simple: the sprite stretched over the rect (or fitted, with preserveAspect).
//  Sliced: nine-slice; the border strips keep their size, the middle stretches (rounded panels).
//  Filled: only fillAmount (0..1) of the picture, horizontally, vertically or as a 360-degree sweep.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values, by fill method.
    struct Origin {
        static constexpr int Left = 0, Right = 1;                                               // Horizontal
        static constexpr int Bottom = 0, Top = 1;                                               // Vertical
        static constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;  // Radial360
    };

    // Fractions (0..0.5) of the sprite's width / height that form the fixed border strips.
    struct Border {
        float left = 0.25f, bottom = 0.25f, right = 0.25f, top = 0.25f;
    };

    // Owned by the sprite library (lives for the whole run); nullptr draws a flat colour.
    Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts (Origin): the edge a bar grows from, or the edge whose midpoint a sweep
    // starts at.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    Border border;
    // Sliced: scale of the border strips (1: their size in the sprite at 96 canvas units per world unit).
    float borderScale = 1;
    bool fillCenter = true;

    ~Image() override;

    // sizeDelta becomes the sprite's size in canvas units (96 per world unit of the sprite).
    void SetNativeSize();

    // An opaque image has no transparent pixel (a backdrop): at full alpha it is drawn without blending,
    // and while it covers the whole view the world under it is not drawn (see Graphics::viewCovers).
    void SetOpaque(bool opaque);
    bool opaque() const { return opaque_; }
    // Whether this image is on show, opaque at full alpha and covers the whole view. Needs no renderer:
    // it reads the layout and the canvas groups only, so the answer is the same in every run.
    bool CoversView() const;
    // Whether any opaque image covers the whole view now.
    static bool AnyCoversView();

    void Draw(UIDrawContext& ctx) override;

    // The filled region of `r` as a polygon to be drawn as a fan from point 0 (local units); answers the
    // number of points (at most 8, 0 when nothing shows).
    static int FillPolygon(const Rect& r, FillMethod method, int origin, bool clockwise, float amount,
                           Vector2 out[8]);

private:
    Rect DrawRect() const;
    void DrawSliced(UIDrawContext& ctx, const Rect& r, Color c);
    void DrawFilled(UIDrawContext& ctx, const Rect& r, Color c);
    BlendMode Blend(Color c) const;

    bool opaque_ = false;
};
