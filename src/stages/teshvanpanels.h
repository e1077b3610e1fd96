// Level 7's gravity-panel room: the pressure switch "O TSWITCH" steps the panels "O TPANEL" through four
// arrangements (each slot has its offset in each), sliding them over 59 counts; a panel active in the
// current arrangement turns the gravity toward itself while player 0 stands at its face, so that the
// player walks on it as on a floor. The panels and switches share one counter of play frames. Game
// thread only; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

struct TeshvanPanelState {
    uint32_t counter;
    uint8_t moving;
    uint8_t arrangement; // 0-3
    uint8_t lastFrame;   // the play-frame count's low byte last counted
    uint8_t live;        // panels and switches alive
};
extern TeshvanPanelState TeshvanPanels;

inline constexpr uint32_t kTeshvanPanelSlide = 59;

// The offset (in units of 50 along the panel's own x, and up) of a slot (0-7) in an arrangement (0-3).
struct PanelOffset {
    int8_t across, up;
};
PanelOffset TeshvanPanelOffset(int32_t slot, int32_t arrangement);

void TeshvanPressSwitchLoad(Task* task); // "O TSWITCH"
void TeshvanPanelLoad(Task* task);       // "O TPANEL"
void TeshvanGlowRingExec(Task* task);
