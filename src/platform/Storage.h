#pragma once

#include <string>
#include <string_view>

// The application's writable data folder and whole-file UTF-8 text access.
// Writes are atomic: a temporary file is written, flushed and renamed over the old one, so an
// interrupted save leaves the previous file intact.
namespace Storage {
// Uses `folder` (created when missing) instead of the user's data folder. Returns false when it can't
// be created; the game then runs and saves nothing.
bool SetDataFolder(std::string folder);
// The data folder without a trailing slash (the user's per-app folder unless one was set).
const std::string& DataFolder();
// Whether saving is possible (the folder exists and could be written).
bool writable();

bool ReadFile(const std::string& path, std::string& out);
// Writes atomically. On failure logs (once per run for an unwritable folder) and keeps the old file.
bool WriteFile(const std::string& path, std::string_view data);
bool ExistsFile(const std::string& path);
// Renames a bad stored file to `path + ".corrupt"` so nothing is lost and the next save starts fresh.
void KeepCorrupt(const std::string& path);
// Test hook: make the next WriteFile stop after writing the temporary file, as a crash would.
void SimulateCrashBeforeRenameOnce();
}  // namespace Storage
