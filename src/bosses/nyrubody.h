// The water creature's body, shared by its four battles, the final form and its cutscene actor: the
// per-form parameter table, the body record (which begins with the motion controller that plays the
// body's motions), the tracked body points, walking and turning, the animated water texture, the white
// hit flash, the vertex lag that makes the see-through body trail behind its movement, the ground
// following of its rim, and the one body actor of the cutscenes.
//
// Angles are 16-bit units (65536 a turn) in 32-bit words; bearings are atan2 of the z and x differences
// times 65536 / 6.283184, truncated. Nothing here reads the clock or the random generator. Game thread
// only.
#pragma once
#include <cstdint>

#include "lib3d/action.h"
#include "lib3d/types.h"

struct TEXLIST;
struct Task;
struct TaskWork;
struct NyruDeform;

struct NyruBody {
    MotionCtrl motion;      // requested and current motion, frame and motion list
    int32_t frameCounter;   // frames since the boss task started
    uint8_t textureCounter; // 0 to 3
    uint8_t textureImage;   // 0 to 5
    uint8_t setupByte;      // cleared by the form set-up
    uint8_t wobbleMode;     // NyruWobble* below
    uint8_t flashByte;      // 1 while the body flashes after a hit
    uint16_t bodyFlags;     // bit 1 busy, bit 2 hide the drips, bit 4 tint applied; battles add bits
    uint16_t displayFlags;  // bit 0 the body with its drips; battles add bits
    float scale[3];         // 1.4 after the form set-up
    float target[3];        // the point the walk goes to
    float hitPoints;        // from the form's hit points
    int32_t headingOffset;  // subtracted from the bearing when turning to player 1
    float colour[4];        // alpha, red, green, blue of the material colour
    TEXLIST* texList;       // the body's texture list
    void* savedTexture;     // the handle the water slot held before the water animation
};

// Body flag and display flag bits shared by every form.
enum : uint16_t {
    NyruBodyBusy = 0x2,
    NyruBodyHideDrips = 0x4,
    NyruBodyTinted = 0x10,
};
inline constexpr uint16_t kNyruDisplayBody = 0x1;

// Wobble modes.
enum : uint8_t {
    kNyruWobbleCapture = 0,
    kNyruWobbleReset = 1,
    kNyruWobbleAnimate = 2,
    kNyruWobbleRestore = 3
};

// One row of the form table.
struct NyruFormParams {
    int8_t hitPoints;
    float meltDepth;  // deepest sinking of a vertex at full melt
    float bodyHeight; // height of the body model above the work position
    float moveSpeed;  // units per frame of NyruBossMoveToward
    int32_t turnRate; // angle units per frame of the turning routines
    float start[3];   // where NyruBossPlaceAtStart puts the boss
    float form6Alpha;
    float meltSpread;  // sideways push of the melt at full amount
    float meltDivisor; // per-vertex variation divisor of the melt
    float brainSpeed;  // form 2's brain strike rate
    uint16_t tuningWord;
    uint16_t bodyOpacity; // percent
    float tuning[2];
    float second[3]; // a second arena point (form 0: the arena centre; form 6 likewise)
    float fullSize;  // body scale fully risen; the collision size after a melt
    uint16_t attackInterval;
    uint16_t attackSpread;
    float gemOrbitRadius; // largest radius of an orbiting gem
    float gemHeight;      // height of the gem orbit above the gem's start
};
inline constexpr int32_t kNyruForms = 6;
extern const NyruFormParams NyruFormTable[kNyruForms];
// The entry of the body's texture list that carries the water texture, per form index.
extern const int16_t NyruFormTextureSlots[kNyruForms];

// The tracked body points.
struct NyruBodyPoint {
    float position[3];
    float previous[3];
    float direction[3];
};
inline constexpr int32_t kNyruBodyPointCount = 32;
extern NyruBodyPoint NyruBodyPoints[kNyruBodyPointCount];

