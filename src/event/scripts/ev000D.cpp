// Event 0x00D at Kipo's workshop in the jungle field: Kipo has Torvo wait, the workshop opens, the biplane
// rolls out, Torvo jumps aboard (his own player driven by a recorded input) and the plane takes off; the
// picture fades to black. The workshop's two flags are set during the scene and cleared at its end.
#include "event/scripts/ev000D.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/scripts/torvoscenes.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "player/charext.h"
#include "sebank.h"
#include "vibration.h"

#include <cstring>

using namespace torvoscenes;

// Cuts the rider out of the shared plane model and links him back, around a cutscene played in the
// order KipoGoes, TheWorkshopOpens, AllAboard, TakesOff. KipoGoes creates Kipo and the plane, and
// the later methods reach them by slot and handle, so the order is fixed. Shots are timed by
// EV_Wait counts matched to the lengths of moves and camera changes. The model's links and the
// workshop flags are changed in place and outlast the scene's tasks, so Ev000DEnd must restore
// them along with camera, controls and sound slots.
void ev000D_HidePlaneRider() {
    OBJECT* root = GetTorvoPlaneArt().ov1;
    // Walks to the root's third child, or gives null if there are fewer. The root itself is not
    // tested, so the plane art must be loaded.
    OBJECT* third =
        root->child != nullptr && root->child->sibling != nullptr ? root->child->sibling->sibling : nullptr;
    // Ending the list here drops the fourth child and any siblings after it from the model. The
    // link is not saved at this point: the way back is ov1RiderLink in the art.
    if (third != nullptr) third->sibling = nullptr;
}

// Puts the stored link back behind the third child. It writes the same pointer each time, so
// calling it when the rider is already shown changes nothing.
void ev000D_ShowPlaneRider() {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    OBJECT* root = art.ov1;
    OBJECT* third =
        root->child != nullptr && root->child->sibling != nullptr ? root->child->sibling->sibling : nullptr;
    if (third != nullptr) third->sibling = art.ov1RiderLink;
}

