/*
 * Builds, animates and draws the pieces of the going-out menu as tasks. Apart from the background
 * they come from MakePart, which hangs a zeroed record on the task's work3; each frame the task's
 * exec calls Live, which moves the record on through StepLife, and then draws from the result. The
 * controller returned by Menu() supplies page, cursor and exit flag. The ticker and the background
 * bypass Live, are reached through two file-level pointers and last until they are destroyed or
 * the controller is gone. Render states are global, so the drawing code sets the 2D states first
 * and puts them back after text or 3D work.
 */
#include "garden/odekakeparts.h"

#include "content/gardenadart.h"
#include "content/modules.h"
#include "content/odekakeart.h"
#include "gameheap.h"
#include "garden/draw2d.h"
#include "garden/garden.h"
#include "garden/gardenpanels.h"
#include "garden/linkmanager.h"
#include "garden/message.h"
#include "garden/odekake.h"
#include "garden/pickerpanels.h"
#include "garden/placestate.h"
#include "garden/pomitask.h"
#include "garden/text.h"
#include "garden/ticker.h"
#include "lib3d/drawstate.h"
#include "render/Renderer.h"
#include "render/texlist.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kPartLevel = 3;

// Part states.
enum : int32_t {
    // The order matters: StepLife sends a part to the exit when its state is below kPartExitWait,
    // so the states of arriving and resting must stay before that one and the states of leaving
    // after it.
    kPartWaiting,
    kPartComing,
    kPartFading,
    kPartIdle,
    kPartExitWait,
    kPartLeaving,
    kPartShrinking,
    kPartGone,
};

// What a part is; the ticker and the background are there at once and never leave by themselves.
enum : int32_t {
    kPartHeader,
    kPartTicker,
    kPartButton,
    kPartCard,
    kPartPartner,
    kPartPrompts,
    kPartBackStrip
};

// The memory comes zeroed from GameCalloc and no constructor runs, so zero has to be a valid start
// for the fields: a part begins ungrown and transparent. The task owns the record through work3,
// and PartFree releases it.
struct Part {
    // delay counts twice for parts other than the header: as the frames to wait before coming in,
    // and as a deduction from the wait before leaving.
    int32_t kind, state, timer, delay;
    float x, y;
    float width, target; // grown width, the width it grows to
    float grow;          // the header's growth, the panels' rows as a share of their full height
    float alpha;
    int32_t number; // a button's type, a header's kind
    int32_t pulse;  // the icon's pulse angle
    float glow;
    bool chosen;     // a button the page has taken (its chosen set is shown)
    Task* creature;  // the card's creature
    // Initialised only by al_odekakecreateticker and freed only for kPartTicker; in the other
    // kinds it stays zeroed bytes.
    PomiTicker text; // the ticker's
};

struct Backdrop {
    float x, y;
    float upper; // the upper layer's alpha
};

// Both pointers are set at creation and cleared by the task's own destructor, so they do not
// outlive the task whichever way it ends.
Task* g_ticker = nullptr;
Task* g_background = nullptr;

constexpr float kHeaderStart = 650.0f;
constexpr float kHeaderRest = 88.0f;
constexpr float kHeaderY = 66.0f;
constexpr float kHeaderExitWait = 5.0f;
// Frames from the exit flag to the fade-out, less the part's delay. The buttons' delays of 38, 46
// and 54 leave 42, 34 and 26, so the last button to arrive is the first to go; a panel with a
// delay of 20 waits 60.
constexpr float kExitWaitBase = 80.0f;
constexpr float kWidthStep = 20.0f;
constexpr float kFadeIn = 0.05f;
constexpr float kFadeOut = 0.08f;
constexpr float kGrowStep = 0.1f;
constexpr float kPanelRows = 9.0f;
constexpr float kButtonWidth = 184.0f;
constexpr float kPanelWidth = 204.0f;
constexpr float kBackWidth = 80.0f;
constexpr float kButtonX = 320.0f, kFirstButtonY = 209.0f, kButtonPitch = 56.0f;
constexpr int32_t kFirstButtonDelay = 38, kButtonDelayStep = 8;
constexpr float kCardX = 160.0f, kPartnerX = 480.0f, kPanelY = 248.0f, kPanelHeight = 240.0f;
constexpr int32_t kPanelDelay = 20;
constexpr float kPromptsY = 399.0f, kBackStripX = 320.0f, kBackStripY = 424.0f;
constexpr int32_t kButtonPulseStep = 1792;
constexpr int32_t kPartnerPulseStep = 1280;
constexpr float kPartnerIconSide = 128.0f;
// Angles count 65536 to a turn, so a step of 1792 a frame makes a button's pulse last about 37
// frames and a step of 1280 makes the partner's last about 51.
constexpr int32_t kFullTurn = 0x10000;
constexpr float kButtonPulse = 0.12f, kDimPulse = 0.08f;
constexpr int32_t kClearDepth = 2;
constexpr float kCreatureDx = 76.0f, kCreatureDy = -56.0f, kCreatureDepth = -30.0f;
constexpr int32_t kCreatureHeading = -1820;
// MakeCardCreature takes these bits out of the creature's flags; they are not set to make it stand
// still.
constexpr uint32_t kStandStillFlags =
    kPomiCollisionOn | kPomiMoveByVelocity | kPomiBehaviourRuns | kPomiFlag80000;

