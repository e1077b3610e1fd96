/*
 * Runs a list of expanding rings as the moving surface of act 0's sea, with the entries in
 * TolviskWork.ripples and their count in the ripple task's words. AddRippleEntry appends at the
 * count; SeaRippleExec then moves the mesh origin, flattens the mesh, has UpdateRipple add each
 * ring to the points near it, and closes the gaps left by spent entries. The origin must be set
 * before the rings are added, because ring centres are world positions while mesh points are
 * relative to it. GetRippleHeightAt sums the same ring terms straight from the list, without the
 * mesh.
 */
#include "stages/tolviskripples.h"

#include "content/tolvisk.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "objects/specialdraw.h"
#include "player/player.h"
#include "stages/tolvisk.h"
#include "stages/tolvisksea.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// A ripple entry's fields.
enum : int32_t {
    kRippleX = 0,
    kRippleZ = 1,
    kRippleAmplitude = 2,
    kRippleRadius = 3,
    kRippleWidth = 4,
    kRippleTime = 5
};
constexpr float kRingAngleScale = 150.0f; // distance to 16-bit angle: one wavelength is a whole turn
constexpr int32_t kMeshSide = kTolviskSeaMeshSide;
constexpr float kMeshReach = 500.0f;
constexpr float kMeshToColumn = 1.0f / kTolviskSeaMeshSpacing;
constexpr float kGrowth = 8.0f;
constexpr float kFade = 0.985f;
constexpr float kInnerSquare = 0.707106f;
constexpr float kBandTrim = kTolviskSeaMeshSpacing;
constexpr float kNormalLift = 0.2f;
constexpr float kFollowStep = 25.0f, kFollowRate = 0.04f;
constexpr float kSwellAmplitude = 3.0f, kSwellBase = 2.5f, kSinkRate = 0.1f;
constexpr int32_t kSwellRate = 2048;
constexpr float kSeaOverlayDepth = -17952.0f;
constexpr int32_t kAct = 0;

// The origin of the mesh this frame (the ring terms are in world distances).
float g_meshX = 0.0f, MeshZ = 0.0f;

TaskWord* Words(const Task* task) {
    return task != nullptr && task->work3 != nullptr ? task->work3->block[0].words : nullptr;
}

// The ring term of a ripple at distance d from its centre: 0 outside the ring.
float RingTerm(const float* r, float d) {
    // Until the radius exceeds the width the inner edge is held at 0, so a young ripple is a full
    // disc.
    const float inner = std::max(r[kRippleRadius] - r[kRippleWidth], 0.0f);
    if (d <= inner || d >= r[kRippleRadius]) return 0.0f;
    // The phase is counted inward from the outer edge, where the sine is 0, so the rim meets flat
    // water without a step. A quarter wavelength inside it (about 109 units) the angle is -16384
    // and the term is -2 times the amplitude.
    return 2.0f * r[kRippleAmplitude] * hxSin(static_cast<int32_t>((d - r[kRippleRadius]) * kRingAngleScale));
}

// Turns a mesh coordinate into a row or column index, coordinate 0 falling at kMeshSide / 2. The
// result can equal kMeshSide, which is valid only as a loop bound, never as an index.
int32_t Column(float v, bool high) {
    const float c = (high ? std::ceil(v * kMeshToColumn) : std::floor(v * kMeshToColumn)) + kMeshSide / 2;
    return static_cast<int32_t>(std::clamp(c, 0.0f, static_cast<float>(kMeshSide)));
}

void ApplyRect(const float* ripple, float x0, float z0, float x1, float z1) {
    const float rect[4] = {x0, z0, x1, z1};
    ApplyRippleToMesh(ripple, rect);
}

// Clears the slot only while it still holds this task, so a late destructor cannot drop a newer
// ripple task.
void ForgetRippleTask(Task* task) {
    if (TolviskWork.rippleTask == task) TolviskWork.rippleTask = nullptr;
}

// Moves by whole steps of 25 and can take several at once: from 0 toward 60, 2.4 is cut to 2 and
// the result is 50. A gap under 25 leaves the origin where it is.
float Follow(float at, float target) {
    return at + std::trunc((target - at) * kFollowRate) * kFollowStep;
}

} // namespace

void InitSeaRippleTask(Task* task) {
    TaskWord* words = Words(task);
    if (words == nullptr) {
        DestroyTask(task);
        return;
    }
    words[RippleWordCount].i = 0;
    words[RippleWordSeaHeight].f = kSeaRestHeight;
    MODEL* mesh = GetTolviskSeaMesh();
    for (uint32_t i = 0; i < mesh->pointCount; ++i)
        mesh->points[i].y = 0.0f;
    task->exec = SeaRippleExec;
    task->display = DrawSeaRipples;
    task->destructor = ForgetRippleTask;
}

