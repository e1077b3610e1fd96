/*
 * Builds and runs a three-level tree of tasks: the placed object owns assemblies, and each
 * assembly owns a grid of blocks kept in a heap list. The top task's range check comes first in
 * its frame, and each level then runs its children. An assembly looks for falling neighbours
 * before its blocks move, so a collapse spreads on the counters left by the previous frame. A
 * block goes from intact through shaking to falling, or straight to falling when a neighbour
 * brings it down, and ends in the gone mode. Blocks share their assembly's touched counter, which
 * makes the standing ones tremble together.
 */
#include "stages/kaldrethsteps.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/kaldreth.h"
#include "content/kaldrethmachineart.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/footprints.h"
#include "stages/kaldrethobjects.h"
#include "stages/levelstate.h"
#include "stages/topplerocks.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

// The square of 550.
constexpr float kRangeSq = 302500.0f;
constexpr float kRowPitch = 20.0f;
constexpr float kGroupPitch = 60.0f;
constexpr int32_t kGroupRows = 3;
// Offsets of one group of three rows, uneven in x and y. The rows lie about 20 apart in z, so
// shifting the next group by 60 carries on the same spacing.
constexpr VECTOR kLayout[kGroupRows][kStepColumns] = {
    {{-14, -6, 20}, {-4, -7, 18}, {6, -7, 20}, {15, -8, 20}},
    {{-15, -7, 0}, {-4, -7, -1}, {4, -7, 0}, {15, -7, 0}},
    {{-15, -7, -20}, {-6, -7, -20}, {4, -7, -20}, {15, -6, -19}},
};
constexpr int8_t kColumnCodes[kStepColumns] = {-4, -2, 2, 4};
constexpr int8_t kFirstRowCode = 3, kLastRowCode = -3;
constexpr uint32_t kHitKind = 4;
const CollisionShape kBlockShape{0,    ShapeBox, 0x77,  0,    0,        {0.0f, -2.0f, 0.0f},
                                 5.0f, 9.0f,     10.0f, 0.0f, {0, 0, 0}};
constexpr int32_t kShakeSound = 127;
constexpr int32_t kShakeFrames = 29; // shaking ends once the counter is above this
constexpr int32_t kFallFrames = 239; // a falling block is gone once the counter is above this
constexpr int32_t kSpreadAfter = 8;  // a neighbour falling longer than this brings the block down
constexpr float kDrag = 0.98f;
constexpr float kFallAccel = 0.10888889f;
constexpr float kSmokeChance = 0.1f, kSmokeSpread = 0.6f, kSmokeSize = 6.0f;
constexpr int32_t kJitterBase = 6600, kJitterRange = 14000;
constexpr float kWobbleChance = 0.005f;
constexpr int32_t kWobbleFrames = 20;
constexpr float kFlySpeed = 0.24f;
constexpr float kSpin = 768.0f;
constexpr float kDrawRadius = 10.0f;
constexpr float kJitterLift = 0.5f;
constexpr int32_t kShortageCell = (3 << 16) | 7;

float Random() {
    return StageRandomUnit();
}

int32_t Clamped(float value) {
    // Truncates before clamping: 3.9 becomes 3, an unset 0 becomes 1 and 80 becomes 50.
    return std::clamp(static_cast<int32_t>(value), 1, kStepMaxCount);
}

StepBlockMotion* MotionOf(const Task* block) {
    return static_cast<StepBlockMotion*>(block->work->user0.p);
}

int8_t ColumnCodeOf(const TaskWork* w) {
    // The cast to a signed byte restores negative codes: 0xFC reads back as -4.
    return static_cast<int8_t>(w->value & 0xFF);
}
int8_t RowCodeOf(const TaskWork* w) {
    return static_cast<int8_t>((w->value >> 8) & 0xFF);
}

bool FallingLongEnough(const Task* block) {
    const TaskWork* w = block->work;
    // The counter means time spent falling only in this sub-mode; while shaking, the same field
    // counts shaken frames. A block that is gone no longer passes the fall on.
    return w->mode == kStepBlockActive && w->subMode == kStepBlockFalling &&
           static_cast<uint16_t>(w->userWord) > kSpreadAfter;
}

// The gone state: no collision, no drawing, no motion; the task stays until its assembly is freed.
void SetGone(Task* task) {
    task->work->mode = kStepBlockGone;
    task->display = nullptr;
}

void BreakStepExec2(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    RunChildTasks(task);
}

} // namespace

int8_t StepColumnCode(int32_t column) {
    return column >= 0 && column < kStepColumns ? kColumnCodes[column] : 0;
}