// Colours (0xRRGGBBAA).
constexpr int32_t kMainHeaderColour = 0x0080B3FF;
constexpr int32_t kFarewellHeaderColour = 0x00BABEFF;
constexpr int32_t kLabelColour = 0x203040FF;
constexpr int32_t kDimLabel = static_cast<int32_t>(0xB0B0B0FFu);
constexpr int32_t kChosenFace = static_cast<int32_t>(0xFFF4D0FFu),
                  kChosenRim = static_cast<int32_t>(0xE8A820FFu);
constexpr int32_t kButtonFace = static_cast<int32_t>(0xE8ECF0FFu), kButtonRim = 0x0070A0FF;
constexpr int32_t kHighlightFace = 0x2090C0FF, kHighlightRim = 0x00507AFF;
constexpr int32_t kDimFace = static_cast<int32_t>(0x909090FFu), kDimRim = 0x5A5A5AFF;
constexpr int32_t kIconColour = 0x0080B3FF, kLitIconColour = static_cast<int32_t>(0xFFE070FFu);

constexpr int32_t kMsgTickerTail = 2;
constexpr int32_t kMsgFirstDescription = 5;

// Null while there is no menu controller. An exec may use the result unchecked only after Live has
// returned a part, because Live has just tested it.
PomiOdekakeMenu* Menu() {
    return GetPomiStageWork().odekakeMenu;
}

Part* PartOf(Task* task) {
    return task != nullptr ? reinterpret_cast<Part*>(task->work3) : nullptr;
}

// Moves by at most one step and lands exactly on the target, which lets StepLife detect the end
// with >= and <=. A width of 180 with target 184 and step 20 becomes 184, not 200.
float Approach(float value, float target, float step) {
    return value < target ? std::fmin(value + step, target) : std::fmax(value - step, target);
}

float Sine(int32_t angle) {
    return std::sin(static_cast<float>(angle) * 6.2831853f / static_cast<float>(kFullTurn));
}

// The colour word with its alpha scaled by a part's alpha.
int32_t Faded(int32_t rgba, float alpha) {
    // Only the lowest byte changes, and the factor is limited to 0..1 first so that the product
    // cannot spill into the colour: 0x3A72A880 at 0.5 becomes 0x3A72A840.
    const auto c = static_cast<uint32_t>(rgba);
    const auto a =
        static_cast<uint32_t>(static_cast<float>(c & 0xFFu) * std::fmin(std::fmax(alpha, 0.0f), 1.0f));
    return static_cast<int32_t>((c & 0xFFFFFF00u) | a);
}

// The life of a part: in, idle, and out once the page ends; false once it is gone.
bool StepLife(Part& p, const PomiOdekakeMenu* m) {
    const bool header = p.kind == kPartHeader;
    // The exit flag cuts in on whatever stage of the arrival was reached, so a part still growing
    // leaves from its present size and opacity. The timer restarts because kPartExitWait counts in
    // the same field as kPartWaiting.
    if (p.state < kPartExitWait && m->exit != 0) {
        p.state = kPartExitWait;
        p.timer = 0;
    }
    switch (p.state) {
    case kPartWaiting:
        // The old timer value is compared, so a delay of 0 passes on the first frame and a delay
        // of 38 on the 39th.
        if (p.timer++ >= p.delay) p.state = kPartComing;
        break;
    case kPartComing:
        if (header) {
            if (p.x >= kHeaderRest) {
                // Each frame covers a tenth of the remaining distance plus 2 units, 650 to 591.8
                // on the first. The fixed 2 carries the header past its rest position; with the
                // tenth alone it would only creep towards it and the growth below would not start.
                p.x += (kHeaderRest - p.x) * 0.1f - 2.0f;
                break;
            }
            p.grow = Approach(p.grow, 1.0f, kGrowStep);
            if (p.grow >= 1.0f) p.state = kPartFading;
            break;
        }
        // Width and rows grow side by side and the slower one decides: a button of 184 takes 10
        // frames for its width and about 9 for its rows. The prompts have a target of 0, so only
        // grow holds back their fade.
        p.width = Approach(p.width, p.target, kWidthStep);
        p.grow = Approach(p.grow, 1.0f, 1.0f / kPanelRows);
        if (p.width >= p.target && p.grow >= 1.0f) p.state = kPartFading;
        break;
    case kPartFading:
        p.alpha = Approach(p.alpha, 1.0f, kFadeIn);
        if (p.alpha >= 1.0f) p.state = kPartIdle;
        break;
    case kPartExitWait:
        if (static_cast<float>(p.timer++) >=
            (header ? kHeaderExitWait : kExitWaitBase - static_cast<float>(p.delay)))
            p.state = kPartLeaving;
        break;
    case kPartLeaving:
        p.alpha = Approach(p.alpha, 0.0f, kFadeOut);
        if (p.alpha <= 0.0f) p.state = kPartShrinking;
        break;
    case kPartShrinking:
        if (header) {
            p.grow = Approach(p.grow, 0.0f, kGrowStep);
            // The step is 3 units plus 8 percent of the distance from the rest position, so the
            // header gathers speed on its way out: at x 188 it moves 11. It is gone once past its
            // starting point.
            p.x += 3.0f - (kHeaderRest - p.x) * 0.08f;
            if (p.x > kHeaderStart) p.state = kPartGone;
            break;
        }
        // A part stopped before it had grown has nothing to shrink and is gone on its first frame
        // here.
        p.width = Approach(p.width, 0.0f, kWidthStep);
        p.grow = Approach(p.grow, 0.0f, 1.0f / kPanelRows);
        if (p.width <= 0.0f && p.grow <= 0.0f) p.state = kPartGone;
        break;
    default:
        break;
    }
    // Tested before the busy call, so a part that is about to be destroyed no longer holds the
    // menu back.
    if (p.state == kPartGone) return false;
    if (p.state != kPartIdle) al_odekakesetbusy();
    return true;
}

