/*
 * Reads, decodes and plays the scrolling credits, and keeps two separate copies of their data. The
 * first copy is driven by a step machine: a load step reads the lines, each running step draws one
 * frame and moves the scroll, and the drawing code itself asks for the close once the logo has
 * stood long enough. The second copy is only filled here and is run by its user. Both get their
 * lines from the same reader, which unscrambles the file, splits it and inserts the built-in
 * lines. Positions are in back-buffer pixels, scaled from fixed layout sizes.
 */
#include "collection/staffroll.h"

#include "collection/picturefile.h"
#include "host/debuglog.h"
#include "host/fileio.h"
#include "music.h"
#include "orv/AppMain.h"
#include "orv/ORVFileStream.h"
#include "pad.h"
#include "render/font.h"
#include "render/quads.h"
#include "render/texreplace.h"
#include "soundqueue.h"
#include "vy/vy_direct3d_texture.h"
#include "vy/vy_file.h"

#include <cmath>
#include <cwctype>

namespace {

constexpr float kLayoutW = 920.0f;
constexpr float kLayoutH = 690.0f;
// Larger than the real spacing: 32 units at 480 high are 46 at 690 high. The computed length
// therefore runs past the last line, and the text has left the screen before the logo comes.
constexpr float kLineUnits = 52.0f; // total length per line, 690-high layout
constexpr float kLineStep = 32.0f;  // line spacing, 480-high layout
constexpr float kFirstLine = 20.0f;
constexpr float kScrollStep = 8.0f; // back-buffer pixels per frame
constexpr float kLogoW = 415.0f;
constexpr float kLogoH = 270.0f;
constexpr float kLogoRise = 2.0f;
constexpr int32_t kLogoEndMs = 5000;
constexpr int32_t kFadeStartMs = 3000;
constexpr int32_t kFadeStepMs = 13;
constexpr float kDepth = 0.02f;
constexpr float kStripDepth = 0.01f;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kHeadingColour = 0xFFFFFF80;
constexpr uint32_t kLogoGone = 0x00FFFFFF;
constexpr uint32_t kFadeFull = 0xFF000000;
constexpr uint32_t kAlphaStep = 0x02000000;
constexpr uint32_t kCancelBit = 0x2;
constexpr int32_t kCancelSE = 3;
constexpr uint8_t kScrambleSeed = 0x5A;
constexpr uint8_t kScrambleStride = 0x1D;

enum StepState : uint8_t { kStepIdle = 0, kStepLoad = 1, kStepRunning = 2, kStepClose = 4 };

StaffRollLines g_lines;
StaffRollState g_state;
StaffRollPictures g_pictures;
CreditsState g_credits;

constexpr const char* kCreditsMusic = "SoundData\\BGM\\WMA\\title.adx";

// The key depends on the byte's position alone and wraps at 256: 0x5A, 0x77, 0x94 and so on. Data
// must therefore be processed from its first byte, not from the middle.
uint8_t ScrambleKey(size_t i) {
    return static_cast<uint8_t>(kScrambleSeed + kScrambleStride * i);
}

float BackW() {
    return static_cast<float>(GetScreenSettings().backBufferWidth);
}
float BackH() {
    return static_cast<float>(GetScreenSettings().backBufferHeight);
}

int32_t NowMs() {
    return IndicatorClockMs();
}

// The text a line shows: a heading without its '*'.
std::u16string Shown(const std::u16string& line) {
    return !line.empty() && line[0] == u'*' ? line.substr(1) : line;
}

// Leaves the step and the timer values alone. The step belongs to StaffRollStep, and the set
// restart flag makes the logo code write the timers before it reads them.
void ResetState(StaffRollState& s) {
    s.scroll = BackH();
    s.logoTop = BackH();
    s.logoColour = kWhite;
    s.fadeColour = 0;
    s.logoMoving = 1;
    s.timerRestart = 1;
}

void DrawStrip(RenderTexture* strip, int32_t language) {
    struct Band {
        float v0, v1;
    };
    // Vertical texture ranges indexed by language 0 to 5; any other value takes entry 1. Entry 0
    // spans 65/512 of the picture and the others 64/512, which is why language 0 is drawn with 65
    // rows instead of 64.
    static const Band kBands[] = {{0.125f, 0.251953125f}, {0, 0.125f},    {0.25f, 0.375f},
                                  {0.625f, 0.75f},        {0.5f, 0.625f}, {0.373046875f, 0.498046875f}};
    const Band band = language >= 0 && language <= 5 ? kBands[language] : kBands[1];
    const float h = BackH();
    const float rows = language == 0 ? 65.0f : 64.0f;
    QueueScreenQuad(0, static_cast<int32_t>(629.0f * h / kLayoutH), static_cast<int32_t>(BackW()),
                    static_cast<int32_t>(rows * h / kLayoutH), kStripDepth, strip, 0, band.v0, 0.8984375f,
                    band.v1, kWhite);
}

} // namespace

