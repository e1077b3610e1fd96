/*
 * Runs two groups of rim pieces from one shared routine, GroupExec, which takes the differences
 * from kRules. Group and pieces talk through the group's flags: a standing piece sets
 * kCraterStoodOn, the group reads and clears it next frame, and after enough such frames it sets
 * kCraterBurst, which the pieces answer by dropping their land and flying off. The group acts
 * first and then runs its children, so pieces see the burst in the frame it happens, and the
 * player is launched one frame later. Puffs, thrown rocks and their smoke live outside the group's
 * child tasks.
 */
#include "stages/kaldrethcrater.h"

#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "content/effectsprites.h"
#include "content/kaldreth.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stages/kaldretheruption.h"
#include "stages/levelstate.h"
#include "stages/topplerocks.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr uint16_t kGroupFlags = kTaskFlagTaskWork;
constexpr uint16_t kPieceFlags = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint16_t kRockFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr int32_t kGroupLevel = 3, kRockLevel = 3;
constexpr float kActiveRange = 1000.0f;
constexpr int32_t kBurstSound = 128;
// Flight directions in units of 65536 to a turn: 0 sends group A's pieces toward +x, 0x8000 sends
// group B's toward -x.
constexpr int32_t kAngleA = 0, kAngleB = 0x8000;

constexpr uint32_t kPieceNodeFlags = 16;
constexpr uint32_t kPieceLandFlags = 0x40000001u;
constexpr float kNearMargin = 10.0f;
constexpr int32_t kPieceLife = 200;
// With this drag and fall a piece's vertical speed settles near -0.1 / 0.06, about -1.67 per
// frame.
constexpr float kPieceDrag = 0.94f, kFall = 0.1f;
constexpr float kPieceDrawRadius = 40.0f;

constexpr int32_t kVentCycle = 101, kVentPuffFrames = 20;
constexpr float kPuffGrowth = 0.08f, kPuffFrameSpeed = 0.5f, kPuffDrag = 0.06f, kPuffLift = 0.025f;
constexpr int32_t kPuffFrames = 8;
constexpr float kPuffWhiten = 0.07f;

constexpr int32_t kRockFan = 0x2000, kRockStep = 1024;
constexpr float kRockDrag = 0.97f;
constexpr int32_t kRockLife = 59, kTrailEvery = 16;
constexpr float kAngleScale = 65536.0f / -6.283184f;

constexpr float kLaunchSpeed = 5.0f;

// The second value staggers the vents so that they do not all puff together. The last one is the
// running counter, changed in place, so these tables cannot be const.
CraterVent g_ventsA[4] = {{{-802.0f, 1088.0f, -203.0f}, 0, 0},
                          {{-783.0f, 1085.0f, -195.0f}, 15, 0},
                          {{-820.0f, 1106.0f, -160.0f}, 40, 0},
                          {{-864.0f, 1096.0f, -257.0f}, 70, 0}};
CraterVent g_ventsB[5] = {{{-569.0f, 1123.0f, -23.0f}, 0, 0},
                          {{-580.0f, 1129.0f, -29.0f}, 22, 0},
                          {{-630.0f, 1125.0f, -4.0f}, 50, 0},
                          {{-552.0f, 1129.0f, -58.0f}, 60, 0},
                          {{-561.0f, 1118.0f, 33.0f}, 80, 0}};

// The flying rocks' smoke trail: position and velocity are filled per puff (the spawner copies them).
SpriteEffectParams g_rockTrail{0.5f, 0.038f, 0.3f, 0.06f, -0.025f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};

// What sets one group apart from the other. The vents pointer refers to the tables above, whose
// counters the running group advances.
struct GroupRule {
    CraterVent* vents;
    int32_t ventCount;
    int32_t flightAngle;
    VECTOR landing;
    void (*launch)(float, float, float);
};
const GroupRule kRules[2] = {{g_ventsA, 4, kAngleA, kCraterLandingA, LaunchPlayerCapped},
                             {g_ventsB, 5, kAngleB, kCraterLandingB, LaunchPlayerBallistic}};

float Random() {
    return StageRandomUnit();
}

