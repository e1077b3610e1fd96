// The fight controllers against Torvo, Brudo and Q408 and the lock-on targets of the fight against Q408.
#include "player/fightcontrol.h"

#include "Advertise/fightresult.h"
#include "Advertise/menuscreen.h"
#include "angleutil.h"
#include "characters/brudo.h"
#include "characters/q408.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "enemies/enemy.h"
#include "event/event.h"
#include "gamestate.h"
#include "music.h"
#include "pad.h"
#include "player/fights.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408shots.h"
#include "player/q408weapon.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

// Values 3 and 4 carry two names because their meaning depends on the controller: Torvo idles in 3
// and waits in 4, while the other two open in 3 and idle in 4. Attack steps start at 8, and a
// value that an attack function does not list falls back to 3.
enum : uint8_t {
    kStateCreate = 0,
    kStateMusic = 1,
    kStatePause = 2,
    kStateTorvoIdle = 3,
    kStateOpen = 3,
    kStateTorvoWait = 4,
    StateIdle = 4,
    StateHurt = 5,
    kStateWon = 6,
};

constexpr uint8_t kOpponentId = 3;
constexpr int32_t kFightMusic = 10;
constexpr int32_t kOpenRequest = 34;
constexpr uint16_t kHurtFlag = 0x0004;
constexpr uint16_t kGuardFlag = 0x0400;
// Includes kGuardFlag. The attack steps test whether either bit is set and give up the attack when
// both are clear.
constexpr uint16_t kMovingFlags = 0x0500;
constexpr uint16_t kInvulnerable = 0x8000;
constexpr uint16_t kTorvoUpgrade = 0x0002;
constexpr uint16_t kQ408Upgrade = 0x0400;
constexpr float kCreep = 0.005f;
constexpr int16_t kWaitFrames = 20;
constexpr int16_t kTorvoCountdown = 1000;
constexpr int32_t kVoiceHitTorvo = 165, kVoiceHitBrudo = 164, kVoiceHitQ408 = 1776;
constexpr int32_t kJumpMask = 1;
constexpr int32_t kActionMask = 0;

// The input written this frame and the distances of the frame.
struct FightFrame {
    Task* task;
    FightRecord* r;
    uint32_t held = 0, pressed = 0;
    int32_t heading = 0;
    float magnitude = 0.0f;
    bool stop = false; // the fight ended or the frame stops before writing
};

uint32_t Jump() {
    return PadButtonMasks[kJumpMask];
}
uint32_t Action() {
    return PadButtonMasks[kActionMask];
}

int32_t Heading(const VECTOR& from, const VECTOR& to, float* horizontal, float* distance) {
    // Heading 0 points along +x and a quarter turn along +z. An offset of (3, 12, 4) gives a
    // horizontal distance of 5, a 3D distance of 13 and the angle of atan2(4, 3); the height never
    // affects the heading.
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    if (horizontal != nullptr) *horizontal = std::sqrt(dx * dx + dz * dz);
    if (distance != nullptr) *distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    return ToAngle16(std::atan2(dz, dx));
}

// Heading toward the player from the opponent; d the horizontal distance, D the 3D one.
int32_t Toward(const FightRecord* r, float* d = nullptr, float* D = nullptr) {
    return Heading(r->rivalWork->position, r->playerWork->position, d, D);
}

// Against the opponent's velocity: magnitude 1 and the reversed heading, or 0 and 0 when it stands.
void ReverseHeading(FightFrame& f) {
    const VECTOR& v = f.r->rivalMotion->speed;
    if (v.x != 0.0f || v.z != 0.0f) {
        f.magnitude = 1.0f;
        // 0x8000 is half of a 16-bit turn, so a velocity along +z (0x4000) gives 0xC000.
        f.heading = ToAngle16(std::atan2(v.z, v.x)) + 0x8000;
    } else {
        f.magnitude = 0.0f;
        f.heading = 0;
    }
}

bool OnGround(const TaskWork* w) {
    return (w->flags & kTaskWorkGroundMask) != 0;
}
float& Forward(FightRecord* r) {
    // Returns a reference, so the attack steps can set or cap the opponent's forward speed
    // directly instead of steering it through the pad.
    return r->rivalPlayer->localSpeed.x;
}
uint16_t RivalFlags(const FightRecord* r) {
    return r->rivalWork->flags;
}

void End(FightFrame& f, int32_t result) {
    // Result 1 is passed when the opponent has lost and 2 when the player is no longer alive. The
    // controllers must return once stop is set, because the task has been destroyed and Finish
    // would still use it.
    SetRivalFightResult(result);
    DestroyTask(f.task);
    f.stop = true;
}

