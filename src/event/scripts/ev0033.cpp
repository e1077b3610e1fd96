// Event 0x033 in the jungle field: Grauvik comes down on his hover vehicle, demands the purple gem and
// flies off; his battle machine then rises and charges Kipo and Torvo. An invisible marker actor is the
// point the two look at and the camera aims at. The end phase deletes both vehicles, the marker and
// Torvo, frees the sound slots, stops the music and gives the camera and the controls back.
#include "event/scripts/ev0033.h"

#include "characters/players.h"
#include "event/eventhovercraft.h"
#include "event/eventhovercraftb.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kEv0033SEBankRow = 75;
// The scene plays sounds in slots 1 to 3, so it takes four (slot 3 is the charge's roar).
constexpr int32_t kEv0033SoundSlots = 4;
constexpr int32_t kEv0033GrauvikTheme = 33;
// The first three are played in slots 1, 2 and 3, where volume can be changed while they sound;
// kCharge is a one-off played through EV_PlaySE.
constexpr int32_t kEv0033HoverSound = 1333, kMachineSound = 1334, kRoar = 1335, kCharge = 1336;
constexpr int32_t kEv0033SlotFrames = 1800;
// Camera view angles in 16-bit units: 10923 is 60 degrees and 12561 is 69. The view closes to the
// first and is later set back to the second.
constexpr int32_t kEv0033Narrow = 10923, kEv0033Back = 12561;
constexpr uint8_t kEv0033Carried = 5;

// The marker's places steer heads and camera without touching either directly: whoever looks at
// the marker follows it when it moves.
constexpr VECTOR kEv0033MarkerStart = {995.6f, 118.0f, 724.7f};
constexpr VECTOR kMarkerNear = {970.2f, 125.0f, 777.7f};
constexpr VECTOR kMarkerAway = {1227.6f, 7.0f, 651.7f};
constexpr VECTOR kMarkerMachine = {1190.3f, 197.5f, 1100.0f};
constexpr VECTOR kMarkerCharge = {980.6f, 146.0f, 768.7f};
constexpr Pose kEv0033KipoStart = {952.7f, 123.5f, 726.7f, 0, 15872, 0};
constexpr Pose kEv0033TorvoStart = {946.3f, 123.5f, 698.77f, 0, 5376, 0};
constexpr Pose kEv0033KipoFaces = {943.0f, 123.5f, 724.7f, 0, 8192, 0};
constexpr Pose kEv0033TorvoFaces = {953.6f, 123.5f, 709.2f, 0, 4096, 0};
constexpr Pose kTorvoBraces = {951.4f, 123.5f, 708.07f, 0, 64256, 0};
constexpr Pose kEv0033Hover = {1000.3f, 186.5f, 810.0f, 0, 54784, 0};
// Straight below the start of the vehicle: 186.5 - 40 = 146.5, with x and z unchanged. It is also
// the camera's target while Grauvik talks, so the two uses move together.
constexpr VECTOR kEv0033HoverLow = {1000.3f, 146.5f, 810.0f};
constexpr VECTOR kHoverHigh = {1034.9f, 198.5f, 869.7f};
constexpr VECTOR kEv0033HoverAway = {1213.6f, 160.0f, 1146.3f};
constexpr VECTOR kHoverGone = {1216.0f, 105.3f, 1172.9f};
constexpr int32_t kHoverGoneHeading = 24064;
constexpr VECTOR kHoverLook = {1000.3f, 136.5f, 810.0f};
constexpr Pose kEv0033Machine = {1272.57f, 55.0f, 1191.11f, 0, 34816, 0};
// The machine climbs from y 55 to 198, 143 units, while also coming forward in x and z.
constexpr Pose kMachineUp = {1188.96f, 198.0f, 1099.02f, 0, 40448, 0};
// The slow speed is for rising; the charge is 7.5 times as fast. The speed has to be set before
// the flight it is meant for.
constexpr float kMachineSpeed = 0.8f, kChargeSpeed = 6.0f;

// The camera's places.
constexpr VECTOR kEv0033Wide = {915.0f, 135.0f, 690.0f};
constexpr VECTOR kUnder = {960.0f, 128.0f, 740.0f};
constexpr VECTOR kKipoClose = {935.0f, 131.0f, 740.0f};
constexpr VECTOR kEv0033TorvoClose = {966.0f, 131.0f, 700.0f};
constexpr VECTOR kEv0033HoverView = {975.0f, 150.0f, 780.0f};
constexpr VECTOR kMachineView = {1120.0f, 185.0f, 1010.0f};
constexpr VECTOR kEv0033Behind = {925.0f, 134.0f, 700.0f};

constexpr int32_t kEv0033FirstVoice = 638;
constexpr int32_t kEv0033LineCount = 13;
const char* const kEv0033Japanese[kEv0033LineCount] = {
    "\007Sono houseki wo watashite moraou ka.",
    "\007Da, dare da!?",
    "\007Watashi wa Grauvik. Tensai kagakusha da.",
    "\007Sono murasaki no houseki wa",
    "\007watashi no keikaku ni hitsuyou nano da.",
    "\007Kipo, kiwotsukero!",
    "\007Sunao ni watasu nara",
    "\007itai me ni wa awasen.",
    "\007Iya da! Kore wa boku ga mitsuketa nda!",
    "\007Fufufu... sou ka.",
    "\007Naraba chikara zuku de ubau made da.",
    "\007Kuru zo, Torvo!",
    "\007Yuke, watashi no senkan yo!",
};
const char* const kEv0033English[kEv0033LineCount] = {
    "\007I'll be taking that gem, boy.",
    "\007Who... who are you!?",
    "\007I am Grauvik, the greatest mind alive.",
    "\007That purple gem",
    "\007is just what my plan needs.",
    "\007Kipo, watch out!",
    "\007Hand it over quietly",
    "\007and no one gets hurt.",
    "\007No way! I found it!",
    "\007Ho ho... very well.",
    "\007Then I shall simply take it.",
    "\007Here it comes, Torvo!",
    "\007Go, my battle machine!",
};
const char* const kEv0033French[kEv0033LineCount] = {
    "\007Donne-moi cette pierre, petit.",
    "\007Qui... qui etes-vous !?",
    "\007Je suis Grauvik, le plus grand genie.",
    "\007Cette pierre violette",
    "\007est ce qu'il faut a mon plan.",
    "\007Kipo, attention !",
    "\007Donne-la gentiment",
    "\007et personne ne sera blesse.",
    "\007Jamais ! C'est moi qui l'ai trouvee !",
    "\007Ho ho... tres bien.",
    "\007Alors je la prendrai de force.",
    "\007Le voila, Torvo !",
    "\007En avant, ma machine !",
};
const char* const kEv0033Spanish[kEv0033LineCount] = {
    "\007Me llevare esa gema, chico.",
    "\007Quien... quien eres!?",
    "\007Soy Grauvik, la mente mas brillante.",
    "\007Esa gema morada",
    "\007es justo lo que mi plan necesita.",
    "\007Kipo, cuidado!",
    "\007Entregala por las buenas",
    "\007y nadie saldra herido.",
    "\007Ni hablar! Yo la encontre!",
    "\007Jo jo... muy bien.",
    "\007Entonces la tomare por la fuerza.",
    "\007Ahi viene, Torvo!",
    "\007Adelante, mi maquina!",
};
const char* const kEv0033German[kEv0033LineCount] = {
    "\007Den Edelstein nehme ich, Junge.",
    "\007Wer... wer sind Sie!?",
    "\007Ich bin Grauvik, das groesste Genie.",
    "\007Dieser violette Edelstein",
    "\007ist genau, was mein Plan braucht.",
    "\007Kipo, pass auf!",
    "\007Gib ihn freiwillig her",
    "\007und niemand wird verletzt.",
    "\007Niemals! Ich habe ihn gefunden!",
    "\007Ho ho... nun gut.",
    "\007Dann nehme ich ihn mir eben.",
    "\007Da kommt er, Torvo!",
    "\007Los, meine Kampfmaschine!",
};
constexpr Subtitles kEv0033Subtitles = {
    {kEv0033Japanese, kEv0033English, kEv0033French, kEv0033Spanish, kEv0033German, nullptr},
    kEv0033LineCount};

TEXNAME g_hover0Textures[35];
TEXNAME g_hover1Textures[25];
TEXNAME g_ev0033JetTextures[3];
TEXNAME g_jetBTextures[3];
TEXNAME g_ev0033GrauvikTextures[14];
TEXNAME g_ev0033TorvoTextures[16];
TEXLIST g_hover0List = {g_hover0Textures, 35};
TEXLIST g_hover1List = {g_hover1Textures, 25};
TEXLIST g_ev0033JetList = {g_ev0033JetTextures, 3};
TEXLIST g_jetBList = {g_jetBTextures, 3};
TEXLIST g_ev0033GrauvikList = {g_ev0033GrauvikTextures, 14};
TEXLIST g_ev0033TorvoList = {g_ev0033TorvoTextures, 16};
// Pairs each texture file name with the list that receives it; the null pair ends the array and
// must stay last.
const EventTexlistEntry kEv0033Texlists[] = {
    {"EV_HOVRIK0", &g_hover0List},
    {"EV_HOVRIK1", &g_hover1List},
    {"jvu1jet", &g_ev0033JetList},
    {"jvu1jetb", &g_jetBList},
    {"EV_GRAUVIK_BODY", &g_ev0033GrauvikList},
    {"TORVO", &g_ev0033TorvoList},
    {nullptr, nullptr},
};

TaskHandle g_ev0033Marker;

Task* Ev0033Marker() {
    // Looks the handle up at each call, so callers never hold on to a pointer from before the
    // marker was freed.
    return EV_ObjectOf(&g_ev0033Marker);
}

void Ev0033Line(int32_t n) {
    EV_ShowMsg(LineOf(kEv0033Subtitles, n));
}

// A line shown for a fixed time, the lips (when given) moving meanwhile.
void Ev0033SayFor(Task* speaker, int32_t clip, int32_t line, const char* lips, int32_t frames) {
    // A null speaker and null lips are passed for Grauvik's lines. The frame count paces the
    // scene, not the clip, so calls that need the voice to finish are followed by EV_WaitVoice.
    SayLineFor(speaker, kEv0033Subtitles, clip, line, lips, frames);
}

void MoveMarker(const VECTOR& from, const VECTOR& to, int32_t frames) {
    // Both ends are given, so the move starts at from, wherever the marker was last put.
    EV_MoveEntity(Ev0033Marker(), from.x, from.y, from.z, to.x, to.y, to.z, frames);
}

void PutMarker(const VECTOR& at) {
    EV_SetPosition(Ev0033Marker(), at.x, at.y, at.z);
}

// The smaller signed difference from one 16-bit angle to another.
int32_t Ev0033TurnTo(int32_t from, int32_t to) {
    // Cutting the difference to 16 bits drops whole turns, and reading it as signed picks the
    // short way round. From 60000 to 5000 the plain difference is -55000, which becomes +10536. A
    // difference of exactly half a turn comes out as -32768.
    return static_cast<int16_t>(static_cast<uint16_t>(to - from));
}

// Plays the scene to its end. It deletes Grauvik's vehicle and stops slots 1 and 2 on the way; the
// machine, the marker, Torvo and the music are left for Ev0033Release.
void Ev0033Play() {
    g_ev0033Marker = TaskHandle{};
    LoadSEBank(kEv0033SEBankRow);
    EV_AllocSoundSlots(kEv0033SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);

    // The marker has to exist before the look-at calls below, which take it as their target.
    EV_CreateObject(&g_ev0033Marker, kEv0033MarkerStart.x, kEv0033MarkerStart.y, kEv0033MarkerStart.z, 0, 0,
                    0);
    EV_SetGroundMode(Ev0033Marker(), 0);
    Task* kipo = KipoTask();
    Place(kipo, kEv0033KipoStart);
    EV_LookAtEntity(kipo, Ev0033Marker(), 7.0f, 8.0f, 8.0f);
    Task* torvo = EV_CreateCharacter(kTorvoSlot, TorvoMain, kEv0033TorvoStart.x, kEv0033TorvoStart.y,
                                     kEv0033TorvoStart.z, kEv0033TorvoStart.ax, kEv0033TorvoStart.ay,
                                     kEv0033TorvoStart.az);
    EV_CreateHovercraft(kEv0033Hover.x, kEv0033Hover.y, kEv0033Hover.z, kEv0033Hover.ax, kEv0033Hover.ay,
                        kEv0033Hover.az);
    SetAction(EV_GetHovercraft(), HoverMotion(32), &g_hover0List, 1.0f, kLoop, 0);
    // The machine is created now, with its speed, but stays low at y 55 until it is told to fly
    // much later.
    EV_CreateHovercraftB(kEv0033Machine.x, kEv0033Machine.y, kEv0033Machine.z, kEv0033Machine.ax,
                         kEv0033Machine.ay, kEv0033Machine.az);
    EV_HovercraftBSetSpeed(kMachineSpeed);
    CameraLook(kLinear, 0, kEv0033Wide, kEv0033HoverView);
    EV_Wait(1);
    // Torvo is given his creation pose again once the new actor has had its first wait, and only
    // then told to look at the marker.
    Place(torvo, kEv0033TorvoStart);
    EV_LookAtEntity(torvo, Ev0033Marker(), 0.0f, 8.0f, 0.0f);
    EV_Wait(3);

    // The voice from above.
    EV_PlayVoice(kEv0033FirstVoice);
    Ev0033Line(0);
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.5f, kLoop, 8);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 8);
    EV_Wait(20);
    // The marker jumps to its near place in 5, so the heads that follow it turn quickly towards
    // the voice.
    MoveMarker(kEv0033MarkerStart, kMarkerNear, 5);
    EV_Wait(33);
    PutMarker(kMarkerAway);
    // From here Kipo looks at a fixed point under the vehicle instead of the marker; Torvo still
    // follows the marker.
    EV_LookAtPoint(kipo, kHoverLook.x, kHoverLook.y, kHoverLook.z);
    SetBGM(kEv0033GrauvikTheme);
    EV_PlaySoundSlot(1, kEv0033HoverSound, kEv0033SlotFrames);
    EV_SoundSlotVolume(1, -60, 0);
    // Volume goes in pairs: the call with 0 sets the starting level at once and this one slides
    // from it, here from -60 to -50 over 80.
    EV_SoundSlotVolume(1, -50, 80);
    CameraLook(kEased, 30, kUnder, kEv0033HoverView);
    EV_Wait(31);
    Place(kipo, kEv0033KipoFaces);
    Place(torvo, kEv0033TorvoFaces);
    MoveMarker(kEv0033MarkerStart, kMarkerNear, 5);
    // The descent takes 100 but only 30 is waited, so the vehicle is still sinking when the
    // exchange begins.
    EV_HovercraftMoveTo(kEv0033HoverLow.x, kEv0033HoverLow.y, kEv0033HoverLow.z, 100);
    EV_Wait(30);

    // The exchange.
    CameraLook(kLinear, 0, kKipoClose, kipo->work->position);
    Ev0033SayFor(kipo, kEv0033FirstVoice + 1, 1, "EECECCDCC0", 60);
    CameraLook(kLinear, 0, kEv0033HoverView, kEv0033HoverLow);
    Ev0033SayFor(nullptr, kEv0033FirstVoice + 2, 2, nullptr, 50);
    EV_HovercraftSetMode(kEv0033Carried);
    Ev0033SayFor(nullptr, kEv0033FirstVoice + 3, 3, nullptr, 20);
    // Second half of the same clip: the text changes 20 after the voice began, and the voice is
    // waited for only afterwards.
    Ev0033Line(4);
    EV_WaitVoice();
    CameraLook(kLinear, 0, kEv0033TorvoClose, torvo->work->position);
    Ev0033SayFor(torvo, kEv0033FirstVoice + 4, 5, "CDDDDDC0", 30);
    EV_Wait(30);
    CameraLook(kLinear, 0, kEv0033HoverView, kEv0033HoverLow);
    Ev0033SayFor(nullptr, kEv0033FirstVoice + 5, 6, nullptr, 110);
    Ev0033Line(7);
    EV_Wait(100);
    EV_MsgClose();

    CameraLook(kLinear, 0, kKipoClose, kipo->work->position);
    Ev0033SayFor(kipo, kEv0033FirstVoice + 6, 8, "CDDAECDCC0", 75);
    // With English voices Kipo's mouth stops after 75; with the others it goes on through the next
    // wait of 15 and stops at 90. The second stop is then made in either case.
    if (GetVoiceLanguage() == kEnglishVoices) EV_StopMouth(kipo);
    EV_Wait(15);
    EV_StopMouth(kipo);
    EV_HovercraftMoveTo(kHoverHigh.x, kHoverHigh.y, kHoverHigh.z, 150);
    EV_SoundSlotVolume(1, -20, 60);
    CameraLook(kLinear, 0, kEv0033HoverView, kHoverHigh);
    Ev0033SayFor(nullptr, kEv0033FirstVoice + 7, 9, nullptr, 60);
    EV_SoundSlotVolume(1, -30, 120);
    Ev0033SayFor(nullptr, kEv0033FirstVoice + 8, 10, nullptr, 120);
    EV_WaitVoice();
    CameraLook(kLinear, 0, kEv0033Behind, kHoverHigh);
    EV_CameraPerspective(kLinear, 60, kEv0033Narrow);
    // A count of 1 leaves the length of this line to the EV_WaitVoice that follows.
    Ev0033SayFor(kipo, kEv0033FirstVoice + 9, 11, "CDECDCC0", 1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_CameraPerspective(kLinear, 0, kEv0033Back);
    EV_Wait(5);
    Ev0033SayFor(nullptr, kEv0033FirstVoice + 10, 12, nullptr, 1);

    // Grauvik leaves.
    EV_HovercraftTurnBy(0, 32768, 0, 20, 0);
    EV_Wait(20);
    EV_HovercraftSetJets(HovercraftJetsAll);
    // Turns a further 8192, an eighth of a turn, during the 60 of the flight. The wait of 63 lets
    // the move finish before the heading is read below.
    EV_HovercraftMoveTurn(kEv0033HoverAway.x, kEv0033HoverAway.y, kEv0033HoverAway.z, 0, 8192, 0, 60, 1);
    EV_Wait(63);
    EV_HovercraftSetJets(HovercraftJetsOff);
    const Task* hover = EV_GetHovercraft();
    const int32_t heading = hover != nullptr ? hover->work->angle.y : kHoverGoneHeading;
    // The turn is relative, so it is worked out from the heading actually reached. If both earlier
    // turns are complete, that is 54784 + 32768 + 8192 = 95744, and the result is -6144. With no
    // vehicle the two headings are equal and the turn is 0.
    EV_HovercraftMoveTurn(kHoverGone.x, kHoverGone.y, kHoverGone.z, 0,
                          Ev0033TurnTo(heading, kHoverGoneHeading), 0, 60, 1);
    // The fade is set for 100, but the vehicle is deleted after 55 and the slot stopped 4 later,
    // which cuts the sound off at 59.
    EV_SoundSlotVolume(1, -90, 100);
    EV_Wait(55);
    EV_DeleteHovercraft();
    EV_Wait(4);
    EV_StopSoundSlot(1);
    EV_MsgClose();

    // The battle machine rises.
    CameraLook(kLinear, 0, kMachineView, {kMachineUp.x, kMachineUp.y, kMachineUp.z});
    EV_HovercraftBFlyTo(1188.95f, kMachineUp.y, kMachineUp.z);
    EV_PlaySoundSlot(2, kMachineSound, kEv0033SlotFrames);
    EV_SoundSlotVolume(2, 45, 0);
    EV_SoundSlotVolume(2, 60, 94);
    EV_Wait(95);
    // Sets the end pose outright, angles included, so the next shots don't depend on how far the
    // flight had got.
    EV_HovercraftBSetPose(kMachineUp.x, kMachineUp.y, kMachineUp.z, kMachineUp.ax, kMachineUp.ay,
                          kMachineUp.az);
    EV_SoundSlotVolume(2, 80, 0);
    EV_Wait(161);
    PutMarker(kMarkerMachine);
    // The camera swings to the marker over 80, so the marker is put at the machine's height first.
    EV_CameraAimEntity(kLinear, 80, Ev0033Marker(), 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(80);

    // It charges.
    EV_CameraAimOff();
    // Slot 3 is not stopped by number; EV_FreeSoundSlots takes care of it in the end phase.
    EV_PlaySoundSlot(3, kRoar, kEv0033SlotFrames);
    EV_Wait(1);
    EV_HovercraftBPodsRetract();
    EV_Wait(10);
    EV_HovercraftBPodsTransform();
    EV_Wait(10);
    EV_HovercraftBPodsRetract();
    EV_Wait(10);
    // The new speed comes before the order to fly, so the whole charge is flown with it.
    EV_HovercraftBSetSpeed(kChargeSpeed);
    EV_HovercraftBPodsHold();
    EV_SoundSlotVolume(2, 110, 160);
    EV_Wait(20);
    CameraLook(kLinear, 0, kEv0033Behind, kMarkerMachine);
    EV_CameraAimEntity(kLinear, 0, Ev0033Marker(), 0.0f, 0.0f, 0.0f, 0);
    // The camera is now fixed on the marker, so moving the marker pans the view. It travels to the
    // same point the machine is sent to, which keeps the charge in the picture.
    MoveMarker(kMarkerMachine, kMarkerCharge, 60);
    EV_HovercraftBFlyTo(kMarkerCharge.x, kMarkerCharge.y, kMarkerCharge.z);
    EV_Wait(20);
    EV_HovercraftBPodsTransform();
    EV_Wait(45);
    EV_SetAngle(kipo, 0, 0, 0);
    // This is 65 after the marker set out, so its 60-long move is over when the two are turned.
    Place(torvo, kTorvoBraces);
    EV_HovercraftBPodsExtend();
    EV_SoundSlotVolume(2, 10, 30);
    EV_PlaySE(kCharge, 120, 0, 0);
    EV_Wait(180);
    EV_StopMovers();
    EV_StopSoundSlot(2);
}

void Ev0033Release() {
    // The slot is stopped before the slots are given back, and the movers before the actors they
    // move are deleted. Several of these calls repeat what Ev0033Play has already done, so the
    // phase also works when the scene ends partway.
    EV_StopSoundSlot(2);
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kTorvoSlot);
    EV_FreeObject(&g_ev0033Marker);
    EV_DeleteHovercraft();
    EV_DeleteHovercraftB();
    StopBGM();
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0033_main(int32_t phase) {
    // Other phase values are ignored.
    if (phase == kEventPhasePlay)
        Ev0033Play();
    else if (phase == kEventPhaseEnd)
        Ev0033Release();
}

Task* ev0033_GetMarker() {
    return Ev0033Marker();
}

extern const EventHeader Event0033Header;
const EventHeader Event0033Header = {ev0033_main, kEv0033Texlists};
