// A garden creature's drawing side: the motion controller, the palette build, the shape blend, the part
// slots and texture patches, the face and the emotion icon.
#include "gardenfixture.h"

#include "content/pomimodels.h"
#include "contentfolder.h"
#include "garden/gardenview.h"
#include "garden/palettes.h"
#include "garden/pomibody.h"
#include "garden/pomibodywork.h"
#include "garden/pomiface.h"
#include "garden/pomiicon.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomipose.h"
#include "garden/pomirecord.h"
#include "garden/pomishape.h"
#include "garden/pomitask.h"
#include "host/fileio.h"
#include "render/shaderconst.h"
#include "render/texture.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Checks the data a creature is drawn from, such as palette buffers, copied models, lid angles and
// the icon's state, without looking at a rendered picture. A fixture test typically writes values
// to the record, calls one al_ step and reads the result through body_. Tests of the motion
// controller, shape choice, texture patches, ground marks and jiggle need no creature and run on
// local data. SetUp builds the creature with its model, and TearDown destroys it before the garden
// beneath it goes. After al_buildmodel the body work has to be fetched again, since the old
// pointer may no longer hold.
class PomiDraw : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        al_resetslots();
        al_newgardendata();
        task_ = CreatePomi(nullptr, 0, nullptr, 0);
        ASSERT_NE(task_, nullptr);
        record_ = al_getrecord(task_);
        body_ = al_getbodywork(task_);
        ASSERT_NE(body_, nullptr);
        ASSERT_NE(body_->root, nullptr);
    }
    void TearDown() override {
        DestroyTask(task_);
        GardenFixture::TearDown();
    }
    Task* task_ = nullptr;
    PomiRecord* record_ = nullptr;
    PomiBodyWork* body_ = nullptr;
};

// Motion ------------------------------------------------------------------------------------------

// Entries: 0 loops over 0..100, 1 holds at 3, 2 fades in over the default length, 3 loops over 20..40.
const PomiMotionEntry kTable[] = {
    {nullptr, 0, 0, -1, 10, 0.0f, 100.0f, 1.0f},
    {nullptr, 3, 0, -1, 10, 0.0f, 3.0f, 1.0f},
    {nullptr, 0, 1, -1, -1, 0.0f, 50.0f, 1.0f},
    {nullptr, 0, 0, -1, 10, 20.0f, 40.0f, 1.0f},
};

TEST(PomiMotionControl, AHeldEntryReportsEndAndLoopedOnEveryStep) {
    PomiMotion m;
    al_motioninit(&m, kTable, 4);
    // Entry 1 ends at frame 3. Two steps reach 1 and 2 with neither flag up; from the third step
    // on, the frame stays at 3 and both flags are raised every time, not just on arrival.
    al_motionset(&m, 1);
    for (int i = 0; i < 2; ++i) {
        al_motionadvance(&m);
        EXPECT_EQ(m.flags & (kMotionEnded | kMotionHolding), 0) << "step " << i;
    }
    for (int i = 0; i < 5; ++i) {
        al_motionadvance(&m);
        EXPECT_EQ(m.flags & (kMotionEnded | kMotionHolding), kMotionEnded | kMotionHolding) << "step " << i;
        EXPECT_EQ(m.cur.frame, 3.0f);
    }
}

TEST(PomiMotionControl, ASpeedFactorLastsOneStep) {
    PomiMotion m;
    al_motioninit(&m, kTable, 4);
    // The entry's own rate is 1.0, so the first step moves 1.0 * 2.5. The factor then falls back
    // to 1 and the second step goes from 2.5 to 3.5.
    m.speed = 2.5f;
    al_motionadvance(&m);
    EXPECT_EQ(m.cur.frame, 2.5f);
    al_motionadvance(&m);
    EXPECT_EQ(m.cur.frame, 3.5f);
}

TEST(PomiMotionControl, ANegativeBlendLengthFadesOverFifteenFrames) {
    PomiMotion m;
    al_motioninit(&m, kTable, 4);
    // Entry 2 gives -1 as its blend length, which selects the default of 15. For 14 steps entry 0
    // stays current; the fifteenth ends the fade, and only then do the current entry and the
    // posture change.
    al_motionblendto(&m, 2);
    for (int i = 0; i < 14; ++i)
        al_motionadvance(&m);
    EXPECT_NE(m.flags & kMotionFading, 0);
    EXPECT_EQ(m.current, 0);
    al_motionadvance(&m);
    EXPECT_EQ(m.flags & kMotionFading, 0);
    EXPECT_EQ(m.current, 2);
    EXPECT_EQ(m.posture, 1);
}

