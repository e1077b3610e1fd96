#include "fields/city/cityfield.h"
#include "fields/city/cityhints.h"
#include "fields/fieldentry.h"

namespace {
// Only level 26 of the city's three levels frees and makes its hint actors around cutscenes.
constexpr int32_t kCityHookLevel = 26;
} // namespace

void RunFieldEntrance(int32_t level, TaskWork* work) {
    if (level >= kQMFirstLevel && level <= kQMLastLevel) QMFieldEntranceStart(work);
}

void RunFieldEventHook(int32_t level, int32_t start) {
    if (level != kCityHookLevel) return;
    if (start != 0)
        QMFieldEventStart();
    else
        QMFieldEventEnd();
}
