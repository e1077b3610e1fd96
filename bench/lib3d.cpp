// Matrix stack and motion evaluation throughput, reported as nodes per 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "lib3d/matrix.h"
#include "lib3d/motion.h"

namespace {

// Each benchmark sets up the shared matrix stack, reads the clock, counts the nodes its loop
// handles and passes the count and start time to Report. One runs a single push, transform and pop
// per iteration; the other two walk the 32-node chain built by Rig, with one motion or with a
// blend of two. Setup comes before the clock is read, so it stays out of the figure.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kNodes = 32;
constexpr int kKeys = 60;

// A chain of nodes (each the child of the one before) with position, angle and scale keys.
struct Rig {
    std::vector<OBJECT> nodes = std::vector<OBJECT>(kNodes);
    std::vector<KEY_VECTOR> positions;
    std::vector<KEY_ANGLE> angles;
    std::vector<KEY_VECTOR> scales;
    std::vector<MOTION_KEYS> tracks;
    MOTION motion{};

    // The tracks hold raw pointers into the key vectors, so these are filled completely before
    // data() is taken; a later push_back could move the keys away. The nodes vector has its full
    // size from the start for the same reason, and the last node keeps a null child, which ends
    // the chain. All nodes share the same three key arrays.
    Rig() {
        for (int k = 0; k < kKeys; ++k) {
            const uint32_t f = static_cast<uint32_t>(k * 2);
            positions.push_back({f, 0.1f * k, 1.0f, -0.5f * k});
            angles.push_back({f, k * 300, -k * 170, k * 90});
            scales.push_back({f, 1.0f, 1.0f + 0.01f * k, 1.0f});
        }
        for (int n = 0; n < kNodes; ++n) {
            nodes[n].scl = {1, 1, 1};
            if (n + 1 < kNodes) nodes[n].child = &nodes[n + 1];
            tracks.push_back({positions.data(), kKeys});
            tracks.push_back({angles.data(), kKeys});
            tracks.push_back({scales.data(), kKeys});
        }
        motion = {tracks.data(), static_cast<uint32_t>(kKeys * 2),
                  kMotionPosition | kMotionAngles | kMotionScale, 3};
    }
};

MATRIX g_stack[128];

using Clock = std::chrono::steady_clock;

// Nodes handled per 1/60 s at the measured speed (a plain figure, not a rate per second).
void Report(benchmark::State& state, int64_t nodes, Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // For example, 32000 nodes in 0.01 s give 32000 / 0.01 / 60, about 53333 nodes.
    if (seconds > 0)
        state.counters["nodes_per_16.7ms"] = static_cast<double>(nodes) / seconds * kFrameSeconds;
}

void BM_MatrixStackNode(benchmark::State& state) {
    hxInitMatrixStack(g_stack, 128, 0);
    const VECTOR pos{1, 2, 3}, scl{1.5f, 1.5f, 1.5f}, point{4, 5, 6};
    int64_t nodes = 0;
    const Clock::time_point start = Clock::now();
    int32_t a = 0;
    for (auto _ : state) {
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&pos);
        hxRotateXYZ(nullptr, a, a * 3, a * 7);
        hxScaleCurrentV(&scl);
        VECTOR out;
        hxTransformPoint(nullptr, &point, &out);
        benchmark::DoNotOptimize(out);
        // The pop matches the push above, so the stack depth does not grow with the iteration
        // count.
        hxPopMatrix1();
        a += 97;
        ++nodes;
    }
    Report(state, nodes, start);
}
BENCHMARK(BM_MatrixStackNode);

void BM_MotionTreeEvaluation(benchmark::State& state) {
    hxInitMatrixStack(g_stack, 128, 0);
    Rig rig;
    int64_t nodes = 0;
    const Clock::time_point start = Clock::now();
    float frame = 0.0f;
    for (auto _ : state) {
        hxSetMotion(&rig.motion, frame);
        hxWalkMotionTree(rig.nodes.data());
        // Keys lie on even frames from 0 to 118, so with half-frame steps three of four
        // evaluations fall between keys. The frame wraps at 120, after 240 iterations.
        frame += 0.5f;
        if (frame >= kKeys * 2) frame = 0.0f;
        nodes += kNodes;
    }
    Report(state, nodes, start);
}
BENCHMARK(BM_MotionTreeEvaluation);

void BM_MotionBlendEvaluation(benchmark::State& state) {
    hxInitMatrixStack(g_stack, 128, 0);
    Rig rig;
    MotionBlend blend{&rig.motion, &rig.motion, 0.0f, 30.0f};
    int64_t nodes = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        hxBindMotionBlend(&blend, 0.3f);
        hxWalkMotionBlendTree(rig.nodes.data());
        // Only frameA moves; the blend is bound again at the top of each iteration, after this
        // change.
        blend.frameA += 0.5f;
        if (blend.frameA >= kKeys * 2) blend.frameA = 0.0f;
        nodes += kNodes;
    }
    Report(state, nodes, start);
}
BENCHMARK(BM_MotionBlendEvaluation);

} // namespace
