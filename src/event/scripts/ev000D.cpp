// Event 0x00D at Kipo's workshop in the jungle field: Kipo has Torvo wait, the workshop opens, the biplane
// rolls out, Torvo jumps aboard (his own player driven by a recorded input) and the plane takes off; the
// picture fades to black. The workshop's two flags are set during the scene and cleared at its end.
#include "event/scripts/ev000D.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/scripts/torvoscenes.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "player/charext.h"
#include "sebank.h"
#include "vibration.h"

#include <cstring>

using namespace torvoscenes;

void ev000D_HidePlaneRider() {
    OBJECT* root = GetTorvoPlaneArt().ov1;
    OBJECT* third =
        root->child != nullptr && root->child->sibling != nullptr ? root->child->sibling->sibling : nullptr;
    if (third != nullptr) third->sibling = nullptr;
}

void ev000D_ShowPlaneRider() {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    OBJECT* root = art.ov1;
    OBJECT* third =
        root->child != nullptr && root->child->sibling != nullptr ? root->child->sibling->sibling : nullptr;
    if (third != nullptr) third->sibling = art.ov1RiderLink;
}

namespace {

constexpr int32_t kSEBankRow = 78;
constexpr int32_t kSoundSlots = 9;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kKipoSlot = 3;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kKiposTheme = 93;
constexpr int32_t kTorvoStand = 1;
constexpr int32_t kTorvoVariant = 9640;
constexpr int32_t kDoorA = 1333, kDoorB = 1334, kLiftA = 1335, kLiftB = 1336, kEngine = 1337,
                  kPropeller = 1338;
constexpr int32_t kGround = 0;

constexpr Pose kTorvoStart = {1410.0f, 202.0f, 720.0f, 0, 0x1AE8, 0};
constexpr Pose kKipoStart = {1418.0f, 202.0f, 712.0f, 0, 0xB000, 0};
constexpr VECTOR kKipoWalk = {1424.0f, 202.0f, 722.0f};
constexpr VECTOR kKipoOff = {1470.0f, 202.0f, 780.0f};
constexpr Pose kKipoAtPlane = {1450.0f, 202.0f, 760.0f, 0, 0x1AE8, 0};
constexpr VECTOR kTorvoWalk = {1418.0f, 202.0f, 730.0f};
constexpr int32_t kTorvoTurned = 0x5AE8;
constexpr Pose kPlaneStart = {1487.23f, 182.0f, 802.42f, 0, 0x1AE8, 0};
constexpr VECTOR kPlaneOut = {1440.0f, 204.0f, 750.0f};
constexpr Pose kTorvoAway = {1410.0f, 202.0f, 720.0f, 0, 0x1AE8, 0};
constexpr int32_t kShakeYaw = 0x5AE8;
constexpr Pose kCamera[] = {
    {1395.0f, 212.0f, 700.0f, 0xF600, 0x2400, 0}, // 0 Kipo and Torvo
    {1400.0f, 210.0f, 735.0f, 0xF800, 0x4A00, 0}, // 1
    {1430.0f, 215.0f, 700.0f, 0xF400, 0xD800, 0}, // 2 Torvo waits
    {1440.0f, 215.0f, 740.0f, 0xF000, 0xF000, 0}, // 3 the workshop opens
    {1450.0f, 225.0f, 730.0f, 0xF200, 0xF800, 0}, // 4
    {1400.0f, 230.0f, 760.0f, 0xF000, 0x6000, 0}, // 5
    {1405.0f, 225.0f, 770.0f, 0xF200, 0x6800, 0}, // 6
    {1420.0f, 210.0f, 700.0f, 0xFA00, 0x1800, 0}, // 7 the biplane rolls out
    {1400.0f, 212.0f, 740.0f, 0xF800, 0x4000, 0}, // 8 Kipo calls
    {1395.0f, 220.0f, 705.0f, 0xF400, 0x2800, 0}, // 9 Torvo jumps
    {1470.0f, 215.0f, 700.0f, 0xF800, 0xE800, 0}, // 10 the take-off
};

// The recorded run and jump onto the wing: three start-up entries, the stick held for 65 frames (the jump
// button in the middle 20), an easing entry, 19 neutral entries, 9 with button 8 and 4 neutral ones.
constexpr int32_t kPadEntries = 101;
struct RunAndJump {
    EventPadEntry entries[kPadEntries];
    constexpr RunAndJump() : entries{} {
        constexpr int8_t kDirection = -12;
        int32_t n = 3;
        for (int32_t i = 0; i < 65; ++i)
            entries[n++] = EventPadEntry{static_cast<uint8_t>(i >= 22 && i < 42 ? 4 : 0), kDirection, 243};
        entries[n++] = EventPadEntry{0, kDirection, 120};
        n += 19;
        for (int32_t i = 0; i < 9; ++i)
            entries[n++] = EventPadEntry{8, 0, 0};
    }
};
constexpr RunAndJump kRunAndJump;
constexpr EventPadRecord kRunAndJumpRecord = {kRunAndJump.entries, kPadEntries};

// The take-off: a climbing curve away from the workshop, one point a frame at speed 1.
constexpr int32_t kTakeOffPoints = 240;
struct TakeOff {
    ScriptMovePoint points[kTakeOffPoints];
    constexpr TakeOff() : points{} {
        constexpr VECTOR from = kPlaneOut, bend = {1560.0f, 230.0f, 860.0f}, to = {1700.0f, 420.0f, 900.0f};
        for (int32_t i = 0; i < kTakeOffPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kTakeOffPoints - 1);
            const float a = (1.0f - t) * (1.0f - t), b = 2.0f * t * (1.0f - t), c = t * t;
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        a * from.x + b * bend.x + c * to.x,
                                        a * from.y + b * bend.y + c * to.y,
                                        a * from.z + b * bend.z + c * to.z};
        }
    }
};
constexpr TakeOff kTakeOff;
constexpr ScriptMovePath kTakeOffPath = {kTakeOffPoints, kTakeOff.points};

