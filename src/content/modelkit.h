// Building blocks of the built-in content: boxes with one material per face, jointed figures made of
// boxes, key-framed motions with one track per node, texture lists and land tables. Everything built here
// is linked data of the program: made once, kept for the whole process, never freed. Points, normals and
// materials stay writable (weld, morph and time-of-day code changes them in place). Deterministic: the
// same request gives the same data on every run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "collision/landtable.h"
#include "lib3d/types.h"

// Points of every box model (the corners; weld tables index them).
inline constexpr uint32_t kBoxPoints = 8;
// Materials of every box model, one per face (+x, -x, +y, -y, +z, -z).
inline constexpr uint16_t kBoxMaterials = 6;

// A box centred on the node's origin with the given half sizes and diffuse colour (ARGB).
MODEL* BuildBoxModel(VECTOR half, uint32_t colour, bool cornerColours = false);

// One solid of a shaped model: six faces round its axis from `from` to `to`, `fromWide` and `fromDeep` its
// half sizes across the axis at the `from` end, `toWide` and `toDeep` at the other (a zero size draws a
// wedge or a point). `Wide` runs along `side` (the z axis unless given) made square to the axis, `deep`
// square to both. The solid's faces are lit from above by their own shading.
struct ModelBlock {
    VECTOR from, to;
    float fromWide, fromDeep, toWide, toDeep;
    uint32_t colour;
    VECTOR side = {0.0f, 0.0f, 1.0f};
    bool ends = true; // false: the two faces across the axis are left out (a piece whose ends are hidden)
};
// A model of the blocks (six quads of four points each, in the blocks' order; one material and one
// polygon set for each colour and face direction), its faces carrying their colours in their corners too.
// It starts with `seamPoints` points at the origin that no face uses, so that code moving a box's corners
// (a weld's seams, a morph) moves nothing drawn. Without blocks it draws nothing (null without seam points
// either).
MODEL* BuildBlockModel(const ModelBlock* blocks, size_t count, uint32_t seamPoints = 0);

// Moves a model's points and centre by `by` (a box built about the origin placed off it).
void ShiftModel(MODEL* model, VECTOR by);
// A box model centred on `centre`.
MODEL* BuildBoxModelAt(VECTOR centre, VECTOR half, uint32_t colour);

// A one-node tree holding a box, at `pos`; with `cornerColours` its faces carry the colour in their corners
// too, so a draw under the constant-colour mode (the characters' white) keeps it.
OBJECT* BuildBoxObject(VECTOR pos, VECTOR half, uint32_t colour, bool cornerColours = false);

// A hoop of `segments` boxes of the given half sizes on a circle of radius r about the z axis (facing +z),
// each box turned along the circle, under an empty root node.
OBJECT* BuildHoopObject(int32_t segments, float r, VECTOR half, uint32_t colour);

// A box built here drawn at one go: its six faces become one polygon set with one material (the box's
// colour), each face keeping its shade in its corners. Its points, normals and faces stay as they were.
// A model that is not a box built here is left alone; the tree form joins the boxes of the node, its
// siblings and everything below them (the nodes stay: motions, welds and code still find each one).
// Each returns what it was given.
MODEL* JoinBoxFaces(MODEL* model);
OBJECT* JoinBoxFaces(OBJECT* tree);
// The same without the shades: every face takes the material's colour, or the constant colour that
// replaces it. For boxes always drawn under a constant colour (corner colours would show through it),
// whose look then stays exactly as it was.
OBJECT* JoinBoxFacesUnshaded(OBJECT* tree);

// The boxes of a tree (built here; any other model in it is left out) as one node holding one model,
// each box's points and normals placed as the tree's nodes place them, drawn as one polygon set for each
// colour (the faces' shades in their corners, one material of the colour), in the tree's drawing order.
// For trees whose nodes nothing moves, hides or reads.
OBJECT* MergeBoxTree(const OBJECT* tree);

