#include "Advertise/savedata.h"

#include <cstring>

SaveData& GetSaveData() {
    static SaveData live{};
    return live;
}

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
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(record.checkWord >> (8 * i));
    std::memcpy(bytes + 4, record.body, kSaveBodySize);
    for (int i = 0; i < 8; ++i) {
        bytes[4 + kSaveBodySize + 2 * i] = static_cast<uint8_t>(record.timeStamp[i]);
        bytes[4 + kSaveBodySize + 2 * i + 1] = static_cast<uint8_t>(record.timeStamp[i] >> 8);
    }
}

void SaveDataFromBytes(const uint8_t (&bytes)[kSaveDataSize], SaveData& record) {
    record.checkWord = 0;
    for (int i = 0; i < 4; ++i)
        record.checkWord |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    std::memcpy(record.body, bytes + 4, kSaveBodySize);
    for (int i = 0; i < 8; ++i)
        record.timeStamp[i] = static_cast<uint16_t>(bytes[4 + kSaveBodySize + 2 * i] |
                                                    bytes[4 + kSaveBodySize + 2 * i + 1] << 8);
}

void StampSaveCrc(SaveData& record) {
    uint8_t bytes[kSaveDataSize];
    SaveDataToBytes(record, bytes);
    record.checkWord = SaveCrc16(bytes + 4, kSaveDataSize - 4);
}

bool SaveBytesCheckOut(const uint8_t (&bytes)[kSaveDataSize]) {
    uint32_t word = static_cast<uint32_t>(bytes[0]) | bytes[1] << 8 | bytes[2] << 16 |
                    static_cast<uint32_t>(bytes[3]) << 24;
    return word == SaveCrc16(bytes + 4, kSaveDataSize - 4);
}
