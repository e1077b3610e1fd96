/*
 * Keeps the one live save record and converts it to and from its 1408 file bytes, to and from the
 * running game's state, and builds the defaults of a new file. One field walk, VisitSaveFields,
 * drives the size check, the writer and the reader, so the three agree on the layout. PackSaveData
 * gathers the game state into a copy of the record, stamps the CRC and stores the copy;
 * UnpackSaveData goes the other way and expects the record to be filled already. The lifetime ring
 * total is held here beside the record, and those two functions exchange it.
 */
#include "Advertise/savedata.h"

#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "event/event.h"
#include "gamestate.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "vibration.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <type_traits>

SaveFlagsRecord SaveFlags{0, 0};
uint8_t MissionProgressBytes[kSaveMissionCount] = {};
uint8_t MetalTorvoMode = 0;
uint8_t CharacterOptionBytes[6] = {};
uint8_t CurrentOptionByte = 0;
uint8_t ContinueCharacter = 0;
uint8_t StoryProgressBytes[8] = {};

namespace {

// Characters 1 and 4 share slot 0 with character 0. Slot 6 is absent because PackSaveData and
// UnpackSaveData choose it by mode, not by character.
constexpr int32_t kLivesSlotOfCharacter[kSaveCharacterIds] = {0, 0, 1, 2, 0, 3, 4, 5};
// Bit n set: the character id keeps a stage record for level n.
constexpr uint16_t kStageRecordLevels[kSaveCharacterIds] = {0x07FE, 0,      0x0354, 0x02F0,
                                                            0,      0x1408, 0x1426, 0x110A};
constexpr int32_t kStartLives = 4;
constexpr int kFirstEventFlagByte = 65 / 8; // flag 65: character 0's unlock notice counts as shown
// Positions are level * 256 + act, so this is level 26, act 0.
constexpr uint16_t kFirstStoryPosition = 26 << 8;
constexpr int kRepairCharacter = kCharacterKipo;
constexpr uint16_t kStuckPosition = 0x2200; // level 34, act 0
constexpr uint16_t kRepairedPosition = 0x2100;

uint32_t g_totalRings = 0;

// Visits every field of the record in file order; Visitor takes integers, the three small records and
// arrays of any of them. One visit order serves writing, reading and the size check below.
template <class Record, class Visitor> constexpr void VisitSaveFields(Record& r, Visitor& v) {
    // The order of these lines is the file layout. Swapping two fields of equal size keeps the
    // total at 1408, so the size check would not notice it, yet existing files would then be read
    // into the wrong fields.
    v(r.checkWord);
    v(r.playTime);
    v(r.bestScore);
    v(r.bestTime);
    v(r.catchTotals);
    v(r.heaviestCatch);
    v(r.mostRings);
    v(r.shootingLevel36);
    v(r.shootingLevel37);
    v(r.boardDescent);
    v(r.sandBoard);
    v(r.hammerGame);
    v(r.cartRace);
    v(r.bossTrial);
    v(r.emblemBits);
    v(r.settings);
    v(r.lives);
    v(r.character);
    v(r.vibration);
    v(r.reserved603);
    v(r.lastLevel);
    v(r.reserved606);
    v(r.eventFlags);
    v(r.seenFlags);
    v(r.progressBytes);
    v(r.stories);
    v(r.levelFlags);
    v(r.missions);
    v(r.totalRings);
    v(r.metalScore);
    v(r.metalTime);
    v(r.metalRings);
    v(r.reserved1338);
    v(r.metalBoardDescent);
    v(r.metalSandBoard);
    v(r.metalCartRace);
    v(r.metalBossTrial);
    v(r.metalEmblems);
    v(r.timeStamp);
}

// The parts of the small records, shared by the visitors.
template <class V, class T> constexpr void VisitParts(V& v, T& t) {
    using Plain = std::remove_const_t<T>;
    // Plain drops const because the writer walks a const record and the reader a mutable one; both
    // must match the same branch.
    if constexpr (std::is_same_v<Plain, SaveTime>) {
        v(t.minutes);
        v(t.seconds);
        v(t.frames);
    } else if constexpr (std::is_same_v<Plain, SaveStoryRecord>) {
        v(t.timeOfDay);
        v(t.reserved);
        v(t.scene);
        v(t.step);
        v(t.entrance);
        v(t.position);
        v(t.pendingDestination);
    } else {
        // A new kind of small record needs its own branch above, otherwise it lands here and stops
        // the build.
        static_assert(std::is_same_v<Plain, SaveCartRecord>);
        v(t.totals);
        v(t.laps);
    }
}

// Adds up the sizes of the integers at the bottom of the walk, so padding between struct members
// is not counted. A SaveTime adds 3, and the bossTrial array 6 * 3 * 3 = 54.
struct ByteCounter {
    size_t at = 0;
    template <class T> constexpr void operator()(const T& t) {
        if constexpr (std::is_integral_v<T>)
            at += sizeof(T);
        else if constexpr (std::is_array_v<T>)
            for (const auto& e : t)
                (*this)(e);
        else
            VisitParts(*this, t);
    }
};

constexpr size_t SaveFieldBytes() {
    SaveData record;
    ByteCounter counter;
    VisitSaveFields(record, counter);
    return counter.at;
}
// The writer and the reader do no bounds check of their own; this total is what keeps them inside
// a buffer of kSaveDataSize bytes.
static_assert(SaveFieldBytes() == kSaveDataSize, "the record's fields make up the 1408 file bytes");

// Puts out each integer lowest byte first, whatever the byte order of the machine, going through
// the unsigned type so negative values keep their bit pattern. An int16_t of -2 becomes the bytes
// FE FF.
struct ByteWriter {
    uint8_t* out;
    size_t at = 0;
    template <class T> void operator()(const T& t) {
        if constexpr (std::is_integral_v<T>) {
            const auto u = static_cast<std::make_unsigned_t<T>>(t);
            for (size_t i = 0; i < sizeof(T); ++i)
                out[at++] = static_cast<uint8_t>(u >> (8 * i));
        } else if constexpr (std::is_array_v<T>) {
            for (const auto& e : t)
                (*this)(e);
        } else {
            VisitParts(*this, t);
        }
    }
};

// The mirror of ByteWriter. Nothing in the bytes marks where a field begins, so fields must be
// visited in the order they were written. The bytes 00 1A read into a uint16_t give 0x1A00.
struct ByteReader {
    const uint8_t* in;
    size_t at = 0;
    template <class T> void operator()(T& t) {
        if constexpr (std::is_integral_v<T>) {
            std::make_unsigned_t<T> u = 0;
            // The byte is widened to the field's type before the shift, because a plain int
            // shifted by 24 could reach the sign bit. The outer cast undoes the promotion to int
            // for 8 and 16 bit fields.
            for (size_t i = 0; i < sizeof(T); ++i)
                u = static_cast<std::make_unsigned_t<T>>(u | static_cast<std::make_unsigned_t<T>>(in[at++])
                                                                 << (8 * i));
            t = static_cast<T>(u);
        } else if constexpr (std::is_array_v<T>) {
            for (auto& e : t)
                (*this)(e);
        } else {
            VisitParts(*this, t);
        }
    }
};

constexpr SaveTime Time(int8_t minutes, int8_t seconds, int8_t frames = 0) {
    return SaveTime{minutes, seconds, frames};
}

void SetScores(int32_t (&row)[3], int32_t a, int32_t b, int32_t c) {
    row[0] = a;
    row[1] = b;
    row[2] = c;
}

void SetCartDefaults(SaveCartRecord& r) {
    r.totals[0] = Time(10, 0);
    r.totals[1] = Time(15, 0);
    r.totals[2] = Time(20, 0);
    r.laps[0] = Time(4, 0);
    r.laps[1] = Time(7, 0);
}

// Bit n of a 64-byte field from flag byte n (set when it holds exactly 1), each byte rebuilt whole.
void PackFlagBits(uint8_t (&bits)[64], const uint8_t* flags) {
    // Reads 64 * 8 = 512 flag bytes, so the array must hold that many. Flag 65 lands in byte 8,
    // bit 1, and sets 0x02 there; a flag byte of 2 would be stored as clear.
    for (int byte = 0; byte < 64; ++byte) {
        uint8_t b = 0;
        for (int i = 0; i < 8; ++i)
            if (flags[byte * 8 + i] == 1) b = static_cast<uint8_t>(b | 1u << i);
        bits[byte] = b;
    }
}

// Writes 512 bytes, each 0 or 1, the form PackFlagBits recognises, so packing them again gives the
// same bits.
void UnpackFlagBits(const uint8_t (&bits)[64], uint8_t* flags) {
    for (int n = 0; n < 512; ++n)
        flags[n] = static_cast<uint8_t>(bits[n / 8] >> (n % 8) & 1);
}

} // namespace

