/*
 * Runs the props and hazards of the board run: the stand, the avalanche, the snowball and the end
 * launcher. Taking the stand sets a bit in the level task's flags, and the master goes on from
 * there. AvalancheSetup prepares the chase: it saves the shared model heights, creates its
 * particle and launcher children and the separate snowball task, and then waits for
 * YorrelChaseFlag. The avalanche keeps its current speed and step in its own work, where the spray
 * and chunk children read them. The wave and spray models are deformed in place, so the
 * avalanche's destructor has to put the saved heights back.
 */
#include "stages/yorreldescent.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/yorrel.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/torvosupport.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/yorrel.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kWavePoints = kWaveRows * kWaveColumns;    // 72
constexpr int32_t kSprayPoints = kSprayRows * kSprayColumns; // 99
constexpr int32_t kWaveGroup = 8;
constexpr float kTwoPi = 6.283184f;

// The board stand.
constexpr uint16_t kStandTaken = 0x100;
constexpr uint16_t kPlayerHeldFlag = 0x200;
constexpr float kStandBase = 3.0f;
constexpr int32_t kStandSpin = 512;
constexpr float kStandSinkStep = -0.2f, kStandGone = -10.0f;
constexpr float kStandFrontDepth = 20.0f, kStandFrontHalf = 30.0f, kStandFrontMin = 0.5f;
constexpr int32_t kBoardTakenSound = 222;
constexpr CollisionShape kStandShape{0,     ShapeBox, 0x77,   0, 0, {0.0f, 20.0f, -169.0f},
                                     80.0f, 45.0f,    180.0f, 0, {}};
constexpr uint32_t kKindObject = 4, kKindAvalanche = 3;

// The avalanche.
constexpr VECTOR kAvalancheStart{-469.0f, -607.0f, -266.0f};
constexpr ANGLE3 kAvalancheAngles{-2184, -20206, 5825};
constexpr int16_t kSettleStart = 128, kSettleEnd = 96;
constexpr float kAvalancheStartSpeed = 2.5f, kAvalancheMinSpeed = 2.5f;
constexpr float kChaseFar = 300.0f, kSpeedUp = 0.18f, kSlowDown = 0.4f;
constexpr float kPushNear = 205.0f, kPushSpeed = 7.5f, kPushedSpeed = 1.5f;
// The straight heading plus half a turn, -20206 + 32768: the angle from the player back to an
// avalanche that follows it exactly in line.
constexpr int32_t kPushCentre = 12562, kPushStraight = 1535;
constexpr int32_t kHeadingStraight = -20206, kHeadingLeft = -24302, kHeadingRight = -16110;
constexpr int32_t kPushNoInput = 10;
// The x and z parts are the sine and cosine of the avalanche's yaw and together have length 1, so
// a speed of 2.5 covers 2.5 along the ground and drops a further 1.32.
constexpr VECTOR kAvalancheDirection{-0.93361f, -0.52988f, -0.35828f};
constexpr float kChildrenSpeedStopped = 5.0f;
constexpr float kWaitUntilBelow = -700.0f;
constexpr int32_t kRumbleSound = 223, kRumbleLevel = 96, kRumbleFrames = 2;
constexpr float kStoppedSprayAhead = 15.0f;
constexpr float kAvalancheBroadRadius = 650.0f;
constexpr CollisionShape kAvalancheShape{
    0, ShapeSphere, 0x70, 0x13, ShapeDamageable, {0.0f, 150.0f, 100.0f}, 50.0f, 0.0f, 0.0f, 0, {}};
constexpr int32_t kMistCount = 6, kSprayCount = 20, kChunksKind0 = 10;
constexpr int32_t kMistStep = 1792, kAvalancheMistFirst = -23790, kSnowballMistFirst = -3328;
constexpr int32_t kSprayFrames = 8;

// The end launcher.
constexpr VECTOR kLauncherAt{-5350.0f, -3325.0f, -2100.0f};
constexpr CollisionShape kLauncherShape{0,    ShapeBox, 0x70, 0, ShapeDamageable, {}, 150.0f,
                                        5.0f, 80.0f,    0,    {}};
constexpr VECTOR kLaunchSpeed{15.0f, 0.0f, 0.0f};
constexpr int32_t kLaunchNoInput = 60;
constexpr float kLaunchFar = -6000.0f;

