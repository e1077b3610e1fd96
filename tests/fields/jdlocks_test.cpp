// The jungle field's locks and story doors played headless through the stage harness: the key turn at a
// lock, one working lock per kind, a lock already open at load, the door that opens for Brudo as he
// steps through, the first lock's sliding door and the doors that exist or work only for some characters.
#include "collision/collision.h"
#include "event/event.h"
#include "fields/fieldlock.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdkeys.h"
#include "fields/jungle/jdlocks.h"
#include "fields/jungle/jdpeople.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/types.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kJdlocksIntroFrames = 230;
constexpr uint8_t kJdlocksSetFlags = kTaskFlagTaskWork | kTaskFlagWork3;

Task* Place(TaskFunc load, VECTOR at, int32_t angleX, int32_t angleY, float param0) {
    Task* t = CreateTask(kJdlocksSetFlags, 3, load);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->angle = {angleX, angleY, 0};
    t->work->scale = {param0, 0.0f, 0.0f};
    return t;
}

VECTOR Beside(float dx, float dz) {
    const VECTOR p = PlayerTaskWorks[0]->position;
    return {p.x + dx, p.y, p.z + dz};
}

struct KeySample {
    VECTOR pos;
    int32_t angle;
    bool open, doorFlag;
};

// A key brought to Torvo's first lock: it rises 0.14 a frame to 10 above, spins 20 frames, comes over
// the lock at 0.12 a frame, spins 20 more and sinks 0.1 a frame; the lock's flags come on the frame it
// arrives, and it stays there facing as the lock does.
TEST(JDLocks, KeyTurnRisesSpinsApproachesSpinsAndSinksIntoTheLock) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    ClearEventFlag(151);
    ClearEventFlag(152);
    stage.StepLogicFrames(kJdlocksIntroFrames);
    Task* lock = Place(JDLockLoad, Beside(60.0f, 0.0f), 0, 0x2000, 0.0f);
    ASSERT_NE(lock, nullptr);
    stage.StepLogicFrames(1);
    ASSERT_EQ(JDLockTask(0), lock);
    Task* key = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, JDHandyKeyLoad);
    ASSERT_NE(key, nullptr);
    const VECTOR at = lock->work->position;
    key->work->position = {at.x + 2.5f, at.y, at.z};
    stage.StepLogicFrames(1);
    ASSERT_EQ(JDKeyHolder(0)->key, key);
    key->work->flags |= kTaskWorkOutsideControl; // carried ...
    stage.StepLogicFrames(1);
    key->work->flags &= static_cast<uint16_t>(~kTaskWorkOutsideControl); // ... and let go at the lock
    stage.StepLogicFrames(1);
    ASSERT_EQ(JDKeyHolder(0)->placed, 1);

    std::vector<KeySample> s;
    for (int i = 0; i < 400; ++i) {
        s.push_back({key->work->position, key->work->angle.y & 0xFFFF, GetEventFlag(151) != 0,
                     GetEventFlag(152) != 0});
        stage.StepLogicFrames(1);
    }
    const float top = at.y + 10.0f;
    size_t i = 1;
    for (; i < s.size() && s[i].pos.y != top; ++i)
        ASSERT_NEAR(s[i].pos.y - s[i - 1].pos.y, 0.14f, 1e-3f) << "rise, frame " << i;
    ASSERT_LT(i, s.size());
    const size_t risen = i;
    for (i = risen + 1; i <= risen + 20; ++i) {
        EXPECT_EQ(s[i].pos.x, s[risen].pos.x) << "first spin, frame " << i;
        EXPECT_EQ(s[i].angle, (s[i - 1].angle + 512) & 0xFFFF) << "first spin, frame " << i;
    }
    auto apart = [&](const KeySample& k) { return std::hypot(k.pos.x - at.x, k.pos.z - at.z); };
    for (; i < s.size() && apart(s[i]) != 0.0f; ++i)
        ASSERT_NEAR(apart(s[i - 1]) - apart(s[i]), 0.12f, 1e-3f) << "approach, frame " << i;
    ASSERT_LT(i, s.size());
    const size_t over = i;
    for (i = over + 1; i <= over + 20; ++i)
        EXPECT_EQ(s[i].pos.y, top) << "second spin, frame " << i;
    for (; i < s.size() && s[i].pos.y != at.y; ++i) {
        ASSERT_NEAR(s[i - 1].pos.y - s[i].pos.y, 0.1f, 1e-3f) << "descent, frame " << i;
        EXPECT_FALSE(s[i].open) << "the lock opens only when the key arrives, frame " << i;
    }
    ASSERT_LT(i, s.size());
    EXPECT_TRUE(s[i].open);
    EXPECT_TRUE(s[i].doorFlag) << "the first lock also opens Torvo's door";
    EXPECT_EQ(s.back().angle, 0x2000) << "turned to face as the lock does";
    EXPECT_EQ(s.back().pos.x, at.x);
    EXPECT_EQ(s.back().pos.z, at.z);
    FreeTask(lock);
    EXPECT_EQ(JDLockTask(0), nullptr);
}

