/*
 * Runs the level's master and background tasks and loads what the boss fights with. The master
 * counts two frames in Q407Mk2MasterStart, waits while an event scene plays, loads the bundle and
 * then creates the boss and starts the music; on a failed load it asks for the level to end
 * instead. The background task sets textures, fog and sea up once, then draws the sky directly and
 * queues the sea as a late draw. Q407Mk2BattleBlock is the shared state: its loaded flag goes up
 * last in a load and down first in a release, so other code can test it before reading the
 * records.
 */
#include "bosses/q407mk2.h"

#include "angleutil.h"
#include "bosses/bossbundle.h"
#include "bosses/bossload.h"
#include "bosses/bossstate.h"
#include "bosses/q407mk2boss.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "content/q407mk2sky.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/debuglog.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "music.h"
#include "objects/specialdraw.h"
#include "render/texlist.h"
#include "stageload.h"
#include "stagemode.h"
#include "sysroutines.h"
#include "task.h"

#include <algorithm>
#include <cstdlib>

Q407Mk2Battle Q407Mk2BattleBlock = {};

namespace {

// Half a degree and a tenth of a degree in 16-bit angle units. Both must hold before
// EaseAngleToTarget snaps, so a turn that passes the target at speed is not stopped dead there.
constexpr int32_t kSnapAngle = 91;
constexpr int32_t kSnapRate = 18;

// The bundle's record runs the battle walks and the records it reads.
constexpr BossBundleTreeRun kTreeRuns[] = {
    {kQ407Mk2PartsAt, kQ407Mk2Parts, kQ407Mk2ObjectBytes},     {kQ407Mk2BodyAt, 1, 0},
    {kQ407Mk2ExtrasAt, kQ407Mk2Extras, kQ407Mk2ObjectBytes},   {kQ407Mk2ShellAt, 1, 0},
    {kQ407Mk2RecordsAt, kQ407Mk2Records, kQ407Mk2RecordBytes},
};
// The indices are written out by hand: Q407Mk2LoadBundle asks for a motion for each of the
// kQ407Mk2Actions, so a new action needs an entry here too.
constexpr uint32_t kMotionsRead[] = {kQ407Mk2ActionMotionAt[0], kQ407Mk2ActionMotionAt[1],
                                     kQ407Mk2ActionMotionAt[2], kQ407Mk2ActionMotionAt[3],
                                     kQ407Mk2ActionMotionAt[4], kQ407Mk2ActionMotionAt[5],
                                     kQ407Mk2ActionMotionAt[6], kQ407Mk2ActionMotionAt[7],
                                     kQ407Mk2ActionMotionAt[8], kQ407Mk2ShotMotionAt};
constexpr BossBundleLayout kLayout = {kQ407Mk2BundleFile,
                                      kTreeRuns,
                                      static_cast<int32_t>(std::size(kTreeRuns)),
                                      kQ407Mk2PartModelAt,
                                      2,
                                      kMotionsRead,
                                      static_cast<int32_t>(std::size(kMotionsRead))};

constexpr uint32_t kPartObjectFlags = 4;

// The view of level 25 (the three detail rows alike).
struct ViewRow {
    LevelFogRecord fog;
    float clipNear, clipFar;
    float skyNear, skyFar; // the background's, before its margin
    VECTOR skyScale;
};
constexpr ViewRow kViewRow{
    {-74.0f, 8756.0f, 0xFF6593BBu, 1}, -1.0f, -4700.0f, -1.0f, -8500.0f, {1.0f, 1.0f, 1.0f}};
constexpr int32_t kDetailRows = 3;
constexpr ViewRow kViewRows[kDetailRows] = {kViewRow, kViewRow, kViewRow};
// Clip distances are negative, so subtracting the margin moves the far plane outward: -8500
// becomes -9500.
constexpr float kSkyFarMargin = 1000.0f;

constexpr int32_t kBattleMusic = 9;
constexpr int32_t kMasterStartFrames = 2;

constexpr int32_t kSeaStrip = 0;
constexpr VECTOR kSeaOrigin{-4000.0f, 415.0f, -4000.0f};
constexpr uint8_t kSeaRows = 30, kSeaNodes = 30;
constexpr float kSeaSpacing = 512.0f, kSeaWave = 50.0f;
constexpr float kSeaDepth = -7952.0f;
// Angle units per frame: a full turn of 65536 takes 1024 frames.
constexpr int32_t kSeaWaveRate = 64;
constexpr float kSeaLowerDrop = -40.0f;
constexpr int32_t kSeaLowerTexture = 78, kSeaUpperTexture = 79;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10;
constexpr float kSeaScaleXZ = 2.0f;
constexpr int32_t kBackgroundTextures = 4;

TEXNAME g_backgroundNames[kBackgroundTextures] = {};
// The sky's own draw state: control flag 0x40 off and 0x14 on, material attribute 0x2000000, a colour of
// 0.8 grey.
constexpr uint32_t kSkyFlagsOff = 0x40, kSkyFlagsOn = 0x14, kSkyMaterialBit = 0x2000000;
constexpr float kSkyShade = 0.8f;
TEXLIST g_backgroundList = {g_backgroundNames, kBackgroundTextures};

void SuspendFogCallback(Task*) {
    SuspendFog();
}

void Q407Mk2SetFog() {
    const ViewRow& row = kViewRows[std::clamp(ClipLevel, 0, kDetailRows - 1)];
    LevelFog = row.fog;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyClipNear = row.skyNear;
    StageViewSettings.skyClipFar = row.skyFar - kSkyFarMargin;
    StageViewSettings.skyScale = row.skyScale;
}

void Q407Mk2Master(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kQ407Mk2MasterStart:
        task->destructor = SuspendFogCallback;
        w->mode = kQ407Mk2MasterAwaitScene;
        [[fallthrough]];
    case kQ407Mk2MasterAwaitScene:
        if (EV_IsPlaying() != 1) w->mode = kQ407Mk2MasterCreate;
        break;
    case kQ407Mk2MasterCreate:
        // The mode moves on before the load, so a failed load is not tried again on the next
        // frame.
        w->mode = kQ407Mk2MasterRun;
        if (!Q407Mk2LoadBundle()) {
            // Without its bundle the battle cannot run: the level is left as from the pause menu.
            host::OutputDebugText("Q407Mk2Master: the battle cannot start without its bundle\n");
            RequestStageEnd(kStageEndLeave);
            break;
        }
        CreateQ407Mk2Boss();
        CreateBGMTask();
        SetBGM(kBattleMusic);
        CameraAllowFree(0);
        if (GetRetryCount() == 0) Q407Mk2BattleBlock.hintDone = 0;
        break;
    default:
        break;
    }
}

