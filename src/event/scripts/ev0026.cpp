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

constexpr int32_t kKipoSlot = 2;
constexpr int32_t kKipo = 2;
constexpr int32_t kSkyTheme = 83;
constexpr int32_t kTorvoRun = 6, kTorvoWatch = 123;
constexpr int32_t kKipoFlying = 1; // entry of Kipo's objects the flight motions play on
constexpr int32_t kTorvoVariant = 9840, kKipoVariant = 9850;
constexpr int32_t kLabelT6 = 6, kLabelT17 = 17, kLabelT18 = 18, kLabelT19 = 19;
constexpr int32_t kLabelK1 = 1, kLabelK2 = 2, kLabelK3 = 3;
constexpr uint8_t kFlyingLook = kKipoState2ForcedFlyingLook | kKipoState2EventMouth;
constexpr uint8_t kLookBits = kKipoState2ForcedFlyingLook | kKipoState2StillTail | kKipoState2EventMouth;
constexpr int32_t kPartNode = 6, kTorvoObjects = 150;
constexpr int32_t kGroundFree = 0, kGroundFlying = 3;
constexpr int32_t kPlayerPort = 0;

constexpr Pose kTorvoStart = {1150.0f, 126.0f, 800.0f, 0, 0x2000, 0};
constexpr Pose kTorvoTurned = {1150.0f, 126.0f, 800.0f, 0, 0x3000, 0};
constexpr Pose kTorvoSky = {1190.0f, 300.0f, 840.0f, 0, 0x2800, 0};
constexpr Pose kKipoSky = {1180.0f, 306.0f, 846.0f, 0, 0x2800, 0};
constexpr Pose kTorvoResume = {1199.0f, 126.0f, 851.0f, 0, 0x2000, 0};
constexpr Pose kKipoStart = {1140.0f, 126.0f, 790.0f, 0, 0x2000, 0};
constexpr Pose kCraftStart = {1250.0f, 150.0f, 900.0f, 0, 0x2000, 0};
constexpr VECTOR kCraftFar = {1700.0f, 260.0f, 1400.0f};
constexpr VECTOR kKipoFrom = {1160.0f, 200.0f, 820.0f}, kKipoTo = {1220.0f, 290.0f, 880.0f};
const Pose kCamera[] = {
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
constexpr ScriptMovePath kKipoUp = {3, kKipoUpPoints};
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
            const int32_t sweep = i < 54 ? (i * 254) / 53 - 127 : 0;
            entries[i] = EventPadEntry{static_cast<uint8_t>(jump ? 4 : 0), static_cast<int8_t>(sweep),
                                       static_cast<uint8_t>(i < 54 ? 127 : 0)};
        }
    }
};
constexpr Steer kSteer;
constexpr EventPadRecord kSteerRecord = {kSteer.entries, kSteerEntries};

TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
TEXNAME g_craftTextures[kTorvoEventArchiveTextures];
TEXLIST g_craftList = {g_craftTextures, kTorvoEventArchiveTextures};
TEXNAME g_cloudTextures[kTorvoEventArchiveTextures];
TEXLIST g_cloudList = {g_cloudTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {
    {"KIPO", &g_kipoList}, {"EV_HOVRIK0", &g_craftList}, {"EV_FKCLOUD", &g_cloudList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_smoke, g_fadeA, g_fadeB;
// Node 6 of Torvo's objects and its sibling link as the figure was linked (saved before the first change).
OBJECT* g_partNode = nullptr;
OBJECT* g_partLink = nullptr;

Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
ACTION* T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + label);
}
void QueueTorvo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(TorvoTask(), action, TorvoTexList(), speed, mode, link);
}
// Kipo's flight: entry 1 of his objects with a motion of the label's length.
void KipoFlies(int32_t label, int32_t frames, float speed, int32_t link) {
    auto** objects = static_cast<OBJECT**>(BoundTables.KIPO_OBJECTS);
    OBJECT* flying = objects != nullptr ? objects[kKipoFlying] : nullptr;
    if (flying == nullptr) return;
    EV_QueueMotion(Kipo(), flying, GetEventMotion(CountTreeNodes(flying), frames, kKipoVariant + label),
                   &g_kipoList, speed, kLoop, link);
}
// Kipo's look bits, only while slot 2 holds him.
void KipoLook(bool flying) {
    if (Kipo() == nullptr || PlayerTaskWorks[kKipoSlot] == nullptr) return;
    uint8_t& bits = KipoStateOf(PlayerTaskWorks[kKipoSlot]).state2;
    bits = static_cast<uint8_t>(flying ? bits | kFlyingLook : bits & ~kLookBits);
}
OBJECT* PartNode() {
    auto** objects = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS);
    if (objects == nullptr || kPartNode >= kTorvoObjects) return nullptr;
    OBJECT* node = objects[kPartNode];
    if (node != nullptr && node != g_partNode) {
        g_partNode = node;
        g_partLink = node->sibling;
    }
    return node;
}
// Back to the link the figure was built with (node 5 where the figure links it there).
void RestoreFigure() {
    if (OBJECT* node = PartNode()) node->sibling = g_partLink;
}
void SetFadeStep(const TaskHandle& slot, float step) {
    if (Task* fade = TaskFromHandle(slot)) EV_SetFadeStep(fade, step);
}

void TheEscape() {
    g_smoke = g_fadeA = g_fadeB = TaskHandle{};
    PartNode(); // the figure's own link, before anything changes it
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    Keep(&g_smoke, EV_CreateSmokeEmitter());
    Task* smoke = TaskFromHandle(g_smoke);
    if (SpriteEffectParams* puff = EV_SmokeEmitterParams(smoke)) {
        puff->scale = 2.0f;
        puff->alpha = 0.9f;
        puff->red = puff->green = puff->blue = 0.5f;
    }
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    QueueTorvo(T(kLabelT6, 15), 0.5f, kLoop, 4);
    EV_CreateCharacter(kKipoSlot, KipoMain, kKipoStart.x, kKipoStart.y, kKipoStart.z, kKipoStart.ax,
                       kKipoStart.ay, kKipoStart.az);
    EV_CreateHovercraft(kCraftStart.x, kCraftStart.y, kCraftStart.z, kCraftStart.ax, kCraftStart.ay,
                        kCraftStart.az);
    EV_SetPosition(smoke, kCraftStart.x, kCraftStart.y + 20.0f, kCraftStart.z);
    SetBGM(kSkyTheme);
    CameraCut(kEased, kCamera[0]);
    EV_Wait(10);

    CameraGo(kLinear, 50, kCamera[1]);
    EV_Wait(50);

    KipoLook(true);
    if (smoke != nullptr && smoke->work != nullptr) {
        smoke->work->angle.x = 1; // countdown
        smoke->work->angle.y = 1; // interval: a puff every frame
    }
    EV_HovercraftSetBob(5.0f, 592);
    CameraMoveTo(kLinear, 70, kCamera[2]);
    EV_Wait(70);

    EV_HovercraftMoveTurn(kCraftFar.x, kCraftFar.y, kCraftFar.z, 0, 0, 0, 170, 1);
    EV_MoveEntity(TaskFromHandle(g_smoke), kCraftStart.x, kCraftStart.y + 10.0f, kCraftStart.z, kCraftFar.x,
                  kCraftFar.y + 10.0f, kCraftFar.z, 170);
    CameraGo(kLinear, 80, kCamera[3]);
    EV_Wait(37);

    QueueTorvo(T(kLabelT17, 15), 0.5f, kOnce, 8);
    EV_Wait(45);

    CameraCut(kEased, kCamera[3]);
    CameraMoveTo(kLinear, 80, kCamera[4]);
    EV_ClearActions(torvo);
    QueueTorvo(T(kLabelT6, 15), 0.5f, kLoop, 0);
    EV_SetAngle(torvo, kTorvoTurned.ax, kTorvoTurned.ay, kTorvoTurned.az);
    EV_Wait(110);

    QueueTorvo(T(kLabelT17, 15), 0.5f, kLoop, 8);
    EV_LookAtPoint(torvo, kCraftFar.x, kCraftFar.y, kCraftFar.z);
    EV_Wait(25);
    EV_SetMouthText(torvo, "P");
    EV_Wait(20);
}

