// The drawing side of a garden creature's work: its private model copy and node list, the blend sets,
// the motion controllers, palette buffer and colour word, the overlays, the face block, the emotion icon
// and the body points. One block per creature task, made by the model build and freed with the model.
// Game thread only.
#pragma once
#include <cstdint>

#include "content/pomimodels.h"
#include "lib3d/types.h"

struct Task;
struct PomiExpression;

inline constexpr int32_t kPomiBlendList = kPomiTreeCount * kPomiNodeCount;

// A copied chunk model: the chunk model itself first (so the node's OBJECT can point at it), the
// remembered texture numbers, the list's length, the vertex data and the per-vertex arrays.
struct PomiModelCopy {
    CNK_MODEL cnk;
    int16_t texNo[4];
    uint32_t plistWords;
    uint32_t vertexCount;
    float* vertices; // the first vertex record (position, normal) in the copied vertex list
    VECTOR* restPos;
    VECTOR* restNrm;
    float (*work)[6];
};

struct PomiNode {
    OBJECT obj;
    PomiNode* parent;
    VECTOR rel;  // position relative to the child's reference tree
    VECTOR rest; // rest position
    PomiModelCopy* model;
    const PomiNodeRow* row;
    uint8_t* workBlock; // 64 bytes
    OBJECT* partModel;
    const OBJECT* partObject;
    const TEXLIST* partData;
    uint32_t partFrame;
    uint32_t partActive;
    uint32_t partOwnTransform;
    int32_t partRot[3];
    VECTOR partOffset;
    MATRIX matrix; // the posed world matrix of the last frame
    VECTOR posedPos;
    ANGLE3 posedAng;
    float handSize;
    VECTOR jiggleState;
    int32_t matrixValid; // the matrix holds a previous frame's pose
};

struct PomiMotionSide {
    uint16_t endMode;
    float frame, start, end, step;
    const MOTION* motion;
};

// Controller flags.
enum : uint16_t {
    kMotionEnded = 0x1,
    kMotionFading = 0x2,
    kMotionBothPlay = 0x4,
    kMotionHolding = 0x8,
    kMotionSeamFade = 0x10,
};

struct PomiMotion {
    uint16_t flags;
    uint16_t posture;
    int32_t current;
    int32_t next;
    float speed;
    float fadeRate;
    float fadePos;
    PomiMotionSide cur;
    PomiMotionSide target;
    const PomiMotionEntry* table;
    int32_t tableCount;
};

struct PomiHandOverlay {
    const OBJECT* source;
    const TEXLIST* data;
    float blend;
    float target;
};

struct PomiFace {
    int32_t eyeTimer;
    int16_t eyeStyle, eyeKind, eyeDefault;
    int32_t mouthTimer;
    int16_t mouthKind, mouthDefault;
    float eyeOffset[2];
    float faceScale[2];
    PomiNode* eyeNode[2];
    PomiNode* mouthNode;
    int32_t blinkState, blinkDelay, lidBlink, blinkBlocked;
    int32_t lidAngle, lidTarget, lidTilt, lidTiltTarget;
    PomiExpression* driver; // the block a racer drives the face with, or null
    int16_t shownRequest;   // the request kind last shown on the icon
    int32_t shownFrames;    // frames that showing has left
};

struct PomiIcon {
    int16_t mode;
    int16_t requested;
    int32_t framesLeft;
    int32_t requestedFrames;
    int32_t spin;
    int32_t bobPhase;
    uint32_t colorWord;
    uint16_t haloFrame, haloSub;
    int32_t heading;
    VECTOR up;
    VECTOR anchor;
    int16_t phase;
    uint16_t signTexture;
    int32_t phaseFrames;
    VECTOR signOffset;
    VECTOR signPos, signVel;
    float signW, signH;
    int16_t haloPhase;
    uint16_t haloTexture;
    int32_t haloPhaseFrames;
    float haloRaise;
    VECTOR markPos, markVel;
    float markW, markH;
};

// The body points of the posing.
struct PomiBodyPoints {
    VECTOR base;       // kind 0
    VECTOR handPos[2]; // kinds 1 and 3
    VECTOR footPos[2]; // kinds 2 and 4
    VECTOR headUp, headTop;
    VECTOR faceL, faceLAxis, faceR, faceRAxis;
    VECTOR mouthPos, mouthDir;
};

struct PomiBodyWork {
    PomiNode* root;
    PomiNode* node[kPomiNodeCount];
    int32_t nodeCount;
    const OBJECT* sets[3][kPomiBlendList]; // base, hero, dark
    PomiMotion motion;
    PomiMotion subMotion;
    uint16_t paletteBuf[48];
    PomiHandOverlay overlay[2];
    PomiFace face;
    PomiIcon icon;
    PomiBodyPoints points;
    int32_t shine;
};

// The block of a creature task (null when it has none).
PomiBodyWork* al_getbodywork(const Task* task);
// Makes (or returns) the block of a creature task; null when it cannot be made.
PomiBodyWork* al_newbodywork(Task* task);
// The block of a task that is just being made: a cleared one (a block a task of the same address left
// behind, when its task pool was reset without its destructor, owns nothing any more).
PomiBodyWork* al_freshbodywork(Task* task);
// Frees the block (the model is freed first by its owner).
void al_freebodywork(Task* task);
