/*
 * Topples rocks when the chaser comes near and turns them into child tasks that fly, fall and
 * sink. A rock steps from standing through toppling to broken, runs its pieces for a fixed number
 * of frames and then frees them. The arch owns two pillars that run the same rock code, and it
 * learns of a hit by polling their modes. Position, turn and mode live in the task work, while
 * slide velocity, tumble and push heading live in the motion record, so both records must exist.
 * The execs draw as well as move, and the same draw routines are installed as the tasks' displays.
 */
#include "stages/topplerocks.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/tolviskcourseart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/chaserpush.h"
#include "stages/thimbraywhirlwind.h"
#include "stages/tolvisk.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint16_t kPieceFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr uint32_t kCollisionKind = 4;
constexpr float kBroadRadius = 150.0f;
constexpr float kRangeSq = 1000000.0f;
constexpr float kChaserReachSq = 4900.0f; // 70
constexpr float kSidePush = 5.0f, kAwayPush = 2.0f, kSlideScale = 0.01f;
constexpr float kSpinStart = 70.0f, kSpinGain = 30.0f;
constexpr float kWaterTop = 15.0f, kRockReach = 80.0f;
constexpr int32_t kToppleSound = 43;
constexpr int32_t kPiecesRun = 400;
constexpr float kPieceFall = -0.5f, kPieceGravity = 0.1f, kPieceDrag = 0.995f;
constexpr float kSeaLevel = -1.5f, kSinkDrag = 0.97f, kSinkSpeed = 0.1f;
constexpr int32_t kPieceSpinX = 500, kArchPieceSpinZ = 800;
constexpr float kPillarAhead = 73.0f, kPillarBehind = 57.0f;
constexpr float kArchLift = 110.0f;
constexpr int32_t kArchDelay = 9;
constexpr float kArchSpread = 3.4f, kArchRise = 3.0f;

constexpr CollisionShape Sphere(float y, float r) {
    return CollisionShape{0, ShapeSphere, 0x77, 0, 0, {0.0f, y, 0.0f}, r, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
}
const CollisionShape kRockSpheres[2] = {Sphere(20.0f, 15.0f), Sphere(22.0f, 18.0f)};
const CollisionShape kArchSphere = Sphere(kArchLift, 20.0f);

// The rock's second record: slide velocity in speed x and z, tumble angle and push heading in words.
int32_t& Tumble(Task* task) {
    return task->motionWork->words[0].i;
}
int32_t& PushHeading(Task* task) {
    return task->motionWork->words[1].i;
}
float& Spin(TaskWork* w) {
    return w->user0.f;
}
// The fraction is dropped and the low bit kept: 2.9 gives kind 0, 3.0 gives kind 1. The result is
// 0 or 1 for whole values of either sign, so it can index kRockSpheres directly.
int32_t KindOf(const TaskWork* w) {
    return static_cast<int32_t>(w->scale.y) & 1;
}

// Scale y must be filled in before this runs, as it picks the collision sphere. For a pillar,
// InitRockArch writes it right after creating the child. The placed turn in angle y is kept; the
// other two angles start at zero.
void SetUpRock(Task* task) {
    TaskWork* w = task->work;
    w->userByte = static_cast<uint8_t>(KindOf(w));
    w->mode = kRockStanding;
    w->userWord = 0;
    Spin(w) = 0.0f;
    w->angle.x = w->angle.z = 0;
    Tumble(task) = PushHeading(task) = 0;
    if (CreateCollision(task, &kRockSpheres[w->userByte], 1, kCollisionKind) != 0)
        SetCollisionRadius(w->collision, kBroadRadius);
    task->display = DrawToppleRock;
    task->destructor = FreeChildTasksStub;
}

// Hands the part to the piece by pointer, so the piece borrows it and must not free it. The const
// is cast away just to fit the field; DrawRockPiece puts it back. Without a free task the result
// is null, and the callers go on with one piece fewer.
Task* NewPiece(Task* parent, TaskFunc init, const OBJECT* part, const VECTOR& at, const VECTOR& velocity) {
    Task* piece = CreateChildTask(kPieceFlags, init, parent);
    if (piece == nullptr) return nullptr;
    piece->work->user0.p = const_cast<OBJECT*>(part);
    piece->work->position = at;
    piece->motionWork->speed = velocity;
    piece->work->mode = PieceFlying;
    return piece;
}

void Break(Task* task) {
    TaskWork* w = task->work;
    int32_t count = 0;
    const CoursePart* parts = GetRockParts(w->userByte, &count);
    // Part 0 is the whole rock that DrawToppleRock shows, so the pieces start at 1.
    for (int32_t i = 1; i < count; ++i) {
        // The matrix stack serves as a calculator here: from a unit matrix it repeats the three
        // turns of DrawToppleRock, so each offset lands where that part sits in the tilted rock. A
        // different order of turns would make the pieces jump at the break.
        hxPushCurrentMatrix();
        hxUnitMatrix(nullptr);
        hxRotateY(nullptr, PushHeading(task));
        hxRotateX(nullptr, Tumble(task));
        hxRotateY(nullptr, w->angle.y);
        VECTOR turned{};
        hxTransformVector(nullptr, &parts[i].offset, &turned);
        hxPopMatrix1();
        const VECTOR at{w->position.x + turned.x, w->position.y + turned.y, w->position.z + turned.z};
        // Pieces drift outwards at a hundredth of their turned offset: one lying 50 to the side
        // starts at 0.5 per frame.
        Task* piece = NewPiece(task, InitRockPiece, parts[i].object, at,
                               {turned.x * kSlideScale, kPieceFall, turned.z * kSlideScale});
        if (piece != nullptr) piece->work->angle = {Tumble(task), w->angle.y, PushHeading(task)};
    }
    // The rock stops being drawn as soon as its mode is RockBroken, so the pieces run and draw
    // once now; otherwise one frame would show neither.
    RunChildTasks(task);
    w->mode = RockBroken;
    w->userWord = 0;
}

// Both pieces' flight: falls until the sea, then sinks.
void PieceFlight(Task* task, uint8_t sinkingMode) {
    TaskWork* w = task->work;
    VECTOR& v = task->motionWork->speed;
    if (w->mode == PieceFlying) {
        w->position.y += v.y;
        v.y -= kPieceGravity;
        v.x *= kPieceDrag;
        v.z *= kPieceDrag;
        w->position.x += v.x;
        w->position.z += v.z;
        if (w->position.y < kSeaLevel) w->mode = sinkingMode;
        return;
    }
    w->position.x += v.x;
    w->position.z += v.z;
    v.x *= kSinkDrag;
    v.y *= kSinkDrag;
    v.z *= kSinkDrag;
    w->position.y -= kSinkSpeed;
}

} // namespace

