/*
 * Runs the past field through two task state machines that poll the act in the game state and set
 * themselves up again when it changes. The master keeps its act in userWord, owns the tasks in
 * g_actTasks and prepares the sea strip. The background keeps its act in userByte, sets lights and
 * clip ranges and draws the backdrop, which queues that strip. The trigger volumes just ask for a
 * new act, and the two machines find out by comparing.
 */
#include "fields/past/pastfield.h"

#include "fields/fieldclip.h"
#include "fields/past/pasthints.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "content/modules.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/city/cityscenery.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "objects/specialdraw.h"
#include "orv/DataModule.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/stagelights.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"

namespace {

// Both state machines use these modes in this order, then go from kFieldActChanged back to
// kFieldActSetup; that last mode is handled by their default case.
enum : uint8_t { kFieldSetup = 0, kFieldActSetup = 1, kFieldRunning = 2, kFieldActChanged = 3 };

constexpr char kModule[] = "kuv03models";
constexpr int32_t kSettleAction = 24;
constexpr int32_t kCameraStartArea = 4;
constexpr int32_t kAct0Tone = 1108, kTonePriority = 1, kToneFrames = 2;
constexpr uint32_t kSkyCtrlSet = 0x2, kSkyCtrlClear = 0x40;
constexpr float kSkyScale = 2.0f;
constexpr int32_t kActTexLists[kPastActs] = {0, 1, 1};

constexpr int32_t A(uint32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}
constexpr PastEntrance kAct0Entrances[] = {{0.0f, 10.0f, 1400.0f, A(0xC000)}, {0.0f, 100.0f, -800.0f, 0}};
constexpr PastEntrance kAct12Entrances[] = {{219.0f, -30.0f, 1777.0f, A(0xC000)},
                                            {0.0f, -71.0f, 820.0f, A(0xC000)}};
constexpr int32_t kEntrancesPerAct = 2;

int32_t PastAct() {
    return GetGameState().act & 0xFF;
}

template <class T> T* Element(void* table, const char* exportName, int32_t n) {
    return static_cast<T*>(ModuleTableEntry(table, kModule, exportName, n));
}

// The backdrop of the act: model 3 x act + s, s 2 in act 2 and 0 otherwise.
int32_t BackdropIndex(int32_t act) {
    // Acts 0, 1 and 2 give models 0, 3 and 8.
    return 3 * act + (act == 2 ? 2 : 0);
}

// The sea of acts 1 and 2: node strip 0, 23 nodes 128 apart, drawn 40 times side by side.
constexpr VECTOR kSeaStripOrigin = {-2800.0f, -220.0f, -500.0f};
constexpr uint8_t kSeaStripCopies = 40, kSeaStripNodes = 23;
constexpr float kSeaStripSpacing = 128.0f, kSeaStripSway = 50.0f;
constexpr float kSeaStripDepth = -7952.0f;

void DrawBackdrop(int32_t act) {
    // All refusals come before the first state change, since a return further down would leave
    // flags, clip range, fog or matrix altered. A skipped backdrop also skips the sea queued at
    // the end.
    if (DrawsSkipped() || act < 0 || act >= kPastActs || CameraTaskWork == nullptr) return;
    OBJECT* sky = Element<OBJECT>(BoundTables.KUV03_OBJECTS, "___KUV03_OBJECTS", BackdropIndex(act));
    if (sky == nullptr) return;
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags((saved | kSkyCtrlSet) & ~kSkyCtrlClear);
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    SuspendFog();
    const VECTOR& at = CameraTaskWork->position;
    const VECTOR& s = StageViewSettings.skyScale;
    hxPushCurrentMatrix();
    // Follows the camera in x and z only, so the backdrop keeps its distance as the view moves,
    // while its height stays fixed at 0.
    hxTranslate(nullptr, at.x, 0.0f, at.z);
    hxScale(nullptr, kSkyScale, kSkyScale, kSkyScale);
    if (TEXLIST* list = Element<TEXLIST>(BoundTables.KUV03_TEXLISTS, "___KUV03_TEXLISTS", kActTexLists[act]))
        SetTexList(list);
    hxScale(nullptr, s.x, s.y, s.z);
    DrawObject(sky);
    hxPopMatrix1();
    RestoreFog();
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    hxSetControlFlags(saved);
    if (act == 1 || act == 2)
        LateDrawCallback(PastSeaStripDraw, &GetQuadStripTable().header[0], kSeaStripDepth, 0);
}

void SkyDisplay(Task* task) {
    DrawBackdrop(task->work->userByte);
}

// The fog, backdrop clip, view clip and backdrop scale of each act by clip setting (near, middle, far
// detail); the backdrop's far value is stored 3000 nearer than the table gives it.
constexpr int32_t kClipSettings = 3;
constexpr float kBackdropFarMargin = 3000.0f;
// Fills in what the entries share: both near values are -1 and the backdrop scale is 1, so a row
// lists just the fog, the colour and the two far values.
constexpr FieldClipEntry Clip(float fogNear, float fogFar, uint32_t colour, float backFar, float viewFar) {
    return FieldClipEntry{{fogNear, fogFar, colour, 1}, -1.0f, backFar, -1.0f, viewFar, {1.0f, 1.0f, 1.0f}};
}
constexpr FieldClipEntry kClipEntries[kPastActs][kClipSettings] = {
    {Clip(-400.0f, -3500.0f, 0xFFC8D0D8u, -9000.0f, -3000.0f),
     Clip(-300.0f, -2600.0f, 0xFFC8D0D8u, -9000.0f, -2200.0f),
     Clip(-200.0f, -1800.0f, 0xFFC8D0D8u, -9000.0f, -1500.0f)},
    {Clip(-300.0f, -3000.0f, 0xFFB0C0D0u, -9000.0f, -2500.0f),
     Clip(-200.0f, -2200.0f, 0xFFB0C0D0u, -9000.0f, -1800.0f),
     Clip(-150.0f, -1500.0f, 0xFFB0C0D0u, -9000.0f, -1200.0f)},
    {Clip(-100.0f, -1800.0f, 0xFF201410u, -8000.0f, -1800.0f),
     Clip(-80.0f, -1400.0f, 0xFF201410u, -8000.0f, -1400.0f),
     Clip(-60.0f, -1000.0f, 0xFF201410u, -8000.0f, -1000.0f)},
};

void ApplyClipEntries(int32_t act) {
    if (act < 0 || act >= kPastActs) return;
    const int32_t d = ClipLevel < 0 ? 0 : ClipLevel >= kClipSettings ? kClipSettings - 1 : ClipLevel;
    const FieldClipEntry& e = kClipEntries[act][d];
    ApplyFieldClip(e, kBackdropFarMargin);
}

void BgSetup(Task* task) {
    const int32_t act = PastAct();
    task->work->userByte = static_cast<uint8_t>(act);
    SetStageLightsFor(kPastLevel, act);
    ApplyClipEntries(act);
}

Task* g_actTasks[kPastActTaskSlots] = {};

void FreeActTasks() {
    for (Task*& t : g_actTasks) {
        // The slot is emptied before the task is destroyed, so PastFieldActTask cannot hand out a
        // dying task. The live check covers a task that ended earlier by itself.
        Task* task = t;
        t = nullptr;
        if (task != nullptr && IsTaskLive(task)) DestroyTask(task);
    }
}

// The water: per model the step counter and the current offset (kept in the task's own record).
constexpr int32_t kWaterFramesPerStep = 2, kWaterTextures = 14;
constexpr int32_t kWaterFirst[kPastActs] = {0, 56, 61};
constexpr int32_t kScrollStep = 8, kScrollMask = 511;
constexpr int32_t kWaterTaskLevel = 2;

// A single global record: the first run of a water task resets it, so two water tasks at once
// would disturb each other. Between runs steps stays at 0 or 1 and offsets at 0 to 13.
struct WaterState {
    int32_t steps[3], offsets[3];
};
WaterState g_water = {};
int32_t g_waterScroll = 0; // shared by both acts' sheets

void SetWaterTexture(int32_t act, int32_t n) {
    OBJECT* o = PastActObject(act, kPastWaterObjects[n]);
    if (o == nullptr || o->model == nullptr || o->model->materials == nullptr || o->model->materialCount == 0)
        return;
    // Replaces the low 16 bits with the texture number and keeps the high 16. In act 2 an offset
    // of 5 gives 61 + 5 = 66. The write goes into the loaded model itself, so it shows wherever
    // that model is drawn.
    uint32_t& texture = o->model->materials[0].texture;
    texture = (texture & 0xFFFF0000u) | static_cast<uint32_t>(kWaterFirst[act] + g_water.offsets[n]);
}

// Moves the sheet by writing the change into its V coordinates. The counter falls by 8 and wraps:
// from 0 it goes to 504, a change of +504, then to 496, a change of -8. After 64 runs the changes
// add up to zero, which keeps the 16-bit coordinates from drifting away. The mesh set must hold
// kPastScrollPairs pairs.
void ScrollSheet(int32_t act) {
    const int32_t next = (g_waterScroll - kScrollStep) & kScrollMask;
    const int32_t delta = next - g_waterScroll;
    g_waterScroll = next;
    OBJECT* o = PastActObject(act, kPastScrollObject);
    if (o == nullptr || o->model == nullptr || o->model->meshsets == nullptr || o->model->meshsetCount == 0)
        return;
    MESHSET_UV* uv = o->model->meshsets[0].uvs;
    if (uv == nullptr) return;
    for (int32_t k = 0; k < kPastScrollPairs; ++k)
        uv[k].v = static_cast<int16_t>(uv[k].v + delta);
}

// userByte 0 until the first run; value the act.
void WaterExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t act = static_cast<int32_t>(w->value);
    if (w->userByte == 0) {
        for (int32_t n = 0; n < 3; ++n) {
            g_water.steps[n] = 0;
            g_water.offsets[n] = 0;
            SetWaterTexture(act, n);
        }
        w->userByte = 1;
        return;
    }
    for (int32_t n = 0; n < 3; ++n) {
        if (++g_water.steps[n] == kWaterFramesPerStep) {
            g_water.steps[n] = 0;
            if (++g_water.offsets[n] >= kWaterTextures) g_water.offsets[n] = 0;
        }
        SetWaterTexture(act, n);
    }
    ScrollSheet(act);
}

