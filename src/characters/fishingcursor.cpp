// The cast cursor: the marker player 0 steers over the water before a cast, refusing spots too near, too
// far, behind him, on steep ground, across walls or far above or below him; and the fishing cameras'
// points and functions.
#include "angleutil.h"
#include "characters/carryturn.h"
#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landsweep.h"
#include "content/modules.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

// Distance covered per call whenever the pad magnitude is not zero; the magnitude itself does not
// scale it. Going straight out from 18 to 250 takes 78 such steps.
constexpr float kStep = 3.0f;
constexpr float kSweepRadius = 1.0f;
constexpr float kNearest = 18.0f;
constexpr float kFarthest = 250.0f;
constexpr float kFarthestUpgraded = 350.0f;
// Half-width of the allowed sector in 65536-per-turn angle units: 11008 is about 60 degrees to
// either side of the facing stored in the cursor's work.
constexpr int16_t kSideLimit = 11008;
constexpr float kHeightLimit = 50.0f;
constexpr float kHover = 20.0f;
constexpr float kRingLift = 3.0f;
constexpr int32_t kSpin = 512;
// Game angles count 65536 to a full turn, so a quarter turn is 0x4000.
constexpr float kRadiansToAngle = 65536.0f / 6.283184f;
constexpr float kAimStretch = 30.0f;
constexpr float kAheadDistance = 100.0f;
constexpr float kBeyondDistance = 30.0f;
constexpr float kGuide = 10.0f;
constexpr float kPointSnap = 5.0f;
constexpr float kPointStep = 10.0f;
constexpr float kLookRaise = 20.0f;
constexpr float kLookDistance = 50.0f;
constexpr float kEyeStep = 20.0f;
constexpr float kEyeUnderWater = 5.0f;
constexpr float kEyeRadius = 4.0f;
constexpr int32_t kObjRing = 42;
constexpr int32_t kObjMarker = 43;

// The task slot decides presence: with no task the answer is null whatever PlayerTaskWorks still
// holds. Callers must test for null.
TaskWork* Player0() {
    return PlayerTasks[0] != nullptr ? PlayerTaskWorks[0] : nullptr;
}

// Measures from +x towards +z: offset (1, 0) gives 0 and (0, 1) gives 0x4000. The raw result can
// leave the 16-bit range, for example -0x4000 for (0, -1), so callers mask it or cast it to
// int16_t.
int32_t Heading(float ox, float oz) {
    return static_cast<int32_t>(0x4000 - static_cast<int32_t>(std::atan2(ox, oz) * kRadiansToAngle));
}

OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.DUNMO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// A zero vector stays zero instead of being divided by its length, so coinciding points yield no
// direction and no NaN.
VECTOR Unit(const VECTOR& v) {
    const float l = Length(v);
    return l > 0.0f ? VECTOR{v.x / l, v.y / l, v.z / l} : VECTOR{0.0f, 0.0f, 0.0f};
}

// The angle arguments come in the order z, x, y, the order in which the rotations are applied. The
// null test must precede the push, or the matrix stack would be left unbalanced.
void DrawAt(OBJECT* object, const VECTOR& at, int32_t z, int32_t x, int32_t y) {
    if (object == nullptr) return;
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &at);
    if (z != 0) hxRotateZ(nullptr, z);
    if (x != 0) hxRotateX(nullptr, x);
    if (y != 0) hxRotateY(nullptr, y);
    DrawObject(object);
    hxPopMatrix1();
}

} // namespace

