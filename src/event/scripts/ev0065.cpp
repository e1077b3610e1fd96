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

constexpr int32_t kEvent = 0x065;
constexpr int32_t kLirra = 0, kQ408 = 2;
constexpr int32_t kShipFlagsByte = 35;
constexpr uint8_t kLetGoBit = 4;
constexpr VECTOR kResume = {50.0f, 5.0f, 21.0f};
constexpr int32_t kResumeAngle = 16384;
constexpr VECTOR kPark = {0.0f, -500.0f, 0.0f};
constexpr float kWalkSpeed = 0.75f, kWalkAccel = 0.06f;
constexpr int32_t kStand = 2; // Q408's standing action, entry 2 of his table
constexpr int32_t kProcessingSound = 1326;

constexpr const char* kLips = "Aiueoaiu";

TaskHandle g_bird;
VECTOR g_at;

Task* Bird() {
    return EV_ObjectOf(&g_bird);
}

// The sounds' fixed owners: high half 0x0CB8, low half the key.
const void* Key(uint32_t k) {
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(0x0CB80000u | k));
}

VECTOR At(float dx, float dy, float dz) {
    return {g_at.x + dx, g_at.y + dy, g_at.z + dz};
}

// The camera at the offset from where she started, looking at the entity (at its chest).
void Look(int32_t easing, int32_t frames, float dx, float dy, float dz, Task* entity) {
    const VECTOR e = At(dx, dy, dz);
    VECTOR t = entity != nullptr ? entity->work->position : g_at;
    t.y += 8.0f;
    CameraLook(easing, frames, e.x, e.y, e.z, t);
}

void BirdWithLirra(Task* lirra) {
    Task* bird = Bird();
    if (bird == nullptr || lirra == nullptr) return;
    const VECTOR p = lirra->work->position;
    EV_SetPosition(bird, p.x, p.y, p.z);
    EV_SetAngle(bird, lirra->work->angle.x, lirra->work->angle.y, lirra->work->angle.z);
}

void WalkTo(Task* entity, const VECTOR& p) {
    EV_MoveToPointEx(entity, p.x, p.y, p.z, kWalkSpeed, kWalkAccel);
}

void Say(Task* speaker, int32_t voice, int32_t line, int32_t frames) {
    if (speaker != nullptr) MouthOn(speaker, kLips);
    EV_PlayVoice(voice);
    EV_ShowMsgWait(frames, LirraLine(kEvent, line));
    if (speaker != nullptr) EV_StopMouth(speaker);
    EV_MsgClose();
}

