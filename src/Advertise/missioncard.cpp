/*
 * Shows a picture card for the next emblem slot still to be won with the current character on the
 * current level. The stage and result entry points get an index from the save data and pass it to
 * Create, which loads the picture, makes the task and fills the one shared work record. The task
 * then steps through widening, unfolding, holding and fading, and destroys itself. The stage card
 * does its stepping and drawing inside a late-draw callback, while the result card steps directly
 * and queues its sprite. The texture list is loaded before the task exists and released by the
 * task's destructor.
 */
#include "Advertise/missioncard.h"

#include "Advertise/emblems.h"
#include "Advertise/gamestatus.h"
#include "Advertise/menuquery.h"
#include "Advertise/savedata.h"
#include "Advertise/sprite2d.h"
#include "collision/camerastate.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "modedispatch.h"
#include "orv/AppMain.h"
#include "render/draw3d.h"
#include "stageload.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

// Valid indexes run from 0 to 50; the highest is returned for character 5 on level 10 with slot 1
// won.
constexpr int32_t kCards = 51;
constexpr int32_t kCardFieldOfView = 12743;
constexpr float kCardDepth = 22047.998f;
constexpr float kSpriteDepth = 22047.0f; // -1 raised into the late-draw queue's overlay range
constexpr float kDrawnDepth = -1.0f;     // the same drawn at once (the queue's flush)
constexpr uint16_t kCardAttr = 0x22;
// Both are amounts per logic step: at a frame step of 1 each axis opens in about 20 runs and the
// fade takes about 40.
constexpr float kOpenStep = 0.05f, kFadeStep = 0.025f;
constexpr int32_t kStageHold = 120, kResultHold = 72;
constexpr int32_t kLastActionLevel = 14;
constexpr int32_t kTrialBoardLevel = 8;
constexpr uint8_t kTrialsMenuMode = 1;

enum : int8_t { kStart = 0, kAcross = 1, kDown = 2, kHolding = 3, kFading = 4 };

struct CardWork {
    int8_t mode = kStart;
    uint16_t hold = 0;
    uint8_t character = 0;
    float x = 0.0f, y = 0.0f;
    float scaleX = 0.0f, scaleY = 0.0f, alpha = 0.0f;
};
CardWork C;
Task* g_cardTask = nullptr;
bool g_inFlush = false; // the stage-start card runs from the late-draw flush and draws at once there

char g_cardName[16] = {};
// The entry points at g_cardName, so rewriting that buffer changes which picture the list loads
// next.
TEXNAME g_cardTex = {g_cardName, 0, nullptr};
TEXLIST g_cardList = {&g_cardTex, 1};
SpriteAnimEntry g_cardSprite = {256, 128, 128, 64, 0, 0, 255, 255, 0};

// The card pictures: "mcard%02d" (Japanese) and "mcard%02d_e" (every other text language).
void FillCardName(int32_t index) {
    const bool japanese = GetScreenSettings().language == 0;
    std::snprintf(g_cardName, sizeof g_cardName, "mcard%02d%s", index, japanese ? "" : "_e");
    g_cardTex.texaddr = nullptr;
}

// The first row with a matching level wins; a level without a row gets the shared card given as
// otherwise.
int32_t ByLevel(int32_t level, std::initializer_list<std::pair<int32_t, int32_t>> rows, int32_t otherwise) {
    for (const auto& [l, card] : rows)
        if (l == level) return card;
    return otherwise;
}

void Draw(void*) {
    if (DrawsSkipped()) return;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    // The card uses its own field of view, so the camera's angle has to be put back before
    // returning or later drawing would inherit it.
    hxSetPerspective(kCardFieldOfView);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetTexList(&g_cardList);
    SetMaterialARGB(C.alpha, 1.0f, 1.0f, 1.0f);
    SpriteRecord s{};
    s.pos = {C.x * sx, C.y * sy, 0.0f};
    s.sx = C.scaleX * sx;
    s.sy = C.scaleY * sy;
    s.texList = &g_cardList;
    s.anim = &g_cardSprite;
    if (g_inFlush)
        DrawSprite(&s, 0, kDrawnDepth, kCardAttr);
    else
        LateDrawSprite(&s, 0, kSpriteDepth, kCardAttr, 4);
    ResetMaterialColor();
    hxSetPerspective(Camera.viewAngle);
}

void Create(int32_t index, int32_t hold, float x, float y, TaskFunc exec) {
    FillCardName(index);
    LoadTexList(&g_cardList);
    Task* task = CreateTask(kTaskFlagTaskWork, 6, exec);
    if (task == nullptr) {
        // Without a task no destructor will run, so the list loaded above must be released here.
        ReleaseTexList(&g_cardList);
        return;
    }
    task->destructor = MissionCardDestructor;
    g_cardTask = task;
    KeepTaskPointer(&g_cardTask);
    C = CardWork{};
    C.character = static_cast<uint8_t>(GetCurrentCharacter());
    C.hold = static_cast<uint16_t>(hold);
    C.x = x;
    C.y = y;
}

} // namespace