// Destructor of a part's task. The card's creature and the ticker's text are reached through the
// record, so they have to go before it is freed. Clearing work3 makes PartOf return null from then
// on.
void PartFree(Task* task) {
    Part* p = PartOf(task);
    if (p == nullptr) return;
    if (p->creature != nullptr) DestroyTask(p->creature);
    if (p->kind == kPartTicker) al_tickerfree(&p->text);
    if (g_ticker == task) g_ticker = nullptr;
    GameFree(p);
    task->work3 = nullptr;
}

// Gives null, with nothing left allocated, when there is no menu, no memory or no task. Callers
// that go on to fill in the record must therefore test the result, which they do through PartOf.
Task* MakePart(TaskFunc exec, int32_t kind, float x, float y, int32_t delay, float target, int32_t number) {
    if (Menu() == nullptr) return nullptr;
    auto* p = static_cast<Part*>(GameCalloc(1, sizeof(Part)));
    Task* task = p != nullptr ? CreateTask(0, kPartLevel, exec) : nullptr;
    if (task == nullptr) {
        GameFree(p);
        return nullptr;
    }
    task->work3 = reinterpret_cast<TaskWork3*>(p);
    task->destructor = PartFree;
    p->kind = kind;
    p->state = kPartWaiting;
    p->delay = delay;
    // The header's start lies to the right of the 640-wide screen and it slides in from there; the
    // x passed by its creator is not used.
    p->x = kind == kPartHeader ? kHeaderStart : x;
    p->y = y;
    p->target = target;
    p->number = number;
    return task;
}

// The common frame of every part's exec: the part, or null when it has gone (and is freed).
Part* Live(Task* task) {
    Part* p = PartOf(task);
    const PomiOdekakeMenu* m = Menu();
    // StepLife comes last because it needs both pointers, and it must run only once a frame, since
    // it advances the timers. After a null return the task has been handed to DestroyTask, so the
    // exec has to leave without touching it or its record.
    if (p == nullptr || m == nullptr || !StepLife(*p, m)) {
        DestroyTask(task);
        return nullptr;
    }
    return p;
}

// Header -------------------------------------------------------------------------------------------------

constexpr float kHeaderHeight = 48.0f;
constexpr float kHeaderWidth = 464.0f;
constexpr float kTitleWidth = 192.0f;

void DrawHeader(const Part& p) {
    if (p.state == kPartWaiting || DrawsSkipped()) return;
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    // The backing grows from 0.8 to its full size as the header settles; the title slides with it.
    const float scale = 0.8f + 0.2f * p.grow;
    const float h = kHeaderHeight * scale;
    // The backing shows at up to 0.35 as it grows, ahead of the title, which waits for alpha. On
    // the way out it remains after the title has faded and thins as grow falls.
    const float shown = std::fmax(p.alpha, 0.35f * p.grow);
    const bool main = p.number == kOdekakeHeaderMain;
    al_drawrect(p.x, p.x + kHeaderWidth * scale, kHeaderY - h / 2.0f, kHeaderY + h / 2.0f, -1.0f,
                Faded(main ? kMainHeaderColour : kFarewellHeaderColour, shown));
    al_drawodekakesprite(main ? OdekakeArtMainTitle : OdekakeArtFarewellTitle,
                         p.x + 16.0f * p.grow + kTitleWidth / 2.0f, kHeaderY, kTitleWidth, kHeaderHeight,
                         Faded(-1, p.alpha));
}

void HeaderExec(Task* task) {
    if (Part* p = Live(task)) DrawHeader(*p);
}

