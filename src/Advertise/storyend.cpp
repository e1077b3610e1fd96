/*
 * Runs a menu character's ending as a staff roll task and a picture show task under a state
 * machine. StoryEndScreenInit builds everything; each StoryEndScreenStep runs the tasks and then
 * moves g_end.state on. The roll sets the pace: when it reports done, the step switches the show
 * to its last picture, waits for that, and then awards and saves the story emblem if it was not
 * yet won. A skip, set by the roll, ends without last picture or award. Tasks and step communicate
 * through g_end, g_roll and g_show, and the task destructors clear the pointers in g_end.
 */
#include "Advertise/storyend.h"

#include "Advertise/emblems.h"
#include "Advertise/frequency.h"
#include "Advertise/frontend.h"
#include "Advertise/hud.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/savedata.h"
#include "Advertise/sprite2d.h"
#include "Advertise/unlocknotice.h"
#include "content/menuart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "music.h"
#include "pad.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "stageload.h"
#include "task.h"

#include <string>

namespace {

// The endings of menu characters 0-6.
struct EndingRow {
    int32_t music;
    // Index into the save data's story emblems, which is not the menu's numbering: menu character
    // 1 uses 2.
    int32_t emblemCharacter;
    int32_t rollFrames;
    const char* pictureBase; // lists "<base>_0" ... and the last picture "endbg_last_<name>"
    // Number of numbered lists; must not exceed kMaxPictureLists, the size of the arrays they load
    // into.
    int32_t listCount;
    const char* lastPicture;
};
constexpr EndingRow kEndings[kStoryEndCharacters] = {
    {83, 0, 15300, "endbg_torvo", 3, "endbg_last_torvo"},
    {88, 2, 13200, "endbg_kipo", 3, "endbg_last_kipo"},
    {62, 3, 15300, "endbg_brudo", 3, "endbg_last_brudo"},
    {6, 5, 17400, "endbg_lirra", 3, "endbg_last_lirra"},
    {7, 7, 13860, "endbg_dunmo", 3, "endbg_last_dunmo"},
    {27, 6, 16020, "endbg_q408", 3, "endbg_last_q408"},
    {66, 8, 15840, "endbg_supertorvo", 4, "endbg_last_supertorvo"},
};

// A picture list holds the backdrop (texture 0) and three pictures (textures 1-3).
constexpr int32_t kMaxPictureLists = 4;
constexpr uint32_t kPictureListTextures = 4;
constexpr int32_t kPicturesPerList = 3;
// The last picture: eight tiles over 640 x 480 (four of 256 x 256, four of 128 x 128).
constexpr uint32_t kLastPictureTextures = 8;
// The four 256-pixel tiles cover 512 x 512 and the four 128-pixel tiles the column from 512 to
// 640, so the last 32 rows fall below the 480-line screen.
constexpr SpriteGroupEntry kLastPictureTiles[kLastPictureTextures] = {
    {0, 0, 0},   {1, 0, 256},   {2, 256, 0},   {3, 256, 256},
    {4, 512, 0}, {5, 512, 128}, {6, 512, 256}, {7, 512, 384}};
constexpr SpriteGroup kLastPictureGroup = {kLastPictureTextures, kLastPictureTiles};

constexpr int32_t kMusicLevel = 4;
constexpr int32_t kRollLevel = 5;
constexpr int32_t kPictureLevel = 2;

constexpr int32_t kPauseFrames = 10;
constexpr int32_t kCongratulationFrames = 300;
constexpr int32_t kAfterSaveFrames = 300;
constexpr uint32_t kSkipButtons = 0x02 | 0x04 | 0x08;

// The roll.
constexpr float kRollFirstThreshold = 32.0f;
constexpr float kRollMargin = 30.0f;
constexpr float kRollNameMargin = 50.0f;
constexpr float kRollScreenWidth = 640.0f;
constexpr float kRollScreenHeight = 480.0f;
constexpr float kRollLogoX = 320.0f;
constexpr float kRollLogoScale = 1.5f;
constexpr float kRollLineDepth = 1000.0f;
constexpr float kRollTextHeight = 24.0f;
constexpr uint32_t kUnderlineColour = 0xFFFF0000u;
constexpr int32_t kLessOrEqual = 3;
constexpr int32_t kAlways = 7;

// The picture show.
constexpr float kPictureDepth = 2.0f;
constexpr float kBackdropDepth = 12.0f;
constexpr float kPictureX = 320.0f, kPictureY = 277.5f, kPictureScale = 0.75f;
constexpr float kLastFadeFrames = 120.0f;
constexpr float kLastHoldFrames = 300.0f;
constexpr int32_t kSkipFadeFrames = 300;
constexpr float kSkipFadeDepth = 22047.0f;

// Order matters: DrawEndPicture treats every state from kShowLastIn upwards as the last picture.
enum : int32_t {
    kShowPictures = 0,
    kShowWaiting = 5,
    kShowLastIn = 6,
    kShowLastHold = 7,
    kShowLastOut = 8,
    kShowDone = 9,
};
enum : int32_t { kRollStart = 0, kRollSpawning = 1, kRollDraining = 2, kRollDone = 3 };

// State shared by the step and the tasks. The loaded flags decide what is released on the way out,
// and a null task pointer means that task is gone or was never made.
struct Screen {
    int32_t state = kStoryEndFinished;
    int32_t counter = 0;
    int32_t character = 0;
    // Set by the roll's exec; it freezes the picture show, starts the fade to black and turns the
    // ending away from the emblem award.
    bool skip = false;
    bool skipAllowed = false;
    int32_t skipFade = 0;
    bool logoLoaded = false;
    bool hudLoaded = false;
    bool fontLoaded = false;
    int32_t musicTrack = -1;
    Task* roll = nullptr;
    Task* pictures = nullptr;
} g_end;

// Positions count in 480-line units from the start of the roll. A line appears once position
// passes threshold, and threshold then grows by that line's height.
struct Roll {
    StaffRollList list = {};
    int32_t frames = 0;
    float threshold = kRollFirstThreshold;
    float speed = 0.0f;
    float position = 0.0f;
    int32_t next = 0;
    int32_t state = kRollStart;
    bool done = false;
} g_roll;

struct Show {
    int32_t list = 0;
    int32_t picture = 0;
    float t = 0.0f;
    float pictureFrames = 0.0f;
    float fadeFrames = kLastFadeFrames;
    float alpha = 1.0f, red = 1.0f, green = 1.0f, blue = 1.0f;
    int32_t state = kShowPictures;
    bool done = false;
} g_show;

// Texture lists of the screen's own.
TEXNAME g_pictureNames[kMaxPictureLists][kPictureListTextures] = {};
TEXLIST g_pictureLists[kMaxPictureLists] = {};
bool g_pictureLoaded[kMaxPictureLists] = {};
TEXNAME g_lastNames[kLastPictureTextures] = {};
TEXLIST g_lastList = {g_lastNames, kLastPictureTextures};
bool g_lastLoaded = false;
TEXNAME g_logoNames[1] = {};
TEXLIST g_logoList = {g_logoNames, 1};
TEXNAME g_fontNames[1] = {};
TEXLIST g_fontList = {g_fontNames, 1};

// An index outside 0..6 falls back to the first ending, so callers need no check of their own.
const EndingRow& RowOf(int32_t character) {
    return kEndings[character >= 0 && character < kStoryEndCharacters ? character : 0];
}

// Clears the name entries and links them to the list before loading, which the picture lists need
// since they start out without an array. Returns whether LoadPvm reported a result of 0 or more.
bool LoadInto(const char* name, TEXLIST* list, TEXNAME* names, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i)
        names[i] = TEXNAME{};
    list->textures = names;
    list->nbTexture = count;
    return LoadPvm(name, list) >= 0;
}