// Of two locks of one kind only the first works, and it keeps that role to its end; a lock that is open
// at load makes its key there at once, and a later lock of the kind finds the key and makes none.
TEST(JDLocks, OneWorkingLockPerKindAndAnOpenLockHoldsItsKey) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(148);
    stage.StepLogicFrames(kJdlocksIntroFrames);
    Task* first = Place(JDLockLoad, Beside(60.0f, 0.0f), 0, 0, 1.0f);
    ASSERT_NE(first, nullptr);
    stage.StepLogicFrames(1); // loaded first
    Task* second = Place(JDLockLoad, Beside(-60.0f, 0.0f), 0, 0, 1.9f);
    ASSERT_NE(second, nullptr);
    stage.StepLogicFrames(2);
    EXPECT_EQ(JDLockTask(1), first);
    Task* key = JDKeyHolder(1)->key;
    ASSERT_NE(key, nullptr) << "the open lock made its key";
    EXPECT_EQ(key->work->position.x, first->work->position.x);
    EXPECT_EQ(key->work->position.z, first->work->position.z);
    FreeTask(first);
    stage.StepLogicFrames(2);
    EXPECT_EQ(JDLockTask(1), nullptr) << "the second never takes over";
    Task* third = Place(JDLockLoad, Beside(0.0f, 60.0f), 0, 0x1000, 1.0f);
    ASSERT_NE(third, nullptr);
    stage.StepLogicFrames(2);
    EXPECT_EQ(JDLockTask(1), third);
    EXPECT_EQ(JDKeyHolder(1)->key, key) << "no second key";
    EXPECT_EQ(key->work->position.x, third->work->position.x) << "the live key is held at the new lock";
    EXPECT_EQ(key->work->angle.y & 0xFFFF, 0x1000);
    FreeTask(second);
    FreeTask(third);
    ClearEventFlag(148);
}

// Keeps the models drawn.
class ModelsDrawn final : public DrawBackEnd {
  public:
    void Submit(const DrawCall& call) override {
        if (call.op == DrawOp::Model) models.push_back(static_cast<const MODEL*>(call.object));
    }
    std::vector<const MODEL*> models;
};

// Each kind's lock draws its own block and keyhole plate and stands on its own land model: three field
// objects per kind that no other object of the field uses.
TEST(JDLocks, EachKindDrawsItsOwnBlockAndPlateAndStandsOnItsLandModel) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kJdlocksIntroFrames);
    ASSERT_EQ(TexListNotReady(JDTexList(21)), 0) << "the level's texture row loads the field's objects' list";
    std::vector<const MODEL*> seen;
    for (int32_t kind = 0; kind < kJDKeyKinds; ++kind) {
        Task* lock = Place(JDLockLoad, Beside(60.0f + 30.0f * static_cast<float>(kind), 0.0f), 0, 0,
                           static_cast<float>(kind));
        ASSERT_NE(lock, nullptr);
        stage.StepLogicFrames(1);
        ASSERT_EQ(JDLockTask(kind), lock);
        const int32_t first = kJDLockObjects + kind * kJDLockObjectsPerKind;
        const OBJECT* block = JDObject(first);
        const OBJECT* land = JDObject(first + 1);
        const OBJECT* plate = JDObject(first + 2);
        ASSERT_TRUE(block != nullptr && land != nullptr && plate != nullptr) << "kind " << kind;
        const auto* piece = static_cast<const OBJECT*>(lock->work->user0.p);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->model, land->model) << "kind " << kind;
        ModelsDrawn drawn;
        DrawBackEnd* previous = SetDrawBackEnd(&drawn);
        lock->display(lock);
        SetDrawBackEnd(previous);
        EXPECT_EQ(drawn.models, (std::vector<const MODEL*>{block->model, plate->model})) << "kind " << kind;
        for (const MODEL* m : {block->model, land->model, plate->model}) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), m), 0) << "kind " << kind << " shares a model";
            seen.push_back(m);
        }
        FreeTask(lock);
    }
    for (int32_t n = 0; n < kJDLockObjects; ++n) {
        const OBJECT* o = JDObject(n);
        if (o == nullptr || o->model == nullptr) continue;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), o->model), 0) << "field object " << n;
    }
}

