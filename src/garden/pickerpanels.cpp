// The stadium picker's creature card and grid panel.
#include "garden/pickerpanels.h"

#include "content/entrancesprites.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "garden/draw2d.h"
#include "garden/entrancepanels.h"
#include "garden/gardenfile.h"
#include "garden/gardengauges.h"
#include "garden/gardenstage.h"
#include "garden/picker.h"
#include "garden/placestate.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "garden/text.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kEntranceLevel = 5;
constexpr int32_t kOtherLevel = 3;
// Both are counted in runs. A closing panel waits kCloseWait less its delay, here 80 - 10 = 70
// runs, before it fades.
constexpr uint16_t kPanelDelay = 10;
constexpr uint16_t kCloseWait = 80;
// Rows give the height: 9 of 26 make the card 234 high, 6 of 28 the grid 168.
constexpr uint8_t kCardRows = 9;
constexpr uint8_t kGridRows = 6;
constexpr float kCardWidth = 204.0f;
constexpr float kGridWidth = 208.0f;
constexpr float kWidenStep = 20.0f;
constexpr float kFadeInStep = 0.05f;
constexpr float kFadeOutStep = 0.08f;
constexpr float kCreatureDepth = -33.0f;
constexpr float kGridDepth = -31.0f;
constexpr int32_t kCardHeading = -1820;
constexpr int32_t kGridHeading = -910;
constexpr float kTabMax = 16.0f;
constexpr float kArrowStep = 0.1f;
constexpr int32_t kFirstTab = 4;
constexpr int32_t kSecondTab = 5;
constexpr int32_t kThirdTab = 6;
constexpr int32_t kStatRows = 5;
constexpr int32_t kCardTextLimit = 9999;
constexpr float kTextDepth = -1.0f;
constexpr float kBarWidth = 92.0f;
constexpr float kLabelRoom = 47.0f; // from the label's left edge to the bar's, less a gap
constexpr float kPanelDepth = -2.0f;
constexpr uint32_t kStandStillFlags =
    kPomiCollisionOn | kPomiMoveByVelocity | kPomiBehaviourRuns | kPomiFlag80000;

struct Offset {
    float x, y;
};
// In the order of the picker's places, row by row: place 6 is row 1, column 2, at 28 right of and
// 93 below the panel's point.
constexpr Offset kGridOffsets[kGridPlaces] = {{-84, 33}, {-28, 33}, {28, 33}, {84, 33},
                                              {-84, 93}, {-28, 93}, {28, 93}, {84, 93}};

// The panels' sprite entries, bound to the picker art when a panel is made: the art's texture list and
// the texture number of the card (the art's second index) or of the grid (its first).
struct BoundArt {
    // Sized for the grid's sprites and used for the card's too, so kPickerCardSprites must not be
    // larger.
    std::array<SpriteAnimEntry, kPickerGridSprites> sprites;
    TEXLIST* list;
};
BoundArt g_cardArt{};
BoundArt g_gridArt{};

// The entries are copied, so each panel gets its own texture number and the source table stays as
// it is. The picker art must be set before a panel is made: the list is read only here, and a null
// one leaves the panel with plain boxes for its whole life.
void Bind(BoundArt& art, const SpriteAnimEntry* table, int32_t count, int32_t texture) {
    art.list = al_getpickerart().texList;
    for (int32_t n = 0; n < count; ++n) {
        art.sprites[size_t(n)] = table[n];
        art.sprites[size_t(n)].texture = static_cast<int16_t>(texture);
    }
}

// Asked on each draw, so a panel can begin with plain boxes and change to its art once the
// textures are in.
bool ArtReady(const BoundArt& art) {
    return art.list != nullptr && TexListNotReady(art.list) == 0;
}

