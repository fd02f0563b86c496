// CGraphCharacter: segments, turning round, transition images, the frame
// update and arrival at nodes.

#include "Core/Source/GameObjects/PointClick/GraphCharacter.h"

#include "Core/Source/FileSystem/DiskPaths.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/PointClick/Graph.h"
#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"

#include <utility>

namespace zk {

namespace {

// Base and extension at the last '.'; a name without one is all base.
std::pair<std::string, std::string> SplitExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {name, std::string()};
    return {name.substr(0, dot), name.substr(dot)};
}

bool HasGameFile(const std::string& name) {
    // The name is built from data: only names inside the game's roots.
    if (!IsSafeDataPath(name)) return false;
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    return files && files->HasFile(name);
}

}  // namespace

bool CGraphCharacter::StartSegment(const SGraphSegment& next) {
    TryTransitionAnimation(GetTextureName(), next.moveAnimation);
    segment = next;
    progress = 0.0f;
    walking = true;
    walkAnimationPending = true;
    return true;
}

bool CGraphCharacter::ReverseSegment() {
    if (!walking) return false;
    TryTransitionAnimation(segment.moveAnimation, segment.reverseAnimation);
    std::weak_ptr<CGraphNode> origin = currentNode;
    currentNode = segment.destination;
    segment.destination = origin;
    walkAnimationPending = true;
    progress = 1.0f - progress;
    std::swap(segment.moveAnimation, segment.reverseAnimation);
    std::swap(segment.positionFrom, segment.positionTo);
    std::swap(segment.scaleFrom, segment.scaleTo);
    return true;
}

bool CGraphCharacter::TryTransitionAnimation(const std::string& from, const std::string& to) {
    const std::pair<std::string, std::string> source = SplitExtension(from);
    const std::string candidate = source.first + "_to_" + SplitExtension(to).first + source.second;
    if (HasGameFile(candidate)) {
        transitionAnimation = candidate;
        transitionPlaying = true;
        transitionPending = true;
        return true;
    }
    transitionPlaying = false;
    transitionPending = false;
    return false;
}

void CGraphCharacter::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (!(timeStep > 0.0f)) return;
    if (transitionPlaying) {
        if (transitionPending) {
            transitionPending = false;
            ShowAnimation(transitionAnimation, false);
        }
        return;
    }
    if (walking) AdvanceWalk(timeStep);
}

void CGraphCharacter::AdvanceWalk(float timeStep) {
    if (walkAnimationPending) {
        walkAnimationPending = false;
        ShowAnimation(segment.moveAnimation, true);
        LeaveOriginNode();
    }
    progress += segment.duration > 0.0f ? timeStep / segment.duration : 1.0f;
    const float s0 = segment.scaleFrom;
    const float s1 = segment.scaleTo;
    if (progress < 1.0f) {
        const float t = progress;
        const float average = (s1 - s0) * 0.5f + s0;
        // The covered share grows with the current scale; without a positive
        // average scale there is nothing to weigh by.
        const float u = average > 0.0f ? (s0 * t + (s1 - s0) * t * t * 0.5f) / average : t;
        const vec2& a = segment.positionFrom;
        const vec2& b = segment.positionTo;
        SetPosition(vec2{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u});
        const float scale = s0 + (s1 - s0) * u;
        SetScale(vec2{scale, scale});
        return;
    }
    SetPosition(segment.positionTo);
    SetScale(vec2{s1, s1});
    OnSegmentFinished();
}

void CGraphCharacter::LeaveOriginNode() {
    if (std::shared_ptr<CGraphNode> origin = currentNode.lock()) origin->FireOnLeave();
}

void CGraphCharacter::OnSegmentFinished() {
    walking = false;
    currentNode = segment.destination;
    std::shared_ptr<CGraphNode> reached = currentNode.lock();
    if (reached) reached->FireOnEnter();
    std::shared_ptr<CGraphNode> target = targetNode.lock();
    if (reached && reached == target) {
        OnTargetReached();
        return;
    }
    if (WalkTo(nullptr)) return;
    // A dead end on the way (a node or connection switched off meanwhile):
    // the walk ends here as cut short, so nobody waits for it for ever.
    ShowAnimation(m_IdleAnimation, true);
    FireOnMoveEnded(true);
}

void CGraphCharacter::OnTargetReached() {
    if (!TryTransitionAnimation(GetTextureName(), m_IdleAnimation)) ShowAnimation(m_IdleAnimation, true);
    FireOnMoveEnded(false);
}

void CGraphCharacter::OnAnimationFinishing() {
    CPanel::OnAnimationFinishing();
    if (!transitionPlaying) return;
    transitionPlaying = false;
    if (!walking) ShowAnimation(m_IdleAnimation, true);
}

void CGraphCharacter::RefreshGfx(bool force) {
    CPanel::RefreshGfx(force);
    std::shared_ptr<CGraphNode> node = currentNode.lock();
    if (!node) return;
    // Drawn in the layer of the node it stands at or walked from.
    for (const std::shared_ptr<IGfxObject2D>& gfx : GetGfx())
        if (gfx) gfx->SetRenderGroup(node->GetRenderLayer());
}

}  // namespace zk
