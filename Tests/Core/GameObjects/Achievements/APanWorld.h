#pragma once
// The game of the achievement panel tests: the content "Hidden Garden" of
// GameContentWorld (a real project with a player profile), whose garden map
// the test lays out with real achievements, panels, labels, progress bars
// and pictures; written by the engine's writer, loaded by the content and
// played with real frames. The panels' "OnProgressChanged" is heard in one
// journal: the trigger as "<panel>.OnProgressChanged", a recording action
// placed under the event as "action <panel>".

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Guid.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CEventAchievement;
class CLabel;
class CProgressBar;
class CWidget;
}  // namespace zk

namespace testing {
class AssertionResult;
}  // namespace testing

namespace apantest {

// Placed under an event entry of a panel, it writes "action <panel>" into
// the journal of the running game each time the event's actions run.
class CAPanRecordAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CAPanRecordAction)
public:
    CAPanRecordAction() = default;
    static inline std::shared_ptr<std::vector<std::string>> journal;

protected:
    bool DoFireAction() override;
};

class APanGame {
public:
    APanGame();
    ~APanGame();
    APanGame(const APanGame&) = delete;
    APanGame& operator=(const APanGame&) = delete;

    // --- Writing the garden map (before Open) ---
    zk::HierarchyObjectPtr Scene() const { return m_Scene; }
    // An event achievement at that progress, hidden when asked.
    std::shared_ptr<zk::CEventAchievement> AddAchievement(const std::string& name, float progress, bool hidden = false);
    // A plain widget (a container, an icon, a picture), shown.
    std::shared_ptr<zk::CWidget> AddWidget(const std::string& name, const zk::HierarchyObjectPtr& parent = nullptr);
    // A label with the font and the designer's caption "--".
    std::shared_ptr<zk::CLabel> AddLabel(const std::string& name, const std::string& font = "Arial");
    std::shared_ptr<zk::CProgressBar> AddBar(const std::string& name);
    // A panel of the class, heard by the journal once the game runs, with a
    // recording action under its "OnProgressChanged".
    template <class T>
    std::shared_ptr<T> AddPanel(const std::string& name, const zk::HierarchyObjectPtr& parent = nullptr);
    // An action under the owner that calls the target's registered method.
    void AddCall(const std::string& name, zk::CHierarchyObject& owner, zk::CHierarchyObject& target,
                 const std::string& method);
    static void Set(zk::CHierarchyObject& object, const std::string& field, const std::string& text);
    static void Link(zk::CHierarchyObject& object, const std::string& field, const zk::CHierarchyObject& target);
    // A list of links; a null identity stands for an object that is gone.
    static void Links(zk::CHierarchyObject& object, const std::string& field,
                      const std::vector<zk::MORL_GUID>& targets);

    // --- Playing ---
    // Writes the garden map into the game folder (once).
    void Write();
    // Writes the garden map and starts the game in the garden.
    ::testing::AssertionResult Open();
    // Saves the running game through the project, closes it and starts it
    // again from the save.
    ::testing::AssertionResult SaveAndReopen();
    // Frames of the real project: updated and drawn.
    void Frames(int count);
    // Switches to the location ("Garden" or "Pond") through the project.
    ::testing::AssertionResult Visit(const std::string& location);
    std::shared_ptr<zk::CHierarchy> Garden() const { return game.Map("garden.morlmap"); }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return projecttest::FindAs<T>(Garden(), name);
    }
    // What was heard since the last clear, in order.
    const std::vector<std::string>& Heard() const { return *m_Journal; }
    void ClearHeard() { m_Journal->clear(); }
    // What the achievement stores for the panel; -1 when it holds nothing.
    int Stored(const std::string& achievement, const std::string& panel) const;
    // The errors the panels logged, in order.
    std::vector<std::string> PanelErrors() const;

    projecttest::GameContentWorld game;
    zk::TestSupport::LogCapture log;

private:
    void AddRecorder(zk::CHierarchyObject& panel);
    void ListenToPanels();

    std::unique_ptr<projecttest::FileBuilder> m_Garden;
    zk::HierarchyObjectPtr m_Scene;
    std::vector<std::string> m_PanelNames;
    std::shared_ptr<std::vector<std::string>> m_Journal;
    std::unique_ptr<projecttest::TriggerLog> m_Ears;
};

template <class T>
std::shared_ptr<T> APanGame::AddPanel(const std::string& name, const zk::HierarchyObjectPtr& parent) {
    std::shared_ptr<T> panel = m_Garden->Add<T>(name, parent ? parent : m_Scene);
    if (!panel) return panel;
    m_PanelNames.push_back(name);
    AddRecorder(*panel);
    return panel;
}

// The identity of an object that does not exist.
zk::MORL_GUID APanNowhere();

}  // namespace apantest
