// CHOList after filling: a found item's entry, the counter, the game's
// activation events and the font texts the list and its entries draw.

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace zk {

namespace {

// The glyphs of a counter after a name: a blank, digits and the separator.
constexpr const char* kHOListCounterGlyphs = " 0123456789";

struct SHOListLook {
    const SHOAppearance* record = nullptr;
    std::shared_ptr<CTransition> transition;
};

// The look of an entry whose items are all found: the found look, or the
// next items of the game take the entry over.
SHOListLook TakeNextItemsOrFind(const CHOMechanics& mechanics, CHOGameItem& item, CHOListItem& entry) {
    std::shared_ptr<CHOGame> game = item.GetGame();
    const std::vector<std::shared_ptr<CHOGameItem>> next =
        game ? game->GetNextListItems() : std::vector<std::shared_ptr<CHOGameItem>>{};
    if (next.empty()) return {&mechanics.m_FoundAppearance, mechanics.m_FindTransition.lock()};
    item.SetListItem(nullptr);
    entry.ClearItems();
    std::shared_ptr<CHOListItem> self = rtti_pointer_cast<CHOListItem>(entry.GetSelf());
    for (const std::shared_ptr<CHOGameItem>& nextItem : next) {
        nextItem->SetListItem(self);
        entry.AddItem(nextItem);
        nextItem->OnAddedToList();
    }
    const SHOAppearance* record =
        entry.HasActiveItem() ? &mechanics.m_ActiveAppearance : &mechanics.m_InactiveAppearance;
    return {record, mechanics.m_NextItemTransition.lock()};
}

}  // namespace

void CHOList::ItemFound(const std::shared_ptr<CHOMechanics>& mechanics, const std::shared_ptr<CHOGameItem>& item,
                        bool immediate) {
    if (!item) return;
    std::shared_ptr<CHOListItem> entry = item->GetListItem();
    if (entry && mechanics) {
        SHOListLook look;
        if (entry->AreAllFound())
            look = TakeNextItemsOrFind(*mechanics, *item, *entry);
        else if (entry->HasActiveItem())
            look = {&mechanics->m_ActiveAppearance, mechanics->m_NumberTransition.lock()};
        else
            look = {&mechanics->m_InactiveAppearance, mechanics->m_DeactivateTransition.lock()};
        // An automatic find changes the look at once.
        if (immediate)
            entry->ApplyAppearance(*look.record);
        else
            entry->ChangeAppearance(*look.record, look.transition);
    }
    UpdateCounter(item->GetGame());
}

void CHOList::UpdateCounter(const std::shared_ptr<CHOGame>& game) {
    if (!game) return;
    std::shared_ptr<CBaseLabel> label = m_CountLabel.lock();
    std::shared_ptr<CHOGameInstance> instance = game->GetCurrentInstance();
    if (!label || !instance) return;
    label->SetTranslatedCaption(
        StringFormat("%d/%d", instance->CountFoundItems(), static_cast<int>(instance->m_AssignedItems.size())));
}

void CHOList::GameActivated() { FireActions("OnGameActivated"); }

void CHOList::GameDeactivated() { FireActions("OnGameDeactivated"); }

void CHOList::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CWidget::GatherFontTexts(out);
    if (std::shared_ptr<CBaseLabel> label = m_CountLabel.lock()) out.emplace_back(label->GetFont(), "0123456789/");
}

void GatherEntryFontTexts(std::vector<std::pair<std::string, std::string>>& out,
                          const std::vector<const SHOAppearance*>& records, const CHOGameItem& item) {
    for (const SHOAppearance* record : records) {
        if (!record) continue;
        std::shared_ptr<CLabel> label = record->LabelTemplate.lock();
        if (!label) continue;
        // A label shows the name and, for several items, their counter; an
        // icon's label shows only the counter.
        if (record->Presentation == SHOAppearance::kLabel)
            out.emplace_back(label->GetFont(), item.m_Name + record->MultipleSeparator + kHOListCounterGlyphs);
        else if (record->Presentation == SHOAppearance::kIcon || record->Presentation == SHOAppearance::kShadow)
            out.emplace_back(label->GetFont(), record->MultipleSeparator + kHOListCounterGlyphs);
    }
}

}  // namespace zk