void CastCursorExec(Task* cursor) {
    TaskWork* w = cursor->work;
    CastCursorWork& cw = CastCursorWorkOf(cursor);
    // The first run only prepares the task and returns; steering, camera and player turning start
    // with the next one. Until a spot is accepted, the creation height stands in for the surface
    // height.
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        cursor->destructor = EmptyFunction;
        cursor->display = DrawCastCursor;
        cw.waterHeight = w->position.y;
        cw.slopeX = 0;
        cw.slopeZ = 0;
        const int32_t level = GetLureLevel();
        // The clamp keeps the index inside the five lure models.
        OBJECT* lure = FishingWork.lureModels[level < 0 ? 0 : level > 4 ? 4 : level];
        if (lure != nullptr && lure->child != nullptr) {
            lure->child->ang.x = 4096;
            lure->child->flags &= ~0x2u;
        }
        return;
    }
    FishingWork.waterHeight = cw.waterHeight;
    w->angle.y = (w->angle.y + kSpin) & 0xFFFF;
    // The aim point is taken before the cursor moves, so it trails the marker by one step.
    SetCameraPointFromCursor(cursor);
    MoveCastCursor(cursor);
    DrawCastCursor(cursor);
    // Player 0 is kept facing the cursor. The wanted heading is written along with the angle so
    // that the two agree.
    if (TaskWork* p = Player0()) {
        const int32_t a = Heading(w->position.x - p->position.x, w->position.z - p->position.z) & 0xFFFF;
        p->angle.y = a;
        if (Task* t = PlayerTasks[0]; t->motionWork != nullptr)
            t->motionWork->words[kMotionWordWantedHeading].i = a;
    }
    // Comes last because the cursor's work is used by everything above.
    if (DunmoNotFishing(nullptr) == 1) DestroyTask(cursor);
}

// Sweeps the step against land, probes the surface at the resulting point, then accepts position,
// height and slopes together or not at all. Without pad input the current spot is still probed and
// tested with a zero step.
void MoveCastCursor(Task* cursor) {
    TaskWork* w = cursor->work;
    CastCursorWork& cw = CastCursorWorkOf(cursor);
    const TaskWork* p = Player0();
    if (p == nullptr) return;
    VECTOR step{0.0f, 0.0f, 0.0f};
    ANGLE3 contact{0, 0, 0};
    if (PublishedPadMagnitude[0] != 0.0f) {
        const int32_t angle = static_cast<int32_t>(PublishedPadAngle[0]);
        step = {hxCos(angle) * kStep, 0.0f, hxSin(angle) * kStep};
        // The sweep gets a copy, so the cursor's own position changes only if the spot is
        // accepted.
        VECTOR from = w->position;
        SweepSphereOnLand(&from, &step, &contact, kSweepRadius);
    }
    const VECTOR c{w->position.x + step.x, w->position.y + step.y, w->position.z + step.z};
    SurfaceProbe probe{};
    const float h = ProbeSurfacesAt(c.x, c.y, c.z, 4, &probe);
    const int32_t sx = probe.belowAngleX, sz = probe.belowAngleZ;
    if (IsCastSpotInvalid(cursor, c.x, h, c.z, sx, sz) == 0 && IsSteepContact(&contact) == 0) {
        w->position.x = c.x;
        w->position.z = c.z;
        cw.waterHeight = h;
        cw.slopeX = static_cast<int16_t>(sx);
        cw.slopeZ = static_cast<int16_t>(sz);
        // The marker floats 20 above the surface but stays just under the height limit. With the
        // player at 0 and the surface at 40, it sits at 49.9, not 60.
        w->position.y = std::fmin(h + kHover, p->position.y + kHeightLimit - 0.1f);
    }
    // Recomputed even after a refused step, since the player may have moved.
    const float dx = w->position.x - p->position.x, dz = w->position.z - p->position.z;
    cw.distance = std::sqrt(dx * dx + dz * dz);
}

int32_t IsCastSpotInvalid(Task* cursor, float x, float h, float z, int32_t slopeX, int32_t slopeZ) {
    const TaskWork* p = Player0();
    const PlayerWork* player = PlayerWorks[0];
    if (p == nullptr) return 1;
    const float ox = x - p->position.x, oz = z - p->position.z;
    const float d = std::sqrt(ox * ox + oz * oz);
    const bool upgraded = player != nullptr && (player->upgrades & kDunmoUpgradeRod);
    if (d > (upgraded ? kFarthestUpgraded : kFarthest) || d < kNearest) return 1;
    // The int16_t cast wraps the difference to the shorter way round: heading 256 against facing
    // -256 gives 512, also when either has passed a full turn.
    const int16_t side = static_cast<int16_t>(Heading(ox, oz) - CastCursorWorkOf(cursor).facing);
    if (side < -kSideLimit || side > kSideLimit) return 1;
    // Slopes are read as signed, so 0xF000 counts as -0x1000. Anything past a quarter turn either
    // way is refused.
    const int16_t sx = static_cast<int16_t>(slopeX), sz = static_cast<int16_t>(slopeZ);
    if (sx < -0x4000 || sx > 0x4000 || sz < -0x4000 || sz > 0x4000) return 1;
    const float dy = h - p->position.y;
    return dy <= -kHeightLimit || dy >= kHeightLimit ? 1 : 0;
}

