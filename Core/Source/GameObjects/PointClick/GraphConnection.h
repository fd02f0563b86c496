#pragma once
// CGraphConnection: joins two graph nodes. It says whether the way can be
// walked both ways, how long it is (measured in units of the character's
// unscaled size unless a custom distance is given) and which walk animation
// travel along it uses. Any number of levels below a CGraph belong to it.

#include "Core/Source/GameObjects/PointClick/GraphAnimation.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CClassField;
class CGraphNode;

class CGraphConnection : public CHierarchyObject {
    ZK_RTTI_CLASS(CGraphConnection)

public:
    // The length of an edge that cannot be walked.
    static constexpr uint32_t kUnusableDistance = 0xFFFFFFFFu;

    CGraphConnection() noexcept = default;
    ~CGraphConnection() override;

    void Update(float timeStep) override;
    // A connection made at run time (not loaded) tells its graph.
    void OnCreate(bool loading) override;

    std::shared_ptr<CGraphNode> GetStartNode() const;
    std::shared_ptr<CGraphNode> GetEndNode() const;
    // "Custom Distance" when set; else the measured length divided by the
    // nodes' average "Character Scale". kUnusableDistance when a node is
    // missing or that average is 0 or less.
    uint32_t GetDistance() const;
    // Travel from start to end, and back.
    uint32_t GetForwardAnimation() const;
    uint32_t GetBackwardAnimation() const;
    // The nearest CGraph above refreshes this connection's edges.
    void RegisterWithGraph();

    bool IsActive() const { return m_Active; }
    bool IsBidirectional() const { return m_Bidirectional; }
    static std::shared_ptr<CClassField> GetActiveField();

    reference_ptr<CGraphNode> m_StartNode;                            // "Start Node"
    reference_ptr<CGraphNode> m_EndNode;                              // "End Node"
    bool m_Active = true;                                             // "Active"
    bool m_Bidirectional = true;                                      // "Bidirectional"
    uint32_t m_CustomDistance = 0;                                    // "Custom Distance"
    uint32_t m_Animation = EGraphCharacterAnimation::kAuto;           // "Animation"
    std::string m_CustomAnimation;                                    // "Custom Animation"
    // The custom image for travel from end to start; no field sets it.
    std::string reverseCustomAnimation;

private:
    void DrawDebug();
};

}  // namespace zk
