// Event 0x046 in the jungle field: Dunmo comes stamping after his frog; Kipo catches it, it wriggles free
// and hops off with Dunmo behind it, and what it leaves in Kipo's hands is the red gem. Play resumes down
// the path from the clearing.
#include "characters/players.h"
#include "event/eventfrog.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kSEBankRow = 88;
constexpr int32_t kSoundSlots = 8;
constexpr int32_t kDunmosTheme = 90;
constexpr int32_t kDunmoSlot = 4;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kFirstVoice = 747;
constexpr int32_t kStomp = 1333, kGrab = 1334, kHops = 1335, kSlip = 1336, kBoing = 1337, kFlashTone = 760;
constexpr int32_t kFrogSecond = 1;

constexpr Pose kGemStart = {64.11f, -16.658f, 36.233f, 0, 0, 0};
constexpr Pose kDunmoStart = {-11.62f, 71.56f, 395.14f, 1363, 30559, 63890};
constexpr Pose kKipoStart = {29.08f, 72.02f, 177.29f, 0, 1024, 0};
constexpr VECTOR kKipoLifted = {29.08f, 78.02f, 177.29f};
constexpr VECTOR kKipoBack = {29.08f, 72.02f, 167.69f};
constexpr VECTOR kDunmoStops = {23.61f, 72.86f, 202.42f};
constexpr VECTOR kFrogFrom = {28.58f, 72.02f, 172.29f};
constexpr VECTOR kFrogUp = {27.88f, 74.04f, 177.33f};
constexpr VECTOR kFrogOver = {24.88f, 84.74f, 196.33f};
constexpr VECTOR kDunmoFrom = {23.47f, 72.02f, 203.18f};
constexpr VECTOR kFrogLands = {12.45f, 74.48f, 243.92f};
constexpr VECTOR kFrogAway = {40.39f, 73.3f, 541.19f};
constexpr VECTOR kGemHeld = {25.98f, 72.32f, 168.49f};
constexpr Pose kKipoDown = {163.37f, 40.0f, 439.7f, 0, 10240, 0};
constexpr Pose kKipoResume = {263.1f, 25.4f, 471.45f, 0, 10240, 0};
constexpr VECTOR kFirstView = {33.8f, 80.647f, 197.53f};
constexpr VECTOR kWideView = {32.51f, 80.28f, 156.76f};
constexpr VECTOR kWideTo = {31.236f, 83.24f, 168.305f};
constexpr VECTOR kPathView = {174.2f, 41.19f, 435.9f};
constexpr VECTOR kPathTo = {166.53f, 39.19f, 448.6f};
constexpr int32_t kShakeHeading = 30464;
constexpr int32_t kShakeHigh = 63744, kShakeLow = 65024;
constexpr int32_t kShakeTurns = 24;
constexpr int32_t kShakeWaits[kShakeTurns] = {10, 10, 10, 8, 8, 5, 5, 5, 5, 5, 5, 5,
                                              5,  5,  5,  5, 3, 3, 3, 3, 3, 3, 3, 3};

constexpr int32_t kLineCount = 6;
const char* const kJapanese[kLineCount] = {
    "\007Matte~! Ore no kaeru~!", "\007Tsukamaeta!",      "\007A! Nigeta!",
    "\007...Are? Kore wa...",     "\007Akai houseki da!", "\007Kore de mittsume da!"};
const char* const kEnglish[kLineCount] = {"\007Come back! My frog!", "\007Got it!",
                                          "\007Ah! It got away!",    "\007...Huh? What's this...",
                                          "\007It's the red gem!",   "\007That makes three!"};
const char* const kFrench[kLineCount] = {
    "\007Reviens ! Ma grenouille !", "\007Je l'ai !",
    "\007Ah ! Elle s'est enfuie !",  "\007...Hein ? Qu'est-ce que c'est...",
    "\007C'est la pierre rouge !",   "\007Et de trois !"};
const char* const kSpanish[kLineCount] = {"\007Vuelve! Mi rana!",    "\007La tengo!",
                                          "\007Ah! Se ha escapado!", "\007...Eh? Que es esto...",
                                          "\007Es la gema roja!",    "\007Ya van tres!"};
const char* const kGerman[kLineCount] = {"\007Komm zurueck! Mein Frosch!",
                                         "\007Hab ihn!",
                                         "\007Ah! Er ist weg!",
                                         "\007...Hae? Was ist das...",
                                         "\007Der rote Edelstein!",
                                         "\007Das ist schon der dritte!"};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_dunmoTextures[8];
