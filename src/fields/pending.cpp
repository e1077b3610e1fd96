// Temporary bodies for hub-field calls whose module is not built yet.
#include "fields/fieldentry.h"
#include "fields/jungle/jdpeople.h"

// The jungle form of the townspeople is not built yet: no jungle walker can be made.
int32_t JDTownspersonSetup(Task*, int32_t) {
    return 0;
}
