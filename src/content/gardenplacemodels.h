// The built-in models of the garden places' fixtures: the going-out machine (body, plate, hatch), the
// transporters (a base and a glow per destination, the shared frame, the fortress exit), the city
// garden's two sliding doors and gate (trees with four-key motions), the hint orb (its glowing part is
// material 10), its base and ground blob, the city garden's two water-feature models (88 writable
// texture coordinates each, first material writable) and the fortress garden's water texture
// coordinates (522). Made once on first use and kept for the process; deterministic.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

inline constexpr int32_t kFortressWaterUvs = 522;
inline constexpr int32_t kWaterFeatureUvs = 88;
inline constexpr int32_t kOrbGlowMaterial = 10;
// The fortress garden's water: texture 11 of its "AL_ZR_ETC" list, see-through like the city's features.
inline constexpr uint32_t kFortressWaterTexture = 11;
inline constexpr uint32_t kWaterAttributes = 0x86B82400u;

MODEL* GardenMachineBody();
MODEL* GardenMachinePlate();
MODEL* GardenMachineHatch();

// The base and glow models of a transporter to garden stage 4, 5 or 6 (null for any other type).
MODEL* GardenTransporterBase(int32_t stage);
MODEL* GardenTransporterGlow(int32_t stage);
MODEL* GardenTransporterFrame();
MODEL* GardenTransporterExit();

// Door 0 the stadium side, 1 the city side.
OBJECT* GardenDoorObject(int32_t door);
MOTION* GardenDoorMotion(int32_t door);
OBJECT* GardenGateObject();
MOTION* GardenGateMotion();

MODEL* GardenOrbModel();
MODEL* GardenOrbBase();
MODEL* GardenGroundBlob();

// Water feature model 0 or 1 (null otherwise) and its texture coordinates (null for any other model).
OBJECT* GardenWaterFeature(int32_t n);
MESHSET_UV* GardenWaterFeatureUvs(const OBJECT* model);
MESHSET_UV* GardenFortressWaterUvs();
// The fortress garden's water surface over its pond: nine strips whose corners take the 522 coordinates.
MODEL* GardenFortressWater();
