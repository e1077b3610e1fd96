/*
 * Turns written Z80 instruction forms into machine code, appended in call order to one growing
 * byte buffer. The Op overloads all go through Emit, which finds the form in the opcode table,
 * writes its opcode bytes and then its operand. An operand that names a label is written as zero
 * and noted in a fixup list, because the label may be defined further on. Finish therefore belongs
 * after the last Label call: only there do names become addresses. Mistakes that are detected end
 * the process through Fail, so callers get no error value to check.
 */
#include "content/z80asm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// What follows the opcode bytes: nothing, one byte, a 16-bit word, a relative jump distance, an
// index displacement, or a displacement and then a byte.
enum OperandKind { kNone, kN, kNN, kE, kD, kDN };

// The form is the lookup key and must match the caller's text exactly, spaces and operand letters
// included.
struct OpcodeEntry {
    const char* form;
    uint8_t bytes[3];
    // How many of the bytes are opcode. It can't be told from the array, since unused places are
    // zero and zero is itself an opcode (NOP).
    int count;
    OperandKind operand;
};

// The forms the built-in programs use.
const OpcodeEntry kOpcodes[] = {
    {"NOP", {0x00}, 1, kNone},
    {"DI", {0xF3}, 1, kNone},
    {"EI", {0xFB}, 1, kNone},
    {"HALT", {0x76}, 1, kNone},
    {"IM 1", {0xED, 0x56}, 2, kNone},
    {"RETI", {0xED, 0x4D}, 2, kNone},
    {"RETN", {0xED, 0x45}, 2, kNone},
    {"RET", {0xC9}, 1, kNone},
    {"RET Z", {0xC8}, 1, kNone},
    {"RET NZ", {0xC0}, 1, kNone},
    {"RET C", {0xD8}, 1, kNone},
    {"RET NC", {0xD0}, 1, kNone},
    {"PUSH AF", {0xF5}, 1, kNone},
    {"PUSH BC", {0xC5}, 1, kNone},
    {"PUSH DE", {0xD5}, 1, kNone},
    {"PUSH HL", {0xE5}, 1, kNone},
    {"POP AF", {0xF1}, 1, kNone},
    {"POP BC", {0xC1}, 1, kNone},
    {"POP DE", {0xD1}, 1, kNone},
    {"POP HL", {0xE1}, 1, kNone},
    {"LD A,n", {0x3E}, 1, kN},
    {"LD B,n", {0x06}, 1, kN},
    {"LD C,n", {0x0E}, 1, kN},
    {"LD D,n", {0x16}, 1, kN},
    {"LD E,n", {0x1E}, 1, kN},
    {"LD H,n", {0x26}, 1, kN},
    {"LD L,n", {0x2E}, 1, kN},
    {"LD BC,nn", {0x01}, 1, kNN},
    {"LD DE,nn", {0x11}, 1, kNN},
    {"LD HL,nn", {0x21}, 1, kNN},
    {"LD SP,nn", {0x31}, 1, kNN},
    {"LD IX,nn", {0xDD, 0x21}, 2, kNN},
    {"LD A,(nn)", {0x3A}, 1, kNN},
    {"LD (nn),A", {0x32}, 1, kNN},
    {"LD HL,(nn)", {0x2A}, 1, kNN},
    {"LD (nn),HL", {0x22}, 1, kNN},
    {"LD A,(HL)", {0x7E}, 1, kNone},
    {"LD (HL),A", {0x77}, 1, kNone},
    {"LD E,(HL)", {0x5E}, 1, kNone},
    {"LD D,(HL)", {0x56}, 1, kNone},
    {"LD (HL),n", {0x36}, 1, kN},
    {"LD A,(IX+d)", {0xDD, 0x7E}, 2, kD},
    {"LD (IX+d),A", {0xDD, 0x77}, 2, kD},
    {"LD (IX+d),n", {0xDD, 0x36}, 2, kDN},
    {"INC (IX+d)", {0xDD, 0x34}, 2, kD},
    {"DEC (IX+d)", {0xDD, 0x35}, 2, kD},
    {"ADD A,(IX+d)", {0xDD, 0x86}, 2, kD},
    {"LD A,B", {0x78}, 1, kNone},
    {"LD A,C", {0x79}, 1, kNone},
    {"LD A,D", {0x7A}, 1, kNone},
    {"LD A,E", {0x7B}, 1, kNone},
    {"LD A,H", {0x7C}, 1, kNone},
    {"LD A,L", {0x7D}, 1, kNone},
    {"LD B,A", {0x47}, 1, kNone},
    {"LD C,A", {0x4F}, 1, kNone},
    {"LD D,A", {0x57}, 1, kNone},
    {"LD E,A", {0x5F}, 1, kNone},
    {"LD H,A", {0x67}, 1, kNone},
    {"LD L,A", {0x6F}, 1, kNone},
    {"INC A", {0x3C}, 1, kNone},
    {"DEC A", {0x3D}, 1, kNone},
    {"INC B", {0x04}, 1, kNone},
    {"DEC B", {0x05}, 1, kNone},
    {"INC C", {0x0C}, 1, kNone},
    {"INC D", {0x14}, 1, kNone},
    {"DEC D", {0x15}, 1, kNone},
    {"INC E", {0x1C}, 1, kNone},
    {"DEC E", {0x1D}, 1, kNone},
    {"INC HL", {0x23}, 1, kNone},
    {"INC DE", {0x13}, 1, kNone},
    {"DEC BC", {0x0B}, 1, kNone},
    {"ADD HL,DE", {0x19}, 1, kNone},
    {"ADD A,n", {0xC6}, 1, kN},
    {"SUB n", {0xD6}, 1, kN},
    {"AND n", {0xE6}, 1, kN},
    {"OR n", {0xF6}, 1, kN},
    {"XOR n", {0xEE}, 1, kN},
    {"CP n", {0xFE}, 1, kN},
    {"OR C", {0xB1}, 1, kNone},
    {"ADD A,C", {0x81}, 1, kNone},
    {"SUB C", {0x91}, 1, kNone},
    {"XOR A", {0xAF}, 1, kNone},
    {"CPL", {0x2F}, 1, kNone},
    {"RRCA", {0x0F}, 1, kNone},
    {"RLCA", {0x07}, 1, kNone},
    {"NEG", {0xED, 0x44}, 2, kNone},
    {"OUT (n),A", {0xD3}, 1, kN},
    {"IN A,(n)", {0xDB}, 1, kN},
    {"OTIR", {0xED, 0xB3}, 2, kNone},
    {"JP nn", {0xC3}, 1, kNN},
    {"CALL nn", {0xCD}, 1, kNN},
    {"CALL NZ,nn", {0xC4}, 1, kNN},
    {"CALL Z,nn", {0xCC}, 1, kNN},
    {"JR e", {0x18}, 1, kE},
    {"JR NZ,e", {0x20}, 1, kE},
    {"JR Z,e", {0x28}, 1, kE},
    {"JR NC,e", {0x30}, 1, kE},
    {"JR C,e", {0x38}, 1, kE},
    {"DJNZ e", {0x10}, 1, kE},
    {"BIT 0,A", {0xCB, 0x47}, 2, kNone},
    {"BIT 1,A", {0xCB, 0x4F}, 2, kNone},
    {"BIT 2,A", {0xCB, 0x57}, 2, kNone},
    {"BIT 3,A", {0xCB, 0x5F}, 2, kNone},
    {"BIT 4,A", {0xCB, 0x67}, 2, kNone},
    {"BIT 5,A", {0xCB, 0x6F}, 2, kNone},
    {"BIT 7,A", {0xCB, 0x7F}, 2, kNone},
    {"SRL A", {0xCB, 0x3F}, 2, kNone},
};

