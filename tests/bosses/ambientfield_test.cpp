// The ambient particle field: fade by distance from the camera, the repeating pattern, the scatter.
#include "bosses/ambientfield.h"

#include "collision/camera.h"
#include "host/random.h"
#include "lib3d/trig.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The fixture stands in for the running game: it owns a camera task, a field and the particle
// storage, and points the global CameraTaskWork at its own camera so that a test places the camera
// by writing camera_.position.
class AmbientFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        camera_ = TaskWork{};
        CameraTaskWork = &camera_;
        field_ = AmbientField{};
        // Half of this box, (400, 100, 400), is what the expected positions below subtract; other
        // dimensions would invalidate the worked distances and wraps.
        field_.box = {800.0f, 200.0f, 800.0f};
        field_.particles = particles_;
        field_.count = kAmbientFieldParticles;
        field_.opacity = 1.0f;
    }
    // The global would otherwise keep pointing into a fixture that is destroyed after the test.
    void TearDown() override { CameraTaskWork = nullptr; }

    // One frame of the field: the camera step goes first, then the particle update.
    void Run() {
        AmbientFieldFollowCamera(&field_);
        AmbientFieldUpdate(&field_);
    }

    TaskWork camera_{};
    AmbientField field_{};
    // Ten spare slots lie past the fifty, so a write beyond the field's own particles lands in
    // memory a test can check.
    AmbientParticle particles_[kAmbientFieldParticles + 10] = {};
};

TEST_F(AmbientFieldTest, AlphaFollowsTheDistanceFromTheCameraTimesTheShimmer) {
    struct Case {
        VECTOR base; // with camera and origin at 0 the particle lies at base - (400, 100, 400)
        float alpha;
    };
    // The expected values fit two ramps: in from 40 to 80, so d 60 gives (60 - 40) / 40 = 0.5, and
    // out from 200 to 400, so d 300 gives (400 - 300) / 200 = 0.5.
    const Case cases[] = {
        {{430.0f, 100.0f, 400.0f}, 0.0f}, // d 30
        {{440.0f, 100.0f, 400.0f}, 0.0f}, // d 40: still hidden
        {{460.0f, 100.0f, 400.0f}, 0.5f}, // d 60: half faded in
        {{480.0f, 100.0f, 400.0f}, 1.0f}, // d 80
        {{400.0f, 100.0f, 250.0f}, 1.0f}, // d 150
        {{600.0f, 100.0f, 400.0f}, 1.0f}, // d 200
        {{700.0f, 100.0f, 400.0f}, 0.5f}, // d 300: half faded out
        {{800.0f, 100.0f, 400.0f}, 0.0f}, // d 400
        {{700.0f, 100.0f, 700.0f}, 0.0f}, // d 424: gone
    };
    field_.count = 1;
    for (const Case& c : cases) {
        particles_[0].base = c.base;
        particles_[0].phase = 0x4000; // |sin| 1
        Run();
        EXPECT_NEAR(particles_[0].alpha, c.alpha, 1e-5f) << c.base.x << ", " << c.base.z;
        // The phase steps by 1024 an update, after alpha has been taken from the old value; the
        // exact sine check further down depends on that order.
        EXPECT_EQ(particles_[0].phase, 0x4000 + 1024);
    }
    // Fully visible: alpha is |sin(phase)|, whichever sign the sine has.
    for (int32_t phase : {0x1000, 0x2000, 0xA000, 0xC000, 0}) {
        particles_[0].base = {500.0f, 100.0f, 400.0f}; // d 100
        particles_[0].phase = phase;
        Run();
        EXPECT_FLOAT_EQ(particles_[0].alpha, std::fabs(hxSin(phase))) << phase;
    }
}

TEST_F(AmbientFieldTest, TheBoxIsCentredOnTheCameraAndWrapsOnce) {
    camera_.position = {1000.0f, 50.0f, -300.0f};
    field_.count = 1;
    // Only y leaves the box once the offset is added, so this one particle covers both a wrapped
    // axis and two unwrapped ones.
    particles_[0].base = {-390.0f, 90.0f, 10.0f};
    // The result is camera + p - half the box, here (810, -10, -390).
    Run();
    // offset: -1000 mod 800 = 600, -50 mod 200 = 150, 300 mod 800 = 300; p = (210, 240 - 200, 310).
    EXPECT_FLOAT_EQ(particles_[0].world.x, 1000.0f + 210.0f - 400.0f);
    EXPECT_FLOAT_EQ(particles_[0].world.y, 50.0f + 40.0f - 100.0f);
    EXPECT_FLOAT_EQ(particles_[0].world.z, -300.0f + 310.0f - 400.0f);
}