// The snowball.
constexpr VECTOR kSnowballAt{341.0f, 583.0f, 45.0f};
constexpr ANGLE3 kSnowballAngles{0xF480, 0xB180, 0x2E80};
constexpr int32_t kSnowballExtraZ = -5120;
constexpr int16_t kSnowballUvStep = 96;
constexpr float kSnowballFreeHeight = -1500.0f;
constexpr float kSpiralTop = -250.0f, kSpiralBottom = -500.0f;
constexpr int32_t kSpiralTurnY = 20, kSpiralTurnZ = 64;
constexpr float kSpiralStep = 2.0f, kSpiralDrop = 4.0f, kSpiralGrow = 0.05f;
constexpr float kAboveFar = 200.0f, kRollUp = 0.1f, kRollTop = 4.0f, kRollDown = 0.29f, kRollMin = 0.3f;
constexpr float kSnowballNear = 240.0f;
constexpr int32_t kSnowballTurn = 4096;
constexpr int32_t kSnowballXBias = 640;

// Mist, spray and chunks.
enum : uint8_t { kMistOfSnowball = 1, kMistOfAvalanche = 2 };
constexpr float kMistRadiusSnowball = 230.0f, kMistRadiusAvalanche = 220.0f;
constexpr float kMistDropSnowball = 150.0f, kMistDropAvalanche = 50.0f;
constexpr int16_t kMistRestart = 15;
constexpr int32_t kSpriteMode = 32, kSpriteLateFlags = 4;
constexpr VECTOR kSprayFrom{-186.722f, -105.976f, -71.656f};
constexpr float kSprayReach = 25.0f, kSprayScaleMax = 4.0f;
constexpr float kChunkRise = 40.0f;
constexpr VECTOR kChunkFromSmall{-186.722f, -119.223f, -71.656f},
    kChunkFromLarge{-214.7303f, -119.223f, -82.4044f};
constexpr float kChunkCarrySmall = 0.5f, kChunkCarryLarge = 1.0f / 64.0f;
constexpr float kDegree = 65536.0f / 360.0f;

// The saved heights of the wave (and of the front spray, which sinks too when the avalanche stops).
float g_waveHeights[kWavePoints];
float g_sprayHeights[kSprayPoints];
// Until the first save the arrays hold zeros, and this keeps a restore from flattening the models
// with them.
bool g_heightsSaved = false;
int32_t g_sprayFrame = 0;

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Angle 0 points along +z and 16384 along +x, with 65536 to a turn, matching the use of hxSin for
// x and hxCos for z in the movement code.
int32_t AngleTo(float dx, float dz) {
    return static_cast<int32_t>(std::atan2(dx, dz) * 65536.0f / kTwoPi);
}

void EmptyDestructor(Task*) {}

// Must run while both models have their rest shape. A save taken after ShapeWave or SinkModels
// would make the bent shape the one that later restores return to.
void SaveHeights() {
    const YorrelArt& art = GetYorrelArt();
    for (int32_t i = 0; i < kWavePoints; ++i)
        g_waveHeights[i] = art.wave->points[i].y;
    for (int32_t i = 0; i < kSprayPoints; ++i)
        g_sprayHeights[i] = art.spray->points[i].y;
    g_heightsSaved = true;
}

void RestoreWave() {
    if (!g_heightsSaved) return;
    const YorrelArt& art = GetYorrelArt();
    for (int32_t i = 0; i < kWavePoints; ++i)
        art.wave->points[i].y = g_waveHeights[i];
}

void RestoreHeights() {
    if (!g_heightsSaved) return;
    RestoreWave();
    const YorrelArt& art = GetYorrelArt();
    for (int32_t i = 0; i < kSprayPoints; ++i)
        art.spray->points[i].y = g_sprayHeights[i];
}

float DistanceToPlayer0(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return 1e30f;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// A partner of kind 0 is taken as a player. DescentLauncherExec relies on a true result meaning
// that collision and lastPartner are not null.
bool HitByPlayer(const TaskWork* w) {
    const CollisionInfo* info = w->collision;
    return info != nullptr && (info->flags & CollisionHitNow) != 0 && info->lastPartner != nullptr &&
           info->lastPartner->kind == 0;
}

void PushPlayer0(int32_t heading) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const ANGLE3 angles{p->angle.x, heading, p->angle.z};
    const VECTOR speed{kPushSpeed, 0.0f, 0.0f};
    SetPlayerSpeedAndAngle(0, &speed, &angles, kPushNoInput);
}