// Kinds outside 0-3 clamp: a negative kind is kind 0, a large one kind 3.
TEST(JDLocks, LockKindsClampToTheFourKinds) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 3});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kJdlocksIntroFrames);
    Task* low = Place(JDLockLoad, Beside(60.0f, 0.0f), 0, 0, -2.0f);
    Task* high = Place(JDLockLoad, Beside(-60.0f, 0.0f), 0, 0, 9.0f);
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDLockTask(0), low);
    EXPECT_EQ(JDLockTask(3), high);
    FreeTask(low);
    FreeTask(high);
}

// The shared lock state sets the kind a lock takes at its load: 1 and 2 as they stand, 3 as kind 0,
// anything else leaves the lock its own parameter.
TEST(JDLocks, TheSharedLockStateChoosesTheKind) {
    struct Case {
        uint8_t state;
        float parameter;
        int32_t kind;
    };
    for (const Case& c : {Case{0, 2.0f, 2}, Case{1, 3.0f, 1}, Case{2, 0.0f, 2}, Case{3, 2.0f, 0},
                          Case{4, 1.0f, 1}, Case{255, 9.0f, 3}})
        EXPECT_EQ(JDLockKindFor(c.state, c.parameter), c.kind) << int(c.state) << " " << c.parameter;
    EXPECT_EQ(JDFieldLockStateFor(0, true, true), 3);
    EXPECT_EQ(JDFieldLockStateFor(0, true, false), 0) << "before the clearing scene";
    EXPECT_EQ(JDFieldLockStateFor(0, false, true), 0) << "outside the last story";
    EXPECT_EQ(JDFieldLockStateFor(3, true, true), 0) << "not the lead character";
}

// The field's set-up writes the state: in the last story after the clearing scene a lock of kind 1
// works as kind 0; in Torvo's own story the stale state of an earlier run goes and the lock keeps its
// kind.
TEST(JDLocks, FieldSetupComputesTheLockStateTheLocksRead) {
    for (const bool lastStory : {true, false}) {
        FieldLockState = lastStory ? 0 : 3;
        Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
        ASSERT_TRUE(stage.Ready());
        if (lastStory) {
            SetEventFlag(kJDStoryFlagLastStory);
            EventSeenFlags[0x0F3] = 1;
        }
        stage.StepLogicFrames(kJdlocksIntroFrames);
        EXPECT_EQ(FieldLockState, lastStory ? 3 : 0);
        Task* lock = Place(JDLockLoad, Beside(60.0f, 0.0f), 0, 0, 1.0f);
        ASSERT_NE(lock, nullptr);
        stage.StepLogicFrames(1);
        EXPECT_EQ(JDLockTask(lastStory ? 0 : 1), lock) << lastStory;
        FreeTask(lock);
        ClearEventFlag(kJDStoryFlagLastStory);
        EventSeenFlags[0x0F3] = 0;
    }
    FieldLockState = 0;
}

// Brudo's door of id 0 opens on the frame he stands within 70 of it on its far side (local z below -30),
// then flag 298 keeps it open wherever he goes until his cage flag 299 shuts it. Turned half round, the
// far side is world +z.
TEST(JDLocks, KaldrethDoorOpensForBrudoSteppingThroughAndStaysOpenUntilTheCage) {
    Stage stage(StageSetup{.level = 33, .act = 3, .character = 3});
    ASSERT_TRUE(stage.Ready());
    ClearEventFlag(298);
    ClearEventFlag(299);
    stage.StepLogicFrames(kJdlocksIntroFrames);
    const VECTOR p = PlayerTaskWorks[0]->position;
    Task* door = Place(JDKaldrethDoorLoad, {p.x, p.y, p.z + 45.0f}, 0, 0x8000, 0.0f);
    ASSERT_NE(door, nullptr);
    stage.StepLogicFrames(3);
    EXPECT_EQ(GetEventFlag(298), 0) << "on the near side (local z +45)";
    EXPECT_EQ(door->work->mode, 1) << "shut";
    door->work->position = {p.x, p.y, p.z - 45.0f};
    stage.StepLogicFrames(1);
    EXPECT_NE(GetEventFlag(298), 0) << "on the far side (local z -45)";
    EXPECT_EQ(door->work->mode, 2) << "opening";
    door->work->position = {p.x + 300.0f, p.y, p.z};
    for (int i = 0; i < 2000 && door->work->mode == 2; ++i)
        stage.StepLogicFrames(1);
    EXPECT_EQ(door->work->mode, 3) << "open though he went away";
    SetEventFlag(299);
    stage.StepLogicFrames(1);
    EXPECT_EQ(door->work->mode, 0) << "closing";
    FreeTask(door);
    ClearEventFlag(298);
    ClearEventFlag(299);
}

