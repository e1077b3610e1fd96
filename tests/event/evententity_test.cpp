// The scene's entities through the script interface: object and character slots, the queues as the
// event actor plays them, placement, move commands and recorded pad input.
#include "angleutil.h"
#include "characters/autocontrol.h"
#include "characters/grauvik.h"
#include "collision/collision.h"
#include "content/animcontent.h"
#include "fenwold/debugtext.h"
#include "fenwold/display.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "orv/AppMain.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/drawbackend.h"
#include "scriptrun.h"

#include <string>
#include <vector>

using namespace scriptrun;

namespace {

// Drives objects and characters through the script calls and checks what the actors' tasks make of
// them. A test body runs as a script under Play while a Watch task samples the actor once a step,
// after the actor has run; the checks then compare those samples or the step counter g_step. The
// player tables are shared by the whole program, so they are emptied before a test to leave the
// character slots free.
struct Entities : Script {
    void SetUp() override {
        Script::SetUp();
        ClearPlayerTables();
        SetPendingLogicSteps(0);
    }
};

// Runs after the event actors (level 5) each step: what `probe` reads, once per step.
template <typename T> struct Watch {
    // These are static because the task system calls Exec as a plain function with no object to
    // reach. There is one set per sampled type T, so a Watch<VECTOR> and a Watch<int32_t> can run
    // side by side, while a second Start for the same T discards the earlier samples.
    static inline std::vector<T> seen;
    static inline std::function<T()> probe;
    static inline TaskHandle task;
    static void Exec(Task*) { seen.push_back(probe()); }
    static void Start(std::function<T()> p) {
        seen.clear();
        probe = std::move(p);
        // A watcher that is still alive just gets the new probe. Creating another would record two
        // samples a step and break the counts the tests rely on. A handle left from an earlier
        // test no longer resolves once its task has gone, and then a new task is made.
        if (TaskFromHandle(task) == nullptr) task = MakeTaskHandle(CreateTask(kTaskFlagTaskWork, 6, Exec));
    }
};

// A character whose main only carries out the move commands.
void CommandsOnly(Task* task) {
    // Without this call a wait on a move command would have nothing to carry the command out,
    // since the character has no other behaviour.
    ProcessEventMoveCommand(task->work);
}

TEST_F(Entities, AOneShotActionIsDrawnUpToItsSecondLastFrameAndALoopHoldsTheWaitUntilANodeFollows) {
    static OBJECT object{};
    static MOTION thirty{};
    thirty.frameCount = 30;
    int32_t queuedAt = -1, returnedAt = -1, loopWaited = -1;
    Play([&] {
        TaskHandle slot;
        TaskWork* w = EV_CreateObject(&slot, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        ASSERT_NE(w, nullptr);
        Task* actor = EV_ObjectOf(&slot);
        // The probe holds the handle, not the task pointer, and resolves it at each step, so it
        // can outlive the actor. It yields -1 both when the actor has gone and when its action
        // queue is empty, which marks the end of the action in the samples.
        Watch<float>::Start([slot] {
            Task* t = TaskFromHandle(slot);
            const CharExtWork* e = t != nullptr ? t->work->extension : nullptr;
            return e != nullptr && e->actionQueue != nullptr ? e->actionFrame : -1.0f;
        });
        EV_QueueMotion(actor, &object, &thirty, nullptr, 1.0f, 0, 0);
        // With 30 frames at speed 1 the wait ends 29 steps after this one, when the frame counter
        // reaches 29.
        queuedAt = g_step;
        EV_WaitActions(actor);
        returnedAt = g_step;

        // A loop alone: the wait holds until another node is queued behind it (by the test, below).
        EV_QueueMotion(actor, &object, &thirty, nullptr, 1.0f, ScriptActionLoop, 0);
        const int32_t t = g_step;
        EV_WaitActions(actor);
        loopWaited = g_step - t;
        EV_FreeObject(&slot);
    });
    // Stops as soon as the first wait has returned, so the script is now held by the loop. The
    // limit of 150 keeps a wait that never returns from hanging the test.
    for (int32_t i = 0; i < 150 && returnedAt < 0; ++i)
        Step();
    ASSERT_GT(returnedAt, 0);
    EXPECT_EQ(returnedAt - queuedAt, 29) << "returns when the frame reaches 29";
    // The frame after each draw: 1 to 28, then the node has gone. So frames 0 to 28 were drawn.
    std::vector<float> after;
    // Keeps the samples up to and including the first -1: 28 frame values and the end mark, 29 in
    // all. Later samples belong to the looping action and would spoil the count.
    for (float f : Watch<float>::seen) {
        after.push_back(f);
        if (f < 0.0f) break;
    }
    ASSERT_EQ(after.size(), 29u);
    EXPECT_EQ(after.front(), 1.0f);
    EXPECT_EQ(after[27], 28.0f);
    EXPECT_EQ(after[28], -1.0f);

    // The loop passes its own 30-frame length several times here. As loopWaited is written after
    // the wait, it must still hold its starting -1.
    for (int32_t i = 0; i < 100; ++i)
        Step();
    EXPECT_LT(loopWaited, 0) << "a lone loop plays on";
    // The first live event actor in level 5 is ours: queue the next node behind the loop.
    for (Task* t = FirstTaskOfLevel(5); t != nullptr; t = t->next)
        if (t->work && t->work->extension && t->work->extension->actionQueue) {
            static MOTION ten{};
            ten.frameCount = 10;
            // The queue now has a node after the loop, which is what lets the loop end and the
            // script's second wait return. The time measured there includes the 100 steps above,
            // hence the check for more than 100.
            CharExtQueueMotion(t->work, &object, &ten, nullptr, 1.0f, 0, 0);
        }
    StepUntilDone();
    EXPECT_GT(loopWaited, 100);
}

TEST_F(Entities, PathsRestOnTheirSecondLastEntryAndTurnTheShortWay) {
    static const ScriptMovePoint square[] = {
        {0, 0, 0, 0, 0.0f, 0.0f, 0.0f},
        {0, 0, 0, 0, 10.0f, 0.0f, 0.0f},
        {0, 0, 0, 0, 10.0f, 0.0f, 10.0f},
        {0, 0, 0, 0, 0.0f, 0.0f, 10.0f},
    };
    static const ScriptMovePath four{4, square};
    // One unit of these angles is 256 in the actor's angle, so 127 is 0x7F00 and -128 is 0x8000,
    // just 0x100 further on. At speed 0.5 the samples should lie 0, 128 and 256 from the start;
    // going the long way they would run back through nearly a whole turn.
    static const ScriptMovePoint turn[] = {
        {0, 127, 0, 0, 0.0f, 0.0f, 0.0f},
        {0, -128, 0, 0, 0.0f, 0.0f, 0.0f},
        {0, -128, 0, 0, 0.0f, 0.0f, 0.0f},
    };
    static const ScriptMovePath wrap{3, turn};
    std::vector<VECTOR> at;
    std::vector<int32_t> angles;
    Play([&] {
        TaskHandle slot;
        EV_CreateObject(&slot, 5.0f, 5.0f, 5.0f, 0, 0, 0);
        Task* actor = EV_ObjectOf(&slot);
        EV_SetGroundMode(actor, 0);
        Watch<VECTOR>::Start([slot] {
            Task* t = TaskFromHandle(slot);
            return t != nullptr ? t->work->position : VECTOR{};
        });
        EV_QueuePath(actor, &four, 1.0f, 0);
        EV_WaitPaths(actor);
        // Copied the moment the wait returns, so the sample count is also the number of steps the
        // path took: entries 0, 1 and 2, one step apiece at speed 1.
        at = Watch<VECTOR>::seen;
        Watch<int32_t>::Start([slot] {
            Task* t = TaskFromHandle(slot);
            return t != nullptr ? t->work->angle.y : 0;
        });
        EV_QueuePath(actor, &wrap, 0.5f, 0);
        EV_WaitPaths(actor);
        angles = Watch<int32_t>::seen;
        EV_FreeObject(&slot);
    });
    StepUntilDone();
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0].x, 0.0f);
    EXPECT_EQ(at[1].x, 10.0f);
    EXPECT_EQ(at[2].x, 10.0f);
    EXPECT_EQ(at[2].z, 10.0f) << "rests on entry 2; entry 3 is never placed";
    ASSERT_GE(angles.size(), 3u);
    EXPECT_NEAR(DiffAngleAbs(angles[0], angles[1]), 128, 2);
    EXPECT_NEAR(DiffAngleAbs(angles[0], angles[2]), 256, 2) << "127 to -128 is one step of 256, not 255 back";
}

