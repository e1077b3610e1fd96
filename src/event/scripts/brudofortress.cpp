// Brudo's story on the flying fortress and in the past: onto the deck (0x094), the last piece at the end
// of Vorrasp (0x095), the past again (0x096) and Oanu in the burnt past (0x097), back on the fortress
// (0x098), Grauvik, Torvo and a returning foe at the boss stage of level 18 (0x099), the white flashes and
// the stretching model on the deck (0x09A), six gems after the battle (0x09B) and the placeholder 0x09C.
#include "event/scripts/brudofortress.h"

#include "characters/players.h"
#include "content/modules.h"
#include "content/storyendart.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventhovercraft.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/scripts/brudoevents.h"
#include "event/scripts/brudoscript.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "render/stagelights.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"

#include <algorithm>

using namespace brudoscript;

namespace {

// Interpolation choice for the camera helpers (MoveTurn, Move, Turn, EV_CameraPerspective,
// EV_CameraAimEntity); it goes in as their first argument, with the length in frames after it.
constexpr int32_t kBrudofortressLinear = 0;
constexpr int32_t kBrudofortressEased = 1;
constexpr int32_t kBrudofortressPlayer = 0;
// Character slot for the scene's second actor: Oanu in 0x097, Torvo in 0x099. The end phase
// deletes by this number, so a second guest in one scene would need a slot of its own.
constexpr int32_t kBrudofortressCastSlot = 2;
// Play mode of an action given through Set or Queue. The EV_WaitActions calls below all follow an
// action started with kBrudofortressOnce, since a looping one gives no end to wait for.
constexpr uint32_t kBrudofortressOnce = 0;
constexpr uint32_t kBrudofortressLoop = 1;
// Length for a slot sound that the script cuts off itself. Play097, Play098 and Play09A stop the
// slot when the shot is over; Play096 leaves that to EV_FreeSoundSlots in its end phase.
constexpr int32_t kBrudofortressLongSound = 1800;
// Added to a standing position, which is at the feet, to get the point the camera or another actor
// looks at.
constexpr VECTOR kBrudofortressHead = {0.0f, 6.0f, 0.0f};

// Looked up afresh in both phases: the end phase is a separate call and shares no locals with the
// play phase.
Task* BrudofortressBrudo() {
    return EV_GetCharacter(kBrudofortressPlayer);
}

TEXLIST* BrudofortressBrudoList() {
    return TexListOf(Cast::Brudo);
}

ACTION* BrudofortressB(EndAct a) {
    return GetEndAction(a);
}

ACTION* BrudofortressEntry(int32_t n) {
    return BrudoListAction(n);
}

// Starts a fade at the given alpha, changing by step, and keeps its handle in word. The word has
// to be a file-level one, because the end phase must drop the fade even when the play was cut
// short.
void BrudofortressFade(TaskHandle& word, float step, float alpha, float r, float g, float b) {
    word = MakeTaskHandle(EV_CreateFade(step, alpha, r, g, b));
}

// Only starts the move. The caller picks the walking action itself and then waits, either for a
// number of frames or with EV_WaitMove.
void BrudofortressWalkTo(Task* entity, const VECTOR& at, float speed, float accel) {
    EV_MoveToPointEx(entity, at.x, at.y, at.z, speed, accel);
}

// Event 0x094 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv094 = 0x094;
// Where Brudo stands when control returns. The play walks him here and End094 places him here, so
// a skipped scene leaves him on the same spot as a finished one.
constexpr VECTOR kDeckResume = {-147.0f, 733.5f, 1012.0f};
constexpr int32_t kDeckResumeY = 26064;

// The play phase runs as a script of blocking waits. Once EV_SetPlayThread has been called the
// scene can be skipped, so End094 must be able to tidy up from any later point.
void Play094() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kBrudofortressPlayer);
    Task* brudo = BrudofortressBrudo();
    // Gives (-207, 733.5, 982), so the walk covers 60 in x and 30 in z and ends exactly on the
    // resume point.
    const VECTOR start = Plus(kDeckResume, {-60.0f, 0.0f, -30.0f});
    Place(brudo, start, 0, kDeckResumeY, 0);
    EV_Wait(1);
    SetBGM(31);

    Cut(Plus(start, {-12.0f, 10.0f, -10.0f}));
    EV_CameraAimEntity(kBrudofortressLinear, 0, brudo, 0.0f, 6.0f, 0.0f, 0);
    Set(brudo, BrudofortressEntry(56), BrudofortressBrudoList(), 2.0f, kBrudofortressLoop, 0);
    BrudofortressWalkTo(brudo, kDeckResume, 2.0f, 0.06f);
    EV_Wait(120);

    Set(brudo, BrudofortressEntry(82), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 8);
    EV_Wait(30);
    // The entity aim is released before a fixed subject is set; otherwise two rules would compete
    // for the camera's direction. Play095 does the same before its last shot.
    EV_CameraAimOff();
    // Cut and MoveTurn are given only a camera place, so the point to face comes from the latest
    // Subject call. Set the subject first when both change.
    Subject(Plus(kDeckResume, kBrudofortressHead));
    Cut(Plus(kDeckResume, {14.0f, 10.0f, 12.0f}));
    // The call only starts the move and the script runs on. The waits that follow come to 15 + 70
    // + 15 + 90 = 190 frames, so the camera is still drifting when the scene ends and does not
    // stop dead under the last line.
    MoveTurn(kBrudofortressLinear, 240, Plus(kDeckResume, {9.0f, 8.0f, 8.0f}));
    EV_Wait(15);

    EV_PlayVoice(1126);
    LineFor(kEv094, 0, 70);
    EV_MsgClose();
    EV_Wait(15);
    EV_PlayVoice(1127);
    LineFor(kEv094, 1, 90);
    EV_MsgClose();
}

// Brings Brudo, the camera and the controls to the same state whether the play finished or was
// skipped. The reset comes before the placement, so the placement is the last word on where he
// stands.
void End094() {
    EV_ResetCharacter(kBrudofortressPlayer);
    Place(BrudofortressBrudo(), kDeckResume, 0, kDeckResumeY, 0);
    EV_CameraEnd();
    EV_ControlOn();
}

// The event system calls this once for each phase; a phase other than play or end is ignored. The
// other main functions with an end phase follow the same form.
void ev0094_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play094();
    else if (phase == kEventPhaseEnd)
        End094();
}

// Event 0x095 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv095 = 0x095;
constexpr VECTOR kSparkleOffset = {0.0f, 8.0f, 2.0f};
// Handles rather than pointers, kept at file level because End095 runs as its own call and the
// tasks may already have gone by then.
TaskHandle g_095Sparkle;
TaskHandle g_095Fade;

