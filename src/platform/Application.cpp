/*
 * Runs the program's window, renderer and frame loop on SDL2. Init opens either a visible window
 * or a hidden one with an offscreen target, then fits the view and finishes the sprite pictures at
 * the resulting scale. A run is StartRun, then StepFrame until it answers false, then FinishRun;
 * Run does this in one blocking call, and a caller with its own loop can make the calls itself.
 * Each step polls events, advances the scene, draws, takes due screenshots and paces itself. The
 * drawing code shares context_, and a non-null target_ marks offscreen drawing throughout.
 * Shutdown comes last, while the window still exists, because it saves the window's placement.
 */
#include "platform/Application.h"

#include "platform/WindowPlacement.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/WindowManagerCheck.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderPass.h"
#include "platform/render/SpriteLibrary.h"

namespace {
// Set by Quit or by SDL's quit event, tested at the start of each StepFrame, and cleared by
// StartRun, so a request made before StartRun is lost.
bool g_quit = false;

// Both arguments are unsigned performance-counter readings, so from must not be later than to: the
// difference would wrap to a huge value.
double Seconds(Uint64 from, Uint64 to) {
    return double(to - from) / double(SDL_GetPerformanceFrequency());
}

// A change of pixel scale beyond this rasterises the sprites again (after the resizing has settled).
constexpr float kRerasteriseRatio = 0.15f;
constexpr double kResizeSettleSeconds = 0.25;
}  // namespace

namespace {
// Kept apart from g_quit because it has to outlive the run: StartRun and FinishRun leave it alone,
// and it stays set until TakeRestartRequest collects it.
bool g_restart = false;
}

// A restart is an ordinary quit plus a mark. The run ends as usual, and its owner then asks
// TakeRestartRequest whether to build the next scene.
void Application::RequestRestart() {
    g_restart = true;
    Quit();
}

// Reading clears the mark, so one request leads to one restart at most.
bool Application::TakeRestartRequest() {
    bool r = g_restart;
    g_restart = false;
    return r;
}

void Application::Quit() {
    g_quit = true;
    // The run ends after the step that asked, whatever the frame rate: no further step of this frame.
    Time::CancelRemainingSteps();
}
bool Application::quitRequested() {
    return g_quit;
}

// The list is made on first use, so code can register a handler at any point, even during static
// initialisation. StepFrame walks it with a range-for, so a handler must not add or remove entries
// while it is being called.
std::vector<std::function<void(const SDL_Event&)>>& Application::eventHandlers() {
    static std::vector<std::function<void(const SDL_Event&)>> handlers;
    return handlers;
}

// On failure the renderer and window are destroyed and SDL is closed again before false is
// returned, so the caller has no Shutdown to make. The startup clock begins here and is read when
// StepFrame has finished its first frame.
bool Application::Init(const Options& options) {
    initStart_ = SDL_GetPerformanceCounter();
    started_ = false;
    startupMs_ = 0;
    headless_ = options.headless;
    fps_ = options.fps;
    Time::SetHeadless(options.headless);
#ifndef __EMSCRIPTEN__
    // A browser has only its canvas: headless runs draw into the offscreen target on it, unseen.
    if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        // Kept because a second SDL_Init would replace SDL's error text; the message reports why
        // the first driver failed, not the fallback.
        std::string first = SDL_GetError();
        bool ok = false;
        if (headless_) {
            // No offscreen driver: the dummy driver still gives the software renderer.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
        }
        if (!ok) {
            std::fprintf(stderr, "flakstorm: cannot start SDL video: %s\n", first.c_str());
            return false;
        }
    }
    IMG_Init(IMG_INIT_PNG);
    // No target_ has to be released in the failure branch: OpenHeadless destroys and clears it
    // itself when it can't be used.
    if (!(headless_ ? OpenHeadless() : OpenWindow(options.fullscreen))) {
        SpriteLibrary::ReleaseTextures();  // waits for the pictures begun for the window
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = nullptr;
        IMG_Quit();
        SDL_Quit();
        return false;
    }
    SDL_RendererInfo info;
    rendererName_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
    context_ = RenderContext{};
    context_.sdl = renderer_;
    context_.software = rendererName_ == "software";
    // The real output size may differ from the planned one, so the view is fitted before
    // FinishRasterise is given the scale that the sprites must match.
    UpdateView();
    Graphics::SetContext(&context_);
    SpriteLibrary::FinishRasterise(renderer_, context_.pixelsPerUnit);
    return true;
}

