// Character 5's support objects: the companion bird that follows her in a few stages and the hub fields,
// the portable object she carries (placed at fixed points of some stages) with the target link through
// which her action code finds it, the link through which a stage handle and her action code exchange the
// stick, and the module that keeps the one pursuing robot of the stages that have one.
//
// The carry target is valid for one frame: objects set it during the exec pass after her task read it,
// and her task clears it at the end of its frame. Nothing reads the clock; game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct PursuerStartRecord;

// The handle link: whether she works a handle, whether the stick is pushed and its angle, and the
// handle's angle and position as the stage object gave them.
struct HandleLink {
    uint32_t inHandleAction = 0;
    uint32_t stickPushed = 0;
    int32_t stickAngle = 0;
    int32_t handleAngle = 0;
    VECTOR handlePosition = {};
};

// The pursuing robot (its task belongs to the enemies; this module keeps the one pointer). Her player task
// and the texture loader (installed at start-up, called whenever her lists load) forget it:
// ClearPursuerRobot, and LoadPursuerRobotTexList, which also loads "KLONKET" on key 0x0A00 or outside level
// 23 and cutscenes. The stage objects replace it (CreatePursuerRobot: 1 when a new one was made, 0 for
// another character, no player 0 or no free task), ask it to go (DestroyPursuerRobot: 1 when there was one),
// set its stop bit (StopPursuerRobot: 1; 0 without one, or when it lost its work record, which deletes it)
// and read its position (GetPursuerRobotPosition: 1 on success).
void ClearPursuerRobot();
void LoadPursuerRobotTexList();
int32_t CreatePursuerRobot(const PursuerStartRecord* record);
int32_t DestroyPursuerRobot();
int32_t StopPursuerRobot();
int32_t GetPursuerRobotPosition(VECTOR* out);

// One carry object at the position (1 when made; her action code puts one down with it); the stage's
// carry objects, which her player task makes at its creation (1 when all were made; 0 for another
// character, a stage without them or at the first failure). Her action code reads the carry target, the
// object she touched facing it in the last frame (or null); her task clears it at the end of its frame.
int32_t CreateLirraCarryObject(const VECTOR* position);
int32_t CreateLirraStageCarryObjects();
Task* GetLirraCarryTarget();
void ClearLirraCarryTarget();

// 1 and the angle (atan2(x, -y) in 16-bit units) when player 0's raw stick is pushed far enough; else 0
// with nothing written. Her action code turns her handle animation with it.
int32_t GetRawStickAngle(int32_t* out);
// Called by a stage handle every frame: fills the handle link (its position, or null to keep the last,
// and its angle, with her handle action and the stick) and marks her handle request; the link, or null
// when she is not playing or the request cannot be marked. Her action code reads GetLirraHandleLink.
HandleLink* QueryLirraHandle(const VECTOR* position, int32_t handleAngle);
HandleLink* GetLirraHandleLink();
// Player 0's TaskWork when the current character is 5, else null.
TaskWork* IsLirraPlayerActive();

// The companion bird, which her player task makes at its creation: only for character 5 in game modes
// 4, 5 and 9, on the keys of its stage list or, outside cutscenes, on the hub fields (0x1A00 to 0x22FF);
// null otherwise or when no task is free.
Task* CreateLirraBird();

// The carry object's exec and display, and the bird's first exec, exec and display (the tests reach
// them through the tasks).
void LirraCarryObjectExec(Task* task);
void LirraCarryObjectDisp(Task* task);
void LirraBirdInit(Task* task);
void LirraBirdExec(Task* task);
void LirraBirdDisp(Task* task);
