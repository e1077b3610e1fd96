// Best records: the rules by which the result screens put a run into the save record's record tables
// (stage score, time and rings; the best-three tables of the boss trial and the mini-games; the cart
// race's best totals with their splits). Only the live record is written, and only at the result
// screens; the file gets it with the next save. The cart courses of acts 1-5 have tables of their own
// that are kept in memory only and start from the defaults with every program start.
//
// Everything here reads the game state and the status counters; no clock. Game thread only.
#pragma once
#include <cstdint>

struct SaveCartRecord;
struct SaveTime;

// Place result of the best-three tables: 0..2, or kNoRecordPlace when the run did not make the table.
inline constexpr int32_t kNoRecordPlace = 3;

// The record table index of a character id: 0 -> 0, 2 -> 1, 3 -> 2, 5 -> 3, 6 -> 4, 7 -> 5, others 6.
int32_t GetRecordCharacterIndex(int32_t character);

// The stage records of an action-stage clear (the current level, character, clock, score and rings), not
// in mission mode; the Metal Torvo mode's own on levels 1-10. Only pairs that have a record slot are
// written. Result 1 when the score set a new best. Called by the action-stage result screen.
int32_t UpdateStageRecords();

// The boss-trial table of the current character (or the Metal Torvo one) takes a total in frames.
// Result the place, or kNoRecordPlace (also for a character without a table).
int32_t UpdateBossTrialRecord(int32_t totalFrames);
// The shooting table of level 37 on level 37, else of level 36, for characters 0 and 2: the score.
int32_t UpdateShootingRecord(int32_t score);
// The board tables of level 8 (act 2) and of level 38 take the current score (characters 0 and 2, or the
// Metal Torvo table).
int32_t UpdateBoardRecord();
int32_t UpdateSandRecord();

// The cart course: the current act when it is 1..5, else 0.
int32_t GetCartCourse();
// The cart record of the current course and character (the Metal Torvo record in that mode; index 6
// uses entry 0). Never null.
SaveCartRecord* GetCartRecordPtr();
// Copies that record (three totals, two splits) to out; nothing for a null out.
void GetCartCourseRecord(SaveCartRecord* out);
// Inserts a cart run (total and the splits after laps 1 and 2, in minutes, seconds, hundredths) into
// GetCartRecordPtr; a run equal to a stored total goes above it; place 0 also takes the splits.
int32_t UpdateCartRecord(const SaveTime& total, const SaveTime& split1, const SaveTime& split2);
