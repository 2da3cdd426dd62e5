#include "platform/render/AtlasPages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"
#include "platform/Parallel.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"

namespace {
// Measures the box of the picture's pixels that are not clear (RGBA32 rows from the top), widened by a
// margin of clear texels so that bilinear filtering outside it reads only clear texels, into `p` as
// fractions from the bottom-left; false when no pixel is visible. Each row is read only up to what the
// box already holds.
bool MeasureVisiblePart(const SDL_Surface* s, AtlasPages::Picture& p) {
    constexpr int kMargin = 2;
    auto alpha = [s](int x, int y) { return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
    auto rowVisible = [&](int y) {
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y) != 0) return true;
        return false;
    };
    int minY = 0, maxY = s->h - 1;
    while (minY < s->h && !rowVisible(minY)) ++minY;
    if (minY == s->h) return false;
    while (maxY > minY && !rowVisible(maxY)) --maxY;
    int minX = s->w, maxX = -1;
    for (int y = minY; y <= maxY; ++y) {
        for (int x = 0; x < minX; ++x)
            if (alpha(x, y) != 0) {
                minX = x;
                break;
            }
        for (int x = s->w - 1; x > maxX; --x)
            if (alpha(x, y) != 0) {
                maxX = x;
                break;
            }
    }
    minX = std::max(0, minX - kMargin);
    minY = std::max(0, minY - kMargin);
    maxX = std::min(s->w - 1, maxX + kMargin);
    maxY = std::min(s->h - 1, maxY + kMargin);
    const float w = float(s->w), h = float(s->h);
    p.visibleX0 = float(minX) / w;
    p.visibleX1 = float(maxX + 1) / w;
    p.visibleY0 = float(s->h - 1 - maxY) / h;
    p.visibleY1 = float(s->h - minY) / h;
    return true;
}

// The rasteriser rounds each side up from its own scale, so a side may come out one pixel longer than
// asked: a place keeps that pixel.
int PlaceW(const AtlasPages::Picture& p) {
    return p.ready ? p.ready->w : p.w + 1;
}
int PlaceH(const AtlasPages::Picture& p) {
    return p.ready ? p.ready->h : p.h + 1;
}

// Rasterises `p` (or takes its ready picture) into its place on `page`; sets `why` when it cannot.
void DrawInto(AtlasPages::Picture& p, SDL_Surface* page) {
    const int placeW = PlaceW(p), placeH = PlaceH(p);
    SDL_Surface* s = p.ready;
    p.ready = nullptr;
    const bool svg = !s;
    if (svg) {
        SDL_RWops* rw = SDL_RWFromConstMem(p.svg->data(), int(p.svg->size()));
        s = rw ? IMG_LoadSizedSVG_RW(rw, p.w, p.h) : nullptr;
        if (rw) SDL_RWclose(rw);
        // The rasteriser writes RGBA bytes already; a copy is made only for another layout.
        if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            s = rgba;
        }
    }
    if (s && SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    p.why = !s                                 ? std::string(IMG_GetError())
            : s->w <= 0 || s->h <= 0           ? "empty picture"
            : svg && !MeasureVisiblePart(s, p) ? "nothing visible"
            : s->w > placeW || s->h > placeH   ? "too large"
            : !page                            ? "no memory for its atlas page"
                                               : "";
    if (p.why.empty()) {
        Uint8* to = static_cast<Uint8*>(page->pixels) + p.y * page->pitch + p.x * 4;
        for (int row = 0; row < s->h; ++row)
            std::memcpy(to + row * page->pitch, static_cast<const Uint8*>(s->pixels) + row * s->pitch,
                        size_t(s->w) * 4);
        if (svg) SpriteLibrary::BleedEdgeColours(to, s->w, s->h, page->pitch);
        p.drawnW = s->w;
        p.drawnH = s->h;
    }
    if (s && SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (s) SDL_FreeSurface(s);
}
}  // namespace

AtlasPages::~AtlasPages() {
    Clear();
}

void AtlasPages::Clear() {
    for (SDL_Surface* s : pages_)
        if (s) SDL_FreeSurface(s);
    pages_.clear();
    for (Picture& p : pictures_)
        if (p.ready) SDL_FreeSurface(p.ready);
    pictures_.clear();
    heights_.clear();
}

