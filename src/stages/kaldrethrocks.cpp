/*
 * Runs solid props that a player can touch or stand on: rocks, poles, a span that comes down and a
 * plank that swings. Rocks and poles share one set of helpers steered by a RockKind: SetUp picks
 * the model and makes the land record on the first frame, and later frames draw the prop and let
 * UpdateLand move the record along with it. A blast rock adds a fuse and a flight, and the span
 * swaps a moving record for a resting one when it lands. In each routine user0.p leads to the land
 * record and is tested for null before use, since a prop may have to run without one.
 */
#include "stages/kaldrethrocks.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/scenery.h"
#include "content/kaldreth.h"
#include "content/kaldrethmachineart.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/dynamite.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "render/colorramp.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/kaldrethobjects.h"
#include "stages/levelstate.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by the same model number as the art's rock table, so the two must keep the same order
// and length.
constexpr float kRockRadii[kRockModels] = {51.83f, 24.54f, 27.93f, 11.28f, 7.52f, 5.75f};
constexpr float kPoleRadii[kPoleModels] = {20.31f, 25.57f};
// Added to the size parameters of rocks, so a parameter of 0 still gives a rock of 0.2 and not a
// flat one.
constexpr float kSizeBase = 0.2f;
constexpr float kNearMargin = 20.0f;
constexpr float kDrawRadius = 50.0f;
constexpr uint32_t kRockNodeFlags = 16;
constexpr uint32_t kPoleLandFlags = 0x1;
constexpr int32_t kBlastCharacter = kCharacterQ408;
constexpr int32_t kBlastSound = 127;
constexpr int32_t kFlyFrames = 60;
constexpr float kRockDrag = 0.95f, kRockFall = 0.2f, kRockShrink = 0.95f;
constexpr float kFireVelocity = 0.7f;
constexpr SpriteEffectParams kBlastFire{0.8f, 0.038f, 0.5f, 0.06f, 0.01f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};

constexpr float kSpanDefaultTrigger = 500.0f;
constexpr float kSpanScale = 0.1f;
constexpr float kSpanRaise = 60.0f;
// Halves are exact in binary floating point, which is what lets FallingSpanExec compare the
// counter with 44 and 54 by equality. A step such as 0.3 could pass both values without ever
// matching them.
constexpr float kSpanCounterStep = 0.5f;
constexpr float kSpanLanded = 119.0f;
constexpr float kSpanDustAt = 44.0f, kSpanCrashAt = 54.0f;
constexpr float kSpanNear = 200.0f;
constexpr float kSpanDrawRadius = 1500.0f;
constexpr float kSpanLastFrame = 59.0f;
constexpr int32_t kSpanFallSound = 124, kSpanCrashSound = 128;
constexpr uint32_t kMovingLandFlags = 0x8000000, kRestingLandFlags = 0x1;
constexpr float kDustSize = 10.0f;
constexpr int32_t kDustPuffs = 20;

constexpr float kPlankNear = 68.0f;
constexpr float kPlankDrawRadius = 500.0f;
constexpr uint32_t kPlankNodeFlags = 52;
constexpr uint32_t kHitKind = 4;
// The two rails mirror each other across the plank's x axis. InitSwingingPlank passes their count
// as a literal 2, so a change in the number of entries has to be made there too.
const CollisionShape kRails[] = {
    {0, ShapeBox, 0x77, 0, 0, {22.6f, 0.0f, 57.0f}, 1.5f, 2.8f, 57.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0, 0, {-22.6f, 0.0f, 57.0f}, 1.5f, 2.8f, 57.0f, 0.0f, {0, 0, 0}},
};

enum class RockKind { kPlain, kBlast, kPole };

float Random() {
    return StageRandomUnit();
}

// Truncates toward zero and falls back to model 0 outside the table: with six models 5.9 gives 5,
// while 6.0 and -1.0 both give 0.
int32_t ModelIndex(float parameter, int32_t count) {
    const int32_t i = static_cast<int32_t>(parameter);
    return i < 0 || i >= count ? 0 : i;
}

