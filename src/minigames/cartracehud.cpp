/*
 * The race display, the retry-or-quit panel, the race-dependent furniture and the sky are drawn
 * here, and nothing in this code changes the race. Each frame the HUD display reads the timer's
 * record, while the furniture polls the mode and the dial and turns them into textures, slides or
 * figures. HUD positions are written for a 640 x 480 screen and scaled when drawn. The lap rows'
 * positions and the menu's pulse are kept in globals that advance with each drawn frame. Matrix,
 * material colour, fog, clip and control flags are shared drawing state, so whoever changes one
 * puts it back before returning.
 */
#include "minigames/cartracehud.h"

#include "Advertise/fishingservices.h"
#include "Advertise/mission.h"
#include "collision/camera.h"
#include "content/cartcourse.h"
#include "gamestate.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "minigames/cartrace.h"
#include "objects/gameshared.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The width of one digit cell in 640 x 480 units; the time and difference layouts are multiples of
// it.
constexpr float kGlyph = 16.0f;
constexpr float kNormal[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kLapLabel[4] = {0.7f, 1.0f, 1.0f, 1.0f};
constexpr float kRecordLine[4] = {0.8f, 1.0f, 1.0f, 1.0f};
constexpr float kFaster[4] = {1.0f, 1.0f, 0.0f, 0.0f};
constexpr float kNewRecord[4] = {1.0f, 1.0f, 1.0f, 0.0f};
constexpr int32_t kRows = 3;
// A row starts at 650, past the right edge of 640, and rests at 640 - 240.5 = 399.5. At 10 a frame
// that takes 26 drawn frames, the last one cut short by the limit.
constexpr float kRowStart = 650.0f;
constexpr float kRowEnd = 240.5f;
constexpr float kRowSlide = 10.0f;

// Kept between frames and between races; the HUD display resets it while no goal crossing has been
// counted.
float g_rowX[kRows] = {kRowStart, kRowStart, kRowStart};
// Steps by 4 and wraps from 124 to -128, so its absolute value runs 0 to 128 and back in 64 drawn
// frames.
int8_t g_pulse = 0;

// The row is the dial value. In rows 1 to 3 as many lamps as the value take texture 13 and the
// others keep 3.
constexpr CartDialLook kDial[8] = {{{6, 6, 3, 3, 3, 3}},    {{6, 6, 13, 3, 3, 3}}, {{5, 5, 13, 13, 3, 3}},
                                   {{4, 4, 13, 13, 13, 3}}, {{7, 7, 1, 1, 1, 1}},  {{8, 9, 3, 3, 3, 3}},
                                   {{10, 11, 3, 3, 3, 3}},  {{0, 0, 2, 2, 2, 2}}};
// The two textures each board alternates between. A board's second picture is the next board's
// first, and board 5 leads back to board 1.
constexpr uint16_t kSignboards[5][2] = {{19, 21}, {21, 20}, {20, 37}, {37, 18}, {18, 19}};

// A number of `digits` places with the HUD digits at (x, y) on the 640 x 480 screen.
void Number(float x, float y, int32_t value, int32_t digits) {
    // Position, digit size and advance are all scaled here, so callers stay in 640 x 480 units.
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    const NumberLayout layout{x * sx, y * sy, 0.55f * sx, 0.55f * sy, kGlyph * sx, 0.0f};
    DrawNumber(&layout, value, digits);
}

// A time in hundredths as minutes, seconds and hundredths, 16 apart with a glyph's gap between them.
void Time(float x, float y, int32_t hundredths, const float* colour) {
    // The sign is dropped, as Difference draws it apart, and the cap keeps minutes to two digits:
    // 599999 shows as 99, 59, 99. For example 12345 gives 2 minutes, 123 % 60 = 3 seconds and 45
    // hundredths.
    const int32_t h = std::min(std::abs(hundredths), 599999);
    SetMaterialColor(colour);
    Number(x, y, h / 6000, 2);
    Number(x + 3.0f * kGlyph, y, h / 100 % 60, 2);
    Number(x + 6.0f * kGlyph, y, h % 100, 2);
    // Number draws in whatever colour is set, so the normal one is restored for the digits that
    // follow.
    SetMaterialColor(kNormal);
}

// The difference to a record time, centred; a minus (new-record colour) when ahead, a plus when behind.
void Difference(int32_t difference) {
    // Half of the full width: one cell for the sign and eight for the time make 9 x 16 = 144.
    const float x = 320.0f - 72.0f;
    const float y = 240.0f - 88.0f;
    if (difference != 0) {
        const uint32_t colour = difference < 0 ? 0xFFFFFF00u : 0xFFFFFFFFu;
        // The sign as a bar (a minus) or a cross (a plus).
        DrawRect2D(x * ScreenScaleX(), (y + 7.0f) * ScreenScaleY(), (x + 12.0f) * ScreenScaleX(),
                   (y + 9.0f) * ScreenScaleY(), -1.0f, colour);
        // The upright bar crosses the middle of the flat one. An exact tie draws neither and shows
        // the bare zero time.
        if (difference > 0)
            DrawRect2D((x + 5.0f) * ScreenScaleX(), (y + 2.0f) * ScreenScaleY(), (x + 7.0f) * ScreenScaleX(),
                       (y + 14.0f) * ScreenScaleY(), -1.0f, colour);
    }
    Time(x + kGlyph, y, difference, difference < 0 ? kNewRecord : kNormal);
}

// The splits run on from the start of the race, so a lap is the gap between neighbours: with
// splits 3000 and 6100, lap 2 took 3100. The index must be 0 to 2.
int32_t LapTime(const int32_t* splits, int32_t i) {
    return i == 0 ? splits[0] : splits[i] - splits[i - 1];
}

// Furniture -------------------------------------------------------------------------------------------

void DrawFigure(const TaskWork* w, const OBJECT* object, float dx, float dz, int32_t extraYaw) {
    // The offset is applied after the turn, so dx and dz run along the object's own axes, and
    // extraYaw swings the offset round together with the figure.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y + extraYaw);
    hxTranslate(nullptr, dx, 0.0f, dz);
    DrawObject(object);
    hxPopMatrix(1);
}

void SignboardExec(Task* task, int32_t board) {
    TaskWork* w = task->work;
    if (CheckRangeOut(task) != 0) return;
    // Counted before the drawing check, so the picture change keeps pace with logic frames even
    // when draws are skipped.
    ++w->user1.i;
    if (DrawsSkipped()) return;
    const uint16_t picture = GetCartSignboardPicture(board, w->user1.i);
    const CartArt& art = GetCartArt();
    MATERIAL& m = art.signboard->model->materials[4];
    // The boards share one model, so each writes its own picture just before drawing. The top two
    // bits of the texture word are kept and the number replaces the rest.
    m.texture = (m.texture & 0xc000u) | picture;
    SetTexList(art.texList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.signboard, 1.0f);
    hxPopMatrix(1);
}

// The sky: its list, loaded once for the level, and the view settings the task's start puts in place
// (the same in every act and detail setting: the sky's clip and scale; the race keeps its own fog and
// normal clip).
enum : uint8_t { kSkyStart = 0, kSkyRunning = 1 };
// Kept in userWord. An act change sets it back to kSkyLoad, which picks up the list and the model
// again.
enum : uint8_t { kSkyLoad = 0, kSkyShown = 1 };
constexpr float kSkyClipNear = -1.0f, kSkyClipFar = -30000.0f;
constexpr VECTOR kSkyScale{1.0f, 1.0f, 1.0f};
constexpr uint32_t kSkyControlClear = 0x40;
// The texture list points at this array, so both are static and outlast the task.
TEXNAME g_skyNames[kCartSkyTextures] = {};
TEXLIST g_skyList{g_skyNames, kCartSkyTextures};

void SkyDisplay(Task* task) {
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    OBJECT* sky = static_cast<OBJECT*>(task->work->user1.p);
    auto* list = static_cast<TEXLIST*>(task->work->user0.p);
    if (sky == nullptr || list == nullptr) return;
    // The getters' values are negated to match the signed form SetNearFarClip takes, as in the
    // sky's own clip of -1 and -30000. They must be read before the sky's clip is set. Every early
    // return lies above this point, so no path leaves the state half changed.
    const float nearClip = -hxGetNearClip(), farClip = -hxGetFarClip();
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(saved & ~kSkyControlClear);
    SuspendFog();
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    SetTexList(list);
    hxPushCurrentMatrix();
    // The sky is centred on the camera and so stays at the same distance however far the cart
    // drives.
    hxTranslate(nullptr, CameraTaskWork->position.x, CameraTaskWork->position.y, CameraTaskWork->position.z);
    hxScaleV(nullptr, &StageViewSettings.skyScale);
    DrawObjectClip(sky, 1.0f);
    hxPopMatrix(1);
    SetNearFarClip(nearClip, farClip);
    RestoreFog();
    hxSetControlFlags(saved);
}

void SkyDestructor(Task* task) {
    // The pointer is set only after a successful load, so a sky whose list failed to load releases
    // nothing.
    if (task->work->user0.p != nullptr) ReleaseTexList(static_cast<TEXLIST*>(task->work->user0.p));
    task->work->user0.p = nullptr;
}

} // namespace

