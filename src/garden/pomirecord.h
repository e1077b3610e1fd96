// A garden creature's record: the 1312 used bytes of its 2048-byte slot in the garden block, read and
// written field by field at fixed little-endian offsets (the save file holds it unchanged), its 32
// numbered parameters with their ranges, its knowledge bits, its per-character rows, life, happiness and
// skills. The task forms reach the record through the creature's work. Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>

struct Task;

inline constexpr size_t kPomiRecordUsed = 1312;
inline constexpr size_t kPomiGeneSize = 164;

struct PomiRecord {
    uint8_t bytes[kPomiRecordUsed];
};

// Field offsets.
enum : uint32_t {
    kPomiMarker = 0,
    kPomiName = 18,
    kPomiSkillProgress = 32,
    kPomiSkillGrade = 40,
    kPomiSkillLevel = 48,
    kPomiSkillPoints = 56, // u16 x 8
    kPomiType = 128,
    kPomiGarden = 129,
    kPomiHappiness = 130, // s16
    kPomiAwayState = 132,
    kPomiAgeTicks = 134,   // u16
    kPomiAdultTicks = 136, // u16
    kPomiLife = 138,       // s16
    kPomiLifeMax = 140,    // s16
    kPomiRebirths = 142,
    kPomiBirthStamp = 144, // u32 x 2
    kPomiBirthTime = 152,
    kPomiBirthSpare = 156,
    kPomiSerialNo = 160,
    kPomiTickCount = 164,
    kPomiRunPower = 168, // f32
    kPomiSwimFly = 172,
    kPomiAlignment = 176,
    kPomiBaseRunPower = 180,
    kPomiBaseSwimFly = 184,
    kPomiBaseAlignment = 188,
    kPomiGrowth = 192,
    kPomiPreference1 = 209,
    kPomiPreference2 = 210,
    kPomiIconStyle = 211,
    kPomiHead = 213,
    kPomiBody = 214,
    kPomiMedal = 215,
    kPomiTintColor = 216,
    kPomiTintFlag = 217,
    kPomiEnvMap = 218,
    kPomiOverlay = 219,
    kPomiEggColor = 220,
    kPomiBodyForm = 221,
    kPomiAnimalsMetYzo = 280, // u32
    kPomiPartYzo = 284,
    kPomiEmotionTick = 294, // u16
    kPomiIllnessTick = 296,
    kPomiNeedTick = 298,
    kPomiGeneTraits = 343,
    kPomiIllness = 346, // s8 x 6
    kPomiKnowArts = 352,
    kPomiKnowDances = 353,
    kPomiKnowSongs = 354,
    kPomiKnowInstruments = 355,
    kPomiKnowToys = 356, // u16
    kPomiPeerRowsYzo = 364,
    kPomiGenesAt = 1080,
    kPomiPartVariantsSet = 1244,
    kPomiAnimalsMetZr = 1248, // u32
    kPomiPartZr = 1252,
    kPomiRaceBest = 1260,
    kPomiPeerRows = 1276,
};

// Gene block offsets (from the block's start).
enum : uint32_t {
    kGeneExpressed = 0,
    kGeneEggColor = 1,
    kGeneSkillAlleles = 92,
    kGeneLifeAlleles = 108,
    kGeneAxisAlleles = 110,
    kGeneTraitAlleles = 116,
    kGeneTraitPairAlleles = 142, // the three GeneTraits pairs
    kGeneTintAlleles = 148,
    kGeneTintFlagAlleles = 150,
    kGeneEnvMapAlleles = 152,
    kGeneOverlayAlleles = 154,
};

// Creature types.
enum : uint8_t {
    kPomiTypeNone = 0,
    kPomiTypeEgg = 1,
    kPomiTypeChild = 2,
    kPomiTypeFirstAdult = 5,
    kPomiTypeNyru = 20,
};

// Parameter indices: emotions 0..7 (0..200), needs 8..18 (0..10000), traits 19..31 (-100..100).
enum : int32_t {
    kParamPleasure = 0,
    kParamAnger = 1,
    kParamSorrow = 2,
    kParamFear = 3,
    kParamSurprise = 4,
    kParamPain = 5,
    kParamRelax = 6,
    kParamTotal = 7,
    kParamSleepy = 8,
    kParamSleepDepth = 9,
    kParamHunger = 10,
    kParamBreed = 11,
    kParamTedious = 12,
    kParamLonely = 13,
    kParamTire = 14,
    kParamStress = 15,
    kParamNourish = 16,
    kParamCondition = 17,
    kParamThirsty = 18,
    kParamCuriosity = 19,
    kParamKindness = 20,
    kParamAgressive = 21,
    kParamSleepyHead = 22,
    kParamSolitude = 23,
    kParamVitality = 24,
    kParamGlutton = 25,
    kParamRegain = 26,
    kParamSkillful = 27,
    kParamCharm = 28,
    kParamChatty = 29,
    kParamCalm = 30,
    kParamFickle = 31,
    kPomiParamCount = 32,
};

