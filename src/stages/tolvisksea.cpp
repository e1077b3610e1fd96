/*
 * Draws level 1's sea as rows of swaying, double-textured strips and runs the task that moves the
 * sea along with player 0 in acts 1 and 2. InitSeaStrips fills the shared strip headers from a
 * table, the task queues them on each frame, and DrawSeaStrip later reads the same headers when
 * the late drawing runs, stepping their texture sequence as it goes. The headers therefore hold
 * both layout and animation state and must stay valid until then. The last two functions pass
 * ripple requests on to the ripple task, if there is one.
 */
#include "stages/tolvisksea.h"

#include "content/tolvisk.h"
#include "fenwold/display.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "objects/specialdraw.h"
#include "player/player.h"
#include "render/draw3d.h"
#include "stagemode.h"
#include "stages/tolvisk.h"
#include "stages/tolviskripples.h"
#include "task.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int32_t kSeaKindAct1 = 2, kSeaKindAct2 = 3;
constexpr int32_t kSeaTaskLevel = 6;
constexpr uint16_t kSeaFlagsAct1 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint16_t kSeaFlagsAct2 = kTaskFlagTaskWork;
constexpr float kSeaDepthAct1 = -17952.0f, kSeaDepthAct2 = -37952.0f;
constexpr float kSecondStripRange = 3000.0f;
constexpr uint32_t kPhaseEvery = 5;
constexpr uint8_t kPhases = 10;
constexpr float kFollowStep = 25.0f;
constexpr float kFollowRate = 0.04f;
constexpr VECTOR kAct2NearPoint{6152.0f, -85.0f, 2383.0f};
constexpr float kAct2NearRadius = 300.0f;
constexpr int32_t kFirstHold = 4;
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kBlendSource = 8, kBlendDest = 10;
constexpr int32_t kSecondLayerTexture = 15;
constexpr int32_t kSwayRate = 64;

