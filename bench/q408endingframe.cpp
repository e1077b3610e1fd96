// The fullest frame of Q408's ending: both spheres running at the wreck and at his feet, the two smoke
// emitters puffing, light rays rising, the sparkle cluster, the memory picture over the scan lines, the
// static of the blackout overlay and a black fade, with the three birds about, all updated and queued for
// drawing in one logic step, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "collision/camera.h"
#include "content/storyendart.h"
#include "coopthread.h"
#include "event/event.h"
#include "event/eventblackout.h"
#include "event/evententity.h"
#include "event/eventexplosion.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventspecialactors.h"
#include "event/scripts/q408script.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "objects/spriteeffects.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEvent = 500;    // a free slot of the table
constexpr int32_t kLong = 1 << 30; // outlasts the run
constexpr int32_t kDressFrames = 30;
constexpr VECTOR kFeet = {0.0f, 0.0f, 0.0f};
constexpr VECTOR kWreck = {40.0f, 0.0f, -60.0f};
constexpr uint32_t kWhite[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
constexpr float kSmokeColours[2][4] = {{0.2f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.3f, 0.3f, 0.3f}};

TaskHandle g_birds[3];

void SceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    Task* picture = EV_CreateScreenSprite(GetMemorySpriteC7(), 0);
    EV_SetScreenSpriteDepth(picture, -1.4f);
    EV_SetScreenSpriteAlpha(picture, 1.0f, 5);
    Task* spheres[2] = {EV_CreateSphereEffect(kWreck.x, kWreck.y, kWreck.z, kLong, 2.0f, 380.0f),
                        EV_CreateSphereEffect(kFeet.x, kFeet.y, kFeet.z, kLong, 2.0f, 350.0f)};
    for (int32_t n = 0; n < 2; ++n) {
        Task* smoke = EV_CreateSmokeEmitter();
        if (SpriteEffectParams* p = EV_SmokeEmitterParams(smoke)) {
            p->alpha = kSmokeColours[n][0];
            p->red = kSmokeColours[n][1];
            p->green = kSmokeColours[n][2];
            p->blue = kSmokeColours[n][3];
        }
        EV_SetPosition(smoke, kWreck.x, kWreck.y + 4.0f, kWreck.z);
        SmokeRate(smoke, 3 + n);
    }
    EV_CreateObjectFunc(&g_birds[0], EV_CreateWeldActorB, 3.0f, 8.0f, 0.0f, 0, 0, 0);
    EV_CreateObjectFunc(&g_birds[1], EV_CreateWeldActorA, -3.0f, 8.0f, 0.0f, 0, 0, 0);
    EV_CreateObjectFunc(&g_birds[2], EV_CreateWeldActorC, 20.0f, -10.0f, 0.0f, 0, 0, 0);
    EV_CreateBlackoutOverlayIdle();
    Task* fade = EV_CreateFade(0.0f, 0.1f, 0.0f, 0.0f, 0.0f);
    EV_SetFadeDepth(fade, -1.3f);
    EV_Wait(1);
    for (Task* s : spheres)
        EV_SetTaskWorkMode(s, SphereRunning);
    EV_CreateLightRays(kFeet.x, kFeet.y, kFeet.z, 2, 20, 0.3f, 2.0f, kWhite, 0);
    EV_CreateEffectCluster(kFeet.x, kFeet.y, kFeet.z, 4);
    for (TaskHandle& b : g_birds)
        SetEndAct(EV_ObjectOf(&b), EndAct::kWingT30, 1.0f, 1, 0);
    EV_CreateScanlines(128, 0, 80, 85, 5);
    EV_BlackoutOverlayNoise(kLong, 255);
    EV_Wait(kLong);
}

constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kSceneHeader = {SceneMain, kNoLists};

void BM_Q408EndingFullestFrame(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    CoopThreadInit();
    ResetSoundQueue();
    ResetLateDrawArena();
    GetGameState() = GameStateWords{};
    SetPendingLogicSteps(0);
    CreateCameraTask();
    TaskExecAll(); // the camera publishes its work
    TaskExecAll(); // and is placed
    EventTable[kEvent] = &kSceneHeader;
    EV_Load(kEvent);
    EV_Start();
    for (int32_t i = 0; i < kDressFrames; ++i) { // the scene dresses and the spheres, smoke and rays fill in
        ResetDrawStateForFrame();
        CoopThreadSwitch();
        TaskExecAll();
        FlushLateDraw();
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        ResetDrawStateForFrame();
        timer.Time([&] {
            CoopThreadSwitch();
            TaskExecAll();
            FlushLateDraw();
        });
    }
    timer.Report();
    state.counters["light_rays"] = EV_GetLightRays() != nullptr ? 1.0 : 0.0;
    state.counters["cluster"] = EV_GetEffectCluster() != nullptr ? 1.0 : 0.0;
    CoopThreadDeleteAll();
    EventTable[kEvent] = nullptr;
}
BENCHMARK(BM_Q408EndingFullestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
