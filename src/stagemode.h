// Stage play: the state machines of action stages, hub fields and the mission, stepped once per frame.
#pragma once
#include <cstdint>

// One frame of stage play; 0 while running, else the result the mode machine acts on
// (-2 quit, -1 back, 1 or 2 to the other play mode, 10 story complete).
int32_t StageModeStep();
int32_t FieldModeStep();
int32_t MissionModeStep();

// The in-stage state (16 stands the second frame counter still).
int32_t GetInStageState();
