// Everything character 7's fishing shows: the lure model and the line, the tension gauge with the
// spinning reel, the line-out number, the bottom impact, the banner when a fish is hooked, and the
// fishing version of the stage display.
#include "Advertise/fishingservices.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "Advertise/mission.h"
#include "characters/fishing.h"
#include "characters/fishingline.h"
#include "characters/players.h"
#include "content/fishart.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "task.h"
#include "taskmode.h"

namespace {

// Raise adds this to depths under kRaiseBelow, so kFrontDepth -1.82 becomes 22046.18 and
// kReelDepth -1.818 becomes 22046.182. At that size neighbouring floats lie about 0.002 apart, so
// a smaller gap between the two could round away.
constexpr float kOverlayRaise = 22048.0f;
constexpr float kRaiseBelow = 12048.0f;
constexpr float kFrontDepth = -1.82f;
constexpr float kReelDepth = -1.818f;
constexpr float kLivesDepth = 22047.0f;
constexpr int32_t kSpriteAttr = 0x20;
constexpr int32_t kReelAttr = 0x21;
constexpr int32_t kImpactAttr = 0x32;
constexpr int32_t kQueueFlags = 4;
constexpr uint32_t kDrawFlagLit = 16;
constexpr uint32_t kDrawFlagBlend = 32;
constexpr float kLureScale = 0.3f;
constexpr int32_t kHubFieldClass = 1;
constexpr int32_t kMissionFieldLevel = 39;
constexpr int32_t kTaskLevelHud = 6;
constexpr int32_t kTaskLevelImpact = 2;

enum : int32_t {
    kFrameGauge = 0,
    kFrameReel = 1,
    kFramePanel = 4,
    kFrameWeightMark = 5,
    kFrameBannerLeft = 6,
    kFrameBannerRight = 7,
    kFrameHubPanel = 8,
};

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

float Raise(float depth) {
    return depth < kRaiseBelow ? depth + kOverlayRaise : depth;
}

void Blend() {
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void Sprite(int32_t frame, float x, float y, float depth, int32_t attr, int32_t angle = 0) {
    SpriteRecord s{};
    s.pos = {x, y, 0.0f};
    s.sx = Sx();
    s.sy = Sy();
    s.ang = angle;
    s.texList = GetFishingTexList();
    s.anim = GetFishingSpriteFrames();
    LateDrawSprite(&s, frame, Raise(depth), attr, kQueueFlags);
}

// The value goes over as unsigned, so a negative one is replaced by 0 first; -1 would otherwise
// turn into 4294967295.
void Number(uint8_t flags, int32_t maximum, int32_t value, float x, float y, float scale,
            uint32_t colour = 0xFFFFFFFFu) {
    const HudNumber n{flags, 0x97, maximum, static_cast<uint32_t>(value < 0 ? 0 : value),
                      x,     y,    scale,   colour};
    DrawHudNumber(&n);
}

bool IsDunmoPlayer0() {
    return PlayerTasks[0] != nullptr && PlayerTasks[0]->exec == DunmoMain;
}

bool MissionCardShows() {
    return ModeWord == kTopModeMission && IsMissionCardActive() != 0;
}

// Step 3 of the stage display's condition: the full panel outside hub fields and gardens.
bool FullPanel() {
    // A class 1 level still gets the full panel in a mission when its number is below 39: level 38
    // gives true, level 39 false. DrawFishingHud uses the answer for this frame's panel art and
    // for the show values it leaves behind.
    return GetLevelClass() != kHubFieldClass ||
           (ModeWord == kTopModeMission && GetGameState().level < kMissionFieldLevel);
}

void SetLureDrawState() {
    DisableControlFlags(kDrawFlagLit);
    EnableControlFlags(kDrawFlagBlend);
    Blend();
    ResetMaterialColor();
}

// Steps 1 and 2 (the lure model); false when there is nothing to draw.
bool DrawLure(Task* lure) {
    // The result tells the caller whether line and gauge may follow, not whether the model was
    // drawn: maxed tension or an empty model slot skips the model and still returns true.
    if (FishingWork.lure == nullptr || lure == nullptr || !IsDunmoPlayer0()) return false;
    if (TEXLIST* list = GetFishingTexList()) SetTexList(list);
    SetLureDrawState();
    if (FishingWork.fishingFlags & TENSION_MAXED) return true;
    const int32_t level = GetLureLevel();
    const OBJECT* model = FishingWork.lureModels[level < 0 ? 0 : level > 4 ? 4 : level];
    if (model == nullptr) return true;
    const TaskWork* w = lure->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, -w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    // On the rod the model hangs a little off the lure's position. The shift follows the
    // rotations, so it turns with the lure, and precedes the scale, so it stays 0.6 and 0.3
    // instead of shrinking to 0.18 and 0.09.
    if (w->mode == kLureOnRod || w->mode == kLureCastDelay) hxTranslate(nullptr, 0.6f, -0.3f, 0.0f);
    hxScale(nullptr, kLureScale, kLureScale, kLureScale);
    DrawObject(model);
    hxPopMatrix1();
    return true;
}

void DrawLineAndGauge(Task* lure) {
    // Depends on the order of the lure modes: everything up to kLureCastDelay shows neither line
    // nor gauge.
    if (lure->work->mode <= kLureCastDelay) return;
    if (lure->work4 != nullptr) DrawFishingLine(LureWorkOf(lure).line);
    DrawTensionGauge();
    if (PlayerTasks[0] != nullptr && PlayerTaskWorks[0] != nullptr)
        DrawLineOutNumber(FishingWork.linePaidOut);
}

} // namespace

void LureDisplay(Task* lure) {
    if (MissionCardShows()) return;
    if (!DrawLure(lure)) return;
    DrawLineAndGauge(lure);
}

void DrawLureAndLine(Task* lure) {
    if (!DrawLure(lure)) return;
    // Comes after DrawLure, so the model is handled even on a frame whose line and gauge are
    // skipped.
    if (DrawsSkipped()) return;
    DrawLineAndGauge(lure);
}

void DrawTensionGauge() {
    if (TEXLIST* list = GetFishingTexList()) SetTexList(list);
    DrawTensionBar();
    DrawReelHandle();
}

void DrawTensionBar() {
    const float sx = Sx(), sy = Sy();
    // The 99 pixels from the right edge are not scaled. At scale 1 the anchor is (541, 328);
    // DrawReelHandle and DrawLineOutNumber repeat the same base, so the three must change
    // together.
    const float x = sx * 640.0f - 99.0f, y = sy * 328.0f;
    Sprite(kFrameGauge, x, y, kFrontDepth, kSpriteAttr);
    const float t = FishingWork.tension;
    const float left = x - sx, right = x + 31.0f * sx;
    // The bar grows upward from a fixed bottom: at scale 1 the bottom is 368, and the top is 368
    // at tension 0, 300.5 at 0.5 and 233 at 1.
    const float bottom = y + 40.0f * sy, top = y + (40.0f - 135.0f * t) * sy;
    float points[8] = {left, bottom, left, top, right, bottom, right, top};
    // Red rises and blue falls with the tension, and the lower end keeps full green. Tension 0.5
    // gives c = 127, low 0xFF7FFF80 and high 0xFF7F0080. The mask wraps instead of clamping, so
    // the tension has to lie in 0..1.
    const uint32_t c = static_cast<uint32_t>(static_cast<int32_t>(t * 255.0f)) & 0xFFu;
    const uint32_t low = 0xFF000000u | c << 16 | 0xFFu << 8 | (255u - c);
    const uint32_t high = 0xFF000000u | c << 16 | (255u - c);
    uint32_t colours[4] = {low, high, low, high};
    PolygonRecord strip{points, colours, nullptr, 4};
    LateDrawPolygon2D(&strip, 4, Raise(kFrontDepth), kSpriteAttr, kQueueFlags);
}

void DrawReelHandle() {
    Blend();
    const Task* lure = FishingWork.lure;
    const uint8_t state = lure != nullptr && lure->work != nullptr ? lure->work->mode : 0;
    // The handle turns in the modes from kLureLanded to kLureFishOn, a range test that relies on
    // their order; in other modes, or without a lure, it rests at angle 0.
    const int32_t angle = state >= kLureLanded && state <= kLureFishOn ? FishingWork.reelAngle : 0;
    Sprite(kFrameReel, Sx() * 640.0f - 99.0f + 16.0f * Sx(), Sy() * 328.0f + 66.0f * Sy(), kReelDepth,
           kReelAttr, angle);
}

void DrawLineOutNumber(float value) {
    Blend();
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    // Shows tens of units, cut toward zero: 257 paid out reads as 25.
    Number(kHudNumberClamp | kHudNumberLeadingZeros, 99, static_cast<int32_t>(value / 10.0f),
           Sx() * 640.0f - 99.0f - 21.0f * Sx(), Sy() * 328.0f + 90.0f * Sy(), Sx());
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    Blend();
}

// The fishing stage display -------------------------------------------------------------------------------

void FishingHudExec(Task* task) {
    if (task->work->mode == kTaskSetUp) {
        task->display = DrawFishingHud;
        task->work->mode = kTaskRunning;
        return;
    }
    DrawFishingHud(task);
}

void DrawFishingHud(Task*) {
    // Returning here leaves StageDisplayShow as it was. Testing bit 0x80 also guarantees that the
    // cast to int8_t near the end gives 0..127 and not a negative, hidden value.
    if (IsCartRaceStage() != 0 || DrawsSkipped() || (StageDisplayShow.global & 0x80) != 0 ||
        MissionCardShows())
        return;
    Blend();
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    const float sx = Sx(), sy = Sy();
    const bool full = FullPanel();
    if (StageDisplayShow.panel >= 0) {
        if (full) {
            Sprite(kFramePanel, 83.0f, 74.0f, kFrontDepth, kSpriteAttr);
            Sprite(kFrameWeightMark, sx * 136.0f + 83.0f, 81.0f - 24.0f * sy, kFrontDepth, kSpriteAttr);
        } else {
            Sprite(kFrameHubPanel, 83.0f, 64.0f, kFrontDepth, kSpriteAttr);
        }
    }
    if (StageDisplayShow.lives >= 0) {
        SpriteRecord s{};
        s.pos = {51.0f, sy * 480.0f - 74.0f, 0.0f};
        s.sx = sx;
        s.sy = sy;
        s.texList = GetFishingTexList();
        s.anim = GetFishingLivesIcon();
        LateDrawSprite(&s, 0, kLivesDepth, kSpriteAttr, kQueueFlags);
    }
    // Has to run before panel and lives are rewritten below, because it reads both to decide what
    // to show.
    DrawFishingHudNumbers(FishingWork.stageWeight);
    ResetMaterialColor();
    // These values count at the next draw: global turns both parts on again, while -1 without the
    // full panel hides them until something sets them anew.
    const int8_t shown = full ? static_cast<int8_t>(StageDisplayShow.global) : static_cast<int8_t>(-1);
    StageDisplayShow.panel = shown;
    StageDisplayShow.lives = shown;
}

void DrawFishingHudNumbers(int32_t total) {
    const float sx = Sx(), sy = Sy();
    const bool hub = GetLevelClass() == kHubFieldClass && ModeWord != kTopModeMission;
    const bool garden = IsGardenLevel() != 0;
    if (StageDisplayShow.panel >= 0 && !hub && !garden)
        Number(kHudNumberClamp, 99999, total, sx * 48.0f + 83.0f, 74.0f - 32.0f * sy, sx);
    if (StageDisplayShow.lives >= 0)
        Number(kHudNumberClamp | kHudNumberLeadingZeros, 99, GetLives(), 84.0f, sy * 480.0f - 66.0f, sx);
    if (StageDisplayShow.panel < 0) return;
    const int32_t rings = GetRings();
    uint32_t colour = 0xFFFFFFFFu;
    if (rings <= 0) {
        // With no rings left the number pulses. Here a is the squared cosine of the running angle:
        // a sine of 0.5 gives a = 0.75, f = 144 and colour 0xFFC09090, a sine of 1 gives red
        // 0xFFC00000, and a sine of 0 keeps white.
        FishingWork.ringBlinkAngle += 1024;
        const float s = hxSin(FishingWork.ringBlinkAngle);
        const float a = 1.0f - s * s;
        if (a < 1.0f) {
            const uint32_t f = static_cast<uint32_t>(static_cast<int32_t>(a * 192.0f)) & 0xFFu;
            colour = 0xFF000000u | 192u << 16 | f << 8 | f;
        }
    }
    // At scale 1 the rings stand at y 62, under the total at 42; in hub fields and gardens, where
    // no total is drawn, they move up into that row.
    Number(kHudNumberClamp | kHudNumberLeadingZeros, 999, rings, 81.0f,
           (hub || garden) ? 74.0f - 32.0f * sy : 74.0f - 12.0f * sy, sx, colour);
}

// The bottom impact -----------------------------------------------------------------------------------------

namespace {

// Frame and alpha live in the task's general user slots. The banner uses the same slots for its
// hold count and offset, which cannot clash because each effect runs as its own task.
int32_t& ImpactFrame(TaskWork* w) {
    return w->user0.i;
}
float& ImpactAlpha(TaskWork* w) {
    return w->user1.f;
}

} // namespace

void DrawLureImpact(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const float alpha = w->mode == kLureImpactFade ? ImpactAlpha(w) : 1.0f;
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
    SpriteRecord s{};
    s.pos = w->position;
    s.sx = 0.1f;
    s.sy = 0.1f;
    s.texList = GetFishingTexList();
    s.anim = GetImpactSpriteFrames();
    int32_t frame = ImpactFrame(w);
    if (frame < 0) frame = 0;
    if (frame >= kImpactSpriteFrames) frame = kImpactSpriteFrames - 1;
    DrawSprite3D(&s, frame, kImpactAttr);
    ResetMaterialColor();
}

void LureImpactExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kLureImpactSetUp:
        task->display = DrawLureImpact;
        task->destructor = EmptyFunction;
        w->mode = kLureImpactPlay;
        break;
    case kLureImpactPlay:
        // Each frame before the last stays for 5 runs. The run after the last one appears switches
        // to the fade and clears IMPACT_SHOWN, so that flag drops before the sprite has gone.
        if (ImpactFrame(w) == kImpactSpriteFrames - 1) {
            w->mode = kLureImpactFade;
            w->userWord = 10;
            if (FishingWork.lure != nullptr) FishingWork.fishingFlags &= static_cast<uint16_t>(~IMPACT_SHOWN);
        } else if (--w->userWord <= 0) {
            w->userWord = 5;
            ++ImpactFrame(w);
        }
        break;
    case kLureImpactFade:
        // Tested before the count, so the run that takes alpha to zero still draws and the next
        // one destroys the task. Steps of 0.1 every 10 runs make the fade last about 100 runs.
        if (ImpactAlpha(w) <= 0.0f) {
            DestroyTask(task);
            return;
        }
        if (--w->userWord <= 0) {
            w->userWord = 10;
            ImpactAlpha(w) -= 0.1f;
        }
        break;
    default:
        return;
    }
    DrawLureImpact(task);
}

