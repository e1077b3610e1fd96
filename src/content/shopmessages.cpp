#include "content/shopmessages.h"

#include "content/gardenmessages.h"
#include "host/fileio.h"

#include <vector>

namespace {

// By message number: 0-2 the menu, 3-5 the welcome, 6-7 nothing to sell, 8-9 a fresh stock, 10 a look at
// the good for sale, 11 and 13 yes and no of buying, 12 yes of selling, 14 no sale, 15 the farewell, 16 the
// list, 17-18 the buying question, 19 thanks, 20 too few rings, 21-22 full hands, 23 no room, 24 not for
// sale, 25 the selling question, 26 sold.
const std::vector<std::string> kEnglish = {
    "Buy",
    "Sell",
    "Leave",
    "Psst... welcome to the market.",
    "Rings buy you eggs, fruit and hats here.",
    "What will it be?",
    "Your hands are empty.",
    "Bring me something from your garden.",
    "Fresh goods came in today.",
    "Come back later: there will be more.",
    "Let me have a look at that...",
    "Buy it",
    "Sell it",
    "No",
    "Some other time, then.",
    "Take care out there.",
    "Which one catches your eye?",
    "Will you buy it?",
    "%n for %p rings.",
    "Thank you! It is yours.",
    "You do not have enough rings.",
    "Your hands are full already.",
    "Take your things home first.",
    "Your garden has no room for it.",
    "I cannot buy that from you.",
    "I will give you %p rings for %n. Deal?",
    "A pleasure doing business.",
};

const std::vector<std::string> kJapanese = {
    "Kau",
    "Uru",
    "Deru",
    "Yami ichi e youkoso.",
    "Ringu de tamago ya kudamono ya boushi ga kaeru yo.",
    "Nani ni suru?",
    "Nani mo motte inai ne.",
    "Gaaden kara nanika motte oide.",
    "Kyou wa atarashii shinamono ga haitta yo.",
    "Mata kite ne. Mada mada fueru yo.",
    "Dore dore, misete goran...",
    "Kau",
    "Uru",
    "Yameru",
    "Mata kondo ne.",
    "Ki o tsukete ne.",
    "Dore ni suru?",
    "Kau kai?",
    "%n wa %p ringu da yo.",
    "Maido ari!",
    "Ringu ga tarinai yo.",
    "Mou te ga fusagatte iru yo.",
    "Mazu ie ni motte kaette ne.",
    "Gaaden ni oku basho ga nai yo.",
    "Sore wa kaitorenai ne.",
    "%n nara %p ringu de kau yo. Dou?",
    "Maido!",
};

} // namespace

bool WriteShopMessageFiles(const std::string& folder) {
    for (const char letter : {'j', 'e', 'f', 's', 'g'}) {
        const std::vector<uint8_t> bytes = BuildMessageFile(letter == 'j' ? kJapanese : kEnglish);
        const std::string path = folder + "/PomiZR_Message_Market_" + letter + ".bin";
        if (!host::WriteFileAtomic(path, bytes.data(), bytes.size())) return false;
    }
    return true;
}
