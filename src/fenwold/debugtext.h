// Debug text and the debug log line.
#pragma once

// Formats a message into the 256-byte debug log buffer (cut at its size). Nothing shows the buffer.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
