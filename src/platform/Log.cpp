/*
 * Hands each line to the installed sink or, without one, writes it to stderr unless quiet.
 */
#include "platform/Log.h"

#include <cstdio>

namespace {
Log::Sink g_sink;
bool g_quiet = false;
}  // namespace

void Log::Line(std::string_view text) {
    if (g_sink) {
        g_sink(text);
        return;
    }
    if (g_quiet) return;
    // A string_view needn't end in NUL, so the length is passed.
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}
