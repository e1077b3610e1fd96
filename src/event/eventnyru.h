// The water creature's four cutscene forms, A to D. Each form is one task (level 5) kept in a slot of
// its own (a task handle, so a form that died reads as empty): its body plays its motions on a jointed
// tree whose seams are welded before every draw, and forms A, C and D melt into and rise out of a puddle
// drawn with the water texture list. Form A also jumps along arcs, slides as a puddle and plays three
// further loops. The operations other than the creations and EV_GetNyru do nothing (with a debug line)
// while their form's slot is empty.
//
// Frame counts of 0 given to a move or a jump count as 1; a creation with 0 transition frames gives
// transition steps of 0. A form's join table is set up by its first live actor and released by its last
// one, so a form created again while its slot still holds an actor shares the welds safely.
// Game thread only; no clock, no random numbers.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct VertexJoin;

// The forms.
enum : int32_t {
    NyruFormA = 0,
    NyruFormB = 1,
    NyruFormC = 2,
    NyruFormD = 3,
};
inline constexpr int32_t kNyruFormCount = 4;

// Form A's modes (the TaskWork mode byte).
enum : uint8_t {
    kNyruModeBody = 0,
    kNyruModeJump = 2,
    kNyruModeRise = 3,
    kNyruModeMelt = 4,
    kNyruModePuddle = 5,
    kNyruModeSlide = 6,
    kNyruModeLoopA = 7,
    kNyruModeLoopB = 9,
    kNyruModeLoopC = 10,
};
// Form C's and form D's own modes beyond the body (0).
enum : uint8_t {
    NyruDModeRise = 1,
    NyruCDModeMelt = 2,
    NyruCDModePuddle = 3,
};

// Form A.
void EV_CreateNyru(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames);
void EV_DeleteNyru();
Task* EV_GetNyru();
void EV_NyruSetMotionSpeed(float speed);
void EV_NyruSetPosition(float x, float y, float z);
void EV_NyruSetAngles(int32_t ax, int32_t ay, int32_t az);
void EV_NyruSetScale(float sx, float sy, float sz);
void EV_NyruRise();
void EV_NyruMelt();
void EV_NyruStand();
void EV_NyruMoveTo(float x, float y, float z, int32_t frames);
void EV_NyruJumpTo(float x, float y, float z, float height, int32_t frames);
void EV_NyruLeapTo(float x, float y, float z, float height, int32_t frames);
void EV_NyruLoopA();
void EV_NyruLoopB();
void EV_NyruLoopC();

// Form B (the last creation argument is kept and not used).
void EV_CreateNyruB(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames);
void EV_DeleteNyruB();
void EV_NyruBSetMotionSpeed(float speed);

// Form C.
void EV_CreateNyruC(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames);
void EV_DeleteNyruC();
void EV_NyruCSetMotionSpeed(float speed);
void EV_NyruCSetPosition(float x, float y, float z);
void EV_NyruCSetAngles(int32_t ax, int32_t ay, int32_t az);
void EV_NyruCMelt();
void EV_NyruCStand();

// Form D.
void EV_CreateNyruD(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames);
void EV_DeleteNyruD();
void EV_NyruDSetMotionSpeed(float speed);
void EV_NyruDSetPosition(float x, float y, float z);
void EV_NyruDRise();
void EV_NyruDMelt();
void EV_NyruDStand();

// The seam welds of a join table (ended by a record with a null root): operation 0 saves the rest
// vertices and finds the node indices, 1 welds the records of the action's tree posed at the frame for
// nodes 0 to lastNode, 2 puts the rest vertices back and frees the saved ones. Null does nothing.
enum : int32_t {
    NyruJoinSetUp = 0,
    NyruJoinWeld = 1,
    NyruJoinRelease = 2,
};
void EV_JoinNyruVertexes(VertexJoin* table, ACTION* action, float frame, int32_t lastNode, int32_t operation);

// What a form's actor shows, for the cutscene checks: its task (null when the slot is empty), mode,
// motion frame, counter, body offset, puddle scale and alpha, wobble angle and whether its last draw
// showed the puddle.
struct NyruFormView {
    Task* task;
    uint8_t mode;
    float frame;
    int32_t counter;
    float bodyOffset;
    VECTOR puddleScale;
    float puddleAlpha;
    int32_t wobble;
    bool puddleDrawn;
};
NyruFormView EV_NyruFormView(int32_t form);

// A form's join table and idle action (the linked data its welds write into); null outside 0..3.
VertexJoin* EV_NyruJoinTable(int32_t form);
ACTION* EV_NyruIdleAction(int32_t form);
