#pragma once

#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct Sprite;

// Atlas pages made in two steps. Draw lays the pictures out from their pixel sizes, before any is
// rasterised, and rasterises each one straight into its place on a page surface (in parallel: the places
// never overlap), so no picture is held beside the page it goes to. Draw needs no renderer and touches
// no sprite, so it may run on another thread while the window opens. Upload, on the renderer's thread,
// makes a texture of each page and points the sprites at their places.
class AtlasPages {
public:
    static constexpr int kPadding = 2;
    static constexpr int kWidthStep = 32;  // page widths tried when sizing pages to their content

    struct Picture {
        Sprite* sprite = nullptr;          // owned by the sprite library
        const std::string* svg = nullptr;  // its SVG text (owned by the library); null when `ready` is set
        SDL_Surface* ready = nullptr;      // a picture made in code (white, placeholder); Draw frees it
        int w = 0, h = 0;                  // pixels asked of the rasteriser; `ready` gives its own size
        int page = 0, x = 0, y = 0;        // its place, set by Draw
        int drawnW = 0, drawnH = 0;        // what the rasteriser made, set by Draw
        // The part holding visible pixels, as fractions from the bottom-left (Sprite::visibleX0...), set
        // by Draw for a rasterised picture; a picture made in code counts as visible all over.
        float visibleX0 = 0, visibleY0 = 0, visibleX1 = 1, visibleY1 = 1;
        std::string why;  // why it could not be drawn ("" when it was)
    };

    AtlasPages() = default;
    AtlasPages(const AtlasPages&) = delete;
    AtlasPages& operator=(const AtlasPages&) = delete;
    ~AtlasPages();

    // Lays `pictures` out on pages at most `pageSize` pixels square (shelves, tallest first, `first` ahead
    // of all so it keeps the first page's corner), of the width that takes the fewest texels and each as
    // tall as its content, and draws them. Replaces what an earlier Draw made.
    void Draw(std::vector<Picture> pictures, int pageSize, const Sprite* first);
    // The pictures of the last Draw, with their places and failures.
    const std::vector<Picture>& pictures() const { return pictures_; }
    int pageSize() const { return pageSize_; }
    // Texels of every page (RGBA, 4 bytes each).
    long long texels() const;

    // Makes a texture of each page (sampled at the nearest texel when `nearest`), appended to `textures`,
    // and sets the rectangle, texture coordinates and page of every drawn picture's sprite; failed pictures
    // are left alone. Frees the page surfaces and forgets the pictures. False when a page texture could not
    // be made (logged; that page's sprites get no texture).
    bool Upload(SDL_Renderer* renderer, bool nearest, std::vector<SDL_Texture*>& textures);
    // Frees the page surfaces and forgets the pictures, without making textures.
    void Clear();

private:
    // Places the pictures on shelves in pages of `width` x `height` (only when `place`); answers the
    // texels of the pages, each cut to its content's height.
    long long Layout(int width, int height, bool place);

    std::vector<Picture> pictures_;
    std::vector<SDL_Surface*> pages_;
    std::vector<int> heights_;
    int pageSize_ = 0;
    int pageWidth_ = 0;
};
