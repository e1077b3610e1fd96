/*
 * Runs the level's backdrop as a small state machine kept in one mode byte, three modes to an act.
 * TeshvanBgExec compares that byte with the current act and picks the phase; TeshvanBgDisplay
 * carries the phase out, loading, drawing or releasing. Set-up copies one row of the draw table
 * into the global fog and view settings, from which later frames take their clip planes. It also
 * starts separate animator tasks, which carry their act's number and end themselves once it no
 * longer matches.
 */
#include "stages/teshvanbg.h"

#include "collision/camera.h"
#include "content/teshvan.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/puffs.h"
#include "render/texlist.h"
#include "stageload.h"
#include "stagemode.h"
#include "stages/levelstate.h"
#include "stages/teshvanlight.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr int32_t kDetailLevels = 3;
constexpr uint8_t kPhases = 3;
constexpr uint8_t kSetupPhase = 0, kRunningPhase = 1;
constexpr uint8_t kLastMode = 9;
constexpr uint32_t kControlSet = 2, kControlClear = 64;
// Clip distances are negative here, so subtracting the margin moves the plane farther away: a
// stored -4000 becomes -5000.
constexpr float kBackgroundFarMargin = 1000.0f;
constexpr int32_t kAnimatorLevel = 1; // the animators and the dark room

struct Colours {
    int32_t a, b, c;
};
constexpr Colours kBlack{0, 0, 0};
constexpr Colours kTerraceColours{0x001040, 0x401074, 0x807474};

struct DrawRow {
    LevelFogRecord fog;
    float clipNear, clipFar;
    float backgroundNear, backgroundFar; // as stored
    VECTOR backgroundScale;
};
constexpr uint32_t kFogTemple = 0xFF536066u, kFogTerrace = 0xFF206D7Eu;
constexpr VECTOR kUnit{1.0f, 1.0f, 1.0f};
constexpr DrawRow kDrawRows[kTeshvanActs][kDetailLevels] = {
    {{{-1.0f, -1200.0f, kFogTemple, 1}, -1.0f, -3850.0f, -1.0f, -4000.0f, kUnit},
     {{-1.0f, -1200.0f, kFogTemple, 1}, -1.0f, -2800.0f, -1.0f, -4000.0f, kUnit},
     {{-1.0f, -1200.0f, kFogTemple, 1}, -1.0f, -1800.0f, -1.0f, -4000.0f, kUnit}},
    {{{-1.0f, -1300.0f, kFogTemple, 1}, -1.0f, -1700.0f, -1.0f, -1700.0f, kUnit},
     {{-1.0f, -1000.0f, kFogTemple, 1}, -1.0f, -1400.0f, -1.0f, -1700.0f, kUnit},
     {{-1.0f, -800.0f, kFogTemple, 1}, -1.0f, -1200.0f, -1.0f, -1700.0f, kUnit}},
    {{{1.0f, 1700.0f, kFogTerrace, 1}, -1.0f, -1700.0f, -1.0f, -1700.0f, kUnit},
     {{1.0f, 1700.0f, kFogTerrace, 1}, -1.0f, -1700.0f, -1.0f, -1700.0f, kUnit},
     {{1.0f, 1700.0f, kFogTerrace, 1}, -1.0f, -1700.0f, -1.0f, -1700.0f, kUnit}},
};

// Act 1: no sky near the halls, or by the gallery while the view looks along +x.
constexpr VECTOR kHallsCentre{4453.0f, -2101.0f, 1336.0f};
constexpr float kHallsReach = 5300.0f;
constexpr VECTOR kGallery{176.0f, 116.0f, 551.0f};
constexpr float kGalleryReach = 800.0f, kGalleryView = 0.5f;
// The in-stage event's smoke: four puffs along a short line, by the frame counter modulo 4.
constexpr uint8_t kEventMode = 15;
constexpr float kEventPuffScale = 1.5f, kEventDepthBias = 100000.0f;
constexpr VECTOR kEventPuffs[4] = {{1305.0f, -1332.0f, 1379.0f},
                                   {1325.0f, -1332.0f, 1383.0f},
                                   {1346.0f, -1332.0f, 1388.0f},
                                   {1366.0f, -1332.0f, 1392.0f}};
constexpr int32_t kSurfaceMaterial = 0;
constexpr float kSurfaceBias = -17952.0f;

void SetColours(const Colours& c) {
    SetBackgroundColor(c.a, c.b, c.c);
}

