#include "Tests/Core/GameObjects/Dialogs/Kinds/KindsGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"
#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"
#include "Core/Source/GameObjects/Dialogs/NamedDialogs.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionQuitDialog.h"
#include "Core/Source/GameObjects/Dialogs/ShowInGameMenuAction.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

namespace dlgkinds {

std::shared_ptr<std::vector<std::string>> KindsJournal() {
    static const std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    return journal;
}

// An info dialog and a question that note their result operations.
class CKindsNotedInfo : public zk::CInfoDialog {
    ZK_RTTI_CLASS(CKindsNotedInfo)
public:
    void OnAccept() override { KindsJournal()->push_back(GetName() + ".OnAccept()"); }
    void OnCancel() override { KindsJournal()->push_back(GetName() + ".OnCancel()"); }
};
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKindsNotedInfo, zk::CInfoDialog, 0)

class CKindsNotedQuestion : public zk::CQuestionDialog {
    ZK_RTTI_CLASS(CKindsNotedQuestion)
public:
    void OnAccept() override { KindsJournal()->push_back(GetName() + ".OnAccept()"); }
    void OnCancel() override { KindsJournal()->push_back(GetName() + ".OnCancel()"); }
};
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKindsNotedQuestion, zk::CQuestionDialog, 0)

// Notes its own name when its event runs.
class CKindsNote : public zk::CActionLogic {
    ZK_RTTI_CLASS(CKindsNote)
protected:
    bool DoFireAction() override {
        KindsJournal()->push_back(GetName());
        return true;
    }
};
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKindsNote, zk::CActionLogic, 0)

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;

const zk::vec2 kKindsButtonSize{120.0f, 50.0f};

zk::reference_ptr<zk::CWidget> KindsRef(const std::shared_ptr<zk::CWidget>& widget) {
    return zk::reference_ptr<zk::CWidget>(widget->GetSelf());
}

template <class T>
std::shared_ptr<T> AddKindsDialog(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& scene) {
    return AddPlaced<T>(map, name, scene, {312.0f, 284.0f}, {400.0f, 200.0f});
}

std::shared_ptr<zk::CWidget> AddKindsButton(FileBuilder& map, const std::string& name, zk::CHierarchyObject& parent,
                                            const zk::vec2& at) {
    return AddPlaced<zk::CWidget>(map, name, parent.GetObjectSelf(), at, kKindsButtonSize);
}

void AddKindsNotes(FileBuilder& map, zk::CHierarchyObject& dialog) {
    for (const char* event : {"OnAccept", "OnCancel"})
        map.Add<CKindsNote>(std::string(event) + "_" + dialog.GetName(), dialog.GetObjectSelf());
}

template <class T>
std::shared_ptr<T> AddKindsQuestion(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& scene) {
    std::shared_ptr<T> question = AddKindsDialog<T>(map, name, scene);
    question->m_OKWidget = KindsRef(AddKindsButton(map, name + "OK", *question, {20.0f, 130.0f}));
    question->m_CancelWidget = KindsRef(AddKindsButton(map, name + "Cancel", *question, {260.0f, 130.0f}));
    return question;
}

void SetUpKindsMenu(FileBuilder& map, zk::CInGameMenuDialog& menu, const KindsOptions& options) {
    menu.SetPosition({312.0f, 134.0f});
    menu.SetWidth(400.0f);
    menu.SetHeight(500.0f);
    menu.m_WidgetOverSound = options.menuOverSound;
    struct Button {
        const char* name;
        std::vector<zk::reference_ptr<zk::CWidget>>* list;
    };
    const Button buttons[] = {{"Continue1", &menu.m_ContinueWidgets},
                              {"Continue2", &menu.m_ContinueWidgets},
                              {"Options", &menu.m_OptionsWidgets},
                              {"Help", &menu.m_HelpWidgets},
                              {"BackToMenu", &menu.m_BackToMenuWidgets}};
    float y = 20.0f;
    for (const Button& button : buttons) {
        button.list->push_back(KindsRef(AddKindsButton(map, button.name, menu, {140.0f, y})));
        y += 90.0f;
    }
    AddKindsNotes(map, menu);
}

