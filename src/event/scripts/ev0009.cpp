// Event 0x009 in the city's area 1: Grauvik's hover vehicle flies in and seizes the white gem with its
// capture beam before Torvo and Kipo can reach it. No position is set for the game that follows.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/eventscene.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 77;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kKipoSlot = 2;
constexpr int32_t kKipo = 2;
constexpr int32_t kCityTheme = 76, kGrauvikTheme = 33;
constexpr int32_t kTorvoRun = 4, kTorvoStop = 7, kTorvoShrug = 122, kGrinLoop = 123;
constexpr int32_t kKipoRun = 47, kKipoStop = 67, kKipoWorried = 79;
constexpr int32_t kTorvoVariant = 8910, kKipoVariant = 8920, kCraftVariant = 8930;
constexpr int32_t kCraftHover = HovercraftHover;
constexpr int32_t kCraftHeld = 5; // held where it is, without bob
constexpr int32_t kJetSmoke = HovercraftSmoke;
constexpr int32_t kGemFlash = 1334, kRumble = 1335, kBeamHum = 1336, kEngine = 1337;
constexpr float kFadeStep = 1.0f / 60.0f;

constexpr Pose kTorvoStart = {-444.0f, 0.0f, 1480.0f, 0, 0x0000, 0};
constexpr VECTOR kKipoStart = {-430.0f, 0.0f, 1490.0f};
constexpr VECTOR kGemPoint = {-470.0f, 0.0f, 1380.0f};
constexpr VECTOR kCraftFar = {-700.0f, 150.0f, 1200.0f};
constexpr VECTOR kTorvoRunTo = {-455.0f, 0.0f, 1420.0f};
constexpr VECTOR kKipoRunTo = {-440.0f, 0.0f, 1425.0f};
constexpr VECTOR kCraftNear = {-560.0f, 80.0f, 1300.0f};
constexpr VECTOR kCraftFarther = {-900.0f, 200.0f, 1100.0f};
constexpr VECTOR kCraftByGem = {-480.0f, 40.0f, 1370.0f};
constexpr VECTOR kCraftLanding = {-460.0f, 8.0f, 1400.0f};
constexpr Pose kTorvoBack = {-450.0f, 0.0f, 1430.0f, 0, 0x0000, 0};
constexpr Pose kKipoBack = {-436.0f, 0.0f, 1436.0f, 0, 0x0000, 0};
constexpr VECTOR kCraftAbove = {-480.0f, 30.0f, 1370.0f};
constexpr VECTOR kTorvoDash = {-462.0f, 0.0f, 1400.0f};
constexpr VECTOR kKipoDash = {-448.0f, 0.0f, 1402.0f};
constexpr VECTOR kBeamPoint = {-470.0f, 25.0f, 1380.0f};
constexpr Pose kTorvoHeld = {-455.0f, 0.0f, 1410.0f, 0, 0x0000, 0};
constexpr Pose kKipoHeld = {-440.0f, 0.0f, 1412.0f, 0, 0x0000, 0};
constexpr VECTOR kGemUnderBeam = {-470.0f, 5.0f, 1380.0f};
constexpr VECTOR kCraftAway = {-470.0f, 300.0f, 1200.0f};
constexpr Pose kCamera[] = {
    {-420.0f, 20.0f, 1520.0f, 0xF5BE, 0x1605, 0}, // 0 the opening
    {-400.0f, 30.0f, 1460.0f, 0xF7E1, 0x2000, 0}, // 1
    {-420.0f, 25.0f, 1440.0f, 0xFDF7, 0x1A38, 0}, // 2
    {-430.0f, 12.0f, 1450.0f, 0xF9CA, 0x1C4E, 0}, // 3 the run
    {-440.0f, 10.0f, 1440.0f, 0x0E84, 0x1527, 0}, // 4 the vehicle comes in
    {-440.0f, 10.0f, 1440.0f, 0x0608, 0x12E4, 0}, // 5
    {-430.0f, 14.0f, 1425.0f, 0xF43C, 0x307F, 0}, // 6
    {-432.0f, 14.0f, 1428.0f, 0xF405, 0x2B0A, 0}, // 7
    {-430.0f, 16.0f, 1390.0f, 0xF5E8, 0x4D1C, 0}, // 8 it lands by Torvo
    {-425.0f, 18.0f, 1395.0f, 0xF4C5, 0x45C8, 0}, // 9
    {-450.0f, 10.0f, 1405.0f, 0xF73B, 0x1B7E, 0}, // 10 the gem
    {-452.0f, 12.0f, 1408.0f, 0xF53E, 0x1747, 0}, // 11
    {-445.0f, 15.0f, 1420.0f, 0x044E, 0x16C2, 0}, // 12
    {-480.0f, 20.0f, 1440.0f, 0x0000, 0xF945, 0}, // 13 the beam's point
    {-482.0f, 22.0f, 1442.0f, 0xFEB6, 0xF836, 0}, // 14
    {-440.0f, 10.0f, 1425.0f, 0xFA47, 0x2000, 0}, // 15 Torvo
    {-442.0f, 11.0f, 1428.0f, 0xF8BD, 0x197C, 0}, // 16
    {-420.0f, 20.0f, 1440.0f, 0x0000, 0x1C4E, 0}, // 17
    {-440.0f, 12.0f, 1400.0f, 0x0362, 0x280B, 0}, // 18 the capture
    {-430.0f, 20.0f, 1440.0f, 0x180A, 0x0874, 0}, // 19 it rises away
};

