/*
 * Runs Kipo as the partner in player slot 1 from a controller task that works by writing that
 * slot's pad. KipoPartnerExec goes by the record's mode: place Kipo behind player 0, fly him in
 * from above the camera, follow, leave him to a person on the second pad, or park him far
 * overhead. While following, FollowInput turns the gap to player 0 into buttons, stick tilt and
 * heading, and PartnerLost sends a lost Kipo back through the fly-in. Controller holds the one
 * controller, and the suspend flag makes IsKipoPartnerAllowed refuse, which parks Kipo.
 */
#include "player/kipopartner.h"

#include "Advertise/frontend.h"
#include "angleutil.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "event/event.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

Task* Controller = nullptr;
int32_t g_suspendFlag = 0;

constexpr float kBehind = 10.0f;
constexpr float kParkHeight = 1000000.0f;
constexpr float kFlyInHeight = 50.0f;
constexpr int32_t kFlyRequest = 48;
constexpr uint32_t kTakeMask = 0x306F6; // buttons that take Kipo from the controller
constexpr uint32_t kKeepMask = 0x306FE; // buttons that keep a person's control (START too)
constexpr int32_t kIdleLimit = 300;
constexpr float kFarAway = 1000.0f;
constexpr float kNear = 50.0f;
constexpr float kBehindView = 50.0f;
constexpr int32_t kLostLimit = 300;
constexpr float kHalfLayoutWidth = 320.0f, kHalfLayoutHeight = 240.0f;
constexpr float kTargetGap = 5.0f;
constexpr float kRunFull = 40.0f;
constexpr float kRunSlow = 15.0f;
constexpr float kClimbHeight = 20.0f;
constexpr float kClimbOver = 3.0f;
constexpr float kFlyNear = 20.0f;
constexpr float kCreep = 0.005f;
constexpr float kStillMove = 1.0f;
constexpr int32_t kStillLimit = 60;
constexpr float kStillGap = 30.0f;
constexpr uint16_t kRolledFlag = 0x100;

// Follow steps (the controller's second byte).
enum : uint8_t {
    kStepWait = 0,
    kStepRun = 1,
    kStepClimb = 2,
    kStepFly = 3,
};

// The controller's TaskWork as its record: mode the state, subMode the follow step, userWord the frames
// off screen, user0 the idle frames of a person, user1 the still frames, angle and position Kipo's pose of
// the frame before.
int32_t& IdleFrames(TaskWork* w) {
    return w->user0.i;
}
int32_t& StillFrames(TaskWork* w) {
    return w->user1.i;
}

bool OnGround(const TaskWork* w) {
    return (w->flags & kTaskWorkGroundMask) != 0;
}
bool DemoRuns() {
    return GetGameState().demoPlaying != 0;
}
// While a demo plays, control of slot 1 is not handed over.
void GiveControl() {
    if (!DemoRuns()) EnablePlayerControl(1);
}

void PlaceKipo(const VECTOR& at) {
    SetPlayerPosition(1, at.x, at.y, at.z);
    SetPlayerHistory(1, 0, &at, nullptr);
}

// Reads PortPads, not the PlayerPads entry FollowInput writes, so the controller's own presses do
// not pass for a person's. There is no dead zone: a stick value other than 0 counts.
bool SecondPadTouched(uint32_t mask) {
    const PadRecord& p = PortPads[1];
    return (p.held & mask) != 0 || p.stickX != 0 || p.stickY != 0;
}

Task* CreateKipo() {
    Task* kipo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, KipoMain);
    // The low byte is the player number and the next one the character; DestroyKipoPartnerTask
    // checks both before it ends the task.
    if (kipo != nullptr) kipo->work->value = 1u | static_cast<uint32_t>(kCharacterKipo) << 8;
    return kipo;
}

