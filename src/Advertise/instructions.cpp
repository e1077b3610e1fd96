/*
 * Runs a full-screen page viewer as a small state machine on top of three cooperating tasks.
 * InstructionScreenInit picks the story, builds its page set, loads the textures and makes the
 * tasks; InstructionScreenStep then runs them once a frame, fades the overlay over them and
 * releases everything when the fade-out ends. The control task reads the pad and requests a turn
 * through g_fold; the page task folds the window, swaps the page while it is shut and reports a
 * crossing of the split; the control task answers that with a cross-fade in g_picture. The
 * player's choice travels from g_control.result to g_screen.result and out as the step's return
 * value. All of this is file-level state, so one screen can exist at a time.
 */
#include "Advertise/instructions.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menuquery.h"
#include "Advertise/msgwindow.h"
#include "Advertise/sprite2d.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "mainloop.h"
#include "music.h"
#include "orv/AppMain.h"
#include "orv/ORVFileStream.h"
#include "pad.h"
#include "render/draw3d.h"
#include "render/quads.h"
#include "render/texlist.h"
#include "render/texreplace.h"
#include "render/texture.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"
#include "vy/vy_direct3d_texture.h"
#include "vy/vy_primitives.h"

#include <string>

namespace {

// Equal to kInstructionStories, so it lies one past the end of the per-story tables below; code
// holding this value must branch or check the range before indexing them.
constexpr int32_t kMissionStory = 6;
constexpr const char* kNames[kInstructionStories] = {"torvo", "kipo", "brudo", "lirra", "dunmo", "q408"};
constexpr int32_t kMusic[kInstructionStories] = {5, 4, 3, 0, 1, 2};
constexpr int32_t kVoiceOffset[kInstructionStories] = {5, 6, 7, 8, 10, 9};
constexpr int32_t kOwnVoiceOffset = 11;
// First voice clip for each value of MenuGreetingRow. A story's clip is the row's base plus its
// offset: row 1 with story 4 gives 36 + 10 = 46, and the own-game clip of that row is 36 + 11 =
// 47.
constexpr int32_t kGreetingBase[9] = {0, 36, 54, 72, 90, 108, 126, 144, 18};
constexpr int32_t kEnglish = 1, kGerman = 4;

constexpr uint32_t kForward = 0x04 | 0x08, kBack = 0x02 | 0x400;
constexpr int32_t kSeForward = 21, kSeBack = 22;
// Change per frame step, shared by the page fold, the picture cross-fade and the screen overlay,
// so each of them takes about ten steps from end to end.
constexpr float kFadeSpeed = 0.1f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Page sprites: texture 0 the controller picture, 1-30 the text pieces, 31 and 32 two variants.
constexpr int32_t kPageSprites = 33;
// The story picture list holds two pictures of two textures; the mission list holds 3 pages of 6
// tiles, hence 18.
constexpr int32_t kPictureTextures = 4, kMissionTextures = 18;
constexpr int32_t kHeaderTextures = 3;
constexpr int32_t kHeaderBar = 0, kHeaderGame = 1, kHeaderControls = 2;

// Screen states, control states, fold and picture modes.
enum : int32_t { kStart = 0, kFadeIn = 1, kRunning = 2, kFadeOut = 3, kDone = 4 };
enum : int32_t { kCtlStart = 0, kCtlReading = 1, kCtlTurning = 2, kCtlDialog = 4 };
enum : int32_t { kFoldOpen = 0, kFoldUnfolding = 1, kFoldFolding = 2 };
enum : int32_t { kPicShown = 0, kPicStartFade = 1, kPicFading = 2 };
// Answers of the control task. The screen step translates them: kResultProceed becomes 1 and
// kResultLeave becomes -1, not 2.
enum : int32_t { kResultNone = 0, kResultProceed = 1, kResultLeave = 2 };
enum : int32_t { kPictureCommon = 0, kPictureOwn = 1 };

// Story pages. Every page sits where the page task is placed; page n shows text piece n + 1 of its list
// (page 0 the controller picture too).
constexpr uint16_t kPageX = 200, kPageY = 96, kPageW = 400, kPageH = 224;
// Must cover the largest count in the two tables below (10, story 4 in Japanese), since the page,
// group and entry arrays are sized by it.
constexpr int32_t kMaxPages = 10;

// The split is the index of the first page about the character's own game: {7, 5} means pages 0-4
// come before it and pages 5 and 6 belong to the own game.
struct PageCount {
    uint16_t count, split;
};
constexpr PageCount kEnglishCounts[kInstructionStories] = {{7, 5}, {7, 5}, {8, 6}, {7, 5}, {9, 6}, {8, 5}};
constexpr PageCount kJapaneseCounts[kInstructionStories] = {{7, 5}, {8, 5}, {9, 6}, {7, 5}, {10, 6}, {8, 5}};
struct Lock {
    int32_t page;
    uint16_t flag;
};
// Up to two locked pages per story, as a zero-based page index and the event flag that opens it; a
// page of -1 marks an unused slot. Story 0 keeps page 2 shut until flag 141 is set and page 3
// until flag 159 is set.
constexpr Lock kLocks[kInstructionStories][2] = {{{2, 141}, {3, 159}}, {{3, 219}, {-1, 0}},
                                                 {{3, 281}, {4, 282}}, {{3, 338}, {-1, 0}},
                                                 {{3, 464}, {-1, 0}},  {{3, 393}, {-1, 0}}};

// Backing storage for the sets GetInstructionPageSet returns. The sets point into these arrays and
// strings, so another call for a story overwrites what an earlier set refers to.
SpriteGroupEntry g_pieceEntries[kMaxPages][2] = {};
SpriteGroup g_pieceGroups[kMaxPages] = {};
InstructionPage g_pages[kMaxPages] = {};
InstructionPage g_missionPages[3] = {};
std::string g_commonName, g_ownName;

// Pictures: the common picture is textures 2 and 3 side by side, the own one 0 and 1.
constexpr SpriteGroupEntry kCommonPicture[2] = {{2, 0, 0}, {3, 256, 0}};
constexpr SpriteGroupEntry kOwnPicture[2] = {{0, 0, 0}, {1, 256, 0}};
constexpr SpriteGroup kPictureGroups[2] = {{2, kCommonPicture}, {2, kOwnPicture}};

const char* Suffix(int32_t language) {
    switch (language) {
    case 0:
        return "";
    case 2:
        return "_f";
    case 3:
        return "_s";
    case kGerman:
        return "_g";
    default:
        return "_e";
    }
}

// Folds language 5 and out-of-range values into English for the page counts and page archives. The
// dialog and header archives have a form for language 5, so they are chosen from the unfolded
// value.
int32_t TextLanguage(int32_t language) {
    return language >= 0 && language <= kGerman ? language : kEnglish;
}

// Story 1 in English gives "tutomsg_kipo_e". Story 5 changes the case of its letter with the
// language: "tutomsg_q408_e" in English but "tutomsg_Q408_g" in German.
std::string PageListName(int32_t story, int32_t language) {
    if (story == 5)
        return std::string(language >= 2 && language <= 4 ? "tutomsg_Q408" : "tutomsg_q408") +
               Suffix(language);
    return std::string("tutomsg_") + kNames[story] + Suffix(language);
}

// Texture lists ----------------------------------------------------------------------------------------

// Room for the largest list the screen loads: the page lists (33), the mission tiles (18).
constexpr uint32_t kOwnedListRoom =
    static_cast<uint32_t>(kPageSprites > kMissionTextures ? kPageSprites : kMissionTextures);
// The list points at the names array of the same object, so an OwnedList must stay where it is; a
// copy's list would still refer to the source's names.
struct OwnedList {
    TEXNAME names[kOwnedListRoom] = {};
    TEXLIST list = {names, 0};
    bool loaded = false;
};
OwnedList g_commonList, g_ownList, g_pictureList, g_headerList;

// Clears the old names before loading, so a list that is still loaded has to go through
// ReleaseList first or its entries are lost. A count above the room is cut to it, and a failed
// load leaves `loaded` false, which the draw functions test.
bool LoadList(OwnedList& l, const char* name, uint32_t count) {
    for (TEXNAME& t : l.names)
        t = TEXNAME{};
    if (count > kOwnedListRoom) count = kOwnedListRoom;
    l.list = {l.names, count};
    l.loaded = LoadPvm(name, &l.list) >= 0;
    return l.loaded;
}
// Does nothing for a list that is not loaded, so it can be called for lists a story did not need.
// Replaced textures are restored before the list itself is released.
void ReleaseList(OwnedList& l) {
    if (l.loaded) {
        RestoreReplacedTexList(&l.list);
        hxReleaseTexList(&l.list);
    }
    l.loaded = false;
}

// Screen state ------------------------------------------------------------------------------------------

struct Screen {
    // Starting as done makes a step taken before InstructionScreenInit return -1 without running
    // tasks.
    int32_t state = kDone;
    float overlayAlpha = 1.0f;
    int32_t kind = 1;
    int32_t result = -1;
    uint8_t inPlay = 0;
    int32_t savedMode = 0;
    int32_t pauseStory = 0;
    int32_t story = 0;
    bool mission = false;
    InstructionPageSet set = {};
    RenderTexture* padPicture = nullptr;
    MessageWindow window = {};
    std::string cachedText;
    int32_t shownPage = 0;
    bool textDrawn = false;
    int32_t voice = -1;
    bool dialogMade = false;
    bool listsLoaded = false;
} g_screen;

struct Control {
    int32_t state = kCtlStart;
    int32_t target = 0;
    int32_t result = kResultNone;
    int32_t picture = kPictureCommon, previousPicture = kPictureCommon;
} g_control;

// The fold starts at 0 and unfolding, so the first page opens by itself. `page` is what is shown,
// while `next` takes over once the window is shut; `crossed` holds for a single run of PageExec.
struct PageFold {
    int32_t page = 0, next = 0;
    int32_t mode = kFoldUnfolding;
    float scaleX = 1.0f, fold = 0.0f;
    bool beyondSplit = false;
    bool crossed = false;
    int32_t edge = 0;
} g_fold;

struct Picture {
    int32_t mode = kPicShown;
    float t = 1.0f;
    int32_t current = kPictureCommon, other = kPictureOwn;
    uint32_t colour = kWhite;
} g_picture;

Task* g_controlTask = nullptr;
Task* g_pageTask = nullptr;
Task* g_pictureTask = nullptr;

float Step() {
    return static_cast<float>(GetFrameStep());
}

bool PageOpen(int32_t page) {
    const InstructionPage& p = g_screen.set.pages[page];
    return p.unlock == kPageAlwaysOpen || GetEventFlag(p.unlock) != 0;
}

void PlayClip(int32_t clip) {
    PlayVoice(clip);
    g_screen.voice = clip;
}

// Guards the index into kGreetingBase, which has rows 0-8, and keeps the mission screen without
// narration.
bool VoiceRowValid() {
    return !g_screen.mission && MenuGreetingRow >= 0 && MenuGreetingRow <= 8;
}

void PlayInstructionVoice(int32_t story) {
    if (!VoiceRowValid() || story < 0 || story >= kInstructionStories) return;
    PlayClip(kGreetingBase[MenuGreetingRow] + kVoiceOffset[story]);
}

// Tasks -------------------------------------------------------------------------------------------------

void ControlExec(Task*) {
    Control& c = g_control;
    switch (c.state) {
    case kCtlStart:
        PlayInstructionVoice(g_screen.story);
        c.state = kCtlReading;
        break;
    case kCtlReading: {
        c.previousPicture = c.picture;
        const uint32_t pressed = PlayerPads[0].pressed;
        // When no open page lies that way, StepInstructionPage returns the current page and sets
        // the edge mark, so no fold starts. The sound is played either way.
        auto turn = [&](int32_t d, int32_t se) {
            const int32_t page = StepInstructionPage(d);
            if (page != g_fold.page) {
                c.target = page;
                g_fold.next = page;
                g_fold.mode = kFoldFolding;
                c.state = kCtlTurning;
            }
            PlaySE(se, nullptr, 1, 0);
        };
        // Forward is tested first, so pressing both directions in one frame turns forward.
        if (pressed & kForward)
            turn(+1, kSeForward);
        else if (pressed & kBack)
            turn(-1, kSeBack);
        // The picture may have changed while the state was turning. Comparing it here makes the
        // new narration start when the page has fully opened, and once per change.
        c.picture = g_picture.current;
        if (c.picture != c.previousPicture) {
            if (c.picture == kPictureCommon)
                PlayInstructionVoice(g_screen.story);
            else if (VoiceRowValid())
                PlayClip(kGreetingBase[MenuGreetingRow] + kOwnVoiceOffset);
        }
        // The edge mark stays until the next turn request, so the result is renewed each frame. A
        // press past the first page during the fade-in therefore still counts when the screen
        // starts to look at the result.
        if (g_fold.edge == 1) {
            c.result = kResultLeave;
        } else if (g_fold.edge == 2) {
            // Past the last page there is nothing to lead on to when the screen is for viewing or
            // was opened from play, so it leaves without asking.
            if (g_screen.kind == 2 || g_screen.inPlay != 0) {
                c.result = kResultLeave;
            } else {
                OpenDialogDefault(&InstructionDialog, 0);
                c.state = kCtlDialog;
            }
        } else {
            c.result = kResultNone;
        }
        break;
    }
    case kCtlTurning: {
        // g_fold.page is still the old page until the window is shut, so the picture pair stays as
        // it was during the first half of a turn and swaps in the second.
        const bool own = g_fold.page >= g_screen.set.split;
        g_picture.current = own ? kPictureOwn : kPictureCommon;
        g_picture.other = own ? kPictureCommon : kPictureOwn;
        // The crossing lasts one run of PageExec, so it has to be picked up here while turning;
        // the unfolding that follows takes at least one more run, which keeps this state alive
        // long enough to see it.
        if (g_fold.crossed) g_picture.mode = kPicStartFade;
        if (g_fold.mode == kFoldOpen) c.state = kCtlReading;
        break;
    }
    case kCtlDialog: {
        const uint32_t answer = GetDialogResult();
        // 0xFF means that no answer has been given yet; answer 0 goes on and any other leaves.
        if (answer == 0xFF) break;
        c.result = answer == 0 ? kResultProceed : kResultLeave;
        break;
    }
    default:
        break;
    }
}

// Folding runs down to 0, the page is swapped there, where its contents have no height, and
// unfolding runs back up to 1. With a frame step of 1 a whole turn takes about twenty frames.
void PageExec(Task*) {
    PageFold& f = g_fold;
    switch (f.mode) {
    case kFoldOpen:
        f.fold = 1.0f;
        f.scaleX = 1.0f;
        break;
    case kFoldUnfolding:
        f.fold += kFadeSpeed * Step();
        if (f.fold >= 1.0f) {
            f.fold = 1.0f;
            f.mode = kFoldOpen;
        }
        break;
    case kFoldFolding:
        f.fold -= kFadeSpeed * Step();
        if (f.fold <= 0.0f) {
            f.fold = 0.0f;
            f.mode = kFoldUnfolding;
            f.page = f.next;
        }
        break;
    default:
        break;
    }
    // Computed after the fold has moved, so the frame that swaps the page also reports the
    // crossing. Going from page 4 to 5 with a split of 5 sets `crossed`; the next run clears it.
    const bool beyond = f.page >= g_screen.set.split;
    f.crossed = beyond != f.beyondSplit;
    f.beyondSplit = beyond;
}

// Draws a mission page's text as one sprite made from the message window's texture, squeezed
// vertically by the fold scale `s`.
void DrawMissionText(int32_t page, float s) {
    // Stored before the early returns, because PictureDisplay picks its tiles from it even when no
    // text can be drawn.
    g_screen.shownPage = page;
    g_screen.textDrawn = false;
    int32_t count = 0;
    const char* const* lines = GetMissionInstructionLines(GetScreenSettings().language, page, &count);
    std::string joined;
    for (int32_t i = 0; i < count; ++i)
        joined += lines[i];
    MessageWindow* w = &g_screen.window;
    if (w->buffer == nullptr) return;
    // Building the text texture is skipped while the joined lines are the same as last time, so it
    // happens on a page change and not each frame.
    if (joined != g_screen.cachedText) {
        ClearMessageWindow(w);
        for (int32_t i = 0; i < count; ++i) {
            MSGC_PutString(w, lines[i]);
            MSGC_NewLine(w);
        }
        MSGC_BuildTexture(w);
        g_screen.cachedText = joined;
    }
    // The text comes in with the screen: hidden while the overlay is nearly opaque.
    if (!MSGC_HasTexture(w) || g_screen.overlayAlpha > 0.9f) return;
    auto* anim = static_cast<SpriteAnimEntry*>(late_alloca(sizeof(SpriteAnimEntry)));
    // Without room for the sprite entry the text is left out for this frame, and textDrawn stays
    // false.
    if (anim == nullptr) return;
    *anim = {static_cast<int16_t>(w->textureWidth),
             static_cast<int16_t>(w->textureHeight),
             0,
             0,
             0,
             0,
             255,
             255,
             0};
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    SpriteRecord record{};
    record.pos = {160.0f * sx, 100.0f * sy, 0.0f};
    record.sx = sx;
    record.sy = s * sy;
    record.texList = &w->texList;
    record.anim = anim;
    // The text's alpha is the reverse of the overlay's: an overlay of 0.25 draws it at 0.75. The
    // material colour is set back to white below so that later draws are not tinted.
    SetMaterialARGB(1.0f - g_screen.overlayAlpha, 1.0f, 1.0f, 1.0f);
    LateDrawSprite(&record, 0, -1.15f, 0x22, 0);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    g_screen.textDrawn = true;
}

void DrawPageGroup(const OwnedList& list, const SpriteGroup* group, const InstructionPage& p, int32_t page) {
    if (!list.loaded || group == nullptr) return;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    const float s = g_fold.fold, z = 10000.0f;
    SetTexList(const_cast<TEXLIST*>(&list.list));
    const float left = static_cast<float>(p.x) - 20.0f, top = static_cast<float>(p.y);
    // Pages after the first are a plain group that can be scaled as a whole. Page 0 is drawn entry
    // by entry because the controller picture has a position of its own, outside the page window.
    if (page != 0) {
        SpriteGroup drawn = *group;
        DrawSpriteGroup(&drawn, left * sx, top * sy, z - 5.0f, g_fold.scaleX * sx, s * sy);
        return;
    }
    for (uint16_t i = 0; i < group->count; ++i) {
        const SpriteGroupEntry& e = group->entries[i];
        if (e.sprite >= kPageSprites) continue;
        if (i == 0 && e.sprite == 0) {
            if (s != 1.0f) {
                const int32_t language = GetScreenSettings().language;
                // The controller picture's left edge depends on the language. Its top rises from
                // 90 at fold 0 towards 50 as the fold nears 1, for example 70 at 0.5.
                const float x0 = language == 0 ? -50.0f : language == 2 ? -85.0f : -75.0f;
                DrawSprite2D(SpriteId(0, 0), x0 * sx, (90.0f - 40.0f * s) * sy, z, sx, s * sy);
            }
            continue;
        }
        // Entry offsets shrink with the fold as well as the sprites, so the page closes towards
        // its top edge as one piece.
        float ex = left + static_cast<float>(e.x) * g_fold.scaleX, ey = top + static_cast<float>(e.y) * s;
        if (e.sprite == 2) ey += 5.0f;
        if (e.sprite == 4) ex -= 9.0f;
        if (e.sprite == 32) ey -= 25.0f;
        DrawSprite2D(SpriteId(static_cast<uint32_t>(e.sprite), 0), ex * sx, ey * sy, z, g_fold.scaleX * sx,
                     s * sy);
    }
}

void PageDisplay(Task*) {
    if (g_screen.set.pages == nullptr) return;
    const InstructionPage& p = g_screen.set.pages[g_fold.page];
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    const float s = g_fold.fold;
    SetNormalBlend();
    SetSprite2DColors(0xC0002E67u, 0xC0002E67u, 0xC0117BFFu, 0xC0117BFFu);
    // The frame has a 16 pixel border that does not fold. A story page at 200, 96 gets a frame at
    // 164, 80 of 432 x 256 when open, and a strip 32 high remains when shut.
    DrawWindowFrame((static_cast<float>(p.x) - 36.0f) * sx, (static_cast<float>(p.y) - 16.0f) * sy, 10000.0f,
                    (static_cast<float>(p.width) * g_fold.scaleX + 32.0f) * sx,
                    (static_cast<float>(p.height) * s + 32.0f) * sy);
    if (g_screen.mission) {
        DrawMissionText(g_fold.page, s);
        return;
    }
    SetSprite2DColor(kWhite);
    // A story page has either a common or an own group, and DrawPageGroup returns on a null group
    // or an unloaded list, so one of these two calls draws.
    DrawPageGroup(g_commonList, p.common, p, g_fold.page);
    DrawPageGroup(g_ownList, p.own, p, g_fold.page);
}

// Advances the cross-fade. The start state sets `t` to 0 in the same frame in which the control
// task swapped the pair, so the new current picture begins fully transparent and does not flash.
void PictureExec(Task*) {
    Picture& p = g_picture;
    switch (p.mode) {
    case kPicShown:
        p.t = 1.0f;
        break;
    case kPicStartFade:
        p.t = 0.0f;
        p.mode = kPicFading;
        break;
    case kPicFading:
        p.t += kFadeSpeed * Step();
        if (p.t >= 1.0f) {
            p.t = 1.0f;
            p.mode = kPicShown;
        }
        break;
    default:
        break;
    }
}

uint32_t WithAlpha(uint32_t colour, float alpha) {
    return ModulateARGB(colour, ColorFromFloats(alpha, 1.0f, 1.0f, 1.0f));
}

void DrawPictureGroup(int32_t picture, uint32_t colour, float depth) {
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    SetSprite2DColor(colour);
    DrawSpriteGroup(&kPictureGroups[picture], 16.0f * sx, 176.0f * sy, depth, sx, sy);
}

void PictureDisplay(Task*) {
    const Picture& p = g_picture;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    const float w = static_cast<float>(GetScreenSettings().backBufferWidth);
    const float h = static_cast<float>(GetScreenSettings().backBufferHeight);
    // The backdrop goes down now, under the pictures drawn after it (a late-queued quad would cover them).
    const ColoredVertex2D backdrop[4] = {{0.0f, 0.0f, -10.0f, kWhite},
                                         {0.0f, h, -10.0f, kWhite},
                                         {w, 0.0f, -10.0f, kWhite},
                                         {w, h, -10.0f, kWhite}};
    DrawColoredPolygon2D(backdrop, 4, 0);
    SetNormalBlend();
    // The two alphas add up to 1: at t = 0.3 the incoming picture has 0.3 and the outgoing one
    // 0.7.
    const uint32_t in = WithAlpha(p.colour, p.t), out = WithAlpha(p.colour, 1.0f - p.t);
    const bool fading = p.t < 1.0f;
    if (g_pictureList.loaded) {
        SetTexList(&g_pictureList.list);
        // The mission picture is a 3 x 2 grid of 256 pixel tiles starting at -64, -16, which
        // covers the whole 640 x 480 screen. Page 2, row 1, column 2 is tile 12 + 3 + 2 = 17, the
        // last of the 18. It switches with the page and ignores the cross-fade.
        if (g_screen.mission) {
            SetSprite2DColor(kWhite);
            const int32_t page = g_screen.shownPage;
            for (int32_t i = 0; i < 2; ++i)
                for (int32_t j = 0; j < 3; ++j)
                    DrawSprite2D(SpriteId(static_cast<uint32_t>(6 * page + 3 * i + j), 0),
                                 (256.0f * static_cast<float>(j) - 64.0f) * sx,
                                 (256.0f * static_cast<float>(i) - 16.0f) * sy, 20000.0f, sx, sy);
        } else if (!fading) {
            DrawPictureGroup(p.current, p.colour, 20000.0f);
        } else {
            DrawPictureGroup(p.current, in, 19990.0f);
            DrawPictureGroup(p.other, out, 20000.0f);
        }
    }
    DrawGradientBar(0.0f, 32.0f * sy, 100.0f, 565.0f * sx, 42.0f * sy);
    if (!g_headerList.loaded) return;
    SetTexList(&g_headerList.list);
    // The result is multiplied by sy again when drawn: at a scale of 2 it is 42 - 16 = 26, which
    // lands at pixel 52.
    const float y0 = sy == 1.0f ? 42.0f : 42.0f - 8.0f * sy;
    auto header = [](int32_t picture) { return picture == kPictureCommon ? kHeaderControls : kHeaderGame; };
    if (g_screen.mission) {
        SetSprite2DColor(kWhite);
        DrawSprite2D(SpriteId(kHeaderGame, 0), 54.0f * sx, y0 * sy, 90.0f, sx, sy);
    } else if (!fading) {
        SetSprite2DColor(kWhite);
        DrawSprite2D(SpriteId(static_cast<uint32_t>(header(p.current)), 0), 54.0f * sx, y0 * sy, 90.0f, sx,
                     sy);
    } else {
        SetSprite2DColor(in);
        DrawSprite2D(SpriteId(static_cast<uint32_t>(header(p.current)), 0), 54.0f * sx, y0 * sy, 90.0f, sx,
                     sy);
        SetSprite2DColor(out);
        DrawSprite2D(SpriteId(static_cast<uint32_t>(header(p.other)), 0), 32.0f * sx, y0 * sy, 80.0f, sx, sy);
    }
    SetSprite2DColor(kWhite);
    if (GetScreenSettings().language == 0)
        DrawSprite2D(SpriteId(kHeaderBar, 0), 288.0f * sx, 400.0f * sy, 100.0f, sx, sy);
    else
        DrawSprite2D(SpriteId(kHeaderBar, 0), 265.0f * sx, 410.0f * sy, 100.0f, sx, sy);
}

// A one-shot task: it sets the music on its first run and frees itself. The mission story has no
// entry in the table and takes that of story 0.
void MusicExec(Task* task) {
    SetBGM(kMusic[g_screen.story < kInstructionStories ? g_screen.story : 0]);
    FreeTask(task);
}

// Assets ------------------------------------------------------------------------------------------------

void LoadInstructionAssets(int32_t story) {
    if (g_screen.mission) {
        g_screen.cachedText.clear();
        MSGC_SetupWindowAlloc(&g_screen.window, 0, 0, 432, 144, 0xFFFFFF00u);
        g_screen.window.charSpacing = 0;
        return;
    }
    const InstructionPageSet& set = g_screen.set;
    if (set.commonName != nullptr) LoadList(g_commonList, set.commonName, kPageSprites);
    if (set.ownName != nullptr) LoadList(g_ownList, set.ownName, kPageSprites);
    (void)story;
    ORVFileStream file;
    if (file.Load("system\\Option\\pad_small.dds") && file.GetSize() != 0) {
        auto* texture = new RenderTexture();
        if (texture->Create(file.GetData(), TextureKind::kTexture2D, file.GetSize(), RenderFormat::kUnknown,
                            1, 0))
            g_screen.padPicture = texture;
        else
            delete texture;
    }
}

// A null buffer or picture means that it was not made for this screen. The picture is unbound from
// the quad queue before it is deleted, so the queue does not keep a pointer to it.
void ReleaseInstructionAssets() {
    if (g_screen.window.buffer != nullptr) MSGC_Release(&g_screen.window);
    g_screen.window = MessageWindow{};
    ReleaseList(g_commonList);
    ReleaseList(g_ownList);
    if (g_screen.padPicture != nullptr) {
        UnbindQueuedQuadTexture(g_screen.padPicture);
        g_screen.padPicture->Release();
        delete g_screen.padPicture;
        g_screen.padPicture = nullptr;
    }
}

const char* DialogArchive(int32_t language) {
    switch (language) {
    case 0:
        return "ava_dlg";
    case 2:
        return "ava_dlg_f";
    case 3:
        return "ava_dlg_s";
    case 4:
        return "ava_dlg_g";
    case 5:
        return "ava_dlg_i";
    default:
        return "ava_dlg_e";
    }
}
const char* HeaderArchive(int32_t language) {
    switch (language) {
    case 0:
        return "tuto_cmn";
    case 2:
        return "tuto_cmn_f";
    case 3:
        return "tuto_cmn_s";
    case 4:
        return "tuto_cmn_g";
    case 5:
        return "tuto_cmn_i";
    default:
        return "tuto_cmn_e";
    }
}

// Returns null and leaves the slot alone when no task can be made. The slot's address is handed on
// after the call, so it has to be a static like the three above and not a local.
Task* MakeTask(int32_t level, TaskFunc exec, TaskFunc display, Task** slot) {
    Task* task = CreateTask(0, level, exec);
    if (task == nullptr) return nullptr;
    task->display = display;
    *slot = task;
    KeepTaskPointer(slot);
    return task;
}

} // namespace