// The workshop's shake: pitch targets with their turn lengths and the waits after them.
struct ShakeTurn {
    int32_t pitch, frames, wait;
};
constexpr ShakeTurn kShake[] = {{0xF700, 5, 3}, {0x0100, 5, 3}, {0xF900, 5, 3},
                                {0x0000, 5, 3}, {0xFA00, 6, 5}, {0xFF00, 6, 5},
                                {0xFB00, 6, 5}, {0xFE00, 6, 5}, {0xFC00, 6, 5}};

// Subtitles.
const char* const kJapanese[] = {"\007Chotto koko de matte te!", "\007Torvo, notte!", "\007Shuppatsu da!"};
const char* const kEnglish[] = {"\007Wait here a moment!", "\007Torvo, jump on!", "\007Here we go!"};
const char* const kFrench[] = {"\007Attends-moi ici un instant !", "\007Torvo, monte !", "\007C'est parti !"};
const char* const kSpanish[] = {"\007Espera aqui un momento!", "\007Torvo, sube!", "\007Alla vamos!"};
const char* const kGerman[] = {"\007Warte hier einen Moment!", "\007Torvo, spring auf!", "\007Los geht's!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 3};

TEXNAME g_planeTextures[kTorvoEventArchiveTextures];
TEXLIST g_planeList = {g_planeTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"EV_OV1_WITH_TORVO", &g_planeList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_plane;
TaskHandle g_fade;

const char* Line(int32_t n) {
    return EV_SubtitleLine(&kSubtitles, n);
}
Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
Task* Plane() {
    return EV_ObjectOf(&g_plane);
}
ACTION* TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + frames);
}
void Flag(int32_t n, uint8_t value) {
    GetStoryProgress().eventFlags[n] = value;
}
// Both workshop flags in one two-byte store.
void ClearWorkshopFlags() {
    static_assert(kJDWorkshopFlagB == kJDWorkshopFlagA + 1);
    constexpr uint16_t kBothClear = 0;
    std::memcpy(&GetStoryProgress().eventFlags[kJDWorkshopFlagA], &kBothClear, sizeof kBothClear);
}