void CreateLureImpact(Task* lure) {
    Task* t = CreateTask(kTaskFlagTaskWork, kTaskLevelImpact, LureImpactExec);
    if (t == nullptr || lure == nullptr || lure->work == nullptr) return;
    // Copied once: the impact stays where the lure was, even when the lure moves on.
    t->work->position = lure->work->position;
    ImpactFrame(t->work) = 0;
    t->work->userWord = 5;
    ImpactAlpha(t->work) = 1.0f;
}

// The slide-in banner -----------------------------------------------------------------------------------

namespace {

constexpr float kBannerStart = 420.0f;
constexpr float kBannerStep = 16.0f;
constexpr int32_t kBannerHold = 60;

float& BannerOffset(TaskWork* w) {
    return w->user1.f;
}

} // namespace

void DrawSlideInBanner(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped() || w->mode < kSlideInBannerIn || w->mode > kSlideInBannerOut) return;
    Blend();
    // The halves come from opposite sides and meet at offset 0; a negative offset carries each on
    // past the centre. At scale 1 an offset of 420 puts them at x 748 and -100.
    const float offset = BannerOffset(w);
    Sprite(kFrameBannerRight, Sx() * 320.0f + offset + 8.0f, Sy() * 200.0f + 8.0f, kFrontDepth, kSpriteAttr);
    Sprite(kFrameBannerLeft, Sx() * 320.0f - offset, Sy() * 200.0f, kFrontDepth, kSpriteAttr);
}

