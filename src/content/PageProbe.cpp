/*
 * Formats the current game state, mission count and tank pose as one JSON object, using an empty
 * state name and zeros where the controller, tank or gun is absent.
 */
#include "content/PageProbe.h"

#include <cstdio>

#include "core/GameController.h"
#include "core/MyBehaviour.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"

std::string PageProbe::Describe() {
    GameController* gc = GameController::Current();
    PlayerController* tank = PlayerController::instance;
    float x = 0, gun = 0;
    if (tank && tank->transform) x = tank->transform->position().x;
    if (tank)
        if (SpriteRenderer* r = tank->gunSpriteRenderer.get(); r && r->transform)
            gun = r->transform->rotationZ();
    // Longer output would be cut off at 159 characters, so enlarge this when adding fields.
    char buf[160];
    std::snprintf(buf, sizeof buf, R"({"state":"%s","missions":%zu,"tank":%s,"x":%.3f,"gun":%.2f})",
                  gc ? GameController::StateName(gc->state) : "", GameController::missionLog.size(),
                  tank ? "true" : "false", double(x), double(gun));
    return buf;
}
