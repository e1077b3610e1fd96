/*
 * Runs the level side of the battle. KessikBossLoad reserves the memory area, then the master task
 * waits for the opening scene to end, loads the bundle and creates the boss and the music.
 * KessikLoadBundle fills KessikBattleBlock, which the arms code reads too and whose loaded flag
 * tells whether its objects may be used. A separate background task loads the sky textures, sets
 * the view and fog, and draws the sky each frame with the sea queued for late drawing.
 */
#include "bosses/kessikbattle.h"

#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "bosses/bossbundle.h"
#include "bosses/bossload.h"
#include "bosses/bossstate.h"
#include "bosses/kessikboss.h"
#include "bosses/q407mk2.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "content/kessikart.h"
#include "content/kessikbundle.h"
#include "content/modules.h"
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
#include "orv/AppMain.h"
#include "render/texlist.h"
#include "stageload.h"
#include "stagemode.h"
#include "sysroutines.h"
#include "task.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

// loaded is true only from a complete KessikLoadBundle until the release or the next load.
KessikBattle KessikBattleBlock = {};

namespace {

// The bundle's record runs the battle walks and the records it reads.
constexpr BossBundleTreeRun kTreeRuns[] = {
    {kKessikFlameAt, 1, 0},
    {kKessikRingAt, 1, 0},
    {kKessikLinkAt, 1, 0},
    {kKessikBodyPartsAt, kKessikBodyParts, kKessikObjectBytes},
    {kKessikVariantPartsAt, kKessikVariantParts, kKessikObjectBytes},
    {kKessikPostRecordsAt[0], 3, kKessikObjectBytes},
    {kKessikBlastAt, kKessikBlastRecords, kKessikBlastRecordBytes},
};
constexpr BossBundleLayout kLayout = {
    kKessikBundleFile,     kTreeRuns,     static_cast<int32_t>(std::size(kTreeRuns)), kKessikHandModelAt, 2,
    kKessikActionMotionAt, kKessikActions};

constexpr uint32_t kHandRootFlags = 4;
constexpr int32_t kRightHandTurn = 0x8000;

// The view of level 23 (the three detail rows alike).
struct ViewRow {
    LevelFogRecord fog;
    float clipNear, clipFar;
    float skyNear, skyFar; // the background's, before its margin
    VECTOR skyScale;
};
constexpr ViewRow kViewRow{
    {-74.0f, 8756.0f, 0xFF6593BBu, 1}, -1.0f, -5500.0f, -1.0f, -8400.0f, {1.0f, 1.0f, 1.0f}};
constexpr int32_t kDetailRows = 3;
constexpr ViewRow kViewRows[kDetailRows] = {kViewRow, kViewRow, kViewRow};
// Pushes the sky's far plane out from -8400 to -9400. The sea is given the plain -8400.
constexpr float kSkyFarMargin = 1000.0f;

constexpr int32_t kBattleMusic = 35;
constexpr int32_t kMasterStartFrames = 3;

// The sky: drawn unlit and fog-free in the background's clip range, tinted to 0.8.
constexpr uint32_t kSkyControlOff = 0x40, kSkyControlOn = 0x14;
constexpr uint32_t kSkyForcedAttr = 0x2000000u;
constexpr float kSkyTint = 0.8f;

constexpr int32_t kSeaStrip = 0;
constexpr float kSeaDepth = -7952.0f;
constexpr int32_t kBackgroundTextures = 14;

constexpr int32_t kHintAfter = 6000;
constexpr int32_t kHintVoice = 1711;
constexpr uint32_t kHintFrames = 120;
constexpr float kFullHealth = 3.0f;

// The hint: make it run into its own fence, then strike while it lies open. Six text languages, the
// sixth repeating the second.
#define KESSIK_PAGE(name, text) const StageHintPage name[] = {{text, kHintFrames}, {nullptr, 0}}
KESSIK_PAGE(kHintJapanese, "Saku ni butsukete shibireta toki ga chansu da!");
KESSIK_PAGE(kHintEnglish, "Lure it into the electric fence, then strike while it is stunned!");
KESSIK_PAGE(kHintFrench, "Attire-le dans la cloture electrique, puis frappe pendant qu'il est sonne !");
KESSIK_PAGE(kHintSpanish, "Atraelo hacia la valla electrica y golpea mientras este aturdido.");
KESSIK_PAGE(kHintGerman, "Lock ihn in den Elektrozaun und schlag zu, solange er betaeubt ist!");
#undef KESSIK_PAGE
const BossHint kHints[kBossTextLanguages] = {{kHintJapanese, kHintVoice}, {kHintEnglish, kHintVoice},
                                             {kHintFrench, kHintVoice},   {kHintSpanish, kHintVoice},
                                             {kHintGerman, kHintVoice},   {kHintEnglish, kHintVoice}};

TEXNAME g_backgroundNames[kBackgroundTextures] = {};
TEXLIST g_backgroundList = {g_backgroundNames, kBackgroundTextures};

// ClipLevel is limited to the rows that exist, so an unexpected detail setting cannot read past
// the table.
const ViewRow& View() {
    return kViewRows[std::clamp(ClipLevel, 0, kDetailRows - 1)];
}

void SuspendFogCallback(Task*) {
    SuspendFog();
}

void KessikSetBgDrawSettings() {
    const ViewRow& row = View();
    LevelFog = row.fog;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyClipNear = row.skyNear;
    StageViewSettings.skyClipFar = row.skyFar - kSkyFarMargin;
    StageViewSettings.skyScale = row.skyScale;
}

// Waits, creates, then idles. Creation comes one call after the scene is seen to have ended, since
// each call handles a single mode apart from the first fallthrough.
void KessikMasterStep(Task* task) {
    CameraAllowFree(0);
    TaskWork* w = task->work;
    switch (w->mode) {
    case kKessikMasterStart:
        task->destructor = SuspendFogCallback;
        w->mode = kKessikMasterAwaitScene;
        [[fallthrough]];
    case kKessikMasterAwaitScene:
        if (EV_IsPlaying() != 1) w->mode = kKessikMasterCreate;
        break;
    case kKessikMasterCreate:
        // Set before loading, so a failed load is not tried again every frame.
        w->mode = kKessikMasterRun;
        if (!KessikLoadBundle()) {
            // Without its bundle the battle cannot run: the level is left as from the pause menu.
            host::OutputDebugText("KessikMaster: the battle cannot start without its bundle\n");
            RequestStageEnd(kStageEndLeave);
            break;
        }
        CreateKessikBoss();
        CreateBGMTask();
        SetBGM(kBattleMusic);
        // A retry keeps the flag as it was; only a first attempt clears it.
        if (GetRetryCount() == 0) KessikBattleBlock.hintDone = 0;
        break;
    default:
        break;
    }
}

// Runs later than the call that queued it, so it checks the level again before using the strip.
void KessikDrawSea(void* argument) {
    if (GetGameState().level != kKessikLevel || argument == nullptr) return;
    const ViewRow& v = View();
    DrawDeckSea(*static_cast<const QuadStripHeader*>(argument), v.skyNear, v.skyFar, v.clipNear, v.clipFar);
}

// Draws the sky under its own clip range, control flags, material masks and fog state, and puts
// each back afterwards so that later drawing is unaffected. The camera check comes before the
// first change, so leaving early has nothing to restore.
void KessikBgDraw() {
    const ViewRow& v = View();
    const TaskWork* cam = CameraTaskWork;
    if (cam == nullptr) return;
    SetNearFarClip(v.skyNear, v.skyFar - kSkyFarMargin);
    const uint32_t control = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetControlFlags((control & ~kSkyControlOff) | kSkyControlOn);
    hxSetMaterialAttrMask(andMask | kSkyForcedAttr, orMask | kSkyForcedAttr);
    SuspendFog();
    SetTexList(&g_backgroundList);
    SetMaterialARGB(0.0f, kSkyTint, kSkyTint, kSkyTint);
    hxPushCurrentMatrix();
    // The sky follows the camera in x and z, so its edge cannot be reached, but not in height.
    hxTranslate(nullptr, cam->position.x, 0.0f, cam->position.z);
    DrawObjectClip(BuildKessikSky(), 1.0f);
    hxPopMatrix1();
    RestoreFog();
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(control);
    SetNearFarClip(v.clipNear, v.clipFar);
}

void KessikBgDisplay(Task*) {
    if (!DrawsSkipped()) KessikBgDraw();
    // Runs even when drawing is skipped, unlike the sky and the sea.
    ResetMaterialColor();
    if (DrawsSkipped()) return;
    LateDrawCallback(KessikDrawSea, &GetQuadStripTable().header[kSeaStrip], kSeaDepth, 1);
}

void KessikBgDestroy(Task*) {
    ReleaseTexList(&g_backgroundList);
}

} // namespace

