/*
 * Runs two placed objects: a fountain that throws player 0 off its column and a hydrant that
 * breaks when player 0 runs into it. The fountain is one exec that switches on its mode; its setup
 * frame turns the placed scale into a jet vector and creates the spray and column children, and
 * later frames test player 0 against the water's present height. The hydrant swaps its exec when
 * it breaks, after launching a child that tips over, slides and stops. The fountain's children
 * pick their texture list through the parent's work, so they draw only while they have a parent.
 */
#include "stages/rastovinwater.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/rastovin.h"
#include "content/rastovinstreet.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "objects/puffs.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/rastovin.h"
#include "stages/rastovinstreetkit.h"
#include "stages/topplerocks.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kKind = 4;
// Angles count 65536 to a full turn, so one degree is about 182 units and 90 degrees is 0x4000.
constexpr float kDegree = 65536.0f / 360.0f;

// The fountain. TaskWork: mode, userByte the height phase, subMode the texture frame, userWord the phase
// counter; after set-up scale holds (jitter x, water height, jitter z); the fourth work the jet vector.
enum : uint8_t { kFountainSetup = 0, kFountainIdle = 1, kFountainPushing = 2 };
constexpr float kFountainRange = 1020100.0f;
constexpr float kFountainReachPerHeight = 100.0f;
constexpr float kFountainInside = 15.0f;
constexpr float kFountainLift = 20.0f;
constexpr int32_t kSoundWater = 105, kSoundPush = 106;
constexpr int16_t kPhaseFrames = 100;
constexpr uint16_t kCollisionFlag40 = 0x40;
constexpr int32_t kStageModePaused = 16;
constexpr uint32_t kWaterFirst = 89, kWaterLast = 104;
const VECTOR kDefaultJet{0.0f, 6.0f, -6.0f};
const CollisionShape kFountainShape = {0,    ShapeSphere, 0x77, 0x00, 0,        {0.0f, 30.0f, 0.0f},
                                       5.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// Maps a random number from 0 to 1 onto -size to size: with size 0.01, 0.25 gives -0.005. Callers
// add the step to a running value, so they clamp the sum to keep it from wandering.
float RandomStep(float size) {
    return (StreetRandom01() * 2.0f - 1.0f) * size;
}

bool PlayerInside(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
    const float dy = p->position.y - w->position.y;
    return dx * dx + dz * dz <= kFountainInside * kFountainInside && dy > 0.0f &&
           dy <= w->scale.y * kFountainReachPerHeight;
}

TEXLIST* WaterList(const TaskWork* w) {
    return GetRastovinStreetArt().waterLists[w->subMode & 3].list;
}

void FountainDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* column = GetRastovinStreetArt().fountainColumn;
    const float h = w->scale.y;
    SetTexList(WaterList(w));
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x, h, w->scale.z);
    DrawModelSortedClip(column->model, 0, GetMaxScale(w->scale.x, h, w->scale.z));
    // The width follows the height more weakly than one to one: 0.64 at height 0.4, 1.0 at height
    // 1.0.
    const float wide = 0.6f * h + 0.4f;
    for (const OBJECT* part = column->child; part != nullptr; part = part->sibling) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, part->pos.x, part->pos.y, part->pos.z);
        // The column's vertical scale h is still on the matrix here, so 1/h cancels it: the part
        // moves up and down with the water but keeps its own height. At h 0.5 the part is scaled
        // by 2 and ends at 1. The test on h avoids dividing by zero.
        hxScale(nullptr, wide, h > 0.0f ? 1.0f / h : 1.0f, wide);
        DrawModelSorted(part->model, 0);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void AnimateWaterMaterial() {
    if (GetGameState().stageMode == kStageModePaused) return;
    // Only every fourth frame passes, so the 16 textures from 89 to 104 take 64 frames to go
    // round.
    if ((GetMainLoopBlock().frameCounter & 3) != 0) return;
    MATERIAL* m = GetRastovinStreetArt().waterMaterial;
    uint32_t t = (m->texture & 0xFFFF) + 1;
    if (t > kWaterLast) t = kWaterFirst;
    // Only the low 16 bits hold the texture number; the high half is kept as it was.
    m->texture = (m->texture & 0xFFFF0000u) | t;
}

