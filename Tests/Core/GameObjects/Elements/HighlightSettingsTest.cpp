// The object highlight settings: their defaults and stored order, and which
// instance is the active one as instances initialise and uninitialise.

#include "Tests/Core/GameObjects/Elements/ElementWorld.h"

#include "Core/Source/GameObjects/ObjectHighlightSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <gtest/gtest.h>

namespace elementtest {
namespace {

using zk::CObjectHighlightSettings;

TEST(ObjectHighlightSettings, DefaultsAndFieldOrder) {
    CObjectHighlightSettings settings;
    const struct {
        const char* name;
        const zk::SObjectHighlightRecord& record;
        bool enabled;
        float intensity;
    } rows[] = {{"ActiveElement", settings.m_ActiveElement, false, 0.5f},
                {"PasiveElement", settings.m_PassiveElement, false, 0.5f},
                {"ZoomSwitcher", settings.m_ZoomSwitcher, false, 0.5f},
                {"MinigameObject", settings.m_MinigameObject, true, 1.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.record.Enabled, row.enabled);
        EXPECT_EQ(row.record.Intensity, row.intensity);
        EXPECT_EQ(row.record.FadeInTime, 0.25f);
        EXPECT_EQ(row.record.FadeOutTime, 0.25f);
    }
    std::vector<std::string> names;
    for (const zk::FieldPtr& field : CObjectHighlightSettings::GetStaticTypeInfo()->GetFields())
        if (field->GetGroup() != "") names.push_back(field->GetFullName());
    std::vector<std::string> expected;
    for (const char* group : {"ActiveElement", "PasiveElement", "ZoomSwitcher"})
        for (const char* field : {"Enabled", "Intensity", "FadeIn Time", "FadeOut Time"})
            expected.push_back(std::string(group) + "." + field);
    expected.push_back("MinigameObject.Enabled");
    expected.push_back("MinigameObject.Intensity");
    EXPECT_EQ(names, expected);
}

TEST(ObjectHighlightSettings, TheLastInitialisedIsActive) {
    EXPECT_FALSE(zk::GetObjectHighlightSettings());
    ElementWorld world;
    auto first = world.Add("CObjectHighlightSettings", "First");
    world.Set(first, "PasiveElement.Intensity", "0.75");
    ASSERT_TRUE(world.SaveAndLoad("first.morlmap"));
    auto loadedFirst = world.FindAs<CObjectHighlightSettings>("First");
    ASSERT_TRUE(loadedFirst);
    EXPECT_EQ(zk::GetObjectHighlightSettings(), loadedFirst);
    EXPECT_EQ(loadedFirst->m_PassiveElement.Intensity, 0.75f) << "loaded from the file";
    // The written map's instance was live when the loaded one initialised.
    EXPECT_EQ(world.log.Errors(), std::vector<std::string>{"Instance of ObjectHighlightSettings already exist"});
    world.log.Clear();

    std::shared_ptr<zk::CHierarchy> other = world.Loaded();
    auto made = zk::rtti_pointer_cast<CObjectHighlightSettings>(
        zk::CHierarchyObject::From(other->CreateObject("CObjectHighlightSettings", "Second", other->GetRoot()))
            ->GetSelf());
    ASSERT_TRUE(made);
    EXPECT_EQ(world.log.Count('e', "Instance of ObjectHighlightSettings already exist"), 1u);
    EXPECT_EQ(zk::GetObjectHighlightSettings(), made);
    loadedFirst->Uninitialize();
    EXPECT_FALSE(zk::GetObjectHighlightSettings()) << "whichever instance it named";
}

}  // namespace
}  // namespace elementtest
