// The title mode's timing, its roads into the attract demo, the character select, the controls pages,
// story play, the title demo and the debug stage select, frame by frame as the mode machine runs it.
#include "Advertise/titlemode.h"

#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/logomode.h"
#include "Advertise/stageui.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/latedraw.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "pad.h"
#include "task.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Steps the title mode through Frame and checks which state follows, after how many frames, and
// what is left in the game state. Start leads through the character select and two controls pages
// to play, no input leads to an attract demo, and Y with X held leads to the debug select. The
// fades between states take 11 frames, so the helpers let a fade-in end before they press a
// button. A remembered character outlasts TitleModeInit, so SetUp forgets it separately. A test
// outside the fixture follows the demo's banner.
constexpr uint32_t kStart = 0x08, kDecideA = 0x04, kB = 0x02, kLeft = 0x40, kRight = 0x80;
constexpr uint32_t kY = 0x200, kX = 0x400;

class TitleMode : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        GetGameState() = GameStateWords{};
        ClearAttractState();
        ResetPadRecords();
        ForgetTitleCharacter();
        TitleModeInit();
    }
    void TearDown() override {
        PortPads[0] = PadRecord{};
        MenuPrepare();
    }

    // One frame as the mode machine runs it: the pad as the device left it, the step, the pad read after.
    static int32_t Frame(uint32_t pressed = 0, uint32_t held = 0) {
        ResetLateDrawArena();
        PortPads[0].pressed = pressed;
        // A newly pressed button also counts as held in the same frame, as on a real pad.
        PortPads[0].held = held | pressed;
        const int32_t result = TitleModeStep();
        // The pad is processed after the step, so the step sees the values set above. Clearing the
        // pressed bits afterwards makes one call of Frame one press, while held buttons stay down.
        UpdatePadInput();
        EnableControl();
        PortPads[0].pressed = 0;
        PortPads[0].held = held;
        return result;
    }
    // Frames with the buttons held until the state changes: the frames it took (the last included).
    static int32_t FramesInState(uint32_t held = 0, int32_t limit = 2000) {
        const int32_t state = GetTitleState().state;
        for (int32_t n = 1; n <= limit; ++n) {
            EXPECT_EQ(Frame(0, held), 0);
            if (GetTitleState().state != state) return n;
        }
        // A result of -1 says that the state did not change within the limit, so a comparison with
        // a frame count fails.
        return -1;
    }
    // Frames enough for a fade-in to end.
    static void Settle() {
        // With steps of 24, as in the fade test below, ten frames take 255 down to 15 and the
        // eleventh ends the fade at 1.
        for (int i = 0; i < 11; ++i)
            Frame();
    }
    // From the title into the character select (start once the title is in, the fade to the select, its
    // fade-in).
    static void ToCharacterSelect() {
        Settle();
        Frame(kStart);
        ASSERT_EQ(GetTitleState().state, TitleToSelect);
        ASSERT_EQ(FramesInState(), 11);
        ASSERT_EQ(GetTitleState().state, TitleSelect);
        Settle();
    }
    // From the select (cursor already placed) through both controls pages to the start of play.
    static int32_t ChooseAndReadPages(uint32_t heldAtDecide = 0) {
        Frame(kDecideA, heldAtDecide);
        // GoogleTest's ASSERT macros need a function that returns void, so this helper uses EXPECT
        // and goes on after a failure.
        EXPECT_EQ(GetTitleState().state, TitleCharacterChosen);
        EXPECT_EQ(FramesInState(), 11);
        EXPECT_EQ(GetTitleState().state, TitlePage1);
        Settle();
        Frame(kDecideA);
        EXPECT_EQ(GetTitleState().state, TitleBetweenPages);
        EXPECT_EQ(FramesInState(), 11);
        EXPECT_EQ(GetTitleState().state, TitlePage2);
        Settle();
        Frame(kStart);
        // The fade to loading is checked only after this further frame, not in the frame of the
        // press.
        Frame();
        EXPECT_EQ(GetTitleState().state, TitleToLoading);
        EXPECT_EQ(FramesInState(), 11);
        EXPECT_EQ(GetTitleState().state, TitleStartPlay);
        return 0;
    }
};

