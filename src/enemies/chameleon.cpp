/*
 * Drives an enemy that walks unseen, fades in near the player, strikes with a springing tongue and
 * fades out again. LeonLoad prepares the work records, and LeonExec then checks for a hit, runs
 * the function of the current mode, fades, and registers the collision. The mode functions draw as
 * well, and that drawing pass also steps the squash, the tail and the tongue's shapes. LeonDisplay
 * and LeonLinkDisplay repeat the drawing without stepping anything. The alpha offset ties the
 * parts together: it runs from -1, unseen, to 0, fully visible, and decides when the body is
 * drawn, can collide and may attack.
 */
#include "enemies/chameleon.h"

#include "characters/hunt.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/enemyfamilyart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/shapemotion.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kLeonKind = 3;
// The square of 700 units.
constexpr float kRangeOutSq = 490000.0f;
constexpr float kBroadRadius = 60.0f;
constexpr float kRangeBase = 100.0f;
constexpr float kNoticeSq = 90000.0f; // 300 units
constexpr float kNearTarget = 40.0f;
constexpr float kFarSpeed = 0.5f, kNearSpeed = 0.4f;
constexpr float kFarMotion = 2.5f, kNearMotion = 1.1f;
constexpr float kGravity = 0.18f;
// Hiding from 0 to -1 takes 56 frames, showing again 84. Hiding must stay shorter than
// kStalkFrames, or the turn Stalk makes on reappearing would be seen.
constexpr float kHideStep = 0.018f, kShowStep = 0.012f;
constexpr float kCollideAlpha = -0.8f, kDrawAlpha = -0.99f, kAttackAlpha = -0.1f;
constexpr int32_t kStalkFrames = 60, kAttackFlagFrames = 20, kDyingFrames = 11;
constexpr int32_t kMaxShots = 2;
constexpr int32_t kPitchStep = 352, kPitchLow = -14335, kPitchHigh = 4096;
constexpr int32_t kYawStep = 416, kYawLow = -12287, kYawHigh = 8192;
constexpr float kAttackMotionStep = 0.3f;
// The window in motion frames in which the tongue may start. It is 0.5 wide and the attack motion
// steps by 0.3, so a step cannot jump over it; a step above 0.5 could.
constexpr float kTongueFrom = 14.5f, kTongueTo = 15.0f;
constexpr float kTongueSpeed = 4.0f, kTongueSpring = 0.0055f;
constexpr int32_t kTailPhaseStep = 2176;
constexpr int32_t kTailSegments = 9;
// The ratio passes 1 on the 15th frame. That is less than the 20 frames Attack waits before it
// tests for the end; a longer link would make it leave before the strike begins.
constexpr float kLinkStep = 0.07f;
constexpr float kDrawScale = 1.5f;
constexpr float kVisibleRadius = 10.0f;
constexpr int32_t kHomePiece = 53;
constexpr float kHomePieceDrop = 5.0f;
constexpr int32_t kTailBase = 4352;
constexpr float kSquashKick = 0.35f;

// The chameleon's EnemyWork: familyWord the link ratio, familyFloat the alpha offset, familyFloat2 the
// motion speed, floats0[0] and [1] the tongue length and speed, itemIndex the hunt piece, familyByte the
// offset index, words2 below, motionFrame the body's motion frame.
enum : int32_t {
    // Each slot is read through one member only: tail curl, head frame, search and move as floats,
    // the others as integers.
    WPitch = 0,
    WYaw = 1,
    WTailPhase = 2,
    WTailCurl = 3,
    WTailBase = 4,
    WHeadFrame = 5,
    WSearch = 6,
    WMove = 7,
    WModeFrames = 8,
};

