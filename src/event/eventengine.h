// Inside the cutscene engine: its global state and the event thread's work area, shared by the
// lifecycle, the waits and the sound slots. Nothing outside src/event includes this.
#pragma once
#include "Advertise/msgwindow.h"
#include "event/event.h"

#include <cstdint>

// The data area after an event thread's record (CoopThreadGetWork), cleared by EV_Create. Its first 32
// byte addresses are the owner keys of the thread's fire-and-forget sounds.
struct EventThreadWork {
    EventThreadRecord* record = nullptr;
    const EventTexlistEntry* texlists = nullptr; // the lists this thread's event loaded
    MessageWindow window = {};                   // the subtitle window: exists while its buffer is set
    uint8_t textShown = 0;
    uint8_t windowShown = 0;
};

inline constexpr int32_t kEventSoundKeys = 32;

struct EventState {
    const EventHeader* header = nullptr;
    EventThreadRecord record = {};
    int32_t event = -1;
    EventThreadRecord* play = nullptr; // the thread that declared itself playing
    int32_t cancel = 0;                // 0, 1 skip under way, kEventCancelDone
    int32_t skipGrace = 0;             // waited frames before a skip is accepted
    const EventTexlistEntry* pendingRelease = nullptr;
    int32_t running = -1;     // the number of the event started last, -1 none
    bool loadRefused = false; // the last EV_Load refused: its EV_Start does nothing
};

EventState& EventEngine();

// The work area of the thread (null: the current one).
EventThreadWork* EventWorkOf(CoopThread* thread);

// The skip check after each waited frame: grace count-down, the start button, the skip itself.
void EventSkipCheck();

// The owner key k (0-31) of the thread's fire-and-forget sounds.
const void* EventSoundKey(EventThreadWork* work, int32_t k);
