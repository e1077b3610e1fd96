/*
 * Runs the market stage, from setting up its textures, camera and music to the way back to the
 * garden. The stage task creates the shop task, and each run of that one steps a state machine,
 * runs its child tasks and draws. All of them share one Shop block behind g_shop: the menu leads
 * to a buying list or a sale, both with small steps of their own, and then back to the menu.
 * Message texts pace the whole visit, since many states wait until the window has no commands
 * left. When the last state is reached, the stage task sees it through al_shopdone and changes the
 * stage.
 */
#include "garden/gardenshop.h"

#include "Advertise/gamestatus.h"
#include "Advertise/savedata.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/gardenadart.h"
#include "content/gardenlands.h"
#include "content/gardenobjects.h"
#include "content/marketscenery.h"
#include "content/modules.h"
#include "gameheap.h"
#include "garden/draw2d.h"
#include "garden/garden.h"
#include "garden/gardenanimals.h"
#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/gardenpanels.h"
#include "garden/gardenstage.h"
#include "garden/gardenview.h"
#include "garden/items.h"
#include "garden/marketstock.h"
#include "garden/menukeys.h"
#include "garden/message.h"
#include "garden/places.h"
#include "garden/population.h"
#include "garden/ringcounter.h"
#include "garden/shopscenery.h"
#include "garden/texgroups.h"
#include "garden/text.h"
#include "garden/window.h"
#include "host/debuglog.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "music.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "pad.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/shaderconst.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cstdio>
#include <cstring>

namespace {

// The market stage task: set up on its first frame, the market open, then the way back to the garden.
enum ShopStageMode : uint8_t { kShopStageSetUp = 0, kShopStageOpen = 1, kShopStageLeaving = 2 };

constexpr int32_t kStageLevel = 2;
constexpr int32_t kTexGroup = 1;
constexpr int32_t kReturnStage = kGardenStageQM;
constexpr int32_t kShopMusic = 124;
constexpr int32_t kShopViewAngle = 12743;
constexpr int32_t kCameraAdjust = 1;
constexpr int32_t kCameraKind = 2;

constexpr uint32_t kPadDialogCancel = 0x400;
constexpr uint32_t kPadPreview = 0x200;

constexpr int32_t kListRows = 4;
// Zoom per unit of difference between the triggers in one step: a difference of 1000 adds 0.13.
constexpr float kZoomPerTrigger = 0.00013f;
constexpr float kAnimalPreviewStep = 0.07f;
constexpr int32_t kAnimalPreviewMotion = 0;
constexpr float kLeastZoom = 1.0f;
constexpr float kMostZoom = 3.0f;
constexpr int32_t kIconSpinStep = 256;
// Steps the ring counter takes to slide in or out; its offset is the square of the steps left,
// divided by 4.
constexpr int32_t kRingSlideOut = 30;
constexpr float kRingCounterX = 640.0f;
constexpr float kRingCounterRest = 608.0f;
constexpr float kRingCounterY = 68.0f;
constexpr int32_t kKeptFruitBelow = 20; // category 3 goods below this index stay in the stock
constexpr int32_t kBoughtGarden = 4;
constexpr int32_t kBoughtBites = 4;
constexpr size_t kRecentMessages = 8;

// Colours (0xRRGGBBAA).
constexpr int32_t kFrameColour = static_cast<int32_t>(0x99282FFFu);
constexpr int32_t kHighlightColour = static_cast<int32_t>(0xEE6400FFu);
constexpr int32_t kButtonColour = static_cast<int32_t>(0xE0E0E0FFu);
constexpr int32_t kBlack = 0x000000FF;
constexpr int32_t kYellow = static_cast<int32_t>(0xFFFF6AFFu);
constexpr int32_t kLightGrey = static_cast<int32_t>(0xCECECEFFu);
constexpr float kMenuLabelY[3] = {130.0f, 169.0f, 204.0f};
constexpr float kDescriptionX = 352.0f, kDescriptionY = 274.0f;
constexpr float kDescriptionWidth = 240.0f, kDescriptionHeight = 50.0f;

// Shopkeeper messages.
enum : int32_t {
    kMsgBuy = 0,
    kMsgWelcome1 = 3,
    kMsgWelcome2 = 4,
    kMsgWelcome3 = 5,
    kMsgNothingToSell1 = 6,
    kMsgNothingToSell2 = 7,
    kMsgFreshStock1 = 8,
    kMsgFreshStock2 = 9,
    kMsgSellPrompt = 10,
    kMsgNotSold = 14,
    kMsgGoodbye = 15,
    kMsgChooseGood = 16,
    kMsgBuyQuestion = 17,
    kMsgBuyPrice = 18,
    kMsgThanks = 19,
    kMsgTooFewRings = 20,
    kMsgHandsFull1 = 21,
    kMsgHandsFull2 = 22,
    kMsgNoRoom = 23,
    kMsgCannotSell = 24,
    kMsgSellQuestion = 25,
    kMsgSold = 26,
};

// Everything one visit needs. GameCalloc makes it and GameFree drops it, so no constructor or
// destructor runs here: a new field must be valid as zero bytes, and what it owns must be released
// in ShopDestroy.
struct Shop {
    Task* task;
    uint32_t state;
    // -1 means that no entry is chosen; this is so while the menu is being built and after an
    // entry was taken.
    int8_t menuCursor;
    PomiMessageFile* messages;
    uint8_t visible;
    uint8_t menuShown;
    uint8_t listPage, sellPage;
    char priceBuffer[16];
    // Points at priceBuffer while a price is shown and is null otherwise. Both the item window and
    // the %p mark in messages read it.
    const char* priceText;
    PomiWindow window;
    uint8_t windowBuilt;
    uint8_t ringShown;
    // Steps left to the rest position: 30 is fully out, 0 is in place.
    int32_t ringSlide;
    PomiMessageFile* itemMessages;
    uint8_t itemShown;
    uint8_t itemMode;
    // Category in the low byte and index in the high byte, as StartSelling packs it.
    uint16_t good;
    // Null when the item table has no entry for the good; price, name and description are then
    // left out.
    const ItemEntry* goodData;
    int32_t turnX, turnY;
    float zoom;
    float previewFrame; // a small animal's motion frame
    uint8_t listActive;
    uint8_t listStep;
    uint8_t freshStock;
    // The first visible row is listTop, and the cursor must stay within listTop to listTop + 3.
    int32_t listCursor, listTop;
    int32_t iconSpin;
    // -1 until the first step after the question; then 0 buys and 1 declines.
    int8_t buyChoice;
    uint8_t buyAsked;
    uint8_t sellActive, sellAsked;
    Task* menuFrame;
    Task* menuButtons[3];
    Task* buyButtons[2];
    Task* sellButtons[2];
    int8_t sellChoice;
    // A ring of the last eight message numbers. recentCount counts every message, so its remainder
    // by 8 is the next slot to write.
    int32_t recent[kRecentMessages];
    size_t recentCount;
    PomiWindow description;
    uint8_t descriptionBuilt;
};

Shop* g_shop = nullptr;

// Panel and button templates (0xAARRGGBB colours), in the 640 x 480 virtual screen.
constexpr PanelTemplate kMenuFrame = {400.0f, 112.0f, -1.0f, 0xFF99282Fu, 208.0f, 144.0f, 0, {}};
constexpr ButtonTemplate kMenuButton = {
    416.0f, 128.0f, -1.0f, 0xFFE0E0E0u, 176.0f, 32.0f, kButtonHasSelection, 0, nullptr};
constexpr float kMenuButtonStep = 42.0f;
constexpr uint32_t kMenuHighlight = 0xFF99282Fu;
constexpr ButtonTemplate kChoiceButton = {
    461.0f, 355.0f, -1.0f, 0xFF606060u, 128.0f, 32.0f, kButtonHasSelection, 0, nullptr};
constexpr float kChoiceButtonStep = 33.0f;
constexpr uint32_t kChoiceHighlight = 0xFFEE6400u;

// Each slot ends as null, so the same array can be freed again or filled anew without freeing a
// task twice.
void FreeTasks(Task** tasks, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (tasks[i] != nullptr) FreeTask(tasks[i]);
        tasks[i] = nullptr;
    }
}

