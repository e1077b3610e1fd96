#include "stages/thimbraymovers.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/thimbray.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kPlayers = 2;

float HorizontalDistance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The trampoline: userByte the loaded player, userWord the frame counter, subMode the press count, user0
// the pad top, user1 the wobble angle, scale.y the squash.
constexpr float kPadTop = 19.0f;
constexpr float kLoadRadius = 31.0f, kLeaveRadius = 29.0f, kLoadHeight = 76.0f;
constexpr float kPressSink = 1.2f, kPressSinkLater = 1.4f;
constexpr int32_t kSinkFrames = 6, kBounceFrame = 7, kWobbleEnd = 40;
constexpr float kCentrePull = 1.5f, kCentreNear = 3.0f;
constexpr float kSquashStep = 0.1f;
constexpr int32_t kWobbleStep = 8192;
constexpr float kFirstRise = 2.0f;
constexpr float kLandAbove = 20.0f;
constexpr int32_t kBounceSound = 55;
constexpr float kSpringFlip = 1.8f;
constexpr CollisionShape kTrampolineShape{0,     ShapeCylinder, 0,    0,    0, {0.0f, 9.0f, 0.0f},
                                          20.0f, 10.0f,         0.0f, 0.0f, {}};
constexpr uint32_t kTrampolineKind = 4;

// Per press count: how far above the top the press starts, where the player is held, the press's type.
struct Press {
    float reach, hold;
    int32_t type;
};
constexpr Press kPresses[3] = {{0.0f, 0.0f, 1}, {3.0f, 1.0f, 2}, {6.0f, 2.0f, 3}};

const Press& PressOf(int32_t count) {
    return kPresses[count < 2 ? count : 2];
}

void ToIdle(TaskWork* w) {
    w->mode = TrampolineWaiting;
    w->subMode = 0;
    w->userWord = 0;
}

TaskWork* Loaded(const TaskWork* w) {
    return w->userByte < kPlayers ? PlayerTaskWorks[w->userByte] : nullptr;
}

// Player 0 comes over the pad while player 1 has it: player 0 goes first.
bool PlayerZeroTakesOver(TaskWork* w) {
    if (w->userByte != 1) return false;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || HorizontalDistance(p->position, w->position) >= kLoadRadius ||
        p->position.y < w->user0.f)
        return false;
    ToIdle(w);
    return true;
}

} // namespace

void TrampolineExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == TrampolineStart) {
        w->scale = {1.0f, 0.0f, 1.0f};
        w->angle = {0, 0, 0};
        w->user0.f = w->position.y + kPadTop;
        w->user1.i = 0;
        CreateCollision(task, &kTrampolineShape, 1, kTrampolineKind);
        task->display = DrawTrampoline;
        ToIdle(w);
        return;
    }
    if (CheckRangeOut(task)) return;
    switch (w->mode) {
    case TrampolineWaiting:
        TrampolineWaitPlayer(task);
        break;
    case TrampolinePressed:
        if (!TrampolineCheckOther(task)) TrampolineLoad(w);
        break;
    case TrampolineSpringing:
        if (!TrampolineCheckOther(task)) TrampolineBounce(w);
        break;
    case TrampolineInAir:
        if (!TrampolineCheckOther(task)) TrampolineAirborne(w);
        break;
    default:
        break;
    }
    DrawTrampoline(task);
}

void TrampolineWaitPlayer(Task* task) {
    TaskWork* w = task->work;
    RegisterCollision(w);
    const float top = w->user0.f;
    for (int32_t n = 0; n < kPlayers; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        if (HorizontalDistance(p->position, w->position) < kLoadRadius && p->position.y >= top &&
            p->position.y <= top + kLoadHeight) {
            w->mode = TrampolinePressed;
            w->userByte = static_cast<uint8_t>(n);
            return;
        }
    }
}

int32_t TrampolineCheckOther(Task* task) {
    TaskWork* w = task->work;
    if (Loaded(w) == nullptr) {
        ToIdle(w);
        return 1;
    }
    return PlayerZeroTakesOver(w) ? 1 : 0;
}

void TrampolineLoad(TaskWork* w) {
    TaskWork* p = Loaded(w);
    if (p == nullptr) return;
    if (HorizontalDistance(p->position, w->position) >= kLeaveRadius) {
        ToIdle(w);
        return;
    }
    const Press& press = PressOf(w->subMode);
    if (p->position.y > w->user0.f + press.reach) return;
    ForcePlayerTrampolineAction(w->userByte, press.type);
    p->position.y = w->user0.f + press.hold;
    w->userWord = 0;
    w->mode = TrampolineSpringing;
}

void TrampolineBounce(TaskWork* w) {
    TaskWork* p = Loaded(w);
    if (p == nullptr) return;
    const int32_t n = ++w->userWord;
    const int32_t presses = w->subMode;
    if (n <= kSinkFrames) {
        const float sink = presses == 0 ? kPressSink : kPressSinkLater;
        w->user0.f -= sink;
        p->position.y -= sink;
        if (HorizontalDistance(p->position, w->position) > kCentreNear) {
            VECTOR to{w->position.x - p->position.x, 0.0f, w->position.z - p->position.z};
            const float d = std::sqrt(to.x * to.x + to.z * to.z);
            p->position.x += to.x / d * kCentrePull;
            p->position.z += to.z / d * kCentrePull;
        }
        w->scale.y += kSquashStep;
        return;
    }
    if (n == kBounceFrame) {
        if (presses == 0) {
            w->user0.f += kFirstRise;
            p->position.y += kFirstRise;
        } else {
            PlaySE(kBounceSound, w, 1, 0);
            BouncePlayerType(w->userByte, presses == 1 ? 2 : 3, 0.0f, presses == 1 ? 5.0f : 7.0f, 0.0f);
        }
    } else if (n == kBounceFrame + 1 && presses == 0) {
        PlaySE(kBounceSound, w, 1, 0);
        BouncePlayerType(w->userByte, 1, 0.0f, 3.0f, 0.0f);
    }
    if (n <= kWobbleEnd) {
        w->user1.i += kWobbleStep;
        w->scale.y = hxCos(w->user1.i) * static_cast<float>(60 - n) * 0.02f;
        return;
    }
    // The pad is back at rest for the next landing.
    w->scale.y = 0.0f;
    w->user1.i = 0;
    w->userWord = 0;
    w->user0.f = w->position.y + kPadTop;
    w->mode = TrampolineInAir;
}

void TrampolineAirborne(TaskWork* w) {
    TaskWork* p = Loaded(w);
    if (p == nullptr) return;
    if ((p->flags & TaskWorkGroundMask) != 0) {
        ToIdle(w);
        return;
    }
    if (p->position.y <= w->user0.f + kLandAbove) {
        if (w->subMode < 0xFF) ++w->subMode;
        w->mode = TrampolinePressed;
    }
}

void DrawTrampoline(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const ThimbrayArt& art = GetThimbrayArt();
    const float squash = w->scale.y;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxPushCurrentMatrix();
    if (squash >= 0.0f) {
        hxScale(nullptr, 1.0f, squash, 1.0f);
        DrawObjectClip(art.trampolineSprings[0], std::fmax(1.0f, squash));
    } else {
        hxScale(nullptr, -1.0f, -squash * kSpringFlip, -1.0f);
        DrawObjectClip(art.trampolineSprings[1], std::fmax(1.0f, -squash * kSpringFlip));
    }
    hxPopMatrix1();
    DrawObjectClip(art.trampolineBase, 1.0f);
    hxPopMatrix1();
}
