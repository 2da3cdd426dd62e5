#pragma once

#include "core/BaseGameController.h"
#include "core/PlayZone.h"
#include "level/LevelController.h"
#include "platform/Object.h"

class BoxCollider2D;
class GameObject;

// The root of the game: measures the play zone and places the screen borders at start-up.
class GameController : public BaseGameController {
public:
    using PlayZone = ::PlayZone;

    GameObject* borderLeft = nullptr;
    GameObject* borderRight = nullptr;
    GameObject* borderTop = nullptr;
    GameObject* borderBottom = nullptr;
    BoxCollider2D* borderLeftNear = nullptr;
    BoxCollider2D* borderRightNear = nullptr;

    PlayZone playZone;
    Ref<LevelController> levelController;

    void Start() override;

    // Measures the visible edges from the camera (centre plus or minus half its size).
    void MeasurePlayZone();
    // Puts the far and near border colliders around the play zone.
    void PlaceBorders();
};
