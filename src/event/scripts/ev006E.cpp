// Event 0x06E in the jungle field (level 33 act 2), near the bridge: Lirra and the bird consider the way
// on. The end phase puts her where play resumes, whatever beat was reached.
#include "event/eventspecialactors.h"
#include "event/scripts/lirradeck.h"
#include "music.h"

using namespace lirradeck;

namespace {

constexpr int32_t kEvent = 0x06E;
constexpr int32_t kLirraTheme = 89;
constexpr int32_t kStand = 69, kWalk = 44;
constexpr int32_t kBirdStandKey = 0x06E * 64 + 60; // B1, the same action in all of these scenes
constexpr VECTOR kResume = {72.8f, -0.41f, -1636.2f};
constexpr int32_t kResumeHeading = 0x85BE;

constexpr EventTexlistEntry kTexlists[] = {
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {nullptr, nullptr},
};

TaskHandle g_bird;

Task* Bird() {
    return EV_ObjectOf(&g_bird);
}
void Lirra(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link) {
    Set(EV_GetCharacter(kLirra), StoryOwnerLirra, frames, kEvent * 64 + label, LirraList(), speed, mode,
        link);
}

void Play() {
    g_bird = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kLirra);
    SetBGM(kLirraTheme);
    Stage();
    Task* lirra = EV_GetCharacter(kLirra);
    const VECTOR side = At(3.0f, 4.0f, 1.0f);
    EV_CreateObjectFunc(&g_bird, EV_CreateWeldActorA, side.x, side.y, side.z, 0, 0x4000, 0);
    EV_Wait(1);
    EV_SetGroundMode(Bird(), 0);
    PlaceAt(Bird(), 3.0f, 4.0f, 1.0f, 0x4000);
    EV_ClearActions(Bird());
    Set(Bird(), StoryOwnerBird2, 30, kBirdStandKey, List(kEventArchiveBird2), 1.0f, kLoop, 0);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    EV_Wait(1);

    WalkTo(lirra, 0.0f, 0.0f, 12.0f, 1.0f, 0.06f);
    SetLirraEntry(lirra, kWalk, 1.0f, kOnce, 0);
    View(kLinear, 0, {-14.0f, 8.0f, 0.0f}, {0.0f, 5.0f, 10.0f});
    EV_Wait(8);
    Lirra(1, 30, 1.0f, kLoop, 16);
    EV_Wait(50);
    View(kLinear, 50, {-12.0f, 7.0f, 4.0f}, {0.0f, 5.0f, 12.0f});
    EV_Wait(50);

    MouthOn(lirra, "DED");
    SayOn(kEvent, 977, 0);
    EV_Wait(70);
    View(kLinear, 0, {0.0f, 12.0f, 10.0f}, {0.0f, 4.0f, 60.0f});
    EV_CameraMove(kLinear, 180, g_base.x + 6.0f, g_base.y + 14.0f, g_base.z + 20.0f);
    EV_CameraTurn(kLinear, 200, EV_CameraAngles().x, EV_CameraAngles().y + 0x600, 0);
    EV_Wait(120);

    View(kLinear, 0, {-12.0f, 7.0f, 4.0f}, {0.0f, 5.0f, 12.0f});
    EV_SetMouthText(lirra, "CD");
    SayOn(kEvent, 978, 1);
    Lirra(2, 40, 1.0f, kOnce, 16);
    EV_Wait(40);
    Lirra(3, 30, 1.0f, kOnce, 8);
    EV_Wait(30);
    Lirra(4, 30, 1.0f, kLoop, 0);
    EV_Wait(30);
    EV_MsgClose();
    SetLirraEntry(lirra, kStand, 1.0f, kLoop, 8);
    EV_Wait(60);

    EV_ShowMsg(LirraLine(kEvent, 2));
    EV_Wait(30);
    EV_SetMouthText(lirra, "EE");
    SayOn(kEvent, 979, 3);
    EV_Wait(60);
    EV_MsgClose();
    EV_Wait(10);
}

void End() {
    EV_ResetCharacter(kLirra);
    EV_FreeObject(&g_bird);
    Task* lirra = EV_GetCharacter(kLirra);
    EV_SetPosition(lirra, kResume.x, kResume.y, kResume.z);
    EV_SetAngle(lirra, 0, kResumeHeading, 0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev006E_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        End();
}

} // namespace

extern const EventHeader Ev006EHeader;
const EventHeader Ev006EHeader = {ev006E_Main, kTexlists};
