#include "platform/render/SpriteLibrary.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/Log.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/Sprite.h"

namespace {
namespace fs = std::filesystem;

// At 100 picture units to a world unit this is 1.6 by 0.5. The pivot is off-centre so that it
// cannot be mistaken for the default of 0.5.
const char* kGood =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="50" viewBox="0 0 160 50" data-pivot="0.25 0.1">)"
    R"(<rect x="0" y="0" width="160" height="50" fill="#ff0000"/></svg>)";
// Its header is valid, so loading accepts it; that it paints nothing shows only once it is
// rasterised.
const char* kInvisible =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="none"/></svg>)";

// A folder of sprite files made for one test, removed afterwards; the library is reset around it.
class SpriteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder;
        // leftovers under the same name are removed first.
        folder = fs::temp_directory_path() / ("flakstorm-sprites-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "enemies");
        Write("good.svg", kGood);
        Write("enemies/plane.svg", kGood);
        Write("broken.svg", "this is not a picture at all");
        Write("invisible.svg", kInvisible);
        Write("notes.txt", "not a sprite");
        // Installed before Load, because the message about broken.svg is written during loading.
        Log::SetSink([this](std::string_view l) { logs.emplace_back(l); });
        SpriteLibrary::Load(folder.string());
    }
    void TearDown() override {
        // The sink captures this fixture, so it is taken out before the fixture goes away.
        Log::SetSink(nullptr);
        SpriteLibrary::Reset();
        fs::remove_all(folder);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a following Load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    // Counts lines that contain both texts; a line counts once however often they occur in it.
    int LinesWith(std::string_view a, std::string_view b = "") const {
        int n = 0;
        for (auto& l : logs)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) ++n;
        return n;
    }
    fs::path folder;
    std::vector<std::string> logs;
};

TEST_F(SpriteLibraryTest, NamesAreRelativePathsWithoutExtension) {
    auto names = SpriteLibrary::Names();
    // The list is sorted, keeps files that failed to load and leaves out other file types.
    EXPECT_EQ(names, (std::vector<std::string>{"broken", "enemies/plane", "good", "invisible"}));
}

TEST_F(SpriteLibraryTest, SizeAndPivotComeFromTheSvgWithoutARenderer) {
    Sprite* s = SpriteLibrary::Get("good");
    EXPECT_FALSE(s->placeholder);
    EXPECT_FLOAT_EQ(s->sizeUnits.x, 1.6f);
    EXPECT_FLOAT_EQ(s->sizeUnits.y, 0.5f);
    EXPECT_FLOAT_EQ(s->pivot.x, 0.25f);
    EXPECT_FLOAT_EQ(s->pivot.y, 0.1f);
    // Sizes are known from the header alone; a texture needs Rasterise, which has not run yet.
    EXPECT_EQ(s->texture, nullptr);
}

TEST_F(SpriteLibraryTest, BrokenFileIsLoggedByNameAndBecomesAPlaceholder) {
    EXPECT_EQ(LinesWith("broken.svg"), 1);
    Sprite* s = SpriteLibrary::Get("broken");
    EXPECT_TRUE(s->placeholder);
    EXPECT_EQ(s->name, "broken");
}

TEST_F(SpriteLibraryTest, MissingNameAnswersAPlaceholderAndLogsOncePerName) {
    Sprite* a = SpriteLibrary::Get("nowhere/ghost");
    Sprite* b = SpriteLibrary::Get("nowhere/ghost");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->placeholder);
    // The second request is answered from the first one's placeholder, so it adds no log line.
    EXPECT_EQ(LinesWith("nowhere/ghost"), 1);
    SpriteLibrary::Get("other");
    EXPECT_EQ(LinesWith("other"), 1);
    // Find still reports the name as absent, although Get has made a placeholder for it.
    EXPECT_EQ(SpriteLibrary::Find("nowhere/ghost"), nullptr);
}