TEST_F(Entities, PlacementStoresTheScriptsAnglesAndMovesAPlayersHistory) {
    Play([&] {
        TaskHandle slot;
        TaskWork* w = EV_CreateObject(&slot, 1.0f, 2.0f, 3.0f, 0, 0x8000, 0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->angle.y, 0x8000) << "an object's angles are stored as given";
        // Unlike the creation of an object, this call shifts the angle by a quarter turn: a script
        // angle of 0 is stored as 0x4000. Creating a character shifts it too, as the check on the
        // player below shows.
        EV_SetAngle(EV_ObjectOf(&slot), 0, 0, 0);
        EXPECT_EQ(w->angle.y, 0x4000);

        Task* player = EV_CreateCharacter(0, CommandsOnly, 10.0f, 0.0f, 0.0f, 0, 0, 0);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(EV_CreateCharacter(0, CommandsOnly, 0.0f, 0.0f, 0.0f, 0, 0, 0), nullptr) << "slot taken";
        EXPECT_EQ(EV_GetCharacter(0), player);
        EXPECT_EQ(player->work->angle.y, 0x4000);
        CollisionShape body{};
        // The character's own main makes no collision, so one is attached by hand; the radius call
        // below needs a first shape to change.
        CreateCollision(player, &body, 1, 0);
        EV_SetPosition(player, 40.0f, 1.0f, 2.0f);
        VECTOR newest{};
        // Index 0 is the newest history entry. It must already hold the new place, with no step in
        // between, or whatever reads the history would still see the spot the player was moved
        // from.
        ASSERT_EQ(GetPlayerHistory(0, 0, &newest, nullptr), 1);
        EXPECT_EQ(newest.x, 40.0f);
        EV_SetCollisionRadius(player, 6.0f);
        EXPECT_EQ(player->work->collision->shapes[0].a, 6.0f);

        // A turn is carried out by the character's next frame: the wait returns after one.
        EV_TurnBy(player, 0, 0x1000, 0);
        const int32_t t = g_step;
        EV_WaitMove(player);
        EXPECT_EQ(g_step - t, 1);
        EXPECT_EQ(EV_ResetCharacter(0), 1);
        // Slot 5 holds no character, so the reset reports 0 where the filled slot reported 1.
        EXPECT_EQ(EV_ResetCharacter(5), 0);
        EV_DeleteCharacter(0);
        // The deletion is checked a step later, once the task list has run and the task is gone.
        EV_Wait(1);
        EXPECT_EQ(EV_GetCharacter(0), nullptr) << "the unbuilt character leaves the tables with its task";
        EV_FreeObject(&slot);
    });
    StepUntilDone();
    EXPECT_TRUE(g_done);
}

