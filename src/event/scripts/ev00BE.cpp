// Event 0x0BE: inside the fortress Q408 walks into a room and finds that it is the wrong one.
#include "event/event.h"
#include "event/scripts/q408script.h"
#include "lib3d/trig.h"
#include "music.h"
#include "task.h"

namespace {

constexpr int32_t kEv00BEEvent = 0x0BE;
constexpr int32_t kEv00BETheme = 91;
constexpr int32_t kEv00BEWalk = 3; // his walk in his action table
// Used both as the angle he is given and as the direction of his walk, so he moves the way he
// faces.
constexpr int32_t kFacing = 43089;

void Ev00BEPlay() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(kEv00BETheme);
    Task* player = EV_GetCharacter(0);
    // Without a character the shots are laid out around the origin, and the work data is not
    // touched.
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    Place(player, at.x, at.y, at.z, kFacing);
    Cut(at.x - 20.0f, at.y + 15.0f, at.z - 20.0f, 63000, 8000);
    EV_ClearActions(player);
    QueueEntry(player, kEv00BEWalk, 0.7f, 1, 1);
    // Into the room: 40 along his facing.
    EV_MoveToPointEx(player, at.x + 40.0f * hxCos(kFacing), at.y, at.z + 40.0f * hxSin(kFacing), 0.8f, 0.06f);
    EV_CameraMove(1, 40, at.x - 10.0f, at.y + 18.0f, at.z - 10.0f);
    EV_CameraAimEntity(1, 0, player, 0.0f, 15.0f, 0.0f, 256);
    EV_WaitMove(player);

    // The aim is released before the next cut, which brings its own angles.
    EV_CameraAimOff();
    SetEntry(player, 2, 0.6f, 1, 16);
    EV_Wait(60);

    // Read again because he has walked since; the close shots are offset from where he stopped,
    // not from where he came in.
    const VECTOR now = player != nullptr ? player->work->position : at;
    Cut(now.x + 25.0f, now.y + 12.0f, now.z + 25.0f, 63500, 40000);
    EV_CameraMove(1, 160, now.x + 18.0f, now.y + 12.0f, now.z + 18.0f);
    EV_CameraTurn(0, 0, 63500, 40000, 0);
    EV_ShowMsgWait(100, Q408Line(kEv00BEEvent, 0));
    EV_MsgTextOut();
    EV_Wait(30);

    // The wrong room.
    EV_PlayVoice(1241);
    EV_ShowMsgWait(80, Q408Line(kEv00BEEvent, 1));
    EV_Wait(90);
    EV_MsgTextOut();
}

// The play phase takes no sound slots and keeps no handles, so camera, control and character are
// what has to be given back.
void Ev00BEEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(0);
}

void ev00BE_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00BEPlay();
    else if (phase == kEventPhaseEnd)
        Ev00BEEnd();
}

} // namespace

extern const EventHeader Ev00BEHeader;
const EventHeader Ev00BEHeader = {ev00BE_Main, Q408Texlists(kEv00BEEvent)};
