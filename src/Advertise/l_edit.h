// The save layer: numbered save files "Brakmoor%02d.wuq" (1 to 99), one 1408-byte save record each, in
// "<documents>\Valdrin\Brakmoor\SAVEDATA". Writes go to a temporary file that is flushed and renamed over
// the old one, so a crash never leaves a truncated save; a file of the wrong size or with a wrong check
// word is refused and left on disk untouched. Game thread only; no file stays open between calls.
#pragma once
#include <cstdint>
#include <string>

struct SaveLayerState {
    int32_t saveFileCount;       // files in the file select's list
    uint8_t selectedSave;        // position in that list, from 1
    std::string currentSaveName; // empty when there is none
    uint8_t newSaveRequested;    // the next write makes a new file
    uint8_t recordReady;         // the caller packed the record already
    int32_t saveBlocked;         // while not 0, reads and writes return -1
    uint8_t saveDone;            // set by a write that reached the disk
    uint8_t saveRetries;         // above 4 at the start of a write: the pending requests are dropped first
};
SaveLayerState& GetSaveLayerState();

// Writes the live save record (new file or the current one); a file that reached the disk shows the
// saving indicator for 1000 ms. 0 after a write or when no new number is
// free; -1 while blocked or when the write failed (the old file is kept, saveDone stays clear, no
// indicator is shown and the request stays for a retry). Called by the main loop after a frame.
int32_t WriteSaveFile();

// Reads the selected file into the live record. 0 after the read; -1 while blocked, when the selection is
// past the list's end, or when the file is missing, not 1408 bytes or fails its check word (the file is
// left as it is). The caller unpacks the record.
int32_t ReadSaveFile();

// Deletes the selected file and removes it from the list: 0 on success, 1 when that failed (also for a
// selection past the list's end).
int32_t DeleteSaveFile();

// 15: the storage is always present and ready.
int32_t SaveStatus();

// selectedSave 1, saveFileCount 0, no current save name.
void ResetSaveState();

// Frees the file select's list when it exists.
void ClearSaveList();

// Fills the seven time-stamp words from the current local time.
void StampSaveTime(uint16_t (&stamp)[8]);

// Removes the temporary files that writes cut short (a crash or a kill mid-save) left in the save folder.
// Called once at start-up, before the file select lists the folder.
void RemoveStaleSaveTemporaries();

// "<documents>\Valdrin\Brakmoor\SAVEDATA" (normalised, no trailing separator).
std::string SaveFolderPath();
