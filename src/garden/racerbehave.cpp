/*
 * Runs each racer's body as a state machine, one step per frame. al_racerexec clears the
 * short-lived flags, Behave turns the racer to its aim and runs the current mode's step, and
 * NextMode then picks a follow-up by mode class; movement, terrain, sound and the visible creature
 * come after. Steps mostly add to the force and raise two signals: kRacerWorkOpen lets events and
 * commands change the mode, and kRacerWorkDone lets the class's standing mode take over. A step
 * that changes the mode itself returns early, so these signals do not undo its choice.
 * al_racerallocbody has to succeed before al_racerinit, which fills the body in.
 */
#include "garden/racerbehave.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gameheap.h"
#include "garden/gardenprompt.h"
#include "garden/pomibodywork.h"
#include "garden/pomimotion.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "garden/racecourse.h"
#include "garden/raceentrytable.h"
#include "garden/racer.h"
#include "garden/racework.h"
#include "host/random.h"
#include "lib3d/trig.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.283184f;
// In units of 65536 to a turn, 512 is about 2.8 degrees for a frame's turn.
constexpr int32_t kTurnStep = 512;
constexpr float kStartProbeHeight = 5.0f;
constexpr float kModeProbeHeight = 7.0f;
constexpr float kClimbTopProbeHeight = 3.0f;
constexpr int32_t kStatFixed = 9999;
constexpr float kFixedCap = 0.9f;
constexpr float kFixedCapSlow = 0.75f;
constexpr float kSlowFrom = 1250.0f;
constexpr float kSlowTo = 1340.0f;
constexpr uint32_t kPomiControlOff = 0x2 | 0x8 | 0x10 | 0x20 | 0x40 | 0x80 | 0x10000 | 0x20000;
constexpr uint32_t kPomiRacerControl = 0x4000;
constexpr uint8_t kChildClass = 0;
constexpr uint8_t kSwimClass = 2;

constexpr CollisionShape kRacerShape = {0,    7,    7,    0x20, 0x400,    {0.0f, 2.8f, 0.0f},
                                        2.3f, 2.8f, 0.0f, 0.0f, {0, 0, 0}};
constexpr uint32_t kRacerCollisionKind = 9;
constexpr uint16_t kCollisionNearBit = 0x40;

// Sounds.
constexpr int32_t kChildRunSound = 1137;
constexpr int32_t kTumbleSound = 610;
constexpr int32_t kGlideSound = 611;
constexpr int32_t kToySound = 601;
constexpr int32_t kBugleSound = 692;
constexpr int32_t kCanLoopSound = 1138;
constexpr int32_t kCanSound = 896;
constexpr int32_t kBoxSound = 1132;

float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
// Gives 0 to n - 1, since the fraction stays below 1 and the cast drops the rest.
int32_t Draw(int32_t n) {
    return static_cast<int32_t>(R() * static_cast<float>(n));
}

// The working set for one racer and one frame. S and C are the sine and cosine of the heading
// after Turn, so steps push along the new direction; the forward vector is (C, -S) in x and z.
struct Ctx {
    TaskWork* w;
    PomiRacerBody* b;
    PomiRacer* r;
    const PomiRaceEntry* e;
    float S, C;
};

