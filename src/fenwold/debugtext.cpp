/*
 * Collects debug text through a frame and draws it in one pass. Each print call formats its text,
 * and Add turns the packed cell position into pixels and stores an entry with the size and colour
 * in force at that moment. DebugPrintInit hands over the static block behind the entries, and
 * DebugTextFlush draws what has gathered, then empties the table. DebugPrintf stands apart: it
 * writes to the log and adds no entry.
 */
#include "fenwold/debugtext.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "fenwold/display.h"
#include "fenwold/sysrecords.h"
#include "host/debuglog.h"
#include "render/GraphicsSetup.h"
#include "render/debugfont.h"
#include "render/texlist.h"
#include "render/texture.h"

namespace {

// The last message; nothing in the game shows it, so each line also goes to the debug log.
char g_debugLog[256];

float g_charSize = 8.0f;
uint32_t g_colour = 0xFFBFBFBFu;

// 128 entries and a 2048-byte pool in one block sized for our entry records.
constexpr int32_t kEntries = 128;
constexpr int32_t kPoolSize = 2048;
alignas(DebugTextEntry) unsigned char g_block[sizeof(DebugTextEntry) * kEntries + kPoolSize];

// With size 8, packed 0x0002FFFF is column 2, row -1, so x = 16 and y = -8. The number printers
// pass stack buffers, so the text must be copied before DebugPrintAdd returns.
void Add(int32_t packed, const char* text) {
    const int32_t column = static_cast<int16_t>(static_cast<uint32_t>(packed) >> 16);
    const int32_t row = static_cast<int16_t>(packed & 0xFFFF);
    const int32_t size = static_cast<int32_t>(g_charSize);
    DebugTextEntry e{};
    e.x = static_cast<int16_t>(column * size);
    e.y = static_cast<int16_t>(row * size);
    e.size = static_cast<uint32_t>(static_cast<int16_t>(size));
    e.colour = g_colour;
    e.text = text;
    DebugPrintAdd(e);
}

// Keeps the width to one digit: 0 gives 1, 12 gives 9. A negative width must not reach "%0*d",
// which would read it as left alignment.
int32_t Digits(int32_t digits) {
    if (digits < 1) return 1;
    return digits >= 10 ? 9 : digits;
}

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

void DebugPrintInit() {
    g_charSize = 8.0f;
    g_colour = 0xFFBFBFBFu;
    DebugPrintSetBuffer(g_block, static_cast<int32_t>(sizeof g_block), kEntries, kPoolSize);
}

void DebugPrintSetFontSize(int32_t size) {
    g_charSize = static_cast<float>(static_cast<int16_t>(size));
}

uint32_t DebugPrintSetColor(uint32_t colour) {
    g_colour = colour;
    return colour;
}

void DebugPrintString(int32_t position, const char* text) {
    Add(position, text);
}

// The digit count is a minimum and the sign takes one place: 42 with 5 gives 00042, -5 with 3
// gives -05, and 12345 with 3 is printed whole.
void DebugPrintDecimal(int32_t position, int32_t value, int32_t digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", Digits(digits), value);
    Add(position, text);
}

void DebugPrintFormat(int32_t position, const char* format, ...) {
    if (format == nullptr) return;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Add(position, text);
}

void DebugPrintHex(int32_t, uint32_t value, int32_t digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*x", Digits(digits), value);
}

void DebugPrintFloat(int32_t, float value, int32_t digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%0*f", Digits(digits), static_cast<double>(value));
}

void DebugTextFlush() {
    int32_t count = 0;
    const DebugTextEntry* entries = DebugPrintEntries(&count);
    if (entries == nullptr) return;
    hxSetCurrentTexList(GetDebugFontTexList());
    Begin2DTexturedDraw(true);
    hxBindTextureOfList(0); // the glyph sheet
    constexpr float kCell = 1.0f / 16.0f;
    // Pulls each glyph's edges inward so that sampling does not pick up the neighbouring cell.
    constexpr float kInset = 1.0f / 1024.0f;
    for (int32_t n = 0; n < count; ++n) {
        const DebugTextEntry& e = entries[n];
        Set2DTextureAndColor(e.colour);
        const float size = static_cast<float>(static_cast<int32_t>(e.size));
        for (int32_t i = 0; e.text[i] != '\0'; ++i) {
            // The sheet is 16 by 16 cells indexed by character code: 'A' (0x41) is column 1, row
            // 4. Without the unsigned cast, codes from 128 up could turn negative and miss their
            // row.
            const unsigned c = static_cast<unsigned char>(e.text[i]);
            const float u = static_cast<float>(c & 15) / 16.0f;
            const float v = static_cast<float>(c >> 4) / 16.0f;
            DrawTexturedRect2D(static_cast<float>(e.x) + static_cast<float>(i) * size,
                               static_cast<float>(e.y), size, size, -1.0f, u + kInset, v + kInset,
                               u + kCell - kInset, v + kCell - kInset);
        }
    }
    End2DTexturedDraw();
    // Without this the same entries would be drawn again at the next flush.
    DebugPrintClear();
}
