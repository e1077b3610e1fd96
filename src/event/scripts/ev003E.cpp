// Event 0x03E in the jungle field: Kipo dreams of running beside Torvo, seen through a warm tint that
// pulses and at last turns white; no lines. Player 1's upgrade word loses the bit of the dream's missing
// parts for the scene's length and gets it back in the end phase, only when this run saved it.
#include "event/scripts/ev003E.h"

#include "characters/players.h"
#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"
#include "player/player.h"
#include "player/playerwork.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kDreamTheme = 36;
constexpr uint16_t kDreamHiddenUpgrade = 0x10;
constexpr int32_t kEv003EDefaultView = 12743;
constexpr int32_t kEv003EKipoRun = 47, kEv003EKipoWatch = 79, kEv003ETorvoRun = 4;
constexpr int32_t kDashSound = 738;
// Different depths keep the black and the tint from sharing one layer.
constexpr float kBlackDepth = -1.0f, kTintDepth = -1.1f;
// Practically a standstill: even 1000 frames would change the tint by only 0.00000001.
constexpr float kEv003EHold = -1e-11f;

constexpr Pose kEv003EKipoStart = {-955.6f, 9.82f, -181.6f, 65472, 10240, 64759};
constexpr VECTOR kTorvoMade = {-701.7f, 4.0f, 100.1f};
constexpr Pose kEv003ETorvoStart = {-779.4f, 1.21f, -106.77f, 0, 4169, 0};
constexpr Pose kKipoRise = {-805.2f, 12.7f, 51.57f, 64768, 4616, 64512};
constexpr Pose kTorvoRise = {-778.7f, 13.77f, 105.55f, 2816, 59904, 0};
constexpr Pose kTorvoLedge = {-839.7f, 29.77f, 167.4f, 64256, 51712, 0};
constexpr VECTOR kTorvoRunStart = {-836.7f, 24.77f, 144.9f};
constexpr Pose kEv003EKipoBehind = {-1317.6f, 78.0f, -717.34f, 0, 36864, 0};
constexpr VECTOR kTorvoShore = {-1055.3f, 1.0f, -1433.6f};

// Only the closing null pair, so the scene asks for no texture lists here and uses those of
// KipoTexList and TorvoTexList.
const EventTexlistEntry kEv003ETexlists[] = {{nullptr, nullptr}};

TaskHandle g_ev003EBlack, g_tint;
uint16_t g_savedUpgrades = 0;
// A separate flag is needed because 0 is a valid upgrade word and could not mean "nothing saved".
bool g_saved = false;

Task* Black() {
    return TaskFromHandle(g_ev003EBlack);
}
Task* Tint() {
    return TaskFromHandle(g_tint);
}
// The tint's step, only while the tint exists.
void TintStep(float step) {
    if (Task* t = Tint()) EV_SetFadeStep(t, step);
}
// The tint brightens for `up` frames, fades for `down`, then holds.
void TintPulse(float rise, int32_t up, float fall, int32_t down) {
    // Blocks the script for up + down frames. The first call adds 0.002 x 50 = 0.1 and takes off
    // 0.0015 x 65 = 0.0975, so the tint ends slightly stronger than it began.
    TintStep(rise);
    EV_Wait(up);
    TintStep(fall);
    EV_Wait(down);
    TintStep(kEv003EHold);
}

// A null task counts as the world origin, so the result is then the bare offset.
VECTOR Ev003EPlus(const Task* t, float x, float y, float z) {
    const VECTOR p = t != nullptr ? t->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    return {p.x + x, p.y + y, p.z + z};
}

// The camera put at the entity plus the offset, carried with it and aimed at it plus the aim offset.
void Ride(Task* t, float x, float y, float z, float ax, float ay, float az) {
    const VECTOR at = Ev003EPlus(t, x, y, z);
    CameraLook(kLinear, 0, at, Ev003EPlus(t, ax, ay, az));
    EV_CameraFollow(t);
    EV_CameraAimEntity(kLinear, 0, t, ax, ay, az, 0);
}

