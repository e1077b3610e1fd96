#include "host/debuglog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace host {

void OutputDebugText(const char* text) {
    if (text == nullptr) return;
    std::fwrite(text, 1, std::strlen(text), stderr);
}

void OutputDebugFormat(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    OutputDebugText(buffer);
}

} // namespace host