// One thread for each started share of kPixelsPerRasterThread pixels, held between 2 and 16.
// Adding the share less one rounds the division up: three shares plus one pixel give 4 threads.
// Sides below 1 count as 1.
int Application::SoftwareRasterThreads(int w, int h) {
    const long pixels = long(std::max(w, 1)) * long(std::max(h, 1));
    return int(std::clamp((pixels + kPixelsPerRasterThread - 1) / kPixelsPerRasterThread, 2L, 16L));
}

// Must run before the renderer is made, because Mesa's software rasteriser reads LP_NUM_THREADS
// when it starts.
void Application::ChooseSoftwareRasterThreads(int w, int h) {
#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
    setenv("LP_NUM_THREADS", std::to_string(SoftwareRasterThreads(w, h)).c_str(), 0);  // 0: the user's wins
#else
    (void)w;
    (void)h;
#endif
}

// Fits a throwaway context to the planned size to learn its scale, so the pictures can be started
// before any window or renderer exists. FinishRasterise in Init completes them at the real scale.
void Application::BeginPictures(int outputW, int outputH) {
    RenderContext planned;
    Graphics::FitView(planned, outputW, outputH);
    SpriteLibrary::BeginRasterise(planned.pixelsPerUnit);
}

// Tries OpenGL on a hidden window first, then SDL's software renderer. Either way the frames go
// into a texture of the default size, so the view doesn't depend on a display.
bool Application::OpenHeadless() {
    BeginPictures(kDefaultWidth, kDefaultHeight);
    ChooseSoftwareRasterThreads(kDefaultWidth, kDefaultHeight);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");  // SDL_RENDER_DRIVER in the environment still wins
    window_ = SDL_CreateWindow("Flakstorm", 0, 0, kDefaultWidth, kDefaultHeight,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        Log::Line(std::string("No OpenGL renderer offscreen (") + SDL_GetError() +
                  "); using the software renderer");
        // The first window was asked for with OpenGL support, so it is replaced by a plain one for
        // the software renderer. It is null here if its own creation was what failed.
        if (window_) SDL_DestroyWindow(window_);
        window_ = SDL_CreateWindow("Flakstorm", 0, 0, kDefaultWidth, kDefaultHeight, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        std::fprintf(stderr, "flakstorm: cannot make an offscreen renderer: %s\n", SDL_GetError());
        return false;
    }
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kDefaultWidth,
                                kDefaultHeight);
    if (!target_ || SDL_SetRenderTarget(renderer_, target_) != 0) {
        std::fprintf(stderr, "flakstorm: cannot make the %dx%d offscreen target: %s\n", kDefaultWidth,
                     kDefaultHeight, SDL_GetError());
        // Cleared as well as destroyed, because the other methods take a non-null target_ to mean
        // that frames are drawn offscreen.
        if (target_) SDL_DestroyTexture(target_);
        target_ = nullptr;
        return false;
    }
    return true;
}

