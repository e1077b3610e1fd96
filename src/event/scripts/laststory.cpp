/*
 * Keeps up to two breathing pulse tasks, A and B, that drive the creature's body actor, and holds
 * the texture lists, glow sprites and wreck cut that the last story's scenes share. Create hangs a
 * heap record naming the body actor on a new task, whose init callback then swaps in the exec and
 * display callbacks. The exec turns a phase into a scale; exec and display both go through Update,
 * which writes the record's alpha into the shared art and moves the body. Delete frees the body
 * first and the pulse task after it.
 */
#include "event/scripts/laststory.h"

#include "bosses/nyrubody.h"
#include "content/dunmoeventart.h"
#include "content/effectsprites.h"
#include "content/nyruart.h"
#include "event/eventactors.h"
#include "event/eventprops.h"
#include "event/eventscript.h"
#include "gameheap.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "task.h"

#include <cstddef>

namespace {

constexpr int32_t kPulseLevel = 5;
constexpr int32_t kBodyForm = 5;
// Holds until the first pulsing exec, which overwrites the scale instead of multiplying it.
constexpr float kLaststoryStartScale = 0.8f;
constexpr float kBreathStep = 6.0f; // degrees a frame: one breath a second
// The scale swings between 0.875 and 1.125 on each axis.
constexpr float kBreathDepth = 0.125f;
constexpr uint8_t kPulsing = 0;

// The breathing phase, in degrees, never wrapped.
float& Phase(TaskWork* w) {
    return w->user0.f;
}
NyruPulseRecord* LaststoryRecordOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<NyruPulseRecord*>(task->work->user1.p)
                                                    : nullptr;
}

// The body actor the record names, while it is still the live actor.
Task* LiveBody(const NyruPulseRecord* record) {
    // The exec comparison turns away a task that is live but is not a body actor, so a stale
    // pointer in the record is not followed further.
    if (record == nullptr || record->body == nullptr) return nullptr;
    Task* body = record->body;
    return IsTaskLive(body) != 0 && body->exec == NyruBodyActorDisplay ? body : nullptr;
}

// The alpha goes into the shared art's first material before the body is checked, so it is written
// even while the record has no live body.
void Update(Task* task) {
    TaskWork* w = task->work;
    const NyruPulseRecord* record = LaststoryRecordOf(task);
    if (record == nullptr) return;
    if (const NyruArt* art = GetNyruArt(); art != nullptr && art->body != nullptr &&
                                           art->body->model != nullptr &&
                                           art->body->model->materialCount > 0) {
        uint32_t& diffuse = art->body->model->materials[0].diffuse;
        // Replaces the top byte and keeps the colour: with alpha 153 (0x99), 0xFF102030 becomes
        // 0x99102030. The cast comes before the shift, which keeps the shift unsigned.
        diffuse = (diffuse & 0x00FFFFFFu) | static_cast<uint32_t>(record->alpha) << 24;
    }
    if (LiveBody(record) == nullptr) return;
    const float position[3] = {w->position.x, w->position.y, w->position.z};
    const float scale[3] = {w->scale.x, w->scale.y, w->scale.z};
    NyruBodyActorMoveTo(position, scale);
}

void Exec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kPulsing) {
        Phase(w) += kBreathStep;
        // 65536 units make a turn, so the first frame's 6 degrees give 1092. After 15 frames the
        // phase is 90 degrees: x and y are back at 1.0 while z peaks at 1.125.
        const auto a = static_cast<int32_t>(Phase(w) * 65536.0f / 360.0f);
        const float c = hxCos(a), s = hxSin(a);
        w->scale = VECTOR{1.0f + kBreathDepth * c, 1.0f + kBreathDepth * c, 1.0f + kBreathDepth * s};
    }
    Update(task);
}

// The slot is filled after both allocations have succeeded, so a failed create leaves it null and
// can be tried again.
void Create(Task** slot, TaskFunc init, int32_t heading, float x, float y, float z) {
    if (*slot != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kPulseLevel, init);
    if (task == nullptr) return;
    auto* record = static_cast<NyruPulseRecord*>(GameMalloc(sizeof(NyruPulseRecord)));
    if (record == nullptr) {
        FreeTask(task);
        return;
    }
    *slot = task;
    KeepTaskPointer(slot);
    TaskWork* w = task->work;
    w->position = VECTOR{x, y, z};
    // LaststoryRecordOf reads the record back from this word; until it is set, Update returns
    // early.
    w->user1.p = record;
    w->mode = kPulsing;
    w->angle.y = heading;
    w->scale = VECTOR{kLaststoryStartScale, kLaststoryStartScale, kLaststoryStartScale};
    Phase(w) = 0.0f;
    record->body = CreateNyruBodyActor(heading);
    record->alpha = kNyruPulseAlpha;
    // Without a body actor the pulse task still runs, and Update then sets just the alpha.
    if (record->body != nullptr) NyruBossSetForm(record->body->work, GetNyruBodyActor(), kBodyForm);
}

