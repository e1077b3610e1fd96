// Event 0x02B on entering level 15 as Torvo: in the city the police surround the water creature, fire on
// it in vain and fall back; Torvo drops in, keen for the fight. The picture is held until the cast stands;
// the battle begins where the end phase puts Torvo, the creature's actor handing its place to the stage's
// tracked object.
#include "event/scripts/ev002B.h"

#include "content/torvocityart.h"
#include "content/torvoeventart.h"
#include "event/eventcamera.h"
#include "event/eventmover.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventprops.h"
#include "event/scripts/torvoscenes.h"
#include "mainloop.h"
#include "render/draw3d.h"
#include "sebank.h"
#include "soundqueue.h"
#include "vibration.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv002BSEBankRow = 73;
constexpr int32_t kEv002BChaseTheme = 37;
constexpr int32_t kEv002BTorvoWatch = 123;
constexpr int32_t kOfficers = 7, kBullets = 20, kObjectSlots = kOfficers + kBullets;
constexpr int32_t kFlashes = 8;
constexpr int32_t kEv002BTrackedTurnStep = 60;
constexpr int32_t kLanding = 1342, kEv002BStep = 1339, kAim = 1343, kGunshot = 1341, kImpact = 1344,
                  kMurmur = 1340;
constexpr int32_t kHoldPicture = 1, kShowPicture = 0;
constexpr int32_t kEv002BPlayerPort = 0;

// The officers' action labels.
enum : int32_t { P1 = 1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11 };

constexpr Pose kEv002BTorvoStart = {268.0f, 0.0f, 420.0f, 0, 33082, 0};
constexpr Pose kTorvoDrop = {268.0f, 50.0f, 380.0f, 521, 33082, 0};
constexpr Pose kTorvoLast = {268.0f, 0.0f, 377.0f, 521, 33082, 0};
constexpr Pose kEv002BTorvoResume = {268.0f, 0.0f, 363.0f, 521, 33082, 0};
constexpr Pose kCreatureStart = {270.0f, 120.0f, 200.0f, 0, 0, 0};
constexpr VECTOR kCreatureHigh = {270.0f, 60.0f, 230.0f};
constexpr VECTOR kCreatureLanding = {270.0f, 0.0f, 250.0f};
constexpr VECTOR kCreatureSecond = {262.0f, 0.0f, 270.0f};
// The tracked object waits at the landing point, the same as kCreatureLanding, until TheVolley
// moves it to where the creature stands.
constexpr Pose kTrackedPose = {270.0f, 0.0f, 250.0f, 0, 0x8000, 0};
// The officers stand in an arc south of the landing point, facing it.
constexpr Pose kOfficerAt[kOfficers] = {
    {230.0f, 0.0f, 300.0f, 0, 0x1800, 0}, {245.0f, 0.0f, 310.0f, 0, 0x1000, 0},
    {260.0f, 0.0f, 315.0f, 0, 0x0800, 0}, {275.0f, 0.0f, 316.0f, 0, 0x0000, 0},
    {290.0f, 0.0f, 312.0f, 0, 0xF800, 0}, {305.0f, 0.0f, 305.0f, 0, 0xF000, 0},
    {318.0f, 0.0f, 295.0f, 0, 0xE800, 0}};
