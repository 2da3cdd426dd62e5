/*
 * Runs the shop where skill points are spent, and keeps its texts, buttons, orbs and pictures in
 * step with the working progress. A click goes to GameStatsController, which calls back into
 * IncreaseSuccess or DecreaseSuccess for an accepted change; those read the levels again and
 * redraw. Opening the screen sets the pictures directly, while an accepted change animates them
 * through CheckEffect, and both have to end in the same picture for the same level. The countdowns
 * of the pictures and the description are kept in members so that a new one can first destroy the
 * old.
 */
#include "ui/ShopScreenController.h"

#include "components/LocalizedText.h"
#include "components/TransformExecutors.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/Colors.h"
#include "toolkit/Countdown.h"
#include "toolkit/CountdownKinds.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"
#include "ui/KeyboardFocus.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

namespace {
void Show(Image* image, bool on) {
    if (image) image->color.a = on ? 1.f : 0.f;
}
}  // namespace

void ShopScreenController::Awake() {
    BaseScreenController::Awake();
    HookStats();
}

void ShopScreenController::HookStats() {
    // The statistics controller tells the shop of every accepted change.
    if (GameStatsController* stats = GameStatsController::Instance()) {
        // The stored callbacks may outlive the screen, so they hold a Ref and test it. Assignment
        // replaces the old pair, so hooking again on each show does no harm, and it is needed if
        // no statistics controller existed at Awake.
        Ref<ShopScreenController> self = this;
        stats->increaseSuccess = [self](int id) {
            if (self) self->IncreaseSuccess(id);
        };
        stats->decreaseSuccess = [self](int id) {
            if (self) self->DecreaseSuccess(id);
        };
    }
}

// Answers 0 for an unknown id or missing progress, so callers can loop over kSkills without
// checking the size of the skill list.
int ShopScreenController::Level(int id) const {
    Progress* p = GameStatsController::TempProgress();
    if (!p || id < 0 || id >= int(p->skills.size())) return 0;
    return p->skills[size_t(id)];
}

bool ShopScreenController::IsAvailable(int id) const {
    GameStatsController* stats = GameStatsController::Instance();
    return stats && stats->CheckSkillEnable(id);
}

void ShopScreenController::Update() {
    // Runs before the button check, so a language switch is picked up even while the buttons are
    // off.
    FollowLanguage();
    // The description follows the keyboard focus over a skill's buttons, as it follows a touch.
    if (!isButtonsEnabled) return;
    UIController* ui = UIController::Current();
    KeyboardFocus* focus = ui ? ui->GetComponent<KeyboardFocus>() : nullptr;
    UIButtonController* focused = focus && focus->ringShown() ? focus->focused() : nullptr;
    if (!focused) return;
    for (int i = 0; i < kSkills; ++i)
        for (auto* list : {&increaseButtons, &decreaseButtons, &pingButtons})
            if (i < int(list->size()) && (*list)[size_t(i)].get() == focused) {
                // This repeats each frame while the ring stays on the button; SelectDescription
                // ignores the id already selected, so the typing isn't restarted.
                SelectDescription(i);
                return;
            }
}

// Orbs switched off by UpdateOrbs aren't turned, so the second and third lose their place and are
// set from the first one's angle when they return.
void ShopScreenController::FixedUpdate() {
    for (RotateByAngleSpeedExecutor* r :
         {orbs.orbRotate1.get(), orbs.orbRotate2.get(), orbs.orbRotate3.get()})
        if (r && r->gameObject->activeInHierarchy()) r->Execute();
}

// ---- Show ----

void ShopScreenController::ShowUI_Start_Extra() {
    HookStats();
    Countdowns::Destroy(descriptionCountdown);
    for (int i = 0; i < kSkills; ++i)
        if (i < int(lockImages.size()) && lockImages[size_t(i)])
            lockImages[size_t(i)]->color = IsAvailable(i) ? Colors::alpha_zero : Color::white();
    UpdateLevelTexts();
    UpdateSkillButtons();
    UpdateOrbs();
    UpdatePoints();
    currentDescriptionId = 0;
    // Called directly because SelectDescription(0) would return at once, the id being 0 already.
    RunDescriptionText(0);
    // Clearing comes first: besides stopping leftover flashes it sets the pictures' alpha to 0, so
    // the reverse order would leave them all hidden.
    ClearAllEffects();
    SetPicturesWithoutEffect();
}

void ShopScreenController::ShowUI_EnableExtraButtons() {
    UpdateSkillButtons();
}

