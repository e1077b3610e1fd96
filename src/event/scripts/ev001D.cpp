// Event 0x01D on the flying ship after the battle of level 18: Brudo joins Torvo, Grauvik flies off in his
// hover vehicle and Torvo leaps after him (his own player driven by a recorded input); the picture fades to
// black. Play resumes where the scene puts Torvo.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"
#include "soundqueue.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 77;
constexpr int32_t kBrudoSlot = 2;
constexpr int32_t kBrudo = 3;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kShipTheme = 31;
constexpr int32_t kTorvoStand = 1, kTorvoRun = 4, kTorvoWatch = 123;
constexpr int32_t kBrudoRun = 56, kBrudoStand = 82;
constexpr int32_t kCraftVariant = 9900;
constexpr int32_t kHoverSound = 1337, kHoverSoundFrames = 600, kJets = 1341, kSoundVolume = 120;
constexpr int32_t kHoldStill = 5, kJetsABC = 1;
constexpr float kFloorHeight = 600.0f;

constexpr Pose kTorvoStart = {-44.9f, 745.65f, -231.87f, 718, 29278, 281};
constexpr Pose kTorvoResume = {-44.9f, 745.65f, -231.87f, 718, 29278, 281};
constexpr Pose kBrudoStart = {-90.0f, 745.65f, -200.0f, 0, 0x4000, 0};
constexpr Pose kBrudoIn = {-80.0f, 745.65f, -210.0f, 0, 0x4000, 0};
constexpr VECTOR kBrudoTo = {-60.0f, 745.65f, -220.0f};
constexpr Pose kCraft = {-40.0f, 790.0f, -320.0f, 0, 0x8000, 0};
constexpr VECTOR kCraftTurned = {-80.0f, 800.0f, -360.0f};
constexpr VECTOR kCraftFar = {-300.0f, 850.0f, -700.0f};
constexpr VECTOR kCraftBelow = {-400.0f, 500.0f, -900.0f};
constexpr VECTOR kAboveCraft = {-40.0f, 820.0f, -320.0f};
constexpr VECTOR kRunTo = {-44.9f, 745.65f, -300.0f};
constexpr Pose kRunEnd = {-44.9f, 745.65f, -300.0f, 0, 0x8000, 0};
constexpr Pose kOnTheFloor = {-44.9f, 600.0f, -340.0f, 0, 0x8000, 0};
constexpr int32_t kCraftTurn = -16384, kCraftDip = -1280;
constexpr Pose kCamera[] = {
    {-10.0f, 760.0f, -200.0f, 0xF800, 0xD000, 0},  // 0 the deck
    {-20.0f, 762.0f, -210.0f, 0, 0, 0},            // 1
    {-30.0f, 765.0f, -215.0f, 0xF400, 0xD800, 0},  // 2
    {-100.0f, 760.0f, -240.0f, 0xF800, 0x4000, 0}, // 3 Brudo
    {-95.0f, 762.0f, -235.0f, 0xF800, 0x4400, 0},  // 4
    {-70.0f, 760.0f, -190.0f, 0xF800, 0x8000, 0},  // 5 greetings
    {-72.0f, 762.0f, -186.0f, 0xF800, 0x8400, 0},  // 6
    {0.0f, 770.0f, -260.0f, 0xF000, 0xB000, 0},    // 7 Grauvik leaves
    {-5.0f, 772.0f, -265.0f, 0xF000, 0xB400, 0},   // 8
    {-20.0f, 760.0f, -180.0f, 0xF800, 0x8000, 0},  // 9 the leap
    {-25.0f, 762.0f, -190.0f, 0, 0, 0},            // 10
    {-30.0f, 640.0f, -300.0f, 0xF800, 0x8000, 0},  // 11
};

// Torvo's leap after the vehicle: the stick forward, the jump button in two stretches.
constexpr int32_t kLeapEntries = 63;
struct Leap {
    EventPadEntry entries[kLeapEntries];
    constexpr Leap() : entries{} {
        for (int32_t i = 0; i < kLeapEntries; ++i) {
            const bool held = (i >= 8 && i < 20) || (i >= 34 && i < 44);
            entries[i] = EventPadEntry{static_cast<uint8_t>(held ? 4 : 0), 0, 240};
        }
    }
};
constexpr Leap kLeap;
constexpr EventPadRecord kLeapRecord = {kLeap.entries, kLeapEntries};

// Subtitles.
const char* const kJapanese[] = {
    "\007Na, nanda to!?",      "\007Torvo!",
    "\007Yo, Brudo! Osoi zo!", "\007Ore hitori de yattsukechimau tokoro datta ze.",
    "\007Oboete ore!",         "\007Matte!!"};
const char* const kEnglish[] = {"\007Wh-what!?",
                                "\007Torvo!",
                                "\007Hey, Brudo! You're late!",
                                "\007I almost finished him off by myself.",
                                "\007You haven't seen the last of me!",
                                "\007Wait!!"};
