#include "garden/skillpanel.h"

#include "Advertise/mission.h"
#include "gameheap.h"
#include "garden/gardenstage.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "lib3d/matrix.h"
#include "music.h"
#include "task.h"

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

int32_t RecordTenths(const PomiRecord* r, int32_t i) {
    return (PomiGetU8(r, PomiSkillProgress + i) + 5) / 10;
}
int32_t RecordLevel(const PomiRecord* r, int32_t i) {
    return PomiGetU8(r, PomiSkillLevel + i);
}
int32_t RecordPoints(const PomiRecord* r, int32_t i) {
    return PomiGetU16(r, PomiSkillPoints + 2 * i);
}

void PanelDestroy(Task* task) {
    if (task == g_panel) g_panel = nullptr;
    if (task->work4 != nullptr) {
        GameFree(task->work4->words[0].p);
        task->work4->words[0].p = nullptr;
    }
}

// One frame of the count-up toward the record.
void CountUp(StatusPanel* p) {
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
                    row.gained = static_cast<int16_t>(RecordPoints(r, i) - row.points);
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
    if (++p->shownFrames > kProjectAfter && p->creature != nullptr && p->creature->work != nullptr) {
        VECTOR2 s{};
        hxProjectScreen(nullptr, &p->creature->work->position, &s);
        if (p->recenter == 1) {
            p->shownFrames = 0;
            p->targetX = kHomeX;
            p->recenter = 0;
        }
        if (s.x < 0.0f || s.x > kScreenWidth) {
            p->state = PanelFadingOut;
            if (g_panel == task) g_panel = nullptr;
        }
    }
    p->x += (p->targetX - p->x) * 0.04f;
    if (p->jingleHold > 0) --p->jingleHold;
    for (SkillRow& row : p->rows) {
        if (row.starClock == 0) continue;
        const int32_t i = static_cast<int32_t>(&row - p->rows);
        if (++row.starClock > kStarClockEnd) row.starClock = 0;
        if (row.starClock % 8 == 0 && p->record != nullptr && row.points < RecordPoints(p->record, i))
            ++row.points;
    }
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
    switch (p->state) {
    case PanelOpening:
        p->state = PanelGrowing;
        p->clock = 0;
        [[fallthrough]];
    case PanelGrowing:
        if (++p->size >= kFullSize) p->state = PanelFadingIn;
        break;
    case PanelFadingIn:
        p->alpha += 0.1f;
        if (p->alpha >= 1.0f) {
            p->alpha = 1.0f;
            p->state = PanelShown;
        }
        break;
    case PanelHolding:
    case PanelEnding:
        if (p->clock++ > kHoldFrames) {
            p->state = PanelFadingOut;
            if (g_panel == task) g_panel = nullptr;
        }
        break;
    case PanelFadingOut:
        p->alpha -= 0.1f;
        if (p->alpha <= 0.0f) {
            p->alpha = 0.0f;
            p->state = PanelShrinking;
        }
        break;
    case PanelShrinking:
        if (--p->size <= 0) p->state = PanelGone;
        break;
    case PanelGone:
        DestroyTask(task);
        return;
    default:
        break;
    }
    p->spinA += 608;
    p->spinB += 384;
    if (p->state == PanelShown || p->state == PanelEnding) Shown(task, p);
    if (task->display != nullptr) task->display(task);
}

// The panel is drawn by the garden's 2D sprite pass; nothing shows while a mission card is open.
void PanelDisplay(Task* task) {
    const StatusPanel* p = al_getpanelrecord(task);
    if (p == nullptr || p->state == PanelOpening || IsMissionCardOpen() != 0) return;
}

} // namespace

StatusPanel* al_getpanelrecord(const Task* task) {
    if (task == nullptr || task->destructor != PanelDestroy || task->work4 == nullptr) return nullptr;
    return static_cast<StatusPanel*>(task->work4->words[0].p);
}

Task* al_getstatuspanel() {
    return g_panel;
}

void al_openstatuspanel(Task* creature) {
    al_closestatuspanel(nullptr);
    Task* task = CreateTask(TaskFlagWork4, kPanelLevel, PanelExec);
    if (task == nullptr) return;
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
    if (stage < GardenStageQM || stage > GardenStageJD) return;
    al_openstatuspanel(creature);
    if (StatusPanel* p = al_getpanelrecord(g_panel)) {
        p->x = p->targetX = kHomeX;
        p->recenter = 0;
    }
}

void al_closestatuspanel(Task* task) {
    StatusPanel* p = al_getpanelrecord(g_panel);
    if (p == nullptr || (task != nullptr && p->creature != task)) return;
    p->state = PanelFadingOut;
    g_panel = nullptr;
}

void al_endstatuspanel(Task* task) {
    StatusPanel* p = al_getpanelrecord(g_panel);
    if (p == nullptr || p->creature != task) return;
    p->state = PanelEnding;
    p->clock = 0;
}
