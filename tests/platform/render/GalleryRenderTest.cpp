#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <unistd.h>

#include "content/GalleryScene.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Layers.h"
#include "platform/render/RenderContext.h"

namespace {
struct Pixel {
    int r, g, b;
};

// The whole shell, headless, in this process: the gallery drawn into the offscreen target and read back.
class GalleryRenderTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Time::Reset();
        Layers::Reset();
        Random::InitState(1);
        Log::SetSink([this](std::string_view l) { logs.emplace_back(l); });
        if (std::string(GetParam()) == "software") setenv("SDL_RENDER_DRIVER", "software", 1);
        Options o;
        o.headless = true;
        ASSERT_TRUE(app.Init(o));
        unsetenv("SDL_RENDER_DRIVER");
        ready = true;
    }
    void TearDown() override {
        scene.reset();
        if (ready) app.Shutdown();
        Log::SetSink(nullptr);
        unsetenv("SDL_RENDER_DRIVER");
    }
    void RunGallery(int frames) {
        scene = std::make_unique<Scene>();
        BuildGalleryScene(*scene);
        for (int i = 0; i < frames; ++i) {
            scene->Frame(Time::headlessFrameTime);
            app.RenderFrame();
        }
        ASSERT_TRUE(app.ReadView(rgb, w, h));
    }
    Pixel At(int x, int y) const {
        size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    // World point to view pixel (camera at the origin, half-height 10).
    Pixel AtWorld(float x, float y) const {
        return At(int(w / 2.f + x * h / 20.f), int(h / 2.f - y * h / 20.f));
    }
    static bool Near(Pixel p, int r, int g, int b, int tol) {
        return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
    }
    // Pixels within a box that pass a test.
    template <class Fn>
    int CountIn(int x0, int y0, int x1, int y1, Fn fn) const {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) n += fn(At(x, y));
        return n;
    }

    Application app;
    bool ready = false;
    std::unique_ptr<Scene> scene;
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    std::vector<std::string> logs;
};

TEST_P(GalleryRenderTest, ShowsTheSceneWithItsColoursInPlace) {
    EXPECT_EQ(app.context().viewW, 540);
    EXPECT_EQ(app.context().viewH, 960);
    if (std::string(GetParam()) == "software") {
        EXPECT_EQ(app.rendererName(), "software");
    }
    RunGallery(60);
    ASSERT_EQ(w, 540);
    ASSERT_EQ(h, 960);

    // Not blank: a rich picture.
    std::set<int> colours;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3 * 7)
        colours.insert(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    EXPECT_GT(colours.size(), 300u);

    EXPECT_TRUE(Near(At(5, 5), 0x5E, 0x93, 0xD1, 3));  // sky: the camera's background
    // The gradient ribbon starts red on the left.
    Pixel ribbon = AtWorld(-4.7f, -3.06f);
    EXPECT_TRUE(ribbon.r > 220 && ribbon.g < 120 && ribbon.b < 110)
        << ribbon.r << "," << ribbon.g << "," << ribbon.b;
    EXPECT_TRUE(Near(AtWorld(-2.35f, -6.6f), 0x7A, 0x9A, 0x36, 12));  // the tank's hull
    // Haze: the gradient line about a quarter up its length, 0.56 of its colour over the sky.
    Pixel haze = At(5, 700);
    EXPECT_TRUE(Near(haze, 135, 183, 227, 8)) << haze.r << "," << haze.g << "," << haze.b;
    // The yellow title near the top.
    int yellow = CountIn(120, 40, 420, 100, [](Pixel p) { return Near(p, 0xFF, 0xE4, 0x5C, 24); });
    EXPECT_GT(yellow, 500);
    // The explosion's fire around its centre.
    int fire =
        CountIn(335, 362, 455, 482, [](Pixel p) { return p.r > 220 && p.g > 90 && p.g < 210 && p.b < 110; });
    EXPECT_GT(fire, 200);
    // No placeholder: every gallery sprite exists.
    int magenta = CountIn(0, 0, w, h, [](Pixel p) { return p.r > 240 && p.g < 20 && p.b > 240; });
    EXPECT_EQ(magenta, 0);
}

TEST_P(GalleryRenderTest, RunWritesTheRequestedScreenshotsAndFailsOnMissedOnes) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() /
                   ("flakstorm-shots-" + std::string(GetParam()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Options o;
    o.headless = true;
    o.frames = 5;
    o.screenshots = {{(dir / "two.png").string(), 2}, {(dir / "last.png").string(), 0}};
    {
        Scene s;
        BuildGalleryScene(s);
        EXPECT_EQ(app.Run(s, o), 0);
    }
    for (const char* name : {"two.png", "last.png"}) {
        SDL_Surface* png = IMG_Load((dir / name).string().c_str());
        ASSERT_NE(png, nullptr) << name;
        EXPECT_EQ(png->w, 540);
        EXPECT_EQ(png->h, 960);
        SDL_FreeSurface(png);
    }
    // A shot after the last frame, or to a path that cannot be written, fails the run.
    for (const Options::Shot& missed : {Options::Shot{(dir / "late.png").string(), 9},
                                        Options::Shot{(dir / "no-such-folder" / "x.png").string(), 3}}) {
        SCOPED_TRACE(missed.file);
        o.screenshots = {{(dir / "fine.png").string(), 1}, missed};
        logs.clear();
        Scene s;
        BuildGalleryScene(s);
        EXPECT_EQ(app.Run(s, o), 1);
        EXPECT_TRUE(fs::exists(dir / "fine.png"));
        EXPECT_FALSE(fs::exists(missed.file));
        bool reported = false;
        for (auto& l : logs)
            reported = reported || l.find(missed.file + " was not written") != std::string::npos;
        EXPECT_TRUE(reported);
    }
    EXPECT_GT(app.startupMs(), 0);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Renderers, GalleryRenderTest, ::testing::Values("opengl", "software"));
}  // namespace
