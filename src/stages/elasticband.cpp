/*
 * Simulates an elastic band stretched between two posts. Each frame ElasticBandExec finds a
 * pushing player with a rough overlap test and then an exact contact test, which gives the band's
 * displacement across and along its rest line. A pushed band pulls the player back and may launch
 * them as it turns back; a free one swings until it settles. The displacement lives in the task's
 * work, while TolviskWork records which band holds each player and lists the numbered bands, so
 * ReleaseElasticBand must run before a band's memory goes.
 */
#include "stages/elasticband.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/tolviskcourseart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/tolvisk.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr int32_t kBandShape = 2;
constexpr float kBandRadius = 34.0f, kBandHeight = 4.0f, kBroadExtra = 39.0f;
// A push stores 1 in the counter and the next miss stores 2, so contact must fail for one frame
// before the band counts as free.
constexpr int32_t kPushedRecently = 2;
constexpr int32_t kCounterMax = 0x7fff;
constexpr float kRest = 0.1f;
constexpr float kAlongDrag = 0.92f, kSwingPull = 0.5f, kSwingDrag = 0.95f;
constexpr float kForceScale = 0.02f;
constexpr float kReachScale = 0.9f;
constexpr float kAlongPoint = 0.8f;
constexpr float kTurnSoundAcross = 0.8f;
constexpr int32_t kTurnSound = 46;
constexpr float kLaunchAcross = 1.0f, kLaunchSpeedMin = 0.2f;
constexpr float kLaunchScale = 1.2f, kLaunchBase = 3.5f;
constexpr int32_t kSteps45Mask = 0x6000;
constexpr int32_t kAimCone = 0x3000; // half the 0x5FFF window either side
constexpr int32_t kLaunchLock = 30;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr int32_t kPlayers = 2;
constexpr float kStretchScale = 0.20202021f; // 1 / 4.95
constexpr float kMiddle = 3.5f;

// Two capsules for the posts and a disc for the band. The disc carries ShapeDisabled;
// IsPlayerAtBand measures against it, and ElasticBandExec moves it with the band.
const CollisionShape kShapes[3] = {
    {0, ShapeCapsule, 0x77, 0, 0, {1.25f, 6.0f, 35.25f}, 3.0f, 4.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCapsule, 0x77, 0, 0, {1.25f, 6.0f, -35.25f}, 3.0f, 4.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0,
     ShapeCylinder,
     0x77,
     0,
     ShapeDisabled,
     {kBandCentreX, kBandCentreY, 0.0f},
     kBandRadius,
     kBandHeight,
     0.0f,
     0.0f,
     {0, 0, 0}},
};

// The band's work: the number in userByte, the pushing player in subMode, the frames since the last push
// in userWord, across in user0, along in user1, the swing velocity in scale z; the fourth record: the
// heading in word 0 and the mode flags in word 1.
float& Across(TaskWork* w) {
    return w->user0.f;
}
float& Along(TaskWork* w) {
    return w->user1.f;
}
// This field first holds the band's number from the set data, so InitElasticBand must read that
// before clearing the velocity.
float& Velocity(TaskWork* w) {
    return w->scale.z;
}
int32_t& Heading(Task* t) {
    return t->work4->words[0].i;
}
uint32_t& Flags(Task* t) {
    return t->work4->words[1].u;
}

// Local (band frame) to world and back: turned about Y by the band's angle.
VECTOR ToWorld(const TaskWork* w, const VECTOR& p) {
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    return {w->position.x + p.x * c + p.z * s, w->position.y + p.y, w->position.z - p.x * s + p.z * c};
}
// Turns only, without the translation; for a point, subtract the origin first.
VECTOR ToLocalVector(const TaskWork* w, const VECTOR& v) {
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}

// The angle a whose turn of (1, 0, 0) about Y is the local direction (x, z).
int32_t TurnOf(float x, float z) {
    // Local (0, -1) gives 0x4000. Launch rebuilds directions with the same sign convention, x from
    // the cosine and z from minus the sine.
    return ToAngle16(std::atan2(-z, x));
}

