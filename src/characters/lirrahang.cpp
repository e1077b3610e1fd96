// Lirra hanging from a path: she hangs her height below it, and her hand-over-hand animation is stepped
// by hand with her forward speed, coming to rest at its rest frames once the stick is let go or the path
// ends. The clamped path's 64-frame cycle rests in two windows where the frame settles back and forth;
// the plain path's 32-frame cycle rests at frames 15 and 31.
#include "Advertise/gamestatus.h"
#include "characters/actionkit.h"
#include "characters/lirrastate.h"
#include "player/pathmotion.h"
#include "player/playerinput.h"
#include "player/playerwork.h"
#include "task.h"

namespace {

constexpr int32_t kClampedCycle = 64;
constexpr int32_t kRestA = 15;
constexpr int32_t kRestB = 31;
constexpr int32_t kGripSound = 1293;
constexpr uint32_t kGripSoundWindow = 31;

struct Window {
    int32_t lo, hi;
};
constexpr Window kWindowA{14, 18};
constexpr Window kWindowB{46, 50};

bool In(int32_t f, int32_t lo, int32_t hi) {
    return f >= lo && f <= hi;
}
bool InRestWindow(int32_t f) {
    return In(f, kWindowA.lo, kWindowA.hi) || In(f, kWindowB.lo, kWindowB.hi);
}
using actionkit::Stick;
// The path move leaves its drive at 0 once she can go no further.
bool Moved(const MotionWork* motion) {
    return motion->words[kMotionWordDrive].f != 0.0f;
}

void Rest(TaskWork* work, PlayerWork* player, uint8_t action) {
    work->mode = action;
    player->localSpeed.x = 0.0f;
}

// With no forward speed the frame rocks within its rest window, the side speed telling the way.
void Settle(PlayerWork* player) {
    float& frame = player->anim.frame;
    const int32_t f = static_cast<int32_t>(frame);
    const Window w = In(f, kWindowA.lo, kWindowA.hi) ? kWindowA : kWindowB;
    if (player->localSpeed.z != 0.0f) {
        frame += 1.0f;
        if (static_cast<int32_t>(frame) > w.hi) {
            frame = static_cast<float>(w.hi - 1);
            player->localSpeed.z = -1.0f;
        }
    } else {
        frame -= 1.0f;
        if (static_cast<int32_t>(frame) < w.lo) {
            frame = static_cast<float>(w.lo + 1);
            player->localSpeed.z = 0.0f;
        }
    }
}

} // namespace

void LirraClampedPathStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerHangBelowPath(work, player);
    float& frame = player->anim.frame;
    const float speed = player->localSpeed.x;
    const int32_t f = static_cast<int32_t>(frame);
    if (speed != 0.0f && !Moved(motion)) {
        if (InRestWindow(f)) Rest(work, player, kLirraActClampedRest);
        return;
    }
    if (speed == 0.0f) {
        player->localSpeed.x = 0.0f;
        Settle(player);
        return;
    }
    int32_t target = 0;
    int32_t next = 0;
    if (speed > 0.0f) {
        target = In(f, kWindowA.lo, kWindowB.lo - 1) ? kWindowB.lo : kWindowA.lo;
        next = f + 1 >= kClampedCycle ? 0 : f + 1;
    } else {
        target = In(f, kWindowA.hi + 1, kWindowB.hi) ? kWindowA.hi : kWindowB.hi;
        next = f - 1 < 0 ? kClampedCycle - 2 : f - 1;
    }
    frame = static_cast<float>(next);
    if (next == target && !Stick(work)) Rest(work, player, kLirraActClampedRest);
}

void LirraPathHangStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerHangBelowPath(work, player);
    float& frame = player->anim.frame;
    const float speed = player->localSpeed.x;
    const int32_t f = static_cast<int32_t>(frame);
    if (speed != 0.0f && !Moved(motion)) {
        if (f == kRestA || f >= kRestB) Rest(work, player, kLirraActPathRest);
        return;
    }
    if (speed == 0.0f) {
        player->localSpeed.x = 0.0f;
        return;
    }
    int32_t next = 0;
    bool gripped = false;
    if (speed > 0.0f) {
        next = f + 1 > kRestB ? 0 : f + 1;
        gripped = next == kRestA;
    } else {
        next = f - 1 < 0 ? kRestB : f - 1;
        gripped = next == kRestB;
    }
    frame = static_cast<float>(next);
    if (next != kRestA && next != kRestB) return;
    if (!Stick(work)) {
        Rest(work, player, kLirraActPathRest);
    } else if (gripped && (GetPlayFrames() & 0x7F) < kGripSoundWindow) {
        LirraSound(work, kGripSound);
    }
}
