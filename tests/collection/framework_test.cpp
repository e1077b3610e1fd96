/*
 * Runs the collection framework frame by frame and checks its modes, fades, title list, pads and
 * object pool. Most tests use a fixture that writes progress into the live save record, starts the
 * framework and then feeds it one-frame button presses through the published menu words. A mode
 * request starts a fade, and the mode changes when the fade reaches its callback, so many tests
 * count frames up to that point. Save data, screen scale and the current selection are global; a
 * test that needs other values stops the framework, sets them and starts it again.
 */
#include "Advertise/savedata.h"
#include "collection/FrameworkPads.h"
#include "collection/FrameworkPool.h"
#include "collection/TAdvertiseBase.h"
#include "collection/TAdvertiseCtrl.h"
#include "collection/TAdvertiseFade.h"
#include "collection/TModeCtrl.h"
#include "collection/tobject.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/drawbackend.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Emblems 0..e-1 won and the first m missions done in the live save record.
void SetProgress(int32_t emblems, int32_t missions) {
    SaveData& s = GetSaveData();
    // The whole record is reset first, so a smaller count does not keep emblems or missions from
    // an earlier call.
    s = SaveData{};
    // Emblem n is bit n % 8 of byte n / 8: with 19 emblems, bytes 0 and 1 are full and byte 2
    // holds 0x07.
    for (int32_t n = 0; n < emblems; ++n)
        s.emblemBits[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
    for (int32_t i = 0; i < missions; ++i)
        s.missions[i] = 0x80;
}

struct Framework : ::testing::Test {
    void SetUp() override {
        GetScreenSettings().scaleX = 1.0f;
        GetScreenSettings().scaleY = 1.0f;
        // Set before CollectionStart, which builds the title list at once. By the unlock table
        // below, 100 emblems and 59 missions open seven titles.
        SetProgress(100, 59);
        Release();
        CollectionStart();
    }
    // Some tests have already stopped the framework themselves, so CollectionStop has to accept a
    // second call.
    void TearDown() override {
        Release();
        CollectionStop();
    }
    static void Release() {
        PublishedMenuHeld[0] = PublishedMenuPressed[0] = 0;
        PublishedMenuHeld[1] = PublishedMenuPressed[1] = 0;
    }
    // One framework frame with `pressed` newly pressed on pad 0.
    static int32_t Frame(uint32_t pressed = 0) {
        // The press lasts for exactly one CollectionFrame. Releasing both words afterwards lets
        // the next call press the same button again. The result is 0 while the framework runs and
        // 1 once it has finished.
        PublishedMenuPressed[0] = pressed;
        PublishedMenuHeld[0] = pressed;
        const int32_t r = CollectionFrame();
        Release();
        return r;
    }
};

TEST_F(Framework, StartBuildsTheTitleListAtOnce) {
    ASSERT_NE(GetModeCtrl(), nullptr);
    EXPECT_EQ(GetModeCtrl()->mode, kFwModeTitleList);
    EXPECT_NE(GetModeCtrl()->titleList, nullptr);
    EXPECT_TRUE(FadeIdle());
}

TEST_F(Framework, CancelFadesOutLeavesAndEndsTheRun) {
    EXPECT_EQ(Frame(0x2), 0);
    EXPECT_FALSE(FadeIdle());
    // Requests during the fade are refused.
    EXPECT_EQ(GetModeCtrl()->RequestMode(kFwModeControls), 0);
    // The cancel press was frame 1, so this covers frames 2 to 119, and the frame after the loop
    // is the 120th, where the mode changes.
    for (int frame = 2; frame < 120; ++frame)
        ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(GetModeCtrl()->mode, kFwModeTitleList) << "not before the midpoint";
    EXPECT_EQ(Frame(), 0); // the fade's counter reaches 120
    EXPECT_EQ(GetModeCtrl()->mode, kFwModeLeave);
    EXPECT_EQ(GetModeCtrl()->titleList, nullptr);
    EXPECT_EQ(Frame(), 1) << "the next framework frame finishes";
    CollectionStop();
    EXPECT_EQ(CurrentFrameworkPool(), nullptr);
    EXPECT_EQ(GetModeCtrl(), nullptr);
}

// The return value alone does not show that a change began: the unknown mode 7 returns 1 yet
// starts no fade. Asking for the current mode returns 0, except for play, which fades and starts
// over.
TEST_F(Framework, RequestsByValueAndRestart) {
    TModeCtrl* ctrl = GetModeCtrl();
    EXPECT_EQ(ctrl->RequestMode(7), 1);
    EXPECT_TRUE(FadeIdle()) << "an unknown mode does nothing";
    EXPECT_EQ(ctrl->RequestMode(kFwModeTitleList), 0) << "already current";
    // SetMode changes the mode at once, without a fade, so the host can be checked on the next
    // line.
    ctrl->SetMode(kFwModePlay);
    EXPECT_NE(ctrl->host, nullptr);
    EXPECT_EQ(ctrl->RequestMode(kFwModePlay), 1) << "play can be restarted";
    EXPECT_FALSE(FadeIdle());
}

TEST_F(Framework, ConfirmDuringAFadeDoesNothing) {
    ASSERT_EQ(GetModeCtrl()->RequestMode(kFwModeControls), 1);
    // Confirm arrives on the first frame of the fade. If it were taken, the mode reached after 105
    // frames would not be the controls asked for before it.
    Frame(0x4);
    for (int frame = 2; frame <= 105; ++frame)
        Frame();
    EXPECT_EQ(GetModeCtrl()->mode, kFwModeControls);
    EXPECT_NE(GetModeCtrl()->controls, nullptr);
}

TEST_F(Framework, PoolIsOneFreeBlockOnceEveryObjectIsGone) {
    FrameworkPool* pool = CurrentFrameworkPool();
    ASSERT_NE(pool, nullptr);
    GetModeCtrl()->RequestMode(kFwModeControls);
    // Long enough for the controls to replace the title list, so objects of both modes have passed
    // through the pool before the count.
    for (int frame = 0; frame < 160; ++frame)
        Frame();
    // With the children gone, one free block of 65536 - 8 = 65528 bytes means that no allocation
    // is left and the freed pieces have merged.
    CollectionRoot().DestroyChildren();
    EXPECT_EQ(pool->FreeBlockCount(), 1);
    EXPECT_EQ(pool->LargestFreeBlock(), 65528u);
}

// --- fade --------------------------------------------------------------------------------------------

int g_calls = 0;
int g_callCounter = 0;
// The fade's callback takes no arguments, so it reads the counter through this pointer, which must
// be set before the first frame runs.
TAdvertiseFade* g_fade = nullptr;
void CountCall() {
    ++g_calls;
    g_callCounter = g_fade->counter;
}

// A fade of length 150 calls back at 105 and one of 180 at 120; both are marked dead two counts
// before their length.
TEST_F(Framework, FadeTimelines) {
    struct Case {
        int32_t length, callback, killed;
    } cases[] = {{150, 105, 148}, {180, 120, 178}};
    for (const Case& c : cases) {
        g_calls = 0;
        g_fade = new TAdvertiseFade(CollectionLayers[kLayerTL07], CountCall, c.length);
        int32_t killedAt = 0;
        // A fade marked dead still exists at the end of that frame, so its counter can be read
        // here. The two frames further down destroy it, and g_fade must not be used after them.
        while (killedAt == 0) {
            CollectionFrame();
            if (g_fade->flags & kTObjDead) killedAt = g_fade->counter;
        }
        EXPECT_EQ(g_calls, 1) << c.length;
        EXPECT_EQ(g_callCounter, c.callback) << c.length;
        EXPECT_EQ(killedAt, c.killed) << c.length;
        EXPECT_FALSE(FadeIdle()) << "until it is destroyed";
        CollectionFrame();
        CollectionFrame();
        EXPECT_TRUE(FadeIdle()) << c.length;
    }
}

TEST_F(Framework, FadeRadiusAndAlphaFollowTheCover) {
    DrawRecorder recorder;
    DrawBackEnd* old = SetDrawBackEnd(&recorder);
    // This fade stands outside any layer and is not updated; the test sets the counter by hand and
    // draws directly.
    TAdvertiseFade fade(nullptr, nullptr, 150);
    const int32_t counters[] = {1, 15, 60};
    for (int32_t c : counters) {
        recorder.Clear();
        fade.counter = c;
        fade.Draw();
        // The cover grows over 30 counts and then holds. At 15, v is 0.5, the radius is 10.5 and
        // the alpha is 255 * 0.25, cut to 63; at 60 the values are 17.5 and 255.
        const float v = c < 30 ? c / 30.0f : 1.0f;
        const float r = 3.5f + v * 14.0f;
        ASSERT_FALSE(recorder.Calls().empty());
        const DrawCall& first = recorder.Calls()[0]; // the hexagon at (0, 0)
        EXPECT_EQ(first.op, DrawOp::Polygon2DFan);
        EXPECT_EQ(first.args[0], 6);
        EXPECT_EQ(first.args[1], 0x60);
        EXPECT_FLOAT_EQ(first.vertices[4], r) << c; // third point (x + R, y)
        EXPECT_EQ(first.colors[0] >> 24, static_cast<uint32_t>(255.0f * v * v)) << c;
    }
    FadeCallback = nullptr;
    SetDrawBackEnd(old);
}

// --- title list --------------------------------------------------------------------------------------

TEST(TitleUnlock, EmblemsAndMissions) {
    // Emblems and missions both count: 110 emblems alone open six titles, fewer than 100 with 59
    // missions. The last two need 130 emblems and 60 missions together, as one short of either
    // stays at ten.
    struct Case {
        int32_t e, m, titles;
    } cases[] = {{19, 19, 0},   {20, 0, 1},    {100, 59, 7}, {110, 0, 6},
                 {129, 60, 10}, {130, 59, 10}, {130, 60, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(UnlockedTitlesFor(c.e, c.m), c.titles) << c.e << " " << c.m;
}

TEST_F(Framework, NothingUnlockedSelectsNoTitle) {
    CollectionStop();
    SetProgress(19, 19);
    CollectionStart();
    EXPECT_EQ(SelectedTitle, -1);
    Frame(0x4); // confirm does nothing
    EXPECT_TRUE(FadeIdle());
}

TEST_F(Framework, CursorRowsFollowTheSelection) {
    CollectionStop();
    SetProgress(130, 60);
    CollectionStart();
    // Each press is followed by an idle frame. Eleven presses go from title 0 to 11, the last of
    // the twelve opened here.
    for (int i = 0; i < 11; ++i) {
        Frame(0x20);
        Frame();
    }
    EXPECT_EQ(SelectedTitle, 11);
    EXPECT_EQ(SelectedRow, 4);
    Frame(0x20); // past the last title: stays
    EXPECT_EQ(SelectedTitle, 11);
    Frame();
    auto* list = GetModeCtrl()->titleList;
    // The cast is unchecked and relies on the buttons being the list's fourth child; a change in
    // the order of construction breaks it.
    auto* buttons = static_cast<TAdvertiseSelectButtonCtrl*>(list->firstChild->next->next->next);
    for (int r = 0; r < kTitleRows; ++r)
        EXPECT_EQ(buttons->buttons[r]->labelTitle, 7 + r);
}

TEST_F(Framework, CentreAnchoredPartsScaleTheirDistanceFromTheCentre) {
    // The scale must be set before the part is built, since its position and size are checked
    // straight after construction.
    GetScreenSettings().scaleX = 2.0f;
    GetScreenSettings().scaleY = 2.0f;
    TAdvertiseBase part(nullptr, nullptr, -1, 320, 240, 10, 20, 0.5f, 0xFFFFFFFF, 0, 0, 1, 1);
    EXPECT_EQ(part.x, 640.0f);
    EXPECT_EQ(part.y, 480.0f);
    EXPECT_EQ(part.w, 20.0f);
    EXPECT_EQ(part.h, 40.0f);
    // A row's plate keeps its place in the layout: left of the explanation panel, which starts at 254.
    TAdvertiseBase plate(nullptr, nullptr, -1, 34, 136, 206, 47, 0.5f, 0xFFFFFFFF, 0, 0, 1, 1);
    // Scaled by two, the plate runs from 68 to 68 + 412 = 480, short of the panel's edge at 508.
    EXPECT_EQ(plate.x, 68.0f);
    EXPECT_EQ(plate.y, 272.0f);
    EXPECT_LT(plate.x + plate.w, 254.0f * 2);
    part.PulseColour();
    EXPECT_EQ(part.colour, 0xFF0000FFu);
    // The part swells past 1.4 by the fourth update and is back at exactly 1.0 after the eighth.
    part.ResetAnim();
    for (int i = 0; i < 4; ++i)
        part.Update();
    EXPECT_GT(part.scaleX, 1.4f);
    for (int i = 0; i < 4; ++i)
        part.Update();
    EXPECT_EQ(part.scaleX, 1.0f);
}

TEST_F(Framework, TheCursorSitsOnItsRowsPlateOnALargerScreen) {
    CollectionStop();
    GetScreenSettings().scaleX = 2.0f;
    GetScreenSettings().scaleY = 2.0f;
    SetProgress(130, 60);
    CollectionStart();
    Frame(0x20);
    Frame();
    ASSERT_EQ(SelectedRow, 1);
    auto* list = GetModeCtrl()->titleList;
    auto* buttons = static_cast<TAdvertiseSelectButtonCtrl*>(list->firstChild->next->next->next);
    auto* cursor = static_cast<TAdvertiseBase*>(list->firstChild->next->next->next->next);
    // The cursor is held by its vertical centre and the plate by its top edge, so half the height
    // is taken off before comparing.
    EXPECT_EQ(cursor->centreY - cursor->h / 2, buttons->buttons[1]->y);
    EXPECT_EQ(cursor->x, buttons->buttons[1]->x);
}

// --- pads --------------------------------------------------------------------------------------------

TEST(FrameworkPads, ButtonNumbersShareBits) {
    PublishedMenuPressed[0] = 0x8;
    EXPECT_TRUE(PadPressed(0, 0));
    EXPECT_TRUE(PadPressed(0, 1));
    EXPECT_TRUE(PadPressed(0, 12));
    EXPECT_FALSE(PadPressed(0, 3));
    EXPECT_FALSE(PadPressed(0, 18));
    // This test has no fixture to release the pads, so it clears each word itself before going on.
    PublishedMenuPressed[0] = 0;
    PublishedMenuHeld[0] = 0x20000;
    EXPECT_TRUE(PadHeld(0, 5));
    EXPECT_TRUE(PadHeld(0, 6));
    PublishedMenuHeld[0] = 0;
}

TEST(FrameworkPads, HeldButtonRepeatsOnFrameOneTenLaterThenEveryFive) {
    PadButtonState s{};
    std::vector<int> repeats;
    uint8_t before = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        // The previous state is 0 only on frame 1, which makes that frame the press; from then on
        // the button counts as held.
        StepPadButton(s, before, 1, 10, 15);
        before = 1;
        if (s.repeat) repeats.push_back(frame);
    }
    EXPECT_EQ(repeats, (std::vector<int>{1, 11, 16, 21, 26}));
}

TEST(FrameworkPads, NoDeviceMeansNoPortsAndOwnersZeroAfterReset) {
    PadsInit();
    PadsFrame();
    for (int p = 0; p < kFrameworkPorts; ++p) {
        EXPECT_FALSE(PadDevicePortConnected(p));
        EXPECT_EQ(GetPadManager()->GetPortOwner(p), 0);
    }
    EXPECT_FALSE(GetPadDevice()->DeviceAppeared());
    PadsShutdown();
}

} // namespace
