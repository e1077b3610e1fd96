/*
 * Runs walking robots that chase player 0, beep and blow up, together with their blast, their
 * flying shell pieces and the walls that stop them. A robot's exec decides its mode in Think,
 * moves it in Motion, tests the ground, and then puts itself on a shared list; walls list
 * themselves in the same way. The manager's exec works through both lists, holding robots at walls
 * and ranking them by distance, and empties them for the next round. Rank and distance steer the
 * next decisions, so robots act on figures worked out before their current step.
 */
#include "stages/drummetgacha.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/drummet.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/spriteeffects.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/drummet.h"
#include "stages/drummetdebris.h"
#include "stages/levelstate.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>
#include <utility>

namespace {

constexpr uint32_t kRobotKind = 3, kBlastKind = 4;
constexpr float kRobotRadius = 15.0f;
// Bits of the work's flags. kGrounded is rewritten near the end of the exec and read by the next
// Think, kStepping lasts for half a walk cycle, and kHeld marks a robot stopped by a wall.
constexpr uint16_t kGrounded = 0x1, kStepping = 0x200, kHeld = 0x1000;
constexpr uint8_t kHeldPush = 0x70;
constexpr float kGroundSnap = 0.1f;
constexpr int32_t kTiltStep = 0x10, kTurnStart = 0x300, kWanderTurn = 0x100;
constexpr int32_t kWanderWait = 30;
constexpr float kWanderStride = 0.5f;
constexpr float kWalkFrames = 16.0f, kHalfWalk = 8.0f;
constexpr float kThrustScale = 0.2f, kThrustDrag = 0.25f, kDrag = 0.025f, kGravity = 0.08f;
constexpr float kSquashPull = 0.32f, kSquashDrag = 0.12f;
constexpr int32_t kStruckFrames = 30, kLandFrames = 30, kFallLandFrames = 15, kBeepFrames = 40;
constexpr float kStruckSquash = 0.35f, kLandSquash = 0.18f;
constexpr float kAttackReach = 30.0f, kChaseReach = 200.0f, kNearReach = 100.0f;
// 0x2000 is 45 degrees of a 65536-unit turn.
constexpr int32_t kFacingCone = 0x2000, kFacingFrames = 15;
constexpr int32_t kBeepSound = 295, kWalkSound = 1001, kBlastSound = 25;
constexpr float kCentreUp = 5.0f, kExplosionScale = 1.4f;
constexpr float kSmokeSpeed = 1.5f;
// The warning light while it beeps: above the body, blinking through its eight frames.
constexpr float kLightUp = 5.0f, kLightScale = 0.2f;
constexpr int32_t kLightFrameMask = 7;
constexpr float kDrawUp = 3.0f, kDrawScale = 1.5f, kShadowUp = 0.5f, kShadowScale = 3.0f;
constexpr float kNearModel = 130.0f, kMiddleModel = 260.0f;
constexpr float kWallBoxPad = 1.0f, kWallHoldZ = 1.25f, kWallAway = 0.01f;

// The sound slot all robots share for their walking.
constexpr char kWalkSoundOwner = 0;

// A robot's private state, zeroed on allocation, owned through user0 and freed by GachaRobotFree.
struct Record {
    // The acceleration gathers the pushes of one frame; Integrate uses it up and clears it.
    VECTOR velocity, acceleration;
    int32_t tiltTargetX, targetY, tiltTargetZ;
    int32_t tiltStepX, turnRate, tiltStepZ;
    // One floor height for the robot's whole life, sampled at set-up or given by the spawn record.
    float ground;
    float walkFrame, stride, thrust;
    // Frames left, shared by the beep and the fuse.
    int32_t countdown;
    int32_t angleToPlayer, angleDiff;
    float distance;
    // Place in the order of distance to player 0, with 0 the nearest. SortGachaRobots writes it
    // together with the distance.
    int32_t rank;
};

struct RobotEntry {
    Task* task;
    float distance;
};
// Filled anew by the robots' exec and emptied by the manager, so the task pointers are borrowed
// for one round.
RobotEntry g_robotList[kGachaRobotsMax];
int32_t g_robotCount = 0;
Task* g_wallList[kGachaWallsMax];
int32_t g_wallCount = 0;

// A wall worked out once at set-up: its size in whole units, its centre at the foot of the wall,
// and a padded world box that serves as a quick first test.
struct WallRecord {
    int32_t angleY;
    int32_t halfWidth, height;
    VECTOR centre, low, high;
};

float R() {
    return StageRandomUnit();
}

Record* RecordOf(const TaskWork* w) {
    return static_cast<Record*>(w->user0.p);
}

bool Spawned(const Task* task) {
    return task->parent != nullptr;
}

// Reads the storage of value as a signed frame count. The result is a reference, so callers also
// assign through it.
int32_t& Wait(TaskWork* w) {
    return reinterpret_cast<int32_t&>(w->value);
}

// Turns a world offset into a wall's own axes, x along the wall and z across it; TurnOut is the
// inverse. At angle 0x4000 the world's (1, 0, 0) becomes (0, 0, 1).
VECTOR TurnIn(int32_t angle, const VECTOR& v) {
    const float s = hxSin(angle), c = hxCos(angle);
    return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}
VECTOR TurnOut(int32_t angle, const VECTOR& v) {
    const float s = hxSin(angle), c = hxCos(angle);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// The order matters: PartnerOnShape is asked about shape 0, the cylinder, for solid objects and
// about shape 1, the sphere, for players. kRobotRadius of 15 covers the sphere, 5 up plus 10 of
// radius.
const CollisionShape kRobotShapes[2] = {
    {0, ShapeCylinder, 0x02, 0x20, 0x48400, {0.0f, 5.0f, 0.0f}, 10.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x11, 0x20, 0x88400, {0.0f, 5.0f, 0.0f}, 10.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};

void GachaRobotDisplay(Task* task);

void GachaRobotFree(Task* task) {
    if (task->work == nullptr) return;
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

void InitGachaRobot(Task* task) {
    TaskWork* w = task->work;
    // A robot that already has its record is left as it is. SpawnGachaRobot sets the robot up
    // itself, before its exec has run.
    if (RecordOf(w) != nullptr) return;
    auto* r = static_cast<Record*>(GameCalloc(1, sizeof(Record)));
    if (r == nullptr) return;
    w->user0.p = r;
    // From here on x is the body's width, y its height and z the speed of the squash spring.
    w->scale = {1.0f, 1.0f, 0.0f};
    w->userByte = 0;
    w->userWord = 0;
    r->tiltStepX = r->tiltStepZ = kTiltStep;
    r->turnRate = kTurnStart;
    r->targetY = w->angle.y;
    ANGLE3 slope{};
    r->ground = GetGroundHeight(w->position.x, w->position.y + 4.0f, w->position.z, &slope);
    task->display = GachaRobotDisplay;
    task->destructor = GachaRobotFree;
    if (CreateCollision(task, kRobotShapes, 2, kRobotKind) != 0)
        SetCollisionRadius(w->collision, kRobotRadius);
}

void StartStep(TaskWork* w) {
    w->flags |= kStepping;
}

// The step of the walk: half of the 16-frame cycle.
void WalkAnimation(TaskWork* w, Record* r) {
    if ((w->flags & kStepping) == 0) return;
    // A step ends when the frame crosses 8 or wraps at 16, hence the look at the frame before and
    // after. At stride 0.5 a step takes 16 frames; at 1.2, starting from 0, it ends on the seventh
    // at 8.4, and the surplus carries into the next step.
    const float before = r->walkFrame;
    r->walkFrame += r->stride;
    if (r->walkFrame >= kWalkFrames) {
        r->walkFrame -= kWalkFrames;
        w->flags &= static_cast<uint16_t>(~kStepping);
    } else if (before < kHalfWalk && r->walkFrame >= kHalfWalk) {
        w->flags &= static_cast<uint16_t>(~kStepping);
    }
}

void Thrust(const TaskWork* w, Record* r) {
    r->thrust = (w->flags & kStepping) != 0 ? r->stride * kThrustScale : 0.0f;
    r->acceleration.x += hxCos(w->angle.y) * r->thrust - kThrustDrag * r->velocity.x;
    r->acceleration.z += -hxSin(w->angle.y) * r->thrust - kThrustDrag * r->velocity.z;
}

// The new speed is worked out first and then moves the position. Clearing the acceleration makes a
// push count once, so whatever adds to it has to run earlier in the frame.
void Integrate(TaskWork* w, Record* r) {
    VECTOR& v = r->velocity;
    const VECTOR& a = r->acceleration;
    v = {v.x + a.x - kDrag * v.x, v.y + a.y - kDrag * v.y, v.z + a.z - kDrag * v.z};
    r->acceleration = {0.0f, 0.0f, 0.0f};
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
}

// A damped spring that pulls the height back to 1, with the width kept at 2 minus the height.
// After Land sets the speed to 0.18, the first call gives speed 0.1584, height 1.1584 and width
// 0.8416.
void Squash(TaskWork* w) {
    float& speed = w->scale.z;
    speed = speed - (kSquashDrag * speed + kSquashPull * (w->scale.y - 1.0f));
    w->scale.y += speed;
    w->scale.x = 2.0f - w->scale.y;
}

const TaskWork* PartnerOnShape(const TaskWork* w, int32_t shape, bool (*accept)(const TaskWork*)) {
    const CollisionInfo* info = w->collision;
    if (info == nullptr || (info->flags & CollisionHitNow) == 0) return nullptr;
    // The count is also held to the number of slots, so the loop stays inside the array.
    for (int32_t i = 0; i < info->hitCount && i < kCollisionHitSlots; ++i) {
        const CollisionHit& h = info->hits[i];
        if (h.ownShape == shape && h.partner != nullptr && accept(h.partner)) return h.partner;
    }
    return nullptr;
}

bool IsPlayer(const TaskWork* p) {
    // An empty player slot can't match, since PartnerOnShape drops null partners first.
    return p == PlayerTaskWorks[0] || p == PlayerTaskWorks[1];
}
bool IsSolidObject(const TaskWork* p) {
    // Kind 4 is also what the blast is created with, so a blast reported as a partner goes through
    // PushCheck and can throw a neighbour or start its fuse.
    return p->collision != nullptr && (p->collision->kind == 4 || p->collision->kind == 5);
}

// Reacts to a touching solid object by the distance between the two positions: very near starts
// the fuse, somewhat further throws the robot away, and beyond that the touch is ignored. True
// means the mode has been replaced, so Think returns at once and no later check overwrites it.
bool PushCheck(TaskWork* w, Record* r) {
    const TaskWork* other = PartnerOnShape(w, 0, IsSolidObject);
    if (other == nullptr) return false;
    const float dx = w->position.x - other->position.x, dy = w->position.y - other->position.y,
                dz = w->position.z - other->position.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d < kGachaFuseReach) {
        r->countdown = kGachaFuseFrames;
        w->mode = kGachaFuse;
        return true;
    }
    if (!(d < kGachaThrowReach)) return false;
    const float h = std::sqrt(dx * dx + dz * dz);
    // Straight above or below the object there is no sideways direction; the zero vector avoids
    // dividing by zero and leaves just the upward throw.
    const VECTOR u = h > 0.0f ? VECTOR{dx / h, 0.0f, dz / h} : VECTOR{0.0f, 0.0f, 0.0f};
    const float a = R(), b = R(), c = R();
    r->acceleration.x += u.x * (1.0f + a);
    r->acceleration.z += u.z * (1.0f + a);
    r->acceleration.y += 1.2f + b;
    // With c from 0 to 1 the roll lies between -0x3000 and 0x3000, 67.5 degrees either way.
    w->angle.z = -0x3000 + static_cast<int32_t>(24576.0f * c);
    w->mode = kGachaTumble;
    return true;
}

// Lets the two nearest robots start their beep, once they have faced the player for 16 counted
// frames within 30 units. Turning away clears the count, while dropping out of reach or rank
// leaves it standing.
bool AttackCheck(TaskWork* w, Record* r, Task* task) {
    if (!(r->distance < kAttackReach) || r->rank >= 2) return false;
    if (r->angleDiff >= kFacingCone) {
        w->userByte = 0;
        return false;
    }
    if (++w->userByte <= kFacingFrames) return false;
    r->velocity.x = r->velocity.z = 0.0f;
    r->countdown = kBeepFrames;
    w->mode = kGachaBeep;
    PlaySE(kBeepSound, task, 1, 0);
    return true;
}

// Serves both to enter the chase and to stay in it: Think sends a chasing robot back to wandering
// when this fails.
bool ChaseCheck(TaskWork* w, Record* r) {
    if (!(r->distance < kChaseReach) || r->angleDiff >= kFacingCone) return false;
    r->targetY = r->angleToPlayer;
    w->mode = kGachaChase;
    return true;
}

// Sets the pace of the next step. Beyond 100 units the default holds; nearer, rank 0 gets stride
// 1.2 without a pause, while rank 10 and up gets 0.2 and a wait of 10. The wait is loaded as the
// step starts, but StepDue counts it down after the step has ended.
void ChaseStep(Record* r, TaskWork* w) {
    struct Step {
        float stride;
        int32_t wait, turn;
    };
    Step s{0.5f, 5, 0x200};
    if (r->distance <= kNearReach) {
        if (r->rank == 0)
            s = {1.2f, 0, 0x200};
        else if (r->rank == 1)
            s = {1.0f, 0, 0x250};
        else if (r->rank == 2)
            s = {0.9f, 0, 0x400};
        else if (r->rank < 10)
            s = {0.5f, 5, 0x400};
        else
            s = {0.2f, 10, 0x200};
    }
    r->stride = s.stride;
    Wait(w) = s.wait;
    r->turnRate = s.turn;
}

// Counts the wait down between steps; true when the next step is due.
bool StepDue(TaskWork* w) {
    if ((w->flags & kStepping) != 0) return false;
    int32_t& wait = Wait(w);
    // A wait of 5 comes due on the fifth call after the step; 0 and 1 both come due on the first.
    if (wait > 0) --wait;
    return wait <= 0;
}

// Sets the body upright and kicks the squash spring. The recovery time goes into userWord, which
// the struck mode uses for its own count.
void Land(TaskWork* w, Record* r, int32_t frames) {
    w->angle.x = w->angle.z = 0;
    r->tiltTargetX = r->tiltTargetZ = 0;
    w->scale.z = kLandSquash;
    w->userWord = static_cast<int16_t>(frames);
    w->mode = kGachaRecover;
}

// Chooses the mode, and Motion then moves the robot in that mode within the same frame.
void Think(Task* task, Record* r) {
    TaskWork* w = task->work;
    const bool grounded = (w->flags & kGrounded) != 0;
    // A player's touch overrides the other modes, the beep and the fuse included. It is tested
    // before the switch, so the struck count loses its first frame in this same call.
    if (w->mode != kGachaStruck && w->mode != kGachaDelete && PartnerOnShape(w, 1, IsPlayer) != nullptr) {
        w->userWord = kStruckFrames;
        w->mode = kGachaStruck;
        if (const TaskWork* p = PlayerTaskWorks[0]) {
            const VECTOR mid{(w->position.x + p->position.x) * 0.5f, (w->position.y + p->position.y) * 0.5f,
                             (w->position.z + p->position.z) * 0.5f};
            CreateSparkSprite(&mid, 0.5f);
        }
        w->scale.z = kStruckSquash;
        SetPlayerVelocity(0, 0.0f, kGachaBounceUp, 0.0f);
    }
    switch (w->mode) {
    case kGachaWander:
        if (StepDue(w)) {
            Wait(w) = kWanderWait;
            r->stride = kWanderStride;
            r->turnRate = kWanderTurn;
            StartStep(w);
        }
        if (PushCheck(w, r)) return;
        if (!grounded) {
            w->mode = kGachaFall;
        } else if (!AttackCheck(w, r, task)) {
            ChaseCheck(w, r);
        }
        break;
    case kGachaChase:
        if (StepDue(w)) {
            ChaseStep(r, w);
            StartStep(w);
        }
        if (PushCheck(w, r)) return;
        if (!grounded)
            w->mode = kGachaFall;
        else if (!AttackCheck(w, r, task) && !ChaseCheck(w, r))
            w->mode = kGachaWander;
        break;
    case kGachaTumble:
        if (grounded) Land(w, r, kLandFrames);
        break;
    case kGachaFall:
        if (grounded) {
            Land(w, r, kFallLandFrames);
            // Four puffs a quarter turn apart, with the whole cross turned by one random angle.
            const int32_t start = static_cast<int32_t>(R() * 65536.0f);
            for (int32_t i = 0; i < 4; ++i) {
                const int32_t a = start + i * 0x4000;
                SpriteEffectParams p = SmokeDefaults;
                p.position = {w->position.x, w->position.y + kCentreUp, w->position.z};
                p.velocity = {kSmokeSpeed * hxCos(a), 0.0f, -kSmokeSpeed * hxSin(a)};
                CreateDrummetSmoke(&p);
            }
        }
        break;
    case kGachaRecover:
        if (PushCheck(w, r)) return;
        if (!grounded)
            w->mode = kGachaFall;
        else if (w->userWord <= 0)
            w->mode = kGachaWander;
        else
            --w->userWord;
        break;
    case kGachaStruck:
        if (--w->userWord <= 0) {
            r->countdown = 0;
            // A struck robot ends in this explosion, without the blast dome and shell pieces that
            // GachaRobotExplode makes.
            CreateExplosion(w->position.x, w->position.y + kCentreUp, w->position.z, kExplosionScale);
            w->mode = kGachaDelete;
        }
        break;
    case kGachaBeep:
        if (PushCheck(w, r)) return;
        // The countdown stands at 0 when the fuse takes over, so after a beep the robot blows up
        // on its next frame. PushCheck instead loads kGachaFuseFrames.
        if (--r->countdown <= 0) w->mode = kGachaFuse;
        break;
    case kGachaFuse:
        if (--r->countdown <= 0) {
            // A placed robot also has its respawn switched off; a spawned one belongs to its
            // parent and needs no such call.
            if (!Spawned(task)) DisableObjectRespawn(task);
            GachaRobotExplode(task);
            w->mode = kGachaDelete;
        }
        break;
    default:
        break;
    }
}

void Motion(Task* task, Record* r) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kGachaWander:
    case kGachaChase:
        // The body turns during a step and keeps its heading between steps, while the target
        // follows the player. In the chase, ChaseCheck goes on refreshing the target during the
        // step as well.
        if ((w->flags & kStepping) != 0)
            w->angle.y = AdjustAngle(w->angle.y, r->targetY, r->turnRate);
        else
            r->targetY = r->angleToPlayer;
        WalkAnimation(w, r);
        Thrust(w, r);
        Integrate(w, r);
        PlaySETimed(kWalkSound, &kWalkSoundOwner, 1, 0, 2);
        break;
    case kGachaTumble:
    case kGachaFall:
        w->angle.x = AdjustAngle(w->angle.x, r->tiltTargetX, r->tiltStepX);
        w->angle.z = AdjustAngle(w->angle.z, r->tiltTargetZ, r->tiltStepZ);
        // Gravity is added in these two modes alone, so a robot in the air has to be put into one
        // of them to come down.
        r->acceleration.y -= kGravity;
        Integrate(w, r);
        break;
    case kGachaRecover:
    case kGachaStruck:
        Squash(w);
        Integrate(w, r);
        break;
    case kGachaFuse:
        Integrate(w, r);
        break;
    case kGachaBeep:
        WalkAnimation(w, r);
        DrawDrummetGlint(kDrummetLightSprite, {w->position.x, w->position.y + kLightUp, w->position.z},
                         (r->countdown >> 1) & kLightFrameMask, kLightScale);
        Integrate(w, r);
        break;
    default:
        break;
    }
}

void GachaRobotDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Record* r = RecordOf(w);
    if (r == nullptr) return;
    const DrummetArt& art = GetDrummetArt();
    // Without a camera the distance stays 0 and picks the first model.
    float far = 0.0f;
    if (CameraTaskWork != nullptr) {
        const float dx = CameraTaskWork->position.x - w->position.x,
                    dy = CameraTaskWork->position.y - w->position.y,
                    dz = CameraTaskWork->position.z - w->position.z;
        far = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    const int32_t model = far < kNearModel ? 0 : far < kMiddleModel ? 1 : 2;
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + kDrawUp, w->position.z);
    // The model is turned a quarter turn past the heading; a heading of -0x4000 needs no turn at
    // all.
    if (w->angle.y != -0x4000) hxRotateY(nullptr, w->angle.y + 0x4000);
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, kDrawScale * w->scale.x, kDrawScale * w->scale.y, kDrawScale * w->scale.x);
    DrawActionEx(art.gachaWalk[model], r->walkFrame, 1);
    hxPopMatrix1();
    SetCommonTexList();
    hxPushCurrentMatrix();
    // The shadow lies at the stored floor height, so it stays down while the robot is in the air.
    hxTranslate(nullptr, w->position.x, r->ground + kShadowUp, w->position.z);
    hxScale(nullptr, kShadowScale, kShadowScale, kShadowScale);
    LateDrawObjectClipBias(&DropShadowObject, kShadowScale);
    hxPopMatrix1();
}

