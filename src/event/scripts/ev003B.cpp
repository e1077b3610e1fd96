// Event 0x03B in the jungle field: Kipo asks Torvo to wait, runs round to the biplane and climbs into the
// cockpit; the engine starts, the plane rolls out, Torvo takes a run and jumps onto the wing, and the two
// take off over the trees. The picture fades to black; the story then sends them on.
#include "event/scripts/ev003B.h"

#include "characters/players.h"
#include "content/torvoflightart.h"
#include "event/eventactors.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/scripts/kiposcenes.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

// The blank nodes: no model, position, angles and scale 0.
OBJECT g_blankRider{};
OBJECT g_blankPilot{};
// Null until the first hide. Only ev003B_HidePilot writes it, so it still points at the real pilot
// node after a show.
OBJECT* g_savedPilot = nullptr;

// Steps from the root to its first child and on to that child's sibling. The result is null when
// the root or its child is missing, so each caller tests it before following sibling to the pilot.
OBJECT* Ev003BSecondNode() {
    OBJECT* root = GetTorvoPlaneArt().ov1;
    return root != nullptr && root->child != nullptr ? root->child->sibling : nullptr;
}
// The rider's blank node takes the rider node's links once, with the other start-up data.
struct RiderLinks {
    // With the rider's child and sibling copied, a walk of the tree reaches the same nodes when
    // the blank stands in for the rider; null links would cut off whatever hangs below or after
    // it.
    RiderLinks() {
        const TorvoPlaneArt& art = GetTorvoPlaneArt();
        if (art.ov1RiderLink != nullptr) {
            g_blankRider.child = art.ov1RiderLink->child;
            g_blankRider.sibling = art.ov1RiderLink->sibling;
        }
    }
};
void LinkRiderOnce() {
    // A function-local static is built on the first call only, so the art is read when
    // ev003B_HideRider first needs it and the links are not copied again.
    static const RiderLinks links;
    (void)links;
}

} // namespace

// Works before or after ev003B_HidePilot. If the pilot is already hidden, both the blank pilot and
// the saved pilot are linked to the blank rider, so bringing the pilot back later does not bring
// the rider back with him.
void ev003B_HideRider() {
    LinkRiderOnce();
    OBJECT* second = Ev003BSecondNode();
    OBJECT* pilot = second != nullptr ? second->sibling : nullptr;
    if (pilot == &g_blankPilot) {
        g_blankPilot.sibling = &g_blankRider;
        pilot = g_savedPilot;
    }
    if (pilot != nullptr) pilot->sibling = &g_blankRider;
}

void ev003B_ShowRider() {
    OBJECT* second = Ev003BSecondNode();
    OBJECT* pilot = second != nullptr ? second->sibling : nullptr;
    if (pilot == &g_blankPilot) pilot = g_savedPilot;
    // Only a link that points at the blank rider is changed, so a show without a hide leaves the
    // tree alone. The blank pilot is mended as well, even while it is out of the tree.
    if (pilot != nullptr && pilot->sibling == &g_blankRider) pilot->sibling = GetTorvoPlaneArt().ov1RiderLink;
    if (g_blankPilot.sibling == &g_blankRider) g_blankPilot.sibling = GetTorvoPlaneArt().ov1RiderLink;
}

void ev003B_HidePilot() {
    OBJECT* second = Ev003BSecondNode();
    // A second hide has to stop here: it would save the blank as the pilot and lose the pointer to
    // the real node.
    if (second == nullptr || second->sibling == &g_blankPilot || second->sibling == nullptr) return;
    g_savedPilot = second->sibling;
    g_blankPilot.child = g_savedPilot->child;
    // Takes the link as it stands now. After ev003B_HideRider that is the blank rider, so the
    // rider stays hidden too.
    g_blankPilot.sibling = g_savedPilot->sibling;
    second->sibling = &g_blankPilot;
}

void ev003B_ShowPilot() {
    OBJECT* second = Ev003BSecondNode();
    if (second == nullptr || second->sibling != &g_blankPilot || g_savedPilot == nullptr) return;
    // The rider may have been hidden or shown while the pilot was away, and the blank holds the
    // current link. It is copied back before the real node returns to the tree.
    g_savedPilot->sibling = g_blankPilot.sibling;
    second->sibling = g_savedPilot;
}