const BossBundleLayout& KessikBundleLayout() {
    return kLayout;
}

void KessikBossLoad() {
    KessikBattleBlock.loaded = false;
    // The release hook is installed only when the area was obtained, so it has something to
    // release.
    if (BossBundleAllocArea(kKessikWorkAreaBytes)) LevelReleaseHook = KessikBossRelease;
}

void KessikBossRelease() {
    // Cleared first, so that code testing the flag no longer reaches into the area being released.
    KessikBattleBlock.loaded = false;
    BossBundleReleaseArea();
}

// Clears the old actions and hand roots before loading, so a failure leaves them empty instead of
// pointing into old data. loaded is set last, once everything is in place.
bool KessikLoadBundle() {
    KessikBattle& b = KessikBattleBlock;
    b.loaded = false;
    for (ACTION& a : b.actions)
        a = ACTION{};
    for (OBJECT& hand : b.handRoots)
        hand = OBJECT{};
    if (!BossBundleLoad(kLayout)) return false;
    OBJECT* body = BossBundleObject(kKessikBodyAt);
    OBJECT* variant = BossBundleObject(kKessikVariantAt);
    for (int32_t i = 0; i < kKessikActionCount; ++i) {
        // Actions in the variant range play on the variant's object tree, the others on the
        // body's.
        const bool v = i >= kKessikFirstVariantAction && i <= kKessikLastVariantAction;
        b.actions[i] = ACTION{v ? variant : body, BossBundleMotion(kKessikActionMotionAt[i])};
    }
    // Builds a separate root for each hand, so DrawHand can place it away from the body. The scale
    // has to be set because a cleared object has scale 0, and the second hand is turned half way
    // round about x.
    for (int32_t i = 0; i < 2; ++i) {
        OBJECT& hand = b.handRoots[i];
        hand.flags = kHandRootFlags;
        hand.scl = VECTOR{1.0f, 1.0f, 1.0f};
        hand.ang.x = i == 1 ? kRightHandTurn : 0;
        hand.model = BossBundleModel(kKessikHandModelAt[i]);
        hand.child = BossBundleObject(kKessikHandTreeAt[i]);
    }
    b.loaded = true;
    return true;
}

