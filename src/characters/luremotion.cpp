// The lure's motion: hanging and swinging at the rod tip, the throw under gravity, sinking, drifting,
// following the fish and resting on the bottom in the water, the turns toward the line, the body's
// wobble, the surface probes the cursor and the lure ask, and the pens of level 8 act 3.
#include "angleutil.h"
#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "collision/collision.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "collision/landsweep.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kNoSurfaceAbove = 1000000.0f;
constexpr float kNoSurfaceBelow = -1000000.0f;
constexpr float kProbeRadius = 25.0f;
constexpr float kFlightGravity = 0.02f;
constexpr float kFlightRadius = 0.5f;
constexpr float kHookedRadius = 1.5f;
constexpr float kFreeRadius = 0.5f;
constexpr float kSurfaceGap = 0.1f;
constexpr float kCeilingNear = 2.0f;
constexpr float kStillStep = 0.03f;
constexpr float kImpactStep = 0.15f;
constexpr float kLongLine = 300.0f;
constexpr float kLongLineUpgraded = 400.0f;
constexpr float kRadiansToAngle = 65536.0f / 6.283184f;
constexpr int32_t kPenLevel = 8;
constexpr int32_t kPenAct = 3;
constexpr int32_t kShoreLevel = 1;
constexpr float kPenReach = 70.0f;
constexpr float kPenHalf = 40.0f;
constexpr VECTOR kPens[3] = {
    {1470.0f, -28.0f, 99.0f}, {1924.37f, -20.0f, -30.0f}, {2138.0f, -20.3f, -358.0f}};
constexpr int32_t kSoundReel = 845;
constexpr int32_t kSoundBottom = 854;
constexpr int32_t kActionMask = 4;
constexpr int32_t kJumpMask = 1;
constexpr int32_t kRodTracker = 3;

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

bool PenAct() {
    const GameStateWords& gs = GetGameState();
    return gs.level == kPenLevel && gs.act == kPenAct;
}

const TaskWork* Player0() {
    return PlayerTasks[0] != nullptr ? PlayerTaskWorks[0] : nullptr;
}

bool Hooked() {
    return (FishingWork.fishingFlags & FISH_HOOKED) != 0;
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

int32_t ToAngle(float radians) {
    return static_cast<int32_t>(radians * kRadiansToAngle);
}

// The rotation z, x, then y by `y`, applied to a point.
VECTOR Turn(const VECTOR& p, int32_t z, int32_t x, int32_t y) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateZ(&m, z);
    hxRotateX(&m, x);
    hxRotateY(&m, y);
    VECTOR out{};
    hxTransformPoint(&m, &p, &out);
    return out;
}

// Moves `angle` by `step` toward `target` and snaps to it within `snap`.
int32_t TurnToward(int32_t angle, int32_t target, int32_t step, int32_t snap) {
    // The 16-bit cast wraps the difference to the shorter way round: from 0xFFF0 to 0x0010 it
    // gives +32, not -65504. The callers here pass a snap no smaller than the step, so a step
    // can't carry the angle past its target and set it rocking.
    const int16_t d = static_cast<int16_t>(target - angle);
    if (d >= -snap && d <= snap) return target & 0xFFFF;
    return (angle + (d > 0 ? step : -step)) & 0xFFFF;
}

void StopReel() {
    StopSE(kSoundReel);
}

bool Held(int mask) {
    return (PlayerPads[0].held & PadButtonMasks[mask]) != 0;
}

// Both sweeps: the land (radius r) and the lure's own land sweep; both walls: straight down faster.
struct Sweeps {
    int32_t land = 0;
    int32_t own = 0;
    ANGLE3 landAngles{};
    ANGLE3 ownAngles{};
};

