// The story scripts' shared picks (a subtitle line by text language, a mouth string by voice language)
// and the stand-by event 0x0E1, which ignores the skip button, never takes the camera and ends with the
// pads on.
#include "coopthread.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "gameheap.h"
#include "gamestate.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const char* const kJa[] = {"\aichi", "\ani"};
const char* const kEn[] = {"\aone", "\atwo"};
const char* const kFr[] = {"\aun", "\adeux"};
const char* const kSp[] = {"\auno", "\ados"};
const char* const kGe[] = {"\aeins", "\azwei"};
constexpr EventSubtitleTable kTable = {{kJa, kEn, kFr, kSp, kGe, nullptr}, 2};

TEST(StoryFrame, SubtitleLinesFollowTheTextLanguage) {
    struct Case {
        int32_t language, line;
        const char* want;
    };
    const Case cases[] = {
        {0, 0, "\aichi"}, {1, 1, "\atwo"},  {2, 0, "\aun"},
        {3, 1, "\ados"},  {4, 1, "\azwei"}, {5, 0, nullptr}, // Italian: no subtitles
        {1, 2, nullptr},  {1, -1, nullptr}, {6, 0, nullptr},
    };
    const int32_t saved = GetScreenSettings().language;
    for (const Case& c : cases) {
        GetScreenSettings().language = c.language;
        const char* got = EV_SubtitleLine(kTable, c.line);
        if (c.want == nullptr)
            EXPECT_EQ(got, nullptr) << c.language << " " << c.line;
        else
            EXPECT_STREQ(got, c.want) << c.language << " " << c.line;
    }
    GetScreenSettings().language = saved;
}

TEST(StoryFrame, MouthStringsFollowTheVoiceLanguage) {
    const int32_t saved = GetVoiceLanguage();
    SetVoiceLanguage(0);
    EXPECT_STREQ(EV_PickMouth("Ja0", "En0"), "Ja0");
    SetVoiceLanguage(1);
    EXPECT_STREQ(EV_PickMouth("Ja0", "En0"), "En0");
    SetVoiceLanguage(saved);
}

constexpr uint32_t kStart = 0x8;

TEST(StoryFrame, TheStandByEventIgnoresTheSkipKeepsTheCameraAndGivesThePadsBack) {
    GameHeapInit();
    TaskPoolInit();
    CoopThreadInit();
    GetGameState() = GameStateWords{};
    ClearCurrentSubtitle();
    EV_ResetSeen();
    EnableControl();
    EV_Load(0x0E1);
    EV_Start();
    int32_t frames = 0;
    while (frames < 400 && (frames == 0 || EV_IsActive() != 0)) {
        PortPads[0].pressed = frames >= 70 ? kStart : 0;
        CoopThreadSwitch();
        TaskExecAll();
        PortPads[0].pressed = 0;
        ++frames;
        if (frames == 80) {
            EXPECT_EQ(EV_CameraOwner(), nullptr) << "the camera stays the game's";
            EXPECT_EQ(EV_IsPlaying(), 0) << "it never declares itself skippable";
        }
    }
    EXPECT_GE(frames, 90) << "the start button did not cut it short";
    EXPECT_LT(frames, 400);
    EXPECT_NE(IsControlEnabled(), 0) << "the pads are back";
    CoopThreadDeleteAll();
    CoopThreadInit();
    TaskPoolInit();
}

} // namespace
