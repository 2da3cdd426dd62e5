/*
 * Follows damage from a collider contact to the victim's death. A contact reaches TriggerSystem,
 * whose combos filter the other object by name or tag and run their executors; a
 * DamageColliderExecutor among them leads to TakeDamageSystem, which lowers Health and runs either
 * the hit executors or the destroy executor with its death sequence. Recording executors append
 * lines to the fixture's shared journal, so a test can compare both what ran and in which order.
 * Some tests call Check or TakeDamage directly, others overlap triggers and advance frames until
 * the physics step delivers the contact. Tests that loop over cases clear the journal in each
 * pass, because counts would otherwise add up.
 */
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "components/BehaviourTestKit.h"
#include "components/TriggerSystem.h"
#include "platform/audio/AudioClip.h"

using namespace behaviourtest;

namespace {
class TriggerDamage : public BehaviourTest {
protected:
    // The journal line is the id, a colon and the name of the object that was met, for example
    // "hitEnemy:Heli(Clone)".
    RecordingColliderExecutor* ColliderRecorder(GameObject* g, const std::string& id) {
        auto* e = g->AddComponent<RecordingColliderExecutor>();
        e->journal = &journal;
        e->id = id;
        return e;
    }
};
}  // namespace

// ---- The combo matcher ----

TEST_F(TriggerDamage, ComboMatchesByExactNameOrTagOrEverything) {
    // The names, tags and everything fields fill the combo; otherName and otherTag describe the
    // object it meets.
    struct Case {
        const char* what;
        std::vector<std::string> names, tags;
        bool everything;
        const char* otherName;
        const char* otherTag;
        bool matches;
    };
    // The two lists are alternatives, not joint conditions: Bomb(Clone) is missing from the names
    // {"BorderBottom"}, yet its tag EnemyBullet is enough for a match.
    const Case cases[] = {
        {"name", {"Player"}, {}, false, "Player", "Untagged", true},
        {"tag", {}, {"Enemy"}, false, "Heli(Clone)", "Enemy", true},
        {"either list, by tag", {"BorderBottom"}, {"EnemyBullet"}, false, "Bomb(Clone)", "EnemyBullet", true},
        {"either list, by name", {"BorderBottom"}, {"EnemyBullet"}, false, "BorderBottom", "Untagged", true},
        {"second entry of a list",
         {"BorderLeft", "BorderLeftNear"},
         {},
         false,
         "BorderLeftNear",
         "Untagged",
         true},
        {"tags are case-sensitive", {}, {"enemy"}, false, "Heli(Clone)", "Enemy", false},
        {"names are exact: a clone is not its template", {"Heli"}, {}, false, "Heli(Clone)", "Enemy", false},
        {"a name is not a tag", {}, {"Player"}, false, "Player", "Untagged", false},
        {"empty lists match nothing", {}, {}, false, "Player", "Player", false},
        {"everything", {}, {}, true, "Anything", "Untagged", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject* other = Make(k.otherName, k.otherTag, {});
        Collider2D* collider = Trigger(other, false);
        TriggerCombo combo;
        combo.names = k.names;
        combo.tags = k.tags;
        combo.everything = k.everything;
        EXPECT_EQ(combo.Matches(*collider), k.matches);
        // Count adds up over the whole journal, so a "ran" line left from an earlier row would
        // turn an expected 0 or 1 into a larger number.
        journal.lines.clear();
        combo.executors = {Recorder(other, "ran")};
        // The braces copy the combo, so its executors must be set before this line. The verdict is
        // then checked a second time, through Check instead of Matches.
        std::vector<TriggerCombo> combos = {combo};
        TriggerSystem::Check(collider, combos);
        EXPECT_EQ(journal.Count("ran"), k.matches ? 1 : 0);
    }
}

// The order has two levels: combos run by index, and inside one combo the executors come before
// the collider executors. A match does not end the walk, so combo 2 still runs after combo 0.
TEST_F(TriggerDamage, EveryMatchingComboRunsInOrderExecutorsBeforeColliderExecutors) {
    GameObject* host = Make("Bullet", "Untagged", {});
    GameObject* enemy = Make("Heli(Clone)", "Enemy", {});
    Collider2D* enemyCollider = Trigger(enemy, false);
    std::vector<TriggerCombo> combos(3);
    combos[0].tags = {"Enemy"};
    // Set up before "flash" but expected after it, which shows that the order comes from the kind
    // of list and not from the order of creation.
    combos[0].colliderExecutors = {ColliderRecorder(host, "hitEnemy")};
    combos[0].executors = {Recorder(host, "flash")};
    combos[1].names = {"Player"};  // does not match
    combos[1].executors = {Recorder(host, "never")};
    combos[2].everything = true;
    // The null entry stands first, so "destroyBullet" is recorded only if the loop carries on past
    // it.
    combos[2].executors = {nullptr, Recorder(host, "destroyBullet")};
    combos[2].colliderExecutors = {nullptr};
    TriggerSystem::Check(enemyCollider, combos);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"flash", "hitEnemy:Heli(Clone)", "destroyBullet"}));
    // Empty entries are skipped with a warning, reported once per combo.
    TriggerSystem::Check(enemyCollider, combos);
    // Combo 2 holds two null entries and has been checked twice, so nulls were met four times for
    // this one warning.
    EXPECT_EQ(CountLogged(logs, "warning"), 1);
    EXPECT_EQ(journal.Count("destroyBullet"), 2);
    // No collider, no list: nothing happens.
    TriggerSystem::Check(nullptr, combos);
    std::vector<TriggerCombo> none;
    TriggerSystem::Check(enemyCollider, none);
    // Two full passes of three lines each make 6; the null collider and the empty list add none.
    EXPECT_EQ(journal.lines.size(), 6u);
}

