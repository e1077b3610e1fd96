/*
 * Holds the upgrade scenes' subtitles as constant data and picks one event's table by its number.
 * Each event has five arrays of lines, one per language, and a table that gathers their pointers
 * with one line count shared by them all. GetUpgradeSubtitles hands out the table's address; the
 * table leads to an array, and the array to the text. Nothing is built or copied at run time, so
 * no call order matters and callers have nothing to free.
 */
#include "content/upgradetext.h"

namespace {

// The Japanese text is romanised and spells the item's name by its sound: Vindoru here, Vindle in
// the other four arrays. A renamed item needs both spellings changed.
constexpr const char* k165Japanese[] = {
    "\aVindoru wo te ni ireta!",
    "\aJanpu botan wo oshitsuzukete kaze ni noreru.",
};
constexpr const char* k165English[] = {
    "\aYou got the Vindle!",
    "\aHold the jump button to glide on the wind.",
};
// The space before the exclamation mark is French typography and part of the text.
constexpr const char* k165French[] = {
    "\aTu as obtenu le Vindle !",
    "\aMaintiens le saut pour planer sur le vent.",
};
// Accents and the opening exclamation mark are left out, as in Manten, which keeps the strings
// plain ASCII.
constexpr const char* k165Spanish[] = {
    "\aHas conseguido el Vindle!",
    "\aManten el salto para planear con el viento.",
};
// Umlauts are written out with an e, as in gedrueckt, so each character still takes one byte.
constexpr const char* k165German[] = {
    "\aDu hast den Vindle!",
    "\aHalte Sprung gedrueckt, um im Wind zu gleiten.",
};
// Slots follow the language numbers 0 to 4, and slot 5 is null for the language without subtitles.
// The 2 is written by hand and must equal the length of all five arrays: nothing here checks it,
// and a larger number would promise entries past an array's end.
constexpr EventSubtitleTable k165 = {
    {k165Japanese, k165English, k165French, k165Spanish, k165German, nullptr}, 2};

// Six entries, set three to a row here. Entries 2 and 3 are one sentence that runs on from the end
// of the first row to the start of the second.
constexpr const char* k166Japanese[] = {
    "\aPerokku wo te ni ireta!", "\aDasshu de kabe wo kowaseru.",  "\aHashirinagara akushon botan wo osu to",
    "\atsukiyabureru.",          "\aHibiwareta kabe mo heiki da.", "\aTameshite miyou!",
};
// The sentence split over entries 2 and 3 is split at the same place in every language. Its second
// half needs a layout code of its own, and the word begins after the escape: \ato is \a followed
// by "to".
constexpr const char* k166English[] = {
    "\aYou got the Pellock!",
    "\aNow your dash can break through walls.",
    "\aPress the action button while running",
    "\ato smash through.",
    "\aCracked walls can no longer stop you.",
    "\aTry it out!",
};
// The commas between entries matter: C++ joins neighbouring literals, so one comma lost would
// leave five entries where the table below says 6.
constexpr const char* k166French[] = {
    "\aTu as obtenu le Pellock !",
    "\aTa charge peut briser les murs.",
    "\aAppuie sur action en courant",
    "\apour tout enfoncer.",
    "\aLes murs fissures ne t'arretent plus.",
    "\aEssaie !",
};
constexpr const char* k166Spanish[] = {
    "\aHas conseguido el Pellock!",
    "\aTu carrera puede romper muros.",
    "\aPulsa accion mientras corres",
    "\apara atravesarlo todo.",
    "\aLos muros agrietados ya no te detienen.",
    "\aPruebalo!",
};
// The comma inside the third string is German grammar before "um" and belongs to the text, apart
// from the one that separates the entries.
constexpr const char* k166German[] = {
    "\aDu hast den Pellock!",
    "\aDein Sprint durchbricht nun Waende.",
    "\aDruecke Aktion beim Laufen,",
    "\aum hindurchzubrechen.",
    "\aRissige Waende halten dich nicht mehr auf.",
    "\aProbier es aus!",
};
// The largest count of these tables: entries 0 to 5, the split sentence counting as two.
constexpr EventSubtitleTable k166 = {
    {k166Japanese, k166English, k166French, k166Spanish, k166German, nullptr}, 6};

// Entry n says the same thing in each language: 0 names the item, 1 tells of the jump, 2 of the
// chained attacks. One index then serves any language, so a line moved in one array has to move in
// the other four.
constexpr const char* k167Japanese[] = {
    "\aOrouen wo te ni ireta!",
    "\aMato ni mukatte janpu suru to tobikomeru.",
    "\aTeki kara teki e renzoku kougeki.",
};
constexpr const char* k167English[] = {
    "\aYou got the Orrowen!",
    "\aJump at a target to home in on it.",
    "\aChain attacks from foe to foe.",
};
// The name starts with a vowel, so the article is elided to l'; the other French arrays use "le".
// A renamed item may need its article changed too.
constexpr const char* k167French[] = {
    "\aTu as obtenu l'Orrowen !",
    "\aSaute vers une cible pour foncer dessus.",
    "\aEnchaine d'ennemi en ennemi.",
};
constexpr const char* k167Spanish[] = {
    "\aHas conseguido el Orrowen!",
    "\aSalta hacia un objetivo para lanzarte.",
    "\aEncadena ataques de enemigo en enemigo.",
};
constexpr const char* k167German[] = {
    "\aDu hast den Orrowen!",
    "\aSpringe auf ein Ziel, um es anzusteuern.",
    "\aVerkette Angriffe von Gegner zu Gegner.",
};
constexpr EventSubtitleTable k167 = {
    {k167Japanese, k167English, k167French, k167Spanish, k167German, nullptr}, 3};

constexpr const char* k168Japanese[] = {
    "\aPafurin wo te ni ireta!",
    "\aNagaku tobitsuzukerareru.",
};
// The first line keeps the wording used for the other events, with only the name changed; the
// lines after it are written for the item.
constexpr const char* k168English[] = {
    "\aYou got the Puffrin!",
    "\aFly longer before you tire.",
};
constexpr const char* k168French[] = {
    "\aTu as obtenu le Puffrin !",
    "\aVole plus longtemps sans fatigue.",
};
constexpr const char* k168Spanish[] = {
    "\aHas conseguido el Puffrin!",
    "\aVuela mas tiempo sin cansarte.",
};
constexpr const char* k168German[] = {
    "\aDu hast den Puffrin!",
    "\aFliege laenger, bevor du ermuedest.",
};
constexpr EventSubtitleTable k168 = {
    {k168Japanese, k168English, k168French, k168Spanish, k168German, nullptr}, 2};

// The \a escape ends after its one letter. Written as \x07 it would take in the hex digits that
// follow: \x07Bonpuretto would start with the character 0x7B and lose its B.
constexpr const char* k169Japanese[] = {
    "\aBonpuretto wo te ni ireta!",
    "\aSupin kougeki ga hajikeru.",
};
constexpr const char* k169English[] = {
    "\aYou got the Bomplet!",
    "\aYour spin attack now bursts with energy.",
};
constexpr const char* k169French[] = {
    "\aTu as obtenu le Bomplet !",
    "\aTon attaque tournoyante eclate d'energie.",
};
constexpr const char* k169Spanish[] = {
    "\aHas conseguido el Bomplet!",
    "\aTu ataque giratorio estalla de energia.",
};
constexpr const char* k169German[] = {
    "\aDu hast den Bomplet!",
    "\aDein Drehangriff sprueht vor Energie.",
};
constexpr EventSubtitleTable k169 = {
    {k169Japanese, k169English, k169French, k169Spanish, k169German, nullptr}, 2};

// Entries 2 and 3 make one sentence. In \aichigeki the a belongs to the escape, so the word is
// ichigeki.
constexpr const char* k16AJapanese[] = {
    "\aBurooretto wo te ni ireta!",
    "\aPanchi ga tsuyoku natta.",
    "\aTetsu no hako mo",
    "\aichigeki de kowaseru!",
};
constexpr const char* k16AEnglish[] = {
    "\aYou got the Brawlet!",
    "\aYour punches hit harder.",
    "\aBreak the steel boxes",
    "\awith a single blow!",
};
constexpr const char* k16AFrench[] = {
    "\aTu as obtenu le Brawlet !",
    "\aTes coups frappent plus fort.",
    "\aBrise les caisses d'acier",
    "\ad'un seul coup !",
};
constexpr const char* k16ASpanish[] = {
    "\aHas conseguido el Brawlet!",
    "\aTus punetazos golpean mas fuerte.",
    "\aRompe las cajas de acero",
    "\ade un solo golpe!",
};
constexpr const char* k16AGerman[] = {
    "\aDu hast den Brawlet!",
    "\aDeine Schlaege treffen haerter.",
    "\aZerschlage die Stahlkisten",
    "\amit einem Schlag!",
};
// Four lines for three statements: the sentence about the steel boxes takes two entries, so a
// count of 3 would cut off its end.
constexpr EventSubtitleTable k16A = {
    {k16AJapanese, k16AEnglish, k16AFrench, k16ASpanish, k16AGerman, nullptr}, 4};

constexpr const char* k16BJapanese[] = {
    "\aGurapunokku wo te ni ireta!",
    "\aJimen wo hotte kakusareta mono wo sagaseru.",
};
constexpr const char* k16BEnglish[] = {
    "\aYou got the Grapnok!",
    "\aDig into the ground to find hidden things.",
};
constexpr const char* k16BFrench[] = {
    "\aTu as obtenu le Grapnok !",
    "\aCreuse le sol pour trouver des secrets.",
};
constexpr const char* k16BSpanish[] = {
    "\aHas conseguido el Grapnok!",
    "\aExcava el suelo para hallar secretos.",
};
constexpr const char* k16BGerman[] = {
    "\aDu hast den Grapnok!",
    "\aGrabe im Boden nach Verborgenem.",
};
constexpr EventSubtitleTable k16B = {
    {k16BJapanese, k16BEnglish, k16BFrench, k16BSpanish, k16BGerman, nullptr}, 2};

constexpr const char* k16CJapanese[] = {
    "\aSankeru wo te ni ireta!",
    "\aHanmaa ga ookiku tsuyoku naru.",
};
constexpr const char* k16CEnglish[] = {
    "\aYou got the Thunkel!",
    "\aYour hammer grows bigger and stronger.",
};
constexpr const char* k16CFrench[] = {
    "\aTu as obtenu le Thunkel !",
    "\aTon marteau devient plus grand et plus fort.",
};
constexpr const char* k16CSpanish[] = {
    "\aHas conseguido el Thunkel!",
    "\aTu martillo crece y se hace mas fuerte.",
};
constexpr const char* k16CGerman[] = {
    "\aDu hast den Thunkel!",
    "\aDein Hammer wird groesser und staerker.",
};
constexpr EventSubtitleTable k16C = {
    {k16CJapanese, k16CEnglish, k16CFrench, k16CSpanish, k16CGerman, nullptr}, 2};

constexpr const char* k16DJapanese[] = {
    "\aPurumurikkusu wo te ni ireta!",
    "\aJanpu de takaku toberu.",
    "\aJanpu shinagara hanmaa wo mawase!",
};
constexpr const char* k16DEnglish[] = {
    "\aYou got the Plumrix!",
    "\aYour jump carries you higher.",
    "\aSpin your hammer as you jump!",
};
constexpr const char* k16DFrench[] = {
    "\aTu as obtenu le Plumrix !",
    "\aTon saut t'emmene plus haut.",
    "\aFais tourner ton marteau en sautant !",
};
constexpr const char* k16DSpanish[] = {
    "\aHas conseguido el Plumrix!",
    "\aTu salto te lleva mas alto.",
    "\aGira tu martillo al saltar!",
};
constexpr const char* k16DGerman[] = {
    "\aDu hast den Plumrix!",
    "\aDein Sprung traegt dich hoeher.",
    "\aWirble den Hammer beim Springen!",
};
// Two separate tips follow the name, hence 3. Unlike the split sentences of 0x166 and 0x16A, each
// entry here reads on its own.
constexpr EventSubtitleTable k16D = {
    {k16DJapanese, k16DEnglish, k16DFrench, k16DSpanish, k16DGerman, nullptr}, 3};

constexpr const char* k16EJapanese[] = {
    "\aZapaado wo te ni ireta!",
    "\aReezaa de sara ni ooku no mato wo neraeru.",
};
constexpr const char* k16EEnglish[] = {
    "\aYou got the Zappard!",
    "\aYour laser locks on to more targets.",
};
constexpr const char* k16EFrench[] = {
    "\aTu as obtenu le Zappard !",
    "\aTon laser vise plus de cibles.",
};
constexpr const char* k16ESpanish[] = {
    "\aHas conseguido el Zappard!",
    "\aTu laser fija mas objetivos.",
};
constexpr const char* k16EGerman[] = {
    "\aDu hast den Zappard!",
    "\aDein Laser erfasst mehr Ziele.",
};
// The order of the arrays matters and is not checked by the compiler: all five have the same type,
// so two of them swapped would still compile and give one language's text for another.
constexpr EventSubtitleTable k16E = {
    {k16EJapanese, k16EEnglish, k16EFrench, k16ESpanish, k16EGerman, nullptr}, 2};

constexpr const char* k16FJapanese[] = {
    "\aBuruumeru wo te ni ireta!",
    "\aBuusutaa de hayaku hashireru.",
};
constexpr const char* k16FEnglish[] = {
    "\aYou got the Vroomel!",
    "\aYour booster runs faster.",
};
constexpr const char* k16FFrench[] = {
    "\aTu as obtenu le Vroomel !",
    "\aTon propulseur va plus vite.",
};
constexpr const char* k16FSpanish[] = {
    "\aHas conseguido el Vroomel!",
    "\aTu propulsor corre mas rapido.",
};
constexpr const char* k16FGerman[] = {
    "\aDu hast den Vroomel!",
    "\aDein Booster wird schneller.",
};
// The digits in the table's name are the event number in hex, so the table after this one is k170:
// 0x16F + 1 = 0x170.
constexpr EventSubtitleTable k16F = {
    {k16FJapanese, k16FEnglish, k16FFrench, k16FSpanish, k16FGerman, nullptr}, 2};

constexpr const char* k170Japanese[] = {
    "\aRiirubo wo te ni ireta!",
    "\aRain wo hayaku makeru.",
};
constexpr const char* k170English[] = {
    "\aYou got the Reelvo!",
    "\aReel in the line faster.",
};
constexpr const char* k170French[] = {
    "\aTu as obtenu le Reelvo !",
    "\aRembobine la ligne plus vite.",
};
constexpr const char* k170Spanish[] = {
    "\aHas conseguido el Reelvo!",
    "\aRecoge el sedal mas rapido.",
};
constexpr const char* k170German[] = {
    "\aDu hast den Reelvo!",
    "\aHole die Schnur schneller ein.",
};
constexpr EventSubtitleTable k170 = {
    {k170Japanese, k170English, k170French, k170Spanish, k170German, nullptr}, 2};

constexpr const char* k171Japanese[] = {
    "\aBobureru wo te ni ireta!",
    "\aRua wo tooku made nageraru.",
};
constexpr const char* k171English[] = {
    "\aYou got the Bobbrel!",
    "\aCast your lure farther.",
};
constexpr const char* k171French[] = {
    "\aTu as obtenu le Bobbrel !",
    "\aLance ton leurre plus loin.",
};
constexpr const char* k171Spanish[] = {
    "\aHas conseguido el Bobbrel!",
    "\aLanza tu senuelo mas lejos.",
};
constexpr const char* k171German[] = {
    "\aDu hast den Bobbrel!",
    "\aWirf deinen Koeder weiter.",
};
// The last event of the range. A further one needs its five arrays, a table like this and a case
// in GetUpgradeSubtitles; without the case its table cannot be reached and the call gives null.
constexpr EventSubtitleTable k171 = {
    {k171Japanese, k171English, k171French, k171Spanish, k171German, nullptr}, 2};

} // namespace

// The tables have static storage, so a returned pointer stays valid while the program runs, and
// the same event gives the same address. The case numbers are hexadecimal and without gaps: 0x171
// - 0x165 + 1 = 13 events, one table each.
const EventSubtitleTable* GetUpgradeSubtitles(int32_t event) {
    switch (event) {
    case 0x165:
        return &k165;
    case 0x166:
        return &k166;
    case 0x167:
        return &k167;
    case 0x168:
        return &k168;
    case 0x169:
        return &k169;
    case 0x16A:
        return &k16A;
    case 0x16B:
        return &k16B;
    case 0x16C:
        return &k16C;
    case 0x16D:
        return &k16D;
    case 0x16E:
        return &k16E;
    case 0x16F:
        return &k16F;
    case 0x170:
        return &k170;
    case 0x171:
        return &k171;
    // Numbers just outside the range, 0x164 and 0x172, end here, as does a negative one. A caller
    // that may pass such an event has to test for null before it reads the count.
    default:
        return nullptr;
    }
}
