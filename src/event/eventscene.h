// Props that stand at fixed places in a cutscene: the capture beam that opens and closes while it spins,
// searchlights that sway and then swing onto a target, the turning frog display, the ancient scene drawn
// high above the stage and the dim light of a dark room. The beam and the searchlights are handed to the
// script (EV_KillTask deletes them); the other three keep their task in a slot of their own (a task
// handle, so a task that died reads as empty). Every task is created on the event thread, so the end of
// the event deletes it too.
//
// Random numbers come from the game generator (host::rand), never the clock. Game thread only.
#pragma once

#include <cstdint>

struct Task;

// Capture beam modes.
enum : uint8_t {
    CaptureBeamHold = 0,
    CaptureBeamOpen = 1,
    CaptureBeamClose = 2,
};

// The beam's own record, in its MotionWork's words: growth speeds, accelerations, spin speed and the
// largest scales.
enum : int32_t {
    CaptureBeamSpeedX = 0,
    CaptureBeamSpeedZ = 1,
    CaptureBeamOpenAccel = 2,
    CaptureBeamCloseAccel = 3,
    CaptureBeamSpin = 4,
    CaptureBeamMaxX = 5,
    CaptureBeamMaxZ = 6,
};

// A closed, still beam (scale 0, 1, 0) at the point with the angles; null when no task could be made.
Task* EV_CreateCaptureBeam(float x, float y, float z, int32_t ax, int32_t ay, int32_t az);
// Sets the mode and both growth speeds to 0; returns the beam (null: nothing).
Task* EV_SetCaptureBeamMode(Task* beam, int32_t mode);
// Each value is taken only when above 0; the y scale is the beam's own.
void EV_SetCaptureBeamParams(Task* beam, float maxX, float scaleY, float maxZ, float openAccel,
                             float closeAccel, int32_t spinSpeed);

// A searchlight swaying at the point; null when no task could be made.
Task* EV_CreateSearchlight(float x, float y, float z);
// Turns it onto the point on its next frame and holds it there.
void EV_SearchlightAimAt(Task* light, float x, float y, float z);

void EV_CreateFrogDisplay();
void EV_DeleteFrogDisplay();
Task* EV_GetFrogDisplay();

// The ancient scene 500 above the origin; one task however often it is called.
void EV_CreateOanuScene();
void EV_DeleteOanuScene();
Task* EV_GetOanuScene();

// The dim light: light slot 2 overridden and colour ramp 0 halved (ramp 8 keeps the original), put back
// when the task ends however it ends.
void EV_CreateDimLight();
void EV_DeleteDimLight();
Task* EV_GetDimLight();