void KipoGoes() {
    g_plane = {};
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_Wait(1);

    SetAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    EV_CreateCharacter(kKipoSlot, KipoMain, kKipoStart.x, kKipoStart.y, kKipoStart.z, kKipoStart.ax,
                       kKipoStart.ay, kKipoStart.az);
    EV_Wait(1);
    EV_CreateObjectFunc(&g_plane, EV_CreatePlaneActor, kPlaneStart.x, kPlaneStart.y, kPlaneStart.z,
                        kPlaneStart.ax, kPlaneStart.ay, kPlaneStart.az);
    EV_SetGroundMode(Plane(), kGround);
    EV_Wait(1);

    Task* kipo = Kipo();
    EV_QueueAction(Plane(), GetTorvoPlaneArt().ov1Roll, &g_planeList, 0.7f, kLoop, 1);
    ev000D_HidePlaneRider();
    CameraCut(kEased, kCamera[0]);
    EV_MoveToPointEx(kipo, kKipoWalk.x, kKipoWalk.y, kKipoWalk.z, 0.4f, 2.0f);
    EV_Wait(60);

    CameraGo(kEased, 120, kCamera[1]);
    WaitMoveAtMost(kipo, kLongestWalk);

    EV_LookAtEntity(kipo, torvo, 0.0f, 4.0f, 0.0f);
    EV_SetMouthText(kipo, "ED");
    EV_PlayVoice(713);
    EV_ShowMsg(Line(0));
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(kipo);

    EV_ClearActions(kipo);
    EV_MoveToPointEx(kipo, kKipoOff.x, kKipoOff.y, kKipoOff.z, 1.0f, 0.5f);
    WaitMoveAtMost(kipo, kLongestWalk);
    EV_Wait(30);

    EV_QueueAction(torvo, TorvoEvent(15), TorvoTexList(), 0.4f, kLoop, 16);
    EV_Wait(120);
}

void TheWorkshopOpens() {
    Task* torvo = TorvoTask();
    EV_CameraFollow(torvo);
    EV_ClearActions(torvo);
    EV_MoveToPointEx(torvo, kTorvoWalk.x, kTorvoWalk.y, kTorvoWalk.z, 0.4f, 1.0f);
    EV_Wait(160);

    EV_CameraTurn(kEased, 5, kCamera[2].ax, kCamera[2].ay, kCamera[2].az);
    EV_QueueAction(torvo, TorvoEvent(15), TorvoTexList(), 0.6f, kOnce, 8);
    EV_QueueAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 0.4f, kOnce, 20);
    EV_Wait(3);

    StartVibration(kPlayerPort, 0);
    for (const ShakeTurn& s : kShake) {
        EV_CameraTurn(kEased, s.frames, s.pitch, kShakeYaw, 0);
        EV_Wait(s.wait);
    }

    EV_CameraFollowOff();
    EV_ClearActions(torvo);
    EV_Wait(30);

    EV_SetMouthText(torvo, "bbbbbbbbbbbb");
    EV_QueueAction(torvo, TorvoEvent(15), TorvoTexList(), 0.2f, kOnce, 16);
    CameraCut(kLinear, kCamera[2]);
    EV_Wait(40);
    EV_StopMouth(torvo);

    Flag(kJDWorkshopFlagA, 1);
    EV_PlaySoundSlot(0, kDoorA, kSlotLong);
    EV_PlaySoundSlot(1, kDoorB, kSlotLong);
    SetBGM(kKiposTheme);
    CameraCut(kLinear, kCamera[3]);
    CameraMoveTo(kEased, 200, kCamera[4]);
    EV_CameraTurn(kLinear, 200, kCamera[4].ax, kCamera[4].ay, kCamera[4].az);
    EV_Wait(120);

    EV_StopSoundSlot(0);
    Place(Kipo(), kKipoAtPlane);
    EV_Wait(1);
    Flag(kJDWorkshopFlagB, 1);
    EV_PlaySoundSlot(2, kLiftA, kSlotLong);
    EV_PlaySoundSlot(3, kLiftB, kSlotLong);
    EV_Wait(80);

    CameraCut(kLinear, kCamera[5]);
    CameraGo(kLinear, 150, kCamera[6]);
    EV_Wait(200);
}

