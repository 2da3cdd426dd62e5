#include "platform/render/SpriteLibrary.h"

#include "platform/Memory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/Assets.h"
#include "platform/CharConv.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/render/AtlasPages.h"
#include "platform/render/Sprite.h"

namespace {
struct Entry {
    std::unique_ptr<Sprite> sprite;
    std::string file;      // full path; empty for names that were asked for but never existed
    std::string svg;       // what is drawn: the file, recoloured when a recolouring names it
    std::string original;  // the file as read
    std::string set;  // the picture set it is drawn with on demand ("backgrounds/desert"); "" when at start
    bool broken = false;
    bool missingLogged = false;  // "no sprite named" said once
};

// Entries are never freed during a run (sprites handed out stay valid): loading another folder turns
// the old ones into placeholders until a file of the same name brings them back.
void Forget(Entry& e) {
    e.file.clear();
    e.svg.clear();
    e.set.clear();
    e.original.clear();
    e.broken = false;
    e.missingLogged = false;
    *e.sprite = Sprite{e.sprite->name};
    e.sprite->placeholder = true;
}

struct Library {
    std::map<std::string, Entry, std::less<>> entries;
    Sprite white, placeholder;
    std::vector<SDL_Texture*> pages;  // the pictures drawn at start
    // Pages of the picture sets drawn on demand, by set; at most one set is held.
    std::map<std::string, std::vector<SDL_Texture*>, std::less<>> sets;
    std::vector<std::string> failedSets;  // sets whose page texture could not be made: not tried again
    SDL_Renderer* renderer = nullptr;
    float ppu = 0;
    int pageSize = 2048;
    bool software = false;
    double rasteriseMs = 0;
    bool loaded = false;
    // The start-up pictures drawn on another thread (BeginRasterise) until FinishRasterise takes them.
    AtlasPages pending;
    std::vector<AtlasPages::Picture> pendingPictures;
    std::string aheadSet;  // the picture set drawn beside them (the one the first frame shows)
    AtlasPages pendingSet;
    std::vector<AtlasPages::Picture> pendingSetPictures;
    std::thread worker;
    float pendingPpu = 0;  // 0: nothing pending
    Uint64 pendingStart = 0;
    double pendingDrawMs = 0;
    // The recolouring in force (SetRecolour), applied to each load.
    std::vector<std::string> recolourNames;
    std::vector<std::pair<std::string, std::string>> recolourSwaps;
};

// `text` with each colour of `swaps` replaced by its pair (whole "#RRGGBB" tokens, as the files write them).
std::string Recoloured(const std::string& text,
                       const std::vector<std::pair<std::string, std::string>>& swaps) {
    std::string out = text;
    for (const auto& [from, to] : swaps)
        for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    return out;
}

void ApplyRecolour(Library& lib) {
    for (auto& [name, e] : lib.entries) {
        if (e.original.empty()) continue;
        const bool named =
            std::find(lib.recolourNames.begin(), lib.recolourNames.end(), name) != lib.recolourNames.end();
        e.svg = named ? Recoloured(e.original, lib.recolourSwaps) : e.original;
    }
}

Library& Lib() {
    static Library lib;
    return lib;
}

constexpr int kPageSize = 2048;
constexpr int kMaxSpritePixels = 2048;
constexpr int kWhiteSize = 8;
constexpr int kPlaceholderSize = 32;

// --- SVG header -------------------------------------------------------------------------------------

std::string_view Attribute(std::string_view tag, std::string_view name) {
    // A hit counts only with whitespace before it and '=' after it. In `stroke-width="3"
    // width="160"` the first "width" follows a '-', so the search goes on and answers 160. The
    // result is a view into `tag`, empty when the attribute is absent or its value is not quoted.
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
    // The 0.01 absorbs float error: a product of 64.00001 stays 64 pixels instead of growing to
    // 65, while 64.5 still rounds up to 65.
    const float pixels = std::ceil(units * ppu - 0.01f);
    if (!(pixels >= 1.f)) return 1;  // also NaN
    return pixels >= float(most) ? most : int(pixels);
}

// --- Pictures ---------------------------------------------------------------------------------------

SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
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
    // The inset of 3 leaves a dark frame three pixels wide around a 26 pixel magenta square.
    SDL_Rect inner{3, 3, kPlaceholderSize - 6, kPlaceholderSize - 6};
    SDL_FillRect(s, &inner, magenta);
    SDL_LockSurface(s);
    for (int i = 3; i < kPlaceholderSize - 3; ++i)
        for (int t = -1; t <= 1; ++t) {
            // Each row gets three dark pixels on both diagonals: row 10 darkens columns 9 to 11
            // and 20 to 22.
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
    to.visibleX0 = from.visibleX0;
    to.visibleY0 = from.visibleY0;
    to.visibleX1 = from.visibleX1;
    to.visibleY1 = from.visibleY1;
}

// The picture set `name` is drawn with when it is drawn only on demand, else "". A mission shows one
// set of background pictures, so each set is rasterised when it is first drawn and frees the one before.
std::string OnDemandSet(std::string_view name) {
    constexpr std::string_view kFolder = "backgrounds/";
    if (name.substr(0, kFolder.size()) != kFolder) return {};
    const size_t slash = name.find('/', kFolder.size());
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash));
}

