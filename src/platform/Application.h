#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Options.h"
#include "platform/render/RenderContext.h"

class Scene;
union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

// The application shell: window (or offscreen target when headless), renderer, and the frame loop
// (events -> scene frame -> render -> screenshots -> present -> 60 fps limiter). Headless frames are
// exactly 1/60 s.
//
// The window is resizable and letterboxes the portrait 9:16 view at any size (F11 or Alt+Enter toggle
// full screen). Headless runs use SDL's offscreen video driver with OpenGL (Mesa llvmpipe), falling back
// to the software renderer, and draw into a 540 x 960 target texture.
class Application {
public:
    static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

    // Starts SDL, opens the window or offscreen target and rasterises the sprites. False after printing
    // a clear message.
    bool Init(const Options& options);
    // Runs frames until quit or `options.frames`, writing the requested screenshots. Returns the exit code:
    // 1 when a requested screenshot was not written (it could not be saved, or the run ended first), else 0.
    int Run(Scene& scene, const Options& options);
    // Run in pieces, for a host that owns the loop (a browser asks for one frame per animation frame):
    // StartRun, then StepFrame until it answers false (quit, or `options.frames` done), then FinishRun
    // for Run's exit code. `scene` and `options` must outlive the run.
    void StartRun(Scene& scene, const Options& options);
    bool StepFrame();
    int FinishRun();
    void Shutdown();

    // Draws the current state of the scene into the target (Run does this after each scene frame).
    void RenderFrame();
    // Writes the last rendered view as a PNG. False after a log line.
    bool SaveScreenshot(const std::string& file);
    // The last rendered view as RGB24 rows, top first.
    bool ReadView(std::vector<uint8_t>& rgb, int& width, int& height);
    RenderContext& context() { return context_; }
    // "opengl", "software", ... ("" before Init).
    const std::string& rendererName() const { return rendererName_; }
    // Milliseconds from the start of Init to the end of the first rendered frame (0 before it).
    double startupMs() const { return startupMs_; }

    // With `options.bench`: milliseconds of each frame's game logic (the scene's frame), of handing its
    // drawing to the renderer, and of the whole frame (logic, drawing, presenting: with the wait for the
    // drawing to be done), in order.
    const std::vector<float>& logicFrameMs() const { return logicMs_; }
    const std::vector<float>& drawFrameMs() const { return drawMs_; }
    const std::vector<float>& wholeFrameMs() const { return wholeMs_; }
    // Heap allocations made during each frame, when the executable counts them (allocationCounter set).
    const std::vector<uint32_t>& frameAllocations() const { return allocations_; }
    static inline uint64_t (*allocationCounter)() = nullptr;
    // Frames drawn by the last Run, and the pixels their triangles filled on average, in views' worth.
    long drawnFrames() const { return drawnFrames_; }
    double meanFilledScreens() const { return drawnFrames_ > 0 ? filledScreens_ / double(drawnFrames_) : 0; }

    // Asks the loop to stop after the current frame, taking no further simulation step in it.
    static void Quit();
    static bool quitRequested();
    // Asks the loop to stop after the current frame so that the game scene is built anew (a full restart).
    static void RequestRestart();
    // Whether the last Run ended for a restart; reading it clears the request.
    static bool TakeRestartRequest();
    // Every SDL event of a frame is passed to these, in order (input registers here).
    static std::vector<std::function<void(const SDL_Event&)>>& eventHandlers();

    // Mesa's software rasteriser (llvmpipe) starts a thread per core by default. For a window of a
    // phone's size most of them only wait on each other, which costs more processor time than it saves:
    // one thread per kPixelsPerRasterThread pixels of the window (2 to 16; 4 for the default window).
    static constexpr long kPixelsPerRasterThread = 130000;
    static int SoftwareRasterThreads(int width, int height);
    // Sets LP_NUM_THREADS for a window of that size before the driver starts, unless it is set already
    // (other drivers do not read it).
    static void ChooseSoftwareRasterThreads(int width, int height);

private:
    // Starts drawing the sprites for an output of `outputW` x `outputH` pixels (see SpriteLibrary).
    void BeginPictures(int outputW, int outputH);
    bool OpenHeadless();
    bool OpenWindow(int fullscreen);
    void RememberWindowedPlacement();
    void SaveWindowPlacement();
    void UpdateView();
    void HandleWindowEvent(const SDL_Event& ev);
    void ToggleFullscreen();
    // Full screen as the window manager does it, or, where none manages the window (a bare X server),
    // as a borderless window over the whole display: SDL's request would change nothing but the
    // drawable, leaving a zoomed crop in the unchanged window.
    void EnterFullscreen();
    void LeaveFullscreen();
    bool IsFullscreen() const;
    void Present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;  // headless only: the view-sized offscreen target
    RenderContext context_;
    std::string rendererName_;
    bool headless_ = false;
    int fps_ = 0;  // --fps: frames a second (headless frame time, windowed limiter); 0: the defaults
    bool started_ = false;
    uint64_t initStart_ = 0;
    double startupMs_ = 0;
    uint64_t rasteriseDue_ = 0;
    std::vector<float> logicMs_, drawMs_, wholeMs_;
    std::vector<uint32_t> allocations_;
    long drawnFrames_ = 0;
    double filledScreens_ = 0;
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;  // last placement out of full screen
    // The run in progress (between StartRun and FinishRun).
    Scene* runScene_ = nullptr;
    const Options* runOptions_ = nullptr;
    uint64_t lastFrameStart_ = 0;        // performance-counter time of the previous frame's start
    std::vector<bool> written_;          // per requested screenshot
    long frame_ = 0, number_ = 0;        // frames begun; the current frame's number, from 1
    bool borderlessFullscreen_ = false;  // full screen done as a borderless window (no window manager)
};
