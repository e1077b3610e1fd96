/*
 * Runs a stage of three acts: it starts each act's sounds, music, sea and water tasks, draws the
 * sky and animates the water textures. The master task sets an act up, then in act 0 watches for
 * the end point and returns to set-up once the player is there. The background task keeps a mode
 * that encodes its act as mode / 3, and finds an act change by comparing that with the game state.
 * An act's set-up mode must fill StageViewSettings before its sky is drawn. The creature functions
 * share a single slot in TolviskWork, so it holds one creature at most.
 */
#include "stages/tolvisk.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/tolvisk.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/effects.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stagemode.h"
#include "stages/footprints.h"
#include "stages/levelstate.h"
#include "stages/tolviskbridge.h"
#include "stages/tolviskcreatures.h"
#include "stages/tolviskripples.h"
#include "stages/tolvisksea.h"
#include "task.h"

namespace {

// The master task's modes.
enum : uint8_t {
    kMasterSetup = 0,
    kMasterWatchAct0 = 1,
    // Acts 1 and 2 only park the master task here: TolviskMasterExec does nothing in these modes.
    kMasterAct1 = 2,
    kMasterAct2 = 3,
    kMasterRelease = 4,
};

constexpr int32_t kHeldSoundA = 946;
constexpr int32_t kHeldSoundB = 948;
constexpr int32_t kHeldSoundPriority = 8;
constexpr int32_t kMusicAct0 = 28, kMusicAct1 = 29, kMusicAct2 = 30;
constexpr int16_t kMusicDelay = 10;
constexpr uint16_t kTorvoClearedFlag = 0x0800;
constexpr int32_t kSeaKindAct1 = 2, kSeaKindAct2 = 3;
constexpr uint16_t kRippleTaskFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int32_t kRippleTaskLevel = 6;
constexpr uint16_t kCreatureTaskFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr int32_t kCreatureTaskLevel = 3;
constexpr VECTOR kActEndPoint{5746.0f, 406.0f, 655.0f};
constexpr float kActEndRadius = 22.0f;

// The water texture tasks: task flags 10 (TaskWork and the fourth work), and their words.
constexpr uint16_t kWaterTaskFlags = kTaskFlagTaskWork | kTaskFlagWork4;
enum : int32_t {
    kWaterTexture = LandTexWordTexture,
    kWaterModels = LandTexWordRows,
    WaterFrames = LandTexWordFrames,
    kWaterCounter = LandTexWordCounter
};
enum : uint8_t { kWaterStart = 0, kWaterRunning = 1, kWaterHeld = 2 };
// Frames in the cycle of each act's tasks A, B and C; the task level of act 0's and of the later acts'.
constexpr int32_t kWaterFrames[kTolviskActs][3] = {{15, 15, 0}, {15, 15, 12}, {15, 15, 12}};
// Must agree with the non-null entries at the start of each kWaterExecs row, because that many
// entries are passed to CreateTask.
constexpr int32_t kWaterTasks[kTolviskActs] = {2, 3, 3};
constexpr int32_t kWaterLevelAct0 = 3, kWaterLevelLater = 1;

// The background task's modes: three per act (set-up, draw, release).
enum : uint8_t { kBgSetup = 0, kBgDraw = 1, kBgRelease = 2, kBgModesPerAct = 3 };
// Three acts of three modes give 0..8. The exec leaves a greater mode unchanged and the draw
// ignores it.
constexpr uint8_t kBgLastMode = 8;
constexpr uint32_t kCtrlSet = 0x4, kCtrlClear = 0x40;
constexpr int32_t kSkyColourAct01 = 0x003946, kSkyColourAct2 = 0x444CFF;
constexpr int32_t kStoryFlagKipoFree = 166;
constexpr VECTOR kFlaresAct0[2] = {{10000.0f, 4000.0f, -590.0f}, {-1500.0f, 3000.0f, 4000.0f}};
constexpr VECTOR kFlareAct1{17000.0f, 3500.0f, -2000.0f};
constexpr VECTOR kFlareAct1Near{6235.0f, 0.0f, -2275.0f};
constexpr float kFlareAct1Radius = 1000.0f;
constexpr VECTOR kFlareAct2{6158.0f, 3500.0f, 2385.0f};
constexpr float kSkyFarMargin = 1000.0f;

// The view rows: per act and detail level.
struct ViewRow {
    VECTOR skyScale;
    // Distances here are negative, so a farther plane is a smaller number.
    float skyNear, skyFar;
    float clipNear, clipFar;
    float fogNear, fogFar;
    uint32_t fogColour;
};
constexpr uint32_t kFogDay = 0xFF6F96E1u, kFogEvening = 0xFF307889u;
constexpr ViewRow kViewRows[kTolviskActs][3] = {
    {{{1.45f, 1.23f, 1.11f}, -1.0f, -4569.0f, -1.0f, -4400.0f, -1.0f, -5747.0f, kFogDay},
     {{0.725f, 0.615f, 0.555f}, -1.0f, -2284.5f, -1.0f, -2200.0f, -1.0f, -5747.0f, kFogDay},
     {{0.435f, 0.369f, 0.333f}, -1.0f, -2284.5f, -1.0f, -2200.0f, -1.0f, -5747.0f, kFogDay}},
    {{{1.29f, 1.16f, 1.29f}, -1.0f, -2892.0f, -1.0f, -2752.0f, -1.0f, -5747.0f, kFogDay},
     {{1.29f, 1.16f, 1.29f}, -1.0f, -2892.0f, -1.0f, -1700.0f, -1.0f, -5747.0f, kFogDay},
     {{1.29f, 1.16f, 1.29f}, -1.0f, -2892.0f, -1.0f, -1700.0f, -1.0f, -5747.0f, kFogDay}},
    {{{1.3f, 1.3f, 1.3f}, -1.0f, -3000.0f, -1.0f, -1850.0f, -100.0f, -4000.0f, kFogEvening},
     {{1.3f, 1.3f, 1.3f}, -1.0f, -3000.0f, -1.0f, -925.0f, -100.0f, -4000.0f, kFogEvening},
     {{1.3f, 1.3f, 1.3f}, -1.0f, -3000.0f, -1.0f, -555.0f, -100.0f, -4000.0f, kFogEvening}},
};

// The act as a table index: a value outside 0..2 becomes 0, so lookups in kViewRows stay within
// the table.
int32_t CurrentAct() {
    const int32_t act = GetGameState().act;
    return act >= 0 && act < kTolviskActs ? act : 0;
}

void CreateDelayedMusic(int32_t music) {
    StartDelayedBGM(music, kMusicDelay);
}

// A water texture task of an act: destroys itself outside level 1 or its act; its first frame takes
// its display and the cycle's numbers.
void RunWaterTask(Task* task, int32_t act, int32_t index) {
    const GameStateWords& gs = GetGameState();
    // The task checks this itself on each run, so nobody has to keep its pointer or destroy it
    // when the act changes.
    if (gs.level != kTolviskLevel || gs.act != act) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    TaskWord* words = task->work4->words;
    switch (w->mode) {
    case kWaterStart: {
        int32_t count = 0;
        const LandTextureAnim* anim = GetTolviskWaterAnim(act, index, &count);
        if (anim == nullptr) {
            DestroyTask(task);
            return;
        }
        task->destructor = EmptyFunction;
        task->display = AnimateLandTextures;
        w->user0.p = const_cast<LandTextureAnim*>(anim);
        // One task drives all rows of its table in step: the first texture and the period come
        // from row 0, and count says how many rows follow from there.
        words[kWaterTexture].i = anim->firstTexture;
        words[kWaterModels].i = count;
        words[WaterFrames].i = kWaterFrames[act][index];
        words[kWaterCounter].i = 0;
        w->mode = kWaterRunning;
        break;
    }
    case kWaterRunning:
        AnimateLandTextures(task);
        break;
    case kWaterHeld:
        break;
    default:
        w->mode = kWaterStart;
        break;
    }
}

// A task exec receives only its Task, so the act and index are fixed at compile time and each
// table entry is a function of its own.
template <int Act, int Index> void WaterTaskExec(Task* task) {
    RunWaterTask(task, Act, Index);
}
constexpr TaskFunc kWaterExecs[kTolviskActs][3] = {
    {WaterTaskExec<0, 0>, WaterTaskExec<0, 1>, nullptr},
    {WaterTaskExec<1, 0>, WaterTaskExec<1, 1>, WaterTaskExec<1, 2>},
    {WaterTaskExec<2, 0>, WaterTaskExec<2, 1>, WaterTaskExec<2, 2>},
};

// The sky reaches beyond the stage's far plane and needs its own clip range. Follow it with
// StageClip after the sky, or later drawing keeps the sky's planes.
void SkyClip() {
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
}
void StageClip() {
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

// The two sky objects about the camera's x and z at height 0, fog off; the second one without depth
// writes when asked.
void DrawSky(bool secondWithoutDepthWrite) {
    const int32_t act = CurrentAct();
    // Following the camera in x and z keeps the sky's edge from coming nearer as the player
    // travels. Height stays 0, so the sky does shift when the camera climbs.
    const VECTOR at = CameraTaskWork != nullptr ? CameraTaskWork->position : VECTOR{0.0f, 0.0f, 0.0f};
    const VECTOR& s = StageViewSettings.skyScale;
    SuspendFog();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, 0.0f, at.z);
    SetTexList(GetTolviskSkyTexList());
    hxScale(nullptr, s.x, s.y, s.z);
    if (OBJECT* sky = GetTolviskSkyObject(act, 0)) DrawObject(sky);
    if (OBJECT* haze = GetTolviskSkyObject(act, 1)) {
        if (secondWithoutDepthWrite) {
            // The state is read first and put back afterwards, so drawing that follows keeps
            // whatever depth-write setting was in force.
            const int32_t depthWrite = GetDeviceRenderState(kRsDepthWrite);
            SetDeviceRenderState(kRsDepthWrite, 0);
            DrawObject(haze);
            SetDeviceRenderState(kRsDepthWrite, depthWrite);
        } else {
            DrawObject(haze);
        }
    }
    hxScale(nullptr, 1.0f, 1.0f, 1.0f);
    hxPopMatrix1();
    RestoreFog();
}

float SquaredDistance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Whether the act-1 set-up loaded character 2's lists: the release gives back only what was taken,
// whatever the story flag says by then.
bool g_kipoListsLoaded = false;

} // namespace

