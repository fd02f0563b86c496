#pragma once
// Classes: CWRListener, CWROther, CWRProbeWidget, CWRAbstractWidget
// Fixtures of the widget registry tests: a listener whose reflected methods
// write what reached them into a journal, an unrelated class whose objects
// take over a listener's identity, and a widget class of the tests (the
// registry walk covers it like every other widget class) that counts calls
// of its overridden "IsEnabled", records the stored fields its class does not
// declare and fires a bool event.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace wrtest {

using namespace zk;

// What reached the listeners, in call order: "<listener>.<method>[ <value>]".
std::vector<std::string>& Journal();

class CWRListener : public CHierarchyObject {
    ZK_RTTI_CLASS(CWRListener)

public:
    void Hear();
    void HearPosition(vec2 position);
    void HearState(bool state);
    void HearDrag(SDragGestureEventInfo* info);
    // Takes nothing from the event's values: connects to any event.
    void HearSender(const SEventCallInfo& info);
    const SEventCallInfo& GetLastCall() const { return m_LastCall; }

    // Run by Hear after it wrote its entry (a handler that changes the
    // connections of the event it is called by); cleared by the tests.
    static std::function<void(CWRListener&)>& OnHear();

private:
    SEventCallInfo m_LastCall;
};

// Has no methods: a connection to a listener's method finds nothing to call
// on it.
class CWROther : public CHierarchyObject {
    ZK_RTTI_CLASS(CWROther)
};

class CWRProbeWidget : public CWidget {
    ZK_RTTI_CLASS(CWRProbeWidget)

public:
    bool IsEnabled() override;
    int GetEnabledQueries() const { return m_EnabledQueries; }
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    // "group|name|value" of each stored field the class does not declare.
    const std::vector<std::string>& GetMissingFields() const { return m_MissingFields; }

    // The class's own field, bound when the class definition runs.
    static CFieldRef s_CountField;

private:
    int32_t m_Count = 0;
    int m_EnabledQueries = 0;
    std::vector<std::string> m_MissingFields;
};

// Registered as abstract: the console does not create it and class lists
// leave it out.
class CWRAbstractWidget : public CWidget {
    ZK_RTTI_CLASS(CWRAbstractWidget)
};

}  // namespace wrtest
