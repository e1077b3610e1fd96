// Event 0x06A on the fortress deck (level 29 act 2), right after 0x069: Lirra stands between Torvo and
// Q408, the fortress starts to fall, Torvo sends Kipo off with her and runs after the antagonist, she talks
// Q408 into leaving and Kipo flies her away. The scene is staged from where Lirra stands. The end phase
// clears Kipo's carrying bits, puts Torvo's model link back and deletes the cast, the rider, the bird, the
// smoke ring and the effect cluster.
#include "event/scripts/ev006A.h"

#include "angleutil.h"
#include "characters/kipo.h"
#include "characters/players.h"
#include "event/eventcamera.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirradeck.h"
#include "music.h"
#include "sebank.h"
#include "vibration.h"

using namespace lirradeck;

namespace {

// Motion keys are built as event * 64 + label, so label 50 here gives 106 * 64 + 50 = 6834. A
// label of 64 or more would run into the keys of event 0x06B.
constexpr int32_t kEv006AEvent = 0x06A;
// Character slots. Kipo's number also indexes PlayerTaskWorks in KipoBits, so it has to match the
// slot he is created in.
constexpr int32_t kEv006ATorvo = 2, kEv006AKipo = 3, kEv006AQ408 = 4;
constexpr int32_t kEv006ASEBankRow = 81;
constexpr int32_t kEv006AEventTheme = 36, kEv006AFortressTheme = 31;
constexpr int32_t kEv006AStand = 69, kEv006AWalk = 44, kEv006ATorvoRun = 5, kEv006ATorvoStep = 7,
                  kEv006ATorvoPant = 123, kEv006ATorvoStand = 1;
constexpr int32_t kEv006AQ408Hover = 2, kEv006AQ408Idle = 0, kQ408Lift = 24;
constexpr int32_t kEv006AKipoStand = 30;
constexpr uint8_t kEv006ACarryBits = kKipoState2ForcedFlyingLook | kKipoState2StillTail;
constexpr int32_t kGestureNode = 6;
// kRideBelow serves twice: the take-off puts Kipo 5 under Lirra, and the rider task subtracts it
// from Kipo's height during its first two runs. After that the rider uses its own offset of 3.
constexpr float kRideBelow = 5.0f, kEv006ARideAbove = 3.0f;
constexpr uint8_t kRideSettle = 2;

// Scene offsets from Lirra.
constexpr VECTOR kEv006ATorvoAt = {-40.0f, 0.0f, 30.0f};
constexpr VECTOR kEv006AKipoAt = {-50.0f, 0.0f, 25.0f};
constexpr VECTOR kEv006AQ408At = {20.0f, 0.0f, 15.0f};

// The null pair marks the end of the table, since the event header is given no count. New entries
// belong above it.
constexpr EventTexlistEntry kEv006ATexlists[] = {
    {"VER1_WING", &EventArchiveLists[kEventArchiveBird1]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {"TORVO", &EventArchiveLists[kEventArchiveTorvo]},
    {nullptr, nullptr},
};

// Kept at file scope because the end phase is a separate call and can't see the locals of the play
// phase.
TaskHandle g_ev006ABird, g_ev006AFade, g_ev006ARider;

Task* Ev006ABird() {
    return EV_ObjectOf(&g_ev006ABird);
}
Task* Ev006ASlot(int32_t n) {
    return EV_GetCharacter(n);
}
// Node n of Torvo's shared tree (entry 0 of ___TORVO_OBJECTS), or null.
OBJECT* TorvoNode(int32_t n) {
    void* table = GetModuleContent("chrmodels", "___TORVO_OBJECTS");
    OBJECT* root = table != nullptr ? static_cast<OBJECT**>(table)[0] : nullptr;
    // Just the first count entries are filled in. The range check below keeps the uninitialised
    // rest of the array from being handed out, so a missing table, an empty tree or a bad index
    // all give null.
    OBJECT* nodes[kNodeMatrixCapacity];
    const int32_t count = root != nullptr ? CollectObjectNodes(root, nodes) : 0;
    return n >= 0 && n < count ? nodes[n] : nullptr;
}
// Node 6's own sibling in the shared tree, read before the gesture first changes it (the link the end
// phase puts back; the content's tree does not order its nodes as the original numbering, so linking node
// 6 to node 5 there would close a loop).
OBJECT* g_torvoSibling = nullptr;
// A separate flag is needed because null is a valid sibling: it means node 6 is the last of its
// row.
bool g_torvoSiblingKnown = false;

// Switches Torvo's gesture part in or out by changing the sibling link of node 6. The tree is
// shared model content, not a copy made for this scene, so the change outlives Torvo's task until
// it is undone. Switching off twice is harmless, since the same saved link is written again; step
// 8 and the end phase both do so.
void GestureNode(bool on) {
    OBJECT* six = TorvoNode(kGestureNode);
    if (six == nullptr) return;
    // The link is saved once, and not while it already points at the gesture node. Otherwise the
    // gesture node would be stored as the original link and switching off would change nothing.
    if (!g_torvoSiblingKnown && six->sibling != GetTorvoGestureNode()) {
        g_torvoSibling = six->sibling;
        g_torvoSiblingKnown = true;
    }
    if (on)
        six->sibling = GetTorvoGestureNode();
    else if (g_torvoSiblingKnown)
        six->sibling = g_torvoSibling;
}
// Setting raises the flying look bit alone, while clearing drops both bits of kEv006ACarryBits.
// Without a Kipo in the slot it does nothing, so the end phase can call it whether or not he was
// created.
void KipoBits(bool set) {
    if (PlayerTaskWorks[kEv006AKipo] == nullptr) return;
    uint8_t& bits = KipoStateOf(PlayerTaskWorks[kEv006AKipo]).state2;
    bits = static_cast<uint8_t>(set ? bits | kKipoState2ForcedFlyingLook : bits & ~kEv006ACarryBits);
}

void Ev006ALirra(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link) {
    Set(Ev006ASlot(kLirra), StoryOwnerLirra, frames, kEv006AEvent * 64 + label, LirraList(), speed, mode,
        link);
}
// Adds a motion to Torvo's queue. With clear left at true the queue is emptied first, so the
// motion replaces what was there; with false it follows the one queued before.
void Ev006ATorvo(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link, bool clear = true) {
    if (clear) EV_ClearActions(Ev006ASlot(kEv006ATorvo));
    Queue(Ev006ASlot(kEv006ATorvo), StoryOwnerTorvo, frames, kEv006AEvent * 64 + label, TorvoList(), speed,
          mode, link);
}
void TorvoEntry(int32_t n, float speed, uint32_t mode, int32_t link) {
    SetTorvoEntry(Ev006ASlot(kEv006ATorvo), n, speed, mode, link);
}
// Turns the camera to a new pitch and passes the current y and z back unchanged. The shaking loops
// therefore keep whatever heading and roll was set before them.
void Ev006AShake(int32_t frames, int32_t pitch) {
    const ANGLE3 a = EV_CameraAngles();
    EV_CameraTurn(kLinear, frames, pitch, a.y, a.z);
}

// Runs the whole scene in order, with the EV_Wait calls setting its timing. A View or ViewOn of 0
// frames is a cut, and a second one with a frame count then glides on from it, so the two must
// stay in that order.
void Ev006APlay() {
    // The handles are static and keep their values between runs, so they are emptied before
    // anything can fail or be cleaned up.
    g_ev006ABird = g_ev006AFade = g_ev006ARider = TaskHandle{};
    // Camera start, control off and the sound slots each have their counterpart in Ev006AEnd.
    // Anything else taken here needs a release there too.
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    LoadSEBank(kEv006ASEBankRow);
    EV_AllocSoundSlots(5);
    EV_ResetCharacter(kLirra);
    EV_CameraPerspective(kLinear, 1, kDefaultView);
    Stage();
    Task* lirra = Ev006ASlot(kLirra);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    const VECTOR t0 = At(kEv006ATorvoAt.x, kEv006ATorvoAt.y, kEv006ATorvoAt.z),
                 k0 = At(kEv006AKipoAt.x, kEv006AKipoAt.y, kEv006AKipoAt.z),
                 q0 = At(kEv006AQ408At.x, kEv006AQ408At.y, kEv006AQ408At.z), far = At(0.0f, -200.0f, 0.0f);
    Task* torvo = EV_CreateCharacter(kEv006ATorvo, TorvoMain, t0.x, t0.y, t0.z, 0, 0xC000, 0);
    Task* kipo = EV_CreateCharacter(kEv006AKipo, KipoMain, k0.x, k0.y, k0.z, 0, 0xC000, 0);
    Task* q408 = EV_CreateCharacter(kEv006AQ408, Q408Main, q0.x, q0.y, q0.z, 0, 0x8000, 0);
    // The bird waits 200 units below the scene until step 17 moves it to where Lirra stands.
    EV_CreateObjectFunc(&g_ev006ABird, EV_CreateWeldActorA, far.x, far.y, far.z, 0, 0, 0);
    EV_Wait(1);

    // 2.
    SetLirraEntry(lirra, kEv006AStand, 1.0f, kLoop, 0);
    EV_LookAtPoint(lirra, q0.x, q0.y + 6.0f, q0.z);
    TorvoEntry(kEv006ATorvoPant, 1.0f, kLoop, 0);
    // Kipo's standing motion is keyed to event 0x069, not this one: 105 * 64 + 1 = 6721. Replacing
    // the number with kEv006AEvent would ask for a different motion.
    Set(kipo, StoryOwnerKipo, kEv006AKipoStand, 0x069 * 64 + 1, KipoList(), 1.0f, kLoop, 0);
    SetQ408Entry(q408, kEv006AQ408Hover, 1.0f, kLoop, 0);
    EV_SetGroundMode(Ev006ABird(), 0);
    Set(Ev006ABird(), StoryOwnerBird1, 32, kEv006AEvent * 64 + 50, List(kEventArchiveBird1), 1.0f, kLoop, 1);
    EV_CreateEffectCluster(q0.x, q0.y, q0.z, 4);
    EV_LookAtEntity(kipo, q408, 0.0f, 6.0f, 0.0f);
    EV_LookAtEntity(torvo, q408, 0.0f, 6.0f, 0.0f);
    SetBGM(kEv006AEventTheme);
    EV_LookAtEntity(lirra, q408, 0.0f, 6.0f, 0.0f);
    EV_CameraPerspective(kEased, 1, 7282);
    View(kLinear, 0, {40.0f, 10.0f, -20.0f}, kEv006AQ408At);
    EV_Wait(10);

    // 3.
    View(kLinear, 80, {35.0f, 12.0f, -10.0f}, kEv006AQ408At);
    // The waits of 60 and 20 add up to the 80 frames of the glide, so the sound falls three
    // quarters of the way through it.
    EV_Wait(60);
    EV_PlaySE(1334, 0, 0, 0);
    EV_Wait(20);
    View(kLinear, 0, {-10.0f, 8.0f, -30.0f}, {0.0f, 5.0f, 0.0f});
    View(kLinear, 70, {-15.0f, 9.0f, -35.0f}, {0.0f, 5.0f, 0.0f});
    EV_Wait(60);
    EV_PlaySE(1334, 0, 0, 0);
    EV_Wait(40);
    EV_DeleteEffectCluster();
    EV_LookOff(lirra);

    // 4.
    PlaceAt(torvo, kEv006ATorvoAt.x, 0.0f, kEv006ATorvoAt.z, 0x0000);
    PlaceAt(kipo, kEv006AKipoAt.x, 0.0f, kEv006AKipoAt.z, 0x0000);
    PlaceAt(q408, kEv006AQ408At.x, 0.0f, kEv006AQ408At.z, 0x8000);
    View(kLinear, 0, {-20.0f, 10.0f, 60.0f}, {-20.0f, 5.0f, 20.0f});
    EV_Wait(30);
    View(kLinear, 45, {-25.0f, 11.0f, 70.0f}, {-20.0f, 5.0f, 20.0f});
    EV_Wait(10);

    // 5. Torvo's charge.
    for (int32_t run = 0; run < 3; ++run) {
        PlaceAt(torvo, kEv006ATorvoAt.x, 0.0f, kEv006ATorvoAt.z, 0x0000);
        TorvoEntry(kEv006ATorvoRun, 3.5f, kLoop, run == 2 ? 10 : 0);
        if (run == 2) {
            PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
            EV_CameraPerspective(kLinear, 1, 15474);
        }
        const VECTOR to = At(kEv006ATorvoAt.x, 0.0f, kEv006ATorvoAt.z + 60.0f);
        EV_MoveToPoint(torvo, to.x, to.y, to.z);
        if (run == 0) {
            EV_Wait(35);
        } else if (run == 1) {
            EV_CameraPerspective(kLinear, 1, kDefaultView);
            View(kLinear, 0, {-60.0f, 6.0f, 40.0f}, {-40.0f, 5.0f, 70.0f});
            // x and y are handed back as read, so the 30-frame turn changes z alone and tilts the
            // picture.
            const ANGLE3 a = EV_CameraAngles();
            EV_CameraTurn(kLinear, 30, a.x, a.y, 0x800);
            EV_Wait(25);
        } else {
            View(kLinear, 0, {-10.0f, 8.0f, 100.0f}, {-40.0f, 5.0f, 60.0f});
            View(kLinear, 35, {-15.0f, 9.0f, 105.0f}, {-40.0f, 5.0f, 70.0f});
            EV_Wait(30);
            View(kLinear, 15, {-20.0f, 9.0f, 108.0f}, {-40.0f, 5.0f, 80.0f});
            EV_Wait(15);
        }
    }

    // 6. Lirra in front of Q408.
    PlaceAt(lirra, kEv006AQ408At.x - 20.0f, 0.0f, kEv006AQ408At.z - 15.0f, 0x4000);
    View(kLinear, 0, {10.0f, 8.0f, -40.0f}, {0.0f, 5.0f, 0.0f});
    View(kLinear, 20, {8.0f, 8.0f, -36.0f}, {0.0f, 5.0f, 0.0f});
    EV_Wait(20);
    View(kLinear, 50, {5.0f, 7.0f, -30.0f}, {0.0f, 5.0f, 0.0f});
    MouthOn(lirra, "F");
    Say(kEv006AEvent, 938, 0);
    EV_StopMouth(lirra);
    EV_MsgClose();

    // 7.
    PlaceAt(kipo, kEv006AKipoAt.x, 0.0f, kEv006AKipoAt.z, 0x0000);
    View(kLinear, 0, {-30.0f, 10.0f, -40.0f}, {-10.0f, 5.0f, 20.0f});
    View(kLinear, 160, {-35.0f, 12.0f, -30.0f}, {-10.0f, 5.0f, 30.0f});
    SetLirraEntry(lirra, kEv006AWalk, 2.5f, kLoop, 0);
    WalkTo(lirra, kEv006AQ408At.x, 0.0f, kEv006AQ408At.z - 15.0f, 2.5f, 0.06f);
    PlaceAt(torvo, kEv006ATorvoAt.x, 0.0f, kEv006ATorvoAt.z, 0x0000);
    TorvoEntry(kEv006ATorvoRun, 2.5f, kLoop, 0);
    VECTOR ahead = At(kEv006ATorvoAt.x, 0.0f, kEv006ATorvoAt.z + 80.0f);
    EV_MoveToPoint(torvo, ahead.x, ahead.y, ahead.z);
    EV_Wait(60);
    SetLirraEntry(lirra, kEv006AStand, 1.0f, kLoop, 0);
    // Adding 0x8000, half the 16-bit range, is a half turn, so Lirra faces against Torvo's
    // heading. The cast wraps the sum back into range.
    if (torvo != nullptr && lirra != nullptr)
        lirra->work->angle.y = static_cast<int16_t>(torvo->work->angle.y + 0x8000);
    // Lirra's walk is cut off after its 60 frames, arrived or not, while Torvo's run is waited
    // out. AheadOf then measures his last 10 units from where he really stopped.
    EV_ClearMove(lirra);
    EV_WaitMove(torvo);
    TorvoEntry(kEv006ATorvoStep, 0.8f, kOnce, 0);
    ahead = AheadOf(torvo, 10.0f);
    EV_MoveToPoint(torvo, ahead.x, ahead.y, ahead.z);
    EV_WaitActions(torvo);
    TorvoEntry(kEv006ATorvoPant, 1.0f, kLoop, 0);
    EV_Wait(30);

    // 8. Torvo's challenge.
    EV_CameraPerspective(kLinear, 0, kDefaultView);
    ViewOn(kLinear, 0, {-20.0f, 9.0f, 100.0f}, torvo, 6.0f);
    EV_Wait(10);
    MouthOn(torvo, "E");
    Say(kEv006AEvent, 939, 1);
    EV_MsgClose();
    EV_StopMouth(torvo);
    // Voice, mouth and text are started one by one so that the gesture can begin while the line is
    // being spoken. EV_WaitVoice below then holds the scene until it ends.
    EV_PlayVoice(940);
    MouthOn(torvo, "FFFFF");
    EV_ShowMsg(LirraLine(kEv006AEvent, 2));
    EV_LookOff(torvo);
    EV_Wait(10);
    GestureNode(true);
    Ev006ATorvo(1, 30, 1.0f, kOnce, 4);
    // Passing false keeps label 1 in the queue, so it plays once and label 2 then loops. With the
    // default, label 1 would be thrown out before it was seen.
    Ev006ATorvo(2, 31, 1.0f, kLoop, 0, false);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();
    // The link is put back before Torvo returns to his panting motion, so the gesture part shows
    // during the gesture alone.
    GestureNode(false);
    TorvoEntry(kEv006ATorvoPant, 1.0f, kLoop, 0);

    // 9. Lirra defends Q408.
    View(kLinear, 0, {20.0f, 9.0f, -20.0f}, {10.0f, 5.0f, 0.0f});
    View(kLinear, 60, {22.0f, 9.0f, -15.0f}, {10.0f, 5.0f, 0.0f});
    Ev006ALirra(1, 25, 1.0f, kLoop, 16);
    MouthOn(lirra, "E");
    Say(kEv006AEvent, 941, 3, 10);
    EV_StopMouth(lirra);
    SetLirraEntry(lirra, kEv006AStand, 1.0f, kLoop, 20);
    EV_MsgClose();
    EV_StopMouth(lirra);
    EV_PlayVoice(942);
    MouthOn(lirra, "ECDCD");
    EV_ShowMsg(LirraLine(kEv006AEvent, 4));
    EV_Wait(20);
    EV_WaitVoice();
    EV_StopMouth(lirra);
    EV_PlayVoice(943);
    MouthOn(lirra, "ECDCD");
    EV_ShowMsg(LirraLine(kEv006AEvent, 5));
    EV_Wait(20);
    EV_WaitVoice();
    EV_StopMouth(lirra);
    EV_MsgClose();
    MouthOn(lirra, "FEF");
    Say(kEv006AEvent, 944, 6, 20);
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(10);

    // 10. Torvo relents.
    if (torvo != nullptr) {
        const VECTOR p = torvo->work->position;
        EV_SetPosition(kipo, p.x - 40.0f, p.y, p.z - 10.0f);
        EV_SetAngle(kipo, 0, 0x4000, 0);
    }
    EV_LookAtEntity(kipo, torvo, 0.0f, 6.0f, 0.0f);
    ViewOn(kEased, 0, {-70.0f, 10.0f, 60.0f}, torvo, 5.0f);
    ViewOn(kLinear, 60, {-75.0f, 11.0f, 65.0f}, torvo, 5.0f);
    EV_Wait(60);
    EV_PlayVoice(945);
    MouthOn(torvo, "E");
    EV_ShowMsg(LirraLine(kEv006AEvent, 7));
    EV_Wait(20);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();
    TorvoEntry(kEv006ATorvoStand, 1.0f, kLoop, 32);
    EV_Wait(60);
    EV_PlayVoice(946);
    MouthOn(torvo, "DED");
    EV_ShowMsg(LirraLine(kEv006AEvent, 8));
    EV_Wait(20);
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(torvo);

    // 11. The fortress starts to fall.
    View(kLinear, 0, {-30.0f, 20.0f, -60.0f}, {-20.0f, 5.0f, 40.0f});
    View(kLinear, 120, {-35.0f, 22.0f, -70.0f}, {-20.0f, 5.0f, 40.0f});
    // Sets the heading and roll that the shaking below carries along; each shake changes the pitch
    // alone.
    EV_CameraTurn(kLinear, 0, 0x480, 0x5D00, 0x500);
    // The pitch swings between 0x480 and a peak that drops in stages: 0x1280 up to turn 15, 0x980
    // up to turn 19, then 0x580. The swing thus shrinks from 0xE00 to 0x500 to 0x100. A new turn
    // starts every 3 frames although a turn is given 4 or 5, and 41 waits make 123 frames. Turn 42
    // is even, so the camera ends at 0x480.
    for (int32_t turn = 1; turn <= 42; ++turn) {
        int32_t pitch, frames = 4;
        if (turn <= 15) {
            pitch = (turn % 2 == 1) ? 0x1280 : 0x480;
            if (turn >= 11) frames = 5;
        } else if (turn <= 19) {
            pitch = (turn % 2 == 0) ? 0x480 : 0x980;
        } else {
            pitch = (turn % 2 == 0) ? 0x480 : 0x580;
        }
        Ev006AShake(frames, pitch);
        // Cues hang on turn numbers, with 3 frames to a turn. The old music stops on turn 1 and
        // the fortress theme starts on turn 5, 12 frames later; changing the wait shifts these
        // cues too.
        if (turn == 1) {
            EV_PlaySoundSlot(0, 1333, 1800);
            StopBGM();
            Ev006ATorvo(3, 15, 1.0f, kLoop, 4);
            Ev006ALirra(2, 32, 1.0f, kLoop, 8);
        } else if (turn == 5) {
            SetBGM(kEv006AFortressTheme);
            StartVibration(0, 3);
        } else if (turn == 15) {
            EV_SoundSlotVolume(0, -30, 1);
            // The same motions are started again at half speed as the strong shaking ends.
            Ev006ATorvo(3, 15, 0.5f, kLoop, 0);
            Ev006ALirra(2, 32, 0.5f, kLoop, 0);
        } else if (turn == 30) {
            EV_SoundSlotVolume(0, -70, 21);
        }
        if (turn < 42) EV_Wait(3);
    }

    // 12. Kipo's warning.
    TorvoEntry(kEv006ATorvoStand, 1.0f, kLoop, 0);
    ViewOn(kLinear, 0, {-80.0f, 10.0f, 40.0f}, kipo, 5.0f);
    ViewOn(kLinear, 60, {-85.0f, 11.0f, 45.0f}, kipo, 5.0f);
    EV_CameraTurn(kLinear, 0, 0xF780, 0x1500, 0);
    // A weaker shake, 0x100 between its two pitches. Kipo's line starts after turn 10, 30 frames
    // in, so the last four turns run under his voice.
    for (int32_t turn = 1; turn <= 14; ++turn) {
        Ev006AShake(4, turn % 2 == 1 ? 0xF680 : 0xF780);
        EV_Wait(3);
        if (turn == 10) {
            EV_PlayVoice(947);
            MouthOn(kipo, "FED");
            EV_ShowMsg(LirraLine(kEv006AEvent, 9));
        }
    }
    Ev006AShake(0, 0xF680);
    EV_Wait(3);
    EV_WaitVoice();
    EV_StopMouth(kipo);

    // 13.
    ViewOn(kLinear, 40, {-60.0f, 10.0f, 70.0f}, torvo, 6.0f);
    EV_MsgClose();
    Ev006ATorvo(4, 60, 0.4f, kOnce, 3);
    EV_Wait(30);
    EV_PlayVoice(948);
    MouthOn(torvo, "FCE");
    EV_ShowMsg(LirraLine(kEv006AEvent, 10));
    EV_StopMouth(torvo);
    EV_MsgClose();

    // 14. Lirra's question and Torvo's answer.
    ViewOn(kLinear, 0, {-10.0f, 8.0f, -25.0f}, lirra, 5.0f);
    SetLirraEntry(lirra, kEv006AStand, 1.0f, kLoop, 0);
    MouthOn(lirra, "D");
    Say(kEv006AEvent, 949, 11);
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_LookOff(torvo);
    EV_Wait(10);
    EV_LookAtEntity(torvo, lirra, 0.0f, 8.0f, 0.0f);
    Ev006ATorvo(5, 8, 1.0f, kOnce, 8);
    Ev006ATorvo(6, 15, 1.0f, kLoop, 0, false);
    ViewOn(kLinear, 0, {-60.0f, 9.0f, 60.0f}, torvo, 6.0f);
    EV_CameraPerspective(kLinear, 120, 10012);
    EV_PlayVoice(950);
    MouthOn(torvo, "FCEDEC");
    EV_ShowMsg(LirraLine(kEv006AEvent, 12));
    EV_StopMouth(torvo);
    EV_MsgClose();
    EV_LookOff(torvo);
    EV_CameraPerspective(kLinear, 1, kDefaultView);
    EV_Wait(1);

    // 15. Torvo runs off.
    ViewOn(kLinear, 0, {-20.0f, 12.0f, 0.0f}, torvo, 5.0f);
    ViewOn(kLinear, 120, {-25.0f, 14.0f, 5.0f}, torvo, 5.0f);
    TorvoEntry(kEv006ATorvoRun, 2.5f, kLoop, 10);
    if (torvo != nullptr) {
        const VECTOR p = torvo->work->position;
        // The target lies 80 and 240 units from wherever Torvo stands now. He is deleted after 60
        // frames without waiting for him to get there.
        EV_MoveToPoint(torvo, p.x - 80.0f, p.y, p.z - 240.0f);
    }
    EV_LookAtEntity(lirra, torvo, 0.0f, 6.0f, 0.0f);
    EV_Wait(60);
    EV_DeleteCharacter(kEv006ATorvo);
    // The task is gone, so the local pointer is cleared; later steps must not use Torvo.
    torvo = nullptr;
    // Lirra was following Torvo with her eyes, and Kipo had been since step 10. Both looks end
    // with him.
    EV_LookOff(lirra);
    EV_LookOff(kipo);
    const VECTOR sky = At(-80.0f, 40.0f, -200.0f);
    EV_LookAtPoint(lirra, sky.x, sky.y, sky.z);
    EV_CameraPerspective(kLinear, 0, 5461);
    ViewOn(kLinear, 0, {15.0f, 6.0f, -20.0f}, lirra, 6.0f);
    ViewOn(kEased, 80, {12.0f, 6.0f, -16.0f}, lirra, 6.0f);
    EV_Wait(80);
    MouthOn(lirra, "GGGP");
    Say(kEv006AEvent, 951, 13);
    EV_StopMouth(lirra);
    EV_MsgClose();

    // 16. Lirra and Q408.
    SetQ408Entry(q408, kEv006AQ408Hover, 3.0f, kLoop, 0);
    EV_CameraPerspective(kEased, 10, 8192);
    ViewOn(kEased, 10, {30.0f, 10.0f, -20.0f}, q408, 6.0f);
    EV_Wait(30);
    const VECTOR deck = At(0.0f, 0.0f, 60.0f);
    EV_LookAtPoint(lirra, deck.x, deck.y, deck.z);
    EV_Wait(45);
    ViewOn(kLinear, 0, {40.0f, 9.0f, 0.0f}, q408, 6.0f);
    EV_LookAtEntity(lirra, q408, 0.0f, 12.0f, 0.0f);
    PlaceAt(lirra, kEv006AQ408At.x - 20.0f, 0.0f, kEv006AQ408At.z - 15.0f, 0x4000);
    ViewOn(kEased, 120, {38.0f, 9.0f, 5.0f}, q408, 6.0f);
    EV_Wait(15);
    SayOn(kEv006AEvent, 952, 14);
    SetQ408Entry(q408, kEv006AQ408Hover, 1.0f, kLoop, 0);
    EV_Wait(40);
    EV_WaitVoice();
    View(kLinear, 0, {0.0f, 10.0f, -30.0f}, {10.0f, 6.0f, 8.0f});
    View(kLinear, 500, {5.0f, 12.0f, -40.0f}, {10.0f, 6.0f, 8.0f});
    Say(kEv006AEvent, 953, 15);
    EV_PlayVoice(954);
    MouthOn(lirra, "EDCDE");
    EV_ShowMsg(LirraLine(kEv006AEvent, 16));
    EV_Wait(40);
    EV_WaitVoice();
    EV_StopMouth(lirra);
    ViewOn(kLinear, 0, {30.0f, 12.0f, 40.0f}, q408, 6.0f);
    ViewOn(kLinear, 300, {35.0f, 12.0f, 45.0f}, q408, 6.0f);
    EV_Wait(10);
    SetQ408Entry(q408, kEv006AQ408Hover, 3.0f, kLoop, 0);
    SayOn(kEv006AEvent, 955, 17);
    EV_Wait(30);
    SetQ408Entry(q408, kEv006AQ408Hover, 1.0f, kLoop, 0);
    ViewOn(kLinear, 0, {-10.0f, 9.0f, -20.0f}, lirra, 5.0f);
    ViewOn(kLinear, 90, {-12.0f, 9.0f, -16.0f}, lirra, 5.0f);
    EV_WaitVoice();
    EV_MsgClose();

    // 17. Lirra's answer; Kipo hurries her.
    if (lirra != nullptr) {
        const TaskWork* w = lirra->work;
        EV_SetPosition(Ev006ABird(), w->position.x, w->position.y, w->position.z);
        if (Task* b = Ev006ABird()) b->work->angle.y = w->angle.y;
    }
    Ev006ALirra(3, 5, 1.0f, kLoop, 0);
    ViewOn(kLinear, 0, {0.0f, 8.0f, -25.0f}, lirra, 5.0f);
    ViewOn(kLinear, 120, {2.0f, 8.0f, -22.0f}, lirra, 5.0f);
    Say(kEv006AEvent, 956, 18, 20);
    EV_MsgClose();
    ViewOn(kLinear, 0, {20.0f, 8.0f, -10.0f}, lirra, 5.0f);
    ViewOn(kLinear, 100, {22.0f, 8.0f, -8.0f}, lirra, 5.0f);
    EV_PlayVoice(957);
    MouthOn(lirra, "EDCP");
    EV_ShowMsg(LirraLine(kEv006AEvent, 19));
    EV_Wait(10);
    EV_WaitVoice();
    EV_MsgClose();
    ViewOn(kLinear, 0, {30.0f, 10.0f, 30.0f}, q408, 6.0f);
    ViewOn(kLinear, 200, {32.0f, 10.0f, 34.0f}, q408, 6.0f);
    EV_PlayVoice(958);
    MouthOn(lirra, "EDCP");
    EV_ShowMsg(LirraLine(kEv006AEvent, 20));
    EV_Wait(40);
    SetQ408Entry(q408, kEv006AQ408Idle, 0.5f, kLoop, 16);
    EV_Wait(40);
    ViewOn(kLinear, 0, {-70.0f, 9.0f, 0.0f}, kipo, 5.0f);
    ViewOn(kLinear, 90, {-72.0f, 9.0f, 4.0f}, kipo, 5.0f);
    EV_PlayVoice(959);
    MouthOn(kipo, "EDC");
    EV_ShowMsg(LirraLine(kEv006AEvent, 21));
    EV_Wait(30);
    EV_WaitVoice();
    EV_MsgClose();
    ViewOn(kLinear, 0, {20.0f, 8.0f, -20.0f}, lirra, 5.0f);
    ViewOn(kLinear, 100, {22.0f, 8.0f, -18.0f}, lirra, 5.0f);
    EV_PlayVoice(960);
    MouthOn(lirra, "GEP");
    EV_ShowMsg(LirraLine(kEv006AEvent, 22));
    EV_Wait(70);
    EV_MsgClose();

    // 18. Take-off.
    EV_CameraPerspective(kEased, 80, 10923);
    View(kLinear, 80, {-40.0f, 20.0f, -60.0f}, {-10.0f, 10.0f, 0.0f});
    EV_Wait(40);
    // Switched off before Kipo is put almost inside her, at the same x and z and 5 lower. The end
    // phase switches it on again.
    EV_DisableCollision(lirra);
    if (lirra != nullptr) {
        const VECTOR p = lirra->work->position;
        EV_SetPosition(kipo, p.x, p.y - kRideBelow, p.z);
    }
    EV_Wait(1);
    EV_SetGroundMode(lirra, 0);
    EV_SetGroundMode(kipo, 0);
    EV_SetGroundMode(q408, 0);
    EV_CreateSmokeRing(q0.x, q0.y, q0.z);
    // The two paths run one after the other, a slow lift at 0.6 and then the flight away at 2.0.
    // Lirra gets no path of her own: the rider task carries her along with Kipo.
    EV_QueuePath(kipo, GetLirraStoryPath(StoryPathKipoLift), 0.6f, ScriptPathKeepPosition);
    EV_QueuePath(kipo, GetLirraStoryPath(StoryPathKipoAway), 2.0f, ScriptPathKeepPosition);
    EV_Wait(30);
    Set(kipo, StoryOwnerKipoFlying, 32, kEv006AEvent * 64 + 20, KipoList(), 1.0f, kLoop, 0);
    EV_Wait(10);
    // This motion is keyed to event 0x06D: 109 * 64 + 40 = 7016.
    Set(lirra, StoryOwnerLirra, 32, 0x06D * 64 + 40, LirraList(), 1.0f, kLoop, 0);
    EV_FreeObject(&g_ev006ABird);
    EV_Wait(5);
    KipoBits(true);
    // Created 45 frames after Kipo's paths are queued (30 + 10 + 5). From here on the rider
    // overwrites Lirra's position, so placing her by hand would have no lasting effect.
    ev006A_CreateRider();
    EV_CameraAimOff();
    EV_Wait(16);
    EV_CameraAimEntity(kEased, 1, lirra, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(22);
    EV_CameraAimOff();
    View(kLinear, 55, {-50.0f, 40.0f, -80.0f}, {-10.0f, 30.0f, 20.0f});
    EV_CameraAimEntity(kEased, 30, lirra, 0.0f, 4.0f, 0.0f, 0);
    EV_Wait(55);
    View(kEased, 37, {-60.0f, 60.0f, -100.0f}, {-10.0f, 50.0f, 40.0f});
    EV_Wait(25);

    // 19. Q408 leaves.
    SetQ408Entry(q408, kQ408Lift, 1.0f, kLoop, 16);
    EV_Wait(11);
    EV_SmokeRingSetMode(1);
    EV_CameraAimOff();
    ViewOn(kLinear, 45, {50.0f, 12.0f, -20.0f}, q408, 10.0f);
    EV_Wait(15);
    EV_QueuePath(q408, GetLirraStoryPath(StoryPathQ408Off), 0.7f, ScriptPathKeepPosition);
    EV_Wait(35);
    EV_SmokeRingSetMode(0);
    EV_Wait(75);

    // 20.
    EV_CameraPerspective(kLinear, 1, 14382);
    EV_Wait(1);
    View(kEased, 0, {0.0f, 30.0f, -60.0f}, {0.0f, 150.0f, 300.0f});
    View(kEased, 250, {0.0f, 40.0f, -70.0f}, {0.0f, 200.0f, 500.0f});
    EV_DeleteCharacter(kEv006AQ408);
    EV_StopSoundSlot(0);
    EV_Wait(150);
    // The fade is still there when the play phase returns; the end phase removes it through this
    // handle.
    g_ev006AFade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
    ev006A_DeleteRider();
    EV_Wait(1);
}

// Undoes what the play phase set up, finding everything again by slot or handle. Several deletes
// repeat ones already made during play, such as those of Torvo, Q408 and the bird, so the cleanup
// does not depend on how far the scene got.
void Ev006AEnd() {
    // Must come before Kipo is deleted, since his state is reached through his task.
    KipoBits(false);
    EV_CameraEnd();
    EV_ControlOn();
    Destroy(&g_ev006AFade);
    GestureNode(false);
    EV_SetGroundMode(Ev006ASlot(kEv006AKipo), 1);
    EV_EnableCollision(Ev006ASlot(kLirra));
    EV_ClearPaths(Ev006ASlot(kEv006AQ408));
    // The rider goes before Lirra is reset. If it ran once more afterwards, it would move her back
    // to Kipo.
    ev006A_DeleteRider();
    EV_ResetCharacter(kLirra);
    EV_DeleteCharacter(kEv006ATorvo);
    EV_DeleteCharacter(kEv006AKipo);
    EV_DeleteCharacter(kEv006AQ408);
    EV_FreeObject(&g_ev006ABird);
    EV_DeleteSmokeRing();
    EV_DeleteEffectCluster();
    EV_FreeSoundSlots();
}

} // namespace

// Hangs Lirra on Kipo by writing her position and heading from his on every run. The rider's own
// task work holds the offset, and with either character missing nothing is changed.
void ev006A_RiderExec(Task* task) {
    Task* lirra = EV_GetCharacter(kLirra);
    Task* kipo = EV_GetCharacter(kEv006AKipo);
    if (lirra == nullptr || kipo == nullptr) return;
    TaskWork* r = task->work;
    TaskWork* l = lirra->work;
    const TaskWork* k = kipo->work;
    l->angle.y = r->angle.y + k->angle.y;
    // The offset is added without turning it by Kipo's heading. That works because x and z are
    // zero; a sideways offset would not swing round with him.
    l->position.x = r->position.x + k->position.x;
    l->position.z = r->position.z + k->position.z;
    // userByte counts the first runs. At 0 and 1 Lirra's height is Kipo's minus 5; from the third
    // run on it is Kipo's plus the rider's y of 3.
    if (r->userByte < kRideSettle) {
        ++r->userByte;
        l->position.y = k->position.y - kRideBelow;
    } else {
        l->position.y = r->position.y + k->position.y;
    }
}

// Makes the task and fills in its offset. If no task can be made, Lirra is simply not carried.
void ev006A_CreateRider() {
    Task* rider = CreateTask(kTaskFlagTaskWork, 5, ev006A_RiderExec);
    g_ev006ARider = MakeTaskHandle(rider);
    if (rider == nullptr) return;
    rider->work->position = {0.0f, kEv006ARideAbove, 0.0f};
    rider->work->angle.y = 0; // Kipo's heading less itself
    rider->work->userByte = 0;
}

void ev006A_DeleteRider() {
    Destroy(&g_ev006ARider);
}

Task* ev006A_GetRider() {
    return TaskFromHandle(g_ev006ARider);
}

// Entry point named in the event header. Phases other than play and end are ignored.
void ev006A_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev006APlay();
    else if (phase == kEventPhaseEnd)
        Ev006AEnd();
}

// A const object at namespace scope is private to its source file in C++ unless it was first
// declared extern. Without this line the header could not be linked to from elsewhere.
extern const EventHeader Ev006AHeader;
const EventHeader Ev006AHeader = {ev006A_Main, kEv006ATexlists};
