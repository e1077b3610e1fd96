/*
 * Works out from the emblem and cleared-mission counts which unlock notices are due, then shows
 * them in turn in a message window. A check fills N.list, StartUnlockNotice creates the task, and
 * NoticeExec takes the current entry through set-up, fade-in, hold and fade-out. It all works on
 * the one record N, so a check must come before the start, and none may run while a notice is up,
 * because it rewrites the list and the position in it. The start turns the camera and the end of
 * NoticeExec restores it.
 */
#include "Advertise/unlocknotice.h"

#include "Advertise/frontend.h"
#include "Advertise/msgwindow.h"
#include "Advertise/savedata.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "gameheap.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "soundqueue.h"
#include "task.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr uint8_t kEmblemThresholds[] = {20, 40, 60, 80, 100, 110, 120, 130, 0};
constexpr uint8_t kMissionThresholds[] = {20, 40, 60, 0};
// Indexed by emblem thresholds reached plus mission thresholds reached. The sum is at most 8 + 3 =
// 11, so twelve entries cover it; a new threshold needs a new entry here.
constexpr uint8_t kNoticeByIndex[12] = {0, 1, 5, 3, 6, 10, 2, 4, 7, 8, 12, 11};
constexpr uint8_t kEndOfList = 255;
constexpr uint8_t kMetalNotice = 0;
constexpr uint8_t kAllDoneNotice = 9;
constexpr int32_t kAllEmblemsAbove = 129;
constexpr int32_t kAllMissionsAbove = 59;
constexpr size_t kGlyphBufferBytes = 262208;
constexpr int32_t kNoticeSound = 12;
constexpr int32_t kHoldFrames = 120;
constexpr int32_t kTextStep = 4, kSecondStep = 7;
constexpr int32_t kNoCameraLevel = 9, kNoCameraAct = 2;
constexpr int32_t kStoryEndMode = 22;
constexpr int32_t kCameraModeLevel = 3, kCameraModeAfter = 49;
constexpr size_t kTextBytes = 256;

enum : uint8_t { kSetUp = 0, kFadeIn = 1, kHold = 2, kFadeOut = 3, kDone = 4 };

struct NoticeState {
    uint8_t list[4] = {kEndOfList, kEndOfList, kEndOfList, kEndOfList};
    int32_t current = 0;
    int32_t showing = 0;
    MessageWindow window = {};
    void* glyphs = nullptr;
    int32_t textAlpha = 0;
    int32_t second = 0;
    int32_t hold = 0;
    uint8_t state = kSetUp;
    Task* task = nullptr; // the notice task; a stage reset takes it without its destructor
};
NoticeState N;

// 0 Japanese, 1 English, 2 French, 3 Spanish, 4 German (Italian reads the English text).
const char* const kMetalTexts[5] = {
    "\007METARU TORUVO MOODO ga TORAIARU de\nasoberu you ni narimashita!",
    "\007The Metal Torvo mode can now be\nplayed in the trial mode!",
    "\007Le mode Metal Torvo est maintenant\ndisponible dans le mode essai !",
    "\007El modo Metal Torvo ya se puede\njugar en el modo prueba!",
    "\007Der Metal-Torvo-Modus kann jetzt im\nProbemodus gespielt werden!",
};

// The table ends at its 0 entry. 85 emblems reach 20, 40, 60 and 80 and give 4.
int32_t CountReached(const uint8_t* thresholds, int32_t count) {
    int32_t n = 0;
    for (const uint8_t* t = thresholds; *t != 0; ++t)
        if (*t <= count) ++n;
    return n;
}

// An exact match, not "reached": a notice is due at 40 emblems and no longer at 41.
bool IsThreshold(const uint8_t* thresholds, int32_t count) {
    for (const uint8_t* t = thresholds; *t != 0; ++t)
        if (*t == count) return true;
    return false;
}

int32_t ClearedMissions() {
    int32_t n = 0;
    for (uint8_t m : MissionProgressBytes)
        if ((m & 0x80) != 0) ++n;
    return n;
}

