// Event 0x03A in the jungle field, after the battle with the creature's new form: Grauvik's hover vehicle
// rises into his flying fortress, which leaves; Brudo stays behind while Kipo and Torvo set out after it.
// The end phase puts Kipo where play resumes, deletes Brudo, Torvo, the vehicle, the fortress and the
// beam, gives the camera and the controls back and puts the act's own fog back.
#include "event/scripts/ev003A.h"

#include "characters/players.h"
#include "event/eventhovercraft.h"
#include "event/eventprops.h"
#include "event/eventscene.h"
#include "event/scripts/kiposcenes.h"
#include "fields/jungle/jdfield.h"
#include "sebank.h"
#include "soundqueue.h"

using namespace kiposcenes;

namespace {

// Ev003APlay fills these character slots, and Ev003ARelease empties them by the same numbers. The
// fortress has a slot of its own kind, a model slot, so its 0 does not clash with them.
constexpr int32_t kEv003ABrudoSlot = 2;
constexpr int32_t kEv003ATorvoAt = 3;
constexpr int32_t kEv003ASEBankRow = 77;
constexpr int32_t kEv003AFortressTheme = 31;
constexpr int32_t kEv003AFortressSlot = 0;
// The beam sound is named because the play phase has to stop it by the same number that started
// it.
constexpr int32_t kEv003ABeamSound = 1336, kFortressSound = 1341;
constexpr int32_t kSoundPriority = 1;
constexpr uint8_t kEv003ACarried = 5;
constexpr int32_t kEv003ABrudoStand = 82, kEv003ABrudoRun = 56, kEv003ATorvoPant = 123, kEv003ATorvoStand = 1;

constexpr Pose kEv003AKipoStart = {37.3f, 72.02f, 213.32f, 0, 28019, 0};
constexpr Pose kEv003ABrudoStart = {102.5f, 72.17f, 212.0f, 65430, 36864, 18};
constexpr Pose kEv003ATorvoStart = {73.0f, 72.02f, 232.51f, 0, 0, 0};
// The vehicle is created here, its ascent begins here, and kBeam has the same x, y and z. Move
// them together.
constexpr Pose kEv003AHover = {80.0f, 80.0f, 160.0f, 0, 15104, 0};
constexpr VECTOR kEv003AHoverUp = {235.71f, 807.02f, 643.87f};
// The fortress first stands at z 1000. Its departure starts from kEv003AFortressFrom, 500 further
// along z, so it shifts at that moment.
constexpr Pose kFortress = {300.0f, 1200.0f, 1000.0f, 0, 32768, 0};
constexpr float kEv003AFortressScale = 0.25f;
constexpr VECTOR kEv003AFortressFrom = {300.0f, 1200.0f, 1500.0f};
constexpr VECTOR kEv003AFortressTo = {1000.0f, 2000.0f, 5000.0f};
constexpr Pose kBeam = {80.0f, 80.0f, 160.0f, 5888, 0, 63376};
constexpr Pose kBrudoStays = {103.96f, 72.47f, 254.33f, 0, 59936, 0};
// Same position as kEv003AKipoStart with another heading. Play uses it for the farewell and
// Release uses it again, so Kipo does not change place when control returns.
constexpr Pose kEv003AKipoResume = {37.3f, 72.02f, 213.32f, 0, 5376, 0};
constexpr VECTOR kEv003ATorvoLooks = {95.0f, 140.0f, 300.0f};
constexpr VECTOR kBrudoGoes = {170.19f, 90.89f, 311.34f};

constexpr VECTOR kLowView = {20.0f, 78.0f, 250.0f};
constexpr VECTOR kEv003ASkyView = {40.0f, 75.0f, 260.0f};
constexpr VECTOR kEv003ATalkView = {60.0f, 82.0f, 265.0f};

// Must be raised together with all five tables. An entry missing at the end of one of them becomes
// a null pointer without a compile error.
constexpr int32_t kEv003ALineCount = 12;
const char* const kEv003AJapanese[kEv003ALineCount] = {
    "\007Mite iro, kore ga watashi no yousai da!",
    "\007Sora tobu... yousai!?",
    "\007Saraba da!",
    "\007Tsugi wa nokori no houseki wo itadaku!",
    "\007Itte shimatta...",
    "\007Ore wa koko de houseki wo mamoru.",
    "\007Brudo...",
    "\007Boku-tachi wa ano yousai wo ou yo.",
    "\007Kiwotsukete na.",
    "\007Un, Brudo mo ne.",
    "\007Yoshi, iku zo Kipo!",
    "\007Ja na!",
};
const char* const kEv003AEnglish[kEv003ALineCount] = {
    "\007Behold, my flying fortress!",
    "\007A flying... fortress!?",
    "\007Farewell!",
    "\007Next I'll take the rest of the gems!",
    "\007He's gone...",
    "\007I'll stay here and guard the gems.",
    "\007Brudo...",
    "\007We'll go after that fortress.",
    "\007Take care.",
    "\007You too, Brudo.",
    "\007All right, let's go, Kipo!",
    "\007See you!",
};
const char* const kEv003AFrench[kEv003ALineCount] = {
    "\007Admirez ma forteresse volante !",
    "\007Une forteresse... volante !?",
    "\007Adieu !",
    "\007Je prendrai bientot les autres pierres !",
    "\007Il est parti...",
    "\007Je reste ici pour garder les pierres.",
    "\007Brudo...",
    "\007Nous, on suit cette forteresse.",
    "\007Faites attention.",
    "\007Toi aussi, Brudo.",
    "\007Allez, on y va, Kipo !",
    "\007A plus !",
};
const char* const kEv003ASpanish[kEv003ALineCount] = {
    "\007Contemplad mi fortaleza voladora!",
    "\007Una fortaleza... voladora!?",
    "\007Adios!",
    "\007Pronto tendre el resto de las gemas!",
    "\007Se ha ido...",
    "\007Yo me quedo a proteger las gemas.",
    "\007Brudo...",
    "\007Nosotros seguiremos esa fortaleza.",
    "\007Tened cuidado.",
    "\007Tu tambien, Brudo.",
    "\007Vamos, Kipo!",
    "\007Hasta luego!",
};
const char* const kEv003AGerman[kEv003ALineCount] = {
    "\007Seht her, meine fliegende Festung!",
    "\007Eine fliegende... Festung!?",
    "\007Lebt wohl!",
    "\007Als Naechstes hole ich mir die uebrigen Edelsteine!",
    "\007Er ist weg...",
    "\007Ich bleibe hier und beschuetze die Edelsteine.",
    "\007Brudo...",
    "\007Wir folgen der Festung.",
    "\007Passt auf euch auf.",
    "\007Du auch, Brudo.",
    "\007Also los, Kipo!",
    "\007Bis dann!",
};
// The five tables follow the order Japanese, English, French, Spanish, German, with null in the
// sixth place. A string must keep its index in each of them.
constexpr Subtitles kEv003ASubtitles = {
    {kEv003AJapanese, kEv003AEnglish, kEv003AFrench, kEv003ASpanish, kEv003AGerman, nullptr},
    kEv003ALineCount};

TEXNAME g_ev003AHoverTextures[35];
TEXNAME g_ev003ABeamTextures[1];
TEXNAME g_lightTextures[21];
TEXNAME g_ev003ATorvoTextures[16];
TEXNAME g_ev003ABrudoTextures[14];
TEXLIST g_ev003AHoverList = {g_ev003AHoverTextures, 35};
TEXLIST g_ev003ABeamList = {g_ev003ABeamTextures, 1};
// Goes to the fortress's model slot as its texture list, as well as into the table below.
TEXLIST g_lightList = {g_lightTextures, 21};
TEXLIST g_ev003ATorvoList = {g_ev003ATorvoTextures, 16};
TEXLIST g_ev003ABrudoList = {g_ev003ABrudoTextures, 14};
// The null pair marks the end, so new entries go before it.
const EventTexlistEntry kEv003ATexlists[] = {
    {"EV_HOVRIK0", &g_ev003AHoverList}, {"CAPTUREBEAM", &g_ev003ABeamList}, {"FK_LIGHT", &g_lightList},
    {"TORVO", &g_ev003ATorvoList},      {"BRUDO", &g_ev003ABrudoList},      {nullptr, nullptr},
};

// Play stores the beam here and Release drops it. Its address also accompanies the two sounds of
// this scene.
TaskHandle g_ev003ABeam;

// Used where one voice clip runs under two texts, or where the lips need their own timing.
void Ev003ALine(int32_t n) {
    EV_ShowMsg(LineOf(kEv003ASubtitles, n));
}

// Speaks one line and then stops the speaker's mouth, leaving the text up. Grauvik's opening line
// passes null for both speaker and lips.
void Ev003ASayFor(Task* speaker, int32_t clip, int32_t line, const char* lips, int32_t frames) {
    SayLineFor(speaker, kEv003ASubtitles, clip, line, lips, frames);
    EV_StopMouth(speaker);
}

void Ev003APlay() {
    g_ev003ABeam = TaskHandle{};
    // Changes the field's fog for the scene. JDFieldRestoreFog in the end phase is the
    // counterpart, so the two must stay paired.
    SetFieldFogEntry(0);
    LoadSEBank(kEv003ASEBankRow);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Task* kipo = KipoTask();
    Place(kipo, kEv003AKipoStart);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Task* brudo = EV_CreateCharacter(kEv003ABrudoSlot, BrudoMain, kEv003ABrudoStart.x, kEv003ABrudoStart.y,
                                     kEv003ABrudoStart.z, kEv003ABrudoStart.ax, kEv003ABrudoStart.ay,
                                     kEv003ABrudoStart.az);
    Task* torvo = EV_CreateCharacter(kEv003ATorvoAt, TorvoMain, kEv003ATorvoStart.x, kEv003ATorvoStart.y,
                                     kEv003ATorvoStart.z, 0, 0, 0);
    EV_CreateHovercraft(kEv003AHover.x, kEv003AHover.y, kEv003AHover.z, kEv003AHover.ax, kEv003AHover.ay,
                        kEv003AHover.az);
    SetAction(EV_GetHovercraft(), HoverMotion(32), &g_ev003AHoverList, 1.0f, kLoop, 0);
    EV_HovercraftSetBob(0.5f, 256);
    // The same tree is used for the model slot and for the scene action below, so the motion
    // belongs to the model it moves.
    OBJECT* fortress = GetDistantFortressTree();
    EV_CreateModelSlotAlt(kFortress.x, kFortress.y, kFortress.z, kFortress.ax, kFortress.ay, kFortress.az,
                          kEv003AFortressScale, kEv003AFortressScale, kEv003AFortressScale, fortress,
                          &g_lightList, kEv003AFortressSlot);
    // The slot has to exist before it gets a motion, and the motion is stored under index 0 before
    // index 0 is started. It repeats until the slot is deleted.
    EV_SetModelSlotMotion(kEv003AFortressSlot, GetKipoSceneAction(fortress, 60, 0), 0);
    EV_PlayModelSlotMotion(kEv003AFortressSlot, 0, 1.0f, kEventRepeatEndless);
    Task* beam = EV_CreateCaptureBeam(kBeam.x, kBeam.y, kBeam.z, kBeam.ax, kBeam.ay, kBeam.az);
    Keep(&g_ev003ABeam, beam);
    EV_SetCaptureBeamParams(beam, 0.3f, 10.0f, 0.3f, 0.001f, 0.001f, 0);
    SetBGM(kEv003AFortressTheme);
    // Looks 20 units above the vehicle, at y 100, not at its centre.
    CameraLook(kLinear, 0, kLowView, {kEv003AHover.x, kEv003AHover.y + 20.0f, kEv003AHover.z});
    EV_Wait(1);
    // Set after a frame has passed since the characters were created. Torvo's motion follows the
    // same rule.
    SetAction(brudo, BrudoGameAction(kEv003ABrudoStand), BrudoTexList(), 1.0f, kLoop, 0);
    SetAction(torvo, TorvoGameAction(kEv003ATorvoPant), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(13);

    // Grauvik shows his fortress.
    Ev003ASayFor(nullptr, 702, 0, nullptr, 181);
    // Turns Torvo half a turn for his line; he is set back to heading 0 once the vehicle has gone.
    EV_SetAngle(torvo, 0, 32768, 0);
    Ev003ASayFor(torvo, 703, 1, "CDCD", 120);
    EV_PlayVoice(704);
    Ev003ALine(2);
    EV_Wait(40);
    Ev003ALine(3);
    EV_Wait(10);
    // Swings the aim to the vehicle over 150 frames. This is still going on when the beam opens
    // after 60, so the camera turns and the ascent overlap.
    EV_CameraAimEntity(kLinear, 150, EV_GetHovercraft(), 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(60);

    // The beam lifts the vehicle into the sky.
    EV_SetCaptureBeamMode(TaskFromHandle(g_ev003ABeam), CaptureBeamOpen);
    // The 185 frames equal the waits of 30, 150 and 5 below, so the sound lasts until StopSE.
    PlaySETimed(kEv003ABeamSound, &g_ev003ABeam, kSoundPriority, 0, 185);
    EV_Wait(30);
    EV_HovercraftSetMode(kEv003ACarried);
    // Tilts the vehicle from 0 to 5376 as it rises and keeps the heading at 15104. The move is set
    // for 180 frames but stopped after 150. If it moves evenly, that is five sixths of the way, at
    // a height of about 686 on the way from 80 to 807.02.
    EV_MoveTurnEntity(EV_GetHovercraft(), kEv003AHover.x, kEv003AHover.y, kEv003AHover.z, kEv003AHoverUp.x,
                      kEv003AHoverUp.y, kEv003AHoverUp.z, 0, 15104, 0, 5376, 15104, 0, 180);
    EV_Wait(150);
    EV_StopMovers();
    EV_Wait(5);
    // The camera is aimed at the vehicle, so the aim is released before the vehicle is deleted.
    EV_CameraAimOff();
    EV_DeleteHovercraft();
    EV_SetCaptureBeamMode(TaskFromHandle(g_ev003ABeam), CaptureBeamClose);
    StopSE(kEv003ABeamSound);

    // The fortress leaves.
    EV_SetAngle(torvo, 0, 0, 0);
    EV_LookAtPoint(torvo, kEv003ATorvoLooks.x, kEv003ATorvoLooks.y, kEv003ATorvoLooks.z);
    // Brudo and Kipo are moved to their farewell places just before the camera cuts to the sky.
    Place(brudo, kBrudoStays);
    Place(kipo, kEv003AKipoResume);
    CameraLook(kLinear, 0, kEv003ASkyView, kEv003AFortressFrom);
    EV_Wait(30);
    // Starts the fortress on a 400-frame flight. The scene does not wait for its end; the flight
    // is broken off after Kipo's first line, when the camera is on the talk.
    EV_MoveEntity(EV_GetModelSlot(kEv003AFortressSlot), kEv003AFortressFrom.x, kEv003AFortressFrom.y,
                  kEv003AFortressFrom.z, kEv003AFortressTo.x, kEv003AFortressTo.y, kEv003AFortressTo.z, 400);
    // Placed at Torvo and not at the fortress, whose path begins more than a thousand units away.
    PlaySE3D(kFortressSound, &g_ev003ABeam, kSoundPriority, 0, torvo->work->position.x,
             torvo->work->position.y, torvo->work->position.z);
    EV_Wait(120);
    EV_LookAtEntity(kipo, torvo, 0.0f, 6.0f, 0.0f);
    EV_LookAtEntity(brudo, torvo, 0.0f, 6.0f, 0.0f);
    EV_Wait(5);

    // Brudo stays; Kipo and Torvo set out.
    CameraLook(kLinear, 0, kEv003ATalkView, torvo->work->position);
    Ev003ASayFor(kipo, 705, 4, "CDCD", 45);
    // The mover is stopped first and the slot deleted 10 frames later, so no mover is left working
    // on a model that is gone.
    EV_StopEntityMovers(EV_GetModelSlot(kEv003AFortressSlot));
    EV_Wait(10);
    EV_DeleteModelSlot(kEv003AFortressSlot);
    SetAction(torvo, TorvoMotion(60), TorvoTexList(), 0.4f, kOnce, 4);
    // Follows the slow motion above, which plays once, so Torvo comes to rest in his standing
    // action.
    EV_QueueAction(torvo, TorvoGameAction(kEv003ATorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_SetAngle(brudo, 0, 56608, 0);
    Ev003ASayFor(brudo, 706, 5, "CDCD", 57);
    Ev003ASayFor(kipo, 707, 6, "CDCD", 57);
    Ev003ASayFor(torvo, 708, 7, "CDCD", 57);
    Ev003ASayFor(brudo, 709, 8, "CDCD", 57);
    Ev003ASayFor(kipo, 710, 9, "CDCD", 57);
    EV_StopMouth(torvo);
    EV_PlayVoice(711);
    // The two voices need lip strings of different length, so this line is built by hand.
    LipsFor(kJapaneseVoices, torvo, "CDFEFE");
    LipsFor(kEnglishVoices, torvo, "CDF");
    Ev003ALine(10);
    EV_Wait(30);
    // With English voices the mouth stops after 30 frames. With the others it goes on for 60 more
    // and is stopped by the second call, which does no more than repeat the first for English.
    if (GetVoiceLanguage() == kEnglishVoices) EV_StopMouth(torvo);
    EV_Wait(60);
    EV_StopMouth(torvo);
    EV_Wait(30);

    SetAction(brudo, BrudoGameAction(kEv003ABrudoRun), BrudoTexList(), 2.0f, kLoop, 0);
    // Sets Brudo running without waiting for him to arrive. The play phase has 70 frames of waits
    // left, and Release then deletes him wherever he is.
    EV_MoveToPointEx(brudo, kBrudoGoes.x, kBrudoGoes.y, kBrudoGoes.z, 1.5f, 0.06f);
    EV_Wait(10);
    EV_PlayVoice(712);
    Ev003ALine(11);
    // The look at Brudo is switched off as Torvo is turned to the heading he leaves with, so that
    // he does not keep facing Brudo.
    EV_LookOff(torvo);
    EV_SetAngle(torvo, 0, 45056, 0);
    EV_Wait(60);
    EV_MsgClose();
}

// Puts the field back whether or not the play phase got to its end: the fortress and the vehicle
// are deleted here again after a full run. Kipo is placed after his reset, so the reset cannot
// undo the resume pose.
void Ev003ARelease() {
    StopAllSE();
    EV_ResetCharacter(kKipo);
    Place(KipoTask(), kEv003AKipoResume);
    EV_StopMovers();
    EV_DeleteCharacter(kEv003ABrudoSlot);
    EV_DeleteCharacter(kEv003ATorvoAt);
    EV_DeleteModelSlot(kEv003AFortressSlot);
    EV_DeleteHovercraft();
    Drop(&g_ev003ABeam);
    EV_CameraEnd();
    EV_ControlOn();
    // Ends the fog change made at the start of Ev003APlay.
    JDFieldRestoreFog();
}

} // namespace

// Acts on the play and end phases and lets any other phase pass.
void ev003A_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev003APlay();
    else if (phase == kEventPhaseEnd)
        Ev003ARelease();
}

// Declared extern first so that the const header below can be linked to from outside this file.
extern const EventHeader Event003AHeader;
const EventHeader Event003AHeader = {ev003A_main, kEv003ATexlists};