void ShopScreenController::HideUI_DisableExtraButtons() {
    for (auto* list : {&increaseButtons, &decreaseButtons, &pingButtons})
        for (auto& b : *list)
            if (b) b->Disable();
}

// A skill at level 0 with a point left has a live increase button and a decrease button greyed to
// 0.35. Spending the last point turns off the increase buttons of all skills, which is why a
// single change refreshes the whole set.
void ShopScreenController::UpdateSkillButtons() {
    GameStatsController* stats = GameStatsController::Instance();
    bool pointLeft = stats && stats->GetRemainingPoint() > 0;
    auto set = [](std::vector<Ref<UIButtonController>>& list, int i, bool offered, bool pressable) {
        UIButtonController* b = i < int(list.size()) ? list[size_t(i)].get() : nullptr;
        if (!b) return;
        if (pressable) {
            b->EnableAndAlpha();
            return;
        }
        b->Disable();
        // An offered skill's button that can't act now is greyed; a locked skill's lies under its lock.
        b->alpha = offered ? kGreyedAlpha : 1.f;
        b->CheckAlpha();
    };
    for (int i = 0; i < kSkills; ++i) {
        bool on = IsAvailable(i);
        int level = Level(i);
        set(increaseButtons, i, on, on && pointLeft && level < Progress::kMaxSkillLevel);
        set(decreaseButtons, i, on, on && level > 0);
        set(pingButtons, i, on, on);
    }
}

void ShopScreenController::UpdateLevelTexts() {
    // The level and its maximum ("2/3").
    for (int i = 0; i < kSkills && i < int(skillLevelTexts.size()); ++i)
        if (Text* t = skillLevelTexts[size_t(i)].get())
            t->SetText(std::to_string(Level(i)) + "/" + std::to_string(Progress::kMaxSkillLevel));
}

// The number of active orbs follows the level of skill 0. The first orb keeps its angle and the
// others are spaced evenly from it: with the first at 30 degrees, two orbs put the second at 210,
// and three put the others at 150 and 270. Active orbs share one speed, since different speeds
// would break the spacing.
void ShopScreenController::UpdateOrbs() {
    int n = Level(0);
    RotateByAngleSpeedExecutor* o[3] = {orbs.orbRotate1.get(), orbs.orbRotate2.get(), orbs.orbRotate3.get()};
    for (int i = 0; i < 3; ++i)
        if (o[i]) o[i]->gameObject->SetActive(n >= i + 1);
    if (!o[0]) return;
    float a = o[0]->transform->rotationZ();
    if (n == 1) o[0]->speed = -12;
    if (n == 2) {
        o[0]->speed = -8;
        if (o[1]) {
            o[1]->speed = -8;
            o[1]->transform->SetRotationZ(a + 180);
        }
    }
    if (n == 3) {
        for (auto* r : o)
            if (r) r->speed = -4;
        if (o[1]) o[1]->transform->SetRotationZ(a + 120);
        if (o[2]) o[2]->transform->SetRotationZ(a + 240);
    }
}

void ShopScreenController::UpdatePoints() {
    GameStatsController* stats = GameStatsController::Instance();
    LocalizedText::Show(skillPointsTitle.get(), "SKILL POINTS:", "",
                        " " + std::to_string(stats ? stats->GetRemainingPoint() : 0));
}

// ---- Buttons ----

void ShopScreenController::OnClickIncrease(int id) {
    // The level isn't touched here; the redraw comes through the success callback. The description
    // changes even when the increase is refused.
    if (GameStatsController* stats = GameStatsController::Instance()) stats->OnClickIncrease(id);
    SelectDescription(id);
}

void ShopScreenController::OnClickDecrease(int id) {
    if (GameStatsController* stats = GameStatsController::Instance()) stats->OnClickDecrease(id);
    SelectDescription(id);
}

void ShopScreenController::OnClickPing(int id) {
    SelectDescription(id);
}

// Relies on the new level being in the working progress already, as the updates read it from
// there. Raising a level also glows the icon, lowering one doesn't.
void ShopScreenController::IncreaseSuccess(int id) {
    UpdateSkillButtons();
    UpdateLevelTexts();
    UpdateOrbs();
    UpdatePoints();
    CheckEffect(id);
    GlowSkill(id);
}

void ShopScreenController::DecreaseSuccess(int id) {
    UpdateSkillButtons();
    UpdateLevelTexts();
    UpdateOrbs();
    UpdatePoints();
    CheckEffect(id);
}

void ShopScreenController::OnClickGo() {
    if (GameController* gc = GameController::Current()) gc->OnClickGo_ShopScreen();
}

