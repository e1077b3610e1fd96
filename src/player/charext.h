// The character extension record: the mailbox through which scripts and the player control interface
// give a character orders (look-at, automatic control, scripted actions and moves, lip movement).
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct ScriptActionNode;
struct ScriptPathNode;

// Automatic-control commands (autoMode).
enum : uint8_t {
    AutoNone = 0,
    AutoStop = 1,
    AutoGoToPoint = 2,
    AutoMoveAlong = 3,
    AutoPushAlong = 4,
    AutoTurnBy = 5,
    AutoTurnTo = 6,
};

union AutoParam {
    float f[3];
    int32_t i[3];
};

struct CharExtWork {
    uint8_t groundFlags; // bit 0 put on the ground, bit 1 take the ground's angles; 3 at allocation
    uint8_t lookMode;
    ANGLE3 lookAngles;
    VECTOR lookPoint;
    Task* lookTarget;
    uint8_t autoMode;
    AutoParam autoParam; // mode 2: target point; 3 and 4: direction; 5 and 6: angles
    float autoSpeed;     // mode 2: wanted speed, 0 = the character's jogSpeed
    float autoAccel;     // mode 2: largest speed change per frame, 0 = the character's runAccel
    float actionFrame;
    ScriptActionNode* actionQueue;
    ScriptActionNode* actionPrev;
    float pathPos;
    ScriptPathNode* pathQueue;
    VECTOR pathOffset;
    uint8_t mouthShape;
    uint8_t mouthNextShape;
    int16_t mouthHold;
    int16_t mouthTimer;
    const char* mouthText;
    const uint8_t* mouthSeq;
    float shadowSize;
};

// Gives the work a zero-filled extension record (groundFlags 3) when its slot is empty; 1 when the work
// holds one afterwards, 0 when the heap could not supply it. Called by PlayerInit and the actors.
int32_t AllocCharExtWork(TaskWork* work);

// Releases the character extension record held by the work (after emptying its action and path queues)
// and nulls the work's extension pointer. Called by FreeTaskWork.
void CharExtFree(TaskWork* work);

// One frame of the scripted move of the work's path queue; nothing without an extension or a queue.
void UpdateScriptedMove(TaskWork* work);
// Draws the head of the work's scripted action queue at the current matrix and advances it.
void DrawCharScriptedAction(TaskWork* work);
