// The event table: event n's header in slot n. The story scripts fill their slots as they are written.
#include "event/event.h"

extern const EventHeader TestEventHeader;
extern const EventHeader PropsEventHeader;
extern const EventHeader OanuEventHeader;
extern const EventHeader NyruEventHeader;

namespace {

constexpr std::array<const EventHeader*, kEventCount> BuildEventTable() {
    std::array<const EventHeader*, kEventCount> table{};
    table[kTestEventNumber] = &TestEventHeader;
    table[kTestPropsEventNumber] = &PropsEventHeader;
    table[kTestOanuEventNumber] = &OanuEventHeader;
    table[kTestNyruEventNumber] = &NyruEventHeader;
    return table;
}

} // namespace

std::array<const EventHeader*, kEventCount> EventTable = BuildEventTable();
