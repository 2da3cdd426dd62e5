/*
 * Works on AudioSystem directly through handles, without a scene: opening and falling back to
 * silence, stale handles, the real mixer path and the conversion of samples to a device format.
 * The system is global, so the fixture closes it around each test and collects its log lines.
 * Under the silent driver time moves when a test calls Update; in the device test SDL writes the
 * mixed sound to a file, which the test polls with a time limit and then decodes.
 */
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestFolder.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipDevice.h"

namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class Env {
public:
    // The old value is copied into a string before setenv runs, since setenv may invalidate the
    // pointer from getenv. nullopt records that the variable was not set at all, which differs
    // from being set to an empty value.
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~Env() {
        // Restoring backwards makes a variable that was set twice end at its first saved value:
        // with o, then a, then b, the saved list is o, a, and o is written last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::Close();
        Log::SetSink([this](std::string_view l) { logs.emplace_back(l); });
    }
    void TearDown() override {
        AudioSystem::Close();
        // The sink captures this, so it has to be removed before the fixture is destroyed.
        Log::SetSink(nullptr);
    }
    std::vector<std::string> logs;
};

// Sample values 1, 2, 3 ... so the device's output shows exactly which samples played in which order.
std::unique_ptr<AudioClip> Counting(const char* name, int count, int loopStart = 0) {
    // Counting starts at 1 so that a sample can be told from silence. Values past 32767 do not fit
    // int16_t, so a clip to be checked sample by sample must be shorter than that; the
    // 44100-sample one serves for its length alone.
    std::vector<int16_t> pcm(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) pcm[size_t(i)] = int16_t(i + 1);
    return std::make_unique<AudioClip>(name, std::move(pcm), 44100, loopStart);
}

template <class Fn>
bool WaitFor(Fn done, int milliseconds) {
    // The condition is tested before the deadline, so it runs at least once even with a limit of
    // 0. It runs again on each poll, so a condition may also do work, such as calling Update.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

TEST_F(AudioSystemTest, SilentDriverSaysSoOnce) {
    EXPECT_EQ(AudioSystem::Open(true), AudioSystem::Driver::Silent);
    EXPECT_EQ(AudioSystem::Open(false), AudioSystem::Driver::Silent);  // already open: unchanged
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "Audio: silent driver (headless run)");
    EXPECT_STREQ(AudioSystem::DriverName(), "silent");
    AudioSystem::Close();
    EXPECT_EQ(AudioSystem::driver(), AudioSystem::Driver::Closed);
}

