/*
 * Brings sphere shapes into contact and checks what that leaves in their records: the push, the
 * damage flags and the list of contacts. Most tests build objects with Make and run a whole pass
 * with Step, while two call the contact functions directly to control the order of contacts or the
 * exact push bytes. The number after the shape list in Make is the object's kind, which decides
 * who may push or harm whom.
 */
#include "collisionfixture.h"

#include "collision/contactrules.h"

namespace {

using Contacts = CollisionTest;

// The radii add up to 6 and the centres are 4 apart, so the overlap is 2. The player takes all of
// it, from x 0 to -2.
TEST_F(Contacts, APlayerIsPushedOutOfASetObjectThatStaysPut) {
    TaskWork* p = Make({Shape(ShapeSphere, 3, 0, 0, {0, 0, 0}, 0x06)}, 0, {0, 0, 0});
    TaskWork* o = Make({Shape(ShapeSphere, 3, 0, 0, {0, 0, 0}, 0x77)}, 4, {4, 0, 0});
    Step({p, o});
    EXPECT_FLOAT_EQ(p->position.x, -2.0f);
    EXPECT_FLOAT_EQ(o->position.x, 4.0f);
    EXPECT_TRUE(p->collision->flags & CollisionPushed);
    EXPECT_FALSE(o->collision->flags & CollisionPushed);
}

TEST_F(Contacts, DamageNeedsAHigherAttackTheHarmBitAndADamageableShape) {
    // Attack sits in the lowest two bits of the damage byte and defence in the two above: 0x43
    // attacks with 3, 0x08 defends with 2, and 0x41 against 0x00 is 1 over 0.
    struct Case {
        uint8_t attack;  // damage byte of the attacker (kind 0)
        uint8_t defence; // damage byte of the enemy (kind 3)
        uint32_t flags;  // of the enemy's shape
        bool damaged;
    } cases[] = {
        {0x02, 0x08, ShapeDamageable, false}, // attack 2 against defence 2
        {0x03, 0x08, ShapeDamageable, false}, // harms no kind
        {0x23, 0x08, ShapeDamageable, false}, // harms kinds 0 and 9 only
        {0x43, 0x08, ShapeDamageable, true},  // attack 3 against defence 2, harms kinds 2 and 3
        {0x43, 0x08, 0, false},               // cannot take damage
        {0x41, 0x00, ShapeDamageable, true},
    };
    for (const Case& c : cases) {
        // Running the set-up again empties the pool and the lists, so objects of the previous case
        // take no part in this pass.
        SetUp();
        TaskWork* p = Make({Shape(ShapeSphere, 3, 0, 0, {0, 0, 0}, 0, c.attack)}, 0, {0, 0, 0});
        TaskWork* e = Make({Shape(ShapeSphere, 3, 0, 0, {0, 0, 0}, 0, c.defence, c.flags)}, 3, {4, 0, 0});
        Step({p, e});
        const int key = c.attack << 8 | c.defence;
        EXPECT_EQ((e->collision->flags & CollisionDamaged) != 0, c.damaged) << std::hex << key;
        EXPECT_EQ((e->flags & CollisionWorkDamaged) != 0, c.damaged) << std::hex << key;
        EXPECT_EQ((e->collision->shapes[0].damage & ShapeDamagedNow) != 0, c.damaged) << std::hex << key;
        EXPECT_FALSE(p->collision->flags & CollisionDamaged);
    }
}

TEST_F(Contacts, ASeventeenthContactKeepsTheFlagsAndTheLastContactButTakesNoEntry) {
    TaskWork* o = Make({Shape(ShapeSphere, 50)}, 4, {0, 0, 0});
    std::vector<TaskWork*> others;
    // Each partner has two shapes and is hit on the second, so the partner's shape number, 1,
    // cannot be mistaken for the object's own, 0.
    for (int i = 0; i < 17; ++i)
        others.push_back(
            Make({Shape(ShapeSphere, 1), Shape(ShapeSphere, 1)}, 5, {0, static_cast<float>(i), 0}));
    for (TaskWork* w : others)
        RecordShapeHit(w, &w->collision->shapes[1], o, &o->collision->shapes[0]);
    // Partner 15 takes the last entry. Partner 16 finds the list full and shows only in the
    // last-contact fields.
    EXPECT_EQ(o->collision->hitCount, 16);
    EXPECT_EQ(o->collision->hits[15].partner, others[15]);
    EXPECT_EQ(o->collision->lastPartner, others[16]->collision);
    EXPECT_EQ(o->collision->lastPartnerShape, 1);
    EXPECT_EQ(o->collision->lastOwnShape, 0);
    EXPECT_TRUE(o->flags & CollisionWorkTouched);
}

TEST_F(Contacts, ANoOwnHitShapeIsNotListedButItsPartnerStillRecordsIt) {
    TaskWork* a = Make({Shape(ShapeSphere, 1, 0, 0, {0, 0, 0}, 0, 0, ShapeNoOwnHit)}, 0, {0, 0, 0});
    TaskWork* b = Make({Shape(ShapeSphere, 1)}, 2, {1, 0, 0});
    Step({a, b});
    EXPECT_EQ(a->collision->hitCount, 0);
    EXPECT_EQ(b->collision->hitCount, 1);
    EXPECT_EQ(b->collision->hits[0].partner, a);
}

TEST_F(Contacts, PushBytesAgainstTheKindMasks) {
    // The partner's byte, pushB, is weighed against A's kind. The first two rows are the same pair
    // with the roles swapped, and only the kind 0 side moves.
    struct Case {
        uint8_t pushB;
        uint8_t pushA;
        uint16_t kindA, kindB;
        bool aMoves;
    } cases[] = {
        {0x77, 0x06, 0, 4, true},  {0x06, 0x77, 4, 0, false}, {0x01, 0x00, 8, 0, true},
        {0x0F, 0x00, 1, 4, false}, {0x04, 0x01, 0, 1, false}, {0x02, 0x20, 3, 3, false},
    };
    for (const Case& c : cases) {
        CollisionShape sa = Shape(ShapeSphere, 1, 0, 0, {0, 0, 0}, c.pushA);
        CollisionShape sb = Shape(ShapeSphere, 1, 0, 0, {0, 0, 0}, c.pushB);
        CollisionInfo ia{};
        CollisionInfo ib{};
        ia.kind = c.kindA;
        ib.kind = c.kindB;
        EXPECT_EQ(CanPushShape(&ia, &sa, &ib, &sb), c.aMoves ? 1 : 0) << int(c.pushA) << " " << int(c.pushB);
        // A yes also marks A's record as pushed, so the call is more than a question.
        EXPECT_EQ((ia.flags & CollisionPushed) != 0, c.aMoves);
    }
}

} // namespace
