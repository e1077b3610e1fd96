/*
 * Turns a message file's bytes into a field hint table. The three public parsers share Parse and
 * differ in layout base, walker count and whether an offset of 0 stands for none. Parse checks the
 * header and table, copies the file, then builds each entry's script and text pointers; a failed
 * check goes through Refuse, which empties the result.
 */
#include "fields/fieldmessages.h"

#include "fenwold/debugtext.h"

#include <cstring>

namespace {

constexpr uint16_t kScriptEnd = 0xFFFF, kScriptNext = 0xFFFE;
constexpr size_t kEntryBytes = 8;

struct Source {
    const uint8_t* data;
    size_t size;
    uint32_t base;
    bool zeroIsNone;
};

bool Read32(const Source& s, size_t at, uint32_t* v) {
    if (at > s.size || s.size - at < 4) return false;
    *v = static_cast<uint32_t>(s.data[at]) | static_cast<uint32_t>(s.data[at + 1]) << 8 |
         static_cast<uint32_t>(s.data[at + 2]) << 16 | static_cast<uint32_t>(s.data[at + 3]) << 24;
    return true;
}

bool Read16(const Source& s, size_t at, uint16_t* v) {
    if (at > s.size || s.size - at < 2) return false;
    *v = static_cast<uint16_t>(s.data[at] | s.data[at + 1] << 8);
    return true;
}

// The file position of a layout address, or false outside the file.
bool Locate(const Source& s, uint32_t address, size_t* at) {
    // The first test keeps the unsigned subtraction from wrapping; with base 0x0CB46000, address
    // 0x0CB46010 gives position 0x10.
    if (address < s.base || address - s.base >= s.size) return false;
    *at = address - s.base;
    return true;
}

// Copies the script at `address` up to and with its end word; its alternatives into `groups`.
bool ReadScript(const Source& s, uint32_t address, std::vector<int16_t>* script, int32_t* groups) {
    size_t at = 0;
    if (!Locate(s, address, &at)) return false;
    *groups = 1;
    // The words 5, 0xFFFE, 7, 0xFFFF are all copied and give two groups. Without an end word the
    // loop stops when Read16 runs out of file.
    for (uint16_t word = 0;; at += 2) {
        if (!Read16(s, at, &word)) return false;
        script->push_back(static_cast<int16_t>(word));
        if (word == kScriptEnd) return true;
        if (word == kScriptNext) ++*groups;
    }
}

// The text pointers of `groups` groups (each ended by null), pointing into `image`.
bool ReadTexts(const Source& s, uint32_t address, int32_t groups, const uint8_t* image,
               std::vector<const char*>* texts) {
    size_t at = 0;
    if (!Locate(s, address, &at)) return false;
    // Only a 0 word ends a group, so the number of texts per group is free, and an empty group is
    // a lone null.
    for (int32_t g = 0; g < groups;) {
        uint32_t word = 0;
        if (!Read32(s, at, &word)) return false;
        at += 4;
        if (word == 0) {
            texts->push_back(nullptr);
            ++g;
            continue;
        }
        size_t text = 0;
        if (!Locate(s, word, &text)) return false;
        // The text must have its terminator inside the file, since it is handed on as a C string.
        if (std::memchr(s.data + text, 0, s.size - text) == nullptr) return false;
        texts->push_back(reinterpret_cast<const char*>(image + text));
    }
    return true;
}

bool Refuse(const char* field, const char* what, FieldMessageTable* out) {
    DebugPrintf("%s: message file refused (%s)\n", field, what);
    *out = FieldMessageTable{};
    return false;
}

bool Parse(const char* field, const Source& s, int32_t walkers, FieldMessageTable* out) {
    *out = FieldMessageTable{};
    uint32_t placed = 0, tableAddress = 0;
    if (!Read32(s, 0, &placed) || !Read32(s, 4, &tableAddress)) return Refuse(field, "short header", out);
    // Summed in 64 bits, so a huge N from the file cannot wrap to a small count and pass the next
    // check.
    const uint64_t count = static_cast<uint64_t>(placed) + static_cast<uint64_t>(walkers);
    size_t table = 0;
    if (!Locate(s, tableAddress, &table) || (s.size - table) / kEntryBytes < count)
        return Refuse(field, "entry table outside the file", out);
    // The image is filled and the outer vectors get their full size before pointers into them are
    // taken; growing them later could leave those pointers dangling.
    out->image.assign(s.data, s.data + s.size);
    out->scripts.resize(count);
    out->texts.resize(count);
    out->entries.resize(count);
    for (size_t e = 0; e < count; ++e) {
        uint32_t script = 0, list = 0;
        // These two reads need no test, because the table check has covered all count entries.
        Read32(s, table + e * kEntryBytes, &script);
        Read32(s, table + e * kEntryBytes + 4, &list);
        // Stays 1 when there is no script, so a text list is then read as a single group.
        int32_t groups = 1;
        if (!(s.zeroIsNone && script == 0) && !ReadScript(s, script, &out->scripts[e], &groups))
            return Refuse(field, "script outside the file or without its end", out);
        if (!(s.zeroIsNone && list == 0) && !ReadTexts(s, list, groups, out->image.data(), &out->texts[e]))
            return Refuse(field, "text list or text outside the file", out);
        out->entries[e] = HintEntry{out->scripts[e].empty() ? nullptr : out->scripts[e].data(),
                                    out->texts[e].empty() ? nullptr : out->texts[e].data()};
    }
    out->placed = static_cast<int32_t>(placed);
    out->walkers = walkers;
    out->hints = HintTable{out->entries.data(), static_cast<int32_t>(count)};
    return true;
}

} // namespace

bool QMFieldMessageParse(const uint8_t* buffer, size_t size, FieldMessageTable* out) {
    return Parse("QMFieldMessageParse", Source{buffer, size, kQMMessageBase, false}, kQMWalkerMessages, out);
}

bool JDFieldMessageParse(const uint8_t* buffer, size_t size, FieldMessageTable* out) {
    return Parse("JDFieldMessageParse", Source{buffer, size, kJDMessageBase, false}, kJDWalkerMessages, out);
}

bool PastFieldMessageParse(const uint8_t* buffer, size_t size, FieldMessageTable* out) {
    return Parse("PastFieldMessageParse", Source{buffer, size, kPastMessageBase, true}, kPastWalkerMessages,
                 out);
}
