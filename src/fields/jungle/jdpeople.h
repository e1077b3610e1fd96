// The jungle field's people set-up: the field's message file for the current character and language
// ("jd_mes_" + character letter + "_" + language letter + ".bin"), its hint tables, and the people
// manager, which at every act start makes the act's hint actors and, in act 2, the group of five walking
// townspeople that follow the paths of "path_jd.bin"; at every act end it frees them.
//
// "path_jd.bin" (little-endian): up to five records {u32 offset of the path's points, u32 point count}
// ended by a record whose offset is 0, and point arrays of {f32 x, y, z} at those offsets.
//
// Determinism: game thread only; pure functions of the files' bytes.
#pragma once
#include <cstddef>
#include <cstdint>

struct Task;
struct VECTOR;

inline constexpr int32_t kJDWalkers = 5;
inline constexpr char kJDPathFile[] = "path_jd.bin";
inline constexpr int32_t kJDStoryFlagLastStory = 88;

// The message file of a character and text language: false for a character without one (1 and 4).
// Language 5 and unknown ones read the English file; lastStory takes the last story's letter.
bool JDPeopleMessageFileName(int32_t character, int32_t language, bool lastStory, char* out, size_t size);

// One walker path of the file: where its points (x, y, z triples) lie in the file and their number.
struct JDWalkerPath {
    uint32_t offset;
    int32_t count;
};
// Reads the records of a path file: at most five, stopping at the 0 record or the file's end; every
// record's points must lie inside the file (offset + count x 12 <= size), else the whole file is refused
// (logged) and 0 is returned. The number of paths.
int32_t JDParsePathFile(const uint8_t* data, size_t size, JDWalkerPath* out);
// Point i (below the path's count) of a path that JDParsePathFile accepted for `data`.
VECTOR JDPathPoint(const uint8_t* data, const JDWalkerPath& path, int32_t i);

// The people set-up (the master task's set-up): the message file and the field hint table (none when the
// file is missing or refused), the built-in fallback table of the text language, the people manager.
void JDPeopleSetup();
void JDPeopleManagerExec(Task* task);
// The manager task and its walker group task (null when none).
Task* JDPeopleManager();
Task* JDWalkerGroup();

// The act's walker group task (only act 2 has one): the path file read whole into the group's buffer and
// its walkers made; null for another act or when the file is missing, empty, refused or memory runs out.
Task* JDWalkerGroupLoad(int32_t act);
// Makes the walkers of the loaded file as children of the group task; the number made.
int32_t JDWalkerGroupCreate(Task* group);
// One walker on its path from point `start`: false (the task freed) when it cannot be made.
bool JDWalkerSetup(Task* walker, const JDWalkerPath& path, int32_t start, int32_t model, int32_t message);
void JDWalkerGroupRun(Task* task);
void JDWalkerGroupPaused(Task* task);

// The jungle form of the townspeople's common set-up (model 0-2, message number in scale.z, the first
// motion): 1 when the person is made, 0 when its message does not apply or memory ran out.
int32_t JDTownspersonSetup(Task* task, int32_t firstMotion);
// N of the installed message file (0 without one).
int32_t JDPlacedMessageCount();
