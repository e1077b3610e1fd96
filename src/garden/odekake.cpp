#include "garden/odekake.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/gardenadart.h"
#include "content/gardenlands.h"
#include "content/modules.h"
#include "content/odekakeart.h"
#include "content/pomitextures.h"
#include "gameheap.h"
#include "garden/draw2d.h"
#include "garden/garden.h"
#include "garden/gardencamera.h"
#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/gardenpanels.h"
#include "garden/gardenstage.h"
#include "garden/linkmanager.h"
#include "garden/message.h"
#include "garden/namepage.h"
#include "garden/pickerpanels.h"
#include "garden/places.h"
#include "garden/placestate.h"
#include "garden/pomitask.h"
#include "garden/texgroups.h"
#include "garden/text.h"
#include "garden/ticker.h"
#include "garden/window.h"
#include "host/debuglog.h"
#include "lib3d/drawstate.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "render/texreplace.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kStageLevel = 3;
constexpr int32_t kDispatcherLevel = 2;
constexpr int32_t kTexGroup = 1;
constexpr int32_t kMenuMusic = 114;
constexpr int32_t kFarewellMusic = 113;
constexpr int32_t kViewAngle = 12743;
constexpr int32_t kCameraAdjust = 1;
constexpr int32_t kCameraKind = 2;
constexpr int32_t kFirstCursor = 2;
constexpr int32_t kChoiceWait = 61;
constexpr int32_t kFarewellLeaveWait = 31;
constexpr int32_t kAnswerWindow = 0;
constexpr int32_t kAnswerList = 0;
constexpr int32_t kLanguageJapanese = 0;
constexpr char kMenuReplaceKey[] = "odekake_menu";
// Colours (0xRRGGBBAA): the headers' backings of kinds 0 and 4, the labels.
constexpr int32_t kMainHeaderColour = 0x0080B3FF;
constexpr int32_t kFarewellHeaderColour = 0x00BABEFF;
constexpr int32_t kLabelColour = 0x203040FF;
constexpr int32_t kDimLabel = static_cast<int32_t>(0xB0B0B0FFu);

constexpr uint32_t kPadUp = 0x10;
constexpr uint32_t kPadDown = 0x20;
constexpr uint32_t kPadConfirm = 0x4 | 0x8;
constexpr uint32_t kPadCancel = 0x2;
constexpr int32_t kSeMove = 1;
constexpr int32_t kSeBack = 610;
constexpr int32_t kSeChosen = 614;

// Messages.
enum : int32_t {
    MsgYes = 0,
    MsgNo = 1,
    MsgTickerTail = 2,
    MsgFirstDescription = 5,
    MsgNoCreature1 = 8,
    MsgNoCreature2 = 9,
    MsgFarewellFirst = 28,
    MsgFarewellAsk1 = 29,
    MsgFarewellSure1 = 30,
    MsgFarewellAsk2 = 31,
    MsgFarewellGone = 32,
    MsgFarewellLast = 36,
};

// Main page steps.
enum : int32_t {
    MainStart = 0,
    MainBuild = 1,
    MainSettle = 2,
    MainInput = 3,
    MainChosen = 4,
    MainExplain = 5,
    MainLeaving = 6,
    MainSwitch = 7,
};

// Farewell page steps.
enum : int32_t {
    FarewellBuild = 0,
    FarewellSettle = 1,
    FarewellInput = 2,
    FarewellAsk1 = 3,
    FarewellList1 = 4,
    FarewellAnswer1 = 5,
    FarewellAsk2 = 6,
    FarewellList2 = 7,
    FarewellAnswer2 = 8,
    FarewellGone = 9,
    FarewellErase = 10,
    FarewellBackWait = 14,
    FarewellBackSettle = 15,
    FarewellBack = 16,
    FarewellDone = 18,
};

PomiOdekakeMenu* Menu() {
    return GetPomiStageWork().odekakeMenu;
}

const char* MenuListName() {
    return GetScreenSettings().language == kLanguageJapanese ? kOdekakeMenuArchiveJp : kOdekakeMenuArchiveEn;
}

// A picture of the menu list (a word on a clear ground) centred on (cx, cy), w x h, in the colour.
void MenuSprite(uint32_t picture, float cx, float cy, float w, float h, int32_t colour) {
    al_drawodekakesprite(picture, cx, cy, w, h, colour);
}

// The menu's parts: each waits its delay, comes in (slides or grows), fades in, then idles; once the exit
// flag is set it waits, fades out, shrinks and is gone. A part that is not idling keeps the menu busy.
enum : int32_t { PartHeader, PartButton, PartCard, PartPartner, PartPrompts, PartBackStrip };
enum : int32_t {
    PartWaiting,
    PartComing,
    PartFading,
    PartIdle,
    PartExitWait,
    PartLeaving,
    PartShrinking,
    PartGone
};
struct MenuPart {
    int32_t kind, state, timer, delay;
    float x, y;
    float width, target; // grown width, the width it grows to
    float grow;          // the header's growth, the panels' rows as a share of their full height
    float alpha;
    int32_t number; // a button's number
    int32_t pulse;  // the icon's pulse angle
    float glow;
    bool chosen; // a button the page has taken (its chosen set is shown)
};
constexpr size_t kMostParts = 8;
MenuPart g_parts[kMostParts];
size_t g_partCount = 0;
Task* g_cardCreature = nullptr;

