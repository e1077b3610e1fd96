// The options grid under the menu root: the panel links, the dialogs and what they store, the language
// reload and its fade, and the guards on decide.
#include "Advertise/options.h"

#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/savedata.h"
#include "gameheap.h"
#include "gamestate.h"
#include "mainloop.h"
#include "menuframes.h"
#include "music.h"
#include "vibration.h"

#include <gtest/gtest.h>

namespace {

using namespace menuframes;

constexpr int32_t kOptionsScreen = 7;

// Each test starts on a freshly entered options grid with the cursor on item 0, then plays whole
// frames through the menu root and reads the result from GetOptionsView.
class OptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        ResetSoundQueue();
        SetFrameRateMode(1, 1);
        GetSaveData() = DefaultSaveData();
        // A non-zero saveState makes the grid ignore decide, so a value left by an earlier test
        // would block each dialog the tests open.
        GetMainLoopBlock().saveState = 0;
        GetMainLoopBlock().saveRequest = 0;
        GetSaveLayerState().saveBlocked = 0;
        ASSERT_TRUE(EnterScreen(1, kOptionsScreen));
        ASSERT_EQ(GetOptionsView().subState, OptionsGrid);
    }
    void TearDown() override {
        FreeMenuRoot();
        MenuStopMusic();
        // The language test leaves the menus on text language 2, while its own first check expects
        // 1, so the pair is put back here.
        SetMenuLanguages(1, 1);
        GetMainLoopBlock().saveState = 0;
        GetMainLoopBlock().saveRequest = 0;
    }
    // Counts move sounds over the 20 request slots. A slot counts while it has frames left, so an
    // id that lingers in a finished request is not taken for a new sound.
    static int32_t MoveSounds() {
        int32_t n = 0;
        for (int32_t i = 0; i < 20; ++i)
            n += GetSoundRequest(i).id == 1 && GetSoundRequest(i).framesLeft != 0 ? 1 : 0;
        return n;
    }
    // Walks to an item from item 0 by the panel links.
    static void Select(int32_t item) {
        // One row per item, at most two presses, with 0 for no press. Item 5 is down to 2, then
        // right to 5. The walk does not return to item 0 first, so a second Select in one test
        // relies on the links from the current item; down leads to 2 from both 0 and 1.
        static constexpr uint32_t kPaths[7][2] = {
            {0, 0}, {kRight, 0}, {kDown, 0}, {kDown, kDown}, {kRight, kRight}, {kDown, kRight}, {0, 0}};
        for (uint32_t step : kPaths[item])
            if (step != 0) Frame(step);
        ASSERT_EQ(GetOptionsView().selected, item);
    }
    // Opens the panel's dialog and answers with the item `moves` steps right of the first.
    static void AnswerDialog(int32_t moves) {
        // The presses count from the item the dialog opened on. A dialog that opens on a stored
        // second answer needs its presses written out, as the vibration test does below.
        UntilDialogActive();
        for (int32_t i = 0; i < moves; ++i)
            Frame(kRight);
        Frame(kDecide);
        UntilAnswered();
    }
};

TEST_F(OptionsTest, ThePanelLinksFollowTheGridAndDeadEndsDoNothing) {
    // The links are not symmetric: 0 and 1 both lead down to 2, but up from 2 is not covered here.
    // Rows with equal ends are dead ends, and the last row presses two directions in one frame,
    // going from 5 straight to 1.
    const struct {
        int32_t from;
        uint32_t buttons;
        int32_t to;
    } kMoves[] = {{0, kUp, 0},    {0, kLeft, 0},  {0, kDown, 2},      {1, kDown, 2},
                  {5, kRight, 5}, {2, kRight, 5}, {3, kDown, 3},      {3, kUp, 2},
                  {4, kLeft, 1},  {4, kDown, 5},  {5, kUp | kLeft, 1}};
    for (const auto& m : kMoves) {
        // The screen is rebuilt for each row because Select's paths start at item 0.
        FreeMenuRoot();
        ASSERT_TRUE(EnterScreen(1, kOptionsScreen));
        Select(m.from);
        // The walk itself queues move sounds, so the queue is emptied just before the press that
        // is measured.
        ResetSoundQueue();
        Frame(m.buttons);
        EXPECT_EQ(GetOptionsView().selected, m.to) << m.from << " " << m.buttons;
        EXPECT_EQ(MoveSounds(), m.from != m.to ? 1 : 0) << m.from << " " << m.buttons;
    }
}

