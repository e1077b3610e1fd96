// The stage hint pages of the action stages (levels 1-10 and 12) and the gardens (39-42), in five
// languages: Japanese in Shift-JIS, the others in Latin-1; Italian shows the English pages. Each page is a
// centred block (control byte 7).
#include "Advertise/hints.h"

namespace {

// Exclusive upper bound for level numbers: 0 to 42 are accepted, so the last garden, 42, is
// kLevels - 1. Being in range does not mean having hints. Only 15 of the 43 levels lead to a table
// (1 to 10, 12 and 39 to 42); the other 28 get null.
constexpr int32_t kLevels = 43;
// Counts the languages a caller may ask for, not the sets of pages held here. Numbers 0 to 5 are
// accepted, but there are only five sets, because 5 is folded onto the English one before the
// lookup. Raising this number alone would let an index past the last row of kTables through the
// range check.
constexpr int32_t kLanguages = 6;

// The two numbers in a page array's name are the level and the hint number, so this is hint 0 of
// level 1. It has two pages, shown for 200 and then 160 frames, 360 frames of page time together.
// The {nullptr, 0} entry is the only mark of the end: no length is stored, so without it a reader
// would run on into whatever memory follows.
constexpr StageHintPage kJapanese1_0[] = {{"\x07\x83X\x83"
                                           "e\x83"
                                           "B\x83"
                                           "b\x83N\x82\xF0\x91O\x82\xC9\x93|\x82\xB7\x82\xC6\n\x83X\x83s\x81["
                                           "\x83h\x82\xAA\x8F\xE3\x82\xAA\x82\xE9\x82\xE6\x81"
                                           "B",
                                           200},
                                          {"\x07"
                                           "A\x83{\x83^\x83\x93\x82\xC5\x83W\x83\x83\x83\x93\x83v\x81I",
                                           160},
                                          {nullptr, 0}};
// The bytes are written as escapes so that the source stays plain ASCII and the editor's or
// compiler's character set cannot change them. The literal stops after \x81 because a hex escape
// takes in every hex digit that follows: \x81B would be read as the one number 0x81B, too large
// for a char, instead of the two bytes 0x81 and 0x42. Do not join such pieces when reformatting.
constexpr StageHintPage kJapanese1_1[] = {
    {"\x07\x83o\x83l\x82\xC5\x89\x93\x82\xAD\x82\xDC\x82\xC5\x82\xC6\x82\xD7\x82\xE9\x82\xE6\x81"
     "B",
     200},
    {nullptr, 0}};
// The position in this array is the hint number, so the order matters and a new hint belongs at
// the end. Both scripts are null, so the first group of pages is taken without testing any flag,
// event or character. The texts member is a const void*, so the compiler will not notice an array
// of the wrong type here; it has to be StageHintPage.
constexpr HintEntry kJapaneseEntries1[] = {{nullptr, kJapanese1_0}, {nullptr, kJapanese1_1}};
// The count is typed by hand and must match the array above. Too large a count would let a hint
// number read past the entries, and too small a one would hide the last hints. Pages, entries and
// table are defined in that order because each one takes the address of the one before.
constexpr HintTable kJapaneseTable1 = {kJapaneseEntries1, 2};
// The \n starts the second line inside the same page; it does not start a new page. A search for
// \n or for the control byte can go byte by byte even in Shift-JIS, since the second byte of a
// two-byte character is never below 0x40. The break between \x82 and \xEA only keeps the source
// line short, as a backslash ends the escape before it anyway.
constexpr StageHintPage kJapanese2_0[] = {
    {"\x07\x83\x8A\x83\x93\x83O\x82\xF0\x88\xEA\x82\xC2\x82\xC5\x82\xE0\x8E\x9D\x82\xC1\x82\xC4\x82\xA2\x82"
     "\xEA\x82\xCE\n\x91\xE5\x8F\xE4\x95v\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr StageHintPage kJapanese2_1[] = {
    {"\x07\x95\xC7\x82\xF0\x89\xF3\x82\xB9\x82\xE9\x82\xB1\x82\xC6\x82\xE0\x82\xA0\x82\xE9\x82\xE6\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr HintEntry kJapaneseEntries2[] = {{nullptr, kJapanese2_0}, {nullptr, kJapanese2_1}};
constexpr HintTable kJapaneseTable2 = {kJapaneseEntries2, 2};
// Two breaks are needed here, before C and before B, as both letters are hex digits. Each letter
// is the second byte of a two-byte character that starts with the escape before it, so nothing may
// be put between the pieces: an added byte would shift the pairing of the bytes after it.
constexpr StageHintPage kJapanese3_0[] = {{"\x07\x97\xAC\x82\xEA\x82\xC9\x8B"
                                           "C\x82\xF0\x82\xC2\x82\xAF\x82\xC4\x81"
                                           "B",
                                           200},
                                          {nullptr, 0}};
constexpr StageHintPage kJapanese3_1[] = {{"\x07\x90\x85\x82\xCC\x92\x86\x82\xC5\x82\xCD\x96"
                                           "A\x82\xF0\x92T\x82\xBB\x82\xA4\x81"
                                           "B",
                                           200},
                                          {nullptr, 0}};
constexpr HintEntry kJapaneseEntries3[] = {{nullptr, kJapanese3_0}, {nullptr, kJapanese3_1}};
constexpr HintTable kJapaneseTable3 = {kJapaneseEntries3, 2};
constexpr StageHintPage kJapanese4_0[] = {
    {"\x07\x91\xAB\x8F\xEA\x82\xAA\x96\xDF\x82\xE9\x82\xDC\x82\xC5\x91\xD2\x82\xC6\x82\xA4\x81"
     "B",
     200},
    {nullptr, 0}};
// C and b each begin a new piece because they are hex digits, in either case. The backquote after
// \x83 is not one, so it can stay in the same piece. The same test decides each break: look at the
// character right after the escape and split only if it is 0-9, a-f or A-F.
constexpr StageHintPage kJapanese4_1[] = {{"\x07\x83X\x83"
                                           "C\x83"
                                           "b\x83`\x82\xC5\x93\xB9\x82\xAA\x8AJ\x82\xAD\x82\xE6\x81"
                                           "B",
                                           200},
                                          {nullptr, 0}};
constexpr HintEntry kJapaneseEntries4[] = {{nullptr, kJapanese4_0}, {nullptr, kJapanese4_1}};
constexpr HintTable kJapaneseTable4 = {kJapaneseEntries4, 2};
constexpr StageHintPage kJapanese5_0[] = {
    {"\x07\x89\xC1\x91\xAC\x83p\x83l\x83\x8B\x82\xC5\x82\xDC\x82\xC1\x82\xB7\x82\xAE\x90i\x82\xE0\x82\xA4\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr StageHintPage kJapanese5_1[] = {
    {"\x07\x83J\x81[\x83u\x82\xCC\x91O\x82\xC5\x82\xCD\x8C\xB8\x91\xAC\x82\xB5\x82\xE6\x82\xA4\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr HintEntry kJapaneseEntries5[] = {{nullptr, kJapanese5_0}, {nullptr, kJapanese5_1}};
constexpr HintTable kJapaneseTable5 = {kJapaneseEntries5, 2};
// Many of these bytes are above 0x7F, and plain char may be signed, in which case \x95 is stored
// as a negative number. Code that compares such a byte with 0x81 or uses it as an index has to
// convert it to unsigned char first.
constexpr StageHintPage kJapanese6_0[] = {{"\x07\x95X\x82\xCD\x82\xB7\x82\xD7\x82\xE9\x82\xE6\x81"
                                           "B",
                                           200},
                                          {nullptr, 0}};
constexpr StageHintPage kJapanese6_1[] = {
    {"\x07\x94\xA0\x82\xF0\x89\xF3\x82\xB5\x82\xC4\x83\x8A\x83\x93\x83O\x82\xF0\x92T\x82\xBB\x82\xA4\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr HintEntry kJapaneseEntries6[] = {{nullptr, kJapanese6_0}, {nullptr, kJapanese6_1}};
constexpr HintTable kJapaneseTable6 = {kJapaneseEntries6, 2};
constexpr StageHintPage kJapanese7_0[] = {
    {"\x07\x82\xE0\x82\xA4\x88\xEA\x93x\x83W\x83\x83\x83\x93\x83v\x82\xC5\x94\xF2\x82\xD7\x82\xE9\x82\xE6\x81"
     "B",
     200},
    {nullptr, 0}};
// The break after the square bracket is only for line width, while the one before B is required.
// Joining the first pair would give the same bytes; joining the second would turn \x81 and B into
// one escape.
constexpr StageHintPage kJapanese7_1[] = {{"\x07\x83\x89\x83\x93\x83v\x82\xA9\x82\xE7\x8D\xC4\x83X\x83^\x81["
                                           "\x83g\x82\xC5\x82\xAB\x82\xE9\x82\xE6\x81"
                                           "B",
                                           200},
                                          {nullptr, 0}};
constexpr HintEntry kJapaneseEntries7[] = {{nullptr, kJapanese7_0}, {nullptr, kJapanese7_1}};
constexpr HintTable kJapaneseTable7 = {kJapaneseEntries7, 2};
constexpr StageHintPage kJapanese8_0[] = {
    {"\x07\x95\x97\x82\xC9\x8F\xE6\x82\xC1\x82\xC4\x8D\x82\x82\xA2\x8F\x8A\x82\xD6\x81"
     "B",
     200},
    {nullptr, 0}};
// A lower-case e is a hex digit too: \x89e would be read as 0x89E. That is why the literal stops
// right after \x89, although the page has hardly begun.
constexpr StageHintPage kJapanese8_1[] = {
    {"\x07\x89"
     "e\x82\xC5\x92\x85\x92n\x93_\x82\xAA\x82\xED\x82\xA9\x82\xE9\x82\xE6\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr HintEntry kJapaneseEntries8[] = {{nullptr, kJapanese8_0}, {nullptr, kJapanese8_1}};
constexpr HintTable kJapaneseTable8 = {kJapaneseEntries8, 2};
constexpr StageHintPage kJapanese9_0[] = {{"\x07\x83x\x83\x8B\x83g\x82\xC9\x83^\x83"
                                           "C\x83~\x83\x93\x83O\x82\xE6\x82\xAD\x8F\xE6\x82\xEB\x82\xA4\x81"
                                           "B",
                                           200},
                                          {nullptr, 0}};
constexpr StageHintPage kJapanese9_1[] = {
    {"\x07\x93G\x82\xF0\x82\xBD\x82\xA8\x82\xB7\x82\xC6\x83\x8A\x83\x93\x83O\x82\xAA\x8Fo\x82\xE9\x82\xE6\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr HintEntry kJapaneseEntries9[] = {{nullptr, kJapanese9_0}, {nullptr, kJapanese9_1}};
constexpr HintTable kJapaneseTable9 = {kJapaneseEntries9, 2};
constexpr StageHintPage kJapanese10_0[] = {
    {"\x07\x83\x8A\x83\x93\x83O\x82\xF0\x82\xBD\x82\xC7\x82\xC1\x82\xC4\x8Fo\x8C\xFB\x82\xD6\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr StageHintPage kJapanese10_1[] = {{"\x07\x95\xC7\x82\xF0\x93o\x82\xEA\x82\xE9\x82\xE6\x81"
                                            "B",
                                            200},
                                           {nullptr, 0}};
constexpr HintEntry kJapaneseEntries10[] = {{nullptr, kJapanese10_0}, {nullptr, kJapanese10_1}};
constexpr HintTable kJapaneseTable10 = {kJapaneseEntries10, 2};
// The numbering jumps from 10 to 12 because level 11 has no pages in any language. Asking for
// level 11 gives null rather than the table of a neighbouring level.
constexpr StageHintPage kJapanese12_0[] = {
    {"\x07\x82\xE6\x82\xAD\x91_\x82\xC1\x82\xC4\x8C\x82\x82\xC6\x82\xA4\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr StageHintPage kJapanese12_1[] = {{"\x07\x83G\x83\x93\x83u\x83\x8C\x83\x80\x82\xC5\x90V\x82\xB5\x82"
                                            "\xA2\x8E\x8E\x97\xFB\x82\xAA\x82\xC5\x82\xAB\x82\xE9\x82\xE6\x81"
                                            "B",
                                            200},
                                           {nullptr, 0}};
constexpr HintEntry kJapaneseEntries12[] = {{nullptr, kJapanese12_0}, {nullptr, kJapanese12_1}};
constexpr HintTable kJapaneseTable12 = {kJapaneseEntries12, 2};
// The break before A is required, as \x83A would be one escape. The break after the ^ character is
// not, because the next piece starts with a backslash.
constexpr StageHintPage kJapanese39_0[] = {
    {"\x07\x83"
     "A\x83N\x83V\x83\x87\x83\x93\x83{\x83^"
     "\x83\x93\x82\xC5\x8E\x9D\x82\xBF\x8F\xE3\x82\xB0\x82\xE6\x82\xA4\x81"
     "B",
     200},
    {nullptr, 0}};
constexpr StageHintPage kJapanese39_1[] = {
    {"\x07\x89\xCA\x95\xA8\x82\xF0\x82\xA0\x82\xB0\x82\xE9\x82\xC6\x88\xE7\x82\xC2\x82\xE6\x81"
     "B",
     200},
    {nullptr, 0}};
// This page and the next three are spelled in Latin letters, so apart from the control byte they
// are plain ASCII, which Shift-JIS stores as the same single bytes. The letters after \x07 here
// are T, O and M, none of them hex digits, so no split is needed.
constexpr StageHintPage kJapanese39_3[] = {{"\x07Tama ni hanashikakeru to\nhinto no hon ga hirakimasu.", 200},
                                           {nullptr, 0}};
constexpr StageHintPage kJapanese39_4[] = {{"\x07Tensousouchi de hoka no\ngaaden e ikemasu.", 200},
                                           {nullptr, 0}};
constexpr StageHintPage kJapanese39_5[] = {
    {"\x07Odekake mashiin ni noru to\nkurieechaa o tsurete ikemasu.", 200}, {nullptr, 0}};
constexpr StageHintPage kJapanese39_6[] = {{"\x07Minami no doa no saki ni\nsutajiamu ga arimasu.", 200},
                                           {nullptr, 0}};
// Entry 2 has neither script nor texts: that hint number exists but shows nothing. It must stay as
// a placeholder, since removing it would move hints 3 to 6 down by one and a request for hint 3
// would bring up the text of hint 4. The arrays keep the same gap in their names, going from 39_1
// to 39_3.
constexpr HintEntry kJapaneseEntries39[] = {
    {nullptr, kJapanese39_0}, {nullptr, kJapanese39_1}, {nullptr, nullptr},      {nullptr, kJapanese39_3},
    {nullptr, kJapanese39_4}, {nullptr, kJapanese39_5}, {nullptr, kJapanese39_6}};
// The count is 7, not 6, because the empty entry 2 counts as well. With 6, hint 6 would be treated
// as past the end and its page would never appear.
constexpr HintTable kJapaneseTable39 = {kJapaneseEntries39, 7};

// Each language repeats the same shape: the same levels, the same hint numbers and the same page
// times, with 160 frames for the second page of this hint and 200 for all other pages. Keep it so
// when editing, so that a hint number means the same thing whichever language is chosen.
constexpr StageHintPage kEnglish1_0[] = {{"\x07Hold the stick forward to build up speed.", 200},
                                         {"\x07Jump with the A button;\nhold it for a higher jump.", 160},
                                         {nullptr, 0}};
constexpr StageHintPage kEnglish1_1[] = {
    {"\x07Springs throw you onward.\nLet go of the stick while you fly.", 200}, {nullptr, 0}};
// These English entries serve two language numbers, 1 and 5, so a change to an English page also
// changes what players with Italian texts see.
constexpr HintEntry kEnglishEntries1[] = {{nullptr, kEnglish1_0}, {nullptr, kEnglish1_1}};
constexpr HintTable kEnglishTable1 = {kEnglishEntries1, 2};
constexpr StageHintPage kEnglish2_0[] = {{"\x07Keep your rings: one ring\nis enough to survive a hit.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kEnglish2_1[] = {{"\x07Some walls break when you\nspin into them at speed.", 200},
                                         {nullptr, 0}};
constexpr HintEntry kEnglishEntries2[] = {{nullptr, kEnglish2_0}, {nullptr, kEnglish2_1}};
constexpr HintTable kEnglishTable2 = {kEnglishEntries2, 2};
constexpr StageHintPage kEnglish3_0[] = {{"\x07The current pulls you along.\nSteer gently against it.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kEnglish3_1[] = {{"\x07Look for air bubbles\nwhen you stay under water.", 200},
                                         {nullptr, 0}};
constexpr HintEntry kEnglishEntries3[] = {{nullptr, kEnglish3_0}, {nullptr, kEnglish3_1}};
constexpr HintTable kEnglishTable3 = {kEnglishEntries3, 2};
constexpr StageHintPage kEnglish4_0[] = {{"\x07Wait for the platform\nto come back before you jump.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kEnglish4_1[] = {{"\x07Switches open the way ahead.", 200}, {nullptr, 0}};
constexpr HintEntry kEnglishEntries4[] = {{nullptr, kEnglish4_0}, {nullptr, kEnglish4_1}};
constexpr HintTable kEnglishTable4 = {kEnglishEntries4, 2};
// The control byte stands in its own piece because D and a are hex digits: \x07Dash would be read
// as \x07Da, that is 0x7DA, which does not fit in a char, followed by "sh". The first letter of a
// page therefore decides whether the split is needed.
constexpr StageHintPage kEnglish5_0[] = {{"\x07"
                                          "Dash panels give you a burst\nof speed: keep straight.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kEnglish5_1[] = {{"\x07Hold back on the stick\nto slow down before a turn.", 200},
                                         {nullptr, 0}};
constexpr HintEntry kEnglishEntries5[] = {{nullptr, kEnglish5_0}, {nullptr, kEnglish5_1}};
constexpr HintTable kEnglishTable5 = {kEnglishEntries5, 2};
constexpr StageHintPage kEnglish6_0[] = {{"\x07The ice is slippery:\nsmall moves work best.", 200},
                                         {nullptr, 0}};
// Here a missing split would not even be an error. \x07B is 0x7B, a valid char, so the page would
// begin with an opening brace and "reak", and the centring byte would be gone. Check the first
// letter whenever a page is reworded.
constexpr StageHintPage kEnglish6_1[] = {{"\x07"
                                          "Break the boxes to find\nmore rings.",
                                          200},
                                         {nullptr, 0}};
constexpr HintEntry kEnglishEntries6[] = {{nullptr, kEnglish6_0}, {nullptr, kEnglish6_1}};
constexpr HintTable kEnglishTable6 = {kEnglishEntries6, 2};
constexpr StageHintPage kEnglish7_0[] = {{"\x07Hover over the gaps\nby pressing jump again.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kEnglish7_1[] = {{"\x07Lamps mark your restart point.", 200}, {nullptr, 0}};
constexpr HintEntry kEnglishEntries7[] = {{nullptr, kEnglish7_0}, {nullptr, kEnglish7_1}};
constexpr HintTable kEnglishTable7 = {kEnglishEntries7, 2};
constexpr StageHintPage kEnglish8_0[] = {{"\x07The wind carries you up.\nRide it to the high ledges.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kEnglish8_1[] = {{"\x07Watch the shadow to see\nwhere you will land.", 200},
                                         {nullptr, 0}};
constexpr HintEntry kEnglishEntries8[] = {{nullptr, kEnglish8_0}, {nullptr, kEnglish8_1}};
constexpr HintTable kEnglishTable8 = {kEnglishEntries8, 2};
constexpr StageHintPage kEnglish9_0[] = {{"\x07Time your jumps to the\nmoving belts.", 200}, {nullptr, 0}};
// \x07E would become 0x7E, the tilde, and swallow both the control byte and the first letter. As
// the following n is not a hex digit, the number stops there and still fits in a char.
constexpr StageHintPage kEnglish9_1[] = {{"\x07"
                                          "Enemies drop rings\nwhen you defeat them.",
                                          200},
                                         {nullptr, 0}};
constexpr HintEntry kEnglishEntries9[] = {{nullptr, kEnglish9_0}, {nullptr, kEnglish9_1}};
constexpr HintTable kEnglishTable9 = {kEnglishEntries9, 2};
// Same rule with F: \x07F would be 0x7F, a single control character of a different value, followed
// by "ollow".
constexpr StageHintPage kEnglish10_0[] = {{"\x07"
                                           "Follow the ring trail\nto find the way out.",
                                           200},
                                          {nullptr, 0}};
constexpr StageHintPage kEnglish10_1[] = {{"\x07"
                                           "Climb the walls by\npushing against them.",
                                           200},
                                          {nullptr, 0}};
constexpr HintEntry kEnglishEntries10[] = {{nullptr, kEnglish10_0}, {nullptr, kEnglish10_1}};
constexpr HintTable kEnglishTable10 = {kEnglishEntries10, 2};
// \x07A would be 0x7A, the letter z, so the page would open with "zim at the target" and no longer
// be marked as centred.
constexpr StageHintPage kEnglish12_0[] = {{"\x07"
                                           "Aim at the target before\nyou fire.",
                                           200},
                                          {nullptr, 0}};
constexpr StageHintPage kEnglish12_1[] = {{"\x07"
                                           "Collect the emblems\nto open new trials.",
                                           200},
                                          {nullptr, 0}};
constexpr HintEntry kEnglishEntries12[] = {{nullptr, kEnglish12_0}, {nullptr, kEnglish12_1}};
constexpr HintTable kEnglishTable12 = {kEnglishEntries12, 2};
constexpr StageHintPage kEnglish39_0[] = {
    {"\x07Pick up a creature with the\naction button and carry it.", 200}, {nullptr, 0}};
// All four letters of the first word are hex digits, so without the split the escape would run
// through the whole word and give 0x7FEED. The number stops only at a character that is not a hex
// digit, however many digits come before it.
constexpr StageHintPage kEnglish39_1[] = {{"\x07"
                                           "Feed the creatures fruit\nto help them grow.",
                                           200},
                                          {nullptr, 0}};
constexpr StageHintPage kEnglish39_3[] = {{"\x07Talk to the orb to open\nthe hint book.", 200}, {nullptr, 0}};
constexpr StageHintPage kEnglish39_4[] = {{"\x07The transporters carry you\nto the other gardens.", 200},
                                          {nullptr, 0}};
constexpr StageHintPage kEnglish39_5[] = {
    {"\x07Step onto the going-out machine\nto take a creature along.", 200}, {nullptr, 0}};
constexpr StageHintPage kEnglish39_6[] = {{"\x07The stadium lies beyond\nthe south door.", 200},
                                          {nullptr, 0}};
// The order here follows the Japanese garden entries one for one, including the empty hint 2. An
// entry inserted in one language only would make the same hint number show different advice
// depending on the text language.
constexpr HintEntry kEnglishEntries39[] = {
    {nullptr, kEnglish39_0}, {nullptr, kEnglish39_1}, {nullptr, nullptr},     {nullptr, kEnglish39_3},
    {nullptr, kEnglish39_4}, {nullptr, kEnglish39_5}, {nullptr, kEnglish39_6}};
constexpr HintTable kEnglishTable39 = {kEnglishEntries39, 7};

// The accented letters of the western languages are single Latin-1 bytes, written as escapes.
// Saving them as UTF-8 characters instead would put two bytes in the text for each accent and
// break the one-byte-per-letter encoding of these pages.
constexpr StageHintPage kFrench1_0[] = {
    {"\x07Poussez le stick vers l'avant\npour prendre de la vitesse.", 200},
    {"\x07Sautez avec A ;\nmaintenez-le pour sauter plus haut.", 160},
    {nullptr, 0}};
// The split rule also applies in the middle of a word. After \xE2 comes c, a hex digit, so \xE2c
// would be 0xE2C; the h after it would end the number. The two pieces are joined into one word
// without a gap, so no space may be added at the seam.
constexpr StageHintPage kFrench1_1[] = {{"\x07Les ressorts vous propulsent.\nL\xE2"
                                         "chez le stick en vol.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kFrenchEntries1[] = {{nullptr, kFrench1_0}, {nullptr, kFrench1_1}};
constexpr HintTable kFrenchTable1 = {kFrenchEntries1, 2};
// No split is needed after \xE0, because the space that follows is not a hex digit and ends the
// escape.
constexpr StageHintPage kFrench2_0[] = {
    {"\x07Gardez vos anneaux : un seul\nsuffit pour survivre \xE0 un coup.", 200}, {nullptr, 0}};
// Two escapes need protection here. The control byte followed by Ce would be read as 0x7CE, and
// \xE8 followed by de as 0xE8DE. Only the n and the r that come next would stop them.
constexpr StageHintPage kFrench2_1[] = {{"\x07"
                                         "Certains murs c\xE8"
                                         "dent si vous\nles percutez en vrille.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kFrenchEntries2[] = {{nullptr, kFrench2_0}, {nullptr, kFrench2_1}};
constexpr HintTable kFrenchTable2 = {kFrenchEntries2, 2};
constexpr StageHintPage kFrench3_0[] = {{"\x07Le courant vous emporte.\nDirigez-vous doucement.", 200},
                                        {nullptr, 0}};
constexpr StageHintPage kFrench3_1[] = {{"\x07"
                                         "Cherchez les bulles d'air\nsous l'eau.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kFrenchEntries3[] = {{nullptr, kFrench3_0}, {nullptr, kFrench3_1}};
constexpr HintTable kFrenchTable3 = {kFrenchEntries3, 2};
constexpr StageHintPage kFrench4_0[] = {{"\x07"
                                         "Attendez le retour de la\nplate-forme avant de sauter.",
                                         200},
                                        {nullptr, 0}};
constexpr StageHintPage kFrench4_1[] = {{"\x07Les interrupteurs ouvrent le passage.", 200}, {nullptr, 0}};
constexpr HintEntry kFrenchEntries4[] = {{nullptr, kFrench4_0}, {nullptr, kFrench4_1}};
constexpr HintTable kFrenchTable4 = {kFrenchEntries4, 2};
// \xE9 is followed by l, r or a space-free consonant outside a-f in each case here, so the page
// can stay in one piece despite its three accents.
constexpr StageHintPage kFrench5_0[] = {
    {"\x07Les acc\xE9l\xE9rateurs donnent un \xE9lan :\nrestez bien droit.", 200}, {nullptr, 0}};
constexpr StageHintPage kFrench5_1[] = {
    {"\x07Tirez le stick en arri\xE8re\npour ralentir avant un virage.", 200}, {nullptr, 0}};
constexpr HintEntry kFrenchEntries5[] = {{nullptr, kFrench5_0}, {nullptr, kFrench5_1}};
constexpr HintTable kFrenchTable5 = {kFrenchEntries5, 2};
constexpr StageHintPage kFrench6_0[] = {{"\x07La glace glisse :\nfaites de petits gestes.", 200},
                                        {nullptr, 0}};
constexpr StageHintPage kFrench6_1[] = {{"\x07"
                                         "Cassez les caisses pour\ntrouver des anneaux.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kFrenchEntries6[] = {{nullptr, kFrench6_0}, {nullptr, kFrench6_1}};
constexpr HintTable kFrenchTable6 = {kFrenchEntries6, 2};
constexpr StageHintPage kFrench7_0[] = {{"\x07Planez au-dessus des trous\nen sautant \xE0 nouveau.", 200},
                                        {nullptr, 0}};
constexpr StageHintPage kFrench7_1[] = {{"\x07Les lampes marquent votre\npoint de reprise.", 200},
                                        {nullptr, 0}};
constexpr HintEntry kFrenchEntries7[] = {{nullptr, kFrench7_0}, {nullptr, kFrench7_1}};
constexpr HintTable kFrenchTable7 = {kFrenchEntries7, 2};
constexpr StageHintPage kFrench8_0[] = {
    {"\x07Le vent vous porte vers le haut.\nSuivez-le jusqu'aux corniches.", 200}, {nullptr, 0}};
// An escape may stand right before \n: the backslash ends the hex number, so \xF9 and the line
// break remain two separate bytes.
constexpr StageHintPage kFrench8_1[] = {{"\x07L'ombre montre o\xF9\nvous allez atterrir.", 200},
                                        {nullptr, 0}};
constexpr HintEntry kFrenchEntries8[] = {{nullptr, kFrench8_0}, {nullptr, kFrench8_1}};
constexpr HintTable kFrenchTable8 = {kFrenchEntries8, 2};
constexpr StageHintPage kFrench9_0[] = {{"\x07Sautez au bon moment\nsur les tapis roulants.", 200},
                                        {nullptr, 0}};
constexpr StageHintPage kFrench9_1[] = {{"\x07Les ennemis vaincus\nl\xE2"
                                         "chent des anneaux.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kFrenchEntries9[] = {{nullptr, kFrench9_0}, {nullptr, kFrench9_1}};
constexpr HintTable kFrenchTable9 = {kFrenchEntries9, 2};
constexpr StageHintPage kFrench10_0[] = {{"\x07Suivez les anneaux\npour trouver la sortie.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kFrench10_1[] = {{"\x07Grimpez aux murs en\npoussant contre eux.", 200},
                                         {nullptr, 0}};
constexpr HintEntry kFrenchEntries10[] = {{nullptr, kFrench10_0}, {nullptr, kFrench10_1}};
constexpr HintTable kFrenchTable10 = {kFrenchEntries10, 2};
constexpr StageHintPage kFrench12_0[] = {{"\x07Visez la cible avant de tirer.", 200}, {nullptr, 0}};
constexpr StageHintPage kFrench12_1[] = {{"\x07Les embl\xE8mes ouvrent\nde nouvelles \xE9preuves.", 200},
                                         {nullptr, 0}};
constexpr HintEntry kFrenchEntries12[] = {{nullptr, kFrench12_0}, {nullptr, kFrench12_1}};
constexpr HintTable kFrenchTable12 = {kFrenchEntries12, 2};
// The a after \xE9 is a hex digit, so \xE9a would be read as 0xE9A. The plural in the next hint's
// page is split at the same place for the same reason.
constexpr StageHintPage kFrench39_0[] = {{"\x07Prenez une cr\xE9"
                                          "ature avec le\nbouton d'action et portez-la.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kFrench39_1[] = {{"\x07"
                                          "Donnez des fruits aux\ncr\xE9"
                                          "atures pour les faire grandir.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kFrench39_3[] = {{"\x07Parlez a l'orbe pour ouvrir\nle livre des astuces.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kFrench39_4[] = {{"\x07Les teleporteurs menent\naux autres jardins.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kFrench39_5[] = {
    {"\x07Montez sur la machine de sortie\npour emmener une creature.", 200}, {nullptr, 0}};
constexpr StageHintPage kFrench39_6[] = {{"\x07Le stade est derriere\nla porte sud.", 200}, {nullptr, 0}};
// Each language has its own garden entries, although only the page pointers differ. The empty slot
// is written out in each of them, as there is no shared list of hint numbers that would keep the
// languages in step.
constexpr HintEntry kFrenchEntries39[] = {
    {nullptr, kFrench39_0}, {nullptr, kFrench39_1}, {nullptr, nullptr},    {nullptr, kFrench39_3},
    {nullptr, kFrench39_4}, {nullptr, kFrench39_5}, {nullptr, kFrench39_6}};
constexpr HintTable kFrenchTable39 = {kFrenchEntries39, 7};

// The first page needs its control byte apart, since \x07E would be 0x7E. In the second page \xE9
// is followed by n and \xE1 by s, neither a hex digit, so it stays whole.
constexpr StageHintPage kSpanish1_0[] = {{"\x07"
                                          "Empuja el stick hacia delante\npara ganar velocidad.",
                                          200},
                                         {"\x07Salta con A;\nmant\xE9nlo para saltar m\xE1s alto.", 160},
                                         {nullptr, 0}};
constexpr StageHintPage kSpanish1_1[] = {{"\x07Los muelles te lanzan.\nSuelta el stick en el aire.", 200},
                                         {nullptr, 0}};
constexpr HintEntry kSpanishEntries1[] = {{nullptr, kSpanish1_0}, {nullptr, kSpanish1_1}};
constexpr HintTable kSpanishTable1 = {kSpanishEntries1, 2};
constexpr StageHintPage kSpanish2_0[] = {{"\x07Guarda tus anillos: con uno\nsobrevives a un golpe.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kSpanish2_1[] = {{"\x07"
                                          "Algunos muros se rompen\nsi giras contra ellos.",
                                          200},
                                         {nullptr, 0}};
constexpr HintEntry kSpanishEntries2[] = {{nullptr, kSpanish2_0}, {nullptr, kSpanish2_1}};
constexpr HintTable kSpanishTable2 = {kSpanishEntries2, 2};
constexpr StageHintPage kSpanish3_0[] = {{"\x07La corriente te arrastra.\nGira con suavidad.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kSpanish3_1[] = {{"\x07"
                                          "Busca burbujas de aire\nbajo el agua.",
                                          200},
                                         {nullptr, 0}};
constexpr HintEntry kSpanishEntries3[] = {{nullptr, kSpanish3_0}, {nullptr, kSpanish3_1}};
constexpr HintTable kSpanishTable3 = {kSpanishEntries3, 2};
constexpr StageHintPage kSpanish4_0[] = {{"\x07"
                                          "Espera a que vuelva la\nplataforma antes de saltar.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kSpanish4_1[] = {{"\x07Los interruptores abren el camino.", 200}, {nullptr, 0}};
constexpr HintEntry kSpanishEntries4[] = {{nullptr, kSpanish4_0}, {nullptr, kSpanish4_1}};
constexpr HintTable kSpanishTable4 = {kSpanishEntries4, 2};
constexpr StageHintPage kSpanish5_0[] = {{"\x07Los aceleradores te impulsan:\nsigue recto.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kSpanish5_1[] = {
    {"\x07Tira del stick hacia atr\xE1s\npara frenar antes de girar.", 200}, {nullptr, 0}};
constexpr HintEntry kSpanishEntries5[] = {{nullptr, kSpanish5_0}, {nullptr, kSpanish5_1}};
constexpr HintTable kSpanishTable5 = {kSpanishEntries5, 2};
constexpr StageHintPage kSpanish6_0[] = {{"\x07"
                                          "El hielo resbala:\nhaz movimientos cortos.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kSpanish6_1[] = {{"\x07Rompe las cajas para\nencontrar anillos.", 200}, {nullptr, 0}};
constexpr HintEntry kSpanishEntries6[] = {{nullptr, kSpanish6_0}, {nullptr, kSpanish6_1}};
constexpr HintTable kSpanishTable6 = {kSpanishEntries6, 2};
constexpr StageHintPage kSpanish7_0[] = {{"\x07Planea sobre los huecos\nsaltando otra vez.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kSpanish7_1[] = {{"\x07Las l\xE1mparas marcan tu\npunto de reinicio.", 200},
                                         {nullptr, 0}};
constexpr HintEntry kSpanishEntries7[] = {{nullptr, kSpanish7_0}, {nullptr, kSpanish7_1}};
constexpr HintTable kSpanishTable7 = {kSpanishEntries7, 2};
// Only the opening needs a split. \xED is followed by g, the first letter past the hex digits, so
// the escape ends there and the word can stay together.
constexpr StageHintPage kSpanish8_0[] = {{"\x07"
                                          "El viento te eleva.\nS\xEDguelo hasta las cornisas.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kSpanish8_1[] = {{"\x07La sombra indica d\xF3nde\nvas a caer.", 200}, {nullptr, 0}};
constexpr HintEntry kSpanishEntries8[] = {{nullptr, kSpanish8_0}, {nullptr, kSpanish8_1}};
constexpr HintTable kSpanishTable8 = {kSpanishEntries8, 2};
constexpr StageHintPage kSpanish9_0[] = {{"\x07Salta a tiempo sobre\nlas cintas m\xF3viles.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kSpanish9_1[] = {{"\x07Los enemigos vencidos\nsueltan anillos.", 200}, {nullptr, 0}};
constexpr HintEntry kSpanishEntries9[] = {{nullptr, kSpanish9_0}, {nullptr, kSpanish9_1}};
constexpr HintTable kSpanishTable9 = {kSpanishEntries9, 2};
constexpr StageHintPage kSpanish10_0[] = {{"\x07Sigue los anillos\npara encontrar la salida.", 200},
                                          {nullptr, 0}};
constexpr StageHintPage kSpanish10_1[] = {{"\x07Trepa por los muros\nempuj\xE1ndote contra ellos.", 200},
                                          {nullptr, 0}};
constexpr HintEntry kSpanishEntries10[] = {{nullptr, kSpanish10_0}, {nullptr, kSpanish10_1}};
constexpr HintTable kSpanishTable10 = {kSpanishEntries10, 2};
constexpr StageHintPage kSpanish12_0[] = {{"\x07"
                                           "Apunta al blanco antes de disparar.",
                                           200},
                                          {nullptr, 0}};
constexpr StageHintPage kSpanish12_1[] = {{"\x07Los emblemas abren\nnuevas pruebas.", 200}, {nullptr, 0}};
constexpr HintEntry kSpanishEntries12[] = {{nullptr, kSpanish12_0}, {nullptr, kSpanish12_1}};
constexpr HintTable kSpanishTable12 = {kSpanishEntries12, 2};
constexpr StageHintPage kSpanish39_0[] = {{"\x07"
                                           "Coge una criatura con el\nbot\xF3n de acci\xF3n y ll\xE9vala.",
                                           200},
                                          {nullptr, 0}};
// \x07Da would be read as 0x7DA, too large for a char; the l after it ends the number. The
// accent-free text needs no other break.
constexpr StageHintPage kSpanish39_1[] = {{"\x07"
                                           "Dales fruta a las criaturas\npara que crezcan.",
                                           200},
                                          {nullptr, 0}};
constexpr StageHintPage kSpanish39_3[] = {{"\x07Habla con la esfera para abrir\nel libro de pistas.", 200},
                                          {nullptr, 0}};
constexpr StageHintPage kSpanish39_4[] = {{"\x07Los teletransportes llevan\na los otros jardines.", 200},
                                          {nullptr, 0}};
constexpr StageHintPage kSpanish39_5[] = {{"\x07Sube a la maquina de salida\npara llevar una criatura.", 200},
                                          {nullptr, 0}};
constexpr StageHintPage kSpanish39_6[] = {{"\x07"
                                           "El estadio esta tras\nla puerta sur.",
                                           200},
                                          {nullptr, 0}};
// As in the other garden sets, the third pair is the empty hint and the last page is hint 6. A new
// garden hint would go after it as number 7, with the count raised to 8 in all five languages.
constexpr HintEntry kSpanishEntries39[] = {
    {nullptr, kSpanish39_0}, {nullptr, kSpanish39_1}, {nullptr, nullptr},     {nullptr, kSpanish39_3},
    {nullptr, kSpanish39_4}, {nullptr, kSpanish39_5}, {nullptr, kSpanish39_6}};
constexpr HintTable kSpanishTable39 = {kSpanishEntries39, 7};

// Both kinds of split meet in one word: \x07D would become 0x7D, a closing brace, and \xFCc would
// become 0xFCC. In the second page \xFC is followed by r or n and \xF6 by h, so no break is
// needed.
constexpr StageHintPage kGerman1_0[] = {{"\x07"
                                         "Dr\xFC"
                                         "cke den Stick nach vorn,\num schneller zu werden.",
                                         200},
                                        {"\x07Springe mit A;\nhalte ihn f\xFCr h\xF6here Spr\xFCnge.", 160},
                                        {nullptr, 0}};
constexpr StageHintPage kGerman1_1[] = {{"\x07"
                                         "Federn schleudern dich weiter.\nLass im Flug den Stick los.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kGermanEntries1[] = {{nullptr, kGerman1_0}, {nullptr, kGerman1_1}};
constexpr HintTable kGermanTable1 = {kGermanEntries1, 2};
// The piece after \xFC begins with "be", two hex digits, so joined up the escape would be 0xFCBE.
// The first split guards against \x07Be, which would be 0x7BE.
constexpr StageHintPage kGerman2_0[] = {{"\x07"
                                         "Behalte deine Ringe: einer\nreicht, um einen Treffer zu \xFC"
                                         "berstehen.",
                                         200},
                                        {nullptr, 0}};
constexpr StageHintPage kGerman2_1[] = {{"\x07Manche W\xE4nde brechen,\nwenn du hineinrollst.", 200},
                                        {nullptr, 0}};
constexpr HintEntry kGermanEntries2[] = {{nullptr, kGerman2_0}, {nullptr, kGerman2_1}};
constexpr HintTable kGermanTable2 = {kGermanEntries2, 2};
constexpr StageHintPage kGerman3_0[] = {{"\x07"
                                         "Die Str\xF6mung zieht dich mit.\nLenke sanft dagegen.",
                                         200},
                                        {nullptr, 0}};
constexpr StageHintPage kGerman3_1[] = {{"\x07Suche unter Wasser\nnach Luftblasen.", 200}, {nullptr, 0}};
constexpr HintEntry kGermanEntries3[] = {{nullptr, kGerman3_0}, {nullptr, kGerman3_1}};
constexpr HintTable kGermanTable3 = {kGermanEntries3, 2};
constexpr StageHintPage kGerman4_0[] = {{"\x07Warte, bis die Plattform\nzur\xFC"
                                         "ckkommt, dann springe.",
                                         200},
                                        {nullptr, 0}};
// \xF6 followed by ff would be read as 0xF6FF, the n ending the number. The S after \x07 is no hex
// digit, so the page can open without a split.
constexpr StageHintPage kGerman4_1[] = {{"\x07Schalter \xF6"
                                         "ffnen den Weg.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kGermanEntries4[] = {{nullptr, kGerman4_0}, {nullptr, kGerman4_1}};
constexpr HintTable kGermanTable4 = {kGermanEntries4, 2};
constexpr StageHintPage kGerman5_0[] = {{"\x07"
                                         "Beschleuniger geben Schwung:\nbleib geradeaus.",
                                         200},
                                        {nullptr, 0}};
constexpr StageHintPage kGerman5_1[] = {{"\x07Zieh den Stick zur\xFC"
                                         "ck,\num vor Kurven zu bremsen.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kGermanEntries5[] = {{nullptr, kGerman5_0}, {nullptr, kGerman5_1}};
constexpr HintTable kGermanTable5 = {kGermanEntries5, 2};
constexpr StageHintPage kGerman6_0[] = {{"\x07"
                                         "Das Eis ist glatt:\nkleine Bewegungen helfen.",
                                         200},
                                        {nullptr, 0}};
constexpr StageHintPage kGerman6_1[] = {{"\x07Zerbrich die Kisten,\num Ringe zu finden.", 200}, {nullptr, 0}};
constexpr HintEntry kGermanEntries6[] = {{nullptr, kGerman6_0}, {nullptr, kGerman6_1}};
constexpr HintTable kGermanTable6 = {kGermanEntries6, 2};
// Three pieces for one page: one escape is followed by b and the other by c, and both letters
// would be taken into the number. The opening G is not a hex digit and can follow \x07 directly.
constexpr StageHintPage kGerman7_0[] = {{"\x07Gleite \xFC"
                                         "ber L\xFC"
                                         "cken,\nindem du erneut springst.",
                                         200},
                                        {nullptr, 0}};
constexpr StageHintPage kGerman7_1[] = {{"\x07Laternen markieren\ndeinen Neustartpunkt.", 200}, {nullptr, 0}};
constexpr HintEntry kGermanEntries7[] = {{nullptr, kGerman7_0}, {nullptr, kGerman7_1}};
constexpr HintTable kGermanTable7 = {kGermanEntries7, 2};
constexpr StageHintPage kGerman8_0[] = {{"\x07"
                                         "Der Wind tr\xE4gt dich nach oben.\nNutze ihn f\xFCr hohe Simse.",
                                         200},
                                        {nullptr, 0}};
constexpr StageHintPage kGerman8_1[] = {{"\x07"
                                         "Der Schatten zeigt,\nwo du landest.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kGermanEntries8[] = {{nullptr, kGerman8_0}, {nullptr, kGerman8_1}};
constexpr HintTable kGermanTable8 = {kGermanEntries8, 2};
constexpr StageHintPage kGerman9_0[] = {{"\x07Springe im richtigen Moment\nauf die Laufb\xE4nder.", 200},
                                        {nullptr, 0}};
constexpr StageHintPage kGerman9_1[] = {{"\x07"
                                         "Besiegte Gegner\nlassen Ringe fallen.",
                                         200},
                                        {nullptr, 0}};
constexpr HintEntry kGermanEntries9[] = {{nullptr, kGerman9_0}, {nullptr, kGerman9_1}};
constexpr HintTable kGermanTable9 = {kGermanEntries9, 2};
constexpr StageHintPage kGerman10_0[] = {{"\x07"
                                          "Folge den Ringen\nzum Ausgang.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kGerman10_1[] = {{"\x07Klettere an W\xE4nden,\nindem du dagegen dr\xFC"
                                          "ckst.",
                                          200},
                                         {nullptr, 0}};
constexpr HintEntry kGermanEntries10[] = {{nullptr, kGerman10_0}, {nullptr, kGerman10_1}};
constexpr HintTable kGermanTable10 = {kGermanEntries10, 2};
// \xDF is followed by t, which ends the escape, so this page needs no break.
constexpr StageHintPage kGerman12_0[] = {{"\x07Ziele, bevor du schie\xDFt.", 200}, {nullptr, 0}};
// Each of the three escapes is followed by a hex digit: E after \x07, ff after \xF6 and f after
// \xFC. The adjacent pieces are joined at compile time, so the stored text is one string with one
// terminating zero and costs nothing extra.
constexpr StageHintPage kGerman12_1[] = {{"\x07"
                                          "Embleme \xF6"
                                          "ffnen\nneue Pr\xFC"
                                          "fungen.",
                                          200},
                                         {nullptr, 0}};
constexpr HintEntry kGermanEntries12[] = {{nullptr, kGerman12_0}, {nullptr, kGerman12_1}};
constexpr HintTable kGermanTable12 = {kGermanEntries12, 2};
constexpr StageHintPage kGerman39_0[] = {{"\x07Heb ein Wesen mit der\nAktionstaste auf und trag es.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kGerman39_1[] = {{"\x07"
                                          "F\xFCttere die Wesen mit Obst,\ndamit sie wachsen.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kGerman39_3[] = {{"\x07Sprich mit der Kugel, um das\nHinweisbuch zu oeffnen.", 200},
                                         {nullptr, 0}};
constexpr StageHintPage kGerman39_4[] = {{"\x07"
                                          "Die Transporter bringen dich\nin die anderen Gaerten.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kGerman39_5[] = {{"\x07"
                                          "Betritt die Ausgangsmaschine,\num ein Geschoepf mitzunehmen.",
                                          200},
                                         {nullptr, 0}};
constexpr StageHintPage kGerman39_6[] = {{"\x07"
                                          "Das Stadion liegt hinter\nder Suedtuer.",
                                          200},
                                         {nullptr, 0}};
// The German set completes the five. All these arrays are constants with static storage, so a
// pointer to a table, an entry or a page group stays valid for the whole run and nobody has to
// free it.
constexpr HintEntry kGermanEntries39[] = {
    {nullptr, kGerman39_0}, {nullptr, kGerman39_1}, {nullptr, nullptr},    {nullptr, kGerman39_3},
    {nullptr, kGerman39_4}, {nullptr, kGerman39_5}, {nullptr, kGerman39_6}};
constexpr HintTable kGermanTable39 = {kGermanEntries39, 7};

// The table of a level: levels 39-42 share the garden set.
int32_t TableLevel(int32_t level) {
    // Maps 40, 41 and 42 to 39 and leaves 39 and every other number as it is. It does no range
    // check, so 11 comes back as 11 and simply finds no slot later. A garden that needs its own
    // hints would have to be taken out of this range and given its own slot.
    return level >= 39 && level <= 42 ? 39 : level;
}

} // namespace

// Turns a level and a text language into one of the constant tables in three steps: reject numbers
// out of range, reduce both to the sets that exist, then search the slot list. For level 41 and
// language 5, the language becomes 1, the level becomes 39, slot 11 matches and the result is
// kEnglishTable39. Callers must expect null, which is the normal answer for a level without hints.
const HintTable* GetStageHintTable(int32_t level, int32_t language) {
    // This test has to come before the language is used as a row number, as a negative or too
    // large value would read outside kTables. Language 5 passes it and is replaced right after;
    // without that replacement it would pick a sixth row, which does not exist.
    if (level < 0 || level >= kLevels || language < 0 || language >= kLanguages) return nullptr;
    // Italian has no pages of its own.
    if (language == 5) language = 1;
    // Rows are in the order of the language numbers: 0 Japanese, 1 English, 2 French, 3 Spanish, 4
    // German. Columns are positions in kSlots, not level numbers, so column 0 is level 1 and
    // column 10 is level 12. A new level has to be added at the same position in each row.
    static const HintTable* const kTables[5][13] = {
        {&kJapaneseTable1, &kJapaneseTable2, &kJapaneseTable3, &kJapaneseTable4, &kJapaneseTable5,
         &kJapaneseTable6, &kJapaneseTable7, &kJapaneseTable8, &kJapaneseTable9, &kJapaneseTable10,
         &kJapaneseTable12, &kJapaneseTable39},
        {&kEnglishTable1, &kEnglishTable2, &kEnglishTable3, &kEnglishTable4, &kEnglishTable5, &kEnglishTable6,
         &kEnglishTable7, &kEnglishTable8, &kEnglishTable9, &kEnglishTable10, &kEnglishTable12,
         &kEnglishTable39},
        {&kFrenchTable1, &kFrenchTable2, &kFrenchTable3, &kFrenchTable4, &kFrenchTable5, &kFrenchTable6,
         &kFrenchTable7, &kFrenchTable8, &kFrenchTable9, &kFrenchTable10, &kFrenchTable12, &kFrenchTable39},
        {&kSpanishTable1, &kSpanishTable2, &kSpanishTable3, &kSpanishTable4, &kSpanishTable5, &kSpanishTable6,
         &kSpanishTable7, &kSpanishTable8, &kSpanishTable9, &kSpanishTable10, &kSpanishTable12,
         &kSpanishTable39},
        {&kGermanTable1, &kGermanTable2, &kGermanTable3, &kGermanTable4, &kGermanTable5, &kGermanTable6,
         &kGermanTable7, &kGermanTable8, &kGermanTable9, &kGermanTable10, &kGermanTable12, &kGermanTable39},
    };
    // Gives the level that each column of kTables stands for and must stay in step with it:
    // swapping two numbers here without swapping the columns would show one level's hints in
    // another. The list skips 11 and ends with 39, the number that stands for all four gardens.
    static constexpr int32_t kSlots[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 39};
    // The level is reduced before the search because kSlots holds only 39 for the gardens.
    // Comparing the raw level would leave 40, 41 and 42 without hints.
    const int32_t wanted = TableLevel(level);
    // The limit 12 is the number of entries in kSlots and has to grow with it, or an added level
    // would never be found. For level 12 in French, kSlots[10] matches and row 2, column 10 gives
    // kFrenchTable12. The numbers in kSlots are all different, so at most one can match.
    for (int32_t i = 0; i < 12; ++i)
        if (kSlots[i] == wanted) return kTables[language][i];
    // Reached by levels that are in range but have no slot: 0, 11 and 13 to 38. The answer is the
    // same null as for bad arguments, so a caller cannot tell the two cases apart.
    return nullptr;
}
