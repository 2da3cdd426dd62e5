/*
 * Finds a usable font file for each face and hands out opened fonts from a small cache. Get looks
 * in the cache first, then asks PathOf for the file; PathOf starts SDL_ttf and tries the
 * candidates in turn, remembering the outcome. The state lives in one FontState behind State(),
 * without a lock, so calls must not overlap. Changing the candidates or shutting down drops the
 * cached fonts and makes the next PathOf search again.
 */
#include "platform/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace {
// One open font; the cache owns it and closes it on eviction, SetCandidates or Shutdown. lastUse
// is the value of FontState::clock at the latest Get that returned it.
struct Cached {
    FontFace face;
    int size, outline;
    TTF_Font* font;
    uint64_t lastUse;
};

// The faces the game ships, by face. Paths are taken from the asset folder when a face is looked up,
// so that they follow the folder found at start-up.
std::vector<std::string> BuiltInCandidates(FontFace face) {
    if (face == FontFace::Display) return {Fonts::AssetFile("league-spartan/LeagueSpartan-Bold.otf")};
    return {Fonts::AssetFile("quicksand/Quicksand-Bold.ttf")};
}

struct FontState {
    // Candidates set by a test; unset: the built-in ones.
    std::array<std::optional<std::vector<std::string>>, 2> candidates;
    std::array<std::string, 2> found;
    std::array<bool, 2> searched{false, false};
    std::vector<Cached> cache;
    uint64_t clock = 0;
    bool ttfReady = false;
};

FontState& State() {
    static FontState s;
    return s;
}

constexpr size_t kMaxCachedFonts = 48;

bool EnsureTtf() {
    FontState& s = State();
    if (s.ttfReady) return true;
    if (TTF_Init() != 0) {
        Log::Line(std::string("Fonts: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    s.ttfReady = true;
    return true;
}

// A file opens as a font (checked with a small size).
bool Opens(const std::string& file) {
    TTF_Font* f = TTF_OpenFont(file.c_str(), 12);
    if (!f) {
        Log::Line("Fonts: cannot open " + file + " (" + TTF_GetError() + ")");
        return false;
    }
    TTF_CloseFont(f);
    return true;
}
}  // namespace

std::string Fonts::AssetFile(const std::string& relative) {
    return Assets::PathOf("fonts/" + relative);
}

std::string Fonts::FallbackFile() {
    return AssetFile("dejavu/DejaVuSans.ttf");
}

const std::string& Fonts::PathOf(FontFace face) {
    FontState& s = State();
    int i = int(face);
    if (s.searched[size_t(i)]) return s.found[size_t(i)];
    // Marked before the search, so a failure is remembered too and its log lines are not repeated
    // on each Get.
    s.searched[size_t(i)] = true;
    if (!EnsureTtf()) return s.found[size_t(i)];
    // Own candidates first, then the other face's, then DejaVu Sans.
    auto candidates = [&s](FontFace f) {
        const auto& set = s.candidates[size_t(f)];
        return set ? *set : BuiltInCandidates(f);
    };
    std::vector<std::string> order = candidates(face);
    // 1 - i picks the other face, which holds only while FontFace has exactly two values.
    for (auto& c : candidates(FontFace(1 - i))) order.push_back(c);
    order.push_back(Fonts::FallbackFile());
    for (auto& file : order)
        if (Opens(file)) {
            if (file != order.front())
                Log::Line("Fonts: using " + file + " for the " +
                          (face == FontFace::Display ? "display" : "body") + " face");
            s.found[size_t(i)] = file;
            return s.found[size_t(i)];
        }
    Log::Line(std::string("Fonts: no usable font for the ") +
              (face == FontFace::Display ? "display" : "body") + " face; text will not be drawn");
    return s.found[size_t(i)];
}

TTF_Font* Fonts::Get(FontFace face, int pixelSize, int outline) {
    FontState& s = State();
    ++s.clock;
    for (Cached& c : s.cache)
        if (c.face == face && c.size == pixelSize && c.outline == outline) {
            c.lastUse = s.clock;
            return c.font;
        }
    // PathOf must come before TTF_OpenFont, since its first search is what starts SDL_ttf.
    const std::string& path = PathOf(face);
    if (path.empty()) return nullptr;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        Log::Line("Fonts: cannot open " + path + " at size " + std::to_string(pixelSize) + " (" +
                  TTF_GetError() + ")");
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(f, outline);
    // A full cache gives up the font unused the longest: with lastUse values 7, 3 and 9, the one
    // at 3 goes.
    if (s.cache.size() >= kMaxCachedFonts) {
        auto oldest = std::min_element(s.cache.begin(), s.cache.end(), [](const Cached& a, const Cached& b) {
            return a.lastUse < b.lastUse;
        });
        TTF_CloseFont(oldest->font);
        s.cache.erase(oldest);
    }
    s.cache.push_back({face, pixelSize, outline, f, s.clock});
    return f;
}

void Fonts::SetCandidates(FontFace face, std::vector<std::string> files) {
    FontState& s = State();
    s.candidates[size_t(face)] = std::move(files);
    // Both faces are searched again, because each falls back on the other's candidates.
    s.searched = {false, false};
    s.found = {"", ""};
    for (Cached& c : s.cache) TTF_CloseFont(c.font);
    s.cache.clear();
}

void Fonts::ResetCandidates() {
    // Called for its clearing of fonts and results; the empty list it sets is replaced by nullopt
    // on the next line, which brings back the built-in files.
    SetCandidates(FontFace::Display, {});
    State().candidates = {std::nullopt, std::nullopt};
}

void Fonts::Shutdown() {
    FontState& s = State();
    for (Cached& c : s.cache) TTF_CloseFont(c.font);
    s.cache.clear();
    if (s.ttfReady) TTF_Quit();
    s.ttfReady = false;
    // Without this PathOf would return its remembered file and skip EnsureTtf, leaving Get to open
    // a font with SDL_ttf closed.
    s.searched = {false, false};
}
