#pragma once

#include "core/MyBehaviour.h"

// A running campaign level. The level issue fills in its states, waves and registries.
class LevelController : public MyBehaviour {};
