// Events 0x165 to 0x171: a playable character takes one of the thirteen upgrade items. One template: the
// jingle, the camera circling him while the item's glitter comes down round him on its recorded path, the
// narrator naming the item and its new move, and a closing shot. The object grants the item; the scenes
// only show it. Player 1 stays where he took it.
#include "event/scripts/ev0165.h"

#include "characters/lirra.h"
#include "content/storyendart.h"
#include "content/upgradeart.h"
#include "content/upgradetext.h"
#include "event/event.h"
#include "event/eventcamera.h"
#include "event/eventprops.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "player/charext.h"
#include "render/texlist.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

#include <cmath>

namespace {

constexpr int32_t kJingle = 1718;
constexpr int32_t kClosingSe = 760;
constexpr int32_t kEv0165LongSound = 1800;
constexpr int32_t kGrapnokBankRow = 78;
constexpr float kHammerScale = 1.26f;
constexpr int32_t kHammerBackFrames = 50;

struct Orbit {
    int32_t frames;
    float height;
    int32_t startX, startY;
    float startDistance;
    int32_t endY;
    float endDistance;
};

struct Upgrade {
    int32_t event;
    int32_t character;
    int32_t voices[4]; // the narrator's clips, one per line (the first for the rest)
    VECTOR glitter;    // from player 1
    float pathSpeed;
    VECTOR place;
    int32_t headingY, headingX;
    bool headingOnly;
    float aim;
    Orbit orbit;
    bool quietRamp; // slot 0 to -80 over 80 frames (else -120 over 120)
    bool stopVoice; // the voice stopped in phase 2
    int32_t firstLineFrames;
};

// The two tables of the scenes: the character, item voice and lines, glitter and path speed; where player 1
// takes the item and how the camera circles him.
constexpr Upgrade kUpgrades[] = {
    {0x165,
     0,
     {1867},
     {-11.764f, 23.0f, 6.254f},
     2.5f,
     {-305.0f, 45.0f, 1541.0f},
     64965,
     62811,
     false,
     6.0f,
     {250, 8.0f, 0, 23666, 11.0f, -65535, 11.0f},
     true,
     true,
     0},
    {0x166,
     0,
     {1865},
     {12.864f, 25.0f, -5.767f},
     3.0f,
     {505.0f, -91.9f, 858.0f},
     32848,
     0,
     false,
     4.5f,
     {500, 8.0f, 0, 54613, 25.0f, -100123, 25.0f},
     false,
     false,
     0},
    {0x167,
     0,
     {1623},
     {8.535f, 27.0f, 13.89f},
     2.0f,
     {-1662.0f, -366.0f, 2200.0f},
     19419,
     0,
     false,
     5.0f,
     {290, 8.0f, 0, 32768, 18.0f, -47331, 18.0f},
     false,
     false,
     0},
    {0x168,
     2,
     {1866},
     {-11.764f, 23.0f, 6.254f},
     3.5f,
     {697.92f, 47.99f, 1255.25f},
     62460,
     0,
     false,
     3.5f,
     {250, 6.0f, 0, -63715, 10.6f, 0, 10.6f},
     true,
     false,
     0},
    {0x169,
     2,
     {1624},
     {-11.764f, 23.0f, 6.254f},
     3.0f,
     {-789.0f, 100.25f, 904.0f},
     63642,
     0,
     false,
     3.5f,
     {230, 6.0f, 0, 16384, 20.6f, -67355, 20.6f},
     true,
     false,
     0},
    {0x16A,
     3,
     {1929, 1930, 1931, 1932},
     {7.535f, 27.0f, 13.89f},
     1.5f,
     {1367.87f, 417.0f, -40.0f},
     40842,
     84,
     false,
     6.0f,
     {390, 8.0f, 0, 69177, 16.0f, -25485, 16.0f},
     false,
     true,
     0},
    {0x16B,
     3,
     {1625},
     {7.535f, 27.0f, 13.89f},
     2.0f,
     {1300.0f, -1.56f, -290.0f},
     14584,
     0,
     false,
     4.5f,
     {250, 8.0f, 0, 21845, 16.0f, -50971, 16.0f},
     true,
     true,
     0},
    {0x16C,
     5,
     {1556},
     {7.535f, 27.0f, 13.89f},
     2.5f,
     {0.55f, 12.79f, 0.15f},
     62586,
     0,
     false,
     4.5f,
     {200, 8.0f, 0, 63716, 16.0f, 5461, 16.0f},
     true,
     false,
     0},
    {0x16D,
     5,
     {1627},
     {9.535f, 27.0f, 13.89f},
     2.5f,
     {0.55f, 12.79f, 0.15f},
     62586,
     0,
     false,
     4.5f,
     {310, 8.0f, 0, 81920, 16.0f, -1819, 16.0f},
     false,
     false,
     60},
    {0x16E,
     6,
     {1555},
     {6.803f, 35.9997f, 30.68f},
     3.0f,
     {},
     46659,
     0,
     true,
     14.5f,
     {250, 10.0f, 0, 69177, 30.0f, -18203, 30.0f},
     false,
     false,
     0},
    {0x16F,
     6,
     {1554},
     {6.803f, 35.9997f, 30.68f},
     3.0f,
     {-73.17f, 1.0f, -36.76f},
     2937,
     0,
     false,
     13.5f,
     {250, 18.0f, 1820, 25486, 28.0f, -63715, 28.0f},
     false,
     false,
     0},
    {0x170,
     7,
     {1629},
     {6.803f, 32.9997f, 30.68f},
     4.0f,
     {1305.05f, 120.42f, -705.03f},
     59873,
     0,
     false,
     10.0f,
     {200, 15.0f, 0, 12743, 25.0f, -70996, 25.0f},
     true,
     false,
     0},
    {0x171,
     7,
     {1628},
     {6.803f, 35.9997f, 30.68f},
     2.5f,
     {-951.0f, 28.0f, 255.0f},
     48177,
     0,
     false,
     10.0f,
     {230, 15.0f, 0, 54613, 30.0f, -20024, 30.0f},
     false,
     true,
     0},
};
constexpr int32_t kPellock = 0x166, kOrrowen = 0x167, kGrapnok = 0x16B, kThunkel = 0x16C, kBobbrel = 0x171;
// Pellock's second orbit, its line 4's frames and the cut that closes it.
constexpr Orbit kPellockSecond = {170, 5.0f, 0, 10923, 15.0f, -38228, 15.0f};
constexpr int32_t kPellockSecondLine = 4, kPellockSecondLineFrames = 90;
constexpr VECTOR kPellockClose = {510.0f, -88.2f, 870.3f};
// Bobbrel's closing shot.
constexpr VECTOR kBobbrelClose = {-973.63f, 42.014f, 246.77f};
constexpr ANGLE3 kBobbrelCloseAngles = {63814, 45512, 0};
constexpr int32_t kClosingFrames = 120;
// Orrowen's ten effects round him (slots 0-3 and 5-10), then slot 4 alone.
constexpr int32_t kOrrowenSlots[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
constexpr int32_t kOrrowenLastSlot = 4;
// The waits between the lines that follow the first.
constexpr int32_t kLineGaps[] = {0, 90, 60, 45, 60, 30};

TaskHandle g_ev0165Glitter;
TaskHandle g_glitter2;

const Upgrade* Find(int32_t event) {
    for (const Upgrade& u : kUpgrades)
        if (u.event == event) return &u;
    return nullptr;
}

Task* Player() {
    return EV_GetCharacter(0);
}

const char* Ev0165Line(const Upgrade& u, int32_t k) {
    return EV_SubtitleLine(GetUpgradeSubtitles(u.event), k);
}

// A text language without subtitles passes null lines, and the window then shows nothing at once; the
// scene waits the frames its fades take instead, so it keeps its length in every language. The first
// line sets the window up, clears it and fades it in, each later line fades the old text out and the new in,
// and the closing fades text and window out.
constexpr int32_t kFirstLineFadeFrames = 22, kNextLineFadeFrames = 19, kCloseFadeFrames = 22;

void ShowLine(int32_t frames, const char* line, int32_t fadeFrames) {
    if (line != nullptr)
        EV_ShowMsgWait(frames, line);
    else
        EV_Wait(frames > fadeFrames ? frames : fadeFrames);
}

void CloseLines(const Upgrade& u) {
    if (Ev0165Line(u, 0) == nullptr) EV_Wait(kCloseFadeFrames);
    EV_MsgClose();
}

TEXLIST* Ev0165ListOf(const Upgrade& u) {
    return GetCharacterTexList(u.character);
}

void Ev0165Pose(const Upgrade& u, int32_t part, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Player(), GetItemPose(u.character, part), Ev0165ListOf(u), speed, mode, link);
}

void StartOrbit(const Orbit& o) {
    EV_CameraOrbit(0, o.frames, Player(), o.height, o.startX, o.startY, 0, o.startDistance, o.startX, o.endY,
                   0, o.endDistance);
}

void Glitter(TaskHandle& slot, const Upgrade& u) {
    const VECTOR p = Player() != nullptr ? Player()->work->position : VECTOR{};
    slot = MakeTaskHandle(EV_CreateSparklePoint(p.x + u.glitter.x, p.y + u.glitter.y, p.z + u.glitter.z));
    EV_Wait(1);
    Task* g = TaskFromHandle(slot);
    EV_SetGroundMode(g, 0);
    EV_QueuePath(g, GetItemGlitterPath(), u.pathSpeed, ScriptPathKeepPosition);
}

void DropGlitter(TaskHandle& slot) {
    if (Task* g = TaskFromHandle(slot)) {
        EV_ClearPaths(g);
        DestroyTask(g);
    }
    slot = TaskHandle{};
}

// The camera looks at player 1 from `eye` over n frames.
void LookAtPlayer(int32_t frames, const VECTOR& eye, float height) {
    const VECTOR p = Player() != nullptr ? Player()->work->position : VECTOR{};
    const float dx = eye.x - p.x, dz = eye.z - p.z;
    const float h = std::sqrt(dx * dx + dz * dz);
    const int32_t ax =
        static_cast<int32_t>(std::lround(std::atan2(p.y + height - eye.y, h) * 65536.0f / 6.2831853f));
    const int32_t ay = static_cast<int32_t>(std::lround(std::atan2(dx, dz) * 65536.0f / 6.2831853f));
    EV_CameraMove(0, frames, eye.x, eye.y, eye.z);
    EV_CameraTurn(0, frames, ax & 0xFFFF, ay & 0xFFFF, 0);
}

void Ev0165Play(const Upgrade& u) {
    g_ev0165Glitter = TaskHandle{};
    g_glitter2 = TaskHandle{};
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    Task* player = Player();
    if (!u.headingOnly) EV_SetPosition(player, u.place.x, u.place.y, u.place.z);
    EV_SetAngle(player, u.headingX, u.headingY, 0);
    if (u.event == kThunkel) SetLirraHammerScale(0, kHammerScale);
    if (u.event == kOrrowen)
        for (int32_t i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / 10.0f;
            EV_AttachEffect(player, kOrrowenSlots[i], 4.0f * std::sin(a), 2.0f + 0.8f * static_cast<float>(i),
                            4.0f * std::cos(a), GetEndingGlint());
        }
    EV_Wait(1);
    EV_ClearActions(player);
    Ev0165Pose(u, kItemGesture, 0.2f, 0, 16);
    EV_PlayVoice(kJingle);
    EV_Wait(1);

    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraAimEntity(0, 0, player, 0.0f, u.aim, 0.0f, 0);
    StartOrbit(u.orbit);
    Ev0165Pose(u, kItemHeld, 1.0f, 1, 8);
    EV_Wait(10);
    EV_WaitVoice();

    EV_PlayVoice(u.voices[0]);
    ShowLine(u.firstLineFrames, Ev0165Line(u, 0), kFirstLineFadeFrames);
    Glitter(g_ev0165Glitter, u);
    EV_Wait(90);

    const int32_t lines = GetUpgradeSubtitles(u.event) != nullptr ? GetUpgradeSubtitles(u.event)->count : 0;
    for (int32_t k = 1; k < lines; ++k) {
        if (u.event == kPellock && k == kPellockSecondLine) {
            // The first orbit ends; a second, closer one runs under line 4, with a second glitter.
            while (EV_CameraOrbitView().counter < EV_CameraOrbitView().frames)
                EV_Wait(1);
            StartOrbit(kPellockSecond);
            Glitter(g_glitter2, u);
            ShowLine(kPellockSecondLineFrames, Ev0165Line(u, k), kNextLineFadeFrames);
            continue;
        }
        if (k < 4 && u.voices[k] != 0) EV_PlayVoice(u.voices[k]);
        ShowLine(0, Ev0165Line(u, k), kNextLineFadeFrames);
        EV_Wait(kLineGaps[k < 6 ? k : 5]);
        if (u.event == kOrrowen && k == 2) {
            for (const int32_t s : kOrrowenSlots)
                EV_DeleteEffectSlot(s);
            EV_AttachEffect(player, kOrrowenLastSlot, 0.0f, 6.0f, 0.0f, GetEndingGlint());
        }
    }

    EV_WaitVoice();
    EV_CameraFollowOff();
    EV_CameraAimOff();
    const VECTOR p = player != nullptr ? player->work->position : VECTOR{};
    if (u.event == kBobbrel) {
        EV_CameraMove(0, kClosingFrames, kBobbrelClose.x, kBobbrelClose.y, kBobbrelClose.z);
        EV_CameraTurn(0, kClosingFrames, kBobbrelCloseAngles.x, kBobbrelCloseAngles.y, kBobbrelCloseAngles.z);
    } else if (u.event == kPellock) {
        LookAtPlayer(0, kPellockClose, u.aim);
    } else {
        LookAtPlayer(kClosingFrames, {p.x - 14.0f, p.y + 8.0f, p.z + 18.0f}, u.aim);
    }
    EV_PlaySoundSlot(0, kClosingSe, kEv0165LongSound);
    Ev0165Pose(u, kItemClosing, 1.0f, 0, 8);
    if (u.event == kThunkel) {
        EV_Wait(kHammerBackFrames);
        SetLirraHammerScale(0, 0.0f);
        EV_Wait(110 - kHammerBackFrames);
    } else {
        EV_Wait(110);
    }
    EV_SoundSlotVolume(0, u.quietRamp ? -80 : -120, u.quietRamp ? 80 : 120);
    EV_Wait(30);
    EV_WaitVoice();
    CloseLines(u);

    DropGlitter(g_ev0165Glitter);
    DropGlitter(g_glitter2);
    EV_Wait(1);
}

void Ev0165End(const Upgrade& u) {
    EV_FreeSoundSlots();
    if (Task* g = TaskFromHandle(g_ev0165Glitter)) EV_ClearPaths(g);
    EV_ResetCharacter(0);
    EV_CameraFollowOff();
    EV_CameraAimOff();
    if (u.stopVoice) EV_StopVoice();
    DropGlitter(g_ev0165Glitter);
    DropGlitter(g_glitter2);
    if (u.event == kOrrowen) {
        for (const int32_t s : kOrrowenSlots)
            EV_DeleteEffectSlot(s);
        EV_DeleteEffectSlot(kOrrowenLastSlot);
    }
    if (u.event == kThunkel) SetLirraHammerScale(0, 0.0f);
    if (u.event == kGrapnok) EV_MsgClose();
    EV_CameraEnd();
    EV_ControlOn();
}

template <int32_t Event> void UpgradeMain(int32_t phase) {
    const Upgrade* u = Find(Event);
    if (u == nullptr) return;
    // Grapnok's sounds come from a bank of their own, loaded whichever phase runs.
    if (Event == kGrapnok) LoadSEBank(kGrapnokBankRow);
    if (phase == kEventPhasePlay)
        Ev0165Play(*u);
    else if (phase == kEventPhaseEnd)
        Ev0165End(*u);
}

const EventTexlistEntry kEv0165NoLists[] = {{nullptr, nullptr}};

} // namespace

