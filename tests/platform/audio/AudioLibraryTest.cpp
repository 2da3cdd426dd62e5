/*
 * Tests the audio library on two kinds of input: the game's own definitions, and small ones
 * written to a temporary folder. The library is one static store for the whole process, so both
 * fixtures clear it before and after use. The game's clips are loaded and rendered once, and the
 * tests then judge their lengths, levels, loop seams and documentation from that shared state. In
 * the temporary folder a test writes the files it needs, loads the folder or asks for a clip by
 * name, and compares the clips and captured log lines with what the files deserve.
 */
#include "platform/audio/AudioLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestFolder.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTestUtil.h"
#include "platform/audio/SynthRender.h"

namespace fs = std::filesystem;

namespace {

// Captures log lines for the lifetime of the object.
struct LogCapture {
    std::vector<std::string> lines;
    // The sink holds `this`, so the object must stay in place until it is destroyed. The
    // destructor clears the sink instead of restoring an earlier one, so captures can't be nested.
    LogCapture() {
        Log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { Log::SetSink(nullptr); }
    bool Has(const std::string& text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

// Lists the definitions straight from disk, as a count to hold against the library's own. The
// order is whatever the directory gives.
std::vector<std::string> DefinitionFiles() {
    std::vector<std::string> files;
    for (const char* kind : {"sfx", "music"})
        for (auto& e : fs::directory_iterator(fs::path(Assets::PathOf("audio")) / kind))
            if (e.path().extension() == ".json") files.push_back(e.path().string());
    return files;
}

// Parses a track without going through the library, for tests that look at the notes or change the
// arrangement. A failed check doesn't stop the caller, because the ASSERT macros can't be used in
// a function that returns a value; the test then goes on with whatever was parsed.
Synth::MusicDefinition ParseMusicFile(const std::string& name) {
    std::string text, error;
    Synth::Definition d;
    EXPECT_TRUE(Storage::ReadFile(Assets::PathOf("audio/music/" + name + ".json"), text)) << name;
    EXPECT_TRUE(Synth::ParseDefinition(text, d, error)) << name << ": " << error;
    return d.music;
}

// The game's own clips, rendered once for the tests that judge them.
class AuthoredAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LogCapture capture;
        AudioLibrary::Clear();
        AudioLibrary::SetFolder("");
        AudioLibrary::LoadAll();
        // Loading only checks a music track and leaves it without samples. Resident renders it,
        // which the length, level and seam tests depend on.
        for (const std::string& name : AudioLibrary::Names()) AudioLibrary::Resident(name);
        // The capture ends with this function, so its lines are copied for the test that judges
        // them.
        loadLog() = capture.lines;
    }
    static void TearDownTestSuite() { AudioLibrary::Clear(); }
    static std::vector<std::string>& loadLog() {
        static std::vector<std::string> lines;
        return lines;
    }
};

class TempAudioFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestFolder("audio");
        fs::remove_all(dir);
        fs::create_directories(dir / "sfx");
        fs::create_directories(dir / "music");
        // Clips left by an earlier suite could otherwise answer for the names a test writes here.
        AudioLibrary::Clear();
    }
    void TearDown() override {
        AudioLibrary::Clear();
        // The folder is about to be deleted, so the library must stop pointing at it before
        // another suite runs.
        AudioLibrary::SetFolder("");
        fs::remove_all(dir);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir / relative) << text;
    }
    std::string Path(const std::string& relative) const { return (dir / relative).string(); }
    fs::path dir;
};

const char* const kGoodSound =
    R"({"type": "sound", "gain": 0.5, "layers": [{"wave": "square", "freq": 440, "length": 0.1}]})";

}  // namespace

TEST_F(AuthoredAudio, EveryDefinitionLoadsWithoutComplaint) {
    // Each logged line becomes a failure of its own, so one run shows all the complaints.
    for (const std::string& l : loadLog()) ADD_FAILURE() << l;
    // Two files with the same name share one entry, so this also catches a name used in both sfx
    // and music.
    EXPECT_EQ(AudioLibrary::Names().size(), DefinitionFiles().size());
    for (const std::string& name : AudioLibrary::Names())
        EXPECT_FALSE(AudioLibrary::Find(name)->isPlaceholder()) << name;
}

