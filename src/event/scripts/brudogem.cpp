// Brudo's story at the guardian gem and in the city: waking at the altar with the pieces he holds and
// seeing the fortress (0x091), following Q408 to the base (0x092), the gem made whole (0x09D), his ending
// by the gem (0x09F) and Grauvik seen with a piece in the city (0x0A0).
#include "event/event.h"

#include "characters/grauvik.h"
#include "characters/players.h"
#include "content/modules.h"
#include "content/q408eventart.h"
#include "content/storyendart.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventshards.h"
#include "event/scripts/brudoevents.h"
#include "event/scripts/brudoscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "sebank.h"
#include "task.h"
#include "vibration.h"

using namespace brudoscript;

namespace {

// Mode of a timed camera call, passed ahead of its frame count to Move, Turn, MoveTurn,
// EV_CameraPerspective and EV_CameraAimEntity.
constexpr int32_t kBrudogemLinear = 0;
constexpr int32_t kBrudogemEased = 1;
constexpr int32_t kBrudogemPlayer = 0;
// The one cast slot these scenes use for a second character: Q408 in 0x091 and 0x092, Grauvik in
// 0x0A0. Whatever is created here has to be deleted by the same event's end phase.
constexpr int32_t kBrudogemCastSlot = 2;
constexpr uint32_t kBrudogemOnce = 0;
constexpr uint32_t kBrudogemLoop = 1;
constexpr int32_t kBrudogemLongSound = 1800;
// Added to a ground position with Plus so that the camera aims 6 above it; Play091 also uses it as
// the offset of Brudo's look at Q408.
constexpr VECTOR kBrudogemHead = {0.0f, 6.0f, 0.0f};
// The light rays' colours of the restorations (base and tip).
constexpr uint32_t kGreenRays[2] = {0xFF50DC50u, 0x00325A32u};
// Weaker green than kGreenRays, used for the last two bursts of 0x09D.
constexpr uint32_t kPaleRays[2] = {0xFF28AA28u, 0x00145014u};

// Looked up on each call, so the end phases can reach Brudo without anything handed over from the
// play phase.
Task* BrudogemBrudo() {
    return EV_GetCharacter(kBrudogemPlayer);
}

TEXLIST* BrudogemBrudoList() {
    return TexListOf(Cast::Brudo);
}

// The result can be null, which is why Play091 tests it before reading its object.
ACTION* BrudogemB(EndAct a) {
    return GetEndAction(a);
}

// In these scenes entries 56 and 83 are set just before he walks, and 82 when he stands or has
// finished a walk.
ACTION* BrudogemEntry(int32_t n) {
    return BrudoListAction(n);
}

void BrudogemRays(const VECTOR& at, int32_t perFrame, int32_t life, float length, float width,
                  const uint32_t* colours) {
    EV_CreateLightRays(at.x, at.y, at.z, perFrame, life, length, width, colours, 0);
}

// The word is overwritten, not freed. A fade still held there must be dropped first, as Play091
// does before its green tint, or nothing could reach it any more.
void BrudogemFade(TaskHandle& word, float step, float alpha, float r, float g, float b) {
    word = MakeTaskHandle(EV_CreateFade(step, alpha, r, g, b));
}

// Only starts the walk and returns; a scene that needs him to arrive follows it with EV_WaitMove
// or a long enough EV_Wait.
void BrudogemWalkTo(Task* entity, const VECTOR& at, float speed, float accel) {
    EV_MoveToPointEx(entity, at.x, at.y, at.z, speed, accel);
}

// Stops the running mouth text before giving the new letters, so a line can start while the last
// one's mouth still moves.
void BrudogemTalk(Task* entity, const char* letters) {
    EV_StopMouth(entity);
    EV_SetMouthText(entity, letters);
}

// Event 0x091 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv091 = 0x091;
// The last spot Play091 walks him to and the one End091 puts him on, so play resumes where the
// scene leaves him.
constexpr VECTOR kAltarResume = {-1530.0f, -401.1f, 2123.0f};
constexpr int32_t kAltarResumeY = 48432;
// The altar stands a little along -x of where play resumes; the gem sits on it.
constexpr VECTOR kBrudogemAltar = {-1548.0f, -401.1f, 2123.0f};
// 8 further along -x than the altar point and 10 above it: -1548 becomes -1556, and -401.1 becomes
// -391.1.
constexpr VECTOR kGem = {-1556.0f, -391.1f, 2123.0f};
// Where Brudo wakes; the opening shots are all offsets from this point, so moving it moves their
// cameras too.
constexpr VECTOR kWake = {-1518.0f, -401.1f, 2110.0f};
// Where Q408 is seen. He is created 200 below it and put on it only when his shot begins.
constexpr VECTOR kLedge = {-1510.0f, -401.1f, 2140.0f};
constexpr float kBrudogemLightScale = 0.002f;
// How far the light model climbs over the gem, from y -391.1 to -370.1 in 60 frames, or 0.35 a
// frame on average.
constexpr float kLightRise = 21.0f;
// Kept outside Play091 because End091 has to drop the fade as well, and the two phases share no
// locals.
TaskHandle g_091Fade;

// The gem's restoration: the hum stops, chimes (the second at the volume) and rays at the gem, and the
// scene state set while the fade rises and falls again.
void RestoreTheGem(const TaskHandle& fade, int32_t chimeVolume, int32_t sceneState) {
    // Slot 2 carries the hum that GatherTheShards started, so this function has to run after that
    // one.
    EV_StopSoundSlot(2);
    EV_PlaySE(1335, 128, 0, 0);
    EV_PlaySE(1334, chimeVolume, 0, 0);
    // These rays are still there on return; both callers delete them afterwards.
    BrudogemRays(kGem, 2, 12, 2.0f, 5.0f, kGreenRays);
    // From a clear screen, 0.028 a frame reaches full cover in about 36 frames, so the scene state
    // 40 frames later changes behind the fade in 0x091.
    EV_SetFadeStep(Held(fade), 0.028f);
    EV_Wait(40);
    // The states run on from scene to scene: 0x091 starts at 1 and passes 2 here, 0x09D starts at
    // 2 and passes 3, and 0x09F sets 3 itself.
    SetFieldSceneState(sceneState);
    EV_Wait(20);
    EV_SetFadeStep(Held(fade), -0.022f);
    EV_Wait(20);
}

// The shards gather on the altar under green rays, Brudo plays end actions 3 and 4, the gem's hum rises
// and the camera closes in on the gem.
void GatherTheShards(Task* brudo, int32_t shards) {
    // The count is 12 in 0x091 and 3 in 0x09D. The gathering is left in place when this returns;
    // the end phases of both events delete it.
    EV_CreateShardGathering(shards);
    EV_Wait(15);
    BrudogemRays(kBrudogemAltar, 1, 10, 0.4f, 1.2f, kGreenRays);
    EV_Wait(45);
    EV_PlaySE(1335, 128, 0, 0);
    EV_Wait(20);
    // The first action plays once and the second, queued behind it, then loops, so he holds the
    // last pose for as long as the scene lasts. The order of the two calls matters.
    Queue(brudo, BrudogemB(EndAct::kB3), BrudogemBrudoList(), 1.0f, kBrudogemOnce, 16);
    Queue(brudo, BrudogemB(EndAct::kB4), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 0);
    EV_Wait(25);
    EV_DeleteLightRays();
    EV_Wait(20);

    EV_PlaySoundSlot(2, 1334, kBrudogemLongSound);
    // Drops the volume to -10 in one frame, and the one-frame wait lets that happen before the
    // climb to 90 over 220 frames starts. Without the wait the hum would not begin from silence.
    EV_SoundSlotVolume(2, -10, 1);
    EV_Wait(1);
    EV_SoundSlotVolume(2, 90, 220);
    Move(kBrudogemLinear, 40, Plus(kGem, {12.0f, 6.0f, 12.0f}));
    EV_Wait(40);
    // Returns while this 60-frame move is still running; both callers wait 60 frames before they
    // turn the camera.
    Move(kBrudogemLinear, 60, Plus(kGem, {14.0f, 10.0f, -10.0f}));
}

// Runs from top to bottom on the event thread, held between steps by the waits. What it makes
// (Q408, the light model, sound slots, shards, rays, fade) is released in End091, so anything
// added here needs its counterpart there.
void Play091() {
    // Forgets a handle left by an earlier run; it frees nothing.
    g_091Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(101);
    EV_AllocSoundSlots(4);
    SetFieldSceneState(1);
    Task* brudo = BrudogemBrudo();
    Place(brudo, kWake, 0, 16384, 0);
    // Starts at y -601.1, 200 under the ledge, which keeps him out of the shots until Place brings
    // him up.
    Task* q408 =
        EV_CreateCharacter(kBrudogemCastSlot, Q408Main, kLedge.x, kLedge.y - 200.0f, kLedge.z, 0, 0, 0);
    EV_Wait(1);

    // The light's model is taken from its own motion. When that action is not loaded, a null
    // object is passed instead of reading through a null pointer.
    EV_CreateModelSlotAlt(kGem.x, kGem.y, kGem.z, 0, 0, 0, kBrudogemLightScale, kBrudogemLightScale,
                          kBrudogemLightScale,
                          BrudogemB(EndAct::kL1) != nullptr ? BrudogemB(EndAct::kL1)->object : nullptr,
                          StoryEndList(kEndListLight), 0);
    EV_SetModelSlotMotion(0, BrudogemB(EndAct::kL1), 0);
    EV_PlayModelSlotMotion(0, 0, 1.0f, kEventRepeatEndless);
    EV_PlaySoundSlot(1, 760, 90);
    // A step this small holds the white at 0.95: thirty frames of it change nothing that can be
    // seen. The -0.018 set afterwards then clears it in about 53 frames.
    BrudogemFade(g_091Fade, -0.000000000001f, 0.95f, 1.0f, 1.0f, 1.0f);
    EV_Wait(30);
    EV_SetFadeStep(Held(g_091Fade), -0.018f);
    SetBGM(67);
    EV_Wait(1);

    // The shots below share one shape: Subject sets the point to look at, Cut starts the shot, and
    // a timed Move, Turn or MoveTurn runs under the waits and voices. Subject comes before Cut, so
    // the new shot opens on its own target.
    Subject(Plus(kWake, {0.0f, 3.0f, 0.0f}));
    Cut(Plus(kWake, {0.0f, 40.0f, 30.0f}));
    MoveTurn(kBrudogemEased, 150, Plus(kWake, {6.0f, 12.0f, 18.0f}));
    // Two frames longer than the camera move, so the move has ended when the next Cut comes.
    EV_Wait(152);
    EV_SetMouthText(brudo, "CEB");
    Cut(Plus(kWake, {-8.0f, 7.0f, 12.0f}));
    MoveTurn(kBrudogemLinear, 80, Plus(kWake, {-6.0f, 7.0f, 9.0f}));
    EV_Wait(100);
    EV_StopMouth(brudo);
    EV_Wait(1);

    Subject(Plus(kGem, kBrudogemHead));
    Cut(Plus(kWake, {10.0f, 10.0f, 10.0f}));
    // Move and Turn are started apart here so that they can last 180 and 140 frames and differ in
    // mode; MoveTurn gives both the same.
    Move(kBrudogemEased, 180, Plus(kWake, {6.0f, 9.0f, 4.0f}));
    Turn(kBrudogemLinear, 140);
    EV_Wait(60);
    EV_PlayVoice(1111);
    EV_ShowMsg(Line(kEv091, 0));
    EV_WaitVoice();
    EV_Wait(60);

    Subject(Plus(kWake, kBrudogemHead));
    Cut(Plus(kWake, {-12.0f, 8.0f, -6.0f}));
    MoveTurn(kBrudogemEased, 140, Plus(kWake, {-9.0f, 8.0f, -4.0f}));
    EV_PlayVoice(1112);
    EV_ShowMsg(Line(kEv091, 1));
    EV_WaitVoice();
    EV_Wait(50);

    Queue(brudo, BrudogemB(EndAct::kB1), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 16);
    EV_PlayVoice(1113);
    EV_ShowMsg(Line(kEv091, 2));
    EV_WaitVoice();
    EV_Wait(20);

    Cut(Plus(kWake, {8.0f, 6.0f, -10.0f}));
    MoveTurn(kBrudogemEased, 150, Plus(kWake, {6.0f, 6.0f, -8.0f}));
    EV_PlayVoice(1114);
    EV_ShowMsg(Line(kEv091, 3));
    EV_WaitVoice();
    EV_PlayVoice(1115);
    EV_ShowMsg(Line(kEv091, 4));
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(34);

    // To the altar.
    const VECTOR front = Plus(kBrudogemAltar, {10.0f, 0.0f, 0.0f});
    // Puts him back on kWake facing his first way, so the walk to the altar starts from a known
    // point whatever his actions did before.
    Place(brudo, kWake, 0, 16384, 0);
    Set(brudo, BrudogemEntry(56), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 0);
    BrudogemWalkTo(brudo, front, 0.4f, 0.07f);
    Subject(Plus(front, kBrudogemHead));
    Cut(Plus(kWake, {14.0f, 8.0f, 10.0f}));
    MoveTurn(kBrudogemLinear, 20, Plus(kWake, {12.0f, 8.0f, 8.0f}));
    EV_Wait(20);
    // Same target, new pace. The first call eases him off at up to 0.4 a frame, so he covers at
    // most 8 of the roughly 24 units in its 20 frames; this one takes him the rest of the way at
    // 0.5.
    BrudogemWalkTo(brudo, front, 0.5f, 1.0f);
    EV_Wait(20);
    Cut(Plus(front, {12.0f, 10.0f, 14.0f}));
    MoveTurn(kBrudogemLinear, 60, Plus(front, {10.0f, 8.0f, 10.0f}));
    EV_WaitMove(brudo);

    Queue(brudo, BrudogemEntry(82), BrudogemBrudoList(), 0.9f, kBrudogemLoop, 8);
    EV_Wait(20);
    Subject(Plus(kGem, {0.0f, 2.0f, 0.0f}));
    Cut(Plus(front, {6.0f, 8.0f, 12.0f}));
    MoveTurn(kBrudogemLinear, 90, Plus(front, {5.0f, 7.0f, 9.0f}));
    Queue(brudo, BrudogemB(EndAct::kB2), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 16);
    EV_Wait(90);

    Move(kBrudogemLinear, 100, Plus(front, {8.0f, 10.0f, 14.0f}));
    EV_Wait(20);
    GatherTheShards(brudo, 12);
    // Lets the last camera move of GatherTheShards finish.
    EV_Wait(60);
    Turn(kBrudogemLinear, 40);
    EV_Wait(40);
    Cut(Plus(kGem, {20.0f, 14.0f, 0.0f}));
    MoveTurn(kBrudogemEased, 120, Plus(kGem, {14.0f, 8.0f, 0.0f}));
    EV_Wait(100);

    // The partial restoration.
    RestoreTheGem(g_091Fade, 120, 2);

    Subject(Plus(front, kBrudogemHead));
    Cut(Plus(front, {-10.0f, 8.0f, 12.0f}));
    MoveTurn(kBrudogemLinear, 80, Plus(front, {-8.0f, 7.0f, 9.0f}));
    EV_Wait(80);
    // Ends the rays that RestoreTheGem left at the gem, once this shot has used them.
    EV_DeleteLightRays();
    Queue(brudo, BrudogemB(EndAct::kB1), BrudogemBrudoList(), 0.9f, kBrudogemLoop, 8);
    Move(kBrudogemLinear, 10, Plus(front, {-8.0f, 7.0f, 8.0f}));
    EV_Wait(45);
    Queue(brudo, BrudogemB(EndAct::kB5), BrudogemBrudoList(), 0.9f, kBrudogemLoop, 4);
    EV_Wait(10);

    // A few units from the altar; the shots of the fortress over the sea are all offsets from
    // here.
    const VECTOR step = Plus(front, {6.0f, 0.0f, 4.0f});
    Subject(Plus(step, kBrudogemHead));
    Cut(Plus(step, {10.0f, 8.0f, 10.0f}));
    MoveTurn(kBrudogemLinear, 80, Plus(step, {8.0f, 7.0f, 8.0f}));
    BrudogemWalkTo(brudo, step, 0.4f, 0.1f);
    EV_PlayVoice(1116);
    EV_ShowMsg(Line(kEv091, 5));
    EV_WaitMove(brudo);
    Queue(brudo, BrudogemEntry(82), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 8);
    EV_Wait(30);

    Cut(Plus(kGem, {10.0f, 4.0f, 6.0f}));
    EV_Wait(80);
    Cut(Plus(step, {-8.0f, 8.0f, 10.0f}));
    MoveTurn(kBrudogemEased, 120, Plus(step, {-6.0f, 7.0f, 8.0f}));
    EV_PlayVoice(1117);
    EV_ShowMsg(Line(kEv091, 6));
    EV_Wait(40);
    EV_ShowMsg(Line(kEv091, 7));
    EV_WaitVoice();
    // Not waited for: the camera still closes in while the light starts to rise.
    MoveTurn(kBrudogemEased, 30, Plus(step, {-5.0f, 7.0f, 7.0f}));

    // Start and end differ in y only, so the light goes straight up from the gem. The two 60-frame
    // waits cover the climb and then a pause, with the sound between them at the top.
    EV_MoveEntity(EV_GetModelSlot(0), kGem.x, kGem.y, kGem.z, kGem.x, kGem.y + kLightRise, kGem.z, 60);
    EV_Wait(60);
    EV_PlaySE(1338, 128, 0, 0);
    EV_Wait(60);

    // The fortress over the sea.
    const VECTOR sky = Plus(step, {0.0f, 200.0f, 600.0f});
    // The aim point is 200 up and 600 along +z from him, far enough that the small camera moves
    // that follow hardly turn the view.
    Subject(sky);
    Cut(Plus(step, {0.0f, 6.0f, -6.0f}));
    Turn(kBrudogemEased, 8);
    EV_Wait(30);
    Place(brudo, step, 0, 0, 0);
    Queue(brudo, BrudogemB(EndAct::kB6), BrudogemBrudoList(), 0.6f, kBrudogemLoop, 8);
    Cut(Plus(step, {0.0f, 8.0f, -10.0f}));
    MoveTurn(kBrudogemLinear, 50, Plus(step, {0.0f, 8.0f, -8.0f}));
    EV_PlayVoice(1118);
    EV_ShowMsg(Line(kEv091, 8));
    EV_CameraPerspective(kBrudogemLinear, 70, 10923);
    EV_Wait(60);

    Cut(Plus(step, {4.0f, 10.0f, -12.0f}));
    MoveTurn(kBrudogemLinear, 80, Plus(step, {3.0f, 12.0f, -10.0f}));
    EV_Wait(80);
    // The white fade has done its work and its word is needed for the green tint, so it is freed
    // first.
    Drop(g_091Fade);
    // From 0.4 at -0.002 a frame the tint would last 200 frames. The block that darkens it comes
    // 121 frames later, when about 0.16 is left.
    BrudogemFade(g_091Fade, -0.002f, 0.4f, 0.0f, 0.8f, 0.0f);
    Cut(Plus(step, {0.0f, 20.0f, 40.0f}));
    EV_CameraPerspective(kBrudogemEased, 1, 12561);
    // Gives the one-frame perspective change its frame before the long move starts.
    EV_Wait(1);
    MoveTurn(kBrudogemLinear, 160, Plus(step, {0.0f, 30.0f, 80.0f}));
    EV_Wait(15);
    EV_PlayVoice(1119);
    EV_ShowMsg(Line(kEv091, 9));
    EV_Wait(105);
    EV_MsgClose();

    // Reuses the tint as a near-black green: from 0.2 at 0.01 a frame it reaches about 0.7 after
    // the 50 frames, and the -0.02 that follows clears it in about 35. Skipped when the handle no
    // longer holds a fade.
    if (Task* fade = Held(g_091Fade)) {
        EV_SetFadeColor(fade, 0.0f, 0.05f, 0.0f);
        EV_SetFadeAlpha(fade, 0.2f);
        EV_SetFadeStep(fade, 0.01f);
    }
    EV_Wait(50);
    EV_SetFadeStep(Held(g_091Fade), -0.02f);

    Set(brudo, BrudogemEntry(83), BrudogemBrudoList(), 0.7f, kBrudogemLoop, 16);
    Place(brudo, step, 0, 0, 0);
    BrudogemWalkTo(brudo, kAltarResume, 1.0f, 0.1f);
    Subject(Plus(kAltarResume, kBrudogemHead));
    Cut(Plus(kAltarResume, {12.0f, 8.0f, 12.0f}));
    Turn(kBrudogemEased, 70);
    EV_WaitMove(brudo);
    MoveTurn(kBrudogemEased, 70, Plus(kAltarResume, {9.0f, 7.0f, 9.0f}));
    Queue(brudo, BrudogemB(EndAct::kB7), BrudogemBrudoList(), 0.6f, kBrudogemLoop, 16);
    EV_PlayVoice(1120);
    EV_ShowMsg(Line(kEv091, 10));
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(40);

    EV_ClearActions(brudo);
    Cut(Plus(kAltarResume, {-10.0f, 8.0f, 10.0f}));
    Queue(brudo, BrudogemB(EndAct::kB1), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 8);
    Move(kBrudogemLinear, 4, Plus(kAltarResume, {-10.0f, 8.0f, 9.0f}));
    EV_Wait(25);

    // Q408 on the ledge.
    Place(q408, kLedge, 0, 0, 0);
    Subject(Plus(kLedge, {0.0f, 8.0f, 0.0f}));
    Cut(Plus(kAltarResume, {-6.0f, 10.0f, -4.0f}));
    MoveTurn(kBrudogemLinear, 90, Plus(kAltarResume, {-4.0f, 9.0f, -2.0f}));
    EV_Wait(30);
    StopBGM();
    // The same track 0x092 starts with.
    SetBGM(91);
    EV_Wait(10);
    EV_PlaySE(1336, 60, 0, 0);
    // The end point of the camera move above. The shake swings around it, and the last Move
    // settles on it.
    const VECTOR eye = Plus(kAltarResume, {-4.0f, 9.0f, -2.0f});
    // Frames for each jolt, 16 in all. Even steps go 0.6 above the eye and odd ones 0.6 below, so
    // the seventh ends high and the 20-frame Move after the loop brings the camera back down.
    constexpr int32_t kShake[7] = {2, 2, 2, 3, 2, 2, 3};
    for (int32_t i = 0; i < 7; ++i) {
        Move(kBrudogemLinear, kShake[i], Plus(eye, {0.0f, (i & 1) != 0 ? -0.6f : 0.6f, 0.0f}));
        EV_Wait(kShake[i]);
        // Once only, after the first jolt; inside every pass it would restart the vibration.
        if (i == 0) StartVibration(0, 3);
    }
    Move(kBrudogemLinear, 20, eye);

    // From here the camera tracks Q408 himself, not a fixed point. It has to be switched off
    // before the next Subject, or the two would compete for the aim.
    EV_CameraAimEntity(kBrudogemEased, 30, q408, 0.0f, 12.0f, 0.0f, 0);
    EV_LookAtEntity(brudo, q408, kBrudogemHead.x, kBrudogemHead.y, kBrudogemHead.z);
    EV_Wait(30);
    // About 72 units from the ledge. At 1.5 a frame that takes at least 48 frames, and the 70 and
    // 85 frames of waiting leave room for the slow start.
    const VECTOR off = Plus(kLedge, {60.0f, 0.0f, 40.0f});
    BrudogemWalkTo(q408, off, 1.5f, 0.05f);
    EV_Wait(70);
    Move(kBrudogemLinear, 0, Plus(kAltarResume, {0.0f, 12.0f, 10.0f}));
    EV_Wait(85);
    EV_CameraAimOff();

    Place(brudo, kAltarResume, 0, kAltarResumeY, 0);
    Subject(Plus(kAltarResume, kBrudogemHead));
    Cut(Plus(kAltarResume, {10.0f, 8.0f, -8.0f}));
    MoveTurn(kBrudogemEased, 40, Plus(kAltarResume, {8.0f, 7.0f, -6.0f}));
    // Slot 1 held the sound started at the opening; this one takes its place, is set to 80 in one
    // frame and then dies away over 120 frames under the voice.
    EV_PlaySoundSlot(1, 1337, kBrudogemLongSound);
    EV_SoundSlotVolume(1, 80, 1);
    EV_Wait(1);
    EV_SoundSlotVolume(1, 0, 120);
    EV_PlayVoice(1121);
    EV_ShowMsg(Line(kEv091, 11));
    EV_WaitVoice();
    EV_Wait(90);

    Cut(Plus(kAltarResume, {-8.0f, 8.0f, -10.0f}));
    MoveTurn(kBrudogemLinear, 160, Plus(kAltarResume, {-6.0f, 7.0f, -8.0f}));
    EV_SetMouthText(brudo, "CEDB");
    EV_PlayVoice(1122);
    EV_ShowMsg(Line(kEv091, 12));
    EV_WaitVoice();
    // The letters are not tied to the voice, so the mouth has to be stopped by hand. With
    // VoiceIs(1) that is as soon as the voice ends, with VoiceIs(0) only after the message has
    // closed.
    if (VoiceIs(1)) EV_StopMouth(brudo);
    EV_MsgClose();
    if (VoiceIs(0)) EV_StopMouth(brudo);
    EV_Wait(90);

    Move(kBrudogemLinear, 25, Plus(kAltarResume, {-5.0f, 7.0f, -7.0f}));
    EV_SetMouthText(brudo, "DEC");
    EV_PlayVoice(1123);
    EV_ShowMsg(Line(kEv091, 13));
    EV_WaitVoice();
    EV_Wait(20);
    if (VoiceIs(1)) EV_StopMouth(brudo);
    EV_Wait(80);
    // The second voice setting lets the mouth run 80 frames longer than the first.
    if (VoiceIs(0)) EV_StopMouth(brudo);
    EV_ClearMove(q408);
    EV_LookOff(brudo);
    EV_StopMovers();
}

// Repeats some clean-up Play091 does near its end (look, movers, rays), so the outcome does not
// depend on how far the play phase got.
void End091() {
    EV_CameraEnd();
    EV_ControlOn();
    // The state RestoreTheGem sets in this event, set again so that the field is left with the gem
    // partly restored in any case.
    SetFieldSceneState(2);
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(kBrudogemPlayer);
    // Has to come before the delete, since it finds Q408 through his slot.
    EV_ClearMove(EV_GetCharacter(kBrudogemCastSlot));
    EV_DeleteCharacter(kBrudogemCastSlot);
    EV_LookOff(BrudogemBrudo());
    EV_StopVoice();
    Drop(g_091Fade);
    EV_DeleteModelSlot(0);
    EV_DeleteLightRays();
    // Done after the reset, with the same position and heading as the last Place in Play091.
    Place(BrudogemBrudo(), kAltarResume, 0, kAltarResumeY, 0);
    EV_DeleteShardGathering();
}

// Acts on the play and end phases and ignores any other value; the other four entry functions have
// the same form.
void ev0091_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play091();
    else if (phase == kEventPhaseEnd)
        End091();
}