int8_t StepRowCode(int32_t row, int32_t rows) {
    // Tested first, so a single row gets 3. Three rows get 3, 0, -3, but five rows get 3, 0, 0, 3,
    // 0, because the last row has its own code only within the first group.
    if (row % kGroupRows == 0) return kFirstRowCode;
    if (row == rows - 1 && row < kGroupRows) return kLastRowCode;
    return 0;
}

void BreakStepExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    task->display = nullptr;
    task->destructor = FreeChildTasksStub;
    task->work->mode = kTaskRunning;
    // Replacing the exec function makes this set-up run once; later frames only check the range
    // and run the children.
    task->exec = BreakStepExec2;
    CreateStepAssemblies(task);
}

void CreateStepAssemblies(Task* task) {
    const TaskWork* w = task->work;
    const int32_t assemblies = Clamped(w->scale.x);
    const int32_t rows = Clamped(w->scale.y);
    for (int32_t i = 0; i < assemblies; ++i) {
        // The assemblies join without a gap: with 5 rows they start at 0, -100 and -200. The first
        // one's last row then lies near -60 and the second one's first row near -80.
        const ChildTaskEntry table[] = {
            {StepAssemblyExec,
             kTaskFlagTaskWork,
             0,
             {0, 0, 0},
             {0.0f, 0.0f, -kRowPitch * float(rows * i)},
             0},
            {nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
        };
        // The row count must be in place before RunChildTasks below, because the assembly's first
        // run reads it from scale.y to build its blocks.
        if (Task* a = CreateChildTasksFromTable(table, task)) a->work->scale.y = float(rows);
    }
    RunChildTasks(task);
}

void StepAssemblyExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->display = nullptr;
        task->destructor = FreeStepBlockList;
        CreateStepBlocks(task);
        w->mode = kTaskRunning;
        return;
    }
    SpreadStepBreak(task);
}

void FreeStepBlockList(Task* task) {
    // The blocks go before the list that names them. Clearing the pointer and the row count
    // afterwards makes GetStepBlocks report an empty assembly.
    FreeChildTasks(task);
    if (task->work->user0.p != nullptr) GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
    task->work->userWord = 0;
}

void CreateStepBlocks(Task* task) {
    TaskWork* w = task->work;
    const int32_t rows = Clamped(w->scale.y);
    // Zeroed memory matters: a block that cannot be created leaves a null cell, which
    // SpreadStepBreak skips.
    auto** list = static_cast<Task**>(GameCalloc(static_cast<size_t>(kStepColumns * rows), sizeof(Task*)));
    if (list == nullptr) return; // no memory: the assembly stays empty
    w->user0.p = list;
    w->userWord = static_cast<int16_t>(rows);
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t inGroup = row % kGroupRows;
        const float groupOffset = -kGroupPitch * float(row / kGroupRows);
        for (int32_t column = 0; column < kStepColumns; ++column) {
            const VECTOR& o = kLayout[inGroup][column];
            // Each code is narrowed to an unsigned byte first, so the sign bits of a negative
            // column do not spill into the row's byte. Column -4 with row 3 packs to 0x03FC.
            const uint32_t codes = static_cast<uint8_t>(StepColumnCode(column)) |
                                   static_cast<uint32_t>(static_cast<uint8_t>(StepRowCode(row, rows))) << 8;
            const ChildTaskEntry table[] = {
                {StepBlockExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {o.x, o.y, o.z + groupOffset}, codes},
                {nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
            };
            Task* b = CreateChildTasksFromTable(table, task);
            if (b == nullptr) continue;
            // The index repeats with every group while the list position does not: row 4, column 2
            // gets id 6 but list entry 18. It is set before the blocks first run.
            b->work->id = static_cast<uint8_t>(kStepColumns * inGroup + column);
            list[row * kStepColumns + column] = b;
        }
    }
    RunChildTasks(task);
}

Task* const* GetStepBlocks(const Task* assembly, int32_t* count) {
    const TaskWork* w = assembly != nullptr ? assembly->work : nullptr;
    Task* const* list = w != nullptr ? static_cast<Task* const*>(w->user0.p) : nullptr;
    if (count != nullptr) *count = list != nullptr ? kStepColumns * w->userWord : 0;
    return list;
}