TEST_F(AuthoredAudio, TheGameFindsEveryClipItNeedsWithASensibleLength) {
    struct Expect {
        const char* name;
        double minSeconds, maxSeconds;
    } clips[] = {
        {"menu", 30, 60},
        {"inGame", 30, 60},
        {"boss", 30, 60},
        {"win", 2, 8},
        {"lose", 2, 8},
        {"gunShot", 0.03, 0.2},
        {"missileLaunch", 0.2, 1},
        {"laserStart", 0.1, 0.6},
        {"laserLoop", 0.5, 3},
        {"laserHit", 0.02, 0.2},
        {"lightning", 0.1, 0.8},
        {"bomb", 0.8, 3},
        {"explodeSkill", 0.3, 1.5},
        {"shieldOrb", 0.1, 0.8},
        {"shieldBreak", 0.1, 0.8},
        {"shieldRecharge", 0.1, 0.8},
        {"megaLaserCharge", 1, 3},
        {"megaLaserFire", 0.8, 3},
        {"megaLaserPart", 0.1, 0.6},
        {"eatItem", 0.1, 0.5},
        {"powerUp", 0.2, 1},
        {"enemyHit", 0.02, 0.15},
        {"explosionSmall", 0.15, 0.6},
        {"explosionMedium", 0.4, 1.2},
        {"explosionBig", 0.8, 2.5},
        {"tankExplode", 0.8, 2.5},
        {"enemyShot", 0.04, 0.2},
        {"enemyMissile", 0.2, 1},
        {"bigMissile", 0.8, 3},
        {"warning", 1.5, 4},
        {"bossDyeing", 0.2, 0.8},
        {"bossDestroy", 1.5, 4},
        {"bossJump", 0.3, 1.2},
        {"bossLand", 0.2, 1.2},
        {"buttonClick", 0.01, 0.1},
        {"countTick", 0.005, 0.06},
        {"coin", 0.15, 0.6},
    };
    for (const Expect& e : clips) {
        AudioClip* c = AudioLibrary::Find(e.name);
        // Stops the test at the first missing clip, since the next lines use the pointer. A wrong
        // length only marks its clip and lets the loop go on.
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_GE(c->length(), e.minSeconds) << e.name;
        EXPECT_LE(c->length(), e.maxSeconds) << e.name;
        EXPECT_EQ(c->frequency(), 44100) << e.name;
    }
}

TEST_F(AuthoredAudio, NoClipClipsAndNoneIsSilent) {
    for (const std::string& name : AudioLibrary::Names()) {
        const AudioClip* c = AudioLibrary::Find(name);
        EXPECT_LT(c->peak(), 0.95f) << name;
        EXPECT_GT(c->peak(), 0.05f) << name;
        int loudest = 0;
        // Widened to int, a sample of -32768 counts as 32768 instead of overflowing, so it fails
        // the limit below just as 32767 does.
        for (int16_t s : c->pcm()) loudest = std::max(loudest, std::abs(int(s)));
        EXPECT_LT(loudest, 32767) << name;
    }
}

TEST_F(AuthoredAudio, LoopingClipsHaveNoClickAtTheSeam) {
    std::vector<std::string> loops;
    for (const std::string& name : AudioLibrary::Names())
        if (AudioLibrary::Find(name)->loops()) loops.push_back(name);
    // The comparison is exact and in the order of Names(), so a clip that gains or loses its loop
    // must be changed here too.
    EXPECT_EQ(loops, (std::vector<std::string>{"boss", "inGame", "laserLoop", "menu"}));
    for (const std::string& name : loops) {
        const AudioClip* c = AudioLibrary::Find(name);
        AudioTest::Seam s = AudioTest::MeasureSeam(c->pcm(), c->loopStartSample());
        // The jump is held against the clip's own surroundings at the seam and not a fixed limit,
        // so a loud or bright clip may have a larger one.
        EXPECT_LE(s.jump, s.neighbourhood) << name;
    }
}

