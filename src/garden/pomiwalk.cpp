/*
 * Moves a creature about the garden on foot and through the hops, climbs, stumbles and flutters
 * that interrupt a walk, and lets it answer and follow a calling player. al_startwalk picks a gait
 * from the running skill; the gait pushes along the heading, and al_walkstep then turns towards
 * the target and decides whether arrival, a wall or a drop calls for another behaviour. Hop, climb
 * and flutter lead back to al_bhvwander, which chooses a new ground target. The routines share the
 * target, velocity and acceleration in the move work, and the mode, timer and tally in the
 * behaviour state. A routine that has called al_setbehavior returns kBhvContinue, as the change is
 * already made.
 */
#include "garden/pomiwalk.h"

#include "angleutil.h"
#include "characters/brudo.h"
#include "characters/dunmo.h"
#include "characters/kipoclear.h"
#include "characters/lirra.h"
#include "characters/q408.h"
#include "characters/torvo.h"
#include "gamestate.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomichoice.h"
#include "garden/pomiface.h"
#include "garden/pomigeom.h"
#include "garden/pomiicon.h"
#include "garden/pomiidle.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/texgroups.h"
#include "player/playercontrol.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float kCrawlPush = 0.038f;
constexpr float kWalkPush = 0.055f;
constexpr float kTrotPushBase = 0.028f;
constexpr float kTrotPushPerScore = 0.000007f;
constexpr int32_t kWalkTedious = -130;
constexpr int32_t kWalkTire = 300;
// A squared distance: the walk counts as arrived within 6 units horizontally.
constexpr float kArriveDist2 = 36.0f;
constexpr int32_t kWalkTurn = 288;
// Compared with the y part of the ground normal: below 0.7 the slope is steeper than about 45
// degrees.
constexpr float kSteepNormalY = 0.7f;
constexpr float kHopLift = 0.55f;
constexpr float kHighAboveGround = 2.0f;
constexpr int32_t kFlutterFlyScore = 400;
constexpr int32_t kAreaGround = 1;
constexpr int32_t kAreaWater = 9;
constexpr int32_t kKeyClimbable = 203;
constexpr int32_t kKeyTurnAway = 204;
constexpr int32_t kSkillFly = 1;
constexpr int32_t kSkillRun = 2;
constexpr float kAngleToRad = 6.283184f / 65536.0f;
constexpr int32_t kGotoLimit = 1800;
constexpr int32_t kBhvStartLimit = 3600;

enum : int32_t {
    kMotionWalk = 100,
    kMotionTrot = 101,
    kMotionRun = 102,
    kMotionCrawl = 115,
    kMotionHop = 141,
    kMotionClimb = 158,
    kMotionStumble = 162,
    kMotionStumbleUp = 163,
    kMotionFlutter = 133,
};

float Sin(int32_t a) {
    return std::sin(static_cast<float>(a) * kAngleToRad);
}
float Cos(int32_t a) {
    return std::cos(static_cast<float>(a) * kAngleToRad);
}
int32_t Heading(const Task* task) {
    return task->work->angle.y;
}
bool OnGround(const GardenMoveWork* m) {
    return (m->flags & kMoveOnGround) != 0;
}
// Heading 0 pushes along +z and 16384 along +x. The horizontal acceleration is replaced, not added
// to, and y is left for the callers that counter gravity.
void Push(Task* task, GardenMoveWork* m, float push) {
    const int32_t a = Heading(task);
    m->accel.x = Sin(a) * push;
    m->accel.z = Cos(a) * push;
}
float VelocityLength(const GardenMoveWork* m) {
    return std::sqrt(m->velocity.x * m->velocity.x + m->velocity.y * m->velocity.y +
                     m->velocity.z * m->velocity.z);
}
// Both ends are included, because the range is widened by one before the fraction is cut off: for
// 45 to 90, a draw of 0.5 gives 45 + 23 = 68.
int32_t RandomInt(int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(al_random() * static_cast<float>(hi - lo + 1));
}
float HorizontalDist2(const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

// A gait: its motion on the first frame, its push on the ground, a stumble now and then, then the step.
int32_t Gait(Task* task, int32_t motion, float push, int32_t stumbleEvery, float stumbleChance,
             float speedFactor) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotion(task, motion, 0);
        w->bhv.mode = kBhvRunning;
        w->bhv.timer = 0;
    }
    // In the air there is nothing to push against, so the acceleration is set only on the ground.
    if (OnGround(m)) Push(task, m, push);
    ++w->bhv.timer;
    // With an interval of 85 the chance comes at frames 1, 86, 171 and so on. An interval of 0
    // turns stumbling off and also keeps the remainder from dividing by zero.
    if (stumbleEvery > 0 && w->bhv.timer % stumbleEvery == 1 && al_random() < stumbleChance) {
        // The stumble takes the gait's place and hands it back when it is over.
        w->prevBehavior = al_getbehavior(task);
        // Overwrites only the current queue slot, so whatever is queued behind the gait stays. The
        // gait has to be saved in prevBehavior first, or it would be lost here.
        w->queue[w->queueIndex] = al_bhvstumble;
        const uint16_t walked = w->bhv.spare0;
        w->bhv = BhvState{};
        // The step count is carried across the reset, and the limit is refilled because the reset
        // zeroes it.
        w->bhv.spare0 = walked;
        w->bhv.limit = kBhvStartLimit;
        return kBhvContinue;
    }
    // Ties the leg speed to the real speed: at a factor of 16, a velocity of 0.1 plays the motion
    // at 1.6. A factor of 0 leaves the motion speed alone.
    if (speedFactor > 0.0f) al_setmotionspeed(task, VelocityLength(m) * speedFactor);
    return al_walkstep(task);
}

