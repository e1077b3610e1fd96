// The catch result task, the stage totals and the fishing records.
#include "characters/catchrecords.h"

#include "Advertise/hud.h"
#include "Advertise/savedata.h"
#include "characters/fishing.h"
#include "content/fishart.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "modedispatch.h"
#include "music.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "task.h"

namespace {

// The result task's record lives in its TaskWork: the kind in the value word, the frames left and the
// weight in the two user words, x, y and the scale in the scale vector.
int32_t& Kind(TaskWork* w) {
    return *reinterpret_cast<int32_t*>(&w->value);
}
int32_t& FramesLeft(TaskWork* w) {
    return w->user0.i;
}
int32_t& Weight(TaskWork* w) {
    return w->user1.i;
}

enum : uint8_t { kResultSetUp = 0, kResultShown = 1, kResultMoving = 2, kResultDone = 3 };
constexpr int32_t kResultTaskLevel = 6;
constexpr int32_t kResultFrames = 120;
constexpr int32_t kMoveFrames = 60;
// The call that finds 61 frames left ends the still phase and leaves 60 for the move, so this has
// to stay kMoveFrames + 1.
constexpr int32_t kMoveStart = 61;
constexpr float kSlideStep = 5.0f;
constexpr int32_t kMaxStageWeight = 99990;
constexpr int32_t kMaxShownWeight = 99999;
constexpr int32_t kWeightMarkFrame = 5;
constexpr float kResultDepth = -1.818f;
constexpr float kOverlayRaise = 22048.0f;
constexpr float kRaiseBelow = 12048.0f;
constexpr int32_t kSpriteAttr = 0x20;
constexpr int32_t kSoundCounted = 7;
constexpr int32_t kVoiceCatch = 1334;
constexpr int32_t kRecordPlaces = 4;

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

// Depths below 12048 are lifted by 22048, so the -1.818 used here becomes 22046.182; larger ones
// pass unchanged.
float Raise(float depth) {
    return depth < kRaiseBelow ? depth + kOverlayRaise : depth;
}

SaveData g_workingImage{};

} // namespace

// The new record has to start in mode 0, or CatchResultExec never sets it up. With no task the
// catch is neither shown nor counted, as the task's destructor does the counting.
void ShowCatchResult(int32_t weight, int32_t kind) {
    Task* task = CreateTask(kTaskFlagTaskWork, kResultTaskLevel, CatchResultExec);
    if (task == nullptr) return;
    Kind(task->work) = kind;
    Weight(task->work) = weight;
}

void CatchResultExec(Task* task) {
    TaskWork* w = task->work;
    float& x = w->scale.x;
    float& y = w->scale.y;
    float& scale = w->scale.z;
    switch (w->mode) {
    case kResultSetUp:
        task->display = DrawCatchResult;
        task->destructor = CatchResultDestructor;
        FramesLeft(w) = kResultFrames;
        x = 604.0f * Sx();
        y = 43.0f * Sy();
        scale = 2.0f * Sx();
        w->mode = kResultShown;
        return;
    case kResultShown:
        if (FramesLeft(w)-- == kMoveStart) w->mode = kResultMoving;
        break;
    case kResultMoving: {
        const int32_t before = FramesLeft(w)--;
        if (Kind(w) == kCatchGotAway) {
            x += kSlideStep;
        } else {
            // Spreads the way evenly over 60 steps: at screen scale 1, x goes from 604 to 184 by
            // -7 a step. The 604 and 43 repeat the start values from the set-up and must match
            // them.
            x += (136.0f * Sx() + 48.0f - 604.0f * Sx()) / static_cast<float>(kMoveFrames);
            y += (71.0f - 24.0f * Sy() - 43.0f * Sy()) / static_cast<float>(kMoveFrames);
            // The count is already lowered here, so at screen scale 1 the size runs from 1 + 59 /
            // 60 on the first step to exactly 1 on the last.
            scale = (static_cast<float>(FramesLeft(w)) / static_cast<float>(kMoveFrames) + 1.0f) * Sx();
        }
        // A count of 1 before this step means the 60th and last move. Destroying the task is what
        // adds the catch to the totals.
        if (before <= 1) {
            const int32_t level = GetGameState().level;
            if (Kind(w) == 0 && ModeWord != kTopModeMenuStage && ModeWord != kTopModeMission &&
                (level == 3 || level == 8))
                PlayVoice(kVoiceCatch);
            w->mode = kResultDone;
            DestroyTask(task);
            return;
        }
        break;
    }
    default:
        return;
    }
    DrawCatchResult(task);
}

