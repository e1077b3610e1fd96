// Recorded pad input for cutscenes: a script feeds a recorded list of pad entries into a player's pad
// record, one entry per logic step, from a child thread of its event thread, so the characters walk,
// jump and turn as a player would have made them.
// Game thread (and the event threads switched inside it) only; no clock.
#pragma once

#include <cstdint>

struct CoopThread;

// One logic step of input: the buttons (bit 3 is always added when fed), the stick's angle in 1/256
// turns and its strength 0-255 for 0 to 1.
struct EventPadEntry {
    uint8_t buttons;
    int8_t angle;
    uint8_t strength;
};

struct EventPadRecord {
    const EventPadEntry* entries;
    uint32_t count;
};

// On the event thread: waits a frame, starts the feeder of pad port n (0-7; players' pad records) as a
// child thread, writes a neutral entry to the port and waits another frame. The feeder writes its first
// entry in the step it is created in (after that neutral entry) and ends after its last. A port outside
// 0-7, a call off the event threads or no free thread: nothing is fed.
void EV_PlayPadRecord(int32_t port, const EventPadRecord* record);

// Ends every feeder that is a child of the thread (null: the current one) and writes one neutral entry to
// each port they fed. The skip calls it before the script's end phase.
void EventEndPadFeeds(CoopThread* parent);
