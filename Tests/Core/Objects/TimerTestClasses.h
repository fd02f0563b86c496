#pragma once
// A scene object with reflected functions that timers call; each call is
// counted, and the progress a timer reports is kept.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <vector>

namespace timertest {

using namespace zk;

class CAlarmClock : public CHierarchyObject {
    ZK_RTTI_CLASS(CAlarmClock)

public:
    void Ring() { ++m_Rings; }
    // Connected to "OnUpdated": keeps the progress reported.
    void Tick(float progress);

    int m_Rings = 0;
    std::vector<float> m_Ticks;
};

}  // namespace timertest