constexpr float kHeaderStart = 650.0f;
constexpr float kHeaderRest = 88.0f;
constexpr float kHeaderExitWait = 5.0f;
constexpr float kExitWaitBase = 80.0f;
constexpr float kWidthStep = 20.0f;
constexpr float kFadeIn = 0.05f;
constexpr float kFadeOut = 0.08f;
constexpr float kGrowStep = 0.1f;
constexpr float kPanelRows = 9.0f;
constexpr float kButtonWidth = 184.0f;
constexpr float kPanelWidth = 204.0f;
constexpr float kBackWidth = 80.0f;
constexpr int32_t kButtonPulseStep = 1792;
constexpr int32_t kPartnerPulseStep = 1280;
constexpr int32_t kFullTurn = 0x10000;
constexpr float kButtonPulse = 0.12f, kDimPulse = 0.08f;
constexpr int32_t kChosenFace = static_cast<int32_t>(0xFFF4D0FFu),
                  kChosenRim = static_cast<int32_t>(0xE8A820FFu);
constexpr float kCardX = 160.0f, kPartnerX = 480.0f, kPanelY = 248.0f, kPanelHeight = 240.0f;
constexpr int32_t kClearDepth = 2;
constexpr float kCreatureDx = 76.0f, kCreatureDy = -56.0f, kCreatureDepth = -30.0f;
constexpr int32_t kCreatureHeading = -1820;
constexpr uint32_t kStandStillFlags =
    PomiCollisionOn | PomiMoveByVelocity | PomiBehaviourRuns | PomiFlag80000;

void AddPart(int32_t kind, float x, float y, int32_t delay, float target, int32_t number = 0) {
    if (g_partCount >= kMostParts) return;
    MenuPart& p = g_parts[g_partCount++];
    p = MenuPart{};
    p.kind = kind;
    p.state = PartWaiting;
    p.delay = delay;
    p.x = kind == PartHeader ? kHeaderStart : x;
    p.y = y;
    p.target = target;
    p.number = number;
}

void FreeCardCreature() {
    if (g_cardCreature != nullptr) DestroyTask(g_cardCreature);
    g_cardCreature = nullptr;
}

void ClearParts() {
    g_partCount = 0;
    FreeCardCreature();
}

// The held creature beside its card, standing still.
void MakeCardCreature() {
    FreeCardCreature();
    auto* record = reinterpret_cast<PomiRecord*>(HandheldLinkManagerGetPomiRecord());
    if (record == nullptr) return;
    const VECTOR screen{kCardX + kCreatureDx, kPanelY + kCreatureDy, kCreatureDepth};
    VECTOR at{};
    if (!al_screentoworld(&screen, &at)) return;
    g_cardCreature = CreatePomi(record, 0, &at, kCreatureHeading);
    if (PomiWork* w = al_getpomiwork(g_cardCreature)) w->flags &= ~kStandStillFlags;
    // Its task runs before the menu's dispatcher, so a display of its own would be painted over by the
    // page: the page draws it last instead.
    if (g_cardCreature != nullptr) g_cardCreature->display = nullptr;
}

float Approach(float value, float target, float step) {
    return value < target ? std::fmin(value + step, target) : std::fmax(value - step, target);
}

float Sine(int32_t angle) {
    return std::sin(static_cast<float>(angle) * 6.2831853f / static_cast<float>(kFullTurn));
}

void StepPart(MenuPart& p, const PomiOdekakeMenu* m) {
    const bool header = p.kind == PartHeader;
    if (p.state < PartExitWait && m->exit != 0) {
        p.state = PartExitWait;
        p.timer = 0;
    }
    switch (p.state) {
    case PartWaiting:
        if (p.timer++ >= p.delay) p.state = PartComing;
        break;
    case PartComing:
        if (header) {
            if (p.x >= kHeaderRest) {
                p.x += (kHeaderRest - p.x) * 0.1f - 2.0f;
                break;
            }
            p.grow = Approach(p.grow, 1.0f, kGrowStep);
            if (p.grow >= 1.0f) p.state = PartFading;
            break;
        }
        p.width = Approach(p.width, p.target, kWidthStep);
        p.grow = Approach(p.grow, 1.0f, 1.0f / kPanelRows);
        if (p.width >= p.target && p.grow >= 1.0f) p.state = PartFading;
        break;
    case PartFading:
        p.alpha = Approach(p.alpha, 1.0f, kFadeIn);
        if (p.alpha >= 1.0f) p.state = PartIdle;
        break;
    case PartExitWait:
        if (static_cast<float>(p.timer++) >=
            (header ? kHeaderExitWait : kExitWaitBase - static_cast<float>(p.delay)))
            p.state = PartLeaving;
        break;
    case PartLeaving:
        p.alpha = Approach(p.alpha, 0.0f, kFadeOut);
        if (p.alpha <= 0.0f) p.state = PartShrinking;
        break;
    case PartShrinking:
        if (header) {
            p.grow = Approach(p.grow, 0.0f, kGrowStep);
            p.x += 3.0f - (kHeaderRest - p.x) * 0.08f;
            if (p.x > kHeaderStart) p.state = PartGone;
            break;
        }
        p.width = Approach(p.width, 0.0f, kWidthStep);
        p.grow = Approach(p.grow, 0.0f, 1.0f / kPanelRows);
        if (p.width <= 0.0f && p.grow <= 0.0f) {
            p.state = PartGone;
            if (p.kind == PartCard) FreeCardCreature();
        }
        break;
    default:
        break;
    }
    // The icons' pulses: a button's glows while highlighted, the partner's swings while the cursor is 0.
    if (p.kind == PartButton) {
        p.pulse = (p.pulse + kButtonPulseStep) % kFullTurn;
        p.glow = Approach(p.glow, m->cursor == p.number ? 1.0f : 0.0f, kFadeIn);
    } else if (p.kind == PartPartner) {
        if (m->cursor == 0)
            p.pulse = (p.pulse + kPartnerPulseStep) % kFullTurn;
        else if (p.pulse != 0)
            p.pulse = p.pulse <= kPartnerPulseStep || p.pulse >= kFullTurn - kPartnerPulseStep ? 0
                      : p.pulse < kFullTurn / 2 ? p.pulse - kPartnerPulseStep
                                                : p.pulse + kPartnerPulseStep;
    }
    if (p.state != PartIdle && p.state != PartGone) al_odekakesetbusy();
}

