// Event 0x024 in the arena of level 22, started by the battle's master before the fight: Grauvik greets
// Torvo from his final machine, which rises, flies off and makes the ground shake; Torvo runs through the
// quake and the picture dips to black. The battle begins where the scene puts Torvo.
#include "event/event.h"

#include "bosses/okkavan.h"
#include "content/torvoeventart.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventparticles.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"
#include "vibration.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0024SEBankRow = 84;
constexpr int32_t kEv0024SoundSlots = 5;
constexpr int32_t kEv0024SlotLong = 1800;
constexpr int32_t kEv0024BattleTheme = 43;
constexpr int32_t kEv0024PlayerPort = 0;
constexpr int32_t kEv0024TorvoVariant = 9960;
constexpr int32_t kEv0024LabelT6 = 6;
constexpr int32_t kMachineHeading = -16383;
constexpr int32_t kEv0024Clank = 1334, kQuake = 1335, kEngines = 1336, kEv0024Wind = 744;
constexpr int32_t kQuakeLength = 10, kQuakeOff = 0;
// Steps per frame: -0.00625 clears in 160 frames, 0.0125 darkens in 80, and -1/60 clears in 60.
constexpr float kFadeClears = -0.00625f, kFadeDarkens = 0.0125f, kFadeReturns = -1.0f / 60.0f;
constexpr int32_t kEmitters = 3;
constexpr float kJitter = 3.0f, kParticleSize = 0.4f;
constexpr int32_t kShakeOffset = 256;
// Added to the start's height while the picture is black: 13 + 87 = 100. Ev0024End sets him at 13
// itself.
constexpr float kAboveTheStart = 87.0f;

constexpr VECTOR kBattleStart = {260.0f, 13.0f, 0.0f};
constexpr Pose kEv0024TorvoStart = {-260.0f, 0.0f, -60.0f, 0, 0x4000, 0};
constexpr VECTOR kTorvoRun1 = {-240.0f, 0.0f, -40.0f};
// The same point as kTorvoRun1, so placing him here after the run corrects a run that stopped
// short and sets his heading.
constexpr Pose kTorvoOnward = {-240.0f, 0.0f, -40.0f, 0, 0x4000, 0};
constexpr VECTOR kTorvoRun2 = {-270.0f, 0.0f, -50.0f};
constexpr VECTOR kEv0024Machine = {0.0f, 0.0f, 0.0f};
struct EmitterPlace {
    VECTOR at;
    float spread;
    int32_t interval;
};
// Place, spread and interval for each particle emitter; the array size must match g_emitters, as
// one index serves both.
constexpr EmitterPlace kEmitterPlaces[kEmitters] = {{{0.0f, 300.0f, 0.0f}, 80.0f, 15},
                                                    {{-120.0f, 280.0f, 60.0f}, 50.0f, 30},
                                                    {{120.0f, 280.0f, -60.0f}, 50.0f, 10}};
// Entries 6 and 8 give only their angles, as the centres of the two shakes; the camera's position
// during a shake comes from the shot before it.
constexpr Pose kEv0024Camera[] = {
    {-300.0f, 20.0f, -90.0f, 0xF800, 0xB000, 0},  // 0 Torvo arrives
    {-230.0f, 15.0f, -80.0f, 0xFA00, 0xC000, 0},  // 1 the run
    {-180.0f, 30.0f, -100.0f, 0xF400, 0xE000, 0}, // 2
    {-120.0f, 40.0f, -120.0f, 0xF000, 0x0000, 0}, // 3 the machine
    {-100.0f, 50.0f, -110.0f, 0xEC00, 0x0400, 0}, // 4
    {-80.0f, 60.0f, -100.0f, 0xE800, 0x0800, 0},  // 5
    {-60.0f, 20.0f, -80.0f, 0xE000, 0xE000, 0},   // 6 it flies off
    {-150.0f, 20.0f, -50.0f, 0xF800, 0xC000, 0},  // 7 the quake
    {50.0f, 30.0f, -50.0f, 0xF800, 0x4000, 0},    // 8 the second shake
    {230.0f, 40.0f, -60.0f, 0xF400, 0x6000, 0},   // 9 the battle's start
    {240.0f, 35.0f, -40.0f, 0xF800, 0x6400, 0},   // 10
};