int32_t Trunc(float f) {
    return static_cast<int32_t>(f);
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The piece keeps a pointer to the art object and reads its model when drawing, so the object must
// outlive the task. The angle goes through an unsigned field and is cast back in CraterPieceStand.
void AddPiece(Task* group, OBJECT* object, int32_t flightAngle) {
    Task* piece = CreateChildTask(kPieceFlags, CraterPieceExec, group);
    if (piece == nullptr) return;
    piece->work->user1.p = object;
    piece->work->value = static_cast<uint32_t>(flightAngle);
}

void GroupExec(Task* task, int32_t group) {
    const GroupRule& rule = kRules[group];
    TaskWork* w = task->work;
    switch (w->mode) {
    case kCraterGroupSetup: {
        w->position = kCraterCentre;
        task->destructor = FreeChildTasksStub;
        const KaldrethArt& art = GetKaldrethArt();
        // Group A's objects come as an array closed by a null pointer, group B's as the sibling
        // chain below a tree's root; the root itself makes no piece.
        if (group == 0) {
            for (OBJECT* const* o = art.craterPiecesA; *o != nullptr; ++o)
                AddPiece(task, *o, rule.flightAngle);
        } else if (art.craterTreeB != nullptr) {
            for (OBJECT* o = art.craterTreeB->child; o != nullptr; o = o->sibling)
                AddPiece(task, o, rule.flightAngle);
        }
        // The counters are globals and keep their values after a group ends, so each set-up has to
        // put them back to their start phases.
        for (int32_t i = 0; i < rule.ventCount; ++i)
            rule.vents[i].counter = rule.vents[i].startPhase;
        w->mode = kCraterGroupWaiting;
        break;
    }
    case kCraterGroupWaiting: {
        const TaskWork* p = PlayerTaskWorks[0];
        // Returning here skips RunChildTasks as well, so the pieces neither update nor draw
        // through their exec, and the standing count is left as it is.
        if (p == nullptr || Distance(p->position, w->position) > kActiveRange) return;
        UpdateCraterVents(rule.ventCount, rule.vents);
        // The bit was set by the pieces during the previous frame's RunChildTasks. One frame
        // without it throws the whole count away.
        if ((w->flags & kCraterStoodOn) == 0) {
            w->userWord = 0;
            break;
        }
        // Cleared before the children run, so that it has to be earned again each frame.
        w->flags &= static_cast<uint16_t>(~kCraterStoodOn);
        // userWord counts the earlier frames of standing: 0 on the first, 20 on the 21st, which
        // fires.
        if (w->userWord >= kCraterStandFrames - 1) {
            PlaySE3D(kBurstSound, nullptr, 0, 0, w->position.x, w->position.y, w->position.z);
            ThrowCraterRocks(rule.vents, rule.ventCount);
            w->flags |= kCraterBurst;
            w->mode = kCraterGroupLaunch;
        } else {
            ++w->userWord;
        }
        break;
    }
    case kCraterGroupLaunch:
        // The standing pieces ran after the burst was set and have already removed their land, so
        // the player is launched with that ground gone.
        rule.launch(rule.landing.x, rule.landing.y, rule.landing.z);
        w->mode = kCraterGroupEnding;
        break;
    default:
        // From its next run the task executes FreeChildTasks in place of this routine; the
        // children are not run in this frame.
        task->exec = FreeChildTasks;
        return;
    }
    RunChildTasks(task);
}

void CraterPieceStart(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const OBJECT* object = static_cast<const OBJECT*>(w->user1.p);
    OBJECT* node = AllocDynamicLand();
    // The land record is allocated before the checks, so it has to be given back when the model is
    // the thing that is missing.
    if (object == nullptr || object->model == nullptr || node == nullptr) {
        // No land record left (or no model): this piece is left out.
        if (node != nullptr) FreeDynamicLand(node);
        DestroyTask(task);
        return;
    }
    node->model = object->model;
    node->flags = kPieceNodeFlags;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = {0, 0, 0};
    node->pos = object->pos;
    AddDynamicLand(kPieceLandFlags, task, node);
    w->user0.p = node;
    w->position = object->pos;
    w->angle = object->ang;
    const VECTOR& c = object->model->centre;
    // The centre in world space and the radius are stored once, as a standing piece does not move.
    // CraterPieceStand measures the player's distance from them.
    m->words[0].f = object->pos.x + c.x;
    m->words[1].f = object->pos.y + c.y;
    m->words[2].f = object->pos.z + c.z;
    m->words[3].f = object->model->radius;
    task->display = DrawCraterPiece;
    task->destructor = FreeObjectLand;
    w->mode = kCraterPieceStanding;
}

void CraterPieceStand(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const TaskWork* p = PlayerTaskWorks[0];
    const VECTOR centre{m->words[0].f, m->words[1].f, m->words[2].f};
    // The land is active just while the player is within the model's radius plus 10 units: for a
    // radius of 30, nearer than 40.
    if (p != nullptr && Distance(p->position, centre) < m->words[3].f + kNearMargin)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    TaskWork* group = task->parent != nullptr ? task->parent->work : nullptr;
    if (group == nullptr) return;
    // Reported before the burst test; the group acts on it when it next runs.
    if (IsPlayerStandingOn(0, task) == 1) group->flags |= kCraterStoodOn;
    if ((group->flags & kCraterBurst) == 0) return;
    const int32_t angle = static_cast<int32_t>(w->value);
    // Sideways speed is 4 to 4.5 and upward speed 0 to 4. With the drag, a start at 4 carries a
    // piece about 63 units sideways in all.
    const float s = 4.0f + 0.5f * Random();
    const float vy = 4.0f * Random();
    m->speed = {hxCos(angle) * s, vy, hxSin(angle) * s};
    if (OBJECT* node = static_cast<OBJECT*>(w->user0.p)) {
        // The land is taken out of the collision list before its record is freed, and the pointer
        // is cleared because the task lives on without one.
        RemoveDynamicLand(task, node);
        FreeDynamicLand(node);
        w->user0.p = nullptr;
    }
    w->userWord = 0;
    w->mode = kCraterPieceFlying;
}

void CraterPieceFly(Task* task) {
    TaskWork* w = task->work;
    VECTOR& v = task->motionWork->speed;
    // The count restarts at 0 on take-off, so a piece makes 200 moves and is destroyed on the
    // 201st call.
    if (++w->userWord > kPieceLife) {
        DestroyTask(task);
        return;
    }
    v.x *= kPieceDrag;
    v.z *= kPieceDrag;
    v.y = v.y * kPieceDrag - kFall;
    w->position.x += v.x;
    w->position.y += v.y;
    w->position.z += v.z;
}

// The level's steam sprite pool (the first of its own types), or null on another level.
SpritePool* SteamPool() {
    SpritePoolDesc* const* list = GetLevelSpritePoolList(kKaldrethLevel);
    return list != nullptr && list[0] != nullptr ? list[0]->handle : nullptr;
}

// Works out the starting velocity for a flight of t frames at 5 units per frame horizontally, then
// passes it to DashPlayer as a speed and a unit direction. Does nothing without player 0.
void Launch(float x, float y, float z, bool capped) {
    const TaskWork* p = PlayerTaskWorks[0];
    const PlayerWork* pw = GetPlayerWork(0);
    if (p == nullptr || pw == nullptr) return;
    const float g = pw->params.gravity, top = pw->params.maxSpeedXZ;
    const float dx = x - p->position.x, dz = z - p->position.z, dy = y - p->position.y;
    // A target straight above or below would need no frames at all: at least one.
    const float t = std::fmax(std::sqrt(dx * dx + dz * dz) / kLaunchSpeed, 1.0f);
    // The vertical part solves dy = vy * t - g * t * t / 2. For 500 units across, t is 100; with g
    // 0.08 and a target 100 lower, vy is (400 - 100) / 100 = 3.
    VECTOR v{dx / t, (t * t * g * 0.5f + dy) / t, dz / t};
    // Used just for a lower target; the test on g also keeps the division valid. l is the number
    // of frames gravity needs to build up the speed top: with g 0.08, top 4 and t 100, l is 50 and
    // v.y is 6.
    if (capped && dy < 0.0f && g > 0.0f) {
        const float l = top / g;
        v.y = (l * l * g * 0.5f + top * (t - l)) / l;
    }
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero velocity has no direction, and the division below would fail.
    if (length <= 0.0f) return;
    const VECTOR dir{v.x / length, v.y / length, v.z / length};
    DashPlayer(0, length, &dir);
}

} // namespace

