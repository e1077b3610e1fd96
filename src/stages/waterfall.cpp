/*
 * Draws the curtain from a per-frame copy of its model whose texture coordinates are shifted by a
 * frame counter. InitWaterfall hands the task over to WaterfallExec, which draws and then counts;
 * the display routine draws without counting. ScrolledModelSize and CopyScrolledModel must lay the
 * block out alike, as the first sizes what the second fills.
 */
#include "stages/waterfall.h"

#include "content/tolviskcourseart.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

// 1200 squared.
constexpr float kRangeSq = 1440000.0f;
constexpr uint32_t kWaterfallControlFlags = 16;
constexpr uint32_t kFallSpeedBias = 8;

// The number of texture coordinate pairs of a polygon set: one per corner.
size_t UvCount(const MESHSET& set) {
    switch (set.typeMat & kMeshKindMask) {
    case kMeshTriangles:
        return static_cast<size_t>(set.count) * 3;
    case kMeshQuads:
        return static_cast<size_t>(set.count) * 4;
    default: {
        // Polygons and strips: a header word (the length in bits 0-13) before each one's corners.
        size_t n = 0, at = 0;
        // With the index words 3, a, b, c, 4, a, b, c, d and a count of 2, the walk reads the
        // headers at 0 and 4 and returns 7. The mask drops the header's two top bits, which are
        // not part of the length.
        for (uint16_t i = 0; i < set.count; ++i) {
            const size_t len = static_cast<size_t>(set.indices[at] & 0x3FFF);
            n += len;
            at += len + 1;
        }
        return n;
    }
    }
}

// Keeps each part of the block aligned for any type; with an alignment of 16, 20 becomes 32 and 32
// stays 32.
size_t RoundUp(size_t n) {
    return (n + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
}

} // namespace

// A fall speed of 2 moves 10 a frame, so frame 26 gives 260, which wraps to 4. The wrap does not
// show, because 256 is one whole texture.
uint8_t WaterfallScroll(uint8_t fallSpeed, uint32_t counter) {
    return static_cast<uint8_t>((fallSpeed + kFallSpeedBias) * counter);
}

size_t ScrolledModelSize(const MODEL* model) {
    if (model == nullptr || model->meshsets == nullptr) return 0;
    size_t n = RoundUp(sizeof(MODEL)) + RoundUp(sizeof(MESHSET) * model->meshsetCount);
    for (uint16_t i = 0; i < model->meshsetCount; ++i)
        if (model->meshsets[i].uvs != nullptr) n += RoundUp(sizeof(MESHSET_UV) * UvCount(model->meshsets[i]));
    return n;
}

// The copy is shallow apart from the sets and their coordinates: its other pointers still lead to
// the source's data, so the source must outlive it. The block must hold ScrolledModelSize bytes
// and be aligned for any type.
MODEL* CopyScrolledModel(const MODEL* model, void* block, uint8_t scroll) {
    if (model == nullptr || model->meshsets == nullptr || block == nullptr) return nullptr;
    auto* at = static_cast<unsigned char*>(block);
    auto* copy = new (at) MODEL(*model);
    at += RoundUp(sizeof(MODEL));
    auto* sets = reinterpret_cast<MESHSET*>(at);
    at += RoundUp(sizeof(MESHSET) * model->meshsetCount);
    for (uint16_t i = 0; i < model->meshsetCount; ++i) {
        const MESHSET& from = model->meshsets[i];
        new (&sets[i]) MESHSET(from);
        // A copy has no prepared buffers of its own: the renderer must read its coordinates.
        sets[i].buffer = nullptr;
        if (from.uvs == nullptr) continue;
        const size_t n = UvCount(from);
        auto* uvs = reinterpret_cast<MESHSET_UV*>(at);
        at += RoundUp(sizeof(MESHSET_UV) * n);
        for (size_t k = 0; k < n; ++k)
            uvs[k] = {from.uvs[k].u, static_cast<int16_t>(from.uvs[k].v - scroll)};
        sets[i].uvs = uvs;
    }
    copy->meshsets = sets;
    return copy;
}

void InitWaterfall(Task* task) {
    // Out of range the handover is skipped, so the counter starts only with the first call in
    // range.
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    task->display = DrawWaterfall;
    task->exec = WaterfallExec;
    task->destructor = [](Task*) {};
    task->work->userWord = 0;
}

void WaterfallExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    DrawWaterfall(task);
    // Counted as unsigned, so it wraps from 65535 to 0; 65536 is a multiple of 256, so the scroll
    // runs on without a jump.
    task->work->userWord = static_cast<int16_t>(static_cast<uint16_t>(task->work->userWord) + 1);
}

void DrawWaterfall(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    MODEL* model = GetWaterfallModel();
    SetLevelTexList();
    SaveControlFlags();
    DisableControlFlags(~0u);
    EnableControlFlags(kWaterfallControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x + 1.0f, w->scale.y + 1.0f, w->scale.z + 1.0f);
    // An upper bound for the drawn scale even when a component is negative: -0.5 is drawn at 0.5
    // and bounded by 1.5.
    const float clip =
        GetMaxScale(std::fabs(w->scale.x) + 1.0f, std::fabs(w->scale.y) + 1.0f, std::fabs(w->scale.z) + 1.0f);
    void* block = late_alloca(ScrolledModelSize(model));
    MODEL* copy = CopyScrolledModel(model, block,
                                    WaterfallScroll(kWaterfallFallSpeed, static_cast<uint16_t>(w->userWord)));
    LateDrawModelClip(copy != nullptr ? copy : model, 0, clip);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
}
