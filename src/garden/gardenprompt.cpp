/*
 * Keeps the garden's flag word and the run-time race state in two file statics, and runs the task
 * that shows what the player's buttons do. The race accessors read and write bytes or whole
 * records inside one block, which al_loadracestate fills from the garden's race state. The prompt
 * task hangs an ActionPrompt from work4; each run asks for the current actions, rebuilds a text
 * only when its action changed, steps the alpha by the flag word and then draws. Setting a garden
 * flag therefore fades the prompt, and creating a prompt clears the word.
 */
#include "garden/gardenprompt.h"

#include "garden/draw2d.h"
#include "garden/gardendata.h"
#include "garden/gardenplaces.h"
#include "garden/gardenstage.h"
#include "garden/population.h"

#include "Advertise/mission.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/message.h"
#include "garden/window.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "player/charext.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/playercontrol.h"
#include "task.h"

#include <cstring>

namespace {

constexpr int32_t kCourseGroups = 3;
constexpr int32_t kCourses = 5;
constexpr int32_t kMaxLevel = 5;
constexpr size_t kCourseRecordSize = 56;
constexpr size_t kCourseGroupAt = 0;
constexpr size_t kBestLevelAt = 3;
constexpr size_t kClearedLevelAt = 8;
constexpr size_t kCourseRecordAt = 14;
constexpr size_t kRaceModeAt = 297;
constexpr size_t kRaceCourseAt = 298;
constexpr size_t kRaceEntryAt = 299;
constexpr size_t kRaceCounterAt = 300;
constexpr uint8_t kGroupClosed = 0;
constexpr uint8_t kGroupOpen = 2;
constexpr uint8_t kGroupCleared = 3;
constexpr uint8_t kCountingRaceMode = 2;

uint32_t g_gardenFlags = 0;
// Group states take bytes 0 to 2, best levels 3 to 7, cleared levels 8 to 12 and the records 14 to
// 293, since 14 + 5 * 56 = 294. The mode, course, entry and counter bytes lie beyond that, so they
// belong to the running game and not to the copied state.
uint8_t g_raceState[kRaceStateBlockSize];

// The group accessors test their number here before they index, because a number out of range
// would land in a neighbouring field of the same block.
bool Group(int32_t n) {
    return n >= 0 && n < kCourseGroups;
}
bool Course(int32_t n) {
    return n >= 0 && n < kCourses;
}
// The levels are read as signed bytes, so a stored 0xFF counts as -1 and any level from 0 up beats
// it.
int8_t& Signed(size_t at) {
    return reinterpret_cast<int8_t&>(g_raceState[at]);
}

} // namespace

uint32_t al_setgardenflag(int32_t n) {
    // The mask keeps the shift below 32, where it is defined: n = 33 sets bit 1.
    g_gardenFlags |= 1u << (n & 31);
    return g_gardenFlags;
}
uint32_t al_cleargardenflag(int32_t n) {
    g_gardenFlags &= ~(1u << (n & 31));
    return ~(1u << (n & 31));
}
uint32_t al_getgardenflags() {
    return g_gardenFlags;
}

uint8_t* al_getracestate() {
    return g_raceState;
}
void al_loadracestate() {
    // The whole block is cleared first, because the copy covers just its start. Mode, course,
    // entry and counter are therefore 0 after each load.
    std::memset(g_raceState, 0, sizeof g_raceState);
    std::memcpy(g_raceState, al_getracestateblock(), kRaceStateSize);
    if (al_getstage() == kGardenStageRace) al_clearcreatureslots();
}