// The first lock's sliding door for Torvo: shut (the single closing shape) while the lock is closed,
// it slides 21 open when the lock opens, setting flag 152 on full opening, and closes when it drops.
TEST(JDLocks, YorrelDoorSlidesOpenWithTheLockAndClosesWhenItDrops) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    ClearEventFlag(151);
    ClearEventFlag(152);
    stage.StepLogicFrames(kJdlocksIntroFrames);
    Task* door = Place(JDYorrelDoorLoad, Beside(0.0f, 120.0f), 0, 0, 0.0f);
    ASSERT_NE(door, nullptr);
    stage.StepLogicFrames(2);
    const CollisionInfo* c = door->work->collision;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(door->work->mode, 3);
    EXPECT_NE(c->shapes[0].flags & ShapeDisabled, 0u);
    EXPECT_EQ(c->shapes[2].flags & ShapeDisabled, 0u);
    SetEventFlag(151);
    int frames = 0;
    while (door->work->mode != 1 && frames < 200) {
        stage.StepLogicFrames(1);
        ++frames;
        if (door->work->mode != 1) {
            EXPECT_EQ(GetEventFlag(152), 0) << "frame " << frames;
        }
    }
    EXPECT_EQ(door->work->mode, 1);
    EXPECT_FLOAT_EQ(door->work->user1.f, 21.0f);
    EXPECT_NE(GetEventFlag(152), 0);
    EXPECT_FLOAT_EQ(c->shapes[1].offset.x, 42.0f) << "leaf B at 21 + s";
    EXPECT_EQ(c->shapes[0].flags & ShapeDisabled, 0u);
    EXPECT_NE(c->shapes[2].flags & ShapeDisabled, 0u);
    ClearEventFlag(151);
    stage.StepLogicFrames(200);
    EXPECT_EQ(door->work->mode, 3);
    EXPECT_FLOAT_EQ(door->work->user1.f, 0.0f);
    FreeTask(door);
    ClearEventFlag(152);
}

// Which characters get the plate and the fourth stand-before door.
TEST(JDLocks, SandPlateAndFourthDoorExistOnlyForTheirCharacters) {
    struct Case {
        int32_t character;
        int32_t presenceFlag; // the fourth door's (-1: none)
        bool plate, door;
    };
    const Case cases[] = {{0, 157, true, true}, {3, 280, false, true}, {2, -1, true, false}};
    for (const Case& k : cases) {
        Stage stage(StageSetup{.level = 33, .act = 2, .character = k.character});
        ASSERT_TRUE(stage.Ready());
        ClearEventFlag(157);
        ClearEventFlag(280);
        stage.StepLogicFrames(kJdlocksIntroFrames);
        Task* plate = Place(JDSandSwitchLoad, Beside(80.0f, 0.0f), 0, 0, 0.0f);
        Task* hidden = Place(JDGrauvikDoorLoad, Beside(-80.0f, 0.0f), 3, 0, 0.0f);
        stage.StepLogicFrames(1);
        EXPECT_EQ(plate->work->collision != nullptr, k.plate) << "character " << k.character;
        EXPECT_EQ(hidden->work->collision, nullptr) << "character " << k.character << ": no door yet";
        if (k.presenceFlag >= 0) SetEventFlag(k.presenceFlag);
        Task* shown = Place(JDGrauvikDoorLoad, Beside(-80.0f, 40.0f), 3, 0, 0.0f);
        stage.StepLogicFrames(1);
        EXPECT_EQ(shown->work->collision != nullptr, k.door) << "character " << k.character;
        if (k.door) {
            ASSERT_EQ(shown->work->collision->shapeCount, 7);
            EXPECT_EQ(shown->work->angle.x, 0) << "the id is taken out of the angle";
        }
        FreeTask(plate);
        FreeTask(hidden);
        FreeTask(shown);
        ClearEventFlag(157);
        ClearEventFlag(280);
    }
}

} // namespace
