#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Scene;

// Replays (`--record FILE`, `--replay FILE`; the format is in docs/replays.md). A recording keeps what
// the player did: the input each simulation step applied (touches, keys, sticks, the mouse), with the
// seed, the game version and the save files the run started from, and a hash of the game's state every
// kCheckEvery steps and at the end. Playing it back puts the save in a folder of its own, feeds the same
// input to the same steps and compares the hashes, naming the first span where the two runs part.
//
// The file is outside input: it is read whole (at most kMaxFileBytes), every field is checked against its
// bounds before it is used, and anything wrong is refused with a message naming the byte offset.
class Replay {
public:
    static constexpr uint16_t kFormat = 2;
    static constexpr uint32_t kCheckEvery = 60;  // steps between two state hashes (one second)
    static constexpr size_t kMaxFileBytes = size_t(64) << 20;
    static constexpr size_t kMaxSaveBytes = size_t(256) << 10;  // as the stored files themselves
    static constexpr size_t kMaxEventsPerStep = 4096;
    // The save files a replay carries, by index in the file.
    static const std::vector<std::string>& SaveFiles();

    struct SaveFile {
        uint8_t index = 0;
        std::string bytes;
    };

    // Recording: call Begin before the scene is built (it reads the save in the data folder), Install
    // once the scene is, and Finish after the last frame (it writes the file). False after a message in
    // `error`.
    // `flags` are the game's own (what the input alone does not say, such as a bot having played);
    // they come back from flags() when the file is played.
    bool BeginRecording(const std::string& file, uint64_t seed, std::string& error, uint8_t flags = 0);
    // Playing: Load reads and checks the whole file; PrepareSave writes its save into `folder`.
    bool Load(const std::string& file, std::string& error);
    bool PrepareSave(const std::string& folder, std::string& error) const;
    void Install(Scene& scene);
    // Recording: writes the file with the final hash. Playing: compares the final hash. Either way the
    // outcome is in `report`; false on a write failure or when the replay parted from the recording.
    bool Finish(Scene& scene, std::string& report);

    bool recording() const { return mode_ == Mode::Record; }
    bool playing() const { return mode_ == Mode::Play; }
    // Playing: whether the recorded steps have all been fed (the run should end).
    bool done() const { return mode_ == Mode::Play && stepsFed_ >= totalSteps_; }
    bool parted() const { return parted_; }
    uint64_t seed() const { return seed_; }
    uint8_t flags() const { return flags_; }
    uint64_t totalSteps() const { return totalSteps_; }
    size_t bytes() const { return data_.size(); }
    const std::string& version() const { return version_; }

private:
    enum class Mode { None, Record, Play };
    static void Filter();
    void RecordStep();
    void PlayStep();
    void Compare(uint64_t step, uint64_t hash);
    bool Fail(const std::string& why, std::string& error) const;

    // A decoded record of the file (see docs/replays.md for the tags).
    struct Item {
        uint8_t tag = 0, a = 0, b = 0;
        int64_t source = 0;
        float x = 0, y = 0;
        uint64_t n = 0, hash = 0;
    };
    std::vector<Item> items_;
    uint8_t flags_ = 0;
    size_t next_ = 0;
    uint32_t checkEvery_ = kCheckEvery;

    Mode mode_ = Mode::None;
    std::string file_;
    std::string version_;
    uint64_t seed_ = 0;
    std::vector<SaveFile> saves_;
    Scene* scene_ = nullptr;
    // Recording: the stream so far; playing: the whole file and where reading stands.
    std::string data_;
    uint64_t idle_ = 0;      // steps without input not yet written / still to feed
    uint64_t stepsFed_ = 0;  // steps recorded or fed so far
    uint64_t totalSteps_ = 0, finalHash_ = 0;
    bool parted_ = false;
    std::string partedReport_;
    // The last recorded values of what is state rather than an event.
    float sticks_[4][2] = {};
    float mouse_[2] = {};
};
