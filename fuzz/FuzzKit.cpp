/*
 * Gives the fuzz targets a scratch folder made on first use, a switch that silences the log, and a
 * whole-file write. A failure to make the folder or to write ends the process.
 */
#include "FuzzKit.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"

namespace FuzzKit {

const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "flakstorm-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so from here on pattern holds the real path.
        if (!mkdtemp(pattern.data())) {
            std::perror("flakstorm fuzz: can't make a scratch folder");
            std::abort();
        }
        return pattern;
    }();
    return folder;
}

void Quiet() {
    Log::SetQuiet(true);
}

void WriteBytes(const std::string& path, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), std::streamsize(data.size()));
    if (!out) {
        std::fprintf(stderr, "flakstorm fuzz: can't write %s\n", path.c_str());
        std::abort();
    }
}

}  // namespace FuzzKit
