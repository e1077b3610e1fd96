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

constexpr int32_t kEv0016SEBankRow = 77;
// The ship lives in a numbered model slot, not behind a task handle. Creation, motion, lookup and
// deletion all have to use this same number.
constexpr int32_t kEv0016ShipSlot = 0;
constexpr float kEv0016ShipScale = 0.12f;
constexpr int32_t kEv0016RobotTheme = 35, kEv0016ShipTheme = 31;
constexpr int32_t kEv0016TorvoStand = 1, kEv0016TorvoRun = 4, kEv0016TorvoWatch = 123;
// With the single frame count used in this event, 15, the variant is 9705.
constexpr int32_t kEv0016TorvoVariant = 9690;
constexpr int32_t kEv0016PlayerPort = 0;
constexpr int32_t kEv0016BeamSound = 1336, kEv0016ShipSound = 1341;
constexpr int32_t kEv0016BeamSoundFrames = 300, kBeamVolume = 100, kShipVolume = 120;
constexpr int32_t kFogEntryShipLeaves = 0;
constexpr float kEv0016RobotShadow = 1.2f;

constexpr Pose kEv0016TorvoStart = {-120.0f, 65.2f, 1000.0f, 0, 0xB366, 0};
// Its position is the target of the final run and the whole pose, with its slight tilt, is set by
// Ev0016End.
constexpr Pose kEv0016TorvoResume = {-239.58f, 65.2f, 921.74f, 0xFF1C, 0xB366, 0xFE7C};
constexpr Pose kTorvoAfter = {-130.0f, 65.2f, 990.0f, 0, 0xA000, 0};
constexpr VECTOR kEv0016RobotStart = {-80.0f, 75.0f, 1040.0f};
// The x and z of -60 and 1070 are shared by the beam, the ship's low and high poses and the point
// where the robot is lifted to. The robot also walks to them in Cornered. Move one and the others
// have to follow, or the lift no longer runs straight up the beam.
constexpr Pose kEv0016BeamAt = {-60.0f, 110.0f, 1070.0f, 0, 0, 0};
// The ship waits at y -600, far below the scene, whenever it should not be seen: from its creation
// until the dark, and again between its two flights.
constexpr Pose kShipBelow = {-60.0f, -600.0f, 1070.0f, 0, 0x8000, 0};
constexpr Pose kShipHigh = {-60.0f, 300.0f, 1070.0f, 0, 0x8000, 0};
constexpr VECTOR kShipOnAWay = {-40.0f, 300.0f, 1100.0f};
constexpr VECTOR kRobotInShip = {-60.0f, 290.0f, 1070.0f};
constexpr Pose kShipAway = {400.0f, 500.0f, 1800.0f, 0, 0xA000, 0};
constexpr Pose kShipCrossFrom = {-800.0f, 450.0f, 1500.0f, 0, 0x4000, 0};
constexpr Pose kShipCrossTo = {800.0f, 450.0f, 1500.0f, 0, 0x4000, 0};
constexpr VECTOR kEv0016SkyPoint = {-60.0f, 300.0f, 1100.0f};
constexpr int32_t kRobotTurned = 0x2000;
// The rows whose angles are all 0 are used only as targets of CameraMoveTo, with an aim or an
// earlier cut deciding the view. The rows given to CameraCut and CameraGo carry real angles, so a
// zero row needs angles before it can be used there.
constexpr Pose kEv0016Camera[] = {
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
constexpr int32_t kEv0016PadEntries = 34;
// Fills the table at compile time. Entries 0 to 10 push the stick, 11 to 14 press the button, 15
// to 29 push, 30 and 31 press, and 32 and 33 push again: 11+4+15+2+2 = 34. A change of length has
// to keep both press ranges below kEv0016PadEntries.
struct Ev0016Attack {
    EventPadEntry entries[kEv0016PadEntries];
    // The empty initialiser zeroes the array first; before C++20 a constexpr constructor may not
    // leave a member uninitialised.
    constexpr Ev0016Attack() : entries{} {
        constexpr int8_t kDirection = -106;
        for (int32_t i = 0; i < kEv0016PadEntries; ++i) {
            const bool press = (i >= 11 && i < 15) || (i >= 30 && i < 32);
            // The casts are required, since press is not a constant expression and braces reject
            // an int that is narrowed to uint8_t.
            entries[i] = EventPadEntry{static_cast<uint8_t>(press ? 4 : 0), kDirection,
                                       static_cast<uint8_t>(press ? 0 : 255)};
        }
    }
};
constexpr Ev0016Attack kEv0016Attack;
// Holds a pointer to the entries, which is a constant expression only because kEv0016Attack has
// static storage; a local table would not do.
constexpr EventPadRecord kEv0016AttackRecord = {kEv0016Attack.entries, kEv0016PadEntries};

// Subtitles.
const char* const kEv0016Japanese[] = {"\007Hanashite! Hanashite yo!",
                                       "\007Yatto oitsuita ze, bokettsura robotto!",
                                       "\007Lirra wo kaese!",
                                       "\007Nanda!? Makkura da!",
                                       "\007Matte!!",
                                       "\007Torvo-kuun! Tasukete!",
                                       "\007Kuso! Mata nigerareta!"};
const char* const kEv0016English[] = {"\007Let go! Let go of me!",
                                      "\007Caught up with you at last, tin can!",
                                      "\007Give Lirra back!",
                                      "\007What!? It's all dark!",
                                      "\007Wait!!",
                                      "\007Torvooo! Help me!",
                                      "\007Rats! It got away again!"};
const char* const kEv0016French[] = {"\007Lache-moi ! Lache-moi !",
                                     "\007Je te tiens enfin, boite de conserve !",
                                     "\007Rends-moi Lirra !",
                                     "\007Quoi !? Il fait tout noir !",
                                     "\007Attends !!",
                                     "\007Torvooo ! Au secours !",
                                     "\007Zut ! Il s'est encore enfui !"};
const char* const kEv0016Spanish[] = {"\007Sueltame! Sueltame!",
                                      "\007Por fin te alcanzo, cacharro!",
                                      "\007Devuelveme a Lirra!",
                                      "\007Que!? Esta todo oscuro!",
                                      "\007Espera!!",
                                      "\007Torvooo! Ayudame!",
                                      "\007Rayos! Se ha vuelto a escapar!"};
const char* const kEv0016German[] = {"\007Lass mich los! Lass los!",
                                     "\007Endlich hab ich dich, Blechbuechse!",
                                     "\007Gib Lirra zurueck!",
                                     "\007Was!? Alles dunkel!",
                                     "\007Warte!!",
                                     "\007Torvooo! Hilf mir!",
                                     "\007Mist! Schon wieder entwischt!"};
const EventSubtitleTable kEv0016Subtitles = {
    {kEv0016Japanese, kEv0016English, kEv0016French, kEv0016Spanish, kEv0016German, nullptr}, 7};

TEXNAME g_ev0016BeamTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0016CaptorTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0016ShipTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0016BeamList = {g_ev0016BeamTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0016CaptorList = {g_ev0016CaptorTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0016ShipList = {g_ev0016ShipTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv0016Texlists[] = {{"CAPTUREBEAM", &g_ev0016BeamList},
                                             {"LIRRA_KLONKET", &g_ev0016CaptorList},
                                             {"FK_LIGHT", &g_ev0016ShipList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0016Robot;
TaskHandle g_ev0016Beam;
TaskHandle g_ev0016Fade;
// Copy of ClipLevel taken at the start of Cornered. It is not written again during the event, so
// RestoreFogWord can be called more than once with the same result.
int32_t g_savedFogWord = 0;
// The identity the beam's timed sound is started under.
const char g_ev0016BeamSoundOwner = 0;

void Ev0016Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0016Subtitles, n));
}
Task* Ev0016Robot() {
    return EV_ObjectOf(&g_ev0016Robot);
}
Task* Ev0016Beam() {
    return TaskFromHandle(g_ev0016Beam);
}
Task* Ship() {
    return EV_GetModelSlot(kEv0016ShipSlot);
}
ACTION* Ev0016TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv0016TorvoVariant + frames);
}
// Does nothing when the fade task no longer exists, so callers need no test of their own.
void Ev0016FadeStep(float step) {
    if (Task* fade = TaskFromHandle(g_ev0016Fade)) EV_SetFadeStep(fade, step);
}
// Setting the word alone is not the whole job: each change of ClipLevel in this event is followed
// by ApplyFieldFogEntry.
void RestoreFogWord() {
    ClipLevel = g_savedFogWord;
    ApplyFieldFogEntry();
}

// Sets up everything the later scenes rely on: the empty handles, the saved fog word, the sound
// bank, the robot, the ship and the beam. Then it plays the robot's walk and Torvo's challenge.
void Cornered() {
    g_ev0016Robot = {};
    g_ev0016Beam = {};
    g_ev0016Fade = {};
    SetFieldFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    g_savedFogWord = ClipLevel;
    EV_Wait(1);

    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv0016SEBankRow);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0016TorvoStart);
    EV_CreateObjectFunc(&g_ev0016Robot, EV_CreatePursuerRobot, kEv0016RobotStart.x, kEv0016RobotStart.y,
                        kEv0016RobotStart.z, 0, 0x8000, 0);
    // The action can be null. The test in the creation call then passes a null object instead of
    // reading through the pointer.
    ACTION* ship = GetFlyingShipAction();
    EV_CreateModelSlotAlt(kShipBelow.x, kShipBelow.y, kShipBelow.z, kShipBelow.ax, kShipBelow.ay,
                          kShipBelow.az, kEv0016ShipScale, kEv0016ShipScale, kEv0016ShipScale,
                          ship != nullptr ? ship->object : nullptr, &g_ev0016ShipList, kEv0016ShipSlot);
    EV_SetModelSlotMotion(kEv0016ShipSlot, ship, 0);
    // The beam exists from the start but is opened only in Ev0016TheBeam. Its handle is kept so
    // that Ev0016End can drop it.
    Keep(&g_ev0016Beam, EV_CreateCaptureBeam(kEv0016BeamAt.x, kEv0016BeamAt.y, kEv0016BeamAt.z,
                                             kEv0016BeamAt.ax, kEv0016BeamAt.ay, kEv0016BeamAt.az));
    EV_Wait(1);

    Task* robot = Ev0016Robot();
    SetBGM(kEv0016RobotTheme);
    SetAction(torvo, TorvoAction(kEv0016TorvoWatch), TorvoTexList(), 1.0f, kLoop, 0);
    EV_LookAtEntity(torvo, robot, 0.0f, 6.0f, 0.0f);
    EV_SetGroundMode(robot, 0);
    EV_SetShadowSize(robot, kEv0016RobotShadow);
    EV_PlayModelSlotMotion(kEv0016ShipSlot, 0, 1.0f, kEventRepeatEndless);
    EV_SetCaptureBeamParams(Ev0016Beam(), 0.23f, 0.0f, 0.23f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(Ev0016Beam(), 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(Ev0016Beam(), 0.0f, 0.0f, 0.0f, 0.001f, 0.0f, 0);
    EV_SetCaptureBeamParams(Ev0016Beam(), 0.0f, 0.0f, 0.0f, 0.0f, 0.001f, 0);
    EV_Wait(1);

    EV_CameraPerspective(kLinear, 0, 9102);
    CameraCut(kLinear, kEv0016Camera[0]);
    EV_CameraFollow(robot);
    Ev0016Line(0);
    // The walk takes 150 and the waits before EV_StopEntityMovers add up to 160 (10+50+45+30+25),
    // so the robot has reached the beam's x and z by then. Shortening those waits would leave it
    // beside the beam.
    EV_MoveEntity(robot, kEv0016RobotStart.x, kEv0016RobotStart.y, kEv0016RobotStart.z, kEv0016BeamAt.x,
                  kEv0016RobotStart.y, kEv0016BeamAt.z, 150);
    EV_Wait(10);
    EV_PlayVoice(519);
    EV_Wait(50);
    EV_MsgClose();

    EV_CameraFollowOff();
    CameraCut(kLinear, kEv0016Camera[1]);
    EV_CameraAimEntity(kLinear, 0, robot, 0.0f, 6.0f, 0.0f, 0);
    EV_CameraPerspective(kLinear, 90, 11833);
    EV_Wait(45);
    EV_PlayVoice(520);
    EV_Wait(30);
    Ev0016Line(1);
    EV_Wait(25);
    // Replaces the line before it without closing the message; both belong to the voice started
    // above.
    Ev0016Line(2);
    EV_StopEntityMovers(robot);
    EV_Wait(40);

    EV_CameraAimOff();
    EV_CameraFollowOff();
    EV_CameraAimEntity(kLinear, 15, torvo, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(15);
    CameraMoveTo(kLinear, 40, kEv0016Camera[2]);
    EV_Wait(40);
    EV_MsgClose();
    // The turn comes after the robot's movers were stopped, so no walk is still running while its
    // angle is set.
    EV_SetAngle(robot, 0, kRobotTurned, 0);
    // Given 60 but replaced after 40 by the next move, so the camera does not come to rest between
    // the two.
    CameraMoveTo(kLinear, 60, kEv0016Camera[3]);
    EV_Wait(40);
    CameraMoveTo(kLinear, 30, kEv0016Camera[4]);
    EV_Wait(30);
}

void Ev0016TheAttack() {
    Task* torvo = TorvoTask();
    CameraMoveTo(kLinear, 60, kEv0016Camera[5]);
    // Clears the scripted watching pose so that the recorded pad input can drive Torvo.
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kEv0016PlayerPort, &kEv0016AttackRecord);
    // The record has 34 entries, one per frame, so 70 covers it and leaves 36 for the attack to
    // play out.
    EV_Wait(70);

    EV_CameraAimOff();
    EV_CameraFollowOff();
    EV_CameraPerspective(kLinear, 0, 7282);
    CameraCut(kLinear, kEv0016Camera[6]);
    CameraGo(kLinear, 140, kEv0016Camera[7]);
    EV_Wait(30);
    // Takes Torvo back from the pad-driven attack into a scripted pose.
    SetAction(torvo, TorvoAction(kEv0016TorvoWatch), TorvoTexList(), 1.0f, kLoop, 8);
    EV_Wait(100);

    EV_CameraPerspective(kLinear, 0, 9102);
    CameraCut(kLinear, kEv0016Camera[8]);
    CameraMoveTo(kLinear, 200, kEv0016Camera[9]);
    EV_Wait(60);
    StopBGM();
    Keep(&g_ev0016Fade, EV_CreateFade(0.1f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(6);
    // A step of 0 holds the darkness reached after 6 steps of 0.1. The fade task stays alive,
    // because Ev0016TheBeam uses it to bring the light back.
    Ev0016FadeStep(0.0f);
    EV_QueueAction(torvo, Ev0016TorvoEvent(15), TorvoTexList(), 0.5f, kLoop, 8);
    EV_Wait(20);

    EV_StopMouth(torvo);
    // The Japanese lips start 15 before the voice and stop 5 after it, 20 in all. The English ones
    // start with the voice and stop 15 later. The same pattern returns for Torvo's last line.
    LipsFor(kJapaneseVoices, torvo, "F");
    EV_Wait(15);
    EV_PlayVoice(521);
    LipsFor(kEnglishVoices, torvo, "FE");
    Ev0016Line(3);
    EV_Wait(5);
    LipsOffFor(kJapaneseVoices, torvo);
    EV_MsgClose();
    EV_Wait(10);
    LipsOffFor(kEnglishVoices, torvo);
}

// Needs the fade from Ev0016TheAttack and the robot, ship and beam from Cornered. It lights the
// picture again, opens the beam, lifts the robot and removes it.
void Ev0016TheBeam() {
    Task* torvo = TorvoTask();
    Task* robot = Ev0016Robot();
    Task* ship = Ship();
    // The ship jumps from its waiting place to the sky while the picture is still dark.
    Place(ship, kShipHigh);
    CameraCut(kLinear, kEv0016Camera[10]);
    CameraMoveTo(kLinear, 60, kEv0016Camera[11]);
    EV_Wait(60);
    CameraGo(kLinear, 60, kEv0016Camera[12]);
    SetBGM(kEv0016ShipTheme);
    EV_Wait(20);
    // The step is a tenth of the one that darkened the picture, so undoing 6 steps takes about 60.
    // The waits of 40 and 90 that follow leave room for it.
    Ev0016FadeStep(-0.01f);
    EV_Wait(40);
    EV_CameraPerspective(kLinear, 240, 12561);
    EV_Wait(90);

    EV_MoveEntity(ship, kShipHigh.x, kShipHigh.y, kShipHigh.z, kShipOnAWay.x, kShipOnAWay.y, kShipOnAWay.z,
                  100);
    SetAction(torvo, TorvoAction(kEv0016TorvoWatch), TorvoTexList(), 1.0f, kLoop, 8);
    EV_CameraPerspective(kLinear, 0, 9102);
    CameraCut(kLinear, kEv0016Camera[13]);
    CameraGo(kLinear, 45, kEv0016Camera[14]);
    EV_Wait(45);

    EV_SetCaptureBeamMode(Ev0016Beam(), CaptureBeamOpen);
    // The ship is still drifting, 45 into a move of 100, so its position is read now. The sound
    // gets plain coordinates and does not follow the ship afterwards.
    const VECTOR shipAt = PositionOf(ship);
    PlaySE3DTimed(kEv0016BeamSound, &g_ev0016BeamSoundOwner, 1, kBeamVolume, kEv0016BeamSoundFrames, shipAt.x,
                  shipAt.y, shipAt.z);
    EV_CameraAimEntity(kLinear, 60, robot, 0.0f, 5.5f, 0.0f, 0);
    CameraMoveTo(kLinear, 200, kEv0016Camera[15]);
    EV_Wait(90);

    EV_PlayVoice(523);
    Ev0016Line(4);
    // The lift starts from the place where the robot really is, which avoids a jump at the start
    // of the move.
    const VECTOR robotAt = PositionOf(robot);
    EV_MoveEntity(robot, robotAt.x, robotAt.y, robotAt.z, kRobotInShip.x, kRobotInShip.y, kRobotInShip.z,
                  300);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(120);
    EV_PlayVoice(524);
    Ev0016Line(5);
    EV_Wait(30);
    EV_MsgClose();

    // The lift was given 300, but only 180 have passed (30+120+30), so the robot is taken away
    // while still rising. Its movers are stopped before it is freed so that none is left working
    // on it, and the local robot pointer must not be used from here on.
    EV_SetCaptureBeamMode(Ev0016Beam(), CaptureBeamClose);
    EV_StopEntityMovers(robot);
    EV_FreeObject(&g_ev0016Robot);
    EV_CameraAimOff();
    EV_Wait(15);
    // Ends the timed sound early: 285 of its 300 have passed (90+30+120+30+15).
    StopSE(kEv0016BeamSound);
    Place(torvo, kTorvoAfter);
    EV_Wait(1);
    SetAction(torvo, TorvoAction(kEv0016TorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(1);
    EV_LookOff(torvo);
    EV_LookAtPoint(torvo, kEv0016SkyPoint.x, kEv0016SkyPoint.y, kEv0016SkyPoint.z);
    EV_Wait(30);

    EV_CameraPerspective(kEased, 0, 10923);
    CameraCut(kLinear, kEv0016Camera[16]);
    CameraMoveTo(kEased, 200, kEv0016Camera[17]);
    EV_StopMouth(torvo);
    LipsFor(kJapaneseVoices, torvo, "CDE");
    EV_Wait(15);
    EV_PlayVoice(522);
    LipsFor(kEnglishVoices, torvo, "EBC");
    Ev0016Line(6);
    EV_Wait(5);
    EV_MsgClose();
    LipsOffFor(kJapaneseVoices, torvo);
    EV_Wait(10);
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(10);
}

// Flies the ship out in two shots, first away from the camera's subject and then across the sky,
// and sends Torvo running to the place where play resumes.
void TheShipLeaves() {
    Task* torvo = TorvoTask();
    Task* ship = Ship();
    CameraCut(kLinear, kEv0016Camera[18]);
    EV_CameraAimEntity(kLinear, 0, ship, 0.0f, 0.0f, 0.0f, 0);
    EV_PlaySE(kEv0016ShipSound, kShipVolume, 0, 0);
    // From here until RestoreFogWord the fog-entry word is 0. The saved copy, not the current
    // value, is what brings it back.
    ClipLevel = kFogEntryShipLeaves;
    ApplyFieldFogEntry();
    // The start comes from the ship itself because the drift in Ev0016TheBeam moved it off
    // kShipHigh. That move changed no angles, so the turn can still start from the angles of
    // kShipHigh.
    const VECTOR from = PositionOf(ship);
    EV_MoveTurnEntity(ship, from.x, from.y, from.z, kShipAway.x, kShipAway.y, kShipAway.z, kShipHigh.ax,
                      kShipHigh.ay, kShipHigh.az, kShipAway.ax, kShipAway.ay, kShipAway.az, 250);
    EV_Wait(150);

    EV_CameraAimOff();
    CameraCut(kLinear, kEv0016Camera[19]);
    CameraMoveTo(kLinear, 120, kEv0016Camera[20]);
    // The first flight is cut off at 150 of 250. The mover has to go before the ship is placed, or
    // it would carry on towards kShipAway.
    EV_StopEntityMovers(ship);
    Place(ship, kShipBelow);
    EV_PlaySE(kEv0016ShipSound, kShipVolume, 0, 0);
    EV_Wait(15);
    EV_MoveTurnEntity(ship, kShipCrossFrom.x, kShipCrossFrom.y, kShipCrossFrom.z, kShipCrossTo.x,
                      kShipCrossTo.y, kShipCrossTo.z, kShipCrossFrom.ax, kShipCrossFrom.ay, kShipCrossFrom.az,
                      kShipCrossTo.ax, kShipCrossTo.ay, kShipCrossTo.az, 150);
    EV_Wait(100);

    // Row 21 is used in two halves: its angles here, and its position in the camera move that
    // follows once Torvo is running.
    EV_CameraTurn(kLinear, 60, kEv0016Camera[21].ax, kEv0016Camera[21].ay, kEv0016Camera[21].az);
    EV_Wait(20);
    EV_LookOff(torvo);
    SetAction(torvo, TorvoAction(kEv0016TorvoRun), TorvoTexList(), 2.5f, kLoop, 0);
    EV_MoveToPointEx(torvo, kEv0016TorvoResume.x, kEv0016TorvoResume.y, kEv0016TorvoResume.z, 1.75f, 0.06f);
    EV_Wait(40);
    CameraMoveTo(kLinear, 200, kEv0016Camera[21]);
    // The limit keeps the event from hanging if Torvo cannot reach the target. Ev0016End places
    // him there anyway.
    WaitMoveAtMost(torvo, kLongestWalk);

    EV_ClearActions(torvo);
    EV_StopEntityMovers(ship);
    RestoreFogWord();
    EV_Wait(60);
}

// Cleans up without relying on how far the scenes got: the fog word is restored again, the robot
// is freed through its handle although the beam scene may have done so, and the fade is destroyed
// only if its task still exists.
void Ev0016End() {
    StopAllSE();
    RestoreFogWord();
    EV_ResetCharacter(kTorvo);
    Place(TorvoTask(), kEv0016TorvoResume);
    // Movers are stopped before the robot and the ship are removed, so none is left moving
    // something that is gone.
    EV_StopMovers();
    EV_FreeObject(&g_ev0016Robot);
    EV_DeleteModelSlot(kEv0016ShipSlot);
    if (Task* fade = TaskFromHandle(g_ev0016Fade)) DestroyTask(fade);
    g_ev0016Fade = {};
    Drop(&g_ev0016Beam);
    EV_CameraEnd();
    EV_ControlOn();
    // Counterpart of the call with 0 at the start of Cornered. It has to come after
    // RestoreFogWord, because only then does ClipLevel hold the saved value and not the 0 of the
    // ship's flight.
    SetFieldFogEntry(ClipLevel);
}

// The order of the four scenes is fixed, as each uses tasks and positions left by those before it.
// A phase other than play or end does nothing.
void ev0016_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Cornered();
        Ev0016TheAttack();
        Ev0016TheBeam();
        TheShipLeaves();
    } else if (phase == kEventPhaseEnd) {
        Ev0016End();
    }
}

} // namespace

extern const EventHeader Event0016Header;
const EventHeader Event0016Header = {ev0016_Main, kEv0016Texlists};