// Being noreturn, it lets Find end without a return value.
[[noreturn]] void Fail(const char* what, const std::string& name) {
    std::fprintf(stderr, "z80asm: %s: %s\n", what, name.c_str());
    std::abort();
}

const OpcodeEntry& Find(const char* form) {
    for (const OpcodeEntry& e : kOpcodes)
        if (std::strcmp(e.form, form) == 0) return e;
    Fail("unknown instruction", form);
}

} // namespace

// The table's operand kind, not the caller, decides how many bytes follow the opcode.
void Z80Asm::Emit(const char* form, Kind want, int value, int extra, const std::string* label) {
    const OpcodeEntry& e = Find(form);
    for (int i = 0; i < e.count; ++i)
        code_.push_back(e.bytes[i]);
    switch (e.operand) {
    case kNone:
        if (want != Kind::kNone) Fail("operand given to", form);
        break;
    case kN:
        // Keeps the low 8 bits, so -1 is written as 0xFF.
        code_.push_back(static_cast<uint8_t>(value));
        break;
    case kD:
        code_.push_back(static_cast<uint8_t>(static_cast<int8_t>(value)));
        break;
    case kDN:
        // The displacement goes before the immediate byte: "LD (IX+d),n" with 3 and 0x10 gives DD
        // 36 03 10.
        code_.push_back(static_cast<uint8_t>(static_cast<int8_t>(value)));
        code_.push_back(static_cast<uint8_t>(extra));
        break;
    case kNN:
        // Noted before the two bytes are pushed, so the offset points at the low byte that Finish
        // will overwrite.
        if (label) fixups_.push_back({code_.size(), Kind::kWord, *label});
        code_.push_back(static_cast<uint8_t>(value));
        code_.push_back(static_cast<uint8_t>(value >> 8));
        break;
    case kE:
        // A plain number is refused here, as the distance is worked out only from a label's
        // address.
        if (!label) Fail("relative jump needs a label", form);
        fixups_.push_back({code_.size(), Kind::kRelative, *label});
        code_.push_back(0);
        break;
    }
}