int32_t al_opencoursegroup(int32_t n) {
    // Only a closed group changes, so opening a cleared group leaves it at 3 and does not take the
    // clear back.
    if (Group(n) && g_raceState[kCourseGroupAt + n] == kGroupClosed)
        g_raceState[kCourseGroupAt + n] = kGroupOpen;
    return Group(n) ? g_raceState[kCourseGroupAt + n] : 0;
}
int32_t al_clearcoursegroup(int32_t n) {
    // Any earlier state is overwritten, so a group can go from closed to cleared without being
    // opened.
    if (Group(n)) g_raceState[kCourseGroupAt + n] = kGroupCleared;
    return Group(n) ? kGroupCleared : 0;
}
int32_t al_getcoursegroupstate(int32_t n) {
    return Group(n) ? g_raceState[kCourseGroupAt + n] : 0;
}
// The stored level can only rise: with 3 stored, 2 is ignored and 4 replaces it. Levels above 5
// and courses outside 0 to 4 change nothing.
void al_setbestlevel(int32_t n, int32_t level) {
    if (!Course(n) || level > kMaxLevel) return;
    if (level > Signed(kBestLevelAt + n)) Signed(kBestLevelAt + n) = static_cast<int8_t>(level);
}
int32_t al_getracecleared(int32_t n) {
    // -1 marks a bad course number, so it can be told from a course with nothing cleared, which
    // gives 0.
    return Course(n) ? Signed(kClearedLevelAt + n) : -1;
}
void al_raiseracecleared(int32_t n) {
    // Stops at level 5, so repeated calls cannot run the byte past its range.
    if (Course(n) && Signed(kClearedLevelAt + n) < kMaxLevel) ++Signed(kClearedLevelAt + n);
}
void al_getcourserecord(int32_t n, uint8_t* dst) {
    if (Course(n) && dst != nullptr)
        std::memcpy(dst, g_raceState + kCourseRecordAt + kCourseRecordSize * n, kCourseRecordSize);
}
void al_setcourserecord(int32_t n, const uint8_t* src) {
    if (Course(n) && src != nullptr)
        std::memcpy(g_raceState + kCourseRecordAt + kCourseRecordSize * n, src, kCourseRecordSize);
}
void al_setracemode(int32_t v) {
    g_raceState[kRaceModeAt] = static_cast<uint8_t>(v);
}
int32_t al_getracemode() {
    return g_raceState[kRaceModeAt];
}
void al_setracecourse(int32_t v) {
    g_raceState[kRaceCourseAt] = static_cast<uint8_t>(v);
}
int32_t al_getracecourse() {
    return g_raceState[kRaceCourseAt];
}
void al_setracelevel(int32_t v) {
    g_raceState[kRaceEntryAt] = static_cast<uint8_t>(v);
}
int32_t al_getracelevel() {
    return g_raceState[kRaceEntryAt];
}
int32_t al_resetracecounter() {
    g_raceState[kRaceCounterAt] = 0;
    return 0;
}
// Counts in every mode but returns through al_getracecounter, so outside mode 2 the byte goes up
// while the result stays 1. The byte wraps from 255 to 0.
int32_t al_nextracecounter() {
    ++g_raceState[kRaceCounterAt];
    return al_getracecounter();
}
int32_t al_getracecounter() {
    return g_raceState[kRaceModeAt] == kCountingRaceMode ? g_raceState[kRaceCounterAt] : 1;
}