CartDialLook GetCartDialLook(int32_t dial) {
    // Clamped because the value indexes the table directly.
    return kDial[std::clamp(dial, 0, 7)];
}

uint16_t GetCartSignboardPicture(int32_t board, int32_t frames) {
    const int32_t b = std::clamp(board, 1, 5) - 1;
    // Changes every 60 frames: board 3 at frame 75 gives 75 / 60 = 1, so texture 37. The frame
    // count must not be negative, since the remainder is an index.
    return kSignboards[b][(frames / 60) % 2];
}

void CartRaceHudDisplay(Task*) {
    const CartRaceTimer* t = GetCartRaceTimer();
    // The rows slide in the drawing below, so they also stand still while the display is hidden.
    if (t == nullptr || IsMissionCardOpen() != 0 || DrawsSkipped() || StageDisplayShow.panel < 0) return;
    const int32_t now = FramesToHundredths(t->totalFrames);
    constexpr float right = 640.0f;
    // The lap being driven.
    Number(right - 108.0f, 99.0f, t->lap + 1, 1);
    switch (t->mode) {
    case kCartRaceLapShown: {
        // The lap number has already moved on in this mode, so the lap just completed is one less:
        // lap 1 shows split 0.
        const int32_t done = std::clamp(int32_t(t->lap) - 1, 0, 2);
        // Bit 2 flips every four counts, which blinks between the split with its difference and
        // the running time.
        if (t->counter & 4) {
            Time(99.0f, 43.0f, t->splits[done], kNormal);
            Difference(t->splits[done] - t->recordSplits[done]);
        } else {
            Time(99.0f, 43.0f, now, kNormal);
        }
        break;
    }
    case kCartRaceFinishing:
        // Only the difference blinks here; the time itself stays on.
        if (t->counter & 4) Difference(now - t->bestTotal);
        Time(99.0f, 43.0f, now, now < t->bestTotal ? kNewRecord : kNormal);
        break;
    case kCartRaceFinished:
        Time(99.0f, 43.0f, now, now < t->bestTotal ? kNewRecord : kNormal);
        break;
    default:
        Time(99.0f, 43.0f, now, kNormal);
        break;
    }
    // The lap list: the record's laps until the run's own slide in.
    for (int32_t i = 0; i < kRows; ++i) {
        const float y = 42.0f + 16.0f * float(i);
        if (t->lapsDone < 0) g_rowX[i] = kRowStart;
        // The first goal crossing brings lapsDone to 0 with no lap driven yet, so row i is the
        // run's own once lapsDone exceeds i.
        if (i < t->lapsDone) g_rowX[i] = std::max(g_rowX[i] - kRowSlide, right - kRowEnd);
        SetMaterialColor(kLapLabel);
        Number(right - 227.5f, y, i + 1, 1);
        // The record's time disappears on the first step of the slide. The run's time comes to
        // rest at 399.5 + 61 = 460.5, exactly the place the record's time had.
        if (g_rowX[i] >= kRowStart) Time(right - 179.5f, y, LapTime(t->recordSplits, i), kNormal);
        if (i < t->lapsDone) {
            const int32_t lap = LapTime(t->splits, i);
            Time(g_rowX[i] + 61.0f, y, lap, lap < LapTime(t->recordSplits, i) ? kFaster : kNormal);
        }
    }
    // The record line: the record's split for the lap being driven.
    const int32_t index = t->lapsDone < 0                 ? 0
                          : t->mode >= kCartRaceFinishing ? 2
                                                          : std::min<int32_t>(t->lapsDone, 2);
    // With one lap done the index is 1, the record at the end of lap 2; from the finish on it
    // stays at 2.
    Time(99.0f, 58.0f, t->recordSplits[index], kRecordLine);
}

