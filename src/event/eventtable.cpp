// The event table: event n's header in slot n. The story scripts fill their slots as they are written.
#include "event/event.h"

extern const EventHeader TestEventHeader;
extern const EventHeader PropsEventHeader;
extern const EventHeader OanuEventHeader;
extern const EventHeader NyruEventHeader;
extern const EventHeader Ev00D0Header;
extern const EventHeader Ev00D1Header;
extern const EventHeader Ev00D2Header;
extern const EventHeader Ev00D3Header;
extern const EventHeader Ev00D4Header;
extern const EventHeader Ev00D8Header;
extern const EventHeader Ev00D9Header;
extern const EventHeader Ev00DAHeader;
extern const EventHeader Ev00DBHeader;
extern const EventHeader Ev00DDHeader;
extern const EventHeader Ev00DFHeader;
extern const EventHeader Ev00E0Header;
extern const EventHeader Ev00E1Header;
extern const EventHeader Ev00E2Header;

namespace {

constexpr std::array<const EventHeader*, kEventCount> BuildEventTable() {
    std::array<const EventHeader*, kEventCount> table{};
    table[kTestEventNumber] = &TestEventHeader;
    table[kTestPropsEventNumber] = &PropsEventHeader;
    table[kTestOanuEventNumber] = &OanuEventHeader;
    table[kTestNyruEventNumber] = &NyruEventHeader;
    table[0x0D0] = &Ev00D0Header;
    table[0x0D1] = &Ev00D1Header;
    table[0x0D2] = &Ev00D2Header;
    table[0x0D3] = &Ev00D3Header;
    table[0x0D4] = &Ev00D4Header;
    table[0x0D8] = &Ev00D8Header;
    table[0x0D9] = &Ev00D9Header;
    table[0x0DA] = &Ev00DAHeader;
    table[0x0DB] = &Ev00DBHeader;
    table[0x0DD] = &Ev00DDHeader;
    table[0x0DF] = &Ev00DFHeader;
    table[0x0E0] = &Ev00E0Header;
    table[0x0E1] = &Ev00E1Header;
    table[0x0E2] = &Ev00E2Header;
    return table;
}

} // namespace

std::array<const EventHeader*, kEventCount> EventTable = BuildEventTable();