// Before InitSaveData or a load the record is all zeros, not the defaults. Writes through the
// reference take effect at once but leave the check word stale until the next stamp.
SaveData& GetSaveData() {
    static SaveData live{};
    return live;
}

// Works bit by bit from the low end, which is why the polynomial is the reflected one. Empty input
// gives 0xFFFF ^ 0xFFFF = 0.
uint16_t SaveCrc16(const uint8_t* bytes, size_t size) {
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0x8408) : crc >> 1;
    }
    return static_cast<uint16_t>(crc ^ 0xFFFF);
}

void SaveDataToBytes(const SaveData& record, uint8_t (&bytes)[kSaveDataSize]) {
    ByteWriter writer{bytes};
    VisitSaveFields(record, writer);
}

void SaveDataFromBytes(const uint8_t (&bytes)[kSaveDataSize], SaveData& record) {
    ByteReader reader{bytes};
    VisitSaveFields(record, reader);
}

// Runs over the file bytes and not the struct in memory, so padding and machine byte order cannot
// change the result. The check word's own 4 bytes are left out, so a stale word there does not
// matter.
uint16_t SaveDataCrc(const SaveData& record) {
    uint8_t bytes[kSaveDataSize];
    SaveDataToBytes(record, bytes);
    return SaveCrc16(bytes + 4, kSaveDataSize - 4);
}

