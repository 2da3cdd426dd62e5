#pragma once

#include "core/MyBehaviour.h"

// The in-game HUD. The HUD issue fills in lives, bombs, score and the rest.
class InGameScreenController : public MyBehaviour {};
