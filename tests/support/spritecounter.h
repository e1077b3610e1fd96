// A draw back end for tests that counts the 3D sprites drawn from one frame table (one sprite type).
#pragma once
#include "render/draw3d.h"
#include "render/drawbackend.h"

#include <cstdint>
#include <utility>

class SpriteCounter final : public DrawBackEnd {
  public:
    explicit SpriteCounter(const SpriteAnimEntry* frames) : frames_(frames) {}
    void Submit(const DrawCall& c) override {
        n_ += c.op == DrawOp::Sprite3D && static_cast<const SpriteRecord*>(c.object)->anim == frames_ ? 1 : 0;
    }
    // The count since the last call.
    int32_t Take() { return std::exchange(n_, 0); }

  private:
    const SpriteAnimEntry* frames_;
    int32_t n_ = 0;
};
