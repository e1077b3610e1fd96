// Routines several game objects share: object trees drawn with per-node overrides, two vector tests, a
// 16-bit angle step, numbers and times on the HUD, the two fading trail quads of a character's attack,
// and the wind of the stages that have it (a task varying the gust strength over time and a query that
// turns it into a push at a position). The wind draws its gusts from the game generator (host::rand),
// never from the clock. Every draw is skipped while logic steps of the display frame are pending.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// A node of a tree and what to do instead of drawing it; a list ends with a null node.
struct NodeOverride {
    OBJECT* node;
    void (*callback)(OBJECT* node); // null: the node is neither drawn nor transformed
};

// Where a number goes on the 640 x 480 screen: the first digit's position, the sprite scale and the
// step to the next digit.
struct NumberLayout {
    float x, y;
    float scaleX, scaleY;
    float stepX, stepY;
};

// Object trees --------------------------------------------------------------------------------------------

// Draws the tree on the matrix stack, every node translated, turned Z, X, Y and scaled by its own values
// whatever its flags; a node in the override list runs its callback (inside its pushed matrix) instead.
// The clipped form queues each model through the material sort with the view test scaled by the node's
// largest scale.
void DrawObjectTreeOverride(OBJECT* root, const NodeOverride* list);
void DrawObjectTreeOverrideClipped(OBJECT* root, const NodeOverride* list);

// HUD numbers ---------------------------------------------------------------------------------------------

// The lowest `digits` (1 to 5) decimal digits of the value, limited to 0..99999 and to what the digits
// can show, as overlay sprites of the HUD digits.
void DrawNumber(const NumberLayout* layout, int32_t value, int32_t digits);

// Two two-digit numbers with a colon between them (a time), in opaque white.
void DrawColonNumberPair(const NumberLayout* layout, int32_t first, int32_t second);

// Trail quads -----------------------------------------------------------------------------------------------

// Exec routines of the two fading quads of a character's attack (tasks with a TaskWork and a fourth
// record holding the corners): the attack trail (18 frames, with a hit sphere on frames 9 to 11) and the
// glow trail (12 frames).
void AttackTrailExec(Task* task);
void GlowTrailExec(Task* task);

// Vectors and angles -----------------------------------------------------------------------------------

// out = a + d times the unit direction from a to b; a itself when a and b coincide.
void GetPointTowards(const VECTOR* a, const VECTOR* b, float d, VECTOR* out);

// True when the two spheres' centres are closer than the sum of their radii.
bool CheckSpheresOverlap(const VECTOR* c1, float r1, const VECTOR* c2, float r2);

// Steps the 16-bit angle a toward b by c the nearer way (exactly half a turn goes forwards), landing on
// b when the step would pass it. Returns 0..65535.
int32_t AdjustAngleU16(int32_t a, int32_t b, int32_t c);

// Wind -------------------------------------------------------------------------------------------------

// Creates the wind task when there is none (random direction, source far away), then sets the strength
// level (0 none, 1 light ... 4 and above strongest) and, when given, the direction (16-bit angle).
void WindStart(int32_t level, const int32_t* direction);

// Frees the wind task when there is one.
void WindStop();

// The wind's horizontal push at the position into out. 0 without a wind task (out untouched); 1 otherwise
// (out untouched when null).
int32_t GetWindForce(const VECTOR* position, VECTOR* out);

// The wind task's routines: a new gust whenever the phase is 0 or has passed a full cycle, then the phase
// advances; the destructor forgets the task.
void WindTaskExec(Task* task);
void WindTaskDestructor(Task* task);
