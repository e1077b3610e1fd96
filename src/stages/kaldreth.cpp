/*
 * Runs a three-act stage from two tasks. The master sets up the current act, which starts the
 * clouds, fog, lava animation, music and ambience, then runs its child tasks and watches for the
 * player reaching the point that moves act 0 on. The background task compares its own mode with
 * the game state's act on every run, takes itself through leaving and set-up when they differ, and
 * in act 2 also works the updraft. The act set-up fills StageViewSettings, from which the
 * background draw takes its clip planes and scale.
 */
#include "stages/kaldreth.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "collision/shadow.h"
#include "content/kaldreth.h"
#include "event/event.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "music.h"
#include "objects/gameutil.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stagemode.h"
#include "stages/kaldrethbats.h"
#include "stages/kaldrethcrater.h"
#include "stages/levelstate.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>
#include <cstdint>
#include <cstring>

TaskWork* KaldrethMagmaWork = nullptr;
uint8_t LavaTextureFrame = 0;
int32_t CloudScrollA = 0, CloudScrollB = 0;
int32_t HeatUpdraftLevel = 0;

namespace {

constexpr int32_t kDetailLevels = 3;
constexpr int32_t kMusicAct0 = 73, kMusicAct1 = 74;
constexpr int16_t kMusicDelay = 3;
constexpr int32_t kAmbienceAct0 = 966, kAmbienceAct1 = 968;
constexpr int32_t kAmbiencePriority = 8;
constexpr VECTOR kLensFlareAt{0.0f, 10000.0f, 0.0f};
constexpr float kChangeRadiusSq = 400.0f; // within 20 of the change point
constexpr float kBackgroundFarMargin = 1000.0f;

// The lava texture task: first run records level x 256 + act in user1; userWord counts frames.
enum : uint8_t { kLavaAnimStart = 0, kLavaAnimRunning = 1 };
constexpr int32_t kLavaFrameEvery = 3;

// The background's modes: 3 x act + phase; 99 waits for the next frame's re-entry.
constexpr uint8_t kBgPerAct = 3;
constexpr uint8_t kBgWait = 99;

// The cloud layers.
constexpr int32_t kCloudWrap = 8192;
constexpr int32_t kCloudUvs = 4;
constexpr float kCloudCell = 2000.0f;
constexpr float kCloudFadeRange = 40.0f, kCloudFadeMax = 0.8f;
constexpr float kAct1CloudCamera = 800.0f, kAct1BackgroundCamera = 750.0f;
struct CloudHeights {
    float a, b;
};
constexpr CloudHeights kCloudsNormal{330.0f, 280.0f}, kCloudsBrudo{0.0f, -50.0f}, kCloudsAct1{700.0f, 680.0f};
MESHSET_UV CloudUvsA[kCloudUvs], CloudUvsB[kCloudUvs];
MESHSET_UV g_cloudUvsOwn[kCloudUvs];
// Guards the one copy of the mesh's own coordinates. The layer draw leaves the mesh pointing at
// CloudUvsB, so a second copy would take scrolled values as the base.
bool g_cloudUvsSaved = false;
float g_cloudLayerHeight = 0.0f;

// The background draw.
constexpr VECTOR kBackgroundOffset[kKaldrethActs] = {
    {0.0f, 0.0f, 0.0f}, {-500.0f, 700.0f, 3000.0f}, {0.0f, 100.0f, 0.0f}};
constexpr float kFirstSphereScale = 5.0f;
constexpr uint32_t kBackgroundControlBits = 64;

// The heat updraft.
constexpr float kNearGround = 100.0f, kProbeRaise = 2.5f;
constexpr float kUpdraftCeiling = 150.0f, kUpdraftHigh = 75.0f;
constexpr int32_t kUpdraftMax = 90, kUpdraftDecay = 4;
constexpr int32_t kUpdraftSound = 970, kUpdraftHum = 966;
constexpr uintptr_t kUpdraftSoundKey = 555, kUpdraftHumKey = 666;
constexpr int32_t kUpdraftSoundFrames = 4, kUpdraftSoundLevel = 64;
constexpr float kRiseStep = 0.0075f, kDriftStep = 0.002f;

// Extra ground.
constexpr uint32_t kExtraGroundNodeFlags = 16;
constexpr uint32_t kExtraGroundLandFlags = 0x1001;
constexpr uint16_t kExtraGroundTaskFlags = kTaskFlagTaskWork | kTaskFlagWork3;

// The view tables.
struct ViewEntry {
    VECTOR backgroundScale;
    float backgroundNear, backgroundFar;
    float clipNear, clipFar;
    LevelFogRecord fog;
};
constexpr uint32_t kFogAct0 = 0xFF4F4157u, kFogAct1 = 0xFF171A20u, kFogAct2 = 0xFFAEA7A7u;
constexpr VECTOR kScale0{1.0f, 1.0f, 1.0f}, kScale1{0.9f, 0.9f, 0.9f}, kScale2{1.5f, 1.5f, 1.5f};
// Rows are acts and columns are detail levels. In each act the far clip comes nearer as the level
// goes up, in act 0 from -2300 to -1800 to -800, while the background's own far clip stays the
// same.
constexpr ViewEntry kViewTables[kKaldrethActs][kDetailLevels] = {
    {{kScale0, -1.0f, -50000.0f, -1.0f, -2300.0f, {167.0f, 4023.0f, kFogAct0, 1}},
     {kScale0, -1.0f, -50000.0f, -1.0f, -1800.0f, {167.0f, 4023.0f, kFogAct0, 1}},
     {kScale0, -1.0f, -50000.0f, -1.0f, -800.0f, {167.0f, 4023.0f, kFogAct0, 1}}},
    {{kScale1, -1.0f, -7500.0f, -1.0f, -2900.0f, {317.0f, 4346.0f, kFogAct1, 1}},
     {kScale1, -1.0f, -7500.0f, -1.0f, -1800.0f, {317.0f, 4346.0f, kFogAct1, 1}},
     {kScale1, -1.0f, -7500.0f, -1.0f, -800.0f, {317.0f, 4346.0f, kFogAct1, 1}}},
    {{kScale2, -1.0f, -50000.0f, -1.0f, -2284.0f, {319.0f, 6053.0f, kFogAct2, 1}},
     {kScale2, -1.0f, -50000.0f, -1.0f, -1600.0f, {319.0f, 5500.0f, kFogAct2, 1}},
     {kScale2, -1.0f, -50000.0f, -1.0f, -1100.0f, {319.0f, 5053.0f, kFogAct2, 1}}},
};

int32_t Act() {
    return GetGameState().act;
}

int32_t CurrentCharacter() {
    return GetCurrentCharacter();
}

float CameraHeight() {
    return CameraTaskWork != nullptr ? CameraTaskWork->position.y : 0.0f;
}

// The starter is a child of the master, so an act change that comes before the track has started
// frees it together with its request. If the task can't be made, the act goes on without music.
void StartMusic(Task* master, int32_t track) {
    Task* starter = CreateChildTask(kTaskFlagTaskWork, KaldrethMusicStarterExec, master);
    if (starter == nullptr) return;
    starter->work->userByte = static_cast<uint8_t>(track);
    starter->work->userWord = kMusicDelay;
}

void StartClouds(Task* master) {
    // Level 1 still gets the task, which keeps the scroll counters moving, although DrawCloudLayer
    // draws at level 0 alone.
    if (ClipLevel < 2) CreateChildTask(kTaskFlagTaskWork, CloudLayersExec, master);
}

void StartLavaTexture() {
    // Not a child of the master, so FreeChildTasks at an act change leaves it running; it ends
    // itself by its level and act key.
    CreateTask(kTaskFlagTaskWork, 3, LavaTextureAnimExec);
}

// Act 0 and act 2 share these after their own first steps.
void OpenAirSetup(Task* master) {
    StartClouds(master);
    // Writes the act's fog record and clip planes first, so that fog comes back on with this act's
    // values.
    ApplyActFogForDetail();
    RestoreFog();
    StartLavaTexture();
    CreateLensFlareTask(&kLensFlareAt);
    StartMusic(master, kMusicAct0);
    PlaySEHeld(kAmbienceAct0, nullptr, kAmbiencePriority, 0);
}

// The cloud model's mesh, or null when it has none with four texture coordinates.
MESHSET* CloudMesh() {
    const OBJECT* cloud = GetKaldrethArt().cloud;
    if (cloud == nullptr || cloud->model == nullptr || cloud->model->meshsetCount == 0) return nullptr;
    MESHSET* mesh = &cloud->model->meshsets[0];
    return mesh->uvs != nullptr ? mesh : nullptr;
}

// Adds the counter to the saved base and not to the last result, so no error builds up from frame
// to frame. The sum is cut to 16 bits, and v is copied unchanged.
void FillCloudUvs(MESHSET_UV* out, int32_t counter) {
    for (int32_t i = 0; i < kCloudUvs; ++i) {
        out[i].u = static_cast<int16_t>(static_cast<uint16_t>(g_cloudUvsOwn[i].u + counter));
        out[i].v = g_cloudUvsOwn[i].v;
    }
}

// Keeps the counter in 0-8191 as long as the step is no larger than the wrap: 0 less 2 gives -2,
// which becomes 8190.
int32_t ScrollCloud(int32_t counter, int32_t step) {
    counter -= step;
    return counter < 0 ? counter + kCloudWrap : counter;
}

// Rounds to the nearest multiple of 2000. Truncation goes toward zero, so negative input is first
// moved down one cell to make both sides alike: 1100 gives 2100 / 2000, cut to 1, so 2000; -1100
// gives -2100 / 2000, cut to -1, so -2000; 900 and -900 both give 0.
float CloudCellOf(float c) {
    if (c < 0.0f) c -= kCloudCell;
    return std::trunc((c + kCloudCell * 0.5f) / kCloudCell) * kCloudCell;
}

} // namespace