void Play095() {
    // Cleared before the scene becomes skippable. A skip before the sparkle or the fade exists
    // then leaves End095 with empty handles, not those of an earlier run.
    g_095Sparkle = TaskHandle{};
    g_095Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_AllocSoundSlots(1);
    EV_ResetCharacter(kBrudofortressPlayer);
    SetBGM(95);
    Task* brudo = BrudofortressBrudo();
    const VECTOR at = PositionOf(brudo);
    // The scene plays wherever Brudo happens to stand. Camera and sparkle offsets are added along
    // the world axes and do not turn with him, so his angles are set to 0 first to make them fit
    // his front.
    Place(brudo, at, 0, 0, 0);
    const VECTOR s = Plus(at, kSparkleOffset);
    g_095Sparkle = MakeTaskHandle(EV_CreateSparklePoint(s.x, s.y, s.z));
    // The sparkle hangs 8 above Brudo's feet and gets ground mode 0, as the gems of Play09B do,
    // which also hang in the air.
    EV_SetGroundMode(Held(g_095Sparkle), 0);
    EV_Wait(2);

    Cut(Plus(at, {0.0f, 9.0f, 14.0f}));
    EV_CameraAimEntity(kBrudofortressLinear, 0, brudo, 0.0f, 5.0f, 0.0f, 0);
    // A one-shot action followed by a looping one: the first leads into the pose and the second
    // holds it for as long as the voice lasts. The same pair comes back in Play096 and Play09A.
    Queue(brudo, BrudofortressB(EndAct::kB8), BrudofortressBrudoList(), 0.5f, kBrudofortressOnce, 16);
    Queue(brudo, BrudofortressB(EndAct::kB9), BrudofortressBrudoList(), 0.5f, kBrudofortressLoop, 8);
    EV_PlayVoice(1132);
    EV_ShowMsg(Line(kEv095, 0));
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgTextOut();
    EV_Wait(1);

    EV_PlayVoice(1133);
    EV_ShowMsg(Line(kEv095, 1));
    EV_Wait(60);
    // The path starts while the second line is still on screen and is not waited for, so the
    // sparkle goes on moving through the third line. End095 clears it.
    EV_QueuePath(Held(g_095Sparkle), GetEndPath(EndPath::kSparkle), 0.8f, ScriptPathKeepPosition);
    EV_Wait(20);
    EV_MsgTextOut();
    EV_Wait(1);

    Queue(brudo, BrudofortressEntry(82), BrudofortressBrudoList(), 1.0f, kBrudofortressOnce, 8);
    EV_PlayVoice(1134);
    EV_ShowMsg(Line(kEv095, 2));
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(40);

    Task* sparkle = Held(g_095Sparkle);
    EV_LookAtEntity(brudo, sparkle, 0.0f, 0.0f, 0.0f);
    EV_Wait(10);
    EV_CameraAimOff();
    // Takes the sparkle's place at this moment as a fixed subject; the script does not update it
    // if the sparkle moves on.
    Subject(PositionOf(sparkle));
    MoveTurn(kBrudofortressEased, 100, Plus(at, {-6.0f, 12.0f, 18.0f}));
    EV_Wait(50);

    EV_PlaySoundSlot(0, 760, 88);
    // From alpha 0, sixty steps of 0.01667 reach full white (60 x 0.01667 = 1.0). The wait of 90
    // frames then keeps the screen white for about 30 more before the end phase removes the fade.
    BrudofortressFade(g_095Fade, 0.01667f, 0.0f, 1.0f, 1.0f, 1.0f);
    EV_Wait(90);
}

// Brudo is reset but not placed anywhere, since the play only turned him on his own spot.
void End095() {
    Drop(g_095Fade);
    EV_FreeSoundSlots();
    EV_ResetCharacter(kBrudofortressPlayer);
    // The path is cleared while the handle still leads to the sparkle; after Drop there would be
    // nothing left to pass.
    EV_ClearPaths(Held(g_095Sparkle));
    Drop(g_095Sparkle);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0095_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play095();
    else if (phase == kEventPhaseEnd)
        End095();
}

// Event 0x096 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv096 = 0x096;
constexpr VECTOR kPastResume = {-3.0f, -71.0f, 1266.0f};
constexpr int32_t kPastResumeY = 32768;
TaskHandle g_096Fade;

// Opens under a white screen: Brudo and the camera are put in place while nothing can be seen, and
// only then is the fade turned round to uncover them.
void Play096() {
    g_096Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kBrudofortressPlayer);
    EV_AllocSoundSlots(1);
    // Starting at 0.1 with a step of 1.0, the fade is past full white after a single step, which
    // hides the placing that follows.
    BrudofortressFade(g_096Fade, 1.0f, 0.1f, 1.0f, 1.0f, 1.0f);
    EV_PlaySoundSlot(0, 760, kBrudofortressLongSound);
    EV_SoundSlotVolume(0, -120, 120);
    EV_Wait(1);
    EV_CameraStart();
    EV_Wait(1);
    EV_CameraStart();
    Task* brudo = BrudofortressBrudo();
    Subject(Plus(kPastResume, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kPastResume, {0.0f, 30.0f, -20.0f}));

    Place(brudo, kPastResume, 0, kPastResumeY, 0);
    EV_ResetCharacter(kBrudofortressPlayer);
    Queue(brudo, BrudofortressEntry(82), BrudofortressBrudoList(), 0.2f, kBrudofortressOnce, 0);
    EV_SetMouthText(brudo, "A");
    EV_Wait(40);

    // The same fade task is reused with a negative step: full white clears in about 60 frames (1 /
    // 0.01667). The camera move started here takes 150, so it is still under way when the picture
    // is clear.
    EV_SetFadeStep(Held(g_096Fade), -0.01667f);
    MoveTurn(kBrudofortressEased, 150, Plus(kPastResume, {8.0f, 9.0f, -12.0f}));
    EV_Wait(30);
    EV_Wait(50);

    EV_PlayVoice(1135);
    EV_ShowMsg(Line(kEv096, 0));
    EV_Wait(1);
    EV_WaitVoice();
    // Two glances at head height, first to x = 27 and five frames later to x = -33, both 20
    // towards negative z. The second look simply replaces the first, and it stays on until the end
    // phase.
    EV_LookAtPoint(brudo, kPastResume.x + 30.0f, kPastResume.y + 6.0f, kPastResume.z - 20.0f);
    EV_Wait(5);
    EV_LookAtPoint(brudo, kPastResume.x - 30.0f, kPastResume.y + 6.0f, kPastResume.z - 20.0f);
    EV_Wait(20);

    EV_PlayVoice(1136);
    EV_ShowMsg(Line(kEv096, 1));
    Queue(brudo, BrudofortressB(EndAct::kB8), BrudofortressBrudoList(), 1.0f, kBrudofortressOnce, 8);
    Queue(brudo, BrudofortressB(EndAct::kB9), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 0);
    EV_Wait(50);
    EV_WaitVoice();

    Cut(Plus(kPastResume, {-10.0f, 8.0f, -12.0f}));
    MoveTurn(kBrudofortressLinear, 80, Plus(kPastResume, {-8.0f, 8.0f, -9.0f}));
    EV_Wait(60);
    EV_MsgClose();
}

// Play096 sets a mouth text and a look point and leaves both on, even when it runs to its last
// line. They have to be ended here or Brudo would take them back into play.
void End096() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(kBrudofortressPlayer);
    EV_LookOff(BrudofortressBrudo());
    EV_StopMouth(BrudofortressBrudo());
    Place(BrudofortressBrudo(), kPastResume, 0, kPastResumeY, 0);
    Drop(g_096Fade);
    EV_FreeSoundSlots();
}

void ev0096_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play096();
    else if (phase == kEventPhaseEnd)
        End096();
}

// Event 0x097 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv097 = 0x097;
TaskHandle g_097Fade;

TEXLIST* OanuList() {
    return &StoryEndLists[kEndListOanu];
}

