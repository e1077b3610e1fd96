/*
 * Runs the level's three acts through tasks that step by mode. The master task sets up an act,
 * then watches for the end of acts 0 and 1, and an act change sends it back to set-up. The
 * background task follows the game's act by itself: it releases the old sky, loads the new one and
 * fills the view and fog settings before drawing with them. In act 0 it also darkens the scene
 * near the whirlwind and starts the funnel task. The goal gem starts the stage clear or leaves a
 * release box. ThimbrayWork holds state these parts share.
 */
#include "stages/thimbray.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/gravity.h"
#include "collision/landtable.h"
#include "content/thimbray.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/explosions.h"
#include "objects/placedobject.h"
#include "objects/releasebox.h"
#include "player/kiporace.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/RenderStates.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "stages/thimbraywork.h"
#include "task.h"

#include <cstring>

namespace {

constexpr int32_t kMusic[kThimbrayActs] = {107, 108, 109};
constexpr int32_t kHeldSound[kThimbrayActs] = {952, 953, 954};
constexpr int32_t kMusicDelay = 10;
constexpr int32_t kHeldSoundPriority = 8;
constexpr int32_t kActionRelease = 24;

// The background task's modes: three per act (set-up, draw, release). Its TaskWork keeps the fog
// darkening's sub-state in subMode, the frame counter in userByte, the sky alpha offset in user0 and the
// sky turn angle in user1.
enum : uint8_t { kBgSetup = 0, kBgDraw = 1, kBgRelease = 2, kBgModesPerAct = 3 };
constexpr uint8_t kBgLastMode = 8;
enum : uint8_t { kFogFar = 0, kFogNear = 1, kFogFunnel = 2, kFogClose = 3 };
constexpr float kFogStartDistance = 680.0f;
constexpr float kFunnelDistance = 310.0f;
constexpr float kFogCloseDistance = 170.0f;
constexpr float kAlphaStep = 0.01f;
// The offset is added to a base of 1, so the first component of the sky's colour never falls below
// 0.2, reached after about 80 steps.
constexpr float kAlphaFloor = -0.8f;
constexpr int32_t kBrightnessMax = 255;
constexpr uint32_t kForcedAttribute = 0x100000;
constexpr uint32_t kSkyControlBit = 0x10000;
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kAct1TurnStep = 345;
constexpr int32_t kAct2TurnStep = 4;
constexpr float kCloudDepthOffset = -38052.0f;
constexpr int32_t kCloudTurns[kThimbrayCloudLayers] = {3, 1, 2}; // each layer turns further by these
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr VECTOR kSunAct2{1096.0f, 2000.0f, -1251.0f};
constexpr float kSkyFarMargin = 1000.0f;

// The funnel task: mode 0 its first frame, 1 running, 2 ending; user1 the level and act it was made in,
// user0 its alpha, angle.y its spin.
enum : uint8_t { kFunnelStart = 0, kFunnelRunning = 1, kFunnelEnding = 2 };
constexpr int32_t kFunnelTaskLevel = 2;
// At 0.12 a frame the alpha passes 0 on the 9th step and is capped at 1 on the 17th.
constexpr float kFunnelStartAlpha = -1.0f;
constexpr float kFunnelAlphaStep = 0.12f;
constexpr int32_t kFunnelSpin = 10 * 65536 / 360;
constexpr float kFunnelRange = 1500.0f;
constexpr float kFunnelClipScale = 1.2f;

// Act 2's land groups and gravity watch.
constexpr VECTOR kGroupPoint{4136.0f, -4460.0f, -1620.0f};
constexpr float kGroupRadius = 525.0f;
constexpr uint32_t kGroupNear = 2, kGroupFar = 1;
constexpr VECTOR kWatchSet{5321.0f, -8692.0f, 880.0f};
constexpr float kWatchSetRadius = 100.0f;
constexpr VECTOR kWatchKeep{5321.0f, -9884.0f, 847.0f};
constexpr float kWatchKeepRadius = 700.0f;

// The goal gem.
constexpr float kGemTouchUnit = 14.0f;
constexpr float kGemRaise = 10.0f;
constexpr int32_t kPlayerZeroHit = 1, kPlayerOneHit = 2; // IsPlayerInSphere's answers
constexpr float kShineScale = 0.35f;
constexpr int32_t kReleaseTaskLevel = 2;
constexpr int32_t kGemMeshFlags = 0;
// Per level: the story flags, whether character 0's reach is measured at the raised gem (else at the gem
// itself for every character), whether the gem is drawn polygon-sorted (else mesh-sorted), character 0's
// reach per unit of size, and whether the colours are one tree with its first material's texture 0, 1
// or 2 (else a tree per colour).
struct GemFlags {
    int32_t level, torvo, others;
    bool raisedForTorvo = true;
    bool polySorted = false;
    float torvoUnit = kGemTouchUnit;
    bool oneTree = false;
};
constexpr float kLumbrioGemTorvoUnit = 10.0f;
// The first row also serves a level without a row of its own, so its place matters. Level 9 alone
// has the shorter reach of 10 and the one shared tree.
constexpr GemFlags kGemFlags[] = {
    {2, 167, 225}, {8, 172, 228, false, true}, {9, 168, 226, false, true, kLumbrioGemTorvoUnit, true}};

// The view rows per act and detail level.
struct ViewRow {
    VECTOR skyScale;
    float skyNear, skyFar;
    float clipNear, clipFar;
    float fogNear, fogFar;
    uint32_t fogColour;
    uint32_t fogOn;
};
constexpr uint32_t kFogAct0 = 0xFF6E6E6Eu, kFogAct1 = 0xFF284B44u, kFogAct2 = 0xFF4D5E78u;
constexpr VECTOR kSkyAct0{5.02f, 5.02f, 5.02f}, kSkyOne{1.0f, 1.0f, 1.0f};
// Indexed by act, then detail. A higher detail number brings the far clip nearer: act 0 goes from
// -3100 to -2000 to -800.
constexpr ViewRow kViewRows[kThimbrayActs][3] = {
    {{kSkyAct0, -1.0f, -24065.0f, -1.0f, -3100.0f, 1717.0f, 3278.0f, kFogAct0, 1},
     {kSkyAct0, -1.0f, -24065.0f, -1.0f, -2000.0f, 717.0f, 3000.0f, kFogAct0, 1},
     {kSkyAct0, -1.0f, -24065.0f, -1.0f, -800.0f, 300.0f, 1500.0f, kFogAct0, 1}},
    {{kSkyOne, -1.0f, -6000.0f, -1.0f, -4000.0f, 15.0f, 584.0f, kFogAct1, 0},
     {kSkyOne, -1.0f, -6000.0f, -1.0f, -2000.0f, 15.0f, 584.0f, kFogAct1, 0},
     {kSkyOne, -1.0f, -6000.0f, -1.0f, -1000.0f, 15.0f, 584.0f, kFogAct1, 0}},
    {{kSkyOne, -1.0f, -6000.0f, -1.0f, -3900.0f, 1000.0f, 3000.0f, kFogAct2, 1},
     {kSkyOne, -1.0f, -6000.0f, -1.0f, -1900.0f, 700.0f, 2000.0f, kFogAct2, 1},
     {kSkyOne, -1.0f, -6000.0f, -1.0f, -900.0f, 400.0f, 1500.0f, kFogAct2, 1}},
};

// An act outside 0 to 2 reads as 0, which keeps the tables indexed with it in range.
int32_t CurrentAct() {
    const int32_t act = GetGameState().act;
    return act >= 0 && act < kThimbrayActs ? act : 0;
}

int32_t Detail() {
    return ClipLevel < 0 ? 0 : ClipLevel > 2 ? 2 : ClipLevel;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return hxSignedSqrt(dx * dx + dy * dy + dz * dz);
}

// False without a player, so callers need no null test of their own; a point exactly at the radius
// is outside.
bool Within(const TaskWork* p, const VECTOR& point, float radius) {
    return p != nullptr && Distance(p->position, point) < radius;
}

VECTOR CameraAt() {
    return CameraTaskWork != nullptr ? CameraTaskWork->position : VECTOR{0.0f, 0.0f, 0.0f};
}

// The act change of acts 0 and 1: the next frame's set-up runs for the new act.
void ChangeToNextAct(Task* task, TaskWork* player) {
    task->work->mode = kThimbrayMasterSetup;
    FreeBGMTask();
    StageChangeToNextAct(player);
    // Act 1 ends while act 1's wind stream still carries player 0: let it go at the new start, or its path
    // action would carry it on along the old act's path. The master runs before the player, which answers
    // this frame.
    if (player->flags & kTaskWorkAttached) ForcePlayerAction(0, kActionRelease);
}

// Whoever calls this must call StageClip after the sky, or the rest of the scene would keep the
// sky's clip range.
void SkyClip() {
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
}
void StageClip() {
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

// Fog, material masks, control flags and material colour are shared drawing state, so each is
// saved or suspended first and put back after the sky.
void DrawAct0Sky(const TaskWork* w) {
    const ThimbrayArt& art = GetThimbrayArt();
    SkyClip();
    SetTexList(art.skyTexLists[0]);
    SuspendFog();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(andMask, orMask | kForcedAttribute);
    const uint32_t flags = hxGetControlFlags();
    hxSetControlFlags(flags | kSkyControlBit | kCtrlBasicMaterialMasks);
    float colour[4];
    std::memcpy(colour, hxGetMaterialColor(), sizeof colour);
    const float argb[4] = {1.0f + w->user0.f, 1.0f, 1.0f, 1.0f};
    hxSetMaterialColor(argb);
    SetDepthCompare(kDepthLessEqual);
    const VECTOR at = CameraAt();
    const VECTOR& s = StageViewSettings.skyScale;
    hxPushCurrentMatrix();
    // The sky follows the camera sideways only; its height stays at 0, so climbing still changes
    // the view of it.
    hxTranslate(nullptr, at.x, 0.0f, at.z);
    hxScale(nullptr, s.x, s.y, s.z);
    for (OBJECT* sky : art.skyAct0)
        DrawObject(sky);
    hxScale(nullptr, 1.0f, 1.0f, 1.0f);
    hxPopMatrix1();
    SetDepthCompare(kDepthLessEqual);
    hxSetMaterialColor(colour);
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
    RestoreFog();
    StageClip();
}

void DrawAct1Sky(TaskWork* w) {
    const ThimbrayArt& art = GetThimbrayArt();
    StageClip();
    SetBackgroundColor(kWhite, kWhite, kWhite);
    SetTexList(art.skyTexLists[1]);
    // 345 of 65536 a frame is a full turn in about 190 frames; a paused game holds the angle.
    if (IsGamePaused() == 0) w->user1.i += kAct1TurnStep;
    SuspendFog();
    hxPushCurrentMatrix();
    SetSpriteDepthOffset(kCloudDepthOffset);
    for (int32_t i = 0; i < kThimbrayCloudLayers; ++i) {
        // The matrix is not restored between layers, so the turns add up: with factors 3, 1 and 2
        // the layers stand at 3, 4 and 6 times the angle. Changing the layer order changes their
        // speeds.
        const int32_t turn = kCloudTurns[i] * w->user1.i;
        if (turn != 0) hxRotateY(nullptr, turn);
        LateDrawObjectClip(art.cloudLayers[i], 0, 1.0f);
    }
    SetSpriteDepthOffset(0.0f);
    hxPopMatrix1();
    RestoreFog();
}

void DrawAct2Sky(TaskWork* w) {
    const ThimbrayArt& art = GetThimbrayArt();
    // The land group and the gravity watch are updated from act 2's drawing, so they run on the
    // frames where this sky is drawn.
    SelectThimbrayLandGroup();
    DrawLensFlare(&kSunAct2);
    if (IsGamePaused() == 0) w->user1.i += kAct2TurnStep;
    SuspendFog();
    SetTexList(art.skyTexLists[2]);
    hxPushCurrentMatrix();
    SkyClip();
    const VECTOR at = CameraAt();
    hxTranslate(nullptr, at.x, at.y, at.z);
    if (w->user1.i != 0) hxRotateY(nullptr, w->user1.i);
    const VECTOR& s = StageViewSettings.skyScale;
    hxScale(nullptr, s.x, s.y, s.z);
    SetDepthCompare(kDepthLessEqual);
    for (OBJECT* sky : art.skyAct2)
        DrawObject(sky);
    SetDepthCompare(kDepthLessEqual);
    hxPopMatrix1();
    hxScale(nullptr, 1.0f, 1.0f, 1.0f);
    StageClip();
    ThimbrayGravityWatch();
    RestoreFog();
}

const GemFlags& GemRowFor(int32_t level) {
    for (const GemFlags& f : kGemFlags)
        if (f.level == level) return f;
    return kGemFlags[0];
}

int32_t GemFlagFor(int32_t level) {
    const GemFlags& f = GemRowFor(level);
    return GetCurrentCharacter() == kCharacterTorvo ? f.torvo : f.others;
}

} // namespace

void ThimbrayMasterExec(Task* task) {
    switch (task->work->mode) {
    case kThimbrayMasterSetup:
        ThimbrayActSetup(task);
        break;
    case kThimbrayMasterAct0:
        CheckThimbrayAct0End(task);
        break;
    case kThimbrayMasterAct1:
        CheckThimbrayAct1End(task);
        break;
    default:
        break;
    }
}

// Runs for one frame per act: it ends by setting the mode of the running act, so the music and the
// held sound start once.
void ThimbrayActSetup(Task* task) {
    CameraSuspendFree();
    const int32_t act = CurrentAct();
    StartDelayedBGM(kMusic[act], kMusicDelay);
    PlaySEHeld(kHeldSound[act], nullptr, kHeldSoundPriority, 0);
    constexpr uint8_t kRunning[kThimbrayActs] = {kThimbrayMasterAct0, kThimbrayMasterAct1,
                                                 kThimbrayMasterAct2};
    task->work->mode = kRunning[act];
}

void CheckThimbrayAct0End(Task* task) {
    TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr || IsWhirlwindDone() == 0) return;
    ChangeToNextAct(task, player);
}

