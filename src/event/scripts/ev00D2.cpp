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

constexpr int32_t kEv00D2Dunmo = 7;
constexpr int32_t kEv00D2Stance = 23;
constexpr int32_t kEv00D2Gait = 16;
constexpr int32_t kEv00D2SoundBankRow = 87;
constexpr int32_t kEv00D2Music = 76;
constexpr int32_t kEv00D2HopSound = 1334;
constexpr VECTOR kEv00D2EndAt = {369.65f, 0.01f, 1003.42f};
constexpr int32_t kEv00D2EndAngleY = 33678;

const char* const kEv00D2Japanese[] = {
    "\aGuribo! Doko e iku n da!",
    "\aKuruma no shita ni haitta na...",
    "\aMatte kure, Guribo!",
};
const char* const kEv00D2English[] = {
    "\aGribbo! Where are you going?",
    "\aHe went under that car...",
    "\aWait for me, Gribbo!",
};
const char* const kEv00D2French[] = {
    "\aGribbo ! Ou vas-tu ?",
    "\aIl est passe sous cette voiture...",
    "\aAttends-moi, Gribbo !",
};
const char* const kEv00D2Spanish[] = {
    "\aGribbo! Adonde vas?",
    "\aSe ha metido debajo de ese coche...",
    "\aEsperame, Gribbo!",
};
const char* const kEv00D2German[] = {
    "\aGribbo! Wo willst du hin?",
    "\aEr ist unter das Auto gehuepft...",
    "\aWarte auf mich, Gribbo!",
};

// The Japanese and English clips differ in length: one mouth string per voice language.
constexpr const char* kEv00D2MouthJa[] = {"AoiAo0ia0", "Kuaeoi0aia0a", "Ma0eue0Ao0"};
constexpr const char* kEv00D2MouthEn[] = {"EeoWeaoio0", "Heeueaa0", "Weo0ioAo0"};

// Italian has no subtitles: the sixth entry stays empty.
constexpr EventSubtitleTable kEv00D2Subtitles = {
    {kEv00D2Japanese, kEv00D2English, kEv00D2French, kEv00D2Spanish, kEv00D2German, nullptr}, 3};

TaskHandle g_ev00D2Frog;

// The frog's texture list, filled from its archive when the event loads.
constexpr uint32_t kEv00D2FrogTextures = 4;
TEXNAME g_ev00D2FrogTextures[kEv00D2FrogTextures] = {};
TEXLIST g_ev00D2FrogTexList = {g_ev00D2FrogTextures, kEv00D2FrogTextures};

ACTION* DunmoAction(int32_t entry) {
    return CharacterActionListEntry(kEv00D2Dunmo, entry);
}

// A spoken line timed by the script: the speaker's lips for this voice language, the clip, its subtitle.
void Ev00D2Speak(Task* speaker, int32_t line, int32_t clip) {
    EV_SetMouthText(speaker, EV_PickMouth(kEv00D2MouthJa[line], kEv00D2MouthEn[line]));
    EV_PlayVoice(clip);
    EV_ShowMsg(EV_SubtitleLine(kEv00D2Subtitles, line));
}