void FreeChildTasksStub(Task* task) {
    FreeChildTasks(task);
}

void InitToppleRock(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    SetUpRock(task);
    task->exec = ToppleRockRangeExec;
}

// Takes the exec without a range test, since RockArchExec tests the range for the whole arch
// before it runs its children.
void InitArchPillar(Task* task) {
    SetUpRock(task);
    task->exec = ToppleRockExec;
}

void ToppleRockRangeExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    ToppleRockExec(task);
}

void ToppleRockExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kRockStanding: {
        const VECTOR& c = TolviskWork.chaserPosition;
        if (HorizontalDistanceSq(w->position, c) < kChaserReachSq) {
            const ChaserPush p = GetChaserPush(w->position, c, TolviskWork.chaserHeading);
            // With side (1, 0) and away (0, 1) in x and z, the push is (5, 2): the rock slides
            // 0.05 and 0.02 per frame and its heading is atan2(5, 2), about 68 degrees from the z
            // axis towards x.
            const float ux = p.side.x * kSidePush + p.away.x * kAwayPush;
            const float uz = p.side.z * kSidePush + p.away.z * kAwayPush;
            task->motionWork->speed = {ux * kSlideScale, 0.0f, uz * kSlideScale};
            PushHeading(task) = ToAngle16(std::atan2(ux, uz));
            // Drawing turns by the heading, the tumble and then angle y. While the tumble is zero
            // the two Y turns add up, so taking the heading out here keeps the rock from snapping
            // round: a turn of 0x3000 with heading 0x1000 becomes 0x2000, and the sum is
            // unchanged.
            w->angle.y -= PushHeading(task);
            Tumble(task) = 0;
            // The sine of an upright rock is zero, so without a starting spin it would not begin
            // to fall. From 70 the first frame tumbles by 70 angle units and adds about 0.2 to the
            // spin, and the gain grows as the rock leans.
            Spin(w) = kSpinStart;
            w->mode = kRockToppling;
            PlaySE(kToppleSound, nullptr, 0, 0);
        } else if (w->collision != nullptr) {
            RegisterCollision(w);
        }
        break;
    }
    case kRockToppling:
        Tumble(task) += static_cast<int32_t>(Spin(w));
        Spin(w) += hxSin(Tumble(task)) * kSpinGain;
        w->position.x += task->motionWork->speed.x;
        w->position.z += task->motionWork->speed.z;
        // Breaks once a point 80 along the tilted rock drops below height 15. For a rock at height
        // 0 that means a cosine under 0.1875, a lean of about 79 degrees.
        if (kWaterTop - w->position.y > hxCos(Tumble(task)) * kRockReach) Break(task);
        break;
    case RockBroken:
        // Counts 1 to 400 run the pieces; the 401st frees them and parks the rock in kRockDone.
        if (++w->userWord <= kPiecesRun) {
            RunChildTasks(task);
        } else {
            w->mode = kRockDone;
            FreeChildTasks(task);
        }
        break;
    default:
        break;
    }
    DrawToppleRock(task);
}

