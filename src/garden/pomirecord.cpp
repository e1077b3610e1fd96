/*
 * Reads and writes a creature's stored values at fixed offsets of one byte record. The Pomi
 * getters and putters are the bottom layer and take offsets unchecked; the parameter, know-bit,
 * life and skill functions above them test for a missing record first. Likes and fears sit in
 * six-byte rows picked by player 0's current character, so the same call reaches another row after
 * a character change. A change of like goes on to the greeting count and, for slots 0 to 2, the
 * mirror row.
 */
#include "garden/pomirecord.h"

#include "gamestate.h"
#include "garden/gardendata.h"
#include "garden/genes.h"
#include "garden/pomiicon.h"
#include "garden/pomituning.h"
#include "player/player.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kEmotionMax = 200;
constexpr int32_t kNeedMax = 10000;
constexpr int32_t kTraitMin = -100;
constexpr int32_t kTraitMax = 100;
constexpr int32_t kFearMax = 200;
constexpr int32_t kPeerRowSize = 6;
// These three bases are added to the parameter's full index, not to its place within the group. A
// renumbered parameter would therefore read different bytes of an already stored record.
constexpr int32_t kEmotionFirst = 300;
constexpr int32_t kNeedFirst = 292;  // + 2 x index
constexpr int32_t kTraitFirst = 311; // + index
constexpr int32_t kIconFrames = 180;

bool IsEmotion(int32_t i) {
    return i >= kParamPleasure && i <= kParamTotal;
}
bool IsNeed(int32_t i) {
    return i >= kParamSleepy && i <= kParamThirsty;
}

// The index decides the range: 250 becomes 200 as an emotion, stays 250 as a need and becomes 100
// as a trait, while -5 survives only as a trait.
int32_t ClampToRange(int32_t index, int32_t v) {
    if (IsEmotion(index)) return std::clamp(v, 0, kEmotionMax);
    if (IsNeed(index)) return std::clamp(v, 0, kNeedMax);
    return std::clamp(v, kTraitMin, kTraitMax);
}

// Clamping before the casts keeps an emotion of 260 at 200 instead of letting it wrap to 4. A
// trait of -100 is stored as byte 156 and read back through int8_t.
void StoreParam(PomiRecord* r, int32_t index, int32_t v) {
    v = ClampToRange(index, v);
    if (IsEmotion(index))
        PomiPutU8(r, static_cast<uint32_t>(kEmotionFirst + index), static_cast<uint8_t>(v));
    else if (IsNeed(index))
        PomiPutU16(r, static_cast<uint32_t>(kNeedFirst + 2 * index), static_cast<uint16_t>(v));
    else
        PomiPutU8(r, static_cast<uint32_t>(kTraitFirst + index),
                  static_cast<uint8_t>(static_cast<int8_t>(v)));
}

// One bit of a field `width` bits wide.
void SetBit(Task* task, uint32_t offset, int32_t width, int32_t n, bool on) {
    PomiRecord* r = al_getrecord(task);
    // A bit outside the width is ignored, which also keeps the shift in range. The width must
    // match the field, as it sets how many bytes are rewritten. Setting bit 3 on a value of 1
    // gives 9.
    if (r == nullptr || n < 0 || n >= width) return;
    uint32_t v = width == 8    ? PomiGetU8(r, offset)
                 : width == 16 ? PomiGetU16(r, offset)
                               : PomiGetU32(r, offset);
    v = on ? v | (1u << n) : v & ~(1u << n);
    if (width == 8)
        PomiPutU8(r, offset, static_cast<uint8_t>(v));
    else if (width == 16)
        PomiPutU16(r, offset, static_cast<uint16_t>(v));
    else
        PomiPutU32(r, offset, v);
}
int32_t TestBit(const Task* task, uint32_t offset, int32_t width, int32_t n) {
    const PomiRecord* r = al_getrecord(task);
    if (r == nullptr || n < 0 || n >= width) return 0;
    uint32_t v = width == 8    ? PomiGetU8(r, offset)
                 : width == 16 ? PomiGetU16(r, offset)
                               : PomiGetU32(r, offset);
    return (v >> n) & 1u;
}