TEST(PomiMotionControl, ASyncedBlendKeepsTheRelativeFrameAndPlaysBothSides) {
    PomiMotion m;
    al_motioninit(&m, kTable, 4);
    al_motionframe(&m, 25.0f);
    al_motionblendsync(&m, 3);
    // Frame 25 of 0 to 100 is a quarter of the way through. A quarter of the range 20 to 40 is 20
    // + 0.25 * 20 = 25.
    EXPECT_EQ(m.target.frame, 25.0f);
    EXPECT_EQ(m.flags, kMotionFading | kMotionBothPlay);
    al_motionadvance(&m);
    EXPECT_EQ(m.cur.frame, 26.0f);
    EXPECT_EQ(m.target.frame, 26.0f);
    // The table has four entries. The fade to entry 3 is still running, so the current entry is 0
    // both before and after the refused call.
    al_motionset(&m, 99);
    EXPECT_EQ(m.current, 0) << "an entry outside the table is refused";
}

// Palette ---------------------------------------------------------------------------------------------

uint16_t Pack565(uint32_t r, uint32_t g, uint32_t b) {
    // Five bits of red, six of green and five of blue, from the top down. The low bits are cut
    // off, not rounded: 0x30, 0x18, 0x48 gives 0x30C9.
    return uint16_t((r & 0xF8) << 8 | (g & 0xFC) << 3 | b >> 3);
}

TEST_F(PomiDraw, AChildOfAlignmentZeroShowsTheGrowthBlendOfTheChildPalettes) {
    InitPaletteBanks();
    // Red climbs with the index in palette 0 and green in palette 1, so a colour blended from the
    // wrong entry shows up. With 48 colours the highest value is 47 * 5 = 235, which still fits a
    // byte.
    for (int i = 0; i < kPomiPalColours; ++i) {
        al_setpalettecolour(0, i, 0xFF000000u | uint32_t(i * 5) << 16 | 0x2000u | 0x10u);
        al_setpalettecolour(1, i, 0xFF000000u | 0xC00000u | uint32_t(i * 3) << 8 | 0xF0u);
        al_setpalettecolour(2, i, 0xFFFFFFFFu); // the hero child: must not show
        al_setpalettecolour(8, i, 0xFF000000u); // the dark child: must not show
    }
    PomiPutU8(record_, kPomiType, kPomiTypeChild);
    PomiPutF32(record_, kPomiGrowth, 0.25f);
    PomiPutF32(record_, kPomiAlignment, 0.0f);
    al_buildpalette(task_, record_, 2);
    for (int i = 0; i < kPomiPalColours; ++i) {
        // Growth 0.25 weighs palette 0 by 0.75 and palette 1 by 0.25. Colour 0 gives red 48, green
        // 24 and blue 72, each rounded to the nearest whole number before packing.
        const uint32_t r = uint32_t(std::lround(i * 5 * 0.75f + 0xC0 * 0.25f));
        const uint32_t g = uint32_t(std::lround(0x20 * 0.75f + i * 3 * 0.25f));
        const uint32_t b = uint32_t(std::lround(0x10 * 0.75f + 0xF0 * 0.25f));
        EXPECT_EQ(body_->paletteBuf[i], Pack565(r, g, b)) << i;
        // Slot 2's banks are keys 6, 7 and 8, 16 colours each; the store reads back R, G, B, A.
        EXPECT_EQ(PaletteStoreColour(6 * 16 + i), r | g << 8 | b << 16 | 0xFF000000u) << i;
    }
}

TEST_F(PomiDraw, ADarkAdultGetsNoPalette) {
    PomiPutU8(record_, kPomiType, 7);
    // A known pattern in every byte: each 16-bit colour reads 0xABAB, and any write by the build
    // would break it.
    std::memset(body_->paletteBuf, 0xAB, sizeof body_->paletteBuf);
    al_buildpalette(task_, record_, 0);
    for (uint16_t c : body_->paletteBuf)
        EXPECT_EQ(c, 0xABAB);
}

// Shape ------------------------------------------------------------------------------------------------

