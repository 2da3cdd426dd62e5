/*
 * Plays a text script against the running game, one line per frame. Load turns the file into a
 * list of trimmed lines, and Update takes the next one, picks a branch by its prefix, and waits,
 * compares a state, injects input or passes the line on as a game command. The Run helpers each
 * parse one input line and answer false when it can't be carried out. Update turns that into a
 * logged failure, a raised flag and a quit.
 */
#include "content/ScriptRunner.h"

#include <charconv>
#include <sstream>

#include "core/GameController.h"
#include "core/GameControllerCommands.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualGamepad.h"
#include "player/PlayerController.h"

namespace {
// KeyCode::None doubles as the answer for an unknown name. Letters are counted up from KeyCode::A,
// so "C" gives A + 2, which needs the letter codes to be consecutive.
KeyCode KeyNamed(std::string_view name) {
    if (name == "Left") return KeyCode::LeftArrow;
    if (name == "Right") return KeyCode::RightArrow;
    if (name == "Space") return KeyCode::Space;
    if (name == "Return") return KeyCode::Return;
    if (name == "Escape") return KeyCode::Escape;
    if (name == "Up") return KeyCode::UpArrow;
    if (name == "Down") return KeyCode::DownArrow;
    // Single letters: the steering and aiming keys.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return KeyCode(int(KeyCode::A) + (name[0] - 'A'));
    return KeyCode::None;
}

// "key NAME down|up": false for an unknown key or state.
bool RunKey(const std::string& line) {
    // Update has already matched "key ", so four characters are there to skip.
    std::istringstream in(line.substr(4));
    std::string name, state;
    in >> name >> state;
    KeyCode key = KeyNamed(name);
    // A missing state leaves the string empty and is refused here too.
    if (key == KeyCode::None || (state != "down" && state != "up")) return false;
    Input::InjectKey(key, state == "down");
    return true;
}

// "touch ID began|moved|ended X Y" with X, Y in world units: false when malformed.
bool RunTouch(const std::string& line) {
    std::istringstream in(line.substr(6));
    int id = 0;
    std::string phase;
    float x = 0, y = 0;
    // All four fields must parse, or nothing is injected.
    if (!(in >> id >> phase >> x >> y)) return false;
    TouchPhase p;
    if (phase == "began")
        p = TouchPhase::Began;
    else if (phase == "moved")
        p = TouchPhase::Moved;
    else if (phase == "ended")
        p = TouchPhase::Ended;
    else
        return false;
    Camera* camera = Camera::main();
    if (!camera) return false;
    // Scripts give world points but Input takes screen points, so the main camera converts them;
    // without a camera the line fails.
    Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
    Input::InjectTouch(id, p, {screen.x, screen.y});
    return true;
}
// "mouse down|up|move X Y" with X, Y in world units: the left button, or the pointer moving.
bool RunMouse(const std::string& line) {
    std::istringstream in(line.substr(6));
    std::string action;
    float x = 0, y = 0;
    if (!(in >> action >> x >> y)) return false;
    Input::MouseAction a;
    if (action == "down")
        a = Input::MouseAction::Down;
    else if (action == "up")
        a = Input::MouseAction::Up;
    else if (action == "move")
        a = Input::MouseAction::Move;
    else
        return false;
    Camera* camera = Camera::main();
    if (!camera) return false;
    Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
    Input::InjectMouse(a, {screen.x, screen.y});
    return true;
}

// "pad attach|detach", "pad axis NAME VALUE" (-1..1, y up), "pad button NAME down|up", with SDL's names
// of axes and buttons: false when malformed or refused.
bool RunPad(const std::string& line) {
    std::istringstream in(line.substr(4));
    std::string what, name, state;
    in >> what;
    // The result is passed on, so a refused gamepad fails the script.
    if (what == "attach") return VirtualGamepad::Attach();
    if (what == "detach") {
        VirtualGamepad::Detach();
        return true;
    }
    float value = 0;
    // A failed read falls through both tests to the final false.
    if (what == "axis" && in >> name >> value) return VirtualGamepad::SetAxis(name, value);
    if (what == "button" && in >> name >> state && (state == "down" || state == "up"))
        return VirtualGamepad::SetButton(name, state == "down");
    return false;
}
}  // namespace

// Lines are appended to those already held.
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
        // A blank line gives npos, and testing that first keeps line[start] in range.
        if (start == std::string::npos || line[start] == '#') continue;
        lines_.push_back(line.substr(start));
    }
    return true;
}

void ScriptRunner::Update() {
    // After "wait 30" the next 29 updates return here and the 30th runs the following line. "wait
    // 0" and "wait 1" both continue on the next frame.
    if (waitFrames_ > 0 && --waitFrames_ > 0) return;
    GameController* gc = GameController::Current();
    auto fail = [](const std::string& why) {
        Log::Line("Script failed: " + why);
        failed = true;
        Application::Quit();
    };
    if (!gc) return fail("no game controller");
    if (next_ >= lines_.size()) {
        Log::Line("Script done");
        Application::Quit();
        // Switched off so that the end is reported only once if more frames run before the game
        // quits.
        SetEnabled(false);
        return;
    }
    const std::string& line = lines_[next_++];
    if (line.rfind("wait ", 0) == 0) {
        int n = 0;
        // Fails when no number follows or when it overflows an int.
        auto r = std::from_chars(line.data() + 5, line.data() + line.size(), n);
        if (r.ec != std::errc() || n < 0) return fail("bad wait: " + line);
        waitFrames_ = n;
        return;
    }
    // Must come before the plain "expect " test, which would match this line as well and compare
    // "player ACTION" with the screen state.
    if (line.rfind("expect player ", 0) == 0) {
        std::string want = line.substr(14);
        PlayerController* tank = PlayerController::instance;
        // Without a tank the placeholder text is compared, so the failure message still reads
        // well.
        std::string have = tank ? PlayerController::PlayerStateName(tank->playerState) : "(no tank)";
        if (want != have) return fail("expected the tank in " + want + ", it is in " + have);
        return;
    }
    if (line.rfind("expect ", 0) == 0) {
        std::string want = line.substr(7);
        std::string have = GameController::StateName(gc->state);
        if (want != have) return fail("expected " + want + ", state is " + have);
        return;
    }
    if (line.rfind("key ", 0) == 0) {
        if (!RunKey(line)) return fail("bad key: " + line);
        return;
    }
    if (line.rfind("mouse ", 0) == 0) {
        if (!RunMouse(line)) return fail("bad mouse: " + line);
        return;
    }
    if (line.rfind("pad ", 0) == 0) {
        if (!RunPad(line)) return fail("bad pad: " + line);
        return;
    }
    if (line.rfind("touch ", 0) == 0) {
        if (!RunTouch(line)) return fail("bad touch: " + line);
        return;
    }
    std::string error;
    // Whatever no prefix claimed is tried as a command, and its error text becomes the failure
    // message.
    if (!GameControllerCommands::Run(*gc, line, error)) return fail(error);
}
