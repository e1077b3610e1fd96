/*
 * Watches springs for a touching player, throws that player and animates the coil or plate
 * afterwards. The two upright springs share UprightExec, whose mode runs from set-up to ready, to
 * a single launch call after a touch and back to ready; isB selects the shape, re-arm time,
 * drawing and style of launch. The side spring starts in InitSpringH, which hands the task to
 * ObjectSpringH; that one launches in the same call that sees the hit, then counts a wobble down.
 * State lives in the TaskWork fields, whose meaning differs between the upright and side springs,
 * and the draw functions read what the step functions left there.
 */
#include "objects/springs.h"

#include <bit>
#include <cmath>

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "content/objectmodels.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/objectmath.h"
#include "objects/placedobject.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

namespace {

enum : uint8_t { kSpringSetUp = 0, kSpringReady = 1, kSpringLaunch = 2 };
enum : uint8_t { kSideResting = 0, kSideWobbling = 1 };

constexpr uint32_t kSpringKind = 4;
// The record flag that offers the spring as a near target to the players.
constexpr uint16_t kSpringTargetFlag = CollisionNearTarget;
constexpr int32_t kSoundSpring = 9;
constexpr int32_t kVibrationLength = 4;

constexpr int32_t kActionSnap = 12;
constexpr int32_t kActionNeutral = 24;

// Upright springs.
constexpr float kLaunchBase = 5.0f;
// At 180 degrees the sine is 0, so a resting spring has no compression whatever its amplitude.
constexpr float kRestAngle = 180.0f;
constexpr float kStartAmplitude = 0.5f;
constexpr float kAmplitudeScale = 0.6f;
constexpr float kSettleAngle = 290.0f;
constexpr float kLaunchAngle = 270.0f;
constexpr float kLaunchSpeed = 20.0f;
constexpr float kWobbleSpeed = 18.0f;
constexpr float kWobbleSpeedB = 15.0f;
constexpr float kLaunchCompression = 0.1f;
// A spring reacts once its counter exceeds this. After set-up the plain spring needs 11 ready
// calls and the B spring one, as it starts at 10; after a launch they need 11 and 6.
constexpr int16_t kArmAfter = 10;
constexpr int16_t kCounterLimit = 50;
constexpr int16_t kCounterStartB = 10;
constexpr int16_t kCounterAfterLaunch = 0;
constexpr int16_t kCounterAfterLaunchB = 5;
constexpr float kSnapForwardSpeed = 1.0f;
constexpr float kNudgeMin = 2.0f;
constexpr float kNudgeMax = 14.0f;
constexpr float kNudgeStep = 2.0f;
constexpr float kTimerHeight = 0.8f;
constexpr float kTopRise = 4.0f;

// Side spring.
constexpr int16_t kSideWobbleFrames = 120;
constexpr float kSideStartAmplitude = -3.0f;
// With 65536 units to a turn this is about 30 calls per swing, so the 120 wobble calls make about
// four swings.
constexpr int32_t kSidePhaseStep = 2184;
// Over 120 calls this adds 3, which brings the starting amplitude of -3 to 0 just as the wobble
// ends, so the plate does not jump when it comes to rest.
constexpr float kSideAmplitudeStep = 0.025f;
constexpr float kSideOut = 8.0f;
constexpr int32_t kSideLaunchFrames = 30;
constexpr uint8_t kSideSoundCooldown = 10;
constexpr float kSideWidth = 20.0f;
constexpr float kSideReach = 16.0f;
// The two factors form a unit vector, so the plate offset is the distance travelled: an offset of
// -2 moves the plate 1.606 down and 1.191 back along z.
constexpr float kPlateUp = 0.803207f;
constexpr float kPlateOut = 0.595699f;

const CollisionShape kSpringShape = {0,    ShapeCylinder, 0xF0, 0xE0, 0,        {0, 0, 0},
                                     6.0f, 10.0f,         0,    0,    {0, 0, 0}};
const CollisionShape kSpringBShape = {0, ShapeSphere, 0xF0, 0xE0, 0, {0, 0, 0}, 14.0f, 0, 0, 0, {0, 0, 0}};
const CollisionShape kSpringHShape = {0, ShapeCapsule,  0x77, 0x00, 0, {0, 5, 5}, 6.0f, 20.0f, 0,
                                      0, {0, 0, 0x4000}};

// The upright springs' state: compression in user0, amplitude in user1, the wobble angle (degrees) in
// scale z (a parameter nobody reads), its speed in the first 32-bit word, the re-arm counter in the
// 16-bit word, the launched player in the second mode byte.
float& Compression(TaskWork* w) {
    return w->user0.f;
}
float& Amplitude(TaskWork* w) {
    return w->user1.f;
}
float& WobbleAngle(TaskWork* w) {
    return w->scale.z;
}
float WobbleSpeed(const TaskWork* w) {
    // The word holds the float's bit pattern, not a converted number, so it must be read and
    // written through this pair of functions.
    return std::bit_cast<float>(w->value);
}
void SetWobbleSpeed(TaskWork* w, float f) {
    w->value = std::bit_cast<uint32_t>(f);
}

// The result is not wrapped: 90 gives 16384 and 1080 gives 196608, so the sine and cosine calls
// receive angles beyond one turn.
int32_t DegreesToAngle(float degrees) {
    return static_cast<int32_t>(degrees * 65536.0f / 360.0f);
}

void UprightSetUp(Task* task, bool isB) {
    TaskWork* w = task->work;
    // The collision may be missing afterwards, so the flag is set only when there is one;
    // UprightReady makes the same check before it looks for a hit.
    if (CreateCollision(task, isB ? &kSpringBShape : &kSpringShape, 1, kSpringKind) && w->collision)
        w->collision->flags |= kSpringTargetFlag;
    WobbleAngle(w) = kRestAngle;
    SetWobbleSpeed(w, 0.0f);
    Amplitude(w) = kStartAmplitude;
    Compression(w) = 0.0f;
    w->userWord = isB ? kCounterStartB : 0;
    task->display = isB ? DrawSpringB : DrawSpring;
    task->destructor = EmptyFunction;
    w->mode = kSpringReady;
}

// The touching player (0 or 1), or -1.
int32_t FindTouchingPlayer(TaskWork* w, bool isB) {
    if (!isB) {
        const CollisionInfo* partner = w->collision->lastPartner;
        // The null tests matter because an empty player slot is null too and would otherwise match
        // a partner without an owner.
        const Task* owner = partner != nullptr ? partner->owner : nullptr;
        for (int32_t n = 0; n < 2; ++n)
            if (owner != nullptr && owner == PlayerTasks[n]) return n;
        return -1;
    }
    // Step the player-partner iterator once per player: the first answer for player 1, the second for 2.
    for (int32_t n = 0; n < 2; ++n) {
        if (PlayerTaskWorks[n] == nullptr) continue;
        if (GetHitPlayerWork(w) == PlayerTaskWorks[n]) return n;
    }
    return -1;
}

// Steps the wobble, then looks for a touch. After a launch the angle starts at 270 with speed 20;
// the step that reaches 290 drops the speed to 18, or 15 for B. The amplitude follows a cosine at
// a tenth of the angle's travel, so it turns negative once the angle passes 180 + 900 = 1080, and
// that puts the spring back to rest.
void UprightReady(Task* task, bool isB) {
    TaskWork* w = task->work;
    float& a = WobbleAngle(w);
    float speed = WobbleSpeed(w);
    // Uses the angle and amplitude left by the previous call, before both are advanced below. The
    // absolute value keeps the coil at or below its rest length throughout the wobble.
    Compression(w) = -std::fabs(hxSin(DegreesToAngle(a)) * Amplitude(w));
    a += speed;
    if (a >= kSettleAngle && a < speed + kSettleAngle) speed = isB ? kWobbleSpeedB : kWobbleSpeed;
    Amplitude(w) = kAmplitudeScale * hxCos(DegreesToAngle(0.1f * (a - kRestAngle)));
    if (Amplitude(w) < 0.0f) {
        a = kRestAngle;
        speed = 0.0f;
    }
    ++w->userWord;
    if (w->userWord > kArmAfter) {
        bool triggered = false;
        CollisionInfo* info = w->collision;
        if (info != nullptr && (info->flags & CollisionHitNow) != 0) {
            // Cleared once seen, so that the same contact is not taken for a new one after the
            // launch.
            info->flags &= static_cast<uint16_t>(~CollisionHitNow);
            const int32_t n = FindTouchingPlayer(w, isB);
            if (n >= 0) {
                Compression(w) = kLaunchCompression;
                // LaunchFromSpring reads the player's index from here in the next call.
                w->subMode = static_cast<uint8_t>(n);
                speed = kLaunchSpeed;
                a = kLaunchAngle;
                w->mode = kSpringLaunch;
                triggered = true;
            }
        }
        // The collision is registered only when the spring is armed and has not just been
        // triggered, so none is offered during the launch call or the re-arm delay.
        if (!triggered) RegisterCollision(w);
    }
    // The angle is changed in place through its reference, but the speed is a local copy and would
    // lose its changes without this.
    SetWobbleSpeed(w, speed);
    // The cap keeps the 16-bit counter from overflowing on a spring left alone, and it lies above
    // the arming limit, so the spring stays armed.
    if (w->userWord > kCounterLimit) w->userWord = kCounterLimit;
}

void UprightExec(Task* task, bool isB) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kSpringSetUp:
        UprightSetUp(task, isB);
        break;
    case kSpringReady:
        UprightReady(task, isB);
        task->display(task);
        break;
    case kSpringLaunch:
        PlaySE(kSoundSpring, nullptr, 1, 0);
        // The counter restarts here, so the re-arm delay is counted from the launch and not from
        // the touch.
        w->userWord = isB ? kCounterAfterLaunchB : kCounterAfterLaunch;
        LaunchFromSpring(task, isB);
        task->display(task);
        break;
    default:
        break;
    }
}

