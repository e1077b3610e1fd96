// Event 0x055 after Kipo clears the sand-board descent: the frog sits beside him, a glitter circles it and
// a white flash fills the screen, staying white until the end phase. The scene is staged from where the
// clear left Kipo (its places are kept relative to his), so the player is not moved.
#include "event/scripts/ev0055.h"

#include "event/evententity.h"
#include "event/eventfrog.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/scripts/kiposcenes.h"
#include "player/charext.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

// Stages a short meeting around wherever Kipo happens to stand. The play step measures how far he
// is from a reference spot and adds that offset to the camera poses, the glitter and the frog,
// then covers the screen in white and removes the actors behind it. The end step removes them
// again in case play stopped early, and takes the white away. Two getters let other code reach the
// actors through the same handles.
constexpr int32_t kEv0055SEBankRow = 87;
constexpr int32_t kEv0055PastTheme = 95;
constexpr int32_t kEv0055WindSound = 760;
constexpr Pose kEv0055KipoAt = {1365.49f, -7370.0f, -15515.7f, 0, 47817, 0};

constexpr int32_t kEv0055FrogTextures = 4;
TEXNAME g_ev0055FrogTextures[kEv0055FrogTextures];
TEXLIST g_ev0055FrogList = {g_ev0055FrogTextures, kEv0055FrogTextures};
const EventTexlistEntry kEv0055Texlists[] = {{"FROG", &g_ev0055FrogList}, {nullptr, nullptr}};

TaskHandle g_ev0055Glitter, g_ev0055Frog;
// Ev0055Play must set this before the first call to Ev0055At, which reads it.
VECTOR g_shift; // from the staged places to where Kipo stands

// Only the position is shifted. If Kipo stands 10 further along x than the reference, a shot at x
// 1445.2 moves to 1455.2, while its angles stay as written.
Pose Ev0055At(const Pose& p) {
    return {p.x + g_shift.x, p.y + g_shift.y, p.z + g_shift.z, p.ax, p.ay, p.az};
}

Task* Ev0055Frog() {
    return EV_ObjectOf(&g_ev0055Frog);
}

void Ev0055Play() {
    g_ev0055Glitter = g_ev0055Frog = TaskHandle{};
    LoadSEBank(kEv0055SEBankRow);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Task* kipo = KipoTask();
    // Without a Kipo task the reference spot itself is used, which makes the shift zero.
    const VECTOR stands =
        kipo != nullptr ? kipo->work->position : VECTOR{kEv0055KipoAt.x, kEv0055KipoAt.y, kEv0055KipoAt.z};
    g_shift = {stands.x - kEv0055KipoAt.x, stands.y - kEv0055KipoAt.y, stands.z - kEv0055KipoAt.z};
    const Pose kipoAt = Ev0055At(kEv0055KipoAt);
    Keep(&g_ev0055Glitter, EV_CreateSparklePoint(kipoAt.x, kipoAt.y, kipoAt.z));
    EV_SetGroundMode(TaskFromHandle(g_ev0055Glitter), 0);
    CameraCut(Ev0055At({1445.2f, -7368.68f, -15479.5f, 2816, 11643, 0}));
    SetBGM(kEv0055PastTheme);
    // This puts Kipo back where he already stands; what changes is his angle, now the one the
    // shots were laid out for.
    Place(kipo, kipoAt);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_CreateObject(&g_ev0055Frog, kipoAt.x, kipoAt.y, kipoAt.z, 0, kEv0055KipoAt.ay, 0);
    EV_Wait(1);
    EV_SetGroundMode(Ev0055Frog(), 0);
    EV_Wait(1);
    // The frog is set half a unit below Kipo's position as it is now, two frames after creation
    // and with its ground mode off so that the height holds.
    if (kipo != nullptr) {
        const VECTOR at = kipo->work->position;
        EV_SetPosition(Ev0055Frog(), at.x, at.y - 0.5f, at.z);
    }
    EV_SetAngle(Ev0055Frog(), 0, kEv0055KipoAt.ay, 0);
    SetAction(Ev0055Frog(), GetKipoSceneAction(EV_FrogModel(), 30, 0), &g_ev0055FrogList, 1.0f, kLoop, 1);
    EV_QueuePath(TaskFromHandle(g_ev0055Glitter), GetGlitterPath(), 2.8f, ScriptPathKeepPosition);
    EV_Wait(70);

    CameraCut(Ev0055At({1370.49f, -7367.7f, -15507.8f, 5888, 6779, 0}));
    SetAction(kipo, KipoMotion(32), KipoTexList(), 0.2f, kLoop, 0);
    EV_Wait(40);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 8);
    CameraCut(Ev0055At({1377.85f, -7368.08f, -15517.2f, 2035, 16164, 0}));
    // The pan is given 100 frames but the cut comes after 50, so only its first half is seen: z
    // gets to about -15519.7 of -15522.2.
    CameraGo(kLinear, 100, Ev0055At({1377.46f, -7368.08f, -15522.2f, 2035, 17218, 0}));
    EV_Wait(50);
    CameraCut(Ev0055At({1357.84f, -7366.31f, -15511.2f, 2803, 57154, 0}));

    // The flash.
    EV_SetMouthText(kipo, "ZZZZZZZZZZZZ");
    EV_PlayVoice(731);
    EV_CreateScreenFlash(60, 30, 0);
    EV_PlaySoundSlot(0, kEv0055WindSound, 1800);
    EV_SoundSlotVolume(0, -120, 120);
    // One frame less than the flash's 60 + 30. The actors are then removed behind the white, which
    // Ev0055Release takes down.
    EV_Wait(89);
    EV_ResetCharacter(kKipo);
    EV_FreeObject(&g_ev0055Frog);
    Drop(&g_ev0055Glitter);
}

void Ev0055Release() {
    EV_ResetCharacter(kKipo);
    // The path is cleared while the glitter still exists. After a full run the glitter is already
    // gone and the test skips this.
    if (Task* glitter = TaskFromHandle(g_ev0055Glitter)) EV_ClearPaths(glitter);
    Drop(&g_ev0055Glitter);
    EV_FreeObject(&g_ev0055Frog);
    EV_DeleteScreenFlash();
    EV_FreeSoundSlots();
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0055_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0055Play();
    else if (phase == kEventPhaseEnd)
        Ev0055Release();
}

// The handle is looked up on each call, so callers should ask again rather than keep the pointer
// across frames.
Task* ev0055_GetFrog() {
    return Ev0055Frog();
}
Task* ev0055_GetGlitter() {
    return TaskFromHandle(g_ev0055Glitter);
}

extern const EventHeader Event0055Header;
const EventHeader Event0055Header = {ev0055_main, kEv0055Texlists};
