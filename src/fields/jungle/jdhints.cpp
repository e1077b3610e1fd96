/*
 * Places the field's hint actors for the current act and gives the shared hint-actor helpers what
 * they need to run them. JDFieldEventStart picks the act's entries and passes them on with the
 * kit, a record holding the actor slots, the exec functions and the callbacks; JDFieldEventEnd
 * ends the actors through the same kit. An actor's first exec sets it up and then swaps itself for
 * the idle exec. The look and size of an actor come from the JungleActors record that its subMode
 * selects, and its motion frame is kept in user1.f.
 */
#include "fields/jungle/jdhints.h"

#include "Advertise/hints.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fields/actorshadow.h"
#include "fields/fieldentry.h"
#include "fields/hintactors.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdfield.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/talkpoints.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t kActorTaskLevel = 3;
constexpr uint32_t kActorCollisionKind = 4;
constexpr float kTalkReach = 20.0f;
constexpr float kViewRadius = 15.0f;
constexpr int32_t kStaticDraw = -2;
constexpr int32_t kLightingActor = 2, kLightingDefault = 0;
constexpr int32_t kActorKinds = 8;
constexpr uint16_t kActorSetUp = 0x4000; // the actor's set-up has run

// Keeps hex angles as signed 16-bit values: 0xF000 becomes -4096.
constexpr int16_t A(uint32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}
constexpr JDHintActorEntry kAct0[] = {{87.87f, 72.71f, 252.82f, A(0xFF6E), A(0xDEF7), A(0xFFA2), 0, 2},
                                      {510.0f, -36.42f, 732.0f, 0, A(0xF000), 0, 1, 2},
                                      {50.0f, 72.17f, 370.0f, 0, 0x7000, 0, 2, 0},
                                      {60.0f, 72.75f, 350.0f, 0, A(0xF000), 0, 3, 1},
                                      {1380.8f, 190.82f, 854.19f, 0, 0x514D, 0, 4, 0},
                                      {1428.42f, 201.81f, 834.14f, 0, 0x69B8, 0, 5, 1},
                                      {10.63f, 73.9f, 320.16f, 0x91, 0x38EC, A(0xFF68), 6, 2},
                                      {59.87f, 72.0f, 185.03f, 0, 0x0400, 0, 7, 1}};
constexpr JDHintActorEntry kAct1[] = {{-45.57f, -262.47f, 2642.33f, 0, A(0x8000), 0, 10, 5},
                                      {-33.75f, -262.47f, 2623.17f, 0, 0x0B00, 0, 11, 6}};
constexpr JDHintActorEntry kAct2[] = {{-1155.0f, 37.3f, -236.8f, 0, 0, 0, 8, 7},
                                      {-532.4f, -0.51f, -406.71f, A(0xFFF8), 0x5759, A(0xFFF7), 9, 3}};
constexpr JDHintActorEntry kAct3[] = {{32.0f, 108.73f, -150.0f, 0, 0x1000, 0, 12, 4},
                                      {-140.36f, 0.27f, 5.44f, 0, 0x5982, 0, 13, 4},
                                      {6.74f, 0.96f, 5.2f, 0, A(0xC3F7), 0, 14, 4}};

constexpr HintEntryList<JDHintActorEntry> kEntries[kJDActs] = {HintEntries(kAct0), HintEntries(kAct1),
                                                               HintEntries(kAct2), HintEntries(kAct3)};

Task* g_actors[kJDMaxHintActors] = {};
// The most places of one area or act.
constexpr int32_t kMostPlaces =
    static_cast<int32_t>(std::max({std::size(kAct0), std::size(kAct1), std::size(kAct2), std::size(kAct3)}));

// Declared ahead because ActorDestructor needs the kit while the kit itself names ActorDestructor.
const HintActorKit& Kit();

const FieldActorRecord& Kind(const TaskWork* w) {
    // The remainder keeps the index within the eight records whatever subMode holds. Set-up and
    // destruction both look the record up this way, so subMode must not change while the actor
    // lives.
    return JungleActors[w->subMode % kActorKinds];
}