TEST_F(OptionsTest, DecideIsIgnoredWhileASaveIsWritten) {
    Select(OptionSoundTest);
    GetMainLoopBlock().saveState = 1;
    Frame(kDecide);
    EXPECT_EQ(GetOptionsView().subState, OptionsGrid);
    GetMainLoopBlock().saveState = 0;
    // The same press works once saveState is back to 0, which shows that the save, and not the
    // selected item, held it back.
    Frame(kDecide);
    EXPECT_EQ(GetOptionsView().subState, OptionsToSoundTest);
    Frames(11);
    EXPECT_EQ(GetOptionsView().subState, OptionsDone);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 4);
}

TEST_F(OptionsTest, TheMessageAndVibrationAnswersAreStoredAndSavedAtOnce) {
    Select(OptionMessage);
    Frame(kDecide);
    AnswerDialog(1);
    EXPECT_TRUE(GetMessageTextOff());
    EXPECT_NE(GetMainLoopBlock().saveRequest, 0);
    EXPECT_EQ(GetOptionsView().subState, OptionsGrid);
    // Cleared so that the later check proves the vibration answer raised a request of its own.
    GetMainLoopBlock().saveRequest = 0;
    Select(OptionVibration);
    Frame(kDecide);
    AnswerDialog(1);
    EXPECT_EQ(VibrationEnabled, 0);
    EXPECT_NE(GetMainLoopBlock().saveRequest, 0);
    // The cursor is still on the vibration item after the answer, so decide opens the same dialog
    // again.
    Frame(kDecide);
    UntilDialogActive();
    Frame(kLeft); // the dialog opened on "off"
    Frame(kDecide);
    UntilAnswered();
    EXPECT_EQ(VibrationEnabled, 1);
}

// The languages item asks two questions in a row, voices and then text. Only a change of text
// language goes through the reload; a changed voice language with the same text returns straight
// to the grid.
TEST_F(OptionsTest, TheCurrentTextLanguageReloadsNothingAndAnotherFadesOutAndIn) {
    ASSERT_EQ(MenuTextLanguage(), 1);
    Select(OptionLanguages);
    Frame(kDecide);
    AnswerDialog(1); // Japanese voices
    ASSERT_EQ(GetOptionsView().subState, OptionsTextDialog);
    AnswerDialog(0); // English text: the current one
    EXPECT_EQ(GetOptionsView().subState, OptionsGrid);
    // Stored numbers are not dialog positions: the voice answer at position 1 is stored as 0, and
    // the text answer at position 0 as 1.
    EXPECT_EQ(GetSavedVoiceLanguage(), 0);
    EXPECT_EQ(GetSavedTextLanguage(), 1);
    EXPECT_EQ(GetVoiceLanguage(), 0) << "the voices follow at once";

    Frame(kDecide);
    AnswerDialog(0); // English voices
    UntilDialogActive();
    Frame(kDown);
    Frame(kDecide); // French, first of the lower row
    // Waits for the text dialog to end without fixing its length. The cap of 100 frames turns a
    // stuck dialog into a failed check below rather than an endless loop.
    for (int i = 0; i < 100 && GetOptionsView().subState == OptionsTextDialog; ++i)
        Frame();
    EXPECT_EQ(GetSavedTextLanguage(), 2);
    EXPECT_EQ(MenuTextLanguage(), 2) << "the menus now speak French";
    EXPECT_EQ(GetVoiceLanguage(), GetSavedVoiceLanguage());
    ASSERT_EQ(GetOptionsView().subState, OptionsReloadOut);
    EXPECT_EQ(MenuTexturesReady(), 0);
    int32_t out = 0, in = 0;
    for (int i = 0; i < 40 && GetOptionsView().subState != OptionsGrid; ++i) {
        // The sub-state is read before the frame runs, so a frame counts for the state it began
        // in. Ten out and ten in make 20 frames, well under the cap of 40.
        const int32_t sub = GetOptionsView().subState;
        Frame(kDecide); // ignored while the pictures come back
        out += sub == OptionsReloadOut ? 1 : 0;
        in += sub == OptionsReloadIn ? 1 : 0;
    }
    EXPECT_EQ(out, 10);
    EXPECT_EQ(in, 10);
    EXPECT_EQ(GetOptionsView().tint, 0xFFFFFFFFu);
    EXPECT_EQ(MenuTexturesReady(), 1);
}

TEST_F(OptionsTest, EveryLanguageHasAnItemOfTheFiveItemDialogAndItalianIsEnglish) {
    // Indexed by language, giving the dialog position. Language 2 sits at position 3, and
    // languages 5 to 7 share position 0 with language 1.
    const int32_t kItems[] = {1, 0, 3, 4, 2, 0, 0, 0};
    for (int32_t language = 0; language < 8; ++language)
        EXPECT_EQ(LanguageToDialogItem(language), kItems[language]) << language;
}

} // namespace