// Copies the bits of the word without converting the number: a change of 1.5 is held as
// 0x3FC00000. A null record reads as no change.
float GetMagmaFrameChange(const TaskWork* magma) {
    float f = 0.0f;
    if (magma != nullptr) std::memcpy(&f, &magma->value, sizeof f);
    return f;
}

void SetMagmaFrameChange(TaskWork* magma, float change) {
    if (magma != nullptr) std::memcpy(&magma->value, &change, sizeof change);
}

// Set-up ends in the running mode, which KaldrethActSetup sets itself. The resume mode spends one
// run without running the children, and the leave mode stays in force, so the children rest from
// then on.
void KaldrethMasterExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kKaldrethMasterSetup:
        task->destructor = KaldrethMasterDestructor;
        ResetCurrentBatRecord();
        KaldrethActSetup(task);
        if (CurrentCharacter() == kCharacterKipo) RequestStageEnd(kStageEndClear);
        break;
    case kKaldrethMasterRunning: {
        RunChildTasks(task);
        const TaskWork* p = PlayerTaskWorks[0];
        // Once the act has changed, the test for act 0 fails, so the change can't be asked for
        // twice.
        if (p == nullptr || CurrentCharacter() != kCharacterTorvo || Act() != 0) break;
        const VECTOR& c = kKaldrethChangePoint;
        if (SquaredLength3(p->position.x - c.x, p->position.y - c.y, p->position.z - c.z) < kChangeRadiusSq)
            KaldrethNextAct(task);
        break;
    }
    case kKaldrethMasterResume:
        w->mode = kKaldrethMasterRunning;
        break;
    case kKaldrethMasterLeave:
        SuspendFog();
        KaldrethMagmaWork = nullptr;
        break;
    default:
        break;
    }
}