// The texture sequence: texture number and frames shown, ended by texture -1.
struct SequenceEntry {
    int32_t texture;
    uint8_t frames;
};
// The count is a hold that StepSequence runs down to 0 before moving on. An entry with 4 is
// therefore kept for five steps: the one that loads it and four that count down.
constexpr SequenceEntry kSequence[] = {
    {0, 4}, {1, 4}, {2, 4},  {3, 4},  {4, 4},  {5, 4},  {6, 4},  {7, 4},
    {8, 3}, {9, 2}, {10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {-1, 0},
};

// A strip of an act: base, copies, nodes, spacing between copies (also the quad side) and sway.
struct StripRow {
    float x, y, z;
    uint8_t repeats, nodes;
    float spacing, sway;
};
constexpr StripRow kStripRows[kTolviskActs][2] = {
    {{-3000.0f, 0.0f, -1000.0f, 90, 35, 128.0f, 40.0f}, {}},
    {{700.0f, -1.5f, -4850.0f, 60, 35, 128.0f, 40.0f}, {-630.0f, 540.0f, -2160.0f, 27, 23, 64.0f, 10.0f}},
    {{3500.0f, -1.5f, -500.0f, 30, 30, 128.0f, 20.0f}, {5845.0f, -105.0f, 2050.0f, 10, 10, 64.0f, 5.0f}},
};

void SetStrip(int32_t n, const StripRow& row, bool keepHeight) {
    QuadStripHeader& h = GetQuadStripTable().header[n];
    h.origin.x = row.x;
    // Act 0 keeps the height already in the header, because DrawSeaRipples writes it there.
    if (!keepHeight) h.origin.y = row.y;
    h.origin.z = row.z;
    h.userByte = row.repeats;
    h.count = row.nodes;
    h.size = row.spacing;
    h.userFloat = row.sway;
    // Gets only the strip's index, so the layout fields are filled in first.
    InitNodeStrip(n);
    h.userByte0 = 0;
    h.userByte1 = kFirstHold;
}

void ForgetSeaTask(Task* task) {
    // A task that no longer owns the slot leaves it alone.
    if (TolviskWork.seaTask == task) TolviskWork.seaTask = nullptr;
}

void InitSeaTask(Task* task, TaskFunc exec, TaskFunc display) {
    TaskWork* w = task->work;
    // The height is set once here; SeaTaskFollow later changes only x and z.
    w->position.y = kTolviskSeaHeight;
    w->value = 0;
    w->userByte = 0;
    w->subMode = 0;
    w->angle = {0, 0, 0};
    task->exec = exec;
    task->display = display;
    task->destructor = ForgetSeaTask;
}

float Follow(float at, float target) {
    // The cut is toward zero in both directions: from 100 toward 40, -2.4 becomes -2 and the
    // result is 50.
    return at + std::trunc((target - at) * kFollowRate) * kFollowStep;
}

// Steps 1 and 3 of both acts' execs: the texture phase of the act's sea model, then the move toward
// player 0.
void SeaTaskStep(Task* task) {
    TaskWork* w = task->work;
    // The phase moves every fifth frame, so the ten textures take 50 frames. It moves on even when
    // the act has no usable model.
    if (++w->value % kPhaseEvery == 0) {
        OBJECT* o = GetTolviskSeaPhaseObject(GetGameState().act);
        if (o != nullptr && o->model != nullptr && o->model->materialCount > 0) {
            MATERIAL& m = o->model->materials[0];
            // Only the low 16 bits hold the texture number; the upper half of the word is kept.
            m.texture = (m.texture & 0xFFFF0000u) | w->userByte;
        }
        w->userByte = static_cast<uint8_t>((w->userByte + 1) % kPhases);
    }
}

void SeaTaskFollow(Task* task) {
    VECTOR player{};
    if (GetPlayerHistory(0, 0, &player, nullptr) == 0) return;
    TaskWork* w = task->work;
    w->position.x = Follow(w->position.x, player.x);
    w->position.z = Follow(w->position.z, player.z);
}

void QueueStrips(float depth) {
    QuadStripTable& t = GetQuadStripTable();
    SetTexList(GetTolviskSeaTexList());
    LateDrawCallback(DrawSeaStrip, &t.header[0], depth, 0);
    // Strip 1 is queued only while the camera is within 3000 of its origin, both sides of the test
    // being squared.
    if (CameraDistanceSquared(&t.header[1].origin) < kSecondStripRange * kSecondStripRange)
        LateDrawCallback(DrawSeaStrip, &t.header[1], depth, 0);
}

// Steps a strip's texture sequence: the hold counts down; when it is out, the next entry and its frames.
void StepSequence(QuadStripHeader& h) {
    if (h.userByte1 != 0) {
        --h.userByte1;
        return;
    }
    ++h.userByte0;
    // The wrap comes before the frames are read, so the end marker's 0 is never used as a hold.
    if (h.userByte0 >= std::size(kSequence) || kSequence[h.userByte0].texture < 0) h.userByte0 = 0;
    h.userByte1 = kSequence[h.userByte0].frames;
}

} // namespace

void InitSeaStrips() {
    const int32_t act = GetGameState().act;
    if (act < 0 || act >= kTolviskActs) return;
    SetStrip(0, kStripRows[act][0], act == 0);
    // Act 0 has a single strip, so header 1 is not written for it.
    if (act != 0) SetStrip(1, kStripRows[act][1], false);
}

Task* CreateSeaTask(int32_t kind) {
    Task* t = nullptr;
    if (kind == kSeaKindAct1)
        t = CreateTask(kSeaFlagsAct1, kSeaTaskLevel, InitSeaTaskAct1);
    else if (kind == kSeaKindAct2)
        t = CreateTask(kSeaFlagsAct2, kSeaTaskLevel, InitSeaTaskAct2);
    // A kind other than 2 or 3 also ends here, with the slot unchanged.
    if (t == nullptr) return nullptr;
    KeepTaskPointer(&TolviskWork.seaTask);
    TolviskWork.seaTask = t;
    // The kind stays readable in mode, since InitSeaTask does not reset that field.
    t->work->mode = static_cast<uint8_t>(kind);
    return t;
}