void ActSetup(Task* task) {
    task->work->userWord = static_cast<int16_t>(PastAct());
    // Forgets the slots without destroying anything, so FreeActTasks must have run first when an
    // act is replaced; the kFieldActChanged step does that.
    for (Task*& t : g_actTasks)
        t = nullptr;
    if (PastAct() == 1 || PastAct() == 2) {
        // Without a task the field carries on and the water stays still. value must be set before
        // the first run, because WaterExec takes its act from there and does not follow the game
        // state.
        if (Task* water = CreateTask(kTaskFlagTaskWork, kWaterTaskLevel, WaterExec)) {
            water->work->value = static_cast<uint32_t>(PastAct());
            g_actTasks[0] = water;
            KeepTaskPointer(&g_actTasks[0]);
        }
    }
    ForcePlayerAction(0, kSettleAction);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    CameraSetStartArea(kCameraStartArea);
    QuadStripHeader& sea = GetQuadStripTable().header[0];
    sea.origin = kSeaStripOrigin;
    sea.userByte = kSeaStripCopies;
    sea.count = kSeaStripNodes;
    sea.size = kSeaStripSpacing;
    sea.userFloat = kSeaStripSway;
    InitNodeStrip(0);
}

// Ids of the scene-change volume: to act 1 and back to act 0.
enum : uint8_t { kToAct1 = 0, kToAct0 = 1 };

