#include "platform/shell/TouchIdTable.h"

namespace plat::shell {

int TouchIdTable::IndexOf(int64_t device, int64_t finger) const {
    for (size_t i = 0; i < kSize; ++i)
        if (m_Slots[i].used && m_Slots[i].device == device && m_Slots[i].finger == finger) return static_cast<int>(i);
    return -1;
}

TouchIdTable::Contact TouchIdTable::Press(int64_t device, int64_t finger) {
    int index = IndexOf(device, finger);
    if (index < 0) {
        const bool primary = ActiveCount() == 0;
        for (size_t i = 0; i < kSize && index < 0; ++i)
            if (!m_Slots[i].used) index = static_cast<int>(i);
        if (index < 0) {
            index = 0;
            for (size_t i = 1; i < kSize; ++i)
                if (m_Slots[i].pressOrder < m_Slots[index].pressOrder) index = static_cast<int>(i);
        }
        m_Slots[index] = Slot{true, device, finger, primary, ++m_Presses};
    }
    return Contact{static_cast<uint32_t>(index), m_Slots[index].primary};
}

bool TouchIdTable::Find(int64_t device, int64_t finger, Contact& contact) const {
    const int index = IndexOf(device, finger);
    if (index < 0) return false;
    contact = Contact{static_cast<uint32_t>(index), m_Slots[index].primary};
    return true;
}

void TouchIdTable::Release(int64_t device, int64_t finger) {
    const int index = IndexOf(device, finger);
    if (index >= 0) m_Slots[index].used = false;
}

size_t TouchIdTable::ActiveCount() const {
    size_t count = 0;
    for (const Slot& slot : m_Slots) count += slot.used ? 1 : 0;
    return count;
}

}  // namespace plat::shell