void ActorDraw(Task* task) {
    // Actors are not drawn while an event plays, though ActorStep goes on advancing their motion.
    if (DrawsSkipped() || EV_IsPlaying() != 0) return;
    const TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    if (k.action == nullptr || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The shadow is drawn before the lift by k.size and the rotation, so it lies flat at the
    // actor's position however the actor is tilted.
    DrawDiscShadow(k.shape.a);
    hxTranslate(nullptr, 0.0f, k.size, 0.0f);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    if (k.texList != nullptr) SetTexList(k.texList);
    if (k.id == kStaticDraw) {
        if (k.action->object != nullptr) DrawObjectPolySorted(k.action->object, 0);
    } else {
        // The actor lighting is set for this one draw and put back at once, so later draws do not
        // inherit it.
        SetupLighting(kLightingActor);
        DrawActionEx(k.action, w->user1.f, 0);
        SetupLighting(kLightingDefault);
    }
    hxPopMatrix1();
}

void ActorStep(Task* task) {
    TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    if (k.id != kStaticDraw) {
        // The last frame is the frame count less one: a motion of 30 frames runs from 0 to 29 and
        // the step to 30 returns to 0. Without a motion it is 0, so the frame stays at 0.
        const float last = k.action != nullptr && k.action->motion != nullptr
                               ? static_cast<float>(k.action->motion->frameCount) - 1.0f
                               : 0.0f;
        w->user1.f += 1.0f;
        if (w->user1.f > last) w->user1.f = 0.0f;
    }
    ActorDraw(task);
    // Uses the frame that ActorDraw has just been given, so the weld matches the pose; moving the
    // frame step between the two would set them apart.
    if (k.weld != nullptr && !DrawsSkipped()) WeldTableApply(k.weld, k.action, w->user1.f, k.nodes);
}

void ActorSetup(Task* task) {
    TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    if (k.id >= 0) LoadCharacterTexLists(k.id);
    // The talk point is given addresses inside the work, so the work has to last as long as the
    // registration. The reach is the collision shape's radius plus 20.
    RegisterTalkPoint(task, &w->position, &w->angle.y, &w->userByte, TalkPointLevel, k.shape.a + kTalkReach);
    w->user1.f = 0.0f;
    CreateCollision(task, &k.shape, 1, kActorCollisionKind);
    WeldTableBackup(k.weld);
    // Set last, as the sign for ActorDestructor that the texture lists are loaded and the weld
    // table is backed up.
    w->flags |= kActorSetUp;
}

void ActorDestructor(Task* task) {
    TaskWork* w = task->work;
    // An actor destroyed before its first exec has loaded and backed up nothing, so there is
    // nothing to undo. The id test mirrors the one in ActorSetup, so loads and releases stay
    // paired; the shared release runs in both cases.
    if ((w->flags & kActorSetUp) != 0) {
        const FieldActorRecord& k = Kind(w);
        WeldTableRestore(k.weld);
        if (k.id >= 0) ReleaseCharacterTexLists(k.id);
    }
    ReleaseHintActor(task, Kit());
}

float LookHeight(const TaskWork* w) {
    return Kind(w).height;
}

const HintActorKit& Kit() {
    // Built on the first call and shared by all callers afterwards. The values are given by
    // position, so their order must follow HintActorKit's members; the idle, talk and first execs
    // have like signatures, and swapping them would still compile.
    static const HintActorKit kit{g_actors,
                                  kJDMaxHintActors,
                                  kActorTaskLevel,
                                  HintActorEnd::kFree,
                                  JDHintActorFirstExec,
                                  JDHintActorIdleExec,
                                  JDHintActorTalkExec,
                                  ActorDestructor,
                                  ActorStep,
                                  LookHeight};
    return kit;
}

} // namespace

const JDHintActorEntry* JDHintActorEntries(int32_t act, int32_t* count) {
    return HintEntriesAt(kEntries, act, count);
}

void JDFieldEventEnd() {
    EndHintActors(Kit());
}

void JDFieldEventStart() {
    int32_t count = 0;
    const JDHintActorEntry* entries = JDHintActorEntries(JDAct(), &count);
    // kMostPlaces is worked out from the four lists (8, from act 0), so a longer list raises it
    // without a change here.
    MakeHintActorsFromEntries<kMostPlaces>(Kit(), entries, count);
}

int32_t JDHintActorCount() {
    return CountHintActors(Kit());
}

Task* JDHintActor(int32_t n) {
    return HintActorAt(Kit(), n);
}

void JDHintActorFirstExec(Task* task) {
    // Set-up waits for the first run because it reads subMode and the position, which must be in
    // the work by then. The display installed below is ActorDraw and not ActorStep, so drawing
    // through it does not advance the motion.
    ActorSetup(task);
    task->exec = JDHintActorIdleExec;
    task->display = ActorDraw;
    task->destructor = ActorDestructor;
}

void JDHintActorIdleExec(Task* task) {
    HintActorIdle(task, Kit());
}

void JDHintActorTalkExec(Task* task) {
    HintActorTalk(task, Kit());
}