// Sends the player to the act chosen by the low byte of angle.x: 0 leads to act 1 and 1 to act 0,
// so 0x0101 goes to act 0. With another id the volume is deleted on contact and no act change is
// asked for.
void SceneChgExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (IsPlayerInCylinder(&w->position, w->scale.x, w->scale.y) == 0) return;
    const uint8_t id = static_cast<uint8_t>(w->angle.x & 0xFF);
    if (id == kToAct1 || id == kToAct0) {
        SetEntrance(0);
        CameraEnableCollision();
        StoryGoToLevelAct(kPastLevel, id == kToAct1 ? 1 : 0);
    }
    DeleteSetObject(task);
}

} // namespace

OBJECT* PastActObject(int32_t act, int32_t n) {
    switch (act) {
    case 0:
        return Element<OBJECT>(BoundTables.KUV03PAST00_OBJECTS, "___KUV03PAST00_OBJECTS", n);
    case 1:
        return Element<OBJECT>(BoundTables.KUV03PAST01_OBJECTS, "___KUV03PAST01_OBJECTS", n);
    case 2:
        return Element<OBJECT>(BoundTables.KUV03PAST02_OBJECTS, "___KUV03PAST02_OBJECTS", n);
    default:
        return nullptr;
    }
}

Task* PastFieldActTask(int32_t n) {
    return n >= 0 && n < kPastActTaskSlots ? g_actTasks[n] : nullptr;
}

