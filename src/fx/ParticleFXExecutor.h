#pragma once

#include "components/BaseExecutor.h"
#include "components/MissingLink.h"
#include "components/PositionExecutor.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Template.h"

// Places `fxPrefab` (from the pool by default, else cloned) at the executor's own position, moved by
// `translateVector` when `translate` is set, with the template's own rotation, under the effects holder.
// Without a template it logs its name and " no fxprefab (ParticleFXExecutor)" and does nothing.
class ParticleFXExecutor : public BaseExecutor {
public:
    bool poolInstantiate = true;
    Prefab fxPrefab;
    bool translate = false;
    Vector3 translateVector;

    void Execute() override;
    // The effect placed by the last Execute (none before, or when it placed nothing).
    GameObject* lastPlaced() const { return lastPlaced_.get(); }

private:
    MissingLink missing_;
    Ref<GameObject> lastPlaced_;
};

// Places `fxPrefab` at the given world position, otherwise as ParticleFXExecutor. Without a template
// it logs its name and " no fxprefab (FXPositionExecutor)".
class ParticleFXPositionExecutor : public BasePositionExecutor {
public:
    Prefab fxPrefab;
    bool poolInstantiate = true;

    void Execute(Vector3 position) override;
    GameObject* lastPlaced() const { return lastPlaced_.get(); }

private:
    MissingLink missing_;
    Ref<GameObject> lastPlaced_;
};