// A ColliderExecutorSystem is itself a collider executor with combos of its own. The outer combo
// lets everything through and hands on the collider, and the nested tags then decide: EnemyBullet
// matches the first nested combo and not the second.
TEST_F(TriggerDamage, NestedCombosOfAColliderExecutorSystem) {
    GameObject* host = Make("Laser", "Untagged", {});
    GameObject* bullet = Make("Bomb(Clone)", "EnemyBullet", {});
    Collider2D* c = Trigger(bullet, false);
    auto* nested = host->AddComponent<ColliderExecutorSystem>();
    nested->combos.resize(2);
    nested->combos[0].tags = {"EnemyBullet"};
    nested->combos[0].colliderExecutors = {ColliderRecorder(host, "hitBullet")};
    nested->combos[1].tags = {"Enemy"};
    nested->combos[1].colliderExecutors = {ColliderRecorder(host, "hitEnemy")};
    std::vector<TriggerCombo> outer(1);
    outer[0].everything = true;
    outer[0].colliderExecutors = {nested};
    TriggerSystem::Check(c, outer);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"hitBullet:Bomb(Clone)"}));
}

// ---- Contacts from the physics step ----

TEST_F(TriggerDamage, EnterStayAndExitReachTheirLists) {
    // Bullet, enemy and border lie within 0.2 units of each other's axes, so both contacts exist
    // from the start. The Enemy tag keeps the border out of the three TriggerSystem lists, which
    // is why "enter" is expected once and not twice.
    GameObject* bullet = Make("Bullet", "Untagged", {0, 0, 0});
    Trigger(bullet, true);
    auto* trigger = bullet->AddComponent<TriggerSystem>();
    trigger->enter.resize(1);
    trigger->enter[0].tags = {"Enemy"};
    trigger->enter[0].executors = {Recorder(bullet, "enter")};
    trigger->stay.resize(1);
    trigger->stay[0].tags = {"Enemy"};
    trigger->stay[0].executors = {Recorder(bullet, "stay")};
    trigger->exit.resize(1);
    trigger->exit[0].tags = {"Enemy"};
    trigger->exit[0].executors = {Recorder(bullet, "exit")};
    auto* enter2D = bullet->AddComponent<Enter2D>();
    // The leading null must not stop the recorder behind it.
    enter2D->executors.colliderExecutors = {nullptr, ColliderRecorder(bullet, "enter2D")};

    GameObject* enemy = Make("Heli(Clone)", "Enemy", {0.2f, 0, 0});
    Trigger(enemy, false);
    GameObject* border = Make("BorderBottom", "Untagged", {0, 0.2f, 0});
    Trigger(border, false);

    Frames(12);  // at least 5 physics steps of overlap
    EXPECT_EQ(journal.Count("enter"), 1);
    EXPECT_EQ(journal.Count("enter2D:Heli(Clone)"), 1);
    EXPECT_EQ(journal.Count("enter2D:BorderBottom"), 1);  // Enter2D takes every contact
    // Kept as the baseline for the check after the enemy has moved away.
    int stays = journal.Count("stay");
    EXPECT_GE(stays, 4);
    EXPECT_EQ(journal.Count("exit"), 0);
    // A jump of 30 units ends the overlap without destroying either object, so the exit comes from
    // the separation alone.
    enemy->transform->localPosition = {30, 0, 0};
    Frames(3);
    EXPECT_EQ(journal.Count("exit"), 1);
    // One more stay is tolerated around the move; beyond that the count must not grow.
    EXPECT_LE(journal.Count("stay"), stays + 1);
}