// All places derive from where Brudo stands, called `at`. Oanu is made 20 further along z with the
// opposite yaw, so the two face each other; Brudo first moves to 8, leaving 12 between them.
void Play097() {
    g_097Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kBrudofortressPlayer);
    LoadSEBank(117);
    EV_AllocSoundSlots(2);
    Task* brudo = BrudofortressBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 0, 0, 0);
    const VECTOR oAt = Plus(at, {0.0f, 0.0f, 20.0f});
    Task* oanu = EV_CreateCharacter(kBrudofortressCastSlot, OanuExec, oAt.x, oAt.y, oAt.z, 0, 0x8000, 0);
    EV_Wait(1);

    EV_SetMouthText(oanu, "A");
    Queue(brudo, BrudofortressB(EndAct::kB5), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 0);
    Queue(oanu, BrudofortressB(EndAct::kO1), OanuList(), 1.0f, kBrudofortressLoop, 0);
    Subject(Plus(oAt, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(at, {-10.0f, 8.0f, -8.0f}));
    MoveTurn(kBrudofortressEased, 80, Plus(at, {-8.0f, 7.0f, -4.0f}));
    const VECTOR near = Plus(at, {0.0f, 0.0f, 8.0f});
    // Covers 8 units in 55 frames. The next action is queued after 35, so it blends in over the
    // last 20 frames of the move, while the camera is already set up for the spot he will reach.
    EV_MoveEntity(brudo, at.x, at.y, at.z, near.x, near.y, near.z, 55);
    EV_Wait(35);

    Queue(brudo, BrudofortressB(EndAct::kB10), BrudofortressBrudoList(), 0.8f, kBrudofortressLoop, 16);
    Subject(Plus(near, kBrudofortressHead));
    Cut(Plus(near, {8.0f, 7.0f, -6.0f}));
    MoveTurn(kBrudofortressLinear, 50, Plus(near, {6.0f, 7.0f, -4.0f}));
    EV_PlayVoice(1137);
    EV_SetMouthText(brudo, "DEC");
    EV_ShowMsg(Line(kEv097, 0));
    EV_Wait(1);
    EV_WaitVoice();

    Subject(Plus(oAt, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(oAt, {-8.0f, 6.0f, -10.0f}));
    MoveTurn(kBrudofortressLinear, 190, Plus(oAt, {-6.0f, 5.0f, -8.0f}));
    EV_Wait(5);
    EV_PlayVoice(1138);
    EV_ShowMsg(Line(kEv097, 1));
    EV_Wait(40);
    Queue(oanu, BrudofortressB(EndAct::kO2), OanuList(), 0.49f, kBrudofortressOnce, 4);
    EV_WaitVoice();
    EV_Wait(5);
    EV_SetMouthText(oanu, "CED");
    EV_ShowMsg(Line(kEv097, 2));
    EV_PlayVoice(1139);
    EV_Wait(1);
    EV_Wait(50);
    EV_StopMouth(oanu);
    // The one-shot action runs at about half speed and may outlast the line. Waiting here lets it
    // finish before the camera turns back to Brudo and the angle is set again.
    EV_WaitActions(oanu);

    Subject(Plus(near, kBrudofortressHead));
    // Turn without Move: the camera stays beside Oanu, where the last MoveTurn left it, and swings
    // over to Brudo in 170 frames.
    Turn(kBrudofortressLinear, 170);
    EV_SetAngle(oanu, 0, 0x8000, 0);
    EV_ShowMsg(Line(kEv097, 3));
    EV_PlayVoice(1140);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(10);

    EV_PlaySE(1337, 0, 0, 0);
    EV_Wait(5);
    Queue(brudo, BrudofortressB(EndAct::kB11), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 4);
    Move(kBrudofortressEased, 10, Plus(near, {5.0f, 7.0f, -5.0f}));
    EV_ShowMsg(Line(kEv097, 4));
    EV_PlayVoice(1141);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    Queue(oanu, BrudofortressB(EndAct::kO3), OanuList(), 0.75f, kBrudofortressOnce, 0);
    Move(kBrudofortressEased, 90, Plus(near, {-8.0f, 9.0f, -10.0f}));
    EV_WaitActions(oanu);
    // New marks for the second half: Brudo at `at` + (4, 0, 8) and Oanu at `at` + (6, 0, 16). They
    // now stand only 2 apart in x and 8 in z.
    const VECTOR bAt = Plus(near, {4.0f, 0.0f, 0.0f});
    const VECTOR o2 = Plus(oAt, {6.0f, 0.0f, -4.0f});
    // Both actors jump to their new marks. There is no wait between here and the Cut below, so the
    // jump and the change of shot fall in one frame; a wait in between would show the jump.
    EV_SetPosition(brudo, bAt.x, bAt.y, bAt.z);
    EV_SetPosition(oanu, o2.x, o2.y, o2.z);
    Set(oanu, BrudofortressB(EndAct::kO4), OanuList(), 1.0f, kBrudofortressLoop, 0);
    Queue(brudo, BrudofortressB(EndAct::kB1), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 16);
    Subject(Plus(o2, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(bAt, {-6.0f, 7.0f, -8.0f}));
    MoveTurn(kBrudofortressLinear, 40, Plus(bAt, {-5.0f, 7.0f, -6.0f}));
    EV_Wait(40);
    Cut(Plus(o2, {8.0f, 6.0f, 6.0f}));
    MoveTurn(kBrudofortressLinear, 40, Plus(o2, {6.0f, 6.0f, 4.0f}));
    EV_Wait(50);

    Subject(Plus(bAt, kBrudofortressHead));
    Cut(Plus(bAt, {8.0f, 7.0f, -8.0f}));
    EV_PlayVoice(1142);
    // The mouth text from Brudo's first line is still set. It is stopped before Mouth gives him a
    // new one, which comes as two texts where EV_SetMouthText takes one.
    EV_StopMouth(brudo);
    Mouth(brudo, "CEFD", "DEC");
    EV_ShowMsg(Line(kEv097, 5));
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(brudo);
    EV_Wait(10);

    Queue(oanu, BrudofortressB(EndAct::kO5), OanuList(), 1.0f, kBrudofortressLoop, 4);
    EV_Wait(10);
    const VECTOR away = Plus(o2, {40.0f, 0.0f, 40.0f});
    // Oanu walks off and the script does not wait for the arrival. The move may still be running
    // when the play ends, which is why End097 stops the movers.
    EV_MoveToPointEx(oanu, away.x, away.y, away.z, 0.5f, 0.5f);
    EV_PlayVoice(1143);
    Mouth(brudo, "EBC", "EDC");
    EV_ShowMsg(Line(kEv097, 6));
    EV_LookAtEntity(brudo, oanu, 0.0f, 2.5f, 0.0f);
    EV_Wait(1);
    EV_CameraPerspective(kBrudofortressLinear, 70, 7282);
    Move(kBrudofortressLinear, 70, Plus(bAt, {10.0f, 9.0f, -10.0f}));
    EV_Wait(10);

    EV_PlaySoundSlot(0, 760, kBrudofortressLongSound);
    EV_SoundSlotVolume(0, -120, 120);
    // The fade begins at 0.1, so it needs 0.9 / 0.01429, about 63 frames, to turn fully white. The
    // voice is waited for first and then 30 more frames, which carries the white into the end
    // phase.
    BrudofortressFade(g_097Fade, 0.01429f, 0.1f, 1.0f, 1.0f, 1.0f);
    EV_WaitVoice();
    EV_StopMouth(brudo);
    EV_MsgClose();
    EV_Wait(30);
    EV_StopSoundSlot(0);
}

// Movers are stopped before the cast slot is emptied, so no move is left working on a deleted
// Oanu. The sound slot is stopped again here because a skip can come before the play does it.
void End097() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_ResetCharacter(kBrudofortressPlayer);
    EV_LookOff(BrudofortressBrudo());
    EV_StopSoundSlot(0);
    EV_DeleteCharacter(kBrudofortressCastSlot);
    EV_FreeSoundSlots();
    Drop(g_097Fade);
}

void ev0097_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play097();
    else if (phase == kEventPhaseEnd)
        End097();
}

// Event 0x098 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv098 = 0x098;
TaskHandle g_098Fade;

