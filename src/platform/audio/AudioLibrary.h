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
class AudioLibrary {
  public:
    // Renders every definition of the folder (default: the asset folder's audio/). Returns the number of
    // clips now in the library. Rendering runs on several threads; the result does not depend on it.
    static int LoadAll();
    static int LoadFolder(const std::string& audioFolder);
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
