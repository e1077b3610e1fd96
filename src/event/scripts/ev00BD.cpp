// Event 0x0BD: in the robot factory (drawn 500 units above the fortress's floor) Q408 is carried along a
// jolting line and sees the elder robot; the picture comes up from black. Play resumes where the end
// phase puts him.
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/eventshow.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "sebank.h"
#include "task.h"

namespace {

// The text lookup in the play phase and the text list in the header both take this number, so the
// two stay in step.
constexpr int32_t kEv00BDEvent = 0x0BD;
constexpr int32_t kEv00BDSeRow = 107;
constexpr int32_t kFactoryMusic = 40;
constexpr int32_t kEv00BDStepSe = 1334;
// Added to the Y of each place and shot below. JoltHeight is the exception: its tables hold
// finished heights.
constexpr float kEv00BDLift = 500.0f;
constexpr int32_t kAlongLine = 16080;
constexpr float kLineStartX = -77.6f, kEv00BDLineZ = 0.0f;

// Both words are written by the play phase and handed to KillWord by the end phase, so they live
// outside either function.
TaskHandle g_ev00BDFloor;
TaskHandle g_ev00BDFade;

// The jolt of the line at step i (0-46) of his ride.
float JoltHeight(int32_t i) {
    // Absolute heights with the 500 of kEv00BDLift already in them; a change to the lift has to be
    // made in these two tables as well.
    constexpr float kFirst[15] = {501,    501,    501, 501, 501, 500.5f, 500.5f, 500,
                                  500.5f, 500.5f, 501, 501, 501, 501,    501};
    constexpr float kCycle[5] = {500.5f, 500.5f, 500, 501, 501};
    // After the 15 opening steps the five-step cycle repeats: step 17 takes kCycle[2], 500, and
    // step 46 takes kCycle[(46 - 15) % 5], entry 1, 500.5. A negative step would read before the
    // table.
    return i < 15 ? kFirst[i] : kCycle[(i - 15) % 5];
}

void Ev00BDPlay() {
    // Emptied before anything is created, so the end phase cannot find a handle left from an
    // earlier run.
    g_ev00BDFloor = g_ev00BDFade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv00BDSeRow);
    EV_AllocSoundSlots(2);
    SetBGM(kFactoryMusic);
    g_ev00BDFade = MakeTaskHandle(EV_CreateFade(-0.01f, 1.0f, 0.0f, 0.0f, 0.0f));
    EV_CreateFactoryScenery();
    Task* player = EV_GetCharacter(0);
    g_ev00BDFloor = MakeTaskHandle(EV_CreateEntityFloor(player, kEv00BDLift));
    Place(player, -20.0f, kEv00BDLift, kEv00BDLineZ, kAlongLine);
    EV_CameraMove(1, 0, -60.0f, kEv00BDLift + 25.0f, kEv00BDLineZ + 50.0f);
    EV_CameraTurn(1, 0, 62000, 30000, 1280);
    EV_CameraTurn(1, 110, 62000, 36000, 1280);
    SetEntry(player, 3, 0.6f, 1, 0);
    EV_PlaySE(kEv00BDStepSe, 128, 0, 0);
    EV_Wait(20);

    EV_MoveToPointEx(player, 20.0f, kEv00BDLift, kEv00BDLineZ, 0.45f, 0.1f);
    // The fixed wait gives the shot at least 110 frames; EV_WaitMove then holds it until the walk
    // is really over.
    EV_Wait(110);
    EV_WaitMove(player);

    SetEntry(player, 0, 0.6f, 1, 8);
    EV_CameraMove(1, 0, 60.0f, kEv00BDLift + 20.0f, kEv00BDLineZ + 40.0f);
    EV_CameraTurn(1, 0, 63000, 40000, 1280);
    CameraLook(1, 100, 50.0f, kEv00BDLift + 18.0f, kEv00BDLineZ + 35.0f, player);
    EV_Wait(50);
    SetAct(player, 'Q', 8, 0.4f, 0, 16);
    EV_Wait(50);

    CameraLook(0, 110, 45.0f, kEv00BDLift + 15.0f, kEv00BDLineZ + 30.0f, player);
    EV_WaitActions(player);
    EV_ClearActions(player);
    // The turn is acted first and written to his angle afterwards: kAlongLine less 0x4000 is 16080
    // - 16384 = -304, which is 65232 in 16 bits.
    EV_SetAngle(player, 0, 65232, 0);
    SetEntry(player, 0, 1.0f, 1, 0);
    EV_Wait(105);

