// The small animals: collection by a player only after the first half second, the bubble's lifetime,
// fleeing from character 6, keeping off ledges, and the release and collect effects.
#include "host/random.h"
#include "itemicons.h"
#include "objectfixture.h"
#include "objects/animaleffects.h"
#include "objects/smallanimals.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t kAnimalLevel = 4;
constexpr int32_t kEffectLevel = 6;
constexpr int32_t kCollectSound = 28;
constexpr int32_t kWalker = 0;
constexpr int32_t kFlyer = 3;
constexpr int32_t kFleeing = 6;

int CountLevel(int level) {
    int n = 0;
    for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
        if (t->exec != FreeTask) ++n;
    return n;
}

Task* TheAnimal() {
    return FirstTaskOfLevel(kAnimalLevel);
}

float DistanceXZ(const VECTOR& a, const VECTOR& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The animals draw their phase, heading and circling from the game's generator: a fixed seed gives every
// test the same paths whatever ran before.
class SmallAnimals : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        host::srand(1);
    }
};

TEST_F(SmallAnimals, APlayerCollectsItOnlyAfterAge30WithFourteenSparksAndItsIcon) {
    Floor(0.0f);
    ItemIconRowInit();
    MakePlayer(0, 0, {0, 0, 0});
    ASSERT_NE(CreateAnimalTask(0, 2, 0, SmallAnimalEntries[kWalker]), nullptr);
    // Inside the body from the start: still there after 30 frames of contact.
    for (int i = 0; i < 30; ++i) {
        PlayerTaskWorks[0]->position = TheAnimal()->work->position;
        Step();
    }
    ASSERT_NE(TheAnimal(), nullptr);
    EXPECT_EQ(CountLevel(kEffectLevel), 0);
    ResetSoundQueue();
    for (int i = 0; i < 3 && TheAnimal() != nullptr; ++i) {
        PlayerTaskWorks[0]->position = TheAnimal()->work->position;
        Step();
    }
    EXPECT_EQ(TheAnimal(), nullptr) << "collected at 31";
    EXPECT_TRUE(SoundQueued(kCollectSound));
    EXPECT_EQ(CountLevel(kEffectLevel), 14 + 1) << "the sparks and, in the bubble, a glow";
    EXPECT_EQ(ItemIconRowPop(), kWalker);
    Step(80);
    EXPECT_EQ(CountLevel(kEffectLevel), 0) << "the effects end";
}

TEST_F(SmallAnimals, TheBubblePopsAt180UnlessItIsPermanent) {
    struct Case {
        bool permanent;
        int glowsAtPop;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SetUp();
        MakePlayer(0, 0, {0, 0, 0});
        TaskWork* w = c.permanent ? SpawnAnimalWithFlags(0, 60, 300, SmallAnimalEntries[kFlyer])
                                  : CreateAnimalTask(0, 60, 300, SmallAnimalEntries[kFlyer]);
        ASSERT_NE(w, nullptr);
        Step(180); // the first step sets it up, the next 179 age it to 179
        ASSERT_NE(TheAnimal(), nullptr);
        const int before = CountLevel(kEffectLevel);
        Step(1);
        EXPECT_EQ(CountLevel(kEffectLevel) - before, c.glowsAtPop) << c.permanent;
        TearDown();
    }
}

TEST_F(SmallAnimals, WithCharacter6TheyRunAwayOnceOutOfTheBubble) {
    Floor(0.0f);
    MakePlayer(0, kFleeing, {0, 0, 0});
    ASSERT_NE(CreateAnimalTask(0, 2, 40, SmallAnimalEntries[kWalker]), nullptr);
    Step(200);
    ASSERT_NE(TheAnimal(), nullptr);
    const float near = DistanceXZ(TheAnimal()->work->position, PlayerTaskWorks[0]->position);
    Step(120);
    ASSERT_NE(TheAnimal(), nullptr);
    EXPECT_GT(DistanceXZ(TheAnimal()->work->position, PlayerTaskWorks[0]->position), near + 20.0f);
}