// A plain rock has separate width and height, with x used for both horizontal axes. A blast rock
// is uniform and takes its size from y alone, because its x parameter holds the dynamite key.
// Poles are not scaled.
VECTOR RockSize(const TaskWork* w, RockKind kind) {
    switch (kind) {
    case RockKind::kPlain:
        return {w->scale.x + kSizeBase, w->scale.y + kSizeBase, w->scale.x + kSizeBase};
    case RockKind::kBlast: {
        const float s = w->scale.y + kSizeBase;
        return {s, s, s};
    }
    default:
        return {1.0f, 1.0f, 1.0f};
    }
}

const OBJECT* ModelOf(const TaskWork* w, RockKind kind) {
    const KaldrethMachineArt& art = GetKaldrethMachineArt();
    // SetUp already stores an index in range; the remainder keeps the lookup inside the table even
    // if a caller gets here before SetUp has run.
    return kind == RockKind::kPole ? art.poles[w->userByte % kPoleModels]
                                   : art.rocks[w->userByte % kRockModels];
}

float RadiusOf(const TaskWork* w, RockKind kind) {
    return kind == RockKind::kPole ? kPoleRadii[w->userByte % kPoleModels]
                                   : kRockRadii[w->userByte % kRockModels];
}

void CreateLand(Task* task, RockKind kind) {
    TaskWork* w = task->work;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return; // no land record left: the rock stands unseen by the land code
    const OBJECT* model = ModelOf(w, kind);
    node->flags = kRockNodeFlags;
    node->scl = RockSize(w, kind);
    PlaceLandNodeAtWork(node, w, model);
    // The size class of a rock is taken from the model's unscaled radius, so two rocks of one
    // model get the same flags whatever their parameters. Poles have fixed flags.
    AddDynamicLand(kind == RockKind::kPole ? kPoleLandFlags : RockLandFlags(RadiusOf(w, kind)), task, node);
}

