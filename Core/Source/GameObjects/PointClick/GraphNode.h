#pragma once
// CGraphNode: a point of a walk graph that graph characters walk between.
// It takes part in a graph only through the connections naming it, fires
// "OnEnter" and "OnLeave" as characters pass, sends the default graph
// character to itself when clicked, and draws a diamond while the debug
// helpers are on.

#include "Core/Source/Widgets/Widget.h"

#include <memory>

namespace zk {

class CClassField;

class CGraphNode : public CWidget {
    ZK_RTTI_CLASS(CGraphNode)

public:
    CGraphNode() noexcept = default;
    ~CGraphNode() override;

    void Update(float timeStep) override;
    // The widget's click handling, then the default character walks here.
    void MouseClick(int32_t kind, const vec2& position) override;

    // The trigger of that name, then the actions listed under it.
    void FireOnEnter();
    void FireOnLeave();

    bool IsActive() const { return m_Active; }
    float GetCharacterScale() const { return m_CharacterScale; }
    // "Active", for the change notice of the switch actions.
    static std::shared_ptr<CClassField> GetActiveField();

    bool m_Active = true;           // "Active"
    float m_CharacterScale = 1.0f;  // "Character Scale"

private:
    void DrawDebug();
};

}  // namespace zk