// Moves to the part's place before turning, so each part tumbles about its own origin. The size
// falls with sink: 0 gives full size, -5 half and -10 nothing.
void StandPart(int32_t angle, float sink, float x, float y, MODEL* model) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, x, y, 0.0f);
    if (angle != 0) {
        hxRotateZ(nullptr, angle);
        hxRotateX(nullptr, angle / 2);
    }
    const float s = 1.0f + sink / 10.0f;
    hxScale(nullptr, s, s, s);
    DrawModelClip(model, s);
    hxPopMatrix1();
}

// The spin multiple is -x / 5, so parts turn faster the further they stand from the centre, and
// the two sides turn opposite ways: x = -20 gets 4e, x = 25 gets -5e.
void DrawStand(const TaskWork* w) {
    if (DrawsSkipped()) return;
    const YorrelArt& art = GetYorrelArt();
    const int32_t e = w->user0.i;
    const float b = w->scale.x, sink = w->scale.y;
    MODEL* const* p = art.standParts;
    PushYorrelObjectMatrix(w);
    hxRotateY(nullptr, w->angle.y);
    StandPart(4 * e, sink, -20.0f, b, p[0]);
    StandPart(-4 * e, sink, 20.0f, b, p[0]);
    StandPart(3 * e, sink, -15.0f, b - 6.0f, p[1]);
    StandPart(-3 * e, sink, 15.0f, b - 6.0f, p[1]);
    StandPart(5 * e, sink, -25.0f, b - 6.0f, p[1]);
    StandPart(-5 * e, sink, 25.0f, b - 6.0f, p[1]);
    StandPart(2 * e, sink, -10.0f, b, p[2]);
    StandPart(e, sink, -5.0f, b, p[3]);
    StandPart(e, sink, -5.0f, b - 13.0f, p[4]);
    if ((w->flags & kStandTaken) == 0) StandPart(0, sink, 0.0f, b, art.standCentres[0]);
    StandPart(0, sink, 0.0f, b - 13.0f, art.standCentres[1]);
    StandPart(-e, sink, 5.0f, b, p[5]);
    StandPart(-e, sink, 5.0f, b - 13.0f, p[6]);
    StandPart(-2 * e, sink, 10.0f, b, p[7]);
    hxPopMatrix1();
}

void SnowBoardDisplay(Task* task) {
    DrawStand(task->work);
}

// Character 0 is kept out of the space in front of the stand.
void KeepOutOfFront(const TaskWork* w) {
    // Works in the stand's own frame, then turns the result back. With local x = 45 and z = -8 the
    // player is set to x = 30 and z = 0.5 at the same height.
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    MATRIX toLocal, toWorld;
    hxUnitMatrix(&toLocal);
    hxRotateY(&toLocal, -w->angle.y);
    hxUnitMatrix(&toWorld);
    hxRotateY(&toWorld, w->angle.y);
    const VECTOR d{p->position.x - w->position.x, p->position.y - w->position.y,
                   p->position.z - w->position.z};
    VECTOR local;
    hxTransformVector(&toLocal, &d, &local);
    // Only at the stand's own height (its box's): a player far below it, down the ground behind its
    // back, is not taken up to its front.
    if (std::fabs(local.y - kStandShape.offset.y) > kStandShape.b) return;
    if (local.z >= kStandFrontDepth) return;
    local.x = std::fmin(std::fmax(local.x, -kStandFrontHalf), kStandFrontHalf);
    local.z = std::fmax(local.z, kStandFrontMin);
    VECTOR world;
    hxTransformVector(&toWorld, &local, &world);
    SetPlayerPosition(0, w->position.x + world.x, w->position.y + world.y, w->position.z + world.z);
}

void TakeBoard(TaskWork* w) {
    w->flags |= kStandTaken;
    DisablePlayerControl(0);
    ResetPlayerVelocity(PlayerMotionWorks[0], PlayerWorks[0]);
    if (TaskWork* p = PlayerTaskWorks[0]) {
        TorvoLeaveRoll(p, PlayerWorks[0]);
        p->flags &= static_cast<uint16_t>(~kPlayerHeldFlag);
    }
    // The level task's flag outlives this stand: the master goes on by it, and SnowBoardLoad
    // refuses a new stand while it is set.
    if (Task* master = GetGameState().levelTask) master->work->flags = kYorrelBoardTakenFlag;
    PlaySE(kBoardTakenSound, nullptr, 0, 0);
}