Sweeps SweepBoth(TaskWork* w, VECTOR* d, float r, bool ignoreCeiling, float savedVy) {
    Sweeps s;
    // The sweeps get copies of the position, so the lure stays put until the caller applies d with
    // MoveBy. The second sweep starts from the d the first one left.
    VECTOR pos = w->position;
    s.land = SweepSphereOnLandMasked(&pos, d, &s.landAngles, WaterShallow, r);
    // Angles of x 0 and z 0x8000 describe a surface facing straight down. If the caller asks for
    // it, such a contact is dropped and the vertical speed saved before the sweep comes back,
    // while the sideways part of d stays as the sweep left it.
    if (ignoreCeiling && s.land && s.landAngles.x == 0 && (s.landAngles.z & 0xFFFF) == 0x8000) {
        s.land = 0;
        d->y = savedVy;
    }
    VECTOR pos2 = w->position;
    s.own = SweepLureOnLand(&pos2, d, &s.ownAngles, r);
    if (s.land && s.own && IsWallContact(&s.landAngles) && IsWallContact(&s.ownAngles)) {
        d->x = 0.0f;
        d->z = 0.0f;
        d->y *= 3.0f;
    }
    return s;
}

void MoveBy(TaskWork* w, const VECTOR& d) {
    w->position = {w->position.x + d.x, w->position.y + d.y, w->position.z + d.z};
}

} // namespace

// Goes back 16 units along the tracked rod node's axis (17 with the rod upgrade), adds a small
// offset, then turns this point and the body's centre height by the player's angles. Without
// player 0 the result is the origin, which a caller can't tell from a real point.
void GetRodTipPosition(Task*, VECTOR* out) {
    const TaskWork* p = Player0();
    PlayerWork* player = PlayerWorks[0];
    if (p == nullptr || player == nullptr) {
        *out = {0.0f, 0.0f, 0.0f};
        return;
    }
    const bool upgraded = (player->upgrades & kDunmoUpgradeRod) != 0;
    const int32_t y = 0x8000 - p->angle.y;
    const VECTOR a = Turn({0.0f, player->params.centreHeight, 0.0f}, p->angle.z, p->angle.x, y);
    const float k = upgraded ? 17.0f : 16.0f;
    const VECTOR& point = player->nodePos[kRodTracker];
    const VECTOR& axis = player->nodeAxis[kRodTracker];
    VECTOR b{point.x - k * axis.x, point.y - k * axis.y, point.z - k * axis.z};
    if (upgraded) {
        b.y -= 1.8f;
        b.z += 0.6f;
    } else {
        b.y -= 0.6f;
    }
    const VECTOR t = Turn(b, p->angle.z, p->angle.x, y);
    *out = {p->position.x + t.x + a.x, p->position.y + t.y + a.y, p->position.z + t.z + a.z};
}

void GetLureLinePoint(VECTOR* out) {
    Task* lure = FishingWork.lure;
    if (lure == nullptr || lure->work == nullptr) {
        *out = {0.0f, 0.0f, 0.0f};
        return;
    }
    const TaskWork* w = lure->work;
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, -w->angle.y);
    hxRotateX(&m, w->angle.x);
    hxRotateZ(&m, w->angle.z);
    const VECTOR line{-0.6f, 0.3f, 0.0f};
    VECTOR p{};
    hxTransformPoint(&m, &line, &p);
    *out = {p.x + w->position.x, p.y + w->position.y, p.z + w->position.z};
}

