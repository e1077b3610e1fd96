// The handheld host inside a framework run: the units of a play run into the screen buffers, the
// screen part shows the completed buffer, the pause menu steers both units, the link banner pulses
// until the second unit joins, and the title table picks the files, the region and the blends.
#include "collection/TAdvertiseCtrl.h"
#include "collection/TAdvertiseFade.h"
#include "collection/TModeCtrl.h"
#include "collection/TTamblitCtrl.h"
#include "collection/TTamblitDisp.h"
#include "collection/tobject.h"
#include "emulator/disp.h"
#include "emulator/mem.h"
#include "emulator/yjaudio.h"
#include "emulator/yjlink.h"
#include "fenwold/fs.h"
#include "host/audiooutput.h"
#include "host/clock.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "prs.h"
#include "render/texture.h"
#include "texturetablescope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Host time in microseconds. SetUp zeroes it and Frame advances it, so the pacing in these tests
// depends on the time each test hands out and not on the real clock.
uint64_t g_now = 0;
// A sixtieth of a second, 16666.67 microseconds, rounded up so that one step covers a whole frame;
// rounded down, a step would fall just short of one.
constexpr uint64_t kFrameMicros = 16667;

constexpr uint32_t kBack = 0x100, kConfirm = 0x4, kCancel = 0x2, kDown = 0x20;

// Each test gets a started collection on a clock it controls. Tests enter a title with Play and
// then call Frame; a unit runs the frames that the host frame before asked for, so the effect of
// elapsed time shows one Frame call later.
struct Host : ::testing::Test {
    TextureTableScope tableScope_; // constructed before SetUp, ended after TearDown
    void SetUp() override {
        g_now = 0;
        // The counter runs at 1000000 ticks a second, which makes g_now microseconds. It goes in
        // before CollectionStart so that the run never reads another clock.
        host::SetCounterSource({[] { return g_now; }, 1000000, nullptr});
        GetScreenSettings().scaleX = 1.0f;
        GetScreenSettings().scaleY = 1.0f;
        GetScreenSettings().language = 0;
        // Static, because the table is still in use after SetUp returns.
        static TextureEntry table[kTextureTableSize];
        hxInitTextureTable(table, kTextureTableSize);
        Release();
        CollectionStart();
    }
    // The run stops before the counter source is taken away, so nothing in the collection is paced
    // by a cleared clock.
    void TearDown() override {
        Release();
        CollectionStop();
        host::SetCounterSource({nullptr, 0, nullptr});
    }
    static void Release() {
        for (int n = 0; n < 2; ++n)
            PublishedMenuHeld[n] = PublishedMenuPressed[n] = 0;
    }
    // Play of `title` entered at once, as the fade's midpoint does.
    static TTamblitCtrl* Play(int32_t title) {
        // The title must be chosen before the mode is set: SetMode builds the host and its first
        // unit at once, which is why the host can be returned on the next line. AddSecondUnit and
        // the title queries read SelectedTitle later too.
        SelectedTitle = title;
        GetModeCtrl()->SetMode(kFwModePlay);
        return GetModeCtrl()->host;
    }
    // One framework frame, `micros` of host time later, with buttons newly pressed on pads 0 and 1.
    static int32_t Frame(uint32_t pad0 = 0, uint32_t pad1 = 0, uint64_t micros = kFrameMicros) {
        // Time moves before the frame runs, so this frame already sees it. With `micros` 0 the
        // frame runs what was asked for earlier and finds nothing new due.
        g_now += micros;
        // Pressed and held are set together and cleared by Release after the frame, so a button
        // given to one Frame call is down for exactly that call.
        PublishedMenuPressed[0] = PublishedMenuHeld[0] = pad0;
        PublishedMenuPressed[1] = PublishedMenuHeld[1] = pad1;
        const int32_t r = CollectionFrame();
        Release();
        return r;
    }
    // The second unit of a play, from the selected title's image.
    static void AddSecondUnit(TTamblitCtrl* host) {
        // Loads by SelectedTitle, so it must follow Play; both units then run the same image.
        uint32_t size = 0;
        const uint8_t* image = LoadPrsFile(GetTitleImageName(SelectedTitle), &size);
        host->AddUnit(image, size);
    }
    // The record of unit n must exist, since it is dereferenced here. The result is null for a
    // unit that was made without an image.
    static Tamblit* Machine(int n) { return GetYJUnitRecord(static_cast<uint32_t>(n))->Machine(); }
    static bool AnyPixel(const uint16_t* buffer) {
        for (int i = 0; i < 256 * 256; ++i)
            if (buffer[i] != 0) return true;
        return false;
    }
};