// Searches past locked pages. In story 0 with flag 141 clear and 159 set, going forward from page
// 1 gives page 3; with both clear it gives page 4. The edge mark is cleared first, so it tells
// about the latest request alone.
int32_t StepInstructionPage(int32_t direction) {
    g_fold.edge = 0;
    const InstructionPageSet& set = g_screen.set;
    if (direction < 0) {
        for (int32_t p = g_fold.page - 1; p >= 0; --p)
            if (PageOpen(p)) return p;
        g_fold.edge = 1;
    } else {
        for (int32_t p = g_fold.page + 1; p < set.count; ++p)
            if (PageOpen(p)) return p;
        g_fold.edge = 2;
    }
    return g_fold.page;
}

// Rebuilds the shared page arrays from the tables and returns pointers into them. The mission set
// has no groups or archives, since its text comes from the message window.
InstructionPageSet GetInstructionPageSet(int32_t language, int32_t story) {
    if (story == kMissionStory) {
        for (InstructionPage& p : g_missionPages)
            p = {150, 96, kPageAlwaysOpen, 450, 144, nullptr, nullptr};
        return {3, 2, g_missionPages, nullptr, nullptr};
    }
    if (story < 0 || story >= kInstructionStories) return {};
    language = TextLanguage(language);
    const PageCount pc = language == 0 ? kJapaneseCounts[story] : kEnglishCounts[story];
    for (int32_t i = 0; i < pc.count; ++i) {
        g_pieceEntries[i][0] = {0, 0, 0};
        g_pieceEntries[i][1] = {static_cast<int16_t>(i + 1), 0, 0};
        // Page 0 takes both entries, the controller picture and piece 1; later pages start at the
        // second entry, so page 3 shows just sprite 4.
        g_pieceGroups[i] = i == 0 ? SpriteGroup{2, g_pieceEntries[i]} : SpriteGroup{1, &g_pieceEntries[i][1]};
        InstructionPage& p = g_pages[i];
        p = {kPageX, kPageY, kPageAlwaysOpen, kPageW, kPageH, nullptr, nullptr};
        // The controls pages come from the common list, except in story 0 whose own list holds both.
        const bool common = i < pc.split && story != 0;
        (common ? p.common : p.own) = &g_pieceGroups[i];
    }
    // Applied after the loop has marked all pages open, so locks from a previously built story do
    // not remain.
    for (const Lock& l : kLocks[story])
        if (l.page >= 0) g_pages[l.page].unlock = l.flag;
    // Kept in file-level strings because the set carries their c_str pointers, which would dangle
    // with local strings.
    g_commonName = PageListName(0, language);
    g_ownName = PageListName(story, language);
    return {pc.count, pc.split, g_pages, story == 0 ? nullptr : g_commonName.c_str(), g_ownName.c_str()};
}