void Ev00D2Play() {
    g_ev00D2Frog = TaskHandle{};
    LoadSEBank(kEv00D2SoundBankRow);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00D2Music);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    TEXLIST* frogTex = &g_ev00D2FrogTexList;

    EV_SetPosition(dunmo, 484.97f, 0.01f, 884.87f);
    EV_SetAngle(dunmo, 0, 55109, 0);
    EV_QueueAction(dunmo, DunmoAction(kEv00D2Stance), dunmoTex, 1.0f, 1, 32);

    EV_CameraMove(0, 0, 463.97f, 15.14f, 886.1f);
    EV_CameraTurn(0, 0, 65305, 49348, 0);
    EV_CameraMove(0, 10, 468.96f, 15.03f, 885.89f);
    EV_Wait(15);

    EV_CreateObject(&g_ev00D2Frog, 431.62f, 1.51f, 926.68f, 0, 25989, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00D2Frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(false), frogTex, 1.0f, 1, 0);

    EV_CameraMove(0, 0, 501.46f, 14.35f, 854.72f);
    EV_CameraTurn(0, 0, 64537, 24772, 0);
    EV_Wait(10);
    EV_CameraMove(0, 30, 449.68f, 7.18f, 908.5f);
    EV_Wait(40);

    EV_QueueAction(frog, GetFrogAction(true), frogTex, 1.0f, 1, 0);
    EV_Wait(50);

    EV_PlaySE(kEv00D2HopSound, 0, 0, 0);
    if (frog != nullptr) {
        const VECTOR at = frog->work->position;
        EV_MoveEntity(frog, at.x, at.y, at.z, 344.7f, 1.51f, 994.21f, 300);
    }
    for (int32_t i = 0; i < 3; ++i) {
        EV_Wait(30);
        EV_PlaySE(kEv00D2HopSound, 0, 0, 0);
    }
    EV_Wait(20);

    EV_CameraMove(0, 0, 469.22f, 15.12f, 882.45f);
    EV_CameraTurn(0, 0, 64537, 46788, 0);
    Ev00D2Speak(dunmo, 0, 1326);
    EV_WaitVoice();
    EV_StopMouth(dunmo);
    EV_MsgClose();

    EV_StopEntityMovers(EV_ObjectOf(&g_ev00D2Frog));
    EV_FreeObject(&g_ev00D2Frog);

    EV_ClearMove(dunmo);
    EV_ClearActions(dunmo);
    EV_QueueAction(dunmo, DunmoAction(kEv00D2Gait), dunmoTex, 1.0f, 1, 20);
    EV_Wait(2);
    EV_MoveToPointEx(dunmo, 369.59f, 0.01f, 1003.5f, 0.5f, 0.06f);
    EV_Wait(10);

    EV_CameraTurn(0, 80, 64537, 24004, 0);
    EV_CameraMove(0, 80, 469.22f, 15.12f, 882.45f);
    EV_Wait(160);

    EV_QueueAction(dunmo, DunmoAction(kEv00D2Stance), dunmoTex, 1.0f, 1, 0);
    EV_Wait(13);

    EV_CameraMove(0, 0, 409.08f, 39.91f, 960.88f);
    EV_CameraTurn(0, 0, 59730, 23859, 0);
    EV_ClearMove(dunmo);
    EV_SetPosition(dunmo, 369.65f, 0.01f, 1003.42f);
    EV_SetAngle(dunmo, 0, 28998, 0);
    EV_Wait(1);

    EV_SetMouthText(dunmo, EV_PickMouth(kEv00D2MouthJa[1], kEv00D2MouthEn[1]));
    EV_PlayVoice(1327);
    EV_ShowMsgWait(0, EV_SubtitleLine(kEv00D2Subtitles, 1));
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kPoint), dunmoTex, 0.5f, 1, 30);
    EV_Wait(1);

    EV_CameraMove(0, 100, 409.26f, 58.67f, 915.86f);
    EV_CameraTurn(0, 100, 58323, 25119, 0);
    EV_Wait(30);

    Ev00D2Speak(dunmo, 2, 1328);
    EV_Wait(10);
    EV_QueueAction(dunmo, DunmoAction(kEv00D2Stance), dunmoTex, 1.0f, 1, 32);
    EV_WaitVoice();
    EV_StopMouth(dunmo);
    EV_MsgClose();
    EV_Wait(1);
}

// Whatever phase 1 reached: nothing of the frog left, Dunmo standing at the car, camera and pads back.
void Ev00D2Finish() {
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(0);
    EV_FreeObject(&g_ev00D2Frog);
    Task* dunmo = EV_GetCharacter(0);
    PlaceFacing(dunmo, kEv00D2EndAt, kEv00D2EndAngleY);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00D2(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00D2Play();
    else if (phase == kEventPhaseEnd)
        Ev00D2Finish();
}

// The frog's list is loaded with the event; Dunmo's own lists are the character's.
EventTexlistEntry g_ev00D2Texlists[] = {{"FROG", &g_ev00D2FrogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00D2Header;
const EventHeader Ev00D2Header = {ev00D2, g_ev00D2Texlists};