// Steps 1 to 8 of every controller frame; false when the frame stops here.
bool Begin(FightFrame& f, bool q408, bool markPlayer) {
    FightRecord* r = f.r;
    // Cleared ahead of the event check, so it is reset even on frames where an event holds the
    // fight still.
    if (q408) Q408StageFlag = 0;
    if (EV_IsPlaying()) return false;
    FightCameraKeep();
    // The fighters are players 0 and 1; an opponent that is gone ends the fight.
    if (r->rivalTask == nullptr || PlayerTasks[1] != r->rivalTask) {
        // Ends the fight without setting a result. A missing player, by contrast, only skips the
        // frame further down and leaves the fight task in place.
        DestroyTask(f.task);
        return false;
    }
    // Both PlayerWork pointers are fetched again on every frame, and only after the task slots
    // have been compared. Code after Begin relies on both being non-null.
    r->rivalPlayer = r->rivalMotion != nullptr ? r->rivalMotion->playerWork : nullptr;
    const bool playerHere = r->playerTask != nullptr && PlayerTasks[0] == r->playerTask;
    r->playerPlayer = playerHere && r->playerMotion != nullptr ? r->playerMotion->playerWork : nullptr;
    if (r->rivalPlayer == nullptr || r->playerPlayer == nullptr) return false;
    if (markPlayer) {
        if (r->playerWork->collision != nullptr) r->playerWork->collision->flags |= CollisionNearTarget;
    } else if (CharacterIdOf(r->playerWork) == kCharacterTorvo && r->rivalWork->collision != nullptr) {
        r->rivalWork->collision->flags |= CollisionNearTarget;
    }
    DisablePlayerControl(1);
    // The states add to the pad's present buttons, while heading and magnitude start from zero, so
    // a state that sets neither leaves the stick neutral.
    f.held = PlayerPads[1].held;
    f.pressed = PlayerPads[1].pressed;
    f.heading = 0;
    f.magnitude = 0.0f;
    return true;
}

void Finish(FightFrame& f) {
    FightRecord* r = f.r;
    // The opponent is driven like a second player: the chosen input goes into the pad slot of
    // player 1, and the record keeps a copy of it.
    PlayerPads[1].held = f.held;
    PlayerPads[1].pressed = f.pressed;
    PublishedPadAngle[1] = static_cast<uint32_t>(f.heading);
    PublishedPadMagnitude[1] = f.magnitude;
    r->lastHeld = f.held;
    r->lastPressed = f.pressed;
    r->lastHeading = f.heading;
    r->lastMagnitude = f.magnitude;
    FightHud(f.task);
    // Children run after the state step, so the Q408 targets see kFightAttacking as this frame
    // left it.
    RunChildTasks(f.task);
}

// The hurt check of step 10: the opponent took a hit this frame.
void CountHit(FightFrame& f, int32_t voice, bool clearAttacking) {
    FightRecord* r = f.r;
    const uint16_t flags = RivalFlags(r);
    // The invulnerable flag blocks the count, so a hurt flag that stays up during the recovery
    // does not score again.
    if ((flags & kInvulnerable) != 0 || (flags & kHurtFlag) == 0) return;
    ++r->hits;
    r->timer = 0;
    r->subState = 0;
    // This runs after the state step and overrides whatever state that step chose, which breaks
    // off an attack in progress. It can also cut the opening short.
    r->state = StateHurt;
    if (clearAttacking) r->flags &= ~kFightAttacking;
    PlayVoice(voice);
}

// Step 10 of the Torvo and Brudo controllers: a clash sets the fighters apart and pauses the fight.
void ClashOrHit(FightFrame& f, int32_t voice) {
    FightRecord* r = f.r;
    if (FightersClash(r->rivalTask, r->playerTask)) {
        // Going back to the pause state replays the startDelay wait and then state 3. The hit
        // count is kept, so the fight resumes at the same stage.
        r->state = kStatePause;
        r->subState = 0;
        r->timer = 0;
        // Both hurt flags are dropped, and the early return skips CountHit, so a clash costs the
        // opponent no hit.
        r->rivalWork->flags &= static_cast<uint16_t>(~kHurtFlag);
        r->playerWork->flags &= static_cast<uint16_t>(~kHurtFlag);
        PushFightersApart(0, 1, 1.0f);
        StartVibration(0, 2);
        return;
    }
    CountHit(f, voice, false);
}