void SpreadStepBreak(Task* task) {
    int32_t count = 0;
    Task* const* list = GetStepBlocks(task, &count);
    const int32_t rows = count / kStepColumns;
    // Returns null outside the grid, so edge blocks need no special case and a fall cannot wrap
    // from one row into the next.
    const auto at = [&](int32_t i, int32_t j) -> Task* {
        return i >= 0 && i < rows && j >= 0 && j < kStepColumns ? list[i * kStepColumns + j] : nullptr;
    };
    for (int32_t i = 0; i < rows; ++i)
        for (int32_t j = 0; j < kStepColumns; ++j) {
            Task* b = at(i, j);
            if (b == nullptr || b->work->mode != kStepBlockActive) continue;
            // Only the four direct neighbours count, not the diagonals. A block brought down here
            // starts with its counter at 0, so it cannot bring down others in the same pass.
            // Calling this for a block already falling is harmless, as BreakStepBlock returns
            // early.
            for (Task* n : {at(i, j + 1), at(i, j - 1), at(i + 1, j), at(i - 1, j)})
                if (n != nullptr && FallingLongEnough(n)) BreakStepBlock(b);
        }
    RunChildTasks(task);
}

void StepBlockExec(Task* task) {
    switch (task->work->mode) {
    case kStepBlockSetUp:
        InitStepBlock(task);
        break;
    case kStepBlockActive:
        if (MotionOf(task) == nullptr) {
            SetGone(task); // without its motion record a block can neither move nor be drawn
            break;
        }
        DrawStepBlock(task);
        UpdateStepBlock(task);
        break;
    default:
        break;
    }
}

void InitStepBlock(Task* task) {
    TaskWork* w = task->work;
    w->mode = kStepBlockActive;
    w->userByte = 0;
    auto* m = static_cast<StepBlockMotion*>(GameCalloc(1, sizeof(StepBlockMotion)));
    if (m == nullptr) {
        DebugPrintString(kShortageCell, "Memory shortage");
        SetGone(task);
        return;
    }
    w->user0.p = m;
    task->display = DrawStepBlock;
    task->destructor = FreeMainWorkBlock;
    // Without a collision the block still works: it cannot be touched, but a falling neighbour can
    // bring it down.
    if (CreateCollision(task, &kBlockShape, 1, kHitKind) != 0)
        w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionHitNow);
}

void UpdateStepBlock(Task* task) {
    TaskWork* w = task->work;
    StepBlockMotion* m = MotionOf(task);
    // Runs in every state; an intact or shaking block stays put because its velocity is zero until
    // BreakStepBlock sets it.
    w->position = {w->position.x + m->velocity.x, w->position.y + m->velocity.y,
                   w->position.z + m->velocity.z};
    m->tumbleX += static_cast<int32_t>(m->spinX);
    m->tumbleZ += static_cast<int32_t>(m->spinZ);
    m->velocity = {m->velocity.x * kDrag, m->velocity.y * kDrag, m->velocity.z * kDrag};
    m->spinX *= kDrag;
    m->spinY *= kDrag;
    m->spinZ *= kDrag;
    uint16_t counter = static_cast<uint16_t>(w->userWord);
    switch (w->subMode) {
    case kStepBlockIntact:
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0) {
            w->subMode = kStepBlockShaking;
            counter = 0;
            // Counted on the assembly, where DrawStepBlock reads it for all its blocks.
            if (task->parent != nullptr) ++task->parent->work->userByte;
        }
        break;
    case kStepBlockShaking:
        PlaySEFollowTimed(kShakeSound, w, 1, 0, 30, w);
        if (++counter > kShakeFrames) {
            w->userWord = static_cast<int16_t>(counter);
            BreakStepBlock(task);
            // BreakStepBlock has just reset userWord to 0. Without reading it back, the store
            // after the switch would put 30 there, and the neighbours would fall at once instead
            // of after the delay.
            counter = static_cast<uint16_t>(w->userWord);
        }
        break;
    default:
        // Returning here also skips the collision registration below, so a block that is gone can
        // no longer be touched.
        if (counter > kFallFrames) {
            SetGone(task);
            return;
        }
        if (Random() < kSmokeChance) {
            const float u = 2.0f * Random() - 1.0f, v = 2.0f * Random() - 1.0f;
            const VECTOR puff{m->velocity.x + kSmokeSpread * u, m->velocity.y,
                              m->velocity.z + kSmokeSpread * v};
            CreateSmoke(&w->position, &puff, kSmokeSize);
        }
        // Together with the drag this levels off: the fall approaches about 5.44 units a frame
        // (0.10888889 / 0.02).
        m->velocity.y -= kFallAccel;
        ++counter;
        break;
    }
    w->userWord = static_cast<int16_t>(counter);
    // Adds 6600 to 20600 units, about 36 to 113 degrees, each frame, so the trembling is irregular
    // and each block has its own phase. The 16-bit field wraps with the full turn.
    m->jitter = static_cast<int16_t>(m->jitter + kJitterBase + static_cast<int32_t>(kJitterRange * Random()));
    if (w->collision != nullptr) {
        RegisterCollision(w);
        // The flag was read above, so clearing it now leaves only a hit made between this update
        // and the next to be seen.
        w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionHitNow);
    }
    if (w->userByte == 0) {
        if (Random() < kWobbleChance) {
            // The cast drops the fraction, so amplitudes are whole tenths of a unit, and a small
            // draw can leave one axis still.
            m->wobbleAmpX = static_cast<int8_t>(5.0f * (2.0f * Random() - 1.0f));
            m->wobbleAmpZ = static_cast<int8_t>(5.0f * (2.0f * Random() - 1.0f));
            w->userByte = kWobbleFrames;
        }
    } else {
        const int32_t d = w->userByte;
        if (d >= 2) {
            // The 20 frames cover three full sine turns, counting down. At 20 the angle is a whole
            // number of turns and the offset 0; at 15 it is 2.25 turns, which gives the full
            // amplitude. The last frame sets both offsets to 0 so that the block ends in its
            // place.
            const int32_t a = d * 0x10000 * 3 / kWobbleFrames;
            m->wobbleX = static_cast<int8_t>(m->wobbleAmpX * hxSin(a));
            m->wobbleZ = static_cast<int8_t>(m->wobbleAmpZ * hxSin(a));
        } else {
            m->wobbleX = m->wobbleZ = 0;
        }
        --w->userByte;
    }
}

