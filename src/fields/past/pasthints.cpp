/*
 * Makes, steps and frees the villagers who talk, and keeps them matched to the current act through
 * one manager task. PastPeopleSetup loads the messages, installs the built-in hints, creates the
 * manager and runs it once, so the actors are made before it returns. Later runs compare the
 * stored act with the current one and, on a change, free the old set and make the new one a run
 * later. An actor begins in ActorFirstExec and goes on to the idle and talk steps, which call
 * shared hint-actor code. That code gets this field's functions and slots through Kit().
 */
#include "fields/past/pasthints.h"

#include "Advertise/hints.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fields/actorshadow.h"
#include "fields/fieldentry.h"
#include "fields/hintactors.h"
#include "fields/past/pastfield.h"
#include "fields/past/pastpeople.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "objects/talkpoints.h"
#include "orv/AppMain.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

constexpr int32_t kActorTaskLevel = 3, kManagerLevel = 1;
constexpr uint32_t kActorCollisionKind = 4;
constexpr float kTalkReach = 20.0f;
constexpr float kViewRadius = 15.0f;
constexpr int32_t kLightingActor = 2, kLightingDefault = 0;
constexpr int32_t kActorKinds = static_cast<int32_t>(sizeof PastActors / sizeof PastActors[0]);
constexpr uint16_t kActorSetUp = 0x4000; // the actor's set-up has run
// Hint numbers run on through the acts without a gap: 0-2, 3-10 and 11-23. That makes 24, so a
// hint added to an act must raise kHints too.
constexpr int32_t kLanguages = 6, kHints = 24;

// The entries hold signed 16-bit angles, and a constant of 0x8000 or more would be a narrowing
// error inside the braces. The casts keep the bits: 0xC000 becomes -16384.
constexpr int16_t A(uint32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}
// Act 0 by the village's gate, act 1 along the shore, act 2 round the fire.
constexpr PastHintActorEntry kAct0[] = {{40.0f, 10.0f, 1360.0f, 0, A(0xC000), 0, 0, 0},
                                        {-60.0f, 10.0f, 1300.0f, 0, 0x4000, 0, 1, 4},
                                        {20.0f, 10.0f, 1250.0f, 0, 0, 0, 2, 6}};
constexpr PastHintActorEntry kAct1[] = {
    {180.0f, -30.0f, 1740.0f, 0, A(0xC000), 0, 3, 0}, {160.0f, -30.0f, 1700.0f, 0, 0x2000, 0, 4, 6},
    {140.0f, -30.0f, 1660.0f, 0, 0x4000, 0, 5, 7},    {120.0f, -30.0f, 1620.0f, 0, A(0x8000), 0, 6, 1},
    {100.0f, -30.0f, 1580.0f, 0, A(0xE000), 0, 7, 2}, {40.0f, -71.0f, 860.0f, 0, 0x6000, 0, 8, 3},
    {-40.0f, -71.0f, 860.0f, 0, A(0xA000), 0, 9, 4},  {0.0f, -71.0f, 900.0f, 0, 0, 0, 10, 5}};
// Thirteen places for twelve slots, so the order matters here: when every hint applies, the last
// entry is the one left out.
constexpr PastHintActorEntry kAct2[] = {
    {200.0f, -30.0f, 1740.0f, 0, A(0xC000), 0, 11, 0}, {180.0f, -30.0f, 1700.0f, 0, 0x2000, 0, 12, 6},
    {160.0f, -30.0f, 1660.0f, 0, 0x4000, 0, 13, 7},    {140.0f, -30.0f, 1620.0f, 0, A(0x8000), 0, 14, 6},
    {120.0f, -30.0f, 1580.0f, 0, A(0xE000), 0, 15, 7}, {100.0f, -30.0f, 1540.0f, 0, 0x1000, 0, 16, 0},
    {60.0f, -71.0f, 880.0f, 0, 0x6000, 0, 17, 4},      {-60.0f, -71.0f, 880.0f, 0, A(0xA000), 0, 18, 5},
    {30.0f, -71.0f, 920.0f, 0, 0, 0, 19, 1},           {-30.0f, -71.0f, 920.0f, 0, 0, 0, 20, 2},
    {0.0f, -71.0f, 950.0f, 0, A(0x8000), 0, 21, 3},    {50.0f, -71.0f, 960.0f, 0, 0x3000, 0, 22, 6},
    {-50.0f, -71.0f, 960.0f, 0, A(0xD000), 0, 23, 7}};

constexpr HintEntryList<PastHintActorEntry> kEntries[kPastActs] = {HintEntries(kAct0), HintEntries(kAct1),
                                                                   HintEntries(kAct2)};

// The built-in hints of the villagers, one table per text language.
const StageHintPage kPagesJ[] = {{"The village keeps its old ways.", 0}, {nullptr, 0}};
const StageHintPage kPagesE[] = {{"The village keeps its old ways; the elders know the paths.", 0},
                                 {nullptr, 0}};
