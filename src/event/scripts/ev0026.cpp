// Event 0x026 in the jungle field's act 0 at the end of Torvo's story: Grauvik's hover vehicle escapes
// trailing smoke; Kipo and Torvo follow it through the sky among clouds, and the picture fades to black.
// Kipo shows his flying look meanwhile and Torvo's figure an event-only part at the end; the end phase
// puts both back and leaves the pads off for the story's next step.
#include "event/scripts/ev0026.h"

#include "characters/kipo.h"
#include "characters/players.h"
#include "content/modelkit.h"
#include "content/torvocityart.h"
#include "content/torvoeventart.h"
#include "event/eventclouds.h"
#include "event/eventhovercraft.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventparticles.h"
#include "event/scripts/torvoscenes.h"
#include "lib3d/types.h"
#include "objects/spriteeffects.h"
#include "orv/DataModule.h"
#include "player/playertables.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0026KipoSlot = 2;
constexpr int32_t kEv0026Kipo = 2;
constexpr int32_t kSkyTheme = 83;
constexpr int32_t kEv0026TorvoRun = 6, kEv0026TorvoWatch = 123;
constexpr int32_t kKipoFlying = 1; // entry of Kipo's objects the flight motions play on
// A label is added to these bases to make a motion's number. Torvo's labels 6, 17, 18 and 19 give
// 9846, 9857, 9858 and 9859, Kipo's 1 to 3 give 9851 to 9853. The ranges interleave, so a Torvo
// label of 11 to 13 would land on a number Kipo already uses.
constexpr int32_t kEv0026TorvoVariant = 9840, kEv0026KipoVariant = 9850;
constexpr int32_t kEv0026LabelT6 = 6, kLabelT17 = 17, kLabelT18 = 18, kLabelT19 = 19;
constexpr int32_t kLabelK1 = 1, kLabelK2 = 2, kLabelK3 = 3;
constexpr uint8_t kFlyingLook = kKipoState2ForcedFlyingLook | kKipoState2EventMouth;
// Clearing takes one bit more than kFlyingLook sets: the still-tail bit is not set in this event
// but goes off along with the other two.
constexpr uint8_t kLookBits = kKipoState2ForcedFlyingLook | kKipoState2StillTail | kKipoState2EventMouth;
constexpr int32_t kEv0026PartNode = 6, kEv0026TorvoObjects = 150;
constexpr int32_t kGroundFree = 0, kGroundFlying = 3;
constexpr int32_t kEv0026PlayerPort = 0;

constexpr Pose kEv0026TorvoStart = {1150.0f, 126.0f, 800.0f, 0, 0x2000, 0};
constexpr Pose kEv0026TorvoTurned = {1150.0f, 126.0f, 800.0f, 0, 0x3000, 0};
constexpr Pose kTorvoSky = {1190.0f, 300.0f, 840.0f, 0, 0x2800, 0};
constexpr Pose kKipoSky = {1180.0f, 306.0f, 846.0f, 0, 0x2800, 0};
constexpr Pose kEv0026TorvoResume = {1199.0f, 126.0f, 851.0f, 0, 0x2000, 0};
constexpr Pose kEv0026KipoStart = {1140.0f, 126.0f, 790.0f, 0, 0x2000, 0};
constexpr Pose kEv0026CraftStart = {1250.0f, 150.0f, 900.0f, 0, 0x2000, 0};
constexpr VECTOR kEv0026CraftFar = {1700.0f, 260.0f, 1400.0f};
// kEv0026KipoFrom is the last point of kKipoUpPoints, so the second flight picks up where the
// take-off path ended. Move both together.
constexpr VECTOR kEv0026KipoFrom = {1160.0f, 200.0f, 820.0f}, kEv0026KipoTo = {1220.0f, 290.0f, 880.0f};
const Pose kEv0026Camera[] = {
    Shot({1120.0f, 140.0f, 770.0f}, {1200.0f, 140.0f, 860.0f}), // 0 the escape
    Shot({1130.0f, 150.0f, 780.0f}, {1250.0f, 150.0f, 900.0f}), // 1
    Shot({1140.0f, 160.0f, 790.0f}, {1300.0f, 180.0f, 960.0f}), // 2 the smoke
    Shot({1170.0f, 140.0f, 770.0f}, {1150.0f, 130.0f, 800.0f}), // 3 Torvo watches
    Shot({1175.0f, 145.0f, 775.0f}, {1150.0f, 132.0f, 800.0f}), // 4
    Shot({1180.0f, 280.0f, 820.0f}, {1165.0f, 250.0f, 830.0f}), // 5 the sky
    Shot({1200.0f, 300.0f, 830.0f}, {1190.0f, 300.0f, 845.0f}), // 6
    Shot({1210.0f, 310.0f, 860.0f}, {1195.0f, 303.0f, 850.0f}), // 7
    Shot({1170.0f, 320.0f, 870.0f}, {1188.0f, 302.0f, 846.0f}), // 8
    Shot({1160.0f, 305.0f, 835.0f}, {1188.0f, 302.0f, 846.0f}), // 9 the end
};
// The chain of the chase's shots, each move and turn as long as its wait.
constexpr int32_t kChain[] = {16, 18, 18, 32, 28, 38, 11, 20, 22, 22, 13, 25, 24, 29, 22, 18, 26};