void JoinPending(Library& lib) {
    if (lib.worker.joinable()) lib.worker.join();
}

void ReleaseSets(Library& lib) {
    for (auto& [set, pages] : lib.sets)
        for (SDL_Texture* t : pages) SDL_DestroyTexture(t);
    lib.sets.clear();
    for (auto& [name, e] : lib.entries)
        if (!e.set.empty() && !e.broken) e.sprite->texture = nullptr;
}

void DestroyPages(Library& lib) {
    ReleaseSets(lib);
    for (SDL_Texture* t : lib.pages)
        if (t) SDL_DestroyTexture(t);
    lib.pages.clear();
    lib.white.texture = lib.placeholder.texture = nullptr;
    for (auto& [name, e] : lib.entries) e.sprite->texture = nullptr;
}

void ReadRenderer(Library& lib, SDL_Renderer* renderer) {
    lib.pageSize = kPageSize;
    lib.software = false;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0)
            lib.pageSize = std::min({kPageSize, info.max_texture_width, info.max_texture_height});
        lib.software = info.name && std::strcmp(info.name, "software") == 0;
    }
}

// The pictures of `set` ("": those drawn at start) at `ppu`, sized for pages of `pageSize`.
std::vector<AtlasPages::Picture> PicturesOf(Library& lib, std::string_view set, float ppu, int pageSize) {
    const int most = std::min(kMaxSpritePixels, pageSize - 2 * AtlasPages::kPadding);
    std::vector<AtlasPages::Picture> out;
    if (set.empty()) {
        using Make = SDL_Surface* (*)();
        for (auto [sprite, make] : {std::pair<Sprite*, Make>{&lib.white, MakeWhite},
                                    std::pair<Sprite*, Make>{&lib.placeholder, MakePlaceholder}})
            if (SDL_Surface* surface = make()) {
                out.emplace_back();
                out.back().sprite = sprite;
                out.back().ready = surface;
            }
    }
    for (auto& [name, e] : lib.entries) {
        if (e.broken || e.file.empty() || e.set != set) continue;
        AtlasPages::Picture p;
        p.sprite = e.sprite.get();
        p.svg = &e.svg;
        p.w = PixelSize(e.sprite->sizeUnits.x, ppu, most);
        p.h = PixelSize(e.sprite->sizeUnits.y, ppu, most);
        out.push_back(std::move(p));
    }
    return out;
}

// Logs what `atlas` could not draw (in name order) and makes those sprites placeholders for good.
void TakeFailures(Library& lib, const AtlasPages& atlas) {
    std::vector<const AtlasPages::Picture*> failed;
    for (const AtlasPages::Picture& p : atlas.pictures())
        if (!p.why.empty() && p.svg) failed.push_back(&p);
    std::sort(failed.begin(), failed.end(),
              [](auto* a, auto* b) { return a->sprite->name < b->sprite->name; });
    for (const AtlasPages::Picture* p : failed) {
        auto it = lib.entries.find(p->sprite->name);
        if (it == lib.entries.end()) continue;
        Entry& e = it->second;
        Log::Line("Sprite library: cannot draw " + e.file + " (" + p->why + "); using the placeholder");
        e.broken = true;
        e.sprite->placeholder = true;
    }
}

double MsSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

// Turns the start-up pictures drawn in `lib.pending` into page textures. `drawnAside` tells the log line
// how long another thread spent drawing them, when one did.
bool UploadStartPictures(Library& lib, Uint64 t0, double drawnAside) {
    TakeFailures(lib, lib.pending);
    const long long texels = lib.pending.texels();
    size_t drawn = 0;
    for (const AtlasPages::Picture& p : lib.pending.pictures()) drawn += p.why.empty();
    const bool ok = lib.pending.Upload(lib.renderer, lib.software, lib.pages);
    // The pages and pictures were freed on several threads' arenas: give that memory back.
    Memory::TrimHeap();
    for (auto& [name, e] : lib.entries)
        if (e.broken || e.file.empty()) CopyPicture(*e.sprite, lib.placeholder);
    lib.rasteriseMs = MsSince(t0);
    size_t later = 0;
    for (auto& [name, e] : lib.entries) later += !e.set.empty() && !e.broken;
    char line[240];
    int n = std::snprintf(line, sizeof line,
                          "Sprite library: %zu pictures on %zu atlas pages (%.1f MB of texels) in %.0f ms",
                          drawn, lib.pages.size(), double(texels) * 4 / (1024.0 * 1024.0), lib.rasteriseMs);
    if (drawnAside > 0 && n > 0 && size_t(n) < sizeof line)
        n += std::snprintf(line + n, sizeof line - size_t(n), " (drawn in %.0f ms while the window opened)",
                           drawnAside);
    if (n > 0 && size_t(n) < sizeof line)
        std::snprintf(line + n, sizeof line - size_t(n), "; %zu pictures are drawn when first shown", later);
    Log::Line(line);
    return ok;
}
}  // namespace

bool SpriteLibrary::ParseSvgHeader(std::string_view text, SvgHeader& out, std::string& why) {
    size_t start = std::string_view::npos;
    for (size_t p = text.find("<svg"); p != std::string_view::npos; p = text.find("<svg", p + 4)) {
        // The character after "<svg" must end the name, so a longer element name with the same
        // beginning is passed over.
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
    // Finds the '>' that closes the tag, skipping any inside a quoted attribute value.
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
    // The viewBox replaces both sizes as soon as one of them is missing, so width and height come
    // from the same source. Its third and fourth numbers are the extent: "0 0 64 32" gives 0.64 by
    // 0.32 units.
    if (!(haveW && haveH) && Numbers(Attribute(tag, "viewBox"), box, 4) == 4) {
        w = box[2];
        h = box[3];
        haveW = haveH = true;
    }
    // Written as !(w > 0) so that NaN, which from_chars accepts as text, is refused too.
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
    // Starts after the root tag, so nothing in its attributes counts as a shape. This is only a
    // text search; whether something shows is tested on the pixels in Rasterise.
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
    JoinPending(lib);
    lib.pending.Clear();
    lib.pendingSet.Clear();
    lib.pendingPpu = 0;
    DestroyPages(lib);
    lib.failedSets.clear();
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
        e.set = OnDemandSet(name);
        e.sprite->onDemand = !e.set.empty();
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
        e.original = e.svg;
    }
    ApplyRecolour(lib);
}

void SpriteLibrary::EnsureLoaded() {
    if (!Lib().loaded) Load(Assets::PathOf("sprites"));
}