// Entry n centred on (x, y), scaled, in the colour (alpha, red, green, blue).
void ArtSprite(const BoundArt& art, int32_t n, float x, float y, float sx, float sy, float a, float r,
               float g, float b) {
    if (a <= 0.0f) return;
    SetMaterialARGB(std::min(a, 1.0f), r, g, b);
    SpriteRecord rec{};
    rec.pos = {x, y, 0.0f};
    rec.sx = sx * RenderScreenScaleX();
    rec.sy = sy * RenderScreenScaleY();
    rec.texList = art.list;
    rec.anim = const_cast<SpriteAnimEntry*>(art.sprites.data());
    al_drawentrancesprite(&rec, n, -2.0f);
}

// The frame's nine pieces over the box (corners 16, the middle stretched).
void ArtFrame(const BoundArt& art, float x0, float y0, float x1, float y1, float alpha) {
    // Two corners take 32, the rest goes to middle pieces 8 wide: a card 204 wide leaves 172, a
    // stretch of 21.5. Up to 32 the stretch is 0 and the middle pieces are left out.
    const float w = std::max(x1 - x0 - 32.0f, 0.0f), h = std::max(y1 - y0 - 32.0f, 0.0f);
    const float xs[3] = {x0 + 8.0f, (x0 + x1) * 0.5f, x1 - 8.0f},
                ys[3] = {y0 + 8.0f, (y0 + y1) * 0.5f, y1 - 8.0f};
    const float sx[3] = {1.0f, w / 8.0f, 1.0f}, sy[3] = {1.0f, h / 8.0f, 1.0f};
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 3; ++column)
            if (sx[column] > 0.0f && sy[row] > 0.0f)
                ArtSprite(art, 3 * row + column, xs[column], ys[row], sx[column], sy[row], alpha, 1, 1, 1);
}

int32_t PanelLevel() {
    return al_getstage() == kGardenStageEntrance ? kEntranceLevel : kOtherLevel;
}

// The panels' boxes write no depth, so the creatures drawn after them stand in front.
void PanelBox(float x0, float y0, float x1, float y1, uint32_t argb, float depth) {
    SetZWriteByte(0);
    al_drawbox(x0, y0, x1, y1, argb, depth);
    SetZWriteByte(1);
}