void KaldrethMasterDestructor(Task* task) {
    // Compares first, so that a record published by another master task is left in place.
    if (KaldrethMagmaWork == task->work) KaldrethMagmaWork = nullptr;
}

// Called for the first act and again after an act change, with the same master task. It publishes
// that task's work as the magma record and sets the scroll counters to 0 before any of the act's
// tasks are made.
void KaldrethActSetup(Task* task) {
    CameraSuspendFree();
    KaldrethMagmaWork = task->work;
    KeepTaskWorkPointer(&KaldrethMagmaWork);
    CloudScrollA = CloudScrollB = 0;
    task->work->mode = kKaldrethMasterRunning;
    switch (Act()) {
    case 0:
        CreateCraterLaunchTasks();
        OpenAirSetup(task);
        break;
    case 1:
        StartClouds(task);
        ApplyActFogForDetail();
        RestoreFog();
        StartLavaTexture();
        StartMusic(task, kMusicAct1);
        PlaySEHeld(kAmbienceAct1, nullptr, kAmbiencePriority, 0);
        CreateChildTask(kTaskFlagTaskWork, EmptyFunction, task);
        break;
    case 2:
        if (CurrentCharacter() == kCharacterBrudo) {
            if (Task* ground = CreateChildTask(kExtraGroundTaskFlags, ExtraGroundExec, task))
                ground->work->position = {0.0f, 0.0f, 0.0f};
        }
        OpenAirSetup(task);
        break;
    default:
        break;
    }
}