// The order matters: the heap and task pool are reset before anything is loaded or created, the
// story is known before its set is built, and the set before its assets are loaded.
int32_t InstructionScreenInit() {
    g_screen.state = kStart;
    g_screen.result = kResultNone;
    FreeBGMTask();
    // When opened from play, the running game's heap, tasks and textures must survive, so the full
    // reset is skipped.
    if (g_screen.inPlay == 0) {
        ReleaseAllCharacterTexLists();
        ShutdownDraw();
        GameHeapInit();
        TaskPoolInit();
        SetFrameRateMode(1, 1);
        LoadSEBank(0);
    }
    SetBackgroundColor(0, 0, 0);
    SuspendFog();
    ResetSprite2DState();
    SetScreenOverlayColor(0);
    g_screen.overlayAlpha = 1.0f;
    g_screen.mission = GetFrontEndModeByte() == 2;
    // The mission check comes first; a pause uses the story stored for it, and otherwise a menu
    // index past the last story falls back to story 0.
    g_screen.story = g_screen.mission ? kMissionStory
                     : g_screen.inPlay != 0
                         ? g_screen.pauseStory
                         : (MenuCharacterIndex < kInstructionStories ? MenuCharacterIndex : 0);
    g_screen.voice = -1;
    g_screen.textDrawn = false;
    g_screen.shownPage = 0;
    const int32_t startup = GetScreenSettings().language;
    g_screen.set = GetInstructionPageSet(startup, g_screen.story);
    LoadMenuSpriteTexLists();
    LoadMenuTexList("ava_dlg", DialogArchive(startup));
    if (LoadList(g_headerList, HeaderArchive(startup), kHeaderTextures))
        ApplyTexListReplacements(&g_headerList.list, "tuto_cmn");
    if (g_screen.mission)
        LoadList(g_pictureList, "mission_tuto", kMissionTextures);
    else
        LoadList(g_pictureList, (std::string("tutobg_") + kNames[g_screen.story]).c_str(), kPictureTextures);
    LoadInstructionAssets(g_screen.story);
    CreateBGMTask();
    CreateTask(0, 4, MusicExec);
    // Reset before the tasks are made, so their first run does not see the page, edge or result of
    // an earlier visit.
    g_control = Control{};
    g_fold = PageFold{};
    g_picture = Picture{};
    MakeTask(1, ControlExec, nullptr, &g_controlTask);
    MakeTask(2, PageExec, PageDisplay, &g_pageTask);
    MakeTask(2, PictureExec, PictureDisplay, &g_pictureTask);
    g_screen.dialogMade = CreateDialogWindow() != nullptr;
    // From here on InstructionScreenRelease has work to do; it returns at once while this is
    // false.
    g_screen.listsLoaded = true;
    ShowLoadingScreen(3);
    return 1;
}

