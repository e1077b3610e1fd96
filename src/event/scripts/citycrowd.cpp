/*
 * Looks up entries in the loaded people tables and queues a figure with its motion on a person,
 * with one shared helper doing the null and range checks.
 */
#include "event/scripts/citycrowd.h"

#include "event/event.h"
#include "orv/DataModule.h"

namespace {

constexpr int32_t kTexListCount = 10;
constexpr int32_t kCrowdTexList = 6; // entry of "___KUV00_TEXLISTS"
constexpr int32_t kObjectCount = 26;
constexpr int32_t kMotionCount = 42;
constexpr uint32_t kLoop = 1;

// Treats the table as an array of pointers, testing for null before indexing. With 26 objects, n =
// 25 gives the last entry, while 26 and -1 give null.
template <class T> T* TableEntry(void* table, int32_t n, int32_t count) {
    return table != nullptr && n >= 0 && n < count ? static_cast<T**>(table)[n] : nullptr;
}

} // namespace

TEXLIST* CityPeopleTexList() {
    return TableEntry<TEXLIST>(BoundTables.KUV00_TEXLISTS, kCrowdTexList, kTexListCount);
}

OBJECT* CityPersonObject(int32_t n) {
    return TableEntry<OBJECT>(BoundTables.MODEL_QM_PEOPLE_OBJECTS, n, kObjectCount);
}

MOTION* CityPersonMotion(int32_t n) {
    return TableEntry<MOTION>(BoundTables.MODEL_QM_PEOPLE_MOTIONS, n, kMotionCount);
}

void QueueCityPersonMotion(Task* person, int32_t object, int32_t motion, TEXLIST* list, float speed) {
    EV_QueueMotion(person, CityPersonObject(object), CityPersonMotion(motion), list, speed, kLoop, 0);
}
