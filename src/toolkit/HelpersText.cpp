// Text, formatting and debug-description helpers of Helpers.
#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "toolkit/Colors.h"
#include "toolkit/Helpers.h"

namespace {
// Byte offset of the character `n` (0-based) of a UTF-8 text, or the text's size past its end.
size_t ByteOffsetOf(std::string_view text, int n) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the scan stops on the
    // first byte of a character and a cut there never splits one. For "aéb" (bytes 61 C3 A9 62), n
    // = 2 gives offset 3 and n = 3 gives the size, 4.
    size_t i = 0;
    for (int seen = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == n) return i;
    }
    return text.size();
}

// Number of children of `parent` (or of the scene's roots) named `name`, and the 1-based rank of `self`.
void Namesakes(const std::vector<const GameObject*>& siblings, const GameObject* self, int& rank,
               int& count) {
    // Both outputs are reset here, so callers may pass variables in any state. The rank stays 0 if
    // `self` is not among the siblings.
    rank = 0;
    count = 0;
    for (const GameObject* g : siblings) {
        if (g->name != self->name) continue;
        ++count;
        // The count already includes `self` at this point, which makes the rank 1-based: for
        // siblings A, B, A with `self` the last one, rank and count are both 2.
        if (g == self) rank = count;
    }
}

std::string OutlineLine(const std::string& indent, const GameObject* g,
                        const std::vector<const GameObject*>& siblings) {
    int rank = 0, count = 0;
    Namesakes(siblings, g, rank, count);
    std::string line = indent + "> " + g->name;
    // The rank is added just where the name alone is ambiguous, e.g. "> Coin: 2/3" for the second
    // of three siblings named Coin.
    if (count > 1) line += ": " + std::to_string(rank) + "/" + std::to_string(count);
    return line + "\n";
}

std::string Middle(const GameObject* g, const std::string& text) {
    if (!text.empty()) return "      :::      " + Helpers::ScenePath(g) + "\n" + text;
    return "\n" + Helpers::ScenePath(g);
}
}  // namespace

std::string Helpers::AddComma(long long number) {
    const char separator = Localization::CurrentLanguage() == "Vietnamese" ? '.' : ',';
    // The negation is done in unsigned arithmetic because negating the smallest long long directly
    // would overflow.
    unsigned long long magnitude =
        number < 0 ? 0ull - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (number < 0) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits still to come form whole groups of three.
        // "1234567" gets one at i = 1 (6 left) and at i = 4 (3 left); the i > 0 test keeps
        // "123456" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string Helpers::ToTime(float time) {
    // NaN and the infinities become 0 and print as "0:00". The clamp on the next line keeps huge
    // finite values inside the range of long long, since converting a float beyond it is
    // undefined.
    if (!std::isfinite(time)) time = 0;
    long long whole = static_cast<long long>(std::trunc(std::clamp(time, -9.0e15f, 9.0e15f)));
    long long minutes = whole / 60, seconds = whole % 60;
    std::string s = std::to_string(seconds < 0 ? -seconds : seconds);
    // Pads to two digits, so 65 seconds read "1:05" and not "1:5".
    if (s.size() < 2) s.insert(0, "0");
    return std::to_string(minutes) + ":" + (seconds < 0 ? "-" : "") + s;
}

std::string Helpers::Localize(const std::string& term) {
    const std::string& t = Localization::Get(term);
    // An empty translation counts as none, so a term whose entry is blank shows its own key.
    return t.empty() ? term : t;
}

std::string Helpers::Color(const std::string& text, ::Color colour) {
    return "<color=#" + Colors::Hex(colour) + ">" + text + "</color>";
}

std::string Helpers::Color(const std::string& text, const std::string& colourText) {
    return "<color=" + colourText + ">" + text + "</color>";
}

int Helpers::Length(std::string_view text) {
    int n = 0;
    // Uses the same lead-byte test as ByteOffsetOf; the two must agree, because Left and Mid
    // compare counts from here with offsets from there.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Helpers::NotCloneName(const std::string& name) {
    int length = Length(name);
    // The ending is cut by length without being compared to "(Clone)", so pass names of clones:
    // "Coin(Clone)" has 11 characters and keeps 4, and a name of exactly 7 becomes empty.
    if (length < 7) return name;
    return Left(name, length - 7);
}

std::string Helpers::Left(const std::string& value, int maxLength) {
    if (value.empty() || maxLength < 0 || maxLength >= Length(value)) return value;
    return value.substr(0, ByteOffsetOf(value, maxLength));
}

