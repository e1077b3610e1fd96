// The flying fortress outside's data tables ("___KUV01_*" of the data module), read by index. Every
// accessor answers null for an index outside its table, so a short table draws nothing instead of
// reading past its end.
//
// Determinism: reads the bound tables only.
#pragma once
#include <cstdint>

struct ACTION;
struct MODEL;
struct MOTION;
struct OBJECT;
struct TEXLIST;
struct Task;
struct VECTOR;

OBJECT* FKObject(int32_t n);
MODEL* FKModel(int32_t n);
TEXLIST* FKTexList(int32_t n);
ACTION* FKAction(int32_t n);
MOTION* FKMotion(int32_t n);
// A camera motion: an object and motion pair shaped as an ACTION.
ACTION* FKCameraAction(int32_t n);
// A point array rewritten at run time.
VECTOR* FKPoints(int32_t n);

// A land object of the field: AddObjectDynamicLand, the node taking the template's scale as well (the
// pool node's own is not set); null when the pool is used up.
OBJECT* FKAddLand(const OBJECT* templateNode, Task* task, uint32_t flags);
