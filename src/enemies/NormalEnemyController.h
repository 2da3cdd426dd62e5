#pragma once

// The normal (wave) enemy is declared with the enemy base.
#include "components/DestroyExecutor.h"
#include "enemies/EnemyController.h"
