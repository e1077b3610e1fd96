// The stadium entrance stage.
#include "garden/entrance.h"

#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/entranceart.h"
#include "content/modules.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "garden/entrancepanels.h"
#include "garden/garden.h"
#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/linkmanager.h"
#include "garden/menukeys.h"
#include "garden/message.h"
#include "garden/picker.h"
#include "garden/places.h"
#include "garden/placestate.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "garden/raceentry.h"
#include "garden/texgroups.h"
#include "host/debuglog.h"
#include "lib3d/drawstate.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/texreplace.h"
#include "soundqueue.h"
#include "task.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kStageLevel = 5;
constexpr int32_t kTexGroup = 1;
constexpr int32_t kLanguageJapanese = 0;
constexpr int32_t kLanguageFrench = 2;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kEntranceMusic = 115;
constexpr int32_t kPomiLevelMenu = 6;
constexpr int32_t kPomiLevelLineUp = 2;
constexpr int32_t kRaceModes = 3;
constexpr float kNearClip = -1.0f;
constexpr float kFarClip = -5000.0f;

enum : uint32_t {
    kPadCancel = 0x2,
    kPadConfirm = 0x4 | 0x8,
    kPadUp = 0x10,
    kPadDown = 0x20,
};
enum : int32_t {
    kSoundMove = 1,
    kSoundBack = 610,
    kSoundConfirm = 614,
};

// The camera's dolly: from depth 5 down to -11 by 0.05 a frame at height 9, pitched down a little.
constexpr float kCameraHeight = 9.0f;
constexpr float kCameraStartDepth = 5.0f;
constexpr float kCameraEndDepth = -11.0f;
constexpr float kCameraStep = 0.05f;
// Angles run 65536 to a turn: 0xFB00 is 0x500 (1280) short of one, about 7 degrees.
constexpr int32_t kCameraPitch = 0xFB00;
constexpr int32_t kCameraAdjust = 1;

// Holds the result of al_loadothergarden until TestOtherBlock has judged the block and set it back
// to 0, so the check runs once per load.
int32_t g_loadDone = 0;
float g_cameraDepth = kCameraStartDepth;
TEXLIST* g_spriteList = nullptr;

PomiEntranceMenu* Menu() {
    return GetPomiStageWork().entranceMenu;
}

void EntranceCamera(CameraParam*) {
    // From 5 at 0.05 a frame, the 16 units to -11 take about 320 frames; the clamp then holds the
    // camera there.
    g_cameraDepth -= kCameraStep;
    if (g_cameraDepth < kCameraEndDepth) g_cameraDepth = kCameraEndDepth;
    CamWork.position = {0.0f, kCameraHeight, g_cameraDepth};
    CamWork.angle = {kCameraPitch, 0, 0};
}

// Each list goes into the one texture group, which lets al_entrancestagedestroy release them
// together.
TEXLIST* LoadList(const char* name) {
    TEXLIST* list = GetLinkedTexList(name);
    al_loadtexlist(name, list, kTexGroup);
    return list;
}

void LoadTextures() {
    const int32_t lang = GetScreenSettings().language;
    LoadList("AL_TEX_COMMON");
    const char* common = lang == kLanguageJapanese ? "AL_TEX_ENT_COMMON_JP"
                         : lang == kLanguageFrench ? "AL_TEX_ENT_COMMON_FR"
                                                   : "AL_TEX_ENT_COMMON_EN";
    g_spriteList = LoadList(common);
    LoadList(lang == kLanguageJapanese ? "AL_ENT_CHAR_J_TEX" : "AL_ENT_CHAR_E_TEX");
    LoadList(lang == kLanguageJapanese ? "AL_ENT_TITLE_J_TEX" : "AL_ENT_TITLE_E_TEX");
    // The replacements go onto the sheet once it is loaded and are taken off again in
    // al_entrancestagedestroy, before the group is released.
    ApplyTexListReplacements(g_spriteList, "texlist_al_ent_common_tex");
}

// The other garden block, read in the set-up, is tested on the stage's first frame.
void TestOtherBlock() {
    if (g_loadDone == 0) return;
    host::OutputDebugText("al_entrance: loading done.\n");
    GardenData* other = al_getothergardendata();
    // A non-zero answer marks the block valid. A block that fails is zeroed over its whole size,
    // so none of its content stays for later readers.
    if (al_verifygardencheck(other) != 0) {
        host::OutputDebugText("al_entrance: crc ok.\n");
        al_setothergardenvalid();
    } else {
        host::OutputDebugText("al_entrance: crc ng.\n");
        std::memset(other->bytes, 0, kGardenDataSize);
    }
    g_loadDone = 0;
}

// Callers must return at once, because the main task has been given up by then. al_entrancemain
// notices this from the changed exec and skips the child tasks.
void Leave(Task* task) {
    DestroyTask(task);
    al_requeststage(kGardenStageQM);
}