// The order matters. KaldrethActSetup switches on the current act, so the stage change comes
// before it. The old children have to be freed before it too, since the new ones hang on the same
// master and would be freed with them.
void KaldrethNextAct(Task* task) {
    FreeBGMTask();
    StageChangeToNextAct(PlayerTaskWorks[0]);
    SetStageLights();
    FreeChildTasks(task);
    KaldrethActSetup(task);
}

// Waits without counting while an event plays. With a delay of 3 the word goes 2, 1, 0 and then
// -1, so the track starts on the fourth run free of an event.
void KaldrethMusicStarterExec(Task* task) {
    if (EV_IsPlaying() != 0) return;
    TaskWork* w = task->work;
    if (--w->userWord >= 0) return;
    CreateBGMTask();
    // Character 2 still gets the music task, but no track is asked for.
    if (CurrentCharacter() != kCharacterKipo) SetBGM(w->userByte);
    FreeTask(task);
}

// The key joins level and act in one number: level 5 act 1 gives 5 x 256 + 1 = 1281. The first run
// just records it. When act 0's task later reads 1281 against its own 1280 it destroys itself,
// leaving the animation to the task made for the new act.
void LavaTextureAnimExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t key = GetGameState().level * 256 + Act();
    if (w->mode == kLavaAnimStart) {
        w->user1.i = key;
        w->mode = kLavaAnimRunning;
        return;
    }
    if (key != w->user1.i) {
        DestroyTask(task);
        return;
    }
    // Two runs out of three stop here. The third sets the count back to 0 and moves on one frame,
    // going back to frame 0 after the last.
    if (++w->userWord % kLavaFrameEvery != 0) return;
    w->userWord = 0;
    LavaTextureFrame = static_cast<uint8_t>(LavaTextureFrame >= kLavaFrames - 1 ? 0 : LavaTextureFrame + 1);
}