TEST_F(TitleMode, LeftAloneTheTitleRuns151FramesFadesFor11AndStartsTheFirstAttractDemo) {
    std::map<int32_t, int32_t> frames;
    int32_t result = 0, total = 0;
    while (result == 0 && total < 400) {
        // The state is read before the step, so a frame counts for the state it began in: 151 + 11
        // + 1 = 163 frames in all.
        const int32_t state = GetTitleState().state;
        result = Frame();
        ++frames[state];
        ++total;
        if (total == 10) {
            EXPECT_EQ(CountLiveTasks(), 0) << "no music before the eleventh frame";
        }
        if (total == 11) {
            EXPECT_EQ(CountLiveTasks(), 1) << "the music task comes in the eleventh frame";
        }
    }
    EXPECT_EQ(result, kScreenResultDone);
    EXPECT_EQ(frames[TitleShow], 151);
    EXPECT_EQ(frames[TitleToDemo], 11);
    EXPECT_EQ(frames[TitleAttractDemo], 1);
    const GameStateWords& gs = GetGameState();
    EXPECT_EQ(gs.level, 29);
    EXPECT_EQ(gs.act, 2);
    EXPECT_EQ(gs.demoPlaying, 2);
    EXPECT_EQ(NextDemoIndex(), 1);
    EXPECT_EQ(CountLiveTasks(), 0) << "every task killed";
}

TEST_F(TitleMode, HoldingYAndXOnTheTitleLeadsToTheDebugSelect) {
    // This is the first frame after the init, so the held pair works without waiting for the
    // fade-in.
    Frame(0, kY | kX);
    EXPECT_EQ(GetTitleState().state, TitleToDebug);
    EXPECT_EQ(TitleDebugButtonFlag(), 1);
    EXPECT_EQ(Frame(), kScreenResultBack);
}

TEST_F(TitleMode, TheCharacterSelectReturnsToTheTitleAfter601IdleFramesAndAMoveRestartsTheCount) {
    ToCharacterSelect();
    for (int i = 0; i < 289; ++i)
        Frame();
    // The move comes after 289 idle frames. If it did not restart the count, the select would be
    // left long before 601 more frames had passed.
    Frame(kRight);
    EXPECT_EQ(GetTitleState().cursor, 1);
    EXPECT_EQ(FramesInState(), 601);
    EXPECT_EQ(GetTitleState().state, TitleBackToTitle);
    EXPECT_EQ(FramesInState(), 11);
    EXPECT_EQ(GetTitleState().state, TitleShow);
    EXPECT_EQ(GetTitleState().counter, 0);
}

TEST_F(TitleMode, TheCursorWrapsBothWaysAndTheShouldersMoveItToo) {
    ToCharacterSelect();
    const struct {
        uint32_t button;
        // Each move starts where the one before it ended, so the order of the cases matters. There
        // are six places, 0 to 5, and right wins when left and right are pressed together.
        int8_t cursor;
    } kMoves[] = {{kLeft, 5}, {kRight, 0}, {0x10000, 1}, {0x20000, 0}, {kLeft | kRight, 1}};
    for (const auto& move : kMoves) {
        Frame(move.button);
        EXPECT_EQ(GetTitleState().cursor, move.cursor) << std::hex << move.button;
    }
}

TEST_F(TitleMode, TheChosenCharactersStoryBeginsAfterBothControlsPages) {
    ToCharacterSelect();
    Frame(kRight); // Kipo
    ChooseAndReadPages();
    EXPECT_EQ(Frame(), kScreenResultDone);
    // The cursor is not the character's number: cursor 1 stands for character 2.
    EXPECT_EQ(GetCurrentCharacter(), 2);
    EXPECT_NE(IsStoryMode(), 0);
    EXPECT_EQ(GetGameState().demoPlaying, 0);
    EXPECT_EQ(HudVisibility, 0);
    EXPECT_EQ(GetTitleState().lastCharacter, -1) << "a plain decide remembers nothing";
}