// Grows in a straight line with the running skill: a score of 1000 gives 0.028 + 0.007 = 0.035.
float TrotPush(const Task* task) {
    return kTrotPushBase + kTrotPushPerScore * static_cast<float>(al_getskillvalue(task, kSkillRun));
}

// Keeps the bits of the float in the integer field sub, to be read back by ClimbStart. Read as a
// number the field is meaningless, and nothing else may write it during a climb.
void SetClimbStart(PomiWork* w, float y) {
    std::memcpy(&w->bhv.sub, &y, sizeof y);
}
float ClimbStart(const PomiWork* w) {
    float y;
    std::memcpy(&y, &w->bhv.sub, sizeof y);
    return y;
}

TaskWork* PlayerOne() {
    Task* p = GetPlayerTask(0);
    return p != nullptr ? p->work : nullptr;
}

// The current character's call action on player 1's work.
bool PlayerCalls() {
    TaskWork* p = PlayerOne();
    if (p == nullptr) return false;
    // The test has to match the current character, since each one reads a different mode byte of
    // the player's work. Any other character counts as not calling.
    switch (GetCurrentCharacter()) {
    case kCharacterTorvo:
        return IsModeByte74(p) != 0;
    case kCharacterKipo:
        return IsModeByte66(reinterpret_cast<const uint8_t*>(p)) != 0;
    case kCharacterBrudo:
        return IsModeByte56(p) != 0;
    case kCharacterLirra:
        return IsModeByte52(p);
    case kCharacterQ408:
        return IsModeByte58(p) != 0;
    case kCharacterDunmo:
        return IsModeByte54(p) != 0;
    default:
        return false;
    }
}

} // namespace

void al_targetgrounds(Task* task) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr) return;
    al_randompointinarea(kAreaGround, &m->target);
}

// The target must be set beforehand, as this only chooses how to get there. The posture change
// runs first with the gait queued behind it. A score exactly on a threshold gets the faster gait.
void al_startwalk(Task* task) {
    const int32_t s = al_getskillvalue(task, kSkillRun);
    if (s < kWalkScore) {
        al_setbehavior(task, al_bhvgetdown);
        al_queuebehavior(task, al_bhvcrawl);
        return;
    }
    al_setbehavior(task, al_bhvgetup);
    al_queuebehavior(task, s < kTrotScore ? al_bhvwalk : s < kRunScore ? al_bhvtrot : al_bhvrun);
}

