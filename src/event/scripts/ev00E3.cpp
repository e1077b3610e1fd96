// Event 0x0E3, the close of Dunmo's story (Quembry hub field): Dunmo and Gribbo, the frog plain again,
// walk off along the quiet street together and the screen fades to black. The street's ambient sound is
// off while it plays.
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventscript.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirrascript.h"
#include "lib3d/types.h"
#include "music.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// Walks two actors down a street and fades out before they stop. The play phase takes Dunmo's
// starting position once and derives the frog's place, the camera points and both walk targets
// from it. The walk's 300 frames are split into a stretch in full view and a last stretch under
// the fade. The ambient sound setting is a story byte, not part of the scene's own state, so the
// end phase has to switch it on again as well as clear up.
constexpr int32_t kEv00E3Dunmo = 7;
constexpr int32_t kEv00E3Stance = 23;
constexpr int32_t kEv00E3Gait = 16;
constexpr int32_t kEv00E3Music = 76;
constexpr uint8_t kAmbientOff = 0, kAmbientOn = 1;
constexpr int32_t kEv00E3WalkFrames = 300;
// Longer than the 60 frames the fade needs at its step of 1/60, which leaves 30 frames of black
// before play ends.
constexpr int32_t kFadeFrames = 90;
constexpr float kEv00E3FadeStep = 1.0f / 60.0f;
constexpr VECTOR kFrogFromDunmo = {8.0f, 1.5f, 4.0f};
// Added to both starting points, so the two paths are parallel. Over 300 frames the frog covers
// 120 / 300 = 0.4 units a frame.
constexpr VECTOR kEv00E3Walk = {0.0f, 0.0f, 120.0f}; // along the street from where he stands

constexpr uint32_t kEv00E3FrogTextures = 4;
TEXNAME g_ev00E3FrogTextures[kEv00E3FrogTextures] = {};
TEXLIST g_ev00E3FrogTexList = {g_ev00E3FrogTextures, kEv00E3FrogTextures};

TaskHandle g_ev00E3Frog;
TaskHandle g_ev00E3Fade;

void Ev00E3Play() {
    g_ev00E3Frog = TaskHandle{};
    g_ev00E3Fade = TaskHandle{};
    SetStoryByte(kAmbientSoundByte, kAmbientOff);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00E3Music);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00E3Dunmo, kEv00E3Stance), dunmoTex, 1.0f, 1, 0);

    const VECTOR frogAt = {at.x + kFrogFromDunmo.x, at.y + kFrogFromDunmo.y, at.z + kFrogFromDunmo.z};
    EV_CreateObjectFunc(&g_ev00E3Frog, EV_CreateWeldActorD, frogAt.x, frogAt.y, frogAt.z, 0, 0x4000, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00E3Frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(true), &g_ev00E3FrogTexList, 1.0f, 1, 0);

    // The pair from in front, then from behind as they walk off.
    EV_CameraMove(0, 0, at.x + 10.0f, at.y + 10.0f, at.z + 40.0f);
    // The aim stays on him through the camera's swing from front to back, and is released only in
    // the end phase.
    EV_CameraAimEntity(0, 0, dunmo, 0.0f, 5.0f, 0.0f, 0);
    EV_Wait(60);
    EV_CameraMove(1, 120, at.x - 12.0f, at.y + 16.0f, at.z - 30.0f);
    // Clears the stance queued earlier, so the gait does not have to wait behind it.
    EV_ClearActions(dunmo);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00E3Dunmo, kEv00E3Gait), dunmoTex, 1.0f, 1, 16);
    // Unlike the frog's move, this one is given no frame count. The waits below follow the frog's
    // 300 frames, not his arrival.
    EV_MoveToPoint(dunmo, at.x + kEv00E3Walk.x, at.y + kEv00E3Walk.y, at.z + kEv00E3Walk.z);
    EV_MoveEntity(frog, frogAt.x, frogAt.y, frogAt.z, frogAt.x + kEv00E3Walk.x, frogAt.y + kEv00E3Walk.y,
                  frogAt.z + kEv00E3Walk.z, kEv00E3WalkFrames);
    // 300 - 90 = 210 frames in view; the fade then starts while both are still under way.
    EV_Wait(kEv00E3WalkFrames - kFadeFrames);
    g_ev00E3Fade = MakeTaskHandle(EV_CreateFade(kEv00E3FadeStep, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(kFadeFrames);
    // Ends his walk order even if he has not reached the point. The end phase does the same for a
    // scene that stops earlier.
    EV_ClearMove(dunmo);
}

void Ev00E3Finish() {
    EV_StopMovers();
    EV_FreeObject(&g_ev00E3Frog);
    if (Task* fade = TaskFromHandle(g_ev00E3Fade)) DestroyTask(fade);
    g_ev00E3Fade = TaskHandle{};
    Task* dunmo = EV_GetCharacter(0);
    EV_ClearMove(dunmo);
    EV_ResetCharacter(0);
    // Undoes the switch made at the start of play; without it the street would stay silent after
    // the scene.
    SetStoryByte(kAmbientSoundByte, kAmbientOn);
    EV_Wait(1);
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00E3(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00E3Play();
    else if (phase == kEventPhaseEnd)
        Ev00E3Finish();
}

EventTexlistEntry g_ev00E3Texlists[] = {{"FROG", &g_ev00E3FrogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00E3Header;
const EventHeader Ev00E3Header = {ev00E3, g_ev00E3Texlists};