TEST_F(Host, ScreenTexturesExistForTheRun) {
    TEXLIST* list = GetScreenTexList();
    ASSERT_EQ(list->nbTexture, 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(GetScreenBuffer(i), nullptr) << i;
        EXPECT_EQ(list->textures[i].attr, 0x40800000u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(list->textures[i].filename) != 0, true);
    }
    // The valid indices are 0 to 3; the first one past them gives null.
    EXPECT_EQ(GetScreenBuffer(4), nullptr);
    // TearDown stops the collection again after this, so a second stop must be harmless.
    CollectionStop();
    EXPECT_EQ(GetScreenBuffer(0), nullptr);
}

TEST_F(Host, PlayLoadsThePauseMenuPicturesAndLeavingReleasesThem) {
    static FsWork work;
    // The 712 here and the 712 passed to FsInit are the same count and must change together: 16 +
    // 44 * 712 = 31344 bytes.
    static uint8_t directory[16 + 44 * 712];
    ASSERT_EQ(FsInit(8, &work, 712, directory), 0); // the game's file layer over the build's data folder
    Play(0);
    int32_t index = -1;
    float w = 0, h = 0;
    for (int32_t sprite = 1; sprite <= 5; ++sprite) {
        EXPECT_EQ(GetTexListTextureInfo(GetPauseMenuTexList(), sprite, &index, &w, &h), 1) << sprite;
        EXPECT_FLOAT_EQ(w, 64.0f);
    }
    ReleasePauseMenuTexList();
    // The lookup now returns 0 instead of 1, so the old index and sizes left in the variables mean
    // nothing.
    EXPECT_EQ(GetTexListTextureInfo(GetPauseMenuTexList(), 4, &index, &w, &h), 0);
    ReleasePauseMenuTexList(); // a second release drops nothing
    FsShutdown();
}

TEST_F(Host, PlayRunsTheTitleIntoTheScreenBuffersOneFrameBehind) {
    TTamblitCtrl* host = Play(0);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->task[0], nullptr);
    ASSERT_NE(Machine(0), nullptr);
    EXPECT_EQ(host->task[1], nullptr);
    EXPECT_EQ(GetYJUnitRecord(0)->CurrentBuffer(), GetScreenBuffer(0));

    Frame(); // the pacing restarts: nothing runs yet, the unit asks for one frame
    EXPECT_EQ(Machine(0)->FrameCounter(), 0u);
    EXPECT_EQ(GetYJUnitRecord(0)->CurrentBuffer(), GetScreenBuffer(1));
    Frame(0, 0, 0); // that frame runs into buffer 1; no time passed, so nothing more is due
    EXPECT_EQ(Machine(0)->FrameCounter(), 1u);
    // The screen shows the buffer the unit does not draw into next: the completed one.
    EXPECT_EQ(GetYJUnitRecord(0)->CurrentBuffer(), GetScreenBuffer(0));
    // showFirst is 1 while the unit draws next into buffer 0, and 0 while it draws next into
    // buffer 1. Here it therefore equals the number of the completed buffer.
    EXPECT_EQ(host->task[0]->screen->showFirst, 1u);
    Frame(0, 0, 0); // frames to run 0: nothing runs, the buffers still swap
    EXPECT_EQ(Machine(0)->FrameCounter(), 1u);
    EXPECT_EQ(GetYJUnitRecord(0)->CurrentBuffer(), GetScreenBuffer(1));
    EXPECT_EQ(host->task[0]->screen->showFirst, 0u);
    // This call itself runs nothing, because the frame before found nothing due; it only asks for
    // three. The next call runs them, 1 + 3 = 4, and the frame that falls due in that call is
    // still waiting when the counter is read.
    Frame(0, 0, 3 * kFrameMicros); // three frames due
    Frame();
    EXPECT_EQ(Machine(0)->FrameCounter(), 4u);
    // Two seconds of play give the title time to draw. Both buffers are checked because the unit
    // swaps between them on each host frame.
    for (int f = 0; f < 120; ++f)
        Frame();
    EXPECT_TRUE(AnyPixel(GetScreenBuffer(0)) && AnyPixel(GetScreenBuffer(1))) << "the title screen";
}

