// Event 0x0DC, at the altar of the past (past field): the tribe girl meets Dunmo at the altar of the seven
// Glinders and tells him of the one that controls them; the water of the altar's basins stirs, and the
// altar answers with a white light.
#include "content/dunmoeventart.h"
#include "content/lirraeventart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventscript.h"
#include "event/eventspawners.h"
#include "lib3d/types.h"
#include "music.h"
#include "sebank.h"
#include "task.h"

namespace {

constexpr int32_t kEv00DCDunmo = 7;
constexpr int32_t kEv00DCStance = 23;
// Also the value that marks the girl's lines in kEv00DCSpeakers, where 0 marks Dunmo's.
constexpr int32_t kEv00DCOanuSlot = 2;
constexpr int32_t kEv00DCSoundBankRow = 97;
constexpr int32_t kEv00DCMusic = 95;
constexpr int32_t kAltarSound = 760;
// The loop index over the basins is also their prop slot, so Finish must run over the same count
// to remove them.
constexpr int32_t kBasins = 4;
// The altar's four basins, from where Dunmo stands, and how their water stirs.
constexpr VECTOR kBasinAt[kBasins] = {
    {-30.0f, 0.0f, -40.0f}, {30.0f, 0.0f, -40.0f}, {-30.0f, 0.0f, -80.0f}, {30.0f, 0.0f, -80.0f}};
constexpr float kEv00DCRippleSpeed = 0.5f, kRippleWidth = 1.5f;
// The period is the first basin's. Each further one adds 7 frames, giving 40, 47, 54 and 61, so
// the four do not stir in step.
constexpr int32_t kRipplePeriod = 40, kRippleLimit = 600;
// The girl stands on the altar side of Dunmo, nearer than the first pair of basins at z -40.
constexpr VECTOR kOanuFromDunmo = {0.0f, 0.0f, -24.0f};
// Play waits for the sum of these, 30 + 40 + 60 = 130 frames, so a change here carries over to
// that wait.
constexpr int32_t kEv00DCFlashIn = 30, kEv00DCFlashHold = 40, kEv00DCFlashOut = 60;
constexpr int32_t kGestureO1 = 1, kGestureO2 = 2;

// Line order matters beyond the texts: the index also picks the speaker, the mouth string and the
// clip. A line put in the middle shifts these in the tables of all five languages, and the clip
// numbers after it.
const char* const kEv00DCJapanese[] = {
    "\aAnata wa dare? Doko kara kita no?",
    "\aOra wa Dunmo. Kaeru o sagashite iru n da.",
    "\aKaeru...? Koko wa nanatsu no Glinder no saidan yo.",
    "\aNanatsu no Glinder?",
    "\aSoshite, sono nanatsu o shihai suru mono ga aru no.",
    "\aMasutaa Glinder... Watashitachi no takara.",
    "\aOra no Guribo ga, Glinder o nonjimatta n da.",
    "\aSore nara, sono kaeru wa kiken ni sarasareru wa.",
    "\aNani!? Doo iu koto da?",
    "\aGlinder no chikara o neratte iru mono ga iru no.",
    "\aGuribo... kanarazu mitsukete yaru kara na!",
};
const char* const kEv00DCEnglish[] = {
    "\aWho are you? Where did you come from?",
    "\aI'm Dunmo. I'm looking for my frog.",
    "\aA frog...? This is the altar of the seven Glinders.",
    "\aThe seven Glinders?",
    "\aAnd there is one that controls all seven.",
    "\aThe Master Glinder... our treasure.",
    "\aMy Gribbo swallowed a Glinder.",
    "\aThen your frog is in danger.",
    "\aWhat!? What do you mean?",
    "\aThere are those who want the Glinders' power.",
    "\aGribbo... I'll find you, I promise!",
};
const char* const kEv00DCFrench[] = {
    "\aQui es-tu ? D'ou viens-tu ?",
    "\aJe suis Dunmo. Je cherche ma grenouille.",
    "\aUne grenouille... ? Voici l'autel des sept Glinders.",
    "\aLes sept Glinders ?",
    "\aEt il en est un qui les commande tous.",
    "\aLe Glinder Maitre... notre tresor.",
    "\aMon Gribbo a avale un Glinder.",
    "\aAlors ta grenouille est en danger.",
    "\aQuoi !? Que veux-tu dire ?",
    "\aCertains convoitent le pouvoir des Glinders.",
    "\aGribbo... je te retrouverai, promis !",
};
const char* const kEv00DCSpanish[] = {
    "\aQuien eres? De donde vienes?",
    "\aSoy Dunmo. Busco a mi rana.",
    "\aUna rana...? Este es el altar de los siete Glinders.",
    "\aLos siete Glinders?",
    "\aY hay uno que los controla a los siete.",
    "\aEl Glinder Maestro... nuestro tesoro.",
    "\aMi Gribbo se trago un Glinder.",
    "\aEntonces tu rana corre peligro.",
    "\aQue!? Que quieres decir?",
    "\aHay quien ansia el poder de los Glinders.",
    "\aGribbo... te encontrare, te lo prometo!",
};
const char* const kEv00DCGerman[] = {
    "\aWer bist du? Woher kommst du?",
    "\aIch bin Dunmo. Ich suche meinen Frosch.",
    "\aEinen Frosch...? Dies ist der Altar der sieben Glinder.",
    "\aDie sieben Glinder?",
    "\aUnd es gibt einen, der alle sieben beherrscht.",
    "\aDer Meister-Glinder... unser Schatz.",
    "\aMein Gribbo hat einen Glinder verschluckt.",
    "\aDann ist dein Frosch in Gefahr.",
    "\aWas!? Wie meinst du das?",
    "\aEs gibt welche, die die Macht der Glinder wollen.",
    "\aGribbo... ich finde dich, versprochen!",
};
constexpr int32_t kEv00DCLines = 11;
constexpr EventSubtitleTable kEv00DCSubtitles = {
    {kEv00DCJapanese, kEv00DCEnglish, kEv00DCFrench, kEv00DCSpanish, kEv00DCGerman, nullptr}, kEv00DCLines};
// Who speaks each line: the girl or Dunmo.
constexpr int32_t kEv00DCSpeakers[kEv00DCLines] = {
    kEv00DCOanuSlot, 0, kEv00DCOanuSlot, 0, kEv00DCOanuSlot, kEv00DCOanuSlot, 0,
    kEv00DCOanuSlot, 0, kEv00DCOanuSlot, 0};
// Eleven strings in line order. The array size is fixed, so a string too many does not compile,
// but one too few would leave a null pointer at the end.
constexpr const char* kEv00DCMouthJa[kEv00DCLines] = {
    "Aaaaae0ooaaiao",      "Oaaua0aeuoaaieiua",  "Aeu0ooaaaouiaaaiao", "Aaiouiia",
    "Ooie0ooaaoiaiuooaau", "Aaaiia0aaiaiooaaao", "Oaouioaiaooaaa",     "Ooeaaooaeuaieaaeauaa",
    "Aii0ooiuooa",         "Iaaaiaaeaeiuooaiu",  "Uio0aaauiueeauaa"};
constexpr const char* kEv00DCMouthEn[kEv00DCLines] = {
    "Ooaeu0eeiuoo", "Ia0uo0Iooiooaio", "Aoo0iiieoaoeeeiea", "Eeeeiea",    "Aeeeioaooo", "Eaeiea0aeae",
    "Aioaoaiea",    "Eoooiieae",       "Ao0aouea",          "Eeaooaeiea", "Io0aiiouioi"};

constexpr uint32_t kEv00DCListTextures = 4;
// Each list below has its own name array, so filling one does not overwrite the other. Both use
// the same count of 4.
TEXNAME g_ev00DCOanuTextures[kEv00DCListTextures] = {};
TEXLIST g_oanuTexList = {g_ev00DCOanuTextures, kEv00DCListTextures};
TEXNAME g_ev00DCWaveTextures[kEv00DCListTextures] = {};
TEXLIST g_waveTexList = {g_ev00DCWaveTextures, kEv00DCListTextures};

void Ev00DCSpeak(int32_t line) {
    // The speaker is looked up by slot for each line, so the mouth moves on the right character
    // without the caller naming one.
    Task* speaker = EV_GetCharacter(kEv00DCSpeakers[line]);
    SpeakSubtitleLine(speaker, kEv00DCMouthJa[line], kEv00DCMouthEn[line], 1352 + line, 50, kEv00DCSubtitles,
                      line);
}

// The scene runs in four parts: the view of the altar, the talk about the Glinders, the talk about
// Gribbo, and the promise with the light. Inside the talk the camera is aimed before a line is
// spoken, mostly at its speaker.
void Ev00DCPlay() {
    LoadSEBank(kEv00DCSoundBankRow);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00DCMusic);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    // Copied once, as the girl, the basins and the fixed camera points are all measured from it.
    // Were it read again later, a step by Dunmo would shift the shots against the altar. Without
    // him the scene is laid out about the origin.
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DCDunmo, kEv00DCStance), dunmoTex, 1.0f, 1, 0);
    // She is set 24 units from him along -z, with a quarter turn (0x4000) as her heading.
    Task* oanu = EV_CreateCharacter(kEv00DCOanuSlot, OanuExec, at.x + kOanuFromDunmo.x,
                                    at.y + kOanuFromDunmo.y, at.z + kOanuFromDunmo.z, 0, 0x4000, 0);
    EV_Wait(1);
    // Places the basins in two pairs, 30 units to either side of Dunmo's x, at 40 and 80 units
    // along -z.
    for (int32_t i = 0; i < kBasins; ++i)
        EV_CreatePropSlot(at.x + kBasinAt[i].x, at.y + kBasinAt[i].y, at.z + kBasinAt[i].z,
                          kEv00DCRippleSpeed, kRippleWidth, kRipplePeriod + 7 * i, kRippleLimit, i);

    // The altar from behind Dunmo, then the girl.
    EV_CameraMove(0, 0, at.x + 10.0f, at.y + 30.0f, at.z + 50.0f);
    // The camera is at z +50 and aims at z -60, so Dunmo at 0 and the girl at -24 both lie between
    // it and the altar.
    EV_CameraAimPoint(0, 0, at.x, at.y + 10.0f, at.z - 60.0f, 0);
    EV_CameraMove(1, 180, at.x + 6.0f, at.y + 14.0f, at.z + 26.0f);
    EV_Wait(90);
    EV_LookAtEntity(dunmo, oanu, 0.0f, 3.0f, 0.0f);
    // Both look-ats are needed to make them face one another; each turns one head only.
    EV_LookAtEntity(oanu, dunmo, 0.0f, 4.0f, 0.0f);
    EV_CameraAimEntity(0, 30, oanu, 0.0f, 4.0f, 0.0f, 0);
    Ev00DCSpeak(0);
    EV_CameraAimEntity(0, 20, dunmo, 0.0f, 5.0f, 0.0f, 0);
    Ev00DCSpeak(1);
    EV_MsgTextOut();

    // The seven Glinders and the one that rules them.
    EV_CameraAimEntity(0, 30, oanu, 0.0f, 4.0f, 0.0f, 0);
    // Queued before the line, so the gesture goes with her words about the altar.
    EV_QueueAction(oanu, GetOanuEventAction(kGestureO1), &g_oanuTexList, 1.0f, 0, 10);
    Ev00DCSpeak(2);
    EV_CameraAimEntity(0, 20, dunmo, 0.0f, 5.0f, 0.0f, 0);
    Ev00DCSpeak(3);
    EV_CameraAimPoint(0, 60, at.x, at.y + 6.0f, at.z - 60.0f, 0);
    EV_PlaySoundSlot(0, kAltarSound, 0);
    // Takes the hum down at once, so that it lies under the talk. It rises again only with the
    // light at the end.
    EV_SoundSlotVolume(0, -60, 0);
    Ev00DCSpeak(4);
    Ev00DCSpeak(5);
    EV_MsgTextOut();

    // Gribbo and the danger.
    EV_CameraAimEntity(0, 20, dunmo, 0.0f, 5.0f, 0.0f, 0);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kDespair), dunmoTex, 0.5f, 0, 16);
    // The stance waits behind the despair gesture in the queue and takes over when that is done.
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DCDunmo, kEv00DCStance), dunmoTex, 1.0f, 1, 16);
    Ev00DCSpeak(6);
    EV_CameraAimEntity(0, 20, oanu, 0.0f, 4.0f, 0.0f, 0);
    EV_QueueAction(oanu, GetOanuEventAction(kGestureO2), &g_oanuTexList, 1.0f, 0, 10);
    Ev00DCSpeak(7);
    EV_CameraAimEntity(0, 20, dunmo, 0.0f, 5.0f, 0.0f, 0);
    Ev00DCSpeak(8);
    EV_CameraAimEntity(0, 20, oanu, 0.0f, 4.0f, 0.0f, 0);
    Ev00DCSpeak(9);
    EV_MsgTextOut();

    // His promise, and the altar's light.
    EV_LookOff(dunmo);
    // He has stopped looking at the girl by now, and the shot closes in on him alone for the last
    // line.
    EV_CameraAimEntity(0, 30, dunmo, 0.0f, 5.0f, 0.0f, 0);
    EV_CameraMove(1, 90, at.x + 4.0f, at.y + 8.0f, at.z + 16.0f);
    Ev00DCSpeak(10);
    EV_MsgClose();
    // Brings the hum from -60 up to 0 over 60 frames while the white comes up in 30, so the sound
    // is still swelling when the screen is full.
    EV_SoundSlotVolume(0, 0, 60);
    EV_CreateScreenFlash(kEv00DCFlashIn, kEv00DCFlashHold, kEv00DCFlashOut);
    // Lasts as long as the flash, so Finish does not take it away before it has faded out.
    EV_Wait(kEv00DCFlashIn + kEv00DCFlashHold + kEv00DCFlashOut);
}