// Keeps the world matrix of every model drawn.
struct ModelWorlds final : DrawBackEnd {
    void Submit(const DrawCall& call) override {
        // Other draw operations pass through unrecorded, so the list has one entry per model and
        // two captures can be compared index by index.
        if (call.op == DrawOp::Model) worlds.push_back(call.world);
    }
    std::vector<MATRIX> worlds;
};

// A view to draw into: the default camera, a ready texture list, the matrix stack at the identity and
// every model handed to the capture.
struct ActorDraw : Entities {
    void SetUp() override {
        Entities::SetUp();
        GetScreenSettings().backBufferWidth = 640;
        GetScreenSettings().backBufferHeight = 480;
        hxInitMatrixStack(stack, kStackDepth, 0);
        ResetRenderStateWords();
        hxSetDisplayMode(0x31, 0, 1);
        ViewCameraBlock camera;
        hxInitCamera(&camera);
        hxSetViewFromCamera(&camera.camera);
        hxSetPerspective(0x31c7);
        SetNearFarClip(-1.0f, -2049.0f);
        ResetLateDrawArena();
        SetTexList(&list);
        hxUnitMatrix(nullptr);
        // The back end is global while the capture is a member of the fixture, so the previous one
        // is kept and must be restored in TearDown, before the capture is destroyed.
        previous = SetDrawBackEnd(&capture);
    }
    void TearDown() override {
        SetDrawBackEnd(previous);
        SetTexList(nullptr);
        Entities::TearDown();
    }
    // The worlds of one draw of the demo action at frame 0 under the current matrix.
    std::vector<MATRIX> Drawn(const std::function<void()>& draw) {
        // Starts with an empty list and the identity matrix, so nothing from an earlier draw
        // carries over and results of separate calls can be compared. The list is returned as a
        // copy, because the next call clears it.
        capture.worlds.clear();
        hxUnitMatrix(nullptr);
        draw();
        return capture.worlds;
    }

