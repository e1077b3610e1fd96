// The event table: event n's header in slot n. The story scripts fill their slots as they are written.
#include "event/event.h"

extern const EventHeader TestEventHeader;
extern const EventHeader PropsEventHeader;
extern const EventHeader OanuEventHeader;
extern const EventHeader NyruEventHeader;
extern const EventHeader BrudoEvent080Header;
extern const EventHeader BrudoEvent082Header;
extern const EventHeader BrudoEvent083Header;
extern const EventHeader BrudoEvent084Header;
extern const EventHeader BrudoEvent085Header;
extern const EventHeader BrudoEvent086Header;
extern const EventHeader BrudoEvent087Header;
extern const EventHeader BrudoEvent088Header;
extern const EventHeader BrudoEvent089Header;
extern const EventHeader BrudoEvent08AHeader;
extern const EventHeader BrudoEvent08BHeader;
extern const EventHeader BrudoEvent08CHeader;
extern const EventHeader BrudoEvent08DHeader;
extern const EventHeader BrudoEvent08EHeader;
extern const EventHeader BrudoEvent08FHeader;

namespace {

constexpr std::array<const EventHeader*, kEventCount> BuildEventTable() {
    std::array<const EventHeader*, kEventCount> table{};
    table[kTestEventNumber] = &TestEventHeader;
    table[kTestPropsEventNumber] = &PropsEventHeader;
    table[kTestOanuEventNumber] = &OanuEventHeader;
    table[kTestNyruEventNumber] = &NyruEventHeader;
    table[0x080] = &BrudoEvent080Header;
    table[0x082] = &BrudoEvent082Header;
    table[0x083] = &BrudoEvent083Header;
    table[0x084] = &BrudoEvent084Header;
    table[0x085] = &BrudoEvent085Header;
    table[0x086] = &BrudoEvent086Header;
    table[0x087] = &BrudoEvent087Header;
    table[0x088] = &BrudoEvent088Header;
    table[0x089] = &BrudoEvent089Header;
    table[0x08A] = &BrudoEvent08AHeader;
    table[0x08B] = &BrudoEvent08BHeader;
    table[0x08C] = &BrudoEvent08CHeader;
    table[0x08D] = &BrudoEvent08DHeader;
    table[0x08E] = &BrudoEvent08EHeader;
    table[0x08F] = &BrudoEvent08FHeader;
    return table;
}

} // namespace

std::array<const EventHeader*, kEventCount> EventTable = BuildEventTable();