void ClearList() {
    std::memset(N.list, kEndOfList, sizeof N.list);
    N.current = 0;
}

// Takes the first free slot. The checks add at most three entries, so the fourth slot keeps its
// 255 and ends the list.
void Append(uint8_t notice) {
    for (uint8_t& slot : N.list) {
        if (slot != kEndOfList) continue;
        slot = notice;
        return;
    }
}

// Asked at the start and again at the end. The two answers must agree, or the camera is turned
// without being restored, or the reverse.
bool CameraStays() {
    const GameStateWords& gs = GetGameState();
    return (gs.level == kNoCameraLevel && gs.act == kNoCameraAct) || ModeWord == kStoryEndMode;
}

void FreeGlyphs() {
    if (N.glyphs != nullptr) GameFree(N.glyphs);
    N.glyphs = nullptr;
}

void NoticeDestructor(Task*) {
    N.task = nullptr;
    FreeGlyphs();
    MSGC_CloseDetach(&N.window);
    MSGC_ReleaseTextures();
    MSGC_Display(nullptr);
    N.showing = 0;
}

// The old window is detached before the glyph buffer it was set up on is freed. A notice without a
// text, the 255 of an empty list or a failed allocation goes to kDone, and NoticeExec destroys the
// task in the same frame.
void SetUpCurrent(Task* task) {
    MSGC_CloseDetach(&N.window);
    MSGC_ReleaseTextures();
    FreeGlyphs();
    N.glyphs = GameMalloc(kGlyphBufferBytes);
    const uint8_t notice = N.list[N.current];
    char text[kTextBytes] = {};
    const int32_t has = notice == kEndOfList ? 0 : MakeUnlockNoticeText(text, sizeof text, notice);
    N.textAlpha = 0;
    N.second = 0;
    if (has == 0 || N.glyphs == nullptr) {
        N.state = kDone;
        static_cast<void>(task);
        return;
    }
    MSGC_SetupWindow(&N.window, 70, 360, 500, notice == kMetalNotice ? 52 : 80, kSubtitleTextureIndex,
                     N.glyphs);
    PlaySE(kNoticeSound, nullptr, 1, 0);
    ClearMessageWindow(&N.window);
    MSGC_PutString(&N.window, text);
    MSGC_BuildTexture(&N.window);
    N.state = kFadeIn;
}

// Alpha sits in the top byte and the lower 24 bits keep their colour: a textAlpha of 128 puts 0x80
// on top.
void ApplyFade() {
    N.window.textColour = (N.window.textColour & 0x00FFFFFFu) | static_cast<uint32_t>(N.textAlpha) << 24;
    N.window.windowColour = (N.window.windowColour & 0x00FFFFFFu) | static_cast<uint32_t>(N.second) << 24;
}

void NoticeExec(Task* task) {
    switch (N.state) {
    case kSetUp:
        SetUpCurrent(task);
        if (N.state == kDone) break;
        ApplyFade();
        MSGC_Display(&N.window);
        return;
    case kFadeIn:
        N.textAlpha = N.textAlpha + kTextStep > 255 ? 255 : N.textAlpha + kTextStep;
        N.second = N.second + kSecondStep > 255 ? 255 : N.second + kSecondStep;
        // Text alpha stops at 128 after 32 frames, when the window alpha is 7 * 32 = 224. The
        // fade-out takes the same steps, so both reach 0 together.
        if (N.textAlpha > 127) {
            N.hold = kHoldFrames;
            N.state = kHold;
        }
        break;
    case kHold:
        // Buttons are ignored for 120 frames; after that the notice stays until player 1 presses
        // one.
        if (N.hold > 0) {
            --N.hold;
        } else {
            const PadRecord* pad = PortPadPointers[0];
            if (pad != nullptr && pad->pressed != 0) N.state = kFadeOut;
        }
        break;
    case kFadeOut:
        N.textAlpha = N.textAlpha - kTextStep < 0 ? 0 : N.textAlpha - kTextStep;
        N.second = N.second - kSecondStep < 0 ? 0 : N.second - kSecondStep;
        if (N.textAlpha == 0) {
            ++N.current;
            N.state = N.current < 3 && N.list[N.current] != kEndOfList ? kSetUp : kDone;
        }
        break;
    default:
        break;
    }
    if (N.state == kDone) {
        DestroyTask(task);
        if (!CameraStays()) {
            CameraRestore();
            const GameStateWords& gs = GetGameState();
            if (gs.level == kCameraModeLevel && gs.act == 0) CameraSetMode(kCameraModeAfter, 0);
        }
        N.showing = 0;
        return;
    }
    ApplyFade();
    MSGC_Display(&N.window);
}

} // namespace

