/*
 * Runs a statue that can be shattered, the rubble that shows afterwards, and a second statue that
 * only switches between build stages. The loaders install the exec, display and destroy functions,
 * and the statue and heap execs draw by calling their own display function. The breakable statue
 * walks through its modes in one direction, and the rubble tasks read that mode through a global
 * pointer instead of being told about the break. So a heap stays invisible and intangible until
 * the registered statue has finished breaking, and again once that statue is destroyed.
 */
#include "stages/lumbriostatue.h"

#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/lumbriomech.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "stages/vorraspparts.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

// The first breakable statue to be set up claims this pointer and its own destroy function clears
// it. The rubble reads the break state through it, so null means no rubble.
TaskWork* LumbrioBreakableStatue = nullptr;
// Claimed by the first gold statue loaded and cleared by that same one. SetLumbrioStatueState
// writes through it.
TaskWork* LumbrioStatue = nullptr;

namespace {

constexpr float kStatueRange = 360010.0f;
constexpr float kRubbleColRange = 62510.0f;
constexpr float kPresence = 360000.0f;
constexpr int32_t kLandReach = 200;
constexpr uint32_t kLandAttribute = 0x8000000u;
constexpr uint8_t kPush = 0x77;
constexpr uint32_t kCollisionKind = 4;
// One full turn in radians, matched against the 65536 angle units that make a turn.
constexpr float kRadians = 6.283184f;

// The break.
constexpr float kGravity = -0.13f, kDamping = 0.98f, kStartRandom = 0.6f, kStartScale = 1.3f / 155.0f;
// The spin is in degrees a frame, the push and the speed limit in distance a frame, and the keep
// is the share of velocity left after a bounce.
constexpr float kStartSpin = 11.0f, kBouncePush = 1.3f, kBounceKeep = 0.15f, kBounceSpeed = 2.0f;
constexpr float kBounceDust = 2.0f, kReleaseDust = 40.0f, kDustDistance = 20.0f;
constexpr int32_t kGlowRate = 5;
// The counter runs from 0 to 20 and sounds at 0, so one bounce in 21 is heard.
constexpr int32_t kBounceSoundEvery = 20;
constexpr int32_t kBreakSound = 240, kBounceSound = 277;
// Both points are in the statue's own frame, so the shot turns with a rotated statue.
constexpr VECTOR kCameraAt{221.0f, -173.0f, 97.0f}, kCameraLook{-25.0f, -60.0f, -14.5f};
constexpr VECTOR kThrow{0.0f, 2.0f, 1.0f};
constexpr uint32_t kGlowAttribute = 0x94B9A400u;
// Player 1 near the statue keeps its land on.
constexpr float kNearRadius = 110.0f, kNearDrop = 119.0f;

// Index of the burst sphere in the table below; reordering the table means changing this too.
constexpr int32_t kShapeBurst = 1, kShapeCount = 7;
constexpr float kBurstRadius = 61.0f;
// Only the first capsule is damageable, so it is the one spot where a strike can count. The second
// entry is the burst sphere, off while the statue stands and the only one on while it breaks. The
// rest give the standing statue its solid body.
const CollisionShape kStatueShapes[kShapeCount] = {
    {0,
     ShapeCapsule,
     kPush,
     0xE0,
     ShapeDamageable,
     {23.983f, -144.274f, -17.582f},
     0.1f,
     10.0f,
     0.0f,
     0.0f,
     {}},
    {0, ShapeSphere, kPush, 0, 0, {0.0f, -154.0f, 0.0f}, kBurstRadius, 0.0f, 0.0f, 0.0f, {}},
    {0, ShapeBox, kPush, 0, 0, {-9.2f, -100.0f, 7.13f}, 14.0f, 56.0f, 14.0f, 0.0f, {}},
    {0, ShapeCapsule, kPush, 0, 0, {51.71f, -11.0f, -4.64f}, 24.0f, 50.0f, 0.0f, 0.0f, {20208, 62656, 52992}},
    {0, ShapeSphere, kPush, 0, 0, {2.87f, 42.0f, 14.62f}, 60.0f, 0.0f, 0.0f, 0.0f, {}},
    {0, ShapeSphere, kPush, 0, 0, {-47.88f, 37.0f, 18.74f}, 70.0f, 0.0f, 0.0f, 0.0f, {}},
    {0, ShapeSphere, kPush, 0, 0, {-14.0f, -30.0f, 13.22f}, 46.0f, 0.0f, 0.0f, 0.0f, {}},
};

float Unit() {
    return StageRandomUnit();
}

// The stored bit means disabled, so turning a shape on clears it. Without collision work, or with
// an index past the shape count, nothing happens, which lets callers skip checking whether the
// collision was created.
void ShapeOn(TaskWork* w, int32_t i, bool on) {
    CollisionInfo* c = w->collision;
    if (c == nullptr || i >= c->shapeCount) return;
    if (on)
        c->shapes[i].flags &= ~ShapeDisabled;
    else
        c->shapes[i].flags |= ShapeDisabled;
}

// The field is signed; reading it as unsigned keeps counts from 32768 up from turning negative.
uint16_t Timer(const TaskWork* w) {
    return static_cast<uint16_t>(w->userWord);
}
// Stops at 65535 instead of wrapping to 0. Once there, the standing statue's glow no longer
// pulses, because its phase comes from this count.
void CountUp(TaskWork* w) {
    if (Timer(w) != 0xFFFF) w->userWord = static_cast<int16_t>(Timer(w) + 1);
}

StatuePieceSet* PiecesOf(const TaskWork* w) {
    return static_cast<StatuePieceSet*>(w->user1.p);
}

// Uses the same translation and Y turn as the display function, so points worked out with it land
// where the model is drawn.
void StatueMatrix(const TaskWork* w, MATRIX* m) {
    hxUnitMatrix(m);
    hxTranslate(m, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(m, w->angle.y);
}

// The piece's position goes through as a point, but the upward drift as a vector, so that the
// statue's translation is not added to a direction.
void StatueDustAtPiece(const TaskWork* w, const StatuePiece& p, float size) {
    MATRIX m;
    StatueMatrix(w, &m);
    VECTOR at, dir;
    const VECTOR up{0.0f, 0.2f, 0.0f};
    hxTransformPoint(&m, &p.position, &at);
    hxTransformVector(&m, &up, &dir);
    CreateSmokeTowardCamera(&at, &dir, size, kDustDistance);
}

// Converts radians to 65536 units a turn, truncating toward zero: 3.141592 gives 32768.
int32_t ToAngle(float radians) {
    return static_cast<int32_t>(radians * 65536.0f / kRadians);
}

// Every condition must hold in the same frame: a hit now, damage recorded, bit 0 set in the flags
// of both player 1 and the last partner's owner, and a camera that is neither pushed nor at level
// 3. The camera test matters because StartBreak takes the camera over.
bool StrikeBreaks(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    if (c == nullptr || (c->flags & CollisionHitNow) == 0) return false;
    if ((w->flags & CollisionWorkDamaged) == 0) return false;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || (p->flags & 1) == 0) return false;
    const TaskWork* striker =
        c->lastPartner != nullptr && c->lastPartner->owner != nullptr ? c->lastPartner->owner->work : nullptr;
    if (striker == nullptr || (striker->flags & 1) == 0) return false;
    return CameraIsPushed() == 0 && CameraIsLevel3() == 0;
}

// Needs a piece set, which BreakableStatueExec checks before calling. It prepares the pieces, then
// places the camera and throws the player; the pieces first move in the next frame's StepBreak.
void StartBreak(Task* task) {
    TaskWork* w = task->work;
    StatuePieceSet* set = PiecesOf(w);
    const LumbrioMechArt& art = GetLumbrioMechArt();
    const PlayerWork* pw = PlayerWorks[0];
    // The floor is kept relative to the statue because the pieces are. With ground at 10 and the
    // statue at 150 it is -140.
    set->floor =
        (pw != nullptr ? pw->ground.groundHeight : w->position.y - kStatueOriginHeight) - w->position.y;
    for (uint32_t i = 0; i < set->count; ++i) {
        StatuePiece& p = set->pieces[i];
        p.position = art.statuePieces[i]->pos;
        // The speed points away from the statue's origin and grows with distance, plus a random
        // share. A piece 155 out along x gets 1.3, give or take 0.6.
        p.velocity.x = p.position.x * kStartScale + (Unit() - 0.5f) * kStartRandom * 2.0f;
        p.velocity.y = p.position.y * kStartScale + (Unit() - 0.5f) * kStartRandom * 2.0f;
        p.velocity.z = p.position.z * kStartScale + (Unit() - 0.5f) * kStartRandom * 2.0f;
        // Up to 11 degrees a frame either way, which is about 2002 angle units.
        p.spinY = static_cast<int32_t>((Unit() - 0.5f) * kStartSpin * 2.0f * 65536.0f / 360.0f);
        p.spinZ = static_cast<int32_t>((Unit() - 0.5f) * kStartSpin * 2.0f * 65536.0f / 360.0f);
        p.angleY = p.angleZ = 0;
    }
    w->mode = kStatueBreaking;
    // BreakableStatueExec counts up after this returns, so the first StepBreak sees 1, not 0.
    w->userWord = 0;
    w->userByte = 0;
    MATRIX m;
    StatueMatrix(w, &m);
    VECTOR a, b, v;
    hxTransformPoint(&m, &kCameraAt, &a);
    hxTransformPoint(&m, &kCameraLook, &b);
    hxTransformVector(&m, &kThrow, &v);
    // Yaw is taken from the look point toward the camera, not the other way round. Pitch is
    // positive when the look point is higher: here it lies 113 above and about 270 away on the
    // level, giving roughly 22.7 degrees whatever the statue's Y turn.
    const float dx = a.x - b.x, dz = a.z - b.z;
    const int32_t yaw = ToAngle(std::atan2(dx, dz));
    const int32_t pitch = ToAngle(std::atan2(b.y - a.y, std::sqrt(dx * dx + dz * dz)));
    StartVibration(0, 2);
    PlaySE(kBreakSound, nullptr, 0, 0);
    CameraSavedPose.position = a;
    CameraSavedPose.angle = {pitch, yaw, 0};
    CameraSavedPose.used = 0;
    CameraSetFunc(CameraFuncSavedPose, 0, 0);
    // The throw is turned with the statue: 2 upward and 1 along its own Z axis.
    SetPlayerVelocity(0, v.x, v.y, v.z);
}

// One frame of the break. It reads the piece set without a null test, relying on the mode being
// reached only through StartBreak.
void StepBreak(Task* task) {
    TaskWork* w = task->work;
    StatuePieceSet* set = PiecesOf(w);
    ReleaseWorkDynamicLand(task);
    for (int32_t i = 0; i < kShapeCount; ++i)
        ShapeOn(w, i, i == kShapeBurst);
    const int32_t t = Timer(w);
    // Pieces below n are in motion; the others still hang at their starting places.
    const int32_t n = StatuePiecesMoving(t);
    // The sphere swells with the release: at frame 15 its radius is 30.5, and from frame 30 on it
    // stays at 61.
    if (w->collision != nullptr)
        w->collision->shapes[kShapeBurst].a =
            t < kStatueReleaseFrames ? kBurstRadius * float(t) / float(kStatueReleaseFrames) : kBurstRadius;
    // Piece n is the next to come loose. Once all are released n equals the count, so the test
    // also keeps the index inside the array.
    if (n < static_cast<int32_t>(set->count)) StatueDustAtPiece(w, set->pieces[n], kReleaseDust);
    for (int32_t i = 0; i < n; ++i) {
        StatuePiece& p = set->pieces[i];
        // Measured before the move, because a bounce cuts the velocity and the dust should follow
        // the speed of impact: speed 3 makes dust of size 6.
        const float speed = std::sqrt(p.velocity.x * p.velocity.x + p.velocity.y * p.velocity.y +
                                      p.velocity.z * p.velocity.z);
        if (MoveStatuePiece(&p, set->floor)) {
            if (w->userByte == 0) PlaySE(kBounceSound, nullptr, 0, 0);
            w->userByte = static_cast<uint8_t>(w->userByte + 1);
            if (w->userByte > kBounceSoundEvery) w->userByte = 0;
            StatueDustAtPiece(w, p, kBounceDust * speed);
            StartVibration(0, 0);
        }
    }
    // First true at 151. With the burst sphere off no shape is left enabled, and the new mode lets
    // the rubble appear.
    if (t > kStatueBreakFrames) {
        ShapeOn(w, kShapeBurst, false);
        CameraRestore();
        w->userWord = 0;
        w->mode = kStatueBroken;
        // The object's scale serves here as a world position for player 1; all zeros leaves the
        // player where they are.
        if (w->scale.x != 0.0f || w->scale.y != 0.0f || w->scale.z != 0.0f)
            SetPlayerPosition(0, w->scale.x, w->scale.y, w->scale.z);
    }
}

} // namespace

