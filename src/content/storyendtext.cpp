/*
 * Supplies the spoken lines of a set of cutscenes in five languages, looked up by event number,
 * language and line index. The strings sit in one constant array per event and language, and a
 * table row ties an event's five arrays to the line count they share. Both public functions first
 * find the row by event number; one then checks the other two indices and returns a string, the
 * other returns the count. Nothing is built or changed at run time, so calls need no set-up and no
 * order, and a returned pointer stays valid for the life of the program without being freed.
 */
#include "content/storyendtext.h"

namespace {

// Both the length of each row's pointer array and the upper bound for the language argument.
// Raising it still compiles with the present rows, because omitted initialisers become null; a
// lookup in the new language would then pass the range check and read through a null pointer. Add
// the sixth array to every row in the same change.
constexpr int32_t kLanguages = 5;

// One event's text. The arrays lose their length when they are stored here as plain pointers, so
// the count is the only thing that keeps a lookup inside them, and one count serves all five
// languages.
struct EventText {
    int32_t event;
    // Must equal the number of strings in each of the five arrays, not just the Japanese one. Too
    // large a value lets a lookup read past the end of an array; too small a value hides the last
    // lines.
    int32_t count;
    // The position is the language number: 0 Japanese, 1 English, 2 French, 3 Spanish, 4 German.
    // The compiler can't notice two arrays given in the wrong order, since they have the same
    // type.
    const char* const* lines[kLanguages];
};

// Line n must say the same thing in all five arrays of an event, because callers pass one line
// index whatever the language. Index 11, for example, is the remark about Grauvik's robot in each
// of them. Adding, removing or moving a line here means doing the same in the four arrays below
// and, when the number changes, in the table's count of 14.
constexpr const char* k091Japanese[] = {
    "\aN... saidan ni modotte kita no ka.",
    "\aDou yatte koko ni?",
    "\aSou da... hoseki no kakera!",
    "\aKudaketa kakera wo",
    "\amoto ni modosanakereba.",
    "\aMada kanzen ja nai...",
    "\aMada kakera ga tarinai.",
    "\aNokori wo sagasanakereba!",
    "\aAre wa nan da?",
    "\aAno soratobu fune da!",
    "\aDemo dou yatte ano fune ni?",
    "\aAno robotto... Grauvik no te no mono da!",
    "\aAto wo tsukete miru ka.",
    "\aFune made annai shite morau ze.",
};
// Index 3 and index 4 are two halves of one sentence, "The broken pieces have to go back" and
// "where they belong." Each half is an entry of its own with its own leading \a, so they count as
// two lines, and the other languages split the sentence at the same place.
constexpr const char* k091English[] = {
    "\aHuh... I'm back at the altar.",
    "\aHow did I get here?",
    "\aThat's right... the pieces of the gem!",
    "\aThe broken pieces have to go back",
    "\awhere they belong.",
    "\aIt's still not whole...",
    "\aThere are still pieces missing.",
    "\aI have to find the rest!",
    "\aWhat's that up there?",
    "\aThat's the flying ship!",
    "\aBut how do I get up there?",
    "\aThat robot... it's one of Grauvik's!",
    "\aI'll follow it.",
    "\aIt will lead me to the ship.",
};
// The \a before each text is one control character (value 7), not a backslash and a letter. In
// "\aa leur place." the second a is therefore the first letter of the text. Don't rewrite the
// prefix as \x07: a hex escape takes in all hex digits that follow, so the a of this line, or the
// C of "\aComment", would become part of the number.
constexpr const char* k091French[] = {
    "\aHein... je suis de retour a l'autel.",
    "\aComment suis-je arrive ici ?",
    "\aC'est vrai... les fragments de la gemme !",
    "\aLes fragments brises doivent revenir",
    "\aa leur place.",
    "\aElle n'est toujours pas entiere...",
    "\aIl manque encore des fragments.",
    "\aJe dois trouver le reste !",
    "\aQu'est-ce que c'est, la-haut ?",
    "\aC'est le vaisseau volant !",
    "\aMais comment monter la-haut ?",
    "\aCe robot... c'est un de ceux de Grauvik !",
    "\aJe vais le suivre.",
    "\aIl me menera au vaisseau.",
};
// The strings hold plain ASCII only. Accents and the opening question and exclamation marks are
// left out, so "Como he llegado aqui?" is the form to follow when a line is added.
constexpr const char* k091Spanish[] = {
    "\aEh... he vuelto al altar.",
    "\aComo he llegado aqui?",
    "\aEs verdad... los pedazos de la gema!",
    "\aLos pedazos rotos deben volver",
    "\aa su sitio.",
    "\aTodavia no esta entera...",
    "\aAun faltan pedazos.",
    "\aTengo que encontrar el resto!",
    "\aQue es eso de alli arriba?",
    "\aEs la nave voladora!",
    "\aPero como subo hasta alli?",
    "\aEse robot... es uno de los de Grauvik!",
    "\aLo seguire.",
    "\aMe llevara a la nave.",
};
// German umlauts are spelled out with a following e, as in "muessen" and "fuehrt", which keeps
// these strings in ASCII as well.
constexpr const char* k091German[] = {
    "\aHm... ich bin wieder am Altar.",
    "\aWie bin ich hierher gekommen?",
    "\aRichtig... die Splitter des Edelsteins!",
    "\aDie Splitter muessen zurueck",
    "\aan ihren Platz.",
    "\aEr ist noch immer nicht ganz...",
    "\aEs fehlen noch Splitter.",
    "\aIch muss den Rest finden!",
    "\aWas ist das da oben?",
    "\aDas ist das fliegende Schiff!",
    "\aAber wie komme ich da hinauf?",
    "\aDieser Roboter... einer von Grauvik!",
    "\aIch folge ihm.",
    "\aEr fuehrt mich zum Schiff.",
};

// The digits in the array name are the event number in hexadecimal, matching the first field of
// the table row that uses it.
constexpr const char* k092Japanese[] = {
    "\aYappari. Yatsura no kichi ni mukatte iru.",
    "\aKichi ni oshikakete yaru ka.",
};
constexpr const char* k092English[] = {
    "\aI knew it. It's heading for their base.",
    "\aTime I paid that base a visit.",
};
constexpr const char* k092French[] = {
    "\aJe le savais. Il va vers leur base.",
    "\aIl est temps de rendre visite a cette base.",
};
constexpr const char* k092Spanish[] = {
    "\aLo sabia. Va hacia su base.",
    "\aEs hora de visitar esa base.",
};
constexpr const char* k092German[] = {
    "\aWusste ich's. Er geht zu ihrer Basis.",
    "\aZeit, der Basis einen Besuch abzustatten.",
};

// Event numbers aren't continuous: no row exists for 0x093, between the previous group and this
// one. Asking for it gives a count of 0 and null lines, which is why rows are found by comparing
// numbers and not by subtracting a base.
constexpr const char* k094Japanese[] = {
    "\aKondo wa damasarenai zo.",
    "\aHoseki no kakera wo kanjiru... koko ni aru.",
};
constexpr const char* k094English[] = {
    "\aI won't be fooled this time.",
    "\aI can feel the gem's pieces... they're here.",
};
constexpr const char* k094French[] = {
    "\aOn ne me trompera pas cette fois.",
    "\aJe sens les fragments... ils sont ici.",
};
constexpr const char* k094Spanish[] = {
    "\aEsta vez no me enganaran.",
    "\aSiento los pedazos... estan aqui.",
};
constexpr const char* k094German[] = {
    "\aDiesmal lasse ich mich nicht taeuschen.",
    "\aIch spuere die Splitter... sie sind hier.",
};

// Three entries, so the valid indices are 0 to 2. Index 2 is the cut-off cry, "Wha-?" in English,
// and index 3 gives null.
constexpr const char* k095Japanese[] = {
    "\aAtta! Saigo no kakera da!",
    "\aKore de hoseki wo moto ni modoseru.",
    "\aNa-?",
};
constexpr const char* k095English[] = {
    "\aFound it! The last piece!",
    "\aNow to restore the gem.",
    "\aWha-?",
};
constexpr const char* k095French[] = {
    "\aTrouve ! Le dernier fragment !",
    "\aMaintenant, restaurer la gemme.",
    "\aQuoi-?",
};
constexpr const char* k095Spanish[] = {
    "\aLo encontre! El ultimo pedazo!",
    "\aAhora a restaurar la gema.",
    "\aQue-?",
};
constexpr const char* k095German[] = {
    "\aGefunden! Der letzte Splitter!",
    "\aJetzt den Edelstein wiederherstellen.",
    "\aWas-?",
};

// The versions match in place and purpose but not word for word: index 0 speaks of the place in
// Japanese and of something happening again in English. Compare positions, not literal wording,
// when checking that the arrays still line up.
constexpr const char* k096Japanese[] = {
    "\aMata kono basho ka...",
    "\aIttai dou iu koto nan da?",
};
constexpr const char* k096English[] = {
    "\aIt happened again...",
    "\aWhat does all this mean?",
};
constexpr const char* k096French[] = {
    "\aCa recommence...",
    "\aQu'est-ce que tout cela veut dire ?",
};
constexpr const char* k096Spanish[] = {
    "\aHa vuelto a pasar...",
    "\aQue significa todo esto?",
};
constexpr const char* k096German[] = {
    "\aSchon wieder...",
    "\aWas hat das alles zu bedeuten?",
};

// Pauses and broken-off speech are written into the text as dots. Index 2, "My father... he...",
// is a single entry, so a pause inside a line doesn't add to the count of 7.
constexpr const char* k097Japanese[] = {
    "\aKoko de nani ga atta?",
    "\aTomerarenakatta...",
    "\aChichi wa... chichi wa...",
    "\aKonna koto ni naru to wa.",
    "\aSonna...!",
    "\aHoseki wa... asoko ni!",
    "\aMatte kure!",
};
constexpr const char* k097English[] = {
    "\aWhat happened here?",
    "\aI couldn't stop them...",
    "\aMy father... he...",
    "\aI never saw this coming.",
    "\aNo...!",
    "\aThe gem... over there!",
    "\aWait! Come back!",
};
constexpr const char* k097French[] = {
    "\aQue s'est-il passe ici ?",
    "\aJe n'ai pas pu les arreter...",
    "\aMon pere... il...",
    "\aJe n'avais pas prevu ca.",
    "\aNon... !",
    "\aLa gemme... la-bas !",
    "\aAttends ! Reviens !",
};
constexpr const char* k097Spanish[] = {
    "\aQue ha pasado aqui?",
    "\aNo pude detenerlos...",
    "\aMi padre... el...",
    "\aNunca lo vi venir.",
    "\aNo...!",
    "\aLa gema... alli!",
    "\aEspera! Vuelve!",
};
constexpr const char* k097German[] = {
    "\aWas ist hier passiert?",
    "\aIch konnte sie nicht aufhalten...",
    "\aMein Vater... er...",
    "\aDas habe ich nicht kommen sehen.",
    "\aNein...!",
    "\aDer Edelstein... dort drueben!",
    "\aWarte! Komm zurueck!",
};

// With a count of 2, the second and last line is index 1, "More like a nightmare." in English.
constexpr const char* k098Japanese[] = {
    "\aYume datta no ka?",
    "\aIya, akumu da na.",
};
constexpr const char* k098English[] = {
    "\aWas it all a dream?",
    "\aMore like a nightmare.",
};
constexpr const char* k098French[] = {
    "\aEtait-ce un reve ?",
    "\aPlutot un cauchemar.",
};
constexpr const char* k098Spanish[] = {
    "\aFue todo un sueno?",
    "\aMas bien una pesadilla.",
};
constexpr const char* k098German[] = {
    "\aWar das alles ein Traum?",
    "\aEher ein Albtraum.",
};

// Lines of more than one speaker share this list: index 1 calls out to Brudo, while index 5 is
// addressed to Torvo. The data records no speaker, so whoever shows line n has to know whose it
// is, and a changed order would put words in the wrong mouth without any error here.
constexpr const char* k099Japanese[] = {
    "\aGrauvik! Hoseki wo kaese!",
    "\aOi, Brudo!",
    "\aBuji datta ka!",
    "\aOboete oke!",
    "\aMate, Grauvik!",
    "\aIi sa, ore wa Torvo ni makaseru.",
    "\aAto wa tanomu.",
    "\aOre wa hoseki wo shima ni modosanakereba.",
    "\aNani?! Omae wa!",
    "\aIchido taoshita hazu da!",
    "\aMou jama wa sasenai!",
};
constexpr const char* k099English[] = {
    "\aGrauvik! Give back the gem!",
    "\aHey, Brudo!",
    "\aGood to see you in one piece!",
    "\aI'll be back, you pests!",
    "\aWait, Grauvik!",
    "\aFine, go after him, Torvo.",
    "\aHe's your problem now.",
    "\aI have to take the gem back to the island.",
    "\aWhat?! You again?",
    "\aI beat you once already!",
    "\aNothing will stop me now!",
};
constexpr const char* k099French[] = {
    "\aGrauvik ! Rends-moi la gemme !",
    "\aHe, Brudo !",
    "\aContent de te voir entier !",
    "\aJe reviendrai, sales gosses !",
    "\aAttends, Grauvik !",
    "\aBon, poursuis-le, Torvo.",
    "\aC'est ton affaire maintenant.",
    "\aJe dois ramener la gemme sur l'ile.",
    "\aQuoi ?! Encore toi ?",
    "\aJe t'ai deja battu !",
    "\aRien ne m'arretera !",
};
// Laid out two strings to a row and read across, so index 1 is "Eh, Brudo!" and index 2 starts the
// second row. Count the strings, not the rows: six rows hold the 11 entries. Keep the comma
// between neighbours, because adjacent string literals are joined into one; a lost comma would
// leave 10 entries, shift the later lines down by one and put index 10 past the end.
constexpr const char* k099Spanish[] = {
    "\aGrauvik! Devuelve la gema!", "\aEh, Brudo!",
    "\aMe alegro de verte entero!", "\aVolvere, pesados!",
    "\aEspera, Grauvik!",           "\aVale, persiguelo tu, Torvo.",
    "\aAhora es cosa tuya.",        "\aDebo llevar la gema a la isla.",
    "\aQue?! Tu otra vez?",         "\aYa te venci una vez!",
    "\aNada me detendra ahora!",
};
constexpr const char* k099German[] = {
    "\aGrauvik! Gib den Edelstein zurueck!",
    "\aHe, Brudo!",
    "\aSchoen, dich heil zu sehen!",
    "\aIch komme wieder, ihr Plagen!",
    "\aWarte, Grauvik!",
    "\aGut, jag du ihn, Torvo.",
    "\aJetzt ist er dein Problem.",
    "\aIch muss den Edelstein zur Insel bringen.",
    "\aWas?! Du schon wieder?",
    "\aIch habe dich schon einmal besiegt!",
    "\aNichts haelt mich jetzt auf!",
};

// From here some names have a hexadecimal letter directly before the language: this is 09A
// followed by Japanese. Likewise k09FFrench, further down, is event 0x09F in French.
constexpr const char* k09AJapanese[] = {
    "\aKore de kakera wa zenbu da.",
    "\aDemo ano kaibutsu wa nan datta n da?",
    "\aNan da, are wa?!",
    "\aUwaa!",
};
constexpr const char* k09AEnglish[] = {
    "\aI have all the pieces now.",
    "\aBut what was that monster?",
    "\aWhat is that?!",
    "\aWhoa!",
};
constexpr const char* k09AFrench[] = {
    "\aJ'ai tous les fragments.",
    "\aMais quel etait ce monstre ?",
    "\aQu'est-ce que c'est ?!",
    "\aOh !",
};
constexpr const char* k09ASpanish[] = {
    "\aYa tengo todos los pedazos.",
    "\aPero que era ese monstruo?",
    "\aQue es eso?!",
    "\aUau!",
};
constexpr const char* k09AGerman[] = {
    "\aJetzt habe ich alle Splitter.",
    "\aAber was war das fuer ein Ungeheuer?",
    "\aWas ist das?!",
    "\aWow!",
};

constexpr const char* k09BJapanese[] = {
    "\aYatsu mo owari da.",
    "\aSaa, hoseki wo",
    "\ashima ni kaesanakereba.",
};
constexpr const char* k09BEnglish[] = {
    "\aIt's over for him.",
    "\aNow I must bring the gem home",
    "\ato my island.",
};
constexpr const char* k09BFrench[] = {
    "\aC'en est fini de lui.",
    "\aJe dois ramener la gemme",
    "\asur mon ile.",
};
constexpr const char* k09BSpanish[] = {
    "\aSe acabo para el.",
    "\aAhora debo llevar la gema",
    "\aa mi isla.",
};
constexpr const char* k09BGerman[] = {
    "\aMit ihm ist es aus.",
    "\aJetzt muss ich den Edelstein",
    "\aauf meine Insel bringen.",
};

// The number before this one, 0x09C, has no row, and neither has 0x09E after it.
constexpr const char* k09DJapanese[] = {
    "\aKore de moto doori da.",
    "\aHoseki mo shima mo moto ni modotta.",
};
constexpr const char* k09DEnglish[] = {
    "\aAll is well again.",
    "\aThe gem is whole, and the island with it.",
};
constexpr const char* k09DFrench[] = {
    "\aTout va bien a nouveau.",
    "\aLa gemme est entiere, et l'ile aussi.",
};
constexpr const char* k09DSpanish[] = {
    "\aTodo vuelve a estar bien.",
    "\aLa gema esta entera, y la isla tambien.",
};
constexpr const char* k09DGerman[] = {
    "\aAlles ist wieder gut.",
    "\aDer Edelstein ist ganz, und die Insel mit ihm.",
};

// Five entries, each a full sentence, so the last valid index is 4.
constexpr const char* k09FJapanese[] = {
    "\aOre wa kono hoseki wo mamoritsuzukeru.",
    "\aSubete moto doori.",
    "\aSubete wo shitta wake ja nai ga...",
    "\aSore de ii no kamo na.",
    "\aAa... shizuka da.",
};
constexpr const char* k09FEnglish[] = {
    "\aI will guard this gem forever.",
    "\aEverything is as it was.",
    "\aI still don't know the whole story...",
    "\aMaybe it's better that way.",
    "\aYes... it's peaceful here.",
};
constexpr const char* k09FFrench[] = {
    "\aJe garderai cette gemme pour toujours.",
    "\aTout est comme avant.",
    "\aJe ne connais pas toute l'histoire...",
    "\aC'est peut-etre mieux ainsi.",
    "\aOui... c'est paisible ici.",
};
constexpr const char* k09FSpanish[] = {
    "\aProtegere esta gema para siempre.",
    "\aTodo esta como antes.",
    "\aAun no conozco toda la historia...",
    "\aQuiza sea mejor asi.",
    "\aSi... aqui hay paz.",
};
constexpr const char* k09FGerman[] = {
    "\aIch werde diesen Edelstein fuer immer hueten.",
    "\aAlles ist wie frueher.",
    "\aIch kenne nicht die ganze Geschichte...",
    "\aVielleicht ist es besser so.",
    "\aJa... hier ist es friedlich.",
};

// The number follows 0x09F directly, since the numbers are hexadecimal: 0x09F is 159 and 0x0A0 is
// 160.
constexpr const char* k0A0Japanese[] = {
    "\aGrauvik!",
    "\aNani wo motte iru?",
    "\aAre wa hoseki no kakera ni chigainai!",
    "\aOi! Mate!",
};
constexpr const char* k0A0English[] = {
    "\aGrauvik!",
    "\aWhat's he carrying?",
    "\aThat must be a piece of the gem!",
    "\aHey! Stop right there!",
};
constexpr const char* k0A0French[] = {
    "\aGrauvik !",
    "\aQue porte-t-il ?",
    "\aCe doit etre un fragment de la gemme !",
    "\aHe ! Arrete-toi !",
};
constexpr const char* k0A0Spanish[] = {
    "\aGrauvik!",
    "\aQue lleva?",
    "\aDebe de ser un pedazo de la gema!",
    "\aEh! Alto ahi!",
};
constexpr const char* k0A0German[] = {
    "\aGrauvik!",
    "\aWas traegt er da?",
    "\aDas muss ein Splitter des Edelsteins sein!",
    "\aHe! Bleib stehen!",
};

// The numbers jump here from 0x0A0 to 0x0C0. The gap costs nothing, as the table stores only the
// events that have text.
constexpr const char* k0C0Japanese[] = {
    "\aAtarashii buusutaa da na.",
    "\aFune no kouhou e ike.",
    "\aIsoge!",
};
constexpr const char* k0C0English[] = {
    "\aA new booster, I see.",
    "\aReport to the rear of the ship.",
    "\aHurry!",
};
constexpr const char* k0C0French[] = {
    "\aUn nouveau propulseur, je vois.",
    "\aPresente-toi a l'arriere du vaisseau.",
    "\aDepeche-toi !",
};
constexpr const char* k0C0Spanish[] = {
    "\aUn propulsor nuevo, ya veo.",
    "\aPresentate en la popa de la nave.",
    "\aDate prisa!",
};
constexpr const char* k0C0German[] = {
    "\aEin neuer Booster, wie ich sehe.",
    "\aMelde dich am Heck des Schiffes.",
    "\aBeeil dich!",
};

// A question and its answer are separate entries: index 0 asks for orders and index 1 gives them.
// A line inserted between them moves all later indices up by one.
constexpr const char* k0C1Japanese[] = {
    "\aQ408, toutyaku. Meirei wo.",
    "\aShinnyuusha wo hakai seyo!",
    "\aNani wo shite iru! Yare!",
    "\aRyoukai.",
    "\aTanomu zo!",
};
constexpr const char* k0C1English[] = {
    "\aQ408 reporting. Orders?",       "\aDestroy these intruders!",
    "\aWhat are you waiting for? Go!", "\aUnderstood.",
    "\aI'm counting on you!",
};
// Four strings stand on the first row and one on the second, which still makes the 5 entries that
// the table promises.
constexpr const char* k0C1French[] = {
    "\aQ408 au rapport. Vos ordres ?", "\aDetruis ces intrus !", "\aQu'attends-tu ? Vas-y !", "\aCompris.",
    "\aJe compte sur toi !",
};
constexpr const char* k0C1Spanish[] = {
    "\aQ408 presente. Ordenes?", "\aDestruye a estos intrusos!", "\aA que esperas? Vamos!", "\aEntendido.",
    "\aCuento contigo!",
};
constexpr const char* k0C1German[] = {
    "\aQ408 meldet sich. Befehle?", "\aVernichte diese Eindringlinge!",
    "\aWorauf wartest du? Los!",    "\aVerstanden.",
    "\aIch zaehle auf dich!",
};

// The longest list, with 20 entries and indices 0 to 19. Some lines are easy to confuse when
// editing: index 1 and index 4 are both just Lirra's name, once as a cry and once quietly, and
// index 13 and index 17 both ask the listener to leave Grauvik. They are separate lines and none
// can be dropped as a repeat without moving the rest.
constexpr const char* k0C2Japanese[] = {
    "\aYamete! Onegai!",
    "\aLirra?!",
    "\aAnata wa warui hito ja nai.",
    "\aWatashi no koto, oboete nai?",
    "\aLirra...",
    "\aDou natte n da?",
    "\aYousai ga shizunde iku!",
    "\aWakareyou! Kipo, Lirra wo tanomu!",
    "\aTorvo wa?",
    "\aOre wa Grauvik wo tomeru.",
    "\aNani ga atte mo!",
    "\aArigatou, Torvo.",
    "\aTetsu no tomodachi, koko wa abunai wa.",
    "\aGrauvik kara hanarete, issho ni kite.",
    "\aNaze tasukeru?",
    "\aTomodachi ni naretara tte itta desho?",
    "\aKono ko mo anata no koto wo omotteru.",
    "\aGrauvik kara hanarete.",
    "\aLirra, hayaku!",
    "\aSayounara! Ki wo tsukete!",
};
constexpr const char* k0C2English[] = {
    "\aStop! Please stop!",
    "\aLirra?!",
    "\aI know you're not bad.",
    "\aDon't you remember me?",
    "\aLirra...",
    "\aWhat's going on here?",
    "\aThe fortress is sinking!",
    "\aSplit up! Kipo, take Lirra!",
    "\aWhat about you?",
    "\aI'm going to stop Grauvik.",
    "\aWhatever it takes!",
    "\aThank you, Torvo.",
    "\aMy metal friend, it's dangerous here.",
    "\aLeave Grauvik and come with us.",
    "\aWhy do you help me?",
    "\aI said we'd be friends, didn't I?",
    "\aThe little bird wishes you well too.",
    "\aYou should leave Grauvik.",
    "\aLirra, come on!",
    "\aGoodbye! Take care!",
};
constexpr const char* k0C2French[] = {
    "\aArrete ! Je t'en prie !",
    "\aLirra ?!",
    "\aJe sais que tu n'es pas mechant.",
    "\aTu ne te souviens pas de moi ?",
    "\aLirra...",
    "\aQu'est-ce qui se passe ?",
    "\aLa forteresse coule !",
    "\aSeparons-nous ! Kipo, emmene Lirra !",
    "\aEt toi ?",
    "\aJe vais arreter Grauvik.",
    "\aCoute que coute !",
    "\aMerci, Torvo.",
    "\aMon ami de metal, c'est dangereux ici.",
    "\aQuitte Grauvik et viens avec nous.",
    "\aPourquoi m'aides-tu ?",
    "\aJ'avais dit qu'on serait amis, non ?",
    "\aLe petit oiseau te veut du bien aussi.",
    "\aTu devrais quitter Grauvik.",
    "\aLirra, viens !",
    "\aAu revoir ! Prends soin de toi !",
};
constexpr const char* k0C2Spanish[] = {
    "\aPara! Por favor!",
    "\aLirra?!",
    "\aSe que no eres malo.",
    "\aNo te acuerdas de mi?",
    "\aLirra...",
    "\aQue esta pasando?",
    "\aLa fortaleza se hunde!",
    "\aSeparemonos! Kipo, llevate a Lirra!",
    "\aY tu?",
    "\aVoy a detener a Grauvik.",
    "\aCueste lo que cueste!",
    "\aGracias, Torvo.",
    "\aAmigo de metal, aqui es peligroso.",
    "\aDeja a Grauvik y ven con nosotros.",
    "\aPor que me ayudas?",
    "\aDije que seriamos amigos, no?",
    "\aEl pajarito tambien te desea lo mejor.",
    "\aDeberias dejar a Grauvik.",
    "\aLirra, vamos!",
    "\aAdios! Cuidate!",
};
// Wording may differ in form as long as the slot is kept: index 15 is a plain statement here,
// where the other four languages end the line as a question.
constexpr const char* k0C2German[] = {
    "\aHoer auf! Bitte!",
    "\aLirra?!",
    "\aIch weiss, dass du nicht boese bist.",
    "\aErinnerst du dich nicht an mich?",
    "\aLirra...",
    "\aWas ist hier los?",
    "\aDie Festung sinkt!",
    "\aTrennen wir uns! Kipo, nimm Lirra!",
    "\aUnd du?",
    "\aIch halte Grauvik auf.",
    "\aKoste es, was es wolle!",
    "\aDanke, Torvo.",
    "\aMein Freund aus Metall, hier ist es gefaehrlich.",
    "\aVerlass Grauvik und komm mit uns.",
    "\aWarum hilfst du mir?",
    "\aIch sagte doch, wir waeren Freunde.",
    "\aDer kleine Vogel wuenscht dir auch Gutes.",
    "\aDu solltest Grauvik verlassen.",
    "\aLirra, komm!",
    "\aLeb wohl! Pass auf dich auf!",
};

// Three entries in each language, the same number as the next group, so the compiler and the
// counts would not reveal it if arrays of the two events were swapped in the table.
constexpr const char* k0C3Japanese[] = {
    "\aMasutaa kara Grauvik wo sakujo.",
    "\aShiriizu no nakama... tomodachi.",
    "\aTasukenakereba.",
};
constexpr const char* k0C3English[] = {
    "\aGrauvik deleted from the list of masters.",
    "\aMy series... they are my friends.",
    "\aI must save them.",
};
constexpr const char* k0C3French[] = {
    "\aGrauvik efface de la liste des maitres.",
    "\aMa serie... ce sont mes amis.",
    "\aJe dois les sauver.",
};
constexpr const char* k0C3Spanish[] = {
    "\aGrauvik borrado de la lista de amos.",
    "\aMi serie... son mis amigos.",
    "\aDebo salvarlos.",
};
constexpr const char* k0C3German[] = {
    "\aGrauvik aus der Liste der Meister geloescht.",
    "\aMeine Serie... sie sind meine Freunde.",
    "\aIch muss sie retten.",
};

// The table has no 0x0C4, so this group follows 0x0C3 directly.
constexpr const char* k0C5Japanese[] = {
    "\aShiriizu, futatai kyuushutsu.",
    "\aNokori futatai, mihakken.",
    "\aOsoraku... yousai no naka.",
};
constexpr const char* k0C5English[] = {
    "\aTwo of the series rescued.",
    "\aTwo more not yet found.",
    "\aPerhaps... aboard the fortress.",
};
constexpr const char* k0C5French[] = {
    "\aDeux de la serie sauves.",
    "\aDeux autres pas encore trouves.",
    "\aPeut-etre... a bord de la forteresse.",
};
constexpr const char* k0C5Spanish[] = {
    "\aDos de la serie rescatados.",
    "\aOtros dos aun sin encontrar.",
    "\aQuiza... a bordo de la fortaleza.",
};
constexpr const char* k0C5German[] = {
    "\aZwei der Serie gerettet.",
    "\aZwei weitere noch nicht gefunden.",
    "\aVielleicht... an Bord der Festung.",
};

// One row per event: number, shared line count, then the arrays in language order. The counts are
// typed by hand and nothing compares them with the arrays, so an edit to a list must be carried
// over here. The rows are in ascending order for the reader only; the search doesn't depend on it.
// The table has to stay below the arrays, because its initialisers name them.
constexpr EventText kTexts[] = {
    {0x091, 14, {k091Japanese, k091English, k091French, k091Spanish, k091German}},
    {0x092, 2, {k092Japanese, k092English, k092French, k092Spanish, k092German}},
    {0x094, 2, {k094Japanese, k094English, k094French, k094Spanish, k094German}},
    {0x095, 3, {k095Japanese, k095English, k095French, k095Spanish, k095German}},
    {0x096, 2, {k096Japanese, k096English, k096French, k096Spanish, k096German}},
    {0x097, 7, {k097Japanese, k097English, k097French, k097Spanish, k097German}},
    {0x098, 2, {k098Japanese, k098English, k098French, k098Spanish, k098German}},
    {0x099, 11, {k099Japanese, k099English, k099French, k099Spanish, k099German}},
    {0x09A, 4, {k09AJapanese, k09AEnglish, k09AFrench, k09ASpanish, k09AGerman}},
    {0x09B, 3, {k09BJapanese, k09BEnglish, k09BFrench, k09BSpanish, k09BGerman}},
    {0x09D, 2, {k09DJapanese, k09DEnglish, k09DFrench, k09DSpanish, k09DGerman}},
    {0x09F, 5, {k09FJapanese, k09FEnglish, k09FFrench, k09FSpanish, k09FGerman}},
    {0x0A0, 4, {k0A0Japanese, k0A0English, k0A0French, k0A0Spanish, k0A0German}},
    {0x0C0, 3, {k0C0Japanese, k0C0English, k0C0French, k0C0Spanish, k0C0German}},
    {0x0C1, 5, {k0C1Japanese, k0C1English, k0C1French, k0C1Spanish, k0C1German}},
    {0x0C2, 20, {k0C2Japanese, k0C2English, k0C2French, k0C2Spanish, k0C2German}},
    {0x0C3, 3, {k0C3Japanese, k0C3English, k0C3French, k0C3Spanish, k0C3German}},
    {0x0C5, 3, {k0C5Japanese, k0C5English, k0C5French, k0C5Spanish, k0C5German}},
};

// Gives the row of an event, or null when it has none. The pointer leads into the constant table,
// so it can be kept but not written through.
const EventText* Find(int32_t event) {
    // Runs from the first row and stops at the first match, so a second row with the same number
    // would never be reached. The reference matters: the address returned is that of the table's
    // own row, where a copy would be gone after the loop.
    for (const EventText& t : kTexts)
        if (t.event == event) return &t;
    // An unknown number is an ordinary result that both callers handle: one turns it into a null
    // line, the other into a count of 0.
    return nullptr;
}

} // namespace

const char* StoryEndLine(int32_t event, int32_t language, int32_t line) {
    const EventText* t = Find(event);
    // The null test has to come first, since the last test reads the row's count and || stops at
    // the first true condition. The arguments are signed, so values below zero are refused
    // separately; they would otherwise index before the start of an array.
    if (t == nullptr || language < 0 || language >= kLanguages || line < 0 || line >= t->count)
        return nullptr;
    // Language picks the array and line picks the string within it. Both indices are known to be
    // in range here, provided the row's count matches its arrays.
    return t->lines[language][line];
}

// The number of lines of an event, the same for all languages, which is why no language is asked
// for. Valid line indices run from 0 to one less than the result: 20 for event 0x0C2 means 0 to
// 19. A positive count says nothing about the caller's language number, so a line can still come
// back null if that is out of range.
int32_t StoryEndLineCount(int32_t event) {
    const EventText* t = Find(event);
    // An event without text counts as 0 lines, so a loop up to the count simply doesn't run and
    // needs no separate check for an unknown event.
    return t != nullptr ? t->count : 0;
}