// Turns the up vector by the contact angles and looks at what height remains: 0.01 or less means a
// vertical or overhanging face. All-zero angles, the value the caller starts with, pass as no
// obstacle.
int32_t IsSteepContact(const ANGLE3* angles) {
    if (angles->x == 0 && angles->y == 0 && angles->z == 0) return 0;
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateZ(&m, angles->z);
    hxRotateX(&m, angles->x);
    hxRotateY(&m, angles->y);
    const VECTOR up{0.0f, 1.0f, 0.0f};
    VECTOR out{};
    hxTransformVector(&m, &up, &out);
    return out.y <= 0.01f ? 1 : 0;
}

void DrawCastCursor(Task* cursor) {
    TaskWork* w = cursor->work;
    const CastCursorWork& cw = CastCursorWorkOf(cursor);
    if (TEXLIST* list = GetLinkedTexList("FISHING")) SetTexList(list);
    // The ring lies on the surface, tilted with its slope and raised 3 above it, while the marker
    // hangs upright at the cursor position. Both share one spin.
    DrawAt(Obj(kObjRing), {w->position.x, cw.waterHeight + kRingLift, w->position.z}, cw.slopeZ, cw.slopeX,
           -w->angle.y);
    DrawAt(Obj(kObjMarker), w->position, 0, 0, -w->angle.y);
}

// The fishing cameras ------------------------------------------------------------------------------------

void SetCameraPointFromCursor(Task* cursor) {
    const TaskWork* p = Player0();
    if (p == nullptr) return;
    // From 30 outwards the aim point is the cursor's own x and z at surface height. Nearer, the
    // offset is stretched: (12, 16) has length 20 and becomes (18, 24).
    VECTOR v{cursor->work->position.x - p->position.x, 0.0f, cursor->work->position.z - p->position.z};
    const float l = Length(v);
    if (l < kAimStretch) {
        // A spot nearer than 30 (or right under the player) keeps the point 30 out along the facing.
        v = l > 0.0f ? VECTOR{v.x / l * kAimStretch, 0.0f, v.z / l * kAimStretch}
                     : VECTOR{hxCos(p->angle.y) * kAimStretch, 0.0f, hxSin(p->angle.y) * kAimStretch};
    }
    Camera.objectParam.target = {p->position.x + v.x, CastCursorWorkOf(cursor).waterHeight,
                                 p->position.z + v.z};
}

// Supplies the two points CameraFishingFight frames: the lure, and a point 10 from it, towards a
// fish not yet hooked, otherwise horizontally on the side away from the player.
void UpdateFishingCameraPoints(Task* lure) {
    if (FishingWork.lure == nullptr || lure == nullptr) return;
    const Task* fish = FishingWork.fish;
    if (fish != nullptr && fish->work == nullptr) return;
    const TaskWork* p = Player0();
    if (p == nullptr) return;
    const VECTOR l = lure->work->position;
    Camera.objectParam.position = l;
    VECTOR d{};
    float k = 0.0f;
    if (fish != nullptr && !(FishingWork.fishingFlags & FISH_HOOKED)) {
        d = Unit(Sub(fish->work->position, l));
        k = kGuide;
    } else {
        d = Unit(VECTOR{p->position.x - l.x, l.y, p->position.z - l.z});
        k = -kGuide;
    }
    const VECTOR wanted{l.x + k * d.x, l.y + k * d.y, l.z + k * d.z};
    VECTOR& t = Camera.objectParam.target;
    const VECTOR to = Sub(wanted, t);
    const float dist = Length(to);
    // A step of 10 may overshoot, but by less than 5: from 6 away it lands 4 past, and the next
    // call snaps onto a resting goal.
    if (dist <= kPointSnap)
        t = wanted;
    else
        t = {t.x + to.x / dist * kPointStep, t.y + to.y / dist * kPointStep, t.z + to.z / dist * kPointStep};
}