void StepParts(const PomiOdekakeMenu* m) {
    for (size_t i = 0; i < g_partCount; ++i)
        StepPart(g_parts[i], m);
}

MenuPart* FindPart(int32_t kind, int32_t number = 0) {
    for (size_t i = 0; i < g_partCount; ++i)
        if (g_parts[i].kind == kind && (kind != PartButton || g_parts[i].number == number))
            return &g_parts[i];
    return nullptr;
}

// The colour word with its alpha scaled by a part's alpha.
int32_t Faded(int32_t rgba, float alpha) {
    const auto c = static_cast<uint32_t>(rgba);
    const auto a =
        static_cast<uint32_t>(static_cast<float>(c & 0xFFu) * std::fmin(std::fmax(alpha, 0.0f), 1.0f));
    return static_cast<int32_t>((c & 0xFFFFFF00u) | a);
}

// A diamond icon of half-size r centred on (cx, cy).
void Diamond(float cx, float cy, float r, int32_t colour) {
    al_drawtriangle(cx - r, cy, cx, cy - r, cx + r, cy, -1.0f, colour);
    al_drawtriangle(cx - r, cy, cx + r, cy, cx, cy + r, -1.0f, colour);
}

// The page's header at its resting place: the title over its coloured backing.
constexpr float kHeaderY = 66.0f;
constexpr float kHeaderHeight = 48.0f;
constexpr float kHeaderWidth = 464.0f;
constexpr float kTitleWidth = 192.0f;
void DrawHeader(uint32_t title, int32_t backing) {
    const MenuPart* p = FindPart(PartHeader);
    if (p == nullptr || p->state == PartGone || p->state == PartWaiting) return;
    // The backing grows from 0.8 to its full size as the header settles; the title slides with it.
    const float scale = 0.8f + 0.2f * p->grow;
    const float h = kHeaderHeight * scale;
    const float left = p->x;
    const float shown = std::fmax(p->alpha, 0.35f * p->grow);
    al_drawrect(left, left + kHeaderWidth * scale, kHeaderY - h / 2.0f, kHeaderY + h / 2.0f, -1.0f,
                Faded(backing, shown));
    MenuSprite(title, left + 16.0f * p->grow + kTitleWidth / 2.0f, kHeaderY, kTitleWidth, kHeaderHeight,
               Faded(-1, p->alpha));
}

// The main page's ticker in its band: the highlighted button's description, then the tail.
constexpr float kTickerTop = 413.0f;
constexpr float kTickerHeight = 32.0f;
constexpr float kTickerTextInset = 5.0f;
PomiTicker g_ticker{};
bool g_tickerOn = false;

void FillTicker(int32_t cursor) {
    if (!g_tickerOn) return;
    al_tickerclear(&g_ticker);
    for (const int32_t n :
         {MsgFirstDescription + cursor - OdekakeButtonNaming, static_cast<int32_t>(MsgTickerTail)})
        if (const char* text = al_getodekakemessage(n)) al_tickeradd(&g_ticker, text, 0);
}

void StartTicker(int32_t cursor) {
    if (g_tickerOn) al_tickerfree(&g_ticker);
    al_tickerinit(&g_ticker);
    al_tickersetpos(&g_ticker, 0.0f, (kTickerTop + kTickerTextInset), -1.0f);
    al_tickersetsize(&g_ticker, 640.0f, kTickerHeight);
    g_tickerOn = true;
    FillTicker(cursor);
}

void StopTicker() {
    if (g_tickerOn) al_tickerfree(&g_ticker);
    g_tickerOn = false;
}

void Play(int32_t id) {
    PlaySE(id, nullptr, 0, 0);
}

uint32_t Pressed(uint32_t mask) {
    return CheckPadPressed(0, mask);
}

void Say(int32_t n) {
    const char* text = al_getodekakemessage(n);
    if (text != nullptr) al_windowtext(kAnswerWindow, text);
}

void OpenAnswerWindow(float x, float y, float w, float h) {
    al_openwindow(kAnswerWindow, x, y, w, h);
    al_windowshow(kAnswerWindow);
    al_windowerase(kAnswerWindow);
}

void OpenAnswerList() {
    al_inittextlist(kAnswerList, 2, 80.0f, 300.0f, 120.0f);
    const char* yes = al_getodekakemessage(MsgYes);
    const char* no = al_getodekakemessage(MsgNo);
    al_settextlistrow(kAnswerList, 0, yes != nullptr ? yes : "");
    al_settextlistrow(kAnswerList, 1, no != nullptr ? no : "");
    al_settextlistvalue(kAnswerList, 1);
}