// Releases pieces evenly, rounding down. With 168 pieces, frame 1 gives 5, frame 15 gives 84,
// frame 29 gives 162 and frame 30 onward all of them.
int32_t StatuePiecesMoving(int32_t timer) {
    if (timer >= kStatueReleaseFrames) return kStatuePieces;
    return kStatuePieces * timer / kStatueReleaseFrames;
}

// Moves first, then resolves the floor, then applies gravity and damping for the next frame.
// Falling at 4 a frame into the floor, a piece leaves with 0.6 upward before gravity and damping
// reduce that to about 0.46.
bool MoveStatuePiece(StatuePiece* p, float floor) {
    bool bounced = false;
    p->position.x += p->velocity.x;
    p->position.y += p->velocity.y;
    p->position.z += p->velocity.z;
    if (p->position.y < floor) {
        const float s = std::sqrt(p->velocity.x * p->velocity.x + p->velocity.y * p->velocity.y +
                                  p->velocity.z * p->velocity.z);
        p->position.y = floor;
        if (s > kBounceSpeed) {
            p->velocity = {p->velocity.x * kBounceKeep, p->velocity.y * kBounceKeep,
                           p->velocity.z * kBounceKeep};
            p->velocity.x += (Unit() - 0.5f) * 2.0f * kBouncePush;
            p->velocity.z += (Unit() - 0.5f) * 2.0f * kBouncePush;
            p->velocity.y = -p->velocity.y;
            bounced = true;
        } else {
            // Too slow to bounce, so it stops. Gravity still pulls it about 0.13 below the floor
            // next frame, and the clamp above puts it back, which holds it in place without
            // reporting a bounce.
            p->velocity = {0.0f, 0.0f, 0.0f};
        }
    }
    p->velocity.y += kGravity;
    p->velocity = {p->velocity.x * kDamping, p->velocity.y * kDamping, p->velocity.z * kDamping};
    p->angleY += p->spinY;
    p->angleZ += p->spinZ;
    return bounced;
}

