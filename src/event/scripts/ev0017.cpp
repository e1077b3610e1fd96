// Event 0x017 on the volcano (level 5, act 1), played before Torvo's clear of the act takes effect: he
// watches the flying ship pass, Kipo arrives in the upgraded biplane, Torvo jumps aboard and they fly off
// after the ship; the picture fades to black. Play resumes where the scene puts Torvo.
#include "event/scripts/ev0017.h"

#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/event.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventprops.h"
#include "event/scripts/torvoscenes.h"
#include "lib3d/types.h"
#include "player/charext.h"
#include "sebank.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/kaldreth.h"

using namespace torvoscenes;

void ev0017_HidePlaneRider() {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    if (OBJECT* second = art.ov2->child != nullptr ? art.ov2->child->sibling : nullptr)
        second->sibling = art.ov2RiderHidden;
}

void ev0017_ShowPlaneRider() {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    if (OBJECT* second = art.ov2->child != nullptr ? art.ov2->child->sibling : nullptr)
        second->sibling = art.ov2Rider;
}

namespace {

constexpr int32_t kSEBankRow = 78;
constexpr int32_t kSoundSlots = 4;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kShipSlot = 0;
constexpr float kShipScale = 0.03f;
constexpr int32_t kKiposTheme = 93;
constexpr int32_t kTorvoVariant = 9700;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kWind = 1344, kEngineFar = 1343, kPropeller = 1338;
constexpr float kStaysClear = 1e-32f, kFadesOut = 0.02f;

constexpr Pose kTorvoStart = {-430.0f, 1039.0f, 3000.0f, 0, 0x3000, 0};
constexpr VECTOR kTorvoAway = {-451.6f, 1043.6f, 2985.9f};
constexpr int32_t kTorvoTurned = 0x1F00;
constexpr Pose kShipFrom = {-2500.0f, 1600.0f, 5000.0f, 0, 0x4000, 0};
constexpr VECTOR kShipTo = {1500.0f, 1700.0f, 5000.0f};
constexpr VECTOR kLookAt = {-900.0f, 1500.0f, 4500.0f};
constexpr Pose kPlaneFar = {-900.0f, 1200.0f, 3600.0f, 0, 0x9000, 0};
constexpr VECTOR kPlaneNear = {-500.0f, 1080.0f, 3080.0f};
constexpr Pose kPlaneLow = {-470.0f, 1070.0f, 3040.0f, 0, 0x9000, 0};
constexpr VECTOR kPlaneOn = {-455.0f, 1058.0f, 3010.0f};
constexpr Pose kPlaneAboard = {-440.0f, 1060.0f, 2990.0f, 0, 0x1000, 0};
constexpr VECTOR kPlaneGone = {300.0f, 1500.0f, 5500.0f};
constexpr Pose kCamera[] = {
    {-400.0f, 1050.0f, 2960.0f, 0xE800, 0xD000, 0}, // 0 the ship in the sky
    {-405.0f, 1052.0f, 2965.0f, 0xEC00, 0xD800, 0}, // 1
    {-410.0f, 1048.0f, 3030.0f, 0xF800, 0x9000, 0}, // 2 Torvo
    {-412.0f, 1050.0f, 3025.0f, 0xF400, 0x9400, 0}, // 3
    {-440.0f, 1046.0f, 2970.0f, 0xF000, 0xE000, 0}, // 4 he looks up
    {-442.0f, 1048.0f, 2968.0f, 0, 0, 0},           // 5
    {-420.0f, 1046.0f, 2980.0f, 0xF400, 0xD000, 0}, // 6 the biplane comes
    {-480.0f, 1060.0f, 2980.0f, 0xF800, 0x2000, 0}, // 7 Kipo hails him
    {-478.0f, 1058.0f, 2985.0f, 0xF800, 0x2400, 0}, // 8
    {-420.0f, 1050.0f, 2970.0f, 0xFA00, 0xD800, 0}, // 9 the run
    {-425.0f, 1052.0f, 2975.0f, 0xFA00, 0xDC00, 0}, // 10
    {-430.0f, 1049.0f, 3060.0f, 0xF800, 0x8800, 0}, // 11 the jump
    {-435.0f, 1052.0f, 3050.0f, 0xF600, 0x8C00, 0}, // 12
    {-470.0f, 1070.0f, 2960.0f, 0xF800, 0x1000, 0}, // 13 aboard
    {-465.0f, 1072.0f, 2965.0f, 0xF800, 0x1400, 0}, // 14
    {-400.0f, 1075.0f, 3000.0f, 0xFC00, 0xC000, 0}, // 15 off they fly
    {-405.0f, 1080.0f, 3005.0f, 0xFA00, 0xC800, 0}, // 16
    {-410.0f, 1090.0f, 3010.0f, 0xF600, 0xD800, 0}, // 17
};

// The run and jump onto the wing: the stick at strength 226-243 while its direction turns from 8 up to 17
// and back down to -4 (-19 and -32 in the last two entries), the jump held 6 frames in the middle.
constexpr int32_t kPadEntries = 108;
struct RunAndJump {
    EventPadEntry entries[kPadEntries];
    constexpr RunAndJump() : entries{} {
        for (int32_t i = 0; i < kPadEntries; ++i) {
            int32_t direction = i < 54 ? 8 + (i * 9) / 53 : 17 - ((i - 54) * 21) / 51;
            if (i == kPadEntries - 2) direction = -19;
            if (i == kPadEntries - 1) direction = -32;
            const uint8_t buttons = i >= 51 && i < 57 ? 4 : 0;
            const int32_t strength = 226 + (i * 17) / (kPadEntries - 1);
            entries[i] =
                EventPadEntry{buttons, static_cast<int8_t>(direction), static_cast<uint8_t>(strength)};
        }
    }
};
constexpr RunAndJump kRunAndJump;
constexpr EventPadRecord kRunAndJumpRecord = {kRunAndJump.entries, kPadEntries};

// The pass by the cliff before Torvo's jump: a slow line the biplane follows at speed 0.094 (a point
// about every eleven frames).
constexpr int32_t kPassPoints = 28;
struct Pass {
    ScriptMovePoint points[kPassPoints];
    constexpr Pass() : points{} {
        for (int32_t i = 0; i < kPassPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kPassPoints - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        kPlaneOn.x + t * (kPlaneAboard.x - kPlaneOn.x),
                                        kPlaneOn.y + t * (kPlaneAboard.y - kPlaneOn.y),
                                        kPlaneOn.z + t * (kPlaneAboard.z - kPlaneOn.z)};
        }
    }
};
constexpr Pass kPass;
constexpr ScriptMovePath kPassPath = {kPassPoints, kPass.points};

