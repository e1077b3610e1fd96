// Garden drawing services the creature draws share: the creature's in-view test, the camera distance and
// heading, the collision-hit lookup by list and key, and the shader wrappers around body and part draws.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/motion.h"
#include "lib3d/types.h"

struct Task;

// Hit lists and keys the creature code looks up.
inline constexpr int32_t kHitKindCreature = 1;
inline constexpr int32_t kHitKeyPlatform = 150;

// 1 when the point `height` above the task's position, widened by the radii, can touch the screen.
int32_t al_isinview(Task* task, float rx, float ry, float height);
int32_t al_isinview2(Task* task, float r, float height);
// Distance from the camera to the point 5 below the task's position.
float al_cameradist(const Task* task);
// The current camera's heading (16-bit units).
int32_t al_cameraheading();
// The partner task of the task's first hit whose partner shape carries that list and key, or null.
Task* al_findhit(Task* task, int32_t list, int32_t key);

void al_beginplain();
void al_endplain();
void al_drawobjectplain(OBJECT* object);
void al_drawmodelplain(CNK_MODEL* model);
// The plain draws of a chunk model with the fog's alpha mode (7), and of a tree posed by a motion or by
// the two motions of a link blended by t (0..1); the second plain form draws as the first.
void al_drawmodelfog(CNK_MODEL* model);
void al_drawmotionplain(OBJECT* object, const MOTION* motion, float frame);
void al_drawmotionplain2(OBJECT* object, const MOTION* motion, float frame);
void al_drawmotionlink(OBJECT* object, const MotionBlend* link, float t);
// The shader colour of an egg colour code: 1..13 the tint; 14..26 the tint of code - 13 as the overlay;
// 27 the overlay spots untinted; 28..40 the tint of code - 27 with the overlay spots; 41..53 the overlay
// of code - 40 alone (the tint switch off); 54..68 the environment sheen of code - 53 untinted (the body
// list's pictures, mapped by the normals). Other codes change nothing.
void al_setcolorkind(int32_t code);
// Draws in colour code `code` (0: the own colours): a tree, a basic model, or an action at a frame.
void al_drawobjectcolor(OBJECT* object, int32_t code);
void al_drawmodelcolor(MODEL* model, int32_t code);
void al_drawmotioncolor(const ACTION* action, int32_t code, float frame);
// The body's shader: environment map 1..15 (untinted sheen), tint 1..13, and the overlay spots (the tint
// laid over when tinted). 1 when a picture follows the normals (the strips are to be drawn as
// environment strips), else 0.
int32_t al_setbodyshader(int32_t envmap, int32_t tint, int32_t overlay);
void al_resetbodyshader();
// The garden's tint colour of code 1..13 (0 outside).
uint32_t al_tintcolour(int32_t code);