// The hand-over to LoadGoldStatue cannot loop back: that loader returns a statue here only for
// Brudo, and it calls the set-up function directly.
void LoadBreakableStatue(Task* task) {
    if (CheckRangeOutDist(task, kStatueRange) != 0) return;
    if (GetPlayerCharacter(0) == kCharacterTorvo) {
        LoadGoldStatue(task);
        return;
    }
    SetUpBreakableStatue(task);
}

// Shared by both loaders, so it makes no character or range check itself.
void SetUpBreakableStatue(Task* task) {
    TaskWork* w = task->work;
    if (LumbrioBreakableStatue == nullptr) LumbrioBreakableStatue = w;
    CreateCollision(task, kStatueShapes, kShapeCount, kCollisionKind);
    AddLumbrioDynamicLand(task, GetLumbrioMechArt().statueLand, kLandReach, kLandAttribute);
    // Leaves the whole body solid and the burst sphere off until the break.
    for (int32_t i = 0; i < kShapeCount; ++i)
        ShapeOn(w, i, i != kShapeBurst);
    task->exec = BreakableStatueExec;
    task->display = BreakableStatueDisplay;
    task->destructor = BreakableStatueDestroy;
    w->userWord = 0;
    w->mode = kStatueStanding;
    // Without its piece set the statue stays whole: it cannot break.
    auto* set = static_cast<StatuePieceSet*>(GameMalloc(sizeof(StatuePieceSet)));
    StatuePiece* pieces =
        set != nullptr ? static_cast<StatuePiece*>(GameCalloc(kStatuePieces, sizeof(StatuePiece))) : nullptr;
    // The two allocations stand or fall together, so a non-null set is sure to have its array.
    if (set != nullptr && pieces == nullptr) {
        GameFree(set);
        set = nullptr;
    }
    if (set != nullptr) *set = StatuePieceSet{kStatuePieces, pieces, 0.0f};
    w->user1.p = set;
}