// Keeps each polygon set of the model, or of the tree (the node, its siblings and everything below
// them), in a device buffer of its own, written once and drawn from afterwards, while a device is up: for
// models that nothing changes while the game runs (points, normals, colours), called where they are
// handed out. A buffer that the game loop's end freed, or that could not be made, is made again. Each
// returns what it was given.
MODEL* KeepBuffersPrepared(MODEL* model);
OBJECT* KeepBuffersPrepared(OBJECT* tree);

// A sky about the origin: a ring of tall panels of radius `radius` from `bottom` to `top`, a lid over it
// and a floor under it, under an empty root. Every face is textured with `texture` of the current list,
// unlit and white: the panels show the whole picture (its top row at the top), the lid the picture's top
// row, the floor its bottom row.
struct SkyBoxShape {
    float radius, top, bottom;
};
OBJECT* BuildSkyBoxObject(const SkyBoxShape& shape, uint32_t texture);

// The order of a figure's limbs after its body chain. A figure faces -x: its front arm reaches out
// along -x, its back arm along +x.
enum class FigureLimbs {
    kArmsThenLegs,  // front arm, back arm, front leg, back leg
    kBackSideFirst, // back arm, back leg, front arm, front leg
};

// A jointed figure of `nodeCount` nodes (at least 1), numbered depth first (a node, its children, its
// next sibling): node 0 is the root, half the height above the feet; the others form five chains that
// start at the root (body and head up, then two arms out and two legs down in the order `limbs` gives).
// Every node holds a box. `height` is the figure's size in units; `cornerColours` as for BuildBoxObject.
OBJECT* BuildFigure(int32_t nodeCount, uint32_t colour, float height, bool cornerColours = false,
                    FigureLimbs limbs = FigureLimbs::kArmsThenLegs);

// Nodes of the tree below and including `root` (children and siblings of descendants; the root's own
// siblings are not counted).
int32_t CountTreeNodes(const OBJECT* root);

// Node `index` of the tree in depth-first order (0 is the root), or null past the end.
OBJECT* TreeNodeAt(OBJECT* root, int32_t index);

// The depth-first index of `node` in the tree, or -1 when it is not in it.
int32_t TreeNodeIndex(const OBJECT* root, const OBJECT* node);

// A looping motion of `frames` frames (30 unless a reader needs another length; at least 3) of angle keys
// for a tree of `nodeCount` nodes: one track per node, each a small sway; `variant` changes the sway.
// Motions with the same arguments are the same record.
MOTION* BuildSwayMotion(int32_t nodeCount, int32_t variant, int32_t frames = 30);

// One node's path through a keyed motion: position keys in its parent's frame.
struct NodePath {
    int32_t node;
    std::vector<KEY_VECTOR> keys;
};

// A motion of `frames` frames (at least 3) for a tree of `nodeCount` nodes in which every node keeps its
// place and its angles except the nodes of `paths`, which follow their position keys.
MOTION* BuildKeyedMotion(int32_t nodeCount, int32_t frames, const std::vector<NodePath>& paths);

// The number of tracks of a motion made here, or 0 for any other motion.
int32_t ContentMotionTracks(const MOTION* motion);

// An action record pairing the tree and the motion.
ACTION* BuildAction(OBJECT* object, MOTION* motion);

// A texture list of `count` entries named "<archive>_<n>" (the names inside the archive of that name),
// none loaded.
TEXLIST* BuildTexList(const char* archive, uint32_t count);

// A horizontal rectangle at height y as a land model of its own (not drawn, not solid): zones are made
// of them.
OBJECT* BuildFlatObject(float x0, float z0, float x1, float z1, float y);
// The same for a convex four-cornered piece of a plane, its corners in the order a rectangle's would be:
// (x0, z1), (x1, z1), (x0, z0), (x1, z0).
OBJECT* BuildZoneQuadObject(const VECTOR (&corners)[4]);