namespace {
// Makes the page textures of picture set `set` from `atlas` (drawn since `t0`).
void UploadSet(Library& lib, const std::string& set, AtlasPages& atlas, Uint64 t0) {
    TakeFailures(lib, atlas);
    const long long texels = atlas.texels();
    std::vector<SDL_Texture*>& pages = lib.sets[set];
    if (!atlas.Upload(lib.renderer, lib.software, pages)) lib.failedSets.push_back(set);
    Memory::TrimHeap();
    for (auto& [name, e] : lib.entries)
        if (e.set == set && e.broken) CopyPicture(*e.sprite, lib.placeholder);
    char line[200];
    std::snprintf(
        line, sizeof line,
        "Sprite library: the pictures of %s drawn on %zu atlas pages (%.1f MB of texels) in %.0f ms",
        set.c_str(), pages.size(), double(texels) * 4 / (1024.0 * 1024.0), MsSince(t0));
    Log::Line(line);
}
}  // namespace

bool SpriteLibrary::Rasterise(SDL_Renderer* renderer, float ppu) {
    EnsureLoaded();
    Library& lib = Lib();
    JoinPending(lib);
    lib.pending.Clear();
    lib.pendingSet.Clear();
    lib.pendingPpu = 0;
    const Uint64 t0 = SDL_GetPerformanceCounter();
    DestroyPages(lib);
    lib.renderer = renderer;
    lib.ppu = ppu;
    if (!renderer) return true;
    ReadRenderer(lib, renderer);
    lib.pending.Draw(PicturesOf(lib, "", ppu, lib.pageSize), lib.pageSize, &lib.white);
    return UploadStartPictures(lib, t0, 0);
}

void SpriteLibrary::BeginRasterise(float ppu) {
    EnsureLoaded();
    Library& lib = Lib();
    JoinPending(lib);
    lib.pendingPpu = ppu;
    lib.pendingStart = SDL_GetPerformanceCounter();
    lib.pendingPictures = PicturesOf(lib, "", ppu, kPageSize);
    lib.pendingSetPictures.clear();
    if (!lib.aheadSet.empty()) lib.pendingSetPictures = PicturesOf(lib, lib.aheadSet, ppu, kPageSize);
    auto draw = [&lib] {
        lib.pending.Draw(std::move(lib.pendingPictures), kPageSize, &lib.white);
        if (!lib.pendingSetPictures.empty())
            lib.pendingSet.Draw(std::move(lib.pendingSetPictures), kPageSize, nullptr);
        lib.pendingDrawMs = MsSince(lib.pendingStart);
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    draw();  // a browser page without threads draws them now
#else
    try {
        lib.worker = std::thread(draw);
    } catch (const std::system_error&) {
        draw();  // no thread to be had: drawn here instead
    }
#endif
}

bool SpriteLibrary::FinishRasterise(SDL_Renderer* renderer, float ppu) {
    Library& lib = Lib();
    const Uint64 t0 = SDL_GetPerformanceCounter();
    JoinPending(lib);
    const float drawnFor = lib.pendingPpu;
    lib.pendingPpu = 0;
    if (renderer && drawnFor > 0 && drawnFor == ppu) {
        DestroyPages(lib);
        lib.renderer = renderer;
        lib.ppu = ppu;
        ReadRenderer(lib, renderer);
        if (lib.pageSize == kPageSize) {
            const bool ok = UploadStartPictures(lib, t0, lib.pendingDrawMs);
            if (!lib.pendingSet.pictures().empty()) UploadSet(lib, lib.aheadSet, lib.pendingSet, t0);
            return ok;
        }
    }
    lib.pendingSet.Clear();
    // Drawn for another scale (or pages this renderer cannot hold): drawn again, here.
    return Rasterise(renderer, ppu);
}

void SpriteLibrary::Realise(const Sprite& sprite) {
    Library& lib = Lib();
    if (!lib.renderer || sprite.texture || !sprite.onDemand) return;
    auto it = lib.entries.find(sprite.name);
    if (it == lib.entries.end() || it->second.set.empty()) return;
    const std::string set = it->second.set;
    if (std::find(lib.failedSets.begin(), lib.failedSets.end(), set) != lib.failedSets.end()) return;
    const Uint64 t0 = SDL_GetPerformanceCounter();
    ReleaseSets(lib);
    AtlasPages atlas;
    atlas.Draw(PicturesOf(lib, set, lib.ppu, lib.pageSize), lib.pageSize, nullptr);
    UploadSet(lib, set, atlas, t0);
}

void SpriteLibrary::DrawAhead(std::string set) {
    Lib().aheadSet = std::move(set);
}

void SpriteLibrary::ReleaseTextures() {
    Library& lib = Lib();
    JoinPending(lib);
    lib.pending.Clear();
    lib.pendingSet.Clear();
    lib.pendingPpu = 0;
    DestroyPages(lib);
    lib.failedSets.clear();
    lib.renderer = nullptr;
}

void SpriteLibrary::Reset() {
    Library& lib = Lib();
    JoinPending(lib);
    lib.pending.Clear();
    lib.pendingSet.Clear();
    lib.pendingPpu = 0;
    DestroyPages(lib);
    lib.failedSets.clear();
    lib.aheadSet.clear();
    for (auto& [name, e] : lib.entries) Forget(e);
    lib.loaded = false;
    lib.renderer = nullptr;
    lib.ppu = 0;
    lib.recolourNames.clear();
    lib.recolourSwaps.clear();
}

// Names that only Get has added, or whose file vanished with a new Load, have an empty `file` and
// answer nullptr. A broken file still answers its sprite, flagged as placeholder.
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
            // Starting from the pixel's own alpha with a strict comparison means only a more
            // opaque neighbour can win. A pixel of alpha 40 beside 90 and 200 takes the colour of
            // the 200 one and stays at 40; one surrounded by equal alphas is unchanged.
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
    // The unknown name becomes a lasting entry, so repeated calls answer the same pointer and a
    // later Load can give it a real file.
    if (it == lib.entries.end()) {
        Entry e;
        e.sprite = std::make_unique<Sprite>();
        e.sprite->name = std::string(name);
        e.sprite->placeholder = true;
        CopyPicture(*e.sprite, lib.placeholder);
        it = lib.entries.emplace(std::string(name), std::move(e)).first;
    }
    Entry& e = it->second;
    // Reached by new names and by ones that Forget has emptied. Forget clears the flag too, so a
    // name still missing after another Load is logged once more.
    if (e.file.empty() && !e.missingLogged) {
        e.missingLogged = true;
        if (!e.sprite->texture) CopyPicture(*e.sprite, lib.placeholder);
        Log::Line("Sprite library: no sprite named " + std::string(name) + " (assets/sprites/" +
                  std::string(name) + ".svg); using the placeholder");
    }
    return e.sprite.get();
}