// Event 0x092 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv092 = 0x092;
TaskHandle g_092Fade;

// Entry n of Q408's action table (texture list "Q408").
ACTION* QEntry(int32_t n) {
    // The content is looked up on every call. Null comes back when the table is not loaded or n is
    // outside 0 to count - 1, so a bad index never reads past the table.
    void* table = GetModuleContent("chrmodels", "___Q408_ACTIONS");
    const int32_t count = GetModuleContentCount("chrmodels", "___Q408_ACTIONS");
    return table != nullptr && n >= 0 && n < count ? static_cast<ACTION**>(table)[n] : nullptr;
}

void Play092() {
    g_092Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kBrudogemPlayer);
    SetBGM(91);
    Task* brudo = BrudogemBrudo();
    // This scene has no fixed place: every position and camera below is an offset from where Brudo
    // stands when it starts, so he must not be moved before this is read.
    const VECTOR at = PositionOf(brudo);
    const VECTOR qAt = Plus(at, {0.0f, 0.0f, -40.0f});
    Task* q408 = EV_CreateCharacter(kBrudogemCastSlot, Q408Main, qAt.x, qAt.y, qAt.z, 0, 0, 0);
    EV_Wait(10);

    TEXLIST* qList = StoryEndList(kEndListQ408);
    Queue(q408, QEntry(0), qList, 1.0f, kBrudogemLoop, 0);
    Place(brudo, at, 0, 0, 0);
    Queue(brudo, BrudogemEntry(82), BrudogemBrudoList(), 0.5f, kBrudogemLoop, 0);
    Subject(Plus(qAt, kBrudogemHead));
    Cut(Plus(at, {-6.0f, 8.0f, 10.0f}));
    MoveTurn(kBrudogemLinear, 200, Plus(at, {-4.0f, 7.0f, 6.0f}));
    EV_Wait(60);

    const VECTOR away = Plus(qAt, {0.0f, 0.0f, -60.0f});
    Cut(Plus(at, {-4.0f, 7.0f, 6.0f}));
    // At 0.2 a frame he covers at most 24 of the 60 units in the 120 frames; the cut that follows
    // skips him ahead.
    EV_MoveToPointEx(q408, away.x, away.y, away.z, 0.2f, 0.2f);
    Queue(q408, QEntry(3), qList, 1.0f, kBrudogemLoop, 0);
    EV_Wait(120);

    // The old walk is ended and given a frame before Place, so it cannot go on driving him from
    // the new spot, 30 units along the way. The walk is then started again to the same end point.
    EV_ClearMove(q408);
    EV_Wait(1);
    Place(q408, Plus(qAt, {0.0f, 0.0f, -30.0f}), 0, 0, 0);
    EV_Wait(1);
    Cut(Plus(qAt, {8.0f, 8.0f, 0.0f}));
    EV_MoveToPointEx(q408, away.x, away.y, away.z, 0.2f, 0.2f);
    EV_Wait(60);

    Cut(Plus(at, {6.0f, 8.0f, 10.0f}));
    // Zero frames, so the aim is on Brudo at once and Q408 can be deleted outside the shot.
    EV_CameraAimEntity(kBrudogemEased, 0, brudo, 0.0f, 5.0f, 0.0f, 0);
    EV_DeleteCharacter(kBrudogemCastSlot);
    Set(brudo, BrudogemEntry(83), BrudogemBrudoList(), 0.8f, kBrudogemLoop, 0);
    const VECTOR near = Plus(at, {0.0f, 0.0f, -20.0f});
    // 20 units at 0.5 a frame is 40 frames plus the start, inside the 60 that are waited. Place
    // then sets him exactly on the point for the next shot.
    BrudogemWalkTo(brudo, near, 0.5f, 0.5f);
    EV_Wait(60);
    EV_CameraAimOff();

    Subject(Plus(near, kBrudogemHead));
    Cut(Plus(near, {10.0f, 7.0f, 10.0f}));
    Place(brudo, near, 0, 0, 0);
    EV_Wait(1);
    const VECTOR stop = Plus(near, {0.0f, 0.0f, -10.0f});
    BrudogemWalkTo(brudo, stop, 0.7f, 0.7f);
    EV_Wait(1);
    EV_WaitMove(brudo);
    Set(brudo, BrudogemEntry(82), BrudogemBrudoList(), 0.8f, kBrudogemLoop, 0);
    EV_PlayVoice(1124);
    EV_ShowMsg(Line(kEv092, 0));
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlayVoice(1125);
    EV_ShowMsg(Line(kEv092, 1));
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    Set(brudo, BrudogemEntry(83), BrudogemBrudoList(), 0.8f, kBrudogemLoop, 0);
    BrudogemWalkTo(brudo, Plus(stop, {0.0f, 0.0f, -40.0f}), 0.2f, 0.2f);
    // 0.01667 is 1/60, so the screen is black after 60 frames and stays so for the last 30. He is
    // still walking then: 90 frames at 0.2 make at most 18 of the 40 units.
    BrudogemFade(g_092Fade, 0.01667f, 0.0f, 0.0f, 0.0f, 0.0f);
    EV_Wait(90);
}

