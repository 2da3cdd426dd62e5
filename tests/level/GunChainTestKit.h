#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "components/BaseExecutor.h"
#include "components/ConditionSystem.h"
#include "components/StartExecution.h"
#include "core/GameController.h"
#include "level/InstantiateTypeSingle.h"
#include "level/InstantiateTypes.h"
#include "level/Instantiator.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "level/WaveInstantiatorCurve.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/SceneFixture.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "pool/PoolManager.h"
#include "pool/PoolReuse.h"

// Shared pieces of the gun chain tests: a scene with a pool and effect holders, a bullet template that
// records every shot it is started for, and a gun assembled the way a template assembles one.
namespace guntest {

struct Shot {
    float time = 0;
    Vector3 position;
    float angle = 0;
    GameObject* owner = nullptr;
    GameObject* object = nullptr;
};

inline std::vector<Shot>& Shots() {
    static std::vector<Shot> shots;
    return shots;
}

// The bullet's start hook: writes down when, where and for whom the shot was started.
struct ShotRecorder : BaseStartExecution {
    void Execute(GameObject* owner) override {
        Shots().push_back({Time::time(), transform->position(), transform->rotationZ(), owner, gameObject});
    }
};

// Writes its id into a list when run.
struct Step : BaseExecutor {
    std::vector<std::string>* steps = nullptr;
    std::string id;
    void Execute() override { steps->push_back(id); }
};

struct Switch : BaseConditionSystem {
    bool answer = true;
    bool Result() override { return answer; }
};

// An angle brought into [0, 360).
inline float NormalAngle(float a) {
    float r = std::fmod(a, 360.f);
    return r < 0 ? r + 360.f : r;
}

// A gun on one object: spawner, sequence, pattern and instantiator, in that order (they tick in it).
template <class Pattern = InstantiateTypeSingle, class Sequence = WaveInstantiator>
struct Gun {
    GameObject* object = nullptr;
    SpawnerController* spawner = nullptr;
    Sequence* sequence = nullptr;
    Pattern* pattern = nullptr;
    Instantiator* instantiator = nullptr;
};

// Puts the four links of a gun on `o`, wired to one another, firing `bullet`.
template <class Pattern = InstantiateTypeSingle, class Sequence = WaveInstantiator>
Gun<Pattern, Sequence> Assemble(GameObject* o, const Prefab& bullet) {
    Gun<Pattern, Sequence> gun;
    gun.object = o;
    gun.spawner = o->AddComponent<SpawnerController>();
    gun.sequence = o->AddComponent<Sequence>();
    gun.pattern = o->AddComponent<Pattern>();
    gun.instantiator = o->AddComponent<Instantiator>();
    gun.spawner->waveInstantiator = gun.sequence;
    gun.sequence->instantiateType = gun.pattern;
    gun.pattern->instantiator = gun.instantiator;
    gun.instantiator->prefab = bullet;
    return gun;
}

class GunTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Shots().clear();
        pool = scene->CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        GameObject* g = scene->CreateGameObject("GameController");
        game = g->AddComponent<HolderOnly>();
        game->fxParent = scene->CreateGameObject("FX")->transform;
        bullet = Templates::Register("GunT_Bullet", [](GameObject& root) {
            root.AddComponent<PoolReuse>();
            root.AddComponent<ShotRecorder>();
            root.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        });
        muzzle = Templates::Register("GunT_Muzzle", [](GameObject& root) {
            root.AddComponent<PoolReuse>();
            root.transform->localEulerAngles.z = 33;  // the effect's own rotation
        });
    }

    template <class Pattern = InstantiateTypeSingle, class Sequence = WaveInstantiator>
    Gun<Pattern, Sequence> MakeGun(Vector3 position = {}, float rotation = 0) {
        GameObject* o = scene->CreateGameObject("Gun");
        o->transform->localPosition = position;
        o->transform->localEulerAngles.z = rotation;
        return Assemble<Pattern, Sequence>(o, bullet);
    }

    // Times of the shots fired so far.
    static std::vector<float> ShotTimes() {
        std::vector<float> t;
        for (const Shot& s : Shots()) t.push_back(s.time);
        return t;
    }
    // Runs frames until `seconds` of game time have passed.
    void Run(float seconds) { Frames(int(std::lround(seconds / Time::headlessFrameTime))); }

    // The game controller's holders without its start-up.
    struct HolderOnly : GameController {
        void Start() override {}
    };

    PoolManager* pool = nullptr;
    HolderOnly* game = nullptr;
    Prefab bullet, muzzle;
};

// One frame of slack on times measured in whole frames.
constexpr float kFrame = 1.f / 60.f;

}  // namespace guntest
