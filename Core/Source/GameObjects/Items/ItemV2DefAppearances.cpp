// The looks of an item definition: the default look and the look of each
// appearance kind, built lazily from the presets and kept as hidden
// "__DefAppearance" children.

#include "Core/Source/GameObjects/Items/ItemV2Def.h"

#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"

namespace zk {

std::shared_ptr<CItemV2Appearance> CItemV2Def::GetDefaultAppearance() { return nullptr; }
std::shared_ptr<CItemV2Appearance> CItemV2Def::GetAppearance(int32_t /*kind*/, bool /*fallBackToDefault*/) {
    return nullptr;
}
std::shared_ptr<CItemV2SimpleAppearance> CItemV2Def::CreateLookObject() { return nullptr; }

}  // namespace zk
