#pragma once

#include "platform/render/TextAnchor.h"

#include <string>

#include "platform/Math.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

enum class TextAlignment { Left, Center, Right };

// Text in the world, drawn with SDL_ttf. The em size in world units is characterSize * fontSize / 10
// (times the transform's scale); the text is rasterised at the pixel size the camera needs and again only
// when the text, size, face or outline change. Colour changes cost nothing. Line breaks with "\n".
class TextMesh : public Renderer {
public:
    TextMesh() = default;
    ~TextMesh() override;

    std::string text;
    Color color{1, 1, 1, 1};
    float characterSize = 1;
    int fontSize = 10;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    FontFace font = FontFace::Display;
    // An outline drawn under the letters, as a fraction of the em size (0: none).
    float outlineWidth = 0;
    Color outlineColor{0.1f, 0.09f, 0.16f, 1};

    // World size of the text as last drawn (0 before the first draw).
    Vector2 worldSize() const { return worldSize_; }

    void Draw(RenderBatch& batch, const WorldView& view) override;

private:
    void ReleaseTexture();
    bool Rasterise(SDL_Renderer* renderer, int pixelSize, int outline);

    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int texW_ = 0, texH_ = 0, pixelSize_ = 0, outline_ = 0;
    std::string shownText_;
    FontFace shownFont_ = FontFace::Display;
    TextAlignment shownAlignment_ = TextAlignment::Center;
    Color shownOutlineColor_;
    Vector2 worldSize_{};
    bool failed_ = false;
};
