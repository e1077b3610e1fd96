// Brudo's story in the Jundrel field and the past: his arrival in Jundrel (0x089), squaring off with Torvo
// over the green gem piece (0x08A), the clash that loses two gems to Grauvik and his creature (0x08B), seeing
// Torvo and Kipo off after Grauvik's fortress (0x08C), the gem piece at the end of Teshvan (0x08D), the flash
// back to the past (0x08E) and Oanu's resolve before the Pomi (0x08F).
#include "event/event.h"

#include "characters/players.h"
#include "event/eventactors.h"
#include "event/eventhovercraft.h"
#include "event/eventnyru.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventscene.h"
#include "event/eventspawners.h"
#include "event/eventspecialactors.h"
#include "event/scripts/brudoevents.h"
#include "event/scripts/brudoscript.h"
#include "fields/jungle/jdfield.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"
#include "vibration.h"

using namespace brudoscript;

namespace {

constexpr int32_t kBrudojundrelEasedCut = 1;
constexpr int32_t kBrudojundrelLinear = 0;
constexpr int32_t kBrudojundrelEased = 1;
constexpr int32_t kBrudojundrelPlayer = 0;
constexpr uint32_t kBrudojundrelOnce = 0;
constexpr uint32_t kBrudojundrelLoop = 1;
constexpr int32_t kBrudojundrelLongSound = 1800;

// Looks Brudo up by character slot on each call and keeps no pointer. The end handlers run as a
// separate phase and have no access to the play function's locals, so they fetch him again through
// this.
Task* BrudojundrelBrudo() {
    return EV_GetCharacter(kBrudojundrelPlayer);
}

TEXLIST* BrudojundrelBrudoList() {
    return TexListOf(Cast::Brudo);
}

ACTION* BrudojundrelB(int32_t n) {
    return EvAction(Cast::Brudo, n);
}

// Event 0x089 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv089 = 0x089;
// World coordinates, not an offset from where he starts. The walk in Play089 aims here and End089
// puts him here, so the two must share the constant: control comes back at this spot even if the
// walk hasn't got there.
constexpr VECTOR kArrivalEnd = {113.78f, 3.14f, 716.32f};

// Runs his walk alongside the speech. EV_MoveToPointEx is started near the top and nothing waits
// for it, so the timing rests on the fixed waits: 1 + 10 + 50 + 50 + 1 + 60 + 70 + 70 + 10 = 322
// frames besides the two messages. Changing the walk's speed or distance means checking those
// waits against it.
void Play089() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(67);
    Task* brudo = BrudojundrelBrudo();
    const VECTOR from = PositionOf(brudo);
    EV_SetAngle(brudo, 0, 0xF4D2, 0);
    EV_MoveToPointEx(brudo, kArrivalEnd.x, kArrivalEnd.y, kArrivalEnd.z, 0.43f, 0.06f);
    EV_Wait(1);
    Subject(Plus(from, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(from, {20.0f, 10.0f, 25.0f}));
    EV_Wait(10);

    Set(brudo, BrudojundrelB(17), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 0);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "CED");
    EV_PlayVoice(1061);
    EV_ShowMsgWait(0, Line(kEv089, 0));
    EV_Wait(50);
    // The camera stays where it is and turns after him.
    Subject(Plus(kArrivalEnd, {0.0f, 6.0f, 0.0f}));
    // The target is the same point the Cut above used, so nothing but the turn changes: over 50
    // frames the view swings from his starting place to the subject set just before, his arrival
    // point.
    MoveTurn(0, 50, Plus(from, {20.0f, 10.0f, 25.0f}));
    EV_Wait(50);

    Queue(brudo, BrudoListAction(82), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 16);
    EV_Wait(1);
    Cut(Plus(kArrivalEnd, {12.0f, 8.0f, 16.0f}));
    EV_Wait(60);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "EBC");
    EV_PlayVoice(1062);
    EV_ShowMsgWait(0, Line(kEv089, 1));
    EV_Wait(70);
    EV_Wait(70);
    EV_MsgClose();
    EV_Wait(10);
}

// Leaves the same result wherever the play stopped: reset, fixed position, then one frame before
// the camera and the controls are handed back. EV_SetPosition is used rather than Place because
// Place also takes angles and would overwrite his facing.
void End089() {
    EV_ResetCharacter(kBrudojundrelPlayer);
    // His facing stays as his walk left it.
    EV_SetPosition(BrudojundrelBrudo(), kArrivalEnd.x, kArrivalEnd.y, kArrivalEnd.z);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

// Entry point named in the event's header. Play and end arrive as separate calls with a phase
// number, and a phase other than those two does nothing. The other handlers in the file have the
// same shape.
void ev0089_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play089();
    else if (phase == kEventPhaseEnd)
        End089();
}

// Event 0x08A ---------------------------------------------------------------------------------------------

constexpr int32_t kEv08A = 0x08A;
constexpr int32_t kBrudojundrelTorvoSlot = 2;
constexpr int32_t kBrudojundrelKipoSlot = 3;
// Where Brudo stands once the event is over, in world coordinates. The scene itself is staged
// relative to wherever he stood when it began, so End08A moves him here whatever happened in
// between.
constexpr VECTOR kSquareOffResume = {28.0f, 80.0f, 220.0f};
constexpr int32_t kSquareOffAngle = -39936;
constexpr VECTOR kBrudojundrelLookHeight = {0.0f, 6.0f, 0.0f};
TaskHandle g_08AGem;

// A list holds a pointer to its name array and a count, so each pair needs static storage and the
// 4 has to match the array size. The tables at the end of the file tie them to texture names, and
// events 0x08A, 0x08B and 0x08C share Torvo's and Kipo's lists.
TEXNAME g_torvoNames[4] = {};
TEXLIST g_brudojundrelTorvoList = {g_torvoNames, 4};
TEXNAME g_kipoNames[4] = {};
TEXLIST g_brudojundrelKipoList = {g_kipoNames, 4};
TEXNAME g_greenNames[4] = {};
TEXLIST g_brudojundrelGreenList = {g_greenNames, 4};

// Brudo's swings: 8 pressed, 4 idle, 7 pressed, 7 idle, 23 pressed.
struct Swings {
    EventPadEntry entries[49];
    constexpr Swings() : entries{} {
        // Fills the runs one after another: 8 + 4 + 7 + 7 + 23 = 49, so the pressed entries are
        // 0-7, 12-18 and 26-48. kSwings is constexpr, so a longer total would write past the array
        // and fail to compile, while a shorter one would quietly leave idle entries at the end.
        // The record below repeats the 49 and must change with it.
        int32_t n = 0;
        for (const auto& run : {std::pair<int32_t, uint8_t>{8, 0x02}, {4, 0}, {7, 0x02}, {7, 0}, {23, 0x02}})
            for (int32_t i = 0; i < run.first; ++i)
                entries[n++] = EventPadEntry{run.second, 0, 0};
    }
};
constexpr Swings kSwings;
constexpr EventPadRecord kSwingRecord = {kSwings.entries, 49};

ACTION* BrudojundrelT(int32_t n) {
    return EvAction(Cast::Torvo, n);
}

// Makes the camera track an entity instead of a fixed subject. The tracking lasts until
// EV_CameraAimOff, so Play08A calls that before it next sets a Subject. The roll is given just
// once, for the tilted shot during the dodge.
void AimAt(Task* entity, int32_t frames, int32_t roll = 0) {
    EV_CameraAimEntity(kBrudojundrelLinear, frames, entity, kBrudojundrelLookHeight.x,
                       kBrudojundrelLookHeight.y, kBrudojundrelLookHeight.z, roll);
}