TEST_F(Host, AThirdUnitIsNeverMade) {
    TTamblitCtrl* host = Play(3);
    uint32_t size = 0;
    const uint8_t* image = LoadPrsFile(GetTitleImageName(3), &size);
    ASSERT_NE(image, nullptr);
    host->AddUnit(image, size);
    ASSERT_NE(host->task[1], nullptr);
    EXPECT_NE(Machine(1), nullptr);
    TTamblitTask* second = host->task[1];
    host->AddUnit(image, size);
    // Play and the two AddUnit calls make three requests, and the refused one is counted too.
    // nextUnit is therefore not the number of units that exist.
    EXPECT_EQ(host->nextUnit, 3);
    EXPECT_EQ(host->task[1], second);
    EXPECT_EQ(second->pause, nullptr) << "only unit 0 carries the pause menu";
}

TEST_F(Host, ALinkedPairRunsWithUnitZerosFrameCount) {
    TTamblitCtrl* host = Play(1);
    AddSecondUnit(host);
    Frame(); // both restart their pacing
    Frame(0, 0, 0);
    EXPECT_EQ(Machine(0)->FrameCounter(), 1u);
    EXPECT_EQ(Machine(1)->FrameCounter(), 1u);
    // Two frames fall due here and run in the next call, which takes both counters from 1 to 3.
    // Equal counters are what keeps the linked pair in step.
    Frame(0, 0, 2 * kFrameMicros);
    Frame(0, 0, 0);
    EXPECT_EQ(Machine(0)->FrameCounter(), 3u);
    EXPECT_EQ(Machine(1)->FrameCounter(), 3u);
}

