// Event 0x03B in the jungle field: Kipo asks Torvo to wait, runs round to the biplane and climbs into the
// cockpit; the engine starts, the plane rolls out, Torvo takes a run and jumps onto the wing, and the two
// take off over the trees. The picture fades to black; the story then sends them on.
#include "event/scripts/ev003B.h"

#include "characters/players.h"
#include "content/torvoflightart.h"
#include "event/eventactors.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/scripts/kiposcenes.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

// The blank nodes: no model, position, angles and scale 0.
OBJECT g_blankRider{};
OBJECT g_blankPilot{};
OBJECT* g_savedPilot = nullptr;

OBJECT* SecondNode() {
    OBJECT* root = GetTorvoPlaneArt().ov1;
    return root != nullptr && root->child != nullptr ? root->child->sibling : nullptr;
}
// The rider's blank node takes the rider node's links once, with the other start-up data.
struct RiderLinks {
    RiderLinks() {
        const TorvoPlaneArt& art = GetTorvoPlaneArt();
        if (art.ov1RiderLink != nullptr) {
            g_blankRider.child = art.ov1RiderLink->child;
            g_blankRider.sibling = art.ov1RiderLink->sibling;
        }
    }
};
void LinkRiderOnce() {
    static const RiderLinks links;
    (void)links;
}

} // namespace

void ev003B_HideRider() {
    LinkRiderOnce();
    OBJECT* second = SecondNode();
    OBJECT* pilot = second != nullptr ? second->sibling : nullptr;
    if (pilot == &g_blankPilot) {
        g_blankPilot.sibling = &g_blankRider;
        pilot = g_savedPilot;
    }
    if (pilot != nullptr) pilot->sibling = &g_blankRider;
}

void ev003B_ShowRider() {
    OBJECT* second = SecondNode();
    OBJECT* pilot = second != nullptr ? second->sibling : nullptr;
    if (pilot == &g_blankPilot) pilot = g_savedPilot;
    if (pilot != nullptr && pilot->sibling == &g_blankRider) pilot->sibling = GetTorvoPlaneArt().ov1RiderLink;
    if (g_blankPilot.sibling == &g_blankRider) g_blankPilot.sibling = GetTorvoPlaneArt().ov1RiderLink;
}

void ev003B_HidePilot() {
    OBJECT* second = SecondNode();
    if (second == nullptr || second->sibling == &g_blankPilot || second->sibling == nullptr) return;
    g_savedPilot = second->sibling;
    g_blankPilot.child = g_savedPilot->child;
    g_blankPilot.sibling = g_savedPilot->sibling;
    second->sibling = &g_blankPilot;
}

void ev003B_ShowPilot() {
    OBJECT* second = SecondNode();
    if (second == nullptr || second->sibling != &g_blankPilot || g_savedPilot == nullptr) return;
    g_savedPilot->sibling = g_blankPilot.sibling;
    second->sibling = g_savedPilot;
}

