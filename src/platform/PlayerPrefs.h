#pragma once

#include <string>

// Stored integer settings by key, kept in "prefs.json" in the data folder and saved on each change
// (Storage::Save: held back while a run starts, until its first frame is shown).
namespace PlayerPrefs {
int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
// Forget what was read, so the next call reads the file again (tests, a changed data folder).
void Reload();
}  // namespace PlayerPrefs
