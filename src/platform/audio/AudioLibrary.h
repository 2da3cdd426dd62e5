#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip;

// The game's clips, synthesised from the definitions in the asset folder: audio/sfx/NAME.json and
// audio/music/NAME.json, each giving the clip NAME. The library owns its clips for the whole run (until
// Clear), so the pointers it hands out stay valid.
//
// A definition that is missing or broken gives a log line naming the file and the problem, and the
// name answers a second of silence instead, so the game goes on. A definition nested too deeply to be
// read safely is hostile rather than broken: it is listed in Refused(), and the game does not run.
//
// Looping music (a "track": tens of seconds, megabytes of samples) is rendered on demand, so only the
// tracks that can play soon are held: its clip exists from the load on but has no samples until
// Request asks for it. Tracks render one at a time on a background thread (off the frame); Update puts
// a finished track into its clip and drops tracks that have not played nor been asked for in a while.
class AudioLibrary {
public:
    // Renders every definition of the folder (default: the asset folder's audio/) except the tracks,
    // which are only checked. Returns the number of clips now in the library. Sound effects render on
    // several threads; the result does not depend on it.
    static int LoadAll();
    static int LoadFolder(const std::string& audioFolder);

    // Seconds a track is kept after it last played or was asked for.
    static constexpr float kKeepSeconds = 30.f;
    // Asks for `clip`'s samples: a track without them is queued for rendering (or rendered now when
    // background rendering is off) and counts as used. Any other clip is unchanged.
    static void Request(const AudioClip* clip);
    // True when `clip` is a track of the library (rendered on demand).
    static bool IsTrack(const AudioClip* clip);
    // Main thread, once a frame: fills the clips of finished renders and unloads idle tracks.
    // `seconds` is the frame's unscaled time.
    static void Update(float seconds);
    // The clip called `name` with its samples, rendering a track on this thread when it has none (a
    // blocking call for tools and tests). Null when the name is not loaded.
    static AudioClip* Resident(std::string_view name);
    // On (the default), requested tracks render on a background thread; off, Request renders at once,
    // which keeps tests that play music frame-exact.
    static void SetBackgroundRendering(bool on);
    // The clip called `name`, loading its definition on first use. Never null (silence stands in).
    static AudioClip* Get(std::string_view name);
    // The clip called `name` when it is loaded; null otherwise, without a log line.
    static AudioClip* Find(std::string_view name);
    // Names of the loaded clips, sorted.
    static std::vector<std::string> Names();
    // Definition files refused as hostile since the last Clear (logged as they were met).
    static const std::vector<std::string>& Refused();
    // Destroys every clip (stopping whatever plays them) and forgets the refused files. Players must not
    // keep pointers past this.
    static void Clear();
    // Where definitions are read from (default: Assets::PathOf("audio")).
    static void SetFolder(std::string audioFolder);
    static std::string Folder();

    // Builds a clip from a definition's text. On failure returns null and sets `error` ("field: problem").
    static std::unique_ptr<AudioClip> Build(const std::string& name, std::string_view definition,
                                            std::string& error);
};
