#include "Core/Source/ProjectObjects/ProjectTextIcons.h"

namespace zk {

bool CPlayTextIconAnimationAction::DoFireAction() {
    std::shared_ptr<CTextIconDefinition> icon = m_Icon.lock();
    if (!icon) return false;
    icon->Play();
    return true;
}

}  // namespace zk