TEST(PomiShapeChoice, AxesChooseTreesAndWeights) {
    PomiRecord r{};
    PomiShapeChoice c = al_shapechoice(&r);
    EXPECT_EQ(c.sfTree, 3) << "SwimFly exactly 0 takes the fly tree";
    EXPECT_EQ(c.rpTree, 5);
    EXPECT_EQ(c.wS, 0.5f);
    EXPECT_EQ(c.wR, 0.5f);
    // Axis strengths are held a little above zero. Two resting axes then share the weight evenly,
    // 0.000001 / 0.000002 = 0.5, instead of dividing zero by zero.
    EXPECT_EQ(c.a, 0.000001f);
    EXPECT_EQ(c.e, 0.000001f);
    PomiPutF32(&r, kPomiSwimFly, -0.5f);
    // The weight uses the full strength, 1.5 / (0.5 + 1.5) = 0.75, while the value used for
    // colours is limited to 1. Negative values pick trees 2 and 4.
    PomiPutF32(&r, kPomiRunPower, -1.5f);
    c = al_shapechoice(&r);
    EXPECT_EQ(c.sfTree, 2);
    EXPECT_EQ(c.rpTree, 4);
    EXPECT_FLOAT_EQ(c.wR, 0.75f);
    EXPECT_EQ(c.a1, 1.0f) << "colours take the axis limited to 1";
}

TEST_F(PomiDraw, AChildOfGrowthZeroMixesTreeZeroOfBothSetsByItsAlignment) {
    PomiPutU8(record_, kPomiType, kPomiTypeChild);
    PomiPutU8(record_, kPomiTintColor, 0);
    PomiPutF32(record_, kPomiGrowth, 0.0f);
    // One value on each side of zero: 0.5 mixes in the hero tree by half, -0.25 the dark tree by a
    // quarter. The sign picks the tree and the size gives the weight.
    for (const float alignment : {0.5f, -0.25f}) {
        PomiPutF32(record_, kPomiAlignment, alignment);
        al_shapeblend(task_);
        const PomiModelTables* t = GetPomiModelTables();
        const OBJECT* side = alignment >= 0.0f ? t->heroTrees[0] : t->darkTrees[0];
        const OBJECT* list[kPomiNodeCount];
        const OBJECT* sideList[kPomiNodeCount];
        // Both trees are listed in the same node order, so index 1 means the matching node in each
        // list and in the built body.
        al_listnodes(t->trees[kPomiTypeChild][0], list, kPomiNodeCount);
        al_listnodes(side, sideList, kPomiNodeCount);
        uint8_t n[4], h[4], out[4];
        // The four bytes to be mixed lie two 16-bit words into the list. A plain value of 100 and
        // a side value of 200 at alignment -0.25 give 125.
        std::memcpy(n, list[1]->chunkModel->plist + 2, 4);
        std::memcpy(h, sideList[1]->chunkModel->plist + 2, 4);
        std::memcpy(out, body_->node[1]->model->cnk.plist + 2, 4);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(out[k], std::lround(n[k] + std::fabs(alignment) * (h[k] - n[k])))
                << alignment << " byte " << k;
        // Vertices begin two words into the list with six floats each, so float 3 * 6 + 1 = 19 is
        // the height of vertex 3. It must match the plain tree exactly, whatever the alignment.
        EXPECT_EQ(body_->node[1]->model->restPos[3].y,
                  reinterpret_cast<const float*>(list[1]->chunkModel->vlist + 2)[3 * 6 + 1]);
    }
}

// Parts and textures --------------------------------------------------------------------------------

TEST_F(PomiDraw, ATreeOfMoreThanFortyNodesIsRefused) {
    // One node more, hung after the last child of the type's first tree.
    OBJECT* root = GetPomiModelTables()->trees[0][0];
    // Children of one node form a chain of siblings, so the end of that chain is where one more
    // node can be hung without changing the rest.
    OBJECT* last = root->child;
    while (last->sibling != nullptr)
        last = last->sibling;
    OBJECT extra{};
    extra.scl = VECTOR{1, 1, 1};
    last->sibling = &extra;
    PomiPutU8(record_, kPomiType, 0);
    const int32_t built = al_buildmodel(task_);
    // Fetched again because the build replaces the model, and checked for null before use because
    // this build is expected to fail.
    body_ = al_getbodywork(task_);
    const PomiNode* root41 = body_ != nullptr ? body_->root : nullptr;
    // Unhooked before the first check: the tables are shared, extra lives only in this function,
    // and the second build needs the forty nodes alone.
    last->sibling = nullptr;
    EXPECT_EQ(built, 0);
    EXPECT_EQ(root41, nullptr) << "nothing of the refused copy is kept";
    EXPECT_EQ(al_buildmodel(task_), 1) << "the type's own tree of forty builds";
    body_ = al_getbodywork(task_);
    ASSERT_NE(body_, nullptr);
    EXPECT_EQ(body_->nodeCount, kPomiNodeCount);
}