void Q407Mk2DrawSky() {
    if (DrawsSkipped()) return;
    OBJECT* sky = BossBundleObject(kQ407Mk2ExtrasAt + kQ407Mk2SkyExtra * kQ407Mk2ObjectBytes);
    const TaskWork* cam = CameraTaskWork;
    // Until the master has loaded the bundle there may be no sky object. Nothing has been changed
    // yet at this point, so leaving here needs no restoring.
    if (sky == nullptr || cam == nullptr) return;
    const ViewRow& v = kViewRows[std::clamp(ClipLevel, 0, kDetailRows - 1)];
    SetNearFarClip(v.skyNear, v.skyFar - kSkyFarMargin);
    SaveControlFlags();
    DisableControlFlags(kSkyFlagsOff);
    EnableControlFlags(kSkyFlagsOn);
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(andMask, orMask | kSkyMaterialBit);
    SuspendFog();
    SetTexList(&g_backgroundList);
    SetMaterialARGB(0.0f, kSkyShade, kSkyShade, kSkyShade);
    hxPushCurrentMatrix();
    // The sky goes along with the camera in x and z, so it comes no nearer as the camera travels;
    // its height stays fixed.
    hxTranslate(nullptr, cam->position.x, 0.0f, cam->position.z);
    hxScale(nullptr, v.skyScale.x, v.skyScale.y, v.skyScale.z);
    DrawObject(sky);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreFog();
    hxSetMaterialAttrMask(andMask, orMask);
    RestoreControlFlags();
    SetNearFarClip(v.clipNear, v.clipFar);
}

void Q407Mk2DrawSea(void* argument) {
    // The level is tested here because the call comes from the late draw queue, not straight from
    // the background task.
    if (GetGameState().level != kQ407Mk2Level || argument == nullptr) return;
    const ViewRow& v = kViewRows[std::clamp(ClipLevel, 0, kDetailRows - 1)];
    DrawDeckSea(*static_cast<const QuadStripHeader*>(argument), v.skyNear, v.skyFar, v.clipNear, v.clipFar);
}

void Q407Mk2BgDisplay(Task*) {
    Q407Mk2DrawSky();
    if (!DrawsSkipped())
        LateDrawCallback(Q407Mk2DrawSea, &GetQuadStripTable().header[kSeaStrip], kSeaDepth, 1);
}

void Q407Mk2BgDestroy(Task*) {
    ReleaseTexList(&g_backgroundList);
}

} // namespace

