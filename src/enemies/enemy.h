// The shared enemy record and the routines every enemy family, and the bosses, mini-game opponents and
// stage objects that can be locked on to, use on it: land collision (ground, ceiling, walls, ledges),
// the search for and turning toward a player, the home and target points, the hit test against the
// players' attacks, the squash spring, the break-up into flying pieces and debris, and the lock-on marker
// with its number.
//
// The record lives in the task's second work slot, tagged kSecondWorkEnemy (task.h), and dies with the
// task. Random numbers come from the game generator (host::rand), never the clock. Game thread only.
#pragma once
#include <cstdint>

#include "collision/landprobe.h"
#include "lib3d/types.h"
#include "task.h"

struct MODEL;
struct TEXLIST;
struct ACTION;

// The enemy work record, cleared and given its defaults by InitEnemyWork. Fields marked "free" belong to
// the family.
struct EnemyWork {
    float familyWord = 0.0f; // free
    VECTOR speed = {};
    VECTOR accel = {}; // this frame's force, added to the speed by the family's movement
    TaskWord words0[6] = {};
    float floats0[3] = {};        // free; the thrown bomb keeps its fuse length in the second
    Task* lockOnMarker = nullptr; // the lock-on marker over this enemy, or null
    TaskFunc keptDestructor = {}; // the destructor a lock-on hook replaced
    uint8_t familyByte = 0;       // free
    uint8_t previousMode = 0;     // the mode byte before the last mode change
    uint8_t familyBytes[2] = {};  // free
    int16_t itemIndex = 0;        // an index given at placement
    uint16_t flags = 0;           // Enemy* flags below
    VECTOR home = {};
    VECTOR target = {};
    VECTOR lastPosition = {};
    TaskWord words1[10] = {};
    VECTOR probeOffset = {};      // offset of the land probe, turned with the enemy
    float headHeight = 0.0f;      // ceiling margin above the probe point
    float wallRadius = 0.0f;      // distance kept from walls
    float footOffset = 0.0f;      // added to the probe height to give the foot height
    float stepDown = 0.0f;        // greatest drop that still counts as ground for ledge keepers
    float wallRestitution = 0.0f; // share of the speed kept when bouncing off a wall
    float groundBounce = 0.0f;    // factor of the Y speed on landing (negated)
    float landingFriction = 0.0f; // factor of the horizontal speed on landing
    float familyFloat = 0.0f;     // free
    int32_t wallTurn = 0;         // heading change on hitting a wall
    float shadowSize = 0.0f;
    float shadowDepth = 0.0f;
    LandSixQuery probe = {};
    float squashSpeed = 0.0f;
    int32_t familyAngle = 0; // free
    int32_t turnStep = 0;    // greatest heading change per frame when turning toward a point
    TaskWord words2[9] = {};
    int32_t wantedAngle = 0; // the heading last computed toward a point
    int32_t viewHalfAngle = 0;
    float searchRange = 0.0f; // squared
    float nearRange = 0.0f;   // squared: found in any direction within it
    float motionFrame = 0.0f;
    float familyFloat2 = 0.0f; // free
    float nextMotionFrame = 0.0f;
    float blendRatio = 0.0f;
    float blendSpeed = 0.0f;
    ACTION* motion = nullptr;
    ACTION* nextMotion = nullptr;
    TaskWord words3[16] = {};
};

// Enemy flags.
enum : uint16_t {
    EnemyKeepLedge = 0x0001,   // does not walk off ledges
    EnemyShadow = 0x0002,      // draw a drop shadow
    EnemyTiltToSlope = 0x0004, // tilt to the ground's slope on landing
    EnemyCeiling = 0x0008,     // touched the ceiling this frame
    EnemyOnGround = 0x0010,    // on the ground this frame
    EnemyWall = 0x0040,        // touched a wall this frame
    EnemyLedgeFree = 0x0080,   // the next ground test does not stop at ledges; cleared on landing
    EnemyBlending = 0x0200,    // a motion blend runs (families)
    EnemyCanBounce = 0x0400,   // cleared when the enemy bounces a player
    EnemyKnockedUp = 0x0800,   // knocked up by an attack shape
    EnemyFlagHit = 0x1000,     // struck by a player: every family's death signal
    EnemyProbeEx = 0x2000,     // probe only with the second land query
    EnemyProbeExLand = 0x4000, // the second land query found land
};

// Shape flags the enemy routines read.
enum : uint32_t {
    ShapeKnocksUp = 0x1000, // an attack shape that knocks the enemy up instead of bouncing its attacker
    ShapeLockUncounted = 0x800000, // a lock-on target that shows no number
};

// Gives the task a cleared EnemyWork with the defaults (home at the work's position) in its second work
// slot, tagged kSecondWorkEnemy; a MotionWork already there is given back first. When the heap is out the
// task is deleted (DestroyTask) and null returned: the caller must return at once.
EnemyWork* InitEnemyWork(Task* task);
// The task's EnemyWork, or null (no task, or the slot holds something else).
EnemyWork* GetEnemyWork(const Task* task);
// The object link word of the task's TaskWork (user1), or null.
Task* GetObjectLinkPtr(const Task* task);
// The linked-shot field of the task's fourth work record (a lock-on marker's LockRecord: its shot); null
// for a null task or one without it.
Task* GetWork4Value20(const Task* task);

void EnemySetHomePosition(const TaskWork* work, EnemyWork* ew);
// Last position := position; the families call it once per frame after their modes.
void EnemySaveLastPosition(const TaskWork* work, EnemyWork* ew);
void EnemyRestoreLastPosition(TaskWork* work, const EnemyWork* ew);