// Kipo's and Torvo's recorded courses (absolute, played with flags 0 and 1).
constexpr ScriptMovePoint kKipoUpPoints[] = {{0, 0, 0, 0, 1140.0f, 126.0f, 790.0f},
                                             {0, 0, 0, 0, 1150.0f, 170.0f, 805.0f},
                                             {0, 0, 0, 0, 1160.0f, 200.0f, 820.0f}};
// The 3 is the length of the point array, written by hand. The first point equals
// kEv0026KipoStart, which keeps Kipo from jumping as the path begins.
constexpr ScriptMovePath kEv0026KipoUp = {3, kKipoUpPoints};
// These points start at 0, 0, 0, while Kipo's sky points start at kKipoSky itself. Torvo's path is
// queued with flag 1 and Kipo's with 0, so a course and its flag have to change together.
constexpr ScriptMovePoint kTorvoSkyPoints[] = {
    {0, 0, 0, 0, 0.0f, 0.0f, 0.0f}, {0, 0, 0, 0, 10.0f, 2.0f, 12.0f}, {0, 0, 0, 0, 20.0f, 3.0f, 26.0f}};
constexpr ScriptMovePath kTorvoSkyPath = {3, kTorvoSkyPoints};
constexpr ScriptMovePoint kKipoSkyPoints[] = {{0, 0, 0, 0, 1180.0f, 306.0f, 846.0f},
                                              {0, 0, 0, 0, 1192.0f, 308.0f, 858.0f},
                                              {0, 0, 0, 0, 1204.0f, 309.0f, 872.0f}};
constexpr ScriptMovePath kKipoSkyPath = {3, kKipoSkyPoints};

// Torvo steers through the sky: the stick swept through a wide arc, the jump in two stretches of 4, the
// last 34 entries empty.
constexpr int32_t kSteerEntries = 88;
struct Steer {
    EventPadEntry entries[kSteerEntries];
    constexpr Steer() : entries{} {
        for (int32_t i = 0; i < kSteerEntries; ++i) {
            const bool jump = (i >= 10 && i < 14) || (i >= 30 && i < 34);
            // Entry 0 gives -127 and entry 53 gives 53 * 254 / 53 - 127 = 127, so the divisor is
            // the last moving entry and the result fits int8_t. Integer division misses the exact
            // centre: entry 26 gives -3 and entry 27 gives 2.
            const int32_t sweep = i < 54 ? (i * 254) / 53 - 127 : 0;
            entries[i] = EventPadEntry{static_cast<uint8_t>(jump ? 4 : 0), static_cast<int8_t>(sweep),
                                       static_cast<uint8_t>(i < 54 ? 127 : 0)};
        }
    }
};
constexpr Steer kSteer;
constexpr EventPadRecord kSteerRecord = {kSteer.entries, kSteerEntries};

