/*
 * Routes a hub-field level's entrance and cutscene calls to the field that owns the level.
 * Entrances go through an if chain, since the city spans a range of levels, and cutscene hooks
 * through a table of exact levels; a level found in neither is ignored.
 */
#include "fields/city/cityfield.h"
#include "fields/city/cityhints.h"
#include "fields/fieldentry.h"
#include "fields/fortress/fkfield.h"
#include "fields/jungle/jdfield.h"
#include "fields/past/pastfield.h"

namespace {
// Only level 26 of the city's three levels frees and makes its hint actors around cutscenes.
constexpr int32_t kCityHookLevel = 26;

struct FieldEventHookPair {
    int32_t level;
    void (*start)();
    void (*end)();
};
// Levels must be unique here, as the search stops at the first match; city levels other than 26
// have no row and so run no hook.
constexpr FieldEventHookPair kFieldEventHooks[] = {
    {kCityHookLevel, QMFieldEventStart, QMFieldEventEnd},   {kFKLevel, FKFieldEventStart, FKFieldEventEnd},
    {kFKInsideLevel, FKInsideEventStart, FKInsideEventEnd}, {kJDLevel, JDFieldEventStart, JDFieldEventEnd},
    {kPastLevel, PastFieldEventStart, PastFieldEventEnd},
};
} // namespace

void RunFieldEntrance(int32_t level, TaskWork* work) {
    if (level >= kQMFirstLevel && level <= kQMLastLevel)
        QMFieldEntranceStart(work);
    else if (level == kFKLevel || level == kFKInsideLevel)
        FKFieldEntranceStart(work);
    else if (level == kJDLevel)
        JDFieldEntranceStart(work);
    else if (level == kPastLevel)
        PastFieldEntranceStart(work);
}

void RunFieldEventHook(int32_t level, int32_t start) {
    for (const FieldEventHookPair& hooks : kFieldEventHooks) {
        if (hooks.level != level) continue;
        if (start != 0)
            hooks.start();
        else
            hooks.end();
        return;
    }
}
