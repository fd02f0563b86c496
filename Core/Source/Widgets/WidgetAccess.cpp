#include "Core/Source/Widgets/Widget.h"

namespace zk {

void CWidget::SetVisible(bool visible) {
    const bool before = IsVisibleLocal();
    CHierarchyObject2D::SetVisible(visible);
    if (before != IsVisibleLocal()) FireTrigger("OnAccessChanged");
}

}  // namespace zk