// Brudo keeps his place and only has his angles set to 0, which is why End098 needs no resume
// position.
void Play098() {
    g_098Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kBrudofortressPlayer);
    EV_AllocSoundSlots(1);
    Task* brudo = BrudofortressBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 0, 0, 0);
    // Begins fully white and at first barely clears: 25 frames at 0.0012 take off 0.03, leaving
    // 0.97. The step of -0.016 set further down then clears the rest in about 61 frames.
    BrudofortressFade(g_098Fade, -0.0012f, 1.0f, 1.0f, 1.0f, 1.0f);
    EV_PlaySoundSlot(0, 760, kBrudofortressLongSound);
    EV_SoundSlotVolume(0, -120, 120);
    EV_Wait(25);

    // A length of 1 changes the perspective practically at once, in step with the Cut that
    // follows; longer values, as in Play09A, make it a visible zoom.
    EV_CameraPerspective(kBrudofortressLinear, 1, 9102);
    Subject(Plus(at, kBrudofortressHead));
    Cut(Plus(at, {0.0f, 30.0f, 20.0f}));
    MoveTurn(kBrudofortressLinear, 120, Plus(at, {6.0f, 10.0f, 14.0f}));
    EV_SetFadeStep(Held(g_098Fade), -0.016f);
    EV_Wait(40);
    Set(brudo, BrudofortressEntry(82), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 8);
    EV_Wait(100);

    EV_StopSoundSlot(0);
    Cut(Plus(at, {-10.0f, 8.0f, 10.0f}));
    MoveTurn(kBrudofortressLinear, 200, Plus(at, {-7.0f, 7.0f, 7.0f}));
    EV_PlayVoice(1144);
    EV_Wait(5);
    EV_SetMouthText(brudo, "CED");
    LineFor(kEv098, 0, 40);
    EV_MsgClose();
    EV_Wait(10);

    EV_SetMouthText(brudo, "DEB");
    EV_Wait(15);
    EV_PlayVoice(1145);
    LineFor(kEv098, 1, 60);
    EV_MsgClose();
    EV_Wait(30);
}

void End098() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kBrudofortressPlayer);
    EV_StopMouth(BrudofortressBrudo());
    Drop(g_098Fade);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0098_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play098();
    else if (phase == kEventPhaseEnd)
        End098();
}

// Event 0x099 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv099 = 0x099;
// Brudo's final place. Nearly every mark of the scene is an offset from it or from the
// hovercraft's place, so moving one of the two shifts that side of the staging as a whole.
constexpr VECTOR kBossResume = {0.0f, 744.0f, -568.0f};
constexpr VECTOR kBrudofortressCraftAt = {0.0f, 760.0f, -620.0f};
// One owner key for both of the hovercraft's 3D sounds, a plain constant instead of an address, so
// it does not depend on the craft's task.
constexpr intptr_t kCraftSound = 0x09900001;

TEXLIST* BrudofortressTorvoList() {
    return &StoryEndLists[kEndListTorvo];
}

