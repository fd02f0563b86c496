#pragma once
// The world of the morphing-object tests: a game folder with the engine's
// services of a running game (ProjectWorld), a real dictionary, a pointer
// input source on the input object, and map files laid out with the engine's
// objects, written by the engine's writer and loaded through the real loader
// one at a time, so that a test chooses what loads first and what goes
// again. A frame runs the queued input into one loaded map and updates it by
// the frame's time (its timers count on that clock). Events are heard
// through logging actions in the objects' event lists.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DictionaryLocale.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/GameFiles.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CLowLevelInput;
class CMorphingObject;
class CTimer;
}  // namespace zk

namespace morphingtest {

using projecttest::FileBuilder;

// The times of a morphing object's cycle, in seconds.
struct SMorphingTimes {
    float minHidden = 1.0f;
    float maxHidden = 1.0f;
    float minShowed = 1.0f;
    float maxShowed = 1.0f;
    float fading = 1.0f;
};

class MorphingWorld {
public:
    // gameJson: the text of "game.json" (tests that open a project name its
    // sales model there).
    explicit MorphingWorld(const ZarnelTest::DictionaryRows& words = {}, const std::string& gameJson = "{}");
    ~MorphingWorld();
    MorphingWorld(const MorphingWorld&) = delete;
    MorphingWorld& operator=(const MorphingWorld&) = delete;

    std::string Game() const { return project.Game(); }
    // Lays the map out with a fresh builder and writes it into the game
    // folder; the builder is gone before anything is loaded.
    void Write(const std::string& file, const std::function<void(FileBuilder&)>& layOut);
    // Loads the file through the real loader (an editor's hierarchy when
    // editor is set); empty when the load fails.
    std::shared_ptr<zk::CHierarchy> Load(const std::string& file, bool editor = false);
    // Finalises the loaded map: its objects are uninitialised.
    void Unload(const std::string& file);
    std::shared_ptr<zk::CHierarchy> Map(const std::string& file) const;
    template <class T>
    std::shared_ptr<T> Find(const std::string& file, const std::string& name) const {
        return projecttest::FindAs<T>(Map(file), name);
    }

    // One frame of the map: the queued input reaches it, then it is updated.
    void Frame(const std::string& file, float seconds = kFrame);
    void Frames(const std::string& file, int count, float seconds = kFrame);
    // A click of the button (0 left, 1 right, 2 middle) or a touch tap,
    // through the input queue, and a frame.
    void Click(const std::string& file, const zk::vec2& at, int button);
    void Tap(const std::string& file, const zk::vec2& at);
    zk::CLowLevelInput& Low() const;

    // The texts the logging actions logged since the last call, in order.
    std::vector<std::string> Heard();
    // Every error and warning line logged while the world lives.
    std::vector<std::string> Problems() const;

    static constexpr float kFrame = 0.05f;

    // "game.json" names the sales model, as a shipped game's does: a project
    // loaded over the folder (the achievements' one) asks for it.
    projecttest::ProjectWorld project{{}, R"({"SALES_MODEL": "Full"})"};
    std::shared_ptr<ZarnelTest::PointerInputSource> source =
        std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1280, 768});
    actiontest::LogLines log;

private:
    actiontest::LogLines m_Problems;
    std::map<std::string, std::shared_ptr<zk::CHierarchy>> m_Loaded;
    std::vector<std::string> m_LoadOrder;
    projecttest::DictionaryLocale m_Locale;
};

// The board of a map, a panel at the origin as large as the screen.
zk::HierarchyObjectPtr AddBoard(FileBuilder& map, const std::string& name = "Board");

// A morphing object of the group under the parent: a 100 x 100 panel at the
// position, with the times.
std::shared_ptr<zk::CMorphingObject> AddMorphing(FileBuilder& map, const std::string& name,
                                                 const zk::HierarchyObjectPtr& parent, int32_t group,
                                                 const zk::vec2& at, const SMorphingTimes& times = {});
// A logging action in the object's event list: it logs the text when the
// event's actions run.
void AddHeard(FileBuilder& map, const zk::HierarchyObjectPtr& object, const std::string& event,
              const std::string& text);
// The object's running timer of that name, or empty.
std::shared_ptr<zk::CTimer> TimerOf(const zk::CHierarchyObject& object, const std::string& timer);
// The value the engine's random source gives first after seeding, as the
// fraction the objects draw (value x 2^-15); index 1 is the second value.
float SeededFraction(uint32_t seed, int index);

}  // namespace morphingtest