void MakeChoiceButtons(Shop* s, Task** tasks, int8_t* choice) {
    // A pair left from an earlier question is removed first, since the slots are about to be
    // overwritten.
    FreeTasks(tasks, 2);
    // The buttons follow the choice through this pointer into the Shop, so a key press needs to
    // change nothing but the number.
    const ButtonSelection selection{kChoiceHighlight, choice};
    for (int16_t i = 0; i < 2; ++i) {
        ButtonTemplate t = kChoiceButton;
        t.y += kChoiceButtonStep * static_cast<float>(i);
        tasks[i] = al_createbutton(s->task, i, t, &selection);
    }
}

void MakeMenu(Shop* s) {
    FreeTasks(&s->menuFrame, 1);
    FreeTasks(s->menuButtons, 3);
    s->menuFrame = al_createpanel(s->task, kMenuFrame, nullptr);
    const ButtonSelection selection{kMenuHighlight, &s->menuCursor};
    for (int16_t i = 0; i < 3; ++i) {
        ButtonTemplate t = kMenuButton;
        // The three buttons start at y 128, 170 and 212, inside the frame that spans 112 to 256.
        t.y += kMenuButtonStep * static_cast<float>(i);
        s->menuButtons[i] = al_createbutton(s->task, i, t, &selection);
    }
}

// While this button is held the list and the sale ignore input, because the player is turning the
// preview.
bool PreviewHeld() {
    return (PortPads[0].held & kPadPreview) != 0;
}

// Without a window the answer is false, so the states that wait for the text go on instead of
// stopping the visit for good.
bool WindowBusy(const Shop* s) {
    return s->windowBuilt != 0 && al_win_hascommands(&s->window) != 0;
}

void Remember(Shop* s, int32_t m) {
    s->recent[s->recentCount % kRecentMessages] = m;
    ++s->recentCount;
}

std::string GoodName(const Shop* s, uint16_t good);

// Queues message m, with the good's price and name put in for the questions.
void Queue(Shop* s, int32_t m) {
    // Recorded before the window is tested, so al_shoplastmessage reports the message even when
    // nothing can be shown.
    Remember(s, m);
    if (s->windowBuilt == 0) return;
    const char* text = al_getmessage(s->messages, m);
    if (text == nullptr || text[0] == '\0') return;
    char out[512];
    // The general marks are expanded first and the shop's own after that, so the price and the
    // name do not pass through al_expandmessage.
    al_expandmessage(out, sizeof out, text, s->messages);
    std::string line = out;
    const std::string price = s->priceText != nullptr ? s->priceText : "";
    // With no item entry the name is empty and the mark simply disappears from the line.
    const std::string name = s->goodData != nullptr ? GoodName(s, s->good) : std::string();
    for (size_t at = line.find("%p"); at != std::string::npos; at = line.find("%p"))
        line.replace(at, 2, price);
    for (size_t at = line.find("%n"); at != std::string::npos; at = line.find("%n"))
        line.replace(at, 2, name);
    al_win_addtext(&s->window, line.c_str(), 0);
}

// Used between messages that follow each other, where WaitEnd closes the last one before a state
// that waits for WindowBusy to clear.
void WaitNext(Shop* s) {
    if (s->windowBuilt != 0) al_win_waitnext(&s->window);
}

void WaitEnd(Shop* s) {
    if (s->windowBuilt != 0) al_win_waitend(&s->window);
}

bool MessageEmpty(const Shop* s, int32_t m) {
    const char* text = al_getmessage(s->messages, m);
    return text == nullptr || text[0] == '\0';
}

void SetPrice(Shop* s, uint32_t value) {
    // The largest 32-bit price has ten digits, which with the closing zero fits the 16 bytes.
    std::snprintf(s->priceBuffer, sizeof s->priceBuffer, "%u", value);
    s->priceText = s->priceBuffer;
}

void ClearPrice(Shop* s) {
    s->priceText = nullptr;
    s->priceBuffer[0] = '\0';
}

// The flag keeps a window that was not built from being freed, and makes a second call do nothing.
void FreeDescription(Shop* s) {
    if (s->descriptionBuilt != 0) al_freemessagewindow(&s->description);
    s->descriptionBuilt = 0;
}

// The good's description from the item file in its own window below the item window, in black.
void BuildDescription(Shop* s) {
    FreeDescription(s);
    // The old window is already gone here, so a good without a text leaves no description from the
    // one before.
    if (s->goodData == nullptr || s->goodData->textIndex < 0) return;
    const char* text = al_getmessage(s->itemMessages, s->goodData->textIndex);
    if (text == nullptr || text[0] == '\0' || al_win_init(&s->description) == 0) return;
    s->descriptionBuilt = 1;
    al_win_setpos(&s->description, kDescriptionX, kDescriptionY, -1.0f);
    al_win_setsize(&s->description, kDescriptionWidth, kDescriptionHeight);
    al_win_show(&s->description);
    // Colour entry 0 is black just while the text is added; setting it back to white keeps later
    // texts from turning black.
    al_settextcolor(0, kBlack);
    al_win_addtext(&s->description, text, 0);
    al_settextcolor(0, -1);
}

void ShowGood(Shop* s, uint16_t good, int32_t mode) {
    s->good = good;
    // Looked up before BuildDescription, which takes the text number from this entry.
    s->goodData = al_getitemdata(StockCategory(good), StockIndex(good));
    s->itemShown = 1;
    s->itemMode = static_cast<uint8_t>(mode);
    // Each newly shown good starts from the front at normal size, whatever the player did to the
    // last one.
    s->zoom = 1.0f;
    s->turnX = 0;
    s->turnY = 0;
    s->previewFrame = 0.0f;
    BuildDescription(s);
}

// Shows the good under the cursor with its buying price. The stock must not be empty; MenuChosen
// opens the list only when it holds something.
void ShowListGood(Shop* s) {
    ShowGood(s, al_getstockgood(s->listCursor), 0);
    if (s->goodData != nullptr)
        SetPrice(s, s->goodData->buyPrice);
    else
        ClearPrice(s);
}

void CloseItem(Shop* s) {
    FreeDescription(s);
    s->itemShown = 0;
    // Cleared together with the price, because Queue would otherwise put the old good into the
    // next messages.
    s->goodData = nullptr;
    ClearPrice(s);
}

// Whether the garden has room for the good (a free record of its kind, not only a count below the table).
bool HasRoom(int32_t category) {
    if (category == kItemEgg) return al_countpomi() < kPomiRecordCount;
    const int32_t size = al_getitemtablesize(category);
    return size > 0 && al_countgardenitems(category) < size && al_findfreeitemslot(category) != nullptr;
}

bool HandsEmpty() {
    // An item and a creature are held separately, so both must be absent.
    return al_getcarrieditemkind() < 0 && al_getheldpomi() == nullptr;
}

// Hands the bought good to the player; false when no record could be had after all.
bool Deliver(uint16_t good) {
    const int32_t category = StockCategory(good);
    const int32_t index = StockIndex(good);
    // An egg is not an item record: al_newheldegg makes it and its result alone decides success.
    if (category == kItemEgg) return al_newheldegg(index) != nullptr;
    ObjectRecord* r = al_findfreeitemslot(category);
    if (r == nullptr) return false;
    // The fields are written before the record is handed over, so the carried item already has its
    // index, garden, bites, age and place.
    ObjectPut(r, kObjectId, static_cast<int16_t>(index));
    ObjectPut(r, kObjectGarden, kBoughtGarden);
    ObjectPut(r, kObjectBites, kBoughtBites);
    ObjectPut(r, kObjectAge, 0);
    ObjectPutPos(r, {0.0f, 0.0f, 0.0f});
    al_setcarrieditem(category, r);
    return true;
}

void OpenList(Shop* s) {
    s->listPage = 1;
    s->ringShown = 1;
    s->listCursor = 0;
    s->listTop = 0;
    s->iconSpin = 0;
    s->listActive = 1;
    s->listStep = kShopListBrowse;
    // Comes before the message, so that a price or name in it belongs to the first good.
    ShowListGood(s);
    Queue(s, kMsgChooseGood);
}

