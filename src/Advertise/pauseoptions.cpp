/*
 * Runs one pause sub-screen per frame. PauseMenu dispatches on the screen number in g_menu, and
 * that screen's function first draws with the cursor as it stands, then reads port 0's input, so a
 * move or a change of screen shows on the next frame. Go makes most of the transitions, since
 * every list shares the one cursor. The camera dialog keeps its own state in g_camera and writes
 * the setting only on confirm. EndFrame must run once per frame: PauseMenu calls it, except where
 * the camera dialog or EndCreditsScreen has already done so.
 */
#include "Advertise/pauseoptions.h"

#include "Advertise/frontend.h"
#include "Advertise/menuquery.h"
#include "Advertise/msgwindow.h"
#include "Advertise/pausemenu.h"
#include "collection/picturefile.h"
#include "collection/staffroll.h"
#include "collision/camerastate.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "music.h"
#include "objects/spritepool.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "orv/ORVFileStream.h"
#include "pad.h"
#include "render/font.h"
#include "render/quads.h"
#include "render/texreplace.h"
#include "render/tippictures.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"
#include "vy/vy_direct3d_texture.h"

#include <cmath>
#include <string>

namespace {

constexpr uint32_t kConfirm = 0x04 | 0x08;
constexpr uint32_t kCancel = 0x02;
constexpr uint32_t kUp = 0x10, kDown = 0x20, kLeft = 0x40, kRight = 0x80;
constexpr int32_t kSeMove = 1, kSeDecide = 3;

constexpr int32_t kFrameBox = 8;
constexpr int32_t kItemX = 240;

// Labels of the pause sprites.
constexpr int32_t kLabelCameraFixed = 11, kLabelCameraFree = 12;
constexpr int32_t kLabelBack = 21, kLabelControls = 22, kLabelSettings = 23, kLabelCredits = 24;
constexpr int32_t kLabelVibration = 31, kLabelMessages = 32;
constexpr int32_t kLabelVibrationOn = 34, kLabelVibrationOff = 35;
constexpr int32_t kLabelMessagesOn = 41, kLabelMessagesOff = 42;

// These are cursor positions in the order the items are drawn. The back item has to stay the
// highest, because its number is passed to UpDown as the wrap limit.
enum : int32_t { kOptCamera = 0, kOptControls = 1, kOptSettings = 2, kOptCredits = 3, kOptBack = 4 };
enum : int32_t { kSetVibration = 0, kSetMessages = 1, kSetBack = 2 };

// The vibration test: both motors at 30000 for half a second.
constexpr int32_t kTestStrength = 30000;
constexpr double kTestMs = 500.0;

// The meaning of cursor depends on screen: 1 is the controls item on the options screen but the
// "off" choice in the vibration dialog. Closing clears open alone; screen and cursor keep old
// values until the next opening resets them.
struct OptionsState {
    uint8_t open = 0;
    int32_t screen = PauseScreenOptions;
    int32_t cursor = 0;
};
OptionsState g_menu;

// value is the highlighted choice, 0 for fixed and 1 for free. It is a working copy, so cancelling
// leaves the real camera flag as it was.
struct CameraDialogState {
    uint8_t open = 0;
    int32_t value = 0;
};
CameraDialogState g_camera;

// Owned here. Filled on entering the controls screen and freed on cancelling out of it; a slot
// that is already filled is skipped by the next load.
RenderTexture* g_controllerPictures[ControllerPictureCount] = {};

constexpr const char* kLanguageSuffix[6] = {"jp", "en", "fr", "es", "de", "it"};
constexpr const char* kPicturePrefix[ControllerPictureCount] = {"Button_Assign_", "dinput_Button_Assign_",
                                                                "keyboard_Button_Assign_"};

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Anything outside 0..5 becomes 1, which keeps the result a valid index into kLanguageSuffix.
int32_t StartupLanguage() {
    const int32_t language = GetScreenSettings().language;
    return language >= 0 && language <= 5 ? language : 1;
}

float BackW() {
    return static_cast<float>(GetScreenSettings().backBufferWidth);
}
float BackH() {
    return static_cast<float>(GetScreenSettings().backBufferHeight);
}

bool ConfirmPressed() {
    return CheckPadPressed(0, kConfirm) != 0;
}
bool CancelPressed() {
    return CheckPadPressed(0, kCancel) != 0;
}
// Gives the whole word of newly pressed buttons, not just the directions, so callers mask out the
// bits they want.
uint32_t Directions() {
    return PortPads[0].pressed;
}

void Sound(int32_t id) {
    PlaySE(id, nullptr, 1, 0);
}

// Call once per paused frame, after all drawing. A path that has already called it must make
// PauseMenu return without reaching its own call.
void EndFrame() {
    TaskDisplayAll();
    DrawSpriteTasks();
}

void Go(int32_t screen, int32_t cursor) {
    g_menu.screen = screen;
    g_menu.cursor = cursor;
}

// Moves the cursor over items 0..last with wrap on down and up (one sound for the move).
void UpDown(int32_t last) {
    // Down is tested first, so down and up together move down. With last = 4, down from 4 gives 5
    // > 4 and wraps to 0; up from 0 gives -1 and wraps to 4.
    const uint32_t d = Directions();
    if (d & kDown) {
        Sound(kSeMove);
        g_menu.cursor = g_menu.cursor + 1 > last ? 0 : g_menu.cursor + 1;
    } else if (d & kUp) {
        Sound(kSeMove);
        g_menu.cursor = g_menu.cursor - 1 < 0 ? last : g_menu.cursor - 1;
    }
}

// The box is tinted half-transparent blue through the material colour, which is then put back to
// white so that the items drawn next do not take the tint. The blend modes and the texture list
// stay set on return.
void WindowBox(float x, float y, float scaleX, float scaleY) {
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetTexList(GetPauseSpriteList());
    SetMaterialARGB(0.5f, 0.0f, 0.0f, 1.0f);
    DrawPauseSprite(kFrameBox, x, y, scaleX, scaleY);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
}

// The two-choice window the camera, vibration and message dialogs share.
void DrawChoices(int32_t first, int32_t second, int32_t cursor) {
    // The highlighted choice comes in as a parameter because the camera dialog keeps it in
    // g_camera.value, while the other two dialogs use g_menu.cursor.
    WindowBox(112.0f, 224.0f, 26.0f, 4.0f);
    DrawPauseItem(first, 144, 240, cursor == 0);
    DrawPauseItem(second, 336, 240, cursor == 1);
    ResetMaterialColor();
    DrawPausePromptBar();
}

// Controller pictures ---------------------------------------------------------------------------------

std::string PictureFile(int32_t slot, int32_t language) {
    // Slot 1 with language 2 gives system\Option\dinput_Button_Assign_fr.dds. Both indexes must
    // already be in range.
    return std::string("system\\Option\\") + kPicturePrefix[slot] + kLanguageSuffix[language] + ".dds";
}

// The replacement table's key of a file: the path without its extension, separators as '_'.
std::string ReplacementKey(const std::string& path) {
    // For example, system\Option\Button_Assign_en.dds becomes system_Option_Button_Assign_en. A
    // path without a dot would be kept whole.
    std::string key = path.substr(0, path.rfind('.'));
    for (char& c : key)
        if (c == '\\') c = '_';
    return key;
}

// Each slot loads on its own: a failure leaves that slot null and the others unaffected, and it is
// tried again the next time the controls screen is entered.
void LoadControllerPictures() {
    const int32_t language = StartupLanguage();
    for (int32_t slot = 0; slot < ControllerPictureCount; ++slot) {
        if (g_controllerPictures[slot] != nullptr) continue;
        const std::string path = PictureFile(slot, language);
        ORVFileStream file;
        // An empty file counts as a missing one.
        if (!file.Load(path) || file.GetSize() == 0) continue;
        auto* texture = new RenderTexture();
        if (!texture->Create(file.GetData(), TextureKind::kTexture2D, file.GetSize(), RenderFormat::kUnknown,
                             1, 0)) {
            delete texture;
            continue;
        }
        // The slot is filled before the replacement call, which works through the slot's address.
        // That call also reads the file's bytes, so it has to come while file is still in scope.
        g_controllerPictures[slot] = texture;
        ReplaceTextureImage(&g_controllerPictures[slot], file.GetData(), file.GetSize(),
                            ReplacementKey(path).c_str(), language);
    }
}

void ReleaseControllerPictures() {
    for (RenderTexture*& picture : g_controllerPictures) {
        // The replacement was set up with the slot's address, so it is undone while the slot still
        // holds its picture, and only then is the picture released. EndCreditsScreen keeps the
        // same order for the credits strip.
        RestoreReplacedTexture(&picture);
        ReleasePicture(picture);
    }
}

bool AllBytes(const DeviceGuid& guid, uint8_t b) {
    for (uint8_t x : guid)
        if (x != b) return false;
    return true;
}

// Screens ---------------------------------------------------------------------------------------------

void OptionsFrame() {
    WindowBox(208.0f, 85.0f, 14.0f, 16.0f);
    DrawPauseTitle(0);
    const int32_t c = g_menu.cursor;
    // The label shows the setting in force, not what confirming would do: flag 0 reads as fixed,
    // anything else as free.
    DrawPauseItem(GetCameraOptionFlag() == 0 ? kLabelCameraFixed : kLabelCameraFree, kItemX, 98,
                  c == kOptCamera);
    DrawPauseItem(kLabelControls, kItemX, 148, c == kOptControls);
    DrawPauseItem(kLabelSettings, kItemX, 198, c == kOptSettings);
    DrawPauseItem(kLabelCredits, kItemX, 248, c == kOptCredits);
    DrawPauseItem(kLabelBack, kItemX, 298, c == kOptBack);
    DrawPausePromptBar();
    DrawPauseTipsStrip(TipsScreenOptions, c);
    // Confirm is tested before cancel and cancel before the directions, so a frame carries out one
    // action at most.
    if (ConfirmPressed()) {
        Sound(kSeDecide);
        switch (c) {
        case kOptCamera:
            // The dialog is only opened here and draws from the next frame on. The cursor is left
            // alone, so it is still on the camera item when the dialog closes.
            PauseCameraOptionDialog(kCameraDialogOpen);
            g_menu.screen = PauseScreenCamera;
            break;
        case kOptControls:
            // Loading happens here, once, because ControlsFrame only reads the slots.
            LoadControllerPictures();
            Go(PauseScreenControls, 0);
            break;
        case kOptSettings:
            Go(PauseScreenSettings, 0);
            break;
        case kOptCredits:
            // Must run before the screen changes, since the roll's first frame already reads the
            // credits state.
            CreditsScreen();
            Go(PauseScreenCredits, 0);
            break;
        default:
            // PauseMenu still ends this frame and returns 1; the next call finds the menu closed
            // and returns 0.
            g_menu.open = 0;
            break;
        }
    } else if (CancelPressed()) {
        Sound(kSeDecide);
        g_menu.open = 0;
        g_menu.cursor = 0;
    } else {
        UpDown(kOptBack);
    }
}

void ControlsFrame() {
    // The device id picks the picture: all bytes 0x00 mean the keyboard, all 0x11 the pad, and any
    // other id DirectInput. It is read again each frame, so the picture follows a change of device
    // while the screen is up.
    int32_t slot = ControllerPictureDirectInput;
    if (AllBytes(LastInputDeviceGuid, 0x00)) slot = ControllerPictureKeyboard;
    if (AllBytes(LastInputDeviceGuid, 0x11)) slot = ControllerPicturePad;
    RenderTexture* picture = g_controllerPictures[slot];
    if (picture != nullptr) {
        // Scales from 640 x 480 to the back buffer; 1280 x 960 gives 2 for both. The picture fills
        // the screen from the top left 920 x 690 part of a 1024 x 1024 texture.
        const float sx = BackW() / 640.0f, sy = BackH() / 480.0f;
        QueueScreenQuad(0, 0, static_cast<int32_t>(640.0f * sx), static_cast<int32_t>(480.0f * sy), 0.01f,
                        picture, 0.0f, 0.0f, 920.0f / 1024.0f, 690.0f / 1024.0f, kOpaqueWhite);
        RenderTexture* buttons = GetTipPicture(kTipPictureButtons);
        PausePromptRect cancel, back;
        if (buttons != nullptr && GetPausePromptRect(kPromptRectCancel, &cancel) &&
            GetPausePromptRect(kPromptRectBackWord, &back)) {
            // Both pieces share one top edge, placed so that the button ends at y 460. The button
            // starts at x 360 and the word is right-aligned to end at 340, so the gap stays 20
            // units however long the word is in each language.
            const float top = 460.0f - cancel.height;
            auto piece = [&](const PausePromptRect& r, float left) {
                constexpr float side = kPausePromptPictureSide;
                QueueScreenQuad(static_cast<int32_t>(left * sx), static_cast<int32_t>(top * sy),
                                static_cast<int32_t>(r.width * sx), static_cast<int32_t>(r.height * sy),
                                0.01f, buttons, r.u / side, r.v / side, (r.u + r.width) / side,
                                (r.v + r.height) / side, kOpaqueWhite);
            };
            piece(cancel, 360.0f);
            piece(back, 340.0f - back.width);
        }
    }
    // Kept outside the picture test, so the screen can still be left when its picture did not
    // load.
    if (CancelPressed()) {
        Sound(kSeDecide);
        Go(PauseScreenOptions, kOptControls);
        ReleaseControllerPictures();
    }
}

void SettingsFrame() {
    WindowBox(208.0f, 85.0f, 14.0f, 9.0f);
    DrawPauseTitle(0);
    const int32_t c = g_menu.cursor;
    DrawPauseItem(kLabelVibration, kItemX, 98, c == kSetVibration);
    DrawPauseItem(kLabelMessages, kItemX, 138, c == kSetMessages);
    DrawPauseItem(kLabelBack, kItemX, 178, c == kSetBack);
    DrawPausePromptBar();
    DrawPauseTipsStrip(TipsScreenSettings, c);
    if (ConfirmPressed()) {
        Sound(kSeDecide);
        // Each dialog opens on the choice in force. Choice 0 is "on" in both, so enabled vibration
        // starts at 0, while messages switched off start at 1.
        if (c == kSetVibration)
            Go(PauseScreenVibration, VibrationEnabled != 0 ? 0 : 1);
        else if (c == kSetMessages)
            Go(PauseScreenMessages, GetMessageTextOff() ? 1 : 0);
        else
            Go(PauseScreenOptions, kOptSettings);
    } else if (CancelPressed()) {
        Sound(kSeDecide);
        Go(PauseScreenOptions, kOptSettings);
    } else {
        UpDown(kSetBack);
    }
}

// Left and right wrap over the two choices and always sound.
void LeftRight() {
    // With two choices either direction swaps them: right from 1 gives 2 > 1 and wraps to 0, left
    // from 0 gives -1 and wraps to 1.
    const uint32_t d = Directions();
    if (d & kRight) {
        Sound(kSeMove);
        g_menu.cursor = g_menu.cursor + 1 > 1 ? 0 : g_menu.cursor + 1;
    } else if (d & kLeft) {
        Sound(kSeMove);
        g_menu.cursor = g_menu.cursor - 1 < 0 ? 1 : g_menu.cursor - 1;
    }
}

void VibrationFrame() {
    DrawChoices(kLabelVibrationOn, kLabelVibrationOff, g_menu.cursor);
    if (ConfirmPressed()) {
        Sound(kSeDecide);
        // Choosing "on" also starts the test vibration, even if vibration was on already.
        // Cancelling leaves the setting as it was.
        if (g_menu.cursor == 0) {
            VibrationEnabled = 1;
            ControllerManager::GetInstance()->GetActiveController()->VibrateTimed(kTestStrength,
                                                                                  kTestStrength, kTestMs);
        } else {
            VibrationEnabled = 0;
        }
        Go(PauseScreenSettings, kSetVibration);
    } else if (CancelPressed()) {
        Sound(kSeDecide);
        Go(PauseScreenSettings, kSetVibration);
    } else {
        LeftRight();
    }
}

void MessagesFrame() {
    DrawChoices(kLabelMessagesOn, kLabelMessagesOff, g_menu.cursor);
    if (ConfirmPressed()) {
        Sound(kSeDecide);
        // The two settings run in opposite senses: choice 1 sets the text-off flag, and
        // SubtitleOption then becomes 0. Both must change together.
        SetMessageTextOff(g_menu.cursor == 1);
        SubtitleOption = GetMessageTextOff() ? 0 : 1;
        Go(PauseScreenSettings, kSetMessages);
    } else if (CancelPressed()) {
        Sound(kSeDecide);
        Go(PauseScreenSettings, kSetMessages);
    } else {
        LeftRight();
    }
}

// Credits ---------------------------------------------------------------------------------------------

constexpr float kLineUnits = 52.0f;
constexpr float kLineStep = 32.0f, kFirstLine = 20.0f;
constexpr float kScrollStep = 8.0f;
constexpr float kEndPictureW = 415.0f, kEndPictureH = 270.0f;
constexpr float kEndPictureRise = 2.0f;
constexpr int32_t kCreditsEndMs = 4999, kFadeStartMs = 2999, kFadeStepMs = 12;
constexpr float kCreditsDepth = 0.02f, kStripDepth = 0.01f;
constexpr uint32_t kHeadingColour = 0xFFFFFF80u;
constexpr uint32_t kAlphaStep = 0x02000000u;
constexpr uint32_t kAlphaMask = 0xFF000000u;

int32_t NowMs() {
    return IndicatorClockMs();
}

// The end picture fades out and the fade colour in, two alpha steps at a time, each stopping at its end.
void FadeStep(CreditsState& c) {
    // Only the top byte changes; the colour bits are kept. The limits stop the alpha from wrapping
    // round: the picture goes 255, 253 ... 3, 1, 0 and the fade colour 0, 2 ... 252, 254, 255.
    const uint32_t pictureAlpha = c.pictureColour >> 24;
    c.pictureColour = (c.pictureColour & ~kAlphaMask) |
                      (pictureAlpha > 2 ? (c.pictureColour & kAlphaMask) - kAlphaStep : 0u);
    const uint32_t fadeAlpha = c.fadeColour >> 24;
    c.fadeColour = (c.fadeColour & ~kAlphaMask) |
                   (fadeAlpha < 253 ? (c.fadeColour & kAlphaMask) + kAlphaStep : kAlphaMask);
}

void DrawCreditsStrip(RenderTexture* strip, float fx, float fy) {
    struct Band {
        float top, bottom;
    };
    // Texel rows of each language's band in the 1024-high strip, indexed by language, with entry 1
    // for unknown ones. The bands are drawn at half height: 128 rows give 64 lines, and language 0
    // has 130 rows, hence its 65.
    static constexpr Band kBands[6] = {{128, 258}, {0, 128}, {256, 384}, {640, 768}, {512, 640}, {382, 510}};
    const int32_t language = GetScreenSettings().language;
    const Band band = language >= 0 && language <= 5 ? kBands[language] : kBands[1];
    const float rows = language == 0 ? 65.0f : 64.0f;
    QueueScreenQuad(0, static_cast<int32_t>(629.0f * fy), static_cast<int32_t>(920.0f * fx),
                    static_cast<int32_t>(rows * fy), kStripDepth, strip, 0.0f, band.top / 1024.0f,
                    920.0f / 1024.0f, band.bottom / 1024.0f, kOpaqueWhite);
}

// One frame of the roll; false when the roll ended in it (its last frame is then already shown).
bool CreditsFrame() {
    CreditsState& c = GetCreditsState();
    const float w = BackW(), h = BackH();
    const float fx = w / 920.0f, fy = h / 690.0f;
    // The extra pixel of width covers the right edge when the scaled width is truncated.
    DrawScreenQuad(0, 0, static_cast<int32_t>(920.0f * fx + 1.0f), static_cast<int32_t>(690.0f * fy),
                   kCreditsDepth, c.backdrop, 0.0f, 0.0f, 916.0f / 1024.0f, 689.0f / 1024.0f, kOpaqueWhite);
    // Length of the roll in back-buffer pixels. It allows 52 of 690 lines per entry where the text
    // takes 32 of 480, which is 46 of 690, so the text is well off the screen before the end
    // picture's turn comes.
    const float total =
        static_cast<float>(static_cast<int32_t>(static_cast<float>(c.lines.size()) * kLineUnits * fy));
    // scroll falls from frame to frame. With 100 lines on a 690-high buffer total is 5200, so text
    // is handled while scroll is above -5840 and the end picture once it is below.
    if (-total < c.scroll + 640.0f) {
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const std::u16string& line = c.lines[i];
            // A leading '*' marks a heading: it is cut off and the line drawn in the heading
            // colour. An empty line draws nothing but still takes up its row, because y is worked
            // out from the index.
            const bool heading = !line.empty() && line[0] == u'*';
            const std::u16string text = heading ? line.substr(1) : line;
            if (text.empty()) continue;
            const auto* units = reinterpret_cast<const uint16_t*>(text.c_str());
            int32_t tw = 0, th = 0;
            MeasureText(units, &tw, &th);
            const float y = std::floor(
                (kLineStep * (static_cast<float>(i) - 1.0f) + kFirstLine) * (h / 480.0f) + c.scroll);
            const float x = std::floor((w - static_cast<float>(tw)) / 2.0f);
            if (y > 0.0f && y < h)
                DrawStringW(static_cast<int32_t>(x), static_cast<int32_t>(y), units,
                            heading ? kHeadingColour : kOpaqueWhite, 1.0f, kCreditsDepth);
        }
    }
    if (-total > c.scroll + 640.0f) {
        const float pw = kEndPictureW * fx, ph = kEndPictureH * fy;
        QueueScreenQuad(static_cast<int32_t>((w - pw) / 2.0f), static_cast<int32_t>(c.pictureTop),
                        static_cast<int32_t>(pw), static_cast<int32_t>(ph), kCreditsDepth, c.endPicture, 0.0f,
                        0.0f, 830.0f / 1024.0f, 540.0f / 1024.0f, c.pictureColour);
        const float centre = (h - ph) / 2.0f;
        // The rise stops on the centre line, so the picture always arrives there.
        if (c.pictureMoving != 0)
            c.pictureTop = c.pictureTop - kEndPictureRise > centre ? c.pictureTop - kEndPictureRise : centre;
        // The exact comparison holds because the rise assigns centre itself as its last step.
        if (c.pictureTop == centre) {
            c.pictureMoving = 0;
            const int32_t now = NowMs();
            // Both clocks start when the picture arrives: firstTime measures the whole hold,
            // secondTime the gap between fade steps. restartTimers sets both to now once more and
            // is then cleared.
            if (c.firstTimeSet == 0) c.firstTime = now, c.firstTimeSet = 1;
            if (c.secondTimeSet == 0) c.secondTime = now, c.secondTimeSet = 1;
            if (c.restartTimers != 0) {
                c.firstTime = c.secondTime = now;
                c.restartTimers = 0;
            }
            const int32_t elapsed = now - c.firstTime;
            // The hold ends at 5000 ms, and the fade starts at 3000 ms. Return at once here, since
            // EndCreditsScreen has released the pictures that the rest of this function would
            // draw.
            if (elapsed > kCreditsEndMs) {
                EndCreditsScreen();
                return false;
            }
            if (elapsed > kFadeStartMs) {
                QueueScreenQuad(0, 0, static_cast<int32_t>(960.0f * fx), static_cast<int32_t>(690.0f * fy),
                                0.0f, nullptr, 0.0f, 0.0f, 1.0f, 1.0f, c.fadeColour);
                // At most one fade step per frame, and at least 13 ms apart, so a high frame rate
                // does not speed up the fade.
                if (now - c.secondTime > kFadeStepMs) {
                    FadeStep(c);
                    c.secondTime = now;
                }
            }
        }
    }
    // Moves 8 pixels per frame whatever the buffer height, and goes on under the end picture,
    // which keeps that phase's condition true.
    c.scroll = std::floor(c.scroll - kScrollStep);
    DrawCreditsStrip(c.strip, fx, fy);
    if (CancelPressed()) {
        EndCreditsScreen();
        return false;
    }
    return true;
}

} // namespace