constexpr int32_t kStanding[kOfficers] = {P1, P2, P3, P4, P2, P1, P3};
// Shot works each pose out from two points, so code that turns the camera reads ax, ay and az back
// from this table instead of writing angles out.
const Pose kEv002BCamera[] = {
    Shot({270.0f, 30.0f, 380.0f}, {270.0f, 10.0f, 300.0f}), // 0 the street
    Shot({270.0f, 25.0f, 350.0f}, {270.0f, 20.0f, 260.0f}), // 1
    Shot({300.0f, 8.0f, 320.0f}, {270.0f, 40.0f, 250.0f}),  // 2 the creature comes down
    Shot({240.0f, 12.0f, 340.0f}, {275.0f, 5.0f, 305.0f}),  // 3 the officers
    Shot({260.0f, 10.0f, 345.0f}, {270.0f, 8.0f, 290.0f}),  // 4
    Shot({290.0f, 20.0f, 345.0f}, {270.0f, 10.0f, 260.0f}), // 5 the order to fire
    Shot({250.0f, 6.0f, 290.0f}, {270.0f, 10.0f, 250.0f}),  // 6 the volley
    Shot({268.0f, 14.0f, 340.0f}, {268.0f, 5.0f, 300.0f}),  // 7 the fall back
    Shot({268.0f, 40.0f, 440.0f}, {268.0f, 30.0f, 380.0f}), // 8 Torvo drops in
    Shot({268.0f, 12.0f, 410.0f}, {268.0f, 8.0f, 370.0f}),  // 9
};
// The officers' ways back (absolute, played with flags 0).
constexpr ScriptMovePoint kBackPoints[3][3] = {{{0, 0, 0, 0, 245.0f, 0.0f, 310.0f},
                                                {0, 0, 0, 0, 235.0f, 0.0f, 340.0f},
                                                {0, 0, 0, 0, 220.0f, 0.0f, 380.0f}},
                                               {{0, 0, 0, 0, 275.0f, 0.0f, 316.0f},
                                                {0, 0, 0, 0, 285.0f, 0.0f, 345.0f},
                                                {0, 0, 0, 0, 300.0f, 0.0f, 385.0f}},
                                               {{0, 0, 0, 0, 305.0f, 0.0f, 305.0f},
                                                {0, 0, 0, 0, 320.0f, 0.0f, 335.0f},
                                                {0, 0, 0, 0, 340.0f, 0.0f, 370.0f}}};
// For officers 1, 3 and 5, in that order. The first point of each path is that officer's post in
// kOfficerAt, such as (245, 310) for officer 1, so a post and its path must be changed together.
// The far path below belongs to officer 6 in the same way.
constexpr ScriptMovePath kBackPaths[3] = {{3, kBackPoints[0]}, {3, kBackPoints[1]}, {3, kBackPoints[2]}};
constexpr ScriptMovePoint kFarBackPoints[3] = {{0, 0, 0, 0, 318.0f, 0.0f, 295.0f},
                                               {0, 0, 0, 0, 335.0f, 0.0f, 330.0f},
                                               {0, 0, 0, 0, 360.0f, 0.0f, 360.0f}};
constexpr ScriptMovePath kFarBackPath = {3, kFarBackPoints};

// Torvo limbers up: the jump in two short stretches, a flick of the stick at the end.
constexpr int32_t kLimberEntries = 60;
struct Limber {
    EventPadEntry entries[kLimberEntries];
    constexpr Limber() : entries{} {
        for (int32_t i = 0; i < kLimberEntries; ++i) {
            // Entries 8-11 and 24-27 hold the jump, four each with a release between them, so it
            // is pressed twice. The stick value 100 comes only in the last six entries, 54-59.
            const bool jump = (i >= 8 && i < 12) || (i >= 24 && i < 28);
            const uint8_t flick = i >= 54 ? 100 : 0;
            entries[i] = EventPadEntry{static_cast<uint8_t>(jump ? 4 : 0), 0, flick};
        }
    }
};
constexpr Limber kLimber;
constexpr EventPadRecord kLimberRecord = {kLimber.entries, kLimberEntries};

// Subtitles.
const char* const kEv002BJapanese[] = {
    "\007Ugoku na! Sono ba de tomare!", "\007Kurikaesu! Ugoku na!", "\007Ute!", "\007Kikanai...!",
    "\007Taikyaku da! Sagare!",         "\007Yoshi, ore no ban da!"};
const char* const kEv002BEnglish[] = {
    "\007Freeze! Stay where you are!", "\007I repeat! Don't move!", "\007Fire!",
    "\007It's not working...!",        "\007Fall back! Fall back!", "\007All right, my turn!"};
const char* const kEv002BFrench[] = {
    "\007Plus un geste ! Restez la !", "\007Je repete ! Ne bougez plus !", "\007Feu !",
    "\007Ca ne marche pas...!",        "\007Repli ! Repliez-vous !",       "\007Bon, a moi de jouer !"};
const char* const kEv002BSpanish[] = {
    "\007Alto! No se mueva!",  "\007Lo repito! Quieto!", "\007Fuego!",
    "\007No le hace nada...!", "\007Retirada! Atras!",   "\007Bien, me toca a mi!"};
const char* const kEv002BGerman[] = {"\007Halt! Keine Bewegung!",
                                     "\007Ich wiederhole! Stehen bleiben!",
                                     "\007Feuer!",
                                     "\007Es wirkt nicht...!",
                                     "\007Rueckzug! Zurueck!",
                                     "\007Gut, jetzt bin ich dran!"};
