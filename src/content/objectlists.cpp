/*
 * Answers which object types a level's layouts may place by running level and act through one
 * chain of tests, where the first match wins. A match gives the list of that level's own content
 * or the small default list defined here; a pair that matches nothing gets null. The lookup keeps
 * no state, but levels 39 to 42 also depend on al_getstage(), so the same pair can give another
 * list once the stage changes.
 */
#include "content/objectlists.h"

#include "content/bremmockart.h"
#include "content/cartcourse.h"
#include "content/city.h"
#include "content/cobbrithlayout.h"
#include "content/drummetlayout.h"
#include "content/fortress.h"
#include "content/fortressinside.h"
#include "content/jungle.h"
#include "content/kaldreth.h"
#include "content/kaldrethlayout.h"
#include "content/lumbrio.h"
#include "content/lumbriolayout.h"
#include "content/past.h"
#include "content/pompell.h"
#include "content/pompelllayout.h"
#include "content/racelayouts.h"
#include "content/rastovin.h"
#include "content/rastovinlayout.h"
#include "content/registration.h"
#include "content/sandboardart.h"
#include "content/shootlayout.h"
#include "content/teshvan.h"
#include "content/teshvanlayout.h"
#include "content/testlevel.h"
#include "content/thimbray.h"
#include "content/thimbraylayout.h"
#include "content/tolvisk.h"
#include "content/tolvisklayout.h"
#include "content/vorrasplayout.h"
#include "content/yorrel.h"
#include "content/yorrellayout.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr int32_t kVaskorLevel = 20;
constexpr int32_t kQ407Level = 24;

// The list of a level whose battle places no objects of its own.
const ObjectListEntry kDefaultEntries[] = {
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4, 3, 0, 0.0f, 0, HammerGameExec,
     "Minigame Mogura"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
};
// The 3 is written by hand and has to equal the number of entries above: a larger count would read
// past the array, a smaller one would hide the last entries.
const ObjectList kDefaultObjectList = {3, kDefaultEntries};

} // namespace

const ObjectList* GetObjectListFor(int32_t level, int32_t act) {
    // Turns away pairs such as (43, 0) or (5, 8) before any other test, so the branches below that
    // set no limit on the act, like the one for level 0, still see only 0 to 7.
    if (level < 0 || level >= 43 || act < 0 || act >= 8) return nullptr;
    if (level == kTestLevel && act < kTestLevelActs) return GetTestObjectList();
    if (level == kTolviskLevel && act < kTolviskActs) return GetTolviskObjectList();
    if (level == kPompellLevel && act < kPompellActs) return GetPompellObjectList();
    if (level >= kQMFirstLevel && level <= kQMLastLevel && act < kQMAreas) return GetCityObjectList();
    if (level == kJDLevel && act < kJDActs) return GetJungleObjectList();
    if (level == kFKLevel && act < kFKActs) return GetFortressObjectList();
    if (level == kFKInsideLevel && act < kFIActs) return GetFortressInsideObjectList();
    if (level == kPastLevel && act < kPastActs) return GetPastObjectList();
    if (level == kThimbrayLevel && act < kThimbrayActs) return GetThimbrayObjectList();
    if (level == kRastovinLevel && act < kRastovinActs) return GetRastovinObjectList();
    if (level == kKaldrethLevel && act < kKaldrethActs) return GetKaldrethObjectList();
    // The choice by act is left to the getter, which receives 0 to 7 here; level 12 below works
    // the same way.
    if (level == kVorraspLevel) return GetVorraspObjectList(act);
    if (level == kTeshvanLevel && act < kTeshvanActs) return GetTeshvanObjectList();
    if (level == kYorrelLevel && act < kYorrelActs) return GetYorrelObjectList();
    if (level == kLumbrioLevel && act < kLumbrioActs) return GetLumbrioObjectList();
    if (level == kDrummetLevel && act < kDrummetActs) return GetDrummetObjectList();
    if ((level == 36 || level == 37) && act == 0) return GetShootObjectList();
    if (level == kCartRaceLevel && act < kCartRaceActs) return GetCartRaceObjectList();
    if (level == 0) return &kDefaultObjectList; // the hammer game, the same list for every act
    // The race stadium's list while the race runs on whichever garden level it was entered from.
    if (level >= 39 && level <= 42 && act < kRaceLayoutActs && al_getstage() == kGardenStageRace)
        return GetRaceObjectList();
    // Has to stay behind the race test, which it would otherwise swallow. Level 40, act 0 gets the
    // race list while the stage is kGardenStageRace and the default list at any other stage; an
    // act from kRaceLayoutActs up gets the default list even during the race.
    if (level >= 39 && level <= 42)
        return &kDefaultObjectList; // the other garden places bring no list of their own
    if (level == kOkkavanLevel && act == 0) return &kDefaultObjectList;
    if (level == 12) return GetCobbrithObjectList(act);
    if (level == kBremmockLevel && act == 0) return GetBremmockObjectList();
    if (level == 15 && act == 0) return GetNyru0ObjectList();
    if (level == 16 && act == 0) return GetNyru2ObjectList();
    if (level == kNyru4Level && act == 0) return GetNyru4ObjectList();
    if (level == 19 && act == 0) return GetNyru7ObjectList();
    if (level == 18 && act < 2) return GetNyru6ObjectList();
    if (level == kSandLevel && act < 2) return GetSandObjectList();
    if ((level == kVaskorLevel || level == kKessikLevel || level == kQ407Level || level == kQ407Mk2Level) &&
        act == 0)
        return &kDefaultObjectList;
    return nullptr;
}