void DrawDeckSea(const QuadStripHeader& h, float skyNear, float skyFar, float clipNear, float clipFar) {
    // The sea's two textures come from the boss level's own list. A level whose list does not hold them yet
    // still gets its sea, drawn with the list in use, rather than a void under the deck.
    TEXLIST* list = GetLevelFurtherTexList(0);
    // Texture number 79 needs a list of at least 80 entries; a list of 79 is dropped here.
    if (list != nullptr && list->nbTexture <= static_cast<uint32_t>(kSeaUpperTexture)) list = nullptr;
    // Callers pass skyFar without the margin, since it is taken off here.
    SetNearFarClip(skyNear, skyFar - kSkyFarMargin);
    SuspendFog();
    hxPushCurrentMatrix();
    if (const TaskWork* cam = CameraTaskWork) hxTranslate(nullptr, cam->position.x, 0.0f, cam->position.z);
    hxScale(nullptr, kSeaScaleXZ, 1.0f, kSeaScaleXZ);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    if (list != nullptr) SetTexList(list);
    // The unsigned product may wrap around without a jump in the wave, as 65536 divides its range.
    // f swings between plus and minus the strip's userFloat.
    const float f =
        hxSin(static_cast<int32_t>(GetMainLoopBlock().frameCounter * static_cast<uint32_t>(kSeaWaveRate))) *
        h.userFloat;
    DrawBossSeaCopies(h, f, kSeaLowerDrop, kSeaLowerTexture, kSeaUpperTexture);
    hxPopMatrix1();
    RestoreFog();
    SetNearFarClip(clipNear, clipFar);
}

void EaseAngleToTarget(int32_t* angle, int32_t* rate, int32_t target, int32_t max, float gain,
                       float damping) {
    // With gain 0.06, damping 0.85 and a rate of 0, a gap of 10000 gives a pull of 600 and a rate
    // of 510; the next step, 9490 away, gives 569 and 917. The pull is cut to a whole number, so a
    // gap of 16 pulls by 0, and the snap below closes what is left.
    const int32_t pull = static_cast<int32_t>(static_cast<float>(DiffAngle(*angle, target)) * gain);
    *rate = std::clamp(static_cast<int32_t>(static_cast<float>(pull + *rate) * damping), -max, max);
    *angle += *rate;
    if (std::abs(*angle - target) < kSnapAngle && std::abs(*rate) < kSnapRate) {
        *rate = 0;
        *angle = target;
    }
}

const BossBundleLayout& Q407Mk2BundleLayout() {
    return kLayout;
}

void Q407Mk2BossLoad() {
    Q407Mk2BattleBlock.loaded = false;
    // The release is hooked up only when the area was had, so it has something to give back.
    if (BossBundleAllocArea(kQ407Mk2WorkAreaBytes)) LevelReleaseHook = Q407Mk2Release;
}

void Q407Mk2Release() {
    // The flag falls before the memory goes, since the boss's exec, display and destructor test it
    // before they read bundle data.
    Q407Mk2BattleBlock.loaded = false;
    BossBundleReleaseArea();
}

bool Q407Mk2LoadBundle() {
    Q407Mk2Battle& b = Q407Mk2BattleBlock;
    b.loaded = false;
    // The old records point into the earlier bundle, so they are emptied before BossBundleLoad
    // replaces it; after a failed load they stay empty.
    for (ACTION& a : b.actions)
        a = ACTION{};
    for (OBJECT& part : b.partObjects)
        part = OBJECT{};
    if (!BossBundleLoad(kLayout)) return false;
    OBJECT* body = BossBundleObject(kQ407Mk2BodyAt);
    for (int32_t i = 0; i < kQ407Mk2Actions; ++i)
        b.actions[i] = ACTION{body, BossBundleMotion(kQ407Mk2ActionMotionAt[i])};
    for (int32_t i = 0; i < 2; ++i) {
        OBJECT& part = b.partObjects[i];
        part = OBJECT{};
        part.flags = kPartObjectFlags;
        part.scl = VECTOR{1.0f, 1.0f, 1.0f};
        part.child = BossBundleObject(kQ407Mk2PartsAt + kQ407Mk2PartChild[i] * kQ407Mk2ObjectBytes);
        // The models are crossed: part 0 takes model 1 and part 1 takes model 0.
        part.model = BossBundleModel(kQ407Mk2PartModelAt[1 - i]);
    }
    b.loaded = true;
    return true;
}

void InitBossSeaStrip() {
    InitBossSea(kSeaStrip, kSeaOrigin, kSeaRows, kSeaNodes, kSeaSpacing, kSeaWave);
}

void Q407Mk2MasterStart(Task* task) {
    TaskWork* w = task->work;
    // The mode byte serves as the frame counter: the first call leaves 1, the second reaches 2,
    // resets it for the master's own modes and hands the task over.
    if (++w->mode >= kMasterStartFrames) {
        w->mode = kQ407Mk2MasterStart;
        task->exec = Q407Mk2Master;
    }
}

void Q407Mk2Background(Task* task) {
    TaskWork* w = task->work;
    // Setup runs once, ahead of the first draw, because that draw uses the texture list and the
    // strip filled here.
    if (w->mode == kQ407Mk2BackgroundLoad) {
        LoadPvm(kQ407Mk2SkyArchive, &g_backgroundList);
        task->destructor = Q407Mk2BgDestroy;
        task->display = Q407Mk2BgDisplay;
        Q407Mk2SetFog();
        InitBossSeaStrip();
        w->mode = kQ407Mk2BackgroundShown;
    }
    Q407Mk2BgDisplay(task);
}