const EventSubtitleTable kEv002BSubtitles = {
    {kEv002BJapanese, kEv002BEnglish, kEv002BFrench, kEv002BSpanish, kEv002BGerman, nullptr}, 6};

TEXNAME g_policeTextures[kTorvoEventArchiveTextures];
TEXLIST g_policeList = {g_policeTextures, kTorvoEventArchiveTextures};
TEXNAME g_bulletTextures[kTorvoEventArchiveTextures];
TEXLIST g_bulletList = {g_bulletTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv002BTexlists[] = {
    {"MP_10000_POLICE", &g_policeList}, {"BULLET", &g_bulletList}, {nullptr, nullptr}};

// Slot variables: officers 0-6, then bullets 0-19.
TaskHandle g_objects[kObjectSlots];
// The owner keys of the scene's own sounds.
int32_t g_owners[10];

// Officers are freed in stages: 0 and 4 in TheVolley, 3, 1, 5 and 6 in TheRetreat, 2 in
// TorvoDropsIn. A new call must name one who is still there.
Task* Officer(int32_t n) {
    return EV_ObjectOf(&g_objects[n]);
}
// Bullets follow the officers in g_objects, so bullet 0 is slot 7 and bullet 19 is slot 26, the
// last. The number is not checked.
Task* Bullet(int32_t n) {
    return EV_ObjectOf(&g_objects[kOfficers + n]);
}
// Only the address matters: the integers themselves are not used here, each just gives a distinct
// pointer to tag a sound with. Keys run from 0 to 9.
const void* Owner(int32_t key) {
    return &g_owners[key];
}
void Ev002BLine(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv002BSubtitles, n));
}
// Queues behind whatever the officer already has; Stance drops that first.
void Act(int32_t officer, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Officer(officer), GetPoliceAction(label), &g_policeList, speed, mode, link);
}
void Stance(int32_t officer, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(Officer(officer));
    Act(officer, label, speed, mode, link);
}
// An officer brings his pistol up (P5 once) and holds it (P3), or lowers it (P6) and stands (P2).
void Raise(int32_t officer) {
    Act(officer, P5, 1.0f, kOnce, 6);
    Act(officer, P3, 1.0f, kLoop, 0);
}
void Lower(int32_t officer) {
    Act(officer, P6, 1.0f, kOnce, 2);
    Act(officer, P2, 1.0f, kLoop, 0);
}
void Ev002BSoundAt(int32_t id, const void* owner, int32_t priority, const VECTOR& at) {
    PlaySE3D(id, owner, priority, 0, at.x, at.y, at.z);
}
// An officer steps to a point over n frames, his footsteps under the owner key meanwhile.
void StepTo(int32_t officer, float dx, float dz, int32_t frames, int32_t key) {
    Task* o = Officer(officer);
    const VECTOR from = PositionOf(o);
    // The step is relative to where the officer stands now and leaves his height alone: from (318,
    // 295), a step of -6, -8 ends at (312, 287).
    const VECTOR to = {from.x + dx, from.y, from.z + dz};
    EV_MoveEntity(o, from.x, from.y, from.z, to.x, to.y, to.z, frames);
    // Lasts as long as the step and sounds from its end point. StepTo does not wait for either, so
    // the caller's own waits must cover the frames.
    PlaySE3DTimed(kEv002BStep, Owner(key), 1, 0, frames, to.x, to.y, to.z);
}
// Plays the aiming sound at the officer's place and does nothing else; his pose comes from Raise,
// Lower, Act or Stance.
void Aim(int32_t officer) {
    Ev002BSoundAt(kAim, nullptr, 0, PositionOf(Officer(officer)));
}

SpriteRecord g_flashSprite = {{0, 0, 0}, 1.0f, 1.0f, 0, &g_bulletList, nullptr};
const EventSprite* Ev002BFlash() {
    // Set on each call. The static sprite below keeps the address of g_flashSprite, so it sees
    // this value although it is built just once.
    g_flashSprite.anim = GetMuzzleFlashFrames();
    static const EventSprite sprite{&g_flashSprite, kMuzzleFlashFrames};
    return &sprite;
}
// The slot is the caller's to choose and to delete: the volley uses 0-7, and the retreat uses 0
// and 1 again once those have been deleted.
void MuzzleFlash(int32_t officer, int32_t slot, float height) {
    EV_AttachEffect(Officer(officer), slot, 9.2f, height, 1.0f, Ev002BFlash());
    EV_SetEffectScale(slot, 0.18f, 0.18f);
}

