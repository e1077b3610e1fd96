// The creature picker, its panels and the text ticker.
#include "gardenfixture.h"

#include "garden/gardendata.h"
#include "garden/picker.h"
#include "garden/pickerpanels.h"
#include "garden/placestate.h"
#include "garden/pomirecord.h"
#include "garden/population.h"
#include "garden/text.h"
#include "garden/ticker.h"
#include "pad.h"
#include "soundqueue.h"

namespace {

constexpr int32_t kRefuse = 29;
constexpr int32_t kFiller = 1000;

// Every queue entry taken by a filler that is then stopped, so no earlier request of any id is found.
void ForgetSounds() {
    ResetSoundQueue();
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        PlaySE(kFiller, nullptr, 0, 0);
    StopSE(kFiller);
}

class PickerTest : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        ResetSoundQueue();
        al_resetplacestate();
        al_newgardendata();
        for (int32_t i = 0; i < kPomiRecordCount; ++i)
            std::memset(al_pomirecord(al_getgardendata(), i), 0, kPomiRecordSize);
        for (int32_t n = 0; n < 8; ++n)
            al_setpomislot(n, nullptr);
        PortPadPointers[0] = &PortPads[0];
        PortPads[0].pressed = 0;
    }
    // A hatched creature at home in garden stage `garden`.
    PomiRecord* Creature(int32_t i, int32_t garden) {
        auto* r = reinterpret_cast<PomiRecord*>(al_pomirecord(al_getgardendata(), i));
        PomiPutU8(r, kPomiType, kPomiTypeChild);
        PomiPutU8(r, kPomiGarden, static_cast<uint8_t>(garden));
        PomiPutU32(r, kPomiAwayState, 0xFFFFFFFFu);
        return r;
    }
    void Frame(uint32_t pressed = 0) {
        PortPads[0].pressed = pressed;
        TaskExecAll();
        PortPads[0].pressed = 0;
    }
    // Starts the picker and runs until it takes input (its panels have come in).
    void Open() {
        al_pickerstart(kPickerModeSingle);
        for (int32_t i = 0; i < 200 && al_getpickerstate() != kPickerTakingInput; ++i)
            Frame();
        ASSERT_EQ(al_getpickerstate(), kPickerTakingInput);
        // Not before both panels have come in.
        EXPECT_EQ(al_getcardpanel(GetPomiPlaceState().stadiumCardTask)->state, kPickerPanelIdle);
        EXPECT_EQ(al_getgridpanel(GetPomiPlaceState().stadiumGridTask)->state, kPickerPanelIdle);
    }
    int32_t RunToResult() {
        for (int32_t i = 0; i < 300 && al_getpickerstate() <= kPickerClosing; ++i)
            Frame();
        return al_getpickerstate();
    }
};

TEST_F(PickerTest, ChoosingACreaturePutsItInSlotZero) {
    Creature(0, kGardenStageQM);
    PomiRecord* second = Creature(3, kGardenStageQM);
    Open();
    ForgetSounds();
    // An empty place refuses and keeps the picker open; a playing refusal is restarted.
    Frame(0x80);
    Frame(0x80);
    Frame(0x4);
    EXPECT_TRUE(IsSEActive(kRefuse, nullptr));
    Frame(0x8);
    EXPECT_TRUE(IsSEActive(kRefuse, nullptr));
    EXPECT_EQ(al_getpickerstate(), kPickerTakingInput);
    Frame(0x40);
    EXPECT_EQ(al_getpicker()->column, 1);
    Frame(0x8);
    EXPECT_EQ(al_getpickerstate(), kPickerTakingInput);
    Frame(0x4);
    EXPECT_EQ(al_getpomislot(0), second);
    Frame();
    EXPECT_EQ(al_getpickerstate(), kPickerClosing);
    EXPECT_EQ(al_pickerclosing(), 1);
    EXPECT_EQ(RunToResult(), kPickerChosen);
    Frame();
    EXPECT_EQ(al_getpicker(), nullptr);
    EXPECT_EQ(GetPomiPlaceState().stadiumCardTask, nullptr);
    EXPECT_EQ(GetPomiPlaceState().stadiumGridTask, nullptr);
}

