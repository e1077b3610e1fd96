/*
 * Emits water drops as separate tasks, each running down a path of points in the space of the body
 * part that path names. NyruDripInit fills the shared state in NyruDrips, the two emit calls
 * create the tasks, and NyruDripExec takes each drop through appearing, running and fading. The
 * part matrices link drops to the body: NyruDrawDripParts stores them, and the tasks draw with
 * whatever was stored last. Initialisation must come before emitting, and NyruDripRelease ends the
 * drawing by dropping the matrices.
 */
#include "bosses/nyrudrip.h"

#include "bosses/nyrubody.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>

NyruDripState NyruDrips = {};

namespace {

constexpr int32_t kDripLevel = 4;
constexpr int32_t kPhaseStep = 182;
constexpr float kBaseRate = 6.0f;
// A drip picks one of the sixteen entries evenly, so the repeats set the odds: 0.025 half the
// time, 0.03 a quarter, 0.04 and 0.05 an eighth each.
constexpr float kSizeFactors[16] = {0.025f, 0.025f, 0.025f, 0.025f, 0.03f, 0.03f, 0.04f, 0.05f,
                                    0.025f, 0.025f, 0.025f, 0.025f, 0.03f, 0.03f, 0.04f, 0.05f};
constexpr int8_t kAppearFrames = 15, kFadeFrames = 8;
// Appearing grows the drop from 0.1 to 0.1 + 15 * 0.06 = 1.0, then running holds 0.85. Fading
// draws seven frames, down to 0.0625; the eighth frees the task before the size would turn
// negative.
constexpr float kGrowStart = 0.1f, kGrowStep = 0.06f, kGrowRunning = 0.85f, kFadeStep = 0.1125f;
constexpr float kDegrees30 = 30.0f * 65536.0f / 360.0f;
constexpr int32_t kSpriteFlags = 0x32, kLateFlags = 4;
constexpr int32_t kBlendSource = 8, kBlendDest = 6;

enum : uint8_t { kDripStart = 0, kDripAppear = 1, kDripRun = 2, kDripFade = 3 };

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The one sprite is shared by the drips, so its scale must be set before each draw.
SpriteRecord* DripSprite() {
    static SpriteAnimEntry entry{16, 16, 8, 8, 0, 0, 255, 255, 28}; // "drop" of the effect list
    static SpriteRecord sprite{{0, 0, 0}, 1, 1, 0, nullptr, &entry};
    sprite.texList = GetNyruArt()->effects;
    return &sprite;
}

NyruDrip* Record(const Task* task) {
    return static_cast<NyruDrip*>(task->work != nullptr ? task->work->user0.p : nullptr);
}

void DripDestroy(Task* task) {
    if (NyruDrip* d = Record(task)) GameFree(d);
    task->work->user0.p = nullptr;
}

// The phase steps even when there are no paths. Each entry point passes its own counter, so one
// does not speed up the other's cycle.
int32_t Emit(int32_t& phase) {
    const NyruDripState& s = NyruDrips;
    phase += kPhaseStep;
    if (s.pathCount <= 0 || s.paths == nullptr) return 0;
    const int32_t n = NyruDripCount(phase, Random(), 0.0f);
    const int32_t count = n >= 0 ? n : NyruDripCount(phase, 0.0f, Random());
    for (int32_t i = 0; i < count; ++i) {
        const int32_t path = std::min(static_cast<int32_t>(Random() * float(s.pathCount)), s.pathCount - 1);
        Task* task = CreateTask(kTaskFlagTaskWork, kDripLevel, NyruDripExec);
        if (task == nullptr) return i;
        auto* d = static_cast<NyruDrip*>(GameCalloc(1, sizeof(NyruDrip)));
        // The destructor is not set yet, so the record is freed by hand here. Two points are the
        // least that NyruDripPathPoint can read.
        if (d == nullptr || s.paths[path].pointCount < 2 || s.paths[path].points == nullptr) {
            if (d != nullptr) GameFree(d);
            FreeTask(task);
            continue;
        }
        d->state = kDripStart;
        d->path = static_cast<int8_t>(path);
        d->points = s.paths[path].points;
        task->work->user0.p = d;
        task->destructor = DripDestroy;
    }
    return count;
}

} // namespace

