/*
 * Runs the race stage from its prolog to the return to the garden entrance. The stage task creates
 * the single race work, and al_racestageexec then drives it each frame through al_raceframe,
 * al_racestep and al_racephasestep. Leaving takes two flags: a phase raises kRaceEndRequested,
 * al_raceend winds the race down and raises kRaceLeaveNow, and al_raceframe turns that into a
 * return of 1 that requests the next stage. The work itself stays allocated until the stage task
 * is destroyed, because the rest of the frame still reads it.
 */
#include "garden/racework.h"

#include "Advertise/menuroot.h"
#include "collision/landcollision.h"
#include "collision/landdraw.h"
#include "collision/landtable.h"
#include "content/gardenart.h"
#include "content/racelayouts.h"
#include "content/raceprops.h"
#include "content/racestadium.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "garden/garden.h"
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/linkmanager.h"
#include "garden/picker.h"
#include "garden/racedisplay.h"
#include "garden/racerbehave.h"
#include "garden/racesky.h"
#include "garden/texgroups.h"
#include "lib3d/drawstate.h"
#include "lib3d/types.h"
#include "objects/gameutil.h"
#include "pad.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"

#include <cstdio>
#include <cstring>

namespace {

PomiRaceWork* g_race = nullptr;

// Both texture lists load under this group, so one al_releasetexlists call in the destructor
// covers them.
constexpr int32_t kRaceTexGroup = 1;
constexpr int32_t kRaceMusic = 19;
constexpr int32_t kRaceMusicDelay = 10;
constexpr int32_t kResultsMusic = 17;
constexpr int32_t kStartSounds[2] = {690, 1378};
// Counted in phaseFrames of the finish phase: the fade starts at 100 with a length of 36, so it is
// due to end at 136, ahead of the change to the results at 169.
constexpr int32_t kFadeOutAt = 100;
constexpr int32_t kFadeOutFrames = 36;
constexpr int32_t kMusicStopAt = 110;
constexpr int32_t kFadeInFrames = 48;
constexpr VECTOR kPodiumAim = {-70.0f, 23.5f, 366.0f};
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr float kLandDepthNear = -1.0f;
constexpr float kLandDepthFar = -5000.0f;
constexpr int32_t kSkyTaskLevel = 1;

// Each list holds exactly its archive's pictures: a list with an entry its archive does not fill is never
// ready, so nothing drawn with it shows and it is never released.
TEXNAME g_raceTextures[kRaceStadiumTextures];
TEXNAME g_toyTextures[kGardenArchivePictures];
TEXLIST g_raceList{g_raceTextures, kRaceStadiumTextures};
TEXLIST g_toyList{g_toyTextures, kGardenArchivePictures};

// The five courses' layouts, read once from their images and kept.
SetFile* CourseLayout(int32_t course) {
    static SetFile* layouts[kRaceCourses] = {};
    if (course < 0 || course >= kRaceCourses) return nullptr;
    // A null slot means not parsed yet, so a parse that gave null would be tried again on the next
    // call.
    if (layouts[course] == nullptr) {
        const std::vector<uint8_t>& image = RaceCourseLayoutImage(course);
        layouts[course] = ParseSetFile(image.data(), image.size());
    }
    return layouts[course];
}

// The stage task's work: its state byte is the work's mode, the race work hangs on its first word.
constexpr uint8_t kStageReady = 1;

PomiRaceWork* StageRace(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<PomiRaceWork*>(task->work->user0.p)
                                                    : nullptr;
}

void NoDisplay(Task*) {}

void SetAllStates(PomiRaceWork* work, uint8_t state) {
    for (PomiRacer& r : work->racers)
        r.state = state;
}

} // namespace

void PomiStgRaceProlog() {
    DebugPrintf("PomiStgRace _prolog begin.\n");
    CreateTask(kTaskFlagTaskWork, 2, al_racestageinit);
    SetCurrentLandTable(RaceStadiumLand());
    DebugPrintf("PomiStgRace _prolog end.\n");
    DisablePause();
}

void PomiStgRaceEpilog() {
    EnablePause();
    DebugPrintf("PomiStgRace _epilog begin.\n");
    DebugPrintf("PomiStgRace _epilog end.\n");
}