// A fullscreen value of 1 forces full screen, a negative one follows the saved placement, and 0
// stays windowed. A valid saved placement replaces the default size worked out first.
bool Application::OpenWindow(int fullscreen) {
    int w = kDefaultWidth, h = kDefaultHeight;
    SDL_Rect usable;
    // With 800 usable pixels, a default height above 740 becomes 720, and the width 720 * 9 / 16 =
    // 405. The floor of 320 gives a width of 180, which is also the minimum size set further down.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h - 60) {
        // A short screen: fit the portrait window into it.
        h = std::max(320, usable.h - 80);
        w = h * 9 / 16;
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    WindowPlacement saved = WindowPlacement::Load();
    // The stored size and place are brought into a display's usable area (without the desktop's panels).
    std::vector<SDL_Rect> usableAreas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) usableAreas.push_back(r);
    }
    if (saved.valid) {
        // The saved size is used whatever FitInto answers; the saved position only when it answers
        // true. Otherwise the window stays centred.
        bool placed = saved.FitInto(usableAreas);
        w = saved.width;
        h = saved.height;
        if (placed) {
            x = saved.x;
            y = saved.y;
        }
    }
    // The pictures are drawn for the planned size while the window and its renderer are made (a window
    // manager or a high-density display that changes the size has them drawn again).
    BeginPictures(w, h);
    ChooseSoftwareRasterThreads(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Full screen is entered once the window is up, the same way as F11 does it.
    bool startFullscreen = fullscreen == 1 || (fullscreen < 0 && saved.fullscreen);
    window_ = SDL_CreateWindow("Flakstorm", x, y, w, h, flags);
    // SDL_WINDOWPOS_CENTERED is a marker, not a coordinate, so 0 is held until
    // RememberWindowedPlacement reads the window's real position.
    windowedX_ = x == SDL_WINDOWPOS_CENTERED ? 0 : x;
    windowedY_ = y == SDL_WINDOWPOS_CENTERED ? 0 : y;
    windowedW_ = w;
    windowedH_ = h;
    if (!window_) {
        std::fprintf(stderr, "flakstorm: cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    // With --fps the limiter sets the pace; otherwise the display's refresh does.
    Uint32 vsync = fps_ > 0 ? 0 : SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) {
        Log::Line(std::string("No accelerated renderer (") + SDL_GetError() +
                  "); using the software renderer");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        std::fprintf(stderr, "flakstorm: cannot make a renderer for the window: %s\n", SDL_GetError());
        return false;
    }
    // Left until the renderer exists, because EnterFullscreen ends in UpdateView, which asks the
    // renderer for its output size.
    if (startFullscreen) EnterFullscreen();
    return true;
}

// Refits the view to the current output; call it after anything that changes the window's size.
// Offscreen the size is the fixed default.
void Application::UpdateView() {
    int ow = kDefaultWidth, oh = kDefaultHeight;
    if (!target_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Graphics::FitView(context_, ow, oh);
    int ww = 0, wh = 0;
    if (window_ && !target_) SDL_GetWindowSize(window_, &ww, &wh);
    // On a high-density display a window 720 units wide with 1440 output pixels gives 2. Offscreen
    // ww stays 0 and the factor is 1.
    context_.windowToPixels = ww > 0 ? float(ow) / float(ww) : 1.f;
}

// Records only the normal window's geometry. Full-screen, maximised and minimised states are
// skipped, so the last normal size and place remain for LeaveFullscreen and for the saved file.
void Application::RememberWindowedPlacement() {
    if (!window_ || headless_ || IsFullscreen()) return;
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
}

// The full-screen flag is stored beside the windowed geometry, not instead of it, so a later start
// in full screen still knows what to return to.
void Application::SaveWindowPlacement() {
    if (!window_ || headless_) return;
    RememberWindowedPlacement();
    WindowPlacement p;
    p.x = windowedX_;
    p.y = windowedY_;
    p.width = windowedW_;
    p.height = windowedH_;
    p.fullscreen = IsFullscreen();
    p.Save();
}

// There are two kinds of full screen: SDL's own, visible in the window flags, and the borderless
// window, which SDL doesn't report and borderlessFullscreen_ therefore tracks.
bool Application::IsFullscreen() const {
    return window_ &&
           (borderlessFullscreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

void Application::EnterFullscreen() {
    if (!window_ || IsFullscreen()) return;
    // Must come before any change to the window: once it is full screen, this call returns without
    // recording anything.
    RememberWindowedPlacement();
    if (::WindowManagerHandlesFullscreen(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_Rect display{0, 0, 0, 0};
        int index = SDL_GetWindowDisplayIndex(window_);
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &display) != 0 || display.w <= 0 || display.h <= 0) {
            Log::Line(std::string("Full screen: no display bounds (") + SDL_GetError() + ")");
            return;
        }
        Log::Line("Full screen: no window manager, so a borderless window covers the display");
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        // The move and size events caused above are handled later, by StepFrame. With the flag
        // already set, RememberWindowedPlacement ignores them and the windowed geometry survives.
        borderlessFullscreen_ = true;
    }
    UpdateView();
}

// Undoes whichever kind of full screen is active. Only the borderless kind needs its size and
// place put back by hand, from the values remembered on entry.
void Application::LeaveFullscreen() {
    if (!window_ || !IsFullscreen()) return;
    if (borderlessFullscreen_) {
        borderlessFullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
    }
    UpdateView();
}

void Application::ToggleFullscreen() {
    if (!window_ || headless_) return;
    if (IsFullscreen())
        LeaveFullscreen();
    else
        EnterFullscreen();
}

void Application::HandleWindowEvent(const SDL_Event& ev) {
    // Key repeats are ignored, so holding F11 or Alt+Enter switches once instead of flickering
    // between the two modes.
    if (ev.type == SDL_KEYDOWN && !ev.key.repeat &&
        (ev.key.keysym.sym == SDLK_F11 ||
         (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT)))) {
        ToggleFullscreen();
    } else if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_MOVED) {
        RememberWindowedPlacement();
    } else if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        RememberWindowedPlacement();
        UpdateView();
        float raster = SpriteLibrary::rasterPixelsPerUnit();
        // Sprites drawn at 100 pixels per unit are kept at a scale of 110 (a change of 0.1) but
        // are due again at 120 (0.2). Each further size event beyond the limit moves the due time
        // on, so dragging a border doesn't redraw the atlas at every event.
        if (raster > 0 && std::fabs(context_.pixelsPerUnit / raster - 1) > kRerasteriseRatio)
            rasteriseDue_ = SDL_GetPerformanceCounter() +
                            Uint64(kResizeSettleSeconds * double(SDL_GetPerformanceFrequency()));
    } else if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET) {
        // Texture contents may be lost: draw the atlas again.
        SpriteLibrary::Rasterise(renderer_, context_.pixelsPerUnit);
    }
}