void Surround() {
    for (TaskHandle& h : g_objects)
        h = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    // The picture stays held through the seven one-frame waits below, while the cast is created
    // and posed, and is released by the last line of this function.
    GetFrameEndState().presentHold = kHoldPicture;
    EV_Wait(1);
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv002BSEBankRow);
    Task* torvo = TorvoTask();
    Place(torvo, kEv002BTorvoStart);
    EV_Wait(1);
    SetAction(torvo, TorvoAction(kEv002BTorvoWatch), TorvoTexList(), 1.0f, kLoop, 0);

    EV_CreateNyru(kCreatureStart.x, kCreatureStart.y, kCreatureStart.z, kCreatureStart.ax, kCreatureStart.ay,
                  kCreatureStart.az, 0);
    EV_Wait(1);
    EV_CreateTrackedMoverB(kTrackedPose.x, kTrackedPose.y, kTrackedPose.z, kTrackedPose.ax, kTrackedPose.ay,
                           kTrackedPose.az, kEv002BTrackedTurnStep);
    for (int32_t i = 0; i < kOfficers; ++i)
        EV_CreateObject(&g_objects[i], kOfficerAt[i].x, kOfficerAt[i].y, kOfficerAt[i].z, 0, 0, 0);
    // The bullets wait 50 below the street, out of sight, until TheVolley sets them by the
    // creature.
    for (int32_t i = 0; i < kBullets; ++i)
        EV_CreateObject(&g_objects[kOfficers + i], kCreatureLanding.x, kCreatureLanding.y - 50.0f,
                        kCreatureLanding.z, 0, 0, 0);
    EV_Wait(1);
    for (TaskHandle& h : g_objects)
        EV_SetGroundMode(EV_ObjectOf(&h), 0);
    EV_Wait(1);
    for (int32_t i = 0; i < kOfficers; ++i)
        Place(Officer(i), kOfficerAt[i]);
    EV_Wait(1);

    for (int32_t i = 0; i < kOfficers; ++i)
        Act(i, kStanding[i], 1.0f, kLoop, 0);
    EV_Wait(1);
    for (int32_t i = 0; i < kOfficers; ++i)
        EV_SetShadowSize(Officer(i), 0.8f);
    GetFrameEndState().presentHold = kShowPicture;
}

void Ev002BTheLanding() {
    EV_CameraPerspective(kLinear, 1, 10923);
    CameraCut(kLinear, kEv002BCamera[0]);
    EV_CameraPerspective(kLinear, 100, 14564);
    CameraGo(kLinear, 80, kEv002BCamera[1]);
    EV_Wait(70);

    // Brings the creature to the high point in 1 frame, so that the 90-frame jump below starts
    // from there and not from its first place at height 120.
    EV_NyruJumpTo(kCreatureHigh.x, kCreatureHigh.y, kCreatureHigh.z, 30.0f, 1);
    EV_Wait(1);
    EV_NyruJumpTo(kCreatureLanding.x, kCreatureLanding.y, kCreatureLanding.z, 30.0f, 90);
    EV_CameraPerspective(kLinear, 1, 7282);
    CameraCut(kLinear, kEv002BCamera[2]);
    CameraMoveTo(kLinear, 50, kEv002BCamera[3]);
    EV_Wait(15);
    SetBGM(kEv002BChaseTheme);
    EV_Wait(30);

    EV_CameraPerspective(kLinear, 1, 12561);
    CameraCut(kLinear, kEv002BCamera[2]);
    CameraGo(kLinear, 60, kEv002BCamera[3]);
    EV_Wait(46);
    // This comes 15 + 30 + 46 = 91 frames after the jump began, one past its 90, so the sound
    // falls on the landing and the shake follows it.
    Ev002BSoundAt(kLanding, nullptr, 0, kCreatureLanding);
    EV_CameraTurn(kLinear, 3, kEv002BCamera[3].ax + 256, kEv002BCamera[3].ay, kEv002BCamera[3].az);
    EV_Wait(1);
    StartVibration(kEv002BPlayerPort, 1);
    EV_Wait(2);
    // The shake: the camera's ax swings 256 either side of shot 3's, to -256 over 2 frames on even
    // passes and to +256 over 1 on odd ones. With a one-frame wait in each pass it lasts seven
    // frames, and then the move to shot 4 takes over.
    for (int32_t i = 0; i < 7; ++i) {
        const int32_t swing = i % 2 == 0 ? -256 : 256;
        EV_CameraTurn(kLinear, i % 2 == 0 ? 2 : 1, kEv002BCamera[3].ax + swing, kEv002BCamera[3].ay,
                      kEv002BCamera[3].az);
        EV_Wait(1);
    }
    CameraMoveTo(kLinear, 90, kEv002BCamera[4]);
    EV_Wait(60);
}