// Ticker band --------------------------------------------------------------------------------------------

constexpr float kTickerTop = 413.0f;
constexpr float kTickerHeight = 32.0f;
constexpr float kTickerTextInset = 5.0f;

// Rebuilds the whole text: first the description, found by the cursor's distance from the naming
// button, then the tail. With naming at 2, a cursor of 3 reads message 6 and then message 2. A
// null message is left out.
void FillTicker(Part& p, int32_t cursor) {
    al_tickerclear(&p.text);
    for (const int32_t n : {kMsgFirstDescription + cursor - kOdekakeButtonNaming, kMsgTickerTail})
        if (const char* text = al_getodekakemessage(n)) al_tickeradd(&p.text, text, 0);
}

void TickerExec(Task* task) {
    // Without Live the ticker neither reacts to the exit flag nor marks the menu busy. It ends
    // when the controller is gone or when al_odekakefreeticker destroys it.
    Part* p = PartOf(task);
    if (p == nullptr || Menu() == nullptr) {
        DestroyTask(task);
        return;
    }
    // Stepped before the skip test, so the text keeps its pace through frames that are not drawn.
    al_tickerstep(&p->text);
    if (DrawsSkipped()) return;
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    al_drawrect(0.0f, 640.0f, kTickerTop, kTickerTop + kTickerHeight, -1.0f, 0x000000FF);
    al_tickerdraw(&p->text);
    al_set2dstates();
}

// Buttons ------------------------------------------------------------------------------------------------

constexpr float kButtonHeight = 32.0f;
constexpr float kHighlightInflate = 5.0f; // the highlight frame's reach beyond the button on each side
constexpr float kIconSide = 24.0f, kIconInset = 22.0f;

// One piece of the button frame picture: texels [u0, u1) of the row from `v`, over [x0, x1) x [y0, y1).
void FramePiece(float x0, float x1, float y0, float y1, uint32_t u0, uint32_t u1, uint32_t v,
                int32_t colour) {
    // A frame no wider than its two ends leaves no room for the middle piece, which is dropped
    // here instead of being drawn as an empty or reversed rectangle.
    if (x1 <= x0) return;
    // Texture coordinates reach 4096 at the picture's far edge. The same factor serves u and v, so
    // the picture must be as high as it is wide, and the whole-number division is exact only if
    // its width divides 4096.
    constexpr int32_t kUnitsPerTexel = 4096 / static_cast<int32_t>(kOdekakeFrameWidth);
    const SpriteRect r{static_cast<int16_t>(x0),
                       static_cast<int16_t>(x1),
                       static_cast<int16_t>(y0),
                       static_cast<int16_t>(y1),
                       static_cast<int16_t>(static_cast<int32_t>(u0) * kUnitsPerTexel),
                       static_cast<int16_t>(static_cast<int32_t>(u1) * kUnitsPerTexel),
                       static_cast<int16_t>(static_cast<int32_t>(v) * kUnitsPerTexel),
                       static_cast<int16_t>(static_cast<int32_t>(v + kOdekakeFramePiece) * kUnitsPerTexel)};
    al_drawspriterect(&r, colour);
}

// The menu list of the text language, made current with the picture; false while it is not loaded.
bool MenuPicture(uint32_t picture) {
    // The list is looked up by name on every call and no pointer is kept, so one that is loaded
    // later, or that belongs to another language, is picked up. The picture becomes the current
    // texture, so call this directly before drawing with it.
    TEXLIST* list = GetLinkedTexList(al_odekakemenulistname());
    if (list == nullptr || TexListNotReady(list) != 0) return false;
    SetTexList(list);
    SetTexture(static_cast<int32_t>(picture));
    return true;
}

// A button frame of three pieces centred on (cx, cy): the rounded left end, the middle stretched to the
// width and the rounded right end, from the rim row or the face row of the menu list's frame picture.
// The ends keep their shape (half the height wide) and share a frame narrower than both.
void ButtonFrame(float cx, float cy, float width, float height, uint32_t row, int32_t colour) {
    if (width <= 0.0f || height <= 0.0f || !MenuPicture(OdekakeArtButtonFrame)) return;
    // A full button of 184 by 32 gets ends of 16 and a middle of 152. On its first growing frame
    // it is 20 wide, so the ends narrow to 10 each and the middle is empty.
    const float end = std::fmin(height / 2.0f, width / 2.0f);
    const float left = cx - width / 2.0f, right = cx + width / 2.0f;
    const float top = cy - height / 2.0f, bottom = cy + height / 2.0f;
    FramePiece(left, left + end, top, bottom, 0, kOdekakeFrameEnd, row, colour);
    FramePiece(left + end, right - end, top, bottom, kOdekakeFrameEnd, kOdekakeFrameWidth - kOdekakeFrameEnd,
               row, colour);
    FramePiece(right - end, right, top, bottom, kOdekakeFrameWidth - kOdekakeFrameEnd, kOdekakeFrameWidth,
               row, colour);
}

