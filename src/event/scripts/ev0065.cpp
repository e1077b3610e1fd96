// Event 0x065: on the flying ship Lirra is held with the bird; the robot Q408 comes for the bird, she
// refuses and argues with him, the bird flies to him of its own accord, and Q408, unable to make sense of
// it, lets them go and tells them to escape. Started by the ship's scene of her story (act 3); staged from
// where she stands, and play resumes where the end phase puts her.
#include "content/lirraeventart.h"
#include "content/modules.h"
#include "event/event.h"
#include "event/eventcamera.h"
#include "event/evententity.h"
#include "event/eventmover.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirrascript.h"

#include "characters/players.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"
#include "vibration.h"

#include <cstdint>

namespace {

// Plays a long dialogue scene as one timed sequence, staged around the spot where Lirra stands
// when it begins. Ev0065Play stores that spot in g_ev0065At, and the helpers turn small offsets
// from it into camera eyes, walk targets and placements, so the spot has to be stored before any
// of them is used. The bird is held through a global handle and is moved by copying Lirra's
// placement, by carrying or by flights of its own. Ev0065End stops whatever still runs, releases
// the bird and Q408 and puts Lirra at a fixed resume point.
constexpr int32_t kEv0065Event = 0x065;
constexpr int32_t kEv0065Lirra = 0, kEv0065Q408 = 2;
constexpr int32_t kShipFlagsByte = 35;
// A mask, not a bit index: it is ORed into the story byte as it stands.
constexpr uint8_t kEv0065LetGoBit = 4;
// In stage coordinates, unlike the staging, which is relative to her start. Play's last step and
// End both use it, so the picture does not jump between the two.
constexpr VECTOR kEv0065Resume = {50.0f, 5.0f, 21.0f};
constexpr int32_t kEv0065ResumeAngle = 16384;
// The bird is created here, 500 units down, and stays out of the picture until BirdWithLirra
// brings it to her.
constexpr VECTOR kEv0065Park = {0.0f, -500.0f, 0.0f};
constexpr float kEv0065WalkSpeed = 0.75f, kWalkAccel = 0.06f;
constexpr int32_t kEv0065Stand = 2; // Q408's standing action, entry 2 of his table
constexpr int32_t kProcessingSound = 1326;

constexpr const char* kEv0065Lips = "Aiueoaiu";

TaskHandle g_ev0065Bird;
// Written once near the start of Play and constant afterwards. Moving it in mid-scene would shift
// every later camera and walk target.
VECTOR g_ev0065At;

Task* Ev0065Bird() {
    return EV_ObjectOf(&g_ev0065Bird);
}

// The sounds' fixed owners: high half 0x0CB8, low half the key.
const void* Ev0065Key(uint32_t k) {
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(0x0CB80000u | k));
}

VECTOR Ev0065At(float dx, float dy, float dz) {
    return {g_ev0065At.x + dx, g_ev0065At.y + dy, g_ev0065At.z + dz};
}

// The camera at the offset from where she started, looking at the entity (at its chest).
void Ev0065Look(int32_t easing, int32_t frames, float dx, float dy, float dz, Task* entity) {
    const VECTOR e = Ev0065At(dx, dy, dz);
    VECTOR t = entity != nullptr ? entity->work->position : g_ev0065At;
    // Raises the copy alone; the entity's own position stays as it is.
    t.y += 8.0f;
    CameraLook(easing, frames, e.x, e.y, e.z, t);
}

// Copies her position and all three angles once, with no offset. The bird does not stay attached,
// so this has to be called again after she has moved or turned. Does nothing if either of them is
// missing.
void BirdWithLirra(Task* lirra) {
    Task* bird = Ev0065Bird();
    if (bird == nullptr || lirra == nullptr) return;
    const VECTOR p = lirra->work->position;
    EV_SetPosition(bird, p.x, p.y, p.z);
    EV_SetAngle(bird, lirra->work->angle.x, lirra->work->angle.y, lirra->work->angle.z);
}