std::string Helpers::Mid(const std::string& value, int startNum, int maxLength) {
    if (value.empty() || maxLength < 0 || maxLength >= Length(value)) return value;
    int length = Length(value);
    // A start equal to the length is accepted and yields an empty cut; anything beyond is logged
    // and pulled back into the text.
    if (startNum < 0 || startNum > length) {
        Log::Line("Mid: startNum out of range");
        startNum = std::clamp(startNum, 0, length);
    }
    size_t from = ByteOffsetOf(value, startNum);
    // The end is capped at the text's length: for "Hello" with start 3 and maxLength 4 it is
    // min(5, 7) = 5, giving "lo".
    size_t to = ByteOffsetOf(value, std::min(length, startNum + maxLength));
    return value.substr(from, to - from);
}

std::string Helpers::ScenePath(const GameObject* object) {
    if (!object) return "";
    std::string path = object->name;
    // Walks from the object to its root, putting each ancestor's name in front, so the root ends
    // up first.
    for (const Transform* t = object->transform->parent(); t; t = t->parent())
        path = t->gameObject->name + "/" + path;
    return path;
}

std::string Helpers::SiblingIndexString(const GameObject* object) {
    // The empty result doubles as a signal: the GameObject version of GoInfo logs nothing when it
    // gets one.
    if (!object || !object->scene()) return "";
    int depth = 0;
    for (const Transform* t = object->transform->parent(); t; t = t->parent()) ++depth;
    std::string indent;
    for (int i = 0; i < depth + 2; ++i) indent += "----";
    std::string lines;
    std::vector<const GameObject*> siblings;
    const GameObject* g = object;
    while (const Transform* parent = g->transform->parent()) {
        siblings.clear();
        for (const Transform* c : parent->children()) siblings.push_back(c->gameObject);
        // Each new line goes in front of those collected so far, which puts ancestors above their
        // descendants.
        lines = OutlineLine(indent, g, siblings) + lines;
        indent.resize(indent.size() - 4);
        g = parent->gameObject;
    }
    // The loop ends with `g` at the topmost object. It has no parent to list its siblings, so the
    // scene's roots take that role.
    siblings.clear();
    for (const GameObject* r : object->scene()->roots()) siblings.push_back(r);
    lines = OutlineLine(indent, g, siblings) + lines;
    indent.resize(indent.size() >= 4 ? indent.size() - 4 : 0);
    return indent + "> " + kSceneName + "\n" + lines;
}

void Helpers::GoInfo(const GameObject* object, const std::string& text) {
    std::string outline = SiblingIndexString(object);
    if (outline.empty()) return;
    Log::Line("[GoInfo(): \"" + object->name + "\"]" + Middle(object, text) + "\n// Path:\n" + outline);
}

std::string Helpers::GoInfo(const Component* component, const std::string& text) {
    // Null has to be ruled out before typeid(*component) below dereferences the pointer.
    if (!component || !component->gameObject) return "[GoInfo(): none]";
    const GameObject* g = component->gameObject;
    return "[" + TypeName(typeid(*component)) + ".GoInfo(): \"" + g->name + "\"]" + Middle(g, text) +
           "\n// Path:\n" + SiblingIndexString(g);
}

void Helpers::Check(bool& flag, bool condition, const Void& callback) {
    if (!flag || !condition) return;
    // The flag is cleared before the callback runs, so a callback that reaches Check again with
    // the same flag does not fire twice, and one that sets the flag re-arms the trigger. An empty
    // callback still uses the flag up.
    flag = false;
    if (callback) callback();
}

void Helpers::TwoBoolSwitcher(bool& a, bool& b, bool& last_is_a) {
    // Equal switches mean that one of them was just changed, and the side that was not last wins.
    // With a on and last_is_a true, turning b on makes both true and a goes off; turning a off
    // makes both false and b comes on.
    if (a == b) {
        if (last_is_a) {
            a = false;
            b = true;
            last_is_a = false;
        } else {
            a = true;
            b = false;
            last_is_a = true;
        }
    } else if (a && !last_is_a) {
        last_is_a = true;
    }
}

std::string Helpers::Describe(const Component* component) {
    if (!component) return "none";
    std::string name = component->gameObject ? component->gameObject->name : std::string("?");
    return name + " (" + TypeName(typeid(*component)) + ")";
}

std::string Helpers::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If demangling
    // fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}