// The array is freed before the set that holds its pointer. The global is cleared only if this
// statue claimed it, so destroying a second statue does not hide the rubble of the first.
void BreakableStatueDestroy(Task* task) {
    TaskWork* w = task->work;
    ReleaseWorkDynamicLand(task);
    if (StatuePieceSet* set = PiecesOf(w)) {
        GameFree(set->pieces);
        GameFree(set);
        w->user1.p = nullptr;
    }
    if (LumbrioBreakableStatue == w) LumbrioBreakableStatue = nullptr;
}

// Draws before stepping, so a frame shows the state left by the one before. The counter rises
// last, after any reset to 0 made in the mode step.
void BreakableStatueExec(Task* task) {
    TaskWork* w = task->work;
    if (IsPlayerInSphere(&w->position, kPresence) == 0) return;
    BreakableStatueDisplay(task);
    switch (w->mode) {
    case kStatueStanding:
        SetLumbrioDynamicLand(task, kLandReach, GetLumbrioMechArt().statueLand);
        if (PiecesOf(w) != nullptr && StrikeBreaks(w)) StartBreak(task);
        break;
    case kStatueBreaking:
        StepBreak(task);
        break;
    // Lasts a single frame; after it the statue rests and only the rubble tasks show anything.
    case kStatueBroken:
        ReleaseWorkDynamicLand(task);
        w->mode = kStatueRest;
        break;
    default:
        break;
    }
    if (w->collision != nullptr) RegisterCollision(w);
    // Runs after the mode step so that it has the last word on the flag. The sphere reaches from
    // 229 to 9 below the statue's origin.
    if ((w->flags & kTaskWorkLandActive) != 0) {
        const VECTOR centre{w->position.x, w->position.y - kNearDrop, w->position.z};
        if (IsPlayerInSphere(&centre, kNearRadius) == 0)
            w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    }
    CountUp(w);
}

