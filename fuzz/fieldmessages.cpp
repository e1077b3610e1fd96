// The hub fields' message files: the three parsers must stay inside the file whatever its offsets say.
#include "fields/fieldmessages.h"
#include "quiet.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void Walk(const FieldMessageTable& table) {
    volatile size_t sum = 0;
    for (int32_t e = 0; e < table.hints.count; ++e) {
        const HintEntry& entry = table.hints.entries[e];
        for (const int16_t* w = entry.script; w != nullptr && *w != kHintEnd; ++w)
            sum = sum + static_cast<uint16_t>(*w);
        for (const char* t : table.texts[static_cast<size_t>(e)])
            if (t != nullptr) sum = sum + std::strlen(t);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FieldMessageTable table;
    if (QMFieldMessageParse(data, size, &table)) Walk(table);
    if (JDFieldMessageParse(data, size, &table)) Walk(table);
    if (PastFieldMessageParse(data, size, &table)) Walk(table);
    return 0;
}