// A row holds the signed like at +0, fear at +1, the 16-bit absence at +2 and the 16-bit greetings
// at +4.
uint32_t RowOffset(int32_t slot) {
    return kPomiPeerRows + static_cast<uint32_t>(kPeerRowSize * slot);
}
// The character rows 0, 1, 2 mirror into these rows of the older list.
uint32_t MirrorOffset(int32_t slot) {
    // The stride is two rows, 12 bytes, so slot 2 starts 24 bytes in.
    return kPomiPeerRowsYzo + static_cast<uint32_t>(kPeerRowSize * 2 * slot);
}

void PutFear(PomiRecord* r, int32_t slot, int32_t fear) {
    PomiPutU8(r, RowOffset(slot) + 1, static_cast<uint8_t>(std::clamp(fear, 0, kFearMax)));
}

} // namespace

uint8_t PomiGetU8(const PomiRecord* r, uint32_t offset) {
    return r->bytes[offset];
}
void PomiPutU8(PomiRecord* r, uint32_t offset, uint8_t v) {
    r->bytes[offset] = v;
}
uint16_t PomiGetU16(const PomiRecord* r, uint32_t offset) {
    return GardenGetU16(r->bytes, offset);
}
void PomiPutU16(PomiRecord* r, uint32_t offset, uint16_t v) {
    GardenPutU16(r->bytes, offset, v);
}
int16_t PomiGetS16(const PomiRecord* r, uint32_t offset) {
    return static_cast<int16_t>(GardenGetU16(r->bytes, offset));
}
void PomiPutS16(PomiRecord* r, uint32_t offset, int16_t v) {
    GardenPutU16(r->bytes, offset, static_cast<uint16_t>(v));
}
uint32_t PomiGetU32(const PomiRecord* r, uint32_t offset) {
    return GardenGetU32(r->bytes, offset);
}
void PomiPutU32(PomiRecord* r, uint32_t offset, uint32_t v) {
    GardenPutU32(r->bytes, offset, v);
}
float PomiGetF32(const PomiRecord* r, uint32_t offset) {
    const uint32_t bits = GardenGetU32(r->bytes, offset);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
void PomiPutF32(PomiRecord* r, uint32_t offset, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    GardenPutU32(r->bytes, offset, bits);
}
uint8_t* PomiGenes(PomiRecord* r) {
    return r->bytes + kPomiGenesAt;
}

// -1 reports a missing record or a bad index but is also a legal trait value, so for a trait it
// does not prove failure.
int32_t al_getrecordparam(const PomiRecord* r, int32_t index) {
    if (r == nullptr || index < 0 || index >= kPomiParamCount) return -1;
    if (IsEmotion(index)) return PomiGetU8(r, static_cast<uint32_t>(kEmotionFirst + index));
    if (IsNeed(index)) return PomiGetU16(r, static_cast<uint32_t>(kNeedFirst + 2 * index));
    return static_cast<int8_t>(PomiGetU8(r, static_cast<uint32_t>(kTraitFirst + index)));
}
int32_t al_getparam(const Task* task, int32_t index) {
    return al_getrecordparam(al_getrecord(task), index);
}
// Returns the value after clamping, which can differ from the plain sum: a need at 9900 plus 500
// gives 10000.
int32_t al_addrecordparam(PomiRecord* r, int32_t index, int32_t delta) {
    if (r == nullptr || index < 0 || index >= kPomiParamCount) return -1;
    StoreParam(r, index, al_getrecordparam(r, index) + delta);
    return al_getrecordparam(r, index);
}
int32_t al_addparam(Task* task, int32_t index, int32_t delta) {
    return al_addrecordparam(al_getrecord(task), index, delta);
}
void al_setrecordparam(PomiRecord* r, int32_t index, int32_t value) {
    if (r == nullptr || index < 0 || index >= kPomiParamCount) return;
    StoreParam(r, index, value);
}
void al_setparam(Task* task, int32_t index, int32_t value) {
    al_setrecordparam(al_getrecord(task), index, value);
}

// Numbers outside 0 to 7 change nothing here and test as 0 in al_knowsart; the dance, song and
// instrument fields below work the same way.
void al_setart(Task* t, int32_t n) {
    SetBit(t, kPomiKnowArts, 8, n, true);
}
void al_clearart(Task* t, int32_t n) {
    SetBit(t, kPomiKnowArts, 8, n, false);
}
int32_t al_knowsart(const Task* t, int32_t n) {
    return TestBit(t, kPomiKnowArts, 8, n);
}
void al_setdance(Task* t, int32_t n) {
    SetBit(t, kPomiKnowDances, 8, n, true);
}
void al_cleardance(Task* t, int32_t n) {
    SetBit(t, kPomiKnowDances, 8, n, false);
}
int32_t al_knowsdance(const Task* t, int32_t n) {
    return TestBit(t, kPomiKnowDances, 8, n);
}
void al_setsong(Task* t, int32_t n) {
    SetBit(t, kPomiKnowSongs, 8, n, true);
}
void al_clearsong(Task* t, int32_t n) {
    SetBit(t, kPomiKnowSongs, 8, n, false);
}
int32_t al_knowssong(const Task* t, int32_t n) {
    return TestBit(t, kPomiKnowSongs, 8, n);
}
void al_setinstrument(Task* t, int32_t n) {
    SetBit(t, kPomiKnowInstruments, 8, n, true);
}
void al_clearinstrument(Task* t, int32_t n) {
    SetBit(t, kPomiKnowInstruments, 8, n, false);
}
int32_t al_knowsinstrument(const Task* t, int32_t n) {
    return TestBit(t, kPomiKnowInstruments, 8, n);
}
void al_settoy(Task* t, int32_t n) {
    SetBit(t, kPomiKnowToys, 16, n, true);
}
void al_cleartoy(Task* t, int32_t n) {
    SetBit(t, kPomiKnowToys, 16, n, false);
}
int32_t al_knowstoy(const Task* t, int32_t n) {
    return TestBit(t, kPomiKnowToys, 16, n);
}
// The two animal fields are separate, 32 bits each: a bit set here does not show in
// al_metanimalzr.
void al_setanimalyzo(Task* t, int32_t n) {
    SetBit(t, kPomiAnimalsMetYzo, 32, n, true);
}
void al_clearanimalyzo(Task* t, int32_t n) {
    SetBit(t, kPomiAnimalsMetYzo, 32, n, false);
}
int32_t al_metanimalyzo(const Task* t, int32_t n) {
    return TestBit(t, kPomiAnimalsMetYzo, 32, n);
}
void al_setanimalzr(Task* t, int32_t n) {
    SetBit(t, kPomiAnimalsMetZr, 32, n, true);
}
void al_clearanimalzr(Task* t, int32_t n) {
    SetBit(t, kPomiAnimalsMetZr, 32, n, false);
}
int32_t al_metanimalzr(const Task* t, int32_t n) {
    return TestBit(t, kPomiAnimalsMetZr, 32, n);
}

void al_addlife(Task* task, int32_t delta) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    // A negative stored maximum is raised to 0 because std::clamp is undefined when the upper
    // bound lies below the lower one.
    const int32_t max = std::max<int32_t>(0, PomiGetS16(r, kPomiLifeMax));
    PomiPutS16(r, kPomiLife, static_cast<int16_t>(std::clamp(PomiGetS16(r, kPomiLife) + delta, 0, max)));
}
// Lowering the maximum pulls life down with it, while raising it leaves life alone. With life 90
// and maximum 100, a delta of -20 leaves both at 80.
void al_addlifemax(Task* task, int32_t delta) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    const int32_t max = std::clamp(PomiGetS16(r, kPomiLifeMax) + delta, 0, int32_t{PomiTuning.lifeMaxLimit});
    PomiPutS16(r, kPomiLifeMax, static_cast<int16_t>(max));
    PomiPutS16(r, kPomiLife, static_cast<int16_t>(std::min<int32_t>(PomiGetS16(r, kPomiLife), max)));
}
// A delta of 0 shows the unhappy icon. The like moves by the same delta, and al_addlike counts a
// greeting whatever the sign.
void al_addhappiness(Task* task, int32_t delta) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    PomiPutS16(r, kPomiHappiness,
               static_cast<int16_t>(std::clamp(PomiGetS16(r, kPomiHappiness) + delta, kTraitMin, kTraitMax)));
    al_addlike(task, delta);
    al_setemotionicon(task, delta < 1 ? kIconUnhappy : kIconHappy, kIconFrames);
}
// A bad skill number is read as skill 0 here, whereas al_growskill ignores it.
int32_t al_getskillvalue(const Task* task, int32_t skill) {
    const PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return 0;
    if (skill < 0 || skill >= 8) skill = 0;
    return 3 * PomiGetU16(r, kPomiSkillPoints + 2 * static_cast<uint32_t>(skill));
}
// With 100 points, grade 2 and a draw of 4 the new total is 100 + 6 + 4 + 11 = 121. The cap is
// applied before the value is cut to 16 bits.
void al_growskill(PomiRecord* r, int32_t skill) {
    if (r == nullptr || skill < 0 || skill >= 8) return;
    const uint32_t at = kPomiSkillPoints + 2 * static_cast<uint32_t>(skill);
    const auto draw = static_cast<int32_t>(al_random() * 4.9999f);
    const int32_t points =
        PomiGetU16(r, at) + 3 * PomiGetU8(r, kPomiSkillGrade + static_cast<uint32_t>(skill)) + draw + 11;
    PomiPutU16(r, at, static_cast<uint16_t>(std::min<int32_t>(points, PomiTuning.skillPointsCap)));
}
// Lets one caller through and then returns 0 until the tick field is set back to 0; without a
// record it returns 0 as well.
int32_t al_needtickgate(Task* task) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr || PomiGetU16(r, kPomiNeedTick) != 0) return 0;
    PomiPutU16(r, kPomiNeedTick, 1);
    return 1;
}
// Accepts types 6, 9, 12 and so on; al_isdarktype accepts 7, 10, 13 and so on, so type 8 is
// neither.
int32_t al_isherotype(int32_t type) {
    return type >= 6 && (type - 6) % 3 == 0 ? 1 : 0;
}
int32_t al_isdarktype(int32_t type) {
    return type >= 7 && (type - 7) % 3 == 0 ? 1 : 0;
}
// Stops at type 21, and al_isdarktask at 22, so type 24 gives 0 here although al_isherotype
// accepts it. A missing record counts as type 0.
int32_t al_isherotask(const Task* task) {
    const PomiRecord* r = al_getrecord(task);
    const int32_t t = r != nullptr ? PomiGetU8(r, kPomiType) : 0;
    return t <= 6 + 3 * 5 ? al_isherotype(t) : 0;
}
int32_t al_isdarktask(const Task* task) {
    const PomiRecord* r = al_getrecord(task);
    const int32_t t = r != nullptr ? PomiGetU8(r, kPomiType) : 0;
    return t <= 7 + 3 * 5 ? al_isdarktype(t) : 0;
}
void al_clearrecord(PomiRecord* r) {
    if (r != nullptr) std::memset(r->bytes, 0, kPomiRecordUsed);
}

