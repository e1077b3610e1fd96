/*
 * Puts the city's talking characters at fixed places for the current area and runs each one as a
 * task. The start function picks the area's table by the low byte of the act and passes it, with
 * one shared kit of callbacks, to the common hint-actor code. A task's first exec does the set-up
 * and then hands over to the idle exec. The step callback advances the animation and draws, and
 * the destructor undoes the set-up.
 */
#include "fields/city/cityhints.h"

#include "Advertise/hints.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "fields/actorshadow.h"
#include "fields/city/cityfield.h"
#include "fields/hintactors.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "objects/talkpoints.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/RenderStates.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t kActorTaskLevel = 3;
constexpr uint32_t kActorCollisionKind = 4;
constexpr float kTalkReach = 20.0f, kFacingTalkReach = 10.0f;
constexpr int32_t kFacingArea = 3;
constexpr int32_t kFacingHintA = 2, kFacingHintB = 3;
constexpr float kViewRadius = 15.0f;
constexpr int32_t kTiltedKind = 6;
constexpr int32_t kLateDepthCharacter = kCharacterDunmo;
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kLightingActor = 2, kLightingDefault = 0;
// Tested by the destructor, so that a task ended before its first exec releases nothing it never
// loaded.
constexpr uint16_t kActorSetUp = 0x4000; // the actor's set-up has run

// The areas' standing places (angles as 16-bit values).
constexpr int16_t A(uint32_t a) {
    // 0xFA26 is 64038, too large for int16_t, so it wraps to -1498.
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}
constexpr QMHintActorEntry kArea0[] = {{-535.4f, -2.0f, 946.5f, A(0xFA26), 11, 6}};
constexpr QMHintActorEntry kArea1[] = {{-535.4f, -2.0f, 946.5f, A(0xFA26), 8, 7},
                                       {-526.0f, -2.0f, 941.0f, A(0xF200), 9, 8},
                                       {-56.5f, 66.0f, 1342.8f, A(0xF400), 10, 0}};
constexpr QMHintActorEntry kArea3[] = {
    {-22.2f, 0.0f, 1828.3f, A(0xBD63), 0, 5}, {329.4f, 0.0f, 1617.0f, A(0x3A00), 1, 0},
    {-41.5f, 0.0f, 1669.0f, A(0x66B0), 2, 0}, {-41.5f, 0.0f, 1689.9f, A(0xABCE), 3, 1},
    {165.6f, 0.0f, 1238.8f, A(0x8000), 4, 3}, {36.8f, 1.7f, 1665.1f, A(0x9F39), 5, 6}};
constexpr QMHintActorEntry kArea4[] = {{-348.4f, 0.0f, 1715.9f, A(0xF610), 6, 5},
                                       {-368.3f, 0.0f, 1666.1f, A(0xC294), 7, 9}};

// Indexed by area, so the order matters: areas 2 and 5 have no places and hold a null table with
// count 0.
constexpr HintEntryList<QMHintActorEntry> kEntries[kQMAreas] = {HintEntries(kArea0), HintEntries(kArea1),
                                                                {nullptr, 0},        HintEntries(kArea3),
                                                                HintEntries(kArea4), {nullptr, 0}};

Task* g_actors[kQMMaxHintActors] = {};
// The most places of one area or act.
constexpr int32_t kMostPlaces = static_cast<int32_t>(
    std::max({std::size(kArea0), std::size(kArea1), std::size(kArea3), std::size(kArea4)}));

const FieldActorRecord& Kind(const TaskWork* w) {
    // The remainder keeps the index within ten records: 16 would use record 6. The tilt test in
    // the draw compares the whole subMode instead.
    return CityActors[w->subMode % 10];
}

// Declared early because the destructor needs the kit, while the kit itself lists the destructor.
const HintActorKit& Kit();

int32_t HintNumber(const TaskWork* w) {
    return static_cast<int8_t>(w->id);
}