// The longest scene here, staged between the hovercraft at z = -620, Brudo walking from z = -538
// to -568, and Torvo at (40, 744, -508). Actors are removed as soon as their part is over, and
// End099 repeats each removal for a play that was cut short.
void Play099() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kBrudofortressPlayer);
    LoadSEBank(77);
    SetBGM(31);
    Task* brudo = BrudofortressBrudo();
    const VECTOR start = Plus(kBossResume, {0.0f, 0.0f, 30.0f});
    Place(brudo, start, 0, 0x8000, 0);
    const VECTOR tAt = Plus(kBossResume, {40.0f, 0.0f, 60.0f});
    Task* torvo = EV_CreateCharacter(kBrudofortressCastSlot, TorvoMain, tAt.x, tAt.y, tAt.z, 0, 0, 0);
    EV_CreateHovercraft(kBrudofortressCraftAt.x, kBrudofortressCraftAt.y, kBrudofortressCraftAt.z, 0, 16384,
                        0);
    // The foe is created at the start but waits at (0, 704, -688), 40 below the level Brudo stands
    // on. It is brought forward only shortly before its own shot.
    EV_CreateTrackedMover(kBossResume.x, kBossResume.y - 40.0f, kBossResume.z - 120.0f, 0, 0, 0, 910);
    EV_Wait(1);

    Set(brudo, BrudofortressEntry(82), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 0);
    Set(torvo, TorvoListAction(123), BrudofortressTorvoList(), 1.0f, kBrudofortressLoop, 0);
    Task* craft = EV_GetHovercraft();
    Set(craft, EvAction(Cast::Hovrik, 1), &StoryEndLists[kEndListHovrik], 1.0f, kBrudofortressLoop, 0);
    // One frame passes between creating or setting up the craft and changing its bobbing.
    EV_Wait(1);
    EV_HovercraftSetBob(0.5f, 256);

    EV_CameraPerspective(kBrudofortressLinear, 1, 7282);
    Subject(kBrudofortressCraftAt);
    Cut(Plus(kBrudofortressCraftAt, {-20.0f, 6.0f, 40.0f}));
    MoveTurn(kBrudofortressLinear, 90, Plus(kBrudofortressCraftAt, {-14.0f, 4.0f, 30.0f}));
    EV_Wait(90);

    EV_CameraPerspective(kBrudofortressLinear, 1, 5461);
    Cut(Plus(kBrudofortressCraftAt, {10.0f, 2.0f, 20.0f}));
    MoveTurn(kBrudofortressLinear, 60, Plus(kBrudofortressCraftAt, {8.0f, 2.0f, 16.0f}));
    PlaySE3DTimed(1337, OwnerKey(kCraftSound), 1, 30, 180, kBrudofortressCraftAt.x, kBrudofortressCraftAt.y,
                  kBrudofortressCraftAt.z);
    EV_Wait(60);

    EV_CameraPerspective(kBrudofortressLinear, 1, 5461);
    Subject(Plus(start, kBrudofortressHead));
    Cut(Plus(start, {10.0f, 8.0f, 12.0f}));
    MoveTurn(kBrudofortressEased, 140, Plus(start, {8.0f, 7.0f, 9.0f}));
    Place(brudo, start, 0, 0x8000, 0);
    Set(brudo, BrudofortressEntry(56), BrudofortressBrudoList(), 2.5f, kBrudofortressLoop, 0);
    EV_PlayVoice(1146);
    EV_ShowMsg(Line(kEv099, 0));
    Queue(craft, EvAction(Cast::Hovrik, 1), &StoryEndLists[kEndListHovrik], 1.0f, kBrudofortressLoop, 0);
    EV_Wait(100);
    EV_MsgClose();

    Cut(Plus(start, {-10.0f, 8.0f, 10.0f}));
    EV_Wait(10);
    Move(kBrudofortressEased, 45, Plus(start, {-8.0f, 8.0f, 8.0f}));
    EV_Wait(45);
    // Moves 30 along negative z. The walking action was already set above, during the first line,
    // so he is in step when the move begins.
    BrudofortressWalkTo(brudo, kBossResume, 1.75f, 0.06f);
    EV_Wait(15);
    Subject(Plus(kBossResume, kBrudofortressHead));
    MoveTurn(kBrudofortressEased, 30, Plus(kBossResume, {-8.0f, 8.0f, 16.0f}));
    EV_PlayVoice(1147);
    EV_ShowMsg(Line(kEv099, 1));
    EV_Wait(30);
    EV_MsgClose();
    // The standing action must not replace the walk before he has arrived, or he would glide the
    // rest of the way.
    EV_WaitMove(brudo);

    Set(brudo, BrudofortressEntry(82), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 0);
    EV_SetAngle(brudo, 0, 0, 0);
    // Brudo looks at a fixed point, which is enough because Torvo stands still for now, while
    // Torvo is told to look at Brudo himself. Both looks are switched off when the craft takes
    // over.
    EV_LookAtPoint(brudo, tAt.x, tAt.y + 6.0f, tAt.z);
    Set(torvo, TorvoListAction(1), BrudofortressTorvoList(), 0.8f, kBrudofortressLoop, 8);
    EV_LookAtEntity(torvo, brudo, kBrudofortressHead.x, kBrudofortressHead.y, kBrudofortressHead.z);
    EV_Wait(15);
    Subject(Plus(tAt, kBrudofortressHead));
    Cut(Plus(kBossResume, {-6.0f, 8.0f, 4.0f}));
    EV_Wait(45);

    EV_CameraPerspective(kBrudofortressLinear, 1, 4551);
    Cut(Plus(tAt, {-8.0f, 7.0f, -10.0f}));
    MoveTurn(kBrudofortressEased, 120, Plus(tAt, {-6.0f, 7.0f, -8.0f}));
    Mouth(torvo, "FDE", "FDCE");
    EV_Wait(10);
    EV_PlayVoice(1148);
    EV_ShowMsg(Line(kEv099, 2));
    EV_Wait(50);
    // The line's length depends on the voice setting: the mouth stops 50 frames after the voice
    // starts for setting 1 and 70 frames after for setting 0. The message stays for the full 70
    // either way.
    if (VoiceIs(1)) EV_StopMouth(torvo);
    EV_Wait(20);
    if (VoiceIs(0)) EV_StopMouth(torvo);
    EV_MsgClose();

    EV_CameraPerspective(kBrudofortressLinear, 1, 9102);
    Subject(kBrudofortressCraftAt);
    Cut(Plus(kBrudofortressCraftAt, {-20.0f, 0.0f, 30.0f}));
    EV_HovercraftSetMode(5);
    EV_Wait(5);
    EV_CameraPerspective(kBrudofortressLinear, 0, 9102);
    Cut(Plus(kBrudofortressCraftAt, {-20.0f, 0.0f, 30.0f}));
    Move(kBrudofortressLinear, 70, Plus(kBrudofortressCraftAt, {-16.0f, 2.0f, 26.0f}));
    EV_LookOff(brudo);
    EV_LookOff(torvo);
    EV_PlayVoice(1149);
    EV_HovercraftMoveTurn(kBrudofortressCraftAt.x, kBrudofortressCraftAt.y + 5.0f, kBrudofortressCraftAt.z, 0,
                          -16384, 0, 50, 0);
    EV_ShowMsg(Line(kEv099, 3));
    EV_Wait(25);

    const VECTOR tAway = Plus(tAt, {0.0f, 0.0f, -200.0f});
    // The target 200 away mainly gives a direction. Nothing waits for the arrival: some 60 frames
    // later (15 + 15 + 20 + 10) he is deleted, still on his way.
    BrudofortressWalkTo(torvo, tAway, 1.75f, 0.06f);
    EV_Wait(15);
    EV_LookAtPoint(brudo, kBrudofortressCraftAt.x, kBrudofortressCraftAt.y, kBrudofortressCraftAt.z);
    Move(kBrudofortressLinear, 35, Plus(kBrudofortressCraftAt, {-24.0f, 4.0f, 34.0f}));
    EV_HovercraftSetJets(1);
    const VECTOR far = Plus(kBrudofortressCraftAt, {-600.0f, 200.0f, -400.0f});
    EV_HovercraftMoveTo(far.x, far.y, far.z, 90);
    PlaySE3D(1341, OwnerKey(kCraftSound), 1, 120, kBrudofortressCraftAt.x, kBrudofortressCraftAt.y,
             kBrudofortressCraftAt.z);
    EV_Wait(15);

    EV_CameraPerspective(kBrudofortressLinear, 1, 12561);
    Subject(Plus(kBossResume, kBrudofortressHead));
    Cut(Plus(kBossResume, {10.0f, 8.0f, -10.0f}));
    MoveTurn(kBrudofortressEased, 45, Plus(kBossResume, {8.0f, 7.0f, -8.0f}));
    Set(torvo, TorvoListAction(4), BrudofortressTorvoList(), 2.75f, kBrudofortressLoop, 0);
    EV_PlayVoice(1150);
    LineFor(kEv099, 4, 20);
    EV_MsgClose();
    EV_Wait(10);
    // Followed at once by a Cut with no wait in between, so Torvo's removal is covered by the
    // change of shot.
    EV_DeleteCharacter(kBrudofortressCastSlot);

    Cut(Plus(kBossResume, {-12.0f, 10.0f, 12.0f}));
    // One long camera move under three messages. The waits up to the next Cut add up to 310
    // frames, so the shot changes 50 frames before the move would run out; if lines are
    // lengthened, the move has to grow too.
    MoveTurn(kBrudofortressLinear, 360, Plus(kBossResume, {-8.0f, 8.0f, 8.0f}));
    EV_ShowMsg(Line(kEv099, 5));
    EV_PlayVoice(1151);
    EV_SetMouthText(brudo, "DCE");
    EV_Wait(50);
    EV_ShowMsg(Line(kEv099, 6));
    EV_Wait(10);
    EV_SetMouthText(brudo, "EDC");
    EV_Wait(50);
    EV_StopMouth(brudo);
    EV_Wait(25);
    // By now about 180 frames have passed since the craft was sent off on its 90-frame flight, so
    // it is deleted well after reaching its far point.
    EV_DeleteHovercraft();

    EV_ShowMsg(Line(kEv099, 7));
    EV_PlayVoice(1152);
    EV_SetMouthText(brudo, "CDEF");
    EV_Wait(30);
    // Brings the foe up to (0, 714, -668), still 30 below Brudo's level. The camera's subject
    // later on is 10 above that spot.
    EV_TrackedMoverSetPosition(kBossResume.x, kBossResume.y - 30.0f, kBossResume.z - 100.0f);
    EV_TrackedMoverSetAngles(0, 16384, 0);
    EV_Wait(10);
    EV_SetMouthText(brudo, "DEC");
    EV_Wait(90);
    EV_StopMouth(brudo);
    EV_Wait(15);
    // The music stops 30 frames (9 + 21) before the next track starts, leaving a short silence
    // while Brudo turns his look to the foe.
    StopBGM();
    EV_LookAtPoint(brudo, kBossResume.x, kBossResume.y - 20.0f, kBossResume.z - 100.0f);
    EV_Wait(9);
    EV_Wait(21);

    Subject(Plus(kBossResume, {0.0f, -20.0f, -100.0f}));
    Cut(Plus(kBossResume, {0.0f, 12.0f, 16.0f}));
    MoveTurn(kBrudofortressLinear, 200, Plus(kBossResume, {0.0f, 14.0f, 24.0f}));
    SetBGM(37);
    EV_ShowMsg(Line(kEv099, 8));
    EV_PlayVoice(1153);
    EV_SetMouthText(brudo, "FED");
    EV_Wait(80);
    EV_StopMouth(brudo);
    EV_Wait(30);

    EV_ShowMsg(Line(kEv099, 9));
    EV_PlayVoice(1154);
    EV_SetMouthText(brudo, "CED");
    EV_Wait(80);
    EV_StopMouth(brudo);
    EV_Wait(30);
    Queue(brudo, BrudofortressB(EndAct::kB12), BrudofortressBrudoList(), 1.0f, kBrudofortressOnce, 2);
    Queue(brudo, BrudofortressB(EndAct::kB13), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 0);
    EV_ShowMsg(Line(kEv099, 10));
    EV_PlayVoice(1155);
    EV_SetMouthText(brudo, "DEFC");
    EV_Wait(70);
    EV_StopMouth(brudo);
    EV_Wait(10);
    EV_SetMouthText(brudo, "ED");
    EV_Wait(40);
    EV_StopMouth(brudo);
    EV_MsgClose();
    EV_Wait(60);
}

// Also removes the tracked mover, which the play leaves standing through its last shot. Torvo and
// the craft are normally gone already; deleting them again covers a skip before that point.
void End099() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(kBrudofortressPlayer);
    EV_LookOff(BrudofortressBrudo());
    EV_DeleteCharacter(kBrudofortressCastSlot);
    EV_DeleteHovercraft();
    EV_DeleteTrackedMover();
    Place(BrudofortressBrudo(), kBossResume, 0, 0, 0);
    EV_Wait(1);
}