void ModeInput(Task* task, PomiEntranceMenu* m) {
    if (CheckPadPressed(kPlayerPort, kPadUp) != 0) {
        // The cursor runs from 0 to lastModeIndex and wraps at both ends; the last item is the
        // exit.
        m->cursor = m->cursor == 0 ? m->lastModeIndex : m->cursor - 1;
        PlayMenuSound(kSoundMove);
    }
    if (CheckPadPressed(kPlayerPort, kPadDown) != 0) {
        m->cursor = m->cursor == m->lastModeIndex ? 0 : m->cursor + 1;
        PlayMenuSound(kSoundMove);
    }
    if (CheckPadPressed(kPlayerPort, kPadConfirm) != 0) {
        if (m->cursor == m->lastModeIndex) {
            Leave(task);
            return;
        }
        m->result = kEntranceResultConfirmed;
        // Set by hand so that the leave state waits at least a frame, even if no panel has
        // reported yet.
        m->busy = 1;
        PlayMenuSound(kSoundConfirm);
        task->work->mode = kEntranceModeLeave;
    } else if (CheckPadPressed(kPlayerPort, kPadCancel) != 0) {
        if (m->cursor == m->lastModeIndex) {
            Leave(task);
            return;
        }
        // Cancel takes two presses: the first moves to the exit item, the second leaves from it.
        m->cursor = m->lastModeIndex;
        PlayMenuSound(kSoundMove);
    }
}

// Rows 0 to courseCount - 1 are courses, and row courseCount is the way back. With three courses,
// up from 0 gives -1 and becomes 3, and down from 3 gives 4 and becomes 0. Confirming a course and
// taking the back row both lead to kEntranceCourseDone; result tells them apart.
void CourseInput(Task* task, PomiEntranceMenu* m) {
    if (CheckPadPressed(kPlayerPort, kPadUp) != 0) {
        if (--m->cursor < 0) m->cursor = m->courseCount;
        PlayMenuSound(kSoundMove);
        al_setracecourse(m->cursor);
    }
    if (CheckPadPressed(kPlayerPort, kPadDown) != 0) {
        if (++m->cursor > m->courseCount) m->cursor = 0;
        PlayMenuSound(kSoundMove);
        al_setracecourse(m->cursor);
    }
    const bool confirm = CheckPadPressed(kPlayerPort, kPadConfirm) != 0;
    const bool cancel = !confirm && CheckPadPressed(kPlayerPort, kPadCancel) != 0;
    if ((confirm || cancel) && m->cursor == m->courseCount) {
        m->result = kEntranceResultBack;
        m->busy = 1;
        PlayMenuSound(kSoundBack);
        task->work->mode = kEntranceCourseDone;
    } else if (confirm) {
        m->result = kEntranceResultConfirmed;
        m->busy = 1;
        PlayMenuSound(kSoundConfirm);
        task->work->mode = kEntranceCourseDone;
        al_setracecourse(m->cursor);
        al_setbestlevel(m->cursor, al_getracelevel());
    } else if (cancel) {
        m->cursor = m->courseCount;
        PlayMenuSound(kSoundMove);
    }
}

// True once the panels have stopped moving (they write busy again while they move).
bool PanelsDone(PomiEntranceMenu* m) {
    // Reads the flag and clears it in one go. The children run after MainStep and set it again
    // while they move, so a 0 seen on the next frame means a whole round of panels has passed with
    // none moving.
    const bool done = m->busy == 0;
    m->busy = 0;
    return done;
}

