// Debug text and the debug log line.
#pragma once

// Formats a message into the 256-byte debug log buffer (cut at its size) and writes it to the debug
// log. Nothing in the game shows the buffer.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The last message DebugPrintf formatted.
const char* DebugPrintLastMessage();
