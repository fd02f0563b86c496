#pragma once
// CLocationsTestMapGenerator: a testing aid placed into a scene. Activated in
// the game it builds under itself a scrollable grid with one entry per
// location of the current game content that has a cheat name, grouped under
// chapter titles; clicking an entry fast-forwards the game to that
// location, and entries of locations already entered turn grey.

#include "Core/Source/GameObjects/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CProject_Location;
class CWidget;

class CLocationsTestMapGenerator : public CGameObject {
    ZK_RTTI_CLASS(CLocationsTestMapGenerator)

public:
    // Height of a grid row, in pixels.
    static constexpr float kRowHeight = 50.0f;

    CLocationsTestMapGenerator() = default;

    // --- Inherited operations ---
    // Builds the grid the first time, greys entered locations afterwards.
    void Activate() override;

    // The content's location nodes with a cheat name, at any depth (they sit
    // in chapters and groups), in tree order.
    std::vector<std::shared_ptr<CProject_Location>> ListLocations() const;
    // The columns, at least 1 ("Columns count" from a file may be lower).
    int32_t GetColumns() const;

    bool m_Init = false;             // "Init"
    int32_t m_ColumnsCount = 4;      // "Columns count"
    float m_ScrollbarWidth = 20.0f;  // "Scrollbar's width"

private:
    void Build();
    void Refresh();
    // The chapter title an entry is grouped under: its nearest group's
    // name, else its nearest chapter's.
    static std::string ChapterOf(const CProject_Location& location);
    // One entry: the widget, its label, the click action and its stop
    // condition.
    void CreateEntry(const std::shared_ptr<CWidget>& anchor, const std::shared_ptr<CProject_Location>& location,
                     const vec2& position, float width);
};

}  // namespace zk