void TolviskMasterExec(Task* task) {
    switch (task->work->mode) {
    case kMasterSetup:
        TolviskActSetup(task);
        break;
    case kMasterWatchAct0:
        CheckTolviskActEnd(task);
        break;
    case kMasterRelease:
        if (GetGameState().act == 0) ReleaseChaserAndRipples();
        if (GetGameState().act == 2) RequestStageEnd(kStageEndClear);
        break;
    default:
        break;
    }
}

// Runs once per act, because each case moves the mode on from kMasterSetup. What is started here
// depends on the act in the game state at that moment.
void TolviskActSetup(Task* task) {
    GameStateWords& gs = GetGameState();
    InitSeaStrips();
    CameraSuspendFree();
    PlaySEHeld(kHeldSoundA, nullptr, kHeldSoundPriority, 0);
    PlaySEHeld(kHeldSoundB, nullptr, kHeldSoundPriority, 0);
    switch (gs.act) {
    case 0:
        InitChaserAndRipples();
        CreateFootprintTask(0);
        CreateTolviskWaterTasks(0);
        CreateDelayedMusic(kMusicAct0);
        task->work->mode = kMasterWatchAct0;
        break;
    case 1:
        CreateFootprintTask(0);
        CreateSeaTask(kSeaKindAct1);
        CreateTolviskWaterTasks(1);
        CreateDelayedMusic(kMusicAct1);
        task->work->mode = kMasterAct1;
        // With this character the act is set up in full and the stage end is requested in the same
        // call.
        if (gs.character == kCharacterKipo) {
            RequestStageEnd(kStageEndClear);
        } else if (gs.character == kCharacterTorvo && PlayerTaskWorks[0] != nullptr) {
            // Clears the one bit and leaves the others: flags 0x0C01 become 0x0401.
            PlayerTaskWorks[0]->flags &= static_cast<uint16_t>(~kTorvoClearedFlag);
        }
        break;
    case 2:
        CreateFootprintTask(0);
        CreateSeaTask(kSeaKindAct2);
        CreateTolviskWaterTasks(2);
        CreateDelayedMusic(kMusicAct2);
        task->work->mode = kMasterAct2;
        break;
    default:
        // An act outside 0..2 still gets the sea strips and the held sounds from above, but no
        // music, footprints or water tasks.
        task->work->mode = kMasterWatchAct0;
        break;
    }
}