// The parent of a child task (the avalanche or the snowball).
const TaskWork* ParentOf(const Task* task) {
    return task->parent != nullptr ? task->parent->work : task->work;
}

Task* AddChild(Task* parent, TaskFunc exec, TaskFunc display, uint16_t flags = kTaskFlagTaskWork) {
    Task* t = CreateChildTask(flags, exec, parent);
    if (t != nullptr) t->display = display;
    return t;
}

void AddMist(Task* parent, uint8_t kind, int32_t firstAngle) {
    for (int32_t k = 0; k < kMistCount; ++k) {
        Task* m = AddChild(parent, AvalancheMistExec, AvalancheMistDisplay);
        if (m == nullptr) continue;
        m->work->userByte = kind;
        m->work->angle.y = firstAngle + kMistStep * k;
        m->work->userWord = static_cast<int16_t>(2 * k);
    }
}

void AvalancheChildren(Task* task) {
    AddMist(task, kMistOfAvalanche, kAvalancheMistFirst);
    for (int32_t i = 0; i < kSprayCount; ++i)
        if (Task* s = AddChild(task, AvalancheSprayExec, AvalancheSprayDisplay,
                               kTaskFlagTaskWork | kTaskFlagMotionWork))
            AvalancheSprayLaunch(s);
    for (int32_t i = 0; i < kChunksKind0 + 2; ++i)
        if (Task* c = AddChild(task, AvalancheChunkExec, AvalancheChunkDisplay,
                               kTaskFlagTaskWork | kTaskFlagMotionWork)) {
            // The kind must be set before the launch, which picks angle, origin and reach by it.
            // Indices 0 to 9 become kind 0, 10 becomes 1 and 11 becomes 2.
            c->work->userByte = static_cast<uint8_t>(i < kChunksKind0 ? 0 : i - kChunksKind0 + 1);
            AvalancheChunkLaunch(c);
        }
}

void FreeChildrenDestructor(Task* task) {
    FreeChildTasks(task);
}

// Creates an independent task rather than a child, so the avalanche's destructor does not free it;
// it ends by itself once the player is below -1500.
void CreateSnowball() {
    Task* ball = CreateTask(kTaskFlagTaskWork, 3, AvalancheSnowballExec);
    if (ball == nullptr) return;
    TaskWork* w = ball->work;
    w->position = kSnowballAt;
    w->angle = kSnowballAngles;
    w->scale = {1.0f, 1.0f, 1.0f};
    w->user0.i = kSnowballExtraZ;
    w->user1.f = 1.0f;
    w->userWord = kSnowballUvStep;
    YorrelChaseFlag = 0;
    ball->display = AvalancheSnowballDisplay;
    ball->destructor = FreeChildrenDestructor;
    AddMist(ball, kMistOfSnowball, kSnowballMistFirst + w->angle.y);
}

// The wave's nine groups of eight points at their saved heights plus the phase's offsets.
void ShapeWave(int32_t phase) {
    MODEL* wave = GetYorrelArt().wave;
    for (int32_t g = 0; g < kWaveRows; ++g) {
        // Each row runs two phases ahead of the one before. Heights are rebuilt from the saved
        // ones, not added to the current ones, so the ripple cannot drift.
        const float offset = kWaveOffsets[(phase + 2 * g) % kWavePhases];
        for (int32_t i = g * kWaveGroup; i < (g + 1) * kWaveGroup; ++i)
            wave->points[i].y = g_waveHeights[i] + offset;
    }
}

// Lowers both models a little more on each call. Wave groups 0 to 4 sink by 5, 4, 3, 2 and 1, and
// columns 4 to 8 of each spray row by 1 to 5. AvalancheExec calls it 32 times, while userWord
// falls from 128 to 96, so wave group 0 ends 160 lower.
void SinkModels() {
    const YorrelArt& art = GetYorrelArt();
    for (int32_t i = 0; i < 5 * kWaveGroup; ++i)
        art.wave->points[i].y -= static_cast<float>(5 - i / kWaveGroup);
    for (int32_t r = 0; r < kSprayRows; ++r)
        for (int32_t k = 0; k < 5; ++k)
            art.spray->points[kSprayColumns * r + 4 + k].y -= static_cast<float>(k + 1);
}

