/*
 * Keeps the running controller reachable through a static pointer and draws the debug overlay and
 * frame counter. Awake registers the object and routes timer diagnostics into DebugText, and
 * OnDestroy undoes both. DebugText finds its way back through the static pointer, so a message
 * posted while no controller exists is dropped. Each overlay line is created on first use and then
 * updated in place by its id.
 */
#include "core/BaseGameController.h"

#include "core/CameraInstance.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

void BaseGameController::Awake() {
    instance = this;
    camera = CameraInstance::camera();
    if (camera) {
        // The orthographic size is half the visible height: a size of 5 with an aspect of 0.5
        // gives a height of 10 and a width of 5.
        cameraHeight = 2 * camera->orthographicSize;
        cameraWidth = cameraHeight * camera->aspect();
    }
    for (auto& column : debugTextGroups) column.clear();
    // Timers and the pool post their diagnostics through the overlay, unless someone listens already.
    if (!Countdown::debugLinePoster) {
        // The function captures no controller; DebugText looks up the current one on each call, so
        // no pointer to a destroyed object is kept.
        Countdown::debugLinePoster = [](const std::string& id, const std::string& text, Color colour,
                                        DebugPositionId column) { DebugText(id, text, colour, column); };
        ownsDebugLinePoster_ = true;
    }
}

void BaseGameController::OnDestroy() {
    // A newer controller may have registered itself already, and its registration must survive the
    // end of this one.
    if (instance == this) instance = nullptr;
    // Only a poster installed by this object is removed; one that was there before Awake stays.
    if (ownsDebugLinePoster_) {
        Countdown::debugLinePoster = nullptr;
        ownsDebugLinePoster_ = false;
    }
}

void BaseGameController::Start() {
    Input::SetMultiTouchEnabled(false);
    Time::SetTimeScale(1);
    Time::targetFrameRate = 60;
    StartFrameCounter();
}

void BaseGameController::StartFrameCounter() {
    if (!fpsText) return;
    fpsText->gameObject->SetActive(showFPS);
    if (!showFPS) return;
    Ref<Text> text(fpsText);
    auto write = [text] {
        // Unscaled: the counter keeps its meaning (and never divides by zero) while the game is paused.
        float dt = Time::unscaledDeltaTime();
        if (text && dt > 0) text->SetText("FPS: " + std::to_string(int(1.f / dt)));
    };
    // Called once by hand so that the text need not wait for the first 0.1 second interval.
    write();
    Countdowns::Function(this, write, 0.1f)->SetAutoRestart(true)->SetCountdownName("FPS");
}

void BaseGameController::DebugText(const std::string& id, const std::string& text, Color colour,
                                   DebugPositionId column) {
    BaseGameController* self = instance;
    if (!self || !self->showDebugText) return;
    int col = int(column);
    if (col < 0 || col >= 4) return;
    auto& list = self->debugTextGroups[size_t(col)];
    DebugTextGroup* group = nullptr;
    for (auto& g : list)
        if (g.textId == id) group = &g;
    // A line is built when the id is new, or when its entry remains but its text object is gone.
    if (!group || !group->text) {
        if (!self->debugTextPrefab || !self->debugScreenTransform) return;
        GameObject* line = Instantiate(self->debugTextPrefab, self->debugScreenTransform);
        Text* t = line ? line->GetComponentInChildren<Text>(true) : nullptr;
        if (!t) return;
        line->name = "DebugText: " + id;
        if (auto* r = line->GetComponent<RectTransform>()) {
            // Left, LeftMid and Mid are left-aligned columns further and further from the left edge;
            // Right is aligned to the right edge.
            static const float kColumnX[4] = {0.02f, 0.55f, 0.98f, 0.28f};
            bool right = column == DebugPositionId::Right;
            // The table is indexed by the column's numeric value, so its entries do not run from
            // left to right.
            float x = kColumnX[col];
            r->SetAnchors({x, 1}, {x, 1});
            r->SetPivot({right ? 1.f : 0.f, 1});
            // Lines stack downwards from 160 units below the top: with two lines already listed,
            // the next sits at -44 * 2 - 160 = -248.
            r->SetAnchoredPosition({0, -kDebugLineHeight * float(list.size()) - 160});
            t->alignment = right ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
        }
        if (!group) {
            list.push_back({id, "", 0, Ref<Text>(t)});
            // Taken after the push, because growing the vector can move its elements.
            group = &list.back();
        } else {
            group->text = t;
        }
    }
    std::string prefix = id != text ? id + ": " : "";
    std::string line;
    if (text == group->prevText) {
        // Repeats show 1, 2, 3, 4 and then 0 dashes before starting again, so the line never grows
        // beyond four.
        if (++group->count > 4) group->count = 0;
        std::string dashes(size_t(group->count), '-');
        line = column == DebugPositionId::Right ? dashes + " " + prefix + group->prevText
                                                : prefix + group->prevText + " " + dashes;
    } else {
        group->prevText = text;
        group->count = 0;
        line = prefix + text;
    }
    group->text->SetText(line);
    group->text->color = colour;
}

// Works even while showDebugText is off. Emptying the list also restarts the stacking, so the next
// line posted goes to the top of the column.
void BaseGameController::ClearDebugTextGroupList(DebugPositionId column) {
    BaseGameController* self = instance;
    int col = int(column);
    if (!self || col < 0 || col >= 4) return;
    for (auto& g : self->debugTextGroups[size_t(col)])
        if (g.text) Scene::current()->Destroy(g.text->gameObject);
    self->debugTextGroups[size_t(col)].clear();
}