void DrawCatchResult(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped() || (w->mode != kResultShown && w->mode != kResultMoving)) return;
    const float x = w->scale.x, y = w->scale.y, scale = w->scale.z;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SpriteRecord mark{};
    mark.pos = {16.0f * Sx() + x, y + Sy() * Sy(), 0.0f};
    mark.sx = scale;
    mark.sy = scale;
    mark.texList = GetFishingTexList();
    mark.anim = GetFishingSpriteFrames();
    LateDrawSprite(&mark, kWeightMarkFrame, Raise(kResultDepth), kSpriteAttr, 0);
    const int32_t weight = Weight(w);
    const HudNumber n{kHudNumberClamp | kHudNumberScaled,
                      0x94,
                      kMaxShownWeight,
                      static_cast<uint32_t>(weight < 0 ? 0 : weight),
                      x - 80.0f * scale,
                      y - 16.0f,
                      scale,
                      0xFFFFFFFFu};
    DrawHudNumber(&n);
    ResetMaterialColor();
}

void CatchResultDestructor(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr || Kind(w) == kCatchGotAway) return;
    // The totals have to be updated first, because SaveFishingRecords takes its values from
    // FishingWork.
    AddCatchToStage(Weight(w), Kind(w));
    if (Kind(w) == 0) SaveFishingRecords();
    PlaySE(kSoundCounted, nullptr, 1, 0);
}

void AddCatchToStage(int32_t weight, int32_t kind) {
    int32_t total = FishingWork.stageWeight + weight;
    // The cap keeps a tenth of the total at 9999 or less, which fits the 16-bit records: 99000
    // plus 2000 is stored as 99990.
    if (total > kMaxStageWeight) total = kMaxStageWeight;
    FishingWork.stageWeight = total;
    // An equal weight leaves the earlier fish in place. The weight is narrowed to 16 bits, so it
    // must not exceed 32767.
    if (weight > FishingWork.biggestWeight) {
        FishingWork.biggestWeight = static_cast<int16_t>(weight);
        FishingWork.biggestKind = kind;
    }
}

int32_t GetFishingPlace() {
    switch (GetGameState().level) {
    case 1:
        return 0;
    case 3:
        return 1;
    case 8:
        return 2;
    default:
        // Other levels share the last place, so the result is a valid index for the four record
        // places.
        return 3;
    }
}

// Keeps three values in falling order. From 500, 300, 100, a 400 gives 500, 400, 300, and a second
// 500 gives 500, 500, 300; a value equal to the third changes nothing.
void InsertTopWeight(SaveData* save, int32_t place, int32_t value) {
    if (save == nullptr || place < 0 || place >= kRecordPlaces) return;
    int16_t* t = save->catchTotals[place];
    const int16_t v = static_cast<int16_t>(value);
    if (v > t[0]) {
        t[2] = t[1];
        t[1] = t[0];
        t[0] = v;
    } else if (v > t[1]) {
        t[2] = t[1];
        t[1] = v;
    } else if (v > t[2]) {
        t[2] = v;
    }
}

void UpdateBiggestFish(SaveData* save, int32_t place, int32_t weight, int32_t kind) {
    if (save == nullptr || place < 0 || place >= kRecordPlaces) return;
    int16_t* h = save->heaviestCatch[place];
    // Weight and kind are replaced together, so the stored kind belongs to the stored weight; a
    // tie keeps the older record.
    if (h[0] < static_cast<int16_t>(weight)) {
        h[0] = static_cast<int16_t>(weight);
        h[1] = static_cast<int16_t>(kind);
    }
}

void SaveFishingRecords() {
    // Both updates go into a full copy that then replaces the whole save image, so a change made
    // to the live image in between would be lost. The stage total is recorded in tenths, the
    // biggest fish in full.
    g_workingImage = GetSaveData();
    const int32_t place = GetFishingPlace();
    InsertTopWeight(&g_workingImage, place, FishingWork.stageWeight / 10);
    UpdateBiggestFish(&g_workingImage, place, FishingWork.biggestWeight, FishingWork.biggestKind);
    GetSaveData() = g_workingImage;
}

int32_t LoadBestWeight() {
    return GetSaveData().heaviestCatch[GetFishingPlace()][0];
}

void ResetFishingStage() {
    FishingWork.stageWeight = 0;
    FishingWork.biggestWeight = 0;
    FishingWork.biggestKind = 0;
    FishingWork.refPoint = {0.0f, 0.0f, 0.0f};
    // Reads the record for the current level, so the level must be set before the stage is reset.
    FishingWork.bestWeight = LoadBestWeight();
}
