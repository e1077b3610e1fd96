// Temporary bodies for the collection framework's parts, until the framework itself is built.
#include "collection/framework.h"
#include "tobject.h"

void CollectionPartsStart() {
    CollectionRoot().CreateLayers();
}
void CollectionPartsStop() {
    CollectionRoot().DestroyLayers();
}
void CollectionLoadTextures() {}
TObject* CreateModeCtrl() {
    return nullptr;
}
void CollectionPadsUpdate() {}