void SpriteLibrary::SetRecolour(std::vector<std::string> names,
                                std::vector<std::pair<std::string, std::string>> swaps) {
    Library& lib = Lib();  // not loaded yet: the load applies it
    if (names == lib.recolourNames && swaps == lib.recolourSwaps) return;
    // Pictures being drawn on the worker read the old text: they are dropped, and drawn again below
    // (or by FinishRasterise, which draws anew what was not drawn for it).
    JoinPending(lib);
    lib.pending.Clear();
    lib.pendingSet.Clear();
    lib.pendingPpu = 0;
    lib.recolourNames = std::move(names);
    lib.recolourSwaps = std::move(swaps);
    ApplyRecolour(lib);
    if (lib.renderer) Rasterise(lib.renderer, lib.ppu);
}

std::string_view SpriteLibrary::SourceOf(std::string_view name) {
    EnsureLoaded();
    auto it = Lib().entries.find(name);
    return it == Lib().entries.end() ? std::string_view{} : std::string_view(it->second.svg);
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
    // Map order, so the list is sorted by name.
    for (auto& [name, e] : Lib().entries)
        if (!e.file.empty()) out.push_back(name);
    return out;
}

// Does not trigger loading; 0 until Rasterise has run with a renderer.
int SpriteLibrary::pageCount() {
    return int(Lib().pages.size());
}
float SpriteLibrary::rasterPixelsPerUnit() {
    return Lib().ppu;
}
double SpriteLibrary::lastRasteriseMs() {
    return Lib().rasteriseMs;
}
