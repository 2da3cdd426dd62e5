#pragma once

#include "components/BaseInfo.h"
#include "components/MissingLink.h"
#include "toolkit/TransformRef.h"

class Rigidbody2D;

// Answers a transform, cached in `result`. Get() keeps answering the cached transform while its object is
// active in the hierarchy and searches again (GetTransformCode) once it is not, so a pooled target that
// went back to the pool is not chased; ReGet() always searches. Clearing `result` forces a new search.
// The answer is for the current frame; keep a TransformRef to hold it longer.
class BaseTransformGetter : public BaseInfo {
public:
    TransformRef result;

    Transform* Get();
    Transform* ReGet();
    // The search; the base answers the cache unchanged.
    virtual Transform* GetTransformCode() { return result.get(); }
};

// The same with an input transform handed through to the search.
class InputTransformTransformGetter : public BaseInfo {
public:
    TransformRef result;

    Transform* Get(Transform* input);
    Transform* ReGet(Transform* input);
    virtual Transform* GetTransformCode(Transform* input) {
        (void)input;
        return result.get();
    }
};

// A fixed transform of the scene.
class SceneTransformGetter : public BaseTransformGetter {
public:
    TransformRef _transform;

    Transform* GetTransformCode() override { return _transform.get(); }
};

// The player's tank; none (logged) before the player exists.
class PlayerTransformGetter : public BaseTransformGetter {
public:
    Transform* GetTransformCode() override;

private:
    MissingLink missing_;
};

// Answers a 2D rigid body; the base answers none.
class Rigidbody2DGetter : public MyBehaviour {
public:
    virtual Rigidbody2D* Get() { return nullptr; }
};
