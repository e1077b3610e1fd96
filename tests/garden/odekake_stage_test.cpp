// The going-out menu in the running game: walked into over the city garden's going-out machine and left
// again, the machine back at rest; with empty hands the naming and farewell buttons explain why
// they are dimmed; with a creature handed over, the preselected second answer keeps it, answering yes
// twice erases it and the menu returns to the garden; the naming page writes a name, and the machine
// brings the named creature back out (with nothing gone in it goes straight to rest).
#include "garden/odekake.h"

#include "garden/garden.h"
#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/linkmanager.h"
#include "garden/namepage.h"
#include "garden/odekakemachine.h"
#include "garden/placestate.h"
#include "garden/pomirecord.h"
#include "garden/text.h"
#include "garden/window.h"
#include "host/automation_pads.h"
#include "lib3d/cameraview.h"
#include "modedispatch.h"
#include "orv/AppMain.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "stagemode.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr uint32_t kConfirm = 0x4;
constexpr uint32_t kUp = 0x10;
constexpr uint32_t kDown = 0x20;
constexpr uint32_t kLeft = 0x40;
constexpr uint32_t kRight = 0x80;
constexpr uint32_t kNext = 0x400;

bool Has(const Stage& stage, const std::string& field) {
    return stage.Last().text.find(field) != std::string::npos;
}

void Press(Stage& stage, uint32_t buttons) {
    host::InstallPadScript({{1, buttons, 0, 0}});
    stage.Step(3);
}

void StepUntil(Stage& stage, const std::string& field, int frames = 300) {
    for (int i = 0; i < frames && !Has(stage, field); ++i)
        stage.Step(1);
    ASSERT_TRUE(Has(stage, field)) << stage.Last().text;
}

// Pages through window 0 until the page reaches the step.
void PageTo(Stage& stage, const std::string& field) {
    for (int i = 0; i < 80 && !Has(stage, field); ++i) {
        Press(stage, kNext);
    }
    ASSERT_TRUE(Has(stage, field)) << stage.Last().text;
}

// Presses the buttons until the trace shows the field (a press can land on a frame the page ignores).
void PressUntil(Stage& stage, uint32_t buttons, const std::string& field) {
    for (int i = 0; i < 5 && !Has(stage, field); ++i)
        Press(stage, buttons);
    ASSERT_TRUE(Has(stage, field)) << stage.Last().text;
}

std::vector<int16_t> Cells(const PomiText* text) {
    std::vector<int16_t> cells;
    for (int16_t i = 0; text != nullptr && i < text->count; ++i)
        cells.push_back(text->glyphs[i].cell);
    return cells;
}

// Whether window 0 shows or has queued going-out message n.
bool WindowHoldsMessage(int32_t n) {
    const PomiWindow* win = al_getwindow(0);
    const char* message = al_getodekakemessage(n);
    if (win == nullptr || message == nullptr) return false;
    PomiText want{};
    al_settext(&want, message, GetScreenSettings().language == 0 ? 1 : 0, 4096);
    const std::vector<int16_t> cells = Cells(&want);
    al_freetext(&want);
    bool found = false;
    for (int16_t i = 0; i < win->lineCount; ++i)
        found = found || Cells(win->lines[i].text) == cells;
    for (int16_t i = 0; i < win->commandCount; ++i)
        found =
            found || (win->commands[i].kind == kWindowCommandText && Cells(win->commands[i].text) == cells);
    return found;
}

// The going-out machine's mode once its first step back in the garden has run.
int MachineModeOnReturn(Stage& stage) {
    for (int i = 0; i < 20; ++i) {
        const Task* machine = GetPomiPlaceState().machineTask;
        if (machine != nullptr && machine->work->mode != kMachineReset) return machine->work->mode;
        stage.Step(1);
    }
    return -1;
}

