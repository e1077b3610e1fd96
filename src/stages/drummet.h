// Level 10, the antagonist's base: the level master task (the per-act set-up of music, the ambient loop,
// the stage lights and the voice tasks; character 5's act 0 waits for its cutscene first), the background
// task (view angle, fog and draw rows per act and detail level), the six-frame animated texture list that
// several objects draw with, the trigger flags that the trigger boxes set and the robot shutters read,
// and the door colour of the colour doors. Game thread only; random values come from the game's generator,
// never the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kDrummetLevel = 10;
inline constexpr int32_t kDrummetActs = 3;
inline constexpr int32_t kDrummetTriggerCount = 16;
inline constexpr int32_t kDrummetDoorColours = 5;

// The master task's modes.
enum : uint8_t {
    kDrummetSetUp = 0,
    kDrummetRunning = 1,
    kDrummetWaitCutscene = 2, // character 5 in act 0
    kDrummetFogOff = 3,
};

// The music, the ambient loops and the voice clips.
inline constexpr int32_t kDrummetMusicAct0 = 42, kDrummetMusicAct1 = 43;
inline constexpr int32_t kDrummetLoopAct0 = 999, kDrummetLoopAct1 = 1005;
inline constexpr int32_t kDrummetTorvoVoice = 1588;
inline constexpr int32_t kDrummetQ408VoiceFirst = 1593, kDrummetQ408VoiceSecond = 1592;

// The level's globals; cleared by the program's start (not by a stage load) unless said otherwise.
extern uint8_t DrummetCurrentAct;
extern uint8_t DrummetLastAct;
// Trigger flags 0/1, cleared by act 0's set-up.
extern int32_t DrummetTriggers[kDrummetTriggerCount];
// The colour 0-4 of the colour doors, picked in act 0 for character 5.
extern int32_t DrummetDoorColour;
// 1 once character 0's act-2 voice task has started; never cleared (once per run of the program).
extern int32_t DrummetTorvoVoicesDone;
// Six textures from entry 170 of the level's object texture list.
extern TEXLIST DrummetAnimTexList;
inline constexpr uint32_t kDrummetAnimFirst = 170, kDrummetAnimCount = 6;

// The master exec (the level table's entry for level 10) and the background exec (its other entry).
void DrummetLevelTask(Task* task);
void DrummetBgTask(Task* task);

// The act set-up steps.
void SetUpDrummetAct(Task* task);
void StartDrummetAct0Sound();
void StartDrummetAct1Sound();
void SetUpDrummetAct2();

// Copies the act's rows at the detail level (ClipLevel) into LevelFog and StageViewSettings (the far-land
// clip 1000 nearer than stored); nothing outside acts 0-2.
void SetDrummetFogAndClip();
// View angle 60 degrees and a black background.
void SetDrummetView();
void SetDrummetAnimTexList();

void ClearDrummetTriggers();
// Flag n (0-15) as 0 or 1; 0 for any other n, and a set outside 0-15 changes nothing.
int32_t GetDrummetTrigger(int32_t n);
void SetDrummetTrigger(int32_t n);
// DrummetDoorColour := (int)(5 x rand() / 32768), from the game's generator.
void PickDrummetDoorColour();

// The voice tasks of act 2: character 6's two lines, character 0's line three times once per program run.
void DrummetQ408Voices(Task* task);
void DrummetTorvoVoices(Task* task);

// Act 2's capsule-robot manager (ranks the robots by their distance to player 1), created by the act-2
// set-up; built with the capsule robots.
void GachaManagerExec(Task* task);
