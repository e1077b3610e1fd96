// Counts the draws of a benchmark while passing each on to the back end selected before it, so that a
// frame's share includes the device's work and the count shows that the frame drew what it should.
#pragma once
#include <cstdint>

#include "render/drawbackend.h"

class DrawCounter final : public DrawBackEnd {
  public:
    DrawCounter() : next_(SetDrawBackEnd(this)) {}
    ~DrawCounter() override { SetDrawBackEnd(next_); }
    DrawCounter(const DrawCounter&) = delete;
    DrawCounter& operator=(const DrawCounter&) = delete;

    void Submit(const DrawCall& call) override {
        ++count_;
        if (next_ != nullptr) next_->Submit(call);
    }
    int64_t Count() const { return count_; }

  private:
    DrawBackEnd* next_;
    int64_t count_ = 0;
};
