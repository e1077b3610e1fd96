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
    PomiMarker = 0,
    PomiName = 18,
    PomiSkillProgress = 32,
    PomiSkillGrade = 40,
    PomiSkillLevel = 48,
    PomiSkillPoints = 56, // u16 x 8
    PomiType = 128,
    PomiGarden = 129,
    PomiHappiness = 130, // s16
    PomiAwayState = 132,
    PomiAgeTicks = 134,   // u16
    PomiAdultTicks = 136, // u16
    PomiLife = 138,       // s16
    PomiLifeMax = 140,    // s16
    PomiRebirths = 142,
    PomiBirthStamp = 144, // u32 x 2
    PomiBirthTime = 152,
    PomiBirthSpare = 156,
    PomiSerialNo = 160,
    PomiTickCount = 164,
    PomiRunPower = 168, // f32
    PomiSwimFly = 172,
    PomiAlignment = 176,
    PomiBaseRunPower = 180,
    PomiBaseSwimFly = 184,
    PomiBaseAlignment = 188,
    PomiGrowth = 192,
    PomiPreference1 = 209,
    PomiPreference2 = 210,
    PomiIconStyle = 211,
    PomiHead = 213,
    PomiBody = 214,
    PomiMedal = 215,
    PomiTintColor = 216,
    PomiTintFlag = 217,
    PomiEnvMap = 218,
    PomiOverlay = 219,
    PomiEggColor = 220,
    PomiBodyForm = 221,
    PomiAnimalsMetYzo = 280, // u32
    PomiPartYzo = 284,
    PomiEmotionTick = 294, // u16
    PomiIllnessTick = 296,
    PomiNeedTick = 298,
    PomiGeneTraits = 343,
    PomiIllness = 346, // s8 x 6
    PomiKnowArts = 352,
    PomiKnowDances = 353,
    PomiKnowSongs = 354,
    PomiKnowInstruments = 355,
    PomiKnowToys = 356, // u16
    PomiPeerRowsYzo = 364,
    PomiGenesAt = 1080,
    PomiPartVariantsSet = 1244,
    PomiAnimalsMetZr = 1248, // u32
    PomiPartZr = 1252,
    PomiRaceBest = 1260,
    PomiPeerRows = 1276,
};

// Gene block offsets (from the block's start).
enum : uint32_t {
    GeneExpressed = 0,
    GeneEggColor = 1,
    GeneSkillAlleles = 92,
    GeneLifeAlleles = 108,
    GeneAxisAlleles = 110,
    GeneTraitAlleles = 116,
    GeneTraitPairAlleles = 142, // the three GeneTraits pairs
    GeneTintAlleles = 148,
    GeneTintFlagAlleles = 150,
    GeneEnvMapAlleles = 152,
    GeneOverlayAlleles = 154,
};

// Creature types.
enum : uint8_t {
    PomiTypeNone = 0,
    PomiTypeEgg = 1,
    PomiTypeChild = 2,
    PomiTypeFirstAdult = 5,
    PomiTypeNyru = 20,
};

// Parameter indices: emotions 0..7 (0..200), needs 8..18 (0..10000), traits 19..31 (-100..100).
enum : int32_t {
    ParamPleasure = 0,
    ParamAnger = 1,
    ParamSorrow = 2,
    ParamFear = 3,
    ParamSurprise = 4,
    ParamPain = 5,
    ParamRelax = 6,
    ParamTotal = 7,
    ParamSleepy = 8,
    ParamSleepDepth = 9,
    ParamHunger = 10,
    ParamBreed = 11,
    ParamTedious = 12,
    ParamLonely = 13,
    ParamTire = 14,
    ParamStress = 15,
    ParamNourish = 16,
    ParamCondition = 17,
    ParamThirsty = 18,
    ParamCuriosity = 19,
    ParamKindness = 20,
    ParamAgressive = 21,
    ParamSleepyHead = 22,
    ParamSolitude = 23,
    ParamVitality = 24,
    ParamGlutton = 25,
    ParamRegain = 26,
    ParamSkillful = 27,
    ParamCharm = 28,
    ParamChatty = 29,
    ParamCalm = 30,
    ParamFickle = 31,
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
