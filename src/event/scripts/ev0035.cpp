// Event 0x035 in the city: Kipo and Torvo run for the white gem, Grauvik's hover vehicle swoops down, the
// capture beam lifts the gem out of Kipo's reach, Kipo is knocked down and the scene fades to white. The
// end phase frees the gem, the beam, the vehicle, the fade and Torvo and gives the camera and the
// controls back.
#include "event/scripts/ev0035.h"

#include "characters/players.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/eventscene.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kEv0035SEBankRow = 77;
// The scene addresses its sounds by slot number: 0 for the hovering vehicle, 1 for the swoop, 2
// for the beam. A slot index has to stay below this count.
constexpr int32_t kEv0035SoundSlots = 5;
constexpr int32_t kEv0035GrauvikTheme = 33;
constexpr int32_t kEv0035HoverSound = 1333, kEv0035Swoop = 1337, kDrop = 1334, kEv0035Hit = 1335,
                  kEv0035BeamSound = 1336;
constexpr int32_t kEv0035SlotFrames = 1800;
constexpr int32_t kEv0035Narrow = 5461, kEv0035Back = 12561;
// Sixty steps of 1/60 add up to 1, which matches the EV_Wait(60) that follows the fade at the end
// of Ev0035Play. Change the two together, or the scene ends before the screen is fully white or
// lingers on it.
constexpr float kEv0035FadeStep = 1.0f / 60.0f;
constexpr int32_t kEv0035KipoStand = 79, kEv0035KipoRun = 47, kKipoStumble = 67;
constexpr int32_t kEv0035TorvoStand = 1, kEv0035TorvoRun = 4, kEv0035TorvoStop = 20, kEv0035TorvoPant = 123;

constexpr Pose kEv0035KipoStart = {-626.334f, 0.0f, 905.68f, 0, 8092, 0};
constexpr Pose kEv0035TorvoStart = {-615.5f, 0.0f, 897.256f, 0, 8264, 0};
// A Pose holds a position and then the angles ax, ay, az. A full turn is 65536, so 65536 - 5376
// stands for a turn of -5376.
constexpr Pose kEv0035Hover = {-409.0f, 285.0f, 1091.1f, 65536 - 5376, 65536 - 1280, 13568};
constexpr VECTOR kEv0035GemStart = {-550.33f, 1.5f, 973.9f};
constexpr VECTOR kEv0035KipoRunTo = {-577.35f, -2.5f, 953.7f};
constexpr VECTOR kEv0035TorvoRunTo = {-560.11f, -2.5f, 952.784f};
// The beam, the vehicle above it, the gem inside it and the lifted gem share x -584 and z 958.01,
// so the gem rises straight up from -2.5 towards 16. Moving one of these points means moving
// kEv0035BeamAt, kHoverOverBeam, kGemInBeam and kGemLifted together.
constexpr VECTOR kEv0035BeamAt = {-584.0f, -134.0f, 958.01f};
constexpr VECTOR kEv0035HoverLow = {-406.05f, 17.53f, 1078.7f};
constexpr VECTOR kHoverSwoop = {-619.5f, 15.5f, 936.417f};
constexpr VECTOR kEv0035TorvoChase = {-541.85f, 3.53f, 945.2f};
constexpr Pose kEv0035KipoDown = {-531.367f, -2.46f, 982.258f, 0, 44800, 0};
constexpr Pose kTorvoDown = {-520.66f, 0.5f, 947.218f, 0, 52992, 0};
constexpr VECTOR kEv0035KipoWalk = {-558.78f, -2.5f, 969.6f};
constexpr VECTOR kEv0035TorvoWalk = {-549.3f, -2.5f, 957.44f};
constexpr VECTOR kHoverOverBeam = {-584.0f, 13.0f, 958.01f};
constexpr VECTOR kGemInBeam = {-584.0f, -2.5f, 958.01f};
constexpr VECTOR kGemLifted = {-584.0f, 16.0f, 958.01f};
constexpr VECTOR kEv0035HoverSlide = {-564.4f, 11.5f, 966.65f};
constexpr VECTOR kEv0035HoverAway = {-255.7f, 279.0f, 1051.0f};
constexpr VECTOR kEv0035LookUp = {-300.0f, 253.4f, 986.0f};