float DistanceFromCamera(const VECTOR& at) {
    if (CameraTaskWork == nullptr) return INFINITY;
    const VECTOR& c = CameraTaskWork->position;
    const float dx = c.x - at.x, dy = c.y - at.y, dz = c.z - at.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool SkyHidden() {
    if (DistanceFromCamera(kHallsCentre) < kHallsReach) return true;
    if (CameraTaskWork == nullptr || DistanceFromCamera(kGallery) >= kGalleryReach) return false;
    // The x component of the camera's horizontal view direction.
    const float viewX = std::sin(float(CameraTaskWork->angle.y) * 6.2831853f / 65536.0f);
    // A full turn is 65536 units, so this holds between 30 and 150 degrees, about 5462 to 27306; a
    // yaw of 16384 looks straight along +x and gives 1.
    return viewX > kGalleryView;
}

void HallsFrame() {
    // The sky uses its own clip pair. The stage pair is put back before the early return below, so
    // it is restored on frames without the event too.
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    if (SkyHidden()) {
        SetColours(kBlack);
    } else if (!DrawsSkipped() && CameraTaskWork != nullptr) {
        const TeshvanArt& art = GetTeshvanArt();
        SuspendFog();
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &CameraTaskWork->position);
        SetTexList(art.skyTexList);
        hxScaleV(nullptr, &StageViewSettings.skyScale);
        DrawObject(art.skies[0]);
        DrawObject(art.skies[1]);
        hxPopMatrix1();
        RestoreFog();
    }
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    if (GetGameState().stageMode != kEventMode) return;
    DrawState& ds = GetDrawState();
    ds.spriteDepthOffset = kEventDepthBias;
    const VECTOR still{0.0f, 0.0f, 0.0f};
    // Frame counter 10 picks entry 2, the puff at x 1346; as the counter steps by one, the whole
    // line is covered in four frames.
    CreatePuff(&kEventPuffs[GetGameState().playTime % 4], &still, kEventPuffScale);
    ds.spriteDepthOffset = 0.0f;
}

Task* StartAnimator(TaskFunc exec) {
    return CreateTask(kTaskFlagTaskWork, kAnimatorLevel, exec);
}

bool KeyChanged(const TaskWork* w) {
    const GameStateWords& gs = GetGameState();
    return gs.level != kTeshvanLevel || static_cast<uint32_t>(gs.act) != w->value;
}

} // namespace

void TeshvanBgTask(Task* task) {
    task->exec = TeshvanBgExec;
    task->display = TeshvanBgDisplay;
    task->destructor = TeshvanBgRelease;
}

void TeshvanBgExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kTeshvanLevel) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    if (w->mode >= kLastMode) {
        DestroyTask(task);
        return;
    }
    // An act change takes two frames. Going from act 0 to 1, mode 1 becomes 2 and TeshvanBgDisplay
    // releases and returns to 0; on the next frame mode 0 still belongs to act 0, so it jumps to
    // 3, act 1's set-up.
    if (w->mode / kPhases != gs.act) {
        if (w->mode % kPhases == kRunningPhase)
            ++w->mode;
        else if (w->mode % kPhases == kSetupPhase)
            w->mode = static_cast<uint8_t>(gs.act * kPhases);
    }
    TeshvanBgDisplay(task);
}

// This does more than draw: the set-up and release modes change resources and move the mode on, so
// a call through the display slot advances the state too. Each case leaves by break, so the saved
// control flags are restored at the end.
void TeshvanBgDisplay(Task* task) {
    TaskWork* w = task->work;
    SaveControlFlags();
    EnableControlFlags(kControlSet);
    DisableControlFlags(kControlClear);
    switch (w->mode) {
    case kBgAct0SetUp:
        SetColours(kBlack);
        SuspendFog();
        TeshvanLoadDrawSettings();
        RestoreFog();
        if (Task* t = StartAnimator(TeshvanTextureAnimator)) t->work->value = 0;
        w->mode = kBgAct0Draw;
        break;
    case kBgAct1SetUp:
        SetColours(kBlack);
        // The sky textures must be in the list before HallsFrame runs below, since it may draw the
        // dome in this same frame.
        LoadPvm(kTeshvanSkyArchive, GetTeshvanArt().skyTexList);
        TeshvanLoadDrawSettings();
        RestoreFog();
        if (Task* t = StartAnimator(TeshvanTextureAnimator)) t->work->value = 1;
        CreateTask(kTaskFlagTaskWork, kAnimatorLevel, TeshvanDarkRoom);
        w->mode = kBgAct1Draw;
        HallsFrame();
        break;
    case kBgAct1Draw:
        HallsFrame();
        break;
    case kBgAct2SetUp:
        SetColours(kTerraceColours);
        if (Task* t = StartAnimator(TeshvanSurfaceAnimator)) t->work->value = 2;
        TeshvanLoadDrawSettings();
        w->mode = kBgAct2Draw;
        break;
    case kBgAct0Draw:
    case kBgAct2Draw:
        SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
        break;
    case kBgAct0Leave:
    case kBgAct1Leave:
    case kBgAct2Leave:
        // Release reads the mode to decide about the sky textures, so it runs before the reset;
        // mode 0 afterwards keeps the destructor from releasing them again.
        TeshvanBgRelease(task);
        w->mode = kBgAct0SetUp;
        break;
    default:
        break;
    }
    RestoreControlFlags();
}

