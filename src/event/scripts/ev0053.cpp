// Event 0x053: a placeholder reached only by its number. It shows one line for 90 frames and takes
// neither the camera nor the controls, so it cannot be skipped; the engine closes the window after it.
#include "event/scripts/ev0053.h"

#include "event/event.h"

const char* const kEv0053Line = "\007ev0053\n\007Kono ibento wa junbi-chuu desu.";

namespace {

constexpr int32_t kEv0053Shown = 90;
const EventTexlistEntry kEv0053Texlists[] = {{nullptr, nullptr}};

} // namespace

void ev0053_main(int32_t phase) {
    if (phase == kEventPhasePlay) EV_ShowMsgWait(kEv0053Shown, kEv0053Line);
}

extern const EventHeader Event0053Header;
const EventHeader Event0053Header = {ev0053_main, kEv0053Texlists};