void Hurt(FightFrame& f, int32_t voiceAtTwo) {
    FightRecord* r = f.r;
    // After the first and second hit the opponent runs directly away from the player. From the
    // third on it gets no steering here.
    if (r->hits < 3) {
        f.heading = Toward(r) + 0x8000;
        f.magnitude = 1.0f;
    }
    // The hurt state lasts as long as the invulnerable flag. It leads to state 3 even after the
    // third hit; the idle step is what notices the count and moves on to kStateWon.
    if ((RivalFlags(r) & kInvulnerable) == 0) {
        r->state = kStateTorvoIdle;
        if (r->hits == 2 && voiceAtTwo != 0) PlayVoice(voiceAtTwo);
    }
}

void Creep(FightFrame& f) {
    FightRecord* r = f.r;
    // Only a standing opponent gets this slight push toward the player; a moving one keeps a
    // neutral stick. The timer advances in both cases and measures the idle time.
    if (Forward(r) == 0.0f) {
        f.heading = Toward(r);
        f.magnitude = kCreep;
    }
    ++r->timer;
}

uint8_t AttackOf(const FightRecord* r) {
    // The hit count picks the attack, so the table needs at least three entries. The clamp maps a
    // count of 5 to entry 2, and without a table the state becomes 4, which attacks nobody.
    const int32_t h = r->hits < 0 ? 0 : (r->hits > 2 ? 2 : r->hits);
    return r->attackTable != nullptr ? r->attackTable[h] : static_cast<uint8_t>(StateIdle);
}

// The shared start: states 0 to 2 (the opponent's role, the music, the pause of startDelay frames).
bool Opening(FightFrame& f, bool torvo) {
    FightRecord* r = f.r;
    switch (r->state) {
    case kStateCreate:
        r->rivalWork->id = kOpponentId;
        r->timer = 0;
        r->subState = 0;
        CreateBGMTask();
        r->state = kStateMusic;
        return true;
    case kStateMusic:
        SetBGM(kFightMusic);
        // The countdown lives in the fight task's own userWord and is used up in TorvoIdle once
        // the player is dead.
        if (torvo) f.task->work->userWord = kTorvoCountdown;
        r->state = kStatePause;
        return true;
    case kStatePause:
        // The timer is raised before the comparison, so a startDelay of 30 moves on at the 31st
        // frame.
        if (++r->timer > r->startDelay) {
            r->timer = 0;
            r->state = kStateOpen;
        }
        return true;
    default:
        return false;
    }
}

// Idle of Brudo and Q408 (state 4).
void IdleBrudoQ408(FightFrame& f, bool brudo) {
    FightRecord* r = f.r;
    // The player's death is tested before the hit count, so if both fighters are finished the
    // result is 2.
    if (!IsFightPlayerAlive(f.task)) {
        End(f, 2);
        return;
    }
    if (r->hits >= 3) {
        r->state = kStateWon;
        return;
    }
    r->flags &= ~kFightAttacking;
    Creep(f);
    if (r->timer > r->approachTime && OnGround(r->rivalWork)) {
        r->timer = 0;
        if (brudo && r->hits == 1) {
            // After exactly one hit Brudo ignores the attack table and alternates: a counter of 0
            // gives state 10, 1 gives state 8, 2 gives state 10 again.
            r->state = (r->counter & 1) != 0 ? 8 : 10;
            ++r->counter;
        } else {
            r->state = AttackOf(r);
            r->flags |= kFightAttacking;
        }
    }
}

// Torvo ------------------------------------------------------------------------------------------------

void TorvoIdle(FightFrame& f) {
    FightRecord* r = f.r;
    if (!IsFightPlayerAlive(f.task)) {
        // The value is read before it is lowered, so starting from 1000 the fight ends on the
        // 1001st such frame. Setting stop on every one of them keeps the opponent's pad from being
        // written during the wait.
        const int16_t left = f.task->work->userWord--;
        if (left <= 0) End(f, 2);
        f.stop = true;
        return;
    }
    if (r->hits >= 3) {
        r->state = kStateWon;
        return;
    }
    Creep(f);
    if (r->timer > r->approachTime) {
        r->timer = 0;
        r->state = kStateTorvoWait;
    }
    r->flags &= ~kFightAttacking;
}