void DestroySeaTask() {
    if (TolviskWork.seaTask == nullptr) return;
    DestroyTask(TolviskWork.seaTask);
    TolviskWork.seaTask = nullptr;
}

void InitSeaTaskAct1(Task* task) {
    InitSeaTask(task, SeaTaskExecAct1, DrawSeaAct1);
}

void InitSeaTaskAct2(Task* task) {
    InitSeaTask(task, SeaTaskExecAct2, DrawSeaAct2);
}

void SeaTaskExecAct1(Task* task) {
    SeaTaskStep(task);
    SeaTaskFollow(task);
    DrawSeaAct1(task);
}

void SeaTaskExecAct2(Task* task) {
    SeaTaskStep(task);
    // Worked out afresh on each frame, so it falls back to 0 as soon as the player leaves the
    // sphere.
    task->work->subMode = IsPlayerInSphere(&kAct2NearPoint, kAct2NearRadius) != 0 ? 1 : 0;
    SeaTaskFollow(task);
    DrawSeaAct2(task);
}

void DrawSeaAct1(Task*) {
    QueueStrips(kSeaDepthAct1);
}

void DrawSeaAct2(Task*) {
    QueueStrips(kSeaDepthAct2);
}

void DrawSeaStrip(void* header) {
    if (GetGameState().level != kTolviskLevel || header == nullptr) return;
    auto& h = *static_cast<QuadStripHeader*>(header);
    SetDepthCompare(kDepthLessEqual);
    SetZWriteByte(0);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    SetTexList(GetTolviskSeaTexList());
    hxPushCurrentMatrix();
    // The sequence advances once per call, so queueing a strip twice in a frame would run its
    // textures at double speed. It stands still during a pause.
    if (GetGameState().stageMode != kStageModePause) StepSequence(h);
    // The counter times 64 makes a full turn in 1024 frames. With a sway of 40 the strip slides up
    // to 40 units each way, along x and z together.
    const float s = hxSin(static_cast<int32_t>(GetMainLoopBlock().frameCounter * kSwayRate)) * h.userFloat;
    hxTranslate(nullptr, h.origin.x + s, h.origin.y, h.origin.z + s);
    hxPushCurrentMatrix();
    // Adds to the shift above, so this layer moves 1.5 times as far as the other and lies 1 lower.
    // At a sway of 40 they stand at 60 and 40, which makes the textures slide over each other.
    hxTranslate(nullptr, s * 0.5f, -1.0f, s * 0.5f);
    SetTexture(kSequence[h.userByte0 < std::size(kSequence) ? h.userByte0 : 0].texture);
    DrawNodeStripCopies(h);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    SetTexture(kSecondLayerTexture + h.strip);
    DrawNodeStripCopies(h);
    hxPopMatrix1();
    hxPopMatrix1();
    // Puts back the depth compare and depth writing changed at the top, for whatever is drawn
    // next.
    ResetDepthCompare();
    SetZWriteByte(1);
}

int32_t AddSeaRipple(float x, float z, float radius, float width, float amplitude) {
    if (TolviskWork.rippleTask == nullptr) return 0;
    AddRippleEntry(TolviskWork.rippleTask, x, z, radius, width, amplitude);
    // Means only that a ripple task exists: with 30 ripples listed nothing is added and the result
    // is still 1.
    return 1;
}

float GetSeaRippleHeight(float x, float z) {
    // Without a ripple task the height is 0, not the rest height of -1.5 that an empty list gives.
    if (TolviskWork.rippleTask == nullptr) return 0.0f;
    return GetRippleHeightAt(TolviskWork.rippleTask, x, z);
}