void UpdateLand(Task* task, RockKind kind) {
    TaskWork* w = task->work;
    auto* node = static_cast<OBJECT*>(w->user0.p);
    if (node == nullptr) return;
    node->pos = w->position;
    node->ang = w->angle;
    const float r = RadiusOf(w, kind);
    float range = r + kNearMargin;
    // The range uses the raw parameters without the 0.2 base. The margin makes up for it: on the
    // largest model the base adds about 10.4 units of radius, less than the 20 of kNearMargin.
    // With parameters of 1 that model reaches 71.83.
    if (kind == RockKind::kPlain) range = r * std::max(w->scale.x, w->scale.y) + kNearMargin;
    if (kind == RockKind::kBlast) range = r * w->scale.y + kNearMargin;
    // The flag is worked out anew on each call, so it drops again as soon as the player leaves the
    // range.
    if (IsPlayerInSphere(&w->position, range) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void Draw(Task* task, RockKind kind) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (kind == RockKind::kPole) {
        DrawObjectClip(ModelOf(w, kind), 1.0f);
    } else {
        const VECTOR s = RockSize(w, kind);
        hxScale(nullptr, s.x, s.y, s.z);
        // The light vector is scaled along with the model and must be reset before leaving, or the
        // scale would stay in force for whatever is drawn next.
        ScaleLightVector(s.x);
        DrawObjectClip(ModelOf(w, kind), GetMaxAbs(s.x, s.y, s.z));
        ResetLightVector();
    }
    hxPopMatrix1();
}

// Mode 0 of every rock and pole: drawn once, the land made, then mode 1.
bool SetUp(Task* task, RockKind kind, TaskFunc display, int32_t models) {
    TaskWork* w = task->work;
    if (w->mode != kTaskSetUp) return false;
    // Has to come before the draw and CreateLand, which both look up the model through userByte.
    w->userByte = static_cast<uint8_t>(ModelIndex(w->scale.z, models));
    // Draws directly on this frame, so a caller must return when SetUp gives true; going on would
    // draw the prop twice.
    display(task);
    CreateLand(task, kind);
    task->display = display;
    task->destructor = FreeObjectLand;
    // BlastRockExec goes on from this value in its own switch, so it must stay equal to
    // kBlastRockStanding.
    w->mode = kTaskRunning;
    return true;
}

// Throws the rock along the unit vector from the charge to the rock. A rock at (3, 4, 0) from its
// charge gets the direction (0.6, 0.8, 0); with a random draw of 0.5 the speed is 7, giving (4.2,
// 5.6, 0). The caller must have made sure that motionWork exists.
void LaunchBlastRock(Task* task) {
    TaskWork* w = task->work;
    VECTOR d{};
    VECTOR away{0.0f, 1.0f, 0.0f}; // no placed charge of the key: the rock goes straight up
    if (FindDynamitePosition(static_cast<int32_t>(w->scale.x), &d.x, &d.y, &d.z) >= 0) {
        const VECTOR o{w->position.x - d.x, w->position.y - d.y, w->position.z - d.z};
        const float l = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
        // A charge at exactly the rock's position has no direction, and dividing by its length of
        // 0 would spoil the velocity, so the upward default stays.
        if (l > 0.0f) away = {o.x / l, o.y / l, o.z / l};
    }
    const float speed = 6.0f + 2.0f * Random();
    task->motionWork->speed = {away.x * speed, away.y * speed, away.z * speed};
    // Stored as a whole number of spin steps: a draw of 0.5 gives 10, which turns the rock by 160
    // angle units per frame in flight.
    w->subMode = static_cast<uint8_t>(2.0f + 16.0f * Random());
    PlaySEFollow(kBlastSound, nullptr, 0, 64, 120, w);
}

// Builds a land node that shares the model tree of the span's art but has its own transform. The
// raise goes into the node only, so the height of the land can differ from that of the drawn span.
// Without a free record the span carries on with no land from this call.
void AddSpanRecord(Task* task, float raise, uint32_t flags) {
    TaskWork* w = task->work;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return;
    const OBJECT* land = GetKaldrethMachineArt().spanLand;
    node->flags = land->flags;
    node->model = land->model;
    node->child = land->child;
    node->sibling = land->sibling;
    node->scl = {kSpanScale, kSpanScale, kSpanScale};
    node->ang = w->angle;
    node->pos = {w->position.x, w->position.y + raise, w->position.z};
    w->user0.p = node;
    AddDynamicLand(flags, task, node);
}

void FollowSpan(Task* task, float raise) {
    TaskWork* w = task->work;
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        node->pos = {w->position.x, w->position.y + raise, w->position.z};
        node->ang = w->angle;
    }
    // Measured from the span's own position, not from the raised node, so the height of the fall
    // does not change who counts as near.
    if (IsPlayerInSphere(&w->position, kSpanNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

} // namespace

uint32_t RockLandFlags(float radius) {
    return LandScenerySizeClass(radius);
}

void RockExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (SetUp(task, RockKind::kPlain, DrawRock, kRockModels)) return;
    DrawRock(task);
    UpdateRockLand(task);
}
void DrawRock(Task* task) {
    Draw(task, RockKind::kPlain);
}
void CreateRockLand(Task* task) {
    CreateLand(task, RockKind::kPlain);
}
void UpdateRockLand(Task* task) {
    UpdateLand(task, RockKind::kPlain);
}

void BlastRockExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    // Tested before SetUp, so a rock that cannot fly goes away before it has drawn or made any
    // land.
    if (task->motionWork == nullptr) {
        DeleteSetObject(task); // placed without the record its flight needs
        return;
    }
    if (SetUp(task, RockKind::kBlast, DrawBlastRock, kRockModels)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kBlastRockStanding:
        // The key is compared as a truncated whole number, as in FindDynamitePosition. For other
        // characters the rock stays standing for good.
        if (GetCurrentCharacter() == kBlastCharacter &&
            CheckDynamiteExploded(static_cast<int32_t>(w->scale.x)) == 1) {
            w->mode = kBlastRockFused;
            // A short random delay: a draw of 0.5 stores 6, and the rock launches on the sixth
            // frame after this one.
            w->userWord = static_cast<int16_t>(4.0f + 4.0f * Random());
            // The land goes when the fuse starts, not at the launch, so for those few frames the
            // rock is still drawn but has no land.
            FreeObjectLand(task);
        }
        UpdateBlastRockLand(task);
        break;
    case kBlastRockFused:
        if (--w->userWord <= 0) {
            // The fuse counter is reused as the flight timer. Because it is decremented before the
            // test, a value of 60 gives 59 frames of movement and deletes the rock on the 60th.
            w->userWord = kFlyFrames;
            w->mode = kBlastRockFlying;
            LaunchBlastRock(task);
        }
        break;
    default: {
        if (--w->userWord <= 0) {
            DeleteSetObject(task);
            return;
        }
        VECTOR& v = task->motionWork->speed;
        w->angle.y += 16 * w->subMode;
        w->angle.x -= 16 * w->subMode;
        // Drag slows only the horizontal motion; height is ruled by the constant fall. A rock sent
        // straight up at 7 moves 6.8 on its first frame and stops rising after 35.
        v.x *= kRockDrag;
        v.z *= kRockDrag;
        v.y -= kRockFall;
        w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
        // Shrinks the parameter, not the final size, so the drawn rock tends toward 0.2 and not 0.
        // A parameter of 1 is down to about 0.05 after 59 frames, which draws at about 0.25.
        w->scale.y *= kRockShrink;
        // Skips one frame in four: fire appears at timer values 59, 58 and 57, but not at 56.
        if ((w->userWord & 3) != 0) {
            SpriteEffectParams fire = kBlastFire;
            fire.position = w->position;
            fire.velocity = {v.x * kFireVelocity, v.y * kFireVelocity, v.z * kFireVelocity};
            CreateFireEx(&fire);
        }
        break;
    }
    }
    DrawBlastRock(task);
}
void DrawBlastRock(Task* task) {
    Draw(task, RockKind::kBlast);
}
void CreateBlastRockLand(Task* task) {
    CreateLand(task, RockKind::kBlast);
}
void UpdateBlastRockLand(Task* task) {
    UpdateLand(task, RockKind::kBlast);
}

void PoleExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (SetUp(task, RockKind::kPole, DrawPole, kPoleModels)) return;
    DrawPole(task);
    UpdatePoleLand(task);
}
void DrawPole(Task* task) {
    Draw(task, RockKind::kPole);
}
void CreatePoleLand(Task* task) {
    CreateLand(task, RockKind::kPole);
}
void UpdatePoleLand(Task* task) {
    UpdateLand(task, RockKind::kPole);
}

void RemovePlaceholder(Task* task) {
    DeleteSetObject(task);
}

int32_t FindDynamitePosition(int32_t key, float* x, float* y, float* z) {
    const SetStatusTable& table = GetSetStatusTable();
    // Bounded by the table's capacity as well as its count, so a count above the capacity cannot
    // lead past the array.
    for (int32_t i = 0; i < table.count && i < kSetStatusCapacity; ++i) {
        const SetEntry* e = table.entries[i].entry;
        // Only the low 12 bits hold the object index; the bits above are masked off, so 0x1015
        // still matches index 21.
        if (e == nullptr || (e->typeAndClip & 0xFFF) != kKaldrethDynamiteIndex) continue;
        if (static_cast<int32_t>(e->params.x) != key) continue;
        // Each output may be null, for callers that want only the index or some of the
        // coordinates.
        if (x != nullptr) *x = e->position.x;
        if (y != nullptr) *y = e->position.y;
        if (z != nullptr) *z = e->position.z;
        return i;
    }
    return -1;
}

// ---- the falling span ----

void FallingSpanExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    float& counter = w->user1.f;
    switch (w->mode) {
    case kSpanSetUp:
        // A trigger distance below 1, including the 0 of an unset parameter, means the default of
        // 500.
        if (w->scale.y < 1.0f) w->scale.y = kSpanDefaultTrigger;
        counter = 0.0f;
        DrawFallingSpan(task);
        task->display = DrawFallingSpan;
        task->destructor = FreeObjectLand;
        w->mode = kSpanWaiting;
        return;
    case kSpanWaiting: {
        // For the blasting character the distance plays no part and only the dynamite of the key
        // counts; for the others it is the other way round.
        const bool fire = GetCurrentCharacter() == kBlastCharacter
                              ? CheckDynamiteExploded(static_cast<int32_t>(w->scale.x)) != 0
                              : IsPlayerInSphere(&w->position, w->scale.y) != 0;
        if (fire) {
            w->mode = kSpanFalling;
            PlaySE3D(kSpanFallSound, nullptr, 0, 96, w->position.x, w->position.y, w->position.z);
            CreateSpanMovingLand(task);
        }
        DrawFallingSpan(task);
        return;
    }
    case kSpanFalling:
        counter += kSpanCounterStep;
        UpdateSpanMovingLand(task);
        // At half a unit per frame the counter first exceeds 119 at 119.5, on the 239th falling
        // frame. By then the picture and the land have both been at rest for a while, so the
        // change of record causes no jump in height.
        if (counter > kSpanLanded) {
            w->mode = kSpanDown;
            // The moving record has to go first: CreateSpanLand overwrites user0.p, and the
            // pointer to the old record would be lost.
            FreeObjectLand(task);
            CreateSpanLand(task);
        } else if (counter == kSpanDustAt) {
            MATRIX m;
            hxUnitMatrix(&m);
            if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
            // Finds the far end of the walkway by turning a 200-unit forward vector by the span's
            // yaw and adding its position.
            const VECTOR ahead{0.0f, 0.0f, kSpanWalkway};
            VECTOR p{};
            hxTransformVector(&m, &ahead, &p);
            p = {p.x + w->position.x, p.y + w->position.y, p.z + w->position.z};
            DustLine(&w->position, &p, kDustSize, kDustPuffs);
            // The same line with its ends swapped turns the sideways direction round, so smoke
            // leaves both long edges of the span.
            DustLine(&p, &w->position, kDustSize, kDustPuffs);
        } else if (counter == kSpanCrashAt) {
            PlaySE3D(kSpanCrashSound, nullptr, 0, 96, w->position.x, w->position.y, w->position.z);
        }
        DrawFallingSpan(task);
        return;
    default:
        DrawFallingSpan(task);
        UpdateSpanLand(task);
        return;
    }
}

void DrawFallingSpan(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kSpanDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, kSpanScale, kSpanScale, kSpanScale);
    ScaleLightVector(kSpanScale);
    // The motion runs at two frames per counter unit, one per game frame, and holds at frame 118
    // once the counter reaches 59. While the span waits, the counter is 0 and the first pose
    // shows.
    DrawActionEx(GetKaldrethMachineArt().span, 2.0f * std::min(w->user1.f, kSpanLastFrame), 1);
    ResetLightVector();
    hxPopMatrix1();
}

void CreateSpanMovingLand(Task* task) {
    AddSpanRecord(task, kSpanRaise, kMovingLandFlags);
}

void UpdateSpanMovingLand(Task* task) {
    // Lowers the land as the counter grows: at 10 it is 50 above the resting height, from 60 on it
    // is level with it. The clamp stops it from sinking further while the counter runs on to
    // 119.5.
    FollowSpan(task, std::max(0.0f, kSpanRaise - task->work->user1.f));
}

void CreateSpanLand(Task* task) {
    AddSpanRecord(task, 0.0f, kRestingLandFlags);
}

void UpdateSpanLand(Task* task) {
    FollowSpan(task, 0.0f);
}