// Places the model by its node's position alone, raised by the given amount; a clip value of 0
// selects the plain DrawModel.
void DrawPiece(SetObjectModel piece, float rise, float clip) {
    const OBJECT* node = GetSetObjectModel(piece);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, node->pos.x, node->pos.y + rise, node->pos.z);
    if (clip > 0.0f)
        DrawModelClip(node->model, clip);
    else
        DrawModel(node->model);
    hxPopMatrix1();
}

void DrawCoil(SetObjectModel coil, float c) {
    const OBJECT* node = GetSetObjectModel(coil);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
    hxScale(nullptr, 1.0f, 1.0f + c, 1.0f);
    // The clip factor follows the largest axis scale: a coil squashed to 0.4 in height is still
    // full size in x and z, so the factor does not fall below 1.
    DrawModelClip(node->model, std::fmax(1.0f + c, 1.0f));
    hxPopMatrix1();
}

// Leaves its matrix on the stack, so the caller must pop it once after drawing.
void PushSpringMatrix(const TaskWork* w) {
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
}

} // namespace

void ObjectSpring(Task* task) {
    UprightExec(task, false);
}

void ObjectSpringB(Task* task) {
    UprightExec(task, true);
}

void LaunchFromSpring(Task* task, bool withTimer) {
    const TaskWork* spring = task->work;
    const int32_t n = spring->subMode;
    TaskWork* p = PlayerTaskWorks[n];
    if (p != nullptr) {
        const float launch = kLaunchBase + spring->scale.y;
        // This one vector is both the offset from the spring to the launch point and, for the
        // plain spring, the bounce speed. With scale y = 2 and no rotation it is (0, 7, 0).
        const VECTOR v = TurnByAngles(spring->angle, VECTOR{0.0f, launch, 0.0f});
        const VECTOR at{spring->position.x + v.x, spring->position.y + v.y, spring->position.z + v.z};
        const float dx = at.x - p->position.x, dz = at.z - p->position.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        const PlayerWork* pw = PlayerWorks[n];
        bool placed = false;
        // A player running on the ground at forward speed 1 or more is put straight onto the
        // launch point. Others are at most nudged toward it, and the B spring places them further
        // down.
        if ((p->flags & kTaskWorkOnGround) != 0 && pw != nullptr && pw->localSpeed.x >= kSnapForwardSpeed) {
            ForcePlayerAction(n, kActionSnap);
            SetPlayerPosition(n, at.x, at.y, at.z);
            ForcePlayerAction(n, kActionNeutral);
            placed = true;
        } else if (d >= kNudgeMin && d < kNudgeMax) {
            ForcePlayerAction(n, kActionSnap);
            if (!withTimer)
                SetPlayerPosition(n, p->position.x + dx / d * kNudgeStep, p->position.y,
                                  p->position.z + dz / d * kNudgeStep);
            ForcePlayerAction(n, kActionNeutral);
        }
        if (!withTimer) {
            BouncePlayer(n, v.x, v.y, v.z);
        } else {
            // A player not yet placed is centred on the launch point in x and z, but at 0.8 of its
            // height above the spring.
            if (!placed) SetPlayerPosition(n, at.x, spring->position.y + kTimerHeight * v.y, at.z);
            const float frames = spring->scale.x;
            SpringPlayerUp(n, launch, spring->angle.x, spring->angle.y, spring->angle.z,
                           frames > 0.0f ? static_cast<int32_t>(frames) : 0);
        }
    }
    TaskWork* w = task->work;
    // Done even without a player work; otherwise the spring would stay in launch mode and sound
    // again on the next call.
    w->mode = kSpringReady;
    Compression(w) = kLaunchCompression;
    if (p != nullptr) StartVibration(n, kVibrationLength);
}