// The link title as a player pair meets it: pad 1's start joins a second unit, linked to the first;
// both start their games with their own start buttons, and each unit's ship then follows its own pad
// and shows as the other unit's foe.
TEST_F(Host, TheLinkTitleJoinedByPadOnePlaysAsALinkedPair) {
    constexpr uint16_t kStateAt = 0xC002, kLinkBytesAt = 0xC008, kFoeSpriteX = 0x3F80 + 2;
    constexpr uint32_t kStart = 0x8, kRight = 0x80;
    Play(1);
    // Lets unit 0 get under way before the second player joins.
    for (int f = 0; f < 30; ++f)
        Frame();
    Frame(0, kStart); // pad 1 joins: the two-unit fade, then both units
    // The wait ends as soon as the second unit exists. The bound of 300 turns a join that never
    // happens into a failed assertion instead of an endless loop.
    for (int f = 0; f < 300 && GetYJUnitRecord(1) == nullptr; ++f)
        Frame();
    ASSERT_NE(GetYJUnitRecord(1), nullptr);
    ASSERT_NE(Machine(1), nullptr);
    EXPECT_TRUE(Machine(0)->Link()->Linked());
    // Gives both programs time to reach the point where they accept start.
    for (int f = 0; f < 150; ++f)
        Frame();
    for (int f = 0; f < 2; ++f) {
        // Start goes to the running games through the port pads, not through the menu words that
        // Frame sets. Frame does not clear these, so they are released by hand below.
        PortPadPointers[0]->held = PortPadPointers[1]->held = kStart;
        Frame();
    }
    PortPadPointers[0]->held = PortPadPointers[1]->held = 0;
    for (int f = 0; f < 10; ++f)
        Frame();
    ASSERT_EQ(Machine(0)->Memory()->ReadMem(kStateAt), 1) << "unit 0 plays";
    ASSERT_EQ(Machine(1)->Memory()->ReadMem(kStateAt), 1) << "unit 1 plays";
    // Positions before any steering; the checks below compare against them.
    const uint8_t foeOnOne = Machine(1)->Memory()->Vram()[kFoeSpriteX];
    const uint8_t foeOnZero = Machine(0)->Memory()->Vram()[kFoeSpriteX];
    // Pad 0 moves right, yet the foe's position byte on unit 1 must fall by at least 30, because
    // each unit sees the other's ship mirrored. With a start value of 120, for example, the limit
    // is 90. Unit 0's foe must stay put, since pad 1 is idle.
    for (int f = 0; f < 20; ++f)
        Frame(kRight, 0);
    EXPECT_LE(Machine(1)->Memory()->Vram()[kFoeSpriteX], foeOnOne - 30) << "pad 0 steers unit 1's foe";
    EXPECT_EQ(Machine(0)->Memory()->Vram()[kFoeSpriteX], foeOnZero);
    for (int f = 0; f < 20; ++f)
        Frame(0, kRight);
    EXPECT_LE(Machine(0)->Memory()->Vram()[kFoeSpriteX], foeOnZero - 30) << "pad 1 steers unit 0's foe";
    EXPECT_GT(Machine(0)->Memory()->ReadMem(kLinkBytesAt), 20);
    EXPECT_GT(Machine(1)->Memory()->ReadMem(kLinkBytesAt), 20);
}

// The units' sound reaches the output mixer while the title plays, is held silent while the pause menu
// is open, and its voice goes when play ends.
TEST_F(Host, PlaySoundsThroughTheMixerSilentWhilePausedAndNotAfterwards) {
    constexpr uint32_t kStart = 0x8;
    Play(0);
    // The start button is given only after the title has had about two seconds to come up.
    for (int f = 0; f < 130; ++f)
        Frame();
    PortPadPointers[0]->held = kStart;
    Frame();
    PortPadPointers[0]->held = 0;
    int top = 0;
    // 735 pairs of samples, left and right; at 44100 Hz that is one sixtieth of a second, the
    // length of one host frame.
    std::vector<int16_t> pcm(735 * 2);
    for (int f = 0; f < 30; ++f) {
        Frame();
        host::OutputMixer().Render(pcm.data(), 735);
        // The sample is widened to int first, because the absolute value of -32768 does not fit in
        // 16 bits. `top` keeps the loudest value over all 30 frames, so a jingle that starts late
        // still counts.
        for (int16_t v : pcm)
            top = std::max(top, std::abs(static_cast<int>(v)));
    }
    // Voice 0 means there is no voice, so this is checked before the voice's state is asked for.
    ASSERT_NE(YJAudioVoice(), 0);
    EXPECT_GT(top, 500) << "the start jingle is heard";
    // The flag is set directly, without opening the menu, so the silence is shown to follow from
    // the flag alone.
    PauseFlag = 1;
    Frame();
    EXPECT_EQ(host::OutputMixer().State(YJAudioVoice()).queued, 0) << "paused: nothing queued";
    // The flag is global and would otherwise stay set after this test.
    PauseFlag = 0;
    GetModeCtrl()->SetMode(kFwModeTitleList);
    EXPECT_EQ(YJAudioVoice(), 0) << "the voice goes with the play";
}

TEST_F(Host, AMissingImageGivesAUnitWithoutMachine) {
    TTamblitCtrl* host = Play(0);
    // No image still gives a task and a unit record; only the machine is null, so code that walks
    // the units must test for it.
    host->AddUnit(nullptr, 0);
    ASSERT_NE(host->task[1], nullptr);
    EXPECT_EQ(Machine(1), nullptr);
    for (int f = 0; f < 3; ++f)
        Frame(); // unit 1 is never run; unit 0 runs alone
    // Of the three frames the first only restarts the pacing, and the other two run one each.
    EXPECT_EQ(Machine(0)->FrameCounter(), 2u);
}