// Each act has three modes in a row: set-up, draw, leave. Going from act 0 to 1, mode 1 becomes 2
// and leaves in the same run, which stores 3, and the next run sets up act 1.
void KaldrethBackgroundExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t act = Act();
    // The quotient is the act the mode belongs to and the remainder its phase. A drawing mode
    // steps on to its leave mode, and a set-up mode jumps to the current act's set-up. A leave
    // mode is not touched, so its case below still runs.
    if (w->mode / kBgPerAct != act) {
        if (w->mode % kBgPerAct == 1)
            w->mode = static_cast<uint8_t>(w->mode + 1);
        else if (w->mode % kBgPerAct == 0)
            w->mode = static_cast<uint8_t>(kBgPerAct * act);
    }
    switch (w->mode) {
    case kBgAct0SetUp:
        task->display = KaldrethBackgroundDisplay;
        task->destructor = nullptr;
        w->mode = kBgAct0Draw;
        RunChildTasks(task);
        KaldrethBackgroundDisplay(task);
        break;
    case kBgAct0Draw:
    case kBgAct1Draw:
        RunChildTasks(task);
        KaldrethBackgroundDisplay(task);
        break;
    case kBgAct0Leave:
        w->mode = static_cast<uint8_t>(kBgPerAct * act);
        FreeChildTasks(task);
        break;
    case kBgAct1SetUp:
        SetBackgroundColor(0, 0, 0);
        task->display = KaldrethBackgroundDisplay;
        task->destructor = nullptr;
        w->mode = kBgAct1Draw;
        RunChildTasks(task);
        KaldrethBackgroundDisplay(task);
        break;
    case kBgAct1Leave:
    case kBgAct2Leave:
        // 99 / 3 is 33, which matches no act, and 99 leaves no remainder, so the next run takes it
        // for a set-up mode and replaces it with 3 x act.
        w->mode = kBgWait;
        break;
    case kBgAct2SetUp:
        task->display = KaldrethBackgroundDisplay;
        task->destructor = nullptr;
        w->mode = kBgAct2Draw;
        KaldrethHeatUpdraft();
        KaldrethBackgroundDisplay(task);
        break;
    case kBgAct2Draw:
        KaldrethHeatUpdraft();
        KaldrethBackgroundDisplay(task);
        break;
    default:
        break;
    }
}

void KaldrethBackgroundDisplay(Task*) {
    const int32_t act = Act();
    if (act < 0 || act >= kKaldrethActs) return;
    // Act 1 sets the normal clip planes before any early return, so they hold even when the
    // background is left out. At a camera height of 750 or less nothing more is drawn.
    if (act == 1) {
        SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
        if (CameraHeight() <= kAct1BackgroundCamera) {
            SetSoundOffsetWord(0);
            return;
        }
    }
    if (DrawsSkipped()) return;
    const KaldrethArt& art = GetKaldrethArt();
    // From here to the end each change of state has its undoing: control flags, fog, clip planes,
    // material colour and the matrix. An early return added in between would leak the background's
    // settings into later draws.
    SaveControlFlags();
    DisableControlFlags(kBackgroundControlBits);
    SuspendFog();
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    SetMaterialARGB(0.0f, 0.0f, 0.0f, 0.0f);
    SetTexList(art.objectTexList);
    const VECTOR& s = StageViewSettings.skyScale;
    // The clip test takes one scale, so the largest of the three axes is used and the bounding
    // sphere is not made too small.
    const float clipScale = std::fmax(s.x, std::fmax(s.y, s.z));
    MODEL* first = art.backgrounds[0];
    const VECTOR centre = first->centre;
    const float radius = first->radius;
    hxPushCurrentMatrix();
    const VECTOR& at = kBackgroundOffset[act];
    hxTranslate(nullptr, at.x, at.y, at.z);
    // The first model gets a bounding sphere five times as large for the clip test. The model is
    // shared art changed in place, so its centre and radius are put back after the loop; otherwise
    // they would grow fivefold with each draw.
    first->centre = {centre.x * kFirstSphereScale, centre.y * kFirstSphereScale,
                     centre.z * kFirstSphereScale};
    first->radius = radius * kFirstSphereScale;
    hxScaleV(nullptr, &s);
    for (MODEL* model : art.backgrounds)
        DrawModelClip(model, clipScale);
    first->centre = centre;
    first->radius = radius;
    hxPopMatrix1();
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    RestoreFog();
    ResetMaterialColor();
    RestoreControlFlags();
}

// A bad entry or act returns before anything is written, so the fog and the view settings stay a
// matching set.
void SetActFogEntry(int32_t n) {
    const int32_t act = Act();
    if (n < 0 || n >= kDetailLevels || act < 0 || act >= kKaldrethActs) return;
    const ViewEntry& e = kViewTables[act][n];
    LevelFog = e.fog;
    StageViewSettings.skyClipNear = e.backgroundNear;
    // Far distances are negative, so taking off the margin moves the plane farther away: -7500
    // becomes -8500.
    StageViewSettings.skyClipFar = e.backgroundFar - kBackgroundFarMargin;
    StageViewSettings.clipNear = e.clipNear;
    StageViewSettings.clipFar = e.clipFar;
    StageViewSettings.skyScale = e.backgroundScale;
}

