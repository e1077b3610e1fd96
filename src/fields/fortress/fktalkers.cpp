/*
 * Places people on the fortress outside who can be talked to and who show hints, with a different
 * cast in acts 0 and 2. Setup installs the hint table, empties the slots and starts a watch task,
 * whose step is given the start and end routines that make and remove the cast. The shared
 * hint-actor code runs idling and talking through the kit built here, which passes it this cast's
 * slots and callbacks. Each talker loads its resources when prepared and gives them back in its
 * destructor, with a flag in its work linking the two.
 */
#include "fields/fortress/fktalkers.h"

#include "Advertise/hints.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fields/actorshadow.h"
#include "fields/fieldentry.h"
#include "fields/fortress.h"
#include "fields/fortress/fkfield.h"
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

constexpr int32_t kTalkerTaskLevel = 3;
constexpr uint32_t kTalkerCollisionKind = 4;
// Added to the radius of the talker's collision shape, so larger figures can be addressed from
// farther away.
constexpr float kTalkReach = 20.0f;
constexpr int32_t kKinds = 8;
constexpr int32_t kLitKind = 4;
constexpr int32_t kHovrikId = -9;
constexpr uint32_t kLitKindControlFlags = 16;
constexpr int32_t kLightingLit = 4, kLightingTalker = 2, kLightingDefault = 0;
// Set as the last step of the preparation, so the destructor releases nothing for a talker that
// never got that far.
constexpr uint16_t kTalkerPrepared = 0x4000;

// Lets the tables write angles as unsigned hex: 0xB8A9 is 47273 and becomes -18263, the same
// direction. Without the casts, values from 0x8000 up would be rejected as narrowing inside the
// braces.
constexpr int16_t A(uint32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}
// The last two columns are the hint number and the kind. Hint numbers run on from 0 to 4 here and
// 5 to 11 in kAct2, matching the twelve entries of kStageEntries; kinds stay below kKinds.
constexpr FKTalkerEntry kAct0[] = {
    {115.0f, 744.0f, -480.0f, 0, A(0xB8A9), 0, 0, 5},
    {20.0f, 780.0f, -421.0f, 0, A(0xA000), 0, 1, 6},
    {-44.9f, 745.6f, -231.87f, A(0x02CE), A(0x725E), A(0x0119), 2, 0},
    {0.0f, 780.0f, -386.0f, 0, A(0x4000), 0, 3, 6},
    {5.3f, 745.0f, -500.7f, 0, A(0x6800), 0, 4, 7},
};
constexpr FKTalkerEntry kAct2[] = {
    {-15.0f, 1525.69f, 3245.5f, 0, A(0x4FE0), 0, 5, 3}, {22.8f, 1535.69f, 3231.6f, 0, A(0x0900), 0, 6, 6},
    {-3.67f, 1525.69f, 3231.6f, 0, A(0x8000), 0, 7, 3}, {-43.18f, 1525.69f, 3348.78f, 0, A(0x3000), 0, 8, 1},
    {-3.18f, 1525.69f, 3390.0f, 0, A(0x8000), 0, 9, 4}, {-8.0f, 1525.0f, 3284.0f, 0, A(0x8000), 0, 10, 3},
    {20.0f, 1535.0f, 3234.0f, 0, 0, 0, 11, 6},
};

// The field's hint table (the same pages in every text language).
const StageHintPage kDeckHint[] = {{"The deck is big: look around before you go below.", 0}, {nullptr, 0}};
const HintEntry kStageEntries[12] = {
    {nullptr, kDeckHint}, {nullptr, kDeckHint}, {nullptr, kDeckHint}, {nullptr, kDeckHint},
    {nullptr, kDeckHint}, {nullptr, kDeckHint}, {nullptr, kDeckHint}, {nullptr, kDeckHint},
    {nullptr, kDeckHint}, {nullptr, kDeckHint}, {nullptr, kDeckHint}, {nullptr, kDeckHint},
};
const HintTable kHintTable = {kStageEntries, static_cast<int32_t>(std::size(kStageEntries))};

