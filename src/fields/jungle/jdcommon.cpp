/*
 * Gives the jungle's objects shared access to the model module's tables, the current act and
 * character, per-character story flags and distance tests. The table getters all go through
 * Element, which looks an entry up by export name and index. Flag tests build on JDCharacter, so
 * their answers follow player 1's character.
 */
#include "fields/jungle/jdcommon.h"

#include "content/modules.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "orv/DataModule.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr char kModule[] = "kuv02models";

// The cast is unchecked, so T must match the type the named table really holds.
template <class T> T* Element(void* table, const char* exportName, int32_t n) {
    return static_cast<T*>(ModuleTableEntry(table, kModule, exportName, n));
}

} // namespace

OBJECT* JDObject(int32_t n) {
    return Element<OBJECT>(BoundTables.KUV02_OBJECTS, "___KUV02_OBJECTS", n);
}

ACTION* JDAction(int32_t n) {
    return Element<ACTION>(BoundTables.KUV02_ACTIONS, "___KUV02_ACTIONS", n);
}

MODEL* JDModel(int32_t n) {
    return Element<MODEL>(BoundTables.KUV02_MODELS, "___KUV02_MODELS", n);
}

MOTION* JDMotion(int32_t n) {
    return Element<MOTION>(BoundTables.KUV02_MOTIONS, "___KUV02_MOTIONS", n);
}

TEXLIST* JDTexList(int32_t n) {
    return Element<TEXLIST>(BoundTables.KUV02_TEXLISTS, "___KUV02_TEXLISTS", n);
}

// Frames count from zero, so a motion of 60 frames gives 59. A missing action or motion, or an
// empty one, gives 0.
float JDLastFrame(const ACTION* action) {
    return action != nullptr && action->motion != nullptr && action->motion->frameCount > 0
               ? static_cast<float>(action->motion->frameCount - 1)
               : 0.0f;
}

OBJECT* JDActObject(int32_t act, int32_t n) {
    switch (act) {
    case 0:
        return Element<OBJECT>(BoundTables.KUV02JD00_OBJECTS, "___KUV02JD00_OBJECTS", n);
    case 1:
        return Element<OBJECT>(BoundTables.KUV02JD01_OBJECTS, "___KUV02JD01_OBJECTS", n);
    case 2:
        return Element<OBJECT>(BoundTables.KUV02JD02_OBJECTS, "___KUV02JD02_OBJECTS", n);
    default:
        return nullptr;
    }
}

// With no such list, the texture list set before stays in force.
void JDSetTexList(int32_t n) {
    if (TEXLIST* list = JDTexList(n)) SetTexList(list);
}

// Applies only the object's position; its rotation and scale are not used.
void JDDrawObjectModel(int32_t n) {
    const OBJECT* o = JDObject(n);
    if (o == nullptr || o->model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, o->pos.x, o->pos.y, o->pos.z);
    DrawModel(o->model);
    hxPopMatrix1();
}

// Each call advances the game's generator, so adding or dropping one changes the later draws.
float Rand01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t JDAct() {
    return GetGameState().act & 0xFF;
}

// Falls back to the current character while player 1 has no task work, so flags can be read before
// the player exists.
int32_t JDCharacter() {
    return PlayerTaskWorks[0] != nullptr ? GetPlayerCharacter(0) : GetCurrentCharacter();
}

int32_t JDFlagFor(const JDCharacterFlags& table) {
    const int32_t c = JDCharacter();
    return c >= 0 && c < 8 ? table.flag[c] : -1;
}

// A character with no flag counts as not set, and -1 never reaches GetEventFlag.
bool JDFlagSet(const JDCharacterFlags& table) {
    const int32_t flag = JDFlagFor(table);
    return flag >= 0 && GetEventFlag(flag) != 0;
}

// Squared, so compare it with a squared radius: for 100 units, with 10000.
float JDDistanceSq(const VECTOR& a, const VECTOR& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

float JDDistanceSqXZ(const VECTOR& a, const VECTOR& b) {
    const float x = a.x - b.x, z = a.z - b.z;
    return x * x + z * z;
}

// Either player suffices; empty slots are skipped, and a distance of exactly radius does not
// count.
bool JDPlayerNear(const VECTOR& point, float radius) {
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p != nullptr && JDDistanceSq(p->position, point) < radius * radius) return true;
    }
    return false;
}

// Updates the flag both ways, so call it every step to keep it current. The cast brings the
// complement, widened to int, back to 16 bits.
void JDMarkPlayerNear(TaskWork* w, float radius, uint16_t flag) {
    if (JDPlayerNear(w->position, radius))
        w->flags |= flag;
    else
        w->flags &= static_cast<uint16_t>(~flag);
}
