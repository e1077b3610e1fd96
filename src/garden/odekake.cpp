/*
 * Sets up the menu stage and runs its pages from one dispatcher task. StageSetup prepares
 * textures, messages and windows, then al_odekakecreate allocates the single PomiOdekakeMenu,
 * which the pages and the al_odekake calls share through the stage work. Per frame the dispatcher
 * draws the background, runs one step of the current page and clears the busy flag, which parts
 * running after it can set again to hold up the next step. A page change calls al_odekakesetnext
 * first and al_odekakeswitch second. The creature's record stays with the link manager: the main
 * page tests for it, the farewell page wipes it.
 */
#include "garden/odekake.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landtable.h"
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
#include "garden/menukeys.h"
#include "garden/message.h"
#include "garden/namepage.h"
#include "garden/odekakeparts.h"
#include "garden/places.h"
#include "garden/placestate.h"
#include "garden/texgroups.h"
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
// Cursor on entry to a page: 2 is the naming button on the main page, but neither of the farewell
// page's choices 0 and 1.
constexpr int32_t kFirstCursor = 2;
// Counted in frames of the current step: al_odekakesetstep zeroes stepCounter and the page raises
// it before testing, so the first frame of a step reads 1 and this wait ends on the 61st.
constexpr int32_t kChoiceWait = 61;
constexpr int32_t kFarewellLeaveWait = 31;
constexpr int32_t kAnswerWindow = 0;
constexpr int32_t kAnswerList = 0;
constexpr int32_t kLanguageJapanese = 0;
constexpr char kMenuReplaceKey[] = "odekake_menu";
constexpr int32_t kSeChosen = 614;

// Messages.
enum : int32_t {
    kMsgYes = 0,
    kMsgNo = 1,
    kMsgTickerTail = 2,
    kMsgFirstDescription = 5,
    kMsgNoCreature1 = 8,
    kMsgNoCreature2 = 9,
    kMsgFarewellFirst = 28,
    kMsgFarewellAsk1 = 29,
    kMsgFarewellSure1 = 30,
    kMsgFarewellAsk2 = 31,
    kMsgFarewellGone = 32,
    kMsgFarewellLast = 36,
};

// Farewell page steps.
enum : int32_t {
    kFarewellBuild = 0,
    kFarewellSettle = 1,
    kFarewellInput = 2,
    kFarewellAsk1 = 3,
    kFarewellList1 = 4,
    kFarewellAnswer1 = 5,
    kFarewellAsk2 = 6,
    kFarewellList2 = 7,
    kFarewellAnswer2 = 8,
    kFarewellGone = 9,
    kFarewellErase = 10,
    kFarewellBackWait = 14,
    kFarewellBackSettle = 15,
    kFarewellBack = 16,
    kFarewellDone = 18,
};

PomiOdekakeMenu* Menu() {
    return GetPomiStageWork().odekakeMenu;
}

// With no message for n the window gets no text; the caller still adds its waits and changes step.
void Say(int32_t n) {
    const char* text = al_getodekakemessage(n);
    if (text != nullptr) al_windowtext(kAnswerWindow, text);
}

void OpenAnswerWindow(float x, float y, float w, float h) {
    al_openwindow(kAnswerWindow, x, y, w, h);
    al_windowshow(kAnswerWindow);
    al_windowerase(kAnswerWindow);
}

// Entry 0 is yes and entry 1 is no, and Answer relies on that order. A missing text becomes an
// empty row, so the list keeps its two entries.
void OpenAnswerList() {
    al_inittextlist(kAnswerList, 2, 80.0f, 300.0f, 120.0f);
    const char* yes = al_getodekakemessage(kMsgYes);
    const char* no = al_getodekakemessage(kMsgNo);
    al_settextlistrow(kAnswerList, 0, yes != nullptr ? yes : "");
    al_settextlistrow(kAnswerList, 1, no != nullptr ? no : "");
    al_settextlistvalue(kAnswerList, 1);
}

