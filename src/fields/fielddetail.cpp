/*
 * Shortens five land tables by dropping their doubled leading entries, at most once per run each.
 * Every clip routine owns a static flag and passes it to ClipOnce, which does the work; the detail
 * argument is ignored.
 */
#include "fields/fielddetail.h"

#include "collision/landtable.h"
#include "content/modelkit.h"

namespace {

// Drops the table's leading copies the first time only: the linked tables stay shortened for the run.
void ClipOnce(bool& done, int32_t level, int32_t act, int32_t leading) {
    // Without this guard a second call would drop entries that are still needed.
    if (done) return;
    done = true;
    DropLeadingLandEntries(LevelLandTables[level * kLandTableActs + act], leading);
}

} // namespace

void SetClipLevel23Act0(int32_t) {
    static bool done = false;
    ClipOnce(done, 23, 0, 4);
}
void SetClipLevel18Act0(int32_t) {
    static bool done = false;
    ClipOnce(done, 18, 0, 4);
}
void SetClipLevel18Act1(int32_t) {
    static bool done = false;
    ClipOnce(done, 18, 1, 4);
}
void SetClipLevel25Act0(int32_t) {
    static bool done = false;
    ClipOnce(done, 25, 0, 4);
}
void SetClipLevel10Act1(int32_t) {
    static bool done = false;
    ClipOnce(done, 10, 1, 3);
}

void ApplyFieldModelDetail(int32_t detail) {
    SetClipLevel23Act0(detail);
    SetClipLevel18Act0(detail);
    SetClipLevel18Act1(detail);
    SetClipLevel25Act0(detail);
    SetClipLevel10Act1(detail);
}
