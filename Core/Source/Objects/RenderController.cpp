#include "Core/Source/Objects/RenderController.h"

#include "Core/Source/Services/Services.h"

#include <algorithm>

namespace zk {

namespace RenderController {

void CRenderSequence::Render(const std::shared_ptr<IGfxRenderer>& renderer) {
    if (!renderer) return;
    if (m_RenderOnce) m_Finished = true;
}

}  // namespace RenderController

std::shared_ptr<CRenderController> CRenderController::Create() {
    std::shared_ptr<CRenderController> controller(new CRenderController());
    controller->m_Self = controller;
    return controller;
}

CRenderController::SequencePtr CRenderController::CreateSequence() {
    auto sequence = std::make_shared<RenderController::CRenderSequence>(m_Self);
    m_Sequences.push_back(sequence);
    return sequence;
}

size_t CRenderController::RemoveSequence(const std::string& name) {
    m_Sequences.erase(std::remove_if(m_Sequences.begin(), m_Sequences.end(),
                                     [&](const SequencePtr& sequence) { return sequence->GetName() == name; }),
                      m_Sequences.end());
    return m_Sequences.size();
}

void CRenderController::Render(bool beforeScene) {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer || m_Sequences.empty()) return;
    int top = RenderController::CRenderSequence::kDefaultRenderOrder;
    for (const SequencePtr& sequence : m_Sequences) top = std::max(top, sequence->GetRenderOrder());
    // A sequence may remove sequences while it renders: walk a copy.
    const std::vector<SequencePtr> sequences = m_Sequences;
    for (const SequencePtr& sequence : sequences)
        if (sequence->GetRenderOrder() == top && sequence->IsBeforeScene() == beforeScene) sequence->Render(renderer);
}

void CRenderController::RemoveFinishedSequences() {
    m_Sequences.erase(std::remove_if(m_Sequences.begin(), m_Sequences.end(),
                                     [](const SequencePtr& sequence) { return sequence->IsFinished(); }),
                      m_Sequences.end());
}

}  // namespace zk
