#include "content/ScriptRunner.h"

#include <charconv>
#include <sstream>

#include "core/GameController.h"
#include "core/GameControllerCommands.h"
#include "platform/Application.h"

bool ScriptRunner::Load(const std::string& path) {
    std::string text;
    if (!Storage::ReadFile(path, text)) {
        Log::Line("Can't read script " + path);
        return false;
    }
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] == '#') continue;
        lines_.push_back(line.substr(start));
    }
    return true;
}

void ScriptRunner::Update() {
    if (waitFrames_ > 0 && --waitFrames_ > 0) return;
    GameController* gc = gameController();
    auto fail = [](const std::string& why) {
        Log::Line("Script failed: " + why);
        failed = true;
        Application::Quit();
    };
    if (!gc) return fail("no game controller");
    if (next_ >= lines_.size()) {
        Log::Line("Script done");
        Application::Quit();
        SetEnabled(false);
        return;
    }
    const std::string& line = lines_[next_++];
    if (line.rfind("wait ", 0) == 0) {
        int n = 0;
        auto r = std::from_chars(line.data() + 5, line.data() + line.size(), n);
        if (r.ec != std::errc() || n < 0) return fail("bad wait: " + line);
        waitFrames_ = n;
        return;
    }
    if (line.rfind("expect ", 0) == 0) {
        std::string want = line.substr(7);
        std::string have = GameController::StateName(gc->state);
        if (want != have) return fail("expected " + want + ", state is " + have);
        return;
    }
    std::string error;
    if (!GameControllerCommands::Run(*gc, line, error)) return fail(error);
}