// Torvo's hop on the spot: the jump held 9 frames, the stick at rest.
constexpr int32_t kStepEntries = 41;
// Fills the record at compile time. Entries 10 to 18 hold the button value 4, which makes the 9
// frames of the jump, and the other 32 are at rest. The entries{} initialiser is there because a
// constexpr constructor has to initialise its members before C++20.
struct StepUp {
    EventPadEntry entries[kStepEntries];
    constexpr StepUp() : entries{} {
        for (int32_t i = 0; i < kStepEntries; ++i)
            entries[i] = EventPadEntry{static_cast<uint8_t>(i >= 10 && i < 19 ? 4 : 0), 0, 0};
    }
};
constexpr StepUp kStepUp;
// Keeps a pointer to the entries, which works because kStepUp has static storage.
constexpr EventPadRecord kStepUpRecord = {kStepUp.entries, kStepEntries};

// Subtitles.
const char* const kEv0024Japanese[] = {
    "\007Yoku kita na, Torvo!", "\007Koko made kita koto wa home te yarou!", "\007Grauvik! Kakugo shiro!"};
const char* const kEv0024English[] = {
    "\007So you came, Torvo!", "\007I'll give you credit for getting this far!", "\007Grauvik! Get ready!"};
const char* const kEv0024French[] = {"\007Te voila, Torvo !", "\007Je te felicite d'etre arrive jusqu'ici !",
                                     "\007Grauvik ! En garde !"};
const char* const kEv0024Spanish[] = {"\007Asi que has venido, Torvo!",
                                      "\007Te felicito por llegar hasta aqui!", "\007Grauvik! Preparate!"};
const char* const kEv0024German[] = {"\007Du bist also gekommen, Torvo!",
                                     "\007Respekt, dass du es bis hierher geschafft hast!",
                                     "\007Grauvik! Mach dich bereit!"};
const EventSubtitleTable kEv0024Subtitles = {
    {kEv0024Japanese, kEv0024English, kEv0024French, kEv0024Spanish, kEv0024German, nullptr}, 3};

TEXNAME g_eggTextures[kTorvoEventArchiveTextures];
TEXLIST g_eggList = {g_eggTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv0024Texlists[] = {{"F_EGG_ZANGAI", &g_eggList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0024Fade;
TaskHandle g_emitters[kEmitters];

void Ev0024Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0024Subtitles, n));
}
// Does nothing once the fade is gone, so callers need no check of their own.
void Ev0024FadeStep(float step) {
    if (Task* fade = TaskFromHandle(g_ev0024Fade)) EV_SetFadeStep(fade, step);
}
// A shake of `turns` eased two-frame turns about the centre, alternating between the two offsets.
void Ev0024Shake(const Pose& centre, int32_t turns, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    // Each turn is given two frames but the next follows after one, so the camera is redirected
    // halfway and does not settle. About a centre of 0xE000 with offsets of 256 the pitch aims at
    // 0xDF00, then 0xE100, while the roll swings between +256 and -256.
    for (int32_t i = 0; i < turns; ++i) {
        const bool first = i % 2 == 0;
        EV_CameraTurn(kEased, 2, centre.ax + (first ? ax : bx), centre.ay + (first ? ay : by),
                      first ? kShakeOffset : -kShakeOffset);
        EV_Wait(1);
    }
}

