// The stored integer settings ("prefs.json" in the data folder). Each input is planted as the file and
// read back through the settings calls the game makes at start-up, including a write.
#include "FuzzKit.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKit::Quiet();
    Storage::SetDataFolder(FuzzKit::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzKit::WriteBytes(Storage::DataFolder() + "/prefs.json", FuzzKit::Text(data, size));
    PlayerPrefs::Reload();
    const int opened = PlayerPrefs::GetInt("openCount", 0);
    (void)PlayerPrefs::HasKey("GPSignInSilence");
    PlayerPrefs::SetInt("openCount", opened + 1);
    return 0;
}
