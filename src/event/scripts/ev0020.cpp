// Event 0x020 after act 2 of level 7, before Torvo's clear takes effect: he follows a drifting light to a
// mural; the scene ends in a white flash. The stage clear goes on from there, so no position is set.
#include "event/event.h"

#include "content/torvoeventart.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventspawners.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0020SEBankRow = 97;
constexpr int32_t kEv0020SoundSlots = 2;
constexpr int32_t kEv0020SlotLong = 1800;
constexpr int32_t kEv0020PastTheme = 40;
constexpr int32_t kEv0020TorvoStand = 1, kEv0020TorvoRun = 4;
constexpr int32_t kEv0020TorvoVariant = 9910;
constexpr int32_t kLabelT13 = 13;
constexpr int32_t kEv0020Hum = 760, kSplash = 768, kRipple = 1335, kEv0020Chime = 110;
constexpr int32_t kRippleSlot = 1, kRippleEvery = 3, kRipples = 10;
constexpr float kEv0020RippleSpeed = 0.4f, kRippleScale = 1.0f;
// An out time of 0 goes with a flash that is to stay: Ev0020End is what removes the white.
constexpr int32_t kEv0020FlashIn = 60, kEv0020FlashHold = 30, kFlashOutNever = 0;

// Scene data as offsets from where Torvo stands when the clear starts the scene.
constexpr Pose kEv0020TorvoStart = {0.0f, 0.0f, 0.0f, 0, 0x8000, 0};
constexpr VECTOR kEv0020LightAt = {0.0f, 15.0f, -40.0f};
constexpr VECTOR kLightFar = {0.0f, 30.0f, -400.0f};
constexpr VECTOR kEv0020RunTo = {0.0f, 0.0f, -150.0f};
constexpr VECTOR kWater = {0.0f, 0.0f, -200.0f};
constexpr Pose kTorvoAtMural = {0.0f, 0.0f, -250.0f, 0, 0x8000, 0};
constexpr VECTOR kEv0020WalkTo = {0.0f, 0.0f, -270.0f};
constexpr Pose kEv0020Camera[] = {
    {20.0f, 15.0f, 30.0f, 0xF800, 0x2000, 0},    // 0 the light
    {10.0f, 18.0f, 20.0f, 0xF400, 0x1800, 0},    // 1
    {-30.0f, 12.0f, -120.0f, 0xFC00, 0xC000, 0}, // 2 the run
    {20.0f, 14.0f, -200.0f, 0xFA00, 0x4000, 0},  // 3
    {15.0f, 16.0f, -190.0f, 0xFA00, 0x4400, 0},  // 4
    {0.0f, 10.0f, -230.0f, 0xFC00, 0x8000, 0},   // 5 the water
    {0.0f, 12.0f, -240.0f, 0xF800, 0x0000, 0},   // 6 the mural
    {0.0f, 20.0f, -300.0f, 0xF400, 0x0000, 0},   // 7
    {10.0f, 25.0f, -320.0f, 0xF000, 0x0800, 0},  // 8
    {0.0f, 30.0f, -340.0f, 0xEC00, 0x0000, 0},   // 9
};

// Subtitles.
const char* const kEv0020Japanese[] = {"\007Nanda, kore wa!?", "\007Kabe ni... e ga kaite aru..."};
const char* const kEv0020English[] = {"\007What's this!?", "\007There's a picture... on the wall..."};
const char* const kEv0020French[] = {"\007Qu'est-ce que c'est !?", "\007Il y a une image... sur le mur..."};
const char* const kEv0020Spanish[] = {"\007Que es esto!?", "\007Hay un dibujo... en la pared..."};
const char* const kEv0020German[] = {"\007Was ist das!?", "\007Da ist ein Bild... an der Wand..."};
const EventSubtitleTable kEv0020Subtitles = {
    {kEv0020Japanese, kEv0020English, kEv0020French, kEv0020Spanish, kEv0020German, nullptr}, 2};