void CheckTolviskActEnd(Task* task) {
    TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr) return;
    // The distance is three-dimensional, so height counts too. A player at (5746, 406, 676) is 21
    // away and ends the act; one exactly 22 away does not.
    if (hxSignedSqrt(SquaredDistance(player->position, kActEndPoint)) >= kActEndRadius) return;
    // Back to set-up, so that the next run of the master exec prepares the act the game state then
    // holds.
    task->work->mode = kMasterSetup;
    FreeBGMTask();
    StageChangeToNextAct(player);
}

void InitTolviskBackground(Task* task) {
    task->exec = TolviskBackgroundExec;
    task->display = TolviskBackgroundDraw;
    task->destructor = ReleaseTolviskBackground;
}

void TolviskBackgroundExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kTolviskLevel) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    // An act change takes more than one run. If the act becomes 2 in mode 4, then 4 / 3 = 1
    // differs and 4 % 3 = 1 moves the mode to 5, whose draw case releases act 1 and sets 0. A run
    // that finds 0 sees a set-up mode of the wrong act and makes it 2 * 3 = 6.
    if (w->mode <= kBgLastMode && w->mode / kBgModesPerAct != gs.act) {
        if (w->mode % kBgModesPerAct == kBgDraw)
            ++w->mode;
        else if (w->mode % kBgModesPerAct == kBgSetup)
            w->mode = static_cast<uint8_t>(gs.act * kBgModesPerAct);
    }
    TolviskBackgroundDraw(task);
}

