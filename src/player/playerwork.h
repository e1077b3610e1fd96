// The player record: the per-character movement constants, the PlayerWork every player task owns next to
// its TaskWork and MotionWork, and the routines that create, free and close the frame of a player.
//
// Every movement routine of the player core takes the triple (TaskWork*, MotionWork*, PlayerWork*) of one
// player. Other subsystems reach a player by its number (0 to 7) through the tables in playertables.h.
//
// Lifetime: the PlayerWork, its ground record and its jump targets come from the game heap and die with the
// stage (the heap is reset at every stage and act set-up). Game thread only; nothing reads the clock.
#pragma once

#include "collision/landcollision.h"
#include "collision/shadow.h"
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct CharAnimEntry;
struct VertexJoin;
using JoinVertexEntry = VertexJoin;
struct ACTION;

// The movement constants of one character (one s32 and 32 floats, in this order).
struct PhysicsParams {
    int32_t jumpHoldFrames; // frames a held jump keeps counting as held
    float landProbeSize;    // size of the land movement's probe spheres
    float maxSpeedXZ;       // world velocity x and z are clamped to +-this
    float maxSpeedY;        // world velocity y is clamped to +-this
    float runTopSpeed;      // above it running gets extra drag and no drive bonus
    float pushSpeedMax;     // forward speed limit while pushing a heavy object
    float jumpSpeed;
    float highRiseSpeed;
    float stopSpeed;
    float walkSpeed;
    float jogSpeed;
    float runSpeed;
    float dashSpeed;
    float rushSpeed;
    float jumpHoldAccel;
    float runAccel;
    float airAccel;
    float brakeAccel;
    float frictionAccel;
    float airBrakeAccel;
    float airDragX;
    float dragX;
    float dragY;
    float dragZ;
    float slideFrictionX;
    float frictionZ;
    float frictionX;
    float param27; // carried, read by nothing
    float radius;
    float height;
    float gravity;
    float eyeHeight;
    float centreHeight;
};

inline constexpr int kPlayerCharacterCount = 8;
inline constexpr int kPlayerSlotCount = 8;

// The rows by character id 0 to 7.
extern const PhysicsParams PhysicsParamsTable[kPlayerCharacterCount];

// The animation controller of a player (driven by the animation module).
struct AnimCtrl {
    int16_t mode;      // 0 not started, 1 change pending, 2 blending, 3..12 play modes, 14 ended
    int16_t joinState; // node-matrix step: 0 set up, 1 running, 2 restore
    uint16_t reqAnim;
    uint16_t curAnim;
    uint16_t prevAnim;
    uint16_t nextAnim;
    int16_t timer;
    int16_t flags; // bit 0: a one-shot animation ended in the latest update
    float frame;
    float loopStartFrame;
    float* speedRefA; // speed source of mode 9 (the forward speed)
    float* speedRefB; // speed source of modes 10 and 11 (chargeSpeed)
    const CharAnimEntry* table;
    JoinVertexEntry* joinList;
    ACTION* link; // the blending link action, allocated by the first update
};

// The animation controller's modes (AnimCtrl::mode): not started, a change pending, blending into the
// requested motion, then the play modes the tables give.
enum AnimCtrlMode : int16_t {
    kAnimModeNotStarted = 0,
    kAnimModeChangePending = 1,
    kAnimModeBlending = 2,
    kAnimModeLoop = 3,
    kAnimModeOnceChain = 4,
    kAnimModeOnceHold = 5,
    kAnimModeBackChain = 6,
    kAnimModeBackHold = 7,
    kAnimModeOnceBlend = 8,
    kAnimModeLoopSpeedA = 9,
    kAnimModeLoopSpeedB = 10,
    kAnimModeOnceSpeedB = 11,
    kAnimModeHeld = 12,
};

inline constexpr int16_t kAnimModeEnded = 14;
inline constexpr int16_t kJoinStateRestore = 2;

// A landing point offered to a jumping player.
struct JumpTarget {
    float x, y, z;
    float radius;
    float distanceOut;
    float distanceXZ;
    int32_t angleDiff;
    int32_t direction;
};

inline constexpr int kJumpTargetCapacity = 15;

