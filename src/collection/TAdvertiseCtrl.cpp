/*
 * Builds the title selection screen and the controls screen as trees of parts that draw from one
 * shared texture list, which has to be loaded before its pictures can appear. SelectedTitle and
 * SelectedRow tie the selection screen together. The cursor's Update reads the pad, limits the
 * title to the unlocked ones, derives the row and names the explanation page. The row controller
 * then scrolls its labels from the title and pulses the plate of the row, while the page
 * controller shows the chosen page.
 */
#include "collection/TAdvertiseCtrl.h"

#include "Advertise/frontend.h"
#include "collection/FrameworkPads.h"
#include "collection/TAdvertiseFade.h"
#include "collection/TTamblitCtrl.h"
#include "collection/framework.h"
#include "lib3d/types.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "render/texture.h"

// Becomes -1 when no title is unlocked, so check the range before using it as an index.
int32_t SelectedTitle = 0;
int32_t SelectedRow = 0;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kPlateBlue = 0xFF0000FF;
constexpr uint32_t kArrowRed = 0xFFFF0000;
constexpr float kPanelDepth = 0.81f;
constexpr float kBackgroundDepth = 0.3f;
constexpr float kBandDepth = 0.4f;
constexpr float kPlateDepth = 0.79f;
constexpr float kLabelDepth = 0.8f;
constexpr float kFrontDepth = 0.85f;
constexpr float kRowTop = 136.0f;
constexpr float kRowStep = 47.0f;
constexpr int32_t kDepthCompareAlways = 7;
constexpr int32_t kDepthCompareLess = 1;

// Sprites of the title texture list.
enum : int32_t {
    kSprCursor = 0,
    kSprColumnTile = 1, // 1-4
    kSprBackTile = 7,   // 7-10
    kSprPlate = 11,
    kSprPromptSheet = 14,
    kSprFooter = 49,
    kSprHeader = 60,
    kSprCorner = 63,
};

// Per title: explanation pictures and controls pictures (left, right).
const int32_t kExplainSprites[kTitleCount][2] = {{39, 40}, {45, 46}, {54, 55}, {52, 53}, {50, 51}, {41, 42},
                                                 {5, 6},   {56, 57}, {47, 48}, {61, 62}, {43, 44}, {58, 59}};
const int32_t kControlsSprites[kTitleCount][2] = {{17, 18}, {23, 24}, {31, 32}, {29, 30}, {27, 28}, {19, 20},
                                                  {15, 16}, {33, 34}, {25, 26}, {37, 38}, {21, 22}, {35, 36}};
// Each sheet holds four labels stacked vertically, in title order; SetLabel does the lookup.
const int32_t kLabelSheets[3] = {12, 13, 64};

struct Panel {
    float x0, y0, w, h;
    uint32_t colour;
};
constexpr Panel kListPanel = {30, 127, 213, 268, 0xB20050FF};
constexpr Panel kExplainPanel = {254, 127, 351, 268, 0xFF001E96};
constexpr Panel kControlsPanel = {34, 127, 574, 268, 0xFFFFF8DE};

const char* const kYJArchives[] = {"yj_texlist.pvm", "yj_texlist_us.pvm", "yj_texlist_fr.pvm",
                                   "yj_texlist_sp.pvm", "yj_texlist_ge.pvm"};

// Zeroed at start, which lets ReleaseYJTexList see from the first texture address that nothing was
// loaded.
TEXNAME g_yjNames[kYJTexListEntries] = {};
TEXLIST g_yjTexList = {g_yjNames, kYJTexListEntries};

TAdvertiseBase* Part(TObject* parent, int32_t sprite, float x, float y, float w, float h, float depth,
                     uint32_t colour, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    return new TAdvertiseBase(parent, &g_yjTexList, sprite, x, y, w, h, depth, colour, u0, v0, u1, v1);
}

// The null list sends DrawBody to the flat quad or triangle, so the sprite -1 is not looked up.
TAdvertiseBase* FlatPart(TObject* parent, float x, float y, float w, float h, float depth, uint32_t colour) {
    return new TAdvertiseBase(parent, nullptr, -1, x, y, w, h, depth, colour, 0, 0, 1, 1);
}

void Tile(TObject* parent, int32_t sprite, float x, float y, float size) {
    new TAdvertiseBase(parent, &g_yjTexList, sprite, x, y, size, size, kBackgroundDepth, kWhite, 0, 0, 1, 1);
}