TEXNAME g_gemTextures[1];
TEXNAME g_frogTextures[4];
TEXLIST g_dunmoList = {g_dunmoTextures, 8};
TEXLIST g_gemList = {g_gemTextures, 1};
TEXLIST g_frogList = {g_frogTextures, 4};
const EventTexlistEntry kTexlists[] = {
    {"DUNMO", &g_dunmoList}, {"M_JQ_RED", &g_gemList}, {"FROG", &g_frogList}, {nullptr, nullptr}};

TaskHandle g_gem, g_frog, g_white;

Task* Gem() {
    return EV_ObjectOf(&g_gem);
}
Task* Frog() {
    return EV_ObjectOf(&g_frog);
}
void FrogDoes(int32_t frames, float speed, int32_t variant = 0) {
    SetAction(Frog(), GetKipoSceneAction(EV_FrogModel(), frames, variant), &g_frogList, speed, kLoop, 0);
}
void GemDoes(int32_t frames, uint32_t mode, int32_t link) {
    EV_QueueAction(Gem(), GetKipoGemAction(KipoGemRed, frames), &g_gemList, 1.0f, mode, link);
}
void Say(int32_t n, int32_t frames) {
    EV_PlayVoice(kFirstVoice + n);
    EV_ShowMsg(LineOf(kSubtitles, n));
    EV_Wait(frames);
}
void MoveFromTo(Task* entity, const VECTOR& from, const VECTOR& to, int32_t frames) {
    EV_MoveEntity(entity, from.x, from.y, from.z, to.x, to.y, to.z, frames);
}

void Opening() {
    g_gem = g_frog = g_white = TaskHandle{};
    EV_ResetCharacter(kKipo);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_PlaySoundSlot(3, kFlashTone, 90);
    Keep(&g_white, EV_CreateFade(1.0f, 0.0f, 1.0f, 1.0f, 1.0f));

    EV_CreateObject(&g_gem, kGemStart.x, kGemStart.y, kGemStart.z, 0, 0, 0);
    EV_SetGroundMode(Gem(), 0);
    Task* dunmo = EV_CreateCharacter(kDunmoSlot, DunmoMain, kDunmoStart.x, kDunmoStart.y, kDunmoStart.z,
                                     kDunmoStart.ax, kDunmoStart.ay, kDunmoStart.az);
    SetAction(dunmo, DunmoMotion(30), &g_dunmoList, 1.0f, kLoop, 16);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_CreateObjectFunc(&g_frog, EV_CreateFrog, kKipoStart.x, kKipoStart.y, kKipoStart.z, 0, 12805, 0);
    EV_SetGroundMode(Frog(), 0);
    FrogDoes(30, 1.0f);
}

void DunmoComes() {
    Task* kipo = KipoTask();
    Task* dunmo = EV_GetCharacter(kDunmoSlot);
    CameraLook(kLinear, 0, kFirstView, kipo->work->position);
    EV_Wait(26);
    EV_SetFadeStep(TaskFromHandle(g_white), -1.0f / 60.0f);
    EV_Wait(60);
    SetBGM(kDunmosTheme);
    EV_Wait(30);
    EV_LookAtPoint(kipo, kFirstView.x, kFirstView.y, kFirstView.z);
    EV_Wait(30);
    CameraLook(kLinear, 0, kWideView, kipo->work->position);
    EV_CameraMove(kEased, 400, kWideTo.x, kWideTo.y, kWideTo.z);

    EV_PlaySoundSlot(0, kStomp, 1800);
    EV_SoundSlotVolume(0, -50, 0);
    EV_SoundSlotVolume(0, 0, 160);
    EV_MoveToPointEx(dunmo, kDunmoStops.x, kDunmoStops.y, kDunmoStops.z, 0.9f, 1.0f);
    StartVibration(kPlayerPort, 12);
    for (int32_t i = 0; i < kShakeTurns; ++i) {
        const int32_t frames = kShakeWaits[i];
        EV_CameraTurn(kEased, frames, (i & 1) != 0 ? kShakeLow : kShakeHigh, kShakeHeading, 0);
        EV_Wait(frames);
    }
    EV_SoundSlotVolume(0, -128, 0);
    SetAction(dunmo, DunmoMotion(100), &g_dunmoList, 1.0f, kOnce, 0);
    EV_QueueAction(dunmo, DunmoMotion(30), &g_dunmoList, 1.0f, kLoop, 0);
    EV_LookOff(kipo);
}