constexpr VECTOR kEv0035Wide = {-650.0f, 12.0f, 880.0f};
constexpr VECTOR kEv0035GemView = {-590.0f, 8.0f, 935.0f};
constexpr VECTOR kEv0035SkyView = {-560.0f, 6.0f, 930.0f};
constexpr VECTOR kEv0035KipoView = {-540.0f, 6.0f, 1000.0f};
constexpr VECTOR kBeamView = {-610.0f, 10.0f, 985.0f};
constexpr VECTOR kAwayView = {-545.0f, 4.0f, 995.0f};

// Kipo's attempt to grab the gem: a moment still, the jump button held, then still.
struct GrabRecord {
    EventPadEntry entries[72];
    constexpr GrabRecord() : entries{} {
        // Entries 0-3 and 26-71 keep the zeros from the initializer, and 4-25 hold the button for
        // 22 entries. Shifting this range changes when the jump starts relative to the gem being
        // knocked away.
        for (int i = 4; i < 26; ++i)
            entries[i] = EventPadEntry{0x04, 0, 0};
    }
};
constexpr GrabRecord kEv0035Grab;
// This stores a pointer into kEv0035Grab, so that object must come first and keep static storage.
// The 72 repeats the size of the entries array and has to follow it.
constexpr EventPadRecord kGrabRecord = {kEv0035Grab.entries, 72};

// Sizes the five language tables. A seventh string in a table would not compile, but a missing one
// would silently leave a null pointer at the end.
constexpr int32_t kEv0035LineCount = 6;
// The same index must mean the same line in each language. The prefix is written as three octal
// digits because such an escape ends there; a hex escape would also swallow a following letter
// such as the A of Atta.
const char* const kEv0035Japanese[kEv0035LineCount] = {
    "\007Atta! Shiroi houseki da!", "\007Kipo, ue da!",   "\007Fufufu, kore wa itadaiteiku.", "\007Uwaa!",
    "\007Saraba da, shokun!",       "\007Ma... matte...",
};
const char* const kEv0035English[kEv0035LineCount] = {
    "\007There it is! The white gem!",     "\007Kipo, above you!",
    "\007Ho ho, I'll be taking this one.", "\007Whoa!",
    "\007Farewell, my young friends!",     "\007W... wait...",
};
const char* const kEv0035French[kEv0035LineCount] = {
    "\007La voila ! La pierre blanche !", "\007Kipo, au-dessus de toi !",
    "\007Ho ho, je prends celle-ci.",     "\007Waah !",
    "\007Adieu, mes jeunes amis !",       "\007A... attends...",
};
const char* const kEv0035Spanish[kEv0035LineCount] = {
    "\007Ahi esta! La gema blanca!", "\007Kipo, arriba!",   "\007Jo jo, esta me la llevo.", "\007Aaah!",
    "\007Adios, jovencitos!",        "\007Es... espera...",
};
const char* const kEv0035German[kEv0035LineCount] = {
    "\007Da ist er! Der weisse Edelstein!", "\007Kipo, ueber dir!",
    "\007Ho ho, den nehme ich mit.",        "\007Waah!",
    "\007Lebt wohl, meine jungen Freunde!", "\007W... warte...",
};
constexpr Subtitles kEv0035Subtitles = {
    {kEv0035Japanese, kEv0035English, kEv0035French, kEv0035Spanish, kEv0035German, nullptr},
    kEv0035LineCount};

