/*
 * Runs a glowing, smoking missile, rows that place a line of alike members, and the curb and raft
 * members that some rows use. A row loader stores its kind in the work and hands over to one
 * shared exec, which creates the members as child tasks on one call, runs them on later calls and
 * removes the row once a member is due to be freed. A raft A member in a row holds its own
 * moving-ground record until its destructor gives it back.
 */
#include "stages/rastovinrows.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/scenery.h"
#include "content/rastovin.h"
#include "content/rastovinstreet.h"
#include "lib3d/drawstate.h"
#include "lib3d/fog.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stages/rastovinlights.h"
#include "stages/rastovinscenery.h"
#include "stages/rastovinstreetkit.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// "MISSILE".
enum : uint8_t { kMissileSetup = 0, kMissileRunning = 1 };
constexpr float kMissileRange = 9000000.0f;
constexpr int16_t kSmokeEvery = 5; // the countdown restarts here: a puff every 6 frames
constexpr int32_t kGlowStep = 512;
constexpr int32_t kGlowAttributes = 34;
const VECTOR kNozzles[4] = {
    {0.0f, -447.5f, -150.0f}, {150.0f, -447.5f, 0.0f}, {0.0f, -447.5f, 150.0f}, {-150.0f, -447.5f, 0.0f}};
constexpr VECTOR kSmokeFrom{0.0f, -350.0f, 0.0f}, kSmokeTo{0.0f, -370.0f, 0.0f};

void MissileDisplay(Task* task) {
    if (DrawsSkipped()) return;
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    PlaceAtWorkZXY(task->work);
    DrawObject(GetRastovinStreetArt().rocket);
    DrawObject(GetRastovinStreetArt().flame);
    hxPopMatrix1();
}

void ScrollMissileFlame(const TaskWork* w) {
    // Truncated toward zero, then wrapped to 16 bits: a scale.x of 2.9 moves the flame by 2, and
    // -3 becomes 65533, which the wrapping sum turns into 3 steps back.
    const auto step = static_cast<uint16_t>(static_cast<int32_t>(w->scale.x));
    // These coordinates belong to the street art, not to this task, so the change shows wherever
    // that flame mesh is drawn.
    MESHSET_UV* uv = GetRastovinStreetArt().flameUVs;
    for (int32_t i = 0; i < kMissileFlameCorners; ++i)
        uv[i].v = static_cast<int16_t>(static_cast<uint16_t>(uv[i].v) + step);
}

void DrawMissileGlow(Task* task) {
    TaskWork* w = task->work;
    // The phase advances before the skip test, so the pulse keeps its pace on frames that draw
    // nothing. With 65536 units to a turn, as in SpawnRow, 512 a frame makes one cycle in 128
    // frames.
    w->user0.i += kGlowStep;
    w->user1.f = hxSin(w->user0.i);
    if (DrawsSkipped()) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SetTexList(GetRastovinStreetArt().glowList);
    const float colour[4] = {w->user1.f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(colour);
    for (const VECTOR& n : kNozzles) {
        const VECTOR t = TurnByAnglesZXY(n, w->angle);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x + t.x, w->position.y + t.y, w->position.z + t.z);
        FaceCamera();
        DisableFog();
        LateDrawSprite3D(GetStreetGlowSprite(1.0f), 0, kGlowAttributes, 0);
        EnableFog();
        hxPopMatrix1();
    }
    ResetStreetColour();
}

void EmitMissileSmoke(Task* task) {
    TaskWork* w = task->work;
    // Setup loads the same 5, so five running frames count down to 0 and the sixth lets out the
    // first puff.
    if (w->userWord > 0) {
        --w->userWord;
        return;
    }
    w->userWord = kSmokeEvery;
    const VECTOR a = TurnByAnglesZXY(kSmokeFrom, w->angle), b = TurnByAnglesZXY(kSmokeTo, w->angle);
    // The difference of the two turned points is the smoke's direction. With all angles zero it is
    // (0, -20, 0), which the division makes (0, -1, 0); a zero length skips the division and stays
    // zero.
    VECTOR d{b.x - a.x, b.y - a.y, b.z - a.z};
    const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (l > 0.0f) d = {d.x / l, d.y / l, d.z / l};
    // The puffs keep reading the record while they live, so it is the missile's own, not the frame's.
    static SpriteEffectParams p{8.0f, 0.058f, 0.15f, 0.17f, 0.455f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};
    p.scale = 8.0f;
    p.position = {w->position.x + a.x, w->position.y + a.y, w->position.z + a.z};
    p.velocity = d;
    CreateSmokeEx(&p);
}

// The rows.
enum : uint8_t { kRowSpawn = 0, kRowRunning = 1, kRowLeaving = 3, kRowGone = 4 };
constexpr float kRowRange = 2890000.0f;
constexpr float kMemberRange = 2250000.0f;
// A row places at most this many members, whatever its layout entry says.
constexpr int32_t kRowMaxMembers = 64;

void CurbMemberExec(Task* task);
void RaftMemberExec(Task* task);