void DrawSpring(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const float c = Compression(w);
    PushSpringMatrix(w);
    DrawPiece(SetObjectModel::kSpringBase, 0.0f, 1.0f);
    DrawCoil(SetObjectModel::kSpringCoil, c);
    // The top rides on the coil's end: compression -0.6 lowers it by 2.4, and the 0.1 set at
    // launch raises it by 0.4.
    DrawPiece(SetObjectModel::kSpringTop, kTopRise * c, 1.0f);
    hxPopMatrix1();
}

void DrawSpringB(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const float c = Compression(w);
    PushSpringMatrix(w);
    DrawPiece(SetObjectModel::kSpringBBase, 0.0f, 0.0f);
    const OBJECT* coil = GetSetObjectModel(SetObjectModel::kSpringBCoil);
    // The top is drawn inside the coil's translation, so its node position counts from the coil.
    // DrawCoil comes after the pop because it applies that translation itself, and its stretch
    // must not reach the top.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, coil->pos.x, coil->pos.y, coil->pos.z);
    DrawPiece(SetObjectModel::kSpringBTop, kTopRise * c, 1.0f);
    hxPopMatrix1();
    DrawCoil(SetObjectModel::kSpringBCoil, c);
    hxPopMatrix1();
}

// The side spring keeps the wobble timer in the 16-bit word, the phase in the first 32-bit word, the
// amplitude in user0, the plate offset in user1 and the sound cool-down in the fourth byte.
void InitSpringH(Task* task) {
    TaskWork* w = task->work;
    if (CreateCollision(task, &kSpringHShape, 1, kSpringKind) && w->collision) {
        w->collision->flags |= kSpringTargetFlag;
        // Widens the contact to match the model, which DrawSpringH stretches by the same factor:
        // 1.5 gives a width of 30 and a radius of 46. Zero or less keeps the shape table's values.
        if (w->scale.x > 0.0f) {
            CollisionShape* shape = GetCollisionShape(w, 0);
            shape->b = kSideWidth * w->scale.x;
            SetCollisionRadius(w->collision, shape->b + kSideReach);
        }
    }
    w->mode = kSideResting;
    w->userWord = 0;
    w->value = 0;
    w->user0.f = 0.0f;
    w->user1.f = 0.0f;
    w->userByte = 0;
    task->exec = ObjectSpringH;
    task->display = DrawSpringH;
    task->destructor = EmptyFunction;
}

