// The scenes aboard the flying fortress while Torvo (events 0x100-0x107) or Kipo (0x110-0x114) is played:
// the arrival on the deck, the antagonist's warning, the ship changing shape and his dare, the way to the
// Vorrasp stage, the raised platform, the bridge's switch and the all-clear (also Dunmo's, 0x150). The Kipo
// scenes are the Torvo ones with the two characters' places in the slots exchanged: each character keeps his
// own spot, lines and gestures, whichever of them is played.
#include "characters/players.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "pad.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"
#include "torvoscenes.h"

#include "content/torvoeventart.h"

namespace {

using torvoscenes::CameraCut;
using torvoscenes::CameraGo;
using torvoscenes::Place;
using torvoscenes::Pose;

// Runs the fortress scenes as phase functions: the play phase steps through shots, lines and
// gestures with waits between them, and the end phase hands camera and pads back and removes what
// the scene made. Events that exist for both characters share one play function, which takes a
// first clip number and, where a partner appears, a cast that maps Torvo and Kipo to slots 0 and
// 2. Play can be cut short by the skip, so the end phases do not rely on its last steps having
// run. The platform's floor is the one object both phases reach through a shared handle.
constexpr int32_t kFortressduoEased = 1;
// Character ids, not slots: they pick mains, texture lists and actions, and are what work->id is
// compared with here. Kipo's id and kPartnerSlot are both 2, so mixing them up would still compile
// and would even work while Torvo is played.
constexpr int32_t kFortressduoTorvo = 0, kFortressduoKipo = 2;
constexpr int32_t kPartnerSlot = 2;
constexpr int32_t kStanceEntry = 1; // character 0's list: the stance the scenes end with
constexpr int32_t kFortressduoShipMusic = 31, kWarningMusic = 34;
constexpr int32_t kFortressduoGestureVariant = 200; // our own sway numbers for these scenes' gestures
constexpr int32_t kFortressduoSpeakers = -1;        // a line over the ship's speakers: no mouth moves
constexpr int32_t kDelayedControl = 30;             // frames the pads stay neutral after the way to Vorrasp
constexpr VECTOR kVorraspWay = {0.0f, 747.0f, 420.0f};

// Which character stands in which slot: Torvo played (slot 0) with Kipo beside him, or the other way.
struct FortressduoCast {
    // These two are 0 and kPartnerSlot in one order or the other. They must agree with partner:
    // CreatePartner goes by partner, while the scenes fetch the characters by these slots.
    int32_t torvoSlot, kipoSlot;
    int32_t partner; // the character in slot 2
};
// As numbers this is {0, 2, 2}: Torvo in slot 0, Kipo in slot 2, and character 2 as the partner.
// The next one is {2, 0, 0}.
constexpr FortressduoCast kTorvoPlayed = {0, kPartnerSlot, kFortressduoKipo};
constexpr FortressduoCast kKipoPlayed = {kPartnerSlot, 0, kFortressduoTorvo};

// Any id other than Kipo's gives Torvo's main, so a third character would need a case of his own
// here.
TaskFunc MainOf(int32_t character) {
    return character == kFortressduoKipo ? KipoMain : TorvoMain;
}

// A spoken line (a slot, or the speakers): the lips of the voice language when a Japanese string is given
// (a null English string: none for English voices).
void FortressduoSay(const EventSubtitleTable& table, const SpokenLine& l) {
    // A negative slot means no speaker. The task then stays null, and such lines also pass null
    // mouth strings, so no mouth text is set for them.
    Task* speaker = l.slot >= 0 ? EV_GetCharacter(l.slot) : nullptr;
    if (l.mouthJa != nullptr) EV_SetMouthText(speaker, EV_PickMouth(l.mouthJa, l.mouthEn));
    EV_PlayVoice(l.clip);
    EV_ShowMsgWait(l.hold, EV_SubtitleLine(table, l.line));
    // The line lasts as long as the longer of its hold and its clip. With a hold of 60, a 40-frame
    // clip still leaves the text up for 60 frames, and a 100-frame clip keeps the scene waiting
    // for about 100.
    EV_WaitVoice();
    EV_StopMouth(speaker);
}

// Set-up of every scene here: the camera, the pads, the skip; player 1 in neutral.
void FortressduoBegin() {
    // PlayDare does not call this, because it needs the same steps in another order. The reset
    // comes first, so whatever a scene does to player 1 afterwards is not undone by it.
    EV_ResetCharacter(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
}

// The partner in slot 2 with his own main, a frame to build before he is touched.
Task* CreatePartner(const FortressduoCast& cast, float x, float y, float z, int32_t ay) {
    // The angle is a yaw with 65536 to the full turn; pitch and roll stay 0. The position is a
    // starting one, which some scenes set again once both characters are there.
    EV_CreateCharacter(kPartnerSlot, MainOf(cast.partner), x, y, z, 0, ay, 0);
    EV_Wait(1);
    return EV_GetCharacter(kPartnerSlot);
}

void DropPartner() {
    // The controls are cleared while the slot still holds the partner; after the deletion there
    // would be no task to look up. Scenes that create a partner must come through here in their
    // end phase.
    EV_ClearAllControls(EV_GetCharacter(kPartnerSlot));
    EV_DeleteCharacter(kPartnerSlot);
}

// The counterpart of FortressduoBegin. It also lets go of the camera's aim, since most scenes here
// leave the camera aimed at a character; PlayWarning sets no aim and shares it all the same.
void FortressduoHandBack() {
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

TEXLIST* FortressduoListOf(int32_t slot) {
    // Goes by whoever stands in the slot, so the list follows the cast. An empty slot, or a task
    // without work, falls back to Torvo's list.
    const Task* t = EV_GetCharacter(slot);
    return GetCharacterTexList(t != nullptr && t->work != nullptr ? t->work->id : kFortressduoTorvo);
}

// Arrival on the deck (0x100 / 0x110) --------------------------------------------------------------------

const char* const kArrivalJa[] = {"\aYoshi, Fosskar ni noricomi seikoo da!", "\aUwaa, sugoku ookii fune!",
                                  "\aAitsu o sagasoo ze!"};
const char* const kArrivalEn[] = {"\aAll right, we made it aboard the Fosskar!", "\aWow, this ship is huge!",
                                  "\aLet's go find him!"};
const char* const kArrivalFr[] = {"\aOuais, on est a bord du Fosskar !", "\aOuah, ce vaisseau est immense !",
                                  "\aAllons le trouver !"};
const char* const kArrivalEs[] = {"\aBien, estamos a bordo del Fosskar!", "\aVaya, esta nave es enorme!",
                                  "\aVamos a buscarlo!"};
const char* const kArrivalDe[] = {"\aGeschafft, wir sind an Bord der Fosskar!",
                                  "\aWow, ist das Schiff riesig!", "\aSuchen wir ihn!"};
// One column per text language: Japanese, English, French, Spanish, German, then null for a
// language without subtitles. The count must match the length of each array, because lines are
// picked by index.
constexpr EventSubtitleTable kArrivalText = {
    {kArrivalJa, kArrivalEn, kArrivalFr, kArrivalEs, kArrivalDe, nullptr}, 3};

constexpr VECTOR kDeckTorvo = {23.39f, 699.25f, -1083.27f};
constexpr VECTOR kDeckKipo = {12.8f, 699.25f, -1093.5f};
// 63658 is 1878 short of a full turn of 65536, so Kipo is turned about 10 degrees to the negative
// side of Torvo's heading of 0.
constexpr int32_t kDeckKipoY = 63658;

void PlayArrival(const FortressduoCast& cast, int32_t firstClip, const char* firstEn) {
    FortressduoBegin();
    SetBGM(kFortressduoShipMusic);
    // The partner is built at his own deck spot, so he does not appear elsewhere during the frame
    // CreatePartner waits.
    const VECTOR& partnerAt = cast.partner == kFortressduoKipo ? kDeckKipo : kDeckTorvo;
    CreatePartner(cast, partnerAt.x, partnerAt.y, partnerAt.z,
                  cast.partner == kFortressduoKipo ? kDeckKipoY : 0);
    // Both are fetched after CreatePartner, since slot 2 has no one to return before it. From here
    // on the scene speaks of Torvo and Kipo and no longer of slots.
    Task* torvo = EV_GetCharacter(cast.torvoSlot);
    Task* kipo = EV_GetCharacter(cast.kipoSlot);
    // For the partner this repeats the spot he was created at; for the played character it is what
    // brings him to the deck position.
    Place(torvo, {kDeckTorvo.x, kDeckTorvo.y, kDeckTorvo.z, 0, 0, 0});
    Place(kipo, {kDeckKipo.x, kDeckKipo.y, kDeckKipo.z, 0, kDeckKipoY, 0});

    CameraCut(kFortressduoEased, {29.86f, 700.06f, -1065.27f, 2827, 3982, 0});
    // The move takes 150 frames and the turn 120, so the camera keeps its final angles for the
    // last 30 frames of travel.
    EV_CameraMove(kFortressduoEased, 150, -10.33f, 705.81f, -1066.96f);
    EV_CameraTurn(kFortressduoEased, 120, 255, 58230, 0);

    // Both mouths are set for the same clip. Kipo's text is one string for either voice language,
    // while Torvo's goes through EV_PickMouth.
    EV_SetMouthText(torvo, EV_PickMouth("ICCCDDEEEEEEDDDDCCCDDD", firstEn));
    EV_SetMouthText(kipo, "JBBLLL");
    EV_PlayVoice(firstClip);
    EV_ShowMsg(EV_SubtitleLine(kArrivalText, 0));
    EV_Wait(120);
    // The fixed 120 frames stand in for the end of the line; Torvo's mouth is stopped at this
    // point with Japanese voices alone.
    if (GetVoiceLanguage() == torvoscenes::kJapaneseVoices) EV_StopMouth(torvo);

    // Kipo's gesture gets 40 frames and is then cleared, so that it is gone before the cut to the
    // next shot.
    EV_QueueAction(kipo, GetCharacterEventAction(kFortressduoKipo, 40, kFortressduoGestureVariant),
                   FortressduoListOf(cast.kipoSlot), 1.0f, 1, 0);
    EV_Wait(40);
    EV_ClearActions(kipo);

    CameraCut(kFortressduoEased, {26.28f, 703.27f, -1201.03f, 1421, 28818, 0});
    CameraGo(kFortressduoEased, 120, {50.6f, 707.2f, -1191.9f, 1421, 29842, 0});
    EV_PlayVoice(firstClip + 1);
    EV_ShowMsg(EV_SubtitleLine(kArrivalText, 1));
    EV_Wait(85);
    EV_MsgClose();
    EV_MsgTextOut();

    CameraCut(kFortressduoEased, {8.33f, 702.4f, -1066.27f, 1771, 61810, 0});
    // The last shot ends on the pose the scene opened with, coming from the other side of the
    // pair.
    CameraGo(kFortressduoEased, 210, {29.86f, 700.06f, -1065.27f, 2827, 3982, 0});
    // The point is Torvo's deck spot moved 33 units along z: -1083.27 + 33 = -1050.27. Kipo
    // therefore looks past Torvo, while Torvo is turned to Kipo's own spot below.
    EV_LookAtPoint(kipo, 23.39f, 699.25f, -1050.27f);
    EV_SetMouthText(kipo, "T");
    EV_LookAtPoint(torvo, kDeckKipo.x, kDeckKipo.y, kDeckKipo.z);
    EV_Wait(30);

    EV_SetMouthText(torvo, "R");
    EV_LookOff(torvo);
    EV_SetMouthText(torvo, EV_PickMouth("CCFFFGGG", "CH"));
    EV_PlayVoice(firstClip + 2);
    EV_ShowMsg(EV_SubtitleLine(kArrivalText, 2));
    EV_Wait(30);
    EV_LookOff(kipo);
    EV_SetMouthText(kipo, "BB");
    EV_Wait(20);
    EV_QueueAction(torvo, GetCharacterEventAction(kFortressduoTorvo, 40, kFortressduoGestureVariant),
                   FortressduoListOf(cast.torvoSlot), 0.7f, 0, 20);
    // Queued behind the gesture, so Torvo passes into the stance when the gesture is over and is
    // not left in its last pose.
    EV_QueueAction(torvo, CharacterActionListEntry(kFortressduoTorvo, kStanceEntry),
                   FortressduoListOf(cast.torvoSlot), 1.0f, 1, 5);
    EV_Wait(40);
    EV_StopMouth(torvo);
    EV_MsgTextOut();
    // The waits since the third clip began add up to 30 + 20 + 40 = 90 frames; this holds the
    // scene for whatever is left of the voice.
    EV_WaitVoice();
}

// The arrival never aims the camera at a character, so there is no aim to switch off here, unlike
// in FortressduoHandBack.
void FinishArrival() {
    EV_ClearAllControls(EV_GetCharacter(0));
    DropPartner();
    EV_CameraEnd();
    EV_ControlOn();
}

// Uses clips 1513 to 1515. Where a scene exists for both characters, Kipo's clips lie 20 above
// Torvo's: 0x110 starts at 1533.
void ev0100(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayArrival(kTorvoPlayed, 1513, "ICE");
    else if (phase == kEventPhaseEnd)
        FinishArrival();
}
void ev0110(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayArrival(kKipoPlayed, 1533, "IC");
    else if (phase == kEventPhaseEnd)
        FinishArrival();
}

// The antagonist's warning (0x101 / 0x111): a flight across the ship, then along the deck ---------------

const char* const kWarningJa[] = {"\aShinnyuusha hakken! Shinnyuusha hakken!",
                                  "\aWaga Fosskar ni noricomu to wa ii dokyoo da.",
                                  "\aDemo, koko kara saki e wa ikasenai zo!"};
const char* const kWarningEn[] = {"\aIntruder alert! Intruder alert!",
                                  "\aYou have some nerve boarding my Fosskar.",
                                  "\aBut you won't get any further!"};
const char* const kWarningFr[] = {"\aAlerte, intrus ! Alerte, intrus !",
                                  "\aVous avez du culot de monter sur mon Fosskar.",
                                  "\aMais vous n'irez pas plus loin !"};
const char* const kWarningEs[] = {"\aAlerta de intrusos! Alerta de intrusos!",
                                  "\aQue valor, subir a mi Fosskar.", "\aPero no llegareis mas lejos!"};
const char* const kWarningDe[] = {"\aEindringlingsalarm! Eindringlingsalarm!",
                                  "\aIhr traut euch was, meine Fosskar zu entern.",
                                  "\aAber weiter kommt ihr nicht!"};
constexpr EventSubtitleTable kWarningText = {
    {kWarningJa, kWarningEn, kWarningFr, kWarningEs, kWarningDe, nullptr}, 3};

// No character is created or moved. All three lines come over the speakers, so the scene is
// camera, voice and text alone.
void PlayWarning(int32_t firstClip) {
    FortressduoBegin();
    SetBGM(kWarningMusic);
    CameraCut(0, {-537.96f, 623.22f, -1462.91f, 63000, 59000, 0});
    // The flight takes 300 frames under two lines. Their holds come to 240, so the length of the
    // voices decides how much of it is seen before the cut.
    CameraGo(0, 300, {-123.0f, 1000.0f, -706.0f, 60500, 62000, 0});
    FortressduoSay(kWarningText, {kFortressduoSpeakers, firstClip, nullptr, nullptr, 0, 120});
    FortressduoSay(kWarningText, {kFortressduoSpeakers, firstClip + 1, nullptr, nullptr, 1, 120});
    EV_MsgTextOut();
    CameraCut(0, {-64.62f, 766.69f, -134.79f, 64000, 16384, 0});
    // Start and end share the same angles, with a yaw of 16384, a quarter turn. The camera slides
    // about 133 units along x without turning.
    CameraGo(0, 180, {68.62f, 780.69f, -143.79f, 64000, 16384, 0});
    FortressduoSay(kWarningText, {kFortressduoSpeakers, firstClip + 2, nullptr, nullptr, 2, 120});
    EV_MsgClose();
    EV_Wait(30);
}

// Clips 1516 to 1518; 0x111 plays 1536 to 1538.
void ev0101(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayWarning(1516);
    else if (phase == kEventPhaseEnd)
        FortressduoHandBack();
}
void ev0111(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayWarning(1536);
    else if (phase == kEventPhaseEnd)
        FortressduoHandBack();
}

// The ship changes shape and the dare (0x102 / 0x112) --------------------------------------------------

// Line 6 is the played character's answer, line 7 the partner's; 0x112 shows the taunt in three lines.
const char* const kDareTorvoJa[] = {"\aFuhaha! Yoku kita na!",
                                    "\aMiru ga ii, Fosskar no shin no sugata o!",
                                    "\aNan da!? Fune ga...!",
                                    "\aFune ga katachi o kaete iru!",
                                    "\aWatashi ni aitakereba Vorrasp o tooru no da!",
                                    "\aTadori tsukeru nara na!",
                                    "\aNozomu tokoro da!",
                                    "\aIkoo, Torvo!"};
const char* const kDareTorvoEn[] = {"\aHa ha! So you made it this far!",
                                    "\aBehold the Fosskar's true form!",
                                    "\aWhat!? The ship...!",
                                    "\aIt's changing its shape!",
                                    "\aIf you want me, come through Vorrasp!",
                                    "\aIf you can get that far!",
                                    "\aYou're on!",
                                    "\aLet's go, Torvo!"};
const char* const kDareTorvoFr[] = {"\aHa ha ! Vous voila donc !",
                                    "\aContemplez la vraie forme du Fosskar !",
                                    "\aQuoi !? Le vaisseau... !",
                                    "\aIl change de forme !",
                                    "\aPour me trouver, passez par Vorrasp !",
                                    "\aSi vous y arrivez !",
                                    "\aD'accord !",
                                    "\aAllons-y, Torvo !"};
const char* const kDareTorvoEs[] = {"\aJa, ja! Asi que habeis llegado!",
                                    "\aContemplad la verdadera forma del Fosskar!",
                                    "\aQue!? La nave...!",
                                    "\aEsta cambiando de forma!",
                                    "\aSi me buscais, pasad por Vorrasp!",
                                    "\aSi es que llegais!",
                                    "\aTrato hecho!",
                                    "\aVamos, Torvo!"};
const char* const kDareTorvoDe[] = {"\aHa ha! Ihr habt es also geschafft!",
                                    "\aSeht die wahre Gestalt der Fosskar!",
                                    "\aWas!? Das Schiff...!",
                                    "\aEs veraendert seine Form!",
                                    "\aWer zu mir will, muss durch Vorrasp!",
                                    "\aFalls ihr so weit kommt!",
                                    "\aAbgemacht!",
                                    "\aLos, Torvo!"};
// Eight lines for eight clips, so line k goes with firstClip + k throughout 0x102.
constexpr EventSubtitleTable kDareTorvoText = {
    {kDareTorvoJa, kDareTorvoEn, kDareTorvoFr, kDareTorvoEs, kDareTorvoDe, nullptr}, 8};

const char* const kDareKipoJa[] = {"\aFuhaha! Yoku kita na!",   "\aMiru ga ii, Fosskar no shin no sugata o!",
                                   "\aNan da!? Fune ga...!",    "\aFune ga katachi o kaete iru!",
                                   "\aWatashi ni aitakereba",   "\aVorrasp o tootte kuru no da!",
                                   "\aTadori tsukeru nara na!", "\aMakenai mon!",
                                   "\aIkoo ze, Kipo!"};
const char* const kDareKipoEn[] = {"\aHa ha! So you made it this far!",
                                   "\aBehold the Fosskar's true form!",
                                   "\aWhat!? The ship...!",
                                   "\aIt's changing its shape!",
                                   "\aIf you want me,",
                                   "\acome through Vorrasp!",
                                   "\aIf you can get that far!",
                                   "\aYou won't beat me!",
                                   "\aLet's go, Kipo!"};
const char* const kDareKipoFr[] = {"\aHa ha ! Vous voila donc !", "\aContemplez la vraie forme du Fosskar !",
                                   "\aQuoi !? Le vaisseau... !",  "\aIl change de forme !",
                                   "\aPour me trouver,",          "\apassez par Vorrasp !",
                                   "\aSi vous y arrivez !",       "\aTu ne me battras pas !",
                                   "\aAllons-y, Kipo !"};
const char* const kDareKipoEs[] = {"\aJa, ja! Asi que habeis llegado!",
                                   "\aContemplad la verdadera forma del Fosskar!",
                                   "\aQue!? La nave...!",
                                   "\aEsta cambiando de forma!",
                                   "\aSi me buscais,",
                                   "\apasad por Vorrasp!",
                                   "\aSi es que llegais!",
                                   "\aNo podras conmigo!",
                                   "\aVamos, Kipo!"};
const char* const kDareKipoDe[] = {"\aHa ha! Ihr habt es also geschafft!",
                                   "\aSeht die wahre Gestalt der Fosskar!",
                                   "\aWas!? Das Schiff...!",
                                   "\aEs veraendert seine Form!",
                                   "\aWer zu mir will,",
                                   "\amuss durch Vorrasp!",
                                   "\aFalls ihr so weit kommt!",
                                   "\aDu schlaegst mich nicht!",
                                   "\aLos, Kipo!"};
constexpr EventSubtitleTable kDareKipoText = {
    {kDareKipoJa, kDareKipoEn, kDareKipoFr, kDareKipoEs, kDareKipoDe, nullptr}, 9};

// Plays wherever player 1 happens to stand: partner and camera are placed relative to him.
// threeLineTaunt must agree with the table, as it picks both the line numbers and the way the
// taunt is shown.
void PlayDare(const FortressduoCast& cast, int32_t firstClip, const EventSubtitleTable& text,
              bool threeLineTaunt) {
    // The skip first; the camera and the pads only 4 frames later.
    EV_SetPlayThread();
    EV_Wait(4);
    // The steps of FortressduoBegin written out, because EV_SetPlayThread has already run above.
    EV_ResetCharacter(0);
    EV_CameraStart();
    EV_ControlOff();
    SetBGM(kFortressduoShipMusic);
    Task* player = EV_GetCharacter(0);
    // Read once and used for all the camera positions below, so they stay fixed even if he moves.
    // Without a player the scene is laid out round the origin.
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    Task* partner = CreatePartner(cast, at.x - 10.0f, at.y, at.z + 6.0f, 0);
    // The partner keeps looking at the played character through the whole taunt, until EV_LookOff
    // just before his own closing line.
    EV_LookAtEntity(partner, player, 0.0f, 4.0f, 0.0f);

    // The first flight: round the pair while the ship shifts.
    CameraCut(0, {at.x + 80.0f, at.y + 60.0f, at.z + 120.0f, 62000, 6000, 0});
    // The aim at a point 4 above player 1 steers the view from here on, so the flights below need
    // moves but no turns.
    EV_CameraAimEntity(0, 0, player, 0.0f, 4.0f, 0.0f, 0);
    // This flight lasts 180 frames and the four lines under it hold for 60 + 60 + 40 + 40 = 200,
    // so with subtitles it is finished before the second flight starts.
    EV_CameraMove(0, 180, at.x - 60.0f, at.y + 30.0f, at.z + 90.0f);
    FortressduoSay(text, {kFortressduoSpeakers, firstClip, nullptr, nullptr, 0, 60});
    FortressduoSay(text, {kFortressduoSpeakers, firstClip + 1, nullptr, nullptr, 1, 60});
    // This line and the next go by slot, not by character: slot 0 speaks first and the partner
    // second, whoever is played.
    FortressduoSay(text, {0, firstClip + 2, "Aaa0uea", "Ua0eei", 2, 40});
    FortressduoSay(text, {kPartnerSlot, firstClip + 3, "Uea0aaioaee", "Iaiai0ee", 3, 40});
    EV_MsgTextOut();

    // The second flight: up from the pair to the sky for the dare.
    EV_CameraMove(0, 240, at.x + 20.0f, at.y + 90.0f, at.z - 40.0f);
    if (threeLineTaunt) {
        EV_PlayVoice(firstClip + 4);
        EV_ShowMsgWait(90, EV_SubtitleLine(text, 4));
        EV_ShowMsg(EV_SubtitleLine(text, 5));
        EV_WaitVoice();
        FortressduoSay(text, {kFortressduoSpeakers, firstClip + 5, nullptr, nullptr, 6, 60});
    } else {
        FortressduoSay(text, {kFortressduoSpeakers, firstClip + 4, nullptr, nullptr, 4, 60});
        FortressduoSay(text, {kFortressduoSpeakers, firstClip + 5, nullptr, nullptr, 5, 60});
    }
    EV_MsgTextOut();

    // The answer, with a gesture.
    const int32_t answer = threeLineTaunt ? 7 : 6;
    // Slot 0 tells who is played: a torvoSlot of 0 means Torvo, otherwise Kipo. The gesture and
    // the stance below must come from that same character.
    const int32_t played = cast.torvoSlot == 0 ? kFortressduoTorvo : kFortressduoKipo;
    // Aim and eye both take 20 frames, bringing the camera down from the sky to a close view of
    // player 1 for his answer.
    EV_CameraAimEntity(0, 20, player, 0.0f, 5.0f, 0.0f, 0);
    EV_CameraMove(0, 20, at.x + 14.0f, at.y + 8.0f, at.z + 18.0f);
    EV_QueueAction(player, GetCharacterEventAction(played, 40, kFortressduoGestureVariant + 1),
                   FortressduoListOf(0), 1.0f, 0, 10);
    // Waits in the queue behind the gesture, as in the arrival.
    EV_QueueAction(player, CharacterActionListEntry(played, kStanceEntry), FortressduoListOf(0), 1.0f, 1, 10);
    FortressduoSay(text, {0, firstClip + 6, "Ooou0oo0a", "Ouoo0", answer, 50});
    EV_LookOff(partner);
    FortressduoSay(text, {kPartnerSlot, firstClip + 7, "Iioo0", "Eo0o", answer + 1, 50});
    EV_MsgClose();
    EV_Wait(20);
}

void FinishDare() {
    // Returns player 1 from any gesture or stance still queued. The voice is stopped as well,
    // because play may end in the middle of a line.
    EV_ResetCharacter(0);
    DropPartner();
    EV_StopVoice();
    FortressduoHandBack();
}

// Clips 1519 to 1526, one line each.
void ev0102(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayDare(kTorvoPlayed, 1519, kDareTorvoText, false);
    else if (phase == kEventPhaseEnd)
        FinishDare();
}
// Clips 1539 to 1546, with nine lines.
void ev0112(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayDare(kKipoPlayed, 1539, kDareKipoText, true);
    else if (phase == kEventPhaseEnd)
        FinishDare();
}

// The way to Vorrasp (0x103 / 0x113) ---------------------------------------------------------------------

const char* const kWayJa[] = {"\aKono saki ga Vorrasp da na!"};
const char* const kWayEn[] = {"\aThat way leads to Vorrasp!"};
const char* const kWayFr[] = {"\aPar la, c'est Vorrasp !"};
const char* const kWayEs[] = {"\aPor ahi se va a Vorrasp!"};
const char* const kWayDe[] = {"\aDa geht es nach Vorrasp!"};
constexpr EventSubtitleTable kWayText = {{kWayJa, kWayEn, kWayFr, kWayEs, kWayDe, nullptr}, 1};

// Camera and aim are set relative to player 1, who is not moved, so the shot works from wherever
// the event starts. He turns his look to a fixed point and gets 20 frames to do so before he
// speaks.
void PlayWay(int32_t clip) {
    FortressduoBegin();
    Task* player = EV_GetCharacter(0);
    EV_CameraMoveRelative(0, 0, player, 12.0f, 8.0f, 16.0f);
    EV_CameraAimEntity(0, 0, player, 0.0f, 5.0f, 0.0f, 0);
    EV_LookAtPoint(player, kVorraspWay.x, kVorraspWay.y, kVorraspWay.z);
    EV_Wait(20);
    // The English mouth string is null, so the lips have a text for Japanese voices alone.
    FortressduoSay(kWayText, {0, clip, "Ooaia0oa0a", nullptr, 0, 60});
    EV_LookOff(player);
    EV_MsgClose();
    EV_Wait(10);
}

void ev0103(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayWay(1527);
    } else if (phase == kEventPhaseEnd) {
        // Repeated from PlayWay, since play may stop while he is still looking towards the point.
        EV_LookOff(EV_GetCharacter(0));
        EV_CameraAimOff();
        EV_CameraEnd();
        // Takes the place of EV_ControlOn: the camera is back at once, the pads 30 frames later.
        // 0x113 goes through FortressduoHandBack and returns both together.
        EnableControlDelayed(kDelayedControl);
    }
}
void ev0113(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayWay(1547);
    } else if (phase == kEventPhaseEnd) {
        EV_LookOff(EV_GetCharacter(0));
        FortressduoHandBack();
    }
}

// The raised platform (0x104 / 0x114): Kipo waits on a floor there, Torvo looks down and asks ----------

const char* const kPlatformJa[] = {"\aKoko kara oriru no ka?", "\aMazu wa burijji ni ikoo yo!"};
const char* const kPlatformEn[] = {"\aIs that the way down?", "\aLet's check the bridge first!"};
const char* const kPlatformFr[] = {"\aC'est par la qu'on descend ?", "\aAllons d'abord a la passerelle !"};
const char* const kPlatformEs[] = {"\aSe baja por ahi?", "\aPrimero vamos al puente!"};
const char* const kPlatformDe[] = {"\aGeht es da runter?", "\aSehen wir erst auf der Bruecke nach!"};
constexpr EventSubtitleTable kPlatformText = {
    {kPlatformJa, kPlatformEn, kPlatformFr, kPlatformEs, kPlatformDe, nullptr}, 2};

constexpr VECTOR kPlatform = {-151.22f, 175.0f, -173.36f};
// The floor lies 0.2 under Kipo's spot, 174.8 against 175.0.
constexpr float kPlatformFloor = 174.8f;
// 60 above the platform and 40 back along z. Torvo is created here when he is the partner; it also
// stands in for his position if he cannot be found.
constexpr VECTOR kAbovePlatform = {-151.22f, 235.0f, -213.36f};
constexpr int32_t kFloorFrames = 100;

// Kept outside the functions because the play phase makes the floor and the end phase may have to
// remove it.
TaskHandle g_platformFloor;

// Lines, looks and places follow the characters: Kipo is always the one on the platform and Torvo
// the one who asks, whichever of them is in slot 0.
void PlayPlatform(const FortressduoCast& cast, int32_t firstClip) {
    // Cleared before anything else, so the end phase cannot pick up a handle from an earlier run
    // if play stops before the floor is made.
    g_platformFloor = TaskHandle{};
    FortressduoBegin();
    if (cast.partner == kFortressduoKipo)
        CreatePartner(cast, kPlatform.x, kPlatform.y, kPlatform.z, 0);
    else
        CreatePartner(cast, kAbovePlatform.x, kAbovePlatform.y, kAbovePlatform.z, 0x4000);
    Task* kipo = EV_GetCharacter(cast.kipoSlot);
    Task* torvo = EV_GetCharacter(cast.torvoSlot);
    // Needed when Kipo is played, as he may be anywhere when the event starts. As the partner he
    // is already here.
    EV_SetPosition(kipo, kPlatform.x, kPlatform.y, kPlatform.z);
    // This applies to Torvo as the partner alone; when he is played, his ground mode and his
    // position are left as they are.
    if (cast.partner == kFortressduoTorvo) EV_SetGroundMode(torvo, 0);
    g_platformFloor = MakeTaskHandle(EV_CreateEntityFloor(kipo, kPlatformFloor));

    // Read from Torvo himself, so the shot follows him when he is the player and has not been
    // placed by this scene.
    const VECTOR top = torvo != nullptr ? torvo->work->position : kAbovePlatform;
    CameraCut(0, {top.x + 20.0f, top.y + 12.0f, top.z + 20.0f, 62000, 8192, 0});
    EV_CameraAimEntity(0, 0, torvo, 0.0f, 4.0f, 0.0f, 0);
    EV_LookAtEntity(torvo, kipo, 0.0f, 3.0f, 0.0f);
    EV_Wait(20);
    FortressduoSay(kPlatformText, {cast.torvoSlot, firstClip, "Ooaaoiuooa", "Iaaeaoo", 0, 50});
    EV_CameraAimEntity(0, 30, kipo, 0.0f, 4.0f, 0.0f, 0);
    EV_LookAtEntity(kipo, torvo, 0.0f, 4.0f, 0.0f);
    // 100 - 50 = 50 frames: the aim takes 30 of them to swing from Torvo to Kipo and rests on him
    // for 20 before the floor is removed.
    EV_Wait(kFloorFrames - 50);
    if (Task* floor = TaskFromHandle(g_platformFloor)) DestroyTask(floor);
    // The empty handle tells FinishPlatform that the floor is already gone.
    g_platformFloor = TaskHandle{};
    FortressduoSay(kPlatformText, {cast.kipoSlot, firstClip + 1, "Aauaiieiooo", "Eeeeeiea0", 1, 50});
    EV_LookOff(torvo);
    EV_LookOff(kipo);
    EV_MsgClose();
    EV_Wait(20);
}

void FinishPlatform() {
    // Finds a floor when play was cut before its own removal; after a full run the handle is empty
    // and nothing is destroyed.
    if (Task* floor = TaskFromHandle(g_platformFloor)) DestroyTask(floor);
    g_platformFloor = TaskHandle{};
    EV_StopVoice();
    EV_ResetCharacter(0);
    DropPartner();
    FortressduoHandBack();
}

// Clips 1528 and 1529; 0x114 plays 1548 and 1549.
void ev0104(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayPlatform(kTorvoPlayed, 1528);
    else if (phase == kEventPhaseEnd)
        FinishPlatform();
}
void ev0114(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayPlatform(kKipoPlayed, 1548);
    else if (phase == kEventPhaseEnd)
        FinishPlatform();
}

// The bridge's switch (0x106) ----------------------------------------------------------------------------

const char* const kSwitchJa[] = {"\aBurijji no doko ka ni suicchi ga aru hazu da.",
                                 "\aSore de fune o moto ni modoseru zo!"};
const char* const kSwitchEn[] = {"\aThere must be a switch on the bridge.",
                                 "\aThat'll put the ship back in shape!"};
const char* const kSwitchFr[] = {"\aIl doit y avoir un interrupteur sur la passerelle.",
                                 "\aIl remettra le vaisseau en forme !"};
const char* const kSwitchEs[] = {"\aTiene que haber un interruptor en el puente.",
                                 "\aCon el la nave volvera a su forma!"};
const char* const kSwitchDe[] = {"\aAuf der Bruecke muss ein Schalter sein.",
                                 "\aDamit bekommt das Schiff seine Form zurueck!"};
constexpr EventSubtitleTable kSwitchText = {{kSwitchJa, kSwitchEn, kSwitchFr, kSwitchEs, kSwitchDe, nullptr},
                                            2};

constexpr VECTOR kBridgeWay = {137.95f, 1519.77f, 2887.85f};

void PlaySwitch() {
    FortressduoBegin();
    Task* player = EV_GetCharacter(0);
    EV_SetPosition(player, kBridgeWay.x, kBridgeWay.y, kBridgeWay.z);
    // Starts far off, about 516 above player 1 and 824 beyond him along z, with the aim already on
    // him.
    EV_CameraMove(0, 0, 259.0f, 2036.0f, 3712.0f);
    EV_CameraAimEntity(0, 0, player, 0.0f, 5.0f, 0.0f, 0);
    // Closes in to an offset of 24, 10 and 30 from him. The wait of the same 150 frames lets the
    // camera arrive before he speaks.
    EV_CameraMove(kFortressduoEased, 150, kBridgeWay.x + 24.0f, kBridgeWay.y + 10.0f, kBridgeWay.z + 30.0f);
    EV_Wait(150);
    FortressduoSay(kSwitchText, {0, 1531, "Uiio0ooaiuiiaauaua", "Eeuea0iioeie", 0, 60});
    FortressduoSay(kSwitchText, {0, 1532, "Ooeueooiooeuo", "Aoueiaaieia", 1, 60});
    EV_MsgClose();
    EV_Wait(10);
}

void ev0106(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlaySwitch();
    } else if (phase == kEventPhaseEnd) {
        EV_StopVoice();
        EV_ResetCharacter(0);
        // The same spot as in PlaySwitch, set again so that play resumes there wherever the scene
        // was cut off.
        EV_SetPosition(EV_GetCharacter(0), kBridgeWay.x, kBridgeWay.y, kBridgeWay.z);
        FortressduoHandBack();
    }
}

