// The event table: event n's header in slot n. The story scripts fill their slots as they are written.
#include "event/event.h"

extern const EventHeader TestEventHeader;
extern const EventHeader PropsEventHeader;
extern const EventHeader OanuEventHeader;
extern const EventHeader NyruEventHeader;
// Q408's story.
extern const EventHeader Ev00B0Header;
extern const EventHeader Ev00B1Header;
extern const EventHeader Ev00B2Header;
extern const EventHeader Ev00B3Header;
extern const EventHeader Ev00B4Header;
extern const EventHeader Ev00B5Header;
extern const EventHeader Ev00B7Header;
extern const EventHeader Ev00B8Header;
extern const EventHeader Ev00B9Header;
extern const EventHeader Ev00BAHeader;
extern const EventHeader Ev00BBHeader;
extern const EventHeader Ev00BCHeader;
extern const EventHeader Ev00BDHeader;
extern const EventHeader Ev00BEHeader;
extern const EventHeader Ev00BFHeader;

namespace {

constexpr std::array<const EventHeader*, kEventCount> BuildEventTable() {
    std::array<const EventHeader*, kEventCount> table{};
    table[kTestEventNumber] = &TestEventHeader;
    table[kTestPropsEventNumber] = &PropsEventHeader;
    table[kTestOanuEventNumber] = &OanuEventHeader;
    table[kTestNyruEventNumber] = &NyruEventHeader;
    table[0x0B0] = &Ev00B0Header;
    table[0x0B1] = &Ev00B1Header;
    table[0x0B2] = &Ev00B2Header;
    table[0x0B3] = &Ev00B3Header;
    table[0x0B4] = &Ev00B4Header;
    table[0x0B5] = &Ev00B5Header;
    table[0x0B7] = &Ev00B7Header;
    table[0x0B8] = &Ev00B8Header;
    table[0x0B9] = &Ev00B9Header;
    table[0x0BA] = &Ev00BAHeader;
    table[0x0BB] = &Ev00BBHeader;
    table[0x0BC] = &Ev00BCHeader;
    table[0x0BD] = &Ev00BDHeader;
    table[0x0BE] = &Ev00BEHeader;
    table[0x0BF] = &Ev00BFHeader;
    return table;
}

} // namespace

std::array<const EventHeader*, kEventCount> EventTable = BuildEventTable();
