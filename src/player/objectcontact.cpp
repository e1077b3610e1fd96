/*
 * Works from the contact that the collision pass left in work->collision: the last partner, its
 * shape index and the contact flags. PlayerMoveStep is the per-frame entry. It first lets the
 * contact rewrite the world velocity in motion->speed, then runs the land movement on the result,
 * so the contact must be resolved before the position moves. Push vectors point out of the object
 * toward the player, which is why code that faces or presses the object negates them. The load
 * helpers feed the choice between pressing squarely on an object and glancing off it.
 */
#include "player/objectcontact.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/hitquery.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/trig.h"
#include "player/landmove.h"
#include "player/landvec.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

using namespace landvec;

namespace {

// Weight classes (a TaskWork's id byte) and the loads they give.
enum : uint8_t { kWeightLight = 4, kWeightMedium = 5, kWeightLarge = 6, kWeightHeavy = 7 };
constexpr int32_t LoadLight = 0x200;
constexpr int32_t LoadPushable = 0x400;
// 0x600 contains the 0x400 bit, so the mask test in PlayerMoveStep accepts this load as pushable
// too, while 0x200 and 0x800 fail it.
constexpr int32_t kLoadLarge = 0x600;
constexpr int32_t LoadHeavy = 0x800;

// TaskWork flags of players and of the objects they touch.
constexpr uint16_t kWorkHolding = 0x0800;
constexpr uint16_t kWorkCarriable = 0x0040;
constexpr uint16_t kWorkBeingHeld = 0x1000;
constexpr uint8_t kCatcherId = 12;

constexpr uint8_t ShapePushMask = 0x07;
constexpr uint32_t kShapePlayersSlide = 0x2000;

constexpr float kHardHitSpeed = 15.0f;
constexpr float kHeadOnDot = -0.98f;
constexpr float kSteerMinSpeed = 1.0f;
// Angles count 0x10000 to a full turn: this is 67.5 degrees to either side, and the flip limit
// below is 135 degrees.
constexpr int32_t kCatchHalfWidth = 0x3000;
constexpr int32_t kHeadingFlip = 0x6000;
constexpr int32_t kWantedTurnStep = 0x800;
constexpr int32_t kFaceTurnStep = 0xC00;
constexpr float kObjectPress = -0.5f;

constexpr int16_t kPinballLevel = 9;

int32_t& WantedHeading(MotionWork* motion) {
    return motion->words[kMotionWordWantedHeading].i;
}

// A task whose exec has become FreeTask is on its way out and counts as gone, although its memory
// can still be read.
bool IsAlive(const Task* task) {
    return task != nullptr && task->exec != nullptr && task->exec != FreeTask;
}

CollisionInfo* PartnerInfo(const TaskWork* work) {
    return work->collision != nullptr ? work->collision->lastPartner : nullptr;
}

TaskWork* PartnerWork(const TaskWork* work) {
    const CollisionInfo* p = PartnerInfo(work);
    return p != nullptr && p->owner != nullptr ? p->owner->work : nullptr;
}

// The stored index is checked against the partner's shape count, so a partner without shapes or
// with an index out of range gives null instead of a bad pointer.
const CollisionShape* PartnerShape(const TaskWork* work) {
    const CollisionInfo* p = PartnerInfo(work);
    if (p == nullptr || p->shapes == nullptr) return nullptr;
    const int16_t j = work->collision->lastPartnerShape;
    return j >= 0 && j < p->shapeCount ? &p->shapes[j] : nullptr;
}

const CollisionShape* BodyShape(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    return info != nullptr && info->shapes != nullptr && info->shapeCount > 0 ? &info->shapes[0] : nullptr;
}

// The collision pass left a push-out side contact with the object (bits 0x10 and 0x04) and the player
// was not hit by an attack.
bool PushContact(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    if (info == nullptr) return false;
    constexpr uint16_t both = CollisionPushed | CollisionSide;
    return (info->flags & both) == both && !(work->flags & CollisionWorkDamaged);
}

// The same object weighs differently by character: class 5 gives 0x400 to the common group but
// 0x600 to Dunmo, and class 6 gives 0x600 to Dunmo but 0 to the others.
int32_t LoadOf(int32_t character, uint8_t weightClass) {
    const bool common = character == kCharacterTorvo || character == kCharacterKipo ||
                        character == kCharacterBrudo || character == kCharacterLirra ||
                        character == kCharacterQ408;
    const bool dunmo = character == kCharacterDunmo;
    if (!common && !dunmo) return 0;
    switch (weightClass) {
    case kWeightLight:
        return LoadLight;
    case kWeightMedium:
        return dunmo ? kLoadLarge : LoadPushable;
    case kWeightLarge:
        return dunmo ? kLoadLarge : 0;
    case kWeightHeavy:
        return LoadHeavy;
    default:
        return 0;
    }
}

// Turns x toward z for a positive angle, the same sense as HeadingOf: 0x4000 takes (1, 0) to (0,
// 1), whose heading is 0x4000.
float Horizontal16(int32_t angle, float x, float z, float* outZ) {
    const float c = hxCos(angle), s = hxSin(angle);
    *outZ = x * s + z * c;
    return x * c - z * s;
}

int32_t HeadingOf(float x, float z) {
    return ToAngle16(std::atan2(z, x));
}

} // namespace

