#pragma once
// A diary with an objectives page generator in a real game: the content's
// garden map holds the diary, its tab and the generator with its page areas,
// styles (the DejaVu font "DiaryFont" through the real font path, over the
// null renderer), notice labels, state images, objectives under the
// generator and, per objective, a clicker holding a real unlock action and
// one holding a real complete action. A real dictionary gives the texts, the
// profile "Alice" is the player's, and saves go through the real game save.

#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Game/DictionaryLocale.h"
#include "Tests/Support/Game/GameContentWorld.h"

#include <functional>
#include <memory>
#include <string>

namespace zk {
class CDiaryObjective;
class CDiaryPageGenerator;
class CDiaryTab;
class CHierarchy;
}  // namespace zk

namespace diarygentest {

struct SGeneratorParts;

struct SGeneratorOptions {
    int objectives = 3;
    int areas = 1;
    float areaHeight = 1000.0f;
    float areaWidth = 400.0f;
    bool sort = true;
    bool images = true;
    bool styles = true;
    float extraSpace = 0.0f;
    // More objects of the map, written with the rest.
    std::function<void(projecttest::FileBuilder&, const SGeneratorParts&)> extra;
    // Changes to the written map file's text.
    std::function<void(std::string&)> editMap;
};

// What the map writer made, for the extra part of the layout.
struct SGeneratorParts {
    zk::HierarchyObjectPtr scene, tab, generator, shows;
};

// A real log action that writes the text when the holder's event fires.
void AddEventLog(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& holder, const std::string& event,
                 const std::string& text);

class GeneratorWorld {
public:
    explicit GeneratorWorld(const SGeneratorOptions& options = {});
    ~GeneratorWorld();

    std::shared_ptr<zk::CHierarchy> Map() const { return game.Map("garden.morlmap"); }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(Map(), name);
    }
    std::shared_ptr<zk::CDiaryPageGenerator> Generator() const;
    std::shared_ptr<zk::CDiaryTab> Tab() const;
    // "Quest<index>".
    std::shared_ptr<zk::CDiaryObjective> Objective(int index) const;
    // A click on the clicker that holds the real unlock or complete action
    // of the objective; whether the action fired.
    bool Unlock(int index) const;
    bool Complete(int index) const;
    // Frames of the step for the given seconds: the map, then the project.
    void Frames(float seconds, float step = 0.05f) const;
    // The font's line height, and the height of a one-line label of it (the
    // active title style's): what an entry's labels measure.
    float LineHeight() const;
    float LabelHeight() const;
    // The names of the objectives of the entries, in entry order.
    std::vector<std::string> EntryNames() const;

    static std::string TitleKey(int index) { return "QUEST" + std::to_string(index) + "_TITLE"; }

    projecttest::GameContentWorld game;
    ZarnelTest::FixedSizeHost host{1024, 768};
    projecttest::DictionaryLocale locale;

private:
    // Fonts, dictionary and images first, then the map, then the game.
    void Build(const SGeneratorOptions& options);
};

}  // namespace diarygentest
