// The built-in look of the chameleon, the urchins, the hover drones and the flying serpent, and the hint
// orb's texts: box models and sway motions made on the first request and kept for the process (linked
// data), like the first families' art.
#pragma once
#include <cstdint>

#include "Advertise/hints.h"
#include "lib3d/types.h"

struct ChameleonArt {
    ACTION* walk = nullptr;   // 60 frames; node 1 is where the head sits
    ACTION* attack = nullptr; // 22 frames, the same body
    ACTION* head = nullptr;   // 24 frames; node 0 is the jaw the tongue leaves from
    OBJECT* tongue = nullptr; // one unit long along +z, centred on its origin
    OBJECT* tongueTip = nullptr;
    OBJECT* tail = nullptr; // one tail segment
};

struct UrchinArt {
    OBJECT* body = nullptr;        // E UNI A and B
    OBJECT* burningBody = nullptr; // E UNI C
    OBJECT* fireBall = nullptr;    // E UNI C's satellites
    // The A and B satellites are the monkey's spike ball (GetMonkeyArt).
};

struct SpinnaArt {
    OBJECT* body = nullptr;
    OBJECT* rotor = nullptr;
};

struct SerpentArt {
    OBJECT* head = nullptr;
    OBJECT* joint = nullptr;
    OBJECT* body = nullptr;
    OBJECT* tail = nullptr;
};

// Never null.
const ChameleonArt* GetChameleonArt();
const UrchinArt* GetUrchinArt();
const SpinnaArt* GetSpinnaArt();
const SerpentArt* GetSerpentArt();

// The treasure-hunt orb's hint in each of the five text languages (0 Japanese, 1 English, 2 French,
// 3 Spanish, 4 German): one stage hint group, ended by a null page. Any other language gets English.
const StageHintPage* GetHuntHintPages(int32_t language);