// The button's icon, its cell of the menu list's icon picture, side x side centred on (cx, cy).
void ButtonIcon(uint32_t cell, float cx, float cy, float side, int32_t colour) {
    if (!MenuPicture(OdekakeArtIcons)) return;
    // The icons stand side by side in a single row, so a cell takes its share of the picture's
    // width and the full height.
    constexpr int32_t kCellUnits = 4096 / static_cast<int32_t>(OdekakeIconCells);
    const SpriteRect r{static_cast<int16_t>(cx - side / 2.0f),
                       static_cast<int16_t>(cx + side / 2.0f),
                       static_cast<int16_t>(cy - side / 2.0f),
                       static_cast<int16_t>(cy + side / 2.0f),
                       static_cast<int16_t>(static_cast<int32_t>(cell) * kCellUnits),
                       static_cast<int16_t>(static_cast<int32_t>(cell + 1) * kCellUnits),
                       0,
                       4096};
    al_drawspriterect(&r, colour);
}

void DrawButton(const Part& p, const PomiOdekakeMenu* m) {
    if (p.width <= 0.0f || DrawsSkipped()) return;
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    const int32_t type = p.number;
    const bool on = m->cursor == type;
    // The index is not tested here. It relies on al_odekakecreatebutton, which admits only the
    // types from naming to back.
    const bool dim = GetPomiStageWork().odekakeChoice[type - kOdekakeButtonNaming] == 0;
    // The frame is at least half opaque, so it can be seen growing before alpha leaves 0 and
    // shrinking after alpha has returned to 0.
    const float shown = std::fmax(p.alpha, 0.5f);
    // The chosen set: a gold frame around a light face, the icon still and full.
    const int32_t face = p.chosen ? kChosenFace : dim ? kDimFace : on ? kHighlightFace : kButtonFace;
    // Chosen wins over dimmed, and dimmed over highlighted, here and in the icon and label
    // colours. A dimmed button under the cursor therefore stays grey and shows the cursor by its
    // outer frame and its pulse.
    const int32_t rim = p.chosen ? kChosenRim : dim ? kDimRim : on ? kHighlightRim : kButtonRim;
    // Drawn first so that the button itself lies over it. Around a full button it measures 194 by
    // 42.
    if (on || p.chosen)
        ButtonFrame(p.x, p.y, p.width + 2.0f * kHighlightInflate, kButtonHeight + 2.0f * kHighlightInflate,
                    kOdekakeFrameRimY, Faded(p.chosen ? kChosenRim : -1, shown));
    ButtonFrame(p.x, p.y, p.width, kButtonHeight, kOdekakeFrameFaceY, Faded(face, shown));
    ButtonFrame(p.x, p.y, p.width, kButtonHeight, kOdekakeFrameRimY, Faded(rim, shown));
    if (p.alpha <= 0.0f) return;
    // The icon at the left end pulses, harder while the button is highlighted.
    const float scale =
        p.chosen ? 1.0f + kButtonPulse : 1.0f + Sine(p.pulse) * p.glow * (dim ? kDimPulse : kButtonPulse);
    // Icon cells and label pictures are both found by the button's offset from naming, so both
    // sets have to keep the order of the button types.
    ButtonIcon(static_cast<uint32_t>(OdekakeIconNaming + type - kOdekakeButtonNaming),
               p.x - p.width / 2.0f + kIconInset, p.y, kIconSide * scale,
               Faded(p.chosen ? kChosenRim
                     : dim    ? kDimLabel
                     : on     ? kLitIconColour
                              : kIconColour,
                     p.alpha));
    al_drawodekakesprite(OdekakeArtNamingLabel + static_cast<uint32_t>(type - kOdekakeButtonNaming),
                         p.x + 8.0f, p.y, 128.0f, 32.0f,
                         Faded(p.chosen ? kLabelColour
                               : dim    ? kDimLabel
                               : on     ? -1
                                        : kLabelColour,
                               p.alpha));
}

void ButtonExec(Task* task) {
    Part* p = Live(task);
    if (p == nullptr) return;
    const PomiOdekakeMenu* m = Menu();
    // Its pulse glows in while the cursor is on it; the page taking it shows its chosen set.
    p->pulse = (p->pulse + kButtonPulseStep) % kFullTurn;
    // glow is the strength of the pulse. It takes about 20 frames to rise or fall, so the icon
    // eases back to its plain size when the cursor moves away.
    p->glow = Approach(p->glow, m->cursor == p->number ? 1.0f : 0.0f, kFadeIn);
    // chosen is set here and nowhere reset, so the button keeps its gold look through the fade and
    // the shrinking, even if the page or the cursor changes meanwhile.
    if (m->page == kOdekakePageMain && m->step == kOdekakeMainChosen && m->cursor == p->number)
        p->chosen = true;
    DrawButton(*p, m);
}

// Farewell page ------------------------------------------------------------------------------------------

