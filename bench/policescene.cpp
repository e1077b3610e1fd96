// The fullest frame of Torvo's police scene before the first city battle: seven officers and twenty
// bullets playing their actions, eight muzzle flashes in the effect slots and the water creature's actor,
// all updated and queued for drawing in one logic step, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "eventframes.h"

#include "Advertise/msgwindow.h"
#include "collision/camera.h"
#include "content/torvocityart.h"
#include "coopthread.h"
#include "event/event.h"
#include "event/eventnyru.h"
#include "event/eventprops.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"

#include <array>

namespace {

constexpr int32_t kEvent = 500;    // a free slot of the table
constexpr int32_t kLong = 1 << 30; // outlasts the run
constexpr int32_t kOfficers = 7, kBullets = 20, kFlashes = 8;

std::array<TaskHandle, kOfficers + kBullets> g_cast{};
TEXNAME g_textures[4];
TEXLIST g_list = {g_textures, 4};
SpriteRecord g_flash = {{0, 0, 0}, 1.0f, 1.0f, 0, &g_list, nullptr};

void SceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    EV_CreateNyru(270.0f, 0.0f, 250.0f, 0, 0, 0, 0);
    for (int32_t i = 0; i < kOfficers + kBullets; ++i)
        EV_CreateObject(&g_cast[static_cast<size_t>(i)], 230.0f + 13.0f * (i % kOfficers), 0.0f,
                        300.0f + 2.0f * (i / kOfficers), 0, 0, 0);
    EV_Wait(1);
    g_flash.anim = GetMuzzleFlashFrames();
    static const EventSprite flash{&g_flash, kMuzzleFlashFrames};
    for (int32_t i = 0; i < kOfficers + kBullets; ++i) {
        Task* actor = EV_ObjectOf(&g_cast[static_cast<size_t>(i)]);
        ACTION* action = i < kOfficers ? GetPoliceAction(7 + i % 2) : GetBulletAction(1 + i % 2);
        EV_QueueAction(actor, action, &g_list, 1.3f, 1, 0);
    }
    for (int32_t slot = 0; slot < kFlashes; ++slot) {
        EV_AttachEffect(EV_ObjectOf(&g_cast[static_cast<size_t>(slot % kOfficers)]), slot, 9.2f, 0.75f, 1.0f,
                        &flash);
        EV_SetEffectScale(slot, 0.18f, 0.18f);
    }
    EV_Wait(kLong);
}

constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kSceneHeader = {SceneMain, kNoLists};

void BM_PoliceVolleyFrame(benchmark::State& state) {
    TimeEventFrames(state, {.event = kEvent, .header = &kSceneHeader});
}
BENCHMARK(BM_PoliceVolleyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
