#pragma once

#include <vector>

class GameObject;
class Instantiator;
class SpawnerController;
struct LevelJson;

// Sets a level's attack knobs on a normal enemy as it is sent: every gun under it fires `enemyFireRate`
// times as often and launches its shots `enemyBulletSpeed` times as fast as its template has it. The
// values are set, not multiplied, so an enemy taken again from the pool gets exactly the level's figures.
// Owned by the level controller; the two lists are kept between calls so that sending an enemy does not
// allocate once they have grown.
class EnemyAttackTuning {
public:
    void Apply(GameObject& enemy, const LevelJson& level);

private:
    std::vector<SpawnerController*> guns_;
    std::vector<Instantiator*> makers_;
};
