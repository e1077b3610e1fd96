/*
 * Draws the pieces the menu screens share: numbers and times, name plates, marks, the background,
 * help lines and popups. Single sprites take 640 x 480 positions and go through one helper that
 * selects the texture list and scales to the screen, while the colour must be set before it is
 * called. Numbers are first laid out as placed digits and then drawn. A popup is a task that owns
 * a heap record and a text buffer: creation renders the text once, the exec grows, shows and
 * shrinks the frame, and only a close request starts the shrinking.
 */
#include "Advertise/menudraw.h"

#include "Advertise/dialog.h"
#include "Advertise/filesel.h"
#include "Advertise/frontend.h"
#include "Advertise/sprite2d.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/texture.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kCentre = 4;
constexpr int32_t kMetalCharacter = 6;
constexpr int32_t kTrialMenuMode = 1;
// The distance between digit centres. It does not follow the scale passed to the drawing, so
// digits drawn at half size stand just as far apart.
constexpr float kDigit16Step = 18.0f;
// Enough for the largest uint32_t, 4294967295. The digit routines clamp their count to it, which
// keeps their local arrays within bounds.
constexpr int32_t kDigitRoom = 10;
constexpr int32_t kPopupWidth = 540;
constexpr int32_t kPopupTextureWidth = 1024; // the widest a popup's window can grow
// The popup frame's border around the text, and the least room left between the frame and the picture's
// edges, in back-buffer pixels.
constexpr float kPopupFrameX = 16.0f, kPopupFrameY = 8.0f, kPopupScreenMargin = 8.0f;
// Added or subtracted once per exec, so a popup takes about five execs to open and as many to
// close.
constexpr float kPopupScaleStep = 0.2f;

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}
bool Japanese() {
    return GetScreenSettings().language == 0;
}

// A sprite of a menu list at a 640 x 480 position.
void Put(const char* list, uint32_t sprite, uint32_t anchor, float x, float y, float depth, float scaleX,
         float scaleY) {
    // The list has to be selected before the draw, since the sprite number is only an index into
    // it. The colour is left as the caller set it.
    SetTexList(GetMenuTexList(list));
    DrawSprite2D(SpriteId(sprite, anchor), x * Sx(), y * Sy(), depth, scaleX * Sx(), scaleY * Sy());
}

// The front end's mode byte: 1 in the trial selects.
int32_t MenuMode() {
    return GetFrontEndModeByte();
}

// "ava_new16no" digits 0-9 are sprites 0, 1, 4-11 (2 and 3 are the separators).
uint32_t New16Sprite(int32_t digit) {
    return static_cast<uint32_t>(digit < 2 ? digit : digit + 2);
}

void DrawPlaced(const char* list, const PlacedDigit* digits, int32_t n, float y, float depth, float scaleX,
                float scaleY, bool new16) {
    // Digits are drawn white whatever colour was set before, and the colour stays white
    // afterwards.
    SetSprite2DColor(kWhite);
    for (int32_t i = 0; i < n; ++i) {
        // The two digit sets are numbered differently: in the wide set the digit 0 is sprite 1 and
        // 9 is sprite 10.
        const uint32_t sprite =
            new16 ? New16Sprite(digits[i].digit) : static_cast<uint32_t>(digits[i].digit + 1);
        Put(list, sprite, kCentre, digits[i].x, y, depth, scaleX, scaleY);
    }
}

// Draws three two-digit fields 50 units apart, padded with zeros. A field's digits are centred at
// 0 and 18 from its start, so a separator at 34 lies midway between the 18 of one field and the 50
// where the next begins; 84 does the same for the second gap.
void DrawTime(const TimeTriple& time, bool centis, float x, float y, float depth) {
    uint32_t fields[3];
    TimeCentisFields(time, fields);
    // The last field shows the raw frame number here instead of hundredths.
    if (!centis) fields[2] = time.frames;
    for (int32_t i = 0; i < 3; ++i)
        DrawDigits16(fields[i], 2, true, x + 50.0f * static_cast<float>(i), y, depth, 0.5f, 0.5f);
    // Only the separators change size between the two forms; the digits stay at half size in both.
    const float separatorScale = centis ? 0.5f : 1.0f;
    Put("ava_new16no", 2, kCentre, x + 34.0f, y, depth, separatorScale, separatorScale);
    Put("ava_new16no", 2, kCentre, x + 84.0f, y, depth, separatorScale, separatorScale);
}

