#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Shared set-up of the fuzz targets: a private scratch folder, silent logging, and the input as text.
namespace FuzzKit {
// Makes (once) and answers an empty folder of this process under the system's temporary folder
// ($TMPDIR; fuzz/run.sh points it at a folder in memory and removes it afterwards).
const std::string& ScratchFolder();
// Silences the log, so a run spends its time in the code under test.
void Quiet();
// Writes `data` to `path` as it is (bytes, NUL included); aborts when it can't, as the target would
// otherwise test nothing.
void WriteBytes(const std::string& path, std::string_view data);
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
}  // namespace FuzzKit
