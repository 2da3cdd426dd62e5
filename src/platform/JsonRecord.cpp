/*
 * Checks, reads and repairs JSON text, and prepares floats for writing. Parse runs two passes:
 * CheckShape first walks the text with a ShapeCheck that keeps no values, and only text that
 * passes is built into a Json tree. TooDeep uses the first pass alone. Relax is a separate scan
 * over the raw characters that swaps unreadable bare words for null and reports them to a Notes,
 * which holds its lines back until Log is called.
 */
#include "platform/JsonRecord.h"

#include <cctype>

#include "platform/CharConv.h"
#include "platform/Log.h"

namespace JsonRecord {
namespace {

// Follows the parser's events without keeping any value, counting the nesting; stops at the first
// level too deep or the first syntax error.
class ShapeCheck : public nlohmann::json_sax<Json> {
public:
    bool tooDeep = false;
    std::string error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // The library's text starts with its own tag ("[json.exception.parse_error.101] "); drop it.
        std::string what = e.what();
        size_t tag = what.find("] ");
        error = tag == std::string::npos ? what : what.substr(tag + 2);
        return false;
    }

private:
    int depth_ = 0;
    // Counts the new level before testing it, so with a limit of 32 the 32nd open bracket passes
    // and the 33rd stops the parse.
    bool Enter() {
        if (++depth_ <= kMaxDepth) return true;
        tooDeep = true;
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }
};

// Runs the shape check; answers false with the reason on the first fault.
bool CheckShape(std::string_view text, std::string& error, bool& tooDeep) {
    tooDeep = false;
    // The parser takes a NUL byte for the end of the text, so "{} NUL garbage" would pass as "{}".
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error = "a NUL byte at byte " + std::to_string(nul) + " (bytes after the value?)";
        return false;
    }
    ShapeCheck check;
    // sax_parse is strict by default, so anything but whitespace after the value arrives as a
    // parse_error.
    bool ok = Json::sax_parse(text.begin(), text.end(), &check);
    tooDeep = check.tooDeep;
    if (ok) return true;
    error = check.error.empty() ? "not valid JSON" : check.error;
    return false;
}

// The signs and the dot belong to a word so that -1.5e+3 is judged whole; the cast is needed
// because isalnum is undefined for negative char values.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == '_';
}

// One open array or object of the lenient scan, for naming the member a replaced value belongs to.
struct Open {
    bool object;
    std::string key;
    size_t index = 0;
};
}  // namespace

void Notes::Add(const std::string& where, const std::string& what) {
    // Counting goes on past the limit so that Log can state the excess: 8 notes give 5 lines and
    // then "and 3 more".
    if (++count_ <= kLogged) kept_.push_back("JSON member " + where + " " + what);
}

void Notes::AddLine(std::string line) {
    if (++count_ <= kLogged) kept_.push_back(std::move(line));
}

void Notes::Log() {
    for (const std::string& line : kept_) Log::Line(line);
    if (count_ > kLogged)
        Log::Line("... and " + std::to_string(count_ - kLogged) + " more JSON members like these");
    kept_.clear();
    count_ = 0;
}

bool Parse(std::string_view text, Json& out, std::string& error, bool* tooDeep) {
    bool deep = false;
    bool ok = CheckShape(text, error, deep);
    if (tooDeep) *tooDeep = deep;
    if (!ok) return false;
    // The false turns exceptions off, so a failure here comes back as a discarded value instead.
    out = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!out.is_discarded()) return true;
    error = "not valid JSON";
    return false;
}

bool TooDeep(std::string_view text) {
    std::string error;
    bool deep = false;
    CheckShape(text, error, deep);
    return deep;
}

bool Relax(std::string_view text, std::string& out, Notes& notes, const std::string& where) {
    std::vector<Open> open;
    auto path = [&] {
        std::string p = where;
        // Under where "json", the NaN in {"a":[1,NaN]} is named json.a[1].
        for (const Open& o : open) p += o.object ? "." + o.key : "[" + std::to_string(o.index) + "]";
        return p;
    };
    out.clear();
    out.reserve(text.size());
    bool replaced = false;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        char c = text[i];
        if (c == '"') {
            size_t j = i + 1;
            while (j < n && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            j = std::min(j + 1, n);
            out.append(text.substr(i, j - i));
            // Only a string followed by a colon is a key. Finding that colon also proves the
            // string was closed, so j - i - 2 can't wrap below zero.
            size_t k = j;
            while (k < n && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
            if (!open.empty() && open.back().object && k < n && text[k] == ':')
                open.back().key = std::string(text.substr(i + 1, j - i - 2));
            i = j;
        } else if (c == '{' || c == '[') {
            // Caps the stack at the depth the parser would refuse anyway; out is then cut short,
            // so use it only after an answer of true.
            if (open.size() >= size_t(kMaxDepth)) return false;
            open.push_back({c == '{', {}, 0});
            out += c;
            ++i;
        } else if (c == '}' || c == ']') {
            if (!open.empty()) open.pop_back();
            out += c;
            ++i;
        } else if (c == ',') {
            if (!open.empty() && !open.back().object) ++open.back().index;
            out += c;
            ++i;
        } else if (IsWordChar(c)) {
            size_t j = i;
            while (j < n && IsWordChar(text[j])) ++j;
            std::string_view word = text.substr(i, j - i);
            if (Json::accept(word)) {
                out.append(word);
            } else {
                notes.Add(path(),
                          "holds " + std::string(word.substr(0, 40)) + ", which can't be read; dropped");
                out += "null";
                replaced = true;
            }
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return replaced;
}

double ShortestFloat(float f) {
    // NaN and infinity pass straight through; the JSON library dumps them as null.
    if (!std::isfinite(f)) return f;
    char buf[32];
    char* end = CharConv::ShortestFloat(buf, sizeof buf, f);
    // 0.7f widened directly is about 0.699999988, but its shortest text "0.7" reads back as the
    // double 0.7, which dumps as 0.7.
    double d = f;
    CharConv::FromChars(buf, end, d);
    return d;
}
}  // namespace JsonRecord