// Stages the scene around the spot where Brudo stands at the start. The first half uses offsets
// from that spot and from his stopping point; after the dodge the shots read PositionOf afresh,
// since the pad replay leaves Brudo at a place the script doesn't set.
void Play08A() {
    // Forgets the old handle without freeing anything, so it relies on End08A having freed the gem
    // of an earlier run.
    g_08AGem = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kBrudojundrelPlayer);
    Task* brudo = BrudojundrelBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 4496, 32557, 64480);
    const VECTOR torvoAt = Plus(at, {40.0f, 0.0f, -40.0f});
    const VECTOR kipoAt = Plus(at, {55.0f, 0.0f, -28.0f});
    Task* torvo = EV_CreateCharacter(kBrudojundrelTorvoSlot, TorvoMain, torvoAt.x, torvoAt.y, torvoAt.z, 160,
                                     61161, 65508);
    Task* kipo = EV_CreateCharacter(kBrudojundrelKipoSlot, KipoMain, kipoAt.x, kipoAt.y, kipoAt.z, 65390,
                                    24588, 65442);
    EV_CreateObject(&g_08AGem, 0.0f, 0.0f, 0.0f, 0, 0, 0);
    Task* gem = EV_ObjectOf(&g_08AGem);
    EV_Wait(1);
    Set(brudo, BrudoListAction(56), BrudojundrelBrudoList(), 2.0f, kBrudojundrelLoop, 0);
    Set(torvo, BrudojundrelT(1), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 16);
    Set(kipo, KipoListAction(79), TexListOf(Cast::Kipo), 1.0f, kBrudojundrelLoop, 0);
    EV_SetGroundMode(gem, 0);
    // The gem isn't attached to Torvo: it is placed once in world space, slightly to one side of
    // him and 3.6 up. It would stay hanging there if he moved, so it is freed before his next
    // action is queued.
    Place(gem, Plus(PositionOf(torvo), {-1.2f, 3.6f, 2.0f}), 0, 0, 0);
    EV_Wait(1);
    Queue(gem, EvAction(Cast::GemGreen, 1), &g_brudojundrelGreenList, 1.0f, kBrudojundrelLoop, 0);
    SetBGM(92);

    EV_CameraPerspective(kBrudojundrelLinear, 1, 9102);
    Move(kBrudojundrelLinear, 0, Plus(at, {-20.0f, 10.0f, 20.0f}));
    AimAt(brudo, 0);
    Move(kBrudojundrelLinear, 90, Plus(at, {-10.0f, 10.0f, 10.0f}));
    // Halfway to Torvo: he is at (40, -40) from the start and this is (20, -20), which leaves
    // about 28 units between the two. Later shots and Brudo's re-placing use this point, so it
    // works as the centre of the scene's first half.
    const VECTOR stop = Plus(at, {20.0f, 0.0f, -20.0f});
    EV_MoveToPointEx(brudo, stop.x, stop.y, stop.z, 1.75f, 0.06f);
    // Here the script does wait for the walk, because what follows changes his action and facing
    // and frames shots around the stopping point. Going on early would have him slide along in the
    // new pose.
    EV_WaitMove(brudo);
    Set(brudo, BrudoListAction(82), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 0);
    EV_SetAngle(brudo, 160, 32997, 65508);
    EV_CameraAimOff();
    Subject(Plus(torvoAt, kBrudojundrelLookHeight));
    MoveTurn(kBrudojundrelLinear, 120, Plus(stop, {-6.0f, 8.0f, 10.0f}));
    EV_Wait(15);
    EV_LookAtEntity(brudo, torvo, kBrudojundrelLookHeight.x, kBrudojundrelLookHeight.y,
                    kBrudojundrelLookHeight.z);
    EV_Wait(15);
    MoveTurn(kBrudojundrelLinear, 30, Plus(stop, {-4.0f, 7.0f, 8.0f}));
    EV_Wait(30);
    MoveTurn(kBrudojundrelLinear, 120, Plus(stop, {-2.0f, 7.0f, 6.0f}));
    EV_Wait(15);

    Subject(Plus(stop, kBrudojundrelLookHeight));
    Cut(Plus(stop, {8.0f, 7.0f, -12.0f}));
    EV_PlayVoice(1063);
    EV_ShowMsg(Line(kEv08A, 0));
    EV_WaitVoice();
    EV_MsgClose();
    EV_SetMouthText(brudo, "CEFD");
    EV_Wait(10);
    Subject(Plus(torvoAt, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(torvoAt, {-12.0f, 6.0f, 12.0f}));
    Move(kBrudojundrelLinear, 60, Plus(torvoAt, {-9.0f, 6.0f, 9.0f}));
    EV_PlayVoice(1064);
    EV_ShowMsg(Line(kEv08A, 1));
    EV_Wait(30);
    EV_StopMouth(brudo);
    EV_Wait(15);
    Subject(Plus(PositionOf(gem), {0.0f, 0.0f, 0.0f}));
    Cut(Plus(PositionOf(gem), {-6.0f, 2.0f, 6.0f}));
    MoveTurn(kBrudojundrelLinear, 15, Plus(PositionOf(gem), {-4.0f, 1.0f, 4.0f}));
    EV_ShowMsg(Line(kEv08A, 2));
    EV_Wait(15);
    Move(kBrudojundrelLinear, 60, Plus(PositionOf(gem), {-3.0f, 1.0f, 3.0f}));
    EV_Wait(40);
    EV_MsgClose();

    Subject(Plus(stop, kBrudojundrelLookHeight));
    Cut(Plus(stop, {10.0f, 6.0f, 12.0f}));
    MoveTurn(kBrudojundrelEased, 110, Plus(stop, {6.0f, 6.0f, 10.0f}));
    EV_PlayVoice(1065);
    Mouth(brudo, "FCEFD", "FD");
    EV_ShowMsg(Line(kEv08A, 3));
    EV_Wait(105);
    EV_StopMouth(brudo);
    EV_Wait(5);
    EV_MsgClose();

    Subject(Plus(torvoAt, kBrudojundrelLookHeight));
    Cut(Plus(stop, {-10.0f, 12.0f, 14.0f}));
    Move(kBrudojundrelLinear, 100, Plus(stop, {-8.0f, 10.0f, 10.0f}));
    Place(brudo, stop, 65390, 57079, 65442);
    Set(brudo, BrudoListAction(82), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 0);
    EV_SetAngle(kipo, 65430, 0x8000, 18);
    EV_FreeObject(&g_08AGem);
    EV_Wait(10);
    EV_LookAtEntity(kipo, brudo, kBrudojundrelLookHeight.x, kBrudojundrelLookHeight.y,
                    kBrudojundrelLookHeight.z);
    EV_Wait(15);
    EV_CameraPerspective(kBrudojundrelLinear, 60, 9102);
    Move(kBrudojundrelLinear, 45, Plus(stop, {-6.0f, 9.0f, 8.0f}));
    AimAt(torvo, 35);
    EV_Wait(15);
    Queue(torvo, BrudojundrelT(2), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 16);
    EV_Wait(30);
    EV_CameraAimOff();
    Turn(kBrudojundrelLinear, 10);
    EV_Wait(10);

    // Collision stays off for both through the charge and the dodge, when the two come close, and
    // is restored after Torvo's next spoken line. End08A restores it again in case the play stops
    // in between.
    EV_DisableCollision(brudo);
    EV_DisableCollision(torvo);
    Move(kBrudojundrelLinear, 100, Plus(stop, {-4.0f, 8.0f, 6.0f}));
    EV_Wait(20);
    Cut(Plus(torvoAt, {-10.0f, 7.0f, 10.0f}), kBrudojundrelEasedCut);
    EV_CameraPerspective(kBrudojundrelLinear, 50, 10923);
    EV_PlayVoice(1066);
    EV_ShowMsg(Line(kEv08A, 4));
    EV_Wait(10);
    Place(torvo, PositionOf(torvo), 65390, 24588, 65442);
    EV_Wait(10);
    Set(torvo, TorvoListAction(1), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 0);
    EV_Wait(10);
    Place(kipo, PositionOf(kipo), 65390, 24588, 65442);
    EV_Wait(10);
    EV_MsgClose();

    // Brudo charges; Torvo dodges.
    EV_CameraAimOff();
    Move(kBrudojundrelLinear, 0, Plus(stop, {-12.0f, 6.0f, 12.0f}));
    AimAt(brudo, 0);
    EV_CameraPerspective(kBrudojundrelLinear, 1, 9102);
    // The charge comes from recorded pad input for player 0 and not from a queued action. His
    // queue is cleared first, or the looping pose set earlier would still be in place when the
    // replay starts.
    EV_ClearActions(brudo);
    EV_PlayPadRecord(kBrudojundrelPlayer, &kSwingRecord);
    EV_Wait(20);
    EV_CameraPerspective(kBrudojundrelLinear, 1, 1820);
    EV_Wait(10);
    Queue(torvo, BrudojundrelT(3), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelOnce, 0);
    // Start of the dodge, read just before it. He moves -25 on both x and z in 35 frames; the 7
    // and 40 frames waited afterwards come to 47, so he has arrived when the camera is pointed at
    // this position plus (-25, 6, -25).
    const VECTOR t = PositionOf(torvo);
    EV_MoveEntity(torvo, t.x, t.y, t.z, t.x - 25.0f, t.y, t.z - 25.0f, 35);
    EV_Wait(7);
    EV_CameraPerspective(kBrudojundrelLinear, 1, 9102);
    Move(kBrudojundrelLinear, 0, Plus(stop, {12.0f, 6.0f, 12.0f}));
    AimAt(brudo, 0, 0xF800);
    EV_Wait(40);
    EV_CameraAimOff();
    Subject(Plus(t, {-25.0f, 6.0f, -25.0f}));
    MoveTurn(kBrudojundrelLinear, 60, Plus(stop, {10.0f, 8.0f, 16.0f}));
    EV_Wait(10);

    EV_LookAtEntity(brudo, torvo, kBrudojundrelLookHeight.x, kBrudojundrelLookHeight.y,
                    kBrudojundrelLookHeight.z);
    EV_LookAtEntity(kipo, brudo, kBrudojundrelLookHeight.x, kBrudojundrelLookHeight.y,
                    kBrudojundrelLookHeight.z);
    Queue(torvo, BrudojundrelT(4), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelOnce, 0);
    Place(torvo, PositionOf(torvo), 65390, 3314, 65442);
    const VECTOR k = PositionOf(kipo);
    EV_SetPosition(kipo, k.x - 20.0f, k.y, k.z + 20.0f);
    // Waits for the Once actions to finish before the looping one is queued. In the other order
    // the queue would end in a loop, and there would be no end to wait for.
    EV_WaitActions(torvo);
    Queue(torvo, BrudojundrelT(5), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 4);
    EV_SetAngle(torvo, 65390, 3314, 65442);
    EV_Wait(30);

    Subject(Plus(PositionOf(torvo), kBrudojundrelLookHeight));
    Cut(Plus(PositionOf(brudo), {-8.0f, 8.0f, 10.0f}));
    Move(kBrudojundrelEased, 45, Plus(PositionOf(brudo), {-6.0f, 8.0f, 8.0f}));
    Place(brudo, PositionOf(brudo), 65390, 35266, 65442);
    Queue(brudo, BrudojundrelB(2), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 0);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "FF");
    EV_PlayVoice(1067);
    EV_ShowMsg(Line(kEv08A, 5));
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();
    EV_EnableCollision(brudo);
    EV_EnableCollision(torvo);

    EV_CameraPerspective(kBrudojundrelLinear, 1, 7282);
    Subject(Plus(PositionOf(brudo), kBrudojundrelLookHeight));
    Cut(Plus(PositionOf(brudo), {10.0f, 7.0f, 12.0f}));
    Move(kBrudojundrelLinear, 130, Plus(PositionOf(brudo), {8.0f, 7.0f, 9.0f}));
    Queue(torvo, BrudojundrelT(6), TexListOf(Cast::Torvo), 0.5f, kBrudojundrelLoop, 16);
    Mouth(brudo, "FCD", "FBBBBF");
    EV_Wait(5);
    EV_PlayVoice(1068);
    EV_ShowMsg(Line(kEv08A, 6));
    EV_Wait(30);
    if (VoiceIs(0)) EV_StopMouth(brudo);
    EV_PlayVoice(1069);
    if (VoiceIs(1)) EV_StopMouth(brudo);
    Queue(brudo, BrudojundrelB(5), BrudojundrelBrudoList(), 1.0f, kBrudojundrelOnce, 2);
    Queue(brudo, BrudojundrelB(6), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 0);
    EV_ShowMsg(Line(kEv08A, 7));
    Mouth(brudo, "FCDFE", "FD");
    EV_Wait(90);
    EV_StopMouth(brudo);

    Subject(Plus(PositionOf(torvo), kBrudojundrelLookHeight));
    Cut(Plus(PositionOf(torvo), {-10.0f, 7.0f, 12.0f}));
    Move(kBrudojundrelLinear, 180, Plus(PositionOf(torvo), {-8.0f, 7.0f, 9.0f}));
    EV_PlayVoice(1070);
    EV_ShowMsg(Line(kEv08A, 8));
    EV_SetMouthText(torvo, "FDFE");
    EV_Wait(36);
    // The two recordings need the lips to stop at different times: 36 frames in for recording 1
    // and 40 for recording 0. The waits are outside the conditions, which keeps the scene the same
    // length for both.
    if (VoiceIs(1)) EV_StopMouth(torvo);
    EV_Wait(4);
    EV_MsgClose();
    if (VoiceIs(0)) EV_StopMouth(torvo);
    EV_Wait(60);
    StopAllSE();
}

// Undoes the play from any point. Movers stop before Brudo is placed, or a running one could carry
// him off again, and Torvo's collision is restored through his slot while he still exists, ahead
// of the delete.
void End08A() {
    StopAllSE();
    EV_StopMovers();
    EV_EnableCollision(BrudojundrelBrudo());
    EV_EnableCollision(EV_GetCharacter(kBrudojundrelTorvoSlot));
    Place(BrudojundrelBrudo(), kSquareOffResume, 0, kSquareOffAngle, 0);
    EV_ResetCharacter(kBrudojundrelPlayer);
    EV_DeleteCharacter(kBrudojundrelTorvoSlot);
    EV_DeleteCharacter(kBrudojundrelKipoSlot);
    EV_FreeObject(&g_08AGem);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev008A_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play08A();
    else if (phase == kEventPhaseEnd)
        End08A();
}

// Event 0x08C ---------------------------------------------------------------------------------------------

constexpr int32_t kEv08C = 0x08C;
// The goal of Brudo's last move in Play08C and the place where End08C sets him down. That move has
// 90 frames left in the play (10 + 20 + 60), so the end's placing covers the case where he is
// still on his way.
constexpr VECTOR kSeeOffResume = {121.87f, 72.55f, 319.65f};
constexpr int32_t kSeeOffAX = 160, kSeeOffAY = 8952, kSeeOffAZ = 65508;
// Counts in the model slots, which are separate from the character slots: deleting model slot 0
// leaves Brudo, character slot 0, alone.
constexpr int32_t kBrudojundrelFortressSlot = 0;
constexpr float kBrudojundrelFortressScale = 0.25f;
constexpr intptr_t kCraftSoundKey = 0x0CB80001;
TaskHandle g_08CBeam;

// Event 0x08B reuses this list and kCraftSoundKey although its code comes further down, so this
// section has to stay above it for the file to compile.
TEXNAME g_hovrikNames[4] = {};
TEXLIST g_hovrikList = {g_hovrikNames, 4};
TEXNAME g_beamNames[4] = {};
TEXLIST g_brudojundrelBeamList = {g_beamNames, 4};
TEXNAME g_fortressNames[4] = {};
TEXLIST g_brudojundrelFortressList = {g_fortressNames, 4};

