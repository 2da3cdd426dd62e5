#include "platform/render/SpriteLibrary.h"

#include "platform/Memory.h"
#include "platform/Parallel.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/Assets.h"
#include "platform/CharConv.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/render/Sprite.h"

namespace {
struct Entry {
    std::unique_ptr<Sprite> sprite;
    std::string file;  // full path; empty for names that were asked for but never existed
    std::string svg;
    bool broken = false;
    bool missingLogged = false;  // "no sprite named" said once
};

// Entries are never freed during a run (sprites handed out stay valid): loading another folder turns
// the old ones into placeholders until a file of the same name brings them back.
void Forget(Entry& e) {
    e.file.clear();
    e.svg.clear();
    e.broken = false;
    e.missingLogged = false;
    *e.sprite = Sprite{e.sprite->name};
    e.sprite->placeholder = true;
}

struct Library {
    std::map<std::string, Entry, std::less<>> entries;
    Sprite white, placeholder;
    std::vector<SDL_Texture*> pages;
    SDL_Renderer* renderer = nullptr;
    float ppu = 0;
    double rasteriseMs = 0;
    bool loaded = false;
};

Library& Lib() {
    static Library lib;
    return lib;
}

constexpr int kPageSize = 2048;
constexpr int kPadding = 2;
constexpr int kMaxSpritePixels = 2048;
constexpr int kWhiteSize = 8;
constexpr int kPlaceholderSize = 32;

// --- SVG header -------------------------------------------------------------------------------------

std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        bool startOk = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                                   tag[pos - 1] == '\r');
        size_t p = pos + name.size();
        while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t')) ++p;
        if (startOk && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t')) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char q = tag[p];
                size_t end = tag.find(q, p + 1);
                if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
            }
            return {};
        }
        pos = p;
    }
    return {};
}

// Reads up to `n` numbers separated by spaces or commas; answers how many were read.
int Numbers(std::string_view s, float* out, int n) {
    int count = 0;
    const char* p = s.data();
    const char* end = p + s.size();
    while (count < n && p < end) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n')) ++p;
        if (p >= end) break;
        float v;
        auto r = CharConv::FromChars(p, end, v);
        if (r.ec != std::errc()) break;
        out[count++] = v;
        p = r.ptr;
        // Units after a number ("160px") are allowed for width and height.
        while (p < end && std::isalpha(static_cast<unsigned char>(*p))) ++p;
    }
    return count;
}

// Pixels for `units` world units at `ppu`, from 1 to `most`. Clamped as a float first: a size far out of
// range (1e30, or infinite after scaling) must never reach the conversion to int.
int PixelSize(float units, float ppu, int most) {
    const float pixels = std::ceil(units * ppu - 0.01f);
    if (!(pixels >= 1.f)) return 1;  // also NaN
    return pixels >= float(most) ? most : int(pixels);
}

// --- Pictures ---------------------------------------------------------------------------------------

SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

// The box of the picture's pixels that are not clear (RGBA32 rows from the top), widened by a margin of
// clear texels so that bilinear filtering outside it reads only clear texels, as fractions from the
// bottom-left; false when no pixel is visible. Each row is read only up to what the box already holds.
bool MeasureVisiblePart(SDL_Surface* s, Sprite& sprite) {
    constexpr int kMargin = 2;
    auto alpha = [s](int x, int y) { return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
    auto rowVisible = [&](int y) {
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y) != 0) return true;
        return false;
    };
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    int minY = 0, maxY = s->h - 1;
    while (minY < s->h && !rowVisible(minY)) ++minY;
    bool any = minY < s->h;
    int minX = s->w, maxX = -1;
    if (any) {
        while (maxY > minY && !rowVisible(maxY)) --maxY;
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
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    sprite.visibleX0 = sprite.visibleY0 = 0;
    sprite.visibleX1 = sprite.visibleY1 = 1;
    if (!any) return false;
    minX = std::max(0, minX - kMargin);
    minY = std::max(0, minY - kMargin);
    maxX = std::min(s->w - 1, maxX + kMargin);
    maxY = std::min(s->h - 1, maxY + kMargin);
    const float w = float(s->w), h = float(s->h);
    sprite.visibleX0 = float(minX) / w;
    sprite.visibleX1 = float(maxX + 1) / w;
    sprite.visibleY0 = float(s->h - 1 - maxY) / h;
    sprite.visibleY1 = float(s->h - minY) / h;
    return true;
}