// Returns -1 once slot 0 is won. Otherwise slot 1 is tested before slot 2, so it decides when both
// are won. For character 6 on level 5, slot 1 gives 39, slot 2 alone gives 38 and neither gives
// 37.
int32_t GetMissionCardIndex(int32_t c, int32_t l) {
    const SaveData& save = GetSaveData();
    if (IsEmblemWon(save, c, l, 0) != 0) return -1;
    const bool slot1 = IsEmblemWon(save, c, l, 1) != 0;
    const bool slot2 = IsEmblemWon(save, c, l, 2) != 0;
    switch (c) {
    case 2:
        if (slot1) return l == 4 ? 30 : 5;
        if (slot2) return l == 4 ? 29 : 4;
        return ByLevel(l, {{2, 25}, {4, 28}, {8, 27}, {9, 26}}, 3);
    case 3:
        if (slot1) return l == 6 ? 48 : 8;
        return slot2 ? 7 : 6;
    case 5:
        if (slot1) return ByLevel(l, {{10, 50}, {12, 49}}, 11);
        return slot2 ? 10 : 9;
    case 6:
        if (slot1) return ByLevel(l, {{1, 36}, {5, 39}, {10, 33}, {12, 42}}, 14);
        if (slot2) return ByLevel(l, {{1, 35}, {5, 38}, {10, 32}, {12, 41}}, 13);
        return ByLevel(l, {{1, 34}, {5, 37}, {10, 31}, {12, 40}}, 12);
    case 7:
        return slot1 ? 17 : slot2 ? 16 : 15;
    default:
        if (slot1) return ByLevel(l, {{1, 43}, {4, 44}, {6, 47}, {9, 47}, {7, 46}, {10, 46}, {8, 45}}, 2);
        if (slot2) return 1;
        // Reached only with slots 1 and 2 both unwon; this mode then takes card 0 on every level,
        // bypassing the rows below.
        if (MetalTorvoMode != 0) return 0;
        return ByLevel(l, {{1, 21}, {2, 18}, {5, 22}, {7, 23}, {8, 20}, {9, 19}, {10, 24}}, 0);
    }
}

void ShowStageMissionCard() {
    const int32_t l = GetGameState().level;
    const int32_t c = GetCurrentCharacter();
    SuspendFog();
    // These cases skip the lookup altogether. Level 8 is excluded only when entered through that
    // menu mode, so elsewhere it can still show a card.
    const bool none =
        l == 0 || l > kLastActionLevel ||
        (l == kTrialBoardLevel && ModeWord == kTopModeMenuStage && MainMenuMode == kTrialsMenuMode) ||
        ((l == 1 || l == 5) && c == kCharacterKipo);
    const int32_t i = none ? -1 : GetMissionCardIndex(c, l);
    if (i >= 0 && i < kCards) Create(i, kStageHold, 320.0f, 360.0f, MissionCardLateExec);
    RestoreFog();
}

void ShowResultMissionCard() {
    const int32_t l = GetGameState().level;
    if (l == 0 || l > kLastActionLevel) return;
    const int32_t i = GetMissionCardIndex(GetCurrentCharacter(), l);
    if (i < 0 || i >= kCards) return;
    // The hold is multiplied by the frame step because the countdown subtracts that step: at a
    // step of 2, 144 falls by 2 per run and still lasts 72 runs.
    Create(i, kResultHold * GetFrameStep(), 320.0f, 240.0f, MissionCardExec);
}

void MissionCardExec(Task* task) {
    // While the flag is negative the card neither advances nor draws, so it resumes where it
    // stopped.
    if (RingDisplayFlag < 0 || task->work == nullptr) return;
    const float s = static_cast<float>(ClampFrameStep());
    switch (C.mode) {
    case kStart:
        C.scaleX = 0.0f;
        C.scaleY = 0.0f;
        C.alpha = 1.0f;
        C.mode = kAcross;
        break;
    case kAcross:
        C.scaleX += kOpenStep * s;
        if (C.scaleX >= 1.0f) {
            C.scaleX = 1.0f;
            C.mode = kDown;
        }
        break;
    case kDown:
        C.scaleY += kOpenStep * s;
        if (C.scaleY >= 1.0f) {
            C.scaleY = 1.0f;
            C.mode = kHolding;
        }
        break;
    case kHolding: {
        // The subtraction is done signed because hold is unsigned: 1 left with a step of 2 gives
        // -1, stored as 0, where a wrapped value would hold the card for thousands more steps.
        const int32_t left = static_cast<int32_t>(C.hold) - static_cast<int32_t>(s);
        C.hold = static_cast<uint16_t>(left < 0 ? 0 : left);
        if (C.hold == 0) C.mode = kFading;
        break;
    }
    default:
        C.alpha -= kFadeStep * s;
        if (C.alpha <= 0.0f) {
            DestroyTask(task);
            // Leaves before Draw, since the destructor releases the texture list that Draw uses.
            return;
        }
        break;
    }
    Draw(nullptr);
}

void MissionCardLateExec(Task* task) {
    SuspendFog();
    LateDrawCallback(
        [](void* t) {
            // Set only around this call, so Draw picks the immediate path here and the queued path
            // for the result card.
            g_inFlush = true;
            MissionCardExec(static_cast<Task*>(t));
            g_inFlush = false;
        },
        task, kCardDepth, 0);
    RestoreFog();
}

void MissionCardDestructor(Task* task) {
    ReleaseTexList(&g_cardList);
    // The pointer is cleared only if it still names this task, so a newer card's pointer survives
    // an older one's end.
    if (g_cardTask == task) g_cardTask = nullptr;
}

MissionCardView GetMissionCardView() {
    MissionCardView v;
    // C keeps the last card's values after its task ends, so without a task the default view is
    // returned instead.
    if (g_cardTask == nullptr) return v;
    v.mode = C.mode;
    v.scaleX = C.scaleX;
    v.scaleY = C.scaleY;
    v.alpha = C.alpha;
    v.hold = C.hold;
    v.x = C.x;
    v.y = C.y;
    return v;
}

const char* GetMissionCardTextureName() {
    return g_cardName;
}
