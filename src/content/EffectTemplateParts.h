#pragma once

// The groups of effect templates, registered together by EffectTemplates::RegisterAll.
namespace EffectTemplates {
void RegisterExplosionTemplates();
void RegisterSpriteEffectTemplates();
void RegisterFloatingTextTemplates();
}  // namespace EffectTemplates