SDL_Surface* MakeWhite() {
    SDL_Surface* s = NewSurface(kWhiteSize, kWhiteSize);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return s;
}

// Magenta with a dark frame and a cross: unmistakable in a screenshot.
SDL_Surface* MakePlaceholder() {
    SDL_Surface* s = NewSurface(kPlaceholderSize, kPlaceholderSize);
    if (!s) return nullptr;
    Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255), dark = SDL_MapRGBA(s->format, 40, 0, 40, 255);
    SDL_FillRect(s, nullptr, dark);
    SDL_Rect inner{3, 3, kPlaceholderSize - 6, kPlaceholderSize - 6};
    SDL_FillRect(s, &inner, magenta);
    SDL_LockSurface(s);
    for (int i = 3; i < kPlaceholderSize - 3; ++i)
        for (int t = -1; t <= 1; ++t) {
            int j = std::clamp(i + t, 0, kPlaceholderSize - 1),
                k = std::clamp(kPlaceholderSize - 1 - i + t, 0, kPlaceholderSize - 1);
            static_cast<Uint32*>(s->pixels)[i * (s->pitch / 4) + j] = dark;
            static_cast<Uint32*>(s->pixels)[i * (s->pitch / 4) + k] = dark;
        }
    SDL_UnlockSurface(s);
    return s;
}

void CopyPicture(Sprite& to, const Sprite& from) {
    to.texture = from.texture;
    to.x = from.x;
    to.y = from.y;
    to.w = from.w;
    to.h = from.h;
    to.u0 = from.u0;
    to.v0 = from.v0;
    to.u1 = from.u1;
    to.v1 = from.v1;
}

void DestroyPages(Library& lib) {
    for (SDL_Texture* t : lib.pages)
        if (t) SDL_DestroyTexture(t);
    lib.pages.clear();
    lib.white.texture = lib.placeholder.texture = nullptr;
    for (auto& [name, e] : lib.entries) e.sprite->texture = nullptr;
}

struct Item {
    SDL_Surface* surface;
    Sprite* sprite;
    int page = 0, x = 0, y = 0;
};

// Shelf packing, tallest first; `first` (the white block) ahead of all, so it keeps its place at the
// first page's corner whatever sprites are added. Answers the used height of each page.
std::vector<int> Pack(std::vector<Item>& items, int pageSize, const Sprite* first) {
    std::sort(items.begin(), items.end(), [first](const Item& a, const Item& b) {
        if ((a.sprite == first) != (b.sprite == first)) return a.sprite == first;
        return a.surface->h != b.surface->h ? a.surface->h > b.surface->h : a.sprite->name < b.sprite->name;
    });
    std::vector<int> heights{0};
    int page = 0, x = kPadding, y = kPadding, shelf = 0;
    for (Item& it : items) {
        int w = it.surface->w, h = it.surface->h;
        if (x + w + kPadding > pageSize) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        if (y + h + kPadding > pageSize) {
            ++page;
            heights.push_back(0);
            x = y = kPadding;
            shelf = 0;
        }
        it.page = page;
        it.x = x;
        it.y = y;
        x += w + kPadding;
        shelf = std::max(shelf, h);
        heights[size_t(page)] = std::max(heights[size_t(page)], y + h + kPadding);
    }
    return heights;
}
}  // namespace

