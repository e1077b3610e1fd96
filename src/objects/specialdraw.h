// Small drawing services that bosses, enemies, stages, mini-games and the garden share: a bracket that
// saves and restores the 3D library's draw settings around special draws, uniformly translucent model
// drawing, light rays (additive ribbons that sway from a point), a screen-space beam between two 3D
// points, and the shared two-strip quad table that stages fill per act. None owns a model or collision.
// Random values come from the game generator; nothing reads the clock. Game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;

// Saves the library's control flags and material-attribute masks.
void SaveDrawState();
// Blend back to normal alpha (8, 6), the saved control flags and masks back, no material tint.
void RestoreDrawState();
// Control flag 4 on and the masks (NOT a, b): each drawn material's flags become (flags AND NOT a) OR b.
void SetMaterialAttrOverride(uint32_t a, uint32_t b);
// Every model drawn after it is uniformly translucent with the alpha: normal blending, constant colour
// (alpha, 1, 1, 1) in place of the vertex colours. Bracket it with SaveDrawState and RestoreDrawState.
void BeginAlphaDraw(float alpha);

// What a light ray is made from (the caller's; read at creation).
struct LightRayDesc {
    int32_t life = 0;                   // frames before it fades out
    float widthX = 0.0f, widthY = 0.0f; // the ribbon's world-space width vector at full fade
    const uint32_t* colours = nullptr;  // ARGB of the base end and of the tip end
    int32_t unused = 0;
    int32_t swayLimit = 0; // 16-bit angle units per frame
    float length = 0.0f;
    float growth = 1.0f; // factor per frame on the length, from 0.1 of it up to all of it
};
// A level-4 task drawing an additive ribbon from the origin (followed while it moves) toward a randomly
// chosen, steadily turning direction: it fades in by 0.1 a frame while its length grows, lives its life,
// fades out and deletes itself. Returns the task, or null when no task or work could be had.
Task* CreateLightRay(const VECTOR* origin, const LightRayDesc* desc);

// A screen-space beam's texture and corner data (the caller's).
struct BeamVertexDesc {
    uint32_t texture = 0; // global texture index
    uint32_t colour[2] = {};
    float uv[4][2] = {}; // corners in vertex order: end 0's two, then end 1's
};
// Draws a beam of the two widths {w0, w1} between the points under the current matrix, clipped at the
// near plane; nothing when both ends lie behind it or draws are skipped. Returns 0.
int32_t DrawThickLine3D(const VECTOR* a, const VECTOR* b, const float* widths, const BeamVertexDesc* desc);

// The shared quad-strip table: two strips of at most 35 nodes, each node four vertices.
inline constexpr int32_t kQuadStrips = 2;
inline constexpr int32_t kQuadStripNodes = 35;
struct QuadStripVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f, u = 0.0f, v = 0.0f;
    uint32_t argb = 0;
};
struct QuadStripNode {
    QuadStripVertex vertex[4];
};
struct QuadStripHeader {
    VECTOR origin = {};
    uint8_t userByte0 = 0; // free for the strip's user (the sea: texture sequence entry)
    uint8_t userByte1 = 0; // free (the sea: frames left on that entry)
    uint8_t userByte = 0;  // free (the sea: copies drawn side by side)
    uint8_t count = 0;     // nodes
    float size = 0.0f;     // quad side
    float userFloat = 0.0f;
    uint8_t strip = 0; // written by InitNodeStrip
};
struct QuadStripTable {
    QuadStripHeader header[kQuadStrips];
    QuadStripNode nodes[kQuadStrips][kQuadStripNodes];
};
QuadStripTable& GetQuadStripTable();
// Lays out strip n's nodes from its header (filled by the caller): node i is the quad from z = i x size
// to (i + 1) x size, x 0 to size, opaque white, UVs 0/1. Returns the node count (at most 35); 0 for a
// strip other than 0 or 1.
int32_t InitNodeStrip(int32_t n);
// Draws the strip the header names (its `strip` byte) `userByte` times side by side under the current
// matrix, each copy `size` farther along x, each as one strip of triangles of its nodes.
void DrawNodeStripCopies(const QuadStripHeader& h);
