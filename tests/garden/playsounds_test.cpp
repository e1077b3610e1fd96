// The sounds of the creatures' play in the running city garden (level 39): the song phrases come from the
// creature voice bank and the instrument notes from the garden's effect bank, each a sample the built
// bank holds.
#include "garden/gardenstage.h"
#include "modedispatch.h"
#include "sebank.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t kEffectBankSlot = 1;
constexpr int32_t kVoiceBankSlot = 4;

TEST(PlaySounds, SongPhrasesAndInstrumentNotesLandOnSamplesOfTheGardenBanks) {
    stageharness::Stage stage(stageharness::StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
        stage.Step(1);
    ASSERT_NE(stage.Last().text.find("garden=4,8,1"), std::string::npos);
    struct Case {
        int32_t first, last, slot;
    };
    // The songs' and parrot songs' phrases; the castanets, then the drum, trumpet, flute, cymbal, bell
    // and tambourine.
    const Case cases[] = {
        {902, 912, kVoiceBankSlot}, {613, 613, kEffectBankSlot}, {691, 696, kEffectBankSlot}};
    for (const Case& c : cases)
        for (int32_t id = c.first; id <= c.last; ++id) {
            const SampleRef ref = SelectSampleForId(id);
            EXPECT_EQ(ref.bankSlot, c.slot) << id;
            ASSERT_NE(BankInSlot(ref.bankSlot), nullptr) << id;
            SelectBankSample(ref.bankSlot, ref.sample);
            EXPECT_NE(SelectedSampleData(), nullptr) << id;
            EXPECT_GT(SelectedSampleSize(), 0) << id;
        }
}

} // namespace