void TolviskBackgroundDraw(Task* task) {
    TaskWork* w = task->work;
    const uint32_t saved = hxGetControlFlags();
    // Changed for this draw only. Every case must leave through the end of the switch, where the
    // saved flags are restored; an early return would leak them.
    hxSetControlFlags((saved | kCtrlSet) & ~kCtrlClear);
    switch (w->mode) {
    case kBgAct0SetUp:
        SetBackgroundColor(kSkyColourAct01, kSkyColourAct01, kSkyColourAct01);
        SetTolviskActView();
        w->mode = kBgAct0Draw;
        // Falling through draws the sky in the same call, so a set-up mode never outlasts the draw
        // that handles it.
        [[fallthrough]];
    case kBgAct0Draw:
        SkyClip();
        DrawSky(false);
        StageClip();
        for (const VECTOR& f : kFlaresAct0)
            DrawLensFlare(&f);
        break;
    case kBgAct1SetUp:
        SetBackgroundColor(kSkyColourAct01, kSkyColourAct01, kSkyColourAct01);
        SetTolviskActView();
        // The flag also stops a second load if the set-up runs again before the lists have been
        // released.
        if (GetEventFlag(kStoryFlagKipoFree) == 0 && !g_kipoListsLoaded) {
            LoadCharacterTexLists(kCharacterKipo);
            g_kipoListsLoaded = true;
        }
        w->mode = kBgAct1Draw;
        [[fallthrough]];
    case kBgAct1Draw: {
        SkyClip();
        const TaskWork* p = PlayerTaskWorks[0];
        // Squared values are compared to avoid a root: the flare shows while the player is less
        // than 1000 from the near point, a squared distance below 1000000.
        if (p != nullptr &&
            SquaredDistance(p->position, kFlareAct1Near) < kFlareAct1Radius * kFlareAct1Radius)
            DrawLensFlare(&kFlareAct1);
        DrawSky(true);
        StageClip();
        break;
    }
    case kBgAct2SetUp:
        SetBackgroundColor(kSkyColourAct2, kSkyColourAct2, kSkyColourAct2);
        SetTolviskActView();
        w->mode = kBgAct2Draw;
        [[fallthrough]];
    case kBgAct2Draw:
        DrawLensFlare(&kFlareAct2);
        SkyClip();
        DrawSky(false);
        StageClip();
        break;
    case kBgAct0Leave:
    case kBgAct1Leave:
    case kBgAct2Leave:
        // The release reads the mode to know which act it is leaving, so it must come before the
        // reset to 0.
        ReleaseTolviskBackground(task);
        w->mode = kBgAct0SetUp;
        break;
    default:
        break;
    }
    hxSetControlFlags(saved);
}