// Deletes Q408 a second time in case the play phase ended before it did so. It sets no position,
// unlike End091 and End0A0.
void End092() {
    EV_DeleteCharacter(kBrudogemCastSlot);
    EV_ResetCharacter(kBrudogemPlayer);
    Drop(g_092Fade);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0092_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play092();
    else if (phase == kEventPhaseEnd)
        End092();
}

// Event 0x09D ---------------------------------------------------------------------------------------------

constexpr int32_t kEv09D = 0x09D;
TaskHandle g_09DFade;

// Brudo comes in along three points on a line to the altar, 70, 35 and 10 units from it in x, then
// the shared gathering and restoration run with 3 shards and scene state 3, and the walk to the
// edge closes the scene.
void Play09D() {
    g_09DFade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(103);
    // Three, because slots count from 0 and GatherTheShards plays its hum in slot 2.
    EV_AllocSoundSlots(3);
    SetFieldSceneState(2);
    EV_ResetCharacter(kBrudogemPlayer);
    Task* brudo = BrudogemBrudo();
    const VECTOR start = Plus(kBrudogemAltar, {70.0f, 0.0f, 10.0f});
    Place(brudo, start, 0, 49152, 0);
    EV_ClearActions(brudo);
    SetBGM(67);

    Subject(Plus(kGem, kBrudogemHead));
    Cut(Plus(kGem, {30.0f, 20.0f, 30.0f}));
    Turn(kBrudogemEased, 80);
    EV_Wait(100);
    Cut(Plus(start, {10.0f, 10.0f, 14.0f}));
    Move(kBrudogemEased, 120, Plus(start, {-10.0f, 10.0f, 14.0f}));
    Turn(kBrudogemLinear, 100);
    EV_Wait(60);

    const VECTOR mid = Plus(kBrudogemAltar, {35.0f, 0.0f, 5.0f});
    BrudogemWalkTo(brudo, mid, 1.8f, 0.5f);
    EV_Wait(40);
    Move(kBrudogemEased, 90, Plus(mid, {10.0f, 9.0f, 14.0f}));
    EV_CameraAimEntity(kBrudogemEased, 40, brudo, 0.0f, 6.0f, 0.0f, 0);
    // Follow moves the camera along with him while the aim call keeps it turned to him. Both are
    // switched off before the next shot, which uses fixed points again.
    EV_CameraFollow(brudo);
    EV_Wait(95);
    EV_CameraFollowOff();
    EV_Wait(15);
    EV_CameraAimOff();

    const VECTOR front = Plus(kBrudogemAltar, {10.0f, 0.0f, 0.0f});
    Subject(Plus(front, kBrudogemHead));
    Cut(Plus(mid, {-6.0f, 10.0f, 16.0f}));
    MoveTurn(kBrudogemEased, 90, Plus(mid, {-10.0f, 9.0f, 12.0f}));
    EV_Wait(100);
    Queue(brudo, BrudogemEntry(83), BrudogemBrudoList(), 0.5f, kBrudogemLoop, 0);
    Cut(Plus(front, {14.0f, 8.0f, 14.0f}));
    EV_CameraAimEntity(kBrudogemLinear, 40, brudo, 0.0f, 6.0f, 0.0f, 0);
    BrudogemWalkTo(brudo, front, 0.35f, 0.06f);
    EV_Wait(40);
    Move(kBrudogemEased, 70, Plus(front, {10.0f, 8.0f, 10.0f}));
    EV_WaitMove(brudo);

    Queue(brudo, BrudogemEntry(82), BrudogemBrudoList(), 0.8f, kBrudogemLoop, 16);
    EV_CameraAimOff();
    Move(kBrudogemEased, 110, Plus(front, {8.0f, 8.0f, 12.0f}));
    EV_Wait(110);

    Set(brudo, BrudogemB(EndAct::kB2), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 0);
    Place(brudo, front, 0, 49152, 0);
    Subject(Plus(kGem, {0.0f, 2.0f, 0.0f}));
    Cut(Plus(front, {6.0f, 8.0f, 12.0f}));
    MoveTurn(kBrudogemLinear, 90, Plus(front, {5.0f, 7.0f, 10.0f}));
    EV_Wait(90);
    MoveTurn(kBrudogemLinear, 100, Plus(front, {6.0f, 9.0f, 14.0f}));
    Queue(brudo, BrudogemB(EndAct::kB2), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 16);
    EV_Wait(20);

    GatherTheShards(brudo, 3);
    Queue(brudo, BrudogemB(EndAct::kB3), BrudogemBrudoList(), 1.0f, kBrudogemOnce, 16);
    Queue(brudo, BrudogemB(EndAct::kB4), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 0);
    EV_Wait(60);
    Turn(kBrudogemLinear, 40);
    EV_Wait(40);
    Cut(Plus(kGem, {20.0f, 14.0f, 0.0f}));
    MoveTurn(kBrudogemEased, 120, Plus(kGem, {14.0f, 8.0f, 0.0f}));
    EV_CameraPerspective(kBrudogemLinear, 30, 9102);
    // Ten frames more than the narrowing needs, so it is complete before the perspective opens out
    // again.
    EV_Wait(40);
    EV_CameraPerspective(kBrudogemLinear, 60, 12743);
    EV_Wait(60);

    // The gem made whole. (The fade does not exist yet: these steps find nothing.)
    RestoreTheGem(g_09DFade, 128, 3);
    // Clears the restoration's rays before the camera turns to Brudo; the later bursts at the gem
    // start fresh.
    EV_DeleteLightRays();

    Place(brudo, front, 0, 49152, 0);
    Subject(Plus(front, kBrudogemHead));
    Cut(Plus(front, {-10.0f, 8.0f, 12.0f}));
    MoveTurn(kBrudogemEased, 100, Plus(front, {-8.0f, 7.0f, 9.0f}));
    Queue(brudo, BrudogemB(EndAct::kB1), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 16);
    EV_SetMouthText(brudo, "CEDC");
    EV_PlayVoice(1161);
    EV_ShowMsg(Line(kEv09D, 0));
    EV_WaitVoice();
    EV_Wait(10);
    EV_StopMouth(brudo);
    EV_Wait(60);

    Cut(Plus(front, {8.0f, 8.0f, -12.0f}));
    Mouth(brudo, "DCEFD", "DEFC");
    EV_PlayVoice(1162);
    EV_ShowMsg(Line(kEv09D, 1));
    MoveTurn(kBrudogemLinear, 90, Plus(front, {6.0f, 8.0f, -9.0f}));
    EV_Wait(90);
    MoveTurn(kBrudogemLinear, 80, Plus(front, {8.0f, 10.0f, -12.0f}));
    EV_Wait(90);
    EV_StopMouth(brudo);
    EV_MsgClose();

    Set(brudo, BrudogemEntry(83), BrudogemBrudoList(), 0.55f, kBrudogemLoop, 0);
    EV_SetAngle(brudo, 0, 0, 0);
    const VECTOR edge = Plus(front, {0.0f, 0.0f, 40.0f});
    Subject(Plus(edge, kBrudogemHead));
    Cut(Plus(front, {12.0f, 10.0f, -8.0f}));
    // 40 units at 0.15 a frame is over 260 frames, so he is still on his way when the camera stops
    // following after 100 and draws away from the gem.
    BrudogemWalkTo(brudo, edge, 0.15f, 0.08f);
    EV_CameraFollow(brudo);
    EV_Wait(80);
    // First of three bursts at the gem. They grow from width 3 to 6 to 7, in step with the pale
    // fade that comes in with the second.
    BrudogemRays(kGem, 1, 4, 1.0f, 3.0f, kGreenRays);
    EV_Wait(20);
    EV_CameraFollowOff();
    Move(kBrudogemLinear, 200, Plus(kGem, {40.0f, 40.0f, 40.0f}));
    BrudogemRays(kGem, 1, 8, 1.0f, 6.0f, kPaleRays);
    EV_Wait(30);

    // Starts at 0.02, and the next call replaces its step at once. Then 70 frames at 0.005 bring
    // it to about 0.37, 20 at -0.01 back to 0.17, and the last 0.01 a frame fills the screen after
    // some 83 of the 110 frames.
    BrudogemFade(g_09DFade, 0.02f, 0.02f, 0.7f, 1.0f, 0.7f);
    EV_SetFadeStep(Held(g_09DFade), 0.005f);
    EV_Wait(70);
    EV_SetFadeStep(Held(g_09DFade), -0.01f);
    BrudogemRays(kGem, 1, 8, 1.3f, 7.0f, kPaleRays);
    EV_Wait(20);
    EV_SetFadeStep(Held(g_09DFade), 0.01f);
    EV_Wait(110);
    EV_DeleteLightRays();
    Drop(g_09DFade);
}

