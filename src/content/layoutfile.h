// Layout and camera files of the built-in stages, written into the data folder by the build step: the
// object layout of an act ("set" + level and act digits + character suffix + ".bin"; a 32-byte header
// whose first word is the row count, then 32-byte rows) and its camera file ("cam" + the same). Rows
// name their object list entry, so a list's order is free to change.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ObjectList;

// One placed object: its entry's name, rotation words, position and the three parameters.
struct LayoutRow {
    const char* name;
    int16_t angleX, angleY, angleZ;
    float x, y, z;
    float scaleX, scaleY, scaleZ;
};

// The layout image of the rows whose entry the list has. A row naming no entry of the list is a fault of
// the content: it is left out, said on stderr and counted.
std::vector<uint8_t> BuildLayoutImage(const ObjectList* list, const std::vector<LayoutRow>& rows);
// How many rows the images built so far in this process left out.
int32_t LayoutRowsLeftOut();
// The camera file of one area holding the default follow camera.
std::vector<uint8_t> BuildFollowCamFile();
// The camera file of one area holding the follow camera that starts behind the player: for the first
// frames after it is placed, or after an act change carries it into the act, it stands at the player's
// back, so the stick held forward runs the way the player faces.
std::vector<uint8_t> BuildBehindFollowCamFile();
// One box area of a camera file, unturned: the mode row it sets and its centre and half sizes.
struct CamBoxRow {
    uint8_t modeRow;
    float x, y, z;
    float halfX, halfY, halfZ;
};
// The default follow camera and after it the boxes.
std::vector<uint8_t> BuildCamFile(const std::vector<CamBoxRow>& boxes);
// The follow camera that starts behind the player and after it the boxes.
std::vector<uint8_t> BuildBehindCamFile(const std::vector<CamBoxRow>& boxes);
// Writes an act's camera file for the character suffix over the one WriteActLayoutFiles wrote; false on
// a write error.
bool WriteActCamFile(const std::string& folder, int32_t level, int32_t act, const char* suffix,
                     const std::vector<uint8_t>& cam);
// Writes an act's layout and follow-camera files for the character suffix ("TO" is the one every
// character falls back to) into the folder (made when missing); false on a write error.
bool WriteActLayoutFiles(const std::string& folder, int32_t level, int32_t act, const char* suffix,
                         const std::vector<uint8_t>& layout);
// The same for a level whose files go by a stem of its own ("set" + stem + suffix + ".bin", the hub
// fields' "QM03").
bool WriteStemLayoutFiles(const std::string& folder, const char* stem, const char* suffix,
                          const std::vector<uint8_t>& layout);
// The layout file alone, for a stem whose level reads the bosses' shared camera layout ("0000") and no
// camera file of its own.
bool WriteActSetFile(const std::string& folder, int32_t level, int32_t act, const char* suffix,
                     const std::vector<uint8_t>& layout);
bool WriteStemSetFile(const std::string& folder, const char* stem, const char* suffix,
                      const std::vector<uint8_t>& layout);
