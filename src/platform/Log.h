#pragma once

#include <functional>
#include <string>
#include <string_view>

// Plain log lines, no levels. Lines go to stderr; a test can install a sink to capture them.
namespace Log {
void Line(std::string_view text);
// Replaces where lines go (nullptr restores stderr). Returns the previous sink.
using Sink = std::function<void(std::string_view)>;
Sink SetSink(Sink sink);
// Silences stderr output (lines still reach an installed sink). Used by benchmarks and the headless demo.
void SetQuiet(bool quiet);
}  // namespace Log
