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

// Stages the scene with three actors: Dunmo in event slot 0, Kipo created in slot 3 and the frog
// held through a task handle. Ev00D3Play moves the frog from one mover to the next, first carried
// by Kipo, then flying in two legs, while spoken lines and waits pace Dunmo's run and fall.
// Ev00D3Finish, called by ev00D3 for the end phase, stops the movers, removes Kipo and the frog
// and places Dunmo where the lunge was aimed, so it serves a finished scene and one cut short
// alike.
constexpr int32_t kEv00D3Dunmo = 7;
constexpr int32_t kEv00D3Stance = 23;
constexpr int32_t kEv00D3Gait = 16;
constexpr int32_t kEv00D3KipoSlot = 3;
constexpr int32_t kEv00D3SoundBankRow = 88;
constexpr int32_t kEv00D3SoundSlots = 5;
constexpr int32_t kEv00D3Music = 90;
constexpr int32_t kFallSound = 1333;
constexpr int32_t kEv00D3Vibration = 10;
constexpr VECTOR kEv00D3EndAt = {23.47f, 72.0195f, 203.18f};
constexpr int32_t kEv00D3EndAngleY = 30889;
// Shares x, y and facing with the end spot and differs only in z, so Dunmo's run and lunge both go
// straight down the z axis towards Kipo.
constexpr VECTOR kEv00D3DunmoFrom = {23.47f, 72.0195f, 263.18f};
constexpr VECTOR kEv00D3KipoAt = {23.47f, 72.0195f, 185.0f};
constexpr VECTOR kFrogInHands = {0.0f, 6.0f, -3.0f};
constexpr VECTOR kFrogLeapTop = {10.0f, 90.0f, 170.0f};
constexpr VECTOR kFrogLanding = {45.0f, 72.5f, 140.0f};
constexpr int32_t kEv00D3ShakeTurns = 25;
constexpr int32_t kShakeAngleY = 0x8000;

const char* const kEv00D3Japanese[] = {
    "\aOi! Sore wa ore no Guribo da!",
    "\aKaeshite kure!",
    "\aA, abarenai de!",
    "\aMate, Guribo!",
    "\aUwaa!",
    "\aItate...",
};
const char* const kEv00D3English[] = {
    "\aHey! That's my Gribbo!", "\aGive him back!", "\aHey, stop wriggling!",
    "\aWait, Gribbo!",          "\aWhoaaa!",        "\aOuch...",
};
const char* const kEv00D3French[] = {
    "\aHe ! C'est mon Gribbo !", "\aRends-le-moi !", "\aHe, arrete de gigoter !",
    "\aAttends, Gribbo !",       "\aOuaaah !",       "\aAie...",
};
const char* const kEv00D3Spanish[] = {
    "\aEh! Ese es mi Gribbo!", "\aDevuelvemelo!", "\aEh, no te muevas tanto!",
    "\aEspera, Gribbo!",       "\aUaaah!",        "\aAy...",
};
const char* const kEv00D3German[] = {
    "\aHe! Das ist mein Gribbo!", "\aGib ihn zurueck!", "\aHe, hoer auf zu zappeln!",
    "\aWarte, Gribbo!",           "\aWaaah!",           "\aAutsch...",
};
constexpr int32_t kEv00D3Lines = 6;
constexpr EventSubtitleTable kEv00D3Subtitles = {
    {kEv00D3Japanese, kEv00D3English, kEv00D3French, kEv00D3Spanish, kEv00D3German, nullptr}, kEv00D3Lines};
// Voice clips, a separate use from kFallSound: both contain 1333, but that constant goes to
// EV_PlaySoundSlot.
constexpr int32_t kEv00D3Clips[kEv00D3Lines] = {1329, 1330, 1331, 1332, 1333, 1334};
constexpr int32_t kEv00D3Speakers[kEv00D3Lines] = {0, 0, kEv00D3KipoSlot, 0, 0, 0};
constexpr const char* kEv00D3MouthJa[kEv00D3Lines] = {"Oi0Oeaooeuioa", "Aeieue", "A0aaeaie",
                                                      "Ae0Uio",        "Uaa",    "Iae"};
constexpr const char* kEv00D3MouthEn[kEv00D3Lines] = {"Ei0Aaioa", "Iiia", "Ei0oioi", "Ei0Io", "Oaa", "Au"};

constexpr uint32_t kEv00D3FrogTextures = 4;
TEXNAME g_ev00D3FrogTextures[kEv00D3FrogTextures] = {};
TEXLIST g_ev00D3FrogTexList = {g_ev00D3FrogTextures, kEv00D3FrogTextures};

TaskHandle g_ev00D3Frog;

void Ev00D3Speak(int32_t line) {
    Task* speaker = EV_GetCharacter(kEv00D3Speakers[line]);
    SpeakSubtitleLine(speaker, kEv00D3MouthJa[line], kEv00D3MouthEn[line], kEv00D3Clips[line], 40,
                      kEv00D3Subtitles, line);
}

// A hand-held shake of the shot: turns of 5 or 6 frames a few hundred units to either side.
void Ev00D3Shake() {
    for (int32_t i = 0; i < kEv00D3ShakeTurns; ++i) {
        // The swing shrinks by 8 a turn while changing sides: +300, -292, +284, down to +108 at i
        // = 24, where the shake stops short of fading out.
        const int32_t side = (i % 2 == 0 ? 1 : -1) * (300 - i * 8);
        // Turns of 5 and 6 frames get waits of 3 and 4, so each new turn begins two frames before
        // the last would end. The 25 turns take 13 * 3 + 12 * 4 = 87 frames.
        const int32_t frames = 5 + (i % 2);
        EV_CameraTurn(0, frames, 0xF400, kShakeAngleY + side, 0);
        EV_Wait(frames - 2);
    }
}

