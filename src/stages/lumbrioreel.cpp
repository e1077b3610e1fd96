/*
 * Runs two kinds of turning object: a reel that pays rings when struck and a tube that carries the
 * player round. ReelExec draws, moves the spin and the lamp picture on, then handles a pending
 * strike, whose boost and hop die away over later steps. TubeExec replaces its moving ground on
 * each step and hands the old node to TurnLumbrioTube, which tells a clinging player from any
 * other. Both objects keep their state in the task's work, so the loaders must run before the
 * other routines.
 */
#include "stages/lumbrioreel.h"

#include "characters/brudo.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/lumbrio.h"
#include "content/lumbriomech.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/effects.h"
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

namespace {

constexpr uint8_t kPush = 0x77;
constexpr uint32_t kCollisionKind = 4;
constexpr float kRadians = 6.283184f;
constexpr float kReelRange = 360010.0f, kTubeRange = 62510.0f;

const CollisionShape kReelShapes[2] = {
    {0, ShapeSphere, kPush, 0xE0, ShapeDamageable, {0.0f, -6.0f, 0.0f}, 22.0f, 0.0f, 0.0f, 0.0f, {}},
    {0, ShapeBox, kPush, 0xE0, ShapeDamageable, {0.0f, 19.0f, 0.0f}, 1.5f, 3.0f, 11.0f, 0.0f, {}},
};
constexpr float kBoost = 4.0f, kBoostDecay = 0.985f, kSpentSlow = 0.98f;
constexpr float kHopStart = 0.01f, kHopSpeed = 1.0f, kHopGravity = 0.12f, kHopShow = 0.8f;
constexpr int32_t kStrikeSound = 11;
constexpr float kSmokeSize = 8.0f, kSmokeDistance = 22.0f, kRingDrop = 6.0f, kViewRadius = 25.0f;

float& HopHeight(Task* task) {
    return task->work4->words[0].f;
}

} // namespace