int LevelThreeTasks() {
    int n = 0;
    for (const Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        ++n;
    return n;
}

// Enters the menu from the city garden once the going-out machine has let go of what the last visit
// brought back, with the record handed over (or none).
// Returns the frames the main page waited for its parts to come in (busy) before taking input.
int EnterMenu(Stage& stage, uint8_t* record = nullptr) {
    StepUntil(stage, "garden=4,8,1", 400);
    for (int i = 0; i < 400 && GetPomiPlaceState().placePlayerOnMachine != 0; ++i)
        stage.Step(1);
    stage.Step(120);
    if (record != nullptr) HandheldLinkManagerSetPomiRecord(record);
    al_requeststage(kGardenStageOdekake);
    int settling = 0;
    for (int i = 0; i < 300 && !Has(stage, " odekake=0,3,2"); ++i) {
        stage.Step(1);
        if (Has(stage, " odekake=0,2,") && al_odekakebusy() > 0) ++settling;
    }
    EXPECT_TRUE(Has(stage, " odekake=0,3,2")) << stage.Last().text;
    return settling;
}

TEST(GardenOdekakeStage, DimmedButtonsFarewellAndNaming) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    HandheldLinkManagerClearPomiRecord();
    // The header slides in and the three buttons widen one after another (the last from frame 54):
    // the page takes no input while they move.
    EXPECT_GE(EnterMenu(stage), 70);
    // The drifting background is up, and with it the renderer's full-screen 2D flag.
    EXPECT_TRUE(RendererFullScreen2DFlag());

    // Empty hands: naming and farewell are dimmed, back is not.
    const PomiStageWork& work = GetPomiStageWork();
    EXPECT_EQ(work.odekakeChoice[0], 0);
    EXPECT_EQ(work.odekakeChoice[1], 0);
    EXPECT_NE(work.odekakeChoice[2], 0);
    // Naming explains itself (step 5) with messages 8 and 9 and comes back to the input.
    Press(stage, kConfirm);
    EXPECT_TRUE(Has(stage, " odekake=0,5,2")) << stage.Last().text;
    EXPECT_TRUE(WindowHoldsMessage(8));
    EXPECT_TRUE(WindowHoldsMessage(9));
    EXPECT_FALSE(WindowHoldsMessage(28));
    PageTo(stage, " odekake=0,3,2");
    PressUntil(stage, kDown, " odekake=0,3,3");
    Press(stage, kConfirm);
    EXPECT_TRUE(Has(stage, " odekake=0,5,3")) << stage.Last().text; // farewell the same
    EXPECT_TRUE(WindowHoldsMessage(8));
    EXPECT_TRUE(WindowHoldsMessage(9));
    PageTo(stage, " odekake=0,3,3");
    PressUntil(stage, kDown, " odekake=0,3,4");
    Press(stage, kConfirm); // back
    StepUntil(stage, "garden=4,");
    EXPECT_FALSE(RendererFullScreen2DFlag());
    EXPECT_EQ(MachineModeOnReturn(stage), kMachineIdle); // nothing went in

    // A creature handed over: the farewell page.
    uint8_t* record = al_pomirecord(al_getgardendata(), 0);
    record[kPomiType] = 2;
    std::memcpy(record + kPomiName, "PIP", 4);
    EnterMenu(stage, record);
    EXPECT_NE(work.odekakeChoice[0], 0);
    EXPECT_NE(work.odekakeChoice[1], 0);
    PressUntil(stage, kDown, " odekake=0,3,3");
    Press(stage, kConfirm);
    StepUntil(stage, " odekake=4,2,2", 200);
    // The creature stands beside its card, in front of the menu's camera (the view looks along -z).
    // The trace's creature field: "pomi=1,TYPE,ROUTINE,MODE,X,Y,Z".
    const std::string& text = stage.Last().text;
    size_t at = text.find(" pomi=1,");
    ASSERT_NE(at, std::string::npos) << text;
    for (int field = 0; field < 4; ++field)
        at = text.find(',', at + 1);
    float x = 0.0f, y = 0.0f, z = 0.0f;
    ASSERT_EQ(std::sscanf(text.c_str() + at + 1, "%f,%f,%f", &x, &y, &z), 3) << text;
    const ViewCamera* view = CameraViewForDrawing();
    ASSERT_NE(view, nullptr);
    EXPECT_LT(view->direction.z, -0.99f);
    const float ahead = (x - view->position.x) * view->direction.x +
                        (y - view->position.y) * view->direction.y +
                        (z - view->position.z) * view->direction.z;
    EXPECT_GT(ahead, 20.0f) << text;
    EXPECT_LT(x, 0.0f);
    EXPECT_GT(y, 0.0f);
    PressUntil(stage, kUp, " odekake=4,2,0");
    Press(stage, kConfirm);
    PageTo(stage, " odekake=4,5,");
    Press(stage, kConfirm); // the preselected "no"
    StepUntil(stage, " odekake=4,2,", 20);
    EXPECT_EQ(record[kPomiType], 2);

    // Yes, then the preselected "no" at the second question: kept as well.
    Press(stage, kConfirm);
    PageTo(stage, " odekake=4,5,");
    Press(stage, kUp);
    Press(stage, kConfirm);
    PageTo(stage, " odekake=4,8,");
    Press(stage, kConfirm);
    StepUntil(stage, " odekake=4,2,", 20);
    EXPECT_EQ(record[kPomiType], 2);
    EXPECT_NE(HandheldLinkManagerGetPomiRecord(), nullptr);

    // Yes, and yes again: the creature is erased and the menu goes back to the garden.
    Press(stage, kConfirm);
    PageTo(stage, " odekake=4,5,");
    Press(stage, kUp);
    Press(stage, kConfirm);
    PageTo(stage, " odekake=4,8,");
    Press(stage, kUp);
    Press(stage, kConfirm);
    for (int i = 0; i < 80 && !Has(stage, "garden=4,"); ++i)
        Press(stage, kNext);
    EXPECT_TRUE(Has(stage, "garden=4,")) << stage.Last().text;
    const uint8_t zero[kFarewellEraseBytes] = {};
    EXPECT_EQ(std::memcmp(record, zero, kFarewellEraseBytes), 0);
    EXPECT_EQ(HandheldLinkManagerGetPomiRecord(), nullptr);

    // Naming: a creature named and written.
    uint8_t* other = al_pomirecord(al_getgardendata(), 1);
    other[kPomiType] = 2;
    std::memset(other + kPomiName, 0, 7);
    EnterMenu(stage, other);
    const int mainParts = LevelThreeTasks();
    Press(stage, kConfirm);
    StepUntil(stage, " odekake=3,", 200);
    stage.Step(2);
    // The main page's parts are tasks that left with it (the header, the ticker band and the three
    // buttons); the background stays for every page.
    EXPECT_EQ(LevelThreeTasks(), mainParts - 5);
    EXPECT_TRUE(RendererFullScreen2DFlag());
    ASSERT_NE(al_getnamerecord(), nullptr);
    Press(stage, kUp);      // cancel -> end
    Press(stage, kConfirm); // an empty name: not written, back to the main page
    StepUntil(stage, " odekake=0,3,2", 200);
    EXPECT_EQ(other[kPomiName], 0);

    // "AB" and the end button: written into the record; back in the garden the machine brings the
    // creature out.
    Press(stage, kConfirm);
    StepUntil(stage, " odekake=3,", 200);
    stage.Step(2);
    ASSERT_NE(al_getnamerecord(), nullptr);
    Press(stage, kUp);    // cancel -> end
    Press(stage, kRight); // on into the grid
    for (const uint8_t code : {uint8_t{'A'}, uint8_t{'B'}}) {
        int16_t row = -1, col = -1;
        for (int16_t y = 0; y < kNameGridRows; ++y)
            for (int16_t x = 0; x < kNameGridColumns; ++x)
                if (al_namegridcode(y, x) == code && row < 0) {
                    row = y;
                    col = x;
                }
        ASSERT_GE(row, 0);
        for (int i = 0; i < 40 && al_getnamerecord()->row != row; ++i)
            Press(stage, kDown);
        for (int i = 0; i < 40 && al_getnamerecord()->column != col; ++i)
            Press(stage, kRight);
        ASSERT_EQ(al_namegridcode(al_getnamerecord()->row, al_getnamerecord()->column), code);
        Press(stage, kConfirm);
    }
    for (int i = 0; i < 40 && al_getnamerecord()->column < kNameButtonColumn; ++i)
        Press(stage, kLeft);
    for (int i = 0; i < 20 && al_getnamerecord()->button != kNameButtonEnd; ++i)
        Press(stage, kUp);
    ASSERT_EQ(al_getnamerecord()->button, kNameButtonEnd);
    Press(stage, kConfirm);
    StepUntil(stage, " odekake=0,3,2", 200);
    EXPECT_EQ(other[kPomiName], 'A');
    EXPECT_EQ(other[kPomiName + 1], 'B');
    PressUntil(stage, kDown, " odekake=0,3,3");
    PressUntil(stage, kDown, " odekake=0,3,4");
    Press(stage, kConfirm); // back
    StepUntil(stage, "garden=4,", 200);
    EXPECT_EQ(MachineModeOnReturn(stage), kMachineReturning);
    // The hatch opens and the creature steps out: the manager lets go of it.
    for (int i = 0; i < 600 && HandheldLinkManagerGetPomiRecord() != nullptr; ++i)
        stage.Step(1);
    EXPECT_EQ(HandheldLinkManagerGetPomiRecord(), nullptr);
}