int32_t al_walkstep(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    // Tested before the walls, so a target close to a wall counts as reached and does not set off
    // a climb or a turn.
    if (HorizontalDist2(task->work->position, m->target) < kArriveDist2) return kBhvNext;
    if ((m->flags & kMoveWallAhead) != 0) {
        if (al_findhit(task, 0, kKeyClimbable) != nullptr) {
            // Lifts the creature a little off the ground before the climb takes over.
            task->work->position.y += 0.1f;
            al_setbehavior(task, al_bhvclimb);
        } else {
            al_setbehavior(task, al_bhvwanderturn);
        }
        return kBhvContinue;
    }
    // Counts the steps that got past the wall test. Objects to turn away from are ignored for the
    // first 31, which gives a creature that starts beside one time to walk clear.
    const uint16_t walked = w->bhv.spare0++;
    if (walked > 30 && al_findhit(task, 0, kKeyTurnAway) != nullptr) {
        al_setbehavior(task, al_bhvwanderturn);
        return kBhvContinue;
    }
    al_turntotarget(task, kWalkTurn);
    if (OnGround(m)) {
        if (m->probe[kProbeGround].normal.y < kSteepNormalY) {
            m->velocity.y += kHopLift;
            al_setbehavior(task, al_bhvhop);
            return kBhvContinue;
        }
    } else if (task->work->position.y > m->probe[kProbeGround].coordinate + kHighAboveGround) {
        m->velocity.y += kHopLift;
        // Fluttering needs a target that is not water, a flying skill of at least 400 and then a
        // 40 percent draw; all other cases hop.
        if (al_getareacode(&m->target) == kAreaWater ||
            al_getskillvalue(task, kSkillFly) < kFlutterFlyScore || al_random() < 0.6f)
            al_setbehavior(task, al_bhvhop);
        else
            al_setbehavior(task, al_bhvflutter);
        return kBhvContinue;
    }
    // Reached only on plain walking steps, since every change of behaviour above has returned. At
    // the gated ticks walking lowers tedium by 130 and adds 300 to tiredness.
    if (al_needtickgate(task) != 0) {
        al_addparam(task, kParamTedious, kWalkTedious);
        al_addparam(task, kParamTire, kWalkTire);
    }
    return kBhvContinue;
}

int32_t al_bhvcrawl(Task* task) {
    return Gait(task, kMotionCrawl, kCrawlPush, 0, 0.0f, 0.0f);
}
int32_t al_bhvwalk(Task* task) {
    return Gait(task, kMotionWalk, kWalkPush, 85, 0.03f, 16.0f);
}
int32_t al_bhvtrot(Task* task) {
    return Gait(task, kMotionTrot, TrotPush(task), 100, 0.02f, 14.0f);
}
// Uses the same push as the trot; the differences are the motion and that a run never stumbles.
int32_t al_bhvrun(Task* task) {
    return Gait(task, kMotionRun, TrotPush(task), 0, 0.0f, 14.0f);
}

int32_t al_bhvturntotarget(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, kMotionWalk, 15);
        w->bhv.mode = kBhvRunning;
    }
    // The turning step is 512, about 2.8 degrees, and the limit of 182 is about one degree.
    return al_turntotarget(task, 512) < 182 ? kBhvNext : kBhvContinue;
}

namespace {
// Walking to the target or the linked object: a short look, then the walk; idle when it takes too long.
int32_t GoTo(Task* task, bool linked) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    al_setmotionspeed(task, 1.5f);
    // Counted down before the mode is looked at, so the limit must be above 1 when the routine
    // starts. The first call then replaces it with kGotoLimit.
    if (--w->bhv.limit <= 0) {
        al_setbehavior(task, al_bhvidle);
        return kBhvContinue;
    }
    if (w->bhv.mode == kBhvEntry) {
        if (w->bhv.tally == 0) {
            al_seteyesfix(task, 4);
            w->bhv.limit = kGotoLimit;
        }
        // The pause lasts 31 calls; on the 32nd the motion is chosen. Going to a linked object
        // always walks, while otherwise a score under kWalkScore crawls, the same border as in
        // al_startwalk.
        if (w->bhv.tally++ > 30) {
            const bool walks = linked || al_getskillvalue(task, kSkillRun) > kWalkScore - 1;
            al_setmotion(task, walks ? kMotionWalk : kMotionCrawl, 0);
            w->bhv.mode = kBhvRunning;
        }
        return kBhvContinue;
    }
    float dist;
    if (linked) {
        dist = al_getlinkeddist(task);
        // A negative distance is no distance to walk, so the creature gives up and idles.
        if (dist < 0.0f) {
            al_setbehavior(task, al_bhvidle);
            return kBhvContinue;
        }
        al_turntolinked(task, 384);
    } else {
        al_turntotarget(task, 384);
        dist = al_gettargetdist(task);
    }
    Push(task, m, kWalkPush * 0.8f);
    // This is a plain distance, not a square as in al_walkstep, so the creature comes within 4
    // units here and within 6 there.
    return dist < 4.0f ? kBhvNext : kBhvContinue;
}