void CheckThimbrayAct1End(Task* task) {
    TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr || !(player->position.y > kThimbrayAct1EndHeight)) return;
    ChangeToNextAct(task, player);
}

int32_t IsWhirlwindDone() {
    return ThimbrayWork.whirlwindDone == 1 ? 1 : 0;
}

void InitThimbrayBackground(Task* task) {
    task->exec = ThimbrayBackgroundExec;
    task->display = ThimbrayBackgroundDraw;
    task->destructor = ReleaseThimbrayBackground;
}

void ThimbrayBackgroundExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kThimbrayLevel) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    // A change from act 0 to 1 takes two frames. Mode 1 becomes 2, whose draw releases the old
    // list and sets mode 0; on the next frame mode 0 becomes 3, and act 1 is set up and drawn. A
    // release mode is left alone until the draw has handled it.
    if (w->mode <= kBgLastMode && w->mode / kBgModesPerAct != gs.act) {
        if (w->mode % kBgModesPerAct == kBgDraw)
            ++w->mode;
        else if (w->mode % kBgModesPerAct == kBgSetup)
            w->mode = static_cast<uint8_t>(CurrentAct() * kBgModesPerAct);
    }
    ThimbrayBackgroundDraw(task);
}

// Set-up happens inside the draw. Acts 0 and 1 go on to draw their sky in the same call, while act
// 2 draws first on the next one. When draws are skipped, set-up and release wait as well.
void ThimbrayBackgroundDraw(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const ThimbrayArt& art = GetThimbrayArt();
    switch (w->mode) {
    case kBgAct0SetUp:
        SetBackgroundColor(0, 0, 0);
        LoadPvm(kThimbraySkyArchives[0].name, art.skyTexLists[0]);
        SetThimbrayActView();
        w->userByte = 0;
        // The brightness word lives outside this task, so set-up puts it back to 255; at that
        // value the fog colour equals the table's.
        SetThimbrayFogBrightness(0, kBrightnessMax);
        RestoreFog();
        w->user0.f = 0.0f;
        w->mode = kBgAct0Draw;
        [[fallthrough]];
    case kBgAct0Draw:
        // Character Q408 sees act 0 without the darkening. A pause must hold it, since each call
        // takes a further step.
        if (GetCurrentCharacter() != kCharacterQ408 && IsGamePaused() == 0) UpdateWhirlwindApproachFog(task);
        DrawAct0Sky(w);
        break;
    case kBgAct1SetUp:
        SetBackgroundColor(kWhite, kWhite, kWhite);
        LoadPvm(kThimbraySkyArchives[1].name, art.skyTexLists[1]);
        SetThimbrayActView();
        RestoreFog();
        w->mode = kBgAct1Draw;
        [[fallthrough]];
    case kBgAct1Draw:
        DrawAct1Sky(w);
        break;
    case kBgAct2SetUp:
        SetBackgroundColor(0, 0, 0);
        LoadPvm(kThimbraySkyArchives[2].name, art.skyTexLists[2]);
        SetThimbrayActView();
        w->mode = kBgAct2Draw;
        break;
    case kBgAct2Draw:
        DrawAct2Sky(w);
        break;
    case kBgAct0Leave:
    case kBgAct1Leave:
    case kBgAct2Leave:
        ReleaseThimbrayBackground(task);
        w->mode = kBgAct0SetUp;
        break;
    default:
        break;
    }
}