void ObjectSpringH(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    CollisionInfo* info = w->collision;
    if (info != nullptr && (info->flags & CollisionHitNow) != 0 && (info->flags & CollisionSide) != 0 &&
        info->lastPartner != nullptr && info->lastPartner->kind == 0) {
        info->flags &= static_cast<uint16_t>(~kSpringTargetFlag);
        // While it wobbles after a throw the spring is out of play: no contact, nothing to stand on.
        SetAllCollisionShapeFlag(info, ShapeDisabled, true);
        for (int32_t n = 0; n < 2; ++n)
            if (PlayerTasks[n] != nullptr && PlayerTasks[n] == info->lastPartner->owner)
                LaunchFromSpringH(task, n);
    }
    // Drawn before the wobble advances, so the picture shows the offset from the previous call; on
    // a launch call that offset is 0.
    DrawSpringH(task);
    RegisterCollision(w);
    if (w->mode == kSideWobbling) {
        // The launch sets 120 and this runs in the same call, so the wobble moves for 120 calls
        // and the next one restores the target flag and the shapes.
        --w->userWord;
        if (w->userWord >= 0) {
            w->value += kSidePhaseStep;
            w->user0.f += kSideAmplitudeStep;
            w->user1.f = w->user0.f * hxSin(static_cast<int32_t>(w->value));
        } else {
            w->mode = kSideResting;
            w->user1.f = 0.0f;
            if (info != nullptr) {
                info->flags |= kSpringTargetFlag;
                SetAllCollisionShapeFlag(info, ShapeDisabled, false);
            }
        }
    }
    if (w->userByte > 0) --w->userByte;
}