namespace {

constexpr int32_t kPromptLevel = 4;
// Steps per run of the task. From 255 the prompt needs 22 runs to reach 0 (21 * 12 = 252, and the
// last 3 are cut to 0); from 0 it needs 13 runs to reach 255.
constexpr int32_t kAlphaOut = 12;
constexpr int32_t kAlphaIn = 20;
constexpr uint16_t kPlayerHolding = 0x800;
constexpr int32_t kLoadLiftable = 0x200;
constexpr int32_t kLoadOther = 0x800;
constexpr int32_t kLanguageJapanese = 0;
constexpr int32_t kLanguageFrench = 2;
constexpr int32_t kTextFlags = 12; // shrink to fit, equal scales
constexpr int32_t kOpaqueWhite = -1;
constexpr int32_t kOpaqueBlack = 255;
constexpr uint8_t kLookAtPoint = 2;
constexpr int32_t kBackdropTexture = 0;
constexpr int32_t kFrenchBackdropTexture = 1;
constexpr int32_t kBlendSourceAlpha = 8;
constexpr int32_t kBlendInverseSourceAlpha = 6;
constexpr int16_t kUvWhole = 4096;
// The backdrop on the 640 x 480 virtual screen (the garden's 2D drawing scales it to the screen).
constexpr SpriteRect kBackdrop = {394, 592, 48, 124, 0, kUvWhole, 0, kUvWhole};
constexpr char kPromptMessages[] = "PomiZR_Message_PlayerAction";

enum : int32_t {
    kPromptNone = 0,
    kPromptPickUp = 1,
    kPromptHeldA = 2,
    kPromptHeldB = 3,
    kPromptExtra = 4,
    kPromptOther = 5,
};

// The task's data, zeroed when made, so both actions start as 0 and an idle player causes no
// rebuild on the first run. Each line of text has two windows, the text and a black copy beneath
// it.
struct ActionPrompt {
    PomiMessageFile* messages;
    PomiWindow actionShade;
    PomiWindow actionText;
    // The action the texts were last built for; PromptExec compares against it to find a change.
    int32_t action;
    PomiWindow secondShade;
    PomiWindow secondText;
    int32_t second;
    uint8_t alpha;
};

// Null both for a task without work4 and after PromptFree has cleared the pointer, which is why
// each user tests the result.
ActionPrompt* Prompt(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<ActionPrompt*>(task->work4->words[0].p)
                                                     : nullptr;
}

// Windows are placed on the 640 x 480 virtual screen: the garden's 2D drawing scales them to the screen.
void SetUpWindow(PomiWindow* win, float x, float y) {
    // Drops the text of the previous action before the window is set up again. On the first call
    // the window is still the zeroed memory from GameCalloc.
    al_freemessagewindow(win);
    al_win_init(win);
    al_win_setpos(win, x, y, -1.0f);
    al_win_setsize(win, 121.0f, 18.0f);
    al_win_show(win);
}

void SetUpAction(ActionPrompt* p) {
    // The shade sits one unit right of and below the text, and PromptDisplay draws it first so
    // that the white text lies on top.
    SetUpWindow(&p->actionShade, 464.0f, 94.0f);
    SetUpWindow(&p->actionText, 463.0f, 93.0f);
}
void SetUpSecond(ActionPrompt* p) {
    SetUpWindow(&p->secondShade, 440.0f, 54.0f);
    SetUpWindow(&p->secondText, 439.0f, 53.0f);
}

// The line in white into the text window and in opaque black into the shade window under it. Palette
// entry 0 is the garden's default text colour: it is white again afterwards, so no other text turns black.
void AddText(ActionPrompt* p, PomiWindow* text, PomiWindow* shade, int32_t message) {
    const char* m = al_getmessage(p->messages, message);
    if (m == nullptr) return;
    const int32_t twobyte = GetScreenSettings().language == kLanguageJapanese ? 1 : 0;
    const float sx = 0.75f;
    const float sy = 0.75f;
    al_settextcolor(0, kOpaqueWhite);
    al_win_addtextex(text, m, twobyte, 0.0f, 0.0f, sx, sy, kTextFlags);
    al_settextcolor(0, kOpaqueBlack);
    al_win_addtextex(shade, m, twobyte, 0.0f, 0.0f, sx, sy, kTextFlags);
    al_settextcolor(0, kOpaqueWhite);
}

// Which action prompt the current character's action mode gives.
int32_t ModePrompt(int32_t character, uint8_t mode, bool* straight) {
    // One row for each character: the action modes that give prompt 2 and those that give prompt
    // 3. A 0 in the second list is padding.
    struct Row {
        int32_t character;
        uint8_t two[2];
        uint8_t three[4];
    };
    static constexpr Row kRows[] = {
        {kCharacterTorvo, {23, 27}, {25, 28, 29, 0}}, {kCharacterKipo, {23, 27}, {25, 28, 29, 0}},
        {kCharacterBrudo, {29, 33}, {31, 34, 35, 0}}, {kCharacterLirra, {25, 29}, {27, 30, 31, 0}},
        {kCharacterQ408, {17, 21}, {19, 22, 23, 38}}, {kCharacterDunmo, {17, 21}, {19, 22, 23, 0}},
    };
    *straight = (character == kCharacterKipo && mode == 20) ||
                (character == kCharacterQ408 && ((mode >= 31 && mode <= 37) || mode == 39 || mode == 40));
    for (const Row& r : kRows) {
        if (r.character != character) continue;
        for (uint8_t m : r.two)
            if (m == mode) return kPromptHeldA;
        // Without the test for 0 the padding would match mode 0 and show a prompt there.
        for (uint8_t m : r.three)
            if (m != 0 && m == mode) return kPromptHeldB;
    }
    return kPromptNone;
}

void DrawBackdrop(uint8_t alpha) {
    TEXLIST* list = al_getbuttonprompttexlist();
    if (list == nullptr || TexListNotReady(list) != 0) return;
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    al_set2dstates();
    SetTexList(list);
    SetTexture(GetScreenSettings().language == kLanguageFrench ? kFrenchBackdropTexture : kBackdropTexture);
    // The colour is 0xRRGGBBAA, so the alpha goes into the low byte and the picture stays white.
    al_drawspriterect(&kBackdrop, static_cast<int32_t>(0xFFFFFF00u | alpha));
    al_setdepthless();
}

void PromptDisplay(Task* task) {
    const ActionPrompt* p = Prompt(task);
    if (p == nullptr || IsMissionCardOpen() != 0 || DrawsSkipped()) return;
    DrawBackdrop(p->alpha);
    // The texts have no fade of their own. They vanish on the first step of fading out and come
    // back once the backdrop is fully opaque.
    if (p->alpha != 255) return;
    al_drawwindow(&p->actionShade);
    al_drawwindow(&p->actionText);
    al_drawwindow(&p->secondShade);
    al_drawwindow(&p->secondText);
}

void PromptExec(Task* task) {
    ActionPrompt* p = Prompt(task);
    if (p == nullptr) return;
    const int32_t a = al_getplayeraction();
    // Rebuilding only on a change avoids setting the windows up on each run. A change to 0 still
    // sets them up, which leaves them empty.
    if (a != p->action) {
        p->action = a;
        SetUpAction(p);
        // Indexed by the action. Messages 3 and 4 are left out because the second button uses them
        // below; the -1 is not read, since 0 is excluded.
        static constexpr int32_t kActionMessage[] = {-1, 0, 1, 2, 5, 6};
        if (a > kPromptNone && a <= kPromptOther)
            AddText(p, &p->actionText, &p->actionShade, kActionMessage[a]);
    }
    const int32_t b = GetPlayerActionPrompt(0);
    if (b != p->second) {
        p->second = b;
        SetUpSecond(p);
        if (b == 1 || b == 2) AddText(p, &p->secondText, &p->secondShade, b == 1 ? 3 : 4);
    }
    if (g_gardenFlags != 0)
        p->alpha = static_cast<uint8_t>(p->alpha > kAlphaOut ? p->alpha - kAlphaOut : 0);
    else
        p->alpha = static_cast<uint8_t>(p->alpha + kAlphaIn < 255 ? p->alpha + kAlphaIn : 255);
    al_win_update(&p->actionShade);
    al_win_update(&p->actionText);
    al_win_update(&p->secondShade);
    al_win_update(&p->secondText);
    if (task->display != nullptr) task->display(task);
}

void PromptFree(Task* task) {
    ActionPrompt* p = Prompt(task);
    if (p == nullptr) return;
    al_freemessagewindow(&p->actionShade);
    al_freemessagewindow(&p->actionText);
    al_freemessagewindow(&p->secondShade);
    al_freemessagewindow(&p->secondText);
    al_freemessagefile(p->messages);
    GameFree(p);
    // From here on Prompt gives null, so a late call does nothing instead of using freed memory.
    task->work4->words[0].p = nullptr;
}

} // namespace