constexpr const char* kLipsTorvo = "AaKonoyaro";

// Torvo's dash for the gem (controller 0) and Kipo's hops after him (controller 2).
struct DashRecords {
    EventPadEntry torvo[107];
    EventPadEntry kipo[90];
    constexpr DashRecords() : torvo{}, kipo{} {
        for (int i = 0; i < 107; ++i) {
            const bool held = i <= 34;
            const bool dash = (i >= 4 && i <= 7) || (i >= 11 && i <= 17);
            torvo[i] = held ? EventPadEntry{uint8_t(dash ? 2 : 0), int8_t(uint8_t(112 + i % 5)),
                                            uint8_t(200 + i % 40)}
                            : EventPadEntry{0, 0, 0};
        }
        for (int i = 0; i < 90; ++i) {
            if (i <= 34)
                kipo[i] = EventPadEntry{4, int8_t(uint8_t(144 + i % 32)), 230};
            else if (i <= 41)
                kipo[i] = EventPadEntry{0, int8_t(uint8_t(175)), 230};
            else
                kipo[i] = EventPadEntry{0, 0, 0};
        }
    }
};
constexpr DashRecords kDash;
constexpr EventPadRecord kTorvoDashRecord = {kDash.torvo, 107};
constexpr EventPadRecord kKipoDashRecord = {kDash.kipo, 90};

// Subtitles.
const char* const kJapanese[] = {"\007Aa!",       "\007Houseki ga!", "\007Kakatte koi!",
                                 "\007Zurui zo!", "\007Hohohohoho!", "\007Grauvik!!"};
const char* const kEnglish[] = {"\007Whoa!",         "\007Not the gem!",    "\007Come and get it!",
                                "\007Hey, no fair!", "\007Ho ho ho ho ho!", "\007Grauvik!!"};
const char* const kFrench[] = {"\007Oh !",
                               "\007Pas la gemme !",
                               "\007Viens la chercher !",
                               "\007He, c'est pas juste !",
                               "\007Ho ho ho ho ho !",
                               "\007Grauvik !!"};
const char* const kSpanish[] = {
    "\007Uy!",      "\007La gema no!", "\007Ven a por ella!", "\007Eh, eso no vale!", "\007Jo jo jo jo jo!",
    "\007Grauvik!!"};
