// Event 0x06F on entering the antagonist's base (level 10 act 0) as Lirra: the pursuer robot drops in and
// she runs for it. The end phase puts her where play resumes, whatever beat was reached.
#include "enemies/pursuer.h"
#include "event/eventcamera.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirradeck.h"
#include "sebank.h"

using namespace lirradeck;

namespace {

constexpr int32_t kEv006FEvent = 0x06F;
constexpr int32_t kEv006FRobot = 2;
constexpr int32_t kRunLimit = 120;
constexpr int32_t kEv006FSEBankRow = 78;
constexpr int32_t kEv006FStand = 69, kEv006FRun = 44;
constexpr int32_t kEv006FBirdStandKey = 0x06E * 64 + 60; // B1, the same action in all of these scenes
constexpr VECTOR kEv006FResume = {170.0f, -167.0f, 490.0f};
constexpr int32_t kEv006FResumeHeading = 0x8000;

constexpr EventTexlistEntry kEv006FTexlists[] = {
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {nullptr, nullptr},
};

TaskHandle g_ev006FBird;

Task* Ev006FBird() {
    return EV_ObjectOf(&g_ev006FBird);
}
void Ev006FLirra(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link) {
    Set(EV_GetCharacter(kLirra), StoryOwnerLirra, frames, kEv006FEvent * 64 + label, LirraList(), speed, mode,
        link);
}

void Ev006FPlay() {
    EV_AllocSoundSlots(1);
    LoadSEBank(kEv006FSEBankRow);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kLirra);
    // On entering the act the player is made after the first frame: the scene is staged once she is.
    Stage();
    const VECTOR side = At(3.0f, 0.0f, 1.0f);
    g_ev006FBird = TaskHandle{};
    EV_CreateObjectFunc(&g_ev006FBird, EV_CreateWeldActorA, side.x, side.y, side.z, 0, 0x8000, 0);
    EV_Wait(1);
    EV_ResetCharacter(kLirra);
    Stage();
    Task* lirra = EV_GetCharacter(kLirra);
    PlaceAt(Ev006FBird(), 3.0f, 5.0f, 1.0f, 0x8000);
    EV_SetGroundMode(Ev006FBird(), 0);
    EV_ClearActions(Ev006FBird());
    Set(Ev006FBird(), StoryOwnerBird2, 30, kEv006FBirdStandKey, List(kEventArchiveBird2), 1.0f, kLoop, 0);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x8000);
    EV_Wait(1);

    // The robot drops in.
    View(kLinear, 0, {20.0f, 10.0f, 20.0f}, {0.0f, 5.0f, 0.0f});
    View(kLinear, 100, {16.0f, 12.0f, 16.0f}, {-10.0f, 20.0f, -30.0f});
    EV_Wait(1);
    Ev006FLirra(1, 32, 0.3f, kLoop, 8);
    MouthOn(lirra, "AALAALAALAAALALAAAL");
    const VECTOR high = At(-10.0f, 150.0f, -40.0f);
    Task* robot = EV_CreateCharacter(kEv006FRobot, InitPursuerRobot, high.x, high.y, high.z, 0, 0, 0);
    EV_Wait(1);
    PlaceAt(robot, -10.0f, 160.0f, -40.0f, 0x4000);
    EV_PlaySoundSlot(0, 1339, 1800);
    EV_SoundSlotPitch(0, 8000, 1);
    EV_SoundSlotVolume(0, -100, 1);
    EV_Wait(1);
    EV_SoundSlotPitch(0, -8000, 80);
    EV_SoundSlotVolume(0, 80, 80);
    EV_Wait(50);

    ViewOn(kLinear, 0, {-30.0f, 10.0f, -10.0f}, robot, 10.0f);
    EV_Wait(10);
    SetLirraEntry(lirra, kEv006FStand, 1.0f, kLoop, 8);
    EV_Wait(20);
    EV_StopSoundSlot(0);
    EV_PlaySE(297, 0, 0, 0);
    EV_Wait(40);

    Ev006FLirra(2, 30, 1.0f, kOnce, 0);
    View(kLinear, 0, {6.0f, 6.0f, -12.0f}, {0.0f, 5.0f, 0.0f});
    // (The shots keep her in view: her queued actions play only while she is drawn.)
    EV_CameraAimEntity(kLinear, 0, lirra, 0.0f, 5.0f, 0.0f, 0);
    EV_Wait(25);
    Ev006FLirra(3, 30, 1.0f, kLoop, 0);
    EV_Wait(40);
    Ev006FLirra(4, 25, 1.0f, kOnce, 0);
    MouthOn(lirra, "OOOOO");
    SayOn(kEv006FEvent, 980, 0);
    EV_WaitActions(lirra);
    MoveBy(Ev006FBird(), 0.0f, 30.0f, 60.0f, 60);
    EV_Wait(1);

    EV_CameraAimOff();
    View(kLinear, 0, {-8.0f, 6.0f, 10.0f}, {0.0f, 5.0f, -20.0f});
    EV_CameraTurn(kLinear, 0, EV_CameraAngles().x, EV_CameraAngles().y, 0xA00);
    EV_CameraAimEntity(kLinear, 0, lirra, 0.0f, 5.0f, 0.0f, 0xA00);
    EV_ClearActions(lirra);
    SetLirraEntry(lirra, kEv006FRun, 2.0f, kLoop, 0);
    const VECTOR end = AheadOf(lirra, 30.0f);
    EV_MoveToPointEx(lirra, end.x, end.y, end.z, 2.0f, 0.06f);
    EV_Wait(40);
    EV_MsgClose();
    // Her run ends at the point, or after as long as it could take her: the entrance's ground may fall
    // away under her (she then never arrives).
    for (int32_t n = 0; n < kRunLimit && lirra != nullptr && lirra->work->extension != nullptr &&
                        lirra->work->extension->autoMode != 0;
         ++n)
        EV_Wait(1);
    EV_ClearMove(lirra);
    EV_StopMouth(lirra);
    EV_StopEntityMovers(Ev006FBird());
    EV_CameraAimOff();
}

void Ev006FEnd() {
    EV_FreeSoundSlots();
    EV_StopEntityMovers(Ev006FBird());
    EV_FreeObject(&g_ev006FBird);
    EV_ResetCharacter(kLirra);
    EV_ResetCharacter(kEv006FRobot);
    Task* lirra = EV_GetCharacter(kLirra);
    EV_ClearMove(lirra);
    EV_DeleteCharacter(kEv006FRobot);
    EV_SetPosition(lirra, kEv006FResume.x, kEv006FResume.y, kEv006FResume.z);
    EV_SetAngle(lirra, 0, kEv006FResumeHeading, 0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev006F_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev006FPlay();
    else if (phase == kEventPhaseEnd)
        Ev006FEnd();
}

} // namespace

extern const EventHeader Ev006FHeader;
const EventHeader Ev006FHeader = {ev006F_Main, kEv006FTexlists};