bool SpriteLibrary::ParseSvgHeader(std::string_view text, SvgHeader& out, std::string& why) {
    size_t start = std::string_view::npos;
    for (size_t p = text.find("<svg"); p != std::string_view::npos; p = text.find("<svg", p + 4)) {
        char next = p + 4 < text.size() ? text[p + 4] : '\0';
        if (next == ' ' || next == '\n' || next == '\t' || next == '\r' || next == '>') {
            start = p;
            break;
        }
    }
    if (start == std::string_view::npos) {
        why = "no <svg> element";
        return false;
    }
    size_t end = start;
    char quote = 0;
    for (; end < text.size(); ++end) {
        char c = text[end];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
    }
    if (end >= text.size()) {
        why = "the <svg> element is not closed";
        return false;
    }
    std::string_view tag = text.substr(start, end - start);
    float w = 0, h = 0, box[4] = {0, 0, 0, 0};
    bool haveW = Numbers(Attribute(tag, "width"), &w, 1) == 1,
         haveH = Numbers(Attribute(tag, "height"), &h, 1) == 1;
    if (!(haveW && haveH) && Numbers(Attribute(tag, "viewBox"), box, 4) == 4) {
        w = box[2];
        h = box[3];
        haveW = haveH = true;
    }
    if (!haveW || !haveH || !(w > 0) || !(h > 0)) {
        why = "no positive width and height";
        return false;
    }
    out.sizeUnits = {w / 100.f, h / 100.f};
    float pv[2];
    if (Numbers(Attribute(tag, "data-pivot"), pv, 2) == 2)
        out.pivot = {std::clamp(pv[0], -4.f, 5.f), std::clamp(pv[1], -4.f, 5.f)};
    else
        out.pivot = {0.5f, 0.5f};
    std::string_view body = text.substr(end);
    static constexpr const char* kShapes[] = {"<path",    "<rect",     "<circle", "<ellipse",
                                              "<polygon", "<polyline", "<line"};
    bool draws = false;
    for (const char* s : kShapes) draws = draws || body.find(s) != std::string_view::npos;
    if (!draws) {
        why = "it draws no shape";
        return false;
    }
    return true;
}

void SpriteLibrary::Load(const std::string& folder) {
    namespace fs = std::filesystem;
    Library& lib = Lib();
    DestroyPages(lib);
    for (auto& [name, e] : lib.entries) Forget(e);
    lib.loaded = true;
    lib.white.name = "(white)";
    lib.white.sizeUnits = {0.1f, 0.1f};
    lib.placeholder.name = "(placeholder)";
    lib.placeholder.placeholder = true;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Log::Line("Sprite library: no sprite folder at " + folder);
        return;
    }
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
        std::string name = fs::relative(it->path(), folder, ec).replace_extension().generic_string();
        Entry& e = lib.entries[name];
        if (!e.sprite) e.sprite = std::make_unique<Sprite>();
        *e.sprite = Sprite{name};
        e.file = it->path().string();
        std::string why;
        SvgHeader header;
        if (!Storage::ReadFile(e.file, e.svg)) {
            why = "it cannot be read";
        } else if (ParseSvgHeader(e.svg, header, why)) {
            e.sprite->sizeUnits = header.sizeUnits;
            e.sprite->pivot = header.pivot;
        }
        if (!why.empty()) {
            Log::Line("Sprite library: broken sprite file " + e.file + " (" + why +
                      "); using the placeholder");
            e.broken = true;
            e.sprite->placeholder = true;
            e.svg.clear();
        }
    }
}

void SpriteLibrary::EnsureLoaded() {
    if (!Lib().loaded) Load(Assets::PathOf("sprites"));
}