TEST_F(PomiDraw, TypeChangesOutsideTheListKeepTheModel) {
    // Kept to compare addresses. The same root after a refused change shows that the model was not
    // rebuilt, where comparing node counts would not.
    PomiNode* root = body_->root;
    const uint8_t type = PomiGetU8(record_, kPomiType);
    EXPECT_EQ(al_changetype(task_, 3), 0);
    EXPECT_EQ(al_changetype(task_, 26), 0);
    EXPECT_EQ(body_->root, root);
    EXPECT_EQ(PomiGetU8(record_, kPomiType), type);
    EXPECT_EQ(al_changetype(task_, 6), 1);
    EXPECT_EQ(PomiGetU8(record_, kPomiType), 6);
    EXPECT_EQ(body_->nodeCount, kPomiNodeCount);
}

TEST_F(PomiDraw, AVariantOutsideTheRowsClearsTheSlot) {
    // Slot 0 covers two nodes, 3 and 10, and both get a part model from the one call.
    al_setpartvariant(task_, 0, 2);
    EXPECT_EQ(PomiGetU8(record_, kPomiPartZr), 2);
    EXPECT_NE(body_->node[3]->partModel, nullptr);
    EXPECT_NE(body_->node[10]->partModel, nullptr);
    // A variant beyond the rows is not stored as given: the record gets 255 and both nodes lose
    // their part, so the earlier variant 2 does not linger.
    al_setpartvariant(task_, 0, 15);
    EXPECT_EQ(PomiGetU8(record_, kPomiPartZr), 255);
    EXPECT_EQ(body_->node[3]->partModel, nullptr);
    EXPECT_EQ(body_->node[10]->partModel, nullptr);
}

TEST(PomiTextures, APatchKeepsTheTopBitsAndRemembersTheFirstFourNumbers) {
    // Five texture chunks (numbers 1..5, flag bits set on the odd ones), a one-word chunk and the end.
    std::vector<int16_t> list;
    // Each texture chunk is two words, the kind 8 and then the number, with flag bits above it on
    // the odd ones: the first is 0xC001, the second plain 2.
    for (int i = 1; i <= 5; ++i) {
        list.push_back(8);
        list.push_back(int16_t(uint16_t(i | (i % 2 ? 0xC000 : 0))));
    }
    list.push_back(1);
    list.push_back(0xFF);
    PomiModelCopy m{};
    // The copy borrows the vector's storage, so patches write straight into list. The vector must
    // not grow while m is in use.
    m.cnk.plist = list.data();
    m.plistWords = uint32_t(list.size());
    // -1 marks a place where no original number has been remembered yet.
    for (int16_t& t : m.texNo)
        t = -1;
    // Only the low 13 bits of the new number are used: 0x2007 becomes 7. The word's own top bits
    // stay, so 0xC001 turns into 0xC007 and 2 into 7.
    al_patchtexture(&m, 0x2007);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(al_gettextureword(&m, k), (k % 2 == 0 ? 0xC000 : 0) | 7) << k;
    EXPECT_EQ(m.texNo[0], 1);
    EXPECT_EQ(m.texNo[3], 4);
    // By now the words read 7. Remembering them again would make the restore bring back 7 instead
    // of the original numbers.
    al_patchtexture(&m, 9);
    EXPECT_EQ(m.texNo[0], 1) << "remembered numbers stay";
    al_restoretextures(&m);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(al_gettextureword(&m, k) & 0x1FFF, k + 1);
    EXPECT_EQ(al_gettextureword(&m, 4) & 0x1FFF, 9) << "only four come back";
    // A chunk without a size rule ends every walk.
    list[2] = 40;
    // Word 2 is the head of the second texture chunk, so this patch reaches only the first, and
    // asking for the second gives -1.
    al_patchtexture(&m, 3);
    EXPECT_EQ(al_gettextureword(&m, 0) & 0x1FFF, 3);
    EXPECT_EQ(al_gettextureword(&m, 1), -1);
}

// Face -------------------------------------------------------------------------------------------------

TEST_F(PomiDraw, TimedEyesReturnToTheDefaultAndKeptEyesStay) {
    const int32_t def = body_->face.eyeDefault;
    // The kind holds for 119 steps and goes back on the 120th.
    al_seteyes(task_, 3, 120);
    for (int i = 0; i < 119; ++i)
        al_facestep(task_);
    EXPECT_EQ(al_geteyekind(task_), 3);
    al_facestep(task_);
    EXPECT_EQ(al_geteyekind(task_), def);
    // A length of -1 means no time limit; 300 steps go well past the 120 that ended the timed
    // eyes.
    al_seteyes(task_, 3, -1);
    for (int i = 0; i < 300; ++i)
        al_facestep(task_);
    EXPECT_EQ(al_geteyekind(task_), 3);
}