void Ev003EPlay() {
    g_ev003EBlack = g_tint = TaskHandle{};
    // Cleared before the player is looked up: if there is no player work, the end phase must not
    // write back a word from an earlier run.
    g_saved = false;
    if (PlayerWork* pw = GetPlayerWork(0)) {
        g_savedUpgrades = pw->upgrades;
        g_saved = true;
        // Clears one bit and keeps the rest, for example 0x13 becomes 0x03. The mask is computed
        // as int, hence the cast back to 16 bits.
        pw->upgrades = static_cast<uint16_t>(pw->upgrades & ~kDreamHiddenUpgrade);
    }
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_CameraPerspective(kLinear, 0, kEv003EDefaultView);
    EV_Wait(1);
    EV_ResetCharacter(kKipo);
    SetBGM(kDreamTheme);
    Keep(&g_ev003EBlack, EV_CreateFade(-0.001f, 0.8f, 0.0f, 0.0f, 0.0f));
    // The fade is looked up through its handle each time and may be gone, so each use tests for
    // null.
    if (Task* b = Black()) EV_SetFadeDepth(b, kBlackDepth);
    Keep(&g_tint, EV_CreateFade(-1e-10f, 0.36f, 0.6f, 0.44f, 0.16f));
    if (Task* t = Tint()) EV_SetFadeDepth(t, kTintDepth);
    Task* kipo = KipoTask();
    Place(kipo, kEv003EKipoStart);
    Task* torvo =
        EV_CreateCharacter(kTorvoSlot, TorvoMain, kTorvoMade.x, kTorvoMade.y, kTorvoMade.z, 0, 0, 0);
    // Torvo is created elsewhere and moved here before the next wait, so his first pose in the
    // scene is this one.
    Place(torvo, kEv003ETorvoStart);
    EV_Wait(1);
    if (Task* b = Black()) EV_SetFadeStep(b, -0.005f);

    // Frame 2: Kipo in the grass.
    CameraLook(kLinear, 0, {-925.0f, 22.0f, -205.0f}, {-955.6f, 12.0f, -181.6f});
    CameraLook(kEased, 80, {-935.0f, 16.0f, -200.0f}, {-955.6f, 12.0f, -181.6f});
    // The frame numbers in the headings are running sums of the waits: 2 + 100 + 5 + 60 + 115 (the
    // pulse) + 20 = 302. Changing a wait shifts each later heading.
    EV_Wait(100);
    SetAction(kipo, KipoMotion(52), KipoTexList(), 1.0f, kLoop, 0);
    CameraLook(kLinear, 0, {-905.0f, 18.0f, -175.0f}, {-955.6f, 12.0f, -181.6f});
    EV_CameraAimEntity(kLinear, 0, kipo, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(5);
    EV_CameraAimEntity(kEased, 45, kipo, 0.0f, 3.5f, 0.0f, 64256);
    EV_MoveToPointEx(kipo, -892.5f, 12.4f, -153.0f, 0.32f, 0.08f);
    EV_Wait(60);
    EV_CameraAimOff();
    CameraLook(kLinear, 0, {-870.0f, 20.0f, -170.0f}, {-892.5f, 14.0f, -153.0f});
    CameraLook(kLinear, 140, {-875.0f, 18.0f, -130.0f}, {-892.5f, 14.0f, -153.0f});
    // The pulse and the wait after it take 135 frames, so the cut comes just before the 140-frame
    // camera move is over.
    TintPulse(0.002f, 50, -0.0015f, 65);
    EV_Wait(20);

    // Frame 302: up the slope to Torvo.
    Place(kipo, kKipoRise);
    EV_MoveToPointEx(kipo, -799.7f, 12.66f, 104.31f, 0.3f, 0.3f);
    Place(torvo, kTorvoRise);
    CameraLook(kLinear, 0, {-770.0f, 24.0f, 60.0f}, {-800.0f, 14.0f, 80.0f});
    CameraLook(kLinear, 160, {-765.0f, 22.0f, 85.0f}, {-790.0f, 15.0f, 105.0f});
    TintPulse(0.0027f, 50, -0.0015f, 60);
    EV_Wait(53);

    // Frame 465: Torvo dashes off ahead.
    SetAction(kipo, KipoMotion(21), KipoTexList(), 1.0f, kOnce, 4);
    // Queued behind the motion that plays once, so Kipo drops into this loop when it ends.
    EV_QueueAction(kipo, KipoMotion(5), KipoTexList(), 1.0f, kLoop, 0);
    EV_Wait(10);
    EV_PlaySE(kDashSound, 128, 0, 0);
    EV_MoveToPointEx(torvo, -825.4f, 24.33f, 109.9f, 8.0f, 4.0f);
    EV_Wait(20);
    EV_SetMouthText(kipo, "J");
    EV_Wait(40);
    Place(torvo, kTorvoLedge);
    CameraLook(kLinear, 0, {-800.0f, 30.0f, 130.0f}, {-839.7f, 31.0f, 167.4f});
    CameraLook(kLinear, 90, {-810.0f, 28.0f, 120.0f}, {-820.0f, 20.0f, 130.0f});
    EV_Wait(90);

    // Frame 625: Kipo watches him go.
    EV_SetAngle(kipo, 0, 61440, 0);
    SetAction(kipo, KipoGameAction(kEv003EKipoWatch), KipoTexList(), 0.4f, kLoop, 0);
    EV_MoveToPointEx(torvo, -1086.18f, 131.7f, 373.9f, 8.0f, 2.0f);
    TintPulse(0.003f, 50, -0.003f, 50);
    // Torvo is put back on the slope once his dash has had the 100 frames of the pulse.
    Place(torvo, kTorvoRise);
    CameraLook(kLinear, 0, {-780.0f, 30.0f, 80.0f}, {-800.0f, 16.0f, 104.0f});
    CameraLook(kLinear, 90, {-790.0f, 26.0f, 75.0f}, {-800.0f, 16.0f, 104.0f});
    EV_Wait(90);

    // Frame 815: Kipo runs after him.
    CameraLook(kLinear, 30, {-820.0f, 40.0f, 110.0f}, {-850.0f, 30.0f, 150.0f});
    SetAction(kipo, KipoGameAction(kEv003EKipoRun), KipoTexList(), 1.0f, kLoop, 0);
    EV_MoveToPointEx(kipo, -916.7f, 100.66f, 240.5f, 1.0f, 0.2f);
    EV_Wait(30);
    EV_CameraAimEntity(kLinear, 40, kipo, 0.0f, 4.5f, 0.0f, 0);
    EV_Wait(80);

    // Frame 925: side by side along the shore.
    EV_CameraAimOff();
    // Both were last sent to a point; those moves are dropped before the new positions and the
    // shared path take over.
    EV_ClearMove(kipo);
    EV_ClearMove(torvo);
    EV_SetPosition(torvo, kTorvoRunStart.x, kTorvoRunStart.y, kTorvoRunStart.z);
    SetAction(torvo, TorvoGameAction(kEv003ETorvoRun), TorvoTexList(), 1.2f, kLoop, 0);
    SetAction(kipo, KipoGameAction(kEv003EKipoRun), KipoTexList(), 1.3f, kLoop, 0);
    EV_LookAtEntity(kipo, torvo, 0.0f, 5.0f, 0.0f);
    Place(kipo, kEv003EKipoBehind);
    EV_QueuePath(torvo, GetDreamRunPath(), 0.6f, 0);
    // Both follow the same path at speed 0.6, so this 8-frame head start is what keeps Torvo ahead
    // of Kipo.
    EV_Wait(8);
    EV_QueuePath(kipo, GetDreamRunPath(), 0.6f, 0);
    Ride(torvo, -5.0f, 7.0f, 28.0f, 0.0f, 5.0f, 0.0f);
    EV_Wait(100);
    EV_CameraFollowOff();
    EV_CameraAimOff();
    Ride(torvo, 6.0f, 8.0f, -10.0f, 0.0f, 5.0f, 0.0f);
    // Runs through the next 190 frames of waits, thinning the tint by about 0.3 before it turns
    // white.
    TintStep(-0.0016f);
    EV_Wait(100);
    EV_SetMouthText(kipo, "bbPPPbb");
    EV_CameraFollowOff();
    EV_CameraAimOff();
    Ride(kipo, 1.0f, 5.5f, -10.0f, -2.0f, 5.0f, -2.5f);
    EV_Wait(40);
    EV_CameraFollowOff();
    EV_CameraAimOff();
    Ride(torvo, -4.0f, 5.0f, -8.0f, 0.0f, 5.0f, 0.0f);
    EV_Wait(50);

    // Frame 1223: into the white.
    EV_CameraFollowOff();
    EV_CameraAimOff();
    // The path is cleared before the new position is set, so that it does not carry Torvo on from
    // his old place.
    EV_ClearPaths(torvo);
    EV_SetPosition(torvo, kTorvoShore.x, kTorvoShore.y, kTorvoShore.z);
    if (Task* t = Tint()) {
        EV_SetFadeColor(t, 1.0f, 1.0f, 1.0f);
        EV_SetFadeStep(t, 0.002f);
    }
    CameraLook(kLinear, 0, {-980.0f, 12.0f, -1540.0f}, {-960.0f, 4.0f, -1597.0f});
    CameraLook(kLinear, 160, {-975.0f, 8.0f, -1570.0f}, {-960.0f, 4.0f, -1597.0f});
    EV_ClearPaths(kipo);
    EV_LookOff(kipo);
    EV_MoveToPointEx(kipo, -956.0f, 0.0f, -1595.8f, 0.9f, 0.2f);
    EV_MoveToPointEx(torvo, -963.45f, 0.0f, -1598.66f, 0.7f, 0.02f);
    EV_Wait(190);

    // Frame 1413: black.
    if (Task* b = Black()) EV_SetFadeStep(b, 0.028f);
    EV_Wait(60);
    EV_CameraPerspective(kLinear, 0, kEv003EDefaultView);
    EV_Wait(1);
}

// Restores the player and the overlays. Characters and fades are looked up afresh, as nothing
// local to Ev003EPlay reaches this phase.
void Ev003ERelease() {
    if (g_saved) {
        // Writes back the whole word, not just the hidden bit. Clearing g_saved afterwards makes a
        // repeated end phase leave the upgrades alone.
        if (PlayerWork* pw = GetPlayerWork(0)) pw->upgrades = g_savedUpgrades;
        g_saved = false;
    }
    EV_CameraEnd();
    EV_ControlOn();
    StopBGM();
    EV_ResetCharacter(kKipo);
    Drop(&g_ev003EBlack);
    Drop(&g_tint);
    EV_ClearPaths(KipoTask());
    // Torvo's path is cleared before he is deleted, while the lookup can still find him.
    EV_ClearPaths(EV_GetCharacter(kTorvoSlot));
    EV_DeleteCharacter(kTorvoSlot);
}

} // namespace

void ev003E_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev003EPlay();
    else if (phase == kEventPhaseEnd)
        Ev003ERelease();
}

// Gives the const header external linkage, which it would otherwise lack in C++.
extern const EventHeader Event003EHeader;
const EventHeader Event003EHeader = {ev003E_main, kEv003ETexlists};
