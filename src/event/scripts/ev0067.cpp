// Event 0x067: the white on which Lirra left Cobbrith clears slowly over the past field and she looks
// around a place she does not know: a look target swings left and right before her, then holds further
// ahead. Started by the past field's first scene of her story (past act 0); staged from where she stands.
#include "event/event.h"
#include "event/eventcamera.h"
#include "event/evententity.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/scripts/lirrascript.h"
#include "event/scripts/scenekit.h"

#include "lib3d/types.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

using scenekit::MoveFromTo;

namespace {

constexpr int32_t kEv0067Event = 0x067;
constexpr int32_t kEv0067Lirra = 0;
constexpr float kLookAhead = 30.0f;
constexpr float kLookFar = 60.0f;
constexpr float kEv0067LookHeight = 8.0f;
constexpr float kEv0067Swing = 20.0f;

TaskHandle g_ev0067White;
TaskHandle g_target;

void DestroyWhite() {
    if (Task* t = TaskFromHandle(g_ev0067White)) DestroyTask(t);
    g_ev0067White = TaskHandle{};
}

// The point `ahead` before her and `side` to her right (her facing taken from her angle).
VECTOR Before(const VECTOR& at, const VECTOR& ahead, float side) {
    const float dx = ahead.x - at.x, dz = ahead.z - at.z;
    const float length = dx * dx + dz * dz > 0.0f ? kLookAhead : 1.0f;
    return {ahead.x - dz / length * side, ahead.y, ahead.z + dx / length * side};
}

void Ev0067Play() {
    // 1. Under the white.
    g_ev0067White = TaskHandle{};
    g_target = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(97);
    EV_AllocSoundSlots(3);
    EV_ResetCharacter(kEv0067Lirra);
    Task* lirra = EV_GetCharacter(kEv0067Lirra);
    const VECTOR at = lirra != nullptr ? lirra->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    LirraPlace(lirra, at.x, at.y, at.z, 0x8000);
    VECTOR centre = AheadOf(lirra, kLookAhead);
    centre.y += kEv0067LookHeight;
    EV_CreateObject(&g_target, centre.x, centre.y, centre.z, 0, 0, 0);
    EV_Wait(1);
    Task* target = EV_ObjectOf(&g_target);
    EV_SetGroundMode(target, 0);
    LirraPlace(target, centre.x, centre.y, centre.z, 0);
    EV_PlaySoundSlot(1, 760, 90);
    g_ev0067White = MakeTaskHandle(EV_CreateFade(-0.0012f, 1.0f, 1.0f, 1.0f, 1.0f));
    EV_Wait(30);
    EV_SetFadeStep(TaskFromHandle(g_ev0067White), -0.016f);

    // 2. She stands in the clearing white.
    LirraPlace(lirra, at.x, at.y, at.z, 0x8000);
    EV_LookAtEntity(lirra, target, 0.0f, 0.0f, 0.0f);
    const VECTOR behind = AheadOf(lirra, -40.0f);
    CameraLook(1, 0, behind.x, behind.y + 30.0f, behind.z, at);
    CameraLook(1, 140, behind.x, behind.y + 12.0f, behind.z, at);
    EV_Wait(140);
    DestroyWhite();

    // 3. She glances left and right.
    const VECTOR front = AheadOf(lirra, 25.0f);
    CameraLook(1, 0, front.x, front.y + 10.0f, front.z, {at.x, at.y + 8.0f, at.z});
    CameraLook(1, 100, front.x, front.y + 6.0f, front.z, {at.x, at.y + 6.0f, at.z});
    const VECTOR left = Before(at, centre, -kEv0067Swing);
    const VECTOR right = Before(at, centre, kEv0067Swing);
    MoveFromTo(target, centre, left, 10);
    EV_Wait(12);
    MoveFromTo(target, left, centre, 8);
    EV_Wait(8);
    MoveFromTo(target, centre, right, 10);
    EV_Wait(12);
    MoveFromTo(target, right, centre, 8);
    EV_Wait(8);
    MoveFromTo(target, centre, left, 10);
    MouthOn(lirra, "Nnn");
    EV_PlayVoice(917);
    EV_ShowMsg(LirraLine(kEv0067Event, 0));
    EV_Wait(22);
    MoveFromTo(target, left, centre, 8);
    EV_Wait(8);

    // 4. She looks ahead and wonders.
    EV_LookOff(lirra);
    const VECTOR side = Before(at, AheadOf(lirra, 10.0f), 40.0f);
    CameraLook(1, 0, side.x, side.y + 20.0f, side.z, at);
    CameraLook(1, 130, side.x, side.y + 10.0f, side.z, at);
    EV_Wait(130);
    VECTOR far = AheadOf(lirra, kLookFar);
    far.y += kEv0067LookHeight;
    EV_LookAtEntity(lirra, target, 0.0f, 0.0f, 0.0f);
    EV_MoveEntity(target, far.x, far.y, far.z, far.x, far.y, far.z, 30);
    CameraLook(1, 0, front.x, front.y + 8.0f, front.z, {at.x, at.y + 7.0f, at.z});
    CameraLook(1, 90, front.x, front.y + 7.0f, front.z, {at.x, at.y + 7.0f, at.z});
    MouthOn(lirra, "Ooaai");
    EV_PlayVoice(918);
    EV_ShowMsg(LirraLine(kEv0067Event, 1));
    EV_Wait(190);
    EV_StopMouth(lirra);
}

void Ev0067End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(kEv0067Lirra);
    DestroyWhite();
    EV_StopVoice();
    // The look target goes with the event's tasks.
}

void ev0067_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0067Play();
    else if (phase == kEventPhaseEnd)
        Ev0067End();
}

constexpr EventTexlistEntry kEv0067Texlists[] = {
    {nullptr, nullptr},
};

} // namespace

extern const EventHeader Ev0067Header;
const EventHeader Ev0067Header = {ev0067_Main, kEv0067Texlists};