TEXNAME g_ev0020WaveTextures[kTorvoEventArchiveTextures];
TEXLIST g_waveList = {g_ev0020WaveTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv0020Texlists[] = {{"WAVE7_WA", &g_waveList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0020Light;
// Origin of the scene, taken once from Torvo's position. TheMural uses it too, long after he has
// moved, so it must not be read again midway.
VECTOR g_ev0020At = {};

// Adds the offset without turning it: with the origin at (100, 5, 50) the light's offset (0, 15,
// -40) becomes (100, 20, 10). The scene therefore runs towards negative z whichever way Torvo was
// facing.
VECTOR Ev0020At(const VECTOR& d) {
    return {g_ev0020At.x + d.x, g_ev0020At.y + d.y, g_ev0020At.z + d.z};
}
// The same for a pose; the angles are absolute and pass through unchanged.
Pose Ev0020At(const Pose& d) {
    return {g_ev0020At.x + d.x, g_ev0020At.y + d.y, g_ev0020At.z + d.z, d.ax, d.ay, d.az};
}

const char* Ev0020LineText(int32_t n) {
    return EV_SubtitleLine(&kEv0020Subtitles, n);
}
// Ten ripples, one every three frames, fill the 30 frames waited before the second call, which
// uses the same prop slot. That slot is separate from the sound slots, though 1 occurs in both.
void Ev0020Ripples() {
    const VECTOR water = Ev0020At(kWater);
    EV_CreatePropSlot(water.x, water.y, water.z, kEv0020RippleSpeed, kRippleScale, kRippleEvery, kRipples,
                      kRippleSlot);
}

// First half: fixes the origin, sends the light ahead and has Torvo run after it to the water. It
// removes the light again before TheMural starts.
void Ev0020TheLight() {
    g_ev0020Light = {};
    LoadSEBank(kEv0020SEBankRow);
    EV_AllocSoundSlots(kEv0020SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    SetBGM(kEv0020PastTheme);
    // Must come before the first Ev0020At; until then the offsets would count from the origin of
    // an earlier run or from zero.
    g_ev0020At = PositionOf(TorvoTask());
    const VECTOR lightStart = Ev0020At(kEv0020LightAt);
    Keep(&g_ev0020Light, EV_CreateSparklePoint(lightStart.x, lightStart.y, lightStart.z));
    EV_Wait(1);

    Task* light = TaskFromHandle(g_ev0020Light);
    EV_SetGroundMode(light, 0);
    Task* torvo = TorvoTask();
    Place(torvo, Ev0020At(kEv0020TorvoStart));
    EV_Wait(1);
    EV_ClearActions(torvo);
    EV_PlaySoundSlot(0, kEv0020Hum, kEv0020SlotLong);
    EV_SoundSlotVolume(0, -100, 200);
    // Read back from the light itself after two frames, then used both as the point he looks at
    // and as the start of the light's flight.
    const VECTOR lightAt = PositionOf(light);
    EV_LookAtPoint(torvo, lightAt.x, lightAt.y, lightAt.z);
    CameraCut(kEased, Ev0020At(kEv0020Camera[0]));
    CameraGo(kEased, 100, Ev0020At(kEv0020Camera[1]));
    EV_Wait(80);

    const VECTOR far = Ev0020At(kLightFar);
    EV_MoveEntity(light, lightAt.x, lightAt.y, lightAt.z, far.x, far.y, far.z, 300);
    EV_Wait(20);

    EV_QueueAction(torvo, TorvoAction(kEv0020TorvoRun), TorvoTexList(), 2.5f, kLoop, 16);
    const VECTOR runTo = Ev0020At(kEv0020RunTo);
    EV_MoveToPointEx(torvo, runTo.x, runTo.y, runTo.z, 1.72f, 0.06f);
    EV_Wait(10);
    EV_LookOff(torvo);
    EV_Wait(20);

    CameraCut(kEased, Ev0020At(kEv0020Camera[2]));
    EV_Wait(50);
    EV_StopSoundSlot(0);

    CameraCut(kLinear, Ev0020At(kEv0020Camera[3]));
    CameraGo(kLinear, 150, Ev0020At(kEv0020Camera[4]));
    EV_Wait(60);

    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_PlaySE(kSplash, 0, 0, 0);
    EV_CameraAimEntity(kLinear, 0, torvo, 0.0f, 6.0f, 0.0f, 0);
    // The orbit is given 80 frames but released after 65, so the camera is still circling when the
    // cut to the water comes.
    EV_CameraOrbit(kLinear, 80, torvo, 6.0f, 0xF800, 0x4000, 0, 40.0f, 0xF800, 0x8000, 0, 40.0f);
    EV_Wait(65);

    EV_CameraFollowOff();
    EV_CameraAimOff();
    Ev0020Ripples();
    CameraCut(kLinear, Ev0020At(kEv0020Camera[5]));
    EV_PlaySE(kRipple, 100, 0, 0);
    EV_Wait(30);
    Ev0020Ripples();
    EV_Wait(40);

    EV_ClearActions(torvo);
    EV_QueueAction(torvo, TorvoAction(kEv0020TorvoRun), TorvoTexList(), 2.0f, kLoop, 0);
    EV_DeletePropSlot(kRippleSlot);
    // The waits since the light set off add up to 295 of its 300 frames, so it is removed just
    // before it would arrive. The movers are stopped right after, with no wait between.
    EV_FreeObject(&g_ev0020Light);
    EV_StopMovers();
    EV_Wait(10);
}

void TheMural() {
    Task* torvo = TorvoTask();
    Place(torvo, Ev0020At(kTorvoAtMural));
    EV_Wait(1);
    const VECTOR walkTo = Ev0020At(kEv0020WalkTo);
    EV_MoveToPointEx(torvo, walkTo.x, walkTo.y, walkTo.z, 0.5f, 0.06f);
    EV_Wait(20);
    CameraCut(kLinear, Ev0020At(kEv0020Camera[6]));
    EV_Wait(20);

    EV_QueueAction(torvo, TorvoAction(kEv0020TorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    EV_Wait(30);
    // Label 13 on the base 9910 asks for variant 9923.
    EV_QueueAction(torvo, GetTorvoEventAction(32, kEv0020TorvoVariant + kLabelT13), TorvoTexList(), 0.2f,
                   kLoop, 16);
    EV_Wait(60);

    CameraCut(kLinear, Ev0020At(kEv0020Camera[6]));
    CameraGo(kLinear, 200, Ev0020At(kEv0020Camera[7]));
    EV_Wait(10);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "I");
    EV_PlayVoice(587);
    EV_ShowMsg(Ev0020LineText(0));
    EV_Wait(70);

    // The glide to entry 7 has had 80 of its 200 frames by now; the cut jumps to where it was
    // heading and the next glide starts from there.
    CameraCut(kEased, Ev0020At(kEv0020Camera[7]));
    CameraGo(kEased, 60, Ev0020At(kEv0020Camera[8]));
    EV_Wait(30);
    EV_PlayVoice(588);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "E");
    EV_ShowMsgWait(0, Ev0020LineText(1));
    EV_Wait(30);
    EV_MsgClose();

    CameraGo(kEased, 60, Ev0020At(kEv0020Camera[9]));
    EV_Wait(60);
    // Much longer than the 340 frames left in the scene, so the camera is still drifting as the
    // picture turns white.
    CameraGo(kEased, 500, Ev0020At(kEv0020Camera[8]));
    EV_Wait(250);
    EV_PlaySoundSlot(1, kEv0020Chime, kEv0020SlotLong);
    EV_CreateScreenFlash(kEv0020FlashIn, kEv0020FlashHold, kFlashOutNever);
    // The 60 frames of flash-in plus the 30 of hold: the play phase ends on full white.
    EV_Wait(90);
}

void Ev0020End() {
    EV_FreeObject(&g_ev0020Light);
    EV_StopMovers();
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_FreeSoundSlots();
    EV_ResetCharacter(kTorvo);
    EV_CameraEnd();
    EV_ControlOn();
    // Covers a light that is still there after EV_FreeObject; if the handle no longer leads to a
    // task, nothing is destroyed.
    if (Task* light = TaskFromHandle(g_ev0020Light)) DestroyTask(light);
    g_ev0020Light = {};
    // Comes last, so the reset of Torvo and the return of the camera happen behind the white.
    EV_DeleteScreenFlash();
}

// Ev0020TheLight has to run first, because it sets the origin that TheMural builds its positions
// on.
void ev0020_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0020TheLight();
        TheMural();
    } else if (phase == kEventPhaseEnd) {
        Ev0020End();
    }
}

} // namespace

extern const EventHeader Event0020Header;
const EventHeader Event0020Header = {ev0020_Main, kEv0020Texlists};
