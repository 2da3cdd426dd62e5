/*
 * Hands one linked object back to the pool on request.
 */
#include "fx/PoolDestroyExecutor.h"

#include "pool/PoolManager.h"

void PoolDestroyExecutor::Execute() {
    PoolManager::PoolDestroy(gameObjectToDestroy);
}