TEST_F(PickerTest, CursorTabsAndCancel) {
    Creature(0, kGardenStageQM);
    Open();
    PomiPicker* p = al_getpicker();
    // Down from row 1 lands on the back button; left and right still move there.
    Frame(0x20);
    EXPECT_EQ(p->row, 1);
    Frame(0x20);
    EXPECT_EQ(p->row, kPickerButtonRow);
    EXPECT_EQ(p->column, 3);
    EXPECT_EQ(al_pickeronback(), 1);
    Frame(0x10);
    EXPECT_EQ(p->row, 1);
    Frame(0x10);
    Frame(0x10);
    EXPECT_EQ(p->row, 0);
    // Tabs: 4 -> 5 -> 4 -> 6; from 5 the right shoulder and from 6 the left one do nothing, silently.
    struct Case {
        uint32_t bit;
        int32_t from, to;
        bool sound;
    };
    const Case cases[] = {{0x20000, 4, 5, true}, {0x20000, 5, 5, false}, {0x10000, 5, 4, true},
                          {0x10000, 4, 6, true}, {0x10000, 6, 6, false}, {0x20000, 6, 4, true}};
    for (const Case& c : cases) {
        ForgetSounds();
        ASSERT_FALSE(IsSEActive(1, nullptr));
        ASSERT_EQ(p->tab, c.from);
        Frame(c.bit);
        EXPECT_EQ(p->tab, c.to);
        EXPECT_EQ(IsSEActive(1, nullptr) != 0, c.sound) << c.from << " " << c.bit;
    }
    // Cancel on a creature moves to the back button; a second cancel closes the picker.
    Frame(0x2);
    EXPECT_EQ(p->row, kPickerButtonRow);
    EXPECT_EQ(p->column, 3);
    EXPECT_EQ(al_getpickerstate(), kPickerTakingInput);
    Frame(0x2);
    EXPECT_EQ(RunToResult(), kPickerCancelled);
    EXPECT_EQ(al_getpomislot(0), nullptr);
}

TEST_F(PickerTest, TheCardShowsTheCreatureUnderTheCursor) {
    Creature(0, kGardenStageQM);
    Open();
    for (int32_t i = 0; i < 3; ++i)
        Frame();
    const PomiCardPanel* card = al_getcardpanel(GetPomiPlaceState().stadiumCardTask);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->creature, nullptr);
    EXPECT_EQ(al_getrecord(card->creature),
              reinterpret_cast<PomiRecord*>(al_pomirecord(al_getgardendata(), 0)));
    Frame(0x80); // an empty place
    Frame();
    EXPECT_EQ(card->creature, nullptr);
    Frame(0x40);
    Frame();
    EXPECT_NE(card->creature, nullptr);
    Frame(0x20);
    Frame(0x20); // the button row
    Frame();
    EXPECT_EQ(card->creature, nullptr);
    // A second card is not made.
    EXPECT_EQ(al_createpomicard(0, 0), GetPomiPlaceState().stadiumCardTask);
}

TEST_F(PickerTest, TheTickerHoldsFourTextsAndCycles) {
    PomiTicker t;
    al_tickerinit(&t);
    al_tickersetpos(&t, 0, 413, -1);
    al_tickersetsize(&t, 20, 32);
    const char* texts[] = {"A", "BB", "CCC", "DDDD", "EEEEE"};
    for (const char* s : texts)
        al_tickeradd(&t, s, 0);
    EXPECT_EQ(t.count, 4);
    // The first text scrolls across and the next one follows; after the last comes the first.
    for (int32_t n = 0; n < 8; ++n) {
        const int32_t current = t.current;
        const float end = static_cast<float>(t.texts[current].width) + t.width;
        int32_t steps = 0;
        while (t.current == current && steps < 1000) {
            al_tickerstep(&t);
            ++steps;
        }
        EXPECT_EQ(steps, static_cast<int32_t>((end + 1.999f) / 2.0f)) << n;
        EXPECT_EQ(t.current, (current + 1) % 4);
        EXPECT_EQ(t.scroll, 0.0f);
    }
    al_tickerreset(&t);
    EXPECT_EQ(t.count, 0);
    al_tickerstep(&t);
    EXPECT_EQ(t.scroll, 0.0f);
    al_tickerfree(&t);
    EXPECT_EQ(t.texts, nullptr);
}

} // namespace
