#pragma once
// Gives touch contacts small ids that stay the same while a finger is down.
// The table has room for kSize fingers; a further finger takes the place (and
// the id) of the one that went down longest ago, whose later records are then
// dropped.

#include <array>
#include <cstddef>
#include <cstdint>

namespace plat::shell {

class TouchIdTable {
public:
    static constexpr size_t kSize = 10;

    struct Contact {
        uint32_t id = 0;
        bool primary = false;  // first contact while no other was down
    };

    Contact Press(int64_t device, int64_t finger);
    // False for a finger that is not (or no longer) in the table.
    bool Find(int64_t device, int64_t finger, Contact& contact) const;
    void Release(int64_t device, int64_t finger);
    size_t ActiveCount() const;

private:
    struct Slot {
        bool used = false;
        int64_t device = 0;
        int64_t finger = 0;
        bool primary = false;
        uint64_t pressOrder = 0;
    };
    int IndexOf(int64_t device, int64_t finger) const;

    std::array<Slot, kSize> m_Slots{};
    uint64_t m_Presses = 0;
};

}  // namespace plat::shell
