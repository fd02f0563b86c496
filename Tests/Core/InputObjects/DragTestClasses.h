#pragma once
// Reflected probes for the drag, cursor and grid tests, recording into the
// gamepad journal: a widget that expects chosen gesture kinds, records its
// drag and gesture hooks with the record's position and follows its drag
// point; and a grid minigame that lays its child widgets on a grid by their
// positions.

#include "Core/Source/InputObjects/GamepadObjectGrid.h"
#include "Core/Source/Widgets/Widget.h"

#include <set>
#include <string>
#include <vector>

namespace zk {

// Records "<name> <hook> <x>,<y>" (positions rounded to whole units).
class CDragProbeWidget : public CWidget {
    ZK_RTTI_CLASS(CDragProbeWidget)
public:
    void GetExpectedGestures(std::set<int>& kinds) override { kinds.insert(m_Kinds.begin(), m_Kinds.end()); }
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override {
        actions.insert(actions.end(), m_Supported.begin(), m_Supported.end());
    }
    // Records "<name> handle <action>".
    bool OnGamepadAction(int32_t action) override;
    // The closed rectangle: a cursor placed on the widget's corner is over it.
    bool HitTest(const vec2& point) override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureUpdate(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;

    std::vector<int32_t> m_Kinds;      // "Kinds"
    std::vector<int32_t> m_Supported;  // "Supported"
    bool m_Follow = true;              // "Follow": moves to the drag point
};

// The widgets under it sit in cells of "Cell Size" units: (x, y) / size.
class CGridProbeMinigame : public CHierarchyObject, public IGamepadGridSource {
    ZK_RTTI_CLASS(CGridProbeMinigame)
public:
    void FillGamepadGrid(SObjectGrid& grid) override;
    int32_t m_Columns = 0;      // "Columns"
    int32_t m_Rows = 0;         // "Rows"
    float m_CellSize = 100.0f;  // "Cell Size"
};

}  // namespace zk
