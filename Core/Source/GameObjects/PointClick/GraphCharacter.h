#pragma once
// CGraphCharacter: an animated panel that walks from node to node of a walk
// graph. A move order names a target node; the character asks its graph for
// the shortest path, walks only the first step and plans again at every
// node, so that nodes and connections switched meanwhile count at the next
// node. It plays the walk animation of its direction, scales between the
// nodes' "Character Scale" values, plays a transition image
// ("<from>_to_<to>.<ext>") when one exists, and fires "OnMoveEnded" (true:
// cut short by a new order or a dead end, false: arrived).
//
// Files: GraphCharacter.cpp (fields, orders, the default character),
// GraphCharacterWalk.cpp (segments, the frame update, arrival).

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CGraph;
class CGraphNode;
struct SGraphPathStep;

struct SGraphSegment {
    std::weak_ptr<CGraphNode> destination;
    float duration = 0.0f;
    float scaleFrom = 1.0f;
    float scaleTo = 1.0f;
    vec2 positionFrom;  // in the character's parent space
    vec2 positionTo;
    std::string moveAnimation;
    std::string reverseAnimation;
};

class CGraphCharacter : public CPanel {
    ZK_RTTI_CLASS(CGraphCharacter)

public:
    static constexpr int kDirectionCount = 8;

    CGraphCharacter() noexcept = default;
    ~CGraphCharacter() override;

    // The first graph character loaded (while it lives).
    static std::shared_ptr<CGraphCharacter> GetInstance();

    // A move order. False for an empty node or an order that cannot start.
    // walkStarted is true while the caller has an "OnMoveEnded" to wait
    // for; false when the character stands there already or was placed.
    bool MoveToNode(const std::shared_ptr<CGraphNode>& node, bool& walkStarted);
    bool MoveToNode(const std::shared_ptr<CGraphNode>& node);
    // Standing (not walking, no transition playing) at the node.
    bool IsInNode(const std::shared_ptr<CGraphNode>& node) const;

    void Update(float timeStep) override;
    void OnLoad() override;
    void RefreshGfx(bool force) override;
    void OnAnimationFinishing() override;

    bool IsWalking() const { return walking; }
    bool IsTransitionPlaying() const { return transitionPlaying; }
    std::shared_ptr<CGraphNode> GetCurrentNode() const { return currentNode.lock(); }
    const SGraphSegment& GetSegment() const { return segment; }
    float GetProgress() const { return progress; }

    // The image of a walking direction (0 to 7), empty for others.
    const std::string& GetDirectionAnimation(uint32_t direction) const;

    reference_ptr<CGraph> m_Graph;            // "Graph"
    float m_MovementSpeed = 120.0f;           // "Movement Speed"
    std::string m_ForwardAnimation;           // "Forward Animation"
    std::string m_BackwardAnimation;          // "Backward Animation"
    std::string m_LeftAnimation;              // "Left Animation"
    std::string m_RightAnimation;             // "Right Animation"
    std::string m_ForwardLeftAnimation;       // "Forward Left Animation"
    std::string m_ForwardRightAnimation;      // "Forward Right Animation"
    std::string m_BackwardLeftAnimation;      // "Backward Left Animation"
    std::string m_BackwardRightAnimation;     // "Backward Right Animation"
    std::string m_IdleAnimation;              // "Idle Animation"

private:
    bool WalkTo(const std::shared_ptr<CGraphNode>& target);
    std::shared_ptr<CGraph> GetGraph() const;
    SGraphSegment MakeSegment(const SGraphPathStep& step);
    bool StartSegment(const SGraphSegment& next);
    bool ReverseSegment();
    bool TryTransitionAnimation(const std::string& from, const std::string& to);
    bool ResolveAnimation(uint32_t animation, const std::string& custom, std::string& name) const;
    void AdvanceWalk(float timeStep);
    void OnSegmentFinished();
    void OnTargetReached();
    void LeaveOriginNode();
    void FireOnMoveEnded(bool interrupted);
    void ShowAnimation(const std::string& name, bool looped);
    void PlaceAt(const std::shared_ptr<CGraphNode>& node);
    vec2 ToParentSpace(const std::shared_ptr<CGraphNode>& node);

    std::weak_ptr<CGraphNode> currentNode;
    std::weak_ptr<CGraphNode> targetNode;
    SGraphSegment segment;
    std::string transitionAnimation;
    float progress = 0.0f;
    bool walking = false;
    bool transitionPlaying = false;
    bool walkAnimationPending = false;
    bool transitionPending = false;
};

}  // namespace zk
