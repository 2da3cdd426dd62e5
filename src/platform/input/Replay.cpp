/*
 * Records the input of each game step into a compact byte stream and later feeds it back in place
 * of live input, comparing state hashes to find where the two runs part. BeginRecording or Load
 * sets the mode, Install hooks Filter into Input, Filter then runs RecordStep or PlayStep once per
 * call, and Finish unhooks it and reports. Load checks the whole stream and turns it into items_,
 * so PlayStep can walk them without checking them again. The recorder, Load and PlayStep must
 * agree on the order of fields, the numbering of sticks and the place of hashes between steps.
 */
#include "platform/input/Replay.h"

#include <cmath>
#include <cstring>
#include "platform/Application.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace {
constexpr char kMagic[8] = {'F', 'L', 'K', 'R', 'P', 'L', 'Y', 0};
constexpr size_t kMaxVersion = 64;
constexpr uint32_t kMaxCheckEvery = 100000;
// Bounds the running total in Load, so that adding a run of steps can't overflow it.
constexpr uint64_t kMaxSteps = uint64_t(1) << 40;

// These values are written to the file. Pointer, Button, Stick and Mouse belong to one step's
// group, which StepEnd closes; Idle, Check and End may stand only between groups.
enum Tag : uint8_t {
    Idle = 1,
    Pointer = 2,
    Button = 3,
    Stick = 4,
    Mouse = 5,
    StepEnd = 6,
    Check = 7,
    End = 8
};

// Input::stepFilter is a plain function without an object, so the replay it serves is kept here.
// Only one can be installed at a time.
Replay* g_active = nullptr;

void Put(std::string& out, const void* p, size_t n) {
    out.append(static_cast<const char*>(p), n);
}
// The width written is that of the argument's type, so changing the type of a field passed here
// changes the format, and the matching Value call in Load must change with it.
template <class T>
void PutValue(std::string& out, T v) {
    // The file is little-endian; so is every machine the game is built for.
    Put(out, &v, sizeof v);
}
// Seven bits a byte, lowest first, with the top bit set on every byte but the last: 300 becomes
// 0xAC 0x02.
void PutVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(char(uint8_t(v) | 0x80));
        v >>= 7;
    }
    out.push_back(char(v));
}

