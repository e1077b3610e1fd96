/*
 * Turns a part's kind number into a drawn model, a dynamic land node and a shadow on the cloud
 * sea, and lets poles catch, carry and fling the players. A loader fills the work's fields and
 * names ReleaseWorkDynamicLand as destructor; from then on the exec moves the part, draws it and
 * calls UpdatePartLand each frame. user0 must be null before the first land call, because a filled
 * user0 counts as land already made. Poles work from the grab record in their motion work instead
 * of a kind. The target marker stands apart and keeps a display model in user0.
 */
#include "stages/vorraspparts.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/objphysics.h"
#include "collision/shadow.h"
#include "content/vorrasp.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/colorramp.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/vorrasp.h"
#include "stages/vorraspcollapse.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

// Squared distances, so the range test needs no square root: 410 and 400 units.
constexpr float kDefaultRangeSq = 168100.0f, kPlayer2RangeSq = 160000.0f;

// Part land.
constexpr uint32_t kPartLandFlags = 0x10;
constexpr uint32_t kPartLandAttr = 1, kFlapLandAttr = 0x18000001;
constexpr int32_t kDoubledKind = 74;
constexpr float kNearMargin = 50.0f;
// The part could not get a land record: it stays landless.
constexpr uint16_t kPartLandless = 0x8000;

// Shadows on the cloud sea.
constexpr float kShadowPlane = 1350.0f, kShadowReach = 200.0f, kShadowDrop = 1360.0f;
constexpr float kShadowFade = 100.0f, kShadowScale = 0.01f, kShadowDarkest = -0.3f;
constexpr uint32_t kShadowAttr = 0x100000;

// Sinking in the collapse area.
constexpr int32_t kSinkTurn = 0x20;
constexpr float kSinkDrop = 0.9f, kSinkDrift = 1.8f;
constexpr float kFlapDrop = 1.8f, kFlapDrift = 0.8f;
constexpr int32_t kFlapPhase = 0x1000;
constexpr float kFlapSwing = 2048.0f;
constexpr int32_t kFlapSound = 166, kFlapSoundParam = 0x20, kFlapSoundFrames = 2;
// Motions count from 1 in partMotions, while their frame counts start at index 0, so motion 7 has
// its length at index 6.
constexpr int32_t kMotionSeven = 7;

// Poles.
constexpr float kPoleGrabMargin = 10.0f, kCatchDot = 0.5f;
constexpr float kFlingSide = 1.2f, kFlingUp = 2.2f;
// Turns radians into angle units, 65536 to a full circle.
constexpr float kAngleUnits = 65536.0f / 6.2831853f;

// The marker's bits (userByte).
constexpr uint8_t kMarkerFollow = 0x1, kMarkerTilt = 0x2, kMarkerScaled = 0x4;
constexpr float kMarkerCatchUp = 0.25f, kMarkerRaise = 0.5f;
constexpr int32_t kMarkerKind = 68;

// The limit is already squared, and a point exactly at the limit counts as outside.
bool WithinSq(const VECTOR& a, const VECTOR& b, float limit) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < limit;
}

// A kind past the end of the table falls back to row 0, so Row never indexes outside it.
int32_t Kind(const TaskWork* w) {
    return w->subMode < kVorraspPartKinds ? w->subMode : 0;
}

const VorraspPartKind& Row(const TaskWork* w) {
    return GetVorraspArt().parts[Kind(w)];
}

// The null matrix argument stands for the current matrix, so callers push before this and pop
// after it.
void PlaceZXY(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
}

// Draws a kind's display model at the work's place with the turns asked for.
void DrawKind(Task* task, bool turnZ, bool clip) {
    const TaskWork* w = task->work;
    const OBJECT* model = Row(w).display;
    if (DrawsSkipped() || model == nullptr) return;
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // Calls on the matrix stack act on a point in reverse order: the model turns about Y first and
    // is then tipped about Z.
    if (turnZ && w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (clip)
        DrawObjectClip(model, 1.0f);
    else
        DrawObject(model);
    hxPopMatrix1();
}

OBJECT* TakeLand(Task* task, const OBJECT* model) {
    TaskWork* w = task->work;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) {
        // Remembers the failure, so that MakeLand does not ask the used-up pool again on every
        // frame.
        w->flags |= kPartLandless;
        return nullptr;
    }
    const float s = Kind(w) == kDoubledKind ? 2.0f : 1.0f;
    node->flags = kPartLandFlags;
    node->scl = {s, s, s};
    PlaceLandNodeAtWork(node, w, model);
    return node;
}

