#include "content/gardenmessages.h"

#include "host/fileio.h"

namespace {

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

// The texts are written as UTF-8 here; the files hold the game's single-byte (Latin-1) codes.
std::string Latin1(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<uint8_t>(utf8[i]);
        if (c == 0xC3 && i + 1 < utf8.size()) {
            out += static_cast<char>((static_cast<uint8_t>(utf8[++i]) & 0x3F) | 0xC0);
        } else if (c == 0xC2 && i + 1 < utf8.size()) {
            out += utf8[++i];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void PutBigEndian(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v >> 24);
    out[at + 1] = static_cast<uint8_t>(v >> 16);
    out[at + 2] = static_cast<uint8_t>(v >> 8);
    out[at + 3] = static_cast<uint8_t>(v);
}

bool Write(const std::string& folder, const char* name, char letter, const std::vector<std::string>& texts) {
    std::vector<std::string> codes;
    for (const std::string& t : texts)
        codes.push_back(Latin1(t));
    const std::vector<uint8_t> bytes = BuildMessageFile(codes);
    const std::string path = folder + "/" + name + "_" + letter + ".bin";
    return host::WriteFileAtomic(path, bytes.data(), bytes.size());
}

} // namespace

std::vector<uint8_t> BuildMessageFile(const std::vector<std::string>& texts) {
    std::vector<uint8_t> out((texts.size() + 1) * 4, 0);
    for (size_t i = 0; i < texts.size(); ++i) {
        PutBigEndian(out, i * 4, static_cast<uint32_t>(out.size()));
        out.insert(out.end(), texts[i].begin(), texts[i].end());
        out.push_back(0);
    }
    PutBigEndian(out, texts.size() * 4, 0xFFFFFFFFu);
    return out;
}

bool WriteGardenMessageFiles(const std::string& folder) {
    for (const Language& l : kLanguages)
        if (!Write(folder, "PomiZR_Message_System", l.letter, l.system) ||
            !Write(folder, "PomiZR_Message_PlayerAction", l.letter, l.playerAction) ||
            !Write(folder, "PomiZR_Message_Item", l.letter, l.item))
            return false;
    return true;
}