void AtlasPages::Draw(std::vector<Picture> pictures, int pageSize, const Sprite* first) {
    Clear();
    pictures_ = std::move(pictures);
    pageSize_ = pageSize;
    const int most = pageSize - 2 * kPadding;
    std::sort(pictures_.begin(), pictures_.end(), [first](const Picture& a, const Picture& b) {
        if ((a.sprite == first) != (b.sprite == first)) return a.sprite == first;
        return PlaceH(a) != PlaceH(b) ? PlaceH(a) > PlaceH(b) : a.sprite->name < b.sprite->name;
    });
    // Pages as narrow as leaves the fewest texels: a few wide pictures need not take whole wide pages.
    int widest = 1;
    for (const Picture& p : pictures_) widest = std::max(widest, std::min(PlaceW(p), most) + 2 * kPadding);
    int width = pageSize;
    long long fewest = Layout(pageSize, pageSize, false);
    for (int w = std::min(widest, pageSize); w < pageSize; w += kWidthStep) {
        const long long texels = Layout(w, pageSize, false);
        if (texels < fewest) fewest = texels, width = w;
    }
    Layout(width, pageSize, true);
    pageWidth_ = width;
    for (int h : heights_)
        pages_.push_back(
            SDL_CreateRGBSurfaceWithFormat(0, width, std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32));
    // Every picture rasterises on its own (the SVG rasteriser keeps no shared state) into a place of its
    // own, so they are drawn in parallel.
    Parallel::For(pictures_.size(),
                  [this](size_t i) { DrawInto(pictures_[i], pages_[size_t(pictures_[i].page)]); });
}

long long AtlasPages::Layout(int width, int height, bool place) {
    const int most = pageSize_ - 2 * kPadding;
    std::vector<int> heights{0};
    int page = 0, x = kPadding, y = kPadding, shelf = 0;
    for (Picture& p : pictures_) {
        const int w = std::min(PlaceW(p), most), h = std::min(PlaceH(p), most);
        if (x + w + kPadding > width) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        if (y + h + kPadding > height) {
            ++page;
            heights.push_back(0);
            x = y = kPadding;
            shelf = 0;
        }
        if (place) {
            p.page = page;
            p.x = x;
            p.y = y;
        }
        x += w + kPadding;
        shelf = std::max(shelf, h);
        heights[size_t(page)] = std::max(heights[size_t(page)], y + h + kPadding);
    }
    long long texels = 0;
    for (int h : heights) texels += (long long)width * std::max(h, 1);
    if (place) heights_ = std::move(heights);
    return texels;
}

long long AtlasPages::texels() const {
    long long n = 0;
    for (int h : heights_) n += (long long)pageWidth_ * std::max(h, 1);
    return n;
}

bool AtlasPages::Upload(SDL_Renderer* renderer, bool nearest, std::vector<SDL_Texture*>& textures) {
    bool ok = true;
    std::vector<SDL_Texture*> made(pages_.size(), nullptr);
    std::vector<SDL_Point> sizes(pages_.size(), SDL_Point{1, 1});
    for (size_t i = 0; i < pages_.size(); ++i) {
        SDL_Texture* tex = pages_[i] ? SDL_CreateTextureFromSurface(renderer, pages_[i]) : nullptr;
        // Each page is freed once the driver has its copy, so no more than one is held twice.
        if (pages_[i]) {
            sizes[i] = {pages_[i]->w, pages_[i]->h};
            SDL_FreeSurface(pages_[i]);
            pages_[i] = nullptr;
        }
        if (!tex) {
            Log::Line(std::string("Sprite library: cannot make an atlas page texture: ") + SDL_GetError());
            ok = false;
            continue;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        made[i] = tex;
        textures.push_back(tex);
    }
    for (const Picture& p : pictures_) {
        if (!p.why.empty()) continue;
        Sprite& sp = *p.sprite;
        sp.x = p.x;
        sp.y = p.y;
        sp.w = p.drawnW;
        sp.h = p.drawnH;
        // Half a texel inside the rectangle, so filtering never reads the neighbours.
        const float pw = float(sizes[size_t(p.page)].x), ph = float(sizes[size_t(p.page)].y);
        sp.u0 = (float(sp.x) + 0.5f) / pw;
        sp.v0 = (float(sp.y) + 0.5f) / ph;
        sp.u1 = (float(sp.x + sp.w) - 0.5f) / pw;
        sp.v1 = (float(sp.y + sp.h) - 0.5f) / ph;
        sp.texture = made[size_t(p.page)];
        sp.visibleX0 = p.visibleX0;
        sp.visibleY0 = p.visibleY0;
        sp.visibleX1 = p.visibleX1;
        sp.visibleY1 = p.visibleY1;
    }
    Clear();
    return ok;
}