// Four mirrored corners and three untextured bars.
void FramedPanel(TObject* parent, const Panel& p) {
    // Left and top edges of the far corner pieces: for kListPanel, 30 + 213 - 8 = 235 and 127 +
    // 268 - 8 = 387.
    const float right = p.x0 + p.w - 8;
    const float bottom = p.y0 + p.h - 8;
    // One corner picture serves all four corners by swapping its u or v ends. The bars fill the
    // gaps between the corners without overlapping them, which matters for a translucent colour
    // such as kListPanel's.
    TAdvertiseBase* pieces[7] = {
        Part(parent, kSprCorner, p.x0, p.y0, 8, 8, kPanelDepth, p.colour, 0, 0, 1, 1),
        Part(parent, kSprCorner, right, p.y0, 8, 8, kPanelDepth, p.colour, 1, 0, 0, 1),
        Part(parent, kSprCorner, p.x0, bottom, 8, 8, kPanelDepth, p.colour, 0, 1, 1, 0),
        Part(parent, kSprCorner, right, bottom, 8, 8, kPanelDepth, p.colour, 1, 1, 0, 0),
        FlatPart(parent, p.x0 + 8, p.y0, p.w - 16, 8, kPanelDepth, p.colour),
        FlatPart(parent, p.x0, p.y0 + 8, p.w, p.h - 16, kPanelDepth, p.colour),
        FlatPart(parent, p.x0 + 8, bottom, p.w - 16, 8, kPanelDepth, p.colour),
    };
    for (TAdvertiseBase* piece : pieces)
        piece->depthTest = 1;
}

// A sheet of two halves side by side.
void HalfSheet(TObject* parent, int32_t sprite, float x0, float x1, float y, float w, float h, float depth) {
    // The picture stores its halves one above the other: the upper goes at x0 and the lower at x1.
    // For the header, 64 + 256 = 320, so the two meet without a gap.
    Part(parent, sprite, x0, y, w, h, depth, kWhite, 0, 0, 1, 0.5f);
    Part(parent, sprite, x1, y, w, h, depth, kWhite, 0, 0.5f, 1, 1);
}

// Touches the one flag bit and keeps the rest. Null is accepted because the cursor's arrows are
// made only when there are more titles than rows.
void SetHidden(TObject* object, bool hidden) {
    if (object == nullptr) return;
    if (hidden)
        object->flags |= kTObjHidden;
    else
        object->flags &= static_cast<uint16_t>(~kTObjHidden);
}

// Must agree with the window that TAdvertiseSelectButtonCtrl::Update scrolls; the numbers suit
// five rows over twelve titles. The selection stays on row 2 while the list scrolls (titles 2 to
// 9) and walks down the last rows for 10 and 11.
int32_t RowOfTitle(int32_t s) {
    if (s < 0) return -1;
    if (s <= 2) return s;
    if (s <= 9) return 2;
    return s == 10 ? 3 : 4;
}

} // namespace

void ClearSelection() {
    SelectedTitle = 0;
    SelectedRow = 0;
}

int32_t UnlockedTitlesFor(int32_t e, int32_t m) {
    // One title per 20 emblems up to 100, then one per 10, rounded down: 100 gives 5, 109 still 5,
    // 110 gives 6.
    const int32_t byEmblems = e <= 100 ? e / 20 : (e - 100) / 10 + 5;
    int32_t count = byEmblems + m / 20;
    // The sums alone reach 8 + 3 = 11 at 130 emblems and 60 missions; this adds the twelfth.
    if (e == 130 && m == 60) ++count;
    return count < kTitleCount ? count : kTitleCount;
}

int32_t CountUnlockedTitles() {
    return UnlockedTitlesFor(CollectionCountEmblems(), CountMissionsDone());
}

void LoadYJTexList() {
    const int32_t language = FrameworkTextLanguage;
    // A language outside 1 to 4 falls back to the first archive, which keeps the index inside the
    // table.
    const char* archive = language >= 1 && language <= 4 ? kYJArchives[language] : kYJArchives[0];
    LoadPvm(archive, &g_yjTexList);
}

void ReleaseYJTexList() {
    if (g_yjNames[0].texaddr != nullptr) hxReleaseTexList(&g_yjTexList);
}

TEXLIST* GetYJTexList() {
    return &g_yjTexList;
}

// --- screens -----------------------------------------------------------------------------------------

TAdvertiseBG::TAdvertiseBG(TObject* parent, bool withListPanel) : TObject(parent) {
    name = "TAdvertiseBG";
    // The second row and column start at 255, not 256, so the tiles overlap by one layout pixel.
    Tile(this, kSprBackTile, 0, 0, 256);
    Tile(this, kSprBackTile + 1, 0, 255, 256);
    Tile(this, kSprBackTile + 2, 255, 0, 256);
    Tile(this, kSprBackTile + 3, 255, 255, 256);
    for (int32_t i = 0; i < 4; ++i)
        Tile(this, kSprColumnTile + i, 511,
             static_cast<float>(i == 0   ? 0
                                : i == 1 ? 127
                                : i == 2 ? 255
                                         : 383),
             128);
    if (withListPanel) FramedPanel(this, kListPanel);
}

