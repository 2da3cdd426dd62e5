#pragma once

// The boss health bar's hook lives with the boss base.
#include "bosses/BossController.h"