void TheTakeOff() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    EV_DeleteHovercraft();
    Drop(&g_smoke);
    EV_SetGroundMode(kipo, kGroundFree);
    EV_QueuePath(kipo, &kKipoUp, 1.0f, 0);
    EV_ClearActions(kipo);
    KipoFlies(kLabelK1, 16, 1.0f, 0);
    EV_SetAngle(torvo, kTorvoStart.ax, kTorvoStart.ay, kTorvoStart.az);
    CameraCut(kEased, kCamera[4]);
    CameraMoveTo(kLinear, 90, kCamera[5]);
    EV_Wait(80);

    EV_CreateClouds(2.5f, 4);
    CameraCut(kLinear, kCamera[5]);
    EV_CameraFollow(kipo);
    EV_SetMouthText(kipo, "G");
    EV_Wait(76);

    EV_CameraFollowOff();
    EV_DeleteClouds();
    CameraCut(kLinear, kCamera[6]);
    EV_Wait(5);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kPlayerPort, &kSteerRecord);
    EV_Wait(20);

    CameraGo(kLinear, 30, kCamera[7]);
    EV_Wait(30);

    EV_ClearActions(kipo);
    KipoFlies(kLabelK2, 32, 1.0f, 0);
    EV_SetAngle(kipo, kKipoSky.ax, kKipoSky.ay, kKipoSky.az);
    EV_MoveEntity(kipo, kKipoFrom.x, kKipoFrom.y, kKipoFrom.z, kKipoTo.x, kKipoTo.y, kKipoTo.z, 200);
    CameraCut(kLinear, kCamera[6]);
    EV_CameraPerspective(kLinear, 70, 15656);
    CameraGo(kLinear, 70, kCamera[7]);
    EV_Wait(90);
    EV_Wait(1);
}