void AllAboard() {
    Task* torvo = TorvoTask();
    EV_StopSoundSlot(1);
    CameraCut(kLinear, kCamera[7]);
    EV_CameraPerspective(kLinear, 0, 9102);
    EV_StopSoundSlot(2);
    EV_SetAngle(torvo, 0, kTorvoTurned, 0);
    EV_MoveEntity(Plane(), kPlaneStart.x, kPlaneStart.y, kPlaneStart.z, kPlaneOut.x, kPlaneOut.y, kPlaneOut.z,
                  400);
    EV_Wait(150);

    CameraCut(kLinear, kCamera[7]);
    EV_CameraFollow(Plane());
    EV_CameraPerspective(kLinear, 0, 12743);
    EV_Wait(250);

    EV_CameraFollowOff();
    CameraCut(kLinear, kCamera[8]);
    EV_PlayVoice(714);
    EV_ShowMsgWait(60, Line(1));
    EV_Wait(10);
    EV_MsgClose();

    EV_ClearActions(torvo);
    EV_PlayPadRecord(kPlayerPort, &kRunAndJumpRecord);
    CameraCut(kLinear, kCamera[9]);
    EV_CameraPerspective(kLinear, 0, 18204);
    EV_CameraAimEntity(kEased, 38, torvo, 0.0f, 3.0f, 0.0f, 0);
    ev000D_ShowPlaneRider();
    EV_Wait(38);

    EV_CameraAimOff();
    EV_Wait(60);
    Place(torvo, kTorvoAway);
    EV_Wait(30);
}

void TakesOff() {
    Task* plane = Plane();
    CameraCut(kLinear, kCamera[10]);
    EV_CameraPerspective(kLinear, 0, 12561);
    EV_Wait(1);
    EV_CameraAimEntity(kLinear, 0, plane, 10.0f, 0.0f, 10.0f, 0);
    EV_Wait(80);

    EV_PlayVoice(715);
    EV_ShowMsgWait(60, Line(2));
    EV_CameraFollow(plane);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov1Roll, &g_planeList, 1.0f, kLoop, 1);
    EV_Wait(1);
    EV_MsgClose();

    EV_PlaySoundSlot(5, kPropeller, kSlotLong);
    EV_QueuePath(plane, &kTakeOffPath, 0.5f, 0);
    EV_SoundSlotVolume(5, -100, 160);
    EV_Wait(40);
    EV_CameraFollowOff();
    EV_Wait(40);
    EV_CameraAimOff();
    EV_Wait(30);

    EV_StopSoundSlot(3);
    EV_PlaySoundSlot(4, kEngine, kSlotLong);
    EV_Wait(40);

    Keep(&g_fade, EV_CreateFade(1.0f / 60.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(80);
    EV_StopSoundSlot(4);
    EV_StopSoundSlot(5);
    EV_Wait(10);
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = {};
    ev000D_ShowPlaneRider();
    EV_ClearPaths(Plane());
    ClearWorkshopFlags();
    EV_FreeObject(&g_plane);
    EV_DeleteCharacter(kKipoSlot);
    EV_ResetCharacter(kTorvo);
}

void ev000D_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        KipoGoes();
        TheWorkshopOpens();
        AllAboard();
        TakesOff();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event000DHeader;
const EventHeader Event000DHeader = {ev000D_Main, kTexlists};
