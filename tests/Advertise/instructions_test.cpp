// The instruction screen: locked pages passed over both ways, leaving at the first page, the leave
// dialog at the last page by kind, the voices and the picture's cross-fade at the split, and the mission
// pages (no voice, text hidden while the screen is still dark).
#include "Advertise/dialog.h"
#include "Advertise/instructions.h"
#include "Advertise/menuquery.h"
#include "content/instructionart.h"
#include "contentfolder.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/drawbackend.h"
#include "render/texlist.h"
#include "render/texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

constexpr uint32_t kForward = 0x04, kBack = 0x02;

class InstructionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MenuCharacterIndex = 0;
        MenuGreetingRow = 0;
        MainMenuMode = 0;
        ResetPadRecords();
        for (int32_t flag : {141, 159})
            ClearEventFlag(flag);
    }
    void TearDown() override {
        InstructionScreenRelease();
        MainMenuMode = 0;
        ResetPadRecords();
        for (int32_t flag : {141, 159})
            ClearEventFlag(flag);
    }
    // One frame with these buttons newly pressed on port 0; the step's result.
    int32_t Frame(uint32_t pressed = 0) {
        PortPads[0].pressed = pressed;
        PortPads[0].held = pressed;
        const int32_t r = InstructionScreenStep(kind);
        PortPads[0] = PadRecord{};
        return r;
    }
    // Opens the screen and runs it until the first page can be turned.
    void Start() {
        ASSERT_EQ(InstructionScreenInit(), 1);
        for (int i = 0; i < 40 && (GetInstructionView().state != 2 || GetInstructionView().controlState != 1);
             ++i)
            Frame();
        ASSERT_EQ(GetInstructionView().state, 2);
        ASSERT_EQ(GetInstructionView().controlState, 1);
    }
    // A press, then frames until the page has folded shut and open again.
    void Turn(uint32_t pressed) {
        Frame(pressed);
        for (int i = 0; i < 60 && GetInstructionView().controlState != 1; ++i)
            Frame();
        for (int i = 0; i < 60 && GetInstructionView().fold < 1.0f; ++i)
            Frame();
    }
    // Frames until the screen returns a result (0 when it has not within 60 frames).
    int32_t Finish() {
        for (int i = 0; i < 60; ++i)
            if (const int32_t r = Frame()) return r;
        return 0;
    }
    int32_t kind = 2;
};

// The screen over the instruction pictures the content step writes, read from a folder of their own.
class InstructionPictures : public InstructionsTest {
  protected:
    void SetUp() override {
        InstructionsTest::SetUp();
        folder_ = std::make_unique<ContentFolder>("instruction-pictures");
        ASSERT_TRUE(WriteInstructionArt(folder_->System()));
        ASSERT_TRUE(folder_->Open());
    }
    void TearDown() override {
        InstructionsTest::TearDown();
        folder_.reset();
    }
    std::unique_ptr<ContentFolder> folder_;
};

// The global indices of the textured 2D draws of the recorded frame.
std::set<int32_t> DrawnTextures() {
    std::set<int32_t> drawn;
    for (const DrawCall& c : GetDrawRecorder().Calls())
        if (c.op == DrawOp::TexturedPolygon2DByIndex) drawn.insert(c.args[1]);
    return drawn;
}

// The global indices of textures `first` .. `last` of the archive (loaded beside the screen's own copy).
std::set<int32_t> ArchiveTextures(const std::string& name, uint32_t count, int32_t first, int32_t last) {
    std::vector<TEXNAME> names(count);
    TEXLIST list{names.data(), count};
    std::set<int32_t> out;
    if (LoadPvm(name.c_str(), &list) < 0) return out;
    for (int32_t n = first; n <= last; ++n) {
        int32_t index = -1;
        float w = 0, h = 0;
        if (GetTexListTextureInfo(&list, n, &index, &w, &h) != 0) out.insert(index);
    }
    hxReleaseTexList(&list);
    return out;
}

// True when every texture of `wanted` was drawn.
bool AllDrawn(const std::set<int32_t>& wanted) {
    const std::set<int32_t> drawn = DrawnTextures();
    for (int32_t t : wanted)
        if (drawn.count(t) == 0) return false;
    return !wanted.empty();
}

TEST_F(InstructionsTest, LockedPagesArePassedOverBothWays) {
    Start();
    Turn(kForward);
    EXPECT_EQ(GetInstructionView().page, 1);
    Turn(kForward);
    EXPECT_EQ(GetInstructionView().page, 4) << "pages 2 and 3 are locked";
    Turn(kBack);
    EXPECT_EQ(GetInstructionView().page, 1);
    SetEventFlag(159);
    Turn(kForward);
    EXPECT_EQ(GetInstructionView().page, 3) << "page 3 opened by its flag, page 2 still locked";
}

TEST_F(InstructionsTest, BackOnTheFirstPageLeavesWithoutADialog) {
    for (int32_t k : {1, 2}) {
        kind = k;
        Start();
        Frame(kBack);
        EXPECT_EQ(GetInstructionView().page, 0);
        EXPECT_EQ(GetInstructionView().edge, 1);
        EXPECT_NE(GetInstructionView().controlState, 4) << "no dialog";
        EXPECT_EQ(Finish(), -1) << "kind " << k;
    }
}