void TheWarnings() {
    EV_CameraPerspective(kLinear, 1, 5461);
    CameraCut(kLinear, kEv002BCamera[3]);
    CameraMoveTo(kLinear, 160, kEv002BCamera[4]);
    Stance(6, P1, 1.0f, kLoop, 0);
    StepTo(6, -6.0f, -8.0f, 30, 1);
    EV_Wait(10);

    Ev002BLine(0);
    EV_PlayVoice(404);
    Raise(4);
    Stance(2, P1, 1.0f, kLoop, 0);
    StepTo(2, 0.0f, -10.0f, 50, 2);
    Lower(6);
    Aim(6);
    EV_Wait(20);

    EV_StopMovers();
    Raise(3);
    Aim(3);
    EV_Wait(25);

    Raise(1);
    Lower(2);
    Ev002BLine(1);
    EV_PlayVoice(405);
    StepTo(5, -4.0f, -9.0f, 45, 3);
    Aim(5);
    EV_Wait(15);

    Lower(3);
    Aim(2);
    EV_Wait(20);

    Lower(5);
    StepTo(0, 5.0f, -8.0f, 30, 4);
    Aim(0);
    EV_Wait(10);
    EV_StopMovers();
    EV_Wait(10);
    Aim(0);
    CameraMoveTo(kLinear, 100, kEv002BCamera[5]);
    // The same pair as Raise(0), but with a link of 2 in place of 6.
    Act(0, P5, 1.0f, kOnce, 2);
    Act(0, P3, 1.0f, kLoop, 0);
    EV_Wait(10);
    Aim(0);
    EV_StopMovers();
    EV_Wait(10);

    // Voice 405 has had 15 + 20 + 10 + 10 + 10 + 10 = 75 frames by now and is cut off if it is
    // longer.
    EV_StopVoice();
    EV_MsgClose();
    EV_CameraPerspective(kLinear, 1, 10923);
    CameraCut(kLinear, kEv002BCamera[4]);
    EV_Wait(1);
    EV_CameraPerspective(kLinear, 100, 12561);
    CameraMoveTo(kLinear, 90, kEv002BCamera[5]);
    EV_Wait(90);
    CameraMoveTo(kLinear, 60, kEv002BCamera[6]);
    EV_Wait(30);
}

