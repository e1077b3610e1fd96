// Garden stage 7, the market: the stage task with its fixed camera and music, and the shop task that
// runs the buy / sell / leave menu, the goods list with its yes/no question, the selling exchange and the
// shopkeeper's message window, paying and earning through the ring total. A bought good waits in the
// player's hands (an egg as the pending egg) for the garden the shop returns to. Game thread only.
#pragma once
#include <cstdint>
#include <string>

struct Task;

// Shop states.
enum : uint32_t {
    ShopOpen = 0,
    ShopRestock = 2,
    ShopMenuBuild = 3,
    ShopMenuCursor = 4,
    ShopMenuInput = 5,
    ShopMenuChosen = 6,
    ShopListOpen = 7,
    ShopListRun = 8,
    ShopListClose = 9,
    ShopSellStart = 10,
    ShopSellRun = 11,
    ShopSellClose = 12,
    ShopNoSale = 13,
    ShopLeaving = 14,
    ShopDone = 15,
};

// Goods list steps.
enum : uint8_t {
    ShopListBrowse = 0,
    ShopListConfirm = 1,
    ShopListBought = 2,
    ShopListWait = 3,
};

// Menu choices.
enum : int32_t {
    ShopChoiceBuy = 0,
    ShopChoiceSell = 1,
    ShopChoiceLeave = 2,
};

inline constexpr int32_t kShopMostEmblems = 130;

// The shop task, a child of the parent; true once its record reached state 15.
Task* al_createshop(Task* parent);
bool al_shopdone(const Task* task);

// What the open shop shows: its state, menu cursor, list step, list cursor and the last queued message
// numbers (-1 before the record exists).
int32_t al_shopstate();
int32_t al_shopmenucursor();
int32_t al_shopliststep();
int32_t al_shoplistcursor();
int32_t al_shoplastmessage(int32_t back);
// 1 while the shopkeeper's window has commands left.
int32_t al_shopwindowbusy();

// The item window's preview: its two 16-bit turns, its zoom and a small animal's motion frame; false
// while no item window is shown.
struct ShopPreview {
    int32_t turnX, turnY;
    float zoom;
    float frame;
};
bool al_shoppreview(ShopPreview* out);

// " shop=STATE,TOTAL,CARRIED" without the leading space; "shop=-" before the record exists.
std::string FormatShopTraceField();