// 1 when Kipo has to be brought back: at once beyond 1000, after 301 frames off screen beyond 50.
int32_t PartnerLost(TaskWork* c, const TaskWork* p0, const TaskWork* p1) {
    const float d = PointDistance(&p0->position, &p1->position);
    if (d > kFarAway) {
        c->userWord = 0;
        return 1;
    }
    if (d < kNear) {
        c->userWord = 0;
        return 0;
    }
    VECTOR v{};
    // Relies on the current matrix being the camera's view when the controller runs, since the
    // result is projected as a screen position.
    hxTransformPoint(hxCurrentMatrix(), &p1->position, &v);
    // The projection spans the game area (the 640 x 480 layout scaled), not the whole window.
    const ScreenSettings& screen = GetScreenSettings();
    const float s = hxGetProjectionScale();
    const bool onScreen = v.z <= kBehindView &&
                          std::fabs(v.x * s / v.z) <= kHalfLayoutWidth * screen.scaleX &&
                          std::fabs(v.y * s / v.z) <= kHalfLayoutHeight * screen.scaleY;
    if (onScreen) {
        c->userWord = 0;
        return 0;
    }
    // The old count is compared: the first frame off screen sees 0, and the 302nd sees 301 and
    // reports Kipo lost. Coming on screen or within 50 clears the count, so the frames must follow
    // one another.
    if (c->userWord++ > kLostLimit) {
        c->userWord = 0;
        return 1;
    }
    return 0;
}

// Stick tilt for the climb and fly steps: full from 20 on, proportional below, and 0 under a tenth
// so that Kipo does not jitter above his target. A distance of 10 gives 0.5, and 1.9 gives 0.
float ClampClimb(float dist) {
    const float m = dist / kClimbHeight;
    if (m > 1.0f) return 1.0f;
    return m < 0.1f ? 0.0f : m;
}

void FollowInput(TaskWork* c) {
    TaskWork* w1 = PlayerTaskWorks[0];
    TaskWork* w2 = PlayerTaskWorks[1];
    const PlayerWork* p1 = PlayerWorks[0];
    const PlayerWork* p2 = PlayerWorks[1];
    const MotionWork* m2 = PlayerMotionWorks[1];
    const VECTOR& a = w1->position;
    const VECTOR& b = w2->position;
    VECTOR u{b.x - a.x, 0.0f, b.z - a.z};
    NormalizeVector(&u);
    // Kipo aims 5 short of player 0, on the side he comes from, so he does not run into him.
    // Distances below are to this point and ignore height.
    const VECTOR t{a.x + kTargetGap * u.x, a.y + kTargetGap * u.y, a.z + kTargetGap * u.z};
    const float ex = t.x - b.x, ez = t.z - b.z;
    const float dist = std::sqrt(ex * ex + ez * ez);
    int32_t heading = ToAngle16(std::atan2(ez, ex));
    float magnitude = 0.0f;
    uint32_t held = PlayerPads[1].held, pressed = PlayerPads[1].pressed;
    switch (c->subMode) {
    case kStepWait:
        if (p1 != nullptr && p2 != nullptr) c->subMode = kStepRun;
        break;
    case kStepRun:
        if (p1 == nullptr || p2 == nullptr) break;
        if (dist >= kRunFull) {
            magnitude = 1.0f;
        } else if (dist >= kRunSlow) {
            // Meets the full tilt without a jump at 40: a distance of 15 gives 0.375, 30 gives
            // 0.75, and just under 40 nearly 1.
            magnitude = (dist - 20.0f) / 40.0f + 0.5f;
        } else if (p1->localSpeed.x < p1->params.walkSpeed && p2->localSpeed.x > p2->params.jogSpeed) {
            // Player 0 has almost stopped while Kipo still runs fast, so the stick is pushed
            // against his motion to brake him.
            VectorToReverseAngle(m2 != nullptr ? &m2->speed : &p2->localSpeed, &magnitude, &heading);
        } else {
            magnitude = p2->localSpeed.x == 0.0f && dist >= 1.0f ? kCreep : 0.0f;
        }
        // Jumps after player 0 when he is more than 20 higher and slow, which keeps Kipo from
        // leaping at each hop of a running player.
        if (OnGround(w2) && a.y - b.y > kClimbHeight && p1->localSpeed.x < p1->params.jogSpeed) {
            pressed |= kPadJumpButton;
            c->subMode = kStepClimb;
        }
        break;
    case kStepClimb:
        magnitude = ClampClimb(dist);
        // Until Kipo is 3 above player 0, the button stays held while he rises; once he falls it
        // is pressed anew and the fly step takes over.
        if (b.y < a.y + kClimbOver) {
            if (m2 != nullptr && m2->speed.y >= 0.0f) {
                held |= kPadJumpButton;
            } else {
                pressed |= kPadJumpButton;
                c->subMode = kStepFly;
            }
        }
        // Tested after the button choice, so a landing returns to running even if this frame has
        // just chosen the fly step.
        if (OnGround(w2) && (w2->flags & kRolledFlag) == 0) c->subMode = kStepRun;
        break;
    case kStepFly:
        magnitude = ClampClimb(dist);
        // Away from player 0 or not above him, Kipo holds jump; close and above, he presses the
        // button of mask 0 instead. Landing ends the step.
        if (!OnGround(w2)) {
            if (dist >= kFlyNear || b.y <= a.y)
                held |= kPadJumpButton;
            else
                pressed |= PadButtonMasks[0];
        } else {
            c->subMode = kStepRun;
        }
        break;
    default:
        break;
    }
    const VECTOR& last = c->position;
    const float dx = b.x - last.x, dy = b.y - last.y, dz = b.z - last.z;
    // Catches a Kipo who is stuck. Frames with a move of at most 1 are counted in each step, and
    // from the 61st on he jumps if he is more than 30 away. Waiting near player 0 also counts, so
    // he may jump as soon as the gap opens.
    if (dx * dx + dy * dy + dz * dz <= kStillMove * kStillMove) {
        if (++StillFrames(c) > kStillLimit && dist > kStillGap) {
            StillFrames(c) = 0;
            pressed |= kPadJumpButton;
            c->subMode = kStepClimb;
        }
    } else {
        StillFrames(c) = 0;
    }
    // Stored after the test above; stored earlier, each move would measure 0.
    c->position = b;
    c->angle = w2->angle;
    // The new buttons were added to those already on the pad, while tilt and heading are replaced
    // outright.
    PlayerPads[1].held = held;
    PlayerPads[1].pressed = pressed;
    PublishedPadMagnitude[1] = magnitude;
    PublishedPadAngle[1] = static_cast<uint32_t>(heading);
}