// Has to be the last change to a record; a field written afterwards needs a new stamp.
void StampSaveCrc(SaveData& record) {
    record.checkWord = SaveDataCrc(record);
}

bool SaveBytesCheckOut(const uint8_t (&bytes)[kSaveDataSize]) {
    // The comparison uses all 32 bits, so a nonzero byte 2 or 3 fails even when the low half
    // matches the CRC.
    uint32_t word = static_cast<uint32_t>(bytes[0]) | bytes[1] << 8 | bytes[2] << 16 |
                    static_cast<uint32_t>(bytes[3]) << 24;
    return word == SaveCrc16(bytes + 4, kSaveDataSize - 4);
}

SaveData DefaultSaveData() {
    SaveData s{};
    // Slots 0 to 22 count up and start from the longest time, for a run to undercut. Slots 23 to
    // 27 count down, where more time left is better, so they start from zero.
    for (int slot = 0; slot < kSaveTimedSlots; ++slot)
        s.bestTime[slot] = slot < kSaveCountdownSlot ? Time(99, 59, 59) : Time(0, 0);
    for (int c = 0; c < 2; ++c) {
        SetScores(s.shootingLevel36[c], 8000, 6000, 3000);
        SetScores(s.shootingLevel37[c], 20000, 15000, 10000);
        SetScores(s.boardDescent[c], 9000, 6000, 3000);
        SetScores(s.sandBoard[c], 10000, 6000, 3000);
    }
    SetScores(s.hammerGame, 2000, 1500, 1000);
    for (SaveCartRecord& r : s.cartRace)
        SetCartDefaults(r);
    // One row per character index; row 0 also serves the Metal Torvo record further down.
    static constexpr SaveTime kBossTrial[6][3] = {
        {Time(12, 0), Time(13, 30), Time(15, 0)}, {Time(5, 0), Time(6, 30), Time(8, 0)},
        {Time(6, 30), Time(7, 30), Time(8, 30)},  {Time(2, 30), Time(3, 0), Time(3, 30)},
        {Time(4, 0), Time(3, 30), Time(3, 0)},    {Time(0, 15), Time(0, 30), Time(0, 45)},
    };
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < 3; ++k)
            s.bossTrial[c][k] = kBossTrial[c][k];
    for (int8_t& l : s.lives)
        l = kStartLives;
    // 65 / 8 = 8 and 65 % 8 = 1, so byte 8 gets the value 2.
    s.eventFlags[kFirstEventFlagByte] = 1u << (65 % 8);
    s.vibration = 1;
    s.lastLevel = kNoLastLevel;
    s.stories[0].position = kFirstStoryPosition;
    for (SaveTime& t : s.metalTime)
        t = Time(99, 59, 59);
    SetScores(s.metalBoardDescent, 9000, 6000, 3000);
    SetScores(s.metalSandBoard, 10000, 6000, 3000);
    SetCartDefaults(s.metalCartRace);
    for (int k = 0; k < 3; ++k)
        s.metalBossTrial[k] = kBossTrial[0][k];
    StampSaveCrc(s);
    return s;
}

