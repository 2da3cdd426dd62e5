#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AudioClip;

// 16-bit PCM WAV files, for listening to and measuring the synthesised clips outside the game.
namespace WavFile {
// Writes a mono clip. False (with a log line) when the file can't be written.
bool Write(const AudioClip& clip, const std::string& path);
// Reads a 16-bit PCM file (mono, or the first channel of a multi-channel one). False for anything else.
bool Read(const std::string& path, std::vector<int16_t>& pcm, int& frequency);
// Writes every clip of the library to FOLDER/NAME.wav. Returns the number written.
int ExportLibrary(const std::string& folder);
}  // namespace WavFile
