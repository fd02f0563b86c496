#pragma once
// Reflected classes whose methods cover the signature shapes of the game
// classes: a text and bool setter answering bool, a const string getter, a
// call-information handler, an object argument, a gesture pointer, a float
// and an enumeration result, vec2i and overloads. Every call is written to a
// journal ("<object>.<call>"). A class whose registration is refused gives
// methods nothing to resolve against.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
struct SDragGestureEventInfo;
}  // namespace zk

namespace kitcall {

using namespace zk;

enum class EKitCallMode : int32_t { Idle = 0, Open = 1, Locked = 2 };

class KitCallItem : public CHierarchyObject {
    ZK_RTTI_CLASS(KitCallItem)
};

class KitCallWidget : public CHierarchyObject {
    ZK_RTTI_CLASS(KitCallWidget)
};

class KitCallElement : public CHierarchyObject {
    ZK_RTTI_CLASS(KitCallElement)

public:
    virtual bool SetState(const std::string& state, bool immediately);
    const std::string& GetCurState() const { return m_State; }
    virtual void SetActive(bool active);
    virtual bool IsActive() { return m_Active; }
    void Activate() { Record("Activate"); }
    void OnAnimEnded(const SEventCallInfo& info);
    virtual void UseOnObject(std::shared_ptr<KitCallItem> item);
    virtual void RemoteDragStart(SDragGestureEventInfo* info, std::shared_ptr<KitCallWidget> widget);
    virtual float GetOpenProgress() const { return 0.25f; }
    void SetCell(const vec2i& cell);
    void SetMode(EKitCallMode mode);
    EKitCallMode GetMode() const { return m_Mode; }
    const char* GetLabel() const { return "brass"; }
    KitCallElement* GetSelfPointer() { return this; }
    void Poke(int32_t value);
    void Poke(const std::string& text);

    void Record(const std::string& call);

    std::string m_State = "closed";
    bool m_Active = false;
    EKitCallMode m_Mode = EKitCallMode::Idle;
};

// Overrides two virtual methods: calls through the base's definitions run
// these.
class KitCallElementChild : public KitCallElement {
    ZK_RTTI_CLASS(KitCallElementChild)

public:
    void SetActive(bool active) override;
    float GetOpenProgress() const override { return 0.75f; }
};

// Unrelated to the element: its methods are no target of the element's.
class KitCallOther : public CHierarchyObject {
    ZK_RTTI_CLASS(KitCallOther)
};

// Its base routine refuses, so the class never registers.
class KitCallRefused : public CHierarchyObject {
    ZK_RTTI_CLASS(KitCallRefused)

public:
    void Touch() {}
};

// Every recorded call of every element, in order.
std::vector<std::string>& KitCallJournal();

}  // namespace kitcall