// Subtitles.
const char* const kJapanese[] = {"\007Torvooo! Omatase!", "\007Kipo! Buji datta no ka!",
                                 "\007Sa, notte! Ano fune wo oikakeyou!", "\007Yosha, makasero!"};
const char* const kEnglish[] = {"\007Torvooo! Sorry I'm late!", "\007Kipo! You're all right!",
                                "\007Hop on! Let's go after that ship!", "\007You got it!"};
const char* const kFrench[] = {"\007Torvooo ! Desole du retard !", "\007Kipo ! Tu vas bien !",
                               "\007Monte ! Poursuivons ce vaisseau !", "\007Compte sur moi !"};
const char* const kSpanish[] = {"\007Torvooo! Siento el retraso!", "\007Kipo! Estas bien!",
                                "\007Sube! Vamos tras esa nave!", "\007Hecho!"};
const char* const kGerman[] = {"\007Torvooo! Tut mir leid!", "\007Kipo! Dir geht's gut!",
                               "\007Steig auf! Hinter dem Schiff her!", "\007Alles klar!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 4};

TEXNAME g_shipTextures[kTorvoEventArchiveTextures];
TEXNAME g_planeTextures[kTorvoEventArchiveTextures];
TEXLIST g_shipList = {g_shipTextures, kTorvoEventArchiveTextures};
TEXLIST g_planeList = {g_planeTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {
    {"FK_LIGHT", &g_shipList}, {"EV_OV2BEFORE_WITH_TORVO", &g_planeList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_plane;
TaskHandle g_fade;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
Task* Plane() {
    return EV_ObjectOf(&g_plane);
}
ACTION* TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + frames);
}
void SlotVolumeNow(int32_t slot, int32_t volume) {
    EV_SoundSlotVolume(slot, volume, 1);
}
void SlotPitchNow(int32_t slot, int32_t pitch) {
    EV_SoundSlotPitch(slot, pitch, 1);
}

void TheShipPasses() {
    g_plane = {};
    g_fade = {};
    SetActFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_AllocSoundSlots(kSoundSlots);
    LoadSEBank(kSEBankRow);
    Keep(&g_fade, EV_CreateFade(kStaysClear, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_CameraAimOff();
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    ACTION* ship = GetFlyingShipAction();
    EV_CreateModelSlotAlt(kShipFrom.x, kShipFrom.y, kShipFrom.z, kShipFrom.ax, kShipFrom.ay, kShipFrom.az,
                          kShipScale, kShipScale, kShipScale, ship != nullptr ? ship->object : nullptr,
                          &g_shipList, kShipSlot);
    EV_SetModelSlotMotion(kShipSlot, ship, 0);
    EV_PlayModelSlotMotion(kShipSlot, 0, 1.0f, kEventRepeatEndless);
    EV_CreateObject(&g_plane, kPlaneFar.x, kPlaneFar.y, kPlaneFar.z, kPlaneFar.ax, kPlaneFar.ay,
                    kPlaneFar.az);
    EV_Wait(1);

    Task* plane = Plane();
    EV_SetGroundMode(plane, 0);
    Place(plane, kPlaneFar);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2Flutter, &g_planeList, 1.0f, kLoop, 0);
    ev0017_HidePlaneRider();
    EV_MoveEntity(EV_GetModelSlot(kShipSlot), kShipFrom.x, kShipFrom.y, kShipFrom.z, kShipTo.x, kShipTo.y,
                  kShipTo.z, 1000);
    EV_PlaySoundSlot(1, kWind, kSlotLong);
    SlotVolumeNow(1, 106);
    EV_Wait(1);

    CameraCut(kEased, kCamera[0]);
    CameraGo(kLinear, 190, kCamera[1]);
    EV_Wait(40);
    EV_SoundSlotVolume(1, 20, 120);
    EV_Wait(140);

    CameraCut(kLinear, kCamera[2]);
    EV_QueueAction(torvo, TorvoEvent(8), TorvoTexList(), 1.0f, kOnce, 20);
    EV_QueueAction(torvo, TorvoEvent(15), TorvoTexList(), 0.5f, kLoop, 0);
    CameraGo(kEased, 130, kCamera[3]);
    EV_Wait(140);

    EV_LookAtPoint(torvo, kLookAt.x, kLookAt.y, kLookAt.z);
    CameraCut(kLinear, kCamera[4]);
    CameraMoveTo(kLinear, 100, kCamera[5]);
    EV_Wait(100);
}

void KipoArrives() {
    Task* torvo = TorvoTask();
    Task* plane = Plane();
    EV_LookOff(torvo);
    EV_PlaySoundSlot(2, kEngineFar, kSlotLong);
    EV_SoundSlotVolume(2, 80, 120);
    EV_LookAtEntity(torvo, plane, 0.0f, 1.0f, 0.0f);
    EV_MoveEntity(plane, kPlaneFar.x, kPlaneFar.y, kPlaneFar.z, kPlaneNear.x, kPlaneNear.y, kPlaneNear.z,
                  120);
    CameraGo(kEased, 85, kCamera[6]);
    EV_Wait(140);

    Place(plane, kPlaneLow);
    CameraCut(kLinear, kCamera[7]);
    CameraGo(kLinear, 120, kCamera[8]);
    EV_SoundSlotVolume(2, 110, 5);
    EV_PlayVoice(525);
    Line(0);
    EV_Wait(40);

    EV_MoveEntity(plane, kPlaneLow.x, kPlaneLow.y, kPlaneLow.z, kPlaneOn.x, kPlaneOn.y, kPlaneOn.z, 60);
    SetBGM(kKiposTheme);
    EV_Wait(50);

    EV_SetAngle(torvo, 0, kTorvoTurned, 0);
    EV_QueueAction(torvo, TorvoEvent(32), TorvoTexList(), 1.0f, kLoop, 8);
    EV_LookOff(torvo);
    EV_StopMovers();
    EV_CameraAimOff();
    EV_Wait(1);

    CameraCut(kLinear, kCamera[9]);
    CameraGo(kEased, 90, kCamera[10]);
    EV_PlaySoundSlot(3, kPropeller, kSlotLong);
    SlotVolumeNow(3, 100);
    EV_Wait(17);

    EV_QueuePath(plane, &kPassPath, 0.094f, 0);
    EV_PlayVoice(526);
    Line(1);
    EV_Wait(50);
}

void AboardAndAway() {
    Task* torvo = TorvoTask();
    Task* plane = Plane();
    EV_LookOff(torvo);
    EV_MsgClose();
    EV_StopSoundSlot(2);
    CameraCut(kEased, kCamera[11]);
    CameraMoveTo(kEased, 110, kCamera[12]);
    EV_CameraTurn(kLinear, 100, kCamera[12].ax, kCamera[12].ay, kCamera[12].az);
    EV_ClearActions(torvo);
    SlotVolumeNow(3, 110);
    EV_SoundSlotPitch(3, -1440, 100);
    EV_Wait(15);

    EV_PlayPadRecord(kPlayerPort, &kRunAndJumpRecord);
    EV_SoundSlotVolume(3, 128, 100);
    EV_Wait(106);

    EV_SetPosition(torvo, kTorvoAway.x, kTorvoAway.y, kTorvoAway.z);
    EV_CameraAimOff();
    ev0017_ShowPlaneRider();
    CameraCut(kLinear, kCamera[13]);
    CameraMoveTo(kLinear, 95, kCamera[14]);
    EV_CameraTurn(kLinear, 90, kCamera[14].ax, kCamera[14].ay, kCamera[14].az);
    SlotVolumeNow(3, 110);
    EV_Wait(1);
    EV_SoundSlotVolume(3, 105, 90);
    EV_Wait(95);

    CameraCut(kLinear, kCamera[14]);
    CameraGo(kLinear, 40, kCamera[15]);
    SlotVolumeNow(3, 100);
    EV_Wait(1);
    EV_SoundSlotVolume(3, 125, 39);
    EV_WaitPaths(plane);

    SlotVolumeNow(3, 110);
    SlotPitchNow(3, -2440);
    EV_Wait(1);
    CameraGo(kLinear, 60, kCamera[16]);
    EV_ClearPaths(plane);
    EV_Wait(60);

    CameraCut(kLinear, kCamera[16]);
    SlotVolumeNow(3, 115);
    SlotPitchNow(3, -1440);
    EV_Wait(1);
    Place(plane, kPlaneAboard);
    CameraGo(kLinear, 110, kCamera[17]);
    EV_Wait(30);

    EV_PlayVoice(527);
    Line(2);
    EV_WaitVoice();
    EV_Wait(10);

    CameraCut(kLinear, kCamera[15]);
    CameraGo(kLinear, 50, kCamera[16]);
    EV_PlayVoice(528);
    Line(3);
    EV_WaitVoice();
    EV_MsgClose();

    CameraCut(kLinear, kCamera[16]);
    EV_Wait(5);
    SlotVolumeNow(3, 128);
    SlotPitchNow(3, 2440);
    EV_Wait(1);
    EV_MoveEntity(plane, kPlaneAboard.x, kPlaneAboard.y, kPlaneAboard.z, kPlaneGone.x, kPlaneGone.y,
                  kPlaneGone.z, 210);
    CameraMoveTo(kLinear, 13, kCamera[17]);
    EV_Wait(13);
    CameraGo(kLinear, 45, kCamera[15]);
    EV_Wait(45);

    EV_SoundSlotVolume(3, 30, 160);
    EV_SoundSlotPitch(3, -1440, 160);
    CameraGo(kLinear, 80, kCamera[17]);
    EV_Wait(30);
    if (Task* fade = TaskFromHandle(g_fade)) EV_SetFadeStep(fade, kFadesOut);
    EV_Wait(90);
    EV_StopMovers();
    EV_StopSoundSlot(3);
}

void End() {
    StopAllSE();
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopSoundSlot(1);
    EV_StopSoundSlot(2);
    EV_StopSoundSlot(3);
    EV_FreeSoundSlots();
    EV_ResetCharacter(kTorvo);
    ev0017_ShowPlaneRider();
    EV_StopMovers();
    EV_DeleteModelSlot(kShipSlot);
    EV_FreeObject(&g_plane);
    EV_SetPosition(TorvoTask(), kTorvoAway.x, kTorvoAway.y, kTorvoAway.z);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = {};
    SetActFogEntry(ClipLevel);
}

void ev0017_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheShipPasses();
        KipoArrives();
        AboardAndAway();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

Task* ev0017_GetFade() {
    return TaskFromHandle(g_fade);
}

extern const EventHeader Event0017Header;
const EventHeader Event0017Header = {ev0017_Main, kTexlists};