// The blast dome: its timer in userWord, radius, alpha and speed in scale, the texture scroll in value.
// A hemisphere of 4 bands of 8 segments, each band one closed strip of 18 points; as the dome fades each
// band's upper edge closes in on its lower one, so that it thins into rings.
constexpr int32_t kDomeBands = 4, kDomeSegments = 8, kDomeRing = kDomeSegments + 1;
constexpr int32_t kDomeBandPoints = 2 * kDomeRing, kDomePoints = kDomeBands * kDomeBandPoints;
// Four polar steps reach 0x4000, the rim at 90 degrees, and eight azimuth steps make the full
// circle. The ninth point of a ring therefore lies on the first and closes the strip with a
// texture coordinate of its own.
constexpr int32_t kDomePolarStep = 0x1000, kDomeAzimuthStep = 0x2000;
constexpr int16_t kDomeUStep = 0x40, kDomeBandV = 0x240, kDomeBandHeight = 63;

// The unit directions of the rings, from the top down to the rim; made once.
const VECTOR* DomeDirections() {
    static VECTOR directions[kDomeBands + 1][kDomeRing];
    static bool made = false;
    if (!made) {
        for (int32_t r = 0; r <= kDomeBands; ++r)
            for (int32_t k = 0; k < kDomeRing; ++k) {
                const int32_t p = r * kDomePolarStep, a = k * kDomeAzimuthStep;
                directions[r][k] = {hxSin(p) * hxCos(a), hxCos(p), hxSin(p) * hxSin(a)};
            }
        made = true;
    }
    return &directions[0][0];
}

void GachaBlastDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // These buffers are shared by all blasts and refilled just before the draw. set and model keep
    // pointers into them, so they are static rather than locals of one call.
    static VECTOR points[kDomePoints];
    static uint32_t colours[kDomePoints];
    static MESHSET_UV uvs[kDomePoints];
    static int16_t indices[kDomeBands * (kDomeBandPoints + 1)];
    static MESHSET set{};
    static MATERIAL material{0xFFFFFFFFu, 0xFFFFFFFFu, 8.0f, 0u, 0u};
    static MODEL model{};
    const VECTOR* dir = DomeDirections();
    const float alpha = w->scale.y;
    // Clamped before the conversion, so the result fits the top byte of the colour; an alpha of
    // 0.5 gives 128.
    const uint32_t a = static_cast<uint32_t>(std::lround(std::fmax(0.0f, std::fmin(alpha, 1.0f)) * 255.0f));
    const int16_t scroll = static_cast<int16_t>(w->value);
    int32_t n = 0, m = 0;
    for (int32_t b = 0; b < kDomeBands; ++b) {
        // A strip begins with its length and goes on with its 18 indices, which is why the index
        // array has 19 entries for a band.
        indices[m++] = static_cast<int16_t>(kDomeBandPoints);
        const int16_t top = static_cast<int16_t>(scroll + b * kDomeBandV);
        for (int32_t k = 0; k < kDomeRing; ++k) {
            const VECTOR& up = dir[b * kDomeRing + k];
            const VECTOR& low = dir[(b + 1) * kDomeRing + k];
            // At alpha 1 the edge meets the band above, at 0.5 it lies halfway down, and at 0 the
            // band has no height left.
            const VECTOR edge{low.x + (up.x - low.x) * alpha, low.y + (up.y - low.y) * alpha,
                              low.z + (up.z - low.z) * alpha};
            const int16_t u = static_cast<int16_t>(k * kDomeUStep);
            for (int32_t e = 0; e < 2; ++e) {
                points[n] = e == 0 ? edge : low;
                uvs[n] = {u, static_cast<int16_t>(e == 0 ? top : top + kDomeBandHeight)};
                colours[n] = a << 24 | 0xFFFFFFu;
                indices[m++] = static_cast<int16_t>(n);
                ++n;
            }
        }
    }
    set = MESHSET{kMeshStrips, uint16_t(kDomeBands), indices, nullptr, nullptr, colours, uvs, nullptr};
    model = MODEL{points, nullptr, uint32_t(kDomePoints), &set, &material, 1, 1, {0.0f, 0.5f, 0.0f}, 1.0f};
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    DrawModel(&model);
    hxPopMatrix1();
}