void CreateCraterLaunchTasks() {
    CreateTask(kGroupFlags, kGroupLevel, CraterGroupAExec);
    CreateTask(kGroupFlags, kGroupLevel, CraterGroupBExec);
}

void CraterGroupAExec(Task* task) {
    GroupExec(task, 0);
}

void CraterGroupBExec(Task* task) {
    GroupExec(task, 1);
}

void CraterPieceExec(Task* task) {
    switch (task->work->mode) {
    case kCraterPieceSetup:
        CraterPieceStart(task);
        // Returns without drawing because the set-up may have destroyed the task.
        return;
    case kCraterPieceStanding:
        CraterPieceStand(task);
        break;
    default:
        CraterPieceFly(task);
        break;
    }
    DrawCraterPiece(task);
}

void DrawCraterPiece(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* object = static_cast<const OBJECT*>(w->user1.p);
    if (object == nullptr || object->model == nullptr) return;
    if (IsSphereVisible(&w->position, kPieceDrawRadius) == 0) return;
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    DrawModelClip(object->model, 1.0f);
    hxPopMatrix1();
    // The material colour is shared draw state, so it is set again after the model for whatever is
    // drawn next.
    SetMaterialARGB(1.0f, 0.0f, 0.0f, 0.0f);
}

void UpdateCraterVents(int32_t count, CraterVent* vents) {
    for (int32_t i = 0; i < count; ++i) {
        CraterVent& v = vents[i];
        const int32_t previous = v.counter;
        v.counter = static_cast<int16_t>(previous + 1);
        // The counter runs from 0 to 101 and wraps on the next call, which makes 102 frames a
        // cycle.
        if (previous >= kVentCycle) {
            v.counter = 0;
            continue;
        }
        // Odd counts below 20, from 1 to 19, give ten puffs. A vent starting at 40 needs 62 calls
        // to wrap and puffs first on the 64th.
        if (previous < kVentPuffFrames && previous % 2 == 1) {
            const VECTOR velocity{0.0f, 2.5f + 0.1f * Random(), 0.0f};
            CreateVentPuff(&v.position, &velocity, 2.0f + 0.2f * Random());
        }
    }
}