void MainPage(PomiOdekakeMenu* m) {
    PomiStageWork& s = GetPomiStageWork();
    ++m->stepCounter;
    switch (m->step) {
    case MainStart:
        al_odekakesetstep(MainBuild);
        break;
    case MainBuild: {
        const int32_t held = HandheldLinkManagerGetPomiRecord() != nullptr ? 1 : 0;
        s.odekakeChoice[0] = held;
        s.odekakeChoice[1] = held;
        s.odekakeChoice[2] = 1;
        ClearParts();
        AddPart(PartHeader, 0.0f, kHeaderY, 0, 0.0f);
        for (int32_t b = OdekakeButtonNaming; b <= OdekakeButtonBack; ++b)
            AddPart(PartButton, 320.0f, 209.0f + 56.0f * static_cast<float>(b - OdekakeButtonNaming),
                    38 + 8 * (b - OdekakeButtonNaming), kButtonWidth, b);
        StartTicker(m->cursor);
        al_odekakesetstep(MainSettle);
        break;
    }
    case MainSettle:
        if (m->busy == 0) al_odekakesetstep(MainInput);
        break;
    case MainInput:
        if (Pressed(kPadUp) != 0) {
            m->cursor = m->cursor == OdekakeButtonNaming ? OdekakeButtonBack : m->cursor - 1;
            FillTicker(m->cursor);
            Play(kSeMove);
        } else if (Pressed(kPadDown) != 0) {
            m->cursor = m->cursor == OdekakeButtonBack ? OdekakeButtonNaming : m->cursor + 1;
            FillTicker(m->cursor);
            Play(kSeMove);
        } else if (Pressed(kPadConfirm) != 0) {
            if (m->cursor == OdekakeButtonBack) {
                al_returntostage();
                Play(kSeBack);
            } else if (s.odekakeChoice[m->cursor - OdekakeButtonNaming] != 0) {
                al_odekakesetexit();
                al_odekakesetnext(m->cursor + 1);
                Play(kSeChosen);
                al_odekakesetstep(MainChosen);
                if (MenuPart* chosen = FindPart(PartButton, m->cursor)) chosen->chosen = true;
            } else {
                OpenAnswerWindow(80.0f, 120.0f, 480.0f, 144.0f);
                Say(MsgNoCreature1);
                al_windowwaitnext(kAnswerWindow);
                Say(MsgNoCreature2);
                al_windowwaitend(kAnswerWindow);
                al_odekakesetstep(MainExplain);
            }
        } else if (Pressed(kPadCancel) != 0) {
            if (m->cursor != OdekakeButtonBack) {
                m->cursor = OdekakeButtonBack;
                FillTicker(m->cursor);
                Play(kSeMove);
            } else {
                al_returntostage();
                Play(kSeBack);
            }
        }
        break;
    case MainChosen:
        if (m->stepCounter >= kChoiceWait) al_odekakesetstep(MainLeaving);
        break;
    case MainExplain:
        if (al_windowbusy(kAnswerWindow) == 0) {
            al_closewindow(kAnswerWindow);
            al_odekakesetstep(MainInput);
        }
        break;
    case MainLeaving:
        if (m->busy == 0) al_odekakesetstep(MainSwitch);
        break;
    case MainSwitch:
        StopTicker();
        ClearParts();
        al_odekakeswitch();
        break;
    default:
        break;
    }
}

// Steps 5 and 8: the second entry (preselected) goes back to the choice, the first on to next.
void Answer(int32_t next) {
    if (al_istextlistactive(kAnswerList) != 0) return;
    const int32_t v = al_gettextlistvalue(kAnswerList);
    al_freetextlist(kAnswerList);
    if (v == 1) {
        al_closewindow(kAnswerWindow);
        al_odekakesetstep(FarewellInput);
    } else {
        al_windowerase(kAnswerWindow);
        al_odekakesetstep(next);
    }
}