TEST_F(PomiDraw, DarkTypesRestAtNarrowedEyes) {
    ASSERT_EQ(al_changetype(task_, 7), 1);
    EXPECT_EQ(body_->face.eyeDefault, 10);
    // Another kind is set first, so that the reset has to bring the lid targets back by itself.
    al_seteyes(task_, 2, -1);
    al_reseteyes(task_);
    EXPECT_EQ(body_->face.lidTarget, 13653);
    EXPECT_EQ(body_->face.lidTiltTarget, 3640);
}

TEST_F(PomiDraw, ABlinkClosesAndOpensInEightFramesEachAndKindFourNeverBlinks) {
    al_seteyes(task_, 0, -1);
    PomiFace& f = body_->face;
    // Lid angle, target and default are all put at 0, so that the blink is the only thing moving
    // the lids.
    f.eyeDefault = 0;
    f.lidAngle = f.lidTarget = 0;
    // Forced into closing, so the test need not wait for a blink to start by chance. The cap of 20
    // in each loop stops a blink that never finishes.
    f.blinkState = kBlinkClosing;
    f.lidBlink = 0;
    int closed = 0;
    while (f.lidBlink < 0x8000 && closed < 20) {
        al_facestep(task_);
        ++closed;
    }
    // Going from 0 to 0x8000 in eight frames takes at least 0x1000 a frame.
    EXPECT_LE(closed, 8);
    int opened = 0;
    while (f.lidBlink > 0 && opened < 20) {
        al_facestep(task_);
        ++opened;
    }
    EXPECT_LE(opened, 8);
    EXPECT_EQ(al_getlidangle(task_), -0x4000) << "open lids";

    al_seteyes(task_, 4, -1);
    for (int i = 0; i < 1000; ++i) {
        al_facestep(task_);
        ASSERT_EQ(f.lidBlink, 0) << i;
    }
    EXPECT_EQ(f.blinkState, kBlinkSuspended);
}

// A driver's block (a racer's): its lid angles while their frames run, its default angles after, the lids
// turning the short way to a wider-open angle; each request's emotion goes to the icon once, and a repeat of
// one still showing does not restart it.
TEST_F(PomiDraw, ADrivingBlockSetsTheLidsForItsFramesAndShowsEachRequestOnTheIcon) {
    PomiExpression e{};
    // The angles are stored signed: 57344 becomes -8192 and 61440 becomes -4096, the values
    // expected once the timed angles run out.
    e.defaultAngleA = static_cast<int16_t>(57344);
    e.defaultAngleB = static_cast<int16_t>(61440);
    e.angleA = 0x4000;
    e.angleFrames = 30;
    al_seteyes(task_, 0, -1);
    // The face keeps a pointer to this local block and counts its frames down in place, which is
    // why angleFrames can be read as 0 afterwards.
    al_linkfaceexpression(task_, &e);
    PomiFace& f = body_->face;
    for (int i = 0; i < 30; ++i) {
        al_facestep(task_);
        ASSERT_EQ(f.lidTarget, 0x4000) << i;
        ASSERT_EQ(f.lidTiltTarget, 0) << i;
    }
    EXPECT_EQ(e.angleFrames, 0);
    for (int i = 0; i < 40; ++i)
        al_facestep(task_);
    // From 16384 the lids turn back by 24576 to -8192. Taking the target as 57344 would send them
    // 40960 the other way.
    EXPECT_EQ(f.lidTarget, -8192);
    EXPECT_EQ(f.lidAngle, -8192) << "wider open, not near a full turn";
    EXPECT_EQ(f.lidTilt, -4096);

    struct Case {
        uint16_t kind;
        int16_t icon;
    };
    const Case cases[] = {{kExpressionPain, kIconUnhappy},
                          {kExpressionSurprise, kIconExclaim},
                          {kExpressionJoy, kIconHappy},
                          {kExpressionFun, kIconHappy},
                          {kExpressionTears, kIconUnhappy},
                          {kExpressionDejected, kIconUnhappy},
                          {4, kIconNeutral}};
    for (const Case& c : cases) {
        al_iconinit(task_);
        // Cleared for each case, because several kinds share an icon and a request would otherwise
        // count as one still being shown.
        f.shownFrames = 0;
        e.request[0] = c.kind;
        e.request[1] = e.request[2] = 0;
        // The fourth number is the request's length in frames. The step below and the nine after
        // it use up all 10, and the kind is then set back to 0.
        e.request[3] = 10;
        al_facestep(task_);
        EXPECT_EQ(body_->icon.requested, c.icon) << c.kind;
        for (int i = 0; i < 9; ++i)
            al_facestep(task_);
        EXPECT_EQ(e.request[0], 0) << "done after its frames";
    }
    for (int32_t repeat = 0; repeat < 2; ++repeat) {
        // The icon is reset on each pass but shownFrames is not. On the second pass the joy still
        // counts as showing, so no new icon is asked for and it stays neutral.
        al_iconinit(task_);
        e.request[0] = kExpressionJoy;
        e.request[1] = e.request[2] = 0;
        al_facestep(task_);
        EXPECT_EQ(body_->icon.requested, repeat == 0 ? kIconHappy : kIconNeutral)
            << "the same emotion still showing";
    }
    // The block ends with this function while the creature lives on until TearDown, so the link
    // has to be cut here.
    al_linkfaceexpression(task_, nullptr);
}