// The top bit of raceClass is masked off before the class is compared.
bool IsChild(const Ctx& c) {
    return (c.e->raceClass & 0x7F) == kChildClass;
}
bool Marked(const Ctx& c) {
    return (c.r->flags & kRacerMarked) != 0;
}
bool Focused(const Ctx& c) {
    return al_racerisfocused(c.r) != 0;
}
void FocusSound(const Ctx& c, int32_t id) {
    al_racerfocussound(c.r, id);
}
bool Submerged(const Ctx& c) {
    return (c.b->probe.flags & kProbeSubmerged) != 0;
}
bool Grounded(const Ctx& c) {
    return (c.w->flags & kRacerWorkGrounded) != 0;
}
void Set(const Ctx& c, uint16_t f) {
    c.w->flags |= f;
}
// Only raises a gain, so the strongest request wins: a gain of 5 stays 5 when a step asks for 1.
void RaiseGain(const Ctx& c, int32_t n, int8_t v) {
    if (c.r->gains[n] < v) c.r->gains[n] = v;
}
// Opposes horizontal velocity by the share k and leaves the vertical part alone. It adds to the
// force, so it combines with a drive in the same step.
void Brake(const Ctx& c, float k) {
    c.b->force.x -= c.b->velocity.x * k;
    c.b->force.z -= c.b->velocity.z * k;
}
// Pushes forward by a and damps by s, with the drag weighted towards sideways motion. Heading
// along x, S is 0 and C is 1: x gets the full push with no drag, and z is damped in full. Forward
// speed is therefore limited by Cap, not by this drag.
void Drive(const Ctx& c, float a, float s) {
    c.b->force.x += c.C * a - c.b->velocity.x * s * std::fabs(c.S);
    c.b->force.z -= c.S * a + c.b->velocity.z * s * std::fabs(c.C);
}
float Speed(const Ctx& c) {
    const VECTOR& v = c.b->velocity;
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
// Scales all three components alike, so the direction is kept: (3, 0, 4) has speed 5 and a cap of
// 1 makes it (0.6, 0, 0.8).
void Cap(const Ctx& c, float v) {
    const float s = Speed(c);
    if (s > v && s > 0.0f) {
        const float k = v / s;
        c.b->velocity.x *= k;
        c.b->velocity.y *= k;
        c.b->velocity.z *= k;
    }
}
void Motion(const Ctx& c, int32_t code, float speed) {
    al_racersetmotion(c.b, code);
    c.b->motionSpeed = speed;
    // Starting a motion also restores the usual probe height, which undoes the lower one that
    // Climb sets at the top of a wall.
    c.b->probeHeight = kModeProbeHeight;
}
// Leaves motionSpeed as it was, for steps that set it from the real speed or accept the current
// value.
void Motion(const Ctx& c, int32_t code) {
    al_racersetmotion(c.b, code);
    c.b->probeHeight = kModeProbeHeight;
}
void Voice(const Ctx& c, uint8_t code) {
    c.r->voiceRequest = code;
}
// Restarts the voice timer at 0 to 9, so racers that began together drift apart in their calls.
void Rearm(const Ctx& c) {
    c.b->byteTimer = static_cast<uint8_t>(Draw(10));
}
void Mode(const Ctx& c, int32_t mode) {
    al_racersetmode(c.w, c.b, mode);
}
// Assigns the horizontal force, so whatever the step added to x and z before this call is lost.
void CancelVelocity(const Ctx& c) {
    c.b->force.x = -c.b->velocity.x;
    c.b->force.z = -c.b->velocity.z;
    c.b->force.y -= 0.0f;
}
bool Take(const Ctx& c, int32_t code) {
    return al_racertakecommand(c.r, code) != 0;
}
void ZeroSmall(const Ctx& c) {
    if (std::fabs(c.b->velocity.x) < 0.01f) c.b->velocity.x = 0.0f;
    if (std::fabs(c.b->velocity.z) < 0.01f) c.b->velocity.z = 0.0f;
}

// The slope rule: uphill slows the racer by its power; true when it slowed.
bool Slope(const Ctx& c) {
    // Rise counts up to 0.5 and power takes some of it back. A rise of 0.03 with power 5000 gives
    // 0.3 - 0.125 = 0.175, so the force drops to 82.5 percent.
    const float f = std::min(c.r->rise * 10.0f, 0.5f);
    const float s = f - static_cast<float>(c.e->power) * 0.000025f;
    if (s <= 0.0f) return false;
    // Works on the force gathered so far, so it has to follow Drive; anything added later escapes
    // the slope.
    c.b->force.x *= 1.0f - s;
    c.b->force.z *= 1.0f - s;
    return true;
}

void Weave(const Ctx& c) {
    if (c.b->frameTimer <= 90) return;
    const float s = hxSin(c.r->headingOffset);
    // (S, C) is at right angles to the heading, so this sways the racer sideways by at most 0.01
    // without driving it forward.
    c.b->force.x += s * 0.01f * c.S;
    c.b->force.z += s * 0.01f * c.C;
}

// Returns true after it has switched the mode, and the caller must then return at once. Going on
// would raise Open or Done and let NextMode replace the tumble.
bool TumbleChance(const Ctx& c) {
    if (c.b->frameTimer <= 300) return false;
    const int32_t n = Draw(1000);
    // The leader falls most often: place 0 has 15 chances in 1000 each frame after the 300th,
    // while place 7 has 1.
    if (n < 15 - 2 * static_cast<int32_t>(c.r->place)) {
        Mode(c, kRacerTumble);
        return true;
    }
    return false;
}

// Measures the water level against a point 2.5 above the racer's position and returns the depth.
// At depth 2 the lift is 0.056; more than 3 above the surface there is none.
float Buoyancy(const Ctx& c) {
    const float d = al_racerwaterlevel(c.b) - (c.w->position.y + 2.5f);
    if (d > -3.0f) c.b->force.y += d <= 0.0f ? 0.047f : d * 0.003f + 0.05f;
    return d;
}

void SplashAndRipple(const Ctx& c) {
    al_racersplash(c.w, c.b);
    // Ripples come on odd frames only, and then about 15 times in 100.
    if ((c.b->frameTimer & 1) != 0 && R() > 0.85f) al_racerripple(c.w, al_racerwaterlevel(c.b));
}

// Mode 0.
void Idle(const Ctx& c) {
    // Picks one of five poses and starts the timer at 0 to 29, so racers change pose at different
    // moments.
    if (c.w->subMode == kRacerSubStart) {
        static constexpr int32_t kIdle[5] = {7, 8, 9, 5, 6};
        Motion(c, kIdle[Draw(5)], 0.5f);
        al_racersetmouth(c.b, 3, 2);
        c.w->subMode = kRacerSubRunning;
        c.b->frameTimer = static_cast<uint16_t>(Draw(30));
    } else if (c.b->frameTimer > 120) {
        c.w->subMode = kRacerSubStart;
    }
}

void Ready(const Ctx& c) {
    if (c.w->subMode != kRacerSubStart) return;
    Motion(c, 155, 0.8f);
    al_racersetmouth(c.b, 3, 2);
    c.w->subMode = kRacerSubRunning;
    c.b->frameTimer = static_cast<uint16_t>(Draw(30));
}

// Holds the racer at the start in two stages, first posing until the run command and then waiting
// for its release. Done alone keeps it here; Open is what lets NextMode start it running or
// swimming.
void WaitStart(const Ctx& c) {
    // Relies on kRacerSubStart and kRacerSubRunning sorting below kRacerSubNext.
    if (c.w->subMode <= kRacerSubRunning) {
        if (Marked(c))
            Ready(c);
        else
            Idle(c);
        Brake(c, 0.05f);
        Set(c, kRacerWorkDone);
        if (Submerged(c)) {
            Mode(c, kRacerWaitWater);
            return;
        }
        if (Take(c, kRacerCmdRun)) {
            c.w->subMode = kRacerSubNext;
            // Gives a reaction delay: unmarked racers leave at frame 40, so a draw of 39 goes on
            // the next step and a draw of 0 takes forty.
            c.b->frameTimer = static_cast<uint16_t>(Draw(40));
        }
        return;
    }
    if (!Marked(c)) {
        if (c.b->frameTimer >= 40) Set(c, kRacerWorkDone | kRacerWorkOpen);
        return;
    }
    const PomiRaceWork* race = al_getracework();
    const int32_t course = al_getracecourse();
    float leader = 0.0f;
    if (race != nullptr) {
        const int32_t lane = al_racegetlaneatplace(race->board.order, 0);
        if (lane >= 0 && lane < kRaceLanes) leader = race->racers[lane].progress;
    }
    // A marked racer has no random delay. It waits only while the leader's progress is above zero
    // and short of the course's head start; course 0 has none.
    if (leader <= 0.0f || course == 0 || leader >= al_raceheadstart(course))
        Set(c, kRacerWorkDone | kRacerWorkOpen);
    else
        Set(c, kRacerWorkDone);
}

void WaitWater(const Ctx& c) {
    if (c.b->frameTimer == 0 && c.w->subMode == kRacerSubStart) {
        Motion(c, 4, 0.5f);
        c.w->subMode = kRacerSubRunning;
    }
    Brake(c, 0.05f);
    // Damps the bobbing, so the lift below settles the racer near the surface.
    c.b->force.y -= c.b->velocity.y * 0.01f;
    const bool water = Submerged(c) || (c.b->probe.flags & kProbeOnWater) != 0;
    // Out of the water the racer goes back to the dry start, which can take the run command.
    if (!water) {
        Mode(c, kRacerWaitStart);
        return;
    }
    const float d = al_racerwaterlevel(c.b) - (c.w->position.y + 2.5f);
    if (d > -3.0f)
        c.b->force.y += 0.05f + 0.001f * std::fabs(d);
    else
        c.b->force.y -= 0.05f;
}

// The run of racers that are not children, and of marked children as well. Motion, tumbling and
// pauses are settled here, while reactions to water, walls and drops are left to NextMode.
void RunGrown(const Ctx& c) {
    if (c.w->subMode == kRacerSubStart) {
        // Good runners get 10, or 49 when fly is below 3501. Weaker runners get 48 with positive
        // kindness, otherwise 0; run 4000 with fly 1000 gives 49.
        int32_t code = 10;
        if (c.e->run < 3501)
            code = c.e->kindness > 0 ? 48 : 0;
        else if (c.e->fly < 3501)
            code = 49;
        Motion(c, code);
        c.r->motionCode = static_cast<uint8_t>(code);
        c.w->subMode = kRacerSubRunning;
        c.b->frameTimer = 0;
        c.b->byteTimer = 0;
    }
    Drive(c, 0.023f, 0.023f);
    Weave(c);
    if (TumbleChance(c)) return;
    if (c.b->frameTimer > 60) {
        PomiRaceEntry* e = c.b->entry;
        if (e->sleepiness > 199) {
            // The value is spent before the act starts, or the racer would stop again soon after
            // resuming.
            e->sleepiness = 0;
            Mode(c, kRacerActSleep);
            return;
        }
        if (e->spareValue > 199) {
            e->spareValue = 0;
            Mode(c, e->aggression <= 0 ? kRacerActSit : kRacerActShake);
            return;
        }
    }
    RaiseGain(c, 0, 1);
    RaiseGain(c, 1, 1);
    // An uphill stretch that really slowed the racer asks for the larger gain.
    if (Slope(c)) RaiseGain(c, 1, 2);
    if (c.b->byteTimer > 120) {
        Voice(c, c.r->rise <= 0.0f ? 1 : 5);
        Rearm(c);
    }
    Cap(c, al_racerspeedcap(c.r, c.e->run, 0.25f, 0.5f));
    // Done is held back for the first 60 frames, so a jog or push command cannot cut a fresh run
    // short. Open is raised from the start, because water and walls cannot wait.
    if (c.b->frameTimer > 60) Set(c, kRacerWorkDone);
    Set(c, kRacerWorkOpen);
}

// The run of unmarked children: no tumbling and a lower speed range. With run 5000 the cap is
// 0.24, against 0.375 for the other racers.
void RunChild(const Ctx& c) {
    if (c.w->subMode == kRacerSubStart) {
        Motion(c, 47);
        c.r->motionCode = 47;
        c.w->subMode = kRacerSubRunning;
    }
    Set(c, kRacerWorkLean);
    // The running sound plays only for the racer in focus.
    if (Focused(c)) PlaySETimed(kChildRunSound, c.r, 1, 0, 2);
    Drive(c, 0.023f, 0.023f);
    Weave(c);
    Slope(c);
    Cap(c, al_racerspeedcap(c.r, c.e->run, 0.1f, 0.38f));
    RaiseGain(c, 0, 1);
    if (c.b->frameTimer > 60) {
        PomiRaceEntry* e = c.b->entry;
        if (e->sleepiness > 199) {
            e->sleepiness = 0;
            Mode(c, kRacerActSleep);
            return;
        }
        Set(c, kRacerWorkDone);
    }
    Set(c, kRacerWorkOpen);
    if (c.b->byteTimer > 125) {
        Voice(c, 2);
        Rearm(c);
    }
}

void Jog(const Ctx& c) {
    if (c.w->subMode == kRacerSubStart) {
        Motion(c, 0);
        c.b->byteTimer = 0;
        c.b->frameTimer = static_cast<uint16_t>(Draw(60));
        c.r->footstep = 0.0f;
        c.w->subMode = kRacerSubRunning;
    }
    // Unlike Drive, the drag here works on both axes, so the push is cancelled at a speed of 0.023
    // / 0.07, about 0.33, and no Cap is needed.
    c.b->force.x += c.C * 0.023f - c.b->velocity.x * 0.07f;
    c.b->force.z -= c.b->velocity.z * 0.07f + c.S * 0.023f;
    Slope(c);
    const float s = Speed(c);
    c.b->motionSpeed = s * 0.5f;
    c.r->footstep += s;
    if (c.r->footstep > 4.0f) c.r->footstep = 0.0f;
    // The timer began at 0 to 59, so a jog lasts roughly one to two seconds before Done lets it
    // change.
    if (c.b->frameTimer >= 121) Set(c, kRacerWorkDone);
    if (c.b->byteTimer > 72) {
        Voice(c, 1);
        c.b->byteTimer = static_cast<uint8_t>(Draw(10));
    }
    Set(c, kRacerWorkOpen);
}

// Ends a tumble with an upward push, raising Done so NextMode can put the racer back to running.
void Hop(const Ctx& c) {
    Set(c, kRacerWorkDone);
    c.b->force.y += 0.065f;
}

void Tumble(const Ctx& c) {
    Set(c, kRacerWorkLean);
    // Downhill makes t positive and k small. A rise of -0.1 gives k = 0, so the racer slides
    // without braking; flat ground gives a brake of 0.03 and a rise of 0.1 gives 0.06.
    const float t = std::clamp(-c.r->rise * 10.0f, -1.0f, 1.0f);
    const float k = 1.0f - t;
    Brake(c, k * 0.03f);
    c.r->flags |= kRacerStopped;
    // A cheer burst cuts the tumble short: both signals go up at once and NextMode returns the
    // racer to running.
    if ((c.r->flags & kRacerDashing) != 0) Set(c, kRacerWorkDone | kRacerWorkOpen);
    switch (c.w->subMode) {
    case kRacerTumbleStart:
        Motion(c, IsChild(c) ? 46 : 1, Speed(c));
        FocusSound(c, kTumbleSound);
        al_racersetexpression(c.b, 2, 60);
        c.w->subMode = kRacerTumbleDown;
        break;
    case kRacerTumbleDown:
        RaiseGain(c, 2, 3);
        if (c.b->frameTimer == 30) Voice(c, 15);
        // Tested on this one frame. Only a racer sliding down steeply, with aggression plus a draw
        // of 0 to 149 below 100, takes the long way up; the others hop up on the next frame.
        if (c.b->frameTimer == 60) {
            const int32_t n = Draw(150);
            if (k < 0.15f && c.e->aggression + n < 100) {
                c.w->subMode = kRacerTumbleGetUp;
                c.b->frameTimer = static_cast<uint16_t>(Draw(30));
                al_racersetexpression(c.b, 7, 60);
                break;
            }
        }
        if (c.b->frameTimer > 60) Hop(c);
        break;
    case kRacerTumbleGetUp:
        Motion(c, 62);
        c.w->subMode = kRacerTumbleUp;
        break;
    default:
        // Written directly because RaiseGain cannot lower a value.
        if (c.r->gains[2] > -3) c.r->gains[2] = -3;
        if ((c.b->frameTimer & 63) == 0) Voice(c, 13);
        if (c.b->frameTimer >= 121) Hop(c);
        break;
    }
    Set(c, kRacerWorkOpen);
}

// Shared by the three pauses, told apart by motion code. The racer slows first, then starts the
// motion, then holds still until its time is up; a dash ends it at any stage.
void Act(const Ctx& c, int32_t code) {
    c.r->flags |= kRacerStopped;
    if ((c.r->flags & kRacerDashing) != 0) Set(c, kRacerWorkDone | kRacerWorkOpen);
    if (c.w->subMode == kRacerSubStart) {
        Motion(c, 0);
        c.w->subMode = kRacerSubRunning;
        c.b->frameTimer = 0;
    } else if (c.w->subMode == kRacerSubRunning) {
        c.b->motionSpeed = Speed(c) * 0.5f;
        const VECTOR& v = c.b->velocity;
        // 0.0225 is 0.15 squared, which saves a square root. The 60-frame limit starts the act
        // even if the racer is still sliding, as it may on a slope.
        if (v.x * v.x + v.y * v.y + v.z * v.z >= 0.0225f && c.b->frameTimer < 60) {
            Brake(c, 0.1f);
        } else {
            Motion(c, code);
            c.r->motionCode = static_cast<uint8_t>(code);
            if (code == 78) al_racersetfaceangles(c.b, 0x4000, 0, 300);
            if (code == 84) al_racersetfaceangles(c.b, 0, 0, 180);
            c.w->subMode = kRacerSubNext;
            c.b->frameTimer = 0;
            c.b->byteTimer = 0;
        }
    } else {
        CancelVelocity(c);
        c.b->motionSpeed = 1.0f;
        if (code == 78) {
            Set(c, kRacerWorkLean);
            al_racerseteye(c.b, 4, 2);
        }
        // Code 63 lasts 120 frames, 84 lasts 180 and the rest 300.
        const int32_t done = code == 63 ? 120 : code == 84 ? 180 : 300;
        if (c.b->frameTimer > done) Set(c, kRacerWorkDone);
        if (Focused(c)) {
            if (code == 63) {
                if (c.b->byteTimer == 20) FocusSound(c, 889);
                // Parking the timer at 21 keeps it from meeting 20 again, so the sound plays once.
                // The last branch does the same at 2.
                if (c.b->byteTimer > 20) c.b->byteTimer = 21;
            } else if (code == 78) {
                if (c.b->byteTimer > 60) {
                    FocusSound(c, 893);
                    c.b->byteTimer = 0;
                }
            } else {
                if (c.b->byteTimer == 1) Voice(c, 17);
                if (c.b->byteTimer > 1) c.b->byteTimer = 2;
            }
        }
    }
    Set(c, kRacerWorkOpen);
}

// Launches the racer off a drop and keeps it up according to its fly value until it lands, meets
// water or a wall, or 300 frames pass.
void Glide(const Ctx& c) {
    const bool weak = c.e->fly < 2000;
    if (c.w->subMode == kRacerSubStart) {
        Motion(c, weak ? 37 : 14);
        // Replaces the velocity outright, so every glide starts at 1.5 forward and 0.5 up whatever
        // the speed at the edge.
        c.b->velocity = VECTOR{c.C * 1.5f, 0.5f, -c.S * 1.5f};
        Voice(c, 6);
        FocusSound(c, kGlideSound);
        c.w->subMode = kRacerSubRunning;
    }
    al_racerseteye(c.b, weak ? 1 : 2, 2);
    Drive(c, 0.02f, 0.012f);
    // Has to come before the lift below, because al_racerspeedcap uses up a dash. The second call
    // then works from the plain fly value and does not return the dash speed as lift.
    Cap(c, al_racerspeedcap(c.r, c.e->fly, 0.6f, 1.0f));
    c.b->motionSpeed = Speed(c);
    const int32_t n = Draw(1000);
    // Higher fly wins the strong lift more often. With fly 3000 it comes on about 39 percent of
    // frames and the rest get 0.013; from about 7700 up it comes on all of them.
    if (static_cast<float>(c.e->fly) * 0.13f <= static_cast<float>(n))
        c.b->force.y = al_racerspeedcap(c.r, c.e->fly, 0.0025f, 0.0375f);
    else
        c.b->force.y = 0.045f;
    if (c.b->frameTimer > 300) {
        Mode(c, kRacerRun);
        return;
    }
    if (c.b->byteTimer > 96) {
        Voice(c, 3);
        c.b->byteTimer = static_cast<uint8_t>(20 + Draw(10));
    }
    Set(c, kRacerWorkDone | kRacerWorkOpen);
}

void Swim(const Ctx& c) {
    if (c.w->subMode == kRacerSubStart) {
        int32_t code = 16;
        // Swim-class racers use motion 100 one time in four. Others need swim above 2000 for 15,
        // and the rest use 16.
        if ((c.e->raceClass & 0x7F) == kSwimClass)
            code = Draw(4) == 0 ? 100 : 15;
        else if (c.e->swim > 2000)
            code = 15;
        Motion(c, code);
        c.b->byteTimer = 0;
        c.b->frameTimer = 0;
        c.r->footstep = 0.0f;
        c.w->subMode = kRacerSubRunning;
    }
    RaiseGain(c, 0, 2);
    if (c.e->swim < 2000) RaiseGain(c, 2, 2);
    Drive(c, 0.023f, 0.012f);
    const float d = Buoyancy(c);
    SplashAndRipple(c);
    // Shallow water with ground underfoot ends the swim; depth alone would also end it for a racer
    // bobbing at the surface.
    if (d < 1.0f && Grounded(c)) {
        Mode(c, kRacerRun);
        return;
    }
    if (c.e->swim < 5000) {
        const int32_t n = Draw(3000);
        // With swim 0 there are 10 chances in 3000 each frame, and with swim 4000 there are 6.
        // From 5000 up the draw is skipped.
        if (static_cast<float>(n) < 10.0f - static_cast<float>(c.e->swim) * 0.001f) {
            Mode(c, kRacerStruggle);
            return;
        }
    }
    // For the first 60 frames a wall ahead cannot turn the swim into a climb.
    if (c.b->frameTimer > 60) Set(c, kRacerWorkDone | kRacerWorkOpen);
    const float s = Speed(c);
    c.b->motionSpeed = s;
    c.r->footstep += s;
    Cap(c, al_racerspeedcap(c.r, c.e->swim, 0.13f, 0.29f));
}

// Raises neither Open nor Done, so NextMode cannot interrupt a climb; it ends only where this step
// sets kRacerRun.
void Climb(const Ctx& c) {
    // The motion follows the upward speed, so the limbs slow down or stop with the racer.
    c.b->motionSpeed = c.b->velocity.y * 6.3f;
    // al_racerexec clears this flag each frame, so it holds only while the climb lasts; the cheer
    // chance passes over racers that carry it.
    c.r->flags |= kRacerClimbing;
    if (c.w->subMode == kRacerSubStart) {
        Motion(c, 55);
        c.b->byteTimer = 0;
        c.b->frameTimer = static_cast<uint16_t>(Draw(15));
        c.w->subMode = kRacerSubRunning;
    }
    if (c.w->subMode == kRacerSubRunning) {
        RaiseGain(c, 1, 5);
        RaiseGain(c, 0, 3);
        Drive(c, 0.01f, 0.012f);
        c.b->force.y += 0.055f;
        if ((c.r->contactBits & 1) != 0)
            Cap(c, 0.25f);
        else
            Cap(c, al_racerspeedcap(c.r, c.e->power, 0.15f, 0.25f));
        if (c.b->byteTimer > 132) {
            Voice(c, c.e->power > 5000 ? 8 : 5);
            Rearm(c);
            al_racersetexpression(c.b, 7, 30);
        }
        if ((c.w->flags & kRacerWorkWallToAim) == 0) {
            c.w->subMode = kRacerSubNext;
            c.b->frameTimer = 0;
            // The lower probe goes with the last stretch over the edge. The motion of the next
            // mode restores the usual height.
            c.b->probeHeight = kClimbTopProbeHeight;
        }
        return;
    }
    if ((c.w->flags & kRacerWorkWallToAim) != 0)
        c.b->frameTimer = 0;
    else if (c.b->frameTimer > 14 || Grounded(c)) {
        Mode(c, kRacerRun);
        return;
    }
    Drive(c, 0.002f, 0.012f);
    c.b->force.y += 0.055f;
    // Power 6000 gives 20000 * 0.000007 = 0.14, slower than on the wall, so the racer does not
    // shoot over the top.
    Cap(c, (static_cast<float>(c.e->power) + 14000.0f) * 0.000007f);
}

// Raises Done on each frame, so without a further jog or push command to take, NextMode returns
// the racer to running.
void Push(const Ctx& c) {
    if (c.w->subMode == kRacerSubStart) {
        int32_t code = 160;
        // Power above 5000 keeps 160; below that, positive kindness chooses 128 and the rest get
        // 159.
        if (c.e->power < 5001) code = c.e->kindness > 0 ? 128 : 159;
        Motion(c, code);
        c.r->motionCode = static_cast<uint8_t>(code);
        c.r->footstep = 0.0f;
        c.w->subMode = kRacerSubRunning;
    }
    RaiseGain(c, 1, 3);
    RaiseGain(c, 0, 1);
    Drive(c, 0.023f, 0.023f);
    if (TumbleChance(c)) return;
    Cap(c, al_racerspeedcap(c.r, c.e->power, 0.1f, 0.25f));
    const float s = Speed(c);
    c.r->footstep += s;
    if (c.r->footstep > 4.0f) c.r->footstep = 0.0f;
    al_racerseteye(c.b, 1, 2);
    Set(c, kRacerWorkDone | kRacerWorkOpen);
    if (c.b->byteTimer > 90) {
        Voice(c, c.e->power > 5000 ? 7 : 5);
        Rearm(c);
        al_racersetexpression(c.b, 7, 10);
    }
}

// Raises Done without Open, so a run command does not end it here; only the commands read for a
// stopped racer's Done signal can.
void Celebrate(const Ctx& c) {
    switch (c.w->subMode) {
    case kRacerCelebrateStart:
        Motion(c, 11, 1.0f);
        c.b->byteTimer = 0;
        c.b->frameTimer = 0;
        c.w->subMode = kRacerCelebrateCheer;
        break;
    case kRacerCelebrateCheer:
        Brake(c, 0.1f);
        ZeroSmall(c);
        al_racerseteye(c.b, 2, 2);
        al_racersetmouth(c.b, 1, 2);
        al_racersetexpression(c.b, 5, 2);
        if (c.b->byteTimer > 84) {
            Voice(c, 2);
            Rearm(c);
        }
        // Only marked racers go on to the bow, after 120 frames. The others keep cheering.
        if (Marked(c) && c.b->frameTimer > 120) c.w->subMode = kRacerCelebrateBow;
        break;
    case kRacerCelebrateBow:
        Motion(c, 155, 0.8f);
        c.w->subMode = kRacerCelebrateDone;
        break;
    default:
        Brake(c, 0.1f);
        ZeroSmall(c);
        break;
    }
    Set(c, kRacerWorkDone);
}

// Raises neither signal, so it ends by itself: after 600 frames of play, on a dash, or on a run or
// stand command.
void ToyPlay(const Ctx& c) {
    Brake(c, 0.1f);
    c.r->flags |= kRacerStopped;
    // Set ahead of the switch, so an interruption is acted on in this same call.
    if ((c.r->flags & kRacerDashing) != 0 || Take(c, kRacerCmdRun) || Take(c, kRacerCmdStand))
        c.w->subMode = kRacerToyEnd;
    al_racerholdaim(c.r);
    // Read before any stage resets the timer, so the tests below use the value the frame began
    // with.
    const int32_t t = c.b->frameTimer;
    switch (c.w->subMode) {
    case kRacerToyStart:
        Motion(c, 20, 1.0f);
        c.w->subMode = kRacerToyPickUp;
        c.b->frameTimer = 0;
        c.b->byteTimer = 0;
        Voice(c, 9);
        FocusSound(c, kToySound);
        break;
    case kRacerToyPickUp:
        al_racersetexpression(c.b, 6, 5);
        if (t > 60) {
            // One pick-up serves all three toys; the mode decides which play follows.
            if (c.w->mode == kRacerBugle) {
                Motion(c, 41);
                FocusSound(c, kBugleSound);
                c.w->subMode = kRacerToyBugle;
            } else if (c.w->mode == kRacerCan) {
                Motion(c, 116);
                c.w->subMode = kRacerToyCan;
            } else {
                Motion(c, 76);
                c.w->subMode = kRacerToyOther;
            }
            c.b->frameTimer = 0;
        }
        break;
    case kRacerToyBugle:
    case kRacerToyCan:
    case kRacerToyOther:
        al_racerseteye(c.b, 2, 2);
        if (c.w->subMode == kRacerToyBugle) {
            // The masks time the repeats: a sound every 32 frames and an expression every 64.
            if (Focused(c) && (t & 31) == 0) FocusSound(c, kBugleSound);
            if (Focused(c) && (t & 63) == 0) al_racersetexpression(c.b, 6, 10);
        } else if (c.w->subMode == kRacerToyCan) {
            al_racersetmouth(c.b, 3, 2);
            if (Focused(c)) {
                PlaySETimed(kCanLoopSound, c.r, 1, 0, 2);
                if ((t & 63) == 0) {
                    FocusSound(c, kCanSound);
                    al_racersetexpression(c.b, 6, 10);
                }
            }
            if ((t & 127) == 0) Voice(c, 2);
        } else {
            al_racersetmouth(c.b, 1, 2);
            al_racersetexpression(c.b, 6, 2);
            if (Focused(c) && (t & 31) == 0) FocusSound(c, Draw(2) == 0 ? 902 : 903);
            if ((t & 127) == 0) Voice(c, 17);
        }
        if (t > 600) {
            if (c.w->subMode != kRacerToyOther) Voice(c, 2);
            c.w->subMode = kRacerToyEnd;
        }
        break;
    default:
        Mode(c, kRacerRun);
        break;
    }
}

void OpenBox(const Ctx& c) {
    if (c.w->subMode == kRacerSubStart) {
        Motion(c, 52);
        Voice(c, 8);
        al_racersetexpression(c.b, 3, 40);
        al_racersetmouth(c.b, 4, -1);
        c.w->subMode = kRacerSubRunning;
    } else if (c.w->subMode == kRacerSubRunning) {
        // The motion plays twice: after about 40 frames it restarts with the box sound, and Done
        // follows 50 frames later.
        if (c.b->frameTimer > 40) {
            Motion(c, 52);
            FocusSound(c, kBoxSound);
            c.w->subMode = kRacerSubNext;
            c.b->frameTimer = 0;
        }
    } else if (c.b->frameTimer >= 50) {
        Set(c, kRacerWorkDone);
    }
    // Called after the stages and on each frame, so the racer stays where it is while it opens the
    // box.
    CancelVelocity(c);
    RaiseGain(c, 1, 2);
    Set(c, kRacerWorkOpen);
}

void Catch(const Ctx& c) {
    if (c.w->subMode == kRacerSubStart) {
        Motion(c, 0);
        c.b->force.x += c.C * 0.023f - c.b->velocity.x * 0.07f;
        c.b->force.z -= c.b->velocity.z * 0.07f + c.S * 0.023f;
        Motion(c, 58, 1.0f);
        c.w->subMode = kRacerSubCaught;
    } else {
        CancelVelocity(c);
    }
    // Gives up a catch that has not ended after 1200 frames, about 20 seconds at 60 frames a
    // second, so the racer is not left standing for the rest of the race.
    if (c.b->frameTimer > 1200) {
        Mode(c, kRacerRun);
        return;
    }
    if (c.w->subMode >= kRacerSubNext) Set(c, kRacerWorkDone);
    Set(c, kRacerWorkOpen);
}

// Counts as swimming, so when it ends after 72 frames or by a dash, NextMode goes back to the swim
// or on to a climb.
void Struggle(const Ctx& c) {
    c.r->flags |= kRacerStopped;
    if (c.w->subMode == kRacerSubStart) {
        Motion(c, 36);
        Voice(c, 14);
        al_racersetexpression(c.b, 2, 60);
        c.w->subMode = kRacerSubRunning;
    }
    Brake(c, 0.1f);
    RaiseGain(c, 2, 4);
    Buoyancy(c);
    SplashAndRipple(c);
    al_racerseteye(c.b, 1, 2);
    al_racersetmouth(c.b, 5, 2);
    if (c.b->frameTimer > 72 || (c.r->flags & kRacerDashing) != 0) Set(c, kRacerWorkDone | kRacerWorkOpen);
}

void Placed(const Ctx& c) {
    if (c.w->subMode == kRacerSubStart) {
        static constexpr int32_t kCheers[3] = {1117, 1118, 1119};
        FocusSound(c, kCheers[Draw(3)]);
        Motion(c, 32 + Draw(4));
        c.b->byteTimer = static_cast<uint8_t>(Draw(30));
        al_racersetmouth(c.b, 3, 35);
        c.w->subMode = kRacerSubRunning;
    }
    Brake(c, 0.125f);
    // The timer began at 0 to 29, so a new random motion and cheer follow every 22 to 51 frames or
    // so.
    if (c.b->byteTimer > 50) c.w->subMode = kRacerSubStart;
    c.r->flags |= kRacerStopped;
    if (Take(c, kRacerCmdRun)) {
        Mode(c, kRacerRun);
        return;
    }
    Set(c, kRacerWorkOpen);
}

// Raises neither signal, so the pose is held until the mode is set from outside this step.
void Pose(const Ctx& c, int32_t code) {
    if (c.w->subMode == kRacerSubStart) {
        Motion(c, code);
        c.w->subMode = kRacerSubRunning;
    } else {
        al_racersetexpression(c.b, 9, 3);
        al_racersetmouth(c.b, 6, 35);
        al_racerseteye(c.b, 5, 35);
    }
    Brake(c, 0.125f);
}

void Step(const Ctx& c) {
    switch (c.w->mode) {
    case kRacerWaitStart:
        WaitStart(c);
        break;
    case kRacerWaitWater:
        WaitWater(c);
        break;
    case kRacerRun:
        // A marked child runs like the grown racers, with their speed range and their tumbles.
        if (IsChild(c) && !Marked(c))
            RunChild(c);
        else
            RunGrown(c);
        break;
    case kRacerJog:
        Jog(c);
        break;
    case kRacerTumble:
        Tumble(c);
        break;
    case kRacerActSleep:
        Act(c, 78);
        break;
    case kRacerActShake:
        Act(c, 63);
        break;
    case kRacerActSit:
        Act(c, 84);
        break;
    case kRacerGlide:
        Glide(c);
        break;
    case kRacerSwim:
        Swim(c);
        break;
    case kRacerClimb:
        Climb(c);
        break;
    case kRacerPush:
        Push(c);
        break;
    case kRacerCelebrate:
        Celebrate(c);
        break;
    case kRacerBugle:
    case kRacerCan:
    case kRacerScoop:
        ToyPlay(c);
        break;
    case kRacerOpenBox:
        OpenBox(c);
        break;
    case kRacerCatch:
        Catch(c);
        break;
    case kRacerStruggle:
        Struggle(c);
        break;
    case kRacerPlaced:
        Placed(c);
        break;
    case kRacerPlacedLow:
        Pose(c, 82);
        break;
    case kRacerPlacedLast:
        Pose(c, 83);
        break;
    default:
        Mode(c, kRacerRun);
        break;
    }
}

// Place 0 celebrates, 1 and 2 take kRacerPlaced, 3 and 4 kRacerPlacedLow, and the rest
// kRacerPlacedLast.
int32_t ByPlace(int32_t place) {
    if (place == 0) return kRacerCelebrate;
    if (place <= 2) return kRacerPlaced;
    if (place <= 4) return kRacerPlacedLow;
    return kRacerPlacedLast;
}

// The commands a stopped or running racer takes for a play mode, in the order they are looked at.
struct CommandMode {
    uint8_t command;
    uint8_t mode;
};
// The whole list is read and the last command taken wins, so Finish, at the end, beats a Mood
// taken in the same frame.
constexpr CommandMode kRunningTakes[7] = {
    {kRacerCmdBugle, kRacerBugle},      {kRacerCmdCan, kRacerCan},     {kRacerCmdScoop, kRacerScoop},
    {kRacerCmdOpenBox, kRacerOpenBox},  {kRacerCmdCatch, kRacerCatch}, {kRacerCmdMood, kRacerPlaced},
    {kRacerCmdFinish, kRacerCelebrate},
};
// Here the first command taken wins and ends the search, so Finish stands before Mood to keep the
// same priority.
constexpr CommandMode kStoppedTakes[7] = {
    {kRacerCmdBugle, kRacerBugle},     {kRacerCmdCan, kRacerCan},     {kRacerCmdScoop, kRacerScoop},
    {kRacerCmdOpenBox, kRacerOpenBox}, {kRacerCmdCatch, kRacerCatch}, {kRacerCmdFinish, kRacerCelebrate},
    {kRacerCmdMood, kRacerPlaced},
};

// Setting a mode restarts its stages and timer. Since many steps raise Done on every frame,
// setting the same mode again would keep it stuck on its first frame.
void SetIfNew(const Ctx& c, int32_t mode) {
    if (c.w->mode != mode) Mode(c, mode);
}

// Open is handled first and covers what happens to the racer, such as commands, water and walls.
// Done is handled after it and covers what the racer does by default in its class. cls is the
// class from before the step.
void NextMode(const Ctx& c, int32_t cls) {
    if ((c.w->flags & kRacerWorkOpen) != 0) {
        const uint8_t before = c.w->mode;
        bool changed = false;
        auto to = [&](int32_t mode) {
            Mode(c, mode);
            changed = true;
        };
        switch (cls) {
        case kRacerClassRunning:
            for (const CommandMode& t : kRunningTakes)
                if (Take(c, t.command)) to(t.mode);
            if (Take(c, kRacerCmdPodium)) {
                // Stops the racer's horizontal motion, so it does not slide out of its podium
                // pose.
                c.b->velocity.x = 0.0f;
                c.b->velocity.z = 0.0f;
                to(ByPlace(c.r->place));
            }
            // Later tests overrule earlier ones: a wall beats water, water beats a drop, and all
            // three beat the commands above.
            if ((c.w->flags & kRacerWorkDrop) != 0) to(kRacerGlide);
            if (Submerged(c)) {
                to(kRacerSwim);
                al_racersplashburst(c.w, c.b);
            }
            if ((c.w->flags & kRacerWorkWallToAim) != 0) to(kRacerClimb);
            break;
        case kRacerClassGliding:
            if ((c.w->flags & kRacerWorkWallToAim) != 0) to(kRacerClimb);
            if (Submerged(c)) {
                to(kRacerSwim);
                al_racersplashburst(c.w, c.b);
            }
            // Tested last, so a glider touching ground runs even if a wall or water was found in
            // the same frame.
            if (Grounded(c)) to(kRacerRun);
            break;
        case kRacerClassSwimming:
            if ((c.w->flags & kRacerWorkWallToAim) != 0) to(kRacerClimb);
            break;
        case kRacerClassWaiting:
            to(Submerged(c) ? kRacerSwim : kRacerRun);
            break;
        case kRacerClassStopped:
            if (Take(c, kRacerCmdRun) || Take(c, kRacerCmdStand)) to(kRacerRun);
            break;
        default:
            break;
        }
        (void)before;
        // A change made by an event stands; without this return the Done part could replace it in
        // the same frame.
        if (changed) return;
    }
    if ((c.w->flags & kRacerWorkDone) == 0) return;
    switch (cls) {
    case kRacerClassRunning:
        // Children take neither jog nor push here and fall back to running.
        if (!IsChild(c)) {
            if (Take(c, kRacerCmdJog))
                SetIfNew(c, kRacerJog);
            else if (Take(c, kRacerCmdPush))
                SetIfNew(c, kRacerPush);
            else
                SetIfNew(c, kRacerRun);
        } else {
            SetIfNew(c, kRacerRun);
        }
        break;
    case kRacerClassGliding:
        SetIfNew(c, kRacerGlide);
        break;
    case kRacerClassSwimming:
        SetIfNew(c, kRacerSwim);
        break;
    case kRacerClassClimbing:
        SetIfNew(c, kRacerClimb);
        break;
    case kRacerClassWaiting:
        SetIfNew(c, Submerged(c) ? kRacerWaitWater : kRacerWaitStart);
        break;
    case kRacerClassStopped: {
        for (const CommandMode& t : kStoppedTakes)
            if (Take(c, t.command)) {
                SetIfNew(c, t.mode);
                return;
            }
        if (Take(c, kRacerCmdPodium)) {
            const uint8_t m = c.w->mode;
            // The command is taken in any stopped mode but acted on only from a celebration or
            // placing mode, so it does not break into a toy or a box. The range test needs the
            // placing modes to be numbered in a row.
            if (m == kRacerCelebrate || (m >= kRacerPlaced && m <= kRacerPlacedLast))
                SetIfNew(c, ByPlace(c.r->place));
        }
        break;
    }
    default:
        break;
    }
}

void Turn(const Ctx& c) {
    const float u = c.b->aim.x - c.w->position.x;
    const float w = c.b->aim.z - c.w->position.z;
    // Shifts the compass angle so that heading 0 points along +x: an aim straight along x gives
    // 0x4000 - 0x4000 = 0, and one along +z gives -0x4000.
    const int32_t target = -0x4000 - static_cast<int32_t>(std::atan2(u, w) * 65536.0f / -kTwoPi);
    c.b->targetAngle = target;
    // The mask keeps the stored heading within 0 to 65535.
    c.w->angle.y = AdjustAngle(c.w->angle.y, target, c.b->turnStep) & 0xFFFF;
}

void Behave(Ctx& c) {
    // Both signals and the lean start clear each frame, so they reflect this step alone.
    c.w->flags &= static_cast<uint16_t>(~(kRacerWorkDone | kRacerWorkOpen | kRacerWorkLean));
    c.b->turnStep = kTurnStep;
    // A racer on the start keeps the heading given by al_racefaceaim.
    if (c.w->mode != kRacerWaitStart) Turn(c);
    c.S = hxSin(c.w->angle.y);
    c.C = hxCos(c.w->angle.y);
    // Taken before the step, so NextMode judges the mode that raised the signals and not one the
    // step has just set.
    const int32_t cls = al_racermodeclass(c.w->mode);
    c.r->modeClass = static_cast<uint8_t>(cls);
    Step(c);
    NextMode(c, al_racermodeclass(c.w->mode) == cls ? cls : cls);
}

} // namespace