// Rays, fade and shards are released here even though Play09D frees the first two itself, so an
// early end leaves none of them behind.
void End09D() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(kBrudogemPlayer);
    EV_FreeSoundSlots();
    EV_StopVoice();
    EV_DeleteLightRays();
    Drop(g_09DFade);
    EV_DeleteShardGathering();
}

void ev009D_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play09D();
    else if (phase == kEventPhaseEnd)
        End09D();
}

// Event 0x09F ---------------------------------------------------------------------------------------------

constexpr int32_t kEv09F = 0x09F;
// The glint's flight off the island.
float g_09FSpin[6];

void Play09F() {
    // The first three values are the point the glint's sprite starts from, the last three its
    // velocity. Brudo's place is worked out from the same point, so changing it shifts the whole
    // scene.
    g_09FSpin[0] = 120.0f;
    g_09FSpin[1] = 60.0f;
    g_09FSpin[2] = 2140.0f;
    g_09FSpin[3] = -2.0f;
    g_09FSpin[4] = -3.0f;
    g_09FSpin[5] = 3.0f;
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    Task* brudo = BrudogemBrudo();
    // Gives (110, 5, 2130): the sprite starts 55 above Brudo and 10 to the side on both ground
    // axes.
    const VECTOR at = {g_09FSpin[0] - 10.0f, g_09FSpin[1] - 55.0f, g_09FSpin[2] - 10.0f};
    Place(brudo, at, 0, 8192, 0);
    EV_ResetCharacter(kBrudogemPlayer);
    Queue(brudo, BrudogemB(EndAct::kB16), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 0);
    EV_SetMouthText(brudo, "A");
    // The state 0x09D ends with, so the gem is seen whole.
    SetFieldSceneState(3);
    EV_Wait(1);

    Subject(Plus(at, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(at, {20.0f, 12.0f, 20.0f}));
    MoveTurn(kBrudogemLinear, 180, Plus(at, {10.0f, 7.0f, 10.0f}));
    EV_Wait(30);
    EV_PlayVoice(1163);
    EV_ShowMsg(Line(kEv09F, 0));
    EV_Wait(1);
    EV_WaitVoice();
    EV_Wait(25);
    EV_MsgClose();

    EV_CameraPerspective(kBrudogemEased, 1, 11833);
    Cut(Plus(at, {-10.0f, 6.0f, 8.0f}));
    MoveTurn(kBrudogemLinear, 70, Plus(at, {-8.0f, 6.0f, 6.0f}));
    EV_Wait(70);
    MoveTurn(kBrudogemLinear, 130, Plus(at, {-12.0f, 9.0f, 10.0f}));
    EV_Wait(10);
    EV_PlayVoice(1164);
    EV_ShowMsg(Line(kEv09F, 1));
    EV_Wait(120);
    EV_MsgClose();

    Cut(Plus(at, {0.0f, 10.0f, -16.0f}));
    EV_CameraPerspective(kBrudogemLinear, 1, 12561);
    // The camera is 16 behind him and this point 40 ahead and 20 up, so the view goes over his
    // head to the sky where the glint appears.
    Subject(Plus(at, {0.0f, 20.0f, 40.0f}));
    Turn(kBrudogemLinear, 140);
    EV_Wait(50);
    EV_PlayVoice(1165);
    EV_ShowMsg(Line(kEv09F, 2));
    EV_Wait(90);

    // Attached to no entity, so the coordinates stand by themselves: 12 above Brudo and 6 in
    // front. It is taken away after 8 frames, and the flying sprite follows 10 frames later.
    EV_AttachEffectData(nullptr, 0, at.x, at.y + 12.0f, at.z + 6.0f, GetEndingGlint());
    EV_SetEffectScale(0, -9.0f, -9.0f);
    EV_Wait(8);
    EV_DeleteEffectSlot(0);
    EV_Wait(10);
    const VECTOR from = {g_09FSpin[0], g_09FSpin[1], g_09FSpin[2]};
    const VECTOR velocity = {g_09FSpin[3], g_09FSpin[4], g_09FSpin[5]};
    EV_CreateSpinSprite(&from, &velocity, 1.0f, 0.9f);
    // Aims at the sprite's starting point, not at the sprite, so the glint flies out of the view
    // while the camera turns.
    Subject(from);
    Turn(kBrudogemLinear, 150);
    EV_Wait(20);

    EV_PlayVoice(1166);
    EV_ShowMsg(Line(kEv09F, 3));
    EV_Wait(60);
    EV_ShowMsg(Line(kEv09F, 4));
    EV_Wait(90);
}

// Contains a wait, so it has to run on the event thread. The effect slot is deleted again here in
// case the play phase ended during its 8 frames.
void End09F() {
    EV_CameraEnd();
    EV_DeleteEffectSlot(0);
    EV_Wait(1);
    EV_ResetCharacter(kBrudogemPlayer);
    // The story ends here: control stays off.
}

void ev009F_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play09F();
    else if (phase == kEventPhaseEnd)
        End09F();
}