// Reached from the leave modes and as the task's destructor. Modes 4 and 5 are act 1 drawing and
// leaving, 7 and 8 the same for act 2. After a leave the mode is 0, so a later destructor call
// skips the sea and the lists.
void ReleaseTolviskBackground(Task* task) {
    const uint8_t mode = task->work->mode;
    if (mode == 4 || mode == 5 || mode == 7 || mode == 8) {
        // The sea overlay of acts 1 and 2 goes with the act's background.
        DestroySeaTask();
    }
    if ((mode == 4 || mode == 5) && g_kipoListsLoaded) {
        ReleaseCharacterTexLists(kCharacterKipo);
        g_kipoListsLoaded = false;
    }
    SuspendFog();
}

void SetTolviskActView() {
    // Clamped because it indexes the three detail rows: -1 acts as 0 and 5 as 2.
    const int32_t detail = ClipLevel < 0 ? 0 : ClipLevel > 2 ? 2 : ClipLevel;
    const ViewRow& r = kViewRows[CurrentAct()][detail];
    LevelFog = LevelFogRecord{r.fogNear, r.fogFar, r.fogColour, 1};
    StageViewSettings.clipNear = r.clipNear;
    StageViewSettings.clipFar = r.clipFar;
    StageViewSettings.skyClipNear = r.skyNear;
    // Far distances are negative, so subtracting the margin moves the plane outward: -4569 becomes
    // -5569.
    StageViewSettings.skyClipFar = r.skyFar - kSkyFarMargin;
    StageViewSettings.skyScale = r.skyScale;
}

void AnimateLandTextures(Task* task) {
    if (IsGamePaused() != 0) return;
    const auto* anim = static_cast<const LandTextureAnim*>(task->work->user0.p);
    if (anim == nullptr) return;
    TaskWord* words = task->work4->words;
    // With period 4, first texture 20 and 15 frames, the fourth call moves on to 21; after 34 the
    // next step gives 35 and wraps to 20.
    if (++words[kWaterCounter].i >= anim->period) {
        ++words[kWaterTexture].i;
        if (words[kWaterTexture].i >= anim->firstTexture + words[WaterFrames].i)
            words[kWaterTexture].i = anim->firstTexture;
        words[kWaterCounter].i = 0;
    }
    const uint32_t texture = static_cast<uint32_t>(words[kWaterTexture].i);
    for (int32_t m = 0; m < words[kWaterModels].i; ++m) {
        const LandTextureAnim& e = anim[m];
        if (e.object == nullptr || e.object->model == nullptr) continue;
        MODEL* model = e.object->model;
        for (uint8_t k = 0; k < e.materialCount && k < 7; ++k) {
            // Table indices beyond the model's materials are skipped, so a row may list more than
            // a model has.
            if (e.materials[k] >= model->materialCount) continue;
            MATERIAL& material = model->materials[e.materials[k]];
            // Only the low 16 bits hold the texture number; the upper half is kept. 0x00120005
            // with texture 9 becomes 0x00120009.
            material.texture = (material.texture & 0xFFFF0000u) | texture;
        }
    }
}

