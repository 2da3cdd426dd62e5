#pragma once

#include <string>
#include <vector>

#include "data/EnemyDataJson.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/BaseScreenController.h"

class Countdown;
class Group;
class Image;
class Text;
struct LevelJson;

// The mission briefing: the map's logo, the enemy kinds of the mission on a card that cycles every 2 s,
// the boss's picture and name, and the GO button. Everything is rebuilt on every show.
class BriefingScreenController : public BaseScreenController {
public:
    static constexpr float kCardTime = 2.0f;
    static constexpr float kRevealTime = 0.5f;

    std::vector<Ref<Image>> logoImages;
    Ref<Group> enemyImages;
    Ref<Group> bossImages;
    Ref<Text> enemyDescriptionText, missionTitleText, enemyTitleText, bossNameText;
    Transform* frameTransform = nullptr;
    Transform* enemyFrameTransform = nullptr;
    Transform* enemyFrameHideTransform = nullptr;
    int currentMapId = 0;
    Ref<Image> currentLogo;
    Vector3 framePosition, enemyFramePosition, enemyFrameHidePosition;
    std::vector<EnemyDescriptionJson> enemyData;
    int currentEnemyId = 0;
    Ref<Countdown> enemyDataCountdown;
    // Localisation key of each boss's name by boss template name, for bosses whose template carries no
    // briefing name of its own (scene data).
    std::vector<std::pair<std::string, std::string>> bossNameKeys;

    void OnClickGo();
    // Back (also the back key): to the shop when the briefing came from it, else to the menu.
    void OnClickBack();
    // Shows the next enemy card and schedules the one after it.
    void ShowNextEnemy();
    // The level of the mission to brief (the working progress's unlockedLevelId), or none after a log line.
    const LevelJson* MissionLevel() const;
    // The translation key of a boss's name: its template's briefing name, else the scene's table; "BOSS"
    // after a log line for a boss known to neither.
    std::string BossNameKey(const std::string& boss) const;

    void Start() override;

protected:
    void UI_BackButton() override { OnClickBack(); }
    void ShowUI_Start_Extra() override;
    void ShowUI_Complete_Extra() override;
    void HideUI_Complete_Extra() override;

private:
    bool framesKnown_ = false;
};
