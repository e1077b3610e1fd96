// Event 0x016 in the jungle field: Torvo corners the pursuer robot carrying Lirra and attacks it, the
// picture darkens, and the flying ship's capture beam lifts robot and Lirra away while the ship flies off.
// The display settings' fog-entry word is 0 while the ship leaves and is given back at the end; play
// resumes where Torvo stops.
#include "event/event.h"

#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/eventactors.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventprops.h"
#include "event/eventscene.h"
#include "event/scripts/torvoscenes.h"
#include "fields/jungle/jdfield.h"
#include "sebank.h"
#include "soundqueue.h"
#include "stageload.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 77;
constexpr int32_t kShipSlot = 0;
constexpr float kShipScale = 0.12f;
constexpr int32_t kRobotTheme = 35, kShipTheme = 31;
constexpr int32_t kTorvoStand = 1, kTorvoRun = 4, kTorvoWatch = 123;
constexpr int32_t kTorvoVariant = 9690;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kBeamSound = 1336, kShipSound = 1341;
constexpr int32_t kBeamSoundFrames = 300, kBeamVolume = 100, kShipVolume = 120;
constexpr int32_t kFogEntryShipLeaves = 0;
constexpr float kRobotShadow = 1.2f;

constexpr Pose kTorvoStart = {-120.0f, 65.2f, 1000.0f, 0, 0xB366, 0};
constexpr Pose kTorvoResume = {-239.58f, 65.2f, 921.74f, 0xFF1C, 0xB366, 0xFE7C};
constexpr Pose kTorvoAfter = {-130.0f, 65.2f, 990.0f, 0, 0xA000, 0};
constexpr VECTOR kRobotStart = {-80.0f, 75.0f, 1040.0f};
constexpr Pose kBeamAt = {-60.0f, 110.0f, 1070.0f, 0, 0, 0};
constexpr Pose kShipBelow = {-60.0f, -600.0f, 1070.0f, 0, 0x8000, 0};
constexpr Pose kShipHigh = {-60.0f, 300.0f, 1070.0f, 0, 0x8000, 0};
constexpr VECTOR kShipOnAWay = {-40.0f, 300.0f, 1100.0f};
constexpr VECTOR kRobotInShip = {-60.0f, 290.0f, 1070.0f};
constexpr Pose kShipAway = {400.0f, 500.0f, 1800.0f, 0, 0xA000, 0};
constexpr Pose kShipCrossFrom = {-800.0f, 450.0f, 1500.0f, 0, 0x4000, 0};
constexpr Pose kShipCrossTo = {800.0f, 450.0f, 1500.0f, 0, 0x4000, 0};
constexpr VECTOR kSkyPoint = {-60.0f, 300.0f, 1100.0f};
constexpr int32_t kRobotTurned = 0x2000;
constexpr Pose kCamera[] = {
    {-110.0f, 75.0f, 980.0f, 0xF800, 0x2800, 0},  // 0 the robot with Lirra
    {-150.0f, 80.0f, 1010.0f, 0xF400, 0x4000, 0}, // 1 Torvo taunts it
    {-140.0f, 78.0f, 1000.0f, 0, 0, 0},           // 2
    {-135.0f, 76.0f, 1005.0f, 0, 0, 0},           // 3
    {-128.0f, 74.0f, 1012.0f, 0, 0, 0},           // 4
    {-125.0f, 74.0f, 1016.0f, 0, 0, 0},           // 5 the attack
    {-160.0f, 72.0f, 1040.0f, 0xFC00, 0xC000, 0}, // 6
    {-150.0f, 75.0f, 1030.0f, 0xFA00, 0xC400, 0}, // 7
    {-100.0f, 70.0f, 960.0f, 0xF600, 0x1800, 0},  // 8 the dark
    {-104.0f, 72.0f, 966.0f, 0, 0, 0},            // 9
    {-140.0f, 70.0f, 980.0f, 0xE000, 0x2000, 0},  // 10 the ship above
    {-138.0f, 72.0f, 984.0f, 0, 0, 0},            // 11
    {-136.0f, 72.0f, 986.0f, 0xDC00, 0x2400, 0},  // 12
    {-150.0f, 70.0f, 960.0f, 0xE800, 0x2000, 0},  // 13 the beam
    {-145.0f, 70.0f, 966.0f, 0xE400, 0x2200, 0},  // 14
    {-148.0f, 72.0f, 970.0f, 0, 0, 0},            // 15
    {-110.0f, 70.0f, 970.0f, 0xF000, 0xC000, 0},  // 16 Torvo's frustration
    {-115.0f, 72.0f, 975.0f, 0, 0, 0},            // 17
    {-150.0f, 68.0f, 950.0f, 0xE000, 0x3000, 0},  // 18 the ship goes
    {-180.0f, 80.0f, 930.0f, 0xF000, 0x2000, 0},  // 19
    {-185.0f, 82.0f, 925.0f, 0xF000, 0x6000, 0},  // 20
    {-210.0f, 80.0f, 900.0f, 0xF400, 0x7000, 0},  // 21
};

