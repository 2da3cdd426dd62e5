/*
 * Opens font files through SDL_ttf, measures their glyphs and packs glyph pictures onto shared
 * texture pages. Font::Get finds or makes an instance for a face and pixel size, which caches
 * metrics on first request and adds a picture only when a renderer asks for it. Fonts, instances
 * and atlas sit in one process-wide State, and the atlas belongs to one renderer at a time.
 * Dropping the pages keeps the metrics, whereas Reset also destroys the sized instances, so
 * pointers to them are dead once generation changes.
 */
#include "platform/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/Log.h"
#include "platform/render/RenderContext.h"

namespace {
constexpr int kFaces = 2;

// Pictures are packed in shelves, left to right: x and y are the next free corner on the last
// page, and shelf is the height of the tallest picture in the current row.
struct AtlasState {
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> pages;
    int x = 0, y = 0, shelf = 0;
};

// A font file opened once and set to whatever pixel size the instance using it asks for.
struct FontFace_ {
    TTF_Font* font = nullptr;
    int size = 0;  // the size it is set to now
    // Set before the first attempt to open, so that a missing file is not tried again for each
    // size until Font::Reset clears it.
    bool tried = false;
};

struct State {
    bool ttfTried = false, ttfReady = false;
    // Open sizes per face; the last slot is the fallback face for missing glyphs.
    std::unordered_map<int, std::unique_ptr<FontInstance>> sizes[kFaces + 1];
    // The one open font of each slot, shared by all its sizes (none: not opened yet, or it can't be).
    FontFace_ faces[kFaces + 1];
    bool fallbackLogged = false;
    AtlasState atlas;
    std::unique_ptr<FontInstance> none;
    uint32_t generation = 1;
};

// Never destroyed: fonts and textures must not be closed after SDL has shut down at exit.
State& S() {
    static State* s = [] {
        auto* st = new State;
        // The owner of a renderer switches the render context away before destroying it: the glyph pages
        // go then, while their renderer still exists.
        Graphics::contextChangeHooks().push_back([](RenderContext*, RenderContext* next) {
            SDL_Renderer* owner = S().atlas.renderer;
            if (owner && (!next || next->sdl != owner)) Font::ReleaseTextures();
        });
        return st;
    }();
    return *s;
}

bool EnsureTtf() {
    State& s = S();
    if (!s.ttfTried) {
        s.ttfTried = true;
        // An init of our own: SDL_ttf counts them, so another user's TTF_Quit leaves our faces open.
        s.ttfReady = TTF_Init() == 0;
        if (!s.ttfReady) Log::Line(std::string("Font: cannot start SDL_ttf: ") + TTF_GetError());
    }
    return s.ttfReady;
}

FontInstance* NoFont() {
    State& s = S();
    if (!s.none) s.none = std::make_unique<FontInstance>(nullptr, 1, nullptr);
    return s.none.get();
}

FontInstance* GetSlot(int slot, int px) {
    State& s = S();
    px = std::clamp(px, 1, 256);
    auto it = s.sizes[slot].find(px);
    if (it != s.sizes[slot].end()) return it->second.get();
    if (!EnsureTtf()) return NoFont();
    const bool isFallback = slot == kFaces;
    std::string path = isFallback ? Fonts::FallbackFile() : Fonts::PathOf(FontFace(slot));
    FontFace_& face = s.faces[slot];
    if (!face.tried) {
        face.tried = true;
        face.font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
        face.size = px;
        if (face.font) TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        if (!face.font && !path.empty() && (!isFallback || !s.fallbackLogged)) {
            Log::Line("Font: cannot open " + path + " at size " + std::to_string(px) + ": " + TTF_GetError());
            if (isFallback) s.fallbackLogged = true;
        }
    }
    TTF_Font* font = face.font;
    FontInstance* fallback = nullptr;
    // The fallback slot does not look for a fallback itself, so this recursion is one level deep.
    // A face whose file already is the fallback gains nothing from a second look in it.
    if (!isFallback && path != Fonts::FallbackFile()) {
        fallback = GetSlot(kFaces, px);
        if (!fallback->valid()) fallback = nullptr;
    }
    // A face that cannot be opened hands out the fallback's own instance; nothing is stored under
    // this slot, so ownership stays with the fallback's map.
    if (!font && fallback) return fallback;
    if (!font) return NoFont();
    auto inst = std::make_unique<FontInstance>(font, px, fallback, &face.size);
    FontInstance* raw = inst.get();
    s.sizes[slot].emplace(px, std::move(inst));
    return raw;
}

void ForEachInstance(void (*fn)(FontInstance&)) {
    for (auto& slot : S().sizes)
        for (auto& [px, inst] : slot) fn(*inst);
}
}  // namespace