// Help texts ---------------------------------------------------------------------------------------------

// Rows 147-154 and the file dialog's pair, per language 0-4 (Japanese in Shift-JIS, the others Latin-1).
constexpr int32_t kFirstHelpRow = 147;
constexpr int32_t kHelpRows = 8;
// The row order is tied to HelpRow: three rows for dialog 0, two each for dialogs 17 and 20, one
// for dialog 21. Some literals are split after an escape because a hex escape takes in every hex
// digit that follows it: "\x07" joined to "Copy" would read the C as part of the number.
const char* const kHelpTexts[kHelpRows][5] = {
    {"\x07\x83Q\x81[\x83\x80\x82\xF0\x8En\x82\xDF\x82\xE9", "\x07Start the game with this file.",
     "\x07"
     "Commencer la partie avec ce fichier.",
     "\x07"
     "Empezar la partida con este archivo.",
     "\x07Spiel mit dieser Datei beginnen."},
    {"\x07\x83t\x83@\x83"
     "C\x83\x8B\x82\xF0\x83R\x83s\x81[\x82\xB7\x82\xE9",
     "\x07"
     "Copy this file.",
     "\x07"
     "Copier ce fichier.",
     "\x07"
     "Copiar este archivo.",
     "\x07"
     "Diese Datei kopieren."},
    {"\x07\x83t\x83@\x83"
     "C\x83\x8B\x82\xF0\x8F\xC1\x82\xB7",
     "\x07"
     "Delete this file.",
     "\x07Supprimer ce fichier.",
     "\x07"
     "Borrar este archivo.",
     "\x07"
     "Diese Datei l\xF6schen."},
    {"\x07\x82\xCD\x82\xA2", "\x07Yes, go on.", "\x07Oui, continuer.", "\x07S\xED, continuar.",
     "\x07Ja, weiter."},
    {"\x07\x82\xA2\x82\xA2\x82\xA6", "\x07No, go back.", "\x07Non, revenir.", "\x07No, volver.",
     "\x07Nein, zur\xFC"
     "ck."},
    {"\x07\x95\xDB\x91\xB6\x82\xB7\x82\xE9", "\x07Save your progress.", "\x07Sauvegarder la progression.",
     "\x07Guardar el progreso.",
     "\x07"
     "Fortschritt speichern."},
    {"\x07\x95\xDB\x91\xB6\x82\xB5\x82\xC8\x82\xA2",
     "\x07"
     "Continue without saving.",
     "\x07"
     "Continuer sans sauvegarder.",
     "\x07"
     "Continuar sin guardar.",
     "\x07Ohne Speichern weiter."},
    {"\x07\x82\xE0\x82\xA4\x88\xEA\x93x", "\x07Try once more.",
     "\x07R\xE9"
     "essayer encore une fois.",
     "\x07Intentarlo otra vez.", "\x07Noch einmal versuchen."},
};
// The delete question's answers: yes deletes the file, no keeps it.
const char* const kFileDialogTexts[2][5] = {
    {"\x07\x83t\x83@\x83"
     "C\x83\x8B\x82\xF0\x8F\xC1\x82\xB7",
     "\x07"
     "Delete this file.",
     "\x07Supprimer ce fichier.",
     "\x07"
     "Borrar este archivo.",
     "\x07"
     "Diese Datei l\xF6schen."},
    {"\x07\x82\xE0\x82\xC7\x82\xE9", "\x07Keep the file and go back.", "\x07Garder le fichier et revenir.",
     "\x07"
     "Conservar el archivo y volver.",
     "\x07"
     "Datei behalten, zur\xFC"
     "ck."},
};

int32_t HelpLanguage() {
    const int32_t language = GetScreenSettings().language;
    // A language outside the five columns falls back to column 1, English, so the result can index
    // the text tables directly.
    return language >= 0 && language < 5 ? language : 1;
}

