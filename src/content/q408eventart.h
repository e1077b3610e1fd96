// The built-in content of Q408's first cutscenes: the event actions of Q408, Grauvik, the four robots of
// the series and the frog (named by owner letter and label, each a body with a motion of the label's
// length), the texture lists the scenes' headers load, the spotlight's model and the frog's flight path
// at the end of Tolvisk.
//
// Linked data: built on the first request and kept for the process. The texture lists are constant
// records (an event header names them before anything runs) and GetLinkedTexList hands out the same
// record for the same archive name. Deterministic: the same request gives the same data on every run.
#pragma once

#include <cstdint>

struct ACTION;
struct MOTION;
struct EventPadRecord;
struct OBJECT;
struct ScriptMovePath;
struct TEXLIST;

// The scenes' archives, in the order of Q408EventListName.
enum : int32_t {
    kQ408ListGrauvik,
    kQ408ListQ407Body,
    kQ408ListQ407Jet,
    kQ408ListQ409Body,
    kQ408ListQ410Body,
    kQ408ListQ411Body,
    kQ408ListSpotlight,
    kQ408ListFrog,
    kQ408ListFrogKaeru,
    kQ408ListFactory,
    kQ408ListBird1,
    kQ408ListBird2,
    kQ408ListLirra,
    kQ408ListFrog1,
    kQ408ListFrog2,
    kQ408ListFrog3,
    kQ408ListCaptureBeam,
    kQ408ListRipple,
    kQ408ListOanu,
    kQ408ListCount,
};
// Textures in each of those archives.
inline constexpr uint32_t kQ408ListTextures = 4;
// The constant texture lists of those archives (entries "<archive>_<n>", none loaded).
extern TEXLIST Q408EventLists[kQ408ListCount];
// The archive name of list n ("GRAUVIK", "EV_Q407_BODY", ...), or null outside the table.
const char* Q408EventListName(int32_t n);
// The list of the named archive, or null when it is not one the scenes alone use (the characters' own
// lists "GRAUVIK", "LIRRA", "DUNMO_KAERU" and the bird's stay with the game's records).
TEXLIST* FindQ408EventList(const char* archive);
// List n: the scenes' own record, or for a shared archive the game's record (GetLinkedTexList).
TEXLIST* Q408EventList(int32_t n);

// Owners of the event actions: Q408 ('Q', on entry 0 of his object table), Grauvik ('G'), Q-407 ('P'),
// Q409 ('R'), Q410 ('S'), Q411 ('T'), the frog ('F'), Lirra ('L', on entry 0 of her object table: 1
// 21 frames, 2 31, 3 32, 4-6 three of 5) and her bird ('W' on its first model: 1 40, 2 30, 3 21, 4 and 5
// two of 5, 6 31, 7 32; 'V' 1 on its second model, 30), Grauvik in the hall ('H': 1 40, 2 30, 3 90,
// 4 40, 5 30, 6 30, 7 30, 8 90, 9 90, 10 31, 11 45) and the frog Q408 brings ('K': 1 16, 2 48). The
// robots' label 6 is their 15-frame lift. Oanu by the pond ('O': 1 her 32-frame standing loop, 2 12,
// 3 and 4 two of 64, 5 80).
// The action of the owner's label, or null for a label the owner does not have.
ACTION* GetQ408EventAction(char owner, int32_t label);
// The motion length of that action in frames (0 for none).
int32_t Q408EventActionFrames(char owner, int32_t label);

// The body trees of the series robots: 0 Q411, 1 Q410, 2 Q409, 3 Q-407 (55 nodes; node 54 holds
// Q-407's jet); the same tree on every call, null outside 0-3.
OBJECT* GetSeriesRobotModel(int32_t n);
inline constexpr int32_t kSeriesRobotNodes = 55;
// Q-407's jet, the spotlight's beam and its lamp, and the frog on the fortress's stage.
OBJECT* GetQ407JetModel();
OBJECT* GetSpotlightModel();
OBJECT* GetShowFrogModel();

// The robot factory's scenery: eight fixed trees, two trees placed at their own offsets and four
// animated assembly arms (null outside the counts); drawn with the list "PVMQ407FACTORY".
inline constexpr int32_t kFactoryFixedTrees = 8;
inline constexpr int32_t kFactoryPlacedTrees = 2;
inline constexpr int32_t kFactoryArms = 4;
OBJECT* GetFactoryTree(int32_t n);
OBJECT* GetFactoryPlacedTree(int32_t n);
ACTION* GetFactoryArm(int32_t n);

// The motions of the three frogs the other robots brought (0-2: 30, 40 and 30 frames) for the frog's
// tree; null outside 0-2.
MOTION* GetRejectedFrogMotion(int32_t n);

// The past field's small creatures: object 1 of the past field's objects with their 61-frame singing
// motion, and entry 0 of the field's texture lists (null without the field's tables).
ACTION* GetPastCreatureAction();
TEXLIST* GetPastCreatureTexList();

// The recorded input that walks Q408 off the fortress's rotary floor (kRotaryWalkOffEntries entries).
const EventPadRecord* GetRotaryWalkOffPadRecord();
inline constexpr uint32_t kRotaryWalkOffEntries = 166;

// The sparkle's flight from the frog at the end of Tolvisk (from where the sparkle stands).
const ScriptMovePath* GetSparkleFlightPath();