namespace {

constexpr int32_t kEv003BSEBankRow = 78;
constexpr int32_t kEv003BSoundSlots = 5;
constexpr int32_t kEv003BSlotLong = 1800;
constexpr int32_t kEv003BKiposTheme = 93;
constexpr int32_t kEv003BTorvoAt = 3;
constexpr int32_t kEv003BTorvoPort = 3;
constexpr int32_t kEv003BStart = 1336, kEv003BEngine = 1335, kEv003BRoll = 1338, kEv003BAway = 1337;
constexpr int32_t kFirstSceneryByte = kJDWorkshopFlagA, kSecondSceneryByte = kJDWorkshopFlagB;

constexpr Pose kEv003BPlaneStart = {1475.05f, 209.9f, 779.59f, 0, 26112, 0};
constexpr Pose kEv003BTorvoStart = {1385.0f, 190.81f, 878.06f, 0, 28160, 0};
constexpr Pose kEv003BKipoStart = {1418.05f, 201.8f, 844.43f, 0, 31232, 0};
constexpr VECTOR kEv003BKipoWalksTo = {1412.85f, 201.8f, 819.4f};
constexpr Pose kKipoRuns = {1434.1f, 201.8f, 796.23f, 0, 25934, 0};
constexpr Pose kOutOfSight = {1395.04f, 221.55f, 701.0f, 0, 5650, 0};
constexpr Pose kTorvoWaits = {1445.68f, 190.82f, 866.08f, 0, 26112, 0};
constexpr VECTOR kTorvoOutOfSight = {1395.04f, 221.55f, 700.56f};
// Same x and z as the plane's start but 2.0 higher, so the plane is lifted by that much when the
// roll begins.
constexpr VECTOR kEv003BRollFrom = {1475.05f, 211.9f, 779.59f};
// Both the end of the roll and the origin of the take-off points, so moving it keeps the two
// joined.
constexpr VECTOR kEv003BRollTo = {1529.07f, 211.9f, 857.49f};
constexpr VECTOR kEv003BFirstView = {1430.0f, 212.0f, 860.0f};
constexpr VECTOR kPlaneView = {1450.0f, 216.0f, 820.0f};

// Kipo's run round to the cockpit: the stick held at a turning angle, strength rising, the jump held for
// ten entries in the middle, then neutral.
constexpr int32_t kKipoEntries = 85;
struct KipoRun {
    EventPadEntry entries[kKipoEntries];
    constexpr KipoRun() : entries{} {
        for (int32_t i = 0; i < kKipoEntries; ++i) {
            // Skipped entries keep the zeros from entries{}, which makes 70 to 84 neutral.
            if (i >= 70) continue;
            // Whole-number division: entry 0 gives -5, entry 35 gives -5 - 735 / 69 = -15, entry
            // 69 gives -26.
            const auto angle = static_cast<int8_t>(-5 - (i * 21) / 69);
            // Runs from 230 at entry 0 to 255 at entry 69. That is the most a uint8_t holds, so a
            // larger rise would wrap to a weak push.
            const auto strength = static_cast<uint8_t>(230 + (i * 25) / 69);
            const uint8_t buttons = i >= 30 && i < 40 ? 0x04 : 0;
            entries[i] = EventPadEntry{buttons, angle, strength};
        }
    }
};
// Torvo's run and jump onto the wing: six neutral entries, the stick held, the jump for three, neutral.
constexpr int32_t kTorvoEntries = 134;
struct TorvoRun {
    EventPadEntry entries[kTorvoEntries];
    constexpr TorvoRun() : entries{} {
        // Fills entries 6 to 119 and leaves the last 14, 120 to 133, neutral. The angle shifts
        // from -11 to -12 at entry 60.
        for (int32_t i = 6; i < kTorvoEntries - 14; ++i) {
            const uint8_t buttons = i >= 100 && i < 103 ? 0x04 : 0;
            entries[i] = EventPadEntry{buttons, static_cast<int8_t>(i < 60 ? -11 : -12), 250};
        }
    }
};
constexpr KipoRun kEv003BKipoRun;
constexpr TorvoRun kEv003BTorvoRun;
// The record holds only a pointer and a count, so the entries live in a namespace-scope constant
// that outlasts the playback.
constexpr EventPadRecord kKipoRunRecord = {kEv003BKipoRun.entries, kKipoEntries};
constexpr EventPadRecord kTorvoRunRecord = {kEv003BTorvoRun.entries, kTorvoEntries};

// The take-off: along the clearing and up over the trees, a point a frame at speed 0.5.
constexpr int32_t kEv003BTakeOffPoints = 200;
struct Ev003BTakeOff {
    ScriptMovePoint points[kEv003BTakeOffPoints];
    constexpr Ev003BTakeOff() : points{} {
        for (int32_t i = 0; i < kEv003BTakeOffPoints; ++i) {
            // Dividing by the count less one makes t exactly 1 at the last point, 199.
            const float t = static_cast<float>(i) / static_cast<float>(kEv003BTakeOffPoints - 1);
            // Level up to point 79, then a squared climb that starts without a kink: t = 0.7 adds
            // 54, t = 1 adds 216, so the path ends at y 427.9.
            const float climb = t < 0.4f ? 0.0f : (t - 0.4f) * (t - 0.4f) * 600.0f;
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        kEv003BRollTo.x + t * 400.0f,
                                        kEv003BRollTo.y + climb,
                                        kEv003BRollTo.z + t * 560.0f};
        }
    }
};
constexpr Ev003BTakeOff kEv003BTakeOff;
constexpr ScriptMovePath kEv003BTakeOffPath = {kEv003BTakeOffPoints, kEv003BTakeOff.points};

