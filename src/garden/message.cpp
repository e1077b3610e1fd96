/*
 * Loads message files by language, hands out their strings and expands the messages nested in
 * them. Loading builds the file name, reads the bytes and has the parser check the whole offset
 * table before the offsets are rewritten in place; lookups then trust that table. Returned strings
 * point into the loaded bytes, so they last only until the file is freed. The use count brackets
 * the set-up and release of fonts and glyph texture, and one palette serves all callers.
 */
#include "garden/message.h"

#include "garden/glyphfont.h"
#include "garden/text.h"

#include "fenwold/vz_maloc.h"
#include "host/debuglog.h"
#include "orv/AppMain.h"
#include "stageload.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kLanguageLetters[] = "jefsge";
constexpr int32_t kLanguageItalian = 5;
constexpr int32_t kLanguageEnglish = 1;
constexpr uint8_t kEscape = 5;
constexpr uint32_t kEndMarker = 0xFFFFFFFFu;
constexpr int32_t kPaletteSize = 16;

int32_t g_useCount = 0;
int32_t g_palette[kPaletteSize] = {};

uint32_t ReadBigEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}

uint32_t ReadNative(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Appends one byte when there is room for it and the final 0.
void Put(char* out, size_t capacity, size_t& n, char c) {
    if (n + 1 < capacity) out[n++] = c;
}

// Depth starts at 0 and grows by one per inserted message, so a message that names itself stops at
// depth 4 instead of recursing without end.
void Expand(char* out, size_t capacity, size_t& n, const char* message, const PomiMessageFile* file,
            int32_t depth) {
    for (const char* p = message; *p != 0; ++p) {
        if (static_cast<uint8_t>(*p) != kEscape) {
            Put(out, capacity, n, *p);
            continue;
        }
        if (p[1] == 0 || p[2] == 0) return; // an escape cut off by the end of the message
        // Each digit counts from '0' in base 16: the characters '1' and '2' give 1 x 16 + 2 = 18.
        const int32_t index = (p[1] - '0') * 16 + (p[2] - '0');
        p += 2;
        const char* inner = al_getmessage(file, index);
        if (inner == nullptr || depth >= kMessageExpandDepth) {
            host::OutputDebugFormat("al_expandmessage: message %d is not inserted\n", index);
            continue;
        }
        Expand(out, capacity, n, inner, file, depth + 1);
    }
}

} // namespace

int32_t al_parsemessagefile(uint8_t* bytes, size_t size) {
    if (bytes == nullptr) return -1;
    // The table: whole 4-byte entries inside the file, up to the end marker.
    size_t count = 0;
    for (;; ++count) {
        // An empty image, or a table without a marker, ends here before the next read would leave
        // the bytes.
        if ((count + 1) * 4 > size) return -1;
        uint32_t v = ReadBigEndian(bytes + count * 4);
        if (v == kEndMarker) break;
        if (v >= size || std::memchr(bytes + v, 0, size - v) == nullptr) return -1;
    }
    // Starts only after every offset has passed, so a refused image stays unchanged. The marker is
    // included, being the same in either byte order.
    for (size_t i = 0; i <= count; ++i) {
        uint32_t v = ReadBigEndian(bytes + i * 4);
        std::memcpy(bytes + i * 4, &v, sizeof v);
    }
    return static_cast<int32_t>(count);
}

void al_messagefilename(char* out, size_t capacity, const char* name, int32_t language) {
    // Italian falls to English here together with numbers out of range, which keeps the letter
    // index within 0 to 4.
    if (language < 0 || language >= kLanguageItalian) language = kLanguageEnglish;
    std::snprintf(out, capacity, "%s_%c.bin", name, kLanguageLetters[language]);
}

PomiMessageFile* al_loadmessagefile(const char* name) {
    return al_loadmessagefilelang(name, GetScreenSettings().language);
}

PomiMessageFile* al_loadmessagefilelang(const char* name, int32_t language) {
    char fileName[128];
    al_messagefilename(fileName, sizeof fileName, name, language);
    uint8_t* bytes = nullptr;
    uint32_t size = 0;
    if (LoadSystemFile(fileName, &bytes, &size) != 0 || bytes == nullptr) {
        // The reader has named every refusal but a missing file.
        if (!SystemFilePresent(fileName))
            host::OutputDebugFormat("al_loadmessagefile: %s is missing\n", fileName);
        return nullptr;
    }
    int32_t count = al_parsemessagefile(bytes, size);
    if (count < 0) {
        host::OutputDebugFormat("al_loadmessagefile: %s is damaged (its offsets leave the file)\n", fileName);
        SysFree(bytes);
        return nullptr;
    }
    auto* file = static_cast<PomiMessageFile*>(std::malloc(sizeof(PomiMessageFile)));
    if (file == nullptr) {
        SysFree(bytes);
        return nullptr;
    }
    *file = PomiMessageFile{bytes, size, count};
    return file;
}

// Two allocators are involved: the bytes come from the file loader and go back through SysFree,
// the record comes from malloc.
void al_freemessagefile(PomiMessageFile* file) {
    if (file == nullptr) return;
    SysFree(file->bytes);
    std::free(file);
}

const char* al_getmessage(const PomiMessageFile* file, int32_t i) {
    if (file == nullptr || i < 0 || i >= file->count) return nullptr;
    return reinterpret_cast<const char*>(file->bytes + ReadNative(file->bytes + static_cast<size_t>(i) * 4));
}

int32_t al_expandmessage(char* out, size_t capacity, const char* message, const PomiMessageFile* file) {
    size_t n = 0;
    if (message != nullptr) Expand(out, capacity, n, message, file, 0);
    // Put always leaves room for this 0; with capacity 0 nothing is written at all.
    if (capacity > 0) out[n] = 0;
    return static_cast<int32_t>(n);
}

int32_t al_openmessage() {
    // Only the step from 0 to 1 does the set-up, so nested opens keep the glyph cache and any
    // palette changes.
    if (g_useCount++ == 0) {
        al_loadglyphfonts();
        al_makeglyphtexture();
        al_clearglyphcache();
        al_settextspacing(2, 2, 8);
        for (int32_t& c : g_palette)
            c = -1;
    }
    return g_useCount;
}

void al_closemessage() {
    // A close without an open must not take the count below 0, or the next open would skip the
    // set-up.
    if (g_useCount <= 0) return;
    if (--g_useCount > 0) return;
    al_releaseglyphtexture();
    al_freeglyphfonts();
}

int32_t al_getmessageusecount() {
    return g_useCount;
}

void al_settextcolor(int32_t n, int32_t colour) {
    if (n >= 0 && n < kPaletteSize) g_palette[n] = colour;
}

int32_t al_gettextcolor(int32_t n) {
    return n >= 0 && n < kPaletteSize ? g_palette[n] : -1;
}
