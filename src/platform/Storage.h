#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The application's writable data folder and whole-file UTF-8 text access.
// Writes are atomic: the data goes to a new temporary file beside the target (created exclusively under
// a unique name, never through an existing file or link), is flushed, and is renamed over the old file,
// so an interrupted save leaves the previous file intact.
namespace Storage {
// Copies kept of bad stored files: NAME.corrupt is the newest, NAME.corrupt.1 .. .4 the earlier ones.
constexpr int kCorruptCopies = 5;

// Uses `folder` (created when missing) instead of the user's data folder. Returns false when it can't
// be created or written; the game then runs and saves nothing.
bool SetDataFolder(std::string folder);
// The data folder without a trailing slash (the user's per-app folder unless one was set).
const std::string& DataFolder();
// Whether saving is possible: the folder existed and could be written when it was chosen. A failed
// save does not change this; each save tries again.
bool writable();

bool ReadFile(const std::string& path, std::string& out);

// Opening a file of the data folder, which anyone may have replaced with a pipe (opening one can wait
// for ever), a link to another file (reading it shows that file, writing it changes it) or a device.
// The file is opened without waiting and without following a link (O_NONBLOCK | O_NOFOLLOW), then
// checked on the open descriptor, so it can't be swapped after the check.
enum class OpenResult { Ok, Missing, Refused, Failed };
// Opens `path` with `flags` (O_RDONLY, or O_WRONLY | O_APPEND | O_CREAT, ...; mode 0644 for a new file).
// Ok gives a descriptor (the caller closes it) on a regular file with one link. Missing: nothing of that
// name. Refused: a link, a pipe, a folder or a file with more links; Failed: the system said no. For
// both, `error` says why ("is a link", "has 2 links", ...).
OpenResult OpenRegular(const std::string& path, int flags, int& fd, std::string& error);

enum class ReadResult { Ok, Missing, Refused, TooBig, Failed };
// Reads a file of at most `limit` bytes opened by OpenRegular. TooBig reads nothing; `error` says why
// for Refused, TooBig and Failed.
ReadResult ReadFileUpTo(const std::string& path, std::string& out, size_t limit, std::string& error);
// Writes atomically. On failure logs the cause for this file and keeps the old file. Temporaries left
// beside `path` by an earlier interrupted save are removed first.
bool WriteFile(const std::string& path, std::string_view data);
// Saves a stored file (settings, progress): written as WriteFile does, but only when the file does not
// hold `data` already, and while saves are held only remembered (the last content of each file), to be
// written when they are let go. A read of a file with a save waiting writes it first.
void Save(const std::string& path, std::string_view data);
// Holds saves back (start-up: nothing is written on the way to the first frame) until LetGoSaves, which
// writes each waiting file once, in the order they were first saved.
void HoldSaves();
void LetGoSaves();
bool ExistsFile(const std::string& path);

// Moves a bad stored file aside as `path + ".corrupt"` (earlier copies numbered, the oldest beyond
// kCorruptCopies dropped), so nothing is lost and the next save starts fresh. On failure answers false
// with `error` set; the file then stays in place and is not saved over until it could be moved.
bool KeepCorrupt(const std::string& path, std::string& error);
// Keeps `original` (the file's content as read) as `path + ".corrupt"` in the same way, leaving the file
// itself in place: for a file that was read with repairs. Nothing new is written when the newest copy
// already holds the same content (`alreadyKept`). On failure the file is not saved over until a copy
// could be kept.
bool KeepCopy(const std::string& path, std::string_view original, std::string& error,
              bool* alreadyKept = nullptr);
// Test hook: make the next WriteFile stop after writing the temporary file, as a crash would.
void SimulateCrashBeforeRenameOnce();
}  // namespace Storage
