/*
 * Saves audio clips as WAV files and loads such files back as raw samples. Saving builds the
 * header and samples in one string with the little-endian Put helpers and writes it in one go.
 * Loading takes the whole file into memory and walks its chunks with the Get helpers.
 */
#include "platform/audio/WavFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"

namespace {

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}
uint32_t Get32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Get16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

}  // namespace

bool WavFile::Write(const AudioClip& clip, const std::string& path) {
    const uint32_t dataBytes = uint32_t(clip.samples()) * 2;
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 1000 samples give 2000 data bytes, 2036 here
    // and a 2044-byte file.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, uint32_t(clip.frequency()));
    Put32(out, uint32_t(clip.frequency()) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (int16_t s : clip.pcm()) Put16(out, uint16_t(s));
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f) f.write(out.data(), std::streamsize(out.size()));
    if (!f) {
        Log::Line("Audio: can't write " + path);
        return false;
    }
    return true;
}

// On a false return pcm is untouched, but frequency may already hold the value from the format
// chunk.
bool WavFile::Read(const std::string& path, std::vector<int16_t>& pcm, int& frequency) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return false;
    int channels = 0, bits = 0;
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        uint32_t size = Get32(b + pos + 4);
        const unsigned char* body = b + pos + 8;
        if (pos + 8 + size > bytes.size()) return false;
        if (std::memcmp(b + pos, "fmt ", 4) == 0 && size >= 16) {
            if (Get16(body) != 1) return false;
            channels = Get16(body + 2);
            frequency = int(Get32(body + 4));
            bits = Get16(body + 14);
        } else if (std::memcmp(b + pos, "data", 4) == 0) {
            // Both are still 0 if no format chunk came before the data, so such a file is refused
            // here.
            if (bits != 16 || channels < 1) return false;
            // 10 bytes of stereo make 2 frames; the 2 bytes left over are dropped.
            size_t frames = size / (2 * size_t(channels));
            pcm.resize(frames);
            for (size_t i = 0; i < frames; ++i) pcm[i] = int16_t(Get16(body + i * 2 * size_t(channels)));
            return true;
        }
        // Chunks are padded to an even length and the size leaves the pad byte out: a 5-byte chunk
        // advances by 14.
        pos += 8 + size + (size & 1);
    }
    return false;
}

int WavFile::ExportLibrary(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int written = 0;
    // Names without a resident clip are skipped, and a failed write is not counted.
    for (const std::string& name : AudioLibrary::Names())
        if (AudioClip* clip = AudioLibrary::Resident(name))
            written += Write(*clip, folder + "/" + name + ".wav") ? 1 : 0;
    return written;
}