// Replaces the record as a whole, so nothing of the previous player's file remains in it. The
// mirrored story and option fields reach the game state through UnpackSaveData, not here.
void InitSaveData() {
    GetSaveData() = DefaultSaveData();
    ResetRings();
}

int32_t SaveLivesSlotOf(int32_t character) {
    return character >= 0 && character < kSaveCharacterIds ? kLivesSlotOfCharacter[character] : 0;
}

// All five values must match before anything changes, so a record elsewhere in the story is left
// alone. After the move the position no longer matches, which makes repeated calls harmless.
void RepairStoryRecord() {
    StoryRecord& r = GetStoryProgress().records[kRepairCharacter];
    if (r.timeOfDay == 2 && r.scene == 2 && r.step == 7 && r.entrance == 0 &&
        static_cast<uint16_t>(r.savedPosition) == kStuckPosition)
        r.savedPosition = static_cast<int16_t>(kRepairedPosition);
}

void PackSaveData() {
    GameStateWords& gs = GetGameState();
    StoryProgress& story = GetStoryProgress();
    GameStatus& status = GetGameStatus();
    // Starts from the live record so that fields with no mirror in the game state, such as scores,
    // times and emblems, pass through unchanged.
    SaveData s = GetSaveData();
    s.playTime = gs.playTime;
    // Only the slot in play is written; the other slots keep their stored lives.
    if (MetalTorvoMode != 0) {
        s.lives[kSaveMetalLivesSlot] = status.lives;
    } else {
        // A stage entered from the menus keeps no lives won or lost in it.
        SetTrialLives();
        s.lives[SaveLivesSlotOf(gs.character)] = status.lives;
    }
    // The byte carries the mode as well as the id. Metal Torvo is tested first, so it wins over
    // the last story when both are set.
    uint8_t character = static_cast<uint8_t>(gs.character);
    if (gs.character == kCharacterTorvo && MetalTorvoMode != 0)
        character = kSaveCharacterMetal;
    else if (gs.character == kCharacterTorvo && story.lastStory != 0)
        character = kSaveCharacterLastStory;
    s.character = character;
    s.lastLevel = static_cast<uint16_t>(gs.loadLevel);
    PackFlagBits(s.eventFlags, story.eventFlags);
    PackFlagBits(s.seenFlags, EventSeenFlags);
    std::copy(std::begin(StoryProgressBytes), std::end(StoryProgressBytes), s.progressBytes);
    // Must come before the copy below, so that the stuck position is not written to the file.
    RepairStoryRecord();
    for (int c = 0; c < kSaveCharacterIds; ++c) {
        const StoryRecord& from = story.records[c];
        SaveStoryRecord& to = s.stories[c];
        to.timeOfDay = from.timeOfDay;
        to.scene = from.scene;
        to.step = from.step;
        to.entrance = from.entrance;
        to.position = static_cast<uint16_t>(from.savedPosition);
        to.pendingDestination = static_cast<uint16_t>(from.pendingDestination);
    }
    for (int c = 0; c < kSaveCharacterIds; ++c)
        std::copy(std::begin(story.clearCounts[c]), std::end(story.clearCounts[c]), s.levelFlags[c]);
    std::copy(std::begin(MissionProgressBytes), std::end(MissionProgressBytes), s.missions);
    s.totalRings = g_totalRings;
    s.vibration = VibrationEnabled;
    // Stamped after the last field is set and before the copy goes live, so the live record
    // receives fields and check word together.
    StampSaveCrc(s);
    GetSaveData() = s;
}