void FarewellPage(PomiOdekakeMenu* m) {
    ++m->stepCounter;
    switch (m->step) {
    case FarewellBuild:
        ClearParts();
        AddPart(PartHeader, 0.0f, kHeaderY, 0, 0.0f);
        AddPart(PartCard, kCardX, kPanelY, 20, kPanelWidth);
        AddPart(PartPartner, kPartnerX, kPanelY, 20, kPanelWidth);
        AddPart(PartPrompts, 0.0f, 399.0f, 0, 0.0f);
        AddPart(PartBackStrip, 320.0f, 424.0f, 0, kBackWidth);
        MakeCardCreature();
        SetBGM(kFarewellMusic);
        al_odekakesetstep(FarewellSettle);
        break;
    case FarewellSettle:
        if (m->busy == 0) al_odekakesetstep(FarewellInput);
        break;
    case FarewellInput: {
        if (Pressed(kPadUp) != 0 && m->cursor != 0) {
            m->cursor = 0;
            Play(kSeMove);
        } else if (Pressed(kPadDown) != 0 && m->cursor != 1) {
            m->cursor = 1;
            Play(kSeMove);
        }
        const bool confirm = Pressed(kPadConfirm) != 0;
        const bool cancel = !confirm && Pressed(kPadCancel) != 0;
        if ((confirm || cancel) && m->cursor == 1) {
            al_odekakesetexit();
            SetBGM(kMenuMusic);
            al_odekakesetstep(FarewellBackWait);
        } else if (confirm && m->cursor == 0) {
            al_odekakesetstep(FarewellAsk1);
        } else if (cancel) {
            m->cursor = 1;
            Play(kSeMove);
        }
        break;
    }
    case FarewellAsk1:
        OpenAnswerWindow(80.0f, 96.0f, 480.0f, 196.0f);
        Say(MsgFarewellFirst);
        al_windowwaitnext(kAnswerWindow);
        Say(MsgFarewellAsk1);
        al_odekakesetstep(FarewellList1);
        break;
    case FarewellList1:
    case FarewellList2:
        if (al_windowbusy(kAnswerWindow) == 0) {
            OpenAnswerList();
            al_odekakesetstep(m->step + 1);
        }
        break;
    case FarewellAnswer1:
        Answer(FarewellAsk2);
        break;
    case FarewellAsk2:
        Say(MsgFarewellSure1);
        al_windowwaitnext(kAnswerWindow);
        Say(MsgFarewellAsk2);
        al_odekakesetstep(FarewellList2);
        break;
    case FarewellAnswer2:
        Answer(FarewellGone);
        break;
    case FarewellGone:
        for (int32_t n = MsgFarewellGone; n < MsgFarewellLast; ++n) {
            Say(n);
            al_windowwaitnext(kAnswerWindow);
        }
        Say(MsgFarewellLast);
        al_windowwaitend(kAnswerWindow);
        al_odekakesetstep(FarewellErase);
        break;
    case FarewellErase:
        if (al_windowbusy(kAnswerWindow) != 0) break;
        al_closewindow(kAnswerWindow);
        if (uint8_t* record = HandheldLinkManagerGetPomiRecord()) {
            std::memset(record, 0, kFarewellEraseBytes);
            HandheldLinkManagerClearPomiRecord();
        }
        al_returntostage();
        al_odekakesetstep(FarewellDone);
        break;
    case FarewellBackWait:
        if (m->stepCounter >= kFarewellLeaveWait) al_odekakesetstep(FarewellBackSettle);
        break;
    case FarewellBackSettle:
        if (m->busy == 0) al_odekakesetstep(FarewellBack);
        break;
    case FarewellBack:
        ClearParts();
        al_odekakesetnext(OdekakePageMain);
        al_odekakeswitch();
        break;
    default:
        break;
    }
}