void Play08C() {
    g_08CBeam = TaskHandle{};
    // The scene runs with fog entry 0. End08C puts back the entry for the current ClipLevel, so
    // the two calls belong together.
    SetFieldFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kBrudojundrelPlayer);
    LoadSEBank(77);
    Task* brudo = BrudojundrelBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 65430, 0x9000, 18);
    const VECTOR torvoAt = Plus(at, {-15.0f, 0.0f, -10.0f});
    const VECTOR kipoAt = Plus(at, {-25.0f, 0.0f, 0.0f});
    Task* torvo =
        EV_CreateCharacter(kBrudojundrelTorvoSlot, TorvoMain, torvoAt.x, torvoAt.y, torvoAt.z, 0, 0, 0);
    Task* kipo =
        EV_CreateCharacter(kBrudojundrelKipoSlot, KipoMain, kipoAt.x, kipoAt.y, kipoAt.z, 0, 28019, 0);
    const VECTOR craftAt = Plus(at, {0.0f, 25.0f, -50.0f});
    Task* craft = EV_CreateHovercraft(craftAt.x, craftAt.y, craftAt.z, 0, 0x3B00, 0);
    const VECTOR fortressFrom = Plus(at, {-600.0f, 300.0f, -900.0f});
    // The model is taken out of the first fortress action, whose pointer is followed right here,
    // so the fortress data must be loaded before this runs. The motion is set on the slot now and
    // started two frames later.
    EV_CreateModelSlotAlt(fortressFrom.x, fortressFrom.y, fortressFrom.z, 0, 0x8000, 0,
                          kBrudojundrelFortressScale, kBrudojundrelFortressScale, kBrudojundrelFortressScale,
                          EvAction(Cast::Fortress, 1)->object, &g_brudojundrelFortressList,
                          kBrudojundrelFortressSlot);
    EV_SetModelSlotMotion(kBrudojundrelFortressSlot, EvAction(Cast::Fortress, 1), 0);
    g_08CBeam = MakeTaskHandle(EV_CreateCaptureBeam(craftAt.x, craftAt.y, craftAt.z, 0x1700, 0, 0xF790));
    EV_Wait(1);
    Set(torvo, TorvoListAction(123), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 0);
    Set(brudo, BrudoListAction(82), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 0);
    Set(kipo, EvAction(Cast::Kipo, 1), TexListOf(Cast::Kipo), 1.0f, kBrudojundrelLoop, 0);
    Set(craft, EvAction(Cast::Hovrik, 1), &g_hovrikList, 1.0f, kBrudojundrelLoop, 0);
    EV_Wait(1);
    EV_HovercraftSetBob(0.5f, 256);
    EV_PlayModelSlotMotion(kBrudojundrelFortressSlot, 0, 1.0f, kEventRepeatEndless);
    EV_SetCaptureBeamParams(Held(g_08CBeam), 0.3f, 10.0f, 0.3f, 0.001f, 0.001f, 0);
    EV_Wait(1);
    SetBGM(31);

    EV_CameraPerspective(kBrudojundrelLinear, 1, 12561);
    Subject(Plus(craftAt, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(at, {10.0f, 6.0f, 20.0f}));
    EV_CameraPerspective(kBrudojundrelLinear, 100, 13653);
    Move(kBrudojundrelLinear, 80, Plus(at, {6.0f, 8.0f, 16.0f}));
    Turn(kBrudojundrelLinear, 125);
    EV_Wait(10);
    EV_PlayVoice(1088);
    LineFor(kEv08C, 0, 70);
    Move(kBrudojundrelLinear, 60, Plus(at, {4.0f, 9.0f, 14.0f}));
    EV_Wait(60);
    EV_CameraPerspective(kBrudojundrelLinear, 200, 14564);
    EV_Wait(50);

    EV_CameraPerspective(kBrudojundrelLinear, 1, 12561);
    Cut(Plus(craftAt, {20.0f, -5.0f, 30.0f}));
    EV_Wait(1);
    EV_CameraPerspective(kBrudojundrelLinear, 90, 13653);
    EV_PlayVoice(1089);
    EV_SetAngle(torvo, 0, 0x8000, 0);
    LineFor(kEv08C, 1, 90);

    EV_CameraPerspective(kBrudojundrelLinear, 120, 9102);
    Cut(Plus(craftAt, {-25.0f, -8.0f, 35.0f}));
    Move(kBrudojundrelLinear, 200, Plus(craftAt, {-20.0f, -6.0f, 30.0f}));
    EV_Wait(30);
    EV_PlayVoice(1090);
    EV_ShowMsg(Line(kEv08C, 2));
    EV_Wait(30);
    // From here the camera follows the craft itself, through its flight away. EV_CameraAimOff has
    // to come before EV_DeleteHovercraft below, so that the camera isn't left tracking something
    // deleted.
    EV_CameraAimEntity(kBrudojundrelLinear, 150, craft, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(60);
    EV_MsgClose();

    EV_SetCaptureBeamMode(Held(g_08CBeam), CaptureBeamOpen);
    // The 185 equals the waits up to the end of the shot, 30 + 150 + 5, after which StopSE ends
    // the sound in any case. Change them together.
    PlaySE3DTimed(1336, OwnerKey(kCraftSoundKey), 1, 120, 185, craftAt.x, craftAt.y, craftAt.z);
    EV_Wait(30);
    const VECTOR far = Plus(craftAt, {-400.0f, 200.0f, -700.0f});
    // The flight is set for 180 frames but is cut off after 150. At an even pace the craft is then
    // five sixths of the way, about (-333, 167, -583) from its start, and it is deleted five
    // frames later.
    EV_MoveTurnEntity(craft, craftAt.x, craftAt.y, craftAt.z, far.x, far.y, far.z, 0, 0x3B00, 0, 0x1500,
                      0x3B00, 0, 180);
    EV_Wait(150);
    EV_StopEntityMovers(craft);
    EV_CameraAimOff();
    EV_Wait(5);
    EV_DeleteHovercraft();
    EV_SetCaptureBeamMode(Held(g_08CBeam), CaptureBeamClose);
    StopSE(1336);

    EV_SetAngle(torvo, 0, 0, 0);
    const VECTOR sky = Plus(at, {-300.0f, 250.0f, -600.0f});
    EV_LookAtPoint(torvo, sky.x, sky.y, sky.z);
    Place(brudo, at, 65430, 59936, 18);
    Place(kipo, kipoAt, 0, 0x1500, 0);
    EV_Wait(30);
    Task* fortress = EV_GetModelSlot(kBrudojundrelFortressSlot);
    const VECTOR fortressTo = Plus(at, {600.0f, 350.0f, -900.0f});
    // The crossing covers 1200 units of x in 400 frames, 3 a frame at an even pace. The play stops
    // it after 120 + 5 + 45 = 170 frames, near x = -90 from Brudo's spot, by which time the camera
    // has already cut to Torvo.
    EV_MoveTurnEntity(fortress, fortressFrom.x, fortressFrom.y, fortressFrom.z, fortressTo.x, fortressTo.y,
                      fortressTo.z, 0, 0x8000, 0, 0, 0x8000, 0, 400);
    PlaySE3D(1341, nullptr, 0, 120, torvoAt.x, torvoAt.y, torvoAt.z);
    EV_CameraPerspective(kBrudojundrelLinear, 1, 12561);
    Subject(Plus(at, {0.0f, 150.0f, -700.0f}));
    Cut(Plus(at, {0.0f, 4.0f, 20.0f}));
    Move(kBrudojundrelLinear, 120, Plus(at, {0.0f, 6.0f, 26.0f}));
    EV_Wait(120);

    EV_CameraPerspective(kBrudojundrelLinear, 1, 12561);
    Subject(Plus(torvoAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(torvoAt, {10.0f, 6.0f, 14.0f}));
    MoveTurn(kBrudojundrelLinear, 200, Plus(torvoAt, {8.0f, 7.0f, 18.0f}));
    EV_LookAtEntity(brudo, torvo, 0.0f, 6.0f, 0.0f);
    EV_LookAtEntity(kipo, torvo, 0.0f, 6.0f, 0.0f);
    EV_StopMouth(kipo);
    EV_SetMouthText(kipo, "CDCD");
    EV_Wait(5);
    EV_PlayVoice(1091);
    EV_ShowMsg(Line(kEv08C, 3));
    EV_Wait(45);
    EV_StopMouth(kipo);
    EV_StopEntityMovers(fortress);
    EV_Wait(10);
    EV_DeleteModelSlot(kBrudojundrelFortressSlot);

    EV_StopMouth(kipo);
    EV_SetMouthText(kipo, "CDCD");
    EV_Wait(5);
    EV_PlayVoice(1092);
    LineFor(kEv08C, 4, 30);
    LineFor(kEv08C, 5, 40);
    EV_WaitVoice();
    EV_LookOff(torvo);
    Queue(torvo, BrudojundrelT(10), TexListOf(Cast::Torvo), 0.4f, kBrudojundrelOnce, 4);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "CDCD");
    EV_Wait(5);
    EV_ShowMsg(Line(kEv08C, 6));
    EV_Wait(5);
    EV_StopMouth(kipo);
    EV_PlayVoice(1093);
    EV_Wait(10);
    EV_StopMouth(torvo);
    EV_MsgClose();
    EV_Wait(20);

    EV_PlayVoice(1094);
    EV_Wait(10);
    EV_SetAngle(brudo, 65430, 56608, 18);
    Subject(Plus(at, {0.0f, 6.0f, 0.0f}));
    MoveTurn(kBrudojundrelEased, 65, Plus(at, {12.0f, 7.0f, 12.0f}));
    EV_ShowMsg(Line(kEv08C, 7));
    EV_Wait(10);
    Set(torvo, TorvoListAction(1), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 8);
    EV_LookOff(torvo);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_Wait(55);
    EV_MsgClose();

    Cut(Plus(at, {-8.0f, 7.0f, 14.0f}));
    MoveTurn(kBrudojundrelLinear, 160, Plus(at, {-6.0f, 7.0f, 10.0f}));
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "CDCD");
    EV_Wait(10);
    EV_PlayVoice(1095);
    LineFor(kEv08C, 8, 20);
    EV_StopMouth(brudo);
    EV_Wait(10);
    EV_SetMouthText(brudo, "CDCD");
    EV_ShowMsg(Line(kEv08C, 9));
    EV_WaitVoice();
    EV_StopMouth(brudo);
    EV_Wait(20);

    Subject(Plus(torvoAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(torvoAt, {-10.0f, 7.0f, 12.0f}));
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "CDCD");
    EV_PlayVoice(1096);
    EV_Wait(5);
    EV_ShowMsg(Line(kEv08C, 10));
    if (VoiceIs(0)) EV_StopMouth(torvo);
    EV_Wait(10);
    if (VoiceIs(1)) EV_StopMouth(torvo);
    Mouth(torvo, "CDFE", "CFE");
    EV_PlayVoice(1097);
    EV_Wait(5);
    EV_ShowMsg(Line(kEv08C, 11));
    EV_Wait(85);
    Set(brudo, BrudoListAction(56), BrudojundrelBrudoList(), 2.0f, kBrudojundrelLoop, 0);
    EV_MoveToPointEx(brudo, kSeeOffResume.x, kSeeOffResume.y, kSeeOffResume.z, 1.5f, 0.06f);
    EV_StopMouth(torvo);
    EV_Wait(10);

    Cut(Plus(torvoAt, {12.0f, 8.0f, 10.0f}));
    Move(kBrudojundrelLinear, 60, Plus(torvoAt, {10.0f, 8.0f, 14.0f}));
    EV_PlayVoice(1098);
    EV_ShowMsg(Line(kEv08C, 12));
    EV_Wait(20);
    EV_LookOff(torvo);
    EV_SetAngle(torvo, 0, 0xB000, 0);
    EV_Wait(60);
}