TEXNAME g_ev0035HoverTextures[35];
TEXNAME g_ev0035GemTextures[1];
TEXNAME g_ev0035TorvoTextures[16];
TEXNAME g_ev0035BeamTextures[1];
TEXLIST g_ev0035HoverList = {g_ev0035HoverTextures, 35};
TEXLIST g_ev0035GemList = {g_ev0035GemTextures, 1};
TEXLIST g_ev0035TorvoList = {g_ev0035TorvoTextures, 16};
TEXLIST g_ev0035BeamList = {g_ev0035BeamTextures, 1};
// The pair of nulls marks the end, as Event0035Header passes this table without a count. Each
// TEXLIST count above equals the size of its texture array, for example 35 and 35 for the vehicle.
const EventTexlistEntry kEv0035Texlists[] = {
    {"EV_HOVRIK0", &g_ev0035HoverList},
    {"M_JQ_WHITE", &g_ev0035GemList},
    {"TORVO", &g_ev0035TorvoList},
    {"CAPTUREBEAM", &g_ev0035BeamList},
    {nullptr, nullptr},
};

// The handles live at file scope because the play and end phases are separate calls of
// ev0035_main, and Ev0035Release has to find what Ev0035Play created.
TaskHandle g_ev0035Gem;
TaskHandle g_ev0035Beam;
TaskHandle g_ev0035Fade;

Task* Ev0035Gem() {
    return EV_ObjectOf(&g_ev0035Gem);
}

void Ev0035Line(int32_t n) {
    EV_ShowMsg(LineOf(kEv0035Subtitles, n));
}

// This adds to the gem's queue and does not replace what is playing. Call EV_ClearActions first
// when the new action has to start at once.
void Ev0035GemAction(int32_t frames, float speed, uint32_t mode) {
    EV_QueueAction(Ev0035Gem(), GetKipoGemAction(KipoGemWhite, frames), &g_ev0035GemList, speed, mode, 0);
}

