// The busiest frame of the scene at the past field's altar: the girl, three tribe people, four actors
// in their looping motions (three of them walking to the altar on movers), the seven Glinders rising in
// the turning effect group with a glow on each, and the light rays, all updated and queued for drawing
// in one logic step, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "collision/camera.h"
#include "content/storyendart.h"
#include "coopthread.h"
#include "event/event.h"
#include "event/evententity.h"
#include "event/eventmover.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventspecialactors.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"

#include <cmath>

namespace {

constexpr int32_t kEvent = 500;    // a free slot of the table
constexpr int32_t kLong = 1 << 30; // outlasts the run
constexpr int32_t kDressFrames = 30;
constexpr int32_t kGirlSlot = 2;
constexpr int32_t kPeople = 3, kActors = 4, kWalkers = 3, kGlinders = 7;
constexpr VECTOR kAltar = {0.0f, 85.0f, 0.0f};
constexpr uint32_t kRayColours[2] = {0xFFC0FFC0u, 0x0040A040u};
constexpr EndAct kActorActs[kActors] = {EndAct::kO1, EndAct::kO4, EndAct::kO5, EndAct::kO1};
constexpr EndAct kGlinderActs[kGlinders] = {EndAct::kJ2, EndAct::kJ3, EndAct::kJ1, EndAct::kJ4,
                                            EndAct::kJ3, EndAct::kJ4, EndAct::kJ1};
constexpr int32_t kGlinderLists[kGlinders] = {kEndListGemBlue,   kEndListGemGreen, kEndListGemWhite,
                                              kEndListGemPurple, kEndListGemSky,   kEndListGemYellow,
                                              kEndListGemRed};

TaskHandle g_people[kPeople], g_actors[kActors], g_glinders[kGlinders];

VECTOR Around(float radius, int32_t i, int32_t n, float y) {
    const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(n);
    return VECTOR{kAltar.x + radius * std::sin(a), y, kAltar.z + radius * std::cos(a)};
}

void SceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    const VECTOR girlAt = Around(30.0f, 0, 1, kAltar.y);
    EV_CreateCharacter(kGirlSlot, OanuExec, girlAt.x, girlAt.y, girlAt.z, 0, 0x8000, 0);
    for (int32_t i = 0; i < kPeople; ++i) {
        const VECTOR p = Around(36.0f, i + 1, 8, kAltar.y);
        EV_CreateObjectFunc(&g_people[i], EV_CreatePastActor, p.x, p.y, p.z, 0, 0, 0);
    }
    for (int32_t i = 0; i < kActors; ++i) {
        const VECTOR p = Around(46.0f, i + 4, 8, kAltar.y);
        EV_CreateObject(&g_actors[i], p.x, p.y, p.z, 0, 0, 0);
        EV_QueueAction(EV_ObjectOf(&g_actors[i]), GetEndAction(kActorActs[i]), &StoryEndLists[kEndListOanu],
                       1.0f, ScriptActionLoop, 0);
    }
    Task* members[kEffectGroupMembers] = {};
    for (int32_t i = 0; i < kGlinders; ++i) {
        const VECTOR p = Around(12.0f, i, kGlinders, kAltar.y + 10.0f);
        EV_CreateObject(&g_glinders[i], p.x, p.y, p.z, 0, 0, 0);
        members[i] = EV_ObjectOf(&g_glinders[i]);
        EV_SetGroundMode(members[i], 0);
        EV_QueueAction(members[i], GetEndAction(kGlinderActs[i]), &StoryEndLists[kGlinderLists[i]], 1.0f,
                       ScriptActionLoop, 0);
    }
    EV_Wait(1);
    EV_CreateEffectGroup(kAltar.x, kAltar.y + 10.0f, kAltar.z, 12.0f, 128, members);
    for (int32_t i = 0; i < kGlinders; ++i)
        EV_EffectGroupSetMember(i + 1, GetEndingGlint(), 3.0f, 0.8f, 1.0f, 1.0f, 1.0f);
    // The walkers cross slowly, so they are still on their movers through the run.
    for (int32_t i = 0; i < kWalkers; ++i) {
        const VECTOR from = Around(46.0f, i + 4, 8, kAltar.y);
        const VECTOR to = Around(24.0f, i + 4, 8, kAltar.y);
        EV_MoveEntity(EV_ObjectOf(&g_actors[i]), from.x, from.y, from.z, to.x, to.y, to.z, kLong);
    }
    EV_CreateLightRays(kAltar.x, kAltar.y + 10.0f, kAltar.z + 43.4f, 2, 14, 1.0f, 4.0f, kRayColours, 0);
    EV_Wait(kLong);
}

constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kSceneHeader = {SceneMain, kNoLists};

void BM_PastAltarBusiestFrame(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    CoopThreadInit();
    ClearPlayerTables();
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
    for (int32_t i = 0; i < kDressFrames; ++i) { // the scene dresses and the rays fill in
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
    state.counters["girl_built"] = PlayerTasks[kGirlSlot] != nullptr ? 1.0 : 0.0;
    state.counters["light_rays"] = EV_GetLightRays() != nullptr ? 1.0 : 0.0;
    CoopThreadDeleteAll();
    EventTable[kEvent] = nullptr;
}
BENCHMARK(BM_PastAltarBusiestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