// Brings back the field after a full or partial play. In a full play the fortress and the craft
// are already gone, so those deletes are repeats that matter when the play ends early. The beam's
// handle is cleared after the kill, so it no longer refers to a dead task.
void End08C() {
    StopAllSE();
    EV_ResetCharacter(kBrudojundrelPlayer);
    Place(BrudojundrelBrudo(), kSeeOffResume, kSeeOffAX, kSeeOffAY, kSeeOffAZ);
    EV_StopMovers();
    EV_DeleteCharacter(kBrudojundrelTorvoSlot);
    EV_DeleteCharacter(kBrudojundrelKipoSlot);
    EV_DeleteModelSlot(kBrudojundrelFortressSlot);
    EV_DeleteHovercraft();
    EV_KillTask(Held(g_08CBeam));
    g_08CBeam = TaskHandle{};
    EV_CameraEnd();
    EV_ControlOn();
    SetFieldFogEntry(ClipLevel);
}

void ev008C_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play08C();
    else if (phase == kEventPhaseEnd)
        End08C();
}

// Event 0x08B ---------------------------------------------------------------------------------------------

constexpr int32_t kEv08B = 0x08B;
// A world height, whereas the other points in the scene are offsets from Brudo's start. Both leaps
// end at this height whatever ground he began on, so moving the event to ground of another height
// means changing this number too.
constexpr float kClashHeight = 72.35f;
constexpr intptr_t kBeamSoundKey = 0x0CB80002;
constexpr intptr_t kCreatureSoundKey = 0x0CB80003;
constexpr int32_t kHovercraftHover = 0;
constexpr int32_t kHovercraftMode5 = 5;
// Shared by both forms of the creature, so that the second faces the way the first did when they
// are swapped.
constexpr int32_t kCreatureAngle = 21760;
// The capture beam is kept across plays: phase 1 overwrites it when it makes the beam.
TaskHandle g_08BBeam;
TaskHandle g_08BBlue;
TaskHandle g_08BGreen;
TaskHandle g_08BSmoke[2];
TaskHandle g_08BFade[2];

TEXNAME g_blueNames[4] = {};
TEXLIST g_brudojundrelBlueList = {g_blueNames, 4};
TEXNAME g_nyru2Names[4] = {};
TEXLIST g_brudojundrelNyru2List = {g_nyru2Names, 4};
TEXNAME g_nyru4Names[4] = {};
TEXLIST g_nyru4List = {g_nyru4Names, 4};
TEXNAME g_manju8BNames[4] = {};
TEXLIST g_manju8BList = {g_manju8BNames, 4};
TEXNAME g_surface8BNames[4] = {};
TEXLIST g_surface8BList = {g_surface8BNames, 4};

// Rate 5 starts both trails and rate 0 ends them. The emitters exist from the start of the scene
// and are given a rate only while the fighters are thrown back.
void SmokeBoth(int32_t n) {
    for (TaskHandle& s : g_08BSmoke)
        SmokeRate(Held(s), n);
}

void BrudojundrelPerspective(int32_t frames, int32_t angle) {
    EV_CameraPerspective(kBrudojundrelLinear, frames, angle);
}