void Ev0065WalkTo(Task* entity, const VECTOR& p) {
    EV_MoveToPointEx(entity, p.x, p.y, p.z, kEv0065WalkSpeed, kWalkAccel);
}

// Speaks one line from start to end and returns when the message time is over, so the caller needs
// no wait for the line itself. A null speaker plays it without mouth movement. Play uses this for
// some of Lirra's lines; Q408's are written out, with no mouth call.
void Ev0065Say(Task* speaker, int32_t voice, int32_t line, int32_t frames) {
    if (speaker != nullptr) MouthOn(speaker, kEv0065Lips);
    EV_PlayVoice(voice);
    EV_ShowMsgWait(frames, LirraLine(kEv0065Event, line));
    if (speaker != nullptr) EV_StopMouth(speaker);
    EV_MsgClose();
}

void Ev0065Play() {
    // 1. Held on the ship with the bird.
    g_ev0065Bird = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kEv0065Lirra);
    LoadSEBank(96);
    Task* lirra = EV_GetCharacter(kEv0065Lirra);
    // Read after the reset and before anything is placed, as all offsets hang on it. Without a
    // character the origin stands in.
    g_ev0065At = lirra != nullptr ? lirra->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    Ev0065Look(1, 0, 0.0f, 40.0f, 60.0f, lirra);
    Ev0065Look(1, 120, 0.0f, 16.0f, 40.0f, lirra);
    LirraPlace(lirra, g_ev0065At.x, g_ev0065At.y, g_ev0065At.z, 61973);
    EV_Wait(1);
    SetLirra(lirra, 12, 1.0f, ScriptActionLoop, 1);
    // 50 units behind her start along z. His approach then runs through z offsets -38, -30 and -24
    // before he creeps the last 11.
    const VECTOR q408At = Ev0065At(0.0f, 0.0f, -50.0f);
    Task* q408 = EV_CreateCharacter(kEv0065Q408, Q408Main, q408At.x, q408At.y, q408At.z, 0, 0, 0);
    EV_Wait(1);
    SetQ408Entry(q408, kEv0065Stand, 0.5f, ScriptActionLoop, 1);
    EV_CreateObjectFunc(&g_ev0065Bird, EV_CreateWeldActorA, kEv0065Park.x, kEv0065Park.y, kEv0065Park.z, 0, 0,
                        0);
    EV_Wait(1);
    EV_SetGroundMode(Ev0065Bird(), 0);
    EV_Wait(1);
    // Has to follow her placement and the bird's creation, because it copies the one onto the
    // other.
    BirdWithLirra(lirra);
    SetShipBird(Ev0065Bird(), 5, 1.0f, ScriptActionLoop, 1);
    LirraPlace(q408, q408At.x, q408At.y, q408At.z, 49152);
    SetBGM(27);
    EV_Wait(150);

    // 2. A voice from the dark.
    Ev0065Look(1, 100, 20.0f, 12.0f, 30.0f, lirra);
    EV_Wait(120);
    EV_PlayVoice(885);
    EV_ShowMsg(LirraLine(kEv0065Event, 0));
    // Ties the message to the length of the recording, where most other lines use a fixed number
    // of frames.
    EV_WaitVoice();
    EV_MsgClose();

    // 3. She looks round at Q408.
    Ev0065Look(0, 0, -20.0f, 10.0f, 20.0f, lirra);
    EV_CameraPerspective(0, 1, 7282);
    Ev0065Look(0, 120, -24.0f, 12.0f, 10.0f, lirra);
    EV_Wait(90);
    EV_LookAtEntity(lirra, q408, 0.0f, 10.0f, 0.0f);
    EV_Wait(20);
    Ev0065Look(1, 80, -10.0f, 14.0f, 0.0f, q408);
    EV_Wait(100);

    // 4. He comes forward.
    EV_CameraPerspective(0, 1, 9102);
    Ev0065Look(1, 0, 0.0f, 12.0f, -20.0f, q408);
    Ev0065Look(0, 60, 6.0f, 12.0f, -24.0f, q408);
    EV_Wait(80);
    SetQ408(q408, 2, 1.0f, 0, 16);
    EV_WaitActions(q408);
    // Put back on his starting spot with a new angle before the walk, so the approach begins from
    // a known place.
    LirraPlace(q408, q408At.x, q408At.y, q408At.z, 0x8000);
    SetQ408Entry(q408, 3, 1.0f, ScriptActionLoop, 16);
    Ev0065WalkTo(q408, Ev0065At(0.0f, 0.0f, -38.0f));
    EV_Wait(60);
    // A new target is given after a fixed 60 frames without checking that he reached the first, so
    // his actual position may lie short of it.
    Ev0065WalkTo(q408, Ev0065At(0.0f, 0.0f, -30.0f));
    Ev0065Look(0, 0, 16.0f, 10.0f, -20.0f, q408);
    Ev0065Look(0, 90, 16.0f, 12.0f, -10.0f, q408);
    EV_Wait(90);
    Ev0065Look(0, 150, 10.0f, 14.0f, 10.0f, lirra);
    SetLirra(lirra, 11, 1.0f, ScriptActionLoop, 1);
    EV_Wait(120);

    // 5. Up to her.
    EV_CameraPerspective(0, 1, 12561);
    const VECTOR near = Ev0065At(0.0f, 0.0f, -30.0f);
    // Settles him on offset -30, the target of the walk before, whether or not he got there. This
    // falls together with the camera cut below, so a small correction does not show as a slide.
    LirraPlace(q408, near.x, near.y, near.z, 49152);
    Ev0065Look(1, 0, 30.0f, 20.0f, -10.0f, q408);
    Ev0065Look(1, 300, 24.0f, 14.0f, 0.0f, lirra);
    Ev0065WalkTo(q408, Ev0065At(0.0f, 0.0f, -24.0f));
    EV_WaitMove(q408);
    SetQ408(q408, 2, 1.0f, 0, 16);
    EV_WaitActions(q408);
    SetQ408Entry(q408, 1, 0.5f, 0, 16);
    // Queued behind the one-off entry set above, so he returns to standing when that has played
    // instead of cutting it short.
    QueueQ408Entry(q408, kEv0065Stand, 0.5f, ScriptActionLoop, 16);
    EV_SetAngle(q408, 0, 0x8000, 0);
    EV_Wait(60);

    // 6. What does he want?
    Ev0065Look(0, 0, 10.0f, 10.0f, 14.0f, lirra);
    Ev0065Look(0, 70, 8.0f, 10.0f, 12.0f, lirra);
    MouthOn(lirra, kEv0065Lips);
    EV_ShowMsg(LirraLine(kEv0065Event, 1));
    EV_PlayVoice(886);
    EV_Wait(40);
    EV_StopMouth(lirra);
    EV_MsgClose();
    SetShipBird(Ev0065Bird(), 6, 1.0f, 0, 0);
    EV_Wait(30);

    // 7. He demands the bird; she holds it close.
    EV_CameraPerspective(0, 1, 5461);
    Ev0065Look(0, 0, -6.0f, 12.0f, -4.0f, q408);
    Ev0065Look(0, 90, -8.0f, 12.0f, -2.0f, q408);
    EV_Wait(90);
    EV_PlayVoice(887);
    EV_ShowMsgWait(55, LirraLine(kEv0065Event, 2));
    EV_MsgClose();
    EV_CameraPerspective(0, 1, 3641);
    Ev0065Look(0, 0, 6.0f, 10.0f, 10.0f, lirra);
    SetLirra(lirra, 8, 1.0f, 0, 0);
    // Her action and the bird's are changed in pairs, 8 with 7 and then 10 with 8, so that the two
    // poses fit each other. Retiming one means retiming the other.
    SetShipBird(Ev0065Bird(), 7, 1.0f, 0, 0);
    EV_Wait(20);
    SetLirra(lirra, 10, 1.0f, ScriptActionLoop, 0);
    SetShipBird(Ev0065Bird(), 8, 1.0f, ScriptActionLoop, 0);
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(888);
    EV_ShowMsg(LirraLine(kEv0065Event, 3));
    EV_Wait(32);
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(10);

    // 8.
    Ev0065Look(0, 0, -6.0f, 12.0f, -6.0f, q408);
    EV_PlayVoice(889);
    EV_ShowMsgWait(60, LirraLine(kEv0065Event, 4));
    EV_MsgClose();
    EV_Wait(20);
    Ev0065Look(0, 0, 6.0f, 10.0f, 12.0f, lirra);
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(890);
    EV_ShowMsgWait(45, LirraLine(kEv0065Event, 5));
    EV_MsgClose();
    EV_StopMouth(lirra);
    EV_Wait(10);

    // 9. Why? She will not say.
    EV_CameraPerspective(0, 1, 5461);
    Ev0065Look(0, 0, 20.0f, 12.0f, -6.0f, q408);
    EV_SetAngle(lirra, 0, 0, 0);
    Ev0065Look(0, 70, 22.0f, 12.0f, -4.0f, q408);
    EV_PlayVoice(891);
    EV_ShowMsgWait(30, LirraLine(kEv0065Event, 6));
    EV_MsgClose();
    Ev0065Look(0, 20, 20.0f, 12.0f, 4.0f, lirra);
    EV_Wait(20);
    Ev0065Look(0, 300, 16.0f, 12.0f, 14.0f, lirra);
    EV_Wait(10);
    Ev0065Say(lirra, 892, 7, 60);

    // 10. Why does he want it?
    SetLirra(lirra, 9, 1.0f, 0, 0);
    SetShipBird(Ev0065Bird(), 9, 1.0f, 0, 0);
    // Gives the one-off pair above time to play before both switch to their looping actions; step
    // 7 does the same with a wait of 20.
    EV_Wait(31);
    SetLirra(lirra, 13, 1.0f, ScriptActionLoop, 0);
    SetShipBird(Ev0065Bird(), 10, 1.0f, ScriptActionLoop, 0);
    Ev0065Say(lirra, 893, 8, 90);
    // Brings the bird back to her exact position and angles, which may differ since she was turned
    // in step 9.
    BirdWithLirra(lirra);

    // 11. He cannot work it out; she fears for them and pleads.
    EV_CameraPerspective(0, 1, 9102);
    Ev0065Look(0, 0, -8.0f, 12.0f, -4.0f, q408);
    EV_PlayVoice(894);
    EV_ShowMsgWait(40, LirraLine(kEv0065Event, 9));
    EV_MsgClose();
    EV_Wait(40);
    EV_CameraPerspective(0, 1, 7282);
    Ev0065Look(0, 0, 6.0f, 10.0f, 12.0f, lirra);
    Ev0065Say(lirra, 895, 10, 40);
    EV_CameraPerspective(0, 60, 5461);
    EV_Wait(60);
    Ev0065Say(lirra, 896, 11, 90);
    Ev0065Look(0, 0, 12.0f, 10.0f, 8.0f, lirra);
    EV_Wait(60);
    Ev0065Say(lirra, 897, 12, 60);

    // 12. She steps towards him with the bird; he creeps up to her, 11 units in all.
    Ev0065Look(0, 70, 24.0f, 14.0f, -4.0f, q408);
    EV_ClearActions(lirra);
    SetLirra(lirra, 5, 1.0f, ScriptActionLoop, 0);
    const VECTOR step = Ev0065At(0.0f, 0.0f, -4.0f);
    Ev0065WalkTo(lirra, step);
    // This mover has no end of its own, so it must be stopped by hand before the bird is placed
    // any other way; EV_StopEntityMovers does that below.
    EV_CarryEntity(Ev0065Bird(), 0.0f, 0.0f, 0.0f, kEventMoverEndless, lirra);
    EV_Wait(20);
    EV_LookOff(q408);
    SetQ408Entry(q408, 29, 1.0f, ScriptActionLoop, 16);
    // A local copy carries the running position, so the steps add up from the value read here and
    // not from whatever his position is after each wait.
    VECTOR q = q408->work->position;
    // He is moved by hand, half a unit every 2 frames: 17 steps make 8.5 units and the 5 steps of
    // the second loop 2.5, 11 in all. From offset -24 that brings him to -13, 9 units from her
    // spot at -4. The split lets her stop and look up while he is still coming.
    for (int32_t i = 0; i < 17; ++i) {
        q.z += 0.5f;
        EV_SetPosition(q408, q.x, q.y, q.z);
        EV_Wait(2);
    }
    SetLirra(lirra, 13, 1.0f, ScriptActionLoop, 0);
    EV_LookAtEntity(lirra, q408, 0.0f, 14.0f, 0.0f);
    // Must come before BirdWithLirra, or the endless carry would still be acting on the bird after
    // it was placed.
    EV_StopEntityMovers(Ev0065Bird());
    BirdWithLirra(lirra);
    for (int32_t i = 0; i < 5; ++i) {
        q.z += 0.5f;
        EV_SetPosition(q408, q.x, q.y, q.z);
        EV_Wait(2);
    }
    EV_SetPosition(q408, q.x, q.y, q.z);
    SetQ408Entry(q408, kEv0065Stand, 1.0f, ScriptActionLoop, 16);
    EV_Wait(45);

    // 13. His flat answers.
    Ev0065Say(lirra, 898, 13, 90);
    EV_Wait(30);
    Ev0065Look(0, 0, -8.0f, 12.0f, -8.0f, q408);
    EV_Wait(45);
    // The same standing entry is set again with 2.5 in place of 1.0 while the processing sound
    // runs, then put back to 1.0 after the line. The next two answers repeat the pattern, each
    // with its own sound key so the three sounds are kept apart.
    SetQ408Entry(q408, kEv0065Stand, 2.5f, ScriptActionLoop, 16);
    PlaySETimed(kProcessingSound, Ev0065Key(1), 1, 0, 40);
    EV_PlayVoice(899);
    EV_ShowMsgWait(40, LirraLine(kEv0065Event, 14));
    EV_MsgClose();
    SetQ408Entry(q408, kEv0065Stand, 1.0f, ScriptActionLoop, 16);
    EV_Wait(30);
    EV_PlayVoice(900);
    SetQ408Entry(q408, kEv0065Stand, 2.5f, ScriptActionLoop, 16);
    PlaySETimed(kProcessingSound, Ev0065Key(2), 1, 0, 120);
    EV_ShowMsg(LirraLine(kEv0065Event, 15));
    // This answer holds its message until the voice ends; the answers before and after it use a
    // fixed 40 frames.
    EV_WaitVoice();
    EV_MsgClose();
    SetQ408Entry(q408, kEv0065Stand, 1.0f, ScriptActionLoop, 16);
    EV_Wait(30);
    SetQ408Entry(q408, kEv0065Stand, 2.5f, ScriptActionLoop, 16);
    EV_PlayVoice(901);
    PlaySETimed(kProcessingSound, Ev0065Key(3), 1, 0, 50);
    EV_ShowMsgWait(40, LirraLine(kEv0065Event, 16));
    EV_MsgClose();
    SetQ408Entry(q408, kEv0065Stand, 1.0f, ScriptActionLoop, 16);
    EV_Wait(20);

    // 14. Her sympathy.
    Ev0065Look(0, 0, 6.0f, 10.0f, 12.0f, lirra);
    EV_Wait(30);
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(902);
    EV_ShowMsgWait(30, LirraLine(kEv0065Event, 17));
    EV_StopMouth(lirra);
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(903);
    EV_ShowMsgWait(90, LirraLine(kEv0065Event, 18));
    EV_StopMouth(lirra);
    EV_MsgClose();

    // 15. The bird flies to him.
    Ev0065Look(0, 0, 20.0f, 16.0f, 0.0f, lirra);
    Ev0065Look(0, 60, 22.0f, 16.0f, -6.0f, q408);
    EV_Wait(30);
    SetShipBird(Ev0065Bird(), 3, 1.0f, ScriptActionLoop, 0);
    PlaySETimed(1336, Ev0065Key(4), 1, 0, 120);
    EV_Wait(30);
    EV_MsgClose();
    EV_CameraPerspective(0, 1, 12561);
    Ev0065Look(0, 0, 24.0f, 18.0f, -10.0f, q408);
    SetShipBird(Ev0065Bird(), 4, 1.0f, ScriptActionLoop, 0);
    // The flight goes from the bird's present place to a point 10 units above Q408's position, in
    // 60 frames. Both ends are copied first, so the path is fixed even if he moves. Without a bird
    // the step is skipped and the dialogue goes on.
    if (Task* bird = Ev0065Bird()) {
        const VECTOR from = bird->work->position;
        const VECTOR to = q408->work->position;
        EV_MoveEntity(bird, from.x, from.y, from.z, to.x, to.y + 10.0f, to.z, 60);
    }
    SetQ408Entry(q408, kEv0065Stand, 2.0f, ScriptActionLoop, 16);
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(904);
    EV_ShowMsg(LirraLine(kEv0065Event, 19));
    EV_StopMouth(lirra);
    EV_WaitVoice();
    EV_MsgClose();
    PlaySETimed(1337, Ev0065Key(5), 1, 0, 240);
    Ev0065Look(0, 60, 20.0f, 14.0f, 0.0f, lirra);
    EV_Wait(60);
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 0);
    EV_Wait(60);

    // 16. He turns it over, then tells them to escape.
    Ev0065Look(0, 0, -10.0f, 14.0f, -8.0f, q408);
    EV_CameraPerspective(0, 60, 9102);
    EV_Wait(60);
    EV_Wait(30);
    Ev0065Look(0, 0, 10.0f, 12.0f, -10.0f, q408);
    SetQ408Entry(q408, kEv0065Stand, 3.0f, ScriptActionLoop, 16);
    PlaySETimed(kProcessingSound, Ev0065Key(6), 1, 0, 150);
    Ev0065Look(0, 90, 14.0f, 12.0f, -8.0f, q408);
    EV_Wait(90);
    Ev0065Look(0, 0, 30.0f, 20.0f, -20.0f, q408);
    Ev0065Look(0, 180, 30.0f, 20.0f, -10.0f, q408);
    EV_Wait(60);
    SetQ408Entry(q408, 3, 1.0f, ScriptActionLoop, 0);
    // The spot he steps aside to, 10 units to the side and at the same depth as offset -24. The
    // camera move below is built on it and ends at offset (30, 20, -14) from her start.
    const VECTOR aside = Ev0065At(10.0f, 0.0f, -24.0f);
    Ev0065WalkTo(q408, aside);
    EV_Wait(30);
    EV_SetAngle(Ev0065Bird(), 0, 52007, 0);
    // Runs for 180 frames, longer than the wait and the spoken line that follow, so it keeps the
    // picture moving behind them until the next view takes over.
    CameraMoveTo(0, 180, aside.x + 20.0f, aside.y + 20.0f, aside.z + 10.0f);
    PlaySETimed(1334, Ev0065Key(7), 1, 0, 60);
    SetQ408Entry(q408, 0, 0.3f, ScriptActionLoop, 16);
    EV_Wait(60);
    EV_PlayVoice(905);
    EV_ShowMsgWait(60, LirraLine(kEv0065Event, 20));
    EV_MsgClose();

    // 17. Her disbelief; the ship shudders.
    EV_CameraPerspective(0, 1, 3641);
    Ev0065Look(0, 0, 6.0f, 10.0f, 12.0f, lirra);
    Ev0065Look(0, 20, 6.0f, 10.0f, 10.0f, lirra);
    EV_Wait(20);
    Ev0065Look(0, 80, 8.0f, 12.0f, 8.0f, lirra);
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(906);
    EV_ShowMsg(LirraLine(kEv0065Event, 21));
    EV_Wait(10);
    EV_StopMouth(lirra);
    EV_Wait(50);
    EV_MsgClose();
    EV_CameraPerspective(0, 1, 10012);
    Ev0065Look(0, 0, -10.0f, 14.0f, -10.0f, q408);
    Ev0065Look(0, 50, -12.0f, 14.0f, -8.0f, q408);
    SetQ408(q408, 1, 0.5f, 0, 32);
    EV_Wait(50);
    Ev0065Look(0, 80, -14.0f, 16.0f, -4.0f, q408);
    // Queued behind action 1, so it starts once that one-off has played. The action and its
    // texture list are passed directly here, without the helper used elsewhere for him.
    EV_QueueAction(q408, GetQ408EventAction(3), GetLinkedTexList("Q408"), 1.0f, ScriptActionLoop, 0);
    EV_Wait(30);
    // Taken just before the sound so that it comes from where he stands after stepping aside; the
    // later timed sound is placed at her starting spot instead.
    const VECTOR qp = q408->work->position;
    PlaySE3D(1333, nullptr, 0, 0, qp.x, qp.y, qp.z);
    EV_Wait(15);
    Ev0065Look(0, 0, 30.0f, 30.0f, 30.0f, lirra);
    // The byte is read and ORed so that its other bits survive: a value of 1 becomes 5, and a byte
    // that already has the bit stays as it is.
    SetStoryByte(kShipFlagsByte, GetStoryByte(kShipFlagsByte) | kEv0065LetGoBit);
    PlaySE3DTimed(1335, Ev0065Key(8), 1, 120, 120, g_ev0065At.x, g_ev0065At.y, g_ev0065At.z);
    StartVibration(0, 3);
    Ev0065Look(1, 120, 20.0f, 20.0f, 24.0f, lirra);
    EV_CameraPerspective(1, 120, 12561);
    EV_Wait(120);
    Ev0065Look(0, 270, 16.0f, 14.0f, 20.0f, lirra);
    EV_Wait(60);

    // 18. She goes to the bird.
    Ev0065Say(lirra, 907, 22, 60);
    EV_Wait(30);
    Ev0065Look(1, 120, 20.0f, 16.0f, -10.0f, lirra);
    EV_LookOff(lirra);
    SetLirraEntry(lirra, 45, 1.5f, ScriptActionLoop, 32);
    // One spot serves both of them: she walks to it while the bird flies to a point 10 units above
    // it. The wait below equals the bird's 80 frames of flight.
    const VECTOR toBird = Ev0065At(4.0f, 0.0f, -12.0f);
    Ev0065WalkTo(lirra, toBird);
    EV_SetAngle(Ev0065Bird(), 0, 16384, 0);
    EV_Wait(1);
    if (Task* bird = Ev0065Bird()) {
        const VECTOR from = bird->work->position;
        EV_MoveEntity(bird, from.x, from.y, from.z, toBird.x, toBird.y + 10.0f, toBird.z, 80);
    }
    EV_Wait(80);
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 1);
    EV_SetAngle(lirra, 0, 54348, 0);
    EV_LookAtEntity(lirra, q408, 0.0f, 14.0f, 0.0f);
    // Ends the bird's movement before it is turned, so the new angle is set on a resting bird.
    EV_StopEntityMovers(Ev0065Bird());
    EV_Wait(1);
    EV_SetAngle(Ev0065Bird(), 0, 49152, 0);
    EV_Wait(30);

    // 19. Danger ahead, and where the ship will soon be.
    EV_PlayVoice(908);
    // The message is left open on purpose of the flow: the next line follows it directly, and one
    // close after the second voice ends both.
    EV_ShowMsgWait(60, LirraLine(kEv0065Event, 23));
    EV_Wait(15);
    Ev0065Look(1, 150, -12.0f, 16.0f, -16.0f, q408);
    EV_Wait(45);
    EV_PlayVoice(909);
    EV_ShowMsgWait(120, LirraLine(kEv0065Event, 24));
    EV_WaitVoice();
    EV_MsgClose();

    // 20. Her thanks.
    EV_CameraPerspective(0, 1, 7282);
    Ev0065Look(0, 0, 10.0f, 12.0f, -2.0f, lirra);
    Ev0065Look(0, 250, 12.0f, 12.0f, 2.0f, lirra);
    EV_Wait(30);
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(910);
    EV_ShowMsg(LirraLine(kEv0065Event, 25));
    EV_WaitVoice();
    EV_StopMouth(lirra);
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(911);
    EV_ShowMsgWait(90, LirraLine(kEv0065Event, 26));
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(30);

    // 21. Her friendship.
    Ev0065Look(0, 0, 16.0f, 14.0f, 6.0f, lirra);
    EV_LookOff(lirra);
    Ev0065Look(0, 300, 14.0f, 14.0f, 0.0f, lirra);
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(912);
    EV_ShowMsgWait(80, LirraLine(kEv0065Event, 27));
    MouthOn(lirra, kEv0065Lips);
    EV_PlayVoice(913);
    EV_ShowMsgWait(60, LirraLine(kEv0065Event, 28));
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(20);

    // 22. Away with the bird.
    EV_SetAngle(Ev0065Bird(), 0, 16384, 0);
    EV_Wait(1);
    EV_ClearActions(lirra);
    Ev0065WalkTo(lirra, Ev0065At(30.0f, 0.0f, -12.0f));
    // Unlike the carry in step 12 this one is limited to 200 frames, and it holds the bird 12
    // units up and 2 along z from her instead of on her own position.
    EV_CarryEntity(Ev0065Bird(), 0.0f, 12.0f, 2.0f, 200, lirra);
    SetLirraEntry(lirra, 45, 2.0f, ScriptActionLoop, 16);
    EV_Wait(90);
    EV_CameraPerspective(0, 1, 12561);
    Ev0065Look(0, 0, 40.0f, 16.0f, 10.0f, lirra);
    // Her position is read and handed straight back, so this call changes her angle without moving
    // her. The run and the walk are then set again, towards a target 30 units further along x.
    const VECTOR lp = lirra->work->position;
    LirraPlace(lirra, lp.x, lp.y, lp.z, 0x8000);
    SetLirraEntry(lirra, 45, 2.0f, ScriptActionLoop, 16);
    Ev0065WalkTo(lirra, Ev0065At(60.0f, 0.0f, -12.0f));
    Ev0065Look(0, 80, 50.0f, 20.0f, 20.0f, lirra);
    EV_Wait(110);
    Ev0065Look(0, 0, 60.0f, 20.0f, 30.0f, lirra);
    Ev0065Look(0, 30, 62.0f, 22.0f, 30.0f, lirra);
    EV_Wait(20);
    // A jump to the resume point while the camera stays where it is; End places her there again
    // after its reset.
    EV_SetPosition(lirra, kEv0065Resume.x, kEv0065Resume.y, kEv0065Resume.z);
    EV_Wait(2);
}