void UnscrambleStaffRoll(uint8_t* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(bytes[i] ^ ScrambleKey(i));
}

void ScrambleStaffRoll(uint8_t* bytes, size_t size) {
    UnscrambleStaffRoll(bytes, size); // an XOR stream is its own inverse
}

// With keepEmpty, "a\n\nb" gives "a", "" and "b"; without it, "a" and "b". What follows the last
// delimiter is appended in both cases, so "a\n" ends with an empty line and an empty text gives
// one empty line.
StaffRollLines SplitWideString(const std::u16string& text, const std::u16string& delimiters, bool keepEmpty) {
    StaffRollLines out;
    std::u16string line;
    for (char16_t c : text) {
        if (delimiters.find(c) == std::u16string::npos) {
            line.push_back(c);
            continue;
        }
        if (keepEmpty || !line.empty()) out.push_back(line);
        line.clear();
    }
    out.push_back(line);
    return out;
}

// A line of white space only makes the two ends meet and comes back empty.
std::u16string TrimWideString(const std::u16string& line) {
    size_t first = 0;
    size_t last = line.size();
    while (first < last && std::iswspace(static_cast<wint_t>(line[first])))
        ++first;
    while (last > first && std::iswspace(static_cast<wint_t>(line[last - 1])))
        --last;
    return line.substr(first, last - first);
}

// Built on the first call and shared afterwards. A leading '*' marks a heading, and the empty
// entries are spacing that scrolls like any other line.
const StaffRollLines& BuiltInStaffRollLines() {
    static const StaffRollLines kLines = {
        u"Brakmoor for Linux",
        u"",
        u"Fenwold Works",
        u"",
        u"Ada Quillon",
        u"Berit Lasko",
        u"Corin Vale",
        u"Dagny Orme",
        u"Emrys Talbot",
        u"",
        u"Valdrin Europe",
        u"",
        u"*Producer",
        u"Fiona Brandt",
        u"",
        u"*Programming",
        u"Gideon Marsh",
        u"",
        u"*Testing",
        u"Hana Voss",
        u"",
        u"*Localisation",
        u"Ivo Stern",
        u"",
        u"*Special Thanks",
        u"Everyone who played",
        u"",
        u"",
        u"",
    };
    return kLines;
}

StaffRollLines StaffRollLinesFromBytes(const uint8_t* plain, size_t size) {
    if (plain == nullptr || size < 2) return {};
    std::u16string text;
    // A trailing odd byte is dropped: 7 bytes give 3 units, of which the first is skipped.
    const size_t units = size / 2;
    text.reserve(units);
    for (size_t i = 1; i < units; ++i) // unit 0 is the byte-order mark
        text.push_back(static_cast<char16_t>(plain[2 * i] | (plain[2 * i + 1] << 8)));
    StaffRollLines lines = SplitWideString(text, u"\n", true);
    for (std::u16string& line : lines)
        line = TrimWideString(line);
    const StaffRollLines& own = BuiltInStaffRollLines();
    // The first 427 file lines (0 to 426) stay ahead of the inserted block. With 500 lines the
    // block starts at index 427; with 100 lines it starts at index 100.
    const size_t at = lines.size() < kStaffRollInsertAt ? lines.size() : kStaffRollInsertAt;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), own.begin(), own.end());
    return lines;
}

bool ReadStaffRollFile(StaffRollLines* out) {
    // Cleared before anything can fail, so no failure leaves lines of an earlier read behind.
    out->clear();
    std::vector<uint8_t> bytes;
    const host::ReadResult read =
        host::ReadFileBytes(GameOpenPath(kStaffRollFile), bytes, kStaffRollFileLimit);
    // The reader names every refusal but a missing file.
    if (read == host::ReadResult::kMissing)
        host::OutputDebugFormat("ReadStaffRollFile: %s is missing\n", kStaffRollFile);
    if (read != host::ReadResult::kOk) return false;
    if (bytes.size() < 2) {
        host::OutputDebugFormat("ReadStaffRollFile: %s holds no text\n", kStaffRollFile);
        return false;
    }
    UnscrambleStaffRoll(bytes.data(), bytes.size());
    *out = StaffRollLinesFromBytes(bytes.data(), bytes.size());
    return true;
}

bool StaffRollLoad() {
    if (!ReadStaffRollFile(&g_lines)) return false;
    ResetState(g_state);
    return true;
}

