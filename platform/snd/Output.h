#pragma once
// Where a device's mix goes: an SDL audio device or the owner's hand.

#include <cstdint>

namespace plat::snd {

class Output {
public:
    virtual ~Output() = default;
    // Frames per second the mix is made at.
    virtual uint32_t GetRate() const = 0;
};

}  // namespace plat::snd