// PlayerWork itemFlags bits.
enum : uint16_t {
    ItemShieldA = 0x0001,
    ItemShieldB = 0x0002,
    ItemDying = 0x4000,
    ItemInvincible = 0x8000,
};

// PlayerWork surfaceFlags bits read by the player core.
enum : uint32_t {
    SurfaceNoStopFriction = 0x4,
    SurfaceSlippery = 0x8,
    SurfaceFollow = 0x4000,
    SurfaceDamage = 0x10000,
    SurfaceWallRun = 0x20000,
    SurfaceAccelerating = 0x800000,
};

// Water kinds of the land flags (PlayerWork ground.aboveFlags / ground.prevAboveFlags).
enum : uint32_t {
    WaterShallow = 0x2,
    WaterDeep = 0x400000,
    WaterAny = WaterShallow | WaterDeep,
};

// Upgrade bit of Torvo's alternate form.
inline constexpr uint16_t kUpgradeAlternateForm = 0x8000;

// Consecutive frames with the head under water after which the drowning countdown starts.
inline constexpr int16_t kDrownStartFrames = 1080;

// PlayerWork pursuerFlags bits: hidden, the pursuer robot's sight cannot confirm the player (set every
// frame by what hides the player; the robot clears it with its other per-frame inputs).
enum : uint8_t {
    PursuerHidden = 0x1,
};

struct PlayerWork {
    float chargeSpeed;
    uint16_t upgrades;
    uint16_t itemFlags;
    uint8_t pursuerFlags;
    int16_t jumpHoldCount;
    int16_t noInputTimer;
    int16_t underwaterFrames;
    int16_t charTimer;
    uint16_t prevTaskFlags;
    int16_t jumpTargetCount;
    int16_t pathPointIndex;
    float pathDistance;
    float surfaceUpDot; // 1 airborne or surface following; else -(gravity . groundNormal)
    VECTOR frameVector; // extra world velocity of this frame
    VECTOR accel;       // this frame's acceleration in the player's frame (x forward, y up, z sideways)
    VECTOR localSpeed;  // velocity in the player's frame
    VECTOR pushOut;
    VECTOR groundNormal;
    uint32_t surfaceFlags;
    uint32_t prevSurfaceFlags;
    LandSphereQuery* groundInfo;
    Task* heldObject;
    Task* groundEntry;
    void* mouth;
    OBJECT* contactEntry;
    JumpTarget* jumpTargets;
    uint8_t charScratch[32];
    PhysicsParams params;
    AnimCtrl anim;
    VECTOR nodePos[6];
    VECTOR nodeAxis[6];
    // The ground-probe fields: angleX/angleZ are the ground tilt (groundTiltX/Z), aboveFlags the land
    // flags of the water the player is in (waterSurfaceFlags), aboveHeight the water surface height
    // (waterHeight), groundHeight the ground below, prevAboveFlags the water flags the underwater count
    // tests (waterFlags), shadowSize the drop shadow's size: a fifth of the radius, set at creation.
    GroundProbe ground;
};

// Builds the player records of a task whose TaskWork and MotionWork exist and whose character id is set,
// and enters them in slot n. A bad slot or character id, a missing work record or a failed allocation
// leaves the slot empty (everything taken is given back). Called from the character's first exec.
void PlayerInit(int32_t n, Task* task);

// A character's first exec: sets the work's character id (bits 8-15 of its value word), then PlayerInit
// in the work's slot. The player record, or null while the slot stays empty.
PlayerWork* PlayerInitAs(Task* task, int32_t character);

// Tears player n down and empties its slot; tolerates an empty slot. Called by the character's destructor.
void PlayerFree(int32_t n);

// The last step of every player exec: clears this frame's one-frame inputs (an untaken request is dropped),
// counts the frames under water and logs the history ring.
void PlayerFrameBegin(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Advances player n's history index and writes its position and angles there.
void RecordPlayerHistory(int32_t n);

// The jump-target array of 15 entries: allocate (count 0), free, and empty.
void InitJumpTargets(PlayerWork* player);
void FreeJumpTargets(PlayerWork* player);
void ClearJumpTargets(PlayerWork* player);

// The player number and the character id kept in a player's TaskWork value.
int32_t PlayerNumberOf(const TaskWork* work);
int32_t CharacterIdOf(const TaskWork* work);