void StaffRollDraw() {
    const float w = BackW();
    const float h = BackH();
    QueueScreenQuad(0, 0, static_cast<int32_t>(w + 1), static_cast<int32_t>(h), kDepth, g_pictures.background,
                    0, 0, 0.89453125f, 0.6728516f, kWhite);
    // With 100 lines on a 690-high back buffer this is 5200, so the text is processed while the
    // scroll is above -5840 and the logo is drawn once it is below.
    const float total = std::trunc(static_cast<float>(g_lines.size()) * kLineUnits * (h / kLayoutH));
    if (g_state.scroll + 640.0f > -total) {
        for (size_t i = 0; i < g_lines.size(); ++i) {
            const std::u16string text = Shown(g_lines[i]);
            // An empty line draws nothing but keeps its index, and so its height. This test also
            // makes the look at the line's first character further down valid.
            if (text.empty()) continue;
            const auto* units = reinterpret_cast<const uint16_t*>(text.c_str());
            int32_t tw = 0, th = 0;
            MeasureText(units, &tw, &th);
            const float y = std::floor((h / 480.0f) * (kLineStep * (static_cast<float>(i) - 1) + kFirstLine) +
                                       g_state.scroll);
            const float x = std::floor((w - static_cast<float>(tw)) / 2);
            if (y > 0 && y < h) {
                // The colour comes from the stored line, because the text to be drawn has already
                // lost its '*'.
                const uint32_t colour = g_lines[i][0] == u'*' ? kHeadingColour : kWhite;
                DrawStringW(static_cast<int32_t>(x), static_cast<int32_t>(y), units, colour, 1.0f, kDepth);
            }
        }
    }
    if (-total > g_state.scroll + 640.0f) StaffRollDrawLogo();
    // The step is a fixed 8 pixels per frame, so a roll takes longer on a higher back buffer or at
    // a lower frame rate.
    g_state.scroll = std::floor(g_state.scroll - kScrollStep);
    DrawStrip(g_pictures.strip, GetScreenSettings().language);
}

void StaffRollDrawLogo() {
    const float w = BackW();
    const float h = BackH();
    const float logoH = kLogoH * h / kLayoutH;
    const float logoW = kLogoW * w / kLayoutW;
    QueueScreenQuad(static_cast<int32_t>((w - logoW) / 2), static_cast<int32_t>(g_state.logoTop),
                    static_cast<int32_t>(logoW), static_cast<int32_t>(logoH), kDepth, g_pictures.logo, 0, 0,
                    0.8105469f, 0.52734375f, g_state.logoColour);
    const float target = (h - logoH) / 2;
    // The last step is cut to land exactly on the target, which the equality test below relies on.
    // On an 1840 by 1380 buffer the logo is 540 high, so it rises from 1380 to 420, 2 pixels per
    // frame.
    if (g_state.logoMoving && g_state.logoTop > target)
        g_state.logoTop = g_state.logoTop - kLogoRise < target ? target : g_state.logoTop - kLogoRise;
    const int32_t now = NowMs();
    if (g_state.logoTop == target) {
        g_state.logoMoving = 0;
        // Runs once per roll: the flag is cleared on arrival, so later frames measure from the
        // same start time.
        if (g_state.timerRestart) {
            g_state.timerRestart = 0;
            g_state.timerStart = now;
            g_state.fadeStepTime = now;
        }
    }
    // The timings count from the logo's arrival only.
    if (g_state.timerRestart == 0) {
        g_state.elapsed = now - g_state.timerStart;
        // Takes effect on the next StaffRollStep call; this frame is still drawn to its end.
        if (g_state.elapsed >= kLogoEndMs) g_state.step = kStepClose;
        if (g_state.elapsed >= kFadeStartMs) {
            QueueScreenQuad(0, 0, static_cast<int32_t>(960.0f * w / kLayoutW), static_cast<int32_t>(h), 0.0f,
                            nullptr, 0, 0, 1, 1, g_state.fadeColour);
            // At most one alpha step of 2 per frame, however late the frame is. A full fade needs
            // 128 steps, so at least 1664 ms.
            if (now - g_state.fadeStepTime >= kFadeStepMs) {
                if (g_state.logoColour != kLogoGone) {
                    // Unsigned wrap shows the end: from alpha 0x01 the subtraction wraps to a
                    // larger number, and the colour is set to fully transparent.
                    const uint32_t next = g_state.logoColour - kAlphaStep;
                    g_state.logoColour = next > g_state.logoColour ? kLogoGone : next;
                }
                if (g_state.fadeColour != kFadeFull) {
                    // The opposite case: alpha 0xFE plus the step overflows to a smaller number,
                    // and the colour is held at opaque black.
                    const uint32_t next = g_state.fadeColour + kAlphaStep;
                    g_state.fadeColour = next < g_state.fadeColour ? kFadeFull : next;
                }
                g_state.fadeStepTime = now;
            }
        }
    }
    DrawStrip(g_pictures.strip, GetScreenSettings().language);
}