void QMHintActorDraw(Task* task) {
    // Both early returns come before the matrix push, which keeps the matrix stack balanced.
    if (DrawsSkipped() || EV_IsPlaying() != 0) return;
    const TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    if (k.action == nullptr || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawDiscShadow(k.shape.a);
    // Raised only after the shadow is drawn, so the disc stays at the height of the place while
    // the model goes up by the record's size.
    hxTranslate(nullptr, 0.0f, k.size, 0.0f);
    hxRotateY(nullptr, w->angle.y);
    if (w->subMode == kTiltedKind && w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    SetupLighting(kLightingActor);
    if (k.texList != nullptr) SetTexList(k.texList);
    // This character alone is drawn with another depth test; it is reset right after the draw so
    // that later draws don't inherit it.
    if (k.id == kLateDepthCharacter) SetDepthCompare(kDepthLessEqual);
    DrawActionEx(k.action, w->user1.f, 0);
    if (k.id == kLateDepthCharacter) ResetDepthCompare();
    SetupLighting(kLightingDefault);
    hxPopMatrix1();
}

void QMHintActorStep(Task* task) {
    TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    const float last = k.action != nullptr && k.action->motion != nullptr
                           ? static_cast<float>(k.action->motion->frameCount) - 1.0f
                           : 0.0f;
    w->user1.f += 1.0f;
    // With 60 frames, last is 59: frame 59 still shows and the next step returns to 0. Without a
    // motion last is 0, so the frame stays at 0.
    if (w->user1.f > last) w->user1.f = 0.0f;
    QMHintActorDraw(task);
    if (k.weld != nullptr && !DrawsSkipped()) WeldTableApply(k.weld, k.action, w->user1.f, k.nodes);
}

void QMHintActorSetup(Task* task) {
    TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    LoadCharacterTexLists(k.id);
    // In area 3, hints 2 and 3 get a reach of 10 instead of 20 beyond the shape's radius, plus the
    // facing flag. The table rows with those numbers stand only 20.9 apart, so the longer reaches
    // would overlap.
    const bool facing = (GetGameState().act & 0xFF) == kFacingArea &&
                        (HintNumber(w) == kFacingHintA || HintNumber(w) == kFacingHintB);
    RegisterTalkPoint(task, &w->position, &w->angle.y, &w->userByte,
                      facing ? TalkPointLevel | TalkPointFacing : TalkPointLevel,
                      k.shape.a + (facing ? kFacingTalkReach : kTalkReach));
    w->user1.f = 0.0f;
    CreateCollision(task, &k.shape, 1, kActorCollisionKind);
    WeldTableBackup(k.weld);
    w->flags |= kActorSetUp;
}

void QMHintActorDestructor(Task* task) {
    TaskWork* w = task->work;
    // Mirrors the set-up: welds backed up there are restored and the texture lists released. The
    // actor's release below runs in either case.
    if ((w->flags & kActorSetUp) != 0) {
        const FieldActorRecord& k = Kind(w);
        WeldTableRestore(k.weld);
        ReleaseCharacterTexLists(k.id);
    }
    ReleaseHintActor(task, Kit());
}

float LookHeight(const TaskWork* w) {
    return Kind(w).height;
}

const HintActorKit& Kit() {
    // Built once, on the first call, so every caller works on the same g_actors table.
    static const HintActorKit kit{g_actors,
                                  kQMMaxHintActors,
                                  kActorTaskLevel,
                                  HintActorEnd::kDestroy,
                                  QMHintActorFirstExec,
                                  QMHintActorIdleExec,
                                  QMHintActorTalkExec,
                                  QMHintActorDestructor,
                                  QMHintActorStep,
                                  LookHeight};
    return kit;
}

} // namespace

const QMHintActorEntry* QMHintActorEntries(int32_t area, int32_t* count) {
    return HintEntriesAt(kEntries, area, count);
}

void QMFieldEventEnd() {
    EndHintActors(Kit());
}

void QMFieldEventStart() {
    int32_t count = 0;
    const QMHintActorEntry* entries = QMHintActorEntries(GetGameState().act & 0xFF, &count);
    // The template bound must cover the longest table, now the six places of area 3; a new table
    // has to join the list in kMostPlaces.
    MakeHintActorsFromEntries<kMostPlaces>(Kit(), entries, count);
}

int32_t QMHintActorCount() {
    return CountHintActors(Kit());
}

Task* QMHintActor(int32_t n) {
    return HintActorAt(Kit(), n);
}

void QMHintActorFirstExec(Task* task) {
    QMHintActorSetup(task);
    // Replacing the exec makes the set-up run once; idling begins with the next call.
    task->exec = QMHintActorIdleExec;
    task->display = QMHintActorDraw;
    task->destructor = QMHintActorDestructor;
}

void QMHintActorIdleExec(Task* task) {
    HintActorIdle(task, Kit());
}

void QMHintActorTalkExec(Task* task) {
    HintActorTalk(task, Kit());
}