void ReleaseThimbrayBackground(Task* task) {
    // The skies are linked content: only the act's list is let go of, and the fog is switched off.
    const uint8_t mode = task->work->mode;
    const ThimbrayArt& art = GetThimbrayArt();
    // Draw and release modes hold a loaded list. A set-up mode holds none, which keeps the
    // destructor from releasing a list that a release mode has already let go.
    if (mode == kBgAct0Draw || mode == kBgAct0Leave) ReleaseTexList(art.skyTexLists[0]);
    if (mode == kBgAct1Draw || mode == kBgAct1Leave) ReleaseTexList(art.skyTexLists[1]);
    if (mode == kBgAct2Draw || mode == kBgAct2Leave) ReleaseTexList(art.skyTexLists[2]);
    SuspendFog();
}

void SetThimbrayActView() {
    const ViewRow& r = kViewRows[CurrentAct()][Detail()];
    LevelFog = LevelFogRecord{r.fogNear, r.fogFar, r.fogColour, r.fogOn};
    StageViewSettings.clipNear = r.clipNear;
    StageViewSettings.clipFar = r.clipFar;
    StageViewSettings.skyClipNear = r.skyNear;
    // Clip distances are negative, so subtracting the margin reaches further: act 0's -24065
    // becomes -25065.
    StageViewSettings.skyClipFar = r.skyFar - kSkyFarMargin;
    StageViewSettings.skyScale = r.skyScale;
}

