// The garden debug pages: the list in order, the skill page's edits and closing on cancel.
#include "gardenfixture.h"

#include "garden/debugpages.h"
#include "garden/garden.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "pad.h"

#include <string>
#include <vector>

namespace {

// Gives each test a fresh garden with one creature for the pages to work on. The slots and the
// garden data are reset before the creature is made, so that it starts from the new data.
class DebugPages : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        al_resetslots();
        al_newgardendata();
        al_initdebugpages();
        creature_ = CreatePomi(nullptr, 0, nullptr, 0);
        ASSERT_NE(creature_, nullptr);
    }
    void TearDown() override {
        // The pads are globals, so a button left set by a test that stopped early would reach the
        // next one.
        PlayerPads[0].pressed = 0;
        PlayerPads[0].held = 0;
        GardenFixture::TearDown();
    }
    // One frame of the page with the button newly pressed.
    static void Press(Task* page, uint32_t button) {
        // The button counts as pressed for exactly one run of the page. Clearing it afterwards
        // keeps a later plain exec from acting on it again.
        PlayerPads[0].pressed = button;
        page->exec(page);
        PlayerPads[0].pressed = 0;
    }
    // Finds a page by its caption, so that the tests opening pages do not depend on the order of
    // the list. Gives -1 when no caption matches.
    static int32_t PageNumber(const char* caption) {
        for (int32_t i = 0; i < al_getdebugpagecount(); ++i)
            if (std::string(al_getdebugpage(i)->caption) == caption) return i;
        return -1;
    }
    Task* creature_ = nullptr;
};

TEST_F(DebugPages, TheListHoldsTheCreaturePagesThenTheSoundPagesInOrder) {
    const std::vector<std::string> creature = {
        "PARAMETER", "SKILL",      "GROUP",     "SHAPE",           "LIKE",
        "LIFE",      "PARTS ZR",   "PARTS YZO", "MINIMAL FLAG ZR", "MINIMAL FLAG YZO",
        "OBAKE",     "MEDAL",      "COLOR",     "ENV MAP",         "STOY FLAG",
        "ART FLAG",  "DANCE FLAG", "SONG FLAG", "INST FLAG",       "BEHAVIOR",
        "MOTION",    "LANDMARK"};
    const std::vector<std::string> sound = {"SE", "VOICE", "VOICE2", "JINGLE"};
    // SetUp has already built the list once. Building it again must still give 26 entries, so the
    // call starts the list over and does not append to it.
    al_initdebugpages();
    ASSERT_EQ(al_getdebugpagecount(), 26);
    for (int32_t i = 0; i < 26; ++i) {
        const DebugPageEntry* e = al_getdebugpage(i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->caption, i < 22 ? creature[size_t(i)] : sound[size_t(i - 22)]);
        EXPECT_EQ(e->kind, i < 22 ? kDebugPageCreature : kDebugPageSound);
        EXPECT_NE(e->routine, nullptr);
    }
    EXPECT_EQ(al_getdebugpage(26), nullptr);
}

TEST_F(DebugPages, TheSkillPageAdds250UpTo9999AndTakes100DownTo0AndCancelCloses) {
    Task* page = al_opendebugpage(PageNumber("SKILL"), 0);
    ASSERT_NE(page, nullptr);
    PomiRecord* r = al_getrecord(creature_);
    // 9800 + 250 would be 10050, so the first press already has to stop at 9999, and the second
    // must leave it there.
    PomiPutU16(r, kPomiSkillPoints, 9800);
    page->exec(page); // the first frame; the cursor is on the first skill
    Press(page, 0x80);
    EXPECT_EQ(PomiGetU16(r, kPomiSkillPoints), 9999);
    Press(page, 0x80);
    EXPECT_EQ(PomiGetU16(r, kPomiSkillPoints), 9999);
    // 150 - 100 gives 50. The next press would go below zero, which in an unsigned 16-bit field
    // would wrap to a large number, so it must stop at 0.
    PomiPutU16(r, kPomiSkillPoints, 150);
    Press(page, 0x40);
    EXPECT_EQ(PomiGetU16(r, kPomiSkillPoints), 50);
    Press(page, 0x40);
    EXPECT_EQ(PomiGetU16(r, kPomiSkillPoints), 0);

    // Logic is set running first; otherwise the check that closing stops it could pass without the
    // page doing anything.
    al_resumelogic();
    Press(page, 0x2);
    EXPECT_EQ(al_getdebugpagemode(page), 1);
    EXPECT_EQ(al_islogicrunning(), 0) << "closing pauses the creatures";
}

TEST_F(DebugPages, TheFlagPagesToggleAndTheBehaviourPageStartsAnActivity) {
    Task* page = al_opendebugpage(PageNumber("SONG FLAG"), 0);
    ASSERT_NE(page, nullptr);
    // With every song flag in this byte cleared, the first toggle must set song 1 and the second
    // must clear it. The press of 0x20 moves the cursor from song 0 to song 1.
    PomiPutU8(al_getrecord(creature_), kPomiKnowSongs, 0);
    page->exec(page);
    Press(page, 0x20);
    Press(page, 0x4);
    EXPECT_EQ(al_knowssong(creature_, 1), 1);
    Press(page, 0x4);
    EXPECT_EQ(al_knowssong(creature_, 1), 0);

    Task* behaviour = al_opendebugpage(PageNumber("BEHAVIOR"), 0);
    ASSERT_NE(behaviour, nullptr);
    behaviour->exec(behaviour);
    Press(behaviour, 0x40); // to the last category, the dances
    Press(behaviour, 0x20); // the second dance
    Press(behaviour, 0x4);
    // The activity is recognised by the name of its routine, which shows that the page changed the
    // creature's behaviour and not just its own cursor.
    EXPECT_STREQ(al_routinename(al_getbehavior(creature_)), "al_bhvdance2");

    Task* motion = al_opendebugpage(PageNumber("MOTION"), 0);
    ASSERT_NE(motion, nullptr);
    // 624 is the last motion number. One step forward from it must give 0, and one step back from
    // 0 must give 624 again.
    al_setmotionnow(creature_, 624);
    Press(motion, 0x20);
    EXPECT_EQ(al_getmotionnumber(creature_), 0) << "the motions wrap";
    Press(motion, 0x10);
    EXPECT_EQ(al_getmotionnumber(creature_), 624);
}

} // namespace
