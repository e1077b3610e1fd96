// Event 0x070 in the jungle field (level 33 act 3), back from the base: Lirra tells the bird its family
// was not there and they decide to search the fortress. The end phase puts her where play resumes.
#include "event/eventspecialactors.h"
#include "event/scripts/lirradeck.h"
#include "music.h"

using namespace lirradeck;

namespace {

// Plays a short talk scene as one routine that sets actions, views, voices and lines and spaces
// them with frame waits; a separate end routine clears it away. The two share just the bird's task
// handle, and each looks Lirra up afresh. Places in the scene are offsets from the spot fixed by
// Stage(), which therefore has to run before At, View or PlaceAt. The header at the bottom ties
// both phases and the texture list to the event.
constexpr int32_t kEv0070Event = 0x070;
constexpr int32_t kEv0070LirraTheme = 89;
constexpr int32_t kEv0070Stand = 69, kEv0070Walk = 44;
constexpr int32_t kEv0070BirdStandKey = 0x06E * 64 + 60; // B1, the same action in all of these scenes
// World coordinates, given straight to EV_SetPosition, unlike the offsets used while the scene
// plays.
constexpr VECTOR kEv0070Resume = {6.83f, 0.21f, -165.26f};
constexpr int32_t kEv0070ResumeHeading = 53;

// The null pair ends the list. The header carries no count, so this pair has to stay last.
constexpr EventTexlistEntry kEv0070Texlists[] = {
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {nullptr, nullptr},
};

TaskHandle g_ev0070Bird;

Task* Ev0070Bird() {
    return EV_ObjectOf(&g_ev0070Bird);
}
// Action keys are the event number times 64 plus the label: label 1 gives 112 * 64 + 1 = 7169.
void Ev0070Lirra(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link) {
    Set(EV_GetCharacter(kLirra), StoryOwnerLirra, frames, kEv0070Event * 64 + label, LirraList(), speed, mode,
        link);
}

void Ev0070Play() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kLirra);
    SetBGM(kEv0070LirraTheme);
    Stage();
    Task* lirra = EV_GetCharacter(kLirra);
    View(kLinear, 0, {-16.0f, 8.0f, 0.0f}, {0.0f, 5.0f, 10.0f});
    View(kLinear, 40, {-14.0f, 8.0f, 3.0f}, {0.0f, 5.0f, 12.0f});
    // EV_CreateObjectFunc is given world coordinates, so the offset goes through At first; PlaceAt
    // takes the same offset as it is.
    const VECTOR up = At(4.0f, 30.0f, 20.0f);
    g_ev0070Bird = TaskHandle{};
    EV_CreateObjectFunc(&g_ev0070Bird, EV_CreateWeldActorA, up.x, up.y, up.z, 0, 0xC000, 0);
    PlaceAt(Ev0070Bird(), 4.0f, 30.0f, 20.0f, 0xC000);
    EV_SetGroundMode(Ev0070Bird(), 0);
    PlaceAt(Ev0070Bird(), 4.0f, 30.0f, 20.0f, 0xC000);
    EV_ClearActions(Ev0070Bird());
    Set(Ev0070Bird(), StoryOwnerBird2, 30, kEv0070BirdStandKey, List(kEventArchiveBird2), 1.0f, kLoop, 0);
    MoveToOffset(Ev0070Bird(), 3.0f, 4.0f, 13.0f, 60);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    WalkTo(lirra, 0.0f, 0.0f, 10.0f, 1.0f, 0.06f);
    SetLirraEntry(lirra, kEv0070Walk, 1.0f, kOnce, 0);
    EV_Wait(40);

    SetLirraEntry(lirra, kEv0070Stand, 1.0f, kLoop, 0);
    EV_Wait(1);
    MouthOn(lirra, "SSSEDO");
    SayOn(kEv0070Event, 981, 0);
    Ev0070Lirra(1, 30, 1.0f, kLoop, 16);
    EV_Wait(140);

    EV_PlayVoice(982);
    MouthOn(lirra, "CDE");
    EV_ShowMsgWait(60, LirraLine(kEv0070Event, 1));
    EV_Wait(50);
    View(kLinear, 0, {10.0f, 7.0f, 0.0f}, {0.0f, 5.0f, 10.0f});
    Ev0070Lirra(2, 30, 1.0f, kOnce, 8);
    EV_Wait(30);
    Ev0070Lirra(3, 30, 1.0f, kLoop, 0);
    EV_Wait(40);
    EV_SetMouthText(lirra, "H");
    EV_Wait(45);
    EV_SetMouthText(lirra, "EDC");
    SayOn(kEv0070Event, 983, 2);
    EV_Wait(120);
    EV_StopMouth(lirra);

    // A null result leaves the mouth stopped, as the call above left it.
    if (const char* lips = LipsByVoice("CDED", "CD")) EV_SetMouthText(lirra, lips);
    SayOn(kEv0070Event, 984, 3);
    EV_Wait(100);
    SetLirraEntry(lirra, kEv0070Stand, 1.0f, kLoop, 8);
    EV_Wait(30);
    View(kLinear, 0, {-8.0f, 6.0f, 20.0f}, {0.0f, 5.0f, 10.0f});
    EV_Wait(10);
    View(kLinear, 10, {-8.0f, 6.0f, 19.0f}, {0.0f, 5.0f, 10.0f});
    EV_Wait(10);
    EV_SetMouthText(lirra, "G");
    SayOn(kEv0070Event, 985, 4);
    EV_Wait(50);
    EV_MsgClose();
    EV_Wait(10);
    EV_StopEntityMovers(Ev0070Bird());
}

// Does not rely on Play having reached its end. The bird's movers are stopped while its handle can
// still find it, and the object is freed after that.
void Ev0070End() {
    EV_ResetCharacter(kLirra);
    EV_StopEntityMovers(Ev0070Bird());
    EV_FreeObject(&g_ev0070Bird);
    Task* lirra = EV_GetCharacter(kLirra);
    EV_SetPosition(lirra, kEv0070Resume.x, kEv0070Resume.y, kEv0070Resume.z);
    EV_SetAngle(lirra, 0, kEv0070ResumeHeading, 0);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0070_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0070Play();
    else if (phase == kEventPhaseEnd)
        Ev0070End();
}

} // namespace

// A const at namespace scope has internal linkage by default; this extern declaration lets other
// source files link to the header.
extern const EventHeader Ev0070Header;
const EventHeader Ev0070Header = {ev0070_Main, kEv0070Texlists};
