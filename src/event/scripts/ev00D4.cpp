// Event 0x0D4, the robot takes the frog (after the Tolvisk stage): Dunmo holds Gribbo when Q408 walks up,
// takes the frog from his hand and runs off with it; Dunmo steps after it too late.
#include "characters/players.h"
#include "content/dunmoeventart.h"
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kDunmo = 7;
constexpr int32_t kStance = 23;
constexpr int32_t kRobotSlot = 2;
constexpr int32_t kRobotPort = 2;
constexpr int32_t kSoundBankRow = 101;
constexpr VECTOR kRobotFrom = {0.0f, 0.0f, -70.0f}; // from Dunmo, where the robot comes from
constexpr VECTOR kInDunmosHand = {-7.0f, 2.0f, 3.0f};
constexpr VECTOR kRobotHolds[] = {{-13.0f, 3.2f, -15.0f}, {-15.0f, 6.8f, -16.5f}, {-7.0f, 4.2f, -10.5f}};
constexpr VECTOR kCamera = {35.0f, 16.0f, -20.0f};

const char* const kJapanese[] = {"\aMiro, Guribo. Ii tenki da na.", "\aN? Nanda, omae wa?",
                                 "\aA! Guribo o kaese!", "\aMatte kure-!"};
const char* const kEnglish[] = {"\aLook, Gribbo. Nice weather, huh?", "\aHm? Who are you?",
                                "\aHey! Give Gribbo back!", "\aWait-!"};
const char* const kFrench[] = {"\aRegarde, Gribbo. Il fait beau, hein ?", "\aHein ? Qui es-tu ?",
                               "\aHe ! Rends-moi Gribbo !", "\aAttends-!"};
const char* const kSpanish[] = {"\aMira, Gribbo. Hace buen dia, eh?", "\aEh? Quien eres tu?",
                                "\aEh! Devuelveme a Gribbo!", "\aEspera-!"};
const char* const kGerman[] = {"\aSchau, Gribbo. Schoenes Wetter, was?", "\aHm? Wer bist du denn?",
                               "\aHe! Gib Gribbo zurueck!", "\aWarte-!"};
constexpr int32_t kLines = 4;
constexpr EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr},
                                           kLines};
constexpr int32_t kClips[kLines] = {1335, 1336, 1337, 1338};
constexpr const char* kMouthJa[kLines] = {"Mio0Uio0Iieia", "N0Aa0oaea", "A0Uioea", "Aeue"};
constexpr const char* kMouthEn[kLines] = {"Uo0Io0Aieeu", "M0Uoaou", "Ei0Iioae", "Wei"};

TaskHandle g_frog;

void Speak(int32_t line) {
    Task* dunmo = EV_GetCharacter(0);
    EV_SetMouthText(dunmo, EV_PickMouth(kMouthJa[line], kMouthEn[line]));
    EV_PlayVoice(kClips[line]);
    EV_ShowMsgWait(50, EV_SubtitleLine(kSubtitles, line));
    EV_WaitVoice();
    EV_StopMouth(dunmo);
}

void Play() {
    g_frog = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    LoadSEBank(kSoundBankRow);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), dunmoTex, 1.0f, 1, 0);

    // The frog in his hand.
    EV_CreateObject(&g_frog, at.x + kInDunmosHand.x, at.y + kInDunmosHand.y, at.z + kInDunmosHand.z, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(false), GetFrogTexList(), 1.0f, 1, 0);
    EV_CarryEntity(frog, kInDunmosHand.x, kInDunmosHand.y, kInDunmosHand.z, kEventMoverEndless, dunmo);

    EV_CameraMoveRelative(0, 0, dunmo, kCamera.x, kCamera.y, kCamera.z);
    EV_CameraAimEntity(0, 0, dunmo, 0.0f, 6.0f, 0.0f, 0);
    Speak(0);
    EV_MsgTextOut();

    Task* robot = EV_CreateCharacter(kRobotSlot, Q408Main, at.x + kRobotFrom.x, at.y + kRobotFrom.y,
                                     at.z + kRobotFrom.z, 0, 0, 0);
    EV_Wait(1);
    EV_PlayPadRecord(kRobotPort, GetDunmoEventPadRecord(2));
    EV_CameraAimEntity(0, 30, robot, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(80);
    EV_LookAtEntity(dunmo, robot, 0.0f, 4.0f, 0.0f);
    Speak(1);
    EV_MsgTextOut();

    // The robot takes the frog: its hands carry it up and in.
    for (const VECTOR& hold : kRobotHolds) {
        EV_CarryEntity(frog, hold.x, hold.y, hold.z, kEventMoverEndless, robot);
        EV_Wait(20);
    }
    EV_PlayPadRecord(kRobotPort, GetDunmoEventPadRecord(3));
    EV_PlayPadRecord(0, GetDunmoEventPadRecord(4));
    EV_LookOff(dunmo);
    Speak(2);
    EV_Wait(30);
    Speak(3);
    EV_MsgClose();
    EV_Wait(40);
}

void Finish() {
    EV_CameraAimOff();
    EV_StopMovers();
    EV_FreeObject(&g_frog);
    EV_ClearAllControls(EV_GetCharacter(kRobotSlot));
    EV_DeleteCharacter(kRobotSlot);
    EV_StopVoice();
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00D4(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Finish();
}

// The frog in his hand is drawn with the character's own "DUNMO_KAERU" list.
constexpr EventTexlistEntry kNoTexlists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00D4Header;
const EventHeader Ev00D4Header = {ev00D4, kNoTexlists};