const StageHintPage kPagesF[] = {{"Le village garde ses vieilles coutumes.", 0}, {nullptr, 0}};
const StageHintPage kPagesS[] = {{"El pueblo guarda sus viejas costumbres.", 0}, {nullptr, 0}};
const StageHintPage kPagesG[] = {{"Das Dorf haelt an seinen alten Braeuchen fest.", 0}, {nullptr, 0}};
// Builds a table at compile time in which all kHints entries point to the same page list, so any
// hint number from 0 to 23 gives the same text. A page list ends at its null text.
template <const StageHintPage* Pages> struct Fallback {
    static constexpr HintEntry Entry(int) { return {nullptr, Pages}; }
    template <size_t... I> static constexpr auto Make(std::index_sequence<I...>) {
        return std::array<HintEntry, sizeof...(I)>{Entry(static_cast<int>(I))...};
    }
    static constexpr std::array<HintEntry, kHints> entries = Make(std::make_index_sequence<kHints>{});
    static constexpr HintTable table{entries.data(), kHints};
};
// Indexed by Language(), in the order J, E, F, S, G; the sixth language shares the English table.
const HintTable* const kFallbacks[kLanguages] = {&Fallback<kPagesJ>::table, &Fallback<kPagesE>::table,
                                                 &Fallback<kPagesF>::table, &Fallback<kPagesS>::table,
                                                 &Fallback<kPagesG>::table, &Fallback<kPagesE>::table};

Task* g_actors[kPastMaxHintActors] = {};
// The most places of one area or act.
constexpr int32_t kMostPlaces =
    static_cast<int32_t>(std::max({std::size(kAct0), std::size(kAct1), std::size(kAct2)}));
Task* g_manager = nullptr;

// A language outside 0-5 becomes 1, the English row, so the result can index kFallbacks directly.
int32_t Language() {
    const int32_t l = GetScreenSettings().language;
    return l >= 0 && l < kLanguages ? l : 1;
}

// Only the low byte counts as the act: a stored 0x0102 is act 2.
int32_t PastAct() {
    return GetGameState().act & 0xFF;
}

// Declared ahead because the actor functions need the kit and the kit holds pointers to those
// functions.
const HintActorKit& Kit();

// The modulo wraps a number past the table's end, so kActorKinds itself reads record 0.
const PastActorRecord& Kind(const TaskWork* w) {
    return PastActors[w->subMode % kActorKinds];
}

// The head turn of the little villagers (id -2): their head node follows the camera's angles.
constexpr int32_t kHeadTurnId = -2;
// Half a turn is added to the camera's x angle. For x = -0x8000 the sum is 0, so that value marks
// the case where no tilt is needed.
constexpr int32_t kHeadFlip = 0x8000, kNoHeadTilt = -0x8000;
// The node callback receives nothing but a node, so ActorDraw leaves the one to turn here, for the
// length of a single draw.
OBJECT* g_headNode = nullptr;

void HeadTurnNode(OBJECT* node) {
    if (node != g_headNode || g_headNode == nullptr || CameraTaskWork == nullptr) return;
    const ANGLE3& a = CameraTaskWork->angle;
    if (a.y != 0) hxRotateY(nullptr, a.y);
    if (a.x != kNoHeadTilt) hxRotateX(nullptr, a.x + kHeadFlip);
}

