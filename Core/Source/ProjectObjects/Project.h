#pragma once
// CProject: the least of the project object that the scene graph and the
// player profiles reach. It keeps the template hierarchies by game-content
// kind, the players' defaults, contents and difficulties, and the list of
// objects handed over for destruction after the frame's project update
// (timers killed or finished during a frame stay in place until then, so a
// walk over their parent's children never loses its footing).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/ProjectReferenceTargets.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchy;

class CProject : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject)

public:
    // The content kind that stands for "the kind of the current content".
    static constexpr int kCurrentContentKind = 5;

    CProject() = default;

    // The template object of the name in the template hierarchy of the
    // kind, searched by path; empty when there is none.
    virtual HierarchyObjectPtr FindTemplate(const std::string& templateName, int kind);
    virtual int GetGameContentKind() const { return m_GameContentKind; }
    void SetGameContentKind(int kind) { m_GameContentKind = kind; }
    void SetTemplateHierarchy(int kind, const std::shared_ptr<CHierarchy>& hierarchy);

    // Deferred destruction: objects handed over are destroyed, each through
    // its own hierarchy, at the end of the project's update, in the order
    // handed over; objects that died in between are passed over.
    void PassObject(const HierarchyObjectPtr& object);
    void DestroyPassedObjects();
    size_t GetPassedObjectCount() const { return m_Passed.size(); }

    void Update(float timeStep) override;

    // The dialog stack of a hierarchy of the project changed: the first
    // dialog opened fires "OnOpenDialog"; the last one gone, "OnHideDialog".
    virtual void OnShowDialog(bool firstDialog);
    virtual void OnHideDialog(bool stackEmpty);

    // Player preferences, contents and difficulties.
    float m_DefaultSoundVolume = 0.7f;
    float m_DefaultGamma = 1.0f;
    // "Cheat Profile Name": a player of this name gets the cheat commands
    // (only where cheats are allowed at all).
    std::string m_CheatProfileName;
    // "Auto-Login Credentials", tried in this order.
    std::vector<Credentials::Type> m_AutoLoginCredentials;

    std::shared_ptr<CDifficultySettings> GetDifficultySettings() const { return m_DifficultySettings; }
    void SetDifficultySettings(std::shared_ptr<CDifficultySettings> settings) {
        m_DifficultySettings = std::move(settings);
    }
    const std::vector<std::shared_ptr<CProject_GameContent>>& GetGameContents() const { return m_GameContents; }
    void AddGameContent(std::shared_ptr<CProject_GameContent> content) {
        m_GameContents.push_back(std::move(content));
    }
    // The content being played, or empty (in the menus).
    std::shared_ptr<CProject_GameContent> GetGameContent() const { return m_CurrentContent; }
    void SetGameContent(std::shared_ptr<CProject_GameContent> content) { m_CurrentContent = std::move(content); }

private:
    std::shared_ptr<CDifficultySettings> m_DifficultySettings;
    std::vector<std::shared_ptr<CProject_GameContent>> m_GameContents;
    std::shared_ptr<CProject_GameContent> m_CurrentContent;

    int m_GameContentKind = 0;
    std::map<int, std::weak_ptr<CHierarchy>> m_Templates;
    std::vector<std::weak_ptr<IHierarchyObject>> m_Passed;
};

// The project of the object's hierarchy when it is a CProject.
std::shared_ptr<CProject> FindOwningProject(const CHierarchyObject& object);

// Hands the object to its hierarchy's PassToProject: the project destroys it
// after its update (without a project the hierarchy destroys it itself).
void HandToProjectForDestruction(CHierarchyObject& object);

}  // namespace zk
