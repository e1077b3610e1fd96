// The machine prop's effects and the queued-action actor's links, as the scripts place them.
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/machineprop.h"
#include "content/modules.h"
#include "effectfixture.h"
#include "event/evententity.h"
#include "event/eventmachine.h"
#include "lib3d/action.h"
#include "player/charext.h"
#include "taskhandle.h"

#include <cstring>
#include <vector>

namespace {

using effectfixture::Bare;

// Creates a prop or an actor in the fixture's one handle, as a script would, then steps it and
// reads its effects back. The scrolled texture coordinates sit in a block reached without naming a
// prop, so a test copies the block first and compares later. A prop's first frame sets its own
// effects, so a test that wants others must step once before it sets them. The actor tests follow
// the queue and the link in the task's extension work.
constexpr int32_t kExplosionType = 5;

struct Machine : Bare {
    void SetUp() override {
        Bare::SetUp();
        InitCollisionLists();
    }
    void TearDown() override {
        EV_FreeObject(&slot);
        Bare::TearDown();
    }
    // The task is looked up through the handle after creation and may be null, which the callers
    // assert against.
    Task* Place(EventObjectCreateFunc create) {
        EV_CreateObjectFunc(&slot, create, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        return EV_ObjectOf(&slot);
    }
    TaskHandle slot;
};

TEST_F(Machine, WithNoEffectsThePropOnlyDrawsItsModel) {
    Task* prop = Place(EV_CreateMachineProp);
    ASSERT_NE(prop, nullptr);
    Steps(1); // its first frame sets its fields
    // Set only after the first frame, which would otherwise overwrite the 0 with the prop's own
    // effects.
    EV_MachinePropSetEffects(prop, 0);
    // A copy by value, since the block changes in place and a reference would compare it with
    // itself.
    const MachineUvBlock before = *GetMachinePropUvBlock();
    const uint32_t sparks = Pool(kExplosionType)->taskCount;
    const float alpha = EV_MachinePropGlowAlpha(prop);
    Steps(40);
    EXPECT_EQ(std::memcmp(&before, GetMachinePropUvBlock(), sizeof before), 0) << "no scroll";
    EXPECT_EQ(Pool(kExplosionType)->taskCount, sparks) << "no sparks";
    EXPECT_EQ(EV_MachinePropGlowAlpha(prop), alpha) << "no glow pulse";
}

TEST_F(Machine, TheScrollMovesEveryGroupsFiveVValuesByElevenAFrame) {
    // Copied before the prop exists because its first frame already scrolls: two steps give 2 * 11
    // = 22.
    const MachineUvBlock before = *GetMachinePropUvBlock();
    ASSERT_NE(Place(EV_CreateMachineProp), nullptr);
    Steps(2);
    const MachineUvBlock& after = *GetMachinePropUvBlock();
    for (int32_t g = 0; g < kMachineUvGroups; ++g) {
        for (int32_t i = 0; i < kMachineUvPairs; ++i) {
            EXPECT_EQ(after.groups[g].pairs[i].u, before.groups[g].pairs[i].u);
            // Both sides are cut to 16 bits so that a wrapped value still matches: 65530 + 22 =
            // 65552 becomes 16.
            EXPECT_EQ(static_cast<uint16_t>(after.groups[g].pairs[i].v),
                      static_cast<uint16_t>(before.groups[g].pairs[i].v + 22));
        }
    }
}

TEST_F(Machine, TheGlowIsOutForHalfOfEachPulseOf128Frames) {
    Task* prop = Place(EV_CreateMachineProp);
    ASSERT_NE(prop, nullptr);
    int32_t shown = 0;
    for (int32_t f = 0; f < 128; ++f) {
        Steps(1);
        shown += EV_MachinePropGlowAlpha(prop) > 0.0f ? 1 : 0;
    }
    EXPECT_EQ(shown, 63) << "above 0 on frames 1-63; 0 on 64 and 128, below between";
}

TEST_F(Machine, TheFirstSparkComesOnTheFifthFrameThenEveryFour) {
    Task* prop = Place(EV_CreateMachineProp);
    Steps(1); // its first frame sets the effects to 5, no sparks
    EXPECT_EQ(EV_MachinePropSparks(prop), 0);
    EV_MachinePropSetEffects(prop, MachineSparks);
    std::vector<int32_t> at; // frames counted from the one the sparks are switched on for
    for (int32_t f = 1; f <= 13; ++f) {
        // A spark is noticed as a rise of the prop's count across one step, so the frame recorded
        // is the one that made it.
        const int32_t before = EV_MachinePropSparks(prop);
        Steps(1);
        if (EV_MachinePropSparks(prop) > before) at.push_back(f);
    }
    EXPECT_EQ(at, (std::vector<int32_t>{5, 9, 13}));
    EXPECT_GT(Pool(kExplosionType)->taskCount, 0u);
}

TEST_F(Machine, AQueuedLinkOfTenFramesTakesTenAndThenPlaysTheNewActionFromZero) {
    Task* actor = Place(EV_CreateQueuedActionActor);
    ASSERT_NE(actor, nullptr);
    // Static, so both actions outlive the test body; the actor is freed only in TearDown, after
    // the locals are gone.
    static ACTION first{GetLinkedFigure(6, 1), GetLinkedMotion(6, 1)};
    static ACTION second{GetLinkedFigure(6, 1), GetLinkedMotion(6, 2)};
    EV_QueueAction(actor, &first, nullptr, 1.0f, 0, 0);
    EV_QueueAction(actor, &second, nullptr, 1.0f, ScriptActionLoop, 10);
    const CharExtWork* ext = actor->work->extension;
    int32_t frames = 0;
    // Steps until the second action heads the queue, which is the link's first frame. An empty
    // queue or 100 frames also ends the wait, and the assertion below then tells whether a link
    // began.
    while (ext->actionQueue != nullptr && ext->actionQueue->action.motion != second.motion && frames < 100) {
        Steps(1);
        ++frames;
    }
    ASSERT_NE(ext->actionPrev, nullptr) << "the link has begun";
    // Nine more frames must still hold the previous action; the tenth, stepped after the loop,
    // drops it.
    for (int32_t f = 1; f < 10; ++f) {
        Steps(1);
        EXPECT_NE(ext->actionPrev, nullptr) << "frame " << f << " of the link";
    }
    Steps(1);
    EXPECT_EQ(ext->actionPrev, nullptr) << "the link took ten frames";
    // The new action stands at frame 0 when the link ends and advances by its speed of 1 only on
    // the next step.
    EXPECT_EQ(ext->actionFrame, 0.0f);
    Steps(1);
    EXPECT_EQ(ext->actionFrame, 1.0f) << "the new action from frame 0";
}

TEST_F(Machine, AnActorWithoutActionsStopsCollidingUntilOneIsQueued) {
    Task* actor = Place(EV_CreateQueuedActionActor);
    ASSERT_NE(actor, nullptr);
    EV_SetCollisionRadius(actor, 4.0f);
    CollisionInfo* c = actor->work->collision;
    // The 1 is a marker: it survives as long as the actor isn't registered for collision and turns
    // to 0 on the first step that registers it.
    c->hitCount = 1; // registration clears it
    Steps(2);
    EXPECT_EQ(c->hitCount, 1) << "no action: no collision";
    static ACTION pose{GetLinkedFigure(6, 1), GetLinkedMotion(6, 1)};
    EV_QueueAction(actor, &pose, nullptr, 1.0f, ScriptActionLoop, 0);
    Steps(1);
    EXPECT_EQ(c->hitCount, 0);
}

} // namespace
