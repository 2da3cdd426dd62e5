#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "core/MyBehaviour.h"
#include "core/PlayZone.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "toolkit/DebugPositionId.h"
#include "toolkit/EnumName.h"

class BackgroundsController;
class Camera;
class ScrollerController;
class Text;

// Base of the game controller: registers the singleton and measures the camera at creation; on the
// first frame sets the input and frame-rate defaults and the frame counter. Owns the debug overlay.
// It is also what the layers below gameplay see of the running game: the parents of spawned effects
// and of fading trails, the backgrounds, the play zone, the tank, and whether play runs.
class BaseGameController : public MyBehaviour {
public:
    static inline BaseGameController* instance = nullptr;
    // The tank's transform while a tank exists (the tank sets and clears it).
    static inline Transform* tankTransform = nullptr;

    Transform* fxParent = nullptr;
    Transform* trailFxParent = nullptr;
    BackgroundsController* backgroundController = nullptr;
    ScrollerController* groundScrollerController = nullptr;
    PlayZone playZone;
    // A mission, survival or the tutorial is being played (not paused, not at a screen).
    virtual bool InPlay() const { return false; }

    Camera* camera = nullptr;
    float cameraHeight = 0;
    float cameraWidth = 0;
    bool showDebugText = false;
    float debugTextDistance = 12;
    Prefab debugTextPrefab;  // one line of debug text: a UI text element
    Transform* debugScreenTransform = nullptr;
    bool showFPS = false;
    Text* fpsText = nullptr;

    // One line of the debug overlay.
    struct DebugTextGroup {
        std::string textId;
        std::string prevText;
        int count = 0;  // repeat counter 0..4
        Ref<Text> text;
    };
    // One list of lines per column, indexed by DebugPositionId.
    std::array<std::vector<DebugTextGroup>, 4> debugTextGroups;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    // Posts a debug line `id` with `text` in `column` (nothing while showDebugText is off). A line
    // posted again with the same text grows a run of dashes, so a repeating message is visibly alive.
    static void DebugText(const std::string& id, const std::string& text, Color colour,
                          DebugPositionId column);
    static void DebugText(const std::string& text) {
        DebugText(text, text, Color::black(), DebugPositionId::Left);
    }
    static void DebugText(const std::string& id, const std::string& text) {
        DebugText(id, text, Color::black(), DebugPositionId::Left);
    }
    static void DebugText(const std::string& id, const std::string& text, DebugPositionId column) {
        DebugText(id, text, Color::black(), column);
    }
    // Numbers by their usual text, enumerations by their names.
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>>
    static void DebugText(const std::string& id, T value, DebugPositionId column = DebugPositionId::Left,
                          Color colour = Color::black()) {
        if constexpr (std::is_enum_v<T>)
            DebugText(id, EnumName::Get(value), colour, column);
        else
            DebugText(id, std::to_string(value), colour, column);
    }
    // Destroys every line of the column.
    static void ClearDebugTextGroupList(DebugPositionId column);

    static constexpr float kDebugLineHeight = 44;  // canvas units
    static constexpr int kDebugFontSize = 30;

private:
    void StartFrameCounter();
    bool ownsDebugLinePoster_ = false;
};