void ShopScreenController::OnClickMain() {
    if (GameController* gc = GameController::Current()) gc->OnClickMain_ShopScreen();
}

// ---- Description ----

void ShopScreenController::SelectDescription(int id) {
    if (id == currentDescriptionId) return;
    currentDescriptionId = id;
    RunDescriptionText(id);
}

void ShopScreenController::RunDescriptionText(int id) {
    // Two typing countdowns would write to the same text, so the old one goes first.
    Countdowns::Destroy(descriptionCountdown);
    Text* t = skillDescriptionText.get();
    if (!t) return;
    descriptionLanguage_ = Localization::CurrentLanguage();
    descriptionCountdown =
        Countdowns::TypeText(t, Helpers::Localize("SKILL DESCRIPTION " + std::to_string(id)),
                             kDescriptionTime)
            ->SetEasing(Easing::_0_Linear);
}

// The typing is stopped before the full text is set, as a running countdown would go on writing
// the old language over it. Recording the new language keeps this from repeating on the next
// frame.
void ShopScreenController::FollowLanguage() {
    Text* t = skillDescriptionText.get();
    if (!t || descriptionLanguage_.empty() || descriptionLanguage_ == Localization::CurrentLanguage()) return;
    Countdowns::Destroy(descriptionCountdown);
    descriptionLanguage_ = Localization::CurrentLanguage();
    t->SetText(Helpers::Localize("SKILL DESCRIPTION " + std::to_string(currentDescriptionId)));
}

// ---- Level pictures ----

ShopScreenController::LevelImages* ShopScreenController::LevelSet(int id) {
    switch (id) {
        case 1:
            return &missileImages;
        case 2:
            return &laserImages;
        case 4:
            return &lightningImages;
        case 5:
            return &explodeImages;
        default:
            return nullptr;
    }
}

// Missile pictures add up, so level 2 shows c1 and c2. For skills 2, 4 and 5 each level replaces
// the one before, so level 2 shows c2 alone. The extra missile shows as many pictures as its
// level: c1, then c21 with c22, then c1 with c31 and c32.
void ShopScreenController::SetPicturesWithoutEffect() {
    int m = Level(1);
    Show(missileImages.c1.image.get(), m >= 1);
    Show(missileImages.c2.image.get(), m >= 2);
    Show(missileImages.c3.image.get(), m >= 3);
    for (int id : {2, 4, 5}) {
        LevelImages* set = LevelSet(id);
        int n = Level(id);
        Show(set->c1.image.get(), n == 1);
        Show(set->c2.image.get(), n == 2);
        Show(set->c3.image.get(), n == 3);
    }
    int e = Level(3);
    Show(extraMissileImages.c1.image.get(), e == 1 || e == 3);
    Show(extraMissileImages.c21.image.get(), e == 2);
    Show(extraMissileImages.c22.image.get(), e == 2);
    Show(extraMissileImages.c31.image.get(), e == 3);
    Show(extraMissileImages.c32.image.get(), e == 3);
}

void ShopScreenController::ClearAllEffects() {
    for (LevelImages* set : {&missileImages, &laserImages, &lightningImages, &explodeImages}) {
        Clear(set->c1);
        Clear(set->c2);
        Clear(set->c3);
    }
    ExtraMissileImages& x = extraMissileImages;
    for (ImagesCombo* c : {&x.c1, &x.c21, &x.c22, &x.c31, &x.c32}) Clear(*c);
}

// Hides both layers and ends the flash, so no delayed fade can bring the picture back afterwards.
void ShopScreenController::Clear(ImagesCombo& c) {
    if (Image* i = c.image.get()) i->color = Colors::alpha_zero;
    if (Image* w = c.white.get()) w->color = Colors::alpha_zero;
    Countdowns::Destroy(c.icountdown);
    Countdowns::Destroy(c.fcountdown);
    Countdowns::Destroy(c.scountdown);
}

// The white silhouette shrinks from whiteScale to 1 in the first half second; in the next it fades
// out while the picture fades in, so the flash takes 1 second. Clearing first keeps quick clicks
// from running two flashes on one picture. If either layer is missing, the picture stays hidden.
void ShopScreenController::Apply(ImagesCombo& c, float whiteScale) {
    Clear(c);
    Image* image = c.image.get();
    Image* white = c.white.get();
    if (!image || !white) return;
    white->color = Color::white();
    white->transform->localScale = {whiteScale, whiteScale, whiteScale};
    c.scountdown = Countdowns::Scale(white->transform, 1.f, kEffectTime)->SetFixedUpdate(false);
    c.fcountdown = Countdowns::Fade(white, 0, kEffectTime)->SetDelay(kEffectTime);
    c.icountdown = Countdowns::Fade(image, 1, kEffectTime)->SetDelay(kEffectTime);
}