int32_t GetPlayerLoadWeight(TaskWork* work) {
    if (work == nullptr) return 0;
    const int32_t n = PlayerNumberOf(work);
    // The PlayerWork is used only when the slot really belongs to this work. Otherwise it stays
    // null, and a work with the holding flag then reports a load of 0.
    const PlayerWork* player = n < kPlayerSlotCount && PlayerTaskWorks[n] == work ? PlayerWorks[n] : nullptr;
    const TaskWork* object = nullptr;
    // A held object decides alone. While the flag is set, a dead or incomplete held task gives 0
    // and the touched object is not considered.
    if (work->flags & kWorkHolding) {
        const Task* held = player != nullptr ? player->heldObject : nullptr;
        if (!IsAlive(held) || held->motionWork == nullptr || held->work == nullptr ||
            held->work->collision == nullptr)
            return 0;
        object = held->work;
    } else {
        const CollisionInfo* info = work->collision;
        constexpr uint16_t touched = CollisionHitNow | CollisionSide;
        if (info == nullptr || (info->flags & touched) != touched || (work->flags & CollisionWorkDamaged))
            return 0;
        object = PartnerWork(work);
        // An object that someone already carries puts no load on a player who merely touches it.
        if (object == nullptr || !(object->flags & kWorkCarriable) || (object->flags & kWorkBeingHeld))
            return 0;
    }
    return LoadOf(CharacterIdOf(work), object->id);
}

int32_t IsPlayerTouchingHeavyObject(TaskWork* work) {
    const TaskWork* partner = work != nullptr ? PartnerWork(work) : nullptr;
    return partner != nullptr && partner->id == kWeightHeavy ? 1 : 0;
}

void PushTouchedHeavyObject(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!IsPlayerTouchingHeavyObject(work)) return;
    VECTOR v{};
    if (!CalcHitPushVector(work, &v)) return;
    // Flattened before normalising, so a tilted contact still gives a horizontal direction of full
    // length.
    v.y = 0.0f;
    v = Unit(v);
    const CollisionInfo* partner = PartnerInfo(work);
    // The owner can be followed without a test because IsPlayerTouchingHeavyObject has already
    // found a partner work through it.
    MotionWork* target = partner->owner->motionWork;
    if (target == nullptr) return;
    const AnimCtrl& anim = player->anim;
    float frames = 0.0f;
    if (anim.table != nullptr) {
        const CharAnimEntry& entry = anim.table[anim.curAnim];
        if (entry.action != nullptr && entry.action->motion != nullptr)
            frames = static_cast<float>(entry.action->motion->frameCount);
    }
    const float half = frames / 2.0f;
    float ratio = 0.0f;
    // A triangle over the animation: with 40 frames, frame 10 gives 0.5, frame 20 gives 1 and
    // frame 30 gives 0.5 again. Without a motion the ratio stays 0 and a zero push is written.
    if (half > 0.0f) ratio = anim.frame <= half ? anim.frame / half : (frames - anim.frame) / half;
    target->push = Scale(v, -ratio);
}

