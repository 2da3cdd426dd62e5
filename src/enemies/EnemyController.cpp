#include "enemies/EnemyController.h"

#include "components/TakeDamageSystem.h"
#include "platform/GameObject.h"

void EnemyController::PlayerBulletHit_FromPlayerBullet(float _damage) {
    if (auto* damage = gameObject->GetComponent<TakeDamageSystem>()) damage->TakeDamage(_damage);
}