void LoadEndPictureSet(int32_t character) {
    const EndingRow& row = RowOf(character);
    for (int32_t i = 0; i < kMaxPictureLists; ++i) {
        g_pictureLoaded[i] = false;
        // An ending with three lists leaves the fourth flag false, and both the release and the
        // drawing skip it.
        if (i >= row.listCount) continue;
        const std::string name = std::string(row.pictureBase) + "_" + std::to_string(i);
        g_pictureLoaded[i] =
            LoadInto(name.c_str(), &g_pictureLists[i], g_pictureNames[i], kPictureListTextures);
    }
    g_lastLoaded = LoadInto(row.lastPicture, &g_lastList, g_lastNames, kLastPictureTextures);
}

void ReleaseEndPictureSet() {
    for (int32_t i = 0; i < kMaxPictureLists; ++i) {
        if (g_pictureLoaded[i]) ReleaseTexList(&g_pictureLists[i]);
        g_pictureLoaded[i] = false;
    }
    if (g_lastLoaded) ReleaseTexList(&g_lastList);
    g_lastLoaded = false;
}

// Called by the award and again when the screen closes; the flag turns the second call into a
// no-op.
void ReleaseLogo() {
    if (g_end.logoLoaded) ReleaseTexList(&g_logoList);
    g_end.logoLoaded = false;
}