// Covers the scene up to the machine's first shots. Emptying the fade and emitter handles first
// lets Ev0024End tell what was really created if the scene stops early.
void Ev0024TheArrival() {
    g_ev0024Fade = {};
    for (TaskHandle& e : g_emitters)
        e = TaskHandle{};
    LoadSEBank(kEv0024SEBankRow);
    EV_AllocSoundSlots(kEv0024SoundSlots);
    EV_ResetCharacter(kTorvo);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(kEv0024BattleTheme);
    // Black reaches full strength in one frame, and the wait below lets that happen before the
    // machine is created and Torvo is placed.
    Keep(&g_ev0024Fade, EV_CreateFade(1.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(1);

    OkkavanEventBossCreate(kEv0024Machine.x, kEv0024Machine.y, kEv0024Machine.z, kMachineHeading);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0024TorvoStart);
    CameraCut(kEased, kEv0024Camera[0]);
    EV_CameraFollow(torvo);
    // Clearing takes 160 frames, so the picture is about half clear at the cut 80 frames later and
    // goes on brightening in the next shot.
    Ev0024FadeStep(kFadeClears);
    EV_MoveToPointEx(torvo, kTorvoRun1.x, kTorvoRun1.y, kTorvoRun1.z, 0.8f, 1.1f);
    EV_Wait(80);

    EV_CameraFollowOff();
    CameraCut(kEased, kEv0024Camera[1]);
    WaitMoveAtMost(torvo, kLongestWalk);
    EV_ClearActions(torvo);
    // The hop is fed in as pad input on the player's port, not queued as a motion, so his ordinary
    // control code performs it. His run must be over and its actions cleared first. The record's
    // 41 frames fit into the 60 waited.
    EV_PlayPadRecord(kEv0024PlayerPort, &kStepUpRecord);
    EV_Wait(60);

    Place(torvo, kTorvoOnward);
    CameraMoveTo(kEased, 0, kEv0024Camera[2]);
    // The camera jumps to its place at once and then aims 5 units above Torvo's position,
    // following him through the second hop. Both follow and aim have to be switched off before the
    // next fixed shot.
    EV_CameraAimEntity(kLinear, 0, torvo, 0.0f, 5.0f, 0.0f, 0);
    EV_CameraFollow(torvo);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kEv0024PlayerPort, &kStepUpRecord);
    EV_Wait(50);
    EV_CameraFollowOff();
    EV_Wait(30);
    EV_CameraAimOff();

    CameraCut(kEased, kEv0024Camera[2]);
    EV_QueueAction(torvo, GetTorvoEventAction(15, kEv0024TorvoVariant + kEv0024LabelT6), TorvoTexList(), 1.0f,
                   kOnce, 8);
    EV_Wait(80);

    CameraCut(kEased, kEv0024Camera[3]);
    EV_Wait(60);
    CameraCut(kEased, kEv0024Camera[3]);
    CameraMoveTo(kEased, 60, kEv0024Camera[4]);
    EV_Wait(58);
    CameraCut(kEased, kEv0024Camera[4]);
    // Only half of this 120-frame glide passes here; the other half fills the 60-frame wait in
    // TheMachine, so the camera arrives as the first voice starts.
    CameraGo(kEased, 120, kEv0024Camera[5]);
    EV_Wait(60);
}

// Drives the machine by requests in a fixed order: open, first signal, two spoken lines, second
// signal, close, then flight. The waits between them give each movement time to show.
void TheMachine() {
    EV_PlaySE(kEv0024Clank, 0, 0, 0);
    OkkavanEventRequestOpen();
    OkkavanEventSignal1();
    EV_Wait(60);

    EV_PlayVoice(601);
    Ev0024Line(0);
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlayVoice(602);
    Ev0024Line(1);
    EV_Wait(1);
    EV_WaitVoice();
    OkkavanEventSignal2();
    EV_Wait(5);
    EV_MsgClose();

    OkkavanEventRequestClose();
    EV_PlaySE(kEv0024Clank, 0, 0, 0);
    EV_Wait(80);

    // The engines are not stopped by name later; they sound on into the quake until the slot runs
    // out or Ev0024End frees the slots.
    EV_PlaySoundSlot(0, kEngines, kEv0024SlotLong);
    OkkavanEventRequestFlyIn();
    EV_SoundSlotVolume(0, -4, 300);
    // The turn ends on the angles of pose 6, which TheQuake uses as the centre of its first shake,
    // so the shaking starts without a jump.
    EV_CameraTurn(kEased, 120, kEv0024Camera[6].ax, kEv0024Camera[6].ay, kEv0024Camera[6].az);
    EV_Wait(200);
}