// ---- Taking damage ----

TEST_F(TriggerDamage, TakeDamageChoosesBetweenHitAndDestroyed) {
    struct Case {
        const char* what;
        float health, amount;
        float after;
        bool hits, destroyed;
    };
    // The result is clamped at zero and zero itself counts as death: 10 - 3 leaves 7 and is a hit,
    // 3 - 3 leaves 0 and destroys, and 3 - 5 also ends at 0 instead of -2. A blow is either a hit
    // or a death, not both.
    const Case cases[] = {
        {"a hit", 10, 3, 7, true, false},
        {"zero damage is still a hit", 10, 0, 10, true, false},
        {"exactly to zero", 3, 3, 0, false, true},
        {"overkill stops at zero", 3, 5, 0, false, true},
        {"fractions", 1.5f, 0.25f, 1.25f, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        journal.lines.clear();
        // A new victim per row, because health, isDestroyed and the values shown by the bar all
        // carry over from one blow to the next.
        Victim v = MakeVictim(Make("Enemy", "Enemy", {}), k.health, false);
        v.damage->TakeDamage(k.amount);
        EXPECT_FLOAT_EQ(v.health->health, k.after);
        EXPECT_EQ(journal.Count("hit"), k.hits ? 1 : 0);
        EXPECT_EQ(journal.Count("extraHit"), k.hits ? 1 : 0);
        EXPECT_EQ(journal.Count("fx"), k.destroyed ? 1 : 0);
        // Read without advancing a frame: the flag is set before TakeDamage returns.
        EXPECT_EQ(v.destroySystem->isDestroyed, k.destroyed);
        // Comparing the whole list also proves that one blow updates the bar exactly once.
        EXPECT_EQ(v.healthBar->shown, std::vector<float>{k.after});  // the bar shows the new health
    }
}

TEST_F(TriggerDamage, HitExecutorsRunInOrderAndOptionalOnesMayBeMissing) {
    Victim v = MakeVictim(Make("Enemy", "Enemy", {}), 10, false);
    v.damage->TakeDamage(1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"hit", "extraHit"}));
    // Cleared after a normal hit, so the second blow meets the same victim without its optional
    // parts.
    v.damage->hitExecutor = nullptr;
    v.damage->extraHitExecutor = nullptr;
    v.damage->updateUISystem = nullptr;
    v.damage->TakeDamage(1);
    // 10 - 1 - 1 = 8: the damage lands even when nothing is left to report it. The two journal
    // lines below are those of the first blow.
    EXPECT_FLOAT_EQ(v.health->health, 8);
    EXPECT_EQ(journal.lines.size(), 2u);
}