int32_t PauseMenu(int32_t mode) {
    switch (mode) {
    case kPauseMenuRun:
        break;
    case kPauseMenuClose:
        g_menu.open = 0;
        return 0;
    case kPauseMenuOpen:
        // Opening while already open changes nothing, so the current screen and cursor are kept.
        if (g_menu.open == 0) {
            g_menu.open = 1;
            Go(PauseScreenOptions, 0);
        }
        return 0;
    default:
        return 0;
    }
    if (g_menu.open == 0) return 0;
    switch (g_menu.screen) {
    case PauseScreenOptions:
        OptionsFrame();
        break;
    case PauseScreenControls:
        ControlsFrame();
        break;
    case PauseScreenSettings:
        SettingsFrame();
        break;
    case PauseScreenCredits:
        // False means EndCreditsScreen has already ended this frame; falling through would end it
        // twice.
        if (!CreditsFrame()) return 1;
        break;
    case PauseScreenVibration:
        VibrationFrame();
        break;
    case PauseScreenMessages:
        MessagesFrame();
        break;
    case PauseScreenCamera:
        // The dialog draws and ends its own frames; the one after it closed only shows the scene.
        if (PauseCameraOptionDialog(kCameraDialogRun) == 1) return 1;
        // Reached on the frame after the dialog closed, when its run mode answers 0. The options
        // screen is drawn again from the next frame.
        g_menu.screen = PauseScreenOptions;
        break;
    default:
        break;
    }
    EndFrame();
    return 1;
}