void Z80Asm::Op(const char* form) {
    Emit(form, Kind::kNone, 0, 0, nullptr);
}
void Z80Asm::Op(const char* form, int value) {
    Emit(form, Kind::kByte, value, 0, nullptr);
}
void Z80Asm::Op(const char* form, const std::string& label) {
    Emit(form, Kind::kWord, 0, 0, &label);
}
void Z80Asm::Op(const char* form, int displacement, int value) {
    Emit(form, Kind::kIndexByte, displacement, value, nullptr);
}

void Z80Asm::Label(const std::string& name) {
    if (labels_.count(name)) Fail("label defined twice", name);
    labels_[name] = Here();
}

// Only makes the name; the caller still has to place it with Label. One counter serves all stems,
// giving for example "loop.0" and then "wait.1".
std::string Z80Asm::Unique(const char* stem) {
    return std::string(stem) + "." + std::to_string(unique_++);
}

void Z80Asm::Word(const std::string& label) {
    fixups_.push_back({code_.size(), Kind::kWord, label});
    code_.push_back(0);
    code_.push_back(0);
}

// Moves forward only; the current address itself is accepted and adds nothing. With origin 0x100,
// Org(0x150) brings the buffer to 0x50 bytes.
void Z80Asm::Org(uint16_t address) {
    if (address < Here()) Fail("code overlaps", std::to_string(address));
    code_.resize(address - origin_, 0);
}

// Patches the buffer in place and returns a copy. The fixups stay listed, so a second call writes
// the same values again.
std::vector<uint8_t> Z80Asm::Finish() {
    for (const Fixup& f : fixups_) {
        auto it = labels_.find(f.label);
        if (it == labels_.end()) Fail("unknown label", f.label);
        uint16_t target = it->second;
        if (f.kind == Kind::kWord) {
            // Low byte first, the Z80's word order.
            code_[f.at] = static_cast<uint8_t>(target);
            code_[f.at + 1] = static_cast<uint8_t>(target >> 8);
        } else {
            // The Z80 counts a relative jump from the address after the instruction, and the
            // distance is its last byte. A "JR e" at 0x10 aimed at itself has that byte at 0x11,
            // so from is 0x12 and the distance is -2, stored as 0xFE.
            int from = origin_ + static_cast<int>(f.at) + 1;
            int e = target - from;
            if (e < -128 || e > 127) Fail("relative jump out of reach", f.label);
            code_[f.at] = static_cast<uint8_t>(static_cast<int8_t>(e));
        }
    }
    return code_;
}
