/*
 * A private frame loop drives a small state machine that shows still pictures one after another.
 * ShowLogoSequence prepares the render states and then calls StepScreen once per pass; StepScreen
 * looks up the current screen in the tables, compares the time since the phase began with that
 * phase's length, draws, and moves the phase on. Both work on g_logo, which also owns the picture
 * on show, while NowMs supplies the time from either the indicator clock or the pass count. The
 * tables are indexed by g_logo.screen, so StepScreen must not be called again once it has returned
 * false.
 */
#include "render/LogoSequence.h"

#include <algorithm>

#include "host/automation.h"
#include "host/clock.h"
#include "host/debuglog.h"
#include "mainloop.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "orv/GameWindow.h"
#include "orv/ORVFileStream.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/quads.h"
#include "vy/vy_direct3d_texture.h"

namespace {

LogoSequenceState g_logo;

// Controller button 0 (START) skips as well as the confirm button.
constexpr int kStartButton = 0;

// Device clear flags.
constexpr uint32_t kClearColour = 1, kClearDepth = 2;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Blend factor codes of RenderSetBlendFactor.
constexpr int32_t kBlendSourceSide = 0, kBlendDestSide = 1;
constexpr int32_t kBlendSourceAlpha = 8, kBlendInverseSourceAlpha = 6;
constexpr int32_t kCullNone = 0;

// Layout units of the two screen shapes.
constexpr float kNarrowWidth = 640.0f, kNarrowHeight = 480.0f;
constexpr float kWideWidth = 1280.0f, kWideHeight = 720.0f;

// One row of the screen table. The box sizes are layout units, not pixels: DrawCenteredPicture
// scales them to the back buffer and uses them to place the picture, while the picture's drawn
// size comes from its texture.
struct LogoScreen {
    RenderTexture* (*load)();
    int32_t boxWidth, boxHeight;         // 4:3
    int32_t wideBoxWidth, wideBoxHeight; // wide
    int32_t holdMs;
    bool skippable;
};

// Indexed by the kLogo... numbers, so the rows must stay in the order of that enum; the order of
// showing is set by kSequence alone.
const LogoScreen kScreens[kLogoScreenCount] = {
    {LoadMakerLogo, 304, 160, 500, 240, 2000, false},
    {LoadMiddlewareLogo, 190, 160, 330, 290, 2000, true},
    {LoadWarningScreen, 528, 220, 860, 500, 5000, true},
};

// The sequence: screen numbers over the table above.
const int32_t kSequence[] = {kLogoMaker, kLogoMiddleware, kLogoWarning};
constexpr int32_t kSequenceLength = static_cast<int32_t>(sizeof kSequence / sizeof kSequence[0]);

// Passes of the loop so far: an unpaced scripted run times the screens by them, one sixtieth of a
// second a pass, as a paced run on a display that keeps up would.
int32_t g_passes = 0;
constexpr int32_t kPassesPerSecond = 60;

// In an unpaced run the time advances only with g_passes: pass 15 gives 15 * 1000 / 60 = 250 ms,
// so a fade takes 15 passes however fast they run.
int32_t NowMs() {
    if (host::AutomationUnpaced()) return g_passes * 1000 / kPassesPerSecond;
    return static_cast<int32_t>(GetIndicatorClock()->GetElapsedMs());
}

// A texture from the whole file; empty when the file does not read or the device refuses the image.
RenderTexture* LoadPicture(const char* path) {
    auto* texture = new RenderTexture();
    ORVFileStream file;
    // Load's result is kept because three outcomes are told apart below: data for the device, a
    // file that was read but is empty, and a file that is missing. In each of them the texture
    // object is still returned, and the caller must delete it.
    const bool read = file.Load(path);
    if (read && file.GetData() != nullptr && file.GetSize() > 0) {
        if (!texture->Create(file.GetData(), TextureKind::kTexture2D, file.GetSize(), RenderFormat::kUnknown,
                             1, 0))
            host::OutputDebugFormat("LoadLogoPicture: %s is not a picture the device can take\n", path);
    } else if (read || file.Missing()) {
        // The file layer has named every other refusal.
        host::OutputDebugFormat("LoadLogoPicture: %s is %s\n", path, read ? "empty" : "missing");
    }
    return texture;
}

// Language 1 and numbers without a case of their own take the default pictures, so an unexpected
// setting still yields a path.
const char* WarningPicture(int32_t language, bool wide) {
    switch (language) {
    case 0:
        return wide ? "system\\Logo\\warn1280x720sw_j.dds" : "system\\Logo\\warn640x480sw_j.dds";
    case 2:
        return wide ? "system\\Logo\\warn1280x720sw_f.dds" : "system\\Logo\\warn640x480sw_f.dds";
    case 3:
        return wide ? "system\\Logo\\warn1280x720sw_s.dds" : "system\\Logo\\warn640x480sw_s.dds";
    case 4:
        return wide ? "system\\Logo\\warn1280x720sw_g.dds" : "system\\Logo\\warn640x480sw_g.dds";
    case 5:
        return wide ? "system\\Logo\\warn1280x720sw_i.dds" : "system\\Logo\\warn640x480sw_i.dds";
    default:
        return wide ? "system\\Logo\\warn1280x720sw_e.dds" : "system\\Logo\\warn640x480sw_e.dds";
    }
}

void DeletePicture() {
    if (g_logo.picture == nullptr) return;
    // The queued quads and the renderer may still refer to this texture, so both are made to let
    // go of it before the delete; otherwise they would be left with a dangling pointer.
    UnbindQueuedQuadTexture(g_logo.picture);
    if (Renderer* r = GetRenderer(); r != nullptr && r->currentTexture == g_logo.picture)
        r->SetTexture(nullptr);
    delete g_logo.picture;
    g_logo.picture = nullptr;
}

// Rises from 0 to 255 over the fade: 125 ms gives 125 * 255 / 250 = 127. A late frame can arrive
// past the end, where 300 ms would give 306, so the result is clamped to what fits in the alpha
// byte.
int32_t FadeAlpha(int32_t elapsed) {
    return std::clamp(elapsed * 255 / kLogoFadeMs, 0, 255);
}

// Puts alpha in the top byte over white, so the picture keeps its own colours: 127 becomes
// 0x7FFFFFFF. Alpha must lie in 0 to 255.
uint32_t WithAlpha(int32_t alpha) {
    return (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
}

// One drawn frame of the current screen; false when the last screen has faded out.
bool StepScreen() {
    const LogoScreen& screen = kScreens[kSequence[g_logo.screen]];
    const bool wide = IsWidescreen();
    const int32_t boxWidth = wide ? screen.wideBoxWidth : screen.boxWidth;
    const int32_t boxHeight = wide ? screen.wideBoxHeight : screen.boxHeight;
    int32_t elapsed = NowMs() - g_logo.startMs;
    switch (g_logo.phase) {
    case kLogoPhaseLoad:
        // The start is taken before the load, so the time spent reading the file counts towards
        // the fade-in. This frame itself is drawn at elapsed 0, fully transparent.
        g_logo.startMs = NowMs();
        elapsed = 0;
        DeletePicture();
        g_logo.picture = screen.load();
        g_logo.phase = kLogoPhaseFadeIn;
        [[fallthrough]];
    case kLogoPhaseFadeIn:
        g_logo.colour = WithAlpha(FadeAlpha(elapsed));
        DrawCenteredPicture(g_logo.picture, boxWidth, boxHeight, g_logo.colour);
        // The phase changes after the draw, so the frame that reaches 250 ms is still shown at
        // full alpha and the hold begins with the next drawn frame.
        if (elapsed >= kLogoFadeMs) g_logo.phase = kLogoPhaseHoldStart;
        break;
    case kLogoPhaseHoldStart:
        // The clock restarts here, not at the nominal end of the fade, so a late last fade frame
        // does not shorten the hold.
        g_logo.startMs = NowMs();
        elapsed = 0;
        g_logo.colour = kOpaqueWhite;
        g_logo.phase = kLogoPhaseHold;
        [[fallthrough]];
    case kLogoPhaseHold:
        g_logo.colour = kOpaqueWhite;
        DrawCenteredPicture(g_logo.picture, boxWidth, boxHeight, g_logo.colour);
        // The controllers are polled only while a skippable screen is held and its time is not yet
        // up. A press ends the hold but not the screen, which still fades out.
        if (elapsed >= screen.holdMs || (screen.skippable && IsLogoSkipPressed()))
            g_logo.phase = kLogoPhaseFadeOutStart;
        break;
    case kLogoPhaseFadeOutStart:
        g_logo.startMs = NowMs();
        elapsed = 0;
        g_logo.phase = kLogoPhaseFadeOut;
        [[fallthrough]];
    case kLogoPhaseFadeOut:
        // The fade-in's ramp reversed: 125 ms gives 255 - 127 = 128, and times past 250 ms clamp
        // to 0.
        g_logo.colour = WithAlpha(std::clamp(255 - elapsed * 255 / kLogoFadeMs, 0, 255));
        DrawCenteredPicture(g_logo.picture, boxWidth, boxHeight, g_logo.colour);
        if (elapsed >= kLogoFadeMs) {
            DeletePicture();
            ++g_logo.screen;
            // The next drawn frame loads the following screen. After the last one the index equals
            // kSequenceLength and the return below ends the loop before the table is read again.
            g_logo.phase = kLogoPhaseLoad;
        }
        break;
    default:
        break;
    }
    g_logo.elapsedMs = elapsed;
    return g_logo.screen < kSequenceLength;
}

} // namespace

LogoSequenceState& GetLogoSequenceState() {
    return g_logo;
}

RenderTexture* LoadMakerLogo() {
    return LoadPicture(IsWidescreen() ? "system\\Logo\\valdrin1280x720sw_e.dds"
                                      : "system\\Logo\\valdrin640x480sw_e.dds");
}

RenderTexture* LoadMiddlewareLogo() {
    return LoadPicture(IsWidescreen() ? "system\\Logo\\criware1280x720sw.dds"
                                      : "system\\Logo\\criware640x480sw.dds");
}

RenderTexture* LoadWarningScreen() {
    return LoadPicture(WarningPicture(GetScreenSettings().language, IsWidescreen()));
}

bool IsLogoSkipPressed() {
    ControllerManager* manager = ControllerManager::GetInstance();
    // The poll comes first because the button tests below ask about its result; a result of 0 or
    // more counts as pressed.
    manager->Poll();
    if (manager->FindPressed(kStartButton) >= 0) return true;
    return manager->FindPressed(manager->GetConfirmButton()) >= 0;
}

void DrawCenteredPicture(RenderTexture* picture, int32_t boxWidth, int32_t boxHeight, uint32_t colour) {
    const DeviceSettings& back = GetBackBufferSettings();
    const int32_t bw = static_cast<int32_t>(back.width), bh = static_cast<int32_t>(back.height);
    const bool wide = IsWidescreen();
    // Width and height scale separately. On a wide 1920 x 1080 back buffer both factors are 1.5,
    // so a 500 x 240 box becomes 750 x 360 and its corner falls at x0 = 585, y0 = 360.
    const float sx = static_cast<float>(bw) / (wide ? kWideWidth : kNarrowWidth);
    const float sy = static_cast<float>(bh) / (wide ? kWideHeight : kNarrowHeight);
    const int32_t pw = picture != nullptr ? static_cast<int32_t>(picture->GetWidth()) : 0;
    const int32_t ph = picture != nullptr ? static_cast<int32_t>(picture->GetHeight()) : 0;
    const int32_t w = static_cast<int32_t>(static_cast<float>(pw) * sx);
    const int32_t h = static_cast<int32_t>(static_cast<float>(ph) * sy);
    // The box is centred, not the picture: a picture whose size differs from its box sits off
    // centre by half the difference.
    const int32_t x0 = (bw - static_cast<int32_t>(static_cast<float>(boxWidth) * sx)) / 2;
    const int32_t y0 = (bh - static_cast<int32_t>(static_cast<float>(boxHeight) * sy)) / 2;
    // The top and bottom bands take the full width and the side bands only the picture's height,
    // so nothing overlaps; at partial alpha an overlap would be blended twice and show as a seam.
    // With an empty picture w and h are 0, and the top and bottom bands meet at y0 and fill the
    // screen.
    DrawScreenQuad(0, 0, bw, y0, 0.0f, nullptr, 0.0f, 0.0f, 1.0f, 1.0f, colour);
    DrawScreenQuad(0, y0 + h, bw, bh - y0 - h, 0.0f, nullptr, 0.0f, 0.0f, 1.0f, 1.0f, colour);
    DrawScreenQuad(0, y0, x0, h, 0.0f, nullptr, 0.0f, 0.0f, 1.0f, 1.0f, colour);
    DrawScreenQuad(x0 + w, y0, bw - x0 - w, h, 0.0f, nullptr, 0.0f, 0.0f, 1.0f, 1.0f, colour);
    RenderTexture* texture = picture != nullptr && picture->IsValid() ? picture : nullptr;
    DrawScreenQuad(x0, y0, w, h, 0.0f, texture, 0.0f, 0.0f, 1.0f, 1.0f, colour);
}

void ShowLogoSequence() {
    if (g_logo.shown) return;
    g_logo.shown = true;

    SetAlphaBlend(true);
    // Source alpha against inverse source alpha over the black clear makes the alpha of
    // StepScreen's colour work as a fade from and to black.
    RenderSetBlendFactor(kBlendSourceSide, kBlendSourceAlpha);
    RenderSetBlendFactor(kBlendDestSide, kBlendInverseSourceAlpha);
    SetZEnableState(false);
    SetCullMode(kCullNone);
    Renderer* renderer = GetRenderer();
    if (renderer != nullptr) {
        const DeviceSettings& back = GetBackBufferSettings();
        renderer->Set2DViewport(static_cast<int32_t>(back.width), static_cast<int32_t>(back.height));
    }

    g_logo.startMs = NowMs();
    g_logo.screen = 0;
    g_logo.phase = kLogoPhaseLoad;
    // A run that asked to pass the logos goes straight to the hand-over below.
    bool more = !host::AutomationSkipsLogos();
    while (QuitFlag == 0 && more) {
        // While the window is inactive the phase stands still but NowMs runs on, so on return a
        // phase whose time has passed ends after one drawn frame. Messages are still pumped below,
        // which is how the window can become active again.
        if (GetDisplayState().windowActive != 0) {
            RenderDevice_DX9* device = GetRenderDeviceWrapper();
            if (device != nullptr) {
                device->Clear(kClearColour | kClearDepth, kOpaqueBlack, 1.0f, 0);
                device->BeginScene();
            }
            // Called even without a device, so that the phases advance and the loop can end.
            more = StepScreen();
            if (device != nullptr) device->EndScene();
            if (renderer != nullptr) renderer->TakePresentSkip();
        }
        PumpMessages();
        if (renderer != nullptr) {
            renderer->CheckDevice();
            renderer->ResetIfRequested();
        }
        FramePace();
        // Counted on inactive passes too, so that time in an unpaced run goes on as the clock's
        // would.
        ++g_passes;
    }

    // A quit in the middle of a screen leaves its picture loaded; after a full run there is
    // nothing left to delete here.
    DeletePicture();
    if (renderer != nullptr && renderer->currentTexture != nullptr) renderer->SetTexture(nullptr);
    SetZEnableState(true);
    // The next TakePresentSkip call uses up this count instead of presenting, so one frame passes
    // before the display changes again.
    SetPresentSkipCount(1);
}
