/*
 * Simulates and draws a rope bridge whose deck sags and tilts under player 0. Set-up gives the
 * task a private copy of the deck's vertices, four to a segment, plus one spring row per segment,
 * and registers the copy as dynamic land. Each update puts the rider's load on the rows, steps the
 * springs and then moves the vertices to match, so collision and drawing read the same shape. A
 * collapse throws off the inner planks as separate falling tasks. The body in user0 is shared by
 * all of this, and the release routine frees it.
 */
#include "enemies/hangingbridge.h"

#include "angleutil.h"
#include "collision/dynamicland.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

// Used when the description has no shape table; otherwise the half width is the table's float at
// index kHalfWidthWord.
constexpr float kDefaultHalfWidth = 17.5f;
constexpr int kHalfWidthWord = 7;
constexpr uint32_t kBridgeLandFlags = 0x38000000u;
constexpr uint8_t kRideCycle = 11;
constexpr float kRiderTwist = 0.06f;
constexpr float kSpringStiffness = 16.0f;
constexpr float kPairWeight = 0.3f;
constexpr float kTiltStiffness = 11.5f;
constexpr float kMass = 22.5f;
constexpr float kDrag = 0.04f;
constexpr float kTiltInertia = 25.0f;
constexpr float kTiltDrag = 0.0065f;
// Rope height above the deck is 33 at both ends and 33 - 24 = 9 at mid-span, along half a sine
// wave.
constexpr float kRopeEnd = 33.0f;
constexpr float kRopeDip = 24.0f;
constexpr float kPlankDrop = 1.5f;
constexpr float kNearExtraA = 80.0f;
constexpr float kNearExtraB = 800.0f;
constexpr float kPi = 3.14159265f;
constexpr float kDegToRad = kPi / 180.0f;
// A full turn is 65536 angle units, so 90 degrees is 16384.
constexpr float kDegToAngle = 65536.0f / 360.0f;

// Falling planks.
constexpr uint16_t kPieceTaskFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr int kPieceLevel = 5;
constexpr int kPieceLife = 90;
constexpr float kPieceGravity = 0.1f;
constexpr int32_t kCollapseDelay = 2;
constexpr int32_t kCollapseFirst = 40; // the segment that falls first
constexpr float kCollapseSpread = 0.025f;
constexpr float kCollapseSmokeSize = 4.5f;
constexpr float kPieceSmokeSize = 5.0f;
constexpr VECTOR kSmokeOffset = {-20.0f, 5.0f, 0.0f};
constexpr VECTOR kSmokeDrift = {-2.0f, 0.0f, -0.5f};
enum : uint8_t { kPieceWaiting = 0, kPieceFalling = 1 };
enum : int { PieceSpinX = 0, PieceSpinY = 1 };

// What the bridge owns (TaskWork user0): the dynamic land node, the private deck copy and the rows.
struct BridgeBody {
    // Points at the model below, inside this same block, so the land must be removed and freed
    // before the body is.
    OBJECT* land;
    // A copy of the deck's header with its points redirected to the private array; whatever else
    // the header points to is still shared with the description's deck.
    MODEL model;
    // In the bridge's local space. The y and z of the segment corners are rewritten on each
    // update.
    VECTOR* points;
    BridgeSegment* rows;
    float halfWidth;
};

// Null before set-up has finished and after release, which is how the other routines tell that
// there is no bridge to work on.
BridgeBody* BodyOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<BridgeBody*>(task->work->user0.p) : nullptr;
}
// Does no checking of its own. Set-up refuses a null description, so a task that has a body also
// has one; test BodyOf first.
const BridgeDesc* DescOf(const Task* task) {
    return static_cast<const BridgeDesc*>(task->work->user1.p);
}
int32_t CountOf(const Task* task) {
    return task->work->userWord;
}

// Stays below 1 as long as host::rand returns 0..32767.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The cast drops the fraction toward zero: 1 degree gives 182 and -7.5 degrees give -1365.
int32_t DegreesToAngle(float degrees) {
    return static_cast<int32_t>(degrees * kDegToAngle);
}