void CreateVentPuff(const VECTOR* position, const VECTOR* velocity, float size) {
    SpriteTask* s = CreateSpriteTask(SteamPool(), VentPuffUpdate);
    if (s == nullptr) return;
    s->position = *position;
    s->velocity = *velocity;
    // Sizes of 2.0 to 2.2 from the vents give a starting scale of 0.3 to 0.33.
    s->scale = size * 0.15f;
    s->frame = 0;
    s->framePosition = 0.0f;
    s->angle = Trunc(65535.0f * Random());
    s->alpha = 0.8f;
    s->red = 1.0f;
    s->green = s->blue = 0.3f;
}

void VentPuffUpdate(SpriteTask* sprite, SpritePool*) {
    // The position grows by half a frame per call, so each of the eight frames shows twice and the
    // 17th call frees the sprite. Nothing may touch the sprite after that.
    sprite->frame = static_cast<int16_t>(Trunc(sprite->framePosition));
    if (sprite->frame >= kPuffFrames) {
        FreeSpriteTask(sprite);
        return;
    }
    sprite->framePosition += kPuffFrameSpeed;
    sprite->scale += kPuffGrowth;
    // Green and blue start at 0.3 against a full red, so the puff turns from red to white in about
    // ten frames.
    if (sprite->green < 1.0f) {
        sprite->green += kPuffWhiten;
        sprite->blue += kPuffWhiten;
    }
    VECTOR& v = sprite->velocity;
    v.x *= 1.0f - kPuffDrag;
    v.y *= 1.0f - kPuffDrag;
    v.z *= 1.0f - kPuffDrag;
    v.y += kPuffLift;
    sprite->position.x += v.x;
    sprite->position.y += v.y;
    sprite->position.z += v.z;
}

