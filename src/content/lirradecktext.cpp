// The subtitles of Lirra's story from the fortress deck on (events 0x069 to 0x075).
#include "content/lirradecktext.h"

namespace {

// Slots per table, one more than the five languages that have text. The lookup accepts language
// numbers 0 to 5 because of this value, and the null sixth slot of each table is what turns
// language 5 into a null result.
constexpr int32_t kTextLanguages = 6;

// One event's subtitles. The language arrays are held as bare pointers and lose their lengths, so
// lines is the only bound the lookup has. It must equal the entry count of the five arrays: too
// high and the lookup reads past an array's end, too low and the last lines can't be reached.
struct Table {
    // Indexed by language number, so the order in each initialiser is fixed: Japanese, English,
    // French, Spanish, German, then null.
    const char* const* languages[kTextLanguages];
    int32_t lines;
};

// Entry k is the same moment of the scene in all five arrays, because one line number picks the
// text whatever the language. Adding or dropping a line means the same change in the other four
// arrays and in the count of k0069.
constexpr const char* k0069Japanese[] = {
    "\aSoko made da, musume!",
    "\aIya yo! Zettai watasanai!",
    "\aFufufu, nigerareru to omou ka?",
    "\aTorvo! Tasukete!",
    "\aMuda da. Dare mo kinai.",
    "\aAh! Tori-san!",
    "\aAno houseki wa...!",
    "\aE? Houseki?",
    "\aFufufu, mata hitotsu te ni haitta.",
    "\aQ408! Kiko eru ka!",
    "\aHai. Junbi kanryou.",
    "\aSoko no jamamono-domo wo",
    "\akatazukete oke!",
    "\aRyoukai.",
    "\aSaraba da!",
    "\aQ408...!",
};
// Entries 11 and 12 are one sentence over two subtitle lines, as in the Japanese. A translation
// breaks at the same place, since the second half has an index of its own.
constexpr const char* k0069English[] = {
    "\aThat's far enough, girl!",
    "\aNo way! I won't hand it over!",
    "\aHo ho, you think you can run?",
    "\aTorvo! Help me!",
    "\aIt's no use. Nobody is coming.",
    "\aAh! My little bird!",
    "\aThat gem is...!",
    "\aHuh? A gem?",
    "\aHo ho, one more gem is mine.",
    "\aQ408! Do you hear me!",
    "\aYes. Ready for orders.",
    "\aThose meddlers over there:",
    "\adeal with them!",
    "\aUnderstood.",
    "\aFarewell!",
    "\aQ408...!",
};
// Accents are dropped so that the strings stay plain ASCII, one byte per letter: Pret and geneurs
// both lose their circumflex.
constexpr const char* k0069French[] = {
    "\aPas plus loin, petite !",
    "\aJamais ! Je ne le donnerai pas !",
    "\aHo ho, tu crois pouvoir fuir ?",
    "\aTorvo ! A l'aide !",
    "\aC'est inutile. Personne ne viendra.",
    "\aAh ! Mon petit oiseau !",
    "\aCette pierre...!",
    "\aHein ? Une pierre ?",
    "\aHo ho, encore une pierre pour moi.",
    "\aQ408 ! Tu m'entends !",
    "\aOui. Pret a recevoir les ordres.",
    "\aCes geneurs, la-bas :",
    "\aoccupe-toi d'eux !",
    "\aCompris.",
    "\aAdieu !",
    "\aQ408...!",
};
// Besides the accents, the Spanish texts leave out the inverted marks that would open a question
// or exclamation, as neither is ASCII.
constexpr const char* k0069Spanish[] = {
    "\aHasta ahi, nina!",
    "\aNi hablar! No te lo dare!",
    "\aJo jo, crees que puedes huir?",
    "\aTorvo! Ayudame!",
    "\aEs inutil. Nadie vendra.",
    "\aAh! Mi pajarito!",
    "\aEsa gema es...!",
    "\aEh? Una gema?",
    "\aJo jo, otra gema para mi.",
    "\aQ408! Me oyes!",
    "\aSi. Listo para recibir ordenes.",
    "\aEsos entrometidos de ahi:",
    "\aencargate de ellos!",
    "\aEntendido.",
    "\aAdios!",
    "\aQ408...!",
};
// Umlauts are spelled out as two letters (Maedchen, Hoerst, fuer), which keeps the text ASCII and
// still correct German.
constexpr const char* k0069German[] = {
    "\aBis hierher, Maedchen!",
    "\aNiemals! Ich gebe es nicht her!",
    "\aHo ho, glaubst du, du kannst fliehen?",
    "\aTorvo! Hilf mir!",
    "\aZwecklos. Niemand kommt.",
    "\aAh! Mein Vogel!",
    "\aDieser Edelstein...!",
    "\aWas? Ein Edelstein?",
    "\aHo ho, noch ein Edelstein fuer mich.",
    "\aQ408! Hoerst du mich!",
    "\aJa. Bereit fuer Befehle.",
    "\aDiese Stoerenfriede dort:",
    "\aerledige sie!",
    "\aVerstanden.",
    "\aLebt wohl!",
    "\aQ408...!",
};
constexpr Table k0069 = {{k0069Japanese, k0069English, k0069French, k0069Spanish, k0069German, nullptr}, 16};

// Speeches are cut into short entries: 4 and 5 are one sentence, 15 and 16 another, and 18 to 20 a
// third. The other four languages follow these cuts.
constexpr const char* k006AJapanese[] = {
    "\aYamete! Futari tomo!",
    "\aLirra!",
    "\aSoko wo doke, robotto!",
    "\aMatte, Torvo!",
    "\aKono ko wa watashi wo",
    "\atasukete kureta no!",
    "\aWarui ko ja nai no!",
    "\a...Wakatta yo.",
    "\aLirra ga sou iu nara.",
    "\aTaihen da! Yousai ga ochiru!",
    "\aKipo, Lirra wo tanomu!",
    "\aTorvo wa dou suru no?",
    "\aOre wa aitsu wo ou!",
    "\aYappari Torvo wa kakkoii!",
    "\aDaijoubu?",
    "\aAno hito no tokoro ni",
    "\amodoccha dame da yo.",
    "\a...Naze da?",
    "\aDatte anata wa",
    "\ayasashii kokoro wo",
    "\amotteru mon!",
    "\aLirra, isoide!",
    "\aSayonara, Q408!",
};
// Entry 19 is the lone word "have" because the Japanese sentence takes three entries, 18 to 20.
// Joining it to a neighbour would move the later lines up by one and show the farewell, entry 22,
// too early.
constexpr const char* k006AEnglish[] = {
    "\aStop it! Both of you!",
    "\aLirra!",
    "\aOut of the way, robot!",
    "\aWait, Torvo!",
    "\aThis one",
    "\ahelped me!",
    "\aIt's not a bad one!",
    "\a...All right.",
    "\aIf you say so, Lirra.",
    "\aOh no! The fortress is falling!",
    "\aKipo, take care of Lirra!",
    "\aWhat about you, Torvo?",
    "\aI'm going after him!",
    "\aTorvo is so cool!",
    "\aAre you all right?",
    "\aDon't go back",
    "\ato that man.",
    "\a...Why?",
    "\aBecause you",
    "\ahave",
    "\aa kind heart!",
    "\aLirra, hurry!",
    "\aGoodbye, Q408!",
};
constexpr const char* k006AFrench[] = {
    "\aArretez ! Tous les deux !",
    "\aLirra !",
    "\aEcarte-toi, robot !",
    "\aAttends, Torvo !",
    "\aCe robot",
    "\am'a aidee !",
    "\aIl n'est pas mechant !",
    "\a...D'accord.",
    "\aSi tu le dis, Lirra.",
    "\aOh non ! La forteresse tombe !",
    "\aKipo, occupe-toi de Lirra !",
    "\aEt toi, Torvo ?",
    "\aJe vais le poursuivre !",
    "\aTorvo est trop fort !",
    "\aCa va ?",
    "\aNe retourne pas",
    "\aaupres de cet homme.",
    "\a...Pourquoi ?",
    "\aParce que tu",
    "\aas",
    "\aun coeur tendre !",
    "\aLirra, vite !",
    "\aAu revoir, Q408 !",
};
constexpr const char* k006ASpanish[] = {
    "\aParad! Los dos!",
    "\aLirra!",
    "\aApartate, robot!",
    "\aEspera, Torvo!",
    "\aEste robot",
    "\ame ayudo!",
    "\aNo es malo!",
    "\a...Esta bien.",
    "\aSi tu lo dices, Lirra.",
    "\aOh no! La fortaleza cae!",
    "\aKipo, cuida de Lirra!",
    "\aY tu, Torvo?",
    "\aVoy tras el!",
    "\aTorvo es genial!",
    "\aEstas bien?",
    "\aNo vuelvas",
    "\acon ese hombre.",
    "\a...Por que?",
    "\aPorque tu",
    "\atienes",
    "\abuen corazon!",
    "\aLirra, deprisa!",
    "\aAdios, Q408!",
};
// The sentence of entries 18 to 20 breaks inside "ein gutes Herz" here. Where the words fall is
// free, as long as the sentence still fills three entries.
constexpr const char* k006AGerman[] = {
    "\aHoert auf! Alle beide!",
    "\aLirra!",
    "\aAus dem Weg, Roboter!",
    "\aWarte, Torvo!",
    "\aDieser Roboter",
    "\ahat mir geholfen!",
    "\aEr ist nicht boese!",
    "\a...Na gut.",
    "\aWenn du das sagst, Lirra.",
    "\aOh nein! Die Festung stuerzt ab!",
    "\aKipo, pass auf Lirra auf!",
    "\aUnd du, Torvo?",
    "\aIch verfolge ihn!",
    "\aTorvo ist so toll!",
    "\aAlles in Ordnung?",
    "\aGeh nicht zurueck",
    "\azu diesem Mann.",
    "\a...Warum?",
    "\aWeil du",
    "\aein gutes",
    "\aHerz hast!",
    "\aLirra, schnell!",
    "\aLeb wohl, Q408!",
};
constexpr Table k006A = {{k006AJapanese, k006AEnglish, k006AFrench, k006ASpanish, k006AGerman, nullptr}, 23};

// The tables jump from 0x06A to 0x06C. There is none for 0x06B, and TableOf answers null for that
// number.
constexpr const char* k006CJapanese[] = {
    "\aUn... koko wa...?",
    "\aWatashi, dou shita n darou...",
    "\aTonikaku, koko kara denakucha!",
};
constexpr const char* k006CEnglish[] = {
    "\aMm... where am I...?",
    "\aWhat happened to me...",
    "\aAnyway, I have to get out of here!",
};
constexpr const char* k006CFrench[] = {
    "\aMmm... ou suis-je... ?",
    "\aQue m'est-il arrive...",
    "\aEn tout cas, je dois sortir d'ici !",
};
constexpr const char* k006CSpanish[] = {
    "\aMmm... donde estoy...?",
    "\aQue me ha pasado...",
    "\aEn fin, tengo que salir de aqui!",
};
constexpr const char* k006CGerman[] = {
    "\aMm... wo bin ich...?",
    "\aWas ist mit mir passiert...",
    "\aEgal, ich muss hier raus!",
};
constexpr Table k006C = {{k006CJapanese, k006CEnglish, k006CFrench, k006CSpanish, k006CGerman, nullptr}, 3};

// Entries 1 and 2, 3 and 4, and 12 and 13 are pairs that make one sentence each.
constexpr const char* k006DJapanese[] = {
    "\aTorvo, daijoubu kana...",
    "\aWatashi, itsumo",
    "\atasukete moratte bakari.",
    "\aOmae no houseki,",
    "\atorarechatta ne.",
    "\aAre? Kore wa...?",
    "\aWatashi ga tetsudatte ageru!",
    "\aOmae no kazoku, doko ni iru no?",
    "\a......",
    "\aSou ka.",
    "\aHagurete shimatta no ne.",
    "\aIssho ni sagasou!",
    "\aMazu wa janguru ni",
    "\aitte miyou!",
};
constexpr const char* k006DEnglish[] = {
    "\aI hope Torvo is all right...",
    "\aI'm always",
    "\athe one being rescued.",
    "\aYour gem",
    "\awas taken, wasn't it.",
    "\aHuh? What's this...?",
    "\aI'll help you!",
    "\aWhere is your family?",
    "\a......",
    "\aI see.",
    "\aYou got separated from them.",
    "\aLet's look for them together!",
    "\aFirst, let's go",
    "\ato the jungle!",
};
// In entry 4 the escape \a is followed by the word "a". C++ ends \a after its one letter, so the
// string is character 7, then "a ete prise". A hex escape would not work here, because \x07a would
// take the letter as one more digit.
constexpr const char* k006DFrench[] = {
    "\aJ'espere que Torvo va bien...",
    "\aJe suis toujours",
    "\acelle qu'on sauve.",
    "\aTa pierre",
    "\aa ete prise, hein.",
    "\aHein ? Qu'est-ce que c'est... ?",
    "\aJe vais t'aider !",
    "\aOu est ta famille ?",
    "\a......",
    "\aJe vois.",
    "\aTu as ete separe d'eux.",
    "\aCherchons-les ensemble !",
    "\aD'abord, allons",
    "\adans la jungle !",
};
constexpr const char* k006DSpanish[] = {
    "\aEspero que Torvo este bien...",
    "\aSiempre me",
    "\atienen que rescatar.",
    "\aTu gema",
    "\ate la quitaron, eh.",
    "\aEh? Que es esto...?",
    "\aYo te ayudare!",
    "\aDonde esta tu familia?",
    "\a......",
    "\aYa veo.",
    "\aTe separaste de ellos.",
    "\aBusquemoslos juntos!",
    "\aPrimero vamos",
    "\aa la jungla!",
};
// A translation may reword a line: here she relies on others, where the English has her being
// rescued. Only the number and order of the entries have to match.
constexpr const char* k006DGerman[] = {
    "\aHoffentlich geht es Torvo gut...",
    "\aIch verlasse mich",
    "\aimmer auf andere.",
    "\aDein Edelstein",
    "\awurde gestohlen, oder?",
    "\aNanu? Was ist das...?",
    "\aIch helfe dir!",
    "\aWo ist deine Familie?",
    "\a......",
    "\aVerstehe.",
    "\aDu hast sie verloren.",
    "\aSuchen wir sie zusammen!",
    "\aZuerst gehen wir",
    "\ain den Dschungel!",
};
constexpr Table k006D = {{k006DJapanese, k006DEnglish, k006DFrench, k006DSpanish, k006DGerman, nullptr}, 14};

constexpr const char* k006EJapanese[] = {
    "\aKono hashi, watareru kana...",
    "\aSukoshi kowai kamo.",
    "\a......",
    "\aKocchi de ii no?",
};
constexpr const char* k006EEnglish[] = {
    "\aCan we cross this bridge...",
    "\aIt looks a bit scary.",
    "\a......",
    "\aIs this the way?",
};
constexpr const char* k006EFrench[] = {
    "\aPeut-on traverser ce pont...",
    "\aIl fait un peu peur.",
    "\a......",
    "\aC'est par ici ?",
};
constexpr const char* k006ESpanish[] = {
    "\aPodremos cruzar este puente...",
    "\aDa un poco de miedo.",
    "\a......",
    "\aEs por aqui?",
};
constexpr const char* k006EGerman[] = {
    "\aKommen wir ueber diese Bruecke...",
    "\aSie sieht etwas unheimlich aus.",
    "\a......",
    "\aGeht es hier lang?",
};
constexpr Table k006E = {{k006EJapanese, k006EEnglish, k006EFrench, k006ESpanish, k006EGerman, nullptr}, 4};

// A single line still needs an array per language, because Table points to arrays of strings and
// not to the strings themselves.
constexpr const char* k006FJapanese[] = {
    "\aAno robotto wa...!",
};
constexpr const char* k006FEnglish[] = {
    "\aThat robot...!",
};
constexpr const char* k006FFrench[] = {
    "\aCe robot...!",
};
constexpr const char* k006FSpanish[] = {
    "\aEse robot...!",
};
constexpr const char* k006FGerman[] = {
    "\aDieser Roboter...!",
};
constexpr Table k006F = {{k006FJapanese, k006FEnglish, k006FFrench, k006FSpanish, k006FGerman, nullptr}, 1};

// Entries may share a source row, so count strings, not rows: these two rows hold five. Keep the
// comma after each one. Without it C++ joins two neighbouring literals into one entry, and the
// array falls short of the count in k0070.
constexpr const char* k0070Japanese[] = {
    "\aYokatta, buji datta ne.", "\aDemo kazoku wa inakatta.", "\aSou ka, anata wa yousai kara kita no ne.",
    "\aJa, yousai wo",           "\asagashite miyou!",
};
constexpr const char* k0070English[] = {
    "\aThank goodness, you're safe.",
    "\aBut your family wasn't there.",
    "\aI see, you came from the fortress.",
    "\aThen let's search",
    "\athe fortress!",
};
constexpr const char* k0070French[] = {
    "\aOuf, tu es sain et sauf.",
    "\aMais ta famille n'y etait pas.",
    "\aJe vois, tu viens de la forteresse.",
    "\aAlors fouillons",
    "\ala forteresse !",
};
constexpr const char* k0070Spanish[] = {
    "\aMenos mal, estas a salvo.", "\aPero tu familia no estaba.", "\aYa veo, vienes de la fortaleza.",
    "\aEntonces busquemos",        "\aen la fortaleza!",
};
constexpr const char* k0070German[] = {
    "\aZum Glueck bist du heil.",
    "\aAber deine Familie war nicht dort.",
    "\aAch so, du kamst aus der Festung.",
    "\aDann durchsuchen wir",
    "\adie Festung!",
};
constexpr Table k0070 = {{k0070Japanese, k0070English, k0070French, k0070Spanish, k0070German, nullptr}, 5};

constexpr const char* k0071Japanese[] = {
    "\aMite! Anata no kazoku yo!", "\aAa!", "\aShikkari shite!", "\aYurusanai...!", "\aEhhhi!",
};
constexpr const char* k0071English[] = {
    "\aLook! It's your family!", "\aOh no!", "\aHang in there!", "\aI won't forgive you...!", "\aTake that!",
};
constexpr const char* k0071French[] = {
    "\aRegarde ! C'est ta famille !",  "\aOh non !",    "\aTiens bon !",
    "\aJe ne te pardonnerai pas... !", "\aPrends ca !",
};
constexpr const char* k0071Spanish[] = {
    "\aMira! Es tu familia!", "\aOh no!", "\aAguanta!", "\aNo te lo perdonare...!", "\aToma!",
};
constexpr const char* k0071German[] = {
    "\aSieh mal! Deine Familie!",       "\aOh nein!",  "\aHalte durch!",
    "\aDas verzeihe ich dir nicht...!", "\aNimm das!",
};
constexpr Table k0071 = {{k0071Japanese, k0071English, k0071French, k0071Spanish, k0071German, nullptr}, 5};

// Entries 6 and 7 are one sentence. The others stand alone, nine in all.
constexpr const char* k0072Japanese[] = {
    "\aShikkari shite...",
    "\aOnegai...",
    "\aA! Ugoita!",
    "\aYokatta ne!",
    "\aKazoku to issho da ne!",
    "\aWatashi mo ganbaranakucha.",
    "\aItsu made mo Torvo ni",
    "\atayotte irarenai mon ne.",
    "\aYoshi! Ganbarou!",
};
constexpr const char* k0072English[] = {
    "\aCome on, wake up...",
    "\aPlease...",
    "\aAh! It moved!",
    "\aI'm so glad!",
    "\aYou're with your family!",
    "\aI have to do my best too.",
    "\aI can't rely on Torvo",
    "\aforever.",
    "\aAll right! I'll do my best!",
};
// The sentence of entries 6 and 7 is cut by French word order: "toujours" already stands in entry
// 6, while the English keeps "forever" for entry 7.
constexpr const char* k0072French[] = {
    "\aAllez, reveille-toi...",  "\aJe t'en prie...",         "\aAh ! Il a bouge !",
    "\aJe suis si contente !",   "\aTu es avec ta famille !", "\aJe dois faire de mon mieux, moi aussi.",
    "\aJe ne peux pas toujours", "\acompter sur Torvo.",      "\aAllez ! Je vais y arriver !",
};
constexpr const char* k0072Spanish[] = {
    "\aVamos, despierta...", "\aPor favor...",          "\aAh! Se ha movido!",
    "\aQue alegria!",        "\aEstas con tu familia!", "\aYo tambien tengo que esforzarme.",
    "\aNo puedo depender",   "\asiempre de Torvo.",     "\aVamos! Lo dare todo!",
};
constexpr const char* k0072German[] = {
    "\aKomm schon, wach auf...",     "\aBitte...",
    "\aAh! Er bewegt sich!",         "\aWie schoen!",
    "\aDu bist bei deiner Familie!", "\aIch muss mich auch anstrengen.",
    "\aIch kann mich nicht immer",   "\aauf Torvo verlassen.",
    "\aLos! Ich gebe mein Bestes!",
};
constexpr Table k0072 = {{k0072Japanese, k0072English, k0072French, k0072Spanish, k0072German, nullptr}, 9};

// The tables jump again, from 0x072 to 0x075. Events 0x073 and 0x074 have no subtitles here.
constexpr const char* k0075Japanese[] = {
    "\aTorvo! Tasukete!",
};
constexpr const char* k0075English[] = {
    "\aTorvo! Help!",
};
constexpr const char* k0075French[] = {
    "\aTorvo ! Au secours !",
};
constexpr const char* k0075Spanish[] = {
    "\aTorvo! Socorro!",
};
constexpr const char* k0075German[] = {
    "\aTorvo! Hilfe!",
};
constexpr Table k0075 = {{k0075Japanese, k0075English, k0075French, k0075Spanish, k0075German, nullptr}, 1};

// The one place that ties event numbers to tables: a new table stays unreachable until it has a
// case here. The tables are constants with static storage, so the pointer holds for the whole run
// and the caller frees nothing.
const Table* TableOf(int32_t event) {
    switch (event) {
    case 0x069:
        return &k0069;
    case 0x06A:
        return &k006A;
    case 0x06C:
        return &k006C;
    case 0x06D:
        return &k006D;
    case 0x06E:
        return &k006E;
    case 0x06F:
        return &k006F;
    case 0x070:
        return &k0070;
    case 0x071:
        return &k0071;
    case 0x072:
        return &k0072;
    case 0x075:
        return &k0075;
    // Reached by the gaps in the range (0x06B, 0x073, 0x074) as well as by numbers outside it.
    // Both public functions turn this null into their own empty answer.
    default:
        return nullptr;
    }
}

} // namespace

const char* GetLirraDeckLine(int32_t event, int32_t language, int32_t line) {
    const Table* t = TableOf(event);
    // The null test has to stay ahead of the line test, which reads t->lines. Negative numbers are
    // refused too, since both values are used as array indices.
    if (t == nullptr || language < 0 || language >= kTextLanguages || line < 0 || line >= t->lines)
        return nullptr;
    // Language 5 passes the range check above and finds its null slot here, so the array pointer
    // needs a test of its own before it is indexed.
    const char* const* lines = t->languages[language];
    return lines != nullptr ? lines[line] : nullptr;
}

// The count doesn't depend on the language. For event 0x069 it is 16 even in language 5, where
// each lookup gives null, so a loop over the lines must still expect null strings.
int32_t GetLirraDeckLineCount(int32_t event) {
    const Table* t = TableOf(event);
    return t != nullptr ? t->lines : 0;
}