void CartRaceEndMenuDraw(int32_t choice) {
    if (DrawsSkipped()) return;
    g_pulse = int8_t(g_pulse + 4);
    const float p = float(std::abs(int32_t(g_pulse))) / 128.0f;
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    auto rect = [sx, sy](float x0, float y0, float x1, float y1, uint32_t argb) {
        DrawRect2D(x0 * sx, y0 * sy, x1 * sx, y1 * sy, -1.0f, argb);
    };
    // Fades from red at p = 0 to the plain panel's blue at p = 1 and back.
    const uint32_t chosen = 0xFF000000u | uint32_t(255.0f - 255.0f * p) << 16 | uint32_t(255.0f * p);
    const uint32_t plain = 0xFF0000FFu;
    for (int32_t i = 0; i < 2; ++i) {
        const float x = 160.0f + 192.0f * float(i);
        rect(x, 352.0f, x + 128.0f, 416.0f, i == choice ? chosen : plain);
    }
    const uint32_t cursor =
        0xFF000000u | uint32_t(236.0f + 19.0f * p) << 16 | uint32_t(152.0f + 83.0f * p) << 8;
    // The cursor is two bars, 4 high, along the chosen panel's top and bottom edges. They are
    // drawn after the panels so that they lie on top.
    const float cx = 160.0f + 192.0f * float(choice);
    rect(cx, 352.0f, cx + 128.0f, 356.0f, cursor);
    rect(cx, 412.0f, cx + 128.0f, 416.0f, cursor);
}

void CartDialExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOut(task) != 0) return;
    w->userByte = uint8_t(GetCartRaceDial());
    if (DrawsSkipped()) return;
    const CartArt& art = GetCartArt();
    const CartDialLook look = GetCartDialLook(w->userByte);
    // The materials belong to the shared dial model and are rewritten before each draw; an entry
    // that is null is left out.
    for (int32_t i = 0; i < 6; ++i)
        if (art.dialMaterials[i] != nullptr) art.dialMaterials[i]->texture = look.textures[i];
    static constexpr float kDark[4] = {1.0f, 0.25f, 0.25f, 0.25f};
    SetTexList(art.texList);
    // Dimmed at dial 0, which is also the value when there is no race timer.
    SetMaterialColor(w->userByte == 0 ? kDark : kNormal);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + 0.5f, w->position.y, w->position.z + 0.5f);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 1.05f, 1.05f, 1.05f);
    DrawObject(art.dial);
    hxPopMatrix(1);
    SetMaterialColor(kNormal);
}

void CartStartRobotExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t mode = GetCartRaceMode();
    // user0: the slide along local x; userByte: 0 waiting, 1 sliding, 2 done.
    if (w->userByte == 0 && mode == kCartRaceCountdown) w->userByte = 1;
    // The object is removed on the frame after the slide ends, or as soon as the race is running
    // even if the slide is unfinished. Without a timer the mode is 0 and it keeps waiting.
    if (w->userByte == 2 || mode >= kCartRaceRacing) {
        DeleteSetObject(task);
        return;
    }
    if (w->userByte != 1) return;
    const float target = w->scale.x;
    // The placement's scale.x is the signed length of the slide: -6 is reached in 8 steps of
    // -0.75. A length of 0 ends on the first step, through the limit below.
    const float step = target >= 0.0f ? 0.75f : -0.75f;
    w->user0.f += step;
    if ((step > 0.0f && w->user0.f >= target) || (step < 0.0f && w->user0.f <= target)) {
        w->user0.f = target;
        w->userByte = 2;
    }
    if (DrawsSkipped()) return;
    SetTexList(GetCartArt().texList);
    DrawFigure(w, GetCartArt().robot, w->user0.f, 0.0f, 0);
}

void CartGoalRobotExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOut(task) != 0) return;
    // Dial 7 is the approach of the last lap, so the figures are absent until then.
    if (GetCartRaceDial() != 7 || DrawsSkipped()) return;
    SetTexList(GetCartArt().texList);
    DrawFigure(w, GetCartArt().robot, 0.0f, w->scale.z, 0);
    // The half turn puts the second figure on the opposite side of the object, facing the other
    // way.
    DrawFigure(w, GetCartArt().robot, 0.0f, w->scale.z, 0x8000);
}

void CartSignboard1Exec(Task* task) {
    SignboardExec(task, 1);
}
void CartSignboard2Exec(Task* task) {
    SignboardExec(task, 2);
}
void CartSignboard3Exec(Task* task) {
    SignboardExec(task, 3);
}
void CartSignboard4Exec(Task* task) {
    SignboardExec(task, 4);
}
void CartSignboard5Exec(Task* task) {
    SignboardExec(task, 5);
}

void CartRaceSkyExec(Task* task) {
    TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    if (w->mode == kSkyStart) {
        w->userByte = uint8_t(gs.level);
        w->subMode = uint8_t(gs.act);
        w->userWord = kSkyLoad;
        w->mode = kSkyRunning;
        task->display = SkyDisplay;
        task->destructor = SkyDestructor;
        SetBackgroundColor(0x000010, 0x000010, 0x101030);
        // SkyDisplay reads these shared settings on each draw, so they are in place before its
        // first call below.
        StageViewSettings.skyClipNear = kSkyClipNear;
        StageViewSettings.skyClipFar = kSkyClipFar;
        StageViewSettings.skyScale = kSkyScale;
    }
    if (gs.level != w->userByte) {
        DestroyTask(task);
        return;
    }
    if (w->userWord == kSkyLoad) {
        w->subMode = uint8_t(gs.act);
        // A list that is already loaded is kept across acts. After a failure the pointer stays
        // null, SkyDisplay draws nothing, and the next attempt comes with the next act change.
        if (w->user0.p == nullptr && LoadPvm(kCartSkyArchive, &g_skyList) >= 0) w->user0.p = &g_skyList;
        w->user1.p = GetCartArt().sky;
        w->userWord = kSkyShown;
    } else if (w->subMode != uint8_t(gs.act)) {
        w->subMode = uint8_t(gs.act);
        w->userWord = kSkyLoad;
        // This frame makes no draw call here; the next one passes through the load step first.
        return;
    }
    SkyDisplay(task);
}