Task* g_talkers[kFKMaxTalkers] = {};
// The most places of one area or act.
constexpr int32_t kMostPlaces = static_cast<int32_t>(std::max({std::size(kAct0), std::size(kAct2)}));

int32_t CurrentAct() {
    return GetGameState().act & 0xFF;
}

// Talker work: mode the message-busy byte, userByte the talk request, subMode the kind, id the hint
// number, user0 the owned hint record, user1 the motion frame, angle the three angles.
const FieldActorRecord& Kind(const TaskWork* w) {
    // The remainder keeps the index inside the eight kinds whatever subMode holds.
    return ShipOutsideActors[w->subMode % kKinds];
}

// The texture archives of the kinds that are not characters.
const char* ArchiveOf(int32_t id) {
    return id == kHovrikId ? "ev_hovrik0" : "NYRU4_COMMON";
}

float LookHeight(const TaskWork* w) {
    return Kind(w).height;
}

// The talkers' slots are kept task pointers: every pool reset empties them.
bool KeepTalkerSlots() {
    for (Task*& t : g_talkers)
        KeepTaskPointer(&t);
    return true;
}

const HintActorKit& Kit() {
    // A function-local static, so the slots are registered once, on the first use of the kit,
    // however often it is asked for.
    static const bool kept = KeepTalkerSlots();
    (void)kept;
    static const HintActorKit kit{g_talkers,
                                  kFKMaxTalkers,
                                  kTalkerTaskLevel,
                                  HintActorEnd::kFree,
                                  FKFieldTalkerInit,
                                  FKFieldTalkerExec,
                                  FKFieldTalkerTalkExec,
                                  FKFieldTalkerDestroy,
                                  FKFieldTalkerAnimate,
                                  LookHeight};
    return kit;
}

} // namespace

// Acts other than 0 and 2 have no talkers: they get a count of 0 and a null list.
const FKTalkerEntry* FKTalkerEntries(int32_t act, int32_t* count) {
    if (act == 0) {
        *count = static_cast<int32_t>(std::size(kAct0));
        return kAct0;
    }
    if (act == 2) {
        *count = static_cast<int32_t>(std::size(kAct2));
        return kAct2;
    }
    *count = 0;
    return nullptr;
}

// Only forgets the pointers; it ends no task.
void FKFieldHookReset() {
    for (Task*& t : g_talkers)
        t = nullptr;
}

void FKFieldTalkerSetup() {
    SetStageHintFallback(&kHintTable);
    // Emptied before the watch starts, so it cannot meet pointers left from an earlier visit.
    FKFieldHookReset();
    StartHintActorWatch(FKFieldTalkerWatchExec);
}

void FKFieldTalkerWatchExec(Task* task) {
    HintActorWatchStep(task, FKFieldEventStart, FKFieldEventEnd);
}

void FKFieldEventEnd() {
    EndHintActors(Kit());
}

void FKFieldEventStart() {
    int32_t count = 0;
    const FKTalkerEntry* entries = FKTalkerEntries(CurrentAct(), &count);
    // The template argument is the larger of the two table sizes, 7, so either act's cast fits; a
    // longer table raises it by itself.
    MakeHintActorsFromEntries<kMostPlaces>(Kit(), entries, count);
}

int32_t FKTalkerCount() {
    return CountHintActors(Kit());
}

Task* FKTalker(int32_t n) {
    return HintActorAt(Kit(), n);
}

void FKFieldTalkerInit(Task* task) {
    // Resources come first, because the exec and display installed below rely on them.
    FKFieldTalkerPrepare(task);
    task->exec = FKFieldTalkerExec;
    task->display = FKFieldTalkerDisplay;
    task->destructor = FKFieldTalkerDestroy;
}

