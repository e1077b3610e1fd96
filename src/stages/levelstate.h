// The action stages' own state words that the level loader resets, and the small routines the stages
// share.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// Modes of a stage's background task: three for each act (its set-up, its drawing, and leaving it when
// the act changes), act n's set-up being mode 3n.
enum StageBgMode : uint8_t {
    kBgAct0SetUp = 0,
    kBgAct0Draw = 1,
    kBgAct0Leave = 2,
    kBgAct1SetUp = 3,
    kBgAct1Draw = 4,
    kBgAct1Leave = 5,
    kBgAct2SetUp = 6,
    kBgAct2Draw = 7,
    kBgAct2Leave = 8,
    kBgAct3SetUp = 9,
    kBgAct3Draw = 10,
    kBgAct3Leave = 11,
};

// Level 6's saved tilt angles (x and z) of its tilting objects, kept while they are freed and read back
// when they are made again; ResetLevel6SavedTilt clears them at level load.
extern int32_t Level6SavedTiltX, Level6SavedTiltZ;

// Level 9's table state word, cleared by a restart in level 9.
void ClearLevel9TableState();

// Exec of a music-starting task (TaskWork): its mode byte holds the music index and its userWord a delay
// in frames; counts the delay down and, when it goes below 0, creates the music task, requests the music
// (for every character) and frees itself.
void DelayedBGMExec(Task* task);

// Moves the stage on to its next act: the land table, the set layout, the camera and the act itself,
// then the player's start position there (a null player: none).
void StageChangeToNextAct(TaskWork* player);

// Creates that task (level 0, task flags 2) for the music index and the delay in frames; returns it, or
// null when no task is free.
Task* StartDelayedBGM(int32_t music, int32_t delay);

// The stages' level work storage, one block that levels 1 and 2 view each in their own way
// (TolviskLevelWork, ThimbrayLevelWork). Reset at every stage start to the view of the level entered:
// level 1 gets its own, every other level Thimbray's (whose broken flags the test level uses as well).
void ResetStageLevelWork(int32_t level);

// A value of the game generator in 0..1 (host::rand, never the clock).
float StageRandomUnit();

// Exec of the ground target marker (TaskWork; a homing shot's child): its first frame (mode 0) takes its
// display (DrawTargetMarker) and the landing-marker model into user0; afterwards, while userByte bit 0 is
// set, it moves a quarter of the way toward player 0 in x and z each frame and takes player 0's ground height
// (and, with bit 1, the ground's slope angles) from the player record. Nothing moves without player 0.
void GroundTargetMarkerExec(Task* task);