void LureFollowRod(Task* lure, const VECTOR* rodTip) {
    TaskWork* w = lure->work;
    MotionWork* m = lure->motionWork;
    const TaskWork* p = Player0();
    w->position = *rodTip;
    if (p != nullptr) {
        m->words[LureWordHeading].i = p->angle.y;
        w->angle.y = p->angle.y;
    }
    int32_t& x = w->angle.x;
    int32_t& swing = m->words[LureWordSwing].i;
    x &= 0xFFFF;
    // The x angle swings between two turning points, and the stored word gives the direction:
    // above 0x7FFF it climbs by 512 a call, otherwise it falls. From 0x5800 it climbs to 0xA200,
    // where the word flips, then falls to 0x5E00 and flips back. An angle outside the range
    // restarts at 0x5800. The z angle below works alike in steps of 128.
    if (x < 0x5800 || x > 0xA800) x = 0x5800;
    if (x > 0x5000 && x < 0x6000) swing = 0xA000;
    if (x > 0xA000 && x < 0xB000) swing = 0x6000;
    x += swing > 0x7FFF ? 512 : -512;
    int32_t& z = w->angle.z;
    int32_t& swingZ = m->words[LureWordSwingZ].i;
    z &= 0xFFFF;
    if (z < 0x2800 || z > 0x5800) z = 0x5800;
    if (z > 0x2000 && z < 0x3000) swingZ = 0x5000;
    if (z > 0x5000 && z < 0x6000) swingZ = 0x3000;
    z += swingZ > 0x3FFF ? 128 : -128;
}

int32_t LureFlightStep(Task* lure) {
    TaskWork* w = lure->work;
    VECTOR& v = lure->motionWork->speed;
    v.y -= kFlightGravity;
    VECTOR d = v;
    VECTOR pos = w->position;
    ANGLE3 angles{};
    if (SweepSphereOnLand(&pos, &d, &angles, kFlightRadius) != 0) return 1;
    MoveBy(w, d);
    return w->collision != nullptr && (w->collision->flags & 1) ? 1 : 0;
}

