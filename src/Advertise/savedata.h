// The save record: the whole persistent progress of one player file, 1408 bytes on disk, little-endian,
// with a CRC-16/X-25 check word. One live record exists for the whole process. The save layer moves it
// to and from the numbered save files; the front end fills and reads the body's fields.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kSaveDataSize = 1408;
constexpr size_t kSaveBodySize = 1388; // bytes 4..1391: the progress fields of the front end's layout

struct SaveData {
    uint32_t checkWord;          // CRC-16/X-25 of bytes 4..1407 in the low half, high half 0
    uint8_t body[kSaveBodySize]; // play time, records, emblems, settings, story progress, missions
    uint16_t
        timeStamp[8]; // last write, local time: year, month, weekday, day, hour, minute, second, reserved
};

// The live record.
SaveData& GetSaveData();

// CRC-16/X-25 (initial 0xFFFF, reflected polynomial 0x8408, final XOR 0xFFFF).
uint16_t SaveCrc16(const uint8_t* bytes, size_t size);

// Stores the check word of the record's bytes 4..1407 (high 16 bits 0).
void StampSaveCrc(SaveData& record);

// The record's 1408 file bytes, field by field, little-endian.
void SaveDataToBytes(const SaveData& record, uint8_t (&bytes)[kSaveDataSize]);
// The record from its 1408 file bytes.
void SaveDataFromBytes(const uint8_t (&bytes)[kSaveDataSize], SaveData& record);

// True when the file bytes carry the check word of their own contents.
bool SaveBytesCheckOut(const uint8_t (&bytes)[kSaveDataSize]);

// Fills the live record with its defaults and check word.
void InitSaveData();

// Packs the running game state into the live record and stores its check word.
void PackSaveData();

// The front end's saving switches: saving on (a save file is in use), and a save left pending while
// saving was off, written once the player chooses a file.
struct SaveFlagsRecord {
    uint8_t savingEnabled;
    uint8_t savePending;
};
extern SaveFlagsRecord SaveFlags;

// The per-character option bytes (characters 0, 2, 3, 5, 6, 7 in that order), the current character's
// option byte and the character a continue starts with.
extern uint8_t CharacterOptionBytes[6];
extern uint8_t CurrentOptionByte;
extern uint8_t ContinueCharacter;