// The blast's modes: its first frame, burning, and spent (removed on the next frame).
enum : uint8_t { kBlastSetUp = 0, kBlastBurning = 1, kBlastSpent = 2 };

void GachaBlastExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kBlastSetUp) {
        const CollisionShape ball{0,    ShapeSphere, 0x70, 0x62, 0x8400,   {0.0f, 0.0f, 0.0f},
                                  1.6f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
        CreateCollision(task, &ball, 1, kBlastKind);
        task->display = GachaBlastDisplay;
        // Radius 2, full alpha, growth speed 5. This first frame goes on into the common part
        // below, so the timer drops to 59 at once.
        w->scale = {2.0f, 1.0f, 5.0f};
        w->userWord = 60;
        w->mode = kBlastBurning;
    } else if (w->mode == kBlastSpent) {
        DestroyTask(task);
        return;
    }
    if (--w->userWord <= 0) w->mode = kBlastSpent;
    // The blast's shape is switched off halfway through its life. From 29 down to 0 the alpha
    // loses 0.033 a frame and ends near 0.01.
    if (w->userWord == 30) DisableCollisionShape(w, 0);
    if (w->userWord < 30) w->scale.y = std::fmax(w->scale.y - 0.033f, 0.0f);
    // The growth slows toward 0.4 a frame, since (0.4 + 0.1) * 0.8 is 0.4 again. The speed runs 5,
    // 4.08, 3.344 and the radius 2, 6.08, 9.424.
    w->scale.z = (w->scale.z + 0.1f) * 0.8f;
    w->scale.x += w->scale.z;
    // The ball follows at 0.8 of the drawn radius; its own size and the collision's overall radius
    // have to grow together.
    if (w->collision != nullptr) {
        w->collision->shapes[0].a = w->scale.x * 0.8f;
        SetCollisionRadius(w->collision, w->scale.x * 0.8f);
    }
    w->value += 10;
    GachaBlastDisplay(task);
    RegisterCollision(w);
}