uint32_t Argb(float alpha, float r, float g, float b) {
    // Clamped before the shift, so that no channel spills into its neighbour; fractions are cut,
    // so 0.5 gives 127.
    auto c = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return c(alpha) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// Takes collision, movement by velocity and behaviour from a shown creature, so that it does not
// walk off the place its panel gave it.
void StandStill(Task* creature) {
    PomiWork* w = al_getpomiwork(creature);
    if (w != nullptr) w->flags &= ~kStandStillFlags;
}

// Takes the pointer by reference and clears it, so the second call from the panel's destructor,
// after the close has already freed the creature, does nothing.
void FreeCreature(Task*& creature) {
    if (creature != nullptr) DestroyTask(creature);
    creature = nullptr;
}

// The common in-and-out life of both panels; returns false once the panel has freed itself.
template <typename Panel>
bool StepLife(Task* task, Panel* p, uint8_t rowsMax, float widthMax, void (*freeAll)(Panel*)) {
    // Without a picker the panel goes at once, with no closing steps. After a false return the
    // panel record must be taken as freed: callers return without reading p.
    if (al_getpicker() == nullptr) {
        DestroyTask(task);
        return false;
    }
    // Relies on the order of the states: those of coming in and kPickerPanelIdle must lie below
    // kPickerPanelCloseWait. A close can cut the opening short; the closing steps then start from
    // the width, alpha and rows reached so far.
    if (p->state < kPickerPanelCloseWait && al_pickerclosing() != 0) {
        p->state = kPickerPanelCloseWait;
        p->timer = 0;
    }
    switch (p->state) {
    case kPickerPanelWait:
        if (++p->timer >= p->delay) p->state = kPickerPanelGrow;
        break;
    case kPickerPanelGrow:
        if (++p->rows >= rowsMax) p->state = kPickerPanelWiden;
        break;
    case kPickerPanelWiden:
        p->width = std::min(p->width + kWidenStep, widthMax);
        if (p->width >= widthMax) p->state = kPickerPanelFadeIn;
        break;
    case kPickerPanelFadeIn:
        p->alpha = std::min(p->alpha + kFadeInStep, 1.0f);
        if (p->alpha >= 1.0f) p->state = kPickerPanelIdle;
        break;
    case kPickerPanelIdle:
        // Leaves before al_pickersetbusy below, so a panel at rest no longer holds the picker up.
        return true;
    case kPickerPanelCloseWait:
        if (++p->timer >= kCloseWait - p->delay) {
            p->state = kPickerPanelFadeOut;
            // The creatures go before the fade, which covers only what the panel draws itself; the
            // panel's record lives on until the rows are gone.
            freeAll(p);
        }
        break;
    case kPickerPanelFadeOut:
        p->alpha = std::max(p->alpha - kFadeOutStep, 0.0f);
        if (p->alpha <= 0.0f) p->state = kPickerPanelNarrow;
        break;
    case kPickerPanelNarrow:
        p->width = std::max(p->width - kWidenStep, 0.0f);
        if (p->width <= 0.0f) p->state = kPickerPanelShrink;
        break;
    case kPickerPanelShrink:
        // Rows are 0 when the close came during the opening delay; the test ahead of the decrement
        // keeps the count from passing below 0.
        if (p->rows == 0 || --p->rows == 0) {
            DestroyTask(task);
            return false;
        }
        break;
    default:
        break;
    }
    // Raised on each run spent moving or waiting, because al_pickertask lowers it again after
    // looking.
    al_pickersetbusy();
    return true;
}

// The card.

void CardFreeAll(PomiCardPanel* c) {
    FreeCreature(c->creature);
}

void CardStep(Task* task) {
    PomiCardPanel* c = al_getcardpanel(task);
    if (c == nullptr || !StepLife(task, c, kCardRows, kCardWidth, CardFreeAll)) return;
    if (c->state != kPickerPanelIdle) return;
    const PomiPicker* p = al_getpicker();
    // The shown place starts at -1, -1, -1, so the first idle run looks up a creature. While the
    // cursor rests, only the creature's position is written again, to hold it at its point on the
    // card.
    if (p->column == c->shownColumn && p->row == c->shownRow && p->tab == c->shownTab) {
        if (c->creature != nullptr && c->creature->work != nullptr)
            al_pomiscreenpoint(c, &c->creature->work->position);
        return;
    }
    // Noted before the lookup, so an empty place or the button row leaves the card blank without
    // asking again on each run.
    c->shownColumn = p->column;
    c->shownRow = p->row;
    c->shownTab = p->tab;
    FreeCreature(c->creature);
    if (p->row < 0 || p->row >= kPickerButtonRow) return;
    PomiRecord* r = al_getgardenpomi(al_iscardmounted(), p->tab, p->row * kPickerColumns + p->column);
    if (r == nullptr) return;
    VECTOR at{};
    al_pomiscreenpoint(c, &at);
    c->creature = CreatePomi(r, 0, &at, kCardHeading);
    StandStill(c->creature);
}

void CardDisplay(Task* task);

// The garden's tasks draw from their exec.
void CardExec(Task* task) {
    CardStep(task);
    // CardStep may have destroyed the task; the exec is compared again so that a finished panel is
    // not drawn. GridExec does the same.
    if (task->exec == CardExec && task->display != nullptr) task->display(task);
}

void CardDisplay(Task* task) {
    const PomiCardPanel* c = al_getcardpanel(task);
    if (c == nullptr || DrawsSkipped() || GetPomiPlaceState().stadiumPanelHide != 0) return;
    const float half = c->width * 0.5f;
    // The box grows about its centre as StepLife raises rows and width; the contents follow once
    // alpha leaves 0.
    const float height = static_cast<float>(c->rows) * 26.0f;
    if (ArtReady(g_cardArt))
        ArtFrame(g_cardArt, c->x - half, c->y - height * 0.5f, c->x + half, c->y + height * 0.5f, 1.0f);
    else
        PanelBox(c->x - half, c->y - height * 0.5f, c->x + half, c->y + height * 0.5f,
                 Argb(0.6f, 0.05f, 0.05f, 0.15f), kPanelDepth);
    ResetMaterialColor();
    if (c->alpha <= 0.0f) return;
    // The record comes from the creature on show, not from the cursor: with none, the layout gets
    // null and draws an empty name and zeros.
    const PomiRecord* r = c->creature != nullptr ? al_getrecord(c->creature) : nullptr;
    al_drawpomicardlayout(r, static_cast<float>(c->x), static_cast<float>(c->y), c->alpha);
}

void CardFree(Task* task) {
    PomiCardPanel* c = al_getcardpanel(task);
    PomiPlaceState& s = GetPomiPlaceState();
    s.stadiumPanelHide = 0;
    if (c != nullptr) FreeCreature(c->creature);
    al_freecardtexts();
    // Cleared only if it still names this task, so an entry for another card is kept.
    if (s.stadiumCardTask == task) s.stadiumCardTask = nullptr;
    GameFree(c);
    task->work3 = nullptr;
}

// The grid panel.

void GridFreeAll(PomiGridPanel* g) {
    for (Task*& t : g->creatures)
        FreeCreature(t);
}

void GridStep(Task* task) {
    PomiGridPanel* g = al_getgridpanel(task);
    if (g == nullptr) return;
    // Done before StepLife, which may free g. The tab bar's ends move out 1 a run up to 16 from
    // the widening to the narrowing, and back in while the rows shrink; this too relies on the
    // order of the states.
    if (g->state >= kPickerPanelWiden && g->state <= kPickerPanelNarrow)
        g->rightTab = g->leftTab = std::min(g->leftTab + 1.0f, kTabMax);
    else if (g->state > kPickerPanelNarrow)
        g->rightTab = g->leftTab = std::max(g->leftTab - 1.0f, 0.0f);
    if (!StepLife(task, g, kGridRows, kGridWidth, GridFreeAll)) return;
    const PomiPicker* p = al_getpicker();
    const float left = p->tab == kSecondTab ? -kArrowStep : kArrowStep;
    const float right = p->tab == kThirdTab ? -kArrowStep : kArrowStep;
    // Each arrow's strength moves a tenth a run and stops at 0 and 1; the drawing multiplies it by
    // the panel's alpha.
    g->leftArrow = std::clamp(g->leftArrow + left, 0.0f, 1.0f);
    g->rightArrow = std::clamp(g->rightArrow + right, 0.0f, 1.0f);
    // tabChanged stays up until the panel is at rest, so a request raised earlier is not lost.
    if (g->state != kPickerPanelIdle || p->tabChanged == 0) return;
    GridFreeAll(g);
    for (int32_t i = 0; i < kGridPlaces; ++i) {
        PomiRecord* r = al_getgardenpomi(g->cardState, p->tab, i);
        if (r == nullptr) continue;
        const VECTOR screen{static_cast<float>(g->x) + kGridOffsets[i].x,
                            static_cast<float>(g->y) + kGridOffsets[i].y, kGridDepth};
        // The place is given on the screen, with kGridDepth as its depth, and turned into the
        // world point at which the creature is made.
        VECTOR at{};
        al_screentoworld(&screen, &at);
        g->creatures[i] = CreatePomi(r, 0, &at, kGridHeading);
        StandStill(g->creatures[i]);
    }
    // Lowered only after the grid is filled; it goes through al_getpicker because p is const.
    al_getpicker()->tabChanged = 0;
}

void GridDisplay(Task* task);

void GridExec(Task* task) {
    GridStep(task);
    if (task->exec == GridExec && task->display != nullptr) task->display(task);
}

// The grid panel in its art: the frame, the tab bar with the garden's tab, the two arrows and the cursor.
void GridArt(const PomiGridPanel* g, const PomiPicker* p, float x, float y, float half, float height) {
    // The box hangs 30 below the panel's point: at the full height of 168 it runs from y - 54 to y
    // + 114, leaving the tab bar at y - 100 free above it.
    ArtFrame(g_gridArt, x - half, y - height * 0.5f + 30.0f, x + half, y + height * 0.5f + 30.0f, 1.0f);
    if (g->alpha > 0.0f) {
        // Fully out, the bar reaches 56 + 16 to each side, 144 wide. Its ends are 10 wide, so the
        // middle piece is stretched over 144 - 20 = 124, a scale of 15.5.
        const float x0 = x - 56.0f - g->leftTab, x1 = x + 56.0f + g->rightTab, ty = y - 100.0f;
        ArtSprite(g_gridArt, PickerGridTabBar, x0 + 5.0f, ty, 1, 1, g->alpha, 0.94f, 0.49f, 0.44f);
        ArtSprite(g_gridArt, PickerGridTabBar + 1, (x0 + x1) * 0.5f, ty, (x1 - x0 - 20.0f) / 8.0f, 1,
                  g->alpha, 0.94f, 0.49f, 0.44f);
        ArtSprite(g_gridArt, PickerGridTabBar + 2, x1 - 5.0f, ty, 1, 1, g->alpha, 0.94f, 0.49f, 0.44f);
        ArtSprite(g_gridArt, PickerGridTabFirst + std::clamp(p->tab - kFirstTab, 0, 2), x, ty, 1, 1, g->alpha,
                  1, 1, 1);
        ArtSprite(g_gridArt, PickerGridRightArrow, x + 76.0f, ty, 1, 1, g->rightArrow * g->alpha, 1, 1, 1);
        ArtSprite(g_gridArt, PickerGridLeftArrow, x - 76.0f, ty, 1, 1, g->leftArrow * g->alpha, 1, 1, 1);
        // On the button row no cursor is drawn. Column 2, row 1 puts it at x + 28, y + 61.
        if (p->cursorShown != 0 && p->row >= 0 && p->row < kPickerButtonRow && p->column >= 0 &&
            p->column < kPickerColumns)
            ArtSprite(g_gridArt, PickerGridCursor, x - 84.0f + 56.0f * static_cast<float>(p->column),
                      y + 5.0f + 56.0f * static_cast<float>(p->row), 1, 1, g->alpha, 0.5f, 0.5f, 1.0f);
    }
    ResetMaterialColor();
}

void GridDisplay(Task* task) {
    PomiGridPanel* g = al_getgridpanel(task);
    const PomiPicker* p = al_getpicker();
    if (g == nullptr || p == nullptr || DrawsSkipped()) return;
    const float x = static_cast<float>(g->x), y = static_cast<float>(g->y);
    const float half = g->width * 0.5f;
    const float height = static_cast<float>(g->rows) * 28.0f;
    if (ArtReady(g_gridArt)) {
        GridArt(g, p, x, y, half, height);
        return;
    }
    PanelBox(x - half, y - height * 0.5f + 30.0f, x + half, y + height * 0.5f + 30.0f,
             Argb(0.6f, 0.05f, 0.05f, 0.15f), kPanelDepth);
    if (g->alpha <= 0.0f) return;
    // The tab bar with the garden's number and the two arrows.
    PanelBox(x - 56.0f - g->leftTab, y - 108.0f, x + 56.0f + g->rightTab, y - 92.0f,
             Argb(g->alpha, 0.94f, 0.49f, 0.44f), kPanelDepth);
    static const char* const kGardenNames[3] = {"CITY", "FORTRESS", "JUNGLE"};
    // tabShown 0 stands for no text made yet, which works because tabs begin at 4. The text is
    // made only on this plain path and again only when the tab changes; the old one is freed
    // first.
    if (g->tabShown != p->tab) {
        if (g->tabShown != 0) al_freetext(&g->tabText);
        al_settext(&g->tabText, kGardenNames[std::clamp(p->tab - kFirstTab, 0, 2)], 0, kCardTextLimit);
        g->tabShown = p->tab;
    }
    al_drawtext(&g->tabText, x - 40.0f, y - 108.0f, kTextDepth, RenderScreenScaleY() * 0.6f);
    PanelBox(x + 70.0f, y - 106.0f, x + 82.0f, y - 94.0f, Argb(g->rightArrow * g->alpha, 1, 1, 1),
             kPanelDepth);
    PanelBox(x - 82.0f, y - 106.0f, x - 70.0f, y - 94.0f, Argb(g->leftArrow * g->alpha, 1, 1, 1),
             kPanelDepth);
    if (p->cursorShown != 0 && p->row >= 0 && p->row < kPickerButtonRow && p->column >= 0 &&
        p->column < kPickerColumns) {
        const float cx = x - 84.0f + 56.0f * static_cast<float>(p->column);
        const float cy = y - 28.0f + 56.0f * static_cast<float>(p->row);
        PanelBox(cx - 26.0f, cy + 7.0f, cx + 26.0f, cy + 59.0f, Argb(g->alpha, 0.5f, 0.5f, 1.0f),
                 kPanelDepth);
    }
}

void GridFree(Task* task) {
    PomiGridPanel* g = al_getgridpanel(task);
    if (g != nullptr) GridFreeAll(g);
    if (g != nullptr && g->tabShown != 0) al_freetext(&g->tabText);
    PomiPlaceState& s = GetPomiPlaceState();
    if (s.stadiumGridTask == task) s.stadiumGridTask = nullptr;
    GameFree(g);
    task->work3 = nullptr;
}

// The card's texts, made again only when the record or what it shows changes.
struct CardTexts {
    // Tells texts made for a null record from no texts at all, as both have a null record pointer.
    bool built = false;
    const PomiRecord* record = nullptr;
    uint8_t shown[7 + kStatRows * 3] = {};
    PomiText name = {};
    PomiText labels[kStatRows] = {};
    PomiText levels[kStatRows] = {};
    PomiText figures[kStatRows] = {};
};
CardTexts g_cardTexts;

// The key is 22 bytes: 7 of the name, 5 levels, then 5 point counts as low and high byte. Row 4
// has its level in byte 11 and its points in 20 and 21. A null record gives all zeros.
void CardKey(const PomiRecord* r, uint8_t* key) {
    std::memset(key, 0, 7 + kStatRows * 3);
    if (r == nullptr) return;
    std::memcpy(key, r->bytes + kPomiName, 7);
    for (int32_t row = 0; row < kStatRows; ++row) {
        key[7 + row] = PomiGetU8(r, kPomiSkillLevel + row);
        const uint16_t v = PomiGetU16(r, kPomiSkillPoints + 2 * row);
        key[7 + kStatRows + 2 * row] = static_cast<uint8_t>(v);
        key[8 + kStatRows + 2 * row] = static_cast<uint8_t>(v >> 8);
    }
}

void SetCardText(PomiText* text, const char* bytes) {
    al_settext(text, bytes, GetScreenSettings().language == 0 ? 1 : 0, kCardTextLimit);
}

CardTexts& TextsFor(const PomiRecord* r) {
    CardTexts& t = g_cardTexts;
    uint8_t key[sizeof t.shown];
    CardKey(r, key);
    // The bytes are compared as well as the pointer, since a record can change in place, for
    // example when a skill level goes up.
    if (t.built && t.record == r && std::memcmp(key, t.shown, sizeof key) == 0) return t;
    // Must come before the fields are set: it resets the whole cache, to which t is a reference.
    al_freecardtexts();
    t.built = true;
    t.record = r;
    std::memcpy(t.shown, key, sizeof key);
    // One byte more than the name, so a name using all 7 still ends in a zero.
    char name[8] = {};
    if (r != nullptr) std::memcpy(name, r->bytes + kPomiName, 7);
    SetCardText(&t.name, name);
    static const char* const kLabels[kStatRows] = {"SWIM", "FLY", "RUN", "POWER", "STAMINA"};
    for (int32_t row = 0; row < kStatRows; ++row) {
        char level[4], figure[8];
        // Held to 99 so that two digits and the closing zero fit; a level of 7 is shown as 07, a
        // null record as 00.
        const int32_t lv = r != nullptr ? std::min<int32_t>(PomiGetU8(r, kPomiSkillLevel + row), 99) : 0;
        const int32_t value =
            r != nullptr ? std::min<int32_t>(PomiGetU16(r, kPomiSkillPoints + 2 * row), 9999) : 0;
        std::snprintf(level, sizeof level, "%02d", lv);
        std::snprintf(figure, sizeof figure, "%d", value);
        SetCardText(&t.labels[row], kLabels[row]);
        SetCardText(&t.levels[row], level);
        SetCardText(&t.figures[row], figure);
    }
    return t;
}

// A text with its left edge at x and its top at y, at the size (glyphs are 24 high); a text wider than
// `room` (when given) is narrowed to it, keeping its height.
void DrawCardText(const PomiText& text, float x, float y, float size, float room = 0.0f) {
    const float scale = RenderScreenScaleY() * size / static_cast<float>(kGlyphHeight);
    // At screen scale 1 a text 96 wide at size 14 becomes 56; with a room of 47 its width is
    // scaled by 47/96, about 0.49, while its height keeps 14/24, about 0.58.
    const float width = static_cast<float>(text.width) * scale;
    if (room <= 0.0f || width <= room * RenderScreenScaleY()) {
        al_drawtext(&text, x, y, kTextDepth, scale);
        return;
    }
    // The text's width is not 0 here: only a text wider than a positive room comes this far.
    const float narrowed = room * RenderScreenScaleY() / static_cast<float>(text.width);
    al_drawtextclip(&text, x, y, kTextDepth, static_cast<float>(text.height) * scale, 0.0f, -1, narrowed,
                    scale);
}

} // namespace

