#include "components/DestroyExecutor.h"

#include "audio/Sound.h"

void DestroyExecutor::Execute() {
    DestroySystem* ds = destroySystem.get();
    if (!ds) {
        missing_.Report(this, "destroySystem");
        return;
    }
    missing_.Found();
    if (ds->isDestroyed || running_) return;
    running_ = true;
    // Links are read as each step comes: an earlier step may have cleared a later one.
    if (BaseExecutor* e = extraExecutor.get()) e->Execute();
    if (BaseExecutor* e = fxExecutor.get()) e->Execute();
    if (BaseExecutor* e = floatingScoreTextExecutor.get()) e->Execute();
    if (BaseExecutor* e = killExecutor.get()) e->Execute();
    if (Sound* s = sound.get()) s->Play();
    // An executor of the sequence may already have removed the object (a kill that clears the level):
    // DoDestroy then logs the repeat and does nothing.
    if (DestroySystem* d = destroySystem.get()) d->DoDestroy();
    running_ = false;
}