const char* const kGerman[] = {"\007Hoppla!",          "\007Nicht das Juwel!",
                               "\007Hol es dir doch!", "\007He, das ist unfair!",
                               "\007Ho ho ho ho ho!",  "\007Grauvik!!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 6};

TEXNAME g_craftTextures[kTorvoEventArchiveTextures];
TEXNAME g_beamTextures[kTorvoEventArchiveTextures];
TEXNAME g_gemTextures[kTorvoEventArchiveTextures];
TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXLIST g_craftList = {g_craftTextures, kTorvoEventArchiveTextures};
TEXLIST g_beamList = {g_beamTextures, kTorvoEventArchiveTextures};
TEXLIST g_gemList = {g_gemTextures, kTorvoEventArchiveTextures};
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"EV_HOVRIK0", &g_craftList},
                                       {"CAPTUREBEAM", &g_beamList},
                                       {"M_JQ_WHITE", &g_gemList},
                                       {"KIPO", &g_kipoList},
                                       {nullptr, nullptr}};

// Slot variables.
TaskHandle g_gem;
TaskHandle g_beam;
TaskHandle g_fade;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}

Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
Task* Beam() {
    return TaskFromHandle(g_beam);
}
ACTION* KipoAction(int32_t entry) {
    return CharacterActionListEntry(kKipo, entry);
}
TEXLIST* KipoTexList() {
    return GetCharacterTexList(kKipo);
}

// The vehicle's 60-frame action on its own model.
ACTION* CraftAction60() {
    return GetEventActionOn(EV_HovercraftAction(), 60, kCraftVariant);
}

void PlaceAt(Task* entity, const VECTOR& at) {
    EV_SetPosition(entity, at.x, at.y, at.z);
}

// The gem shows itself: its flash once, then its glow in a loop.
void ShowGem() {
    Task* gem = EV_ObjectOf(&g_gem);
    EV_ClearActions(gem);
    EV_QueueAction(gem, GetGemAction(GemWhite, 65), &g_gemList, 1.0f, kOnce, 0);
    EV_QueueAction(gem, GetGemAction(GemWhite, 2), &g_gemList, 1.0f, kLoop, 0);
}

void Approach() {
    g_beam = g_fade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    SetBGM(kCityTheme);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_ResetCharacter(kTorvo);
    EV_CreateCharacter(kKipoSlot, KipoMain, kKipoStart.x, kKipoStart.y, kKipoStart.z, 0, kTorvoStart.ay, 0);
    EV_CreateHovercraft(kCraftFar.x, kCraftFar.y, kCraftFar.z, 0, 0, 0);
    EV_CreateObject(&g_gem, kGemPoint.x, kGemPoint.y, kGemPoint.z, 0, 0, 0);
    EV_SetGroundMode(EV_ObjectOf(&g_gem), 0);
    CameraCut(kEased, kCamera[0]);
    EV_Wait(9);
    EV_HovercraftSetMode(kCraftHover);
    CameraGo(kLinear, 105, kCamera[1]);
    EV_Wait(110);

    Task* kipo = Kipo();
    SetAction(torvo, TorvoAction(kTorvoRun), TorvoTexList(), 1.7f, kLoop, 0);
    SetAction(kipo, KipoAction(kKipoRun), KipoTexList(), 1.7f, kLoop, 0);
    Keep(&g_beam, EV_CreateCaptureBeam(kGemPoint.x, kGemPoint.y, kGemPoint.z, 0, 0, 0));
    EV_Wait(1);
    EV_SetCaptureBeamParams(Beam(), 0.05f, 0.0f, 0.05f, 0.0f, 0.0f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 0.0f, 0.0f, 0.08f, 0.0f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 0.0f, 0.0f, 0.0f, 0.005f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 0.1f, 0.0f, 0.0f, 0.0f, 0);
    CameraGo(kLinear, 110, kCamera[2]);
    EV_Wait(90);

    EV_CameraPerspective(kLinear, 100, 15474);
    EV_MoveToPointEx(torvo, kTorvoRunTo.x, kTorvoRunTo.y, kTorvoRunTo.z, 1.0f, 0.9f);
    EV_MoveToPointEx(kipo, kKipoRunTo.x, kKipoRunTo.y, kKipoRunTo.z, 0.9f, 0.9f);
    EV_Wait(20);
    EV_HovercraftSetMode(kCraftHover);
    CameraGo(kLinear, 100, kCamera[3]);
    EV_Wait(40);
    StopBGM();
    EV_WaitMove(torvo);
}

