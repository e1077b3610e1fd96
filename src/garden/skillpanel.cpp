/*
 * Shows a creature's record as a panel whose task steps through a chain of states: it grows, fades
 * in, stays, fades out, shrinks and destroys itself. g_panel names the panel that outside calls
 * act on and is cleared as soon as a fade-out begins, so a new panel can open while the old one is
 * still leaving. The rows hold displayed copies of the values, set equal to the record at opening,
 * so that only later changes are animated step by step.
 */
#include "garden/skillpanel.h"

#include "Advertise/mission.h"
#include "gameheap.h"
#include "garden/gardengauges.h"
#include "garden/gardenstage.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/spritetable.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/sprite2d.h"
#include "music.h"
#include "render/RenderStates.h"
#include "task.h"

#include <cstring>

namespace {

constexpr int32_t kPanelLevel = 3;
constexpr float kHomeX = 120.0f;
constexpr float kHomeY = 216.0f;
constexpr int8_t kFullSize = 5;
constexpr int32_t kHoldFrames = 300;
constexpr int32_t kProjectAfter = 100;
constexpr float kScreenWidth = 640.0f;
constexpr int32_t kStarClockEnd = 1023;
constexpr int32_t kLevelUpJingle = 112;
constexpr int32_t kJingleHold = 240;
constexpr int32_t kCountStep = 20;
constexpr int32_t kCountStart = 60;

Task* g_panel = nullptr;

// Rounds to the nearest tenth: a progress of 94 gives 9, and 95 gives 10.
int32_t RecordTenths(const PomiRecord* r, int32_t i) {
    return (PomiGetU8(r, kPomiSkillProgress + i) + 5) / 10;
}
int32_t RecordLevel(const PomiRecord* r, int32_t i) {
    return PomiGetU8(r, kPomiSkillLevel + i);
}
int32_t RecordPoints(const PomiRecord* r, int32_t i) {
    return PomiGetU16(r, kPomiSkillPoints + 2 * i);
}

// A panel that is fading out may be destroyed after a newer one has opened, so g_panel is cleared
// only when it still names this task.
void PanelDestroy(Task* task) {
    if (task == g_panel) g_panel = nullptr;
    if (task->work4 != nullptr) {
        GameFree(task->work4->words[0].p);
        task->work4->words[0].p = nullptr;
    }
}

// One frame of the count-up toward the record.
void CountUp(StatusPanel* p) {
    // A difference first sets a delay of 60 calls, then rows move by one tenth per step, 20 calls
    // apart. From level 3 with 8 tenths to level 4 with 2, a row goes through 9, 10, level 4 with
    // 0, then 1 and 2; the next step finds nothing to change and stops the count.
    const PomiRecord* r = p->record;
    if (r == nullptr) return;
    if (p->counting != 0) {
        if (--p->countDelay > 0) return;
        bool changed = false;
        for (int32_t i = 0; i < kPanelSkills; ++i) {
            SkillRow& row = p->rows[i];
            if (row.level < RecordLevel(r, i) || row.tenths < RecordTenths(r, i)) {
                changed = true;
                if (++row.tenths > 10) {
                    row.tenths = 0;
                    ++row.level;
                    row.starClock = 1;
                    // The shown points still lag behind the record here, so the difference is what
                    // the climb has yet to add.
                    row.gained = static_cast<int16_t>(RecordPoints(r, i) - row.points);
                    // Several rows can gain a level in one step; the hold lets the first start the
                    // jingle and keeps the others from restarting it for 240 frames.
                    if (p->jingleHold == 0) {
                        PlayBGMOnce(kLevelUpJingle);
                        p->jingleHold = kJingleHold;
                    }
                }
            } else if (row.level == RecordLevel(r, i) && row.tenths > RecordTenths(r, i)) {
                --row.tenths;
                changed = true;
            }
        }
        if (changed)
            p->countDelay = kCountStep;
        else
            p->counting = 0;
        return;
    }
    for (int32_t i = 0; i < kPanelSkills; ++i) {
        if (p->rows[i].level != RecordLevel(r, i) || p->rows[i].tenths != RecordTenths(r, i)) {
            p->counting = 1;
            p->countDelay = kCountStart;
            return;
        }
    }
}

void Shown(Task* task, StatusPanel* p) {
    // The creature's screen position is not tested for the first 100 frames; after that the panel
    // starts to leave once the projected x falls outside 0 to 640.
    if (++p->shownFrames > kProjectAfter && p->creature != nullptr && p->creature->work != nullptr) {
        VECTOR2 s{};
        hxProjectScreen(nullptr, &p->creature->work->position, &s);
        if (p->recenter == 1) {
            p->shownFrames = 0;
            p->targetX = kHomeX;
            p->recenter = 0;
        }
        if (s.x < 0.0f || s.x > kScreenWidth) {
            p->state = kPanelFadingOut;
            if (g_panel == task) g_panel = nullptr;
        }
    }
    // Each frame covers 4% of the distance left, so the panel slows down as it nears the target.
    p->x += (p->targetX - p->x) * 0.04f;
    if (p->jingleHold > 0) --p->jingleHold;
    for (SkillRow& row : p->rows) {
        if (row.starClock == 0) continue;
        const int32_t i = static_cast<int32_t>(&row - p->rows);
        if (++row.starClock > kStarClockEnd) row.starClock = 0;
        // While the row's clock runs, every eighth tick adds one shown point, up to the record's
        // value. The clock outlasts the star and the gain number, which end at tick 120, to leave
        // time for this climb.
        if (row.starClock % 8 == 0 && p->record != nullptr && row.points < RecordPoints(p->record, i))
            ++row.points;
    }
    // Points above the record drop by one per frame and need no running clock.
    for (int32_t i = 0; i < kPanelSkills; ++i)
        if (p->record != nullptr && p->rows[i].points > RecordPoints(p->record, i)) --p->rows[i].points;
    CountUp(p);
}

void PanelExec(Task* task) {
    StatusPanel* p = al_getpanelrecord(task);
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    // Opening falls through to growing, so the first frame already has size 1. Growing takes five
    // frames in all, and a full fade about ten.
    switch (p->state) {
    case kPanelOpening:
        p->state = kPanelGrowing;
        p->clock = 0;
        [[fallthrough]];
    case kPanelGrowing:
        if (++p->size >= kFullSize) p->state = kPanelFadingIn;
        break;
    case kPanelFadingIn:
        p->alpha += 0.1f;
        if (p->alpha >= 1.0f) {
            p->alpha = 1.0f;
            p->state = kPanelShown;
        }
        break;
    case kPanelHolding:
    case kPanelEnding:
        if (p->clock++ > kHoldFrames) {
            p->state = kPanelFadingOut;
            if (g_panel == task) g_panel = nullptr;
        }
        break;
    case kPanelFadingOut:
        p->alpha -= 0.1f;
        if (p->alpha <= 0.0f) {
            p->alpha = 0.0f;
            p->state = kPanelShrinking;
        }
        break;
    case kPanelShrinking:
        if (--p->size <= 0) p->state = kPanelGone;
        break;
    case kPanelGone:
        // Returning here keeps the code below from updating or drawing a task that has just been
        // destroyed.
        DestroyTask(task);
        return;
    default:
        break;
    }
    p->spinA += 608;
    p->spinB += 384;
    if (p->state == kPanelShown || p->state == kPanelEnding) Shown(task, p);
    if (task->display != nullptr) task->display(task);
}

// Drawing: the frame's pieces 40 apart, the rows 40 apart from 96 above the centre, the name above them.
constexpr float kFrameAlpha = 0.4f;
constexpr float kPieceStep = 40.0f;
constexpr float kHalfPiece = 20.0f;
constexpr float kRowLeft = 72.0f;
constexpr float kFirstRow = 96.0f;
constexpr float kNameAbove = 124.0f;
constexpr float kNameSize = 21.0f;
constexpr uint32_t kNameColour = 0xFFFF00; // yellow
constexpr int32_t kNameLength = 7;
// The sprites' view distance: 1, in front of the garden drawn before them.
constexpr float kSpriteDepth = -1.0f;
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kDepthLess = 1;
constexpr int32_t kAtPoint = -1, kCentred = 0, kEnding = 1;
constexpr int32_t kStarFrames = 60, kStarFade = 30, kGainFrames = 120;
constexpr float kStarRise = 0.5f;
constexpr float kLevelDigitScale = 0.75f;
constexpr int32_t kFullTenths = 10;
// Where a row's parts sit from its top-left corner (the row background is 152 x 36).
constexpr float kLabelX = 4.0f, kLabelY = 18.0f;
constexpr float kLevelX = 28.0f, kLevelY = 15.0f, kLevelStep = 12.0f;
constexpr float kPointsX = 92.0f, kPointsY = 1.0f;
constexpr float kGaugeX = 58.0f, kGaugeY = 25.0f, kGaugeWidth = 92.0f, kGaugeHeight = 8.0f;
constexpr float kStarX = 128.0f, kStarY = -4.0f;
constexpr float kPlusX = 96.0f, kGainX = 112.0f, kGainY = -10.0f, kGainStep = 14.0f;

void Sprite(int32_t entry, float x, float y, int32_t ax, int32_t ay, float scale = 1.0f) {
    hxDrawSprite2D(al_gardensprite(entry), x, y, kSpriteDepth, scale, scale, 0, ax, ay);
}

// Keeps the pieces centred on y at every size: size 5 gives f 80 and g 20, so five steps of 40 run
// from y - 100 to y + 100, while size 4 gives 80 and 0 and runs from y - 80 to y + 80.
void DrawFrame(const StatusPanel* p) {
    hxSetSpriteColor(kFrameAlpha, 1.0f, 1.0f, 1.0f);
    const float f = static_cast<float>(p->size / 2) * kPieceStep;
    const float g = (p->size & 1) != 0 ? kHalfPiece : 0.0f;
    const float top = p->y - f - g;
    Sprite(kGardenSpriteFrameTop, p->x, top, kCentred, kEnding);
    for (int32_t k = 0; k < p->size; ++k)
        Sprite(kGardenSpriteFrameMiddle, p->x, top + kPieceStep * static_cast<float>(k), kCentred, kAtPoint);
    Sprite(kGardenSpriteFrameBottom, p->x, p->y + f + g, kCentred, kAtPoint);
}

// Needs a record, which PanelDisplay checks first. At the home position the rows start at x 48,
// and their tops lie at 120, 160, 200, 240 and 280.
void DrawRow(const StatusPanel* p, int32_t i) {
    const SkillRow& row = p->rows[i];
    const float x = p->x - kRowLeft;
    const float y = p->y - kFirstRow + kPieceStep * static_cast<float>(i);
    const float a = p->alpha;
    SetDepthCompare(kDepthLessEqual);
    hxSetSpriteColor(a, 1.0f, 1.0f, 1.0f);
    Sprite(kGardenSpriteRow + i, x, y, kAtPoint, kAtPoint);
    Sprite(kGardenSpriteLevel, x + kLabelX, y + kLabelY, kAtPoint, kAtPoint);
    Sprite(row.level / 10 % 10, x + kLevelX, y + kLevelY, kAtPoint, kAtPoint, kLevelDigitScale);
    Sprite(row.level % 10, x + kLevelX + kLevelStep, y + kLevelY, kAtPoint, kAtPoint, kLevelDigitScale);
    // The points are digit sprites of the sprite font: nothing while the font is not loaded.
    if (al_gardensprite(0) != nullptr)
        al_drawnumber4(row.points, x + kPointsX, y + kPointsY, kAtPoint, kAtPoint, a);
    // While the shown level is behind the record, the gauge gets full for both value and target,
    // whatever row.tenths holds; the counted tenths appear again once the levels match.
    const int32_t target = row.level < RecordLevel(p->record, i) ? kFullTenths : RecordTenths(p->record, i);
    al_drawbargauge(row.level < RecordLevel(p->record, i) ? kFullTenths : row.tenths, target, x + kGaugeX,
                    y + kGaugeY, kGaugeWidth, kGaugeHeight, kAtPoint, kAtPoint, a);
    // The number and the gauge leave the sprite colour white and the depth compare at less.
    SetDepthCompare(kDepthLessEqual);
    // The row's clock picks what is drawn: the star on ticks 1 to 60, then the gain on 61 to 120.
    // The star fades over its last 30 ticks, so at tick 45 it is at half strength and has risen by
    // 22.5.
    const int32_t c = row.starClock;
    if (c >= 1 && c <= kStarFrames) {
        const float fade =
            c > kStarFrames - kStarFade ? static_cast<float>(kStarFrames - c) / kStarFade : 1.0f;
        hxSetSpriteColor(a * fade, 1.0f, 1.0f, 1.0f);
        Sprite(kGardenSpriteStar, x + kStarX, y + kStarY - kStarRise * static_cast<float>(c), kAtPoint,
               kAtPoint);
    } else if (c > kStarFrames && c <= kGainFrames) {
        hxSetSpriteColor(a, 1.0f, 1.0f, 1.0f);
        // The sign is dropped and two digits are kept: 7 shows as 07, and 123 as 23.
        const int32_t gained = (row.gained < 0 ? -row.gained : row.gained) % 100;
        Sprite(kGardenSpritePlus, x + kPlusX, y + kGainY + 4.0f, kAtPoint, kAtPoint);
        Sprite(gained / 10, x + kGainX, y + kGainY, kAtPoint, kAtPoint);
        Sprite(gained % 10, x + kGainX + kGainStep, y + kGainY, kAtPoint, kAtPoint);
    }
}

void DrawName(const StatusPanel* p) {
    // The array is one longer than the copy and starts zeroed, so a name that fills all 7 bytes
    // still ends in a zero.
    char name[kNameLength + 1] = {};
    std::memcpy(name, p->record->bytes + kPomiName, kNameLength);
    // An alpha of 0.5 becomes 127 and lands in the top byte, giving 0x7FFFFF00; the clamp stops a
    // larger value from losing its high bits in the shift.
    const auto alpha = static_cast<uint32_t>(p->alpha * 255.0f);
    al_drawdigits(name, p->x - kRowLeft, p->y - kNameAbove, kNameSize, kNameSize, kAtPoint, kAtPoint,
                  (alpha > 255 ? 255u : alpha) << 24 | kNameColour);
}

// Nothing shows while a mission card is open or draws are skipped.
void PanelDisplay(Task* task) {
    const StatusPanel* p = al_getpanelrecord(task);
    if (p == nullptr || p->state == kPanelOpening || IsMissionCardOpen() != 0 || DrawsSkipped()) return;
    SetDepthCompare(kDepthLessEqual);
    DrawFrame(p);
    // The frame has its own fixed opacity and shows while the panel grows and shrinks; the rows
    // and the name wait for the fade.
    if (p->record != nullptr && p->alpha > 0.01f) {
        for (int32_t i = 0; i < kPanelSkills; ++i)
            DrawRow(p, i);
        hxResetSpriteColor();
        if (al_gardensprite(0) != nullptr) DrawName(p); // the name is in the sprite font too
    }
    hxResetSpriteColor();
    SetDepthCompare(kDepthLess);
}

} // namespace