TEXNAME g_ev0026KipoTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0026KipoList = {g_ev0026KipoTextures, kTorvoEventArchiveTextures};
TEXNAME g_ev0026CraftTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0026CraftList = {g_ev0026CraftTextures, kTorvoEventArchiveTextures};
TEXNAME g_ev0026CloudTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0026CloudList = {g_ev0026CloudTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv0026Texlists[] = {{"KIPO", &g_ev0026KipoList},
                                             {"EV_HOVRIK0", &g_ev0026CraftList},
                                             {"EV_FKCLOUD", &g_ev0026CloudList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0026Smoke, g_ev0026FadeA, g_ev0026FadeB;
// Node 6 of Torvo's objects and its sibling link as the figure was linked (saved before the first change).
OBJECT* g_ev0026PartNode = nullptr;
OBJECT* g_ev0026PartLink = nullptr;

Task* Ev0026Kipo() {
    return EV_GetCharacter(kEv0026KipoSlot);
}
ACTION* Ev0026T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kEv0026TorvoVariant + label);
}
// Kipo's flight: entry 1 of his objects with a motion of the label's length.
void KipoFlies(int32_t label, int32_t frames, float speed, int32_t link) {
    auto** objects = static_cast<OBJECT**>(BoundTables.KIPO_OBJECTS);
    OBJECT* flying = objects != nullptr ? objects[kKipoFlying] : nullptr;
    // The table or its entry 1 may be null. Nothing is queued then, and a caller that has just
    // cleared Kipo's actions leaves him with none.
    if (flying == nullptr) return;
    // The motion is requested with the node count of this very tree, so motion and model still
    // match if the model changes.
    EV_QueueMotion(Ev0026Kipo(), flying,
                   GetEventMotion(CountTreeNodes(flying), frames, kEv0026KipoVariant + label),
                   &g_ev0026KipoList, speed, kLoop, link);
}
// Kipo's look bits, only while slot 2 holds him.
void KipoLook(bool flying) {
    if (Ev0026Kipo() == nullptr || PlayerTaskWorks[kEv0026KipoSlot] == nullptr) return;
    uint8_t& bits = KipoStateOf(PlayerTaskWorks[kEv0026KipoSlot]).state2;
    bits = static_cast<uint8_t>(flying ? bits | kFlyingLook : bits & ~kLookBits);
}
// Fetches node 6 and, as a side effect, saves its sibling link when the node is new to it. It has
// to run before anything changes that link, or the changed link would be saved as the figure's
// own.
OBJECT* Ev0026PartNode() {
    auto** objects = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS);
    if (objects == nullptr || kEv0026PartNode >= kEv0026TorvoObjects) return nullptr;
    OBJECT* node = objects[kEv0026PartNode];
    // Comparing pointers protects the saved link: once TheWhiteOut has hung in the sky part,
    // further calls see the same node and skip the save. A different node, from a newly bound
    // figure, is saved afresh.
    if (node != nullptr && node != g_ev0026PartNode) {
        g_ev0026PartNode = node;
        g_ev0026PartLink = node->sibling;
    }
    return node;
}
// Back to the link the figure was built with (node 5 where the figure links it there).
void Ev0026RestoreFigure() {
    // If the node was not seen before, the call first saves its present link and the assignment
    // writes that link back, so an end phase without a play phase changes nothing here.
    if (OBJECT* node = Ev0026PartNode()) node->sibling = g_ev0026PartLink;
}
void SetFadeStep(const TaskHandle& slot, float step) {
    if (Task* fade = TaskFromHandle(slot)) EV_SetFadeStep(fade, step);
}