// A panel's frame growing from its centre: the width grown, the rows as a share of the full height.
void PanelFrame(const Part& p, int32_t colour) {
    const float half = p.width / 2.0f, rows = kPanelHeight * p.grow / 2.0f;
    if (half <= 0.0f || rows <= 0.0f) return;
    // The rim is a larger rectangle underneath, of which the face leaves 3 units showing on each
    // side. The floor of 0.5 makes the frame visible while it grows.
    al_drawrect(p.x - half - 3.0f, p.x + half + 3.0f, p.y - rows - 3.0f, p.y + rows + 3.0f, -1.0f,
                Faded(0x0080B3FF, std::fmax(p.alpha, 0.5f)));
    al_drawrect(p.x - half, p.x + half, p.y - rows, p.y + rows, -1.0f,
                Faded(colour, std::fmax(p.alpha, 0.5f)));
}

// The held creature beside its card, standing still. Its task runs after the parts, but the card draws it
// (over the depth the 2D parts wrote), so that it shows with its card.
Task* MakeCardCreature() {
    auto* record = reinterpret_cast<PomiRecord*>(HandheldLinkManagerGetPomiRecord());
    if (record == nullptr) return nullptr;
    // The point is 236 across and 192 down. It is turned into a world position once, at creation,
    // and nothing here places the creature again afterwards.
    const VECTOR screen{kCardX + kCreatureDx, kPanelY + kCreatureDy, kCreatureDepth};
    VECTOR at{};
    if (!al_screentoworld(&screen, &at)) return nullptr;
    Task* creature = CreatePomi(record, 0, &at, kCreatureHeading);
    if (PomiWork* w = al_getpomiwork(creature)) w->flags &= ~kStandStillFlags;
    // With no display function the creature is not drawn in its own task's turn; CardExec calls
    // al_pomidisplay for it instead.
    if (creature != nullptr) creature->display = nullptr;
    return creature;
}

void CardExec(Task* task) {
    Part* p = Live(task);
    if (p == nullptr || DrawsSkipped()) return;
    const PomiOdekakeMenu* m = Menu();
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    PanelFrame(*p, m->cursor == 0 ? 0x6A90B8FF : 0x54789EFF);
    if (p->alpha > 0.0f) {
        al_drawpomicardlayout(reinterpret_cast<const PomiRecord*>(HandheldLinkManagerGetPomiRecord()), p->x,
                              p->y, p->alpha);
        al_set2dstates();
    }
    if (p->creature != nullptr && p->state != kPartWaiting) {
        // Resets depth alone to the far value, 1.0, and leaves the colours, so the creature is
        // tested only against itself and not against the flat panels. The 2D states are set again
        // afterwards for the parts that follow.
        ClearTargets(0, nullptr, kClearDepth, 0, 1.0f, 0);
        al_setdepthless();
        al_pomidisplay(p->creature);
        al_set2dstates();
    }
}

// Off the farewell choice the pulse returns to 0 by the shorter way round and snaps when within
// one step: 20000 falls by 1280 a frame and is 0 after 16 frames, 60000 rises and is 0 after 5.
void PartnerExec(Task* task) {
    Part* p = Live(task);
    if (p == nullptr) return;
    // The partner's icon swings while the farewell choice is highlighted and eases back to rest otherwise.
    if (Menu()->cursor == 0)
        p->pulse = (p->pulse + kPartnerPulseStep) % kFullTurn;
    else if (p->pulse != 0)
        p->pulse = p->pulse <= kPartnerPulseStep || p->pulse >= kFullTurn - kPartnerPulseStep ? 0
                   : p->pulse < kFullTurn / 2 ? p->pulse - kPartnerPulseStep
                                              : p->pulse + kPartnerPulseStep;
    if (DrawsSkipped()) return;
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    PanelFrame(*p, static_cast<int32_t>(0xE0E0E0FFu));
    // The swing is a change of size. At rest the icon is 0.85 of 128, about 109 units, and in
    // motion it goes between 96 and about 122.
    const float scale = 0.85f + 0.1f * Sine(p->pulse);
    if (p->alpha > 0.0f)
        ButtonIcon(OdekakeIconPartner, p->x, p->y, kPartnerIconSide * scale,
                   Faded(Menu()->cursor == 0 ? kIconColour : kDimLabel, p->alpha));
}