TEST_F(AuthoredAudio, MusicLoopsExactlyAsIfItPlayedOn) {
    // The looped clip against the last pass of its arrangement played three times over without looping.
    for (const char* name : {"menu", "inGame", "boss"}) {
        Synth::MusicDefinition m = ParseMusicFile(name);
        ASSERT_TRUE(m.loop) << name;
        Synth::Rendered looped;
        Synth::RenderMusic(m, looped);
        m.loop = false;
        // A copy is needed because a vector can't insert a range of its own elements into itself.
        // The loop below appends it twice, which makes three passes.
        const auto once = m.arrangement;
        for (int i = 0; i < 2; ++i) m.arrangement.insert(m.arrangement.end(), once.begin(), once.end());
        Synth::Rendered thrice;
        Synth::RenderMusic(m, thrice);
        const size_t n = looped.samples.size();
        float worst = 0;
        for (size_t k = 0; k < n; ++k) {
            // One pass is n samples long, so the third starts at 2n: with n = 44100 that is sample
            // 88200. By then notes of the earlier passes ring into it, just as the end of a loop
            // rings into its start. Beyond the end of the long render counts as silence.
            float c = 2 * n + k < thrice.samples.size() ? thrice.samples[2 * n + k] : 0.f;
            worst = std::max(worst, std::fabs(c - looped.samples[k]));
        }
        EXPECT_LT(worst, 1e-4f) << name;
    }
}

TEST_F(AuthoredAudio, EveryTrackHasMelodyBassAndDrums) {
    for (const char* name : {"menu", "inGame", "boss", "win", "lose"}) {
        Synth::MusicDefinition m = ParseMusicFile(name);
        // The starting values fail both limits below, so a track without a single pitched note
        // can't pass.
        float lowest = 1e9f, highest = 0;
        int hits = 0;
        for (const Synth::Pattern& p : m.patterns) {
            // An instrument counts as pitched if at least one of its layers follows the note.
            // Where all layers have a fixed pitch, the note's frequency says nothing about what is
            // heard, so it is kept out of the range.
            bool pitched = false;
            for (const Synth::Layer& l : m.instruments[size_t(p.instrument)].patch.layers)
                pitched = pitched || !l.fixedPitch;
            for (const Synth::NoteEvent& n : p.notes) {
                // A frequency of zero marks a hit without a pitch. Hits are counted for every
                // instrument, pitched or not.
                if (n.frequency == 0) ++hits;
                if (pitched && n.frequency > 0) {
                    lowest = std::min(lowest, n.frequency);
                    highest = std::max(highest, n.frequency);
                }
            }
        }
        // For scale, an A at 110 Hz is low enough for the bass and an A at 440 Hz high enough for
        // the melody.
        EXPECT_LT(lowest, 140.f) << name << ": a bass line";
        EXPECT_GT(highest, 380.f) << name << ": a melody";
        // This track may do without drums.
        if (std::string(name) != "lose") {
            EXPECT_GT(hits, 0) << name << ": drums";
        }
    }
}

TEST_F(AuthoredAudio, TheReadmeListsEveryClip) {
    std::string readme;
    ASSERT_TRUE(Storage::ReadFile(Assets::PathOf("audio/README.md"), readme));
    std::set<std::string> documented;
    // A match takes the newline before its row but not the one after it, so neighbouring rows are
    // both found. Names are letters only here: a clip with a digit in its name would count as
    // undocumented.
    std::regex row(R"(\n\| `([A-Za-z]+)` \| (sfx|music) \|)");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), row); it != std::sregex_iterator();
         ++it)
        documented.insert((*it)[1]);
    std::vector<std::string> names = AudioLibrary::Names();
    // Equal sets work both ways: a clip without a row fails, and so does a row without a clip.
    EXPECT_EQ(documented, std::set<std::string>(names.begin(), names.end()));
}