// The all-clear (0x107, and 0x150 for Dunmo with the ship's music): the announcement over the standing
// player, one clip for both ------------------------------------------------------------------------------

const char* const kAllClearJa[] = {"\aKinkyuu keihoo kaijo. Monoreeru no unten o saikai shimasu."};
const char* const kAllClearEn[] = {"\aThe emergency alert is over. The monorail is running again."};
const char* const kAllClearFr[] = {"\aFin de l'alerte. Le monorail circule a nouveau."};
const char* const kAllClearEs[] = {"\aFin de la alerta. El monorrail vuelve a funcionar."};
const char* const kAllClearDe[] = {"\aDer Alarm ist beendet. Die Einschienenbahn faehrt wieder."};
constexpr EventSubtitleTable kAllClearText = {
    {kAllClearJa, kAllClearEn, kAllClearFr, kAllClearEs, kAllClearDe, nullptr}, 1};
constexpr int32_t kAllClearClip = 1703;
// Leaves the current track alone: 0x107 passes this, while 0x150 passes the ship's music.
constexpr int32_t kNoMusic = -1;

// The announcement has no speaker in view, so clip and text are run directly, without a mouth.
void PlayAllClear(int32_t music) {
    FortressduoBegin();
    if (music != kNoMusic) SetBGM(music);
    Task* player = EV_GetCharacter(0);
    EV_CameraMoveRelative(0, 0, player, -16.0f, 12.0f, 24.0f);
    EV_CameraAimEntity(0, 0, player, 0.0f, 5.0f, 0.0f, 0);
    // Eases back and up over 120 frames, from an offset of (-16, 12, 24) to (-20, 20, 34), with
    // the aim staying on the player.
    EV_CameraMoveRelative(0, 120, player, -20.0f, 20.0f, 34.0f);
    EV_PlayVoice(kAllClearClip);
    EV_ShowMsgWait(90, EV_SubtitleLine(kAllClearText, 0));
    // The text is held for 90 frames; a longer clip keeps it up until the voice is done.
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(10);
}

void ev0107(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayAllClear(kNoMusic);
    else if (phase == kEventPhaseEnd)
        FortressduoHandBack();
}
void ev0150(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayAllClear(kFortressduoShipMusic);
    else if (phase == kEventPhaseEnd)
        FortressduoHandBack();
}

// The null pair ends the list, so this one is empty. The scenes here share it because they name no
// texture lists of their own.
constexpr EventTexlistEntry kFortressduoNoLists[] = {{nullptr, nullptr}};

} // namespace

// Const objects at namespace scope are local to their file in C++. Declaring them extern first
// gives the definitions below external linkage, so a new event needs its name in both places.
extern const EventHeader Ev0100Header, Ev0101Header, Ev0102Header, Ev0103Header, Ev0104Header, Ev0106Header,
    Ev0107Header, Ev0110Header, Ev0111Header, Ev0112Header, Ev0113Header, Ev0114Header, Ev0150Header;
const EventHeader Ev0100Header = {ev0100, kFortressduoNoLists};
const EventHeader Ev0101Header = {ev0101, kFortressduoNoLists};
const EventHeader Ev0102Header = {ev0102, kFortressduoNoLists};
const EventHeader Ev0103Header = {ev0103, kFortressduoNoLists};
const EventHeader Ev0104Header = {ev0104, kFortressduoNoLists};
const EventHeader Ev0106Header = {ev0106, kFortressduoNoLists};
const EventHeader Ev0107Header = {ev0107, kFortressduoNoLists};
const EventHeader Ev0110Header = {ev0110, kFortressduoNoLists};
const EventHeader Ev0111Header = {ev0111, kFortressduoNoLists};
const EventHeader Ev0112Header = {ev0112, kFortressduoNoLists};
const EventHeader Ev0113Header = {ev0113, kFortressduoNoLists};
const EventHeader Ev0114Header = {ev0114, kFortressduoNoLists};
const EventHeader Ev0150Header = {ev0150, kFortressduoNoLists};