bool SpriteLibrary::Rasterise(SDL_Renderer* renderer, float ppu) {
    EnsureLoaded();
    Library& lib = Lib();
    Uint64 t0 = SDL_GetPerformanceCounter();
    DestroyPages(lib);
    lib.renderer = renderer;
    lib.ppu = ppu;
    if (!renderer) return true;

    int pageSize = kPageSize;
    bool software = false;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0)
            pageSize = std::min({pageSize, info.max_texture_width, info.max_texture_height});
        software = info.name && std::strcmp(info.name, "software") == 0;
    }

    std::vector<Item> items;
    items.reserve(lib.entries.size() + 2);
    if (SDL_Surface* s = MakeWhite()) items.push_back({s, &lib.white});
    if (SDL_Surface* s = MakePlaceholder()) items.push_back({s, &lib.placeholder});
    // Every picture rasterises on its own (the SVG rasteriser keeps no shared state), so they are drawn
    // in parallel; what failed is logged afterwards, in name order.
    struct Raster {
        Entry* entry;
        SDL_Surface* rgba = nullptr;
        std::string why;
    };
    std::vector<Raster> rasters;
    rasters.reserve(lib.entries.size());
    for (auto& [name, e] : lib.entries)
        if (!e.broken && !e.file.empty()) rasters.push_back({&e, nullptr, {}});
    const int most = std::min(kMaxSpritePixels, pageSize - 2 * kPadding);
    Parallel::For(rasters.size(), [&](size_t i) {
        Raster& r = rasters[i];
        const Entry& e = *r.entry;
        const Sprite& sp = *e.sprite;
        const int w = PixelSize(sp.sizeUnits.x, ppu, most), h = PixelSize(sp.sizeUnits.y, ppu, most);
        SDL_RWops* rw = SDL_RWFromConstMem(e.svg.data(), int(e.svg.size()));
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw) SDL_RWclose(rw);
        // The rasteriser writes RGBA bytes already; a copy is made only for another layout.
        SDL_Surface* rgba = s;
        if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
            rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
        }
        r.why = !rgba                                   ? std::string(IMG_GetError())
                : rgba->w <= 0 || rgba->h <= 0          ? "empty picture"
                : !MeasureVisiblePart(rgba, *e.sprite) ? "nothing visible"
                : rgba->w > pageSize - 2 * kPadding || rgba->h > pageSize - 2 * kPadding ? "too large"
                                                                                         : "";
        if (!r.why.empty()) {
            if (rgba) SDL_FreeSurface(rgba);
            return;
        }
        if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
        SpriteLibrary::BleedEdgeColours(static_cast<uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
        if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
        r.rgba = rgba;
    });
    for (Raster& r : rasters) {
        Entry& e = *r.entry;
        if (!r.rgba) {
            Log::Line("Sprite library: cannot draw " + e.file + " (" + r.why + "); using the placeholder");
            e.broken = true;
            e.sprite->placeholder = true;
            e.sprite->visibleX0 = e.sprite->visibleY0 = 0;
            e.sprite->visibleX1 = e.sprite->visibleY1 = 1;
            continue;
        }
        items.push_back({r.rgba, e.sprite.get()});
    }

    std::vector<int> heights = Pack(items, pageSize, &lib.white);
    bool ok = true;
    // One page at a time, and each picture freed once it is on its page: the pictures and one page are
    // held at once, never every page beside every picture (at a phone's pixel density the atlas is large,
    // and a browser's heap never gives back what it grew to).
    for (size_t p = 0; p < heights.size(); ++p) {
        SDL_Surface* page = NewSurface(pageSize, std::max(heights[p], 1));
        for (Item& it : items) {
            if (size_t(it.page) != p || !it.surface) continue;
            Sprite& sp = *it.sprite;
            sp.x = it.x;
            sp.y = it.y;
            sp.w = it.surface->w;
            sp.h = it.surface->h;
            if (page) {
                SDL_SetSurfaceBlendMode(it.surface, SDL_BLENDMODE_NONE);
                SDL_Rect dst{it.x, it.y, it.surface->w, it.surface->h};
                SDL_BlitSurface(it.surface, nullptr, page, &dst);
            }
            // Half a texel inside the rectangle, so filtering never reads the neighbours.
            float pw = page ? float(page->w) : 1.f, ph = page ? float(page->h) : 1.f;
            sp.u0 = (float(sp.x) + 0.5f) / pw;
            sp.v0 = (float(sp.y) + 0.5f) / ph;
            sp.u1 = (float(sp.x + sp.w) - 0.5f) / pw;
            sp.v1 = (float(sp.y + sp.h) - 0.5f) / ph;
            SDL_FreeSurface(it.surface);
            it.surface = nullptr;
        }
        SDL_Texture* tex = page ? SDL_CreateTextureFromSurface(renderer, page) : nullptr;
        if (!tex) {
            Log::Line(std::string("Sprite library: cannot make an atlas page texture: ") + SDL_GetError());
            ok = false;
        } else {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            // Sprites are rasterised at their drawn size; the software renderer rotates two to three times
            // faster without filtering, so it samples the nearest texel.
            SDL_SetTextureScaleMode(tex, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        lib.pages.push_back(tex);
        if (page) SDL_FreeSurface(page);
    }
    for (Item& it : items) {
        it.sprite->texture = size_t(it.page) < lib.pages.size() ? lib.pages[size_t(it.page)] : nullptr;
        if (it.surface) SDL_FreeSurface(it.surface);  // on no page (cannot happen after Pack)
    }
    // The pictures and pages were freed on several threads' arenas: give that memory back.
    Memory::TrimHeap();
    for (auto& [name, e] : lib.entries)
        if (e.broken || e.file.empty()) CopyPicture(*e.sprite, lib.placeholder);
    lib.rasteriseMs =
        double(SDL_GetPerformanceCounter() - t0) * 1000.0 / double(SDL_GetPerformanceFrequency());
    long long texels = 0;
    for (int h : heights) texels += (long long)pageSize * std::max(h, 1);
    char line[160];
    std::snprintf(line, sizeof line, "Sprite library: %zu pictures on %zu atlas pages (%.1f MB of texels) in %.0f ms",
                  items.size(), heights.size(), double(texels) * 4 / (1024.0 * 1024.0), lib.rasteriseMs);
    Log::Line(line);
    return ok;
}

void SpriteLibrary::ReleaseTextures() {
    Library& lib = Lib();
    DestroyPages(lib);
    lib.renderer = nullptr;
}

void SpriteLibrary::Reset() {
    Library& lib = Lib();
    DestroyPages(lib);
    for (auto& [name, e] : lib.entries) Forget(e);
    lib.loaded = false;
    lib.renderer = nullptr;
    lib.ppu = 0;
}

Sprite* SpriteLibrary::Find(std::string_view name) {
    EnsureLoaded();
    auto& entries = Lib().entries;
    auto it = entries.find(name);
    return it == entries.end() || it->second.file.empty() ? nullptr : it->second.sprite.get();
}

void SpriteLibrary::BleedEdgeColours(uint8_t* rgba, int width, int height, int pitch) {
    // Alpha never changes, so the choice of neighbour does not depend on the order of the pass; a
    // neighbour already given a colour passes on one from further inside the shape, which is as good.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = rgba + y * pitch + x * 4;
            if (p[3] == 255) continue;
            int best = p[3];
            const uint8_t* from = nullptr;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                    const uint8_t* n = rgba + ny * pitch + nx * 4;
                    if (n[3] > best) best = n[3], from = n;
                }
            if (from) p[0] = from[0], p[1] = from[1], p[2] = from[2];
        }
}