// Modes not listed count as running, among them the jog, tumble, push and the pauses. A new mode
// that must ignore water or walls therefore needs a case of its own.
int32_t al_racermodeclass(int32_t mode) {
    switch (mode) {
    case kRacerWaitStart:
    case kRacerWaitWater:
        return kRacerClassWaiting;
    case kRacerGlide:
        return kRacerClassGliding;
    case kRacerSwim:
    case kRacerStruggle:
        return kRacerClassSwimming;
    case kRacerClimb:
        return kRacerClassClimbing;
    case kRacerCelebrate:
    case kRacerBugle:
    case kRacerCan:
    case kRacerScoop:
    case kRacerOpenBox:
    case kRacerCatch:
    case kRacerPlaced:
    case kRacerPlacedLow:
    case kRacerPlacedLast:
        return kRacerClassStopped;
    default:
        return kRacerClassRunning;
    }
}

// Puts the mode back to its first stage, which is where steps start their motion. byteTimer is
// left alone, so a step that counts with it has to reset it. The body may be null, but the work
// may not.
void al_racersetmode(TaskWork* work, PomiRacerBody* body, int32_t mode) {
    work->mode = static_cast<uint8_t>(mode);
    work->subMode = kRacerSubStart;
    if (body != nullptr) body->frameTimer = 0;
}

