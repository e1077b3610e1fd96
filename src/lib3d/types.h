// The 3D library's shared records: vectors, angle triples, matrices, quaternions, planes and spheres,
// the key formats and motions, and the model-tree nodes and model kinds of the linked game data.
// Plain records in the field order of the data; floats are f32 throughout.
#pragma once
#include <cstdint>

// Angles are signed 32-bit words in 16-bit units: 65536 per turn, 16384 a quarter turn.

struct VECTOR {
    float x, y, z;
};

struct ANGLE3 {
    int32_t x, y, z;
};

// Row-major 4 x 4; points are row vectors (p' = p M) and row 3 holds the translation.
struct MATRIX {
    float m[4][4];
};

// w first.
struct QUATERNION {
    float w, x, y, z;
};

// A screen position in pixels.
struct VECTOR2 {
    float x, y;
};

// A plane is a point and a normal; the same record serves as a line (point and direction).
// Neither normal nor direction needs unit length.
struct PLANE {
    VECTOR point;
    VECTOR normal;
};

struct SPHERE {
    float x, y, z, r;
};

// Key records: each list is sorted by ascending frame and holds records of one kind.
struct KEY_VECTOR {
    uint32_t frame;
    float x, y, z;
};

struct KEY_ANGLE {
    uint32_t frame;
    int32_t x, y, z;
};

// The compact angle key.
struct KEY_ANGLE16 {
    uint16_t frame;
    int16_t x, y, z;
};

struct KEY_QUAT {
    uint32_t frame;
    float w, x, y, z;
};

// One angle (camera roll, field of view).
struct KEY_ONE {
    uint32_t frame;
    int32_t value;
};

// Kind bits of a motion.
constexpr uint16_t kMotionPosition = 0x1;
constexpr uint16_t kMotionAngles = 0x2;
constexpr uint16_t kMotionScale = 0x4;
constexpr uint16_t kMotionDirection = 0x8;
constexpr uint16_t kMotionVertex = 0x10;
constexpr uint16_t kMotionNormal = 0x20;
constexpr uint16_t kMotionTarget = 0x40;
constexpr uint16_t kMotionRoll = 0x80;
constexpr uint16_t kMotionFieldOfView = 0x100;
constexpr uint16_t kMotionQuaternion = 0x2000;

// Slot k of a node's track: the key list of the k-th kind present (null: the node has no keys of that
// kind) and its key count. A track is n consecutive slots, one per kind present, in the order
// position, angles (or quaternion), scale, then the other kinds in bit order.
struct MOTION_KEYS {
    const void* keys;
    uint32_t count;
};

// A keyframed motion: one track per animated node of the tree, in depth-first order (a node, its
// children, its next sibling); nodes with flag 0x40 have no track. Track t starts at tracks + t * n.
struct MOTION {
    const MOTION_KEYS* tracks;
    uint32_t frameCount;
    uint16_t kinds;
    uint16_t slotsMode; // n = slotsMode & 0xFF3F; bits 6-7 the interpolation mode
};

constexpr uint16_t kMotionSlotMask = 0xFF3F;
// The interpolation modes of a motion's vectors (bits 6-7 of slotsMode; 3 is used by no motion).
enum MotionInterpMode : uint16_t {
    kMotionInterpLinear = 0,
    kMotionInterpSpline = 1,
    kMotionInterpLinearXY = 2
};

struct MATERIAL {
    uint32_t diffuse;  // ARGB
    uint32_t specular; // ARGB
    float exponent;
    uint32_t texture; // low 16 bits: texture number
    uint32_t attrFlags;
};

struct MESHSET_UV {
    int16_t u, v;
};

struct MESHSET_BUFFER; // the renderer's prepared vertex buffers

// Polygon kinds in the top two bits of MESHSET::typeMat; bits 0-13 are the material index.
constexpr uint16_t kMeshTriangles = 0x0000;
constexpr uint16_t kMeshQuads = 0x4000;
constexpr uint16_t kMeshPolygons = 0x8000;
constexpr uint16_t kMeshStrips = 0xC000;
constexpr uint16_t kMeshKindMask = 0xC000;

struct MESHSET {
    uint16_t typeMat;
    uint16_t count;         // polygons (strips for kMeshStrips)
    int16_t* indices;       // strips: a header word (bits 0-13 length, bit 15 winding) before each strip
    uint32_t* attrs;        // per polygon
    VECTOR* normals;        // face normals, one per polygon (per strip triangle for strips)
    uint32_t* colors;       // ARGB per polygon corner, or null
    MESHSET_UV* uvs;        // per polygon corner, or null
    MESHSET_BUFFER* buffer; // null until prepared
};

// The basic model kind.
struct MODEL {
    VECTOR* points;
    VECTOR* normals; // may be null
    uint32_t pointCount;
    MESHSET* meshsets;
    MATERIAL* materials;
    uint16_t meshsetCount;
    uint16_t materialCount;
    VECTOR centre; // bounding sphere in the model's own space
    float radius;
};

// The chunk model kind: a vertex chunk list and a polygon chunk list, either may be null.
struct CNK_MODEL {
    int32_t* vlist;
    int16_t* plist;
    VECTOR centre;
    float radius;
};

// OBJECT flags.
constexpr uint32_t kObjNoTranslate = 0x01;
constexpr uint32_t kObjNoRotate = 0x02;
constexpr uint32_t kObjNoScale = 0x04;
constexpr uint32_t kObjHidden = 0x08;
constexpr uint32_t kObjNoChildren = 0x10;
constexpr uint32_t kObjRotateYXZ = 0x20;
constexpr uint32_t kObjNoMotion = 0x40;
constexpr uint32_t kObjNoShapeMotion = 0x80;

// A node of a model tree. Trees hold basic models or chunk models, never both, so the model slot
// is read as the kind the tree carries.
struct OBJECT {
    uint32_t flags;
    union {
        MODEL* model;
        CNK_MODEL* chunkModel;
    };
    VECTOR pos;
    ANGLE3 ang;
    VECTOR scl;
    OBJECT* child;
    OBJECT* sibling;
};

// A model tree paired with a motion.
struct ACTION {
    OBJECT* object;
    MOTION* motion;
};

// A texture list entry: its name (or, for a texture already in memory, its texture-info record), its
// attribute flags and the loaded texture (or a global texture index, by the flags).
struct TEXNAME {
    void* filename;
    uint32_t attr;
    void* texaddr; // null until the texture is loaded
};

// Texture-name attribute bits.
constexpr uint32_t kTexNameInMemory = 0x40000000;    // filename points at a texture-info record
constexpr uint32_t kTexNameGlobalIndex = 0x00800000; // texaddr holds a global texture index

// A texture list: its entries and their count. Loaded from texture archives and reference counted by
// the renderer; the 3D library binds lists and selects textures by their number in the list.
struct TEXLIST {
    TEXNAME* textures;
    uint32_t nbTexture;
};

// The view set-up's camera record. Near and far are negative distances along the view axis.
struct ViewCamera {
    VECTOR position;
    VECTOR direction;
    int32_t roll;
    int32_t fov;
    float nearZ;
    float farZ;
};

// A camera block as the game keeps it: the camera and the two unit axes (1, 0, 0) and (0, 1, 0) that
// follow it.
struct ViewCameraBlock {
    ViewCamera camera;
    float axes[6];
};

// Data references below this address count as none (small values in the data are markers).
inline bool hxIsReference(const void* p) {
    return reinterpret_cast<uintptr_t>(p) >= 0x100000;
}