void Arrival() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    EV_PlayVoice(460);
    SetAction(torvo, TorvoAction(kTorvoStop), TorvoTexList(), 0.9f, kOnce, 0);
    EV_QueueAction(torvo, TorvoAction(kGrinLoop), TorvoTexList(), 1.0f, kLoop, 8);
    SetAction(kipo, KipoAction(kKipoStop), KipoTexList(), 0.9f, kOnce, 0);
    EV_QueueAction(kipo, GetCharacterEventAction(kKipo, 30, kKipoVariant), KipoTexList(), 1.0f, kLoop, 8);
    EV_HovercraftMoveTo(kCraftNear.x, kCraftNear.y, kCraftNear.z, 30);
    EV_PlaySoundSlot(2, kEngine, 1800);
    EV_Wait(20);
    SetBGM(kGrauvikTheme);
    EV_Wait(15);
    EV_HovercraftSlideTo(kCraftFarther.x, kCraftFarther.y, kCraftFarther.z, 1);
    EV_Wait(2);

    CameraCut(kEased, kCamera[4]);
    EV_Wait(1);
    EV_HovercraftMoveTo(kCraftByGem.x, kCraftByGem.y, kCraftByGem.z, 22);
    EV_CameraPerspective(kEased, 22, 11833);
    EV_CameraTurn(kEased, 22, kCamera[5].ax, kCamera[5].ay, 0);
    EV_MsgClose();
    CameraCut(kEased, kCamera[6]);
    CameraGo(kLinear, 22, kCamera[7]);
    SetAction(kipo, GetCharacterEventAction(kKipo, 30, kKipoVariant), KipoTexList(), 1.0f, kLoop, 0);
    SetAction(torvo, TorvoAction(kTorvoShrug), TorvoTexList(), 1.5f, kOnce, 0);
    EV_QueueAction(torvo, TorvoAction(kGrinLoop), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(22);

    CameraCut(kEased, kCamera[8]);
    CameraMoveTo(kLinear, 60, kCamera[9]);
    EV_HovercraftMoveTo(kCraftLanding.x, kCraftLanding.y, kCraftLanding.z, 38);
    EV_Wait(2);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(0, &kTorvoDashRecord);
    EV_ClearActions(kipo);
    EV_PlayPadRecord(2, &kKipoDashRecord);
    EV_PlayVoice(461);
    Line(0);
    EV_Wait(25);
    EV_StopVoice();
    EV_MsgClose();
    EV_StopSoundSlot(2);
}

