// Temporary bodies for game-core calls whose modules are not built yet.
#include "stageload.h"

void ClearLevelChangeByte() {}
#include "soundqueue.h"

// Until the sound layer reads it, the word is kept and nothing else happens.
namespace {
int32_t g_soundOffsetWord = -6;
}
void SetSoundOffsetWord(int32_t value) {
    g_soundOffsetWord = value;
}
