#pragma once

#include "platform/Template.h"

// The tutorial and its practice enemy: an unarmed propeller plane that crosses the sky slowly, falls to
// one hit of the tank's first gun and is counted by the tutorial, not the level.
namespace TutorialTemplates {
constexpr const char* kTutorial = "Tutorial";
constexpr const char* kPracticeEnemy = "Tutorial-Enemy";

// Registers both templates (again is harmless; needs the effect and enemy templates) and answers the
// tutorial's.
Prefab RegisterAll();
}  // namespace TutorialTemplates
