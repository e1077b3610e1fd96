/*
 * Steps each fan through idle, running and resting by testing where the players and the camera
 * stand against its column. LumbrioFanExec first draws the previous frame's result, then uses the
 * column at three sizes: 1 for lift, 2.5 for the fan to keep working, 3 for the camera to bring
 * out the pieces. One counted heap buffer of pieces serves the fans together: TakePieces joins it,
 * DropPieces leaves it, and the last to leave frees it. A non-null user1.p marks a fan's share, so
 * loading must clear it and the destructor must give it up.
 */
#include "stages/lumbriofan.h"

#include "collision/camera.h"
#include "content/lumbriomech.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <algorithm>
#include <cmath>

FanPiece* LumbrioFanParticles = nullptr;
int32_t LumbrioFanUsers = 0;

namespace {

constexpr float kRange = 2250000.0f;
constexpr float kSpeedStep = 0.1f;
constexpr float kGustChance = 0.15f, kGust = 0.25f;
constexpr int32_t kRunFrames = 1000, kRunExtra = 300, kRestFrames = 120, kRestShort = 150, kRestLong = 300;
constexpr int32_t kStartSound = 263, kWindSound = 264;
constexpr float kTwoPi = 6.283184f;

float Rand() {
    return StageRandomUnit();
}

// The distance is drawn evenly rather than by area, so pieces lie denser near the centre. For
// draws from 0 to 1, spin is 3 to 6 degrees a frame and size 0.04 to 0.6.
void NewPiece(const TaskWork* fan, FanPiece& p) {
    const float a = Rand() * kTwoPi, d = Rand() * (fan->scale.x + 10.0f);
    p.position = {d * std::cos(a), 0.0f, d * std::sin(a)};
    p.velocity = {0.0f, 0.0f, 0.0f};
    for (int32_t i = 0; i < 3; ++i) {
        p.angle[i] = static_cast<int32_t>(Rand() * 65536.0f);
        p.spin[i] = (2.0f - Rand()) * 3.0f;
    }
    p.keep = 0.8f + 0.2f * Rand();
    p.size = 0.6f - 0.56f * Rand();
}

// The shared pieces, made on first use; null when the heap refuses them.
FanPiece* TakePieces(TaskWork* fan) {
    // A fan that already has its share returns here, so it is counted once however many frames
    // ask.
    if (fan->user1.p != nullptr) return static_cast<FanPiece*>(fan->user1.p);
    if (LumbrioFanParticles == nullptr) {
        LumbrioFanParticles = static_cast<FanPiece*>(GameMalloc(sizeof(FanPiece) * kFanPieces));
        // Nothing has been counted yet, so a refused allocation leaves the state as it was and a
        // later frame tries again.
        if (LumbrioFanParticles == nullptr) return nullptr;
        for (int32_t i = 0; i < kFanPieces; ++i)
            NewPiece(fan, LumbrioFanParticles[i]);
    }
    ++LumbrioFanUsers;
    fan->user1.p = LumbrioFanParticles;
    return LumbrioFanParticles;
}

void DropPieces(TaskWork* fan) {
    if (fan->user1.p == nullptr) return;
    // Clearing the mark before counting down makes a second call, such as the destructor's after
    // the camera left, do nothing.
    fan->user1.p = nullptr;
    if (--LumbrioFanUsers <= 0) {
        LumbrioFanUsers = 0;
        GameFree(LumbrioFanParticles);
        LumbrioFanParticles = nullptr;
    }
}

bool CameraIn(const TaskWork* fan, float k) {
    return CameraTaskWork != nullptr && InFanColumn(fan, CameraTaskWork->position, k);
}

bool PlayerIn(const TaskWork* fan, int32_t n, float k) {
    return PlayerTaskWorks[n] != nullptr && InFanColumn(fan, PlayerTaskWorks[n]->position, k);
}

} // namespace

bool InFanColumn(const TaskWork* fan, const VECTOR& point, float k) {
    const float dx = point.x - fan->position.x, dz = point.z - fan->position.z;
    // The column is centred 20 above the base and reaches both ways. With scale.y = 50 it spans
    // base - 40 to base + 80 at k = 1, and base - 160 to base + 200 at k = 3.
    return std::fabs(fan->position.y + 20.0f - point.y) <= std::fabs(fan->scale.y + 10.0f) * k &&
           std::sqrt(dx * dx + dz * dz) <= std::fabs(fan->scale.x + 10.0f) * k;
}