void DrawToppleRock(Task* task) {
    const TaskWork* w = task->work;
    // Relies on the order of the mode values: standing and toppling are the two lowest.
    if (w->mode > kRockToppling || DrawsSkipped()) return;
    const CoursePart* parts = GetRockParts(w->userByte, nullptr);
    if (parts == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, PushHeading(task));
    hxRotateX(nullptr, Tumble(task));
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(parts[0].object, 1.0f);
    hxPopMatrix1();
}

void InitRockPiece(Task* task) {
    task->exec = RockPieceExec;
    task->display = DrawRockPiece;
    // Runs the exec at once so that the piece moves and draws in its first frame.
    RockPieceExec(task);
}

void RockPieceExec(Task* task) {
    if (task->work->mode == PieceFlying) task->work->angle.x += kPieceSpinX;
    PieceFlight(task, RockPieceSinking);
    DrawRockPiece(task);
}

void DrawRockPiece(Task* task) {
    const TaskWork* w = task->work;
    const auto* part = static_cast<const OBJECT*>(w->user0.p);
    if (part == nullptr || DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    DrawModelClip(part->model, 1.0f);
    hxPopMatrix1();
}

// At angle y 0 the sine is 0 and the cosine 1, so the pillars stand at z + 73 and z - 57. A pillar
// that cannot be created is skipped; the arch then depends on the other, and with neither it stays
// up.
void InitRockArch(Task* task) {
    TaskWork* w = task->work;
    w->mode = kArchStanding;
    w->userWord = 0;
    if (CreateCollision(task, &kArchSphere, 1, kCollisionKind) != 0)
        SetCollisionRadius(w->collision, kBroadRadius);
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    const VECTOR at[2] = {
        {w->position.x + s * kPillarAhead, w->position.y, w->position.z + c * kPillarAhead},
        {w->position.x - s * kPillarBehind, w->position.y, w->position.z - c * kPillarBehind}};
    for (int32_t kind = 0; kind < 2; ++kind) {
        Task* pillar = CreateChildTask(kPieceFlags, InitArchPillar, task);
        if (pillar == nullptr) continue;
        pillar->work->position = at[kind];
        pillar->work->scale = {0.0f, static_cast<float>(kind), 0.0f};
    }
    task->exec = RockArchExec;
    task->display = DrawRockArch;
    task->destructor = FreeChildTasksStub;
}

void RockArchExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kArchStanding:
        for (Task* c = task->child; c != nullptr; c = c->next)
            if (c->work != nullptr && c->work->mode != kRockStanding) {
                w->userWord = 0;
                w->mode = kArchFalling;
                break;
            }
        break;
    case kArchFalling:
        // The frame that sees the hit just clears the count, so the break comes on the ninth frame
        // after it.
        if (++w->userWord >= kArchDelay) {
            int32_t count = 0;
            const CoursePart* parts = GetArchPieces(&count);
            for (int32_t i = 0; i < count; ++i) {
                const VECTOR at{w->position.x + parts[i].offset.x,
                                w->position.y + parts[i].offset.y + kArchLift,
                                w->position.z + parts[i].offset.z};
                // The three draws happen before the piece is created, so the generator advances
                // equally whether or not a task is free. A draw of 0.75 gives a sideways speed of
                // 0.85 or an upward speed of 2.25.
                const float vx = (CourseRandom() - 0.5f) * kArchSpread;
                const float vy = CourseRandom() * kArchRise;
                const float vz = (CourseRandom() - 0.5f) * kArchSpread;
                Task* piece = NewPiece(task, InitArchPiece, parts[i].object, at, {vx, vy, vz});
                if (piece != nullptr) piece->work->angle = {0, w->angle.y, 0};
            }
            w->mode = kArchBroken;
        }
        break;
    default:
        break;
    }
    DrawRockArch(task);
    if (w->collision != nullptr) RegisterCollision(w);
    // Children run last: a pillar hit in this pass is noticed by the arch in the next frame, while
    // pieces made above already move and draw in this one.
    RunChildTasks(task);
}

void DrawRockArch(Task* task) {
    const TaskWork* w = task->work;
    if (w->mode > kArchFalling || DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxTranslate(nullptr, 0.0f, kArchLift, 0.0f);
    DrawObjectClip(GetArchBody(), 1.0f);
    hxPopMatrix1();
}

void InitArchPiece(Task* task) {
    task->exec = ArchPieceExec;
    task->display = DrawObjectRotXY;
    ArchPieceExec(task);
}

void ArchPieceExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == PieceFlying) {
        w->angle.x += kPieceSpinX;
        w->angle.z += kArchPieceSpinZ;
    }
    PieceFlight(task, ArchPieceSinking);
    DrawObjectRotXY(task);
}