// One entry of a body-point list; a negative node ends the list.
struct NyruBodyPointSpec {
    int8_t node;
    uint8_t axis; // 0 unit x, 1 unit y, 2 unit z
    uint8_t unused[2];
    float offset[3];
};

// The form-2 battle's motion list (14 rows). Its actions are bound by the form-2 battle's set-up; until
// then every row names no action, and the controller plays nothing for it. Entry 13 is the landing
// again for cutscenes, whose frame speed the event call EventNyruMotion13 sets.
inline constexpr int32_t kNyru2MotionCount = 14;
inline constexpr int32_t kNyru2CutsceneLanding = 13;
extern ActionEntry Nyru2MotionList[kNyru2MotionCount];

// The bearing from (x0, z0) to (x1, z1).
int32_t NyruBearing(float x0, float z0, float x1, float z1);

// Prepares the body and the shared state for a form (index 0 to 5 of the form table; others do nothing):
// hit points, scale 1.4, display flags 1, no pending mode, the water slot and the shared water models'
// texture, the saved texture handle; index 2 also places the boss and player 1 at their start.
void NyruBossSetForm(TaskWork* work, NyruBody* body, int32_t formIndex);
// Places player 1 at his start and the boss at the form's start, facing each other.
void NyruBossPlaceAtStart(TaskWork* work);
// One walking step toward the body's target (the second argument is not read).
void NyruBossMoveToward(TaskWork* work, int32_t ignored, NyruBody* body);
// Turns toward player 1 by the form's turn rate; nothing without player 1.
void NyruBossTurnToPlayer(TaskWork* work, NyruBody* body);
// The bearing from the work to player n; 0 when that player does not exist.
int32_t NyruAngleToPlayer(const TaskWork* from, int32_t player);
// Fills NyruBodyPoints from the boss's current pose (the body's current motion at its frame).
void NyruCalcBodyPoints(TaskWork* work, const NyruBodyPointSpec* list, float height);
// The action the body shows now (the link while a motion change blends), null without a motion list.
ACTION* NyruPosedAction(const NyruBody* body);
// Poses the body's tree in its own space (no placement) for the node matrices up to lastNode; false
// without an action.
bool NyruPoseBody(const NyruBody* body, int32_t lastNode);
// One frame of the water texture animation (four frames an image, six images).
void NyruAnimateBodyTexture(NyruBody* body);
// The motion-node callback of the body's draw: flagged nodes blink white while the flash byte is 1.
void NyruNodeColorCallback(OBJECT* node);
// Draw-control word 876, material masks that keep every bit and force 0x2000, the material colour reset.
void NyruSetDrawOverrides();
// Runs the vertex lag on the model's first mesh model by the body's wobble mode. A model without points
// does nothing (and a failed capture leaves the mode at capture).
void NyruBodyWobble(TaskWork* work, NyruBody* body, OBJECT* model);
// Moves the work's height toward the lowest ground under the rim's eight sample points (by at most 0.1 a
// frame); samples beyond `count` points are skipped, and with none the height stays.
void NyruBodyFollowGround(TaskWork* work, const VECTOR* points, uint32_t count);

// The cutscene actor: the one body shown in cutscenes, created with a heading (the caller then sets its
// form with NyruBossSetForm on the actor's work and body, index 5) and moved with a new position and
// scale. Null when no actor could be made (or one lives already).
// A boss's body let go when the boss is destroyed: its motion released and its vertexes joined back,
// then its deformation (when there is one) restored, freed and cleared.
void NyruBodyRelease(Task* task, NyruBody& body, NyruDeform*& deform);

Task* CreateNyruBodyActor(int32_t heading);
void NyruBodyActorMoveTo(const float position[3], const float scale[3]);
void NyruBodyActorDisplay(Task* task);
void NyruBodyActorDestroy(Task* task);
// The actor's body record, null without an actor.
NyruBody* GetNyruBodyActor();
