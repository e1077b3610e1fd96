// The market in the running game: walked into through the city garden's gate and a good bought there
// with the confirm button pressed every 90 frames, in the hands back in the garden; entered from the city
// garden, a good bought with exactly its price,
// refusals for too few rings (with the refusal sound), full hands and no room, a sale, an egg that cannot be
// sold, the last good bought, an egg bought as the pending egg, and the farewell of a fresh and of a stale
// stock and of a fresh one with 130 emblems; the preview held still while 0x200 is held, and a small animal
// carried in posed by its motion.
#include "garden/gardenshop.h"

#include "Advertise/savedata.h"
#include "content/gardenobjects.h"
#include "garden/garden.h"
#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/items.h"
#include "garden/marketstock.h"
#include "garden/population.h"
#include "garden/ringcounter.h"
#include "host/automation_pads.h"
#include "modedispatch.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stagemode.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr uint32_t kConfirm = 0x4;
constexpr uint32_t kCancel = 0x2;
constexpr uint32_t kUp = 0x10;
constexpr uint32_t kDown = 0x20;
constexpr uint32_t kNext = 0x400;
void SetEmblems(int32_t n) {
    SaveData& save = GetSaveData();
    std::memset(save.emblemBits, 0, sizeof save.emblemBits);
    for (int32_t i = 0; i < n; ++i)
        save.emblemBits[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
}

constexpr int32_t kSeRefuse = 29;

// Whether a request of the sound is in the queue (started or waiting to start).
bool Sounding(int32_t id) {
    for (int32_t n = 0; n < kSoundQueueSize; ++n) {
        const SoundRequest& e = GetSoundRequest(n);
        if (e.id == id && e.framesLeft != 0) return true;
    }
    return false;
}

bool Has(const Stage& stage, const std::string& field) {
    return stage.Last().text.find(field) != std::string::npos;
}

void Press(Stage& stage, uint32_t buttons) {
    host::InstallPadScript({{1, buttons, 0, 0}});
    stage.Step(3);
}

// Pages through the shopkeeper's window.
void Settle(Stage& stage) {
    for (int i = 0; i < 60 && al_shopwindowbusy() != 0; ++i)
        Press(stage, kNext);
    stage.Step(2);
}

void Stock(std::initializer_list<uint16_t> goods) {
    MarketState& m = *al_getmarketstate();
    m.stockCount = 0;
    for (uint16_t g : goods)
        m.stock[m.stockCount++] = static_cast<int16_t>(g);
}

uint16_t Good(int32_t category, int32_t index) {
    return static_cast<uint16_t>(category | (index << 8));
}

void EnterShop(Stage& stage) {
    al_requeststage(kGardenStageMarket);
    for (int i = 0; i < 300 && al_shopstate() != kShopMenuInput; ++i) {
        if (al_shopwindowbusy() != 0)
            Press(stage, kNext);
        else
            stage.Step(1);
    }
    ASSERT_EQ(al_shopstate(), kShopMenuInput) << stage.Last().text;
}

// Moves the menu cursor to a choice and confirms it.
void Choose(Stage& stage, int32_t choice) {
    while (al_shopmenucursor() > choice)
        Press(stage, kUp);
    while (al_shopmenucursor() >= 0 && al_shopmenucursor() < choice)
        Press(stage, kDown);
    Press(stage, kConfirm);
}

void BackToMenu(Stage& stage) {
    for (int i = 0; i < 60 && al_shopstate() != kShopMenuInput; ++i) {
        if (al_shopwindowbusy() != 0)
            Press(stage, kNext);
        else
            stage.Step(1);
    }
    ASSERT_EQ(al_shopstate(), kShopMenuInput);
}

TEST(GardenMarketStage, BuyingSellingAndLeaving) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    ASSERT_TRUE(Has(stage, "garden=4,8,1")) << stage.Last().text;
    al_clearcarrieditem();
    al_clearheldpomi();
    EnterShop(stage);
    EXPECT_TRUE(Has(stage, " shop=5,")) << stage.Last().text;

    // Exactly the price: the fruit is bought, the total is 0 and the fruit stays in the stock.
    Stock({Good(kItemFruit, 5), Good(kItemHat, 3)});
    al_setringtotal(120);
    Choose(stage, kShopChoiceBuy);
    ASSERT_EQ(al_shopstate(), kShopListRun);
    StopSE(kSeRefuse);
    Press(stage, kConfirm);
    ASSERT_EQ(al_shopliststep(), kShopListConfirm);
    Press(stage, kConfirm);
    EXPECT_EQ(GetTotalRings(), 0u);
    EXPECT_EQ(al_getcarrieditemkind(), kItemFruit);
    EXPECT_EQ(al_shoplastmessage(0), 19);
    EXPECT_FALSE(Sounding(kSeRefuse));
    Settle(stage);
    EXPECT_EQ(al_getstockcount(), 2);
    EXPECT_EQ(al_shopliststep(), kShopListBrowse);

    // Too few rings: the refusal sound and message 20, nothing changes.
    Press(stage, kConfirm);
    EXPECT_TRUE(Sounding(kSeRefuse));
    EXPECT_EQ(al_shoplastmessage(0), 20);
    EXPECT_EQ(al_shopliststep(), kShopListWait);
    EXPECT_EQ(GetTotalRings(), 0u);
    Settle(stage);

    // Rings enough, hands full: 21 and 22.
    al_setringtotal(5000);
    Press(stage, kConfirm);
    Press(stage, kConfirm);
    EXPECT_EQ(al_shoplastmessage(1), 21);
    EXPECT_EQ(al_shoplastmessage(0), 22);
    EXPECT_EQ(GetTotalRings(), 5000u);
    Settle(stage);
    Press(stage, kCancel);
    BackToMenu(stage);

    // Selling the fruit for 40.
    Choose(stage, kShopChoiceSell);
    for (int i = 0; i < 30 && al_shoplastmessage(0) != 25; ++i)
        Press(stage, kNext);
    ASSERT_EQ(al_shoplastmessage(0), 25);
    Press(stage, kUp);
    Press(stage, kConfirm);
    EXPECT_EQ(al_shoplastmessage(0), 26);
    EXPECT_EQ(GetTotalRings(), 5040u);
    EXPECT_EQ(al_getcarrieditemkind(), -1);
    BackToMenu(stage);

    // Nothing carried: 6 and 7; an egg in the hands cannot be sold: 24.
    Choose(stage, kShopChoiceSell);
    EXPECT_EQ(al_shoplastmessage(1), 6);
    EXPECT_EQ(al_shoplastmessage(0), 7);
    BackToMenu(stage);
    ObjectRecord* egg = al_findfreeitemslot(kItemFruit);
    ASSERT_NE(egg, nullptr);
    ObjectPut(egg, kObjectId, 2);
    al_setcarrieditem(kItemEgg, egg);
    Choose(stage, kShopChoiceSell);
    stage.Step(2);
    EXPECT_EQ(al_shoplastmessage(0), 24);
    EXPECT_EQ(GetTotalRings(), 5040u);
    BackToMenu(stage);
    al_clearobjectrecord(egg);
    al_clearcarrieditem();

    // The last good bought closes the list.
    Stock({Good(kItemHat, 3)});
    al_setringtotal(2000);
    Choose(stage, kShopChoiceBuy);
    Press(stage, kConfirm);
    Press(stage, kConfirm);
    EXPECT_EQ(GetTotalRings(), 0u);
    EXPECT_EQ(al_getcarrieditemkind(), kItemHat);
    BackToMenu(stage);
    EXPECT_EQ(al_getstockcount(), 0);
    al_clearobjectrecord(al_getcarrieditemdata());
    al_clearcarrieditem();

    // No free record of the good's kind: no room, message 23, nothing bought and the rings kept.
    std::vector<ObjectRecord*> taken;
    for (ObjectRecord* r = al_findfreeitemslot(kItemFruit); r != nullptr;
         r = al_findfreeitemslot(kItemFruit)) {
        ObjectPut(r, kObjectId, 5);
        taken.push_back(r);
    }
    Stock({Good(kItemFruit, 5)});
    al_setringtotal(500);
    Choose(stage, kShopChoiceBuy);
    Press(stage, kConfirm);
    Press(stage, kConfirm);
    EXPECT_EQ(al_shoplastmessage(0), 23);
    EXPECT_EQ(GetTotalRings(), 500u);
    EXPECT_EQ(al_getcarrieditemkind(), -1);
    EXPECT_EQ(al_getstockcount(), 1);
    Settle(stage);
    Press(stage, kCancel);
    BackToMenu(stage);
    for (ObjectRecord* r : taken)
        al_clearobjectrecord(r);

    // An egg becomes the pending egg.
    Stock({Good(kItemEgg, 2)});
    al_setringtotal(450);
    Choose(stage, kShopChoiceBuy);
    Press(stage, kConfirm);
    Press(stage, kConfirm);
    EXPECT_EQ(GetTotalRings(), 50u);
    EXPECT_NE(al_getheldpomi(), nullptr);
    BackToMenu(stage);

    // Leaving after a fresh stock: 8, 9 then 15; back in the city garden.
    Choose(stage, kShopChoiceLeave);
    EXPECT_EQ(al_shoplastmessage(0), 15);
    EXPECT_EQ(al_shoplastmessage(1), 9);
    EXPECT_EQ(al_shoplastmessage(2), 8);
    for (int i = 0; i < 300 && !Has(stage, "garden=4,"); ++i) {
        if (al_shopwindowbusy() != 0)
            Press(stage, kNext);
        else
            stage.Step(1);
    }
    EXPECT_TRUE(Has(stage, "garden=4,")) << stage.Last().text;

    // A stale stock: only 15.
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    EnterShop(stage);
    Choose(stage, kShopChoiceLeave);
    EXPECT_EQ(al_shoplastmessage(0), 15);
    EXPECT_EQ(al_shoplastmessage(1), 5); // the welcome's last text
    for (int i = 0; i < 300 && !Has(stage, "garden=4,"); ++i) {
        if (al_shopwindowbusy() != 0)
            Press(stage, kNext);
        else
            stage.Step(1);
    }

    // A fresh stock with 130 emblems won: only 15 as well.
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    SetEmblems(130);
    al_getmarketstate()->restockTime = 0;
    EnterShop(stage);
    Choose(stage, kShopChoiceLeave);
    EXPECT_EQ(al_shoplastmessage(0), 15);
    EXPECT_NE(al_shoplastmessage(1), 9);
    EXPECT_NE(al_shoplastmessage(2), 8);
    SetEmblems(0);
}