int32_t InstructionScreenStep(int32_t kind) {
    // Once done, the tasks and textures are gone, so further calls just repeat the answer.
    if (g_screen.state == kDone) return g_screen.result == kResultProceed ? 1 : -1;
    SetDefaultDepthCompare(3);
    UpdatePadInput();
    EnableControl();
    // ControlExec reads the kind, so it is stored before the tasks run.
    g_screen.kind = kind;
    TaskExecAll();
    TaskDisplayAll();
    int32_t r = 0;
    switch (g_screen.state) {
    case kStart:
        EnableScreenOverlay(1);
        SetBackgroundColor(-1, -1, -1);
        g_screen.state = kFadeIn;
        break;
    case kFadeIn:
        g_screen.overlayAlpha -= kFadeSpeed * Step();
        if (g_screen.overlayAlpha <= 0.0f) {
            g_screen.overlayAlpha = 0.0f;
            g_screen.state = kRunning;
        }
        break;
    case kRunning:
        SetBackgroundColor(-1, -1, -1);
        EnableScreenOverlay(0);
        // The control result is looked at in this state and not during the fades, so the screen is
        // fully visible before it can start to leave. The return value is fixed here and handed
        // out when the fade-out ends.
        if (g_control.result == kResultLeave) {
            g_screen.state = kFadeOut;
            g_screen.result = -1;
        } else if (g_control.result == kResultProceed) {
            g_screen.state = kFadeOut;
            g_screen.result = 1;
        }
        break;
    case kFadeOut:
        EnableScreenOverlay(1);
        g_screen.overlayAlpha += kFadeSpeed * Step();
        if (g_screen.overlayAlpha >= 1.0f) {
            SetBackgroundColor(0, 0, 0);
            g_screen.overlayAlpha = 1.0f;
            g_screen.state = kDone;
        }
        break;
    default:
        break;
    }
    // Drawn after the tasks' display calls, with the alpha this frame has just reached.
    DrawScreenOverlay(g_screen.overlayAlpha);
    if (g_screen.state == kDone) {
        InstructionScreenRelease();
        r = g_screen.result;
    }
    return r;
}

