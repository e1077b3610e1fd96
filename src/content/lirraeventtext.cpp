/*
 * Answers two questions about cutscene subtitles: the text of one line of an event in one
 * language, and how many lines that event has. The text sits in constant arrays, one per event and
 * language, and a small record per event gathers its arrays with their shared line count. Both
 * public functions first map the event number to its record through TableOf, then read from it.
 * Nothing is built or changed at run time, so calls may come in any order and a returned pointer
 * stays valid for the whole run; callers must not free it.
 */
#include "content/lirraeventtext.h"

namespace {

// Sizes the language slots of every record and bounds the language argument. The records fix the
// meaning of the index by position: 0 Japanese, 1 English, 2 French, 3 Spanish, 4 German, and 5 is
// null in each of them. Raising the number leaves the added slots null, because aggregate
// initialisation zeroes what is not listed; lowering it stops the six-entry initialisers from
// compiling.
constexpr int32_t kTextLanguages = 6;

// One event's lines: an array per text language (null: no subtitles in it) and the line count.
struct Table {
    // Each slot points at the first string of an array, so the array's own length is lost here and
    // `lines` has to carry it.
    const char* const* languages[kTextLanguages];
    // One count serves all languages, so every non-null array of an event must have exactly this
    // many entries. It is written by hand in each record: a number too high would let a lookup
    // read past an array, one too low would hide the last lines.
    int32_t lines;
};

constexpr const char* k0060Japanese[] = {
    "\aHaa... kyou mo hima da naa.",
    "\aKaimono shite, kaette, sore dake.",
    "\aNanika omoshiroi koto nai kana.",
    "\aMae wa motto dokidoki shita no ni.",
    "\aTorvo to issho ni hashitta koro wa...",
    "\aWarumono o oikakete,",
    "\azenbu yattsuketa n da yo ne!",
    "\aNano ni ima wa kaimono dake.",
    "\aTorvo wa doko ni itchatta no kana.",
    "\aAitai naa...",
    "\aE? Kyuu ni kuraku natta...",
    "\aNani ga okiteru no?",
};
constexpr const char* k0060English[] = {
    "\aSigh... another boring day.",
    "\aShopping, home, and that's it.",
    "\aIsn't anything fun ever going to happen?",
    "\aIt used to be so exciting.",
    "\aBack when I ran around with Torvo...",
    "\aWe chased the bad guys,",
    "\aand we beat every last one!",
    "\aAnd now all I do is shop.",
    "\aWhere did Torvo run off to?",
    "\aI miss him...",
    "\aHuh? It suddenly got dark...",
    "\aWhat's going on?",
};
// The strings are plain ASCII in every language, so one byte is one character; French therefore
// goes without its accents. The space French puts before ! and ? is an ordinary space inside the
// string.
constexpr const char* k0060French[] = {
    "\aPff... encore une journee ennuyeuse.",
    "\aLes courses, la maison, et c'est tout.",
    "\aIl ne se passe donc jamais rien d'amusant ?",
    "\aAvant, c'etait tellement palpitant.",
    "\aQuand je courais partout avec Torvo...",
    "\aOn poursuivait les mechants,",
    "\aet on les a tous battus !",
    "\aEt maintenant, je ne fais que des courses.",
    "\aOu est donc passe Torvo ?",
    "\aIl me manque...",
    "\aHein ? Il fait nuit tout d'un coup...",
    "\aQu'est-ce qui se passe ?",
};
// Spanish drops its accents, the tilde of the n and the opening question and exclamation marks to
// stay within ASCII. In "\ay los vencimos" the escape ends after the a, so the y is the first
// letter of the text.
constexpr const char* k0060Spanish[] = {
    "\aAy... otro dia aburrido.",
    "\aCompras, a casa, y nada mas.",
    "\aNo va a pasar nunca nada divertido?",
    "\aAntes era todo tan emocionante.",
    "\aCuando corria por ahi con Torvo...",
    "\aPerseguiamos a los malos,",
    "\ay los vencimos a todos!",
    "\aY ahora solo voy de compras.",
    "\aAdonde se habra ido Torvo?",
    "\aLo echo de menos...",
    "\aEh? De repente se ha oscurecido...",
    "\aQue esta pasando?",
};
// Umlauts are spelled out as ae, oe and ue and the sharp s as ss, as in "Frueher" or
// "Boesewichte", which makes some lines longer than their usual spelling.
constexpr const char* k0060German[] = {
    "\aSeufz... wieder so ein langweiliger Tag.",
    "\aEinkaufen, nach Hause, und das war's.",
    "\aPassiert denn nie mal was Spannendes?",
    "\aFrueher war alles so aufregend.",
    "\aDamals, als ich mit Torvo unterwegs war...",
    "\aWir haben die Boesewichte gejagt,",
    "\aund jeden einzelnen besiegt!",
    "\aUnd jetzt gehe ich nur noch einkaufen.",
    "\aWo ist Torvo nur hin?",
    "\aIch vermisse ihn...",
    "\aHae? Ploetzlich ist es dunkel...",
    "\aWas ist hier los?",
};
// The order inside the braces is what gives each language its index, so swapping two names would
// swap the languages without any compile error. The null in slot 5 makes a lookup in that language
// return null for this event.
constexpr Table k0060 = {{k0060Japanese, k0060English, k0060French, k0060Spanish, k0060German, nullptr}, 12};

// The arrays carry no speaker and no timing. A caller knows a line only by its number, so
// inserting a line in the middle renumbers all that follow.
constexpr const char* k0061Japanese[] = {
    "\aMashika, Grauvik no shiwaza?",
    "\aAra? Are wa nani?",
    "\aKya! Kocchi ni kuru!",
    "\aMou! Abunai ja nai!",
    "\aDaijoubu? Kega wa nai?",
    "\a...Nani, are?",
    "\aU, uu...",
    "\aChotto! Hikareru tokoro datta wa yo!",
    "\aNigeru wa yo!",
    "\aAno robotto, Grauvik no da wa.",
    "\aAnata, are kara nigete kita no ne?",
    "\aShinpai shinaide.",
    "\aWatashi ga mamotte ageru!",
};
constexpr const char* k0061English[] = {
    "\aCould this be Grauvik's doing?",
    "\aHm? What's that?",
    "\aEek! It's coming right at me!",
    "\aHey! Watch where you're going!",
    "\aAre you all right? Are you hurt?",
    "\a...What's that?",
    "\aUh, uhh...",
    "\aHey! You nearly ran me over!",
    "\aLet's get out of here!",
    "\aThat robot belongs to Grauvik.",
    "\aYou escaped from it, didn't you?",
    "\aDon't worry.",
    "\aI'll protect you!",
};
constexpr const char* k0061French[] = {
    "\aSerait-ce un coup de Grauvik ?",
    "\aTiens ? Qu'est-ce que c'est ?",
    "\aAah ! Ca fonce sur moi !",
    "\aHe ! Regarde ou tu vas !",
    "\aCa va ? Tu n'es pas blesse ?",
    "\a...Qu'est-ce que c'est ?",
    "\aEuh, euh...",
    "\aHe ! Tu as failli m'ecraser !",
    "\aFichons le camp !",
    "\aCe robot appartient a Grauvik.",
    "\aTu lui as echappe, hein ?",
    "\aNe t'inquiete pas.",
    "\aJe vais te proteger !",
};
constexpr const char* k0061Spanish[] = {
    "\aSera cosa de Grauvik?",
    "\aEh? Que es eso?",
    "\aAy! Viene hacia mi!",
    "\aOye! Mira por donde vas!",
    "\aEstas bien? Te has hecho dano?",
    "\a...Que es eso?",
    "\aEh, ehh...",
    "\aOye! Casi me atropellas!",
    "\aVamonos de aqui!",
    "\aEse robot es de Grauvik.",
    "\aTe escapaste de el, verdad?",
    "\aNo te preocupes.",
    "\aYo te protegere!",
};
constexpr const char* k0061German[] = {
    "\aSteckt etwa Grauvik dahinter?",
    "\aNanu? Was ist das?",
    "\aIiih! Das kommt direkt auf mich zu!",
    "\aHe! Pass doch auf!",
    "\aAlles in Ordnung? Bist du verletzt?",
    "\a...Was ist das?",
    "\aOh, oh...",
    "\aHe! Du haettest mich fast ueberfahren!",
    "\aNichts wie weg hier!",
    "\aDieser Roboter gehoert Grauvik.",
    "\aDu bist ihm entkommen, oder?",
    "\aKeine Sorge.",
    "\aIch beschuetze dich!",
};
constexpr Table k0061 = {{k0061Japanese, k0061English, k0061French, k0061Spanish, k0061German, nullptr}, 13};

constexpr const char* k0062Japanese[] = {
    "\aA! Torvo!",
    "\aYatto mitsuketa!",
    "\aAitakatta!",
    "\aGenki datta?",
    "\aGe, Lirra...",
    "\aMata kimi ka...",
    "\aOnegai, kono ko o mamotte!",
    "\aHen na robotto ni owareteru no.",
    "\aEe!?",
    "\aWatashitachi, Torvo ni tsuite iku kara!",
    "\aKotowaru! Ore wa isogashii n da!",
    "\aAa! Matte yo, Torvo!",
};
constexpr const char* k0062English[] = {
    "\aOh! Torvo!",
    "\aI finally found you!",
    "\aI missed you!",
    "\aHow have you been?",
    "\aUh-oh, Lirra...",
    "\aYou again...",
    "\aPlease, protect this little one!",
    "\aA strange robot is after it.",
    "\aWhat!?",
    "\aWe're coming with you, Torvo!",
    "\aNo way! I'm busy!",
    "\aAh! Wait for us, Torvo!",
};
constexpr const char* k0062French[] = {
    "\aOh ! Torvo !",
    "\aJe t'ai enfin trouve !",
    "\aTu m'as manque !",
    "\aComment tu vas ?",
    "\aOh non, Lirra...",
    "\aEncore toi...",
    "\aS'il te plait, protege ce petit !",
    "\aUn drole de robot le poursuit.",
    "\aQuoi !?",
    "\aOn vient avec toi, Torvo !",
    "\aPas question ! Je suis occupe !",
    "\aAh ! Attends-nous, Torvo !",
};
constexpr const char* k0062Spanish[] = {
    "\aAh! Torvo!",
    "\aPor fin te encuentro!",
    "\aTe eche de menos!",
    "\aComo has estado?",
    "\aOh no, Lirra...",
    "\aTu otra vez...",
    "\aPor favor, protege a este pequeno!",
    "\aUn robot extrano lo persigue.",
    "\aQue!?",
    "\aVamos contigo, Torvo!",
    "\aNi hablar! Estoy ocupado!",
    "\aAh! Esperanos, Torvo!",
};
constexpr const char* k0062German[] = {
    "\aOh! Torvo!",
    "\aEndlich habe ich dich gefunden!",
    "\aIch hab dich vermisst!",
    "\aWie geht es dir?",
    "\aOh nein, Lirra...",
    "\aDu schon wieder...",
    "\aBitte beschuetz den Kleinen!",
    "\aEin seltsamer Roboter ist hinter ihm her.",
    "\aWas!?",
    "\aWir kommen mit dir, Torvo!",
    "\aKommt nicht in Frage! Ich hab zu tun!",
    "\aAh! Warte auf uns, Torvo!",
};
// Adding a line to this event means adding it at the same position in all five arrays and raising
// the 12 in the same change.
constexpr Table k0062 = {{k0062Japanese, k0062English, k0062French, k0062Spanish, k0062German, nullptr}, 12};

constexpr const char* k0063Japanese[] = {
    "\aMatte!",
    "\aTorvo, matte yo!",
    "\aTorvo! Ano robotto ga kita!",
    "\aMakasetoke, ore ga nantoka suru.",
    "\aKyaaa!",
    "\aNan da yo, mattaku!",
    "\aHn?",
    "\aMite! Kappuru wa nyuujou muryou da tte!",
    "\aHora, hayaku hairou!",
    "\aOi, chotto matte yo!",
    "\aHaa... shikata nai naa.",
};
constexpr const char* k0063English[] = {
    "\aWait!",
    "\aTorvo, wait for me!",
    "\aTorvo! That robot is here!",
    "\aLeave it to me, I'll handle it.",
    "\aEeeek!",
    "\aWhat now, for crying out loud?",
    "\aHm?",
    "\aLook! Couples get in free!",
    "\aCome on, let's go in!",
    "\aHey, hold on a second!",
    "\aSigh... fine, whatever.",
};
constexpr const char* k0063French[] = {
    "\aAttends !",
    "\aTorvo, attends-moi !",
    "\aTorvo ! Le robot est la !",
    "\aLaisse-moi faire, je m'en occupe.",
    "\aAaaah !",
    "\aQuoi encore, enfin ?",
    "\aHum ?",
    "\aRegarde ! C'est gratuit pour les couples !",
    "\aAllez, on entre !",
    "\aHe, attends une seconde !",
    "\aPff... bon, d'accord.",
};
constexpr const char* k0063Spanish[] = {
    "\aEspera!",
    "\aTorvo, esperame!",
    "\aTorvo! Ahi esta el robot!",
    "\aDejamelo a mi, yo me encargo.",
    "\aAaaah!",
    "\aY ahora que, por favor?",
    "\aMm?",
    "\aMira! Las parejas entran gratis!",
    "\aVamos, entremos!",
    "\aOye, espera un momento!",
    "\aAy... bueno, esta bien.",
};
constexpr const char* k0063German[] = {
    "\aWarte!",
    "\aTorvo, warte auf mich!",
    "\aTorvo! Der Roboter ist da!",
    "\aUeberlass das mir, ich kuemmere mich darum.",
    "\aIiiih!",
    "\aWas ist denn jetzt schon wieder?",
    "\aHm?",
    "\aSchau! Paare haben freien Eintritt!",
    "\aKomm, lass uns reingehen!",
    "\aHe, warte mal kurz!",
    "\aSeufz... na gut, meinetwegen.",
};
constexpr Table k0063 = {{k0063Japanese, k0063English, k0063French, k0063Spanish, k0063German, nullptr}, 11};

constexpr const char* k0064Japanese[] = {
    "\aYokatta, robotto wa inakunatta mitai.",
    "\aDemo Torvo mo maigo ni natta mitai.",
    "\aKyaaaa!",
    "\aHanashite! Oroshite yo!",
};
constexpr const char* k0064English[] = {
    "\aPhew, looks like the robot is gone.",
    "\aBut it looks like Torvo got lost too.",
    "\aEeeeek!",
    "\aLet go! Put me down!",
};
constexpr const char* k0064French[] = {
    "\aOuf, on dirait que le robot est parti.",
    "\aMais on dirait que Torvo s'est perdu aussi.",
    "\aAaaaah !",
    "\aLache-moi ! Repose-moi !",
};
constexpr const char* k0064Spanish[] = {
    "\aUf, parece que el robot se ha ido.",
    "\aPero parece que Torvo tambien se ha perdido.",
    "\aAaaaah!",
    "\aSueltame! Bajame!",
};
constexpr const char* k0064German[] = {
    "\aPuh, der Roboter scheint weg zu sein.",
    "\aAber Torvo hat sich wohl auch verlaufen.",
    "\aIiiiih!",
    "\aLass los! Setz mich ab!",
};
constexpr Table k0064 = {{k0064Japanese, k0064English, k0064French, k0064Spanish, k0064German, nullptr}, 4};

constexpr const char* k0067Japanese[] = {
    "\aN...?",
    "\aKoko wa... doko?",
};
constexpr const char* k0067English[] = {
    "\aHuh...?",
    "\aWhere... am I?",
};
constexpr const char* k0067French[] = {
    "\aHein... ?",
    "\aOu... suis-je ?",
};
constexpr const char* k0067Spanish[] = {
    "\aEh...?",
    "\aDonde... estoy?",
};
constexpr const char* k0067German[] = {
    "\aHae...?",
    "\aWo... bin ich?",
};
constexpr Table k0067 = {{k0067Japanese, k0067English, k0067French, k0067Spanish, k0067German, nullptr}, 2};

constexpr const char* k0068Japanese[] = {
    "\aAra, Pomi-tachi ja nai.",
    "\aKowagaranakute ii no yo.",
};
constexpr const char* k0068English[] = {
    "\aOh, it's the Pomi.",
    "\aThere's no need to be afraid.",
};
constexpr const char* k0068French[] = {
    "\aOh, ce sont les Pomi.",
    "\aN'ayez pas peur.",
};
// The Pomi are addressed as a group, so Spanish uses the plural "teneis", as French does with
// "ayez" and German with "Ihr".
constexpr const char* k0068Spanish[] = {
    "\aOh, son los Pomi.",
    "\aNo teneis por que tener miedo.",
};
constexpr const char* k0068German[] = {
    "\aOh, das sind ja die Pomi.",
    "\aIhr braucht keine Angst zu haben.",
};
constexpr Table k0068 = {{k0068Japanese, k0068English, k0068French, k0068Spanish, k0068German, nullptr}, 2};

// This event stands after 0x068, but the order of the arrays in the file has no effect: TableOf
// finds the record by its case label.
constexpr const char* k0065Japanese[] = {
    "\aOchitsuite.",
    "\aN-nani ga hoshii no?",
    "\aSono tori o watase.",
    "\aIya! Watasanai!",
    "\aSono tori o watase.",
    "\aZettai iya!",
    "\aNaze da?",
    "\aOshiete agenai!",
    "\aDoushite kono ko ga hoshii no?",
    "\aWakaranai.",
    "\aE?",
    "\aWatashi-tachi o itsukeru ki de sho?",
    "\aOnegai... tasukete.",
    "\aOnegai, nigashite!",
    "\aDeeta ga tarinai.",
    "\aRonriteki de wa nai.",
    "\aRikai dekinai.",
    "\aKawaisou ni...",
    "\aTaisetsu ni omou kimochi o shiranai no ne.",
    "\aModotte oide!",
    "\aKoko kara nigero.",
    "\aE? Hontou ni?",
    "\aNigashite kureru no?",
    "\aKoko wa kiken da.",
    "\aKono fune wa mamonaku umi no ue da.",
    "\aArigatou!",
    "\aAnata wa hoka no robotto to chigau no ne.",
    "\aTomodachi ni narou!",
    "\aMata ne!",
};
constexpr const char* k0065English[] = {
    "\aCalm down.",
    "\aWh-what do you want?",
    "\aHand over the bird.",
    "\aNo! I won't!",
    "\aHand over the bird.",
    "\aNever!",
    "\aWhy?",
    "\aI won't tell you!",
    "\aWhy do you want it, anyway?",
    "\aI cannot work that out.",
    "\aHuh?",
    "\aYou're going to hurt us, aren't you?",
    "\aPlease... help us.",
    "\aPlease, let us go!",
    "\aInsufficient data.",
    "\aThat is not logical.",
    "\aI do not understand.",
    "\aYou poor thing...",
    "\aYou don't know what it is to care.",
    "\aCome back, little one!",
    "\aEscape from here.",
    "\aWhat? You mean it?",
    "\aYou're letting us go?",
    "\aIt is dangerous here.",
    "\aThis ship will soon be over the sea.",
    "\aThank you!",
    "\aYou're not like the other robots.",
    "\aLet's be friends!",
    "\aSee you again!",
};
constexpr const char* k0065French[] = {
    "\aCalme-toi.",
    "\aQu-qu'est-ce que tu veux ?",
    "\aDonne-moi l'oiseau.",
    "\aNon ! Jamais !",
    "\aDonne-moi l'oiseau.",
    "\aJamais !",
    "\aPourquoi ?",
    "\aJe ne te dirai rien !",
    "\aPourquoi tu le veux, d'abord ?",
    "\aJe ne parviens pas a le comprendre.",
    "\aHein ?",
    "\aTu vas nous faire du mal, c'est ca ?",
    "\aS'il te plait... aide-nous.",
    "\aS'il te plait, laisse-nous partir !",
    "\aDonnees insuffisantes.",
    "\aCe n'est pas logique.",
    "\aJe ne comprends pas.",
    "\aPauvre de toi...",
    "\aTu ne sais pas ce que c'est que tenir a quelqu'un.",
    "\aReviens, petit !",
    "\aFuyez d'ici.",
    "\aQuoi ? C'est vrai ?",
    "\aTu nous laisses partir ?",
    "\aC'est dangereux ici.",
    "\aCe vaisseau sera bientot au-dessus de la mer.",
    "\aMerci !",
    "\aTu n'es pas comme les autres robots.",
    "\aSoyons amis !",
    "\aA bientot !",
};
constexpr const char* k0065Spanish[] = {
    "\aCalmate.",
    "\aQ-que quieres?",
    "\aEntregame el pajaro.",
    "\aNo! No lo hare!",
    "\aEntregame el pajaro.",
    "\aNunca!",
    "\aPor que?",
    "\aNo te lo dire!",
    "\aPor que lo quieres?",
    "\aNo logro entenderlo.",
    "\aEh?",
    "\aNos vas a hacer dano, verdad?",
    "\aPor favor... ayudanos.",
    "\aPor favor, dejanos ir!",
    "\aDatos insuficientes.",
    "\aNo es logico.",
    "\aNo lo comprendo.",
    "\aPobrecito...",
    "\aNo sabes lo que es querer a alguien.",
    "\aVuelve, pequeno!",
    "\aEscapad de aqui.",
    "\aQue? Lo dices en serio?",
    "\aNos dejas ir?",
    "\aAqui es peligroso.",
    "\aEsta nave pronto estara sobre el mar.",
    "\aGracias!",
    "\aNo eres como los otros robots.",
    "\aSeamos amigos!",
    "\aHasta pronto!",
};
constexpr const char* k0065German[] = {
    "\aBeruhige dich.",
    "\aW-was willst du?",
    "\aGib mir den Vogel.",
    "\aNein! Niemals!",
    "\aGib mir den Vogel.",
    "\aNiemals!",
    "\aWarum?",
    "\aDas sag ich dir nicht!",
    "\aWarum willst du ihn ueberhaupt?",
    "\aDas kann ich nicht ermitteln.",
    "\aHae?",
    "\aDu willst uns wehtun, oder?",
    "\aBitte... hilf uns.",
    "\aBitte, lass uns gehen!",
    "\aUnzureichende Daten.",
    "\aDas ist nicht logisch.",
    "\aIch verstehe nicht.",
    "\aDu Armer...",
    "\aDu weisst nicht, wie es ist, jemanden gern zu haben.",
    "\aKomm zurueck, Kleiner!",
    "\aFlieht von hier.",
    "\aWas? Ehrlich?",
    "\aDu laesst uns gehen?",
    "\aHier ist es gefaehrlich.",
    "\aDieses Schiff ist bald ueber dem Meer.",
    "\aDanke!",
    "\aDu bist nicht wie die anderen Roboter.",
    "\aLass uns Freunde sein!",
    "\aBis bald!",
};
// The longest event, with line numbers 0 to 28. A miscount is easiest to make here, so count the
// entries of each array again after an edit.
constexpr Table k0065 = {{k0065Japanese, k0065English, k0065French, k0065Spanish, k0065German, nullptr}, 29};

// The one place that ties an event number to its text. An event added above stays unreachable
// until it has a case here, and both public functions then pick it up. The pointer refers to a
// constant with static storage, so it never dangles.
const Table* TableOf(int32_t event) {
    switch (event) {
    case 0x060:
        return &k0060;
    case 0x061:
        return &k0061;
    case 0x062:
        return &k0062;
    case 0x063:
        return &k0063;
    case 0x064:
        return &k0064;
    case 0x065:
        return &k0065;
    case 0x067:
        return &k0067;
    case 0x068:
        return &k0068;
    // Any number without a case, 0x066 among them, ends here; the callers turn this null into "no
    // text" or a count of 0.
    default:
        return nullptr;
    }
}

} // namespace

// Null covers several situations that the caller cannot tell apart: an event without text, a
// language or line out of range, and a language with no subtitles for the event. For example
// (0x060, 1, 6) passes the checks and returns "\aand we beat every last one!".
const char* GetLirraEventLine(int32_t event, int32_t language, int32_t line) {
    const Table* t = TableOf(event);
    if (t == nullptr || language < 0 || language >= kTextLanguages || line < 0 || line >= t->lines)
        return nullptr;
    // Language 5 is within range and gets this far, but its slot is null in every record, so the
    // pointer has to be tested before it is indexed.
    const char* const* lines = t->languages[language];
    return lines != nullptr ? lines[line] : nullptr;
}

// The count does not depend on the language: for 0x060 it is 12 even when language 5 would return
// null for each line, so a loop over the lines still has to check every result. An event without
// text gives 0, and such a loop then does nothing.
int32_t GetLirraEventLineCount(int32_t event) {
    const Table* t = TableOf(event);
    return t != nullptr ? t->lines : 0;
}