int32_t PauseCameraOptionDialog(int32_t mode) {
    switch (mode) {
    case kCameraDialogOpen:
        if (g_camera.open == 0) {
            g_camera.open = 1;
            // Reduced to 0 or 1 because the highlight and the moves below compare against exactly
            // those two values.
            g_camera.value = GetCameraOptionFlag() != 0 ? 1 : 0;
        }
        return 0;
    case kCameraDialogClose:
        g_camera.open = 0;
        return 0;
    case kCameraDialogRun:
        break;
    default:
        return 0;
    }
    if (g_camera.open == 0) return 0;
    DrawChoices(kLabelCameraFixed, kLabelCameraFree, g_camera.value);
    const uint32_t d = Directions();
    // Unlike LeftRight this does not wrap: pressing towards the side already chosen does nothing
    // and makes no sound.
    if (d & kLeft) {
        if (g_camera.value == 1) {
            Sound(kSeMove);
            g_camera.value = 0;
        }
    } else if (d & kRight) {
        if (g_camera.value == 0) {
            Sound(kSeMove);
            g_camera.value = 1;
        }
    }
    // Cancel is tested first here, the reverse of the other screens, so pressing both buttons
    // leaves the setting unchanged.
    if (CancelPressed()) {
        Sound(kSeDecide);
        g_camera.open = 0;
    } else if (ConfirmPressed()) {
        Sound(kSeDecide);
        SetCameraOptionFlag(g_camera.value);
        g_camera.open = 0;
    }
    // Also runs on the frame that closes the dialog, so that frame still returns 1 and the caller
    // must not end it again.
    EndFrame();
    return 1;
}

// Ends the frame itself, so CreditsFrame must return false straight after calling it. The cursor
// goes back to the credits item.
void EndCreditsScreen() {
    StopMusicStream(0); // stops and releases the credits music; nothing without a stream
    Sound(kSeDecide);
    Go(PauseScreenOptions, kOptCredits);
    CreditsState& c = GetCreditsState();
    ReleasePicture(c.backdrop);
    ReleasePicture(c.endPicture);
    RestoreReplacedTexture(&c.strip);
    ReleasePicture(c.strip);
    EndFrame();
}

PauseOptionsView GetPauseOptionsView() {
    return {g_menu.open != 0, g_menu.screen, g_menu.cursor, g_camera.open != 0, g_camera.value};
}

// A slot outside 0..2 also gives null. The picture stays owned by this code and is released when
// the controls screen is cancelled, so callers should not keep the pointer.
RenderTexture* GetControllerPicture(int32_t slot) {
    return slot >= 0 && slot < ControllerPictureCount ? g_controllerPictures[slot] : nullptr;
}