void MoveFanPieces(const TaskWork* fan, FanPiece* pieces, float wind) {
    const float top = fan->scale.y + 10.0f + 200.0f, reach = fan->scale.x + 10.0f + 50.0f;
    for (int32_t i = 0; i < kFanPieces; ++i) {
        FanPiece& p = pieces[i];
        // The buffer may have been laid out by a wider fan. Pieces placed up to 110 out for
        // scale.x = 100 are drawn anew once a fan with scale.x = 20, whose reach is 80, moves
        // them.
        if (p.position.y > top || std::hypot(p.position.x, p.position.z) > reach) {
            NewPiece(fan, p);
            continue;
        }
        const float keep = 0.97f * p.keep;
        p.velocity = {p.velocity.x * keep, p.velocity.y * keep, p.velocity.z * keep};
        const float speed = std::sqrt(p.velocity.x * p.velocity.x + p.velocity.y * p.velocity.y +
                                      p.velocity.z * p.velocity.z);
        // A piece at rest on the floor moves and turns only on a 0.38 draw, so the litter stirs
        // unevenly. The draw is made last, so moving pieces use no random number here.
        if (p.position.y >= 0.1f || speed >= 0.001f || Rand() < 0.38f) {
            p.position = {p.position.x + p.velocity.x, p.position.y + p.velocity.y,
                          p.position.z + p.velocity.z};
            for (int32_t k = 0; k < 3; ++k)
                p.angle[k] += static_cast<int32_t>(p.spin[k] * 65536.0f / 360.0f);
        }
        if (p.position.y >= 0.0f) {
            // Pieces gain upward speed only when wind exceeds 0.54. Steady top speed gives 2 *
            // 0.097 = 0.194, so it is the stronger gusts that throw them up.
            p.velocity.y += -0.09f + wind / 6.0f;
        } else {
            p.position.y = 0.0f;
            p.velocity.y = 0.0f;
        }
    }
}

void LoadLumbrioFan(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    w->mode = kFanIdle;
    w->userWord = 0;
    w->user0.f = 0.0f;
    w->user1.p = nullptr;
    w->angle.z = 0;
    task->exec = LumbrioFanExec;
    task->display = LumbrioFanDisplay;
    task->destructor = LumbrioFanDestroy;
}

void LumbrioFanExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    LumbrioFanDisplay(task);
    if (w->user1.p != nullptr && !CameraIn(w, 3.0f)) DropPieces(w);
    // With no player within 2.5 columns the state, timer, speed and angle all hold still and
    // resume from there when one returns.
    if (!PlayerIn(w, 0, 2.5f) && !PlayerIn(w, 1, 2.5f)) return;
    const bool inside = PlayerIn(w, 0, 1.0f) || PlayerIn(w, 1, 1.0f);
    float& speed = w->user0.f;
    switch (w->mode) {
    case kFanRunning:
        // The shortest rest is 120 frames and slowing from 9 to 0 takes about 90, so a run begins
        // from standstill and this sound plays once per run.
        if (speed == 0.0f) PlaySEFollowTimed(kStartSound, w, 1, 0, 400, w);
        if (inside) {
            speed = std::min(speed + kSpeedStep, kFanTopSpeed);
            if (--w->userWord <= 0) {
                w->mode = kFanResting;
                w->userWord = static_cast<int16_t>(kRestFrames + static_cast<int32_t>(Rand() * kRestShort));
            }
        } else {
            w->mode = kFanResting;
            w->userWord = static_cast<int16_t>(kRestFrames + static_cast<int32_t>(Rand() * kRestLong));
        }
        break;
    case kFanResting:
        if (--w->userWord <= 0) w->mode = kFanIdle;
        break;
    default:
        if (inside) {
            w->mode = kFanRunning;
            w->userWord = static_cast<int16_t>(kRunFrames + static_cast<int32_t>(Rand() * kRunExtra));
        }
        break;
    }
    if (w->mode != kFanRunning) speed = std::max(speed - kSpeedStep, 0.0f);
    w->angle.z += static_cast<int32_t>(speed * 65536.0f / 360.0f);
    // The test is on speed, not on the running state, so a fan that is slowing down still lifts,
    // with a force that fades as the blades do.
    if (inside && speed > 0.0f) {
        float g = speed / kFanTopSpeed * kFanLift;
        if (Rand() < kGustChance) g += (Rand() - 0.5f) * 2.0f * kGust;
        // Players are pushed on even play-time frames only. Doubling g makes up for the skipped
        // ones, so the average stays g a frame.
        if ((GetGameState().playTime & 1) == 0)
            for (int32_t n = 0; n < 2; ++n)
                if (PlayerIn(w, n, 1.0f)) ForcePlayerPush(n, 0.0f, 2.0f * g, 0.0f);
        if (CameraIn(w, 3.0f))
            if (FanPiece* pieces = TakePieces(w)) MoveFanPieces(w, pieces, 2.0f * g);
        PlaySEFollowTimed(kWindSound, w, 1, 0, 30, w);
    } else if (CameraIn(w, 3.0f)) {
        if (FanPiece* pieces = TakePieces(w)) MoveFanPieces(w, pieces, 0.0f);
    }
}

void LumbrioFanDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !CameraIn(w, 3.0f)) return;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawModelClip(art.fan->model, 1.0f);
    hxPopMatrix1();
    const auto* pieces = static_cast<const FanPiece*>(w->user1.p);
    if (pieces == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    // The whirl around the axis comes from this rotation alone. The stored positions change only
    // in height, because the pieces' x and z velocities start at 0 and are merely damped.
    hxRotateY(nullptr, w->angle.z);
    for (int32_t i = 0; i < kFanPieces; ++i) {
        const FanPiece& p = pieces[i];
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&p.position);
        hxRotateZ(nullptr, p.angle[2]);
        hxRotateX(nullptr, p.angle[0]);
        hxRotateY(nullptr, p.angle[1]);
        hxScale(nullptr, p.size, p.size, p.size);
        DrawModelClip(art.fanPiece->model, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void LumbrioFanDestroy(Task* task) {
    DropPieces(task->work);
}