// The same rectangle as a drawn sheet in the given colour (ARGB): one face, its normal and its corners'
// normals straight up, so a light from above shades it evenly.
OBJECT* BuildSheetObject(float x0, float z0, float x1, float z1, float y, uint32_t colour);

// A square arena: a floor of side 2 * half at height 0 and four walls, all solid and drawn.
LANDTABLE* BuildArenaLand(float half, uint32_t colour);

// The test level's land of act 0-3 (null otherwise): a floor of quads around the act's objects, a wall, a
// slope, a pool of water (flag 0x2) and a raised platform drawn from both sides (material flag 0x800000);
// act 3 also has a block 60 high and a step 40 high.
LANDTABLE* BuildTestLevelLand(int32_t act);

// A land table of horizontal rectangles, one entry each, from (x0, z0) to (x1, z1) at height y with its
// colour, land attributes and texture number, textured with one repeat of the picture every
// kRectTextureRepeat units (the material colour tints it), and turned about Y around a pivot as `turn`
// says (a point at (pivot + (dx, dz)) goes to pivot + (dx cos + dz sin, -dx sin + dz cos)); the land loads
// the archive `texArchive` (kept as the table's archive name, so it must outlive the table) into its
// texture list of `textures` entries.
inline constexpr float kRectTextureRepeat = 100.0f;
struct LandRect {
    float x0, z0, x1, z1, y;
    uint32_t colour;
    uint32_t attributes;
    uint32_t texture = 0;
};
struct LandTurn {
    float pivotX = 0.0f, pivotZ = 0.0f;
    float cosine = 1.0f, sine = 0.0f;
};
LANDTABLE* BuildRectLand(const LandRect* rects, int32_t count, const char* texArchive, uint32_t textures,
                         const LandTurn& turn = LandTurn{});

// A land table of quads given by their corners in strip order (0 and 1 one edge, 2 and 3 the opposite
// one; the drawn normal is turned upward, a vertical quad's toward +x and +z), one entry each, with its
// colour, land attributes, texture number and draw-group mask, untextured. The land queries take a quad's
// side from its corners' winding: what presses on it from behind can be pushed out to its front, through it,
// unless the quad is marked `bothSides`, which stops what comes at it from either side (the walls and
// fences laid with their corners running either way). Its texture list holds
// `textures` entries of `texArchive` and loads no archive (the list's names stay unresolved). The
// quads are not tiled: callers keep each within the land probes' reach (about 100 units). Textured from
// the corners' x and z as BuildRectLand's; the land loads the archive `texArchive` (kept as the table's
// archive name, so it must outlive the table).
struct LandCorners {
    VECTOR corners[4];
    uint32_t colour;
    uint32_t attributes;
    uint32_t texture = 0;
    uint32_t groupMask = 0;
    bool bothSides = false;
};
LANDTABLE* BuildQuadLand(const LandCorners* quads, int32_t count, const char* texArchive, uint32_t textures);

// Appends an unseen wall `height` high standing at height y on the path from `from` to `to` (x and z;
// solid, not drawn, stopping what comes at it from either side), in pieces within the land probes'
// reach: the fence that keeps the player on an arena whose edge drops into the void.
void AppendFence(std::vector<LandCorners>* quads, float fromX, float fromZ, float toX, float toZ, float y,
                 float height);

// The land flag that gives an entry's draw the late-draw depth bias.
inline constexpr uint32_t kLandLateBias = 0x00040000u;
// A copy of `base` grown to `total` entries with `leading` pieces drawn twice: the pieces (drawn only)
// lead the table plainly and end it again carrying kLandLateBias; between them the base's entries and
// as many hidden flats as make up the count. Null when `total` is too small for that.
LANDTABLE* BuildLandWithLeadingCopies(const LANDTABLE* base, int32_t total, int32_t leading);
// Drops a table's first n entries (the entry pointer moves on, the count goes down); nothing for a null
// table or an n outside 0..count.
void DropLeadingLandEntries(LANDTABLE* table, int32_t n);