// Empties the creature slot without destroying anything, so a creature still in it must have been
// released beforehand.
void InitChaserAndRipples() {
    TolviskWork.chaserTask = nullptr;
    TolviskWork.chaserPosition = {0.0f, 0.0f, 0.0f};
    CreateFloatingBridge();
    Task* ripples = CreateTask(kRippleTaskFlags, kRippleTaskLevel, InitSeaRippleTask);
    if (ripples != nullptr) {
        KeepTaskPointer(&TolviskWork.rippleTask);
        TolviskWork.rippleTask = ripples;
    }
    TolviskWork.pierSoundCountdown = 0;
}

void ReleaseChaserAndRipples() {
    DestroyFloatingBridge();
    if (TolviskWork.chaserTask != nullptr) {
        DestroyTask(TolviskWork.chaserTask);
        TolviskWork.chaserTask = nullptr;
    }
    if (TolviskWork.rippleTask != nullptr) {
        DestroyTask(TolviskWork.rippleTask);
        TolviskWork.rippleTask = nullptr;
    }
}

// Replaces whatever creature holds the slot. If the new task cannot be created the result is 0 and
// the old creature is already gone.
int32_t SummonChaser(float x, float y, float z, int32_t angle) {
    if (TolviskWork.chaserTask != nullptr) {
        Task* old = TolviskWork.chaserTask;
        // Emptied before the destroy, so a ReleaseChaserSlot or ClearChaserSlot call for the old
        // task meanwhile finds no match and returns null.
        TolviskWork.chaserTask = nullptr;
        DestroyTask(old);
    }
    // A leave request meant for an earlier creature must not send the new one away.
    TolviskWork.chaserLeave = 0;
    Task* t = CreateTask(kCreatureTaskFlags, kCreatureTaskLevel, InitChasingCreature);
    if (t == nullptr) return 0;
    KeepTaskPointer(&TolviskWork.chaserTask);
    TolviskWork.chaserTask = t;
    t->work->position = {x, y, z};
    t->work->angle.y = angle;
    return 1;
}

// Unlike SummonChaser, this gives way to a creature already in the slot and returns 0, leaving a
// pending leave request as it is.
int32_t SummonPathCreature() {
    if (TolviskWork.chaserTask != nullptr) return 0;
    TolviskWork.chaserLeave = 0;
    Task* t = CreateTask(kCreatureTaskFlags, kCreatureTaskLevel, InitPathCreature);
    if (t == nullptr) return 0;
    KeepTaskPointer(&TolviskWork.chaserTask);
    TolviskWork.chaserTask = t;
    return 1;
}

// Only raises the flag; the creature's task stays in the slot. Returns 0 when there is no creature
// to ask.
int32_t RequestChaserLeave() {
    if (TolviskWork.chaserTask == nullptr) return 0;
    TolviskWork.chaserLeave = 1;
    return 1;
}

// Only the task that holds the slot can empty it, so a late call for a replaced creature cannot
// drop its successor. A null task gives null even when the slot is empty.
Task* ReleaseChaserSlot(Task* task) {
    if (TolviskWork.chaserTask != task || task == nullptr) return nullptr;
    TolviskWork.chaserTask = nullptr;
    TolviskWork.chaserPosition = {0.0f, 0.0f, 0.0f};
    return task;
}

// Same ownership test as ReleaseChaserSlot, but the last chaserPosition stays readable.
Task* ClearChaserSlot(Task* task) {
    if (TolviskWork.chaserTask != task || task == nullptr) return nullptr;
    TolviskWork.chaserTask = nullptr;
    return task;
}

// Compare the result with a squared radius. Without a camera the distance is measured from the
// origin, and point must not be null.
float CameraDistanceSquared(const VECTOR* point) {
    const VECTOR at = CameraTaskWork != nullptr ? CameraTaskWork->position : VECTOR{0.0f, 0.0f, 0.0f};
    return SquaredDistance(at, *point);
}

void CreateTolviskWaterTasks(int32_t act) {
    if (act < 0 || act >= kTolviskActs) return;
    const int32_t level = act == 0 ? kWaterLevelAct0 : kWaterLevelLater;
    // The results are not kept, since each task ends itself when its act or the level changes. If
    // one cannot be created, the others still run.
    for (int32_t i = 0; i < kWaterTasks[act]; ++i)
        CreateTask(kWaterTaskFlags, level, kWaterExecs[act][i]);
}
