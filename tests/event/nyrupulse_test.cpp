// The pulse tasks around the water creature's body actor: the breath of the scale, the alpha held at 153
// against other writers, the deletes (with and without a task, with a record that lost its body), and
// the wreck cut that stays for the run.
#include "bosses/nyrubody.h"
#include "content/dunmoeventart.h"
#include "content/nyruart.h"
#include "effectfixture.h"
#include "event/scripts/laststory.h"
#include "lib3d/types.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using effectfixture::Bare;

constexpr float kClose = 1e-3f;

struct NyruPulse : Bare {
    void TearDown() override {
        NyruPulseDeleteA();
        NyruPulseDeleteB();
        TaskKillAll();
        Bare::TearDown();
    }
    static uint32_t BodyAlpha() { return GetNyruArt()->body->model->materials[0].diffuse >> 24; }
};

TEST_F(NyruPulse, TheBodyBreathesOnceASecondAndKeepsItsAlpha) {
    struct Case {
        void (*create)(int32_t, float, float, float);
        Task* (*task)();
    };
    for (const Case& c : {Case{NyruPulseCreateA, NyruPulseTaskA}, Case{NyruPulseCreateB, NyruPulseTaskB}}) {
        c.create(0, 12.58f, -264.7f, 2644.47f);
        Task* pulse = c.task();
        ASSERT_NE(pulse, nullptr);
        ASSERT_NE(GetNyruBodyActor(), nullptr);
        EXPECT_FLOAT_EQ(pulse->work->scale.x, 0.8f);
        Steps(1); // the first exec installs the callbacks
        struct Expect {
            int32_t frames;
            VECTOR scale;
        };
        int32_t done = 0;
        for (const Expect& e : {Expect{15, {1.0f, 1.0f, 1.125f}}, Expect{60, {1.125f, 1.125f, 1.0f}},
                                Expect{120, {1.125f, 1.125f, 1.0f}}}) {
            // Something else writes the body's alpha between two frames: the next frame puts 153 back.
            GetNyruArt()->body->model->materials[0].diffuse &= 0x00FFFFFFu;
            Steps(e.frames - done);
            done = e.frames;
            EXPECT_NEAR(pulse->work->scale.x, e.scale.x, kClose) << e.frames;
            EXPECT_NEAR(pulse->work->scale.y, e.scale.y, kClose) << e.frames;
            EXPECT_NEAR(pulse->work->scale.z, e.scale.z, kClose) << e.frames;
            EXPECT_EQ(BodyAlpha(), kNyruPulseAlpha) << e.frames;
            const NyruBody* body = GetNyruBodyActor();
            ASSERT_NE(body, nullptr);
            EXPECT_NEAR(body->scale[2], e.scale.z, kClose) << "the body takes the pulse's scale";
        }
        NyruPulseDeleteA();
        NyruPulseDeleteB();
        EXPECT_EQ(c.task(), nullptr);
        EXPECT_EQ(GetNyruBodyActor(), nullptr) << "the body goes at once";
        Steps(2);
        EXPECT_EQ(CountTasksWithExec(NyruPulseExecA) + CountTasksWithExec(NyruPulseExecB), 0);
    }
}

TEST_F(NyruPulse, DeletesWithoutATaskOrWithoutABodyDeleteOnlyWhatThereIs) {
    NyruPulseDeleteA(); // nothing there
    EXPECT_EQ(NyruPulseTaskA(), nullptr);
    // Created and deleted at once, before its first exec: neither task nor body remain.
    NyruPulseCreateA(0, 0.0f, 0.0f, 0.0f);
    NyruPulseDeleteA();
    Steps(2);
    EXPECT_EQ(GetNyruBodyActor(), nullptr);
    EXPECT_EQ(CountTasksWithExec(NyruPulseInitA), 0);
    // A record that lost its body: only the pulse task goes.
    NyruPulseCreateB(0, 0.0f, 0.0f, 0.0f);
    Steps(1);
    auto* record = static_cast<NyruPulseRecord*>(NyruPulseTaskB()->work->user1.p);
    ASSERT_NE(record, nullptr);
    Task* body = record->body;
    record->body = nullptr;
    NyruPulseDeleteB();
    Steps(2);
    EXPECT_EQ(CountTasksWithExec(NyruPulseExecB), 0);
    EXPECT_NE(GetNyruBodyActor(), nullptr) << "the body the record no longer names is left alone";
    FreeTask(body);
}

TEST(WreckCut, TheCutSiblingsStayOffForTheRestOfTheRun) {
    OBJECT* root = GetCrashedPlaneObject();
    ASSERT_NE(root->child, nullptr);
    ASSERT_NE(root->child->sibling, nullptr);
    CutWreckParts();
    EXPECT_EQ(root->child->sibling, nullptr);
    CutWreckParts(); // a second cut keeps what the first saved
    EXPECT_EQ(root->child->sibling, nullptr);
    EXPECT_EQ(GetCrashedPlaneObject(), root);
}

} // namespace