int32_t NyruDripCount(int32_t phase, float r, float fresh) {
    const float rate = NyruDrips.baseRate + NyruDrips.boost;
    const int32_t n = static_cast<int32_t>(r * rate * hxSin(phase));
    if (n >= 0) return n;
    return -static_cast<int32_t>(fresh * rate * hxSin(phase));
}

// Five points give 3.25, where the blend is centred on index 3 and uses the last three points.
float NyruDripEnd(int32_t pointCount) {
    return float(pointCount - 3) + 1.25f;
}

VECTOR NyruDripPathPoint(const float (*points)[3], int32_t count, float t) {
    // The three points around index i = trunc(t + 0.5): i - 1, i and i + 1, shifted to stay inside.
    const int32_t i = static_cast<int32_t>(t + 0.5f);
    const float d = t - float(i);
    // A two-point path has mid = 1, and the third point below then repeats the last one instead of
    // reading past the end.
    const int32_t mid = std::clamp(i, 1, std::max(count - 2, 1));
    // The weights add up to 1 for any d; at d = 0 they are 0.5, 0.5 and 0, halfway between the
    // first two points.
    const float w0 = 0.5f * (1.0f - d) * (1.0f - d), w1 = d * (1.0f - d) + 0.5f, w2 = 0.5f * d * d;
    const float* a = points[mid - 1];
    const float* b = points[mid];
    const float* c = points[std::min(mid + 1, count - 1)];
    return VECTOR{a[0] * w0 + b[0] * w1 + c[0] * w2, a[1] * w0 + b[1] * w1 + c[1] * w2,
                  a[2] * w0 + b[2] * w1 + c[2] * w2};
}

// The reset overwrites partMatrices without freeing it, so NyruDripRelease must run before a
// second call. The path and part arrays are kept by pointer and must outlive the drips.
void NyruDripInit(TaskWork* work, NyruBody* body, const NyruDripDesc* desc) {
    NyruDripState& s = NyruDrips;
    s = NyruDripState{};
    s.owner = work;
    s.body = body;
    s.baseRate = kBaseRate;
    if (desc == nullptr) return;
    s.scale = desc->scale == 0.0f ? 1.0f : desc->scale;
    s.paths = desc->paths;
    s.parts = desc->parts;
    s.pathCount = desc->pathCount;
    s.partMatrices = static_cast<MATRIX*>(GameCalloc(desc->partCount, sizeof(MATRIX)));
    s.partCount = s.partMatrices != nullptr ? desc->partCount : 0;
    for (int32_t i = 0; i < s.partCount; ++i)
        hxUnitMatrix(&s.partMatrices[i]);
}

// Paths and their count stay, so living drips keep stepping and free themselves at their end,
// undrawn.
void NyruDripRelease() {
    if (NyruDrips.partMatrices != nullptr) GameFree(NyruDrips.partMatrices);
    NyruDrips.partMatrices = nullptr;
    NyruDrips.partCount = 0;
    NyruDrips.owner = nullptr;
    NyruDrips.body = nullptr;
}

void NyruSetDripBoost(float boost) {
    NyruDrips.boost = boost;
}

int32_t NyruDripEmit() {
    return Emit(NyruDrips.phase[0]);
}

void NyruDrawDripParts() {
    NyruDripState& s = NyruDrips;
    for (int32_t i = 0; i < s.partCount; ++i) {
        const NyruDripPart& p = s.parts[i];
        hxPushCurrentMatrix();
        MATRIX node{};
        // Without a node matrix the part is placed from the body's matrix alone.
        if (GetMotionNodeMatrix(p.node, &node) != 0) hxMultiplyMatrix(nullptr, &node);
        hxTranslate(nullptr, p.offset[0], p.offset[1], p.offset[2]);
        if (p.rotation[0] != 0) hxRotateX(nullptr, p.rotation[0]);
        if (p.rotation[1] != 0) hxRotateY(nullptr, p.rotation[1]);
        if (p.rotation[2] != 0) hxRotateZ(nullptr, p.rotation[2]);
        s.partMatrices[i] = *hxCurrentMatrix();
        hxPopMatrix1();
    }
}

