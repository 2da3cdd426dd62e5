/*
 * Fills the briefing for the mission the player has unlocked and plays its entrance. On show it
 * gathers the level's distinct enemies, the boss's picture and name and the map's logo, with the
 * moving parts set to their hidden state. Once the show completes, the logo fades in, the frame
 * grows and moves to its place, and the enemy card slides in after it. Meanwhile ShowNextEnemy
 * keeps changing the card on a countdown of its own until the hide completes.
 */
#include "ui/BriefingScreenController.h"

#include "bosses/BossController.h"
#include "components/Group.h"
#include "components/LocalizedText.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "data/LevelsJson.h"
#include "enemies/EnemyController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

namespace {
// Shows the group's picture of that name; a name the group has no picture for leaves it empty, after a
// log line naming it.
void ShowPicture(Group* group, const std::string& name) {
    if (!group) return;
    group->Show(name);
    for (auto& o : group->gameObjects)
        if (o && o->name == name) return;
    Log::Line("Briefing: no picture of \"" + name + "\" in " + group->gameObject->name);
}
}  // namespace

void BriefingScreenController::Start() {
    // The positions are read once, before the entrance moves the frames; a later reading could
    // take a place they were moved to for their resting place.
    if (framesKnown_) return;
    framesKnown_ = true;
    if (frameTransform) framePosition = frameTransform->position();
    if (enemyFrameTransform) enemyFramePosition = enemyFrameTransform->position();
    if (enemyFrameHideTransform) enemyFrameHidePosition = enemyFrameHideTransform->position();
}

const LevelJson* BriefingScreenController::MissionLevel() const {
    GameController* gc = GameController::Current();
    Progress* progress = GameStatsController::TempProgress();
    if (!gc || !progress) return nullptr;
    int id = progress->unlockedLevelId;
    // The unlocked id indexes levelsJson directly: with 10 levels, 9 is valid, while 10 is logged
    // and gives null, and the briefing is then shown without level data.
    if (id < 0 || id >= int(gc->levelsJson.size())) {
        Log::Line("Briefing: no level " + std::to_string(id) + " in " +
                  std::to_string(gc->levelsJson.size()) + " levels");
        return nullptr;
    }
    return &gc->levelsJson[size_t(id)];
}

std::string BriefingScreenController::BossNameKey(const std::string& boss) const {
    // The boss's own template knows its briefing name; the scene's table covers the rest.
    if (Templates::Exists(boss)) {
        Prefab prefab = Templates::Find(boss);
        BossController* controller = prefab.GetComponent<BossController>();
        // When the template has no BossController of its own, the one its finder points to is
        // tried; the cast gives null for a controller that isn't a boss, and the table is searched
        // instead.
        if (!controller)
            if (auto* finder = prefab.GetComponent<EnemyControllerFinder>())
                controller = dynamic_cast<BossController*>(finder->enemyController.get());
        if (controller && !controller->bossBriefingName.empty()) return controller->bossBriefingName;
    }
    for (const auto& [name, key] : bossNameKeys)
        if (name == boss) return key;
    Log::Line("Can't find prefab: " + boss);
    return "BOSS";
}

void BriefingScreenController::ShowUI_Start_Extra() {
    Start();  // the frame positions, in case the screen shows on its first frame
    enemyData.clear();
    Countdowns::Destroy(enemyDataCountdown);
    const LevelJson* level = MissionLevel();
    GameController* gc = GameController::Current();
    int levelId =
        GameStatsController::TempProgress() ? GameStatsController::TempProgress()->unlockedLevelId : 0;
    if (level && gc) {
        // Collects each id once, in order of first appearance: waves of A, B and then B, C, A give
        // A, B, C. The next loop leaves out ids without a description.
        std::vector<std::string> ids;
        for (const WaveJson& wave : level->waves)
            for (const AircraftJson& a : wave.aircrafts)
                if (std::find(ids.begin(), ids.end(), a.id) == ids.end()) ids.push_back(a.id);
        for (const std::string& id : ids)
            if (const EnemyDescriptionJson* d = gc->enemyJson.GetDescription(id)) enemyData.push_back(*d);
    }
    currentEnemyId = 0;
    if (enemyFrameTransform) {
        // Parked and inactive until the last step of the entrance; ShowNextEnemy still fills the
        // card meanwhile.
        enemyFrameTransform->SetPosition(enemyFrameHidePosition);
        enemyFrameTransform->gameObject->SetActive(false);
    }
    if (!enemyData.empty()) ShowNextEnemy();
    if (level) ShowPicture(bossImages.get(), level->boss);

    for (auto& logo : logoImages)
        if (logo) Helpers::alpha_zero(logo.get());
    // The logo of the map the mission is played on (the level's picture set), wrapped onto the logos.
    int mapId = level ? level->map : levelId;
    currentMapId = logoImages.empty() ? 0 : Helpers::Index(mapId, int(logoImages.size()));
    currentLogo = logoImages.empty() ? Ref<Image>() : logoImages[size_t(currentMapId)];
    if (Transform* frame = frameTransform) {
        // Scaled to nothing at the logo's position, so the entrance can grow it out of the logo
        // towards framePosition.
        frame->localScale = {0, 0, 1};
        if (Image* logo = currentLogo.get()) frame->SetPosition(logo->transform->position());
    }
    // Ids count from 0 and missions from 1: id 4 is shown as 5.
    LocalizedText::Show(missionTitleText.get(), "MISSION", "", " " + std::to_string(levelId + 1));
    if (Text* t = bossNameText.get()) {
        if (level)
            LocalizedText::Show(t, BossNameKey(level->boss));
        else
            t->SetText("");
    }
}