void CloseList(Shop* s) {
    s->listActive = 0;
    s->buyAsked = 0;
    // The buttons point into the buying choice and have no use once the list is closed.
    FreeTasks(s->buyButtons, 2);
    CloseItem(s);
    s->listPage = 0;
    s->ringShown = 0;
}

void MoveListCursor(Shop* s, int32_t by) {
    const int32_t last = al_getstockcount() - 1;
    int32_t c = s->listCursor + by;
    if (c < 0) c = 0;
    if (c > last) c = last;
    // At either end the clamped cursor has not moved, so there is no sound and the item window is
    // not rebuilt.
    if (c == s->listCursor) return;
    s->listCursor = c;
    PlayMenuSound(kMenuSeMove);
    s->iconSpin = 0;
    // Scrolls just far enough to keep the cursor visible. Moving from 3 to 4 with the top at 0
    // gives a top of 4 - 3 = 1; moving up past the top makes the cursor the new top.
    if (s->listCursor < s->listTop) s->listTop = s->listCursor;
    if (s->listCursor > s->listTop + kListRows - 1) s->listTop = s->listCursor - (kListRows - 1);
    ShowListGood(s);
}

void TryPurchase(Shop* s) {
    const uint16_t good = al_getstockgood(s->listCursor);
    const int32_t category = StockCategory(good);
    // The question is closed before any check, as each way out of this method leaves the confirm
    // step.
    s->buyAsked = 0;
    FreeTasks(s->buyButtons, 2);
    // Room and empty hands are tested before anything changes, so a refusal costs no rings and
    // leaves the stock as it was.
    if (!HasRoom(category)) {
        Queue(s, kMsgNoRoom);
        WaitEnd(s);
        s->listStep = kShopListWait;
        return;
    }
    if (!HandsEmpty()) {
        Queue(s, kMsgHandsFull1);
        Queue(s, kMsgHandsFull2);
        WaitEnd(s);
        s->listStep = kShopListWait;
        return;
    }
    // Delivery can still fail after the room test. Because the rings are taken further down, the
    // player pays nothing in that case.
    if (!Deliver(good)) {
        Queue(s, kMsgNoRoom);
        WaitEnd(s);
        s->listStep = kShopListWait;
        return;
    }
    Queue(s, kMsgThanks);
    WaitEnd(s);
    // Widened to 64 bits before the minus, so that the amount is negative even where the price is
    // an unsigned number.
    al_addringtotal(-static_cast<int64_t>(s->goodData != nullptr ? s->goodData->buyPrice : 0));
    // Fruit with an index below 20 can be bought again and again, so it goes to the waiting step.
    // Other goods go to the bought step, which takes them out of the stock.
    s->listStep =
        category == kItemFruit && StockIndex(good) < kKeptFruitBelow ? kShopListWait : kShopListBought;
}

void ListStep(Shop* s) {
    // A full turn is 65536, so the icon goes round once in 256 steps. This comes before the
    // preview test and goes on while the button is held.
    s->iconSpin = (s->iconSpin + kIconSpinStep) & 0xFFFF;
    if (PreviewHeld()) return;
    switch (s->listStep) {
    case kShopListBrowse:
        if (MenuPressed(kMenuPadUp) != 0)
            MoveListCursor(s, -1);
        else if (MenuPressed(kMenuPadDown) != 0)
            MoveListCursor(s, 1);
        else if (MenuPressed(kMenuPadConfirm) != 0) {
            const uint32_t price = s->goodData != nullptr ? s->goodData->buyPrice : 0;
            // Having exactly the price is enough. The rings are only compared here and taken after
            // the delivery.
            if (GetTotalRings() >= price) {
                // Starts with neither button chosen; the next step turns -1 into 0, so the buying
                // question begins on the answer that buys.
                s->buyChoice = -1;
                s->buyAsked = 1;
                MakeChoiceButtons(s, s->buyButtons, &s->buyChoice);
                Queue(s, kMsgBuyPrice);
                Queue(s, kMsgBuyQuestion);
                s->listStep = kShopListConfirm;
                PlayMenuSound(kMenuSeConfirm);
            } else {
                Queue(s, kMsgTooFewRings);
                WaitEnd(s);
                s->listStep = kShopListWait;
                PlayMenuRefusal();
            }
        } else if (MenuPressed(kMenuPadCancel) != 0) {
            // Closing is left to the state machine, so CloseList runs on the following step and
            // not in the middle of this one.
            s->state = kShopListClose;
            PlayMenuSound(kMenuSeBack);
        }
        break;
    case kShopListConfirm: {
        if (s->buyChoice < 0) s->buyChoice = 0;
        if (MenuPressed(kMenuPadUp) != 0) {
            s->buyChoice = 0;
            PlayMenuSound(kMenuSeMove);
        } else if (MenuPressed(kMenuPadDown) != 0) {
            s->buyChoice = 1;
            PlayMenuSound(kMenuSeMove);
        }
        const bool cancel = MenuPressed(kMenuPadCancel | kPadDialogCancel) != 0;
        if (MenuPressed(kMenuPadConfirm) == 0 && !cancel) break;
        // The first cancel only moves to the declining button, and a second one leaves the
        // question. Cancel is tested before confirm, so pressing both on button 0 does not buy.
        if (cancel && s->buyChoice == 0) {
            s->buyChoice = 1;
            PlayMenuSound(kMenuSeMove);
            break;
        }
        if (s->buyChoice == 1 || cancel) {
            s->buyAsked = 0;
            FreeTasks(s->buyButtons, 2);
            // Waiting first lets the question's texts finish before the list takes input again.
            s->listStep = kShopListWait;
        } else {
            TryPurchase(s);
        }
        PlayMenuSound(cancel ? kMenuSeBack : kMenuSeConfirm);
        break;
    }
    case kShopListBought:
        // The good stays in the list until the thanks have been read, so the item window does not
        // change under the text.
        if (WindowBusy(s)) break;
        al_removestockgood(s->listCursor);
        {
            const int32_t count = al_getstockcount();
            // Pulls the top back when the list has become shorter than the window's end: with 5
            // goods left a top of 2 becomes 1, and with 3 left it becomes 0.
            if (s->listTop > count - kListRows) s->listTop = count - kListRows > 0 ? count - kListRows : 0;
            // Tested before the cursor is corrected, since an empty stock has no good to show.
            if (count == 0) {
                s->state = kShopListClose;
                break;
            }
            // The cursor keeps its number and so lands on the good that followed. Only after
            // buying the last row does it step back by one.
            if (s->listCursor >= count) s->listCursor = count - 1;
            ShowListGood(s);
            s->listStep = kShopListWait;
        }
        break;
    case kShopListWait:
        if (!WindowBusy(s)) s->listStep = kShopListBrowse;
        break;
    default:
        break;
    }
}

void SellStep(Shop* s) {
    // The first part runs once per sale: it waits for the prompt to finish and then puts up the
    // buttons and the question.
    if (s->sellAsked == 0) {
        if (WindowBusy(s)) return;
        s->sellChoice = -1;
        s->sellAsked = 1;
        MakeChoiceButtons(s, s->sellButtons, &s->sellChoice);
        Queue(s, kMsgSellQuestion);
        return;
    }
    if (PreviewHeld()) return;
    // Selling begins on the declining button, unlike buying, so a hasty confirm keeps the item.
    if (s->sellChoice < 0) s->sellChoice = 1;
    if (MenuPressed(kMenuPadUp) != 0) {
        s->sellChoice = 0;
        PlayMenuSound(kMenuSeMove);
    } else if (MenuPressed(kMenuPadDown) != 0) {
        s->sellChoice = 1;
        PlayMenuSound(kMenuSeMove);
    }
    if (MenuPressed(kMenuPadConfirm) != 0) {
        if (s->sellChoice == 0) {
            const uint32_t value = s->goodData != nullptr ? s->goodData->sellPrice : 0;
            // The record is fetched while the item still counts as carried. It is cleared first
            // and the hands are emptied after it.
            ObjectRecord* r = al_getcarrieditemdata();
            if (r != nullptr) al_clearobjectrecord(r);
            al_clearcarrieditem();
            al_addringtotal(value);
            Queue(s, kMsgSold);
        } else {
            Queue(s, kMsgNotSold);
        }
        s->state = kShopSellClose;
        PlayMenuSound(kMenuSeConfirm);
    } else if (MenuPressed(kMenuPadCancel | kPadDialogCancel) != 0) {
        // Cancel declines at once here, without first moving to the other button as the buying
        // question does.
        Queue(s, kMsgNotSold);
        s->state = kShopSellClose;
        PlayMenuSound(kMenuSeBack);
    }
}

