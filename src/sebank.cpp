/*
 * Fills nine slots with sound-effect banks and finds the sample for an effect id in them. The
 * stage and character functions choose rows of kBankTable, LoadSEBank turns a row into slot
 * changes, and LoadSoundBank and ParseSoundBank read and check each file. For playing,
 * SelectSampleForId turns an id into a slot and sample number, and PlayBankSample finds that
 * number by name and hands its bytes to a channel. Those bytes belong to the bank, so a selected
 * sample is only borrowed.
 */
#include "sebank.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "gamestate.h"
#include "gameview.h"
#include "host/debuglog.h"
#include "host/fileio.h"
#include "music.h"
#include "soundqueue.h"

namespace {

// Level rows use slots 0, 1, 2, 4 and 5, Player rows slot 3 and Voice rows slot 6, so level,
// player and voices can be changed by separate loads.
constexpr int kBankSlots = 9;
constexpr int kBankRows = 123;
// A bank holds one scene's effects, a few megabytes of sample data; larger files are refused unread.
constexpr size_t kBankFileLimit = 32u << 20;

SoundBank* g_bankSlots[kBankSlots] = {};
const uint8_t* g_selectedData = nullptr;
int32_t g_selectedSize = 0;

uint32_t Le32(const uint8_t* p) {
    return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// ---- the bank table ---------------------------------------------------------------------------

struct BankRef {
    int8_t slot;
    const char* name; // "" empties the slot
};
struct BankRow {
    BankRef refs[6];
    // Only the first count refs are set. The others are zeroed and have a null name, so a loop
    // that reads name[0] must stop at count.
    int count;
};

constexpr BankRow Row(BankRef a) {
    return {{a}, 1};
}
constexpr BankRow Row(BankRef a, BankRef b) {
    return {{a, b}, 2};
}
constexpr BankRow Row(BankRef a, BankRef b, BankRef c, BankRef d) {
    return {{a, b, c, d}, 4};
}
constexpr BankRow Row(BankRef a, BankRef b, BankRef c, BankRef d, BankRef e) {
    return {{a, b, c, d, e}, 5};
}
// A level row: common bank, the level's slot-1 bank, the check sheet, slot 4, the level's slot-5
// bank, and optionally one more slot emptied.
constexpr BankRow Level(const char* one, const char* five, const char* four = "ENEMY_SET_BANK04",
                        int8_t extra = -1) {
    BankRow r{{{0, "COMMON_BANK00"}, {1, one}, {2, "CHECK_SHEET_BANK02"}, {4, four}, {5, five}}, 5};
    // The sixth and last place in refs: row 38 empties slot 7 this way and row 54 slot 8.
    if (extra >= 0) r.refs[r.count++] = {extra, ""};
    return r;
}
constexpr BankRow Voice(const char* name) {
    return Row({6, name});
}
constexpr BankRow Player(const char* name) {
    return Row({3, name});
}

// Rows are addressed by position and their numbers are written out in the functions below, so a
// row inserted in the middle would shift them. The cutscene rows run from 73 (E_0001) to 122
// (E_0160). A bank can stand in another slot than its name ends in: row 18 puts V_BRUDO_J_BANK06
// in slot 1.
const BankRow kBankTable[kBankRows] = {
    /* 0 */ Row({0, "COMMON_BANK00"}, {1, "TOLVISK_BANK01"}, {2, "CHECK_SHEET_BANK02"},
                {4, "ENEMY_SET_BANK04"}, {5, "TOLVISK_BANK05"}),
    /* 1 */ Row({3, "P_TORVOKIPO_BANK03"}),
    /* 2 */
    Row({0, "COMMON_BANK00"}, {2, "CHECK_SHEET_BANK02"}, {4, "POMIVOICE_BANK04"}, {5, "POMIVOICE_BANK05"}),
    /* 3 */ Row({3, "P_LIRRA_BANK03"}, {6, "V_LIRRA_J_BANK06"}),
    /* 4 */ Row({3, "P_TORVOKIPO_BANK03"}, {6, "V_LIRRA_E_BANK06"}),
    /* 5 */ Row({3, "P_DUNMO_BANK03"}, {6, "V_DUNMO_E_BANK06"}),
    /* 6 */ Row({3, "P_DUNMO_BANK03"}, {6, "V_DUNMO_E_BANK06"}),
    /* 7 */ Row({3, "P_Q408_BANK03"}, {6, "V_Q408_J_BANK06"}),
    /* 8 */ Row({3, "P_Q408_BANK03"}, {6, "V_Q408_E_BANK06"}),
    /* 9 */ Row({3, "P_BRUDO_BANK03"}, {6, "V_BRUDO_J_BANK06"}),
    /* 10 */ Row({3, "P_BRUDO_BANK03"}, {6, "V_BRUDO_E_BANK06"}),
    /* 11 */ Row({3, "P_TORVOKIPO_BANK03"}, {6, "V_TORVOKIPO_J_BANK06"}),
    /* 12 */ Row({3, "P_TORVOKIPO_BANK03"}, {6, "V_TORVOKIPO_E_BANK06"}),
    /* 13 */ Row({3, "P_TORVOKIPO_BANK03"}, {6, "V_TORVOKIPO_J_BANK06"}),
    /* 14 */ Row({3, "P_TORVOKIPO_BANK03"}, {6, "V_TORVOKIPO_E_BANK06"}),
    /* 15 */ Row({1, "V_Q408_J_BANK06"}, {4, "P_Q408_BANK03"}),
    /* 16 */ Row({1, "V_Q408_E_BANK06"}, {4, "P_Q408_BANK03"}),
    /* 17 */ Row({1, "FOSSKAR_BANK01"}, {4, "ENEMY_SET_BANK04"}),
    /* 18 */ Row({1, "V_BRUDO_J_BANK06"}, {4, "P_BRUDO_BANK03"}),
    /* 19 */ Row({1, "V_BRUDO_E_BANK06"}, {4, "P_BRUDO_BANK03"}),
    /* 20 */ Row({1, "JUNDREL_BANK01"}, {4, "ENEMY_SET_BANK04"}),
    /* 21 */ Row({1, "V_TORVOKIPO_J_BANK06"}, {4, "P_TORVOKIPO_BANK03"}),
    /* 22 */ Row({1, "V_TORVOKIPO_E_BANK06"}, {4, "P_TORVOKIPO_BANK03"}),
    /* 23 */ Level("CART_BANK01", ""),
    /* 24 */ Level("LUMBRIO_BANK01", "LUMBRIO_BANK05"),
    /* 25 */ Row({3, "P_BRUDO_BANK03"}, {6, "V_BRUDO_J_BANK06"}),
    /* 26 */ Row({3, "P_TORVOKIPO_BANK03"}, {6, "V_TORVOKIPO_E_BANK06"}),
    /* 27 */ Level("NYRU0_BANK01", "NYRU0_BANK05"),
    /* 28 */ Level("NYRU2_BANK01", "NYRU0_BANK05"),
    /* 29 */ Level("NYRU4_BANK01", "NYRU0_BANK05"),
    /* 30 */ Level("NYRU6_BANK01", "NYRU6_BANK05"),
    /* 31 */ Level("NYRU7A_BANK01", "NYRU7A_BANK05"),
    /* 32 */ Level("NYRU7B_BANK01", "NYRU7A_BANK05"),
    /* 33 */ Level("DRY_KALDRETH_BANK01", "DRY_KALDRETH_BANK05"),
    /* 34 */ Level("Q407_BANK01", "FOSSKAR_BANK05"),
    /* 35 */ Level("Q407_BANK01", ""),
    /* 36 */ Level("FOSSKAR_BANK01", "FOSSKAR_BANK05"),
    /* 37 */ Level("DRUMMET_BANK01", "DRUMMET_BANK05", "DRUMMET_BANK04"),
    /* 38 */ Level("RASTOVIN_BANK01", "RASTOVIN_BANK05", "ENEMY_SET_BANK04", 7),
    /* 39 */ Level("COBBRITH_BANK01", "COBBRITH_BANK05"),
    /* 40 */ Level("YORREL_BANK01", "YORREL_BANK05", "YORREL_BANK04"),
    /* 41 */ Level("TESHVAN_BANK01", "TESHVAN_BANK05"),
    /* 42 */ Level("MOBILE1_BANK01", ""),
    /* 43 */ Level("MOBILE2_BANK01", ""),
    /* 44 */ Level("MOBILE3_BANK01", "MOBILE3_BANK05", "MOBILE3_BANK04"),
    /* 45 */ Level("JUNDREL_BANK01", "JUNDREL_BANK05"),
    /* 46 */ Player("P_LIRRA_BANK03"),
    /* 47 */ Player("P_DUNMO_BANK03"),
    /* 48 */ Player("P_Q408_BANK03"),
    /* 49 */ Player("P_BRUDO_BANK03"),
    /* 50 */ Level("DUVRIN_BANK01", ""),
    /* 51 */ Level("SHOOTING_BANK01", ""),
    /* 52 */ Level("VORRASP_BANK01", "VORRASP_BANK05", "VORRASP_BANK04"),
    /* 53 */ Level("", ""),
    /* 54 */ Level("QUEMBRY_BANK01", "QUEMBRY_BANK05", "ENEMY_SET_BANK04", 8),
    /* 55 */ Level("POMPELL_BANK01", "POMPELL_BANK05"),
    /* 56 */ Level("THIMBRAY_BANK01", "THIMBRAY_BANK05"),
    /* 57 */ Voice("V_BRUDO_J_BANK06"),
    /* 58 */ Voice("V_BRUDO_E_BANK06"),
    /* 59 */ Voice("V_TORVOKIPO_J_BANK06"),
    /* 60 */ Voice("V_TORVOKIPO_E_BANK06"),
    /* 61 */ Level("POMI_EFX_BANK01", "POMIVOICE_BANK05", "POMIVOICE_BANK04"),
    /* 62 */ Player("P_METALKIPO_BANK03"),
    /* 63 */ Voice("V_LIRRA_J_BANK06"),
    /* 64 */ Voice("V_LIRRA_E_BANK06"),
    /* 65 */ Voice("V_DUNMO_J_BANK06"),
    /* 66 */ Voice("V_DUNMO_E_BANK06"),
    /* 67 */ Voice("V_Q408_J_BANK06"),
    /* 68 */ Voice("V_Q408_E_BANK06"),
    /* 69 */ Voice("V_BRUDO_J_BANK06"),
    /* 70 */ Voice("V_BRUDO_E_BANK06"),
    /* 71 */ Voice("V_TORVOKIPO_J_BANK06"),
    /* 72 */ Voice("V_TORVOKIPO_E_BANK06"),
    // Cutscene banks, loaded by the cutscene scripts by row.
    Voice("E_0001"),
    Voice("E_0003"),
    Voice("E_0007"),
    Voice("E_0008"),
    Voice("E_0009"),
    Voice("E_000D"),
    Voice("E_0012"),
    Voice("E_0016"),
    Voice("E_001B"),
    Voice("E_001E"),
    Voice("E_0022"),
    Voice("E_0024"),
    Voice("E_0029"),
    Voice("E_0035"),
    Voice("E_0042"),
    Voice("E_0046"),
    Voice("E_0047"),
    Voice("E_004B"),
    Voice("E_004D"),
    Voice("E_004E"),
    Voice("E_0060"),
    Voice("E_0061"),
    Voice("E_0064"),
    Voice("E_0065"),
    Voice("E_0068"),
    Voice("E_0071"),
    Voice("E_0080"),
    Voice("E_0087"),
    Voice("E_0091"),
    Voice("E_0097"),
    Voice("E_009D"),
    Voice("E_00B0"),
    Voice("E_00B7"),
    Voice("E_00BA"),
    Voice("E_00BB"),
    Voice("E_00BF"),
    Voice("E_00C5"),
    Voice("E_00D0"),
    Voice("E_00D4"),
    Voice("E_00DE"),
    Voice("E_00F3"),
    Voice("E_00F4"),
    Voice("E_00F5"),
    Voice("E_00F7"),
    Voice("E_00F8"),
    Voice("E_00FA"),
    Voice("E_00FD"),
    Voice("E_00FE"),
    Voice("E_00FF"),
    Voice("E_0160"),
};

// {threshold, bank slot}, descending; an id plays sample id - threshold - 1 of the first slot whose
// threshold lies below it.
struct IdThreshold {
    int16_t threshold;
    int8_t slot;
};
// The order must stay descending, as the search stops at the first threshold below the id. A slot
// can have several thresholds, and numbering starts again after each: ids 1222 and 1255 are both
// sample 0 of slot 6, and the bank loaded there decides which sound that is. The last pair ends
// the search.
const IdThreshold kIdMap[] = {
    {1382, 8}, {1373, 7}, {1324, 6}, {1309, 6}, {1296, 6}, {1278, 6}, {1254, 6}, {1221, 6},
    {1216, 5}, {1115, 5}, {1099, 5}, {1078, 5}, {1066, 5}, {1058, 5}, {1046, 5}, {1028, 5},
    {1017, 5}, {1007, 5}, {998, 5},  {994, 5},  {990, 5},  {988, 5},  {975, 5},  {965, 5},
    {960, 5},  {956, 5},  {951, 5},  {945, 5},  {883, 4},  {857, 4},  {840, 3},  {821, 3},
    {795, 3},  {779, 3},  {761, 3},  {737, 2},  {728, 1},  {705, 1},  {699, 1},  {599, 1},
    {580, 1},  {552, 1},  {521, 1},  {507, 1},  {486, 1},  {467, 1},  {453, 1},  {427, 1},
    {408, 1},  {377, 1},  {354, 1},  {330, 1},  {304, 1},  {279, 1},  {238, 1},  {207, 1},
    {191, 1},  {159, 1},  {123, 1},  {91, 1},   {65, 1},   {53, 1},   {39, 1},   {-1, -1},
};

// Ids of the partner's voices, per second-player character.
bool InPartnerVoiceRange(int32_t character, int32_t id) {
    // Both ends are included. All these ranges lie in blocks that kIdMap sends to slot 3 or 6,
    // which SelectSampleForId relies on when it moves them to the partner's slots.
    auto in = [id](int a, int b) { return id >= a && id <= b; };
    switch (character) {
    case kCharacterTorvo:
        return in(762, 778) || in(1222, 1253);
    case kCharacterBrudo:
        return in(780, 794) || in(1255, 1277);
    case kCharacterQ408:
        return in(822, 839) || in(1297, 1308);
    default:
        return false;
    }
}

std::string BankPath(const char* prefix, const char* name) {
    return std::string(prefix) + "SoundData\\SE\\" + name + ".dat";
}

bool JapaneseVoices() {
    return GetVoiceLanguage() == 0;
}

// Row a with English voices, row b with Japanese ones.
void LoadVoiceRow(int32_t english, int32_t japanese) {
    LoadSEBank(JapaneseVoices() ? japanese : english);
}

} // namespace

// Returns a bank to be released with FreeSoundBank, or null for an image that fails a check. The
// image holds 16 bytes of magic, the entry count, then 12 bytes per entry: name offset, data
// offset and data size, with offsets counted from the image's start. With whole set the bank keeps
// a copy of the image and its entries point into it; otherwise it keeps only the names and sizes,
// and data is null.
SoundBank* ParseSoundBank(const uint8_t* data, size_t size, const std::string& path, bool whole) {
    if (data == nullptr || size < 20) return nullptr;
    if (std::memcmp(data, "archive  V2", 11) != 0) return nullptr;
    // Kept in 64 bits so that 12 * count cannot wrap; the check below then bounds the allocation
    // by the image's size. An image of 44 bytes can hold 2 entries (20 + 24) but not 3.
    const uint64_t count = Le32(data + 16);
    if (20 + 12 * count > size) return nullptr;
    auto* bank = new SoundBank();
    std::memcpy(bank->magic, data, 16);
    bank->path = path;
    bank->count = static_cast<uint32_t>(count);
    bank->entries.resize(static_cast<size_t>(count));
    if (whole)
        bank->bytes.assign(data, data + size);
    else
        bank->nameCopies.resize(static_cast<size_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = data + 20 + 12 * i;
        uint32_t nameOffset = Le32(e), dataOffset = Le32(e + 4), dataSize = Le32(e + 8);
        // The name is read as a C string later, so its closing zero must lie inside the image.
        bool nameInside =
            nameOffset < size && std::memchr(data + nameOffset, 0, size - nameOffset) != nullptr;
        // Added in 64 bits, since a 32-bit sum could wrap to a small value and pass.
        if (!nameInside || static_cast<uint64_t>(dataOffset) + dataSize > size) {
            delete bank;
            return nullptr;
        }
        SoundBankEntry& out = bank->entries[i];
        out.dataOffset = dataOffset;
        out.size = dataSize;
        if (whole) {
            // Points into the bank's own copy, because the caller's buffer may go away:
            // LoadSoundBank reads into a local vector. The copy must not be resized from here on.
            out.name = reinterpret_cast<const char*>(bank->bytes.data() + nameOffset);
            out.data = bank->bytes.data() + dataOffset;
        } else {
            bank->nameCopies[i] = reinterpret_cast<const char*>(data + nameOffset);
            out.data = nullptr;
        }
    }
    // The pointers are taken once all names are in place; changing nameCopies afterwards would
    // invalidate them.
    if (!whole)
        for (size_t i = 0; i < count; ++i)
            bank->entries[i].name = bank->nameCopies[i].c_str();
    return bank;
}

SoundBank* LoadSoundBank(const std::string& path, bool whole) {
    std::vector<uint8_t> bytes;
    // A read failure is not logged here: LoadSEBank tries two folders, so a miss in the first is
    // normal.
    host::ReadResult r = host::ReadFileBytes(path, bytes, kBankFileLimit);
    if (r != host::ReadResult::kOk) return nullptr;
    SoundBank* bank = ParseSoundBank(bytes.data(), bytes.size(), path, whole);
    if (bank == nullptr)
        host::OutputDebugFormat("LoadSoundBank: \"%s\" is not a sound bank or is cut short\n", path.c_str());
    return bank;
}

void FreeSoundBank(SoundBank* bank) {
    delete bank;
}

// Brings the slots named by a row to that row's banks and leaves the others alone. The result is 0
// in every case, so a failed load shows only as an empty slot.
int32_t LoadSEBank(int32_t row) {
    if (row < 0 || row >= kBankRows || !AudioHasDevice()) return 0;
    const BankRow& r = kBankTable[row];
    for (int i = 0; i < r.count; ++i) {
        const int slot = r.refs[i].slot;
        const char* name = r.refs[i].name;
        SoundBank*& held = g_bankSlots[slot];
        // A slot already holding the wanted bank is kept without a reload. Both folders are
        // compared because the stored path tells which one it came from. Going from row 0 to row
        // 24 changes only slots 1 and 5. An empty name matches no loaded path, so its slot goes on
        // to be emptied.
        if (held != nullptr && (strcasecmp(held->path.c_str(), BankPath("SYSTEM\\", name).c_str()) == 0 ||
                                strcasecmp(held->path.c_str(), BankPath("", name).c_str()) == 0))
            continue;
        if (held != nullptr) {
            // The channels are stopped while the bank's sample bytes still exist; freeing comes
            // second.
            StopBankChannels(slot);
            FreeSoundBank(held);
            held = nullptr;
        }
        if (name[0] == '\0') continue;
        // The path without a prefix wins over SYSTEM. If both fail the slot stays null, and the
        // next load of the row tries again.
        held = LoadSoundBank(BankPath("", name), true);
        if (held == nullptr) held = LoadSoundBank(BankPath("SYSTEM\\", name), true);
    }
    return 0;
}

// Every row used here is a Voice row, so only slot 6 changes; the player's effects in slot 3 are
// loaded separately.
void LoadCharacterSEBank() {
    switch (GetCurrentCharacter()) {
    case kCharacterBrudo:
        LoadVoiceRow(70, 69);
        break;
    case kCharacterLirra:
        LoadVoiceRow(64, 63);
        break;
    case kCharacterQ408:
        LoadVoiceRow(68, 67);
        break;
    case kCharacterDunmo:
        LoadVoiceRow(66, 65);
        break;
    default:
        LoadVoiceRow(72, 71);
        break;
    }
}

// Works in two steps: the level picks the row for the shared and level slots, then the character
// picks rows for slots 3 and 6. Level 2 with kCharacterBrudo loads rows 56 and 49, then 70, or 69
// with Japanese voices.
void LoadStageSEBanks() {
    const int level = CurrentLevel;
    int row = 33;
    switch (level) {
    case 0:
    case 29:
    case 30:
    case 31:
    case 32:
        row = 36;
        break;
    case 1:
        row = 0;
        break;
    case 2:
        row = 56;
        break;
    case 3:
        row = 55;
        break;
    case 4:
        row = 38;
        break;
    case 6:
        row = 52;
        break;
    case 7:
        row = 41;
        break;
    case 8:
        row = 40;
        break;
    case 9:
        row = 24;
        break;
    case 10:
        row = 37;
        break;
    case 12:
        row = 39;
        break;
    case 15:
        row = 27;
        break;
    case 16:
        row = 28;
        break;
    case 17:
        row = 29;
        break;
    case 18:
        row = 30;
        break;
    case 19:
        row = 32;
        break;
    case 20:
        row = 42;
        break;
    case 21:
        row = 43;
        break;
    case 22:
        row = 44;
        break;
    case 24:
        row = 34;
        break;
    case 25:
        row = 35;
        break;
    case 26:
    case 27:
    case 28:
        row = 54;
        break;
    case 33:
    case 34:
        row = 45;
        break;
    case 35:
        row = 23;
        break;
    case 36:
    case 37:
        row = 51;
        break;
    case 38:
        row = 50;
        break;
    case 39:
    case 40:
    case 41:
    case 42:
        row = 61;
        break;
    default:
        // Levels without a case of their own, such as 5 and 23, end up here.
        row = 33;
        break;
    }
    LoadSEBank(row);
    const int character = GetCurrentCharacter();
    const bool alt = AlternateFormFlag != 0;
    // These levels change the voices only; slot 3 keeps the bank it held.
    if (level >= 39 && level <= 42) {
        LoadCharacterSEBank();
    } else if (level == 9) {
        switch (character) {
        case kCharacterTorvo:
            LoadSEBank(1);
            // Rows 1 and 62 both fill slot 3, so the later load replaces the earlier one.
            if (alt)
                LoadSEBank(62);
            else
                LoadVoiceRow(60, 59);
            break;
        case kCharacterKipo:
            LoadSEBank(alt ? 62 : 1);
            LoadVoiceRow(60, 59);
            break;
        case kCharacterBrudo:
            LoadSEBank(49);
            LoadVoiceRow(70, 69);
            LoadVoiceRow(58, 57);
            break;
        case kCharacterLirra:
        case kCharacterQ408:
        case kCharacterDunmo:
            // Nothing is loaded for these three on level 9, so slots 3 and 6 keep their banks.
            break;
        default:
            LoadSEBank(26);
            if (alt)
                LoadSEBank(62);
            else
                LoadVoiceRow(60, 59);
            break;
        }
    } else {
        switch (character) {
        case kCharacterKipo:
            LoadSEBank(1);
            LoadVoiceRow(72, 71);
            break;
        case kCharacterBrudo:
            LoadSEBank(49);
            LoadVoiceRow(70, 69);
            break;
        case kCharacterLirra:
            LoadSEBank(46);
            LoadVoiceRow(64, 63);
            break;
        case kCharacterQ408:
            LoadSEBank(48);
            LoadVoiceRow(68, 67);
            break;
        case kCharacterDunmo:
            LoadSEBank(47);
            LoadVoiceRow(66, 65);
            break;
        default:
            LoadSEBank(alt ? 62 : 1);
            LoadVoiceRow(72, 71);
            break;
        }
    }
    StopAllSE();
}

// Puts the partner's voices in slot 1 and effects in slot 4, where SelectSampleForId sends partner
// ids. This displaces the level's banks there. Without a second player, or for another partner,
// the slots stay as they are.
void LoadPartnerEventBanks() {
    if (PlayerTaskWorks[1] == nullptr) return;
    switch (PartnerCharacter) {
    case 0:
        LoadVoiceRow(22, 21);
        break;
    case 3:
        LoadVoiceRow(19, 18);
        break;
    case 6:
        LoadVoiceRow(16, 15);
        break;
    default:
        break;
    }
}

// Gives slots 1 and 4 the level's banks again after LoadPartnerEventBanks: row 20 names the same
// two as the stage's row 45, and row 17 the same two as row 36. Other levels change nothing.
void LoadFieldEventBanks() {
    const int level = CurrentLevel;
    if (level == 33 || level == 34)
        LoadSEBank(20);
    else if (level >= 29 && level <= 32)
        LoadSEBank(17);
}

SampleRef SelectSampleForId(int32_t id) {
    // The result for ids up to 39, which lie above no threshold: slot 0 with the id itself as
    // number. Id 40 is already sample 0 of slot 1.
    SampleRef ref{0, id};
    for (const IdThreshold& t : kIdMap) {
        if (t.slot < 0) break;
        if (t.threshold < id) {
            ref = {t.slot, id - t.threshold - 1};
            break;
        }
    }
    // The partner's sounds move to the slots LoadPartnerEventBanks fills and keep their sample
    // number. With kCharacterBrudo as partner, id 1255 goes from slot 6 to slot 1 and id 780 from
    // slot 3 to slot 4, both as sample 0.
    if (PlayerTaskWorks[1] != nullptr && InPartnerVoiceRange(PartnerCharacter, id))
        ref.bankSlot = ref.bankSlot == 6 ? 1 : ref.bankSlot == 3 ? 4 : 0;
    return ref;
}

void SelectBankSample(int32_t bankSlot, int32_t number) {
    // Cleared first, so an empty slot or an unknown number leaves null and 0 instead of the
    // previous sample.
    g_selectedData = nullptr;
    g_selectedSize = 0;
    if (bankSlot < 0 || bankSlot >= kBankSlots || g_bankSlots[bankSlot] == nullptr) return;
    char want[32];
    std::snprintf(want, sizeof want, "B%02d_00_%02d.wav", bankSlot, number);
    // Only "_00_NN.wav" decides: the slot digits of the stored names are not compared.
    for (const SoundBankEntry& e : g_bankSlots[bankSlot]->entries) {
        // The length test keeps e.name + 3 inside the string. Number 5 looks for _00_05.wav in any
        // letter case, and the first match wins. Skipping the slot digits lets a bank work in a
        // slot other than its own.
        if (std::strlen(e.name) >= 3 && strcasecmp(e.name + 3, want + 3) == 0) {
            g_selectedData = e.data;
            g_selectedSize = static_cast<int32_t>(e.size);
            return;
        }
    }
}

const uint8_t* SelectedSampleData() {
    return g_selectedData;
}

int32_t SelectedSampleSize() {
    return g_selectedSize;
}

// The channel call is made even when no sample was found, then with null and size 0.
void PlayBankSample(int32_t bankSlot, int32_t number, int32_t channel) {
    SelectBankSample(bankSlot, number);
    LoadAndPlaySEChannel(channel, g_selectedData, g_selectedSize);
}

const SoundBank* BankInSlot(int32_t bankSlot) {
    return bankSlot >= 0 && bankSlot < kBankSlots ? g_bankSlots[bankSlot] : nullptr;
}

// Gives each named bank once, in order of first appearance, with one bit per slot it is used in.
// V_BRUDO_J_BANK06 stands in slot 6 (row 9) and slot 1 (row 18), so its mask is 64 + 2 = 66.
std::vector<SEBankTableName> SEBankTableNames() {
    std::vector<SEBankTableName> names;
    for (const BankRow& row : kBankTable)
        for (int i = 0; i < row.count; ++i) {
            const BankRef& ref = row.refs[i];
            if (ref.name[0] == '\0') continue;
            auto it = std::find_if(names.begin(), names.end(),
                                   [&ref](const SEBankTableName& n) { return n.name == ref.name; });
            if (it == names.end())
                names.push_back({ref.name, 1u << ref.slot});
            else
                it->slots |= 1u << ref.slot;
        }
    return names;
}