// Can be called every frame: it does nothing when the kind has no collision model, when user0 is
// filled or when an earlier attempt found the pool empty. The attribute therefore counts only on
// the call that really makes the land.
void MakeLand(Task* task, uint32_t attr) {
    TaskWork* w = task->work;
    const OBJECT* model = Row(w).collision;
    if (model == nullptr || w->user0.p != nullptr || (w->flags & kPartLandless) != 0) return;
    if (OBJECT* node = TakeLand(task, model)) AddDynamicLand(attr, task, node);
}

// The pole's per-player words.
int16_t& Regrab(TaskWork* w, int32_t n) {
    // Views the 32 bits of user1 as two countdowns, one for each player. The index is not checked,
    // so n must be 0 or 1.
    return reinterpret_cast<int16_t*>(&w->user1.i)[n];
}
uint8_t& Held(TaskWork* w, int32_t n) {
    return reinterpret_cast<uint8_t*>(&w->value)[n];
}

// Direction of (dx, dz) measured from +x towards +z. The mask wraps negative results: (0, -1)
// gives about -0x4000, which becomes about 0xC000.
int32_t AngleOf(float dx, float dz) {
    return static_cast<int32_t>(std::atan2(dz, dx) * kAngleUnits) & 0xFFFF;
}

// 1 to catch, -1 not to, 0 outside the grab cylinder.
int32_t GrabResult(TaskWork* w, const PoleGrabRecord& g, int32_t n) {
    const TaskWork* p = PlayerTaskWorks[n];
    const VECTOR c{w->position.x + g.x, w->position.y + g.y, w->position.z + g.z};
    // The margin stretches the cylinder up and down but not sideways; a half height of 50 reaches
    // 60 above and below the centre.
    if (VorraspPlayerInCylinder(n, c.x, c.y, c.z, g.radius, g.halfHeight + kPoleGrabMargin) == 0) return 0;
    // A countdown above 1 means the player was let go a short while ago. The answer is -1 and not
    // 0, since 0 would mean that the player has left the cylinder.
    if (Regrab(w, n) != 1) return -1;
    float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
    const MotionWork* m = PlayerMotionWorks[n];
    float vx = m != nullptr ? m->speed.x : 0.0f, vz = m != nullptr ? m->speed.z : 0.0f;
    const float dl = std::hypot(dx, dz), vl = std::hypot(vx, vz);
    // Both vectors are brought to length 1, unless they are zero. A player who stands still keeps
    // a zero velocity, gets a dot product of 0 and is caught.
    if (dl > 0.0f) dx /= dl, dz /= dl;
    if (vl > 0.0f) vx /= vl, vz /= vl;
    // The product is the cosine between the way out from the pole and the way the player moves.
    // Catching is refused at 0.5 or more, which means moving away within 60 degrees of straight
    // outwards.
    return dx * vx + dz * vz < kCatchDot ? 1 : -1;
}

} // namespace

// The task is not freed here: its exec is replaced, so callers return at once on 1 and leave the
// freeing to FreeTask. One viewer within range is enough to keep the object.
int32_t VorraspRangeOut(Task* task) {
    const SetStatus* s = task->setStatus;
    if (s != nullptr && (s->flags & kSetStatusNoRangeOut) != 0) return 0;
    const float d = s != nullptr ? s->slot.despawnDistanceSq : kDefaultRangeSq;
    if (d == 0.0f || task->work == nullptr) return 0;
    const VECTOR& at = task->work->position;
    if (CameraTaskWork != nullptr && WithinSq(CameraTaskWork->position, at, d)) return 0;
    if (PlayerTaskWorks[0] != nullptr && WithinSq(PlayerTaskWorks[0]->position, at, d)) return 0;
    // The second player keeps an object alive only as this one character, and at a fixed 400 units
    // whatever distance the entry gives.
    if (PlayerTaskWorks[1] != nullptr && GetPlayerCharacter(1) == kCharacterTorvo &&
        WithinSq(PlayerTaskWorks[1]->position, at, kPlayer2RangeSq))
        return 0;
    task->exec = FreeTask;
    return 1;
}

