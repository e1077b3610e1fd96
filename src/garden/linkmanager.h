// The handheld link manager: four link ports, each able to receive a creature record, an egg, an amount
// and eight items that the transfer screens let the player select and take into the garden. No handheld
// exists on this platform: the link check answers "nothing connected" and the status query "idle", so
// the ports stay empty; the manager still answers every query. The manager lives outside the game heap,
// so a place change (which resets the heap) leaves it valid. Game thread only; no clock.
#pragma once
#include <cstdint>

inline constexpr int32_t kLinkPortCount = 4;
inline constexpr int32_t kLinkItemSlots = 11;

// Manager states and port steps.
enum : int32_t {
    kLinkStateIdle = 0,
    kLinkStateRunning = 1,
    kLinkStateFinished = 2,
};
enum : int32_t {
    kLinkStepPoll = 0,
    kLinkStepTransfer = 1,
    kLinkStepClosing = 2,
};

// Creates the manager and its task (level 8) when none exists; logged in any case.
void HandheldLinkManagerCreate();
// The task's destructor: logged, the manager freed.
void HandheldLinkManagerDestruct();
// Frees the manager's task (and so the manager) when one exists.
void al_freelinktask();
// Resets the four ports and runs the manager, when it exists and is idle.
void HandheldLinkManagerStart();
void HandheldLinkManagerStop();
// The error flag, or 1 without a manager.
int32_t HandheldLinkManagerHasError();
// Port n's link kind (0 without a manager or for a port outside 0..3).
int32_t HandheldLinkManagerGetPortStatus(int32_t n);
// Port n's received record image (2048 bytes), or null.
uint8_t* HandheldLinkManagerGetPortData(int32_t n);
int32_t HandheldLinkManagerIsItemPresent(int32_t n, int32_t i);
int32_t HandheldLinkManagerIsItemSelected(int32_t n, int32_t i);
// Flips item i's selection when the item is present.
void HandheldLinkManagerToggleItem(int32_t n, int32_t i);
// The selected item slots 0 and 1 over ports 1..3.
int32_t HandheldLinkManagerCountSelectedItems();
void HandheldLinkManagerClearSelections();
void HandheldLinkManagerSetPomiRecord(uint8_t* record);
void HandheldLinkManagerClearPomiRecord();
int32_t HandheldLinkManagerHasPomiRecord();
uint8_t* HandheldLinkManagerGetPomiRecord();
void al_resetlinkport(int32_t n);
// The transfer screen's take: every present and selected item of ports 1..3 goes into the garden (the
// creature into a free creature slot; it stays on the link while no slot is free) and is marked consumed.
void al_takelinkitems();
// The platform's link queries: nothing connected (0), idle (2).
int32_t GbaCheck();
int32_t GbaStatus();
// What the transfer screens read of a received egg (-1 none) and fruit (240 none).
int32_t al_linkeggkind();
int32_t al_linkfruitkind();