TAdvertiseHeader::TAdvertiseHeader(TObject* parent) : TObject(parent) {
    name = "TAdvertiseHeader";
    HalfSheet(this, kSprHeader, 64, 320, 64, 256, 128, kBandDepth);
}

TAdvertiseFooter::TAdvertiseFooter(TObject* parent) : TObject(parent) {
    name = "TAdvertiseFooter";
    HalfSheet(this, kSprFooter, 64, 320, 400, 256, 128, kBandDepth);
}

TAdvertiseCtrl::TAdvertiseCtrl(TObject* parent) : TObject(parent) {
    name = "TAdvertiseCtrl";
    new TAdvertiseBG(this, true);
    new TAdvertiseFooter(this);
    new TAdvertiseHeader(this);
    new TAdvertiseSelectButtonCtrl(this);
    new TAdvertiseSelectCursor(this);
}

TAdvertisePadMenuCtrl::TAdvertisePadMenuCtrl(TObject* parent) : TObject(parent) {
    name = "TAdvertisePadMenuCtrl";
    new TAdvertiseBG(this, false);
    new TAdvertiseHeader(this);
    HalfSheet(this, kSprPromptSheet, 200, 328, 412, 128, 64, kFrontDepth);
    FramedPanel(this, kControlsPanel);
    // Guards the table lookup, as the title can be -1. The pictures are chosen once here and do
    // not follow a later change of SelectedTitle.
    const int32_t t = SelectedTitle >= 0 && SelectedTitle < kTitleCount ? SelectedTitle : 0;
    Part(this, kControlsSprites[t][0], 76, 136, 256, 256, kFrontDepth, kWhite)->depthTest = 1;
    Part(this, kControlsSprites[t][1], 332, 136, 256, 256, kFrontDepth, kWhite)->depthTest = 1;
}

// --- rows --------------------------------------------------------------------------------------------

TAdvertiseSelectButtonParts::TAdvertiseSelectButtonParts(TObject* parent, int32_t row)
    : TAdvertiseBase(parent, &g_yjTexList, kSprPlate, 34, kRowTop + kRowStep * static_cast<float>(row), 256,
                     64, kPlateDepth, kPlateBlue, 0, 0, 1, 0.25f) {
    name = "TAdvertiseSelectButtonParts";
    label = Part(this, kLabelSheets[0], 34, 139 + kRowStep * static_cast<float>(row), 256, 64, kLabelDepth,
                 kWhite);
    // Needs label to exist already, since SetLabel writes to it.
    SetLabel(row);
}

// The rows never move; scrolling only changes which label a row shows. Title 5 takes the second
// sheet, 13, and its second quarter, v 0.25 to 0.5. k must not be negative.
void TAdvertiseSelectButtonParts::SetLabel(int32_t k) {
    labelTitle = k;
    const int32_t q = k % 4;
    label->sprite = kLabelSheets[(k / 4) % 3];
    label->u0 = 0;
    label->u1 = 1;
    label->v0 = static_cast<float>(q) / 4;
    label->v1 = static_cast<float>(q + 1) / 4;
}

void TAdvertiseSelectButtonParts::Update() {
    TAdvertiseBase::Update();
    // Only the label of a locked title disappears; its plate is still drawn.
    SetHidden(label, labelTitle >= CountUnlockedTitles());
}

void TAdvertiseSelectButtonParts::Draw() {
    SetDepthCompare(kDepthCompareAlways);
    TAdvertiseBase::DrawBody();
    // Sets the less comparison outright instead of restoring an earlier one, so code drawn
    // afterwards finds that mode.
    SetDepthCompare(kDepthCompareLess);
}

TAdvertiseSelectButtonCtrl::TAdvertiseSelectButtonCtrl(TObject* parent) : TObject(parent) {
    name = "TAdvertiseSelectButtonCtrl";
    for (int32_t r = 0; r < kTitleRows; ++r)
        buttons[r] = new TAdvertiseSelectButtonParts(this, r);
}

void TAdvertiseSelectButtonCtrl::Update() {
    // Keeps the selected title on the middle row where it can: title 5 gives first = 3. The clamps
    // stop the window at both ends of the list.
    int32_t first = SelectedTitle - 2;
    if (first < 0) first = 0;
    if (first > kTitleCount - kTitleRows) first = kTitleCount - kTitleRows;
    for (int32_t r = 0; r < kTitleRows; ++r) {
        buttons[r]->SetLabel(first + r);
        // Resets the plates on each update, so the row that was pulsing before does not keep its
        // last colour.
        buttons[r]->SetColour(kPlateBlue);
    }
    if (SelectedRow >= 0 && SelectedRow < kTitleRows) buttons[SelectedRow]->PulseColour();
}

