// The hub fields' tables filled at start-up (the city, the flying ship outside and inside, the jungle
// field and the past field): the actor records of the characters standing in the fields, the townspeople's
// models and motion sets, time-of-day texture switches, the city's night materials, texture-animation node
// lists, the whack-a-mole game's models, the jungle's key items and set-object nodes and the past field's
// node tables. The field code only reads them; the material switches change the models, not the tables.
#pragma once
#include <cstdint>

#include "collision/collision.h"
#include "data/chartables.h"
#include "lib3d/types.h"

// An actor standing in a field (actor id: a character id 0 to 7, or negative for other actors).
struct FieldActorRecord {
    int32_t id;
    TEXLIST* texList;
    ACTION* action;
    float size, height;
    CollisionShape shape;
    JoinVertexEntry* weld; // or null
    int32_t nodes;
};
// The past field's records end after the shape and the head node: the node of the action's tree that
// turns toward the camera for id -2 (null: none).
struct PastActorRecord {
    int32_t id;
    TEXLIST* texList;
    ACTION* action;
    float size, height;
    CollisionShape shape;
    OBJECT* headNode;
};

extern FieldActorRecord CityActors[10];
extern FieldActorRecord ShipOutsideActors[8];
extern FieldActorRecord ShipInsideActor; // the action, the two floats and the shape only
extern FieldActorRecord JungleActors[8];
extern PastActorRecord PastActors[9];

// Townspeople.
struct PeopleModel {
    OBJECT* object;
    TEXLIST* texList;
    uint32_t bodyKind; // 0 to 5 in the city
};
struct MotionSpeed {
    MOTION* motion;
    float speed;
};
struct PeopleMotionSet {
    MotionSpeed motions[7]; // 0-2 idles, 3-4 talking, 5 walking, 6 flinch
    float heightOffset, lookHeight, walkSpeed;
    CollisionShape shape;
};
extern PeopleModel CityPeopleModels[26];
extern PeopleMotionSet CityPeopleMotions[6];
// The jungle's and the past's townspeople use the first four motion slots: 0 idle, 1 talking, 2 walking,
// 3 flinch.
extern PeopleModel JunglePeopleModels[3];
extern PeopleMotionSet JunglePeopleMotions[2];
extern PeopleModel PastPeopleModels[3];
extern PeopleMotionSet PastPeopleMotions[3];

// Time-of-day texture switch: material `material` of the node's model takes textureIds[time of day].
struct TimeOfDayTexture {
    OBJECT* node;
    uint32_t material;
    uint32_t textureIds[3];
};
extern TimeOfDayTexture CityTimeTexturesAct1[1];
extern TimeOfDayTexture CityTimeTexturesAct3[5];
extern TimeOfDayTexture CityTimeTexturesAct4[2];

// Night materials of the city's act 3: every material of the tree whose texture id is the key.
struct NightMaterial {
    OBJECT* tree;
    uint32_t textureId;
};
extern NightMaterial CityNightMaterials[58];

// Texture-animation node lists of the city (materials stepped by the texture-animation tasks).
struct TexAnimNode {
    OBJECT* node;
    uint8_t materialCount;
    uint8_t materials[3];
};
extern TexAnimNode CityTexAnimQM02[2];
extern TexAnimNode CityTexAnimQM03A[2];
extern TexAnimNode CityTexAnimQM03B[2];
extern TexAnimNode CityTexAnimQM03C[2];
extern TexAnimNode CityTexAnimQM04A[4];
extern TexAnimNode CityTexAnimQM04B[2];
extern TexAnimNode CityTexAnimQM04C[3];

// The whack-a-mole game's models: three null-ended model lists and three {tree, two motions} records;
// the flying ship's copy and the hammer game's copy are equal.
struct MoleRecord {
    OBJECT* object;
    MOTION* motionA;
    MOTION* motionB;
    uint32_t zero;
};
struct MoleTables {
    MODEL* lists[3][10];
    MoleRecord records[3];
};
extern MoleTables ShipMoleTables;
extern MoleTables HammerGameMoleTables;

// The jungle's key items, one table per text language (Japanese, English, French, Spanish, German).
struct KeyItemRecord {
    OBJECT* object;
    ACTION* action; // or null
    uint32_t item;
    const char* message;
    uint32_t zero[6];
};
extern KeyItemRecord JungleKeyItems[5][4];
struct JungleModelRecord {
    MODEL* model;
    uint32_t value;
    uint32_t flag;
};
extern JungleModelRecord JungleModels[5];
extern OBJECT* JungleNodes[9];
extern OBJECT* JungleActNodes0[5]; // null-ended
extern OBJECT* JungleActNodes1[3]; // null-ended
extern ACTION JungleBrudoAction;   // also used by one cutscene
extern ACTION JungleGateAction;    // {jungle object 107, no motion}
extern OBJECT* JungleSetNodes[4];
struct NodePair {
    OBJECT* node;
    uint32_t zero;
};
struct NodeTripleZ {
    OBJECT* a;
    OBJECT* b;
    uint32_t zero;
};
extern NodePair JungleLadderNodes[4];
extern NodePair JungleSceneNodes[7];
extern NodePair JungleVegetationNodes[12];
extern NodeTripleZ JungleTrainNodes[4];
extern ACTION* JungleSetActions[3];
extern OBJECT* JunglePeopleNodes[13];

// The past field.
extern OBJECT* PastNodes[9];
extern TEXLIST* PastTexLists[3];
extern OBJECT* PastSetNodes[7];
struct PastNodeRecord {
    OBJECT* object;
    uint32_t value;
    uint16_t a, b, c, d;
};
extern PastNodeRecord PastActNodes[2][3];

// Fills the tables (start-up, after the modules are loaded and the cutscene actions are built).
void FillHubFieldTables();