// Plays the clash, then the craft taking the gems, then the creature swallowing them. Positions
// read or worked out early are reused for shots long afterwards, so moving a character or the
// craft at a later step would leave the camera framing the old spot. The handles cleared first are
// not freed, which relies on End08B having run after an earlier play.
void Play08B() {
    g_08BBlue = g_08BGreen = TaskHandle{};
    g_08BSmoke[0] = g_08BSmoke[1] = g_08BFade[0] = g_08BFade[1] = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kBrudojundrelPlayer);
    LoadSEBank(77);
    Task* brudo = BrudojundrelBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 65430, 0x8000, 18);
    const VECTOR torvoAt = Plus(at, {0.0f, 0.0f, -80.0f});
    const VECTOR kipoAt = Plus(at, {-30.0f, 0.0f, -60.0f});
    Task* torvo =
        EV_CreateCharacter(kBrudojundrelTorvoSlot, TorvoMain, torvoAt.x, torvoAt.y, torvoAt.z, 63780, 0, 0);
    Task* kipo =
        EV_CreateCharacter(kBrudojundrelKipoSlot, KipoMain, kipoAt.x, kipoAt.y, kipoAt.z, 0, 28019, 0);
    const VECTOR craftAt = Plus(at, {60.0f, 60.0f, -40.0f});
    Task* craft = EV_CreateHovercraft(craftAt.x, craftAt.y, craftAt.z, 0, 0x3B00, 0);
    g_08BBeam = MakeTaskHandle(EV_CreateCaptureBeam(craftAt.x, craftAt.y, craftAt.z, 0, 0, 0));
    for (TaskHandle& s : g_08BSmoke)
        if (Held(s) == nullptr) s = MakeTaskHandle(EV_CreateSmokeEmitter());
    EV_Wait(1);
    Set(brudo, BrudoListAction(57), BrudojundrelBrudoList(), 2.0f, kBrudojundrelLoop, 0);
    Set(torvo, TorvoListAction(6), TexListOf(Cast::Torvo), 2.0f, kBrudojundrelLoop, 0);
    Set(kipo, EvAction(Cast::Kipo, 1), TexListOf(Cast::Kipo), 1.0f, kBrudojundrelLoop, 0);
    EV_Wait(1);
    Set(craft, EvAction(Cast::Hovrik, 1), &g_hovrikList, 1.0f, kBrudojundrelLoop, 0);
    EV_Wait(1);
    EV_HovercraftSetBob(0.5f, 256);
    EV_HovercraftSetMode(kHovercraftMode5);
    // A plain pointer held for the rest of the scene. It stays good because the play opens and
    // closes the beam without deleting it; the kill is left to End08B.
    Task* beam = Held(g_08BBeam);
    EV_SetCaptureBeamParams(beam, 0.1f, 5.0f, 0.1f, 0.001f, 0.001f, 0);
    EV_Wait(1);
    const VECTOR t0 = PositionOf(torvo);
    EV_CreateObject(&g_08BBlue, t0.x, t0.y, t0.z, 0, 0, 0);
    EV_CreateObject(&g_08BGreen, t0.x, t0.y, t0.z, 0, 0, 0);
    Task* blue = EV_ObjectOf(&g_08BBlue);
    Task* green = EV_ObjectOf(&g_08BGreen);

    // They run at each other.
    BrudojundrelPerspective(1, 12561);
    EV_Wait(1);
    Subject(Plus(at, {0.0f, 6.0f, -40.0f}));
    Cut(Plus(at, {30.0f, 10.0f, -40.0f}));
    EV_CameraFollow(brudo);
    BrudojundrelPerspective(30, 9102);
    // Midway between the fighters: taking Brudo's start as z 0, Torvo is at -80 and this is -40.
    // They stop 4 units either side of it, so each runs 36 units in 30 frames, 1.2 a frame, and
    // the waits of 15 and 15 below match that time.
    const VECTOR meet = Plus(at, {0.0f, 0.0f, -40.0f});
    const VECTOR brudoEnd = Plus(meet, {0.0f, 0.0f, 4.0f});
    const VECTOR torvoEnd = Plus(meet, {0.0f, 0.0f, -4.0f});
    EV_MoveEntity(torvo, torvoAt.x, torvoAt.y, torvoAt.z, torvoEnd.x, torvoEnd.y, torvoEnd.z, 30);
    EV_MoveEntity(brudo, at.x, at.y, at.z, brudoEnd.x, brudoEnd.y, brudoEnd.z, 30);
    EV_Wait(15);
    EV_SetGroundMode(blue, 0);
    EV_SetGroundMode(green, 0);
    EV_Wait(15);
    Place(blue, Plus(meet, {0.0f, 5.0f, 0.0f}), 0, 0, 0);
    Place(green, Plus(meet, {1.0f, 5.0f, 0.0f}), 0, 0x6000, 0);
    EV_StopEntityMovers(brudo);
    EV_StopEntityMovers(torvo);
    // Needed for the leap that follows, which takes them through each other twice: once up and
    // past, once thrown back. With collision on they could block or push one another off the
    // scripted path.
    EV_DisableCollision(brudo);
    EV_DisableCollision(torvo);
    EV_Wait(1);
    EV_CameraFollowOff();

    // The clash.
    BrudojundrelPerspective(30, 7282);
    Subject(Plus(meet, {0.0f, 30.0f, 0.0f}));
    Cut(Plus(meet, {40.0f, 20.0f, 0.0f}));
    Move(kBrudojundrelLinear, 15, Plus(meet, {45.0f, 40.0f, 0.0f}));
    Set(torvo, BrudojundrelT(7), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelOnce, 0);
    Queue(torvo, BrudojundrelT(8), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelOnce, 0);
    Queue(torvo, BrudojundrelT(9), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 0);
    // The leaps cross. Measured from Brudo's start, Torvo goes from z -44 to +4 and Brudo from -36
    // to -84, 48 units each in 15 frames, so they change sides in the air. The waits of 10 and 5
    // below add up to the same 15.
    const VECTOR torvoUp = {torvoEnd.x, kClashHeight, torvoEnd.z + 48.0f};
    EV_MoveEntity(torvo, torvoEnd.x, torvoEnd.y, torvoEnd.z, torvoUp.x, torvoUp.y, torvoUp.z, 15);
    Set(brudo, BrudojundrelB(18), BrudojundrelBrudoList(), 1.0f, kBrudojundrelOnce, 0);
    Queue(brudo, BrudojundrelB(19), BrudojundrelBrudoList(), 1.0f, kBrudojundrelOnce, 0);
    Queue(brudo, BrudojundrelB(20), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 0);
    const VECTOR brudoUp = {brudoEnd.x, kClashHeight, brudoEnd.z - 48.0f};
    EV_MoveEntity(brudo, brudoEnd.x, brudoEnd.y, brudoEnd.z, brudoUp.x, brudoUp.y, brudoUp.z, 15);
    EV_Wait(10);
    PlaySE3D(1338, nullptr, 0, 120, brudoEnd.x, kClashHeight, brudoEnd.z + 48.0f);
    EV_Wait(5);
    EV_SetShadowSize(blue, 0.3f);
    EV_SetShadowSize(green, 0.3f);
    EV_SetShadowSize(craft, 1.35f);
    StartVibration(0, 1);
    EV_StopEntityMovers(brudo);
    EV_StopEntityMovers(torvo);
    EV_Wait(5);

    // Thrown back; the gems fly.
    BrudojundrelPerspective(30, 12561);
    Subject(Plus(meet, {0.0f, 10.0f, 0.0f}));
    Cut(Plus(meet, {50.0f, 20.0f, 20.0f}));
    // Read after the movers were stopped in the air, so the throw starts from where they really
    // are and not from the planned peak. Its 30 frames are used up by the waits of 10, 15 and 5
    // before both are stopped again.
    const VECTOR torvoNow = PositionOf(torvo), brudoNow = PositionOf(brudo);
    EV_MoveEntity(torvo, torvoNow.x, torvoNow.y, torvoNow.z, torvoEnd.x, torvoEnd.y, torvoEnd.z, 30);
    EV_MoveEntity(brudo, brudoNow.x, brudoNow.y, brudoNow.z, brudoEnd.x, brudoEnd.y, brudoEnd.z, 30);
    EV_MoveEntity(Held(g_08BSmoke[0]), torvoNow.x, torvoNow.y, torvoNow.z, torvoEnd.x, torvoEnd.y, torvoEnd.z,
                  35);
    EV_MoveEntity(Held(g_08BSmoke[1]), brudoNow.x, brudoNow.y, brudoNow.z, brudoEnd.x, brudoEnd.y, brudoEnd.z,
                  35);
    EV_PlayVoice(464);
    EV_Wait(10);
    // Blue is launched first and takes 30 frames from 40 units up to its landing point. The waits
    // of 15, 5, 5 and 5 add up to that before its mover is stopped.
    const VECTOR blueFrom = Plus(meet, {0.0f, 40.0f, 0.0f}), blueLand = Plus(meet, {-20.0f, 1.0f, 10.0f});
    Place(blue, blueFrom, 0, 0, 0);
    Queue(blue, EvAction(Cast::GemBlue, 1), &g_brudojundrelBlueList, 1.0f, kBrudojundrelOnce, 0);
    Queue(blue, EvAction(Cast::GemBlue, 2), &g_brudojundrelBlueList, 1.0f, kBrudojundrelLoop, 0);
    EV_MoveEntity(blue, blueFrom.x, blueFrom.y, blueFrom.z, blueLand.x, blueLand.y, blueLand.z, 30);
    PlaySE3D(1334, nullptr, 0, 120, blueLand.x, blueLand.y, blueLand.z);
    SmokeBoth(5);
    EV_Wait(15);
    PlaySE3D(1334, nullptr, 0, 120, blueLand.x, blueLand.y, blueLand.z);
    const VECTOR greenFrom = Plus(meet, {1.0f, 40.0f, 0.0f}), greenLand = Plus(meet, {-14.0f, 1.0f, 16.0f});
    Place(green, greenFrom, 0, 0, 0);
    Queue(green, EvAction(Cast::GemGreen, 2), &g_brudojundrelGreenList, 1.0f, kBrudojundrelOnce, 0);
    Queue(green, EvAction(Cast::GemGreen, 3), &g_brudojundrelGreenList, 1.0f, kBrudojundrelLoop, 0);
    // Green leaves 15 frames after blue and also flies for 30: 5 + 5 + 5 + 15 frames pass before
    // its own mover is stopped, later than blue's.
    EV_MoveEntity(green, greenFrom.x, greenFrom.y, greenFrom.z, greenLand.x, greenLand.y, greenLand.z, 30);
    EV_Wait(5);

    EV_CameraAimOff();
    EV_CameraAimEntity(kBrudojundrelLinear, 30, blue, 0.0f, 0.0f, 0.0f, 0);
    EV_StopEntityMovers(brudo);
    EV_StopEntityMovers(torvo);
    EV_StopEntityMovers(Held(g_08BSmoke[0]));
    EV_PlayVoice(462);
    EV_ShowMsg(Line(kEv08B, 0));
    SmokeBoth(0);
    EV_LookOff(torvo);
    EV_LookAtPoint(torvo, blueLand.x, blueLand.y, blueLand.z);
    EV_EnableCollision(brudo);
    EV_EnableCollision(torvo);
    EV_Wait(5);
    for (TaskHandle& s : g_08BSmoke)
        Drop(s);
    EV_Wait(5);
    EV_StopEntityMovers(blue);
    EV_Wait(15);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "EEI");
    EV_StopEntityMovers(green);
    EV_Wait(5);
    EV_MsgClose();

    // Grauvik arrives.
    EV_CameraAimOff();
    BrudojundrelPerspective(1, 1820);
    Subject(Plus(craftAt, {0.0f, 2.0f, 0.0f}));
    Cut(Plus(meet, {0.0f, 8.0f, 30.0f}));
    EV_Wait(15);
    SetBGM(33);
    MoveTurn(kBrudojundrelLinear, 45, Plus(meet, {5.0f, 10.0f, 34.0f}));
    EV_Wait(15);
    EV_StopMouth(torvo);
    const VECTOR craftNear = Plus(meet, {20.0f, 30.0f, -10.0f});
    EV_HovercraftSlideTo(craftNear.x, craftNear.y, craftNear.z, 50);
    PlaySE3DTimed(1337, OwnerKey(kCraftSoundKey), 1, 120, 70, craftNear.x, craftNear.y, craftNear.z);
    EV_Wait(30);
    EV_PlayVoice(1072);
    EV_Wait(30);
    EV_HovercraftSetMode(kHovercraftMode5);
    EV_Wait(10);
    BrudojundrelPerspective(1, 9102);
    Subject(Plus(craftNear, {0.0f, 2.0f, 0.0f}));
    Cut(Plus(craftNear, {20.0f, -10.0f, 30.0f}));
    Move(kBrudojundrelLinear, 15, Plus(craftNear, {18.0f, -9.0f, 28.0f}));
    EV_Wait(15);
    Move(kBrudojundrelLinear, 45, Plus(craftNear, {14.0f, -8.0f, 24.0f}));
    EV_Wait(30);
    MoveTurn(kBrudojundrelLinear, 30, Plus(craftNear, {10.0f, -6.0f, 20.0f}));
    EV_HovercraftSetMode(kHovercraftHover);
    EV_Wait(30);
    Move(kBrudojundrelLinear, 45, Plus(craftNear, {8.0f, -6.0f, 18.0f}));
    EV_Wait(15);

    // Directly between the two gems: blue landed at x -20, z 10 and green at x -14, z 16 from the
    // meeting point, which gives -17 and 13, here 22 units up. The creature's pool uses the same x
    // and z, so it appears straight below the craft. Moving a landing point means moving both.
    const VECTOR overGems = Plus(meet, {-17.0f, 22.0f, 13.0f});
    EV_HovercraftSetJets(HovercraftJetsAll);
    EV_HovercraftSlideTo(overGems.x, overGems.y, overGems.z, 45);
    PlaySE3D(1341, nullptr, 0, 120, overGems.x, overGems.y, overGems.z);
    Subject(Plus(overGems, {0.0f, -10.0f, 0.0f}));
    MoveTurn(kBrudojundrelEased, 45, Plus(overGems, {25.0f, -5.0f, 25.0f}));
    EV_Wait(45);
    Move(kBrudojundrelEased, 80, Plus(overGems, {22.0f, -6.0f, 22.0f}));
    EV_PlayVoice(1073);
    EV_ShowMsg(Line(kEv08B, 1));
    EV_Wait(15);
    EV_MsgClose();

    // The capture beam takes both gems.
    BrudojundrelPerspective(1, 5461);
    Cut(Plus(overGems, {30.0f, -10.0f, 30.0f}));
    PlaySE3DTimed(1336, OwnerKey(kBeamSoundKey), 1, 120, 60, overGems.x, overGems.y, overGems.z);
    EV_SetAngle(craft, 0, 0, 18);
    EV_Wait(10);
    // The beam is a task of its own, made at the craft's first position, so it is brought over to
    // the gems before it opens.
    EV_SetPosition(beam, overGems.x, overGems.y, overGems.z);
    EV_SetCaptureBeamMode(beam, CaptureBeamOpen);
    EV_Wait(10);
    // Each gem rises 10 units, blue in 30 frames and green in 35. The movers stop after 20 + 10 +
    // 5 = 35 frames, enough for the slower of the two, and the beam closes at the same moment.
    EV_MoveEntity(blue, blueLand.x, blueLand.y, blueLand.z, blueLand.x, blueLand.y + 10.0f, blueLand.z, 30);
    EV_MoveEntity(green, greenLand.x, greenLand.y, greenLand.z, greenLand.x, greenLand.y + 10.0f, greenLand.z,
                  35);
    EV_Wait(20);
    EV_PlayVoice(1074);
    EV_HovercraftSetJets(HovercraftJetsOff);
    EV_Wait(10);
    EV_HovercraftSetMode(kHovercraftMode5);
    EV_Wait(5);
    EV_StopEntityMovers(blue);
    EV_StopEntityMovers(green);
    EV_SetCaptureBeamMode(beam, CaptureBeamClose);
    StopSE(1336);
    EV_Wait(5);

    Set(craft, EvAction(Cast::Hovrik, 2), &g_hovrikList, 1.0f, kBrudojundrelLoop, 0);
    Set(green, EvAction(Cast::GemGreen, 4), &g_brudojundrelGreenList, 1.0f, kBrudojundrelLoop, 0);
    Set(blue, EvAction(Cast::GemBlue, 3), &g_brudojundrelBlueList, 1.0f, kBrudojundrelLoop, 0);
    EV_Wait(10);
    BrudojundrelPerspective(1, 9102);
    Cut(Plus(overGems, {20.0f, -12.0f, 30.0f}));
    Move(kBrudojundrelLinear, 60, Plus(overGems, {18.0f, -12.0f, 26.0f}));
    // Where the craft hangs for the rest of the scene: the script doesn't move it again, so the
    // later shots and the gems can use this one reading. The gems copy its angles too, with zeros
    // if there is no craft. They aren't tied to it, so when the craft is turned later they get
    // their own EV_SetAngle calls.
    const VECTOR c = PositionOf(craft);
    const ANGLE3 ca = craft != nullptr ? craft->work->angle : ANGLE3{0, 0, 0};
    Place(green, Plus(c, {1.0f, -9.2f, 0.0f}), ca.x, ca.y, ca.z);
    Place(blue, Plus(c, {0.0f, -9.2f, 0.0f}), ca.x, ca.y, ca.z);
    EV_SetPosition(kipo, kipoAt.x + 10.0f, kipoAt.y, kipoAt.z + 20.0f);
    EV_LookOff(torvo);
    Set(torvo, TorvoListAction(123), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 0);
    EV_TurnBy(torvo, 0, 0x8000, 0);
    Place(brudo, PositionOf(brudo), 65430, 0x9000, 18);
    Set(brudo, BrudoListAction(56), BrudojundrelBrudoList(), 2.0f, kBrudojundrelLoop, 0);

    EV_PlayVoice(1075);
    LineFor(kEv08B, 2, 70);
    EV_MsgClose();
    EV_Wait(10);
    BrudojundrelPerspective(1, 6372);
    Cut(Plus(c, {-30.0f, -20.0f, 30.0f}));
    Move(kBrudojundrelLinear, 90, Plus(c, {-26.0f, -18.0f, 26.0f}));
    EV_Wait(60);
    BrudojundrelPerspective(1, 7282);
    Subject(Plus(brudoEnd, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(brudoEnd, {15.0f, 8.0f, 20.0f}));
    Move(kBrudojundrelLinear, 60, Plus(brudoEnd, {12.0f, 8.0f, 16.0f}));
    const VECTOR b = PositionOf(brudo), bTo = Plus(brudoEnd, {-5.0f, 0.0f, 5.0f});
    EV_MoveEntity(brudo, b.x, b.y, b.z, bTo.x, bTo.y, bTo.z, 30);
    EV_Wait(30);
    Queue(brudo, BrudoListAction(82), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 0);
    EV_Wait(30);

    BrudojundrelPerspective(1, 7282);
    Subject(Plus(bTo, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(bTo, {8.0f, 7.0f, 12.0f}));
    if (VoiceIs(0)) EV_SetMouthText(brudo, "F");
    EV_Wait(5);
    EV_PlayVoice(1076);
    EV_ShowMsg(Line(kEv08B, 3));
    if (VoiceIs(1)) EV_SetMouthText(brudo, "F");
    EV_Wait(30);
    EV_StopMouth(brudo);
    BrudojundrelPerspective(1, 10923);
    Subject(Plus(c, {0.0f, -4.0f, 0.0f}));
    Cut(Plus(bTo, {-6.0f, 8.0f, 10.0f}));
    EV_LookAtEntity(brudo, craft, 0.0f, 12.0f, 0.0f);
    Move(kBrudojundrelEased, 15, Plus(bTo, {-5.0f, 8.0f, 9.0f}));
    EV_Wait(60);
    MoveTurn(kBrudojundrelEased, 60, Plus(c, {-15.0f, -10.0f, 25.0f}));
    EV_PlayVoice(1077);
    LineFor(kEv08B, 4, 60);

    BrudojundrelPerspective(1, 6372);
    Cut(Plus(c, {20.0f, -5.0f, 30.0f}));
    Move(kBrudojundrelLinear, 90, Plus(c, {16.0f, -5.0f, 26.0f}));
    EV_PlayVoice(1078);
    LineFor(kEv08B, 5, 50);
    LineFor(kEv08B, 6, 40);
    BrudojundrelPerspective(1, 9102);
    const VECTOR tNow = PositionOf(torvo);
    Subject(Plus(tNow, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(tNow, {10.0f, 8.0f, 12.0f}));
    Move(kBrudojundrelLinear, 60, Plus(tNow, {8.0f, 8.0f, 10.0f}));
    Mouth(torvo, "F", "FE");
    EV_Wait(5);
    EV_PlayVoice(1079);
    EV_ShowMsg(Line(kEv08B, 7));
    EV_Wait(20);
    if (VoiceIs(0)) EV_StopMouth(torvo);
    EV_Wait(30);
    if (VoiceIs(1)) EV_StopMouth(torvo);

    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_StopMouth(torvo);
    if (VoiceIs(0)) EV_SetMouthText(torvo, "EEFEE");
    EV_Wait(30);
    BrudojundrelPerspective(45, 7282);
    MoveTurn(kBrudojundrelLinear, 45, Plus(tNow, {6.0f, 7.0f, 12.0f}));
    EV_Wait(30);
    if (VoiceIs(0)) EV_StopMouth(torvo);
    EV_Wait(15);
    Move(kBrudojundrelLinear, 240, Plus(tNow, {4.0f, 7.0f, 16.0f}));
    EV_LookOff(torvo);
    Queue(torvo, BrudojundrelT(10), TexListOf(Cast::Torvo), 0.4f, kBrudojundrelOnce, 4);
    Queue(torvo, TorvoListAction(1), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 8);
    EV_PlayVoice(1080);
    EV_ShowMsg(Line(kEv08B, 8));
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "FCE");
    EV_Wait(60);

    EV_LookAtEntity(brudo, torvo, 0.0f, 6.0f, 0.0f);
    EV_Wait(15);
    Queue(brudo, BrudojundrelB(10), BrudojundrelBrudoList(), 1.0f, kBrudojundrelOnce, 4);
    Queue(brudo, BrudojundrelB(11), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 0);
    EV_PlayVoice(1081);
    EV_ShowMsg(Line(kEv08B, 9));
    // The lip stops and restarts fall on other frames for the two recordings.
    if (VoiceIs(1)) {
        // Counted from here, recording 1 changes its lips at frames 0 and 20, recording 0 at
        // frames 5, 10 and 30. The waits sit outside the conditions and total 30 for both, so what
        // follows starts at the same time with either.
        EV_StopMouth(brudo);
        EV_SetMouthText(brudo, "F");
    }
    EV_Wait(5);
    if (VoiceIs(0)) {
        EV_StopMouth(brudo);
        EV_SetMouthText(brudo, "F");
    }
    EV_Wait(5);
    if (VoiceIs(0)) {
        EV_StopMouth(brudo);
        EV_SetMouthText(brudo, "F");
    }
    EV_Wait(10);
    if (VoiceIs(1)) {
        EV_StopMouth(brudo);
        EV_SetMouthText(brudo, "I");
    }
    EV_Wait(10);
    if (VoiceIs(0)) {
        EV_StopMouth(brudo);
        EV_SetMouthText(brudo, "I");
    }

    EV_PlayVoice(1082);
    EV_ShowMsg(Line(kEv08B, 10));
    Queue(torvo, BrudojundrelT(11), TexListOf(Cast::Torvo), 0.25f, kBrudojundrelOnce, 16);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_Wait(4);
    Queue(torvo, TorvoListAction(1), TexListOf(Cast::Torvo), 1.0f, kBrudojundrelLoop, 8);
    BrudojundrelPerspective(1, 4005);
    Cut(Plus(tNow, {-8.0f, 7.0f, 12.0f}));
    Move(kBrudojundrelLinear, 120, Plus(tNow, {-6.0f, 7.0f, 10.0f}));
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "CECE");
    EV_Wait(30);
    EV_MsgClose();
    EV_StopMouth(torvo);
    EV_Wait(60);

    BrudojundrelPerspective(1, 3641);
    Subject(Plus(c, {0.0f, -4.0f, 0.0f}));
    Cut(Plus(c, {-30.0f, -15.0f, 40.0f}));
    EV_Wait(1);
    StopBGM();
    BrudojundrelPerspective(100, 12561);
    EV_PlayVoice(1083);
    LineFor(kEv08B, 11, 90);
    EV_MsgClose();
    EV_Wait(10);
    EV_LookOff(brudo);
    EV_LookOff(torvo);
    EV_LookOff(kipo);
    MoveTurn(kBrudojundrelLinear, 30, Plus(c, {-25.0f, -12.0f, 36.0f}));
    EV_Wait(20);
    EV_PlayVoice(1084);
    EV_ShowMsg(Line(kEv08B, 12));
    SetBGM(37);
    EV_Wait(10);
    Move(kBrudojundrelLinear, 60, Plus(c, {-22.0f, -10.0f, 32.0f}));
    EV_Wait(60);
    EV_MsgClose();

    // The creature comes for its meal.
    const VECTOR pool = Plus(meet, {-17.0f, 0.0f, 13.0f});
    BrudojundrelPerspective(1, 12561);
    Subject(Plus(pool, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(pool, {30.0f, 12.0f, 30.0f}));
    EV_Wait(10);
    // The creature calls take no handle, so the script works with a single creature of this kind
    // at a time. It is made first and given a frame before its position, angles and motion speed
    // are set; EV_NyruCStand and EV_NyruCMelt then choose what it does.
    EV_CreateNyruC(pool.x, pool.y, pool.z, 0, kCreatureAngle, 0, 240);
    EV_Wait(1);
    EV_NyruCSetPosition(pool.x, pool.y, pool.z);
    EV_NyruCSetAngles(0, kCreatureAngle, 0);
    EV_NyruCStand();
    EV_NyruCSetMotionSpeed(0.5f);
    MoveTurn(kBrudojundrelLinear, 20, Plus(pool, {28.0f, 12.0f, 28.0f}));
    EV_NyruCMelt();
    EV_Wait(20);
    PlaySE3DTimed(1339, OwnerKey(kCreatureSoundKey), 1, 120, 265, pool.x, pool.y, pool.z);
    MoveTurn(kBrudojundrelLinear, 45, Plus(pool, {24.0f, 14.0f, 30.0f}));
    EV_Wait(45);
    Move(kBrudojundrelLinear, 120, Plus(pool, {20.0f, 16.0f, 34.0f}));
    EV_Wait(45);

    EV_SetAngle(craft, 0, 0x4000, 0);
    EV_SetAngle(blue, 0, 0xC000, 0);
    EV_SetAngle(green, 0, 0xC000, 0);
    BrudojundrelPerspective(1, 4551);
    Subject(Plus(c, {0.0f, -6.0f, 0.0f}));
    Cut(Plus(c, {-20.0f, -10.0f, 20.0f}));
    MoveTurn(kBrudojundrelLinear, 130, Plus(c, {-18.0f, -12.0f, 24.0f}));
    EV_Wait(130);
    BrudojundrelPerspective(1, 5461);
    Cut(Plus(c, {20.0f, -12.0f, 20.0f}));
    Move(kBrudojundrelLinear, 60, Plus(c, {18.0f, -12.0f, 18.0f}));
    EV_ClearActions(craft);
    EV_ClearActions(green);
    EV_ClearActions(blue);
    Queue(craft, EvAction(Cast::Hovrik, 3), &g_hovrikList, 1.0f, kBrudojundrelOnce, 0);
    Queue(craft, EvAction(Cast::Hovrik, 1), &g_hovrikList, 1.0f, kBrudojundrelOnce, 8);
    Queue(green, EvAction(Cast::GemGreen, 5), &g_brudojundrelGreenList, 1.0f, kBrudojundrelLoop, 0);
    Queue(green, EvAction(Cast::GemGreen, 2), &g_brudojundrelGreenList, 0.3f, kBrudojundrelOnce, 0);
    Queue(green, EvAction(Cast::GemGreen, 3), &g_brudojundrelGreenList, 1.0f, kBrudojundrelLoop, 0);
    Queue(blue, EvAction(Cast::GemBlue, 4), &g_brudojundrelBlueList, 1.0f, kBrudojundrelLoop, 0);
    Queue(blue, EvAction(Cast::GemBlue, 1), &g_brudojundrelBlueList, 0.3f, kBrudojundrelOnce, 0);
    Queue(blue, EvAction(Cast::GemBlue, 2), &g_brudojundrelBlueList, 1.0f, kBrudojundrelLoop, 0);
    EV_PlayVoice(1085);
    EV_ShowMsgWait(50, Line(kEv08B, 13));
    EV_MsgClose();

    // The gems drop into the creature, and it changes.
    Subject(Plus(pool, {0.0f, 8.0f, 0.0f}));
    Cut(Plus(pool, {25.0f, 10.0f, 25.0f}));
    Move(kBrudojundrelEased, 90, Plus(pool, {22.0f, 12.0f, 22.0f}));
    // Blue starts 14 units up and green 9.5, and both are taken down by exactly that much, so they
    // end at the creature's base. Both take 60 frames, which makes blue the faster one: 14 / 60 is
    // about 0.23 a frame against 0.16. The 90 frames waited leave time to spare.
    const VECTOR blueTop = Plus(pool, {0.0f, 14.0f, 0.0f}), greenTop = Plus(pool, {1.0f, 9.5f, 0.0f});
    Place(blue, blueTop, 0, 0xC000, 0);
    EV_MoveEntity(blue, blueTop.x, blueTop.y, blueTop.z, blueTop.x, blueTop.y - 14.0f, blueTop.z, 60);
    Place(green, greenTop, 0, 0xC000, 0);
    EV_MoveEntity(green, greenTop.x, greenTop.y, greenTop.z, greenTop.x, greenTop.y - 9.5f, greenTop.z, 60);
    EV_SetAngle(brudo, 65430, 0x9400, 18);
    EV_SetAngle(kipo, 0, 0x8200, 0);
    EV_Wait(90);
    Cut(Plus(pool, {-25.0f, 10.0f, 25.0f}));
    Move(kBrudojundrelEased, 60, Plus(pool, {-22.0f, 12.0f, 22.0f}));
    EV_Wait(10);
    // Static, so that the colours keep their address after this function returns. The rays last
    // until EV_DeleteLightRays, which End08B also calls, and that can be after the play's locals
    // are gone.
    static constexpr uint32_t kRayColours[2] = {0xB4FFFF91u, 0x00FFFF32u};
    EV_CreateLightRays(pool.x, pool.y, pool.z, 3, 5, 0.2f, 4.0f, kRayColours, 0);
    EV_Wait(30);
    // Covers the change of creature. Counted from zero at 1/90 a frame, it has reached about 0.78
    // after 70 frames, when the creatures are swapped, and 0.9 after 81, when the step is
    // reversed. Sixty frames at -1/60 then take off 1.0, enough to clear it before it is dropped.
    g_08BFade[0] = MakeTaskHandle(EV_CreateFade(1.0f / 90.0f, 0.2f, 1.0f, 1.0f, 0.88f));
    EV_Wait(70);

    PlaySE3D(1340, nullptr, 0, 120, pool.x, pool.y, pool.z);
    // The first creature and the gems go and the second creature appears with no wait in between,
    // at the same point and angle. End08B deletes both kinds because the play can stop on either
    // side of this step.
    EV_DeleteNyruC();
    EV_FreeObject(&g_08BBlue);
    EV_FreeObject(&g_08BGreen);
    EV_CreateNyruB(pool.x, pool.y, pool.z, 0, kCreatureAngle, 0, 120);
    EV_Wait(1);
    EV_NyruBSetMotionSpeed(0.5f);
    EV_Wait(10);
    EV_DeleteLightRays();
    EV_SetFadeStep(Held(g_08BFade[0]), -1.0f / 60.0f);
    EV_Wait(60);
    Drop(g_08BFade[0]);
    EV_Wait(10);

    EV_PlayVoice(1086);
    EV_ShowMsgWait(50, Line(kEv08B, 14));
    EV_PlayVoice(1087);
    Subject(Plus(bTo, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(bTo, {10.0f, 8.0f, 14.0f}));
    MoveTurn(kBrudojundrelEased, 200, Plus(bTo, {6.0f, 7.0f, 10.0f}));
    Mouth(brudo, "FFF", "CFB");
    EV_ShowMsg(Line(kEv08B, 15));
    EV_Wait(110);
    EV_WaitVoice();
    EV_StopMouth(brudo);
    EV_MsgClose();
    // Fades to black at 1/60 a frame: full after 60 of the 90 frames waited. It is still up when
    // the play returns, and End08B drops it, so the picture stays covered until then.
    g_08BFade[1] = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
}

// Has to cope with a play stopped anywhere, so it releases both fades, both kinds of creature and
// both gems whether or not they still exist. Unlike End08A and End08C it doesn't place Brudo: he
// stays where the scene left him. Torvo's collision is restored before his slot is deleted.
void End08B() {
    EV_ResetCharacter(kBrudojundrelPlayer);
    EV_StopMovers();
    for (TaskHandle& f : g_08BFade)
        Drop(f);
    EV_DeleteLightRays();
    EV_EnableCollision(BrudojundrelBrudo());
    EV_EnableCollision(EV_GetCharacter(kBrudojundrelTorvoSlot));
    EV_DeleteNyruB();
    EV_DeleteNyruC();
    EV_DeleteCharacter(kBrudojundrelTorvoSlot);
    EV_DeleteCharacter(kBrudojundrelKipoSlot);
    EV_FreeObject(&g_08BBlue);
    EV_FreeObject(&g_08BGreen);
    EV_DeleteHovercraft();
    EV_KillTask(Held(g_08BBeam));
    g_08BBeam = TaskHandle{};
    for (TaskHandle& s : g_08BSmoke)
        Drop(s);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev008B_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play08B();
    else if (phase == kEventPhaseEnd)
        End08B();
}

// Event 0x08D ---------------------------------------------------------------------------------------------

// The gem piece's swirl: 511 points climbing a widening helix, an offset from where it starts.
template <int32_t N> struct Swirl {
    ScriptMovePoint points[N];
    // Works the path out at compile time. The corner tables take the place of sine and cosine
    // calls, and points between corners are joined by straight lines, so one turn is an octagon of
    // 64 points. N must be at least 2, because the progress value divides by N - 1.
    constexpr Swirl(float radius, float rise) : points{} {
        constexpr float kX[8] = {1.0f, 0.7071f, 0.0f, -0.7071f, -1.0f, -0.7071f, 0.0f, 0.7071f};
        constexpr float kZ[8] = {0.0f, 0.7071f, 1.0f, 0.7071f, 0.0f, -0.7071f, -1.0f, -0.7071f};
        constexpr int32_t kPerCorner = 8; // points between two corners of the octagon
        for (int32_t i = 0; i < N; ++i) {
            // Example: i = 12 gives corner 1 and f = 0.5, halfway between (0.7071, 0.7071) and (0,
            // 1), so x is about 0.354 and z about 0.854. The modulo by 8 wraps corner 7 round to
            // corner 0. With 511 points the last corner is 63, just short of eight full turns.
            const int32_t corner = i / kPerCorner;
            const float f = float(i % kPerCorner) / float(kPerCorner);
            const float x = kX[corner % 8] + (kX[(corner + 1) % 8] - kX[corner % 8]) * f;
            const float z = kZ[corner % 8] + (kZ[(corner + 1) % 8] - kZ[corner % 8]) * f;
            const float t = float(i) / float(N - 1);
            // Grows from 0.3 to 1.3 times the radius, here from 2.4 to 10.4. Taking radius * 0.3
            // off x below makes the first point exactly zero, since x is 1 there: 2.4 - 2.4 = 0.
            // Without it the piece would jump aside as the path starts. The last point is about
            // (7.2, 40, -1.8).
            const float r = radius * (0.3f + t);
            points[i] = ScriptMovePoint{0, 0, 0, 0, r * x - radius * 0.3f, rise * t, r * z};
        }
    }
};
constexpr Swirl<511> kSwirl(8.0f, 40.0f);
// The count must equal the template argument above: a larger one would read past the points. The
// path points into kSwirl's static storage, which outlasts the play.
constexpr ScriptMovePath kSwirlPath = {511, kSwirl.points};

TaskHandle g_08DSparkle;
TaskHandle g_08DFade;

// A scene without speech or messages. Camera, path and fade run in the background while the waits
// add up to 80 + 100 + 90 = 270 frames. The 400-frame camera move is therefore still going when
// the play ends, and End08D closes it off.
void Play08D() {
    g_08DSparkle = g_08DFade = TaskHandle{};
    EV_ResetCharacter(kBrudojundrelPlayer);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(95);
    Task* brudo = BrudojundrelBrudo();
    EV_SetAngle(brudo, 0, 0x4000, 0);
    EV_Wait(1);
    const VECTOR at = PositionOf(brudo);
    const ANGLE3 a = brudo != nullptr ? brudo->work->angle : ANGLE3{0, 0, 0};
    const VECTOR piece = Plus(at, {12.703f, 19.99f, 12.31f});
    g_08DSparkle = MakeTaskHandle(EV_CreateSparklePoint(piece.x, piece.y, piece.z));
    EV_SetGroundMode(Held(g_08DSparkle), 0);
    const VECTOR side = Plus(at, {22.46f, 11.4f, 0.71f});
    EV_CameraMove(kBrudojundrelEased, 0, side.x, side.y, side.z);
    // Built from his facing, which was set to y 0x4000 a frame earlier. With x and z at 0 that
    // makes the angles -0x800, 0x3F00 - 0x4000 = -0x100, and 0. If Brudo is missing, the zero
    // angles make y 0x3F00 instead.
    EV_CameraTurn(kBrudojundrelEased, 0, a.x - 0x800, 0x3F00 - a.y, a.z);
    EV_CameraMove(kBrudojundrelEased, 400, at.x + 40.312f, at.y + 19.03f, at.z + 0.852f);
    // ScriptPathKeepPosition goes with the swirl's points being offsets: they are applied from the
    // sparkle's present place, so the climb starts where the piece was created.
    EV_QueuePath(Held(g_08DSparkle), &kSwirlPath, 3.0f, ScriptPathKeepPosition);
    EV_Wait(80);

    EV_LookAtEntity(brudo, Held(g_08DSparkle), 0.0f, 0.0f, 0.0f);
    EV_Wait(100);
    EV_PlaySoundSlot(0, 760, 88);
    g_08DFade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_Wait(90);
    EV_LookOff(brudo);
}

// The path is cleared before the sparkle is dropped, so nothing is left following a task that is
// gone. Brudo isn't placed, as the scene turned him without moving him.
void End08D() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kBrudojundrelPlayer);
    Drop(g_08DFade);
    EV_ClearPaths(Held(g_08DSparkle));
    Drop(g_08DSparkle);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev008D_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play08D();
    else if (phase == kEventPhaseEnd)
        End08D();
}