PomiRacerBody* al_racerbodyof(const Task* task) {
    if (task == nullptr || task->exec == nullptr) return nullptr;
    // Turns a task away only when both its exec and its destructor differ. motionWork is a racer
    // body only for racer tasks, so the cast below depends on this test.
    if (task->exec != al_racerexec && task->destructor != al_racerdestroy) return nullptr;
    return reinterpret_cast<PomiRacerBody*>(task->motionWork);
}

int32_t al_racerallocbody(Task* task, PomiRaceEntry* entry) {
    auto* body = static_cast<PomiRacerBody*>(GameCalloc(1, sizeof(PomiRacerBody)));
    if (body == nullptr) {
        // On failure the task is freed here, so a caller that gets 0 must not touch it again.
        FreeTask(task);
        return 0;
    }
    body->entry = entry;
    body->task = task;
    task->motionWork = reinterpret_cast<MotionWork*>(body);
    return 1;
}

void al_racerinit(Task* task) {
    TaskWork* w = task->work;
    auto* b = reinterpret_cast<PomiRacerBody*>(task->motionWork);
    w->mode = kRacerWaitStart;
    b->frameTimer = 0;
    // The near bit is cleared only if the collision was really created.
    if (CreateCollision(task, &kRacerShape, 1, kRacerCollisionKind) != 0 && w->collision != nullptr)
        w->collision->flags &= static_cast<uint16_t>(~kCollisionNearBit);
    b->byteTimer = 0;
    b->probeHeight = kStartProbeHeight;
    b->face.request[0] = 0;
    al_racerfacedefaults(w, b);
    b->start = w->position;
    b->previous = w->position;
    al_racefaceaim(w, b);
    PomiRacer* r = al_racerofwork(w);
    if (r != nullptr) al_racerlink(r, w, b);
    const PomiRaceEntry* e = b->entry;
    const int32_t n = Draw(100);
    if (r != nullptr && e != nullptr) {
        // Curiosity 20 with a draw of 30 makes 50, below 70, and swim 3000 makes 60, below 100, so
        // the flag is set. With swim 7000 the second sum reaches 100 and it is not.
        if (n + e->curiosity < 70 && static_cast<float>(e->swim) * 0.01f + static_cast<float>(n) < 100.0f)
            r->flags |= kRacerNoSidePath0;
        const int32_t m = Draw(100);
        // Children always get the zone flag; with curiosity 0 the others get it on draws of 76 to
        // 99.
        if ((e->raceClass & 0x7F) == kChildClass || m + e->curiosity > 75) r->flags |= kRacerZoneAct;
    }
    al_racerclearvoice(w);
    PomiRecord* record = e != nullptr ? al_getpomislot(e->lane) : nullptr;
    // The creature faces a quarter turn away from the racer's heading. al_racerexec adds the same
    // 0x4000, so the two have to change together.
    b->pomi = CreatePomi(record, 0, &w->position, w->angle.y + 0x4000);
    if (PomiWork* pw = al_getpomiwork(b->pomi)) {
        // Clears the creature's own control bits and sets the racer bit, since al_racerexec places
        // and turns it from here on.
        pw->flags &= ~kPomiControlOff;
        pw->flags |= kPomiRacerControl;
    }
    al_racerlinkface(b);
}