void StartSelling(Shop* s) {
    const int32_t category = al_getcarrieditemkind();
    const ObjectRecord* r = al_getcarrieditemdata();
    // -1 stands for a carried item without a record. It gives no entry below and so ends as an
    // item that cannot be sold.
    const int32_t index = r != nullptr ? ObjectGet(r, kObjectId) : -1;
    const uint16_t good = static_cast<uint16_t>((category & 0xFF) | ((index & 0xFF) << 8));
    const ItemEntry* e = index >= 0 ? al_getitemdata(category, index) : nullptr;
    ShowGood(s, good, 1);
    // ShowGood looked the entry up from the packed number, whose index is cut to 8 bits; the entry
    // found with the full index replaces it.
    s->goodData = e;
    // A price of 0 means that the shop does not take the item. It is still shown while the refusal
    // is on the screen.
    if (e != nullptr && e->sellPrice > 0) {
        s->sellPage = 1;
        s->ringShown = 1;
        s->sellActive = 1;
        s->sellAsked = 0;
        FreeTasks(s->sellButtons, 2);
        SetPrice(s, e->sellPrice);
        Queue(s, kMsgSellPrompt);
        WaitNext(s);
        s->state = kShopSellRun;
    } else {
        ClearPrice(s);
        Queue(s, kMsgCannotSell);
        WaitEnd(s);
        s->state = kShopNoSale;
    }
}

// The cursor stops at both ends and does not wrap. Cancel first jumps to leaving, and a second
// cancel there chooses it, so leaving by cancel takes two presses.
void MenuInput(Shop* s) {
    if (MenuPressed(kMenuPadUp) != 0 && s->menuCursor > kShopChoiceBuy) {
        --s->menuCursor;
        PlayMenuSound(kMenuSeMove);
    } else if (MenuPressed(kMenuPadDown) != 0 && s->menuCursor < kShopChoiceLeave) {
        ++s->menuCursor;
        PlayMenuSound(kMenuSeMove);
    } else if (MenuPressed(kMenuPadConfirm) != 0) {
        s->state = kShopMenuChosen;
        PlayMenuSound(kMenuSeConfirm);
    } else if (MenuPressed(kMenuPadCancel) != 0) {
        if (s->menuCursor == kShopChoiceLeave)
            s->state = kShopMenuChosen;
        else
            s->menuCursor = kShopChoiceLeave;
        PlayMenuSound(kMenuSeBack);
    }
}

void MenuChosen(Shop* s) {
    // The menu goes away for every choice. The paths that return to it pass through
    // kShopMenuBuild, which makes the tasks again.
    s->menuShown = 0;
    FreeTasks(&s->menuFrame, 1);
    FreeTasks(s->menuButtons, 3);
    switch (s->menuCursor) {
    case kShopChoiceBuy:
        // With an empty stock the choice leads straight back to the menu, since the list cannot
        // open without a good.
        s->state = al_getstockcount() > 0 ? kShopListOpen : kShopMenuBuild;
        break;
    case kShopChoiceSell:
        if (al_getcarrieditemkind() < 0) {
            Queue(s, kMsgNothingToSell1);
            WaitNext(s);
            Queue(s, kMsgNothingToSell2);
            WaitEnd(s);
            s->state = kShopMenuBuild;
        } else {
            s->state = kShopSellStart;
        }
        break;
    default:
        // The hint about new goods is given on the way out, and only while fewer emblems than the
        // limit are won and the restock reported something new.
        if (al_countemblemswon() < kShopMostEmblems && s->freshStock != 0) {
            Queue(s, kMsgFreshStock1);
            WaitNext(s);
            // An empty second line is skipped along with its wait; otherwise the player would have
            // to confirm nothing.
            if (!MessageEmpty(s, kMsgFreshStock2)) {
                Queue(s, kMsgFreshStock2);
                WaitNext(s);
            }
        }
        Queue(s, kMsgGoodbye);
        WaitEnd(s);
        s->state = kShopLeaving;
        break;
    }
    // Reset after the switch, which still needed the chosen entry.
    s->menuCursor = -1;
}

void OpenShop(Shop* s) {
    s->visible = 1;
    s->messages = al_loadmessagefile("PomiZR_Message_Market");
    s->itemMessages = al_loadmessagefile("PomiZR_Message_Item");
    s->listPage = 0;
    s->sellPage = 0;
    // A window that cannot be set up leaves the shop usable: Queue and the waits then do nothing.
    s->windowBuilt = static_cast<uint8_t>(al_win_init(&s->window) != 0 ? 1 : 0);
    if (s->windowBuilt != 0) {
        al_win_setpos(&s->window, 40.0f, 368.0f, -1.0f);
        al_win_setsize(&s->window, 382.0f, 50.0f);
        al_win_show(&s->window);
    }
    s->ringShown = 0;
    // Starts fully out, so the counter slides in the first time a page asks for it.
    s->ringSlide = kRingSlideOut;
    al_ringcounterstart(kRingCounterX, kRingCounterY, kRingAlignLeft188);
    Queue(s, kMsgWelcome1);
    WaitNext(s);
    Queue(s, kMsgWelcome2);
    WaitNext(s);
    Queue(s, kMsgWelcome3);
    s->menuCursor = -1;
}