// Nothing in this function sets the load step; a caller starts the roll by writing 1 to the step
// through GetStaffRollState.
int32_t StaffRollStep() {
    if (g_state.step == kStepRunning && CheckPadPressed(0, kCancelBit)) {
        PlaySE(kCancelSE, nullptr, 1, 0);
        // Set ahead of the switch, so a cancel closes the roll in this same call and returns 2
        // without drawing another frame.
        g_state.step = kStepClose;
    }
    switch (g_state.step) {
    case kStepLoad:
        if (StaffRollLoad()) {
            g_state.step = kStepRunning;
            return 1;
        }
        // A failed load returns 0, not 2, so the caller gets no closing report for a roll that
        // never ran.
        g_state.step = kStepIdle;
        return 0;
    case kStepRunning:
        StaffRollDraw();
        return 1;
    case kStepClose:
        StaffRollFree();
        g_state.step = kStepIdle;
        return 2;
    default:
        return 0;
    }
}

// Empties the lines only; the pictures stay loaded until StaffRollReleasePictures.
void StaffRollFree() {
    g_lines.clear();
}

StaffRollLines& GetStaffRollLines() {
    return g_lines;
}

StaffRollState& GetStaffRollState() {
    return g_state;
}

StaffRollPictures& GetStaffRollPictures() {
    return g_pictures;
}

void StaffRollLoadPictures(StaffRollPictures& pictures, int32_t textLanguage) {
    // One attempt per release, so a missing file is not tried again on every call. A changed
    // language picks another logo only after the pictures have been released.
    if (pictures.read) return;
    pictures.read = true;
    if (pictures.background == nullptr) pictures.background = LoadPictureFile("system\\XQ\\Credits_BG.dds");
    if (pictures.strip == nullptr) pictures.strip = LoadPictureFile("system\\LeaderBoards\\Border_S.dds");
    if (pictures.logo == nullptr) {
        const bool european = textLanguage >= 2 && textLanguage <= 5;
        pictures.logo = LoadPictureFile(european ? "system\\LeaderBoards\\Credits_Logo_e.dds"
                                                 : "system\\LeaderBoards\\Credits_Logo.dds");
    }
}

void StaffRollReleasePictures(StaffRollPictures& pictures) {
    ReleasePicture(pictures.strip);
    ReleasePicture(pictures.background);
    ReleasePicture(pictures.logo);
    pictures.read = false;
}

CreditsState& GetCreditsState() {
    return g_credits;
}

// Pictures are loaded only into null slots, so one kept from an earlier call stays even if the
// language has changed since.
void CreditsScreen() {
    CreditsState& c = g_credits;
    ReadStaffRollFile(&c.lines); // a missing file leaves the list empty: the end picture comes at once
    c.scroll = BackH();
    c.pictureTop = BackH();
    c.pictureColour = kWhite;
    c.fadeColour = 0;
    const int32_t language = GetScreenSettings().language;
    if (c.backdrop == nullptr) c.backdrop = LoadPictureFile("system\\XQ\\Credits_BG.dds");
    if (c.endPicture == nullptr)
        c.endPicture =
            LoadPictureFile(language >= 2 && language <= 5 ? "system\\LeaderBoards\\Credits_Logo_e.dds"
                                                           : "system\\LeaderBoards\\Credits_Logo.dds");
    if (c.strip == nullptr) {
        // Loaded by hand instead of through LoadPictureFile, because the replacement call below
        // needs the file's bytes while the stream still holds them.
        ORVFileStream file;
        if (file.Load("system\\LeaderBoards\\Border_S.dds") && file.GetSize() != 0) {
            auto* texture = new RenderTexture();
            if (texture->Create(file.GetData(), TextureKind::kTexture2D, file.GetSize(),
                                RenderFormat::kUnknown, 1, 0)) {
                // The slot is filled first, since the replacement works on the slot's address.
                c.strip = texture;
                ReplaceTextureImage(&c.strip, file.GetData(), file.GetSize(), "system_LeaderBoards_Border_S",
                                    language);
            } else {
                delete texture;
            }
        }
    }
    c.pictureMoving = 1;
    c.restartTimers = 1;
    c.firstTimeSet = 0;
    c.secondTimeSet = 0;
    PlayMusicFile(kCreditsMusic, 1); // nothing without the music stream handle
}