void TheVolley() {
    // The jump is given 60 frames, matched by the EV_Wait(60) below, so the landing sound and the
    // vibration come as the creature touches down.
    EV_NyruJumpTo(kCreatureSecond.x, kCreatureSecond.y, kCreatureSecond.z, 120.0f, 60);
    EV_CameraAimEntity(kEased, 30, EV_GetNyru(), 0.0f, 2.0f, 0.0f, 0);
    CameraMoveTo(kLinear, 60, kEv002BCamera[5]);
    EV_CameraPerspective(kLinear, 60, 9102);
    // Turns these four by 0x400 from the facing of their posts: officer 0 goes from 0x1800 to
    // 0x1400.
    for (int32_t i : {0, 4, 5, 6})
        EV_SetAngle(Officer(i), 0, kOfficerAt[i].ay - 0x400, 0);
    Stance(3, P3, 1.0f, kLoop, 0);
    EV_Wait(60);

    EV_CameraAimOff();
    // The aim has turned the camera away from shot 5's own angles; with it off, 15 frames bring
    // them back.
    EV_CameraTurn(kLinear, 15, kEv002BCamera[5].ax, kEv002BCamera[5].ay, kEv002BCamera[5].az);
    Ev002BSoundAt(kLanding, nullptr, 0, kCreatureSecond);
    StartVibration(kEv002BPlayerPort, 1);
    EV_Wait(15);
    CameraGo(kLinear, 100, kEv002BCamera[6]);
    EV_Wait(20);

    Ev002BLine(2);
    EV_PlayVoice(407);
    EV_Wait(22);
    Act(3, P6, 1.0f, kLoop, 0);
    Act(3, P2, 1.0f, kLoop, 0);
    Aim(3);
    EV_Wait(57);
    EV_MsgClose();

    // Eight shots 5 frames apart (the first two together), each with its flash; the gunshots run on after
    // the last flash.
    EV_CameraPerspective(kLinear, 1, 7282);
    Task* creature = EV_GetNyru();
    EV_CameraAimEntity(kLinear, 0, creature, 0.0f, -5.0f, 0.0f, -768);
    EV_CameraOrbit(kLinear, 100, creature, 10.0f, 0xF800, 0x6000, 0, 80.0f, 0xF800, 0xA000, 0, 80.0f);
    // Inside this function the name now means this struct and hides the Shot that builds the
    // camera poses.
    struct Shot {
        int32_t officer, label;
        float speed;
    };
    // The index doubles as the effect slot, which is why the table is sized by kFlashes. Officer 0
    // fires twice, in entries 0 and 2.
    constexpr Shot kShots[kFlashes] = {{0, P7, 2.0f}, {5, P7, 2.0f}, {0, P8, 2.0f}, {1, P8, 1.0f},
                                       {2, P7, 1.8f}, {3, P7, 1.5f}, {4, P8, 4.0f}, {6, P7, 2.5f}};
    // Each gunshot gets its own owner key. Flashes 1, 3, 4 and 6 take keys 0-3 and the six later
    // shots take 4-9, which uses up g_owners; one more shot would index past its end.
    int32_t owner = 0;
    for (int32_t s = 0; s < kFlashes; ++s) {
        if (s >= 2) EV_Wait(5);
        const Shot& shot = kShots[s];
        Act(shot.officer, shot.label, shot.speed, kLoop, 0);
        if (s == 0) Act(0, P2, 1.0f, kLoop, 0);
        MuzzleFlash(shot.officer, s, 0.75f);
        if (s == 1 || s == 3 || s == 4 || s == 6)
            Ev002BSoundAt(kGunshot, Owner(owner++), 0, PositionOf(Officer(shot.officer)));
        if (s == 7) EV_StopVoice();
    }
    constexpr int32_t kLaterShots[6] = {5, 10, 15, 10, 15, 10};
    // No flash goes with these. The key also picks whose place the sound comes from: keys 4 to 9
    // modulo 7 give officers 4, 5, 6, 0, 1 and 2.
    for (int32_t gap : kLaterShots) {
        EV_Wait(gap);
        Ev002BSoundAt(kGunshot, Owner(owner), 0, PositionOf(Officer(owner % kOfficers)));
        ++owner;
    }
    EV_Wait(5);

    // The camera lets go of the creature before it is deleted, since both the aim and the orbit
    // above were given its task.
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_Wait(1);
    for (int32_t slot = 0; slot < kFlashes; ++slot)
        EV_DeleteEffectSlot(slot);
    // Read before EV_DeleteNyru, while the creature is still there to ask. The tracked object
    // takes over this place, and the bullets and impact sounds below use it too.
    const VECTOR where = PositionOf(EV_GetNyru());
    EV_DeleteNyru();
    EV_TrackedMoverBSetPosition(where.x, where.y, where.z);
    EV_TrackedMoverBSetAngles(kTrackedPose.ax, kTrackedPose.ay, kTrackedPose.az);
    CameraCut(kLinear, kEv002BCamera[5]);
    EV_Wait(10);
    EV_CameraPerspective(kLinear, 1, 5461);
    CameraCut(kLinear, kEv002BCamera[6]);
    EV_Wait(10);
    CameraCut(kLinear, kEv002BCamera[4]);
    CameraMoveTo(kLinear, 30, kEv002BCamera[5]);
    EV_Wait(30);

    // The bullets drop off the creature's hide in six volleys.
    EV_CameraPerspective(kLinear, 1, 9102);
    CameraCut(kLinear, kEv002BCamera[5]);
    CameraMoveTo(kLinear, 90, kEv002BCamera[7]);
    for (int32_t i = 0; i < kBullets; ++i) {
        // Despite its name this raises the bullet, by 0 for the first and 5.97 for the last.
        // Bullet 7 has 7 % 5 - 2 = 0, so it sits at the creature's x, 8 + 2.2 up and 10 further
        // along z.
        const float turn = static_cast<float>(i) * 0.314f;
        EV_SetPosition(Bullet(i), where.x + 12.0f * static_cast<float>(i % 5 - 2), where.y + 8.0f + turn,
                       where.z + 10.0f);
        EV_SetAngle(Bullet(i), 0, i * 3277, 0);
    }
    EV_FreeObject(&g_objects[0]);
    EV_FreeObject(&g_objects[4]);
    // The volleys must add up to kBullets, 5 + 2 + 3 + 4 + 3 + 3 = 20, because next runs on
    // through them as the bullet number. There is one gap fewer than there are volleys.
    constexpr int32_t kVolleys[6] = {5, 2, 3, 4, 3, 3};
    constexpr int32_t kVolleyGaps[5] = {5, 2, 3, 2, 5};
    int32_t next = 0, impacts = 0;
    for (int32_t v = 0; v < 6; ++v) {
        if (v > 0) EV_Wait(kVolleyGaps[v - 1]);
        for (int32_t b = 0; b < kVolleys[v]; ++b, ++next)
            EV_QueueAction(Bullet(next), GetBulletAction(1 + next % 2), &g_bulletList, 1.3f, kLoop, 0);
    }
    // The waits go 2, 3, 4, 5 and round again, 14 frames for four impacts and 56 for the sixteen.
    for (; impacts < 16; ++impacts) {
        EV_Wait(2 + impacts % 4);
        Ev002BSoundAt(kImpact, nullptr, 0, where);
    }
    EV_Wait(5);
    EV_Wait(40);
}