// One step of the visit. The switch advances the state, then the ring counter, the windows and the
// preview move, and last the list or the sale takes input. A list that opened in the switch
// therefore already runs its first step in the same call.
void ShopStep(Shop* s) {
    switch (s->state) {
    case kShopOpen:
        OpenShop(s);
        s->state = kShopRestock;
        break;
    case kShopRestock:
        // Done once per visit, before the first menu, so the list does not change while the player
        // looks at it. The result is kept for the farewell.
        s->freshStock = static_cast<uint8_t>(al_restock(GetPlayFrames()));
        s->state = kShopMenuBuild;
        break;
    case kShopMenuBuild:
        // Holds the menu back until the welcome, or the message of the last choice, is finished.
        if (WindowBusy(s)) break;
        s->menuCursor = -1;
        MakeMenu(s);
        s->menuShown = 1;
        s->state = kShopMenuCursor;
        break;
    case kShopMenuCursor:
        // Set one step after the buttons were made, so they appear unlit first and then the top
        // one lights up.
        s->menuCursor = kShopChoiceBuy;
        s->state = kShopMenuInput;
        break;
    case kShopMenuInput:
        MenuInput(s);
        break;
    case kShopMenuChosen:
        MenuChosen(s);
        break;
    case kShopListOpen:
        OpenList(s);
        s->state = kShopListRun;
        break;
    case kShopListRun:
        break;
    case kShopListClose:
        CloseList(s);
        s->state = kShopMenuBuild;
        break;
    case kShopSellStart:
        StartSelling(s);
        break;
    case kShopSellRun:
        break;
    case kShopSellClose:
        // Both flags are cleared here, so the next sale starts by waiting and asking again.
        s->sellActive = 0;
        s->sellAsked = 0;
        FreeTasks(s->sellButtons, 2);
        CloseItem(s);
        s->sellPage = 0;
        s->ringShown = 0;
        s->state = kShopMenuBuild;
        break;
    case kShopNoSale:
        if (WindowBusy(s)) break;
        CloseItem(s);
        s->state = kShopMenuBuild;
        break;
    case kShopLeaving:
        if (WindowBusy(s)) break;
        // Hides the shop once the farewell is over; the stage task sees the done state afterwards.
        s->visible = 0;
        s->state = kShopDone;
        break;
    default:
        break;
    }
    // One step each way per call, so closing a page halfway through the slide turns it round from
    // where it is.
    if (s->ringShown != 0 && s->ringSlide > 0) --s->ringSlide;
    if (s->ringShown == 0 && s->ringSlide < kRingSlideOut) ++s->ringSlide;
    // The square makes the counter slow down as it arrives: at 30 it stands at 608 + 900 / 4 =
    // 833, beyond the right edge of 640, at 10 it is at 633 and at 0 it rests at 608.
    al_ringcountersetpos(kRingCounterRest + static_cast<float>(s->ringSlide * s->ringSlide) / 4.0f,
                         kRingCounterY, kRingAlignLeft188);
    if (s->windowBuilt != 0) al_win_update(&s->window);
    if (s->descriptionBuilt != 0) al_win_update(&s->description);
    if (s->itemShown != 0 && PreviewHeld()) {
        // The second stick turns the preview, the triggers zoom it.
        const PadRecord& pad = PortPads[0];
        // The mask keeps the angle within one turn for negative sticks too: 0 with -256 becomes
        // 0xFF00.
        s->turnY = (s->turnY + pad.stick2X) & 0xFFFF;
        s->turnX = (s->turnX + pad.stick2Y) & 0xFFFF;
        // The levels are made signed before the subtraction, so the difference can be negative and
        // zoom out.
        const float zoom = s->zoom + static_cast<float>(static_cast<int32_t>(pad.shoulderLevel2) -
                                                        static_cast<int32_t>(pad.shoulderLevel1)) *
                                         kZoomPerTrigger;
        s->zoom = zoom < kLeastZoom ? kLeastZoom : zoom > kMostZoom ? kMostZoom : zoom;
    } else if (s->itemShown != 0) {
        // Without the button the good turns by itself, upright and at normal size, so letting go
        // undoes tilt and zoom at once.
        s->turnY = (s->turnY + kIconSpinStep) & 0xFFFF;
        s->turnX = 0;
        s->zoom = 1.0f;
    }
    if (s->itemShown != 0 && StockCategory(s->good) == kItemAnimal) {
        // A small animal's preview plays its standing motion over and over.
        const MOTION* motion = AnimalMotion(StockIndex(s->good), kAnimalPreviewMotion);
        const float frames = motion != nullptr ? static_cast<float>(motion->frameCount) : 0.0f;
        s->previewFrame += kAnimalPreviewStep;
        // Subtracting the length keeps the fraction, which gives a smooth loop. A motion of 30
        // frames comes round after about 429 steps.
        if (frames > 0.0f && s->previewFrame >= frames) s->previewFrame -= frames;
    }
    // The state is tested as well as the flag, because the flag stays set until CloseList and a
    // closing list must take no more input.
    if (s->listActive != 0 && s->state == kShopListRun) ListStep(s);
    if (s->sellActive != 0 && s->state == kShopSellRun) SellStep(s);
}

// One line of text at (x, y) in the 640 x 480 screen, left-aligned, centred or right-aligned on x.
enum : int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };
void DrawLabel(const char* message, float x, float y, int32_t colour, int32_t align) {
    if (message == nullptr || message[0] == '\0') return;
    PomiText text{};
    // This colour stays in entry 0 after the call; ShopDisplay sets white again before it draws
    // the message window.
    al_settextcolor(0, colour);
    al_settext(&text, message, 0, 4096);
    const float width = static_cast<float>(text.width);
    float left = x;
    // A text 100 wide that is centred on 504 starts at 454.
    if (align == kAlignCentre) left -= width / 2.0f;
    if (align == kAlignRight) left -= width;
    al_drawtext(&text, left, y, -1.0f, 1.0f);
    al_freetext(&text);
    // The text leaves the depth test at less-than: what is drawn next must not hide behind the shop.
    al_set2dstates();
}

// A framed window of the shop's parts (rounded corners), in the 0xRRGGBBAA colour.
void Frame(float x, float y, float w, float h, int32_t colour) {
    const auto rgba = static_cast<uint32_t>(colour);
    PanelTemplate panel{};
    panel.x = x;
    panel.y = y;
    panel.width = w;
    panel.height = h;
    // Moves the alpha from the lowest to the highest byte, as the panels want 0xAARRGGBB:
    // 0x99282FFF becomes 0xFF99282F.
    panel.colour = rgba >> 8 | rgba << 24;
    al_drawpanelframe(panel, 0.0f);
    al_set2dstates();
}

// Pieces of the shop's 2D list: a screen rectangle showing a texel rectangle of a picture `side` texels
// wide, in the colour.
struct AdPiece {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};
constexpr float kUvUnits = 4096.0f;
bool UseAdPicture(uint32_t picture) {
    // Gives false until the pictures are ready, and the callers then leave their part out for that
    // frame.
    TEXLIST* list = al_getadtexlist();
    if (list == nullptr || TexListNotReady(list) != 0) return false;
    SetTexList(list);
    SetTexture(static_cast<int32_t>(picture));
    return true;
}
void DrawAdPiece(const AdPiece& p, float side, int32_t colour) {
    // Texture places are given in 4096ths of the picture. For a picture 256 texels wide k is 16,
    // so texel 40 becomes 640.
    const float k = kUvUnits / side;
    const SpriteRect r{static_cast<int16_t>(p.x0),     static_cast<int16_t>(p.x1),
                       static_cast<int16_t>(p.y0),     static_cast<int16_t>(p.y1),
                       static_cast<int16_t>(p.u0 * k), static_cast<int16_t>(p.u1 * k),
                       static_cast<int16_t>(p.v0 * k), static_cast<int16_t>(p.v1 * k)};
    al_drawspriterect(&r, colour);
}

// The parts picture's plain fill, its rounded ends (the halves of its disc) and the page header's place.
constexpr float kFillU0 = 40.0f, kFillV0 = 4.0f, kFillU1 = 52.0f, kFillV1 = 12.0f;
constexpr float kDiscSide = 32.0f, kDiscHalf = 16.0f;
constexpr float kRimWidth = 6.0f;
constexpr float kHeaderLeft = 40.0f, kHeaderRight = 320.0f, kHeaderTop = 52.0f, kHeaderBottom = 84.0f;
constexpr float kTitleWidth = 200.0f, kTitleHeight = 50.0f;
struct Area {
    float x0, y0, x1, y1;
};
constexpr Area kWorkFrame = {32.0f, 104.0f, 608.0f, 340.0f};
constexpr Area kMessageFrame = {18.0f, 346.0f, 444.0f, 440.0f};

// A frame: its rim as four bars (top, bottom, left, right).
void DrawRim(const Area& a) {
    // The side bars run between the top and the bottom bar, so the corners are covered once. For
    // the work frame the left bar goes from y 110 to 334.
    const AdPiece bars[4] = {
        {a.x0, a.y0, a.x1, a.y0 + kRimWidth, kFillU0, kFillV0, kFillU1, kFillV1},
        {a.x0, a.y1 - kRimWidth, a.x1, a.y1, kFillU0, kFillV0, kFillU1, kFillV1},
        {a.x0, a.y0 + kRimWidth, a.x0 + kRimWidth, a.y1 - kRimWidth, kFillU0, kFillV0, kFillU1, kFillV1},
        {a.x1 - kRimWidth, a.y0 + kRimWidth, a.x1, a.y1 - kRimWidth, kFillU0, kFillV0, kFillU1, kFillV1},
    };
    for (const AdPiece& b : bars)
        DrawAdPiece(b, static_cast<float>(kGardenAdSide), kFrameColour);
}

int32_t TextLanguage() {
    return GetScreenSettings().language;
}

