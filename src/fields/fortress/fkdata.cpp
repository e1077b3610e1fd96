/*
 * Hands out entries of the field's data tables: each accessor pairs a bound table pointer with
 * that table's name, looks the index up through one helper and casts the untyped result.
 */
#include "fields/fortress/fkdata.h"

#include "collision/dynamicland.h"
#include "content/modules.h"
#include "orv/DataModule.h"

namespace {

constexpr char kModule[] = "kuv01models";

// Pointer and name must belong to the same table, and the caller's cast to that table's entry
// type, because nothing here checks the type of what comes back.
void* Element(void* table, const char* name, int32_t n) {
    return ModuleTableEntry(table, kModule, name, n);
}

} // namespace

OBJECT* FKObject(int32_t n) {
    return static_cast<OBJECT*>(Element(BoundTables.KUV01_OBJECTS, "___KUV01_OBJECTS", n));
}
MODEL* FKModel(int32_t n) {
    return static_cast<MODEL*>(Element(BoundTables.KUV01_MODELS, "___KUV01_MODELS", n));
}
TEXLIST* FKTexList(int32_t n) {
    return static_cast<TEXLIST*>(Element(BoundTables.KUV01_TEXLISTS, "___KUV01_TEXLISTS", n));
}
ACTION* FKAction(int32_t n) {
    return static_cast<ACTION*>(Element(BoundTables.KUV01_ACTIONS, "___KUV01_ACTIONS", n));
}
MOTION* FKMotion(int32_t n) {
    return static_cast<MOTION*>(Element(BoundTables.KUV01_MOTIONS, "___KUV01_MOTIONS", n));
}
ACTION* FKCameraAction(int32_t n) {
    return static_cast<ACTION*>(Element(BoundTables.KUV01_CACTIONS, "___KUV01_CACTIONS", n));
}
VECTOR* FKPoints(int32_t n) {
    return static_cast<VECTOR*>(Element(BoundTables.KUV01_POINTS, "___KUV01_POINTS", n));
}

OBJECT* FKAddLand(const OBJECT* templateNode, Task* task, uint32_t flags) {
    return AddScaledDynamicLand(templateNode, task, flags);
}