// Torvo's attack: the stick towards direction -106, mostly at full strength; after 11 entries the attack
// button for 4 frames with the stick at rest, and for 2 frames again near the end.
constexpr int32_t kPadEntries = 34;
struct Attack {
    EventPadEntry entries[kPadEntries];
    constexpr Attack() : entries{} {
        constexpr int8_t kDirection = -106;
        for (int32_t i = 0; i < kPadEntries; ++i) {
            const bool press = (i >= 11 && i < 15) || (i >= 30 && i < 32);
            entries[i] = EventPadEntry{static_cast<uint8_t>(press ? 4 : 0), kDirection,
                                       static_cast<uint8_t>(press ? 0 : 255)};
        }
    }
};
constexpr Attack kAttack;
constexpr EventPadRecord kAttackRecord = {kAttack.entries, kPadEntries};

// Subtitles.
const char* const kJapanese[] = {"\007Hanashite! Hanashite yo!",
                                 "\007Yatto oitsuita ze, bokettsura robotto!",
                                 "\007Lirra wo kaese!",
                                 "\007Nanda!? Makkura da!",
                                 "\007Matte!!",
                                 "\007Torvo-kuun! Tasukete!",
                                 "\007Kuso! Mata nigerareta!"};
const char* const kEnglish[] = {"\007Let go! Let go of me!",
                                "\007Caught up with you at last, tin can!",
                                "\007Give Lirra back!",
                                "\007What!? It's all dark!",
                                "\007Wait!!",
                                "\007Torvooo! Help me!",
                                "\007Rats! It got away again!"};
const char* const kFrench[] = {"\007Lache-moi ! Lache-moi !",
                               "\007Je te tiens enfin, boite de conserve !",
                               "\007Rends-moi Lirra !",
                               "\007Quoi !? Il fait tout noir !",
                               "\007Attends !!",
                               "\007Torvooo ! Au secours !",
                               "\007Zut ! Il s'est encore enfui !"};
const char* const kSpanish[] = {"\007Sueltame! Sueltame!",
                                "\007Por fin te alcanzo, cacharro!",
                                "\007Devuelveme a Lirra!",
                                "\007Que!? Esta todo oscuro!",
                                "\007Espera!!",
                                "\007Torvooo! Ayudame!",
                                "\007Rayos! Se ha vuelto a escapar!"};
const char* const kGerman[] = {"\007Lass mich los! Lass los!",
                               "\007Endlich hab ich dich, Blechbuechse!",
                               "\007Gib Lirra zurueck!",
                               "\007Was!? Alles dunkel!",
                               "\007Warte!!",
                               "\007Torvooo! Hilf mir!",
                               "\007Mist! Schon wieder entwischt!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 7};

TEXNAME g_beamTextures[kTorvoEventArchiveTextures];
TEXNAME g_captorTextures[kTorvoEventArchiveTextures];
TEXNAME g_shipTextures[kTorvoEventArchiveTextures];
TEXLIST g_beamList = {g_beamTextures, kTorvoEventArchiveTextures};
TEXLIST g_captorList = {g_captorTextures, kTorvoEventArchiveTextures};
TEXLIST g_shipList = {g_shipTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"CAPTUREBEAM", &g_beamList},
                                       {"LIRRA_KLONKET", &g_captorList},
                                       {"FK_LIGHT", &g_shipList},
                                       {nullptr, nullptr}};