const Task* HeldBand(int32_t n) {
    return static_cast<const Task*>(TolviskWork.heldBands[n]);
}
void LetGo(const Task* band) {
    for (void*& held : TolviskWork.heldBands)
        if (held == band) held = nullptr;
}

// The first match wins if a number is used twice. Number 0 is not found, because InitElasticBand
// lists only numbered bands.
Task* FindBand(int32_t number) {
    for (void* slot : TolviskWork.bands) {
        auto* t = static_cast<Task*>(slot);
        if (t != nullptr && t->work != nullptr && t->work->userByte == number) return t;
    }
    return nullptr;
}

void Settle(Task* task) {
    TaskWork* w = task->work;
    float& across = Across(w);
    float& along = Along(w);
    float& v = Velocity(w);
    if (std::fabs(along) < kRest) along = 0.0f;
    if (std::fabs(v) < kRest) v = 0.0f;
    if (along == 0.0f && v == 0.0f && std::fabs(across) < kRest) {
        across = 0.0f;
    } else {
        along *= kAlongDrag;
        // A damped spring: from across 4.0 at rest the velocity becomes -1.9 and across 2.1, then
        // -2.80 and -0.70, so the band swings past its rest line.
        v = (v - across * kSwingPull) * kSwingDrag;
        across += v;
    }
    // Clearing these on a free frame lets the next push sound and launch again.
    Flags(task) &= ~static_cast<uint32_t>(BandFlagTurnSound | BandFlagLaunched);
}

void PullPlayer(Task* task, int32_t n, float across, float along) {
    TaskWork* w = task->work;
    const PlayerWork* pw = PlayerWorks[n];
    const TaskWork* p = PlayerTaskWorks[n];
    if (pw == nullptr || p == nullptr) return;
    const float a = across - 0.0f;
    // The stretch: the two straight parts from the anchors to the pushed point, less the rest
    // length. It is zero when the band is undisturbed.
    const float l = std::sqrt(a * a + (kBandAnchor - along) * (kBandAnchor - along)) +
                    std::sqrt(a * a + (-kBandAnchor - along) * (-kBandAnchor - along)) - 2.0f * kBandAnchor;
    // The flag makes the pull grow with the square: a stretch of 10 gives 2.0 instead of 0.2, but
    // below 1 it is the weaker one.
    const float force = (Flags(task) & BandFlagHimo) != 0 ? kForceScale * l * l : kForceScale * l;
    const float side = across > 0.0f ? 1.0f : -1.0f;
    // The pull aims at a point on the pushed side of the rest line, 0.9 of the player's radius
    // from it, and at 0.8 of the offset along the band.
    const VECTOR point = ToWorld(
        w, {kBandCentreX + side * kReachScale * pw->params.radius, kBandCentreY, along * kAlongPoint});
    const float dx = point.x - p->position.x, dz = point.z - p->position.z;
    const float len = std::sqrt(dx * dx + dz * dz);
    // Skipped when the player stands exactly on the point, where the direction would divide by
    // zero.
    if (len > 0.0f) SetPlayerPushByWeight(n, dx / len * force, 0.0f, dz / len * force);
    if (force > pw->params.gravity && PlayerMotionWorks[n] != nullptr)
        PlayerMotionWorks[n]->push.y += pw->params.gravity;
}