// Flashes the pictures of the new level and clears only those of the neighbouring levels, so it
// relies on levels moving by one. A laser going from 3 to 2 flashes c2 and clears c3; a jump from
// 3 to 1 would leave c3 visible.
void ShopScreenController::CheckEffect(int id) {
    int n = Level(id);
    if (id == 1) {
        LevelImages& m = missileImages;
        if (n == 0) Clear(m.c1);
        if (n >= 1) Apply(m.c1, m.whiteScale);
        if (n == 1) Clear(m.c2);
        if (n >= 2) Apply(m.c2, m.whiteScale);
        if (n == 2) Clear(m.c3);
        if (n == 3) Apply(m.c3, m.whiteScale);
        return;
    }
    if (id == 3) {
        ExtraMissileImages& x = extraMissileImages;
        if (n == 0) Clear(x.c1);
        if (n == 1) {
            Apply(x.c1, x.whiteScale);
            Clear(x.c21);
            Clear(x.c22);
        }
        if (n == 2) {
            Clear(x.c1);
            Apply(x.c21, x.whiteScale);
            Apply(x.c22, x.whiteScale);
            Clear(x.c31);
            Clear(x.c32);
        }
        if (n == 3) {
            Apply(x.c1, x.whiteScale);
            Clear(x.c21);
            Clear(x.c22);
            Apply(x.c31, x.whiteScale);
            Apply(x.c32, x.whiteScale);
        }
        return;
    }
    LevelImages* set = LevelSet(id);
    if (!set) return;  // the shield orbs have no picture effect
    if (n == 0) Clear(set->c1);
    if (n == 1) {
        Apply(set->c1, set->whiteScale);
        Clear(set->c2);
    }
    if (n == 2) {
        Clear(set->c1);
        Apply(set->c2, set->whiteScale);
        Clear(set->c3);
    }
    if (n == 3) {
        Clear(set->c2);
        Apply(set->c3, set->whiteScale);
    }
}

// Lays a copy of the icon over it that grows to twice the icon's scale in 2 seconds, turning
// opaque in the first 0.2 and fading out over the remaining 1.8. The copy is destroyed when the
// scaling completes; a missing icon is only logged.
void ShopScreenController::GlowSkill(int id) {
    if (id < 0 || id >= int(iconImages.size()) || !iconImages[size_t(id)]) {
        Log::Line("missing element: " + Helpers::GoInfo(this, "icon " + std::to_string(id)));
        return;
    }
    Image* icon = iconImages[size_t(id)].get();
    Scene* scene = Scene::current();
    GameObject* glow = scene->CreateGameObject(icon->gameObject->name + " Glow", icon->transform->parent());
    auto* rect = glow->AddComponent<RectTransform>();
    auto* source = icon->GetComponent<RectTransform>();
    rect->SetAnchors(source->anchorMin(), source->anchorMax());
    rect->SetPivot(source->pivot());
    rect->SetSizeDelta(source->sizeDelta());
    rect->SetAnchoredPosition(source->anchoredPosition());
    glow->transform->SetSiblingIndex(icon->transform->GetSiblingIndex() + 1);
    auto* image = glow->AddComponent<Image>();
    image->sprite = icon->sprite;
    image->preserveAspect = icon->preserveAspect;
    // The copy grows past the icon, so it must not catch touches meant for the buttons around it.
    image->raycastTarget = false;
    image->color = {1, 1, 1, 0};
    float to = 2 * icon->transform->localScale.x;
    Ref<GameObject> glowRef = glow;
    Countdown* scale = Countdowns::Scale(glow->transform, to, kGlowTime)
                           ->SetFixedUpdate(false)
                           ->SetCompleteFunction([glowRef] {
                               if (GameObject* g = glowRef.get()) Scene::current()->Destroy(g);
                           });
    countdownCompleteGroup.Add(scale);
    // The fade out starts when the fade in completes, and looks the object up again because it may
    // have been destroyed by then.
    Countdowns::Fade(image, 1, 0.2f)->SetCompleteFunction([glowRef] {
        if (GameObject* g = glowRef.get())
            if (Image* i = g->GetComponent<Image>()) Countdowns::Fade(i, 0, kGlowTime - 0.2f);
    });
}

void ShopWarningScreenController::OnClickOk() {
    if (GameController* gc = GameController::Current()) gc->OnClickOk_ShopWarningScreen();
}