void Play() {
    // 1. Held on the ship with the bird.
    g_bird = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kLirra);
    LoadSEBank(96);
    Task* lirra = EV_GetCharacter(kLirra);
    g_at = lirra != nullptr ? lirra->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    Look(1, 0, 0.0f, 40.0f, 60.0f, lirra);
    Look(1, 120, 0.0f, 16.0f, 40.0f, lirra);
    LirraPlace(lirra, g_at.x, g_at.y, g_at.z, 61973);
    EV_Wait(1);
    SetLirra(lirra, 12, 1.0f, ScriptActionLoop, 1);
    const VECTOR q408At = At(0.0f, 0.0f, -50.0f);
    Task* q408 = EV_CreateCharacter(kQ408, Q408Main, q408At.x, q408At.y, q408At.z, 0, 0, 0);
    EV_Wait(1);
    SetQ408Entry(q408, kStand, 0.5f, ScriptActionLoop, 1);
    EV_CreateObjectFunc(&g_bird, EV_CreateWeldActorA, kPark.x, kPark.y, kPark.z, 0, 0, 0);
    EV_Wait(1);
    EV_SetGroundMode(Bird(), 0);
    EV_Wait(1);
    BirdWithLirra(lirra);
    SetShipBird(Bird(), 5, 1.0f, ScriptActionLoop, 1);
    LirraPlace(q408, q408At.x, q408At.y, q408At.z, 49152);
    SetBGM(27);
    EV_Wait(150);

    // 2. A voice from the dark.
    Look(1, 100, 20.0f, 12.0f, 30.0f, lirra);
    EV_Wait(120);
    EV_PlayVoice(885);
    EV_ShowMsg(LirraLine(kEvent, 0));
    EV_WaitVoice();
    EV_MsgClose();

    // 3. She looks round at Q408.
    Look(0, 0, -20.0f, 10.0f, 20.0f, lirra);
    EV_CameraPerspective(0, 1, 7282);
    Look(0, 120, -24.0f, 12.0f, 10.0f, lirra);
    EV_Wait(90);
    EV_LookAtEntity(lirra, q408, 0.0f, 10.0f, 0.0f);
    EV_Wait(20);
    Look(1, 80, -10.0f, 14.0f, 0.0f, q408);
    EV_Wait(100);

    // 4. He comes forward.
    EV_CameraPerspective(0, 1, 9102);
    Look(1, 0, 0.0f, 12.0f, -20.0f, q408);
    Look(0, 60, 6.0f, 12.0f, -24.0f, q408);
    EV_Wait(80);
    SetQ408(q408, 2, 1.0f, 0, 16);
    EV_WaitActions(q408);
    LirraPlace(q408, q408At.x, q408At.y, q408At.z, 0x8000);
    SetQ408Entry(q408, 3, 1.0f, ScriptActionLoop, 16);
    WalkTo(q408, At(0.0f, 0.0f, -38.0f));
    EV_Wait(60);
    WalkTo(q408, At(0.0f, 0.0f, -30.0f));
    Look(0, 0, 16.0f, 10.0f, -20.0f, q408);
    Look(0, 90, 16.0f, 12.0f, -10.0f, q408);
    EV_Wait(90);
    Look(0, 150, 10.0f, 14.0f, 10.0f, lirra);
    SetLirra(lirra, 11, 1.0f, ScriptActionLoop, 1);
    EV_Wait(120);

    // 5. Up to her.
    EV_CameraPerspective(0, 1, 12561);
    const VECTOR near = At(0.0f, 0.0f, -30.0f);
    LirraPlace(q408, near.x, near.y, near.z, 49152);
    Look(1, 0, 30.0f, 20.0f, -10.0f, q408);
    Look(1, 300, 24.0f, 14.0f, 0.0f, lirra);
    WalkTo(q408, At(0.0f, 0.0f, -24.0f));
    EV_WaitMove(q408);
    SetQ408(q408, 2, 1.0f, 0, 16);
    EV_WaitActions(q408);
    SetQ408Entry(q408, 1, 0.5f, 0, 16);
    QueueQ408Entry(q408, kStand, 0.5f, ScriptActionLoop, 16);
    EV_SetAngle(q408, 0, 0x8000, 0);
    EV_Wait(60);

    // 6. What does he want?
    Look(0, 0, 10.0f, 10.0f, 14.0f, lirra);
    Look(0, 70, 8.0f, 10.0f, 12.0f, lirra);
    MouthOn(lirra, kLips);
    EV_ShowMsg(LirraLine(kEvent, 1));
    EV_PlayVoice(886);
    EV_Wait(40);
    EV_StopMouth(lirra);
    EV_MsgClose();
    SetShipBird(Bird(), 6, 1.0f, 0, 0);
    EV_Wait(30);

    // 7. He demands the bird; she holds it close.
    EV_CameraPerspective(0, 1, 5461);
    Look(0, 0, -6.0f, 12.0f, -4.0f, q408);
    Look(0, 90, -8.0f, 12.0f, -2.0f, q408);
    EV_Wait(90);
    EV_PlayVoice(887);
    EV_ShowMsgWait(55, LirraLine(kEvent, 2));
    EV_MsgClose();
    EV_CameraPerspective(0, 1, 3641);
    Look(0, 0, 6.0f, 10.0f, 10.0f, lirra);
    SetLirra(lirra, 8, 1.0f, 0, 0);
    SetShipBird(Bird(), 7, 1.0f, 0, 0);
    EV_Wait(20);
    SetLirra(lirra, 10, 1.0f, ScriptActionLoop, 0);
    SetShipBird(Bird(), 8, 1.0f, ScriptActionLoop, 0);
    MouthOn(lirra, kLips);
    EV_PlayVoice(888);
    EV_ShowMsg(LirraLine(kEvent, 3));
    EV_Wait(32);
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(10);

    // 8.
    Look(0, 0, -6.0f, 12.0f, -6.0f, q408);
    EV_PlayVoice(889);
    EV_ShowMsgWait(60, LirraLine(kEvent, 4));
    EV_MsgClose();
    EV_Wait(20);
    Look(0, 0, 6.0f, 10.0f, 12.0f, lirra);
    MouthOn(lirra, kLips);
    EV_PlayVoice(890);
    EV_ShowMsgWait(45, LirraLine(kEvent, 5));
    EV_MsgClose();
    EV_StopMouth(lirra);
    EV_Wait(10);

    // 9. Why? She will not say.
    EV_CameraPerspective(0, 1, 5461);
    Look(0, 0, 20.0f, 12.0f, -6.0f, q408);
    EV_SetAngle(lirra, 0, 0, 0);
    Look(0, 70, 22.0f, 12.0f, -4.0f, q408);
    EV_PlayVoice(891);
    EV_ShowMsgWait(30, LirraLine(kEvent, 6));
    EV_MsgClose();
    Look(0, 20, 20.0f, 12.0f, 4.0f, lirra);
    EV_Wait(20);
    Look(0, 300, 16.0f, 12.0f, 14.0f, lirra);
    EV_Wait(10);
    Say(lirra, 892, 7, 60);

    // 10. Why does he want it?
    SetLirra(lirra, 9, 1.0f, 0, 0);
    SetShipBird(Bird(), 9, 1.0f, 0, 0);
    EV_Wait(31);
    SetLirra(lirra, 13, 1.0f, ScriptActionLoop, 0);
    SetShipBird(Bird(), 10, 1.0f, ScriptActionLoop, 0);
    Say(lirra, 893, 8, 90);
    BirdWithLirra(lirra);

    // 11. He cannot work it out; she fears for them and pleads.
    EV_CameraPerspective(0, 1, 9102);
    Look(0, 0, -8.0f, 12.0f, -4.0f, q408);
    EV_PlayVoice(894);
    EV_ShowMsgWait(40, LirraLine(kEvent, 9));
    EV_MsgClose();
    EV_Wait(40);
    EV_CameraPerspective(0, 1, 7282);
    Look(0, 0, 6.0f, 10.0f, 12.0f, lirra);
    Say(lirra, 895, 10, 40);
    EV_CameraPerspective(0, 60, 5461);
    EV_Wait(60);
    Say(lirra, 896, 11, 90);
    Look(0, 0, 12.0f, 10.0f, 8.0f, lirra);
    EV_Wait(60);
    Say(lirra, 897, 12, 60);

    // 12. She steps towards him with the bird; he creeps up to her, 11 units in all.
    Look(0, 70, 24.0f, 14.0f, -4.0f, q408);
    EV_ClearActions(lirra);
    SetLirra(lirra, 5, 1.0f, ScriptActionLoop, 0);
    const VECTOR step = At(0.0f, 0.0f, -4.0f);
    WalkTo(lirra, step);
    EV_CarryEntity(Bird(), 0.0f, 0.0f, 0.0f, kEventMoverEndless, lirra);
    EV_Wait(20);
    EV_LookOff(q408);
    SetQ408Entry(q408, 29, 1.0f, ScriptActionLoop, 16);
    VECTOR q = q408->work->position;
    for (int32_t i = 0; i < 17; ++i) {
        q.z += 0.5f;
        EV_SetPosition(q408, q.x, q.y, q.z);
        EV_Wait(2);
    }
    SetLirra(lirra, 13, 1.0f, ScriptActionLoop, 0);
    EV_LookAtEntity(lirra, q408, 0.0f, 14.0f, 0.0f);
    EV_StopEntityMovers(Bird());
    BirdWithLirra(lirra);
    for (int32_t i = 0; i < 5; ++i) {
        q.z += 0.5f;
        EV_SetPosition(q408, q.x, q.y, q.z);
        EV_Wait(2);
    }
    EV_SetPosition(q408, q.x, q.y, q.z);
    SetQ408Entry(q408, kStand, 1.0f, ScriptActionLoop, 16);
    EV_Wait(45);

    // 13. His flat answers.
    Say(lirra, 898, 13, 90);
    EV_Wait(30);
    Look(0, 0, -8.0f, 12.0f, -8.0f, q408);
    EV_Wait(45);
    SetQ408Entry(q408, kStand, 2.5f, ScriptActionLoop, 16);
    PlaySETimed(kProcessingSound, Key(1), 1, 0, 40);
    EV_PlayVoice(899);
    EV_ShowMsgWait(40, LirraLine(kEvent, 14));
    EV_MsgClose();
    SetQ408Entry(q408, kStand, 1.0f, ScriptActionLoop, 16);
    EV_Wait(30);
    EV_PlayVoice(900);
    SetQ408Entry(q408, kStand, 2.5f, ScriptActionLoop, 16);
    PlaySETimed(kProcessingSound, Key(2), 1, 0, 120);
    EV_ShowMsg(LirraLine(kEvent, 15));
    EV_WaitVoice();
    EV_MsgClose();
    SetQ408Entry(q408, kStand, 1.0f, ScriptActionLoop, 16);
    EV_Wait(30);
    SetQ408Entry(q408, kStand, 2.5f, ScriptActionLoop, 16);
    EV_PlayVoice(901);
    PlaySETimed(kProcessingSound, Key(3), 1, 0, 50);
    EV_ShowMsgWait(40, LirraLine(kEvent, 16));
    EV_MsgClose();
    SetQ408Entry(q408, kStand, 1.0f, ScriptActionLoop, 16);
    EV_Wait(20);

    // 14. Her sympathy.
    Look(0, 0, 6.0f, 10.0f, 12.0f, lirra);
    EV_Wait(30);
    MouthOn(lirra, kLips);
    EV_PlayVoice(902);
    EV_ShowMsgWait(30, LirraLine(kEvent, 17));
    EV_StopMouth(lirra);
    MouthOn(lirra, kLips);
    EV_PlayVoice(903);
    EV_ShowMsgWait(90, LirraLine(kEvent, 18));
    EV_StopMouth(lirra);
    EV_MsgClose();

    // 15. The bird flies to him.
    Look(0, 0, 20.0f, 16.0f, 0.0f, lirra);
    Look(0, 60, 22.0f, 16.0f, -6.0f, q408);
    EV_Wait(30);
    SetShipBird(Bird(), 3, 1.0f, ScriptActionLoop, 0);
    PlaySETimed(1336, Key(4), 1, 0, 120);
    EV_Wait(30);
    EV_MsgClose();
    EV_CameraPerspective(0, 1, 12561);
    Look(0, 0, 24.0f, 18.0f, -10.0f, q408);
    SetShipBird(Bird(), 4, 1.0f, ScriptActionLoop, 0);
    if (Task* bird = Bird()) {
        const VECTOR from = bird->work->position;
        const VECTOR to = q408->work->position;
        EV_MoveEntity(bird, from.x, from.y, from.z, to.x, to.y + 10.0f, to.z, 60);
    }
    SetQ408Entry(q408, kStand, 2.0f, ScriptActionLoop, 16);
    MouthOn(lirra, kLips);
    EV_PlayVoice(904);
    EV_ShowMsg(LirraLine(kEvent, 19));
    EV_StopMouth(lirra);
    EV_WaitVoice();
    EV_MsgClose();
    PlaySETimed(1337, Key(5), 1, 0, 240);
    Look(0, 60, 20.0f, 14.0f, 0.0f, lirra);
    EV_Wait(60);
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 0);
    EV_Wait(60);

    // 16. He turns it over, then tells them to escape.
    Look(0, 0, -10.0f, 14.0f, -8.0f, q408);
    EV_CameraPerspective(0, 60, 9102);
    EV_Wait(60);
    EV_Wait(30);
    Look(0, 0, 10.0f, 12.0f, -10.0f, q408);
    SetQ408Entry(q408, kStand, 3.0f, ScriptActionLoop, 16);
    PlaySETimed(kProcessingSound, Key(6), 1, 0, 150);
    Look(0, 90, 14.0f, 12.0f, -8.0f, q408);
    EV_Wait(90);
    Look(0, 0, 30.0f, 20.0f, -20.0f, q408);
    Look(0, 180, 30.0f, 20.0f, -10.0f, q408);
    EV_Wait(60);
    SetQ408Entry(q408, 3, 1.0f, ScriptActionLoop, 0);
    const VECTOR aside = At(10.0f, 0.0f, -24.0f);
    WalkTo(q408, aside);
    EV_Wait(30);
    EV_SetAngle(Bird(), 0, 52007, 0);
    CameraMoveTo(0, 180, aside.x + 20.0f, aside.y + 20.0f, aside.z + 10.0f);
    PlaySETimed(1334, Key(7), 1, 0, 60);
    SetQ408Entry(q408, 0, 0.3f, ScriptActionLoop, 16);
    EV_Wait(60);
    EV_PlayVoice(905);
    EV_ShowMsgWait(60, LirraLine(kEvent, 20));
    EV_MsgClose();

    // 17. Her disbelief; the ship shudders.
    EV_CameraPerspective(0, 1, 3641);
    Look(0, 0, 6.0f, 10.0f, 12.0f, lirra);
    Look(0, 20, 6.0f, 10.0f, 10.0f, lirra);
    EV_Wait(20);
    Look(0, 80, 8.0f, 12.0f, 8.0f, lirra);
    MouthOn(lirra, kLips);
    EV_PlayVoice(906);
    EV_ShowMsg(LirraLine(kEvent, 21));
    EV_Wait(10);
    EV_StopMouth(lirra);
    EV_Wait(50);
    EV_MsgClose();
    EV_CameraPerspective(0, 1, 10012);
    Look(0, 0, -10.0f, 14.0f, -10.0f, q408);
    Look(0, 50, -12.0f, 14.0f, -8.0f, q408);
    SetQ408(q408, 1, 0.5f, 0, 32);
    EV_Wait(50);
    Look(0, 80, -14.0f, 16.0f, -4.0f, q408);
    EV_QueueAction(q408, GetQ408EventAction(3), GetLinkedTexList("Q408"), 1.0f, ScriptActionLoop, 0);
    EV_Wait(30);
    const VECTOR qp = q408->work->position;
    PlaySE3D(1333, nullptr, 0, 0, qp.x, qp.y, qp.z);
    EV_Wait(15);
    Look(0, 0, 30.0f, 30.0f, 30.0f, lirra);
    SetStoryByte(kShipFlagsByte, GetStoryByte(kShipFlagsByte) | kLetGoBit);
    PlaySE3DTimed(1335, Key(8), 1, 120, 120, g_at.x, g_at.y, g_at.z);
    StartVibration(0, 3);
    Look(1, 120, 20.0f, 20.0f, 24.0f, lirra);
    EV_CameraPerspective(1, 120, 12561);
    EV_Wait(120);
    Look(0, 270, 16.0f, 14.0f, 20.0f, lirra);
    EV_Wait(60);

    // 18. She goes to the bird.
    Say(lirra, 907, 22, 60);
    EV_Wait(30);
    Look(1, 120, 20.0f, 16.0f, -10.0f, lirra);
    EV_LookOff(lirra);
    SetLirraEntry(lirra, 45, 1.5f, ScriptActionLoop, 32);
    const VECTOR toBird = At(4.0f, 0.0f, -12.0f);
    WalkTo(lirra, toBird);
    EV_SetAngle(Bird(), 0, 16384, 0);
    EV_Wait(1);
    if (Task* bird = Bird()) {
        const VECTOR from = bird->work->position;
        EV_MoveEntity(bird, from.x, from.y, from.z, toBird.x, toBird.y + 10.0f, toBird.z, 80);
    }
    EV_Wait(80);
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 1);
    EV_SetAngle(lirra, 0, 54348, 0);
    EV_LookAtEntity(lirra, q408, 0.0f, 14.0f, 0.0f);
    EV_StopEntityMovers(Bird());
    EV_Wait(1);
    EV_SetAngle(Bird(), 0, 49152, 0);
    EV_Wait(30);

    // 19. Danger ahead, and where the ship will soon be.
    EV_PlayVoice(908);
    EV_ShowMsgWait(60, LirraLine(kEvent, 23));
    EV_Wait(15);
    Look(1, 150, -12.0f, 16.0f, -16.0f, q408);
    EV_Wait(45);
    EV_PlayVoice(909);
    EV_ShowMsgWait(120, LirraLine(kEvent, 24));
    EV_WaitVoice();
    EV_MsgClose();

    // 20. Her thanks.
    EV_CameraPerspective(0, 1, 7282);
    Look(0, 0, 10.0f, 12.0f, -2.0f, lirra);
    Look(0, 250, 12.0f, 12.0f, 2.0f, lirra);
    EV_Wait(30);
    MouthOn(lirra, kLips);
    EV_PlayVoice(910);
    EV_ShowMsg(LirraLine(kEvent, 25));
    EV_WaitVoice();
    EV_StopMouth(lirra);
    MouthOn(lirra, kLips);
    EV_PlayVoice(911);
    EV_ShowMsgWait(90, LirraLine(kEvent, 26));
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(30);

    // 21. Her friendship.
    Look(0, 0, 16.0f, 14.0f, 6.0f, lirra);
    EV_LookOff(lirra);
    Look(0, 300, 14.0f, 14.0f, 0.0f, lirra);
    MouthOn(lirra, kLips);
    EV_PlayVoice(912);
    EV_ShowMsgWait(80, LirraLine(kEvent, 27));
    MouthOn(lirra, kLips);
    EV_PlayVoice(913);
    EV_ShowMsgWait(60, LirraLine(kEvent, 28));
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(20);

    // 22. Away with the bird.
    EV_SetAngle(Bird(), 0, 16384, 0);
    EV_Wait(1);
    EV_ClearActions(lirra);
    WalkTo(lirra, At(30.0f, 0.0f, -12.0f));
    EV_CarryEntity(Bird(), 0.0f, 12.0f, 2.0f, 200, lirra);
    SetLirraEntry(lirra, 45, 2.0f, ScriptActionLoop, 16);
    EV_Wait(90);
    EV_CameraPerspective(0, 1, 12561);
    Look(0, 0, 40.0f, 16.0f, 10.0f, lirra);
    const VECTOR lp = lirra->work->position;
    LirraPlace(lirra, lp.x, lp.y, lp.z, 0x8000);
    SetLirraEntry(lirra, 45, 2.0f, ScriptActionLoop, 16);
    WalkTo(lirra, At(60.0f, 0.0f, -12.0f));
    Look(0, 80, 50.0f, 20.0f, 20.0f, lirra);
    EV_Wait(110);
    Look(0, 0, 60.0f, 20.0f, 30.0f, lirra);
    Look(0, 30, 62.0f, 22.0f, 30.0f, lirra);
    EV_Wait(20);
    EV_SetPosition(lirra, kResume.x, kResume.y, kResume.z);
    EV_Wait(2);
}

void End() {
    EV_StopMovers();
    StopBGM();
    EV_ResetCharacter(kLirra);
    LirraPlace(EV_GetCharacter(kLirra), kResume.x, kResume.y, kResume.z, kResumeAngle);
    EV_FreeObject(&g_bird);
    EV_DeleteCharacter(kQ408);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0065_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        End();
}

constexpr EventTexlistEntry kTexlists[] = {
    {"VER1_WING", &EventArchiveLists[kEventArchiveBird1]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {nullptr, nullptr},
};

} // namespace

extern const EventHeader Ev0065Header;
const EventHeader Ev0065Header = {ev0065_Main, kTexlists};
