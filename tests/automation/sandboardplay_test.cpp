// Level 38 entered as the menus' stage choice does, ridden down by Torvo: the board ride starts, the
// course manager runs, the descent goes down the slope, and the sand gates pay trick points.
#include "Advertise/gamestatus.h"
#include "content/sandboardart.h"
#include "minigames/sandboard.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"
#include "pad.h"
#include "minigames/sandcourse.h"
#include "collision/collision.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

TEST(SandboardPlay, Explore) {
    Stage stage(StageSetup{.level = kSandLevel, .character = 0, .pads = "200 0 0 0\n1200 0 0 -127\n"});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 24; ++i) {
        stage.Step(60);
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == SandGateExec)
                std::printf("gate %f %f %f col=%p fl=%x ub=%d\n", t->work->position.x, t->work->position.y,
                            t->work->position.z, (void*)t->work->collision,
                            t->work->collision ? t->work->collision->flags : 0, t->work->userByte);
        if (PlayerTaskWorks[0] && PlayerTaskWorks[0]->collision) {
            const CollisionInfo* c = PlayerTaskWorks[0]->collision;
            std::printf("player kind=%d flags=%x ctl=%d\n", c->kind, PlayerTaskWorks[0]->flags, IsControlEnabled());
        }
        std::printf("%s score=%d mgr=%p mode=%d ls=%f\n", stage.Last().text.c_str(), GetGameStatus().score,
                    static_cast<void*>(SandCourseManager()), PlayerTaskWorks[0] ? PlayerTaskWorks[0]->mode : -1,
                    PlayerWorks[0] ? PlayerWorks[0]->localSpeed.x : 0.0f);
    }
}

} // namespace