// The help row of a dialog's item, or -1.
int32_t HelpRow(const DialogRecord* r, int32_t item) {
    if (r == nullptr || r->desc == nullptr) return -1;
    const DialogDesc* d = r->desc;
    // Dialogs are recognised by their address in MenuDialogTable, not by their content, so moving
    // an entry in that table means changing the index here. Item 1 of entry 17, for example, gives
    // row 151, "No, go back."
    if (d == &MenuDialogTable[0] && item <= 2) return 147 + item;
    if (d == &MenuDialogTable[17] && item <= 1) return 150 + item;
    if (d == &MenuDialogTable[20] && item <= 1) return 152 + item;
    // The item is not limited here, but only item 0 has a text: item 1 would give row 155, which
    // GetDialogHelpText answers with null.
    if (d == &MenuDialogTable[21]) return 154 + item;
    return -1;
}

// Popup --------------------------------------------------------------------------------------------------

MenuPopupRecord* PopupOf(Task* task) {
    // Null both for a task without work and for one whose record has been released, so callers
    // need only the one test.
    return task != nullptr && task->work != nullptr ? static_cast<MenuPopupRecord*>(task->work->user0.p)
                                                    : nullptr;
}

// Can be called repeatedly: the flag lets only the first call after setup release anything. That
// matters because both the close request and the destructor come through here. The window is
// detached before the buffer it was set up on is freed.
void ClosePopupWindow(MenuPopupRecord* p) {
    if (!p->windowOpen) return;
    MSGC_CloseDetach(&p->window);
    GameFree(p->buffer);
    p->buffer = nullptr;
    p->windowOpen = false;
}

// Also covers a popup freed while still open, whose window and buffer are released here. The
// record was built by placement new in game heap memory, so its destructor is called by hand
// before the memory is returned.
void MenuPopupDestructor(Task* task) {
    if (MenuPopupRecord* p = PopupOf(task)) {
        ClosePopupWindow(p);
        p->~MenuPopupRecord();
        GameFree(p);
        task->work->user0.p = nullptr;
    }
}

void DrawPopup(MenuPopupRecord* p) {
    const MessageWindow& w = p->window;
    const float textW = static_cast<float>(w.width);
    const float textH = static_cast<float>(w.height);
    // The window is drawn at its text's own pixel size; where the picture is narrower than the window and
    // its frame (a 4:3 picture under 572 pixels wide), text and frame shrink together to fit.
    const float fit = MenuPopupFit(textW);
    const float scale = p->scale * fit;
    float left, top, right, bottom;
    // In mode 1 the position is the centre and the popup grows outward from it; otherwise it is
    // the top-left corner and the popup grows right and down. Text 540 wide centred on 320 at
    // scale 0.5 spans 185 to 455.
    if (p->text.mode == 1) {
        left = p->text.x - textW / 2.0f * scale;
        right = p->text.x + textW / 2.0f * scale;
        top = p->text.y - textH / 2.0f * scale;
        bottom = p->text.y + textH / 2.0f * scale;
    } else {
        left = p->text.x;
        top = p->text.y;
        right = p->text.x + textW * scale;
        bottom = p->text.y + textH * scale;
    }
    // The window keeps its offset from the screen centre in back-buffer pixels.
    const float dx = -320.0f + 320.0f * Sx();
    // With a screen scale of 2 the shifts are 320 and 240, so the point (320, 240) lands on (640,
    // 480), the centre of the larger picture, while the popup keeps its pixel size.
    const float dy = -240.0f + 240.0f * Sy();
    SetSprite2DColors(0xC0002E67u, 0xC0117BFFu, 0xC0002E67u, 0xC0117BFFu);
    // The border follows the fit but not the opening scale, so it keeps its thickness while the
    // popup grows or shrinks.
    DrawWindowFrame(left - kPopupFrameX * fit + dx, top - kPopupFrameY * fit + dy, p->text.depth + 10.0f,
                    (right - left) + 2.0f * kPopupFrameX * fit, (bottom - top) + 2.0f * kPopupFrameY * fit);
    // While the popup grows or shrinks only the frame is drawn. The text waits for full scale, and
    // shrinking starts after its window has been released.
    if (p->scale < 1.0f || !MSGC_HasTexture(&w)) return;
    // The texture can be larger than the text, so only the used part is mapped: 540 of 1024 texels
    // gives a u1 of about 0.53.
    const float u1 = textW / static_cast<float>(w.textureWidth);
    const float v1 = textH / static_cast<float>(w.textureHeight);
    const float rhw = 1.0f / p->text.depth;
    const TexturedVertex2D quad[4] = {{left + dx, top + dy, rhw, 0.0f, 0.0f, kWhite},
                                      {left + dx, bottom + dy, rhw, 0.0f, v1, kWhite},
                                      {right + dx, top + dy, rhw, u1, 0.0f, kWhite},
                                      {right + dx, bottom + dy, rhw, u1, v1, kWhite}};
    DrawTexturedPolygon2DNoFog(quad, 4, static_cast<int32_t>(w.textureIndex), 1);
}