void ev0099_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play099();
    else if (phase == kEventPhaseEnd)
        End099();
}

// Event 0x09A ---------------------------------------------------------------------------------------------

constexpr int32_t kEv09A = 0x09A;
constexpr VECTOR kWalkResume = {-84.3f, 733.5f, 983.2f};
constexpr int32_t kWalkResumeY = 40505;
// Stage light slot that the light task takes over while it exists. Its destructor clears the flags
// again, so the slot must not be used by something else during the scene.
constexpr int32_t kBrudofortressLightSlot = 2;
constexpr uint32_t kLightFlags = 131;
constexpr int32_t kLightLevel = 1;
constexpr int32_t kGrowthLevel = 5;
constexpr int32_t kGrowthModel = 21; // of the common object set
// States kept in the task work's mode: growing up to the target, shrinking back to 1, then resting
// at 1 until the task is deleted.
constexpr uint8_t kGrowthRest = 0, kGrowthGrow = 1, kGrowthShrink = 2;

// The event's own data: the two light values phase 1 writes, and the helper tasks' words.
int32_t g_09ALight[2];
TaskHandle g_09ALightTask;
TaskHandle g_09AGrowth;

// The stretch effect's data, allocated by the task's first call and hung on work->user1. scale
// runs from 1 up to target and back; both steps are positive amounts for one frame.
struct GrowthRecord {
    float growStep;
    float shrinkStep;
    float scale;
    float target;
};

// Returns null for a missing task, a task without work, or one whose record has not been allocated
// yet. The functions using it treat all three as "nothing to do".
GrowthRecord* BrudofortressRecordOf(Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<GrowthRecord*>(task->work->user1.p)
                                                    : nullptr;
}

// Event 0x09B ---------------------------------------------------------------------------------------------

constexpr int32_t kEv09B = 0x09B;
constexpr int32_t kBrudofortressGems = 6;
// EV_CreateObject, EV_ObjectOf and EV_FreeObject are given the address of an entry, not its value.
// The array therefore stays in one place across both phases.
TaskHandle g_09BGems[kBrudofortressGems];
TaskHandle g_09BFade;

// Event 0x09C ---------------------------------------------------------------------------------------------

constexpr int32_t kPlaceholderFrames = 90;

} // namespace

// The light's lifetime is tied to a task: its first call sets the light up and its destructor
// switches it off. Delete a running light first, as a second call would overwrite the only handle
// to it.
void ev009A_CreateLight() {
    Task* task = CreateTask(0, kLightLevel, ev009A_LightInit);
    if (task == nullptr) return;
    g_09ALightTask = MakeTaskHandle(task);
}

// Runs once, as the task's first exec. With the scene's values 121 and -69 the intensities become
// 12.1 and -6.9. They are read here only, so changing g_09ALight later has no effect on a light
// already made.
void ev009A_LightInit(Task* task) {
    SetLightFlags(kBrudofortressLightSlot, kLightFlags);
    SetLightIntensity(kBrudofortressLightSlot, 0.0f, float(g_09ALight[0]) * 0.1f,
                      float(g_09ALight[1]) * 0.1f);
    SetLightColor(kBrudofortressLightSlot, 1.0f, 1.0f, 1.0f);
    SetLightDirection(kBrudofortressLightSlot, 0.0f, 0.0f, 1.0f);
    // From now on the task does nothing for each frame; it stays alive only so that its destructor
    // can clear the slot.
    task->exec = EmptyFunction;
    task->display = nullptr;
    task->destructor = ev009A_LightEnd;
}

void ev009A_LightEnd(Task*) {
    ClearLightFlags(kBrudofortressLightSlot);
}

// Does nothing when the handle leads to no task. Play09A and End09A depend on that, since they
// call it without knowing whether a light exists.
void ev009A_DeleteLight() {
    if (Task* task = TaskFromHandle(g_09ALightTask)) FreeTask(task);
    g_09ALightTask = TaskHandle{};
}

// Must be called from the event's script, because it waits a frame for ev009A_GrowthInit to
// allocate the record. The steps assume a target above 1. Example: 80, 80 and 8.0 give 7 / 80 =
// 0.0875 per frame both ways, so the model reaches length 8 in about 80 frames and is back at 1
// after about 80 more.
void ev009A_CreateGrowth(float x, float y, float z, int32_t grow, int32_t shrink, float target) {
    Task* task = CreateTask(kTaskFlagTaskWork, kGrowthLevel, ev009A_GrowthInit);
    g_09AGrowth = MakeTaskHandle(task);
    EV_Wait(1);
    // The task may have gone during the wait, so it is fetched again through the handle and the
    // old pointer is not used. With no record yet, the function returns without setting position
    // or steps; a record made later then stays at scale 1.
    task = TaskFromHandle(g_09AGrowth);
    GrowthRecord* r = BrudofortressRecordOf(task);
    if (r == nullptr) return;
    task->work->position = VECTOR{x, y, z};
    task->work->mode = kGrowthGrow;
    // Frame counts below 1 count as 1.
    r->growStep = (target - 1.0f) / float(std::max(grow, 1));
    r->shrinkStep = (target - 1.0f) / float(std::max(shrink, 1));
    r->scale = 1.0f;
    r->target = target;
}

void ev009A_GrowthInit(Task* task) {
    auto* r = static_cast<GrowthRecord*>(GameMalloc(sizeof(GrowthRecord)));
    if (r == nullptr) return; // tried again next frame
    *r = GrowthRecord{0.0f, 0.0f, 1.0f, 1.0f};
    // The record belongs to the task from here on. The destructor is set only together with it, so
    // the release routine is not installed for a task that has no record.
    task->work->user1.p = r;
    task->exec = ev009A_GrowthExec;
    task->display = ev009A_GrowthDisplay;
    task->destructor = EV_FreeSlotRecord;
}

// Moves the scale by one step each frame. Both ends are clamped, so rounding in the steps cannot
// push the scale beyond target or below 1, and the clamp also switches to the next state.
void ev009A_GrowthExec(Task* task) {
    GrowthRecord* r = BrudofortressRecordOf(task);
    if (r == nullptr) return;
    TaskWork* w = task->work;
    if (w->mode == kGrowthGrow) {
        r->scale += r->growStep;
        // The peak is drawn for one frame at exactly target; shrinking starts with the next call.
        if (r->scale > r->target) {
            r->scale = r->target;
            w->mode = kGrowthShrink;
        }
    } else if (w->mode == kGrowthShrink) {
        r->scale -= r->shrinkStep;
        if (r->scale < 1.0f) {
            r->scale = 1.0f;
            w->mode = kGrowthRest;
        }
    }
    ev009A_GrowthDisplay(task);
}

// Stretches the model along z only. The early return stands before the matrix push, so push and
// pop stay paired on every path.
void ev009A_GrowthDisplay(Task* task) {
    const GrowthRecord* r = BrudofortressRecordOf(task);
    if (r == nullptr || DrawsSkipped()) return;
    const VECTOR& p = task->work->position;
    SetTexList(GetLinkedTexList("OBJ_REGULAR"));
    hxPushMatrix(nullptr);
    // The shift of scale - 1 cancels the stretch for model points at z = -1: at scale 8 such a
    // point lands at -8 + 7 = -1, the same as at scale 1. That plane stays fixed while the rest
    // grows towards positive z.
    hxTranslate(nullptr, p.x, p.y + 0.5f, p.z + r->scale - 1.0f);
    hxScale(nullptr, 1.0f, 1.0f, r->scale);
    // The clip size grows with the stretch, so the lengthened model is not dropped while part of
    // it is still in view. It is kept at 1 or more.
    DrawObjectClip(GetLinkedObject(kGrowthModel), std::max(r->scale, 1.0f));
    hxPopMatrix1();
}