const char* const kFrench[] = {"\007Qu-quoi !?",
                               "\007Torvo !",
                               "\007Salut, Brudo ! Tu es en retard !",
                               "\007J'ai failli le battre tout seul.",
                               "\007Vous me le paierez !",
                               "\007Attends !!"};
const char* const kSpanish[] = {"\007Q-que!?",
                                "\007Torvo!",
                                "\007Eh, Brudo! Llegas tarde!",
                                "\007Casi acabo con el yo solo.",
                                "\007Esto no acaba aqui!",
                                "\007Espera!!"};
const char* const kGerman[] = {"\007W-was!?",
                               "\007Torvo!",
                               "\007He, Brudo! Du bist spaet!",
                               "\007Fast haette ich ihn allein erledigt.",
                               "\007Wir sehen uns wieder!",
                               "\007Warte!!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 6};

TEXNAME g_craftTextures[kTorvoEventArchiveTextures];
TEXNAME g_brudoTextures[kTorvoEventArchiveTextures];
TEXLIST g_craftList = {g_craftTextures, kTorvoEventArchiveTextures};
TEXLIST g_brudoList = {g_brudoTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {
    {"EV_HOVRIK0", &g_craftList}, {"BRUDO", &g_brudoList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_floor;
TaskHandle g_fade;
// The identity the vehicle's timed sound is started under.
const char g_hoverSoundOwner = 0;

const char* LineText(int32_t n) {
    return EV_SubtitleLine(&kSubtitles, n);
}
Task* Brudo() {
    return EV_GetCharacter(kBrudoSlot);
}
void SetBrudo(int32_t entry, float speed, uint32_t mode, int32_t link) {
    SetAction(Brudo(), CharacterActionListEntry(kBrudo, entry), GetCharacterTexList(kBrudo), speed, mode,
              link);
}
void DropTask(TaskHandle* word) {
    if (Task* t = TaskFromHandle(*word)) DestroyTask(t);
    *word = TaskHandle{};
}

void BrudoJoins() {
    g_floor = {};
    g_fade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kSEBankRow);
    SetBGM(kShipTheme);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_CreateCharacter(kBrudoSlot, BrudoMain, kBrudoStart.x, kBrudoStart.y, kBrudoStart.z, kBrudoStart.ax,
                       kBrudoStart.ay, kBrudoStart.az);
    Task* craft = EV_CreateHovercraft(kCraft.x, kCraft.y, kCraft.z, kCraft.ax, kCraft.ay, kCraft.az);
    EV_Wait(1);

    SetAction(torvo, TorvoAction(kTorvoWatch), TorvoTexList(), 0.5f, kLoop, 0);
    SetBrudo(kBrudoStand, 1.0f, kLoop, 0);
    ACTION* hover = GetEventActionOn(EV_HovercraftAction(), 32, kCraftVariant);
    SetAction(craft, hover, &g_craftList, 1.0f, kLoop, 0);
    PlaySE3DTimed(kHoverSound, &g_hoverSoundOwner, 1, kSoundVolume, kHoverSoundFrames, kCraft.x, kCraft.y,
                  kCraft.z);
    EV_Wait(1);

    EV_HovercraftSetBob(0.5f, 256);
    EV_CameraMove(kLinear, 0, kCamera[0].x, kCamera[0].y, kCamera[0].z);
    EV_CameraTurn(kEased, 0, kCamera[0].ax, kCamera[0].ay, kCamera[0].az);
    EV_CameraPerspective(kLinear, 1, 7282);
    EV_Wait(10);

    EV_CameraPerspective(kLinear, 100, 5461);
    CameraMoveTo(kLinear, 100, kCamera[1]);
    EV_CameraAimEntity(kEased, 60, torvo, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(100);
    EV_CameraAimOff();
    CameraGo(kEased, 40, kCamera[2]);
    EV_Wait(45);

    CameraCut(kEased, kCamera[3]);
    CameraGo(kEased, 140, kCamera[4]);
    Place(Brudo(), kBrudoIn);
    SetBrudo(kBrudoRun, 2.5f, kLoop, 0);
    EV_PlayVoice(577);
    EV_ShowMsg(LineText(0));
    EV_QueueAction(craft, hover, &g_craftList, 1.0f, kLoop, 0);
    EV_Wait(60);

    SetAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 0.8f, kLoop, 8);
    EV_Wait(40);
    EV_MsgClose();

    Task* brudo = Brudo();
    EV_MoveToPointEx(brudo, kBrudoTo.x, kBrudoTo.y, kBrudoTo.z, 1.75f, 0.06f);
    EV_Wait(30);
    StopOwnerSE(&g_hoverSoundOwner);
    EV_CameraAimOff();
    EV_CameraAimEntity(kLinear, 0, brudo, 0.0f, 6.0f, 0.0f, 0);
    CameraMoveTo(kLinear, 0, kCamera[4]);
    EV_PlayVoice(578);
    EV_ShowMsgWait(30, LineText(1));
    EV_MsgClose();
    WaitMoveAtMost(brudo, kLongestWalk);

    SetBrudo(kBrudoStand, 1.0f, kLoop, 0);
    EV_SetAngle(brudo, 0, 0x6000, 0);
    EV_LookAtPoint(brudo, kAboveCraft.x, kAboveCraft.y, kAboveCraft.z);
    EV_Wait(15);
    EV_LookAtEntity(torvo, brudo, 0.0f, 10.0f, 0.0f);
    EV_CameraAimOff();
    CameraGo(kEased, 15, kCamera[5]);
    EV_Wait(30);

    EV_StopMouth(torvo);
    LipsFor(kJapaneseVoices, torvo, "CED");
    LipsFor(kEnglishVoices, torvo, "CBBBDF");
    EV_Wait(10);
    EV_PlayVoice(579);
    EV_ShowMsg(LineText(2));
    EV_Wait(35);
    LipsOffFor(kJapaneseVoices, torvo);
    EV_Wait(5);

    CameraGo(kEased, 45, kCamera[6]);
    EV_ShowMsg(LineText(3));
    LipsFor(kJapaneseVoices, torvo, "CEFD");
    EV_Wait(60);
    EV_StopMouth(torvo);
    EV_Wait(5);
    EV_SetMouthText(torvo, "CEFD");
    EV_Wait(10);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "D");
    EV_Wait(15);
    EV_StopMouth(torvo);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(5);
}

void TheLeap() {
    Task* torvo = TorvoTask();
    EV_HovercraftSetMode(kHoldStill);
    EV_Wait(5);

    EV_CameraPerspective(kLinear, 1, 9102);
    CameraCut(kLinear, kCamera[7]);
    CameraGo(kLinear, 70, kCamera[8]);
    EV_LookOff(torvo);
    EV_PlayVoice(581);
    EV_HovercraftMoveTurn(kCraftTurned.x, kCraftTurned.y, kCraftTurned.z, 0, kCraftTurn, 0, 50, 0);
    EV_ShowMsgWait(45, LineText(4));
    EV_MsgClose();

    CameraGo(kLinear, 35, kCamera[7]);
    EV_HovercraftSetJets(kJetsABC);
    EV_HovercraftMoveTo(kCraftFar.x, kCraftFar.y, kCraftFar.z, 90);
    PlaySE3D(kJets, nullptr, 0, kSoundVolume, kCraftTurned.x, kCraftTurned.y, kCraftTurned.z);
    EV_Wait(25);

    EV_CameraPerspective(kLinear, 1, 12561);
    CameraCut(kLinear, kCamera[9]);
    CameraMoveTo(kLinear, 70, kCamera[10]);
    SetAction(torvo, TorvoAction(kTorvoRun), TorvoTexList(), 2.75f, kLoop, 0);
    EV_MoveToPointEx(torvo, kRunTo.x, kRunTo.y, kRunTo.z, 1.75f, 0.06f);
    EV_PlayVoice(580);
    EV_ShowMsgWait(45, LineText(5));
    EV_MsgClose();

    CameraMoveTo(kLinear, 0, kCamera[10]);
    EV_CameraAimEntity(kLinear, 0, torvo, 0.0f, 6.0f, 0.0f, 0);
    Place(torvo, kTorvoStart);
    EV_MoveToPointEx(torvo, kRunTo.x, kRunTo.y, kRunTo.z, 1.75f, 0.06f);
    EV_Wait(10);
    EV_Wait(30);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kPlayerPort, &kLeapRecord);
    EV_Wait(40);

    EV_HovercraftMoveTurn(kCraftBelow.x, kCraftBelow.y, kCraftBelow.z, 0, kCraftDip, 0, 120, 1);
    EV_Wait(20);
    EV_CameraAimOff();
    CameraMoveTo(kLinear, 0, kCamera[10]);
    EV_CameraAimEntity(kLinear, 0, torvo, 0.0f, 6.0f, 0.0f, 0);
    Place(torvo, kRunEnd);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kPlayerPort, &kLeapRecord);
    EV_Wait(60);

    EV_CameraAimOff();
    EV_CameraAimOff();
    CameraCut(kLinear, kCamera[11]);
    Keep(&g_floor, EV_CreateEntityFloor(torvo, kFloorHeight));
    Place(torvo, kOnTheFloor);
    EV_Wait(1);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kPlayerPort, &kLeapRecord);
    EV_Wait(20);

    DropTask(&g_floor);
    Keep(&g_fade, EV_CreateFade(1.0f / 60.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
}

void End() {
    StopAllSE();
    DropTask(&g_floor);
    DropTask(&g_fade);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kBrudoSlot);
    EV_DeleteHovercraft();
    Place(TorvoTask(), kTorvoResume);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev001D_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        BrudoJoins();
        TheLeap();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event001DHeader;
const EventHeader Event001DHeader = {ev001D_Main, kTexlists};
