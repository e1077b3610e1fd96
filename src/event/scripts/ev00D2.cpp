// Event 0x0D2, the frog under the car (Quembry hub field): Gribbo hops off across the street and under a
// parked car; Dunmo runs after him, stops at the car and calls. Play continues with Dunmo at the car.
#include "content/dunmoeventart.h"
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kDunmo = 7;
constexpr int32_t kStance = 23;
constexpr int32_t kGait = 16;
constexpr int32_t kSoundBankRow = 87;
constexpr int32_t kMusic = 76;
constexpr int32_t kHopSound = 1334;
constexpr VECTOR kEndAt = {369.65f, 0.01f, 1003.42f};
constexpr int32_t kEndAngleY = 33678;

const char* const kJapanese[] = {
    "\aGuribo! Doko e iku n da!",
    "\aKuruma no shita ni haitta na...",
    "\aMatte kure, Guribo!",
};
const char* const kEnglish[] = {
    "\aGribbo! Where are you going?",
    "\aHe went under that car...",
    "\aWait for me, Gribbo!",
};
const char* const kFrench[] = {
    "\aGribbo ! Ou vas-tu ?",
    "\aIl est passe sous cette voiture...",
    "\aAttends-moi, Gribbo !",
};
const char* const kSpanish[] = {
    "\aGribbo! Adonde vas?",
    "\aSe ha metido debajo de ese coche...",
    "\aEsperame, Gribbo!",
};
const char* const kGerman[] = {
    "\aGribbo! Wo willst du hin?",
    "\aEr ist unter das Auto gehuepft...",
    "\aWarte auf mich, Gribbo!",
};

// The Japanese and English clips differ in length: one mouth string per voice language.
constexpr const char* kMouthJa[] = {"AoiAo0ia0", "Kuaeoi0aia0a", "Ma0eue0Ao0"};
constexpr const char* kMouthEn[] = {"EeoWeaoio0", "Heeueaa0", "Weo0ioAo0"};

// Italian has no subtitles: the sixth entry stays empty.
constexpr EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 3};

TaskHandle g_frog;

// The frog's texture list, filled from its archive when the event loads.
constexpr uint32_t kFrogTextures = 4;
TEXNAME g_frogTextures[kFrogTextures] = {};
TEXLIST g_frogTexList = {g_frogTextures, kFrogTextures};

ACTION* DunmoAction(int32_t entry) {
    return CharacterActionListEntry(kDunmo, entry);
}

// A spoken line timed by the script: the speaker's lips for this voice language, the clip, its subtitle.
void Speak(Task* speaker, int32_t line, int32_t clip) {
    EV_SetMouthText(speaker, EV_PickMouth(kMouthJa[line], kMouthEn[line]));
    EV_PlayVoice(clip);
    EV_ShowMsg(EV_SubtitleLine(kSubtitles, line));
}

void Play() {
    g_frog = TaskHandle{};
    LoadSEBank(kSoundBankRow);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kMusic);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    TEXLIST* frogTex = &g_frogTexList;

    EV_SetPosition(dunmo, 484.97f, 0.01f, 884.87f);
    EV_SetAngle(dunmo, 0, 55109, 0);
    EV_QueueAction(dunmo, DunmoAction(kStance), dunmoTex, 1.0f, 1, 32);

    EV_CameraMove(0, 0, 463.97f, 15.14f, 886.1f);
    EV_CameraTurn(0, 0, 65305, 49348, 0);
    EV_CameraMove(0, 10, 468.96f, 15.03f, 885.89f);
    EV_Wait(15);

    EV_CreateObject(&g_frog, 431.62f, 1.51f, 926.68f, 0, 25989, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(false), frogTex, 1.0f, 1, 0);

    EV_CameraMove(0, 0, 501.46f, 14.35f, 854.72f);
    EV_CameraTurn(0, 0, 64537, 24772, 0);
    EV_Wait(10);
    EV_CameraMove(0, 30, 449.68f, 7.18f, 908.5f);
    EV_Wait(40);

    EV_QueueAction(frog, GetFrogAction(true), frogTex, 1.0f, 1, 0);
    EV_Wait(50);

    EV_PlaySE(kHopSound, 0, 0, 0);
    if (frog != nullptr) {
        const VECTOR at = frog->work->position;
        EV_MoveEntity(frog, at.x, at.y, at.z, 344.7f, 1.51f, 994.21f, 300);
    }
    for (int32_t i = 0; i < 3; ++i) {
        EV_Wait(30);
        EV_PlaySE(kHopSound, 0, 0, 0);
    }
    EV_Wait(20);

    EV_CameraMove(0, 0, 469.22f, 15.12f, 882.45f);
    EV_CameraTurn(0, 0, 64537, 46788, 0);
    Speak(dunmo, 0, 1326);
    EV_WaitVoice();
    EV_StopMouth(dunmo);
    EV_MsgClose();

    EV_StopEntityMovers(EV_ObjectOf(&g_frog));
    EV_FreeObject(&g_frog);

    EV_ClearMove(dunmo);
    EV_ClearActions(dunmo);
    EV_QueueAction(dunmo, DunmoAction(kGait), dunmoTex, 1.0f, 1, 20);
    EV_Wait(2);
    EV_MoveToPointEx(dunmo, 369.59f, 0.01f, 1003.5f, 0.5f, 0.06f);
    EV_Wait(10);

    EV_CameraTurn(0, 80, 64537, 24004, 0);
    EV_CameraMove(0, 80, 469.22f, 15.12f, 882.45f);
    EV_Wait(160);

    EV_QueueAction(dunmo, DunmoAction(kStance), dunmoTex, 1.0f, 1, 0);
    EV_Wait(13);

    EV_CameraMove(0, 0, 409.08f, 39.91f, 960.88f);
    EV_CameraTurn(0, 0, 59730, 23859, 0);
    EV_ClearMove(dunmo);
    EV_SetPosition(dunmo, 369.65f, 0.01f, 1003.42f);
    EV_SetAngle(dunmo, 0, 28998, 0);
    EV_Wait(1);

    EV_SetMouthText(dunmo, EV_PickMouth(kMouthJa[1], kMouthEn[1]));
    EV_PlayVoice(1327);
    EV_ShowMsgWait(0, EV_SubtitleLine(kSubtitles, 1));
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::Point), dunmoTex, 0.5f, 1, 30);
    EV_Wait(1);

    EV_CameraMove(0, 100, 409.26f, 58.67f, 915.86f);
    EV_CameraTurn(0, 100, 58323, 25119, 0);
    EV_Wait(30);

    Speak(dunmo, 2, 1328);
    EV_Wait(10);
    EV_QueueAction(dunmo, DunmoAction(kStance), dunmoTex, 1.0f, 1, 32);
    EV_WaitVoice();
    EV_StopMouth(dunmo);
    EV_MsgClose();
    EV_Wait(1);
}

// Whatever phase 1 reached: nothing of the frog left, Dunmo standing at the car, camera and pads back.
void Finish() {
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(0);
    EV_FreeObject(&g_frog);
    Task* dunmo = EV_GetCharacter(0);
    EV_SetPosition(dunmo, kEndAt.x, kEndAt.y, kEndAt.z);
    EV_SetAngle(dunmo, 0, kEndAngleY, 0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00D2(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Finish();
}

// The frog's list is loaded with the event; Dunmo's own lists are the character's.
EventTexlistEntry g_texlists[] = {{"FROG", &g_frogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00D2Header;
const EventHeader Ev00D2Header = {ev00D2, g_texlists};
