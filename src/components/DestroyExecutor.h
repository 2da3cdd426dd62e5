#pragma once

#include "components/BaseExecutor.h"
#include "components/DestroySystem.h"
#include "components/MissingLink.h"
#include "platform/Object.h"

class Sound;

// The death sequence, in a fixed order: `extraExecutor`, `fxExecutor`, `floatingScoreTextExecutor`,
// `killExecutor` (each if set), `sound` (if set), then `destroySystem.DoDestroy()`. It plays once per
// life: while the destroy system is destroyed, and while the sequence itself runs (an executor of the
// sequence that damages the object again), further calls do nothing. Without a destroy system it logs
// and does nothing, since it could not tell one death from the next.
class DestroyExecutor : public BaseExecutor {
public:
    Ref<DestroySystem> destroySystem;
    Ref<BaseExecutor> extraExecutor;              // optional
    Ref<BaseExecutor> fxExecutor;                 // optional
    Ref<BaseExecutor> floatingScoreTextExecutor;  // optional
    Ref<BaseExecutor> killExecutor;               // optional
    Ref<Sound> sound;                             // optional

    void Execute() override;

private:
    MissingLink missing_;
    bool running_ = false;
};