TEST_F(Host, LayoutsFollowTheBackBufferScale) {
    // The scale is set before Play because the first layout is already worked out when the unit is
    // made.
    GetScreenSettings().scaleX = 2.0f;
    GetScreenSettings().scaleY = 2.0f;
    TTamblitCtrl* host = Play(0);
    TTamblitDisp* screen = host->task[0]->screen;
    struct Case {
        void (TTamblitCtrl::*set)(int32_t);
        float x, y, w, h;
    };
    // The expected values are back-buffer pixels at scale 2. For the large screen, x 44 is layout
    // 22, and 44 + 1192 = 1236 is layout 618.
    const Case cases[] = {
        {&TTamblitCtrl::SetSmallScreen, 320, 260, 640, 438},
        {&TTamblitCtrl::PlaceUnit, 62, 260, 576, 396},
        {&TTamblitCtrl::SetLargeScreen, 44, 72, 1192, 816},
    };
    // The large screen fills the layout's 22..618 on the doubled screen too, inside its 1280 pixels.
    EXPECT_FLOAT_EQ(screen->x, 44);
    for (const Case& c : cases) {
        (host->*c.set)(0);
        EXPECT_FLOAT_EQ(screen->x, c.x);
        EXPECT_FLOAT_EQ(screen->y, c.y);
        EXPECT_FLOAT_EQ(screen->w, c.w);
        EXPECT_FLOAT_EQ(screen->h, c.h);
    }
    uint32_t u1 = 0, v1 = 0;
    // The texture edges, about 0.6235 and 0.5647, are compared bit for bit, because a float
    // comparison with tolerance would let a change in the last bits pass.
    std::memcpy(&u1, &screen->u1, 4);
    std::memcpy(&v1, &screen->v1, 4);
    EXPECT_EQ(u1, 0x3F1F9FA0u);
    EXPECT_EQ(v1, 0x3F109091u);
}

TEST_F(Host, TitleTablePicksListRegionBlendAndOverlay) {
    struct Case {
        int32_t language, title;
        const char* file;
        uint8_t region;
        bool link, overlay;
    };
    const Case cases[] = {
        {0, 0, "yjgame00.prs", 0x00, false, false},  {0, 2, "yjgame02.prs", 0x00, false, false},
        {1, 2, "yjgame02e.prs", 0x40, false, false}, {1, 7, "yjgame07e.prs", 0x40, false, false},
        {0, 1, "yjgame01.prs", 0x00, true, false},   {0, 6, "yjgame06.prs", 0x00, true, false},
        {0, 8, "yjgame08.prs", 0x00, true, false},   {0, 11, "yjgame11.prs", 0x00, false, true},
    };
    for (const Case& c : cases) {
        // Language and title are set first: the file name depends on the language, and IsLinkTitle
        // and IsOverlayTitle take no argument and go by SelectedTitle. Title 2 gives yjgame02.prs
        // in language 0 and yjgame02e.prs in language 1.
        FrameworkTextLanguage = c.language;
        SelectedTitle = c.title;
        EXPECT_EQ(std::string(GetTitleImageName(c.title)), c.file);
        EXPECT_EQ(IsLinkTitle(), c.link) << c.title;
        EXPECT_EQ(IsOverlayTitle(), c.overlay) << c.title;
        // Play is already the current mode from the second row on, so entering it again must build
        // a new host; otherwise the old unit's region would be read.
        Play(c.title);
        ASSERT_NE(Machine(0), nullptr) << c.file;
        // Just bit 0x40 of the port is compared, as the other bits are not the region.
        EXPECT_EQ(Machine(0)->Memory()->PortByte(0x00) & 0x40, c.region) << c.file;
        EXPECT_EQ(GetModeCtrl()->host->task[0]->overlay != nullptr, c.overlay) << c.title;
    }
    EXPECT_EQ(GetTitleImageName(12), nullptr);
}

