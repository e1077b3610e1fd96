// The built-in content of Lirra's city cutscenes: the event actions (her body and Torvo's with motions
// made for the scenes, named by their labels and lengths), the bag, the bird in its three versions and
// the flying craft, the townspeople's models, the texture lists the scenes' headers load, the memory
// pictures, the recorded paths and camera track, and the recorded pad input of the two chases.
//
// Linked data: built on the first request and kept for the process. The texture lists are constant
// records (an event header names them before anything runs); GetLinkedTexList hands out the same
// record for the same archive name, so the characters drawing with "TORVO" and the scenes share one.
// Deterministic: the same request gives the same data on every run.
#pragma once

#include <cstdint>

struct ACTION;
struct EventCameraTrack;
struct EventPadRecord;
struct MOTION;
struct OBJECT;
struct ScriptMovePath;
struct SpriteRecord;
struct TEXLIST;

// The scenes' archives, in the order of EventArchiveName.
enum : int32_t {
    kEventArchiveTorvo,
    kEventArchiveBag,
    kEventArchiveCraft,
    kEventArchivePictures,
    kEventArchiveBird1,
    kEventArchiveBird2,
    kEventArchiveBird3,
    kEventArchiveCaptor,
    kEventArchiveOanu,
    kEventArchiveBird4,
    kEventArchiveFamilyP,
    kEventArchiveFamilyT,
    kEventArchiveLocket,
    kEventArchivePendant,
    kEventArchiveSkyGem,
    kEventArchiveCount,
};
// The constant texture lists of those archives (entries "<archive>_<n>", none loaded).
extern TEXLIST EventArchiveLists[kEventArchiveCount];
// The archive name of list n ("TORVO", "FPACK", ...), or null outside the table.
const char* EventArchiveName(int32_t n);
// The list of the named archive, or null when it is not one of the scenes'.
TEXLIST* FindEventArchiveList(const char* archive);
// Pictures of the memory archive "ICM0060".
inline constexpr uint32_t kMemoryPictures = 3;
// Pictures of the pendant's close-up archive "ICM006D".
inline constexpr uint32_t kPendantPictures = 2;

// Lirra's event actions L1-L39, Torvo's T1-T14 (their body with a motion of the label's length); null
// for a label that is not one of them.
ACTION* GetLirraEventAction(int32_t label);
ACTION* GetTorvoEventAction(int32_t label);
// The bag's actions P1-P10, the bird's W1-W18 (W2, W3 and W5-W10 on its first model, W11 on its third,
// the rest on its second) and the craft's C1; null for another label.
ACTION* GetBagAction(int32_t label);
ACTION* GetLirraBirdAction(int32_t label);
ACTION* GetCraftAction();
// The past's scene at the pond: Oanu's O1-O4 (her cutscene figure with a motion of the label's length,
// drawn with "OANU") and the Pomi's X1-X3 (entry 1 of the past's objects, drawn with entry 0 of its
// texture lists, GetPomiTexList); null for another label.
ACTION* GetOanuEventAction(int32_t label);
// Q408's Q1-Q3 on entry 0 of his objects (drawn with "Q408"); null for another label.
ACTION* GetQ408EventAction(int32_t label);
ACTION* GetPomiAction(int32_t label);
TEXLIST* GetPomiTexList();
// The length in frames of an action of this module (0 for null).
int32_t EventActionFrames(const ACTION* action);

// Townspeople: object n of the city's people models and motion n of their motions (null outside the
// tables), drawn with entry 6 of the city's texture lists.
OBJECT* GetCityPersonObject(int32_t n);
MOTION* GetCityPersonMotion(int32_t n);
TEXLIST* GetCityPeopleTexList();

// The memory pictures: a full-screen sprite over "ICM0060" with kMemoryPictures frames.
SpriteRecord* GetMemorySprite();
// The blasts' sixteen-frame effect over the effect archive.
SpriteRecord* GetBlastSprite();
inline constexpr int32_t kBlastFrames = 16;

// Recorded paths of the memory scene: 1 and 2 the run (from the first entry's place), 3 the craft.
const ScriptMovePath* GetMemoryPath(int32_t n);
// The camera track of the bird's crash (105 keys).
const EventCameraTrack* GetCrashCameraTrack();
inline constexpr int32_t kCrashTrackKeys = 105;
// Recorded pad input: Torvo running off (231 entries) and Lirra dashing off (168 entries).
const EventPadRecord* GetTorvoRunPadRecord();
const EventPadRecord* GetLirraDashPadRecord();

// Lirra's story from the fortress deck on (events 0x069 to 0x075). The owners of its event actions: her
// body, Torvo's, Kipo's two bodies (his second is the flying pose's), the bird's first, second and fourth
// versions, the bird's family P and T, and the pendant.
enum : int32_t {
    StoryOwnerLirra,
    StoryOwnerTorvo,
    StoryOwnerKipo,
    StoryOwnerKipoFlying,
    StoryOwnerBird1,
    StoryOwnerBird2,
    StoryOwnerBird4,
    StoryOwnerFamilyP,
    StoryOwnerFamilyT,
    StoryOwnerPendant,
    kStoryOwnerCount,
};
// The owner's model with a motion of `frames` frames; `key` keeps two motions of one length apart (the
// scripts pass their event and label). The same arguments give the same record; null for another owner or
// while the character module has no body.
ACTION* GetLirraStoryAction(int32_t owner, int32_t frames, int32_t key);
// The pendant's 11-frame action (model slot 1 of 0x06D).
inline constexpr int32_t kPendantFrames = 11;

// Recorded paths, every point relative to the path's first (they are queued with the start as offset): the
// city flight of 0x06D (102 points), Kipo's lift and flight away in 0x06A (240 and 200), Q408's take-off
// (200) and the three short flights of the bird and its family in 0x072 (12, 11, 11).
enum : int32_t {
    StoryPathCityFlight,
    StoryPathKipoLift,
    StoryPathKipoAway,
    StoryPathQ408Off,
    StoryPathBirdHome,
    StoryPathFamilyP,
    StoryPathFamilyT,
    kStoryPathCount,
};
const ScriptMovePath* GetLirraStoryPath(int32_t n);

// The pendant's close-up: a full-screen sprite over "ICM006D" with kPendantPictures frames.
SpriteRecord* GetPendantSprite();
// The single-node model Torvo's tree shows for his gesture in 0x06A (linked in as node 6's sibling).
OBJECT* GetTorvoGestureNode();
