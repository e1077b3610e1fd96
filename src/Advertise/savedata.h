// The save record: the whole persistent progress of one player file, 1408 bytes on disk, little-endian,
// with a CRC-16/X-25 check word. One live record exists for the whole process. The save layer (l_edit)
// moves it to and from the numbered save files; the record's owners (results, emblems, options, missions)
// write their fields into the live record, and PackSaveData / UnpackSaveData mirror the fields that the
// running game state keeps.
//
// The record is converted to and from its file bytes field by field; file bytes are never cast to it.
// Nothing here reads a clock: the time stamp is the save layer's. Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kSaveDataSize = 1408;

// Record sizes of the layout.
inline constexpr int kSaveStageSlots = 32;
inline constexpr int kSaveTimedSlots = 28;    // slots 0..27 keep a best time
inline constexpr int kSaveCountdownSlot = 23; // slots 23..27: the clock counts down
inline constexpr int kSaveLivesSlots = 7;     // six characters and the Metal Torvo mode
inline constexpr int kSaveMetalLivesSlot = 6;
inline constexpr int kSaveEmblemBytes = 17;
inline constexpr int kSaveCharacterIds = 8;
inline constexpr int kSaveLevelFlagBytes = 43; // per-character flag bytes, one per level 0..42
inline constexpr int kSaveMissionCount = 60;
inline constexpr int kSaveMetalLevels = 10; // levels 1..10
inline constexpr uint32_t kMaxTotalRings = 9999999;
inline constexpr uint16_t kNoLastLevel = 100; // the last-entered level of a fresh record
// Character byte values beyond the ids: character 0 in the Metal Torvo mode, in the last story.
inline constexpr uint8_t kSaveCharacterMetal = 8;
inline constexpr uint8_t kSaveCharacterLastStory = 9;

// A time triple: minutes, seconds, frames (60 a second); the cart race counts hundredths instead.
struct SaveTime {
    int8_t minutes = 0;
    int8_t seconds = 0;
    int8_t frames = 0;
};

// One story's progress as stored (12 bytes).
struct SaveStoryRecord {
    int8_t timeOfDay = 0; // 0 day, 1 evening, 2 night
    uint8_t reserved = 0; // never copied
    int16_t scene = 0;
    int16_t step = 0;
    int16_t entrance = 0;
    uint16_t position = 0;           // level * 256 + act
    uint16_t pendingDestination = 0; // level * 256 + act, 0xFFFF none
};

// The cart race record of a course: three best totals (best first), then the laps of the best run.
struct SaveCartRecord {
    SaveTime totals[3];
    SaveTime laps[2];
};

// The record, field by field in file order (file offsets in the comments).
struct SaveData {
    uint32_t checkWord = 0;                    // 0: CRC-16/X-25 of bytes 4..1407, high half 0
    uint32_t playTime = 0;                     // 4: frames
    int32_t bestScore[kSaveStageSlots] = {};   // 8
    SaveTime bestTime[kSaveTimedSlots] = {};   // 136
    int16_t catchTotals[4][3] = {};            // 220: character 7, levels 1, 3, 8, 12; units of 10 g
    int16_t heaviestCatch[4][2] = {};          // 244: grams, then the fishing game's code of the catch
    int16_t mostRings[kSaveStageSlots] = {};   // 260
    int32_t shootingLevel36[2][3] = {};        // 324: characters 0 and 2, best three
    int32_t shootingLevel37[2][3] = {};        // 348
    int32_t boardDescent[2][3] = {};           // 372: inside level 8 (act 2)
    int32_t sandBoard[2][3] = {};              // 396: level 38
    int32_t hammerGame[3] = {};                // 420: level 0
    SaveCartRecord cartRace[6] = {};           // 432: per character index
    SaveTime bossTrial[6][3] = {};             // 522: per character index, best first
    uint8_t emblemBits[kSaveEmblemBytes] = {}; // 576: emblem n is bit n % 8 of byte n / 8
    uint8_t settings = 0;                      // 593: message off, voice and text language
    int8_t lives[kSaveLivesSlots] = {};        // 594
    uint8_t character = 0;                     // 601: 0..7, kSaveCharacterMetal, kSaveCharacterLastStory
    uint8_t vibration = 0;                     // 602: 1 on
    uint8_t reserved603 = 0;                   // 603
    uint16_t lastLevel = 0;                    // 604: level last entered
    uint16_t reserved606 = 0;                  // 606
    uint8_t eventFlags[64] = {};               // 608: flag n is bit n % 8 of byte n / 8
    uint8_t seenFlags[64] = {};                // 672: the same for the events seen
    uint8_t progressBytes[8] = {};             // 736
    SaveStoryRecord stories[kSaveCharacterIds] = {};                 // 744: per character id
    uint8_t levelFlags[kSaveCharacterIds][kSaveLevelFlagBytes] = {}; // 840
    uint8_t missions[kSaveMissionCount] = {};                        // 1184: bit 7 cleared
    uint32_t totalRings = 0;                                         // 1244
    int32_t metalScore[kSaveMetalLevels] = {};                       // 1248: index level - 1
    SaveTime metalTime[kSaveMetalLevels] = {};                       // 1288
    int16_t metalRings[kSaveMetalLevels] = {};                       // 1318
    uint16_t reserved1338 = 0;                                       // 1338
    int32_t metalBoardDescent[3] = {};                               // 1340
    int32_t metalSandBoard[3] = {};                                  // 1352
    SaveCartRecord metalCartRace = {};                               // 1364
    SaveTime metalBossTrial[3] = {};                                 // 1379
    uint32_t metalEmblems = 0;                                       // 1388: bit level * 3 + n - 3
    uint16_t timeStamp[8] = {}; // 1392: year, month, weekday, day, hour, minute, second, reserved
};