int32_t PlayerFaceContactObject(TaskWork* work, MotionWork* motion) {
    VECTOR v{};
    if (work == nullptr || !CalcHitPushVector(work, &v)) return 0;
    // The wanted heading moves toward the object first, then the body follows it with a larger
    // step, so the body can catch up. Both turns are already applied when a later test returns 0.
    WantedHeading(motion) = AdjustAngle(WantedHeading(motion), HeadingOf(-v.x, -v.z), kWantedTurnStep);
    work->angle.y = AdjustAngle(work->angle.y, WantedHeading(motion), kFaceTurnStep);
    const TaskWork* partner = PartnerWork(work);
    const CollisionShape* body = BodyShape(work);
    if (partner == nullptr || body == nullptr) return 0;
    float reach;
    switch (partner->id) {
    case kWeightLight:
        reach = 2.22f;
        break;
    case kWeightMedium:
        reach = 7.5f;
        break;
    case kWeightLarge:
        reach = 27.5f;
        break;
    default:
        return 0;
    }
    // Reach is measured from the centre of the player's body shape, so its radius is added: class
    // 5 with a radius of 3 gives 10.5.
    reach += body->a;
    VECTOR centre{};
    GetShapeWorldCentre(work, body, &centre);
    VECTOR d = Sub(partner->position, centre);
    d.y = 0.0f;
    if (Length(d) >= reach) {
        // The push vector points away from the object, so subtracting it brings the player back
        // toward it.
        work->position = Sub(work->position, v);
        PlayerPushedOutFlag = 1;
    }
    return 1;
}

void PlayerSteerAlongContact(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (!(work->flags & kTaskWorkGroundMask) || Length(motion->speed) < kSteerMinSpeed || !PushContact(work))
        return;
    VECTOR h{};
    if (!CalcHitPushVector(work, &h)) return;
    player->pushOut = h;
    h = Unit(h);
    // The cross product lies in both the contact plane and the ground plane. It vanishes when the
    // two normals are parallel, and then the velocity is left alone, though pushOut is already
    // stored.
    VECTOR l = Unit(Cross(h, player->groundNormal));
    if (IsNull(l)) return;
    const VECTOR old = motion->speed;
    // The line has two directions. The one nearer the old velocity is taken so that the player is
    // not sent backwards, and the old length is then restored.
    if (Dot(l, old) < 0.0f) l = Neg(l);
    motion->speed = Scale(l, Length(old));
    const VECTOR a = Unit(old), b = Unit(motion->speed);
    work->angle.y -= GetAngleBetweenVectors(&a, &b, &player->groundNormal);
    // If the turned body ends more than 135 degrees from the wanted heading it is facing
    // backwards, so half a turn is added before the wanted heading is overwritten.
    if (DiffAngleAbs(work->angle.y, WantedHeading(motion)) > kHeadingFlip) work->angle.y += 0x8000;
    WantedHeading(motion) = work->angle.y;
}

int32_t PlayerMoveOnLandDispatch(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const GameStateWords& gs = GetGameState();
    if (gs.level == kPinballLevel && (gs.act == 2 || gs.act == 3))
        return PlayerMoveOnLandPinball(work, motion, player);
    return PlayerMoveOnLand(work, motion, player);
}