void LaunchFromSpringH(Task* task, int32_t player) {
    TaskWork* w = task->work;
    w->mode = kSideWobbling;
    w->userWord = kSideWobbleFrames;
    w->user0.f = kSideStartAmplitude;
    w->value = 0;
    w->user1.f = 0.0f;
    const TaskWork* p = PlayerTaskWorks[player];
    if (p != nullptr) {
        const float sn = hxSin(w->angle.y), cs = hxCos(w->angle.y);
        const float ox = p->position.x - w->position.x, oz = p->position.z - w->position.z;
        // Splits off the player's sideways distance along the spring, which is kept, while the
        // distance in front is set to 8. At angle 0 an offset of (3, 5) in x and z becomes (3, 8).
        const float b = ox * cs - oz * sn;
        SetPlayerPosition(player, w->position.x + b * cs + kSideOut * sn, p->position.y,
                          w->position.z - b * sn + kSideOut * cs);
    }
    const VECTOR speed{0.0f, kLaunchBase + w->scale.y, 0.0f};
    // 0x8000 is half a turn, so the heading handed over is opposite to the spring's own.
    const ANGLE3 angles{w->angle.x, w->angle.y + 0x8000, w->angle.z};
    LaunchPlayer(player, &speed, &angles, kSideLaunchFrames);
    // A launch during the cool-down still throws the player, but silently.
    if (w->userByte == 0) {
        PlaySE(kSoundSpring, nullptr, 1, 0);
        w->userByte = kSideSoundCooldown;
    }
}

void DrawSpringH(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    if (w->scale.x > 0.0f) hxScale(nullptr, w->scale.x, 1.0f, 1.0f);
    DrawObject(GetSetObjectModel(SetObjectModel::kSpringHBase));
    hxPushCurrentMatrix();
    // Moved inside its own matrix, so the base stays still while the plate swings.
    if (w->mode == kSideWobbling) hxTranslate(nullptr, 0.0f, kPlateUp * w->user1.f, kPlateOut * w->user1.f);
    DrawObject(GetSetObjectModel(SetObjectModel::kSpringHPlate));
    hxPopMatrix1();
    hxPopMatrix1();
}
