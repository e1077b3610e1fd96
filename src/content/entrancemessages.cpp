#include "content/entrancemessages.h"

#include "content/gardenmessages.h"
#include "host/fileio.h"

#include <vector>

namespace {

// By message number: 0-2 the race modes, 3-7 courses 0-4, 8 the cheering prompt, 9 with the modes,
// 10 the exit, 11 and 12 the creature page, 13 its back button, 14 spare, 15 with the courses, 16 the
// course page's back button.
const std::vector<std::string> kEnglish = {
    "Ordinary race: your creature runs against seven rivals.",
    "Jewel race: win the jewel medals one by one.",
    "Team race: several of your own creatures run together.",
    "Meadow course: a short, gentle run for beginners.",
    "Lakeside course: swimming and climbing in turn.",
    "Cliff course: a steep climb and a long fall.",
    "Cavern course: dark tunnels and deep water.",
    "Jewel course: the hardest run of the stadium.",
    "Press the whistle, jump or attack button to cheer your creature on!",
    "Choose a race with up and down, then confirm.",
    "Leave the stadium and go back to the garden.",
    "Choose the creature that will run.",
    "Several creatures can enter this race.",
    "Go back to the race menu.",
    "",
    "Choose a course with up and down, then confirm.",
    "Go back to the creature choice.",
};

const std::vector<std::string> kJapanese = {
    "Futsuu no reesu: nanahiki no raibaru to hashirimasu.",
    "Hooseki reesu: hooseki no medaru o atsumemashou.",
    "Chiimu reesu: jibun no pomi ga nanbiki mo hashirimasu.",
    "Sougen koosu: shoshinsha muke no mijikai koosu.",
    "Kogan koosu: oyogi to nobori no koosu.",
    "Gake koosu: kewashii nobori to nagai rakka.",
    "Doukutsu koosu: kurai tonneru to fukai mizu.",
    "Hooseki koosu: ichiban muzukashii koosu.",
    "Fue ka janpu ka kougeki botan de ouen shiyou!",
    "Ue to shita de reesu o erande kettei.",
    "Sutajiamu o dete gaaden ni modorimasu.",
    "Hashiru pomi o erande kudasai.",
    "Kono reesu ni wa nanbiki mo deraremasu.",
    "Reesu menyuu ni modorimasu.",
    "",
    "Ue to shita de koosu o erande kettei.",
    "Pomi erabi ni modorimasu.",
};

} // namespace

bool WriteEntranceMessageFiles(const std::string& folder) {
    // The Western files share the English texts; the cheering prompt of those languages is the
    // entrance's own built-in text.
    for (const char letter : {'j', 'e', 'f', 's', 'g'}) {
        const std::vector<uint8_t> bytes = BuildMessageFile(letter == 'j' ? kJapanese : kEnglish);
        const std::string path = folder + "/PomiZR_Message_Race_" + letter + ".bin";
        if (!host::WriteFileAtomic(path, bytes.data(), bytes.size())) return false;
    }
    return true;
}