void MainPage(PomiOdekakeMenu* m) {
    PomiStageWork& s = GetPomiStageWork();
    ++m->stepCounter;
    switch (m->step) {
    case kOdekakeMainStart:
        al_odekakesetstep(kOdekakeMainBuild);
        break;
    case kOdekakeMainBuild: {
        // Naming and farewell both need a creature, so one test of the record opens or blocks
        // both, while back stays open. The slots are the button types less 2: naming 0, farewell
        // 1, back 2.
        const int32_t held = HandheldLinkManagerGetPomiRecord() != nullptr ? 1 : 0;
        s.odekakeChoice[0] = held;
        s.odekakeChoice[1] = held;
        s.odekakeChoice[2] = 1;
        al_odekakecreateheader(kOdekakeHeaderMain);
        al_odekakecreateticker(m->cursor);
        for (int32_t b = kOdekakeButtonNaming; b <= kOdekakeButtonBack; ++b)
            al_odekakecreatebutton(b);
        al_odekakesetstep(kOdekakeMainSettle);
        break;
    }
    case kOdekakeMainSettle:
        // busy still holds what the parts reported after the last dispatcher run, so input starts
        // only once a frame has passed in which no part was moving.
        if (m->busy == 0) al_odekakesetstep(kOdekakeMainInput);
        break;
    case kOdekakeMainInput:
        if (MenuPressed(kMenuPadUp) != 0) {
            // The cursor wraps within 2 to 4: Up from naming (2) goes to back (4), and Down from
            // back returns to naming.
            m->cursor = m->cursor == kOdekakeButtonNaming ? kOdekakeButtonBack : m->cursor - 1;
            al_odekakefillticker(m->cursor);
            PlayMenuSound(kMenuSeMove);
        } else if (MenuPressed(kMenuPadDown) != 0) {
            m->cursor = m->cursor == kOdekakeButtonBack ? kOdekakeButtonNaming : m->cursor + 1;
            al_odekakefillticker(m->cursor);
            PlayMenuSound(kMenuSeMove);
        } else if (MenuPressed(kMenuPadConfirm) != 0) {
            if (m->cursor == kOdekakeButtonBack) {
                al_returntostage();
                PlayMenuSound(kMenuSeBack);
            } else if (s.odekakeChoice[m->cursor - kOdekakeButtonNaming] != 0) {
                al_odekakesetexit();
                // The page numbers lie one above the button types: naming 2 leads to page 3,
                // farewell 3 to page 4, so the two enums must change together. The page is only
                // stored here; the change itself waits for kOdekakeMainSwitch.
                al_odekakesetnext(m->cursor + 1);
                PlayMenuSound(kSeChosen);
                al_odekakesetstep(kOdekakeMainChosen);
            } else {
                // The window plays both messages over later frames; kOdekakeMainExplain waits
                // until it is idle, closes it and gives input back with the cursor where it was.
                OpenAnswerWindow(80.0f, 120.0f, 480.0f, 144.0f);
                Say(kMsgNoCreature1);
                al_windowwaitnext(kAnswerWindow);
                Say(kMsgNoCreature2);
                al_windowwaitend(kAnswerWindow);
                al_odekakesetstep(kOdekakeMainExplain);
            }
        } else if (MenuPressed(kMenuPadCancel) != 0) {
            // Cancel on another button only moves to back; it takes a second press there to leave
            // the stage.
            if (m->cursor != kOdekakeButtonBack) {
                m->cursor = kOdekakeButtonBack;
                al_odekakefillticker(m->cursor);
                PlayMenuSound(kMenuSeMove);
            } else {
                al_returntostage();
                PlayMenuSound(kMenuSeBack);
            }
        }
        break;
    case kOdekakeMainChosen:
        // Two conditions hold up the switch: at least 61 frames here, then a clear busy flag in
        // kOdekakeMainLeaving.
        if (m->stepCounter >= kChoiceWait) al_odekakesetstep(kOdekakeMainLeaving);
        break;
    case kOdekakeMainExplain:
        if (al_windowbusy(kAnswerWindow) == 0) {
            al_closewindow(kAnswerWindow);
            al_odekakesetstep(kOdekakeMainInput);
        }
        break;
    case kOdekakeMainLeaving:
        if (m->busy == 0) al_odekakesetstep(kOdekakeMainSwitch);
        break;
    case kOdekakeMainSwitch:
        al_odekakefreeticker();
        al_odekakeswitch();
        break;
    default:
        break;
    }
}