TEST_F(SpriteLibraryTest, RasterisingPacksSpritesAtTheWindowScaleAndKeepsTheirAddresses) {
    Sprite* good = SpriteLibrary::Get("good");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(SpriteLibrary::Rasterise(r, 48));
    EXPECT_EQ(SpriteLibrary::Get("good"), good);
    ASSERT_NE(good->texture, nullptr);
    // 1.6 * 48 is 76.8, rounded up to 77 so that the last partial pixel is not cut off; the height
    // is exactly 0.5 * 48.
    EXPECT_EQ(good->w, int(std::ceil(1.6f * 48)));
    EXPECT_EQ(good->h, 24);
    EXPECT_EQ(SpriteLibrary::Get("enemies/plane")->texture, good->texture);  // one page for all
    EXPECT_EQ(SpriteLibrary::pageCount(), 1);

    // A file that parses but draws nothing visible is only found out now.
    Sprite* invisible = SpriteLibrary::Get("invisible");
    EXPECT_TRUE(invisible->placeholder);
    EXPECT_EQ(LinesWith("invisible.svg", "placeholder"), 1);
    // Placeholders show the magenta picture.
    Sprite* broken = SpriteLibrary::Get("broken");
    // This name is first asked for after rasterising, so its placeholder must receive the picture
    // at once rather than at the next Rasterise.
    Sprite* ghost = SpriteLibrary::Get("ghost");
    for (Sprite* p : {broken, invisible, ghost}) {
        EXPECT_EQ(p->texture, SpriteLibrary::placeholder()->texture);
        EXPECT_EQ(p->x, SpriteLibrary::placeholder()->x);
        EXPECT_GT(p->w, 0);
    }

    // A new scale rasterises again in place.
    ASSERT_TRUE(SpriteLibrary::Rasterise(r, 96));
    EXPECT_EQ(SpriteLibrary::Get("good"), good);
    // 1.6 * 96 is 153.6, so the width becomes 154 in the same Sprite object.
    EXPECT_EQ(good->w, int(std::ceil(1.6f * 96)));
    // Textures belong to the renderer and go before it does. The sizes in units stay, so layout
    // still works without textures.
    SpriteLibrary::ReleaseTextures();
    EXPECT_EQ(good->texture, nullptr);
    EXPECT_FLOAT_EQ(good->sizeUnits.x, 1.6f);
    // The software renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

// A size far beyond what any page holds is clamped before it becomes a pixel count (converting 1e30 to
// int is undefined; the sanitizer build catches it): the picture is drawn at the largest size, where the
// rasteriser finds nothing visible of it, so it is logged and shows as the placeholder.
TEST_F(SpriteLibraryTest, FarOutOfRangeSizeIsClampedAndEndsAsAPlaceholder) {
    Write("huge.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e30" height="50" viewBox="0 0 160 50">)"
          R"(<rect x="0" y="0" width="160" height="50" fill="#ff0000"/></svg>)");
    // The fixture loaded the folder before huge.svg existed, so it has to be read again.
    SpriteLibrary::Load(folder.string());
    Sprite* huge = SpriteLibrary::Get("huge");
    // 1e30 / 100: the size in units is kept as written, and the limit applies when pixels are
    // computed.
    EXPECT_FLOAT_EQ(huge->sizeUnits.x, 1e28f);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(r, nullptr);
    // One unusable picture does not make the whole call fail.
    ASSERT_TRUE(SpriteLibrary::Rasterise(r, 48));
    EXPECT_TRUE(huge->placeholder);
    EXPECT_EQ(LinesWith("huge.svg", "placeholder"), 1);
    EXPECT_EQ(SpriteLibrary::Get("good")->w, int(std::ceil(1.6f * 48)));  // the others are unharmed
    SpriteLibrary::ReleaseTextures();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

// A software renderer drawing into a surface of its own, for the rasterising tests.
struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~SoftwareTarget() {
        SpriteLibrary::ReleaseTextures();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

int TextureWidth(const Sprite* s) {
    int w = 0, h = 0;
    return s->texture && SDL_QueryTexture(s->texture, nullptr, nullptr, &w, &h) == 0 ? w : -1;
}

// Background sets are left out of the start-up pages; the first picture of a set to be drawn brings its
// whole set onto a page of its own, and drawing another set frees the one before. Pages are only as wide
// as their content needs.
TEST_F(SpriteLibraryTest, BackgroundSetsAreDrawnWhenFirstShownAndOneAtATime) {
    fs::create_directories(folder / "backgrounds" / "a");
    fs::create_directories(folder / "backgrounds" / "b");
    Write("backgrounds/a/sky.svg", kGood);
    Write("backgrounds/a/far.svg", kGood);
    Write("backgrounds/b/sky.svg", kGood);
    SpriteLibrary::Load(folder.string());
    SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    ASSERT_TRUE(SpriteLibrary::Rasterise(target.renderer, 48));
    Sprite* good = SpriteLibrary::Get("good");
    Sprite* aSky = SpriteLibrary::Get("backgrounds/a/sky");
    Sprite* aFar = SpriteLibrary::Get("backgrounds/a/far");
    Sprite* bSky = SpriteLibrary::Get("backgrounds/b/sky");
    ASSERT_NE(good->texture, nullptr);
    EXPECT_FALSE(good->onDemand);
    EXPECT_GT(TextureWidth(good), good->w);
    EXPECT_LT(TextureWidth(good), 2048);
    for (Sprite* s : {aSky, aFar, bSky}) {
        EXPECT_TRUE(s->onDemand) << s->name;
        EXPECT_EQ(s->texture, nullptr) << s->name;
        EXPECT_FALSE(s->placeholder) << s->name;
    }

    // Drawn through a batch, as a renderer draws it: its set comes in whole, on its own page.
    RenderBatch batch;
    batch.Begin(target.renderer, false);
    const Vector2 corners[4] = {{0, 20}, {20, 20}, {20, 0}, {0, 0}};
    batch.Picture(*aSky, corners, Color{1, 1, 1, 1}, BlendMode::Alpha);
    batch.Flush();
    ASSERT_NE(aSky->texture, nullptr);
    EXPECT_EQ(aFar->texture, aSky->texture);
    EXPECT_NE(aSky->texture, good->texture);
    EXPECT_EQ(aSky->w, good->w);
    EXPECT_EQ(bSky->texture, nullptr);
    EXPECT_EQ(LinesWith("backgrounds/a", "drawn on 1 atlas pages"), 1);

    SpriteLibrary::Realise(*bSky);
    ASSERT_NE(bSky->texture, nullptr);
    EXPECT_EQ(aSky->texture, nullptr);
    EXPECT_EQ(aFar->texture, nullptr);
    EXPECT_NE(good->texture, nullptr);  // the start-up pages stay
    SpriteLibrary::Realise(*bSky);      // already drawn: nothing to do
    EXPECT_EQ(LinesWith("backgrounds/b", "drawn on"), 1);

    // A set named ahead is drawn with the start-up pictures, beside the window's opening.
    SpriteLibrary::DrawAhead("backgrounds/a");
    SpriteLibrary::BeginRasterise(48);
    ASSERT_TRUE(SpriteLibrary::FinishRasterise(target.renderer, 48));
    ASSERT_NE(aSky->texture, nullptr);
    EXPECT_EQ(aFar->texture, aSky->texture);
    EXPECT_NE(aSky->texture, good->texture);
    EXPECT_EQ(bSky->texture, nullptr);
    SpriteLibrary::DrawAhead("");

    // Without a renderer nothing is drawn.
    SpriteLibrary::ReleaseTextures();
    SpriteLibrary::Realise(*aSky);
    EXPECT_EQ(aSky->texture, nullptr);
}

// The pictures drawn on another thread for the planned scale are the ones the renderer gets when the
// scale turns out the same; another scale has them drawn again at that scale.
TEST_F(SpriteLibraryTest, PicturesBegunAheadAreKeptOnlyForTheScaleTheyWereDrawnFor) {
    SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    Sprite* good = SpriteLibrary::Get("good");
    for (float drawn : {48.f, 96.f}) {
        SpriteLibrary::BeginRasterise(48);
        ASSERT_TRUE(SpriteLibrary::FinishRasterise(target.renderer, drawn));
        ASSERT_NE(good->texture, nullptr);
        EXPECT_EQ(good->w, int(std::ceil(1.6f * drawn)));
        EXPECT_EQ(SpriteLibrary::rasterPixelsPerUnit(), drawn);
        EXPECT_TRUE(SpriteLibrary::Get("invisible")->placeholder);
    }
    EXPECT_EQ(LinesWith("while the window opened"), 1);
    EXPECT_EQ(LinesWith("invisible.svg", "placeholder"), 1);
    // Begun and never finished (the window could not be opened): releasing waits for the drawing.
    SpriteLibrary::BeginRasterise(48);
    SpriteLibrary::ReleaseTextures();
    EXPECT_EQ(good->texture, nullptr);
}

TEST_F(SpriteLibraryTest, MissingFolderIsLoggedAndLeavesOnlyPlaceholders) {
    SpriteLibrary::Load((folder / "absent").string());
    EXPECT_EQ(LinesWith("absent"), 1);
    EXPECT_TRUE(SpriteLibrary::Names().empty());
    // The fixture had loaded a real "good"; a load that finds no folder still replaces the earlier
    // set.
    EXPECT_TRUE(SpriteLibrary::Get("good")->placeholder);
}

TEST_F(SpriteLibraryTest, SpritesHandedOutSurviveLoadingAnotherFolder) {
    Sprite* good = SpriteLibrary::Get("good");
    SpriteLibrary::Load((folder / "enemies").string());
    EXPECT_TRUE(good->placeholder);  // not in that folder: a placeholder, but still a valid sprite
    EXPECT_EQ(good->name, "good");
    SpriteLibrary::Load(folder.string());
    // The same object turns from placeholder back into the real picture, so holders of the pointer
    // need not fetch it again.
    EXPECT_EQ(SpriteLibrary::Get("good"), good);
    EXPECT_FALSE(good->placeholder);
    EXPECT_FLOAT_EQ(good->sizeUnits.x, 1.6f);
}

// The four numbers are compared only when ok is true; rejected rows leave them at zero.
struct HeaderCase {
    const char* text;
    bool ok;
    float w, h, px, py;
};

TEST(SvgHeader, ReadsSizePivotAndRejectsUnusableFiles) {
    // Sizes are divided by 100 and the pivot defaults to the middle. When width or height is
    // absent, both come from the viewBox: width 10 with a 30 by 40 viewBox gives 0.3 by 0.4. Zero
    // sizes, a picture without shapes, a tag that merely starts with svg and an unclosed tag are
    // refused.
    const HeaderCase cases[] = {
        {R"(<svg width="120" height="70"><path d="M0 0"/></svg>)", true, 1.2f, 0.7f, 0.5f, 0.5f},
        {R"(<svg viewBox="0 0 50 20"><rect/></svg>)", true, 0.5f, 0.2f, 0.5f, 0.5f},
        {R"(<svg width="100px" height='40px' data-pivot="0.1 0.9"><circle/></svg>)", true, 1, 0.4f, 0.1f,
         0.9f},
        {R"(<?xml version="1.0"?><!-- x --><svg
             width="10" height="10"><ellipse/></svg>)",
         true, 0.1f, 0.1f, 0.5f, 0.5f},
        {R"(<svg width="0" height="10"><rect/></svg>)", false, 0, 0, 0, 0},
        {R"(<svg width="10" height="10"></svg>)", false, 0, 0, 0, 0},
        {R"(<svg width="10" viewBox="0 0 30 40"><rect/></svg>)", true, 0.3f, 0.4f, 0.5f, 0.5f},
        {R"(<svgx width="10" height="10"><rect/></svgx>)", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
        {R"(<svg width="10" height="10")", false, 0, 0, 0, 0},
    };
    for (const HeaderCase& c : cases) {
        SpriteLibrary::SvgHeader h;
        std::string why;
        bool ok = SpriteLibrary::ParseSvgHeader(c.text, h, why);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (!ok) {
            // A refusal must come with a reason; the header values are not looked at in that case.
            EXPECT_FALSE(why.empty()) << c.text;
            continue;
        }
        EXPECT_FLOAT_EQ(h.sizeUnits.x, c.w) << c.text;
        EXPECT_FLOAT_EQ(h.sizeUnits.y, c.h) << c.text;
        EXPECT_FLOAT_EQ(h.pivot.x, c.px) << c.text;
        EXPECT_FLOAT_EQ(h.pivot.y, c.py) << c.text;
    }
}
}  // namespace

// Faint edge pixels take the colour of their most opaque neighbour, so linear filtering blends an
// edge toward the shape's own colour, never toward the rasteriser's near-black.
TEST(SpriteLibraryBleed, FaintPixelsTakeTheirMostOpaqueNeighboursColour) {
    // One row: transparent black, faint near-black, mostly opaque teal, half-transparent white, red.
    uint8_t px[] = {0, 0, 0, 0, 3, 2, 1, 20, 40, 160, 150, 200, 255, 255, 255, 128, 200, 10, 10, 255};
    // Five pixels wide, one high, and a row length given in bytes at four per pixel.
    SpriteLibrary::BleedEdgeColours(px, 5, 1, 5 * 4);
    // Alpha stays as it was. The first pixel takes the second one's original 3, 2, 1 and not its
    // new teal, so colours must be read from the unmodified row. The white pixel at alpha 128 lies
    // between 200 and 255 and takes the red of the higher.
    const uint8_t want[] = {3,   2,   1,   0,  40, 160, 150, 20, 40, 160,
                            150, 200, 200, 10, 10, 128, 200, 10, 10, 255};
    for (size_t i = 0; i < sizeof px; ++i) EXPECT_EQ(px[i], want[i]) << "byte " << i;
}