void Launch(Task* task, int32_t n) {
    TaskWork* w = task->work;
    const MotionWork* m = PlayerMotionWorks[n];
    if (m == nullptr || PlayerWorks[n] == nullptr) return;
    const VECTOR& sp = m->speed;
    const float s = std::sqrt(sp.x * sp.x + sp.y * sp.y + sp.z * sp.z);
    if (!(s > kLaunchSpeedMin)) return;
    // Negative because the launch runs backward along the heading the player came in on. Speed 2
    // gives -5.9; fmax limits the size to kBandLaunchMax.
    const float v = std::fmax(-(kLaunchScale * s) - kLaunchBase, -kBandLaunchMax);
    int32_t h = Heading(task);
    if ((Flags(task) & BandFlagSteps45) != 0) h &= kSteps45Mask;
    // Numbered bands form a chain: band 3 aims at band 4 if that one is present and lies within
    // the cone.
    if (w->userByte != 0) {
        if (const Task* next = FindBand(w->userByte + 1)) {
            const VECTOR to = ToLocalVector(
                w, {next->work->position.x - w->position.x, 0.0f, next->work->position.z - w->position.z});
            // The heading whose launch (backward along it) runs straight at the next band.
            const int32_t direction = TurnOf(-to.x, -to.z);
            if (DiffAngleAbs(h, direction) < kAimCone) h = direction;
        }
    }
    // The heading is in the band's frame; adding the band's angle makes it a world direction.
    const int32_t a = h + w->angle.y;
    const float lx = v * hxCos(a), lz = -v * hxSin(a);
    // Converts the launch direction to a yaw: along positive x gives 0x4000, along positive z
    // gives 0.
    SetPlayerAngle(n, PlayerTaskWorks[n]->angle.x, kQuarterTurn - ToAngle16(std::atan2(lz, lx)),
                   PlayerTaskWorks[n]->angle.z);
    BouncePlayer(n, lx, 0.0f, lz);
    PlayerWorks[n]->noInputTimer = kLaunchLock;
    Flags(task) |= BandFlagLaunched;
}

// True when the motion reverses or stalls against last frame's velocity: with velocity 0.4 and
// previous 3.0, an across of 2.9 qualifies. A zero velocity gives false.
bool TurnsBack(float velocity, float across, float previous) {
    return (velocity < 0.0f && across >= previous) || (velocity > 0.0f && across <= previous);
}

} // namespace

uint16_t SetBandModeFlags(float scaleX, float scaleY) {
    uint16_t flags = 0;
    // Truncated and then taken modulo 3, so 4.7 acts as mode 1 and -0.5 as mode 0; from -1 down no
    // flags are set.
    const int32_t x = static_cast<int32_t>(scaleX), y = static_cast<int32_t>(scaleY);
    if (x >= 0) {
        const uint16_t byMode[3] = {BandFlagSpring, BandFlagSpring | BandFlagSteps45, BandFlagRubber};
        flags |= byMode[x % 3];
    }
    if (y >= 0 && y % 3 == 1) flags |= BandFlagHimo;
    if (y >= 0 && y % 3 == 0) flags |= BandFlagStretchRead;
    return flags;
}

void InitElasticBandLoader(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    InitElasticBand(task);
}

void InitElasticBand(Task* task) {
    TaskWork* w = task->work;
    // Fails before the destructor is installed and the band counted, so bandCount is not lowered
    // for a band that was never added.
    if (task->work4 == nullptr || CreateCollision(task, kShapes, 3, kCollisionKind) == 0) {
        DestroyTask(task);
        return;
    }
    Flags(task) = SetBandModeFlags(w->scale.x, w->scale.y);
    const float number = w->scale.z;
    // The range check comes before the cast: 255.9 becomes 255, while 256 or a negative value
    // becomes 0, meaning unnumbered.
    w->userByte = number > 0.0f && number < 256.0f ? static_cast<uint8_t>(number) : 0;
    w->userWord = kPushedRecently;
    w->subMode = 0;
    Across(w) = Along(w) = Velocity(w) = 0.0f;
    Heading(task) = 0;
    // The first band clears the list, so no pointers from earlier bands remain for FindBand to
    // follow.
    if (TolviskWork.bandCount == 0)
        for (void*& slot : TolviskWork.bands)
            slot = nullptr;
    ++TolviskWork.bandCount;
    if (w->userByte != 0)
        for (void*& slot : TolviskWork.bands)
            if (slot == nullptr) {
                slot = task;
                break;
            }
    task->exec = ElasticBandExec;
    task->display = DrawElasticBand;
    task->destructor = ReleaseElasticBand;
}

