// The hub fields' message files: the townspeople's messages of the city, the jungle and the past field,
// parsed into a field hint table (SetFieldHintTable). A file holds N (the placed people's messages), the
// offset of an entry table of N + W entries {script offset, text-list offset}, the scripts (u16 words
// ended by 0xFFFF, 0xFFFE between alternatives) and the text lists (per alternative a run of text
// offsets ended by a 0 word). Offsets are addresses of the field's fixed layout base; every one is
// checked against the file before it is used, and the table owns a copy of what it points at, so the
// read buffer may be reused once the parse is done.
//
// Determinism: pure functions of the file's bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Advertise/hints.h"

// Layout bases and walker message counts of the three fields.
inline constexpr uint32_t kQMMessageBase = 0x0CB46000u;
inline constexpr uint32_t kJDMessageBase = 0x0CB4A000u;
inline constexpr uint32_t kPastMessageBase = 0x0CB4A000u;
inline constexpr int32_t kQMWalkerMessages = 36;
inline constexpr int32_t kJDWalkerMessages = 5;
inline constexpr int32_t kPastWalkerMessages = 20;

// A parsed message file: `hints` is the table to install; its entries point into the other members.
struct FieldMessageTable {
    FieldMessageTable() = default;
    FieldMessageTable(const FieldMessageTable&) = delete;
    FieldMessageTable& operator=(const FieldMessageTable&) = delete;
    FieldMessageTable(FieldMessageTable&&) = default;
    FieldMessageTable& operator=(FieldMessageTable&&) = default;

    int32_t placed = 0;  // N
    int32_t walkers = 0; // W
    HintTable hints{nullptr, 0};
    std::vector<uint8_t> image; // the file's bytes (the texts point into it)
    std::vector<std::vector<int16_t>> scripts;
    std::vector<std::vector<const char*>> texts;
    std::vector<HintEntry> entries;
};

// The parsers of the three fields: true with `out` filled; false (a debug line, `out` emptied) for a
// file whose entry table, a script (or its 0xFFFF end), a text list or a text lies outside it. The
// past's parser takes script and text-list offsets of 0 as none.
bool QMFieldMessageParse(const uint8_t* buffer, size_t size, FieldMessageTable* out);
bool JDFieldMessageParse(const uint8_t* buffer, size_t size, FieldMessageTable* out);
bool PastFieldMessageParse(const uint8_t* buffer, size_t size, FieldMessageTable* out);
