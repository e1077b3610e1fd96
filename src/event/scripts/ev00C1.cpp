// Event 0x0C1: the deck lift brings Q408 up among Torvo, Kipo and Lirra; Grauvik, in his hover vehicle,
// orders him to destroy them and flies off. However far it got, the end leaves the deck's gate shut, the
// lift at its lower end and the crew flag up.
#include "characters/players.h"
#include "content/storyendart.h"
#include "event/event.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/scripts/q408script.h"
#include "fields/fortress/fkfield.h"
#include "gamestate.h"
#include "music.h"
#include "task.h"

#include <cstdint>
#include <cstring>

namespace {

// Stages a scene around one fixed point and then puts the deck into a known state. ev00C1_Main
// runs Ev00C1Play or Ev00C1End by phase. The play half starts under a full fade, creates the
// actors and the craft, clears the fade, and steps through its shots with waits between them. The
// end half places the player, deletes the actors and the craft, and writes the gate and lift flags
// itself, whatever the play half wrote there. The halves share the fade handle, the slot numbers
// and the story flags.
constexpr int32_t kEv00C1Event = 0x0C1;
constexpr int32_t kEv00C1FortressTheme = 31;
constexpr int32_t kEv00C1KipoSlot = 3, kEv00C1TorvoSlot = 4, kEv00C1LirraSlot = 5;
constexpr int32_t kEv00C1CrewFlag = 391;
constexpr uint8_t kEv00C1LiftLow = 2, kLiftHigh = 1;
// Byte 43 (the gate shut, 1) and byte 44 (the lift at its lower end, 2) as one little-endian word.
constexpr uint16_t kGateShutLiftLow = 0x0201;
// Both halves put the player here, so he is left standing where the scene showed him.
constexpr VECTOR kEv00C1Resume = {0.0f, 1525.0f, 3415.0f};
constexpr VECTOR kEv00C1Craft = {0.0f, 1560.0f, 3330.0f};
TaskHandle g_ev00C1Black;

// Gives a pointer into the story progress, so a write through it changes the live flags at once.
uint8_t* Flags() {
    return GetStoryProgress().eventFlags;
}

void Ev00C1Play() {
    // The handle is a global and keeps its value between runs; it is emptied first so that
    // Ev00C1End does not act on a fade from an earlier run.
    g_ev00C1Black = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    // A full fade with a step too small to matter: the picture stays black while the actors are
    // set up, until a real step is set below.
    g_ev00C1Black = MakeTaskHandle(EV_CreateFade(-1e-32f, 1.0f, 0.0f, 0.0f, 0.0f));
    EV_ResetCharacter(0);
    Task* player = EV_GetCharacter(0);
    Place(player, kEv00C1Resume.x, kEv00C1Resume.y, kEv00C1Resume.z, 36864);
    EV_ClearActions(player);
    QueueEntry(player, 1, 1.0f, 0, 0);
    QueueEntry(player, 2, 1.0f, 1, 0);
    const VECTOR kipoAt = Offset(kEv00C1Resume, -20.0f, 0.0f, -50.0f);
    const VECTOR torvoAt = Offset(kEv00C1Resume, 0.0f, 0.0f, -60.0f);
    const VECTOR lirraAt = Offset(kEv00C1Resume, 20.0f, 0.0f, -50.0f);
    Task* kipo = EV_CreateCharacter(kEv00C1KipoSlot, KipoMain, kipoAt.x, kipoAt.y, kipoAt.z, 0, 0, 0);
    Task* torvo =
        EV_CreateCharacter(kEv00C1TorvoSlot, TorvoMain, torvoAt.x, torvoAt.y, torvoAt.z, 0, 0x8000, 0);
    Task* lirra =
        EV_CreateCharacter(kEv00C1LirraSlot, LirraMain, lirraAt.x, lirraAt.y, lirraAt.z, 0, 19312, 0);
    EV_Wait(1);

    // Sets the facing as well as the place: Torvo was created with angle 0x8000 and Lirra with
    // 19312, and here all three actors get 0.
    Place(kipo, kipoAt.x, kipoAt.y, kipoAt.z, 0);
    Place(torvo, torvoAt.x, torvoAt.y, torvoAt.z, 0);
    Place(lirra, lirraAt.x, lirraAt.y, lirraAt.z, 0);
    SetEndAct(kipo, EndAct::kK30, 1.0f, 1, 0);
    SetEndAct(torvo, EndAct::kT15a, 1.0f, 1, 0);
    SetEndAct(lirra, EndAct::kL30b, 1.0f, 1, 8);
    EV_LookAtEntity(torvo, lirra, 16.0f, 16.0f, 0.0f);
    EV_LookAtEntity(lirra, player, 0.0f, 14.0f, 0.0f);
    EV_CreateHovercraft(kEv00C1Craft.x, kEv00C1Craft.y, kEv00C1Craft.z, 0, 0x4000, 0);
    EV_Wait(1);

    Flags()[kEv00C1CrewFlag] = 1;
    Flags()[kFKFlagLiftCommand] = kEv00C1LiftLow;
    SetBGM(kEv00C1FortressTheme);
    EV_Wait(20);

    // From 1.0 at 0.016 a frame the fade needs 62.5 steps, so about 63 frames, which fits in the
    // 85-frame wait of this first shot.
    EV_SetFadeStep(WordTask(g_ev00C1Black), -0.016f);
    const VECTOR crew = Offset(kEv00C1Resume, 0.0f, 8.0f, -55.0f);
    CameraAt(0, 0, Offset(kEv00C1Resume, 40.0f, 30.0f, 20.0f), crew);
    EV_CameraMove(0, 85, kEv00C1Resume.x + 30.0f, kEv00C1Resume.y + 20.0f, kEv00C1Resume.z + 10.0f);
    EV_Wait(85);

    // The lift arrives with a jolt.
    const VECTOR eye = Offset(kEv00C1Resume, 30.0f, 20.0f, 10.0f);
    const VECTOR lift = Offset(kEv00C1Resume, 0.0f, 6.0f, 0.0f);
    constexpr float kJolts[4] = {1.0f, 0.0f, 0.2f, 0.0f};
    // The eye rises by `up` and the target by four times that, so the view tips as well as shakes:
    // 1.0 gives +1 and +4, 0.2 gives +0.2 and +0.8, and each 0.0 brings both back. Four steps of 3
    // frames make 12.
    for (const float up : kJolts) {
        CameraAt(0, 3, Offset(eye, 0.0f, up, 0.0f), Offset(lift, 0.0f, up * 4.0f, 0.0f));
        EV_Wait(3);
    }
    CameraAt(1, 25, eye, lift);
    EV_Wait(40);

    Flags()[kFKFlagLiftCommand] = kLiftHigh;
    Place(player, kEv00C1Resume.x, kEv00C1Resume.y, kEv00C1Resume.z, 0x8000);
    CameraAt(0, 0, Offset(kEv00C1Resume, 0.0f, 4.0f, 20.0f), Offset(kEv00C1Resume, 0.0f, 10.0f, 0.0f));
    EV_Wait(6);
    CameraAt(1, 40, Offset(kEv00C1Resume, 6.0f, 8.0f, 16.0f), Offset(kEv00C1Resume, 0.0f, 10.0f, 0.0f));
    EV_Wait(50);
    CameraAt(0, 90, Offset(kEv00C1Resume, 10.0f, 12.0f, 20.0f), Offset(kEv00C1Resume, 0.0f, 10.0f, 0.0f));
    EV_Wait(90);

    CameraAt(0, 0, Offset(kEv00C1Resume, -8.0f, 10.0f, 12.0f), Offset(kEv00C1Resume, 0.0f, 11.0f, 0.0f), 512);
    Place(player, kEv00C1Resume.x, kEv00C1Resume.y, kEv00C1Resume.z, 0x8000);
    EV_PlayVoice(1276);
    EV_ShowMsg(Q408Line(kEv00C1Event, 0));
    CameraAt(0, 120, Offset(kEv00C1Resume, -6.0f, 10.0f, 9.0f), Offset(kEv00C1Resume, 0.0f, 11.0f, 0.0f));
    EV_LookAtEntity(kipo, player, 0.0f, 11.0f, 0.0f);
    EV_LookAtEntity(torvo, player, 0.0f, 11.0f, 0.0f);
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(40);

    // The fade has run out by now and is removed early; Ev00C1End asks for the same again, for a
    // scene that stops before this point.
    KillWord(g_ev00C1Black);
    Place(player, kEv00C1Resume.x, kEv00C1Resume.y, kEv00C1Resume.z, 0x8000);
    QueueEndAct(lirra, EndAct::kL30b, 1.0f, 1, 8);
    CameraAt(0, 0, Offset(kEv00C1Craft, 20.0f, -4.0f, 30.0f), kEv00C1Craft);
    EV_PlayVoice(1277);
    EV_ShowMsg(Q408Line(kEv00C1Event, 1));
    EV_CameraMove(0, 40, kEv00C1Craft.x + 16.0f, kEv00C1Craft.y - 3.0f, kEv00C1Craft.z + 24.0f);
    EV_WaitVoice();

    EV_LookOff(kipo);
    EV_LookOff(torvo);
    EV_LookAtEntity(kipo, player, 0.0f, 15.0f, 0.0f);
    EV_LookAtEntity(torvo, player, 0.0f, 15.0f, 0.0f);
    EV_PlayVoice(1278);
    EV_ShowMsg(Q408Line(kEv00C1Event, 2));
    CameraAt(1, 0, Offset(kEv00C1Resume, 12.0f, 14.0f, 24.0f), kEv00C1Craft);
    CameraAt(1, 90, Offset(kEv00C1Resume, 8.0f, 12.0f, 18.0f), kEv00C1Craft);
    EV_WaitVoice();
    EV_MsgClose();

    CameraAt(1, 0, Offset(kEv00C1Resume, -10.0f, 10.0f, -8.0f), Offset(kEv00C1Resume, 0.0f, 10.0f, 0.0f));
    CameraAt(0, 55, Offset(kEv00C1Resume, -8.0f, 10.0f, -6.0f), Offset(kEv00C1Resume, 0.0f, 10.0f, 0.0f));
    EV_PlayVoice(1279);
    EV_ShowMsg(Q408Line(kEv00C1Event, 3));
    EV_WaitVoice();

    CameraAt(0, 0, Offset(kEv00C1Resume, 0.0f, 14.0f, 40.0f), kEv00C1Craft);
    EV_PlayVoice(1280);
    EV_ShowMsg(Q408Line(kEv00C1Event, 4));
    EV_HovercraftMoveTo(kEv00C1Craft.x, kEv00C1Craft.y + 20.0f, kEv00C1Craft.z, 43);
    EV_Wait(1);
    CameraAt(0, 160, Offset(kEv00C1Resume, 0.0f, 20.0f, 60.0f), Offset(kEv00C1Craft, 0.0f, 20.0f, 0.0f));
    EV_Wait(50);
    EV_MsgClose();

    // The waits are a little longer than the movements they cover, 54 for a turn of 50 and 89 for
    // the move of 85, so the craft is done with one before it gets the next.
    EV_HovercraftTurnBy(0, -0x4000, 0, 50, 0);
    EV_Wait(54);
    EV_HovercraftMoveTurn(kEv00C1Craft.x + 40.0f, kEv00C1Craft.y + 60.0f, kEv00C1Craft.z - 60.0f, 0, -0x4000,
                          0, 85, 0);
    EV_Wait(89);
    EV_HovercraftSetJets(1);
    EV_Wait(1);
    EV_HovercraftMoveTo(kEv00C1Craft.x + 600.0f, kEv00C1Craft.y + 300.0f, kEv00C1Craft.z - 1200.0f, 130);
    EV_Wait(130);

    EV_MsgClose();
    EV_Wait(30);
}

void Ev00C1End() {
    Place(EV_GetCharacter(0), kEv00C1Resume.x, kEv00C1Resume.y, kEv00C1Resume.z, 0x8000);
    EV_ResetCharacter(0);
    EV_DeleteCharacter(kEv00C1LirraSlot);
    EV_DeleteCharacter(kEv00C1KipoSlot);
    EV_DeleteCharacter(kEv00C1TorvoSlot);
    EV_DeleteHovercraft();
    KillWord(g_ev00C1Black);
    // Two neighbouring bytes are written at once: 0x01 goes to the gate command and 0x02, the same
    // value as kEv00C1LiftLow, to the byte after it. The two flags must therefore stay side by
    // side in this order. Copying bytes also avoids a uint16_t write to an odd address.
    std::memcpy(&Flags()[kFKFlagGateCommand], &kGateShutLiftLow, sizeof kGateShutLiftLow);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00C1_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00C1Play();
    else if (phase == kEventPhaseEnd)
        Ev00C1End();
}

// The null pair closes the table, so new rows go above it.
const EventTexlistEntry kEv00C1Lists[] = {
    {"LIRRA", &StoryEndLists[kEndListLirra]},
    {"KIPO", &StoryEndLists[kEndListKipo]},
    {"TORVO", &StoryEndLists[kEndListTorvo]},
    {"EV_HOVRIK0", &StoryEndLists[kEndListHovrik]},
    {nullptr, nullptr},
};

} // namespace

extern const EventHeader Ev00C1Header;
const EventHeader Ev00C1Header = {ev00C1_Main, kEv00C1Lists};