void ThrowCraterRocks(const CraterVent* vents, int32_t count) {
    // Without a camera the world origin stands in for its position.
    const VECTOR cam = CameraTaskWork != nullptr ? CameraTaskWork->position : VECTOR{0.0f, 0.0f, 0.0f};
    for (int32_t i = 0; i < count; ++i) {
        const VECTOR& at = vents[i].position;
        CreateExplosionSprite(&at, 2.0f);
        // c is the negated bearing from the vent to the camera. With the camera straight along +x,
        // c is about -0x4000 and base about 0, so h centres on 0 and the rocks fly toward +x, the
        // camera's side.
        const int32_t c = Trunc(std::atan2(cam.x - at.x, cam.z - at.z) * kAngleScale);
        const int32_t base = -0x4000 - c;
        // From -0x2000 to just below +0x2000 in steps of 1024 makes 16 rocks, spread 45 degrees to
        // either side: 64 for group A's four vents and 80 for group B's five.
        for (int32_t k = base - kRockFan; k < base + kRockFan; k += kRockStep) {
            const float s = 2.0f + 4.0f * Random();
            const int32_t j = Trunc(8192.0f * Random());
            // The random j shifts each rock by up to 0x1000, 22.5 degrees, either way, so the fan
            // looks uneven.
            const int32_t h = -0x1000 + j - k;
            // The climb angle runs from 0x1000 to 0x3000, 22.5 to 67.5 degrees, so each rock
            // starts upward.
            const int32_t e = 0x1000 + Trunc(8192.0f * Random());
            const VECTOR velocity{hxCos(e) * hxCos(h) * s, hxSin(e) * s, hxCos(e) * hxSin(h) * s};
            CreateFlyingRock(&at, &velocity, 0.1f + 0.2f * Random());
        }
    }
}

Task* CreateFlyingRock(const VECTOR* position, const VECTOR* velocity, float size) {
    Task* task = CreateTask(kRockFlags, kRockLevel, FlyingRockExec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    w->position = *position;
    w->scale.x = size;
    w->user1.p = GetKaldrethArt().rock;
    task->motionWork->speed = *velocity;
    // Spin per frame about x and z, up to 2048 units or 11.25 degrees either way. These draws come
    // after the null test, so a rock that could not be made uses none.
    task->motionWork->words[0].i = -2048 + Trunc(4096.0f * Random());
    task->motionWork->words[1].i = -2048 + Trunc(4096.0f * Random());
    return task;
}

void FlyingRockExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (w->mode == kTaskSetUp) {
        task->display = DrawFlyingPiece;
        w->mode = kTaskRunning;
    }
    // The test comes before the count advances, so a rock moves on 60 calls and goes on the 61st.
    if (w->userWord > kRockLife) {
        DestroyTask(task);
        return;
    }
    VECTOR& v = m->speed;
    // Smoke appears just while the rock falls, and not on frames whose count is a multiple of 16.
    // The one parameter block is shared by all rocks and must be refilled right before each call.
    if (v.y < 0.0f && w->userWord % kTrailEvery != 0) {
        g_rockTrail.position = w->position;
        g_rockTrail.velocity = {v.x * 0.5f, v.y * 0.5f, v.z * 0.5f};
        CreateSmokeEx(&g_rockTrail);
    }
    ++w->userWord;
    v.x *= kRockDrag;
    v.z *= kRockDrag;
    // The lighter drag lets rocks fall faster than the pieces, settling near -0.1 / 0.03, about
    // -3.3 per frame.
    v.y = v.y * kRockDrag - kFall;
    w->position.x += v.x;
    w->position.y += v.y;
    w->position.z += v.z;
    w->angle.x += m->words[0].i;
    w->angle.z += m->words[1].i;
    DrawFlyingPiece(task);
}

void LaunchPlayerCapped(float x, float y, float z) {
    Launch(x, y, z, true);
}

void LaunchPlayerBallistic(float x, float y, float z) {
    Launch(x, y, z, false);
}

const CraterVent* GetCraterVents(int32_t group, int32_t* count) {
    // A group number other than 1 gives group A, so the table is never read out of range.
    const GroupRule& r = kRules[group == 1 ? 1 : 0];
    if (count != nullptr) *count = r.ventCount;
    return r.vents;
}
