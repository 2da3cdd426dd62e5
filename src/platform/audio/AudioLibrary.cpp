#include "platform/audio/AudioLibrary.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/Assets.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthRender.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> g_library;
std::string g_folder;
std::vector<std::string> g_refused;

const char* const kKinds[] = {"sfx", "music"};

struct Job {
    std::string name;
    std::string path;
    std::string text;
    bool read = false;
    bool ok = false;
    bool refused = false;  // hostile rather than broken: the game must not start with it
    std::string error;
    Synth::Rendered rendered;
};

bool RenderDefinition(std::string_view text, Synth::Rendered& out, std::string& error) {
    Synth::Definition def;
    if (!Synth::ParseDefinition(text, def, error)) return false;
    if (def.kind == Synth::Definition::Kind::Sound)
        Synth::RenderSound(def.sound, out);
    else
        Synth::RenderMusic(def.music, out);
    if (out.samples.empty()) {
        error = "renders no samples";
        return false;
    }
    return true;
}

void Run(Job& job) {
    if (!job.read) {
        job.error = "can't be read";
        return;
    }
    job.ok = RenderDefinition(job.text, job.rendered, job.error);
    job.refused = !job.ok && JsonRecord::TooDeep(job.text);
}

// Turns a finished job into a library entry, logging what went wrong.
void Store(Job& job) {
    std::unique_ptr<AudioClip> clip;
    if (job.ok) {
        clip =
            AudioClip::FromFloat(job.name, job.rendered.samples, job.rendered.loopStart, job.rendered.peak);
        if (job.rendered.peak >= 1.f) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.2f", double(job.rendered.peak));
            Log::Line("Audio: " + job.path + ": peak " + buf +
                      " is above full scale and was clipped; lower its gain");
        }
    } else if (job.refused) {
        Log::Line("Audio: " + job.path + ": " + job.error + "; the game can't run with this file");
        g_refused.push_back(job.path);
        clip = AudioClip::Silence(job.name);
    } else {
        Log::Line("Audio: " + job.path + ": " + job.error + "; \"" + job.name + "\" plays silence instead");
        clip = AudioClip::Silence(job.name);
    }
    g_library[job.name] = std::move(clip);
}

bool SafeName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

void AudioLibrary::SetFolder(std::string audioFolder) {
    g_folder = std::move(audioFolder);
}

std::string AudioLibrary::Folder() {
    return g_folder.empty() ? Assets::PathOf("audio") : g_folder;
}

int AudioLibrary::LoadAll() {
    return LoadFolder(Folder());
}

int AudioLibrary::LoadFolder(const std::string& audioFolder) {
    std::vector<Job> jobs;
    std::error_code ec;
    if (!fs::is_directory(audioFolder, ec)) {
        Log::Line("Audio: no sound definitions in " + audioFolder + " (folder missing)");
        return int(g_library.size());
    }
    std::map<std::string, std::string> seen;  // name -> file, to report clashes
    for (const char* kind : kKinds) {
        fs::path dir = fs::path(audioFolder) / kind;
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file(ec) && e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            std::string name = f.stem().string();
            if (auto s = seen.find(name); s != seen.end()) {
                Log::Line("Audio: " + f.string() + ": \"" + name + "\" is already defined by " + s->second +
                          "; this file is skipped");
                continue;
            }
            seen[name] = f.string();
            if (g_library.count(name)) continue;
            Job job;
            job.name = name;
            job.path = f.string();
            job.read = Storage::ReadFile(job.path, job.text);
            jobs.push_back(std::move(job));
        }
    }

    // Definitions are independent, so they render in parallel; clips are made on this thread after.
    Synth::ParallelFor(jobs.size(), [&](size_t i) { Run(jobs[i]); });

    for (Job& job : jobs) Store(job);
    return int(g_library.size());
}

AudioClip* AudioLibrary::Find(std::string_view name) {
    auto it = g_library.find(name);
    return it == g_library.end() ? nullptr : it->second.get();
}

AudioClip* AudioLibrary::Get(std::string_view name) {
    if (AudioClip* c = Find(name)) return c;
    std::string n(name);
    const std::string folder = Folder();
    if (SafeName(name)) {
        for (const char* kind : kKinds) {
            std::string path = (fs::path(folder) / kind / (n + ".json")).string();
            std::error_code ec;
            if (!fs::is_regular_file(path, ec)) continue;
            Job job;
            job.name = n;
            job.path = path;
            job.read = Storage::ReadFile(path, job.text);
            Run(job);
            Store(job);
            return Find(name);
        }
    }
    Log::Line("Can't find audio clip: " + n + " (no sfx/" + n + ".json or music/" + n + ".json in " + folder +
              "); it plays silence");
    auto clip = AudioClip::Silence(n);
    AudioClip* raw = clip.get();
    g_library[n] = std::move(clip);
    return raw;
}

std::vector<std::string> AudioLibrary::Names() {
    std::vector<std::string> names;
    for (auto& [n, c] : g_library) names.push_back(n);
    return names;
}

void AudioLibrary::Clear() {
    g_library.clear();
    g_refused.clear();
}

const std::vector<std::string>& AudioLibrary::Refused() { return g_refused; }

std::unique_ptr<AudioClip> AudioLibrary::Build(const std::string& name, std::string_view definition,
                                               std::string& error) {
    Synth::Rendered r;
    if (!RenderDefinition(definition, r, error)) return nullptr;
    return AudioClip::FromFloat(name, r.samples, r.loopStart, r.peak);
}
