#include "Tests/Core/GameObjects/Dialogs/Base/DialogBaseWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/GameObjects/Dialogs/HideDialogAction.h"
#include "Core/Source/GameObjects/Dialogs/ShowDialogAction.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <gtest/gtest.h>

namespace dialogbasetest {

Lines& Journal() {
    static Lines lines;
    return lines;
}

ZK_RTTI_IMPLEMENT_NO_FIELDS(CBaseNoteAction, zk::CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CBaseTriggerEar, zk::CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CAcceptingDialog, zk::CDialog, 0)

bool CBaseNoteAction::DoFireAction() {
    const std::string& name = GetName();
    Journal().push_back("actions " + name.substr(0, name.find('_')));
    return true;
}

bool CBaseTriggerEar::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    using C = CBaseTriggerEar;
    zk::DeclareFunction(type, "OnOpen", &C::OnOpen);
    zk::DeclareFunction(type, "OnDialogHide", &C::OnDialogHide);
    zk::DeclareFunction(type, "OnDialogHiden", &C::OnDialogHiden);
    zk::DeclareFunction(type, "OnAccept", &C::OnAccept);
    zk::DeclareFunction(type, "OnCancel", &C::OnCancel);
    zk::DeclareFunction(type, "OnFadeInFinished", &C::OnFadeInFinished);
    zk::DeclareFunction(type, "OnFadeOutFinished", &C::OnFadeOutFinished);
    zk::DeclareFunction(type, "OnProjectDialog", &C::OnProjectDialog);
    return true;
}

void CBaseTriggerEar::Note(const char* trigger) {
    const std::string& name = GetName();
    Journal().push_back((name == "Ear" ? std::string() : name + " ") + "trigger " + trigger);
    std::shared_ptr<zk::CDialog> dialog = m_Dialog.lock();
    if (dialog && std::string(trigger) == "OnDialogHiden") {
        positionAtHiden = dialog->GetPosition();
        scaleAtHiden = dialog->GetScale();
    }
}

void CBaseTriggerEar::ListenTo(const std::shared_ptr<zk::CDialog>& dialog) {
    m_Dialog = dialog;
    std::shared_ptr<zk::CRttiClass> self = GetSelf();
    for (const char* trigger :
         {"OnOpen", "OnDialogHide", "OnDialogHiden", "OnAccept", "OnCancel", "OnFadeInFinished", "OnFadeOutFinished"})
        EXPECT_TRUE(dialog->ConnectUniqueTriggerTo(trigger, self, trigger)) << trigger;
}

void CBaseTriggerEar::ListenToProject(const std::shared_ptr<zk::CProject>& project) {
    for (const char* trigger : {"OnOpenDialog", "OnShowDialog", "OnHideDialog"})
        EXPECT_TRUE(project->ConnectUniqueTriggerTo(trigger, GetSelf(), "OnProjectDialog")) << trigger;
}

// Only lines of the main thread's dialog paths: the loader thread logs too.
struct JournalLog::Listener : zk::ILogListener {
    void OnLogEntry(char, const char*, int, const char* function, int, const char* message) override {
        const std::string name = function ? function : "";
        const bool stack = name == "zk::CHierarchy::ShowDialog" || name == "zk::CHierarchy::HideDialog";
        if (!stack && name.rfind("zk::CDialog::", 0) != 0) return;
        Journal().push_back(std::string("log ") + (message ? message : ""));
    }
};

JournalLog::JournalLog() : m_Listener(std::make_shared<Listener>()) { zk::Internal::AddLogListener(m_Listener); }
JournalLog::~JournalLog() { zk::Internal::RemoveLogListener(m_Listener); }