// Turns about Y only, then adds the position, matching how the land and the drawing are placed.
VECTOR ToWorld(const TaskWork* w, const VECTOR& local) {
    MATRIX m;
    hxUnitMatrix(&m);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    VECTOR out;
    hxTransformPoint(&m, &local, &out);
    return {out.x + w->position.x, out.y + w->position.y, out.z + w->position.z};
}

// The inverse of ToWorld, so the steps run backwards: the position comes off first, then the turn
// by the negative angle.
VECTOR ToLocal(const TaskWork* w, const VECTOR& world) {
    MATRIX m;
    hxUnitMatrix(&m);
    if (w->angle.y != 0) hxRotateY(&m, -w->angle.y);
    const VECTOR d{world.x - w->position.x, world.y - w->position.y, world.z - w->position.z};
    VECTOR out;
    hxTransformPoint(&m, &d, &out);
    return out;
}

// Copes with a half-built body, because set-up zeroes the block before allocating the arrays. It
// leaves the land alone: the caller must have dealt with that already.
void FreeBody(BridgeBody* body) {
    if (body == nullptr) return;
    if (body->points != nullptr) GameFree(body->points);
    if (body->rows != nullptr) GameFree(body->rows);
    GameFree(body);
}

// The quadruple of segment j.
const int16_t* QuadOf(const BridgeDesc* d, int32_t j, int32_t n, int16_t* scratch) {
    // The ends are tested before their neighbours, so with two segments j = 1 takes the last
    // quadruple, not the second. Segments further in shift the inner pattern by four vertices
    // each: j = 5 adds 20 to each index. The result may point into scratch, which must stay alive
    // while it is used.
    if (j == 0) return d->first;
    if (j == n - 1) return d->last;
    if (j == 1) return d->second;
    if (j == n - 2) return d->secondLast;
    for (int k = 0; k < 4; ++k)
        scratch[k] = static_cast<int16_t>(d->inner[k] + 4 * j);
    return scratch;
}

// ShapeDeck later writes through these indices without checking, so a quadruple outside the vertex
// array has to be refused here.
bool QuadFits(const int16_t* q, uint32_t pointCount) {
    for (int k = 0; k < 4; ++k)
        if (q[k] < 0 || static_cast<uint32_t>(q[k]) >= pointCount) return false;
    return true;
}

// On failure it frees what it has allocated and returns false; user0 is set only once everything
// is in place.
bool SetUpSegmentedLandObject(Task* task) {
    TaskWork* w = task->work;
    const BridgeDesc* desc = DescOf(task);
    if (desc == nullptr || desc->deck == nullptr || desc->deck->points == nullptr) return false;
    const MODEL* deck = desc->deck;
    // The division drops a remainder: 50 vertices make 12 segments.
    const int32_t n = static_cast<int32_t>(deck->pointCount / 4);
    // Both ends are fixed, and the rope curve divides by n - 1, so at least two segments are
    // needed.
    if (n < 2) return false;
    w->userWord = static_cast<int16_t>(n);
    w->userByte = 0;
    // On this task scale.x and scale.z hold the rider's last local x and z, not a drawing scale.
    w->scale.x = 0.0f;
    w->scale.z = 0.0f;
    auto* body = static_cast<BridgeBody*>(GameMalloc(sizeof(BridgeBody)));
    if (body == nullptr) return false;
    std::memset(body, 0, sizeof *body);
    body->halfWidth = desc->shape != nullptr ? desc->shape[kHalfWidthWord] : kDefaultHalfWidth;
    body->rows = static_cast<BridgeSegment*>(GameMalloc(sizeof(BridgeSegment) * static_cast<size_t>(n)));
    body->points = static_cast<VECTOR*>(GameMalloc(sizeof(VECTOR) * deck->pointCount));
    if (body->rows == nullptr || body->points == nullptr) {
        FreeBody(body);
        return false;
    }
    std::memcpy(body->points, deck->points, sizeof(VECTOR) * deck->pointCount);
    body->model = *deck;
    body->model.points = body->points;
    for (int32_t j = 0; j < n; ++j) {
        int16_t scratch[4];
        const int16_t* q = QuadOf(desc, j, n, scratch);
        if (!QuadFits(q, deck->pointCount)) {
            FreeBody(body);
            return false;
        }
        BridgeSegment& s = body->rows[j];
        s = BridgeSegment{};
        // The two end rows are the anchors: they pull on their neighbours but are not moved by the
        // spring step.
        s.fixed = (j == 0 || j == n - 1) ? 1 : 0;
        s.a = q[0];
        s.b = q[1];
        s.c = q[2];
        s.d = q[3];
        // The rest height comes from one corner. With the tilt starting at 0, the first ShapeDeck
        // sets the opposite corner to the same height.
        s.height = body->points[s.c].y;
        s.ropeHeight =
            kRopeEnd -
            std::sin(static_cast<float>(j) * 180.0f / static_cast<float>(n - 1) * kDegToRad) * kRopeDip;
    }
    // The last step that can fail, so a land that has been registered does not need to be taken
    // back here.
    body->land = AllocDynamicLand();
    if (body->land == nullptr) {
        FreeBody(body);
        return false;
    }
    OBJECT* land = body->land;
    land->flags = 0;
    land->model = &body->model;
    land->pos = w->position;
    land->ang = {0, w->angle.y, 0};
    land->scl = {1.0f, 1.0f, 1.0f};
    w->user0.p = body;
    // Registered last, when the land's model, position and angle and the task's user0 are all
    // filled in.
    AddDynamicLand(kBridgeLandFlags, task, land);
    return true;
}