// The two frames and the page's header: a band with rounded ends and the page's title on it.
void DrawBackground(int32_t page) {
    if (!UseAdPicture(GardenAdParts)) return;
    DrawRim(kWorkFrame);
    DrawRim(kMessageFrame);
    // The band is the left half of the disc, a plain stretch and the right half, so it can be of
    // any length without stretching its round ends.
    const float side = static_cast<float>(kGardenAdSide);
    const AdPiece header[3] = {
        {kHeaderLeft, kHeaderTop, kHeaderLeft + kDiscHalf, kHeaderBottom, 0.0f, 0.0f, kDiscHalf, kDiscSide},
        {kHeaderLeft + kDiscHalf, kHeaderTop, kHeaderRight - kDiscHalf, kHeaderBottom, kFillU0, kFillV0,
         kFillU1, kFillV1},
        {kHeaderRight - kDiscHalf, kHeaderTop, kHeaderRight, kHeaderBottom, kDiscHalf, 0.0f, kDiscSide,
         kDiscSide},
    };
    for (const AdPiece& h : header)
        DrawAdPiece(h, side, kFrameColour);
    constexpr int32_t kJapanese = 0;
    // The titles are in pictures of their own, one for Japanese and one for the other languages.
    // If it is not ready the frames and the band still stand.
    if (!UseAdPicture(TextLanguage() == kJapanese ? GardenAdTitlesJp : GardenAdTitlesEn)) return;
    const float cx = (kHeaderLeft + kHeaderRight) / 2.0f, cy = (kHeaderTop + kHeaderBottom) / 2.0f;
    const float row = static_cast<float>(kGardenAdTitleRow);
    // The page number picks the row in the title picture, so the page values must follow the order
    // of its rows.
    const float v0 = row * static_cast<float>(page);
    // Centred on the band at 180, 68, the title covers x 80 to 280 and y 43 to 93, a little taller
    // than the band itself.
    DrawAdPiece({cx - kTitleWidth / 2.0f, cy - kTitleHeight / 2.0f, cx + kTitleWidth / 2.0f,
                 cy + kTitleHeight / 2.0f, 0.0f, v0, static_cast<float>(kGardenAdTitleSide), v0 + row},
                static_cast<float>(kGardenAdTitleSide), -1);
}

// The goods list's arrows: up while rows lie above the top row, down while goods lie below the fourth.
constexpr float kArrowX = 176.0f, kArrowSize = 24.0f, kArrowUpY = 96.0f, kArrowDownY = 300.0f;
void DrawArrows(bool up, bool down) {
    if ((!up && !down) || !UseAdPicture(GardenAdSheet)) return;
    const float side = static_cast<float>(kGardenAdSheetSide);
    const float x0 = static_cast<float>(kGardenAdArrowsX), y0 = static_cast<float>(kGardenAdArrowsY);
    // Both arrows share one square of the sheet: the upper half points up and the lower half
    // points down.
    const float w = static_cast<float>(kGardenAdArrowsSide), half = w / 2.0f;
    if (up)
        DrawAdPiece(
            {kArrowX, kArrowUpY, kArrowX + kArrowSize, kArrowUpY + kArrowSize, x0, y0, x0 + w, y0 + half},
            side, kYellow);
    if (down)
        DrawAdPiece({kArrowX, kArrowDownY, kArrowX + kArrowSize, kArrowDownY + kArrowSize, x0, y0 + half,
                     x0 + w, y0 + w},
                    side, kYellow);
}

// The item window's language label (the language its texts are in) and the good's category icon.
constexpr float kLanguageX = 344.0f, kLanguageY = 240.0f, kLanguageWidth = 96.0f, kLanguageHeight = 12.0f;
constexpr float kIconX = 560.0f, kIconY = 122.0f, kIconSize = 32.0f;
constexpr int32_t kLanguageItalian = 5;
constexpr int32_t kLanguageEnglish = 1;
void DrawItemMarks(uint16_t good) {
    if (!UseAdPicture(GardenAdSheet)) return;
    const float side = static_cast<float>(kGardenAdSheetSide);
    int32_t language = TextLanguage();
    // A language without a row of its own would read beyond the labels, so it falls back to
    // English.
    if (language == kLanguageItalian || language < 0 ||
        language >= static_cast<int32_t>(kGardenAdLanguageCount))
        language = kLanguageEnglish; // the texts the Italian setting reads
    const float row = static_cast<float>(kGardenAdLanguageRow);
    const float v0 = static_cast<float>(kGardenAdLanguagesY) + row * static_cast<float>(language);
    DrawAdPiece({kLanguageX, kLanguageY, kLanguageX + kLanguageWidth, kLanguageY + kLanguageHeight, 0.0f, v0,
                 side, v0 + row},
                side, -1);
    // Fruit from index 20 on gets the general icon. This is the same limit that decides which
    // goods stay in the stock.
    const int32_t icon = StockCategory(good) == kItemEgg ? GardenAdIconEgg
                         : StockCategory(good) == kItemFruit && StockIndex(good) < kKeptFruitBelow
                             ? GardenAdIconFruit
                             : GardenAdIconOther;
    const float cell = static_cast<float>(kGardenAdIconCell);
    // The icons lie in two columns, so number 3 is in the second column of the second row.
    const float u0 = static_cast<float>(kGardenAdIconsX) + cell * static_cast<float>(icon % 2);
    const float iv0 = static_cast<float>(kGardenAdIconsY) + cell * static_cast<float>(icon / 2);
    DrawAdPiece({kIconX, kIconY, kIconX + kIconSize, kIconY + kIconSize, u0, iv0, u0 + cell, iv0 + cell},
                side, -1);
}

// The good's name from the item file; a good whose name the file lacks shows its kind's word and number.
std::string GoodName(const Shop* s, uint16_t good) {
    const ItemEntry* e = al_getitemdata(StockCategory(good), StockIndex(good));
    const char* name =
        e != nullptr && e->nameIndex >= 0 ? al_getmessage(s->itemMessages, e->nameIndex) : nullptr;
    if (name != nullptr && name[0] != '\0') return name;
    const int32_t kind = StockCategory(good) == kItemEgg ? 0 : StockCategory(good) == kItemFruit ? 1 : 3;
    const char* word = al_getmessage(s->itemMessages, kItemMessageKinds + kind);
    char text[48];
    // Built in a local buffer, which is copied into the returned string. Animals and hats both use
    // kind 3.
    std::snprintf(text, sizeof text, "%s %d", word != nullptr ? word : "", StockIndex(good));
    return text;
}

void DrawMenu(const Shop* s) {
    al_drawpanel(s->menuFrame);
    for (Task* b : s->menuButtons)
        al_drawbutton(b);
    al_set2dstates();
    for (int32_t i = 0; i < 3; ++i)
        DrawLabel(al_getmessage(s->messages, kMsgBuy + i), 504.0f, kMenuLabelY[i],
                  s->menuCursor == i ? -1 : kBlack, kAlignCentre);
}

// The 3D look of a good: how far in front of the camera, how far it drops below the screen point, and
// whether it is first turned half a turn about x.
struct GoodLook {
    float depth;
    float drop;
    float lower; // added to the screen point's y
    bool halfTurn;
};
constexpr int32_t kShellHatFirst = 16;
constexpr int32_t kSmallHat = 15;
constexpr int32_t kOwnFruit = 24;
constexpr int32_t kHalfTurn = 0x8000;
constexpr int32_t kClearDepth = 2;
constexpr int32_t kDepthLess = 1, kDepthLessEqual = 3;

// The default branch is for hats. The shells from index 16 on need no lowering, the small hat
// stands nearer so that it does not look tiny, and hats 4 and 6 to 9 are turned over.
GoodLook LookOf(uint16_t good) {
    const int32_t index = StockIndex(good);
    switch (StockCategory(good)) {
    case kItemEgg:
        return {-34.0f, 2.8f, 0.0f, false};
    case kItemAnimal:
        return {-26.0f, 2.1f, 0.0f, false};
    case kItemFruit:
        return {-22.0f, 0.4f, 0.0f, false};
    default:
        if (index >= kShellHatFirst) return {-26.0f, 1.4f, 0.0f, false};
        if (index == kSmallHat) return {-13.0f, 0.15f, 10.0f, false};
        return {-26.0f, 1.4f, 10.0f, index == 4 || (index >= 6 && index <= 9)};
    }
}

// A hat below the shells in the garden's plain shading: hats 4, 5, 7, 9 and 15 with the tint and overlay
// switches off around the draw as well, the others with depth compare less-or-equal around it. Our hats are
// basic model trees, which the chunk walk of al_drawobjectplain does not take: the same bracket is put
// around the basic walk.
bool HatWithoutTint(int32_t index) {
    return index == 4 || index == 5 || index == 7 || index == 9 || index == kSmallHat;
}