// The destructor's address serves as the type mark: a task of another kind, or a panel not yet set
// up, gives null instead of a misread work4.
StatusPanel* al_getpanelrecord(const Task* task) {
    if (task == nullptr || task->destructor != PanelDestroy || task->work4 == nullptr) return nullptr;
    return static_cast<StatusPanel*>(task->work4->words[0].p);
}

Task* al_getstatuspanel() {
    return g_panel;
}

void al_openstatuspanel(Task* creature) {
    al_closestatuspanel(nullptr);
    Task* task = CreateTask(kTaskFlagWork4, kPanelLevel, PanelExec);
    if (task == nullptr) return;
    // Zeroed memory is the starting state: kPanelOpening, size 0, alpha 0 and no count running.
    auto* p = static_cast<StatusPanel*>(GameCalloc(1, sizeof(StatusPanel)));
    if (p == nullptr) {
        FreeTask(task);
        return;
    }
    task->work4->words[0].p = p;
    task->destructor = PanelDestroy;
    task->display = PanelDisplay;
    p->x = p->targetX = kHomeX;
    p->y = p->targetY = kHomeY;
    p->creature = creature;
    p->record = al_getrecord(creature);
    if (p->record != nullptr) {
        for (int32_t i = 0; i < kPanelSkills; ++i) {
            p->rows[i].level = static_cast<uint8_t>(RecordLevel(p->record, i));
            p->rows[i].points = static_cast<int16_t>(RecordPoints(p->record, i));
            p->rows[i].tenths = static_cast<uint8_t>(RecordTenths(p->record, i));
        }
    }
    g_panel = task;
    KeepTaskPointer(&g_panel);
}

void al_showstatuspanel(Task* creature) {
    const int32_t stage = al_getstage();
    if (stage < kGardenStageQM || stage > kGardenStageJD) return;
    al_openstatuspanel(creature);
    if (StatusPanel* p = al_getpanelrecord(g_panel)) {
        p->x = p->targetX = kHomeX;
        p->recenter = 0;
    }
}

// Only starts the fade; PanelExec carries on through the shrinking and destroys the task at the
// end.
void al_closestatuspanel(Task* task) {
    StatusPanel* p = al_getpanelrecord(g_panel);
    if (p == nullptr || (task != nullptr && p->creature != task)) return;
    p->state = kPanelFadingOut;
    g_panel = nullptr;
}

// The panel stays in g_panel, so it can still be closed early until the wait runs out.
void al_endstatuspanel(Task* task) {
    StatusPanel* p = al_getpanelrecord(g_panel);
    if (p == nullptr || p->creature != task) return;
    p->state = kPanelEnding;
    p->clock = 0;
}