void LureWaterStep(Task* lure) {
    TaskWork* w = lure->work;
    VECTOR& v = lure->motionWork->speed;
    const float r = Hooked() ? kHookedRadius : kFreeRadius;
    SurfaceProbe probe{};
    // Mode 3 keeps water out of the above and below results, so those mean land here, while waterY
    // still reports the nearest water. When no water is found, the last waterHeight stays in use.
    ProbeSurfacesAtLure(lure, 3, &probe);
    if (probe.waterY != kNoSurfaceAbove) FishingWork.waterHeight = probe.waterY;
    const float surfaceLimit = FishingWork.waterHeight - r - kSurfaceGap;
    if (!(PenAct() && IsInFishingPen()) && probe.aboveY != kNoSurfaceAbove &&
        std::fabs(probe.aboveY - FishingWork.waterHeight) <= kCeilingNear) {
        w->position.y = probe.aboveY;
        return;
    }
    const bool upgraded = PlayerWorks[0] != nullptr && (PlayerWorks[0]->upgrades & kDunmoUpgradeRod);
    VECTOR rodTip{};
    GetRodTipPosition(lure, &rodTip);
    if (IsLureDraggedByFish() == 1) {
        const Task* fish = FishingWork.fish;
        if (fish == nullptr || fish->motionWork == nullptr) return;
        VECTOR d = fish->motionWork->speed;
        const Sweeps s = SweepBoth(w, &d, r, false, d.y);
        const bool wall = (s.land && IsWallContact(&s.landAngles)) || (s.own && IsWallContact(&s.ownAngles));
        if (w->position.y + d.y > surfaceLimit && !wall) {
            d.y = 0.0f;
            w->position.y = surfaceLimit;
        }
        if (w->position.y + d.y <= probe.belowY + r) {
            // The exact comparison holds when the clamp above has just assigned surfaceLimit. A
            // lure held under the surface with the bottom within its radius has no room left, so
            // it stops instead of being set on the bottom.
            if (w->position.y == surfaceLimit) {
                d = {0.0f, 0.0f, 0.0f};
            } else {
                w->position.y = probe.belowY + r;
                if (Length(d) <= kStillStep) d = {0.0f, 0.0f, 0.0f};
            }
        }
        v = d;
        MoveBy(w, d);
        UpdateLineTension(lure, &d);
        if (FishingWork.lineLength > (upgraded ? kLongLineUpgraded : kLongLine))
            FishingWork.fishingFlags |= LINE_TOO_LONG;
        if (!Held(kJumpMask) && !Held(kActionMask)) StopReel();
        return;
    }
    // The order sets the priority: the stance beats both buttons, and the fast reel beats the slow
    // one. The speed is copied to d afterwards, so what this choice leaves in it moves the lure in
    // the same call.
    if (FishingWork.fishingFlags & PULL_STANCE)
        LurePullStance(lure, &rodTip);
    else if (Held(kActionMask))
        ReelFast(lure, &rodTip);
    else if (Held(kJumpMask))
        ReelSlow(lure, &rodTip);
    else
        LureDrift(lure);
    VECTOR d = v;
    const float savedVy = v.y;
    const Sweeps s = SweepBoth(w, &d, r, PenAct(), savedVy);
    if (PenAct() && !s.land) v.y = savedVy;
    if (w->position.y + d.y > surfaceLimit) {
        const bool wall = (s.land && IsWallContact(&s.landAngles)) || (s.own && IsWallContact(&s.ownAngles));
        // Meeting the surface against a wall ends the lure's time in the water, except on the
        // shore level and in the pull stance, where it is held at surfaceLimit as in open water.
        // The return keeps the steps below from moving the lure after EndLureInWater.
        if (wall && GetGameState().level != kShoreLevel && !(FishingWork.fishingFlags & PULL_STANCE)) {
            EndLureInWater(lure);
            return;
        }
        d.y = 0.0f;
        v.y = 0.0f;
        w->position.y = surfaceLimit;
    }
    // The bottom is checked after the surface and so wins in shallow water. The impact effect and
    // sound need a step of at least 0.15 and are skipped while IMPACT_SHOWN is set; steps of 0.03
    // or less become 0, which brings the lure to rest.
    if (probe.belowY + r >= w->position.y + d.y) {
        w->position.y = probe.belowY + r;
        FishingWork.fishingFlags |= LURE_ON_BOTTOM;
        if (!(FishingWork.fishingFlags & IMPACT_SHOWN) && Length(d) >= kImpactStep) {
            CreateLureImpact(lure);
            PlaySE(kSoundBottom, w, 1, 0);
            FishingWork.fishingFlags |= IMPACT_SHOWN;
        }
        if (Length(d) <= kStillStep) d = {0.0f, 0.0f, 0.0f};
    }
    MoveBy(w, d);
    UpdateLineTension(lure, &d);
    // Too little depth also ends the lure: with the water at 0, a free lure resting over a bottom
    // at -0.7 sits at -0.2, above the limit of -0.5.
    if (w->position.y > FishingWork.waterHeight - r) EndLureInWater(lure);
}

void LureDrift(Task* lure) {
    VECTOR& v = lure->motionWork->speed;
    for (float* c : {&v.x, &v.z}) {
        *c = *c > 0.0f ? std::fmax(0.0f, *c - 0.05f) : std::fmin(0.0f, *c + 0.05f);
        if (std::fabs(*c) < 0.1f) *c = 0.0f;
    }
    if (Hooked()) {
        if (FishingWork.fishingFlags & LURE_ON_BOTTOM)
            v.y = 0.1f;
        else
            v.y = Random() < 0.8f ? -0.05f : 0.05f;
    } else {
        const float floor = PenAct() ? -0.1f : -0.05f;
        // A free lure gains 0.005 of downward speed a call, so from rest it takes about ten calls
        // to reach -0.05; in the pens' act the limit is -0.1. A faster fall is brought back to the
        // limit at once.
        v.y = v.y - 0.005f < floor ? floor : v.y - 0.005f;
    }
    if (FishingWork.fishingFlags & LURE_ON_BOTTOM) v.y = 0.0f;
    StopReel();
}