void TheQuake() {
    Task* torvo = TorvoTask();
    EV_PlaySE(kQuake, 0, 0, 0);
    for (int32_t i = 0; i < kEmitters; ++i) {
        const EmitterPlace& e = kEmitterPlaces[i];
        // The emitters stay alive after the quake and are destroyed through these handles in
        // Ev0024End.
        Keep(&g_emitters[i],
             EV_CreateParticleEmitter(e.at.x, e.at.y, e.at.z, kJitter, kParticleSize, e.spread, e.interval));
    }
    // The voice is not waited for: the shaking below runs its fixed number of frames and the
    // subtitle closes after it, however long the recording is.
    EV_PlayVoice(603);
    Ev0024Line(2);
    StartVibration(kEv0024PlayerPort, kQuakeLength);

    const Pose& centre = kEv0024Camera[6];
    constexpr int32_t kFirstPairs = 8, kShakeTurns = 90;
    // The two calls make 16 + 74 = 90 turns, a frame each. As 16 is even, the second call picks up
    // the alternation where the first left off.
    Ev0024Shake(centre, 2 * kFirstPairs, -kShakeOffset, -kShakeOffset, kShakeOffset, kShakeOffset);
    Ev0024Shake(centre, kShakeTurns - 2 * kFirstPairs, -kShakeOffset, -kShakeOffset, kShakeOffset,
                kShakeOffset);
    EV_CameraTurn(kEased, 2, centre.ax, centre.ay, -kShakeOffset);
    EV_MsgClose();
    EV_CameraTurn(kEased, 2, centre.ax - kShakeOffset, centre.ay - kShakeOffset, kShakeOffset);
    EV_Wait(1);
    EV_CameraTurn(kEased, 2, centre.ax, centre.ay, -kShakeOffset);
    EV_Wait(1);

    StartVibration(kEv0024PlayerPort, kQuakeOff);
    CameraCut(kEased, kEv0024Camera[7]);
    EV_CameraFollow(torvo);
    // Torvo runs while the second shake holds the script for 63 frames; WaitMoveAtMost further
    // down then takes up whatever is left of the run.
    EV_MoveToPointEx(torvo, kTorvoRun2.x, kTorvoRun2.y, kTorvoRun2.z, 1.5f, 2.0f);
    EV_Wait(1);
    StartVibration(kEv0024PlayerPort, kQuakeLength);
    constexpr int32_t kSecondTurns = 63;
    Ev0024Shake(kEv0024Camera[8], kSecondTurns, -kShakeOffset, kShakeOffset, kShakeOffset, -kShakeOffset);
    StartVibration(kEv0024PlayerPort, kQuakeOff);
    EV_CameraTurn(kEased, 2, kEv0024Camera[8].ax - kShakeOffset, kEv0024Camera[8].ay + kShakeOffset,
                  kShakeOffset);

    // Takes the machine away before the picture darkens; Ev0024End repeats the call for a scene
    // that stops sooner.
    OkkavanEventRemove();
    WaitMoveAtMost(torvo, kLongestWalk);
    Ev0024FadeStep(kFadeDarkens);
    // Darkening takes 80 of these frames and the other 80 stay black, so Torvo's jump across the
    // arena to the battle's start is not seen.
    EV_Wait(160);

    EV_PlaySoundSlot(1, kEv0024Wind, kEv0024SlotLong);
    EV_SetPosition(torvo, kBattleStart.x, kBattleStart.y + kAboveTheStart, kBattleStart.z);
    EV_Wait(10);
    // Half of the 60-frame clearing passes before the cut, and the rest runs under the closing
    // glide.
    Ev0024FadeStep(kFadeReturns);
    EV_Wait(30);

    EV_QueueAction(torvo, GetTorvoEventAction(15, kEv0024TorvoVariant + kEv0024LabelT6), TorvoTexList(), 1.0f,
                   kLoop, 8);
    EV_CameraFollowOff();
    EV_CameraStart();
    CameraCut(kEased, kEv0024Camera[9]);
    // The scene ends 100 frames into this 200-frame glide, with the camera still moving.
    CameraGo(kEased, 200, kEv0024Camera[10]);
    EV_Wait(100);
    EV_StopSoundSlot(1);
}

// Has to leave the battle ready from whatever point the scene reached: it frees the sounds, gives
// control back, sets Torvo on the ground at the start and stops a vibration that may still be
// running.
void Ev0024End() {
    EV_FreeSoundSlots();
    EV_CameraEnd();
    EV_ControlOn();
    if (Task* fade = TaskFromHandle(g_ev0024Fade)) DestroyTask(fade);
    g_ev0024Fade = {};
    EV_SetPosition(TorvoTask(), kBattleStart.x, kBattleStart.y, kBattleStart.z);
    StartVibration(kEv0024PlayerPort, kQuakeOff);
    OkkavanEventRemove();
    for (TaskHandle& e : g_emitters) {
        // A handle that was never filled, or whose task has ended, yields null and is skipped;
        // emptying it afterwards leaves nothing stale.
        if (Task* t = TaskFromHandle(e)) DestroyTask(t);
        e = TaskHandle{};
    }
    EV_ResetCharacter(kTorvo);
}

// The three parts run in sequence and pass on the machine, the fade and the camera's last angles,
// so none of them can be moved or played alone.
void ev0024_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0024TheArrival();
        TheMachine();
        TheQuake();
    } else if (phase == kEventPhaseEnd) {
        Ev0024End();
    }
}

} // namespace

// Gives the const header external linkage, so that code in other source files can name it.
extern const EventHeader Event0024Header;
const EventHeader Event0024Header = {ev0024_Main, kEv0024Texlists};
