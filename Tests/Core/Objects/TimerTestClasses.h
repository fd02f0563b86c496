#pragma once
// A scene object with reflected functions that timers call; each call is
// counted, and the progress of the calling timer is kept.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <vector>

namespace timertest {

using namespace zk;

class CAlarmClock : public CHierarchyObject {
    ZK_RTTI_CLASS(CAlarmClock)

public:
    void Ring() { ++m_Rings; }
    // Reads the progress of the timer that calls it.
    void Tick(const SEventCallInfo& info);

    int m_Rings = 0;
    std::vector<float> m_Ticks;
};

}  // namespace timertest