// Both capsules start disabled and StepTailCurl switches them with the tongue. The last has a
// world offset and begins at zero because PlaceTongueShape writes its place, rotation and length.
const CollisionShape kShapes[3] = {
    {0, ShapeCylinder, 0x12, 0x21, ShapeDamageable, {-4.0f, 0.8f, 0.0f}, 10.0f, 8.5f, 0, 0, {0, 0, 15360}},
    {0,
     ShapeCapsule,
     0x10,
     0x21,
     ShapeDamageable | ShapeDisabled,
     {-25.0f, 7.0f, 0.0f},
     2.0f,
     1.0f,
     0,
     0,
     {0, 0, 49152}},
    {0,
     ShapeCapsule,
     0x10,
     0x21,
     ShapeDamageable | ShapeRotateYZX | ShapeWorldOffset | ShapeDisabled,
     {0.0f, 0.0f, 0.0f},
     2.0f,
     10.0f,
     0,
     0,
     {0, 0, 0}},
};

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// A missing action or motion counts as one frame, so the wrapping loop in LeonStepMotion still has
// something to subtract.
float Frames(const ACTION* a) {
    return a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) : 1.0f;
}

float& Alpha(EnemyWork* ew) {
    return ew->familyFloat;
}
float& TongueLength(EnemyWork* ew) {
    return ew->floats0[0];
}
float& TongueSpeed(EnemyWork* ew) {
    return ew->floats0[1];
}