void DrawHat(int32_t index) {
    const bool untinted = HatWithoutTint(index);
    al_beginplain();
    if (untinted) {
        SetShaderFlag36(false);
        SetShaderFlag38(false);
    } else {
        SetDepthCompare(kDepthLessEqual);
    }
    DrawObject(GardenHatModel(index));
    if (untinted) {
        SetShaderFlag36(false);
        SetShaderFlag38(false);
    } else {
        SetDepthCompare(kDepthLess);
    }
    al_endplain();
}

// Draws the good's model at the screen point, `depth` in front of the camera, turned about x and y.
void DrawGood(uint16_t good, float x, float y, float depth, float drop, bool halfTurn, int32_t turnX,
              int32_t turnY, float frame = 0.0f) {
    const int32_t category = StockCategory(good);
    const int32_t index = StockIndex(good);
    // Hats need an index of at least 1: 1 to 15 have models of their own and those from 16 on
    // share the shell.
    if (category == kItemHat && (index <= 0 || index > kSmallHat) && index < kShellHatFirst) return;
    // Our box models carry their colours; a ready list must be current to draw them.
    TEXLIST* list = GetLinkedTexList("AL_TEX_COMMON");
    // Falls back to the shop's common list when the linked one is missing or not loaded. With
    // neither ready nothing is drawn.
    if (list == nullptr || TexListNotReady(list) != 0) list = al_commontexlist();
    if (list == nullptr || TexListNotReady(list) != 0) return;
    SetTexList(list);
    al_setdepthless();
    // Every early return lies above this line. One added between here and the pop would leave the
    // matrix stack one too deep.
    hxPushCurrentMatrix();
    al_translatescreen(x, y, depth);
    hxRotateX(nullptr, turnX);
    hxRotateY(nullptr, turnY);
    // Applied after the turns, so the drop moves along with the model and it spins about the
    // screen point instead of its own foot.
    hxTranslate(nullptr, 0.0f, -drop, 0.0f);
    if (halfTurn) hxRotateX(nullptr, kHalfTurn);
    switch (category) {
    case kItemEgg:
        // Our egg is a plain model: tinted through its model (the chunk tree walk does not take it).
        if (OBJECT* egg = GardenEggModel(); egg != nullptr && egg->model != nullptr && egg->child == nullptr)
            al_drawmodelcolor(egg->model, index);
        else
            DrawObject(GardenEggModel());
        break;
    case kItemAnimal:
        // Posed by its standing motion, in its parts' textures.
        if (TEXLIST* parts = al_getanimaltexlist(index)) SetTexList(parts);
        DrawMotion(AnimalModel(index), AnimalMotion(index, kAnimalPreviewMotion), frame);
        break;
    case kItemFruit:
        DrawObject(index == kOwnFruit ? GardenTreeFruitModel(false) : GardenItemModel(index));
        break;
    default:
        if (index >= kShellHatFirst) {
            // Over whatever is there first, then once more with the depth test, so that its own near
            // faces hide its far ones.
            al_setdepthalways();
            al_drawmodelcolor(MarketShellModel(), index - kShellHatFirst);
            al_setdepthless();
            al_drawmodelcolor(MarketShellModel(), index - kShellHatFirst);
        } else
            DrawHat(index);
        break;
    }
    hxPopMatrix1();
    al_set2dstates();
}

// The list's icon of a good: eggs sit lower and further off, hats from index 16 on have none.
void DrawIcon(uint16_t good, int32_t row, int32_t spin) {
    const int32_t category = StockCategory(good);
    const int32_t index = StockIndex(good);
    if (category == kItemHat && index >= kShellHatFirst) return;
    // The icon takes only the drop and the half turn from the look; its depth is chosen below,
    // further off so that it comes out smaller.
    const GoodLook look = LookOf(good);
    const float depth = category == kItemEgg     ? -68.0f
                        : category == kItemFruit ? -44.0f
                        : index == kSmallHat     ? -26.0f
                                                 : -52.0f;
    const float y = 161.0f + 40.0f * static_cast<float>(row) + (category == kItemEgg ? 17.0f : 0.0f);
    DrawGood(good, 56.0f, y, depth, look.drop, look.halfTurn, 0, spin);
}

void DrawList(const Shop* s) {
    const int32_t count = al_getstockcount();
    Frame(40.0f, 112.0f, 296.0f, 190.0f, kFrameColour);
    // The bar follows the row and not the good: cursor 5 with a top of 3 puts it at 125 + 46 * 2 =
    // 217.
    Frame(44.0f, 125.0f + 46.0f * static_cast<float>(s->listCursor - s->listTop), 288.0f, 40.0f,
          kHighlightColour);
    // Ends at the fourth row or at the last good, whichever comes first, so a short stock leaves
    // rows empty.
    for (int32_t row = 0; row < kListRows && s->listTop + row < count; ++row) {
        const int32_t at = s->listTop + row;
        DrawLabel(GoodName(s, al_getstockgood(at)).c_str(), 96.0f, 136.0f + 46.0f * static_cast<float>(row),
                  at == s->listCursor ? kYellow : kLightGrey, kAlignLeft);
    }
    // The icons in a depth buffer of their own: the list's frames above wrote theirs in front of them.
    ClearTargets(0, nullptr, kClearDepth, 0, 1.0f, 0);
    // A second pass, because all names must be drawn before the depth is cleared for the icons.
    for (int32_t row = 0; row < kListRows && s->listTop + row < count; ++row) {
        const int32_t at = s->listTop + row;
        DrawIcon(al_getstockgood(at), row, at == s->listCursor ? s->iconSpin : 0);
    }
    DrawArrows(s->listTop != 0, s->listTop + kListRows < count);
    if (s->buyAsked != 0) {
        for (Task* b : s->buyButtons)
            al_drawbutton(b);
        al_set2dstates();
        // Message 11 labels the button that buys and 12, in DrawItem, the one that sells; 13 is
        // the refusal for both. A choice of -1 lights the first label here.
        DrawLabel(al_getmessage(s->messages, 11), 525.0f, 371.0f, s->buyChoice == 1 ? kLightGrey : -1,
                  kAlignCentre);
        DrawLabel(al_getmessage(s->messages, 13), 525.0f, 404.0f, s->buyChoice == 1 ? -1 : kLightGrey,
                  kAlignCentre);
    }
}

void DrawItem(const Shop* s) {
    // Larger with the good's name, smaller without.
    if (s->goodData != nullptr)
        Frame(336.0f, 112.0f, 264.0f, 150.0f, kFrameColour);
    else
        Frame(336.0f, 150.0f, 264.0f, 112.0f, kFrameColour);
    DrawItemMarks(s->good);
    if (s->goodData != nullptr) DrawLabel(GoodName(s, s->good).c_str(), 336.0f, 132.0f, -1, kAlignLeft);
    if (s->priceText != nullptr) DrawLabel(s->priceText, 580.0f, 198.0f, -1, kAlignRight);
    if (s->descriptionBuilt != 0) {
        Frame(kDescriptionX - 4.0f, kDescriptionY - 4.0f, kDescriptionWidth + 8.0f, kDescriptionHeight + 8.0f,
              kButtonColour);
        // The text was built in black, and black is set again for the drawing, then white for
        // whatever follows.
        al_settextcolor(0, kBlack);
        al_drawwindow(&s->description);
        al_settextcolor(0, -1);
        al_set2dstates();
    }
    {
        // The preview over the window, in a depth buffer of its own.
        ClearTargets(0, nullptr, kClearDepth, 0, 1.0f, 0);
        const GoodLook look = LookOf(s->good);
        // Dividing the depth brings the model nearer, which is what the zoom does: at zoom 2 a
        // depth of -26 becomes -13.
        DrawGood(s->good, 390.0f, 212.0f + look.lower, look.depth / s->zoom, look.drop, look.halfTurn,
                 s->turnX, s->turnY, s->previewFrame);
    }
    if (s->sellAsked != 0) {
        for (Task* b : s->sellButtons)
            al_drawbutton(b);
        al_set2dstates();
        DrawLabel(al_getmessage(s->messages, 12), 525.0f, 371.0f, s->sellChoice == 0 ? -1 : kLightGrey,
                  kAlignCentre);
        DrawLabel(al_getmessage(s->messages, 13), 525.0f, 404.0f, s->sellChoice == 0 ? kLightGrey : -1,
                  kAlignCentre);
    }
}