const PastEntrance* PastFieldEntranceTable(int32_t act, int32_t* count) {
    *count = act >= 0 && act < kPastActs ? kEntrancesPerAct : 0;
    if (*count == 0) return nullptr;
    return act == 0 ? kAct0Entrances : kAct12Entrances;
}

void PastFieldEntranceStart(TaskWork* work) {
    const int32_t act = PastAct();
    int32_t count = 0;
    const PastEntrance* table = PastFieldEntranceTable(act, &count);
    if (table == nullptr) {
        DebugPrintf("PastFieldEntranceStart: act %d is not in the field; act 0 entrance 0\n",
                    static_cast<int>(act));
        table = kAct0Entrances;
    }
    int32_t n = GetEntrance(0) & 0xFF;
    // For an act outside the field count is still 0, so this test turns every entrance number into
    // 0, which suits the fallback table.
    if (n >= count) {
        DebugPrintf("PastFieldEntranceStart: act %d has no entrance %d; entrance 0\n", static_cast<int>(act),
                    static_cast<int>(n));
        n = 0;
    }
    work->position = {table[n].x, table[n].y, table[n].z};
    work->angle = {0, table[n].angleY, 0};
}

// An act change takes three runs: one notices it, the next destroys the old act's tasks, the third
// sets up the new act.
void PastFieldMasterExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFieldSetup:
        w->userWord = static_cast<int16_t>(PastAct());
        PastPeopleSetup();
        for (Task*& t : g_actTasks)
            t = nullptr;
        // Leaving the level does not pass through kFieldActChanged, so the act's tasks have to be
        // freed here too.
        task->destructor = [](Task*) {
            FreeActTasks();
            SuspendFog();
        };
        w->mode = kFieldActSetup;
        break;
    case kFieldActSetup:
        ActSetup(task);
        w->mode = kFieldRunning;
        break;
    case kFieldRunning:
        if (PastAct() != w->userWord)
            w->mode = kFieldActChanged;
        else if (PastAct() == 0)
            PlaySETimed(kAct0Tone, w, kTonePriority, 0, kToneFrames);
        break;
    default:
        FreeActTasks();
        w->mode = kFieldActSetup;
        break;
    }
}

void PastFieldBackgroundExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFieldSetup:
        task->display = SkyDisplay;
        task->destructor = EmptyFunction;
        w->mode = kFieldActSetup;
        break;
    case kFieldActSetup:
        BgSetup(task);
        w->mode = kFieldRunning;
        break;
    case kFieldRunning:
        if (PastAct() != w->userByte)
            w->mode = kFieldActChanged;
        else
            DrawBackdrop(w->userByte);
        break;
    default:
        w->mode = kFieldActSetup;
        break;
    }
}

// Tests the player in the same step as the load. That call may already delete the object, so
// nothing may use task after it.
void PastSceneChgLoad(Task* task) {
    task->exec = SceneChgExec;
    SceneChgExec(task);
}

namespace {

void GateExec(Task* task) {
    if (CheckRangeOut(task)) return;
    // Unlike SceneChgExec, the gate waits while an event plays; it stays in place and works once
    // the event is over.
    if (EV_IsPlaying() != 0) return;
    TaskWork* w = task->work;
    if (IsPlayerInCylinder(&w->position, w->scale.x, w->scale.y) == 0) return;
    SetEntrance(0);
    CameraEnableCollision();
    StoryGoToLevelAct(kPastLevel, 0);
    DeleteSetObject(task);
}

} // namespace

void PastFieldGateLoad(Task* task) {
    task->exec = GateExec;
    GateExec(task);
}
