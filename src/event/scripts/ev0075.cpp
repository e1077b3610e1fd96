// Event 0x075 in the city (level 26 act 1): the pursuer robot flies off through the city and Torvo runs
// after it, too late. The scene is staged from where Lirra stands.
#include "characters/players.h"
#include "event/eventactors.h"
#include "event/eventcamera.h"
#include "event/eventoverlay.h"
#include "event/scripts/lirradeck.h"
#include "music.h"

using namespace lirradeck;

namespace {

// Plays a timed cutscene on its own script thread and then clears it away. ev0075_Main picks
// Ev0075Play or Ev0075End by phase; Play creates the actors and paces them with EV_Wait, and End
// undoes what Play set up. The two share the robot and fade handles, while Torvo is found again by
// his character slot.
constexpr int32_t kEv0075Event = 0x075;
constexpr int32_t kEv0075Torvo = 2;
constexpr int32_t kEv0075RobotTheme = 35;
constexpr int32_t kEv0075TorvoStand = 1, kEv0075TorvoRun = 4, kEv0075TorvoFist = 122;

// The header receives this list without a count, so the null pair has to stay last.
constexpr EventTexlistEntry kEv0075Texlists[] = {
    {"LIRRA_KLONKET", &EventArchiveLists[kEventArchiveCaptor]},
    {nullptr, nullptr},
};

TaskHandle g_ev0075Robot, g_ev0075Fade;

// Looks the robot up through its handle at each use, so the script keeps no raw pointer to it
// across waits.
Task* Ev0075Robot() {
    return EV_ObjectOf(&g_ev0075Robot);
}

void Ev0075Play() {
    // Both handles are cleared first because Ev0075End releases them without checking how far the
    // scene got.
    g_ev0075Robot = g_ev0075Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kLirra);
    // Stage has to precede the first At and PlaceAt: their coordinates are offsets from Lirra's
    // spot, which is why she goes to 0, 0, 0.
    Stage();
    Task* lirra = EV_GetCharacter(kLirra);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    const VECTOR t0 = At(-10.0f, 0.0f, 6.0f);
    Task* torvo = EV_CreateCharacter(kEv0075Torvo, TorvoMain, t0.x, t0.y, t0.z, 0, 0, 0);
    EV_Wait(1);
    PlaceAt(torvo, -10.0f, 0.0f, 6.0f, 0x4000);
    // A step of 1e-32f keeps the fade practically still until EV_SetFadeStep gives it a real one
    // near the end.
    g_ev0075Fade = MakeTaskHandle(EV_CreateFade(1e-32f, 0.0f, 0.0f, 0.0f, 0.0f));
    const VECTOR r0 = At(0.0f, 20.0f, 40.0f);
    EV_CreateObjectFunc(&g_ev0075Robot, EV_CreatePursuerRobot, r0.x, r0.y, r0.z, 0, 0x4000, 0);
    EV_Wait(1);

    EV_SetGroundMode(Ev0075Robot(), 0);
    EV_PursuerRobotSetMotionSpeed(1.1f);
    SetBGM(kEv0075RobotTheme);
    View(kLinear, 0, {-20.0f, 6.0f, -10.0f}, {0.0f, 20.0f, 40.0f});
    EV_CameraTurn(kLinear, 0, EV_CameraAngles().x, EV_CameraAngles().y, 0xFD00);
    View(kLinear, 70, {-22.0f, 8.0f, -8.0f}, {0.0f, 30.0f, 70.0f});
    // The flight fills the 64-tick wait exactly, while the 70-tick camera move is cut short by the
    // next shot.
    MoveToOffset(Ev0075Robot(), 0.0f, 40.0f, 100.0f, 64);
    EV_Wait(64);

    // The first leg's mover is stopped and its end point set outright, so the second leg starts
    // from an exact place. It covers 800 units of depth in 290 ticks, about 2.8 a tick against 0.9
    // before.
    EV_StopEntityMovers(Ev0075Robot());
    PlaceAt(Ev0075Robot(), 0.0f, 40.0f, 100.0f, 0x4000);
    View(kLinear, 0, {-10.0f, 30.0f, 60.0f}, {0.0f, 40.0f, 100.0f});
    MoveToOffset(Ev0075Robot(), 0.0f, 120.0f, 900.0f, 290);
    EV_CameraAimEntity(kEased, 0, Ev0075Robot(), -3.0f, 22.0f, -35.0f, 0);
    EV_CameraFollow(Ev0075Robot());
    EV_CameraPerspective(kEased, 60, 5461);
    EV_Wait(60);

    EV_CameraAimEntity(kEased, 35, torvo, 0.0f, 5.0f, 0.0f, 0);
    SayOn(kEv0075Event, 884, 0);
    EV_Wait(15);
    SetTorvoEntry(torvo, kEv0075TorvoFist, 1.7f, kOnce, 8);
    EV_WaitActions(torvo);
    if (torvo != nullptr) EV_SetAngle(torvo, 0, 0x4000, 0);
    EV_ClearActions(torvo);
    SetTorvoEntry(torvo, kEv0075TorvoRun, 0.9f, kLoop, 8);
    EV_LookAtEntity(torvo, Ev0075Robot(), 0.0f, 5.0f, 0.0f);
    WalkTo(torvo, -10.0f, 0.0f, 60.0f, 2.5f, 1.1f);
    MouthOn(torvo, "EEEEE");
    EV_Wait(3);
    EV_Wait(60);
    EV_StopMouth(torvo);
    if (torvo != nullptr) EV_SetAngle(torvo, 0, 0x4000, 0);
    SetTorvoEntry(torvo, kEv0075TorvoStand, 1.2f, kLoop, 12);
    // Aim and follow are released before the camera gets a position and angles of its own.
    EV_CameraAimOff();
    EV_CameraFollowOff();
    const VECTOR eye = At(-30.0f, 12.0f, 20.0f);
    EV_CameraMove(kEased, 160, eye.x, eye.y, eye.z);
    EV_CameraTurn(kEased, 50, EV_CameraAngles().x, EV_CameraAngles().y + 0x400, 0);
    EV_MsgClose();

    // At 0.025 a tick a full range of 1 takes 40 ticks, well inside the 90 waited.
    if (Task* fade = Held(g_ev0075Fade)) EV_SetFadeStep(fade, 0.025f);
    EV_Wait(90);
    EV_StopMouth(lirra);
    EV_StopMovers();
    EV_CameraFollowOff();
    EV_CameraAimOff();
}

void Ev0075End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_DeleteCharacter(kEv0075Torvo);
    EV_StopMovers();
    EV_FreeObject(&g_ev0075Robot);
    Destroy(&g_ev0075Fade);
    EV_CameraPerspective(kEased, 0, kDefaultView);
}

void ev0075_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0075Play();
    else if (phase == kEventPhaseEnd)
        Ev0075End();
}

} // namespace

// A namespace-scope const has internal linkage in C++; this extern declaration lets other source
// files link to the header.
extern const EventHeader Ev0075Header;
const EventHeader Ev0075Header = {ev0075_Main, kEv0075Texlists};