// Needs the jet vector that the setup frame left in the fourth work; without that work or without
// player 0 nothing happens, not even the sound.
void FountainPushPlayer(Task* task) {
    const TaskWork* w = task->work;
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || task->work4 == nullptr) return;
    const TaskWord* jet = task->work4->words;
    PlaySETimed(kSoundPush, task, 1, 0, 30);
    BouncePlayer(0, jet[0].f, jet[1].f, jet[2].f);
    // 0x8000 is half a turn, so the player's heading is set opposite to the fountain's own angle.
    // The default jet likewise points backward, with z at -6.
    SetPlayerAngle(0, 0, w->angle.y + 0x8000, 0);
    p->position.x = w->position.x;
    p->position.z = w->position.z;
    // Lifts a low player to 20 units above the base but never pulls a higher one down.
    p->position.y = std::max(p->position.y, w->position.y + kFountainLift);
}

// Cycles through four phases: low between 0.4 and 0.5 for 100 frames, rising by 0.05 a frame until
// past 1.0, high between 0.9 and 1.0 for 100 frames, then falling by 0.01 a frame until below 0.4.
// The overshoot at either end is removed by the next phase's clamp. From 0.45 the rise takes about
// 12 frames.
void FountainHeightStep(TaskWork* w) {
    float& h = w->scale.y;
    switch (w->userByte) {
    case 0:
        h = std::clamp(h + RandomStep(0.005f), 0.4f, 0.5f);
        if (++w->userWord >= kPhaseFrames) w->userByte = 1, w->userWord = 0;
        break;
    case 1:
        h += 0.05f;
        if (h > 1.0f) w->userByte = 2, w->userWord = 0;
        break;
    case 2:
        h = std::clamp(h + RandomStep(0.005f), 0.9f, 1.0f);
        if (++w->userWord >= kPhaseFrames) w->userByte = 3, w->userWord = 0;
        break;
    default:
        h -= 0.01f;
        if (h < 0.4f) w->userByte = 0, w->userWord = 0;
        break;
    }
}

// Leaves y alone, because the callers use it for a height they drive themselves; x and z stay
// within one percent of full size.
void Jitter(VECTOR& s) {
    s.x = std::clamp(s.x + RandomStep(0.01f), 0.99f, 1.01f);
    s.z = std::clamp(s.z + RandomStep(0.01f), 0.99f, 1.01f);
}

// The column and spray children draw with the parent's list; their own scale in scale, the spray's
// state in userByte.
void FountainColumnExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->scale = {1.0f, 1.0f, 1.0f};
    }
    Jitter(w->scale);
    if (DrawsSkipped() || task->parent == nullptr) return;
    SetTexList(WaterList(task->parent->work));
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawModelSorted(GetRastovinStreetArt().fountainColumn->model, 0);
    hxPopMatrix1();
}

// The height swings between 0.65 and 0.85 by 0.002 a frame, about 100 frames each way, with
// userByte 1 for growing and 2 for shrinking. The turn of 32 units a frame makes a full circle in
// 2048 frames.
void FountainSprayExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->userByte = static_cast<uint8_t>(w->value == 2 ? 2 : 1);
        w->scale = {1.0f, 0.75f, 1.0f};
    }
    w->angle.y += 32;
    if (w->userByte == 1) {
        w->scale.y += 0.002f;
        if (w->scale.y >= 0.85f) w->userByte = 2;
    } else {
        w->scale.y -= 0.002f;
        if (w->scale.y <= 0.65f) w->userByte = 1;
    }
    Jitter(w->scale);
    if (DrawsSkipped() || task->parent == nullptr) return;
    SetTexList(WaterList(task->parent->work));
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawObjectSorted(GetRastovinStreetArt().fountainSpray, 0);
    hxPopMatrix1();
}