    SetAct(player, 'Q', 7, 0.8f, 0, 0);
    Cut(30.0f, kEv00BDLift + 12.0f, kEv00BDLineZ + 20.0f, 63000, 40000);
    EV_CameraMove(1, 7, 28.0f, kEv00BDLift + 12.0f, kEv00BDLineZ + 18.0f);
    EV_Wait(40);

    // Undoes the turn above, so that he faces along the line again.
    EV_SetAngle(player, 0, kAlongLine, 0);
    EV_ClearActions(player);
    EV_CameraMove(1, 0, 0.0f, kEv00BDLift + 40.0f, kEv00BDLineZ + 60.0f);
    EV_CameraTurn(1, 0, 61000, 49152, 4352);
    CameraTo(0, 105, -20.0f, kEv00BDLift + 35.0f, kEv00BDLineZ + 55.0f, 61000, 49152);
    EV_Wait(105);
    EV_CameraMove(0, 85, -40.0f, kEv00BDLift + 30.0f, kEv00BDLineZ + 50.0f);
    EV_Wait(85);

    // Onto the line.
    Place(player, kLineStartX, kEv00BDLift + 1.0f, kEv00BDLineZ, kAlongLine);
    SetEntry(player, 3, 0.6f, 1, 8);
    Cut(-60.0f, kEv00BDLift + 12.0f, kEv00BDLineZ + 25.0f, 63000, 36000);
    EV_CameraMove(0, 90, -70.0f, kEv00BDLift + 12.0f, kEv00BDLineZ + 22.0f);
    EV_CameraTurn(0, 87, 63000, 40000, 0);
    EV_Wait(86);
    EV_CameraTurn(1, 114, 63500, 44000, 1024);
    EV_Wait(4);
    EV_CameraMove(0, 130, -80.0f, kEv00BDLift + 12.0f, kEv00BDLineZ + 20.0f);
    EV_Wait(130);
    CameraTo(0, 140, -90.0f, kEv00BDLift + 14.0f, kEv00BDLineZ + 22.0f, 63000, 46000);
    EV_Wait(70);

    // He names the elder robot while the line jolts him along.
    EV_PlayVoice(1240);
    EV_ShowMsg(Q408Line(kEv00BDEvent, 0));
    constexpr int32_t kSteps = 47;
    // Step 0 gives X -77.6 and Y 501, the spot where he was just placed, so the ride starts
    // without a jump. Step 46 ends at X -86.8. The waits add up to 46 * 2 + 4 = 96 frames.
    for (int32_t i = 0; i < kSteps; ++i) {
        const float x = kLineStartX - 0.2f * static_cast<float>(i);
        EV_SetPosition(player, x, JoltHeight(i), kEv00BDLineZ);
        if (i == 44) SetEntry(player, 0, 0.4f, 1, 12); // at X -86.4
        EV_Wait(i + 1 < kSteps ? 2 : 4);
    }

    CameraTo(0, 80, -100.0f, kEv00BDLift + 16.0f, kEv00BDLineZ + 25.0f, 63000, 48000);
    EV_Wait(90);
    SetAct(player, 'Q', 12, 1.1f, 1, 12);
    EV_Wait(1);
    Cut(-110.0f, kEv00BDLift + 20.0f, kEv00BDLineZ + 30.0f, 62500, 50000);
    EV_CameraMove(0, 140, -115.0f, kEv00BDLift + 22.0f, kEv00BDLineZ + 35.0f);
    EV_Wait(95);
    // The line has stayed open through the ride and the two shots after it, 96 + 90 + 1 + 95 = 282
    // frames.
    EV_MsgClose();
    EV_Wait(100);
}

void Ev00BDEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(0);
    EV_DeleteFactoryScenery();
    KillWord(g_ev00BDFade);
    Task* player = EV_GetCharacter(0);
    // He is put down at Y 0 before the floor made for him at 500 is removed. This also follows
    // EV_ResetCharacter, so the resume point has the last word.
    EV_SetPosition(player, 62.8f, 0.0f, 194.0f);
    EV_SetAngle(player, 60568, 35589, 0);
    KillWord(g_ev00BDFloor);
    EV_FreeSoundSlots();
    EV_Wait(1);
}

void ev00BD_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00BDPlay();
    else if (phase == kEventPhaseEnd)
        Ev00BDEnd();
}

} // namespace

// A const object at namespace scope has internal linkage in C++; this declaration is what lets
// other files refer to the header.
extern const EventHeader Ev00BDHeader;
const EventHeader Ev00BDHeader = {ev00BD_Main, Q408Texlists(kEv00BDEvent)};
