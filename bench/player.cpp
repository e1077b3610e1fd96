// One player's animation frame: the controller update, the node matrices and the vertex joins of a
// 74-node tree, reported as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "data/chartables.h"
#include "gameheap.h"
#include "lib3d/types.h"
#include "player/animctrl.h"
#include "player/playerwork.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kNodes = 74;
constexpr int kKeys = 16;
constexpr int kPoints = 8;
constexpr int kWelds = 29;

// A 74-node tree (a spine with one side branch per node), each node modelled, with a looping and a
// one-shot motion of position and angle keys, welds between neighbours and six trackers.
struct PlayerRig {
    // Nodes, models, points and normals get their full size here, because the constructor stores
    // pointers into them. Those pointers, and the ones into the motion, action and table arrays,
    // refer to this very object, so a rig must not be copied or moved.
    std::vector<OBJECT> nodes = std::vector<OBJECT>(kNodes);
    std::vector<MODEL> models = std::vector<MODEL>(kNodes);
    std::vector<VECTOR> points = std::vector<VECTOR>(kNodes * kPoints);
    std::vector<VECTOR> normals = std::vector<VECTOR>(kNodes * kPoints);
    std::vector<KEY_VECTOR> positions;
    std::vector<KEY_ANGLE> angles[2];
    std::vector<MOTION_KEYS> tracks[2];
    MOTION motions[2]{};
    ACTION actions[2]{};
    CharAnimEntry table[2]{};
    std::vector<uint16_t> pairs;
    std::vector<JoinVertexEntry> joins;

    // Builds from the bottom up: the keys are complete before a track takes their address, the
    // tracks before a motion does, and the pairs before a weld does. A later push_back could
    // reallocate and leave the stored pointer dangling.
    PlayerRig() {
        for (int k = 0; k < kKeys; ++k) {
            positions.push_back({static_cast<uint32_t>(k * 4), 0.0f, 1.0f + 0.01f * k, 0.0f});
            angles[0].push_back({static_cast<uint32_t>(k * 4), k * 400, -k * 200, k * 100});
            angles[1].push_back({static_cast<uint32_t>(k * 4), -k * 300, k * 250, 0});
        }
        for (int n = 0; n < kNodes; ++n) {
            for (int p = 0; p < kPoints; ++p) {
                points[n * kPoints + p] = {0.1f * p, 0.2f * p, 0.0f};
                normals[n * kPoints + p] = {0.0f, 1.0f, 0.0f};
            }
            models[n] = MODEL{&points[n * kPoints],
                              &normals[n * kPoints],
                              kPoints,
                              nullptr,
                              nullptr,
                              0,
                              0,
                              {0, 0, 0},
                              1.0f};
            nodes[n].model = &models[n];
            nodes[n].scl = {1, 1, 1};
            // Even nodes carry the spine, odd nodes hang off them as a one-node branch.
            if (n % 2 == 0 && n + 2 < kNodes) nodes[n].child = &nodes[n + 2];
            // Node 0 gets child 2 and sibling 1. Node 72 ends the spine, with sibling 73 but no
            // child, since 74 is out of range.
            if (n % 2 == 0 && n + 1 < kNodes) nodes[n].sibling = &nodes[n + 1];
            for (int m = 0; m < 2; ++m) {
                // Two tracks per node, position then angles. All nodes share the same keys, so a
                // motion holds 148 entries over just two key arrays.
                tracks[m].push_back({positions.data(), kKeys});
                tracks[m].push_back({angles[m].data(), kKeys});
            }
        }
        for (int m = 0; m < 2; ++m) {
            // The length is 16 * 4 = 64 frames, while the last key sits at 15 * 4 = 60.
            motions[m] = {tracks[m].data(), kKeys * 4, kMotionPosition | kMotionAngles, 2};
            actions[m] = {&nodes[0], &motions[m]};
            table[m] = {&actions[m], kNodes, static_cast<int8_t>(m == 0 ? kAnimLoop : kAnimOnce),
                        0,           0.125f, 1.0f};
        }
        // Pairs points 0 to 3 with 4 to 7, which stays inside the 8 points of a node.
        for (int p = 0; p < 4; ++p) {
            pairs.push_back(static_cast<uint16_t>(p));
            pairs.push_back(static_cast<uint16_t>(p + 4));
        }
        // The last weld, w = 28, joins nodes 56 and 57.
        for (int w = 0; w < kWelds; ++w)
            joins.push_back({&nodes[0], &nodes[2 * w], &nodes[2 * w + 1], 4, static_cast<int8_t>(1 + w % 3),
                             255, 255, nullptr, pairs.data()});
        for (int s = 0; s < 6; ++s)
            joins.push_back({&nodes[0], &nodes[10 * s + 3], nullptr, static_cast<uint8_t>(s % 3),
                             static_cast<int8_t>(kJoinTrackFirst + s), 255, 0, nullptr, nullptr});
        // An empty entry closes the list, which is handed over as a bare pointer without a count.
        joins.push_back({});
    }
};

using Clock = std::chrono::steady_clock;

void BM_PlayerAnimationFrame(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, so
    // each call sets up its own heap, rig and player.
    GameHeapInit();
    PlayerRig rig;
    PlayerWork player{};
    player.anim.table = rig.table;
    player.anim.joinList = rig.joins.data();
    float speed = 1.0f;
    // Both references point at a local, which has to outlive the last update below.
    player.anim.speedRefA = &speed;
    player.anim.speedRefB = &speed;
    int64_t frames = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        // A change every 40 frames keeps blends in the mix.
        player.anim.reqAnim = static_cast<uint16_t>((frames / 40) % 2 == 0 ? 0 : 1);
        PlayerMotionUpdate(&player.anim);
        PlayerCalcNodeMatrices(nullptr, nullptr, &player);
        benchmark::DoNotOptimize(player.nodePos[0]);
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // A mean of 167 microseconds per frame gives about 0.01. The test keeps a run without frames
    // from dividing by zero.
    if (frames > 0)
        state.counters["share_of_16.7ms_frame"] = seconds / static_cast<double>(frames) / kFrameSeconds;
    // The closing update and matrix pass come after the clock is read, so they don't count, and
    // they run while the rig still exists.
    player.anim.mode = kAnimModeEnded;
    PlayerMotionUpdate(&player.anim);
    player.anim.joinState = kJoinStateRestore;
    PlayerCalcNodeMatrices(nullptr, nullptr, &player);
}
BENCHMARK(BM_PlayerAnimationFrame);

} // namespace