void LoadReel(Task* task) {
    if (CheckRangeOutDist(task, kReelRange) != 0) return;
    TaskWork* w = task->work;
    // The hop height lives in work4 and HopHeight reads it unchecked, so a reel without that block
    // is removed here.
    if (task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    w->angle.x = w->angle.z = 0;
    CreateCollision(task, kReelShapes, 2, kCollisionKind);
    w->user1.f = 0.0f;
    HopHeight(task) = 0.0f;
    w->userWord = 0;
    w->userByte = kReelStrikes;
    w->mode = 0;
    w->user0.i = static_cast<int32_t>(StageRandomUnit() * 65536.0f);
    // When the copies can't be made, the flag holds the lamp on picture 0 and stops ReelDestroy
    // from releasing them.
    if (!CreateUvFrames(GetLumbrioMechArt().reelFrames, kReelPictures)) w->flags |= kNoFlipBook;
    task->exec = ReelExec;
    task->display = ReelDisplay;
    task->destructor = ReelDestroy;
}

void ReelDestroy(Task* task) {
    if (FlipBookLive(task->work)) ReleaseUvFrames(GetLumbrioMechArt().reelFrames, kReelPictures);
}

void ReelExec(Task* task) {
    if (CheckRangeOutDist(task, kReelRange) != 0) return;
    TaskWork* w = task->work;
    ReelDisplay(task);
    // scale.y is in degrees a step and the boost adds to a base factor of 1. At scale.y 2 and
    // boost 4 the step is 10 degrees, which truncates to 1820 of the 65536 units in a turn.
    w->user0.i += static_cast<int32_t>((1.0f + w->user1.f) * w->scale.y * 65536.0f / 360.0f);
    if (w->scale.z >= 0.0f) {
        const int32_t picture =
            AdvanceUvPicture(w->subMode, &w->userWord, static_cast<int32_t>(w->scale.z), kReelPictures);
        w->subMode = static_cast<uint8_t>(FlipBookLive(w) ? picture : 0);
    }
    CollisionInfo* c = w->collision;
    // Cleared on every step and set again below only once the wait is over. A spent reel skips
    // that branch, so it never gets the flag back.
    if (c != nullptr) c->flags &= static_cast<uint16_t>(~CollisionNearTarget);
    if (w->userByte > 0) {
        if ((w->flags & CollisionWorkDamaged) != 0) {
            w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
            KnockPlayerAwayStrong(w);
            // userByte is read before it is decremented, so the first strike scatters 4 rings and
            // the last one 1, 10 in all.
            ScatterRingsAt(w->position.x, w->position.y - kRingDrop, w->position.z, w->userByte);
            --w->userByte;
            w->user1.f = kBoost;
            PlaySE(kStrikeSound, nullptr, 0, 0);
            StartVibration(0, 0);
            const VECTOR up{0.0f, 0.1f, 0.0f};
            CreateSmokeTowardCamera(&w->position, &up, kSmokeSize, kSmokeDistance);
            // A height above zero is what lets the hop code below run. It starts in this same step
            // with speed 0.88 and height 0.89, tops out at 3.69 on the eighth step and is back at
            // 0 on the sixteenth.
            HopHeight(task) = kHopStart;
            w->scale.x = kHopSpeed;
            w->mode = 0;
        } else if (w->mode + 1 > kReelNoTarget - 1) {
            // The count runs from 1 to 59 and becomes 60 on the sixtieth step after a strike,
            // where it is held. A newly loaded reel starts at 0 and waits just as long.
            w->mode = kReelNoTarget;
            if (c != nullptr) c->flags |= CollisionNearTarget;
        } else {
            ++w->mode;
        }
    }
    if (w->userByte == 0) {
        // From the last strike on, the spin loses 2 percent a step, and the negative scale.z shuts
        // off the picture change above.
        w->scale.y *= kSpentSlow;
        w->scale.z = -1.0f;
    }
    w->user1.f *= kBoostDecay;
    if (HopHeight(task) > 0.0f) {
        w->scale.x -= kHopGravity;
        HopHeight(task) = std::fmax(HopHeight(task) + w->scale.x, 0.0f);
    }
    if (c != nullptr) {
        c->shapes[1].rot.y = w->user0.i;
        RegisterCollision(w);
    }
}

void ReelDisplay(Task* task) {
    if (CheckRangeOutDist(task, kReelRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, kViewRadius) == 0) return;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    const int32_t picture = w->subMode;
    // Picture 0 is the model's own UVs, so picture 1 uses entry 0. The art is shared, so
    // RestoreUvFrame has to follow the draw or the next reel could show this picture.
    if (picture > 0 && picture <= kReelPictures) ApplyUvFrame(&art.reelFrames[picture - 1], 1);
    const float hop = HopHeight(task);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + kHopShow * hop, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(art.reelPost, 1.0f);
    hxRotateY(nullptr, w->user0.i);
    // The post has already risen by 0.8 of the hop, so the reel rises by 1.8 times it: at a hop of
    // 3.69 the post is up 2.95 and the reel 6.64.
    hxTranslate(nullptr, 0.0f, hop, 0.0f);
    DrawObjectClip(art.reel, 1.0f);
    hxPopMatrix1();
    RestoreUvFrame(art.reelFrames, kReelPictures);
}

namespace {

constexpr int32_t kTubeReach = 200;
constexpr uint32_t kTubeLand = 0x80u;
constexpr float kClingRadius = 20.0f, kClingTolerance = 3.0f, kClingMin = 0.1f, kLandCeiling = 140.0f;
constexpr int32_t kClimbing = 5;
const CollisionShape kTubeTop{0,     ShapeCylinder, kPush, 0,    0, {0.0f, 172.5f, 0.0f},
                              15.0f, 18.5f,         0.0f,  0.0f, {}};

int32_t KindOf(const TaskWork* w) {
    return static_cast<int32_t>(w->subMode) % kTubeKinds;
}
int32_t PlacedAngle(const TaskWork* w) {
    return static_cast<int16_t>(w->user1.u & 0xFFFF);
}
uint16_t ClingAngle(const TaskWork* w) {
    return static_cast<uint16_t>(w->user1.u >> 16);
}
// The masks wrap the angle and protect the placed angle in the low half: 65530 plus 27 is stored
// as 21.
void SetClingAngle(TaskWork* w, int32_t a) {
    w->user1.u = (w->user1.u & 0xFFFFu) | (static_cast<uint32_t>(a & 0xFFFF) << 16);
}

VECTOR TurnY(int32_t angle, VECTOR v) {
    const float a = float(angle) * kRadians / 65536.0f, c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

void LoadTube(Task* task, int32_t kind) {
    if (CheckRangeOutDist(task, kTubeRange) != 0) return;
    TaskWork* w = task->work;
    if (kind == 0) CreateCollision(task, &kTubeTop, 1, kCollisionKind);
    w->subMode = static_cast<uint8_t>(kind);
    w->user1.u = static_cast<uint32_t>(w->angle.y) & 0xFFFFu;
    w->user0.p = nullptr;
    w->flags &= static_cast<uint16_t>(~kTubeCling);
    w->userWord = 0;
    w->mode = 0;
    task->exec = TubeExec;
    task->display = TubeDisplay;
    task->destructor = ReleaseWorkDynamicLand;
}

} // namespace

void LoadTubeA(Task* task) {
    LoadTube(task, 0);
}
void LoadTubeB(Task* task) {
    LoadTube(task, 1);
}
void LoadTubeC(Task* task) {
    LoadTube(task, 2);
}

// Adds step to the tube's angle exactly once on each path. The previous pointer serves only as an
// address to compare with the player's contact: TubeExec has already freed that node, so nothing
// may be read through it.
void TurnLumbrioTube(Task* task, int32_t step, float radius, const OBJECT* previous) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    const PlayerWork* pw = PlayerWorks[0];
    if (p != nullptr && pw != nullptr && GetBrudoActionClass(0) == kClimbing && previous != nullptr &&
        pw->contactEntry == previous) {
        const VECTOR v{p->position.x - w->position.x, p->position.y - w->position.y,
                       p->position.z - w->position.z};
        const float d = std::sqrt(v.x * v.x + v.z * v.z);
        // Once clinging, the distance is no longer tested. The player is put at exactly radius
        // from the axis on each step and keeps their own height, so climbing still works.
        if ((w->flags & kTubeCling) != 0) {
            SetClingAngle(w, ClingAngle(w) + step);
            const VECTOR at = TurnY(ClingAngle(w), {0.0f, v.y, radius});
            SetPlayerPosition(0, w->position.x + at.x, w->position.y + at.y, w->position.z + at.z);
            w->angle.y += step;
            return;
        }
        // With a radius of 20, a player more than 17 and less than 23 units from the axis takes
        // hold. This step only records the angle; the carrying starts on the next one.
        if (d > kClingMin && std::fabs(radius - d) < kClingTolerance) {
            // The angle that puts (0, 0, radius) turned about Y where the player is.
            SetClingAngle(w, static_cast<int32_t>(std::atan2(v.x, v.z) * 65536.0f / kRadians));
            w->flags |= kTubeCling;
            w->angle.y += step;
            return;
        }
    }
    w->flags &= static_cast<uint16_t>(~kTubeCling);
    if (task->work3 != nullptr) {
        TaskWork3Block& r = task->work3->block[0];
        r.words[0].p = nullptr;
        r.words[1].i = r.words[2].i = r.words[3].i = 0;
        r.words[4].f = r.words[5].f = r.words[6].f = 0.0f;
        if (p != nullptr && (p->flags & 1) != 0) {
            const VECTOR off{p->position.x - w->position.x, 0.0f, p->position.z - w->position.z};
            const VECTOR turned = TurnY(step, off);
            // The carry is the turned offset minus the unturned one: 10 units out along z, a step
            // of 27 gives about 0.026 in x. The block was zeroed first, so an old carry can't
            // linger when the player's flag bit is off.
            r.words[4].f = turned.x - off.x;
            r.words[6].f = turned.z - off.z;
            r.words[2].i = -step;
        }
    }
    w->angle.y += step;
}

void TubeExec(Task* task) {
    if (CheckRangeOutDist(task, kTubeRange) != 0) return;
    TaskWork* w = task->work;
    TubeDisplay(task);
    // Read before the new land is added, because the player's contact still names the last step's
    // node. That node is unlinked before it is freed, so the land list doesn't keep a dead entry.
    auto* previous = static_cast<OBJECT*>(w->user0.p);
    if (previous != nullptr) {
        RemoveDynamicLand(task, previous);
        FreeDynamicLand(previous);
    }
    AddLumbrioDynamicLand(task, GetLumbrioMechArt().tubeTurn[KindOf(w)], kTubeReach, kTubeLand);
    TurnLumbrioTube(task, kTubeStep, kClingRadius, previous);
    UpdateLumbrioDynamicLand(task, kTubeReach);
    const TaskWork* p = PlayerTaskWorks[0];
    // Placed after the land update so that it has the last word on the flag: with the player more
    // than 140 units above, the ground is off whatever the update chose.
    if ((w->flags & kTaskWorkLandActive) != 0 && p != nullptr && p->position.y - w->position.y > kLandCeiling)
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    if (w->collision != nullptr) RegisterCollision(w);
    w->userWord = static_cast<int16_t>(w->userWord + 1);
}

void TubeDisplay(Task* task) {
    if (CheckRangeOutDist(task, kTubeRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    const int32_t kind = KindOf(w);
    const bool late = kind == 0;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (PlacedAngle(w) != 0) hxRotateY(nullptr, PlacedAngle(w));
    if (late)
        LateDrawModelClip(art.tubeBase[kind], 0, 1.0f);
    else
        DrawModelClip(art.tubeBase[kind], 1.0f);
    // The base stays at the placed angle and only the turning part takes the angle gained since
    // loading, 27 units a step.
    if (w->angle.y != PlacedAngle(w)) hxRotateY(nullptr, w->angle.y - PlacedAngle(w));
    if (late)
        LateDrawObjectClip(art.tubeTurn[kind], 0, 1.0f);
    else
        DrawObjectClip(art.tubeTurn[kind], 1.0f);
    hxPopMatrix1();
}
