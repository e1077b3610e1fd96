#include "fenwold/debugtext.h"

#include <cstdarg>
#include <cstdio>

#include "host/debuglog.h"

namespace {

// The last message; nothing in the game shows it, so each line also goes to the debug log.
char g_debugLog[256];

} // namespace

void DebugPrintf(const char* format, ...) {
    if (format == nullptr) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(g_debugLog, sizeof g_debugLog, format, args);
    va_end(args);
    host::OutputDebugText(g_debugLog);
}

const char* DebugPrintLastMessage() {
    return g_debugLog;
}
