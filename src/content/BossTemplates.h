#pragma once

// The boss templates, registered under the names the levels file uses ("Boss-Blimp", "Boss-Airship",
// "Boss-GunTank", "Boss-Helicopter", "Boss-Ship"), with the projectiles they fire.
namespace BossTemplates {
void RegisterAll();
void RegisterBlimp();
}  // namespace BossTemplates