int32_t al_getcharacterslot() {
    return CharacterSlot(GetPlayerCharacter(0));
}
int32_t al_getlike(const Task* task) {
    const PomiRecord* r = al_getrecord(task);
    return r != nullptr ? static_cast<int8_t>(PomiGetU8(r, RowOffset(al_getcharacterslot()))) : 0;
}
int32_t al_getfear(const Task* task) {
    const PomiRecord* r = al_getrecord(task);
    return r != nullptr ? PomiGetU8(r, RowOffset(al_getcharacterslot()) + 1) : 0;
}
int32_t al_getabsence(const Task* task) {
    const PomiRecord* r = al_getrecord(task);
    return r != nullptr ? PomiGetU16(r, RowOffset(al_getcharacterslot()) + 2) : 0;
}
int32_t al_getgreetings(const Task* task) {
    const PomiRecord* r = al_getrecord(task);
    return r != nullptr ? PomiGetU16(r, RowOffset(al_getcharacterslot()) + 4) : 0;
}
// A gain in like also lowers fear, by one share for each of two traits; a loss leaves fear alone.
// With an ease of 3, a trait of 100 gives 400 x 3 / 300 = 4 and one of -100 gives 2, so fear drops
// by 6.
void al_addlike(Task* task, int32_t delta) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    const int32_t slot = al_getcharacterslot();
    const uint32_t row = RowOffset(slot);
    const int32_t like = std::clamp(static_cast<int8_t>(PomiGetU8(r, row)) + delta, kTraitMin, kTraitMax);
    PomiPutU8(r, row, static_cast<uint8_t>(static_cast<int8_t>(like)));
    if (delta > 0) {
        const int32_t ease = PomiTuning.fearEase;
        PutFear(r, slot,
                PomiGetU8(r, row + 1) - (al_getparam(task, kParamAgressive) + 300) * ease / 300 -
                    (al_getparam(task, kParamCalm) + 300) * ease / 300);
    }
    al_touchcharacterrow(task);
    if (slot <= 2) {
        PomiPutU8(r, MirrorOffset(slot), PomiGetU8(r, row));
        PomiPutU8(r, MirrorOffset(slot) + 1, PomiGetU8(r, row + 1));
    }
}
// High traits soften the change: with a delta of 3, a trait of 0 adds 3 and a trait of 100 adds 2.
// Each share is truncated by itself, so a delta of 1 with both traits at 100 adds nothing. The
// mirror row is not written here.
void al_addfear(Task* task, int32_t delta) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    const int32_t slot = al_getcharacterslot();
    PutFear(r, slot,
            PomiGetU8(r, RowOffset(slot) + 1) + (300 - al_getparam(task, kParamAgressive)) * delta / 300 +
                (300 - al_getparam(task, kParamCalm)) * delta / 300);
}
// Greetings stop at 65535 instead of wrapping to 0. The absence is divided before it is
// multiplied, so 10 becomes 6 and 2 becomes 0.
void al_touchcharacterrow(Task* task) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    const uint32_t row = RowOffset(al_getcharacterslot());
    const uint16_t greetings = PomiGetU16(r, row + 4);
    if (greetings != 0xFFFF) PomiPutU16(r, row + 4, static_cast<uint16_t>(greetings + 1));
    PomiPutU16(r, row + 2, static_cast<uint16_t>(PomiGetU16(r, row + 2) / 3 * 2));
}
// The reverse of the copy in al_addlike: the mirror's like and fear overwrite those in the
// character's row, while absence and greetings keep their values. Slots above 2 have no mirror and
// are left alone.
void al_loadcharacterrow(Task* task) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    const int32_t slot = al_getcharacterslot();
    if (slot > 2) return;
    PomiPutU8(r, RowOffset(slot), PomiGetU8(r, MirrorOffset(slot)));
    PomiPutU8(r, RowOffset(slot) + 1, PomiGetU8(r, MirrorOffset(slot) + 1));
}