void AddKindsDialogs(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const KindsOptions& options) {
    zk::CHierarchyObject* sceneObject = zk::CHierarchyObject::From(scene);
    auto menu = projecttest::HeldAs<zk::CInGameMenuDialog>(sceneObject->FindChild("Menu"));
    auto quit = projecttest::HeldAs<zk::CQuestionQuitDialog>(sceneObject->FindChild("Quit"));
    if (!menu || !quit) return;
    SetUpKindsMenu(map, *menu, options);
    quit->SetPosition({312.0f, 284.0f});
    quit->SetWidth(400.0f);
    quit->SetHeight(200.0f);
    quit->m_OKWidget = KindsRef(AddKindsButton(map, "QuitOK", *quit, {20.0f, 130.0f}));
    quit->m_CancelWidget = KindsRef(AddKindsButton(map, "QuitCancel", *quit, {260.0f, 130.0f}));

    auto info = AddKindsDialog<CKindsNotedInfo>(map, "Info", scene);
    info->m_OKWidget = KindsRef(AddKindsButton(map, "InfoOK", *info, {140.0f, 130.0f}));
    info->m_ExitWidget =
        KindsRef(AddPlaced<zk::CWidget>(map, "InfoExit", info->GetObjectSelf(), {360.0f, 0.0f}, {40.0f, 40.0f}));
    AddKindsNotes(map, *info);
    AddKindsNotes(map, *AddKindsQuestion<CKindsNotedQuestion>(map, "Question", scene));
    AddKindsQuestion<zk::CQuestionDialog>(map, "Calm", scene)->m_PausingGame = false;
    AddKindsDialog<zk::CQuestionDialog>(map, "Bare", scene);
    if (options.backQuestion)
        AddKindsNotes(map, *AddKindsQuestion<zk::CQuestionBackToMenuDialog>(map, "BackQuestion", scene));
    if (options.helpDialog) AddKindsNotes(map, *AddKindsDialog<zk::CHelpDialog>(map, "HelpPage", scene));
    if (options.optionsDialog) AddKindsNotes(map, *AddKindsDialog<zk::COptionsDialog>(map, "OptionsPage", scene));
    auto help = AddKindsDialog<zk::CMGHelpDialog>(map, "MGHelp", scene);
    auto label =
        AddPlaced<zk::CDynamicLabel>(map, "MGHelpLabel", help->GetObjectSelf(), {20.0f, 20.0f}, {360.0f, 100.0f});
    help->m_ContextDynamicLabel = zk::reference_ptr<zk::CDynamicLabel>(label->GetSelf());
}

void LayOutKinds(projecttest::MapGameLayout& layout, const KindsOptions& options) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder level;
    auto levelScene = projecttest::AddShownScene(level, "Level1Scene");
    level.Add<zk::CShowInGameMenuAction>("LevelShowMenu", levelScene->GetObjectSelf());
    level.Save(layout.folder, "level1.morlmap");
    FileBuilder menu;
    auto menuScene = projecttest::AddShownScene(menu, "MenuScene");
    menu.Add<zk::CShowInGameMenuAction>("MainMenuShowMenu", menuScene->GetObjectSelf());
    menu.Save(layout.folder, "menu.morlmap");
    projecttest::WriteMapGameDialogs(layout.folder, [&](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        AddKindsDialogs(map, scene, options);
    });
    const std::string script = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
    ZarnelTest::WriteFileBytes(layout.folder + "/" + kKindsHoverSound, script);
}

}  // namespace

void WriteKindsFiles(const std::string& folder, const KindsOptions& options) {
    projecttest::MapGame::WriteFiles(folder, [&](projecttest::MapGameLayout& layout) { LayOutKinds(layout, options); });
}

KindsGame::KindsGame(const KindsOptions& options)
    : projecttest::MapGame([&](projecttest::MapGameLayout& layout) { LayOutKinds(layout, options); }) {
    audio = device.Open(world.fileSystem);
    KindsJournal()->clear();
}

void KindsGame::ClickOn(const std::string& name) {
    std::shared_ptr<zk::CWidget> widget = Get<zk::CWidget>(name);
    if (!widget) return;
    Click(widget->LocalToGlobal({widget->GetWidth() * 0.5f, widget->GetHeight() * 0.5f}, true));
}

void KindsGame::HostFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frames(1);
        zk::DispatchPendingEvents();
    }
}

void KindsGame::HoverOn(const std::string& name) {
    std::shared_ptr<zk::CWidget> widget = Get<zk::CWidget>(name);
    if (!widget) return;
    Low().MouseMove(widget->LocalToGlobal({widget->GetWidth() * 0.5f, widget->GetHeight() * 0.5f}, true), 0);
    Frames(1);
}

}  // namespace dlgkinds