Task* UpgradeGlitter() {
    return TaskFromHandle(g_ev0165Glitter);
}

extern const EventHeader Ev0165Header, Ev0166Header, Ev0167Header, Ev0168Header, Ev0169Header, Ev016AHeader,
    Ev016BHeader, Ev016CHeader, Ev016DHeader, Ev016EHeader, Ev016FHeader, Ev0170Header, Ev0171Header;
const EventHeader Ev0165Header = {UpgradeMain<0x165>, kEv0165NoLists};
const EventHeader Ev0166Header = {UpgradeMain<0x166>, kEv0165NoLists};
const EventHeader Ev0167Header = {UpgradeMain<0x167>, kEv0165NoLists};
const EventHeader Ev0168Header = {UpgradeMain<0x168>, kEv0165NoLists};
const EventHeader Ev0169Header = {UpgradeMain<0x169>, kEv0165NoLists};
const EventHeader Ev016AHeader = {UpgradeMain<0x16A>, kEv0165NoLists};
const EventHeader Ev016BHeader = {UpgradeMain<0x16B>, kEv0165NoLists};
const EventHeader Ev016CHeader = {UpgradeMain<0x16C>, kEv0165NoLists};
const EventHeader Ev016DHeader = {UpgradeMain<0x16D>, kEv0165NoLists};
const EventHeader Ev016EHeader = {UpgradeMain<0x16E>, kEv0165NoLists};
const EventHeader Ev016FHeader = {UpgradeMain<0x16F>, kEv0165NoLists};
const EventHeader Ev0170Header = {UpgradeMain<0x170>, kEv0165NoLists};
const EventHeader Ev0171Header = {UpgradeMain<0x171>, kEv0165NoLists};