void TorvoAttack(FightFrame& f) {
    FightRecord* r = f.r;
    TaskWork* rw = r->rivalWork;
    const TaskWork* pw = r->playerWork;
    float d = 0.0f, D = 0.0f;
    switch (r->state) {
    case 8:
        f.heading = Toward(r, &d);
        f.magnitude = 1.0f;
        if (d < r->range1 && OnGround(rw)) {
            r->target = pw->position;
            // The take-off speed grows with the distance but stays between 0.5 and 1: 45 away
            // gives 0.75, while 20 away would give 0.33 and is raised to 0.5.
            Forward(r) = std::fmin(std::fmax(d / 60.0f, 0.5f), 1.0f);
            f.pressed |= Jump();
            r->state = 9;
        }
        break;
    case 9:
        if (!OnGround(rw)) {
            // The flight aims at the spot stored at take-off, not at the player's present
            // position, so a player who moves on can get away from the landing.
            f.heading = Heading(rw->position, r->target, &d, nullptr);
            if (d > 30.0f) {
                f.held |= Jump();
                f.magnitude = 1.0f;
            } else if (d > 0.1f) {
                // The stick eases off close to the spot: 15 away gives 0.5. Within 0.1 it is
                // neutral.
                f.magnitude = d / 30.0f;
            }
        } else {
            r->timer = 0;
            r->state = kStateTorvoIdle;
        }
        break;
    case 10:
        f.heading = Toward(r, &d);
        f.magnitude = 1.0f;
        if (d < r->range2) {
            f.magnitude = 0.0f;
            f.pressed |= Action();
            f.held |= Action();
            r->timer = 0;
            r->state = 12;
        }
        break;
    case 12:
        f.heading = Toward(r);
        f.magnitude = 1.0f;
        // Action is added for chargeTime - 1 frames in this state; the next frame lets go. Type 1
        // then aims at the player's position of that moment, while the other types follow the
        // player in state 13.
        if (++r->timer < r->chargeTime) {
            f.held |= Action();
        } else {
            r->timer = 0;
            if (r->type == 1) {
                r->target = pw->position;
                r->state = 19;
            } else {
                r->state = 13;
            }
        }
        break;
    case 13:
        f.heading = Toward(r, &d);
        // The mask makes the pursuit stutter: a mask of 1 pushes the stick on every second frame,
        // and a mask of 0 pushes it on every frame.
        f.magnitude = (r->timer & r->blinkMask) == 0 ? 1.0f : 0.0f;
        if (++r->timer > r->attackTime) {
            r->timer = 0;
            // When the time is up, a player who is airborne and within range1 is chased with a
            // jump; otherwise the attack closes with an Action press.
            if (OnGround(pw) || d >= r->range1) {
                const VECTOR& v = r->rivalMotion->speed;
                f.heading = -ToAngle16(std::atan2(v.z, v.x));
                f.magnitude = 1.0f;
                f.pressed |= Action();
                r->state = kStateTorvoIdle;
            } else {
                f.pressed |= Jump();
                r->state = 14;
            }
        } else if ((rw->flags & kMovingFlags) == 0) {
            r->timer = 0;
            r->state = kStateTorvoIdle;
        }
        break;
    case 14:
        if (!OnGround(rw)) {
            f.held |= Jump();
            f.heading = Toward(r);
            f.magnitude = 1.0f;
        } else {
            r->timer = 0;
            r->state = kStateTorvoIdle;
        }
        break;
    case 15:
        f.heading = Toward(r, &d);
        if (d >= r->range3) {
            f.magnitude = 1.0f;
        } else if (OnGround(rw)) {
            f.pressed |= Jump();
            f.held |= Jump();
            r->timer = 0;
            r->state = 16;
        }
        break;
    case 16:
        f.heading = Toward(r, nullptr, &D);
        f.magnitude = 1.0f;
        if (OnGround(rw)) {
            r->state = kStateTorvoIdle;
        } else if (rw->position.y - pw->position.y >= 20.0f) {
            r->distance = D;
            if (D < r->range3 * r->range3 && r->playerWork->collision != nullptr)
                r->playerWork->collision->flags |= CollisionNearTarget;
            f.pressed |= Jump();
            r->state = 17;
        } else {
            f.held |= Jump();
        }
        break;
    case 17:
        if (r->playerWork->collision == nullptr) {
            r->state = kStateTorvoIdle;
        } else if (rw->flags & kMovingFlags) {
            r->playerWork->collision->flags |= CollisionNearTarget;
        } else {
            r->playerWork->collision->flags &= static_cast<uint16_t>(~CollisionNearTarget);
            r->state = kStateTorvoIdle;
        }
        break;
    case 18:
        // Starts the charge on the spot, without first closing in to range2 as state 10 does.
        r->target = pw->position;
        f.pressed |= Action();
        f.held |= Action();
        r->timer = 0;
        r->state = 12;
        break;
    case 19: {
        f.heading = Heading(rw->position, r->target, &d, &D);
        f.magnitude = D >= 0.1f ? 1.0f : 0.0f;
        // Near the stored spot the player's own state decides the ending: an airborne player is
        // followed with a jump into state 14, a grounded one gets an Action press and a reversal
        // against the opponent's own motion.
        if (D < 10.0f) {
            r->timer = 0;
            if (!OnGround(pw)) {
                f.pressed |= Jump();
                r->state = 14;
            } else {
                f.pressed |= Action();
                ReverseHeading(f);
                r->state = kStateTorvoIdle;
            }
        } else if ((rw->flags & kMovingFlags) == 0) {
            r->timer = 0;
            r->state = kStateTorvoIdle;
        }
        break;
    }
    default:
        r->state = kStateTorvoIdle;
        break;
    }
}