// One step of the menu's state machine, kept in the task's mode byte: race modes, then the
// creature picker, then courses, then the line-up. The mode and course pages build their panels,
// wait for them to settle, take input and wait for them to leave. Going back rebuilds the earlier
// page, from courses to the picker and from the picker to the modes.
void MainStep(Task* task, PomiEntranceMenu* m) {
    uint8_t& state = task->work->mode;
    task->work->subMode = 0;
    switch (state) {
    case kEntranceStart:
        al_setpomilevel(kPomiLevelMenu);
        al_createtickertask(task);
        al_createdarkenoverlay();
        for (int32_t n = 0; n < kRaceLanes; ++n)
            al_setpomislot(n, nullptr);
        state = kEntranceModePage;
        m->busy = 0;
        break;
    case kEntranceModePage:
        m->page = kEntrancePageModes;
        m->cursor = 0;
        al_createtitlepanel(task, 0);
        al_createmodeitems(task);
        // Needed for the fall-through: the new panels have not run yet, and with busy at 0 the
        // wait would end before they started to move.
        m->busy = 1;
        state = kEntranceModeWait;
        [[fallthrough]];
    case kEntranceModeWait:
        if (PanelsDone(m)) state = kEntranceModeInput;
        break;
    case kEntranceModeInput:
        m->busy = 0;
        ModeInput(task, m);
        break;
    case kEntranceModeLeave:
        if (PanelsDone(m)) {
            m->result = kEntranceResultNone;
            state = kEntranceCreaturePage;
        }
        break;
    case kEntranceCreaturePage:
        m->page = kEntrancePageCreatures;
        al_createtitlepanel(task, 0);
        al_createsidepanel(task, 20);
        al_pickerstart(kPickerModeSingle);
        al_createpickerbackbutton(task, 178.0f, 393.0f);
        al_entrancetickerreset();
        al_entrancetickeradd(11);
        m->busy = 0;
        state = kEntranceCreatureInput;
        break;
    case kEntranceCreatureInput:
        m->busy = 0;
        // This state reads no pad itself; it watches for the picker's closing and turns the
        // picker's outcome into result. A null picker counts as confirmed.
        if (al_getpickerstate() == kPickerClosing) {
            const PomiPicker* p = al_getpicker();
            m->result = p != nullptr && p->result == kPickerCancelled ? kEntranceResultBack
                                                                      : kEntranceResultConfirmed;
            m->busy = 1;
            state = kEntranceCreatureLeave;
        }
        break;
    case kEntranceCreatureLeave:
        if (PanelsDone(m)) {
            if (al_getpickerstate() == kPickerCancelled) {
                m->result = kEntranceResultNone;
                state = kEntranceModePage;
            } else if (al_getpickerstate() == kPickerChosen) {
                m->result = kEntranceResultNone;
                state = kEntranceCoursePage;
            }
        }
        break;
    case kEntranceCoursePage:
        m->page = kEntrancePageCourses;
        m->cursor = 0;
        al_createsidepanel(task, 30);
        al_setracelevel(0);
        if (al_getracemode() < kRaceModes) al_createcourseitems(task);
        al_setracecourse(0);
        // courseCount is read after al_createcourseitems has had its turn, and serves as the back
        // button's index, the row CourseInput treats as the way back.
        al_createbackbutton(task, 192.0f, 397.0f, m->courseCount);
        al_createinfopanel(task);
        m->courseCountCopy = m->courseCount;
        m->busy = 1;
        state = kEntranceCourseWait;
        break;
    case kEntranceCourseWait:
        if (PanelsDone(m)) state = kEntranceCourseInput;
        break;
    case kEntranceCourseInput:
        m->busy = 0;
        CourseInput(task, m);
        break;
    case kEntranceCourseDone:
        // Makes the test below fail on this pass, so the panels get a round to react before the
        // result is acted on.
        m->busy = 1;
        al_clearcoursegroup(al_getracemode());
        state = kEntranceCourseLeave;
        [[fallthrough]];
    case kEntranceCourseLeave:
        if (!PanelsDone(m)) break;
        if (m->result == kEntranceResultConfirmed) {
            al_setpomilevel(kPomiLevelLineUp);
            al_setupraceentries();
            al_startboard();
            // Cleared for the line-up state, which counts its frames in userWord and notes its
            // request in userByte.
            task->work->userWord = 0;
            task->work->userByte = 0;
            m->result = kEntranceResultStarting;
            al_entrancetickerreset();
            al_entrancetickeradd(8);
            state = kEntranceLineUp;
        } else if (m->result == kEntranceResultBack) {
            m->result = kEntranceResultNone;
            state = kEntranceCreaturePage;
        }
        break;
    case kEntranceLineUp: {
        m->busy = 0;
        // Read as unsigned so that the 16-bit counter keeps growing past 32767: 32768 is stored as
        // -32768 and comes back as 32768.
        const int32_t before = static_cast<uint16_t>(task->work->userWord);
        task->work->userWord = static_cast<int16_t>(before + 1);
        // The work's byte marks the change asked for, so it is asked for once.
        if (task->work->userByte == 0 && before > kLineUpIgnoreFrames &&
            (CheckPadPressed(kPlayerPort, kPadConfirm) != 0 || before + 1 > kLineUpAutoStart)) {
            task->work->userByte = 1;
            al_changestage(kGardenStageRace);
        }
        break;
    }
    default:
        m->busy = 0;
        break;
    }
}

} // namespace

Task* al_getentrancemaintask() {
    const PomiEntranceMenu* m = Menu();
    return m != nullptr ? m->mainTask : nullptr;
}

int32_t al_entranceloadother() {
    g_loadDone = al_loadothergarden();
    return g_loadDone;
}

int32_t al_getentranceloaddone() {
    return g_loadDone;
}

void al_setentrancecamera() {
    // Starts the dolly over at each set-up; the depth outlives the stage and would otherwise still
    // hold the end of the last visit.
    g_cameraDepth = kCameraStartDepth;
    CameraSetFuncLocked(EntranceCamera, kCameraAdjust, kCameraPoseCopy);
}