void Capture() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    Task* gem = EV_ObjectOf(&g_gem);
    Place(torvo, kTorvoBack);
    SetAction(torvo, TorvoAction(kGrinLoop), TorvoTexList(), 1.0f, kLoop, 0);
    Place(kipo, kKipoBack);
    SetAction(kipo, GetCharacterEventAction(kKipo, 30, kKipoVariant), KipoTexList(), 1.0f, kLoop, 0);
    CameraCut(kEased, kCamera[10]);
    CameraMoveTo(kLinear, 45, kCamera[11]);
    PlaceAt(gem, kGemPoint);
    EV_Wait(1);
    ShowGem();
    EV_PlaySE(kGemFlash, 0, 0, 0);
    EV_Wait(38);

    EV_HovercraftSlideTo(kCraftAbove.x, kCraftAbove.y, kCraftAbove.z, 1);
    EV_Wait(3);
    EV_HovercraftTurnBy(0, 31992, 0, 1, 0);
    EV_Wait(3);
    EV_HovercraftSetMode(kCraftHover);
    EV_StopVoice();
    CameraGo(kLinear, 40, kCamera[12]);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, kLipsTorvo);
    EV_PlayVoice(462);
    Line(1);
    EV_Wait(20);

    SetAction(torvo, TorvoAction(kTorvoRun), TorvoTexList(), 1.0f, kLoop, 0);
    EV_MoveToPointEx(torvo, kTorvoDash.x, kTorvoDash.y, kTorvoDash.z, 0.9f, 0.6f);
    SetAction(kipo, KipoAction(kKipoRun), KipoTexList(), 1.1f, kLoop, 8);
    EV_MoveToPointEx(kipo, kKipoDash.x, kKipoDash.y, kKipoDash.z, 0.75f, 0.0f);
    EV_HovercraftMoveTurn(kBeamPoint.x, kBeamPoint.y, kBeamPoint.z, 0, 8192, 0, 1, 0);
    EV_MsgClose();
    EV_HovercraftSetMode(kCraftHeld);
    EV_StopMouth(torvo);
    CameraCut(kLinear, kCamera[13]);
    CameraMoveTo(kLinear, 15, kCamera[14]);
    EV_ClearMove(torvo);
    EV_ClearMove(kipo);
    EV_Wait(1);

    Task* craft = EV_GetHovercraft();
    SetAction(craft, CraftAction60(), &g_craftList, 1.3f, kOnce, 0);
    Place(torvo, kTorvoHeld);
    Place(kipo, kKipoHeld);
    PlaceAt(gem, kGemPoint);
    SetAction(torvo, GetTorvoEventAction(45, kTorvoVariant), TorvoTexList(), 0.5f, kLoop, 0);
    SetAction(kipo, KipoAction(kKipoWorried), KipoTexList(), 1.0f, kLoop, 0);
    EV_PlayVoice(463);
    Line(2);
    EV_WaitActions(craft);
    EV_PlaySE(kRumble, 0, 0, 0);
    EV_HovercraftSetJets(kJetSmoke);
    CameraCut(kEased, kCamera[15]);
    CameraMoveTo(kLinear, 20, kCamera[16]);
    EV_PlayVoice(464);
    EV_SetMouthText(torvo, kLipsTorvo);
    Line(3);
    EV_HovercraftSetMode(kCraftHeld);
    CameraGo(kLinear, 170, kCamera[17]);
    EV_Wait(20);
    EV_MsgClose();

    CameraCut(kEased, kCamera[18]);
    EV_HovercraftSlideTo(kBeamPoint.x, kBeamPoint.y, kBeamPoint.z, 1);
    PlaceAt(gem, kGemUnderBeam);
    EV_Wait(1);
    Place(torvo, kTorvoHeld);
    SetAction(torvo, GetTorvoEventAction(30, kTorvoVariant + 1), TorvoTexList(), 0.25f, kLoop, 8);
    SetAction(kipo, GetCharacterEventAction(kKipo, 60, kKipoVariant + 1), KipoTexList(), 1.0f, kLoop, 8);
    EV_LookOff(torvo);
    EV_LookOff(kipo);
    Place(kipo, kKipoHeld);
    EV_PlaySoundSlot(1, kBeamHum, 1800);
    EV_SoundSlotVolume(1, -10, 0);
    EV_SetCaptureBeamMode(Beam(), CaptureBeamOpen);
    EV_Wait(13);
    EV_FreeObject(&g_gem);
    EV_Wait(13);
    EV_SetCaptureBeamMode(Beam(), CaptureBeamClose);
    EV_StopSoundSlot(1);

    EV_PlayVoice(465);
    Line(4);
    CameraGo(kLinear, 150, kCamera[19]);
    EV_HovercraftMoveTo(kCraftAway.x, kCraftAway.y, kCraftAway.z, 50);
    EV_PlayVoice(466);
    Line(5);
    EV_Wait(30);
    Keep(&g_fade, EV_CreateFade(kFadeStep, 0.1f, 1.0f, 1.0f, 1.0f));
    EV_MsgClose();
    EV_Wait(40);
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kKipoSlot);
    EV_FreeObject(&g_gem);
    EV_DeleteHovercraft();
    Drop(&g_fade);
    Drop(&g_beam);
    EV_FreeSoundSlots();
}

void ev0009_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Approach();
        Arrival();
        Capture();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event0009Header;
const EventHeader Event0009Header = {ev0009_Main, kTexlists};