// Brudo ------------------------------------------------------------------------------------------------

void BrudoAttack(FightFrame& f) {
    FightRecord* r = f.r;
    TaskWork* rw = r->rivalWork;
    float d = 0.0f;
    switch (r->state) {
    case 8:
        f.heading = Toward(r, &d);
        f.magnitude = 1.0f;
        if (d < r->range1) {
            r->subState = 0;
            r->state = 9;
        }
        break;
    case 9:
        f.heading = Toward(r);
        f.magnitude = 1.0f;
        // Keeps this attack at or below a forward speed of 2.0, whereas state 10 deliberately
        // raises the speed above that value.
        if (Forward(r) > 2.0f) Forward(r) = 1.9f;
        switch (r->subState) {
        case 0:
            if (Forward(r) < 0.5f) Forward(r) = 0.5f;
            f.pressed |= Action();
            r->subState = 1;
            break;
        case 1:
        case 2:
            // The timer is compared before it is raised, so nine frames pass and the tenth presses
            // Action. Together with the press in subState 0 this makes three presses, ten frames
            // apart.
            if (r->timer++ > 8) {
                f.pressed |= Action();
                r->timer = 0;
                ++r->subState;
            }
            break;
        case 3:
            f.magnitude = 1.0f;
            // The slowdown waits until the opponent's action class has left 4, then halves the
            // speed and veers 0x800, or 11.25 degrees, off its own course.
            if (GetBrudoActionClass(1) != 4) {
                r->timer = 0;
                Forward(r) *= 0.5f;
                const VECTOR& v = r->rivalMotion->speed;
                f.heading = ToAngle16(std::atan2(v.z, v.x)) + 0x800;
                r->subState = 4;
            }
            break;
        default:
            f.magnitude = 0.0f;
            // The timeout ends the attack even if the opponent never slows to 0.02.
            if (Forward(r) <= 0.02f || r->timer++ > 120) {
                r->timer = 0;
                r->subState = 0;
                r->state = kStateOpen;
            }
            break;
        }
        break;
    case 10:
        f.heading = Toward(r, &d);
        f.magnitude = 1.0f;
        if (d < r->range2) {
            // Assigns instead of adding, so any other button pressed this frame is dropped.
            f.pressed = Action();
            if (Forward(r) <= 2.0f) Forward(r) = 2.01f;
            r->subState = 0;
            r->state = 11;
        }
        break;
    case 11:
        f.heading = Toward(r);
        // The mask works the opposite way round from Torvo's state 13: here a mask of 0 keeps the
        // stick neutral throughout.
        f.magnitude = (r->timer & r->blinkMask) != 0 ? 1.0f : 0.0f;
        if (++r->timer > r->attackTime) {
            f.pressed |= Action();
            ReverseHeading(f);
            // Must follow ReverseHeading, which sets the magnitude to 0 for an opponent that
            // stands still.
            f.magnitude = 1.0f;
            r->timer = 0;
            r->state = kStateOpen;
        } else if ((rw->flags & kMovingFlags) == 0) {
            r->timer = 0;
            r->state = kStateOpen;
        }
        break;
    case 12:
        f.heading = Toward(r);
        f.magnitude = kCreep;
        if (OnGround(rw)) {
            f.pressed |= Jump();
            r->state = 13;
        }
        break;
    case 13:
        f.heading = Toward(r);
        f.magnitude = 1.0f;
        // The second press comes at the top of the jump, once the upward speed is used up. Jump is
        // held until then.
        if (r->rivalMotion->speed.y <= 0.0f) {
            f.pressed |= Jump();
            r->timer = 0;
            r->state = 14;
        } else {
            f.held |= Jump();
        }
        break;
    case 14:
        f.heading = Toward(r);
        f.magnitude = 0.5f;
        ++r->timer;
        if (!OnGround(rw)) {
            f.held |= Jump();
        } else {
            r->timer = 0;
            // What follows the landing depends on the opponent's action class at that moment:
            // class 5 leads to state 15, which lasts while the class remains 5 or 6.
            r->state = GetBrudoActionClass(1) == 5 ? 15 : kStateOpen;
        }
        break;
    case 15: {
        f.magnitude = 1.0f;
        // stickY goes straight to the pad because FightFrame has no field for it and Finish does
        // not write it.
        PlayerPads[1].stickY = -127;
        const int32_t c = GetBrudoActionClass(1);
        if (c != 5 && c != 6) r->state = kStateOpen;
        break;
    }
    default:
        r->state = kStateOpen;
        break;
    }
}

