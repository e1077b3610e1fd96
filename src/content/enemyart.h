// The built-in look of the first enemy families: the water strider, the charging tank (body, treads with
// their own texture coordinates, exhaust) and the bomb-throwing monkey with its bomb, fuse and spike
// ball. Box models and sway motions made on the first request and kept for the process (linked data).
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// A tread model and the texture coordinates its faces share (every face's four corners in one array).
struct TreadArt {
    MODEL* model = nullptr;
    MESHSET_UV* uvs = nullptr;
    int32_t uvCount = 0;
};

struct StriderArt {
    ACTION* wander = nullptr;      // 44 frames
    ACTION* look = nullptr;        // 60 frames
    ACTION* chase = nullptr;       // 30 frames
    MODEL* const* parts = nullptr; // null-terminated
};

struct TankArt {
    ACTION* drive = nullptr; // 16 frames
    ACTION* rev = nullptr;   // 16 frames
    TreadArt treads[2] = {}; // left, right
    OBJECT* exhaust = nullptr;
    MODEL* const* parts = nullptr; // null-terminated
};

struct MonkeyArt {
    ACTION* idle = nullptr;        // 16 frames
    ACTION* idle2 = nullptr;       // 7
    ACTION* taunt1 = nullptr;      // 16
    ACTION* taunt2 = nullptr;      // 16
    ACTION* hop = nullptr;         // 16
    ACTION* toss = nullptr;        // 13; node 14 is the hand
    MODEL* const* parts = nullptr; // the eight part models, null-terminated
    OBJECT* bomb = nullptr;
    OBJECT* fuse = nullptr;
    OBJECT* spikeBall = nullptr;
};

// Never null.
const StriderArt* GetStriderArt();
const TankArt* GetTankArt();
const MonkeyArt* GetMonkeyArt();