TEST_F(SmallAnimals, AWalkerStopsAtALedgeInsteadOfWalkingOff) {
    // One tile of 2 x 60 around the origin. The player is high over it while the bubble circles him, and
    // as it pops he moves off beyond the tile's +x edge, still high up: the animal drops onto the tile and
    // walks after him to the edge.
    constexpr float kEdge = 60.0f;
    realland::Clear();
    realland::AddFloor(0.0f, 1, kEdge, 0.0f, 0.0f);
    realland::Build();
    MakePlayer(0, 0, {0, 60, 0});
    ASSERT_NE(CreateAnimalTask(20, 2, 0, SmallAnimalEntries[kWalker]), nullptr);
    Step(180);
    PlayerTaskWorks[0]->position = {150, 60, 0};
    Step(120);
    ASSERT_NE(TheAnimal(), nullptr);
    ASSERT_NEAR(TheAnimal()->work->position.y, 2.0f, 0.5f) << "landed after the bubble popped";
    float farthest = 0.0f;
    for (int i = 0; i < 290; ++i) { // before it starts to wander at 601
        Step();
        ASSERT_NE(TheAnimal(), nullptr) << i;
        farthest = std::fmax(farthest, TheAnimal()->work->position.x);
    }
    EXPECT_GT(farthest, kEdge - 5.0f) << "it walked to the edge";
    EXPECT_LE(farthest, kEdge + 0.5f) << "and never over it";
    EXPECT_NEAR(TheAnimal()->work->position.y, 2.0f, 0.5f) << "still on the tile";
}

TEST_F(SmallAnimals, NoRoutineOrNoPlayerMakesNoAnimal) {
    EXPECT_EQ(CreateAnimalTask(0, 0, 0, nullptr), nullptr);
    ASSERT_NE(CreateAnimalTask(0, 0, 0, SmallAnimalEntries[kWalker]), nullptr);
    Step(2);
    EXPECT_EQ(TheAnimal(), nullptr) << "without player 0 it frees itself";
}

TEST(AnimalEffects, ColourTypes) {
    struct Case {
        int32_t type;
        float v;
        float r, g, b;
    };
    const Case cases[] = {{0, 0.2f, 1, 0.2f, 0.2f}, {2, -0.8f, -0.8f, -0.8f, 1}, {3, 0.0f, 1, 1, 1},
                          {3, 0.7f, 1, 1, 1},       {6, 0.4f, 0.4f, 1, 1},       {7, 0.1f, 0.5f, 1, 0.7f},
                          {9, 0.9f, 0.5f, 1, 0.7f}};
    for (const Case& c : cases) {
        float out[4];
        GetAnimalParticleColour(c.type, 0.25f, c.v, out);
        EXPECT_FLOAT_EQ(out[0], 0.25f);
        EXPECT_FLOAT_EQ(out[1], c.r) << c.type;
        EXPECT_FLOAT_EQ(out[2], c.g) << c.type;
        EXPECT_FLOAT_EQ(out[3], c.b) << c.type;
    }
}

class AnimalBurst : public ObjectTest {};

TEST_F(AnimalBurst, SevenSmallSparksAtOnceAndSevenLargeOnesTenFramesLater) {
    const VECTOR at = {0, 10, 0};
    for (int32_t upward : {0, 1}) {
        SetUp();
        CreateAnimalSparks(&at, 3, upward);
        ASSERT_EQ(CountLevel(kEffectLevel), 14);
        for (Task* t = FirstTaskOfLevel(kEffectLevel); t != nullptr && upward != 0; t = t->next) {
            EXPECT_GE(t->work->scale.y, 0.0f) << "every spark starts rising";
        }
        auto moved = [&] {
            int n = 0;
            for (Task* t = FirstTaskOfLevel(kEffectLevel); t != nullptr; t = t->next) {
                const VECTOR& p = t->work->position;
                if (p.x != at.x || p.y != at.y || p.z != at.z) ++n;
            }
            return n;
        };
        Step(6);
        EXPECT_EQ(moved(), 7);
        Step(4);
        EXPECT_EQ(moved(), 7) << "the large ones wait ten frames";
        Step(1);
        EXPECT_EQ(moved(), 14);
        Step(60);
        EXPECT_EQ(CountLevel(kEffectLevel), 0);
        TearDown();
    }
}

TEST_F(AnimalBurst, TheGlowLastsAboutSixtySteps) {
    const VECTOR at = {0, 0, 0};
    CreateAnimalReleaseGlow(&at, 0);
    int steps = 0;
    while (CountLevel(kEffectLevel) > 0 && steps < 200) {
        Step();
        ++steps;
    }
    EXPECT_GE(steps, 58);
    EXPECT_LE(steps, 62);
}

} // namespace
