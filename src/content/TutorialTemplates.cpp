/*
 * Builds two templates, a practice plane and the tutorial that uses it, and registers them under
 * fixed names. The plane starts as an ordinary enemy assembled by the shared kit, and is then
 * rewired so that its list and its kill report lead to the tutorial instead of the level. Order
 * matters twice: the kit must have made the parts before they are changed, and the plane must be
 * registered before the tutorial looks it up.
 */
#include "content/TutorialTemplates.h"

#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplateKit.h"
#include "enemies/EnemyNormalFlightController.h"
#include "enemies/NormalEnemyParts.h"
#include "level/TutorialController.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

using namespace EnemyKit;

namespace TutorialTemplates {
namespace {
void PracticeEnemy(GameObject& root) {
    // Low enough to be hit soon after it appears, high enough to stay clear of the tank.
    root.transform->localPosition = {0, 1, 0};
    auto* controller = root.AddComponent<EnemyNormalFlightController>();
    SpriteRenderer* body = Picture(root, "Body", "enemies/plane_small", kAirOrder);
    EnemyParts parts = NormalEnemy(root, *controller, body,
                                   {.health = 10,
                                    .score = 0,
                                    .x = 0.7f,
                                    .collider = {1.2f, 0.6f},
                                    .explosion = EffectTemplates::kExplosionSmall});
    // Slower than a mission's fighters: a new player's first targets.
    controller->minHeight = 0;
    controller->maxHeight = 3.5f;
    controller->minSpeed = 0.8f;
    controller->maxSpeed = 1.1f;

    // Cloned under the tutorial and counted there; no score, since the tutorial keeps none.
    auto* list = root.AddComponent<TutorialListSystem>();
    // The list and the controller point at each other, and the destroy system gets the same list,
    // so all three agree on where this plane is counted.
    list->controller = controller;
    controller->listSystem = list;
    parts.destroySystem->listSystem = list;
    parts.destroySystem->poolDestroy = false;
    parts.die->killExecutor = root.AddComponent<EnemyKilledTutorialExecutor>();
    parts.die->floatingScoreTextExecutor = nullptr;
    controller->score = nullptr;
    // Switched off rather than removed, and skipped when the plane has no such component.
    if (auto* levelList = root.GetComponent<NormalEnemyListSystem>()) levelList->SetEnabled(false);
}

void Tutorial(GameObject& root) {
    auto* t = root.AddComponent<TutorialController>();
    // Looked up by name, so RegisterAll registers the plane first.
    t->enemyPrefab = Templates::Find(kPracticeEnemy);
    t->enemyKillNum = 4;
    t->localScaleFactor = 1.6f;
    t->handScaleTime = 0.4f;
    t->handTranslateTime = 0.9f;
    t->translateDistance = 2.5f;
}
}  // namespace

Prefab RegisterAll() {
    // Each name has its own check, so a repeated call registers nothing twice and still returns
    // the tutorial's template.
    if (!Templates::Exists(kPracticeEnemy)) Templates::Register(kPracticeEnemy, PracticeEnemy);
    if (Templates::Exists(kTutorial)) return Templates::Find(kTutorial);
    return Templates::Register(kTutorial, Tutorial);
}
}  // namespace TutorialTemplates