// Land collision: EnemyProbeLand, EnemyCheckCeiling, EnemyCheckGround (which draws the shadow), then
// EnemyCheckWalls. EnemyRunLandCollision forwards to it.
void EnemyLandCollision(TaskWork* work, EnemyWork* ew);
void EnemyRunLandCollision(TaskWork* work, EnemyWork* ew);
void EnemyProbeLand(TaskWork* work, EnemyWork* ew);
void EnemyCheckCeiling(TaskWork* work, EnemyWork* ew);
void EnemyCheckGround(TaskWork* work, EnemyWork* ew);
void EnemyCheckWalls(TaskWork* work, EnemyWork* ew);

// 1 when player 0 or 1 (in this order) exists, lies within the search range and within the view
// half-angle of the heading, or within the near range in any direction; else 0.
int32_t EnemySearchPlayer(const TaskWork* work, const EnemyWork* ew);
float EnemyTargetDistSq(const TaskWork* work, const EnemyWork* ew);
float EnemyHomeDistSq(const TaskWork* work, const EnemyWork* ew);
float EnemyHomeDistance(const TaskWork* work, const EnemyWork* ew);
// Squared distance to player n; 0 (with a debug line) when that player does not exist.
float EnemyPlayerDistSq(const TaskWork* work, int32_t n);
// Wanted angle := direction to the point; returns |wanted - Y angle| (0..0x8000).
int32_t EnemyTargetAngleDiff(const TaskWork* work, EnemyWork* ew);
int32_t EnemyHomeAngleDiff(const TaskWork* work, EnemyWork* ew);
// 0 (wanted angle kept, a debug line) when player n does not exist.
int32_t EnemyPlayerAngleDiff(const TaskWork* work, EnemyWork* ew, int32_t n);
// The angle difference, then the Y angle turns toward the wanted angle by at most the turn step; returns
// the difference measured before the turn.
int32_t EnemyTurnToTarget(TaskWork* work, EnemyWork* ew);
int32_t EnemyTurnToHome(TaskWork* work, EnemyWork* ew);
int32_t EnemyTurnToPlayer(TaskWork* work, EnemyWork* ew, int32_t n);
// Target := player n's position + offset `index` (0..3) turned by the camera's Y angle.
void EnemySetTargetNearPlayer(const TaskWork* work, EnemyWork* ew, int32_t n, int32_t index);
// 1 when the point projects into the 640 x 400 virtual screen.
int32_t IsEnemyOnScreen(const VECTOR* point);

// One step of the squash-and-stretch spring on the work's scale.
void EnemySquashSpring(TaskWork* work, EnemyWork* ew);
// 1 when the enemy was hit this frame (the damage bit, or inside the item explosion); a player's hit
// also sets EnemyFlagHit, scores the bonus and bounces the attacker or knocks the enemy up.
int32_t EnemyCheckHit(TaskWork* work, EnemyWork* ew);
// Bounces player n (Y speed 2 and a short rumble) when it is airborne and rolled and is character 0, 2
// or 3; nothing otherwise.
void BouncePlayerOffEnemy(int32_t n);

// One flying piece per model of the null-terminated list (a task each; a piece whose task cannot be had
// is skipped); returns the number of models. Pieces last 60 frames.
int32_t BreakIntoPieces(const TaskWork* work, MODEL* const* models, TEXLIST* texList);
// count debris pieces of the common debris model for 120 frames.
void ScatterDebris(const TaskWork* work, uint8_t count);
// The common death effects: explosion, eight debris pieces and a freed animal.
void EnemyExplode(const TaskWork* work, EnemyWork* ew);
// Gone for the rest of the act.
void EnemyRemoveSetObject(Task* task);
// The task ends; its placement may spawn it again.
void EnemyDestroyTask(Task* task);
// The drop shadow for display routines: only while the game is paused and EnemyShadow is set.
void DrawEnemyShadow(const TaskWork* work, EnemyWork* ew);
// Per axis: accel -= 0.03 x speed (kept), speed += accel; position += speed.
void EnemyMoveWithDrag(TaskWork* work, EnemyWork* ew);

// The lock-on marker (level 5, TaskWork and a fourth work record whose first word is its LockRecord):
// follows the centre of its target's first shape, enters the current weapon's marker list every frame,
// draws the weapon's two reticles coloured by the sweep's time, shows the lock number in a child, and
// ends once its record has no target. Its destructor releases the record's shot (a marker hit: the shot
// flies on; else the shot loses its target) and clears the weapon's last marker when it was it.
void LockOnMarkerExec(Task* task);
// The glyphs the lock number shows (sprite numbers of the number set: the sign 12, then the digits);
// returns their count (at most 3).
int32_t LockOnNumberGlyphs(int32_t number, int32_t* glyphs);
// Detaches the lock-on marker from a target: a fading marker fades out, any other goes at once; the
// record forgets the target, and its shot is marked hit when the target carries EnemyFlagHit and the
// shooter has the beam upgrade. Nothing when the target has no marker.
void ReleaseLockOnMarker(Task* task);
// Marks the target's marker hit, then ReleaseLockOnMarker; nothing without a marker.
void ReleaseLockOnMarkerHit(Task* task);

// The debug print of the object edit displays: formats into one shared buffer and prints it at the packed
// text cell; returns the formatted length.
int32_t ObjectEditPrintf(int32_t cell, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The expanding-sphere explosion where a shot ends after a hit (level 2, TaskWork only).
void ShotExplosionExec(Task* task);
