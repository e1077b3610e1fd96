// Camera areas: the act's camera file and the mission camera file as lists of spheres, gates and boxes
// that player 1 enters and leaves, and the look-around camera that the second stick starts.
//
// Each frame the camera task tests player 1 against the areas and, by the areas' setting levels (the
// level byte of their mode row) and priorities, enters, leaves or replaces camera settings. Areas whose
// mode row stands at level 4 are never selected: the mode functions use them to keep the camera out of
// spheres and boxes and to stop it crossing gates.
//
// Camera files come from the data folder: an entry with a mode row outside 0..76, an adjust outside
// 0..27 or a shape outside 0..2 is inert (never tested, never applied) and reported on the debug log when
// the file is bound. Game thread only; no clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct CamEntry;
struct CamFile;

// False for an inert entry.
bool CameraEntryIsValid(const CamEntry& entry);
// Writes one debug line per inert entry of the file; `what` names the file.
void CameraReportInertEntries(const CamFile* file, const char* what);

// 1 when player 1 is inside the entry's shape (the gate: crossed it between two and one frames ago).
int32_t CamAreaTestSphere(const CamEntry* entry);
int32_t CamAreaTestGate(const CamEntry* entry);
int32_t CamAreaTestBox(const CamEntry* entry);

// The mission areas first: 1 when one applies this frame (the act's areas are then not selected).
int32_t CameraSelectMissionArea();
// The per-frame selection among the act's areas, after the look-around control.
void CameraSelectArea();

// Keeps a camera point out of the level-4 spheres and boxes; returns how many moved it.
int32_t CameraApplyPushAreas(VECTOR* point);
// Sets a camera move that crosses a level-4 gate back to its start (adjust 0); returns 0.
int32_t CameraApplyGateAreas(const VECTOR* previous, VECTOR* position);

// The look-around camera: started by the second stick while player 1 stands still, left by other input.
void CameraLookAroundControl();
// Leaves the look-around camera (rows 64 and 76) with adjust 5.
void CameraLeaveLookAround();