void NyruDripEmitAndDrawParts() {
    Emit(NyruDrips.phase[1]);
    NyruDrawDripParts();
}

void NyruDripExec(Task* task) {
    NyruDrip* d = Record(task);
    const NyruDripState& s = NyruDrips;
    // Checked on each frame because the state can be reset under living drips: with a path count
    // of 0 they free themselves here.
    if (d == nullptr || d->path < 0 || d->path >= s.pathCount) {
        FreeTask(task);
        return;
    }
    const NyruDripPath& path = s.paths[d->path];
    switch (d->state) {
    case kDripStart: {
        d->t = Random() * 0.15f - 0.5f;
        const float* first = d->points[0];
        const float* last = d->points[path.pointCount - 1];
        const float span = std::fabs(last[0] + last[1] - first[1] - first[0]);
        // The floor of 0.001 prevents a division by zero when the ends' x + y sums match. A span
        // of 2 and a random 0.5 give 0.17 / 2 = 0.085 a frame, times the scale.
        d->speed = (Random() * 0.18f + 0.08f) / std::max(span, 0.001f) * s.scale;
        d->end = NyruDripEnd(path.pointCount);
        d->counter = kAppearFrames;
        d->wobbleStep = static_cast<int32_t>((Random() * 0.8f + 0.2f) * kDegrees30);
        d->amplitude = Random() * 0.1f + 0.05f;
        d->sizeFactor = kSizeFactors[std::min(static_cast<int32_t>(Random() * 16.0f), 15)];
        d->grow = kGrowStart;
        d->state = kDripAppear;
        [[fallthrough]];
    }
    case kDripAppear:
        d->t += d->speed;
        d->grow += kGrowStep;
        if (--d->counter <= 0) d->state = kDripRun;
        break;
    case kDripRun:
        d->t += d->speed;
        if (d->t >= d->end) {
            d->counter = kFadeFrames;
            d->state = kDripFade;
        }
        d->wobbleAngle += d->wobbleStep;
        d->grow = kGrowRunning;
        break;
    case kDripFade:
        d->grow -= kFadeStep;
        if (--d->counter <= 0) {
            FreeTask(task);
            return;
        }
        break;
    default:
        break;
    }
    // Tested after the state step, so a hidden drip keeps moving and ageing. Parts numbered 64 or
    // more have no hide entry.
    const bool hidden = path.part >= 0 && path.part < kNyruDripHiddenParts && s.hidden[path.part] != 0;
    if (DrawsSkipped() || hidden || s.partMatrices == nullptr || path.part < 0 || path.part >= s.partCount ||
        (s.body != nullptr && (s.body->bodyFlags & NyruBodyHideDrips) != 0))
        return;
    VECTOR p = NyruDripPathPoint(d->points, path.pointCount, d->t);
    p.x += hxSin(d->wobbleAngle) * d->grow * d->amplitude;
    p.z += hxCos(d->wobbleAngle) * d->grow * d->amplitude;
    const float k = s.scale * d->sizeFactor;
    SpriteRecord* sprite = DripSprite();
    // Width follows the sine and height the cosine, so the drop squashes and stretches as it
    // circles; at grow 0.85 each runs from 0.55 to 1.15 before k.
    sprite->sx = (hxSin(d->wobbleAngle) * 0.3f + d->grow) * k;
    sprite->sy = (hxCos(d->wobbleAngle) * 0.3f + d->grow) * k;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    SetMaterialARGB(0.8f, 1.0f, 1.0f, 1.0f);
    hxPushMatrix(&s.partMatrices[path.part]);
    hxTranslate(nullptr, p.x, p.y, p.z);
    LateDrawSprite3D(sprite, 0, kSpriteFlags, kLateFlags);
    hxPopMatrix1();
    ResetMaterialColor();
}