// Called at the end of the play and again in the end phase; the second call normally finds no
// task.
void ev009A_DeleteGrowth() {
    // The word keeps its handle; a handle whose task has gone reaches nothing.
    if (Task* task = TaskFromHandle(g_09AGrowth)) DestroyTask(task);
}

// Read-only look at the effect's state. Mode -1 with scale 0 means there is no effect, which
// cannot be mistaken for the resting state, mode 0 with scale 1.
GrowthView ev009A_GrowthView() {
    Task* task = TaskFromHandle(g_09AGrowth);
    const GrowthRecord* r = BrudofortressRecordOf(task);
    if (r == nullptr) return GrowthView{-1, 0.0f};
    return GrowthView{task->work->mode, r->scale};
}

namespace {

// The two light values are written before anything else because ev009A_LightInit reads them when
// the light is made much later in the scene.
void Play09A() {
    g_09ALight[0] = 121;
    g_09ALight[1] = -69;
    g_09ALightTask = TaskHandle{};
    g_09AGrowth = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kBrudofortressPlayer);
    LoadSEBank(76);
    EV_AllocSoundSlots(5);
    SetBGM(31);
    Task* brudo = BrudofortressBrudo();
    const VECTOR start = Plus(kWalkResume, {-40.0f, 0.0f, -40.0f});
    Place(brudo, start, 0, kWalkResumeY, 0);
    EV_ResetCharacter(kBrudofortressPlayer);
    Set(brudo, BrudofortressEntry(82), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 8);
    Subject(Plus(start, kBrudofortressHead));
    Cut(Plus(start, {12.0f, 10.0f, 12.0f}));
    MoveTurn(kBrudofortressEased, 120, Plus(start, {8.0f, 8.0f, 8.0f}));
    EV_SetMouthText(brudo, "CED");
    EV_PlayVoice(1156);
    EV_ShowMsg(Line(kEv09A, 0));
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(brudo);

    MoveTurn(kBrudofortressEased, 50, Plus(start, {6.0f, 8.0f, 10.0f}));
    EV_Wait(10);
    Set(brudo, BrudofortressEntry(57), BrudofortressBrudoList(), 1.4f, kBrudofortressLoop, 0);
    // Brudo goes 40 in x and 40 in z to the resume point. The move's speed and the action's speed
    // are both 1.4; change them together or his feet will slide.
    BrudofortressWalkTo(brudo, kWalkResume, 1.4f, 0.0f);
    EV_Wait(10);
    EV_CameraFollow(brudo);
    EV_SetMouthText(brudo, "DEC");
    EV_PlayVoice(1157);
    EV_ShowMsg(Line(kEv09A, 1));
    EV_Wait(1);
    EV_WaitMove(brudo);
    // Following ends once he has arrived, before later shots set fixed subjects and places again.
    EV_CameraFollowOff();

    EV_CreateScreenFlashQuick(1, 1);
    EV_Wait(5);
    Set(brudo, BrudofortressEntry(64), BrudofortressBrudoList(), 1.0f, kBrudofortressOnce, 8);
    ev009A_DeleteLight();
    EV_WaitActions(brudo);
    // A point 200 above the resume position. Brudo looks up at it, the camera turns to it and the
    // light rays are created there, so all three agree.
    const VECTOR high = Plus(kWalkResume, {0.0f, 200.0f, 0.0f});
    EV_LookAtPoint(brudo, high.x, high.y, high.z);
    Queue(brudo, BrudofortressB(EndAct::kB8), BrudofortressBrudoList(), 1.5f, kBrudofortressOnce, 8);
    Queue(brudo, BrudofortressB(EndAct::kB9), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 8);
    EV_TurnBy(brudo, 0, 1064, 0);
    EV_CreateScreenFlashQuick(1, 1);
    EV_SetMouthText(brudo, "E");
    EV_Wait(8);

    ev009A_DeleteLight();
    EV_PlayVoice(1158);
    EV_ShowMsg(Line(kEv09A, 2));
    Subject(Plus(kWalkResume, kBrudofortressHead));
    MoveTurn(kBrudofortressEased, 80, Plus(kWalkResume, {10.0f, 8.0f, 12.0f}));
    EV_Wait(100);

    // Moving and turning are two calls here because they differ: the place changes evenly and the
    // direction is eased, over the same 95 frames as the zoom.
    Move(kBrudofortressLinear, 95, Plus(kWalkResume, {4.0f, 3.0f, 8.0f}));
    EV_CameraPerspective(kBrudofortressLinear, 95, 5461);
    Subject(high);
    Turn(kBrudofortressEased, 95);
    EV_Wait(90);

    EV_CreateScreenFlashQuick(80, 80);
    // Static, so the pointer passed on stays valid after this function has returned, however long
    // the rays last.
    static constexpr uint32_t kWhiteRays[2] = {0x88FFFFFFu, 0x88FFFFFFu};
    EV_CreateLightRays(high.x, high.y, high.z, 4, 20, 3.0f, 1.0f, kWhiteRays, 0);
    EV_PlaySoundSlot(0, 1338, kBrudofortressLongSound);
    const VECTOR here = PositionOf(brudo);
    // Position is read after the walk has ended, so the effect sits where Brudo really stands. The
    // waits from here to its deletion add up to 20 + 30 + 60 + 50 = 160 frames, matching 80 of
    // growth and 80 of shrinking; change one side and the model vanishes while still stretched.
    ev009A_CreateGrowth(here.x, here.y, here.z, 80, 80, 8.0f);
    Queue(brudo, BrudofortressB(EndAct::kB14), BrudofortressBrudoList(), 1.5f, kBrudofortressOnce, 1);
    ev009A_CreateLight();
    EV_CameraPerspective(kBrudofortressEased, 20, 12743);
    Subject(Plus(kWalkResume, {0.0f, 10.0f, 0.0f}));
    MoveTurn(kBrudofortressEased, 20, Plus(kWalkResume, {14.0f, 10.0f, 24.0f}));
    EV_Wait(20);

    EV_StopMouth(brudo);
    EV_PlayVoice(1797);
    EV_ShowMsg(Line(kEv09A, 3));
    Queue(brudo, BrudofortressB(EndAct::kB15), BrudofortressBrudoList(), 1.5f, kBrudofortressLoop, 16);
    EV_MsgClose();
    EV_Wait(30);
    EV_StopSoundSlot(0);
    EV_DeleteLightRays();
    EV_Wait(60);

    Queue(brudo, BrudofortressEntry(82), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 12);
    EV_Wait(50);
    ev009A_DeleteGrowth();
    ev009A_DeleteLight();
    EV_Wait(10);
}

// Flash, rays, stretch effect and light all outlive the play function, so each is removed here
// even if the play has already done so.
void End09A() {
    EV_CameraEnd();
    EV_ControlOn();
    Place(BrudofortressBrudo(), kWalkResume, 0, kWalkResumeY, 0);
    EV_ResetCharacter(kBrudofortressPlayer);
    EV_LookOff(BrudofortressBrudo());
    ev009A_DeleteGrowth();
    EV_DeleteLightRays();
    EV_DeleteScreenFlash();
    ev009A_DeleteLight();
    EV_StopSoundSlot(0);
    EV_FreeSoundSlots();
}

void ev009A_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play09A();
    else if (phase == kEventPhaseEnd)
        End09A();
}

// The gems' offsets round Brudo (a ring about 8 above him) and their actions and lists.
constexpr VECTOR kGemRing[kBrudofortressGems] = {{6.0f, 8.0f, 0.0f},   {3.0f, 8.5f, 5.2f},
                                                 {-3.0f, 8.0f, 5.2f},  {-6.0f, 8.5f, 0.0f},
                                                 {-3.0f, 8.0f, -5.2f}, {3.0f, 8.5f, -5.2f}};