namespace {

constexpr int32_t kEv000DSEBankRow = 78;
constexpr int32_t kEv000DSoundSlots = 9;
constexpr int32_t kEv000DSlotLong = 1800;
constexpr int32_t kEv000DKipoSlot = 3;
constexpr int32_t kEv000DPlayerPort = 0;
constexpr int32_t kEv000DKiposTheme = 93;
constexpr int32_t kEv000DTorvoStand = 1;
constexpr int32_t kEv000DTorvoVariant = 9640;
constexpr int32_t kDoorA = 1333, kDoorB = 1334, kLiftA = 1335, kLiftB = 1336, kEv000DEngine = 1337,
                  kEv000DPropeller = 1338;
constexpr int32_t kEv000DGround = 0;

constexpr Pose kEv000DTorvoStart = {1410.0f, 202.0f, 720.0f, 0, 0x1AE8, 0};
constexpr Pose kEv000DKipoStart = {1418.0f, 202.0f, 712.0f, 0, 0xB000, 0};
constexpr VECTOR kEv000DKipoWalk = {1424.0f, 202.0f, 722.0f};
constexpr VECTOR kKipoOff = {1470.0f, 202.0f, 780.0f};
constexpr Pose kKipoAtPlane = {1450.0f, 202.0f, 760.0f, 0, 0x1AE8, 0};
constexpr VECTOR kEv000DTorvoWalk = {1418.0f, 202.0f, 730.0f};
constexpr int32_t kEv000DTorvoTurned = 0x5AE8;
// The plane starts at y 182, which is 20 below the 202 at which Torvo and Kipo stand, and rolls
// out to kPlaneOut at y 204.
constexpr Pose kEv000DPlaneStart = {1487.23f, 182.0f, 802.42f, 0, 0x1AE8, 0};
constexpr VECTOR kPlaneOut = {1440.0f, 204.0f, 750.0f};
constexpr Pose kEv000DTorvoAway = {1410.0f, 202.0f, 720.0f, 0, 0x1AE8, 0};
constexpr int32_t kShakeYaw = 0x5AE8;
constexpr Pose kEv000DCamera[] = {
    {1395.0f, 212.0f, 700.0f, 0xF600, 0x2400, 0}, // 0 Kipo and Torvo
    {1400.0f, 210.0f, 735.0f, 0xF800, 0x4A00, 0}, // 1
    {1430.0f, 215.0f, 700.0f, 0xF400, 0xD800, 0}, // 2 Torvo waits
    {1440.0f, 215.0f, 740.0f, 0xF000, 0xF000, 0}, // 3 the workshop opens
    {1450.0f, 225.0f, 730.0f, 0xF200, 0xF800, 0}, // 4
    {1400.0f, 230.0f, 760.0f, 0xF000, 0x6000, 0}, // 5
    {1405.0f, 225.0f, 770.0f, 0xF200, 0x6800, 0}, // 6
    {1420.0f, 210.0f, 700.0f, 0xFA00, 0x1800, 0}, // 7 the biplane rolls out
    {1400.0f, 212.0f, 740.0f, 0xF800, 0x4000, 0}, // 8 Kipo calls
    {1395.0f, 220.0f, 705.0f, 0xF400, 0x2800, 0}, // 9 Torvo jumps
    {1470.0f, 215.0f, 700.0f, 0xF800, 0xE800, 0}, // 10 the take-off
};

// The recorded run and jump onto the wing: three start-up entries, the stick held for 65 frames (the jump
// button in the middle 20), an easing entry, 19 neutral entries, 9 with button 8 and 4 neutral ones.
constexpr int32_t kEv000DPadEntries = 101;
struct Ev000DRunAndJump {
    EventPadEntry entries[kEv000DPadEntries];
    // All entries start zeroed, which makes them neutral, so the constructor only steps over those
    // it leaves alone. The index runs 3, 68 after the held stick, 69 after the easing entry, 88
    // after the gap and 97 after button 8, leaving entries 97 to 100 neutral. Changing a count
    // means changing kEv000DPadEntries too.
    constexpr Ev000DRunAndJump() : entries{} {
        constexpr int8_t kDirection = -12;
        int32_t n = 3;
        for (int32_t i = 0; i < 65; ++i)
            entries[n++] = EventPadEntry{static_cast<uint8_t>(i >= 22 && i < 42 ? 4 : 0), kDirection, 243};
        entries[n++] = EventPadEntry{0, kDirection, 120};
        n += 19;
        for (int32_t i = 0; i < 9; ++i)
            entries[n++] = EventPadEntry{8, 0, 0};
    }
};
constexpr Ev000DRunAndJump kEv000DRunAndJump;
constexpr EventPadRecord kEv000DRunAndJumpRecord = {kEv000DRunAndJump.entries, kEv000DPadEntries};

// The take-off: a climbing curve away from the workshop, one point a frame at speed 1.
constexpr int32_t kEv000DTakeOffPoints = 240;
// The curve starts at kPlaneOut, where the roll-out in AllAboard ends, so the plane does not jump
// when the path takes over.
constexpr BentPath<kEv000DTakeOffPoints> kEv000DTakeOff(kPlaneOut, {1560.0f, 230.0f, 860.0f},
                                                        {1700.0f, 420.0f, 900.0f});
constexpr ScriptMovePath kEv000DTakeOffPath = {kEv000DTakeOffPoints, kEv000DTakeOff.points};

// The workshop's shake: pitch targets with their turn lengths and the waits after them.
struct ShakeTurn {
    // The pitch is an absolute target, not an offset. Each wait is shorter than its turn, so the
    // next turn takes over before the last has settled and the camera does not rest between jolts.
    int32_t pitch, frames, wait;
};
// The swings shrink from one target to the next: 0xA00 from 0xF700 up to 0x0100, then 0x800, 0x700
// and so on down to 0x200. The waits add up to 4 * 3 + 5 * 5 = 37 frames.
constexpr ShakeTurn kEv000DShake[] = {{0xF700, 5, 3}, {0x0100, 5, 3}, {0xF900, 5, 3},
                                      {0x0000, 5, 3}, {0xFA00, 6, 5}, {0xFF00, 6, 5},
                                      {0xFB00, 6, 5}, {0xFE00, 6, 5}, {0xFC00, 6, 5}};

// Subtitles.
const char* const kEv000DJapanese[] = {"\007Chotto koko de matte te!", "\007Torvo, notte!",
                                       "\007Shuppatsu da!"};
const char* const kEv000DEnglish[] = {"\007Wait here a moment!", "\007Torvo, jump on!", "\007Here we go!"};
const char* const kEv000DFrench[] = {"\007Attends-moi ici un instant !", "\007Torvo, monte !",
                                     "\007C'est parti !"};
const char* const kEv000DSpanish[] = {"\007Espera aqui un momento!", "\007Torvo, sube!", "\007Alla vamos!"};
const char* const kEv000DGerman[] = {"\007Warte hier einen Moment!", "\007Torvo, spring auf!",
                                     "\007Los geht's!"};
const EventSubtitleTable kEv000DSubtitles = {
    {kEv000DJapanese, kEv000DEnglish, kEv000DFrench, kEv000DSpanish, kEv000DGerman, nullptr}, 3};

TEXNAME g_ev000DPlaneTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev000DPlaneList = {g_ev000DPlaneTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv000DTexlists[] = {{"EV_OV1_WITH_TORVO", &g_ev000DPlaneList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev000DPlane;
TaskHandle g_ev000DFade;

const char* Ev000DLine(int32_t n) {
    return EV_SubtitleLine(&kEv000DSubtitles, n);
}
Task* Ev000DKipo() {
    return EV_GetCharacter(kEv000DKipoSlot);
}
Task* Ev000DPlane() {
    return EV_ObjectOf(&g_ev000DPlane);
}
// The scene's 15-frame action gets variant 9640 + 15 = 9655.
ACTION* Ev000DTorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv000DTorvoVariant + frames);
}
void Flag(int32_t n, uint8_t value) {
    GetStoryProgress().eventFlags[n] = value;
}
// Both workshop flags in one two-byte store.
void ClearWorkshopFlags() {
    // The copy below writes two bytes from flag A onwards, so it clears the right pair only while
    // B directly follows A. Renumbering the flags apart then fails the build instead of clearing
    // some other flag.
    static_assert(kJDWorkshopFlagB == kJDWorkshopFlagA + 1);
    constexpr uint16_t kBothClear = 0;
    std::memcpy(&GetStoryProgress().eventFlags[kJDWorkshopFlagA], &kBothClear, sizeof kBothClear);
}

// Sets up the scene, then lets Kipo walk up, speak and leave. The plane is created right away at
// its start pose, long before it is shown rolling out.
void KipoGoes() {
    g_ev000DPlane = {};
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv000DSEBankRow);
    EV_AllocSoundSlots(kEv000DSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    Task* torvo = TorvoTask();
    Place(torvo, kEv000DTorvoStart);
    EV_Wait(1);

    SetAction(torvo, TorvoAction(kEv000DTorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    EV_CreateCharacter(kEv000DKipoSlot, KipoMain, kEv000DKipoStart.x, kEv000DKipoStart.y, kEv000DKipoStart.z,
                       kEv000DKipoStart.ax, kEv000DKipoStart.ay, kEv000DKipoStart.az);
    EV_Wait(1);
    // Stores the new plane's handle in g_ev000DPlane, which Ev000DPlane resolves on each later
    // use.
    EV_CreateObjectFunc(&g_ev000DPlane, EV_CreatePlaneActor, kEv000DPlaneStart.x, kEv000DPlaneStart.y,
                        kEv000DPlaneStart.z, kEv000DPlaneStart.ax, kEv000DPlaneStart.ay,
                        kEv000DPlaneStart.az);
    EV_SetGroundMode(Ev000DPlane(), kEv000DGround);
    EV_Wait(1);

    Task* kipo = Ev000DKipo();
    EV_QueueAction(Ev000DPlane(), GetTorvoPlaneArt().ov1Roll, &g_ev000DPlaneList, 0.7f, kLoop, 1);
    // Torvo is still on foot, so the plane's model must not show him aboard yet. AllAboard brings
    // the rider back.
    ev000D_HidePlaneRider();
    CameraCut(kEased, kEv000DCamera[0]);
    EV_MoveToPointEx(kipo, kEv000DKipoWalk.x, kEv000DKipoWalk.y, kEv000DKipoWalk.z, 0.4f, 2.0f);
    EV_Wait(60);

    CameraGo(kEased, 120, kEv000DCamera[1]);
    // The wait has an upper limit, so a walk that does not arrive cannot hold up the scene for
    // good.
    WaitMoveAtMost(kipo, kLongestWalk);

    EV_LookAtEntity(kipo, torvo, 0.0f, 4.0f, 0.0f);
    EV_SetMouthText(kipo, "ED");
    EV_PlayVoice(713);
    EV_ShowMsg(Ev000DLine(0));
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(kipo);

    EV_ClearActions(kipo);
    EV_MoveToPointEx(kipo, kKipoOff.x, kKipoOff.y, kKipoOff.z, 1.0f, 0.5f);
    WaitMoveAtMost(kipo, kLongestWalk);
    EV_Wait(30);

    EV_QueueAction(torvo, Ev000DTorvoEvent(15), TorvoTexList(), 0.4f, kLoop, 16);
    EV_Wait(120);
}

// Torvo wanders, the camera shakes and the workshop opens in two steps, one for each flag. The
// flags are left set on return, because the plane still has to come out.
void TheWorkshopOpens() {
    Task* torvo = TorvoTask();
    EV_CameraFollow(torvo);
    EV_ClearActions(torvo);
    EV_MoveToPointEx(torvo, kEv000DTorvoWalk.x, kEv000DTorvoWalk.y, kEv000DTorvoWalk.z, 0.4f, 1.0f);
    EV_Wait(160);

    EV_CameraTurn(kEased, 5, kEv000DCamera[2].ax, kEv000DCamera[2].ay, kEv000DCamera[2].az);
    EV_QueueAction(torvo, Ev000DTorvoEvent(15), TorvoTexList(), 0.6f, kOnce, 8);
    // Queued behind the action above, so Torvo goes back to standing after it without a wait in
    // between.
    EV_QueueAction(torvo, TorvoAction(kEv000DTorvoStand), TorvoTexList(), 0.4f, kOnce, 20);
    EV_Wait(3);

    StartVibration(kEv000DPlayerPort, 0);
    // Only the pitch swings; the yaw stays at kShakeYaw throughout.
    for (const ShakeTurn& s : kEv000DShake) {
        EV_CameraTurn(kEased, s.frames, s.pitch, kShakeYaw, 0);
        EV_Wait(s.wait);
    }

    EV_CameraFollowOff();
    EV_ClearActions(torvo);
    EV_Wait(30);

    EV_SetMouthText(torvo, "bbbbbbbbbbbb");
    EV_QueueAction(torvo, Ev000DTorvoEvent(15), TorvoTexList(), 0.2f, kOnce, 16);
    CameraCut(kLinear, kEv000DCamera[2]);
    EV_Wait(40);
    EV_StopMouth(torvo);

    Flag(kJDWorkshopFlagA, 1);
    EV_PlaySoundSlot(0, kDoorA, kEv000DSlotLong);
    EV_PlaySoundSlot(1, kDoorB, kEv000DSlotLong);
    SetBGM(kEv000DKiposTheme);
    CameraCut(kLinear, kEv000DCamera[3]);
    CameraMoveTo(kEased, 200, kEv000DCamera[4]);
    EV_CameraTurn(kLinear, 200, kEv000DCamera[4].ax, kEv000DCamera[4].ay, kEv000DCamera[4].az);
    EV_Wait(120);

    EV_StopSoundSlot(0);
    // Kipo walked off to kKipoOff earlier. He is moved beside the plane's way out while the shot
    // is on the workshop.
    Place(Ev000DKipo(), kKipoAtPlane);
    EV_Wait(1);
    Flag(kJDWorkshopFlagB, 1);
    EV_PlaySoundSlot(2, kLiftA, kEv000DSlotLong);
    EV_PlaySoundSlot(3, kLiftB, kEv000DSlotLong);
    EV_Wait(80);

    CameraCut(kLinear, kEv000DCamera[5]);
    CameraGo(kLinear, 150, kEv000DCamera[6]);
    EV_Wait(200);
}

// The plane rolls out, Kipo calls and Torvo runs and jumps. Torvo is driven through the player's
// own pad port here, unlike the scripted walks before.
void AllAboard() {
    Task* torvo = TorvoTask();
    EV_StopSoundSlot(1);
    CameraCut(kLinear, kEv000DCamera[7]);
    EV_CameraPerspective(kLinear, 0, 9102);
    EV_StopSoundSlot(2);
    EV_SetAngle(torvo, 0, kEv000DTorvoTurned, 0);
    // The 400 frames match the two waits below, 150 + 250, so the plane has reached kPlaneOut when
    // the camera stops following it.
    EV_MoveEntity(Ev000DPlane(), kEv000DPlaneStart.x, kEv000DPlaneStart.y, kEv000DPlaneStart.z, kPlaneOut.x,
                  kPlaneOut.y, kPlaneOut.z, 400);
    EV_Wait(150);

    // The same pose is cut to again so that following starts from a known view with the wider
    // setting of 12743 in place of 9102.
    CameraCut(kLinear, kEv000DCamera[7]);
    EV_CameraFollow(Ev000DPlane());
    EV_CameraPerspective(kLinear, 0, 12743);
    EV_Wait(250);

    EV_CameraFollowOff();
    CameraCut(kLinear, kEv000DCamera[8]);
    EV_PlayVoice(714);
    EV_ShowMsgWait(60, Ev000DLine(1));
    EV_Wait(10);
    EV_MsgClose();

    // Queued actions are cleared first so that they do not compete with the movement the recorded
    // input causes.
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kEv000DPlayerPort, &kEv000DRunAndJumpRecord);
    CameraCut(kLinear, kEv000DCamera[9]);
    EV_CameraPerspective(kLinear, 0, 18204);
    EV_CameraAimEntity(kEased, 38, torvo, 0.0f, 3.0f, 0.0f, 0);
    // From here the plane's model carries its own rider, while the player's Torvo is still making
    // his jump.
    ev000D_ShowPlaneRider();
    EV_Wait(38);

    EV_CameraAimOff();
    EV_Wait(60);
    // After 38 + 60 = 98 frames only neutral entries of the recording are left, so no input moves
    // Torvo away from the spot where he is put.
    Place(torvo, kEv000DTorvoAway);
    EV_Wait(30);
}

// Sends the plane up its path and fades out. It needs the plane at kPlaneOut and the rider shown,
// both of which AllAboard has seen to.
void TakesOff() {
    Task* plane = Ev000DPlane();
    CameraCut(kLinear, kEv000DCamera[10]);
    EV_CameraPerspective(kLinear, 0, 12561);
    EV_Wait(1);
    EV_CameraAimEntity(kLinear, 0, plane, 10.0f, 0.0f, 10.0f, 0);
    EV_Wait(80);

    EV_PlayVoice(715);
    EV_ShowMsgWait(60, Ev000DLine(2));
    EV_CameraFollow(plane);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov1Roll, &g_ev000DPlaneList, 1.0f, kLoop, 1);
    EV_Wait(1);
    EV_MsgClose();

    EV_PlaySoundSlot(5, kEv000DPropeller, kEv000DSlotLong);
    // At speed 0.5 the 240 points would take 480 frames. Play ends 240 frames later, about halfway
    // along, behind the fade.
    EV_QueuePath(plane, &kEv000DTakeOffPath, 0.5f, 0);
    EV_SoundSlotVolume(5, -100, 160);
    EV_Wait(40);
    // The camera lets go in two steps: it stops following after 40 frames but keeps aiming for
    // another 40, then stays still while the plane flies on.
    EV_CameraFollowOff();
    EV_Wait(40);
    EV_CameraAimOff();
    EV_Wait(30);

    EV_StopSoundSlot(3);
    EV_PlaySoundSlot(4, kEv000DEngine, kEv000DSlotLong);
    EV_Wait(40);

    // A step of 1/60 a frame is complete after 60 frames, so the wait of 80 leaves 20 frames of
    // full black. The fade stays up until Ev000DEnd destroys it.
    Keep(&g_ev000DFade, EV_CreateFade(1.0f / 60.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(80);
    EV_StopSoundSlot(4);
    EV_StopSoundSlot(5);
    EV_Wait(10);
}

// Undoes what the play phase changed, including the lasting changes to the plane model and the
// event flags.
void Ev000DEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    // The handle gives null when there is no fade task, for instance when the scene did not get
    // that far, and then there is nothing to destroy.
    if (Task* fade = TaskFromHandle(g_ev000DFade)) DestroyTask(fade);
    g_ev000DFade = {};
    // The model is shared art, so a missing rider would carry over to its next use. After a full
    // play phase this only repeats the link.
    ev000D_ShowPlaneRider();
    // The take-off path is still running at this point and has to be cleared while the plane
    // exists, before EV_FreeObject below.
    EV_ClearPaths(Ev000DPlane());
    ClearWorkshopFlags();
    EV_FreeObject(&g_ev000DPlane);
    EV_DeleteCharacter(kEv000DKipoSlot);
    EV_ResetCharacter(kTorvo);
}

void ev000D_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        KipoGoes();
        TheWorkshopOpens();
        AllAboard();
        TakesOff();
    } else if (phase == kEventPhaseEnd) {
        Ev000DEnd();
    }
}

} // namespace

// Declared extern first so that the const header is visible outside this file.
extern const EventHeader Event000DHeader;
const EventHeader Event000DHeader = {ev000D_Main, kEv000DTexlists};
