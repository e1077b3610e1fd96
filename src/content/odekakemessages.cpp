/*
 * Builds one table of 37 messages, in Japanese or English, and writes it out as one binary file
 * per language letter. WriteOdekakeMessageFiles drives the work: for each letter it takes a table
 * from Texts, lets BuildMessageFile turn it into bytes and hands those to the atomic file writer.
 */
#include "content/odekakemessages.h"

#include "content/gardenmessages.h"
#include "host/fileio.h"

#include <vector>

namespace {

// By message number: 0-1 yes and no, 2 the ticker's tail, 3-4 spare, 5-7 the three buttons, 8-9 no
// creature, 10-27 spare, 28-36 the farewell dialogue.
std::vector<std::string> Texts(bool japanese) {
    // A message's number is its position, so the size is the highest number, 36, plus one. The
    // spare slots stay as empty strings, which keeps the dialogue starting at 28.
    std::vector<std::string> t(37);
    if (japanese) {
        t[0] = "Hai";
        t[1] = "Iie";
        t[2] = "   Ue to shita de erande kettei.";
        t[5] = "Pomi ni namae o tsukemasu.";
        t[6] = "Pomi to o-wakare shimasu.";
        t[7] = "Gaaden ni modorimasu.";
        t[8] = "Pomi o daite inai yo.";
        t[9] = "Pomi o daite kikai ni notte ne.";
        t[28] = "Kono pomi to o-wakare suru no?";
        t[29] = "Hontou ni ii?";
        t[30] = "Mou aenaku naru yo.";
        t[31] = "Sore demo ii?";
        t[32] = "Pomi wa tooku e dekakete ikimashita.";
        t[33] = "Atarashii basho de genki ni kurasu deshou.";
        t[34] = "Tanoshii omoide o arigatou.";
        t[35] = "Mata itsuka...";
        t[36] = "Sayounara.";
    } else {
        t[0] = "Yes";
        t[1] = "No";
        t[2] = "   Choose with up and down, then confirm.";
        t[5] = "Give your creature a name.";
        t[6] = "Say farewell to your creature.";
        t[7] = "Go back to the garden.";
        t[8] = "You are not holding a creature.";
        t[9] = "Carry one onto the machine first.";
        t[28] = "Do you want to say farewell to this creature?";
        t[29] = "Are you sure?";
        t[30] = "You will never see it again.";
        t[31] = "Is that really all right?";
        t[32] = "Your creature set off into the wide world.";
        t[33] = "It will live happily in a new place.";
        t[34] = "Thank you for the happy days.";
        t[35] = "Perhaps you will meet again one day...";
        t[36] = "Goodbye.";
    }
    return t;
}

} // namespace

bool WriteOdekakeMessageFiles(const std::string& folder) {
    for (const char letter : {'j', 'e', 'f', 's', 'g'}) {
        // Only j gets the Japanese table; e, f, s and g are all built from the same English one.
        const std::vector<uint8_t> bytes = BuildMessageFile(Texts(letter == 'j'));
        const std::string path = folder + "/PomiZR_Message_Odekake_" + letter + ".bin";
        // Stops at the first file that fails. Files already written stay: a failure at s leaves j,
        // e and f in place and g not attempted.
        if (!host::WriteFileAtomic(path, bytes.data(), bytes.size())) return false;
    }
    return true;
}