constexpr int32_t kEv003BLineCount = 3;
const char* const kEv003BJapanese[kEv003BLineCount] = {"\007Chotto matte te!", "\007Torvo, notte!",
                                                       "\007Iku yo!"};
const char* const kEv003BEnglish[kEv003BLineCount] = {"\007Wait here a moment!", "\007Torvo, jump on!",
                                                      "\007Here we go!"};
// The escape uses all three octal digits, so the letter after it stays text. A hexadecimal escape
// would swallow the A of Attends.
const char* const kEv003BFrench[kEv003BLineCount] = {"\007Attends-moi un instant !", "\007Torvo, saute !",
                                                     "\007C'est parti !"};
const char* const kEv003BSpanish[kEv003BLineCount] = {"\007Espera un momento!", "\007Torvo, sube!",
                                                      "\007Alla vamos!"};
const char* const kEv003BGerman[kEv003BLineCount] = {"\007Warte kurz hier!", "\007Torvo, spring auf!",
                                                     "\007Los geht's!"};
constexpr Subtitles kEv003BSubtitles = {
    {kEv003BJapanese, kEv003BEnglish, kEv003BFrench, kEv003BSpanish, kEv003BGerman, nullptr},
    kEv003BLineCount};

TEXNAME g_ev003BPlaneTextures[48];
TEXNAME g_ev003BTorvoTextures[16];
// The count must equal the size of the name array it points at, here 48 and below 16.
TEXLIST g_ev003BPlaneList = {g_ev003BPlaneTextures, 48};
TEXLIST g_ev003BTorvoList = {g_ev003BTorvoTextures, 16};
const EventTexlistEntry kEv003BTexlists[] = {
    {"EV_OV1_WITH_TORVO", &g_ev003BPlaneList}, {"TORVO", &g_ev003BTorvoList}, {nullptr, nullptr}};

TaskHandle g_ev003BPlane, g_ev003BFade;

Task* Ev003BPlane() {
    return EV_ObjectOf(&g_ev003BPlane);
}
// Restarts the same looping motion at a new speed: 0.001 leaves the plane all but still while
// parked, 0.7 goes with the engine start and 1.0 with the take-off.
void Ev003BPlaneAt(float speed) {
    SetAction(Ev003BPlane(), GetTorvoPlaneArt().ov1Roll, &g_ev003BPlaneList, speed, kLoop, 1);
}
void Scenery(int32_t n, uint8_t value) {
    GetStoryProgress().eventFlags[n] = value;
}
void Ev003BFade(float step) {
    if (Task* fade = TaskFromHandle(g_ev003BFade)) EV_SetFadeStep(fade, step);
}

