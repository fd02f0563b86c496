#pragma once
// CCounter: a logic object that counts down. Actions decrement it; the step
// that brings it to 0 fires its "OnExpired" actions. A counter at 0 or below
// (the default -1: nobody set it) is left alone, so it expires only once
// until its value is set again.

#include "Core/Source/GameObjects/LogicObject.h"

#include <cstdint>

namespace zk {

class CCounter : public CLogicObject {
    ZK_RTTI_CLASS(CCounter)

public:
    CCounter() noexcept = default;

    void Decrement();
    int32_t GetExpiredCounter() const { return m_ExpiredCounter; }
    void SetExpiredCounter(int32_t value) { m_ExpiredCounter = value; }

    int32_t m_ExpiredCounter = -1;  // "Expired Counter"
};

}  // namespace zk