// The cast is unchecked, so pass only a card's task; null comes back once CardFree has cleared
// work3.
PomiCardPanel* al_getcardpanel(const Task* task) {
    return task != nullptr ? reinterpret_cast<PomiCardPanel*>(task->work3) : nullptr;
}
PomiGridPanel* al_getgridpanel(const Task* task) {
    return task != nullptr ? reinterpret_cast<PomiGridPanel*>(task->work3) : nullptr;
}

Task* al_createpomicard(float x, float y) {
    PomiPlaceState& s = GetPomiPlaceState();
    // A second card is not made: the live one is returned, and x and y are ignored.
    if (s.stadiumCardTask != nullptr) return s.stadiumCardTask;
    s.stadiumPanelHide = 0;
    auto* c = static_cast<PomiCardPanel*>(GameCalloc(1, sizeof(PomiCardPanel)));
    Task* task = c != nullptr ? CreateTask(0, PanelLevel(), CardExec) : nullptr;
    if (task == nullptr) {
        GameFree(c);
        return nullptr;
    }
    c->x = static_cast<int32_t>(x);
    c->y = static_cast<int32_t>(y);
    c->delay = kPanelDelay;
    Bind(g_cardArt, PickerCardSprites(), kPickerCardSprites, al_getpickerart().b);
    c->shownColumn = c->shownRow = c->shownTab = -1;
    task->work3 = reinterpret_cast<TaskWork3*>(c);
    task->display = CardDisplay;
    task->destructor = CardFree;
    s.stadiumCardTask = task;
    KeepTaskPointer(&s.stadiumCardTask);
    // The picker task may run before the card's first step and would, with busy down, take the
    // panels as open.
    al_pickersetbusy(); // coming in
    return task;
}

