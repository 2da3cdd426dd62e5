// The translation tables (assets/lang/English.json and Vietnamese.json). Each input is planted as both
// tables of a scratch asset folder and read as at start-up; then a few keys are looked up.
#include "FuzzKit.h"
#include "platform/Assets.h"
#include "platform/Localization.h"

#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKit::Quiet();
    std::filesystem::create_directories(FuzzKit::ScratchFolder() + "/lang");
    Assets::SetRoot(FuzzKit::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = FuzzKit::Text(data, size);
    FuzzKit::WriteBytes(FuzzKit::ScratchFolder() + "/lang/English.json", bytes);
    FuzzKit::WriteBytes(FuzzKit::ScratchFolder() + "/lang/Vietnamese.json", bytes);
    Localization::LoadTables();
    for (const char* language : {"English", "Vietnamese"}) {
        Localization::SetLanguage(language);
        (void)Localization::Get("MISSION");
        (void)Localization::Get("");
    }
    return 0;
}