// Advances the state by one step and then draws with the new scale. The shown state has no step of
// its own and lasts until CloseMenuPopup changes it.
void MenuPopupExec(Task* task) {
    MenuPopupRecord* p = PopupOf(task);
    if (p == nullptr) return;
    switch (p->state) {
    case kPopupGrowing:
        p->scale += p->scaleStep;
        // Clamped to exactly 1 because DrawPopup shows the text only when the scale is not below
        // 1.
        if (p->scale >= 1.0f) {
            p->scale = 1.0f;
            p->state = kPopupShown;
        }
        break;
    case kPopupShrinking:
        p->scale -= p->scaleStep;
        // At 0 nothing is drawn any more; the task itself goes on the next exec, in the finished
        // state.
        if (p->scale <= 0.0f) {
            p->scale = 0.0f;
            p->state = kPopupFinished;
        }
        break;
    case kPopupFinished:
        DestroyTask(task);
        ClosePopupWindow(p);
        break;
    default:
        break;
    }
    if (p->scale > 0.0f) DrawPopup(p);
}

} // namespace

// Trial and character drawing ------------------------------------------------------------------------------

void DrawTrialPanel(float x, float y, float depth, int32_t kind) {
    // This render state is changed for the panel alone and put back at the end, so an early return
    // added in between would leak the change into later drawing.
    const int32_t saved = GetDeviceRenderState(3);
    SetDeviceRenderState(3, 0);
    SetSprite2DColor(kWhite);
    Put("ava_trialactsel", 8, 0, x, y, depth, 1.312f, 1.312f);
    SetSprite2DColors(0xFFFF8800u, 0xFFFFFF00u, 0xFFFF8800u, 0xFFFFFF00u);
    // Each layer is placed 0.3 lower in depth than the one before, so no two layers share a depth.
    Put("ava_trialactsel", 7, 0, x, y, depth - 0.3f, 1.281f, 1.281f);
    SetSprite2DColor(kWhite);
    // Any kind other than 0 and 1 uses sprite 6.
    Put("ava_trialactsel",
        kind == 0   ? 4
        : kind == 1 ? 5
                    : 6,
        0, x + 169.0f, y + 7.0f, depth - 0.6f, 1.203f, 1.203f);
    Put("ava_trialactsel", 3, 0, x + 5.0f, y + 24.0f, depth - 0.9f, 1.375f, 1.375f);
    SetDeviceRenderState(3, saved);
}

void DrawCharacterNamePlate(int32_t character, uint32_t colour, float x, float y, float depth) {
    SetSprite2DColor(colour);
    // Character 6 has its own name sprites only in the trial selects. In other modes it takes
    // sprite 6 of the ordinary set like any other character.
    if (character == kMetalCharacter && MenuMode() == kTrialMenuMode) {
        if (Japanese())
            Put("metal_chnam", 0, 0, x, y, depth, 0.81f, 0.8f);
        else
            Put("metal_chnam", 1, 0, x + 5.0f, y, depth, 0.78f, 0.78f);
        return;
    }
    const auto sprite = static_cast<uint32_t>(character);
    if (Japanese())
        Put("b_chnam", sprite, 0, x, y, depth, 1.0f, 1.0f);
    else
        Put("b_chnam", sprite, 0, x + 5.0f, y, depth, 0.78f, 0.78f);
}