// First run of the stage task: it swaps exec for al_racestageexec, so it happens once. A null race
// work does not stop the set-up; the later steps that need the work test for it.
void al_racestageinit(Task* task) {
    task->exec = al_racestageexec;
    task->display = NoDisplay;
    task->destructor = al_racestagedestroy;
    PomiRaceWork* work = al_racecreate();
    if (task->work != nullptr) {
        task->work->user0.p = work;
        task->work->mode = kStageReady;
    }
    SwitchBGMDelayed(kRaceMusic, kRaceMusicDelay);
    SetBackgroundColor(static_cast<int32_t>(kOpaqueBlack), static_cast<int32_t>(kOpaqueBlack),
                       static_cast<int32_t>(kOpaqueBlack));
    al_initstagecommon();
    // The course's objects come from its layout; they spawn around the camera since player 1 stays put.
    SetSpawnFromCamera(1);
    ReplaceActSetLayout(CourseLayout(al_getracecourse()));
    CreateTaskFromInfo(kSkyTaskLevel, &kRaceSkyInfo, nullptr);
    if (work != nullptr) al_racesetup(work);
    SetLandDrawDepthRanges(kLandDepthNear, kLandDepthFar, kLandDepthNear, kLandDepthFar);
    al_loadtexlist("OBJ_AL_RACE", &g_raceList, kRaceTexGroup);
    al_loadtexlist("AL_TOY", &g_toyList, kRaceTexGroup);
    HandheldLinkManagerStart();
    al_resetlinkinput();
    // Without a race work nothing would ever end the stage: back to the entrance at once.
    if (work == nullptr) al_requeststage(kGardenStageEntrance);
}

void al_racestageexec(Task* task) {
    // The race advances before the child tasks run, so they see this frame's phase and positions.
    if (task->work != nullptr && task->work->mode == kStageReady && al_raceframe(StageRace(task)) != 0)
        al_requeststage(kGardenStageEntrance);
    RunChildTasks(task);
    if (task->display != nullptr) task->display(task);
    DisablePause();
}

void al_racestagedestroy(Task* task) {
    HandheldLinkManagerStop();
    ClearLandDrawDepthRanges();
    SetSpawnFromCamera(0);
    ReplaceActSetLayout(nullptr);
    al_releasetexlists(kRaceTexGroup);
    // Covers a stage left in mid-race too: al_racefree takes null and resumes a player who is
    // still frozen. The task's pointer is cleared afterwards so that it does not dangle.
    al_racefree(StageRace(task));
    if (task->work != nullptr) task->work->user0.p = nullptr;
}

PomiRaceWork* al_getracework() {
    return g_race;
}

TEXLIST* al_racetexlist() {
    return &g_raceList;
}

TEXLIST* al_racetoytexlist() {
    return &g_toyList;
}

PomiRaceWork* al_racecreate() {
    if (g_race != nullptr) return nullptr;
    auto* work = static_cast<PomiRaceWork*>(GameCalloc(1, sizeof(PomiRaceWork)));
    if (work == nullptr) return nullptr;
    // Published before the initialisation, so code called from al_raceinitwork can already reach
    // the work through al_getracework.
    g_race = work;
    al_raceinitwork(work);
    return work;
}

// Relies on the zeroed memory from al_racecreate: flags, phaseFrames and the racers are not set
// here, and a lane whose entry is null keeps a zeroed one. The records pointer is borrowed;
// al_racefree does not release it.
void al_raceinitwork(PomiRaceWork* work) {
    const int32_t course = al_getracecourse();
    work->entrantCount = static_cast<int8_t>(al_getracecounter());
    work->focusedLane = 0;
    work->averageProgress = 0.0f;
    work->phase = kRacePhaseOpening;
    work->courseHook = al_raceassignactions;
    work->camera.mode = 0;
    work->camera.step = 0;
    al_racepathinit(&work->path, RaceCoursePaths(), kRaceSidePaths, al_racecourselength(course));
    work->records = al_racerecordtable();
    al_racerecordscheck(work->records);
    for (int32_t i = 0; i < kRaceLanes; ++i) {
        const PomiRaceEntry* e = al_getraceentry(i);
        if (e != nullptr) work->entries[i] = *e;
    }
    al_raceclockclear(&work->clock);
    al_raceboardinit(&work->board);
    al_racecreatefade();
}

void al_racefree(PomiRaceWork* work) {
    if (work == nullptr) return;
    if (g_race == work) g_race = nullptr;
    al_racepathfree(&work->path);
    al_raceunfreezeplayer(work);
    GameFree(work);
}

