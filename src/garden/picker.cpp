// The creature picker.
#include "garden/picker.h"

#include "gameheap.h"
#include "garden/gardenfile.h"
#include "garden/menukeys.h"
#include "garden/pickerpanels.h"
#include "garden/population.h"
#include "pad.h"
#include "soundqueue.h"
#include "task.h"

#include <cstring>

namespace {

constexpr int32_t kPickerLevel = 2;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kFirstTab = 4;
constexpr int32_t kSecondGardenTab = 5;
constexpr int32_t kThirdGardenTab = 6;
constexpr int32_t kLinkPlayers = 4;
constexpr int32_t kLinkWords = 3;
constexpr int32_t kLinkIdleLevel = 2;

enum : uint32_t {
    kPadCancel = 0x2,
    kPadConfirm = 0x4 | 0x8,
    kPadUp = 0x10,
    kPadDown = 0x20,
    kPadLeft = 0x40,
    kPadRight = 0x80,
    kPadTabLeft = 0x10000,
    kPadTabRight = 0x20000,
};

enum : int32_t {
    kSoundMove = 1,
    kSoundRefuse = 29,
    kSoundBack = 610,
    kSoundChosen = 614,
};

constexpr float kGridX = 184.0f;
constexpr float kGridY = 288.0f;
constexpr float kCardX = 464.0f;
constexpr float kCardY = 250.0f;

PomiPicker* g_picker = nullptr;
int32_t g_pickerState = kPickerStarting;
PomiPickerArt g_art = {};
uint32_t g_linkInput[kLinkPlayers][kLinkWords] = {};
Task* g_linkIdleTask = nullptr;

void PickerFree(Task*) {
    GameFree(g_picker);
    g_picker = nullptr;
}

// The picker ends with a result; the task closes it on its next run.
void End(Task* task, int32_t result) {
    // Nothing is freed here, as al_pickerinput runs on after the call. The result stays in the
    // record until the leave state publishes it, so callers see kPickerClosing first.
    g_picker->result = result;
    task->work->mode = kPickerTaskClose;
}

void LinkIdleExec(Task*) {}
void LinkIdleFree(Task*) {
    g_linkIdleTask = nullptr;
}

} // namespace

PomiPicker* al_getpicker() {
    return g_picker;
}

// A call while a picker exists keeps its record, cursor and mode, and in single mode makes only
// the panels that are gone; the state word goes back to kPickerStarting either way.
void al_pickerstart(int32_t mode) {
    if (g_picker == nullptr) {
        auto* p = static_cast<PomiPicker*>(GameCalloc(1, sizeof(PomiPicker)));
        Task* task = p != nullptr ? CreateTask(kTaskFlagTaskWork, kPickerLevel, al_pickertask) : nullptr;
        if (task == nullptr) {
            GameFree(p);
            g_pickerState = kPickerStarting;
            return;
        }
        // Set before the panels are made: they raise busy through al_pickersetbusy, which does
        // nothing without a record.
        g_picker = p;
        task->destructor = PickerFree;
        p->task = task;
        p->tab = kFirstTab;
        p->secondTab = kFirstTab;
        p->cursorShown = 1;
        p->mode = mode;
    }
    if (mode == kPickerModeSingle) {
        al_creategridpanel(0, al_iscardmounted(), kGridX, kGridY);
        al_createpomicard(kCardX, kCardY);
    }
    g_pickerState = kPickerStarting;
}

int32_t al_getpickerstate() {
    return g_pickerState;
}
void al_setpickerstate(int32_t s) {
    g_pickerState = s;
}
int32_t al_pickerclosing() {
    return g_picker != nullptr ? g_picker->closeRequest : 0;
}
void al_pickerrequestclose() {
    if (g_picker != nullptr) g_picker->closeRequest = 1;
}
// A flag, not a count: a moving panel raises it again on each of its runs, and al_pickertask
// lowers it after each look while it waits for the panels, so finding it down means that no panel
// is moving.
void al_pickersetbusy() {
    if (g_picker != nullptr) g_picker->busy = 1;
}
void al_pickerclearbusy() {
    if (g_picker != nullptr) g_picker->busy = 0;
}
int32_t al_pickerbusy() {
    return g_picker != nullptr ? g_picker->busy : 0;
}
// The button row splits at kPickerBackColumn: columns up to 3 are the back button, higher ones the
// right one. On the grid rows both questions answer 0.
int32_t al_pickeronback() {
    return g_picker != nullptr && g_picker->row == kPickerButtonRow && g_picker->column <= kPickerBackColumn
               ? 1
               : 0;
}
int32_t al_pickeronright() {
    return g_picker != nullptr && g_picker->row == kPickerButtonRow && g_picker->column > kPickerBackColumn
               ? 1
               : 0;
}

void al_setpickerart(TEXLIST* texList, int32_t a, int32_t b, int32_t c) {
    g_art = {texList, a, b, c};
}
const PomiPickerArt& al_getpickerart() {
    return g_art;
}

