// Event 0x066: Lirra has cleared the first act of Cobbrith. Holding a small object from the common set she
// drifts along a recorded path while a sparkle point sweeps down to her from high above and rises away
// again; the camera circles her, she cries out and the screen turns white (the flash is never faded out:
// the engine's clean-up of the event's tasks takes it). Played once, before the stage clear takes effect.
// Everything is staged from where she stands when the stage is cleared.
#include "content/modules.h"
#include "event/event.h"
#include "event/eventcamera.h"
#include "event/evententity.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/scripts/lirrascript.h"

#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEv0066Lirra = 0;
constexpr int32_t kObjectSlot = 0;
constexpr int32_t kObjectVariant = 2;
constexpr int32_t kHoldFrames = 380;

// Her drift, an offset from where she stands: slowly forward and up. At 0.0012 entries a frame the event
// covers about a third of the first leg.
constexpr ScriptMovePoint kEv0066Drift[] = {
    {0, 0, 0, 0, 0.0f, 0.0f, 0.0f},
    {0, 0, 0, 0, 0.0f, 12.0f, 40.0f},
    {0, 0, 0, 0, 0.0f, 20.0f, 80.0f},
};
constexpr ScriptMovePath kEv0066DriftPath = {3, kEv0066Drift};
constexpr float kDriftSpeed = 0.0012f;

TaskHandle g_ev0066Sparkle;

void DestroySparkle() {
    if (Task* t = TaskFromHandle(g_ev0066Sparkle)) DestroyTask(t);
    g_ev0066Sparkle = TaskHandle{};
}

VECTOR Above(Task* entity, float dx, float dy, float dz) {
    const VECTOR at = entity != nullptr ? entity->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    return {at.x + dx, at.y + dy, at.z + dz};
}

void Ev0066Play() {
    // 1.
    g_ev0066Sparkle = TaskHandle{};
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kEv0066Lirra);
    Task* lirra = EV_GetCharacter(kEv0066Lirra);
    const VECTOR at = Above(lirra, 0.0f, 0.0f, 0.0f);
    EV_CreateModelSlot(at.x, at.y, at.z, 0, 0, 0, 0.5f, 0.5f, 0.5f, GetLinkedObject(kObjectVariant),
                       GetLinkedTexList("OBJ_REGULAR"), kObjectSlot);
    LirraPlace(lirra, at.x, at.y, at.z, 14502);
    EV_Wait(1);

    // 2. The object in her hand, she drifts.
    EV_ClearActions(lirra);
    EV_SetGroundMode(lirra, 0);
    SetLirraEntry(lirra, 66, 0.5f, ScriptActionLoop, 8);
    EV_CarryByPlayer(EV_GetModelSlot(kObjectSlot), kEv0066Lirra, -0.5f, -1.0f, -0.5f, kHoldFrames);
    EV_ClearPaths(lirra);
    EV_QueuePath(lirra, &kEv0066DriftPath, kDriftSpeed, ScriptPathKeepPosition);
    EV_Wait(1);

    // 3. The camera close about her.
    SetBGM(95);
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraAimEntity(1, 0, lirra, 5.0f, 5.0f, 0.0f, 0);
    EV_CameraOrbit(1, 1, lirra, 12.0f, 0xF000, 0x2000, 0, 7.0f, 0xF000, 0x2000, 0, 7.0f);
    EV_Wait(80);

    // 4. The sparkle point sweeps down to her and rises away.
    EV_CameraAimEntity(1, 0, lirra, 0.0f, 3.0f, 0.0f, 0);
    EV_CameraOrbit(0, 350, lirra, 12.0f, 0xE000, 0x2000, 0, 70.0f, 0xF400, 0x6000, 0, 30.0f);
    const VECTOR high = Above(lirra, 0.0f, 200.0f, 0.0f);
    g_ev0066Sparkle = MakeTaskHandle(EV_CreateSparklePoint(high.x, high.y, high.z));
    EV_SetGroundMode(TaskFromHandle(g_ev0066Sparkle), 0);
    EV_Wait(50);
    EV_PlaySoundSlot(0, 760, 1800);
    const VECTOR from = Above(lirra, 120.0f, 200.0f, -60.0f);
    const VECTOR down = Above(lirra, 0.0f, 80.0f, 0.0f);
    EV_MoveEntity(TaskFromHandle(g_ev0066Sparkle), from.x, from.y, from.z, down.x, down.y, down.z, 100);
    EV_Wait(95);
    const VECTOR close = Above(lirra, 0.0f, 5.0f, 0.0f);
    const VECTOR away = Above(lirra, 0.0f, 180.0f, 0.0f);
    EV_SetPosition(TaskFromHandle(g_ev0066Sparkle), close.x, close.y, close.z);
    EV_MoveEntity(TaskFromHandle(g_ev0066Sparkle), close.x, close.y, close.z, away.x, away.y, away.z, 230);
    EV_Wait(1);

    // 5. Her cry; the white comes and stays.
    EV_PlayVoice(916);
    EV_Wait(1);
    MouthOn(lirra, "Aaaaa");
    EV_CameraAimEntity(1, 0, lirra, 0.0f, 6.0f, 0.0f, 0);
    EV_CameraOrbit(0, 200, lirra, 12.0f, 0xF400, 0x6000, 0, 10.0f, 0xF400, 0x6000 + 9102, 0, 10.0f);
    EV_CreateScreenFlash(60, 30, 0);
    EV_Wait(90);

    // 6.
    EV_StopMovers();
    EV_ClearPaths(lirra);
    DestroySparkle();
    EV_DeleteModelSlot(kObjectSlot);
}

void Ev0066End() {
    EV_FreeSoundSlots();
    EV_ClearPaths(EV_GetCharacter(kEv0066Lirra));
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_StopMovers();
    DestroySparkle();
    EV_DeleteModelSlot(kObjectSlot);
    EV_ResetCharacter(kEv0066Lirra);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0066_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0066Play();
    else if (phase == kEventPhaseEnd)
        Ev0066End();
}

constexpr EventTexlistEntry kEv0066Texlists[] = {
    {nullptr, nullptr},
};

} // namespace

extern const EventHeader Ev0066Header;
const EventHeader Ev0066Header = {ev0066_Main, kEv0066Texlists};