TEST_F(TitleMode, ARememberedCharacterSkipsTheSelect) {
    ToCharacterSelect();
    Frame(kLeft); // Brudo, cursor 5
    // Holding Y and X while deciding is what makes the mode remember the cursor; after a plain
    // decide lastCharacter stays at -1.
    ChooseAndReadPages(kY | kX);
    Frame();
    ASSERT_EQ(GetTitleState().lastCharacter, 5);
    // A second init stands for a return to the title, and the remembered cursor has to outlast it.
    TitleModeInit();
    Settle();
    Frame(kStart);
    EXPECT_EQ(GetTitleState().state, TitleRememberedCharacter);
    EXPECT_EQ(GetTitleState().cursor, 5);
    EXPECT_EQ(FramesInState(), 11);
    EXPECT_EQ(GetTitleState().state, TitlePage1);
}

TEST_F(TitleMode, AButtonHeldAtTheStartOfPlayStartsTheTitleDemoOfTheCursor) {
    const struct {
        int8_t moves;
        uint32_t held;
        int16_t level, act;
        // A alone gives flag 2 and B alone gives 1; with both held, B wins.
        int32_t flag;
    } kCases[] = {{0, kDecideA, 4, 0, 2}, {1, kB, 8, 2, 1}, {4, kB | kDecideA, 1, 2, 1}};
    for (const auto& c : kCases) {
        // The plain decide of the round before remembers no character, so each round passes
        // through the select again.
        TitleModeInit();
        ToCharacterSelect();
        for (int i = 0; i < c.moves; ++i)
            Frame(kRight);
        ChooseAndReadPages();
        // ChooseAndReadPages stops when TitleStartPlay has been reached but not yet stepped, so
        // this frame is the one that reads the held buttons.
        EXPECT_EQ(Frame(0, c.held), kScreenResultDone);
        const GameStateWords& gs = GetGameState();
        EXPECT_EQ(gs.level, c.level) << int(c.moves);
        EXPECT_EQ(gs.act, c.act) << int(c.moves);
        EXPECT_EQ(gs.demoPlaying, c.flag) << int(c.moves);
        EXPECT_EQ(gs.demoNumber, -1);
        EXPECT_EQ(DemoActive(), 1);
        EXPECT_EQ(GetCurrentCharacter(), TitleCharacterId(c.moves));
    }
}

TEST_F(TitleMode, TheFadeStepsStopAtTheirEnds) {
    const struct {
        int32_t from, d, result, after;
    } kCases[] = {{255, -24, 0, 231}, {15, -24, -1, 1},  {24, -24, -1, 1},
                  {231, 24, 1, 255},  {230, 24, 0, 254}, {1, 24, 0, 25}};
    // Downwards the fade stops at 1 and returns -1, so 24 - 24 ends as 1 and not 0. Upwards it
    // returns 1 once it reaches 255: 231 + 24 does so exactly, while 230 + 24 = 254 needs another
    // step.
    for (const auto& c : kCases) {
        SetTitleFade(c.from);
        EXPECT_EQ(StepTitleFade(c.d), c.result) << c.from << " " << c.d;
        EXPECT_EQ(GetTitleState().fade, c.after) << c.from << " " << c.d;
    }
}

} // namespace

namespace {

TEST(DemoBanner, TheAttractDemosBannerBlinksEverySixtyFourFramesAndDiesWithTheStage) {
    GameHeapInit();
    TaskPoolInit();
    ResetLateDrawArena();
    LoadPressStartTexList();
    CreatePressStartTask();
    Task* banner = GetDemoBanner();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->work, nullptr);
    EXPECT_EQ(FirstTaskOfLevel(1), banner);
    TaskExecAll();
    EXPECT_EQ(banner->work->angle.x, 1024);
    // One step has already run above, so 63 more make 64.
    for (int i = 1; i < 64; ++i)
        TaskExecAll();
    // The angle grows by 1024 a frame, and 64 * 1024 = 65536 is a full turn that comes back to 0.
    EXPECT_EQ(banner->work->angle.x, 0) << "one blink cycle";
    TaskKillAll();
    // Killing the task also clears the banner pointer, so GetDemoBanner does not hand out a dead
    // task.
    EXPECT_EQ(GetDemoBanner(), nullptr);
    ClearLateDrawArena();
}

} // namespace