void SlideInBannerExec(Task* task) {
    TaskWork* w = task->work;
    float& offset = BannerOffset(w);
    switch (w->mode) {
    case kSlideInBannerSetUp:
        task->display = DrawSlideInBanner;
        offset = kBannerStart;
        w->mode = kSlideInBannerIn;
        return;
    case kSlideInBannerIn:
        offset -= kBannerStep;
        // 420 is not a multiple of 16: step 26 leaves 4 and step 27 gives -12, so the offset is
        // set to 0 to line the halves up during the 60 runs of the hold. Sliding out takes another
        // 27 steps, to -432.
        if (offset < 0.0f) {
            offset = 0.0f;
            w->user0.i = kBannerHold;
            w->mode = kSlideInBannerHold;
        }
        break;
    case kSlideInBannerHold:
        if (--w->user0.i <= 0) w->mode = kSlideInBannerOut;
        break;
    case kSlideInBannerOut:
        offset -= kBannerStep;
        if (offset < -kBannerStart) w->mode = kSlideInBannerDone;
        break;
    default:
        DestroyTask(task);
        return;
    }
    DrawSlideInBanner(task);
}

void ShowSlideInBanner() {
    FishingWork.reelPull = 0.0f;
    CreateTask(kTaskFlagTaskWork, kTaskLevelHud, SlideInBannerExec);
}