void ApplyActFogForDetail() {
    SetActFogEntry(ClipLevel);
}

float SquaredLength3(float x, float y, float z) {
    return x * x + y * y + z * z;
}

// The first run just installs the display. Later runs move layer B twice as fast as layer A,
// refill both coordinate arrays and then draw.
void CloudLayersExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->display = CloudLayersDisplay;
        task->destructor = nullptr;
        w->mode = kTaskRunning;
        return;
    }
    CloudScrollA = ScrollCloud(CloudScrollA, 1);
    CloudScrollB = ScrollCloud(CloudScrollB, 2);
    if (MESHSET* mesh = CloudMesh()) {
        if (!g_cloudUvsSaved) {
            // Copies four entries, so the cloud mesh must have at least that many.
            std::memcpy(g_cloudUvsOwn, mesh->uvs, sizeof g_cloudUvsOwn);
            g_cloudUvsSaved = true;
        }
        FillCloudUvs(CloudUvsA, CloudScrollA);
        FillCloudUvs(CloudUvsB, CloudScrollB);
    }
    CloudLayersDisplay(task);
}

// Draws the same model twice at two heights, swapping the mesh's coordinate pointer in between.
// g_cloudLayerHeight carries the height to DrawCloudLayer, so it has to be set before each call.
void CloudLayersDisplay(Task* task) {
    if (Act() == 1 && CameraHeight() <= kAct1CloudCamera) return;
    MESHSET* mesh = CloudMesh();
    if (mesh == nullptr || !g_cloudUvsSaved) return;
    const CloudHeights h = Act() == 1                              ? kCloudsAct1
                           : CurrentCharacter() == kCharacterBrudo ? kCloudsBrudo
                                                                   : kCloudsNormal;
    const OBJECT* cloud = GetKaldrethArt().cloud;
    SuspendFog();
    g_cloudLayerHeight = h.a;
    mesh->uvs = CloudUvsA;
    DrawCloudLayer(task, cloud);
    g_cloudLayerHeight = h.b;
    mesh->uvs = CloudUvsB;
    DrawCloudLayer(task, cloud);
    RestoreFog();
}

void DrawCloudLayer(Task*, const OBJECT* object) {
    if (DrawsSkipped() || ClipLevel > 0 || CameraTaskWork == nullptr) return;
    const VECTOR& cam = CameraTaskWork->position;
    // The factor falls to 0 at 40 above or below the layer and is held at 0.8 close to it. At a
    // distance of 20 it is 0.5, so the colour value becomes -(0.4 + 0.2) = -0.6.
    float f = 1.0f - std::fabs(cam.y - g_cloudLayerHeight) / kCloudFadeRange;
    f = f < 0.0f ? 0.0f : f > kCloudFadeMax ? kCloudFadeMax : f;
    SetTexList(GetKaldrethArt().objectTexList);
    const float c = -(0.8f * f + 0.2f);
    SetMaterialARGB(c, c, c, c);
    // Lays nine tiles of 2000 around the cell nearest the camera. They shift by whole cells as the
    // camera moves, so the pattern does not slide along with it.
    const float cx = CloudCellOf(cam.x), cz = CloudCellOf(cam.z);
    for (int32_t i = -1; i <= 1; ++i)
        for (int32_t j = -1; j <= 1; ++j) {
            hxPushCurrentMatrix();
            hxTranslate(nullptr, cx + kCloudCell * float(i), g_cloudLayerHeight, cz + kCloudCell * float(j));
            LateDrawObjectClip(object, 0, 1.0f);
            hxPopMatrix1();
        }
    ResetMaterialColor();
}