// Event 0x08E ---------------------------------------------------------------------------------------------

constexpr int32_t kEv08E = 0x08E;

void Play08E() {
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kBrudojundrelPlayer);
    EV_PlaySoundSlot(0, 760, kBrudojundrelLongSound);
    EV_SoundSlotVolume(0, -120, 120);
    EV_Wait(1);
    EV_CreateScreenFlash(0, 30, 60);
    Task* brudo = BrudojundrelBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 0, 35095, 0);
    EV_Wait(1);
    Set(brudo, BrudoListAction(82), BrudojundrelBrudoList(), 1.0f, kBrudojundrelLoop, 8);
    Subject(Plus(at, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(at, {0.0f, 30.0f, 30.0f}), kBrudojundrelEasedCut);
    MoveTurn(kBrudojundrelEased, 200, Plus(at, {10.0f, 8.0f, 18.0f}));
    EV_Wait(90);

    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "ELE");
    EV_Wait(7);
    EV_PlayVoice(1109);
    EV_ShowMsgWait(60, Line(kEv08E, 0));
    Cut(Plus(at, {-14.0f, 7.0f, 14.0f}));
    Move(kBrudojundrelEased, 100, Plus(at, {-10.0f, 6.0f, 10.0f}));
    EV_PlayVoice(1110);
    EV_ShowMsgWait(100, Line(kEv08E, 1));
    EV_MsgClose();
}

