// CHOItem: the named hidden object. Its display name is the dictionary text
// of "HO Item name", filled on load; the found item flies to the centre of
// its label; its name joins the glyphs of its inventory's font.
#include "Core/Source/GameObjects/HO/HOItem.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HONames.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOItem, CHOItemBase, 0)

namespace {

constexpr const char kHoNamedItemHintOffsetField[] = "Hint Offset";
// The font of the inventory's item list, per game-content kind.
constexpr const char kHoNamedItemListFont[] = "HOItemList";
// Counters such as "2/5" are drawn with the same font.
constexpr const char kHoNamedItemCounterCharacters[] = "0123456789/";

}  // namespace

bool CHOItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOItem;
    FieldTable<C> fields(type);
    fields.Field(ho_names::kHOItemName, &C::m_ItemName, kFieldDisplayedText).Description("HO item name");
    fields.Field(kHoNamedItemHintOffsetField, &C::m_HintOffset);
    return true;
}

CHOItem::~CHOItem() {
    m_Label.reset();
    m_ItemName.clear();
    m_DisplayName.clear();
}

void CHOItem::OnLoad() {
    CHOItemBase::OnLoad();
    if (m_ItemName.empty()) return;
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    m_DisplayName = locale ? locale->Translate(m_ItemName) : m_ItemName;
}

vec2 CHOItem::GetPositionInInventory() {
    std::shared_ptr<CWidget> label = m_Label.lock();
    if (!label) {
        ZK_LOG_ERROR(0, "Missing label in HoItem: %s", m_DisplayName.c_str());
        return GetPositionAbsolute();
    }
    const vec2 corner = label->GetPositionAbsolute();
    const vec2 half = label->LocalToGlobalVector(vec2{label->GetWidth() * 0.5f, label->GetHeight() * 0.5f});
    return vec2{corner.x + half.x, corner.y + half.y};
}

bool CHOItem::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                              std::string& characters) {
    if (fieldName != ho_names::kHOItemName)
        return CHOItemBase::GetTextFontName(fieldName, contentKind, fontNames, characters);
    fontNames.push_back(kHoNamedItemListFont + GetGameContentSuffix(contentKind));
    characters += kHoNamedItemCounterCharacters;
    return true;
}

void CHOItem::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CHOItemBase::GatherFontTexts(out);
    std::shared_ptr<CHOInventory> inventory = CHOInventory::FindHoInventory(IsInMiniZoom(), IsFrogItem());
    if (!inventory) {
        ZK_LOG_ERROR(0, "[GatherFontTexts] Unable to get Inventory in %s!", GetPath().c_str());
        return;
    }
    out.emplace_back(inventory->m_Font, m_ItemName);
}

}  // namespace zk
