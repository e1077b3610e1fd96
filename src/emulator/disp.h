// The display converter: turns the video chip's VRAM, CRAM and registers into 16-bit pixel rows, one
// row of the handheld's window at a time, as the machine's line loop reaches it. `dispBaseClass` holds
// the row logic every pixel format shares; `d16Class` writes 16-bit pixels (RGB 5-6-5 in format 1) and
// can blend the palette from frame to frame the way the handheld's slow screen smears colour changes.
// Deterministic; game thread only.
#pragma once
#include <cstdint>

class dispBaseClass {
  public:
    static constexpr int kWindowRows = 144; // rows 0..143 show VDP lines 24..167
    static constexpr int kRowPixels = 256;  // a buffer row is written whole
    static constexpr int kFirstLine = 24;   // VDP line of window row 0
    static constexpr int kFirstColumn = 48; // picture column of output pixel 0
    static constexpr int kMaxSprites = 64;

    // Command numbers: a row number renders that row; these latch the scroll registers.
    static constexpr int32_t kLatchX = 1280;
    static constexpr int32_t kLatchY = 4096;
    static constexpr uint32_t kFlagCollision = 1;

    dispBaseClass() = default;
    virtual ~dispBaseClass() = default;
    dispBaseClass(const dispBaseClass&) = delete;
    dispBaseClass& operator=(const dispBaseClass&) = delete;

    virtual void DrawBackgroundLine(int row) = 0;
    // Draws the row's sprites over the background; returns kFlagCollision when two sprites met.
    virtual uint32_t DrawSpriteLine(int row, int limit) = 0;
    // Draws the first 256 patterns into the output as a sheet (a debugging view).
    virtual void DecodePatterns() = 0;
    virtual void Init(uint32_t format, uint32_t blend) = 0;
    // Uses the caller's 64-byte palette buffer (returning its end through `out`) or allocates one;
    // 0 when the allocation fails.
    virtual int SetPalette(uint16_t* buffer, uint16_t** out) = 0;
    virtual void FreePalette() = 0;
    // Converts the CRAM into the palette for the row about to be drawn.
    virtual void ConvertColorRam(int row) = 0;
    virtual void ClearPalette() = 0;
    virtual void SetOutput(uint16_t* buffer, uint32_t pitchBytes) = 0;

    void SetSources(const uint8_t* vram, const uint8_t* cram, const uint8_t* registers);
    void SetBlend(uint8_t flags, uint8_t hold, uint8_t threshold);
    // The blend switch and its settings (the host checks which titles blend).
    bool BlendOn() const { return blend_ != 0; }
    uint8_t BlendHold() const { return blendHold_; }
    uint8_t BlendThreshold() const { return blendThreshold_; }
    // n >= kLatchY latches the Y scroll, kLatchX <= n < kLatchY the X scroll; a row number renders that
    // window row and returns its flags; a negative n draws the pattern sheet.
    uint32_t Command(int32_t n);

  protected:
    struct Sprite {
        int16_t x, y;
        uint8_t tall;
        uint16_t pattern;
    };
    // Builds the list of sprites on window row `row`, in attribute-table order, up to the end marker.
    void EvaluateSprites(int row);
    // Eight 4-bit colour indices of one pattern row, leftmost pixel in the lowest nibble.
    uint32_t PackedRow(uint32_t pattern, uint32_t row, bool mirrored) const;

    uint32_t ownsPalette_ = 0;
    uint32_t pitchBytes_ = 0;
    const uint8_t* vram_ = nullptr;
    const uint8_t* cram_ = nullptr;
    const uint8_t* regs_ = nullptr;
    uint8_t priority_[kRowPixels] = {}; // background pixels drawn over sprites on this row
    uint8_t coverage_[kRowPixels] = {}; // pixels an earlier sprite took on this row
    uint32_t pitch_ = 0;                // pixels
    uint32_t spriteCount_ = 0;
    Sprite sprites_[kMaxSprites] = {};
    uint32_t scrollX_ = 0, scrollY_ = 0;
    uint32_t format_ = 1;
    uint32_t blend_ = 0;
    uint8_t blendFlags_ = 0, blendHold_ = 5, blendThreshold_ = 8;
    uint16_t* output_ = nullptr;
    uint16_t* palette_ = nullptr; // 32 entries; sprites use the upper 16
};

class d16Class final : public dispBaseClass {
  public:
    ~d16Class() override { FreePalette(); }
    void DrawBackgroundLine(int row) override;
    uint32_t DrawSpriteLine(int row, int limit) override;
    void DecodePatterns() override;
    void Init(uint32_t format, uint32_t blend) override;
    int SetPalette(uint16_t* buffer, uint16_t** out) override;
    void FreePalette() override;
    void ConvertColorRam(int row) override;
    void ClearPalette() override;
    void SetOutput(uint16_t* buffer, uint32_t pitchBytes) override;

    const uint16_t* Palette() const { return palette_; }

  private:
    uint16_t Convert(uint16_t colour) const;
    void BlendStep();

    uint8_t hold_[32] = {};
    uint16_t previous_[32] = {};
    uint16_t shown_[32] = {};
};