// Steps 5 and 8: the second entry (preselected) goes back to the choice, the first on to next.
void Answer(int32_t next) {
    // A list that is still active means no decision yet, so the step simply runs again next frame.
    if (al_istextlistactive(kAnswerList) != 0) return;
    const int32_t v = al_gettextlistvalue(kAnswerList);
    al_freetextlist(kAnswerList);
    if (v == 1) {
        al_closewindow(kAnswerWindow);
        al_odekakesetstep(kFarewellInput);
    } else {
        // The window stays open and is only emptied, because steps 6 and 9 write their messages
        // into it without opening it again.
        al_windowerase(kAnswerWindow);
        al_odekakesetstep(next);
    }
}

// The page asks twice before it erases: steps 3 to 5 put the first question, list the answers and
// read the choice, and 6 to 8 do the same for the second. No at either one returns to step 2 with
// the record untouched; two yes answers lead through 9 to the erasing in 10. Steps 14 to 16 are
// the way back to the main page.
void FarewellPage(PomiOdekakeMenu* m) {
    ++m->stepCounter;
    switch (m->step) {
    case kFarewellBuild:
        al_odekakecreateheader(kOdekakeHeaderFarewell);
        al_odekakecreatecard();
        al_odekakecreatepartner();
        al_odekakecreateprompts();
        al_odekakecreatebackstrip();
        SetBGM(kFarewellMusic);
        al_odekakesetstep(kFarewellSettle);
        break;
    case kFarewellSettle:
        if (m->busy == 0) al_odekakesetstep(kFarewellInput);
        break;
    case kFarewellInput: {
        // With the cursor at 2, as al_odekakeswitch leaves it, confirm does nothing and cancel
        // moves to 1. The move is handled before the confirm test, so Up and confirm in the same
        // frame act on the new cursor.
        if (MenuPressed(kMenuPadUp) != 0 && m->cursor != 0) {
            m->cursor = 0;
            PlayMenuSound(kMenuSeMove);
        } else if (MenuPressed(kMenuPadDown) != 0 && m->cursor != 1) {
            m->cursor = 1;
            PlayMenuSound(kMenuSeMove);
        }
        const bool confirm = MenuPressed(kMenuPadConfirm) != 0;
        const bool cancel = !confirm && MenuPressed(kMenuPadCancel) != 0;
        // On choice 1 confirm and cancel both go back to the main page, and the menu music returns
        // at once, before the parts have left.
        if ((confirm || cancel) && m->cursor == 1) {
            al_odekakesetexit();
            SetBGM(kMenuMusic);
            al_odekakesetstep(kFarewellBackWait);
        } else if (confirm && m->cursor == 0) {
            al_odekakesetstep(kFarewellAsk1);
        } else if (cancel) {
            m->cursor = 1;
            PlayMenuSound(kMenuSeMove);
        }
        break;
    }
    case kFarewellAsk1:
        OpenAnswerWindow(80.0f, 96.0f, 480.0f, 196.0f);
        Say(kMsgFarewellFirst);
        al_windowwaitnext(kAnswerWindow);
        Say(kMsgFarewellAsk1);
        al_odekakesetstep(kFarewellList1);
        break;
    case kFarewellList1:
    case kFarewellList2:
        if (al_windowbusy(kAnswerWindow) == 0) {
            OpenAnswerList();
            // Each list step lies just before its answer step: 4 goes to 5 and 7 goes to 8.
            al_odekakesetstep(m->step + 1);
        }
        break;
    case kFarewellAnswer1:
        Answer(kFarewellAsk2);
        break;
    case kFarewellAsk2:
        Say(kMsgFarewellSure1);
        al_windowwaitnext(kAnswerWindow);
        Say(kMsgFarewellAsk2);
        al_odekakesetstep(kFarewellList2);
        break;
    case kFarewellAnswer2:
        Answer(kFarewellGone);
        break;
    case kFarewellGone:
        // Messages 32 to 35 are each followed by a next-wait; 36 stands outside the loop because
        // it takes the end-wait.
        for (int32_t n = kMsgFarewellGone; n < kMsgFarewellLast; ++n) {
            Say(n);
            al_windowwaitnext(kAnswerWindow);
        }
        Say(kMsgFarewellLast);
        al_windowwaitend(kAnswerWindow);
        al_odekakesetstep(kFarewellErase);
        break;
    case kFarewellErase:
        if (al_windowbusy(kAnswerWindow) != 0) break;
        al_closewindow(kAnswerWindow);
        // The bytes are wiped before the link manager drops its record, since the wipe needs the
        // pointer it hands out. Without a record the step just leaves the stage. Afterwards the
        // machine in the garden finds no record to release.
        if (uint8_t* record = HandheldLinkManagerGetPomiRecord()) {
            std::memset(record, 0, kFarewellEraseBytes);
            HandheldLinkManagerClearPomiRecord();
        }
        al_returntostage();
        // Step 18 has no case of its own, so the page idles until the stage ends and the erasing
        // does not run again.
        al_odekakesetstep(kFarewellDone);
        break;
    case kFarewellBackWait:
        if (m->stepCounter >= kFarewellLeaveWait) al_odekakesetstep(kFarewellBackSettle);
        break;
    case kFarewellBackSettle:
        if (m->busy == 0) al_odekakesetstep(kFarewellBack);
        break;
    case kFarewellBack:
        al_odekakesetnext(kOdekakePageMain);
        al_odekakeswitch();
        break;
    default:
        break;
    }
}

