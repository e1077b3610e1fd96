// The cutscene engine: event table, loading and playback of cutscene scripts.
#pragma once

// Forgets the event sound-slot table (count and pointer to 0) without freeing it: the table lives in the
// game heap, which is being reset. Called by GameHeapInit.
void EV_ResetSoundSlots();

// Clears the current-subtitle word (the full reset between top-level modes).
void ClearCurrentSubtitle();

// Releases the texture lists the engine queued for release; once per frame from the main loop.
void ReleaseQueuedEventTexLists();
#include <cstdint>

// One byte per event: set once the event was started.
extern uint8_t EventSeenFlags[512];

// The event's seen flag (0 or 1; 0 outside 0-511).
int32_t EV_CheckSeen(int32_t event);

// Clears the seen flags and the engine's running state (a new story start).
void EV_ResetSeen();

// Loads the event (taking player control away) and starts it (marking it seen).
void EV_Load(int32_t event);
void EV_Start();
// 1 while a cutscene holds control.
int32_t EV_IsPlaying();
// Sets the engine's current event number (-1: none).
void EV_SetCurrentEvent(int32_t event);
// Not 0 while the engine's state ends a fade-in at once.
int32_t EV_HoldsFadeIn();

struct ACTION;
struct TEXLIST;
struct Task;
// Appends an action to the entity's action queue, played by its event display: flags bit 0 loops the
// motion, link frames n > 0 blend from the previous action over n + 1 frames; speed in motion frames per
// game frame.
void EV_QueueAction(Task* entity, ACTION* action, TEXLIST* texList, float speed, uint32_t flags,
                    int32_t linkFrames);

// The event camera's step of the frame: writes the camera task's position and angles while a cutscene
// drives the camera.
void EV_CameraStep();
