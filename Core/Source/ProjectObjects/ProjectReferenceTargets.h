#pragma once
// Project parts that build settings refer to by identity: the landing page
// shown at start, a hierarchy of the project (the engagement screen) and a
// game content. Only what those references need lives here; the project
// itself fills them in.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CProject_LandingPage : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_LandingPage)
public:
    CProject_LandingPage() = default;
};

class CProject_Hierarchy : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_Hierarchy)
public:
    CProject_Hierarchy() = default;
};

// A chapter of the game (the main game, a bonus chapter ...).
class CProject_GameContent : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_GameContent)
public:
    CProject_GameContent() = default;
    explicit CProject_GameContent(const std::string& name) { SetName(name); }
    // A content is known by its object name.
    const std::string& GetContentName() const { return GetName(); }
    bool IsFinished() const { return m_Finished; }
    // Marks the content finished and saves the profiles.
    void GameFinished();

private:
    bool m_Finished = false;
};

}  // namespace zk