// A turn on the spot for a random while in a random direction.
int32_t WanderTurn(Task* task, int32_t lo, int32_t hi) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, kMotionWalk, 15);
        // 364 is about 2 degrees a frame, so 45 to 90 frames turn the creature roughly a quarter
        // to half way round.
        w->bhv.tally = al_random() < 0.5f ? 364 : -364;
        w->bhv.timer = RandomInt(lo, hi);
        w->bhv.mode = kBhvRunning;
    }
    al_setmotionspeed(task, 1.6f);
    // The cast wraps the heading into 0 to 65535 in both directions: 100 - 364 becomes 65272.
    task->work->angle.y = static_cast<int32_t>(static_cast<uint16_t>(task->work->angle.y + w->bhv.tally));
    return w->bhv.timer-- < 1 ? kBhvNext : kBhvContinue;
}
} // namespace

int32_t al_bhvgototarget(Task* task) {
    return GoTo(task, false);
}
int32_t al_bhvgotolinked(Task* task) {
    return GoTo(task, true);
}

int32_t al_bhvfacelinked(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, kMotionWalk, 15);
        // Runs for a fixed time whether or not the creature already faces the object, and ends on
        // the 91st call.
        w->bhv.timer = 90;
        w->bhv.mode = kBhvRunning;
    }
    al_turntolinked(task, 512);
    al_setmotionspeed(task, 1.6f);
    return w->bhv.timer-- < 1 ? kBhvNext : kBhvContinue;
}

int32_t al_bhvwanderturn(Task* task) {
    return WanderTurn(task, 45, 90);
}
// The lower end of 0 allows a turn of a single step, where al_bhvwanderturn takes at least 45.
int32_t al_bhvwanderturn2(Task* task) {
    return WanderTurn(task, 0, 90);
}

int32_t al_bhvhop(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_seteyesfix(task, 1);
        al_setmouthfix(task, 2);
        al_setmotion(task, kMotionHop, 0);
        const int32_t a = Heading(task);
        m->velocity = VECTOR{Sin(a) * 0.4f, 0.35f, Cos(a) * 0.4f};
        w->bhv.mode = kBhvRunning;
        // Cancels 45 percent of gravity, which makes the hop longer and floatier than a plain
        // fall. It is set again on each later call.
        m->accel.y = -0.45f * m->gravity;
        // Leaves before the ground test: the flag may still be set from the take-off and would end
        // the hop at once.
        return kBhvContinue;
    }
    m->accel.y = -0.45f * m->gravity;
    if (OnGround(m)) al_setbehavior(task, al_bhvwander);
    return kBhvContinue;
}

int32_t al_bhvgotowater(Task* task) {
    if (GardenMoveWork* m = al_getmovework(task)) al_randompointinarea(kAreaWater, &m->target);
    al_startwalk(task);
    return kBhvContinue;
}

// Drops any earlier target and hands over within one call. Hop, climb and flutter end here, so
// after them the creature sets out for somewhere new.
int32_t al_bhvwander(Task* task) {
    al_targetgrounds(task);
    al_startwalk(task);
    return kBhvContinue;
}

int32_t al_bhvstumble(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kBhvStumbleStart:
        al_setmotionlink(task, kMotionStumble, 15);
        w->bhv.timer = 0;
        w->bhv.mode = kBhvStumbleFalling;
        [[fallthrough]];
    case kBhvStumbleFalling:
        // The creature is still pushed forward while it falls. The timer is not reset afterwards,
        // so the 300 below counts from the start and leaves about 240 frames of lying.
        if (w->bhv.timer++ > 60) {
            al_setemotionicon(task, 5, 240);
            al_seteyesfix(task, 1);
            w->bhv.mode = kBhvStumbleLying;
        }
        if (OnGround(m)) Push(task, m, kWalkPush);
        break;
    case kBhvStumbleLying:
        if (w->bhv.timer++ > 300) {
            al_setmotionlink(task, kMotionStumbleUp, 15);
            w->bhv.mode = kBhvStumbleGetUp;
        }
        break;
    default:
        // Swaps back to the interrupted behaviour when the motion ends; returning kBhvNext would
        // move on in the queue instead.
        if (al_ismotionend(task) != 0) al_swapbehavior(task);
        break;
    }
    return kBhvContinue;
}