void BreakStepBlock(Task* task) {
    TaskWork* w = task->work;
    StepBlockMotion* m = MotionOf(task);
    // A second break would reset the velocity and the fall counter, so a falling block is left
    // alone.
    if (m == nullptr || w->mode != kStepBlockActive || w->subMode == kStepBlockFalling) return;
    const float k1 = 0.7f + 0.3f * Random(), k2 = 0.7f + 0.3f * Random();
    const float k3 = 0.7f + 0.3f * Random(), k4 = 0.7f + 0.3f * Random();
    const float column = ColumnCodeOf(w), row = RowCodeOf(w);
    MATRIX t;
    hxUnitMatrix(&t);
    if (w->angle.z != 0) hxRotateZ(&t, w->angle.z);
    if (w->angle.x != 0) hxRotateX(&t, w->angle.x);
    if (w->angle.y != 0) hxRotateY(&t, w->angle.y);
    // The signed codes send blocks outwards: column -4, on the negative x side, leaves at 0.67 to
    // 0.96 units a frame towards negative x. There is no upward push; the fall comes from
    // UpdateStepBlock.
    const VECTOR d{k1 * column * kFlySpeed, 0.0f, k2 * row * kFlySpeed};
    hxTransformVector(&t, &d, &m->velocity);
    // Blocks roll the way they fly: sideways motion turns them about z and forward motion about x,
    // by at most 3072 units, about 17 degrees, a frame at first.
    m->spinZ = k3 * column * -kSpin;
    m->spinX = k4 * row * kSpin;
    w->subMode = kStepBlockFalling;
    // Restarts the shared counter as falling time, which both the spread to neighbours and the
    // block's removal measure.
    w->userWord = 0;
}

void DrawStepBlock(Task* task) {
    const TaskWork* w = task->work;
    const StepBlockMotion* m = MotionOf(task);
    if (m == nullptr || DrawsSkipped() || IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    hxPushCurrentMatrix();
    SetTexList(GetKaldrethArt().objectTexList);
    float lift = 0.0f;
    // One touched block is enough to make every block of the assembly that is not yet falling
    // tremble.
    const bool touched = task->parent != nullptr && task->parent->work->userByte != 0;
    if (w->subMode != kStepBlockFalling && touched) lift = hxSin(m->jitter) * kJitterLift;
    hxTranslate(nullptr, w->position.x + m->wobbleX / 10.0f, w->position.y + lift,
                w->position.z + m->wobbleZ / 10.0f);
    RotateAnglesZXY(&w->angle);
    // The tumble comes on top of the placed angles, which stay unchanged because BreakStepBlock
    // needs them for the flight direction.
    if (w->subMode == kStepBlockFalling) {
        hxRotateZ(nullptr, m->tumbleZ);
        hxRotateX(nullptr, m->tumbleX);
    }
    DrawModelClip(GetKaldrethMachineArt().stepBlocks[w->id % kStepBlockModels], 1.0f);
    hxPopMatrix1();
}
