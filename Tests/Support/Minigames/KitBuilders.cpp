// The kit's scene builders.

#include "Tests/Support/Minigames/KitBuilders.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Minigames/KitTestMinigame.h"

#include <gtest/gtest.h>

namespace mgkit {

zk::HierarchyObjectPtr Make(const zk::HierarchyObjectPtr& parent, const std::string& className,
                            const std::string& name) {
    zk::CHierarchyObject* owner = zk::CHierarchyObject::From(parent);
    zk::CHierarchy* hierarchy = owner ? owner->GetHierarchyRaw() : nullptr;
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    EXPECT_TRUE(type) << "no registered class " << className;
    EXPECT_TRUE(hierarchy) << "no hierarchy for " << name;
    if (!type || !hierarchy) return nullptr;
    zk::HierarchyObjectPtr made = hierarchy->CreateObject(type, name, parent);
    EXPECT_TRUE(made) << className << " " << name;
    return made;
}

zk::HierarchyObjectPtr Handle(zk::CHierarchyObject& object) { return object.GetObjectSelf(); }

std::shared_ptr<zk::CBaseMinigame> MakeMinigame(const zk::HierarchyObjectPtr& parent, const std::string& className,
                                                const std::string& name) {
    std::shared_ptr<zk::CBaseMinigame> made = MakeAs<zk::CBaseMinigame>(parent, className, name);
    EXPECT_TRUE(made) << className << " is no minigame class";
    return made;
}

zk::HierarchyObjectPtr AddWidget(const zk::HierarchyObjectPtr& parent, const std::string& className,
                                 const std::string& name, const zk::vec2& position, const zk::vec2& size,
                                 const std::string& texture) {
    zk::HierarchyObjectPtr made = Make(parent, className, name);
    if (auto object = As<zk::CHierarchyObject2D>(made)) {
        object->SetPosition(position);
        object->SetWidth(size.x);
        object->SetHeight(size.y);
    }
    if (!texture.empty())
        if (auto panel = As<zk::CPanel>(made)) panel->SetTextureName(texture);
    return made;
}

std::shared_ptr<zk::CPanel> AddPanel(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                     const zk::vec2& position, const zk::vec2& size, const std::string& texture) {
    return As<zk::CPanel>(AddWidget(parent, "CPanel", name, position, size, texture));
}

std::shared_ptr<zk::CLabel> AddLabel(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                     const zk::vec2& position, const zk::vec2& size, const std::string& font) {
    std::shared_ptr<zk::CLabel> label = As<zk::CLabel>(AddWidget(parent, "CLabel", name, position, size));
    if (label) SetField(*label, "Font Name", font);
    return label;
}

std::shared_ptr<zk::CScenario> AddScenario(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                           const std::vector<SFloatTrack>& tracks) {
    auto scenario = MakeAs<zk::CScenario>(parent, "CScenario", name);
    if (!scenario) return nullptr;
    int index = 0;
    for (const SFloatTrack& wanted : tracks) {
        auto track = MakeAs<zk::CTrack>(scenario->GetObjectSelf(), "CTrack", name + "Track" + std::to_string(index++));
        if (!track) continue;
        if (zk::CHierarchyObject* target = zk::CHierarchyObject::From(wanted.target))
            track->SetObject(*target->GetGuid());
        SetField(*track, "Property", wanted.property);
        int keys = 0;
        for (const SFloatKey& key : wanted.keys) {
            auto made = MakeAs<zk::CKeyFloat>(track->GetObjectSelf(), "CKeyFloat", "Key_" + std::to_string(keys++));
            if (!made) continue;
            made->SetTimeOffset(key.time);
            made->SetBlendMode(1);
            SetField(*made, "Position", std::to_string(key.value));
        }
    }
    return scenario;
}

namespace {

// The field of that full name ("Group.Name"), else the first of that name
// in any group.
zk::FieldPtr FindNamedField(zk::CHierarchyObject& object, const std::string& name) {
    const zk::ClassTypeInfoPtr type = object.GetClassTypeInfo();
    if (!type) return nullptr;
    if (zk::FieldPtr exact = type->FindField(name)) return exact;
    for (const zk::FieldPtr& field : type->GetFields())
        if (field->GetName() == name) return field;
    return nullptr;
}

}  // namespace

bool SetField(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    zk::FieldPtr found = FindNamedField(object, field);
    std::shared_ptr<zk::IProperty> property = found ? object.GetProperty(found) : nullptr;
    EXPECT_TRUE(property) << object.GetClassTypeInfo()->GetName() << " has no field " << field;
    if (!property) return false;
    const bool set = property->SetFromText(text);
    EXPECT_TRUE(set) << field << " = " << text;
    return set;
}

std::string FieldText(zk::CHierarchyObject& object, const std::string& field) {
    zk::FieldPtr found = FindNamedField(object, field);
    std::string text;
    EXPECT_TRUE(found && found->ToString(&object, text)) << object.GetClassTypeInfo()->GetName() << " " << field;
    return text;
}

std::string GuidText(zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

bool SetReference(zk::CHierarchyObject& object, const std::string& field, zk::CHierarchyObject& target) {
    return SetField(object, field, GuidText(target));
}

bool AddReference(zk::CHierarchyObject& object, const std::string& field, zk::CHierarchyObject& target) {
    zk::FieldPtr found = FindNamedField(object, field);
    EXPECT_TRUE(found) << object.GetClassTypeInfo()->GetName() << " has no field " << field;
    if (!found) return false;
    const bool added = found->AddItemFromString(&object, GuidText(target), 0);
    EXPECT_TRUE(added) << field << " += " << target.GetName();
    if (added) object.OnPropertyChange(found);
    return added;
}

std::shared_ptr<CKitTestMinigame> AddTestMinigame(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                                  int tiles, const zk::vec2& position) {
    const int rows = tiles > 0 ? (tiles + 4) / 5 : 1;
    const zk::vec2 size{800.0f, 100.0f + 150.0f * static_cast<float>(rows)};
    auto minigame = As<CKitTestMinigame>(AddWidget(parent, "CKitTestMinigame", name, position, size));
    if (!minigame) return nullptr;
    minigame->m_BoardSize = tiles;
    for (int i = 0; i < tiles; ++i) {
        const zk::vec2 at{50.0f + 150.0f * static_cast<float>(i % 5), 50.0f + 150.0f * static_cast<float>(i / 5)};
        AddPiece(minigame->GetObjectSelf(), CKitTestMinigame::kTilePrefix + std::to_string(i), at, {100, 100});
    }
    return minigame;
}

}  // namespace mgkit