TEST_F(TriggerDamage, WithoutDestroyExecutorTheVictimLogsAndStays) {
    // The last argument leaves out the destroy executor, the one part that can remove the victim.
    Victim v = MakeVictim(Make("Tower", "Enemy", {}), 2, false, false);
    v.damage->TakeDamage(5);
    v.damage->TakeDamage(5);
    EXPECT_EQ(v.health->health, 0);
    // This message comes once per call at zero health, so two blows log it twice.
    EXPECT_EQ(CountLogged(logs, "No destroyExecutor (TakeDamageSystem) "), 2);
    // Destruction takes effect at the end of a frame, so the victim must outlast one before it
    // counts as staying.
    Frames(1);
    EXPECT_FALSE(v.object->isDestroying());
    EXPECT_TRUE(v.object->activeSelf());
    // The bar is refreshed on the second blow too, although the health was already 0.
    EXPECT_EQ(v.healthBar->shown, (std::vector<float>{0, 0}));
}

TEST_F(TriggerDamage, WithoutHealthComponentDamageIsLoggedAndIgnored) {
    GameObject* g = Make("Decor", "Enemy", {});
    auto* damage = g->AddComponent<TakeDamageSystem>();
    // A recorder in this place would leave a line if missing health were treated as zero health.
    damage->destroyExecutor = Recorder(g, "destroy");
    damage->TakeDamage(100);
    damage->TakeDamage(100);
    EXPECT_EQ(journal.lines.size(), 0u);
    // Two calls, one message: this error is reported the first time and then kept quiet.
    EXPECT_EQ(CountLogged(logs, "Can't find healthComponent"), 1);
}

// ---- The death sequence ----

TEST_F(TriggerDamage, DeathSequenceRunsInItsFixedOrderOnceAtZero) {
    Victim v = MakeVictim(Make("Enemy", "Enemy", {}), 4, false);
    auto* list = v.object->AddComponent<RecordingListSystem>();
    list->journal = &journal;
    // The list system belongs to the destroy system, and its removal comes last, after the kill
    // executor.
    v.destroySystem->listSystem = list;
    v.damage->TakeDamage(4);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"extra", "fx", "score", "kill", "RemoveList"}));
    // Every later call at zero asks the destroy executor again, which ignores it silently.
    v.damage->TakeDamage(1);
    // Zero damage at zero health takes the destroy path as well, so it must be ignored like the
    // call before it.
    v.damage->TakeDamage(0);
    EXPECT_EQ(journal.lines.size(), 5u);
    EXPECT_FALSE(Logged("isDestroyed but still call DoDestroy"));
    // From here on the pointers in v are dangling, so the check goes through the scene by name.
    Frames(1);
    EXPECT_EQ(scene->Find("Enemy"), nullptr);  // destroyed for good at the end of the frame
}

TEST_F(TriggerDamage, DestroyExecutorWithoutDestroySystemLogsAndSkips) {
    Victim v = MakeVictim(Make("Enemy", "Enemy", {}), 1, false);
    // The destroy executor is still called but has nothing to start the sequence with: neither
    // "fx" nor "kill" runs, and the victim stays in the scene.
    v.destroyExecutor->destroySystem = nullptr;
    v.damage->TakeDamage(1);
    v.damage->TakeDamage(1);
    EXPECT_EQ(journal.Count("fx"), 0);
    EXPECT_EQ(journal.Count("kill"), 0);
    EXPECT_EQ(CountLogged(logs, "Can't find destroySystem"), 1);
    Frames(1);
    EXPECT_NE(scene->Find("Enemy"), nullptr);
}