int32_t al_bhvclimb(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvClimbStart) {
        al_setmotion(task, kMotionClimb, 0);
        al_clearvelocity(task);
        w->bhv.mode = kBhvClimbFaceWall;
    }
    bool wanders = false;
    if (w->bhv.mode == kBhvClimbFaceWall) {
        // As long as a wall is reported the creature keeps turning to face it. Four calls in a row
        // without one mean that it has come over the edge.
        if ((m->flags & (kMoveAtWall | kMoveWallAhead)) != 0) {
            // Faces the wall: the wall normal's direction turned half round.
            const int32_t wall =
                al_headingof(m->probe[kProbeMinusX].normal.x + m->probe[kProbePlusX].normal.x,
                             m->probe[kProbeMinusZ].normal.z + m->probe[kProbePlusZ].normal.z);
            task->work->angle.y = AdjustAngle(task->work->angle.y, wall + 0x8000, 2048);
            // Cleared so that the next call reacts to a new report and not to this one.
            m->flags &= ~kMoveWallAhead;
            w->bhv.timer = 0;
        } else if (w->bhv.timer++ > 2) {
            w->bhv.timer = 0;
            // The height is taken at the moment the wall is lost, since the rise limit below is
            // measured from there.
            SetClimbStart(w, task->work->position.y);
            w->bhv.mode = kBhvClimbUp;
        }
    } else if (w->bhv.mode == kBhvClimbUp) {
        ++w->bhv.timer;
        // Ground contact in the first three calls is ignored. After that, ground that is flat
        // enough ends the climb, and a steep slope lets it go on.
        if (w->bhv.timer > 3 && OnGround(m)) {
            if (m->probe[kProbeGround].normal.y > kSteepNormalY) wanders = true;
        } else if ((m->flags & (kMoveAtWall | kMoveWallAhead)) != 0) {
            w->bhv.mode = kBhvClimbFaceWall;
        }
        // The mode is checked again because the branch above may just have gone back to facing the
        // wall. Rising 0.08 a call gives 2.48 after 31 calls, so the time limit normally comes
        // before the height limit.
        if (w->bhv.mode == kBhvClimbUp &&
            (w->bhv.timer > 30 || task->work->position.y - ClimbStart(w) > 2.5f))
            wanders = true;
    }
    if (wanders) {
        al_setbehavior(task, al_bhvwander);
        return kBhvContinue;
    }
    const int32_t a = Heading(task);
    // The climb moves the position directly, forward and up, and the acceleration below cancels
    // gravity in full so that it does not pull against this.
    task->work->position.x += 0.1f * Sin(a);
    task->work->position.y += 0.08f;
    task->work->position.z += 0.1f * Cos(a);
    m->accel.y = -m->gravity;
    // Bounds the whole climb in both modes: the 241st climbing call gives up, even if the wall
    // never ends.
    return ++w->bhv.tally > 240 ? kBhvNext : kBhvContinue;
}

int32_t al_bhvflutter(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    const int32_t a = Heading(task);
    if (w->bhv.mode == kBhvEntry) {
        al_seteyesfix(task, 4);
        al_setmotionlink(task, kMotionFlutter, 15);
        m->velocity = VECTOR{0.4f * Sin(a), 0.35f, 0.4f * Cos(a)};
        // Sets 300 to about 600 frames of good lift. The ground test sits in the other branch, so
        // the take-off frame cannot count as a landing.
        w->bhv.timer = 300 + static_cast<int32_t>(al_random() * 301.0f);
        w->bhv.mode = kBhvRunning;
    } else if (OnGround(m)) {
        al_setbehavior(task, al_bhvwander);
        return kBhvContinue;
    }
    al_turntotarget(task, 256);
    const int32_t h = Heading(task);
    // The pull against the velocity caps the speed: 0.05 forward balances 0.1 times the speed at
    // 0.5.
    m->accel.x = 0.05f * Sin(h) - 0.1f * m->velocity.x;
    m->accel.z = 0.05f * Cos(h) - 0.1f * m->velocity.z;
    // With 95 percent of gravity cancelled the creature sinks slowly. Once the timer is out only
    // 92 percent is, so it comes down faster and is sure to land sometime.
    if (w->bhv.timer > 0) {
        m->accel.y = m->gravity * -0.95f;
        --w->bhv.timer;
    } else {
        m->accel.y = m->gravity * -0.92f;
    }
    if (task->work->position.y > 100.0f) task->work->position.y = 100.0f;
    return kBhvContinue;
}