// A prompt key from the shop's 2D list's sheet (texels u to u + width of its key row), 28 units high,
// centred on (cx, cy).
void KeyPiece(uint32_t u, uint32_t width, float cx, float cy, float alpha) {
    TEXLIST* list = al_getadtexlist();
    if (list == nullptr || TexListNotReady(list) != 0) return;
    SetTexList(list);
    SetTexture(static_cast<int32_t>(GardenAdSheet));
    constexpr float kKeyHeight = 28.0f;
    constexpr int32_t kUnitsPerTexel = 4096 / static_cast<int32_t>(kGardenAdSheetSide);
    // The width is worked out from the fixed height, so a key keeps the proportions it has on the
    // sheet.
    const float w = kKeyHeight * static_cast<float>(width) / static_cast<float>(kGardenAdKeyHeight);
    const SpriteRect key{
        static_cast<int16_t>(cx - w / 2.0f),
        static_cast<int16_t>(cx + w / 2.0f),
        static_cast<int16_t>(cy - kKeyHeight / 2.0f),
        static_cast<int16_t>(cy + kKeyHeight / 2.0f),
        static_cast<int16_t>(static_cast<int32_t>(u) * kUnitsPerTexel),
        static_cast<int16_t>(static_cast<int32_t>(u + width) * kUnitsPerTexel),
        static_cast<int16_t>(static_cast<int32_t>(kGardenAdKeysY) * kUnitsPerTexel),
        static_cast<int16_t>(static_cast<int32_t>(kGardenAdKeysY + kGardenAdKeyHeight) * kUnitsPerTexel)};
    al_drawspriterect(&key, Faded(-1, alpha));
}

// A pad button's icon from the garden's text font (its two-byte codes), a little enlarged.
constexpr const char* kIconConfirm = "\xFE\x41"; // the A button
constexpr const char* kIconBack = "\xFE\x42";    // the B button
constexpr float kIconScale = 1.25f;
// The text colour is shared state: it is set for this glyph and put back to opaque white, or later
// text would take on the prompts' fading alpha. The text object lives only for this call.
void IconGlyph(const char* code, float cx, float cy, float alpha) {
    PomiText text{};
    al_settextcolor(0, Faded(-1, alpha));
    al_settext(&text, code, 1, 4096);
    // Half of a 24-unit glyph at scale 1.25 is 15, taken off both coordinates to turn the centre
    // into a corner.
    const float half = kIconScale * 12.0f;
    al_drawtext(&text, cx - half, cy - half, -1.0f, kIconScale);
    al_freetext(&text);
    al_settextcolor(0, -1);
    al_set2dstates();
}

void PromptsExec(Task* task) {
    Part* p = Live(task);
    if (p == nullptr || p->alpha <= 0.0f || DrawsSkipped()) return;
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    // Choose (the confirm buttons) on the left, back on the right, each with its word beside it.
    constexpr float kLeft = 52.0f, kRight = 472.0f, kWordOffset = 55.0f;
    IconGlyph(kIconConfirm, kLeft, p->y, p->alpha);
    KeyPiece(kGardenAdStartKeyX, kGardenAdStartKeyWidth, kLeft + kWordOffset, p->y, p->alpha);
    IconGlyph(kIconBack, kRight, p->y, p->alpha);
    KeyPiece(kGardenAdBackKeyX, kGardenAdBackKeyWidth, kRight + kWordOffset, p->y, p->alpha);
}

void BackStripExec(Task* task) {
    Part* p = Live(task);
    if (p == nullptr || p->width <= 0.0f || DrawsSkipped()) return;
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    const float half = p->width / 2.0f;
    // On the farewell page cursor 1 is the back choice, while 0 is the one the card and the
    // partner respond to.
    al_drawrect(p->x - half, p->x + half, p->y - 14.0f, p->y + 14.0f, -1.0f,
                Faded(Menu()->cursor == 1 ? 0x0080B3FF : 0x808080FF, std::fmax(p->alpha, 0.5f)));
    al_drawodekakesprite(OdekakeArtBackLabel, p->x, p->y, 80.0f, 24.0f, Faded(-1, p->alpha));
}

// Background ---------------------------------------------------------------------------------------------

constexpr float kTileSide = 210.0f;
constexpr float kTileDriftX = -0.4f, kTileDriftY = 0.5f;
constexpr int32_t kUpperTileColour = 0x3A72A880;

Backdrop* BackdropOf(Task* task) {
    return task != nullptr ? reinterpret_cast<Backdrop*>(task->work3) : nullptr;
}

void BackgroundExec(Task* task) {
    Backdrop* b = BackdropOf(task);
    const PomiOdekakeMenu* m = Menu();
    if (b == nullptr || m == nullptr) {
        DestroyTask(task);
        return;
    }
    // The drift in x is negative and std::fmod keeps the sign of its first operand, so a whole
    // side is added first: 0 becomes 209.6, not -0.4. The drawing relies on both offsets not being
    // negative.
    b->x = std::fmod(b->x + kTileDriftX + kTileSide, kTileSide);
    b->y = std::fmod(b->y + kTileDriftY, kTileSide);
    b->upper = Approach(b->upper, m->page == kOdekakePageMain ? 1.0f : 0.0f, kFadeIn);
}

// Lowers the flag that creation raised, so the flag follows the task's life however the task ends.
void BackgroundFree(Task* task) {
    if (g_background == task) g_background = nullptr;
    SetRendererFullScreen2DFlag(false);
    GameFree(task->work3);
    task->work3 = nullptr;
}

} // namespace

Task* al_odekakecreateheader(int32_t kind) {
    return MakePart(HeaderExec, kPartHeader, 0.0f, kHeaderY, 0, 0.0f, kind);
}