void End08E() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kBrudojundrelPlayer);
    EV_DeleteScreenFlash();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev008E_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play08E();
    else if (phase == kEventPhaseEnd)
        End08E();
}

// Event 0x08F ---------------------------------------------------------------------------------------------

constexpr int32_t kEv08F = 0x08F;
constexpr int32_t kBrudojundrelOanuSlot = 2;
constexpr int32_t kBrudojundrelPomiCount = 5;
constexpr int32_t kBrudojundrelPomiFace = 9;
// Speed and spot go together by index. Both arrays take their size from the count, so raising the
// count without adding entries compiles and gives the extra Pomi speed 0 and the spot (0, 0, 0),
// right on top of Oanu.
constexpr float kPomiSpeeds[kBrudojundrelPomiCount] = {0.7f, 1.0f, 0.8f, 0.9f, 0.9f};
constexpr VECTOR kPomiSpots[kBrudojundrelPomiCount] = {{-20.0f, 0.0f, -30.0f},
                                                       {-10.0f, 0.0f, -34.0f},
                                                       {0.0f, 0.0f, -36.0f},
                                                       {10.0f, 0.0f, -34.0f},
                                                       {20.0f, 0.0f, -30.0f}};
TaskHandle g_08FPomi[kBrudojundrelPomiCount];

// One spoken line of Oanu's: voice, text, then lips. Since EV_ShowMsgWait comes before the mouth
// text with a wait of 1, the lips start slightly after the voice. The old mouth text is stopped
// before the new one is set, and the message is left open for the caller to deal with.
void BrudojundrelTalk(Task* oanu, int32_t voice, int32_t line, const char* mouth) {
    EV_PlayVoice(voice);
    EV_ShowMsgWait(1, Line(kEv08F, line));
    EV_StopMouth(oanu);
    EV_SetMouthText(oanu, mouth);
}