// Bounded reading of the file: every read checks what is left, and the first failure is kept.
struct Reader {
    const std::string& data;
    size_t at = 0;
    std::string error;
    bool ok() const { return error.empty(); }
    bool Need(size_t n, const char* what) {
        if (!ok()) return false;
        // Subtracting keeps a huge n from overflowing a sum. It can't go below zero, because `at`
        // moves only over bytes already checked.
        if (data.size() - at < n) {
            error = std::string("the file ends inside ") + what + " at byte " + std::to_string(at);
            return false;
        }
        return true;
    }
    // Gives zero once anything has failed, so callers can read several fields in a row and test
    // ok() once afterwards.
    template <class T>
    T Value(const char* what) {
        T v{};
        if (!Need(sizeof v, what)) return v;
        std::memcpy(&v, data.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
    uint64_t Varint(const char* what) {
        uint64_t v = 0;
        // Undoes PutVarint: 0xAC 0x02 gives 44 + (2 << 7) = 300. Ten bytes are the most it takes;
        // if the tenth still asks for more, the input is refused.
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = Value<uint8_t>(what);
            if (!ok()) return 0;
            v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        Bad(std::string(what) + " is not a number");
        return 0;
    }
    float Finite(const char* what, float limit) {
        float v = Value<float>(what);
        // The comparison is written so that NaN fails it as well. The bad value is still returned,
        // so the caller has to look at ok().
        if (ok() && !(std::isfinite(v) && std::fabs(v) <= limit)) Bad(std::string(what) + " is out of range");
        return v;
    }
    void Bad(const std::string& why) {
        if (ok()) error = why + " (byte " + std::to_string(at) + ")";
    }
};

// Positions are view pixels; anything beyond this is not a position any screen gives.
constexpr float kMaxPixel = 1e6f;
}  // namespace

// A replay stores a save's position in this list, not its name, so the order is part of the
// format.
const std::vector<std::string>& Replay::SaveFiles() {
    static const std::vector<std::string> files = {"progress.json", "config.json", "prefs.json", "temp.json",
                                                   "tempwaves.json"};
    return files;
}

// Returns false in every case, so that Load can report and leave in one statement.
bool Replay::Fail(const std::string& why, std::string& error) const {
    error = "the replay " + file_ + " can't be used: " + why;
    return false;
}

// Copies the present saves into the header, so that playback can start from the same progress. A
// missing save is skipped, but one that can't be read stops the recording before mode_ or data_
// changes.
bool Replay::BeginRecording(const std::string& file, uint64_t seed, std::string& error, uint8_t flags) {
    flags_ = flags;
    file_ = file;
    seed_ = seed;
    version_ = FLAKSTORM_VERSION;
    saves_.clear();
    for (size_t i = 0; i < SaveFiles().size(); ++i) {
        std::string path = Storage::DataFolder() + "/" + SaveFiles()[i], bytes, why;
        Storage::ReadResult r = Storage::ReadFileUpTo(path, bytes, kMaxSaveBytes, why);
        if (r == Storage::ReadResult::Missing) continue;
        if (r != Storage::ReadResult::Ok) {
            error = "can't record: the save " + path + " can't be read (" + why + ")";
            return false;
        }
        saves_.push_back({uint8_t(i), std::move(bytes)});
    }
    data_.clear();
    Put(data_, kMagic, sizeof kMagic);
    PutValue(data_, kFormat);
    PutValue(data_, uint8_t(version_.size()));
    Put(data_, version_.data(), version_.size());
    PutValue(data_, seed_);
    PutValue(data_, kCheckEvery);
    PutValue(data_, flags_);
    PutValue(data_, uint8_t(saves_.size()));
    for (const SaveFile& s : saves_) {
        PutValue(data_, s.index);
        PutValue(data_, uint32_t(s.bytes.size()));
        Put(data_, s.bytes.data(), s.bytes.size());
    }
    mode_ = Mode::Record;
    idle_ = stepsFed_ = 0;
    // Load starts from the same zeros. A stick or mouse that isn't at zero on the first step
    // therefore counts as a change and gets written.
    std::memset(sticks_, 0, sizeof sticks_);
    std::memset(mouse_, 0, sizeof mouse_);
    return true;
}

// Keeps a pointer to the scene for hashing, so the scene must live until Finish removes the
// filter.
void Replay::Install(Scene& scene) {
    scene_ = &scene;
    g_active = this;
    Input::stepFilter = &Replay::Filter;
}

void Replay::Filter() {
    if (!g_active || !g_active->scene_) return;
    if (g_active->mode_ == Mode::Record) g_active->RecordStep();
    if (g_active->mode_ == Mode::Play) g_active->PlayStep();
}

namespace {
// Writes the pending run of steps without input. It must come before any other record, or the
// steps would be counted in the wrong place.
void FlushIdle(std::string& out, uint64_t& idle) {
    if (idle == 0) return;
    PutValue(out, uint8_t(Idle));
    PutVarint(out, idle);
    idle = 0;
}
// The state of the sticks and the mouse, in the order the file numbers them.
void ReadState(float sticks[4][2], float mouse[2], const Vector2& s0, const Vector2& s1, const Vector2& s2,
               const Vector2& s3, const Vector2& m) {
    const Vector2* all[4] = {&s0, &s1, &s2, &s3};
    for (int i = 0; i < 4; ++i) {
        sticks[i][0] = all[i]->x;
        sticks[i][1] = all[i]->y;
    }
    mouse[0] = m.x;
    mouse[1] = m.y;
}
}  // namespace

void Replay::RecordStep() {
    // The step's hash is taken before its input: the state the steps so far have made.
    uint64_t step = Time::stepCount();
    // Hashes fall between steps: with an interval of 600 they come at steps 601, 1201 and so on.
    // Flushing first ends the idle run there, so that no run crosses a hash. Load wants the step
    // here to be one more than the steps before it, so recording has to begin with step 1.
    if (step > 1 && (step - 1) % kCheckEvery == 0) {
        FlushIdle(data_, idle_);
        PutValue(data_, uint8_t(Check));
        PutValue(data_, step);
        PutValue(data_, scene_->StateHash());
    }
    ++stepsFed_;
    float sticks[4][2], mouse[2];
    // This order gives each stick its number in the file; the array at the end of PlayStep must
    // list them in the same order.
    ReadState(sticks, mouse, Input::stick_, Input::injectedStick_, Input::rightStick_,
              Input::injectedRightStick_, Input::mousePosition_);
    std::string& out = data_;
    bool any = false;
    // Called before each record of the step. The first call writes out the idle run that came
    // before and marks the step as needing a StepEnd.
    auto open = [&] {
        if (any) return;
        any = true;
        FlushIdle(out, idle_);
    };
    // Only changes are written, and playback holds the last value. Comparing bytes rather than
    // floats also keeps the difference between 0 and -0.
    for (int i = 0; i < 4; ++i)
        if (std::memcmp(sticks[i], sticks_[i], sizeof sticks[i]) != 0) {
            open();
            PutValue(out, uint8_t(Stick));
            PutValue(out, uint8_t(i));
            PutValue(out, sticks[i][0]);
            PutValue(out, sticks[i][1]);
            std::memcpy(sticks_[i], sticks[i], sizeof sticks[i]);
        }
    if (std::memcmp(mouse, mouse_, sizeof mouse) != 0) {
        open();
        PutValue(out, uint8_t(Mouse));
        PutValue(out, mouse[0]);
        PutValue(out, mouse[1]);
        std::memcpy(mouse_, mouse, sizeof mouse);
    }
    // The queues are read but not emptied, so the game still gets these events in the step being
    // recorded.
    for (const Input::PointerEvent& e : Input::pointerQueue_) {
        open();
        PutValue(out, uint8_t(Pointer));
        PutValue(out, uint8_t(e.device));
        PutValue(out, uint8_t(e.action));
        PutVarint(out, (uint64_t(e.source) << 1) ^ uint64_t(e.source >> 63));  // zigzag
        PutValue(out, e.position.x);
        PutValue(out, e.position.y);
    }
    for (const Input::ButtonEvent& e : Input::buttonQueue_) {
        open();
        PutValue(out, uint8_t(Button));
        PutVarint(out, uint64_t(e.button));
        PutValue(out, uint8_t(e.down));
        PutValue(out, uint8_t(e.device));  // the scheme may follow the device in use
    }
    // A step without input costs no bytes of its own; it only lengthens the run that FlushIdle
    // writes later.
    if (any) {
        PutValue(out, uint8_t(StepEnd));
    } else {
        ++idle_;
    }
}

// Expects the recorded hash in finalHash_. Only the first difference is reported, since later ones
// follow from it. With an interval of 600, a mismatch at step 1201 names steps 601 to 1200 and
// 20.000 s, at 60 steps a second.
void Replay::Compare(uint64_t step, uint64_t hash) {
    if (parted_ || hash == finalHash_) return;
    parted_ = true;
    partedReport_ = "the replay parts from the recording between steps " +
                    std::to_string(step > checkEvery_ ? step - checkEvery_ : 1) + " and " +
                    std::to_string(step - 1) + " (" + std::to_string(double(step - 1) / 60.0).substr(0, 6) +
                    " s of play)";
}

void Replay::PlayStep() {
    uint64_t step = Time::stepCount();
    // Live input is dropped, so that only recorded events reach the step.
    Input::pointerQueue_.clear();
    Input::buttonQueue_.clear();
    // Compared before the step's input is fed, at the same point where RecordStep took the hash.
    if (step > 1 && (step - 1) % checkEvery_ == 0 && next_ < items_.size() && items_[next_].tag == Check) {
        finalHash_ = items_[next_].hash;  // what this point should hash to
        Compare(step, scene_->StateHash());
        ++next_;
    }
    // Covers a replay of zero steps, and any step still asked for after the last one.
    if (stepsFed_ >= totalSteps_) {
        Time::CancelRemainingSteps();
        Application::Quit();
        return;
    }
    if (idle_ > 0) {
        --idle_;
    } else if (next_ < items_.size() && items_[next_].tag == Idle) {
        // The current step is the first of the run: a run of 3 leaves 2 for the steps after it.
        // Load refuses a run of 0, which would wrap around here.
        idle_ = items_[next_++].n - 1;
    } else {
        // Load makes sure that a group holds only input records and is closed by a StepEnd, so
        // this loop can't run into a hash or the end.
        for (; next_ < items_.size() && items_[next_].tag != StepEnd; ++next_) {
            const Item& it = items_[next_];
            if (it.tag == Pointer)
                Input::pointerQueue_.push_back(
                    {Input::Device(it.a), Input::PointerAction(it.b), it.source, {it.x, it.y}});
            else if (it.tag == Button)
                Input::buttonQueue_.push_back({int(it.n), it.a != 0, InputDevice(it.b)});
            else if (it.tag == Stick) {
                sticks_[it.a][0] = it.x;
                sticks_[it.a][1] = it.y;
            } else if (it.tag == Mouse) {
                mouse_[0] = it.x;
                mouse_[1] = it.y;
            }
        }
        ++next_;  // the step's end
    }
    Vector2* all[4] = {&Input::stick_, &Input::injectedStick_, &Input::rightStick_,
                       &Input::injectedRightStick_};
    // Written on every step, not just on a change, so that live stick and mouse values don't get
    // through.
    for (int i = 0; i < 4; ++i) *all[i] = {sticks_[i][0], sticks_[i][1]};
    Input::mousePosition_ = {mouse_[0], mouse_[1]};
    if (++stepsFed_ >= totalSteps_) {
        // The last recorded step: no step after it, in this frame or another.
        Time::CancelRemainingSteps();
        Application::Quit();
    }
}

bool Replay::Load(const std::string& file, std::string& error) {
    file_ = file;
    // Cleared first, so that after a failed load Filter finds nothing to play.
    mode_ = Mode::None;
    std::string why;
    Storage::ReadResult r = Storage::ReadFileUpTo(file, data_, kMaxFileBytes, why);
    if (r == Storage::ReadResult::Missing) return Fail("there is no such file", error);
    if (r != Storage::ReadResult::Ok) return Fail(why, error);
    Reader in{data_, 0, {}};
    if (!in.Need(sizeof kMagic, "the header") || std::memcmp(data_.data(), kMagic, sizeof kMagic) != 0)
        return Fail("it is not a replay file", error);
    in.at = sizeof kMagic;
    uint16_t format = in.Value<uint16_t>("the header");
    // Tested before the other fields are read, since their layout depends on the format.
    if (in.ok() && format != kFormat)
        return Fail("it is in replay format " + std::to_string(format) + ", this game reads format " +
                        std::to_string(kFormat),
                    error);
    uint8_t versionLength = in.Value<uint8_t>("the header");
    if (in.ok() && (versionLength == 0 || versionLength > kMaxVersion))
        in.Bad("the game version is malformed");
    if (in.Need(versionLength, "the game version")) {
        version_.assign(data_, in.at, versionLength);
        in.at += versionLength;
        for (char c : version_)
            if (c < 0x20 || c > 0x7e) in.Bad("the game version is malformed");
    }
    if (in.ok() && version_ != FLAKSTORM_VERSION)
        return Fail("it was recorded by Flakstorm " + version_ +
                        " and this is Flakstorm " FLAKSTORM_VERSION
                        "; a replay plays back only on the version that recorded it",
                    error);
    seed_ = in.Value<uint64_t>("the header");
    checkEvery_ = in.Value<uint32_t>("the header");
    if (in.ok() && (checkEvery_ == 0 || checkEvery_ > kMaxCheckEvery))
        in.Bad("the hash interval is out of range");
    flags_ = in.Value<uint8_t>("the header");
    uint8_t saveCount = in.Value<uint8_t>("the header");
    if (in.ok() && saveCount > SaveFiles().size()) in.Bad("it holds too many save files");
    saves_.clear();
    for (uint8_t i = 0; i < saveCount && in.ok(); ++i) {
        SaveFile s;
        s.index = in.Value<uint8_t>("a save file");
        uint32_t size = in.Value<uint32_t>("a save file");
        if (!in.ok()) break;
        // The index picks a name from SaveFiles in PrepareSave, so it has to be in range before
        // the save is kept.
        if (s.index >= SaveFiles().size()) in.Bad("a save file has an unknown name");
        for (const SaveFile& other : saves_)
            if (other.index == s.index) in.Bad("a save file comes twice");
        if (size > kMaxSaveBytes) in.Bad("a save file is larger than a save can be");
        // Also false after any of the refusals above, so a refused save is neither copied nor
        // kept.
        if (!in.Need(size, "a save file")) break;
        s.bytes.assign(data_, in.at, size);
        in.at += size;
        saves_.push_back(std::move(s));
    }
    // The stream: checked whole before anything plays, counting steps as the game will take them.
    items_.clear();
    uint64_t steps = 0;
    size_t groupEvents = 0;
    // `open` is true while a step's group has input but no StepEnd yet; `ended` is set once the
    // End record has been read.
    bool open = false, ended = false;
    while (in.ok() && in.at < data_.size()) {
        if (ended) {
            in.Bad("there are bytes after the end");
            break;
        }
        Item it;
        it.tag = in.Value<uint8_t>("a record");
        switch (it.tag) {
            case Idle:
                it.n = in.Varint("a run of steps");
                // The limit is tested by subtraction, so a huge run can't wrap the total. If the
                // run is refused, the sum below no longer matters, because the loop stops.
                if (in.ok() && (open || it.n == 0 || it.n > kMaxSteps - steps))
                    in.Bad("a run of steps is malformed");
                steps += it.n;
                break;
            case Pointer: {
                it.a = in.Value<uint8_t>("a touch");
                it.b = in.Value<uint8_t>("a touch");
                uint64_t z = in.Varint("a touch");
                // Undoes the zigzag coding, which keeps small negative numbers short: -1 is stored
                // as 1, 1 as 2 and -2 as 3. Reading 3 gives 1 ^ -1 = -2.
                it.source = int64_t(z >> 1) ^ -int64_t(z & 1);
                it.x = in.Finite("a touch's position", kMaxPixel);
                it.y = in.Finite("a touch's position", kMaxPixel);
                // PlayStep casts these bytes straight to the enums, so their range has to be
                // settled here.
                if (in.ok() &&
                    (it.a > uint8_t(Input::Device::Injected) || it.b > uint8_t(Input::PointerAction::Cancel)))
                    in.Bad("a touch is malformed");
                open = true;
                ++groupEvents;
                break;
            }
            case Button:
                it.n = in.Varint("a key");
                it.a = in.Value<uint8_t>("a key");
                it.b = in.Value<uint8_t>("a key");
                if (in.ok() && (it.n == 0 || it.n >= uint64_t(Input::kButtonCount) || it.a > 1 ||
                                it.b > uint8_t(InputDevice::Touch)))
                    in.Bad("a key is malformed");
                open = true;
                ++groupEvents;
                break;
            case Stick:
                it.a = in.Value<uint8_t>("a stick");
                it.x = in.Finite("a stick", 1.f);
                it.y = in.Finite("a stick", 1.f);
                // PlayStep indexes sticks_ with this number, which has four rows.
                if (in.ok() && it.a > 3) in.Bad("a stick is malformed");
                open = true;
                ++groupEvents;
                break;
            case Mouse:
                it.x = in.Finite("the mouse position", kMaxPixel);
                it.y = in.Finite("the mouse position", kMaxPixel);
                open = true;
                ++groupEvents;
                break;
            case StepEnd:
                // The recorder counts a step without input in an idle run, so an empty group can't
                // come from it.
                if (!open) in.Bad("a step ends with no input in it");
                if (steps >= kMaxSteps) in.Bad("it has too many steps");
                open = false;
                groupEvents = 0;
                ++steps;
                break;
            case Check:
                it.n = in.Value<uint64_t>("a state hash");
                it.hash = in.Value<uint64_t>("a state hash");
                // With an interval of 600, the first hash must follow exactly 600 counted steps
                // and carry step 601. PlayStep relies on this to meet each hash at the step where
                // it is due.
                if (in.ok() && (open || it.n != steps + 1 || (it.n - 1) % checkEvery_ != 0))
                    in.Bad("a state hash is out of place");
                break;
            case End:
                it.n = in.Value<uint64_t>("the end");
                it.hash = in.Value<uint64_t>("the end");
                if (in.ok() && (open || it.n != steps)) in.Bad("the end does not match the steps before it");
                ended = true;
                break;
            default:
                in.Bad("an unknown record " + std::to_string(int(it.tag)));
                break;
        }
        // Counted over all kinds of input in the group and reset at StepEnd, so one step can't
        // fill the queues without limit.
        if (groupEvents > kMaxEventsPerStep) in.Bad("a step holds more input than a player can give");
        if (in.ok()) items_.push_back(it);
    }
    if (in.ok() && !ended) in.error = "the file ends before its end record (the recording was cut short)";
    if (!in.ok()) {
        items_.clear();
        return Fail(in.error, error);
    }
    // Nothing may follow the End record, so it is the last item and its n is the number of steps.
    // Finish takes the final hash from the same item.
    totalSteps_ = items_.back().n;
    finalHash_ = 0;
    next_ = 0;
    idle_ = stepsFed_ = 0;
    parted_ = false;
    std::memset(sticks_, 0, sizeof sticks_);
    std::memset(mouse_, 0, sizeof mouse_);
    mode_ = Mode::Play;
    return true;
}

// Stops at the first file that can't be written and leaves those already written in place. Saves
// that were missing when recording began have no entry here.
bool Replay::PrepareSave(const std::string& folder, std::string& error) const {
    // Only the known file names are written, so the replay can't choose where anything goes.
    for (const SaveFile& s : saves_)
        if (!Storage::WriteFile(folder + "/" + SaveFiles()[s.index], s.bytes)) {
            error = "can't write the replay's save into " + folder;
            return false;
        }
    return true;
}

bool Replay::Finish(Scene& scene, std::string& report) {
    uint64_t hash = scene.StateHash();
    // Another replay may have been installed since; its filter is then left alone.
    if (g_active == this) {
        g_active = nullptr;
        Input::stepFilter = nullptr;
    }
    if (mode_ == Mode::Record) {
        mode_ = Mode::None;
        // Steps without input at the very end are still only counted in idle_. Unless they are
        // written before the End record, its step count won't match and Load refuses the file.
        FlushIdle(data_, idle_);
        PutValue(data_, uint8_t(End));
        PutValue(data_, stepsFed_);
        PutValue(data_, hash);
        totalSteps_ = stepsFed_;
        finalHash_ = hash;
        // 3600 steps make a minute: 7200 steps in 10000 bytes are reported as 5000 bytes a minute.
        // A recording without steps gives 0 instead of a division by zero.
        double minutes = double(stepsFed_) / 3600.0;
        report = "replay: recorded " + std::to_string(stepsFed_) + " steps into " + file_ + " (" +
                 std::to_string(data_.size()) + " bytes, " +
                 std::to_string(minutes > 0 ? long(double(data_.size()) / minutes) : 0) +
                 " bytes a minute of play), final state " + std::to_string(hash);
        return Storage::WriteFile(file_, data_);
    }
    if (mode_ != Mode::Play) return true;
    mode_ = Mode::None;
    // Tested before the final hash, because a run that stopped early would be expected to differ
    // there. A difference that Compare has already found keeps its more exact report.
    if (!parted_ && stepsFed_ < totalSteps_)
        partedReport_ = "the run ended after " + std::to_string(stepsFed_) + " of the replay's " +
                        std::to_string(totalSteps_) + " steps";
    else if (!parted_ && hash != items_.back().hash)
        partedReport_ = "the replay parts from the recording in the last " + std::to_string(checkEvery_) +
                        " steps: the final state differs";
    bool ok = partedReport_.empty();
    report = ok ? "replay: " + std::to_string(totalSteps_) +
                      " steps replayed, every state hash matches (final " + std::to_string(hash) + ")"
                : "replay: " + partedReport_;
    parted_ = !ok;
    return ok;
}