void TheRetreat() {
    for (int32_t i = 0; i < kBullets; ++i)
        EV_FreeObject(&g_objects[kOfficers + i]);
    EV_CameraPerspective(kLinear, 1, 9102);
    CameraCut(kLinear, kEv002BCamera[6]);
    CameraGo(kLinear, 180, kEv002BCamera[7]);
    Act(1, P3, 1.0f, kLoop, 0);
    Act(3, P2, 1.0f, kLoop, 0);
    Act(2, P9, 1.0f, kOnce, 6);
    Act(2, P10, 1.0f, kLoop, 6);
    const VECTOR two = PositionOf(Officer(2));
    PlaySE3DTimed(kMurmur, Owner(5), 1, 0, 60, two.x, two.y, two.z);
    Ev002BLine(3);
    EV_Wait(10);
    EV_PlayVoice(408);
    EV_Wait(20);

    StepTo(2, 0.0f, 10.0f, 45, 6);
    Stance(1, P1, 1.2f, kLoop, 0);
    EV_QueuePath(Officer(1), &kBackPaths[0], 0.1f, 0);
    Stance(3, P1, 1.0f, kLoop, 0);
    EV_QueuePath(Officer(3), &kBackPaths[1], 0.2f, 0);
    EV_PlayVoice(409);
    EV_Wait(25);
    StopOwnerSE(Owner(5));
    Ev002BLine(4);
    EV_Wait(20);

    // The path is cleared while the officer can still be looked up, and then he is freed; the same
    // order is kept for 1, 5 and 6 below.
    EV_ClearPaths(Officer(3));
    EV_FreeObject(&g_objects[3]);
    Stance(5, P1, 1.2f, kLoop, 0);
    EV_QueuePath(Officer(5), &kBackPaths[2], 0.1f, 0);
    EV_StopMovers();
    // Queued twice for the officer's two shots, whose sounds and flashes are set off separately,
    // 30 and 40 frames from here.
    Act(2, P11, 2.0f, kOnce, 6);
    Act(2, P11, 2.0f, kOnce, 6);
    Act(2, P10, 1.0f, kLoop, 6);
    EV_Wait(30);

    Ev002BSoundAt(kGunshot, Owner(0), 0, PositionOf(Officer(2)));
    MuzzleFlash(2, 0, 4.25f);
    EV_Wait(10);
    EV_DeleteEffectSlot(0);
    Ev002BSoundAt(kGunshot, Owner(1), 0, PositionOf(Officer(2)));
    MuzzleFlash(2, 1, 4.25f);
    CameraGo(kLinear, 50, kEv002BCamera[6]);
    Stance(6, P1, 1.2f, kLoop, 0);
    EV_QueuePath(Officer(6), &kFarBackPath, 0.1f, 0);
    EV_Wait(20);
    EV_DeleteEffectSlot(1);
    StepTo(2, 0.0f, 10.0f, 20, 6);
    EV_Wait(20);

    EV_StopVoice();
    EV_MsgClose();
    for (int32_t i : {1, 5}) {
        EV_ClearPaths(Officer(i));
        EV_FreeObject(&g_objects[i]);
    }
    EV_StopMovers();
    Act(2, P9, 2.0f, kLoop, 6);
    CameraMoveTo(kLinear, 90, kEv002BCamera[7]);
    EV_Wait(30);
    EV_ClearPaths(Officer(6));
    EV_FreeObject(&g_objects[6]);
}

