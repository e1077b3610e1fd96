/*
 * Answers two queries about cutscene dialogue: the text of one line, given an event number, a
 * language and a line index, and how many lines an event has. The text sits in constant arrays,
 * one per event and language, and kTexts ties the five arrays of an event to its number and shared
 * line count. Both public functions first go through Find, a linear search of that table, and the
 * text query then checks its indices against the entry before it reads. Nothing is allocated or
 * changed at run time, so calls may come in any order and the returned pointers stay valid for the
 * life of the process. A caller walks an event by taking the count first and then asking for each
 * index below it, since a null text can occur in the middle of an event.
 */
#include "content/brudoeventtext.h"

#include <iterator>

namespace {
// Sizes the pointer array in EventText and bounds the language argument, so valid languages are 0
// to 4. Raising it without adding a sixth array to each row of kTexts would leave null pointers
// there, which the lookup would then index.
constexpr int32_t kLanguages = 5;

// One event's dialogue. The row holds pointers to arrays defined above the table, not copies, and
// the arrays' own lengths are lost when they become pointers, so count is all that the lookup has
// to bound a line index.
struct EventText {
    // The search key, compared for exact equality. The hexadecimal part of the array names follows
    // it: k0080English belongs to 0x080 and k008EEnglish to 0x08E.
    int32_t event;
    // The number of slots in each of the five arrays, with null slots included. It must not exceed
    // the length of the shortest one, because the same bound is used for whichever language is
    // asked for.
    int32_t count;
    // Indexed by language first, then by line. The order is Japanese 0, English 1, French 2,
    // Spanish 3, German 4, and it is fixed only by the order of the names in each kTexts row, so
    // the numbers that callers pass have to agree with it.
    const char* const* lines[kLanguages];
};

// Slots 1, 3 and 5 are null because the Japanese says in one line what the other languages spread
// over two: slot 0 holds the whole sentence that English splits between slots 0 and 1. The nulls
// keep the later lines in step, so that slot 7 is the startled cry in all five languages. Dropping
// them would shift the rest of the scene and leave 18 entries under a count of 21.
constexpr const char* k0080Japanese[] = {
    "\007Ichizoku no tsutome... ooki na hoseki o mamoru koto.",
    nullptr,
    "\007Kono shima de, zutto hitori de.",
    nullptr,
    "\007Sore ga ore no yakume da.",
    nullptr,
    "\007...",
    "\007Nan da!?",
    "\007Nani ga okotta?",
    "\007Hikari ga...",
    "\007Hoseki ga kowareta!",
    "\007Omae ga yatta no ka!",
    "\007Yurusanai zo!",
    "\007Uwaa!",
    "\007Hikyou da zo!",
    "\007Mate!",
    "\007Nigeru na!",
    "\007Kore wa!?",
    "\007Shima ga... ochite iku!",
    "\007Hoseki ga nakereba,",
    "\007shima wa umi ni shizunde shimau!",
};
// Slot n here stands at the same point of the scene as slot n in the other four arrays. A line
// that is added, removed or split must therefore change all five arrays and the count in kTexts
// together. Slots 19 and 20 are one sentence cut in two, so they have to stay next to each other.
constexpr const char* k0080English[] = {
    "\007My duty, the same as all my life...",
    "\007to guard the great gem.",
    "\007Here on this island, alone.",
    "\007No one else comes here.",
    "\007That is what I am here for.",
    "\007And I will not fail it.",
    "\007...",
    "\007What!?",
    "\007What happened?",
    "\007That light...",
    "\007The gem... it is broken!",
    "\007Did you do this?",
    "\007You will pay for it!",
    "\007Aaagh!",
    "\007That was not fair!",
    "\007Wait!",
    "\007Come back here!",
    "\007What is this!?",
    "\007The island... it is falling!",
    "\007Without the gem,",
    "\007the island will sink into the sea!",
};
// The text is plain ASCII: accents are left out, as in "ile" and "passe", so one byte is one
// character. The space before "!" and "?" is an ordinary space, which code that breaks text at
// spaces would treat like any other.
constexpr const char* k0080French[] = {
    "\007Mon devoir, depuis toujours...",
    "\007garder la grande gemme.",
    "\007Ici, sur cette ile, seul.",
    "\007Personne d'autre ne vient ici.",
    "\007C'est pour cela que je suis ici.",
    "\007Et je n'y faillirai pas.",
    "\007...",
    "\007Quoi !?",
    "\007Que s'est-il passe ?",
    "\007Cette lumiere...",
    "\007La gemme... elle est brisee !",
    "\007C'est toi qui as fait ca ?",
    "\007Tu vas me le payer !",
    "\007Aaah !",
    "\007Ce n'etait pas loyal !",
    "\007Attends !",
    "\007Reviens ici !",
    "\007Qu'est-ce que c'est !?",
    "\007L'ile... elle tombe !",
    "\007Sans la gemme,",
    "\007l'ile va sombrer dans la mer !",
};
// Spanish follows the same ASCII rule, without accents, tildes or the opening question and
// exclamation marks. New lines should keep to it, since an accented letter in UTF-8 would take two
// bytes and end the match between bytes and characters.
constexpr const char* k0080Spanish[] = {
    "\007Mi deber, el de toda mi vida...",
    "\007guardar la gran gema.",
    "\007Aqui, en esta isla, solo.",
    "\007Nadie mas viene aqui.",
    "\007Para eso estoy aqui.",
    "\007Y no fallare.",
    "\007...",
    "\007Que!?",
    "\007Que ha pasado?",
    "\007Esa luz...",
    "\007La gema... esta rota!",
    "\007Has sido tu?",
    "\007Me las pagaras!",
    "\007Aaah!",
    "\007Eso no ha sido justo!",
    "\007Espera!",
    "\007Vuelve aqui!",
    "\007Que es esto!?",
    "\007La isla... esta cayendo!",
    "\007Sin la gema,",
    "\007la isla se hundira en el mar!",
};
// German writes its umlauts and sharp s as letter pairs, as in "hueten", "grossen" and "buessen",
// which lengthens some words by a character compared with their usual spelling.
constexpr const char* k0080German[] = {
    "\007Meine Pflicht, mein Leben lang...",
    "\007den grossen Edelstein zu hueten.",
    "\007Hier auf dieser Insel, allein.",
    "\007Niemand sonst kommt hierher.",
    "\007Dafuer bin ich hier.",
    "\007Und ich werde nicht versagen.",
    "\007...",
    "\007Was!?",
    "\007Was ist passiert?",
    "\007Dieses Licht...",
    "\007Der Stein... er ist zerbrochen!",
    "\007Warst du das?",
    "\007Das wirst du buessen!",
    "\007Aaah!",
    "\007Das war nicht fair!",
    "\007Warte!",
    "\007Komm zurueck!",
    "\007Was ist das!?",
    "\007Die Insel... sie sinkt!",
    "\007Ohne den Stein",
    "\007versinkt die Insel im Meer!",
};
// Five slots, of which 1 and 3 are null. How many strings share a source row has no meaning here:
// the index counts the entries separated by commas, so the closing line is slot 4 in this array as
// in the other four.
constexpr const char* k0082Japanese[] = {
    "\007Chirabatta hoseki no kakera o",    nullptr, "\007Kantan ni wa ikanai ga...", nullptr,
    "\007Sagaseru tokoro wa zenbu sagasu!",
};
constexpr const char* k0082English[] = {
    "\007I have to find the missing",    "\007pieces of the gem.",
    "\007It will not be easy...",        "\007they flew everywhere.",
    "\007I will search wherever I can!",
};
constexpr const char* k0082French[] = {
    "\007Je dois retrouver les morceaux",     "\007perdus de la gemme.",
    "\007Ce ne sera pas facile...",           "\007ils ont vole partout.",
    "\007Je chercherai partout ou je peux !",
};
// The commas matter more than they seem to. Two neighbouring literals without one between them are
// joined into a single string, which would still compile but leave four entries here. Slot 4 would
// then lie past the end, while the count of 5 in kTexts still lets it be read.
constexpr const char* k0082Spanish[] = {
    "\007Tengo que encontrar los trozos", "\007perdidos de la gema.", "\007No sera facil...",
    "\007volaron por todas partes.",      "\007Buscare donde pueda!",
};
constexpr const char* k0082German[] = {
    "\007Ich muss die fehlenden Stuecke",   "\007des Steins finden.",
    "\007Das wird nicht leicht...",         "\007sie flogen ueberallhin.",
    "\007Ich suche ueberall, wo ich kann!",
};
// No slot is null in this event, so the Japanese lines match the others one to one.
constexpr const char* k0084Japanese[] = {
    "\007Koko wa doko da?",
    "\007Konna basho wa shiranai...",
    "\007Demo, nanika natsukashii.",
    "\007Fushigi da na.",
};
constexpr const char* k0084English[] = {
    "\007Where am I?",
    "\007I do not remember this place...",
    "\007Yet something about it is familiar.",
    "\007How very strange.",
};
constexpr const char* k0084French[] = {
    "\007Ou suis-je ?",
    "\007Je ne connais pas cet endroit...",
    "\007Pourtant, il me semble familier.",
    "\007Comme c'est etrange.",
};
constexpr const char* k0084Spanish[] = {
    "\007Donde estoy?",
    "\007No recuerdo este lugar...",
    "\007Pero algo me resulta familiar.",
    "\007Que extrano.",
};
constexpr const char* k0084German[] = {
    "\007Wo bin ich?",
    "\007Diesen Ort kenne ich nicht...",
    "\007Und doch kommt er mir bekannt vor.",
    "\007Wie seltsam.",
};
// The lines belong to more than one voice, but the data has no field for the speaker. Whatever
// pairs a line with a character can do so only by its index, which is one more reason to keep the
// order of the slots.
constexpr const char* k0085Japanese[] = {
    "\007Otousan, yamete!",
    "\007Nanatsu no hoseki wa ichizoku ni hitsuyou da.",
    "\007Subete wa tami no tame da.",
    "\007Dou sureba wakatte kureru no?",
    "\007Hoka no kuni o osotte ubau nante...",
    "\007Sore ga heiwa e no michi no hazu ga nai!",
    "\007Hito no taisetsu na mono o ubau kenri wa nai!",
    "\007Onegai, otousan!",
};
// The leading byte is written as an octal escape, which ends after three digits at most. A
// hexadecimal escape would not end there: in "\x07Father" the letters F and a are hexadecimal
// digits too and would be taken into the escape. The three-digit form lets any letter or digit
// follow.
constexpr const char* k0085English[] = {
    "\007Father, please stop!",
    "\007The seven gems are vital to our tribe.",
    "\007It is for the good of our people.",
    "\007How can I make you understand?",
    "\007Attacking other lands and stealing...",
    "\007That cannot be the way to peace!",
    "\007No one may take what others hold sacred!",
    "\007Please, Father!",
};
constexpr const char* k0085French[] = {
    "\007Pere, arrete, je t'en prie !",
    "\007Les sept gemmes sont vitales pour la tribu.",
    "\007C'est pour le bien de notre peuple.",
    "\007Comment te faire comprendre ?",
    "\007Attaquer d'autres terres, voler...",
    "\007Ce ne peut etre la voie de la paix !",
    "\007Nul n'a le droit de prendre ce qui est sacre !",
    "\007Je t'en supplie, pere !",
};
constexpr const char* k0085Spanish[] = {
    "\007Padre, detente, por favor!",
    "\007Las siete gemas son vitales para la tribu.",
    "\007Es por el bien de nuestro pueblo.",
    "\007Como puedo hacer que lo entiendas?",
    "\007Atacar otras tierras y robar...",
    "\007Ese no puede ser el camino a la paz!",
    "\007Nadie puede tomar lo que otros veneran!",
    "\007Por favor, padre!",
};
constexpr const char* k0085German[] = {
    "\007Vater, bitte hoer auf!",
    "\007Die sieben Steine sind lebenswichtig fuer uns.",
    "\007Es ist zum Wohl unseres Volkes.",
    "\007Wie kann ich es dir begreiflich machen?",
    "\007Andere Laender angreifen und stehlen...",
    "\007Das kann nicht der Weg zum Frieden sein!",
    "\007Niemand darf nehmen, was anderen heilig ist!",
    "\007Bitte, Vater!",
};
// With three lines the valid indices are 0 to 2, and index 3 gives null just as an unknown event
// does.
constexpr const char* k0086Japanese[] = {
    "\007Koko wa... doko da?",
    "\007Quembry ni modotte iru!",
    "\007Ittai nani ga okite iru n da?",
};
constexpr const char* k0086English[] = {
    "\007Where am I now?",
    "\007I am back in Quembry!",
    "\007What is going on?",
};
constexpr const char* k0086French[] = {
    "\007Ou suis-je, maintenant ?",
    "\007Je suis revenu a Quembry !",
    "\007Que se passe-t-il ?",
};
constexpr const char* k0086Spanish[] = {
    "\007Donde estoy ahora?",
    "\007He vuelto a Quembry!",
    "\007Que esta pasando?",
};
constexpr const char* k0086German[] = {
    "\007Wo bin ich jetzt?",
    "\007Ich bin wieder in Quembry!",
    "\007Was geht hier vor?",
};
// Slot 10 is the null one. Slot 9 already carries the whole clause about the gem shattering, which
// English divides into "It was there when" and "the gem shattered!". A reader that stopped at the
// first null would lose slots 11 to 15, the last five lines before the fight.
constexpr const char* k0087Japanese[] = {
    "\007Ooki na hoseki o kaese!",
    "\007Omae wa... Brudo!",
    "\007Kono hoseki wa omae no sagashimono ja nai.",
    "\007Ore no hoseki ja nai...",
    "\007Choudo ii. Omae de tameshite yarou.",
    "\007Dete koi, Nyru!",
    "\007Nyru...?",
    "\007Aitsu wa!",
    "\007Ore no shima de mita yatsu da!",
    "\007Hoseki ga kudaketa toki,",
    nullptr,
    "\007Sagasu tema ga habuketa ze.",
    "\007Kondo koso kecchaku o tsukete yaru!",
    "\007Yare, Nyru!",
    "\007Katachi ga kawatta kurai de bibiru ka!",
    "\007Kakatte koi!",
};
constexpr const char* k0087English[] = {
    "\007Give me back the great gem!",
    "\007You! Brudo!",
    "\007This is not the gem you are after.",
    "\007That is not my gem...",
    "\007You will do to test my pet on.",
    "\007Come out, Nyru!",
    "\007Nyru...?",
    "\007That creature again!",
    "\007The same one I saw on my island!",
    "\007It was there when",
    "\007the gem shattered!",
    "\007You have saved me a search.",
    "\007Now I will settle with you!",
    "\007Get him, Nyru!",
    "\007A change of shape does not scare me!",
    "\007Bring it on!",
};
constexpr const char* k0087French[] = {
    "\007Rends-moi la grande gemme !",
    "\007Toi ! Brudo !",
    "\007Ce n'est pas la gemme que tu cherches.",
    "\007Ce n'est pas ma gemme...",
    "\007Tu feras un bon essai pour ma bete.",
    "\007Sors de la, Nyru !",
    "\007Nyru... ?",
    "\007Encore cette creature !",
    "\007Celle que j'ai vue sur mon ile !",
    "\007Elle etait la quand",
    "\007la gemme a vole en eclats !",
    "\007Tu m'epargnes des recherches.",
    "\007Maintenant on va regler ca !",
    "\007Attrape-le, Nyru !",
    "\007Changer de forme ne me fait pas peur !",
    "\007Viens donc !",
};
constexpr const char* k0087Spanish[] = {
    "\007Devuelveme la gran gema!",
    "\007Tu! Brudo!",
    "\007Esta no es la gema que buscas.",
    "\007No es mi gema...",
    "\007Me serviras para probar a mi bestia.",
    "\007Sal, Nyru!",
    "\007Nyru...?",
    "\007Esa criatura otra vez!",
    "\007La misma que vi en mi isla!",
    "\007Estaba alli cuando",
    "\007la gema se hizo anicos!",
    "\007Me ahorras la busqueda.",
    "\007Ahora ajustaremos cuentas!",
    "\007A por el, Nyru!",
    "\007Un cambio de forma no me asusta!",
    "\007Adelante!",
};
// Slots 9 and 10 divide the clause after "als", where English divides it after "when". Each
// language may cut at its own place as long as the two halves fill the same two slots.
constexpr const char* k0087German[] = {
    "\007Gib mir den grossen Stein zurueck!",
    "\007Du! Brudo!",
    "\007Das ist nicht der Stein, den du suchst.",
    "\007Das ist nicht mein Stein...",
    "\007An dir teste ich mein Tierchen.",
    "\007Komm heraus, Nyru!",
    "\007Nyru...?",
    "\007Schon wieder dieses Wesen!",
    "\007Das gleiche wie auf meiner Insel!",
    "\007Es war da, als",
    "\007der Stein zersprang!",
    "\007Du ersparst mir die Suche.",
    "\007Jetzt rechnen wir ab!",
    "\007Schnapp ihn dir, Nyru!",
    "\007Eine neue Gestalt schreckt mich nicht!",
    "\007Na komm schon!",
};
// Thirteen filled slots. Slot 1 has the same characters as slot 1 of the Japanese text for 0x08C,
// but whether equal literals share one address is left to the compiler, so lines should be told
// apart by event and index and not by comparing pointers.
constexpr const char* k0088Japanese[] = {
    "\007Kondo wa omae no kachi da ga, sore ga dou shita.",
    "\007Nyru no hontou no chikara wa kore kara da!",
    "\007Sonna koto, ki ni shinai ze.",
    "\007Dewa, kore wa dou da?",
    "\007Torvo no koto da.",
    "\007Nani!?",
    "\007Torvo ga dou shita!",
    "\007Yatsu mo hoseki no kakera o atsumete iru.",
    "\007Dou iu imi da!",
    "\007Sore wa jibun de tashikamete miru ga ii.",
    "\007Oshiete yaru giri wa nai.",
    "\007Hahahaha!",
    "\007Dou iu imi da... Torvo o sagashite miru ka.",
};
// The last slot holds two sentences. Punctuation does not divide lines: one array entry is one
// line, and the lookup hands it over whole.
constexpr const char* k0088English[] = {
    "\007So what if you won this time?",
    "\007Its true power is still to come!",
    "\007None of that worries me.",
    "\007Then here is something that might.",
    "\007It is about Torvo.",
    "\007What!?",
    "\007What about Torvo?",
    "\007He is after the pieces of the great gem too.",
    "\007What do you mean?",
    "\007Find that out for yourself.",
    "\007I owe you no answers.",
    "\007Ha ha ha ha!",
    "\007What did he mean? I must find Torvo.",
};
constexpr const char* k0088French[] = {
    "\007Et alors, si tu as gagne cette fois ?",
    "\007Sa vraie puissance reste a venir !",
    "\007Rien de tout ca ne m'inquiete.",
    "\007Alors voici qui pourrait t'inquieter.",
    "\007Il s'agit de Torvo.",
    "\007Quoi !?",
    "\007Qu'est-ce qu'il a, Torvo ?",
    "\007Lui aussi cherche les morceaux de la gemme.",
    "\007Qu'est-ce que tu veux dire ?",
    "\007Decouvre-le par toi-meme.",
    "\007Je ne te dois aucune reponse.",
    "\007Ha ha ha ha !",
    "\007Que voulait-il dire ? Je dois trouver Torvo.",
};
constexpr const char* k0088Spanish[] = {
    "\007Y que si esta vez has ganado?",
    "\007Su verdadero poder esta por llegar!",
    "\007Nada de eso me preocupa.",
    "\007Entonces esto quiza si.",
    "\007Se trata de Torvo.",
    "\007Que!?",
    "\007Que pasa con Torvo?",
    "\007El tambien busca los trozos de la gema.",
    "\007Que quieres decir?",
    "\007Averigualo tu mismo.",
    "\007No te debo respuestas.",
    "\007Ja ja ja ja!",
    "\007Que queria decir? Debo encontrar a Torvo.",
};
constexpr const char* k0088German[] = {
    "\007Na und, dann hast du eben gewonnen?",
    "\007Seine wahre Kraft kommt erst noch!",
    "\007Nichts davon macht mir Sorgen.",
    "\007Dann vielleicht das hier.",
    "\007Es geht um Torvo.",
    "\007Was!?",
    "\007Was ist mit Torvo?",
    "\007Auch er sucht die Stuecke des Steins.",
    "\007Was meinst du damit?",
    "\007Finde es selbst heraus.",
    "\007Ich schulde dir keine Antwort.",
    "\007Ha ha ha ha!",
    "\007Was meinte er? Ich muss Torvo finden.",
};

// This event and 0x08E are the shortest, with two lines each, so only indices 0 and 1 are valid
// for them.
constexpr const char* k0089Japanese[] = {
    "\007Naze Torvo ga ooki na hoseki o...?",
    "\007Isoide tashikameta hou ga ii na.",
};

constexpr const char* k0089English[] = {
    "\007Why is Torvo after the great gem?",
    "\007I had better hurry and find out.",
};

constexpr const char* k0089French[] = {
    "\007Pourquoi Torvo veut-il la grande gemme ?",
    "\007Je ferais bien de me depecher.",
};

constexpr const char* k0089Spanish[] = {
    "\007Por que busca Torvo la gran gema?",
    "\007Sera mejor que me de prisa.",
};

constexpr const char* k0089German[] = {
    "\007Warum will Torvo den grossen Stein?",
    "\007Ich sollte mich beeilen.",
};

constexpr const char* k008EJapanese[] = {
    "\007Koko wa... doko da?",
    "\007Fushigi da na.",
};

// Both lines repeat wording from 0x084, its slots 0 and 3, but they are separate entries. A change
// of wording in one event does not carry over to the other.
constexpr const char* k008EEnglish[] = {
    "\007Where am I?",
    "\007How very strange.",
};

constexpr const char* k008EFrench[] = {
    "\007Ou suis-je ?",
    "\007Comme c'est etrange.",
};

constexpr const char* k008ESpanish[] = {
    "\007Donde estoy?",
    "\007Que extrano.",
};

constexpr const char* k008EGerman[] = {
    "\007Wo bin ich?",
    "\007Wie seltsam.",
};

// The null slots of the other Japanese arrays do not occur here: all ten lines are filled. The
// line "\007Onegai..." in slot 4 is a line of its own and counts like the longer ones.
constexpr const char* k008FJapanese[] = {
    "\007Onegai, kiite!",
    "\007Mou sugu otousan ga kuru no.",
    "\007Nani ga okoru ka kowai no.",
    "\007Minna o koko kara tsurete ikanakya.",
    "\007Onegai...",
    "\007Koko kara nigerarenai no?",
    "\007Mou ichido otousan to hanashite miru.",
    "\007Kitto motto ii houhou ga aru hazu.",
    "\007Daijoubu yo, minna.",
    "\007Isoganakya!",
};

constexpr const char* k008FEnglish[] = {
    "\007Please, listen to me!",
    "\007My father will be here soon.",
    "\007I am afraid of what may happen.",
    "\007Everyone must be taken away from here.",
    "\007Please...",
    "\007Can you not leave this place?",
    "\007I will speak with my father again.",
    "\007There must be a better way.",
    "\007Do not worry, everyone.",
    "\007I must be quick!",
};

constexpr const char* k008FFrench[] = {
    "\007Je t'en prie, ecoute-moi !",
    "\007Mon pere sera bientot la.",
    "\007J'ai peur de ce qui peut arriver.",
    "\007Il faut emmener tout le monde d'ici.",
    "\007Je t'en prie...",
    "\007Vous ne pouvez pas partir d'ici ?",
    "\007Je vais reparler a mon pere.",
    "\007Il doit y avoir un meilleur moyen.",
    "\007N'ayez pas peur, vous tous.",
    "\007Je dois faire vite !",
};

constexpr const char* k008FSpanish[] = {
    "\007Por favor, escuchame!",
    "\007Mi padre llegara pronto.",
    "\007Temo lo que pueda pasar.",
    "\007Hay que llevarse a todos de aqui.",
    "\007Por favor...",
    "\007No podeis iros de aqui?",
    "\007Hablare otra vez con mi padre.",
    "\007Tiene que haber una manera mejor.",
    "\007No os preocupeis.",
    "\007Debo darme prisa!",
};

constexpr const char* k008FGerman[] = {
    "\007Bitte hoer mir zu!",
    "\007Mein Vater kommt bald.",
    "\007Ich fuerchte, was geschehen wird.",
    "\007Alle muessen von hier fort.",
    "\007Bitte...",
    "\007Koennt ihr nicht fortgehen?",
    "\007Ich rede noch einmal mit Vater.",
    "\007Es muss einen besseren Weg geben.",
    "\007Habt keine Angst, ihr alle.",
    "\007Ich muss mich beeilen!",
};

// Nine lines, all filled, so slot 8, the refusal, is the last valid index in each language.
constexpr const char* k008AJapanese[] = {
    "\007Grauvik no itta toori da. Torvo ga iru.",
    "\007Torvo no te ni aru no wa...?",
    "\007Ooki na hoseki no kakera mitai da!",
    "\007Aitsu ni motsu kenri wa nai!",
    "\007Yaa, Brudo!",
    "\007Nani suru n da yo!",
    "\007Kamaero!",
    "\007Sono hoseki o watase!",
    "\007Iya da ne!",
};

constexpr const char* k008AEnglish[] = {
    "\007Grauvik was right. There is Torvo.",
    "\007What is that in his hand?",
    "\007It looks like a piece of the great gem!",
    "\007He has no right to it!",
    "\007Hey, Brudo!",
    "\007What do you think you are doing?",
    "\007Put up your fists!",
    "\007Hand that gem over!",
    "\007No way!",
};

constexpr const char* k008AFrench[] = {
    "\007Grauvik avait raison. Voila Torvo.",
    "\007Qu'a-t-il dans la main ?",
    "\007On dirait un morceau de la grande gemme !",
    "\007Il n'a aucun droit dessus !",
    "\007Salut, Brudo !",
    "\007Qu'est-ce qui te prend ?",
    "\007En garde !",
    "\007Donne-moi cette gemme !",
    "\007Pas question !",
};

constexpr const char* k008ASpanish[] = {
    "\007Grauvik tenia razon. Ahi esta Torvo.",
    "\007Que tiene en la mano?",
    "\007Parece un trozo de la gran gema!",
    "\007No tiene ningun derecho a ella!",
    "\007Hola, Brudo!",
    "\007Que crees que haces?",
    "\007En guardia!",
    "\007Dame esa gema!",
    "\007Ni hablar!",
};

constexpr const char* k008AGerman[] = {
    "\007Grauvik hatte recht. Da ist Torvo.",
    "\007Was hat er da in der Hand?",
    "\007Das sieht aus wie ein Stueck des Steins!",
    "\007Er hat kein Recht darauf!",
    "\007Hallo, Brudo!",
    "\007Was soll das denn?",
    "\007Fauste hoch!",
    "\007Gib den Stein her!",
    "\007Kommt nicht in Frage!",
};

// Slot 5 is null: the remark about following in the biplane is present in the other four languages
// and has no Japanese text. The slot still counts, so "Yoshi, iku zo!" stays at index 6 beside
// "Right, let's go!".
constexpr const char* k008CJapanese[] = {
    "\007Miyo, ore no sora tobu yousai o!",
    "\007Nyru no hontou no chikara wa kore kara da!",
    "\007Hahahaha!",
    "\007Torvo, isogou!",
    "\007Boku no koubou wa sugu soko da.",
    nullptr,
    "\007Yoshi, iku zo!",
    "\007Torvo!",
    "\007Ore wa ikanai.",
    "\007Ore ni wa ore no yaru koto ga aru.",
    "\007Wakatta.",
    "\007Koko wa makasete oite!",
    "\007Sa, iku zo!",
};

constexpr const char* k008CEnglish[] = {
    "\007Behold my flying fortress!",
    "\007The creature's true power is still to come!",
    "\007Ha ha ha ha!",
    "\007Torvo, hurry!",
    "\007My workshop is close by.",
    "\007We can take the biplane after him!",
    "\007Right, let's go!",
    "\007Torvo!",
    "\007Go on without me.",
    "\007I have matters of my own to see to.",
    "\007All right.",
    "\007Leave everything here to us!",
    "\007Off we go!",
};

constexpr const char* k008CFrench[] = {
    "\007Contemplez ma forteresse volante !",
    "\007La vraie puissance de la creature reste a venir !",
    "\007Ha ha ha ha !",
    "\007Torvo, vite !",
    "\007Mon atelier est tout pres.",
    "\007On peut le suivre en biplan !",
    "\007D'accord, allons-y !",
    "\007Torvo !",
    "\007Allez-y sans moi.",
    "\007J'ai mes propres affaires a regler.",
    "\007D'accord.",
    "\007On s'occupe de tout ici !",
    "\007En route !",
};

// Translations of one slot can differ a good deal in length. Slot 1 here has 50 characters after
// the leading byte, while the English has 43, so a buffer or a text box measured on the English
// would be too small for this one.
constexpr const char* k008CSpanish[] = {
    "\007Contemplad mi fortaleza voladora!",
    "\007El verdadero poder de la criatura esta por llegar!",
    "\007Ja ja ja ja!",
    "\007Torvo, deprisa!",
    "\007Mi taller esta cerca.",
    "\007Podemos seguirle en el biplano!",
    "\007Bien, vamos!",
    "\007Torvo!",
    "\007Id sin mi.",
    "\007Tengo mis propios asuntos.",
    "\007De acuerdo.",
    "\007Nosotros nos encargamos!",
    "\007En marcha!",
};

constexpr const char* k008CGerman[] = {
    "\007Seht meine fliegende Festung!",
    "\007Die wahre Kraft des Wesens kommt erst noch!",
    "\007Ha ha ha ha!",
    "\007Torvo, beeil dich!",
    "\007Meine Werkstatt ist gleich da.",
    "\007Wir nehmen den Doppeldecker!",
    "\007Gut, los!",
    "\007Torvo!",
    "\007Geht ohne mich.",
    "\007Ich habe eigene Dinge zu erledigen.",
    "\007In Ordnung.",
    "\007Wir kuemmern uns um alles!",
    "\007Auf geht's!",
};

// Sixteen lines without a null. This event's arrays come after those of 0x08C, but their place in
// the source has no effect, since kTexts refers to them by name.
constexpr const char* k008BJapanese[] = {
    "\007Ah! Gem ga!",
    "\007Nanda!?",
    "\007Kantan sugita na!",
    "\007Are wa nanatsu no gem no hitotsu da!",
    "\007Hayai mono gachi da!",
    "\007Omaera wa soko de miteiro!",
    "\007Hahahaha!",
    "\007Nigasanai zo, Grauvik!",
    "\007Brudo, mata damasareta no ka?",
    "\007Urusai! Ore wa damasarete nado inai!",
    "\007Hontou ni shouganai yatsu da na.",
    "\007Kore de gem wa yottsu ore no mono da!",
    "\007Saa, detekoi!",
    "\007Gochisou da, tabero!",
    "\007Mite miro, kono atarashii sugata o!",
    "\007Ore ga taoshite yaru!",
};

constexpr const char* k008BEnglish[] = {
    "\007Ah! The gems!",
    "\007What!?",
    "\007That was far too easy!",
    "\007That is one of the seven gems!",
    "\007First come, first served!",
    "\007You can just stand there and watch!",
    "\007Ha ha ha ha!",
    "\007You won't get away with this, Grauvik!",
    "\007Brudo, were you tricked again?",
    "\007Shut up! Nobody tricked me!",
    "\007You really are hopeless.",
    "\007Now four of the gems are mine!",
    "\007Come forth, my creature!",
    "\007Here is your meal, eat up!",
    "\007Behold its new form!",
    "\007I'll beat it myself!",
};

constexpr const char* k008BFrench[] = {
    "\007Ah ! Les gemmes !",
    "\007Quoi !?",
    "\007C'etait bien trop facile !",
    "\007C'est l'une des sept gemmes !",
    "\007Premier arrive, premier servi !",
    "\007Vous n'avez qu'a regarder !",
    "\007Ha ha ha ha !",
    "\007Tu ne t'en tireras pas comme ca, Grauvik !",
    "\007Brudo, on t'a encore berne ?",
    "\007Tais-toi ! Personne ne m'a berne !",
    "\007Tu es vraiment incorrigible.",
    "\007Quatre des gemmes sont a moi !",
    "\007Viens, ma creature !",
    "\007Voici ton repas, mange !",
    "\007Admirez sa nouvelle forme !",
    "\007Je vais le battre moi-meme !",
};

constexpr const char* k008BSpanish[] = {
    "\007Ah! Las gemas!",
    "\007Que!?",
    "\007Ha sido demasiado facil!",
    "\007Es una de las siete gemas!",
    "\007El primero que llega se la lleva!",
    "\007Quedaos ahi mirando!",
    "\007Ja ja ja ja!",
    "\007No te saldras con la tuya, Grauvik!",
    "\007Brudo, te han vuelto a enganar?",
    "\007Calla! Nadie me ha enganado!",
    "\007De verdad no tienes remedio.",
    "\007Ya tengo cuatro de las gemas!",
    "\007Ven, criatura mia!",
    "\007Aqui tienes tu comida, come!",
    "\007Contemplad su nueva forma!",
    "\007Yo mismo lo derrotare!",
};

constexpr const char* k008BGerman[] = {
    "\007Ah! Die Edelsteine!",
    "\007Was!?",
    "\007Das war viel zu einfach!",
    "\007Das ist einer der sieben Edelsteine!",
    "\007Wer zuerst kommt, mahlt zuerst!",
    "\007Ihr koennt einfach zuschauen!",
    "\007Ha ha ha ha!",
    "\007Damit kommst du nicht durch, Grauvik!",
    "\007Brudo, hat man dich wieder hereingelegt?",
    "\007Sei still! Niemand hat mich hereingelegt!",
    "\007Du bist wirklich hoffnungslos.",
    "\007Jetzt gehoeren vier der Edelsteine mir!",
    "\007Komm hervor, mein Wesen!",
    "\007Hier ist dein Mahl, friss!",
    "\007Seht seine neue Gestalt!",
    "\007Ich besiege es selbst!",
};

// Joins numbers, counts and arrays. The rows are not in numeric order, 0x08E and 0x08F coming
// before 0x08A, which suits the linear search but would break a binary one. Numbers such as 0x081,
// 0x083 and 0x08D have no row and count as events without text. Each row must name five arrays in
// the language order, each with at least count entries. A row with an event number already present
// would never be reached, because the first match wins.
constexpr EventText kTexts[] = {
    {0x080, 21, {k0080Japanese, k0080English, k0080French, k0080Spanish, k0080German}},
    {0x082, 5, {k0082Japanese, k0082English, k0082French, k0082Spanish, k0082German}},
    {0x084, 4, {k0084Japanese, k0084English, k0084French, k0084Spanish, k0084German}},
    {0x085, 8, {k0085Japanese, k0085English, k0085French, k0085Spanish, k0085German}},
    {0x086, 3, {k0086Japanese, k0086English, k0086French, k0086Spanish, k0086German}},
    {0x087, 16, {k0087Japanese, k0087English, k0087French, k0087Spanish, k0087German}},
    {0x088, 13, {k0088Japanese, k0088English, k0088French, k0088Spanish, k0088German}},
    {0x089, 2, {k0089Japanese, k0089English, k0089French, k0089Spanish, k0089German}},
    {0x08E, 2, {k008EJapanese, k008EEnglish, k008EFrench, k008ESpanish, k008EGerman}},
    {0x08F, 10, {k008FJapanese, k008FEnglish, k008FFrench, k008FSpanish, k008FGerman}},
    {0x08A, 9, {k008AJapanese, k008AEnglish, k008AFrench, k008ASpanish, k008AGerman}},
    {0x08B, 16, {k008BJapanese, k008BEnglish, k008BFrench, k008BSpanish, k008BGerman}},
    {0x08C, 13, {k008CJapanese, k008CEnglish, k008CFrench, k008CSpanish, k008CGerman}},
};

// Gives the row for an event, or null when there is none. Both public functions depend on that
// null to recognise an unknown number, so each tests it before using the row. At most 13
// comparisons are made.
const EventText* Find(int32_t event) {
    // The loop variable has to be a reference. The address returned is then that of the row in
    // kTexts, which outlives the call, whereas a copy would be gone once the function returned.
    for (const EventText& t : kTexts)
        if (t.event == event) return &t;
    return nullptr;
}

} // namespace

const char* BrudoEventText(int32_t event, int32_t language, int32_t line) {
    const EventText* t = Find(event);
    if (t == nullptr || language < 0 || language >= kLanguages || line < 0 || line >= t->count)
        return nullptr;
    // Both indices are in range by now, but the entry itself may be null, and it is passed on as
    // it is.
    return t->lines[language][line];
}

// The count does not depend on the language and includes null slots: 0x080 reports 21 even for
// Japanese, where 18 lines have text. It is the upper bound for a loop over the lines, not the
// number of texts to expect.
int32_t BrudoEventLineCount(int32_t event) {
    const EventText* t = Find(event);
    // An unknown event gives 0, so a loop from 0 up to the count does nothing and needs no
    // separate test. No row has a count of 0, so 0 does identify an event that is not in the
    // table.
    return t != nullptr ? t->count : 0;
}
