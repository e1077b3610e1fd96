/*
 * Runs the level's breakable and opening objects, each as a task whose load routine builds its
 * collision and state and then installs its callbacks. The block, the box and the statues read the
 * hits left by an earlier registration, then either register again or switch to a broken state
 * that no longer registers. The general fields of the task work are reused for animation: scale
 * holds offsets, speeds, an alpha or a frame number, depending on the object. The block's pieces
 * live in a separate burst task, so they outlast the block.
 */
#include "stages/teshvanbreakables.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/teshvan.h"
#include "enemies/enemy.h"
#include "fields/landdestructors.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/teshvanlight.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr uint32_t kObjectKind = 4, kEnemyKind = 2;
constexpr float kAngleUnit = 6.2831853f / 65536.0f;

// "O BROOBJ".
constexpr CollisionShape kBlockShape{0,    ShapeBox, 0x77, 0,    ShapeDamageable, {0.0f, 10.0f, 0.0f},
                                     7.0f, 7.0f,     7.0f, 0.0f, {0, 0, 0}};
// This box lies inside the damageable one and is registered by a child task under another kind, so
// attacks and solid contact are kept apart.
constexpr CollisionShape kBlockSolid{0,    ShapeBox, 0x77, 0,    0,        {0.0f, 10.0f, 0.0f},
                                     5.0f, 4.4f,     5.0f, 0.0f, {0, 0, 0}};
constexpr int32_t kBreakSound = 64;
constexpr int32_t kBurstLevel = 3, kParts = 6;
constexpr uint8_t kBlockStanding = 1, kBlockGone = 2;
constexpr int32_t kFadeAfter = 21;
constexpr float kFadeStep = 0.02f, kPieceFall = 0.1f;
constexpr uint32_t kAlphaAttr = 0x100000u;

// "HakoAF".
constexpr CollisionShape kBoxShape{0,    ShapeSlope, 0x20, 0xE0, 0,        {0.0f, 8.0f, 0.0f},
                                   8.0f, 8.0f,       8.0f, 0.0f, {0, 0, 0}};
constexpr VECTOR kBoxPieces[6] = {{-5.7f, 7.5f, 3.8f}, {-3.8f, 7.5f, -3.9f}, {3.7f, 7.5f, -2.8f},
                                  {1.8f, 5.5f, 3.7f},  {4.0f, 7.3f, -6.5f},  {2.0f, 13.2f, 3.7f}};
constexpr float kBoxRise = 0.5f, kFallStep = 0.2f, kFallEnd = -10.0f;

// The snake statues.
constexpr CollisionShape kStatueShape{0,    ShapeCapsule, 0x77, 0xE0, 0,        {0.0f, 5.0f, 0.0f},
                                      4.0f, 5.0f,         0.0f, 0.0f, {0, 0, 0}};
constexpr int16_t kStatueYaw[3] = {0, 0, static_cast<int16_t>(0x8000)};
constexpr float kMouthReach = 2.0f, kMouthRaise = 10.0f, kStatueRise = 3.0f;
constexpr int32_t kSpinStep = 0x400;
constexpr uint16_t kBrokenDone = 0x100;
constexpr int32_t kStatuePieces = 9;

// "HebiGate".
constexpr uint32_t kGateLand = 0x40000001u;
constexpr float kGateReach = 400.0f, kGateNear = 600.0f;
constexpr float kGateFirstFrame = 99.0f, kGateLastFrame = 1.0f;
constexpr int32_t kGateSound = 199, kGateSoundPriority = 1, kGateSoundParam = 96, kGateSoundFrames = 2;
enum : uint8_t { kGateClosed = 0, kGateOpening = 1, kGateOpen = 2 };

float Unit() {
    return float(host::rand()) / 32768.0f;
}

void Push(const TaskWork* w) {
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
}

// ---- "O BROOBJ" ----

void BlockDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TeshvanArt& art = GetTeshvanArt();
    Push(task->work);
    for (int32_t i = 0; i < kParts; ++i) {
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &art.blockOffsets[i]);
        DrawModelClip(art.blockParts[i], 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void BlockSolidExec(Task* task) {
    RegisterCollision(task->work);
}

void BlockExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // The broken block is drawn once more on the frame it is hit and deleted here on the next,
    // after the burst has copied its place.
    if (w->mode == kBlockGone) {
        DeleteSetObject(task);
        return;
    }
    EnemyWork* ew = GetEnemyWork(task);
    if (ew != nullptr && EnemyCheckHit(w, ew) != 0) {
        const VECTOR at{w->position.x, w->position.y + 10.0f, w->position.z};
        const VECTOR up{0.0f, 1.0f, 0.0f};
        CreateSmoke(&at, &up, 3.4f);
        w->mode = kBlockGone;
        PlaySE(kBreakSound, nullptr, 0, 0);
        // The burst is a task of its own, not a child, since the block's destructor frees its
        // children. If it can't be created the block still breaks, without pieces.
        if (Task* burst = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBurstLevel, BlockBurstExec)) {
            burst->work->position = w->position;
            burst->work->angle.y = w->angle.y;
            burst->work->value = kParts;
        }
    } else {
        RegisterCollision(w);
        RunChildTasks(task);
    }
    BlockDisplay(task);
}

void PieceDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    MODEL* model = static_cast<MODEL*>(w->user0.p);
    if (model == nullptr) return;
    DrawState& ds = GetDrawState();
    const float alpha = ds.materialColor.a;
    ds.materialColor.a = w->scale.x;
    for (uint16_t i = 0; i < model->materialCount; ++i)
        model->materials[i].attrFlags |= kAlphaAttr;
    Push(w);
    DrawModel(model);
    hxPopMatrix1();
    ds.materialColor.a = alpha;
}

void PieceExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (m == nullptr) return;
    w->position.x += m->speed.x;
    w->position.y += m->speed.y;
    w->position.z += m->speed.z;
    // Gravity is applied after the move, so a piece thrown up at 2.0 rises by 2.0, then 1.9 and so
    // on, about 21 units in 20 frames.
    m->speed.y -= kPieceFall;
    w->angle.y = static_cast<int16_t>(w->angle.y + m->words[0].i);
    w->angle.x = static_cast<int16_t>(w->angle.x + m->words[1].i);
    // Full alpha lasts 21 frames; the 22nd gives 0.98, and it reaches about 0 on the 71st.
    if (++w->userWord > kFadeAfter) w->scale.x -= kFadeStep;
    PieceDisplay(task);
}

// ---- "HakoAF" ----

void BoxDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const TeshvanArt& art = GetTeshvanArt();
    const float knock = float(w->user0.i) * kAngleUnit, spread = w->scale.x;
    Push(w);
    for (int32_t i = 0; i < 6; ++i) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, kBoxPieces[i].x + spread * std::sin(knock), kBoxPieces[i].y,
                    kBoxPieces[i].z + spread * std::cos(knock));
        DrawModel(art.boxPieces[i]);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void BoxFalling(Task* task) {
    TaskWork* w = task->work;
    w->scale.x += 1.0f;
    // The vertical speed starts at 0.5 and loses 0.2 a frame, so it first drops below -10 on the
    // 53rd frame, at about -10.1, and the box is deleted there without being drawn.
    w->scale.y -= kFallStep;
    w->position.y += w->scale.y;
    if (w->scale.y < kFallEnd) {
        DeleteSetObject(task);
        return;
    }
    BoxDisplay(task);
}

void BoxExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    BoxDisplay(task);
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    // Without player 0 there is no direction to work out, so a hit is passed over and the box
    // stays whole.
    if (IsCollisionHit(w) != 0 && p != nullptr) {
        const float a = std::atan2(w->position.z - p->position.z, w->position.x - p->position.x);
        w->user0.i = (w->angle.y + static_cast<int32_t>(a * 65536.0f / 6.283184f) + 0x4000) & 0xFFFF;
        ClearCollisionHits(w);
        // From here on nothing registers the box's collision, so it can't be touched a second time
        // while it falls.
        task->exec = BoxFalling;
        return;
    }
    RegisterCollision(w);
    w->flags &= static_cast<uint16_t>(~CollisionWorkContactBits);
}