// A shell piece: spins x and z in the motion's words 0 and 1, its floor in word 2, its landings in
// userByte, its frames in userWord, its model in user1.
void GachaPieceExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // Counted in both modes, so a piece goes on its 101st frame whether it flies or lies still.
    if (++w->userWord > 100) {
        DestroyTask(task);
        return;
    }
    int32_t& sx = m->words[0].i;
    int32_t& sz = m->words[1].i;
    const float floor = m->words[2].f;
    // For a piece kTaskSetUp means flying and kTaskRunning means lying still.
    if (w->mode == kTaskSetUp) {
        m->push.y -= 0.1f;
        if (w->position.y < floor) {
            // Four touches bounce and the fifth stops the piece. Putting it 1 above the floor
            // keeps the next frame from counting another touch straight away.
            if (w->userByte < 4) {
                ++w->userByte;
                w->position.y = floor + 1.0f;
                m->speed = {m->speed.x * 0.8f, m->speed.y * -0.8f, m->speed.z * 0.8f};
                sx = static_cast<int32_t>(float(sx) * 0.6f);
                sz = static_cast<int32_t>(float(sz) * 0.6f);
            } else {
                m->speed = m->push = {0.0f, 0.0f, 0.0f};
                sx = sz = 0;
                w->mode = kTaskRunning;
            }
        }
        if (w->mode == kTaskSetUp) {
            // The push holds this frame's gravity and is emptied after use. A fall of -2 bounces
            // to 1.6 and leaves here as 1.425.
            m->speed = {(m->speed.x + m->push.x) * 0.95f, (m->speed.y + m->push.y) * 0.95f,
                        (m->speed.z + m->push.z) * 0.95f};
            m->push = {0.0f, 0.0f, 0.0f};
            w->position = {w->position.x + m->speed.x, w->position.y + m->speed.y,
                           w->position.z + m->speed.z};
            w->angle.x += sx;
            w->angle.z += sz;
        }
    }
    if (DrawsSkipped()) return;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    if (auto* model = static_cast<MODEL*>(w->user1.p)) DrawModelClip(model, 1.0f);
    hxPopMatrix1();
    DrawShadow(w, 1.0f);
}

