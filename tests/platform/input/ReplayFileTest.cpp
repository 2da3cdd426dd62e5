/*
 * Records a short replay from a bare scene, then loads it back both intact and damaged. Recorded
 * makes the file and remembers its path; Load writes other bytes to that same path and returns the
 * error, so Recorded has to run first. The damage is done at byte offsets worked out from the
 * header's layout, which means a change of the format has to be followed here.
 */
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "platform/Storage.h"
#include "platform/input/Input.h"
#include "platform/input/Replay.h"

// A replay file is outside input: everything in it is checked before anything plays.
class ReplayFile : public SceneTest {
protected:
    // Records a few steps of a bare scene: a key press, a touch, a stick; returns the file's bytes.
    std::string Recorded() {
        Input::Install(*scene);
        Replay r;
        std::string error, report;
        file = (TestFolder("replayfile") / "r.rpl").string();
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // Gives the recording a save file to carry; PrepareSave is later expected to write the
        // same text back.
        EXPECT_TRUE(Storage::WriteFile(Storage::DataFolder() + "/config.json", "{\"hideTutorial\": true}"));
        EXPECT_TRUE(r.BeginRecording(file, 5, error)) << error;
        r.Install(*scene);
        Frames(3);
        Input::InjectKey(KeyCode::Space, true);
        Input::InjectTouch(0, TouchPhase::Began, {100, 200});
        Frames(1);
        Input::InjectKey(KeyCode::Space, false);
        Input::InjectStick({0.5f, -1});
        Frames(70);
        EXPECT_TRUE(r.Finish(*scene, report)) << report;
        std::string bytes;
        EXPECT_TRUE(Storage::ReadFile(file, bytes));
        return bytes;
    }
    // Returns an empty string when the bytes load, otherwise the reason they were refused.
    std::string Load(const std::string& bytes) {
        EXPECT_TRUE(Storage::WriteFile(file, bytes));
        Replay r;
        std::string error;
        return r.Load(file, error) ? "" : error;
    }
    std::string file;
};

TEST_F(ReplayFile, ARecordingLoadsWithItsSeedSaveAndSteps) {
    std::string bytes = Recorded();
    Replay r;
    std::string error;
    ASSERT_TRUE(r.Load(file, error)) << error;
    EXPECT_EQ(r.seed(), 5u);
    // The frames run while recording: 3 + 1 + 70.
    EXPECT_EQ(r.totalSteps(), 74u);
    EXPECT_EQ(r.version(), FLAKSTORM_VERSION);
    // A folder apart from the data folder, so the config read below comes from the replay and not
    // from the file Recorded wrote.
    std::string folder = (TestFolder("replayfile") / "save").string();
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(r.PrepareSave(folder, error)) << error;
    std::string config;
    ASSERT_TRUE(Storage::ReadFile(folder + "/config.json", config));
    EXPECT_EQ(config, "{\"hideTutorial\": true}");
    EXPECT_LT(bytes.size(), 200u);  // 74 steps, three of them with input
}

TEST_F(ReplayFile, DamagedOrForeignFilesAreRefusedWithTheirFault) {
    const std::string good = Recorded();
    // The header: magic 8, format 2, version length 1 + version, seed 8, interval 4, flags 1, save count 1.
    const size_t versionAt = 11, seedAt = versionAt + std::strlen(FLAKSTORM_VERSION);
    const size_t saveCountAt = seedAt + 13;  // seed 8, interval 4, flags 1
    // Copies the good bytes and damages the copy, so the cases don't affect each other.
    auto with = [&](std::function<void(std::string&)> change) {
        std::string b = good;
        change(b);
        return b;
    };
    // The float's four bytes as they lie in memory, to find a recorded value in the stream without
    // knowing its offset.
    auto floatBytes = [](float f) { return std::string(reinterpret_cast<const char*>(&f), 4); };
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // Each case breaks one thing and names a part of the message expected for it. The stream's end
    // record takes the last 17 bytes: a byte inserted in front of them is read as a record of its
    // own, and the byte at size - 16 is the first after the end record's tag. Cutting 20 bytes
    // removes that record and a little more.
    const std::vector<Case> cases = {
        {"empty", "", "not a replay file"},
        {"another file", "{\"score\": 1}", "not a replay file"},
        {"cut short in the header", good.substr(0, 14), "ends inside"},
        {"cut short in the stream", good.substr(0, good.size() - 20), "ends"},
        {"another format", with([](std::string& b) { b[8] = 9; }), "format 9"},
        {"another version", with([&](std::string& b) { b[versionAt] = b[versionAt] == '9' ? '8' : '9'; }),
         "recorded by Flakstorm"},
        {"version length 0", with([](std::string& b) { b[10] = 0; }), "version is malformed"},
        {"hash interval 0", with([&](std::string& b) { std::memset(&b[seedAt + 8], 0, 4); }), "interval"},
        {"too many saves", with([&](std::string& b) { b[saveCountAt] = 9; }), "too many save files"},
        {"a save of an unknown name", with([&](std::string& b) { b[saveCountAt + 1] = 7; }), "unknown name"},
        {"a save larger than saves are",
         with([&](std::string& b) { std::memset(&b[saveCountAt + 2], 0x7f, 4); }), "larger than a save"},
        {"bytes after the end", good + "x", "after the end"},
        {"an unknown record", with([&](std::string& b) { b.insert(b.size() - 17, 1, char(42)); }),
         "unknown record"},
        {"a touch beyond any screen", with([&](std::string& b) {
             // 100 is the x of the recorded touch. It becomes NaN, for which every ordered
             // comparison is false, so a check that only asks whether it is too small or too large
             // would let it through.
             size_t at = b.find(floatBytes(100.f));
             ASSERT_NE(at, std::string::npos);
             b.replace(at, 4, floatBytes(std::nanf("")));
         }),
         "out of range"},
        {"a stick past full", with([&](std::string& b) {
             // 0.5 is the recorded stick's x; a stick axis goes no further than 1.
             size_t at = b.find(floatBytes(0.5f));
             ASSERT_NE(at, std::string::npos);
             b.replace(at, 4, floatBytes(3.f));
         }),
         "out of range"},
        {"an end that miscounts", with([&](std::string& b) { b[b.size() - 16] ^= 1; }), "does not match"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string error = Load(k.bytes);
        EXPECT_NE(error.find(k.says), std::string::npos) << error;
        // The common part of the message, expected whatever the fault was.
        EXPECT_NE(error.find("can't be used"), std::string::npos) << error;
    }
    // The untouched bytes still load through the same path, so the refusals come from the damage
    // and not from the way Load works.
    EXPECT_EQ(Load(good), "");
}
