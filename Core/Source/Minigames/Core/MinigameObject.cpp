#include "Core/Source/Minigames/Core/MinigameObject.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CMinigameObject, CLogicObject, 0)

void CMinigameObject::DragEnd(SDragGestureEventInfo* info) {
    m_DropTarget.reset();
    if (info) m_DropTarget = info->HoverWidget;
    CLogicObject::DragEnd(info);
}

void CMinigameObject::DragCancel(SDragGestureEventInfo* info) {
    m_DropTarget.reset();
    CLogicObject::DragCancel(info);
}

}  // namespace zk