int32_t PlayerMoveStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    player->pushOut = {0.0f, 0.0f, 0.0f};
    // The copy must come before the clearing, or the previous frame's flags are lost.
    player->prevSurfaceFlags = player->surfaceFlags;
    player->surfaceFlags = 0;
    int32_t result = 0;
    const CollisionShape* partnerShape = PartnerShape(work);
    const float S = player->localSpeed.x;
    if (PushContact(work) && partnerShape != nullptr && (partnerShape->push & ShapePushMask) != 0) {
        VECTOR h{};
        CalcHitPushVector(work, &h);
        player->pushOut = h;
        const VECTOR hn = Unit(h);
        const VECTOR vn = Unit(motion->speed);
        // Negative while the player moves into the object, -1 when dead on, and 0 or more when
        // sliding past or leaving.
        const float dot = Dot(vn, hn);
        const PhysicsParams& p = player->params;
        // Speed bands are tested from the fastest down. At 15 or more the direction does not
        // matter, so even a grazing contact is a hard hit.
        if (S >= kHardHitSpeed) {
            result = 2;
            ResetPlayerVelocity(motion, player);
        } else if (S >= p.dashSpeed && dot < kHeadOnDot) {
            result = 2;
            motion->speed.x = 0.0f;
            motion->speed.z = 0.0f;
        } else if (S >= p.jogSpeed && dot < 0.0f) {
            result = 1;
            const CollisionShape* body = BodyShape(work);
            const bool round = partnerShape->form == ShapeSphere || partnerShape->form == ShapeCylinder;
            const int32_t defence = body != nullptr ? (body->damage >> ShapeDefenceShift) & 3 : 0;
            const int32_t attack = partnerShape->damage & ShapeAttackMask;
            // Deflection needs a round partner larger than the player's body and a defence not
            // below its attack value. If one of these fails, the result is still 1 but the
            // velocity stays as it was.
            if (round && body != nullptr && body->a < partnerShape->a && defence >= attack) {
                // With a level unit velocity and radii 3 and 7 this is 0.1, a turn of about 5.7
                // degrees. fmin keeps asin inside its domain when the radii sum to less than 1.
                const float sine = std::sqrt(vn.x * vn.x + vn.z * vn.z) / (body->a + partnerShape->a);
                int32_t t = ToAngle16(std::asin(std::fmin(1.0f, sine)));
                // Compares the heading into the object with the velocity's heading to pick the
                // side. A negative turn is written as 0x10000 - t, and the same t then turns
                // velocity and body together.
                if (DiffAngle(HeadingOf(hn.x, hn.z) + 0x8000, HeadingOf(vn.x, vn.z)) < 0) t = 0x10000 - t;
                float z = 0.0f;
                const float x = Horizontal16(t, motion->speed.x, motion->speed.z, &z);
                motion->speed.x = x;
                motion->speed.z = z;
                work->angle.y += t;
            }
        } else {
            result = 1;
            if (dot < 0.0f) {
                if (GetPlayerLoadWeight(work) & LoadPushable) {
                    // Against a pushable load the player walks straight at the surface, whatever
                    // angle it came in at.
                    motion->speed.x = -S * hn.x;
                    motion->speed.z = -S * hn.z;
                } else if (partnerShape->flags & kShapePlayersSlide) {
                    PlayerSteerAlongContact(work, motion, player);
                } else {
                    // Adding the push direction bends the course off the surface: velocity (0.6,
                    // 0.8) against a push of (-1, 0) gives (-0.4, 0.8), about (-0.45, 0.89) once
                    // normalised, then scaled to the old speed.
                    const VECTOR d = Unit(VECTOR{vn.x + hn.x, 0.0f, vn.z + hn.z});
                    motion->speed.x = S * d.x;
                    motion->speed.z = S * d.z;
                }
            }
        }
    } else if (work->collision != nullptr && (work->collision->flags & CollisionHitNow)) {
        const CollisionInfo* partner = PartnerInfo(work);
        const Task* owner = partner != nullptr ? partner->owner : nullptr;
        // The owner pointer is tested against the heap before it is followed, since the partner
        // record may name a task that no longer exists.
        const TaskWork* pw = owner != nullptr && GameHeapContains(owner) ? owner->work : nullptr;
        // The two angles run in opposite senses, hence 0x4000 minus the player's: a player at
        // 0x1000 becomes 0x3000 and is caught by an object whose angle lies between 0 and 0x6000,
        // ends excluded.
        if (pw != nullptr && pw->id == kCatcherId && (work->flags & kTaskWorkOnGround) &&
            player->localSpeed.y <= 0.0f &&
            (S >= player->params.jogSpeed || (work->flags & kTaskWorkRolled)) &&
            DiffAngleAbs(0x4000 - work->angle.y, pw->angle.y) < kCatchHalfWidth) {
            result = 3;
            ResetPlayerVelocity(motion, player);
        }
    }

    // Read before the land movement, which may change the flags; the test below needs the state
    // from before the move.
    const bool onObject = (work->flags & kTaskWorkOnObject) != 0;
    const int32_t land = PlayerMoveOnLandDispatch(work, motion, player);
    // The land movement runs after every contact outcome, but its result is reported only when the
    // contact gave none.
    if (result == 0) result = land;
    // The player stood on an object and the land offered no ground, so it takes its own up axis as
    // the normal, is pressed 0.5 along its down axis (the vertical part only) and loses its
    // vertical speed, which keeps it against the object.
    if (onObject && !(work->flags & kTaskWorkOnGround)) {
        VECTOR up{0.0f, 1.0f, 0.0f};
        LocalToWorldVector(work, &up);
        player->groundNormal = up;
        VECTOR press{0.0f, kObjectPress, 0.0f};
        LocalToWorldVector(work, &press);
        work->position.y += press.y;
        motion->speed.y = 0.0f;
    }
    return result;
}
