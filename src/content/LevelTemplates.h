#pragma once

// The level, survival level and wave templates.
namespace LevelTemplates {
constexpr const char* kLevel = "Level";
constexpr const char* kSurvivalLevel = "SurvivalLevel";
constexpr const char* kWave = "Wave";

// Registers the three templates (again harmlessly).
void RegisterAll();
}  // namespace LevelTemplates
