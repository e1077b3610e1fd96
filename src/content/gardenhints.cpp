/*
 * Holds the hint book's and notice board's texts in five languages and lays them out by message
 * number. GardenHintTexts picks a language's row, then spreads its flat page list over the topics
 * with the two tables of first numbers and page counts; WriteGardenHintFiles turns each language's
 * list into a message file. The numbering is shared by all languages, so only the words differ
 * from one file to the next.
 */
#include "content/gardenhints.h"

#include "content/gardenmessages.h"
#include "host/fileio.h"

namespace {

// The topics' first message numbers and page counts; a topic's title is its first message, its pages
// follow.
constexpr int32_t kTopicFirst[12] = {0, 3, 8, 11, 15, 20, 24, 27, 31, 76, 79, 83};
// Topic t takes the messages from kTopicFirst[t] to kTopicFirst[t] + kTopicPages[t]: topic 1 has
// its title at 3 and its pages at 4 to 7, and topic 2 starts at 8. A count raised without moving
// the following topics would let a page be overwritten by the next title.
constexpr int32_t kTopicPages[12] = {2, 4, 2, 3, 4, 3, 2, 3, 2, 2, 3, 2};
// Must equal the sum of kTopicPages (2+4+2+3+4+3+2+3+2+2+3+2 = 32), because GardenHintTexts reads
// that many pages in one run without checking the bound.
constexpr int32_t kPageCount = 32;

// Every topic's pages in order, per language.
using Pages = const char* [kPageCount];
// The position of a string decides its topic, as nothing else ties the two together. Strings 0 and
// 1 belong to topic 0 and 2 to 5 to topic 1, so the fruit pages are strings 6 and 7. A string too
// many does not compile, but one too few does: the last entry is then a null pointer, which must
// not be assigned to a std::string.
constexpr Pages kEnglish = {
    "Welcome to the garden. Creatures live here,\nhatched from the eggs you bring.",
    "Pick a creature up, carry it, set it down.\nIt remembers how it is treated.",
    "Eggs hatch after a while in the garden.",
    "Keep an egg warm by carrying it for a time.",
    "A creature that hatches knows nothing yet.",
    "It learns from the garden and from you.",
    "Fruit grows on the trees. Shake a tree\nor wait until a fruit falls.",
    "Give a creature fruit to make it grow.",
    "Small animals found on your journey\ncan be brought here.",
    "Give an animal to a creature and it takes\nsomething of that animal into itself.",
    "Swimming, flying, running and strength\ngrow from the animals it takes.",
    "Creatures have moods: joy, anger, fear,\nsorrow and more.",
    "Pet a creature to cheer it up.",
    "Throwing or hitting a creature frightens it.",
    "A happy creature is a healthy one.",
    "Creatures sleep when they are tired.",
    "Let a sleeping creature rest.",
    "A well rested creature plays and learns more.",
    "Creatures dance and sing when music plays.",
    "Toys in the garden keep them busy.",
    "The transporters carry you to the other\ngardens once you have been there.",
    "Stand on a transporter for a moment\nto start it.",
    "What you hold goes with you.",
    "Step onto the going-out machine to send\na creature away, or to name it.",
    "The creature comes back out of the\nmachine when you return.",
    "Race your creatures at the stadium\nthrough the south door.",
    "Winning races earns rewards.",
    "The market lies behind the gate.",
    "Rings buy eggs, fruit and hats there.",
    "You can sell what you do not need.",
    "Cheer your creature on during a race.",
    "A cheered creature runs faster for a moment.",
};
// Romanised, so that this table, like the others, holds only plain ASCII and does not depend on
// the encoding the source is compiled with. Each string must stand at the same position as its
// counterpart in the other languages.
constexpr Pages kJapanese = {
    "Gaaden e youkoso. Kimi ga motte kita\ntamago kara umareta kurieechaa ga sunde iru yo.",
    "Kurieechaa wa mochiagete, hakonde, orosu\nkoto ga dekiru. Atsukai kata o oboete iru yo.",
    "Tamago wa gaaden ni shibaraku aru to kaeru yo.",
    "Tamago o shibaraku motte ite atatamete ne.",
    "Umareta bakari no kurieechaa wa mada nani mo shiranai.",
    "Gaaden to kimi kara manande iku yo.",
    "Ki ni wa kudamono ga naru yo. Ki o yurasu ka,\nkudamono ga ochiru made matte ne.",
    "Kudamono o ageru to kurieechaa wa sodatsu yo.",
    "Tabi de mitsuketa chiisana doubutsu o\nkoko e tsurete koreru yo.",
    "Doubutsu o kurieechaa ni ageru to, sono\ndoubutsu no chikara o torikomu yo.",
    "Oyogu, tobu, hashiru, chikara wa\ntorikonda doubutsu de nobiru yo.",
    "Kurieechaa ni wa kimochi ga aru yo: yorokobi,\nikari, kowasa, kanashimi nado.",
    "Nadete ageru to genki ni naru yo.",
    "Nagetari tataitari suru to kowagaru yo.",
    "Shiawase na kurieechaa wa genki na kurieechaa.",
    "Tsukareru to kurieechaa wa nemuru yo.",
    "Nemutte iru kurieechaa wa yasumasete agete ne.",
    "Yoku yasunda kurieechaa wa yoku asobi, yoku manabu yo.",
    "Ongaku ga naru to odottari utattari suru yo.",
    "Gaaden no omocha de asonde iru yo.",
    "Tensousouchi wa itta koto no aru hoka no\ngaaden e hakonde kureru yo.",
    "Tensousouchi no ue ni shibaraku tatsu to\nugokidasu yo.",
    "Motte iru mono mo issho ni iku yo.",
    "Odekake mashiin ni noru to kurieechaa o\nokuridashitari, namae o tsuketari dekiru yo.",
    "Modotte kuru to kurieechaa wa mashiin\nkara dete kuru yo.",
    "Minami no doa no saki no sutajiamu de\nkurieechaa o reesu ni dasou.",
    "Reesu ni katsu to gohoubi ga moraeru yo.",
    "Ichiba wa mon no mukou ni aru yo.",
    "Ringu de tamago, kudamono, boushi ga kaeru yo.",
    "Iranai mono wa ureru yo.",
    "Reesu no aida wa kurieechaa o ouen shiyou.",
    "Ouen sareta kurieechaa wa shibaraku hayaku hashiru yo.",
};
// Accents are left off, as in "creature" and "teleporteurs", to stay within ASCII. The line breaks
// are part of the text and are chosen per language; no page in these tables has more than two
// lines.
constexpr Pages kFrench = {
    "Bienvenue au jardin. Les creatures y vivent,\nnees des oeufs que vous apportez.",
    "Prenez une creature, portez-la, posez-la.\nElle se souvient de la facon dont on la traite.",
    "Les oeufs eclosent apres un moment au jardin.",
    "Portez un oeuf un moment pour le garder au chaud.",
    "Une creature qui vient d'eclore ne sait rien.",
    "Elle apprend du jardin et de vous.",
    "Les fruits poussent sur les arbres. Secouez un\narbre ou attendez qu'un fruit tombe.",
    "Donnez un fruit a une creature pour qu'elle grandisse.",
    "Les petits animaux trouves en chemin\npeuvent etre amenes ici.",
    "Donnez un animal a une creature et elle\nprend quelque chose de cet animal.",
    "Nage, vol, course et force grandissent\navec les animaux qu'elle prend.",
    "Les creatures ont des humeurs : joie, colere,\npeur, tristesse et plus encore.",
    "Caressez une creature pour lui remonter le moral.",
    "Lancer ou frapper une creature l'effraie.",
    "Une creature heureuse est une creature en forme.",
    "Les creatures dorment quand elles sont fatiguees.",
    "Laissez dormir une creature qui se repose.",
    "Une creature reposee joue et apprend davantage.",
    "Les creatures dansent et chantent en musique.",
    "Les jouets du jardin les occupent.",
    "Les teleporteurs menent aux autres jardins\nune fois que vous y etes alle.",
    "Restez un moment sur un teleporteur\npour le mettre en marche.",
    "Ce que vous tenez vient avec vous.",
    "Montez sur la machine de sortie pour envoyer\nune creature au loin ou lui donner un nom.",
    "La creature ressort de la machine\na votre retour.",
    "Faites courir vos creatures au stade,\npar la porte sud.",
    "Gagner des courses rapporte des recompenses.",
    "Le marche se trouve derriere la grille.",
    "On y achete oeufs, fruits et chapeaux avec des anneaux.",
    "Vous pouvez vendre ce dont vous n'avez pas besoin.",
    "Encouragez votre creature pendant une course.",
    "Une creature encouragee court plus vite un instant.",
};
// Written without accents, the tilde of n or the opening marks, for the same reason. A page moved
// here alone would show up under another topic's title in this language only.
constexpr Pages kSpanish = {
    "Bienvenido al jardin. Aqui viven las criaturas\nnacidas de los huevos que traes.",
    "Coge una criatura, llevala, dejala en el suelo.\nRecuerda como la tratan.",
    "Los huevos eclosionan tras un rato en el jardin.",
    "Lleva un huevo un tiempo para darle calor.",
    "Una criatura recien nacida aun no sabe nada.",
    "Aprende del jardin y de ti.",
    "La fruta crece en los arboles. Sacude un arbol\no espera a que caiga una fruta.",
    "Dale fruta a una criatura para que crezca.",
    "Los animalitos que encuentres en tu viaje\npueden venir aqui.",
    "Dale un animal a una criatura y tomara\nalgo de ese animal.",
    "Nadar, volar, correr y la fuerza crecen\ncon los animales que toma.",
    "Las criaturas tienen animo: alegria, enfado,\nmiedo, tristeza y mas.",
    "Acaricia a una criatura para animarla.",
    "Lanzar o golpear a una criatura la asusta.",
    "Una criatura feliz es una criatura sana.",
    "Las criaturas duermen cuando estan cansadas.",
    "Deja descansar a una criatura dormida.",
    "Una criatura descansada juega y aprende mas.",
    "Las criaturas bailan y cantan con la musica.",
    "Los juguetes del jardin las entretienen.",
    "Los teletransportes te llevan a los otros\njardines en los que ya has estado.",
    "Quedate un momento sobre un teletransporte\npara ponerlo en marcha.",
    "Lo que llevas viaja contigo.",
    "Sube a la maquina de salida para enviar\nlejos a una criatura o ponerle nombre.",
    "La criatura vuelve a salir de la\nmaquina cuando regresas.",
    "Haz correr a tus criaturas en el estadio,\npor la puerta sur.",
    "Ganar carreras da recompensas.",
    "El mercado esta tras la verja.",
    "Alli los anillos compran huevos, fruta y sombreros.",
    "Puedes vender lo que no necesites.",
    "Anima a tu criatura durante una carrera.",
    "Una criatura animada corre mas rapido un momento.",
};
// Umlauts are spelled out as ae, oe and ue, and the sharp s as ss ("weiss"). When the number of
// pages in a topic changes, this table and the four before it must change together with
// kTopicPages and kPageCount.
constexpr Pages kGerman = {
    "Willkommen im Garten. Hier leben Geschoepfe,\ngeschluepft aus den Eiern, die du bringst.",
    "Heb ein Geschoepf hoch, trag es, setz es ab.\nEs merkt sich, wie es behandelt wird.",
    "Eier schluepfen nach einer Weile im Garten.",
    "Trag ein Ei eine Zeit lang, um es zu waermen.",
    "Ein frisch geschluepftes Geschoepf weiss noch nichts.",
    "Es lernt vom Garten und von dir.",
    "An den Baeumen wachsen Fruechte. Schuettle einen\nBaum oder warte, bis eine Frucht faellt.",
    "Gib einem Geschoepf Fruechte, damit es waechst.",
    "Kleine Tiere, die du unterwegs findest,\nkannst du hierher bringen.",
    "Gib einem Geschoepf ein Tier, und es nimmt\netwas von diesem Tier in sich auf.",
    "Schwimmen, Fliegen, Laufen und Kraft\nwachsen mit den Tieren, die es nimmt.",
    "Geschoepfe haben Launen: Freude, Wut, Angst,\nTrauer und mehr.",
    "Streichle ein Geschoepf, um es aufzumuntern.",
    "Werfen oder Schlagen macht einem Geschoepf Angst.",
    "Ein glueckliches Geschoepf ist ein gesundes.",
    "Geschoepfe schlafen, wenn sie muede sind.",
    "Lass ein schlafendes Geschoepf ruhen.",
    "Ein ausgeruhtes Geschoepf spielt und lernt mehr.",
    "Geschoepfe tanzen und singen zur Musik.",
    "Das Spielzeug im Garten beschaeftigt sie.",
    "Die Transporter bringen dich in die anderen\nGaerten, sobald du dort warst.",
    "Bleib einen Moment auf einem Transporter\nstehen, um ihn zu starten.",
    "Was du haeltst, reist mit dir.",
    "Betritt die Ausgangsmaschine, um ein Geschoepf\nfortzuschicken oder ihm einen Namen zu geben.",
    "Das Geschoepf kommt aus der Maschine,\nwenn du zurueckkehrst.",
    "Lass deine Geschoepfe im Stadion rennen,\ndurch die Suedtuer.",
    "Siege im Rennen bringen Belohnungen.",
    "Der Markt liegt hinter dem Tor.",
    "Dort kaufen Ringe Eier, Fruechte und Huete.",
    "Du kannst verkaufen, was du nicht brauchst.",
    "Feuere dein Geschoepf im Rennen an.",
    "Ein angefeuertes Geschoepf laeuft kurz schneller.",
};

// Topic titles, the notice board's pages and the exit row, per language.
struct Words {
    // Serves both as the key that WordsOf searches for and as the last part of the file name, so
    // it must be unique: a second row with the same letter would get the first row's texts and
    // write to the same file.
    char letter;
    // Points at one of the constant tables above, which live as long as the program, so a row owns
    // nothing.
    const Pages* pages;
    // One title for each entry of kTopicFirst, in the same order. A missing title would be a null
    // pointer, just like a missing page.
    const char* titles[12];
    const char* board[2];
    const char* exit;
};
// English must stay the second row, since WordsOf falls back to kWords[1]. The order of the rows
// is also the order in which the files are written.
const Words kWords[] = {
    {'j',
     &kJapanese,
     {"Gaaden", "Tamago", "Kudamono", "Doubutsu", "Kimochi", "Nemuri", "Asobi", "Tensousouchi",
      "Odekake mashiin", "Reesu", "Ichiba", "Ouen"},
     {"Keijiban: Gaaden e youkoso.", "Kurieechaa o daiji ni shite ne."},
     "Tojiru"},
    {'e',
     &kEnglish,
     {"The garden", "Eggs", "Fruit", "Animals", "Moods", "Sleep", "Play", "Transporters", "Going-out machine",
      "Races", "Market", "Cheering"},
     {"Notice board: welcome to the city garden.\nTreat the creatures kindly.",
      "The stadium lies through the south door,\nthe market behind the gate."},
     "Close the book"},
    {'f',
     &kFrench,
     {"Le jardin", "Oeufs", "Fruits", "Animaux", "Humeurs", "Sommeil", "Jeux", "Teleporteurs",
      "Machine de sortie", "Courses", "Marche", "Encouragements"},
     {"Panneau : bienvenue au jardin de la ville.", "Le stade est au sud, le marche derriere la grille."},
     "Fermer le livre"},
    {'s',
     &kSpanish,
     {"El jardin", "Huevos", "Fruta", "Animales", "Animo", "Sueno", "Juego", "Teletransportes",
      "Maquina de salida", "Carreras", "Mercado", "Animar"},
     {"Tablon: bienvenido al jardin de la ciudad.", "El estadio esta al sur, el mercado tras la verja."},
     "Cerrar el libro"},
    {'g',
     &kGerman,
     {"Der Garten", "Eier", "Fruechte", "Tiere", "Launen", "Schlaf", "Spiel", "Transporter",
      "Ausgangsmaschine", "Rennen", "Markt", "Anfeuern"},
     {"Anschlag: Willkommen im Stadtgarten.", "Das Stadion liegt im Sueden, der Markt hinter dem Tor."},
     "Buch schliessen"},
};

// The board's two pages take messages 90 and 91, directly before the exit row at 92. The last
// topic ends at 85 (83 plus two pages), which leaves 86 to 89 unused.
constexpr int32_t kBoardFirst = 90;
constexpr int32_t kExitMessage = 92;

// Returns a reference into the constant table, so the result stays valid. The comparison is
// case-sensitive: 'f' finds French, but 'F' matches no row and gets English, as does any unknown
// letter.
const Words& WordsOf(char letter) {
    for (const Words& w : kWords)
        if (w.letter == letter) return w;
    return kWords[1];
}

} // namespace