TEST_F(AmbientFieldTest, MovingTheOriginByAWholePatternMovesNoParticle) {
    host::srand(7);
    AmbientFieldInit(&field_);
    // Quarters and halves are exact in a float, so the wrapped offsets come out bit for bit the
    // same and the comparisons below can be exact.
    camera_.position = {10.5f, 3.25f, -7.75f};
    Run();
    std::vector<VECTOR> before;
    for (int i = 0; i < kAmbientFieldParticles; ++i)
        before.push_back(particles_[i].world);
    // Whole multiples of the box on each axis; the last is -2, -2 and 3 patterns at once.
    for (const VECTOR& shift : {VECTOR{800.0f, 0.0f, 0.0f}, VECTOR{0.0f, 200.0f, 0.0f},
                                VECTOR{0.0f, 0.0f, -800.0f}, VECTOR{-1600.0f, -400.0f, 2400.0f}}) {
        field_.origin = shift;
        Run();
        for (int i = 0; i < kAmbientFieldParticles; ++i) {
            EXPECT_EQ(particles_[i].world.x, before[i].x) << i;
            EXPECT_EQ(particles_[i].world.y, before[i].y) << i;
            EXPECT_EQ(particles_[i].world.z, before[i].z) << i;
        }
    }
    // Half a pattern does move them.
    field_.origin = {400.0f, 0.0f, 0.0f};
    Run();
    EXPECT_NE(particles_[0].world.x, before[0].x);
}

TEST_F(AmbientFieldTest, InitFillsFiftyParticlesWhateverTheCount) {
    for (int32_t count : {0, 3, kAmbientFieldParticles}) {
        // Init yields no size of -1, so a slot still holding it was not written.
        for (AmbientParticle& p : particles_)
            p = AmbientParticle{{}, {}, -1.0f, -1, -1, 0.0f, -1};
        // The count does not limit Init: even at 0 it writes fifty particles, so the storage must
        // have room for them.
        field_.count = count;
        AmbientFieldInit(&field_);
        for (int i = 0; i < kAmbientFieldParticles; ++i) {
            const AmbientParticle& p = particles_[i];
            EXPECT_GE(p.size, 1.0f) << i;
            EXPECT_LT(p.size, 1.2f) << i;
            EXPECT_GE(p.kind, 0) << i;
            EXPECT_LE(p.kind, 2) << i;
            EXPECT_EQ(p.phase, p.spin) << i;
            // The scatter is centred on zero and reaches at most half the box on each axis.
            EXPECT_LE(std::fabs(p.base.x), 400.0f) << i;
            EXPECT_LE(std::fabs(p.base.y), 100.0f) << i;
            EXPECT_LE(std::fabs(p.base.z), 400.0f) << i;
        }
        for (int i = kAmbientFieldParticles; i < kAmbientFieldParticles + 10; ++i)
            EXPECT_EQ(particles_[i].size, -1.0f) << "beyond the fifty: untouched";
    }
}

TEST_F(AmbientFieldTest, TheSameSeedGivesTheSameField) {
    auto run = [this] {
        host::srand(99);
        // The loop leaves origin.z at 40 x 5 = 200, which is no whole pattern of 800; without this
        // reset the second run would end elsewhere.
        field_.origin = {};
        AmbientFieldInit(&field_);
        camera_.position = {123.0f, -45.0f, 678.0f};
        for (int frame = 0; frame < 40; ++frame) {
            field_.origin.z += 5.0f;
            Run();
        }
        return std::vector<AmbientParticle>(particles_, particles_ + kAmbientFieldParticles);
    };
    const std::vector<AmbientParticle> first = run();
    const std::vector<AmbientParticle> second = run();
    for (int i = 0; i < kAmbientFieldParticles; ++i) {
        // The second run starts on the first one's leftover particles, so equal bytes also show
        // that no old state carries over.
        EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(AmbientParticle)), 0) << i;
    }
}

TEST_F(AmbientFieldTest, NothingMovesWithoutACamera) {
    // SetUp has already set a camera, so it is taken away here; the phase must then stay at 0
    // rather than step to 1024.
    CameraTaskWork = nullptr;
    field_.count = 1;
    particles_[0].world = {1.0f, 2.0f, 3.0f};
    particles_[0].phase = 0;
    Run();
    EXPECT_EQ(particles_[0].world.x, 1.0f);
    EXPECT_EQ(particles_[0].phase, 0);
}

} // namespace