// Shifts the texture coordinates of the first mesh set in the shared model, four for each counted
// element. The cast keeps v within 16 bits, and RestoreHeights does not undo the shift.
void ScrollUvs(MODEL* model, int32_t step) {
    MESHSET& set = model->meshsets[0];
    if (set.uvs == nullptr) return;
    for (int32_t i = 0; i < set.count * 4; ++i)
        set.uvs[i].v = static_cast<int16_t>(set.uvs[i].v + step);
}

} // namespace

void SnowBoardLoad(Task* task) {
    const Task* master = GetGameState().levelTask;
    if (master != nullptr && (master->work->flags & kYorrelBoardTakenFlag) != 0) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    CreateCollision(task, &kStandShape, 1, kKindObject);
    // Here scale is not a size: x is the height of the parts, and y is both their falling speed
    // and their shrink value.
    w->scale.x = kStandBase;
    w->scale.y = 0.0f;
    w->user0.i = 0;
    w->flags &= static_cast<uint16_t>(~kStandTaken);
    task->exec = SnowBoardExec;
    // The display pass (a paused frame) only draws: the stand's logic must not run on.
    task->display = SnowBoardDisplay;
    task->destructor = EmptyDestructor;
}

void SnowBoardExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    DrawStand(w);
    if ((w->flags & kStandTaken) == 0) {
        if (GetCurrentCharacter() == kCharacterTorvo) KeepOutOfFront(w);
        if (HitByPlayer(w)) {
            TakeBoard(w);
        } else if (w->collision != nullptr) {
            RegisterCollision(w);
            ClearObjectHitFlags(w, nullptr);
        }
        return;
    }
    w->user0.i += kStandSpin;
    // The fall speed grows by 0.2 a pass and is added to the height. At -10 the size in StandPart
    // reaches 0, so after about 51 passes the stand has shrunk away just as it is deleted.
    w->scale.y += kStandSinkStep;
    w->scale.x += w->scale.y;
    if (w->scale.y < kStandGone) DeleteSetObject(task);
}

void AvalancheSetup(Task* task) {
    TaskWork* w = task->work;
    w->position = kAvalancheStart;
    w->angle = kAvalancheAngles;
    w->mode = 0;
    w->subMode = 0;
    w->flags &= static_cast<uint16_t>(~kAvalancheStopped);
    w->userWord = kSettleStart;
    w->user0.f = kAvalancheStartSpeed;
    w->user1.f = kAvalancheStartSpeed;
    w->scale = {0.0f, 0.0f, 0.0f};
    if (CreateCollision(task, &kAvalancheShape, 1, kKindAvalanche) != 0)
        SetCollisionRadius(w->collision, kAvalancheBroadRadius);
    g_sprayFrame = 0;
    SaveHeights();
    if (Task* launcher = CreateChildTask(kTaskFlagTaskWork, DescentLauncherExec, task)) {
        launcher->work->position = kLauncherAt;
        launcher->work->angle = {0, kHeadingStraight, 0};
        CreateCollision(launcher, &kLauncherShape, 1, kKindObject);
    }
    task->exec = AvalancheWait;
    task->display = AvalancheWait;
    task->destructor = AvalancheDestructor;
    // Comes after position, angle and user1 are set, because the launches read all three from this
    // work.
    AvalancheChildren(task);
    CreateSnowball();
}

// Serves as both exec and display, so during the wait neither pass draws or runs the children. It
// ends once the flag is set and player 0 is below -700.
void AvalancheWait(Task* task) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (YorrelChaseFlag == 0 || p == nullptr || p->position.y >= kWaitUntilBelow) return;
    task->exec = AvalancheExec;
    task->display = AvalancheDisplay;
}

void AvalancheExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr && p->position.y < kAvalancheFreeHeight) {
        DestroyTask(task);
        return;
    }
    const float d = DistanceToPlayer0(w);
    float s = w->user0.f;
    // Tested before the step, so the last step may go below the stop height; the next pass sets
    // the avalanche exactly onto it.
    const bool moving = w->position.y > kAvalancheStopHeight;
    if (moving) {
        // From 300 away on it gains 0.18 a pass, without an upper limit. Nearer, it loses 0.4
        // while above 2.5, so 2.6 becomes 2.2 and then stays until the gap reaches 300 again or a
        // push sets it.
        if (d >= kChaseFar)
            s += kSpeedUp;
        else if (s > kAvalancheMinSpeed)
            s -= kSlowDown;
        if (w->mode % 4 == 0) {
            w->subMode = static_cast<uint8_t>((w->subMode + 1) % kWavePhases);
            ShapeWave(w->subMode);
        }
    } else {
        if ((w->flags & kAvalancheStopped) == 0) {
            w->flags |= kAvalancheStopped;
            w->position.y = kAvalancheStopHeight;
            RestoreWave();
        }
        if (w->userWord > kSettleEnd) {
            --w->userWord;
            SinkModels();
        }
    }
    // A pass counter in a byte. Its wrap from 255 to 0 does not disturb the steps of four and two,
    // since 256 is a multiple of both.
    ++w->mode;
    if ((w->mode & 1) == 0) g_sprayFrame = (g_sprayFrame + 1) % kSprayFrames;
    ScrollUvs(GetYorrelArt().wave, -(w->userWord / 8));
    if (p != nullptr && d < kPushNear) {
        // A result near 0 means the avalanche is straight behind the player. An angle of 15000
        // gives 2438, above 1535, so the player is sent along the left heading; within 1535 either
        // way, about 8 degrees, it goes straight.
        const int32_t t = AngleTo(w->position.x - p->position.x, w->position.z - p->position.z) - kPushCentre;
        PushPlayer0(t > kPushStraight ? kHeadingLeft : t < -kPushStraight ? kHeadingRight : kHeadingStraight);
        s = kPushedSpeed;
    }
    // Has to follow the push, which sets 1.5 and would otherwise keep a stopped avalanche
    // creeping.
    if (!moving) s = 0.0f; // it stays at the bottom for good
    // scale holds this pass's step, and its y is the drop as a positive number: at speed 2.5 it is
    // about (-2.33, 1.32, -0.90). The position subtracts y, while the spray and chunk children add
    // it.
    w->scale = {kAvalancheDirection.x * s, -kAvalancheDirection.y * s, kAvalancheDirection.z * s};
    w->position.x += w->scale.x;
    w->position.y -= w->scale.y;
    w->position.z += w->scale.z;
    w->user0.f = s;
    // The children take their launch speed from user1. Zero would leave new spray without a rise,
    // and it would not reach the height at which it is launched again.
    w->user1.f = s == 0.0f ? kChildrenSpeedStopped : s;
    PlaySE3DTimed(kRumbleSound, w, 1, kRumbleLevel, kRumbleFrames, w->position.x, w->position.y,
                  w->position.z);
    AvalancheDisplay(task);
    RunChildTasks(task);
    if (w->collision != nullptr) {
        RegisterCollision(w);
        ClearObjectHitFlags(w, nullptr);
    }
}

void AvalancheDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const YorrelArt& art = GetYorrelArt();
    art.spray->materials[0].texture = static_cast<uint32_t>(g_sprayFrame);
    PushYorrelObjectMatrix(w);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    if ((w->flags & kAvalancheStopped) == 0) {
        DrawModelPolySortedClip(art.wave, 0, 1.0f);
        SetTexList(art.sprayTexList);
        DrawModelPolySortedClip(art.spray, 0, 1.0f);
        hxPopMatrix1();
        return;
    }
    DrawModelSortedClip(art.wave, 0, 1.0f);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + kStoppedSprayAhead * hxSin(w->angle.y),
                w->position.y + kStoppedSprayAhead * hxSin(w->angle.z),
                w->position.z + kStoppedSprayAhead * hxCos(w->angle.y));
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    SetTexList(art.sprayTexList);
    DrawModelSortedClip(art.spray, 0, 1.0f);
    hxPopMatrix1();
}

void AvalancheDestructor(Task* task) {
    // The models are shared art, and the next AvalancheSetup saves whatever heights it finds in
    // them.
    RestoreHeights();
    FreeChildTasks(task);
}

void AvalancheMistExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* parent = ParentOf(task);
    // At 0 the countdown restarts at 12 to 15. The display halves it, so the sprite frame runs
    // from 7 or 6 down to 0.
    if (w->userWord-- == 0)
        w->userWord =
            static_cast<int16_t>(kMistRestart - (static_cast<int32_t>(std::fabs(4.0f * Random01())) & 0xFF));
    const bool ball = w->userByte == kMistOfSnowball;
    const float r = ball ? kMistRadiusSnowball : kMistRadiusAvalanche;
    const float drop = ball ? kMistDropSnowball : kMistDropAvalanche;
    const TaskWork* p = PlayerTaskWorks[0];
    const float py = p != nullptr ? p->position.y : w->position.y;
    w->position.x = parent->position.x + r * hxSin(w->angle.y);
    w->position.z = parent->position.z + r * hxCos(w->angle.y);
    // The new height depends on the last one, so under steady conditions the gap to the resting
    // height halves and changes side each pass. With player and parent at 0 and a drop of 50 it
    // goes 0, -50, -25, -37.5, towards -33.3.
    w->position.y = (py - w->position.y) * 0.5f + parent->position.y - drop;
    AvalancheMistDisplay(task);
}