// The live record.
SaveData& GetSaveData();

// CRC-16/X-25 (initial 0xFFFF, reflected polynomial 0x8408, final XOR 0xFFFF).
uint16_t SaveCrc16(const uint8_t* bytes, size_t size);
// SaveCrc16 of the record's bytes 4..1407.
uint16_t SaveDataCrc(const SaveData& record);
// Stores the check word of the record's bytes 4..1407 (high 16 bits 0).
void StampSaveCrc(SaveData& record);

// The record's 1408 file bytes, field by field, little-endian.
void SaveDataToBytes(const SaveData& record, uint8_t (&bytes)[kSaveDataSize]);
// The record from its 1408 file bytes (every field is taken as it stands).
void SaveDataFromBytes(const uint8_t (&bytes)[kSaveDataSize], SaveData& record);

// True when the file bytes carry the check word of their own contents (high half 0).
bool SaveBytesCheckOut(const uint8_t (&bytes)[kSaveDataSize]);

// The default record (every field of a new file) with its check word.
SaveData DefaultSaveData();

// Builds the default record over the live one and sets the ring count to 0. Called before a file is
// read, for a new file and by the menus' new-game paths.
void InitSaveData();

// Copies the game state's mirrored fields into the live record and stamps the check word. Called by the
// save writer before each write and at the game's progress points.
void PackSaveData();

// Copies the live record's mirrored fields into the game state. Called after a file was read and when
// play resumes from the menus.
void UnpackSaveData();

// Character 2's story record stuck at (night, scene 2, step 7, entrance 0, level 34 act 0) is moved to
// level 33 act 0. Runs before every pack and after every unpack.
void RepairStoryRecord();

// The stage-record slot (0..31) of a character id and level. A pair without a record gives a meaningless
// number; callers ask only for pairs that have one.
int32_t GetStageRecordSlot(int32_t character, int32_t level);
// True when the character id has a stage record (and so stage emblems) on the level.
bool HasStageRecord(int32_t character, int32_t level);

// The lifetime ring total (the game state's copy; saved at 1244); the setter caps it at 9,999,999.
uint32_t GetTotalRings();
void SetTotalRings(uint32_t n);

// The lives slot of a character id (0..7; anything else answers slot 0).
int32_t SaveLivesSlotOf(int32_t character);

// The front end's saving switches: saving on (a save file is in use), and a save left pending while
// saving was off, written once the player chooses a file.
struct SaveFlagsRecord {
    uint8_t savingEnabled;
    uint8_t savePending;
};
extern SaveFlagsRecord SaveFlags;

// Saves the game now when saving is on (packs the record and requests the write), else leaves a save
// pending. Used after clears and story steps.
void SaveGameOrDefer();

// The per-character option bytes (characters 0, 2, 3, 5, 6, 7 in that order), the current character's
// option byte and the character a continue starts with.
extern uint8_t CharacterOptionBytes[6];
extern uint8_t CurrentOptionByte;
extern uint8_t ContinueCharacter;

// Game-state bytes that the record mirrors and only the front end reads: the Metal Torvo mode (1 while
// character 0 plays in it; set by the menus) and the story's eight progress bytes, kept as they stand.
extern uint8_t MetalTorvoMode;
extern uint8_t StoryProgressBytes[8];

// The 60 mission-state bytes of the running game (bit 7: the mission is cleared); the mission mode
// writes them, the save record carries them.
extern uint8_t MissionProgressBytes[kSaveMissionCount];
