// Event 0x06E in the jungle field (level 33 act 2), near the bridge: Lirra and the bird consider the way
// on. The end phase puts her where play resumes, whatever beat was reached.
#include "event/eventspecialactors.h"
#include "event/scripts/lirradeck.h"
#include "music.h"

using namespace lirradeck;

namespace {

// Base for the action keys, event number times 64 plus label: Lirra's labels 1 to 4 become 7041 to
// 7044, well clear of the bird's 7100.
constexpr int32_t kEv006EEvent = 0x06E;
constexpr int32_t kEv006ELirraTheme = 89;
constexpr int32_t kEv006EStand = 69, kEv006EWalk = 44;
constexpr int32_t kEv006EBirdStandKey = 0x06E * 64 + 60; // B1, the same action in all of these scenes
constexpr VECTOR kEv006EResume = {72.8f, -0.41f, -1636.2f};
constexpr int32_t kEv006EResumeHeading = 0x85BE;

constexpr EventTexlistEntry kEv006ETexlists[] = {
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {nullptr, nullptr},
};

TaskHandle g_ev006EBird;

Task* Ev006EBird() {
    return EV_ObjectOf(&g_ev006EBird);
}
void Ev006ELirra(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link) {
    Set(EV_GetCharacter(kLirra), StoryOwnerLirra, frames, kEv006EEvent * 64 + label, LirraList(), speed, mode,
        link);
}

void Ev006EPlay() {
    // Emptied first, so that no handle from an earlier run is taken for this scene's bird.
    g_ev006EBird = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kLirra);
    SetBGM(kEv006ELirraTheme);
    Stage();
    Task* lirra = EV_GetCharacter(kLirra);
    const VECTOR side = At(3.0f, 4.0f, 1.0f);
    EV_CreateObjectFunc(&g_ev006EBird, EV_CreateWeldActorA, side.x, side.y, side.z, 0, 0x4000, 0);
    EV_Wait(1);
    // Taken off ground mode 3, which these scenes use for characters standing on the floor, before
    // it is placed at height 4.
    EV_SetGroundMode(Ev006EBird(), 0);
    PlaceAt(Ev006EBird(), 3.0f, 4.0f, 1.0f, 0x4000);
    EV_ClearActions(Ev006EBird());
    Set(Ev006EBird(), StoryOwnerBird2, 30, kEv006EBirdStandKey, List(kEventArchiveBird2), 1.0f, kLoop, 0);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    EV_Wait(1);

    WalkTo(lirra, 0.0f, 0.0f, 12.0f, 1.0f, 0.06f);
    SetLirraEntry(lirra, kEv006EWalk, 1.0f, kOnce, 0);
    View(kLinear, 0, {-14.0f, 8.0f, 0.0f}, {0.0f, 5.0f, 10.0f});
    EV_Wait(8);
    Ev006ELirra(1, 30, 1.0f, kLoop, 16);
    EV_Wait(50);
    View(kLinear, 50, {-12.0f, 7.0f, 4.0f}, {0.0f, 5.0f, 12.0f});
    EV_Wait(50);

    MouthOn(lirra, "DED");
    SayOn(kEv006EEvent, 977, 0);
    EV_Wait(70);
    View(kLinear, 0, {0.0f, 12.0f, 10.0f}, {0.0f, 4.0f, 60.0f});
    // Takes world coordinates, so the base is added by hand, unlike the offsets given to View.
    EV_CameraMove(kLinear, 180, g_base.x + 6.0f, g_base.y + 14.0f, g_base.z + 20.0f);
    // Turns relative to the angles the cut above has just set. Only 120 frames pass before the
    // next cut, so neither this 200-frame turn nor the 180-frame move runs to its end.
    EV_CameraTurn(kLinear, 200, EV_CameraAngles().x, EV_CameraAngles().y + 0x600, 0);
    EV_Wait(120);

    View(kLinear, 0, {-12.0f, 7.0f, 4.0f}, {0.0f, 5.0f, 12.0f});
    EV_SetMouthText(lirra, "CD");
    SayOn(kEv006EEvent, 978, 1);
    // Each wait equals the length of the action before it, 40 and then 30 frames, so a one-shot
    // plays through before Set brings in the next. Changing a length means changing its wait.
    Ev006ELirra(2, 40, 1.0f, kOnce, 16);
    EV_Wait(40);
    Ev006ELirra(3, 30, 1.0f, kOnce, 8);
    EV_Wait(30);
    Ev006ELirra(4, 30, 1.0f, kLoop, 0);
    EV_Wait(30);
    EV_MsgClose();
    SetLirraEntry(lirra, kEv006EStand, 1.0f, kLoop, 8);
    EV_Wait(60);

    EV_ShowMsg(LirraLine(kEv006EEvent, 2));
    EV_Wait(30);
    EV_SetMouthText(lirra, "EE");
    SayOn(kEv006EEvent, 979, 3);
    EV_Wait(60);
    EV_MsgClose();
    EV_Wait(10);
}

// She is reset first and placed afterwards. One frame then passes with her at the resume point
// before camera and controls are handed back.
void Ev006EEnd() {
    EV_ResetCharacter(kLirra);
    EV_FreeObject(&g_ev006EBird);
    Task* lirra = EV_GetCharacter(kLirra);
    EV_SetPosition(lirra, kEv006EResume.x, kEv006EResume.y, kEv006EResume.z);
    EV_SetAngle(lirra, 0, kEv006EResumeHeading, 0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev006E_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev006EPlay();
    else if (phase == kEventPhaseEnd)
        Ev006EEnd();
}

} // namespace

// Without this extern declaration the const definition below would have internal linkage and could
// not be referred to from other source files.
extern const EventHeader Ev006EHeader;
const EventHeader Ev006EHeader = {ev006E_Main, kEv006ETexlists};
