// The breakable parasol: its design, the break by a player's attack and the pieces' life.
#include "stages/parasol.h"

#include "../objects/objectfixture.h"
#include "content/parasolart.h"
#include "enemies/enemy.h"
#include "setmanager.h"

#include <gtest/gtest.h>

namespace {

// Place spawns a parasol and runs one step so that its set-up is done; Debris and Pieces look at
// what a break leaves behind.
class Parasol : public ObjectTest {
  protected:
    // A player stands by (out of reach) so the parasol stays in range.
    Task* Place(float design) {
        MakePlayer(0, 0, {0, 0, 100.0f});
        Task* t = Spawn(InitParasol, {0, 0, 0}, {design, 0, 0});
        Step();
        return t;
    }
    static int32_t Pieces(Task* debris) {
        int32_t n = 0;
        for (Task* c = debris->child; c != nullptr; c = c->next)
            ++n;
        return n;
    }
    // The debris is a task of its own on level 3 with the pieces as its children, so it can be
    // found after the parasol has gone.
    static Task* Debris() {
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == ParasolDebrisExec) return t;
        return nullptr;
    }
};

TEST_F(Parasol, TheDesignIsScaleXModuloFive) {
    struct Case {
        float scale;
        int32_t design;
    };
    // The scale is cut to a whole number, so 4.9 gives 4. Just its low byte counts: 263 becomes 7,
    // and 7 modulo 5 is 2, where 263 itself would give 3.
    for (const Case c : {Case{0, 0}, Case{4.9f, 4}, Case{7, 2}, Case{261, 0}, Case{263, 2}})
        EXPECT_EQ(ParasolDesignOf(c.scale), c.design) << c.scale;
    Task* t = Place(7.0f);
    EXPECT_EQ(t->exec, ParasolExec);
    EXPECT_NE(GetEnemyWork(t), nullptr);
    EXPECT_EQ(t->work->collision->kind, 2);
}

TEST_F(Parasol, AnAttackBreaksItIntoFadingPiecesThatEndAfter301Frames) {
    Task* t = Place(2.0f);
    TaskWork* p = PlayerTaskWorks[0];
    GetCollisionShape(p, 0)->damage = 0xE3;
    p->position = {0, 0, 0};
    Step(2);
    EXPECT_EQ(t->work->mode, 1);
    Step();
    EXPECT_EQ(CountTasksWithExec(ParasolExec), 0) << "gone for the act";
    Task* debris = Debris();
    ASSERT_NE(debris, nullptr);
    // The debris has one child fewer than the design has pieces, so design 2 with its 6 pieces
    // gives 5.
    EXPECT_EQ(Pieces(debris), GetParasolDesign(2)->pieceCount - 1);
    ASSERT_EQ(GetParasolDesign(2)->pieceCount, 6);
    Task* piece = debris->child;
    auto fade = [&] { return piece->motionWork->words[2].f; };
    while (piece->work->userWord < 21) // the counter rises for the first 21 frames
        Step();
    const float before = fade();
    Step();
    EXPECT_FLOAT_EQ(fade(), before - 0.02f) << "fading from frame 22 on";
    // Starts from the frames the debris has already counted, so the total comes to 301 however
    // long the fade check took. The debris is read once, before the loop, because it is gone at
    // the end.
    for (int32_t i = debris->work->userWord; i <= 300; ++i)
        Step();
    EXPECT_EQ(Debris(), nullptr);
}

} // namespace
