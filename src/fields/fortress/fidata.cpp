/*
 * Reads the fortress inside's data tables by index. Each accessor hands its bound table, the
 * table's name and the index to one shared lookup and casts the result.
 */
#include "fields/fortress/fidata.h"

#include "content/modules.h"
#include "orv/DataModule.h"

namespace {

constexpr char kModule[] = "kuv01Cmodels";

void* Element(void* table, const char* name, int32_t n) {
    // The result is untyped, so the table and the cast in an accessor must belong together; the
    // compiler does not check the pair.
    return ModuleTableEntry(table, kModule, name, n);
}

} // namespace

OBJECT* FIObject(int32_t n) {
    return static_cast<OBJECT*>(Element(BoundTables.KUV01C_OBJECTS, "___KUV01C_OBJECTS", n));
}
MODEL* FIModel(int32_t n) {
    return static_cast<MODEL*>(Element(BoundTables.KUV01C_MODELS, "___KUV01C_MODELS", n));
}
TEXLIST* FITexList(int32_t n) {
    return static_cast<TEXLIST*>(Element(BoundTables.KUV01C_TEXLISTS, "___KUV01C_TEXLISTS", n));
}
ACTION* FIAction(int32_t n) {
    return static_cast<ACTION*>(Element(BoundTables.KUV01C_ACTIONS, "___KUV01C_ACTIONS", n));
}
MOTION* FIMotion(int32_t n) {
    return static_cast<MOTION*>(Element(BoundTables.KUV01C_MOTIONS, "___KUV01C_MOTIONS", n));
}
ACTION* FICameraAction(int32_t n) {
    return static_cast<ACTION*>(Element(BoundTables.KUV01C_CACTIONS, "___KUV01C_CACTIONS", n));
}
