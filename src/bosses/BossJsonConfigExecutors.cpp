/*
 * Copies one row of the bosses data into a boss's live components. Each Execute picks its family's
 * list and TierRow finds the entry for the running level; Apply then sets the body health and
 * scales the guns, and families with parts write those healths too. The final boss takes only the
 * fire rate. Fire rates multiply the values already on the guns, so an executor should run once
 * per boss object: a second run would scale them again.
 */
#include "bosses/BossJsonConfigExecutors.h"

#include <string>
#include <vector>

#include "bosses/BossWormController.h"
#include "core/GameController.h"
#include "level/LevelController.h"
#include "level/SpawnerController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {

// The row of `list` for the current level's tier, or none (logged) when there is no level, no loaded
// file or no such row.
template <class Row>
const Row* TierRow(const std::vector<Row>& (*listOf)(const BossesJson&), const char* family) {
    GameController* game = GameController::Current();
    LevelController* level = LevelController::Current();
    if (!game || !level) {
        Log::Line(std::string("Boss ") + family + ": no level running, template healths kept");
        return nullptr;
    }
    // Has to stay a reference: the returned row points into the game's own list, so it is good
    // only while that list is neither changed nor destroyed.
    const std::vector<Row>& list = listOf(game->bossesJson);
    int tier = level->levelData.tier;
    // With three rows, tiers 0 to 2 pass. An empty list fails even for tier 0, since 0 >= 0.
    if (tier < 0 || tier >= int(list.size())) {
        Log::Line(std::string("Boss ") + family + ": no health row for tier " + std::to_string(tier) + " (" +
                  std::to_string(list.size()) + " rows), template healths kept");
        return nullptr;
    }
    return &list[size_t(tier)];
}

void Write(const Ref<Health>& health, float value) {
    // A reference whose Health is gone is skipped, so a list may hold parts that no longer exist.
    if (Health* h = health.get()) h->health = value;
}

void WriteAll(const std::vector<Ref<Health>>& healths, float value) {
    for (const Ref<Health>& h : healths) Write(h, value);
}

// Every gun of the boss (the body's and its parts', all under its object) fires `fireRate` times as often
// as built: periods, their jitter and first waits shrink alike.
void SetFireRate(GameObject& boss, float fireRate) {
    // Written as a negated > so that NaN is refused along with zero and negative rates, none of
    // which gives a usable 1 / fireRate.
    if (!(fireRate > 0) || fireRate == 1) return;
    std::vector<SpawnerController*> guns;
    boss.GetComponentsInChildren(guns, true);
    // A rate of 2 gives k = 0.5, so a period of 3 becomes 1.5 and a first wait of 1 to 2 becomes
    // 0.5 to 1.
    const float k = 1 / fireRate;
    for (SpawnerController* gun : guns) {
        gun->spawningRate *= k;
        gun->randomInterval *= k;
        gun->minInitialCountdownTime *= k;
        gun->maxInitialCountdownTime *= k;
    }
}

// The row's body health and fire rate, on the boss the executor sits on.
void Apply(MyBehaviour& executor, const Ref<Health>& health, const BossEachLevelJson& row) {
    Write(health, row.health);
    SetFireRate(*executor.gameObject, row.fireRate);
}

}  // namespace

void BossBlimp_JsonConfig_Executor::Execute() {
    // The + turns the lambda into a plain function pointer, which TierRow needs to deduce Row; the
    // const auto& return type hands back the list itself rather than a copy.
    if (auto* row = TierRow(
            +[](const BossesJson& b) -> const auto& { return b.blimp; }, "blimp"))
        Apply(*this, health, *row);
}

void BossAirship_JsonConfig_Executor::Execute() {
    if (auto* row = TierRow(
            +[](const BossesJson& b) -> const auto& { return b.airship; }, "airship"))
        Apply(*this, health, *row);
}

void BossGunTank_JsonConfig_Executor::Execute() {
    if (auto* row = TierRow(
            +[](const BossesJson& b) -> const auto& { return b.guntank; }, "guntank"))
        Apply(*this, health, *row);
}

void BossWrecker_JsonConfig_Executor::Execute() {
    if (auto* row = TierRow(
            +[](const BossesJson& b) -> const auto& { return b.wrecker; }, "wrecker"))
        Apply(*this, health, *row);
}

void BossHelicopter_JsonConfig_Executor::Execute() {
    auto* row = TierRow(
        +[](const BossesJson& b) -> const auto& { return b.helicopter; }, "helicopter");
    if (!row) return;
    Apply(*this, health, *row);
    WriteAll(missileHealth, row->missileHealth);
}

void BossShip_JsonConfig_Executor::Execute() {
    auto* row = TierRow(
        +[](const BossesJson& b) -> const auto& { return b.ship; }, "ship");
    if (!row) return;
    Apply(*this, health, *row);
    WriteAll(missileHealth, row->missileHealth);
    WriteAll(gunHealth, row->gunHealth);
}

void BossOctopus_JsonConfig_Executor::Execute() {
    auto* row = TierRow(
        +[](const BossesJson& b) -> const auto& { return b.octopus; }, "octopus");
    if (!row) return;
    Apply(*this, health, *row);
    WriteAll(hands, row->handHealth);
}

void BossWorm_JsonConfig_Executor::Execute() {
    auto* row = TierRow(
        +[](const BossesJson& b) -> const auto& { return b.worm; }, "worm");
    if (!row) return;
    Apply(*this, health, *row);
    WriteAll(middleHealth, row->middleHealth);
    // These two values live on the worm's controller, so they are set only when this executor's
    // own object carries one.
    if (auto* worm = GetComponent<BossWormController>()) {
        worm->delayJumpFX = row->warningTime;
        worm->maxXVelocity = row->headChase;
    }
}

void BossJumper_JsonConfig_Executor::Execute() {
    auto* row = TierRow(
        +[](const BossesJson& b) -> const auto& { return b.jumper; }, "jumper");
    if (!row) return;
    Apply(*this, health, *row);
    WriteAll(missileHealth, row->missileHealth);
    WriteAll(handHealth, row->handHealth);
}

void BossFinal_JsonConfig_Executor::Execute() {
    GameController* game = GameController::Current();
    // Returns before TierRow so that a missing game or level, or an empty list, stays silent here.
    // A list that has rows but none for this tier still gets the log line.
    if (!game || !LevelController::Current() || game->bossesJson.final.empty()) return;  // as built
    if (auto* row = TierRow(
            +[](const BossesJson& b) -> const auto& { return b.final; }, "final"))
        SetFireRate(*gameObject, row->fireRate);
}