void AnimateLureModel(Task* lure) {
    const int32_t level = GetLureLevel();
    OBJECT* model = FishingWork.lureModels[level < 0 ? 0 : level > 4 ? 4 : level];
    OBJECT* body = model != nullptr ? model->child : nullptr;
    TaskWork* w = lure->work;
    LureWork& lw = LureWorkOf(lure);
    constexpr uint32_t kNoRotation = 0x2;
    if (body != nullptr) body->flags &= ~kNoRotation;
    ANGLE3 a{};
    if (Hooked()) {
        const Task* fish = FishingWork.fish;
        a = {14563,
             fish != nullptr && fish->work != nullptr ? fish->work->angle.y + w->angle.y + 0xC000 : -0x4000,
             0};
    } else if (FishingWork.fishingFlags & LURE_ON_BOTTOM) {
        a = {lw.tilt, 0, 0};
    } else {
        lw.wobble = static_cast<int16_t>(lw.wobble + 2048);
        a.x = static_cast<int32_t>(hxSin(lw.wobble) * 4096.0f);
        const VECTOR& v = lure->motionWork->speed;
        const bool moving = std::sqrt(v.x * v.x + v.z * v.z) > 0.1f;
        if (moving || (FishingWork.fishingFlags & (LURE_ON_BOTTOM | REEL_PRESSED)) || w->mode < kLureFlight) {
            lw.tilt = 14563;
        } else {
            // Levels the body until tilt cancels the lure's own z angle. With angle.z at 0 and
            // tilt at 14563, sixteen steps of 910 leave 3, and the next call snaps to 0.
            const int32_t f = (w->angle.z + lw.tilt) & 0xFFFF;
            if (f < 910 || f > 64625)
                lw.tilt = static_cast<int16_t>(-w->angle.z);
            else
                lw.tilt = static_cast<int16_t>(lw.tilt + (f <= 0x7FFF ? -910 : 910));
        }
        a.z = lw.tilt;
    }
    if (body != nullptr) body->ang = a;
}

void TurnLureToPlayer(Task* lure) {
    TaskWork* w = lure->work;
    MotionWork* m = lure->motionWork;
    const TaskWork* p = Player0();
    // The heading is a quarter turn minus the bearing from player to lure: a lure straight along
    // +z gives 0x4000, one along +x about 0. It is stored as a goal, which TurnLureYaw approaches.
    if (p != nullptr)
        m->words[LureWordHeading].i =
            (0x4000 - ToAngle(std::atan2(w->position.x - p->position.x, w->position.z - p->position.z))) &
            0xFFFF;
    int32_t& x = w->angle.x;
    x &= 0xFFFF;
    if (Hooked()) {
        if (x != 0) x = x > 0x8000 ? (x + 128 >= 0x10000 ? 0 : x + 128) : (x - 128 <= 0 ? 0 : x - 128);
        return;
    }
    if (FishingWork.fishingFlags & LURE_ON_BOTTOM) {
        // On the bottom the lure tips further the way it already leans, judged by the signed
        // angle, until it lies at 6144 or -6144 (0xE800). From 0 it goes to the positive side and
        // takes 48 calls.
        const int16_t s = static_cast<int16_t>(x);
        if (s >= 0)
            x = s + 128 > 6144 ? 6144 : s + 128;
        else
            x = (s - 128 < -0x1800 ? 0xE800 : s - 128) & 0xFFFF;
        return;
    }
    const VECTOR& v = lure->motionWork->speed;
    if (std::sqrt(v.x * v.x + v.z * v.z) == 0.0f) {
        if (x != 0) x = x > 0x8000 ? (x + 128 >= 0x10000 ? 0 : x + 128) : (x - 128 <= 0 ? 0 : x - 128);
        return;
    }
    const bool reeling = Held(kActionMask);
    const int32_t c = reeling ? 3072 : 512;
    const int32_t d = reeling ? 5120 : 2048;
    // The direction is kept between calls and turns round beyond d on either side. From 0 without
    // the fast reel the angle climbs in steps of 512 to 2560, then falls to -2560; with it the
    // steps are 3072 and the turning points 6144 and -6144. The bands tested are wide enough that
    // a step can't jump over them.
    int32_t& dir = m->words[LureWordPitch].i;
    if (x > d && x < d + 0x3000) dir = -1;
    if (x > 0xD000 - d && x < 0x10000 - d) dir = 1;
    if (dir == 0) dir = 1;
    x = (x + dir * c) & 0xFFFF;
}