// Six gems share four actions: the fifth and sixth use those of the third and fourth. This table,
// the ring and the list table are read with the same index, so their order must agree.
constexpr EndAct kGemActs[kBrudofortressGems] = {EndAct::kJ1, EndAct::kJ2, EndAct::kJ3,
                                                 EndAct::kJ4, EndAct::kJ3, EndAct::kJ4};
constexpr int32_t kGemLists[kBrudofortressGems] = {kEndListGemWhite,  kEndListGemBlue, kEndListGemGreen,
                                                   kEndListGemPurple, kEndListGemSky,  kEndListGemYellow};

void Play09B() {
    for (TaskHandle& g : g_09BGems)
        g = TaskHandle{};
    g_09BFade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kBrudofortressPlayer);
    Task* brudo = BrudofortressBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 0, 0, 0);
    // Lowers Brudo by 0.5 for the scene.
    Place(brudo, Plus(at, {0.0f, -0.5f, 0.0f}), 0, 0, 0);
    for (TaskHandle& g : g_09BGems)
        EV_CreateObject(&g, at.x, at.y, at.z, 0, 0, 0);
    EV_Wait(1);

    Set(brudo, BrudofortressEntry(82), BrudofortressBrudoList(), 1.0f, kBrudofortressLoop, 8);
    // Read after the lowering and a frame's wait, so gems and camera are arranged round the place
    // he actually has, not round the earlier `at`.
    const VECTOR centre = PositionOf(brudo);
    for (int32_t i = 0; i < kBrudofortressGems; ++i) {
        Task* gem = EV_ObjectOf(&g_09BGems[i]);
        EV_SetGroundMode(gem, 0);
        // The ring has radius 6 with the gems 60 degrees apart, at heights 8 and 8.5 in turn. Gem
        // 1, for example, is at centre + (3, 8.5, 5.2), and 3 and 5.2 give a distance of 6.0.
        Place(gem, Plus(centre, kGemRing[i]), 0, 0, 0);
    }
    EV_Wait(1);

    for (int32_t i = 0; i < kBrudofortressGems; ++i)
        Queue(EV_ObjectOf(&g_09BGems[i]), BrudofortressB(kGemActs[i]), &StoryEndLists[kGemLists[i]], 1.0f,
              kBrudofortressLoop, 0);
    SetBGM(31);
    EV_CameraPerspective(kBrudofortressLinear, 1, 12561);
    Subject(Plus(centre, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(centre, {0.0f, 10.0f, 30.0f}));
    MoveTurn(kBrudofortressLinear, 100, Plus(centre, {0.0f, 9.0f, 20.0f}));
    EV_Wait(90);

    EV_CameraPerspective(kBrudofortressLinear, 1, 9102);
    Cut(Plus(centre, {12.0f, 8.0f, 12.0f}));
    MoveTurn(kBrudofortressLinear, 300, Plus(centre, {9.0f, 7.0f, 9.0f}));
    Mouth(brudo, "DEC", "DCE");
    EV_PlayVoice(1159);
    LineFor(kEv09B, 0, 30);
    // For this line setting 0 is the shorter voice, stopping the mouth after 30 frames against 55
    // for setting 1. In the next line it is the other way round: 80 frames for setting 1 and 130
    // for setting 0.
    if (VoiceIs(0)) EV_StopMouth(brudo);
    EV_Wait(25);
    if (VoiceIs(1)) EV_StopMouth(brudo);
    EV_MsgClose();
    EV_Wait(20);

    Mouth(brudo, "CEDF", "DEFC");
    EV_PlayVoice(1160);
    EV_ShowMsg(Line(kEv09B, 1));
    EV_Wait(60);
    EV_ShowMsg(Line(kEv09B, 2));
    EV_Wait(20);
    if (VoiceIs(1)) EV_StopMouth(brudo);
    EV_Wait(50);
    if (VoiceIs(0)) EV_StopMouth(brudo);
    EV_MsgClose();
    EV_Wait(30);

    Cut(Plus(centre, {0.0f, 14.0f, 24.0f}));
    EV_Wait(1);
    EV_CameraPerspective(kBrudofortressLinear, 200, 12743);
    // The pull-back takes 300 frames, but the play ends after 140 + 90 = 230, so the camera is
    // still moving away when the picture goes dark.
    MoveTurn(kBrudofortressLinear, 300, Plus(centre, {0.0f, 40.0f, 60.0f}));
    EV_Wait(140);
    // From alpha 0.2 the black is complete after 0.8 / 0.01667 = 48 frames, leaving about 42 of
    // the last 90 fully dark.
    BrudofortressFade(g_09BFade, 0.01667f, 0.2f, 0.0f, 0.0f, 0.0f);
    EV_Wait(90);
}

// The fade and the gems exist until here in a full run as well, as the play deletes neither.
// Freeing goes through the same array entries the gems were created with.
void End09B() {
    EV_ClearAllControls(BrudofortressBrudo());
    Drop(g_09BFade);
    for (TaskHandle& g : g_09BGems)
        EV_FreeObject(&g);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev009B_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play09B();
    else if (phase == kEventPhaseEnd)
        End09B();
}

// A placeholder: its own fixed text for 90 frames, no camera and no play thread (so no skip).
void ev009C_Main(int32_t phase) {
    // The end phase has nothing to undo, since this event takes neither the camera nor the
    // controls.
    if (phase != kEventPhasePlay) return;
    EV_ShowMsgWait(kPlaceholderFrames, "\aEVENT 0x09C");
    EV_MsgClose();
}

// Pairs a texture list's name with the StoryEndLists entry that the scene's actions use. A pair of
// nulls ends the table.
const EventTexlistEntry k097Lists[] = {{"OANU", &StoryEndLists[kEndListOanu]}, {nullptr, nullptr}};
const EventTexlistEntry k099Lists[] = {{"EV_HOVRIK0", &StoryEndLists[kEndListHovrik]},
                                       {"TORVO", &StoryEndLists[kEndListTorvo]},
                                       {nullptr, nullptr}};
// One entry for each gem list named in kGemLists; a gem given another list needs its entry here
// too.
const EventTexlistEntry k09BLists[] = {{"M_JQ_WHITE", &StoryEndLists[kEndListGemWhite]},
                                       {"M_JQ_BLUE", &StoryEndLists[kEndListGemBlue]},
                                       {"M_JQ_GREEN", &StoryEndLists[kEndListGemGreen]},
                                       {"M_JQ_PURPLE", &StoryEndLists[kEndListGemPurple]},
                                       {"M_JQ_SKY", &StoryEndLists[kEndListGemSky]},
                                       {"M_JQ_YELLOW", &StoryEndLists[kEndListGemYellow]},
                                       {nullptr, nullptr}};
// For events that need no lists of their own. It still holds the closing pair, so a reader going
// through the table stops at once.
const EventTexlistEntry kBrudofortressNoLists[] = {{nullptr, nullptr}};

} // namespace

// Ties each main function to its list table. Only 0x097, 0x099 and 0x09B take lists from
// StoryEndLists; a scene that starts to use one must get a table here in place of the empty one.
const EventHeader BrudoEvent094Header = {ev0094_Main, kBrudofortressNoLists};
const EventHeader BrudoEvent095Header = {ev0095_Main, kBrudofortressNoLists};
const EventHeader BrudoEvent096Header = {ev0096_Main, kBrudofortressNoLists};
const EventHeader BrudoEvent097Header = {ev0097_Main, k097Lists};
const EventHeader BrudoEvent098Header = {ev0098_Main, kBrudofortressNoLists};
const EventHeader BrudoEvent099Header = {ev0099_Main, k099Lists};
const EventHeader BrudoEvent09AHeader = {ev009A_Main, kBrudofortressNoLists};
const EventHeader BrudoEvent09BHeader = {ev009B_Main, k09BLists};
const EventHeader BrudoEvent09CHeader = {ev009C_Main, kBrudofortressNoLists};
