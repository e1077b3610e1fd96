/*
 * Supplies this level's hint characters to the shared hint-actor code. The set-up starts a watch
 * task, which passes on one callback that makes the current act's actors and one that ends them. A
 * new actor prepares its textures, talk point and collision in its init, then hands over to the
 * waiting exec. Waiting, talking and release go through shared functions that get the same kit of
 * callbacks and the same actor table.
 */
#include "fields/fortress/fihints.h"

#include "Advertise/hints.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fields/actorshadow.h"
#include "fields/fieldentry.h"
#include "fields/fortress/fifield.h"
#include "fields/hintactors.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/action.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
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
constexpr int32_t kActorCharacter = kCharacterQ408;
constexpr int32_t kLightingActor = 4, kLightingDefault = 0;
constexpr uint32_t kActorControlFlags = 16;
constexpr uint16_t kActorPrepared = 0x4000;

// Lets an unsigned angle stand in a braced int16_t field without a narrowing error: 0xC000 becomes
// -16384, the same direction.
constexpr int16_t A(uint32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}
constexpr FIHintEntry kAct3[] = {{-123.0f, 0.0f, 31.0f, 0, A(0xC000), 0, 0, 0}};

const StageHintPage kHallHint[] = {{"The machine in the hall is a game: hit the moles as they rise.", 0},
                                   {nullptr, 0}};
// All twelve entries point at the one page, so whichever is picked gives the same text.
const HintEntry kStageEntries[12] = {
    {nullptr, kHallHint}, {nullptr, kHallHint}, {nullptr, kHallHint}, {nullptr, kHallHint},
    {nullptr, kHallHint}, {nullptr, kHallHint}, {nullptr, kHallHint}, {nullptr, kHallHint},
    {nullptr, kHallHint}, {nullptr, kHallHint}, {nullptr, kHallHint}, {nullptr, kHallHint},
};
const HintTable kHintTable = {kStageEntries, static_cast<int32_t>(std::size(kStageEntries))};

Task* g_actors[kFIMaxHintActors] = {};
// Sizes the template call in FKInsideEventStart; it must cover the longest list
// FKInsideHintEntries can return.
constexpr int32_t kMostPlaces = static_cast<int32_t>(std::size(kAct3)); // the most places of one act

int32_t CurrentAct() {
    return GetGameState().act & 0xFF;
}

// Hint actor work: mode the message-busy byte, userByte the talk request, subMode the kind, id the hint
// number, user0 the owned hint record, user1 the animation frame.
const HintActorKit& Kit();

const FieldActorRecord& Kind() {
    return ShipInsideActor;
}

void ActorDisplay(Task* task) {
    if (DrawsSkipped() || EV_IsPlaying() != 0) return;
    const TaskWork* w = task->work;
    const FieldActorRecord& k = Kind();
    if (k.action == nullptr) return;
    // The sphere takes the larger of the two shape sizes. The early returns all come before
    // SaveControlFlags, so each save meets its restore.
    if (IsSphereVisible(&w->position, std::max(k.shape.a, k.shape.b)) == 0) return;
    SaveControlFlags();
    hxSetControlFlags(kActorControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The shadow is drawn before the shift by k.size and the rotations, so it stays flat at the
    // actor's position however the body is turned.
    DrawDiscShadow(k.shape.a);
    hxTranslate(nullptr, 0.0f, k.size, 0.0f);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    SetupLighting(kLightingActor);
    if (k.texList != nullptr) SetTexList(k.texList);
    DrawAction(k.action, w->user1.f);
    SetupLighting(kLightingDefault);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
}

void ActorAnimate(Task* task) {
    TaskWork* w = task->work;
    const FieldActorRecord& k = Kind();
    // A motion of 30 frames plays 0 to 29 and then starts again at 0. Without a motion the last
    // frame is 0, so the counter returns to 0 on every call.
    const float last = k.action != nullptr && k.action->motion != nullptr
                           ? static_cast<float>(k.action->motion->frameCount) - 1.0f
                           : 0.0f;
    w->user1.f += 1.0f;
    if (w->user1.f > last) w->user1.f = 0.0f;
    ActorDisplay(task);
}

void ActorTalkExec(Task* task);

void ActorWaitExec(Task* task) {
    HintActorIdle(task, Kit());
}

void ActorTalkExec(Task* task) {
    HintActorTalk(task, Kit());
}

void ActorDestroy(Task* task) {
    TaskWork* w = task->work;
    // The init sets this bit after loading, so the texture lists are released only for an actor
    // that loaded them.
    if ((w->flags & kActorPrepared) != 0) {
        ReleaseCharacterTexLists(kActorCharacter);
    }
    ReleaseHintActor(task, Kit());
}

float LookHeight(const TaskWork*) {
    return Kind().height;
}

// The kit is built on first use and shared by all the actors. It names functions that themselves
// call Kit(), hence the declaration further up.
const HintActorKit& Kit() {
    static const HintActorKit kit{
        g_actors,      kFIMaxHintActors, kActorTaskLevel, HintActorEnd::kFree, FKInsideHintActorInit,
        ActorWaitExec, ActorTalkExec,    ActorDestroy,    ActorAnimate,        LookHeight};
    return kit;
}

} // namespace

const FIHintEntry* FKInsideHintEntries(int32_t act, int32_t* count) {
    if (act == kFIHintAct) {
        *count = static_cast<int32_t>(std::size(kAct3));
        return kAct3;
    }
    *count = 0;
    return nullptr;
}

void FKInsideHintSetup() {
    SetStageHintFallback(&kHintTable);
    // Old pointers are dropped before the watch starts, so counts and look-ups begin from an empty
    // table.
    for (Task*& t : g_actors)
        t = nullptr;
    StartHintActorWatch(FKInsideHintWatchExec);
}

void FKInsideHintWatchExec(Task* task) {
    HintActorWatchStep(task, FKInsideEventStart, FKInsideEventEnd);
}

void FKInsideEventEnd() {
    EndHintActors(Kit());
}

void FKInsideEventStart() {
    int32_t count = 0;
    // For an act other than 3 this yields null and a count of 0.
    const FIHintEntry* entries = FKInsideHintEntries(CurrentAct(), &count);
    MakeHintActorsFromEntries<kMostPlaces>(Kit(), entries, count);
}

int32_t FKInsideHintCount() {
    return CountHintActors(Kit());
}

Task* FKInsideHintActor(int32_t n) {
    return HintActorAt(Kit(), n);
}

void FKInsideHintActorInit(Task* task) {
    TaskWork* w = task->work;
    const FieldActorRecord& k = Kind();
    LoadCharacterTexLists(kActorCharacter);
    // The talk point gets pointers into the task's own work, so it must not outlive the actor. Its
    // reach is shape.a plus 20: a value of 5 gives 25.
    RegisterTalkPoint(task, &w->position, &w->angle.y, &w->userByte, TalkPointLevel, k.shape.a + kTalkReach);
    w->user1.f = 0.0f;
    CreateCollision(task, &k.shape, 1, kActorCollisionKind);
    w->flags |= kActorPrepared;
    task->exec = ActorWaitExec;
    task->display = ActorDisplay;
    task->destructor = ActorDestroy;
}
