#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

struct SDL_Renderer;
struct Sprite;

// Every picture of the game: the SVG files under assets/sprites/ (recursively), named by their path
// relative to that folder without ".svg" ("player/tank"). Loading reads each file's world size and pivot
// (see assets/sprites/README.md); Rasterise draws them at the window's pixel scale and packs them into
// atlas page textures, so that drawing batches. The background picture sets (backgrounds/NAME/) are left
// out: a set is drawn onto pages of its own when one of its pictures is first drawn, and frees the set
// drawn before it (a mission shows one). Without a renderer, sprites have sizes but no texture.
// A missing or broken file is logged with its name and shows as a magenta placeholder.
class SpriteLibrary {
public:
    // What the root <svg> element of a sprite file says.
    struct SvgHeader {
        Vector2 sizeUnits{1, 1};
        Vector2 pivot{0.5f, 0.5f};
    };
    // Reads size (width/height in hundredths of a world unit, else the viewBox), optional data-pivot
    // "x y" and checks that the file draws something. False with `why` set when it is not a usable sprite.
    static bool ParseSvgHeader(std::string_view text, SvgHeader& out, std::string& why);

    // Replaces the library with the SVG files under `folder`. Sprites handed out earlier keep their
    // address: one whose file is in the new folder is that file's sprite again, others become placeholders.
    static void Load(const std::string& folder);
    // Loads assets/sprites/ unless something is loaded already.
    static void EnsureLoaded();
    // Rasterises every sprite for `pixelsPerUnit` onto atlas pages of `renderer` (nullptr: none, sizes
    // only). Sprite addresses stay the same. Answers false when a page texture could not be made.
    static bool Rasterise(SDL_Renderer* renderer, float pixelsPerUnit);
    // Rasterise in two halves, so the pictures are drawn on another thread while the window opens:
    // BeginRasterise loads the files and starts drawing for `pixelsPerUnit`; FinishRasterise waits for it
    // and makes the page textures, or rasterises again when the renderer's scale turned out otherwise.
    static void BeginRasterise(float pixelsPerUnit);
    // Names a picture set drawn on demand ("backgrounds/meadow") that BeginRasterise draws too, as the
    // first frame shows it; "" for none.
    static void DrawAhead(std::string set);
    static bool FinishRasterise(SDL_Renderer* renderer, float pixelsPerUnit);
    // Draws the picture set of `sprite` when it is one drawn on demand and has no texture yet (called
    // when it is about to be drawn). Does nothing without a renderer.
    static void Realise(const Sprite& sprite);
    // Destroys the page textures (before the renderer goes away); sprites keep their sizes.
    static void ReleaseTextures();
    // Forgets every file (tests); sprites handed out stay valid, as placeholders.
    static void Reset();

    // Draws the sprites `names` with each "#RRGGBB" colour of `swaps` replaced by its pair (empty lists:
    // every sprite as its file draws it), from now on and in later loads; with a renderer the atlas is
    // drawn again at once. Setting what is already set does nothing.
    static void SetRecolour(std::vector<std::string> names,
                            std::vector<std::pair<std::string, std::string>> swaps);
    // The SVG text a sprite is drawn from (recoloured or not); empty for an unknown name.
    static std::string_view SourceOf(std::string_view name);

    // The sprite by name. Never null: an unknown name answers a placeholder (logged once per name).
    static Sprite* Get(std::string_view name);
    // The sprite by name, or nullptr (no log line).
    static Sprite* Find(std::string_view name);
    // A small plain white picture on the first page (untextured lines, trails, particles).
    static Sprite* white();
    static Sprite* placeholder();

    // Gives every pixel that is more transparent than its most opaque neighbour that neighbour's colour
    // (alpha kept), in a tightly packed or pitched RGBA32 picture. Textures are filtered linearly
    // without premultiplied alpha, so the near-black colour the rasteriser leaves in faint edge pixels
    // would otherwise show as dark specks along soft, shallow outlines.
    static void BleedEdgeColours(uint8_t* rgba, int width, int height, int pitch);

    static std::vector<std::string> Names();
    static int pageCount();
    static float rasterPixelsPerUnit();
    // Milliseconds the last Rasterise took.
    static double lastRasteriseMs();
};
