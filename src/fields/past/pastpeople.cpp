/*
 * Gives the shared people and walker code this field's models, motions, path and crowd settings,
 * and loads the messages they speak. PastLoadFieldMessages forms the file name, reads the file
 * into the shared field buffer and parses it into g_messages, whose hints become the field hint
 * table. The shared code asks for the number of placed messages through a function in kVariant, so
 * it sees 0 until a load has succeeded.
 */
#include "fields/past/pastpeople.h"

#include "data/fieldtables.h"
#include "fenwold/debugtext.h"
#include "fields/city/citypeople.h"
#include "fields/city/citywalkers.h"
#include "fields/fieldmessages.h"
#include "gamestate.h"
#include "orv/AppMain.h"
#include "stageload.h"
#include "sysroutines.h"

#include <cstdio>

namespace {

constexpr int32_t kIdleMotion = 0, kTalkMotion = 1, kWalkMotion = 2, kFlinchMotion = 3;
constexpr int32_t kWalkerAct = 0;
constexpr int32_t kEnglish = 1;
constexpr float kWalkFactor = 4.0f;
constexpr int32_t kTurnLimit = 910;
constexpr float kCrowdGap = 5.0f, kCrowdMargin = 2.0f;
constexpr int32_t kCrowdCount = 4;

// Character letters (the layout files' suffixes, lower case; none for 1 and 4) and language letters.
constexpr char kCharacterLetters[8] = {'t', 0, 'k', 'b', 0, 'l', 'q', 'd'};
constexpr char kLanguageLetters[5] = {'j', 'e', 'f', 's', 'g'};

constexpr WalkerRow W(int m, int o) {
    return WalkerRow{static_cast<uint8_t>(m), 0, static_cast<uint8_t>(o), 0};
}
// The second number rises by one from 0 to 19, so no two walkers share it. A list shorter than
// kPastWalkers would compile and be filled up with zero rows.
constexpr WalkerRow kRows[kPastWalkers] = {
    W(0, 0),  W(1, 1),  W(2, 2),  W(0, 3),  W(1, 4),  W(2, 5),  W(0, 6),  W(0, 7),  W(0, 8),  W(1, 9),
    W(0, 10), W(1, 11), W(2, 12), W(0, 13), W(1, 14), W(0, 15), W(1, 16), W(2, 17), W(0, 18), W(1, 19)};
constexpr WalkerTable kTable = {kPastPathFile, kPastPathPoints, kPastWalkers, kRows};

const PeopleVariant kVariant = {PastPeopleModels,
                                3,
                                PastPeopleMotions,
                                3,
                                kIdleMotion + 1,
                                kTalkMotion,
                                1,
                                kWalkMotion,
                                kFlinchMotion,
                                WalkerWalkMotion,
                                PastPlacedMessageCount};
const WalkerStyle kStyle = {&kVariant,    kWalkFactor, kTurnLimit, kCrowdGap,
                            kCrowdMargin, kCrowdCount, true,       true};

FieldMessageTable g_messages;
// True only after a complete parse; it keeps the count in g_messages from being used after a
// failed load.
bool g_haveMessages = false;

} // namespace

// Character 2 with language 1 gives "past_mes_k_e.bin", 17 bytes with the end mark. On false, out
// is left as it was.
bool PastPeopleMessageFileName(int32_t character, int32_t language, char* out, size_t size) {
    if (character < 0 || character >= 8 || kCharacterLetters[character] == 0) return false;
    const char l = kLanguageLetters[language >= 0 && language < 5 ? language : kEnglish];
    std::snprintf(out, size, "past_mes_%c_%c.bin", kCharacterLetters[character], l);
    return true;
}

int32_t PastLoadFieldMessages() {
    // The old table is taken down before the buffer and g_messages are overwritten, so each
    // failing return leaves no hint table and a count of 0.
    SetFieldHintTable(nullptr);
    g_haveMessages = false;
    char name[32];
    if (!PastPeopleMessageFileName(GetCurrentCharacter(), GetScreenSettings().language, name, sizeof name))
        return -1;
    const uint32_t size = GetSystemFileSize(name);
    uint32_t read = 0;
    // The size is tested before the read, so a file that is empty or too large never reaches the
    // buffer.
    if (size == 0 || size > kHubFieldBufferSize || HubFieldBuffer == nullptr ||
        ReadSystemFile(name, HubFieldBuffer, kHubFieldBufferSize, &read) != 0) {
        // A file that is there but cannot be opened has been named by the file layer.
        if (size != 0 || HubFieldBuffer == nullptr || !SystemFileRefusalSaid(name))
            DebugPrintf("PastPeopleSetup: %s missing or larger than the field buffer; no messages\n", name);
        return -1;
    }
    // Parses the number of bytes really read, not the size asked for earlier.
    if (!PastFieldMessageParse(HubFieldBuffer, read, &g_messages)) return -1;
    g_haveMessages = true;
    SetFieldHintTable(&g_messages.hints);
    return g_messages.placed;
}

int32_t PastPlacedMessageCount() {
    return g_haveMessages ? g_messages.placed : 0;
}

const PeopleVariant& PastPeopleVariant() {
    return kVariant;
}

const WalkerTable& PastWalkerTable() {
    return kTable;
}

// Other acts get null, which the manager stores and later passes over when it drops the walkers.
Task* PastWalkerGroupLoad(int32_t act) {
    return act == kWalkerAct ? WalkerGroupLoadWith(&kTable, kStyle, act) : nullptr;
}

void PastPeopleLoad(Task* task) {
    PeoplePlace(task, kVariant, kIdleMotion);
}