// Event 0x0A0 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv0A0 = 0x0A0;
// Brudo's place during the talk and after the event; Grauvik and the cameras are set from it or
// from a point derived from it.
constexpr VECTOR kCityResume = {-364.1f, 0.0f, 1658.0f};
constexpr int32_t kCityResumeY = 50254;

void Play0A0() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(101);
    // One is enough: only slot 0 is played.
    EV_AllocSoundSlots(1);
    EV_ResetCharacter(kBrudogemPlayer);
    SetBGM(33);
    EV_CameraPerspective(kBrudogemEased, 1, 20025);
    const VECTOR gAt = Plus(kCityResume, {-40.0f, 0.0f, 20.0f});
    Task* grauvik = EV_CreateCharacter(kBrudogemCastSlot, GrauvikExec, gAt.x, gAt.y, gAt.z, 0, 0, 0);
    EV_Wait(1);

    Task* brudo = BrudogemBrudo();
    Place(grauvik, gAt, 0, 16384, 0);
    Set(grauvik, GetQ408EventAction('G', 1), StoryEndList(kEndListGrauvik), 1.3f, kBrudogemLoop, 8);
    Place(brudo, kCityResume, 0, kCityResumeY, 0);
    Subject(Plus(gAt, {0.0f, 8.0f, 0.0f}));
    Cut(Plus(kCityResume, {6.0f, 12.0f, 10.0f}));
    EV_Wait(20);
    MoveTurn(kBrudogemLinear, 50, Plus(kCityResume, {4.0f, 10.0f, 6.0f}));
    EV_Wait(60);

    EV_CameraPerspective(kBrudogemLinear, 1, 12561);
    Subject(Plus(kCityResume, kBrudogemHead));
    Cut(Plus(kCityResume, {-10.0f, 8.0f, 8.0f}));
    EV_ClearActions(brudo);
    // Plays once; the looping action is queued 30 frames later to take over from it.
    Queue(brudo, BrudogemB(EndAct::kB8), BrudogemBrudoList(), 0.5f, kBrudogemOnce, 0);
    EV_Wait(30);
    Queue(brudo, BrudogemB(EndAct::kB9), BrudogemBrudoList(), 1.0f, kBrudogemLoop, 0);
    EV_Wait(1);

    EV_StopMouth(brudo);
    Mouth(brudo, "D", "DE");
    EV_PlayVoice(1167);
    LineFor(kEv0A0, 0, 1);
    EV_Wait(60);

    const VECTOR gAway = Plus(gAt, {-30.0f, 0.0f, 10.0f});
    // About 32 units at 0.07 a frame needs over 450 frames, so he only drifts away while the lines
    // are spoken.
    EV_MoveToPointEx(grauvik, gAway.x, gAway.y, gAway.z, 0.07f, 0.06f);
    Subject(Plus(gAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(gAt, {14.0f, 10.0f, 10.0f}));
    MoveTurn(kBrudogemLinear, 100, Plus(gAt, {10.0f, 8.0f, 6.0f}));
    EV_PlaySoundSlot(0, 1335, kBrudogemLongSound);
    // Static, so the two colours outlive this block and the pointer handed on stays valid.
    static constexpr uint32_t kGlowRays[2] = {0xB4FFFF91u, 0x00FFFF32u};
    BrudogemRays(Plus(gAt, {1.5f, 6.0f, 0.0f}), 1, 5, 1.8f, 0.005f, kGlowRays);
    EV_Wait(20);
    // The glow and its sound last 20 frames only; End0A0 clears both again for an early end.
    EV_DeleteLightRays();
    EV_StopSoundSlot(0);

    EV_PlayVoice(1168);
    LineFor(kEv0A0, 1, 1);
    EV_Wait(70);
    Mouth(brudo, "D", "DD");
    EV_PlayVoice(1169);
    LineFor(kEv0A0, 2, 1);

    Subject(Plus(kCityResume, kBrudogemHead));
    Cut(Plus(kCityResume, {8.0f, 8.0f, -10.0f}));
    EV_Wait(1);
    Move(kBrudogemLinear, 10, Plus(kCityResume, {7.0f, 8.0f, -9.0f}));
    EV_Wait(60);
    Cut(Plus(kCityResume, {-6.0f, 7.0f, -10.0f}));
    EV_Wait(15);
    BrudogemTalk(brudo, "DE");
    EV_PlayVoice(1170);
    LineFor(kEv0A0, 3, 0);
    EV_Wait(30);

    // Taken away while the camera is on Brudo, who then sets off for the point Grauvik was walking
    // to.
    EV_DeleteCharacter(kBrudogemCastSlot);
    Set(brudo, BrudogemEntry(56), BrudogemBrudoList(), 2.0f, kBrudogemLoop, 8);
    EV_Wait(1);
    // About 76 units, over 200 frames at this speed, while the scene ends 45 frames later. He
    // never arrives: End0A0 puts him back on kCityResume.
    BrudogemWalkTo(brudo, gAway, 0.35f, 0.06f);
    Cut(Plus(kCityResume, {10.0f, 10.0f, 10.0f}));
    EV_Wait(5);
    Move(kBrudogemLinear, 30, Plus(kCityResume, {12.0f, 12.0f, 14.0f}));
    EV_Wait(40);
    EV_MsgClose();
}