// Slot variables.
TaskHandle g_robot;
TaskHandle g_beam;
TaskHandle g_fade;
int32_t g_savedFogWord = 0;
// The identity the beam's timed sound is started under.
const char g_beamSoundOwner = 0;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
Task* Robot() {
    return EV_ObjectOf(&g_robot);
}
Task* Beam() {
    return TaskFromHandle(g_beam);
}
Task* Ship() {
    return EV_GetModelSlot(kShipSlot);
}
ACTION* TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + frames);
}
VECTOR PositionOf(Task* entity) {
    return entity != nullptr && entity->work != nullptr ? entity->work->position : VECTOR{};
}
void FadeStep(float step) {
    if (Task* fade = TaskFromHandle(g_fade)) EV_SetFadeStep(fade, step);
}
void RestoreFogWord() {
    ClipLevel = g_savedFogWord;
    ApplyFieldFogEntry();
}

void Cornered() {
    g_robot = {};
    g_beam = {};
    g_fade = {};
    SetFieldFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    g_savedFogWord = ClipLevel;
    EV_Wait(1);

    EV_ResetCharacter(kTorvo);
    LoadSEBank(kSEBankRow);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_CreateObjectFunc(&g_robot, EV_CreatePursuerRobot, kRobotStart.x, kRobotStart.y, kRobotStart.z, 0,
                        0x8000, 0);
    ACTION* ship = GetFlyingShipAction();
    EV_CreateModelSlotAlt(kShipBelow.x, kShipBelow.y, kShipBelow.z, kShipBelow.ax, kShipBelow.ay,
                          kShipBelow.az, kShipScale, kShipScale, kShipScale,
                          ship != nullptr ? ship->object : nullptr, &g_shipList, kShipSlot);
    EV_SetModelSlotMotion(kShipSlot, ship, 0);
    Keep(&g_beam, EV_CreateCaptureBeam(kBeamAt.x, kBeamAt.y, kBeamAt.z, kBeamAt.ax, kBeamAt.ay, kBeamAt.az));
    EV_Wait(1);

    Task* robot = Robot();
    SetBGM(kRobotTheme);
    SetAction(torvo, TorvoAction(kTorvoWatch), TorvoTexList(), 1.0f, kLoop, 0);
    EV_LookAtEntity(torvo, robot, 0.0f, 6.0f, 0.0f);
    EV_SetGroundMode(robot, 0);
    EV_SetShadowSize(robot, kRobotShadow);
    EV_PlayModelSlotMotion(kShipSlot, 0, 1.0f, kEventRepeatEndless);
    EV_SetCaptureBeamParams(Beam(), 0.23f, 0.0f, 0.23f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 0.0f, 0.0f, 0.001f, 0.0f, 0);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 0.0f, 0.0f, 0.0f, 0.001f, 0);
    EV_Wait(1);

    EV_CameraPerspective(kLinear, 0, 9102);
    CameraCut(kLinear, kCamera[0]);
    EV_CameraFollow(robot);
    Line(0);
    EV_MoveEntity(robot, kRobotStart.x, kRobotStart.y, kRobotStart.z, kBeamAt.x, kRobotStart.y, kBeamAt.z,
                  150);
    EV_Wait(10);
    EV_PlayVoice(519);
    EV_Wait(50);
    EV_MsgClose();

    EV_CameraFollowOff();
    CameraCut(kLinear, kCamera[1]);
    EV_CameraAimEntity(kLinear, 0, robot, 0.0f, 6.0f, 0.0f, 0);
    EV_CameraPerspective(kLinear, 90, 11833);
    EV_Wait(45);
    EV_PlayVoice(520);
    EV_Wait(30);
    Line(1);
    EV_Wait(25);
    Line(2);
    EV_StopEntityMovers(robot);
    EV_Wait(40);

    EV_CameraAimOff();
    EV_CameraFollowOff();
    EV_CameraAimEntity(kLinear, 15, torvo, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(15);
    CameraMoveTo(kLinear, 40, kCamera[2]);
    EV_Wait(40);
    EV_MsgClose();
    EV_SetAngle(robot, 0, kRobotTurned, 0);
    CameraMoveTo(kLinear, 60, kCamera[3]);
    EV_Wait(40);
    CameraMoveTo(kLinear, 30, kCamera[4]);
    EV_Wait(30);
}