// A non-zero value replaces the stored brightness and delta is ignored; with value 0 the stored
// brightness moves by delta. So (0, 255) sets full brightness and (-1, 0) lowers it by one, never
// below 1.
void SetThimbrayFogBrightness(int32_t delta, int32_t value) {
    int32_t b = value == 0 ? ThimbrayWork.fogBrightness + delta : value;
    b = b <= 0 ? 1 : b > kBrightnessMax ? kBrightnessMax : b;
    ThimbrayWork.fogBrightness = b;
    // The scale is applied to act 0's table colour, not to the current fog colour, so repeated
    // calls do not pile up rounding losses.
    const uint32_t base = kViewRows[0][Detail()].fogColour;
    uint32_t colour = 0xFF000000u;
    for (int32_t shift : {16, 8, 0}) {
        // At brightness 128 a channel of 0x6E, or 110, becomes 110 * 128 / 255 = 55, rounded down.
        const uint32_t channel = (base >> shift & 0xFFu) * static_cast<uint32_t>(b) / kBrightnessMax;
        colour |= channel << shift;
    }
    LevelFog.colour = colour;
}

// The sub-state only moves forward here, so turning back does not lighten the scene once the
// darkening has begun.
void UpdateWhirlwindApproachFog(Task* task) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    TaskWork* w = task->work;
    const float d = Distance(p->position, kWhirlwindEndPoint);
    auto darken = [w](bool brightnessThisFrame) {
        if (brightnessThisFrame) SetThimbrayFogBrightness(-1, 0);
        w->user0.f -= kAlphaStep;
        if (w->user0.f < kAlphaFloor) w->user0.f = kAlphaFloor;
    };
    switch (w->subMode) {
    case kFogFar:
        w->user0.f = 0.0f;
        SetThimbrayFogBrightness(0, kBrightnessMax);
        if (d < kFogStartDistance) w->subMode = kFogNear;
        break;
    case kFogNear:
        darken(true);
        if (d < kFunnelDistance) {
            CreateTask(kTaskFlagTaskWork, kFunnelTaskLevel, WhirlwindFunnelExec);
            w->subMode = kFogFunnel;
        }
        break;
    default:
        ++w->userByte;
        // From here the brightness falls every second frame while the sky offset falls each frame.
        // The byte wraps from 255 to 0, which keeps odd and even alternating.
        darken(w->userByte % 2 == 0);
        if (w->subMode == kFogFunnel && d < kFogCloseDistance) w->subMode = kFogClose;
        break;
    }
}

void WhirlwindFunnelExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFunnelStart:
        w->user1.i = GetLevelAct();
        w->user0.f = kFunnelStartAlpha;
        task->display = DrawWhirlwindFunnel;
        w->mode = kFunnelRunning;
        break;
    case kFunnelRunning: {
        // A change of level or act, a missing player or a distance of 1500 or more ends the
        // funnel. This step then draws nothing, and the task is destroyed on its next one.
        if (GetLevelAct() != w->user1.i || !Within(PlayerTaskWorks[0], kWhirlwindEndPoint, kFunnelRange)) {
            w->mode = kFunnelEnding;
            return;
        }
        w->angle.y += kFunnelSpin;
        w->position = CameraAt();
        w->user0.f += kFunnelAlphaStep;
        if (w->user0.f > 1.0f) w->user0.f = 1.0f;
        DrawWhirlwindFunnel(task);
        break;
    }
    default:
        DestroyTask(task);
        break;
    }
}

void DrawWhirlwindFunnel(Task* task) {
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    const TaskWork* w = task->work;
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    const uint32_t flags = hxGetControlFlags();
    float colour[4];
    std::memcpy(colour, hxGetMaterialColor(), sizeof colour);
    hxSetMaterialAttrMask(andMask, orMask | kForcedAttribute);
    hxSetControlFlags(flags | kCtrlBasicMaterialMasks);
    const float argb[4] = {w->user0.f, 0.0f, 0.0f, 0.0f};
    hxSetMaterialColor(argb);
    const ANGLE3& c = CameraTaskWork->angle;
    hxPushCurrentMatrix();
    // Placed at the camera and turned by its angles, the funnel stays fixed in the view; the spin
    // comes after these, so it turns about the funnel's own axis.
    hxTranslateCurrentV(&w->position);
    RotateAnglesYXZ(&c);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 1.0f, 1.2f, 1.0f);
    LateDrawObjectClip(GetThimbrayArt().approachFunnel, 0, kFunnelClipScale);
    hxPopMatrix1();
    hxSetMaterialColor(colour);
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
}