void KessikSetBossTexList() {
    SetTexList(GetLinkedTexList(kKessikArchive));
}

void KessikMaster(Task* task) {
    CameraAllowFree(0);
    TaskWork* w = task->work;
    // Uses mode as a frame counter first: starting from 0, the third call resets it and hands over
    // to KessikMasterStep, which reads the same field as its state.
    if (++w->mode >= kMasterStartFrames) {
        w->mode = kKessikMasterStart;
        task->exec = KessikMasterStep;
    }
}

void KessikBackground(Task* task) {
    TaskWork* w = task->work;
    // Setup happens once, on the first call, which also draws. The destructor that releases the
    // textures is set only after they are loaded.
    if (w->mode == kKessikBackgroundLoad) {
        LoadPvm(kQ407Mk2SkyArchive, &g_backgroundList);
        KessikSetBgDrawSettings();
        task->destructor = KessikBgDestroy;
        task->display = KessikBgDisplay;
        InitBossSeaStrip();
        w->mode = kKessikBackgroundShown;
    }
    KessikBgDisplay(task);
}

void KessikCheckHint(float hitPoints) {
    KessikBattle& b = KessikBattleBlock;
    // The exact comparison holds only at full health, so any damage makes it false.
    CheckBossHint(b.hintDone, hitPoints == kFullHealth, b.startTime, kHintAfter, kHints);
}