TEST(PomiColourKinds, EggColourCodesChooseTintOrOverlay) {
    // Most pairs are the first and last code of a range: 1 to 13, 14 to 26, 28 to 40, 41 to 53 and
    // 54 to 68. Code 27 turns both switches off, and 0 and 69 leave the starting values as they
    // were.
    struct Case {
        int32_t code;
        bool tint, overlay; // the switches after the call, from tint on and overlay off
    } const cases[] = {{1, true, false},   {13, true, false},  {14, true, true},   {26, true, true},
                       {27, false, false}, {28, true, true},   {40, true, true},   {41, false, true},
                       {53, false, true},  {54, false, false}, {68, false, false}, {69, true, false},
                       {0, true, false}};
    for (const Case& c : cases) {
        // Set anew for each code, since the two switches are shared and a code that leaves them
        // alone would show the result of the case before.
        SetShaderFlag36(true);
        SetShaderFlag38(false);
        al_setcolorkind(c.code);
        EXPECT_EQ(ShaderFlag36(), c.tint) << c.code;
        EXPECT_EQ(ShaderFlag38(), c.overlay) << c.code;
    }
    SetShaderFlag36(false);
    SetShaderFlag38(false);
}

// Holding -----------------------------------------------------------------------------------------------

TEST_F(PomiDraw, AHeldObjectFollowsTheHandsAndStaysBusyOneFrameAfterTheHolderLetsGo) {
    Task* object = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, nullptr);
    ASSERT_NE(object, nullptr);
    // Holding works through the object's slot entry, so the plain task has to be entered before
    // its hold values can be set.
    ASSERT_EQ(al_enterslotplain(3, object, 0), 1);
    GardenSlot* entry = al_getslotentry(object);
    entry->slotValueB = 0.5f;  // hold distance
    entry->slotValueA = 0.25f; // hold drop
    body_->points.handPos[0] = VECTOR{1.0f, 1.0f, 0.0f};
    body_->points.handPos[1] = VECTOR{-1.0f, 1.0f, 0.0f};
    al_getpomiwork(task_)->head.angle.y = 0;
    ASSERT_EQ(al_holdpartner(task_, object), 1);
    ASSERT_EQ(al_holdobject(task_), 1) << "now in both hands";
    // Before the hands' midpoint at the root of 0.5^2 + (2 / 2)^2, lowered by the drop.
    EXPECT_NEAR(entry->holdPosition.x, 0.0f, 1e-5f);
    EXPECT_NEAR(entry->holdPosition.y, 0.75f, 1e-5f);
    EXPECT_NEAR(entry->holdPosition.z, std::sqrt(1.25f), 1e-5f);
    // Put at the origin so that the share of the way can be read off directly: 0.3 * 1.118 is
    // about 0.335.
    object->work->position = VECTOR{0, 0, 0};
    ASSERT_EQ(al_followholder(object), 1);
    EXPECT_NEAR(object->work->position.z, 0.3f * std::sqrt(1.25f), 1e-5f) << "30 % of the way";
    // Each follow uses up the busy bit that al_holdobject set. With no new call for the holder,
    // the second follow finds it gone and reports 0.
    EXPECT_EQ(al_followholder(object), 0) << "the holder no longer set the busy bit";
    // TearDown destroys only the creature, so this task is destroyed here.
    DestroyTask(object);
}

TEST(PomiGroundMarks, AFullListIgnoresTheSixtyFifthMark) {
    const VECTOR at{1.0f, 2.0f, 3.0f};
    al_addgroundmark(&at, 0.3f); // no list: dropped
    GroundMarks marks{};
    al_setgroundmarks(&marks);
    for (int i = 0; i < kGroundMarks + 1; ++i) {
        // Each mark carries its own number in x and z. Finding the last allowed number in the last
        // place shows that the extra mark neither overwrote nor shifted anything.
        const VECTOR p{float(i), 0.0f, -float(i)};
        al_addgroundmark(&p, 0.24f);
    }
    // The list is a local variable lent to the drawing side, so it is taken back before the
    // function ends.
    al_setgroundmarks(nullptr);
    EXPECT_EQ(marks.count, kGroundMarks);
    EXPECT_FLOAT_EQ(marks.mark[kGroundMarks - 1][0], float(kGroundMarks - 1));
    // A mark keeps x, z and size in that order; the height is not stored.
    EXPECT_FLOAT_EQ(marks.mark[kGroundMarks - 1][1], -float(kGroundMarks - 1));
    EXPECT_FLOAT_EQ(marks.mark[0][2], 0.24f);
}