void al_entrancestagetask(Task* task) {
    // This function is the stage task's exec for one run; swapping in al_entrance here makes the
    // set-up happen once.
    task->exec = al_entrance;
    task->display = nullptr;
    task->destructor = al_entrancestagedestroy;
    // The level start installs its own land after the prologs ran; the lobby's goes in again here.
    SetCurrentLandTable(EntranceLand());
    SetBackgroundColor(0, 0, 0);
    al_initstagecommon();
    al_setentrancecamera();
    LoadTextures();
    al_setentrancesprites();
    al_setpickerart(g_spriteList, 3, 2, 4);
    HandheldLinkManagerStart();
    al_resetlinkinput();
    al_entranceloadother();
    al_createentrancemain();
    al_createsceneryA();
    al_createsceneryB();
    al_createboardtask();
    CreateBGMTask();
    SetBGM(kEntranceMusic);
    SetNearFarClip(kNearClip, kFarClip);
    al_freezeplayer();
}

void al_entrance(Task* task) {
    RunChildTasks(task);
    al_runlatedraws();
    DisablePause();
    al_entrancelamps();
    TestOtherBlock();
    ResetMaterialColor();
}

void al_entrancestagedestroy(Task*) {
    // The replacement is undone while the list is still loaded; the group release comes later, and
    // the pointer is dropped last.
    if (g_spriteList != nullptr) RestoreReplacedTexList(g_spriteList);
    StopBGM();
    StopVoice();
    HandheldLinkManagerStop();
    al_releasetexlists(kTexGroup);
    g_spriteList = nullptr;
}

// Allows one menu at a time: with entranceMenu set it gives null and leaves the running menu
// alone. The pointer is stored after both allocations succeed, so a failure leaves the stage work
// as it was.
Task* al_createentrancemain() {
    PomiStageWork& s = GetPomiStageWork();
    if (s.entranceMenu != nullptr) return nullptr;
    auto* m = static_cast<PomiEntranceMenu*>(GameCalloc(1, sizeof(PomiEntranceMenu)));
    Task* task = m != nullptr ? CreateTask(kTaskFlagTaskWork, kStageLevel, al_entrancemain) : nullptr;
    if (task == nullptr) {
        GameFree(m);
        return nullptr;
    }
    s.entranceMenu = m;
    m->mainTask = task;
    task->destructor = al_entrancemaindestroy;
    m->messages = al_loadmessagefile("PomiZR_Message_Race");
    al_openmessage();
    al_settextcolor(0, -1);
    return task;
}

void al_entrancemain(Task* task) {
    PomiEntranceMenu* m = Menu();
    if (m == nullptr || task->work == nullptr) return;
    // Runs before the children, so panels created in this step get their first turn in the same
    // frame, and their busy mark lands after the state machine has cleared it.
    MainStep(task, m);
    if (task->exec != al_entrancemain) return; // leaving through the exit item
    RunChildTasks(task);
    ResetMaterialColor();
}

void al_entrancemaindestroy(Task* task) {
    // Children go first, while the menu block they write to still exists. The pointer is nulled at
    // the end, so Menu gives null and al_createentrancemain can build a new one.
    FreeChildTasks(task);
    al_releaseoverlay();
    al_closemessage();
    PomiStageWork& s = GetPomiStageWork();
    if (s.entranceMenu != nullptr) {
        al_freemessagefile(s.entranceMenu->messages);
        GameFree(s.entranceMenu);
        s.entranceMenu = nullptr;
    }
}

std::string FormatEntranceTraceField() {
    const PomiEntranceMenu* m = Menu();
    if (m == nullptr || m->mainTask == nullptr || m->mainTask->work == nullptr) return "entrance=-";
    char text[64];
    std::snprintf(text, sizeof text, "entrance=%d,%d,%d,%d", m->mainTask->work->mode, m->page, m->cursor,
                  al_getpickerstate());
    return text;
}

void PomiStgEntranceProlog() {
    host::OutputDebugText("PomiStgEntrance _prolog begin.\n");
    // No art or menu is loaded at this point: al_entrancestagetask does that when the task first
    // runs.
    Task* task = CreateTask(kTaskFlagTaskWork, kStageLevel, al_entrancestagetask);
    (void)task;
    SetCurrentLandTable(EntranceLand());
    host::OutputDebugText("PomiStgEntrance _prolog end.\n");
}

void PomiStgEntranceEpilog() {
    // Undoes the DisablePause that al_entrance repeats each frame.
    EnablePause();
    host::OutputDebugText("PomiStgEntrance _epilog begin.\n");
    host::OutputDebugText("PomiStgEntrance _epilog end.\n");
}