void al_racerexec(Task* task) {
    TaskWork* w = task->work;
    PomiRacerBody* b = al_racerbodyof(task);
    PomiRacer* r = al_racerofwork(w);
    if (w == nullptr || b == nullptr || r == nullptr || b->entry == nullptr) return;
    // These two describe the current frame and the steps set them again. The dash flag is left out
    // on purpose of timing: it has to last until a speed check uses it.
    r->flags &= static_cast<uint16_t>(~(kRacerClimbing | kRacerStopped));
    al_racergainstep(w, b);
    Ctx c{w, b, r, b->entry, 0.0f, 0.0f};
    // Comes before the move, so the forces gathered in the step act in the same frame.
    Behave(c);
    al_racermove(b, w);
    al_racerterrain(w, b);
    al_racertilt(w, b);
    al_racercheckzone(w);
    al_racervoice(w, b);
    al_racerloopsound(w);
    if (b->pomi != nullptr && IsTaskLive(b->pomi) != 0 && b->pomi->work != nullptr) {
        // Copied after movement and terrain, so the creature is drawn where the racer ended up
        // this frame.
        b->pomi->work->position = w->position;
        b->pomi->work->angle.y = w->angle.y + 0x4000;
        al_setmotionspeed(b->pomi, b->motionSpeed);
    }
    al_racerdrawextras(b, w);
    b->previous = w->position;
    // Wraps to 4096 and not 0, which is above the limits the steps test, so a long-held mode does
    // not look freshly started.
    b->frameTimer = b->frameTimer >= 32767 ? 4096 : static_cast<uint16_t>(b->frameTimer + 1);
    // A byte that wraps from 255 to 0, so steps using it test well below that and reset it
    // themselves.
    ++b->byteTimer;
    RegisterTaskCollision(task);
    RunChildTasks(task);
}