int32_t al_checkcall(Task* task) {
    // The distance is squared, so a call carries 100 units.
    if (!PlayerCalls() || al_getplayerdist2(task, 0) >= 10000.0f) return 0;
    // The result is 1 for any call within reach, even when the creature likes the player too
    // little to answer and its behaviour stays as it was.
    if (al_getlike(task) > 50) al_setbehavior(task, al_bhvanswercall);
    return 1;
}

int32_t al_bhvanswercall(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kBhvAnswerStart:
        w->bhv.timer = 20 + static_cast<int32_t>(al_random() * 40.0f);
        al_setmotionlink(task, 0, 10);
        w->bhv.mode = kBhvAnswerPause;
        break;
    case kBhvAnswerPause:
        if (w->bhv.timer-- <= 0) {
            al_setmotionlink(task, al_random() < 0.5f ? 241 : 3, 10);
            al_setemotionicon(task, 3, 180);
            w->bhv.timer = 20 + static_cast<int32_t>(al_random() * 60.0f);
            w->bhv.mode = kBhvAnswerReply;
        }
        break;
    case kBhvAnswerReply:
        if (w->bhv.timer-- <= 0) {
            al_setmotionlink(task, kMotionWalk, 10);
            w->bhv.mode = kBhvAnswerTurn;
        }
        break;
    case kBhvAnswerTurn:
        al_setmotionspeed(task, 1.5f);
        // Turns by 768, about 4.2 degrees a call, until the result is under 256, about 1.4
        // degrees.
        if (al_turntoplayer(task, 768, 0) < 256) {
            al_setemotionicon(task, 1, 60);
            // This timer belongs to the waiting step. It does not run during the greeting, so a
            // creature that greets waits the full time afterwards.
            w->bhv.timer = 20 + static_cast<int32_t>(al_random() * 20.0f);
            if (al_random() < 0.7f) {
                al_setmotionlink(task, 495, 10);
                al_seteyesfix(task, 4);
                w->bhv.mode = kBhvAnswerGreet;
            } else {
                w->bhv.mode = kBhvAnswerWait;
            }
        }
        break;
    case kBhvAnswerGreet:
        if (al_ismotionend(task) != 0) w->bhv.mode = kBhvAnswerWait;
        break;
    default:
        if (w->bhv.timer-- <= 0) al_setbehavior(task, al_bhvfollowplayer);
        break;
    }
    return kBhvContinue;
}

int32_t al_bhvfollowplayer(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        const float r = al_random();
        // One draw decides among three motions: 118 in 20 percent of cases, 119 in 40 and 106 in
        // 40.
        al_setmotionlink(task, r < 0.2f ? 118 : r < 0.6f ? 119 : 106, 10);
        al_seteyesfix(task, 4);
        al_setmouthfix(task, al_random() < 0.4f ? 1 : 3);
        al_setemotionicon(task, 4, 120);
        w->bhv.timer = 0;
        w->bhv.mode = kBhvRunning;
    }
    // Refreshed on each call so that the creature follows a moving player. With no player task the
    // last target stays in force.
    if (TaskWork* p = PlayerOne()) m->target = p->position;
    if (++w->bhv.timer % 100 == 0 && al_random() < 0.1f) {
        al_setbehavior(task, al_bhvstumble);
        return kBhvContinue;
    }
    // The creature stops 8 units from the player, as the distance is squared.
    if (al_gettargetdist2(task) < 64.0f) return kBhvNext;
    al_turntotarget(task, 256);
    if (OnGround(m)) {
        // The running skill raises the push: a score of 1000 gives 0.055, the same as kWalkPush,
        // and 10000 would double the base to 0.1.
        const float f = 0.05f * (1.0f + 0.0001f * static_cast<float>(al_getskillvalue(task, kSkillRun)));
        Push(task, m, f);
    }
    return kBhvContinue;
}