Task* al_creategridpanel(int32_t, int32_t cardState, float x, float y) {
    // A picker started again keeps the panel it has.
    if (GetPomiPlaceState().stadiumGridTask != nullptr) return GetPomiPlaceState().stadiumGridTask;
    auto* g = static_cast<PomiGridPanel*>(GameCalloc(1, sizeof(PomiGridPanel)));
    Task* task = g != nullptr ? CreateTask(0, PanelLevel(), GridExec) : nullptr;
    if (task == nullptr) {
        GameFree(g);
        return nullptr;
    }
    g->x = static_cast<int32_t>(x);
    g->y = static_cast<int32_t>(y);
    g->delay = kPanelDelay;
    g->cardState = cardState;
    Bind(g_gridArt, PickerGridSprites(), kPickerGridSprites, al_getpickerart().a);
    task->work3 = reinterpret_cast<TaskWork3*>(g);
    task->display = GridDisplay;
    task->destructor = GridFree;
    GetPomiPlaceState().stadiumGridTask = task;
    KeepTaskPointer(&GetPomiPlaceState().stadiumGridTask);
    al_pickersetbusy(); // coming in
    return task;
}

void al_setpanelhide(int32_t value) {
    // Hides the card only, as GridDisplay does not read it; making or freeing a card sets it back
    // to 0.
    GetPomiPlaceState().stadiumPanelHide = value;
}

