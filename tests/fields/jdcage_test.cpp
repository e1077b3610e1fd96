// The jungle field's monkey cages, dig places and item stand played headless through the stage harness.
#include "characters/brudo.h"
#include "collision/collision.h"
#include "fields/jungle/jdcage.h"
#include "fields/jungle/jdkeys.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kJdcageIntroFrames = 230;
constexpr uint8_t kJdcageSetFlags = kTaskFlagTaskWork | kTaskFlagWork3;

Task* Place(TaskFunc load, uint8_t flags, VECTOR at, float param0, float param1) {
    Task* t = CreateTask(flags, 3, load);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->scale = {param0, param1, 0.0f};
    return t;
}

VECTOR Beside(float dx, float dz) {
    const VECTOR p = PlayerTaskWorks[0]->position;
    return {p.x + dx, p.y, p.z + dz};
}

// A contact of player 1 as the collision pass leaves it for the object's next exec.
void Touch(Task* object) {
    CollisionInfo* c = object->work->collision;
    c->flags |= CollisionHitNow;
    c->lastOwnShape = 0;
    c->lastPartnerShape = 0;
    c->lastPartner = PlayerTaskWorks[0]->collision;
}

enum : uint8_t { Whole = 0, Breaking = 1, Gone = 2 };

// An attack on cage 1 breaks it for Torvo and Q408 (their cage flags 153 and 403), not for Brudo or
// Kipo; the breaking lasts 240 frames, and a cage whose flag is set loads gone.
TEST(JDCage, TorvoAndQ408BreakTheCageOthersCannot) {
    struct Case {
        int32_t character, flag;
        bool breaks;
    };
    for (const Case& c : {Case{0, 153, true}, Case{6, 403, true}, Case{3, 272, false}, Case{2, -1, false}}) {
        Stage stage(StageSetup{.level = 33, .act = 0, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        if (c.flag >= 0) ClearEventFlag(c.flag);
        stage.StepLogicFrames(kJdcageIntroFrames);
        Task* cage = Place(JDMonkeyCageLoad, kTaskFlagTaskWork, Beside(0.0f, 150.0f), 1.0f, 0.0f);
        ASSERT_NE(cage, nullptr);
        stage.StepLogicFrames(2);
        ASSERT_EQ(JDCageTask(1), cage);
        cage->work->flags |= CollisionWorkDamaged;
        stage.StepLogicFrames(1);
        EXPECT_EQ(cage->work->subMode, c.breaks ? Breaking : Whole) << "character " << c.character;
        if (!c.breaks) {
            if (c.flag >= 0) {
                EXPECT_EQ(GetEventFlag(c.flag), 0);
            }
            FreeTask(cage);
            continue;
        }
        EXPECT_NE(GetEventFlag(c.flag), 0);
        stage.StepLogicFrames(239);
        EXPECT_EQ(cage->work->subMode, Breaking);
        stage.StepLogicFrames(1);
        EXPECT_EQ(cage->work->subMode, Gone) << "after 240 frames";
        FreeTask(cage);
        EXPECT_EQ(JDCageTask(1), nullptr);
        Task* again = Place(JDMonkeyCageLoad, kTaskFlagTaskWork, Beside(0.0f, 150.0f), 1.0f, 0.0f);
        stage.StepLogicFrames(1);
        EXPECT_EQ(again->work->subMode, Gone);
        FreeTask(again);
        ClearEventFlag(c.flag);
    }
}

// Brudo coming out of his hole on the first dig place digs up the key of kind 3; while that key lives
// the place yields nothing more (two digs make one key).
TEST(JDCage, DigPlaceYieldsTheKeyOnlyWhileNoneExists) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 3});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kJdcageIntroFrames);
    ASSERT_EQ(JDKeyHolder(3)->key, nullptr);
    Task* place = Place(JDDigPlace1Load, kJdcageSetFlags, Beside(0.0f, 0.0f), 0.0f, 0.0f);
    ASSERT_NE(place, nullptr);
    stage.StepLogicFrames(1);
    Touch(place);
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDKeyHolder(3)->key, nullptr) << "not digging";
    SuspendPlayerTask(0); // held in the action that leaves the hole
    PlayerTaskWorks[0]->mode = kBrudoActLeaveHole;
    Touch(place);
    stage.StepLogicFrames(2);
    Touch(place);
    stage.StepLogicFrames(2);
    ResumePlayerTask(0);
    Task* key = JDKeyHolder(3)->key;
    ASSERT_NE(key, nullptr);
    EXPECT_NEAR(key->work->position.y, place->work->position.y + 13.0f, 2.0f);
    EXPECT_EQ(CountTasksWithExec(key->exec), 1) << "one key only";
    FreeTask(place);
}

// A touch on the stand fades its item over 120 frames, it is away for 180 and shown again; touches
// during the fade or the absence change nothing.
TEST(JDCage, ItemStandFadesAfterATouchAndComesBack) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kJdcageIntroFrames);
    Task* stand = Place(JDItemStandLoad, kJdcageSetFlags, Beside(0.0f, 150.0f), 5.0f, 512.0f);
    ASSERT_NE(stand, nullptr);
    stage.StepLogicFrames(1);
    EXPECT_EQ(stand->work->id, 1) << "item numbers above 1 become 1";
    EXPECT_FLOAT_EQ(stand->work->collision->shapes[0].a, 5.0f);
    Touch(stand);
    stage.StepLogicFrames(1);
    EXPECT_EQ(stand->work->mode, 1);
    for (int i = 0; i < 120; ++i) {
        Touch(stand);
        stage.StepLogicFrames(1);
    }
    EXPECT_EQ(stand->work->mode, 2) << "away after 120 frames of fading";
    stage.StepLogicFrames(179);
    EXPECT_EQ(stand->work->mode, 2);
    stage.StepLogicFrames(1);
    EXPECT_EQ(stand->work->mode, 0) << "shown again after 180";
    FreeTask(stand);
}

} // namespace
