/*
 * Passes bytes, line levels and NMI requests between the two halves of one record, with 1 - s as
 * the other side. Send queues a byte, Deliver moves it to the sender's sent slot, and Receive on
 * the other side takes it. RaiseNmi fires once, then stays disarmed until WriteControl or Receive
 * arms it again.
 */
#include "emulator/yjlink.h"

#include <algorithm>

YJLinkPort::YJLinkPort() {
    for (Side& s : side_) {
        s = Side{};
        s.control = 0x7F;
        s.nmiArmed = 1;
    }
}

void YJLinkPort::Connect(int s) {
    side_[s].connected = 1;
    if (side_[0].connected && side_[1].connected) linked_ = 1;
}

void YJLinkPort::RaiseNmi(Side& side) {
    if (side.nmiArmed) side.nmiPending = 1;
    side.nmiArmed = 0;
}

uint8_t YJLinkPort::ReadLines(int s) const {
    return static_cast<uint8_t>(side_[s].control & side_[s].lines);
}

void YJLinkPort::WriteLines(int s, uint8_t v) {
    Side& o = side_[1 - s];
    // The cable crosses data lines 0/2, 1/3 and 4/5; line 6 runs straight, line 7 is not wired.
    uint8_t out = static_cast<uint8_t>(((v >> 2) & 0x03) | ((v & 0x03) << 2) | ((v >> 1) & 0x10) |
                                       ((v << 1) & 0x20) | (v & 0x40));
    // Compares with the old o.lines, so it must run before the store below. Writing 0x01 gives out
    // 0x04.
    if ((o.control & 0x40) && (o.lines & 0x40) && !(out & 0x40)) RaiseNmi(o);
    o.lines = out;
}

uint8_t YJLinkPort::ReadControl(int s) const {
    return side_[s].control;
}

void YJLinkPort::WriteControl(int s, uint8_t v) {
    Side& me = side_[s];
    // Only bit 7 going from 1 to 0 rearms; writing 0 over 0 does not.
    if (!(v & 0x80) && (me.control & 0x80)) me.nmiArmed = 1;
    me.control = v;
}

int YJLinkPort::Send(int s, uint8_t v) {
    Side& me = side_[s];
    if (me.queueCount >= kQueueSize) return 0;
    me.queue[me.queueCount++] = v;
    me.busy = kBusyLines;
    return 1;
}

void YJLinkPort::Deliver(int s) {
    Side& me = side_[s];
    Side& o = side_[1 - s];
    for (uint32_t i = 0; i < me.queueCount; ++i) {
        me.sent[me.sentCount] = me.queue[i];
        // Capped at 1, so later bytes land in sent[1] and an unread sent[0] survives.
        me.sentCount = std::min<uint32_t>(me.sentCount + 1, 1);
        if (o.serial & 0x08) RaiseNmi(o);
    }
    me.queueCount = 0;
    if (me.busy != 0) --me.busy;
}

uint8_t YJLinkPort::Receive(int s) {
    Side& me = side_[s];
    Side& o = side_[1 - s];
    uint8_t v = o.sent[0];
    if (o.sentCount == 0) {
        me.nmiArmed = 1;
        return v;
    }
    if (--o.sentCount == 0)
        me.nmiArmed = 1;
    else
        me.nmiPending = 1;
    o.sent[0] = o.sent[1];
    return v;
}

uint8_t YJLinkPort::ReadStatus(int s) const {
    if (!linked_) return 0;
    const Side& me = side_[s];
    const Side& o = side_[1 - s];
    uint8_t v = static_cast<uint8_t>(me.serial & 0xF8);
    // busy drops once per Deliver, so it outlasts the queue; an unread byte also keeps bit 0 set.
    if (me.busy != 0 || me.queueCount + me.sentCount >= 1) v |= 0x01;
    if (o.sentCount != 0) v |= 0x02;
    return v;
}

void YJLinkPort::WriteSerialControl(int s, uint8_t v) {
    Side& me = side_[s];
    me.serial = v;
    if (v & 0x10) me.control &= static_cast<uint8_t>(~0x10);
    if (v & 0x20) me.control |= 0x20;
}
