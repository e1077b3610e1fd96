// Event 0x0E1, a stand-by scene: it shows its number and a short note for 90 frames. It takes neither the
// camera nor the pads and cannot be skipped. Loading an event switches the pads off, so the end phase
// gives them back: otherwise the player would be left without control.
#include "event/event.h"

namespace {

constexpr int32_t kShowFrames = 90;
constexpr const char* kCaption = "\aev00E1\nKono ibento wa junbichuu desu.";

void ev00E1(int32_t phase) {
    if (phase == kEventPhasePlay) {
        EV_ShowMsg(kCaption);
        EV_Wait(kShowFrames);
        EV_MsgClose();
    } else if (phase == kEventPhaseEnd) {
        EV_ControlOn();
    }
}

constexpr EventTexlistEntry kEv00E1NoTexlists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00E1Header;
const EventHeader Ev00E1Header = {ev00E1, kEv00E1NoTexlists};
