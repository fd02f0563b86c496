#include "Core/Source/Minigames/Core/MinigameObject.h"

namespace zk {

void CMinigameObject::DragStart(SDragGestureEventInfo* /*info*/) {  }
void CMinigameObject::DragUpdate(SDragGestureEventInfo* /*info*/) {  }
void CMinigameObject::DragEnd(SDragGestureEventInfo* /*info*/) {  }
void CMinigameObject::DragCancel(SDragGestureEventInfo* /*info*/) {  }
void CMinigameObject::GrabStart(SGrabGestureEventInfo* /*info*/) {  }
void CMinigameObject::GrabUpdate(SGrabGestureEventInfo* /*info*/) {  }
void CMinigameObject::GrabEnd(SGrabGestureEventInfo* /*info*/) {  }
void CMinigameObject::GrabCancel(SGrabGestureEventInfo* /*info*/) {  }
void CMinigameObject::RotateUpdate(SRotationGestureEventInfo* /*info*/) {  }
void CMinigameObject::RotateEnd(SRotationGestureEventInfo* /*info*/) {  }
void CMinigameObject::RotateCancel(SRotationGestureEventInfo* /*info*/) {  }
void CMinigameObject::GestureStart(SGestureEventInfo* /*info*/) {  }
void CMinigameObject::GestureUpdate(SGestureEventInfo* /*info*/) {  }
void CMinigameObject::GestureEnd(SGestureEventInfo* /*info*/) {  }
void CMinigameObject::GestureCancel(SGestureEventInfo* /*info*/) {  }
void CMinigameObject::FirstTouch(SGestureEventInfo* /*info*/) {  }
void CMinigameObject::GetExpectedGestures(std::set<int>& /*kinds*/) {  }
void CMinigameObject::GetSupportedGamepadActions(std::vector<int32_t>& /*actions*/) {  }
bool CMinigameObject::OnGamepadAction(int32_t /*action*/) { return false; }

}  // namespace zk