// Bounds are strict, so a player exactly on the radius or the half height is outside. A missing
// player or a bad index also gives 0.
int32_t VorraspPlayerInCylinder(int32_t n, float x, float y, float z, float radius, float halfHeight) {
    if (n < 0 || n > 1 || PlayerTaskWorks[n] == nullptr) return 0;
    const VECTOR& p = PlayerTaskWorks[n]->position;
    const float dx = p.x - x, dz = p.z - z;
    return std::fabs(p.y - y) < halfHeight && dx * dx + dz * dz < radius * radius ? 1 : 0;
}

// Works in three passes: countdowns and grab results for both players, then the pole's own
// collision, then carrying, letting go and catching. The results come first so that they rest on
// where the players stood before this frame's carrying moved them.
void UpdatePoleGrab(Task* task, int32_t spin) {
    TaskWork* w = task->work;
    const auto* g = task->motionWork != nullptr
                        ? static_cast<const PoleGrabRecord*>(task->motionWork->userWord.p)
                        : nullptr;
    // Without a motion work or a record the pole is inert: it does not even register its
    // collision.
    if (g == nullptr) return;
    int32_t result[2] = {0, 0};
    for (int32_t n = 0; n < 2; ++n) {
        if (PlayerTaskWorks[n] == nullptr) continue;
        int16_t& c = Regrab(w, n);
        // Counts down to 1 and stays there, 1 meaning ready. After a release sets 60, the 59th
        // following frame reaches 1 and may catch again.
        c = static_cast<int16_t>(c - 1 < 1 ? 1 : c - 1);
        result[n] = GrabResult(w, *g, n);
    }
    if (w->collision != nullptr) {
        RegisterCollision(w);
        ClearObjectHitFlags(w, task->motionWork);
    }
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        const int32_t a = AngleOf(dx, dz);
        if (Held(w, n) != 0 && spin != 0) {
            // The distance from the axis is measured first and reused, so carrying neither pulls
            // the player in nor pushes them out, and the height stays as it was.
            const float d = std::hypot(dx, dz);
            const int32_t t = a - w->angle.x - 0x4000;
            SetPlayerHeading(n, (w->angle.x - a) & 0xFFFF);
            SetPlayerPosition(n, w->position.x + d * hxCos(t), p->position.y, w->position.z + d * hxSin(t));
        }
        const PlayerWork* pw = GetPlayerWork(n);
        // The player's own record of what is held is compared with this task, which notices a
        // player who let go by some other route, such as grabbing something else.
        const bool holdsThis = pw != nullptr && pw->heldObject == task;
        // A result of -1 does not end a hold; leaving the cylinder or no longer holding this pole
        // does. The release restarts the countdown, without which the pole could catch the player
        // again on the next frame.
        if (Held(w, n) != 0 && (result[n] == 0 || !holdsThis)) {
            Held(w, n) = 0;
            Regrab(w, n) = kPoleRegrabFrames;
            SetPlayerHeading(n, AngleOf(dx, -dz));
            const int32_t b = -0x4000 - a;
            // Cosine and sine of one angle share the sideways speed, so it is 1.2 in whatever
            // direction the player flies off, with 2.2 upwards.
            SetPlayerVelocity(n, kFlingSide * hxCos(b), kFlingUp, kFlingSide * hxSin(b));
        } else if (result[n] == 1 && Regrab(w, n) == 1 && Held(w, n) == 0) {
            PlayerGrabPole(n, task);
            SetPlayerHeading(n, AngleOf(-dx, dz));
            Held(w, n) = 1;
        }
    }
}

void VorraspPoleExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    UpdatePoleGrab(task, 0);
}

// Has no range-out test, because the pole is a child of another part. The x angle starts at 0 in
// CreatePoleSpinChild, so nobody is carried until it is given a value.
void PoleSpinExec(Task* task) {
    UpdatePoleGrab(task, task->work->angle.x);
}

void ReleaseWorkDynamicLand(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        // The node leaves the land list before it is freed, or the list would still point at it.
        // Clearing user0 makes a second call do nothing.
        RemoveDynamicLand(task, node);
        FreeDynamicLand(node);
        w->user0.p = nullptr;
    }
}