// Music ---------------------------------------------------------------------------------------------

void StoryEndMusicExec(Task* task) {
    g_end.musicTrack = RowOf(g_end.character).music;
    SetBGM(g_end.musicTrack);
    DestroyTask(task);
}

// Staff roll ------------------------------------------------------------------------------------------

void UseRollFont() {
    const PropFont font{16.0f,          16.0f,       16.0f,       8.0f,        &g_fontList,
                        AbcTxtWidths(), 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    PropFontSet(&font);
}

// Kind 5 is the logo picture; kinds 8 and up draw nothing and act as spacing.
bool IsTextKind(uint8_t kind) {
    return kind <= 4 || kind == 6 || kind == 7;
}

void StaffRollLineExec(Task* task) {
    if (task->work == nullptr) return;
    const int32_t index = task->work->user0.i;
    if (index < 0 || index >= g_roll.list.count) {
        FreeTask(task);
        return;
    }
    const StaffRollLine& line = g_roll.list.lines[index];
    const float x = task->work->position.x;
    // The stored y is minus the spawn threshold, so a line starts at the bottom edge and rises
    // with the roll: with threshold 32 and position 40 it stands at 480 - 8 = 472.
    const float y = kRollScreenHeight - (g_roll.position + task->work->position.y);
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    float height = 0.0f;
    if (IsTextKind(line.kind)) {
        const char* text = line.text != nullptr ? line.text : "";
        if (line.kind <= 2 && text[0] != '\0') {
            const float width = static_cast<float>(GetPropTextWidth(text));
            const float z = 1.0f / kRollLineDepth;
            const ColoredVertex2D bar[4] = {{x * sx, (y + 26.0f) * sy, z, kUnderlineColour},
                                            {x * sx, (y + 28.0f) * sy, z, kUnderlineColour},
                                            {(x + width) * sx, (y + 26.0f) * sy, z, kUnderlineColour},
                                            {(x + width) * sx, (y + 28.0f) * sy, z, kUnderlineColour}};
            if (GetPendingLogicSteps() == 0) DrawColoredPolygon2D(bar, 4, 0);
        }
        if (text[0] != '\0' && GetPendingLogicSteps() == 0) {
            // Depth testing and writing are switched on for the text alone; afterwards the write
            // flag returns to what it was and the compare function to always.
            const bool zWrite = GetZWrite();
            SetDepthCompare(kLessOrEqual);
            SetZWriteByte(1);
            UseRollFont();
            DrawPropText(text, x * sx, y * sy, kRollLineDepth);
            SetDepthCompare(kAlways);
            SetZWriteByte(zWrite ? 1 : 0);
        }
        height = kRollTextHeight * sy;
    } else if (line.kind == 5) {
        int32_t textureHeight = 0;
        GetTextureSize(&g_logoList, line.parameter, nullptr, &textureHeight);
        if (g_end.logoLoaded) {
            SetTexList(&g_logoList);
            SetSprite2DColor(0xFFFFFFFFu);
            DrawSprite2D(SpriteId(line.parameter, 1), x, y, kRollLineDepth, kRollLogoScale, kRollLogoScale);
        }
        height = static_cast<float>(textureHeight) * sy;
    }
    // The roll finishes when it has no child tasks left, so this removal is what lets it end.
    if (y < -height) FreeTask(task);
}

float LineX(const StaffRollLine& line) {
    switch (line.kind) {
    case 2:
    case 4:
        return kRollMargin;
    case 3:
        return kRollNameMargin;
    case 5:
        return kRollLogoX;
    default:
        if (line.kind >= 8) return kRollMargin;
        // Centres the text on the 640-unit width: 200 units wide starts at (640 - 200) / 2 = 220.
        return (kRollScreenWidth -
                static_cast<float>(GetPropTextWidth(line.text != nullptr ? line.text : ""))) /
               2.0f;
    }
}

void SpawnStaffRollLine(Task* roll, int32_t index) {
    Task* line = CreateChildTask(kTaskFlagTaskWork, StaffRollLineExec, roll);
    if (line == nullptr || line->work == nullptr) return;
    line->work->user0.i = index;
    // Widths are measured in the font last set, so the roll's font has to be in place before LineX
    // centres a text.
    UseRollFont();
    // Placed by threshold and not by the current position, so a line created a pass late still
    // gets its exact row.
    line->work->position = VECTOR{LineX(g_roll.list.lines[index]), -g_roll.threshold, kRollLineDepth};
}

void StaffRollExec(Task* task) {
    g_roll.done = false;
    switch (g_roll.state) {
    case kRollStart:
        g_roll.state = kRollSpawning;
        break;
    case kRollSpawning:
        // At most one line is created per pass. After a line of height 0 the next one has the same
        // threshold and follows one pass later, on the same row.
        if (g_roll.threshold < g_roll.position && g_roll.next < g_roll.list.count) {
            SpawnStaffRollLine(task, g_roll.next);
            g_roll.threshold += static_cast<float>(StaffRollLineHeight(g_roll.list, g_roll.next));
            ++g_roll.next;
        }
        g_roll.position += g_roll.speed;
        if (g_roll.next >= g_roll.list.count) g_roll.state = kRollDraining;
        break;
    case kRollDraining:
        // With the last line created, the roll keeps moving until the remaining lines have
        // scrolled off and freed themselves.
        if (task->child == nullptr)
            g_roll.state = kRollDone;
        else
            g_roll.position += g_roll.speed;
        break;
    default:
        g_roll.done = true;
        break;
    }
    // The skip works once and does not end the roll at once: it stops new lines, and those already
    // on screen scroll away first.
    if ((g_roll.state == kRollSpawning || g_roll.state == kRollDraining) && g_end.skipAllowed &&
        !g_end.skip && CheckPadPressed(0, kSkipButtons) != 0) {
        g_end.skip = true;
        g_roll.state = kRollDraining;
    }
    // Lines run last so that they use the position just advanced, including a line created in this
    // pass.
    RunChildTasks(task);
}

void StaffRollDestructor(Task*) {
    g_end.roll = nullptr;
}

void CreateStaffRoll(int32_t character) {
    g_roll = Roll{};
    g_roll.list = GetEndingStaffRoll();
    g_roll.frames = StoryEndRollFrames(character);
    const int32_t total = StaffRollTotalHeight(g_roll.list);
    // Spreads the whole height over the ending's frames: 7650 units in 15300 frames move 0.5 per
    // pass. An empty roll gives speed 0 and, having nothing to spawn, drains without delay.
    g_roll.speed = g_roll.frames > 0 ? static_cast<float>(total) / static_cast<float>(g_roll.frames) : 0.0f;
    Task* task = CreateTask(kTaskFlagTaskWork, kRollLevel, StaffRollExec);
    if (task == nullptr) return;
    task->destructor = StaffRollDestructor;
    g_end.roll = task;
}

// Picture show ------------------------------------------------------------------------------------------

void AdvancePictures() {
    switch (g_show.state) {
    case kShowPictures: {
        const float e = g_show.pictureFrames;
        g_show.t += static_cast<float>(GetFrameStep());
        if (e <= 0.0f || g_show.t >= e) {
            g_show.t = 0.0f;
            if (++g_show.picture >= kPicturesPerList) {
                g_show.picture = 0;
                // After the final list the index is put back in range and the show waits, fully
                // transparent, until StartLastPicture moves it on. The break also skips the fade
                // calculation below, which would set alpha again.
                if (++g_show.list >= RowOf(g_end.character).listCount) {
                    g_show.list = RowOf(g_end.character).listCount - 1;
                    g_show.state = kShowWaiting;
                    g_show.alpha = 0.0f;
                    break;
                }
            }
        }
        const float band = 0.1f * e;
        // Fades in over the first tenth and out over the last. With a duration of 600 the band is
        // 60: t = 30 gives 0.5, t = 300 gives 1 and t = 570 gives 0.5.
        g_show.alpha = g_show.t < band ? g_show.t / band : g_show.t < e - band ? 1.0f : (e - g_show.t) / band;
        break;
    }
    case kShowLastIn:
        g_show.t += 1.0f;
        g_show.alpha = g_show.t / g_show.fadeFrames;
        if (g_show.t >= g_show.fadeFrames) {
            g_show.t = 0.0f;
            g_show.alpha = 1.0f;
            g_show.state = kShowLastHold;
        }
        break;
    case kShowLastHold:
        g_show.t += 1.0f;
        if (g_show.t >= kLastHoldFrames) {
            g_show.t = 0.0f;
            g_show.state = kShowLastOut;
        }
        break;
    case kShowLastOut:
        g_show.t += 1.0f;
        g_show.alpha = 1.0f - g_show.t / g_show.fadeFrames;
        if (g_show.t >= g_show.fadeFrames) {
            g_show.alpha = 0.0f;
            g_show.state = kShowDone;
        }
        break;
    case kShowDone:
        g_show.done = true;
        break;
    default:
        break;
    }
    // ColorFromFloats wraps out-of-range values, so a fade that overshoots would flash without
    // this clamp.
    if (g_show.alpha < 0.0f) g_show.alpha = 0.0f;
    if (g_show.alpha > 1.0f) g_show.alpha = 1.0f;
}

void DrawEndPicture() {
    if (GetPendingLogicSteps() > 0) return;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    // The white tint has to come first: the colour set below is multiplied by it, and another tint
    // would shift the fade.
    SetSprite2DTint(0xFFFFFFFFu);
    SetNormalBlend();
    SetSprite2DColor(ColorFromFloats(g_show.alpha, g_show.red, g_show.green, g_show.blue));
    if (g_show.state >= kShowLastIn) {
        if (!g_lastLoaded) return;
        SetTexList(&g_lastList);
        DrawSpriteGroup(&kLastPictureGroup, 0.0f, 0.0f, kPictureDepth, sx, sy);
        return;
    }
    const int32_t list = g_show.list;
    if (list < 0 || list >= kMaxPictureLists || !g_pictureLoaded[list]) return;
    SetTexList(&g_pictureLists[list]);
    // The backdrop uses the same colour and alpha as the picture, so both fade together.
    DrawSprite2DSized(SpriteId(0, 0), 0.0f, 0.0f, kBackdropDepth, kRollScreenWidth * sx,
                      kRollScreenHeight * sy);
    if (g_show.state == kShowPictures)
        DrawSprite2D(SpriteId(static_cast<uint32_t>(g_show.picture + 1), 4), kPictureX * sx, kPictureY * sy,
                     kPictureDepth, kPictureScale * sx, kPictureScale * sy);
}

void DrawSkipFade() {
    // The fade counter as an alpha byte: 150 of 300 gives 127. The colour bits stay 0, which makes
    // the rectangle black.
    const uint32_t alpha = static_cast<uint32_t>(static_cast<float>(g_end.skipFade) /
                                                 static_cast<float>(kSkipFadeFrames) * 255.0f);
    LateDrawRect2D(0.0f, 0.0f, kRollScreenWidth * RenderScreenScaleX(),
                   kRollScreenHeight * RenderScreenScaleY(), kSkipFadeDepth, alpha << 24, kLatePlain);
}

// The show draws in the exec pass, before the roll's lines (a later level), and leaves the depth buffer
// as it was: the lines, which test the depth, draw over it.
void EndPictureExec(Task*) {
    // During a skip the show stands still and a black cover thickens, reaching full strength after
    // 300 passes and staying there.
    if (g_end.skip) {
        if (g_end.skipFade < kSkipFadeFrames) ++g_end.skipFade;
    } else {
        AdvancePictures();
    }
    const bool zWrite = GetZWrite();
    SetZWriteByte(0);
    DrawEndPicture();
    SetZWriteByte(zWrite ? 1 : 0);
    if (g_end.skip && GetPendingLogicSteps() == 0) DrawSkipFade();
}

void EndPictureDestructor(Task*) {
    g_end.pictures = nullptr;
}

void CreateEndPictureShow(int32_t level, int32_t character) {
    g_show = Show{};
    const StaffRollList list = GetEndingStaffRoll();
    const int32_t total = StaffRollTotalHeight(list);
    const int32_t toBreak = StaffRollHeightToBreak(list);
    const int32_t pictures = RowOf(character).listCount * kPicturesPerList;
    const float frames = static_cast<float>(StoryEndRollFrames(character));
    // The nine or twelve pictures share the time the roll takes to reach its first kind 10 line.
    // If that lies at three quarters of the height, 15300 frames and 9 pictures give 0.75 * 15300
    // / 9 = 1275 frames each.
    g_show.pictureFrames = total > 0 ? static_cast<float>(toBreak) / static_cast<float>(total) * frames /
                                           static_cast<float>(pictures)
                                     : 0.0f;
    Task* task = CreateTask(kTaskFlagTaskWork, level, EndPictureExec);
    if (task == nullptr) return;
    task->destructor = EndPictureDestructor;
    g_end.pictures = task;
}

// The screen ----------------------------------------------------------------------------------------

void FreeStoryEndScreen() {
    GetFrameEndState().presentHold = 1;
    FreeBGMTask();
    if (g_end.roll != nullptr) FreeTask(g_end.roll);
    // Tasks go before the texture lists because their exec functions draw with those lists.
    TaskKillAll();
    TaskExecAll();
    ReleaseEndPictureSet();
    ReleaseLogo();
    if (g_end.hudLoaded) ReleaseHudTexLists();
    g_end.hudLoaded = false;
    if (g_end.fontLoaded) ReleaseTexList(&g_fontList);
    g_end.fontLoaded = false;
    ShutdownDraw();
    FrontEndActive = 0;
    GetFrameEndState().presentHold = 0;
}

// The picture show is told to end on the last picture.
void StartLastPicture() {
    g_show.fadeFrames = kLastFadeFrames;
    g_show.t = 0.0f;
    g_show.alpha = 0.0f;
    g_show.state = kShowLastIn;
}

void AwardStoryEmblem() {
    // This changes the save data in memory; SaveGameNow is called when the congratulation ends.
    SetStoryEmblem(GetSaveData(), RowOf(g_end.character).emblemCharacter);
    ReleaseLogo();
    CreateEmblemGetDisplay();
    LoadHudTexLists(); // the congratulation picture and the emblem count's digits
    g_end.hudLoaded = true;
}

} // namespace

