// The link cable between two handhelds: one record shared by both machines. Each side reads and writes
// its own half through I/O ports 0x01-0x05; bytes one side sends become readable by the other after the
// line they were sent in, and the record raises NMIs for the receiving side. Unit 0's machine owns it.
// Plain state, no clock: deterministic. Game thread only.
#pragma once
#include <cstdint>

class YJLinkPort {
  public:
    static constexpr int kQueueSize = 16;     // bytes one side may send within one line
    static constexpr uint32_t kBusyLines = 3; // lines a send keeps the side's busy status

    struct Side {
        uint8_t sent[2];     // byte sent by this side, not yet read by the other
        uint32_t sentCount;  // 0 or 1
        uint8_t lines;       // parallel data lines as this side sees them
        uint8_t control;     // port 2: direction and NMI control
        uint8_t serial;      // port 5: serial control
        uint32_t nmiPending; // taken by the machine at the next line start
        uint32_t nmiArmed;
        uint32_t connected;
        uint8_t queue[kQueueSize]; // bytes written to port 3 during the current line
        uint32_t queueCount;
        uint32_t busy; // lines
    };

    // Both sides in their reset state, not linked.
    YJLinkPort();

    // Marks side s connected; the record is linked once both sides are.
    void Connect(int s);
    // Port 0x01: the data lines configured as inputs (outputs read 0).
    uint8_t ReadLines(int s) const;
    // Port 0x01 write: the other side sees the lines crossed; a falling line 6 configured as its input
    // raises its NMI.
    void WriteLines(int s, uint8_t v);
    // Port 0x02.
    uint8_t ReadControl(int s) const;
    void WriteControl(int s, uint8_t v);
    // Port 0x03 write: 1 when the byte was queued, 0 when the line's queue is full (dropped).
    int Send(int s, uint8_t v);
    // Port 0x04 read: the byte the other side sent.
    uint8_t Receive(int s);
    // Port 0x05 read: 0 until linked; else the serial control bits, bit 0 while sending, bit 1 while a
    // byte waits to be read.
    uint8_t ReadStatus(int s) const;
    // Port 0x05 write.
    void WriteSerialControl(int s, uint8_t v);
    // Moves side s's queue to the other side (after each line of a linked run). Only the first byte of
    // a line arrives while the other side has not read: later ones are lost.
    void Deliver(int s);
    // Side s's NMI request, read and cleared at each line start.
    bool NmiPending(int s) const { return side_[s].nmiPending != 0; }
    void ClearNmi(int s) { side_[s].nmiPending = 0; }
    bool Linked() const { return linked_ != 0; }

  private:
    void RaiseNmi(Side& side);

    uint32_t linked_ = 0;
    Side side_[2];
};