namespace world {
namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

void Place(const std::shared_ptr<zk::CWidget>& widget, float x, float y, float width, float height) {
    widget->SetPosition(zk::vec2{x, y});
    widget->SetWidth(width);
    widget->SetHeight(height);
}

void LayOut(MapGameLayout& layout) {
    zk::MORL_GUID boxGuid{};
    projecttest::WriteMapGameDialogs(layout.folder, [&](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        auto box = map.Add<zk::CDialog>("Box", scene);
        Place(box, 500, 300, 400, 300);
        for (const char* event : {"OnDialogOpenStart", "OnOpen", "OnDialogOpened", "OnDialogCloseStart", "OnAccept",
                                  "OnCancel", "OnDialogClosed"})
            map.Add<CBaseNoteAction>(std::string(event) + "_Note", box->GetObjectSelf());
        auto button = map.Add<zk::CWidget>("BoxButton", box->GetObjectSelf());
        Place(button, 10, 10, 100, 50);
        auto hide = map.Add<zk::CHideDialogAction>("OnClick_Hide", button->GetObjectSelf());
        hide->m_Dialog = box->GetSelf();
        auto upper = map.Add<zk::CDialog>("Upper", scene);
        Place(upper, 550, 350, 200, 100);
        auto accepting = map.Add<CAcceptingDialog>("Accepting", scene);
        Place(accepting, 550, 350, 200, 100);
        boxGuid = *box->GetGuid();
    });
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder level;
    auto scene = level.Add<zk::CNonWideScene2D>("LevelScene");
    auto behind = level.Add<zk::CWidget>("Behind", scene->GetObjectSelf());
    Place(behind, 0, 150, 1024, 618);
    auto open = level.Add<zk::CWidget>("OpenButton", scene->GetObjectSelf());
    Place(open, 50, 50, 100, 60);
    auto show = level.Add<zk::CShowDialogAction>("OnClick_Show", open->GetObjectSelf());
    show->m_Dialog.SetGuid(boxGuid);
    level.Save(layout.folder, "level1.morlmap");
}

}  // namespace
}  // namespace world

BaseGame::BaseGame(bool withSaves) : MapGame(world::LayOut) {
    if (!project) return;
    if (withSaves) {
        // Saves are read from the option store as the project is set up.
        if (std::shared_ptr<zk::IConfig> config = zk::GetConfig()) config->SetInt("USE_SAVE", 1);
        if (!ReopenProject()) return;
    }
    box = Dialog("Box");
    upper = Dialog("Upper");
    accepting = Dialog("Accepting");
    boxButton = projecttest::FindAs<zk::CWidget>(DialogsMap(), "BoxButton");
    entered = static_cast<bool>(Enter("Level1"));
    if (!entered) return;
    openButton = In<zk::CWidget>("OpenButton");
    behind = In<zk::CWidget>("Behind");
    ear = AddEar("Ear");
    entered = box && upper && accepting && boxButton && openButton && behind && ear;
    Journal().clear();
}

BaseGame::~BaseGame() { Journal().clear(); }

std::shared_ptr<zk::CHierarchy> BaseGame::DialogsMap() const { return project->GetDialogHierarchy(0); }

std::shared_ptr<CBaseTriggerEar> BaseGame::AddEar(const std::string& name) {
    return projecttest::HeldAs<CBaseTriggerEar>(
        Current()->CreateObject(CBaseTriggerEar::GetStaticTypeInfo(), name, Current()->GetRoot()));
}

std::string BaseGame::MainPackage() const {
    return world.ProfilesFolder() + "/" + project->GetSaveName("Content_SE", false) + ".mor";
}

zk::vec2 BaseGame::CentreOf(const std::shared_ptr<zk::CWidget>& widget) {
    zk::vec2 corners[4];
    widget->GetGlobalBounds(corners);
    zk::vec2 sum{};
    for (const zk::vec2& corner : corners) sum = zk::vec2{sum.x + corner.x, sum.y + corner.y};
    return zk::vec2{sum.x * 0.25f, sum.y * 0.25f};
}

SdlGame::SdlGame() {
    if (!host.Created()) return;
    game = std::make_unique<BaseGame>();
    if (game->entered) game->world.input->SetLowLevelInputSource(host.App().GetInputSource());
}

SdlGame::~SdlGame() {
    if (game && game->world.input) game->world.input->SetLowLevelInputSource(nullptr);
    game.reset();
}

void SdlGame::Step(double step) {
    host.Pump();
    game->Frames(1, step);
}

void SdlGame::MouseClick(const zk::vec2& at) {
    host.Click(static_cast<int>(at.x), static_cast<int>(at.y), [this] { Step(); });
}

void SdlGame::Key(int32_t sdlKey) { host.TapKey(sdlKey, SDL_GetScancodeFromKey(sdlKey), [this] { Step(); }); }

bool SdlGame::SettleDialog(const std::shared_ptr<zk::CDialog>& dialog, int limit) {
    for (int i = 0; i < limit && dialog->IsAnimating(); ++i) Step();
    return !dialog->IsAnimating();
}

std::string ParentName(const zk::CHierarchyObject& object) {
    const zk::CHierarchyObject* parent = object.GetParentRaw();
    return parent ? parent->GetName() : std::string("(none)");
}

}  // namespace dialogbasetest