int32_t StaffRollLineHeight(const StaffRollList& list, int32_t index) {
    if (list.lines == nullptr || index < 0 || index >= list.count) return 0;
    const StaffRollLine& line = list.lines[index];
    int32_t height = 32;
    switch (line.kind) {
    case 0:
        height = 64;
        break;
    case 2:
        height = 40;
        break;
    // Zero height lets the next line share this row, unless one of the rules about the following
    // line below applies.
    case 4:
        height = 0;
        break;
    case 5:
        height = 256;
        break;
    case 7:
    case 8:
    case 10:
        height = 480;
        break;
    case 9:
        height = line.parameter;
        break;
    default:
        height = line.kind >= 11 ? 0 : 32;
        break;
    }
    // The line that follows has a say: in front of a kind 0, or at the end, the spacing is 96
    // whatever the line's own height, and in front of a kind 2 it grows by 32, so kind 1 then
    // takes 64.
    if (index + 1 >= list.count) return 96;
    const uint8_t next = list.lines[index + 1].kind;
    if (next == 0) return 96;
    if (next == 2 && line.kind != 8) height += 32;
    return height;
}

int32_t StaffRollTotalHeight(const StaffRollList& list) {
    int32_t total = 0;
    for (int32_t i = 0; i + 1 < list.count; ++i)
        total += StaffRollLineHeight(list, i);
    return total;
}