// Cleans up by slot number and not by Play's locals. The voice stops first, while its speaker
// still exists, and the girl's controls are cleared before she is deleted.
void Ev00DCFinish() {
    EV_StopVoice();
    EV_DeleteScreenFlash();
    // Runs over the same indices Play used to create them.
    for (int32_t i = 0; i < kBasins; ++i)
        EV_DeletePropSlot(i);
    EV_FreeSoundSlots();
    EV_ClearAllControls(EV_GetCharacter(kEv00DCOanuSlot));
    EV_DeleteCharacter(kEv00DCOanuSlot);
    // Play ends his look itself just before the last line. This covers a play that stopped
    // earlier, when his head was still turned to the girl.
    EV_LookOff(EV_GetCharacter(0));
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00DC(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00DCPlay();
    else if (phase == kEventPhaseEnd)
        Ev00DCFinish();
}

// Two lists this time, one for the girl and one for the water, closed by the null pair.
EventTexlistEntry g_ev00DCTexlists[] = {
    {"OANU", &g_oanuTexList}, {"WAVE7_WA", &g_waveTexList}, {nullptr, nullptr}};

} // namespace

// Without this line the const below would have internal linkage, and other sources could not link
// to it.
extern const EventHeader Ev00DCHeader;
const EventHeader Ev00DCHeader = {ev00DC, g_ev00DCTexlists};