// Makes the land if it is still due, then finds the world centre of the collision model's sphere
// and switches the land on or off by whether a player is near it.
void UpdatePartLand(Task* task) {
    TaskWork* w = task->work;
    const OBJECT* model = Row(w).collision;
    // The inner model supplies the centre and radius for the test below, so a node without one
    // gets no land either.
    if (model == nullptr || model->model == nullptr) return;
    MakeLand(task, kPartLandAttr);
    MATRIX m;
    hxUnitMatrix(&m);
    // Builds the turn in a local matrix, leaving the current one alone; the position is added
    // after the transform because the matrix holds only the rotation.
    if (w->angle.z != 0) hxRotateZ(&m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(&m, w->angle.x);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    const VECTOR local{model->model->centre.x + model->pos.x, model->model->centre.y + model->pos.y,
                       model->model->centre.z + model->pos.z};
    VECTOR c{};
    hxTransformVector(&m, &local, &c);
    c = {c.x + w->position.x, c.y + w->position.y, c.z + w->position.z};
    // The margin of 50 switches the land on before a player reaches the model; a sphere of radius
    // 30 becomes active within 80 of its centre.
    if (IsPlayerInSphere(&c, model->model->radius + kNearMargin) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// Must run before the part's first UpdatePartLand. Once user0 is filled, the plain attribute
// passed there has no effect and the flap keeps this one.
void CreatePartLand(Task* task) {
    MakeLand(task, kFlapLandAttr);
}

void DrawPartShadow(Task* task, const OBJECT* model) {
    const TaskWork* w = task->work;
    const VorraspStateBlock& s = VorraspState;
    if (DrawsSkipped() || model == nullptr) return;
    // The shadow plane lies 1350 below the cloud base. With the base at y 0 it is at -1350, and
    // parts between -1350 and -1150, both ends excluded, cast a shadow.
    const float plane = s.cloudBase.y - kShadowPlane;
    if (!(w->position.y > plane && w->position.y < plane + kShadowReach)) return;
    SaveMaterialAttr();
    EnableMaterialAttr(kShadowAttr, kShadowAttr);
    const float h = w->position.y - plane;
    // Alpha stays at -0.3 up to a height of 130 and then falls evenly: -0.5 at 150 and close to -1
    // just under 200.
    SetMaterialARGB(std::fmin(-(h - kShadowFade) * kShadowScale, kShadowDarkest), 0.0f, 0.0f, 0.0f);
    hxPushCurrentMatrix();
    // A random value of 0 lowers the shadow by 2 and one of 0.5 leaves it in place. Each shadow
    // drawn uses up one value of the generator.
    hxTranslate(nullptr, s.cloudBase.x, s.cloudBase.y + 4.0f * StageRandomUnit() - 2.0f, s.cloudBase.z);
    if (s.tiltZ != 0) hxRotateZ(nullptr, s.tiltZ);
    // The part's place is taken relative to the cloud base, as the matrix already stands there
    // with the sea's tilt; the shadow thus slides over the tilted plane. The drop of 1360 sets it
    // 10 below the plane used for the height test.
    hxTranslate(nullptr, w->position.x - s.cloudBase.x, -kShadowDrop, w->position.z - s.cloudBase.z);
    RotateAnglesZXY(&w->angle);
    LateDrawObjectClip(model, 0, 1.0f);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreMaterialAttr();
}

void DrawPartAtY(Task* task) {
    DrawKind(task, false, true);
}

void DrawPartAtZY(Task* task) {
    DrawKind(task, true, true);
}

void DrawPartNoClip(Task* task) {
    DrawKind(task, true, false);
}

void DrawPartAtYAct1(Task* task) {
    DrawKind(task, false, true);
    const TaskWork* w = task->work;
    const OBJECT* extra = GetVorraspArt().act1Extra;
    // The texture list is not set again, as the extra model relies on the one DrawKind has just
    // chosen.
    if (DrawsSkipped() || GetGameState().act != 1 || extra == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(extra, 1.0f);
    hxPopMatrix1();
}

void DrawPartMotion(Task* task) {
    TaskWork* w = task->work;
    const VorraspArt& art = GetVorraspArt();
    OBJECT* model = Row(w).display;
    if (DrawsSkipped() || model == nullptr) return;
    const int32_t frames = kVorraspMotionFrames[kMotionSeven - 1];
    // The motion advances by drawing: each call that is not skipped moves it one frame. With 30
    // frames it shows 30 and then goes back to 0.
    w->scale.z += 1.0f;
    if (w->scale.z > static_cast<float>(frames)) w->scale.z = 0.0f;
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawMotionSorted(model, art.partMotions[kMotionSeven], w->scale.z, 1, 0);
    hxPopMatrix1();
}

void DrawPart(Task* task) {
    TaskWork* w = task->work;
    const VorraspArt& art = GetVorraspArt();
    const VorraspPartKind& row = Row(w);
    if (DrawsSkipped()) return;
    if (OBJECT* model = row.display) {
        SetTexList(art.objectTexList);
        hxPushCurrentMatrix();
        PlaceZXY(w);
        const float s = w->scale.x;
        const bool scaled = s != 1.0f;
        if (scaled) {
            hxScale(nullptr, s, s, s);
            // The light vector is scaled along with the model and must be reset below, or later
            // draws would inherit it.
            ScaleLightVector(s);
        }
        const int32_t motion = w->userByte - 1; // the work holds the motion's number + 1
        // Stored values 0 and 1 both mean a still model. A stored 4 is motion 3, whose length is
        // at index 2.
        if (motion <= 0 || motion > kVorraspPartMotions) {
            DrawObjectSortedClip(model, 1, s);
        } else {
            const float count = static_cast<float>(kVorraspMotionFrames[motion - 1]);
            w->scale.z += 1.0f;
            // The counter runs to twice the length while the drawn frame stops at the last one, so
            // the motion plays once and then rests. With 30 frames, counts 30 to 60 all show frame
            // 29, and the next call starts again at 0.
            if (w->scale.z > 2.0f * count) w->scale.z = 0.0f;
            DrawMotionSorted(model, art.partMotions[motion], std::fmin(w->scale.z, count - 1.0f), 1, 0);
        }
        if (scaled) ResetLightVector();
        hxPopMatrix1();
    }
    // Outside the model test, so a kind that has only a shadow model still casts it.
    DrawPartShadow(task, row.shadow);
}

namespace {

// Common to the three small draws. The tree may be null, in which case nothing is drawn and the
// texture list stays as it was.
void DrawTree(const TaskWork* w, const OBJECT* tree, bool yOnly) {
    if (DrawsSkipped() || tree == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    if (yOnly) {
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    } else {
        PlaceZXY(w);
    }
    DrawObjectClip(tree, 1.0f);
    hxPopMatrix1();
}

} // namespace

void DrawHeldObjectClip(Task* task) {
    DrawTree(task->work, static_cast<const OBJECT*>(task->work->user0.p), false);
}

void DrawWorkObjectClip(Task* task) {
    DrawTree(task->work, static_cast<const OBJECT*>(task->work->user1.p), false);
}

void DrawObjectModelY(Task* task) {
    DrawTree(task->work, static_cast<const OBJECT*>(task->work->user1.p), true);
}

// Serves as loader and exec in one: the first call in range sets the work up, and later calls sink
// the part if the collapse has reached it. Both then draw and update the land.
void LoadDeckPart(Task* task, int32_t kind, int32_t motion) {
    TaskWork* w = task->work;
    const bool running = w->mode == kTaskRunning;
    if (CheckRangeOut(task) != 0) {
        // A part that goes out of range inside the collapse area is also given to DeleteSetObject,
        // but not if it was still waiting to be set up.
        if (running && IsInCollapseArea(w->position.x, w->position.y, w->position.z) != 0)
            DeleteSetObject(task);
        return;
    }
    if (w->mode == kTaskSetUp) {
        // The range is checked before the narrowing, since a kind of 300 would otherwise turn into
        // 44. The motion gets the same check and is stored one higher.
        w->subMode = static_cast<uint8_t>(kind >= 0 && kind < kVorraspPartKinds ? kind : 0);
        w->userByte = static_cast<uint8_t>(motion >= 0 && motion <= kVorraspPartMotions ? motion + 1 : 0);
        task->display = DrawPart;
        task->destructor = ReleaseWorkDynamicLand;
        w->scale.z = 0.0f;
        w->user0.p = nullptr;
        w->mode = kTaskRunning;
    } else if (IsInCollapseArea(w->position.x, w->position.y, w->position.z) != 0) {
        // Per frame the part tips by about 0.18 degrees, falls 0.9 and drifts 1.8. After 60 frames
        // it is 54 lower, 108 further along x and tipped by about 10.5 degrees.
        w->angle.z += kSinkTurn;
        w->position.y -= kSinkDrop;
        w->position.x += kSinkDrift;
    }
    DrawPart(task);
    UpdatePartLand(task);
}

// Runs once, because it hands the task over to FlapExec. It does not clear the motion frame, which
// a part without a motion never reads.
void FlapLoader(Task* task, int32_t kind) {
    TaskWork* w = task->work;
    w->subMode = static_cast<uint8_t>(kind >= 0 && kind < kVorraspPartKinds ? kind : 0);
    w->userByte = 0;
    w->user0.p = nullptr;
    task->exec = FlapExec;
    task->display = DrawPart;
    task->destructor = ReleaseWorkDynamicLand;
    CreatePartLand(task);
}

void FlapExec(Task* task) {
    TaskWork* w = task->work;
    PlaySEFollowTimed(kFlapSound, task, 1, kFlapSoundParam, kFlapSoundFrames, w);
    if (IsInCollapseArea(w->position.x, w->position.y, w->position.z) != 0) {
        w->position.y -= kFlapDrop;
        w->position.x += kFlapDrift;
    }
    // The angle is set afresh from the ship's pitch phase and not added up, so it cannot drift.
    // The flap runs 22.5 degrees of phase ahead and swings up to 2048 units, or 11.25 degrees; at
    // phase 0 it stands at 783.
    w->angle.z = static_cast<int32_t>(hxSin(VorraspState.pitchPhase + kFlapPhase) * kFlapSwing);
    DrawPart(task);
    UpdatePartLand(task);
    // The land node has its own copy of the angle, so it must follow by hand or the players would
    // stand on a flap that lies differently from the drawn one.
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) node->ang.z = w->angle.z;
}

void GroundTargetMarkerExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        task->display = DrawTargetMarker;
        // This is the art's shared model and not a land node, so ReleaseWorkDynamicLand must not
        // become this task's destructor: it would free the model as land.
        w->user0.p = GetVorraspArt().parts[kMarkerKind].display;
    }
    if ((w->userByte & kMarkerFollow) == 0) return;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    // Closes a quarter of the gap each frame: 100 units become 75, then 56.25, so the marker
    // trails behind a moving player.
    w->position.x += (p->position.x - w->position.x) * kMarkerCatchUp;
    w->position.z += (p->position.z - w->position.z) * kMarkerCatchUp;
    const PlayerWork* pw = GetPlayerWork(0);
    // Over a drop the marker keeps its last height and tilt, although it has already moved
    // sideways with the player.
    if (pw == nullptr || pw->ground.groundHeight == kNoGround) return;
    w->position.y = pw->ground.groundHeight;
    if ((w->userByte & kMarkerTilt) != 0) {
        w->angle.x = pw->ground.angleX;
        w->angle.z = pw->ground.angleZ;
    }
}

void DrawTargetMarker(Task* task) {
    const TaskWork* w = task->work;
    const auto* marker = static_cast<const OBJECT*>(w->user0.p);
    if (DrawsSkipped() || marker == nullptr) return;
    float clip = 1.0f;
    SetLevelTexList();
    hxPushCurrentMatrix();
    // Raised by half a unit so that the marker does not lie in the same plane as the ground.
    hxTranslate(nullptr, w->position.x, w->position.y + kMarkerRaise, w->position.z);
    if ((w->userByte & kMarkerTilt) != 0 && w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if ((w->userByte & kMarkerScaled) != 0) {
        hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
        // The scale may differ by axis, but the clip test takes one factor, so the largest is used
        // and the marker is not dropped while part of it is in view.
        clip = GetMaxScale(w->scale.x, w->scale.y, w->scale.z);
    }
    DrawObjectClip(marker, clip);
    hxPopMatrix1();
}