void TurnLureYaw(Task* lure) {
    TaskWork* w = lure->work;
    w->angle.y = TurnToward(w->angle.y, lure->motionWork->words[LureWordHeading].i, 64, 127);
}

void TurnLurePitch(Task* lure) {
    TaskWork* w = lure->work;
    int32_t target = 0;
    if (PenAct() && !(FishingWork.fishingFlags & LURE_ON_BOTTOM)) {
        VECTOR tip{};
        GetRodTipPosition(lure, &tip);
        VECTOR d{tip.x - w->position.x, tip.y - w->position.y, tip.z - w->position.z};
        const float len = Length(d);
        // Rounding can push d.y / len slightly past 1, where asin has no result, hence the clamp.
        // A tip straight overhead gives a target of about -0x4000, which TurnToward wraps to
        // 0xC000; a lure exactly at the tip keeps target 0.
        if (len > 0.0f) target = -ToAngle(std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y / len))));
    }
    w->angle.z = TurnToward(w->angle.z, target, 128, 128);
}

float ProbeSurfacesAt(float x, float y, float z, int32_t mode, SurfaceProbe* out) {
    *out = SurfaceProbe{0, 0, 0, kNoSurfaceAbove, 0, 0, 0, kNoSurfaceBelow, 0, 0, 0, kNoSurfaceAbove};
    MakeLandCollisionList(x, y, z, kProbeRadius);
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (e.object == nullptr) continue;
        float dy = 0.0f;
        if (e.task != nullptr) {
            const MODEL* model = e.object->model;
            const float scale = std::fmax(e.object->scl.x, std::fmax(e.object->scl.y, e.object->scl.z));
            const float dx = e.object->pos.x - x, dz = e.object->pos.z - z;
            if (model != nullptr && std::sqrt(dx * dx + dz * dz) > model->radius * scale) continue;
            if (e.task->work3 != nullptr) dy = e.task->work3->block[0].words[5].f;
        }
        LandVerticalQuery q{};
        q.point = {x, y, z};
        if (ProbeLandObjectVertical(&q, e.object) == 0) continue;
        const bool water = (e.flags & WaterShallow) != 0;
        // Keeps the lowest surface above, the highest below and, apart from those, the nearest
        // water either way. Water is recorded before mode can leave it out: 0x1 skips water below,
        // 0x2 water above. At y -5 with water at 0 and land at -20, mode 3 gives waterY 0, belowY
        // -20 and aboveY still 1000000, while mode 0 gives aboveY 0.
        const auto consider = [&](const LandProbeHit& hit, bool upper) {
            if (!hit.hit) return;
            const float h = hit.coordinate + dy;
            if (water && std::fabs(h - y) < std::fabs(out->waterY - y)) {
                out->waterAttr = e.flags;
                out->waterAngleX = hit.angleX;
                out->waterAngleZ = hit.angleZ;
                out->waterY = h;
            }
            if (water && upper && (mode & 0x2)) return;
            if (water && !upper && (mode & 0x1)) return;
            const bool strict = (mode & 0x8) == 0; // the lure's probe counts a surface at its height
            if (upper && (strict ? h > y : h >= y) && h < out->aboveY) {
                out->aboveAttr = e.flags;
                out->aboveAngleX = hit.angleX;
                out->aboveAngleZ = hit.angleZ;
                out->aboveY = h;
            }
            if (!upper && h <= y && h > out->belowY) {
                out->belowAttr = e.flags;
                out->belowAngleX = hit.angleX;
                out->belowAngleZ = hit.angleZ;
                out->belowY = h;
            }
        };
        consider(q.above, true);
        consider(q.below, false);
    }
    return out->belowY;
}