void BreakableStatueDisplay(Task* task) {
    TaskWork* w = task->work;
    if (IsPlayerInSphere(&w->position, kPresence) == 0 || DrawsSkipped()) return;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->mode == kStatueStanding) {
        DrawObjectClip(art.statue, 1.0f);
        // Five degrees a frame gives a pulse of 72 frames, with its peak at frame 18.
        const float glow = std::sin(float(Timer(w) * kGlowRate) * kRadians / 360.0f);
        SetMaterialARGB(glow, 0.0f, 0.0f, 0.0f);
        MATERIAL* first = art.statueGlow->model->materials;
        // The material belongs to the shared art, so its flags are changed for this one draw and
        // put back.
        const uint32_t saved = first->attrFlags;
        first->attrFlags = kGlowAttribute;
        DrawObjectClip(art.statueGlow, 1.0f);
        first->attrFlags = saved;
        ResetMaterialColor();
    } else if (w->mode == kStatueBreaking && PiecesOf(w) != nullptr) {
        const StatuePieceSet* set = PiecesOf(w);
        // Unreleased pieces are drawn as well, at their starting places. Index i must match the
        // art's list, since StartBreak took the positions from it in that order.
        for (uint32_t i = 0; i < set->count; ++i) {
            const StatuePiece& p = set->pieces[i];
            hxPushCurrentMatrix();
            hxTranslateCurrentV(&p.position);
            hxRotateY(nullptr, p.angleY);
            hxRotateZ(nullptr, p.angleZ);
            DrawModelClip(art.statuePieces[i]->model, 1.0f);
            hxPopMatrix1();
        }
    }
    hxPopMatrix1();
}

namespace {

// Relies on the broken and rest modes being numbered above the other two.
bool RubbleShows() {
    return LumbrioBreakableStatue != nullptr && LumbrioBreakableStatue->mode >= kStatueBroken;
}

// Truncates the list value and turns heap 1 into index 0; a value outside the range gives null,
// which the loader treats as a reason to delete the object.
OBJECT* RubbleTree(const TaskWork* w) {
    const int32_t n = static_cast<int32_t>(w->value);
    return n >= 1 && n <= kStatueRubble ? GetLumbrioMechArt().rubble[n - 1] : nullptr;
}

} // namespace