// The two sprays start half a turn apart and in opposite phases, so one grows while the other
// shrinks. The row with a null exec ends the table.
const ChildTaskEntry kSprays[] = {
    {FountainSprayExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 1},
    {FountainSprayExec, kTaskFlagTaskWork, 0, {0, 0x8000, 0}, {0.0f, 0.0f, 0.0f}, 2},
    {nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
};

void FountainSetupFrame(Task* task) {
    TaskWork* w = task->work;
    // The placed scale is the jet vector, not a size, so it must be read before scale is reused
    // for the water below. An all-zero scale selects the default jet.
    const VECTOR s = w->scale;
    const VECTOR jet = TurnByAnglesZXY(s.x != 0.0f || s.y != 0.0f || s.z != 0.0f ? s : kDefaultJet, w->angle);
    if (task->work4 != nullptr) {
        task->work4->words[0].f = jet.x;
        task->work4->words[1].f = jet.y;
        task->work4->words[2].f = jet.z;
    }
    w->scale = {1.0f, 0.4f, 1.0f};
    w->mode = kFountainIdle;
    w->userByte = 0;
    w->userWord = 0;
    if (CreateCollision(task, &kFountainShape, 1, kKind) != 0) {
        SetCollisionRadius(w->collision, 5.0f);
        w->collision->flags |= kCollisionFlag40;
    }
    task->destructor = FreeChildTasksStub;
    task->display = FountainDisplay;
    // The children first run on the next frame, since this setup frame does not call
    // RunChildTasks.
    CreateChildTasksFromTable(kSprays, task);
    CreateChildTask(kTaskFlagTaskWork, FountainColumnExec, task);
}

void FountainRest(Task* task) {
    FountainHeightStep(task->work);
    Jitter(task->work->scale);
    RunChildTasks(task);
}

// The hydrant: mode 0 intact, 2 broken. The flying hydrant child: userByte landed, userWord counter,
// user0 speed, user1 spin (degrees).
enum : uint8_t { kHydrantIntact = 0, kHydrantChildrenStopped = 1, kHydrantBroken = 2 }; // nothing enters 1
// The flying hydrant's modes: its first frame, flying, and gone (removed).
enum : uint8_t { kFlyingHydrantSetUp = 0, kFlyingHydrantFlying = 1, kFlyingHydrantGone = 3 };
constexpr float kKnockSpeed = 0.65f, kKnockBelow = 5.0f, kFlyMaxSpeed = 2.0f;
constexpr int32_t kSoundKnock = 120, kSoundSpray = 121;
const CollisionShape kHydrantShape = {0,    ShapeCylinder, 0x20, 0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                      2.5f, 10.0f,         0.0f, 0.0f, {0, 0, 0}};

void DrawHydrant(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const RastovinStreetArt& art = GetRastovinStreetArt();
    PushRastovinObjectMatrix(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(w->mode == kHydrantBroken ? art.hydrantBase : art.hydrant);
    hxPopMatrix1();
}

void DrawFlyingHydrant(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + 1.0f, w->position.z);
    // The drawn yaw comes from user1; angle.y holds the direction of travel and is not used for
    // drawing.
    hxRotateY(nullptr, static_cast<int32_t>(w->user1.f * kDegree));
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    DrawObject(GetRastovinStreetArt().hydrant);
    hxPopMatrix1();
}

void FlyingHydrantExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kFlyingHydrantSetUp) {
        w->mode = kFlyingHydrantFlying;
        w->userWord = 0;
    } else if (w->mode == kFlyingHydrantGone) {
        DestroyTask(task);
        return;
    }
    const float n = static_cast<float>(w->userWord);
    ANGLE3 slope{0, 0, 0};
    // Probed from just above, so that the street it lies on is found.
    const float ground = GetGroundHeight(w->position.x, w->position.y + 4.0f, w->position.z, &slope);
    w->angle.x = static_cast<int32_t>(n) + slope.x;
    // The hydrant tips by 8 degrees a frame until it lies at 90: frame count 11 gives 88 degrees,
    // and 12 gives 96, which is held to 0x4000 and marks it landed. After that angle.z is left
    // alone.
    if (w->userByte == 0) {
        const int32_t turn = static_cast<int32_t>(n * 8.0f * kDegree);
        w->angle.z = slope.z + std::min(turn, 0x4000);
        if (turn >= 0x4000) w->userByte = 1;
    }
    // Where no ground is found the last height is kept.
    if (ground != kNoGround) w->position.y = ground;
    w->position.x += hxSin(w->angle.y) * w->user0.f;
    w->position.z += hxCos(w->angle.y) * w->user0.f;
    // Waiting until the count passes 10 also keeps the division away from zero; the angle shrinks
    // from about 1.1 degrees toward 0.
    if (w->userWord > 10) w->user1.f = 12.0f / n;
    // The loss grows with the square of the count, so the slide ends abruptly: from the top speed
    // of 2 it reaches zero at count 14, from 0.65 at count 10.
    w->user0.f = std::max(0.0f, w->user0.f - n * n / 500.0f);
    ++w->userWord;
    DrawFlyingHydrant(task);
}