// From (0, 0, 0) to (0, 0, 200) with size 10 and 20 puffs, the step is 10 along z and each puff
// moves at (11.8, 2.5, 0). The last puff sits at z 190, as the end point itself gets none. All
// puffs start at the height of `from`, even if `to` is higher.
void DustLine(const VECTOR* from, const VECTOR* to, float size, int32_t count) {
    if (from == nullptr || to == nullptr || count <= 0) return;
    const float dx = to->x - from->x, dz = to->z - from->z;
    const VECTOR step{dx / float(count), 0.0f, dz / float(count)};
    const float l = std::sqrt(dx * dx + dz * dz);
    // When both points share the same x and z there is no side to throw to, so the puffs only
    // rise.
    const VECTOR side = l > 0.0f ? VECTOR{dz / l, 0.0f, -dx / l} : VECTOR{0.0f, 0.0f, 0.0f};
    const VECTOR v{side.x * (size + 1.8f), size * 0.25f, side.z * (size + 1.8f)};
    VECTOR at = *from;
    for (int32_t i = 0; i < count; ++i) {
        CreateSmoke(&at, &v, size);
        at = {at.x + step.x, at.y, at.z + step.z};
    }
}

// ---- the swinging plank ----

void InitSwingingPlank(Task* task) {
    // Runs once: it hands the task over to SwingingPlankExec at the end. The tilt is cleared from
    // the placement's angles because the swing is kept in user1.f and applied on its own.
    TaskWork* w = task->work;
    w->user1.f = 0.0f;
    w->mode = PlankSwingingUp;
    w->angle.x = 0;
    w->angle.z = 0;
    if (task->work3 != nullptr) *task->work3 = TaskWork3{};
    if (OBJECT* node = AllocDynamicLand()) {
        const OBJECT* plank = GetKaldrethMachineArt().plankLand;
        node->flags = kPlankNodeFlags;
        node->scl = plank->scl;
        node->model = plank->model;
        node->ang = {0, w->angle.y, 0};
        node->pos = {plank->pos.x + w->position.x, plank->pos.y + w->position.y,
                     plank->pos.z + w->position.z};
        w->user0.p = node;
        AddDynamicLand(kMovingLandFlags, task, node);
    }
    CreateCollision(task, kRails, 2, kHitKind);
    task->exec = SwingingPlankExec;
    task->display = DrawSwingingPlank;
    task->destructor = FreeObjectLand;
}

void SwingingPlankExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    float& swing = w->user1.f;
    if (w->mode == PlankSwingingUp) {
        // Starting level, 34 steps reach 2720 and the 35th is cut from 2800 to 2730.5. From one
        // limit to the other takes 69 frames, so a full swing back and forth lasts 138.
        swing += kPlankSwingStep;
        if (swing >= kPlankSwingLimit) {
            swing = kPlankSwingLimit;
            w->mode = PlankSwingingDown;
        }
    } else {
        swing -= kPlankSwingStep;
        if (swing <= -kPlankSwingLimit) {
            swing = -kPlankSwingLimit;
            w->mode = PlankSwingingUp;
        }
    }
    if (IsPlayerInSphere(&w->position, kPlankNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        // Truncated in the same way as in DrawSwingingPlank, so the surface underfoot and the
        // visible plank have the same tilt. Only the angles are written; the node keeps the
        // position it got at set-up.
        node->ang.x = static_cast<int32_t>(swing);
        node->ang.y = w->angle.y;
    }
    // The result of CreateCollision is not checked at set-up, so a plank may be running without
    // its rails.
    if (w->collision != nullptr) RegisterCollision(w);
    DrawSwingingPlank(task);
}

void DrawSwingingPlank(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kPlankDrawRadius) == 0) return;
    const KaldrethMachineArt& art = GetKaldrethMachineArt();
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // The frame is drawn before the swing is put on the matrix, so it stays still while the plank
    // turns.
    DrawModelMeshSortedClip(art.plankFrame, 1, 1.0f);
    const int32_t swing = static_cast<int32_t>(w->user1.f);
    if (swing != 0) hxRotateX(nullptr, swing);
    DrawModelMeshSortedClip(art.plank, 1, 1.0f);
    hxPopMatrix1();
}