void TheEscape() {
    // Empties all three slots, so that a handle from an earlier run is not taken for one of this
    // run's tasks.
    g_ev0026Smoke = g_ev0026FadeA = g_ev0026FadeB = TaskHandle{};
    Ev0026PartNode(); // the figure's own link, before anything changes it
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    Keep(&g_ev0026Smoke, EV_CreateSmokeEmitter());
    Task* smoke = TaskFromHandle(g_ev0026Smoke);
    if (SpriteEffectParams* puff = EV_SmokeEmitterParams(smoke)) {
        puff->scale = 2.0f;
        puff->alpha = 0.9f;
        puff->red = puff->green = puff->blue = 0.5f;
    }
    Task* torvo = TorvoTask();
    Place(torvo, kEv0026TorvoStart);
    QueueTorvoAction(Ev0026T(kEv0026LabelT6, 15), 0.5f, kLoop, 4);
    EV_CreateCharacter(kEv0026KipoSlot, KipoMain, kEv0026KipoStart.x, kEv0026KipoStart.y, kEv0026KipoStart.z,
                       kEv0026KipoStart.ax, kEv0026KipoStart.ay, kEv0026KipoStart.az);
    EV_CreateHovercraft(kEv0026CraftStart.x, kEv0026CraftStart.y, kEv0026CraftStart.z, kEv0026CraftStart.ax,
                        kEv0026CraftStart.ay, kEv0026CraftStart.az);
    EV_SetPosition(smoke, kEv0026CraftStart.x, kEv0026CraftStart.y + 20.0f, kEv0026CraftStart.z);
    SetBGM(kSkyTheme);
    CameraCut(kEased, kEv0026Camera[0]);
    EV_Wait(10);

    CameraGo(kLinear, 50, kEv0026Camera[1]);
    EV_Wait(50);

    KipoLook(true);
    if (smoke != nullptr && smoke->work != nullptr) {
        smoke->work->angle.x = 1; // countdown
        smoke->work->angle.y = 1; // interval: a puff every frame
    }
    EV_HovercraftSetBob(5.0f, 592);
    CameraMoveTo(kLinear, 70, kEv0026Camera[2]);
    EV_Wait(70);

    EV_HovercraftMoveTurn(kEv0026CraftFar.x, kEv0026CraftFar.y, kEv0026CraftFar.z, 0, 0, 0, 170, 1);
    // Runs for the same 170 frames as the craft: the craft goes from y 150 to 260, the smoke from
    // 160 to 270, so the trail keeps its height above it. Unequal lengths would let the smoke
    // drift away.
    EV_MoveEntity(TaskFromHandle(g_ev0026Smoke), kEv0026CraftStart.x, kEv0026CraftStart.y + 10.0f,
                  kEv0026CraftStart.z, kEv0026CraftFar.x, kEv0026CraftFar.y + 10.0f, kEv0026CraftFar.z, 170);
    // The move takes 80 frames and the waits below add up to 37 + 45 = 82, so it has ended before
    // the cut to the same pose.
    CameraGo(kLinear, 80, kEv0026Camera[3]);
    EV_Wait(37);

    QueueTorvoAction(Ev0026T(kLabelT17, 15), 0.5f, kOnce, 8);
    EV_Wait(45);

    CameraCut(kEased, kEv0026Camera[3]);
    CameraMoveTo(kLinear, 80, kEv0026Camera[4]);
    EV_ClearActions(torvo);
    QueueTorvoAction(Ev0026T(kEv0026LabelT6, 15), 0.5f, kLoop, 0);
    EV_SetAngle(torvo, kEv0026TorvoTurned.ax, kEv0026TorvoTurned.ay, kEv0026TorvoTurned.az);
    EV_Wait(110);

    QueueTorvoAction(Ev0026T(kLabelT17, 15), 0.5f, kLoop, 8);
    // Aims at the craft's end point, not at the craft: 37 + 45 + 110 = 192 frames have passed
    // since its 170-frame flight began, and a fixed point stays good after Ev0026TheTakeOff
    // deletes the craft.
    EV_LookAtPoint(torvo, kEv0026CraftFar.x, kEv0026CraftFar.y, kEv0026CraftFar.z);
    EV_Wait(25);
    EV_SetMouthText(torvo, "P");
    EV_Wait(20);
}

void Ev0026TheTakeOff() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev0026Kipo();
    EV_DeleteHovercraft();
    Drop(&g_ev0026Smoke);
    EV_SetGroundMode(kipo, kGroundFree);
    EV_QueuePath(kipo, &kEv0026KipoUp, 1.0f, 0);
    // Clears actions and not paths, which have EV_ClearPaths of their own, so the path queued
    // above stays in force while the flight motion takes over.
    EV_ClearActions(kipo);
    KipoFlies(kLabelK1, 16, 1.0f, 0);
    EV_SetAngle(torvo, kEv0026TorvoStart.ax, kEv0026TorvoStart.ay, kEv0026TorvoStart.az);
    CameraCut(kEased, kEv0026Camera[4]);
    CameraMoveTo(kLinear, 90, kEv0026Camera[5]);
    EV_Wait(80);

    EV_CreateClouds(2.5f, 4);
    CameraCut(kLinear, kEv0026Camera[5]);
    EV_CameraFollow(kipo);
    EV_SetMouthText(kipo, "G");
    EV_Wait(76);

    EV_CameraFollowOff();
    EV_DeleteClouds();
    CameraCut(kLinear, kEv0026Camera[6]);
    EV_Wait(5);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kEv0026PlayerPort, &kSteerRecord);
    EV_Wait(20);

    CameraGo(kLinear, 30, kEv0026Camera[7]);
    EV_Wait(30);

    EV_ClearActions(kipo);
    KipoFlies(kLabelK2, 32, 1.0f, 0);
    EV_SetAngle(kipo, kKipoSky.ax, kKipoSky.ay, kKipoSky.az);
    EV_MoveEntity(kipo, kEv0026KipoFrom.x, kEv0026KipoFrom.y, kEv0026KipoFrom.z, kEv0026KipoTo.x,
                  kEv0026KipoTo.y, kEv0026KipoTo.z, 200);
    CameraCut(kLinear, kEv0026Camera[6]);
    EV_CameraPerspective(kLinear, 70, 15656);
    CameraGo(kLinear, 70, kEv0026Camera[7]);
    EV_Wait(90);
    EV_Wait(1);
}

