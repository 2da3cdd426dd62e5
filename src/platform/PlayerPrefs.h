#pragma once

#include <string>

// Stored integer settings by key, kept in "prefs.json" in the data folder and written on each change.
namespace PlayerPrefs {
int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
// Forget what was read, so the next call reads the file again (tests, a changed data folder).
void Reload();
}  // namespace PlayerPrefs
