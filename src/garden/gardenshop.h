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
    kShopOpen = 0,
    kShopRestock = 2,
    kShopMenuBuild = 3,
    kShopMenuCursor = 4,
    kShopMenuInput = 5,
    kShopMenuChosen = 6,
    kShopListOpen = 7,
    kShopListRun = 8,
    kShopListClose = 9,
    kShopSellStart = 10,
    kShopSellRun = 11,
    kShopSellClose = 12,
    kShopNoSale = 13,
    kShopLeaving = 14,
    kShopDone = 15,
};

// Goods list steps.
enum : uint8_t {
    kShopListBrowse = 0,
    kShopListConfirm = 1,
    kShopListBought = 2,
    kShopListWait = 3,
};

// Menu choices.
enum : int32_t {
    kShopChoiceBuy = 0,
    kShopChoiceSell = 1,
    kShopChoiceLeave = 2,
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
