/*
 * Keeps callbacks in a fixed array whose first g_count slots are live; a run calls those slots and
 * then the separate hook, which clearing the list leaves set.
 */
#include "lib3d/tickcallbacks.h"

namespace {

constexpr int32_t kCapacity = 32;

TickCallback g_callbacks[kCapacity];
int32_t g_count = 0;
TickCallback g_hook = nullptr;

} // namespace

void AddTickCallback(TickCallback callback) {
    // The list has room for 32; a further entry would write past it.
    if (g_count >= kCapacity) return;
    g_callbacks[g_count++] = callback;
}

int32_t RemoveTickCallback(TickCallback callback) {
    for (int32_t i = 0; i < g_count; ++i) {
        if (g_callbacks[i] != callback) continue;
        g_callbacks[i] = g_callbacks[g_count - 1];
        --g_count;
        return i;
    }
    return g_count;
}

void ClearTickCallbacks() {
    g_count = 0;
}

void SetTickHook(TickCallback hook) {
    g_hook = hook;
}

void RunTickCallbacks() {
    // The count is read again on each pass, so a callback added during the run is called in the
    // same tick.
    for (int32_t i = 0; i < g_count; ++i)
        g_callbacks[i]();
    if (g_hook) g_hook();
}