// An executor of the sequence that damages its own object again (a bomb enemy whose blast reaches
// itself, a kill that triggers the explode skill at the victim).
struct SelfDamagingExecutor : BaseExecutor {
    // A Ref and not a raw pointer, so that Execute can test whether the component still exists.
    Ref<TakeDamageSystem> victim;
    // Goes above 1 if the death sequence starts again from inside itself.
    int runs = 0;
    void Execute() override {
        ++runs;
        if (TakeDamageSystem* d = victim.get()) d->TakeDamage(10);
    }
};

// TakeDamage(1) empties the health, the sequence calls blast, and blast calls TakeDamage(10) while
// the first call is still running. That inner call finds zero health and asks for destruction
// again, so the guard against a second run must be in place before extraExecutor is called.
TEST_F(TriggerDamage, DeathSequenceIsNotReenteredByDamageFromInsideIt) {
    Victim v = MakeVictim(Make("DeltaBomb", "Enemy", {}), 1, false);
    auto* blast = v.object->AddComponent<SelfDamagingExecutor>();
    blast->victim = v.damage;
    v.destroyExecutor->extraExecutor = blast;
    v.damage->TakeDamage(1);
    EXPECT_EQ(blast->runs, 1);
    EXPECT_EQ(journal.Count("fx"), 1);
    EXPECT_EQ(journal.Count("kill"), 1);
    EXPECT_TRUE(v.destroySystem->isDestroyed);
    EXPECT_FALSE(Logged("isDestroyed but still call DoDestroy"));
}

TEST_F(TriggerDamage, SeveralContactsInOneStepKillOnce) {
    for (bool pooled : {true, false}) {
        SCOPED_TRACE(pooled ? "pooled" : "destroyed for good");
        journal.lines.clear();
        // The bullets of the first pass are not removed, so the second victim stands 20 units
        // away, out of their reach.
        float x = pooled ? 0 : 20;
        Victim v = MakeVictim(Make("Heli(Clone)", "Enemy", {x, 0, 0}), 2, pooled);
        Trigger(v.object, false);
        // Three bullets overlap the enemy from the first physics step on; each one's hit is lethal.
        for (int i = 0; i < 3; ++i) {
            GameObject* b = Make("Bullet", "Untagged", {x + 0.1f * i, 0, 0});
            Trigger(b, true);
            auto* hit = b->AddComponent<DamageColliderExecutor>();
            // 5 against a health of 2, so whichever bullet comes first kills and the other two
            // reach a victim that is already dead.
            hit->amount = 5;
            auto* t = b->AddComponent<TriggerSystem>();
            t->enter.resize(1);
            t->enter[0].tags = {"Enemy"};
            t->enter[0].colliderExecutors = {hit};
        }
        Frames(3);
        EXPECT_EQ(journal.Count("fx"), 1);
        EXPECT_EQ(journal.Count("score"), 1);
        EXPECT_EQ(journal.Count("kill"), 1);
        EXPECT_FALSE(Logged("isDestroyed but still call DoDestroy"));
        if (pooled) {
            // The pool files the object under "Heli", without the "(Clone)" of its name, and holds
            // it once despite three lethal contacts.
            EXPECT_EQ(pool->ParkedCount("Heli"), 1);
        }
    }
}

// ---- Who damages whom ----

