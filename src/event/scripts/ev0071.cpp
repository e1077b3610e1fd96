// Event 0x071 outside the flying fortress (level 29 act 0): the bird finds its family, the pursuer robot
// shoots it down and Lirra strikes the robot away. Her hammer's scale is forced for the blow and always
// handed back to its automatic control in the end phase. The scene is staged from where Lirra stands.
#include "event/scripts/ev0071.h"

#include "characters/lirra.h"
#include "enemies/pursuer.h"
#include "event/eventcamera.h"
#include "event/eventoverlay.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirradeck.h"
#include "music.h"
#include "sebank.h"

using namespace lirradeck;

namespace {

// Runs a staged fight scene as one long routine of placements, timed moves, camera views and
// voices, with frame waits holding them in step. Moves run on by themselves after they are
// ordered, so the waits after each one decide whether it has finished when the next shot begins.
// The birds and the flash are kept in file-level handles and the robot under a character number,
// because the end phase has to find them without Play's local variables. Offsets count from the
// spot fixed by Stage().
constexpr int32_t kEv0071Event = 0x071;
// Character number under which Play creates the robot and End deletes it; both have to use the
// same one.
constexpr int32_t kEv0071Robot = 2;
constexpr int32_t kEv0071SEBankRow = 98;
constexpr int32_t kEv0071EventTheme = 40, kEv0071LirraTheme = 89, kEv0071RobotTheme = 35;
constexpr int32_t kEv0071Stand = 69, kEv0071Walk = 44;
constexpr int32_t kEv0071BirdStandKey = 0x06E * 64 + 60; // B1, the same action in all of these scenes

constexpr EventTexlistEntry kEv0071Texlists[] = {
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {"WING_P", &EventArchiveLists[kEventArchiveFamilyP]},
    {"WING_T", &EventArchiveLists[kEventArchiveFamilyT]},
    {nullptr, nullptr},
};

// Handles outlive a run of the scene, so Play clears all four before it creates anything. The
// robot has none, being found by its character number.
TaskHandle g_ev0071Bird, g_familyP, g_familyT, g_ev0071Flash;

Task* Ev0071Bird() {
    return EV_ObjectOf(&g_ev0071Bird);
}
Task* P() {
    return EV_ObjectOf(&g_familyP);
}
Task* Ev0071T() {
    return EV_ObjectOf(&g_familyT);
}
void Ev0071Lirra(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link) {
    Set(EV_GetCharacter(kLirra), StoryOwnerLirra, frames, kEv0071Event * 64 + label, LirraList(), speed, mode,
        link);
}
// Labels 1 to 3 index kFrames, and a larger one would read past it. Label 1 uses the shared key
// 0x06E * 64 + 60 = 7100, while 2 and 3 give 113 * 64 + 12 = 7244 and 7245. With clear false the
// action is queued behind the current one instead of replacing it.
void Ev0071BirdAct(int32_t label, float speed, uint32_t mode, bool clear = true) {
    constexpr int32_t kFrames[4] = {0, 30, 50, 30};
    const int32_t key = label == 1 ? kEv0071BirdStandKey : kEv0071Event * 64 + 10 + label;
    if (clear) EV_ClearActions(Ev0071Bird());
    Queue(Ev0071Bird(), StoryOwnerBird2, kFrames[label], key, List(kEventArchiveBird2), speed, mode, 0);
}
// Each bird has its own owner, key and list here (keys 7252 and 7253); just the speed is shared.
void Family(float speed) {
    Set(P(), StoryOwnerFamilyP, 30, kEv0071Event * 64 + 20, List(kEventArchiveFamilyP), speed, kLoop, 0);
    Set(Ev0071T(), StoryOwnerFamilyT, 30, kEv0071Event * 64 + 21, List(kEventArchiveFamilyT), speed, kLoop,
        0);
}
void Ev0071Turn(Task* entity, int32_t heading) {
    if (entity != nullptr) EV_SetAngle(entity, 0, heading, 0);
}

void Ev0071Play() {
    g_ev0071Bird = g_familyP = g_familyT = g_ev0071Flash = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv0071SEBankRow);
    EV_AllocSoundSlots(3);
    EV_CameraPerspective(kEased, 1, kDefaultView);
    EV_Wait(1);

