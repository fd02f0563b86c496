// The declarations hierarchy files and the editor rely on: each sound
// action's own fields in order with their editor flags, file filter and
// defaults; the deprecation notes; the location classes' fields; and every
// class through the writer and loader (XML and binary twin) unchanged.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace soundactiontest {
namespace {

constexpr const char* kSoundFilter = "Sounds (*.snd *.wav);; Sound script (*.snd);; WAV (*.wav)";

struct SndFieldRow {
    const char* name;
    const char* defaultText;
    uint32_t flags;  // editor flags the field carries (exactly, of 0x4)
};

struct SndClassRow {
    const char* name;
    std::vector<SndFieldRow> fields;
    const char* deprecation;
};

const std::vector<SndClassRow>& SndClassRows() {
    static const std::vector<SndClassRow> rows = {
        {"CPlaySoundAction", {{"Sound", "", 0x4}, {"Pan", "0", 0}, {"Pitch", "1", 0}, {"Volume", "1", 0}}, ""},
        {"CPlayUniqueSoundAction", {{"Group ID", "0", 0}}, ""},
        {"CStopSoundAction", {{"Sound", "", 0x4}, {"Use Fade", "0", 0}}, ""},
        {"CStopSongAction", {}, ""},
        {"CStopSongForTimeAction", {{"Silence time", "1", 0}}, ""},
        {"CSetMusicVolumeMultiplerAction", {{"Volume", "1", 0}}, ""},
        {"CSetAmbientVolumeAction", {{"Volume", "1", 0}, {"Fade Time", "0", 0}}, ""},
        {"CStartLocationAmbientsAction", {{"Target", "", 0}}, ""},
        {"CStopLocationAmbientsAction", {{"Target", "", 0}, {"Destroy Sounds", "0", 0}}, ""},
        {"CForcePlaylistAction",
         {{"Playlist", "", 0}, {"Stop On Location Leave", "0", 0}},
         "Use RefreshLocationPlaylistAction instead."},
        {"CRefreshLocationPlaylistAction", {{"Location", "", 0}}, ""},
        {"CSwapLocationPlaylistAction",
         {{"Playlist", "", 0}, {"Location", "", 0}, {"Force New Track", "0", 0}, {"Replace Immediately", "0", 0}},
         "Use RefreshLocationPlaylistAction instead."},
    };
    return rows;
}

// A reference field that names nothing reads back as the all-zero identity
// or as nothing at all, depending on the field family.
bool SndIsEmptyReferenceText(const std::string& text) {
    return text.empty() || text.find_first_not_of("0:") == std::string::npos;
}

TEST(SoundActionDeclarations, OwnFieldsInOrderWithFlagsFiltersAndDefaults) {
    for (const SndClassRow& row : SndClassRows()) {
        SCOPED_TRACE(row.name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        EXPECT_EQ(type->GetDeprecationNote(), row.deprecation);
        std::vector<std::string> own, expected;
        for (const auto& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        for (const SndFieldRow& field : row.fields) expected.push_back(field.name);
        EXPECT_EQ(own, expected);
        std::shared_ptr<zk::CRttiClass> object;
        type->CreateInstance(object, zk::MORL_GUID(), row.name);
        ASSERT_TRUE(object);
        for (const SndFieldRow& field : row.fields) {
            zk::FieldPtr found = type->FindField(field.name);
            ASSERT_TRUE(found) << field.name;
            EXPECT_EQ(found->GetFlags() & 0x4u, field.flags) << field.name;
            EXPECT_EQ(found->GetFileFilter(), field.flags ? kSoundFilter : "") << field.name;
            EXPECT_EQ(found->GetDescription(), "") << field.name;
            std::string text;
            std::shared_ptr<zk::IProperty> property = object->GetProperty(found);
            ASSERT_TRUE(property) << field.name;
            property->GetString(text);
            if (found->GetEditorKind() == zk::kEditorReference)
                EXPECT_TRUE(SndIsEmptyReferenceText(text)) << field.name << " " << text;
            else
                EXPECT_EQ(text, field.defaultText) << field.name;
        }
    }
}

TEST(SoundActionDeclarations, LocationClassesDeclareTheirFieldsAndCalls) {
    zk::ClassTypeInfoPtr location = zk::CRTTISystem::FindType("CLocation", false);
    ASSERT_TRUE(location);
    std::vector<std::string> own;
    for (const auto& field : location->GetOwnFields()) own.push_back(field->GetFullName());
    EXPECT_EQ(own, (std::vector<std::string>{"Ambient Sounds Volume", "Music Volume", "Location Playlist",
                                             "Replace Immediately", "Force New Track", "Ambient Sounds",
                                             "Playlist Condition", "All conditions must be true", "Playlists"}));
    EXPECT_EQ(location->FindField("Location Playlist")->GetCategory(), "Music");
    EXPECT_EQ(location->FindField("Playlists")->GetDescription(),
              "All music playlists for this location should be specified here. Conditions are checked on entering "
              "location in this list order. Additionally RefreshLocationPlaylistAction can be used to re-check "
              "conditions during gameplay for changing current playlist.");
    for (const char* name : {"Ambient Sounds Volume", "Location Playlist", "Playlist Condition"})
        EXPECT_NE(location->FindField(name)->GetFlags() & zk::kFieldFlag1, 0u) << name;
    EXPECT_EQ(location->FindField("Ambient Sounds")->GetFlags() & zk::kFieldFlag1, 0u);
    EXPECT_TRUE(location->FindFunction("ZoomOpened", nullptr));
    EXPECT_TRUE(location->FindFunction("ZoomClosed", nullptr));

    zk::ClassTypeInfoPtr ambient = zk::CRTTISystem::FindType("CAmbientSound", false);
    ASSERT_TRUE(ambient);
    own.clear();
    for (const auto& field : ambient->GetOwnFields()) own.push_back(field->GetFullName());
    EXPECT_EQ(own, (std::vector<std::string>{"Sound", "Pan", "Zoom pan", "Pitch", "Volume", "Zoom volume",
                                             "All conditions must be true", "Compatibility", "Conditions"}));
    EXPECT_EQ(ambient->FindField("Sound")->GetFileFilter(), kSoundFilter);
    EXPECT_EQ(ambient->FindField("All conditions must be true")->GetDescription(),
              "Indicates that all of the conditions must be true to fire the action.");
    std::shared_ptr<zk::CRttiClass> sound;
    ambient->CreateInstance(sound, zk::MORL_GUID(), "Sound");
    ASSERT_TRUE(sound);
    // Both flag bits start on.
    EXPECT_EQ(sound->GetBoolFields() & 0x20000001u, 0x20000001u);
    zk::ClassTypeInfoPtr entryType = zk::CRTTISystem::FindType("CLocationPlaylist", false);
    ASSERT_TRUE(entryType);
    std::shared_ptr<zk::CRttiClass> entry;
    entryType->CreateInstance(entry, zk::MORL_GUID(), "Entry");
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->GetBoolFields() & 0x20000000u, 0u);
}

TEST(SoundActionDeclarations, EveryClassComesBackFromTheWriterUnchanged) {
    for (const SndClassRow& row : SndClassRows()) actiontest::ExpectClassRoundTrip(row.name);
    for (const char* name : {"CLocation", "CLocationPlaylist", "CAmbientSound"}) actiontest::ExpectClassRoundTrip(name);
}

}  // namespace
}  // namespace soundactiontest
