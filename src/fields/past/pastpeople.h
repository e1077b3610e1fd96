// The past field's townspeople: its message file ("past_mes_" + character letter + "_" + language letter
// + ".bin"; none for characters 1 and 4), the people placed by the layouts ("O PEOPLE") and the crowd of
// 20 walkers of act 0 on the closed street of "past_path.bin" (72 points of the city's street-point
// format). A walker passing an end of the street goes on from the other end; four within 5 ahead turn
// the next one round. The people manager of the hint actors makes and frees the walker group.
//
// Determinism: game thread only; the game's generator for places and lanes.
#pragma once
#include <cstddef>
#include <cstdint>

struct PeopleVariant;
struct Task;
struct WalkerTable;

inline constexpr int32_t kPastWalkers = 20;
inline constexpr int32_t kPastPathPoints = 72;
inline constexpr char kPastPathFile[] = "past_path.bin";

// The message file of a character and text language: false for a character without one (1 and 4).
// Language 5 and unknown ones read the English file.
bool PastPeopleMessageFileName(int32_t character, int32_t language, char* out, size_t size);
// Reads, parses and installs the current message file as the field hint table (none when it is
// missing, larger than the field buffer or refused; logged). N, or -1 without a table.
int32_t PastLoadFieldMessages();
// N of the installed message file (0 without one).
int32_t PastPlacedMessageCount();

const PeopleVariant& PastPeopleVariant();
const WalkerTable& PastWalkerTable();

// The act's walker group task (act 0 only), or null without walkers, path file or memory.
Task* PastWalkerGroupLoad(int32_t act);

// The "O PEOPLE" loader of the past: made (first motion 0) once its message applies, else tried again.
void PastPeopleLoad(Task* task);