    // 2.
    Stage();
    Task* lirra = EV_GetCharacter(kLirra);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    // The bird starts high overhead and the robot 120 units ahead. Both stay there until their own
    // shots place them again.
    const VECTOR over = At(1.0f, 100.5f, 0.1f), away = At(0.0f, 0.0f, 120.0f);
    EV_CreateObjectFunc(&g_ev0071Bird, EV_CreateWeldActorA, over.x, over.y, over.z, 0, 0x4000, 0);
    Task* robot = EV_CreateCharacter(kEv0071Robot, InitPursuerRobot, away.x, away.y, away.z, 0, 0xC000, 0);
    EV_Wait(1);
    EV_SetGroundMode(Ev0071Bird(), 0);
    const VECTOR high = At(0.0f, 120.0f, 60.0f);
    // The 6 units to either side are taken along the world x axis here. The PlaceAt calls below
    // set the pair again by stage offset, and that is the position the scene uses.
    EV_CreateObjectFunc(&g_familyP, EV_CreateWeldActorB, high.x - 6.0f, high.y, high.z, 0, 0, 0);
    EV_CreateObjectFunc(&g_familyT, EV_CreateWeldActorC, high.x + 6.0f, high.y, high.z, 0, 0, 0);
    EV_Wait(1);
    PlaceAt(P(), -6.0f, 120.0f, 60.0f, 0xC000);
    PlaceAt(Ev0071T(), 6.0f, 120.0f, 60.0f, 0xC000);
    Family(3.0f);
    EV_SetGroundMode(P(), 0);
    EV_SetGroundMode(Ev0071T(), 0);
    EV_SetShadowSize(Ev0071Bird(), 0.6f);
    EV_SetShadowSize(P(), 0.5f);
    EV_SetShadowSize(Ev0071T(), 0.5f);
    SetBGM(kEv0071EventTheme);
    View(kEased, 0, {-40.0f, 10.0f, -40.0f}, {0.0f, 5.0f, 0.0f});
    View(kEased, 140, {-30.0f, 8.0f, -30.0f}, {0.0f, 5.0f, 0.0f});
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    EV_Wait(1);
    Ev0071Turn(lirra, 0x4000);
    EV_Wait(160);

    // 3.
    View(kEased, 0, {20.0f, 8.0f, -20.0f}, {0.0f, 5.0f, 10.0f});
    View(kEased, 90, {18.0f, 8.0f, -10.0f}, {0.0f, 5.0f, 20.0f});
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    SetLirraEntry(lirra, kEv0071Walk, 1.0f, kLoop, 0);
    WalkTo(lirra, 0.0f, 0.0f, 15.0f, 0.5f, 0.06f);
    // The walk action loops and would go on after she arrives, so the standing action is set once
    // the move is over.
    EV_WaitMove(lirra);
    SetLirraEntry(lirra, kEv0071Stand, 1.0f, kLoop, 0);
    EV_Wait(1);

    // 4. The bird comes down.
    PlaceAt(Ev0071Bird(), 0.0f, 90.0f, 80.0f, 0xC000);
    Ev0071BirdAct(1, 2.4f, kLoop);
    // The descent takes 107 frames, and the waits below add up to 141, so the bird is hovering at
    // its goal before the family's shot moves it again.
    MoveToOffset(Ev0071Bird(), 0.0f, 30.0f, 40.0f, 107);
    EV_Wait(40);
    EV_LookAtEntity(lirra, Ev0071Bird(), 0.0f, 0.0f, 0.0f);
    EV_Wait(100);
    EV_LookOff(lirra);
    EV_Wait(1);

