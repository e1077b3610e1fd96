/*
 * Drives four effect tasks tied to a player: a lasting wake with spray puffs and sound, two
 * short-lived sparkles and a stretched streak. The Init functions prepare the TaskWork where
 * needed, reusing its fields as counters, offsets and scales, and install an exec and a display.
 * From then on the exec ages the effect, recomputes its state and calls the display routine
 * itself, and it destroys the task when the effect's time or condition runs out. Only the wake's
 * sound state lives outside the task, in Nyru7BattleBlock, which is why the wake alone has a
 * destructor.
 */
#include "bosses/altformeffects.h"

#include "bosses/finalbattle.h"
#include "content/finalbattleart.h"
#include "content/finalbattletex.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/puffs.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kWakeSoundSlow = 1055, kWakeSoundFast = 1056, kWakeVolume = 127;
// The gap between 6 and 7 is hysteresis: at 6.5 a silent wake stays silent and a sounding one
// keeps sounding, so a speed hovering near the limit does not restart the sound again and again.
constexpr float kSoundOn = 7.0f, kSoundFast = 13.0f, kSoundOff = 6.0f;
constexpr float kSprayFrom = 2.0f, kMediumFrom = 6.0f, kHighFrom = 9.0f;
constexpr float kBandStep = 0.05f;
constexpr float kFastBand = 13.0f, kMediumBand = 7.0f;
constexpr int32_t kAttachedFrames = 5, kLeftFrames = 10, kStreakFrames = 20;
constexpr float kLeftScale = 3.0f, kLeftShrink = 0.4f;
constexpr float kSparkleLift = 5.0f;
constexpr float kStreakUnit = 8.0f;

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The mask keeps the index within 0 to 7; a value of 10 gives player 2.
int32_t PlayerOf(const Task* task) {
    return static_cast<int32_t>(task->work->value & 7);
}

bool OnWaterFloor(int32_t n) {
    const Task* floor = GetNyru7WaterFloor();
    return floor != nullptr && IsPlayerStandingOn(n, floor) != 0;
}

// The wake's work: frame counter (userByte), base intensity (user0), medium (user1), high (scale.x).
void Puff(const TaskWork* p, const MotionWork* m, VECTOR local, float size) {
    // Turned into world axes in place, the offset serves twice: as the puff's velocity and,
    // doubled, as its distance from the player. Three times the player's speed is taken off so
    // that the puff starts behind a moving player; without motion work the speed counts as zero.
    LocalToWorldVector(p, &local);
    const VECTOR v = m != nullptr ? m->speed : VECTOR{0.0f, 0.0f, 0.0f};
    const VECTOR at{2.0f * local.x + p->position.x - 3.0f * v.x, 2.0f * local.y + p->position.y - 3.0f * v.y,
                    2.0f * local.z + p->position.z - 3.0f * v.z};
    Nyru7WakePuff(&local, &at, size);
}

void PuffPair(const TaskWork* p, const MotionWork* m, float forward, float up, float side, float size) {
    Puff(p, m, VECTOR{forward, up, -side}, size);
    Puff(p, m, VECTOR{forward, up, side}, size);
}

// Moves an intensity by 0.05 a call and holds it within 0 to 1, so a full rise or fall takes about
// 20 calls.
float Band(float value, bool rising) {
    return rising ? std::min(value + kBandStep, 1.0f) : std::max(value - kBandStep, 0.0f);
}

// State 0 is silent, 1 the slow sound, 2 the fast one, with at most one change a call: a jump from
// rest to speed 15 starts the slow sound and swaps it for the fast one on the next call. The fast
// sound never falls back to the slow one; at speed 10 it plays on until the speed drops below 6.
void WakeSound(float s) {
    uint8_t& state = Nyru7BattleBlock.wakeSound;
    switch (state) {
    case 0:
        if (s > kSoundOn) {
            PlaySE(kWakeSoundSlow, nullptr, 0, kWakeVolume);
            state = 1;
        }
        break;
    case 1:
        if (s > kSoundFast) {
            StopSE(kWakeSoundSlow);
            PlaySE(kWakeSoundFast, nullptr, 0, kWakeVolume);
            state = 2;
        } else if (s < kSoundOff) {
            StopSE(kWakeSoundSlow);
            state = 0;
        }
        break;
    default:
        if (s < kSoundOff) {
            StopSE(kWakeSoundFast);
            state = 0;
        }
        break;
    }
}

