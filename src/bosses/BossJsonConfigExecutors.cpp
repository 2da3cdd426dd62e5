/*
 * Copies boss healths from the loaded bosses data into Health components. Each Execute hands
 * TierRow a small function that picks its family's list, gets back one row or null, and passes the
 * row's numbers to Write or WriteAll. Null ends the call before anything is written, so a boss
 * never gets half a row.
 */
#include "bosses/BossJsonConfigExecutors.h"

#include <string>

#include "core/GameController.h"
#include "level/LevelController.h"
#include "platform/Log.h"

namespace {

// The row of `list` for the current level's tier, or none (logged) when there is no level, no loaded
// file or no such row.
template <class Row>
const Row* TierRow(const std::vector<Row>& (*listOf)(const BossesJson&), const char* family) {
    GameController* game = MyBehaviour::gameController();
    LevelController* level = MyBehaviour::levelController();
    if (!game || !level) {
        Log::Line(std::string("Boss ") + family + ": no level running, template healths kept");
        return nullptr;
    }
    // The list arrives through a function because it lives inside the game controller, which has
    // to pass the null check first.
    const std::vector<Row>& list = listOf(game->bossesJson);
    int tier = level->levelData.tier;
    // With 3 rows, tiers 0 to 2 pass and tier 3 is logged; an empty list turns every tier away.
    if (tier < 0 || tier >= int(list.size())) {
        Log::Line(std::string("Boss ") + family + ": no health row for tier " + std::to_string(tier) + " (" +
                  std::to_string(list.size()) + " rows), template healths kept");
        return nullptr;
    }
    // Points into the controller's own list, so use it at once and don't keep it.
    return &list[size_t(tier)];
}

void Write(const Ref<Health>& health, float value) {
    // An empty reference is skipped, so one missing part does not stop the others from being set.
    if (Health* h = health.get()) h->health = value;
}

void WriteAll(const std::vector<Ref<Health>>& healths, float value) {
    for (const Ref<Health>& h : healths) Write(h, value);
}

}  // namespace

void BossBlimp_JsonConfig_Executor::Execute() {
    // The plus turns the lambda into a plain function pointer, from which Row can be deduced;
    // returning const auto& keeps it a reference to the list instead of a copy.
    if (auto* row = TierRow(+[](const BossesJson& b) -> const auto& { return b.blimp; }, "blimp"))
        Write(health, row->health);
}

void BossAirship_JsonConfig_Executor::Execute() {
    if (auto* row = TierRow(+[](const BossesJson& b) -> const auto& { return b.airship; }, "airship"))
        Write(health, row->health);
}

void BossGunTank_JsonConfig_Executor::Execute() {
    if (auto* row = TierRow(+[](const BossesJson& b) -> const auto& { return b.guntank; }, "guntank"))
        Write(health, row->health);
}

void BossWrecker_JsonConfig_Executor::Execute() {
    if (auto* row = TierRow(+[](const BossesJson& b) -> const auto& { return b.wrecker; }, "wrecker"))
        Write(health, row->health);
}

void BossHelicopter_JsonConfig_Executor::Execute() {
    auto* row = TierRow(+[](const BossesJson& b) -> const auto& { return b.helicopter; }, "helicopter");
    if (!row) return;
    Write(health, row->health);
    // Every missile gets the full value; it is not shared out among them.
    WriteAll(missileHealth, row->missileHealth);
}

void BossShip_JsonConfig_Executor::Execute() {
    auto* row = TierRow(+[](const BossesJson& b) -> const auto& { return b.ship; }, "ship");
    if (!row) return;
    Write(health, row->health);
    WriteAll(missileHealth, row->missileHealth);
    WriteAll(gunHealth, row->gunHealth);
}

void BossOctopus_JsonConfig_Executor::Execute() {
    auto* row = TierRow(+[](const BossesJson& b) -> const auto& { return b.octopus; }, "octopus");
    if (!row) return;
    Write(health, row->health);
    WriteAll(hands, row->handHealth);
}

void BossWorm_JsonConfig_Executor::Execute() {
    auto* row = TierRow(+[](const BossesJson& b) -> const auto& { return b.worm; }, "worm");
    if (!row) return;
    Write(health, row->health);
    WriteAll(middleHealth, row->middleHealth);
}

void BossJumper_JsonConfig_Executor::Execute() {
    auto* row = TierRow(+[](const BossesJson& b) -> const auto& { return b.jumper; }, "jumper");
    if (!row) return;
    Write(health, row->health);
    WriteAll(missileHealth, row->missileHealth);
    WriteAll(handHealth, row->handHealth);
}
