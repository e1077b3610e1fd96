// The busiest frame of the scene where the walking machine lands in the city square: thirteen actors
// (four that follow the ground and nine townspeople), the walking-machine prop on its way down to the
// square, the hover vehicle with its jets and two sound slots, all updated and queued for drawing in one
// logic step, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "eventframes.h"

#include "collision/landtable.h"
#include "content/modelkit.h"
#include "event/eventactors.h"
#include "event/evententity.h"
#include "event/eventhovercraft.h"
#include "event/eventwalker.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEvent = 500;    // a free slot of the table
constexpr int32_t kLong = 1 << 30; // outlasts the run
constexpr int32_t kGroundActors = 4, kPeople = 9;
constexpr float kSquareHalf = 2000.0f;
constexpr uint32_t kSquareColour = 0xFF808080u;

TaskHandle g_ground[kGroundActors];
TaskHandle g_people[kPeople];

void SceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    EV_AllocSoundSlots(2);
    EV_PlaySoundSlot(0, 1336, kLong);
    EV_PlaySoundSlot(1, 1338, kLong);
    EV_CreateHovercraft(-431.5f, 50.0f, 1163.7f, 0, 17310, 0);
    EV_HovercraftSetJets(1);
    EV_HovercraftMoveTo(-431.5f, 550.0f, 1113.7f, kLong);
    for (int32_t i = 0; i < kGroundActors; ++i) {
        EV_CreateObjectFunc(&g_ground[i], EV_CreateGroundActor, -500.0f + 40.0f * float(i), -7.5f, 1300.0f, 0,
                            16384 * i, 0);
        EV_SetGroundMode(EV_ObjectOf(&g_ground[i]), 1);
    }
    for (int32_t i = 0; i < kPeople; ++i)
        EV_CreateObject(&g_people[i], -448.0f + 2.0f * float(i), 3.0f, 1280.0f + float(i), 0, 45372 + 880 * i,
                        0);
    // Above the square, within reach of its ground probe: it falls, lands and stands.
    EV_CreateLandingWalker(-431.5f, 900.0f, 1163.7f, 0, 64344, 0);
    EV_LandingWalkerShadow(4.0f, 2.5f);
    EV_LandingWalkerSetMode(kWalkerDrop);
    EV_Wait(kLong);
}

constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kSceneHeader = {SceneMain, kNoLists};

void BM_CityWalkerBusiestFrame(benchmark::State& state) {
    ResetLandState();
    SetCurrentLandTable(BuildArenaLand(kSquareHalf, kSquareColour));
    TimeEventFrames(state, {.event = kEvent, .header = &kSceneHeader});
    state.counters["walker"] = EV_GetLandingWalker() != nullptr ? 1 : 0;
    EV_DeleteLandingWalker();
    EV_DeleteHovercraft();
}
BENCHMARK(BM_CityWalkerBusiestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
