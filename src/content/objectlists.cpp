#include "content/objectlists.h"

#include "content/testlevel.h"
#include "setmanager.h"

const ObjectList* GetObjectListFor(int32_t level, int32_t act) {
    if (level < 0 || level >= 43 || act < 0 || act >= 8) return nullptr;
    // Only the test level has content of its own so far.
    if (level == kTestLevel && act < kTestLevelActs) return GetTestObjectList();
    return nullptr;
}