void Dispatcher(Task*) {
    PomiOdekakeMenu* m = Menu();
    if (m == nullptr) return;
    // The background goes down first: the parts, which run after the dispatcher, draw over it.
    al_odekakedrawbackground();
    // Values other than naming and farewell run the main page; this includes 0, the page a zeroed
    // controller starts on.
    switch (m->page) {
    case kOdekakePageNaming:
        al_odekakenamepage();
        break;
    case kOdekakePageFarewell:
        FarewellPage(m);
        break;
    default:
        MainPage(m);
        break;
    }
    // The parts step after the page: what still moves keeps the next frame's page waiting.
    if (PomiOdekakeMenu* now = Menu()) now->busy = 0;
}

void DispatcherDestroy(Task*) {
    PomiOdekakeMenu* m = Menu();
    if (m == nullptr) return;
    // The cleanup runs while the controller still exists, so it can use pageRecord and the
    // controller operations, which do nothing once the pointer in the stage work is null.
    if (m->cleanup != nullptr) m->cleanup();
    al_odekakefreeticker();
    GameFree(m);
    // The parts find no controller and free themselves.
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
    // The replaced textures are put back before the group that LoadList filled is released. The
    // controller is not freed here, as the dispatcher task has its own destructor.
    RestoreReplacedTexList(GetLinkedTexList(al_odekakemenulistname()));
    StopBGM();
    StopVoice();
    al_stoptextlists();
    al_stopwindows();
    al_closemessage();
    al_freeodekakemessages();
    al_releaseadtexlist();
    al_releasetexlists(kTexGroup);
}

// Pins player 0 at height 100 and keeps pause off on each frame until PomiStgOdekakeEpilog turns
// pause on again. The other garden's block is tested only while the flag is set, and clearing the
// flag keeps the test to one run per load. A block that fails is zeroed over its whole size.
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

// Runs once, as the task's first exec, because it puts StageExec in its own place. Textures,
// messages and windows come before al_odekakecreate, since the pages use them.
void StageSetup(Task* task) {
    // The level start installs its own land after the prologs ran; the menu's goes in here.
    if (LANDTABLE* land = GardenLand(kGardenStageOdekake)) SetCurrentLandTable(land);
    StopBGM();
    LoadList("AL_TEX_COMMON");
    LoadList("AL_OBJECT");
    LoadList(al_odekakemenulistname());
    LoadList(kPomiSpriteFontArchive); // the naming page's glyphs
    al_loadadtexlist();               // the naming page's frame, bands and grid
    ApplyTexListReplacements(GetLinkedTexList(al_odekakemenulistname()), kMenuReplaceKey);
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
    // Left for the garden place: the machine there reads the flag, stands the player on its plate
    // and clears it.
    GetPomiPlaceState().placePlayerOnMachine = 1;
    GetPomiStageWork().otherGardenCheckPending = al_loadothergarden();
}

} // namespace

