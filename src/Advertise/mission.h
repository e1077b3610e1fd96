// The mission mode as the stage machines drive it.
#pragma once

// Releases the mission data; left pending as the level release routine in the mission mode.
void ReleaseMissionData();

// True while the running mission's clear flag is set.
bool IsMissionClearFlagSet();

// The mission's target reset, its set-up at stage start, its per-logic-step step, its data re-read at an
// act change and its release on leaving.
void MissionResetTarget();
void MissionStageStart();
void MissionStep();
void ReadMissionData();
void MissionLeave();

#include <cstdint>

struct CamFile;
// The mission camera file that the mission load bound for the camera, or null outside a mission.
const CamFile* GetMissionCamFile();
// 1 while mission switch n (1 and up) is on, else 0.
int32_t IsMissionSwitchOn(int32_t n);