// ---- the snake statues ----

// A snake statue's modes: whole with its flame, then broken.
enum : uint8_t { kStatueWhole = 0, kStatueBroken = 1 };

void StatueDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const TeshvanArt& art = GetTeshvanArt();
    Push(w);
    if (w->mode == kStatueWhole) {
        DrawModel(art.statue);
    } else {
        DrawModel(art.statueBase);
        if ((w->flags & kBrokenDone) == 0) {
            const float far = w->subMode == 0 ? 1.0f : 3.0f;
            for (int32_t i = 0; i < kStatuePieces; ++i) {
                // The nine pieces stand 40 degrees apart at three heights: piece 4 sits at 160
                // degrees, 4 units above scale.z.
                const float a = float(i) * 6.2831853f / float(kStatuePieces);
                hxPushCurrentMatrix();
                hxTranslate(nullptr, far * w->scale.x * std::sin(a), w->scale.z + float(i % 3) * 4.0f,
                            far * w->scale.x * std::cos(a));
                hxRotateY(nullptr, w->user0.i);
                DrawModel(art.statuePieces[i]);
                hxPopMatrix1();
            }
        }
    }
    hxPopMatrix1();
}

void StatueExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kStatueWhole) {
        StatueDisplay(task);
        RunChildTasks(task);
        if (GetHitWorkKind3(w) != nullptr) {
            ClearCollisionHits(w);
            FreeChildTasks(task); // the flame goes out
            w->mode = kStatueBroken;
            return;
        }
        RegisterCollision(w);
        return;
    }
    if ((w->flags & kBrokenDone) == 0) {
        // A step of 0x400 is 1/64 of a turn. The vertical speed begins at 3.0 and loses 0.2 a
        // frame, so after about 65 frames it reaches -10, the done flag is set and only the base
        // is still drawn.
        w->user0.i += kSpinStep;
        w->scale.x += 1.0f;
        w->scale.y -= kFallStep;
        w->scale.z += 2.0f * w->scale.y;
        if (w->scale.y <= kFallEnd) w->flags |= kBrokenDone;
    }
    StatueDisplay(task);
}

// ---- "HebiGate" ----

void SnakeGateDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    Push(w);
    DrawActionEx(GetTeshvanArt().snakeGate, w->scale.x, 0);
    hxPopMatrix1();
}

void SnakeGateExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // The gate's land is marked active only while a player is within 600, tested afresh each
    // frame.
    if (IsPlayerInSphere(&w->position, kGateNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    RunChildTasks(task);
    const TaskWork* p = PlayerTaskWorks[0];
    switch (w->mode) {
    case kGateClosed:
        // Only x is compared, so a gate at x 1000 opens once the player is past x 600, however far
        // off in y or z. Changing the mode at the same time starts the sound just once.
        if (p != nullptr && p->position.x > w->position.x - kGateReach) {
            w->mode = kGateOpening;
            PlaySE3DTimed(kGateSound, task, kGateSoundPriority, kGateSoundParam, kGateSoundFrames,
                          w->position.x, w->position.y, w->position.z);
        }
        break;
    case kGateOpening:
        // The motion is played backwards, from frame 99 down to 1 in 98 steps, and stays on frame
        // 1 once open.
        w->scale.x = std::fmax(w->scale.x - 1.0f, kGateLastFrame);
        if (w->scale.x <= kGateLastFrame) w->mode = kGateOpen;
        break;
    default:
        break;
    }
    SnakeGateDisplay(task);
}

} // namespace

