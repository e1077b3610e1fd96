/*
 * Writes debug text to standard error unless an atomic flag mutes it; formatted messages pass
 * through the plain text function.
 */
#include "host/debuglog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace host {

namespace {

std::atomic<bool> g_muted{false};

} // namespace

void MuteDebugOutput(bool muted) {
    g_muted = muted;
}

void OutputDebugText(const char* text) {
    if (text == nullptr || g_muted) return;
    std::fwrite(text, 1, std::strlen(text), stderr);
}

void OutputDebugFormat(const char* format, ...) {
    if (g_muted) return;
    char buffer[4096];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 4095 characters plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    OutputDebugText(buffer);
}

} // namespace host