void al_odekakesetnext(int32_t page) {
    if (PomiOdekakeMenu* m = Menu()) m->nextPage = page;
}

// The cleanup goes first, while page and pageRecord still belong to the old page, and its slot is
// then emptied so that DispatcherDestroy does not run it again. nextPage is kept, so a switch
// without a new al_odekakesetnext enters the page last set.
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

// Setting the step that is already current still restarts its frame count.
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

// There is one slot: a later call replaces the earlier function. It runs at the next page switch
// or when the dispatcher is destroyed.
void al_odekakesetcleanup(void (*cleanup)()) {
    if (PomiOdekakeMenu* m = Menu()) m->cleanup = cleanup;
}

// Without a controller the answer is -1, because 0 is the main page.
int32_t al_odekakepage() {
    const PomiOdekakeMenu* m = Menu();
    return m != nullptr ? m->page : -1;
}

int32_t al_odekakecursor() {
    const PomiOdekakeMenu* m = Menu();
    return m != nullptr ? m->cursor : -1;
}

// The controller goes into the stage work only after both memory and task exist, so a failure
// leaves no half-made menu. The zeroed memory already means main page, step 0 and no cleanup. The
// link manager started here is stopped in DispatcherDestroy.
Task* al_odekakecreate() {
    PomiStageWork& s = GetPomiStageWork();
    if (s.odekakeMenu != nullptr) return nullptr;
    auto* m = static_cast<PomiOdekakeMenu*>(GameCalloc(1, sizeof(PomiOdekakeMenu)));
    if (m == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, kDispatcherLevel, Dispatcher);
    if (task == nullptr) {
        GameFree(m);
        return nullptr;
    }
    s.odekakeMenu = m;
    m->dispatcher = task;
    m->cursor = kFirstCursor;
    task->display = nullptr;
    task->destructor = DispatcherDestroy;
    al_odekakecreatebackground();
    HandheldLinkManagerStart();
    return task;
}

// The file held before is freed first, so a second load replaces it without a leak.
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

// Chosen at each call, so loading, drawing and restoring reach the same list only while the
// language stays the same.
const char* al_odekakemenulistname() {
    return GetScreenSettings().language == kLanguageJapanese ? kOdekakeMenuArchiveJp : kOdekakeMenuArchiveEn;
}

std::string FormatOdekakeTraceField() {
    const PomiOdekakeMenu* m = Menu();
    if (m == nullptr) return "odekake=-";
    char text[64];
    // Three int32_t values take at most 11 characters each; with the 8 of the prefix, two commas
    // and the terminator that is 44 of the 64 bytes. The farewell button during main page input
    // gives odekake=0,3,3.
    std::snprintf(text, sizeof text, "odekake=%d,%d,%d", m->page, m->step, m->cursor);
    return text;
}

void PomiStgOdekakeProlog() {
    host::OutputDebugText("PomiStgOdekake Prolog\n");
    CreateTask(kTaskFlagTaskWork, kStageLevel, StageSetup);
}

void PomiStgOdekakeEpilog() {
    host::OutputDebugText("PomiStgOdekake Epilog\n");
    EnablePause();
}

void al_drawodekakesprite(uint32_t picture, float cx, float cy, float w, float h, int32_t colour) {
    TEXLIST* list = GetLinkedTexList(al_odekakemenulistname());
    if (list == nullptr || TexListNotReady(list) != 0) return;
    SetTexList(list);
    SetTexture(static_cast<int32_t>(picture));
    SpriteRect r{};
    // The casts cut toward zero: centre 320 and width 25 give 307 and 332, but centre 0 gives -12
    // and 12, one narrower. The left and top texture coordinates stay 0 from the zeroed rect.
    r.leftX = static_cast<int16_t>((cx - w / 2.0f));
    r.rightX = static_cast<int16_t>((cx + w / 2.0f));
    r.topY = static_cast<int16_t>((cy - h / 2.0f));
    r.bottomY = static_cast<int16_t>((cy + h / 2.0f));
    r.rightU = 4096;
    r.bottomV = 4096;
    al_drawspriterect(&r, colour);
}