void al_resetlinkinput() {
    std::memset(g_linkInput, 0, sizeof g_linkInput);
    if (g_linkIdleTask != nullptr && IsTaskLive(g_linkIdleTask) != 0) return;
    g_linkIdleTask = CreateTask(kTaskFlagTaskWork, kLinkIdleLevel, LinkIdleExec);
    if (g_linkIdleTask != nullptr) {
        g_linkIdleTask->destructor = LinkIdleFree;
        KeepTaskPointer(&g_linkIdleTask);
    }
}
const uint32_t* al_getlinkinput(int32_t player) {
    return player >= 0 && player < kLinkPlayers ? g_linkInput[player] : nullptr;
}
void al_setlinkinput(int32_t player, int32_t word, uint32_t buttons) {
    if (player < 0 || player >= kLinkPlayers || word < 0 || word >= kLinkWords) return;
    g_linkInput[player][word] = buttons;
}

void al_pickerinput(Task* task) {
    PomiPicker* p = g_picker;
    if (p == nullptr) return;
    // Garden tabs.
    if (CheckPadPressed(kPlayerPort, kPadTabRight) != 0 && p->tab != kSecondGardenTab) {
        // From tab 6 a press leads to 4 and from 4 to 5, where the press is ignored; the left
        // button mirrors this. tabChanged stays up until GridStep has filled the grid anew.
        p->tab = p->tab == kFirstTab ? kSecondGardenTab : kFirstTab;
        p->tabChanged = 1;
        PlayMenuSound(kSoundMove);
    }
    if (CheckPadPressed(kPlayerPort, kPadTabLeft) != 0 && p->tab != kThirdGardenTab) {
        p->tab = p->tab == kFirstTab ? kThirdGardenTab : kFirstTab;
        p->tabChanged = 1;
        PlayMenuSound(kSoundMove);
    }
    // The cursor.
    if (CheckPadPressed(kPlayerPort, kPadUp) != 0) {
        if (p->row > 0) --p->row;
        PlayMenuSound(kSoundMove);
    }
    if (CheckPadPressed(kPlayerPort, kPadDown) != 0) {
        // A step below row 1 lands on the back button, also from the button row itself, where 3 is
        // set back to 2. The column becomes 3, so a later step up enters row 1 at its last place.
        if (++p->row > 1) {
            p->row = kPickerButtonRow;
            p->column = kPickerBackColumn;
        }
        PlayMenuSound(kSoundMove);
    }
    if (CheckPadPressed(kPlayerPort, kPadLeft) != 0) {
        if (p->column > 0) --p->column;
        PlayMenuSound(kSoundMove);
    }
    if (CheckPadPressed(kPlayerPort, kPadRight) != 0) {
        if (p->column < kPickerBackColumn) ++p->column;
        PlayMenuSound(kSoundMove);
    }
    // Confirm, else cancel.
    if (CheckPadPressed(kPlayerPort, kPadConfirm) != 0) {
        if (p->row == kPickerButtonRow) {
            End(task, kPickerCancelled);
            PlayMenuSound(kSoundBack);
            return;
        }
        // Places count row by row: row 1, column 2 is place 6. An empty place gives null and is
        // refused, with the picker left open.
        PomiRecord* r = al_getgardenpomi(al_iscardmounted(), p->tab, p->row * kPickerColumns + p->column);
        if (r != nullptr) {
            al_setpomislot(0, r);
            End(task, kPickerChosen);
            PlayMenuSound(kSoundChosen);
        } else {
            StopSE(kSoundRefuse);
            PlayMenuSound(kSoundRefuse);
        }
        // A confirm press ends the step, so a cancel in the same run is not looked at.
        return;
    }
    if (CheckPadPressed(kPlayerPort, kPadCancel) != 0) {
        // Cancel takes two presses from the grid: the first moves to the back button, the second
        // ends the picker.
        if (p->row == kPickerButtonRow) {
            End(task, kPickerCancelled);
        } else {
            p->row = kPickerButtonRow;
            p->column = kPickerBackColumn;
        }
        PlayMenuSound(kSoundBack);
    }
}

void al_pickertask(Task* task) {
    PomiPicker* p = g_picker;
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    // A reference to the task's mode byte, so the close state that End writes during
    // al_pickerinput is what the next run finds.
    uint8_t& state = task->work->mode;
    switch (state) {
    case kPickerTaskBuild:
        al_listgardenpomi(0);
        state = kPickerTaskWaitPanels;
        [[fallthrough]];
    case kPickerTaskWaitPanels:
        // The panels raise busy when made and on each run of their opening; the picker opens only
        // after a run in which neither did.
        if (p->busy == 0) state = kPickerTaskOpen;
        p->busy = 0;
        break;
    case kPickerTaskOpen:
        p->tabChanged = 1;
        p->secondTabChanged = 1;
        g_pickerState = kPickerTakingInput;
        state = kPickerTaskInput;
        p->busy = 0;
        [[fallthrough]];
    case kPickerTaskInput:
        al_pickerinput(task);
        break;
    case kPickerTaskWaitClose:
        if (g_pickerState == kPickerClosing) {
            p->closeRequest = 1;
            p->busy = 1;
            state = kPickerTaskLeave;
        }
        break;
    case kPickerTaskClose:
        g_pickerState = kPickerClosing;
        p->closeRequest = 1;
        // Raised here on the panels' behalf: otherwise the leave state could find it down before a
        // panel has seen closeRequest, and remove the picker at once.
        p->busy = 1;
        state = kPickerTaskLeave;
        break;
    case kPickerTaskLeave:
        if (p->busy != 0) {
            p->busy = 0;
            break;
        }
        {
            // Copied out first, since DestroyTask leads to PickerFree, which frees p.
            const int32_t result = p->result;
            DestroyTask(task);
            g_pickerState = result;
        }
        break;
    default:
        break;
    }
}