void End0A0() {
    EV_FreeSoundSlots();
    EV_DeleteLightRays();
    EV_ResetCharacter(kBrudogemPlayer);
    Place(BrudogemBrudo(), kCityResume, 0, kCityResumeY, 0);
    // The waits give the reset, the new place and the delete a frame each before the camera and
    // control go back to the player, so none of it happens in normal play.
    EV_Wait(1);
    EV_DeleteCharacter(kBrudogemCastSlot);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00A0_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play0A0();
    else if (phase == kEventPhaseEnd)
        End0A0();
}

// Pairs a texture list name with the StoryEndLists word for it, the same index StoryEndList is
// asked for above. The null pair ends the table and must stay last.
const EventTexlistEntry k091Lists[] = {{"FK_LIGHT", &StoryEndLists[kEndListLight]}, {nullptr, nullptr}};
const EventTexlistEntry k092Lists[] = {{"Q408", &StoryEndLists[kEndListQ408]}, {nullptr, nullptr}};
const EventTexlistEntry k0A0Lists[] = {{"GRAUVIK", &StoryEndLists[kEndListGrauvik]}, {nullptr, nullptr}};
// For the two events that name no lists of their own; the end pair is still needed.
const EventTexlistEntry kBrudogemNoLists[] = {{nullptr, nullptr}};

} // namespace

// Outside the unnamed namespace so that other files can link to it. A const at namespace scope is
// local to its file unless an extern declaration comes first.
const EventHeader BrudoEvent091Header = {ev0091_Main, k091Lists};
const EventHeader BrudoEvent092Header = {ev0092_Main, k092Lists};
const EventHeader BrudoEvent09DHeader = {ev009D_Main, kBrudogemNoLists};
const EventHeader BrudoEvent09FHeader = {ev009F_Main, kBrudogemNoLists};
const EventHeader BrudoEvent0A0Header = {ev00A0_Main, k0A0Lists};
