// Event 0x04E in the city: the hover vehicle Kipo crash-landed in smokes on the street; it lifts off and
// drifts away while Kipo, left behind, makes up his mind to go on alone. The scene fades to black; the story
// flag of the crash landing is set before its first frame, so a skip keeps it.
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventparticles.h"
#include "event/scripts/kiposcenes.h"
#include "gamestate.h"
#include "objects/spriteeffects.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

// Plays one scripted scene as a chain of timed steps on the event thread and undoes it in a
// separate end phase. Ev004EOpening empties the task handles and sets up sound, camera and
// control; TheLiftOff starts the vehicle, the smoke and Kipo's walk; Ev004ETheResolve picks up the
// walk and the jet sound that TheLiftOff left running. The three therefore have to run in that
// order. The smoke and fade tasks are kept in file-level handles, because Ev004EEnd has to drop
// them from another call, however far the play phase got.
constexpr int32_t kEv004ESEBankRow = 92;
constexpr int32_t kEv004ESoundSlots = 5;
constexpr int32_t kEv004ESlotLong = 1800;
constexpr int32_t kEv004EEventTheme = 37;
constexpr int32_t kCrashLandedFlag = 198;
constexpr int32_t kEv004EClank = 1333, kJetHum = 1338;
constexpr int32_t kEv004EFirstVoice = 804;
constexpr int32_t kEv004EWide = 8192, kEv004ENormal = 12561;

constexpr Pose kHoverStart = {316.96f, 10.01f, 1374.82f, 0, 30720, 0};
constexpr Pose kEv004EKipoStart = {340.01f, 0.01f, 1650.25f, 0, 30720, 0};
constexpr VECTOR kEv004EHoverSlide = {443.071f, 21.999f, 1371.18f};
constexpr VECTOR kEv004EHoverAway = {615.606f, 17.837f, 1382.19f};
constexpr VECTOR kEv004EKipoWalkTo = {341.37f, 0.0f, 1372.9f};
constexpr Pose kEv004EKipoStands = {342.37f, 0.0f, 1371.9f, 0, 16384, 0};
constexpr VECTOR kEv004EKipoLeaves = {443.47f, 11.99f, 1371.18f};
constexpr VECTOR kSmokeA = {370.555f, 1.045f, 1360.72f};
constexpr VECTOR kSmokeB = {340.74f, 11.38f, 1371.89f};
constexpr VECTOR kEv004EStreet = {312.21f, 13.23f, 1587.09f};
constexpr VECTOR kStreetTo = {328.81f, 7.01f, 1575.93f};
constexpr VECTOR kEv004ECrash = {308.97f, 11.38f, 1328.77f};
constexpr VECTOR kCrashTo = {330.21f, 8.65f, 1358.93f};
constexpr VECTOR kFaceA = {351.26f, 0.36f, 1382.4f};
constexpr VECTOR kFaceB = {352.5f, 0.13f, 1361.89f};
constexpr VECTOR kEv004EBack = {306.8f, 7.06f, 1374.22f};
constexpr VECTOR kBackTo = {208.78f, 6.27f, 1374.22f};

// Kipo's steps up the street towards the crash: the stick forward at half tilt, then let go.
struct StepsRecord {
    // Entries 0 to 29 hold 64 and entries 30 to 39 hold 0, so the release of the stick is part of
    // the record itself.
    EventPadEntry entries[40];
    constexpr StepsRecord() : entries{} {
        for (int i = 0; i < 40; ++i)
            entries[i] = EventPadEntry{0, 0, static_cast<uint8_t>(i < 30 ? 64 : 0)};
    }
};
constexpr StepsRecord kEv004ESteps;
// Keeps a pointer into kEv004ESteps, which therefore has to have static storage. The count of 40
// must follow the array size.
constexpr EventPadRecord kStepsRecord = {kEv004ESteps.entries, 40};

