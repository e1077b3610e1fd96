// Event 0x0D3, the frog and character 2 (Jundrel hub field): Dunmo runs to Kipo, who holds Gribbo; the
// frog wriggles free and leaps off, Dunmo lunges, misses and falls flat. Play continues where he fell.
#include "characters/players.h"
#include "content/dunmoeventart.h"
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "event/eventspecialactors.h"
#include "lib3d/types.h"
#include "music.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"
#include "vibration.h"

namespace {

constexpr int32_t kDunmo = 7;
constexpr int32_t kStance = 23;
constexpr int32_t kGait = 16;
constexpr int32_t kKipoSlot = 3;
constexpr int32_t kSoundBankRow = 88;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kMusic = 90;
constexpr int32_t kFallSound = 1333;
constexpr int32_t kVibration = 10;
constexpr VECTOR kEndAt = {23.47f, 72.0195f, 203.18f};
constexpr int32_t kEndAngleY = 30889;
constexpr VECTOR kDunmoFrom = {23.47f, 72.0195f, 263.18f};
constexpr VECTOR kKipoAt = {23.47f, 72.0195f, 185.0f};
constexpr VECTOR kFrogInHands = {0.0f, 6.0f, -3.0f};
constexpr VECTOR kFrogLeapTop = {10.0f, 90.0f, 170.0f};
constexpr VECTOR kFrogLanding = {45.0f, 72.5f, 140.0f};
constexpr int32_t kShakeTurns = 25;
constexpr int32_t kShakeAngleY = 0x8000;

const char* const kJapanese[] = {
    "\aOi! Sore wa ore no Guribo da!",
    "\aKaeshite kure!",
    "\aA, abarenai de!",
    "\aMate, Guribo!",
    "\aUwaa!",
    "\aItate...",
};
const char* const kEnglish[] = {
    "\aHey! That's my Gribbo!", "\aGive him back!", "\aHey, stop wriggling!",
    "\aWait, Gribbo!",          "\aWhoaaa!",        "\aOuch...",
};
const char* const kFrench[] = {
    "\aHe ! C'est mon Gribbo !", "\aRends-le-moi !", "\aHe, arrete de gigoter !",
    "\aAttends, Gribbo !",       "\aOuaaah !",       "\aAie...",
};
const char* const kSpanish[] = {
    "\aEh! Ese es mi Gribbo!", "\aDevuelvemelo!", "\aEh, no te muevas tanto!",
    "\aEspera, Gribbo!",       "\aUaaah!",        "\aAy...",
};
const char* const kGerman[] = {
    "\aHe! Das ist mein Gribbo!", "\aGib ihn zurueck!", "\aHe, hoer auf zu zappeln!",
    "\aWarte, Gribbo!",           "\aWaaah!",           "\aAutsch...",
};
constexpr int32_t kLines = 6;
constexpr EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr},
                                           kLines};
constexpr int32_t kClips[kLines] = {1329, 1330, 1331, 1332, 1333, 1334};
constexpr int32_t kSpeakers[kLines] = {0, 0, kKipoSlot, 0, 0, 0};
constexpr const char* kMouthJa[kLines] = {"Oi0Oeaooeuioa", "Aeieue", "A0aaeaie", "Ae0Uio", "Uaa", "Iae"};
constexpr const char* kMouthEn[kLines] = {"Ei0Aaioa", "Iiia", "Ei0oioi", "Ei0Io", "Oaa", "Au"};

constexpr uint32_t kFrogTextures = 4;
TEXNAME g_frogTextures[kFrogTextures] = {};
TEXLIST g_frogTexList = {g_frogTextures, kFrogTextures};

TaskHandle g_frog;

void Speak(int32_t line) {
    Task* speaker = EV_GetCharacter(kSpeakers[line]);
    EV_SetMouthText(speaker, EV_PickMouth(kMouthJa[line], kMouthEn[line]));
    EV_PlayVoice(kClips[line]);
    EV_ShowMsgWait(40, EV_SubtitleLine(kSubtitles, line));
    EV_WaitVoice();
    EV_StopMouth(speaker);
}