void SelectThimbrayLandGroup() {
    LandGroupMask = Within(PlayerTaskWorks[0], kGroupPoint, kGroupRadius) ? kGroupNear : kGroupFar;
}

void ThimbrayGravityWatch() {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    SetGravityFromAngles(0, 0);
    // Within the first sphere the watch is raised, within the second it keeps its value, and
    // anywhere else it is cleared.
    if (Within(p, kWatchSet, kWatchSetRadius))
        ThimbrayWork.gravityWatch = 1;
    else if (!Within(p, kWatchKeep, kWatchKeepRadius))
        ThimbrayWork.gravityWatch = 0;
}

// While waiting, the gem tests its event flag before the touch. A flag already set leads to the
// release box and no more drawing; a touch starts the stage clear once, with the gem drawn one
// last time by this routine.
void GoalGemExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kGoalGemSetUp:
        w->mode = kGoalGemWaiting;
        InitGoalGemShine();
        w->user1.i = GemFlagFor(GetGameState().level);
        break;
    case kGoalGemWaiting:
        if (CheckRangeOut(task)) return;
        if (GetEventFlag(w->user1.i) != 0) {
            w->mode = kGoalGemTaken;
            break;
        }
        if (CheckGoalGemTouch(task) != 0) {
            BeginStageClear();
            w->mode = kGoalGemDone;
        }
        DrawGoalGem(task);
        break;
    case kGoalGemTaken:
        // A new release object is made only when none exists. The mode moves on either way, so
        // there is no second try.
        if (GetReleaseObjectTask() == nullptr) {
            if (Task* release = CreateTask(kTaskFlagTaskWork, kReleaseTaskLevel, ObjectRelease))
                release->work->position = w->position;
        }
        w->mode = kGoalGemDone;
        break;
    default:
        if (CheckRangeOut(task)) return;
        break;
    }
}