void TheAttack() {
    Task* torvo = TorvoTask();
    CameraMoveTo(kLinear, 60, kCamera[5]);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kPlayerPort, &kAttackRecord);
    EV_Wait(70);

    EV_CameraAimOff();
    EV_CameraFollowOff();
    EV_CameraPerspective(kLinear, 0, 7282);
    CameraCut(kLinear, kCamera[6]);
    CameraGo(kLinear, 140, kCamera[7]);
    EV_Wait(30);
    SetAction(torvo, TorvoAction(kTorvoWatch), TorvoTexList(), 1.0f, kLoop, 8);
    EV_Wait(100);

    EV_CameraPerspective(kLinear, 0, 9102);
    CameraCut(kLinear, kCamera[8]);
    CameraMoveTo(kLinear, 200, kCamera[9]);
    EV_Wait(60);
    StopBGM();
    Keep(&g_fade, EV_CreateFade(0.1f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(6);
    FadeStep(0.0f);
    EV_QueueAction(torvo, TorvoEvent(15), TorvoTexList(), 0.5f, kLoop, 8);
    EV_Wait(20);

    EV_StopMouth(torvo);
    LipsFor(kJapaneseVoices, torvo, "F");
    EV_Wait(15);
    EV_PlayVoice(521);
    LipsFor(kEnglishVoices, torvo, "FE");
    Line(3);
    EV_Wait(5);
    LipsOffFor(kJapaneseVoices, torvo);
    EV_MsgClose();
    EV_Wait(10);
    LipsOffFor(kEnglishVoices, torvo);
}

void TheBeam() {
    Task* torvo = TorvoTask();
    Task* robot = Robot();
    Task* ship = Ship();
    Place(ship, kShipHigh);
    CameraCut(kLinear, kCamera[10]);
    CameraMoveTo(kLinear, 60, kCamera[11]);
    EV_Wait(60);
    CameraGo(kLinear, 60, kCamera[12]);
    SetBGM(kShipTheme);
    EV_Wait(20);
    FadeStep(-0.01f);
    EV_Wait(40);
    EV_CameraPerspective(kLinear, 240, 12561);
    EV_Wait(90);

    EV_MoveEntity(ship, kShipHigh.x, kShipHigh.y, kShipHigh.z, kShipOnAWay.x, kShipOnAWay.y, kShipOnAWay.z,
                  100);
    SetAction(torvo, TorvoAction(kTorvoWatch), TorvoTexList(), 1.0f, kLoop, 8);
    EV_CameraPerspective(kLinear, 0, 9102);
    CameraCut(kLinear, kCamera[13]);
    CameraGo(kLinear, 45, kCamera[14]);
    EV_Wait(45);

    EV_SetCaptureBeamMode(Beam(), CaptureBeamOpen);
    const VECTOR shipAt = PositionOf(ship);
    PlaySE3DTimed(kBeamSound, &g_beamSoundOwner, 1, kBeamVolume, kBeamSoundFrames, shipAt.x, shipAt.y,
                  shipAt.z);
    EV_CameraAimEntity(kLinear, 60, robot, 0.0f, 5.5f, 0.0f, 0);
    CameraMoveTo(kLinear, 200, kCamera[15]);
    EV_Wait(90);

    EV_PlayVoice(523);
    Line(4);
    const VECTOR robotAt = PositionOf(robot);
    EV_MoveEntity(robot, robotAt.x, robotAt.y, robotAt.z, kRobotInShip.x, kRobotInShip.y, kRobotInShip.z,
                  300);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(120);
    EV_PlayVoice(524);
    Line(5);
    EV_Wait(30);
    EV_MsgClose();

    EV_SetCaptureBeamMode(Beam(), CaptureBeamClose);
    EV_StopEntityMovers(robot);
    EV_FreeObject(&g_robot);
    EV_CameraAimOff();
    EV_Wait(15);
    StopSE(kBeamSound);
    Place(torvo, kTorvoAfter);
    EV_Wait(1);
    SetAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(1);
    EV_LookOff(torvo);
    EV_LookAtPoint(torvo, kSkyPoint.x, kSkyPoint.y, kSkyPoint.z);
    EV_Wait(30);

    EV_CameraPerspective(kEased, 0, 10923);
    CameraCut(kLinear, kCamera[16]);
    CameraMoveTo(kEased, 200, kCamera[17]);
    EV_StopMouth(torvo);
    LipsFor(kJapaneseVoices, torvo, "CDE");
    EV_Wait(15);
    EV_PlayVoice(522);
    LipsFor(kEnglishVoices, torvo, "EBC");
    Line(6);
    EV_Wait(5);
    EV_MsgClose();
    LipsOffFor(kJapaneseVoices, torvo);
    EV_Wait(10);
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(10);
}

void TheShipLeaves() {
    Task* torvo = TorvoTask();
    Task* ship = Ship();
    CameraCut(kLinear, kCamera[18]);
    EV_CameraAimEntity(kLinear, 0, ship, 0.0f, 0.0f, 0.0f, 0);
    EV_PlaySE(kShipSound, kShipVolume, 0, 0);
    ClipLevel = kFogEntryShipLeaves;
    ApplyFieldFogEntry();
    const VECTOR from = PositionOf(ship);
    EV_MoveTurnEntity(ship, from.x, from.y, from.z, kShipAway.x, kShipAway.y, kShipAway.z, kShipHigh.ax,
                      kShipHigh.ay, kShipHigh.az, kShipAway.ax, kShipAway.ay, kShipAway.az, 250);
    EV_Wait(150);

    EV_CameraAimOff();
    CameraCut(kLinear, kCamera[19]);
    CameraMoveTo(kLinear, 120, kCamera[20]);
    EV_StopEntityMovers(ship);
    Place(ship, kShipBelow);
    EV_PlaySE(kShipSound, kShipVolume, 0, 0);
    EV_Wait(15);
    EV_MoveTurnEntity(ship, kShipCrossFrom.x, kShipCrossFrom.y, kShipCrossFrom.z, kShipCrossTo.x,
                      kShipCrossTo.y, kShipCrossTo.z, kShipCrossFrom.ax, kShipCrossFrom.ay, kShipCrossFrom.az,
                      kShipCrossTo.ax, kShipCrossTo.ay, kShipCrossTo.az, 150);
    EV_Wait(100);

    EV_CameraTurn(kLinear, 60, kCamera[21].ax, kCamera[21].ay, kCamera[21].az);
    EV_Wait(20);
    EV_LookOff(torvo);
    SetAction(torvo, TorvoAction(kTorvoRun), TorvoTexList(), 2.5f, kLoop, 0);
    EV_MoveToPointEx(torvo, kTorvoResume.x, kTorvoResume.y, kTorvoResume.z, 1.75f, 0.06f);
    EV_Wait(40);
    CameraMoveTo(kLinear, 200, kCamera[21]);
    WaitMoveAtMost(torvo, kLongestWalk);

    EV_ClearActions(torvo);
    EV_StopEntityMovers(ship);
    RestoreFogWord();
    EV_Wait(60);
}

void End() {
    StopAllSE();
    RestoreFogWord();
    EV_ResetCharacter(kTorvo);
    Place(TorvoTask(), kTorvoResume);
    EV_StopMovers();
    EV_FreeObject(&g_robot);
    EV_DeleteModelSlot(kShipSlot);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = {};
    Drop(&g_beam);
    EV_CameraEnd();
    EV_ControlOn();
    SetFieldFogEntry(ClipLevel);
}

void ev0016_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Cornered();
        TheAttack();
        TheBeam();
        TheShipLeaves();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event0016Header;
const EventHeader Event0016Header = {ev0016_Main, kTexlists};
