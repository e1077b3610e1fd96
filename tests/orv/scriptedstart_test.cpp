// A pad script stands in for port 0's devices, so the controller manager reports its newly pressed
// buttons as controller 0's (the press-start screen asks it for start).
#include "host/automation_pads.h"
#include "orv/ControllerManager.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedStart, TheScriptAnswersAsControllerZeroOnTheFrameItPresses) {
    ControllerManager manager;
    host::InstallPadScript({{1, 0x0, 0, 0}, {2, 0x8, 0, 0}, {1, 0x0, 0, 0}, {1, 0x8, 0, 0}});
    const int32_t want[] = {-1, 0, -1, -1, 0, -1};
    for (int32_t w : want) {
        host::AdvancePadScript();
        EXPECT_EQ(manager.FindPressed(0), w) << "start, button 0";
        EXPECT_EQ(manager.FindPressed(5), -1) << "confirm is not held";
    }
    host::RemovePadScript();
    EXPECT_EQ(manager.FindPressed(0), -1);
}

} // namespace
