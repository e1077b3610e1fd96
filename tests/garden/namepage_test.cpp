// The naming page's input: a full name takes no more characters, a blanks-only name is not written, the
// voicing marks change only the characters that have such forms, and the text cursor pads with blanks.
#include "garden/namepage.h"

#include "garden/pomirecord.h"
#include "pad.h"

#include "soundqueue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr int32_t kSeConfirm = 607, kSeRefuse = 29, kFiller = 1000;

// Every queue entry taken by a filler that is then stopped, so no earlier request of any id is found.
void ForgetSounds() {
    ResetSoundQueue();
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        PlaySE(kFiller, nullptr, 0, 0);
    StopSE(kFiller);
}

constexpr uint32_t kNamepageUp = 0x10, kDown = 0x20, kLeft = 0x40, kRight = 0x80, kConfirm = 0x4,
                   kDelete = 0x2;

class NamePage : public testing::Test {
  protected:
    void SetUp() override {
        PortPadPointers[0] = &PortPads[0];
        std::memset(creature, 0, sizeof creature);
    }
    void Press(uint32_t buttons) {
        PortPads[0].pressed = buttons;
        al_nameinput(&r);
        PortPads[0].pressed = 0;
    }
    // Puts the grid cursor on the cell holding code and confirms it.
    void Enter(uint8_t code) {
        for (int32_t row = 0; row < kNameGridRows; ++row)
            for (int32_t col = 0; col < kNameGridColumns; ++col)
                if (al_namegridcode(row, col) == code) {
                    r.row = static_cast<int16_t>(row);
                    r.column = static_cast<int16_t>(col);
                    Press(kConfirm);
                    return;
                }
        FAIL() << "no cell holds " << int(code);
    }
    void Button(int16_t b, int16_t column = kNameButtonColumn) {
        r.button = b;
        r.column = column;
        Press(kConfirm);
    }
    std::string Name() const { return std::string(r.buffer, static_cast<size_t>(r.length)); }
    uint8_t creature[2048];
    NameRecord r{};
};

TEST_F(NamePage, ASevenByteNameWithoutEndIsReadAndAFullNameTakesNoMore) {
    std::memcpy(creature + kPomiName, "ABCDEFG", 7);
    creature[kPomiName + 7] = 'X'; // the next field, not part of the name
    al_nameinit(&r, creature);
    EXPECT_EQ(std::string(r.buffer), "ABCDEFG");
    EXPECT_EQ(r.cursor, 7);
    EXPECT_EQ(r.button, kNameButtonCancel);
    EXPECT_EQ(r.row, 7);
    EXPECT_EQ(r.column, kNameButtonColumn);
    ForgetSounds();
    Enter('Z');
    EXPECT_EQ(Name(), "ABCDEFG");
    EXPECT_TRUE(IsSEActive(kSeConfirm, nullptr));
    EXPECT_FALSE(IsSEActive(kSeRefuse, nullptr));
    Button(kNameButtonEnd);
    EXPECT_EQ(r.result, kNameResultWritten);
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(creature[kPomiName + 7], 'X');
}

TEST_F(NamePage, ABlanksOnlyNameIsNotWrittenAndCancelKeepsTheOldName) {
    std::memcpy(creature + kPomiName, "PIP", 3);
    al_nameinit(&r, creature);
    for (int i = 0; i < 3; ++i)
        Press(kDelete);
    EXPECT_EQ(r.length, 0);
    Enter(kNameBlank);
    Enter(kNameBlank);
    Button(kNameButtonEnd);
    EXPECT_EQ(r.result, kNameResultLeft);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(creature + kPomiName), 3), "PIP");

    al_nameinit(&r, creature);
    Enter('Q');
    Button(kNameButtonCancel);
    EXPECT_EQ(r.result, kNameResultLeft);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(creature + kPomiName)), "PIP");
}

TEST_F(NamePage, VoicingMarksChangeOnlyCharactersWithSuchForms) {
    struct Case {
        uint8_t character, mark, after;
    } const cases[] = {
        {0xA5, kVoicingMark, 0xFE},     {0xC2, kVoicingMark, 0xC4}, {0xAA, kVoicingMark, 0xAB},
        {0xCE, kSemiVoicingMark, 0xD0}, {0xA1, kVoicingMark, 0xA1}, {0xAA, kSemiVoicingMark, 0xAA},
    };
    for (const Case& c : cases) {
        al_nameinit(&r, creature);
        r.buffer[0] = static_cast<char>(c.character);
        r.length = r.cursor = 1;
        ForgetSounds();
        Enter(c.mark);
        EXPECT_EQ(static_cast<uint8_t>(r.buffer[0]), c.after) << int(c.character) << " " << int(c.mark);
        // A character without such a form refuses the mark.
        EXPECT_EQ(IsSEActive(kSeRefuse, nullptr) != 0, c.after == c.character) << int(c.character);
        EXPECT_EQ(r.length, 1);
    }
}

TEST_F(NamePage, MovingTheTextCursorPastTheEndPadsWithBlanks) {
    std::memcpy(creature + kPomiName, "AB", 2);
    al_nameinit(&r, creature);
    Button(kNameButtonArrows, kNameLastColumn);
    Button(kNameButtonArrows, kNameLastColumn);
    EXPECT_EQ(r.cursor, 4);
    EXPECT_EQ(Name(), std::string("AB") + char(kNameBlank) + char(kNameBlank));
    Button(kNameButtonArrows, kNameButtonColumn);
    EXPECT_EQ(r.cursor, 3);
    Enter('C');
    Button(kNameButtonEnd);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(creature + kPomiName)),
              std::string("AB") + char(kNameBlank) + "C");
}

TEST_F(NamePage, TheCursorWrapsAndSkipsTheArrowColumnOffTheArrows) {
    al_nameinit(&r, creature);
    Press(kNamepageUp); // button 2 -> 1
    EXPECT_EQ(r.button, kNameButtonEnd);
    Press(kRight); // 16 -> 17 with button 1: on to column 0
    EXPECT_EQ(r.column, 0);
    Press(kLeft); // 0 -> 17
    EXPECT_EQ(r.column, kNameLastColumn);
    r.column = 0;
    r.row = 0;
    Press(kNamepageUp);
    EXPECT_EQ(r.row, kNameGridRows - 1);
    Press(kDown);
    EXPECT_EQ(r.row, 0);
    // Rows 6-14: codes 16 on in order; row 5: blank then 1-15.
    EXPECT_EQ(al_namegridcode(6, 0), 16);
    EXPECT_EQ(al_namegridcode(14, 15), 159);
    EXPECT_EQ(al_namegridcode(5, 0), kNameBlank);
    EXPECT_EQ(al_namegridcode(5, 15), 15);
}

} // namespace
