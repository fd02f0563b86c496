#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileGame.h"

#include "Core/Source/GameObjects/Dialogs/CheckProfilesAction.h"
#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/InfoCorruptedProfilesDialog.h"
#include "Core/Source/GameObjects/Dialogs/NamedDialogs.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/ProfileNotices.h"
#include "Core/Source/GameObjects/Dialogs/QuestionDeleteProfileDialog.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/Localization/LocaleEditor.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/EditBox.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Effects/EffectFileWriter.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <gtest/gtest.h>

namespace profiletest {

namespace {

using projecttest::FileBuilder;
using projecttest::ProjectBuilder;

// A steady emitter, so that a started effect is seen emitting.
std::string OverEffectFile() {
    zk::SEmitter2DDesc emitter;
    emitter.texture = "spark.png";
    emitter.particleFrequency = 40.0f;
    emitter.duration = 0.5f;
    emitter.lifeTime = {1.0f, 1.0f, 1.0f, false, false};
    fxtest::SEffectFileContent content;
    content.emitters = {emitter};
    return fxtest::CEffectFileWriter::Write(content, 3);
}

template <class T>
std::shared_ptr<T> AddButton(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent) {
    std::shared_ptr<T> made = map.Add<T>(name, parent);
    if (made) {
        made->SetWidth(100.0f);
        made->SetHeight(30.0f);
    }
    return made;
}

void AddInfo(FileBuilder& map, const std::shared_ptr<zk::CInfoDialog>& dialog) {
    if (!dialog) return;
    dialog->m_OKWidget = AddButton<zk::CButton>(map, dialog->GetName() + "OK", dialog->GetObjectSelf());
}

void WriteDialogs(const std::string& folder, const SProfileGameSetup& setup) {
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("DialogScene");

    auto profiles = map.Add<zk::CProfileDialog>("Profiles", scene);
    ASSERT_TRUE(profiles);
    const zk::HierarchyObjectPtr box = profiles->GetObjectSelf();
    for (int i = 0; i < setup.rows; ++i) {
        auto row = map.Add<zk::CLabel>("Row" + std::to_string(i), box);
        row->SetPosition(zk::vec2{20.0f, 60.0f + ProfileGame::kProfileRowHeight * static_cast<float>(i)});
        // A row is pointed at and clicked within its box.
        row->SetWidth(200.0f);
        row->SetHeight(ProfileGame::kProfileRowHeight - 5.0f);
        profiles->m_ProfileLabels.emplace_back(row);
    }
    profiles->m_ActiveProfileLabel = map.Add<zk::CLabel>("ActiveName", box);
    profiles->m_NewProfileButton = AddButton<zk::CButton>(map, "New", box);
    profiles->m_DeleteProfileButton = AddButton<zk::CButton>(map, "Delete", box);
    profiles->m_SelectProfileButton = AddButton<zk::CButton>(map, "Select", box);
    profiles->m_SelectedPanel = map.Add<zk::CPanel>("Selected", box);
    auto over = map.Add<zk::CParticleEffect2D>("Over", box);
    ASSERT_TRUE(over);
    over->SetEffectFile("over.zarneleffect");
    profiles->m_OverEffect = over;
    profiles->m_ProfileOverSound = kRowOverSound;
    profiles->m_ProfileClickSound = kRowClickSound;

    auto naming = map.Add<zk::CCreateNewProfileDialog>("NewProfile", scene);
    ASSERT_TRUE(naming);
    auto nameBox = map.Add<zk::CEditBox>("NameBox", naming->GetObjectSelf());
    ASSERT_TRUE(nameBox);
    nameBox->SetActive(true);
    naming->m_EditBox = nameBox;
    naming->m_OKWidget = AddButton<zk::CButton>(map, "NameOK", naming->GetObjectSelf());
    auto cancel = AddButton<zk::CButton>(map, "NameCancel", naming->GetObjectSelf());
    cancel->SetColor(zk::color{0.2f, 0.4f, 0.6f, 1.0f});
    naming->m_CancelWidget = cancel;
    naming->m_InactiveCancelColor = zk::color{0.5f, 0.5f, 0.5f, 0.25f};
    naming->m_DefaultPlayerName = setup.defaultPlayerName;
    naming->m_UseDefaultPlayerName = setup.useDefaultPlayerName;

    auto question = map.Add<zk::CQuestionDeleteProfileDialog>("DeleteQuestion", scene);
    ASSERT_TRUE(question);
    auto questionLabel = map.Add<zk::CLabel>("Question", question->GetObjectSelf());
    questionLabel->SetCaption(setup.questionCaption);
    question->m_QuestionLabel = questionLabel;
    question->m_OKWidget = AddButton<zk::CButton>(map, "QuestionOK", question->GetObjectSelf());
    question->m_CancelWidget = AddButton<zk::CButton>(map, "QuestionCancel", question->GetObjectSelf());

    AddInfo(map, map.Add<zk::CInfoBadProfileNameDialog>("BadName", scene));
    AddInfo(map, map.Add<zk::CInfoListFullDialog>("ListFull", scene));
    AddInfo(map, map.Add<zk::CInfoNoProfileSelectedDialog>("NoSelection", scene));
    if (setup.noSoundCardNotice) AddInfo(map, map.Add<zk::CInfoNoSoundCardDialog>("NoSoundCard", scene));
    if (setup.corruptedNotice) {
        auto corrupted = map.Add<zk::CInfoCorruptedProfilesDialog>("Corrupted", scene);
        AddInfo(map, corrupted);
        for (int i = 0; i < setup.corruptedLabels; ++i)
            corrupted->m_ProfileLabels.emplace_back(
                map.Add<zk::CLabel>("Damaged" + std::to_string(i), corrupted->GetObjectSelf()));
    }
    map.Save(folder, "dialogs.morlmap");
}

void WriteFiles(const std::string& folder, const SProfileGameSetup& setup) {
    ProjectBuilder file;
    file.MainMenu();
    file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap");
    file.Content();
    FileBuilder menu;
    auto scene = menu.Add<zk::CNonWideScene2D>("MenuScene");
    menu.Add<zk::CCheckProfilesAction>("Check", scene);
    menu.Save(folder, "menu.morlmap");
    WriteDialogs(folder, setup);
    ZarnelTest::WriteFileBytes(folder + "/over.zarneleffect", OverEffectFile());
    for (const char* sound : {"row_over", "row_click"}) {
        ZarnelTest::WriteFileBytes(folder + "/" + sound + ".wav", audiotest::SquareWave(2.0f, 60, 9000));
        ZarnelTest::WriteFileBytes(folder + "/" + sound + ".snd", "<Sound><CSample><CSampleFile FileName=\"" +
                                                                      std::string(sound) + ".wav\"/></CSample></Sound>");
    }
    file.SaveProject(folder);
}

}  // namespace

int CEventNotes::ProfileChanges() const {
    int count = 0;
    for (const std::string& note : notes)
        if (note == std::string(kProfileChange) + "|") ++count;
    return count;
}

ProfileGame::ProfileGame(const SProfileGameSetup& setup) {
    // The game settings are read when the services start.
    ZarnelTest::WriteFileBytes(world.Game() + "/game.json", setup.gameJson);
    WriteFiles(world.Game(), setup);
    m_DataFolder = world.Root().substr(world.Root().rfind('/') + 1);
    m_PackInstalled = std::make_unique<projecttest::PackInstalled>(m_Pack);
    m_PreviousLocale = zk::GetLocaleSystem();
    std::shared_ptr<zk::ILocaleSystem> locale = zk::CreateLocaleSystem();
    if (locale && locale->GetEditor())
        locale->GetEditor()->ReplaceDictionary({{"DEFAULT_PLAYER", kDefaultPlayerText},
                                                {"X", kExpandedText},
                                                {"CORRUPTED_PROFILE_NAME", kCorruptedText},
                                                {"DELETE_QUESTION", kQuestionText}});
    zk::SetLocaleSystem(locale);
    // The rows' over effects read their effect file through it.
    zk::CMorl::Instance()->GetEffectManager();
    if (!ProjectGame::Open()) return;
    project->LoadStartUpHierarchy();
    Frames(1);
}

ProfileGame::~ProfileGame() {
    Close();
    zk::DispatchPendingEvents();
    zk::SetLocaleSystem(m_PreviousLocale);
}

bool ProfileGame::Seed(const std::vector<std::string>& names, const std::vector<int>& damaged) {
    std::shared_ptr<zk::CProfileManager> manager = Manager();
    if (!manager || !project) return false;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        if (!manager->CreateNewProfile(*name, false)) return false;
    if (!manager->SaveProfiles()) return false;
    const std::string folder = ProfilesFolder() + "/";
    // The closing project saves the profiles it holds: the damage comes after.
    ShutDown();
    for (int position : damaged) {
        const std::string number = (position < 10 ? "0" : "") + std::to_string(position);
        ZarnelTest::WriteFileBytes(folder + "Profile_" + number + ".prf", "damaged <" + number);
        ZarnelTest::WriteFileBytes(folder + "Profile_" + number + "_bak.prf", "damaged backup <" + number);
    }
    return StartAgain();
}

void ProfileGame::ShutDown() {
    Close();
    zk::DispatchPendingEvents();
    zk::CProfileManager::DestroyInstance();
}

bool ProfileGame::Restart(int frames) {
    ShutDown();
    return StartAgain(frames);
}

bool ProfileGame::StartAgain(int frames) {
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::CreateInstance();
    manager->SetDataFolderName(m_DataFolder);
    project = world.LoadProject();
    if (!project) return false;
    project->LoadProject();
    project->FinishContentLoading(true);
    project->LoadStartUpHierarchy();
    Frames(frames);
    return true;
}

void ProfileGame::Frames(int count) {
    for (int i = 0; i < count && project; ++i) {
        project->UpdateProject(0.05);
        project->RenderProject();
        zk::DispatchPendingEvents();
    }
}

void ProfileGame::Check() {
    if (std::shared_ptr<zk::CCheckProfilesAction> action = CheckAction()) action->FireAction();
}

std::shared_ptr<zk::CHierarchyObject> FindInDialogs(const std::shared_ptr<zk::CProject>& project,
                                                    const std::string& name) {
    if (!project) return nullptr;
    // A dialog shown in the menu lives there for a while.
    for (const std::shared_ptr<zk::CHierarchy>& hierarchy :
         {project->GetDialogHierarchy(0), std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy())})
        if (auto found = projecttest::FindAs<zk::CHierarchyObject>(hierarchy, name)) return found;
    return nullptr;
}

