// Level 7's background task: per act the background colours, the draw settings (fog, clip pairs,
// background scale by act and detail level), act 1's sky dome (not drawn near the dark halls) and the
// in-stage event's smoke, and the texture animators of each act; act 1's set-up also starts the dark
// room. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// The background table's set-up routine for level 7: installs exec, display and destructor.
void TeshvanBgTask(Task* task);
// Every frame: ends itself outside level 7, follows the act by its phases (mode = act x 3 + phase: 0
// set-up, 1 running, 2 release), then draws.
void TeshvanBgExec(Task* task);
void TeshvanBgDisplay(Task* task);
// Releases act 1's sky list (modes 4 and 5), suspends the fog and clears the fog override.
void TeshvanBgRelease(Task* task);
// Copies the current act's row for the current detail level into LevelFog and StageViewSettings (the
// background's far clip 1000 below the stored one). Nothing outside acts 0-2.
void TeshvanLoadDrawSettings();
// The fog row of an act at clip level 0 (act 1's dark room restores it); act clamped to 0-2.
void TeshvanActFogRow(int32_t act, float* nearZ, float* farZ, uint32_t* colour, uint32_t* enabled);

// The texture animators: acts 0 and 1 step their groups' materials through their textures; act 2's
// draws the water surface with its texture cycling through 0-12. Each ends with its level/act key.
void TeshvanTextureAnimator(Task* task);
void TeshvanSurfaceAnimator(Task* task);