constexpr int32_t kTestLevelNumber = 11;

bool AllowedInLevel(int32_t level, int32_t act, int32_t u) {
    switch (level) {
    case 1:
    case 10:
    case kTestLevelNumber: // the built-in test level, as level 1
        return u != 0;
    case 2:
    case 6:
        return true;
    case 3:
        if (act == 0) {
            if (u == 0) return false;
            // This query changes state: a yes sets the suspend flag, and later calls of
            // IsKipoPartnerAllowed refuse until ResumeRivalRace clears it.
            SuspendRivalRace();
            return true;
        }
        return act == 1 && u != 0;
    case 4:
        return u != 0 && (act == 0 || act == 2);
    case 5:
    case 7:
        return u != 0 && (act == 0 || act == 1);
    case 8:
        return act == 0 || act == 1;
    case 9:
        return act != 2 && act != 3;
    default:
        return false;
    }
}

} // namespace

void SuspendRivalRace() {
    g_suspendFlag = 1;
}
void ResumeRivalRace() {
    g_suspendFlag = 0;
}
int32_t IsRivalRaceSuspended() {
    return g_suspendFlag != 0 ? 1 : 0;
}

int32_t IsKipoPartnerUnlocked() {
    if (GetFrontEndModeByte() == 1 || GetEventFlag(72) != 0) return 1;
    // Open for a stretch of the story: from event 256 being seen until event 26 is. The next test
    // pairs flag 166 with event 13 in the same way.
    if (EV_CheckSeen(256) != 0 && EV_CheckSeen(26) == 0) return 1;
    return GetEventFlag(166) != 0 && EV_CheckSeen(13) == 0 ? 1 : 0;
}

