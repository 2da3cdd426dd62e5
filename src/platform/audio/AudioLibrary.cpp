#include "platform/audio/AudioLibrary.h"
#include "platform/Memory.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Assets.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipDevice.h"
#include "platform/audio/AudioSystem.h"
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
    std::string error;
    Synth::Rendered rendered;  // its float samples are dropped once quantised
    std::vector<int16_t> pcm;
};

bool IsTrackDefinition(const Synth::Definition& def) {
    return def.kind == Synth::Definition::Kind::Music && def.music.loop;
}

bool RenderParsed(const Synth::Definition& def, Synth::Rendered& out, std::string& error,
                  unsigned threads = 8) {
    if (def.kind == Synth::Definition::Kind::Sound)
        Synth::RenderSound(def.sound, out);
    else
        Synth::RenderMusic(def.music, out, threads);
    if (out.samples.empty()) {
        error = "renders no samples";
        return false;
    }
    return true;
}

bool RenderDefinition(std::string_view text, Synth::Rendered& out, std::string& error) {
    Synth::Definition def;
    if (!Synth::ParseDefinition(text, def, error)) return false;
    return RenderParsed(def, out, error);
}

void LogClipped(const std::string& path, float peak) {
    if (peak < 1.f) return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", double(peak));
    Log::Line("Audio: " + path + ": peak " + buf + " is above full scale and was clipped; lower its gain");
}

// A looping music definition, rendered when asked for and dropped when idle.
struct Track {
    std::string path;
    std::shared_ptr<const Synth::Definition> def;
    float idle = 0;       // seconds since it last played or was asked for
    bool queued = false;  // waiting for, or in, the background render
};
std::map<const AudioClip*, Track> g_tracks;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
bool g_background = false;  // a browser page without threads renders a track when it is asked for
#else
bool g_background = true;
#endif

// A track rendered off the main thread, waiting for Update to fill its clip; with its copy for the
// device that was open when it was asked for.
struct Finished {
    AudioClip* clip;
    std::vector<int16_t> pcm;
    int loopStart;
    float peak;
    std::unique_ptr<AudioClipDevice> device;
    uint32_t deviceSerial = 0;
};

// Renders a track's definition into 16-bit samples (empty when it renders none) on up to `threads`
// threads. Safe on any thread.
Finished RenderTrack(AudioClip* clip, const Synth::Definition& def, unsigned threads) {
    Synth::Rendered r;
    std::string error;
    Finished done{clip, {}, -1, 0.f, nullptr, 0};
    if (RenderParsed(def, r, error, threads)) {
        done.pcm = AudioClip::Quantise(r.samples);
        done.loopStart = r.loopStart;
        done.peak = r.peak;
    }
    return done;
}

// One background thread renders the queued tracks in order, one at a time, so a render's buffers are
// never held for two tracks at once. It renders on itself alone: the frame keeps the other cores.
class TrackRenderer {
public:
    ~TrackRenderer() { Stop(); }
    void Queue(AudioClip* clip, std::shared_ptr<const Synth::Definition> def) {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back({clip, std::move(def), AudioSystem::DeviceFormat()});
        if (!thread_.joinable()) {
            stop_ = false;
            thread_ = std::thread([this] { Work(); });
        }
        wake_.notify_one();
    }
    std::vector<Finished> TakeFinished() {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::move(finished_);
    }
    // Waits for the render in progress, drops the queue and what is finished.
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        finished_.clear();
    }

private:
    struct Pending {
        AudioClip* clip;
        std::shared_ptr<const Synth::Definition> def;
        AudioDeviceFormat device;
    };
    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            Pending job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            Finished done = RenderTrack(job.clip, *job.def, 1);
            // The device's copy is made here too, so the frame that receives the track only swaps it in.
            std::string error;  // a failed conversion is retried (and logged) on the main thread
            done.device = AudioSystem::Convert(job.device, done.pcm, AudioSystem::kFrequency,
                                               std::max(done.loopStart, 0), error);
            done.deviceSerial = job.device.serial;
            lock.lock();
            finished_.push_back(std::move(done));
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    std::vector<Finished> finished_;
    std::thread thread_;
    bool stop_ = false;
};

TrackRenderer& Renderer() {
    static TrackRenderer renderer;
    return renderer;
}

void Run(Job& job) {
    if (!job.read) {
        job.error = "can't be read";
        return;
    }
    job.ok = RenderDefinition(job.text, job.rendered, job.error);
    // Made 16-bit here, on the job's own thread, so the sounds rendered at once never hold their floats
    // (twice the size) until the last of them is done.
    if (job.ok) {
        job.pcm = AudioClip::Quantise(job.rendered.samples);
        std::vector<float>().swap(job.rendered.samples);
    }
}

void StoreSilence(const std::string& name, const std::string& path, const std::string& error) {
    Log::Line("Audio: " + path + ": " + error + "; \"" + name + "\" plays silence instead");
    g_library[name] = AudioClip::Silence(name);
}

// Turns a finished job into a library entry, logging what went wrong.
void Store(Job& job) {
    if (!job.ok) {
        StoreSilence(job.name, job.path, job.error);
        return;
    }
    g_library[job.name] =
        AudioClip::FromPcm(job.name, std::move(job.pcm), job.rendered.loopStart, job.rendered.peak);
    LogClipped(job.path, job.rendered.peak);
}

