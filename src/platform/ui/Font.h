#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Fonts.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;

// One glyph of a font at one pixel size.
struct GlyphInfo {
    bool provided = false;  // the face (or the fallback) has it
    bool fromFallback = false;
    float advance = 0;  // pixels
    // The box the glyph's ink covers from the pen on the baseline, pixels, y up (stacked marks included).
    float inkLeft = 0, inkRight = 0, inkBottom = 0, inkTop = 0;
    // The rasterised picture on a glyph atlas page (valid once rasterised; empty glyphs have w = h = 0).
    bool rasterised = false;
    Sprite picture;
    float left = 0, top = 0;  // picture's top-left corner from the pen on the baseline, pixels, y up
};

// A face at one pixel size, with its glyph cache. Made and owned by Font; lives until Font::Reset. The
// sizes of a face share its one open font, which each sets to its own size before asking it anything.
class FontInstance {
public:
    // `faceSize`: the size the shared `font` is set to now (none: `font` is this instance's alone).
    FontInstance(TTF_Font* font, int pixelSize, FontInstance* fallback, int* faceSize = nullptr);
    FontInstance(const FontInstance&) = delete;
    FontInstance& operator=(const FontInstance&) = delete;

    int pixelSize() const { return pixelSize_; }
    bool valid() const { return font_ != nullptr; }
    // Pixels; ascent above the baseline, descent below it (positive), lineSkip from baseline to baseline.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineSkip() const { return lineSkip_; }

    // Metrics of a codepoint (no renderer needed). A codepoint neither face has answers the metrics of '?'.
    const GlyphInfo& Glyph(uint32_t codepoint);
    // The same with its picture rasterised onto an atlas page of `renderer`.
    const GlyphInfo& RenderedGlyph(uint32_t codepoint, SDL_Renderer* renderer);
    float Kerning(uint32_t previous, uint32_t codepoint);

private:
    friend class Font;
    GlyphInfo& Entry(uint32_t codepoint);
    // The shared font set to this instance's size (none without a font).
    TTF_Font* Sized();
    void Rasterise(uint32_t codepoint, GlyphInfo& g, SDL_Renderer* renderer);

    TTF_Font* font_;
    int pixelSize_;
    FontInstance* fallback_;
    int* faceSize_;
    float ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    // Glyphs met so far; entries keep their address. Codepoints below 128 (nearly all of the game's text)
    // live in a table, so that meeting one in play allocates nothing; the rest in a node-based map.
    std::array<GlyphInfo, 128> ascii_{};
    std::bitset<128> asciiKnown_;
    std::unordered_map<uint32_t, GlyphInfo> glyphs_;
    // Calls fn on every glyph met so far.
    template <typename Fn>
    void ForEachGlyph(Fn fn) {
        for (size_t cp = 0; cp < ascii_.size(); ++cp)
            if (asciiKnown_[cp]) fn(ascii_[cp]);
        for (auto& entry : glyphs_) fn(entry.second);
    }
};

// The UI's glyph caches: faces opened per pixel size on demand (the files are the ones Fonts finds, with
// its logging and fallbacks: a missing face falls back to another face and to DejaVu Sans), glyph
// metrics, and glyph pictures packed on shared atlas pages, so that all UI text batches. A glyph the face
// lacks comes from DejaVu Sans; with no font at all, texts measure 0 and draw nothing.
class Font {
public:
    // Never null (an instance without a font when none could be opened). Sizes are clamped to 1..256.
    static FontInstance* Get(FontFace face, int pixelSize);
    // Frees the atlas pages (done by itself when the render context switches away from their renderer);
    // glyphs rasterise again when next drawn.
    static void ReleaseTextures();
    // Closes every face (tests; after Fonts::SetCandidates, the faces are looked up again).
    static void Reset();
    static int atlasPageCount();
    // Faces open now (each is opened once and serves every pixel size).
    static int openFaceCount();
    // Changes whenever Reset closes the open faces: holders of FontInstance pointers fetch them again.
    static uint32_t generation();

    static constexpr int kAtlasSize = 1024;

private:
    friend class FontInstance;
    // Frees (or, for pages of a renderer that may be gone, only forgets) the glyph pages; every glyph
    // rasterises again on its next draw.
    static void DropPages(bool destroy);
    // Places a w x h picture (plus padding) on a page; false when it cannot be made.
    static bool Allocate(SDL_Renderer* renderer, int w, int h, SDL_Texture*& page, int& x, int& y);
};
