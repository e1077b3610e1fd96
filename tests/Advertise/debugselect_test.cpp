// The debug stage select: the list, the cursor's wrapping, and a choice through the mode machine.
#include "Advertise/debugselect.h"

#include "gamestate.h"
#include "host/automation_pads.h"
#include "lib3d/latedraw.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "pad.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DebugStageSelect, TheListHolds79PairsInOrder) {
    struct Case {
        int32_t entry, level, act;
    };
    const Case kCases[] = {{0, 0, 0},   {1, 1, 0},   {21, 7, 2},  {22, 8, 0},  {25, 8, 3},
                           {29, 9, 3},  {33, 12, 0}, {37, 15, 0}, {40, 18, 0}, {41, 18, 1},
                           {49, 26, 0}, {67, 33, 0}, {71, 35, 0}, {78, 42, 0}};
    for (const Case& c : kCases) {
        EXPECT_EQ(GetDebugStageEntry(c.entry).level, c.level) << c.entry;
        EXPECT_EQ(GetDebugStageEntry(c.entry).act, c.act) << c.entry;
    }
}

TEST(DebugStageSelect, TheCursorWrapsWithinTheColumnsAndTheList) {
    struct Case {
        int32_t from;
        uint32_t pressed;
        int32_t to;
    };
    const Case kCases[] = {{10, 0x40, 66}, {25, 0x40, 53}, {60, 0x40, 32}, {60, 0x80, 4},
                           {51, 0x80, 23}, {40, 0x80, 68}, {78, 0x20, 0},  {0, 0x10, 78}};
    for (const Case& c : kCases)
        EXPECT_EQ(MoveDebugStageCursor(c.from, c.pressed), c.to) << c.from << " " << c.pressed;
}

// Runs one main-loop frame's share of mode 3: the pad script's next frame, the pads, the mode machine.
void Frame() {
    host::AdvancePadScript();
    ReadKeyboardToPads();
    ResetDrawStateForFrame();
    ModeDispatch();
}

int32_t RunSelect(const std::string& script, int frames) {
    std::vector<host::PadScriptStep> steps;
    std::string error;
    EXPECT_TRUE(host::ParsePadScript(script, &steps, &error)) << error;
    host::InstallPadScript(steps);
    ResetPadRecords();
    GetGameState() = GameStateWords{};
    SetFrameRateMode(1, 1);
    DebugStageSelectInit();
    ModeWord = 3;
    int frame = 0;
    for (; frame < frames && ModeWord == 3; ++frame)
        Frame();
    host::RemovePadScript();
    return frame;
}

TEST(DebugStageSelect, DecideCountsFromThe56thFrameAndStartsTheCursorsCharacter) {
    ResetLateDrawArena();
    // Frame 55 ends the fade in; a decide then is lost, one on frame 56 is taken.
    RunSelect("54 0\n1 8\n200 0\n", 150);
    EXPECT_EQ(ModeWord, 3) << "a decide before the fade has ended is not seen";
    // Two steps down (level 1 act 1), the character cursor forward three times (DUNMO, id 7), decide.
    const int frames =
        RunSelect("55 0\n1 20\n1 0\n1 20\n1 0\n1 2\n1 0\n1 2\n1 0\n1 2\n1 0\n1 8\n200 0\n", 300);
    EXPECT_EQ(ModeWord, 4) << "the choice enters story play";
    EXPECT_EQ(GetGameState().level, 1);
    EXPECT_EQ(GetGameState().act, 1);
    EXPECT_EQ(GetGameState().character, 7);
    // Decide on frame 66, 46 frames of fade to black, the result in the frame after.
    EXPECT_EQ(frames, 66 + 46 + 1);
}

} // namespace