    // 5. Its family.
    PlaceAt(lirra, 0.0f, 0.0f, 15.0f, 0x4000);
    View(kEased, 0, {-15.0f, 6.0f, 0.0f}, {0.0f, 20.0f, 40.0f});
    View(kEased, 30, {-14.0f, 6.0f, 2.0f}, {0.0f, 25.0f, 40.0f});
    EV_Wait(36);
    View(kEased, 9, {-13.0f, 6.0f, 3.0f}, {0.0f, 28.0f, 40.0f});
    EV_Wait(30);
    View(kEased, 0, {0.0f, 30.0f, 0.0f}, {0.0f, 35.0f, 50.0f});
    View(kLinear, 30, {0.0f, 32.0f, 5.0f}, {0.0f, 35.0f, 50.0f});
    StopBGM();
    Ev0071BirdAct(1, 1.8f, kLoop);
    Family(3.7f);
    PlaceAt(P(), -30.0f, 60.0f, 90.0f, 0xC000);
    PlaceAt(Ev0071T(), 30.0f, 60.0f, 90.0f, 0xC000);
    // All three glides last 130 frames. The waits of 50 and 85 that follow give 135, so they are
    // over before shot 7 orders new moves.
    MoveTurnToOffset(Ev0071Bird(), 0.0f, 35.0f, 50.0f, 0x8000, 130);
    MoveTurnToOffset(P(), -8.0f, 38.0f, 55.0f, 0x6000, 130);
    MoveTurnToOffset(Ev0071T(), 8.0f, 38.0f, 55.0f, 0xA000, 130);
    SetBGM(kEv0071LirraTheme);
    EV_Wait(50);

    // 6.
    EV_PlayVoice(986);
    MouthOn(lirra, "ACCA0");
    EV_ShowMsg(LirraLine(kEv0071Event, 0));
    Ev0071Lirra(1, 30, 1.2f, kLoop, 16);
    View(kLinear, 80, {-10.0f, 8.0f, 5.0f}, {0.0f, 30.0f, 50.0f});
    // The current x and y angles are passed back in, so the third angle is the one that gets a new
    // value.
    EV_CameraTurn(kLinear, 80, EV_CameraAngles().x, EV_CameraAngles().y, 0x100);
    EV_CameraPerspective(kEased, 80, 10377);
    EV_Wait(85);

    // 7.
    EV_StopMouth(lirra);
    EV_ClearActions(lirra);
    View(kEased, 0, {10.0f, 30.0f, 20.0f}, {0.0f, 35.0f, 50.0f});
    EV_CameraAimEntity(kEased, 0, Ev0071Bird(), 0.0f, 0.0f, 0.0f, 0);
    // The wait of 101 covers the bird's 100 frames but not the family's 110; those two are still
    // drifting for some nine frames when the robot's shot begins.
    MoveTurnToOffset(Ev0071Bird(), 0.0f, 40.0f, 60.0f, 0x4000, 100);
    MoveTurnToOffset(P(), -10.0f, 42.0f, 62.0f, 0x4000, 110);
    MoveTurnToOffset(Ev0071T(), 10.0f, 42.0f, 62.0f, 0x4000, 110);
    EV_Wait(101);

    // 8. The robot takes aim.
    PlaceAt(robot, 0.0f, 0.0f, 100.0f, 0xC000);
    ViewOn(kEased, 0, {30.0f, 10.0f, 80.0f}, robot, 10.0f);
    ViewOn(kEased, 120, {25.0f, 12.0f, 75.0f}, robot, 15.0f);
    MoveToOffset(Ev0071Bird(), 0.0f, 36.0f, 70.0f, 100);
    EV_Wait(40);
    // The robot is handed an address inside the bird's work, not a copy of the position. End
    // deletes the robot before it frees the bird, and that order has to stay so that the address
    // cannot outlive what it points to.
    if (Task* bird = Ev0071Bird()) PursuerRobotSetTarget(&bird->work->position);
    EV_Wait(50);

