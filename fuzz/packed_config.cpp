// The five packed configuration files. The first byte of an input picks the file (0 levels, 1 survival,
// 2 enemies, 3 bosses, 4 player: its value modulo 5), the rest is that file's text; the other four are
// the shipped ones. The text is read strictly and the whole configuration then checked, as at start-up.
#include <cstdio>
#include <cstdlib>

#include "FuzzKit.h"
#include "data/ConfigData.h"
#include "data/PackedJson.h"
#include "platform/Assets.h"

namespace {

ConfigData& Shipped() {
    static ConfigData data;
    return data;
}

template <class T>
void ReadInto(std::string_view text, T& record) {
    std::vector<PackedJson::Fault> faults;
    PackedJson::Read(text, record, faults);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    FuzzKit::Quiet();
    ConfigAssets assets;
    if (!Assets::Locate((*argv)[0]) || !ConfigAssets::ReadAll(assets) ||
        !ConfigData::Load(assets, Shipped())) {
        std::fprintf(stderr, "flakstorm fuzz: the shipped configuration does not load\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text = FuzzKit::Text(data + 1, size - 1);
    ConfigData config = Shipped();
    switch (data[0] % 5) {
        case 0:
            ReadInto(text, config.levelsJson);
            break;
        case 1:
            ReadInto(text, config.survivalJson);
            break;
        case 2:
            ReadInto(text, config.enemyJson);
            break;
        case 3:
            ReadInto(text, config.bossesJson);
            break;
        default:
            ReadInto(text, config.playerStatsData);
            break;
    }
    ConfigData::NormaliseQuantities(config.survivalJson);
    for (LevelJson& level : config.levelsJson.levels) ConfigData::NormaliseQuantities(level);
    config.Validate();
    return 0;
}