// The city garden's going-out machine stands on a platform 10 high at (160, -116).
constexpr VECTOR kCityMachine = {160.0f, 10.0f, -116.0f};
constexpr uint32_t kJump = 0x4;

TEST(GardenOdekakeStage, WalkedOntoTheMachineAndBack) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    HandheldLinkManagerClearPomiRecord();
    StepUntil(stage, "garden=4,8,1", 400);
    // Toward the machine, jumping now and then to get up onto its platform.
    bool entered = false;
    for (int i = 0; i < 1500 && !entered; ++i) {
        stageharness::SteerFrame(stage, kCityMachine, i % 40 < 8 ? kJump : 0);
        entered = Has(stage, " odekake=");
    }
    ASSERT_TRUE(entered) << stage.Last().text;
    StepUntil(stage, " odekake=0,3,2");
    PressUntil(stage, kDown, " odekake=0,3,3");
    PressUntil(stage, kDown, " odekake=0,3,4");
    Press(stage, kConfirm); // back
    StepUntil(stage, "garden=4,", 400);
    // Nothing went in, so the machine goes straight to rest.
    EXPECT_EQ(MachineModeOnReturn(stage), kMachineIdle);
    StepUntil(stage, "garden=4,8,1", 400);
    EXPECT_EQ(HandheldLinkManagerGetPomiRecord(), nullptr);
}

} // namespace