// The movers are stopped first so that none can shift her after she is placed, and the reset comes
// before the placement so that it cannot undo it. Control is returned last, when she already
// stands at the resume point.
void Ev0065End() {
    EV_StopMovers();
    StopBGM();
    EV_ResetCharacter(kEv0065Lirra);
    LirraPlace(EV_GetCharacter(kEv0065Lirra), kEv0065Resume.x, kEv0065Resume.y, kEv0065Resume.z,
               kEv0065ResumeAngle);
    EV_FreeObject(&g_ev0065Bird);
    EV_DeleteCharacter(kEv0065Q408);
    EV_CameraEnd();
    EV_ControlOn();
}

// Phases other than play and end are ignored.
void ev0065_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0065Play();
    else if (phase == kEventPhaseEnd)
        Ev0065End();
}

// Two bird texture lists, closed by the pair of nulls that marks the end.
constexpr EventTexlistEntry kEv0065Texlists[] = {
    {"VER1_WING", &EventArchiveLists[kEventArchiveBird1]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {nullptr, nullptr},
};

} // namespace

// Needed because a const at namespace scope is otherwise local to this source file and could not
// be referred to from another one.
extern const EventHeader Ev0065Header;
const EventHeader Ev0065Header = {ev0065_Main, kEv0065Texlists};
