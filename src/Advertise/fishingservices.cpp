/*
 * Picks a vibration strength from a creature's size class and advances the fight counter shared
 * through FishingWork.
 */
#include "Advertise/fishingservices.h"

#include "characters/creatures.h"
#include "characters/fishing.h"
#include "task.h"
#include "vibration.h"

StageDisplayShowBytes StageDisplayShow = {};

namespace {

constexpr int32_t kRumbleSmall = 2, kRumbleMedium = 4, kRumbleLarge = 6;
// A creature without its work record rumbles as the largest class.
constexpr float kUnknownSizeClass = 2.0f;

} // namespace

void VibrateBySizeClass(Task* creature) {
    const float size = creature != nullptr && creature->work3 != nullptr ? CreatureWorkOf(creature).sizeClass
                                                                         : kUnknownSizeClass;
    // Both bounds are inclusive: size 0.0 gives 2, 1.0 gives 4 and 1.5 gives 6.
    StartVibration(0, size <= 0.0f ? kRumbleSmall : size <= 1.0f ? kRumbleMedium : kRumbleLarge);
}

void CountFightFrames() {
    // A call with PULL_STANCE set counts double, so ten of them add 20.
    FishingWork.fightFrames += (FishingWork.fishingFlags & PULL_STANCE) ? 2 : 1;
}