Sprite* SpriteLibrary::Get(std::string_view name) {
    EnsureLoaded();
    Library& lib = Lib();
    auto it = lib.entries.find(name);
    if (it == lib.entries.end()) {
        Entry e;
        e.sprite = std::make_unique<Sprite>();
        e.sprite->name = std::string(name);
        e.sprite->placeholder = true;
        CopyPicture(*e.sprite, lib.placeholder);
        it = lib.entries.emplace(std::string(name), std::move(e)).first;
    }
    Entry& e = it->second;
    if (e.file.empty() && !e.missingLogged) {
        e.missingLogged = true;
        if (!e.sprite->texture) CopyPicture(*e.sprite, lib.placeholder);
        Log::Line("Sprite library: no sprite named " + std::string(name) + " (assets/sprites/" +
                  std::string(name) + ".svg); using the placeholder");
    }
    return e.sprite.get();
}

Sprite* SpriteLibrary::white() {
    EnsureLoaded();
    return &Lib().white;
}

Sprite* SpriteLibrary::placeholder() {
    EnsureLoaded();
    return &Lib().placeholder;
}

std::vector<std::string> SpriteLibrary::Names() {
    EnsureLoaded();
    std::vector<std::string> out;
    for (auto& [name, e] : Lib().entries)
        if (!e.file.empty()) out.push_back(name);
    return out;
}

int SpriteLibrary::pageCount() {
    return int(Lib().pages.size());
}
float SpriteLibrary::rasterPixelsPerUnit() {
    return Lib().ppu;
}
double SpriteLibrary::lastRasteriseMs() {
    return Lib().rasteriseMs;
}
