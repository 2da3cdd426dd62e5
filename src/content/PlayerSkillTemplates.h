#pragma once

class GameObject;
class MegaLaserManagerController;
class PoolManager;
class Scene;
class Transform;

// The tank's last skills and attachments: the mega laser (beam, manager, dropped part), the explode
// skill and its orbs, the three shield orbs, the track printed on the ground and the radar sensor.
namespace PlayerSkillTemplates {
constexpr const char* kMegaLaserPart = "MegaLaserPart";
constexpr const char* kExplodeOrb = "PlayerExplodeOrb";

// Registers the part and orb templates (again is harmless). Needs the effect templates.
void Register();
void AddPoolInitInfos(PoolManager& pool);
// Fits the skills onto the built tank and makes the mega-laser manager; explode orbs go under
// `projectileParent`. Answers the manager.
MegaLaserManagerController* BuildSkills(Scene& scene, GameObject& tank, Transform* projectileParent);
}  // namespace PlayerSkillTemplates