// Q408 -------------------------------------------------------------------------------------------------

void Q408Attack(FightFrame& f, int32_t shots) {
    FightRecord* r = f.r;
    TaskWork* rw = r->rivalWork;
    float d = 0.0f, D = 0.0f;
    switch (r->state) {
    case 8:
        f.heading = Toward(r, &d);
        f.magnitude = 1.0f;
        if (Forward(r) > 1.0f) Forward(r) = 1.0f;
        if (d < r->range1) {
            ReverseHeading(f);
            f.pressed |= Action();
            r->state = 9;
            r->flags |= kFightAttacking;
        }
        break;
    case 9:
        f.heading = Toward(r);
        f.magnitude = 0.1f;
        f.held |= Action();
        ++r->timer;
        // Adds a target on every 16th frame: with a chargeTime of 40 targets appear at 16 and 32,
        // and the attack ends at 41.
        if ((r->timer & 15) == 0) SpawnQ408FightTarget(f.task);
        if (r->timer > r->chargeTime) {
            r->timer = 0;
            r->state = kStateOpen;
            r->flags &= ~kFightAttacking;
        }
        break;
    case 10:
        f.pressed |= Jump();
        r->state = 12;
        break;
    case 11:
        f.heading = Toward(r);
        f.magnitude = 1.0f;
        f.held |= Jump();
        f.pressed |= Action();
        r->state = 13;
        r->flags |= kFightAttacking;
        SpawnQ408FightTarget(f.task);
        break;
    case 12:
        f.heading = Toward(r);
        f.magnitude = 1.0f;
        f.held |= Jump();
        if (OnGround(rw)) {
            // Landing before the fall was noticed ends the attack without a shot. Otherwise the
            // first frame of falling presses Action and creates the target.
            r->state = kStateOpen;
        } else if (r->rivalMotion->speed.y < 0.0f) {
            f.pressed |= Action();
            r->flags |= kFightAttacking;
            r->state = 13;
            SpawnQ408FightTarget(f.task);
        }
        break;
    case 13:
        f.heading = Toward(r);
        f.magnitude = 1.0f;
        f.held |= Jump() | Action();
        // A nonzero shot count releases Action and goes to state 11, which presses it again and
        // adds a new target. States 11 and 13 thus alternate in the air until the opponent lands
        // with no shot counted.
        if (shots > 0) {
            f.held &= ~Action();
            r->flags &= ~kFightAttacking;
            r->state = 11;
        } else if (OnGround(rw)) {
            r->timer = 0;
            f.held &= ~Action();
            r->flags &= ~kFightAttacking;
            r->state = kStateOpen;
        }
        break;
    case 14:
        f.heading = Toward(r);
        f.magnitude = 0.1f;
        SetQ408Action45(r->rivalTask);
        r->state = 15;
        r->timer = 0;
        break;
    case 15:
        f.heading = Toward(r, nullptr, &D);
        f.magnitude = 1.0f;
        // The range is measured in 3D, and the target is created only on the frame that presses
        // Action.
        if (D < 100.0f) {
            f.pressed |= Action();
            r->flags |= kFightAttacking;
            SpawnQ408FightTarget(f.task);
            r->state = 16;
        }
        break;
    case 16:
        f.heading = Toward(r);
        f.magnitude = 1.0f;
        if (Forward(r) > 2.0f) Forward(r) = 2.0f;
        f.held |= Action();
        // Holds Action until a shot is counted. The timer ends the wait on the 301st frame, so the
        // attack cannot hang if no shot comes.
        if (shots > 0 || ++r->timer > 300) {
            f.held &= ~Action();
            r->flags &= ~kFightAttacking;
            r->state = kStateOpen;
            r->timer = 0;
        }
        break;
    default:
        r->state = kStateOpen;
        break;
    }
}