void SpawnGachaPieces(const TaskWork* robot) {
    for (int32_t i = 0; i < 3; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, GachaPieceExec);
        // A failed creation ends the loop, and pieces already made fly on.
        if (t == nullptr || t->work == nullptr || t->motionWork == nullptr) return;
        // One random angle serves as both the yaw and the direction of flight.
        const int32_t a = static_cast<int32_t>(65536.0f * R());
        const float up = 2.0f + 2.0f * R(), s = 3.0f + 2.0f * R();
        t->work->position = robot->position;
        t->work->angle.y = a;
        t->work->user1.p = GetDrummetArt().gachaShells[i];
        t->motionWork->speed = {hxCos(a) * s, up, hxSin(a) * s};
        t->motionWork->words[0].i = -0x800 + static_cast<int32_t>(4096.0f * R());
        t->motionWork->words[1].i = -0x800 + static_cast<int32_t>(4096.0f * R());
        // The pieces bounce at the height the robot had when it blew up, not at its stored ground.
        t->motionWork->words[2].f = robot->position.y;
    }
}

// Sorts in place by rising distance, with the last entry as the pivot. Distances 5, 1, 3 take
// pivot 3: the 1 moves to the front, then the 3 changes places with the 5. Equal distances may
// come out in any order.
void QuickSort(RobotEntry* list, int32_t lo, int32_t hi) {
    while (lo < hi) {
        const float pivot = list[hi].distance;
        int32_t i = lo;
        for (int32_t j = lo; j < hi; ++j)
            if (list[j].distance < pivot) std::swap(list[i++], list[j]);
        std::swap(list[i], list[hi]);
        // The smaller side first, the larger by the loop, so the depth stays small.
        if (i - lo < hi - i) {
            QuickSort(list, lo, i - 1);
            lo = i + 1;
        } else {
            QuickSort(list, i + 1, hi);
            hi = i - 1;
        }
    }
}

