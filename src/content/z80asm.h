// A small Z80 assembler for the built-in handheld programs: instructions are picked by their written
// form from an opcode table ("LD A,n", "OUT (n),A", "JR NZ,e"), operands are numbers or labels, and
// forward references are patched when the program is finished.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Z80Asm {
  public:
    explicit Z80Asm(uint16_t origin = 0) : origin_(origin) {}

    // An instruction without operand.
    void Op(const char* form);
    // An instruction whose operand (n, nn, e or d) is a number.
    void Op(const char* form, int value);
    // An instruction whose operand (nn or e) is a label.
    void Op(const char* form, const std::string& label);
    // An indexed instruction with displacement d and an 8-bit operand n ("LD (IX+d),n").
    void Op(const char* form, int displacement, int value);

    void Label(const std::string& name);
    // A label that no other part of the program uses.
    std::string Unique(const char* stem);
    void Byte(uint8_t v) { code_.push_back(v); }
    void Bytes(const std::vector<uint8_t>& v) { code_.insert(code_.end(), v.begin(), v.end()); }
    void Word(const std::string& label);
    // Pads with 0 up to `address`.
    void Org(uint16_t address);
    uint16_t Here() const { return static_cast<uint16_t>(origin_ + code_.size()); }

    // The program with every reference resolved; aborts the build step on an unknown form or label.
    std::vector<uint8_t> Finish();

  private:
    enum class Kind { kNone, kByte, kWord, kRelative, kIndex, kIndexByte };
    struct Fixup {
        size_t at;
        Kind kind;
        std::string label;
    };
    void Emit(const char* form, Kind want, int value, int extra, const std::string* label);

    uint16_t origin_;
    std::vector<uint8_t> code_;
    std::map<std::string, uint16_t> labels_;
    std::vector<Fixup> fixups_;
    int unique_ = 0;
};
