#pragma once

#include <string>

#include "bosses/BossController.h"
#include "content/BossTemplates.h"
#include "level/LevelTestKit.h"
#include "platform/Template.h"

// The game scene with stand-ins for everything but the bosses: the game's own boss templates are
// registered again over the stand-ins.
class BossGame : public LevelGame {
protected:
    void SetUp() override {
        LevelGame::SetUp();
        BossTemplates::RegisterAll();
    }

    // A boss cloned and started outside any level (the level's calls are then skipped).
    template <class T = BossController>
    T* SpawnLoose(const std::string& name) {
        GameObject* g = Instantiate(Templates::Find(name), gc->enemiesParent);
        T* boss = g ? g->GetComponent<T>() : nullptr;
        if (boss) boss->ManualStart();
        return boss;
    }

    // Plays a one-wave mission with `name` for its boss, shooting down every enemy, until the boss is
    // spawned; none when it never is.
    BossController* UntilBossSpawned(const std::string& name) {
        StartMission(Level(1, {Wave(1, {{"Enemy-Fighter", 1}})}, name));
        if (!UntilFirstWave()) return nullptr;
        for (int i = 0; i < 20 * 60 && level()->state != State::BOSS_SPAWNED; ++i) {
            KillAll();
            Frames(1);
        }
        return level()->state == State::BOSS_SPAWNED ? LevelBoss() : nullptr;
    }

    // The level's boss, once it has been spawned.
    BossController* LevelBoss() {
        LevelController* l = level();
        if (!l) return nullptr;
        for (auto& r : l->bossControllers)
            if (r) return r.get();
        return nullptr;
    }
};