// A hand-held shake of the shot: turns of 5 or 6 frames a few hundred units to either side.
void Shake() {
    for (int32_t i = 0; i < kShakeTurns; ++i) {
        const int32_t side = (i % 2 == 0 ? 1 : -1) * (300 - i * 8);
        const int32_t frames = 5 + (i % 2);
        EV_CameraTurn(0, frames, 0xF400, kShakeAngleY + side, 0);
        EV_Wait(frames - 2);
    }
}

void Play() {
    g_frog = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    LoadSEBank(kSoundBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    SetBGM(kMusic);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    Task* kipo = EV_CreateCharacter(kKipoSlot, KipoMain, kKipoAt.x, kKipoAt.y, kKipoAt.z, 0, 0, 0);
    EV_Wait(1);
    EV_SetAngle(kipo, 0, 0, 0);
    EV_SetPosition(dunmo, kDunmoFrom.x, kDunmoFrom.y, kDunmoFrom.z);
    EV_SetAngle(dunmo, 0, kEndAngleY, 0);

    EV_CreateObjectFunc(&g_frog, EV_CreateWeldActorD, kKipoAt.x, kKipoAt.y + kFrogInHands.y, kKipoAt.z, 0, 0,
                        0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(true), &g_frogTexList, 1.0f, 1, 0);
    EV_CarryEntity(frog, kFrogInHands.x, kFrogInHands.y, kFrogInHands.z, kEventMoverEndless, kipo);

    EV_CameraMove(0, 0, 45.0f, 88.0f, 240.0f);
    EV_CameraAimEntity(0, 0, dunmo, 0.0f, 6.0f, 0.0f, 0);
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kGait), dunmoTex, 1.0f, 1, 10);
    EV_MoveToPointEx(dunmo, kKipoAt.x, kKipoAt.y, kKipoAt.z + 25.0f, 1.2f, 0.1f);
    Speak(0);
    EV_WaitMove(dunmo);
    EV_ClearMove(dunmo);
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), dunmoTex, 1.0f, 1, 16);
    EV_LookAtEntity(kipo, dunmo, 0.0f, 4.0f, 0.0f);
    EV_CameraAimEntity(0, 20, kipo, 0.0f, 5.0f, 0.0f, 0);
    Speak(1);
    Speak(2);
    EV_LookOff(kipo);
    EV_MsgTextOut();

    // The frog wriggles free and leaps over Dunmo's head.
    EV_StopEntityMovers(frog);
    if (frog != nullptr) {
        const VECTOR f = frog->work->position;
        EV_MoveEntity(frog, f.x, f.y, f.z, kFrogLeapTop.x, kFrogLeapTop.y, kFrogLeapTop.z, 30);
    }
    EV_CameraAimEntity(0, 10, frog, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(30);
    EV_MoveEntity(frog, kFrogLeapTop.x, kFrogLeapTop.y, kFrogLeapTop.z, kFrogLanding.x, kFrogLanding.y,
                  kFrogLanding.z, 40);
    Speak(3);

    // Dunmo lunges after it and lands flat on the ground.
    EV_CameraAimOff();
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::Despair), dunmoTex, 1.0f, 0, 6);
    EV_MoveToPointEx(dunmo, kEndAt.x, kEndAt.y, kEndAt.z, 1.6f, 0.2f);
    Speak(4);
    EV_ClearMove(dunmo);
    EV_PlaySoundSlot(0, kFallSound, 60);
    StartVibration(0, kVibration);
    Shake();
    EV_Wait(20);
    Speak(5);
    EV_MsgClose();
    EV_Wait(30);
}

void Finish() {
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_FreeObject(&g_frog);
    EV_ResetCharacter(kKipoSlot);
    EV_DeleteCharacter(kKipoSlot);
    EV_FreeSoundSlots();
    EV_StopVoice();
    // A fresh vibration of the shortest length cuts a running one short.
    StartVibration(0, 0);
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    EV_SetPosition(dunmo, kEndAt.x, kEndAt.y, kEndAt.z);
    EV_SetAngle(dunmo, 0, kEndAngleY, 0);
    EV_Wait(1);
}

void ev00D3(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Finish();
}

EventTexlistEntry g_texlists[] = {{"FROG", &g_frogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00D3Header;
const EventHeader Ev00D3Header = {ev00D3, g_texlists};