TEST_F(TriggerDamage, DamageModelTable) {
    // Projectiles arrive one per frame, each removing itself through its own combo. What matters is the
    // outcome: hits while health is left, one death when it runs out (overkill included), nothing once
    // the victim is destroyed, and no harm across the sides.
    const float bulletDamage = 3, missileDamage = 12, laserDamage = 0.5f, megaLaserDamage = 600;
    // Here hits are blows the victim survives, and the lethal one counts as a death instead. In
    // each row spent therefore equals hits plus deaths.
    struct Case {
        const char* attacker;
        std::vector<std::string> filterTags;  // what the attacker's combo listens to
        float amount;
        int shots;
        const char* victimTag;
        float health;
        int hits, deaths;
        int spent;  // projectiles that hit something and removed themselves
    };
    // Row two: health 9 falls to 6, 3 and 0, which makes two hits and one death, and the fourth
    // bullet meets nothing, so three are spent. The laser row goes 1.5, 1, 0.5, 0 for three hits
    // and a death. The boss row deals 600 / 60 = 10 per shot, so 970 of 1000 remain.
    const Case cases[] = {
        {"bullets wear an enemy down", {"Enemy"}, bulletDamage, 3, "Enemy", 10, 3, 0, 3},
        {"the bullet that empties the health kills, once", {"Enemy"}, bulletDamage, 4, "Enemy", 9, 2, 1, 3},
        {"overkill is one death, no hit", {"Enemy"}, missileDamage, 1, "Enemy", 10, 0, 1, 1},
        {"shots after the death find nothing to hit", {"Enemy"}, missileDamage, 4, "Enemy", 10, 0, 1, 1},
        {"laser steps add up to a death", {"Enemy"}, laserDamage, 4, "Enemy", 2, 3, 1, 4},
        {"player bullet -> enemy bullet",
         {"Enemy", "EnemyBullet"},
         bulletDamage,
         2,
         "EnemyBullet",
         1,
         0,
         1,
         1},
        {"mega laser kills any normal enemy", {"Enemy"}, 99999, 1, "Enemy", 500, 0, 1, 1},
        {"mega laser beam hits on a boss", {"Enemy"}, megaLaserDamage / 60, 3, "Enemy", 1000, 3, 0, 3},
        {"player bullet does not hurt the player", {"Enemy"}, bulletDamage, 2, "Player", 1, 0, 0, 0},
        {"enemy bullet does not hurt enemies", {"Player"}, 1, 2, "Enemy", 1, 0, 0, 0},
    };
    int row = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.attacker);
        journal.lines.clear();
        // Rows stand 10 units apart, so objects of one row do not touch those of another.
        const float x = 10.f * row++;
        Victim v = MakeVictim(Make("Victim", k.victimTag, {x, 0, 0}), k.health, true);
        Trigger(v.object, false);
        // The Refs turn false if the components are freed, which separates a parked victim from a
        // destroyed one.
        Ref<Health> health(v.health);
        Ref<DestroySystem> victimDestroy(v.destroySystem);
        int spent = 0;
        for (int shot = 0; shot < k.shots; ++shot) {
            GameObject* attacker = Make("Attacker", "Untagged", {x, 0.1f, 0});
            Trigger(attacker, true);
            auto* hit = attacker->AddComponent<DamageColliderExecutor>();
            hit->amount = k.amount;
            auto* selfDestroy = attacker->AddComponent<DestroySystem>();
            auto* selfDestroyExecutor = attacker->AddComponent<DestroyExecutor>();
            selfDestroyExecutor->destroySystem = selfDestroy;
            auto* t = attacker->AddComponent<TriggerSystem>();
            t->enter.resize(1);
            t->enter[0].tags = k.filterTags;
            t->enter[0].colliderExecutors = {hit};
            // Executors run before collider executors, so the projectile asks for its own
            // destruction before hit deals the damage. The blow still lands because the object is
            // not freed until the end of the frame.
            t->enter[0].executors = {selfDestroyExecutor};
            // Taken before the frames run, since selfDestroy dangles once the projectile is gone.
            Ref<DestroySystem> spentRef(selfDestroy);
            Frames(3);
            // A spent projectile is destroyed for good; one that met nothing is still flying.
            if (!spentRef) {
                ++spent;
            } else {
                // A projectile that met nothing is removed by hand, so it is not still lying on
                // the victim when the next shot arrives.
                scene->Destroy(attacker);
                Frames(1);
            }
        }
        EXPECT_EQ(journal.Count("hit"), k.hits);
        EXPECT_EQ(journal.Count("kill"), k.deaths);
        EXPECT_EQ(journal.Count("fx"), k.deaths);
        EXPECT_EQ(spent, k.spent);
        ASSERT_TRUE(health);  // pooled: parked, not freed
        EXPECT_EQ(victimDestroy->isDestroyed, k.deaths > 0);
        if (k.deaths > 0) {
            EXPECT_EQ(health->health, 0.f);
            EXPECT_FALSE(v.object->activeSelf());  // back in the pool
            // A late hit on the destroyed object (a second contact of the same step) changes nothing.
            v.damage->TakeDamage(k.amount);
            // The count stays at the one death of this row instead of rising to 2.
            EXPECT_EQ(journal.Count("kill"), 1);
            EXPECT_EQ(journal.Count("hit"), k.hits);
            EXPECT_EQ(health->health, 0.f);
        } else {
            EXPECT_GT(health->health, 0.f);
            EXPECT_TRUE(v.object->activeSelf());
            if (k.hits == 0) {
                EXPECT_EQ(health->health, k.health);  // untouched
            }
        }
        EXPECT_FALSE(Logged("isDestroyed but still call DoDestroy"));
        // Free the victim for the next row: parked objects would otherwise be handed out again.
        if (k.deaths == 0) scene->Destroy(v.object);
        // Lets the Destroy above take effect before the next row builds its victim.
        Frames(1);
    }
}