// Unlike the intact exec this one never registers the collision, so the broken base takes no more
// touches.
void HydrantBrokenExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode != kHydrantChildrenStopped) RunChildTasks(task);
    const VECTOR up{0.0f, 1.0f, 0.0f};
    CreatePuff(&w->position, &up, 0.2f);
    DrawHydrant(task);
    PlaySE3DTimed(kSoundSpray, task, 1, 0, 2, w->position.x, w->position.y, w->position.z);
}

void HydrantExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr && TakeTouch(w)) {
        const float d = w->position.y - p->position.y;
        const float s = PlayerGroundSpeed(0);
        // Breaks only for a player moving faster than 0.65 whose position is less than 5 units
        // below the hydrant's; any other touch is used up without effect.
        if (s > kKnockSpeed && d < kKnockBelow) {
            Task* fly = CreateChildTask(kTaskFlagTaskWork, FlyingHydrantExec, task);
            if (fly != nullptr) {
                // The heading points from the player through the hydrant, so it flies away from
                // the hit: a player straight on its -x side gives 0x4000, which moves it along +x.
                fly->work->angle = {0,
                                    hxRadiansToAngle(std::atan2(w->position.x - p->position.x,
                                                                w->position.z - p->position.z)),
                                    0};
                fly->work->user0.f = std::min(s, kFlyMaxSpeed);
                fly->work->position = w->position;
            }
            // The hydrant breaks even if the flying child could not be created.
            task->exec = HydrantBrokenExec;
            w->mode = kHydrantBroken;
            PlaySE(kSoundKnock, nullptr, 0, 0);
        }
    }
    RegisterCollision(w);
    DrawHydrant(task);
}

} // namespace

void FountainExec(Task* task) {
    if (CheckRangeOutDist(task, kFountainRange)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFountainSetup:
        FountainSetupFrame(task);
        break;
    case kFountainIdle:
        FountainDisplay(task);
        PlaySE3DTimed(kSoundWater, task, 1, 0, 30, w->position.x, w->position.y, w->position.z);
        if (PlayerInside(w)) {
            FountainPushPlayer(task);
            w->mode = kFountainPushing;
            w->userWord = 0;
        }
        FountainRest(task);
        // Registered only while idle; the pushing mode relies on the PlayerInside test alone.
        RegisterCollision(w);
        break;
    default:
        FountainDisplay(task);
        PlaySEFollowTimed(kSoundWater, task, 1, 0, 30, w);
        if (PlayerInside(w)) {
            FountainPushPlayer(task);
            // Setting the rising phase again each frame overrides the switch to the high phase, so
            // the water can climb past 1.0 while the player stays inside.
            w->userByte = 1; // the column keeps rising
        } else {
            w->mode = kFountainIdle;
            w->userWord = 0;
        }
        FountainRest(task);
        break;
    }
    // Steps the texture list that this fountain and its children draw with, wrapping from 3 to 0.
    w->subMode = static_cast<uint8_t>((w->subMode + 1) & 3);
    AnimateWaterMaterial();
}

void HydrantInit(Task* task) {
    if (CheckRangeOut(task)) return;
    if (CreateCollision(task, &kHydrantShape, 1, kKind) != 0)
        SetCollisionRadius(task->work->collision, 11.0f);
    task->work->mode = kHydrantIntact;
    task->exec = HydrantExec;
    task->display = DrawHydrant;
    task->destructor = FreeChildTasksStub;
    // Runs the normal exec at once, so the hydrant is drawn and can be touched from its first
    // frame.
    HydrantExec(task);
}