// Builds up strength while player 0 is over open depth, lets it fall near ground or above the
// ceiling, and turns it into the player's push and two sounds.
void KaldrethHeatUpdraft() {
    const TaskWork* p = PlayerTaskWorks[0];
    MotionWork* m = PlayerMotionWorks[0];
    if (p == nullptr || m == nullptr) return;
    const VECTOR& P = p->position;
    const float probe = P.y + kProbeRaise;
    // With the probe raised by 2.5, ground less than 97.5 below the player's position counts as
    // near.
    const bool nearGround = probe - GetGroundHeight(P.x, probe, P.z, nullptr) < kNearGround;
    float h = P.y - 1.0f;
    bool fell = false;
    if (h > kUpdraftCeiling || nearGround) {
        // Strength is lost four times as fast as it is gained. Setting h to the ceiling also makes
        // the sideways term below 0.
        HeatUpdraftLevel = HeatUpdraftLevel - kUpdraftDecay < 0 ? 0 : HeatUpdraftLevel - kUpdraftDecay;
        h = kUpdraftCeiling;
        fell = true;
    } else {
        // Below height 1 the level restarts on every run, so it stands at 1 after the next line.
        if (h < 0.0f) HeatUpdraftLevel = 0;
        HeatUpdraftLevel = HeatUpdraftLevel + 1 > kUpdraftMax ? kUpdraftMax : HeatUpdraftLevel + 1;
    }
    // Strength 0-90 becomes a sound level of -64 to 26.
    const int32_t level = HeatUpdraftLevel - kUpdraftSoundLevel;
    if (h > kUpdraftHigh || fell)
        PlaySE3DTimed(kUpdraftSound, reinterpret_cast<const void*>(kUpdraftSoundKey), 1, level,
                      kUpdraftSoundFrames, P.x, 1.0f, P.z);
    PlaySE3DTimed(kUpdraftHum, reinterpret_cast<const void*>(kUpdraftHumKey), 1, level, kUpdraftSoundFrames,
                  P.x, 1.0f, P.z);
    float a = static_cast<float>(HeatUpdraftLevel) * kRiseStep;
    const float b = std::fmax(0.0f, kUpdraftCeiling - h) * kDriftStep;
    if (m->push.y >= 0.0f) a *= 0.25f;
    // The minimum caps the push at a. At strength 40, a is 0.3: a push of -1 rises to -0.7, while
    // a push of 0.5 meets the quartered 0.075 and is cut to just that. The sideways push is capped
    // by b in the same way.
    m->push.y = std::fmin(m->push.y + a, a);
    m->push.x = std::fmin(m->push.x + b, b);
}

void ExtraGroundExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        CreateExtraGroundLand(task);
        return;
    }
    // The land record has its own position, so the task's is copied into it on each run after
    // set-up.
    if (OBJECT* node = static_cast<OBJECT*>(w->user0.p)) node->pos = w->position;
    w->flags |= kTaskWorkLandActive;
}

// Mode, display and destructor are set last, when the land record exists, so FreeObjectLand is not
// installed on a task that failed to get one.
void CreateExtraGroundLand(Task* task) {
    TaskWork* w = task->work;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) {
        DestroyTask(task); // no land record left: the stage goes on without the extra ground
        return;
    }
    const OBJECT* ground = GetKaldrethArt().extraGround;
    // Model, child and sibling are pointers into the loaded art and not copies, so the art has to
    // outlive this record.
    node->model = ground->model;
    node->child = ground->child;
    node->sibling = ground->sibling;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = {0, 0, 0};
    node->flags = kExtraGroundNodeFlags;
    node->pos = w->position;
    w->user0.p = node;
    AddDynamicLand(kExtraGroundLandFlags, task, node);
    task->display = ExtraGroundDisplay;
    task->destructor = FreeObjectLand;
    w->mode = kTaskRunning;
}

void ExtraGroundDisplay(Task*) {}

void ResetLevel6SavedTilt() {
    Level6SavedTiltX = 0;
    Level6SavedTiltZ = 0;
}