// Includes the height of the kind 10 line itself; a list without one yields the same sum as
// StaffRollTotalHeight.
int32_t StaffRollHeightToBreak(const StaffRollList& list) {
    int32_t total = 0;
    for (int32_t i = 0; i + 1 < list.count; ++i) {
        total += StaffRollLineHeight(list, i);
        if (list.lines[i].kind == 10) return total;
    }
    return total;
}

int32_t StoryEndRollFrames(int32_t menuCharacter) {
    const int32_t frames = RowOf(menuCharacter).rollFrames;
    // Keeps the duration in seconds: 15300 frames at 60 Hz and 12750 at 50 Hz are both 255
    // seconds.
    return Display50HzFlag() != 0 ? frames * 50 / 60 : frames;
}

int32_t StoryEndMusicTrack(int32_t menuCharacter) {
    return RowOf(menuCharacter).music;
}

int32_t StoryEndEmblemCharacter(int32_t menuCharacter) {
    return RowOf(menuCharacter).emblemCharacter;
}

void StoryEndScreenInit() {
    SetLoadStallFlag();
    FreeBGMTask();
    ReleaseAllCharacterTexLists();
    ShutdownDraw();
    GameHeapInit();
    TaskPoolInit();
    SetFrameRateMode(1, 1);
    SetBackgroundColor(0, 0, 0);
    SuspendFog();
    ResetSprite2DState();
    SetScreenOverlayColor(0);
    // Reset after the task pool so that no task pointer from an earlier run survives.
    g_end = Screen{};
    g_end.character = MenuCharacterIndex < kStoryEndCharacters ? MenuCharacterIndex : 0;
    g_end.fontLoaded = LoadInto("staffroll_txt", &g_fontList, g_fontNames, 1);
    g_end.logoLoaded = LoadInto("endbg_logo", &g_logoList, g_logoNames, 1);
    LoadEndPictureSet(g_end.character);
    CreateBGMTask();
    FrontEndActive = 1;
    CreateTask(0, kMusicLevel, StoryEndMusicExec);
    g_end.state = kStoryEndStarting;
    CreateStaffRoll(g_end.character);
    CreateEndPictureShow(kPictureLevel, g_end.character);
    // Taken before any award in this run, so a first viewing cannot be skipped.
    g_end.skipAllowed = IsStoryEmblemWon(GetSaveData(), RowOf(g_end.character).emblemCharacter) != 0;
}