// Step 2: the rider's load.
void ApplyRider(Task* task, BridgeBody* body) {
    TaskWork* w = task->work;
    const BridgeDesc* desc = DescOf(task);
    const TaskWork* p = PlayerTaskWorks[0];
    bool riding = false;
    // An airborne player puts no load on the bridge, even inside the rider box.
    if (p != nullptr && (p->flags & kTaskWorkOnGround) != 0) {
        const VECTOR l = ToLocal(w, p->position);
        riding = l.x > desc->riderMinX && l.x < desc->riderMaxX && l.y > desc->riderMinY &&
                 l.y < desc->riderMaxY && l.z > desc->riderMinZ && l.z < desc->riderMaxZ;
        if (riding) {
            w->scale.x = l.x;
            w->scale.z = l.z;
            // Counts 1 to 11 and then wraps to 0, so 0 can also turn up during a ride, every
            // twelfth frame.
            w->userByte = w->userByte >= kRideCycle ? 0 : static_cast<uint8_t>(w->userByte + 1);
            ApplyBridgeLoad(body->rows, CountOf(task), desc->length, l.x, l.z);
        }
    }
    if (!riding) w->userByte = 0;
}

// Step 4: the deck's vertices follow the rows (x never changes).
void ShapeDeck(BridgeBody* body, int32_t n) {
    // Corners b and c are the deck edges at +z and -z, turned about the centre line. With half
    // width 17.5 and a tilt of 30 degrees, c rises by 8.75 and b drops by 8.75, and both move in
    // to about 15.16 from the centre. Corners a and d are the rope points above them, so they are
    // computed after b and c.
    const float hw = body->halfWidth;
    VECTOR* v = body->points;
    for (int32_t j = 0; j < n; ++j) {
        const BridgeSegment& s = body->rows[j];
        const float sn = std::sin(s.tilt * kDegToRad), cs = std::cos(s.tilt * kDegToRad);
        v[s.c].y = s.height + hw * sn;
        v[s.c].z = -hw * cs;
        v[s.b].y = s.height - hw * sn;
        v[s.b].z = hw * cs;
        v[s.a].y = v[s.b].y + s.ropeHeight;
        v[s.a].z = v[s.b].z;
        v[s.d].y = v[s.c].y + s.ropeHeight;
        v[s.d].z = v[s.c].z;
    }
}

void SetBridgeTexList(const BridgeDesc* desc) {
    if (desc->texList != nullptr)
        SetTexList(desc->texList);
    else
        SetCommonTexList();
}