void ShopDisplay(Task*) {
    // The visible flag is set by OpenShop and cleared after the farewell, so nothing is drawn
    // before the messages are loaded or once the shop is done.
    if (g_shop == nullptr || g_shop->visible == 0 || DrawsSkipped()) return;
    al_set2dstates();
    // The same pair of values that the action prompt names source alpha and inverse source alpha,
    // for ordinary transparency.
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    Frame(24.0f, 352.0f, 414.0f, 82.0f, kFrameColour);
    // The flags pick the header's title. The menu page also serves while a refused item is shown,
    // as neither flag is set then.
    DrawBackground(g_shop->sellActive != 0   ? GardenAdPageSelling
                   : g_shop->listActive != 0 ? GardenAdPageBuying
                                             : GardenAdPageMenu);
    if (g_shop->menuShown != 0) DrawMenu(g_shop);
    if (g_shop->listActive != 0) DrawList(g_shop);
    if (g_shop->itemShown != 0) DrawItem(g_shop);
    al_settextcolor(0, -1);
    // Drawn last, so the shopkeeper's text lies over the frames and the pages.
    if (g_shop->windowBuilt != 0) al_drawwindow(&g_shop->window);
    al_setdepthless();
}

void ShopTask(Task* task) {
    // The block is made on the first run. If there is no memory the task returns and tries again
    // on its next run, with al_shopdone giving false meanwhile.
    if (g_shop == nullptr) {
        g_shop = static_cast<Shop*>(GameCalloc(1, sizeof(Shop)));
        if (g_shop == nullptr) return;
        g_shop->task = task;
    }
    // Step, children, then drawing: the picture shows the state that this run has just reached.
    ShopStep(g_shop);
    RunChildTasks(task);
    ShopDisplay(task);
}

void ShopDestroy(Task*) {
    // A task that is destroyed before its first run has no block, so nothing is released.
    if (g_shop == nullptr) return;
    al_ringcounterkill();
    if (g_shop->windowBuilt != 0) al_freemessagewindow(&g_shop->window);
    FreeDescription(g_shop);
    al_freemessagefile(g_shop->messages);
    al_freemessagefile(g_shop->itemMessages);
    GameFree(g_shop);
    // Cleared so that the next visit makes a new block and the query functions answer -1 in
    // between.
    g_shop = nullptr;
}

// Holds the camera before the counter for the whole visit.
// (It takes the camera over on every call: the garden the player comes from leaves its own camera's place
// behind, so a hold that waited for x to read 0 would never take over.)
void ShopCamera(CameraParam*) {
    // The target lies one unit from the camera along negative z at the same height, so the view is
    // level.
    CamWork.position = {0.0f, 7.0f, 8.0f};
    CamWork.target = {0.0f, 7.0f, 7.0f};
    CamWork.angle = {0, 0, 0};
    CameraSetViewAngle(kShopViewAngle);
}

Task* g_shopTask = nullptr;

void StageDestroy(Task*) {
    // Undoes what the set-up in StageTask began: the sound, the textures loaded under the stage's
    // group and the message system.
    StopBGM();
    StopVoice();
    al_releaseanimaltextures();
    al_releasetexlists(kTexGroup);
    al_releaseadtexlist();
    al_closemessage();
    g_shopTask = nullptr;
}

void StageTask(Task* task) {
    if (task->work->mode == kShopStageSetUp) {
        // The destructor is set before anything is loaded, so that ending the stage later releases
        // it all.
        task->display = nullptr;
        task->destructor = StageDestroy;
        al_freezeplayer();
        al_openmessage();
        al_loadadtexlist();
        CameraSetFuncLocked(ShopCamera, kCameraAdjust, kCameraKind);
        // The first of these names is the list that DrawGood looks up for its models.
        for (const char* name : {"AL_TEX_COMMON", "AL_OBJECT", "AL_ZR_OBJ_CMN", kMarketObjectArchive})
            al_loadtexlist(name, GetLinkedTexList(name), kTexGroup);
        al_loadanimaltextures();
        LANDTABLE* land = GardenLand(kGardenStageMarket);
        if (land != nullptr) SetCurrentLandTable(land);
        // Comes after the message system is opened, because the shop loads its message files on
        // its first run.
        g_shopTask = al_createshop(task);
        al_createshopscenery(task);
        CreateBGMTask();
        SetBGM(kShopMusic);
        task->work->mode = kShopStageOpen;
    } else if (task->work->mode == kShopStageOpen && al_shopdone(g_shopTask)) {
        al_changestage(kReturnStage);
        task->work->mode = kShopStageLeaving;
    }
    RunChildTasks(task);
    // Repeated on each run, so the game cannot be paused during the visit; PomiStgMarketEpilog
    // allows it again.
    DisablePause();
}

} // namespace

Task* al_createshop(Task* parent) {
    Task* task = CreateChildTask(kTaskFlagTaskWork, ShopTask, parent);
    // Only the destructor is set here. The shop's block does not exist until the task has run
    // once, and until then the queries below give -1 or false.
    if (task != nullptr) task->destructor = ShopDestroy;
    return task;
}

bool al_shopdone(const Task* task) {
    // The task must be the one that owns the current block, so a null or an old pointer is not
    // taken for a finished visit.
    return task != nullptr && g_shop != nullptr && g_shop->task == task && g_shop->state == kShopDone;
}

int32_t al_shopstate() {
    return g_shop != nullptr ? static_cast<int32_t>(g_shop->state) : -1;
}
int32_t al_shopmenucursor() {
    // -1 has two meanings here: there is no shop, or no menu entry is chosen.
    return g_shop != nullptr ? g_shop->menuCursor : -1;
}
int32_t al_shopliststep() {
    return g_shop != nullptr ? g_shop->listStep : -1;
}
int32_t al_shoplistcursor() {
    return g_shop != nullptr ? g_shop->listCursor : -1;
}
int32_t al_shoplastmessage(int32_t back) {
    // Counts back from the newest, which is 0. After 10 messages, back 0 reads slot 9 % 8 = 1 and
    // back 7 reads slot 2, while back 8 gives -1 because it was overwritten.
    if (g_shop == nullptr || back < 0 || static_cast<size_t>(back) >= g_shop->recentCount ||
        static_cast<size_t>(back) >= kRecentMessages)
        return -1;
    return g_shop->recent[(g_shop->recentCount - 1 - static_cast<size_t>(back)) % kRecentMessages];
}

int32_t al_shopwindowbusy() {
    return g_shop != nullptr && WindowBusy(g_shop) ? 1 : 0;
}

bool al_shoppreview(ShopPreview* out) {
    // On false the caller's structure is left untouched.
    if (g_shop == nullptr || g_shop->itemShown == 0 || out == nullptr) return false;
    *out = ShopPreview{g_shop->turnX, g_shop->turnY, g_shop->zoom, g_shop->previewFrame};
    return true;
}

std::string FormatShopTraceField() {
    if (g_shop == nullptr) return "shop=-";
    char text[64];
    // State, rings and the kind of the carried item, in that order; the longest numbers still fit
    // the 64 bytes.
    std::snprintf(text, sizeof text, "shop=%d,%u,%d", static_cast<int32_t>(g_shop->state), GetTotalRings(),
                  al_getcarrieditemkind());
    return text;
}

void PomiStgMarketProlog() {
    host::OutputDebugText("PomiStgMarket Prolog begin\n");
    // The stage task does the rest of the set-up on its first run. The land table is set here
    // already, so it is in place before that run.
    CreateTask(kTaskFlagTaskWork, kStageLevel, StageTask);
    LANDTABLE* land = GardenLand(kGardenStageMarket);
    if (land != nullptr) SetCurrentLandTable(land);
    ReplaceActSetLayout(nullptr);
    host::OutputDebugText("PomiStgMarket Prolog end\n");
}

void PomiStgMarketEpilog() {
    host::OutputDebugText("PomiStgMarket Epilog begin\n");
    // Balances the DisablePause of StageTask, so the stage that follows can be paused.
    EnablePause();
    host::OutputDebugText("PomiStgMarket Epilog end\n");
}