int32_t CheckGoalGemTouch(Task* task) {
    const TaskWork* w = task->work;
    // The stored scale is the excess over 1: a scale.x of 0 gives a reach of 14, and 0.5 gives 21.
    const float radius = (w->scale.x + 1.0f) * kGemTouchUnit;
    const GemFlags& row = GemRowFor(GetGameState().level);
    if (GetCurrentCharacter() == kCharacterTorvo) {
        const float raise = row.raisedForTorvo ? kGemRaise : 0.0f;
        const VECTOR centre{w->position.x, w->position.y + raise, w->position.z};
        // For this character only player 0's touch counts and no race result is set. At level 9
        // the reach is 10 per unit of size instead of 14.
        return IsPlayerInSphere(&centre, (w->scale.x + 1.0f) * row.torvoUnit) == kPlayerZeroHit ? 1 : 0;
    }
    switch (IsPlayerInSphere(&w->position, radius)) {
    case kPlayerZeroHit:
        RaceSetWon();
        return 1;
    case kPlayerOneHit:
        RaceSetLost();
        return 1;
    default:
        return 0;
    }
}

void DrawGoalGem(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const ThimbrayArt& art = GetThimbrayArt();
    // The fraction is cut off, so 2.9 counts as 2. A choice of 0 gives colour 0, 2 gives colour 1,
    // and anything else, 1 included, gives colour 2.
    const int32_t choice = static_cast<int32_t>(w->scale.y);
    SetTexList(art.gemTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + kGemRaise, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    const int32_t colour = choice == 0 ? 0 : choice == 2 ? 1 : 2;
    const GemFlags& row = GemRowFor(GetGameState().level);
    const OBJECT* gem = art.gems[row.oneTree ? 0 : colour];
    MATERIAL* first = row.oneTree && gem->model != nullptr ? gem->model->materials : nullptr;
    const uint32_t kept = first != nullptr ? first->texture : 0u;
    // The colours share one model here, so its first material's texture is changed for this draw
    // and put back straight after, which leaves the shared art as it was. Without a model nothing
    // is changed.
    if (first != nullptr) first->texture = static_cast<uint32_t>(colour);
    if (row.polySorted)
        DrawObjectPolySortedClip(gem, kGemMeshFlags, 1.0f);
    else
        DrawObjectMeshSorted(gem, kGemMeshFlags);
    if (first != nullptr) first->texture = kept;
    hxPopMatrix1();
}

// The shine values sit in the shared ThimbrayWork and not in the gem's task, so the set-up of one
// gem resets them for all.
void InitGoalGemShine() {
    ThimbrayLevelWork& t = ThimbrayWork;
    t.gemShine[0] = t.gemShine[1] = t.gemShine[2] = 0.0f;
    t.gemShineScale[0] = t.gemShineScale[1] = kShineScale;
    t.gemShineModels[0] = GetThimbrayArt().gemShine[0];
    t.gemShineModels[1] = GetThimbrayArt().gemShine[1];
}
