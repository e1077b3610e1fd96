/*
 * Runs the title screen as a state machine stepped once a frame, from the picture through
 * character select and controls pages to play or a demo. The entry call resets the shared state
 * and loads the title; a step then starts the music when due, runs the tasks and lets the current
 * state move the fade, draw and name the next state, which takes effect on the following step.
 * Pictures are swapped when a fade-out ends, and load flags let drawing skip a missing archive.
 * The step returns 0 to go on, 1 once play or a demo has started and -1 for the debug select.
 */
#include "Advertise/titlemode.h"

#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/logomode.h"
#include "Advertise/stageui.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "music.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"
#include "vy/vy_primitives.h"

namespace {

constexpr int32_t kFadeStep = 24;
// The title and the select count up to their limits while the controls pages count down from
// theirs, all in g_title.counter, so a state change has to leave the counter ready for the next
// user.
constexpr int32_t kTitleIdleFrames = 150;
constexpr int32_t kSelectIdleFrames = 600;
constexpr int32_t kPageFrames = 900;
// The count stops at kMusicStarted, so the title track is started once per entry into the mode.
constexpr int8_t kMusicStartFrame = 10;
constexpr int8_t kMusicStarted = 11;
constexpr int32_t kTitleTrack = 95;
constexpr int32_t kSelectTrack = 24;

constexpr uint32_t kLeft = 0x40, kRight = 0x80;
// kDecide covers two bits, start (0x08) and 0x04, so either confirms on the select and the pages;
// the title picture takes start alone.
constexpr uint32_t kStart = 0x08, kDecide = 0x0C, kButtonY = 0x200, kButtonX = 0x400;
constexpr uint32_t kShoulderRight = 0x10000, kShoulderLeft = 0x20000;
constexpr uint32_t kDemoButtonB = 0x2, kDemoButtonA = 0x4;
// Compared as a whole mask where it is tested, because a plain nonzero test would pass with one of
// the two buttons.
constexpr uint32_t kDebugButtons = kButtonY | kButtonX;

constexpr int32_t kSEMove = 1, kSEDecide = 2, kSESecret = 12;

// This table and the three after it are parallel and indexed by the cursor, so reordering the
// characters means changing them all. Cursor 5, for example, is id 3, theme track 3, archive
// TGS_SOUSA_U and the demo at level 5, act 2.
constexpr int32_t kCharacterIds[kTitleCharacters] = {0, 2, 5, 6, 7, 3};
constexpr int32_t kThemeTracks[kTitleCharacters] = {5, 4, 0, 2, 1, 3};
constexpr const char* kControlsArchives[kTitleCharacters] = {"TGS_SOUSA_O", "TGS_SOUSA_P", "TGS_SOUSA_R",
                                                             "TGS_SOUSA_Q", "TGS_SOUSA_D", "TGS_SOUSA_U"};
// Title demo places by cursor: level, act.
constexpr int16_t kTitleDemoPlaces[kTitleCharacters][2] = {{4, 0}, {8, 2}, {12, 0}, {2, 0}, {1, 2}, {5, 2}};

constexpr float kPictureDepth = 22047.0f;
constexpr int32_t kQueueOverlay = 4;
constexpr int32_t kSpriteAttrPlain = 0;
constexpr int32_t kSpriteAttrTinted = 34;
constexpr int32_t kCoverAttrOpaque = 32;
constexpr int32_t kCoverAttrBlended = 96;
constexpr float kWhiteCoverDepth = -0.01f;
constexpr float kBlackCoverDepth = -1.0f;
constexpr float kLoadingDepth = -1.0f;
constexpr float kLoadingBarDepth = -1.01f;
constexpr float kSelectDepth = -10.0f;
constexpr float kBrightnessFall = 0.2f;
constexpr int32_t kBlinkStep = 2048;
constexpr int32_t kBlendSourceAlpha = 8, kBlendInverseSourceAlpha = 6;

// The pictures' texture lists, each sized to its archive.
constexpr uint32_t kTitlePieces = 6, kSelectPieces = 12, kLoadingPieces = 6, kControlsPieces = 12;
// A list points at its name array and carries the array's length; both come from one constant so
// they can't drift apart.
TEXNAME g_titleNames[kTitlePieces] = {};
TEXLIST g_titleList = {g_titleNames, kTitlePieces};
TEXNAME g_select1Names[kSelectPieces] = {};
TEXLIST g_select1List = {g_select1Names, kSelectPieces};
TEXNAME g_select2Names[kSelectPieces] = {};
TEXLIST g_select2List = {g_select2Names, kSelectPieces};
TEXNAME g_pressStartNames[1] = {};
TEXLIST g_pressStartList = {g_pressStartNames, 1};
TEXNAME g_loadingNames[kLoadingPieces] = {};
TEXLIST g_loadingList = {g_loadingNames, kLoadingPieces};
TEXNAME g_controlsNames[kControlsPieces] = {};
TEXLIST g_controlsList = {g_controlsNames, kControlsPieces};

// Whether each list holds its archive, so a release never meets an empty list.
struct Loaded {
    // The drawing functions test these flags before they touch a list. The select flag stands for
    // both select archives together.
    bool title = false, select = false, pressStart = false, loading = false, controls = false;
} g_loaded;

// The one record the states share. TitleModeInit leaves lastCharacter alone, which is how a
// remembered character lasts until the next visit to the title.
TitleState g_title;
// Nothing here puts it back to 0, so once set it holds for the rest of the run.
int32_t g_debugButtonFlag = 0;

// The sprite tables. The title: three columns (256, 256, 128 wide) over two rows (256, 224 high) around
// the top centre of the 640 x 480 screen.
constexpr SpriteAnimEntry Piece(int16_t x, int16_t y, int16_t w, int16_t h, int16_t texture) {
    // The anchor is the negated offset from the drawing place. Offset -320 becomes anchor 320, so
    // a piece drawn at x 320 begins at x 0.
    return {w, h, static_cast<int16_t>(-x), static_cast<int16_t>(-y), 0, 0, 255, 255, texture};
}
constexpr SpriteAnimEntry kTitleTable[kTitlePieces] = {
    Piece(-320, 0, 256, 256, 0),   Piece(-64, 0, 256, 256, 1),   Piece(192, 0, 128, 256, 2),
    Piece(-320, 256, 256, 224, 3), Piece(-64, 256, 256, 224, 4), Piece(192, 256, 128, 224, 5),
};
// The character select: per cursor a column of four pieces; C_SELECT1 holds cursors 0, 1 and 5, C_SELECT2
// cursors 2, 3 and 4, four textures each. Drawn 1.25 wide, so the six columns span the screen.
constexpr int16_t kColumn = 85, kColumnPiece = 120;
// Cursor 5 takes the third slot of the first archive, after cursors 0 and 1; cursors 2 to 4 move
// down to slots 0 to 2 of the second. Cursor 5, piece 3 gives 2 * 4 + 3 = 11, and cursor 3, piece
// 1 gives 1 * 4 + 1 = 5.
constexpr int16_t SelectTexture(int32_t cursor, int32_t k) {
    const int32_t slot = cursor == 5 ? 2 : cursor <= 1 ? cursor : cursor - 2;
    return static_cast<int16_t>(slot * 4 + k);
}
// The table runs cursor by cursor, which lets the drawing index it with 4 * i + k. Index 14 is
// cursor 3, piece 2: x is -256 + 255 = -1, y is 240 and the texture is 6.
constexpr SpriteAnimEntry SelectPiece(int32_t index) {
    const int32_t cursor = index / 4, k = index % 4;
    return Piece(static_cast<int16_t>(-256 + kColumn * cursor), static_cast<int16_t>(kColumnPiece * k),
                 kColumn, kColumnPiece, SelectTexture(cursor, k));
}
constexpr SpriteAnimEntry kSelectTable[4 * kTitleCharacters] = {
    SelectPiece(0),  SelectPiece(1),  SelectPiece(2),  SelectPiece(3),  SelectPiece(4),  SelectPiece(5),
    SelectPiece(6),  SelectPiece(7),  SelectPiece(8),  SelectPiece(9),  SelectPiece(10), SelectPiece(11),
    SelectPiece(12), SelectPiece(13), SelectPiece(14), SelectPiece(15), SelectPiece(16), SelectPiece(17),
    SelectPiece(18), SelectPiece(19), SelectPiece(20), SelectPiece(21), SelectPiece(22), SelectPiece(23),
};
// The controls pages: the same six places as the title, page 1 on textures 0 to 5, page 2 on 6 to 11.
constexpr SpriteAnimEntry kPage1Table[kTitlePieces] = {
    Piece(-320, 0, 256, 256, 0),   Piece(-64, 0, 256, 256, 1),   Piece(192, 0, 128, 256, 2),
    Piece(-320, 256, 256, 224, 3), Piece(-64, 256, 256, 224, 4), Piece(192, 256, 128, 224, 5),
};
constexpr SpriteAnimEntry kPage2Table[kTitlePieces] = {
    Piece(-320, 0, 256, 256, 6),   Piece(-64, 0, 256, 256, 7),    Piece(192, 0, 128, 256, 8),
    Piece(-320, 256, 256, 224, 9), Piece(-64, 256, 256, 224, 10), Piece(192, 256, 128, 224, 11),
};
// "PRESS START": one 256 x 32 word centred on its place.
constexpr SpriteAnimEntry kPressStartTable[1] = {{256, 32, 128, 16, 0, 0, 255, 255, 0}};
// "LOADING": the word's two halves around the centre, then four one-unit bars the scale stretches.
constexpr SpriteAnimEntry kLoadingTable[kLoadingPieces] = {
    {128, 32, 128, 16, 0, 0, 255, 255, 0}, {128, 32, 0, 16, 0, 0, 255, 255, 1},
    {1, 1, 0, 0, 0, 0, 255, 255, 2},       {1, 1, 0, 0, 0, 0, 255, 255, 3},
    {1, 1, 0, 0, 0, 0, 255, 255, 4},       {1, 1, 0, 0, 0, 0, 255, 255, 5},
};

uint32_t Pressed() {
    return PublishedMenuPressed[0];
}
uint32_t Held() {
    return PublishedMenuHeld[0];
}
// Reads the first pad's own record, not the published menu state; without a pad it reports no
// buttons held.
uint32_t PrimaryPadHeld() {
    return PortPadPointers[0] != nullptr ? PortPadPointers[0]->held : 0;
}

void ReadPads() {
    EnableControl();
    UpdatePadInput();
}

void PlayTitleSE(int32_t id) {
    PlaySE(id, nullptr, 0, 0);
}

// Lists -------------------------------------------------------------------------------------------------

bool Load(const char* name, TEXLIST* list) {
    // A negative result is a failed load. The caller's flag then stays false and the mode runs on
    // without that picture.
    return LoadPvm(name, list) >= 0;
}
// Clearing the flag makes a second release do nothing, so callers needn't know whether the list is
// loaded.
void Release(TEXLIST* list, bool* loaded) {
    if (*loaded) ReleaseTexList(list);
    *loaded = false;
}
void LoadTitle() {
    g_loaded.title = Load("TITLE", &g_titleList);
}
void ReleaseTitle() {
    Release(&g_titleList, &g_loaded.title);
}
// When either archive fails the select still takes input and moves its cursor; its columns are
// just not drawn.
void LoadSelect() {
    const bool first = Load("C_SELECT1", &g_select1List);
    const bool second = Load("C_SELECT2", &g_select2List);
    if (first != second) {
        // Both or neither, so the release pairs with the load.
        if (first) ReleaseTexList(&g_select1List);
        if (second) ReleaseTexList(&g_select2List);
    }
    g_loaded.select = first && second;
}
void ReleaseSelect() {
    if (g_loaded.select) {
        ReleaseTexList(&g_select1List);
        ReleaseTexList(&g_select2List);
    }
    g_loaded.select = false;
}
void LoadLoading() {
    // The loading list outlives the mode and TitleModeInit doesn't release it, so a later visit
    // can find it still loaded. Loading over it is what this test prevents.
    if (!g_loaded.loading) g_loaded.loading = Load("LOADING", &g_loadingList);
}

// Drawing -----------------------------------------------------------------------------------------------

// A piece at a screen position, as given.
void QueueSpriteAt(TEXLIST* list, const SpriteAnimEntry* table, int32_t piece, float x, float y, float sx,
                   float sy, float depth, int32_t attr) {
    SpriteRecord sprite{};
    sprite.pos = {x, y, 0.0f};
    sprite.sx = sx;
    sprite.sy = sy;
    sprite.texList = list;
    // The record's field isn't const but the tables are constants, so nothing may write through
    // this pointer.
    sprite.anim = const_cast<SpriteAnimEntry*>(table);
    LateDrawSprite(&sprite, piece, depth, attr, kQueueOverlay);
}

// A piece at a place of the 640 x 480 screen, place and scale following the screen's scale.
void QueueSprite(TEXLIST* list, const SpriteAnimEntry* table, int32_t piece, float x, float y, float sx,
                 float sy, float depth, int32_t attr) {
    const float kx = RenderScreenScaleX(), ky = RenderScreenScaleY();
    QueueSpriteAt(list, table, piece, x * kx, y * ky, sx * kx, sy * ky, depth, attr);
}

// The place (320, 0) fits tables laid out around the top centre, which is why the title and both
// controls pages can share this loop.
void DrawSixPieces(TEXLIST* list, const SpriteAnimEntry* table) {
    for (int32_t i = 0; i < static_cast<int32_t>(kTitlePieces); ++i)
        QueueSprite(list, table, i, 320.0f, 0.0f, 1.0f, 1.0f, kPictureDepth, kSpriteAttrPlain);
}

void DrawTitlePicture() {
    if (!g_loaded.title) return;
    SetTexList(&g_titleList);
    DrawSixPieces(&g_titleList, kTitleTable);
}

// Moves the brightness as well as drawing, so it must run once a frame. The chosen column jumps to
// 1 and the others lose 0.2 a frame, gone in about five frames, which leaves a short trail behind
// a moving cursor.
void DrawTitleCharacterSelect() {
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    for (int32_t i = 0; i < kTitleCharacters; ++i) {
        float& b = g_title.brightness[i];
        b = i == g_title.cursor ? 1.0f : (b - kBrightnessFall < 0.0f ? 0.0f : b - kBrightnessFall);
        // Tested after the brightness step, so the values keep moving when the textures are
        // missing or were released earlier in the same frame.
        if (!g_loaded.select) continue;
        // This split has to match SelectTexture, which numbers the textures within each archive.
        TEXLIST* list = i <= 1 || i == 5 ? &g_select1List : &g_select2List;
        // The brightness is the alpha of a white material, so an unchosen column fades out rather
        // than turning dark.
        SetMaterialARGB(b, 1.0f, 1.0f, 1.0f);
        // The 1.25 width also stretches the anchors: -256 * 1.25 = -320 puts the first column at
        // the left edge, and columns follow every 85 * 1.25 = 106.25 units.
        for (int32_t k = 0; k < 4; ++k)
            QueueSprite(list, kSelectTable, 4 * i + k, 320.0f, 0.0f, 1.25f, 1.0f, kSelectDepth - b,
                        kSpriteAttrTinted);
    }
    // The material colour is shared drawing state; left as it is, the last column's alpha would
    // carry over to later drawing.
    ResetMaterialColor();
}

void DrawControlsPage(const SpriteAnimEntry* table) {
    if (!g_loaded.controls) return;
    SetTexList(&g_controlsList);
    DrawSixPieces(&g_controlsList, table);
}

void DrawTitleBlackCover() {
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    // Clamped before the shift because SetTitleFade accepts any value, and one outside 0 to 255
    // would not fit the alpha byte.
    const uint32_t alpha = static_cast<uint32_t>(g_title.fade < 0     ? 0
                                                 : g_title.fade > 255 ? 255
                                                                      : g_title.fade);
    LateDrawRect2D(0.0f, 0.0f, 320.0f * sx + 320.0f, 240.0f * sy + 240.0f, kBlackCoverDepth, alpha << 24, 0);
}

// The cover is the inverse of the fade: fade 255 draws nothing, fade 15 gives 240. A finished
// fade-out leaves the fade at 1, so the cover is then 254 and still blended; the opaque attribute
// needs a fade of 0 or less.
void DrawTitleWhiteCover() {
    const int32_t a = 255 - g_title.fade;
    if (a < 1) return;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    const float dx = -320.0f + 320.0f * sx, dy = -240.0f + 240.0f * sy;
    // The corners go left top, left bottom, right top, right bottom, a zigzag and not a walk round
    // the edge.
    float points[8] = {dx, dy, dx, 480.0f + dy, 640.0f + dx, dy, 640.0f + dx, 480.0f + dy};
    const uint32_t colour = static_cast<uint32_t>(a > 255 ? 255 : a) << 24 | 0x00FFFFFFu;
    uint32_t colours[4] = {colour, colour, colour, colour};
    PolygonRecord polygon = {points, colours, nullptr, 4};
    DrawPolygon2DOnTop(&polygon, 4, kWhiteCoverDepth, a >= 255 ? kCoverAttrOpaque : kCoverAttrBlended);
}

// The picture comes up as the fade value falls. At 255 nothing is drawn, the first step down to
// 231 gives alpha 24 / 255, and the finished fade, left at 1, gives 254 / 255.
void DrawLoadingPicture() {
    const int32_t a = 255 - g_title.fade;
    if (a < 1 || !g_loaded.loading) return;
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    SetMaterialARGB(static_cast<float>(a) / 255.0f, 1.0f, 1.0f, 1.0f);
    SetTexList(&g_loadingList);
    QueueSprite(&g_loadingList, kLoadingTable, 0, 320.0f, 240.0f, 1.0f, 1.0f, kLoadingDepth,
                kSpriteAttrTinted);
    QueueSprite(&g_loadingList, kLoadingTable, 1, 320.0f, 240.0f, 1.0f, 1.0f, kLoadingDepth,
                kSpriteAttrTinted);
    // The bar textures are one unit in size, so the scale is the bar's size: here 24 wide and 60
    // high.
    QueueSprite(&g_loadingList, kLoadingTable, 2, 192.0f, 240.0f, 24.0f, 60.0f, kLoadingBarDepth,
                kSpriteAttrTinted);
    QueueSprite(&g_loadingList, kLoadingTable, 3, 448.0f, 240.0f, 24.0f, 60.0f, kLoadingBarDepth,
                kSpriteAttrTinted);
    QueueSprite(&g_loadingList, kLoadingTable, 4, 320.0f, 176.0f, 32.0f, 22.0f, kLoadingBarDepth,
                kSpriteAttrTinted);
    QueueSprite(&g_loadingList, kLoadingTable, 5, 320.0f, 304.0f, 32.0f, 22.0f, kLoadingBarDepth,
                kSpriteAttrTinted);
    ResetMaterialColor();
}

// The press-start task: "PRESS START" pulsing once every 32 frames.
void PressStartBlinkExec(Task* task) {
    TaskWork* work = task->work;
    if (work == nullptr) return;
    // A full turn is 65536, so 65536 / 2048 = 32 frames to a pulse.
    work->angle.x += kBlinkStep;
    if (!g_loaded.pressStart) return;
    const float sx = RenderScreenScaleX();
    // Maps the sine's -1 to 1 onto an alpha of 0 to 1.
    const float alpha = 0.5f + 0.5f * hxSin(work->angle.x);
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
    QueueSpriteAt(&g_pressStartList, kPressStartTable, 0, 471.0f * sx, 448.0f * sx, sx, sx, kPictureDepth,
                  kSpriteAttrTinted);
    ResetMaterialColor();
}

// Set as the title task's destructor and also called by the demo banner's, since both words draw
// from the one list.
void PressStartBlinkFree(Task*) {
    Release(&g_pressStartList, &g_loaded.pressStart);
}

// If the task can't be made the list stays loaded and pressStart is null; the flag still lets a
// later release free it.
void CreateTitlePressStart() {
    if (!g_loaded.pressStart) g_loaded.pressStart = Load("PRESSSTART", &g_pressStartList);
    Task* task = CreateTask(2, 1, PressStartBlinkExec);
    if (task != nullptr) task->destructor = PressStartBlinkFree;
    g_title.pressStart = task;
}

// The attract demo's banner: the same word blinking once every 64 frames in the upper right.
constexpr int32_t kBannerBlinkStep = 1024;
constexpr float kBannerX = 471.0f, kBannerY = 63.0f;
constexpr float kBannerDepth = 22047.998f;
Task* g_demoBanner = nullptr;

// While logic steps are pending it returns before moving the phase or drawing, so the blink
// follows drawn frames and doesn't run faster when several steps share a frame.
void DemoBannerExec(Task* task) {
    TaskWork* work = task->work;
    if (work == nullptr || GetPendingLogicSteps() > 0) return;
    work->angle.x = (work->angle.x + kBannerBlinkStep) & 0xFFFF; // a 16-bit phase
    if (!g_loaded.pressStart) return;
    const float sx = RenderScreenScaleX();
    const float alpha = 0.5f + 0.5f * hxSin(work->angle.x);
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
    QueueSpriteAt(&g_pressStartList, kPressStartTable, 0, kBannerX * sx, kBannerY * sx, sx, sx, kBannerDepth,
                  kSpriteAttrTinted);
    ResetMaterialColor();
}

void DemoBannerFree(Task* task) {
    PressStartBlinkFree(task);
    // Cleared with the task, so GetDemoBanner doesn't hand out a destroyed task.
    g_demoBanner = nullptr;
}

// The second controls page calls this and the fade after it calls it again; the cleared pointer
// makes the second call do nothing.
void DestroyTitlePressStart() {
    if (g_title.pressStart != nullptr) DestroyTask(g_title.pressStart);
    g_title.pressStart = nullptr;
}

// Transitions -------------------------------------------------------------------------------------------

bool FadedOut() {
    // A call moves the fade, so a state makes it once a frame and has to change state when it is
    // true. Otherwise the next call would report the end again, because the fade goes on from 1.
    return StepTitleFade(-kFadeStep) == -1;
}

// Both callers arrive after a fade-out that began with FreeBGMTask, so the old music is already
// gone.
void RestartMusic(int32_t track) {
    CreateBGMTask();
    SetBGM(track);
}

// The select and a remembered character both enter the pages here, after releasing their own
// picture. The cursor must be set by then, as the archive and the theme are looked up with it.
void EnterControlsPages() {
    g_title.counter = kPageFrames;
    g_loaded.controls = Load(kControlsArchives[g_title.cursor], &g_controlsList);
    CreateTitlePressStart();
    RestartMusic(kThemeTracks[g_title.cursor]);
    g_title.state = TitlePage1;
}

void TitleCharacterInput() {
    const uint32_t pressed = Pressed();
    int32_t move = 0;
    if ((pressed & (kLeft | kShoulderLeft)) != 0) move = -1;
    // Tested second, so right wins when both directions are pressed on one frame.
    if ((pressed & (kRight | kShoulderRight)) != 0) move = 1;
    if (move == 0) return;
    PlayTitleSE(kSEMove);
    // A move restarts the idle count, so the select returns to the title only after 600 frames
    // without one.
    g_title.counter = 0;
    // The added six keeps the remainder from going negative: left from cursor 0 gives (0 - 1 + 6)
    // % 6 = 5.
    g_title.cursor = static_cast<int8_t>((g_title.cursor + move + kTitleCharacters) % kTitleCharacters);
}

void StartTitleDemo() {
    const int32_t cursor = g_title.cursor;
    SetLevelAct(kTitleDemoPlaces[cursor][0], kTitleDemoPlaces[cursor][1]);
    const uint32_t held = PrimaryPadHeld();
    int32_t flag = 0;
    if ((held & kDemoButtonA) != 0) flag = 2;
    // Tested second, so with both buttons held the flag is 1.
    if ((held & kDemoButtonB) != 0) flag = 1;
    StartDemoWithoutEvent(flag);
}

void ReleaseTitleLists() {
    ReleaseTitle();
    ReleaseSelect();
}

// A state that swaps pictures still goes on to its drawing calls. The release has cleared the flag
// by then, so the old picture is skipped and no freed list is used.
int32_t StepTitle() {
    switch (g_title.state) {
    case TitleShow: {
        ReadPads();
        StepTitleFade(kFadeStep);
        const uint32_t pressed = Pressed(), held = Held();
        // Tested before the count grows, so the change falls on the 151st step. The start and
        // debug tests below can still replace the state on that same frame.
        if (g_title.counter == kTitleIdleFrames) {
            FreeBGMTask();
            // Loaded before the fade starts, because TitleToDemo blends this picture in while it
            // fades.
            LoadLoading();
            g_title.state = TitleToDemo;
        } else {
            ++g_title.counter;
        }
        if ((pressed & kStart) != 0) {
            // With a character remembered the select is skipped and the fade leads straight to the
            // controls pages.
            if (g_title.lastCharacter < 0) {
                g_title.state = TitleToSelect;
            } else {
                g_title.cursor = static_cast<int8_t>(g_title.lastCharacter);
                g_title.state = TitleRememberedCharacter;
            }
            // Selects the white cover from now on. It stays set until TitleModeInit, so coming
            // back from the select also rises out of white.
            g_title.startFlag = -1;
            FreeBGMTask();
            PlayTitleSE(kSEDecide);
            if ((held & kButtonX) != 0) g_debugButtonFlag = 1;
        }
        // Tested last, so the debug select wins over both the start press and the idle change.
        if ((held & kDebugButtons) == kDebugButtons) {
            FreeBGMTask();
            g_debugButtonFlag = 1;
            g_title.state = TitleToDebug;
        }
        if (g_title.startFlag != 0)
            DrawTitleWhiteCover();
        else
            DrawTitleBlackCover();
        DrawTitlePicture();
        return 0;
    }
    case TitleToDemo:
        if (FadedOut()) g_title.state = TitleAttractDemo;
        DrawTitlePicture();
        DrawLoadingPicture();
        return 0;
    case TitleToSelect:
        if (FadedOut()) {
            ReleaseTitle();
            LoadSelect();
            RestartMusic(kSelectTrack);
            // The select compares for equality with 600, so it has to begin from a known count.
            g_title.counter = 0;
            g_title.state = TitleSelect;
        }
        DrawTitlePicture();
        DrawTitleWhiteCover();
        return 0;
    case TitleBackToTitle:
        if (FadedOut()) {
            // The select leaves the counter at 600, past the title's equality test with 150;
            // without this reset the demo would not follow.
            g_title.counter = 0;
            ReleaseSelect();
            LoadTitle();
            g_title.state = TitleShow;
        }
        DrawTitleCharacterSelect();
        DrawTitleWhiteCover();
        return 0;
    case TitleCharacterChosen:
        if (FadedOut()) {
            ReleaseSelect();
            EnterControlsPages();
        }
        DrawTitleCharacterSelect();
        DrawTitleWhiteCover();
        return 0;
    case TitleBetweenPages:
        if (FadedOut()) {
            g_title.counter = kPageFrames;
            g_title.state = TitlePage2;
        }
        DrawControlsPage(kPage1Table);
        DrawTitleWhiteCover();
        return 0;
    case TitleRememberedCharacter:
        if (FadedOut()) {
            ReleaseTitle();
            EnterControlsPages();
        }
        DrawTitlePicture();
        DrawTitleWhiteCover();
        return 0;
    case TitleToLoading:
        if (FadedOut()) {
            DestroyTitlePressStart();
            // Released after the fade, since page 2 is drawn from this list until then. On this
            // last frame only the loading picture is left to draw.
            Release(&g_controlsList, &g_loaded.controls);
            g_title.state = TitleStartPlay;
        }
        DrawControlsPage(kPage2Table);
        DrawLoadingPicture();
        return 0;
    case TitleSelect: {
        StepTitleFade(kFadeStep);
        DrawTitleWhiteCover();
        // Running out of time is checked first, so a decision made on the same frame still wins.
        if (g_title.counter == kSelectIdleFrames)
            g_title.state = TitleBackToTitle;
        else
            ++g_title.counter;
        ReadPads();
        TitleCharacterInput();
        if ((Pressed() & kDecide) != 0) {
            // Holding X and Y while deciding stores the cursor, and the next start press on the
            // title skips the select.
            if ((Held() & kDebugButtons) == kDebugButtons) {
                PlayTitleSE(kSESecret);
                g_title.lastCharacter = g_title.cursor;
            } else {
                PlayTitleSE(kSEDecide);
            }
            g_title.state = TitleCharacterChosen;
            FreeBGMTask();
        }
        DrawTitleCharacterSelect();
        return 0;
    }
    case TitleStartPlay:
        // Tasks go before the textures, so no task is left that could draw from a released list.
        TaskKillAll();
        FreeBGMTask();
        ReleaseTitleLists();
        SetCurrentCharacter(TitleCharacterId(g_title.cursor));
        // Holding the 0x2 or 0x4 button as the fade ends plays the character's demo; otherwise the
        // story begins.
        if ((PrimaryPadHeld() & (kDemoButtonB | kDemoButtonA)) != 0) {
            StartTitleDemo();
        } else {
            SetStoryMode();
            StartStory(TitleCharacterId(g_title.cursor));
            GetStoryEntryPosition();
        }
        HudVisibility = 0;
        // Drawn once more so the last frame shows it while the level loads; its list stays loaded
        // until ReleaseLoadingPicture.
        DrawLoadingPicture();
        return 1;
    case TitleAttractDemo:
        ReleaseTitle();
        FreeBGMTask();
        TaskKillAll();
        StartAttractDemo();
        DrawLoadingPicture();
        return 1;
    case TitlePage1:
        StepTitleFade(kFadeStep);
        DrawTitleWhiteCover();
        ReadPads();
        // The old value is tested, so from 900 the page runs 900 steps and turns on the 901st.
        // Running out makes no sound, a decision does.
        if (g_title.counter-- == 0) {
            g_title.state = TitleBetweenPages;
        } else if ((Pressed() & kDecide) != 0) {
            PlayTitleSE(kSEDecide);
            g_title.counter = kPageFrames;
            g_title.state = TitleBetweenPages;
        }
        DrawControlsPage(kPage1Table);
        return 0;
    case TitlePage2: {
        StepTitleFade(kFadeStep);
        DrawTitleWhiteCover();
        const bool decided = (Pressed() & kDecide) != 0;
        // The decrement stands on the left of the test, so it happens whether or not a button was
        // pressed.
        if (g_title.counter-- == 0 || decided) {
            if (decided) PlayTitleSE(kSEDecide);
            DestroyTitlePressStart();
            FreeBGMTask();
            // Needed before the state changes, as TitleToLoading draws this picture from its first
            // frame.
            LoadLoading();
            g_title.state = TitleToLoading;
        }
        DrawControlsPage(kPage2Table);
        return 0;
    }
    case TitleToDebug:
        ReleaseTitleLists();
        return -1;
    // An unknown state ends in the debug select one step later instead of hanging the mode.
    default:
        g_title.state = TitleToDebug;
        return 0;
    }
}

} // namespace