    static constexpr int32_t kStackDepth = 16;
    static inline MATRIX stack[kStackDepth]; // the matrix stack keeps using it after the test
    static inline int texel = 1;
    static inline TEXNAME name{const_cast<char*>("tex"), 0, &texel};
    static inline TEXLIST list{&name, 1};
    ModelWorlds capture;
    DrawBackEnd* previous = nullptr;
};

TEST_F(ActorDraw, AnActorCreatedFacingTheHalfTurnIsDrawnWithoutATurnAboutY) {
    constexpr uint32_t kDrawnAtOnce = ScriptActionLate | 0x80; // late-draw flag 8: never queued
    constexpr int32_t kLateNowFlag = 8;
    constexpr VECTOR kAt{10.0f, 2.0f, -100.0f};
    TaskHandle slot;
    ASSERT_NE(EV_CreateObject(&slot, kAt.x, kAt.y, kAt.z, 0, 0x8000, 0), nullptr);
    Task* actor = EV_ObjectOf(&slot);
    EV_SetGroundMode(actor, 0);
    // The reference: the same action at the same place, moved there by a translation alone. An
    // actor stored at 0x8000 has to match it in every matrix element.
    const std::vector<MATRIX> plain = Drawn([&] {
        hxTranslate(nullptr, kAt.x, kAt.y, kAt.z);
        DrawActionLate(GetAnimDemoAction(), 0.0f, kLateNowFlag);
    });
    ASSERT_FALSE(plain.empty());
    const auto drawnByActor = [&] {
        return Drawn([&] {
            // Speed 0 keeps the action on frame 0. The actor's exec is called directly, without a
            // step of the task list, so the model is submitted inside this capture; clearing the
            // queue afterwards lets the next call start again from a single action.
            EV_QueueAction(actor, GetAnimDemoAction(), nullptr, 0.0f, kDrawnAtOnce, 0);
            actor->exec(actor);
            EV_ClearActions(actor);
        });
    };
    const std::vector<MATRIX> halfTurn = drawnByActor();
    ASSERT_EQ(halfTurn.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(halfTurn[i].m[r][c], plain[i].m[r][c], 1e-5f) << i << ": " << r << "," << c;

    // The stored angle 0 is half a turn from the model's own facing.
    actor->work->angle.y = 0;
    const std::vector<MATRIX> turned = drawnByActor();
    ASSERT_FALSE(turned.empty());
    // A half turn about Y negates the X and Z axes, so these two diagonal elements change sign.
    EXPECT_NEAR(turned[0].m[0][0], -plain[0].m[0][0], 1e-4f);
    EXPECT_NEAR(turned[0].m[2][2], -plain[0].m[2][2], 1e-4f);
    EV_FreeObject(&slot);
}

TEST_F(Entities, GrauvikIsBuiltInTheSlotAndWalksHisPath) {
    static const ScriptMovePoint walk[] = {
        {0, 0, 0, 0, 0.0f, 0.0f, 0.0f},
        {0, 0, 0, 0, 30.0f, 0.0f, 0.0f},
        {0, 0, 0, 0, 60.0f, 0.0f, 0.0f},
    };
    static const ScriptMovePath path{3, walk};
    float startX = 0.0f, endX = 0.0f;
    int32_t character = -1;
    Play([&] {
        Task* g = EV_CreateCharacter(2, GrauvikExec, 100.0f, 0.0f, 0.0f, 0, 0, 0);
        ASSERT_NE(g, nullptr);
        // The path itself starts at x 0 while Grauvik stands at 100, so the flag makes the points
        // count from where he is. At speed 0.1 a step covers a tenth of a 30-unit segment, or 3
        // units.
        EV_QueuePath(g, &path, 0.1f, ScriptPathKeepPosition);
        // He is built by his first exec, not by the creation call, so PlayerWorks and the
        // character id can be read only after a step. By then he has begun to walk, which is why
        // the gain is tested against 40 and not the full 60.
        EV_Wait(2);
        ASSERT_NE(PlayerWorks[2], nullptr) << "his first exec built him";
        character = CharacterIdOf(g->work);
        startX = g->work->position.x;
        EV_WaitPaths(g);
        endX = g->work->position.x;
        EV_DeleteCharacter(2);
        EV_Wait(1);
    });
    StepUntilDone(400);
    // The id belongs to the character and not to the slot: he is number 1 although he was placed
    // in slot 2.
    EXPECT_EQ(character, 1);
    EXPECT_GT(endX - startX, 40.0f);
    EXPECT_EQ(PlayerTasks[2], nullptr);
}

TEST_F(Entities, AFreedSlotNeverReachesTheTaskThatTookItsRecordAndFailuresLeaveItEmpty) {
    Task* other = nullptr;
    Play([&] {
        TaskHandle slot;
        EV_CreateObject(&slot, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        Task* actor = EV_ObjectOf(&slot);
        // Ends the task behind the slot's back, so the slot still holds a handle to it. The
        // lookups that follow must find that handle stale.
        DestroyTask(actor); // it ends by itself
        EV_Wait(1);
        EXPECT_EQ(EV_ObjectOf(&slot), nullptr);
        // The pointer comes out equal to the old one, so comparing pointers could not tell the two
        // tasks apart. Freeing through the slot has to go by the handle, or it would end this new
        // task.
        other = CreateTask(kTaskFlagTaskWork, 5, nullptr);
        ASSERT_EQ(other, actor) << "the pool hands the freed record out again";
        EV_FreeObject(&slot);
        EV_Wait(1);
        EXPECT_EQ(IsTaskLive(other), 1) << "the stale slot left the new task alone";

        EXPECT_EQ(EV_CreateObjectFunc(&slot, nullptr, 0.0f, 0.0f, 0.0f, 0, 0, 0), nullptr);
        EXPECT_NE(std::string(DebugPrintLastMessage()).find("EV_CreateObjectFunc() func=NULL"),
                  std::string::npos);
        EXPECT_EQ(EV_ObjectOf(&slot), nullptr);
        std::vector<Task*> filler;
        // Takes tasks until the pool has none left, so the next creation must fail and leave the
        // slot empty. They are given back afterwards, or later creations would fail as well.
        while (Task* t = CreateTask(0, 6, nullptr))
            filler.push_back(t);
        EXPECT_EQ(EV_CreateObject(&slot, 0.0f, 0.0f, 0.0f, 0, 0, 0), nullptr) << "no task to be had";
        EXPECT_EQ(EV_ObjectOf(&slot), nullptr);
        for (Task* t : filler)
            FreeTask(t);
    });
    StepUntilDone();
    EXPECT_TRUE(g_done);
}

TEST_F(Entities, APadRecordFeedsOneEntryAStepFromItsCreationStep) {
    // An entry holds buttons, an angle and a strength. Angle 64 is published as 0x4000 and -64 as
    // 0xC000, 256 per unit, and strength 255 as 1.0. Bit 0x08 is held throughout the feed even
    // though no entry sets it, so 0x04 reads back as 0x0C and 0x00 as 0x08.
    static const EventPadEntry entries[] = {{0x04, 64, 255}, {0x04, 64, 255}, {0x00, -64, 0}};
    static const EventPadRecord record{entries, 3};
    struct Pad {
        uint32_t held, pressed, released, angle;
        float strength;
    };
    int32_t took = -1, calledAt = -1;
    Play([&] {
        EV_Wait(1);
        Watch<Pad>::Start([] {
            const PadRecord& r = PlayerPads[0];
            return Pad{r.held, r.pressed, r.released, PublishedPadAngle[0], PublishedPadMagnitude[0]};
        });
        calledAt = g_step;
        EV_PlayPadRecord(0, &record);
        took = g_step - calledAt;
        EV_Wait(4);
    });
    StepUntilDone();
    EXPECT_EQ(took, 2) << "the call takes two script frames";
    const std::vector<Pad>& seen = Watch<Pad>::seen;
    ASSERT_GE(seen.size(), 6u);
    // Step 0 is the call's first wait (neutral pads); the feeder's entries follow from step 1 on.
    EXPECT_EQ(seen[0].held, 0u);
    EXPECT_EQ(seen[1].held, 0x0Cu) << "entry 0 lands after the parent's neutral write";
    EXPECT_EQ(seen[1].pressed, 0x0Cu);
    EXPECT_EQ(seen[1].angle, 0x4000u);
    EXPECT_EQ(seen[1].strength, 1.0f);
    EXPECT_EQ(seen[2].held, 0x0Cu);
    EXPECT_EQ(seen[2].pressed, 0u) << "held since the previous step";
    EXPECT_EQ(seen[3].held, 0x08u);
    // Going from 0x0C to 0x08 lets go of 0x04 alone. The angle is published even though this
    // entry's strength is 0.
    EXPECT_EQ(seen[3].released, 0x04u);
    EXPECT_EQ(seen[3].angle, 0xC000u);
    EXPECT_EQ(seen[4].held, 0u) << "the feed is over: the game's own neutral pads";
}

} // namespace