void TorvoDropsIn() {
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoDrop);
    EV_Wait(1);
    EV_ClearActions(torvo);
    EV_CameraPerspective(kLinear, 1, 9102);
    CameraCut(kLinear, kEv002BCamera[8]);
    // Officer 2 is the last of the cast: with him gone, all 27 objects have been freed.
    EV_FreeObject(&g_objects[2]);
    EV_PlayVoice(406);
    CameraMoveTo(kLinear, 35, kEv002BCamera[9]);
    EV_Wait(30);
    EV_PlayVoice(410);
    Ev002BLine(5);
    CameraMoveTo(kLinear, 60, kEv002BCamera[8]);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "EEGE");
    EV_Wait(30);

    EV_CameraAimOff();
    CameraCut(kLinear, kEv002BCamera[9]);
    EV_CameraPerspective(kLinear, 20, 10923);
    CameraGo(kLinear, 20, kEv002BCamera[8]);
    CameraMoveTo(kLinear, 120, kEv002BCamera[9]);
    EV_Wait(25);
    EV_StopMouth(torvo);
    EV_Wait(20);
    EV_MsgClose();

    EV_CameraAimEntity(kEased, 20, torvo, 0.0f, 6.0f, 0.0f, 0);
    CameraMoveTo(kLinear, 40, kEv002BCamera[8]);
    EV_ClearActions(torvo);
    // The action queue is emptied first, and the limbering up is then driven through the pad. The
    // waits of 30 and 30 match the record's 60 entries.
    EV_PlayPadRecord(kEv002BPlayerPort, &kLimberRecord);
    EV_Wait(30);
    CameraMoveTo(kLinear, 60, kEv002BCamera[9]);
    EV_Wait(30);
    EV_CameraAimOff();
    EV_CameraTurn(kLinear, 60, kEv002BCamera[9].ax, kEv002BCamera[9].ay, kEv002BCamera[9].az);
    EV_Wait(20);

    EV_QueueAction(torvo, TorvoAction(kEv002BTorvoWatch), TorvoTexList(), 1.0f, kLoop, 16);
    CameraGo(kLinear, 120, kEv002BCamera[8]);
    EV_Wait(45);

    EV_CameraPerspective(kLinear, 1, 4551);
    CameraCut(kLinear, kEv002BCamera[9]);
    // Wherever the pad record left him, Torvo stands at a fixed place for the closing shots.
    Place(torvo, kTorvoLast);
    CameraMoveTo(kLinear, 60, kEv002BCamera[0]);
    EV_Wait(60);
    CameraGo(kLinear, 30, kEv002BCamera[1]);
    EV_Wait(30);
    CameraMoveTo(kLinear, 90, kEv002BCamera[0]);
    EV_Wait(60);
}

void Ev002BEnd() {
    EV_StopMovers();
    Place(TorvoTask(), kEv002BTorvoResume);
    EV_Wait(1);
    EV_ResetCharacter(kTorvo);
    EV_DeleteNyru();
    EV_DeleteTrackedMoverB();
    // After a full run these objects have all been freed already, so the loop depends on
    // EV_FreeObject accepting a spent handle. It does its work when the end phase comes earlier.
    for (TaskHandle& h : g_objects)
        EV_FreeObject(&h);
    for (int32_t slot = 0; slot < kFlashes; ++slot)
        EV_DeleteEffectSlot(slot);
    EV_CameraEnd();
    EV_ControlOn();
}

// The order is fixed: Surround creates the cast, and the later steps free it piece by piece and
// count on who is left.
void ev002B_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Surround();
        Ev002BTheLanding();
        TheWarnings();
        TheVolley();
        TheRetreat();
        TorvoDropsIn();
    } else if (phase == kEventPhaseEnd) {
        Ev002BEnd();
    }
}

} // namespace

// Stands outside the unnamed namespace so that other files can call it. Counts the handles that
// still resolve to a task, from 27 with the whole cast there to 0 when all are freed.
int32_t ev002B_CastLeft() {
    int32_t left = 0;
    for (const TaskHandle& h : g_objects)
        left += TaskFromHandle(h) != nullptr ? 1 : 0;
    return left;
}

// The extern declaration gives the const external linkage, which it would not have by default.
extern const EventHeader Event002BHeader;
const EventHeader Event002BHeader = {ev002B_Main, kEv002BTexlists};