// One piece of the button frame picture: texels [u0, u1) of the row from `v`, over [x0, x1) x [y0, y1).
void FramePiece(float x0, float x1, float y0, float y1, uint32_t u0, uint32_t u1, uint32_t v,
                int32_t colour) {
    if (x1 <= x0) return;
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

// A button frame of three pieces centred on (cx, cy): the rounded left end, the middle stretched to the
// width and the rounded right end, from the rim row or the face row of the menu list's frame picture.
// The ends keep their shape (half the height wide) and share a frame narrower than both.
void ButtonFrame(float cx, float cy, float width, float height, uint32_t row, int32_t colour) {
    if (width <= 0.0f || height <= 0.0f) return;
    TEXLIST* list = GetLinkedTexList(MenuListName());
    if (list == nullptr || TexListNotReady(list) != 0) return;
    SetTexList(list);
    SetTexture(static_cast<int32_t>(OdekakeArtButtonFrame));
    const float end = std::fmin(height / 2.0f, width / 2.0f);
    const float left = cx - width / 2.0f, right = cx + width / 2.0f;
    const float top = cy - height / 2.0f, bottom = cy + height / 2.0f;
    FramePiece(left, left + end, top, bottom, 0, kOdekakeFrameEnd, row, colour);
    FramePiece(left + end, right - end, top, bottom, kOdekakeFrameEnd, kOdekakeFrameWidth - kOdekakeFrameEnd,
               row, colour);
    FramePiece(right - end, right, top, bottom, kOdekakeFrameWidth - kOdekakeFrameEnd, kOdekakeFrameWidth,
               row, colour);
}

constexpr float kButtonHeight = 32.0f;
constexpr float kHighlightInflate = 5.0f; // the highlight frame's reach beyond the button on each side
constexpr int32_t kButtonFace = static_cast<int32_t>(0xE8ECF0FFu), kButtonRim = 0x0070A0FF;
constexpr int32_t kHighlightFace = 0x2090C0FF, kHighlightRim = 0x00507AFF;
constexpr int32_t kDimFace = static_cast<int32_t>(0x909090FFu), kDimRim = 0x5A5A5AFF;

// The main page's three buttons: dimmed without a creature, the cursor's one highlighted.
void DrawMain(const PomiOdekakeMenu* m) {
    const PomiStageWork& s = GetPomiStageWork();
    al_drawrect(0.0f, 640.0f, kTickerTop, (kTickerTop + kTickerHeight), -1.0f, 0x000000FF);
    for (int32_t b = OdekakeButtonNaming; b <= OdekakeButtonBack; ++b) {
        const MenuPart* p = FindPart(PartButton, b);
        if (p == nullptr || p->width <= 0.0f) continue;
        const float y = p->y;
        const float half = p->width / 2.0f;
        const bool on = m->cursor == b;
        const bool dim = s.odekakeChoice[b - OdekakeButtonNaming] == 0;
        const float shown = std::fmax(p->alpha, 0.5f);
        // The chosen set: a gold frame around a light face, the icon still and full.
        const int32_t face = p->chosen ? kChosenFace : dim ? kDimFace : on ? kHighlightFace : kButtonFace;
        const int32_t rim = p->chosen ? kChosenRim : dim ? kDimRim : on ? kHighlightRim : kButtonRim;
        if (on || p->chosen)
            ButtonFrame(p->x, y, p->width + 2.0f * kHighlightInflate,
                        kButtonHeight + 2.0f * kHighlightInflate, kOdekakeFrameRimY,
                        Faded(p->chosen ? kChosenRim : -1, shown));
        ButtonFrame(p->x, y, p->width, kButtonHeight, kOdekakeFrameFaceY, Faded(face, shown));
        ButtonFrame(p->x, y, p->width, kButtonHeight, kOdekakeFrameRimY, Faded(rim, shown));
        // The icon left of the label pulses, harder while the button is highlighted.
        const float scale = p->chosen ? 1.0f + kButtonPulse
                                      : 1.0f + Sine(p->pulse) * p->glow * (dim ? kDimPulse : kButtonPulse);
        if (p->alpha > 0.0f)
            Diamond(p->x - half + 20.0f, y, 9.0f * scale,
                    Faded(p->chosen ? kChosenRim
                          : dim     ? kDimLabel
                          : on      ? static_cast<int32_t>(0xFFE070FFu)
                                    : 0x0080B3FF,
                          p->alpha));
    }
    DrawHeader(OdekakeArtMainTitle, kMainHeaderColour);
    for (int32_t b = OdekakeButtonNaming; b <= OdekakeButtonBack; ++b) {
        const MenuPart* p = FindPart(PartButton, b);
        if (p == nullptr || p->alpha <= 0.0f) continue;
        const bool on = m->cursor == b;
        const bool dim = s.odekakeChoice[b - OdekakeButtonNaming] == 0;
        MenuSprite(OdekakeArtNamingLabel + static_cast<uint32_t>(b - OdekakeButtonNaming), p->x + 8.0f, p->y,
                   128.0f, 32.0f,
                   Faded(p->chosen ? kLabelColour
                         : dim     ? kDimLabel
                         : on      ? -1
                                   : kLabelColour,
                         p->alpha));
    }
    // Last: the text leaves its glyph sheet set.
    if (g_tickerOn) al_tickerdraw(&g_ticker);
}

// A panel's frame growing from its centre: the width grown, the rows as a share of the full height.
void PanelFrame(const MenuPart& p, int32_t colour) {
    const float half = p.width / 2.0f, rows = kPanelHeight * p.grow / 2.0f;
    if (half <= 0.0f || rows <= 0.0f) return;
    al_drawrect(p.x - half - 3.0f, p.x + half + 3.0f, p.y - rows - 3.0f, p.y + rows + 3.0f, -1.0f,
                Faded(0x0080B3FF, std::fmax(p.alpha, 0.5f)));
    al_drawrect(p.x - half, p.x + half, p.y - rows, p.y + rows, -1.0f,
                Faded(colour, std::fmax(p.alpha, 0.5f)));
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
void IconGlyph(const char* code, float cx, float cy, float alpha) {
    PomiText text{};
    al_settextcolor(0, Faded(-1, alpha));
    al_settext(&text, code, 1, 4096);
    const float half = kIconScale * 12.0f;
    al_drawtext(&text, cx - half, cy - half, -1.0f, kIconScale);
    al_freetext(&text);
    al_settextcolor(0, -1);
    al_set2dstates();
}

void DrawFarewell(const PomiOdekakeMenu* m) {
    if (const MenuPart* card = FindPart(PartCard)) {
        PanelFrame(*card, m->cursor == 0 ? 0x6A90B8FF : 0x54789EFF);
        if (card->alpha > 0.0f) {
            al_drawpomicardlayout(reinterpret_cast<const PomiRecord*>(HandheldLinkManagerGetPomiRecord()),
                                  card->x, card->y, card->alpha);
            al_set2dstates();
        }
    }
    if (const MenuPart* partner = FindPart(PartPartner)) {
        PanelFrame(*partner, static_cast<int32_t>(0xE0E0E0FFu));
        // The partner's icon swings while the farewell choice is highlighted.
        const float scale = 0.85f + 0.1f * Sine(partner->pulse);
        if (partner->alpha > 0.0f) {
            Diamond(partner->x, partner->y, 48.0f * scale, Faded(0x0080B3FF, partner->alpha));
            Diamond(partner->x, partner->y, 30.0f * scale,
                    Faded(static_cast<int32_t>(0xFFE070FFu), partner->alpha));
        }
    }
    if (const MenuPart* back = FindPart(PartBackStrip); back != nullptr && back->width > 0.0f) {
        const float half = back->width / 2.0f;
        al_drawrect(back->x - half, back->x + half, back->y - 14.0f, back->y + 14.0f, -1.0f,
                    Faded(m->cursor == 1 ? 0x0080B3FF : 0x808080FF, std::fmax(back->alpha, 0.5f)));
        MenuSprite(OdekakeArtBackLabel, back->x, back->y, 80.0f, 24.0f, Faded(-1, back->alpha));
    }
    DrawHeader(OdekakeArtFarewellTitle, kFarewellHeaderColour);
    if (const MenuPart* prompts = FindPart(PartPrompts); prompts != nullptr && prompts->alpha > 0.0f) {
        // Choose (the confirm buttons) on the left, back on the right.
        IconGlyph(kIconConfirm, 52.0f, prompts->y, prompts->alpha);
        KeyPiece(kGardenAdStartKeyX, kGardenAdStartKeyWidth, 52.0f + 55.0f, prompts->y, prompts->alpha);
        IconGlyph(kIconBack, 472.0f, prompts->y, prompts->alpha);
        KeyPiece(kGardenAdBackKeyX, kGardenAdBackKeyWidth, 472.0f + 55.0f, prompts->y, prompts->alpha);
    }
}

// The background: two layers of tiles drifting across the screen; the upper one shows on the main page.
constexpr float kTileSide = 210.0f;
constexpr float kTileDriftX = -0.4f, kTileDriftY = 0.5f;
struct Backdrop {
    float x, y;
    float upper;
};
Backdrop g_backdrop{0.0f, 0.0f, 0.0f};

void StepBackdrop(int32_t page) {
    g_backdrop.x = std::fmod(g_backdrop.x + kTileDriftX + kTileSide, kTileSide);
    g_backdrop.y = std::fmod(g_backdrop.y + kTileDriftY, kTileSide);
    g_backdrop.upper = Approach(g_backdrop.upper, page == OdekakePageMain ? 1.0f : 0.0f, kFadeIn);
}

void DrawBackdrop() {
    al_drawrect(0.0f, 640.0f, 0.0f, 480.0f, -1.0f, 0x1B3A5CFF);
    for (int32_t row = -1; row * kTileSide < 480.0f; ++row)
        for (int32_t col = -1; col * kTileSide < 640.0f; ++col) {
            const float x = g_backdrop.x + static_cast<float>(col) * kTileSide;
            const float y = g_backdrop.y + static_cast<float>(row) * kTileSide;
            if (((row + col) & 1) == 0) al_drawrect(x, x + kTileSide, y, y + kTileSide, -1.0f, 0x21466EFF);
            if (g_backdrop.upper > 0.0f)
                Diamond(x + kTileSide / 2.0f, y + kTileSide / 2.0f, 34.0f,
                        Faded(0x2A5A8AFF, g_backdrop.upper));
        }
}

void DispatcherDisplay(Task*) {
    const PomiOdekakeMenu* m = Menu();
    if (m == nullptr || DrawsSkipped()) return;
    al_set2dstates();
    SetBlendMode(8, 6);
    DrawBackdrop();
    if (m->page == OdekakePageMain) DrawMain(m);
    if (m->page == OdekakePageFarewell) DrawFarewell(m);
    // The held creature is drawn after the page, in front of all of it.
    if (g_cardCreature != nullptr) {
        ClearTargets(0, nullptr, kClearDepth, 0, 1.0f, 0);
        al_setdepthless();
        al_pomidisplay(g_cardCreature);
    }
    al_setdepthless();
}

void Dispatcher(Task* task) {
    PomiOdekakeMenu* m = Menu();
    if (m == nullptr) return;
    switch (m->page) {
    case OdekakePageNaming:
        DispatcherDisplay(task);
        al_odekakenamepage();
        break;
    case OdekakePageFarewell:
        FarewellPage(m);
        DispatcherDisplay(task);
        break;
    default:
        MainPage(m);
        if (g_tickerOn) al_tickerstep(&g_ticker);
        DispatcherDisplay(task);
        break;
    }
    if (PomiOdekakeMenu* now = Menu()) {
        now->busy = 0;
        // The parts run after the page: what still moves keeps the next frame's page waiting.
        StepParts(now);
        StepBackdrop(now->page);
    }
}

void DispatcherDestroy(Task*) {
    PomiOdekakeMenu* m = Menu();
    if (m == nullptr) return;
    if (m->cleanup != nullptr) m->cleanup();
    StopTicker();
    ClearParts();
    GameFree(m);
    GetPomiStageWork().odekakeMenu = nullptr;
    HandheldLinkManagerStop();
}

void MenuCamera(CameraParam*) {
    CamWork.position = {0.0f, 0.0f, 0.0f};
    CamWork.target = {0.0f, 0.0f, -1.0f};
    CamWork.angle = {0, 0, 0};
    CameraSetViewAngle(kViewAngle);
}

void StageDestroy(Task*) {
    RestoreReplacedTexList(GetLinkedTexList(MenuListName()));
    StopBGM();
    StopVoice();
    al_stoptextlists();
    al_stopwindows();
    al_closemessage();
    al_freeodekakemessages();
    al_releaseadtexlist();
    al_releasetexlists(kTexGroup);
}

void StageExec(Task*) {
    SetPlayerPosition(0, 0.0f, 100.0f, 0.0f);
    DisablePause();
    PomiStageWork& s = GetPomiStageWork();
    if (s.otherGardenCheckPending == 0) return;
    host::OutputDebugText("another: loading done.\n");
    if (al_verifygardencheck(al_getothergardendata()) != 0)
        host::OutputDebugText("another: crc ok.\n");
    else
        std::memset(al_getothergardendata()->bytes, 0, kGardenDataSize);
    s.otherGardenCheckPending = 0;
}

void LoadList(const char* name) {
    al_loadtexlist(name, GetLinkedTexList(name), kTexGroup);
}

void StageSetup(Task* task) {
    // The level start installs its own land after the prologs ran; the menu's goes in here.
    if (LANDTABLE* land = GardenLand(GardenStageOdekake)) SetCurrentLandTable(land);
    StopBGM();
    LoadList("AL_TEX_COMMON");
    LoadList("AL_OBJECT");
    LoadList(MenuListName());
    LoadList(kPomiSpriteFontArchive); // the naming page's glyphs
    al_loadadtexlist();               // the naming page's frame, bands and grid
    ApplyTexListReplacements(GetLinkedTexList(MenuListName()), kMenuReplaceKey);
    CreateBGMTask();
    SetBGM(kMenuMusic);
    al_initstagecommon();
    task->exec = StageExec;
    task->display = nullptr;
    task->destructor = StageDestroy;
    al_freezeplayer();
    al_loadodekakemessages("PomiZR_Message_Odekake");
    al_openmessage();
    al_settextcolor(0, -1);
    al_startwindows();
    al_starttextlists();
    al_initgardencamera();
    CameraSetFuncLocked(MenuCamera, kCameraAdjust, kCameraKind);
    al_odekakecreate();
    GetPomiPlaceState().placePlayerOnMachine = 1;
    GetPomiStageWork().otherGardenCheckPending = al_loadothergarden();
}

} // namespace

void al_odekakesetnext(int32_t page) {
    if (PomiOdekakeMenu* m = Menu()) m->nextPage = page;
}

void al_odekakeswitch() {
    PomiOdekakeMenu* m = Menu();
    if (m == nullptr) return;
    if (m->cleanup != nullptr) m->cleanup();
    m->cleanup = nullptr;
    m->pageRecord = nullptr;
    m->previousPage = m->page;
    m->page = m->nextPage;
    m->step = 0;
    m->stepCounter = 0;
    m->spare = 0;
    m->busy = 0;
    m->cleared = 0;
    m->cursor = kFirstCursor;
    m->exit = 0;
}

int32_t al_odekakegetstep() {
    const PomiOdekakeMenu* m = Menu();
    return m != nullptr ? m->step : -1;
}

void al_odekakesetstep(int32_t step) {
    PomiOdekakeMenu* m = Menu();
    if (m == nullptr) return;
    m->step = step;
    m->stepCounter = 0;
    m->spare = 0;
}

int32_t al_odekakeexiting() {
    const PomiOdekakeMenu* m = Menu();
    return m != nullptr ? m->exit : 0;
}

void al_odekakesetexit() {
    if (PomiOdekakeMenu* m = Menu()) m->exit = 1;
}

int32_t al_odekakebusy() {
    const PomiOdekakeMenu* m = Menu();
    return m != nullptr ? m->busy : -1;
}

void al_odekakesetbusy() {
    if (PomiOdekakeMenu* m = Menu()) m->busy = 1;
}

void al_odekakesetcleanup(void (*cleanup)()) {
    if (PomiOdekakeMenu* m = Menu()) m->cleanup = cleanup;
}

int32_t al_odekakepage() {
    const PomiOdekakeMenu* m = Menu();
    return m != nullptr ? m->page : -1;
}

int32_t al_odekakecursor() {
    const PomiOdekakeMenu* m = Menu();
    return m != nullptr ? m->cursor : -1;
}

Task* al_odekakecreate() {
    PomiStageWork& s = GetPomiStageWork();
    if (s.odekakeMenu != nullptr) return nullptr;
    auto* m = static_cast<PomiOdekakeMenu*>(GameCalloc(1, sizeof(PomiOdekakeMenu)));
    if (m == nullptr) return nullptr;
    Task* task = CreateTask(TaskFlagTaskWork, kDispatcherLevel, Dispatcher);
    if (task == nullptr) {
        GameFree(m);
        return nullptr;
    }
    s.odekakeMenu = m;
    m->dispatcher = task;
    m->cursor = kFirstCursor;
    task->display = nullptr;
    task->destructor = DispatcherDestroy;
    HandheldLinkManagerStart();
    return task;
}

void al_loadodekakemessages(const char* name) {
    al_freeodekakemessages();
    GetPomiPlaceState().odekakeMessages = al_loadmessagefile(name);
}

void al_freeodekakemessages() {
    PomiPlaceState& p = GetPomiPlaceState();
    if (p.odekakeMessages != nullptr) al_freemessagefile(p.odekakeMessages);
    p.odekakeMessages = nullptr;
}

const char* al_getodekakemessage(int32_t n) {
    const PomiMessageFile* file = GetPomiPlaceState().odekakeMessages;
    return file != nullptr ? al_getmessage(file, n) : nullptr;
}

std::string FormatOdekakeTraceField() {
    const PomiOdekakeMenu* m = Menu();
    if (m == nullptr) return "odekake=-";
    char text[64];
    std::snprintf(text, sizeof text, "odekake=%d,%d,%d", m->page, m->step, m->cursor);
    return text;
}

void PomiStgOdekakeProlog() {
    host::OutputDebugText("PomiStgOdekake Prolog\n");
    CreateTask(TaskFlagTaskWork, kStageLevel, StageSetup);
}

void PomiStgOdekakeEpilog() {
    host::OutputDebugText("PomiStgOdekake Epilog\n");
    EnablePause();
}

void al_drawodekakesprite(uint32_t picture, float cx, float cy, float w, float h, int32_t colour) {
    TEXLIST* list = GetLinkedTexList(MenuListName());
    if (list == nullptr || TexListNotReady(list) != 0) return;
    SetTexList(list);
    SetTexture(static_cast<int32_t>(picture));
    SpriteRect r{};
    r.leftX = static_cast<int16_t>((cx - w / 2.0f));
    r.rightX = static_cast<int16_t>((cx + w / 2.0f));
    r.topY = static_cast<int16_t>((cy - h / 2.0f));
    r.bottomY = static_cast<int16_t>((cy + h / 2.0f));
    r.rightU = 4096;
    r.bottomV = 4096;
    al_drawspriterect(&r, colour);
}
