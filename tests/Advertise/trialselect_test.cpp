// The trial course selects under the menu root: scrolling, the confirmation and its answers, the
// choice handed to the root, the stage-name table.
#include "Advertise/trialselect.h"

#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menushape.h"
#include "Advertise/sprite2d.h"
#include "content/menuarchivecopies.h"
#include "content/menuart.h"
#include "content/optionart.h"
#include "content/screenart.h"
#include "contentfolder.h"
#include "gameheap.h"
#include "gamestate.h"
#include "mainloop.h"
#include "menuframes.h"
#include "objects/storysequence.h"
#include "render/drawbackend.h"
#include "render/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace menuframes;

// Torvo's action-stage row in order: a course is offered once the next one has been entered.
constexpr int32_t kTorvoRow[] = {1, 2, 9, 8, 3, 4, 5, 6, 7, 10};

// The menu, the story progress and the trial kind are globals that outlive a test, so each test
// starts from cleared progress and hands them back cleared. Tests set up progress first and call
// EnterScreen afterwards, because the course list they check is taken from the progress.
class TrialSelectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        ResetSoundQueue();
        SetFrameRateMode(1, 1);
        ResetStoryProgress();
        MenuCharacterIndex = 0;
        MainMenuMode = 1;
    }
    // TrialKindByte is put back here because entering a select writes it: 0 for the stage select,
    // 1 for the sub-game select.
    void TearDown() override {
        FreeMenuRoot();
        MenuStopMusic();
        ResetStoryProgress();
        MainMenuMode = 0;
        TrialKindByte = 0;
    }
    // Torvo has entered the first n levels of his row.
    static void EnterTorvoLevels(int n) {
        // A count of 1 marks a level as entered. With n = 3 the levels 1, 2 and 9 are entered,
        // which offers two courses, 1 and 2, since the last entered level has no entered
        // successor. n must not exceed 10, the length of the row.
        for (int i = 0; i < n; ++i)
            GetStoryProgress().clearCounts[kCharacterTorvo][kTorvoRow[i]] = 1;
    }
};

// Levels 1 and 2 are entered, so level 1 is the single course offered.
TEST_F(TrialSelectTest, OneCourseShowsOneRowAndUpOrDownPlaysNothing) {
    EnterTorvoLevels(2);
    ASSERT_TRUE(EnterScreen(1, 3));
    TrialSelectView v = GetStageTrialSelectView();
    EXPECT_EQ(v.count, 1);
    EXPECT_EQ(v.level, 1);
    EXPECT_EQ(TrialKindByte, 0);
    // Drops what was queued while the screen opened, so that Played(1) below can answer for the
    // two key presses alone.
    ResetSoundQueue();
    Frame(kDown);
    Frame(kUp);
    EXPECT_FALSE(Played(1));
    EXPECT_EQ(GetStageTrialSelectView().selected, 0);
    EXPECT_EQ(GetStageTrialSelectView().scrollTop, 0);
}

// Eight entered levels offer seven courses, and five rows are visible at a time. The first course
// shown therefore never passes 7 - 5 = 2.
TEST_F(TrialSelectTest, SevenCoursesScrollOnlyPastTheThirdRowAndStopWithTheLastInTheFifth) {
    EnterTorvoLevels(8);
    ASSERT_TRUE(EnterScreen(1, 3));
    ASSERT_EQ(GetStageTrialSelectView().count, 7);
    // After each step down: the highlighted course and the first course shown.
    struct Step {
        int32_t selected, scrollTop;
    };
    // The highlight moves freely through the first three rows, then the list scrolls to keep it in
    // the third: course 3 with top 1 is row index 2. At course 5 the top would be 3 but stays at
    // 2. The repeated last step shows that down on the last course does not wrap.
    const Step down[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {6, 2}};
    for (const Step& s : down) {
        Frame(kDown);
        EXPECT_EQ(GetStageTrialSelectView().selected, s.selected);
        EXPECT_EQ(GetStageTrialSelectView().scrollTop, s.scrollTop) << s.selected;
    }
    // On the way back the top again follows from the selected course alone: two less than it, held
    // between 0 and 2. Course 4 gives 2, course 3 gives 1, course 2 gives 0.
    const Step up[] = {{5, 2}, {4, 2}, {3, 1}, {2, 0}, {1, 0}, {0, 0}};
    for (const Step& s : up) {
        Frame(kUp);
        EXPECT_EQ(GetStageTrialSelectView().selected, s.selected);
        EXPECT_EQ(GetStageTrialSelectView().scrollTop, s.scrollTop) << s.selected;
    }
}

TEST_F(TrialSelectTest, DecideConfirmsBeforeTheTexturesAreReadyWhileCancelWaitsForThem) {
    EnterTorvoLevels(3);
    ASSERT_TRUE(EnterScreen(1, 3));
    // The flag is cleared after EnterScreen, so that only the key handling meets textures that are
    // not ready.
    SetMenuTexturesReady(0);
    Frame(kCancel);
    EXPECT_EQ(GetStageTrialSelectView().subState, 0) << "cancel waits for the textures";
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 3);
    // The cancel above was dropped and not kept for later, so the same screen can still take the
    // decide and open its confirmation.
    Frame(kDecide);
    EXPECT_EQ(GetStageTrialSelectView().subState, 1) << "decide does not";
    EXPECT_EQ(GetDialogRecord()->desc, &MenuDialogTable[5]);
}

TEST_F(TrialSelectTest, NoRebuildsOnTheSameCourseAndYesLeavesWithItsLevelAndAct) {
    EnterTorvoLevels(4);
    ASSERT_TRUE(EnterScreen(1, 3));
    Frame(kDown);
    Frame(kDown);
    // Index 2 is the third level of Torvo's row, which is 9 and not 3. A mix-up of list index and
    // level number would show here.
    ASSERT_EQ(GetStageTrialSelectView().level, 9);
    // No (the second item).
    Frame(kDecide);
    UntilDialogActive();
    // The confirmation opens on Yes, so one step right is needed to reach No.
    Frame(kRight);
    Frame(kDecide);
    UntilAnswered();
    EXPECT_EQ(GetStageTrialSelectView().subState, 0);
    EXPECT_EQ(GetStageTrialSelectView().selected, 2);
    // Yes.
    Frame(kDecide);
    UntilDialogActive();
    // No step is needed this time: the rebuilt confirmation starts on Yes again, although No was
    // chosen last.
    Frame(kDecide);
    UntilAnswered();
    EXPECT_EQ(GetStageTrialSelectView().subState, 2);
    int32_t result = 0;
    // The root reports its result some frames after the answer. The loop stops at the first value
    // other than 0 and gives up after 60 frames, so a lost choice fails the test instead of
    // hanging it.
    for (int i = 0; i < 60 && result == 0; ++i) {
        Frame();
        result = GetMenuRootResult();
    }
    EXPECT_EQ(result, 100);
    EXPECT_EQ(GetGameState().level, 9);
    EXPECT_EQ(GetGameState().act, 0);
}

// Here both entered levels are listed themselves, without needing a later one to be entered. Level
// 35 comes first although 22 is lower, so the list does not follow the level numbers.
TEST_F(TrialSelectTest, TheSubGameSelectListsTheCharactersSubGamesAndSetsItsTrialKind) {
    GetStoryProgress().clearCounts[kCharacterTorvo][35] = 1;
    GetStoryProgress().clearCounts[kCharacterTorvo][22] = 1;
    ASSERT_TRUE(EnterScreen(1, 9));
    const TrialSelectView v = GetSubGameTrialSelectView();
    EXPECT_EQ(v.count, 2);
    EXPECT_EQ(v.level, 35);
    EXPECT_EQ(TrialKindByte, 1);
}

// Keeps the texture and the depth of every textured 2D draw.
class SpriteDepths final : public DrawBackEnd {
  public:
    struct Draw {
        int32_t texture;
        float depth;
    };
    // Stands in for the renderer and only records. Draws of other kinds, or without vertices, are
    // skipped.
    void Submit(const DrawCall& call) override {
        if (call.op != DrawOp::TexturedPolygon2DByIndex || call.object == nullptr) return;
        const auto* v = static_cast<const TexturedVertex2D*>(call.object);
        // The vertex z holds the reciprocal of the depth, so z = 0.5 is kept as depth 2 and a
        // smaller depth is nearer. The first vertex speaks for the whole sprite.
        draws.push_back({call.args[1], 1.0f / v[0].z});
    }
    std::vector<Draw> draws;
};

// The global indices of a texture list's textures.
std::set<int32_t> TexturesOf(const TEXLIST* list) {
    std::set<int32_t> out;
    // A null list gives an empty set, and entries whose lookup returns 0 are left out, so the -1
    // placeholder is not inserted for them.
    for (int32_t n = 0; list != nullptr && n < static_cast<int32_t>(list->nbTexture); ++n) {
        int32_t index = -1;
        float w = 0, h = 0;
        if (GetTexListTextureInfo(list, n, &index, &w, &h) != 0) out.insert(index);
    }
    return out;
}

TEST_F(TrialSelectTest, TheConfirmationShowsTheCoursePanelsAndNamesOnItsWindow) {
    // The menus' pictures as the content step writes them.
    auto folder = std::make_unique<ContentFolder>("trial-confirmation");
    // The art has to be written before the folder is opened, and the folder opened before
    // EnterScreen, so the menu finds its textures.
    ASSERT_TRUE(WriteMenuArt(folder->System()));
    ASSERT_TRUE(WriteScreenArt(folder->System()));
    ASSERT_TRUE(WriteOptionArt(folder->System()));
    ASSERT_TRUE(WriteMenuArchiveCopies(folder->System()));
    ASSERT_TRUE(folder->Open());
    EnterTorvoLevels(3);
    ASSERT_TRUE(EnterScreen(1, 3));
    Frame(kDecide);
    UntilDialogActive();
    ASSERT_EQ(GetDialogRecord()->desc, &MenuDialogTable[5]);
    SpriteDepths depths;
    // The recorder is installed around this one display call, so the draws belong to the
    // confirmation alone. The previous back end must return before the local recorder goes out of
    // scope, or a dangling pointer would stay installed.
    DrawBackEnd* previous = SetDrawBackEnd(&depths);
    DialogDisplay(nullptr);
    SetDrawBackEnd(previous);

    const std::set<int32_t> window = TexturesOf(GetWindowTexList()), panels = TexturesOf(GetSquareTexList());
    std::set<int32_t> names = TexturesOf(GetMenuTexList("ava_stnam"));
    names.merge(TexturesOf(GetMenuTexList("tx_chnam")));
    // Nearest values start huge and farthest values at 0, so the first matching draw replaces
    // them.
    float windowNearest = 1e9f, panelNearest = 1e9f, panelFarthest = 0, nameFarthest = 0;
    int panelDraws = 0, nameDraws = 0;
    for (const SpriteDepths::Draw& d : depths.draws) {
        if (window.count(d.texture) != 0) windowNearest = std::min(windowNearest, d.depth);
        if (panels.count(d.texture) != 0) {
            ++panelDraws;
            panelNearest = std::min(panelNearest, d.depth);
            panelFarthest = std::max(panelFarthest, d.depth);
        }
        if (names.count(d.texture) != 0) {
            ++nameDraws;
            nameFarthest = std::max(nameFarthest, d.depth);
        }
    }
    // Two panels of two pieces each, the course's name and the character's.
    EXPECT_EQ(panelDraws, 4);
    EXPECT_EQ(nameDraws, 2);
    EXPECT_LT(panelFarthest, windowNearest) << "the panels lie in front of the window";
    EXPECT_LT(nameFarthest, panelNearest) << "the names lie in front of their panels";
    folder.reset();
}

TEST(StageNames, LevelsNameTheirSprites) {
    struct Case {
        int32_t level;
        uint8_t sprite;
    };
    // Different levels may share a sprite: 0 and 32 both give 17, 15 and 25 both give 32. Levels
    // 43, 44 and -1 give 0.
    for (const Case c :
         {Case{0, 17}, Case{1, 3}, Case{12, 11}, Case{15, 32}, Case{25, 32}, Case{26, 1}, Case{31, 2},
          Case{32, 17}, Case{35, 18}, Case{38, 16}, Case{43, 0}, Case{44, 0}, Case{-1, 0}})
        EXPECT_EQ(GetStageNameSprite(c.level), c.sprite) << c.level;
}

} // namespace
