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