// After the first shot, the camera points are laid out from Oanu's first position. He stands there
// until his walk near the end, and even then the camera's own positions stay tied to that point.
void Play08F() {
    for (TaskHandle& p : g_08FPomi)
        p = TaskHandle{};
    LoadSEBank(97);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kBrudojundrelPlayer);
    SetBGM(95);
    Task* brudo = BrudojundrelBrudo();
    const VECTOR at = PositionOf(brudo);
    const VECTOR oanuAt = Plus(at, {0.0f, 0.0f, -20.0f});
    Task* oanu =
        EV_CreateCharacter(kBrudojundrelOanuSlot, OanuExec, oanuAt.x, oanuAt.y, oanuAt.z, 0, 29118, 0);
    EV_Wait(1);
    EV_ResetCharacter(kBrudojundrelOanuSlot);
    Place(brudo, at, 0, 35459, 0);
    EV_Wait(1);
    Place(brudo, at, 0, 35459, 0);
    Subject(Plus(oanuAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(at, {10.0f, 8.0f, 10.0f}), kBrudojundrelEasedCut);
    EV_Wait(10);

    TEXLIST* oanuList = TexListOf(Cast::Oanu);
    BrudojundrelTalk(oanu, 1099, 0, "CLAE");
    Set(oanu, EvAction(Cast::Oanu, 4), oanuList, 0.07f, kBrudojundrelOnce, 8);
    EV_Wait(20);
    MoveTurn(kBrudojundrelEased, 20, Plus(oanuAt, {8.0f, 7.0f, 14.0f}));
    EV_Wait(50);

    BrudojundrelTalk(oanu, 1100, 1, "DEAD");
    Cut(Plus(oanuAt, {-8.0f, 6.0f, 12.0f}));
    EV_Wait(60);
    BrudojundrelTalk(oanu, 1101, 2, "D");
    EV_Wait(60);

    Cut(Plus(oanuAt, {12.0f, 9.0f, 10.0f}));
    MoveTurn(kBrudojundrelEased, 100, Plus(oanuAt, {9.0f, 7.0f, 12.0f}));
    BrudojundrelTalk(oanu, 1102, 3, "ZAAEC");
    EV_Wait(60);
    Cut(Plus(oanuAt, {0.0f, 6.0f, 12.0f}));
    MoveTurn(kBrudojundrelEased, 20, Plus(oanuAt, {0.0f, 6.0f, 10.0f}));
    EV_Wait(10);
    EV_StopMouth(oanu);
    EV_SetMouthText(oanu, "LE");
    EV_ShowMsgWait(1, Line(kEv08F, 4));
    EV_PlayVoice(1103);
    EV_Wait(20);
    EV_MsgClose();
    EV_Wait(1);

    // The rumble on the hill.
    const VECTOR dust1 = Plus(oanuAt, {-25.0f, 0.0f, -40.0f});
    const VECTOR dust2 = Plus(oanuAt, {25.0f, 0.0f, -45.0f});
    Subject(Plus(dust1, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(oanuAt, {0.0f, 10.0f, 10.0f}));
    EV_Wait(10);
    EV_PlaySE(1335, 20, 0, 0);
    // The last argument is the slot number, 1 here and 2 for the second spot, and the
    // EV_DeletePropSlot calls below use the same numbers.
    EV_CreatePropSlot(dust1.x, dust1.y, dust1.z, 0.22f, 1.0f, 6, 18, 1);
    EV_Wait(30);
    EV_PlaySE(1335, 20, 0, 0);
    EV_CreatePropSlot(dust1.x, dust1.y, dust1.z, 0.22f, 1.0f, 6, 18, 1);
    EV_PlaySE(1335, 20, 0, 0);
    EV_CreatePropSlot(dust2.x, dust2.y, dust2.z, 0.3f, 1.0f, 6, 19, 2);
    EV_Wait(130);
    EV_DeletePropSlot(1);
    EV_DeletePropSlot(2);

    Subject(Plus(oanuAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(oanuAt, {14.0f, 8.0f, 14.0f}), kBrudojundrelEasedCut);
    EV_MsgClose();
    Turn(kBrudojundrelEased, 200);
    EV_Wait(190);
    Cut(Plus(oanuAt, {-10.0f, 6.0f, 12.0f}));
    Set(oanu, EvAction(Cast::Oanu, 5), oanuList, 0.19f, kBrudojundrelOnce, 0);
    EV_Wait(15);
    EV_StopMouth(oanu);
    EV_SetMouthText(oanu, "EKE");
    EV_PlayVoice(1104);
    EV_ShowMsgWait(1, Line(kEv08F, 5));
    EV_Wait(60);
    EV_PlayVoice(1105);
    EV_ShowMsgWait(1, Line(kEv08F, 6));
    EV_StopMouth(oanu);
    Mouth(oanu, "ELDBD", "EDD");
    Queue(oanu, EvAction(Cast::Oanu, 6), oanuList, 0.8f, kBrudojundrelOnce, 0);
    EV_Wait(1);
    Cut(Plus(oanuAt, {10.0f, 5.0f, 16.0f}));
    MoveTurn(kBrudojundrelEased, 300, Plus(oanuAt, {6.0f, 8.0f, 20.0f}));
    EV_Wait(130);
    EV_StopMouth(oanu);

    Mouth(oanu, "ED", "EDE");
    EV_PlayVoice(1106);
    EV_ShowMsgWait(1, Line(kEv08F, 7));
    Queue(oanu, EvAction(Cast::Oanu, 7), oanuList, 1.0f, kBrudojundrelOnce, 8);
    EV_Wait(1);
    // Oanu's queued actions are Once entries, so this returns when they have played. The Pomi are
    // made after it, which ties their appearance to the end of his motion and not to a fixed
    // number of frames.
    EV_WaitActions(oanu);
    TEXLIST* pomiList = TexListOf(Cast::Pomi);
    for (int32_t i = 0; i < kBrudojundrelPomiCount; ++i) {
        const VECTOR p = Plus(oanuAt, kPomiSpots[i]);
        // Stores the handle in the array element, through which End08F later frees the Pomi. The
        // array was cleared at the top of the play, so elements not yet reached are empty if the
        // scene stops early.
        EV_CreateObjectFunc(&g_08FPomi[i], EV_CreatePastActor, p.x, p.y, p.z, 0, 61241, 0);
        Task* pomi = EV_ObjectOf(&g_08FPomi[i]);
        EV_SetActorFace(pomi, kBrudojundrelPomiFace);
        EV_SetGroundMode(pomi, 0);
        EV_SetShadowSize(pomi, 0.4f);
        Queue(pomi, EvAction(Cast::Pomi, 1), pomiList, kPomiSpeeds[i], kBrudojundrelLoop, 4);
    }
    Subject(Plus(oanuAt, {0.0f, 4.0f, -30.0f}));
    Cut(Plus(oanuAt, {0.0f, 10.0f, 12.0f}));
    EV_ClearActions(oanu);
    EV_SetAngle(oanu, 0, 2126, 0);
    EV_LookAtAngles(oanu, -8191, -8191, 0);
    EV_Wait(50);
    constexpr int32_t kRumble[4][2] = {{1333, 10}, {1334, 20}, {1333, 10}, {1334, 10}};
    for (const auto& r : kRumble) {
        EV_PlaySE(r[0], 0, 0, 0);
        EV_Wait(r[1]);
    }

    Cut(Plus(oanuAt, {0.0f, 8.0f, -50.0f}));
    EV_PlayVoice(1107);
    EV_ShowMsgWait(1, Line(kEv08F, 8));
    EV_StopMouth(oanu);
    EV_SetMouthText(oanu, "EBC");
    EV_Wait(150);
    const VECTOR away = Plus(oanuAt, {-40.0f, 0.0f, 30.0f});
    Subject(Plus(away, {0.0f, 5.0f, 0.0f}));
    Cut(Plus(oanuAt, {15.0f, 10.0f, 15.0f}));
    EV_LookOff(oanu);
    Set(oanu, EvAction(Cast::Oanu, 8), oanuList, 0.8f, kBrudojundrelLoop, 0);
    // Nothing waits for this walk to arrive. It runs behind the last shots, and EV_ClearMove ends
    // it just before the play returns, wherever he has got to.
    EV_MoveToPointEx(oanu, away.x, away.y, away.z, 0.2f, 0.06f);
    EV_Wait(30);
    Cut(Plus(oanuAt, {-10.0f, 12.0f, 20.0f}));
    MoveTurn(kBrudojundrelEased, 200, Plus(oanuAt, {-20.0f, 14.0f, 30.0f}));
    for (TaskHandle& p : g_08FPomi)
        EV_SetAngle(EV_ObjectOf(&p), 0, 299, 0);
    EV_PlayVoice(1108);
    EV_StopMouth(oanu);
    Mouth(oanu, "EBBLBD", "DEF");
    EV_ShowMsgWait(0, Line(kEv08F, 9));
    EV_Wait(90);
    EV_MsgClose();

    MoveTurn(kBrudojundrelEased, 20, Plus(oanuAt, {-22.0f, 16.0f, 34.0f}));
    EV_PlaySoundSlot(0, 760, kBrudojundrelLongSound);
    EV_SoundSlotVolume(0, -120, 120);
    // Counted as frames, the three numbers total 90, which the waits of 80 and 10 cover before the
    // play returns. Event 0x08E opens with the same numbers in reverse order.
    EV_CreateScreenFlash(60, 30, 0);
    EV_Wait(80);
    EV_ClearMove(oanu);
    EV_Wait(10);
}

// Brudo is reset but not placed, since he didn't leave his spot. All five Pomi handles are passed
// on, including empty ones if the play stopped before the group was made.
void End08F() {
    EV_FreeSoundSlots();
    for (TaskHandle& p : g_08FPomi)
        EV_FreeObject(&p);
    EV_ResetCharacter(kBrudojundrelPlayer);
    EV_DeleteCharacter(kBrudojundrelOanuSlot);
    EV_DeleteScreenFlash();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev008F_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play08F();
    else if (phase == kEventPhaseEnd)
        End08F();
}

TEXNAME g_alifeNames[4] = {};
TEXLIST g_alifeList = {g_alifeNames, 4};
// Each table maps texture names to lists and ends with a null pair, which marks the end since the
// header is given no count. An entry added after the null pair would not be reached.
const EventTexlistEntry k08FLists[] = {{"EV_ALIFE", &g_alifeList}, {nullptr, nullptr}};
const EventTexlistEntry k08ALists[] = {{"TORVO", &g_brudojundrelTorvoList},
                                       {"KIPO", &g_brudojundrelKipoList},
                                       {"M_JQ_GREEN", &g_brudojundrelGreenList},
                                       {nullptr, nullptr}};
const EventTexlistEntry k08CLists[] = {{"EV_HOVRIK0", &g_hovrikList},
                                       {"CAPTUREBEAM", &g_brudojundrelBeamList},
                                       {"FK_LIGHT", &g_brudojundrelFortressList},
                                       {"TORVO", &g_brudojundrelTorvoList},
                                       {"KIPO", &g_brudojundrelKipoList},
                                       {nullptr, nullptr}};
const EventTexlistEntry k08BLists[] = {{"EV_HOVRIK0", &g_hovrikList},
                                       {"CAPTUREBEAM", &g_brudojundrelBeamList},
                                       {"M_JQ_BLUE", &g_brudojundrelBlueList},
                                       {"M_JQ_GREEN", &g_brudojundrelGreenList},
                                       {"TORVO", &g_brudojundrelTorvoList},
                                       {"KIPO", &g_brudojundrelKipoList},
                                       {"EV_NYRU0_MANJU", &g_manju8BList},
                                       {"NYRU_SURFACE", &g_surface8BList},
                                       {"NYRU2", &g_brudojundrelNyru2List},
                                       {"NYRU4_COMMON", &g_nyru4List},
                                       {nullptr, nullptr}};
// Events without lists of their own still get a table holding the end marker, so that reading it
// stops at once.
const EventTexlistEntry kBrudojundrelNoLists[] = {{nullptr, nullptr}};

} // namespace

// These stand outside the unnamed namespace so that other code can name them. A const object at
// namespace scope is private to its file unless it was first declared extern, so that declaration
// has to be seen before these lines.
const EventHeader BrudoEvent089Header = {ev0089_Main, kBrudojundrelNoLists};
const EventHeader BrudoEvent08AHeader = {ev008A_Main, k08ALists};
const EventHeader BrudoEvent08BHeader = {ev008B_Main, k08BLists};
const EventHeader BrudoEvent08CHeader = {ev008C_Main, k08CLists};
const EventHeader BrudoEvent08DHeader = {ev008D_Main, kBrudojundrelNoLists};
const EventHeader BrudoEvent08EHeader = {ev008E_Main, kBrudojundrelNoLists};
const EventHeader BrudoEvent08FHeader = {ev008F_Main, k08FLists};