// Replacing exec here is what makes the init run once.
void Install(Task* task, TaskFunc exec, TaskFunc display) {
    task->exec = exec;
    task->display = display;
    task->destructor = EV_FreeSlotRecord;
}

void Delete(Task** slot) {
    Task* task = *slot;
    if (task == nullptr) return;
    if (NyruPulseRecord* record = LaststoryRecordOf(task)) {
        if (Task* body = LiveBody(record)) FreeTask(body);
        // The pulse task may still run before its deferred deletion; with the body cleared, Update
        // no longer tries to move it.
        record->body = nullptr;
    }
    DestroyTask(task);
    *slot = nullptr;
}

Task* g_pulseA = nullptr;
Task* g_pulseB = nullptr;

// The wreck's link that the cut took away (kept for the run).
OBJECT* g_cutSiblings = nullptr;

constexpr uint32_t kLaststoryListTextures = 4;
TEXNAME g_listNames[kLastStoryLists][kLaststoryListTextures] = {};

// The common sprite types of effect data A, B and C.
constexpr int32_t kEffectTypes[] = {7, 3, 5};
constexpr int32_t kEffects = 3;

} // namespace

// One line per value of LastStoryList, in index order. A list added to the enum needs a line here
// too, or its entry stays zeroed without name storage.
TEXLIST LastStoryLists[kLastStoryLists] = {
    {g_listNames[0], kLaststoryListTextures},  {g_listNames[1], kLaststoryListTextures},
    {g_listNames[2], kLaststoryListTextures},  {g_listNames[3], kLaststoryListTextures},
    {g_listNames[4], kLaststoryListTextures},  {g_listNames[5], kLaststoryListTextures},
    {g_listNames[6], kLaststoryListTextures},  {g_listNames[7], kLaststoryListTextures},
    {g_listNames[8], kLaststoryListTextures},  {g_listNames[9], kLaststoryListTextures},
    {g_listNames[10], kLaststoryListTextures}, {g_listNames[11], kLaststoryListTextures},
    {g_listNames[12], kLaststoryListTextures}, {g_listNames[13], kLaststoryListTextures},
    {g_listNames[14], kLaststoryListTextures}, {g_listNames[15], kLaststoryListTextures},
    {g_listNames[16], kLaststoryListTextures}, {g_listNames[17], kLaststoryListTextures},
    {g_listNames[18], kLaststoryListTextures}, {g_listNames[19], kLaststoryListTextures},
    {g_listNames[20], kLaststoryListTextures},
};

// Fills entry n on first use and hands out the same address afterwards. If the sprite type is not
// there yet, the caller gets an empty entry and the next call tries again; n outside 0 to 2 gives
// null.
const EventSprite* LastStoryEffect(int32_t n) {
    static SpriteRecord records[kEffects] = {};
    static EventSprite sprites[kEffects] = {};
    if (n < 0 || n >= kEffects) return nullptr;
    if (sprites[n].sprite == nullptr) {
        if (const SpriteTypeDef* type = GetCommonSpriteType(kEffectTypes[n])) {
            records[n] = SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, type->texList, type->frames};
            sprites[n] = EventSprite{&records[n], type->frameCount};
        }
    }
    return &sprites[n];
}

void NyruPulseCreateA(int32_t heading, float x, float y, float z) {
    Create(&g_pulseA, NyruPulseInitA, heading, x, y, z);
}
void NyruPulseCreateB(int32_t heading, float x, float y, float z) {
    Create(&g_pulseB, NyruPulseInitB, heading, x, y, z);
}
void NyruPulseDeleteA() {
    Delete(&g_pulseA);
}
void NyruPulseDeleteB() {
    Delete(&g_pulseB);
}
void NyruPulseInitA(Task* task) {
    Install(task, NyruPulseExecA, NyruPulseUpdateA);
}
void NyruPulseInitB(Task* task) {
    Install(task, NyruPulseExecB, NyruPulseUpdateB);
}
void NyruPulseExecA(Task* task) {
    Exec(task);
}
void NyruPulseExecB(Task* task) {
    Exec(task);
}
void NyruPulseUpdateA(Task* task) {
    Update(task);
}
void NyruPulseUpdateB(Task* task) {
    Update(task);
}
Task* NyruPulseTaskA() {
    return g_pulseA;
}
Task* NyruPulseTaskB() {
    return g_pulseB;
}

void CutWreckParts() {
    OBJECT* root = GetCrashedPlaneObject();
    if (root == nullptr || root->child == nullptr) return;
    OBJECT* first = root->child;
    if (first->sibling == nullptr) return; // cut already: the saved link stays
    // The remaining siblings hang on this one pointer: with children a, b, c the root keeps a, and
    // b with c behind it stays reachable here.
    g_cutSiblings = first->sibling;
    first->sibling = nullptr;
}