// --- cursor and explanation --------------------------------------------------------------------------

TAdvertiseExplain::TAdvertiseExplain(TObject* parent, int32_t title) : TObject(parent) {
    name = "TAdvertiseExplain";
    FramedPanel(this, kExplainPanel);
    // title indexes the table unchecked; the page controller passes 0 to kTitleCount - 1.
    left = Part(this, kExplainSprites[title][0], 257, 134, 256, 256, kFrontDepth, kWhite);
    right = Part(this, kExplainSprites[title][1], 513, 134, 256, 256, kFrontDepth, kWhite);
    left->depthTest = 1;
    right->depthTest = 1;
}

TAdvertiseExplainCtrl::TAdvertiseExplainCtrl(TObject* parent) : TObject(parent) {
    name = "TAdvertiseExplainCtrl";
    for (int32_t k = 0; k < kTitleCount; ++k)
        pages[k] = new TAdvertiseExplain(this, k);
}

void TAdvertiseExplainCtrl::Update() {
    // Hiding all pages first means the old page needs no tracking. A selectedPage of -1 leaves
    // them all hidden.
    for (TAdvertiseExplain* page : pages)
        SetHidden(page, true);
    if (selectedPage >= 0 && selectedPage < kTitleCount) SetHidden(pages[selectedPage], false);
}

// The texture ends are 206/256 and 47/256, in step with the 206 x 47 size; change them together.
TAdvertiseSelectCursor::TAdvertiseSelectCursor(TObject* parent)
    : TAdvertiseBase(parent, &g_yjTexList, kSprCursor, 34, kRowTop, 206, 47, kFrontDepth, kWhite, 0, 0,
                     0.8046875f, 0.18359375f) {
    name = "TAdvertiseSelectCursor";
    if (CountUnlockedTitles() > kTitleRows) {
        upArrow = FlatPart(this, 131, 129, 10, 8, kFrontDepth, kArrowRed);
        upArrow->triangle = 1;
        upArrow->pointUp = 1;
        downArrow = FlatPart(this, 131, 385, 10, 8, kFrontDepth, kArrowRed);
        downArrow->triangle = 1;
    }
    explain = new TAdvertiseExplainCtrl(this);
    // Sets the row, page and arrows before the first draw. It has to follow the creation of
    // explain, which Update writes to.
    TAdvertiseSelectCursor::Update();
}

void TAdvertiseSelectCursor::Update() {
    SetHidden(upArrow, false);
    SetHidden(downArrow, false);
    bool moved = false;
    // The pad is ignored while a fade is running.
    if (FadeIdle()) {
        if (PadPressed(0, kFwBtnDown)) {
            ++SelectedTitle;
            moved = true;
        }
        if (PadPressed(0, kFwBtnUp)) {
            --SelectedTitle;
            moved = true;
        }
    }
    if (SelectedTitle < 0) {
        SelectedTitle = 0;
        // An up press on the first title is no move, so it gives no sound or pop. A down press on
        // the last one gets the same result by taking the clamp branch below.
        moved = false;
    }
    const int32_t n = CountUnlockedTitles();
    if (SelectedTitle >= n) {
        // With nothing unlocked this gives -1: no page, no pulsing plate and no cursor.
        SelectedTitle = n - 1;
    } else if (moved) {
        PlayCollectionSE1();
        ResetAnim();
        if (upArrow != nullptr) upArrow->ResetAnim();
        if (downArrow != nullptr) downArrow->ResetAnim();
    }
    explain->selectedPage = SelectedTitle;
    // Comes after ResetAnim, so a pop takes its first step in this same update, and before centreY
    // is replaced below.
    TAdvertiseBase::Update();
    const int32_t s = SelectedTitle;
    const int32_t row = RowOfTitle(s);
    // At title 2 or less the window is at the top of the list, and from title 9 on at its bottom,
    // so there is nothing further to scroll to.
    if (s <= 2) SetHidden(upArrow, true);
    if (s >= 9) SetHidden(downArrow, true);
    SelectedRow = row;
    // The row's plate, placed as the parts are (the layout's distance from the centre scaled).
    const float sy = FrameworkScaleY();
    // The base class would keep the cursor on row 0, because y never changes. The two 240 terms
    // cancel: row 2 at scale 2 gives 230 * 2 = 460, plus half the height, 47, makes 507.
    centreY = ((static_cast<float>(row) * kRowStep + kRowTop) - 240.0f) * sy + 240.0f * sy + h * 0.5f;
}

void TAdvertiseSelectCursor::Draw() {
    if (SelectedTitle >= 0) TAdvertiseBase::DrawBody();
}