// Runs the whole scene from top to bottom, with EV_Wait setting the time between steps. Lengths
// given to moves, camera and volume changes run alongside those waits, so a changed length usually
// needs its wait changed too.
void Ev0035Play() {
    // Clears handles left from an earlier run before anything can look them up, including
    // ev0035_GetBeam.
    g_ev0035Gem = g_ev0035Beam = g_ev0035Fade = TaskHandle{};
    LoadSEBank(kEv0035SEBankRow);
    EV_AllocSoundSlots(kEv0035SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    SetBGM(kEv0035GrauvikTheme);
    Task* kipo = KipoTask();
    Place(kipo, kEv0035KipoStart);
    SetAction(kipo, KipoGameAction(kEv0035KipoStand), KipoTexList(), 1.0f, kLoop, 0);
    Task* torvo = EV_CreateCharacter(kTorvoSlot, TorvoMain, kEv0035TorvoStart.x, kEv0035TorvoStart.y,
                                     kEv0035TorvoStart.z, kEv0035TorvoStart.ax, kEv0035TorvoStart.ay,
                                     kEv0035TorvoStart.az);
    EV_CreateHovercraft(kEv0035Hover.x, kEv0035Hover.y, kEv0035Hover.z, kEv0035Hover.ax, kEv0035Hover.ay,
                        kEv0035Hover.az);
    EV_CreateObject(&g_ev0035Gem, kEv0035GemStart.x, kEv0035GemStart.y, kEv0035GemStart.z, 0, 0, 0);
    CameraLook(kLinear, 0, kEv0035Wide, kEv0035GemStart);
    EV_Wait(1);
    EV_SetGroundMode(Ev0035Gem(), 0);
    SetAction(torvo, TorvoGameAction(kEv0035TorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(1);
    EV_HovercraftSetMode(HovercraftHover);
    EV_Wait(2);

    // They run for it.
    SetAction(kipo, KipoGameAction(kEv0035KipoRun), KipoTexList(), 1.2f, kLoop, 0);
    EV_MoveToPointEx(kipo, kEv0035KipoRunTo.x, kEv0035KipoRunTo.y, kEv0035KipoRunTo.z, 1.0f, 1.5f);
    SetAction(torvo, TorvoGameAction(kEv0035TorvoRun), TorvoTexList(), 1.3f, kLoop, 0);
    EV_MoveToPointEx(torvo, kEv0035TorvoRunTo.x, kEv0035TorvoRunTo.y, kEv0035TorvoRunTo.z, 0.9f, 0.9f);
    // The camera glides for 35 and the next wait is also 35, so the beam is created as the glide
    // ends. The other CameraLook calls pass 0 and cut at once.
    CameraLook(kLinear, 35, kEv0035GemView, kEv0035GemStart);
    EV_Wait(35);
    Task* beam = EV_CreateCaptureBeam(kEv0035BeamAt.x, kEv0035BeamAt.y, kEv0035BeamAt.z, 0, 0, 0);
    Keep(&g_ev0035Beam, beam);
    EV_SetCaptureBeamParams(beam, 0.04f, 0.0f, 0.04f, 0.0f, 0.0f, 0);
    EV_Wait(1);
    // From here on the beam is looked up through its handle after each wait, not through the local
    // pointer.
    EV_SetCaptureBeamParams(TaskFromHandle(g_ev0035Beam), 0.0f, 0.0f, 0.0f, 0.005f, 0.0f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(TaskFromHandle(g_ev0035Beam), 0.0f, 0.0f, 0.0f, 0.0f, 0.005f, 0);
    EV_Wait(20);
    EV_CameraPerspective(kLinear, 100, kEv0035Narrow);
    // Kipo's arrival alone releases the next step; Torvo's run is not waited for.
    EV_WaitMove(kipo);
    EV_Wait(2);
    SetAction(kipo, KipoGameAction(kKipoStumble), KipoTexList(), 1.5f, kOnce, 4);
    SetAction(torvo, TorvoGameAction(kEv0035TorvoStop), TorvoTexList(), 1.0f, kOnce, 4);
    EV_Wait(25);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.5f, kLoop, 8);
    SetAction(torvo, TorvoGameAction(kEv0035TorvoPant), TorvoTexList(), 1.5f, kLoop, 8);
    EV_Wait(25);

    // The vehicle swoops down.
    EV_HovercraftSetJets(HovercraftJetsAll);
    EV_CameraPerspective(kLinear, 0, kEv0035Back);
    CameraLook(kLinear, 0, kEv0035SkyView, kEv0035HoverLow);
    EV_PlaySoundSlot(0, kEv0035HoverSound, kEv0035SlotFrames);
    // The descent takes 80 and the waits below add up to 50 + 32 = 82, so it has ended before the
    // vehicle starts to turn.
    EV_HovercraftMoveTo(kEv0035HoverLow.x, kEv0035HoverLow.y, kEv0035HoverLow.z, 80);
    EV_Wait(50);
    EV_SoundSlotVolume(0, -40, 0);
    EV_Wait(32);
    EV_StopSoundSlot(0);
    EV_PlaySoundSlot(1, kEv0035Swoop, kEv0035SlotFrames);
    // Setting -50 at once and then moving to 0 over 30 makes the swoop sound fade in. The hover
    // sound uses the same pair when Grauvik leaves.
    EV_SoundSlotVolume(1, -50, 0);
    EV_SoundSlotVolume(1, 0, 30);
    // The first angle cancels the starting tilt: 65536 - 5376 + 5376 is one full turn. The third
    // gives 13568 + 53248 = 66816, which is 1280 past a full turn.
    EV_HovercraftTurnBy(5376, 65536 - 5376, 65536 - 12288, 5, 1);
    EV_Wait(5);
    // The swoop lasts 33 but just 7 are waited, so Kipo's grab begins while the vehicle is still
    // coming in.
    EV_HovercraftMoveTurn(kHoverSwoop.x, kHoverSwoop.y, kHoverSwoop.z, 0, -1280, -1280, 33, 1);
    EV_Wait(7);

    // Kipo reaches for the gem; the vehicle knocks it away.
    EV_PlayPadRecord(0, &kGrabRecord);
    SetAction(torvo, TorvoGameAction(kEv0035TorvoRun), TorvoTexList(), 2.0f, kLoop, 0);
    EV_MoveToPointEx(torvo, kEv0035TorvoChase.x, kEv0035TorvoChase.y, kEv0035TorvoChase.z, 1.7f, 1.0f);
    EV_PlayVoice(668);
    Ev0035Line(0);
    EV_SetPosition(Ev0035Gem(), -575.35f, 15.0f, 951.7f);
    Ev0035GemAction(65, 1.0f, kOnce);
    // The move starts where the gem was just placed and takes 16; the wait of 17 lets it finish
    // before the next one.
    EV_MoveEntity(Ev0035Gem(), -575.35f, 15.0f, 951.7f, -560.35f, 5.0f, 951.7f, 16);
    EV_Wait(17);
    EV_ClearActions(Ev0035Gem());
    Ev0035GemAction(65, 1.5f, kOnce);
    Ev0035GemAction(2, 1.0f, kLoop);
    EV_SetAngle(Ev0035Gem(), 0, 65536 - 18688, 0);
    // The second flight does not continue the first: it starts at a new point and lands in 9, with
    // the drop sound 5 in.
    EV_MoveEntity(Ev0035Gem(), -550.0f, 3.0f, 986.0f, -564.4f, -2.5f, 966.65f, 9);
    EV_Wait(5);
    EV_PlaySE(kDrop, 0, 0, 0);

    // No wait separates these placements from the camera cut below, so the characters' jump to new
    // positions is hidden by the cut.
    Place(kipo, kEv0035KipoDown);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Place(torvo, kTorvoDown);
    SetAction(torvo, TorvoGameAction(kEv0035TorvoPant), TorvoTexList(), 1.5f, kLoop, 0);
    CameraLook(kLinear, 0, kEv0035KipoView, {kEv0035KipoDown.x, 4.0f, kEv0035KipoDown.z});
    EV_Wait(80);
    EV_PlayVoice(670);
    EV_SetMouthText(torvo, "CE");
    Ev0035Line(1);
    EV_HovercraftTurnBy(0, 65536 - 29696, 0, 1, 1);
    EV_Wait(10);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 8);
    EV_MoveToPointEx(kipo, kEv0035KipoWalk.x, kEv0035KipoWalk.y, kEv0035KipoWalk.z, 0.6f, 1.1f);
    SetAction(torvo, TorvoGameAction(kEv0035TorvoRun), TorvoTexList(), 1.3f, kLoop, 1);
    EV_MoveToPointEx(torvo, kEv0035TorvoWalk.x, kEv0035TorvoWalk.y, kEv0035TorvoWalk.z, 0.7f, 0.0f);
    EV_Wait(8);
    EV_StopMouth(torvo);

    // The beam takes the gem.
    CameraLook(kLinear, 0, kBeamView, kGemInBeam);
    EV_HovercraftMoveTo(kHoverOverBeam.x, kHoverOverBeam.y, kHoverOverBeam.z, 30);
    EV_SetPosition(Ev0035Gem(), kGemInBeam.x, kGemInBeam.y, kGemInBeam.z);
    EV_ClearActions(torvo);
    EV_PlaySE(kEv0035Hit, 0, 0, 0);
    EV_HovercraftSetJets(HovercraftSmoke);
    EV_PlayVoice(669);
    EV_Wait(18);
    SetAction(kipo, KipoMotion(48), KipoTexList(), 1.0f, kOnce, 8);
    // Queued behind the one-shot motion 48, so Kipo falls into the loop of motion 30 when it ends.
    EV_QueueAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Ev0035Line(2);
    EV_PlayVoice(671);
    Ev0035Line(3);
    EV_Wait(5);
    SetAction(torvo, TorvoMotion(30), TorvoTexList(), 0.5f, kLoop, 8);
    EV_PlaySoundSlot(2, kEv0035BeamSound, kEv0035SlotFrames);
    EV_SetCaptureBeamMode(TaskFromHandle(g_ev0035Beam), CaptureBeamOpen);
    EV_Wait(20);
    SetAction(kipo, KipoMotion(60), KipoTexList(), 0.8f, kLoop, 8);
    EV_HovercraftSetMode(HovercraftHover);
    EV_Wait(15);
    EV_MoveEntity(Ev0035Gem(), kGemInBeam.x, kGemInBeam.y, kGemInBeam.z, kGemLifted.x, kGemLifted.y,
                  kGemLifted.z, 40);
    EV_Wait(30);
    // The lift was given 40 but is stopped after 30, before the gem reaches its top point.
    // Stopping the movers before freeing the gem leaves no move running on a freed object.
    EV_StopMovers();
    EV_FreeObject(&g_ev0035Gem);
    EV_SetCaptureBeamMode(TaskFromHandle(g_ev0035Beam), CaptureBeamClose);
    EV_Wait(19);
    EV_StopSoundSlot(2);

    // Grauvik flies off.
    CameraLook(kLinear, 0, kAwayView, kEv0035HoverSlide);
    EV_HovercraftSlideTo(kEv0035HoverSlide.x, kEv0035HoverSlide.y, kEv0035HoverSlide.z, 2);
    EV_Wait(2);
    EV_HovercraftTurnBy(0, 0, 512, 10, 1);
    EV_Wait(15);
    EV_HovercraftMoveTurn(kEv0035HoverAway.x, kEv0035HoverAway.y, kEv0035HoverAway.z, 0, 4096, 16384, 200, 1);
    EV_PlaySoundSlot(0, kEv0035HoverSound, kEv0035SlotFrames);
    EV_SoundSlotVolume(0, -40, 0);
    EV_SoundSlotVolume(0, 0, 25);
    EV_PlayVoice(672);
    Ev0035Line(4);
    EV_Wait(25);
    EV_HovercraftSetJets(HovercraftJetsAll);
    EV_SoundSlotVolume(0, -40, 0);
    EV_LookAtPoint(kipo, kEv0035LookUp.x, kEv0035LookUp.y, kEv0035LookUp.z);
    EV_LookAtPoint(torvo, kEv0035LookUp.x, kEv0035LookUp.y, kEv0035LookUp.z);
    EV_Wait(1);
    // The fade-out takes 70, and the waits of 15 and 60 below outlast it, so stopping slot 0
    // afterwards makes no audible break.
    EV_SoundSlotVolume(0, -120, 70);
    EV_PlayVoice(673);
    EV_SetMouthText(kipo, "AADEVVVVVVVVVVVVVVVVVVVV");
    Ev0035Line(5);
    EV_Wait(15);
    // The fade is kept in its handle and stays up after this function returns, until Ev0035Release
    // drops it.
    Keep(&g_ev0035Fade, EV_CreateFade(kEv0035FadeStep, 0.1f, 1.0f, 1.0f, 1.0f));
    EV_MsgClose();
    EV_Wait(60);
    for (int32_t slot = 0; slot < 3; ++slot)
        EV_StopSoundSlot(slot);
}

// Undoes the setup of Ev0035Play: camera, controls, sound slots and created objects. The gem is
// freed here as well as in the beam shot, which covers a scene that ends before the lift.
void Ev0035Release() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kTorvoSlot);
    EV_FreeObject(&g_ev0035Gem);
    EV_DeleteHovercraft();
    Drop(&g_ev0035Beam);
    Drop(&g_ev0035Fade);
    EV_FreeSoundSlots();
}

} // namespace

// Phases other than play and end do nothing.
void ev0035_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0035Play();
    else if (phase == kEventPhaseEnd)
        Ev0035Release();
}

// The beam exists from the run towards the gem until the end phase; before that the handle is in
// its cleared state.
Task* ev0035_GetBeam() {
    return TaskFromHandle(g_ev0035Beam);
}

// A const object at namespace scope has internal linkage by default in C++. This extern
// declaration gives the header external linkage so other source files can refer to it.
extern const EventHeader Event0035Header;
const EventHeader Event0035Header = {ev0035_main, kEv0035Texlists};