void Application::RenderFrame() {
    if (!renderer_) return;
    // Bound again for each frame, so the drawing lands in the offscreen texture whatever target
    // was in use before.
    if (target_) SDL_SetRenderTarget(renderer_, target_);
    RenderPass::RenderFrame(context_);
}

void Application::Present() {
    if (!renderer_) return;
    if (target_) {
        // Nothing is shown headless; the target keeps the frame. Reading one pixel waits for the frame
        // to be drawn: without a swap nothing else throttles the driver, and queued frames pile up.
        Uint8 pixel[4];
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

bool Application::ReadView(std::vector<uint8_t>& rgb, int& width, int& height) {
    if (!renderer_) return false;
    return RenderPass::ReadView(context_, rgb, width, height);
}

bool Application::SaveScreenshot(const std::string& file) {
    if (!renderer_) {
        Log::Line("Cannot write the screenshot " + file + ": nothing is drawn (no renderer)");
        return false;
    }
    return RenderPass::SavePng(context_, file);
}

int Application::Run(Scene& scene, const Options& options) {
    StartRun(scene, options);
    while (StepFrame()) {
    }
    return FinishRun();
}

// Keeps pointers to scene and options, not copies: both must stay alive and in place until
// FinishRun.
void Application::StartRun(Scene& scene, const Options& options) {
    g_quit = false;
    runScene_ = &scene;
    runOptions_ = &options;
    // Restarted here so that the time spent building the scene doesn't count in the first frame's
    // dt.
    lastFrameStart_ = SDL_GetPerformanceCounter();
    written_.assign(options.screenshots.size(), false);
    frame_ = 0;
    number_ = 0;
    drawnFrames_ = 0;
    filledScreens_ = 0;
    // StepFrame adds its timings before it reads the allocation counter for the last time.
    // Reserving room keeps the growth of these lists out of a counted run's own figures.
    if (options.bench && options.frames > 0) {
        logicMs_.reserve(size_t(options.frames));
        drawMs_.reserve(size_t(options.frames));
        wholeMs_.reserve(size_t(options.frames));
        allocations_.reserve(size_t(options.frames));
    }
}

// With frames = 3, three calls each play a frame and the fourth answers false; 0 plays none, and a
// negative value sets no limit. A quit during a frame doesn't cut off its drawing or screenshots:
// the call still answers true and the next one false.
bool Application::StepFrame() {
    const Options& options = *runOptions_;
    if (g_quit || (options.frames >= 0 && frame_ >= options.frames)) return false;
    const double freq = double(SDL_GetPerformanceFrequency());
    number_ = ++frame_;  // frames count from 1
    Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) g_quit = true;
        // Comes before the registered handlers, so they see the view already fitted to a new
        // window size.
        HandleWindowEvent(ev);
        for (auto& h : eventHandlers()) h(ev);
    }
    // A due time of 0 means that no redraw is waiting.
    if (rasteriseDue_ && SDL_GetPerformanceCounter() >= rasteriseDue_) {
        rasteriseDue_ = 0;
        SpriteLibrary::Rasterise(renderer_, context_.pixelsPerUnit);
    }
    float dt;
    // Headless time moves by a fixed amount, whatever the machine's speed: 50 frames per second
    // give 0.02 s each. Otherwise dt runs from one frame's start to the next, so it includes
    // drawing and waiting.
    if (Time::headless()) {
        dt = fps_ > 0 ? 1.f / float(fps_) : Time::headlessFrameTime;
    } else {
        dt = float(double(frameStart - lastFrameStart_) / freq);
        lastFrameStart_ = frameStart;
    }
    const uint64_t allocationsBefore = allocationCounter ? allocationCounter() : 0;
    Uint64 logicStart = SDL_GetPerformanceCounter();
    runScene_->Frame(dt);
    Uint64 logicEnd = SDL_GetPerformanceCounter();
    // A screenshot without a frame number is taken on the last frame of a counted run.
    bool lastFrame = options.frames >= 0 && number_ == options.frames;
    // A shot stays due only until it is written. In a run of 300 frames, shot.frame 120 matches
    // frame 120 and shot.frame 0 matches frame 300; without a frame count, 0 matches none.
    auto shotDue = [&](size_t i) {
        const Options::Shot& shot = options.screenshots[i];
        return !written_[i] && (shot.frame == number_ || (shot.frame == 0 && lastFrame));
    };
    // With noDraw set, a frame is still drawn when a screenshot is due on it.
    bool draw = !options.noDraw;
    for (size_t i = 0; i < options.screenshots.size() && !draw; ++i) draw = shotDue(i);
    Uint64 drawStart = SDL_GetPerformanceCounter(), drawEnd = drawStart;
    if (draw) {
        RenderFrame();
        drawEnd = SDL_GetPerformanceCounter();
        ++drawnFrames_;
        filledScreens_ += RenderPass::lastFilledScreens(context_);
        // Taken before Present, because SDL's back buffer can't be relied on once it has been
        // presented. A failed save leaves the entry false, which FinishRun turns into a failed
        // run.
        for (size_t i = 0; i < options.screenshots.size(); ++i)
            if (shotDue(i)) written_[i] = SaveScreenshot(options.screenshots[i].file);
        Present();
    }
    if (options.bench) {
        Uint64 end = SDL_GetPerformanceCounter();
        logicMs_.push_back(float(Seconds(logicStart, logicEnd) * 1000.0));
        drawMs_.push_back(float(Seconds(drawStart, drawEnd) * 1000.0));
        // Covers the logic, the drawing, the screenshots and Present, but not the event handling
        // before them or the frame limiter's sleep after them.
        wholeMs_.push_back(float(Seconds(logicStart, end) * 1000.0));
        if (allocationCounter) allocations_.push_back(uint32_t(allocationCounter() - allocationsBefore));
    }
    // Happens once per Init, not once per run: StartRun leaves started_ set, so a restarted scene
    // isn't reported as another start-up.
    if (!started_) {
        started_ = true;
        startupMs_ = Seconds(initStart_, SDL_GetPerformanceCounter()) * 1000.0;
        // The wall-clock time lets a script that launched the game measure launch to first frame.
        long long unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        Log::Line("Start-up: the first frame is drawn " + std::to_string(int(startupMs_ + 0.5)) +
                  " ms after the window was asked for, at Unix time " + std::to_string(unixMs) + " ms");
#ifdef __EMSCRIPTEN__
        EM_ASM(
            {
                if (Module.onFirstFrame) Module.onFirstFrame($0);
            },
            startupMs_);
#endif
    }
    // The saves made while the run's scene was built and on its first frame (settings, counters) wait
    // until that frame is shown.
    if (number_ == 1) Storage::LetGoSaves();
#ifndef __EMSCRIPTEN__
    // In a browser the page's animation frames pace the loop; a desktop sleeps away what is left of this
    // frame's share of a second.
    int rate = fps_ > 0 ? fps_ : Time::targetFrameRate;
    // At 60 frames per second the budget is 16.7 ms; after 10 ms of work the cast cuts the
    // remaining 6.7 to a delay of 6. A frame over its budget isn't delayed.
    if (!Time::headless() && rate > 0) {
        double budget = 1.0 / rate;
        double spent = Seconds(frameStart, SDL_GetPerformanceCounter());
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000.0));
    }