void TheFrogGetsAway() {
    Task* kipo = KipoTask();
    Task* dunmo = EV_GetCharacter(kDunmoSlot);
    Task* frog = Frog();
    Say(0, 20);
    EV_PlaySE(kGrab, 0, 0, 0);
    EV_CarryEntity(frog, 0.0f, 0.0f, 0.0f, kEventMoverEndless, kipo);
    MoveFromTo(kipo, VECTOR{kKipoStart.x, kKipoStart.y, kKipoStart.z}, kKipoLifted, 25);
    Say(1, 25);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 8);
    FrogDoes(32, 1.0f);
    MoveFromTo(kipo, kKipoLifted, kKipoBack, 60);
    EV_Wait(60);
    EV_StopEntityMovers(frog);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    FrogDoes(30, 1.0f);
    EV_Wait(10);

    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 16);
    EV_PlaySE(kSlip, 0, 0, 0);
    FrogDoes(30, 1.0f, kFrogSecond);
    MoveFromTo(frog, kFrogFrom, kFrogUp, 30);
    EV_Wait(30);
    EV_SetAngle(frog, 0, 512, 0);
    MoveFromTo(frog, kFrogUp, kFrogOver, 24);
    EV_Wait(24);
    EV_PlaySE(kBoing, 0, 0, 0);
    MoveFromTo(dunmo, kDunmoFrom, VECTOR{kDunmoFrom.x, kDunmoFrom.y + 2.0f, kDunmoFrom.z}, 1);
    MoveFromTo(frog, kFrogOver, kFrogLands, 48);
    EV_Wait(48);
    FrogDoes(40, 2.8f);
    MoveFromTo(frog, kFrogLands, kFrogAway, 320);
    EV_PlaySoundSlot(1, kHops, 1800);
    EV_SoundSlotVolume(1, -30, 100);
    EV_MoveToPointEx(dunmo, kFrogAway.x, kFrogAway.y, kFrogAway.z, 0.8f, 0.0f);
    EV_CameraMove(kEased, 100, kWideTo.x, kWideTo.y + 8.0f, kWideTo.z + 4.0f);
    EV_SoundSlotVolume(0, 0, 0);
    EV_SoundSlotVolume(0, -50, 100);
    EV_Wait(100);
}

void TheGem() {
    Task* kipo = KipoTask();
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_ClearActions(Gem());
    GemDoes(32, kLoop, 0);
    Place(Gem(), Pose{kGemHeld.x, kGemHeld.y, kGemHeld.z, 0, kKipoStart.ay, 0});
    Say(2, 100);
    Drop(&g_white);
    EV_StopEntityMovers(Frog());
    EV_FreeObject(&g_frog);
    Say(3, 90);
    EV_SetMouthText(kipo, "EADC");
    Say(4, 90);
    EV_StopMouth(kipo);
    Place(Gem(), Pose{kGemHeld.x, kGemHeld.y, kGemHeld.z, 0, kKipoStart.ay, 0});
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kOnce, 8);
    EV_QueueAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_ClearActions(Gem());
    GemDoes(32, kOnce, 8);
    GemDoes(32, kLoop, 0);
    EV_Wait(100);
    SetAction(kipo, KipoMotion(20), KipoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_ClearActions(Gem());
    GemDoes(20, kOnce, 0);
    GemDoes(32, kLoop, 0);

    EV_CameraAimEntity(kEased, 1, kipo, 0.0f, 5.0f, 0.0f, 0);
    EV_CameraOrbit(kEased, 200, kipo, 20.0f, 0, 0, 0, 10.0f, 0, 32768, 0, 10.0f);
    EV_SetMouthText(kipo, "CDAECD");
    Say(5, 70);
    EV_Wait(130);
    EV_StopMouth(kipo);
    EV_MsgClose();

    Place(kipo, kKipoDown);
    SetAction(kipo, KipoGameAction(47), KipoTexList(), 2.0f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoResume.x, kKipoResume.y, kKipoResume.z, 0.7f, 0.0f);
    EV_CameraAimOff();
    EV_CameraFollowOff();
    CameraLook(kLinear, 0, kPathView, VECTOR{kKipoDown.x, kKipoDown.y, kKipoDown.z});
    EV_CameraMove(kEased, 70, kPathTo.x, kPathTo.y, kPathTo.z);
    EV_Wait(70);
}

void End() {
    Task* kipo = KipoTask();
    Place(kipo, kKipoResume);
    EV_CameraMove(kLinear, 1, kPathTo.x, kPathTo.y, kPathTo.z);
    EV_Wait(1);
    EV_CameraAimOff();
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kDunmoSlot);
    EV_FreeObject(&g_frog);
    EV_FreeObject(&g_gem);
    StartVibration(kPlayerPort, 0);
    Drop(&g_white);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0046_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Opening();
        DunmoComes();
        TheFrogGetsAway();
        TheGem();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

extern const EventHeader Event0046Header;
const EventHeader Event0046Header = {ev0046_main, kTexlists};
