/*
 * Holds the single place state and stage work block; the getters return references, so a reset
 * shows through every reference already held.
 */
#include "garden/placestate.h"

namespace {
PomiPlaceState g_placeState{};
PomiStageWork g_stageWork{};
} // namespace

PomiPlaceState& GetPomiPlaceState() {
    return g_placeState;
}

PomiStageWork& GetPomiStageWork() {
    return g_stageWork;
}

void al_resetplacestate() {
    g_placeState = PomiPlaceState{};
    g_stageWork = PomiStageWork{};
}

PomiMessageFile* al_gethintmessagefile() {
    return g_stageWork.hintMessages;
}
