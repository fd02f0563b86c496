#pragma once
// An in-game console of the tests' own, installed as the current console
// for the length of a scope: it notes every call the engine makes, in order,
// and answers as the test sets it up (active, taking keys or characters, a
// pending command). The default console comes back when the scope ends.

#include "Core/Source/Objects/InGameConsole.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace unitstest {

class CRecordingConsole : public zk::IInGameConsole {
public:
    bool IsAvailable() override {
        calls.emplace_back("IsAvailable");
        return true;
    }
    void Shutdown() override { calls.emplace_back("Shutdown"); }
    void Update(float elapsedSeconds) override {
        calls.emplace_back("Update");
        updates.push_back(elapsedSeconds);
        if (onUpdate) onUpdate();
    }
    void SetHierarchy(std::shared_ptr<zk::IHierarchy> hierarchy) override {
        calls.emplace_back("SetHierarchy");
        hierarchies.push_back(std::move(hierarchy));
    }
    bool IsActive() override {
        calls.emplace_back("IsActive");
        return active;
    }
    const std::string& GetLastText() override { return lastText; }
    std::string TakeCommand(bool clear) override {
        calls.emplace_back(clear ? "TakeCommand clear" : "TakeCommand");
        std::string taken = command;
        if (clear) command.clear();
        return taken;
    }
    bool OfferCharacter(int32_t character) override {
        calls.push_back("OfferCharacter " + std::to_string(character));
        return takesInput;
    }
    bool OfferKey(int32_t key, int32_t modifiers) override {
        calls.push_back("OfferKey " + std::to_string(key) + " " + std::to_string(modifiers));
        return takesInput;
    }

    // The calls of one name (the text before the first blank), in order.
    size_t Count(const std::string& name) const {
        size_t count = 0;
        for (const std::string& call : calls) count += call.substr(0, call.find(' ')) == name ? 1 : 0;
        return count;
    }

    std::vector<std::string> calls;
    std::vector<float> updates;
    std::vector<std::shared_ptr<zk::IHierarchy>> hierarchies;
    bool active = false;
    bool takesInput = false;
    std::string command;
    std::string lastText = "typed";
    // Run inside Update, to look at the game at that moment.
    std::function<void()> onUpdate;
};

// Installs a recording console while it lives.
class CInstalledConsole {
public:
    CInstalledConsole() { zk::SetInGameConsole(console); }
    ~CInstalledConsole() { zk::SetInGameConsole(nullptr); }
    CInstalledConsole(const CInstalledConsole&) = delete;
    CInstalledConsole& operator=(const CInstalledConsole&) = delete;

    const std::shared_ptr<CRecordingConsole> console = std::make_shared<CRecordingConsole>();
};

}  // namespace unitstest