// Builds the whole opening picture before its one wait, at the end, so the script does not yield
// with the scene half made.
void SetUp() {
    g_ev003BPlane = g_ev003BFade = TaskHandle{};
    LoadSEBank(kEv003BSEBankRow);
    EV_AllocSoundSlots(kEv003BSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    EV_CreateObjectFunc(&g_ev003BPlane, EV_CreateSortedActor, kEv003BPlaneStart.x, kEv003BPlaneStart.y,
                        kEv003BPlaneStart.z, 0, kEv003BPlaneStart.ay, 0);
    EV_SetGroundMode(Ev003BPlane(), 0);
    Ev003BPlaneAt(0.001f);
    // The blanks go in before the first wait, so the plane starts with empty seats. The pilot's
    // blank then copies a link that already leads to the blank rider.
    ev003B_HideRider();
    ev003B_HidePilot();
    EV_CreateCharacter(kEv003BTorvoAt, TorvoMain, kEv003BTorvoStart.x, kEv003BTorvoStart.y,
                       kEv003BTorvoStart.z, 0, kEv003BTorvoStart.ay, 0);
    Place(KipoTask(), kEv003BKipoStart);
    CameraLook(kLinear, 0, kEv003BFirstView,
               VECTOR{kEv003BKipoStart.x, kEv003BKipoStart.y + 6.0f, kEv003BKipoStart.z});
    EV_Wait(1);
}

// Kipo's part up to the started engine. The exchange of the running Kipo for the pilot model takes
// place under a black picture.
void KipoBoards() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv003BTorvoAt);
    SetAction(kipo, KipoGameAction(47), KipoTexList(), 1.0f, kLoop, 0);
    EV_MoveToPointEx(kipo, kEv003BKipoWalksTo.x, kEv003BKipoWalksTo.y, kEv003BKipoWalksTo.z, 0.4f, 2.0f);
    Scenery(kFirstSceneryByte, 1);
    // The walk gets 60 frames and then a further wait limited to 120.
    EV_Wait(60);
    WaitMoveAtMost(kipo, 120);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_LookAtEntity(kipo, torvo, 0.0f, 4.0f, 0.0f);
    EV_PlayVoice(713);
    EV_SetMouthText(kipo, "EDC");
    EV_ShowMsg(LineOf(kEv003BSubtitles, 0));
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_MsgClose();
    EV_LookOff(kipo);

    Place(kipo, kKipoRuns);
    // The looping scripted motion is cleared before the pad record takes over his movement.
    EV_ClearActions(kipo);
    EV_CameraPerspective(kLinear, 0, 22756);
    CameraLook(kLinear, 0, kPlaneView, VECTOR{kEv003BPlaneStart.x, kEv003BPlaneStart.y, kEv003BPlaneStart.z});
    Keep(&g_ev003BFade, EV_CreateFade(1.0f / 1300.0f, 0.5f, 0.0f, 0.0f, 0.0f));
    EV_CameraPerspective(kLinear, 60, 12743);
    EV_PlayPadRecord(kKipo, &kKipoRunRecord);
    EV_Wait(27);

    EV_PlaySoundSlot(0, kEv003BStart, kEv003BSlotLong);
    // At 1/30 a frame the picture is fully black within 30 frames, before the 40-frame wait ends
    // and the characters are moved.
    Ev003BFade(1.0f / 30.0f);
    EV_Wait(40);
    Place(kipo, kOutOfSight);
    Place(torvo, kTorvoWaits);
    EV_Wait(1);
    EV_ClearActions(Ev003BPlane());
    EV_Wait(1);
    // Must come while the picture is still black, after Kipo himself has been put out of sight;
    // otherwise he would be seen twice or pop into the seat.
    ev003B_ShowPilot();
    Ev003BPlaneAt(0.7f);
    SetBGM(kEv003BKiposTheme);
    EV_PlaySoundSlot(1, kEv003BEngine, kEv003BSlotLong);
    Scenery(kSecondSceneryByte, 1);
    // From full black, 0.005 a frame clears in 200 frames, which leaves 120 of the 320 with a
    // clear view.
    Ev003BFade(-0.005f);
    EV_Wait(320);
}

