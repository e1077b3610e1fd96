// Event 0x0E1, a stand-by scene: it shows its number and a short note for 90 frames. It takes neither the
// camera nor the pads and cannot be skipped.
#include "event/event.h"

namespace {

constexpr int32_t kShowFrames = 90;
constexpr const char* kCaption = "\aev00E1\nKono ibento wa junbichuu desu.";

void ev00E1(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_ShowMsg(kCaption);
    EV_Wait(kShowFrames);
    EV_MsgClose();
}

constexpr EventTexlistEntry kNoTexlists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00E1Header;
const EventHeader Ev00E1Header = {ev00E1, kNoTexlists};
