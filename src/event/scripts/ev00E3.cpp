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

constexpr int32_t kDunmo = 7;
constexpr int32_t kStance = 23;
constexpr int32_t kGait = 16;
constexpr int32_t kMusic = 76;
constexpr uint8_t kAmbientOff = 0, kAmbientOn = 1;
constexpr int32_t kWalkFrames = 300;
constexpr int32_t kFadeFrames = 90;
constexpr float kFadeStep = 1.0f / 60.0f;
constexpr VECTOR kFrogFromDunmo = {8.0f, 1.5f, 4.0f};
constexpr VECTOR kWalk = {0.0f, 0.0f, 120.0f}; // along the street from where he stands

constexpr uint32_t kFrogTextures = 4;
TEXNAME g_frogTextures[kFrogTextures] = {};
TEXLIST g_frogTexList = {g_frogTextures, kFrogTextures};

TaskHandle g_frog;
TaskHandle g_fade;

void Play() {
    g_frog = TaskHandle{};
    g_fade = TaskHandle{};
    SetStoryByte(kAmbientSoundByte, kAmbientOff);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kMusic);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), dunmoTex, 1.0f, 1, 0);

    const VECTOR frogAt = {at.x + kFrogFromDunmo.x, at.y + kFrogFromDunmo.y, at.z + kFrogFromDunmo.z};
    EV_CreateObjectFunc(&g_frog, EV_CreateWeldActorD, frogAt.x, frogAt.y, frogAt.z, 0, 0x4000, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(true), &g_frogTexList, 1.0f, 1, 0);

    // The pair from in front, then from behind as they walk off.
    EV_CameraMove(0, 0, at.x + 10.0f, at.y + 10.0f, at.z + 40.0f);
    EV_CameraAimEntity(0, 0, dunmo, 0.0f, 5.0f, 0.0f, 0);
    EV_Wait(60);
    EV_CameraMove(1, 120, at.x - 12.0f, at.y + 16.0f, at.z - 30.0f);
    EV_ClearActions(dunmo);
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kGait), dunmoTex, 1.0f, 1, 16);
    EV_MoveToPoint(dunmo, at.x + kWalk.x, at.y + kWalk.y, at.z + kWalk.z);
    EV_MoveEntity(frog, frogAt.x, frogAt.y, frogAt.z, frogAt.x + kWalk.x, frogAt.y + kWalk.y,
                  frogAt.z + kWalk.z, kWalkFrames);
    EV_Wait(kWalkFrames - kFadeFrames);
    g_fade = MakeTaskHandle(EV_CreateFade(kFadeStep, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(kFadeFrames);
    EV_ClearMove(dunmo);
}

void Finish() {
    EV_StopMovers();
    EV_FreeObject(&g_frog);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = TaskHandle{};
    Task* dunmo = EV_GetCharacter(0);
    EV_ClearMove(dunmo);
    EV_ResetCharacter(0);
    SetStoryByte(kAmbientSoundByte, kAmbientOn);
    EV_Wait(1);
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00E3(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Finish();
}

EventTexlistEntry g_texlists[] = {{"FROG", &g_frogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00E3Header;
const EventHeader Ev00E3Header = {ev00E3, g_texlists};
