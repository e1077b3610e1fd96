// The busiest frame of the scene where the frog is seized: the tailed frog, two Glinder actors, the
// antagonist's hovercraft, the water creature's later form, light rays and a fade overlay, all updated
// and queued for drawing in one logic step, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "eventframes.h"

#include "Advertise/msgwindow.h"
#include "collision/camera.h"
#include "content/dunmoeventart.h"
#include "coopthread.h"
#include "event/event.h"
#include "event/eventfrog.h"
#include "event/eventhovercraft.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEvent = 500;    // a free slot of the table
constexpr int32_t kLong = 1 << 30; // outlasts the run
constexpr uint32_t kRayColours[2] = {0xFFFFFFE0u, 0x60C0E0FFu};

TaskHandle g_frog, g_yellow, g_sky;

void SceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    EV_CreateObjectFunc(&g_frog, EV_CreateFrog, 51.2f, 748.5f, -463.0f, 0, 0, 0);
    EV_CreateObject(&g_yellow, 4.8f, 740.5f, -440.6f, 0, 0, 0);
    EV_CreateObject(&g_sky, 2.8f, 740.5f, -440.6f, 0, 0, 0);
    EV_CreateHovercraft(77.4f, 825.8f, -429.1f, 0, 0, 0);
    EV_CreateNyruB(5.3f, 745.0f, -500.7f, 0, 26624, 0, 80);
    EV_Wait(1);
    EV_QueueAction(EV_ObjectOf(&g_yellow), GetGlinderAction(), nullptr, 1.0f, 1, 0);
    EV_QueueAction(EV_ObjectOf(&g_sky), GetGlinderAction(), nullptr, 1.0f, 1, 0);
    EV_FrogSetMode(6);
    EV_HovercraftMoveTo(11.0f, 765.0f, -411.0f, kLong);
    EV_CreateLightRays(51.2f, 750.0f, -463.0f, 3, 10, 0.4f, 2.0f, kRayColours, 0);
    EV_CreateFade(0.00002f, 0.3f, 1.0f, 1.0f, 1.0f);
    EV_Wait(kLong);
}

constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kSceneHeader = {SceneMain, kNoLists};

void BM_SeizedFrogBusiestFrame(benchmark::State& state) {
    TimeEventFrames(state, {.event = kEvent, .header = &kSceneHeader, .spritePools = false});
}
BENCHMARK(BM_SeizedFrogBusiestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