Task* al_odekakecreateticker(int32_t cursor) {
    // The old ticker is destroyed before the new one is made, so it is gone even when the creation
    // fails.
    al_odekakefreeticker();
    Task* task = MakePart(TickerExec, kPartTicker, 0.0f, kTickerTop, 0, 0.0f, 0);
    Part* p = PartOf(task);
    if (p == nullptr) return nullptr;
    // TickerExec does not call StepLife, so the resting state is given by hand. The text is then
    // initialised before FillTicker clears it and adds to it.
    p->state = kPartIdle;
    al_tickerinit(&p->text);
    al_tickersetpos(&p->text, 0.0f, kTickerTop + kTickerTextInset, -1.0f);
    al_tickersetsize(&p->text, 640.0f, kTickerHeight);
    FillTicker(*p, cursor);
    g_ticker = task;
    KeepTaskPointer(&g_ticker);
    return task;
}

void al_odekakefillticker(int32_t cursor) {
    // Does nothing when no ticker exists.
    if (Part* p = PartOf(g_ticker)) FillTicker(*p, cursor);
}

void al_odekakefreeticker() {
    if (g_ticker != nullptr) DestroyTask(g_ticker);
    g_ticker = nullptr;
}

Task* al_odekakecreatebutton(int32_t type) {
    // Refused here because DrawButton uses the type as an index. For type 3, with naming at 2, the
    // order is 1, which gives a y of 265 and a delay of 46.
    if (type < kOdekakeButtonNaming || type > kOdekakeButtonBack) return nullptr;
    const int32_t order = type - kOdekakeButtonNaming;
    return MakePart(ButtonExec, kPartButton, kButtonX,
                    kFirstButtonY + kButtonPitch * static_cast<float>(order),
                    kFirstButtonDelay + kButtonDelayStep * order, kButtonWidth, type);
}

Task* al_odekakecreatecard() {
    Task* task = MakePart(CardExec, kPartCard, kCardX, kPanelY, kPanelDelay, kPanelWidth, 0);
    // Made only once the card exists, so a failed card leaves no creature without an owner.
    // Without a creature the card is still shown.
    if (Part* p = PartOf(task)) p->creature = MakeCardCreature();
    return task;
}

Task* al_odekakecreatepartner() {
    return MakePart(PartnerExec, kPartPartner, kPartnerX, kPanelY, kPanelDelay, kPanelWidth, 0);
}

Task* al_odekakecreateprompts() {
    return MakePart(PromptsExec, kPartPrompts, 0.0f, kPromptsY, 0, 0.0f, 0);
}

Task* al_odekakecreatebackstrip() {
    return MakePart(BackStripExec, kPartBackStrip, kBackStripX, kBackStripY, 0, kBackWidth, 0);
}

Task* al_odekakecreatebackground() {
    // A second background is refused, whereas a second ticker replaces the first.
    if (Menu() == nullptr || g_background != nullptr) return nullptr;
    auto* b = static_cast<Backdrop*>(GameCalloc(1, sizeof(Backdrop)));
    Task* task = b != nullptr ? CreateTask(0, kPartLevel, BackgroundExec) : nullptr;
    if (task == nullptr) {
        GameFree(b);
        return nullptr;
    }
    task->work3 = reinterpret_cast<TaskWork3*>(b);
    task->destructor = BackgroundFree;
    g_background = task;
    KeepTaskPointer(&g_background);
    SetRendererFullScreen2DFlag(true);
    return task;
}

void al_odekakedrawbackground() {
    const Backdrop* b = BackdropOf(g_background);
    if (b == nullptr || DrawsSkipped()) return;
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    al_drawrect(0.0f, 640.0f, 0.0f, 480.0f, -1.0f, 0x1B3A5CFF);
    // Row and column -1 fill the strip that the drift opens at the top and left: with b->x at 100,
    // column -1 covers -110 to 100.
    for (int32_t row = -1; static_cast<float>(row) * kTileSide < 480.0f; ++row)
        for (int32_t col = -1; static_cast<float>(col) * kTileSide < 640.0f; ++col) {
            const float x = b->x + static_cast<float>(col) * kTileSide;
            const float y = b->y + static_cast<float>(row) * kTileSide;
            if (((row + col) & 1) == 0) al_drawrect(x, x + kTileSide, y, y + kTileSide, -1.0f, 0x21466EFF);
            // While the picture is not loaded the upper layer is left out and the plain squares
            // still show.
            if (b->upper > 0.0f && MenuPicture(OdekakeArtTile)) {
                const SpriteRect r{static_cast<int16_t>(x),
                                   static_cast<int16_t>(x + kTileSide),
                                   static_cast<int16_t>(y),
                                   static_cast<int16_t>(y + kTileSide),
                                   0,
                                   4096,
                                   0,
                                   4096};
                al_drawspriterect(&r, Faded(kUpperTileColour, b->upper));
            }
        }
}