void BriefingScreenController::ShowNextEnemy() {
    if (enemyData.empty()) return;
    currentEnemyId = Helpers::NextIndex(currentEnemyId, int(enemyData.size()));
    const EnemyDescriptionJson& e = enemyData[size_t(currentEnemyId)];
    ShowPicture(enemyImages.get(), e.name);
    LocalizedText::Show(enemyTitleText.get(), e.longName);
    // The three fields are captured by value, so the text can still be built after enemyData has
    // been cleared.
    LocalizedText::Follow(enemyDescriptionText.get(), [weapon = e.weapon, armor = e.armor, score = e.score] {
        return Helpers::Localize("WEAPON") + ": " + Helpers::Localize(weapon) + "\n" +
               Helpers::Localize("ARMOR") + ": " + Helpers::Localize(armor) + "\n" +
               Helpers::Localize("SCORE") + ": " + std::to_string(score);
    });
    // Each call sets up the next one, so the cards keep changing for as long as enemyData has
    // entries; dropping the old countdown keeps this to a single chain.
    Countdowns::Destroy(enemyDataCountdown);
    enemyDataCountdown = Countdowns::Function(
                             this, [this] { ShowNextEnemy(); }, kCardTime)
                             ->SetOverrideTimeScale(true)
                             ->SetCountdownName("EnemyCard");
}

void BriefingScreenController::ShowUI_Complete_Extra() {
    Image* logo = currentLogo.get();
    // The reveal captures objects and positions rather than `this`, and tests the objects when it
    // runs, which may be a whole fade later.
    Ref<GameObject> frame = frameTransform ? frameTransform->gameObject : nullptr;
    Ref<GameObject> card = enemyFrameTransform ? enemyFrameTransform->gameObject : nullptr;
    Vector3 framePos = framePosition, cardPos = enemyFramePosition, cardHide = enemyFrameHidePosition;
    auto revealFrame = [frame, card, framePos, cardPos, cardHide] {
        if (!frame) return;
        Transform* f = frame->transform;
        Countdowns::Scale(f, 1.f, kRevealTime)->SetFixedUpdate(false)->SetOverrideTimeScale(true);
        // Scale and move run side by side for kRevealTime, and the card waits for the move to
        // complete. With a logo that makes three steps of kRevealTime in a row: fade, frame, card.
        Countdowns::Move(f, framePos, kRevealTime)
            ->SetFixedUpdate(false)
            ->SetOverrideTimeScale(true)
            ->SetCompleteFunction([card, cardPos, cardHide] {
                if (!card) return;
                Transform* c = card->transform;
                card->SetActive(true);
                Countdowns::Move(c, cardHide, cardPos, kRevealTime)
                    ->SetFixedUpdate(false)
                    ->SetOverrideTimeScale(true);
            });
    };
    if (logo) {
        Countdown* fade = Countdowns::Fade(logo, 1, kRevealTime)->SetOverrideTimeScale(true);
        fade->SetCompleteFunction(revealFrame);
        // If the hide completes while the logo is still fading, the base completes this countdown
        // instead of destroying it.
        countdownCompleteGroup.Add(fade);
    } else {
        revealFrame();
    }
}

void BriefingScreenController::HideUI_Complete_Extra() {
    enemyData.clear();
    // Breaks the chain of cards, which would otherwise go on asking for the next one behind a
    // hidden screen.
    Countdowns::Destroy(enemyDataCountdown);
}

void BriefingScreenController::OnClickGo() {
    if (GameController* gc = GameController::Current()) gc->OnClickGo_BriefingScreen();
}

void BriefingScreenController::OnClickBack() {
    if (GameController* gc = GameController::Current()) gc->OnClickBack_BriefingScreen();
}
