// The event table: event n's header in slot n. The story scripts fill their slots as they are written.
#include "event/event.h"

extern const EventHeader TestEventHeader;
extern const EventHeader PropsEventHeader;
extern const EventHeader OanuEventHeader;
extern const EventHeader NyruEventHeader;
extern const EventHeader Event0001Header;
extern const EventHeader Event0002Header;
extern const EventHeader Event0003Header;
extern const EventHeader Event0006Header;
extern const EventHeader Event0007Header;
extern const EventHeader Event0008Header;
extern const EventHeader Event0009Header;
extern const EventHeader Event000BHeader;
extern const EventHeader Event0011Header;
extern const EventHeader Event0012Header;
extern const EventHeader Event0030Header;
extern const EventHeader Event0031Header;
extern const EventHeader Event0032Header;
extern const EventHeader Event0033Header;
extern const EventHeader Event0034Header;
extern const EventHeader Event0035Header;
extern const EventHeader Event0038Header;
extern const EventHeader Event0039Header;
extern const EventHeader Event003AHeader;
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
    table[0x001] = &Event0001Header;
    table[0x002] = &Event0002Header;
    table[0x003] = &Event0003Header;
    table[0x006] = &Event0006Header;
    table[0x007] = &Event0007Header;
    table[0x008] = &Event0008Header;
    table[0x009] = &Event0009Header;
    table[0x00B] = &Event000BHeader;
    table[0x011] = &Event0011Header;
    table[0x012] = &Event0012Header;
    table[0x030] = &Event0030Header;
    table[0x031] = &Event0031Header;
    table[0x032] = &Event0032Header;
    table[0x033] = &Event0033Header;
    table[0x034] = &Event0034Header;
    table[0x035] = &Event0035Header;
    table[0x038] = &Event0038Header;
    table[0x039] = &Event0039Header;
    table[0x03A] = &Event003AHeader;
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
    table[0x060] = &Ev0060Header;
    table[0x061] = &Ev0061Header;
    table[0x062] = &Ev0062Header;
    table[0x063] = &Ev0063Header;
    table[0x064] = &Ev0064Header;
    table[0x065] = &Ev0065Header;
    table[0x066] = &Ev0066Header;
    table[0x067] = &Ev0067Header;
    table[0x068] = &Ev0068Header;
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
