// The stored records the game reads from its data folder at start-up: "progress.json" and
// "config.json". Each input is planted as both files and read through the same calls the statistics
// controller makes (the file store, then the field rules). A record that loads must also survive being
// written and read back unchanged, as the next start-up would read it.
#include <cstdlib>

#include "FuzzKit.h"
#include "core/MyBehaviour.h"
#include "data/BaseGameStatsController.h"
#include "data/JsonStore.h"
#include "data/Progress.h"
#include "platform/JsonRecord.h"
#include "platform/Storage.h"

namespace {

template <class T, class ClampFn>
void LoadStored(const std::string& fileName, std::string_view bytes, ClampFn clamp) {
    const std::string path = JsonStore::FilePathOf(fileName);
    FuzzKit::WriteBytes(path, bytes);
    std::optional<T> stored = JsonStore::LoadJson<T>(fileName);
    if (!stored) return;
    clamp(*stored);
    // What the game saves, it must read back as the same record.
    const std::string written = JsonRecord::Write(*stored);
    T again{};
    if (!JsonRecord::Read(written, again, fileName)) std::abort();
    if (JsonRecord::Write(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKit::Quiet();
    Storage::SetDataFolder(FuzzKit::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = FuzzKit::Text(data, size);
    LoadStored<Progress>(BaseGameStatsController::kProgressFile, bytes, [](Progress& p) {
        Progress::Limits limits;
        limits.levelCount = 40;
        limits.megaLaserMaxPart = 4;
        p.Clamp(limits);
    });
    LoadStored<BaseGameStatsController::Config>(BaseGameStatsController::kConfigFile, bytes,
                                                [](BaseGameStatsController::Config& c) { c.Clamp(); });
    return 0;
}
