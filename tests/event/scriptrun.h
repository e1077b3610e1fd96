// A script body run as the play phase of a test event, one logic step at a time as the game runs it:
// pads, the threads' turn, the exec pass.
#pragma once
#include "Advertise/msgwindow.h"
#include "coopthread.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <functional>

namespace scriptrun {

inline constexpr int32_t kScript = 501;

// The body the test hands the script's play phase.
inline std::function<void()> g_body;
inline std::function<void()> g_end; // the end phase's body, when set
inline int32_t g_step = 0;          // logic steps run so far
inline bool g_done = false;         // the body returned

inline void ScriptMain(int32_t phase) {
    if (phase == kEventPhasePlay) {
        EV_SetPlayThread();
        g_body();
        g_done = true;
    } else if (phase == kEventPhaseEnd && g_end) {
        g_end();
    }
}

inline constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
inline const EventHeader kHeader = {ScriptMain, kNoLists};

inline void Step() {
    ++g_step;
    ++GetGameState().playTime;
    MSGC_Display(nullptr);
    UpdatePadInput();
    CoopThreadSwitch();
    TaskExecAll();
}

struct Script : ::testing::Test {
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        CoopThreadInit();
        ResetSoundQueue();
        GetGameState() = GameStateWords{};
        ClearCurrentSubtitle();
        g_step = 0;
        g_done = false;
        g_end = nullptr;
        EventTable[kScript] = &kHeader;
    }
    void TearDown() override {
        CoopThreadDeleteAll();
        CoopThreadInit();
        EventTable[kScript] = nullptr;
        MSGC_Display(nullptr);
        TaskPoolInit();
        g_body = nullptr;
        g_end = nullptr;
    }
    // Loads and starts the script; its first turn is the next Step.
    void Play(std::function<void()> body) {
        g_body = std::move(body);
        EV_Load(kScript);
        EV_Start();
    }
    void StepUntilDone(int32_t limit = 200) {
        for (int32_t i = 0; i < limit && !g_done; ++i)
            Step();
    }
};

} // namespace scriptrun