// The Q408 fight target's TaskWork: mode its state, user1 the fight task.
constexpr CollisionShape kQ408TargetShape{0,    ShapeSphere, 0x10, 0xE0, ShapeDamageable, {0.0f, 1.0f, 0.0f},
                                          4.0f, 0,           0,    0,    {0, 0, 0}};

} // namespace

void TorvoFightExec(Task* task) {
    FightRecord* r = FightRecordOf(task);
    if (r == nullptr) return;
    FightFrame f{task, r};
    if (!Begin(f, false, true)) return;
    // Set anew on every frame that passes Begin, so the upgrade returns even if something else
    // clears it.
    r->rivalPlayer->upgrades |= kTorvoUpgrade;
    FightFallGuard(r);
    if (!Opening(f, true)) {
        switch (r->state) {
        case kStateTorvoIdle:
            TorvoIdle(f);
            break;
        case kStateTorvoWait:
            // The comparison comes before the increment, so the attack is chosen on the 22nd frame
            // of waiting.
            if (r->timer++ > kWaitFrames) {
                r->timer = 0;
                r->state = AttackOf(r);
                r->flags |= kFightAttacking;
            }
            break;
        case StateHurt:
            // The line is played only when the opponent recovers from its second hit; any other
            // count passes 0, which Hurt treats as silence.
            Hurt(f, r->hits == 2 ? (r->type == 1 ? 170 : 167) : 0);
            break;
        case kStateWon:
            End(f, 1);
            break;
        default:
            TorvoAttack(f);
            break;
        }
    }
    if (f.stop) return;
    ClashOrHit(f, kVoiceHitTorvo);
    Finish(f);
}

void BrudoFightExec(Task* task) {
    FightRecord* r = FightRecordOf(task);
    if (r == nullptr) return;
    FightFrame f{task, r};
    if (!Begin(f, false, false)) return;
    FightFallGuard(r);
    if (!Opening(f, false)) {
        switch (r->state) {
        case kStateOpen:
            // Attacks end in this state rather than in idle, so the forced action is requested
            // again after each attack and each recovery, for one frame.
            ForcePlayerAction(1, kOpenRequest);
            r->state = StateIdle;
            break;
        case StateIdle:
            IdleBrudoQ408(f, true);
            break;
        case StateHurt: {
            const int32_t voice = r->type == 3 && GetSavedTextLanguage() == 0 ? 168 : 166;
            Hurt(f, voice);
            break;
        }
        case kStateWon:
            End(f, 1);
            break;
        default:
            BrudoAttack(f);
            break;
        }
    }
    if (f.stop) return;
    ClashOrHit(f, kVoiceHitBrudo);
    Finish(f);
}

void Q408FightExec(Task* task) {
    FightRecord* r = FightRecordOf(task);
    if (r == nullptr) return;
    FightFrame f{task, r};
    if (!Begin(f, true, false)) return;
    r->rivalPlayer->upgrades |= kQ408Upgrade;
    const Q408WeaponWork* weapon = GetQ408Weapon(r->rivalPlayer);
    // Taken before the state step, so a whole step works with one count; without a weapon it is 0.
    const int32_t shots = weapon != nullptr ? weapon->shotCount : 0;
    FightFallGuard(r);
    if (!Opening(f, false)) {
        switch (r->state) {
        case kStateOpen:
            ForcePlayerAction(1, kOpenRequest);
            r->state = StateIdle;
            break;
        case StateIdle:
            IdleBrudoQ408(f, false);
            break;
        case StateHurt:
            Hurt(f, 169);
            break;
        case kStateWon:
            // The floor is removed only on this path; when the player dies, the fight ends from
            // the idle state and leaves it alone.
            if (Task* floor = GetQ408FightFloor()) DestroyTask(floor);
            End(f, 1);
            break;
        default:
            Q408Attack(f, shots);
            break;
        }
    }
    if (f.stop) return;
    // This fight has no clash test, so a hit is counted directly. Clearing kFightAttacking with it
    // lets targets that are not yet locked on remove themselves.
    CountHit(f, kVoiceHitQ408, true);
    Finish(f);
}