void LoadStatueRubble(Task* task) {
    if (CheckRangeOutDist(task, kStatueRange) != 0) return;
    TaskWork* w = task->work;
    const OBJECT* tree = RubbleTree(w);
    if (tree == nullptr) {
        DeleteSetObject(task);
        return;
    }
    const MODEL* m = tree->model;
    const float c =
        std::sqrt(m->centre.x * m->centre.x + m->centre.y * m->centre.y + m->centre.z * m->centre.z);
    // Culling radius about the object's origin, so it holds for any rotation. A centre 5 away,
    // radius 10 and scale 0.5 give 15 * 1.5 + 1 = 23.5.
    w->user1.f = (c + m->radius) * (1.0f + w->scale.x) + 1.0f;
    task->exec = StatuePieceExec;
    task->display = StatuePieceDisplay;
}

void StatuePieceExec(Task* task) {
    if (CheckRangeOutDist(task, kStatueRange) != 0) return;
    StatuePieceDisplay(task);
}

void StatuePieceDisplay(Task* task) {
    if (CheckRangeOutDist(task, kStatueRange) != 0) return;
    if (DrawsSkipped() || !RubbleShows()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, w->user1.f) == 0) return;
    // The stored scale is an addition to 1, so 0 means natural size.
    const float s = 1.0f + w->scale.x;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    RotateAnglesZXY(&w->angle);
    hxScale(nullptr, s, s, s);
    // The tree cannot be null here, because the loader installs this function only after finding
    // one.
    DrawObjectClip(RubbleTree(w), s);
    hxPopMatrix1();
}

// The object's scale supplies the sphere's dimensions rather than a size factor. The collision
// exists from loading on, but has no effect until the exec function starts registering it.
void LoadStatueRubbleCollision(Task* task) {
    if (CheckRangeOutDist(task, kRubbleColRange) != 0) return;
    TaskWork* w = task->work;
    const CollisionShape s{0, ShapeSphere, kPush, 0, 0, {}, w->scale.x, w->scale.y, w->scale.z, 0.0f, {}};
    if (CreateCollision(task, &s, 1, kCollisionKind) != 0) CalcCollisionRadius(w);
    task->exec = StatueRubbleCollisionExec;
}

void StatueRubbleCollisionExec(Task* task) {
    if (CheckRangeOutDist(task, kRubbleColRange) != 0) return;
    if (RubbleShows() && task->work->collision != nullptr) RegisterCollision(task->work);
}

// The character test mirrors the one in LoadBreakableStatue, so either list entry can produce
// either statue.
void LoadGoldStatue(Task* task) {
    if (CheckRangeOutDist(task, kStatueRange) != 0) return;
    if (GetPlayerCharacter(0) == kCharacterBrudo) {
        SetUpBreakableStatue(task);
        return;
    }
    TaskWork* w = task->work;
    w->userWord = 0;
    w->mode = kStatueStanding; // the gold statue only stands
    w->subMode = 0;
    if (LumbrioStatue == nullptr) LumbrioStatue = w;
    task->exec = GoldStatueExec;
    task->display = GoldStatueDisplay;
    task->destructor = GoldStatueDestroy;
}

void GoldStatueExec(Task* task) {
    if (CheckRangeOutDist(task, kStatueRange) != 0) return;
    GoldStatueDisplay(task);
    CountUp(task->work);
}

void GoldStatueDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // A stage beyond the table falls back to the first one instead of reading past the end.
    const int32_t stage = w->subMode < kGoldStatueStages ? w->subMode : 0;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // A stage may leave slots empty, so null models are skipped.
    for (OBJECT* model : art.goldStatue[stage])
        if (model != nullptr) DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
}

void GoldStatueDestroy(Task* task) {
    if (LumbrioStatue == task->work) LumbrioStatue = nullptr;
}

// The stage is not remembered when no statue is registered, and a newly loaded statue starts at 0
// again. The next draw picks up a stored stage.
void SetLumbrioStatueState(int32_t stage) {
    if (LumbrioStatue != nullptr && stage >= 0 && stage < kGoldStatueStages)
        LumbrioStatue->subMode = static_cast<uint8_t>(stage);
}