// Metal Torvo mode must be set beforehand, as it decides which lives slot is read; in that mode
// the current character is left as it is.
void UnpackSaveData() {
    GameStateWords& gs = GetGameState();
    StoryProgress& story = GetStoryProgress();
    const SaveData s = GetSaveData();
    gs.playTime = s.playTime;
    if (MetalTorvoMode != 0) {
        GetGameStatus().lives = s.lives[kSaveMetalLivesSlot];
    } else {
        // Only the id changes here: the character's data is loaded when play starts.
        gs.character = s.character < kSaveCharacterIds ? s.character : uint16_t{kCharacterTorvo};
        GetGameStatus().lives = s.lives[SaveLivesSlotOf(gs.character)];
    }
    gs.loadLevel = static_cast<int16_t>(s.lastLevel);
    UnpackFlagBits(s.eventFlags, story.eventFlags);
    UnpackFlagBits(s.seenFlags, EventSeenFlags);
    std::copy(std::begin(s.progressBytes), std::end(s.progressBytes), StoryProgressBytes);
    for (int c = 0; c < kSaveCharacterIds; ++c) {
        const SaveStoryRecord& from = s.stories[c];
        StoryRecord& to = story.records[c];
        to.timeOfDay = from.timeOfDay;
        to.scene = from.scene;
        to.step = from.step;
        to.entrance = from.entrance;
        to.savedPosition = static_cast<int16_t>(from.position);
        to.pendingDestination = static_cast<int16_t>(from.pendingDestination);
    }
    // Runs once the records are in the game state, because it works on them and not on the save
    // record.
    RepairStoryRecord();
    for (int c = 0; c < kSaveCharacterIds; ++c)
        std::copy(std::begin(s.levelFlags[c]), std::end(s.levelFlags[c]), story.clearCounts[c]);
    std::copy(std::begin(s.missions), std::end(s.missions), MissionProgressBytes);
    // Goes through the setter, so a larger total in a file is cut to 9,999,999.
    SetTotalRings(s.totalRings);
    VibrationEnabled = s.vibration;
}

// Slots are numbered by character, then by level: all records of lower characters are counted,
// then this character's up to and including the level, less 1. Character 3, level 6: 10 + 0 + 5
// before it, then levels 4, 5 and 6, so 15 + 3 - 1 = 17. Character 0, level 0 has no record and
// gives -1, so check with HasStageRecord before using the result as an index.
int32_t GetStageRecordSlot(int32_t character, int32_t level) {
    const int32_t c = character >= 0 && character < kSaveCharacterIds ? character : 0;
    const uint32_t upTo = level >= 0 && level < 16 ? (2u << level) - 1 : 0xFFFF;
    int32_t slot = 0;
    for (int i = 0; i < c; ++i)
        slot += std::popcount(static_cast<uint32_t>(kStageRecordLevels[i]));
    return slot + std::popcount(kStageRecordLevels[c] & upTo) - 1;
}

bool HasStageRecord(int32_t character, int32_t level) {
    return character >= 0 && character < kSaveCharacterIds && level >= 0 && level < 16 &&
           (kStageRecordLevels[character] >> level & 1u) != 0;
}

uint32_t GetTotalRings() {
    return g_totalRings;
}

void SetTotalRings(uint32_t n) {
    g_totalRings = n > kMaxTotalRings ? kMaxTotalRings : n;
}

// The record is packed before the write is requested, so the request finds current data. With
// saving off only the pending mark is set and the live record stays as it was.
void SaveGameOrDefer() {
    if (SaveFlags.savingEnabled) {
        PackSaveData();
        GetMainLoopBlock().saveRequest = 1;
    } else {
        SaveFlags.savePending = 1;
    }
}