TEST_F(TempAudioFolder, BrokenDefinitionsGiveSilenceAndNameTheirFile) {
    Write("sfx/good.json", kGoodSound);
    Write("sfx/broken.json", "{ \"type\": \"sound\", ");
    // The misspelt member is the point of this file: it is valid JSON, but an unknown member has
    // to reject it instead of being skipped.
    Write("sfx/typo.json",
          R"({"type": "sound", "layers": [{"wave": "square", "freq": 440, "lenght": 0.1}]})");
    Write("music/good.json", kGoodSound);  // the same name twice: the first one (sfx) wins
    LogCapture log;
    AudioLibrary::LoadFolder(dir.string());

    ASSERT_NE(AudioLibrary::Find("good"), nullptr);
    EXPECT_FALSE(AudioLibrary::Find("good")->isPlaceholder());
    // The layer is 0.1 s long, and the clip runs about 0.02 s past it.
    EXPECT_NEAR(AudioLibrary::Find("good")->length(), 0.12f, 0.005f);
    for (const char* name : {"broken", "typo"}) {
        AudioClip* c = AudioLibrary::Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->isPlaceholder()) << name;
        // A placeholder has real samples that are all zero, so it can be played like any other
        // clip.
        EXPECT_GT(c->samples(), 0) << name;
        EXPECT_EQ(c->peak(), 0.f) << name;
    }
    EXPECT_TRUE(log.Has(Path("sfx/broken.json") + ": not valid JSON")) << ::testing::PrintToString(log.lines);
    EXPECT_TRUE(log.Has(Path("sfx/typo.json") + ": layers[0].lenght: unknown member"));
    EXPECT_TRUE(
        log.Has(Path("music/good.json") + ": \"good\" is already defined by " + Path("sfx/good.json")));
    // One line for each of the three rejected files and none for the good one.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(TempAudioFolder, MissingClipsGiveSilenceWithOneLogLine) {
    AudioLibrary::SetFolder(dir.string());
    LogCapture log;
    AudioClip* a = AudioLibrary::Get("noSuchSound");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->name(), "noSuchSound");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Can't find audio clip: noSuchSound"), std::string::npos);
    // The same pointer comes back, which shows that the placeholder was stored under the missing
    // name.
    EXPECT_EQ(AudioLibrary::Get("noSuchSound"), a);  // remembered: no second line
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(AudioLibrary::Get("../sfx/escape")->isPlaceholder());  // names never reach outside the folder

    log.lines.clear();
    AudioLibrary::LoadFolder(Path("nowhere"));
    EXPECT_TRUE(log.Has("no sound definitions in " + Path("nowhere")));
}

// Four notes played twice make 8 steps. At tempo 120 a beat takes 0.5 s and a step a quarter of
// that, 0.125 s, so the track lasts one second, or 44100 samples.
const char* const kTune = R"({"type": "music", "tempo": 120, "loop": true,
    "instruments": {"lead": {"layers": [{"wave": "triangle"}], "gain": 0.5}},
    "patterns": {"p": {"instrument": "lead", "notes": "C5 E5 G5 C6"}},
    "arrangement": [{"patterns": ["p"], "repeat": 2}]})";

