// Recorded demos: the pad input the game replays on port 0 in a demo without a cutscene event (the
// title's demos, one recording for each of their places) and in an attract demo whose cutscene event is
// not in the program. The recordings are part of the program (our own, in the pad-script form of the
// automation); DemoPadPlayback (Advertise/frontend.h) feeds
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

// The title's demos play a recording of their place (level and act; the six places of the title's
// cursor): true when the place has one (DemoPlaybackActive is then 1). The stage start calls it for a
// demo without a cutscene event. The frames a place's recording lasts, 0 for a place without one.
bool StartPlaceRecording(int32_t level, int32_t act);
int32_t PlaceRecordingFrames(int32_t level, int32_t act);

// The frames of the running recording played so far (0 when none runs).
int32_t DemoRecordingPosition();

// Stops a running recording without ending the stage (the demo words' reset).
void StopDemoRecording();