void BreakableBlockLoad(Task* task) {
    // If this fails, no collision is made and no exec is installed, so it has to come first.
    if (InitEnemyWork(task) == nullptr) return;
    CreateCollision(task, &kBlockShape, 1, kEnemyKind);
    if (Task* solid = CreateChildTask(kTaskFlagTaskWork, BlockSolidExec, task)) {
        solid->work->position = task->work->position;
        solid->work->angle = task->work->angle;
        CreateCollision(solid, &kBlockSolid, 1, kObjectKind);
    }
    task->work->mode = kBlockStanding;
    task->display = BlockDisplay;
    task->destructor = FreeChildTasks;
    task->exec = BlockExec;
}

void BlockBurstExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        const TeshvanArt& art = GetTeshvanArt();
        // Part 0 gets no piece, so five fly off. Each takes five random draws in the order x, y,
        // z, yaw, pitch; another order would change the burst for the same random sequence.
        for (int32_t i = 1; i < kParts; ++i) {
            Task* piece = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, PieceExec, task);
            if (piece == nullptr || piece->motionWork == nullptr) continue;
            TaskWork* pw = piece->work;
            pw->position = {w->position.x + art.blockOffsets[i].x, w->position.y + art.blockOffsets[i].y,
                            w->position.z + art.blockOffsets[i].z};
            pw->angle.y = w->angle.y;
            pw->user0.p = art.blockParts[i];
            pw->scale.x = 1.0f; // the alpha
            // Sideways speed lies between -0.8 and 0.8 and upward speed between 2.0 and 3.5; the
            // spins reach about 1000 units a frame in yaw and 1750 in pitch.
            piece->motionWork->speed = {(Unit() - 0.5f) * 1.6f, 1.5f * Unit() + 2.0f, (Unit() - 0.5f) * 1.6f};
            piece->motionWork->words[0].i = static_cast<int32_t>((Unit() - 0.5f) * 2000.0f);
            piece->motionWork->words[1].i = static_cast<int32_t>((Unit() - 0.5f) * 3500.0f);
            piece->display = PieceDisplay;
        }
    }
    RunChildTasks(task);
    // The set-up frame counts as the first, so the burst ends with its 300th run, well after the
    // pieces have faded.
    if (++w->userWord >= kTeshvanBurstFrames) DestroyTask(task);
}

void FallingBoxLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kBoxShape, 1, kObjectKind);
    // x is the sideways shift and y the vertical speed; BoxFalling changes both.
    w->scale = {0.0f, kBoxRise, 0.0f};
    w->user0.i = 0;
    task->display = BoxDisplay;
    task->exec = BoxExec;
}

void SnakeStatueLoad(Task* task) {
    TaskWork* w = task->work;
    // List values above 2 fall back to type 0, which keeps the yaw it was placed with; type 1 is
    // turned to 0 and type 2 to half a turn.
    const uint8_t type = static_cast<uint8_t>(w->value < 3 ? w->value : 0);
    w->subMode = type;
    if (type != 0) w->angle.y = kStatueYaw[type];
    CreateCollision(task, &kStatueShape, 1, kObjectKind);
    // The yaw has to be final here, because the flame is set 2 units ahead along it and 10 up: at
    // yaw 0 that is z + 2.
    const float a = float(w->angle.y) * kAngleUnit;
    if (Task* flame = CreateChildTask(kTaskFlagTaskWork, TeshvanFireLoad, task))
        flame->work->position = {w->position.x + kMouthReach * std::sin(a), w->position.y + kMouthRaise,
                                 w->position.z + kMouthReach * std::cos(a)};
    w->scale = {0.0f, kStatueRise, 0.0f};
    w->user0.i = 0;
    w->mode = kStatueWhole;
    task->display = StatueDisplay;
    task->destructor = FreeChildTasks;
    task->exec = StatueExec;
}

void SnakeGateLoad(Task* task) {
    TaskWork* w = task->work;
    w->user0.p = AddScaledDynamicLand(GetTeshvanArt().snakeGateLand, task, kGateLand);
    w->scale.x = kGateFirstFrame;
    w->mode = kGateClosed;
    task->display = SnakeGateDisplay;
    task->destructor = FreeObjectLandAndChildren;
    task->exec = SnakeGateExec;
}