int32_t al_raceframe(PomiRaceWork* work) {
    if (work == nullptr) return 0;
    al_racestep(work);
    if ((work->flags & kRaceLeaveNow) != 0) {
        // Clearing the flag makes the request to leave a single event, reported by one call only.
        work->flags &= static_cast<uint16_t>(~kRaceLeaveNow);
        return 1;
    }
    return 0;
}

// The order matters. An end requested by the phase step is served in the same frame, and the
// racers move before the camera step and the display, which therefore work from the new positions.
void al_racestep(PomiRaceWork* work) {
    if (work == nullptr) return;
    const int32_t course = al_getracecourse();
    ForceLandListRebuild();
    al_racephasestep(work);
    if ((work->flags & kRaceEndRequested) != 0) {
        work->flags &= static_cast<uint16_t>(~kRaceEndRequested);
        al_raceend(work);
    }
    al_racecameracontrol(work);
    for (PomiRacer& r : work->racers)
        al_racerstep(&r, &work->path, course);
    al_racecamstep(&work->camera, work);
    al_racedisplay(work);
}

void al_racephasestep(PomiRaceWork* work) {
    // Counted before the switch, so a phase entered with phaseFrames at 0 sees 1 on its first
    // step.
    ++work->phaseFrames;
    if (work->phase >= kRacePhaseResultsStart && work->phase <= kRacePhaseResults)
        for (PomiRacer& r : work->racers)
            al_racersetaimnow(&r, &kPodiumAim);
    switch (work->phase) {
    case kRacePhaseOpening:
        al_racesetcameramode(work, kRaceCameraLineUp);
        work->focusedLane = 0;
        al_racecreateobjects();
        al_racecreateconfetti();
        al_racecreatecrackers();
        al_racefreezeplayer(work);
        SetAllStates(work, kRacerLineUp);
        work->phase = kRacePhaseLineUp;
        work->phaseFrames = 0;
        break;
    case kRacePhaseLineUp:
        // Each lane is shown for 48 frames: focusedLane goes to 1 at frame 47, to 2 at frame 95,
        // and with eight lanes reaches 8 at frame 383, which starts the race. Zeroing
        // cameraModeFrames restarts the shot for the next lane.
        if (work->phaseFrames % kLineUpFrames == kLineUpFrames - 1) {
            ++work->focusedLane;
            work->cameraModeFrames = 0;
        }
        if (work->focusedLane >= kRaceLanes) {
            work->focusedLane = 0;
            al_racesetcameramode(work, kRaceCameraStart);
            SetAllStates(work, kRacerGo);
            for (int32_t id : kStartSounds)
                PlaySE(id, nullptr, 1, 0);
            work->phase = kRacePhaseRace;
            work->phaseFrames = 0;
        }
        break;
    case kRacePhaseRace: {
        const uint8_t before = work->phase;
        al_raceclocktick(&work->clock);
        al_racecheerstep(&work->cheer, work);
        al_racepacerule(work);
        al_racefinishstep(work);
        if (work->courseHook != nullptr) work->courseHook(work);
        al_raceaverageprogress(work);
        al_raceupdateplaces(work);
        // The steps above may have changed the phase themselves; comparing with the phase at entry
        // keeps the time limit from overriding that. The limit of 36000 also lies below 65535, so
        // the 16-bit counter cannot wrap before it is reached.
        if (work->phase == before && work->phaseFrames > kRaceFramesMax) {
            work->phase = kRacePhaseFinish;
            work->phaseFrames = 0;
        }
        break;
    }
    case kRacePhaseFinish:
        al_racelatefinishstep(work);
        // Equality is enough to fire these once, since phaseFrames rises by one a frame.
        if (work->phaseFrames == kFadeOutAt) al_racefadeout(kFadeOutFrames);
        if (work->phaseFrames == kMusicStopAt) StopBGMStub();
        if (work->phaseFrames > kFinishPhaseFrames) {
            work->phase = kRacePhaseResultsStart;
            work->phaseFrames = 0;
            for (PomiRacer& r : work->racers) {
                al_racerdroptoy(&r);
                r.state = kRacerResults;
            }
        }
        break;
    case kRacePhaseResultsStart:
        SwitchBGMStub(kResultsMusic);
        al_racestartcelebration();
        al_raceprizeorjingle(work);
        al_racefadein(kFadeInFrames);
        al_raceawardmedal(work);
        work->phase = kRacePhaseSix;
        work->phaseFrames = 0;
        work->phase6Lane = 0;
        break;
    case kRacePhaseSix:
        // phaseFrames is deliberately carried over: this step sees 1 and the first results step
        // sees 2, so the 540 frames count from the start of the results, not from phase 8.
        work->phase = kRacePhaseResults;
        break;
    case kRacePhaseResults:
        if (work->phaseFrames > kResultsFrames) {
            // Without a jewel the end is requested here, and al_raceend runs later in this same
            // frame. With one, a nonzero al_raceemblemstep holds the race in the notices phase,
            // which cannot end while al_racenoticeshowing is nonzero.
            if ((work->flags & kRaceJewelWon) != 0) {
                if (al_raceemblemstep(work) == 0) work->flags |= kRaceEndRequested;
            } else {
                work->flags |= kRaceEndRequested;
            }
            work->phase = kRacePhaseNotices;
        }
        break;
    case kRacePhaseNotices:
        if (work->phaseFrames > kNoticeFrames && al_racenoticeshowing() == 0) {
            work->flags |= kRaceEndRequested;
            work->phase = kRacePhaseOver;
        }
        break;
    default:
        break;
    }
}

