// The creature's model tree and its part slots: the private copy of its type's chunk-model tree (at most
// 40 nodes), the node lists of the three blend sets, the per-vertex data and weights, the eight animal
// part slots, and the patches of material colours, texture numbers and strip flags in the copied chunk
// data. Game thread only.
#pragma once
#include <cstdint>

#include "garden/pomibodywork.h"

struct Task;

// ShapeFlags bits of the creature work.
enum : uint32_t {
    kShapeRebuild = 0x2,
    kShapeTouching = 0x8,
    kShapePartsDirty = 0x10,
};

inline constexpr int32_t kPartSlots = 8;
inline constexpr uint8_t kNoPartVariant = 255;
inline constexpr int32_t kMaterialTints = 14;

// Builds the copy and lists for the record's type; 0 on a failed allocation or a refused tree.
int32_t al_buildmodel(Task* task);
void al_freemodel(Task* task);
// Types 2 and 5..25 only: rebuilds the model and restarts face, icon, parts and sight; else 0.
int32_t al_changetype(Task* task, int32_t type);
// Writes the tree's nodes in walk order into out (up to max); returns the count written.
int32_t al_listnodes(const OBJECT* root, const OBJECT** out, int32_t max);

void al_setpartvariant(Task* task, int32_t slot, int32_t variant);
void al_clearpartvariant(Task* task, int32_t slot);
void al_applyparts(Task* task);
void al_clearparts(Task* task);
int32_t al_partmodelzr(int32_t variant, int32_t slot);
int32_t al_partmodelyzo(int32_t variant, int32_t slot);
void al_setnodepart(Task* task, int32_t node, const OBJECT* object, const TEXLIST* data);
struct PomiPartRecord {
    const OBJECT* object;
    const TEXLIST* data;
    int32_t rot[3];
    VECTOR offset;
};
void al_setnodepartfull(Task* task, int32_t node, const PomiPartRecord* part);
// Clears the parts' active flags and sets both overlay targets to 0.
void al_clearpartanims(Task* task);
void al_clearallnodeparts(Task* task);
void al_setoverlayA(Task* task, const OBJECT* source, const TEXLIST* data);
void al_setoverlayB(Task* task, const OBJECT* source, const TEXLIST* data);
void al_setheadbyte(Task* task, int32_t value);
void al_settint(Task* task, int32_t tint);
void al_applytint(Task* task);
// The diffuse colour of the model's leading material chunk.
void al_setmaterialcolor(PomiModelCopy* model, uint32_t argb);

// Chunk patches on a copied model (null does nothing).
void al_patchtexture(PomiModelCopy* model, int32_t number);
void al_restoretextures(PomiModelCopy* model);
void al_settexturelist(PomiModelCopy* model, const int32_t* numbers, int32_t n);
void al_setstripflag(PomiModelCopy* model, int32_t on);
void al_patchnodetexture(PomiNode* node, int32_t number);
void al_restorenodetextures(PomiNode* node);
void al_setnodetexturelist(PomiNode* node, const int32_t* numbers, int32_t n);
void al_setnodestripflag(PomiNode* node, int32_t on);
void al_resettextures(Task* task);
// The strip flag (environment strips) on every strip of a chunk model, and of every model of a tree.
void al_setchunkstripflag(CNK_MODEL* model, int32_t on);
void al_settreestripflag(OBJECT* tree, int32_t on);

// The texture word of the k-th type-8 chunk of a model (-1 when it has none), for checks.
int32_t al_gettextureword(const PomiModelCopy* model, int32_t k);

// Recomputes the per-vertex weights and working values.
void al_shapevertices(Task* task);

// Draws the creature's body by its record's body form (nothing when it is not in view).
void al_drawpomi(Task* task);
