/*
 * Runs two kinds of task, a typed line and a gauge, each a small state machine stepped by its
 * work's mode and drawn through the late-draw queue. Each text task owns a TextRecord, while the
 * font list and the colour are shared between texts, and the font is released with the last of
 * them. The gauge keeps its numbers in one global record: the caller writes the value, GaugeExec
 * moves the fill and bar length after it, and GaugeDraw reads them when its queued callback runs.
 */
#include "Advertise/bitmaptext.h"

#include "Advertise/gamestatus.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "orv/AppMain.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cstring>

namespace {

// Text states.
enum : uint8_t {
    // CreateBitmapText sets no mode for a text with letters, so kTextStart has to stay 0, the mode
    // a new task begins in. kTextDone has no case of its own: it reaches the default branch of
    // TextExec, which frees the record and the task.
    kTextStart = 0,
    kTextTyping = 1,
    kTextHoldStart = 2,
    kTextHold = 3,
    kTextFade = 4,
    kTextDone = 5,
};
// Gauge states.
enum : uint8_t {
    // SetUpGauge sets no mode either and counts on 0. kGaugeFollowing is handled by the default
    // branch of GaugeExec.
    kGaugeStart = 0,
    kGaugeFilling = 1,
    kGaugeFollowing = 2,
};

// A cell is 32 texels wide in the font sheet and 32 units wide on the screen; cell 63 is the last
// of an 8 x 8 sheet.
constexpr int32_t kCell = 32;
constexpr int32_t kLastCell = 63;
constexpr int16_t kLetterFrames = 20;
constexpr int16_t kHoldFrames = 120;
constexpr float kFadePerFrame = 1.0f / 30.0f;
constexpr float kOverlayRaise = 22048.0f;
constexpr uint16_t kPlainAttr = 0x20;
constexpr uint16_t kColourAttr = 0x22;
constexpr uint16_t kMirrorAttr = 0x24;
constexpr float kGaugeStep = 1.0f / 60.0f;
constexpr float kGaugeDepthKey = 22047.99f;
constexpr int32_t kGaugeFieldOfView = 12743;
constexpr int32_t kGaugeTaskLevel = 6;
constexpr int32_t kTextTaskLevel = 1;

// The text task's own record, hung on its work's first user word.
struct TextRecord {
    // The record owns text and letters, and letters[i] is the sprite for text[i]. Both counters
    // are bytes, which is why CreateBitmapText cuts a line at 255 characters; shown stops at
    // length.
    char* text;
    uint8_t length;
    uint8_t shown;
    SpriteAnimEntry* letters;
};

BitmapTextColour g_colour = {1.0f, 1.0f, 1.0f, 1.0f};

// Has to be a writable array: g_fontEntry points at it, so copying another name in here changes
// which texture the next LoadTexList of g_font asks for.
char g_fontName[16] = "b32ascii";
TEXNAME g_fontEntry = {g_fontName, 0, nullptr};
TEXLIST g_font = {&g_fontEntry, 1};
// A released list keeps its texture fields, so whether the font is loaded is kept here.
bool g_fontLoaded = false;
int32_t g_liveTexts = 0;

TEXNAME g_gaugeNames[2] = {{const_cast<char*>("target_hpbar"), 0, nullptr},
                           {const_cast<char*>("target_hp"), 0, nullptr}};
TEXLIST g_gaugeList = {g_gaugeNames, 2};
bool g_gaugeLoaded = false;
BossGauge g_gauge = {0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
// The gauge's sprites: end cap, bar segment, partial bar segment, fill, partial fill, label.
SpriteAnimEntry g_gaugeSprites[6] = {
    {12, 32, 0, 0, 0, 128, 44, 252, 0},   {16, 32, 0, 0, 48, 128, 108, 252, 0},
    {16, 32, 0, 0, 48, 128, 108, 252, 0}, {16, 18, 0, 0, 0, 0, 63, 255, 1},
    {16, 18, 0, 0, 0, 0, 63, 255, 1},     {64, 32, 0, 0, 0, 0, 255, 127, 0}};

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

TextRecord* RecordOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<TextRecord*>(task->work->user0.p) : nullptr;
}

// Serves as the task's destructor and is also called from the last state of TextExec. Clearing
// user0 makes a second call return at once, so a text lowers g_liveTexts just once; the count
// reaching 0 releases the font.
void FreeTextRecord(Task* task) {
    TextRecord* record = RecordOf(task);
    if (record == nullptr) return;
    GameFree(record->letters);
    GameFree(record->text);
    GameFree(record);
    task->work->user0.p = nullptr;
    if (g_liveTexts > 0 && --g_liveTexts == 0 && g_fontLoaded) {
        ReleaseTexList(&g_font);
        g_fontLoaded = false;
    }
}

void DrawText(const TaskWork* work, const TextRecord* record) {
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetTexList(&g_font);
    SetMaterialARGB(g_colour.a, g_colour.r, g_colour.g, g_colour.b);
    SpriteRecord sprite{};
    sprite.sx = Sx();
    sprite.sy = Sy();
    sprite.texList = &g_font;
    sprite.anim = record->letters;
    float x = work->position.x * Sx();
    const float y = work->position.y * Sy();
    const uint16_t attr = work->mode == kTextFade ? kColourAttr : kPlainAttr;
    for (int32_t i = 0; i < record->shown; ++i) {
        if (record->text[i] != ' ') {
            sprite.pos = {x, y, 0.0f};
            LateDrawSprite(&sprite, i, -1.0f + kOverlayRaise, attr, 0);
        }
        x += static_cast<float>(kCell) * Sx();
    }
    ResetMaterialColor();
}

void TextExec(Task* task) {
    TaskWork* work = task->work;
    TextRecord* record = RecordOf(task);
    if (record == nullptr) {
        DestroyTask(task);
        return;
    }
    switch (work->mode) {
    case kTextStart:
        work->userByte = static_cast<uint8_t>(GetGameState().level);
        work->id = static_cast<uint8_t>(GetGameState().act);
        work->mode = kTextTyping;
        [[fallthrough]];
    case kTextTyping:
        // The counter is lowered before the test: a delay of 0 starts it at 1 and types the first
        // letter on the task's first run, a delay of 5 on its sixth.
        if (--work->userWord <= 0) {
            const char letter = record->text[record->shown++];
            if (letter != ' ') PlaySE(BitmapTextSound(work->userByte, work->id), nullptr, 1, 0);
            if (record->shown < record->length) {
                work->userWord = kLetterFrames;
            } else {
                // The alpha is shared and a finished fade leaves it at or below 0, so it is set to
                // full for this line's hold and fade.
                g_colour.a = 1.0f;
                work->mode = kTextHoldStart;
            }
        }
        break;
    case kTextHoldStart:
        work->userWord = kHoldFrames;
        work->mode = kTextHold;
        break;
    case kTextHold:
        // Compares before lowering: starting from 120, the 120th run of this state sees 1 and
        // begins the fade.
        if (work->userWord-- == 1) work->mode = kTextFade;
        break;
    case kTextFade:
        g_colour.a -= kFadePerFrame;
        if (g_colour.a <= 0.0f) {
            work->mode = kTextDone;
            return;
        }
        break;
    default:
        FreeTextRecord(task);
        DestroyTask(task);
        return;
    }
    DrawText(work, record);
}

void GaugeDraw(void*) {
    if (IsGamePaused() != 0) return;
    const BossGauge& g = g_gauge;
    const int32_t savedView = GetPerspective();
    hxSetPerspective(kGaugeFieldOfView);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    const float sx = Sx();
    const float right = 600.0f * sx - 35.0f;
    const float top = 48.0f * Sy() + 10.0f;
    SpriteRecord sprite{};
    sprite.sx = 1.0f;
    sprite.sy = 1.0f;
    sprite.texList = &g_gaugeList;
    sprite.anim = g_gaugeSprites;
    auto put = [&](int32_t n, float x, float y, float depth, uint16_t attr) {
        sprite.pos = {x, y, 0.0f};
        DrawSprite(&sprite, n, depth, attr);
    };
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    // Placed by size and not by barLength, so the label stays where it is while the bar shrinks at
    // the end.
    put(5, right - static_cast<float>(g.size) * 32.0f * sx - 24.0f, top - 32.0f, -1.01f, kColourAttr);
    put(0, right - 12.0f, top, -1.0f, kMirrorAttr);
    // One unit is 32 pixels at scale 1. A length of 2.6 units gives 83 pixels, laid from right to
    // left as five segments of 16 and a partial one of 3.
    int32_t n = static_cast<int32_t>(g.barLength * 32.0f * sx);
    float x = right - 12.0f;
    for (; n > 15; n -= 16) {
        x -= 16.0f;
        put(1, x, top, -1.01f, kPlainAttr);
    }
    if (n > 0) {
        x -= static_cast<float>(n);
        g_gaugeSprites[2].width = static_cast<int16_t>(n);
        // Four texture units go to each pixel and the right edge is kept: n = 16 would give 48,
        // the u0 of the full segment, and n = 3 gives 100. The fill below does the same from 16,
        // so its 3 pixels start at 52.
        g_gaugeSprites[2].u0 = static_cast<int16_t>(4 * (28 - n));
        put(2, x, top, -1.01f, kPlainAttr);
    }
    put(0, x - 12.0f, top, -1.0f, kPlainAttr);
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    n = static_cast<int32_t>(g.fill * 32.0f * sx);
    x = right - 12.0f;
    for (; n > 15; n -= 16) {
        x -= 16.0f;
        put(3, x, top + 7.0f, -1.0f, kPlainAttr);
    }
    if (n > 0) {
        x -= static_cast<float>(n);
        g_gaugeSprites[4].width = static_cast<int16_t>(n);
        g_gaugeSprites[4].u0 = static_cast<int16_t>(4 * (16 - n));
        put(4, x, top + 7.0f, -1.0f, kPlainAttr);
    }
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    ResetMaterialColor();
    hxSetPerspective(savedView);
}

void GaugeDisplay(Task*) {
    if (DrawsSkipped() || HudVisibility < 0) return;
    LateDrawCallback(GaugeDraw, nullptr, kGaugeDepthKey, 0);
}

void GaugeExec(Task* task) {
    TaskWork* work = task->work;
    BossGauge& g = g_gauge;
    g.valueInt = static_cast<uint8_t>(static_cast<int32_t>(g.value));
    const float size = static_cast<float>(g.size);
    switch (work->mode) {
    case kGaugeStart:
        g.fill = 0.0f;
        g.barLength = size;
        task->display = GaugeDisplay;
        work->mode = kGaugeFilling;
        break;
    case kGaugeFilling:
        // The cap at size lets the fill land on it exactly, which the whole-number test below
        // needs. A size of 8 takes about 480 frames, and the value is not followed until then.
        g.fill = std::min(g.fill + kGaugeStep, size);
        if (static_cast<int32_t>(g.fill) == g.size) work->mode = kGaugeFollowing;
        break;
    default:
        // A higher value is taken at once, a lower one is approached by one step a frame: from 8
        // down to 5 takes about 180 frames.
        g.fill = g.value > g.fill - kGaugeStep ? g.value : g.fill - kGaugeStep;
        if (g.value <= 0.0f) {
            // With the value gone, the bar stays full until the fill drops below 1 unit and then
            // shrinks in proportion: size 8 and fill 0.5 give a bar of 4.
            g.barLength = std::min(size, size * g.fill);
            if (g.fill <= 0.0f) {
                FreeTask(task);
                return;
            }
        }
        break;
    }
    if (task->display != nullptr) task->display(task);
}

void GaugeDestructor(Task*) {
    if (g_gaugeLoaded) ReleaseTexList(&g_gaugeList);
    g_gaugeLoaded = false;
}

void SetUpGauge(Task* task, float x, float y, int32_t size) {
    if (task == nullptr) return;
    task->destructor = GaugeDestructor;
    // The size is kept in a signed byte, so callers have to stay within 127 for it to agree with
    // the value and bar length set below. The record is global: a second gauge restarts the
    // numbers of the first.
    g_gauge.size = static_cast<int8_t>(size);
    g_gauge.value = static_cast<float>(size);
    g_gauge.fill = 0.0f;
    g_gauge.barLength = static_cast<float>(size);
    if (x < 1.0f) {
        x = 600.0f * Sx() - 35.0f;
        y = 48.0f * Sy() + 10.0f;
    }
    g_gauge.x = x;
    g_gauge.y = y;
    if (!g_gaugeLoaded) g_gaugeLoaded = LoadTexList(&g_gaugeList) >= 0;
}

} // namespace