void TheChase() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    EV_StopMovers();
    EV_ClearActions(torvo);
    EV_ClearActions(kipo);
    QueueTorvo(TorvoAction(kTorvoRun), 2.0f, kLoop, 8);
    KipoFlies(kLabelK2, 32, 1.0f, 8);
    EV_LookAtEntity(torvo, kipo, 0.0f, 2.0f, 0.0f);
    EV_SetGroundMode(kipo, kGroundFree);
    EV_SetGroundMode(torvo, kGroundFlying);
    Place(torvo, kTorvoSky);
    Place(kipo, kKipoSky);
    EV_QueuePath(torvo, &kTorvoSkyPath, 0.32f, 1);
    EV_QueuePath(kipo, &kKipoSkyPath, 0.32f, 0);
    EV_CameraPerspective(kLinear, 1, 12743);
    CameraCut(kEased, kCamera[7]);
    CameraGo(kLinear, 43, kCamera[8]);
    EV_Wait(35);

    EV_LookAtEntity(kipo, torvo, 0.0f, 2.0f, 0.0f);
    EV_SetMouthText(kipo, "G");
    EV_Wait(8);
    CameraGo(kLinear, 32, kCamera[6]);
    EV_Wait(32);
    EV_StopMouth(kipo);
    EV_LookOff(kipo);

    // The chain of shots around the two as they fly.
    int32_t shot = 0;
    for (const int32_t frames : kChain) {
        const Pose& to = kCamera[5 + shot % 5];
        CameraGo(kLinear, frames, to);
        switch (shot) {
        case 2:
            EV_LookOff(torvo);
            EV_LookAtEntity(kipo, torvo, 0.0f, 2.0f, 0.0f);
            break;
        case 8:
            EV_LookAtEntity(torvo, kipo, 0.0f, 2.0f, 0.0f);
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
            QueueTorvo(TorvoAction(kTorvoRun), 2.2f, kLoop, 0);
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
    CameraGo(kLinear, 21, kCamera[9]);
    Keep(&g_fadeA, EV_CreateFade(0.1f, 0.1f, 1.0f, 1.0f, 1.0f));
    EV_Wait(25);
}

void TheWhiteOut() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    CameraGo(kLinear, 50, kCamera[8]);
    Place(kipo, kKipoSky);
    EV_Wait(20);
    EV_ClearPaths(torvo);
    EV_ClearActions(torvo);
    QueueTorvo(TorvoAction(kTorvoRun), 0.7f, kLoop, 0);
    KipoLook(false);
    EV_CreateClouds(2.5f, 6);
    for (Task* who : {torvo, kipo}) {
        EV_StopMouth(who);
        EV_ClearPaths(who);
        EV_ClearActions(who);
    }

    EV_LookAtEntity(kipo, torvo, 0.0f, 2.0f, 0.0f);
    Place(kipo, kKipoSky);
    Place(torvo, kTorvoSky);
    EV_QueueAction(kipo, GetCharacterEventAction(kKipo, 30, kKipoVariant + kLabelK3), &g_kipoList, 1.0f,
                   kLoop, 0);
    QueueTorvo(TorvoAction(kTorvoWatch), 0.5f, kLoop, 0);
    EV_CameraPerspective(kLinear, 1, 12561);
    EV_Wait(10);
    EV_SetAngle(torvo, kTorvoSky.ax, kTorvoSky.ay + 0x400, kTorvoSky.az);
    EV_Wait(10);

    EV_CameraFollowOff();
    EV_CameraAimOff();
    CameraCut(kLinear, kCamera[9]);
    SetFadeStep(g_fadeA, -1.0f / 60.0f);
    EV_Wait(60);

    CameraGo(kLinear, 80, kCamera[8]);
    EV_SetMouthText(torvo, "FEFEFEF");
    EV_Wait(80);
    CameraGo(kLinear, 100, kCamera[9]);
    EV_Wait(120);

    CameraGo(kLinear, 55, kCamera[8]);
    EV_CameraPerspective(kEased, 55, 18204);
    EV_Wait(20);
    EV_StopMouth(torvo);
    EV_ClearActions(torvo);
    if (OBJECT* node = PartNode()) node->sibling = GetTorvoSkyPart();
    QueueTorvo(T(kLabelT18, 51), 1.0f, kOnce, 0);
    QueueTorvo(T(kLabelT19, 2), 1.0f, kLoop, 0);
    EV_Wait(43);

    CameraGo(kLinear, 4, kCamera[9]);
    EV_CameraPerspective(kEased, 4, 10923);
    EV_Wait(40);
    Keep(&g_fadeB, EV_CreateFade(1.0f / 30.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(30);
}

void End() {
    KipoLook(false);
    EV_CameraEnd();
    EV_StopMovers();
    EV_ClearPaths(TorvoTask());
    EV_ClearPaths(Kipo());
    RestoreFigure();
    Place(TorvoTask(), kTorvoResume);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kKipoSlot);
    Drop(&g_fadeA);
    Drop(&g_fadeB);
    EV_DeleteClouds();
    EV_DeleteHovercraft();
    Drop(&g_smoke);
    // The pads stay off: the story's next step takes over.
}

void ev0026_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheEscape();
        TheTakeOff();
        TheChase();
        TheWhiteOut();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

int32_t ev0026_SlotsLeft() {
    int32_t left = 0;
    for (const TaskHandle* h : {&g_smoke, &g_fadeA, &g_fadeB})
        left += TaskFromHandle(*h) != nullptr ? 1 : 0;
    return left;
}

extern const EventHeader Event0026Header;
const EventHeader Event0026Header = {ev0026_Main, kTexlists};