// ---- FontInstance -------------------------------------------------------------------------------------

FontInstance::FontInstance(TTF_Font* font, int pixelSize, FontInstance* fallback, int* faceSize)
    : font_(font), pixelSize_(pixelSize), fallback_(fallback), faceSize_(faceSize) {
    if (!Sized()) return;
    ascent_ = float(TTF_FontAscent(font_));
    descent_ = float(-TTF_FontDescent(font_));
    lineSkip_ = float(TTF_FontLineSkip(font_));
}

TTF_Font* FontInstance::Sized() {
    // Sizes of one face take turns with a single TTF_Font, so each metric or render call must come
    // through here first, or it would answer for the size used last.
    if (font_ && faceSize_ && *faceSize_ != pixelSize_) {
        TTF_SetFontSize(font_, pixelSize_);
        *faceSize_ = pixelSize_;
    }
    return font_;
}

GlyphInfo& FontInstance::Entry(uint32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    GlyphInfo g;
    if (Sized() && TTF_GlyphIsProvided32(font_, cp)) {
        int minx, maxx, miny, maxy, adv;
        if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) {
            g.provided = true;
            g.advance = float(adv);
            g.inkLeft = float(minx);
            g.inkRight = float(maxx);
            g.inkBottom = float(miny);
            g.inkTop = float(maxy);
        }
    } else if (fallback_ && fallback_->font_ && TTF_GlyphIsProvided32(fallback_->font_, cp)) {
        // Whether a glyph exists does not depend on size, so the check above skips Sized. This
        // copy is a separate record and fetches its picture when drawn.
        g = fallback_->Entry(cp);
        g.rasterised = false;
        g.fromFallback = true;
    } else if (cp != '?') {
        // Stands in with the metrics of '?'. The test on cp ends the recursion when '?' itself is
        // missing, and that entry then stays all zero.
        g = Entry('?');
        g.rasterised = false;
        g.provided = false;
    }
    return glyphs_.emplace(cp, g).first->second;
}

const GlyphInfo& FontInstance::Glyph(uint32_t cp) {
    return Entry(cp);
}

float FontInstance::Kerning(uint32_t previous, uint32_t cp) {
    if (!font_ || Entry(previous).fromFallback || Entry(cp).fromFallback) return 0;
    return float(TTF_GetFontKerningSizeGlyphs32(Sized(), previous, cp));
}

const GlyphInfo& FontInstance::RenderedGlyph(uint32_t cp, SDL_Renderer* renderer) {
    AtlasState& a = S().atlas;
    if (a.renderer != renderer) {
        // Pages of another renderer: that renderer freed them when it went (a live one is left to free
        // them itself), so they are only forgotten.
        Font::DropPages(false);
        a.renderer = renderer;
    }
    // This reference survives the nested calls below, which may add entries to the map:
    // unordered_map does not move its elements on a rehash.
    GlyphInfo& g = Entry(cp);
    if (g.rasterised || !renderer) return g;
    if (g.fromFallback && fallback_) {
        g = fallback_->RenderedGlyph(cp, renderer);
        // The fallback's record is its own glyph and has this flag off. It must be set again, or
        // after a page drop the next draw would rasterise cp from the wrong font.
        g.fromFallback = true;
    } else if (!g.provided && cp != '?') {
        g = RenderedGlyph('?', renderer);
        g.provided = false;
    } else {
        Rasterise(cp, g, renderer);
    }
    // Set even when no picture came out, as for a space or a failed page, so the work is not
    // repeated on each draw; DropPages clears it.
    g.rasterised = true;
    return g;
}

