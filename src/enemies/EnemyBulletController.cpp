#include "enemies/EnemyBulletController.h"

#include "components/TakeDamageSystem.h"
#include "platform/GameObject.h"

void EnemyBulletController::PlayerBulletHit_FromPlayerBullets(float _damage) {
    if (auto* damage = gameObject->GetComponent<TakeDamageSystem>()) damage->TakeDamage(_damage);
}
