// The ring pick-up is heard in the frame the trace counts the ring: level 1's common bank is in slot 0
// and the ring's sound (id 7, its sample 7) has been started on a channel of the sound queue.
#include "content/soundbanks.h"
#include "content/tolvisk.h"
#include "player/playercontrol.h"
#include "sebank.h"
#include "soundqueue.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kRingsoundWait = 220; // the title card and the fade
constexpr int32_t kRingSound = 7;

TEST(RingSound, TheRingsSoundStartsInTheFrameTheRingIsCounted) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRingsoundWait);
    ASSERT_TRUE(AudioHasDevice());
    const SoundBank* common = BankInSlot(0);
    ASSERT_NE(common, nullptr);
    EXPECT_NE(common->path.find("COMMON_BANK00"), std::string::npos) << common->path;

    // The first ring of the beach, 150 units along its middle.
    const VECTOR ring = TolviskCoursePoint(0, 150.0f, 30.0f, 0.0f);
    SetPlayerPosition(0, ring.x, ring.y + 2.0f, ring.z);
    const int32_t before = stage.Last().rings;
    int frames = 0;
    while (frames < 30 && stage.Last().rings == before) {
        stage.Step(1);
        ++frames;
    }
    ASSERT_GT(stage.Last().rings, before) << "the ring is taken: " << stage.Last().text;
    bool started = false;
    for (int32_t n = 0; n < kSoundQueueSize; ++n) {
        const SoundRequest& e = GetSoundRequest(n);
        started = started || (e.id == kRingSound && e.bankSlot == 0 && (e.flags & kSoundStartPending) == 0);
    }
    EXPECT_TRUE(started) << "the ring's sound is on a channel in the frame of the pick-up";
    // What the channel plays is the content's ring effect.
    SelectBankSample(0, kRingSound);
    ASSERT_NE(SelectedSampleData(), nullptr);
    const std::vector<uint8_t> file = BuildSoundBankFile("COMMON_BANK00", 0, SoundSlotSampleCount(0));
    SoundBank* built = ParseSoundBank(file.data(), file.size(), "COMMON_BANK00", true);
    ASSERT_NE(built, nullptr);
    const SoundBankEntry& effect = built->entries[kRingSound];
    ASSERT_EQ(static_cast<uint32_t>(SelectedSampleSize()), effect.size);
    EXPECT_EQ(std::memcmp(SelectedSampleData(), effect.data, effect.size), 0);
    FreeSoundBank(built);
}

} // namespace