Task* al_createactionprompt() {
    Task* task = CreateTask(kTaskFlagWork4, kPromptLevel, PromptExec);
    if (task == nullptr) return nullptr;
    auto* p = static_cast<ActionPrompt*>(GameCalloc(1, sizeof(ActionPrompt)));
    if (p == nullptr) {
        // The destructor is not set yet, so freeing the task here does not run PromptFree.
        FreeTask(task);
        return nullptr;
    }
    task->work4->words[0].p = p;
    task->display = PromptDisplay;
    task->destructor = PromptFree;
    p->messages = al_loadmessagefile(kPromptMessages);
    SetUpAction(p);
    SetUpSecond(p);
    p->alpha = 0;
    // Flags set before this point are dropped, so a new prompt fades in from alpha 0 at once.
    g_gardenFlags = 0;
    return task;
}

int32_t al_getpromptalpha(const Task* prompt) {
    // The destructor shows that the task really is a prompt; another task's work4 would hold
    // something else.
    const ActionPrompt* p = prompt != nullptr && prompt->destructor == PromptFree ? Prompt(prompt) : nullptr;
    return p != nullptr ? p->alpha : 0;
}

int32_t al_getplayeraction() {
    Task* player = GetPlayerTask(0);
    if (player == nullptr || player->work == nullptr) return kPromptNone;
    TaskWork* w = player->work;
    bool straight = false;
    const int32_t byMode = ModePrompt(GetCurrentCharacter(), w->mode, &straight);
    // In a straight mode both the load and the held actions are passed over, leaving just the look
    // test. Mode 20 does this for kCharacterKipo, for example.
    if (!straight) {
        // What lies within reach matters only with empty hands, and it goes before the mode's
        // prompt. If both load bits are set, picking up wins.
        if ((w->flags & kPlayerHolding) == 0) {
            const int32_t load = GetPlayerLoadWeight(w);
            if ((load & kLoadLiftable) != 0) return kPromptPickUp;
            if ((load & kLoadOther) != 0) return kPromptOther;
        }
        if (byMode != kPromptNone) return byMode;
    }
    // The player looks at a point (someone to talk to).
    return w->extension != nullptr && w->extension->lookMode == kLookAtPoint ? kPromptExtra : kPromptNone;
}
