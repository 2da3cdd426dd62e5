/*
 * Keeps one process-wide asset root and builds the path of each packed file from it. The root
 * starts as the compiled-in folder, so lookups work before Locate or SetRoot replaces it.
 */
#include "platform/Assets.h"

#include <filesystem>
#include <vector>

#include "platform/Storage.h"

namespace {
std::string g_root = FLAKSTORM_ASSET_DIR;

bool LooksLikeAssets(const std::filesystem::path& p) {
    // With an error code, a path that cannot be examined counts as no match instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(p / "config", ec) && std::filesystem::is_directory(p / "lang", ec);
}
}  // namespace

bool Assets::Locate(const std::string& executablePath) {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (!executablePath.empty()) {
        fs::path exe = fs::path(executablePath).parent_path();
        candidates.push_back(exe / "assets");
        candidates.push_back(exe / ".." / "assets");
        // An installed game: <prefix>/bin/flakstorm with <prefix>/share/flakstorm/assets.
        candidates.push_back(exe / ".." / "share" / "flakstorm" / "assets");
    }
#ifdef FLAKSTORM_INSTALLED_ASSET_DIR
    candidates.push_back(FLAKSTORM_INSTALLED_ASSET_DIR);
#endif
    candidates.push_back(FLAKSTORM_ASSET_DIR);
    // The first match wins, so folders near the executable beat the compiled-in ones; without a
    // match the root stays unchanged.
    for (auto& c : candidates)
        if (LooksLikeAssets(c)) {
            // Resolves the "..", so /opt/bin/../assets is stored as /opt/assets.
            g_root = fs::weakly_canonical(c).string();
            return true;
        }
    return false;
}

void Assets::SetRoot(std::string root) {
    g_root = std::move(root);
}
const std::string& Assets::Root() {
    return g_root;
}
std::string Assets::PathOf(const std::string& relative) {
    return g_root + "/" + relative;
}
bool Assets::ReadText(const std::string& relative, std::string& out) {
    return Storage::ReadFile(PathOf(relative), out);
}
