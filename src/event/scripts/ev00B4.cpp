// Event 0x0B4: in the jungle field Grauvik sets Q408 his test and calls in the elder robot Q-407, who
// drops from above, lands with a shake and a cloud of smoke, and lifts off again. The Q-407 battle
// follows it.
#include "characters/grauvik.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventparticles.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "objects/spriteeffects.h"
#include "task.h"
#include "vibration.h"

namespace {

// Directs a long scene in which a third actor and a smoke emitter join the two characters.
// Ev00B4Play keeps both in file-level handles, moves them on matching paths and times the landing
// effects by counting waits. One emitter serves the landing and the departure, its rate set to 0
// in between. Ev00B4End stops all movers, then frees the actor, the emitter and the sound slot.
constexpr int32_t kEv00B4Event = 0x0B4;
constexpr int32_t kEv00B4Theme = 91;
constexpr int32_t kLandSe = 830;
constexpr int32_t kLiftSe = 831;

TaskHandle g_ev00B4Smoke;
TaskHandle g_ev00B4Q407;

// Sets the emitter's puff colour and its rate (0 stops it).
void Ev00B4Smoke(Task* emitter, float a, float r, float g, float b, int32_t rate) {
    // The colour is skipped if the emitter yields no parameters, but the rate is still passed on.
    // Channels come in as 0 to 255 and are stored as fractions: 150 becomes about 0.59.
    if (SpriteEffectParams* puff = EV_SmokeEmitterParams(emitter)) {
        puff->alpha = a / 255.0f;
        puff->red = r / 255.0f;
        puff->green = g / 255.0f;
        puff->blue = b / 255.0f;
    }
    SmokeRate(emitter, rate);
}

// Position and yaw are those the camera has just moved to, so a change of pitch alone makes the
// shake.
void ShakeTo(int32_t ax) {
    Cut(-49.37f, 8.32f, 21.56f, ax, 56144);
}

void Ev00B4Play() {
    // Must be empty at the start: the landing creates an emitter only if this handle leads to no
    // task.
    g_ev00B4Smoke = TaskHandle{};
    g_ev00B4Q407 = TaskHandle{};
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    Task* player = EV_GetCharacter(0);
    Place(player, -15.54f, 0.45f, -10.36f, 9670);
    EV_Wait(1);

    SetEntry(player, 0, 1.0f, 1, 0);
    EV_CreateCharacter(kGrauvikSlot, GrauvikExec, -162.8f, 0.21f, 22.26f, 0, 22914, 0);
    EV_Wait(1);

    Task* grauvik = EV_GetCharacter(kGrauvikSlot);
    Place(grauvik, 6.74f, 0.96f, 5.2f, 50167);
    EV_ResetCharacter(kGrauvikSlot);
    SetBGM(kEv00B4Theme);
    Cut(-52.58f, 15.46f, -0.99f, 64165, 49488);
    EV_PlayVoice(1186);
    EV_ShowMsgWait(0, Q408Line(kEv00B4Event, 0));
    EV_Wait(31);

    SetAct(grauvik, 'G', 6, 1.0f, 1, 0);
    EV_MoveToPointEx(grauvik, -36.97f, 0.5f, 0.66f, 0.15f, 0.06f);
    EV_PlayVoice(1187);
    // One voice clip covers two messages here, so the counts 130 and 90 pace them where other
    // lines use EV_Wait.
    EV_ShowMsgWait(130, Q408Line(kEv00B4Event, 1));
    EV_ShowMsgWait(90, Q408Line(kEv00B4Event, 2));
    EV_Wait(1);

    QueueAct(player, 'Q', 5, 0.5f, 0, 16);
    EV_Wait(20);
    EV_WaitActions(player);

    Place(player, -15.54f, 0.45f, -10.36f, 51409);
    Cut(-2.17f, 20.44f, 2.19f, 61861, 15696);
    SetEntry(player, 0, 1.0f, 1, 0);
    EV_Wait(30);

    QueueAct(grauvik, 'G', 4, 1.0f, 0, 0);
    EV_Wait(1);
    EV_WaitActions(grauvik);
    EV_ClearActions(grauvik);
    // Sets him on the target of his earlier walk, whether or not he had reached it, and turns him
    // for the next shot.
    Place(grauvik, -36.97f, 0.5f, 0.66f, 19122);
    Cut(-48.04f, 15.28f, -3.11f, 65189, 48464);
    EV_PlayVoice(1188);
    EV_ShowMsgWait(0, Q408Line(kEv00B4Event, 3));
    EV_Wait(30);

    QueueAct(grauvik, 'G', 7, 1.0f, 0, 16);
    EV_Wait(120);
    SetAct(grauvik, 'G', 13, 1.0f, 0, 0);
    Cut(-24.09f, 4.83f, -3.27f, 5541, 19280);
    EV_Wait(10);
    EV_PlayVoice(1189);
    EV_ShowMsgWait(0, Q408Line(kEv00B4Event, 4));
    EV_Wait(10);

    Cut(-38.53f, 10.35f, 12.96f, 421, 56144);
    // Created far below the field at y -46.7 and moved a tick later to y 135.43, the top of the
    // drop.
    EV_CreateObjectFunc(&g_ev00B4Q407, EV_CreateQ407Actor, -30.0f, -46.7f, -30.0f, 0, 49152, 0);
    EV_Wait(1);
    Task* q407 = EV_ObjectOf(&g_ev00B4Q407);
    EV_SetShadowSize(q407, 1.3f);
    EV_SetGroundMode(q407, 0);
    Place(q407, 9.98f, 135.43f, -4.15f, 18133);
    SetAct(q407, 'P', 1, 1.0f, 1, 0);
    // Falls 120.93 units in 50 ticks, about 2.4 a tick. The waits that follow add up to 51, so
    // smoke, sound and shake begin just after touchdown; change one and the other must follow.
    EV_MoveEntity(q407, 9.98f, 135.43f, -4.15f, 9.98f, 14.5f, -4.15f, 50);
    EV_Wait(20);

    CameraTo(0, 5, -49.37f, 8.32f, 21.56f, 1701, 56144);
    EV_Wait(20);
    QueueAct(player, 'Q', 6, 1.0f, 0, 0);
    EV_Wait(11);

    // The landing: a thick dark cloud every frame, the shake.
    if (WordTask(g_ev00B4Smoke) == nullptr) g_ev00B4Smoke = MakeTaskHandle(EV_CreateSmokeEmitter());
    Task* smoke = WordTask(g_ev00B4Smoke);
    Ev00B4Smoke(smoke, 150, 50, 50, 50, 1);
    // Start and end are the same, so this one-tick move simply puts the emitter under Q-407, at
    // his x and z.
    EV_MoveEntity(smoke, 9.98f, 2.5f, -4.15f, 9.98f, 2.5f, -4.15f, 1);
    EV_PlaySE(kLandSe, 0, 0, 0);
    StartVibration(0, 1);
    // The pitch swings 256 either side of 1701, between 1957 and 1445, and settles on 1701 after 9
    // ticks.
    ShakeTo(1957);
    EV_Wait(1);
    ShakeTo(1701);
    EV_Wait(1);
    ShakeTo(1957);
    EV_Wait(2);
    EV_PlaySE(kLandSe, 0, 0, 0);
    ShakeTo(1445);
    EV_Wait(1);
    ShakeTo(1701);
    EV_Wait(2);
    ShakeTo(1445);
    EV_Wait(1);
    ShakeTo(1957);
    EV_PlaySE(kLandSe, 0, 0, 0);
    EV_Wait(1);
    ShakeTo(1701);

    EV_StopEntityMovers(smoke);
    // The emitter is silenced but kept, as the departure uses it again.
    SmokeRate(smoke, 0);
    EV_Wait(33);

    Cut(1.73f, 17.28f, -5.08f, 2469, 47952);
    QueueEntry(player, 0, 1.0f, 1, 0);
    EV_PlayVoice(1190);
    EV_ShowMsgWait(0, Q408Line(kEv00B4Event, 5));
    EV_Wait(20);

    Cut(1.98f, 13.37f, -10.44f, 1445, 42064);
    EV_Wait(30);

    Cut(-3.88f, 1.86f, -1.41f, 2981, 52560);
    CameraTo(0, 140, -6.55f, 11.46f, -0.5f, 2981, 52560);
    // Three acts are queued 8 ticks apart; the last passes 1 where the first two pass 0.
    QueueAct(q407, 'P', 1, 1.0f, 0, 8);
    EV_Wait(8);
    QueueAct(q407, 'P', 2, 1.0f, 0, 8);
    EV_Wait(8);
    QueueAct(q407, 'P', 3, 1.0f, 1, 8);

    Place(player, -32.4f, 0.51f, -23.22f, 8567);
    EV_PlayVoice(1191);
    EV_ShowMsgWait(90, Q408Line(kEv00B4Event, 6));
    EV_ShowMsgWait(0, Q408Line(kEv00B4Event, 7));
    // The second message has no count of its own, so the end of the voice clip decides when the
    // scene goes on.
    EV_WaitVoice();
    EV_Wait(1);

    Place(grauvik, -164.7f, 0.21f, -23.03f, 47672);
    CameraTo(0, 100, -59.71f, 7.09f, 24.04f, 677, 56912);
    QueueEntry(player, 1, 1.0f, 0, 8);
    EV_PlayVoice(1192);
    EV_ShowMsgWait(0, Q408Line(kEv00B4Event, 8));
    CameraTo(0, 100, -51.61f, 27.04f, -28.78f, 61861, 45904);
    EV_Wait(60);

    // Lift-off: the hum, a light cloud trailing below it.
    EV_MoveEntity(q407, 9.98f, 14.5f, -4.15f, 77.61f, 14.5f, 14.89f, 30);
    EV_PlaySoundSlot(0, kLiftSe, 1800);
    EV_SoundSlotVolume(0, 200, 1);
    Ev00B4Smoke(smoke, 250, 250, 250, 250, 2);
    EV_MoveEntity(smoke, 9.98f, 2.5f, -4.15f, 77.61f, 2.5f, 14.89f, 30);
    EV_Wait(20);

    EV_StopSoundSlot(0);
    // The smoke stops 20 ticks into the 30-tick flight, while Q-407 flies on to the end of his
    // path.
    EV_StopEntityMovers(smoke);
    SmokeRate(smoke, 0);
    EV_Wait(40);
    EV_Wait(20);
    EV_MsgClose();
    EV_StopEntityMovers(q407);
}

void Ev00B4End() {
    EV_ResetCharacter(kGrauvikSlot);
    EV_ResetCharacter(0);
    EV_DeleteCharacter(kGrauvikSlot);
    // Movers are halted before the objects they drive are freed.
    EV_StopMovers();
    EV_FreeObject(&g_ev00B4Q407);
    KillWord(g_ev00B4Smoke);
    EV_FreeSoundSlots();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00B4_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00B4Play();
    else if (phase == kEventPhaseEnd)
        Ev00B4End();
}

} // namespace

extern const EventHeader Ev00B4Header;
const EventHeader Ev00B4Header = {ev00B4_Main, Q408Texlists(kEv00B4Event)};