int32_t IsKipoPartnerAllowed() {
    const GameStateWords& gs = GetGameState();
    if (g_suspendFlag != 0 || gs.character != kCharacterTorvo || EV_IsPlaying() != 0) return 0;
    return AllowedInLevel(gs.level, gs.act, IsKipoPartnerUnlocked()) ? 1 : 0;
}

Task* GetKipoPartnerTask() {
    return Controller;
}

Task* CreateKipoPartner(Task* player) {
    if (Controller != nullptr) return Controller;
    // Level 9 skips the test here, but KipoPartnerExec applies it there too on each frame.
    if (GetGameState().level != 9 && !IsKipoPartnerAllowed()) return nullptr;
    Task* c = CreateTask(kTaskFlagTaskWork, 0, KipoPartnerExec);
    if (c == nullptr) return nullptr;
    Task* kipo = CreateKipo();
    if (kipo == nullptr) {
        // Controller and the destructor are not set yet, so a failure here leaves no pointer to a
        // freed task.
        FreeTask(c);
        return nullptr;
    }
    Controller = c;
    KeepTaskPointer(&Controller);
    c->destructor = KipoPartnerDestroy;
    if (player != nullptr && player->work != nullptr)
        PointBehind(player->work, kBehind, &kipo->work->position);
    c->work->mode = kPartnerPlace;
    // Clears the flag that the permission test above may have set.
    ResumeRivalRace();
    return c;
}

void KipoPartnerDestroy(Task* task) {
    // A task other than the current controller must not clear the pointer.
    if (task == Controller) Controller = nullptr;
    ResumeRivalRace();
}

int32_t KipoPartnerReset() {
    if (Controller == nullptr) return 0;
    Controller->work->mode = kPartnerPlace;
    return 1;
}

// Only requests the fly-in; Kipo is moved by the next KipoPartnerExec. Returns 0 when there is no
// controller.
int32_t KipoPartnerRelease() {
    if (Controller == nullptr) return 0;
    ForcePlayerAction(1, PREQ_RELEASE);
    DisablePlayerControl(1);
    Controller->work->mode = kPartnerFlyIn;
    return 1;
}

// Ends Kipo but keeps the controller, which idles while slot 1 is empty and lets
// RestoreKipoPartnerTask create him again. Returns 1 also when there is no controller, and 0 when
// slot 1 does not hold Kipo.
int32_t DestroyKipoPartnerTask() {
    if (Controller == nullptr) return 1;
    Task* kipo = PlayerTasks[1];
    if (kipo == nullptr || kipo->work == nullptr) return 0;
    if (CharacterIdOf(kipo->work) != kCharacterKipo || PlayerNumberOf(kipo->work) != 1) return 0;
    DestroyTask(kipo);
    return 1;
}

Task* RestoreKipoPartnerTask() {
    return Controller != nullptr ? CreateKipo() : nullptr;
}