// Little-endian fields of a record (offsets are the caller's to keep below 1312).
uint8_t PomiGetU8(const PomiRecord* r, uint32_t offset);
void PomiPutU8(PomiRecord* r, uint32_t offset, uint8_t v);
uint16_t PomiGetU16(const PomiRecord* r, uint32_t offset);
void PomiPutU16(PomiRecord* r, uint32_t offset, uint16_t v);
int16_t PomiGetS16(const PomiRecord* r, uint32_t offset);
void PomiPutS16(PomiRecord* r, uint32_t offset, int16_t v);
uint32_t PomiGetU32(const PomiRecord* r, uint32_t offset);
void PomiPutU32(PomiRecord* r, uint32_t offset, uint32_t v);
float PomiGetF32(const PomiRecord* r, uint32_t offset);
void PomiPutF32(PomiRecord* r, uint32_t offset, float v);
uint8_t* PomiGenes(PomiRecord* r);

// The record of a creature task (its work's Record), or null.
PomiRecord* al_getrecord(const Task* task);

// Parameters: the value (-1 for an index outside 0..31), an add with the range's clamp returning the
// stored value (an index outside changes nothing and returns -1), and a clamped store.
int32_t al_getparam(const Task* task, int32_t index);
int32_t al_getrecordparam(const PomiRecord* record, int32_t index);
int32_t al_addparam(Task* task, int32_t index, int32_t delta);
void al_setparam(Task* task, int32_t index, int32_t value);
int32_t al_addrecordparam(PomiRecord* record, int32_t index, int32_t delta);
void al_setrecordparam(PomiRecord* record, int32_t index, int32_t value);

// Knowledge and animal bits: set, clear, and test (0/1). Bits beyond a field's width reach nothing.
void al_setart(Task* task, int32_t n);
void al_clearart(Task* task, int32_t n);
int32_t al_knowsart(const Task* task, int32_t n);
void al_setdance(Task* task, int32_t n);
void al_cleardance(Task* task, int32_t n);
int32_t al_knowsdance(const Task* task, int32_t n);
void al_setsong(Task* task, int32_t n);
void al_clearsong(Task* task, int32_t n);
int32_t al_knowssong(const Task* task, int32_t n);
void al_setinstrument(Task* task, int32_t n);
void al_clearinstrument(Task* task, int32_t n);
int32_t al_knowsinstrument(const Task* task, int32_t n);
void al_settoy(Task* task, int32_t n);
void al_cleartoy(Task* task, int32_t n);
int32_t al_knowstoy(const Task* task, int32_t n);
void al_setanimalyzo(Task* task, int32_t n);
void al_clearanimalyzo(Task* task, int32_t n);
int32_t al_metanimalyzo(const Task* task, int32_t n);
void al_setanimalzr(Task* task, int32_t n);
void al_clearanimalzr(Task* task, int32_t n);
int32_t al_metanimalzr(const Task* task, int32_t n);

// Life, happiness and skills.
void al_addlife(Task* task, int32_t delta);
void al_addlifemax(Task* task, int32_t delta);
void al_addhappiness(Task* task, int32_t delta);
int32_t al_getskillvalue(const Task* task, int32_t skill);
void al_growskill(PomiRecord* record, int32_t skill);
int32_t al_needtickgate(Task* task);
int32_t al_isherotype(int32_t type);
int32_t al_isdarktype(int32_t type);
int32_t al_isherotask(const Task* task);
int32_t al_isdarktask(const Task* task);
void al_clearrecord(PomiRecord* record);

// The current player's character slot 0..5 and its row of the record.
int32_t al_getcharacterslot();
int32_t al_getlike(const Task* task);
int32_t al_getfear(const Task* task);
int32_t al_getabsence(const Task* task);
int32_t al_getgreetings(const Task* task);
void al_addlike(Task* task, int32_t delta);
void al_addfear(Task* task, int32_t delta);
void al_touchcharacterrow(Task* task);
void al_loadcharacterrow(Task* task);