TEST_F(AudioSystemTest, NoDeviceFallsBackToSilenceWithOneLogLine) {
    Env env;
    env.Set("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_EQ(AudioSystem::Open(false), AudioSystem::Driver::Silent);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].rfind("Audio: no audio device (", 0), 0u) << logs[0];
    EXPECT_NE(logs[0].find("playing silently"), std::string::npos);

    // Playback still keeps time.
    auto clip = Counting("c", 44100);
    AudioHandle h;
    ASSERT_TRUE(AudioSystem::Play(h, *clip, 1.f, false));
    // 0.25 s * 44100 = 11025 samples. The further second would reach 55125, past the end at 44100,
    // so the one-shot is over.
    AudioSystem::Update(0.25f);
    EXPECT_EQ(AudioSystem::Position(h), 11025);
    AudioSystem::Update(1.f);
    EXPECT_FALSE(AudioSystem::IsPlaying(h));
}

TEST_F(AudioSystemTest, HandlesGoStaleWhenTheirChannelIsReused) {
    AudioSystem::Open(true);
    auto clip = Counting("c", 1000);
    AudioHandle a, b;
    ASSERT_TRUE(AudioSystem::Play(a, *clip, 1.f, false));
    // Stop resets the handle it is given, so a copy is needed to keep the old channel number and
    // play the part of a stale handle.
    AudioHandle old = a;
    AudioSystem::Stop(a);
    EXPECT_EQ(a.channel, -1);
    // Any later player of that channel is not seen through the old handle.
    for (int i = 0; i < AudioSystem::kChannels; ++i) {
        // Filling all the channels makes sure one of the new players lands on the old channel, in
        // whatever order channels are handed out.
        AudioHandle h;
        AudioSystem::Play(h, *clip, 1.f, true);
        if (h.channel == old.channel) b = h;
    }
    ASSERT_EQ(b.channel, old.channel);
    EXPECT_TRUE(AudioSystem::IsPlaying(b));
    EXPECT_FALSE(AudioSystem::IsPlaying(old));
    AudioSystem::SetVolume(old, 0.f);
    AudioSystem::Seek(old, 500);
    EXPECT_EQ(AudioSystem::Position(b), 0);
    AudioSystem::StopAll();
    EXPECT_EQ(AudioSystem::PlayingCount(), 0);
}

// The real mixer path, through SDL's file-writing audio driver: what the channels send to the device
// is read back sample by sample.
TEST_F(AudioSystemTest, DevicePlaysSeeksLoopsAndEndsGaplessly) {
    const fs::path out = TestFolder("audio-device").string() + ".raw";
    // A file left from an earlier run would satisfy the size check below before anything had
    // played.
    fs::remove(out);
    Env env;
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", out.string());
    env.Set("SDL_DISKAUDIODELAY", "1");
    ASSERT_EQ(AudioSystem::Open(false), AudioSystem::Driver::Device) << (logs.empty() ? "" : logs[0]);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].rfind("Audio: device open (44100 Hz, 1 channel, disk)", 0), 0u) << logs[0];

    // Looping from a start offset, with a loop start inside the clip: 1501..2000, then 1001..2000 again and
    // again.
    auto looped = Counting("looped", 2000, 1000);
    AudioHandle h;
    ASSERT_TRUE(AudioSystem::Play(h, *looped, 1.f, true, 1500));
    // 400000 bytes are 200000 mono samples, far more than the 3500 compared below, which leaves
    // room for silence at the start.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(out) && fs::file_size(out) > 400000; }, 5000));
    AudioSystem::Stop(h);
    // A one-shot is freed when the mixer reports its end, well before the frame clock gets there.
    auto once = Counting("once", 3000);
    ASSERT_TRUE(AudioSystem::Play(h, *once, 1.f, false));
    EXPECT_TRUE(WaitFor(
        [&] {
            // An Update of 0 does not advance the frame clock, so the clip can end here just
            // through the mixer's report.
            AudioSystem::Update(0);
            return !AudioSystem::IsPlaying(h);
        },
        2000));
    const uintmax_t written = fs::file_size(out);
    // Waiting for another 20000 samples gets the one-shot's end and the silence after it into the
    // file before closing.
    EXPECT_TRUE(WaitFor([&] { return fs::file_size(out) > written + 40000; }, 5000));
    AudioSystem::Close();

    std::string bytes;
    {
        std::ifstream f(out, std::ios::binary);
        bytes.assign((std::istreambuf_iterator<char>(f)), {});
    }
    std::vector<int16_t> left(bytes.size() / 2);  // mono: one sample a frame
    // The low byte comes first: DD 05 gives 0x05DD = 1501. The uint8_t casts keep a negative char
    // from spreading its sign bits over the high byte.
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = int16_t(uint8_t(bytes[i * 2]) | uint8_t(bytes[i * 2 + 1]) << 8);
    fs::remove(out);

    size_t i = 0;
    while (i < left.size() && left[i] == 0) ++i;
    ASSERT_LT(i + 3500, left.size());
    for (int k = 0; k < 500; ++k) ASSERT_EQ(left[i + size_t(k)], 1501 + k) << "intro sample " << k;
    for (int pass = 0; pass < 3; ++pass)
        for (int k = 0; k < 1000; ++k)
            ASSERT_EQ(left[i + 500 + size_t(pass * 1000 + k)], 1001 + k)
                << "loop " << pass << " sample " << k;

    // The one-shot appears once, whole.
    size_t j = i;
    while (j < left.size() && left[j] != 1) ++j;
    // The looped clip plays values from 1001 up, so the first 1 after it marks the one-shot,
    // however many loop passes were written. The strict bound also keeps the read of left[j +
    // 3000] inside the vector.
    ASSERT_LT(j + 3000, left.size());
    for (int k = 0; k < 3000; ++k) ASSERT_EQ(left[j + size_t(k)], 1 + k) << "one-shot sample " << k;
    EXPECT_EQ(left[j + 3000], 0);
}

// A mono 16-bit device at the clip's rate plays the clip's own samples without a copy; a stereo device
// gets each sample on both channels; another rate is converted. Loop chunks start at the loop start.
TEST(AudioDeviceCopy, MonoDevicePlaysTheSamplesInPlaceOthersGetCopies) {
    const std::vector<int16_t> pcm{1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        int channels, frequency;
        bool shared;
        int frameBytes, frames;
    };
    const Case cases[] = {{1, 44100, true, 2, 8}, {2, 44100, false, 4, 8}, {1, 22050, false, 2, 4}};
    for (const Case& c : cases) {
        AudioDeviceFormat f;
        f.serial = 1;
        f.frequency = c.frequency;
        f.channels = c.channels;
        f.format = AUDIO_S16SYS;
        std::string error;
        auto d = AudioSystem::Convert(f, pcm, 44100, 4, error);
        ASSERT_NE(d, nullptr) << error;
        SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.frequency));
        // When shared, bytes points into pcm itself, so pcm has to outlive the converted data.
        EXPECT_EQ(d->bytes == reinterpret_cast<const uint8_t*>(pcm.data()), c.shared);
        EXPECT_EQ(d->data.empty(), c.shared);
        EXPECT_EQ(d->frameBytes, c.frameBytes);
        EXPECT_EQ(d->frames, c.frames);
        EXPECT_EQ(d->whole.abuf, d->bytes);
        EXPECT_EQ(d->body.abuf, d->bytes + size_t(d->loopStartFrame) * size_t(d->frameBytes));
        // The loop start, sample 4 of 8, scales with the rate: at 22050 Hz there are 4 frames and
        // the loop starts at frame 2, byte 4.
        EXPECT_EQ(d->loopStartFrame, 4 * c.frames / 8);
        if (c.channels == 2 && c.frequency == 44100) {
            const int16_t* s = reinterpret_cast<const int16_t*>(d->bytes);
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(s[2 * i], pcm[size_t(i)]);
                EXPECT_EQ(s[2 * i + 1], pcm[size_t(i)]);
            }
        }
    }
}