// A rope from p to q: the rope model at p, turned about Z by the rise, stretched along x.
void DrawRope(MODEL* rope, const VECTOR& p, const VECTOR& q) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    // The length is also the x scale, so a rope model one unit long exactly spans the gap: dx = 3
    // and dy = 4 stretch it to 5. The turn uses only x and y.
    const float length = std::sqrt(dx * dx + dy * dy + (q.z - p.z) * (q.z - p.z));
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&p);
    const int32_t rise = ToAngle16(std::atan2(dy, dx));
    if (rise != 0) hxRotateZ(nullptr, rise);
    hxScale(nullptr, length, 1.0f, 1.0f);
    // The radius passed for clipping is kept at 1 or more, however short the rope.
    DrawModelClip(rope, std::fmax(length, 1.0f));
    hxPopMatrix1();
}

void DrawBridgeStyle(Task* task, bool planks) {
    if (DrawsSkipped()) return;
    const BridgeBody* body = BodyOf(task);
    if (body == nullptr) return;
    const TaskWork* w = task->work;
    const BridgeDesc* desc = DescOf(task);
    const int32_t n = CountOf(task);
    const VECTOR* v = body->points;
    SetBridgeTexList(desc);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // The end segments are anchors and get neither plank nor posts.
    for (int32_t j = 1; j < n - 1; ++j) {
        const BridgeSegment& s = body->rows[j];
        if (planks && desc->plank != nullptr) {
            hxPushCurrentMatrix();
            // The plank hangs 1.5 below the row's height, at the same point BridgePlankPoint
            // returns, so a falling piece starts where the plank was drawn.
            hxTranslate(nullptr, v[s.b].x, s.height - kPlankDrop, 0.0f);
            const int32_t tilt = DegreesToAngle(s.tilt);
            if (tilt != 0) hxRotateX(nullptr, tilt);
            hxScale(nullptr, desc->plankScale, desc->plankScale, desc->plankScale);
            DrawModelClip(desc->plank, desc->plankScale);
            hxPopMatrix1();
        }
        if (desc->post != nullptr) {
            for (const int16_t at : {s.b, s.c}) {
                hxPushCurrentMatrix();
                hxTranslateCurrentV(&v[at]);
                // The post is stretched to the rope height so that it reaches from the deck edge
                // to the rope; the negative z scale mirrors it.
                hxScale(nullptr, 1.0f, s.ropeHeight, -1.0f);
                DrawModelClip(desc->post, std::fmax(s.ropeHeight, 1.0f));
                hxPopMatrix1();
            }
        }
    }
    if (desc->rope != nullptr) {
        // Unlike the planks, the ropes include the end segments: 12 segments give 11 spans on each
        // side.
        for (int32_t j = 0; j + 1 < n; ++j) {
            const BridgeSegment& s = body->rows[j];
            const BridgeSegment& t = body->rows[j + 1];
            DrawRope(desc->rope, v[s.a], v[t.a]);
            DrawRope(desc->rope, v[s.d], v[t.d]);
        }
    }
    hxPopMatrix1();
}

void RunBridge(Task* task, bool planks, float nearRadius) {
    // Drawing comes before the update, so the picture shows the shape left by the previous step.
    DrawBridgeStyle(task, planks);
    UpdateSegmentedLandObject(task, nearRadius);
    CheckRangeOutDist(task, kBridgeRangeSq);
}

float DeckRadius(const Task* task) {
    const BridgeBody* body = BodyOf(task);
    return body != nullptr ? body->model.radius : 0.0f;
}

void PieceSmoke(const VECTOR& at, float size) {
    const VECTOR p{at.x + kSmokeOffset.x, at.y + kSmokeOffset.y, at.z + kSmokeOffset.z};
    CreateSmoke(&p, &kSmokeDrift, size);
}

} // namespace