TEST_F(Host, OnlyTitlesFourFiveAndElevenBlend) {
    for (int32_t title = 0; title < kTitleCount; ++title) {
        Play(title);
        const dispBaseClass* display = Machine(0)->Display();
        const bool blends = title == 4 || title == 5 || title == 11;
        EXPECT_EQ(display->BlendOn(), blends) << title;
        if (blends) {
            // The hold is 3 for title 4, and 5 for titles 5 and 11; the threshold is the same for
            // all three.
            EXPECT_EQ(display->BlendHold(), title == 4 ? 3 : 5) << title;
            EXPECT_EQ(display->BlendThreshold(), 8) << title;
        }
    }
}

TEST_F(Host, BannerPulsesUntilTheSecondUnitJoins) {
    const struct {
        int32_t frame;
        // The alphas fit 255 times the absolute sine of 2 degrees a frame, cut to a whole number.
        // Frame 15 is 30 degrees, 127.5, so 127; a straight ramp would give 85. Frame 135 is 270
        // degrees and shows that the negative half is turned up as well.
        uint32_t alpha;
    } alphas[] = {{0, 0}, {45, 255}, {90, 0}, {135, 255}, {15, 127}};
    for (const auto& a : alphas)
        EXPECT_EQ(TamblitBannerAlpha(a.frame), a.alpha) << a.frame;

    TTamblitCtrl* host = Play(1);
    int banners = 0;
    for (TObject* c = host->task[0]->firstChild; c != nullptr; c = c->next)
        banners += std::string(c->name) == "TTamblitInstrusion";
    EXPECT_EQ(banners, 1);
    Play(0);
    EXPECT_EQ(GetModeCtrl()->host->task[0]->firstChild->next->next, nullptr) << "screen and backdrop only";

    host = Play(1);
    // The children of a link title's unit come in the order screen, backdrop, banner, so the
    // banner is the third.
    TObject* banner = host->task[0]->firstChild->next->next;
    ASSERT_NE(banner, nullptr);
    // With one unit the banner must survive a frame; this makes the check after the join
    // meaningful.
    Frame();
    EXPECT_EQ(banner->flags & kTObjDead, 0);
    AddSecondUnit(host);
    Frame();
    EXPECT_NE(banner->flags & kTObjDead, 0);
}

// A linked pair in play with unit 0's pause menu at hand. The three frames in SetUp carry both
// units past the restart of their pacing, so they are running when a test opens the menu.
struct PauseMenu : Host {
    void SetUp() override {
        Host::SetUp();
        host = Play(1);
        AddSecondUnit(host);
        menu = host->task[0]->pause;
        ASSERT_NE(menu, nullptr);
        for (int f = 0; f < 3; ++f)
            Frame();
    }
    bool Shown() const { return (menu->flags & kTObjHidden) == 0; }
    static bool UnitsPaused() { return GetYJUnitRecord(0)->Paused() && GetYJUnitRecord(1)->Paused(); }

    TTamblitCtrl* host = nullptr;
    TTamblitPauseTask* menu = nullptr;
};

TEST_F(PauseMenu, PadOneOpensItAndPadZeroCannotSteerIt) {
    EXPECT_FALSE(Shown());
    Frame(0, kBack);
    EXPECT_EQ(PauseFlag, 1);
    EXPECT_EQ(menu->pad, 1);
    // Opening takes two frames: the press sets PauseFlag, and the menu's next update shows the
    // window and pauses the units.
    Frame();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(UnitsPaused());
    // Down, cancel and back from the other pad must neither move the selection nor close the menu,
    // because the menu obeys the pad that opened it.
    Frame(kDown);
    Frame(kCancel);
    Frame(kBack);
    EXPECT_EQ(menu->selected, 0);
    EXPECT_EQ(PauseFlag, 1) << "pad 0 does nothing in pad 1's menu";
    Frame(0, kDown);
    EXPECT_EQ(menu->selected, 1);
    // The cursor moves 46 units a row, so item 1 puts it at 46.
    EXPECT_FLOAT_EQ(menu->cursor->offsetY, 46.0f);
    EXPECT_EQ(menu->highlights[1]->colour, 0xFFFF0000u);
    EXPECT_EQ(menu->highlights[0]->colour, 0xFF0000FFu);
    Frame(0, kCancel);
    EXPECT_EQ(PauseFlag, 0);
}