// ---- Sounds of a death ----

namespace {
// Notes whether the death sound is playing at the moment it runs.
struct SoundWatcher : BaseExecutor {
    // Execute uses journal, manager and sound without a null test, so the three must be set before
    // the sequence runs.
    Journal* journal = nullptr;
    std::string id;
    AudioManager* manager = nullptr;
    Sound* sound = nullptr;
    void Execute() override {
        journal->lines.push_back(id + (manager->PlayingVoiceCount(sound) > 0 ? ":sounding" : ":silent"));
    }
};
struct SoundWatchingList : ListSystem {
    // Borrowed from the test and shared with the kill step, so both moments are judged by the same
    // check.
    SoundWatcher* watcher = nullptr;
    bool TryRemoveList() override {
        // The new id tells this second look, taken at list removal, from the one taken at the
        // kill.
        watcher->id = "removed";
        watcher->Execute();
        return true;
    }
};
}  // namespace

TEST_F(TriggerDamage, DeathSoundPlaysAfterTheKillAndTheLoopingSoundStops) {
    // The manager is given raw pointers to the clips, so these locals keep ownership until the
    // test ends.
    auto boomClip = AudioClip::Silence("boom", 1.f);
    auto humClip = AudioClip::Silence("hum", 1.f);
    auto* manager = scene->CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    Sound* boom = manager->AddSound("boom", boomClip.get());
    LoopingSound* hum = manager->AddLoopingSound("hum", humClip.get());
    Frames(1);
    hum->Play();
    Frames(1);
    ASSERT_TRUE(hum->IsPlaying());

    Victim v = MakeVictim(Make("Laser(Clone)", "Enemy", {}), 1, false);
    auto* watcher = v.object->AddComponent<SoundWatcher>();
    watcher->journal = &journal;
    watcher->id = "kill";
    watcher->manager = manager;
    watcher->sound = boom;
    // Takes the place of the kit's "kill" recorder, so the fourth journal line shows the state of
    // the sound at that step.
    v.destroyExecutor->killExecutor = watcher;
    v.destroyExecutor->sound = boom;
    auto* list = v.object->AddComponent<SoundWatchingList>();
    list->watcher = watcher;
    v.destroySystem->listSystem = list;
    v.destroySystem->loopingSound = hum;

    v.damage->TakeDamage(1);
    // Silent at the kill and sounding at the list removal: the death sound starts between these
    // two steps.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"extra", "fx", "score", "kill:silent", "removed:sounding"}));
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_EQ(manager->PlayingVoiceCount(boom), 1);
}
