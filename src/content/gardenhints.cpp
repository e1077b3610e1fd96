#include "content/gardenhints.h"

#include "content/gardenmessages.h"
#include "host/fileio.h"

namespace {

// A topic: its first message number and its pages (the title is given per language).
struct Topic {
    int32_t first;
    std::vector<const char*> pages;
};

const Topic kTopics[12] = {
    {0,
     {"Welcome to the garden. Creatures live here,\nhatched from the eggs you bring.",
      "Pick a creature up, carry it, set it down.\nIt remembers how it is treated."}},
    {3,
     {"Eggs hatch after a while in the garden.", "Keep an egg warm by carrying it for a time.",
      "A creature that hatches knows nothing yet.", "It learns from the garden and from you."}},
    {8,
     {"Fruit grows on the trees. Shake a tree\nor wait until a fruit falls.",
      "Give a creature fruit to make it grow."}},
    {11,
     {"Small animals found on your journey\ncan be brought here.",
      "Give an animal to a creature and it takes\nsomething of that animal into itself.",
      "Swimming, flying, running and strength\ngrow from the animals it takes."}},
    {15,
     {"Creatures have moods: joy, anger, fear,\nsorrow and more.", "Pet a creature to cheer it up.",
      "Throwing or hitting a creature frightens it.", "A happy creature is a healthy one."}},
    {20,
     {"Creatures sleep when they are tired.", "Let a sleeping creature rest.",
      "A well rested creature plays and learns more."}},
    {24, {"Creatures dance and sing when music plays.", "Toys in the garden keep them busy."}},
    {27,
     {"The transporters carry you to the other\ngardens once you have been there.",
      "Stand on a transporter for a moment\nto start it.", "What you hold goes with you."}},
    {31,
     {"Step onto the going-out machine to send\na creature away, or to name it.",
      "The creature comes back out of the\nmachine when you return."}},
    {76, {"Race your creatures at the stadium\nthrough the south door.", "Winning races earns rewards."}},
    {79,
     {"The market lies behind the gate.", "Rings buy eggs, fruit and hats there.",
      "You can sell what you do not need."}},
    {83, {"Cheer your creature on during a race.", "A cheered creature runs faster for a moment."}},
};

// Topic titles, the notice board's pages and the exit row, per language.
struct Words {
    char letter;
    const char* titles[12];
    const char* board[2];
    const char* exit;
};
const Words kWords[] = {
    {'j',
     {"Gaaden", "Tamago", "Kudamono", "Doubutsu", "Kimochi", "Nemuri", "Asobi", "Tensousouchi",
      "Odekake mashiin", "Reesu", "Yamiichi", "Ouen"},
     {"Keijiban: Gaaden e youkoso.", "Kurieechaa o daiji ni shite ne."},
     "Tojiru"},
    {'e',
     {"The garden", "Eggs", "Fruit", "Animals", "Moods", "Sleep", "Play", "Transporters", "Going-out machine",
      "Races", "Market", "Cheering"},
     {"Notice board: welcome to the city garden.\nTreat the creatures kindly.",
      "The stadium lies through the south door,\nthe market behind the gate."},
     "Close the book"},
    {'f',
     {"Le jardin", "Oeufs", "Fruits", "Animaux", "Humeurs", "Sommeil", "Jeux", "Teleporteurs",
      "Machine de sortie", "Courses", "Marche noir", "Encouragements"},
     {"Panneau : bienvenue au jardin de la ville.", "Le stade est au sud, le marche derriere la grille."},
     "Fermer le livre"},
    {'s',
     {"El jardin", "Huevos", "Fruta", "Animales", "Animo", "Sueno", "Juego", "Teletransportes",
      "Maquina de salida", "Carreras", "Mercado negro", "Animar"},
     {"Tablon: bienvenido al jardin de la ciudad.", "El estadio esta al sur, el mercado tras la verja."},
     "Cerrar el libro"},
    {'g',
     {"Der Garten", "Eier", "Fruechte", "Tiere", "Launen", "Schlaf", "Spiel", "Transporter",
      "Ausgangsmaschine", "Rennen", "Schwarzmarkt", "Anfeuern"},
     {"Anschlag: Willkommen im Stadtgarten.", "Das Stadion liegt im Sueden, der Markt hinter dem Tor."},
     "Buch schliessen"},
};

constexpr int32_t kBoardFirst = 90;
constexpr int32_t kExitMessage = 92;

const Words& WordsOf(char letter) {
    for (const Words& w : kWords)
        if (w.letter == letter) return w;
    return kWords[1];
}

} // namespace

std::vector<std::string> GardenHintTexts(char letter) {
    const Words& w = WordsOf(letter);
    std::vector<std::string> texts(kGardenHintMessages);
    for (int32_t t = 0; t < 12; ++t) {
        const Topic& topic = kTopics[t];
        texts[topic.first] = w.titles[t];
        for (size_t p = 0; p < topic.pages.size(); ++p)
            texts[topic.first + 1 + static_cast<int32_t>(p)] = topic.pages[p];
    }
    texts[kBoardFirst] = w.board[0];
    texts[kBoardFirst + 1] = w.board[1];
    texts[kExitMessage] = w.exit;
    return texts;
}

bool WriteGardenHintFiles(const std::string& folder) {
    for (const Words& w : kWords) {
        const std::vector<uint8_t> bytes = BuildMessageFile(GardenHintTexts(w.letter));
        const std::string path = folder + "/PomiZR_Message_Hint_" + w.letter + ".bin";
        if (!host::WriteFileAtomic(path, bytes.data(), bytes.size())) return false;
    }
    return true;
}