float ProbeSurfacesAtLure(Task* lure, int32_t mode, SurfaceProbe* out) {
    const VECTOR& p = lure->work->position;
    return ProbeSurfacesAt(p.x, p.y, p.z, mode | 0x8, out);
}

int32_t IsWaterLanding(Task* lure, const SurfaceProbe* probe) {
    // The probe must come from a mode that lets water into the above or below result; after mode 3
    // the answer is 0.
    const bool water = ((probe->aboveAttr | probe->belowAttr) & WaterShallow) != 0;
    const bool contact = lure->work->collision != nullptr && (lure->work->collision->flags & 1);
    return water && !contact ? 1 : 0;
}

int32_t IsWallContact(const ANGLE3* angles) {
    // Turns the up direction by the contact's angles; a result within 0.01 of level means a
    // surface within about 0.6 degrees of upright. The quarter-turn angles ClipLureToPen sets pass
    // this test, so pen sides count as walls.
    const VECTOR up = Turn({0.0f, 1.0f, 0.0f}, angles->z, angles->x, angles->y);
    return up.y >= -0.01f && up.y <= 0.01f ? 1 : 0;
}

int32_t IsInFishingPen() {
    for (const VECTOR& c : kPens) {
        const VECTOR d{FishingWork.refPoint.x - c.x, FishingWork.refPoint.y - c.y,
                       FishingWork.refPoint.z - c.z};
        if (Length(d) <= kPenReach) return 1;
    }
    return 0;
}

int32_t ClipLureToPen(VECTOR* position, VECTOR* displacement, ANGLE3* angles, float radius) {
    if (!PenAct()) return 0;
    const VECTOR* pen = nullptr;
    for (const VECTOR& c : kPens) {
        const VECTOR d{FishingWork.refPoint.x - c.x, FishingWork.refPoint.y - c.y,
                       FishingWork.refPoint.z - c.z};
        if (Length(d) <= kPenReach) pen = &c;
    }
    if (pen == nullptr) return 0;
    int32_t clipped = 0;
    // The box reaches 40 to each side, less the radius; height isn't limited. For the first pen
    // and radius 0.5, x may run from 1430.5 to 1509.5, so a lure at 1509 moving by 2 has its step
    // cut to 0.5 and gets angles.z 0x4000. The other angles are left alone, so the caller must
    // clear them first.
    const float lowX = pen->x - kPenHalf + radius, highX = pen->x + kPenHalf - radius;
    const float lowZ = pen->z - kPenHalf + radius, highZ = pen->z + kPenHalf - radius;
    const float nx = position->x + displacement->x;
    const float nz = position->z + displacement->z;
    if (nx < lowX) {
        displacement->x = lowX - position->x;
        angles->z = 0xC000;
        clipped = 1;
    } else if (nx > highX) {
        displacement->x = highX - position->x;
        angles->z = 0x4000;
        clipped = 1;
    }
    if (nz < lowZ) {
        displacement->z = lowZ - position->z;
        angles->x = 0x4000;
        clipped = 1;
    } else if (nz > highZ) {
        displacement->z = highZ - position->z;
        angles->x = 0xC000;
        clipped = 1;
    }
    return clipped;
}

int32_t SweepLureOnLand(VECTOR* position, VECTOR* displacement, ANGLE3* angles, float radius) {
    // A clipped step returns without a land sweep here; SweepBoth has already swept the land by
    // then.
    if (ClipLureToPen(position, displacement, angles, radius)) return 1;
    return SweepSphereOnLandMasked(position, displacement, angles, WaterShallow, radius);
}