void FontInstance::Rasterise(uint32_t cp, GlyphInfo& g, SDL_Renderer* renderer) {
    g.picture = Sprite{};
    g.left = g.top = 0;
    if (!Sized()) return;
    SDL_Surface* surf = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
    if (!surf) return;
    if (surf->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surf);
        surf = conv;
        if (!surf) return;
    }
    int minx, maxx, miny, maxy, adv;
    TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &adv);
    // SDL_ttf puts the pen at x = max(0, -minx) and the baseline at the ascent, lowered by how far the
    // glyph reaches above the ascent (stacked marks).
    int xstart = std::max(0, -minx);
    int ascent = TTF_FontAscent(font_);
    // With ascent 20 and maxy 24 the baseline is row 24; a glyph whose first ink row is 0 then
    // gets top 24. Likewise minx -2 gives xstart 2, and ink from column 0 gives left -2.
    int baseline = std::max(0, maxy - ascent) + ascent;
    SDL_LockSurface(surf);
    auto px = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + y * surf->pitch)[x];
    };
    // Starts as an empty box turned inside out: the first pixel with alpha sets all four sides,
    // and x1 still at -1 means there was no ink.
    int x0 = surf->w, y0 = surf->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surf->h; ++y)
        for (int x = 0; x < surf->w; ++x)
            if (px(x, y) >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) {  // a space: advance only
        SDL_UnlockSurface(surf);
        SDL_FreeSurface(surf);
        return;
    }
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    SDL_Texture* page = nullptr;
    int ax = 0, ay = 0;
    if (Font::Allocate(renderer, w + 2, h + 2, page, ax, ay)) {
        // One transparent white pixel of padding all round, so that filtering never picks up a neighbour.
        std::vector<Uint32> buf(size_t((w + 2) * (h + 2)), 0x00FFFFFFu);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) buf[size_t((y + 1) * (w + 2) + x + 1)] = px(x0 + x, y0 + y);
        SDL_Rect dst{ax, ay, w + 2, h + 2};
        SDL_UpdateTexture(page, &dst, buf.data(), (w + 2) * 4);
        const float inv = 1.f / float(Font::kAtlasSize);
        Sprite& p = g.picture;
        p.texture = page;
        // Skips the padding, so the sprite and its texture coordinates cover the ink only: a slot
        // at ax 0 starts at u0 1/1024.
        p.x = ax + 1;
        p.y = ay + 1;
        p.w = w;
        p.h = h;
        p.u0 = float(p.x) * inv;
        p.v0 = float(p.y) * inv;
        p.u1 = float(p.x + w) * inv;
        p.v1 = float(p.y + h) * inv;
        g.left = float(x0 - xstart);
        g.top = float(baseline - y0);
    }
    SDL_UnlockSurface(surf);
    SDL_FreeSurface(surf);
}

// ---- Font ---------------------------------------------------------------------------------------------

FontInstance* Font::Get(FontFace face, int pixelSize) {
    return GetSlot(std::clamp(int(face), 0, kFaces - 1), pixelSize);
}

bool Font::Allocate(SDL_Renderer* renderer, int w, int h, SDL_Texture*& page, int& x, int& y) {
    AtlasState& a = S().atlas;
    if (!renderer || w > kAtlasSize || h > kAtlasSize) return false;
    // With x at 1000, a picture 30 wide would end at 1030, past 1024, so it opens a new shelf
    // below the tallest picture of this one.
    if (a.x + w > kAtlasSize) {
        a.x = 0;
        a.y += a.shelf;
        a.shelf = 0;
    }
    // Only the last page is filled; earlier pages stay alive since glyph pictures still point at
    // them, and any room left there is not used again.
    if (a.pages.empty() || a.y + h > kAtlasSize) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           kAtlasSize, kAtlasSize);
        if (!t) {
            Log::Line(std::string("Font: cannot make a glyph page: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        a.pages.push_back(t);
        a.x = a.y = a.shelf = 0;
    }
    page = a.pages.back();
    x = a.x;
    y = a.y;
    a.x += w;
    a.shelf = std::max(a.shelf, h);
    return true;
}

void Font::ReleaseTextures() {
    DropPages(true);
}

void Font::DropPages(bool destroy) {
    AtlasState& a = S().atlas;
    if (destroy)
        for (SDL_Texture* t : a.pages) SDL_DestroyTexture(t);
    a.pages.clear();
    a.x = a.y = a.shelf = 0;
    a.renderer = nullptr;
    // Must cover the cached glyphs of all sizes, as one still marked rasterised would draw from a
    // page that is gone. Metrics stay, since they do not depend on a renderer.
    ForEachInstance([](FontInstance& inst) {
        for (auto& [cp, g] : inst.glyphs_) {
            g.rasterised = false;
            g.picture = Sprite{};
        }
    });
}

uint32_t Font::generation() {
    return S().generation;
}

void Font::Reset() {
    // Pages go while the instances still exist, then the instances, and the fonts last, because
    // instances hold raw TTF_Font pointers.
    ReleaseTextures();
    State& s = S();
    ++s.generation;
    for (auto& slot : s.sizes) slot.clear();
    for (FontFace_& face : s.faces) {
        if (face.font) TTF_CloseFont(face.font);
        face = FontFace_{};
    }
    s.fallbackLogged = false;
}

int Font::openFaceCount() {
    int n = 0;
    for (const FontFace_& face : S().faces) n += face.font != nullptr;
    return n;
}

int Font::atlasPageCount() {
    return int(S().atlas.pages.size());
}