TEST(GardenMarketStage, PreviewHeldStillAndASmallAnimalPlaysItsMotion) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    ASSERT_TRUE(Has(stage, "garden=4,8,1")) << stage.Last().text;
    al_clearcarrieditem();
    EnterShop(stage);
    Stock({Good(kItemFruit, 5), Good(kItemHat, 3)});
    Choose(stage, kShopChoiceBuy);
    ASSERT_EQ(al_shopstate(), kShopListRun);

    // Left alone the preview turns about y; held with 0x200 (the second stick at rest) it stays still and
    // the list does not move either.
    ShopPreview a{}, b{};
    ASSERT_TRUE(al_shoppreview(&a));
    stage.Step(1);
    ASSERT_TRUE(al_shoppreview(&b));
    EXPECT_EQ(b.turnY, (a.turnY + 256) & 0xFFFF);
    host::InstallPadScript({{14, 0x200 | kDown, 0, 0}});
    stage.Step(12);
    ASSERT_TRUE(al_shoppreview(&a));
    stage.Step(1);
    ASSERT_TRUE(al_shoppreview(&b));
    stage.Step(2);
    EXPECT_EQ(b.turnY, a.turnY);
    EXPECT_EQ(b.turnX, 0);
    EXPECT_EQ(b.zoom, 1.0f);
    EXPECT_EQ(al_shoplistcursor(), 0);
    // The triggers zoom it while 0x200 is held, the right one in up to 3, the left one out to 1.
    constexpr uint32_t kLeftTrigger = 0x10000, kRightTrigger = 0x20000;
    host::InstallPadScript({{20, 0x200 | kRightTrigger, 0, 0}, {80, 0x200 | kRightTrigger, 0, 0}});
    stage.Step(10);
    ASSERT_TRUE(al_shoppreview(&a));
    EXPECT_GT(a.zoom, 1.25f);
    EXPECT_LT(a.zoom, 1.4f);
    stage.Step(80);
    ASSERT_TRUE(al_shoppreview(&a));
    EXPECT_EQ(a.zoom, 3.0f);
    host::InstallPadScript({{80, 0x200 | kLeftTrigger, 0, 0}});
    stage.Step(79);
    ASSERT_TRUE(al_shoppreview(&a));
    EXPECT_EQ(a.zoom, 1.0f);
    stage.Step(3);
    Press(stage, kCancel);
    BackToMenu(stage);

    // A small animal in the hands cannot be sold, but its preview plays its standing motion, wrapping.
    ObjectRecord* animal = al_findfreeitemslot(kItemFruit);
    ASSERT_NE(animal, nullptr);
    ObjectPut(animal, kObjectId, 3);
    al_setcarrieditem(kItemAnimal, animal);
    Choose(stage, kShopChoiceSell);
    stage.Step(2);
    EXPECT_EQ(al_shoplastmessage(0), 24);
    ASSERT_TRUE(al_shoppreview(&a));
    stage.Step(10);
    ASSERT_TRUE(al_shoppreview(&b));
    EXPECT_NEAR(b.frame - a.frame, 0.7f, 1e-3f);
    const auto frames = static_cast<float>(AnimalMotion(3, 0)->frameCount);
    stage.Step(static_cast<int>(frames / 0.07f));
    ASSERT_TRUE(al_shoppreview(&b));
    EXPECT_GE(b.frame, 0.0f);
    EXPECT_LT(b.frame, 2.0f); // about one motion later: wrapped back to the start
    al_clearobjectrecord(animal);
    al_clearcarrieditem();
}

