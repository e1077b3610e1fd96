// Event 0x06B: a placeholder reached only by its number. It shows one fixed line for 90 frames, the same
// in every language; it takes neither the camera nor the controls and leaves nothing to clean up.
#include "event/event.h"

namespace {

constexpr int32_t kEv006BShown = 90;
constexpr const char* kEv006BLine = "\aev006B\n\aKono ibento wa mada junbi-chuu desu.";
constexpr EventTexlistEntry kEv006BTexlists[] = {{nullptr, nullptr}};

void ev006B_Main(int32_t phase) {
    if (phase == kEventPhasePlay) EV_ShowMsgWait(kEv006BShown, kEv006BLine);
}

} // namespace

extern const EventHeader Ev006BHeader;
const EventHeader Ev006BHeader = {ev006B_Main, kEv006BTexlists};