float HorizontalDistSq(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Without a player the distance is infinite, so Roam never notices one.
float DistSqToPlayer(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz;
}

// Stops on the wanted value instead of passing it: from 0 to 1000 by 352 gives 352, 704, 1000.
int32_t StepToward(int32_t value, int32_t want, int32_t step) {
    return want > value ? std::min(value + step, want) : std::max(value - step, want);
}

// The body's attack and defence by its visibility.
void SetBodyDamage(TaskWork* w, EnemyWork* ew) {
    CollisionShape* body = GetCollisionShape(w, LeonShapeBody);
    if (body == nullptr) return;
    const uint8_t keep = body->damage & static_cast<uint8_t>(~0x0F);
    // Only the low four bits are replaced. While the fade is under way the body gets defence bits
    // and no attack; at exactly 0 it gets attack 1 and no defence. The exact comparison works
    // because LeonFade clamps to 0.
    body->damage = Alpha(ew) != 0.0f ? static_cast<uint8_t>(keep | 3 << ShapeDefenceShift)
                                     : static_cast<uint8_t>(keep | 1);
}

// A hit leads to the end in the same frame: LeonExec checks before its mode switch, which has no
// case for kLeonDeath, and then reaches the death branch.
void LeonCheckHit(TaskWork* w, EnemyWork* ew) {
    if (!EnemyCheckHit(w, ew)) return;
    w->mode = kLeonDeath;
    w->id = 0;
    w->userByte = 1;
    w->scale.z = kSquashKick;
    w->flags &= static_cast<uint16_t>(~LeonCollide);
}

// Horizontal speed is rebuilt from the heading each frame, while vertical speed carries over and
// gains gravity. Heading 0 points along +x and a quarter turn along -z. The motion speed set here
// keeps the walk in step with the ground speed.
void LeonMove(TaskWork* w, EnemyWork* ew) {
    const bool far = EnemyTargetDistSq(w, ew) > kNearTarget * kNearTarget;
    const float s = far ? kFarSpeed : kNearSpeed;
    ew->familyFloat2 = far ? kFarMotion : kNearMotion;
    ew->speed = {hxCos(w->angle.y) * s, ew->speed.y - kGravity, -hxSin(w->angle.y) * s};
    w->position.x += ew->speed.x;
    w->position.y += ew->speed.y;
    w->position.z += ew->speed.z;
}

// Off screen the chase is dropped and the target becomes a spot near the player chosen by
// familyByte. The home test comes last so that it overrides both.
void LeonChooseTarget(TaskWork* w, EnemyWork* ew) {
    if (IsEnemyOnScreen(&w->position))
        w->flags |= LeonOnScreen;
    else
        w->flags &= static_cast<uint16_t>(~(LeonOnScreen | LeonChasing));
    const TaskWork* p = PlayerTaskWorks[0];
    if ((w->flags & LeonChasing) && p != nullptr)
        ew->target = p->position;
    else
        EnemySetTargetNearPlayer(w, ew, 0, ew->familyByte);
    // WMove already contains the base, so it counts twice: a placement value of 200 gives 300 in
    // WMove and a limit of 400 units from home.
    const float back = ew->words2[WMove].f + kRangeBase;
    if (EnemyHomeDistSq(w, ew) > back * back) ew->target = ew->home;
}

// Head angles are held while the strike is playing, so the tongue keeps the line it was aimed
// along.
void LeonAimHead(TaskWork* w, EnemyWork* ew) {
    if (w->flags & LeonAttacking) return;
    const float h = std::sqrt(HorizontalDistSq(ew->target, w->position));
    // Measured from straight up, then shifted by a quarter turn: a target at the same height gives
    // 0, and one as far above as it is away gives -8192. Negative pitch therefore looks up, and
    // the limits allow far more of it than of looking down.
    const int32_t elevation = hxRadiansToAngle(std::atan2(h, ew->target.y - w->position.y)) - 0x4000;
    const int32_t pitch =
        std::clamp<int32_t>(static_cast<int16_t>(elevation - w->angle.z), kPitchLow, kPitchHigh);
    ew->words2[WPitch].i = StepToward(ew->words2[WPitch].i, pitch, kPitchStep);
    // The call comes first because the yaw below is taken from wantedAngle.
    EnemyTargetAngleDiff(w, ew);
    const int32_t yaw =
        std::clamp<int32_t>(static_cast<int16_t>(ew->wantedAngle - w->angle.y), kYawLow, kYawHigh);
    ew->words2[WYaw].i = StepToward(ew->words2[WYaw].i, yaw, kYawStep);
}

// The tongue is a spring: it starts at speed 4 and loses 0.0055 of its length in speed each frame,
// so it slows to a stop near 54 units and comes back. Length and speed are in the head's own
// scale, before the body's drawing scale.
void LeonTongue(TaskWork* w, EnemyWork* ew) {
    float& length = TongueLength(ew);
    float& speed = TongueSpeed(ew);
    if (!(w->flags & LeonTongueOut) && ew->motionFrame > kTongueFrom && ew->motionFrame < kTongueTo) {
        speed = kTongueSpeed;
        w->flags |= LeonTongueOut;
    }
    speed -= length * kTongueSpring;
    length += speed;
    // Back below 1 the tongue counts as home, and userByte adds one finished shot, which Attack
    // compares with kMaxShots.
    if ((w->flags & LeonTongueOut) && length < 1.0f) {
        length = 1.0f;
        speed = 0.0f;
        w->flags &= static_cast<uint16_t>(~LeonTongueOut);
        ++w->userByte;
    }
}

void LeonStepMotion(TaskWork* w, EnemyWork* ew) {
    if (w->mode == kLeonAttack) {
        // userWord is raised by LeonExec each frame, so the strike starts 20 frames after the
        // attack mode was entered or the head motion last ended.
        if (w->userWord >= kAttackFlagFrames) w->flags |= LeonAttacking;
        if (w->flags & LeonAttacking) {
            // The body holds its pose from frame 15 until the tongue is back, while the head's
            // motion runs on.
            if (!(ew->motionFrame >= kTongueTo && (w->flags & LeonTongueOut)))
                ew->motionFrame += kAttackMotionStep;
            float& head = ew->words2[WHeadFrame].f;
            head += kAttackMotionStep;
            const float n = Frames(GetChameleonArt()->head);
            // The end of the head's motion ends the strike. Clearing LeonAttacking is one of the
            // two things that let Attack leave.
            if (head >= n) {
                head -= n;
                w->userWord = 0;
                w->flags &= static_cast<uint16_t>(~LeonAttacking);
            }
        }
        LeonTongue(w, ew);
    } else {
        // Uses the speed last set by LeonMove. Roam steps the motion before it moves, so there the
        // value is one frame old.
        ew->motionFrame += ew->familyFloat2;
        ew->words2[WHeadFrame].f = 0.0f;
    }
    const float n = Frames(ew->motion);
    while (ew->motionFrame >= n)
        ew->motionFrame -= n;
    ew->words2[WTailPhase].i += kTailPhaseStep;
}

void LeonFade(TaskWork* w, EnemyWork* ew) {
    float& alpha = Alpha(ew);
    if (w->flags & LeonHidden)
        alpha = std::fmax(alpha - kHideStep, -1.0f);
    else
        alpha = std::fmin(alpha + kShowStep, 0.0f);
}

// Drawing ------------------------------------------------------------------------------------------------

void BodyMatrix(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    // The quarter turn lines up the model, whose head and tongue point along its own +z, with
    // heading 0 along +x.
    hxRotateY(nullptr, w->angle.y + 0x4000);
    // scale.x serves both horizontal axes because scale.z is not a size: LeonSquash keeps the
    // squash speed in it.
    hxScale(nullptr, kDrawScale * w->scale.x, kDrawScale * w->scale.y, kDrawScale * w->scale.x);
    hxTranslate(nullptr, 0.0f, 0.0f, 3.0f);
}

// From body node 1 to the head's frame (current matrix: the body's).
void HeadMatrix(const EnemyWork* ew, const ACTION* body) {
    MATRIX node{};
    CalcMotionMatrices(nullptr, body, ew->motionFrame, 1, &node);
    // Replaces the current matrix instead of multiplying it, so callers push first and pop when
    // done with the head.
    hxSetMatrix(nullptr, &node);
    hxTranslate(nullptr, 0.0f, 1.9f, 0.4f);
    hxRotateY(nullptr, ew->words2[WYaw].i);
    hxRotateX(nullptr, ew->words2[WPitch].i);
    hxTranslate(nullptr, 0.0f, -4.8f, 0.8f);
}

// The tongue shape follows the head: its centre 0.8 of the length ahead of the head's origin.
void PlaceTongueShape(TaskWork* w, EnemyWork* ew, const ACTION* body) {
    CollisionShape* tongue = GetCollisionShape(w, LeonShapeTongue);
    if (tongue == nullptr) return;
    hxPushCurrentMatrix();
    // Starting from a unit matrix instead of the drawing matrix makes the transformed point a
    // world position, as the shape's world offset needs.
    hxUnitMatrix(nullptr);
    BodyMatrix(w);
    HeadMatrix(ew, body);
    // With a length of 20 the centre lies 16 ahead and the shape's b becomes 17.
    const VECTOR local{0.0f, 0.0f, 0.8f * TongueLength(ew)};
    hxTransformPoint(nullptr, &local, &tongue->offset);
    hxPopMatrix1();
    tongue->rot = {ew->words2[WPitch].i + w->angle.x + 0x4000, ew->words2[WYaw].i + w->angle.y + 0x4000,
                   w->angle.z};
    tongue->b = 0.85f * TongueLength(ew);
}

void DrawTongue(EnemyWork* ew, float tipFactor) {
    const ChameleonArt* art = GetChameleonArt();
    const float length = TongueLength(ew);
    MATRIX jaw{};
    CalcMotionMatrices(nullptr, art->head, ew->words2[WHeadFrame].f, 0, &jaw);
    hxPushCurrentMatrix();
    hxSetMatrix(nullptr, &jaw);
    hxTranslate(nullptr, 0.0f, -1.6f, 1.6f);
    hxRotateX(nullptr, 1024);
    hxPushCurrentMatrix();
    // Shifted by half the length before the stretch, so a model centred on its origin keeps its
    // root in the mouth as it grows.
    hxTranslate(nullptr, 0.0f, 0.0f, length / 2.0f);
    hxScale(nullptr, 1.0f, 1.0f, length);
    DrawObjectClip(art->tongue, std::fmax(1.0f, length));
    hxPopMatrix1();
    // The tip is placed after the inner pop, so it moves with the length but is not stretched.
    hxTranslate(nullptr, 0.0f, 0.0f, length * tipFactor + 1.0f);
    DrawObject(art->tongueTip);
    hxPopMatrix1();
}

void DrawTail(const EnemyWork* ew) {
    const OBJECT* tail = GetChameleonArt()->tail;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, 2.2f, -5.5f);
    hxPushCurrentMatrix();
    hxScale(nullptr, 2.0f, 2.0f, 1.0f);
    DrawObject(tail);
    hxPopMatrix1();
    // Head and tail balance each other: pitch changes the first bend, and each of the nine joints
    // turns an eighth of the yaw the other way. At yaw 8192 a joint turns -1024, the whole tail
    // -9216.
    int32_t bend = ew->words2[WTailBase].i - ew->words2[WPitch].i / 4;
    const int32_t turn = -(ew->words2[WYaw].i / 8);
    const float grow = 0.6f * hxSin(ew->words2[WTailPhase].i) + ew->words2[WTailCurl].f;
    float size = 2.0f;
    for (int32_t i = 0; i < kTailSegments; ++i) {
        hxTranslate(nullptr, 0.0f, 0.0f, -2.7f);
        hxRotateY(nullptr, turn);
        hxRotateX(nullptr, bend);
        // grow is in degrees and is converted to angle units; 6.5 adds 1183. The bend grows at
        // each joint and the joints also build on each other, so the tail rolls up toward its end.
        bend += static_cast<int32_t>(grow * 65536.0f / 360.0f);
        size -= 0.13f;
        // The size is applied inside its own push, so it does not shrink the spacing of the
        // segments that follow. The last one is drawn at 0.83.
        hxPushCurrentMatrix();
        hxScale(nullptr, size, size, 1.0f);
        DrawObject(tail);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

// The tail's curl: out of the way while the tongue is out (the tongue's shapes on), curled back after.
void StepTailCurl(TaskWork* w, EnemyWork* ew, bool link) {
    if (IsGamePaused()) return;
    float& curl = ew->words2[WTailCurl].f;
    int32_t& base = ew->words2[WTailBase].i;
    // A link leaves the collision shapes as they were and only eases the tail back toward its
    // curl.
    if (link) {
        curl = std::fmin(curl + 0.25f, 6.5f);
        base = std::min(base + 32, kTailBase);
        return;
    }
    // The tail drops faster than it returns: the base needs 8 frames from 4352 down to 512 and 30
    // to climb back. The shapes are switched here, so they change only in frames where DrawLeon
    // finds the body visible.
    if (w->flags & LeonTongueOut) {
        curl = std::fmax(curl - 0.1f, -0.6f);
        base = std::max(base - 512, 512);
        EnableCollisionShape(w, LeonShapeSecond);
        EnableCollisionShape(w, LeonShapeTongue);
    } else {
        curl = std::fmin(curl + 0.05f, 6.5f);
        base = std::min(base + 128, kTailBase);
        DisableCollisionShape(w, LeonShapeSecond);
        DisableCollisionShape(w, LeonShapeTongue);
    }
}

// A damped spring around height 1 with its speed in scale.z; the width moves opposite to the
// height. A kick of 0.35 from rest gives speed 0.28, height 1.28 and width 0.72.
void LeonSquash(TaskWork* w) {
    w->scale.z += -0.2f * w->scale.z - 0.32f * (w->scale.y - 1.0f);
    w->scale.y += w->scale.z;
    w->scale.x = 2.0f - w->scale.y;
}

void DrawLeonBody(TaskWork* w, EnemyWork* ew, bool link, bool step) {
    const ChameleonArt* art = GetChameleonArt();
    // Only the exec's drawing passes step as true. Stepping from the display functions too would
    // run the springs twice as fast.
    if (step) {
        LeonSquash(w);
        StepTailCurl(w, ew, link);
    }
    // Done before the test for skipped drawing, so the tongue's shape follows the head even in
    // frames that draw nothing. LeonExec registers the collision afterwards.
    if ((w->flags & LeonTongueOut) && !link) PlaceTongueShape(w, ew, ew->motion);
    if (DrawsSkipped()) return;
    SetCommonTexList();
    SetMaterialARGB(Alpha(ew), 0.0f, 0.0f, 0.0f);
    hxPushCurrentMatrix();
    BodyMatrix(w);
    MotionLink motionLink{};
    ActionLink action{};
    if (link && ew->motion != nullptr && ew->nextMotion != nullptr) {
        // Blends from the current frame of the old motion to frame 0 of the next, the frame
        // DrawLeonLink starts from when the link ends.
        motionLink = {ew->motion->motion, ew->nextMotion->motion, ew->motionFrame, 0.0f};
        action = {ew->motion->object, &motionLink};
        DrawMotionLinkLate(&action, ew->familyWord, 0);
    } else if (ew->motion != nullptr) {
        DrawActionLate(ew->motion, ew->motionFrame, 0);
    }
    hxPushCurrentMatrix();
    HeadMatrix(ew, ew->motion);
    DrawAction(art->head, ew->words2[WHeadFrame].f);
    if (w->flags & LeonTongueOut) DrawTongue(ew, link ? 1.1f : 1.095f);
    hxPopMatrix1();
    DrawTail(ew);
    hxPopMatrix1();
    ResetMaterialColor();
}

void DrawLeon(TaskWork* w, EnemyWork* ew, bool link) {
    if (!IsSphereVisible(&w->position, kVisibleRadius)) return;
    DrawLeonBody(w, ew, link, true);
}

// The motion link: the ratio grows to 1, then the next motion plays from frame 0.
void DrawLeonLink(TaskWork* w, EnemyWork* ew) {
    // Stepped before DrawLeon tests visibility, so a link also finishes off screen.
    if (!IsGamePaused()) ew->familyWord += kLinkStep;
    if (ew->familyWord > 1.0f) {
        ew->familyWord = 0.0f;
        ew->motionFrame = 0.0f;
        w->subMode = LeonPlaying;
        ew->motion = ew->nextMotion;
    }
    DrawLeon(w, ew, w->subMode == LeonLinking);
}

// motionFrame is left alone, so the link starts from the walk pose just shown. Both counters
// restart: userWord times the strike and WModeFrames the whole attack.
void EnterAttack(TaskWork* w, EnemyWork* ew) {
    w->mode = kLeonAttack;
    w->userWord = 0;
    w->userByte = 0;
    ew->words2[WModeFrames].i = 0;
    ew->motion = GetChameleonArt()->walk;
    ew->nextMotion = GetChameleonArt()->attack;
    w->subMode = LeonLinking;
    w->flags &= static_cast<uint16_t>(~LeonAttacking);
}

// Sets LeonHidden, which starts the fade out, and restarts userWord, so Stalk waits more than 60
// frames before it can show itself again.
void LeaveAttack(TaskWork* w, EnemyWork* ew) {
    w->mode = kLeonStalk;
    w->userWord = 0;
    w->userByte = 0;
    ew->nextMotion = GetChameleonArt()->walk;
    w->subMode = LeonLinking;
    w->flags = static_cast<uint16_t>((w->flags & ~LeonAttacking) | LeonHidden);
}

// Walks straight along its heading without choosing a target until the player is within 300 units;
// nothing returns to this mode later.
void Roam(TaskWork* w, EnemyWork* ew) {
    LeonStepMotion(w, ew);
    LeonMove(w, ew);
    EnemyRunLandCollision(w, ew);
    DrawLeon(w, ew, false);
    if (DistSqToPlayer(w) < kNoticeSq) {
        w->mode = kLeonStalk;
        w->userWord = 0;
    }
}

void Stalk(TaskWork* w, EnemyWork* ew) {
    LeonChooseTarget(w, ew);
    EnemyTurnToTarget(w, ew);
    LeonAimHead(w, ew);
    LeonMove(w, ew);
    EnemyRunLandCollision(w, ew);
    if (w->subMode == LeonLinking) {
        DrawLeonLink(w, ew);
    } else {
        LeonStepMotion(w, ew);
        // Skipping DrawLeon also leaves the squash and the tail unstepped while the body is
        // unseen.
        if (Alpha(ew) > kDrawAlpha) DrawLeon(w, ew, false);
    }
    const float search = ew->words2[WSearch].f;
    // Reappearing needs the wait, a target within the search range, a place on screen and a hidden
    // state. The body then turns to the player at once, which is not seen because the fade out has
    // already ended.
    if (w->userWord > kStalkFrames && EnemyTargetDistSq(w, ew) < search * search &&
        (w->flags & LeonOnScreen) && (w->flags & LeonHidden)) {
        w->flags = static_cast<uint16_t>((w->flags & ~LeonHidden) | LeonChasing);
        EnemyPlayerAngleDiff(w, ew, 0);
        w->angle.y = ew->wantedAngle;
    }
    // Starting from -1 this is about 75 frames after the reveal. Until then it keeps walking
    // toward its target.
    if (!(w->flags & LeonHidden) && Alpha(ew) > kAttackAlpha) EnterAttack(w, ew);
}

// LeonMove is not called, so the body stays in place while the head follows the player. Without a
// player the last target is kept.
void Attack(TaskWork* w, EnemyWork* ew) {
    if (const TaskWork* p = PlayerTaskWorks[0]) ew->target = p->position;
    LeonAimHead(w, ew);
    EnemyRunLandCollision(w, ew);
    if (w->subMode == LeonLinking) {
        DrawLeonLink(w, ew);
    } else {
        LeonStepMotion(w, ew);
        DrawLeon(w, ew, false);
    }
    const int32_t frames = ++ew->words2[WModeFrames].i;
    if (frames <= kAttackFlagFrames) return;
    // Goes on while the strike lasts and at most two shots are back; the third returning tongue
    // ends the attack.
    if (w->userByte <= kMaxShots && (w->flags & LeonAttacking)) return;
    LeaveAttack(w, ew);
}

void Dying(TaskWork* w, EnemyWork* ew) {
    LeonCheckHit(w, ew);
    LeonMove(w, ew);
    EnemyRunLandCollision(w, ew);
    LeonStepMotion(w, ew);
    DrawLeon(w, ew, false);
    // Counts in id: from 0, the twelfth call passes 11 and ends the mode.
    if (++w->id > kDyingFrames) w->mode = kLeonDeath;
}

} // namespace

void LeonLoad(Task* task) {
    TaskWork* w = task->work;
    // The placement passes its parameters in the scale, so they are copied before the real scale
    // is written below.
    const VECTOR params = w->scale;
    CreateCollision(task, kShapes, 3, kLeonKind);
    if (w->collision != nullptr) SetCollisionRadius(w->collision, kBroadRadius);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    ew->flags |= EnemyKeepLedge;
    ew->turnStep = 224;
    ew->wantedAngle = w->angle.y;
    ew->probeOffset = {0.0f, 8.0f, 0.0f};
    ew->headHeight = 6.0f;
    ew->wallRadius = 15.0f;
    ew->footOffset = -8.0f;
    ew->wallRestitution = 1.0f;
    ew->groundBounce = 0.2f;
    ew->landingFriction = 1.0f;
    ew->familyWord = 0.0f;
    Alpha(ew) = -1.0f;
    TongueLength(ew) = 1.0f;
    TongueSpeed(ew) = 0.0f;
    ew->words2[WTailCurl].f = 0.0f;
    ew->words2[WTailBase].i = kTailBase;
    ew->words2[WHeadFrame].f = 0.0f;
    ew->motionFrame = 0.0f;
    ew->words2[WSearch].f = params.y + kRangeBase;
    ew->words2[WMove].f = params.z + kRangeBase;
    // The piece number arrives in angle.z and must be read before the ground's slope overwrites
    // it.
    ew->itemIndex = static_cast<int16_t>(w->angle.z);
    // Picks one of four offsets around the player: 0.6 gives 2.4 and so index 2. The mask keeps
    // the index within 0 to 3.
    ew->familyByte = static_cast<uint8_t>(RandomUnit() * 4.0f) & 3;
    ew->motion = ew->nextMotion = GetChameleonArt()->walk;
    // Height and width at rest with no squash speed.
    w->scale = {1.0f, 1.0f, 0.0f};
    ANGLE3 slope{};
    // Called here for the ground height and slope; the body is set half a unit above it.
    const float g = DrawShadowOnGround(w, 1.0f, &slope);
    if (g != kNoGround) {
        w->position.y = g + 0.5f;
        w->angle.x = slope.x;
        w->angle.z = slope.z;
    }
    // Home is taken after the body has been set on the ground, so returning to it does not lift or
    // sink the body.
    EnemySetHomePosition(w, ew);
    EnemySaveLastPosition(w, ew);
    w->mode = kLeonRoam;
    w->subMode = LeonPlaying;
    w->userWord = 50;
    w->flags =
        static_cast<uint16_t>((w->flags | LeonCollide | LeonHidden) & ~(LeonTongueOut | LeonAttacking));
    task->exec = LeonExec;
    task->display = LeonDisplay;
    task->destructor = nullptr;
}

void LeonExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeOutSq)) return;
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    LeonCheckHit(w, ew);
    switch (w->mode) {
    case kLeonRoam:
        task->display = LeonDisplay;
        Roam(w, ew);
        break;
    case kLeonStalk:
        Stalk(w, ew);
        break;
    case kLeonAttack:
        Attack(w, ew);
        break;
    case kLeonDying:
        task->display = LeonDisplay;
        Dying(w, ew);
        break;
    default:
        break;
    }
    // Chosen after the mode function has run, since a link may have begun or ended in it.
    if (w->mode == kLeonStalk || w->mode == kLeonAttack)
        task->display = w->subMode != LeonLinking ? LeonDisplay : LeonLinkDisplay;
    if (w->mode == kLeonDeath) {
        // The piece is released at the body's position before the object is removed. The return
        // then keeps a dead body from moving the piece or registering a collision.
        HuntPieceCollect(ew->itemIndex, &w->position);
        EnemyExplode(w, ew);
        EnemyRemoveSetObject(task);
        task->display = nullptr;
        return;
    }
    // For this one piece, a height change of more than 5 in a frame sends the body home. Falling
    // freely from rest at 0.18 a frame, that happens on the 28th frame. The test must come before
    // the last position is saved below.
    if (ew->itemIndex == kHomePiece && std::fabs(w->position.y - ew->lastPosition.y) > kHomePieceDrop)
        w->position = ew->home;
    LeonFade(w, ew);
    EnemySaveLastPosition(w, ew);
    HuntPieceSetPos(ew->itemIndex, &w->position);
    ++w->userWord;
    // Coming out of hiding, the body becomes touchable about 17 frames after the fade in begins,
    // well before it is fully visible.
    if ((w->flags & LeonCollide) && Alpha(ew) > kCollideAlpha) {
        RegisterCollision(w);
        SetBodyDamage(w, ew);
    }
}

// The alpha limit is the one Stalk uses, so the body is left out here as well once it has faded
// away.
void LeonDisplay(Task* task) {
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || Alpha(ew) <= kDrawAlpha) return;
    DrawLeonBody(task->work, ew, false, false);
}

void LeonLinkDisplay(Task* task) {
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || Alpha(ew) <= kDrawAlpha) return;
    DrawLeonBody(task->work, ew, true, false);
}