TEST_F(PauseMenu, SelectionWrapsBothWays) {
    Frame(kBack);
    Frame();
    const uint32_t up = 0x10;
    const struct {
        uint32_t button;
        int32_t selected;
    } steps[] = {{up, 2}, {up, 1}, {kDown, 2}, {kDown, 0}};
    // With three items, up from 0 goes to 2 and then 1; down then goes to 2 and back to 0.
    for (const auto& s : steps) {
        Frame(s.button);
        EXPECT_EQ(menu->selected, s.selected);
    }
}

TEST_F(PauseMenu, ConfirmAndCancelTogetherKeepItOpen) {
    Frame(kBack);
    Frame();
    // Both buttons in the same frame cancel each other out, so neither closes the menu.
    Frame(kConfirm | kCancel);
    EXPECT_EQ(PauseFlag, 1);
    // Hiding happens in an update after PauseFlag clears, so one more frame is needed before the
    // window's state proves anything.
    Frame();
    EXPECT_TRUE(Shown());
}

TEST_F(PauseMenu, AfterClosingEachUnitRunsExactlyOneFrame) {
    Frame(kBack);
    Frame();
    ASSERT_TRUE(UnitsPaused());
    // One count serves for both units, because a linked pair has run the same number of frames.
    const uint32_t before0 = Machine(0)->FrameCounter();
    Frame(0, 0, 5000000); // five seconds in the menu
    Frame(kConfirm);      // continue
    EXPECT_EQ(PauseFlag, 0);
    EXPECT_TRUE(UnitsPaused()) << "the units resume in the menu's next update";
    // The units resume here. Their pacing restarts and asks for a single frame, whatever time has
    // passed.
    Frame(0, 0, 5000000);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(GetYJUnitRecord(0)->Paused());
    // That single frame runs now. About 300 frames' worth of time passed in each of the three long
    // steps, and none of it may be caught up.
    Frame(0, 0, 5000000);
    EXPECT_EQ(Machine(0)->FrameCounter(), before0 + 1);
    EXPECT_EQ(Machine(1)->FrameCounter(), before0 + 1);
}

TEST_F(PauseMenu, RestartAndQuitGoThroughTheModeController) {
    Frame(kBack);
    Frame();
    Frame(kDown);
    Frame(kConfirm); // restart
    // The choice does not switch modes at once: it starts a fade and leaves the target in
    // pendingMode.
    EXPECT_FALSE(FadeIdle());
    EXPECT_EQ(GetModeCtrl()->pendingMode, kFwModePlay);
    // Long enough for the fade to reach its midpoint, where the mode changes, and to finish.
    for (int f = 0; f < 200; ++f)
        Frame();
    ASSERT_NE(GetModeCtrl()->host, nullptr);
    EXPECT_NE(GetModeCtrl()->host, nullptr);
    EXPECT_EQ(PauseFlag, 0);
    // The restart built a new host, so the menu pointer from SetUp belongs to the old one and must
    // be fetched again.
    menu = GetModeCtrl()->host->task[0]->pause;
    Frame(kBack);
    Frame();
    // The selection starts at item 0; one step down is restart and two are quit.
    Frame(kDown);
    Frame(kDown);
    Frame(kConfirm); // quit
    EXPECT_EQ(GetModeCtrl()->pendingMode, kFwModeTitleList);
    for (int f = 0; f < 200; ++f)
        Frame();
    EXPECT_EQ(GetModeCtrl()->mode, kFwModeTitleList);
    EXPECT_EQ(GetModeCtrl()->host, nullptr);
    EXPECT_EQ(GetYJUnitRecord(0), nullptr);
    EXPECT_NE(GetModeCtrl()->titleList, nullptr);
}

} // namespace
