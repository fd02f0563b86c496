// CItemsSettings: the class definition and the look-up of the one settings
// object, found in the tree of whoever asks and then remembered.

#include "Core/Source/GameObjects/Items/ItemsSettings.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemsSettings, CHierarchyObject, 0)

namespace {

// Weak: the settings live in their hierarchy, and once that goes the next
// look-up searches again. Main thread only, as every item operation.
std::weak_ptr<CItemsSettings> g_cachedItemsSettings;

}  // namespace

bool CItemsSettings::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemsSettings;
    FieldTable<C> fields(type);
    fields.Field("Dragged item highlight over AE", &C::m_DraggedItemHighlightOverAE);
    return true;
}

std::shared_ptr<CItemsSettings> CItemsSettings::GetInstance(const HierarchyObjectPtr& context) {
    if (std::shared_ptr<CItemsSettings> cached = g_cachedItemsSettings.lock()) return cached;
    if (!context) return nullptr;
    HierarchyObjectPtr root = context->GetRoot();
    std::shared_ptr<IHierarchyObjectCollection> found = root ? root->CollectChildren(GetStaticTypeInfo()) : nullptr;
    if (!found || found->GetCount() == 0) return nullptr;
    CHierarchyObject* first = CHierarchyObject::From(found->GetObject(0));
    std::shared_ptr<CItemsSettings> settings = first ? rtti_pointer_cast<CItemsSettings>(first->GetSelf()) : nullptr;
    if (settings) g_cachedItemsSettings = settings;
    return settings;
}

}  // namespace zk