void SeaRippleExec(Task* task) {
    TaskWord* words = Words(task);
    if (GetGameState().act != kAct) {
        // The slot lets go at once, so nothing adds to a task on its way out.
        if (TolviskWork.rippleTask == task) TolviskWork.rippleTask = nullptr;
        DestroyTask(task);
    }
    VECTOR player{};
    if (GetPlayerHistory(0, 0, &player, nullptr) != 0) {
        words[RippleWordOriginX].f = Follow(words[RippleWordOriginX].f, player.x);
        words[RippleWordOriginZ].f = Follow(words[RippleWordOriginZ].f, player.z);
    }
    g_meshX = TolviskWork.meshOriginX = words[RippleWordOriginX].f;
    MeshZ = TolviskWork.meshOriginZ = words[RippleWordOriginZ].f;
    MODEL* mesh = GetTolviskSeaMesh();
    for (uint32_t i = 0; i < mesh->pointCount; ++i)
        mesh->points[i].y = 0.0f;
    int32_t n = std::clamp(words[RippleWordCount].i, 0, kTolviskRipples);
    for (int32_t i = 0; i < n; ++i)
        UpdateRipple(TolviskWork.ripples[i]);
    // Has to follow the ripple loop, as it reads the finished heights. Only y changes: a point
    // raised by 2 gets a normal y of 1.4.
    for (uint32_t i = 0; i < mesh->pointCount; ++i)
        mesh->normals[i].y = 1.0f + kNormalLift * mesh->points[i].y;
    // Closes the gaps in place and keeps the order, so the live entries stay at the front, where
    // AddRippleEntry and GetRippleHeightAt expect them.
    int32_t kept = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (TolviskWork.ripples[i][kRippleTime] <= 0.0f) continue;
        if (kept != i) std::copy_n(TolviskWork.ripples[i], 6, TolviskWork.ripples[kept]);
        ++kept;
    }
    words[RippleWordCount].i = n = kept;
    DrawSeaRipples(task);
}

void DrawSeaRipples(Task* task) {
    TaskWord* words = Words(task);
    if (words == nullptr) return;
    float& height = words[RippleWordSeaHeight].f;
    // The counter times 2048 makes a full turn in 32 frames, so the height swings between -0.5 and
    // 5.5. With an empty list it sinks from wherever it stood, taking at most about 70 calls to
    // reach rest.
    if (words[RippleWordCount].i > 0)
        height = kSwellAmplitude * hxSin(static_cast<int32_t>(GetMainLoopBlock().frameCounter * kSwellRate)) +
                 kSwellBase;
    else
        height = std::max(height - kSinkRate, kSeaRestHeight);
    // The sea overlay at the height.
    QuadStripHeader& strip = GetQuadStripTable().header[0];
    // In act 0 this is what sets strip 0's height; InitSeaStrips leaves that field alone there.
    strip.origin.y = height;
    LateDrawCallback(DrawSeaStrip, &strip, kSeaOverlayDepth, 0);
}

void UpdateRipple(float* r) {
    r[kRippleRadius] += kGrowth;
    const float cx = r[kRippleX] - g_meshX, cz = r[kRippleZ] - MeshZ;
    const float R = r[kRippleRadius];
    const float inner = R - r[kRippleWidth];
    // The inner square's corners lie on the inner circle (0.707 is half the square root of 2), so
    // the points skipped would get a term of 0 anyway. For an edge between two rows, the
    // one-spacing trim makes the side bands start on the row after the upper band's last, so no
    // row is added twice.
    if (inner > 0.0f) {
        // Four bands around the untouched inner square; the side bands stop short of the others' rows.
        const float q = inner * kInnerSquare;
        ApplyRect(r, cx - R, cz - R, cx + R, cz - q);
        ApplyRect(r, cx - R, cz + q, cx + R, cz + R);
        ApplyRect(r, cx - R, cz - q + kBandTrim, cx - q, cz + q - kBandTrim);
        ApplyRect(r, cx + q, cz - q + kBandTrim, cx + R, cz + q - kBandTrim);
    } else {
        ApplyRect(r, cx - R, cz - R, cx + R, cz + R);
    }
    r[kRippleAmplitude] *= kFade;
    r[kRippleTime] -= 1.0f;
}

void ApplyRippleToMesh(const float* r, const float* rect) {
    // A ring wholly off the mesh costs nothing here, yet its entry still grows and ages in
    // UpdateRipple.
    if (rect[0] > kMeshReach || rect[2] < -kMeshReach || rect[1] > kMeshReach || rect[3] < -kMeshReach)
        return;
    const int32_t c0 = Column(rect[0], false), c1 = Column(rect[2], true);
    const int32_t r0 = Column(rect[1], false), r1 = Column(rect[3], true);
    MODEL* mesh = GetTolviskSeaMesh();
    const float cx = r[kRippleX] - g_meshX, cz = r[kRippleZ] - MeshZ;
    for (int32_t row = r0; row < r1; ++row)
        for (int32_t col = c0; col < c1; ++col) {
            VECTOR& p = mesh->points[row * kMeshSide + col];
            const float dx = p.x - cx, dz = p.z - cz;
            p.y += RingTerm(r, std::sqrt(dx * dx + dz * dz));
            ++TolviskWork.meshUpdates;
        }
}

void AddRippleEntry(Task* task, float x, float z, float radius, float width, float amplitude) {
    TaskWord* words = Words(task);
    if (words == nullptr) return;
    const int32_t n = words[RippleWordCount].i;
    if (n < 0 || n >= kTolviskRipples) return;
    float* r = TolviskWork.ripples[n];
    r[kRippleX] = x;
    r[kRippleZ] = z;
    r[kRippleAmplitude] = amplitude;
    // Stored in world units: a radius of 0.5 wavelengths becomes about 218. UpdateRipple grows the
    // entry by 8 before its first drawing.
    r[kRippleRadius] = radius * kRippleWavelength;
    r[kRippleWidth] = width * kRippleWavelength;
    r[kRippleTime] = static_cast<float>(kRippleLife);
    words[RippleWordCount].i = n + 1;
}

float GetRippleHeightAt(const Task* task, float x, float z) {
    const TaskWord* words = Words(task);
    if (words == nullptr) return 0.0f;
    const int32_t n = std::clamp(words[RippleWordCount].i, 0, kTolviskRipples);
    float height = kSeaRestHeight;
    for (int32_t i = 0; i < n; ++i) {
        const float* r = TolviskWork.ripples[i];
        const float dx = x - r[kRippleX], dz = z - r[kRippleZ];
        height += RingTerm(r, std::sqrt(dx * dx + dz * dz));
    }
    return height;
}
