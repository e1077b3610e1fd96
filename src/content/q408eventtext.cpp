/*
 * Holds the subtitle lines of a set of cutscene events in five languages and finds one by event,
 * language and line number. The strings sit in one array per event and language, and a row of
 * kTables ties an event's arrays to its number and line count. Both public functions find the row
 * first, then read the line or the count from it. All data is constant, so returned pointers stay
 * valid for the whole run and must not be freed. The texts go out unchanged, including the control
 * character each one starts with.
 */
#include "content/q408eventtext.h"

namespace {

// One more than the languages filled below: slots 0 to 4 are Japanese, English, French, Spanish
// and German, and slot 5 is null in every row.
constexpr int32_t kTextLanguages = 6;

// One event's lines: an array per text language (null: no subtitles in it) and the line count.
struct Table {
    // The pointers in languages carry no length, so lines is the only bound on them. It covers all
    // the languages of a row at once, which means that each non-null array must have at least that
    // many strings.
    int32_t event;
    const char* const* languages[kTextLanguages];
    int32_t lines;
};

// Line n must be the same utterance in every language, because the caller picks language and line
// separately. The Japanese is spelled in Latin letters, and all the texts here keep to plain
// ASCII.
constexpr const char* k00B0Japanese[] = {
    "\aKidou shita ka. Watashi no koe ga kikoeru ka?",
    "\aWatashi wa Grauvik. Omae o tsukutta mono da.",
    "\aOmae wa Q series no nibanme da.",
    "\aKataban wa Q408. Koudo neimu wa 'Kasha'.",
    "\a...Q408. Kasha.",
    "\aKore kara wa watashi no meirei dake ni shitagau no da!",
};
constexpr const char* k00B0English[] = {
    "\aSo, you're awake. Can you hear my voice?",
    "\aI am Grauvik. I am the one who built you.",
    "\aYou are the second of the Q series.",
    "\aModel number Q408. Code name: Kasha.",
    "\a...Q408. Kasha.",
    "\aFrom now on, you obey my orders and mine alone!",
};
// Accents are left out, as in "deuxieme", but the French space before a colon, question mark or
// exclamation mark is kept.
constexpr const char* k00B0French[] = {
    "\aTe voila reveille. Tu entends ma voix ?",
    "\aJe suis Grauvik. C'est moi qui t'ai construit.",
    "\aTu es le deuxieme de la serie Q.",
    "\aNumero de modele Q408. Nom de code : Kasha.",
    "\a...Q408. Kasha.",
    "\aDesormais, tu n'obeis qu'a mes ordres !",
};
// Opening question and exclamation marks are left out along with the accents, so a question is
// marked only at its end.
constexpr const char* k00B0Spanish[] = {
    "\aYa despertaste. Oyes mi voz?",
    "\aSoy Grauvik. Yo te construi.",
    "\aEres el segundo de la serie Q.",
    "\aModelo Q408. Nombre en clave: Kasha.",
    "\a...Q408. Kasha.",
    "\aA partir de ahora, solo obedeceras mis ordenes!",
};
// Umlauts lose their dots instead of becoming two letters ("Horst", "fur"), while a sharp s is
// written as ss. New German lines need the same spelling to match.
constexpr const char* k00B0German[] = {
    "\aDu bist also wach. Horst du meine Stimme?",
    "\aIch bin Grauvik. Ich habe dich gebaut.",
    "\aDu bist der Zweite der Q-Serie.",
    "\aModellnummer Q408. Codename: Kasha.",
    "\a...Q408. Kasha.",
    "\aAb jetzt gehorchst du nur meinen Befehlen!",
};
// Four lines per language. The short third one, "Saa, haire.", is a line of its own in each
// translation; joining it to a neighbour would move the last line to a different index.
constexpr const char* k00B1Japanese[] = {
    "\aKono tobira no mukou ga shageki kunrenjou da.",
    "\aAni no Q-407 ga soko de renshuu shite oru.",
    "\aSaa, haire.",
    "\aQ-407 hodo yuushuu de wa nai ga, omae de mo ma ni au daro.",
};
constexpr const char* k00B1English[] = {
    "\aBehind this door is the shooting range.",
    "\aYour elder brother Q-407 practises in there.",
    "\aNow, in you go.",
    "\aYou're not as advanced as Q-407, but you'll do.",
};
constexpr const char* k00B1French[] = {
    "\aDerriere cette porte se trouve le stand de tir.",
    "\aTon grand frere Q-407 s'y entraine.",
    "\aAllez, entre.",
    "\aTu es moins avance que Q-407, mais tu feras l'affaire.",
};
constexpr const char* k00B1Spanish[] = {
    "\aTras esta puerta esta el campo de tiro.",
    "\aTu hermano mayor Q-407 practica ahi dentro.",
    "\aVenga, entra.",
    "\aNo eres tan avanzado como Q-407, pero serviras.",
};
constexpr const char* k00B1German[] = {
    "\aHinter dieser Tur liegt der Schiessstand.",
    "\aDein grosser Bruder Q-407 ubt dort drinnen.",
    "\aNa los, hinein mit dir.",
    "\aDu bist nicht so weit wie Q-407, aber du reichst.",
};
// This event has two lines and the next one, its counterpart for a poor result, has three, so a
// caller can't use one count for both outcomes.
constexpr const char* k00B2Japanese[] = {
    "\aYoku yatta!",
    "\aOmae o utagatte ita ga, migoto na mono da.",
};
constexpr const char* k00B2English[] = {
    "\aWell done!",
    "\aI had my doubts about you, but that was splendid.",
};
constexpr const char* k00B2French[] = {
    "\aBien joue !",
    "\aJ'avais des doutes, mais c'etait splendide.",
};
constexpr const char* k00B2Spanish[] = {
    "\aBien hecho!",
    "\aDudaba de ti, pero ha sido esplendido.",
};
constexpr const char* k00B2German[] = {
    "\aGut gemacht!",
    "\aIch hatte Zweifel, aber das war grossartig.",
};
// The order of the three lines is the same in every language: the outburst, the disappointment,
// then the order to practise. The middle one holds two sentences in one string, and splitting it
// in one language alone would break the match.
constexpr const char* k00B3Japanese[] = {
    "\aNan da, sono zama wa!",
    "\aGakkari da. Omae ni wa kitai shite ita no ni.",
    "\aMou ichido renshuu shite koi!",
};
constexpr const char* k00B3English[] = {
    "\aWhat do you call that?!",
    "\aI'm disappointed. I expected more of you.",
    "\aGo back and practise again!",
};
constexpr const char* k00B3French[] = {
    "\aQu'est-ce que c'est que ca ?!",
    "\aJe suis decu. J'attendais mieux de toi.",
    "\aRetourne t'entrainer !",
};
constexpr const char* k00B3Spanish[] = {
    "\aQue ha sido eso?!",
    "\aEstoy decepcionado. Esperaba mas de ti.",
    "\aVuelve a practicar!",
};
constexpr const char* k00B3German[] = {
    "\aWas soll das denn sein?!",
    "\aIch bin enttauscht. Ich hatte mehr erwartet.",
    "\aGeh zuruck und ube weiter!",
};
// The fifth line, index 4, starts with \t where all the others start with \a. The lookup doesn't
// interpret either of them, so a new translation has to carry the same leading character in the
// same place.
constexpr const char* k00B4Japanese[] = {
    "\aSaa, shiken no jikan da.",
    "\aGoukaku sureba, omae wa watashi no fune ni noreru.",
    "\aOchireba... wakatte oru na.",
    "\aWatashi no Fosskar wa sekai ichi no fune da!",
    "\tKoi, Q-407!",
    "\aKore ga omae no ani, Q-407 da.",
    "\aOmae tachi ni tatakatte morau.",
    "\aTsuyoi hou dake ga nokoru.",
    "\aWatashi wa Q-407 ni kakeru ga na!",
};
// Index 4 also has a line break inside the string, here and in the French, Spanish and German, but
// not in the Japanese. It is still one line for the count, which stays at 9.
constexpr const char* k00B4English[] = {
    "\aNow, it is time for your test.",
    "\aPass it, and you may serve on my ship.",
    "\aFail... and you know what happens.",
    "\aMy Fosskar is the finest ship in the world!",
    "\tCome forth,\nQ-407!",
    "\aThis is your elder brother, Q-407.",
    "\aThe two of you will fight.",
    "\aOnly the stronger one stays.",
    "\aMy money is on Q-407, mind you!",
};
constexpr const char* k00B4French[] = {
    "\aC'est l'heure de ton examen.",
    "\aReussis, et tu serviras sur mon vaisseau.",
    "\aSi tu echoues... tu sais ce qui t'attend.",
    "\aMon Fosskar est le meilleur vaisseau du monde !",
    "\tViens,\nQ-407 !",
    "\aVoici ton grand frere, Q-407.",
    "\aVous allez vous battre tous les deux.",
    "\aSeul le plus fort restera.",
    "\aMais je parie sur Q-407 !",
};
constexpr const char* k00B4Spanish[] = {
    "\aEs la hora de tu prueba.",
    "\aSi apruebas, serviras en mi nave.",
    "\aSi fallas... ya sabes lo que pasa.",
    "\aMi Fosskar es la mejor nave del mundo!",
    "\tVen,\nQ-407!",
    "\aEste es tu hermano mayor, Q-407.",
    "\aVosotros dos vais a luchar.",
    "\aSolo el mas fuerte se queda.",
    "\aAunque yo apuesto por Q-407!",
};
constexpr const char* k00B4German[] = {
    "\aNun ist es Zeit fur deine Prufung.",
    "\aBestehst du, dienst du auf meinem Schiff.",
    "\aVersagst du... du weisst, was dann passiert.",
    "\aMeine Fosskar ist das beste Schiff der Welt!",
    "\tKomm her,\nQ-407!",
    "\aDas ist dein grosser Bruder, Q-407.",
    "\aIhr zwei werdet kampfen.",
    "\aNur der Starkere bleibt.",
    "\aIch setze allerdings auf Q-407!",
};
// A table row has no field for the speaker, so the fourth line, index 3, names Q-407 in its own
// text. The lines after it answer him, while the first three are spoken to Q408.
constexpr const char* k00B5Japanese[] = {
    "\aNani! Q-407 ni katta da to!",
    "\aOmae ni wa mada nanika aru you da na.",
    "\aYoshi, Fosskar no norikumiin ni shite yarou.",
    "\aQ-407: Watashi mo tsurete itte kudasai!",
    "\aMattaku... shikata ga nai.",
    "\aOmae mo kuru ga ii.",
    "\aYobi no buhin to shite na!",
};
constexpr const char* k00B5English[] = {
    "\aWhat! You beat Q-407?!",
    "\aThere seems to be more to you than I thought.",
    "\aVery well, you may join the Fosskar's crew.",
    "\aQ-407: Please take me along too!",
    "\aHonestly... very well.",
    "\aYou may come as well.",
    "\aAs spare parts!",
};
constexpr const char* k00B5French[] = {
    "\aQuoi ! Tu as battu Q-407 ?!",
    "\aTu caches plus de choses que je ne pensais.",
    "\aSoit, tu rejoins l'equipage du Fosskar.",
    "\aQ-407 : Emmenez-moi aussi !",
    "\aFranchement... bon, d'accord.",
    "\aTu peux venir aussi.",
    "\aComme pieces de rechange !",
};
constexpr const char* k00B5Spanish[] = {
    "\aQue! Has vencido a Q-407?!",
    "\aParece que hay mas en ti de lo que pensaba.",
    "\aMuy bien, te unes a la tripulacion del Fosskar.",
    "\aQ-407: Llevadme tambien a mi!",
    "\aVaya... esta bien.",
    "\aTu tambien puedes venir.",
    "\aComo piezas de repuesto!",
};
constexpr const char* k00B5German[] = {
    "\aWas! Du hast Q-407 besiegt?!",
    "\aIn dir steckt wohl mehr, als ich dachte.",
    "\aGut, du darfst zur Mannschaft der Fosskar.",
    "\aQ-407: Bitte nehmt mich auch mit!",
    "\aAlso wirklich... na gut.",
    "\aDu darfst auch mitkommen.",
    "\aAls Ersatzteile!",
};
// Ten lines spoken to a whole crew, so the translations that distinguish it use plural forms of
// address throughout.
constexpr const char* k00B7Japanese[] = {
    "\aAh, ah. Maiku tesuto.",
    "\aKikoeru ka?",
    "\aFosskar no norikumiin shokun!",
    "\aKyou wa tokubetsu na happyou ga aru.",
    "\aKore o miru ga ii!",
    "\aKono shippo no aru kaeru wa watashi no keikaku ni kakasenai.",
    "\aNani ga atte mo sagashidase!",
    "\aWakatta na!",
    "\aGuzuguzu suru na! Jikan wa nai zo!",
    "\aKi o tsuke!",
};
constexpr const char* k00B7English[] = {
    "\aAhem. Testing, testing.",
    "\aCan you all hear me?",
    "\aCrew of the Fosskar!",
    "\aToday I have a special announcement.",
    "\aBehold!",
    "\aThis frog with a tail is vital to my plans.",
    "\aFind it, whatever it takes!",
    "\aIs that understood?",
    "\aDon't dawdle! There's no time to waste!",
    "\aAttention!",
};
// The last line is the drill command to stand to attention, not a warning, hence "Garde-a-vous"
// here, "Firmes" in Spanish and "Achtung" in German. The English word alone would allow either
// reading.
constexpr const char* k00B7French[] = {
    "\aHum. Un, deux, un, deux.",
    "\aVous m'entendez tous ?",
    "\aEquipage du Fosskar !",
    "\aJ'ai une annonce speciale aujourd'hui.",
    "\aRegardez !",
    "\aCette grenouille a queue est vitale pour mes plans.",
    "\aTrouvez-la, coute que coute !",
    "\aC'est compris ?",
    "\aNe trainez pas ! Pas de temps a perdre !",
    "\aGarde-a-vous !",
};
constexpr const char* k00B7Spanish[] = {
    "\aEjem. Probando, probando.",
    "\aMe ois todos?",
    "\aTripulacion del Fosskar!",
    "\aHoy tengo un anuncio especial.",
    "\aMirad esto!",
    "\aEsta rana con cola es vital para mis planes.",
    "\aEncontradla, cueste lo que cueste!",
    "\aEntendido?",
    "\aNo os entretengais! No hay tiempo que perder!",
    "\aFirmes!",
};
constexpr const char* k00B7German[] = {
    "\aAhem. Test, Test.",
    "\aHort ihr mich alle?",
    "\aMannschaft der Fosskar!",
    "\aHeute habe ich eine besondere Ankundigung.",
    "\aSeht her!",
    "\aDieser Frosch mit Schwanz ist fur meine Plane wichtig.",
    "\aFindet ihn, koste es, was es wolle!",
    "\aVerstanden?",
    "\aTrodelt nicht! Wir haben keine Zeit!",
    "\aAchtung!",
};
// The third line, index 2, holds two short sentences in every language. Splitting them would move
// the closing line from index 3 to 4 and need a count of 5 in kTables.
constexpr const char* k00B9Japanese[] = {
    "\aGenzaichi o tokutei suru hitsuyou ga aru.",
    "\aDeeta ni akusesu chuu.",
    "\aGaitou deeta nashi. Genzaichi fumei.",
    "\aKore wa mondai da.",
};
// The \a form matters before letters such as the A of "Accessing": a hexadecimal escape would go
// on taking in hex digits, so the first letters of the word would be lost to it.
constexpr const char* k00B9English[] = {
    "\aI must determine my present location.",
    "\aAccessing data.",
    "\aNo matching data. Location not found.",
    "\aThis is a problem.",
};
constexpr const char* k00B9French[] = {
    "\aJe dois determiner ma position actuelle.",
    "\aAcces aux donnees.",
    "\aAucune donnee. Position introuvable.",
    "\aCeci est un probleme.",
};
constexpr const char* k00B9Spanish[] = {
    "\aDebo determinar mi posicion actual.",
    "\aAccediendo a los datos.",
    "\aSin datos. Posicion no encontrada.",
    "\aEsto es un problema.",
};
constexpr const char* k00B9German[] = {
    "\aIch muss meinen Standort bestimmen.",
    "\aGreife auf Daten zu.",
    "\aKeine Daten. Standort unbekannt.",
    "\aDas ist ein Problem.",
};

// A single line still needs an array, because the language slots point to lists of strings and not
// to one string.
constexpr const char* k00BCJapanese[] = {"\aKore ga... sagashite iru mono na no ka?"};
constexpr const char* k00BCEnglish[] = {"\aIs this... the one I am looking for?"};
constexpr const char* k00BCFrench[] = {"\aEst-ce... celle que je cherche ?"};
constexpr const char* k00BCSpanish[] = {"\aEs este... el que estoy buscando?"};
constexpr const char* k00BCGerman[] = {"\aIst das... der, den ich suche?"};
constexpr const char* k00BDJapanese[] = {"\aAre wa... ani no Q-407."};
constexpr const char* k00BDEnglish[] = {"\aThat is... my elder brother, Q-407."};
constexpr const char* k00BDFrench[] = {"\aC'est... mon grand frere, Q-407."};
constexpr const char* k00BDSpanish[] = {"\aEse es... mi hermano mayor, Q-407."};
constexpr const char* k00BDGerman[] = {"\aDas ist... mein grosser Bruder, Q-407."};
constexpr const char* k00BEJapanese[] = {"\a......", "\aKono heya de wa nai."};
constexpr const char* k00BEEnglish[] = {"\a......", "\aThis is not the right room."};
constexpr const char* k00BEFrench[] = {"\a......", "\aCe n'est pas la bonne piece."};
constexpr const char* k00BESpanish[] = {"\a......", "\aNo es la habitacion correcta."};
constexpr const char* k00BEGerman[] = {"\a......", "\aDas ist nicht der richtige Raum."};

// The longest event, with 28 lines. Two speakers take turns, sometimes for several lines in a row,
// and nothing in the data marks who is talking, so a change of speaker can be told only from the
// text. The dots at index 8 keep their place as a silent turn.
constexpr const char* k00BFJapanese[] = {
    "\aAtchi itte yo!",
    "\aSono tori o watase.",
    "\aIya yo!",
    "\aWatase.",
    "\aZettai iya!",
    "\aNaze da?",
    "\aKono ko wa watashi no tomodachi nano.",
    "\aAnata koso, naze kono ko ga hoshii no?",
    "\a......",
    "\aWakaranai no?",
    "\aMeirei sareta kara tte, nandemo suru no?",
    "\aOnegai, watashitachi o tasukete.",
    "\aKono ko ga inaku nattara, watashi...",
    "\aShori dekinai.",
    "\aJibun ni yaku ni tatanai mono o, naze mamoru?",
    "\aRikai dekinai.",
    "\aKawaisou...",
    "\aAnata ni wa kokoro ga nai no ne.",
    "\aAh! Modotte!",
    "\aIke.",
    "\aE?",
    "\aDoushite minogashite kureru no?",
    "\aKoko wa kiken da.",
    "\aToride ga tsuku mae ni, isoge.",
    "\aAnata, hoka no robotto to chigau no ne.",
    "\aArigatou.",
    "\aMata aeru to ii ne.",
    "\aTomodachi ni narou ne!",
};
// Dropping one string from a single language would pair every later line with the wrong one, and
// index 27 would then read past that array, since the count of 28 applies to all five.
constexpr const char* k00BFEnglish[] = {
    "\aGo away!",
    "\aHand over that bird.",
    "\aNo way!",
    "\aHand it over.",
    "\aAbsolutely not!",
    "\aWhy?",
    "\aThis little one is my friend.",
    "\aAnd why do you want him anyway?",
    "\a......",
    "\aYou don't even know?",
    "\aYou'd do anything just because you're ordered to?",
    "\aPlease, help us instead.",
    "\aIf I lost him, I...",
    "\aUnable to process.",
    "\aWhy protect something that is of no use to you?",
    "\aI do not understand.",
    "\aYou poor thing...",
    "\aYou don't have a heart, do you.",
    "\aAh! Come back!",
    "\aGo.",
    "\aHuh?",
    "\aWhy are you letting us go?",
    "\aThis place is dangerous.",
    "\aHurry, before the fortress arrives.",
    "\aYou're not like the other robots.",
    "\aThank you.",
    "\aI hope we meet again.",
    "\aLet's be friends!",
};
// Index 1 uses the singular "Donne-moi", but indexes 19 and 23 are plural ("Partez",
// "Depechez-vous") because they send off the girl and the bird together. Spanish and German make
// the same change, which the English "Go." doesn't show.
constexpr const char* k00BFFrench[] = {
    "\aVa-t'en !",
    "\aDonne-moi cet oiseau.",
    "\aJamais !",
    "\aDonne-le.",
    "\aCertainement pas !",
    "\aPourquoi ?",
    "\aCe petit est mon ami.",
    "\aEt toi, pourquoi le veux-tu ?",
    "\a......",
    "\aTu ne le sais meme pas ?",
    "\aTu ferais tout parce qu'on te l'ordonne ?",
    "\aS'il te plait, aide-nous plutot.",
    "\aSi je le perdais, je...",
    "\aTraitement impossible.",
    "\aPourquoi proteger ce qui ne te sert a rien ?",
    "\aJe ne comprends pas.",
    "\aPauvre de toi...",
    "\aTu n'as pas de coeur, n'est-ce pas.",
    "\aAh ! Reviens !",
    "\aPartez.",
    "\aHein ?",
    "\aPourquoi nous laisses-tu partir ?",
    "\aCet endroit est dangereux.",
    "\aDepechez-vous, avant que la forteresse n'arrive.",
    "\aTu n'es pas comme les autres robots.",
    "\aMerci.",
    "\aJ'espere qu'on se reverra.",
    "\aSoyons amis !",
};
constexpr const char* k00BFSpanish[] = {
    "\aVete!",
    "\aDame ese pajaro.",
    "\aNi hablar!",
    "\aDamelo.",
    "\aDe ninguna manera!",
    "\aPor que?",
    "\aEste pequeno es mi amigo.",
    "\aY tu, por que lo quieres?",
    "\a......",
    "\aNi siquiera lo sabes?",
    "\aHarias cualquier cosa porque te lo ordenan?",
    "\aPor favor, ayudanos.",
    "\aSi lo perdiera, yo...",
    "\aNo se puede procesar.",
    "\aPor que proteger algo que no te sirve?",
    "\aNo lo entiendo.",
    "\aPobrecito...",
    "\aNo tienes corazon, verdad.",
    "\aAh! Vuelve!",
    "\aMarchaos.",
    "\aEh?",
    "\aPor que nos dejas ir?",
    "\aEste lugar es peligroso.",
    "\aDaos prisa, antes de que llegue la fortaleza.",
    "\aNo eres como los otros robots.",
    "\aGracias.",
    "\aEspero que nos volvamos a ver.",
    "\aSeamos amigos!",
};
constexpr const char* k00BFGerman[] = {
    "\aGeh weg!",
    "\aGib mir diesen Vogel.",
    "\aNiemals!",
    "\aGib ihn her.",
    "\aAuf keinen Fall!",
    "\aWarum?",
    "\aDer Kleine ist mein Freund.",
    "\aUnd warum willst du ihn?",
    "\a......",
    "\aDu weisst es nicht einmal?",
    "\aDu tust alles, nur weil man es befiehlt?",
    "\aBitte hilf uns lieber.",
    "\aWenn ich ihn verliere, dann...",
    "\aVerarbeitung nicht moglich.",
    "\aWarum schutzen, was dir nichts nutzt?",
    "\aIch verstehe es nicht.",
    "\aDu Armer...",
    "\aDu hast kein Herz, oder?",
    "\aAh! Komm zuruck!",
    "\aGeht.",
    "\aWas?",
    "\aWarum lasst du uns gehen?",
    "\aHier ist es gefahrlich.",
    "\aBeeilt euch, bevor die Festung ankommt.",
    "\aDu bist nicht wie die anderen Roboter.",
    "\aDanke.",
    "\aIch hoffe, wir sehen uns wieder.",
    "\aLass uns Freunde sein!",
};

// Thirteen lines in one run, although the mood turns in the middle: the "Mu?" at index 4 stands
// alone between the complaint and the discovery at index 5.
constexpr const char* k00BBJapanese[] = {
    "\aNan da, kono kaeru wa!",
    "\aDore mo chigau de wa nai ka!",
    "\aWatashi ga hoshii no wa, tokubetsu na shippo no kaeru da.",
    "\aSoshite, hoseki o nomikonde iru no da.",
    "\aMu?",
    "\aOo! Sore da! Sono kaeru da!",
    "\aYoku yatta, Q408!",
    "\aOmae nara yaku ni tatsu to omotte ita zo.",
    "\aHoka no yatsura wa mou iran!",
    "\aOmae ni wa atarashii, kantan na shigoto o yaru.",
    "\aIchiban oku no tobira no heya e ike.",
    "\aSoko ni shoujo to tori ga iru. Tori o tsurete koi.",
    "\aSaa, ike!",
};
constexpr const char* k00BBEnglish[] = {
    "\aWhat are these frogs?!",
    "\aNot one of them is the right one!",
    "\aThe frog I want has a very particular tail.",
    "\aAnd it has swallowed a gem.",
    "\aHm?",
    "\aOh! That's it! That's the frog!",
    "\aWell done, Q408!",
    "\aI knew you would be of use to me.",
    "\aI have no more need of the others!",
    "\aI have a new, easy job for you.",
    "\aGo to the room behind the last door.",
    "\aA girl and a bird are there. Bring me the bird.",
    "\aNow go!",
};
// The pronouns agree with the feminine "grenouille", hence "Aucune", "Celle" and "elle", while the
// German ones follow the masculine "Frosch". Changing the noun means changing these lines as well.
constexpr const char* k00BBFrench[] = {
    "\aQu'est-ce que c'est que ces grenouilles ?!",
    "\aAucune n'est la bonne !",
    "\aCelle que je veux a une queue tres particuliere.",
    "\aEt elle a avale une pierre precieuse.",
    "\aHm ?",
    "\aOh ! C'est elle ! C'est la grenouille !",
    "\aBien joue, Q408 !",
    "\aJe savais que tu me serais utile.",
    "\aJe n'ai plus besoin des autres !",
    "\aJ'ai une nouvelle mission facile pour toi.",
    "\aVa dans la salle derriere la derniere porte.",
    "\aIl y a une fille et un oiseau. Ramene-moi l'oiseau.",
    "\aAllez, va !",
};
constexpr const char* k00BBSpanish[] = {
    "\aQue son estas ranas?!",
    "\aNinguna es la correcta!",
    "\aLa rana que quiero tiene una cola muy especial.",
    "\aY se ha tragado una gema.",
    "\aHm?",
    "\aOh! Esa es! Esa es la rana!",
    "\aBien hecho, Q408!",
    "\aSabia que me serias util.",
    "\aYa no necesito a los demas!",
    "\aTengo un trabajo nuevo y facil para ti.",
    "\aVe a la sala tras la ultima puerta.",
    "\aHay una chica y un pajaro. Traeme el pajaro.",
    "\aVenga, ve!",
};
constexpr const char* k00BBGerman[] = {
    "\aWas sind das fur Frosche?!",
    "\aKeiner davon ist der richtige!",
    "\aDer Frosch, den ich will, hat einen ganz besonderen Schwanz.",
    "\aUnd er hat einen Edelstein verschluckt.",
    "\aHm?",
    "\aOh! Das ist er! Das ist der Frosch!",
    "\aGut gemacht, Q408!",
    "\aIch wusste, dass du mir nutzlich sein wurdest.",
    "\aDie anderen brauche ich nicht mehr!",
    "\aIch habe eine neue, leichte Aufgabe fur dich.",
    "\aGeh in den Raum hinter der letzten Tur.",
    "\aDort sind ein Madchen und ein Vogel. Bring mir den Vogel.",
    "\aNun geh!",
};

// Ten lines by one speaker. She refers to the guardian without naming it, so the translations are
// free to use the pronoun their own noun needs.
constexpr const char* k00BAJapanese[] = {
    "\aMatte! Sore ijou chikazukanai de!",
    "\aGomen ne. Odorokaseru tsumori wa nakatta no.",
    "\aKono ko-tachi no mamorigami o kanjita?",
    "\aMizu no you ni sunda, yasashii mamorigami yo.",
    "\aChiisana ko-tachi ni wa, ano mamorigami ga hitsuyou nano.",
    "\aMamorigami ga iru kara, anshin shite utaeru no.",
    "\aIchido, watashi mo bikkuri saserareta no yo.",
    "\aDemo otousan wa, kono ko-tachi no sumika o...",
    "\aOtousan no kokoro wa tozasarete shimatta.",
    "\aItsuka, wakatte kureru to ii na.",
};
constexpr const char* k00BAEnglish[] = {
    "\aWait! Don't go any closer!",
    "\aI'm sorry. I didn't mean to startle you.",
    "\aDid you sense the one who guards these little ones?",
    "\aA gentle guardian, clear as water.",
    "\aThe little ones need their guardian.",
    "\aWith it near, they can sing in peace.",
    "\aIt gave me quite a surprise once, too.",
    "\aBut my father plans to take their home...",
    "\aMy father's heart has closed.",
    "\aI hope that one day he will understand.",
};
// Two strings share each row here, so the five rows still make ten lines, read from left to right.
// "Grace a lui", second in the third row, is index 5, as in the other languages.
constexpr const char* k00BAFrench[] = {
    "\aAttends ! N'approche pas davantage !",       "\aPardon. Je ne voulais pas te surprendre.",
    "\aAs-tu senti celui qui protege ces petits ?", "\aUn gardien doux, limpide comme l'eau.",
    "\aLes petits ont besoin de leur gardien.",     "\aGrace a lui, ils chantent en paix.",
    "\aIl m'a bien surprise une fois, moi aussi.",  "\aMais mon pere veut prendre leur foyer...",
    "\aLe coeur de mon pere s'est ferme.",          "\aJ'espere qu'un jour il comprendra.",
};
constexpr const char* k00BASpanish[] = {
    "\aEspera! No te acerques mas!",
    "\aPerdona. No queria asustarte.",
    "\aHas sentido al que protege a estos pequenos?",
    "\aUn guardian amable, claro como el agua.",
    "\aLos pequenos necesitan a su guardian.",
    "\aGracias a el, cantan en paz.",
    "\aUna vez tambien me dio un buen susto.",
    "\aPero mi padre planea quitarles su hogar...",
    "\aEl corazon de mi padre se ha cerrado.",
    "\aEspero que algun dia lo entienda.",
};
constexpr const char* k00BAGerman[] = {
    "\aWarte! Komm nicht naher!",
    "\aEntschuldige. Ich wollte dich nicht erschrecken.",
    "\aHast du den gespurt, der die Kleinen beschutzt?",
    "\aEin sanfter Huter, klar wie Wasser.",
    "\aDie Kleinen brauchen ihren Huter.",
    "\aDank ihm konnen sie in Frieden singen.",
    "\aEinmal hat er auch mich uberrascht.",
    "\aAber mein Vater will ihnen ihr Zuhause nehmen...",
    "\aDas Herz meines Vaters hat sich verschlossen.",
    "\aIch hoffe, eines Tages versteht er es.",
};

// The counts are kept by hand beside the arrays: one too large lets a lookup read past an array,
// and one too small hides the last lines. Row order doesn't matter, since rows are found by event
// number, but a repeated number would leave the later row unreachable. Numbers with no row, such
// as 0x0B6 and 0x0B8, have no lines at all.
constexpr Table kTables[] = {
    {0x0BC, {k00BCJapanese, k00BCEnglish, k00BCFrench, k00BCSpanish, k00BCGerman, nullptr}, 1},
    {0x0BD, {k00BDJapanese, k00BDEnglish, k00BDFrench, k00BDSpanish, k00BDGerman, nullptr}, 1},
    {0x0BF, {k00BFJapanese, k00BFEnglish, k00BFFrench, k00BFSpanish, k00BFGerman, nullptr}, 28},
    {0x0BB, {k00BBJapanese, k00BBEnglish, k00BBFrench, k00BBSpanish, k00BBGerman, nullptr}, 13},
    {0x0BA, {k00BAJapanese, k00BAEnglish, k00BAFrench, k00BASpanish, k00BAGerman, nullptr}, 10},
    {0x0BE, {k00BEJapanese, k00BEEnglish, k00BEFrench, k00BESpanish, k00BEGerman, nullptr}, 2},
    {0x0B0, {k00B0Japanese, k00B0English, k00B0French, k00B0Spanish, k00B0German, nullptr}, 6},
    {0x0B1, {k00B1Japanese, k00B1English, k00B1French, k00B1Spanish, k00B1German, nullptr}, 4},
    {0x0B2, {k00B2Japanese, k00B2English, k00B2French, k00B2Spanish, k00B2German, nullptr}, 2},
    {0x0B3, {k00B3Japanese, k00B3English, k00B3French, k00B3Spanish, k00B3German, nullptr}, 3},
    {0x0B4, {k00B4Japanese, k00B4English, k00B4French, k00B4Spanish, k00B4German, nullptr}, 9},
    {0x0B5, {k00B5Japanese, k00B5English, k00B5French, k00B5Spanish, k00B5German, nullptr}, 7},
    {0x0B7, {k00B7Japanese, k00B7English, k00B7French, k00B7Spanish, k00B7German, nullptr}, 10},
    {0x0B9, {k00B9Japanese, k00B9English, k00B9French, k00B9Spanish, k00B9German, nullptr}, 4},
};

// Scans from the top and stops at the first match. Null means the event has no row, and both
// callers test for it before using the result.
const Table* Find(int32_t event) {
    for (const Table& t : kTables)
        if (t.event == event) return &t;
    return nullptr;
}

} // namespace

const char* GetQ408EventLine(int32_t event, int32_t language, int32_t line) {
    const Table* t = Find(event);
    if (t == nullptr || language < 0 || language >= kTextLanguages || line < 0 || line >= t->lines)
        return nullptr;
    const char* const* lines = t->languages[language];
    // A language number can be in range and still have no texts: language 5 passes the test above
    // but its slot is null, so the array must be checked before a line is taken from it.
    return lines != nullptr ? lines[line] : nullptr;
}

// The count doesn't depend on a language, so it is above 0 even where a language has no texts. A
// caller that loops up to it must still expect null from GetQ408EventLine. An unknown event gives
// 0, so such a loop simply doesn't run.
int32_t GetQ408EventLineCount(int32_t event) {
    const Table* t = Find(event);
    return t != nullptr ? t->lines : 0;
}
