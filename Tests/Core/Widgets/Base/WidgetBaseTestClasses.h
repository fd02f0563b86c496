#pragma once
// Classes: CWBEar, CWBClickAction, CWBDragWidget, CWBTouchGrabWidget, CWBDerivedWidget
// Reflected helpers of the widget base tests, all writing to one journal:
// an ear that hears events (with the sender's position at that moment), an
// action that notes its firing, widgets that expect drags and touch grabs, and a derived
// widget with one field of its own.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace widgetbase {

using namespace zk;

// Everything heard, in order: "OnMouseClick", "OnClick 10,20", "action OnClick_1"...
std::vector<std::string>& Journal();
// The sender's absolute position when each ear last heard its event.
vec2 PositionHeardBy(const std::string& ear);

// Named after the event it is connected to.
class CWBEar : public CHierarchyObject {
    ZK_RTTI_CLASS(CWBEar)

public:
    // Any signature: notes the event and where its sender stood.
    void Hear(const SEventCallInfo& info);
    // "OnClick": notes the position it carries.
    void HearPosition(vec2 position);
};

class CWBClickAction : public CActionLogic {
    ZK_RTTI_CLASS(CWBClickAction)

protected:
    bool DoFireAction() override;
};

class CWBDragWidget : public CWidget {
    ZK_RTTI_CLASS(CWBDragWidget)

public:
    void GetExpectedGestures(std::set<int>& kinds) override { kinds.insert(expected.begin(), expected.end()); }

    std::set<int> expected{0, 1};
};

// Picked up by a touch tap and dropped by the next one.
class CWBTouchGrabWidget : public CWidget {
    ZK_RTTI_CLASS(CWBTouchGrabWidget)

public:
    bool IsTouchGrabbedByProxy() override { return true; }
};

// Notes each property change ("property Enabled").
class CWBDerivedWidget : public CWidget {
    ZK_RTTI_CLASS(CWBDerivedWidget)

public:
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    float m_Extra = 0.0f;
};

// Connects the widget's event to a new ear named after it, under the root
// of the widget's hierarchy; the position form for "OnClick".
bool ListenTo(const std::shared_ptr<CWidget>& widget, const std::string& event);
// Adds an action child named name ("OnClick_1") under the widget.
bool AddClickAction(const std::shared_ptr<CWidget>& widget, const std::string& name);

}  // namespace widgetbase