void DrawCharacterNameSmall(int32_t character, uint32_t colour, float x, float y, float depth, float scaleX,
                            float scaleY) {
    SetSprite2DColor(colour);
    // The small name has a single sprite for character 6 in the trial selects, with no language
    // choice here.
    if (character == kMetalCharacter && MenuMode() == kTrialMenuMode)
        Put("metal_chnam", 2, kCentre, x, y, depth, scaleX, scaleY);
    else
        Put("m_chnam", static_cast<uint32_t>(character), kCentre, x, y, depth, scaleX, scaleY);
}

void DrawCharacterNameText(int32_t character, uint32_t colour, float x, float y, float depth, float scaleX,
                           float scaleY) {
    SetSprite2DColor(colour);
    // Here the language matters only for the trial name of character 6; the ordinary set is
    // indexed by character alone.
    if (character == kMetalCharacter && MenuMode() == kTrialMenuMode)
        Put("metal_chnam", Japanese() ? 3 : 4, kCentre, x, y, depth, scaleX, scaleY);
    else
        Put("tx_chnam", static_cast<uint32_t>(character), kCentre, x, y, depth, scaleX, scaleY);
}

// Numbers and times --------------------------------------------------------------------------------------

int32_t CountDigits(uint32_t n) {
    // Starts at 1 so that 0 counts as one digit; the largest possible result is 10.
    int32_t digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

// Works from the units digit leftwards, so the number is right-aligned in count places and digits
// beyond them are dropped: 123 in two places gives 23. The output needs room for count entries.
// For 45 in three places with x 10 and step 18, the 5 goes to 46 and the 4 to 28; padding adds a 0
// at 10.
int32_t LayoutDigits(uint32_t n, int32_t count, bool pad, float x, float step, PlacedDigit* out) {
    int32_t written = 0;
    float pen = x + static_cast<float>(count - 1) * step;
    for (int32_t i = 0; i < count; ++i) {
        // A number always shows its units digit, so an unpadded 0 reads "0" rather than nothing.
        if (pad || n != 0 || i == 0) {
            // Once n has reached 0 it stays 0, so only leading places are ever skipped; the 0
            // inside 105 is still written.
            out[written++] = {static_cast<int32_t>(n % 10), pen};
            pen -= step;
        }
        n /= 10;
    }
    return written;
}

void DrawDigitsWide(uint32_t n, int32_t count, bool pad, float x, float y, float depth, float step) {
    if (count <= 0) return;
    // The clamp comes before the layout, so a larger count is treated as ten places and the units
    // digit sits nine steps from x.
    count = std::min(count, kDigitRoom);
    int32_t w = 0;
    // The spacing is the width of the 0 digit's own texture, with step as a multiplier on it, so
    // it follows the artwork.
    GetTextureSize(GetMenuTexList("ava_suuji"), 1, &w, nullptr);
    PlacedDigit digits[kDigitRoom];
    const int32_t placed = LayoutDigits(n, count, pad, x, static_cast<float>(w) * step, digits);
    DrawPlaced("ava_suuji", digits, placed, y, depth, 1.0f, 1.0f, false);
}

void DrawNumberWide(uint32_t n, float x, float y, float depth) {
    // The count is exactly the number's length, so padding adds no zeros and x is the centre of
    // the leading digit.
    DrawDigitsWide(n, CountDigits(n), true, x, y, depth, 1.0f);
}

void DrawDigits16(uint32_t n, int32_t count, bool pad, float x, float y, float depth, float scaleX,
                  float scaleY) {
    if (count <= 0) return;
    count = std::min(count, kDigitRoom);
    PlacedDigit digits[kDigitRoom];
    const int32_t placed = LayoutDigits(n, count, pad, x, kDigit16Step, digits);
    DrawPlaced("ava_new16no", digits, placed, y, depth, scaleX, scaleY, true);
}

void DrawNumber16(uint32_t n, float x, float y, float depth, float scaleX, float scaleY) {
    DrawDigits16(n, CountDigits(n), true, x, y, depth, scaleX, scaleY);
}

void TimeCentisFields(const TimeTriple& time, uint32_t out[3]) {
    out[0] = time.minutes;
    out[1] = time.seconds;
    // Multiplied before dividing, since integer division first would turn every value below 60
    // into 0. 30 frames become 50 and 59 become 98, which still fits two digits.
    out[2] = static_cast<uint32_t>(time.frames) * 100 / 60;
}

void DrawTimeCentis(const TimeTriple& time, float x, float y, float depth) {
    DrawTime(time, true, x, y, depth);
}

void DrawTimeFrames(const TimeTriple& time, float x, float y, float depth) {
    DrawTime(time, false, x, y, depth);
}

// Marks and background -----------------------------------------------------------------------------------

void DrawEmblemMark(float x, float y, float depth) {
    SetSprite2DColor(kWhite);
    Put("ava_emblem", 0, kCentre, x, y, depth, 1.0f, 1.0f);
}

void DrawEmblemMarkDim(float x, float y, float depth) {
    SetSprite2DColor(kWhite);
    Put("ava_emblem", 2, kCentre, x - 2.0f, y, depth, 1.0f, 1.0f);
}

void DrawMenuArrow(int32_t mirrored, float x, float y, float depth) {
    // Mirroring changes the anchor as well as the flip, and both pieces of the arrow use the same
    // pair so that they stay aligned.
    const uint32_t anchor = mirrored != 0 ? 7 : 1;
    const uint32_t flip = mirrored != 0 ? kSpriteFlipV : 0;
    SetSprite2DColor(kWhite);
    Put("ava_san", 1 | flip, anchor, x, y, depth, 1.0f, 1.0f);
    Put("ava_san", 0 | flip, anchor, x, y, depth - 0.3f, 1.0f, 1.0f);
}

void DrawMenuBackground(float depth) {
    // The background picture set: the four 256-pixel quarters of "ava_back" from the top-left corner and
    // the left half of the set again beyond them, so that the 640 x 480 screen is covered; scaled with
    // the screen as the menus' other sprites are.
    static constexpr SpriteGroupEntry kBackground[] = {{0, 0, 0},   {1, 256, 0},   {0, 512, 0},
                                                       {2, 0, 256}, {3, 256, 256}, {2, 512, 256}};
    // The 6 has to match the number of entries above. Three columns and two rows of 256 make 768 x
    // 512, so the picture runs past the right and bottom edges.
    static constexpr SpriteGroup kGroup = {6, kBackground};
    SetTexList(GetMenuTexList("ava_back"));
    SetSprite2DColor(kWhite);
    DrawSpriteGroup(&kGroup, 0.0f, 0.0f, depth, Sx(), Sy());
}

// Help lines ---------------------------------------------------------------------------------------------

const char* GetDialogHelpText(int32_t row, int32_t language) {
    // Also turns away the -1 that HelpRow gives for a dialog without help.
    if (row < kFirstHelpRow || row >= kFirstHelpRow + kHelpRows) return nullptr;
    if (language < 0 || language >= 5) language = 1;
    return kHelpTexts[row - kFirstHelpRow][language];
}

void ShowDialogHelpText(const DialogDrawInfo* info) {
    // Without draw info the first item's help is used.
    const int32_t row = HelpRow(GetDialogRecord(), info != nullptr ? info->cursor : 0);
    const char* text = GetDialogHelpText(row, HelpLanguage());
    // Leaves before the message window is touched, so a dialog without help neither creates it nor
    // changes its text.
    if (text == nullptr) return;
    CreateMessageWindow();
    ShowMessageWindowText(text);
}

void ShowFileDialogHelpText(const DialogDrawInfo* info) {
    // The icon is drawn whatever the cursor is; only the text depends on which answer is chosen.
    DrawDeleteDialogIcon(info);
    if (info == nullptr || info->cursor > 1) return;
    CreateMessageWindow();
    ShowMessageWindowText(kFileDialogTexts[info->cursor][HelpLanguage()]);
}

// Popup --------------------------------------------------------------------------------------------------

Task* CreateMenuPopup(int32_t level, const MenuPopupText* text) {
    // Returns null when there is no text, or when the task, the record or the buffer cannot be
    // had. On success the task owns both allocations.
    if (text == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, level, MenuPopupExec);
    if (task == nullptr) return nullptr;
    auto* p = static_cast<MenuPopupRecord*>(GameMalloc(sizeof(MenuPopupRecord)));
    if (p == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    // The record is initialised before the destructor is attached, because the destructor reads
    // its window flag and buffer.
    new (p) MenuPopupRecord{};
    task->work->user0.p = p;
    task->destructor = MenuPopupDestructor;
    // Keeps the position, mode and depth for drawing. The lines are rendered into the texture
    // below, so drawing does not go back to them.
    p->text = *text;
    p->scaleStep = kPopupScaleStep;
    // Each popup owns a buffer the size its window's texture will have.
    const int32_t lines = std::max(text->lineCount, 0);
    const int32_t height = lines * kGlyphSize;
    // Doubles from 8 until the text fits, stopping at 512: a height of 60 gives 64.
    int32_t textureHeight = 8;
    while (textureHeight < 512 && textureHeight < height)
        textureHeight *= 2;
    // Two bytes per pixel plus 32 extra, always at the full 1024 width, so the widening below can
    // reuse the buffer. A texture height of 64 comes to 131104 bytes.
    const size_t bytes = size_t{kPopupTextureWidth} * static_cast<size_t>(textureHeight) * 2 + 32;
    p->buffer = GameMalloc(bytes);
    if (p->buffer == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    // This first setup is needed before the lines can be measured, since measuring works on a
    // window.
    MSGC_SetupWindow(&p->window, static_cast<int32_t>(text->x), static_cast<int32_t>(text->y), kPopupWidth,
                     height, text->colour, p->buffer);
    // A line wider than the window (a long notice in a wide font) widens it, up to its texture's width,
    // rather than being cut off; the drawing then shrinks the whole popup where the picture is narrower.
    int32_t widest = kPopupWidth;
    for (int32_t i = 0; i < lines && text->lines != nullptr; ++i)
        if (text->lines[i] != nullptr)
            widest = std::max(widest, MSGC_MeasureLine(&p->window, text->lines[i]));
    // Sets up the same window again on the same buffer. It has to happen before any text is put
    // in, and the width is capped at what the buffer was sized for.
    if (widest > kPopupWidth)
        MSGC_SetupWindow(&p->window, static_cast<int32_t>(text->x), static_cast<int32_t>(text->y),
                         std::min(widest, kPopupTextureWidth), height, text->colour, p->buffer);
    // From here on ClosePopupWindow has something to release.
    p->windowOpen = true;
    for (int32_t i = 0; i < lines && text->lines != nullptr; ++i) {
        MSGC_PutString(&p->window, text->lines[i]);
        MSGC_NewLine(&p->window);
    }
    // Comes after the last line, so that the texture holds the whole text.
    MSGC_BuildTexture(&p->window);
    return task;
}

int32_t CloseMenuPopup(Task* task) {
    MenuPopupRecord* p = PopupOf(task);
    // A popup that is still growing or already closing refuses with 0, so a caller that must close
    // it has to ask again until it gets 1.
    if (p == nullptr || p->state != kPopupShown) return 0;
    p->state = kPopupShrinking;
    // The text's memory is given back at once rather than after the animation, as the shrinking
    // popup draws only its frame.
    ClosePopupWindow(p);
    return 1;
}

float MenuPopupFit(float textWidth) {
    // Counts the frame border and the screen margin on both sides, 48 pixels in all. Text 1024
    // wide needs 1072, so a 640-pixel picture gives a fit of about 0.6; where there is room enough
    // the result is 1 and nothing is enlarged.
    const float needed = textWidth + 2.0f * (kPopupFrameX + kPopupScreenMargin);
    const float room = 640.0f * Sx();
    return needed > room && needed > 0.0f ? room / needed : 1.0f;
}

MenuPopupRecord* GetMenuPopupRecord(Task* task) {
    return PopupOf(task);
}

float WrapAngle2Pi(float angle) {
    constexpr float kTwoPi = 6.2831855f;
    float a = std::fmod(angle, kTwoPi);
    // fmod keeps the sign of its input, so a negative remainder is moved up by one turn: -1
    // becomes about 5.28.
    if (a < 0.0f) a += kTwoPi;
    return a;
}