WallRecord* WallOf(const TaskWork* w) {
    return static_cast<WallRecord*>(w->user0.p);
}

void GachaWallFree(Task* task) {
    if (task->work == nullptr) return;
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

} // namespace

void GachaRobotExec(Task* task) {
    // A spawned robot lives under its parent and skips the range check for placed objects.
    if (!Spawned(task) && CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kGachaInit) {
        InitGachaRobot(task);
        if (RecordOf(w) == nullptr) return; // the heap refused it: tried again next frame
        w->mode = kGachaChase;
    }
    Record* r = RecordOf(w);
    Think(task, r);
    // Returning here keeps a removed robot out of Motion, the list and the collision pass.
    if (w->mode == kGachaDelete) {
        if (Spawned(task))
            DestroyTask(task);
        else
            DeleteSetObject(task);
        return;
    }
    Motion(task, r);
    w->flags &= static_cast<uint16_t>(~kGrounded);
    // Runs after the motion and pulls down a robot up to 0.1 above the floor as well, so small
    // lifts don't count as leaving the ground.
    if (w->position.y < r->ground + kGroundSnap) {
        w->position.y = r->ground;
        w->flags |= kGrounded;
    }
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        // atan2 of x and z is 0 toward +z, but a robot at angle 0 walks toward +x, so a quarter
        // turn is taken off. A player straight along +x gives 0x4000 - 0x4000 = 0.
        r->angleToPlayer =
            -0x4000 + ToAngle16(std::atan2(p->position.x - w->position.x, p->position.z - w->position.z));
        r->angleDiff = DiffAngleAbs(r->angleToPlayer, w->angle.y);
    }
    GachaRobotDisplay(task);
    // A robot that finds the list full keeps its old rank and distance and isn't tested against
    // the walls this round.
    if (g_robotCount < kGachaRobotsMax) g_robotList[g_robotCount++] = {task, 0.0f};
    // Left unregistered while struck, so that it isn't touched again during its last frames.
    if (w->mode != kGachaStruck) RegisterCollision(w);
}

// Makes a robot already in the air, dropped or thrown, as a child of the parent task. A null
// record or another type gives null, and the task is also returned when its set-up failed.
Task* SpawnGachaRobot(Task* parent, const GachaSpawnRecord* record) {
    if (record == nullptr || (record->type != kGachaDrop && record->type != kGachaThrow)) return nullptr;
    Task* t = CreateChildTask(kTaskFlagTaskWork, GachaRobotExec, parent);
    if (t == nullptr || t->work == nullptr) return t;
    TaskWork* w = t->work;
    w->position = record->position;
    w->angle.y = record->angleY;
    InitGachaRobot(t);
    Record* r = RecordOf(w);
    if (r == nullptr) return t; // stays uninitialised in mode 0
    // With the mode past kGachaInit the exec skips its own set-up, which would start the robot in
    // the chase.
    w->mode = kGachaFall;
    r->ground = record->ground;
    r->targetY = record->angleY;
    // The first Integrate takes the acceleration in whole, so it works as a starting speed: 2
    // upward becomes 1.92 after that frame's gravity.
    if (record->type == kGachaThrow) r->acceleration = record->velocity;
    return t;
}

// Makes the effects but leaves the robot itself standing; the caller sets kGachaDelete to have it
// removed.
void GachaRobotExplode(Task* robot) {
    const TaskWork* w = robot->work;
    if (Task* dome = CreateTask(kTaskFlagTaskWork, 3, GachaBlastExec)) dome->work->position = w->position;
    const VECTOR at{w->position.x, w->position.y + kCentreUp, w->position.z};
    for (int32_t i = 0; i < 11; ++i) {
        const bool wide = i >= 3;
        // Three numbers are drawn for either kind of sparkle, in a fixed order. The first three
        // sparkles stay slow and the other eight spread three times as wide.
        const float a = R(), b = R(), c = R();
        const VECTOR v = wide ? VECTOR{6.0f * (a - 0.5f), 2.0f * (b - 0.5f) + 0.4f, 6.0f * (c - 0.5f)}
                              : VECTOR{2.0f * (a - 0.5f), b - 0.5f, 2.0f * (c - 0.5f)};
        CreateSparkle(&at, &v, 1.0f, 0);
    }
    SpawnGachaPieces(w);
    PlaySE3D(kBlastSound, robot, 1, 0, w->position.x, w->position.y, w->position.z);
}

