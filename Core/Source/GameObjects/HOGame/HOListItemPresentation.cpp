// CHOListItem's looks: the "appearance" object under the entry, holding the
// item's name as a label, or its icon (or shadow) with a counter label when
// the entry stands for several items.

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemDistribution.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace zk {

namespace {

// The alpha blend mode of a plain icon.
constexpr uint32_t kHOListIconAlphaMode = 1;

// Centred on the entry's centre.
void CentreHOListPart(CHierarchyObject2D& part) {
    part.SetPivotInCenter(true);
    part.SetPosition(vec2{0.0f, 0.0f});
}

std::string TranslateHOListName(const std::string& key) {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    return locale ? locale->Translate(key) : key;
}

}  // namespace

std::shared_ptr<CHierarchyObject2D> CHOListItem::CreatePresentation(const SHOAppearance& record) {
    if (m_Items.empty()) return nullptr;
    std::shared_ptr<CHOGameItem> first = m_Items.front().lock();
    std::shared_ptr<CHOGame> game = first ? first->GetGame() : nullptr;
    std::shared_ptr<CHOMechanics> mechanics = game ? game->GetMechanics() : nullptr;
    if (!mechanics) return nullptr;
    std::shared_ptr<CHierarchyObject2D> appearance = CreateChildAs<CHierarchyObject2D>("appearance");
    if (!appearance) return nullptr;
    switch (record.Presentation) {
        case SHOAppearance::kLabel:
            AddNameLabel(record, *first, *appearance);
            break;
        case SHOAppearance::kIcon:
        case SHOAppearance::kShadow:
            AddIcon(record, *mechanics, *first, *appearance);
            break;
        default:
            // Any other value shows nothing.
            break;
    }
    return appearance;
}

void CHOListItem::AddIcon(const SHOAppearance& record, const CHOMechanics& mechanics, const CHOGameItem& first,
                          CHierarchyObject2D& appearance) {
    const std::shared_ptr<CHierarchyObject2D> parent = rtti_pointer_cast<CHierarchyObject2D>(appearance.GetSelf());
    std::shared_ptr<CPanel> icon;
    if (std::shared_ptr<CPanel> iconTemplate = record.IconTemplate.lock())
        icon = CloneObject<CPanel>(iconTemplate, parent);
    else if ((icon = appearance.CreateChildAs<CPanel>("icon")))
        icon->SetAlphaMode(kHOListIconAlphaMode);
    if (!icon) return;
    icon->SetTextureName(record.Presentation == SHOAppearance::kShadow ? first.GetShadowTexture()
                                                                       : first.GetIconTexture());
    const bool multiple = m_Items.size() > 1;
    const auto [width, height] = MeasureEntry(mechanics, first, multiple);
    // The picture's own size, brought to the entry's size along its longer
    // side.
    icon->FitToFrame();
    if (icon->GetWidth() > icon->GetHeight())
        icon->SetWidthKeepingAspect(width);
    else
        icon->SetHeightKeepingAspect(height);
    CentreHOListPart(*icon);
    icon->SetColor(record.Color);
    std::shared_ptr<CLabel> labelTemplate = record.LabelTemplate.lock();
    if (!labelTemplate || !multiple) return;
    std::shared_ptr<CLabel> counter = CloneObject<CLabel>(labelTemplate, parent);
    if (!counter) return;
    counter->SetWidth(width);
    counter->SetHeight(height);
    CentreHOListPart(*counter);
    counter->SetTranslatedCaption(
        StringFormat("%d%s%d", CountFound(), record.MultipleSeparator.c_str(), static_cast<int>(m_Items.size())));
}

void CHOListItem::AddNameLabel(const SHOAppearance& record, const CHOGameItem& first, CHierarchyObject2D& appearance) {
    std::shared_ptr<CLabel> label;
    if (std::shared_ptr<CLabel> labelTemplate = record.LabelTemplate.lock()) {
        label = CloneObject<CLabel>(labelTemplate, rtti_pointer_cast<CHierarchyObject2D>(appearance.GetSelf()));
    } else if ((label = appearance.CreateChildAs<CLabel>("label"))) {
        label->SetHorizontalAlign(EHorizontalAlign::Center);
        label->SetVerticalAlign(EVerticalAlign::Center);
    }
    if (!label) return;
    label->SetWidth(GetWidth());
    label->SetHeight(GetHeight());
    CentreHOListPart(*label);
    // One item: the name stays a key the label translates. Several: the
    // translated name with the counter, shown as written.
    if (m_Items.size() == 1)
        label->SetCaption(first.m_Name);
    else
        label->SetTranslatedCaption(StringFormat("%s %d%s%d", TranslateHOListName(first.m_Name).c_str(), CountFound(),
                                                 record.MultipleSeparator.c_str(), static_cast<int>(m_Items.size())));
    label->SetColor(record.Color);
}

}  // namespace zk
