#include "Core/Source/GameObjects/PointClick/GraphCharacter.h"

#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/GameObjects/PointClick/Graph.h"
#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

namespace {

using DirectionMember = std::string CGraphCharacter::*;
constexpr DirectionMember kDirectionMembers[CGraphCharacter::kDirectionCount] = {
    &CGraphCharacter::m_ForwardAnimation,      &CGraphCharacter::m_BackwardAnimation,
    &CGraphCharacter::m_LeftAnimation,         &CGraphCharacter::m_RightAnimation,
    &CGraphCharacter::m_ForwardLeftAnimation,  &CGraphCharacter::m_ForwardRightAnimation,
    &CGraphCharacter::m_BackwardLeftAnimation, &CGraphCharacter::m_BackwardRightAnimation};

std::weak_ptr<CGraphCharacter> g_defaultGraphCharacter;

}  // namespace

ZK_RTTI_IMPLEMENT(CGraphCharacter, CPanel, 0)

bool CGraphCharacter::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGraphCharacter;
    FieldTable<C> fields(type);
    fields.Field("Graph", &C::m_Graph).Description("");
    fields.Field("Movement Speed", &C::m_MovementSpeed).Description("");
    // The names live as long as the field table.
    static const std::string kSuffix = " Animation";
    static std::string names[kDirectionCount];
    for (int i = 0; i < kDirectionCount; ++i) {
        names[i] = EGraphCharacterAnimation::ToString(i) + kSuffix;
        fields.Field(names[i].c_str(), kDirectionMembers[i], kFieldResourceName)
            .FileFilter(kImageFileFilter)
            .Description("");
    }
    fields.Field("Idle Animation", &C::m_IdleAnimation, kFieldResourceName).FileFilter(kImageFileFilter).Description("");
    DeclareTrigger<void (*)(bool)>(type, "OnMoveEnded");
    return true;
}

CGraphCharacter::~CGraphCharacter() = default;

const std::string& CGraphCharacter::GetDirectionAnimation(uint32_t direction) const {
    static const std::string kEmpty;
    return direction < kDirectionCount ? this->*kDirectionMembers[direction] : kEmpty;
}

std::shared_ptr<CGraphCharacter> CGraphCharacter::GetInstance() { return g_defaultGraphCharacter.lock(); }

void CGraphCharacter::OnLoad() {
    CPanel::OnLoad();
    if (!g_defaultGraphCharacter.lock()) g_defaultGraphCharacter = rtti_pointer_cast<CGraphCharacter>(GetSelf());
}

std::shared_ptr<CGraph> CGraphCharacter::GetGraph() const { return m_Graph.lock(); }

bool CGraphCharacter::IsInNode(const std::shared_ptr<CGraphNode>& node) const {
    return node && !walking && !transitionPlaying && currentNode.lock() == node;
}

bool CGraphCharacter::MoveToNode(const std::shared_ptr<CGraphNode>& node) {
    bool walkStarted = false;
    return MoveToNode(node, walkStarted);
}

bool CGraphCharacter::MoveToNode(const std::shared_ptr<CGraphNode>& node, bool& walkStarted) {
    walkStarted = true;
    if (!node) return false;
    std::shared_ptr<CGraphNode> current = currentNode.lock();
    if (!current) {
        PlaceAt(node);
        walkStarted = false;
        return true;
    }
    // Standing there, also while the arrival transition still plays: there
    // is no walk to wait for, and no later "OnMoveEnded" would come.
    if (current == node && !walking) {
        walkStarted = false;
        return true;
    }
    return WalkTo(node);
}

void CGraphCharacter::PlaceAt(const std::shared_ptr<CGraphNode>& node) {
    // The node walked from has gone: a walk under way would carry on from a
    // stale segment towards the old target, so it ends here as cut short.
    const bool moving = walking || transitionPlaying;
    walking = false;
    transitionPlaying = false;
    transitionPending = false;
    walkAnimationPending = false;
    segment.destination = node;
    currentNode = node;
    SetPosition(ToParentSpace(node));
    const float scale = node->GetCharacterScale();
    SetScale(vec2{scale, scale});
    ShowAnimation(m_IdleAnimation, true);
    if (moving) {
        targetNode = node;
        FireOnMoveEnded(true);
    }
}

vec2 CGraphCharacter::ToParentSpace(const std::shared_ptr<CGraphNode>& node) {
    return node ? GlobalToParent(node->GetPositionAbsolute(), false) : vec2{};
}

void CGraphCharacter::ShowAnimation(const std::string& name, bool looped) {
    SetTextureName(name);
    SetLooped(looped);
    Play();
}

bool CGraphCharacter::WalkTo(const std::shared_ptr<CGraphNode>& order) {
    std::shared_ptr<CGraphNode> target = order ? order : targetNode.lock();
    if (!target) return false;
    std::shared_ptr<CGraph> graph = GetGraph();
    if (!graph) return false;
    if (order) {
        FireOnMoveEnded(true);
        targetNode = order;
    }
    std::shared_ptr<CGraphNode> current = currentNode.lock();
    std::shared_ptr<CGraphNode> destination = segment.destination.lock();
    if (target == current) return target == destination ? true : ReverseSegment();
    if (target == destination) return true;
    std::vector<SGraphPathStep> path;
    if (!graph->FindPath(current, target, path) || path.empty()) return false;
    const SGraphPathStep& step = path.front();
    if (step.to == destination) return true;
    if (walking) return ReverseSegment();
    return StartSegment(MakeSegment(step));
}

SGraphSegment CGraphCharacter::MakeSegment(const SGraphPathStep& step) {
    SGraphSegment next;
    next.destination = step.to;
    const float perUnit = m_MovementSpeed > 0.0f ? 1.0f / m_MovementSpeed : 0.001f;
    next.duration = static_cast<float>(step.distance) * perUnit;
    next.scaleFrom = step.from ? step.from->GetCharacterScale() : 1.0f;
    next.scaleTo = step.to ? step.to->GetCharacterScale() : 1.0f;
    next.positionFrom = ToParentSpace(step.from);
    next.positionTo = ToParentSpace(step.to);
    ResolveAnimation(step.moveAnimation, step.moveCustomAnimation, next.moveAnimation);
    ResolveAnimation(step.reverseAnimation, step.reverseCustomAnimation, next.reverseAnimation);
    return next;
}

bool CGraphCharacter::ResolveAnimation(uint32_t animation, const std::string& custom, std::string& name) const {
    if (animation < kDirectionCount) {
        name = GetDirectionAnimation(animation);
        return true;
    }
    switch (animation) {
        case EGraphCharacterAnimation::kIdle:
            name = m_IdleAnimation;
            return true;
        case EGraphCharacterAnimation::kCustom:
            name = custom;
            return true;
        case EGraphCharacterAnimation::kNone:
            name.clear();
            return true;
        default:
            return false;
    }
}

void CGraphCharacter::FireOnMoveEnded(bool interrupted) {
    // Fired with the character and the flag; no actions are listed under it.
    if (!GetTriggers()) return;
    std::shared_ptr<CTrigger> trigger = FindTrigger("OnMoveEnded");
    if (!trigger) return;
    SEventCallInfo info{GetSelf()};
    void* table[2] = {&info, &interrupted};
    trigger->Fire(2, table);
}

}  // namespace zk
