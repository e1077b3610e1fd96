// One frame of Brudo's player task on the test level's land (act 0): the state machine, the movement
// pipeline, the animation and node matrices, the display, the collision shapes and the frame's end, as a
// share of the 16.7 ms frame. He runs under the stick and jumps every 90 frames, so the frame meets the
// stand, run, jump, fall and landing actions; he starts again by the start when he strays.
#include <benchmark/benchmark.h>

#include "playerframe.h"

#include "characters/players.h"

namespace {

constexpr uint16_t kCharacter = 3;

void BM_BrudoFrame(benchmark::State& state) {
    RunPlayerFrames(state, kCharacter, BrudoMain);
}
BENCHMARK(BM_BrudoFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace
