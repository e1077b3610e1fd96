// The menu screens' archives as the content step writes them, loaded by screen the way the menus load
// them: every texture a screen draws is there, the numbered archives follow the screens' lists and the
// loaded bits, and the font's width table fits its sheet.
#include "Advertise/menutextures.h"

#include "Advertise/dialog.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/sprite2d.h"
#include "content/menuarchivecopies.h"
#include "content/menuart.h"
#include "content/optionart.h"
#include "content/screenart.h"
#include "contentfolder.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "render/LogoSequence.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Writes the menu archives into a content folder of its own for each test, then loads and releases
// them through the menus' own functions. Two kinds of loading are covered: texture lists found by
// base name for one screen, and numbered archives listed per screen, whose loaded bits the tests
// read back. The language setting picks the archive names, so it is saved and restored around each
// test. The last tests measure the loaded art itself: sprite indices, box sizes and glyph widths.
class MenuTextures : public ::testing::Test {
  protected:
    // The archives have to exist before the folder is opened for loading. A failed ASSERT here
    // makes the test framework skip the test body, so no test runs on half-written art.
    void SetUp() override {
        folder_ = std::make_unique<ContentFolder>("menu-textures");
        ASSERT_TRUE(WriteMenuArt(folder_->System()));
        ASSERT_TRUE(WriteScreenArt(folder_->System()));
        ASSERT_TRUE(WriteOptionArt(folder_->System()));
        ASSERT_TRUE(WriteMenuArchiveCopies(folder_->System()));
        ASSERT_TRUE(folder_->Open());
        language_ = GetScreenSettings().language;
    }
    // Lists and root are released first, and the folder their archives came from goes last.
    void TearDown() override {
        ReleaseMenuScreenTexLists();
        FreeMenuRoot();
        GetScreenSettings().language = language_;
        folder_.reset();
    }
    // A menu root whose current screen is a and previous screen b.
    void Screens(int32_t a, int32_t b) {
        // Heap and task pool are set up only when there is no root, because starting them again
        // would pull the memory from under a live one. The screen numbers are then written
        // directly, without the ten-frame switch.
        if (GetMenuRoot() == nullptr) {
            GameHeapInit();
            TaskPoolInit();
            ASSERT_NE(CreateMenuRoot(0), nullptr);
        }
        GetMenuRoot()->currentScreen = a;
        GetMenuRoot()->previousScreen = b;
    }
    // Gives the ids in ascending order. It reads the loaded bits only, and a bit can be set for an
    // archive whose file was missing.
    static std::vector<int32_t> Loaded() {
        std::vector<int32_t> ids;
        for (int32_t id = 0; id < kMenuArchiveCount; ++id)
            if (IsMenuArchiveLoaded(id)) ids.push_back(id);
        return ids;
    }
    int32_t language_ = 0;
    std::unique_ptr<ContentFolder> folder_;
};

TEST_F(MenuTextures, EachScreenLoadsTheTexturesItDraws) {
    struct Case {
        int32_t screen;
        const char* base;
        uint32_t textures;
    } cases[] = {
        {5, "ava_title_cmn", 67}, {5, "ava_title_cmn_small", 21}, {5, "ava_gtitle0_e", 10},
        {2, "ava_filesel", 32},   {2, "ava_vmssel", 9},           {2, "ava_fsdlg", 5},
        {2, "abc_txt", 1},
    };
    // Each round starts and ends with the list unloaded, so screen 5 is loaded anew for each of
    // its three lists and no case profits from the one before.
    for (const Case& c : cases) {
        EXPECT_EQ(IsMenuScreenTexListLoaded(c.base), 0) << c.base;
        LoadTips(c.screen);
        EXPECT_EQ(IsMenuScreenTexListLoaded(c.base), 1) << c.base;
        EXPECT_EQ(GetMenuScreenTexList(c.base)->nbTexture, c.textures) << c.base;
        ReleaseMenuScreenTexLists();
        EXPECT_EQ(IsMenuScreenTexListLoaded(c.base), 0) << c.base;
    }
    EXPECT_EQ(GetMenuScreenTexList("ava_dlg"), nullptr) << "the dialog window's lists are not ours";
}

TEST_F(MenuTextures, LeavingAScreenReleasesOnlyWhatTheNextDoesNotShare) {
    struct Case {
        int32_t a, b;
        std::vector<int32_t> kept;
    } cases[] = {
        {7, 2, {0, 1, 4, 5, 10}},                     // from the file select to the options
        {20, 20, {}},                                 // b = 20 counts as 6; a = 20 holds nothing
        {6, 20, {1, 10, 19, 20, 30, 31, 32, 33, 34}}, // the main menu keeps its own
        {8, 2, {}},                                   // a screen without a list
    };
    for (const Case& c : cases) {
        ReleaseMenuScreenTexLists();
        Screens(c.a, c.b);
        // Mirrors the rule for the previous screen: 14 to 23 use the list of screen 6. The current
        // screen gets no such mapping, so 20 after 20 keeps nothing although the previous side had
        // loaded screen 6's archives.
        const int32_t listed = c.b >= 14 && c.b <= 23 ? 6 : c.b;
        LoadMenuArchiveList(MenuArchiveList(listed));
        // Set to 0 first, so the 1 expected below must come from the release call.
        SetMenuTexturesReady(0);
        ReleaseUnsharedMenuArchives();
        // What remains is the overlap of both lists. With 6 after 20 both sides mean list 6, so
        // all of it stays.
        EXPECT_EQ(Loaded(), c.kept) << c.a << " after " << c.b;
        EXPECT_EQ(MenuTexturesReady(), 1) << "the archives changed";
    }
}

TEST_F(MenuTextures, ListsLoadFromTheLanguagesTableAndReleaseOnlyWhatIsLoaded) {
    EXPECT_STREQ(MenuArchiveTable(1)[2].name, "ava_chsel_e");
    EXPECT_STREQ(MenuArchiveTable(0)[2].name, "ava_chsel");
    EXPECT_STREQ(MenuArchiveTable(1)[30].name, "ava_title_e");
    EXPECT_NE(MenuArchiveTable(1)[30].list, MenuArchiveTable(1)[19].list) << "id 30 is a second list";
    EXPECT_EQ(MenuArchiveTable(1)[19].list, GetMenuTexList("ava_title")) << "the list the menus draw";
    // A language or screen number without an entry gives null.
    EXPECT_EQ(MenuArchiveTable(12), nullptr);
    EXPECT_EQ(MenuArchiveList(14), nullptr);

    GetScreenSettings().language = 1;
    // The 5 behind the end marker is there to be ignored: the loaded ids below must be 2 and 9
    // only.
    const uint8_t both[] = {2, 9, kMenuArchiveEnd, 5};
    // Even with nothing to release, the list is walked to its end marker and the position behind
    // it returned.
    const uint8_t* after = ReleaseMenuArchiveList(both);
    EXPECT_EQ(after, both + 3) << "the position after the end marker";
    EXPECT_EQ(Loaded(), std::vector<int32_t>{}) << "never loaded: nothing changes";
    LoadMenuArchiveList(both);
    EXPECT_EQ(Loaded(), (std::vector<int32_t>{2, 9}));
    EXPECT_EQ(TexListNotReady(GetMenuTexList("ava_chsel")), 0) << "the English copy of the rings";
    LoadMenuArchiveList(both); // loaded again over itself
    EXPECT_EQ(TexListNotReady(GetMenuTexList("ava_chsel")), 0);
    // One release is enough after two loads, so loads are not counted.
    ReleaseMenuArchiveList(both);
    EXPECT_EQ(Loaded(), std::vector<int32_t>{});
    EXPECT_NE(TexListNotReady(GetMenuTexList("ava_chsel")), 0);

    // A missing archive leaves its list empty but its bit set.
    const uint8_t missing[] = {13, kMenuArchiveEnd};
    LoadMenuArchiveList(missing);
    EXPECT_EQ(IsMenuArchiveLoaded(13), 1);
    // Clears the bits without touching the texture lists, so it is no substitute for a release
    // when archives really are loaded.
    ResetMenuArchives();
    EXPECT_EQ(Loaded(), std::vector<int32_t>{}) << "cleared without releasing";
    EXPECT_EQ(MenuListContains(MenuArchiveList(6), 34), 1);
    EXPECT_EQ(MenuListContains(MenuArchiveList(6), 0), 0);
}

TEST_F(MenuTextures, EveryMenuDialogDrawsItsItemsFromTexturesOfItsList) {
    // No screen opens dialogs 19 and 25.
    constexpr int32_t kUnopened[] = {19, 25};
    for (const int32_t language : {0, 1}) {
        GetScreenSettings().language = language;
        // Loads the lists of all screens together, since a dialog's descriptor does not tell which
        // screen brings in its textures.
        for (int32_t screen = 0; screen < kMenuArchiveScreens; ++screen)
            LoadMenuArchiveList(MenuArchiveList(screen));
        for (int32_t n = 0; n < kMenuDialogCount; ++n) {
            const DialogDesc& d = MenuDialogTable[n];
            // A dialog without a list, or with an empty one, has no texture count to check its
            // items against.
            if (d.texList == nullptr || d.texList->nbTexture == 0 ||
                std::count(kUnopened, kUnopened + 2, n) != 0)
                continue;
            for (int32_t i = 0; i < d.itemCount; ++i)
                EXPECT_LT(d.items[i].sprite, d.texList->nbTexture)
                    << "dialog " << n << ", item " << i << ", language " << language;
        }
        // Released before the language changes, so that loading and releasing go through the same
        // name table.
        for (int32_t screen = 0; screen < kMenuArchiveScreens; ++screen)
            ReleaseMenuArchiveList(MenuArchiveList(screen));
    }
}

TEST_F(MenuTextures, TheTrialRecordBoxStaysInsideItsRowAndItsWindow) {
    // The record box is drawn from (266, row top), its pieces at these offsets and scales; the rows stand
    // 65 apart in a window that ends at x 608, and the last row's box ends inside the window (y 428).
    struct Piece {
        uint32_t sprite;
        float dx, dy, scale;
    };
    // The limits follow from offset and scale. Sprite 8 has 608 - 266 = 342 to fill, so at 1.312
    // it may be at most 260 wide. Sprite 3 starts 24 down, which leaves 41 of the 65, or 29
    // texture rows at 1.375.
    constexpr Piece kPieces[] = {{8, 0, 0, 1.312f},   {7, 0, 0, 1.281f},   {4, 169, 7, 1.203f},
                                 {5, 169, 7, 1.203f}, {6, 169, 7, 1.203f}, {3, 5, 24, 1.375f}};
    LoadMenuArchiveList(MenuArchiveList(kMenuScreenStageTrial));
    const TEXLIST* list = GetMenuTexList("ava_trialactsel");
    ASSERT_NE(list, nullptr);
    for (const Piece& p : kPieces) {
        int32_t w = 0, h = 0;
        GetTextureSize(list, p.sprite, &w, &h);
        // A size of 0 would pass both limits below, so an absent texture has to fail here.
        EXPECT_GT(w, 0) << "sprite " << p.sprite;
        EXPECT_LE(266.0f + p.dx + static_cast<float>(w) * p.scale, 608.0f) << "sprite " << p.sprite;
        EXPECT_LE(p.dy + static_cast<float>(h) * p.scale, 65.0f) << "sprite " << p.sprite;
    }
    ReleaseMenuArchiveList(MenuArchiveList(kMenuScreenStageTrial));
}

TEST_F(MenuTextures, TheFontIsProportional) {
    const uint8_t* w = AbcTxtWidths();
    // Rules out a table that gives all glyphs the same width.
    EXPECT_GT(w['W'], w['i']);
    EXPECT_EQ(w[' '], 0) << "a space advances by the font's gap";
    // Covers the printable codes after the space. Each needs a width of at least 1, as 0 is the
    // space's own value, and at most 16.
    for (int c = 33; c <= 126; ++c) {
        EXPECT_GE(w[c], 1) << c;
        EXPECT_LE(w[c], 16) << c;
    }
}

} // namespace
