// The event table: event n's header in slot n. The story scripts fill their slots as they are written.
#include "event/event.h"

extern const EventHeader TestEventHeader;
extern const EventHeader PropsEventHeader;
extern const EventHeader OanuEventHeader;
extern const EventHeader NyruEventHeader;
// Lirra's story.
extern const EventHeader Ev0060Header;
extern const EventHeader Ev0061Header;
extern const EventHeader Ev0062Header;
extern const EventHeader Ev0063Header;
extern const EventHeader Ev0064Header;
extern const EventHeader Ev0065Header;
extern const EventHeader Ev0066Header;
extern const EventHeader Ev0067Header;
extern const EventHeader Ev0068Header;

namespace {

constexpr std::array<const EventHeader*, kEventCount> BuildEventTable() {
    std::array<const EventHeader*, kEventCount> table{};
    table[kTestEventNumber] = &TestEventHeader;
    table[kTestPropsEventNumber] = &PropsEventHeader;
    table[kTestOanuEventNumber] = &OanuEventHeader;
    table[kTestNyruEventNumber] = &NyruEventHeader;
    table[0x060] = &Ev0060Header;
    table[0x061] = &Ev0061Header;
    table[0x062] = &Ev0062Header;
    table[0x063] = &Ev0063Header;
    table[0x064] = &Ev0064Header;
    table[0x065] = &Ev0065Header;
    table[0x066] = &Ev0066Header;
    table[0x067] = &Ev0067Header;
    table[0x068] = &Ev0068Header;
    return table;
}

} // namespace

std::array<const EventHeader*, kEventCount> EventTable = BuildEventTable();
