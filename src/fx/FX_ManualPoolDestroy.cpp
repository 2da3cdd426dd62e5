#include "fx/FX_ManualPoolDestroy.h"

#include "platform/GameObject.h"
#include "pool/PoolManager.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

void FX_ManualPoolDestroy::ExtraReuse() {
    // Restarted with the current `time`, so a template value changed between lives applies.
    if (Countdown* c = destroyCountdown.get(); c && !c->isRemoved()) {
        c->RestartCountdown(time);
        return;
    }
    Ref<GameObject> self(gameObject);
    Countdown* c = Countdowns::Function(
        this, [self] { PoolManager::PoolDestroy(self); }, time);
    c->SetDestroyOnComplete(false);
    destroyCountdown = c;
}
