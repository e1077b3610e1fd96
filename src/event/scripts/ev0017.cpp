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

// The link is changed in the tree that GetTorvoPlaneArt hands out, not in a copy, so the change
// outlasts the scene until ev0017_ShowPlaneRider undoes it. TheShipPasses hides the rider because
// Torvo is still on the ground. A root with no child, or with a single child, is left as it is.
void ev0017_HidePlaneRider() {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    if (OBJECT* second = art.ov2->child != nullptr ? art.ov2->child->sibling : nullptr)
        second->sibling = art.ov2RiderHidden;
}

// AboardAndAway calls this at the cut to the shot aboard, and Ev0017End calls it again, so the
// shared tree ends up with its rider in place even if the play phase did not get that far. A
// second call just stores the same pointer.
void ev0017_ShowPlaneRider() {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    if (OBJECT* second = art.ov2->child != nullptr ? art.ov2->child->sibling : nullptr)
        second->sibling = art.ov2Rider;
}

namespace {

constexpr int32_t kEv0017SEBankRow = 78;
// The scene plays into slots 1, 2 and 3, so with numbering from 0 four is the smallest count that
// includes slot 3.
constexpr int32_t kEv0017SoundSlots = 4;
constexpr int32_t kEv0017SlotLong = 1800;
constexpr int32_t kEv0017ShipSlot = 0;
constexpr float kEv0017ShipScale = 0.03f;
constexpr int32_t kEv0017KiposTheme = 93;
constexpr int32_t kEv0017TorvoVariant = 9700;
constexpr int32_t kEv0017PlayerPort = 0;
constexpr int32_t kEv0017Wind = 1344, kEngineFar = 1343, kEv0017Propeller = 1338;
// kStaysClear goes to EV_CreateFade in place of zero and leaves the picture practically untouched
// until a step is set. With a step of 0.02 the way from 0 to 1 takes 1 / 0.02 = 50 frames, well
// inside the 90 that AboardAndAway waits before it stops the movers.
constexpr float kStaysClear = 1e-32f, kEv0017FadesOut = 0.02f;

constexpr Pose kEv0017TorvoStart = {-430.0f, 1039.0f, 3000.0f, 0, 0x3000, 0};
// AboardAndAway puts Torvo here once the recorded run is over, and Ev0017End does so again, which
// makes this the spot where play resumes. A new value has to suit both the shots aboard and the
// player's footing afterwards.
constexpr VECTOR kEv0017TorvoAway = {-451.6f, 1043.6f, 2985.9f};
constexpr int32_t kEv0017TorvoTurned = 0x1F00;
constexpr Pose kEv0017ShipFrom = {-2500.0f, 1600.0f, 5000.0f, 0, 0x4000, 0};
constexpr VECTOR kEv0017ShipTo = {1500.0f, 1700.0f, 5000.0f};
constexpr VECTOR kLookAt = {-900.0f, 1500.0f, 4500.0f};
constexpr Pose kEv0017PlaneFar = {-900.0f, 1200.0f, 3600.0f, 0, 0x9000, 0};
constexpr VECTOR kEv0017PlaneNear = {-500.0f, 1080.0f, 3080.0f};
constexpr Pose kEv0017PlaneLow = {-470.0f, 1070.0f, 3040.0f, 0, 0x9000, 0};
constexpr VECTOR kPlaneOn = {-455.0f, 1058.0f, 3010.0f};
constexpr Pose kPlaneAboard = {-440.0f, 1060.0f, 2990.0f, 0, 0x1000, 0};
constexpr VECTOR kEv0017PlaneGone = {300.0f, 1500.0f, 5500.0f};
// Shots pick their rows by literal index, so a row inserted in the middle shifts every later shot.
// Rows 14 to 17 serve more than once: a movement ends on row 16 and the next cut starts from it,
// which keeps the picture continuous. Row 5 has zero angles and is used only as the target of a
// CameraMoveTo.
constexpr Pose kEv0017Camera[] = {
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
constexpr int32_t kEv0017PadEntries = 108;
// The integer divisions shape the turn: entry 0 gives 8, entry 53 gives 17, entry 54 starts again
// from 17 and entry 105 gives 17 - (51 * 21) / 51 = -4. The last two are set by hand, as the
// formula would stay at -4. Strength ends at 226 + (107 * 17) / 107 = 243, within a uint8_t;
// directions must stay within an int8_t.
struct Ev0017RunAndJump {
    EventPadEntry entries[kEv0017PadEntries];
    constexpr Ev0017RunAndJump() : entries{} {
        for (int32_t i = 0; i < kEv0017PadEntries; ++i) {
            int32_t direction = i < 54 ? 8 + (i * 9) / 53 : 17 - ((i - 54) * 21) / 51;
            if (i == kEv0017PadEntries - 2) direction = -19;
            if (i == kEv0017PadEntries - 1) direction = -32;
            const uint8_t buttons = i >= 51 && i < 57 ? 4 : 0;
            const int32_t strength = 226 + (i * 17) / (kEv0017PadEntries - 1);
            entries[i] =
                EventPadEntry{buttons, static_cast<int8_t>(direction), static_cast<uint8_t>(strength)};
        }
    }
};
constexpr Ev0017RunAndJump kEv0017RunAndJump;
// The record refers to the entries and does not hold them, so the table has to be a lasting
// object. As a constexpr at namespace scope it is built at compile time and lives as long as the
// program.
constexpr EventPadRecord kEv0017RunAndJumpRecord = {kEv0017RunAndJump.entries, kEv0017PadEntries};

// The pass by the cliff before Torvo's jump: a slow line the biplane follows at speed 0.094 (a point
// about every eleven frames).
constexpr int32_t kEv0017PassPoints = 28;
// Because t is divided by the count less one, point 0 is kPlaneOn and point 27 is kPlaneAboard.
// Each step is about 0.56 in x, 0.07 in y and -0.74 in z. AboardAndAway places the plane on
// kPlaneAboard after the path, so the line has to keep ending there.
struct Ev0017Pass {
    ScriptMovePoint points[kEv0017PassPoints];
    constexpr Ev0017Pass() : points{} {
        for (int32_t i = 0; i < kEv0017PassPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kEv0017PassPoints - 1);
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
constexpr Ev0017Pass kEv0017Pass;
constexpr ScriptMovePath kEv0017PassPath = {kEv0017PassPoints, kEv0017Pass.points};

// Subtitles.
const char* const kEv0017Japanese[] = {"\007Torvooo! Omatase!", "\007Kipo! Buji datta no ka!",
                                       "\007Sa, notte! Ano fune wo oikakeyou!", "\007Yosha, makasero!"};
const char* const kEv0017English[] = {"\007Torvooo! Sorry I'm late!", "\007Kipo! You're all right!",
                                      "\007Hop on! Let's go after that ship!", "\007You got it!"};
const char* const kEv0017French[] = {"\007Torvooo ! Desole du retard !", "\007Kipo ! Tu vas bien !",
                                     "\007Monte ! Poursuivons ce vaisseau !", "\007Compte sur moi !"};
const char* const kEv0017Spanish[] = {"\007Torvooo! Siento el retraso!", "\007Kipo! Estas bien!",
                                      "\007Sube! Vamos tras esa nave!", "\007Hecho!"};
const char* const kEv0017German[] = {"\007Torvooo! Tut mir leid!", "\007Kipo! Dir geht's gut!",
                                     "\007Steig auf! Hinter dem Schiff her!", "\007Alles klar!"};
const EventSubtitleTable kEv0017Subtitles = {
    {kEv0017Japanese, kEv0017English, kEv0017French, kEv0017Spanish, kEv0017German, nullptr}, 4};

TEXNAME g_ev0017ShipTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0017PlaneTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0017ShipList = {g_ev0017ShipTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0017PlaneList = {g_ev0017PlaneTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv0017Texlists[] = {
    {"FK_LIGHT", &g_ev0017ShipList}, {"EV_OV2BEFORE_WITH_TORVO", &g_ev0017PlaneList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0017Plane;
TaskHandle g_ev0017Fade;

void Ev0017Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0017Subtitles, n));
}
Task* Ev0017Plane() {
    return EV_ObjectOf(&g_ev0017Plane);
}
// The length is part of the id, so the 8, 15 and 32 frame motions used here get 9708, 9715 and
// 9732 and stay apart.
ACTION* Ev0017TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv0017TorvoVariant + frames);
}
// A length of 1 makes the change at once, unlike the slides of 90 or 120 frames elsewhere. Where a
// slide of the same slot's volume follows directly, the scene puts EV_Wait(1) in between so that
// the jump has its frame first.
void SlotVolumeNow(int32_t slot, int32_t volume) {
    EV_SoundSlotVolume(slot, volume, 1);
}
void SlotPitchNow(int32_t slot, int32_t pitch) {
    EV_SoundSlotPitch(slot, pitch, 1);
}

// Sets up what the two later parts rely on: the sound slots, the fade, the ship in its model slot
// and the plane object. KipoArrives and AboardAndAway find the plane again through its handle, so
// they have to run after this.
void TheShipPasses() {
    g_ev0017Plane = {};
    g_ev0017Fade = {};
    SetActFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_AllocSoundSlots(kEv0017SoundSlots);
    LoadSEBank(kEv0017SEBankRow);
    Keep(&g_ev0017Fade, EV_CreateFade(kStaysClear, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_CameraAimOff();
    Task* torvo = TorvoTask();
    Place(torvo, kEv0017TorvoStart);
    ACTION* ship = GetFlyingShipAction();
    // The null test protects the read of ship->object; without an action the slot is created with
    // a null object.
    EV_CreateModelSlotAlt(kEv0017ShipFrom.x, kEv0017ShipFrom.y, kEv0017ShipFrom.z, kEv0017ShipFrom.ax,
                          kEv0017ShipFrom.ay, kEv0017ShipFrom.az, kEv0017ShipScale, kEv0017ShipScale,
                          kEv0017ShipScale, ship != nullptr ? ship->object : nullptr, &g_ev0017ShipList,
                          kEv0017ShipSlot);
    EV_SetModelSlotMotion(kEv0017ShipSlot, ship, 0);
    EV_PlayModelSlotMotion(kEv0017ShipSlot, 0, 1.0f, kEventRepeatEndless);
    EV_CreateObject(&g_ev0017Plane, kEv0017PlaneFar.x, kEv0017PlaneFar.y, kEv0017PlaneFar.z,
                    kEv0017PlaneFar.ax, kEv0017PlaneFar.ay, kEv0017PlaneFar.az);
    EV_Wait(1);

    Task* plane = Ev0017Plane();
    EV_SetGroundMode(plane, 0);
    Place(plane, kEv0017PlaneFar);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2Flutter, &g_ev0017PlaneList, 1.0f, kLoop, 0);
    ev0017_HidePlaneRider();
    // The pass covers 4000 units of x in 1000 frames. The waits up to EV_StopMovers in KipoArrives
    // add up to 651, so the ship is still under way when it is stopped and does not reach
    // kEv0017ShipTo.
    EV_MoveEntity(EV_GetModelSlot(kEv0017ShipSlot), kEv0017ShipFrom.x, kEv0017ShipFrom.y, kEv0017ShipFrom.z,
                  kEv0017ShipTo.x, kEv0017ShipTo.y, kEv0017ShipTo.z, 1000);
    EV_PlaySoundSlot(1, kEv0017Wind, kEv0017SlotLong);
    SlotVolumeNow(1, 106);
    EV_Wait(1);

    CameraCut(kEased, kEv0017Camera[0]);
    CameraGo(kLinear, 190, kEv0017Camera[1]);
    EV_Wait(40);
    EV_SoundSlotVolume(1, 20, 120);
    EV_Wait(140);

    CameraCut(kLinear, kEv0017Camera[2]);
    EV_QueueAction(torvo, Ev0017TorvoEvent(8), TorvoTexList(), 1.0f, kOnce, 20);
    EV_QueueAction(torvo, Ev0017TorvoEvent(15), TorvoTexList(), 0.5f, kLoop, 0);
    CameraGo(kEased, 130, kEv0017Camera[3]);
    EV_Wait(140);

    EV_LookAtPoint(torvo, kLookAt.x, kLookAt.y, kLookAt.z);
    CameraCut(kLinear, kEv0017Camera[4]);
    CameraMoveTo(kLinear, 100, kEv0017Camera[5]);
    EV_Wait(100);
}

void KipoArrives() {
    Task* torvo = TorvoTask();
    Task* plane = Ev0017Plane();
    EV_LookOff(torvo);
    EV_PlaySoundSlot(2, kEngineFar, kEv0017SlotLong);
    EV_SoundSlotVolume(2, 80, 120);
    EV_LookAtEntity(torvo, plane, 0.0f, 1.0f, 0.0f);
    EV_MoveEntity(plane, kEv0017PlaneFar.x, kEv0017PlaneFar.y, kEv0017PlaneFar.z, kEv0017PlaneNear.x,
                  kEv0017PlaneNear.y, kEv0017PlaneNear.z, 120);
    CameraGo(kEased, 85, kEv0017Camera[6]);
    EV_Wait(140);

    // The approach ended at kEv0017PlaneNear, so this is a jump of 30, -10 and -40 units. The
    // camera cut that follows at once hides it.
    Place(plane, kEv0017PlaneLow);
    CameraCut(kLinear, kEv0017Camera[7]);
    CameraGo(kLinear, 120, kEv0017Camera[8]);
    EV_SoundSlotVolume(2, 110, 5);
    EV_PlayVoice(525);
    Ev0017Line(0);
    EV_Wait(40);

    EV_MoveEntity(plane, kEv0017PlaneLow.x, kEv0017PlaneLow.y, kEv0017PlaneLow.z, kPlaneOn.x, kPlaneOn.y,
                  kPlaneOn.z, 60);
    SetBGM(kEv0017KiposTheme);
    EV_Wait(50);

    EV_SetAngle(torvo, 0, kEv0017TorvoTurned, 0);
    EV_QueueAction(torvo, Ev0017TorvoEvent(32), TorvoTexList(), 1.0f, kLoop, 8);
    EV_LookOff(torvo);
    // This ends the ship's long pass as well as the plane's last approach, which is 60 frames long
    // and has had 50 of them. The plane then rests until the path takes over from kPlaneOn 18
    // frames later.
    EV_StopMovers();
    EV_CameraAimOff();
    EV_Wait(1);

    CameraCut(kLinear, kEv0017Camera[9]);
    CameraGo(kEased, 90, kEv0017Camera[10]);
    EV_PlaySoundSlot(3, kEv0017Propeller, kEv0017SlotLong);
    SlotVolumeNow(3, 100);
    EV_Wait(17);

    // The path runs on into AboardAndAway, which waits for its end with EV_WaitPaths. At about
    // eleven frames a point the 27 steps take nearly 300 frames, while the fixed waits up to there
    // add up to 50 + 15 + 106 + 1 + 95 + 1 = 268.
    EV_QueuePath(plane, &kEv0017PassPath, 0.094f, 0);
    EV_PlayVoice(526);
    Ev0017Line(1);
    EV_Wait(50);
}

void AboardAndAway() {
    Task* torvo = TorvoTask();
    Task* plane = Ev0017Plane();
    EV_LookOff(torvo);
    EV_MsgClose();
    EV_StopSoundSlot(2);
    CameraCut(kEased, kEv0017Camera[11]);
    CameraMoveTo(kEased, 110, kEv0017Camera[12]);
    EV_CameraTurn(kLinear, 100, kEv0017Camera[12].ax, kEv0017Camera[12].ay, kEv0017Camera[12].az);
    EV_ClearActions(torvo);
    SlotVolumeNow(3, 110);
    EV_SoundSlotPitch(3, -1440, 100);
    EV_Wait(15);

    EV_PlayPadRecord(kEv0017PlayerPort, &kEv0017RunAndJumpRecord);
    EV_SoundSlotVolume(3, 128, 100);
    EV_Wait(106);

    // Wherever the recorded run ended, Torvo is put on a fixed spot here. From this cut on, the
    // Torvo seen in the plane is the rider node of the plane's tree, not the player's character.
    EV_SetPosition(torvo, kEv0017TorvoAway.x, kEv0017TorvoAway.y, kEv0017TorvoAway.z);
    EV_CameraAimOff();
    ev0017_ShowPlaneRider();
    CameraCut(kLinear, kEv0017Camera[13]);
    CameraMoveTo(kLinear, 95, kEv0017Camera[14]);
    EV_CameraTurn(kLinear, 90, kEv0017Camera[14].ax, kEv0017Camera[14].ay, kEv0017Camera[14].az);
    SlotVolumeNow(3, 110);
    EV_Wait(1);
    EV_SoundSlotVolume(3, 105, 90);
    EV_Wait(95);

    CameraCut(kLinear, kEv0017Camera[14]);
    CameraGo(kLinear, 40, kEv0017Camera[15]);
    SlotVolumeNow(3, 100);
    EV_Wait(1);
    EV_SoundSlotVolume(3, 125, 39);
    EV_WaitPaths(plane);

    SlotVolumeNow(3, 110);
    SlotPitchNow(3, -2440);
    EV_Wait(1);
    CameraGo(kLinear, 60, kEv0017Camera[16]);
    EV_ClearPaths(plane);
    EV_Wait(60);

    CameraCut(kLinear, kEv0017Camera[16]);
    SlotVolumeNow(3, 115);
    SlotPitchNow(3, -1440);
    EV_Wait(1);
    // This is also the path's last point, so the placing sets the angle without shifting the
    // plane. The path was cleared first so that it can't steer the plane any more.
    Place(plane, kPlaneAboard);
    CameraGo(kLinear, 110, kEv0017Camera[17]);
    EV_Wait(30);

    EV_PlayVoice(527);
    Ev0017Line(2);
    EV_WaitVoice();
    EV_Wait(10);

    CameraCut(kLinear, kEv0017Camera[15]);
    CameraGo(kLinear, 50, kEv0017Camera[16]);
    EV_PlayVoice(528);
    Ev0017Line(3);
    EV_WaitVoice();
    EV_MsgClose();

    CameraCut(kLinear, kEv0017Camera[16]);
    EV_Wait(5);
    SlotVolumeNow(3, 128);
    SlotPitchNow(3, 2440);
    EV_Wait(1);
    // The flight is 210 frames long, but the waits after it add up to 13 + 45 + 30 + 90 = 178. The
    // fade is complete about 138 frames in, so EV_StopMovers halts the plane short of
    // kEv0017PlaneGone behind a black picture.
    EV_MoveEntity(plane, kPlaneAboard.x, kPlaneAboard.y, kPlaneAboard.z, kEv0017PlaneGone.x,
                  kEv0017PlaneGone.y, kEv0017PlaneGone.z, 210);
    CameraMoveTo(kLinear, 13, kEv0017Camera[17]);
    EV_Wait(13);
    CameraGo(kLinear, 45, kEv0017Camera[15]);
    EV_Wait(45);

    EV_SoundSlotVolume(3, 30, 160);
    EV_SoundSlotPitch(3, -1440, 160);
    CameraGo(kLinear, 80, kEv0017Camera[17]);
    EV_Wait(30);
    if (Task* fade = TaskFromHandle(g_ev0017Fade)) EV_SetFadeStep(fade, kEv0017FadesOut);
    EV_Wait(90);
    EV_StopMovers();
    EV_StopSoundSlot(3);
}

// Undoes the setup without relying on how far play got. The slots are stopped before they are
// freed, and the fade is destroyed only if its handle still finds a task. Torvo's position is set
// after EV_ResetCharacter, so the place where play resumes is the last word on it.
void Ev0017End() {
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
    EV_DeleteModelSlot(kEv0017ShipSlot);
    EV_FreeObject(&g_ev0017Plane);
    EV_SetPosition(TorvoTask(), kEv0017TorvoAway.x, kEv0017TorvoAway.y, kEv0017TorvoAway.z);
    if (Task* fade = TaskFromHandle(g_ev0017Fade)) DestroyTask(fade);
    g_ev0017Fade = {};
    // TheShipPasses forced entry 0 for the scene; ClipLevel selects the entry for normal play
    // again.
    SetActFogEntry(ClipLevel);
}

// The three parts block on their waits and run in order, each starting from the state the one
// before it left. Clearing up belongs to the end phase alone, and other phase values do nothing.
void ev0017_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheShipPasses();
        KipoArrives();
        AboardAndAway();
    } else if (phase == kEventPhaseEnd) {
        Ev0017End();
    }
}

} // namespace

Task* ev0017_GetFade() {
    return TaskFromHandle(g_ev0017Fade);
}

// A const object at namespace scope has internal linkage by default. The extern declaration gives
// the header external linkage so that other sources can refer to it.
extern const EventHeader Event0017Header;
const EventHeader Event0017Header = {ev0017_Main, kEv0017Texlists};