TEST_F(TempAudioFolder, GetLoadsADefinitionOnFirstUseAndATrackRendersWhenAskedFor) {
    Write("music/tune.json", kTune);
    AudioLibrary::SetFolder(dir.string());
    LogCapture log;
    // Find looks only among clips already loaded, and setting the folder loads none. Get is what
    // goes to the files.
    EXPECT_EQ(AudioLibrary::Find("tune"), nullptr);
    AudioClip* tune = AudioLibrary::Get("tune");
    ASSERT_NE(tune, nullptr);
    EXPECT_TRUE(AudioLibrary::IsTrack(tune));
    EXPECT_FALSE(tune->isPlaceholder());
    EXPECT_TRUE(tune->loops());
    EXPECT_EQ(tune->samples(), 0);  // checked, not rendered
    // Background rendering is not switched on here, so the samples are ready when Request returns.
    AudioLibrary::Request(tune);
    EXPECT_EQ(tune->samples(), 44100);  // 8 steps of 1/8 s
    EXPECT_EQ(tune->loopStartSample(), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TempAudioFolder, TracksRenderInTheBackgroundAndIdleOnesAreDropped) {
    Write("music/tune.json", kTune);
    Write("music/other.json", kTune);
    AudioLibrary::LoadFolder(dir.string());
    // The other track has the same definition, so its render on this thread shows what the
    // background one must produce, sample for sample.
    const std::vector<int16_t> expected = AudioLibrary::Resident("other")->pcm();
    AudioClip* tune = AudioLibrary::Find("tune");
    ASSERT_EQ(tune->samples(), 0);

    AudioLibrary::SetBackgroundRendering(true);
    AudioLibrary::Request(tune);
    AudioLibrary::Request(tune);  // asked twice, rendered once
    // Update runs between short sleeps, as it would between frames, until the samples arrive. The
    // limit of 6000 rounds, at least 6 s, turns a render that never comes into a failure below
    // instead of a hang.
    for (int frame = 0; frame < 6000 && tune->samples() == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        AudioLibrary::Update(1.f / 60);
    }
    // Switched off again so that the last Request of this test has its samples on return.
    AudioLibrary::SetBackgroundRendering(false);
    EXPECT_EQ(tune->pcm(), expected);  // the same samples as a render on this thread

    // Kept while asked for; dropped once neither played nor asked for during the keep time.
    for (int frame = 0; frame < 120 * 60; ++frame) {
        AudioLibrary::Request(tune);
        AudioLibrary::Update(1.f / 60);
    }
    EXPECT_EQ(tune->samples(), 44100);
    // The two extra frames make up for the fraction cut off by int() and for rounding in the
    // summed frame times.
    for (int frame = 0; frame < int(AudioLibrary::kKeepSeconds * 60) + 2; ++frame)
        AudioLibrary::Update(1.f / 60);
    EXPECT_EQ(tune->samples(), 0);
    // Dropping a track frees its samples only. The clip and its loop flag stay, so the same
    // pointer can be rendered again.
    EXPECT_TRUE(tune->loops());
    AudioLibrary::Request(tune);
    EXPECT_EQ(tune->pcm(), expected);
}

// Build works on text alone, without a file. It returns the clip and leaves the error empty, or
// returns null with a reason that starts with the member at fault.
TEST(AudioLibraryBuild, BuildsFromTextOrExplainsWhyNot) {
    std::string error;
    auto clip = AudioLibrary::Build("tone", kGoodSound, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(AudioLibrary::Build("bad", R"({"type": "sound"})", error), nullptr);
    EXPECT_EQ(error, "layers: expected a non-empty list of layers");
}

// A definition nested too deep to parse safely is hostile, not just broken: it is listed as refused
// (the game exits) instead of playing silence, and a broken one is not.
TEST_F(TempAudioFolder, ADeeplyNestedDefinitionIsRefused) {
    // The brackets balance, so depth alone is the reason to refuse: 100000 levels against a limit
    // of 32.
    Write("sfx/deep.json",
          "{\"type\": \"sound\", \"layers\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    Write("sfx/broken.json", "{ \"type\": \"sound\", ");
    LogCapture log;
    AudioLibrary::LoadFolder(dir.string());
    EXPECT_EQ(AudioLibrary::Refused(), std::vector<std::string>{Path("sfx/deep.json")});
    EXPECT_TRUE(
        log.Has(Path("sfx/deep.json") + ": not valid JSON: nested deeper than 32 levels; the game can't run"))
        << ::testing::PrintToString(log.lines);
    // Clear also empties the list of refused files, so they don't count against the next load.
    AudioLibrary::Clear();
    EXPECT_TRUE(AudioLibrary::Refused().empty());
}
