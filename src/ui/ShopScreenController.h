#pragma once

#include <array>
#include <vector>

#include "platform/Object.h"
#include "ui/BaseScreenController.h"

class Countdown;
class Image;
class RotateByAngleSpeedExecutor;
class Text;
class UIButtonController;

// Between missions: the player spends skill points on six skills (0 shield orbs, 1 missile, 2 laser,
// 3 extra missile, 4 lightning, 5 explode), each 0..3. Each skill shows its icon, a lock while it is not
// yet offered, its level and increase, decrease and select buttons; a picture of the tank shows what the
// levels add, flashing white where it changes; the last selected skill's description types out.
class ShopScreenController : public BaseScreenController {
public:
    static constexpr int kSkills = 6;
    static constexpr float kEffectTime = 0.5f;
    static constexpr float kGlowTime = 2.0f;
    static constexpr float kDescriptionTime = 1.0f;
    // Alpha of a button of an offered skill that can't act now (no point left, at 0 or at the maximum).
    static constexpr float kGreyedAlpha = 0.35f;

    // One level picture with its white silhouette and the three countdowns of its flash.
    struct ImagesCombo {
        Ref<Image> image;
        Ref<Image> white;
        Ref<Countdown> icountdown, fcountdown, scountdown;
    };
    struct SkillImages {
        float whiteScale = 5;
    };
    struct LevelImages : SkillImages {
        ImagesCombo c1, c2, c3;
    };
    struct ExtraMissileImages : SkillImages {
        ImagesCombo c1, c21, c22, c31, c32;
    };
    struct Orb {
        Ref<RotateByAngleSpeedExecutor> orbRotate1, orbRotate2, orbRotate3;
    };

    std::vector<Ref<UIButtonController>> increaseButtons, decreaseButtons, pingButtons;
    std::vector<Ref<Text>> skillLevelTexts;
    std::vector<Ref<Image>> iconImages;
    std::vector<Ref<Image>> lockImages;
    Ref<Text> skillPointsTitle;
    Ref<Text> skillDescriptionText;
    Ref<Countdown> descriptionCountdown;
    int currentDescriptionId = 0;
    Orb orbs;
    LevelImages missileImages, laserImages, lightningImages, explodeImages;
    ExtraMissileImages extraMissileImages;

    void OnClickIncrease(int id);
    void OnClickDecrease(int id);
    void OnClickPing(int id);
    void IncreaseSuccess(int id);
    void DecreaseSuccess(int id);
    void OnClickGo();
    void OnClickMain();
    void UI_BackButton() override { OnClickMain(); }
    // Whether skill `id` is offered at the working progress's level.
    bool IsAvailable(int id) const;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

protected:
    void ShowUI_Start_Extra() override;
    void ShowUI_EnableExtraButtons() override;
    void HideUI_DisableExtraButtons() override;

private:
    void HookStats();
    int Level(int id) const;
    void UpdateSkillButtons();
    void UpdateLevelTexts();
    void UpdateOrbs();
    void UpdatePoints();
    void SelectDescription(int id);
    void RunDescriptionText(int id);
    // A language switch shows the description in the new language at once, untyped.
    void FollowLanguage();
    std::string descriptionLanguage_;  // the language the description was typed in
    void SetPicturesWithoutEffect();
    void ClearAllEffects();
    void CheckEffect(int id);
    void Apply(ImagesCombo& c, float whiteScale);
    void Clear(ImagesCombo& c);
    void GlowSkill(int id);
    LevelImages* LevelSet(int id);
};

// A small pop-up sending the player back to the shop.
class ShopWarningScreenController : public BaseScreenController {
public:
    void OnClickOk();
    void UI_BackButton() override { OnClickOk(); }
};