void Ev0026TheChase() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev0026Kipo();
    // Kipo's move of 200 frames has run for 90 + 1 = 91 when this ends it. Left running, it would
    // pull him off kKipoSky, where Place puts him below.
    EV_StopMovers();
    EV_ClearActions(torvo);
    EV_ClearActions(kipo);
    QueueTorvoAction(TorvoAction(kEv0026TorvoRun), 2.0f, kLoop, 8);
    KipoFlies(kLabelK2, 32, 1.0f, 8);
    EV_LookAtEntity(torvo, kipo, 0.0f, 2.0f, 0.0f);
    EV_SetGroundMode(kipo, kGroundFree);
    EV_SetGroundMode(torvo, kGroundFlying);
    Place(torvo, kTorvoSky);
    Place(kipo, kKipoSky);
    EV_QueuePath(torvo, &kTorvoSkyPath, 0.32f, 1);
    EV_QueuePath(kipo, &kKipoSkyPath, 0.32f, 0);
    EV_CameraPerspective(kLinear, 1, 12743);
    CameraCut(kEased, kEv0026Camera[7]);
    CameraGo(kLinear, 43, kEv0026Camera[8]);
    EV_Wait(35);

    EV_LookAtEntity(kipo, torvo, 0.0f, 2.0f, 0.0f);
    EV_SetMouthText(kipo, "G");
    EV_Wait(8);
    CameraGo(kLinear, 32, kEv0026Camera[6]);
    EV_Wait(32);
    EV_StopMouth(kipo);
    EV_LookOff(kipo);

    // The chain of shots around the two as they fly.
    int32_t shot = 0;
    // The 17 shots last 382 frames in all. The case numbers below are positions in kChain, so
    // inserting a duration moves the looks, mouths and motions after it to other shots.
    for (const int32_t frames : kChain) {
        // Runs through poses 5 to 9 in turn and stays inside the ten poses: shot 8 gives 5 + 3 =
        // 8, shot 16 gives 5 + 1 = 6.
        const Pose& to = kEv0026Camera[5 + shot % 5];
        CameraGo(kLinear, frames, to);
        switch (shot) {
        case 2:
            EV_LookOff(torvo);
            EV_LookAtEntity(kipo, torvo, 0.0f, 2.0f, 0.0f);
            break;
        case 8:
            EV_LookAtEntity(torvo, kipo, 0.0f, 2.0f, 0.0f);
            // Nothing in the chain stops this mouth; the loop over both figures in TheWhiteOut
            // does.
            EV_SetMouthText(torvo, "P");
            break;
        case 9:
            KipoFlies(kLabelK2, 32, 1.5f, 8);
            EV_LookOff(torvo);
            break;
        case 10:
            EV_SetMouthText(kipo, "G");
            break;
        case 11:
            EV_StopMouth(kipo);
            break;
        case 12:
            EV_LookOff(kipo);
            EV_LookAtEntity(torvo, kipo, 0.0f, 2.0f, 0.0f);
            QueueTorvoAction(TorvoAction(kEv0026TorvoRun), 2.2f, kLoop, 0);
            break;
        case 13:
            EV_SetMouthText(torvo, "P");
            break;
        case 14:
            EV_LookOff(torvo);
            EV_LookAtEntity(kipo, torvo, 0.0f, 2.0f, 0.0f);
            break;
        default:
            break;
        }
        EV_Wait(frames);
        ++shot;
    }
    CameraGo(kLinear, 21, kEv0026Camera[9]);
    Keep(&g_ev0026FadeA, EV_CreateFade(0.1f, 0.1f, 1.0f, 1.0f, 1.0f));
    EV_Wait(25);
}