// A track's definition is checked now and rendered when asked for; its clip starts without samples.
void StoreTrack(const std::string& name, const std::string& path,
                std::shared_ptr<const Synth::Definition> def) {
    auto clip = std::make_unique<AudioClip>(name, std::vector<int16_t>{});
    clip->Fill({}, 0, 0.f);  // no samples yet, but made to loop from its start
    g_tracks[clip.get()] = Track{path, std::move(def)};
    g_library[name] = std::move(clip);
}

// Reads and checks a definition file; a track is stored at once, anything else is left to render.
bool Prepare(Job& job) {
    if (!job.read) {
        job.error = "can't be read";
        StoreSilence(job.name, job.path, job.error);
        return false;
    }
    auto def = std::make_shared<Synth::Definition>();
    if (!Synth::ParseDefinition(job.text, *def, job.error)) {
        if (JsonRecord::TooDeep(job.text)) {
            // Hostile rather than broken: the game must not start with it.
            Log::Line("Audio: " + job.path + ": " + job.error + "; the game can't run with this file");
            g_refused.push_back(job.path);
            g_library[job.name] = AudioClip::Silence(job.name);
        } else {
            StoreSilence(job.name, job.path, job.error);
        }
        return false;
    }
    if (!IsTrackDefinition(*def)) return true;
    StoreTrack(job.name, job.path, std::move(def));
    return false;
}

void Fill(AudioClip& clip, Finished& done) {
    Track& track = g_tracks[&clip];
    track.queued = false;
    if (done.pcm.empty()) {
        // Cannot happen for a definition that passed its check; keep the clip silent rather than empty.
        Log::Line("Audio: " + track.path + ": renders no samples; \"" + clip.name() +
                  "\" plays silence instead");
        done.pcm.assign(size_t(AudioSystem::kFrequency), 0);
    }
    clip.Fill(std::move(done.pcm), done.loopStart, done.peak, std::move(done.device), done.deviceSerial);
    LogClipped(track.path, done.peak);
}

void RenderNow(AudioClip& clip, Track& track) {
    Finished done = RenderTrack(&clip, *track.def, 8);
    Fill(clip, done);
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
    Memory::MapLargeBuffers();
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
            if (Prepare(job)) jobs.push_back(std::move(job));
        }
    }

    // Definitions are independent, so they render in parallel; clips are made on this thread after.
    Synth::ParallelFor(jobs.size(), [&](size_t i) { Run(jobs[i]); });

    for (Job& job : jobs) Store(job);
    jobs.clear();
    Memory::TrimHeap();
    return int(g_library.size());
}

bool AudioLibrary::IsTrack(const AudioClip* clip) {
    return clip && g_tracks.count(clip) > 0;
}

void AudioLibrary::Request(const AudioClip* clip) {
    auto it = g_tracks.find(clip);
    if (it == g_tracks.end()) return;
    Track& track = it->second;
    track.idle = 0;
    AudioClip* c = const_cast<AudioClip*>(clip);  // the library owns it
    if (c->samples() > 0 || track.queued) return;
    if (!g_background) {
        RenderNow(*c, track);
        return;
    }
    track.queued = true;
    Renderer().Queue(c, track.def);
}

void AudioLibrary::Update(float seconds) {
    for (Finished& done : Renderer().TakeFinished())
        if (g_tracks.count(done.clip)) Fill(*done.clip, done);
    for (auto& [clip, track] : g_tracks) {
        if (AudioSystem::IsPlayingClip(*clip) || track.queued) {
            track.idle = 0;
            continue;
        }
        track.idle += std::max(seconds, 0.f);
        if (track.idle > kKeepSeconds && clip->samples() > 0) const_cast<AudioClip*>(clip)->Unload();
    }
}

AudioClip* AudioLibrary::Resident(std::string_view name) {
    AudioClip* clip = Find(name);
    if (!clip || clip->samples() > 0) return clip;
    auto it = g_tracks.find(clip);
    if (it == g_tracks.end()) return clip;
    it->second.idle = 0;
    if (!it->second.queued) {
        RenderNow(*clip, it->second);
        return clip;
    }
    // Already on its way in the background: wait for it.
    while (clip->samples() == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (Finished& done : Renderer().TakeFinished())
            if (g_tracks.count(done.clip)) Fill(*done.clip, done);
    }
    return clip;
}

void AudioLibrary::SetBackgroundRendering(bool on) {
    g_background = on;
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
            if (Prepare(job)) {
                Run(job);
                Store(job);
            }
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
    Renderer().Stop();
    g_tracks.clear();
    g_library.clear();
    g_refused.clear();
}

const std::vector<std::string>& AudioLibrary::Refused() {
    return g_refused;
}

std::unique_ptr<AudioClip> AudioLibrary::Build(const std::string& name, std::string_view definition,
                                               std::string& error) {
    Synth::Rendered r;
    if (!RenderDefinition(definition, r, error)) return nullptr;
    return AudioClip::FromFloat(name, r.samples, r.loopStart, r.peak);
}