int32_t BitmapFontCell(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    // Relies on ASCII order, where '{' and '|' follow 'z' and so get cells 62 and 63. Cell 63 is
    // also the answer for unknown characters, including negative char values.
    if (c >= 'a' && c <= '|') return c - 'a' + 36;
    return kLastCell;
}

int32_t BitmapTextSound(int32_t level, int32_t act) {
    switch (level) {
    case 5:
        return 151;
    case 15:
    case 16:
        return 331;
    case 17:
        return 355;
    case 18:
        return 378;
    case 19:
        return act == 0 ? 409 : 428;
    case 20:
        return 454;
    case 21:
        return 468;
    case 22:
        return 487;
    default:
        return 508;
    }
}

BitmapTextColour& GetBitmapTextColour() {
    return g_colour;
}

Task* CreateBitmapText(const char* text, float x, float y, int32_t delay) {
    if (text == nullptr) return nullptr;
    const size_t length = std::min<size_t>(std::strlen(text), 255);
    Task* task = CreateTask(kTaskFlagTaskWork, kTextTaskLevel, TextExec);
    if (task == nullptr) return nullptr;
    auto* record = static_cast<TextRecord*>(GameCalloc(1, sizeof(TextRecord)));
    char* copy = static_cast<char*>(GameMalloc(length + 1));
    // The extra entry keeps the request above zero bytes for an empty text.
    auto* letters = static_cast<SpriteAnimEntry*>(GameCalloc(length + 1, sizeof(SpriteAnimEntry)));
    if (record == nullptr || copy == nullptr || letters == nullptr) {
        GameFree(letters);
        GameFree(copy);
        GameFree(record);
        FreeTask(task);
        return nullptr;
    }
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    for (size_t i = 0; i < length; ++i) {
        const int32_t cell = BitmapFontCell(copy[i]);
        // For example 'B' is cell 11, column 3 of row 1, so its corners are (96, 32) and (127,
        // 63).
        const int16_t u = static_cast<int16_t>(kCell * (cell % 8));
        const int16_t v = static_cast<int16_t>(kCell * (cell / 8));
        letters[i] = SpriteAnimEntry{
            kCell, kCell, 0, 0, u, v, static_cast<int16_t>(u + 31), static_cast<int16_t>(v + 31), 0};
    }
    record->text = copy;
    record->length = static_cast<uint8_t>(length);
    record->letters = letters;
    task->work->user0.p = record;
    task->destructor = FreeTextRecord;
    task->work->userWord = static_cast<int16_t>(delay + 1);
    // Half a cell per letter is taken from the middle: 10 letters start at 160 and end at 480.
    task->work->position = {x < 0.0f ? 320.0f - 16.0f * static_cast<float>(length) : x, y, 0.0f};
    ++g_liveTexts;
    // A failed load leaves the flag false and the text task still runs; the next text created
    // tries the load again. The language is read here, so a change of it takes effect at the next
    // load.
    if (!g_fontLoaded || TexListNotReady(&g_font) != 0) {
        std::strcpy(g_fontName, GetScreenSettings().language == 0 ? "b32ascii_j" : "b32ascii");
        g_fontLoaded = LoadTexList(&g_font) >= 0 && TexListNotReady(&g_font) == 0;
    }
    // An empty text skips typing, which would otherwise read the terminator as a letter and play
    // its sound.
    if (length == 0) task->work->mode = kTextHoldStart;
    return task;
}

int32_t BitmapTextShown(const Task* task) {
    // The exec test comes first because another kind of task may keep something else in its first
    // user word.
    const TextRecord* record = task != nullptr && task->exec == TextExec ? RecordOf(task) : nullptr;
    return record != nullptr ? record->shown : 0;
}

BossGauge& GetBossGauge() {
    return g_gauge;
}

Task* CreateBossGauge(float x, float y, int32_t size) {
    Task* task = CreateTask(kTaskFlagTaskWork, kGaugeTaskLevel, GaugeExec);
    SetUpGauge(task, x, y, size);
    return task;
}

Task* CreateBossGaugeChild(float x, float y, int32_t size, Task* parent) {
    Task* task = CreateChildTask(kTaskFlagTaskWork, GaugeExec, parent);
    SetUpGauge(task, x, y, size);
    return task;
}

TEXLIST* GetBitmapFontTexList() {
    return &g_font;
}

TEXLIST* GetBossGaugeTexList() {
    return &g_gaugeList;
}
