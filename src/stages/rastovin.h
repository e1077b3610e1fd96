// Level 4, the city at night, as a whole: the level master task (with its level-control child: the act
// set-up, act 0's view angle widening with speed and its change point for character 0, act 1's scripted run
// down the tower and its change at the tower's foot, act 2's land draw groups) and the background task
// (skies per act, the fog, clip and sky-scale rows per act and detail level). Game thread only; no random
// draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// The level-control task's modes.
enum : uint8_t {
    kRastovinControlSetup = 0,
    kRastovinControlAct0 = 1,
    kRastovinControlRoof = 2,     // act 1 until player 0 reaches x 0
    kRastovinControlRun = 3,      // the scripted run over the roof's edge
    kRastovinControlFall = 4,     // falling down the tower face
    kRastovinControlLanded = 5,   // at the tower's foot
    kRastovinControlToStreet = 6, // walking on to the act change
    kRastovinControlAct2 = 7,
};
// The master's mode once act 2's car textures are loaded.
inline constexpr uint8_t kRastovinMasterCarsLoaded = 3;
// The control's flag word bit: the run's music has been started.
inline constexpr uint16_t kRastovinRunMusicStarted = 0x100;
// The frame of the run on which a grounded player 0 is walked over the edge.
inline constexpr int32_t kRastovinAutoMoveFrame = 300;

// The master exec (the level table's entry for level 4): creates the level-control task when it has
// none (linked both ways; the master's destructor frees it), and in act 2 loads the car textures once
// (mode 3).
void RastovinMasterExec(Task* task);
void RastovinMasterDestructor(Task* task);
// The level-control exec: the mode machine above. Its destructor clears the master's link, so the master
// makes a new one (in mode 0) on its next frame.
void RastovinControlExec(Task* task);
void RastovinControlDestructor(Task* task);
// Mode 0: the free camera suspended, then by act: act 0 mode 1, wind class 3, ambient 963, music 48 after
// 10 frames; act 1 mode 2, wind, ambient 963; act 2 mode 7, ambient 961, music 50 after 10 frames.
void RastovinActSetup(Task* task);
// Act 0, for character 0 only: within 60 of the change point, mode 2 and the change to act 1.
void RastovinAct0Check(Task* task);
// Mode 3: the frame counter, the automatic move on frame 300 (player 0 grounded), music 49 once below
// y 25, the end of the automatic control below -130 and, below -150, action 43 with control back (mode 4).
void RastovinBuildingRun(Task* task);
// Mode 4: below y -18800 action 24, the push toward the street, mode 5 and the wind stopped.
void RastovinFallCheck(Task* task);
// Mode 6: at x 280 or more, mode 7 and the change to act 2.
void RastovinAct2Check(Task* task);

// The view angle in act 0: toward 12743 + 3640 sqrt(f) with f from player 0's forward speed, by at most
// 512 a frame. RastovinViewAngleTarget gives the target for a speed.
void SetRastovinViewAngle();
int32_t RastovinViewAngleTarget(float speed);
// Act 2's land draw-group mask from the camera's x and z; RastovinLandGroupMask gives it for a point.
void SetRastovinLandGroups();
uint32_t RastovinLandGroupMask(float x, float z);
// Copies the current act's fog, sky clip (far minus 1000), stage clip and sky scale at the current detail
// level into the level's fog and the stage display settings.
void SetRastovinActDrawParams();

// The background task (the level table's entry installs exec, display and destructor); its mode is act x 3
// + phase (0 set-up, 1 running, 2 leaving).
void RastovinBackgroundInit(Task* task);
void RastovinBackgroundExec(Task* task);
void RastovinBackgroundDisplay(Task* task);
void RastovinBackgroundRelease(Task* task);

// The level's object texture list current, then a pushed matrix moved to the work's position (the caller
// turns it, draws and pops it).
void PushRastovinObjectMatrix(const TaskWork* w);