void al_racerdestroy(Task* task) {
    PomiRacer* r = task->work != nullptr ? al_racerofwork(task->work) : nullptr;
    PomiRacerBody* b = reinterpret_cast<PomiRacerBody*>(task->motionWork);
    // The creature may have gone before the racer, so it is freed only while its task is live, and
    // the pointer is then cleared.
    if (b != nullptr && b->pomi != nullptr && IsTaskLive(b->pomi) != 0) FreeTask(b->pomi);
    if (b != nullptr) b->pomi = nullptr;
    if (r != nullptr) al_racerunlink(r);
}

// Puts the racer back to waiting with no speed or force, at its present position.
void al_racerrestart(Task* task) {
    PomiRacerBody* b = al_racerbodyof(task);
    if (b == nullptr || task->work == nullptr) return;
    al_racersetmode(task->work, b, kRacerWaitStart);
    b->velocity = VECTOR{};
    b->force = VECTOR{};
    al_racefaceaim(task->work, b);
    b->byteTimer = 0;
    b->frameTimer = 0;
}

int32_t al_racerpartposition(VECTOR* out, const TaskWork*, const PomiRacerBody* body, int32_t node) {
    // The creature keeps the posed world matrix of every node from its last pose; the point is the node's
    // origin, given from the creature's position.
    if (out == nullptr || body == nullptr || body->pomi == nullptr || body->pomi->work == nullptr) return 0;
    const PomiBodyWork* bw = al_getbodywork(body->pomi);
    // The index is checked against both the creature's node count and the array's size before it
    // is used.
    if (bw == nullptr || node < 0 || node >= bw->nodeCount || node >= kPomiNodeCount) return 0;
    const PomiNode* n = bw->node[node];
    // Without a valid pose the call returns 0 and leaves out untouched.
    if (n == nullptr || n->matrixValid == 0) return 0;
    const VECTOR& p = body->pomi->work->position;
    *out = VECTOR{n->matrix.m[3][0] - p.x, n->matrix.m[3][1] - p.y, n->matrix.m[3][2] - p.z};
    return 1;
}

float al_racerspeedcap(PomiRacer* racer, int32_t stat, float lo, float hi) {
    bool fixed = stat >= kStatFixed;
    if ((racer->flags & kRacerDashing) != 0) {
        // A dash is spent by the first call that sees it, so the order of calls within a step
        // matters.
        racer->flags &= static_cast<uint16_t>(~kRacerDashing);
        fixed = true;
    }
    if (!fixed) return std::min(1.25f, lo + static_cast<float>(stat) * (hi - lo) * 0.0001f);
    const TaskWork* w = racer->work;
    // A dash or a stat of 9999 ignores lo and hi and gives 0.9, or 0.75 on a climb or while
    // progress is between 1250 and 1340.
    const bool slow = (w != nullptr && w->mode == kRacerClimb) ||
                      (racer->progress >= kSlowFrom && racer->progress <= kSlowTo);
    return slow ? kFixedCapSlow : kFixedCap;
}