struct RowKind {
    TaskFunc member;
    uint16_t flags;
};
constexpr uint16_t kMemberWork = kTaskFlagTaskWork;
constexpr uint16_t kMemberWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
enum : uint8_t {
    kRowFence,
    kRowCurb,
    kRowFence02,
    kRowPinPin,
    kRowFF,
    kRowRaftA,
    kRowRaftC,
    kRowGreenA,
    kRowGreenB,
    kRowGreenD,
    kRowCLight,
    RowKinds
};
// Entries stand in enum order: kRowFence places FenceFFInit, while kRowFF places FenceInit. The
// array is sized by RowKinds, so a kind added without an entry would still compile and have a null
// member function.
const RowKind kRowKinds[RowKinds] = {
    {FenceFFInit, kMemberWork},    {CurbMemberExec, kMemberWork},  {Fence02Init, kMemberWork},
    {PinPinInit, kMemberWork},     {FenceInit, kMemberWork},       {RaftMemberExec, kMemberWork6},
    {HighRaftCInit, kMemberWork6}, {GreenAInit, kMemberWork},      {GreenBInit, kMemberWork},
    {GreenDInit, kMemberWork},     {CornerLightExec, kMemberWork},
};

void GroupSpawnerExec(Task* task);

void GroupInit(Task* task, uint8_t kind) {
    task->work->userByte = kind;
    task->work->mode = kRowSpawn;
    task->exec = GroupSpawnerExec;
    task->destructor = FreeChildTasksStub;
    GroupSpawnerExec(task);
}

// Offset along the row of member e: 0, +d, -d, +2d, -2d, ...
float RowOffset(int32_t e, float d) {
    if (e == 0) return 0.0f;
    // Integer division pairs the members about the centre: with d 20, e 3 gives (3 + 1) / 2 = 2
    // steps, so 40, and e 4 gives 4 / 2 = 2 steps the other way, so -40.
    if (e % 2 != 0) return static_cast<float>((e + 1) / 2) * d;
    return -d * static_cast<float>(e / 2);
}

void SpawnRow(Task* task) {
    TaskWork* w = task->work;
    const RowKind& kind = kRowKinds[w->userByte < RowKinds ? w->userByte : 0];
    // scale.x is the index of the last member, not the count: 4 runs e from 0 to 4 and makes five
    // members, and a negative value still makes one. The clamp to 63 keeps the total at 64.
    const float count = std::clamp(w->scale.x, 0.0f, static_cast<float>(kRowMaxMembers - 1));
    const int32_t last = static_cast<int32_t>(count);
    // scale.z is in degrees, so 90 becomes 16384. It is the heading of the members themselves; the
    // row's own angle turns just the line they stand on.
    const auto heading = static_cast<int32_t>(w->scale.z * 65536.0f / 360.0f);
    for (int32_t e = 0; e <= last; ++e) {
        const VECTOR t = TurnByAnglesZXY({0.0f, 0.0f, RowOffset(e, w->scale.y)}, w->angle);
        Task* m = CreateChildTask(kind.flags, kind.member, task);
        // Members already placed stay when no more can be made, which leaves a shorter row.
        if (m == nullptr) break;
        m->work->position = {w->position.x + t.x, w->position.y + t.y, w->position.z + t.z};
        m->work->angle = {0, heading, 0};
        m->work->scale = {0.0f, 0.0f, 0.0f};
    }
}

void GroupSpawnerExec(Task* task) {
    if (CheckRangeOutDist(task, kRowRange)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kRowSpawn:
        SpawnRow(task);
        w->mode = kRowRunning;
        break;
    case kRowRunning:
        RunChildTasks(task);
        // One member due to be freed ends the whole row. The scan follows the run so that it also
        // sees a member whose exec changed during this call.
        for (Task* c = task->child; c != nullptr; c = c->next)
            if (c->exec == FreeTask) {
                w->mode = kRowLeaving;
                break;
            }
        break;
    // The call after this one reaches the default case and destroys the row; the members are not
    // run from here on.
    case kRowLeaving:
        w->mode = kRowGone;
        break;
    default:
        DestroyTask(task);
        break;
    }
}

// The row curb.
const CollisionShape kCurbShape = {0,    ShapeBox, 0x77, 0x00, 0,        {0.0f, 2.5f, 0.0f},
                                   6.0f, 2.5f,     2.2f, 0.0f, {0, 0, 0}};
constexpr float kCurbRadius = 10.0f;

void DrawCurbMember(Task* task) {
    if (DrawsSkipped()) return;
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    PlaceAtWorkZXY(task->work);
    DrawObject(GetRastovinStreetArt().curb);
    hxPopMatrix1();
}

void CurbMemberRun(Task* task) {
    if (CheckRangeOutDist(task, kMemberRange)) return;
    DrawCurbMember(task);
    RegisterCollision(task->work);
}

