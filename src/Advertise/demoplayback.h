// Recorded attract demos: the pad input the game replays on port 0 when an attract demo's level has no
// cutscene event of its own to run. The recordings are part of the program (our own, in the pad-script
// form of the automation), one per demo row that needs one; DemoPadPlayback (Advertise/frontend.h) feeds
// them to port 0 frame by frame and ends the demo with the recording.
//
// Determinism: a recording advances by one step per frame of play; nothing reads a clock. Game thread only.
#pragma once
#include <cstdint>

// Starts the recording of demo row `row` (0..5): true when the row has one (DemoPlaybackActive is then 1),
// false and nothing changed otherwise. The demo's event task calls it when the event is not in the program.
bool StartDemoRecording(int32_t row);

// The number of frames the recording of a row lasts, 0 for a row without one.
int32_t DemoRecordingFrames(int32_t row);

// The frames of the running recording played so far (0 when none runs).
int32_t DemoRecordingPosition();

// Stops a running recording without ending the stage (the demo words' reset).
void StopDemoRecording();
