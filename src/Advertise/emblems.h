// Emblems: the game's 130 collectibles, one bit each in the save record's 17 emblem bytes (emblem n is
// bit n % 8 of byte n / 8), plus the Metal Torvo mode's 30 emblems in a word of their own. Numbering:
//   0-95    action stages: grade x 32 + stage-record slot (grade 2 clearing, 1 the second task, 0 the
//   hardest) 96-105  mini-games: 96 + 5 x grade + k (k = level - 35 for levels 35-38, 4 for level 0; grades
//   0, 1) 106-110 garden races: 106 + the race course (levels 39-41) 111-117 completed stories (characters 0,
//   2, 3, 5, 6, 7, then the last story) 118-129 field emblems: a base by the field level (118, 122 for 29-31,
//   126 for 33-34) + the ID 0-3
// Winning emblems unlocks achievements 7-11 and, in the Metal Torvo mode, 13.
//
// The result screen's emblem display lives here too; the "O EMBLEM" field object is Advertise/fieldemblem.h.
// Nothing reads a clock; game thread only.
#pragma once
#include <cstdint>

struct SaveData;

inline constexpr int32_t kEmblemCount = 130;
inline constexpr int32_t kStageEmblemCount = 96;
inline constexpr int32_t kFirstMiniGameEmblem = 96;
inline constexpr int32_t kFirstGardenEmblem = 106;
inline constexpr int32_t kFirstStoryEmblem = 111;
inline constexpr int32_t kFirstFieldEmblem = 118;
// The story number of the last story.
inline constexpr int32_t kLastStoryId = 8;

// Sets bit n (0..135; others change nothing). In a hub field or mission play (top-level modes 5 and 10)
// the game is saved at once (SaveGameNow); then the achievements are checked. Called by the field emblem,
// SetEmblemWon, the story end and the garden races.
void SetSaveEmblemBit(SaveData& record, int32_t n);

// The emblem of GetEmblemNumber (character id, level, number) won or set. In the Metal Torvo mode the Metal
// Torvo bit of levels 1-10 instead (other levels: never won, nothing set); setting one there counts the 30
// Metal Torvo bits and unlocks achievement 13 when all are set. A stage the character has no record on has
// no emblems for it either: never won, nothing set. Called by the result screens, the mission card and the
// rival race.
int32_t IsEmblemWon(const SaveData& record, int32_t character, int32_t level, int32_t number);
void SetEmblemWon(SaveData& record, int32_t character, int32_t level, int32_t number);

// The completed-story emblems of character ids 0, 2, 3, 5, 6, 7 and kLastStoryId (-1 for any other id;
// setting it changes nothing, testing it answers 0). Used by the story-end screen.
int32_t GetStoryEmblemNumber(int32_t character);
void SetStoryEmblem(SaveData& record, int32_t character);
int32_t IsStoryEmblemWon(const SaveData& record, int32_t character);

// The field emblem number of an object's ID (values above 3 count as 3) on a level.
int32_t GetFieldEmblemNumber(int32_t level, int32_t id);

// Unlocks the achievements the record has earned: 10 all field emblems, 8 all mini-game emblems, 9 all
// garden-race emblems, 7 all 96 stage emblems, 11 all 130. Setting one again does no harm.
void CheckEmblemAchievements(const SaveData& record);

// The result screen's emblem display: over a dark screen the emblem picture with the emblem count going
// up by one, blinking, then fading; player control is cut off while it shows. Nothing in the Metal Torvo
// mode. Called by the result screens' emblem award.
void CreateEmblemGetDisplay();

// The number of emblems won (set bits of the live save record's emblem bytes).
int32_t GetEmblemCount();
// 1 when the emblem of character index 0..5 (Torvo, Kipo, Brudo, Lirra, Dunmo, Q408), level and slot is won.
int32_t IsEmblemWon(int32_t characterIndex, int32_t level, int32_t slot);