void TorvoJumpsOn() {
    Task* torvo = EV_GetCharacter(kEv003BTorvoAt);
    Task* plane = Ev003BPlane();
    EV_StopSoundSlot(1);
    EV_PlaySoundSlot(2, kEv003BRoll, kEv003BSlotLong);
    // The roll lasts 360 frames and the waits below add up to 551, so the plane has reached
    // kEv003BRollTo before the take-off path starts there.
    EV_MoveEntity(plane, kEv003BRollFrom.x, kEv003BRollFrom.y, kEv003BRollFrom.z, kEv003BRollTo.x,
                  kEv003BRollTo.y, kEv003BRollTo.z, 360);
    EV_LookAtEntity(torvo, plane, 0.0f, 10.0f, 0.0f);
    EV_Wait(80);
    EV_CameraFollow(plane);
    EV_Wait(180);
    EV_CameraFollowOff();
    EV_LookOff(torvo);
    EV_SetAngle(torvo, 0, 16384, 0);
    EV_PlayVoice(714);
    EV_ShowMsg(LineOf(kEv003BSubtitles, 1));
    EV_SoundSlotVolume(2, -100, 100);
    EV_Wait(60);
    EV_MsgTextOut();
    EV_Wait(61);
    EV_PlayPadRecord(kEv003BTorvoPort, &kTorvoRunRecord);
    EV_Wait(80);
    // No wait separates this from moving Torvo away, so the model on the wing replaces the
    // character in one step.
    ev003B_ShowRider();
    EV_SetPosition(torvo, kTorvoOutOfSight.x, kTorvoOutOfSight.y, kTorvoOutOfSight.z);
    EV_Wait(30);
    EV_PlayVoice(715);
    EV_ShowMsg(LineOf(kEv003BSubtitles, 2));
    EV_Wait(60);
}

void Ev003BTheTakeOff() {
    Task* torvo = EV_GetCharacter(kEv003BTorvoAt);
    Task* plane = Ev003BPlane();
    EV_SetPosition(torvo, kTorvoOutOfSight.x, kTorvoOutOfSight.y, kTorvoOutOfSight.z);
    EV_SetAngle(torvo, 0, 0, 0);
    EV_CameraPerspective(kLinear, 0, 12561);
    EV_CameraAimEntity(kLinear, 0, plane, 0.0f, 0.0f, 0.0f, 0);
    EV_CameraFollow(plane);
    Ev003BPlaneAt(1.0f);
    // Closes the last line, which TorvoJumpsOn leaves open across the cut.
    EV_MsgClose();
    EV_SoundSlotVolume(2, 0, 1);
    EV_QueuePath(plane, &kEv003BTakeOffPath, 0.5f, 0);
    EV_Wait(41);
    EV_SoundSlotVolume(2, -200, 160);
    // The camera stops travelling but still aims at the plane for 40 more frames, turning after
    // it; then the aim goes too and the plane flies out of view.
    EV_CameraFollowOff();
    EV_Wait(40);
    EV_CameraAimOff();
    EV_Wait(20);
    EV_StopSoundSlot(0);
    EV_PlaySoundSlot(3, kEv003BAway, 100);
    EV_SoundSlotVolume(3, -200, 100);
    EV_Wait(50);
    // A full fade takes 60 frames at this step, so black is reached inside the 80-frame wait and
    // before the sounds stop.
    Ev003BFade(1.0f / 60.0f);
    EV_Wait(80);
    EV_StopSoundSlot(2);
    EV_StopSoundSlot(3);
    EV_Wait(10);
}

// Undoes the scene in its own phase. The first scenery byte is cleared here, while the second
// keeps the 1 set in KipoBoards.
void Ev003BEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_StopMovers();
    Drop(&g_ev003BFade);
    Scenery(kFirstSceneryByte, 0);
    // The biplane tree is shared, so both nodes must be back before others use it. The pilot may
    // return still linked to the blank rider; ev003B_ShowRider then mends that link.
    ev003B_ShowPilot();
    ev003B_ShowRider();
    // The path is cleared while the plane still exists, then the plane is freed.
    EV_ClearPaths(Ev003BPlane());
    EV_FreeObject(&g_ev003BPlane);
    EV_DeleteCharacter(kEv003BTorvoAt);
    EV_ResetCharacter(kKipo);
}

} // namespace

void ev003B_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        SetUp();
        KipoBoards();
        TorvoJumpsOn();
        Ev003BTheTakeOff();
    } else if (phase == kEventPhaseEnd) {
        Ev003BEnd();
    }
}

// A const at namespace scope is local to its file in C++; this extern declaration gives the header
// external linkage.
extern const EventHeader Event003BHeader;
const EventHeader Event003BHeader = {ev003B_main, kEv003BTexlists};