// A line number picks the same row in the five language tables and also the voice clip, so a new
// line needs a row in each table and a clip in sequence. A table left a row short still compiles,
// with a null pointer in its last place.
constexpr int32_t kEv004ELineCount = 7;
// The octal escape ends after three digits, so the letter behind it stays text. A hex escape would
// swallow it: in "\x07Ah" the A would count as another digit.
const char* const kEv004EJapanese[kEv004ELineCount] = {
    "\007Ah! Matte!",
    "\007...Itte shimatta.",
    "\007Lirra wo tasukerareru no wa\n\007mou boku shika inai.",
    "\007Yoshi...",
    "\007Torvo ni mo Brudo ni mo\n\007tayoranai.",
    "\007Boku hitori no chikara de\n\007Grauvik wo tomeru nda!",
    "\007Iku zo!"};
const char* const kEv004EEnglish[kEv004ELineCount] = {"\007Hey! Wait!",
                                                      "\007...It's gone.",
                                                      "\007I'm the only one left\n\007who can save Lirra.",
                                                      "\007All right...",
                                                      "\007No Torvo, no Brudo\n\007to lean on this time.",
                                                      "\007I'll stop Grauvik\n\007with my own strength!",
                                                      "\007Let's go!"};
const char* const kEv004EFrench[kEv004ELineCount] = {"\007Eh ! Attends !",
                                                     "\007...Il est parti.",
                                                     "\007Je suis le seul qui\n\007puisse sauver Lirra.",
                                                     "\007Bon...",
                                                     "\007Ni Torvo ni Brudo\n\007pour m'aider cette fois.",
                                                     "\007J'arreterai Grauvik\n\007par mes propres forces !",
                                                     "\007En avant !"};
const char* const kEv004ESpanish[kEv004ELineCount] = {"\007Eh! Espera!",
                                                      "\007...Se ha ido.",
                                                      "\007Solo quedo yo\n\007para salvar a Lirra.",
                                                      "\007Muy bien...",
                                                      "\007Esta vez no tengo\n\007ni a Torvo ni a Brudo.",
                                                      "\007Detendre a Grauvik\n\007con mis propias fuerzas!",
                                                      "\007Vamos!"};
const char* const kEv004EGerman[kEv004ELineCount] = {
    "\007He! Warte!",
    "\007...Weg ist es.",
    "\007Nur ich kann\n\007Lirra jetzt noch retten.",
    "\007Also gut...",
    "\007Kein Torvo, kein Brudo\n\007diesmal an meiner Seite.",
    "\007Ich halte Grauvik\n\007aus eigener Kraft auf!",
    "\007Los geht's!"};
constexpr Subtitles kEv004ESubtitles = {
    {kEv004EJapanese, kEv004EEnglish, kEv004EFrench, kEv004ESpanish, kEv004EGerman, nullptr},
    kEv004ELineCount};

// The buffer size and the count in the list below must agree. Event 0x050 loads the same
// EV_HOVRIK0 with the same 35 entries, so a change here concerns both.
TEXNAME g_ev004EHoverTextures[35];
TEXLIST g_ev004EHoverList = {g_ev004EHoverTextures, 35};
const EventTexlistEntry kEv004ETexlists[] = {{"EV_HOVRIK0", &g_ev004EHoverList}, {nullptr, nullptr}};

TaskHandle g_ev004ESmoke[2];
TaskHandle g_ev004EFade;

// Looks the task up afresh at each use instead of keeping a pointer across waits. The result can
// be null, which Ev004ESmokeEvery tests for.
Task* Ev004EHeld(const TaskHandle& word) {
    return TaskFromHandle(word);
}

void Ev004ELine(int32_t n) {
    EV_ShowMsg(LineOf(kEv004ESubtitles, n));
}
void Ev004ESay(int32_t n) {
    EV_PlayVoice(kEv004EFirstVoice + n);
    Ev004ELine(n);
}

// Creates an emitter, keeps it in the given handle and then tunes it. If no parameters come back
// it returns before any write, leaving the emitter with the settings it was created with. The
// emitter's angle fields carry the interval here, not a rotation.
void Ev004ESmoke(TaskHandle* word, float scale, int16_t interval, const VECTOR& velocity) {
    Keep(word, EV_CreateSmokeEmitter());
    Task* emitter = Ev004EHeld(*word);
    SpriteEffectParams* puff = EV_SmokeEmitterParams(emitter);
    if (puff == nullptr) return;
    puff->scale = scale;
    puff->velocity = velocity;
    emitter->work->angle.x = interval;
    emitter->work->angle.y = interval;
}
void SmokeAt(const TaskHandle& word, const VECTOR& at) {
    EV_SetPosition(Ev004EHeld(word), at.x, at.y, at.z);
}
// Rewrites angle.y only, so the interval that Ev004ESmoke put in angle.x is left as it was.
void Ev004ESmokeEvery(int16_t interval) {
    for (const TaskHandle& word : g_ev004ESmoke) {
        if (Task* emitter = Ev004EHeld(word)) emitter->work->angle.y = interval;
    }
}

void Ev004EOpening() {
    // Emptied before anything is created, so that an early end phase does not find handles from a
    // previous run of the scene.
    g_ev004ESmoke[0] = g_ev004ESmoke[1] = g_ev004EFade = TaskHandle{};
    EV_ResetCharacter(kKipo);
    LoadSEBank(kEv004ESEBankRow);
    EV_AllocSoundSlots(kEv004ESoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetEventFlag(kCrashLandedFlag);
    SetBGM(kEv004EEventTheme);
}

void TheLiftOff() {
    EV_CreateHovercraft(kHoverStart.x, kHoverStart.y, kHoverStart.z, kHoverStart.ax, kHoverStart.ay,
                        kHoverStart.az);
    Task* kipo = KipoTask();
    // Kipo is placed before the pad record starts, because the record holds stick input and no
    // positions: where the steps lead depends on where he stands.
    Place(kipo, kEv004EKipoStart);
    EV_PlayPadRecord(kKipo, &kStepsRecord);
    Ev004ESmoke(&g_ev004ESmoke[0], 10.0f, 5, {-30.0f, 0.0f, 0.0f});
    Ev004ESmoke(&g_ev004ESmoke[1], 20.0f, 10, {0.0f, 0.0f, 0.0f});
    SmokeAt(g_ev004ESmoke[0], kSmokeA);
    SmokeAt(g_ev004ESmoke[1], kSmokeB);

    CameraLook(kLinear, 0, kEv004EStreet, VECTOR{kHoverStart.x, kHoverStart.y, kHoverStart.z});
    EV_Wait(80);
    EV_CameraMove(kLinear, 80, kStreetTo.x, kStreetTo.y, kStreetTo.z);
    // The lens changes over the same 80 frames as the camera move, and the wait that follows lasts
    // just as long, so both are complete when the clank sounds.
    EV_CameraPerspective(kLinear, 80, kEv004EWide);
    EV_Wait(80);

    EV_PlaySE(kEv004EClank, 0, 0, 0);
    Ev004ESay(0);
    EV_Wait(60);
    EV_HovercraftSetJets(1);
    EV_PlaySoundSlot(0, kJetHum, kEv004ESlotLong);
    EV_SoundSlotVolume(0, -10, 100);
    // First of two legs of 60 frames each, with waits to match, so the second starts where this
    // one ends. The first covers about 127 units and the second about 173, which makes the vehicle
    // speed up as it leaves.
    EV_HovercraftMoveTo(kEv004EHoverSlide.x, kEv004EHoverSlide.y, kEv004EHoverSlide.z, 60);
    // Only starts the walk. It goes on through the shots below, and Ev004ETheResolve waits for its
    // end.
    EV_MoveToPointEx(kipo, kEv004EKipoWalkTo.x, kEv004EKipoWalkTo.y, kEv004EKipoWalkTo.z, 0.0f, 0.0f);
    // The normal lens returns with a duration of 0 right at the cut, so no zoom is seen.
    EV_CameraPerspective(kLinear, 0, kEv004ENormal);
    CameraLook(kLinear, 0, kEv004ECrash, kSmokeB);
    EV_CameraMove(kEased, 60, kCrashTo.x, kCrashTo.y, kCrashTo.z);
    EV_Wait(60);
    EV_HovercraftMoveTo(kEv004EHoverAway.x, kEv004EHoverAway.y, kEv004EHoverAway.z, 60);
    Ev004ESmokeEvery(60);
    EV_Wait(60);
    EV_MsgClose();
}

void Ev004ETheResolve() {
    Task* kipo = KipoTask();
    // The limit of 600 keeps the scene going even if Kipo never reaches the point.
    WaitMoveAtMost(kipo, 600);
    SetAction(kipo, KipoMotion(20), KipoTexList(), 2.0f, kOnce, 0);
    WaitActionsAtMost(kipo, 300);
    EV_StopSoundSlot(0);
    Ev004ESmokeEvery(0);
    // Puts Kipo on a fixed spot, one unit from the walk's goal in x and in z, so the close shots
    // do not depend on where the walk really ended.
    Place(kipo, kEv004EKipoStands);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 8);

    // A copy taken after the placing. The look points and the camera targets below are all
    // measured from it.
    const VECTOR at = kipo->work->position;
    EV_LookAtPoint(kipo, at.x + 20.0f, at.y, at.z);
    Ev004ESay(1);
    EV_Wait(60);
    Ev004ESay(2);
    EV_Wait(60);
    EV_LookAtPoint(kipo, at.x + 10.0f, at.y, at.z);
    Ev004ESay(3);
    // EV_WaitVoice follows the voice request by at least a frame here and at the end of the last
    // line.
    EV_Wait(1);
    EV_WaitVoice();
    SetAction(kipo, KipoMotion(19), KipoTexList(), 0.4f, kOnce, 20);
    EV_SetMouthText(kipo, "R");
    CameraLook(kLinear, 0, kFaceA, at);
    // The move is set for 200 frames but the next cut comes after 90, so only 45% of it is seen,
    // about 1.8 of the 4 units in x.
    EV_CameraMove(kLinear, 200, kFaceA.x + 4.0f, kFaceA.y + 2.0f, kFaceA.z + 4.0f);
    Ev004ESay(4);
    EV_Wait(90);
    CameraLook(kLinear, 0, kFaceB, at);
    EV_CameraMove(kLinear, 200, kFaceB.x + 4.0f, kFaceB.y + 2.0f, kFaceB.z - 4.0f);
    // The mouth shapes depend on the voice language, so each voice set gets its own text.
    LipsFor(kJapaneseVoices, kipo, "CAED");
    LipsFor(kEnglishVoices, kipo, "CE");
    Ev004ESay(5);
    EV_Wait(90);
    Ev004ESay(6);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    EV_LookOff(kipo);

    CameraLook(kLinear, 0, kEv004EBack, at);
    EV_CameraMove(kEased, 300, kBackTo.x, kBackTo.y, kBackTo.z);
    // The looping and one-shot actions are cleared before the walk is started.
    EV_ClearActions(kipo);
    EV_MoveToPointEx(kipo, kEv004EKipoLeaves.x, kEv004EKipoLeaves.y, kEv004EKipoLeaves.z, 0.0f, 0.0f);
    EV_Wait(40);
    // A step of 1/60 over the 60 frames waited below adds up to 1, a full fade. The camera move of
    // 300 is cut off after 100 frames, under the black.
    Keep(&g_ev004EFade, EV_CreateFade(1.0f / 60.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(60);
}

// Also serves a skipped scene, so it cleans up the vehicle, the smoke and the fade without asking
// which of them were reached.
void Ev004EEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_ResetCharacter(kKipo);
    Drop(&g_ev004ESmoke[0]);
    Drop(&g_ev004ESmoke[1]);
    EV_DeleteHovercraft();
    Drop(&g_ev004EFade);
}

} // namespace

void ev004E_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev004EOpening();
        TheLiftOff();
        Ev004ETheResolve();
    } else if (phase == kEventPhaseEnd) {
        Ev004EEnd();
    }
}

// A const object at namespace scope has internal linkage in C++. This extern declaration ahead of
// the definition lets other source files link to the header.
extern const EventHeader Event004EHeader;
const EventHeader Event004EHeader = {ev004E_main, kEv004ETexlists};