namespace {

constexpr int32_t kSEBankRow = 78;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kKiposTheme = 93;
constexpr int32_t kTorvoAt = 3;
constexpr int32_t kTorvoPort = 3;
constexpr int32_t kStart = 1336, kEngine = 1335, kRoll = 1338, kAway = 1337;
constexpr int32_t kFirstSceneryByte = kJDWorkshopFlagA, kSecondSceneryByte = kJDWorkshopFlagB;

constexpr Pose kPlaneStart = {1475.05f, 209.9f, 779.59f, 0, 26112, 0};
constexpr Pose kTorvoStart = {1385.0f, 190.81f, 878.06f, 0, 28160, 0};
constexpr Pose kKipoStart = {1418.05f, 201.8f, 844.43f, 0, 31232, 0};
constexpr VECTOR kKipoWalksTo = {1412.85f, 201.8f, 819.4f};
constexpr Pose kKipoRuns = {1434.1f, 201.8f, 796.23f, 0, 25934, 0};
constexpr Pose kOutOfSight = {1395.04f, 221.55f, 701.0f, 0, 5650, 0};
constexpr Pose kTorvoWaits = {1445.68f, 190.82f, 866.08f, 0, 26112, 0};
constexpr VECTOR kTorvoOutOfSight = {1395.04f, 221.55f, 700.56f};
constexpr VECTOR kRollFrom = {1475.05f, 211.9f, 779.59f};
constexpr VECTOR kRollTo = {1529.07f, 211.9f, 857.49f};
constexpr VECTOR kFirstView = {1430.0f, 212.0f, 860.0f};
constexpr VECTOR kPlaneView = {1450.0f, 216.0f, 820.0f};

// Kipo's run round to the cockpit: the stick held at a turning angle, strength rising, the jump held for
// ten entries in the middle, then neutral.
constexpr int32_t kKipoEntries = 85;
struct KipoRun {
    EventPadEntry entries[kKipoEntries];
    constexpr KipoRun() : entries{} {
        for (int32_t i = 0; i < kKipoEntries; ++i) {
            if (i >= 70) continue;
            const auto angle = static_cast<int8_t>(-5 - (i * 21) / 69);
            const auto strength = static_cast<uint8_t>(230 + (i * 25) / 69);
            const uint8_t buttons = i >= 30 && i < 40 ? 0x04 : 0;
            entries[i] = EventPadEntry{buttons, angle, strength};
        }
    }
};
// Torvo's run and jump onto the wing: six neutral entries, the stick held, the jump for three, neutral.
constexpr int32_t kTorvoEntries = 134;
struct TorvoRun {
    EventPadEntry entries[kTorvoEntries];
    constexpr TorvoRun() : entries{} {
        for (int32_t i = 6; i < kTorvoEntries - 14; ++i) {
            const uint8_t buttons = i >= 100 && i < 103 ? 0x04 : 0;
            entries[i] = EventPadEntry{buttons, static_cast<int8_t>(i < 60 ? -11 : -12), 250};
        }
    }
};
constexpr KipoRun kKipoRun;
constexpr TorvoRun kTorvoRun;
constexpr EventPadRecord kKipoRunRecord = {kKipoRun.entries, kKipoEntries};
constexpr EventPadRecord kTorvoRunRecord = {kTorvoRun.entries, kTorvoEntries};

// The take-off: along the clearing and up over the trees, a point a frame at speed 0.5.
constexpr int32_t kTakeOffPoints = 200;
struct TakeOff {
    ScriptMovePoint points[kTakeOffPoints];
    constexpr TakeOff() : points{} {
        for (int32_t i = 0; i < kTakeOffPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kTakeOffPoints - 1);
            const float climb = t < 0.4f ? 0.0f : (t - 0.4f) * (t - 0.4f) * 600.0f;
            points[i] = ScriptMovePoint{
                0, 0, 0, 0, kRollTo.x + t * 400.0f, kRollTo.y + climb, kRollTo.z + t * 560.0f};
        }
    }
};
constexpr TakeOff kTakeOff;
constexpr ScriptMovePath kTakeOffPath = {kTakeOffPoints, kTakeOff.points};

constexpr int32_t kLineCount = 3;
const char* const kJapanese[kLineCount] = {"\007Chotto matte te!", "\007Torvo, notte!", "\007Iku yo!"};
const char* const kEnglish[kLineCount] = {"\007Wait here a moment!", "\007Torvo, jump on!",
                                          "\007Here we go!"};
const char* const kFrench[kLineCount] = {"\007Attends-moi un instant !", "\007Torvo, saute !",
                                         "\007C'est parti !"};
const char* const kSpanish[kLineCount] = {"\007Espera un momento!", "\007Torvo, sube!", "\007Alla vamos!"};
const char* const kGerman[kLineCount] = {"\007Warte kurz hier!", "\007Torvo, spring auf!", "\007Los geht's!"};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_planeTextures[48];
TEXNAME g_torvoTextures[16];
TEXLIST g_planeList = {g_planeTextures, 48};
TEXLIST g_torvoList = {g_torvoTextures, 16};
const EventTexlistEntry kTexlists[] = {
    {"EV_OV1_WITH_TORVO", &g_planeList}, {"TORVO", &g_torvoList}, {nullptr, nullptr}};

TaskHandle g_plane, g_fade;

Task* Plane() {
    return EV_ObjectOf(&g_plane);
}
void PlaneAt(float speed) {
    SetAction(Plane(), GetTorvoPlaneArt().ov1Roll, &g_planeList, speed, kLoop, 1);
}
void Scenery(int32_t n, uint8_t value) {
    GetStoryProgress().eventFlags[n] = value;
}
void Fade(float step) {
    if (Task* fade = TaskFromHandle(g_fade)) EV_SetFadeStep(fade, step);
}

void SetUp() {
    g_plane = g_fade = TaskHandle{};
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    EV_CreateObjectFunc(&g_plane, EV_CreateSortedActor, kPlaneStart.x, kPlaneStart.y, kPlaneStart.z, 0,
                        kPlaneStart.ay, 0);
    EV_SetGroundMode(Plane(), 0);
    PlaneAt(0.001f);
    ev003B_HideRider();
    ev003B_HidePilot();
    EV_CreateCharacter(kTorvoAt, TorvoMain, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z, 0, kTorvoStart.ay,
                       0);
    Place(KipoTask(), kKipoStart);
    CameraLook(kLinear, 0, kFirstView, VECTOR{kKipoStart.x, kKipoStart.y + 6.0f, kKipoStart.z});
    EV_Wait(1);
}