TEST_F(InstructionsTest, ForwardOnTheLastPageAsksOnlyTheKindThatLeadsOn) {
    for (int32_t k : {2, 1}) {
        kind = k;
        SetEventFlag(141);
        SetEventFlag(159);
        Start();
        for (int32_t page = 1; page < 7; ++page)
            Turn(kForward);
        ASSERT_EQ(GetInstructionView().page, 6);
        Frame(kForward);
        EXPECT_EQ(GetInstructionView().edge, 2);
        if (k == 2) {
            EXPECT_EQ(Finish(), -1) << "the viewing kind leaves";
        } else {
            EXPECT_EQ(GetInstructionView().controlState, 4) << "the leave dialog";
            EXPECT_EQ(GetInstructionView().state, 2) << "the screen waits for the answer";
            ASSERT_NE(GetDialogRecord(), nullptr);
            EXPECT_NE(GetDialogRecord()->state, kDialogIdle);
            InstructionScreenRelease();
        }
    }
}

TEST_F(InstructionsTest, TheVoiceAndThePictureFollowTheSplit) {
    MenuCharacterIndex = 1; // 7 pages, split 5; greeting row 2: base 54
    MenuGreetingRow = 2;
    SetEventFlag(219);
    Start();
    EXPECT_EQ(GetInstructionView().voice, 54 + 6) << "the controls pages' clip";
    EXPECT_EQ(GetInstructionView().picture, 0);
    for (int32_t page = 1; page < 5; ++page)
        Turn(kForward);
    EXPECT_EQ(GetInstructionView().picture, 0);
    Frame(kForward);
    bool faded = false;
    for (int i = 0; i < 60 && GetInstructionView().controlState != 1; ++i) {
        Frame();
        faded = faded || GetInstructionView().fading;
    }
    Frame();
    EXPECT_EQ(GetInstructionView().page, 5);
    EXPECT_EQ(GetInstructionView().picture, 1) << "the character's own picture";
    EXPECT_TRUE(faded) << "cross-faded at the split";
    EXPECT_EQ(GetInstructionView().voice, 54 + 11) << "the own pages' clip";
    ClearEventFlag(219);
}

TEST_F(InstructionsTest, TheMissionPagesPlayNoVoiceAndHideTheTextWhileDark) {
    MainMenuMode = 2;
    ASSERT_EQ(InstructionScreenInit(), 1);
    bool drawnWhileDark = false;
    for (int i = 0; i < 40 && GetInstructionView().state != 2; ++i) {
        Frame();
        if (GetInstructionView().overlayAlpha > 0.9f)
            drawnWhileDark = drawnWhileDark || GetInstructionView().textDrawn;
    }
    EXPECT_FALSE(drawnWhileDark);
    EXPECT_EQ(GetInstructionView().voice, -1);
    for (int32_t page = 1; page < 3; ++page)
        Turn(kForward);
    EXPECT_EQ(GetInstructionView().page, 2);
    EXPECT_EQ(GetInstructionView().voice, -1) << "no voice at the split either";
    int32_t lines = 0;
    for (int32_t language = 0; language < 6; ++language)
        for (int32_t page = 0; page < 3; ++page) {
            ASSERT_NE(GetMissionInstructionLines(language, page, &lines), nullptr);
            EXPECT_EQ(lines, 5);
        }
    EXPECT_EQ(GetMissionInstructionLines(1, 3, &lines), nullptr);
}

TEST_F(InstructionPictures, TheMissionPagesShowSixTilesAPage) {
    MainMenuMode = 2;
    Start();
    for (int32_t page = 0; page < 3; ++page) {
        if (page > 0) Turn(kForward);
        GetDrawRecorder().Clear();
        Frame();
        const std::set<int32_t> tiles = ArchiveTextures("mission_tuto", 18, 6 * page, 6 * page + 5);
        EXPECT_EQ(tiles.size(), 6u);
        EXPECT_TRUE(AllDrawn(tiles)) << "page " << page;
        // No tile of another page.
        for (int32_t other : ArchiveTextures("mission_tuto", 18, 0, 17)) {
            if (tiles.count(other) == 0) {
                EXPECT_EQ(DrawnTextures().count(other), 0u) << "page " << page;
            }
        }
    }
}

TEST_F(InstructionPictures, EveryStoryAndLanguageFindsItsPagesPictureAndHeaders) {
    constexpr const char* kNames[kInstructionStories] = {"torvo", "kipo", "brudo", "lirra", "dunmo", "q408"};
    const int32_t saved = GetScreenSettings().language;
    for (int32_t language : {0, 1, 2, 3, 4, 5})
        for (int32_t story = 0; story < kInstructionStories; ++story) {
            SCOPED_TRACE(testing::Message() << "story " << story << ", language " << language);
            GetScreenSettings().language = language;
            MenuCharacterIndex = story;
            Start();
            GetDrawRecorder().Clear();
            Frame();
            const InstructionPageSet set = GetInstructionPageSet(language, story);
            // The first page: the controller picture and the first text, the controls picture (2, 3),
            // the prompt bar and the controls header.
            const std::string pages = set.commonName != nullptr ? set.commonName : set.ownName;
            EXPECT_TRUE(AllDrawn(ArchiveTextures(pages, 33, 1, 1))) << pages;
            EXPECT_TRUE(AllDrawn(ArchiveTextures(std::string("tutobg_") + kNames[story], 4, 2, 3)));
            const char* header = language == 0   ? "tuto_cmn"
                                 : language == 2 ? "tuto_cmn_f"
                                 : language == 3 ? "tuto_cmn_s"
                                 : language == 4 ? "tuto_cmn_g"
                                 : language == 5 ? "tuto_cmn_i"
                                                 : "tuto_cmn_e";
            EXPECT_TRUE(AllDrawn(ArchiveTextures(header, 3, 0, 0)));
            EXPECT_TRUE(AllDrawn(ArchiveTextures(header, 3, 2, 2)));
            // The character's own list is there too, for the pages after the split.
            EXPECT_FALSE(ArchiveTextures(set.ownName, 33, set.split + 1, set.split + 1).empty())
                << set.ownName;
            InstructionScreenRelease();
        }
    GetScreenSettings().language = saved;
}

} // namespace