#endif
    return true;
}

// Answers 0, or 1 when a screenshot is missing. It drops the scene and options, so StepFrame must
// not be called again before another StartRun.
int Application::FinishRun() {
    const Options& options = *runOptions_;
    // A run that did not write every screenshot it was asked for has failed, whatever the reason.
    int code = 0;
    for (size_t i = 0; i < options.screenshots.size(); ++i) {
        if (written_[i]) continue;
        code = 1;
        // The frame numbers only choose the message: the run ended before the shot was due, or the
        // frame was reached and the saving failed.
        const Options::Shot& shot = options.screenshots[i];
        if (shot.frame > number_ || (shot.frame == 0 && number_ != options.frames))
            Log::Line("Screenshot " + shot.file + " was not written: the run ended at frame " +
                      std::to_string(number_));
        else
            Log::Line("Screenshot " + shot.file + " was not written");
    }
    runScene_ = nullptr;
    runOptions_ = nullptr;
    return code;
}

// The order matters: the placement is read while the window exists, and textures go before the
// renderer that owns them.
void Application::Shutdown() {
    SaveWindowPlacement();
    Fonts::Shutdown();
    SpriteLibrary::ReleaseTextures();
    // The global context is withdrawn before its renderer is destroyed, but only if it is still
    // this object's own.
    if (Graphics::context() == &context_) Graphics::SetContext(nullptr);
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    target_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    context_ = RenderContext{};
    rendererName_.clear();
    IMG_Quit();
    SDL_Quit();
}
