#include "fields/city/cityhints.h"

#include "Advertise/hints.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "fields/actorshadow.h"
#include "fields/city/cityfield.h"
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

namespace {

constexpr int32_t kActorTaskLevel = 3;
constexpr uint32_t kActorCollisionKind = 4;
constexpr float kTalkReach = 20.0f, kFacingTalkReach = 10.0f;
constexpr int32_t kFacingArea = 3;
constexpr int32_t kFacingHintA = 2, kFacingHintB = 3;
constexpr float kViewRadius = 15.0f;
constexpr int32_t kTiltedKind = 6;
constexpr int32_t kLateDepthCharacter = 7;
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kLightingActor = 2, kLightingDefault = 0;
constexpr uint8_t kTalkingAction = 2;       // player actions above this one are on the move
constexpr uint16_t kPlayerTalkHeld = 0x800; // the player's talk bit
constexpr uint16_t kActorSetUp = 0x4000;    // the actor's set-up has run

// The areas' standing places (angles as 16-bit values).
constexpr int16_t A(uint32_t a) {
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

struct EntryList {
    const QMHintActorEntry* entries;
    int32_t count;
};
template <size_t N> constexpr EntryList List(const QMHintActorEntry (&a)[N]) {
    return {a, static_cast<int32_t>(N)};
}
constexpr EntryList kEntries[kQMAreas] = {List(kArea0), List(kArea1), {nullptr, 0},
                                          List(kArea3), List(kArea4), {nullptr, 0}};

Task* g_actors[kQMMaxHintActors] = {};

const FieldActorRecord& Kind(const TaskWork* w) {
    return CityActors[w->subMode % 10];
}

HintRecord* Record(const TaskWork* w) {
    return static_cast<HintRecord*>(w->user0.p);
}

int32_t HintNumber(const TaskWork* w) {
    return static_cast<int8_t>(w->id);
}

void QMHintActorDraw(Task* task) {
    if (DrawsSkipped() || EV_IsPlaying() != 0) return;
    const TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    if (k.action == nullptr || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawDiscShadow(k.shape.a);
    hxTranslate(nullptr, 0.0f, k.size, 0.0f);
    hxRotateY(nullptr, w->angle.y);
    if (w->subMode == kTiltedKind && w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    SetupLighting(kLightingActor);
    if (k.texList != nullptr) SetTexList(k.texList);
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
    if (w->user1.f > last) w->user1.f = 0.0f;
    QMHintActorDraw(task);
    if (k.weld != nullptr && !DrawsSkipped()) WeldTableApply(k.weld, k.action, w->user1.f, k.nodes);
}

void QMHintActorSetup(Task* task) {
    TaskWork* w = task->work;
    const FieldActorRecord& k = Kind(w);
    LoadCharacterTexLists(k.id);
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
    if ((w->flags & kActorSetUp) != 0) {
        const FieldActorRecord& k = Kind(w);
        WeldTableRestore(k.weld);
        ReleaseCharacterTexLists(k.id);
    }
    ClearMessageBusyFlag(&w->mode);
    GameFree(Record(w));
    w->user0.p = nullptr;
    UnregisterTalkPoint(task);
    for (Task*& slot : g_actors)
        if (slot == task) slot = nullptr;
}

} // namespace

const QMHintActorEntry* QMHintActorEntries(int32_t area, int32_t* count) {
    if (area < 0 || area >= kQMAreas) {
        *count = 0;
        return nullptr;
    }
    *count = kEntries[area].count;
    return kEntries[area].entries;
}

void QMFieldEventEnd() {
    for (int32_t i = kQMMaxHintActors - 1; i >= 0; --i) {
        Task* t = g_actors[i];
        g_actors[i] = nullptr;
        if (t != nullptr) DestroyTask(t);
    }
}

void QMFieldEventStart() {
    // A second start without an end between would otherwise lose the listed actors.
    QMFieldEventEnd();
    int32_t count = 0;
    const QMHintActorEntry* entries = QMHintActorEntries(GetGameState().act & 0xFF, &count);
    HintRecord* spare = nullptr;
    int32_t made = 0;
    for (int32_t i = 0; i < count && made < kQMMaxHintActors; ++i) {
        if (spare == nullptr) spare = static_cast<HintRecord*>(GameMalloc(sizeof(HintRecord)));
        if (spare == nullptr) break;
        const QMHintActorEntry& e = entries[i];
        if (FindStageHint(e.hint, spare) == 0) continue;
        Task* t = CreateTask(TaskFlagTaskWork, kActorTaskLevel, QMHintActorFirstExec);
        if (t == nullptr) break;
        TaskWork* w = t->work;
        w->user0.p = spare;
        spare = nullptr;
        w->id = static_cast<uint8_t>(e.hint);
        w->subMode = static_cast<uint8_t>(e.kind);
        w->position = {e.x, e.y, e.z};
        w->angle = {0, e.angleY, 0};
        w->value = static_cast<uint32_t>(made);
        t->destructor = QMHintActorDestructor;
        g_actors[made] = t;
        KeepTaskPointer(&g_actors[made]);
        ++made;
    }
    GameFree(spare);
}

int32_t QMHintActorCount() {
    int32_t n = 0;
    for (Task* t : g_actors)
        n += t != nullptr ? 1 : 0;
    return n;
}

Task* QMHintActor(int32_t n) {
    return n >= 0 && n < kQMMaxHintActors ? g_actors[n] : nullptr;
}

void QMHintActorFirstExec(Task* task) {
    QMHintActorSetup(task);
    task->exec = QMHintActorIdleExec;
    task->display = QMHintActorDraw;
    task->destructor = QMHintActorDestructor;
}

void QMHintActorIdleExec(Task* task) {
    if (EV_IsPlaying() != 0) return;
    TaskWork* w = task->work;
    RegisterCollision(w);
    const TaskWork* player = PlayerTaskWorks[0];
    if (player != nullptr && player->mode > kTalkingAction && (player->flags & kPlayerTalkHeld) == 0) {
        EndCurrentTalk();
    } else if (w->userByte != 0) {
        HintRecord fresh{};
        if (FindStageHint(HintNumber(w), &fresh) != 0 && Record(w) != nullptr) *Record(w) = fresh;
        SetMessageBusyFlag(&w->mode);
        ShowHint(Record(w));
        const VECTOR look{w->position.x, w->position.y + Kind(w).height, w->position.z};
        SetPlayerLookAtPoint(0, &look);
        w->userByte = 0;
        task->exec = QMHintActorTalkExec;
    }
    QMHintActorStep(task);
}

void QMHintActorTalkExec(Task* task) {
    if (task->work->mode == 0) {
        EndCurrentTalk();
        ClearPlayerLookAt(0);
        task->exec = QMHintActorIdleExec;
    }
    QMHintActorStep(task);
}