int32_t StoryEndScreenStep() {
    if (g_end.state == kStoryEndFinished) return 0;
    // The roll and picture drawing return early while steps are pending, so the count is cleared
    // first.
    SetPendingLogicSteps(0);
    UpdatePadInput();
    EnableControl();
    // Tasks run before the switch, which therefore acts on the done and skip flags of this same
    // pass.
    TaskExecAll();
    TaskDisplayAll();
    switch (g_end.state) {
    case kStoryEndStarting:
        g_end.state = kStoryEndRolling;
        break;
    case kStoryEndRolling:
        // A roll that could not be made counts as ended.
        if (g_end.roll == nullptr || g_roll.done) {
            if (g_end.roll != nullptr) FreeTask(g_end.roll);
            if (g_end.skip) {
                if (g_end.pictures != nullptr) FreeTask(g_end.pictures);
                g_end.state = kStoryEndPause;
                g_end.counter = 0;
                FreeBGMTask();
            } else {
                StartLastPicture();
                g_end.state = kStoryEndLastPicture;
            }
        }
        break;
    case kStoryEndLastPicture:
        if (g_end.pictures == nullptr || g_show.done) {
            if (g_end.pictures != nullptr) FreeTask(g_end.pictures);
            g_end.state = kStoryEndPause;
            g_end.counter = 0;
            FreeBGMTask();
        }
        break;
    case kStoryEndPause:
        if (++g_end.counter >= kPauseFrames) {
            g_end.counter = 0;
            if (g_end.skip) {
                g_end.state = kStoryEndSkipped;
            } else if (IsStoryEmblemWon(GetSaveData(), RowOf(g_end.character).emblemCharacter) != 0) {
                // An emblem won earlier leaves nothing to award, so the ending closes without a
                // save.
                g_end.state = kStoryEndLeaving;
            } else {
                AwardStoryEmblem();
                g_end.state = kStoryEndCongratulation;
            }
        }
        break;
    case kStoryEndCongratulation:
        if (++g_end.counter >= kCongratulationFrames) {
            if (CheckUnlockNotice() != 0) StartUnlockNotice();
            g_end.counter = 0;
            g_end.state = kStoryEndSaved;
            SaveGameNow();
        }
        break;
    case kStoryEndSaved:
        // The counter stands first so that it advances on every pass; leaving needs both 300
        // passes and a closed unlock notice.
        if (++g_end.counter >= kAfterSaveFrames && IsUnlockNoticeShowing() == 0) {
            g_end.counter = 0;
            g_end.state = kStoryEndLeaving;
        }
        break;
    case kStoryEndLeaving:
        FreeStoryEndScreen();
        g_end.state = kStoryEndFinished;
        return kScreenResultDone;
    case kStoryEndSkipped:
        g_end.skip = false;
        FreeStoryEndScreen();
        g_end.state = kStoryEndFinished;
        return kScreenResultBack;
    default:
        break;
    }
    return 0;
}

StoryEndView GetStoryEndView() {
    StoryEndView v;
    v.state = g_end.state;
    v.counter = g_end.counter;
    v.skip = g_end.skip;
    v.skipAllowed = g_end.skipAllowed;
    v.skipFade = g_end.skipFade;
    v.rollShown = g_end.roll != nullptr;
    v.picturesShown = g_end.pictures != nullptr;
    v.rollFrames = g_roll.frames;
    v.rollSpeed = g_roll.speed;
    v.rollPosition = g_roll.position;
    v.linesSpawned = g_roll.next;
    if (g_end.roll != nullptr)
        for (const Task* t = g_end.roll->child; t != nullptr; t = t->next)
            ++v.linesOnScreen;
    v.pictureState = g_show.state;
    // A running number over the lists: list 2, picture 1 is 7.
    v.picture = g_show.list * kPicturesPerList + g_show.picture;
    v.pictureAlpha = g_show.alpha;
    v.musicTrack = g_end.musicTrack;
    v.picturesLoaded = g_pictureLoaded[0] && g_lastLoaded;
    return v;
}
