#include "itemicons.h"

namespace {

constexpr int32_t kRowSize = 10;
constexpr uint8_t kEmpty = 255;

struct IconEntry {
    uint8_t id;
    float scale;
};

struct IconRow {
    IconEntry entries[kRowSize];
    uint8_t count;
    int32_t changed;
};

IconRow Row = {};

} // namespace

void ItemIconRowInit() {
    for (IconEntry& e : Row.entries) e = {kEmpty, 1.0f};
    Row.count = 0;
    Row.changed = 0;
}

void ItemIconRowPush(int32_t id) {
    int32_t at = Row.count;
    if (Row.count >= kRowSize) {
        for (int32_t i = 1; i < kRowSize; ++i) Row.entries[i - 1] = Row.entries[i];
        at = kRowSize - 1;
    } else {
        ++Row.count;
    }
    Row.entries[at] = {static_cast<uint8_t>(id), 2.5f};
    Row.changed = 1;
}

int32_t ItemIconRowPop() {
    if (Row.count == 0) return -1;
    --Row.count;
    return static_cast<int8_t>(Row.entries[Row.count].id);
}

int32_t ItemIconRowCount() {
    return Row.count;
}

