/*
 * Builds the garden's message files, three in each of five languages, from word tables held here.
 * The system and player action texts are stored whole, while the names of eggs and shells are put
 * together from a colour word, a finish word and a language's pattern. WriteGardenMessageFiles
 * walks the languages; for each file the texts are gathered, turned from UTF-8 into Latin-1,
 * packed behind a table of offsets by BuildMessageFile and written out. Item texts also depend on
 * the garden's item tables, which say at which message number each name and description belongs.
 */
#include "content/gardenmessages.h"

#include "content/gardenobjects.h"
#include "host/fileio.h"

namespace {

// A text's place in its vector is its message number (offset by kItemMessageKinds for `item`), so
// a text added or removed must be added or removed at the same place in each language. The letter
// becomes the end of the file name.
struct Language {
    char letter;
    std::vector<std::string> system;
    std::vector<std::string> playerAction;
    std::vector<std::string> item;
};

// The same message numbers in every language. System: the garden file's load and save messages.
// Player actions: the prompt's verbs (pick up, throw, put down, pet, call, talk, push). Items: names of the
// market's goods.
const Language kLanguages[] = {
    {'j',
     {"Gaaden no deeta o yomikonde imasu.", "Gaaden no deeta o kakikonde imasu.",
      "Atarashii gaaden o tsukurimashita.", "Gaaden no deeta ga kowarete imasu.\nBakkuappu o tsukaimasu.",
      "Gaaden no deeta o yomemasen.", "Seebu shimasu ka?", "Hai", "Iie"},
     {"-(A)- Motsu", "-(A)- Nageru", "-(B)- Oku", "-(X)- Naderu", "-(Y)- Yobu", "-(A)- Hanasu", "-(A)- Osu"},
     {"Tamago", "Kudamono", "Kinomi", "Boushi", "Ribon", "Kanmuri"}},
    {'e',
     {"Loading the garden.", "Saving the garden.", "A new garden has been made.",
      "The garden file is damaged.\nThe backup is used.", "The garden file cannot be read.",
      "Save the garden?", "Yes", "No"},
     {"-(A)- Pick up", "-(A)- Throw", "-(B)- Put down", "-(X)- Pet", "-(Y)- Call", "-(A)- Talk",
      "-(A)- Push"},
     {"Egg", "Fruit", "Nut", "Hat", "Ribbon", "Crown"}},
    {'f',
     {"Chargement du jardin.", "Sauvegarde du jardin.", "Un nouveau jardin a été créé.",
      "Le fichier du jardin est abîmé.\nLa copie est utilisée.", "Le fichier du jardin est illisible.",
      "Sauvegarder le jardin ?", "Oui", "Non"},
     {"-(A)- Prendre", "-(A)- Lancer", "-(B)- Poser", "-(X)- Caresser", "-(Y)- Appeler", "-(A)- Parler",
      "-(A)- Pousser"},
     {"Oeuf", "Fruit", "Noix", "Chapeau", "Ruban", "Couronne"}},
    {'s',
     {"Cargando el jardín.", "Guardando el jardín.", "Se ha creado un jardín nuevo.",
      "El archivo del jardín está dañado.\nSe usa la copia.", "No se puede leer el archivo del jardín.",
      "¿Guardar el jardín?", "Sí", "No"},
     {"-(A)- Coger", "-(A)- Lanzar", "-(B)- Dejar", "-(X)- Acariciar", "-(Y)- Llamar", "-(A)- Hablar",
      "-(A)- Empujar"},
     {"Huevo", "Fruta", "Nuez", "Sombrero", "Lazo", "Corona"}},
    {'g',
     {"Der Garten wird geladen.", "Der Garten wird gespeichert.", "Ein neuer Garten wurde angelegt.",
      "Die Gartendatei ist beschädigt.\nDie Sicherung wird benutzt.", "Die Gartendatei ist nicht lesbar.",
      "Garten speichern?", "Ja", "Nein"},
     {"-(A)- Aufheben", "-(A)- Werfen", "-(B)- Ablegen", "-(X)- Streicheln", "-(Y)- Rufen", "-(A)- Reden",
      "-(A)- Schieben"},
     {"Ei", "Frucht", "Nuss", "Hut", "Schleife", "Krone"}},
};

// The goods' names and descriptions, by language (Japanese, English, French, Spanish, German). The colour
// words follow the garden's tint table (kinds 1 to 13 draw in tints 1 to 13); the finishes name how the
// further kinds are drawn (see KindLook).
constexpr int32_t kLanguageCount = 5;
constexpr int32_t kColours = 13;
constexpr int32_t kFinishes = 6;
// One language's words for the market's goods. The arrays have fixed sizes but a short list still
// compiles: its last entries become null pointers, and building a name from one is undefined. Give
// each list its full count.
struct GoodWords {
    const char* colour[kColours];      // before an egg
    const char* shellColour[kColours]; // before a shell (the word's gender differs in some languages)
    // The finish words bring their own spaces where the pattern has none: "Shiny " ends with one
    // for "%2%1 Egg", " brillant" begins with one for "Oeuf %1%2". In German the finish is the
    // noun itself, so its first entry is "Ei" rather than empty and "%1 %2" gives "Gelbes Ei" or
    // "Gelbes Glanzei".
    const char* finish[kFinishes];     // the egg's finish (the first none)
    const char* shellFinish[kFinishes];
    // Used for kind 0 only; a coloured egg takes its noun from the pattern or, in German, from the
    // finish word.
    const char* egg;                // the plain egg
    const char* shell;              // the plain shell
    const char* eggPattern;         // %1 colour, %2 finish
    const char* shellPattern;       // %1 colour, %2 finish
    const char* eggFinishPattern;   // %2 finish, for a kind without a colour
    const char* shellFinishPattern; // %2 finish, for a kind without a colour
    // Indexed by the row of the fruit table, so the order here must follow that table's rows.
    const char* fruit[kFruitItemCount];
    const char* hat[16]; // hats 1-15 (0 none)
    // One description per sort of goods: all eggs share eggText, all fruit fruitText, and so on.
    const char* eggText;
    const char* fruitText;
    const char* hatText;
    const char* shellText;
};
// The rows must stand in the same order as kLanguages (j, e, f, s, g): a language's words are
// found by its position there, not by its letter. Swapping two rows in one table alone would put,
// say, French goods into the Spanish file.
const GoodWords kGoodWords[kLanguageCount] = {
    {{"Kiiro", "Shiro", "Chairo", "Mizuiro", "Pinku", "Ao", "Haiiro", "Midori", "Aka", "Kimidori", "Murasaki",
      "Orenji", "Kuro"},
     {"Kiiro", "Shiro", "Chairo", "Mizuiro", "Pinku", "Ao", "Haiiro", "Midori", "Aka", "Kimidori", "Murasaki",
      "Orenji", "Kuro"},
     {"", "kirakira ", "houseki ", "hoshi ", "tsuki ", "taiyou "},
     {"", "kirakira ", "houseki ", "hoshi ", "tsuki ", "taiyou "},
     "Tamago",
     "Kara",
     "%1 no %2tamago",
     "%1 no %2kara",
     "%2tamago",
     "%2kara",
     {"Maru no mi", "Shikaku no mi", "Sankaku no mi", "Haato no mi", "Hoshi no mi", "Momo",    "Nashi",
      "Donguri",    "Kurumi",        "Kuri",          "Meron",       "Budou",       "Mango",   "Remon",
      "Sumomo",     "Ichijiku",      "Sakuranbo",     "Ichigo",      "Kokonattsu",  "Natsume", "Banana",
      "Mikan",      "Kin no ringo",  "Gin no ringo",  "Niwa no mi"},
     {"", "Nabe", "Baketsu", "Mugiwara boushi", "Kyappu", "Kanmuri", "Shiruku hatto", "Bereebou", "Herumetto",
      "Hana no boushi", "Keito no boushi", "Ribon", "Paatii boushi", "Tiara", "Wakka", "Happa"},
     "Niwa de atatamete\nkaesou.",
     "Minna no\ndaikoubutsu.",
     "Atama ni\nkabusete ageyou.",
     "Kaetta tamago no\nkara. Kabureru."},
    {{"Yellow", "White", "Brown", "Sky Blue", "Pink", "Blue", "Grey", "Green", "Red", "Lime", "Purple",
      "Orange", "Black"},
     {"Yellow", "White", "Brown", "Sky Blue", "Pink", "Blue", "Grey", "Green", "Red", "Lime", "Purple",
      "Orange", "Black"},
     {"", "Shiny ", "Jewel ", "Star ", "Moon ", "Sun "},
     {"", "Shiny ", "Jewel ", "Star ", "Moon ", "Sun "},
     "Egg",
     "Shell",
     "%2%1 Egg",
     "%2%1 Shell",
     "%2Egg",
     "%2Shell",
     {"Round Fruit", "Square Fruit", "Triangle Fruit", "Heart Fruit", "Star Fruit", "Peach", "Pear",
      "Acorn",       "Walnut",       "Chestnut",       "Melon",       "Grapes",     "Mango", "Lemon",
      "Plum",        "Fig",          "Cherries",       "Strawberry",  "Coconut",    "Date",  "Banana",
      "Tangerine",   "Golden Apple", "Silver Apple",   "Garden Fruit"},
     {"", "Pot", "Bucket", "Straw Hat", "Cap", "Crown", "Top Hat", "Beret", "Helmet", "Flower Hat",
      "Wool Hat", "Ribbon", "Party Hat", "Tiara", "Halo", "Leaf"},
     "Keep it warm in\nthe garden.",
     "A treat your\ncreatures love.",
     "Put it on a\ncreature's head.",
     "A hatched egg's\nshell to wear."},
    {{"jaune", "blanc", "brun", "bleu ciel", "rose", "bleu", "gris", "vert", "rouge", "vert clair", "violet",
      "orange", "noir"},
     {"jaune", "blanche", "brune", "bleu ciel", "rose", "bleue", "grise", "verte", "rouge", "vert clair",
      "violette", "orange", "noire"},
     {"", " brillant", " bijou", " étoile", " lune", " soleil"},
     {"", " brillante", " bijou", " étoile", " lune", " soleil"},
     "Oeuf",
     "Coquille",
     "Oeuf %1%2",
     "Coquille %1%2",
     "Oeuf%2",
     "Coquille%2",
     {"Fruit rond", "Fruit carré", "Fruit triangle", "Fruit coeur",    "Fruit étoile", "Pêche",  "Poire",
      "Gland",      "Noix",        "Châtaigne",      "Melon",          "Raisin",       "Mangue", "Citron",
      "Prune",      "Figue",       "Cerises",        "Fraise",         "Noix de coco", "Datte",  "Banane",
      "Mandarine",  "Pomme d'or",  "Pomme d'argent", "Fruit du jardin"},
     {"", "Casserole", "Seau", "Chapeau de paille", "Casquette", "Couronne", "Haut-de-forme", "Béret",
      "Casque", "Chapeau fleuri", "Bonnet", "Ruban", "Chapeau de fête", "Diadème", "Auréole", "Feuille"},
     "A couver au\nchaud au jardin.",
     "Un régal pour\nvos créatures.",
     "Un chapeau pour\nvos créatures.",
     "Une coquille à\nporter en chapeau."},
    {{"amarillo", "blanco", "marrón", "celeste", "rosa", "azul", "gris", "verde", "rojo", "lima", "morado",
      "naranja", "negro"},
     {"amarilla", "blanca", "marrón", "celeste", "rosa", "azul", "gris", "verde", "roja", "lima", "morada",
      "naranja", "negra"},
     {"", " brillante", " joya", " estrella", " luna", " sol"},
     {"", " brillante", " joya", " estrella", " luna", " sol"},
     "Huevo",
     "Cáscara",
     "Huevo %1%2",
     "Cáscara %1%2",
     "Huevo%2",
     "Cáscara%2",
     {"Fruta redonda",
      "Fruta cuadrada",
      "Fruta triángulo",
      "Fruta corazón",
      "Fruta estrella",
      "Melocotón",
      "Pera",
      "Bellota",
      "Nuez",
      "Castaña",
      "Melón",
      "Uvas",
      "Mango",
      "Limón",
      "Ciruela",
      "Higo",
      "Cerezas",
      "Fresa",
      "Coco",
      "Dátil",
      "Plátano",
      "Mandarina",
      "Manzana de oro",
      "Manzana de plata",
      "Fruta del jardín"},
     {"", "Cazo", "Cubo", "Sombrero de paja", "Gorra", "Corona", "Chistera", "Boina", "Casco",
      "Sombrero flor", "Gorro de lana", "Lazo", "Gorro de fiesta", "Tiara", "Aureola", "Hoja"},
     "Dale calor en\nel jardín.",
     "Un manjar para\ntus criaturas.",
     "Un sombrero para\ntus criaturas.",
     "Una cáscara para\nllevar puesta."},
    {{"Gelbes", "Weißes", "Braunes", "Hellblaues", "Rosa", "Blaues", "Graues", "Grünes", "Rotes",
      "Hellgrünes", "Lila", "Oranges", "Schwarzes"},
     {"Gelbe", "Weiße", "Braune", "Hellblaue", "Rosa", "Blaue", "Graue", "Grüne", "Rote", "Hellgrüne", "Lila",
      "Orange", "Schwarze"},
     {"Ei", "Glanzei", "Juwelei", "Sternei", "Mondei", "Sonnenei"},
     {"Schale", "Glanzschale", "Juwelschale", "Sternschale", "Mondschale", "Sonnenschale"},
     "Ei",
     "Schale",
     "%1 %2",
     "%1 %2",
     "%2",
     "%2",
     {"Rundfrucht", "Eckfrucht", "Dreieckfrucht", "Herzfrucht",  "Sternfrucht", "Pfirsich", "Birne",
      "Eichel",     "Walnuss",   "Kastanie",      "Melone",      "Trauben",     "Mango",    "Zitrone",
      "Pflaume",    "Feige",     "Kirschen",      "Erdbeere",    "Kokosnuss",   "Dattel",   "Banane",
      "Mandarine",  "Goldapfel", "Silberapfel",   "Gartenfrucht"},
     {"", "Topf", "Eimer", "Strohhut", "Mütze", "Krone", "Zylinder", "Baskenmütze", "Helm", "Blumenhut",
      "Wollmütze", "Schleife", "Partyhut", "Diadem", "Heiligenschein", "Blatt"},
     "Im Garten warm\nhalten.",
     "Ein Leckerbissen\nfür alle.",
     "Ein Hut für\ndeine Wesen.",
     "Eine Eierschale\nzum Aufsetzen."},
};

// The pattern with %1 and %2 replaced.
std::string Fill(const char* pattern, const char* one, const char* two) {
    // A single pass over the pattern: the words put in are not searched for marks again, and a '%'
    // not followed by 1 or 2 is copied as it is. Looking at p[1] is fine on the last character,
    // where it is the closing zero. "%2%1 Egg" with "Yellow" and "Shiny " gives "Shiny Yellow
    // Egg".
    std::string out;
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            out += p[1] == '1' ? one : two;
            // Steps over the digit; the loop's own step passes the '%'.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// How a colour kind is drawn, as a colour word (-1 none) and a finish: kinds 1-13 in their tint, 14-26
// the tint with a shine, 27 the spotted overlay alone, 28-40 the overlay in tint kind - 27, 41-53 tint
// kind - 40 laid over the model's own colour, 54-68 one of the fifteen metal sheens, named after the tint
// nearest its hue.
struct KindLook {
    int32_t colour, finish;
};
// Positions in the colour and shellColour lists, so the order here and in all ten lists must stay
// the same. kSky is 3, which is "Sky Blue" in English and "celeste" in Spanish.
enum : int32_t {
    kYellow,
    kWhite,
    kBrown,
    kSky,
    kPink,
    kBlue,
    kGrey,
    kGreen,
    kRed,
    kLime,
    kPurple,
    kOrange,
    kBlack
};
// Positions in the finish and shellFinish lists, in their order.
enum : int32_t { kPlainFinish, kShinyFinish, kJewelFinish, kStarFinish, kMoonFinish, kSunFinish };
// The first kind of each range; a range ends where the next one starts. The ranges from 14, 28 and
// 41 hold thirteen kinds each, one for each colour word.
constexpr int32_t kShinyKinds = 14, kSpotsKind = 27, kSpotsTintKinds = 28, kSpotsOverKinds = 41,
                  kSheenKinds = 54, kSheens = 15;
// Each pair of colour and finish occurs once, so no two sheens get the same name: yellow, sky and
// pink serve twice, once as moon and once as sun.
constexpr KindLook kSheenLooks[kSheens] = {
    {kYellow, kMoonFinish}, {kWhite, kMoonFinish}, {kBrown, kMoonFinish},  {kSky, kMoonFinish},
    {kPink, kMoonFinish},   {kLime, kMoonFinish},  {kPurple, kMoonFinish}, {kOrange, kMoonFinish},
    {kRed, kMoonFinish},    {kSky, kSunFinish},    {kYellow, kSunFinish},  {kGrey, kMoonFinish},
    {kBlue, kMoonFinish},   {kPink, kSunFinish},   {kBlack, kMoonFinish}};
// Kinds run from 0 to 68; changing the number of sheens or their first kind without the other
// stops the build here.
static_assert(kSheenKinds + kSheens == 69);

// Expects a kind of 1 or more; KindName deals with 0 and below first. The tests rely on their
// rising order, each needing only the upper end of its range. Kind 5 gives pink and plain, 20 grey
// and shiny (20 - 14 = 6), 45 pink and star (45 - 41 = 4), 63 sky and sun (sheen 9). Kinds from 69
// on start over at the first sheen.
KindLook LookOf(int32_t kind) {
    if (kind < kShinyKinds) return {kind - 1, kPlainFinish};
    if (kind < kSpotsKind) return {kind - kShinyKinds, kShinyFinish};
    if (kind == kSpotsKind) return {-1, kJewelFinish};
    if (kind < kSpotsOverKinds) return {kind - kSpotsTintKinds, kJewelFinish};
    if (kind < kSheenKinds) return {kind - kSpotsOverKinds, kStarFinish};
    return kSheenLooks[(kind - kSheenKinds) % kSheens];
}

// The name of colour kind `kind` with the language's words for an egg or a shell.
std::string KindName(const GoodWords& w, int32_t kind, bool shell) {
    if (kind <= 0) return shell ? w.shell : w.egg;
    const KindLook look = LookOf(kind);
    // Kind 27 has no colour, and -1 must not reach the colour lists, so it takes the pattern with
    // the finish alone: "Jewel Egg", "Oeuf bijou", "Juwelei".
    if (look.colour < 0)
        return shell ? Fill(w.shellFinishPattern, "", w.shellFinish[look.finish])
                     : Fill(w.eggFinishPattern, "", w.finish[look.finish]);
    return shell ? Fill(w.shellPattern, w.shellColour[look.colour], w.shellFinish[look.finish])
                 : Fill(w.eggPattern, w.colour[look.colour], w.finish[look.finish]);
}

// The first text put at a number stays: a later row that names the same number changes nothing,
// and neither does a number outside the list. An empty text leaves its place free for a later one.
void Put(std::vector<std::string>& texts, int32_t at, const std::string& text) {
    if (at >= 0 && static_cast<size_t>(at) < texts.size() && texts[size_t(at)].empty())
        texts[size_t(at)] = text;
}

// The item file: the kinds' words, then each row's name and description at the numbers its table gives.
std::vector<std::string> ItemTexts(const std::vector<std::string>& kinds, const GoodWords& w) {
    // Numbers that no row names stay empty strings, which still get their own entry in the file,
    // so the numbers after them do not move.
    std::vector<std::string> texts(kItemMessageCount);
    for (size_t i = 0; i < kinds.size(); ++i)
        texts[kItemMessageKinds + i] = kinds[i];
    // Item categories, and the row where the hat table passes from hats to shells.
    constexpr int32_t kEggs = 1, kFruit = 3, kHats = 9, kFirstShell = 16;
    for (const int32_t category : {kEggs, kFruit, kHats}) {
        int32_t n = 0;
        const ItemEntry* table = GardenItemTable(category, &n);
        // A category without a table is passed over. The fruit table may have no more than
        // kFruitItemCount rows, as the row indexes the fruit words directly.
        for (int32_t i = 0; table != nullptr && i < n; ++i) {
            std::string name, text;
            if (category == kEggs) {
                // An egg's row is its colour kind: row 0 is the plain egg, row 14 the "Shiny
                // Yellow Egg".
                name = KindName(w, i, false);
                text = w.eggText;
            } else if (category == kFruit) {
                name = w.fruit[i];
                text = w.fruitText;
            } else if (i < kFirstShell) {
                name = w.hat[i];
                text = w.hatText;
            } else {
                // Shell rows count kinds from 0 again: row 16 is the plain "Shell", row 17 the
                // "Yellow Shell".
                name = KindName(w, i - kFirstShell, true);
                text = w.shellText;
            }
            Put(texts, table[i].nameIndex, name);
            Put(texts, table[i].textIndex, text);
        }
    }
    return texts;
}

// The texts are written as UTF-8 here; the files hold the game's single-byte (Latin-1) codes.
std::string Latin1(const std::string& utf8) {
    // Covers characters up to U+00FF, which UTF-8 writes as one byte or as two led by C2 or C3.
    // Anything beyond, such as the joined "oe" letter, would come through as its separate UTF-8
    // bytes, so the tables must keep to Latin-1 letters.
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<uint8_t>(utf8[i]);
        if (c == 0xC3 && i + 1 < utf8.size()) {
            // C3 leads U+00C0 to U+00FF: "é" is C3 A9, and (A9 & 3F) | C0 gives E9.
            out += static_cast<char>((static_cast<uint8_t>(utf8[++i]) & 0x3F) | 0xC0);
        } else if (c == 0xC2 && i + 1 < utf8.size()) {
            // C2 leads U+0080 to U+00BF, where the second byte already equals the code: "¿" is C2
            // BF and becomes BF.
            out += utf8[++i];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Overwrites four bytes that must already exist in `out`; it does not grow the vector.
void PutBigEndian(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v >> 24);
    out[at + 1] = static_cast<uint8_t>(v >> 16);
    out[at + 2] = static_cast<uint8_t>(v >> 8);
    out[at + 3] = static_cast<uint8_t>(v);
}

bool Write(const std::string& folder, const char* name, char letter, const std::vector<std::string>& texts) {
    std::vector<std::string> codes;
    // The texts are converted before the file is built because the offsets count stored bytes:
    // "Pêche" takes six bytes in UTF-8 but five in the file.
    for (const std::string& t : texts)
        codes.push_back(Latin1(t));
    const std::vector<uint8_t> bytes = BuildMessageFile(codes);
    const std::string path = folder + "/" + name + "_" + letter + ".bin";
    return host::WriteFileAtomic(path, bytes.data(), bytes.size());
}

} // namespace

// Layout: one 4-byte big-endian offset per text, counted from the start of the file, then FFFFFFFF
// as the end mark, then the texts, each closed by a zero byte. For "Ja" and "Nein" the table takes
// 12 bytes, the offsets are 12 and 15, and the file is 20 bytes long. An empty list gives the end
// mark alone.
std::vector<uint8_t> BuildMessageFile(const std::vector<std::string>& texts) {
    std::vector<uint8_t> out((texts.size() + 1) * 4, 0);
    for (size_t i = 0; i < texts.size(); ++i) {
        // The size before the text is appended is the text's offset, so this must come before the
        // insert.
        PutBigEndian(out, i * 4, static_cast<uint32_t>(out.size()));
        out.insert(out.end(), texts[i].begin(), texts[i].end());
        out.push_back(0);
    }
    PutBigEndian(out, texts.size() * 4, 0xFFFFFFFFu);
    return out;
}

// Stops at the first file that fails; those written before it stay in the folder.
bool WriteGardenMessageFiles(const std::string& folder) {
    // `l` must stay a reference: its address less the start of kLanguages is the index of the
    // language's row in kGoodWords, which a copy would not give.
    for (const Language& l : kLanguages)
        if (!Write(folder, "PomiZR_Message_System", l.letter, l.system) ||
            !Write(folder, "PomiZR_Message_PlayerAction", l.letter, l.playerAction) ||
            !Write(folder, "PomiZR_Message_Item", l.letter, ItemTexts(l.item, kGoodWords[&l - kLanguages])))
            return false;
    return true;
}