Task* SpawnQ408FightTarget(Task* fight) {
    const FightRecord* r = FightRecordOf(fight);
    if (r == nullptr || r->playerWork == nullptr || r->playerMotion == nullptr || r->playerPlayer == nullptr)
        return nullptr;
    Task* t =
        CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3, Q408FightTargetExec, fight);
    if (t == nullptr) return nullptr;
    InitEnemyWork(t);
    CreateCollision(t, &kQ408TargetShape, 1, 2);
    t->work->user1.p = fight;
    VECTOR v = r->playerMotion->speed;
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    v = l > 0.0f ? VECTOR{v.x / l, v.y / l, v.z / l} : VECTOR{};
    // The lead grows with the player's forward speed: at 1.5 the target lies 30 ahead along the
    // motion. With no velocity the direction is zero, and the target sits 5 above the player's
    // position.
    const float k = 20.0f * r->playerPlayer->localSpeed.x;
    const VECTOR& p = r->playerWork->position;
    t->work->position = {p.x + k * v.x, p.y + k * v.y + 5.0f, p.z + k * v.z};
    return t;
}

void Q408FightTargetExec(Task* task) {
    TaskWork* w = task->work;
    CollisionInfo* info = w->collision;
    if (info != nullptr) info->flags &= static_cast<uint16_t>(~CollisionNearTarget);
    const EnemyWork* ew = GetEnemyWork(task);
    const Task* fight = static_cast<Task*>(w->user1.p);
    const FightRecord* r = FightRecordOf(fight);
    switch (w->mode) {
    case kFightTargetSetUp:
        task->destructor = EmptyFunction;
        w->mode = kFightTargetWaiting;
        break;
    case kFightTargetWaiting:
        // The marker is tested first, so a target that has been locked on outlives the end of the
        // attack; an unlocked one goes as soon as kFightAttacking is clear.
        if (ew != nullptr && ew->lockOnMarker != nullptr) {
            w->mode = kFightTargetLocked;
        } else if (r == nullptr || (r->flags & kFightAttacking) == 0) {
            DestroyTask(task);
            return;
        }
        RegisterCollision(w);
        break;
    default: {
        // Once locked on, the target depends only on its marker and no longer looks at
        // kFightAttacking.
        if (ew == nullptr || ew->lockOnMarker == nullptr) {
            DestroyTask(task);
            return;
        }
        const CollisionInfo* partner = info != nullptr ? info->lastPartner : nullptr;
        // Only a partner whose link is this target's own marker counts, so a shot homing on a
        // different target passes without effect.
        if (info != nullptr && (info->flags & CollisionHitNow) && partner != nullptr && partner->kind == 1 &&
            GetObjectLinkPtr(partner->owner) == ew->lockOnMarker) {
            TaskWork* pw = r != nullptr ? r->playerWork : nullptr;
            const bool near = pw != nullptr && [&] {
                const float dx = w->position.x - pw->position.x, dy = w->position.y - pw->position.y,
                            dz = w->position.z - pw->position.z;
                // Compares squared lengths, so the player must be less than 10 away from the
                // target. Further off, the hit still removes target and marker but harms nobody.
                return dx * dx + dy * dy + dz * dz < 100.0f;
            }();
            // With the guard flag up, the shot is sent back toward the opponent at speed 5: an
            // offset of (0, 0, 50) becomes (0, 0, 5). The player's hurt flag is not set on this
            // path.
            if (near && (pw->flags & kGuardFlag)) {
                const VECTOR& a = pw->position;
                const VECTOR& b = r->rivalWork->position;
                VECTOR u{b.x - a.x, b.y - a.y, b.z - a.z};
                const float l = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
                u = l > 0.0f ? VECTOR{5.0f * u.x / l, 5.0f * u.y / l, 5.0f * u.z / l} : VECTOR{};
                ReleaseQ408HomingShot(partner->owner, &u);
                ReleaseLockOnMarkerHit(task);
                DestroyTask(task);
                return;
            }
            if (near) pw->flags |= kHurtFlag;
            ReleaseLockOnMarker(task);
            // Every path that destroys the task returns at once, so the collision of a destroyed
            // target is not registered again.
            DestroyTask(task);
            return;
        }
        RegisterCollision(w);
        break;
    }
    }
}

void SetQ408Action45(Task* opponent) {
    if (opponent == nullptr || opponent->work == nullptr) return;
    opponent->work->mode = 45;
    // Replaces the whole local speed, leaving a slow forward motion of 0.1 whatever the opponent
    // was doing before.
    if (opponent->motionWork != nullptr && opponent->motionWork->playerWork != nullptr)
        opponent->motionWork->playerWork->localSpeed = {0.1f, 0.0f, 0.0f};
}
