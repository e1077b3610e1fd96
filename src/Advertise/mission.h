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

struct SetStatus;
// 1 when the placement status entry lies in the mission layout's status table (the mission placed the
// object), else 0.
int32_t IsMissionSetEntry(const SetStatus* entry);
// A mission-placed object's parameter bytes (0: index into the mission flag table, 1: the flag value the
// object needs in order to stay, 4: its switch offset); null for any other entry.
const uint8_t* GetMissionEntryParams(const SetStatus* entry);
// Bit 0 of the mission flag table at the index, or -1 outside the table (which no flag value matches).
int32_t GetMissionFlagBit(int32_t index);
// 1 while the mission-card viewer is requested, open or closing; the 2D item displays hide then.
int32_t IsMissionCardActive();
struct Task;
// Counts a mission-placed object toward the running mission's goal; nothing outside a mission.
void ReportMissionObject(Task* task);
// The mission card viewer of the pause: opens it; one frame of it, 1 while it shows.
void OpenMissionCardViewer();
int32_t UpdateMissionCardViewer();
