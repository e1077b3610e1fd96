/*
 * Keeps a short list of item ids in the file-wide Row and draws it through a task that slides it
 * in and out. A push appends an id and sets Row.changed; the task reads that flag to open the row
 * or to keep it open longer, then clears it. DrawRow both draws the icons and shrinks them, so
 * scales move only on frames when the task calls it. Popping does not set the flag, so it never
 * opens the row.
 */
#include "itemicons.h"

#include <algorithm>

#include "gamestate.h"
#include "gameview.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "orv/AppMain.h"
#include "render/screentextures.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "task.h"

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
    for (IconEntry& e : Row.entries)
        e = {kEmpty, 1.0f};
    Row.count = 0;
    Row.changed = 0;
}

void ItemIconRowPush(int32_t id) {
    int32_t at = Row.count;
    if (Row.count >= kRowSize) {
        // A full row moves entries 1-9 down to 0-8 and the new id takes slot 9; the count stays
        // 10.
        for (int32_t i = 1; i < kRowSize; ++i)
            Row.entries[i - 1] = Row.entries[i];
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

namespace {

constexpr float kIconStep = 35.0f;

// Draws the row at the slide offset, each icon at its current scale, and lowers the scales.
void DrawRow(float offset, float shrink) {
    const ScreenSettings& screen = GetScreenSettings();
    const float sx = screen.scaleX;
    const float sy = screen.scaleY;
    for (int32_t i = 0; i < Row.count; ++i) {
        IconEntry& e = Row.entries[i];
        const float s = e.scale;
        // The scale is lowered before the visibility test, so icons go on shrinking while the
        // display is hidden. From 2.5 at 0.04 a frame, an icon needs about 38 frames to reach 1.0.
        e.scale = std::max(1.0f, e.scale - shrink);
        if (HudVisibility < 0 || e.id == kEmpty) continue;
        // The oldest icon is rightmost and newer ones go left: with no offset and scaleX 1, index
        // 0 is at x 595 and index 9 at 280.
        ItemIconSprite.pos.x = offset + sx * 595.0f - static_cast<float>(i) * sx * kIconStep;
        ItemIconSprite.pos.y = sy * 480.0f - 45.0f;
        ItemIconSprite.sx = s * 0.8f * sx;
        ItemIconSprite.sy = s * 0.8f * sy;
        LateDrawSprite(&ItemIconSprite, e.id, 22047.0f, 0, 4);
    }
}

} // namespace

void ItemIconRowCreateTask() {
    CreateTask(kTaskFlagTaskWork, 2, ItemIconRowTaskStart);
}

void ItemIconRowTaskStart(Task* task) {
    task->exec = CurrentLevel >= 39 && CurrentLevel <= 41 ? DestroyTaskExec : ItemIconRowExec;
    task->destructor = EmptyFunction;
}

void ItemIconRowExec(Task* task) {
    TaskWork* w = task->work;
    int16_t& counter = w->userWord;
    int32_t& angle = w->angle.x;
    float& offset = w->position.x;
    float& distance = w->position.y;
    switch (w->mode) {
    case kIconRowHidden:
        if (!Row.changed) return;
        w->mode = kIconRowShown;
        counter = 0;
        // The ten icon steps plus a margin: 380 at scaleX 1. It is worked out once per showing and
        // reused for the slide out.
        distance = GetScreenSettings().scaleX * kIconStep * 10.0f + 30.0f;
        angle = 0;
        Row.changed = 0;
        return;
    case kIconRowShown: {
        offset = (1.0f - hxSin(angle)) * distance;
        DrawRow(offset, 0.04f);
        if (angle < 0x4000) angle += 1024;
        const int16_t before = counter++;
        // `before` runs from 0 to 151 when nothing is pushed. By then the angle has long reached
        // 0x4000, from which the slide out counts down.
        if (before > 150) {
            w->mode = kIconRowLeaving;
            counter = 0;
        } else if (Row.changed) {
            Row.changed = 0;
            counter = 0;
        }
        return;
    }
    // Row.changed is not read here: an id pushed during the slide out is drawn at once, but the
    // row slides in again only after it has reached the hidden mode.
    case kIconRowLeaving:
        offset = (1.0f - hxSin(angle)) * distance;
        DrawRow(offset, 0.02f);
        angle -= 512;
        if (angle <= 0) {
            w->mode = kIconRowHidden;
            counter = 0;
        }
        return;
    default:
        return;
    }
}
