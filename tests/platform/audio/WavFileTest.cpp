/*
 * Checks that 16-bit PCM clips survive a trip through a wave file and that unusable input is
 * refused. The first two tests work in a scratch folder that TempDir empties beforehand and that
 * they delete at the end. The last one is a tool as much as a test: it exports the audio library
 * and compares each file with the clip in memory.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TestFolder.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"

namespace fs = std::filesystem;

namespace {

fs::path TempDir(const char* what) {
    fs::path d = TestFolder(std::string("wav-") + what);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

}  // namespace

TEST(WavFile, WritesAndReadsBackEverySample) {
    fs::path dir = TempDir("roundtrip");
    for (int n : {1, 2, 1001, 44100}) {
        std::vector<int16_t> pcm(static_cast<size_t>(n));
        // 7919 is odd, so the values don't repeat within 65536 samples and a shifted or swapped
        // sample shows up. They start at the lowest one: -32768, then -24849.
        for (int i = 0; i < n; ++i) pcm[size_t(i)] = int16_t((i * 7919) % 65536 - 32768);
        AudioClip clip("c", pcm, 22050);
        std::string path = (dir / ("c" + std::to_string(n) + ".wav")).string();
        ASSERT_TRUE(WavFile::Write(clip, path));
        // A 44-byte header and two bytes per sample: 1001 samples make 2046 bytes.
        EXPECT_EQ(fs::file_size(path), 44u + 2u * unsigned(n));
        std::vector<int16_t> back;
        int frequency = 0;
        ASSERT_TRUE(WavFile::Read(path, back, frequency));
        EXPECT_EQ(frequency, 22050);
        EXPECT_EQ(back, pcm) << n;
    }
    fs::remove_all(dir);
}

TEST(WavFile, RejectsWhatIsNotSixteenBitPcm) {
    fs::path dir = TempDir("reject");
    std::vector<int16_t> pcm;
    int frequency = 0;
    std::ofstream(dir / "text.wav") << "hello, not a wave file";
    EXPECT_FALSE(WavFile::Read((dir / "text.wav").string(), pcm, frequency));
    EXPECT_FALSE(WavFile::Read((dir / "missing.wav").string(), pcm, frequency));
    AudioClip clip("c", std::vector<int16_t>(100, 5));
    ASSERT_TRUE(WavFile::Write(clip, (dir / "cut.wav").string()));
    // The full file is 244 bytes; 60 leaves the header and 8 of the 100 samples.
    fs::resize_file(dir / "cut.wav", 60);  // the data chunk claims more than is there
    EXPECT_FALSE(WavFile::Read((dir / "cut.wav").string(), pcm, frequency));
    // The failed write may log, so an empty sink keeps that out of the test output. The sink is
    // shared, hence the reset right after.
    Log::SetSink([](std::string_view) {});
    EXPECT_FALSE(WavFile::Write(clip, (dir / "no-such-folder" / "x.wav").string()));
    Log::SetSink(nullptr);
    fs::remove_all(dir);
}

// Tool mode: FLAKSTORM_AUDIO_EXPORT=FOLDER writes every clip of the game to FOLDER/NAME.wav for listening
// and measuring (for example with `sox FOLDER/menu.wav -n stat`).
TEST(WavFile, ExportsTheGameAudioWhenAsked) {
    const char* folder = std::getenv("FLAKSTORM_AUDIO_EXPORT");
    if (!folder || !*folder) GTEST_SKIP() << "set FLAKSTORM_AUDIO_EXPORT=FOLDER to export the game's audio";
    AudioLibrary::Clear();
    AudioLibrary::SetFolder("");
    const int clips = AudioLibrary::LoadAll();
    EXPECT_EQ(WavFile::ExportLibrary(folder), clips);
    for (const std::string& name : AudioLibrary::Names()) {
        std::vector<int16_t> pcm;
        int frequency = 0;
        ASSERT_TRUE(WavFile::Read(std::string(folder) + "/" + name + ".wav", pcm, frequency)) << name;
        EXPECT_EQ(pcm, AudioLibrary::Find(name)->pcm()) << name;
    }
    AudioLibrary::Clear();
}