void KipoBoards() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kTorvoAt);
    SetAction(kipo, KipoGameAction(47), KipoTexList(), 1.0f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoWalksTo.x, kKipoWalksTo.y, kKipoWalksTo.z, 0.4f, 2.0f);
    Scenery(kFirstSceneryByte, 1);
    EV_Wait(60);
    WaitMoveAtMost(kipo, 120);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_LookAtEntity(kipo, torvo, 0.0f, 4.0f, 0.0f);
    EV_PlayVoice(713);
    EV_SetMouthText(kipo, "EDC");
    EV_ShowMsg(LineOf(kSubtitles, 0));
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_MsgClose();
    EV_LookOff(kipo);

    Place(kipo, kKipoRuns);
    EV_ClearActions(kipo);
    EV_CameraPerspective(kLinear, 0, 22756);
    CameraLook(kLinear, 0, kPlaneView, VECTOR{kPlaneStart.x, kPlaneStart.y, kPlaneStart.z});
    Keep(&g_fade, EV_CreateFade(1.0f / 1300.0f, 0.5f, 0.0f, 0.0f, 0.0f));
    EV_CameraPerspective(kLinear, 60, 12743);
    EV_PlayPadRecord(kKipo, &kKipoRunRecord);
    EV_Wait(27);

    EV_PlaySoundSlot(0, kStart, kSlotLong);
    Fade(1.0f / 30.0f);
    EV_Wait(40);
    Place(kipo, kOutOfSight);
    Place(torvo, kTorvoWaits);
    EV_Wait(1);
    EV_ClearActions(Plane());
    EV_Wait(1);
    ev003B_ShowPilot();
    PlaneAt(0.7f);
    SetBGM(kKiposTheme);
    EV_PlaySoundSlot(1, kEngine, kSlotLong);
    Scenery(kSecondSceneryByte, 1);
    Fade(-0.005f);
    EV_Wait(320);
}

void TorvoJumpsOn() {
    Task* torvo = EV_GetCharacter(kTorvoAt);
    Task* plane = Plane();
    EV_StopSoundSlot(1);
    EV_PlaySoundSlot(2, kRoll, kSlotLong);
    EV_MoveEntity(plane, kRollFrom.x, kRollFrom.y, kRollFrom.z, kRollTo.x, kRollTo.y, kRollTo.z, 360);
    EV_LookAtEntity(torvo, plane, 0.0f, 10.0f, 0.0f);
    EV_Wait(80);
    EV_CameraFollow(plane);
    EV_Wait(180);
    EV_CameraFollowOff();
    EV_LookOff(torvo);
    EV_SetAngle(torvo, 0, 16384, 0);
    EV_PlayVoice(714);
    EV_ShowMsg(LineOf(kSubtitles, 1));
    EV_SoundSlotVolume(2, -100, 100);
    EV_Wait(60);
    EV_MsgTextOut();
    EV_Wait(61);
    EV_PlayPadRecord(kTorvoPort, &kTorvoRunRecord);
    EV_Wait(80);
    ev003B_ShowRider();
    EV_SetPosition(torvo, kTorvoOutOfSight.x, kTorvoOutOfSight.y, kTorvoOutOfSight.z);
    EV_Wait(30);
    EV_PlayVoice(715);
    EV_ShowMsg(LineOf(kSubtitles, 2));
    EV_Wait(60);
}

void TheTakeOff() {
    Task* torvo = EV_GetCharacter(kTorvoAt);
    Task* plane = Plane();
    EV_SetPosition(torvo, kTorvoOutOfSight.x, kTorvoOutOfSight.y, kTorvoOutOfSight.z);
    EV_SetAngle(torvo, 0, 0, 0);
    EV_CameraPerspective(kLinear, 0, 12561);
    EV_CameraAimEntity(kLinear, 0, plane, 0.0f, 0.0f, 0.0f, 0);
    EV_CameraFollow(plane);
    PlaneAt(1.0f);
    EV_MsgClose();
    EV_SoundSlotVolume(2, 0, 1);
    EV_QueuePath(plane, &kTakeOffPath, 0.5f, 0);
    EV_Wait(41);
    EV_SoundSlotVolume(2, -200, 160);
    EV_CameraFollowOff();
    EV_Wait(40);
    EV_CameraAimOff();
    EV_Wait(20);
    EV_StopSoundSlot(0);
    EV_PlaySoundSlot(3, kAway, 100);
    EV_SoundSlotVolume(3, -200, 100);
    EV_Wait(50);
    Fade(1.0f / 60.0f);
    EV_Wait(80);
    EV_StopSoundSlot(2);
    EV_StopSoundSlot(3);
    EV_Wait(10);
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_StopMovers();
    Drop(&g_fade);
    Scenery(kFirstSceneryByte, 0);
    ev003B_ShowPilot();
    ev003B_ShowRider();
    EV_ClearPaths(Plane());
    EV_FreeObject(&g_plane);
    EV_DeleteCharacter(kTorvoAt);
    EV_ResetCharacter(kKipo);
}

} // namespace

void ev003B_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        SetUp();
        KipoBoards();
        TorvoJumpsOn();
        TheTakeOff();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

extern const EventHeader Event003BHeader;
const EventHeader Event003BHeader = {ev003B_main, kTexlists};
