// Event 0x0D9, the frog in the tank (Cobbrith stage, when its switch 20 turns on): Dunmo spots Gribbo
// swimming to and fro behind the tank's glass. Play continues with Dunmo before the tank.
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "event/eventspecialactors.h"
#include "lib3d/types.h"
#include "music.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kDunmo = 7;
constexpr int32_t kStance = 23;
constexpr int32_t kMusic = 79;
constexpr int32_t kBubbleSound = 757;
constexpr int32_t kSwimFrames = 150;
constexpr int32_t kBubbleEvery = 30;
constexpr VECTOR kSwimFrom = {690.0f, 14.0f, -690.0f};
constexpr VECTOR kSwimTo = {745.0f, 14.0f, -690.0f};
constexpr VECTOR kEndAt = {717.07f, 2.0f, -647.96f};
constexpr int32_t kEndAngleY = 39726;

const char* const kJapanese[] = {"\aA! Guribo!", "\aSonna tokoro de nani shite n da!"};
const char* const kEnglish[] = {"\aAh! Gribbo!", "\aWhat are you doing in there?"};
const char* const kFrench[] = {"\aAh ! Gribbo !", "\aQu'est-ce que tu fais la-dedans ?"};
const char* const kSpanish[] = {"\aAh! Gribbo!", "\aQue haces ahi dentro?"};
const char* const kGerman[] = {"\aAh! Gribbo!", "\aWas machst du denn da drin?"};
constexpr EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 2};
constexpr const char* kMouthJa[] = {"A0Uio0", "Oaooooeaiieaa0"};
constexpr const char* kMouthEn[] = {"A0Eio0", "Ouaeuoiee0"};

constexpr uint32_t kFrogTextures = 4;
TEXNAME g_frogTextures[kFrogTextures] = {};
TEXLIST g_frogTexList = {g_frogTextures, kFrogTextures};

TaskHandle g_frog;

// One swim along the tank, a bubble every 30 frames.
void Swim(Task* frog, const VECTOR& from, const VECTOR& to) {
    EV_MoveEntity(frog, from.x, from.y, from.z, to.x, to.y, to.z, kSwimFrames);
    for (int32_t f = 0; f < kSwimFrames; f += kBubbleEvery) {
        EV_PlaySE(kBubbleSound, 0, 0, 0);
        EV_Wait(kBubbleEvery);
    }
}

void Speak(Task* dunmo, int32_t line, int32_t clip) {
    EV_SetMouthText(dunmo, EV_PickMouth(kMouthJa[line], kMouthEn[line]));
    EV_PlayVoice(clip);
    EV_ShowMsgWait(60, EV_SubtitleLine(kSubtitles, line));
    EV_WaitVoice();
    EV_StopMouth(dunmo);
}

void Play() {
    g_frog = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    EV_SetPosition(dunmo, kEndAt.x, kEndAt.y, kEndAt.z);
    EV_SetAngle(dunmo, 0, kEndAngleY, 0);
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), GetLinkedTexList("DUNMO"), 1.0f, 1, 0);

    EV_CreateObjectFunc(&g_frog, EV_CreateWeldActorD, kSwimFrom.x, kSwimFrom.y, kSwimFrom.z, 0, 0x4000, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(false), &g_frogTexList, 1.0f, 1, 0);

    EV_CameraMove(0, 0, 717.0f, 22.0f, -610.0f);
    EV_CameraAimPoint(0, 0, 717.0f, 12.0f, -690.0f, 0);
    Swim(frog, kSwimFrom, kSwimTo);

    EV_CameraAimOff();
    EV_CameraMove(0, 0, 700.0f, 12.0f, -628.0f);
    EV_CameraAimEntity(0, 0, dunmo, 0.0f, 6.0f, 0.0f, 0);
    SetBGM(kMusic);
    Speak(dunmo, 0, 1344);
    EV_MsgTextOut();
    EV_CameraAimOff();
    EV_CameraMove(0, 0, 717.0f, 22.0f, -610.0f);
    EV_CameraAimPoint(0, 0, 717.0f, 12.0f, -690.0f, 0);
    Swim(frog, kSwimFrom, kSwimTo);
    Speak(dunmo, 1, 1345);
    EV_MsgClose();
    EV_Wait(30);
}

void Finish() {
    EV_StopMovers();
    EV_FreeObject(&g_frog);
    EV_StopVoice();
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    EV_SetPosition(dunmo, kEndAt.x, kEndAt.y, kEndAt.z);
    EV_SetAngle(dunmo, 0, kEndAngleY, 0);
    EV_Wait(1);
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00D9(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Finish();
}

EventTexlistEntry g_texlists[] = {{"FROG", &g_frogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00D9Header;
const EventHeader Ev00D9Header = {ev00D9, g_texlists};