void TeshvanBgRelease(Task* task) {
    const uint8_t mode = task->work != nullptr ? task->work->mode : 0;
    // Mode 3 is left out because act 1's textures are not loaded until that set-up has run.
    if (mode == 4 || mode == 5) ReleaseTexList(GetTeshvanArt().skyTexList);
    SuspendFog();
    TeshvanFogOverride = 0;
}

void TeshvanLoadDrawSettings() {
    const int32_t act = GetGameState().act;
    if (act < 0 || act >= kTeshvanActs) return;
    // Detail levels outside 0 to 2 are clamped: level 5 in act 1 uses row 2, giving a far clip of
    // -1200 and a sky far clip of -2700.
    const int32_t detail = ClipLevel < 0 ? 0 : ClipLevel >= kDetailLevels ? kDetailLevels - 1 : ClipLevel;
    const DrawRow& row = kDrawRows[act][detail];
    LevelFog = row.fog;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyClipNear = row.backgroundNear;
    StageViewSettings.skyClipFar = row.backgroundFar - kBackgroundFarMargin;
    StageViewSettings.skyScale = row.backgroundScale;
}

// The row for detail 0 is taken whatever the current level is, so act 1 gives a far value of
// -1300. All four pointers are written without a test and must be valid.
void TeshvanActFogRow(int32_t act, float* nearZ, float* farZ, uint32_t* colour, uint32_t* enabled) {
    const int32_t a = act < 0 ? 0 : act >= kTeshvanActs ? kTeshvanActs - 1 : act;
    const LevelFogRecord& f = kDrawRows[a][0].fog;
    *nearZ = f.nearZ;
    *farZ = f.farZ;
    *colour = f.colour;
    *enabled = f.enabled;
}

void TeshvanTextureAnimator(Task* task) {
    TaskWork* w = task->work;
    if (KeyChanged(w)) {
        DestroyTask(task);
        return;
    }
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        const TeshvanArt& art = GetTeshvanArt();
        // user0 holds the group list, subMode the number of groups, id the number of textures in
        // the cycle, userByte the texture shown and userWord the frames counted on it.
        w->user0.p = const_cast<TeshvanAnimGroup*>(w->value == 0 ? art.act0Groups : art.act1Groups);
        w->subMode = static_cast<uint8_t>(w->value == 0 ? kTeshvanAct0AnimGroups : kTeshvanAct1AnimGroups);
        w->id = kTeshvanAnimTextures;
        w->userByte = static_cast<TeshvanAnimGroup*>(w->user0.p)->firstTexture;
        w->userWord = 0;
    }
    if (IsGamePaused() != 0) return;
    auto* groups = static_cast<TeshvanAnimGroup*>(w->user0.p);
    // The first group's timing and first texture drive all groups. With 3 frames per texture the
    // count goes 1, 2, 3 and the third step moves on; past the last texture it returns to the
    // first.
    if (++w->userWord == groups[0].framesPerTexture) {
        w->userWord = 0;
        if (++w->userByte >= groups[0].firstTexture + w->id) w->userByte = groups[0].firstTexture;
    }
    for (int32_t g = 0; g < w->subMode; ++g) {
        const TeshvanAnimGroup& group = groups[g];
        MODEL* model = group.object != nullptr ? group.object->model : nullptr;
        if (model == nullptr) continue;
        for (int32_t m = 0; m < group.materialCount; ++m)
            if (group.materials[m] < model->materialCount)
                model->materials[group.materials[m]].texture = w->userByte;
    }
}

void TeshvanSurfaceAnimator(Task* task) {
    TaskWork* w = task->work;
    if (KeyChanged(w)) {
        DestroyTask(task);
        return;
    }
    const TeshvanArt& art = GetTeshvanArt();
    // A pause holds the current frame, yet the surface is still drawn; frame 12 is followed by 0.
    if (IsGamePaused() == 0) w->userByte = static_cast<uint8_t>((w->userByte + 1) % kTeshvanSurfaceFrames);
    MODEL* model = art.surface != nullptr ? art.surface->model : nullptr;
    if (model == nullptr || DrawsSkipped()) return;
    model->materials[kSurfaceMaterial].texture = w->userByte;
    SetTexList(art.objectTexList);
    DrawState& ds = GetDrawState();
    ds.sortBias = kSurfaceBias;
    LateDrawObject(art.surface, 0);
    ds.sortBias = 0.0f;
}