void CurbMemberExec(Task* task) {
    if (CheckRangeOutDist(task, kMemberRange)) return;
    task->display = DrawCurbMember;
    if (CreateCollision(task, &kCurbShape, 1, 4) != 0) SetCollisionRadius(task->work->collision, kCurbRadius);
    task->exec = CurbMemberRun;
    CurbMemberRun(task);
}

// The row raft A: moving ground.
constexpr uint32_t kRaftLand = 0x40000000u;
constexpr uint32_t kRaftObjectFlags = 16;
constexpr float kRaftNear = 20.0f;

void DrawRaftMember(Task* task) {
    if (DrawsSkipped()) return;
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    PlaceAtWorkZXY(task->work);
    DrawObject(GetRastovinStreetArt().raftA);
    hxPopMatrix1();
}

void RaftMemberDestroy(Task* task) {
    if (auto* node = static_cast<OBJECT*>(task->work->user0.p)) {
        // The record must leave the land list before it is freed, or the list would point at freed
        // memory. Clearing user0 keeps a second call from freeing it again.
        RemoveDynamicLand(task, node);
        FreeDynamicLand(node);
        task->work->user0.p = nullptr;
    }
}

void RaftMemberRun(Task* task) {
    if (CheckRangeOutDist(task, kMemberRange)) return;
    TaskWork* w = task->work;
    DrawRaftMember(task);
    auto* node = static_cast<OBJECT*>(w->user0.p);
    if (node == nullptr) return;
    node->pos = w->position;
    node->ang = w->angle;
    // A model radius of 30 gives a reach of 50, and a player 40 away counts as near because 1600
    // is less than 2500. Squares are compared to save a square root.
    const float reach = GetRastovinStreetArt().raftA->model->radius + kRaftNear;
    bool near = false;
    for (const TaskWork* p : {PlayerTaskWorks[0], PlayerTaskWorks[1]}) {
        if (p == nullptr) continue;
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        near = near || dx * dx + dy * dy + dz * dz < reach * reach;
    }
    w->flags = static_cast<uint16_t>(near ? w->flags | kTaskWorkLandActive : w->flags & ~kTaskWorkLandActive);
}

void RaftMemberExec(Task* task) {
    if (CheckRangeOutDist(task, kMemberRange)) return;
    task->display = DrawRaftMember;
    task->destructor = RaftMemberDestroy;
    OBJECT* node = AddObjectDynamicLand(GetRastovinStreetArt().raftA, task, kRaftLand);
    if (node != nullptr) {
        node->flags |= kRaftObjectFlags;
        // SpawnRow zeroes the member's own scale, so the record is given a scale of 1 here.
        node->scl = {1.0f, 1.0f, 1.0f};
    }
    task->work->user0.p = node;
    task->exec = RaftMemberRun;
    RaftMemberRun(task);
}

void HighRaftInit(Task* task, OBJECT* raft) {
    // The model goes into user1, whereas the loaders in rastovinscenery.cpp put theirs in user0.
    // It is stored before the init call takes over the task.
    task->work->user1.p = raft;
    InitLandSceneryObject(task);
}

} // namespace

void MissileExec(Task* task) {
    TaskWork* w = task->work;
    // The first call only sets up, with no drawing and no range test. From then on user0 holds the
    // glow's phase, user1 its sine and userWord the smoke countdown.
    if (w->mode == kMissileSetup) {
        w->mode = kMissileRunning;
        w->user0.i = 0;
        w->userWord = kSmokeEvery;
        task->destructor = nullptr;
        task->display = MissileDisplay;
        return;
    }
    if (CheckRangeOutDist(task, kMissileRange)) return;
    MissileDisplay(task);
    ScrollMissileFlame(w);
    DrawMissileGlow(task);
    EmitMissileSmoke(task);
    MissileDisplay(task);
}

void GroupFenceInit(Task* task) {
    GroupInit(task, kRowFence);
}
void GroupCurbInit(Task* task) {
    GroupInit(task, kRowCurb);
}
void GroupFence02Init(Task* task) {
    GroupInit(task, kRowFence02);
}
void GroupPinPinInit(Task* task) {
    GroupInit(task, kRowPinPin);
}
void GroupFFInit(Task* task) {
    GroupInit(task, kRowFF);
}
void GroupRaftAInit(Task* task) {
    GroupInit(task, kRowRaftA);
}
// Members of this row run HighRaftCInit, the loader a singly placed raft C uses too; raft A has
// RaftMemberExec for its rows instead.
void GroupRaftCInit(Task* task) {
    GroupInit(task, kRowRaftC);
}
void GroupGreenAInit(Task* task) {
    GroupInit(task, kRowGreenA);
}
void GroupGreenBInit(Task* task) {
    GroupInit(task, kRowGreenB);
}
void GroupGreenDInit(Task* task) {
    GroupInit(task, kRowGreenD);
}
void GroupCLightInit(Task* task) {
    GroupInit(task, kRowCLight);
}
void HighRaftAInit(Task* task) {
    HighRaftInit(task, GetRastovinStreetArt().raftA);
}
void HighRaftCInit(Task* task) {
    HighRaftInit(task, GetRastovinStreetArt().raftC);
}
