// The built-in look of level 4's street objects: the missile with its scrolling flame, the rafts and the
// row curb, the scenery of the streets (plants, lawns, fences, posts, signboards, posters, benches, boxes,
// the gate, the helipad and the mooring post), the lamps, the corner light, the searchlight, the mast, the
// neon signs and the clock, the cones, the bucket, the glass panels and their shards, the bell, the arcade
// tops, the fountain and the hydrant, the gas tanks and the sign boards. Box models made on the first
// request and kept for the process (linked data); the same request gives the same data on every run.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Texture coordinates of the missile's flame: 8 strips of 5 corners.
inline constexpr int32_t kMissileFlameCorners = 40;
// Shards of a glass panel.
inline constexpr int32_t kGlassShards = 13;
// Posters of the sign board ("POSTER0" .. "POSTER4").
inline constexpr int32_t kSignPosters = 5;

// A texture list with the name the objects choose it by.
struct NamedTexList {
    const char* name;
    TEXLIST* list;
};

struct RastovinStreetArt {
    // The missile, its flame (two nodes whose faces read flameUVs) and its nozzle glow's list.
    OBJECT* rocket;
    OBJECT* flame;
    MESHSET_UV* flameUVs; // kMissileFlameCorners entries
    TEXLIST* glowList;    // one texture, shared by every glow of the street
    // The rafts (land) and the row curb.
    OBJECT* raftA;
    OBJECT* raftC;
    OBJECT* curb;
    // Scenery.
    OBJECT* tunagi;
    OBJECT* helipad;
    OBJECT* stPlant[2];
    OBJECT* gateYJ;
    OBJECT* fenceFF;
    OBJECT* siba[2];
    OBJECT* green;
    OBJECT* greenA;
    OBJECT* greenB;
    OBJECT* greenD;
    OBJECT* greenE;
    OBJECT* fence02;
    OBJECT* pinPin;
    OBJECT* kanban[2];
    OBJECT* sign1;
    OBJECT* poster[3];
    OBJECT* fence;
    OBJECT* bench;
    OBJECT* newsBox[4];
    OBJECT* postBox[4];
    // Lights and signs.
    OBJECT* lampPole;
    OBJECT* lampGlow;
    OBJECT* lamp01;
    OBJECT* lamp02;
    OBJECT* lmpaPole;
    OBJECT* lmpaGlow;
    OBJECT* cornerLight;
    OBJECT* searchBase;
    OBJECT* searchHead;
    OBJECT* searchBeam;
    OBJECT* antenna;
    OBJECT* neon[4]; // each model's materials m0-m4 take the animated texture numbers
    NamedTexList neonLists[4];
    OBJECT* clockBody;
    OBJECT* clockPendulum;
    // Street objects that react.
    OBJECT* cone[2];
    OBJECT* bucket[2]; // the bucket is both drawn together; each is one of the broken pieces
    OBJECT* glass;
    OBJECT* shards[kGlassShards]; // each node's position is its offset in the panel
    OBJECT* bellFrame;
    OBJECT* bellBody;
    OBJECT* arcade[3];
    // Water.
    OBJECT* fountainColumn; // the body and two sub-parts (child, its sibling)
    OBJECT* fountainSpray;
    OBJECT* hydrant;
    OBJECT* hydrantBase;
    NamedTexList waterLists[4]; // by the fountain's texture frame
    MATERIAL* waterMaterial;    // the texture index the fountain animates (89-104)
    // Tanks (A, B, C) and sign boards.
    OBJECT* tankBody[3];
    OBJECT* tankCap[3];
    OBJECT* tankSide[3];
    OBJECT* tankTop; // type C only
    OBJECT* tankDent[3];
    OBJECT* tankStump[3];
    OBJECT* signPanel;
    OBJECT* signPanelDamaged;
    OBJECT* signBulb;
    OBJECT* signStand;
    NamedTexList posters[kSignPosters]; // "POSTER0" .. "POSTER4"
};

// The street objects' models, built on the first call.
const RastovinStreetArt& GetRastovinStreetArt();
