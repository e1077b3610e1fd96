// Debug text at packed character-cell positions (column in the high 16 bits, row in the low 16 bits,
// signed; pixels = cell x character size), drawn and emptied at every scene end, and the debug log line.
#pragma once
#include <cstdint>

// Formats a message into the 256-byte debug log buffer (cut at its size) and writes it to the debug
// log. Nothing in the game shows the buffer.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The last message DebugPrintf formatted.
const char* DebugPrintLastMessage();

// The ARGB colour of following entries; returns it.
uint32_t DebugPrintSetColor(uint32_t colour);

// Adds a text at a packed position with the current size and colour; dropped for the frame when the
// table or the pool is full.
void DebugPrintString(int32_t position, const char* text);

// The value with `digits` digits padded with 0 (10 and more count as 9).
void DebugPrintDecimal(int32_t position, int32_t value, int32_t digits);

// A formatted text (cut at 255 characters).
void DebugPrintFormat(int32_t position, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Format the value with "%0Nx" or "%0Nf" (N at most 9) and print nothing.
void DebugPrintHex(int32_t position, uint32_t value, int32_t digits);
void DebugPrintFloat(int32_t position, float value, int32_t digits);