int32_t GetUnlockNoticeIndex(int32_t emblems, int32_t missions) {
    const int32_t i = CountReached(kEmblemThresholds, emblems) + CountReached(kMissionThresholds, missions);
    return kNoticeByIndex[i < 12 ? i : 11];
}

int32_t CheckUnlockNotice() {
    // Returns before ClearList, so the list keeps its former entries; only the return value tells
    // that nothing is due.
    if (MetalTorvoMode != 0) return 0;
    ClearList();
    const int32_t emblems = CountEmblems(GetSaveData());
    const int32_t missions = ClearedMissions();
    if (IsThreshold(kEmblemThresholds, emblems))
        Append(static_cast<uint8_t>(GetUnlockNoticeIndex(emblems, missions)));
    // 130 emblems with 60 missions give index 11, so the list becomes 11, 0, 9, 255.
    if (emblems > kAllEmblemsAbove) {
        Append(kMetalNotice);
        if (missions > kAllMissionsAbove) Append(kAllDoneNotice);
    }
    return N.list[0] != kEndOfList ? 1 : 0;
}

int32_t CheckMissionUnlockNotice() {
    if (MetalTorvoMode != 0) return 0;
    ClearList();
    const int32_t emblems = CountEmblems(GetSaveData());
    const int32_t missions = ClearedMissions();
    if (IsThreshold(kMissionThresholds, missions))
        Append(static_cast<uint8_t>(GetUnlockNoticeIndex(emblems, missions)));
    if (emblems > kAllEmblemsAbove && missions > kAllMissionsAbove) Append(kAllDoneNotice);
    return N.list[0] != kEndOfList ? 1 : 0;
}

const uint8_t* GetUnlockNoticeList() {
    return N.list;
}

int32_t StartUnlockNotice() {
    N.showing = 0;
    if (N.task == nullptr) {
        // A stage reset took the last notice with the game heap: its buffer went with it.
        N.glyphs = nullptr;
        MSGC_CloseDetach(&N.window);
    }
    Task* task = CreateTask(0, 8, NoticeExec);
    // The camera is turned only once the task exists, so a failed creation leaves it alone.
    if (task == nullptr) return 0;
    N.showing = 1;
    N.task = task;
    KeepTaskPointer(&N.task);
    N.state = kSetUp;
    N.current = 0;
    task->destructor = NoticeDestructor;
    if (!CameraStays()) CameraSetFunc(CameraFuncLookAtTarget, 0, kCameraPoseLookAt);
    return 1;
}

int32_t IsUnlockNoticeShowing() {
    // The flag alone is not enough: a stage reset skips the destructor and leaves it at 1.
    return N.showing != 0 && N.task != nullptr ? 1 : 0;
}

// A buffer with room is ended by 0 even when the result is 0. A text longer than the buffer is cut
// and still gives 1.
int32_t MakeUnlockNoticeText(char* buffer, size_t size, int32_t notice) {
    if (buffer == nullptr || size == 0) return 0;
    buffer[0] = 0;
    if (notice != kMetalNotice) return 0;
    const int32_t language = GetScreenSettings().language;
    const char* text = language >= 0 && language < 5 ? kMetalTexts[language] : kMetalTexts[1];
    std::snprintf(buffer, size, "%s", text);
    return 1;
}
