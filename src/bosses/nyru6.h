// The water creature's sixth form on the flying ship's deck (level 18): the boss task, its mode table,
// its attack choice (one way against characters 0 and 3, another against character 7), the freezing that
// lets it be struck, its defeat, its display and its guard ripple, and the battle's globals. The boss has
// four hit points; the frame trace's battle word is the freeze level x 100.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "bosses/nyrubody.h"
#include "lib3d/types.h"

struct NyruDeform;
struct Task;
struct TaskWork;
struct MotionWork;

inline constexpr uint8_t kNyru6SubExit = 0xFF;
// The first sub-mode of every mode.
inline constexpr uint8_t kNyru6SubStart = 0;
// Sub-modes of the stand and of the frozen mode (a hit breaks the ice: a defeat or a hit motion).
enum Nyru6StandSub : uint8_t { kNyru6StandStart = 0, kNyru6StandIdle = 1 };
enum Nyru6FrozenSub : uint8_t {
    kNyru6FrozenStart = 0,
    kNyru6FrozenWaitMotion = 1,
    kNyru6FrozenFreeze = 2,
    kNyru6FrozenHeld = 3,
    kNyru6FrozenThaw = 4,
    kNyru6FrozenBreak = 5,
    kNyru6FrozenDefeat = 6,
    kNyru6FrozenHit = 7,
    kNyru6FrozenHitMotion = 8,
};
// Modes of a ripple: fading in, its images, fading out.
enum Nyru6RippleMode : uint8_t { kNyru6RippleFadeIn = 0, kNyru6RippleImages = 1, kNyru6RippleFadeOut = 2 };
inline constexpr float kNyru6ArenaRadius = 220.0f;
inline constexpr int32_t kNyru6Spikes = 40;

// Boss modes (the boss TaskWork's mode byte).
enum : uint8_t {
    kNyru6ModeSetUp = 0,
    kNyru6ModeWait = 1,
    kNyru6ModeWalk = 2,
    kNyru6ModeLash = 3,
    kNyru6ModeSpikeField = 4,
    kNyru6ModeInhale = 5,
    kNyru6ModeLeap = 6,
    kNyru6ModeReturn = 7,
    kNyru6ModeSink = 8,
    kNyru6ModeRise = 9,
    kNyru6ModeSpread = 10,
    kNyru6ModeGather = 11,
    kNyru6ModeFrozen = 12,
    kNyru6ModeDefeated = 16,
    kNyru6ModeIntro = 17,
    kNyru6ModeShapesOff = 18,
    kNyru6ModeZigzag = 19,
    kNyru6ModeStand = 22,
    kNyru6ModeBackOff = 23,
    kNyru6ModeButtonWait = 24,
};

// Display flags of the body record.
enum : uint16_t {
    Nyru6DisplayBody = 0x1,
    Nyru6DisplayBlob = 0x2,
    Nyru6DisplayMouthNode = 0x8,
    Nyru6DisplaySpread = 0x10,
    Nyru6DisplayIce = 0x20,
    Nyru6DisplayMelt = 0x8000,
};
inline constexpr uint16_t kNyru6BodyHideDrips = 0x4;

// Collision shapes and shape rows.
enum : int32_t { Nyru6ShapeBody = 0, Nyru6ShapePoint = 1, Nyru6ShapeSmall = 2, Nyru6ShapeLarge = 3 };
inline constexpr int32_t kNyru6ShapeCount = 4;
inline constexpr int32_t kNyru6ShapeRows = 7;

// The boss's body record: the shared body, then form 6's own fields.
struct Nyru6Body {
    NyruBody body;
    int16_t attackTimer;
    float floorHeight; // the larger of the ground under the boss and the deck
};

// The battle's globals.
struct Nyru6BattleBlock {
    uint8_t hintShown[4];
    uint8_t hintSpare[4];
    uint8_t hintShowing; // 1 while a hint's cooldown runs
    uint8_t shapeRow;
    uint8_t alternate;
    uint8_t landed; // cleared every boss frame, set by a leap's landing
    uint8_t frogCaught;
    uint8_t battleStarted;
    int16_t rippleCooldown;
    float freezeLevel; // 0 to 1
    NyruDeform* deform;
    MATRIX mouthMatrix; // the world matrix of node 35 while the mouth follows it
    Task* arenaLimit;
    VECTOR targetOffset;
    // Movement.
    int32_t stepCounter;
    float sinkProgress;
    float riseProgress;
    int32_t zigzagAngle;
    // Attacks.
    Task* spikeField;
    uint8_t zoneHold;
    Task* spikes[kNyru6Spikes];
    uint8_t spikeFlags[kNyru6Spikes];
    uint8_t throwFlag;
    const float* glowPoint;
    int16_t shellUVs[2][64];
    uint8_t shellUVsSaved;
    int32_t traceWord; // the freeze level x 100
    float bodyHeight;  // 10, 2 in the wave stance
};
extern Nyru6BattleBlock Nyru6Battle;

// The boss task.
Task* Nyru6CreateBoss();
void Nyru6BossExec(Task* task);
void Nyru6BossDisplay(Task* task);
void Nyru6BossDestroy(Task* task);
// The live boss task and its record, null without one.
Task* GetNyru6Boss();
Nyru6Body* GetNyru6Body(const Task* task);

void Nyru6ModeDispatch(Task* task);
void Nyru6StartBattle(Task* task);
void Nyru6ChooseAttack(NyruBody* body, TaskWork* work);
void Nyru6ChooseAttackFishing(TaskWork* work);
bool Nyru6AttackDue(TaskWork* work, NyruBody* body);
// True when the tracked boss's mode is anything but 1, 2, 3 and 19.
bool Nyru6BossBusy();
void Nyru6FrozenState(Task* task, NyruBody* body);
void Nyru6SetShapeRow(TaskWork* work, int32_t row);
// Requests mode m when the boss is not in it (the current mode becomes the previous).
void Nyru6Request(TaskWork* work, uint8_t m);
// The battle camera: target offset (0, 0, 0) and the battle's follow parameters and vectors.
void Nyru6BattleCamera();
// The camera of an attack: target offset (0, y, 0), follow parameters (0, 20, back), battle vectors.
void Nyru6AttackCamera(float y, float back);
// The guard ripple, started at player 1's position (at most once per 60 frames, never while frozen).
Task* Nyru6StartRipple();
void Nyru6RippleLoad(Task* task);
void Nyru6RippleExec(Task* task);
void Nyru6RippleDisplay(Task* task);
// The form's body opacity on the blob, the spread tree shown, the body nodes fully opaque.
void Nyru6InitBodyAlpha();
// Alpha byte := percent x 255 / 100 on the first material of every listed object with a model.
void SetObjectListAlpha(int32_t percent, OBJECT** list);
// sqrt((ax - bx)^2 + (az - bz)^2).
float DistanceXZ(const float a[3], const float b[3]);
// Player 1's work, null without one.
TaskWork* Nyru6Player1();
// A random number in [0, 1) from the game generator.
float Nyru6Random();