    // 9. The shot.
    PlaceAt(lirra, -30.0f, 0.0f, 0.0f, 0x4000);
    SetLirraEntry(lirra, kEv0071Walk, 1.0f, kLoop, 0);
    // Counted from the bird's last 100-frame move, 40 + 50 + 19 = 109 frames have gone by, so it
    // hangs still when it is hit.
    EV_Wait(19);
    StopBGM();
    Ev0071BirdAct(2, 1.0f, kOnce);
    // Queued without clearing, so the one-time hit action plays first and this loop follows it.
    Ev0071BirdAct(3, 1.0f, kLoop, false);
    EV_PlaySE(1333, 120, 0, 0);
    EV_Wait(20);

    // 10. It falls; she runs to it.
    MoveTurnToOffset(P(), -40.0f, 60.0f, 90.0f, 0x2000, 30);
    MoveTurnToOffset(Ev0071T(), 40.0f, 60.0f, 90.0f, 0x6000, 30);
    EV_CameraAimOff();
    MoveTurnToOffset(Ev0071Bird(), 0.0f, 0.5f, 40.0f, 0x4000, 30);
    PlaceAt(lirra, -10.0f, 0.0f, 20.0f, 0x4000);
    WalkTo(lirra, -3.0f, 0.0f, 37.0f, 0.9f, 0.06f);
    View(kEased, 0, {-20.0f, 8.0f, 30.0f}, {0.0f, 2.0f, 40.0f});
    SayOn(kEv0071Event, 987, 1);
    EV_Wait(20);
    // At speed 0.02 the standing action barely advances, which makes the fallen bird look
    // motionless.
    Ev0071BirdAct(1, 0.02f, kLoop);
    // Ordered 20 frames into the 30-frame scatter above, so these moves take over before the
    // family has reached its far points.
    MoveTurnToOffset(P(), -20.0f, 30.0f, 70.0f, 0x4000, 30);
    MoveTurnToOffset(Ev0071T(), 20.0f, 30.0f, 70.0f, 0x4000, 45);
    EV_Wait(30);
    EV_MsgClose();

    // 11. The robot comes on.
    EV_PlaySE(1334, 120, 120, 0);
    PlaceAt(robot, 0.0f, 0.0f, 80.0f, 0xC000);
    EV_WaitMove(lirra);
    Ev0071Lirra(2, 30, 0.6f, kLoop, 8);
    SetBGM(kEv0071RobotTheme);
    EV_PlaySE(1334, 90, -40, 0);
    // No wait follows for this slow walk. The throw in shot 13 takes over from wherever the robot
    // has got to.
    WalkTo(robot, 0.0f, 0.0f, 45.0f, 0.05f, 0.006f);
    ViewOn(kLinear, 0, {-20.0f, 8.0f, 50.0f}, lirra, 5.0f);
    MouthOn(lirra, "ACCA0");
    SayOn(kEv0071Event, 988, 2);
    ViewOn(kLinear, 90, {-22.0f, 9.0f, 55.0f}, robot, 10.0f);
    EV_Wait(90);
    ViewOn(kLinear, 160, {-24.0f, 10.0f, 60.0f}, robot, 10.0f);
    EV_Wait(90);

    // 12. Her anger.
    Ev0071Lirra(3, 30, 0.6f, kLoop, 8);
    MouthOn(lirra, "ACCA0");
    SayOn(kEv0071Event, 989, 3);
    // The voice sets the length of this pause, so the frame counts of the swing start from its
    // end.
    EV_WaitVoice();
    EV_StopMouth(lirra);
    Ev0071Turn(lirra, 0x4000);
    ViewOn(kLinear, 0, {12.0f, 6.0f, 30.0f}, lirra, 5.0f);
    ViewOn(kLinear, 50, {14.0f, 6.0f, 32.0f}, lirra, 5.0f);
    Ev0071Lirra(4, 80, 0.9f, kOnce, 8);
    // The forced scale lasts until it is set again: 1.15 in shot 14, and 0 in End, which is not a
    // size but the return to automatic control.
    SetLirraHammerScale(kLirra, 1.3f);
    EV_Wait(50);
    ViewOn(kLinear, 30, {16.0f, 6.0f, 34.0f}, lirra, 5.0f);
    EV_CameraTurn(kLinear, 30, EV_CameraAngles().x, EV_CameraAngles().y, 0x900);
    EV_Wait(30);