void AvalancheMistDisplay(Task* task) {
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, CameraTaskWork->angle.y);
    hxRotateX(nullptr, CameraTaskWork->angle.x);
    LateDrawSprite3D(GetYorrelArt().mist, w->userWord / 2, kSpriteMode, kSpriteLateFlags);
    hxPopMatrix1();
}

void AvalancheSprayLaunch(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* parent = ParentOf(task);
    // Gives an angle up to 67.5 degrees either side of straight up. The cosine stays positive, so
    // the spray's own speed points upwards: with f = 2.5 it is between about 1.9 and 5 a pass.
    const int32_t e = static_cast<int32_t>(Random01() * 24576.0f) - 0x3000;
    const float f = parent->user1.f;
    const int32_t h = parent->angle.y + 0x4000;
    VECTOR& v = task->motionWork->speed;
    v = {2.0f * f * hxSin(h) * hxSin(e), 2.0f * f * hxCos(e), 2.0f * f * hxCos(h) * hxSin(e)};
    w->position = {parent->position.x + kSprayFrom.x + kSprayReach * v.x, parent->position.y + kSprayFrom.y,
                   parent->position.z + kSprayFrom.z + kSprayReach * v.z};
}

void AvalancheSprayExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* parent = ParentOf(task);
    if (w->position.y - parent->position.y > kSprayReach) {
        AvalancheSprayLaunch(task);
    } else {
        const VECTOR& v = task->motionWork->speed;
        w->position.x += v.x + parent->scale.x;
        w->position.y += v.y + parent->scale.y;
        w->position.z += v.z + parent->scale.z;
    }
    // Shrinks as it climbs: level with the avalanche it is 2.5, 20 above it 0.5, and at launch,
    // about 106 below, the cap of 4 applies.
    w->scale.x = std::fmin((kSprayReach - (w->position.y - parent->position.y)) / 10.0f, kSprayScaleMax);
    AvalancheSprayDisplay(task);
}

void AvalancheSprayDisplay(Task* task) {
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, CameraTaskWork->angle.y);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    LateDrawSprite3D(GetYorrelArt().sprayPuff, 0, kSpriteMode, kSpriteLateFlags);
    hxPopMatrix1();
}

void AvalancheChunkLaunch(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* parent = ParentOf(task);
    const uint8_t kind = w->userByte;
    const float r = Random01();
    // Kind 0 uses the full fan of 67.5 degrees to each side. Kind 1 covers -67.5 to -2.5 and kind
    // 2 covers 2.5 to 67.5, so the two large chunks keep to opposite sides.
    const int32_t a = kind == 0   ? static_cast<int32_t>(r * 24576.0f) - 0x3000
                      : kind == 1 ? static_cast<int32_t>(r * 65.0f * kDegree) - 0x3000
                                  : static_cast<int32_t>((r * 65.0f + 70.0f) * kDegree) - 0x3000;
    const float f = parent->user1.f;
    const int32_t h = parent->angle.y + 0x4000;
    VECTOR& v = task->motionWork->speed;
    v = {f * hxSin(h) * hxSin(a), f * hxCos(a), f * hxCos(h) * hxSin(a)};
    const VECTOR& from = kind == 0 ? kChunkFromSmall : kChunkFromLarge;
    const float reach = kind == 0 ? 10.0f : 50.0f;
    w->position = {parent->position.x + from.x + reach * v.x, parent->position.y + from.y,
                   parent->position.z + from.z + reach * v.z};
    w->user0.i = static_cast<int32_t>(Random01() * 1024.0f) + 2560;
}

void AvalancheChunkExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* parent = ParentOf(task);
    if (w->position.y - parent->position.y > kChunkRise) {
        AvalancheChunkLaunch(task);
    } else {
        const float c = w->userByte == 0 ? kChunkCarrySmall : kChunkCarryLarge;
        w->position.x += parent->scale.x * c;
        w->position.z += parent->scale.z * c;
        w->position.y += task->motionWork->speed.y + parent->scale.y;
        w->angle.z -= w->user0.i;
    }
    AvalancheChunkDisplay(task);
}

void AvalancheChunkDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const YorrelArt& art = GetYorrelArt();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    DrawModelClip(art.chunks[w->userByte == 0 ? 0 : 1], 1.0f);
    hxPopMatrix1();
}

void DescentLauncherExec(Task* task) {
    TaskWork* w = task->work;
    if (HitByPlayer(w)) {
        // HitByPlayer has already ruled out a null collision and partner, but the owner may still
        // be missing. A player without a ground flag is not launched.
        const Task* owner = w->collision->lastPartner->owner;
        const TaskWork* p = owner != nullptr ? owner->work : nullptr;
        if (p != nullptr && (p->flags & kTaskWorkGroundMask) != 0) {
            const ANGLE3 angles{p->angle.x, kHeadingStraight, p->angle.z};
            SetPlayerSpeedAndAngle(PlayerNumberOf(p), &kLaunchSpeed, &angles, kLaunchNoInput);
            SetNearFarClip(-1.0f, kLaunchFar);
        }
    }
    if (w->collision != nullptr) {
        RegisterCollision(w);
        ClearObjectHitFlags(w, nullptr);
    }
}

void AvalancheSnowballExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr && p->position.y < kSnowballFreeHeight) {
        DestroyTask(task);
        return;
    }
    ScrollUvs(GetYorrelArt().snowball, w->userWord / 8);
    // Height decides the stage. Down to -250 the ball rolls once the chase flag is set; from there
    // to -500 it spirals down 4 a pass for about 62 passes while scale.y grows from 1 to about
    // 4.1; below that it rests until the player passes -1500.
    if (w->position.y < kSpiralTop) {
        if (w->position.y > kSpiralBottom) {
            w->angle.y += kSpiralTurnY;
            w->angle.z += kSpiralTurnZ;
            w->position.x += kSpiralStep * hxSin(w->angle.y);
            w->position.y -= kSpiralDrop;
            w->position.z += kSpiralStep * hxCos(w->angle.y);
            w->scale.y += kSpiralGrow;
        }
    } else if (YorrelChaseFlag != 0 && p != nullptr) {
        float s = w->user1.f;
        // More than 200 above the player it gains 0.1 a pass up to about 4; otherwise it loses
        // 0.29 while above 0.3, so the speed stays above 0 (0.31 becomes 0.02).
        if (w->position.y - p->position.y > kAboveFar) {
            if (s < kRollTop) s += kRollUp;
        } else if (s > kRollMin) {
            s -= kRollDown;
        }
        if (DistanceToPlayer0(w) < kSnowballNear) {
            const int32_t t =
                AngleTo(w->position.x - p->position.x, w->position.z - p->position.z) - w->angle.y - 32768;
            const int32_t heading = w->angle.y + (t > kPushStraight    ? -kSnowballTurn
                                                  : t < -kPushStraight ? kSnowballTurn
                                                                       : 0);
            PushPlayer0(heading);
            s = kPushedSpeed;
        }
        // The full speed goes along the ground and the drop comes on top: with angle.z at 0x2E80
        // its sine is about 0.91, so a speed of 4 drops about 3.6.
        w->position.x += hxSin(w->angle.y) * s;
        w->position.y -= hxSin(w->angle.z) * s;
        w->position.z += hxCos(w->angle.y) * s;
        w->user1.f = s;
    }
    PlaySE3DTimed(kRumbleSound, w, 1, kRumbleLevel, kRumbleFrames, w->position.x, w->position.y,
                  w->position.z);
    AvalancheSnowballDisplay(task);
    RunChildTasks(task);
}

void AvalancheSnowballDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const YorrelArt& art = GetYorrelArt();
    PushYorrelObjectMatrix(w);
    // user0 turns the drawn ball alone; the rolling step uses angle.z without it.
    const int32_t z = w->angle.z + w->user0.i;
    if (z != 0) hxRotateZ(nullptr, z);
    if (w->angle.x != -kSnowballXBias) hxRotateX(nullptr, w->angle.x + kSnowballXBias);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 1.0f, w->scale.y, 1.0f);
    // The ball is stretched in height, so the size passed for clipping grows with scale.y and does
    // not fall below 1.
    DrawModelPolySortedClip(art.snowball, 0, std::fmax(w->scale.y, 1.0f));
    hxPopMatrix1();
}