// Expects the description in user1 beforehand. If set-up fails the task is destroyed, so the
// caller must not go on using it.
void InitSegmentedLandObject(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    // Cleared first so that BodyOf does not take an old value for a body.
    task->work->user0.p = nullptr;
    if (!SetUpSegmentedLandObject(task)) {
        task->work->user0.p = nullptr;
        DestroyTask(task);
        return;
    }
    task->exec = SegmentedLandObjectExec;
    task->display = DisplaySegmentedLandObjectA;
    task->destructor = ReleaseSegmentedLandObject;
}

void SegmentedLandObjectExec(Task* task) {
    RunBridge(task, true, BridgeNearRadiusB(task));
}

void SegmentedLandObjectExecA(Task* task) {
    RunBridge(task, true, BridgeNearRadiusA(task));
}

void SegmentedLandObjectExecB(Task* task) {
    RunBridge(task, false, BridgeNearRadiusB(task));
}

// With a deck radius of 100 this gives 280 and the B form 900; the two meet at a radius of 720,
// beyond which this one is larger.
float BridgeNearRadiusA(const Task* task) {
    return 2.0f * DeckRadius(task) + kNearExtraA;
}

float BridgeNearRadiusB(const Task* task) {
    return DeckRadius(task) + kNearExtraB;
}

