/*
 * Draws text by turning it into one texture with SDL_ttf and placing that texture as a quad in the
 * world. Draw works out the pixel size the view needs, compares it and the text's settings with
 * those of the last Rasterise, and calls Rasterise again only when they differ. The texture
 * belongs to this object and to the renderer that made it, so a change of renderer also forces a
 * new one.
 */
#include "platform/render/TextMesh.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/RenderContext.h"
#include "platform/render/WorldView.h"

namespace {
// Clamps first, so a colour outside 0..1 cannot wrap round in the byte; 0.5 gives 128.
uint8_t Byte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
int WrapAlign(TextAlignment a) {
    return a == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
           : a == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                       : TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

TextMesh::~TextMesh() {
    ReleaseTexture();
}

void TextMesh::ReleaseTexture() {
    // A renderer that is gone has freed its textures already.
    RenderContext* ctx = Graphics::context();
    if (texture_ && ctx && ctx->sdl == owner_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
    texW_ = texH_ = 0;
}

bool TextMesh::Rasterise(SDL_Renderer* renderer, int pixelSize, int outline) {
    ReleaseTexture();
    // Recorded before the first step that can fail, because Draw compares against these values to
    // recognise a text that has already failed.
    shownText_ = text;
    shownFont_ = font;
    shownAlignment_ = alignment;
    shownOutlineColor_ = outlineColor;
    pixelSize_ = pixelSize;
    outline_ = outline;
    TTF_Font* fill = Fonts::Get(font, pixelSize, 0);
    if (!fill) return false;
    TTF_SetFontWrappedAlign(fill, WrapAlign(alignment));
    // The letters are white so that the tint given at draw time colours them without a new
    // texture. Wrap length 0 breaks lines only at "\n".
    SDL_Surface* letters =
        TTF_RenderUTF8_Blended_Wrapped(fill, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!letters) {
        Log::Line("TextMesh: cannot draw the text of " + gameObject->name + ": " + TTF_GetError());
        return false;
    }
    SDL_Surface* result = letters;
    if (outline > 0) {
        TTF_Font* outer = Fonts::Get(font, pixelSize, outline);
        SDL_Surface* rim = nullptr;
        if (outer) {
            TTF_SetFontWrappedAlign(outer, WrapAlign(alignment));
            SDL_Color oc{Byte(outlineColor.r), Byte(outlineColor.g), Byte(outlineColor.b), 255};
            rim = TTF_RenderUTF8_Blended_Wrapped(outer, text.c_str(), oc, 0);
        }
        // Without a rim the plain letters are still shown. Either way `result` ends up as the one
        // surface left to free.
        if (rim) {
            // The outlined glyphs are `outline` pixels larger on every side.
            SDL_Rect at{outline, outline, letters->w, letters->h};
            SDL_SetSurfaceBlendMode(letters, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(letters, nullptr, rim, &at);
            SDL_FreeSurface(letters);
            result = rim;
        }
    }
    texture_ = SDL_CreateTextureFromSurface(renderer, result);
    texW_ = result->w;
    texH_ = result->h;
    // The size has to be read before this, and the surface is freed whether or not the texture was
    // made.
    SDL_FreeSurface(result);
    if (!texture_) {
        Log::Line(std::string("TextMesh: cannot make a text texture: ") + SDL_GetError());
        return false;
    }
    owner_ = renderer;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return true;
}

void TextMesh::Draw(RenderBatch& batch, const WorldView& view) {
    if (text.empty()) {
        if (texture_) ReleaseTexture();
        // Forgetting the shown text also lets a text that failed be tried again after it was
        // blank.
        shownText_.clear();
        worldSize_ = {};
        return;
    }
    Transform::Affine m = drawnMatrix();
    // The square root of the determinant is one scale for both axes: scales of 2 and 8 give 4.
    // Rotation and mirroring do not affect it.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    float em = characterSize * float(fontSize) / 10.f;
    if (em <= 0 || scale <= 0) return;
    // An em of 1 at scale 1 and 96 pixels per unit gives 96, and an outlineWidth of 0.05 then
    // gives 4.8, rounded to 5. Beyond the limits the texture is stretched, since the quad is sized
    // from em / px and keeps its world size.
    int px = std::clamp(int(std::lround(em * scale * view.ppu)), 4, 320);
    int outline = outlineWidth > 0 ? std::max(1, int(std::lround(outlineWidth * float(px)))) : 0;
    // The outline colour is part of the texture, unlike the letter colour, so changing it needs a
    // new picture, but only while there is an outline.
    bool stale = !texture_ || owner_ != batch.renderer() || px != pixelSize_ || outline != outline_ ||
                 text != shownText_ || font != shownFont_ || alignment != shownAlignment_ ||
                 (outline > 0 && !(outlineColor == shownOutlineColor_));
    // A text that failed once is not retried until it or its size changes.
    if (stale && failed_ && text == shownText_ && px == pixelSize_ && outline == outline_) return;
    if (stale) {
        failed_ = !Rasterise(batch.renderer(), px, outline);
        if (failed_) return;
    }
    if (!texture_) return;
    // World size of the picture in the object's local units (before its scale).
    float unitsPerPixel = em / float(px);
    float w = float(texW_) * unitsPerPixel, h = float(texH_) * unitsPerPixel;
    // Set before the visibility test, so the size is also kept up to date for text outside the
    // view.
    worldSize_ = {w * scale, h * scale};
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
    // row 1, which puts the block left of the origin and centred on it in height.
    int col = int(anchor) % 3, row = int(anchor) / 3;  // row 0: upper
    float x0 = col == 0 ? 0 : col == 1 ? -w * 0.5f : -w;
    float y1 = row == 0 ? 0 : row == 1 ? h * 0.5f : h;
    float y0 = y1 - h;
    Vector2 c[4] = {m.Apply({x0, y0}), m.Apply({x0 + w, y0}), m.Apply({x0 + w, y1}), m.Apply({x0, y1})};
    Vector2 centre = (c[0] + c[2]) * 0.5f;
    if (!view.Visible(centre, (c[2] - c[0]).magnitude())) return;
    for (Vector2& p : c) p = view.ToPixel(p);
    Color tint{color.r * material.color.r, color.g * material.color.g, color.b * material.color.b,
               color.a * material.color.a};
    if (tint.a <= 0.002f) return;
    batch.TexturePicture(texture_, texW_, texH_, c, tint, material.blend);
}