void al_pomiscreenpoint(const PomiCardPanel* card, VECTOR* out) {
    // The creature stands 76 right of the card's centre, level with it at the entrance and 56
    // higher on other stages: a card at 464, 250 gives 540, 250 or 540, 194.
    const float dy = al_getstage() == kGardenStageEntrance ? 0.0f : -56.0f;
    const VECTOR screen{static_cast<float>(card->x) + 76.0f, static_cast<float>(card->y) + dy,
                        kCreatureDepth};
    al_screentoworld(&screen, out);
}

void al_drawpomicardlayout(const PomiRecord* r, float x, float y, float alpha) {
    if (DrawsSkipped()) return;
    CardTexts& t = TextsFor(r);
    const uint32_t icon = Argb(alpha, 0.5f, 0.85f, 1.0f);
    DrawCardText(t.name, x - 100.0f, y - 114.0f, 22.0f);
    if (r != nullptr) {
        // The type's icons: the first for every type, the second not for types 23 to 25.
        const int32_t type = PomiGetU8(r, kPomiType);
        PanelBox(x - 104.0f, y - 97.0f, x - 88.0f, y - 81.0f, icon, kPanelDepth);
        if (type < 23) PanelBox(x - 104.0f, y - 80.0f, x - 88.0f, y - 64.0f, icon, kPanelDepth);
    }
    for (int32_t row = 0; row < kStatRows; ++row) {
        const float ry = y - 50.0f + 33.0f * static_cast<float>(row);
        const int32_t value =
            r != nullptr ? std::min<int32_t>(PomiGetU16(r, kPomiSkillPoints + 2 * row), 9999) : 0;
        DrawCardText(t.labels[row], x - 96.0f, ry - 8.0f, 14.0f, kLabelRoom);
        DrawCardText(t.levels[row], x - 72.0f, ry + 8.0f, 12.0f);
        // The bar: a light rim around a see-through track, filled from the left by the value's share.
        const float filled = (kBarWidth - 2.0f) * static_cast<float>(value) / 9999.0f;
        const float x0 = x - 46.0f, x1 = x0 + kBarWidth;
        // Rim, track and fill share one depth and write none, so the order of the calls puts the
        // fill on top.
        PanelBox(x0, ry - 7.0f, x1, ry + 7.0f, Argb(alpha * 0.8f, 0.9f, 0.95f, 1.0f), kPanelDepth);
        PanelBox(x0 + 1.0f, ry - 6.0f, x1 - 1.0f, ry + 6.0f, Argb(alpha * 0.35f, 0.1f, 0.2f, 0.35f),
                 kPanelDepth);
        if (filled > 0.0f)
            PanelBox(x0 + 1.0f, ry - 6.0f, x0 + 1.0f + filled, ry + 6.0f, Argb(alpha, 0.3f, 0.8f, 0.4f),
                     kPanelDepth);
        DrawCardText(t.figures[row], x + 50.0f, ry - 7.0f, 14.0f);
    }
}

// A second call does nothing, so TextsFor and CardFree can both call it without asking whether
// texts exist.
void al_freecardtexts() {
    CardTexts& t = g_cardTexts;
    if (!t.built) return;
    al_freetext(&t.name);
    for (int32_t row = 0; row < kStatRows; ++row) {
        al_freetext(&t.labels[row]);
        al_freetext(&t.levels[row]);
        al_freetext(&t.figures[row]);
    }
    // Fresh values replace the freed texts and the record pointer, so the next TextsFor builds
    // everything anew.
    t = CardTexts{};
}
