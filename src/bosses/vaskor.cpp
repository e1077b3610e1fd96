#include "bosses/vaskor.h"

namespace {

constexpr int32_t kFlickerFrames = 3;

template <typename Frame> void Step(int32_t* counter, int32_t period, Frame* frame) {
    if (++*counter < period) return;
    *counter = 0;
    *frame = static_cast<Frame>((*frame + 1) % kFlickerFrames);
}

} // namespace

void VaskorJetFlicker(VaskorJet* jet) {
    if (jet == nullptr) return;
    for (int i = 0; i < kVaskorFlameModels; ++i)
        Step(&jet->modelCounters[i], jet->modelPeriods[i], &jet->modelFrames[i]);
    for (int i = 0; i < kVaskorGlowSprites; ++i)
        Step(&jet->spriteCounters[i], jet->spritePeriods[i], &jet->spriteFrames[i]);
}