// Icon -------------------------------------------------------------------------------------------------

TEST_F(PomiDraw, ARequestDuringAnIconWaitsUntilItHasShrunkAway) {
    al_setemotionicon(task_, kIconExclaim, 20);
    // The request is only taken up by a move, so the icon has to be stepped before its mode can be
    // checked.
    al_iconmove(task_);
    al_iconmove(task_);
    ASSERT_EQ(al_geticonmode(task_), kIconExclaim);
    al_setemotionicon(task_, kIconQuestion, 50);
    int frames = 0;
    while (al_geticonmode(task_) == kIconExclaim && frames < 200) {
        al_iconmove(task_);
        ++frames;
    }
    EXPECT_EQ(al_geticonmode(task_), kIconQuestion);
    EXPECT_GT(frames, 3) << "the first icon (its frames cut short by the request) shrank away first";
    // The move that switched to the second icon has already used one of its 50 frames.
    EXPECT_EQ(body_->icon.framesLeft, 49) << "the second starts with its own frames";
}

TEST_F(PomiDraw, AClearedRequestEndsInTheNeutralMode) {
    al_setemotionicon(task_, kIconHappy, 5);
    for (int i = 0; i < 3; ++i)
        al_iconmove(task_);
    ASSERT_EQ(al_geticonmode(task_), kIconHappy);
    // Cleared while the icon is still up. The 200 moves give it time to shrink away, after which
    // no request is left to take its place.
    al_clearemotionicon(task_);
    for (int i = 0; i < 200; ++i)
        al_iconmove(task_);
    EXPECT_EQ(al_geticonmode(task_), kIconNeutral);
}

} // namespace

namespace {

// Palette files -----------------------------------------------------------------------------------------

std::vector<uint8_t> PaletteFile(uint16_t format, uint32_t colours, uint8_t fill) {
    // A header of 16 bytes, then four bytes a colour for format 6 and two for the others. A full
    // palette of 48 colours takes 208 bytes in format 6 and 112 in format 1. Bytes 4 to 7 keep the
    // fill value.
    std::vector<uint8_t> out(16 + size_t(colours) * (format == 6 ? 4 : 2), fill);
    std::memcpy(out.data(), "PVPL", 4);
    out[8] = uint8_t(format);
    out[9] = 0;
    std::memset(out.data() + 10, 0, 4);
    // The colour count is stored low byte first: 2561 is 0x0A01 and goes in as 0x01, 0x0A.
    out[14] = uint8_t(colours);
    out[15] = uint8_t(colours >> 8);
    return out;
}

TEST(PomiPalettes, ShortOrOversizedFilesLeaveTheirPalette) {
    ContentFolder folder("pomipalettes");
    // One good file comes first, then three to be refused: one colour too few, too many bytes and
    // an unsupported format. The RGB565 file has to stay last, because the final check reads the
    // palette it leaves.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t loaded;
    } cases[] = {
        {"good", PaletteFile(6, 48, 0x40), 1},      {"short", PaletteFile(6, 47, 0x50), 0},
        {"large", PaletteFile(6, 2561, 0x60), 0}, // 10244 colour bytes
        {"oddformat", PaletteFile(3, 48, 0x70), 0}, {"rgb565", PaletteFile(1, 48, 0x00), 1},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(
            host::WriteFileAtomic(folder.System() + "/" + c.name + ".pvp", c.bytes.data(), c.bytes.size()));
    ASSERT_TRUE(folder.Open());
    al_setpalettecolour(20, 0, 0x11223344u);
    for (const auto& c : cases) {
        // Read anew for each case, since a file that loads changes the palette. A refused file
        // must leave whatever the case before it left.
        const uint32_t before = al_palettecolour(20, 0);
        EXPECT_EQ(al_loadpalette(20, c.name), c.loaded) << c.name;
        if (c.loaded == 0) {
            EXPECT_EQ(al_palettecolour(20, 0), before) << c.name;
        }
    }
    EXPECT_EQ(al_palettecolour(20, 47), 0xFF000000u) << "RGB565 black comes in opaque";
}

} // namespace