// Every early return stands before the matrix push, which keeps push and pop paired. A kind
// without an action draws nothing, not even its shadow.
void ActorDraw(Task* task) {
    if (DrawsSkipped() || EV_IsPlaying() != 0) return;
    const TaskWork* w = task->work;
    const PastActorRecord& k = Kind(w);
    if (k.action == nullptr || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The shadow comes before the lift by k.size and before the rotation, so it stays at the
    // actor's position and doesn't tilt with the model.
    DrawDiscShadow(k.shape.a);
    hxTranslate(nullptr, 0.0f, k.size, 0.0f);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    SetupLighting(kLightingActor);
    if (k.texList != nullptr) SetTexList(k.texList);
    const bool turns = k.id == kHeadTurnId && k.headNode != nullptr;
    if (turns) {
        g_headNode = k.headNode;
        hxSetMotionNodeCallback(HeadTurnNode);
    }
    DrawActionEx(k.action, w->user1.f, 0);
    // The callback is a global setting. Left in place, it would also be called for the motions
    // drawn after this one.
    if (turns) {
        hxSetMotionNodeCallback(nullptr);
        g_headNode = nullptr;
    }
    SetupLighting(kLightingDefault);
    hxPopMatrix1();
}

// Loops the motion over frames 0 to frameCount - 1: with 30 frames, 29 steps to 30, which is above
// 29 and becomes 0. Without a motion the last frame is 0, so the counter returns to 0 at every
// step.
void ActorStep(Task* task) {
    TaskWork* w = task->work;
    const PastActorRecord& k = Kind(w);
    const float last = k.action != nullptr && k.action->motion != nullptr
                           ? static_cast<float>(k.action->motion->frameCount) - 1.0f
                           : 0.0f;
    w->user1.f += 1.0f;
    if (w->user1.f > last) w->user1.f = 0.0f;
    ActorDraw(task);
}

void ActorDestructor(Task* task) {
    TaskWork* w = task->work;
    // The texture lists are released only if ActorFirstExec loaded them. An actor can be destroyed
    // before its first run, and negative ids load none.
    if ((w->flags & kActorSetUp) != 0 && Kind(w).id >= 0) ReleaseCharacterTexLists(Kind(w).id);
    ReleaseHintActor(task, Kit());
}

void ActorTalkExec(Task* task);

void ActorIdleExec(Task* task) {
    HintActorIdle(task, Kit());
}

void ActorTalkExec(Task* task) {
    HintActorTalk(task, Kit());
}

// Runs once, as the actor's first step, and replaces itself with the idle step. It neither moves
// the motion on nor draws.
void ActorFirstExec(Task* task) {
    TaskWork* w = task->work;
    const PastActorRecord& k = Kind(w);
    if (k.id >= 0) LoadCharacterTexLists(k.id);
    // The reach is measured from the actor's edge: a shape radius of 5 gives a talk distance of
    // 25.
    RegisterTalkPoint(task, &w->position, &w->angle.y, &w->userByte, TalkPointLevel, k.shape.a + kTalkReach);
    w->user1.f = 0.0f;
    CreateCollision(task, &k.shape, 1, kActorCollisionKind);
    w->flags |= kActorSetUp;
    task->exec = ActorIdleExec;
    task->display = ActorDraw;
    task->destructor = ActorDestructor;
}

// The manager's work: userByte 1 once the act's actors are made, value the act they were made for,
// user0.p the act's walker group task (a level-3 task of its own, destroyed on its own turn).
void DropWalkers(Task* manager) {
    auto* group = static_cast<Task*>(manager->work->user0.p);
    // The field is cleared first, so PastWalkerGroup can't return the group while it is being
    // destroyed. The live test covers a group that has already ended by itself.
    manager->work->user0.p = nullptr;
    if (group != nullptr && IsTaskLive(group)) DestroyTask(group);
}

void ManagerDestructor(Task* task) {
    DropWalkers(task);
    // Clears the pointer only while it still names this task, so a newer manager would keep its
    // place.
    if (g_manager == task) g_manager = nullptr;
}

// An act change takes two runs. Going from act 0 to 1, the first run frees the actors and walkers
// and clears userByte; the next makes act 1's set and stores 1 in value.
void ManagerExec(Task* task) {
    TaskWork* w = task->work;
    if (w->userByte == 0) {
        PastFieldEventStart();
        w->user0.p = PastWalkerGroupLoad(PastAct());
        w->value = static_cast<uint32_t>(PastAct());
        w->userByte = 1;
    } else if (static_cast<int32_t>(w->value) != PastAct()) {
        PastFieldEventEnd();
        DropWalkers(task);
        w->userByte = 0;
    }
}

float LookHeight(const TaskWork* w) {
    return Kind(w).height;
}

// Making, counting, finding and freeing must all use this one kit, because it carries the slot
// array they share.
const HintActorKit& Kit() {
    static const HintActorKit kit{g_actors,       kPastMaxHintActors, kActorTaskLevel, HintActorEnd::kFree,
                                  ActorFirstExec, ActorIdleExec,      ActorTalkExec,   ActorDestructor,
                                  ActorStep,      LookHeight};
    return kit;
}

} // namespace

const PastHintActorEntry* PastHintActorEntries(int32_t act, int32_t* count) {
    return HintEntriesAt(kEntries, act, count);
}

void PastFieldEventEnd() {
    EndHintActors(Kit());
}

void PastFieldEventStart() {
    int32_t count = 0;
    const PastHintActorEntry* entries = PastHintActorEntries(PastAct(), &count);
    // The bound is the longest list, act 2's 13 places, and not the 12 live slots, since the list
    // handed over can be longer than the set that is made.
    MakeHintActorsFromEntries<kMostPlaces>(Kit(), entries, count);
}

int32_t PastHintActorCount() {
    return CountHintActors(Kit());
}

Task* PastHintActor(int32_t n) {
    return HintActorAt(Kit(), n);
}

void PastPeopleSetup() {
    // Comes before the manager's first run, because the walkers made there take their message
    // count from the file loaded here.
    PastLoadFieldMessages();
    SetStageHintFallback(kFallbacks[Language()]);
    if (g_manager != nullptr && IsTaskLive(g_manager)) FreeTask(g_manager);
    g_manager = CreateTask(kTaskFlagTaskWork, kManagerLevel, ManagerExec);
    if (g_manager == nullptr) return;
    KeepTaskPointer(&g_manager);
    g_manager->destructor = ManagerDestructor;
    // Run by hand once, so the act's actors and walkers don't wait for the manager's first turn.
    ManagerExec(g_manager);
}

Task* PastWalkerGroup() {
    return g_manager != nullptr && g_manager->work != nullptr ? static_cast<Task*>(g_manager->work->user0.p)
                                                              : nullptr;
}