// Closes one round of the lists. The first frame just empties them; later ones use the entries
// first and clear them afterwards.
void GachaManagerExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
    } else if (g_robotCount > 0) {
        // The walls go first, so the ranking measures robots from the positions they are held at.
        ApplyGachaWalls();
        SortGachaRobots();
    }
    g_robotCount = 0;
    g_wallCount = 0;
}

// Without a player the distances are all 0, yet ranks are still given out.
void SortGachaRobots() {
    const TaskWork* p = PlayerTaskWorks[0];
    for (int32_t i = 0; i < g_robotCount; ++i) {
        const TaskWork* w = g_robotList[i].task->work;
        float d = 0.0f;
        if (p != nullptr) {
            const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                        dz = p->position.z - w->position.z;
            d = std::sqrt(dx * dx + dy * dy + dz * dz);
        }
        g_robotList[i].distance = d;
    }
    QuickSort(g_robotList, 0, g_robotCount - 1);
    for (int32_t i = 0; i < g_robotCount; ++i)
        if (Record* r = RecordOf(g_robotList[i].task->work)) {
            r->rank = i;
            r->distance = g_robotList[i].distance;
        }
}

// Tests listed robots against listed walls, first with the padded world box and then in the wall's
// own axes.
void ApplyGachaWalls() {
    for (int32_t k = 0; k < g_wallCount; ++k) {
        const WallRecord* wall = WallOf(g_wallList[k]->work);
        if (wall == nullptr) continue;
        for (int32_t i = 0; i < g_robotCount; ++i) {
            TaskWork* w = g_robotList[i].task->work;
            Record* r = RecordOf(w);
            if (w->collision == nullptr || r == nullptr) continue;
            bool held = false;
            const VECTOR& p = w->position;
            if (p.x >= wall->low.x && p.x <= wall->high.x && p.y >= wall->low.y && p.y <= wall->high.y &&
                p.z >= wall->low.z && p.z <= wall->high.z) {
                const VECTOR local =
                    TurnIn(wall->angleY, {p.x - wall->centre.x, p.y - wall->centre.y, p.z - wall->centre.z});
                const VECTOR v = TurnIn(wall->angleY, r->velocity);
                // The wall stops one way only: a robot in the strip with a speed above 0.01 along
                // the wall's +z passes. With the wall at angle 0, v.z of -0.5 is held and 0.5 goes
                // through.
                if (std::fabs(local.x) <= float(wall->halfWidth) && local.z >= -1.0f && local.z <= 1.0f &&
                    v.z <= kWallAway) {
                    // Put back at 1.25 across the wall, just outside the strip of 1 either side,
                    // with its height and its place along the wall unchanged.
                    const VECTOR back = TurnOut(wall->angleY, {local.x, local.y, kWallHoldZ});
                    w->position = {wall->centre.x + back.x, wall->centre.y + back.y, wall->centre.z + back.z};
                    r->velocity = {0.0f, 0.0f, 0.0f};
                    w->flags |= kHeld;
                    w->collision->shapes[0].push |= kHeldPush;
                    held = true;
                }
            }
            if (!held) {
                w->flags &= static_cast<uint16_t>(~kHeld);
                w->collision->shapes[0].push &= static_cast<uint8_t>(~kHeldPush);
            }
        }
    }
}

void GachaWallExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        auto* wall = static_cast<WallRecord*>(GameCalloc(1, sizeof(WallRecord)));
        // The mode is still kTaskSetUp here, so the set-up is tried again on the next frame.
        if (wall == nullptr) return;
        w->user0.p = wall;
        task->destructor = GachaWallFree;
        wall->angleY = w->angle.y;
        wall->halfWidth = static_cast<int32_t>(w->scale.x * 10.0f);
        wall->height = static_cast<int32_t>(w->scale.y * 10.0f);
        wall->centre = w->position;
        // The box covers the turned wall. A scale.x of 5 gives a half width of 50, so at angle 0
        // it reaches 51 either way in x and 1 in z.
        const float ax = std::fabs(hxCos(w->angle.y)) * float(wall->halfWidth) + kWallBoxPad;
        const float az = std::fabs(hxSin(w->angle.y)) * float(wall->halfWidth) + kWallBoxPad;
        wall->low = {w->position.x - ax, w->position.y - kWallBoxPad, w->position.z - az};
        wall->high = {w->position.x + ax, w->position.y + float(wall->height) + kWallBoxPad,
                      w->position.z + az};
        w->mode = kTaskRunning;
    }
    if (g_wallCount < kGachaWallsMax) g_wallList[g_wallCount++] = task;
}

GachaRank GetGachaRank(const Task* robot) {
    // The exec is compared because user0 holds a Record just for robots; another task's user0
    // would be misread. A rank of -1 means there is none.
    if (robot == nullptr || robot->exec != GachaRobotExec || robot->work == nullptr ||
        RecordOf(robot->work) == nullptr)
        return {-1, 0.0f};
    const Record* r = RecordOf(robot->work);
    return {r->rank, r->distance};
}

// Counts the robots listed since the manager last emptied the list, so the answer depends on when
// in the frame it is asked.
int32_t GetGachaRobotCount() {
    return g_robotCount;
}
int32_t GetGachaWallCount() {
    return g_wallCount;
}