// Stops the sound, then ends the tasks, and releases textures last, because the display functions
// use them. A second call does nothing.
void InstructionScreenRelease() {
    if (!g_screen.listsLoaded) return;
    SetDefaultDepthCompare(1);
    GameStateWords& gs = GetGameState();
    const int32_t transition = gs.transition;
    // Set to 1 while the sound is stopped and the tasks run out, then put back, so the caller's
    // transition value is unchanged.
    gs.transition = 1;
    StopBGM();
    StopVoice();
    TaskExecAll();
    FreeBGMTask();
    if (g_screen.dialogMade) FreeDialogWindow();
    g_screen.dialogMade = false;
    TaskKillAll();
    TaskExecAll();
    gs.transition = transition;
    ReleaseInstructionAssets();
    ReleaseMenuSpriteTexLists();
    ReleaseMenuTexList("ava_dlg");
    ReleaseList(g_headerList);
    ReleaseList(g_pictureList);
    g_screen.listsLoaded = false;
    // Depends on inPlay still having its value from the visit: if it were cleared before the
    // release, drawing would be shut down under the paused game.
    if (g_screen.inPlay == 0) ShutdownDraw();
}

// Call it after the screen has been released, as it clears the flag that InstructionScreenRelease
// reads. The flag is cleared even when savedMode is null, so a second call returns false.
bool TakePauseReturn(int32_t* savedMode) {
    if (g_screen.inPlay == 0) return false;
    g_screen.inPlay = 0;
    if (savedMode != nullptr) *savedMode = g_screen.savedMode;
    return true;
}

InstructionView GetInstructionView() {
    InstructionView v;
    v.state = g_screen.state;
    v.overlayAlpha = g_screen.overlayAlpha;
    v.controlState = g_control.state;
    v.page = g_fold.page;
    v.fold = g_fold.fold;
    v.picture = g_picture.current;
    // Also true in the frame between the request and the first fade step, when `t` has not been
    // reset yet.
    v.fading = g_picture.mode != kPicShown;
    v.edge = g_fold.edge;
    v.voice = g_screen.voice;
    v.textDrawn = g_screen.textDrawn;
    return v;
}