// Both tables hold raw task pointers, so each reference to this band is cleared along with the
// count.
void ReleaseElasticBand(Task* task) {
    if (TolviskWork.bandCount > 0) --TolviskWork.bandCount;
    for (void*& slot : TolviskWork.bands)
        if (slot == task) slot = nullptr;
    LetGo(task);
}

bool IsPlayerAtBand(Task* band, int32_t n) {
    const TaskWork* p = PlayerTaskWorks[n];
    TaskWork* w = band->work;
    if (p == nullptr || p->collision == nullptr || p->collision->shapeCount < 1 || w->collision == nullptr)
        return false;
    VECTOR centre{}, player{};
    GetShapeWorldCentre(w, &w->collision->shapes[kBandShape], &centre);
    GetShapeWorldCentre(p, &p->collision->shapes[0], &player);
    const float size = p->collision->shapes[0].a;
    const float dx = player.x - centre.x, dz = player.z - centre.z;
    const float reach = kBandRadius + size;
    // A rough test against the disc, widened by the player's radius: 34 plus it sideways and 4
    // plus it in height. GetBandContact then decides on real contact.
    return dx * dx + dz * dz <= reach * reach && std::fabs(player.y - centre.y) <= kBandHeight + size;
}

int32_t GetBandContact(int32_t* heading, const VECTOR* speed, Task* band, const VECTOR* position, float reach,
                       float* across, float* along) {
    TaskWork* w = band->work;
    const VECTOR rest = ToWorld(w, {kBandCentreX, kBandCentreY, 0.0f});
    // Measured from the band's rest middle, so x is the distance across the rest line and z the
    // place along it.
    const VECTOR p = ToLocalVector(w, {position->x - rest.x, position->y - rest.y, position->z - rest.z});
    const VECTOR v = ToLocalVector(w, *speed);
    float a = 0.0f;
    if (w->userWord < kPushedRecently) {
        // The side of an ongoing push is kept, even if the player crosses the rest line. With
        // reach 4 and across negative, x 1 gives -3, and contact ends once x exceeds 4.
        if (Across(w) < 0.0f) {
            if (!(p.x <= reach)) return 0;
            a = p.x - reach;
        } else {
            if (!(p.x >= -reach)) return 0;
            a = p.x + reach;
        }
    } else {
        // For a new contact, x less the velocity is about where the player was a frame ago, and
        // its sign tells the side they came from. With reach 4, x 2 and velocity -1 they came from
        // the positive side, giving -2.
        if (reach >= p.x && p.x > v.x)
            a = p.x - reach;
        else if (p.x >= -reach && p.x < v.x)
            a = p.x + reach;
        else
            return 0;
        *heading = TurnOf(v.x, v.z);
    }
    *across = a;
    *along = p.z;
    return 1;
}

void ElasticBandExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // Drawn before the update, so the picture shows the state left by the previous step.
    DrawElasticBand(task);
    const float previous = Across(w);
    const float velocity = Velocity(w);
    float across = previous, along = Along(w);
    int32_t counter = w->userWord;
    int32_t pusher = w->subMode;
    const auto tryPlayer = [&](int32_t n) {
        if (PlayerTaskWorks[n] == nullptr || PlayerMotionWorks[n] == nullptr || PlayerWorks[n] == nullptr)
            return false;
        if (!IsPlayerAtBand(task, n)) return false;
        // Works on a copy, so a failed contact leaves the heading of the last push intact.
        int32_t heading = Heading(task);
        const float reach = kReachScale * PlayerWorks[n]->params.radius;
        if (GetBandContact(&heading, &PlayerMotionWorks[n]->speed, task, &PlayerTaskWorks[n]->position, reach,
                           &across, &along) == 0)
            return false;
        counter = 0;
        pusher = n;
        Heading(task) = heading;
        return true;
    };
    // A band held by player 0 tests only that player; when player 1 pushed last, player 0 is tried
    // first and can take over.
    if (counter >= kPushedRecently || pusher == 1) {
        for (int32_t n = 0; n < kPlayers; ++n)
            if (tryPlayer(n)) break;
    } else {
        tryPlayer(pusher);
    }
    // The stored counter is at least 1, so zero can only come from a contact found in this step.
    const bool pushed = counter == 0;
    if (pushed || std::fabs(across) > kRest || std::fabs(along) > kRest) {
        CollisionShape& band = w->collision->shapes[kBandShape];
        band.offset = {kBandCentreX + across, kBandCentreY, along};
        // The radius grows with the displaced disc, so the collision bounds still cover band and
        // posts.
        SetCollisionRadius(w->collision,
                           std::sqrt(band.offset.x * band.offset.x + band.offset.z * band.offset.z) +
                               kBroadExtra);
    }
    // The posts stand solid at rest too.
    RegisterCollision(w);
    // Written back before the branches, because Settle works on the stored values.
    Across(w) = across;
    Along(w) = along;
    // A player can be held by one band at a time; a second band they touch lets go and swings
    // freely.
    if (!pushed || (HeldBand(pusher) != nullptr && HeldBand(pusher) != task)) {
        LetGo(task);
        Settle(task);
    } else if (std::fabs(across) > kRest) {
        PullPlayer(task, pusher, across, along);
        TolviskWork.heldBands[pusher] = task;
        // Needs a deflection above 0.8 and a turning point, and the flag limits it to once a push.
        if (std::fabs(across) > kTurnSoundAcross && (Flags(task) & BandFlagTurnSound) == 0 &&
            TurnsBack(velocity, across, previous)) {
            PlaySE(kTurnSound, nullptr, 0, 0);
            StartVibration(0, 0);
            Flags(task) |= BandFlagTurnSound;
        }
        if (std::fabs(across) > kLaunchAcross && (Flags(task) & BandFlagSpring) != 0 &&
            (Flags(task) & BandFlagLaunched) == 0 && TurnsBack(velocity, across, previous))
            Launch(task, pusher);
        // The last movement is kept as the velocity, so a released band goes on swinging at that
        // speed.
        Velocity(w) = across - previous;
    } else {
        Velocity(w) = across - previous;
    }
    // Held at the maximum so that the 16-bit counter cannot wrap negative and pass for a recent
    // push.
    w->userWord = static_cast<int16_t>(counter < kCounterMax ? counter + 1 : kCounterMax);
    w->subMode = static_cast<uint8_t>(pusher);
}

BandState GetBandState(const Task* band) {
    TaskWork* w = band->work;
    return {Across(w),   Along(w),  Velocity(w), static_cast<uint16_t>(band->work4->words[1].u),
            w->userWord, w->subMode};
}

void DrawElasticBand(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(GetBandFrame(), 1.0f);
    MODEL* band = GetBandModel();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, kBandCentreX, kBandCentreY, 0.0f);
    const float across = Across(w), along = Along(w);
    if (across != 0.0f || along != 0.0f) {
        const VECTOR* rest = GetBandRestPoints();
        const VECTOR* stretched = GetBandStretchedPoints();
        // Across -4.95 gives 1, the fully stretched points; positive values go negative and
        // extrapolate to the other side, so 2.475 gives -0.5.
        const float t = -across * kStretchScale;
        for (int32_t i = 0; i < kBandPoints; ++i) {
            VECTOR p{rest[i].x + (stretched[i].x - rest[i].x) * t,
                     rest[i].y + (stretched[i].y - rest[i].y) * t,
                     rest[i].z + (stretched[i].z - rest[i].z) * t};
            // Only points near the middle slide along the band; the ends stay at the posts.
            if (std::fabs(p.z) < kMiddle) p.z += along;
            band->points[i] = p;
        }
        DrawModel(band);
        // The model's own points were overwritten, so they are put back for the next draw, which
        // may use them as they stand.
        for (int32_t i = 0; i < kBandPoints; ++i)
            band->points[i] = rest[i];
    } else {
        DrawModelClip(band, 1.0f);
    }
    hxPopMatrix1();
    hxPopMatrix1();
}
