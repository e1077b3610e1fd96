// The crowd frame of the last story's scene at the altar of the past: 23 straight-line movers carrying
// the people, four people parked off-stage, the seven gems circling in the effect group with their glows,
// and a prop spawner, all updated and queued for drawing in one logic step, as a share of the 16.7 ms
// frame.
#include <benchmark/benchmark.h>

#include "eventframes.h"

#include "Advertise/msgwindow.h"
#include "collision/camera.h"
#include "content/dunmoeventart.h"
#include "coopthread.h"
#include "event/event.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventspawners.h"
#include "event/eventspecialactors.h"
#include "event/scripts/laststory.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"

#include <array>

namespace {

constexpr int32_t kEvent = 500;    // a free slot of the table
constexpr int32_t kLong = 1 << 30; // outlasts the run
constexpr int32_t kGems = 7, kPeople = 4, kParked = 4, kMovers = 23;

std::array<TaskHandle, kGems + kPeople + kParked> g_actors{};

void SceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    for (int32_t i = 0; i < kGems; ++i)
        EV_CreateObject(&g_actors[static_cast<size_t>(i)], 4.0f * i, 94.6f, 0.0f, 0, 0, 0);
    for (int32_t i = 0; i < kPeople + kParked; ++i)
        EV_CreateObjectFunc(&g_actors[static_cast<size_t>(kGems + i)], EV_CreatePastActor, -261.3f,
                            3.0f + 10.0f * (i % kParked), 485.0f - 80.0f * (i / kParked), 0, 0, 0);
    EV_CreatePropSlot(0.0f, 6.0f, 420.0f, 0.5f, 1.5f, 30, kLong, 0);
    EV_Wait(1);
    Task* members[kEffectGroupMembers] = {};
    for (int32_t i = 0; i < kGems; ++i) {
        members[i] = EV_ObjectOf(&g_actors[static_cast<size_t>(i)]);
        EV_QueueAction(members[i], GetGlinderAction(), nullptr, 1.0f, 1, 0);
    }
    EV_CreateEffectGroup(0.0f, 120.0f, 0.0f, 30.0f, 182, members);
    for (int32_t i = 0; i < kGems; ++i)
        EV_EffectGroupSetMember(i + 1, LastStoryEffect(0), 0.4f, 0.7f, 1.0f, 1.0f, 1.0f);
    for (int32_t m = 0; m < kMovers; ++m) {
        Task* person = EV_ObjectOf(&g_actors[static_cast<size_t>(kGems + m % kPeople)]);
        EV_MoveEntity(person, -20.0f, 6.0f, 430.0f, 20.0f + m, 6.0f, 400.0f, kLong);
    }
    EV_Wait(kLong);
}

constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kSceneHeader = {SceneMain, kNoLists};

void BM_AltarCrowdFrame(benchmark::State& state) {
    TimeEventFrames(state, {.event = kEvent, .header = &kSceneHeader});
}
BENCHMARK(BM_AltarCrowdFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
