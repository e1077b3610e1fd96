// The character extension record: the mailbox through which scripts and the player control interface
// give a character orders (look-at, automatic control, scripted actions and moves, lip movement).
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct ScriptActionNode;
struct ScriptPathNode;
struct TEXLIST;

// Automatic-control commands (autoMode).
enum : uint8_t {
    kAutoNone = 0,
    kAutoStop = 1,
    kAutoGoToPoint = 2,
    kAutoMoveAlong = 3,
    kAutoPushAlong = 4,
    kAutoTurnBy = 5,
    kAutoTurnTo = 6,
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
    VECTOR drawOffset; // the event actor's translation after its rotation
    float shadowSize;
};

// ScriptActionNode flags.
enum : uint8_t {
    ScriptActionLoop = 0x01,
    ScriptActionLate = 0x04,        // each model one late-draw entry
    ScriptActionDepthSorted = 0x08, // per mesh while linking, per polygon otherwise; wins over Late
    ScriptActionKeepLight = 0x20,   // keep the current lighting
};

// One scripted action: a tree with its motion, played after the one before it.
struct ScriptActionNode {
    uint8_t flags;      // ScriptAction* bits; bits 4, 6 and 7 become the draw flags' bits 0, 2 and 3
    uint8_t linkFrames; // frames of the blend from the previous action; 0 cuts
    ACTION action;
    TEXLIST* texlist; // made current before the draw; null keeps the current one
    ScriptActionNode* next;
    float speed; // motion frames per frame
};

// A recorded path point: angles in 1/256 turn, then the position.
struct ScriptMovePoint {
    int8_t angleX, angleY, angleZ;
    uint8_t pad;
    float x, y, z;
};

struct ScriptMovePath {
    int32_t count;
    const ScriptMovePoint* points;
};

// ScriptPathNode flags.
enum : uint32_t {
    ScriptPathLoop = 0x1,
    ScriptPathKeepPosition = 0x2, // the position reached becomes the offset of what follows
};

// One scripted move along a recorded path.
struct ScriptPathNode {
    uint32_t flags;
    const ScriptMovePath* path;
    float speed; // path points per frame
    ScriptPathNode* next;
};

// Gives the work a zero-filled extension record (groundFlags 3) when its slot is empty; 1 when the work
// holds one afterwards, 0 when the heap could not supply it. Called by PlayerInit and the actors.
int32_t AllocCharExtWork(TaskWork* work);

// Releases the character extension record held by the work (after emptying its action and path queues)
// and nulls the work's extension pointer. Called by FreeTaskWork.
void CharExtFree(TaskWork* work);

// Frees every queued action and the previous one; actionFrame 0.
void CharExtClearActions(TaskWork* work);
// Append an action (the ACTION's tree and motion copied, or the tree and motion given) at the tail of
// the queue and return it; null when the work has no record or the heap is full (nothing queued).
ScriptActionNode* CharExtQueueAction(TaskWork* work, const ACTION* action, TEXLIST* texlist, float speed,
                                     uint8_t flags, uint8_t linkFrames);
ScriptActionNode* CharExtQueueMotion(TaskWork* work, OBJECT* object, MOTION* motion, TEXLIST* texlist,
                                     float speed, uint8_t flags, uint8_t linkFrames);
// Append a move; on an empty queue the offset becomes the work's position (flag KeepPosition) or zero
// first. Null when the work has no record or the heap is full.
ScriptPathNode* CharExtQueuePath(TaskWork* work, const ScriptMovePath* path, float speed, uint32_t flags);
// Frees every queued move; pathPos 0.
void CharExtClearPaths(TaskWork* work);

// One frame of the scripted move: position and angles along the head path (put on the ground by
// groundFlags), then the path position advanced; the head ends at the path's end (a path without points
// at once). Nothing without a record or a move. Called by the characters' scripted-move action and the
// event actor.
void UpdateScriptedMove(TaskWork* work);

// Draws the head of the action queue at the current matrix and advances it (a blend from the previous
// action first when the head has link frames). Nothing while logic steps are pending, without a record or
// with an empty queue. Lighting mode below 0 leaves the lighting alone; the plain form uses mode 2.
// Called by the characters' display while their action queue is not empty.
void DrawCharScriptedAction(TaskWork* work);
void DrawCharScriptedActionLit(TaskWork* work, int32_t lighting);
// The frame of `node` a blend into the next action starts from: its last, or its first when it loops.
float ScriptActionEndFrame(const ScriptActionNode* node);

// Path angles (rotation order x, y, z) converted in place into the order tasks are drawn in.
void PathAnglesToTaskAngles(ANGLE3* angles);

// The generic event actor (level 5): its CharExtWork drives it, it draws its scripted actions, follows
// its scripted moves, moves its mouth and registers its sphere while it has a radius. Null when no task
// could be had. The cutscene engine places it.
Task* CreateEventObjectTask();