// Push and pop must stay paired, so a null model leaves before the push. The yaw is negated here;
// callers pass the angle as the work holds it.
void DrawAt(const OBJECT* model, const VECTOR& at, const ANGLE3& angle, VECTOR scale) {
    if (model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    hxRotateZ(nullptr, angle.z);
    hxRotateX(nullptr, angle.x);
    hxRotateY(nullptr, -angle.y);
    hxScale(nullptr, scale.x, scale.y, scale.z);
    DrawObject(model);
    hxPopMatrix1();
}

void WakeDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const int32_t n = PlayerOf(task);
    const TaskWork* p = PlayerTaskWorks[n];
    const PlayerWork* pw = GetPlayerWork(n);
    if (p == nullptr || pw == nullptr) return;
    const Nyru7Art* art = GetNyru7Art();
    const float s = std::fabs(pw->localSpeed.x);
    // The comparisons are strict: a speed of exactly 13 still takes the middle model, exactly 7
    // the slow one.
    OBJECT* model = s > kFastBand ? art->wake[2] : s > kMediumBand ? art->wake[1] : art->wake[0];
    const TaskWork* w = task->work;
    // The slow wake runs a frame a frame, the others one every second frame; the fast one has the high set.
    const uint32_t frame = (model == art->wake[0] ? w->userByte : w->userByte / 2) % kNyru7WakeSetFrames;
    SetTexList(art->wakeList);
    SetNyru7TreeTexture(model, (model == art->wake[2] ? kNyru7WakeHighSet : kNyru7WakeBaseSet) + frame);
    DrawAt(model, p->position, p->angle, VECTOR{-1.0f, 1.0f, 1.0f});
    if (!OnWaterFloor(n)) return;
    for (OBJECT* spray : art->spray)
        SetNyru7TreeTexture(spray, kNyru7WakeSpraySet + uint32_t(w->userByte / 2) % kNyru7WakeSetFrames);
    if (w->user0.f != 0.0f)
        for (const OBJECT* spray : art->spray)
            DrawAt(spray, p->position, p->angle, VECTOR{-w->user0.f, w->user0.f, w->user0.f});
    // Second pass over the same spray models, narrower and longer than the first: an intensity of
    // 0.5 gives scales of -0.4, 0.4 and 0.65. The negative x mirrors the model, as in the first
    // pass.
    if (w->user1.f != 0.0f) {
        const float m = w->user1.f;
        for (const OBJECT* spray : art->spray)
            DrawAt(spray, p->position, p->angle, VECTOR{-0.8f * m, 0.8f * m, 1.3f * m});
    }
    ResetMaterialColor();
}

// Stops both sounds without consulting the state, then clears it: the state outlives the task, and
// a later wake would otherwise take a sound to be playing already.
void WakeDestructor(Task*) {
    StopSE(kWakeSoundSlow);
    StopSE(kWakeSoundFast);
    Nyru7BattleBlock.wakeSound = 0;
}

// The absolute speed drives everything, so backward motion counts like forward. At speed 10 on the
// water floor all three puff pairs are possible, with forward offsets of 6, 4 and 2.
void WakeExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = PlayerOf(task);
    const TaskWork* p = PlayerTaskWorks[n];
    const PlayerWork* pw = GetPlayerWork(n);
    if (p == nullptr || pw == nullptr || (pw->upgrades & kUpgradeAlternateForm) == 0) {
        DestroyTask(task);
        return;
    }
    ++w->userByte;
    const float s = std::fabs(pw->localSpeed.x);
    w->user0.f = std::sqrt(s) * 0.4f;
    const MotionWork* m = PlayerMotionWorks[n];
    const bool onFloor = OnWaterFloor(n);
    if (onFloor && s > kSprayFrom) PuffPair(p, m, s * 0.6f, 0.7f, 0.75f + 0.3f * Random(), 0.28f);
    const bool medium = s > kMediumFrom;
    w->user1.f = Band(w->user1.f, medium);
    // Random() stands last so that a number is drawn from the generator only when speed and floor
    // allow a puff. The chance is about 6 percent a call here and 20 percent for the pair below.
    if (medium && onFloor && Random() > 0.94f) PuffPair(p, m, s * 0.4f, 0.3f, 2.0f + 0.3f * Random(), 0.4f);
    const bool high = s > kHighFrom;
    w->scale.x = Band(w->scale.x, high);
    if (high && onFloor && Random() < 0.2f) PuffPair(p, m, s * 0.2f, 0.6f, 1.25f + 0.5f * Random(), 0.6f);
    // Has to follow both Band calls, or their latest step would survive; after a return to the
    // water the bands climb from 0 again.
    if (!onFloor) w->user0.f = w->user1.f = w->scale.x = 0.0f;
    WakeSound(s);
    WakeDisplay(task);
}

// Sparkles: frame counter (userByte), offset (scale), alpha (user0), size (user1).
void SparkleDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float alpha = std::clamp(w->user0.f, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    const float size = w->user1.f;
    SetTexList(GetNyru7Art()->wakeList);
    SetNyru7TreeTexture(GetNyru7Art()->sparkle, kNyru7SparkleLooks + (w->value != 0 ? 1 : 0));
    DrawAt(GetNyru7Art()->sparkle, w->position, w->angle, VECTOR{size, size, size});
}

// The height is measured along the player's own up axis, so the point leans with a tilted player
// instead of lying straight above the position.
VECTOR Lifted(const TaskWork* p, float height) {
    VECTOR up{0.0f, height, 0.0f};
    LocalToWorldVector(p, &up);
    return VECTOR{p->position.x + up.x, p->position.y + up.y, p->position.z + up.z};
}

void SparkleAttachedExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[PlayerOf(task)];
    if (p == nullptr || ++w->userByte > kAttachedFrames) {
        DestroyTask(task);
        return;
    }
    // The offset was turned into world axes once, at set-up, so it does not swing round when the
    // heading changes.
    w->position = VECTOR{p->position.x + w->scale.x, p->position.y + w->scale.y, p->position.z + w->scale.z};
    w->angle = p->angle;
    w->user0.f -= 1.0f / float(kAttachedFrames);
    SparkleDisplay(task);
}

void SparkleLeftExec(Task* task) {
    TaskWork* w = task->work;
    if (++w->userByte > kLeftFrames) {
        DestroyTask(task);
        return;
    }
    // From 3.0 the size falls to 2.6, 2.2 and so on, reaching 0 at the eighth call. The clamp
    // keeps the last two calls from giving a negative scale, which would draw the model mirrored
    // and growing.
    w->user1.f = std::max(w->user1.f - kLeftShrink, 0.0f);
    w->user0.f -= 1.0f / float(kLeftFrames);
    SparkleDisplay(task);
}

// The streak: start point (position), yaw and pitch (angle), length scale (user1), frames (userByte).
void StreakDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->user1.f <= 0.0f) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    // Only x is stretched, because the two turns above have laid that axis along the streak.
    hxScale(nullptr, w->user1.f, 1.0f, 1.0f);
    // One texture a frame, of the set its flag picks.
    SetTexList(GetNyru7Art()->wakeList);
    SetNyru7TreeTexture(GetNyru7Art()->streak,
                        kNyru7StreakSets + (w->value != 0 ? 2 : 0) + (w->userByte != 0 ? 1 : 0));
    DrawObject(GetNyru7Art()->streak);
    hxPopMatrix1();
}

void StreakExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = PlayerOf(task);
    const TaskWork* p = PlayerTaskWorks[n];
    const PlayerWork* pw = GetPlayerWork(n);
    if (p == nullptr || pw == nullptr || ++w->userByte > kStreakFrames) {
        DestroyTask(task);
        return;
    }
    // The streak spans from its start to the player's centre; its start follows the player.
    const VECTOR anchor = Lifted(p, pw->params.centreHeight);
    const VECTOR d{anchor.x - w->position.x, anchor.y - w->position.y, anchor.z - w->position.z};
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    const float length = std::sqrt(horizontal * horizontal + d.y * d.y);
    // For d = (0, 0, 8) the yaw comes to -16384, a quarter turn, the pitch to 0 and the length
    // scale to 1. If the anchor has not moved, the length is 0 and StreakDisplay draws nothing.
    w->angle.y = static_cast<int32_t>(-std::atan2(d.z, d.x) * 65536.0f / 6.283184f);
    w->angle.z = static_cast<int32_t>(std::atan2(d.y, horizontal) * 65536.0f / 6.283184f);
    w->user1.f = length / kStreakUnit;
    StreakDisplay(task);
    // Moved only after drawing, since StreakDisplay starts the streak at this position. The next
    // call then spans just the movement since this one.
    w->position = anchor;
}

} // namespace

void Nyru7WakePuff(const VECTOR* velocity, const VECTOR* position, float size) {
    if (velocity == nullptr || position == nullptr) return;
    CreatePuff(position, velocity, size);
}

void Nyru7WakeInit(Task* task) {
    task->exec = WakeExec;
    task->display = WakeDisplay;
    task->destructor = WakeDestructor;
    WakeDisplay(task);
    Nyru7BattleBlock.wakeSound = 0;
}

void Nyru7SparkleAttachedInit(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[PlayerOf(task)];
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    VECTOR lift{0.0f, kSparkleLift, 0.0f};
    LocalToWorldVector(p, &lift);
    // Picks a point 1 to 3 units from the lifted centre: r is the radius, a the turn about the
    // vertical, b the elevation. With a and b at 0 and r at 2 it lies 2 units along x.
    const float r = 1.0f + 2.0f * Random();
    const float a = Random() * 6.283184f, b = Random() * 6.283184f;
    w->scale = VECTOR{lift.x + std::cos(a) * std::cos(b) * r, lift.y + std::sin(b) * r,
                      lift.z + std::sin(a) * std::cos(b) * r};
    w->value = Random() > 0.5f ? 1 : 0; // which of the two looks
    w->user0.f = 1.0f;
    w->user1.f = 1.0f;
    task->exec = SparkleAttachedExec;
    task->display = SparkleDisplay;
}

void Nyru7SparkleLeftInit(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[PlayerOf(task)];
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    w->position = Lifted(p, kSparkleLift);
    w->angle = p->angle;
    w->value = Random() > 0.5f ? 1 : 0; // which of the two looks
    w->user0.f = 1.0f;
    w->user1.f = kLeftScale;
    task->exec = SparkleLeftExec;
    task->display = SparkleDisplay;
}

void Nyru7StreakInit(Task* task) {
    const TaskWork* p = PlayerTaskWorks[PlayerOf(task)];
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    // The first span therefore runs from the player's own position up to the lifted centre.
    task->work->position = p->position;
    task->exec = StreakExec;
    task->display = StreakDisplay;
}