std::shared_ptr<zk::CDialog> ProfileGame::Dialog(const std::string& name) const { return Get<zk::CDialog>(name); }
std::shared_ptr<zk::CProfileDialog> ProfileGame::Profiles() const { return Get<zk::CProfileDialog>("Profiles"); }
std::shared_ptr<zk::CCreateNewProfileDialog> ProfileGame::Naming() const {
    return Get<zk::CCreateNewProfileDialog>("NewProfile");
}
std::shared_ptr<zk::CEditBox> ProfileGame::NameBox() const { return Get<zk::CEditBox>("NameBox"); }
std::shared_ptr<zk::CBaseLabel> ProfileGame::Row(int index) const {
    return Get<zk::CBaseLabel>("Row" + std::to_string(index));
}

std::shared_ptr<zk::CCheckProfilesAction> ProfileGame::CheckAction() const {
    return projecttest::FindAs<zk::CCheckProfilesAction>(Current(), "Check");
}

std::string ProfileGame::Top() const {
    std::shared_ptr<zk::CHierarchy> map = project ? Current() : nullptr;
    std::shared_ptr<zk::CDialog> top = map ? map->GetTopDialog() : nullptr;
    return top ? top->GetName() : std::string("(none)");
}

std::vector<std::string> ProfileGame::Open() const {
    std::vector<std::string> names;
    std::shared_ptr<zk::CHierarchy> map = project ? Current() : nullptr;
    if (!map) return names;
    std::vector<zk::HierarchyObjectPtr> open;
    map->GetDialogsFrom("CDialog", false, open);
    for (const zk::HierarchyObjectPtr& dialog : open)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(dialog)) names.push_back(held->GetName());
    return names;
}

void ProfileGame::Fire(const std::string& object, const std::string& trigger) {
    std::shared_ptr<zk::CHierarchyObject> found = FindInDialogs(project, object);
    if (!found) {
        ADD_FAILURE() << "no " << object;
        return;
    }
    // A widget's click carries where it happened.
    auto widget = zk::rtti_pointer_cast<zk::CHierarchyObject2D>(found->GetSelf());
    if (trigger == "OnClick" && widget)
        zk::FireTriggerWith<void (*)(zk::vec2)>(*widget, trigger, widget->GetPositionAbsolute());
    else
        found->FireTrigger(trigger);
}

void ProfileGame::Key(int key) {
    if (project) project->OnKeyDown(key, 0, false);
}

std::vector<std::string> ProfileGame::Names() {
    std::vector<std::string> names;
    std::shared_ptr<zk::CProfileManager> manager = Manager();
    for (int32_t i = 0; manager && i < manager->GetProfileCount(); ++i)
        names.push_back(manager->GetProfile(i)->GetName());
    return names;
}

std::shared_ptr<zk::CProfileManager> ProfileGame::Manager() { return zk::CProfileManager::GetInstance(); }

}  // namespace profiletest