// Builds the full list for one language, with the index in the vector being the message number. An
// unknown letter gives the English texts rather than an empty list.
std::vector<std::string> GardenHintTexts(char letter) {
    const Words& w = WordsOf(letter);
    // Every entry starts as an empty string, and the numbers no table fills stay that way: 34 to
    // 75 between topics 8 and 9, and 86 to 89 before the board. They have to remain in the list so
    // that the later messages keep their numbers. The size must be greater than kExitMessage,
    // because the writes below are not bounds-checked.
    std::vector<std::string> texts(kGardenHintMessages);
    // Runs on across the topics and is not reset, because the page tables are flat. Topics 0 to 8
    // use up 25 pages, so topic 9 starts with page = 25.
    int32_t page = 0;
    for (int32_t t = 0; t < 12; ++t) {
        // For topic 9 this puts "Races" at message 76 in English; the loop after it puts pages 25
        // and 26 at messages 77 and 78 and leaves `page` at 27 for topic 10.
        texts[kTopicFirst[t]] = w.titles[t];
        for (int32_t p = 0; p < kTopicPages[t]; ++p)
            texts[kTopicFirst[t] + 1 + p] = (*w.pages)[page++];
    }
    // The board and exit texts lie outside the topic tables and are placed by their own constants,
    // so changing the topics does not move them. A topic that grew past 89 would be overwritten
    // here.
    texts[kBoardFirst] = w.board[0];
    texts[kBoardFirst + 1] = w.board[1];
    texts[kExitMessage] = w.exit;
    return texts;
}

// Writes one file per language and stops at the first that fails; the files of the languages
// before it remain. Unlike WriteGardenArchives it does not call MakeFolders itself.
bool WriteGardenHintFiles(const std::string& folder) {
    for (const Words& w : kWords) {
        // The texts are looked up again by letter instead of being taken from `w`, so the file
        // holds what GardenHintTexts returns to any other caller for that letter.
        const std::vector<uint8_t> bytes = BuildMessageFile(GardenHintTexts(w.letter));
        // The letter is a char and is appended as a character, giving for example
        // "PomiZR_Message_Hint_e.bin" for English.
        const std::string path = folder + "/PomiZR_Message_Hint_" + w.letter + ".bin";
        if (!host::WriteFileAtomic(path, bytes.data(), bytes.size())) return false;
    }
    return true;
}
