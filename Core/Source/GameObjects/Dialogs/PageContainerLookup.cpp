#include "Core/Source/GameObjects/Dialogs/PageContainerLookup.h"

#include "Core/Source/GameObjects/Dialogs/PageContainer.h"

namespace zk {

std::shared_ptr<CPageContainer> FindPageContainer(const CHierarchyObject& from,
                                                  const reference_ptr<CPageContainer>& container) {
    if (std::shared_ptr<CPageContainer> named = container.lock()) return named;
    if (!container.IsEmpty()) return nullptr;
    for (CHierarchyObject* parent = from.GetParentRaw(); parent; parent = parent->GetParentRaw())
        if (parent->IsKindOf(CPageContainer::GetStaticTypeInfo().get()))
            return rtti_pointer_cast<CPageContainer>(parent->GetSelf());
    return nullptr;
}

}  // namespace zk