void Ev00D3Play() {
    g_ev00D3Frog = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    LoadSEBank(kEv00D3SoundBankRow);
    EV_AllocSoundSlots(kEv00D3SoundSlots);
    SetBGM(kEv00D3Music);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    Task* kipo = EV_CreateCharacter(kEv00D3KipoSlot, KipoMain, kEv00D3KipoAt.x, kEv00D3KipoAt.y,
                                    kEv00D3KipoAt.z, 0, 0, 0);
    EV_Wait(1);
    EV_SetAngle(kipo, 0, 0, 0);
    PlaceFacing(dunmo, kEv00D3DunmoFrom, kEv00D3EndAngleY);

    EV_CreateObjectFunc(&g_ev00D3Frog, EV_CreateWeldActorD, kEv00D3KipoAt.x, kEv00D3KipoAt.y + kFrogInHands.y,
                        kEv00D3KipoAt.z, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00D3Frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(true), &g_ev00D3FrogTexList, 1.0f, 1, 0);
    // The carry has no end of its own; it lasts until EV_StopEntityMovers below.
    EV_CarryEntity(frog, kFrogInHands.x, kFrogInHands.y, kFrogInHands.z, kEventMoverEndless, kipo);

    EV_CameraMove(0, 0, 45.0f, 88.0f, 240.0f);
    EV_CameraAimEntity(0, 0, dunmo, 0.0f, 6.0f, 0.0f, 0);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00D3Dunmo, kEv00D3Gait), dunmoTex, 1.0f, 1, 10);
    // The goal lies 25 units in front of Kipo, at z 210, so Dunmo stops short of him after a run
    // of 53.18.
    EV_MoveToPointEx(dunmo, kEv00D3KipoAt.x, kEv00D3KipoAt.y, kEv00D3KipoAt.z + 25.0f, 1.2f, 0.1f);
    Ev00D3Speak(0);
    // The first line is spoken during the run; this wait covers the case that the run outlasts it.
    EV_WaitMove(dunmo);
    EV_ClearMove(dunmo);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00D3Dunmo, kEv00D3Stance), dunmoTex, 1.0f, 1, 16);
    EV_LookAtEntity(kipo, dunmo, 0.0f, 4.0f, 0.0f);
    EV_CameraAimEntity(0, 20, kipo, 0.0f, 5.0f, 0.0f, 0);
    Ev00D3Speak(1);
    Ev00D3Speak(2);
    EV_LookOff(kipo);
    EV_MsgTextOut();

    // The frog wriggles free and leaps over Dunmo's head.
    EV_StopEntityMovers(frog);
    if (frog != nullptr) {
        // The leap starts from where the carry left the frog, not from a fixed point, so it does
        // not jump. The null check guards this read of the task's work data.
        const VECTOR f = frog->work->position;
        EV_MoveEntity(frog, f.x, f.y, f.z, kFrogLeapTop.x, kFrogLeapTop.y, kFrogLeapTop.z, 30);
    }
    EV_CameraAimEntity(0, 10, frog, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(30);
    // The second leg begins at the exact top of the first, whose 30 frames have just been waited
    // out. Its own 40 frames run under the next spoken line.
    EV_MoveEntity(frog, kFrogLeapTop.x, kFrogLeapTop.y, kFrogLeapTop.z, kFrogLanding.x, kFrogLanding.y,
                  kFrogLanding.z, 40);
    Ev00D3Speak(3);

    // Dunmo lunges after it and lands flat on the ground.
    EV_CameraAimOff();
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kDespair), dunmoTex, 1.0f, 0, 6);
    // Only 6.82 units remain from the stopping point at z 210 to the end spot at 203.18, and the
    // shout below gives the lunge its time.
    EV_MoveToPointEx(dunmo, kEv00D3EndAt.x, kEv00D3EndAt.y, kEv00D3EndAt.z, 1.6f, 0.2f);
    Ev00D3Speak(4);
    EV_ClearMove(dunmo);
    EV_PlaySoundSlot(0, kFallSound, 60);
    StartVibration(0, kEv00D3Vibration);
    Ev00D3Shake();
    EV_Wait(20);
    Ev00D3Speak(5);
    EV_MsgClose();
    EV_Wait(30);
}

void Ev00D3Finish() {
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_FreeObject(&g_ev00D3Frog);
    // Kipo exists only for this scene, so he is reset and then deleted, after the movers that may
    // still refer to him have stopped.
    EV_ResetCharacter(kEv00D3KipoSlot);
    EV_DeleteCharacter(kEv00D3KipoSlot);
    EV_FreeSoundSlots();
    EV_StopVoice();
    // A fresh vibration of the shortest length cuts a running one short.
    StartVibration(0, 0);
    // Dunmo is reset before he is placed, and the frame after it lets the new position take hold
    // before the phase returns.
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    PlaceFacing(dunmo, kEv00D3EndAt, kEv00D3EndAngleY);
    EV_Wait(1);
}

void ev00D3(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00D3Play();
    else if (phase == kEventPhaseEnd)
        Ev00D3Finish();
}

// Names the list that Play hands to the frog's action; the null pair closes the table.
EventTexlistEntry g_ev00D3Texlists[] = {{"FROG", &g_ev00D3FrogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00D3Header;
const EventHeader Ev00D3Header = {ev00D3, g_ev00D3Texlists};