void SetCameraPointAhead(Task*) {
    const TaskWork* p = Player0();
    if (p == nullptr) return;
    const VECTOR out = CarrierTurnedVector(p, {kAheadDistance, 0.0f, 0.0f});
    Camera.objectParam.target = {p->position.x + out.x, p->position.y + out.y, p->position.z + out.z};
}

// The point is always 30 from the player at his own height, so it passes the lure only when that
// is nearer than 30. A lure straight above or below him leaves the point on him.
void SetCameraPointBeyondLure(Task* lure) {
    const TaskWork* p = Player0();
    if (p == nullptr || lure == nullptr) return;
    const VECTOR d =
        Unit(VECTOR{lure->work->position.x - p->position.x, 0.0f, lure->work->position.z - p->position.z});
    Camera.objectParam.target = {p->position.x + d.x * kBeyondDistance, p->position.y,
                                 p->position.z + d.z * kBeyondDistance};
}

// Puts the eye on the line from the aim point through a spot 20 above the player, 50 further on.
// With the player at the origin and the aim at (30, 0, 0), the eye is near (-41.6, 47.7, 0).
void CameraFishingLookAtPoint(CameraParam*) {
    const TaskWork* p = Player0();
    if (p == nullptr) return;
    const VECTOR& t = Camera.objectParam.target;
    const VECTOR raised{p->position.x, p->position.y + kLookRaise, p->position.z};
    const VECTOR d = Unit(Sub(raised, t));
    CamWork.target = t;
    CamWork.position = {raised.x + kLookDistance * d.x, raised.y + kLookDistance * d.y,
                        raised.z + kLookDistance * d.z};
    CamWork.angle.z = 0;
}

// Looks at the middle of the two points from twice their separation, keeping the present viewing
// direction; points 10 apart want the eye 20 away. The eye covers at most 20 per call.
void CameraFishingFight(CameraParam*) {
    const VECTOR& a = Camera.objectParam.target;
    const VECTOR& b = Camera.objectParam.position;
    const VECTOR look{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f};
    const VECTOR current = CameraTaskWork != nullptr ? CameraTaskWork->position : CamWork.position;
    const float spread = 2.0f * Length(Sub(a, b));
    const VECTOR dir = Unit(Sub(current, look));
    const VECTOR wanted{look.x + dir.x * spread, look.y + dir.y * spread, look.z + dir.z * spread};
    const VECTOR step = Sub(wanted, current);
    const float len = Length(step);
    VECTOR eye = len < kEyeStep
                     ? wanted
                     : VECTOR{current.x + step.x / len * kEyeStep, current.y + step.y / len * kEyeStep,
                              current.z + step.z / len * kEyeStep};
    // Raising the eye to the look point comes first, so the water test and the land sweep work on
    // the final height. Land is swept only when the eye is over 5 below the surface.
    if (eye.y < look.y) eye.y = look.y;
    if (eye.y < FishingWork.waterHeight - kEyeUnderWater) ClipCameraEye(&current, &eye);
    CamWork.target = look;
    CamWork.position = eye;
    CamWork.angle.z = 0;
}

// Sweeps a sphere of radius 4 from the old eye to the new one and, on contact, ends the move at
// the displacement the sweep leaves. Without contact the eye is untouched.
void ClipCameraEye(const VECTOR* from, VECTOR* eye) {
    VECTOR pos = *from;
    VECTOR d = Sub(*eye, *from);
    ANGLE3 angles{};
    if (SweepSphereOnLand(&pos, &d, &angles, kEyeRadius) != 0)
        *eye = {from->x + d.x, from->y + d.y, from->z + d.z};
}