namespace {

TEST(PomiJiggle, ADisplacementOfOneActsAsPointSix) {
    // -1.0 and -0.6 must give the same result, which shows the limit, and 1.0 shows that it holds
    // in both directions. The part moves opposite to the body.
    for (const float moved : {-1.0f, -0.6f, 1.0f}) {
        VECTOR state{0, 0, 0}, position{0, 0, 0};
        al_jigglestep(&state, &position, VECTOR{0, 0, 0}, VECTOR{moved, 0, 0}, 1.0f, 0.5f, 1.0f);
        EXPECT_FLOAT_EQ(position.x, moved < 0.0f ? 0.6f : -0.6f) << moved;
        // With a pull of 0.5 a position of 0.6 leaves the state at -0.3, pointing back towards
        // rest.
        EXPECT_FLOAT_EQ(state.x, -0.5f * position.x) << "the pull draws the state back";
        EXPECT_EQ(position.y, 0.0f);
    }
}

} // namespace

namespace {

// The vertex of node n's copied model as drawn: position and normal.
const float* Drawn(PomiBodyWork* b, int32_t n, uint32_t v) {
    // Six floats a vertex: 0 to 2 are the position and 3 to 5 the normal. The pointer leads into
    // the live buffer, so values needed after the next pose have to be copied out first.
    return b->node[n]->model->vertices + v * 6;
}

TEST_F(PomiDraw, SoftPartsStayStillAtRestAndSwingThenSettleAfterAMove) {
    constexpr int32_t kHead = 16, kEye = 18;
    PomiWork* w = al_getpomiwork(task_);
    w->flags |= kPomiFlag20 | kPomiDrawn;
    ASSERT_NE(body_->node[kHead]->model, nullptr);
    // The resting shape is taken after two poses, so that the first placing of the body is not
    // measured as a swing.
    al_posebody(task_);
    al_posebody(task_);
    const uint32_t v = 20;
    const float rest[3] = {Drawn(body_, kHead, v)[0], Drawn(body_, kHead, v)[1], Drawn(body_, kHead, v)[2]};
    const float eyeAt = Drawn(body_, kEye, v)[0], eyeNormal = Drawn(body_, kEye, v)[3];
    for (int i = 0; i < 10; ++i)
        al_posebody(task_);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Drawn(body_, kHead, v)[k], rest[k]) << "a body at rest stays still";
    // Only the position changes between two poses; the jump of one unit is what sets the soft
    // parts swinging.
    w->head.position.x += 1.0f;
    al_posebody(task_);
    float swing = 0.0f;
    // The three differences are added as absolute values, so swings in opposite directions cannot
    // cancel out.
    for (int k = 0; k < 3; ++k)
        swing += std::fabs(Drawn(body_, kHead, v)[k] - rest[k]);
    EXPECT_GT(swing, 0.01f) << "a moved body swings";
    EXPECT_EQ(Drawn(body_, kEye, v)[0], eyeAt) << "the eyes keep their places";
    EXPECT_NE(Drawn(body_, kEye, v)[3], eyeNormal) << "but their normals lean";
    for (int i = 0; i < 400; ++i)
        al_posebody(task_);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Drawn(body_, kHead, v)[k], rest[k], 1e-3f) << "and settles";
}

TEST_F(PomiDraw, EyeAndMouthKindsPickTheirPictures) {
    constexpr int32_t kEye = 18, kMouth = 27;
    // The type is fixed first because the pictures depend on the eye style as well as the kind.
    ASSERT_EQ(al_changetype(task_, 5), 1) << "a neutral adult: eye style 0";
    struct Eye {
        int32_t kind, texture;
    } const eyes[] = {{1, 1}, {7, 7}, {8, 0}, {11, 10}, {13, 12}, {0, 0}};
    for (const Eye& e : eyes) {
        al_seteyes(task_, e.kind, -1);
        for (int32_t n : {kEye, 21})
            EXPECT_EQ(al_gettextureword(body_->node[n]->model, 0) & 0x1FFF, e.texture) << e.kind;
    }
    struct Mouth {
        // The mouth model has two texture words and a kind sets both, so kind 1 gives 2 and 1, and
        // kind 13 gives 0 and 9.
        int32_t kind, first, second;
    } const mouths[] = {{0, 0, 0}, {1, 2, 1}, {8, 11, 10}, {11, 16, 15}, {13, 0, 9}};
    for (const Mouth& m : mouths) {
        al_setmouth(task_, m.kind, -1);
        EXPECT_EQ(al_gettextureword(body_->node[kMouth]->model, 0) & 0x1FFF, m.first) << m.kind;
        EXPECT_EQ(al_gettextureword(body_->node[kMouth]->model, 1) & 0x1FFF, m.second) << m.kind;
    }
}

} // namespace
