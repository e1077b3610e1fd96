// Brudo's story from the island to the first creature battle: the great gem bursting on his floating
// island and the creature escaping (0x080), his resolve in Quembry (0x082), the gem piece at the end of
// Lumbrio (0x083), waking in the past (0x084), Oanu pleading with the chief (0x085), coming back to Quembry
// (0x086), meeting Grauvik and the creature in the arena of level 16 (0x087) and the creature's escape
// after the battle (0x088).
#include "event/event.h"

#include "bosses/nyrubody.h"
#include "characters/grauvik.h"
#include "content/nyruart.h"
#include "event/eventactors.h"
#include "event/eventclouds.h"
#include "event/eventnyru.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/scripts/brudoevents.h"
#include "event/scripts/brudoscript.h"
#include "gameheap.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"
#include <cmath>

using namespace brudoscript;

namespace {

// Passed as the optional last argument of Cut. The calls that leave it out take that parameter's
// default.
constexpr int32_t kBrudoislandEasedCut = 1;
// Linear and eased are the first argument of the camera calls. Where the script joins several
// moves into one push, it mostly picks the linear kind, because an eased leg would slow down at
// each join.
constexpr int32_t kBrudoislandLinear = 0;
constexpr int32_t kBrudoislandEased = 1;
constexpr int32_t kBrudoislandPlayer = 0;
// Play flags for Queue and Set. The usual pattern is a one-shot action followed by a looping one,
// so that the character has a pose to settle in when the one-shot is over.
constexpr uint32_t kBrudoislandOnce = 0;
constexpr uint32_t kBrudoislandLoop = 1;
// The perspective value that events 0x083 and 0x085 return to after a zoom. Keep it in one place,
// since a zoom that ends on another number would show as a jump in the view.
constexpr int32_t kDefaultPerspective = 12743;
// A length longer than the shots that use it. Each sound started with it is ended by hand with
// EV_StopSoundSlot, so a new use needs its own stop as well.
constexpr int32_t kBrudoislandLongSound = 1800;

// Looks the task up anew on each call. The Play functions keep the result in a local, and the End
// functions run as separate calls that cannot see that local, so they fetch it again.
Task* BrudoislandBrudo() {
    return EV_GetCharacter(kBrudoislandPlayer);
}

// Counts within Brudo's own event actions. BrudoListAction, used beside it for numbers such as 57
// and 82, is a separate numbering, so the two must not be swapped.
ACTION* BrudoislandB(int32_t n) {
    return EvAction(Cast::Brudo, n);
}

TEXLIST* BrudoislandBrudoList() {
    return TexListOf(Cast::Brudo);
}

// Event 0x080 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv080 = 0x080;
// Where the scene leaves Brudo. Play080 puts him here before its last shot and End080 does so
// again with the same angle, so handing back control does not make him jump.
constexpr VECTOR kIslandResume = {-3.1f, -157.0f, 2235.637f};
constexpr int32_t kIslandResumeAngle = 9905;
// Start of the scene and anchor of the shots around Brudo. The gem lies 30 units from here toward
// negative z (2215 to 2185) and 2 units higher, with the smoke spot 10 units along the way.
constexpr VECTOR kIslandStart = {-3.1f, -157.0f, 2215.0f};
constexpr VECTOR kGemSpot = {-3.1f, -155.0f, 2185.0f};
constexpr VECTOR kSmokeSpot = {-3.1f, -157.0f, 2205.0f};
constexpr int32_t kCloudCount = 10;
constexpr float kCloudSpeed = 2.5f;
// The two X angles a shake swings between. The burst uses this pair and the shaking island the
// next one, and each pair is centred on the tilt its own shot needs, so they are not
// interchangeable.
constexpr int32_t kBrudoislandShakeHigh = 0xFC00, kBrudoislandShakeLow = 0xE800;
constexpr int32_t kIslandShakeHigh = 0x1E00, kIslandShakeLow = 0x0600;

// Brudo's punches: 2 idle, 4 with button bit 1, 2 idle, 5 pressed, 2 idle, 5 pressed.
constexpr EventPadEntry kIdle = {0, 0, 0};
constexpr EventPadEntry kBrudoislandPunch = {0x02, 0, 0};
// Twenty entries in all: 2 + 4 + 2 + 5 + 2 + 5. The idle entries between the held ones matter,
// because without a release the three presses would run together into one long hold.
constexpr EventPadEntry kPunches[] = {kIdle,
                                      kIdle,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kIdle,
                                      kIdle,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kIdle,
                                      kIdle,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch,
                                      kBrudoislandPunch};
// The length is taken from the table itself, so entries can be added or removed without touching a
// count.
constexpr EventPadRecord kBrudoislandPunchRecord = {kPunches, uint32_t(std::size(kPunches))};

// Kept at file scope because Play080 creates these tasks and End080, a separate call, has to
// release them. They are handles, not bare pointers, and Held turns one back into a task or null.
TaskHandle g_080Sparkle;
TaskHandle g_080Fade;
TaskHandle g_080Smoke;

// A camera shake: turns of the X angle alternating between two values, each followed by a wait.
void BrudoislandShake(int32_t turns, int32_t high, int32_t low, int32_t turnFrames, int32_t wait,
                      int32_t lastWait) {
    // Even turns go to high and odd ones to low. Eight turns with waits of 2 and 2 take 7 * 2 + 2
    // = 16 frames. The callers give a turn one frame more than the wait, so the next turn starts
    // before the last has finished and the camera never rests. The last wait is separate so that
    // the final turn can be given its full time.
    for (int32_t i = 0; i < turns; ++i) {
        TurnX(turnFrames, (i & 1) == 0 ? high : low);
        EV_Wait(i + 1 == turns ? lastWait : wait);
    }
}

// Runs the scene from top to bottom as one blocking script in which the EV_Wait calls set the
// pace. Moves, sounds and actions are started and left running, so changing a wait shifts
// everything after it against whatever is still in motion. It leaves its tasks alive at the end
// for End080 to release.
void Play080() {
    // Empties the handles left from an earlier run. The smoke emitter below is created only when
    // its handle holds nothing, so a stale value here would matter.
    g_080Sparkle = g_080Fade = g_080Smoke = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(99);
    EV_AllocSoundSlots(5);
    Task* brudo = BrudoislandBrudo();
    EV_LookOff(brudo);
    if (Held(g_080Smoke) == nullptr) g_080Smoke = MakeTaskHandle(EV_CreateSmokeEmitter());
    EV_SetPosition(Held(g_080Smoke), kSmokeSpot.x, kSmokeSpot.y, kSmokeSpot.z);
    EV_CreateClouds(kCloudSpeed, kCloudCount);
    // The scene state goes through three values: 3 for the opening, 1 once the creature has been
    // created, and 0 again in End080.
    SetFieldSceneState(3);
    Place(brudo, kIslandStart, 0, 0, 0);
    EV_ResetCharacter(kBrudoislandPlayer);
    Queue(brudo, BrudoislandB(1), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    // Cut receives only a camera position, so the point to look at has to be given first through
    // Subject. The aim is 4 units above the position, which is where Brudo's feet are placed.
    Subject(Plus(kIslandStart, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kIslandStart, {30.0f, 12.0f, 40.0f}));
    MoveTurn(kBrudoislandLinear, 290, Plus(kIslandStart, {15.0f, 8.0f, 30.0f}));
    EV_Wait(1);

    EV_PlayVoice(1000);
    LineFor(kEv080, 0, 45);
    LineFor(kEv080, 1, 75 + 1);
    EV_WaitVoice();
    EV_Wait(15);
    EV_PlayVoice(1001);
    LineFor(kEv080, 2, 60);
    EV_ShowMsg(Line(kEv080, 3));
    EV_Wait(1);
    EV_WaitVoice();
    EV_Wait(20);

    Subject(Plus(kIslandStart, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kIslandStart, {-20.0f, 6.0f, 25.0f}));
    MoveTurn(kBrudoislandLinear, 240, Plus(kIslandStart, {-12.0f, 5.0f, 18.0f}));
    EV_PlayVoice(1002);
    LineFor(kEv080, 4, 60);
    EV_ShowMsg(Line(kEv080, 5));
    EV_Wait(1);
    EV_WaitVoice();
    EV_Wait(30);
    EV_SetMouthText(brudo, "VVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV");
    EV_PlayVoice(1003);
    EV_ShowMsg(Line(kEv080, 6));
    EV_WaitVoice();
    EV_MsgClose();

    // The gem.
    EV_CameraPerspective(kBrudoislandEased, 1, 11833);
    Subject(Plus(kGemSpot, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kGemSpot, {0.0f, 10.0f, 45.0f}));
    // The push toward the gem is made in two legs: z offset 45 to 35 in 50 frames, then 35 to 28
    // in 110. The second wait is 120, so the picture holds still for ten frames before the next
    // cut.
    Move(kBrudoislandLinear, 50, {kGemSpot.x, kGemSpot.y + 8.0f, kGemSpot.z + 35.0f});
    EV_Wait(50);
    Move(kBrudoislandLinear, 110, {kGemSpot.x, kGemSpot.y + 6.0f, kGemSpot.z + 28.0f});
    EV_Wait(120);
    Subject(Plus(kGemSpot, {0.0f, 4.0f, 0.0f}));
    // From behind Brudo, so that he stays in the shot through the burst.
    Cut(Plus(kIslandStart, {8.0f, 8.0f, 22.0f}));
    MoveTurn(kBrudoislandLinear, 100, Plus(kIslandStart, {6.0f, 7.0f, 18.0f}));
    EV_CameraPerspective(kBrudoislandLinear, 100, 12561);
    EV_CreateNyru(kGemSpot.x, kGemSpot.y, kGemSpot.z, 0, 0x4000, 0, 90);
    // The creature's motion speed rises with the scene: 0.3 here, 0.5 when the camera returns to
    // it, and 1.0 when Brudo attacks.
    EV_NyruSetMotionSpeed(0.3f);
    SetFieldSceneState(1);
    EV_Wait(100);

    // It bursts.
    StartVibration(0, 6);
    // The sound runs under both shakes and is stopped by hand after them. They last 16 and 4 * 2 +
    // 3 = 11 frames, so it is heard for 27.
    EV_PlaySoundSlot(0, 1333, kBrudoislandLongSound);
    BrudoislandShake(8, kBrudoislandShakeHigh, kBrudoislandShakeLow, 3, 2, 2);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "X");
    EV_LookAtPoint(brudo, kGemSpot.x, kGemSpot.y + 5.0f, kGemSpot.z);
    EV_PlaySE(1334, 0, 0, 0);
    BrudoislandShake(5, kBrudoislandShakeHigh, kBrudoislandShakeLow, 3, 2, 3);
    EV_StopSoundSlot(0);

    Move(kBrudoislandLinear, 60, Plus(kIslandStart, {5.0f, 6.0f, 15.0f}));
    Queue(brudo, BrudoislandB(2), BrudoislandBrudoList(), 1.5f, kBrudoislandOnce, 10);
    // The wait works on an action that was queued to play once and therefore comes to an end. The
    // next camera move and action 3 start only after it.
    EV_WaitActions(brudo);
    MoveTurn(kBrudoislandLinear, 70, Plus(kIslandStart, {10.0f, 6.0f, 14.0f}));
    Queue(brudo, BrudoislandB(3), BrudoislandBrudoList(), 1.3f, kBrudoislandOnce, 8);
    EV_LookOff(brudo);
    EV_PlayVoice(1004);
    EV_SetMouthText(brudo, "E");
    EV_ShowMsg(Line(kEv080, 7));
    Queue(brudo, BrudoislandB(4), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    EV_Wait(55);
    SetBGM(37);
    Move(kBrudoislandLinear, 30, {kIslandStart.x + 8.0f, kIslandStart.y + 5.0f, kIslandStart.z + 12.0f});
    EV_Wait(5);
    EV_MsgClose();

    // The rising light.
    Subject(Plus(kGemSpot, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kGemSpot, {-30.0f, 3.0f, 30.0f}));
    Queue(brudo, BrudoislandB(4), BrudoislandBrudoList(), 0.8f, kBrudoislandLoop, 0);
    Move(kBrudoislandLinear, 130, {kGemSpot.x - 25.0f, kGemSpot.y + 3.0f, kGemSpot.z + 25.0f});
    EV_Wait(40);
    g_080Sparkle = MakeTaskHandle(EV_CreateSparklePoint(kGemSpot.x, kGemSpot.y + 4.0f, kGemSpot.z));
    EV_Wait(40);
    // EV_MoveEntity is given both ends of each leg, so the second one has to start at the height
    // of 30 where the first stops, and the wait of 50 between them must match the first leg's
    // length.
    EV_MoveEntity(Held(g_080Sparkle), kGemSpot.x, kGemSpot.y + 4.0f, kGemSpot.z, kGemSpot.x,
                  kGemSpot.y + 30.0f, kGemSpot.z, 50);
    EV_Wait(50);
    // This leg has no wait of its own. Its 80 frames run on beneath the next two shots, which last
    // 69 frames each.
    EV_MoveEntity(Held(g_080Sparkle), kGemSpot.x, kGemSpot.y + 30.0f, kGemSpot.z, kGemSpot.x,
                  kGemSpot.y + 80.0f, kGemSpot.z - 20.0f, 80);

    EV_CameraPerspective(kBrudoislandEased, 1, 11105);
    Subject(Plus(kGemSpot, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kGemSpot, {0.0f, 5.0f, 40.0f}));
    Move(kBrudoislandLinear, 70, {kGemSpot.x, kGemSpot.y + 10.0f, kGemSpot.z + 36.0f});
    // One frame less than the move, so the cut comes while the camera is still travelling. The
    // next shot does the same.
    EV_Wait(69);
    Subject(Plus(kGemSpot, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kGemSpot, {30.0f, 0.0f, 10.0f}));
    Move(kBrudoislandLinear, 70, {kGemSpot.x + 28.0f, kGemSpot.y + 6.0f, kGemSpot.z + 10.0f});
    EV_Wait(69);
    Subject(Plus(kGemSpot, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kGemSpot, {-20.0f, 2.0f, -30.0f}));
    EV_Wait(5);
    MoveTurn(kBrudoislandLinear, 80, Plus(kGemSpot, {-16.0f, 8.0f, -26.0f}));
    EV_Wait(90);
    // Puts the light at a fixed place in the sky after its climb. It stays there until the last
    // shot, which reads this position back and sends the light on from it.
    EV_SetPosition(Held(g_080Sparkle), kGemSpot.x, kGemSpot.y + 60.0f, kGemSpot.z - 40.0f);

    Subject(Plus(kIslandStart, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kIslandStart, {0.0f, 6.0f, 16.0f}));
    EV_PlayVoice(1005);
    EV_SetMouthText(brudo, "E");
    EV_ShowMsg(Line(kEv080, 8));
    EV_WaitVoice();
    EV_Wait(5);
    EV_LookAtPoint(brudo, kGemSpot.x, kGemSpot.y + 30.0f, kGemSpot.z);
    EV_SetMouthText(brudo, "H");
    EV_ShowMsg(Line(kEv080, 9));
    EV_PlayVoice(1006);
    EV_Wait(1);
    EV_WaitVoice();

    Subject(Plus(kGemSpot, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kGemSpot, {8.0f, 4.0f, 12.0f}));
    EV_NyruSetMotionSpeed(0.5f);
    Move(kBrudoislandEased, 30, {kGemSpot.x + 10.0f, kGemSpot.y + 6.0f, kGemSpot.z + 20.0f});
    EV_PlayVoice(1007);
    EV_ShowMsg(Line(kEv080, 10));
    Place(brudo, kIslandStart, 0, 0x8000, 15);
    Set(brudo, BrudoislandB(2), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    EV_LookOff(brudo);
    EV_Wait(35);
    EV_WaitVoice();

    Subject(Plus(kIslandStart, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kIslandStart, {-10.0f, 6.0f, -12.0f}));
    Turn(kBrudoislandLinear, 40);
    EV_Wait(30);
    Turn(kBrudoislandLinear, 90);
    Queue(brudo, BrudoislandB(5), BrudoislandBrudoList(), 1.2f, kBrudoislandOnce, 8);
    EV_PlayVoice(1008);
    Mouth(brudo, "FE", "F");
    EV_ShowMsg(Line(kEv080, 11));
    Queue(brudo, BrudoislandB(6), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 8);
    EV_WaitVoice();
    Mouth(brudo, "AF", "FAAF");
    EV_PlayVoice(1009);
    EV_ShowMsg(Line(kEv080, 12));
    EV_Wait(50);

    // He attacks from the recorded buttons alone.
    EV_ClearActions(brudo);
    EV_PlayPadRecord(kBrudoislandPlayer, &kBrudoislandPunchRecord);
    EV_NyruSetMotionSpeed(1.0f);
    MoveTurn(kBrudoislandLinear, 70, Plus(kIslandStart, {25.0f, 10.0f, -5.0f}));
    EV_MsgClose();
    EV_Wait(25);

    const VECTOR hop = Plus(kGemSpot, {15.0f, 0.0f, 10.0f});
    // The hop takes 25 frames, the same as the wait after it, so the creature has landed before
    // the leap begins.
    EV_NyruJumpTo(hop.x, hop.y, hop.z, 40.0f, 25);
    EV_Wait(25);
    // Read now and not taken from kIslandStart, because the recorded punches may have carried him
    // off his mark. The leap, the close shot and the blow are all built from this point.
    const VECTOR spot = PositionOf(brudo);
    // The leap is given 115 frames. The waits from here to the blow are 4 + 3 + 10 + 49 + 43 =
    // 109, so the hit sound starts just before it ends. Change these waits only as a group.
    EV_NyruLeapTo(spot.x, spot.y, spot.z, 70.0f, 115);
    EV_Wait(4);
    EV_ClearActions(brudo);
    EV_Wait(3);
    Queue(brudo, BrudoislandB(7), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    // Seven frames have passed since the position was read and the recorded buttons may have moved
    // him meanwhile. This puts him back where the creature is aiming.
    Place(brudo, spot, 0, 0x8000, 0);
    EV_LookAtPoint(brudo, spot.x, spot.y + 40.0f, spot.z - 10.0f);
    EV_CameraPerspective(kBrudoislandEased, 1, 16384);
    Subject(Plus(spot, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(spot, {0.0f, 3.0f, 20.0f}));
    EV_Wait(10);
    Move(kBrudoislandLinear, 50, {spot.x, spot.y + 4.0f, spot.z + 24.0f});
    EV_Wait(49);
    Move(kBrudoislandLinear, 55, {spot.x, spot.y + 5.0f, spot.z + 28.0f});
    EV_Wait(43);

    // The blow.
    EV_PlaySE(1335, 0, 0, 0);
    Queue(brudo, BrudoislandB(8), BrudoislandBrudoList(), 0.8f, kBrudoislandOnce, 0);
    EV_Wait(3);
    // The blow throws him to a point 8 units short of the resume point in z. A second move of 16
    // frames then slides him over that last stretch.
    const VECTOR landed = Plus(kIslandResume, {0.0f, 0.0f, -8.0f});
    EV_MoveEntity(brudo, spot.x, spot.y, spot.z, landed.x, landed.y, landed.z, 100);
    BrudoislandShake(4, 0x0400, 0xF800, 3, 2, 3);
    EV_Wait(10);
    EV_PlayVoice(1010);
    EV_ShowMsg(Line(kEv080, 13));
    Subject(Plus(landed, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(landed, {20.0f, 6.0f, 20.0f}));
    MoveTurn(kBrudoislandLinear, 70, Plus(landed, {15.0f, 5.0f, 15.0f}));
    EV_Wait(70);

    Move(kBrudoislandLinear, 20, {landed.x + 12.0f, landed.y + 5.0f, landed.z + 12.0f});
    EV_MoveEntity(brudo, landed.x, landed.y, landed.z, kIslandResume.x, kIslandResume.y, kIslandResume.z, 16);
    Queue(brudo, BrudoislandB(9), BrudoislandBrudoList(), 0.8f, kBrudoislandLoop, 0);
    EV_SetMouthText(brudo, "F");
    EV_PlayVoice(1011);
    EV_ShowMsg(Line(kEv080, 14));
    // The emitter has existed since the start of the scene, so a puff is made by raising its rate
    // for ten frames and putting it back to 0.
    SmokeRate(Held(g_080Smoke), 3);
    EV_Wait(10);
    SmokeRate(Held(g_080Smoke), 0);
    EV_Wait(10);
    EV_MsgClose();
    EV_LookOff(brudo);
    Set(brudo, BrudoListAction(57), BrudoislandBrudoList(), 1.7f, kBrudoislandLoop, 8);
    EV_Wait(4);
    EV_MoveToPointEx(brudo, kIslandResume.x + 5.0f, kIslandResume.y, kIslandResume.z - 10.0f, 0.9f, 0.9f);
    EV_Wait(30);

    EV_CameraPerspective(kBrudoislandEased, 1, 10923);
    Subject(Plus(kGemSpot, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kGemSpot, {0.0f, 8.0f, 40.0f}));
    MoveTurn(kBrudoislandLinear, 100, Plus(kGemSpot, {0.0f, 10.0f, 34.0f}));
    // The leap left the creature at Brudo's spot, so it is moved back to the gem for this shot. No
    // wait lies between the cut and this line, so it is not seen in the wrong place.
    EV_NyruSetPosition(kGemSpot.x, kGemSpot.y, kGemSpot.z);
    EV_Wait(40);
    Queue(brudo, BrudoListAction(64), BrudoislandBrudoList(), 1.0f, kBrudoislandOnce, 8);
    Queue(brudo, BrudoislandB(5), BrudoislandBrudoList(), 1.5f, kBrudoislandOnce, 4);
    Queue(brudo, BrudoislandB(6), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    EV_Wait(80);

    EV_NyruRise();
    EV_PlaySoundSlot(2, 1337, kBrudoislandLongSound);
    MoveTurn(kBrudoislandLinear, 80, Plus(kGemSpot, {10.0f, 14.0f, 30.0f}));
    EV_Wait(80);
    EV_StopSoundSlot(2);
    // Brudo is made to look at this same point further down (60 in x and -60 in z from the gem).
    // If the flight's goal changes, his look has to change with it.
    EV_NyruMoveTo(kGemSpot.x + 60.0f, kGemSpot.y, kGemSpot.z - 60.0f, 65);
    Mouth(brudo, "F", "E");
    EV_PlayVoice(1012);
    EV_ShowMsg(Line(kEv080, 15));
    EV_Wait(20);
    EV_Wait(15);
    EV_MsgClose();

    Queue(brudo, BrudoListAction(82), BrudoislandBrudoList(), 1.0f, kBrudoislandOnce, 16);
    Subject(Plus(kIslandResume, {0.0f, 4.0f, 0.0f}));
    // Low, so that he stays in the shot while it shakes upward.
    Cut(Plus(kIslandResume, {-20.0f, 1.0f, 14.0f}));
    MoveTurn(kBrudoislandLinear, 100, Plus(kIslandResume, {-18.0f, 1.0f, 12.0f}));
    EV_LookAtPoint(brudo, kGemSpot.x + 60.0f, kGemSpot.y, kGemSpot.z - 60.0f);
    EV_Wait(35);
    EV_PlayVoice(1013);
    Mouth(brudo, "C", "DAAE");
    EV_ShowMsg(Line(kEv080, 16));
    EV_WaitVoice();
    EV_Wait(30);

    // The island shakes.
    StartVibration(0, 5);
    EV_PlaySoundSlot(0, 1333, kBrudoislandLongSound);
    // Four turns with waits of 3 take 12 frames. The sound in slot 0 covers only this first of the
    // two equal shakes, and his glance down comes between them.
    BrudoislandShake(4, kIslandShakeHigh, kIslandShakeLow, 4, 3, 3);
    EV_StopSoundSlot(0);
    EV_LookAtPoint(brudo, kIslandResume.x, kIslandResume.y - 10.0f, kIslandResume.z + 20.0f);
    EV_SetMouthText(brudo, "H");
    BrudoislandShake(4, kIslandShakeHigh, kIslandShakeLow, 4, 3, 3);
    for (int32_t i = 0; i < 10; ++i) {
        // The swing narrows as the shake dies down: high falls from 0x1A00 to 0x1500 while low
        // climbs from 0x0A00 to 0x1300. At i = 1, for example, low is 0x0A00 + 0x0900 / 9 =
        // 0x0B00. The multiplication comes before the division by 9 because integer division first
        // would lose the remainder at each step. The end values are the ones the next shake
        // alternates between.
        const int32_t high = 0x1A00 - (0x1A00 - 0x1500) * i / 9, low = 0x0A00 + (0x1300 - 0x0A00) * i / 9;
        TurnX(3, (i & 1) == 0 ? high : low);
        EV_Wait(i == 9 ? 3 : 2);
    }
    EV_PlayVoice(1014);
    EV_SetMouthText(brudo, "DDD");
    EV_ShowMsg(Line(kEv080, 17));
    // Eight waits of 2 and a last one of 3, so that the final turn can finish.
    constexpr int32_t kLastWaits[] = {2, 2, 2, 2, 2, 2, 2, 2, 3};
    for (int32_t i = 0; i < 9; ++i) {
        TurnX(3, (i & 1) == 0 ? 0x1500 : 0x1300);
        EV_Wait(kLastWaits[i]);
        // The two glances are timed by the shake. The wait above has already run, so he looks to
        // one side after 4 frames and to the other at i = 5, after 12.
        if (i == 1) EV_LookAtPoint(brudo, kIslandResume.x - 20.0f, kIslandResume.y, kIslandResume.z);
        if (i == 5) EV_LookAtPoint(brudo, kIslandResume.x + 20.0f, kIslandResume.y, kIslandResume.z);
    }
    EV_WaitVoice();
    EV_Wait(20);

    EV_PlayVoice(1015);
    EV_SetMouthText(brudo, "C");
    EV_ShowMsg(Line(kEv080, 18));
    Queue(brudo, BrudoislandB(3), BrudoislandBrudoList(), 1.3f, kBrudoislandOnce, 8);
    EV_WaitActions(brudo);
    Subject(Plus(kIslandResume, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kIslandResume, {0.0f, 10.0f, 40.0f}));
    // The perspective and the camera's climb are both linear over the same 180 frames, so they
    // read as one movement. Changing one length means changing the other.
    EV_CameraPerspective(kBrudoislandLinear, 180, 14564);
    Move(kBrudoislandLinear, 180, {kIslandResume.x, kIslandResume.y + 90.0f, kIslandResume.z + 60.0f});
    Turn(kBrudoislandLinear, 0);
    EV_LookOff(brudo);
    EV_ClearActions(brudo);
    // Already the position and angle that End080 sets, which keeps the end of the event from
    // shifting him.
    Place(brudo, kIslandResume, 0, kIslandResumeAngle, 0);
    EV_Wait(10);

    EV_PlayVoice(1016);
    EV_SetMouthText(brudo, "CD");
    LineFor(kEv080, 19, 20);
    Queue(brudo, BrudoislandB(10), BrudoislandBrudoList(), 1.0f, kBrudoislandOnce, 8);
    Queue(brudo, BrudoislandB(11), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    EV_Wait(30);
    EV_ShowMsg(Line(kEv080, 20));
    // The light's present position is the start of its last flight, so this stays right if the
    // spot chosen for it earlier is changed.
    const VECTOR light = PositionOf(Held(g_080Sparkle));
    EV_MoveEntity(Held(g_080Sparkle), light.x, light.y, light.z, light.x, light.y + 120.0f, light.z - 200.0f,
                  160);
    EV_Wait(130);
    g_080Fade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(40);
    EV_MsgClose();
}

// Undoes what Play080 set up. Movers are stopped before Brudo is placed, because one that was
// still running could carry him away from the resume point again. Each thing Play080 creates needs
// its counterpart here: the three handles, the creature, the clouds and the sound slots.
void End080() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    Place(BrudoislandBrudo(), kIslandResume, 0, kIslandResumeAngle, 0);
    Drop(g_080Sparkle);
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_DeleteNyru();
    Drop(g_080Smoke);
    EV_DeleteClouds();
    EV_FreeSoundSlots();
    Drop(g_080Fade);
    SetFieldSceneState(0);
}

// The entry point named in the event's header. It acts on the play and end phases and ignores
// other values. The remaining events have the same shape.
void ev0080_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play080();
    else if (phase == kEventPhaseEnd)
        End080();
}

// Event 0x082 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv082 = 0x082;
// Used by both Play082 and End082, so Brudo ends the event exactly where it showed him.
constexpr VECTOR kQuembrySpot = {63.29f, 0.05f, 1495.52f};

// Needs no handles, because it creates nothing that outlives it. Brudo, the camera and the music
// are all it touches, which is why End082 has so little to undo.
void Play082() {
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(76);
    Task* brudo = BrudoislandBrudo();
    Place(brudo, kQuembrySpot, 0, 0, 0);
    Subject(Plus(kQuembrySpot, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kQuembrySpot, {0.0f, 20.0f, 60.0f}), kBrudoislandEasedCut);
    Move(kBrudoislandLinear, 100, {kQuembrySpot.x, kQuembrySpot.y + 14.0f, kQuembrySpot.z + 40.0f});
    EV_Wait(60);

    // His position is read back after he has stood for 60 frames, so the close shot is built on
    // where he really stands and not on the constant.
    const VECTOR at = PositionOf(brudo);
    const VECTOR from = Plus(at, {10.0f, 8.0f, 23.0f});
    // This shot uses the direct camera calls with a fixed angle instead of Subject. The calls with
    // 0 frames set the start at once, and the second move then drifts closer over 480 frames,
    // beneath the first lines and the look around.
    EV_CameraMove(kBrudoislandLinear, 0, from.x, from.y, from.z);
    EV_CameraTurn(kBrudoislandLinear, 0, 0xFB00, 0x1100, 0);
    EV_CameraMove(kBrudoislandLinear, 480, at.x + 5.46f, at.y + 6.6f, at.z + 12.8f);
    Set(brudo, BrudoislandB(12), BrudoislandBrudoList(), 0.5f, kBrudoislandOnce, 8);
    Queue(brudo, BrudoislandB(13), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    EV_Wait(60);

    EV_StopMouth(brudo);
    Mouth(brudo, "CEDECED", "CEDECED");
    EV_PlayVoice(1017);
    LineFor(kEv082, 0, 40);
    LineFor(kEv082, 1, 20);
    // The mouth is stopped at a moment that depends on the voice setting: straight after the two
    // lines for setting 1, and 15 frames later for setting 0. The wait is the same for both, so
    // the rest of the scene keeps its timing.
    if (VoiceIs(1)) EV_StopMouth(brudo);
    EV_Wait(15);
    if (VoiceIs(0)) EV_StopMouth(brudo);
    EV_MsgClose();

    Queue(brudo, BrudoListAction(82), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 8);
    EV_Wait(10);
    EV_LookOff(brudo);
    EV_Wait(2);
    // He looks about along a row of nine points: left, right, left, right, left, back to the middle.
    constexpr int32_t kSweep[30] = {4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6,
                                    5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 4};
    // Frames to stay on each point. The outer points (index 0 and 8) and the closing one in the
    // middle get 2 and the others 1, which makes 35 frames for the whole sweep. This table and
    // kSweep must keep the same length as the loop.
    constexpr int32_t kHold[30] = {1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1,
                                   1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2};
    for (int32_t i = 0; i < 30; ++i) {
        // Turns an index from 0 to 8 into a point 40 units ahead of him: index 0 is 40 to one
        // side, 4 is straight ahead and 8 is 40 to the other side.
        const float x = at.x - 40.0f + 10.0f * float(kSweep[i]);
        EV_LookAtPoint(brudo, x, at.y + 8.0f, at.z - 40.0f);
        EV_Wait(kHold[i]);
    }

    EV_StopMouth(brudo);
    Mouth(brudo, "EAAAAADEDAAAAAACD", "EDED");
    EV_PlayVoice(1018);
    LineFor(kEv082, 2, 30);
    LineFor(kEv082, 3, 50);
    EV_WaitVoice();
    EV_StopMouth(brudo);
    EV_Wait(20);

    EV_StopMouth(brudo);
    Mouth(brudo, "ED", "EDDD");
    EV_PlayVoice(1019);
    EV_ShowMsgWait(60, Line(kEv082, 4));
    EV_StopMouth(brudo);
    EV_Wait(60);
}

void End082() {
    Place(BrudoislandBrudo(), kQuembrySpot, 0, 0, 0);
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0082_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play082();
    else if (phase == kEventPhaseEnd)
        End082();
}

// Event 0x083 ---------------------------------------------------------------------------------------------

// The gem piece's flight: a rising spiral of 178 points, an offset from where it starts.
template <int32_t N> struct Spiral {
    // Filled while compiling, so the path below can point straight into a constant and nothing has
    // to be built when the event runs.
    ScriptMovePoint points[N];
    // Uses a small table of corners because std::cos and std::sin are not guaranteed to work in
    // constant expressions. N has to be at least 2, since the step divides by N - 1.
    constexpr Spiral(float radius, float rise, float turns) : points{} {
        for (int32_t i = 0; i < N; ++i) {
            const float t = float(i) / float(N - 1);
            // A polygonal circle: eight corners a turn, straight between them.
            const float a = t * turns * 8.0f;
            // The value is never negative, so the cast rounds down and what is left over is the
            // way along the current side. For i = 50 of 178, t is 0.2825 and a is 4.52: corner 4,
            // a little over half way to corner 5.
            const int32_t corner = int32_t(a);
            const float f = a - float(corner);
            constexpr float kX[8] = {1.0f, 0.7071f, 0.0f, -0.7071f, -1.0f, -0.7071f, 0.0f, 0.7071f};
            constexpr float kZ[8] = {0.0f, 0.7071f, 1.0f, 0.7071f, 0.0f, -0.7071f, -1.0f, -0.7071f};
            // The remainders wrap the corners round for each new turn. At the last point a is 16,
            // so corner 16 falls back to index 0 and its neighbour 17 to index 1, which counts for
            // nothing because f is 0.
            const float x = kX[corner % 8] + (kX[(corner + 1) % 8] - kX[corner % 8]) * f;
            const float z = kZ[corner % 8] + (kZ[(corner + 1) % 8] - kZ[corner % 8]) * f;
            // Subtracting 1 from x makes the first offset exactly zero, so the flight begins where
            // the piece is. With a radius of 6 the circle lies between -12 and 0 in x. After two
            // full turns the piece is back over its start, 30 units up.
            points[i] = ScriptMovePoint{0, 0, 0, 0, radius * (x - 1.0f), rise * t, radius * z};
        }
    }
};
constexpr Spiral<178> kPieceFlight(6.0f, 30.0f, 2.0f);
// The count is written here a second time and has to agree with the template argument above,
// because the path holds only a pointer and cannot know the array's size.
constexpr ScriptMovePath kPiecePath = {178, kPieceFlight.points};

TaskHandle g_083Sparkle;
TaskHandle g_083Fade;

// Plays wherever Brudo happens to stand: each position is an offset from his own. There is no
// spoken line, so the timing rests on the waits alone.
void Play083() {
    g_083Sparkle = g_083Fade = TaskHandle{};
    EV_AllocSoundSlots(1);
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(95);
    Task* brudo = BrudoislandBrudo();
    // He is placed where he already is, so this only turns him. The frame after it lets the new
    // angle settle before it is read.
    Place(brudo, PositionOf(brudo), 0, 0x4000, 0);
    EV_Wait(1);

    const VECTOR at = PositionOf(brudo);
    // With no player task the angles fall back to zero instead of being read through a null
    // pointer.
    const ANGLE3 a = brudo != nullptr ? brudo->work->angle : ANGLE3{0, 0, 0};
    const VECTOR piece = Plus(at, {8.26f, 16.994f, -24.889f});
    g_083Sparkle = MakeTaskHandle(EV_CreateSparklePoint(piece.x, piece.y, piece.z));
    // The piece has to hang and fly in the air. The chief in 0x085 and the white gem in 0x087 get
    // the same ground mode for that reason.
    EV_SetGroundMode(Held(g_083Sparkle), 0);
    const VECTOR side = Plus(at, {22.46f, 11.4f, 0.71f});
    EV_CameraMove(kBrudoislandEased, 0, side.x, side.y, side.z);
    // The camera's angle is worked out from Brudo's. With the yaw of 0x4000 he has just been
    // given, 0x3F00 - a.y comes to -0x100.
    EV_CameraTurn(kBrudoislandEased, 0, a.x - 0x800, 0x3F00 - a.y, a.z);
    EV_PlaySoundSlot(0, 760, 260);
    EV_QueuePath(Held(g_083Sparkle), &kPiecePath, 1.0f, ScriptPathKeepPosition);
    EV_Wait(50);

    EV_LookAtEntity(brudo, Held(g_083Sparkle), 0.0f, 0.0f, 0.0f);
    EV_Wait(80);
    const VECTOR near = Plus(at, {1.33f, 7.6f, 2.9f});
    EV_CameraMove(kBrudoislandEased, 0, near.x, near.y, near.z);
    EV_CameraAimEntity(kBrudoislandEased, 0, Held(g_083Sparkle), 0.0f, 0.0f, 0.0f, 0);
    EV_SetAngle(brudo, a.x, 0x2000, a.z);
    EV_Wait(29);
    // Tracking is ended a frame before the script sets the camera's angles by hand, so that the
    // aim at the piece no longer drives them.
    EV_CameraAimOff();
    EV_Wait(1);

    Queue(brudo, BrudoislandB(12), BrudoislandBrudoList(), 0.5f, kBrudoislandOnce, 8);
    Queue(brudo, BrudoislandB(13), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    // Read a second time because his yaw was changed to 0x2000 for the close shot. The turn below
    // subtracts the new value: 0x5F00 - 0x2000 = 0x3F00.
    const ANGLE3 b = brudo != nullptr ? brudo->work->angle : ANGLE3{0, 0, 0};
    EV_CameraMove(kBrudoislandLinear, 0, side.x, side.y, side.z);
    EV_CameraTurn(kBrudoislandLinear, 0, b.x - 0x800, 0x5F00 - b.y, b.z);
    EV_CameraPerspective(kBrudoislandEased, 30, 5461);
    EV_Wait(30);

    // A step of 1/60 from 0 reaches full white after 60 frames. The waits below add up to 90, and
    // the perspective is put back after 89 of them, when the white already hides the change.
    g_083Fade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_Wait(89);
    EV_CameraPerspective(kBrudoislandEased, 1, kDefaultPerspective);
    EV_LookOff(brudo);
    EV_Wait(1);
}

void End083() {
    EV_ResetCharacter(kBrudoislandPlayer);
    Drop(g_083Fade);
    EV_FreeSoundSlots();
    // The path has to come off while the handle still finds the piece, so this stays ahead of the
    // Drop below.
    EV_ClearPaths(Held(g_083Sparkle));
    Drop(g_083Sparkle);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0083_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play083();
    else if (phase == kEventPhaseEnd)
        End083();
}

// Event 0x084 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv084 = 0x084;
TaskHandle g_084Fade;

// Starts the mouth, the voice and the text together and returns only once the voice is over. It
// neither stops the mouth nor closes the message. The caller must stop the mouth itself, and may
// leave the text up when another line follows.
void LineAndVoice(int32_t event, int32_t line, int32_t voice, Task* speaker, const char* mouth) {
    EV_SetMouthText(speaker, mouth);
    EV_PlayVoice(voice);
    EV_ShowMsg(Line(event, line));
    EV_Wait(1);
    EV_WaitVoice();
}

void Play084() {
    g_084Fade = TaskHandle{};
    EV_AllocSoundSlots(1);
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_PlaySoundSlot(0, 760, 90);
    // A step of 1.0 makes the screen white in a single frame, which hides Brudo being placed and
    // the first cut. The same fade is used to clear the picture later.
    g_084Fade = MakeTaskHandle(EV_CreateFade(1.0f, 0.0f, 1.0f, 1.0f, 1.0f));
    Task* brudo = BrudoislandBrudo();
    EV_SetMouthText(brudo, "VVVVVVVV");
    EV_Wait(1);
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 0, 0, 0);
    Queue(brudo, BrudoislandB(13), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    Subject(Plus(at, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(at, {0.0f, 30.0f, 10.0f}), kBrudoislandEasedCut);
    EV_Wait(29);

    // Turning the step negative runs the fade backwards, from full white to clear in 60 frames.
    // The camera comes down from above during this time.
    EV_SetFadeStep(Held(g_084Fade), -1.0f / 60.0f);
    MoveTurn(kBrudoislandEased, 120, Plus(at, {0.0f, 10.0f, 30.0f}));
    EV_Wait(80);

    Queue(brudo, BrudoListAction(82), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 8);
    EV_Wait(8);
    EV_SetMouthText(brudo, "XBB");
    EV_Wait(80);
    LineAndVoice(kEv084, 0, 1020, brudo, "ED");
    EV_StopMouth(brudo);
    EV_MsgClose();

    Subject(Plus(at, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(at, {-25.0f, 8.0f, 20.0f}));
    Turn(kBrudoislandEased, 200);
    EV_Wait(160);
    LineAndVoice(kEv084, 1, 1021, brudo, "EEAE");
    EV_MsgClose();
    EV_StopMouth(brudo);

    Subject(Plus(at, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(at, {20.0f, 6.0f, 20.0f}));
    MoveTurn(kBrudoislandEased, 100, Plus(at, {12.0f, 6.0f, 14.0f}));
    EV_Wait(30);
    LineAndVoice(kEv084, 2, 1022, brudo, "CAAAAACD");
    EV_StopMouth(brudo);
    EV_MsgClose();
    EV_Wait(30);

    Subject(Plus(at, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(at, {0.0f, 5.0f, 15.0f}));
    MoveTurn(kBrudoislandEased, 60, Plus(at, {0.0f, 6.0f, 12.0f}));
    EV_SetMouthText(brudo, "DAAAAD");
    EV_PlayVoice(1023);
    EV_ShowMsg(Line(kEv084, 3));
    // The white has long been clear by now, so the fade is released early. End084 calls Drop on
    // the same handle, which serves a scene that ends before this line.
    Drop(g_084Fade);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(brudo);
    EV_MsgClose();
    EV_Wait(30);
}

void End084() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kBrudoislandPlayer);
    Drop(g_084Fade);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0084_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play084();
    else if (phase == kEventPhaseEnd)
        End084();
}

// Event 0x085 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv085 = 0x085;
// A character slot; the player has slot 0. The same number is needed to create Oanu and to delete
// him. Event 0x087 uses slot 2 for Grauvik, which works because each event deletes its character
// when it ends.
constexpr int32_t kBrudoislandOanuSlot = 2;
// Unlike the fades, this handle is passed by address to EV_CreateObject and released with
// EV_FreeObject. Task pointers come from it through EV_ObjectOf.
TaskHandle g_085Chief;
TaskHandle g_085Fade;

// Brudo takes no part in the talk. His position is the anchor that Oanu and, through him, the
// chief are placed from, so the scene is set wherever the player stands. Creation is followed by a
// frame's wait before the new characters' positions are used.
void Play085() {
    g_085Chief = g_085Fade = TaskHandle{};
    EV_AllocSoundSlots(1);
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(95);
    Task* brudo = BrudoislandBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 0, 0, 0);
    const VECTOR oanuAt = Plus(at, {30.0f, 0.0f, -40.0f});
    Task* oanu =
        EV_CreateCharacter(kBrudoislandOanuSlot, OanuExec, oanuAt.x, oanuAt.y, oanuAt.z, 0, 0xE800, 0);
    EV_Wait(1);
    // Taken from where Oanu stands after his first frame, so the chief keeps the right distance
    // even if Oanu has settled at another height. He hangs 7 units above that position.
    const VECTOR chiefAt = Plus(PositionOf(oanu), {-10.0f, 7.0f, 10.0f});
    EV_CreateObject(&g_085Chief, chiefAt.x, chiefAt.y, chiefAt.z, 0, 0x3800, 0);
    Task* chief = EV_ObjectOf(&g_085Chief);
    Queue(chief, EvAction(Cast::Chief, 1), TexListOf(Cast::Chief), 1.0f, kBrudoislandLoop, 4);
    EV_SetGroundMode(chief, 0);
    EV_SetShadowSize(chief, 1.0f);
    Queue(oanu, EvAction(Cast::Oanu, 1), TexListOf(Cast::Oanu), 1.0f, kBrudoislandLoop, 4);
    EV_Wait(1);

    // Half way between the two on the ground: the chief is offset from Oanu by (-10, 10) in x and
    // z, which gives (-5, 5). The wide shots look at this point.
    const VECTOR mid = Plus(oanuAt, {-5.0f, 4.0f, 5.0f});
    Subject(Plus(mid, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(mid, {0.0f, 4.0f, 30.0f}), kBrudoislandEasedCut);
    // The very small value is set within one frame and given a frame to take hold. The linear
    // change to the default then opens the view over 120 frames, and the wait is just as long.
    EV_CameraPerspective(kBrudoislandEased, 1, 910);
    EV_Wait(1);
    EV_CameraPerspective(kBrudoislandLinear, 120, kDefaultPerspective);
    EV_Wait(120);

    LineAndVoice(kEv085, 0, 1024, oanu, "FD");
    EV_StopMouth(oanu);
    EV_MsgClose();

    Subject(Plus(chiefAt, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(chiefAt, {12.0f, 2.0f, 12.0f}));
    Turn(kBrudoislandLinear, 160);
    EV_PlayVoice(1025);
    EV_ShowMsg(Line(kEv085, 1));
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(30);
    EV_PlayVoice(1026);
    EV_ShowMsg(Line(kEv085, 2));
    EV_Wait(5);
    Subject(Plus(chiefAt, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(chiefAt, {0.0f, 3.0f, 18.0f}));
    EV_Wait(1);
    EV_WaitVoice();
    Move(kBrudoislandLinear, 8, {chiefAt.x, chiefAt.y + 3.0f, chiefAt.z + 16.0f});

    EV_PlayVoice(1027);
    EV_SetMouthText(oanu, "DF");
    EV_ShowMsg(Line(kEv085, 3));
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(oanu);
    EV_MsgClose();
    // Action 2 plays once at a slow rate and leads into action 3, which loops and carries him
    // through the rest of his pleading.
    Set(oanu, EvAction(Cast::Oanu, 2), TexListOf(Cast::Oanu), 0.4f, kBrudoislandOnce, 0);
    Queue(oanu, EvAction(Cast::Oanu, 3), TexListOf(Cast::Oanu), 1.0f, kBrudoislandLoop, 0);
    Subject(Plus(oanuAt, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(oanuAt, {10.0f, 5.0f, 20.0f}));
    EV_SetAngle(oanu, 0, 0xE800, 0);
    MoveTurn(kBrudoislandLinear, 200, Plus(oanuAt, {5.0f, 6.0f, 25.0f}));
    EV_PlayVoice(1028);
    EV_SetMouthText(oanu, "FEFDF");
    EV_ShowMsg(Line(kEv085, 4));
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(oanu);
    EV_Wait(30);

    EV_PlayVoice(1029);
    Mouth(oanu, "FDF", "FD");
    EV_ShowMsg(Line(kEv085, 5));
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(oanu);
    EV_CameraAimOff();
    Subject(Plus(mid, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(mid, {-20.0f, 6.0f, 20.0f}));
    MoveTurn(kBrudoislandEased, 110, Plus(mid, {-15.0f, 5.0f, 15.0f}));
    EV_PlayVoice(1030);
    EV_SetMouthText(oanu, "FCFC");
    EV_ShowMsg(Line(kEv085, 6));
    EV_Wait(1);
    // The chief makes one movement while Oanu is still speaking and then goes back to the loop he
    // started with.
    Queue(chief, EvAction(Cast::Chief, 2), TexListOf(Cast::Chief), 0.5f, kBrudoislandOnce, 4);
    Queue(chief, EvAction(Cast::Chief, 1), TexListOf(Cast::Chief), 1.0f, kBrudoislandLoop, 4);
    EV_WaitVoice();
    EV_StopMouth(oanu);

    Subject(Plus(oanuAt, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(oanuAt, {0.0f, 5.0f, 14.0f}));
    EV_SetMouthText(oanu, "FE");
    EV_PlayVoice(1031);
    EV_ShowMsg(Line(kEv085, 7));
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(oanu);
    EV_MsgClose();

    Subject(Plus(mid, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(mid, {0.0f, 30.0f, 60.0f}));
    // The reverse of the opening: the view starts wide at 20025 and narrows to the default over
    // 100 frames while the camera draws back. The white fade begins 30 frames into it.
    EV_CameraPerspective(kBrudoislandEased, 1, 20025);
    EV_Wait(1);
    Move(kBrudoislandLinear, 100, {mid.x, mid.y + 40.0f, mid.z + 80.0f});
    EV_CameraPerspective(kBrudoislandLinear, 100, kDefaultPerspective);
    EV_Wait(30);
    EV_PlaySoundSlot(0, 760, 88);
    g_085Fade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_Wait(90);
}

// Oanu is deleted by slot and the chief through his handle, because they were created in those two
// ways.
void End085() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    Drop(g_085Fade);
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_DeleteCharacter(kBrudoislandOanuSlot);
    EV_FreeObject(&g_085Chief);
}

void ev0085_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play085();
    else if (phase == kEventPhaseEnd)
        End085();
}

// Event 0x086 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv086 = 0x086;
// The spot and the yaw of 0x2000 are used in Play086 and again in End086, so Brudo does not move
// when the event ends.
constexpr VECTOR kQuembryReturn = {-564.26f, -2.5f, 957.18f};
TaskHandle g_086Fade;

void Play086() {
    g_086Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_AllocSoundSlots(1);
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_SetPlayThread();
    EV_PlaySoundSlot(0, 760, kBrudoislandLongSound);
    // White within one frame, so that moving Brudo to the new place and cutting to him are not
    // seen. The picture stays white for 30 frames more before it clears.
    g_086Fade = MakeTaskHandle(EV_CreateFade(1.0f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_Wait(1);
    Task* brudo = BrudoislandBrudo();
    Place(brudo, kQuembryReturn, 0, 0x2000, 0);
    Set(brudo, BrudoListAction(82), BrudoislandBrudoList(), 0.5f, kBrudoislandLoop, 0);
    Subject(Plus(kQuembryReturn, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kQuembryReturn, {15.0f, 8.0f, 15.0f}), kBrudoislandEasedCut);
    EV_Wait(30);

    EV_SetFadeStep(Held(g_086Fade), -1.0f / 60.0f);
    EV_Wait(30);
    EV_StopSoundSlot(0);
    Turn(kBrudoislandEased, 60);
    EV_Wait(30);
    EV_Wait(30);
    Move(kBrudoislandEased, 300,
         {kQuembryReturn.x + 10.0f, kQuembryReturn.y + 6.0f, kQuembryReturn.z + 10.0f});
    EV_Wait(30);
    // 120 frames have passed since the fade was turned round and it needed 60, so releasing it
    // changes nothing on the screen.
    Drop(g_086Fade);

    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "H");
    EV_PlayVoice(1032);
    EV_ShowMsg(Line(kEv086, 0));
    EV_Wait(30);
    // Offsets from where he stands. He glances to either side, behind to either side and up, and
    // ends on a point in front of the place where the closing shot puts the camera.
    constexpr VECTOR kLooks[6] = {{-30.0f, 8.0f, -20.0f}, {30.0f, 8.0f, -20.0f}, {-30.0f, 4.0f, 20.0f},
                                  {30.0f, 4.0f, 20.0f},   {0.0f, 20.0f, -30.0f}, {0.0f, 6.0f, 30.0f}};
    for (int32_t i = 0; i < 6; ++i) {
        const VECTOR p = Plus(kQuembryReturn, kLooks[i]);
        EV_LookAtPoint(brudo, p.x, p.y, p.z);
        // The first five points get 10 frames and the last 70, so the look around takes 120 frames
        // in all.
        EV_Wait(i < 5 ? 10 : 70);
    }

    EV_StopMouth(brudo);
    LineAndVoice(kEv086, 1, 1033, brudo, "DC");
    EV_StopMouth(brudo);
    EV_Wait(60);

    Set(brudo, BrudoislandB(14), BrudoislandBrudoList(), 0.5f, kBrudoislandLoop, 16);
    EV_StopMouth(brudo);
    LineAndVoice(kEv086, 2, 1034, brudo, "D");
    EV_StopMouth(brudo);
    EV_Wait(60);
}

// The one End function here with a wait in it. It sets up a plain shot and gives it a frame before
// the event camera is released, so that play does not resume from the last close view.
void End086() {
    Place(BrudoislandBrudo(), kQuembryReturn, 0, 0x2000, 0);
    Subject(Plus(kQuembryReturn, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(kQuembryReturn, {0.0f, 12.0f, 30.0f}), kBrudoislandEasedCut);
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_FreeSoundSlots();
    Drop(g_086Fade);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0086_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play086();
    else if (phase == kEventPhaseEnd)
        End086();
}

// Event 0x087 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv087 = 0x087;
constexpr int32_t kBrudoislandGrauvikSlot = 2;
// An offset from Brudo. The boss body waits 50 units under his level, at the same x and z as the
// creature, so that it can take the creature's place.
constexpr VECTOR kBodyHeld = {-7.7f, -50.0f, 55.0f};
// The yaw of 17197 is also given to the creature's cutscene form. The two have to agree or the
// swap would show as a sudden turn.
constexpr int32_t kBodyAX = 0x0800, kBodyAY = 17197, kBodyAZ = 0xFA00;
TaskHandle g_087Gem;
TaskHandle g_087Fade;

TEXNAME g_gemNames[4] = {};
// Declared ahead of the other lists because Play087 hands it to the gem's actions directly. The 4
// has to match the size of the name array. k087Lists pairs this list with the name of its texture
// file.
TEXLIST g_brudoislandGemList = {g_gemNames, 4};

// Shared by events 0x087 and 0x088, so a number here means the same movement in both.
ACTION* G(int32_t n) {
    return EvAction(Cast::Grauvik, n);
}

TEXLIST* GrauvikList() {
    return TexListOf(Cast::Grauvik);
}

ACTION* BrudoislandGem(int32_t n) {
    return EvAction(Cast::GemWhite, n);
}

// Stops by sound number, whoever owns the sound. That reaches the ones played with a null owner,
// which stopping by owner key cannot single out.
void StopCreatureSounds() {
    for (int32_t id : {1333, 1334, 1335, 1336})
        StopSE(id);
}

// The longest script, in three parts: Brudo and Grauvik talk, the creature rises and is fed the
// gem, and the real boss body replaces the cutscene form. Brudo stands between the others, with
// Grauvik 50 units off in negative z and the creature 55 units off in positive z. The boss is
// created early and kept out of sight, so the change needs no creation in mid-shot.
void Play087() {
    g_087Gem = g_087Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kBrudoislandPlayer);
    LoadSEBank(100);
    SetBGM(40);
    Task* brudo = BrudoislandBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 0, 0x7B00, 0);
    Set(brudo, BrudoislandB(2), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    const VECTOR grauvikAt = Plus(at, {0.0f, 0.0f, -50.0f});
    Subject(Plus(grauvikAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(at, {12.0f, 10.0f, 20.0f}), kBrudoislandEasedCut);
    Task* grauvik = EV_CreateCharacter(kBrudoislandGrauvikSlot, GrauvikExec, grauvikAt.x, grauvikAt.y,
                                       grauvikAt.z, 0, 0x8100, 0);
    EV_Wait(1);
    Place(grauvik, grauvikAt, 0, 0x8100, 0);
    Set(grauvik, G(1), GrauvikList(), 1.0f, kBrudoislandLoop, 0);
    EV_LookAtEntity(brudo, grauvik, 0.0f, 9.0f, 0.0f);

    // The white gem in Grauvik's hand.
    EV_CreateObject(&g_087Gem, grauvikAt.x, grauvikAt.y, grauvikAt.z, 0, 0xFB00, 0);
    Task* gem = EV_ObjectOf(&g_087Gem);
    EV_Wait(1);
    EV_SetGroundMode(gem, 0);
    EV_Wait(1);
    // Worked out from Grauvik's position after he has had some frames to settle, not from the
    // point he was created at.
    const VECTOR gemAt = Plus(PositionOf(grauvik), {2.5f, -15.5f, 2.5f});
    Place(gem, gemAt, 0, 0xFB00, 0);
    Queue(gem, BrudoislandGem(1), &g_brudoislandGemList, 1.0f, kBrudoislandLoop, 0);
    EV_HoldEntity(gem, kBrudoislandGrauvikSlot, -15.0f, -6.7f, 0.0f, 700);

    // The boss body, held below the floor, and the creature's cutscene form.
    const VECTOR body = Plus(at, kBodyHeld);
    EV_CreateTrackedMoverC(body.x, body.y, body.z, kBodyAX, kBodyAY, kBodyAZ, 8);
    EV_TrackedMoverCSetPosition(body.x, body.y, body.z);
    EV_Wait(1);
    // The body is brought from 50 to 25 units under Brudo's level, which is still out of sight.
    // The single frames between these calls let each setting take effect before the next.
    EV_TrackedMoverCSetPosition(body.x, at.y - 25.0f, body.z);
    EV_Wait(1);
    EV_TrackedMoverCSetAngles(kBodyAX, kBodyAY, kBodyAZ);
    EV_Wait(1);
    EV_TrackedObjectModeA();
    // The same x and z as the body, but on Brudo's level. The creature, its sounds and the gem's
    // fall all use this point.
    const VECTOR pond = Plus(at, {-7.7f, 0.0f, 55.0f});
    EV_CreateNyruD(pond.x, at.y - 8.0f, pond.z, 0, 17197, 0, 80);
    EV_Wait(1);
    EV_NyruDStand();
    EV_Wait(1);
    EV_NyruDSetMotionSpeed(0.3f);
    MoveTurn(kBrudoislandEased, 100, Plus(at, {20.0f, 12.0f, -10.0f}));
    EV_Wait(110);

    Subject(Plus(at, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(at, {-12.0f, 8.0f, -20.0f}));
    Place(grauvik, grauvikAt, 0, 0x8100, 0);
    Queue(brudo, BrudoislandB(5), BrudoislandBrudoList(), 1.4f, kBrudoislandOnce, 0);
    Queue(brudo, BrudoislandB(6), BrudoislandBrudoList(), 1.5f, kBrudoislandLoop, 0);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "EEECDFFFFDDCCCDDDDDA0");
    EV_PlayVoice(1035);
    EV_ShowMsg(Line(kEv087, 0));
    MoveTurn(kBrudoislandEased, 80, Plus(at, {-10.0f, 7.0f, -16.0f}));
    EV_Wait(40);
    Queue(brudo, BrudoislandB(15), BrudoislandBrudoList(), 0.9f, kBrudoislandLoop, 16);
    EV_Wait(20);
    EV_StopMouth(brudo);

    Queue(grauvik, G(2), GrauvikList(), 0.55f, kBrudoislandOnce, 0);
    EV_PlayVoice(1036);
    EV_ShowMsg(Line(kEv087, 1));
    EV_Wait(50);
    Subject(Plus(grauvikAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(grauvikAt, {15.0f, 8.0f, 20.0f}));
    MoveTurn(kBrudoislandEased, 20, Plus(grauvikAt, {12.0f, 8.0f, 16.0f}));
    EV_SetAngle(grauvik, 0, 0xF000, 0);
    Set(grauvik, G(3), GrauvikList(), 0.1f, kBrudoislandLoop, 0);
    const VECTOR shown = Plus(grauvikAt, {5.0f, 8.0f, 6.0f});
    // From here the gem is set by hand for each of Grauvik's poses, as an offset from him: (5, 8,
    // 6) here, then (4, 8, 5) and (3, 7, 4). If his position or pose changes, these need to be
    // adjusted too.
    Place(gem, shown, 0x1000, 0xFB00, 0);
    EV_StopMovers();
    EV_SetAngle(brudo, 0, 0x7000, 0);
    EV_PlayVoice(1037);
    EV_ShowMsg(Line(kEv087, 2));

    // He shows the gem off.
    EV_MoveTurnEntity(gem, shown.x, shown.y, shown.z, shown.x, shown.y + 2.0f, shown.z, 0x1000, 0xFB00, 0,
                      -0x1000, 0xFB00, 0, 18);
    EV_Wait(10);
    EV_Wait(8);
    MoveTurn(kBrudoislandEased, 60, Plus(grauvikAt, {8.0f, 9.0f, 12.0f}));
    EV_MoveTurnEntity(gem, shown.x, shown.y + 2.0f, shown.z, shown.x, shown.y, shown.z, 0x1000, 0xFB00, 0,
                      -0x1000, 0xFB00, 0, 40);
    EV_Wait(45);
    // The third leg tilts the gem back from where the second left it. In height the three legs
    // join up, going from 8 to 10, down to 8 and up to 10 above Grauvik's position.
    EV_MoveTurnEntity(gem, shown.x, shown.y, shown.z, shown.x, shown.y + 2.0f, shown.z, -0x1000, 0xFB00, 0,
                      0x1000, 0xFB00, 0, 75);
    EV_Wait(25);
    Move(kBrudoislandLinear, 55, Plus(grauvikAt, {6.0f, 9.0f, 10.0f}));
    EV_Wait(60);

    Queue(grauvik, G(1), GrauvikList(), 1.0f, kBrudoislandLoop, 0);
    Subject(Plus(at, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(at, {10.0f, 8.0f, -14.0f}));
    MoveTurn(kBrudoislandEased, 50, Plus(at, {8.0f, 7.0f, -12.0f}));
    Place(gem, Plus(grauvikAt, {4.0f, 8.0f, 5.0f}), 0, 0xFB00, 0);
    EV_StopMouth(brudo);
    Mouth(brudo, "CCCDCDC0", "C");
    EV_PlayVoice(1038);
    EV_ShowMsg(Line(kEv087, 3));
    Queue(brudo, BrudoislandB(2), BrudoislandBrudoList(), 0.7f, kBrudoislandLoop, 8);
    EV_Wait(40);
    EV_StopMouth(brudo);
    Place(gem, Plus(grauvikAt, {3.0f, 7.0f, 4.0f}), 0, 0xFB00, 0);
    EV_Wait(40);

    EV_LookAtEntity(brudo, grauvik, 0.0f, 12.0f, 0.0f);
    Subject(Plus(grauvikAt, {0.0f, 6.0f, 0.0f}));
    MoveTurn(kBrudoislandLinear, 120, Plus(grauvikAt, {-10.0f, 10.0f, 25.0f}));
    EV_PlayVoice(1039);
    EV_ShowMsg(Line(kEv087, 4));
    EV_WaitVoice();
    Set(grauvik, G(4), GrauvikList(), 1.0f, kBrudoislandOnce, 0);
    MoveTurn(kBrudoislandLinear, 90, Plus(grauvikAt, {-8.0f, 9.0f, 20.0f}));
    EV_ShowMsg(Line(kEv087, 5));
    EV_Wait(15);
    EV_PlayVoice(1040);
    EV_Wait(15);
    MoveTurn(kBrudoislandEased, 70, Plus(grauvikAt, {-6.0f, 8.0f, 18.0f}));
    Queue(brudo, BrudoislandB(5), BrudoislandBrudoList(), 1.3f, kBrudoislandOnce, 16);
    Queue(brudo, BrudoislandB(15), BrudoislandBrudoList(), 1.3f, kBrudoislandLoop, 16);
    // Grauvik's action 4 was set to play once. Its end is awaited and the queue cleared before he
    // returns to his standing loop, so the creature does not appear before his gesture is done.
    EV_WaitActions(grauvik);
    EV_ClearActions(grauvik);
    Queue(grauvik, G(1), GrauvikList(), 1.0f, kBrudoislandLoop, 0);

    // The creature emerges.
    PlaySETimed(1336, OwnerKey(1), 1, 0, 128);
    for (int32_t i = 0; i < 13; ++i) {
        // Half a unit a frame, from 8 units under Brudo's level to 2 units under it at i = 12. The
        // call after the loop sets that same height again, and a later one brings the creature up
        // to 1 unit under.
        EV_NyruDSetPosition(pond.x, at.y - 8.0f + 0.5f * float(i), pond.z);
        EV_Wait(1);
    }
    EV_Wait(18);
    EV_NyruDSetPosition(pond.x, at.y - 2.0f, pond.z);
    StopSE(1336);
    EV_NyruDMelt();
    EV_NyruDSetMotionSpeed(0.3f);
    EV_Wait(35);
    PlaySE3DTimed(1333, OwnerKey(2), 1, 400, 128, pond.x, at.y, pond.z);

    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "ECDDA0");
    EV_PlayVoice(1041);
    EV_ShowMsg(Line(kEv087, 6));
    EV_Wait(30);
    EV_StopMouth(brudo);
    EV_Wait(10);
    EV_LookAtPoint(brudo, pond.x, at.y + 5.0f, pond.z);
    Subject(Plus(pond, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(at, {0.0f, 10.0f, -20.0f}));
    EV_NyruDSetPosition(pond.x, at.y - 1.0f, pond.z);
    EV_SetAngle(brudo, 0, 0x9200, 0);
    EV_SetAngle(grauvik, 0, 0xC000, 0);
    MoveTurn(kBrudoislandEased, 290, Plus(at, {-10.0f, 12.0f, -15.0f}));
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "ECEDAC0");
    EV_PlayVoice(1042);
    EV_ShowMsg(Line(kEv087, 7));
    EV_Wait(40);
    EV_StopMouth(brudo);

    Mouth(brudo, "ECEDDDEECCDECADDEECCAC0", "ECE0");
    EV_PlayVoice(1043);
    EV_ShowMsg(Line(kEv087, 8));
    EV_Wait(70);
    EV_Wait(70);
    EV_StopMouth(brudo);
    StopOwnerSE(OwnerKey(2));
    // The sound placed in the arena is stopped by its owner and started again without an owner or
    // position. From here it can be stopped only by number, which StopCreatureSounds does.
    PlaySE(1333, nullptr, 0, 0);
    Mouth(brudo, "ECEDDECCDECADDEECCAC0", "DDED");
    EV_PlayVoice(1044);
    LineFor(kEv087, 9, 80);
    LineFor(kEv087, 10, 30);
    EV_StopMouth(brudo);

    PlaySE3DTimed(1334, OwnerKey(3), 1, 10, 300, pond.x, at.y, pond.z);
    Queue(brudo, BrudoislandB(15), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 16);
    EV_Wait(10);
    Subject(Plus(at, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(pond, {0.0f, 10.0f, -25.0f}));
    StopOwnerSE(OwnerKey(3));
    PlaySE3DTimed(1333, OwnerKey(9), 1, 0, 300, pond.x, at.y, pond.z);
    StopSE(1334);
    EV_PlayVoice(1045);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "ECEDDECCDECADDEECCACCACCA0");
    EV_ShowMsg(Line(kEv087, 11));
    MoveTurn(kBrudoislandEased, 70, Plus(pond, {5.0f, 10.0f, -30.0f}));
    EV_Wait(45);
    LineFor(kEv087, 12, 25 + 20 + 20);
    EV_StopMouth(brudo);
    EV_Wait(10);
    EV_MsgClose();

    // Grauvik feeds the gem to the creature.
    EV_StopMovers();
    const VECTOR feed = Plus(grauvikAt, {3.0f, 8.0f, 6.0f});
    Place(gem, feed, 0, 0xD000, 0);
    EV_SetAngle(grauvik, 0, 0xDB00, 0);
    Queue(grauvik, G(5), GrauvikList(), 0.8f, kBrudoislandOnce, 0);
    EV_Wait(10);
    Cut(Plus(feed, {20.0f, 8.0f, 20.0f}));
    EV_CameraAimEntity(kBrudoislandEased, 30, gem, 0.0f, 0.0f, 0.0f, 0);
    const VECTOR thrown = Plus(feed, {0.0f, 4.0f, 10.0f});
    // The throw has three legs, each beginning where the last one ends: 10 frames out of the hand,
    // 20 up to a point 40 units over the creature, and 55 down into it.
    EV_MoveEntity(gem, feed.x, feed.y, feed.z, thrown.x, thrown.y, thrown.z, 10);
    EV_Wait(10);
    const VECTOR high = {pond.x, at.y + 40.0f, pond.z};
    EV_MoveEntity(gem, thrown.x, thrown.y, thrown.z, high.x, high.y, high.z, 20);
    EV_Wait(25);
    Queue(grauvik, G(1), GrauvikList(), 1.0f, kBrudoislandLoop, 0);
    Queue(gem, BrudoislandGem(2), &g_brudoislandGemList, 0.7f, kBrudoislandOnce, 0);
    Queue(gem, BrudoislandGem(3), &g_brudoislandGemList, 1.0f, kBrudoislandLoop, 0);
    EV_MoveEntity(gem, high.x, high.y, high.z, pond.x, at.y + 2.0f, pond.z, 55);
    EV_Wait(45);
    // Tracking stops ten frames before the gem lands. The camera then holds still, and the Subject
    // and Cut that follow are not pulled toward the gem.
    EV_CameraAimOff();
    EV_Wait(10);

    PlaySE3DTimed(1336, OwnerKey(8), 1, 90, 128, pond.x, at.y, pond.z);
    Subject(Plus(pond, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(pond, {25.0f, 6.0f, -25.0f}));
    MoveTurn(kBrudoislandEased, 80, Plus(pond, {30.0f, 12.0f, -30.0f}));
    EV_NyruDRise();
    EV_Wait(10);
    const VECTOR gemNow = PositionOf(gem);
    // Static storage keeps the colours in place for as long as the light rays exist, whatever this
    // function does meanwhile.
    static constexpr uint32_t kRayColours[2] = {0xFFFFFFFFu, 0x96969696u};
    EV_CreateLightRays(gemNow.x, gemNow.y, gemNow.z, 3, 10, 0.4f, 2.0f, kRayColours, 0);
    // From 0.1 in steps of 0.04 the screen is white after 23 frames, and the wait below is 50, so
    // the white holds for about half of it. With the step of -0.02 it then takes 50 frames to
    // clear, and the swap of creature and boss happens at the start of those.
    g_087Fade = MakeTaskHandle(EV_CreateFade(0.04f, 0.1f, 1.0f, 1.0f, 1.0f));
    StopBGM();
    SetBGM(37);
    EV_Wait(50);
    EV_DeleteLightRays();
    EV_SetFadeStep(Held(g_087Fade), -0.02f);
    EV_FreeObject(&g_087Gem);

    // The boss body rises in the creature's place.
    EV_TrackedMoverCSetPosition(body.x, at.y - 8.0f, body.z);
    EV_TrackedMoverCSetAngles(kBodyAX, kBodyAY, kBodyAZ);
    EV_Wait(1);
    EV_DeleteNyruD();
    EV_TrackedObjectModeB();
    for (int32_t i = 0; i < 14; ++i) {
        // Climbs from 7.5 units under Brudo's level to 7.5 - 13 * 0.5 = 1 unit under, the height
        // the creature had last. The 14 frames fall within the clearing of the white.
        EV_TrackedMoverCSetPosition(body.x, at.y - 7.5f + 0.5f * float(i), body.z);
        EV_Wait(1);
    }
    EV_NyruBossSetBodyValue(3.0f);
    Cut(Plus(pond, {-20.0f, 10.0f, -30.0f}));
    EV_SetAngle(grauvik, 0, 0xE000, 0);
    MoveTurn(kBrudoislandEased, 120, Plus(pond, {-15.0f, 14.0f, -40.0f}));
    EV_Wait(40);

    EV_PlayVoice(1046);
    EV_ShowMsg(Line(kEv087, 13));
    Subject(Plus(grauvikAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(grauvikAt, {-10.0f, 8.0f, 18.0f}));
    Queue(grauvik, G(4), GrauvikList(), 1.0f, kBrudoislandOnce, 0);
    EV_WaitActions(grauvik);
    EV_ClearActions(grauvik);
    Queue(grauvik, G(1), GrauvikList(), 1.0f, kBrudoislandLoop, 0);
    EV_LookAtPoint(grauvik, pond.x, at.y + 10.0f, pond.z);
    StopSE(1335);
    Subject(Plus(at, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(at, {8.0f, 8.0f, -14.0f}));
    Move(kBrudoislandLinear, 90, Plus(at, {6.0f, 7.0f, -11.0f}));
    EV_PlayVoice(1047);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "AAAADDEAAECCAC0");
    EV_ShowMsg(Line(kEv087, 14));
    EV_Wait(100);
    EV_StopMouth(brudo);
    EV_Wait(20);
    PlaySE3DTimed(1333, OwnerKey(6), 1, 20, 140, pond.x, at.y, pond.z);
    EV_Wait(70);

    Cut(Plus(at, {-15.0f, 6.0f, -20.0f}));
    EV_BossSetMode13(1.0f);
    PlaySE3D(1335, nullptr, 0, 128, body.x, body.y, body.z);
    EV_SetAngle(grauvik, 0, 0xE000, 0);
    MoveTurn(kBrudoislandEased, 100, Plus(at, {-12.0f, 8.0f, -26.0f}));
    Queue(brudo, BrudoislandB(7), BrudoislandBrudoList(), 1.4f, kBrudoislandLoop, 20);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "ECEDDECCDECADDEECCAC0");
    EV_PlayVoice(1048);
    EV_ShowMsg(Line(kEv087, 15));
    EV_Wait(130);
    EV_StopMouth(brudo);
    StopCreatureSounds();
    EV_Wait(1);
}

void End087() {
    EV_CameraEnd();
    EV_StopMovers();
    StopCreatureSounds();
    // These are the owner numbers used in Play087. Each sound is stopped under its own key in
    // addition to the stop by number above.
    for (intptr_t owner : {1, 2, 3, 6, 8, 9})
        StopOwnerSE(OwnerKey(owner));
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_DeleteCharacter(kBrudoislandGrauvikSlot);
    // Play087 frees the gem, the creature's form and the light rays itself on the way through.
    // They are released here again for a scene that ends before it gets that far.
    EV_FreeObject(&g_087Gem);
    EV_DeleteNyruD();
    EV_DeleteTrackedMoverC();
    EV_StopVoice();
    EV_DeleteLightRays();
    Drop(g_087Fade);
    // Control stays off: the level's entry code turns it on once the event has ended.
}

void ev0087_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play087();
    else if (phase == kEventPhaseEnd)
        End087();
}

// Event 0x088 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv088 = 0x088;
// A character slot: it is the first argument when Grauvik is created, given his recorded walk and
// deleted. It is not one of his action numbers.
constexpr int32_t kGrauvikLeaves = 6;
TaskHandle g_088Fade;
// Holds the helper task. The body that is actually seen is a second task, found through the
// helper's record.
TaskHandle g_088Body;

// The body record of the creature's glide, hung on the helper task's work.
struct BodyRecord {
    // A separate task that the helper moves about. ev0088_DeleteBody has to free it before the
    // helper goes, because this is the one pointer to it kept here.
    Task* actor;
    // The distance covered in one frame, worked out when a glide starts.
    VECTOR step;
    int32_t frames;
    // Written into the top byte of the material's colour each time the body is shown.
    uint8_t alpha;
};

// Waver swells and shrinks on the spot. Glide moves the body and drops back to Waver by itself
// when its frames are used up, so no one has to end it.
enum class BodyMode : uint8_t { Waver = 0, Glide = 1 };

// The helper task's work: mode byte, wave phase (degrees) in user0, the frame counter in angle x, the record
// in user1, the form in value, position and scale.
BodyRecord* BrudoislandRecordOf(Task* task) {
    // Null for a missing task, for a task without work and also when the record could not be
    // allocated. Callers test the result before they use it.
    return task != nullptr && task->work != nullptr ? static_cast<BodyRecord*>(task->work->user1.p) : nullptr;
}

constexpr float kDegree = 3.14159265f / 180.0f;
// Six degrees a frame, so one full wave lasts 60 frames. The phase simply keeps growing, which the
// cosine and sine do not mind.
constexpr float kPhaseStep = 6.0f;
// Out of 255, so the body is shown at 60 percent.
constexpr uint8_t kBodyAlpha = 153;

// Carries the helper's state over to what is seen. It is the task's display function and is also
// called at the end of ev0088_BodyExec. NyruBodyActorMoveTo takes no actor, so there can be just
// one such body at a time.
void ev0088_BodyDisplay(Task* task) {
    BodyRecord* r = BrudoislandRecordOf(task);
    if (r == nullptr || r->actor == nullptr) return;
    // Keeps the lower three bytes of the colour and replaces the top one: 153 is 0x99, so
    // 0xFF102030 would become 0x99102030. The material belongs to the shared art, so the change is
    // seen by whatever else draws with that model.
    if (OBJECT* o = GetNyruArt()->body; o != nullptr && o->model != nullptr && o->model->materialCount > 0)
        o->model->materials[0].diffuse = (o->model->materials[0].diffuse & 0x00FFFFFFu) | uint32_t(r->alpha)
                                                                                              << 24;
    const TaskWork* w = task->work;
    const float position[3] = {w->position.x, w->position.y, w->position.z};
    const float scale[3] = {w->scale.x, w->scale.y, w->scale.z};
    NyruBodyActorMoveTo(position, scale);
}

void ev0088_BodyExec(Task* task) {
    TaskWork* w = task->work;
    BodyRecord* r = BrudoislandRecordOf(task);
    float& phase = w->user0.f;
    // Without a record there is no step to add, so the task falls through to the wavering branch.
    // The display call then returns early and nothing is shown.
    if (r != nullptr && BodyMode(w->mode) == BodyMode::Glide) {
        w->position = Plus(w->position, r->step);
        if (++w->angle.x > r->frames) w->mode = uint8_t(BodyMode::Waver);
        phase += kPhaseStep;
        // Only the height changes during a glide, between 1 and 2 times normal. Width and depth
        // keep the 1.0 that ev0088_BodyMoveTo gave them.
        w->scale.y = 1.5f + 0.5f * std::cos(phase * kDegree);
    } else {
        phase += kPhaseStep;
        // Width and height swell together between 0.875 and 1.125, with the depth a quarter wave
        // behind. At a phase of 90 degrees, width and height are at 1.0 and depth is at 1.125.
        const float c = 1.0f + 0.125f * std::cos(phase * kDegree);
        w->scale = {c, c, 1.0f + 0.125f * std::sin(phase * kDegree)};
    }
    ev0088_BodyDisplay(task);
}

// Given to CreateTask and also called directly by ev0088_CreateBody. It does no more than set the
// three callbacks, so running it twice is harmless.
void ev0088_BodyInit(Task* task) {
    task->exec = ev0088_BodyExec;
    task->display = ev0088_BodyDisplay;
    // ev0088_DeleteBody frees the actor and leaves the record to this destructor, so the record
    // must not be freed there as well.
    task->destructor = EV_FreeSlotRecord;
}

// Builds the helper, its record and the visible actor, in that order, and gives up quietly at the
// first that fails. If the record is missing the helper still lives and can be deleted as usual,
// but shows nothing.
void ev0088_CreateBody(int32_t form, float x, float y, float z) {
    Task* task = CreateTask(kTaskFlagTaskWork, 5, ev0088_BodyInit);
    g_088Body = MakeTaskHandle(task);
    if (task == nullptr) return;
    // Zeroed memory matters here: the actor stays null until it is created, and ev0088_BodyDisplay
    // takes null to mean that there is nothing to show.
    auto* r = static_cast<BodyRecord*>(GameCalloc(1, sizeof(BodyRecord)));
    task->work->user1.p = r;
    TaskWork* w = task->work;
    w->mode = uint8_t(BodyMode::Waver);
    w->user0.f = 0.0f;
    w->value = uint32_t(form);
    w->position = {x, y, z};
    w->scale = {0.8f, 0.8f, 0.8f};
    // Sets the callbacks straight away instead of leaving it to the task's first run.
    ev0088_BodyInit(task);
    if (r == nullptr) return;
    r->actor = CreateNyruBodyActor(form);
    r->alpha = kBodyAlpha;
    if (r->actor != nullptr) {
        // The actor takes form 5's parameters whatever form it was made in.
        NyruBossSetForm(r->actor->work, GetNyruBodyActor(), 5);
    }
}

// Starts a glide from wherever the body is now. Without a record, or with a frame count of 0 or
// less, it does nothing, which also keeps the division below from meeting a zero. It returns at
// once and the caller does its own waiting.
void ev0088_BodyMoveTo(float x, float y, float z, int32_t frames) {
    Task* task = Held(g_088Body);
    BodyRecord* r = BrudoislandRecordOf(task);
    if (r == nullptr || frames <= 0) return;
    TaskWork* w = task->work;
    // For the one glide in this event, z goes from 65 to 200 in 120 frames, which is 1.125 a
    // frame, while x stays at 12.
    r->step = {(x - w->position.x) / float(frames), (y - w->position.y) / float(frames),
               (z - w->position.z) / float(frames)};
    r->frames = frames;
    w->angle.x = 0;
    // Wavering leaves width and depth a little off 1.0, and the glide itself changes only the
    // height, so the scale has to be put right here.
    w->scale = {1.0f, 1.0f, 1.0f};
    w->mode = uint8_t(BodyMode::Glide);
}

// Called in the middle of Play088 and again from End088. The second call finds no task and just
// empties the handle.
void ev0088_DeleteBody() {
    Task* task = Held(g_088Body);
    if (task == nullptr) {
        g_088Body = TaskHandle{};
        return;
    }
    if (BodyRecord* r = BrudoislandRecordOf(task); r != nullptr && r->actor != nullptr) {
        FreeTask(r->actor);
        // Cleared so that the helper cannot touch the freed actor if it is run once more before it
        // goes.
        r->actor = nullptr;
    }
    Drop(g_088Body);
}

// Grauvik's walk-off: 109 frames, no buttons.
struct WalkOff {
    // The runs written below add up to exactly 109. One too many would be an out-of-range write in
    // a constant expression and would not compile, while too few would leave idle entries at the
    // end.
    EventPadEntry entries[109];
    constexpr WalkOff() : entries{} {
        int32_t n = 0;
        // Writes a run of equal entries and moves n on, so the order of the calls is the order in
        // time.
        auto put = [&](int32_t count, int8_t angle, uint8_t strength) {
            for (int32_t i = 0; i < count; ++i)
                entries[n++] = EventPadEntry{0, angle, strength};
        };
        put(3, 0, 0);
        put(39, -67, 233);
        put(1, -67, 224);
        put(1, -67, 49);
        put(29, 0, 0);
        put(1, 56, 8);
        put(1, 57, 13);
        put(1, 56, 17);
        put(1, 55, 21);
        put(29, 0, 0);
        put(1, 56, 24);
        put(1, 56, 128);
        put(1, 56, 220);
    }
};
constexpr WalkOff kWalkOff;
// The count repeats the array's size and must be changed together with it.
constexpr EventPadRecord kWalkOffRecord = {kWalkOff.entries, 109};

// The creature glides off, Brudo and Grauvik talk, Grauvik leaves from recorded input and Brudo is
// left alone as the picture goes dark. Brudo and Grauvik are placed from the player's position,
// but the creature's x and z are fixed, so those numbers belong to this arena alone.
void Play088() {
    g_088Fade = g_088Body = TaskHandle{};
    EV_ResetCharacter(kBrudoislandPlayer);
    LoadSEBank(100);
    EV_AllocSoundSlots(5);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(33);
    Task* brudo = BrudoislandBrudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 0, 0x8200, 0);
    Queue(brudo, BrudoislandB(2), BrudoislandBrudoList(), 0.5f, kBrudoislandLoop, 0);
    EV_Wait(1);
    // The height is Brudo's, read after a frame, while 12 and 65 are level coordinates. The shots
    // of the creature repeat those fixed values.
    ev0088_CreateBody(0, 12.0f, PositionOf(brudo).y, 65.0f);
    const VECTOR grauvikAt = Plus(at, {-30.0f, 0.0f, -30.0f});
    Task* grauvik =
        EV_CreateCharacter(kGrauvikLeaves, GrauvikExec, grauvikAt.x, grauvikAt.y, grauvikAt.z, 0, 0x0600, 0);
    EV_Wait(1);
    Subject({12.0f, at.y + 5.0f, 65.0f});
    Cut(Plus(at, {0.0f, 12.0f, -30.0f}), kBrudoislandEasedCut);
    Turn(kBrudoislandEased, 100);
    EV_Wait(120);

    EV_StopMouth(grauvik);
    EV_SetMouthText(grauvik, "F");
    EV_PlayVoice(1049);
    EV_ShowMsgWait(90, Line(kEv088, 0));
    EV_PlaySoundSlot(0, 1336, kBrudoislandLongSound);
    ev0088_BodyMoveTo(12.0f, at.y, 200.0f, 120);
    EV_StopMouth(grauvik);
    EV_MsgTextOut();
    Subject({12.0f, at.y + 5.0f, 160.0f});
    Cut(Plus(at, {10.0f, 10.0f, 20.0f}));
    Turn(kBrudoislandEased, 90);
    EV_Wait(60);
    EV_StopSoundSlot(0);
    EV_Wait(1);

    EV_PlayVoice(1050);
    Queue(grauvik, G(6), GrauvikList(), 1.0f, kBrudoislandOnce, 16);
    Queue(grauvik, G(7), GrauvikList(), 1.0f, kBrudoislandOnce, 8);
    EV_ShowMsgWait(150, Line(kEv088, 1));
    EV_StopMouth(grauvik);
    EV_Wait(20);
    Set(brudo, BrudoListAction(83), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 0);
    const VECTOR faceOff = Plus(grauvikAt, {15.0f, 0.0f, 15.0f});
    EV_MoveToPointEx(brudo, faceOff.x, faceOff.y, faceOff.z, 0.0f, 0.0f);
    // Its glide of 120 frames is over and the shots from here on look at the two characters, so
    // the body is released well before the event ends.
    ev0088_DeleteBody();
    EV_Wait(10);
    Subject(Plus(faceOff, {0.0f, 5.0f, 0.0f}));
    Cut(Plus(faceOff, {20.0f, 10.0f, 20.0f}));
    EV_ClearActions(grauvik);
    EV_CameraFollow(brudo);
    // The camera follows Brudo for as long as he walks. Following is switched off before the next
    // camera move, which would otherwise compete with it.
    EV_WaitMove(brudo);
    EV_ClearActions(brudo);
    EV_CameraFollowOff();
    Move(kBrudoislandEased, 300, Plus(faceOff, {14.0f, 8.0f, 14.0f}));
    Queue(brudo, BrudoislandB(16), BrudoislandBrudoList(), 1.0f, kBrudoislandOnce, 16);
    Queue(brudo, BrudoislandB(7), BrudoislandBrudoList(), 0.5f, kBrudoislandLoop, 0);
    EV_Wait(16);

    EV_SetMouthText(brudo, "FDE");
    EV_PlayVoice(1051);
    EV_ShowMsg(Line(kEv088, 2));
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(brudo);
    EV_Wait(10);
    EV_Wait(20);
    EV_StopMouth(grauvik);
    EV_SetMouthText(grauvik, "GGAEDECDECCD");
    EV_PlayVoice(1052);
    EV_ShowMsgWait(60, Line(kEv088, 3));
    EV_WaitVoice();
    EV_StopMouth(grauvik);
    EV_MsgClose();

    EV_PlayVoice(1053);
    EV_ShowMsg(Line(kEv088, 4));
    EV_Wait(1);
    Place(brudo, PositionOf(brudo), 0, 0x8000, 0);
    Subject(Plus(grauvikAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(faceOff, {6.0f, 8.0f, 12.0f}));
    EV_Wait(20);
    EV_MsgTextOut();
    EV_Wait(1);
    EV_WaitVoice();
    Queue(brudo, BrudoListAction(82), BrudoislandBrudoList(), 1.0f, kBrudoislandLoop, 16);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "H");
    EV_PlayVoice(1054);
    EV_ShowMsg(Line(kEv088, 5));
    EV_StopMouth(brudo);
    EV_Wait(10);
    EV_MsgTextOut();
    Subject(Plus(faceOff, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(grauvikAt, {-4.0f, 9.0f, -6.0f}));
    EV_Wait(10);
    Queue(brudo, BrudoislandB(5), BrudoislandBrudoList(), 1.0f, kBrudoislandOnce, 0);
    Queue(brudo, BrudoislandB(6), BrudoislandBrudoList(), 0.5f, kBrudoislandLoop, 0);
    EV_Wait(10);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "FAFFF");
    EV_PlayVoice(1055);
    EV_ShowMsg(Line(kEv088, 6));
    EV_Wait(90);
    EV_WaitVoice();
    EV_StopMouth(brudo);
    EV_MsgClose();

    Subject(Plus(grauvikAt, {0.0f, 6.0f, 0.0f}));
    MoveTurn(kBrudoislandEased, 80, Plus(faceOff, {10.0f, 10.0f, 16.0f}));
    EV_StopMouth(grauvik);
    EV_SetMouthText(grauvik, "EDEAGEGCG");
    EV_PlayVoice(1056);
    EV_ShowMsgWait(140, Line(kEv088, 7));
    EV_StopMouth(grauvik);
    Queue(brudo, BrudoListAction(82), BrudoislandBrudoList(), 1.0f, kBrudoislandOnce, 8);
    EV_Wait(10);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "I");
    EV_PlayVoice(1057);
    EV_ShowMsg(Line(kEv088, 8));
    // His action queue is emptied first so that the recorded stick input moves him and no queued
    // action holds him in place.
    EV_ClearActions(grauvik);
    EV_PlayPadRecord(kGrauvikLeaves, &kWalkOffRecord);
    EV_Wait(20);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(30);

    // 80 frames have gone by since the record began, which falls in its second idle stretch
    // (entries 78 to 106). He is therefore standing still when action 8 takes over.
    EV_ClearActions(grauvik);
    Queue(grauvik, G(8), GrauvikList(), 1.0f, kBrudoislandLoop, 32);
    EV_PlayVoice(1058);
    EV_ShowMsgWait(70, Line(kEv088, 9));
    EV_ShowMsgWait(50, Line(kEv088, 10));
    EV_PlaySoundSlot(1, 1336, 60);
    EV_PlayVoice(1059);
    EV_ShowMsg(Line(kEv088, 11));
    Subject(Plus(faceOff, {0.0f, 5.0f, 0.0f}));
    Cut(Plus(faceOff, {-12.0f, 10.0f, 18.0f}));
    EV_CameraFollow(brudo);
    EV_ClearActions(brudo);
    Queue(brudo, BrudoListAction(56), BrudoislandBrudoList(), 0.7f, kBrudoislandLoop, 0);
    const VECTOR chase = Plus(faceOff, {-20.0f, 0.0f, -20.0f});
    EV_MoveToPointEx(brudo, chase.x, chase.y, chase.z, 0.5f, 1.0f);
    EV_Wait(1);
    Queue(brudo, BrudoislandB(17), BrudoislandBrudoList(), 0.8f, kBrudoislandLoop, 0);
    EV_MoveToPointEx(brudo, chase.x, chase.y, chase.z, 0.1f, 0.3f);
    EV_Wait(20);
    EV_MsgClose();
    EV_WaitMove(brudo);
    Queue(brudo, BrudoListAction(82), BrudoislandBrudoList(), 1.0f, kBrudoislandOnce, 8);
    EV_CameraFollowOff();
    EV_Wait(45);
    EV_StopSoundSlot(1);
    // Deleted here so that he is gone from the last shot. End088 asks for the same slot again.
    EV_DeleteCharacter(kGrauvikLeaves);

    // Where the chase really ended, which need not be the exact goal. The last shot is built
    // around it.
    const VECTOR now = PositionOf(brudo);
    EV_LookAtPoint(brudo, now.x, now.y + 20.0f, now.z);
    Subject(Plus(now, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(now, {0.0f, 6.0f, 16.0f}));
    // At 400 frames the climb can outlast the closing line, so the camera is still rising while
    // the picture goes dark.
    MoveTurn(kBrudoislandEased, 400, Plus(now, {0.0f, 30.0f, 40.0f}));
    EV_ClearActions(brudo);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "EAAAAAAAAAAAAAAAAAAAAAAAD");
    EV_PlayVoice(1060);
    EV_ShowMsg(Line(kEv088, 12));
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(brudo);
    // Black after 60 frames, and the wait of 90 leaves 30 dark ones before End088 takes the fade
    // away.
    g_088Fade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
    EV_MsgClose();
}

// Grauvik and the creature's body were normally released during the scene. Both are asked for
// again here, because the event may end before those lines are reached.
void End088() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    Drop(g_088Fade);
    EV_ResetCharacter(kBrudoislandPlayer);
    EV_DeleteCharacter(kGrauvikLeaves);
    ev0088_DeleteBody();
}

void ev0088_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play088();
    else if (phase == kEventPhaseEnd)
        End088();
}

// Headers --------------------------------------------------------------------------------------------------

TEXNAME g_cloudNames[4] = {};
// Each list pairs an empty name array with its size, and the tables below tie it to a texture
// file's name. The arrays are the storage for the names, so they cannot be const, and each 4 has
// to match its array.
TEXLIST g_brudoislandCloudList = {g_cloudNames, 4};
TEXNAME g_nyruNames[4] = {};
TEXLIST g_brudoislandNyruList = {g_nyruNames, 4};
TEXNAME g_vorskNames[4] = {};
TEXLIST g_vorskList = {g_vorskNames, 4};

// Ends with a null pair, which takes the place of a count. An entry added after that pair would
// never be reached.
const EventTexlistEntry k080Lists[] = {
    {"EV_FKCLOUD", &g_brudoislandCloudList}, {"NYRU0", &g_brudoislandNyruList}, {nullptr, nullptr}};
const EventTexlistEntry k085Lists[] = {{"EV_B_VORSK", &g_vorskList}, {nullptr, nullptr}};
TEXNAME g_nyru1Names[4] = {};
TEXLIST g_nyru1List = {g_nyru1Names, 4};
TEXNAME g_manjuNames[4] = {};
TEXLIST g_brudoislandManjuList = {g_manjuNames, 4};
TEXNAME g_surfaceNames[4] = {};
TEXLIST g_brudoislandSurfaceList = {g_surfaceNames, 4};
TEXNAME g_grauvikNames[4] = {};
TEXLIST g_brudoislandGrauvikList = {g_grauvikNames, 4};
const EventTexlistEntry k087Lists[] = {{"M_JQ_WHITE", &g_brudoislandGemList},
                                       {"EV_NYRU1", &g_nyru1List},
                                       {"EV_NYRU0_MANJU", &g_brudoislandManjuList},
                                       {"NYRU_SURFACE", &g_brudoislandSurfaceList},
                                       {nullptr, nullptr}};
// The last two lists are the same objects that k087Lists names, so 0x087 and 0x088 share their
// storage.
const EventTexlistEntry k088Lists[] = {{"GRAUVIK", &g_brudoislandGrauvikList},
                                       {"EV_NYRU0_MANJU", &g_brudoislandManjuList},
                                       {"NYRU_SURFACE", &g_brudoislandSurfaceList},
                                       {nullptr, nullptr}};
// An event with no textures of its own still gets a table holding just the closing pair, so the
// headers can be read alike without a test for null.
const EventTexlistEntry kBrudoislandNoLists[] = {{nullptr, nullptr}};

} // namespace

// The headers stand outside the unnamed namespace because they are what the rest of the program
// reaches. In C++ a const object at this level is private to its file unless an extern declaration
// has been seen first, so keep the include that declares them.
const EventHeader BrudoEvent080Header = {ev0080_Main, k080Lists};
const EventHeader BrudoEvent082Header = {ev0082_Main, kBrudoislandNoLists};
const EventHeader BrudoEvent083Header = {ev0083_Main, kBrudoislandNoLists};
const EventHeader BrudoEvent084Header = {ev0084_Main, kBrudoislandNoLists};
const EventHeader BrudoEvent085Header = {ev0085_Main, k085Lists};
const EventHeader BrudoEvent086Header = {ev0086_Main, kBrudoislandNoLists};
const EventHeader BrudoEvent087Header = {ev0087_Main, k087Lists};
const EventHeader BrudoEvent088Header = {ev0088_Main, k088Lists};
