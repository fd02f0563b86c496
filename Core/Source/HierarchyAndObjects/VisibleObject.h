#pragma once
// CVisibleObject: a scene object that can be shown and hidden. Visibility is
// inherited: an object counts as visible only while its own "Visible" flag is
// set and its nearest visible-object ancestor is visible.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

struct SEventCallInfo;

class CVisibleObject : public CHierarchyObject {
    ZK_RTTI_CLASS(CVisibleObject)

public:
    // Bit of the flag word that holds "Visible".
    static constexpr uint32_t kVisibleBit = 0x1;

    CVisibleObject() {
        m_BoolFields |= kVisibleBit;
        m_VisibleObject = this;
    }

    bool IsVisible() override;
    bool IsVisibleLocal() const { return (m_BoolFields & kVisibleBit) != 0; }

    // Hook run whenever the effective visibility may have changed.
    virtual void OnVisibilityChange() {}
    virtual void Show(const SEventCallInfo& info);
    virtual void Show();
    virtual void SetVisible(bool visible);
    virtual void Hide();

    // OnVisibilityChange on the object and every visible descendant, in
    // pre-order, over a list taken before the first hook runs.
    void NotifyVisibilityChange();

    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void SetParent(const HierarchyObjectPtr& parent) override;
    void OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) override;
    void OnLoad() override;
    void log(const std::string& prefix) override;

    // The registered "Visible" field.
    static std::shared_ptr<CClassField> GetVisibleField();
};

}  // namespace zk