// The order matters: the spring step consumes and clears the forces, so the load must go in before
// it, and the vertices can follow only after it.
void UpdateSegmentedLandObject(Task* task, float nearRadius) {
    BridgeBody* body = BodyOf(task);
    if (body == nullptr) return;
    TaskWork* w = task->work;
    // The land follows the bridge, should its placing object move it.
    body->land->pos = w->position;
    body->land->ang = {0, w->angle.y, 0};
    ApplyRider(task, body);
    StepBridgeSprings(body->rows, CountOf(task));
    ShapeDeck(body, CountOf(task));
    // Distance decides only the land flag; the springs are stepped at any range.
    if (IsPlayerInSphere(&w->position, nearRadius) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void DisplaySegmentedLandObjectA(Task* task) {
    DrawBridgeStyle(task, true);
}

void DisplaySegmentedLandObjectB(Task* task) {
    DrawBridgeStyle(task, false);
}

// Draws the deformed deck model itself, the one used for collision, instead of planks, posts and
// ropes.
void DrawSegmentedLandObjectBase(Task* task) {
    if (DrawsSkipped()) return;
    BridgeBody* body = BodyOf(task);
    if (body == nullptr) return;
    const TaskWork* w = task->work;
    SetBridgeTexList(DescOf(task));
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(&body->model, 1.0f);
    hxPopMatrix1();
}

// Only spawns the pieces and smoke. The bridge task, its land and its rows are left as they are,
// so hiding or ending the bridge is up to the caller.
void CollapseSegmentedLandObject(Task* task) {
    const BridgeBody* body = BodyOf(task);
    if (body == nullptr) return;
    const int32_t n = CountOf(task);
    for (int32_t i = 1; i < n - 1; ++i) {
        const int32_t off = i - kCollapseFirst;
        // The delay grows with the square of the distance from segment 40: segment 40 waits 2
        // frames, segment 30 waits 2 + 2 = 4, and segment 60 waits 2 + 10 = 12.
        const int32_t delay =
            kCollapseDelay + static_cast<int32_t>(static_cast<float>(off * off) * kCollapseSpread);
        // Each draw has its own variable in a fixed order, which keeps the sequence taken from the
        // shared generator repeatable.
        const float r1 = RandomUnit(), r2 = RandomUnit(), r3 = RandomUnit();
        // Gives x from -5.2 to -3.8, y from -1.5 to 0.5 and z from -1.5 to -1. These are world
        // axes: the bridge's heading does not turn them.
        const VECTOR velocity{-3.8f - 1.4f * r1, 2.0f * r2 - 1.5f, -1.0f - 0.5f * r3};
        const float r4 = RandomUnit(), r5 = RandomUnit();
        const int32_t spinX = DegreesToAngle(15.0f * r4 - 7.5f), spinY = DegreesToAngle(5.0f * r5 - 2.5f);
        CreateBridgePlankPiece(task, i, delay, &velocity, spinX, spinY);
        if ((i & 1) != 0) PieceSmoke(BridgePlankPoint(task, i), kCollapseSmokeSize);
    }
}

void ReleaseSegmentedLandObject(Task* task) {
    BridgeBody* body = BodyOf(task);
    if (body == nullptr) return;
    if (body->land != nullptr) {
        // The land goes first because its model and vertices lie in the memory FreeBody gives
        // back.
        RemoveDynamicLand(task, body->land);
        FreeDynamicLand(body->land);
    }
    FreeBody(body);
    // Makes a second call do nothing.
    task->work->user0.p = nullptr;
}

// Returns null without a body, for an index outside the rows or when no task can be had. The
// velocity is read unchecked and must not be null.
Task* CreateBridgePlankPiece(Task* bridge, int32_t i, int32_t delay, const VECTOR* velocity, int32_t spinX,
                             int32_t spinY) {
    const BridgeBody* body = BodyOf(bridge);
    if (body == nullptr || i < 0 || i >= CountOf(bridge)) return nullptr;
    Task* piece = CreateTask(kPieceTaskFlags, kPieceLevel, BridgePlankPieceExec);
    if (piece == nullptr) return nullptr;
    const BridgeDesc* desc = DescOf(bridge);
    TaskWork* w = piece->work;
    w->mode = kPieceWaiting;
    w->userWord = 0;
    // The delay is kept in a byte, so it is clamped to 0..255 rather than left to wrap.
    w->userByte = static_cast<uint8_t>(delay < 0 ? 0 : (delay > 255 ? 255 : delay));
    w->angle = {DegreesToAngle(body->rows[i].tilt), bridge->work->angle.y, 0};
    w->position = BridgePlankPoint(bridge, i);
    // The piece takes its own pointers to the texture list and model and its own pose, so it does
    // not look at the bridge task again.
    w->user0.p = desc->texList;
    w->user1.p = desc->plank;
    w->scale = {desc->plankScale, desc->plankScale, desc->plankScale};
    MotionWork* m = piece->motionWork;
    m->speed = *velocity;
    m->words[PieceSpinX].i = spinX;
    m->words[PieceSpinY].i = spinY;
    piece->display = DrawBridgePlankPiece;
    return piece;
}

// Falls back to the bridge's own position without a body or for a bad index, so the bridge task
// and its work must exist either way.
VECTOR BridgePlankPoint(const Task* bridge, int32_t i) {
    const BridgeBody* body = BodyOf(bridge);
    if (body == nullptr || i < 0 || i >= CountOf(bridge)) return bridge->work->position;
    const BridgeSegment& s = body->rows[i];
    const VECTOR local{body->points[s.b].x, s.height - kPlankDrop, 0.0f};
    return ToWorld(bridge->work, local);
}

VECTOR BridgePoint(const Task* bridge, const VECTOR* local) {
    return ToWorld(bridge->work, *local);
}

void BridgePlankPieceExec(Task* task) {
    DrawBridgePlankPiece(task);
    TaskWork* w = task->work;
    if (w->mode == kPieceWaiting) {
        // A delay of 2 starts the fall on the second call, with the first movement on the third.
        // Delays 0 and 1 both start it on the first.
        if (w->userByte > 0) --w->userByte;
        if (w->userByte == 0) {
            w->mode = kPieceFalling;
            PieceSmoke(w->position, kPieceSmokeSize);
        }
        return;
    }
    MotionWork* m = task->motionWork;
    // Gravity is applied before the move, so an upward speed of 0.5 lifts the piece by 0.4 on its
    // first falling frame.
    m->speed.y -= kPieceGravity;
    w->position.x += m->speed.x;
    w->position.y += m->speed.y;
    w->position.z += m->speed.z;
    w->angle.x += m->words[PieceSpinX].i;
    w->angle.y += m->words[PieceSpinY].i;
    // userWord counts falling frames only, and the task ends on the 91st. This stays the last
    // statement because the work must not be touched afterwards.
    if (++w->userWord > kPieceLife) DestroyTask(task);
}

void DrawBridgePlankPiece(Task* task) {
    const TaskWork* w = task->work;
    auto* model = static_cast<MODEL*>(w->user1.p);
    // Without a plank model the piece is invisible but still runs its full time.
    if (model == nullptr || DrawsSkipped()) return;
    if (w->user0.p != nullptr)
        SetTexList(static_cast<TEXLIST*>(w->user0.p));
    else
        SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    DrawModelClip(model, w->scale.x);
    hxPopMatrix1();
}

// The rows still belong to the bridge: the pointer is good only until the release, and must not be
// freed by the caller.
BridgeSegment* GetBridgeSegments(const Task* task, int32_t* count) {
    BridgeBody* body = BodyOf(task);
    if (count != nullptr) *count = body != nullptr ? CountOf(task) : 0;
    return body != nullptr ? body->rows : nullptr;
}

int32_t GetBridgeRideFrames(const Task* task) {
    return task != nullptr && task->work != nullptr ? task->work->userByte : 0;
}

// Works in two passes: all pair forces are summed from unchanged heights and tilts first, and only
// then do the rows move, so the result does not depend on the direction of the loop.
void StepBridgeSprings(BridgeSegment* rows, int32_t count) {
    if (rows == nullptr) return;
    for (int32_t i = 0; i + 1 < count; ++i) {
        float b = (rows[i + 1].height - rows[i].height) * kSpringStiffness;
        // The pairs that touch an anchor are twice as stiff.
        if (i == 0 || i + 2 == count) b *= 2.0f;
        // If the next row is 1 lower, b is -16: this row gets -16.3 and the next +15.7. The 0.3
        // taken from both is the deck's weight; an inner row belongs to two pairs and so carries
        // 0.6, which makes the empty bridge sag.
        rows[i].force += b - kPairWeight;
        rows[i + 1].force += -b - kPairWeight;
        const float t = (rows[i + 1].tilt - rows[i].tilt) * kTiltStiffness;
        rows[i].torque += t;
        rows[i + 1].torque -= t;
    }
    for (int32_t i = 0; i < count; ++i) {
        BridgeSegment& s = rows[i];
        if (s.fixed == 0) {
            s.speed += s.force / kMass - kDrag * s.speed;
            // Only the downward speed is limited; the rebound upward is not.
            if (s.speed < -kBridgeMaxFallSpeed) s.speed = -kBridgeMaxFallSpeed;
            s.height += s.speed;
            s.tiltSpeed += s.torque / kTiltInertia - kTiltDrag * s.tiltSpeed;
            s.tilt += s.tiltSpeed;
        }
        // Cleared for the fixed rows too, since forces are added up anew each step and would
        // otherwise pile up.
        s.force = 0.0f;
        s.torque = 0.0f;
    }
}

void ApplyBridgeLoad(BridgeSegment* rows, int32_t count, float length, float x, float z) {
    // Written as a negated comparison so that a NaN length is refused as well.
    if (rows == nullptr || count < 2 || !(length > 0.0f)) return;
    // The position in units of rows. With length 200 and 11 rows, x = 55 gives 2.75, so row 2
    // takes a quarter of the load and row 3 three quarters.
    const float a = x / length * static_cast<float>(count - 1);
    const float whole = std::floor(a);
    // Also below 0: a rider box that starts before the deck would reach row -1.
    if (!(whole >= 0.0f) || whole >= static_cast<float>(count - 1)) return;
    // The check above also keeps k + 1 inside the array, because the last row is refused as a
    // starting row.
    const int32_t k = static_cast<int32_t>(whole);
    const float f = a - whole;
    rows[k].force -= (1.0f - f) * kBridgeRiderLoad;
    rows[k + 1].force -= f * kBridgeRiderLoad;
    // The sign is negative and is subtracted again below, so a rider at positive z adds positive
    // torque, which lowers the b edge on that same side. At z = 10 the total is 0.6 of the rider
    // load.
    const float g = (z * kRiderTwist) * -kBridgeRiderLoad;
    rows[k].torque -= (1.0f - f) * g;
    rows[k + 1].torque -= f * g;
}