const TitleState& GetTitleState() {
    return g_title;
}

void ForgetTitleCharacter() {
    g_title.lastCharacter = -1;
}

int32_t TitleCharacterId(int32_t cursor) {
    return cursor >= 0 && cursor < kTitleCharacters ? kCharacterIds[cursor] : 0;
}

void SetTitleFade(int32_t value) {
    g_title.fade = value;
}

// From 255 by -24, ten steps reach 15 and the 11th gives -9, which becomes 1 and returns -1.
// Rising from 0, the 11th step gives 264, which becomes 255 and returns 1. A step of 0 is treated
// as rising.
int32_t StepTitleFade(int32_t d) {
    g_title.fade += d;
    if (d < 0) {
        if (g_title.fade > 0) return 0;
        g_title.fade = 1;
        return -1;
    }
    if (g_title.fade <= 254) return 0;
    g_title.fade = 255;
    return 1;
}

int32_t TitleDebugButtonFlag() {
    return g_debugButtonFlag;
}

void TitleModeInit() {
    // The demo words reset, heap and pool included, and the game state taken from the live record.
    MenuPrepare();
    GetFrameEndState().presentHold = 1;
    g_title.state = TitleShow;
    FreeBGMTask();
    // Set to null without DestroyTask, because the reset above has already taken the task away.
    g_title.pressStart = nullptr;
    g_title.startFlag = 0;
    g_title.fade = 0;
    SetBackgroundColor(0, 0, 0);
    // The pool reset dropped any press-start task without its destructor; its list goes here.
    Release(&g_pressStartList, &g_loaded.pressStart);
    ReleaseTitleLists();
    Release(&g_controlsList, &g_loaded.controls);
    // LoadTitle doesn't test its flag, so it has to come after the release of an earlier title
    // list.
    LoadTitle();
    g_title.cursor = 0;
    g_title.musicFrames = 0;
    g_title.counter = 0;
    GetGameState().demoPlaying = 0;
    LoadStageSEBanks();
}

int32_t TitleModeStep() {
    if (g_title.musicFrames < kMusicStarted) {
        // The count is 0 on the first step, so the track begins on the 11th.
        if (g_title.musicFrames == kMusicStartFrame) {
            CreateBGMTask();
            SetBGM(kTitleTrack);
        }
        ++g_title.musicFrames;
    }
    // Tasks run before the state, so a press-start task made by a state is first drawn on the next
    // step.
    TaskExecAll();
    return StepTitle();
}

void ReleaseLoadingPicture() {
    Release(&g_loadingList, &g_loaded.loading);
}

// Demo banner ----------------------------------------------------------------------------------------

void LoadPressStartTexList() {
    // The banner's task doesn't load this list itself. Without this call its phase still moves but
    // nothing is drawn.
    if (!g_loaded.pressStart) g_loaded.pressStart = Load("PRESSSTART", &g_pressStartList);
}

void CreatePressStartTask() {
    Task* task = CreateTask(kTaskFlagTaskWork, 1, DemoBannerExec);
    if (task == nullptr) return;
    task->destructor = DemoBannerFree;
    g_demoBanner = task;
    KeepTaskPointer(&g_demoBanner);
}

Task* GetDemoBanner() {
    return g_demoBanner;
}