// The gate's middle, between its posts at x -84.5 and -57.5, south of it and beyond it.
constexpr VECTOR kBeforeGate = {-71.0f, 0.0f, 135.0f};
constexpr VECTOR kBeyondGate = {-71.0f, 0.0f, 220.0f};

TEST(GardenMarketStage, WalkedInABoughtGoodIsInTheHandsBackInTheGarden) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    ASSERT_TRUE(Has(stage, "garden=4,8,1")) << stage.Last().text;
    al_clearcarrieditem();
    al_clearheldpomi();
    SetTotalRings(1000);
    // A garden that never had a visit (an earlier test's may be saved): the first visit stocks.
    *al_getmarketstate() = MarketState{};
    const auto nearGate = [] {
        const TaskWork* p = PlayerTaskWorks[0];
        return p != nullptr && std::fabs(p->position.x - kBeforeGate.x) < 4.0f &&
               std::fabs(p->position.z - kBeforeGate.z) < 4.0f;
    };
    ASSERT_TRUE(stageharness::SteerUntil(stage, kBeforeGate, 600, nearGate)) << stage.Last().text;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(stageharness::SteerUntil(stage, kBeyondGate, 300, [] {
        return al_getstage() == kGardenStageMarket;
    })) << stage.Last().text;

    // The confirm button once every 90 frames: through the welcome, the menu's buy, the first good and
    // its yes; a fruit below index 20 stays in the stock, so the next tries find the hands full.
    // The shop's states in the order they came, each once per stretch.
    std::vector<int32_t> states;
    uint32_t price = 0;
    int32_t first = -1;
    for (int press = 0; press < 14; ++press) {
        host::InstallPadScript({{1, 0x8, 0, 0}});
        for (int f = 0; f < 90; ++f) {
            stage.Step(1);
            const int32_t state = al_shopstate();
            if (state >= 0 && (states.empty() || states.back() != state)) states.push_back(state);
        }
        if (first < 0 && al_shopstate() == kShopListRun) {
            first = al_getstockgood(0);
            const ItemEntry* e = al_getitemdata(StockCategory(static_cast<uint16_t>(first)),
                                                StockIndex(static_cast<uint16_t>(first)));
            ASSERT_NE(e, nullptr);
            price = e->buyPrice;
        }
    }
    std::string walked;
    for (int32_t state : states)
        walked += std::to_string(state) + ",";
    ASSERT_GE(first, 0) << walked;
    // The menu's input, the list opened, the list running, in that order.
    const size_t menu = walked.find("5,");
    ASSERT_NE(menu, std::string::npos) << walked;
    const size_t open = walked.find(",7,", menu);
    ASSERT_NE(open, std::string::npos) << walked;
    EXPECT_EQ(walked.find(",8,", open), open + 2) << walked;
    EXPECT_EQ(StockCategory(static_cast<uint16_t>(first)), kItemFruit);
    EXPECT_EQ(GetTotalRings(), 1000u - price) << "bought once";
    EXPECT_EQ(al_getcarrieditemkind(), kItemFruit);

    // Cancel out of the list, the menu and the shop.
    for (int i = 0; i < 40 && al_getstage() == kGardenStageMarket; ++i) {
        host::InstallPadScript({{1, al_shopwindowbusy() != 0 ? 0x8u : kCancel, 0, 0}});
        stage.Step(20);
    }
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    stage.Step(30);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("PomiStgMarket Epilog end"), std::string::npos);
    EXPECT_NE(err.find("PomiStgGarden00QM Prolog begin"), std::string::npos);
    ASSERT_EQ(al_getcarrieditemkind(), kItemFruit) << stage.Last().text;
    ASSERT_NE(al_getcarrieditemdata(), nullptr);
    EXPECT_EQ(ObjectGet(al_getcarrieditemdata(), kObjectId), StockIndex(static_cast<uint16_t>(first)));
    const PlayerWork* pw = GetPlayerWork(0);
    ASSERT_NE(pw, nullptr);
    ASSERT_NE(pw->heldObject, nullptr) << "the fruit is in the player's hands";
    EXPECT_EQ(al_getobjectkind(pw->heldObject), kItemFruit);
    // The hands emptied for the suites after this one.
    al_clearobjectrecord(al_getcarrieditemdata());
    al_clearcarrieditem();
}

} // namespace