// Winds the race down but must not free the work: al_racestep goes on to use it for the camera,
// racers and display after this returns.
void al_raceend(PomiRaceWork* work) {
    work->phaseFrames = 0;
    al_raceboardinit(&work->board);
    al_racepathsetfinish(&work->path, al_racecourselength(al_getracecourse()));
    al_racedestroyobjects();
    for (PomiRacer& r : work->racers)
        al_racerfreepomi(&r);
    al_raceunfreezeplayer(work);
    work->flags |= kRaceLeaveNow;
}

// The flag pairs each freeze with one resume. A repeated call returns 0 and does nothing, which
// lets both al_raceend and al_racefree unfreeze without resuming twice.
int32_t al_racefreezeplayer(PomiRaceWork* work) {
    if (work == nullptr || (work->flags & kRacePlayerFrozen) != 0) return 0;
    al_freezeplayer();
    work->flags |= kRacePlayerFrozen;
    return 1;
}

int32_t al_raceunfreezeplayer(PomiRaceWork* work) {
    if (work == nullptr || (work->flags & kRacePlayerFrozen) == 0) return 0;
    al_resumeplayer();
    work->flags &= static_cast<uint16_t>(~kRacePlayerFrozen);
    return 1;
}

// The range covers phases 5, 6 and 8; the finish phase (4) and the notices (9) give 0.
int32_t al_raceisresults(const PomiRaceWork* work) {
    return work != nullptr && work->phase >= kRacePhaseResultsStart && work->phase <= kRacePhaseResults ? 1
                                                                                                        : 0;
}

// Matches by the task in each racer's body, skipping racers without one. The -1 for no match also
// covers the time when no race runs.
int32_t al_racefindlane(const Task* task) {
    if (g_race == nullptr || task == nullptr) return -1;
    for (int32_t i = 0; i < kRaceLanes; ++i) {
        const PomiRacerBody* b = al_racergetbody(&g_race->racers[i]);
        if (b != nullptr && b->task == task) return i;
    }
    return -1;
}

std::string FormatRaceTraceField() {
    if (g_race == nullptr) return "race=-";
    // Only the bounded head is printed here; its longest form, "race=255,65535,-128,", has 20
    // characters. The lanes are appended to the string instead.
    char text[96];
    std::snprintf(text, sizeof text, "race=%u,%u,%d,", g_race->phase, g_race->phaseFrames,
                  g_race->focusedLane);
    std::string field = text;
    for (int32_t i = 0; i < kRaceLanes; ++i) {
        if (i > 0) field += '.';
        const TaskWork* w = al_racergetwork(&g_race->racers[i]);
        field += w != nullptr ? std::to_string(w->mode) : std::string("-");
    }
    field += ',';
    // The mask keeps each place to one digit from 0 to 7, so the field has a fixed width whatever
    // the board holds.
    for (uint8_t lane : g_race->board.order)
        field += static_cast<char>('0' + (lane & 7));
    field += ',' + std::to_string(g_race->camera.mode);
    return field;
}