void KipoPartnerExec(Task* task) {
    TaskWork* c = task->work;
    TaskWork* p0 = PlayerTaskWorks[0];
    TaskWork* p1 = PlayerTaskWorks[1];
    if (PlayerTasks[0] == nullptr || p0 == nullptr) {
        // Makes Kipo start behind player 0 again once that player is back.
        c->mode = kPartnerPlace;
        return;
    }
    if (PlayerTasks[1] == nullptr || p1 == nullptr) return;
    // Comes before the switch, so a refusal overrides whichever mode was running.
    if (!IsKipoPartnerAllowed()) {
        ForcePlayerAction(1, PREQ_STOP);
        GiveControl();
        c->mode = kPartnerParked;
    }
    if (CollisionInfo* info = p1->collision) {
        for (int16_t i = 0; i < info->shapeCount && info->shapes != nullptr; ++i)
            info->shapes[i].damage &= static_cast<uint8_t>(~0x20u);
    }
    switch (c->mode) {
    case kPartnerPlace: {
        DisablePlayerControl(1);
        c->userWord = 0;
        VECTOR at{};
        PointBehind(p0, kBehind, &at);
        PlaceKipo(at);
        c->mode = kPartnerFollow;
        c->subMode = kStepWait;
        break;
    }
    case kPartnerFlyIn: {
        DisablePlayerControl(1);
        VECTOR at{};
        GetCameraPosition(&at);
        at.y += kFlyInHeight;
        PlaceKipo(at);
        StopPlayerForFlyIn(1);
        // Jump is both held and pressed and the step starts at flying, so Kipo skips the run and
        // climb steps on his way down from the camera.
        PlayerPads[1].held |= kPadJumpButton;
        PlayerPads[1].pressed |= kPadJumpButton;
        c->subMode = kStepFly;
        c->mode = kPartnerFollow;
        break;
    }
    case kPartnerFollow:
        if (SecondPadTouched(kTakeMask)) {
            GiveControl();
            c->mode = kPartnerPerson;
        } else {
            DisablePlayerControl(1);
        }
        FollowInput(c);
        if (PartnerLost(c, p0, p1)) KipoPartnerRelease();
        break;
    case kPartnerPerson:
        if (SecondPadTouched(kKeepMask)) {
            GiveControl();
            // A touch restarts the count; the frame that takes it past 300 hands Kipo back to the
            // controller.
            IdleFrames(c) = 0;
        } else if (++IdleFrames(c) > kIdleLimit) {
            DisablePlayerControl(1);
            c->mode = kPartnerFollow;
        }
        if (PartnerLost(c, p0, p1)) KipoPartnerRelease();
        break;
    case kPartnerParked:
        // Repeated each frame so that he stays out of reach above a moving player 0. PartnerLost
        // is not asked here, so the height does not trigger a fly-in.
        PlaceKipo(VECTOR{p0->position.x, p0->position.y + kParkHeight, p0->position.z});
        if (IsKipoPartnerAllowed()) KipoPartnerReset();
        break;
    default:
        break;
    }
}

float VectorLength3(const VECTOR* v) {
    const float sq = v->x * v->x + v->y * v->y + v->z * v->z;
    return sq < 0.0f ? -std::sqrt(-sq) : std::sqrt(sq);
}

float PointDistance(const VECTOR* a, const VECTOR* b) {
    const VECTOR d{b->x - a->x, b->y - a->y, b->z - a->z};
    return VectorLength3(&d);
}

// Angle 0 faces +x and 0x4000 faces +z, so 10 behind the origin is x -10 for the first and z -10
// for the second. The height is kept.
void PointBehind(const TaskWork* work, float d, VECTOR* out) {
    *out = VECTOR{work->position.x - d * hxCos(work->angle.y), work->position.y,
                  work->position.z - d * hxSin(work->angle.y)};
}

int32_t DirectionToPoint(const VECTOR* from, const VECTOR* to, float* out3D, float* outXZ) {
    const float dx = to->x - from->x, dy = to->y - from->y, dz = to->z - from->z;
    if (out3D != nullptr) *out3D = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (outXZ != nullptr) *outXZ = std::sqrt(dx * dx + dz * dz);
    // The mask brings negative angles into 0 to 0xFFFF: a point straight toward -z gives 0xC000.
    return ToAngle16(std::atan2(dz, dx)) & 0xFFFF;
}

// Heading opposite to the ground motion, with full tilt; vertical speed is ignored. Motion along
// +z gives 0x4000 + 0x8000 = 0xC000. The sum is not masked, and without ground motion both results
// are 0.
void VectorToReverseAngle(const VECTOR* velocity, float* outMagnitude, int32_t* outHeading) {
    if (velocity->x != 0.0f || velocity->z != 0.0f) {
        *outMagnitude = 1.0f;
        *outHeading = ToAngle16(std::atan2(velocity->z, velocity->x)) + 0x8000;
    } else {
        *outMagnitude = 0.0f;
        *outHeading = 0;
    }
}

// Gives the origin when there is no camera.
void GetCameraPosition(VECTOR* out) {
    *out = CameraTaskWork != nullptr ? CameraTaskWork->position : VECTOR{0.0f, 0.0f, 0.0f};
}

void StopPlayerForFlyIn(int32_t n) {
    SetPlayerVelocity(n, 0.0f, 0.0f, 0.0f);
    ForcePlayerAction(n, kFlyRequest);
}