void TheWhiteOut() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev0026Kipo();
    CameraGo(kLinear, 50, kEv0026Camera[8]);
    Place(kipo, kKipoSky);
    EV_Wait(20);
    EV_ClearPaths(torvo);
    EV_ClearActions(torvo);
    QueueTorvoAction(TorvoAction(kEv0026TorvoRun), 0.7f, kLoop, 0);
    // The white fade has been running for 25 + 20 frames by now, so Kipo's change back from the
    // flying look happens behind it.
    KipoLook(false);
    EV_CreateClouds(2.5f, 6);
    // Both are cleared before they are placed again, since a path still running would carry them
    // off their marks.
    for (Task* who : {torvo, kipo}) {
        EV_StopMouth(who);
        EV_ClearPaths(who);
        EV_ClearActions(who);
    }

    EV_LookAtEntity(kipo, torvo, 0.0f, 2.0f, 0.0f);
    Place(kipo, kKipoSky);
    Place(torvo, kTorvoSky);
    EV_QueueAction(kipo, GetCharacterEventAction(kEv0026Kipo, 30, kEv0026KipoVariant + kLabelK3),
                   &g_ev0026KipoList, 1.0f, kLoop, 0);
    QueueTorvoAction(TorvoAction(kEv0026TorvoWatch), 0.5f, kLoop, 0);
    EV_CameraPerspective(kLinear, 1, 12561);
    EV_Wait(10);
    EV_SetAngle(torvo, kTorvoSky.ax, kTorvoSky.ay + 0x400, kTorvoSky.az);
    EV_Wait(10);

    EV_CameraFollowOff();
    EV_CameraAimOff();
    CameraCut(kLinear, kEv0026Camera[9]);
    // A negative step turns the same fade back: -1/60 over the 60 frames waited below takes it
    // from full to clear.
    SetFadeStep(g_ev0026FadeA, -1.0f / 60.0f);
    EV_Wait(60);

    CameraGo(kLinear, 80, kEv0026Camera[8]);
    EV_SetMouthText(torvo, "FEFEFEF");
    EV_Wait(80);
    CameraGo(kLinear, 100, kEv0026Camera[9]);
    EV_Wait(120);

    CameraGo(kLinear, 55, kEv0026Camera[8]);
    EV_CameraPerspective(kEased, 55, 18204);
    EV_Wait(20);
    EV_StopMouth(torvo);
    EV_ClearActions(torvo);
    // The call saves the figure's own link before the assignment replaces it. The node belongs to
    // Torvo's bound objects, so the part would stay on after the scene if Ev0026RestoreFigure did
    // not take it off.
    if (OBJECT* node = Ev0026PartNode()) node->sibling = GetTorvoSkyPart();
    QueueTorvoAction(Ev0026T(kLabelT18, 51), 1.0f, kOnce, 0);
    QueueTorvoAction(Ev0026T(kLabelT19, 2), 1.0f, kLoop, 0);
    EV_Wait(43);

    CameraGo(kLinear, 4, kEv0026Camera[9]);
    EV_CameraPerspective(kEased, 4, 10923);
    EV_Wait(40);
    // A step of 1/30 over the 30 frames below reaches full black as the play phase ends, and the
    // handle is kept for Ev0026End to drop.
    Keep(&g_ev0026FadeB, EV_CreateFade(1.0f / 30.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(30);
}

// Stops what can still move the figures before Torvo is put in place, then removes what the scene
// created. Some deletions were already done during play, such as the craft and the smoke, so these
// calls have to cope with nothing being there.
void Ev0026End() {
    // Has to come before EV_DeleteCharacter: KipoLook finds him through slot 2 and does nothing
    // once that is empty.
    KipoLook(false);
    EV_CameraEnd();
    EV_StopMovers();
    EV_ClearPaths(TorvoTask());
    EV_ClearPaths(Ev0026Kipo());
    Ev0026RestoreFigure();
    Place(TorvoTask(), kEv0026TorvoResume);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv0026KipoSlot);
    Drop(&g_ev0026FadeA);
    Drop(&g_ev0026FadeB);
    EV_DeleteClouds();
    EV_DeleteHovercraft();
    Drop(&g_ev0026Smoke);
    // The pads stay off: the story's next step takes over.
}

void ev0026_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheEscape();
        Ev0026TheTakeOff();
        Ev0026TheChase();
        TheWhiteOut();
    } else if (phase == kEventPhaseEnd) {
        Ev0026End();
    }
}

} // namespace

// Gives 0 to 3. It resolves the handles instead of testing them for a value, so a task that has
// ended is not counted. At the end of the chase the smoke is dropped and the first fade is up,
// which gives 1.
int32_t ev0026_SlotsLeft() {
    int32_t left = 0;
    for (const TaskHandle* h : {&g_ev0026Smoke, &g_ev0026FadeA, &g_ev0026FadeB})
        left += TaskFromHandle(*h) != nullptr ? 1 : 0;
    return left;
}

// A const object at namespace scope has internal linkage in C++; this extern declaration is what
// lets other source files refer to the header.
extern const EventHeader Event0026Header;
const EventHeader Event0026Header = {ev0026_Main, kEv0026Texlists};