void FKFieldTalkerPrepare(Task* task) {
    TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    // Ids from 0 up are characters with their own texture lists; negative ids load a named
    // archive, and only if the kind has a list to fill.
    if (k.id >= 0)
        LoadCharacterTexLists(k.id);
    else if (k.texList != nullptr)
        LoadPvm(ArchiveOf(k.id), k.texList);
    // Passes addresses inside the work, so position, heading and request byte are shared with the
    // talk point and the work must outlive it.
    RegisterTalkPoint(task, &w->position, &w->angle.y, &w->userByte, TalkPointLevel, k.shape.a + kTalkReach);
    w->user1.f = 0.0f;
    CreateCollision(task, &k.shape, 1, kTalkerCollisionKind);
    // Saved before the animation first deforms the model; the destructor puts it back.
    if (k.weld != nullptr) WeldTableBackup(k.weld);
    w->flags |= kTalkerPrepared;
}

void FKFieldTalkerExec(Task* task) {
    HintActorIdle(task, Kit());
}

void FKFieldTalkerTalkExec(Task* task) {
    HintActorTalk(task, Kit());
}

void FKFieldTalkerAnimate(Task* task) {
    TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    // The last valid frame is the count less one: with 30 frames, 29 steps to 30 and wraps to 0.
    // Without a motion the limit is 0, so the frame stays at 0.
    const float last = k.action != nullptr && k.action->motion != nullptr
                           ? static_cast<float>(k.action->motion->frameCount) - 1.0f
                           : 0.0f;
    w->user1.f += 1.0f;
    if (w->user1.f > last) w->user1.f = 0.0f;
    // The frame counter above advances even when draws are skipped, so the motion keeps its pace;
    // only the vertex work is saved.
    if (k.weld != nullptr && !DrawsSkipped()) WeldTableApply(k.weld, k.action, w->user1.f, k.nodes);
    FKFieldTalkerDisplay(task);
}

void FKFieldTalkerDisplay(Task* task) {
    if (DrawsSkipped() || EV_IsPlaying() != 0) return;
    const TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    if (k.action == nullptr) return;
    // The larger of the shape's two sizes serves as radius, so a tall, thin figure is not dropped
    // while part of it is in view.
    if (IsSphereVisible(&w->position, std::max(k.shape.a, k.shape.b)) == 0) return;
    const bool lit = w->subMode == kLitKind;
    if (lit) {
        SaveControlFlags();
        hxSetControlFlags(kLitKindControlFlags);
        SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    }
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The shadow is drawn at the talker's own position, before the model is raised by its size and
    // turned.
    DrawDiscShadow(k.shape.a);
    hxTranslate(nullptr, 0.0f, k.size, 0.0f);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    SetupLighting(lit ? kLightingLit : kLightingTalker);
    if (k.texList != nullptr) SetTexList(k.texList);
    DrawAction(k.action, w->user1.f);
    // Lighting goes back to the default for whatever draws next; for the lit kind the material
    // colour and control flags are undone below as well.
    SetupLighting(kLightingDefault);
    hxPopMatrix1();
    if (lit) {
        ResetMaterialColor();
        RestoreControlFlags();
    }
}

void FKFieldTalkerDestroy(Task* task) {
    TaskWork* w = task->work;
    // Mirrors FKFieldTalkerPrepare by the same tests on weld, id and list; a resource added there
    // needs its release here.
    if ((w->flags & kTalkerPrepared) != 0) {
        const FieldActorRecord& k = Kind(w);
        if (k.weld != nullptr) WeldTableRestore(k.weld);
        // Every character id, kind 0's too, gives its lists back as a character.
        if (k.id >= 0)
            ReleaseCharacterTexLists(k.id);
        else if (k.texList != nullptr)
            ReleaseTexList(k.texList);
    }
    // Runs for unprepared talkers too, since the slot and the hint record are not covered by the
    // flag.
    ReleaseHintActor(task, Kit());
}
