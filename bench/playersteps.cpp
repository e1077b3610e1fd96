// The frame-local physics of eight players, as a share of the 16.7 ms frame: per player and frame the
// input tests, an acceleration model (running, friction or air), the running control and turns, the
// velocity update and clamp, the frame transforms, the local speed and the end-of-frame step that logs
// the history. The sticks sweep round and the players alternate between ground and air, so every path
// of the step is taken.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include <cstring>

#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"

namespace {

constexpr int kPlayers = 8;
constexpr int kPhaseFrames = 90;
constexpr float kArena = 500.0f;

void SetUpPlayers() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    CameraTaskWork = nullptr;
    GetGameState() = GameStateWords{};
    std::memset(PlayerPads, 0, sizeof(PlayerPads));
    for (int n = 0; n < kPlayers; ++n) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        // Characters 0..3 twice, so the steps run with each character's physics rows.
        t->work->value = static_cast<uint32_t>(n) | static_cast<uint32_t>(n % 4) << 8;
        t->work->position = {10.0f * float(n), 0.0f, 0.0f};
        PlayerInit(n, t);
    }
}

// One player's frame of the core steps; the phase picks ground running, stopping or air.
void PlayerSteps(int n, int64_t frame) {
    TaskWork* w = PlayerTaskWorks[n];
    MotionWork* m = PlayerMotionWorks[n];
    PlayerWork* p = PlayerWorks[n];
    PublishedPadAngle[n] = static_cast<uint32_t>((frame * 97 + n * 0x2000) & 0xFFFF);
    PublishedPadMagnitude[n] = float((frame + n) % 50) / 50.0f;
    PlayerPads[n].held = (frame % 40 < 10) ? kPadJumpButton : 0;
    PlayerPads[n].pressed = (frame % 40 == 0) ? kPadJumpButton : 0;
    const int phase = static_cast<int>((frame / kPhaseFrames + n) % 3);
    w->flags = phase == 2 ? 0 : kTaskWorkOnGround;
    p->groundNormal = {0.0f, 1.0f, 0.0f};

    int32_t angle = 0;
    float magnitude = 0.0f;
    benchmark::DoNotOptimize(GetPlayerAnalog(w, &angle, &magnitude));
    benchmark::DoNotOptimize(CheckPlayerReverseInput(w));
    benchmark::DoNotOptimize(CheckPlayerJumpInput(w));
    benchmark::DoNotOptimize(CheckPlayerJumpHold(w, p));
    benchmark::DoNotOptimize(GetHitDirClass(w));
    switch (phase) {
    case 0:
        PlayerRunControl(w, m, p);
        PlayerAccelRun(w, m, p);
        PlayerTurnRunning(w, m, p, angle);
        break;
    case 1:
        PlayerAccelFriction(w, m, p);
        PlayerTurnDownhill(w, m, p);
        break;
    default:
        PlayerAccelAir(w, m, p);
        PlayerAccelGravity(w, m, p);
        PlayerLevelOut(w, m, p);
        break;
    }
    PlayerUpdateVelocity(w, m, p);
    ClampPlayerVelocity(w, m, p);
    VECTOR v = m->speed;
    WorldToLocalVector(w, &v);
    LocalToWorldVector(w, &v);
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    if (w->position.x > kArena || w->position.x < -kArena || w->position.z > kArena ||
        w->position.z < -kArena || w->position.y < -kArena)
        w->position = {0.0f, 0.0f, 0.0f};
    if (phase != 2) w->position.y = 0.0f;
    UpdatePlayerLocalSpeed(w, m, p);
    PlayerFrameBegin(w, m, p);
}

void BM_PlayerStepsEightPlayers(benchmark::State& state) {
    SetUpPlayers();
    for (int n = 0; n < kPlayers; ++n) {
        if (PlayerWorks[n] == nullptr) {
            state.SkipWithError("no player record");
            return;
        }
    }
    int64_t frame = 0;
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            for (int n = 0; n < kPlayers; ++n)
                PlayerSteps(n, frame);
        });
        ++frame;
    }
    benchmark::DoNotOptimize(PlayerTaskWorks[0]->position);
    timer.Report();
    for (int n = 0; n < kPlayers; ++n)
        PlayerFree(n);
}
BENCHMARK(BM_PlayerStepsEightPlayers)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace
