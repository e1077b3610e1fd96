// The scenes aboard the flying fortress of the characters who come alone: Brudo surprised by the moving
// ship and sensing the Master Glinder (0x120-0x122), Lirra locked in for the antagonist's game (0x130,
// 0x131), and Q408's orders over the speakers and his search of the ship's data (0x140, 0x141). None
// makes an actor; each hands the camera and the pads back where the player stands.
#include "event/event.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "task.h"

namespace {

// Track 31 plays under six of the seven scenes; 32 is used by PlaySearch alone. FortresssoloBegin
// is handed one of the two by each play function.
constexpr int32_t kFortresssoloShipMusic = 31, kDataMusic = 32;
constexpr int32_t kFortresssoloSpeakers = -1; // a line over the ship's speakers: no mouth moves
// Offset given with the player to EV_CameraAimEntity, so the aim sits 4 units up from his position
// rather than on it.
constexpr VECTOR kFortresssoloFace = {0.0f, 4.0f, 0.0f};

// Each play function calls this first, before it touches the camera. EV_CameraStart and
// EV_ControlOff are undone in FortresssoloHandBack, which runs in the end phase, so a play
// function must not release the camera or the pads itself.
void FortresssoloBegin(int32_t music) {
    EV_ResetCharacter(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(music);
}

// Undoes what a scene may have left running, without knowing how far the play got: a voice, a look
// set on the player, the camera aim. The player is fetched again because the play function's
// pointer is local to it. The aim goes off before the camera is given up, and the pads come back
// last. The music set by FortresssoloBegin is not touched.
void FortresssoloHandBack() {
    EV_StopVoice();
    EV_LookOff(EV_GetCharacter(0));
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

// Shared phase switch for the scenes: the play phase runs the given function, the end phase hands
// control back, and another phase does nothing. Since the handing back hangs on the phase and not
// on the play function returning, it belongs here and not at the tail of each scene.
void FortresssoloFinish(int32_t phase, void (*play)()) {
    if (phase == kEventPhasePlay)
        play();
    else if (phase == kEventPhaseEnd)
        FortresssoloHandBack();
}

// Brudo (0x120-0x122) ------------------------------------------------------------------------------------

const char* const kMovedJa[] = {"\aNan da!? Fune ga ugoita zo!?"};
const char* const kMovedEn[] = {"\aWhat!? The ship just moved!?"};
const char* const kMovedFr[] = {"\aQuoi !? Le vaisseau a bouge !?"};
const char* const kMovedEs[] = {"\aQue!? La nave se ha movido!?"};
const char* const kMovedDe[] = {"\aWas!? Das Schiff hat sich bewegt!?"};
// Five language arrays in the order Ja, En, Fr, Es, De, a null sixth slot, then the number of
// lines. That number must match the length of each array, because a line is picked by index
// whatever the language; a line added to one language has to be added to all five.
constexpr EventSubtitleTable kMovedText = {{kMovedJa, kMovedEn, kMovedFr, kMovedEs, kMovedDe, nullptr}, 1};

const char* const kChangingJa[] = {"\aKono fune, kotokoto katachi ga kawari yagaru!"};
const char* const kChangingEn[] = {"\aThis ship keeps changing on me!"};
const char* const kChangingFr[] = {"\aCe vaisseau n'arrete pas de changer !"};
const char* const kChangingEs[] = {"\aEsta nave no para de cambiar!"};
const char* const kChangingDe[] = {"\aDieses Schiff veraendert sich dauernd!"};
constexpr EventSubtitleTable kChangingText = {
    {kChangingJa, kChangingEn, kChangingFr, kChangingEs, kChangingDe, nullptr}, 1};

const char* const kNearJa[] = {"\aKanjiru... Masutaa Glinder ga chikaku ni aru.", "\aKono shita ka!"};
const char* const kNearEn[] = {"\aI can feel it... the Master Glinder is near.", "\aIt must be down there!"};
const char* const kNearFr[] = {"\aJe le sens... le Glinder Maitre est tout pres.",
                               "\aIl doit etre la-dessous !"};
const char* const kNearEs[] = {"\aLo siento... el Glinder Maestro esta cerca.",
                               "\aTiene que estar ahi abajo!"};
const char* const kNearDe[] = {"\aIch spuere es... der Meister-Glinder ist nah.", "\aEr muss da unten sein!"};
// Two lines here, so the valid indexes are 0 and 1; PlayNear speaks them in that order.
constexpr EventSubtitleTable kNearText = {{kNearJa, kNearEn, kNearFr, kNearEs, kNearDe, nullptr}, 2};

constexpr VECTOR kBrudoCamera = {20.0f, 4.0f, 20.0f};
// Only z differs from kBrudoCamera, 20 down to 6. The level distance to him falls from about 28 to
// about 21, so the move ends nearer to him, despite the name.
constexpr VECTOR kBrudoCameraBack = {20.0f, 4.0f, 6.0f};
// Aim heights for the jolt. The list starts and ends on 4, the height of kFortresssoloFace, so the
// aim rests on his face again when the loop is done. Five entries with a wait of kAimStep each
// make 5 x 4 = 20 in all.
constexpr int32_t kAimJumps[] = {4, 2, 4, 2, 4};
constexpr int32_t kAimStep = 4;

// The camera beside him, turned with his heading, aimed at his face.
Task* BrudoShot() {
    // The move length of 0 sets the opening position; the callers then start a second, timed move
    // from there. The player is returned so that they can use the same task for it.
    Task* player = EV_GetCharacter(0);
    EV_CameraMoveRelative(0, 0, player, kBrudoCamera.x, kBrudoCamera.y, kBrudoCamera.z);
    EV_CameraAimEntity(0, 0, player, kFortresssoloFace.x, kFortresssoloFace.y, kFortresssoloFace.z, 0);
    return player;
}

void PlayMoved() {
    FortresssoloBegin(kFortresssoloShipMusic);
    Task* player = BrudoShot();
    // The jolt: the aim jumps up and down.
    for (int32_t h : kAimJumps) {
        // Replaces the aim BrudoShot set, on the same player but with a changing height and no
        // sideways offset.
        EV_CameraAimEntity(0, 0, player, 0.0f, static_cast<float>(h), 0.0f, 0);
        EV_Wait(kAimStep);
    }
    EV_CameraMoveRelative(0, 120, player, kBrudoCameraBack.x, kBrudoCameraBack.y, kBrudoCameraBack.z);
    // The values are the speaker (0 is the player, kFortresssoloSpeakers the loudspeakers), the
    // voice clip, the mouth strings, the index into the subtitle table, and a last number passed
    // on as it is.
    SaySpokenLine(kMovedText, {0, 1128, "Aaa0uea0uoioo", "Oa0Eiuuoe", 0, 60});
    EV_MsgClose();
    EV_Wait(30);
}

void PlayChanging() {
    FortresssoloBegin(kFortresssoloShipMusic);
    Task* player = BrudoShot();
    EV_CameraMoveRelative(0, 120, player, kBrudoCameraBack.x, kBrudoCameraBack.y, kBrudoCameraBack.z);
    SaySpokenLine(kChangingText, {0, 1129, "Ooue0ooooaaiaaau", nullptr, 0, 60});
    EV_MsgClose();
    EV_Wait(30);
}

void PlayNear() {
    FortresssoloBegin(kFortresssoloShipMusic);
    Task* player = BrudoShot();
    // The target's height is -67, far below, which fits his second line about something down
    // there. The look is not cleared in this function; EV_LookOff in FortresssoloHandBack does
    // that.
    EV_LookAtPoint(player, -80.0f, -67.0f, 0.0f);
    EV_CameraMoveRelative(0, 150, player, 16.0f, 10.0f, 12.0f);
    SaySpokenLine(kNearText, {0, 1130, "Aiu0aua0iaaiaau", nullptr, 0, 60});
    SaySpokenLine(kNearText, {0, 1131, "Ooiaa", nullptr, 1, 50});
    EV_MsgClose();
    EV_Wait(20);
}

// Entry point named by Ev0120Header. It keeps no state between calls: the phase alone decides what
// happens, and the other handlers work the same way.
void ev0120(int32_t phase) {
    FortresssoloFinish(phase, PlayMoved);
}
void ev0121(int32_t phase) {
    FortresssoloFinish(phase, PlayChanging);
}
void ev0122(int32_t phase) {
    FortresssoloFinish(phase, PlayNear);
}

// Lirra (0x130, 0x131) -----------------------------------------------------------------------------------

const char* const kLockedJa[] = {"\aFuhaha! Tojikometa zo, ojoochan!",
                                 "\aDete ikitakereba watashi no geemu ni katsu koto da!"};
const char* const kLockedEn[] = {"\aHa ha! You're locked in, little lady!",
                                 "\aBeat my game if you want to get out!"};
const char* const kLockedFr[] = {"\aHa ha ! Te voila enfermee, petite !",
                                 "\aGagne mon jeu si tu veux sortir !"};
const char* const kLockedEs[] = {"\aJa, ja! Estas encerrada, pequena!", "\aGana mi juego si quieres salir!"};
const char* const kLockedDe[] = {"\aHa ha! Du bist eingesperrt, Kleine!",
                                 "\aGewinne mein Spiel, wenn du raus willst!"};
constexpr EventSubtitleTable kLockedText = {{kLockedJa, kLockedEn, kLockedFr, kLockedEs, kLockedDe, nullptr},
                                            2};

const char* const kDismayJa[] = {"\aUso... doo shiyoo..."};
const char* const kDismayEn[] = {"\aOh no... what do I do now?"};
const char* const kDismayFr[] = {"\aOh non... qu'est-ce que je fais ?"};
const char* const kDismayEs[] = {"\aOh, no... y ahora que hago?"};
const char* const kDismayDe[] = {"\aOh nein... was mache ich jetzt?"};
constexpr EventSubtitleTable kDismayText = {{kDismayJa, kDismayEn, kDismayFr, kDismayEs, kDismayDe, nullptr},
                                            1};

// Two shots, one for each line over the speakers. The aim at the player is set once and not
// repeated for the second shot, as only the camera position changes.
void PlayLocked() {
    FortresssoloBegin(kFortresssoloShipMusic);
    Task* player = EV_GetCharacter(0);
    // The position is copied once and all four camera points are built from it. They are sums in
    // world axes, so unlike the EV_CameraMoveRelative shots they do not turn with the player's
    // heading. With no player task the origin stands in, and the first point becomes (60, 50, 60).
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_CameraMove(0, 0, at.x + 60.0f, at.y + 50.0f, at.z + 60.0f);
    EV_CameraAimEntity(0, 0, player, kFortresssoloFace.x, kFortresssoloFace.y, kFortresssoloFace.z, 0);
    EV_CameraMove(0, 180, at.x + 30.0f, at.y + 20.0f, at.z + 40.0f);
    SaySpokenLine(kLockedText, {kFortresssoloSpeakers, 1708, nullptr, nullptr, 0, 90});
    EV_MsgTextOut();
    // A move of length 0 is a cut: the camera jumps from the +x, +z side of her to the -x, -z
    // side, then closes in from (-40, 10, -30) to (-18, 8, -16).
    EV_CameraMove(0, 0, at.x - 40.0f, at.y + 10.0f, at.z - 30.0f);
    EV_CameraMove(0, 140, at.x - 18.0f, at.y + 8.0f, at.z - 16.0f);
    SaySpokenLine(kLockedText, {kFortresssoloSpeakers, 1709, nullptr, nullptr, 1, 90});
    EV_MsgClose();
    EV_Wait(20);
}

// Spoken by hand instead of through SaySpokenLine. The mouth is set going before the clip and the
// message start, and is stopped only after EV_WaitVoice, so it lasts as long as the voice does.
void PlayDismay() {
    FortresssoloBegin(kFortresssoloShipMusic);
    Task* player = EV_GetCharacter(0);
    EV_CameraMoveRelative(0, 0, player, 10.0f, 6.0f, 14.0f);
    EV_CameraAimEntity(0, 0, player, kFortresssoloFace.x, kFortresssoloFace.y, kFortresssoloFace.z, 0);
    EV_SetMouthText(player, "Uo0oieoo");
    EV_PlayVoice(1710);
    EV_ShowMsg(EV_SubtitleLine(kDismayText, 0));
    EV_WaitVoice();
    EV_StopMouth(player);
    EV_MsgClose();
}

void ev0130(int32_t phase) {
    FortresssoloFinish(phase, PlayLocked);
}
void ev0131(int32_t phase) {
    FortresssoloFinish(phase, PlayDismay);
}

// Q408 (0x140, 0x141) ------------------------------------------------------------------------------------

// Four lines for three clips: the last clip carries lines 2 and 3.
const char* const kOrdersJa[] = {"\aQ408, kikoeru ka.", "\aDan'yakuko no tobira o aketa.",
                                 "\aSoko kara Vroomel o motte", "\aSugu ni dekki e koi!"};
const char* const kOrdersEn[] = {"\aQ408, do you read me?", "\aI have opened the ammunition room.",
                                 "\aFetch the Vroomel from it", "\aand come to the deck at once!"};
const char* const kOrdersFr[] = {"\aQ408, tu m'entends ?", "\aJ'ai ouvert la salle des munitions.",
                                 "\aVas-y chercher le Vroomel", "\aet viens sur le pont tout de suite !"};
const char* const kOrdersEs[] = {"\aQ408, me recibes?", "\aHe abierto el almacen de municion.",
                                 "\aCoge de alli el Vroomel", "\ay ven a cubierta ahora mismo!"};
const char* const kOrdersDe[] = {"\aQ408, hoerst du mich?", "\aIch habe die Munitionskammer geoeffnet.",
                                 "\aHol dort den Vroomel", "\aund komm sofort an Deck!"};
constexpr EventSubtitleTable kOrdersText = {{kOrdersJa, kOrdersEn, kOrdersFr, kOrdersEs, kOrdersDe, nullptr},
                                            4};

const char* const kSearchJa[] = {"\aFune no deeta o kensaku chuu...", "\aQ shiriizu no deeta o hakken.",
                                 "\aCobbrith sekutaa no rokku o kaijo.", "\aCobbrith e mukau."};
const char* const kSearchEn[] = {"\aSearching the ship's data...", "\aData on the Q series found.",
                                 "\aCobbrith sector: unlocked.", "\aProceeding to Cobbrith."};
const char* const kSearchFr[] = {"\aRecherche dans les donnees du vaisseau...",
                                 "\aDonnees de la serie Q trouvees.", "\aSecteur Cobbrith : deverrouille.",
                                 "\aEn route pour Cobbrith."};
const char* const kSearchEs[] = {"\aBuscando en los datos de la nave...",
                                 "\aDatos de la serie Q encontrados.", "\aSector Cobbrith: desbloqueado.",
                                 "\aRumbo a Cobbrith."};
const char* const kSearchDe[] = {"\aDurchsuche die Schiffsdaten...", "\aDaten der Q-Serie gefunden.",
                                 "\aSektor Cobbrith: entriegelt.", "\aKurs auf Cobbrith."};
constexpr EventSubtitleTable kSearchText = {{kSearchJa, kSearchEn, kSearchFr, kSearchEs, kSearchDe, nullptr},
                                            4};

// The start and end mirror each other in x at the same height and depth, so the camera slides
// across him and passes (0, 3, 15) halfway.
constexpr VECTOR kSearchFrom = {-10.0f, 3.0f, 15.0f};
constexpr VECTOR kSearchTo = {10.0f, 3.0f, 15.0f};
constexpr int32_t kSearchFrames = 960;
// Added to the player's position in world axes, not turned with his heading.
constexpr VECTOR kClosingOffset = {0.0f, 20.0f, -40.0f};
// A fixed world point, independent of where the player stands.
constexpr VECTOR kClosingAim = {0.0f, 733.0f, 536.0f};

void PlayOrders() {
    FortresssoloBegin(kFortresssoloShipMusic);
    Task* player = EV_GetCharacter(0);
    EV_CameraMoveRelative(0, 0, player, 24.0f, 30.0f, 30.0f);
    EV_CameraAimEntity(0, 0, player, kFortresssoloFace.x, kFortresssoloFace.y, kFortresssoloFace.z, 0);
    EV_CameraMoveRelative(0, 240, player, 12.0f, 10.0f, 18.0f);
    SaySpokenLine(kOrdersText, {kFortresssoloSpeakers, 1270, nullptr, nullptr, 0, 60});
    SaySpokenLine(kOrdersText, {kFortresssoloSpeakers, 1271, nullptr, nullptr, 1, 60});
    EV_PlayVoice(1272);
    EV_ShowMsgWait(80, EV_SubtitleLine(kOrdersText, 2));
    EV_ShowMsg(EV_SubtitleLine(kOrdersText, 3));
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(20);
}

// The closing shot: behind and above him, aimed along the ship.
void ClosingShot(Task* player, int32_t moveFrames) {
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_CameraMove(0, moveFrames, at.x + kClosingOffset.x, at.y + kClosingOffset.y, at.z + kClosingOffset.z);
    EV_CameraAimPoint(0, 1, kClosingAim.x, kClosingAim.y, kClosingAim.z, 0);
}

void PlaySearch() {
    FortresssoloBegin(kDataMusic);
    Task* player = EV_GetCharacter(0);
    EV_CameraMoveRelative(0, 0, player, kSearchFrom.x, kSearchFrom.y, kSearchFrom.z);
    EV_CameraAimEntity(0, 0, player, kFortresssoloFace.x, kFortresssoloFace.y, kFortresssoloFace.z, 0);
    EV_CameraMoveRelative(0, kSearchFrames, player, kSearchTo.x, kSearchTo.y, kSearchTo.z);
    for (int32_t i = 0; i < 4; ++i) {
        SaySpokenLine(kSearchText, {0, 1307 + i, "Eeaoeeaooo", nullptr, i, 120});
        EV_Wait(60);
    }
    EV_MsgClose();
    ClosingShot(player, 60);
    // Equal to the move length given to ClosingShot, so the scene lasts as long as that move;
    // change both together.
    EV_Wait(60);
}

void ev0140(int32_t phase) {
    FortresssoloFinish(phase, PlayOrders);
}
// Does not go through FortresssoloFinish because its end phase has one more step.
void ev0141(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlaySearch();
    } else if (phase == kEventPhaseEnd) {
        // Sets the closing view again however far the play got, so the scene ends on the same
        // picture. It has to come before FortresssoloHandBack, which turns the aim off and ends
        // the camera.
        ClosingShot(EV_GetCharacter(0), 1);
        FortresssoloHandBack();
    }
}

// Holds nothing but the null pair, and all seven headers share it, as no scene here names a list
// of its own.
constexpr EventTexlistEntry kFortresssoloNoLists[] = {{nullptr, nullptr}};

} // namespace

// A const object at namespace scope has internal linkage by default in C++. Declaring the headers
// extern first gives them external linkage, so other source files can refer to them; a new scene
// needs its name added here as well as a definition below.
extern const EventHeader Ev0120Header, Ev0121Header, Ev0122Header, Ev0130Header, Ev0131Header, Ev0140Header,
    Ev0141Header;
// Each header ties a phase handler to its list. The handlers sit in the unnamed namespace, so
// these objects are the only way to reach them from outside.
const EventHeader Ev0120Header = {ev0120, kFortresssoloNoLists};
const EventHeader Ev0121Header = {ev0121, kFortresssoloNoLists};
const EventHeader Ev0122Header = {ev0122, kFortresssoloNoLists};
const EventHeader Ev0130Header = {ev0130, kFortresssoloNoLists};
const EventHeader Ev0131Header = {ev0131, kFortresssoloNoLists};
const EventHeader Ev0140Header = {ev0140, kFortresssoloNoLists};
const EventHeader Ev0141Header = {ev0141, kFortresssoloNoLists};
