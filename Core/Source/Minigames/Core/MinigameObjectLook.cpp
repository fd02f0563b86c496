#include "Core/Source/Minigames/Core/MinigameObject.h"

namespace zk {

void CMinigameObject::Update(float /*timeStep*/) {  }
void CMinigameObject::MouseEnter(const std::shared_ptr<CWidget>& /*previous*/, const vec2& /*position*/) {  }
void CMinigameObject::MouseLeave(const HierarchyObjectPtr& /*next*/, const vec2& /*position*/) {  }
void CMinigameObject::SetPulseHighlight(bool /*on*/) {  }
void CMinigameObject::SetOverCursorMode(int32_t /*type*/) {  }
void CMinigameObject::RefreshOverCursor() {  }
float CMinigameObject::PulseFactor(float /*phase*/, float /*intensity*/) { return 0; }

}  // namespace zk
