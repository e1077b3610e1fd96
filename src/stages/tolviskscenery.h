// Level 1's scenery: the palms "YASI0" to "YASI3", whose crowns turn toward the camera. Game thread only;
// no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// The object-list execs of the palms of designs 0, 1 and 2 ("YASI0"-"YASI2"): range test (the act's own
// distance); the first frame makes the design's trunk shape (collision kind 4) and installs the display;
// then each frame registers the collision, clears the contact bits and draws.
void PalmExec0(Task* task);
void PalmExec1(Task* task);
void PalmExec2(Task* task);
// The same for a palm of `design` (0-2); what the three execs run.
void PalmExec(Task* task, int32_t design);
// "YASI3": the same with design 3, drawn as one sorted model.
void PalmOneModelExec(Task* task);

// A palm's drawing (also its display, so it shows while logic is frozen): the trunk and its sibling object
// at the palm's place and angles, then the two crown nodes at their offsets turned to face the camera (the
// second a quarter turn further about Y), queued late; nothing while drawing is suppressed.
void DrawPalm(Task* task, int32_t design);
void DrawPalmOneModel(Task* task);
