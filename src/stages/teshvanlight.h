// Level 7's light puzzle in the dark halls of act 1: the dark room that closes black fog in round player
// 0 (its reach follows the distance to the light point, held at a cap while the darkness switch is on or
// a mirror is being turned), the turnable mirrors "O RMIRROR", the large mirrors "O BIGMR" that take the
// light when a turned mirror is aimed at them, the light shafts "O FOG_LI", the lit pillars
// "O HOGHASIRA", the torch "O_MRSNA" that catches fire, the darkness switch volume "O FOG_SW" and the
// flame "O FIRE". They meet only through the puzzle globals below. Game thread only; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The puzzle globals, reset by the dark room's destructor.
struct TeshvanPuzzleState {
    uint8_t turning;     // 1 while player 0 turns a mirror
    uint8_t aimed;       // set by a large mirror when the turned mirror is aimed at it
    uint8_t turnedId;    // MY ID of the mirror being turned
    uint8_t litId;       // the id the light has reached
    int32_t cameraTimer; // frames until the free camera is allowed again
    VECTOR lightPoint;   // the current light source
    uint8_t fogSwitch;   // the darkness switch, toggled by "O FOG_SW"
    float darkness;      // the fog's reach term
    float darknessCap;   // the darkness value's upper bound
};
extern TeshvanPuzzleState TeshvanPuzzle;
// The stage's fog-override word: set while player 0 is inside the dark halls.
extern uint8_t TeshvanFogOverride;
// Puts the globals back to their reset values.
void ResetTeshvanPuzzle();

inline constexpr float kTeshvanDarkCap = -110.0f, kTeshvanDarkCapLit = -175.0f;
inline constexpr float kTeshvanDarkFogBase = 210.0f;

// The dark room (act 1's background set-up creates it): follows player 0 in and out of the halls.
void TeshvanDarkRoom(Task* task);
// One darkness step toward the target by the step (limited to the cap), then the black fog.
void TeshvanDarknessStep(float target, float step);

// Object loaders.
void TeshvanMirrorLoad(Task* task);     // "O RMIRROR"
void TeshvanBigMirrorLoad(Task* task);  // "O BIGMR"
void TeshvanLightShaftLoad(Task* task); // "O FOG_LI"
void TeshvanLitPillarLoad(Task* task);  // "O HOGHASIRA"
void TeshvanTorchLoad(Task* task);      // "O_MRSNA"
void TeshvanFogSwitchLoad(Task* task);  // "O FOG_SW"
void TeshvanFireLoad(Task* task);       // "O FIRE"
// Whether a screen point lies within the large mirror's aim reach of the aim point.
bool TeshvanAimHits(float screenX, float screenY);