    // 13. The blow.
    EV_PlaySE(1336, 128, 10, 0);
    // The tiny step keeps the overlay almost unchanged for 3 frames, then a step of 0.2 runs for 4
    // and it is destroyed: 7 frames in all.
    g_ev0071Flash = MakeTaskHandle(EV_CreateFade(0.00011f, 0.8f, 1.0f, 0.99f, 0.99f));
    EV_Wait(3);
    if (Task* flash = Held(g_ev0071Flash)) EV_SetFadeStep(flash, 0.2f);
    EV_Wait(4);
    Destroy(&g_ev0071Flash);
    Ev0071Lirra(5, 30, 1.0f, kLoop, 8);
    EV_SetGroundMode(robot, 0);
    EV_Wait(1);
    // The throw lasts 130 frames and the waits below add up to 179, so the robot has come to rest
    // far off before the view returns to Lirra.
    MoveTurnToOffset(robot, 0.0f, 0.0f, 200.0f, 0x8000, 130);
    EV_Wait(20);
    EV_MsgClose();
    EV_CameraPerspective(kLinear, 80, 11469);
    EV_Wait(79);
    EV_PlaySE(1335, 70, 120, 0);
    EV_Wait(80);

    // 14.
    SetLirraHammerScale(kLirra, 1.15f);
    ViewOn(kEased, 0, {-12.0f, 7.0f, 30.0f}, lirra, 5.0f);
    EV_CameraTurn(kEased, 0, EV_CameraAngles().x, EV_CameraAngles().y, 0x900);
    ViewOn(kLinear, 160, {-14.0f, 7.0f, 28.0f}, lirra, 5.0f);
    EV_CameraTurn(kLinear, 160, EV_CameraAngles().x, EV_CameraAngles().y, 0x800);
    Ev0071Turn(lirra, 0xC000);
    Ev0071Lirra(6, 70, 0.6f, kOnce, 16);
    // Queue is called directly because the helper goes through Set, and this loop has to follow
    // action 6, not take its place.
    Queue(lirra, StoryOwnerLirra, 30, kEv0071Event * 64 + 7, LirraList(), 0.6f, kLoop, 16);
    EV_Wait(120);
    EV_StopMouth(lirra);
    if (const char* lips = LipsByVoice("FBF0", "FF0")) EV_SetMouthText(lirra, lips);
    SayOn(kEv0071Event, 990, 4);
    EV_Wait(40);
    ViewOn(kLinear, 100, {-16.0f, 8.0f, 26.0f}, lirra, 5.0f);
    EV_Wait(110);
    EV_StopMouth(lirra);
    EV_MsgClose();
}

// Each step works from a handle or a character number, so it does not matter how far Play got. The
// flash has normally been destroyed already; the call here covers a scene that ends during those
// few frames.
void Ev0071End() {
    SetLirraHammerScale(kLirra, 0.0f);
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ClearAllControls(EV_GetCharacter(kLirra));
    EV_DeleteCharacter(kEv0071Robot);
    EV_FreeObject(&g_ev0071Bird);
    EV_FreeObject(&g_familyP);
    EV_FreeObject(&g_familyT);
    Destroy(&g_ev0071Flash);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0071_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0071Play();
    else if (phase == kEventPhaseEnd)
        Ev0071End();
}

// Play clears the handle at its start and fills it at the blow, so there is a flash to return for
// about 7 frames of the scene.
Task* ev0071_GetFlash() {
    return Held(g_ev0071Flash);
}

// Gives the const header external linkage, which it would otherwise lack in C++.
extern const EventHeader Ev0071Header;
const EventHeader Ev0071Header = {ev0071_Main, kEv0071Texlists};
