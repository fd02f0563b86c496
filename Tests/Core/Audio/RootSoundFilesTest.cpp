// The engine root's list of the sample files a sound script needs, and a
// hierarchy gathering its sounds with them, over real scripts in a real
// package.

#include "Tests/Core/Audio/SoundTestSupport.h"

#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/PortingManager.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

using namespace soundtest;

namespace soundfilestest {

using namespace zk;

// A sign with a shown text (a dictionary key) and a sound file name.
class CSoundSign : public CHierarchyObject {
    ZK_RTTI_CLASS(CSoundSign)

public:
    std::string caption;  // "Caption"
    std::string sound;    // "Sound"
};

ZK_RTTI_IMPLEMENT(CSoundSign, CHierarchyObject, 0)

bool CSoundSign::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSoundSign> fields(type);
    fields.Field("Caption", &CSoundSign::caption, kFieldDisplayedText);
    fields.Field("Sound", &CSoundSign::sound, kFieldResourceName);
    return true;
}

namespace {

using Texts = std::vector<std::string>;

const fstest::Files& Files() {
    static const fstest::Files files = {
        {"door.wav", AsText(ConstantWave(0.1f))},
        {"creak.wav", AsText(ConstantWave(0.1f))},
        {"wind.ogg", AsText(ConstantWave(0.1f))},
        {"door.snd",
         "<Sound><CRandomContainer><CSample><CSampleFile FileName=\"door.wav\"/></CSample>"
         "<CSample><CSampleFile FileName=\"creak.wav\"/></CSample></CRandomContainer></Sound>"},
        {"DOOR_TEXT.snd", "<Sound><CSample><CSampleFile FileName=\"wind.ogg\"/></CSample></Sound>"},
        {"broken.snd", "<Sound><CSample>"}};
    return files;
}

TEST(RootSoundFiles, OnlySoundScriptPathsListTheirSampleFiles) {
    SoundRig rig(Files());
    ASSERT_TRUE(rig.Ready());
    IMorl* root = CMorl::Morl();
    struct Case {
        const char* path;
        bool answer;
        Texts files;
    };
    const Case cases[] = {
        {"door.snd", true, {"door.wav", "creak.wav"}},
        {"DOOR_TEXT.snd", true, {"wind.ogg"}},
        {"door.SND", false, {}},         // the extension is compared exactly
        {"sounds.snd/door", false, {}},  // the last slash comes after the dot
        {"sounds.snd\\door", false, {}},
        {"door.wav", false, {}},
        {"door", false, {}},
        {"missing.snd", true, {}},  // a script that is not there adds nothing
        {"broken.snd", true, {}},
    };
    for (const Case& c : cases) {
        Texts out = {"kept"};
        EXPECT_EQ(root->GetSoundDependencies(c.path, out, false), c.answer) << c.path;
        Texts expected = {"kept"};
        expected.insert(expected.end(), c.files.begin(), c.files.end());
        EXPECT_EQ(out, expected) << c.path;
    }
}

TEST(RootSoundFiles, DeviceNamesOfTheTargetReplaceWaveFilesWhenAsked) {
    SoundRig rig(Files());
    ASSERT_TRUE(rig.Ready());
    IMorl* root = CMorl::Morl();
    std::shared_ptr<IDeviceTypeInfo> previous = root->GetDeviceTypeInfo();
    std::shared_ptr<IDeviceTypeInfo> metro = root->GetPortingManager()->GetDeviceTypeInfoByName("metro");
    ASSERT_TRUE(metro);
    root->SetDeviceTypeInfo(metro);
    Texts forDevice, asWritten;
    EXPECT_TRUE(root->GetSoundDependencies("door.snd", forDevice, true));
    EXPECT_TRUE(root->GetSoundDependencies("door.snd", asWritten, false));
    root->SetDeviceTypeInfo(previous);
    EXPECT_EQ(forDevice, (Texts{"door.caf", "creak.caf"}));
    EXPECT_EQ(asWritten, (Texts{"door.wav", "creak.wav"}));
    Texts onDesktop;
    EXPECT_TRUE(root->GetSoundDependencies("door.snd", onDesktop, true));
    EXPECT_EQ(onDesktop, (Texts{"door.wav", "creak.wav"}));
}

TEST(RootSoundFiles, WithoutASoundManagerNothingIsListed) {
    SoundRig rig(Files());
    ASSERT_TRUE(rig.Ready());
    CSoundManager::DestroyInstance();
    Texts out;
    EXPECT_FALSE(CMorl::Morl()->GetSoundDependencies("door.snd", out, true));
    EXPECT_TRUE(out.empty());
}

TEST(RootSoundFiles, HierarchyGathersTheSampleFilesBeforeEachScript) {
    SoundRig rig(Files());
    ASSERT_TRUE(rig.Ready());
    std::shared_ptr<CHierarchy> hierarchy = ZarnelTest::MakeHierarchy("Hall");
    ASSERT_TRUE(hierarchy && hierarchy->GetRoot());
    auto sign = [&](const std::string& name, const std::string& caption, const std::string& sound) {
        HierarchyObjectPtr object = hierarchy->CreateObject("CSoundSign", name, hierarchy->GetRoot());
        ASSERT_TRUE(object);
        auto self = rtti_pointer_cast<CSoundSign>(CHierarchyObject::From(object)->GetSelf());
        self->caption = caption;
        self->sound = sound;
    };
    sign("Door", "DOOR_TEXT", "door.snd");
    sign("Window", "WINDOW_TEXT", "missing.snd");
    sign("Wind", "", "wind.ogg");
    Texts sounds, texts;
    hierarchy->GatherSoundsAndTexts(sounds, texts);
    hierarchy->Finalize();
    EXPECT_EQ(sounds, (Texts{"wind.ogg", "DOOR_TEXT.snd", "door.wav", "creak.wav", "door.snd"}));
    EXPECT_EQ(texts, (Texts{"DOOR_TEXT", "WINDOW_TEXT", ""}));
}

}  // namespace
}  // namespace soundfilestest
