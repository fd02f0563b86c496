#pragma once
// The in-game console hook: the interface through which the project and the
// game objects talk to an optional developer console, and the accessor of the
// current one. The engine itself carries only CInGameConsoleDefaultImpl,
// which is never shown, takes no key and no character and has no command, so
// every caller behaves as if there were no console.
//
// Callers: the engine root's shut-down (Shutdown); the project's frame
// (Update first in every frame, TakeCommand and IsActive in the cheat
// handling); the project's start-up hierarchy load and every map switch
// (SetHierarchy); the project's key and text input (OfferKey, OfferCharacter).

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IHierarchy;

class IInGameConsole {
public:
    virtual ~IInGameConsole() = default;
    // Whether a console is there at all; nothing in the engine asks.
    virtual bool IsAvailable() = 0;
    virtual void Shutdown() = 0;
    // Elapsed seconds of the frame, not scaled by the game speed.
    virtual void Update(float elapsedSeconds) = 0;
    // The map the player is in now; a console keeps it only as long as it
    // wants to look at it.
    virtual void SetHierarchy(std::shared_ptr<IHierarchy> hierarchy) = 0;
    // True while the console holds the keyboard: key triggers and cheats
    // leave their own input handling alone meanwhile.
    virtual bool IsActive() = 0;
    virtual const std::string& GetLastText() = 0;
    // The command typed into the console and not yet taken; clear: it is
    // taken (the next call answers empty).
    virtual std::string TakeCommand(bool clear) = 0;
    // A character typed: true when the console took it.
    virtual bool OfferCharacter(int32_t character) = 0;
    // A key pressed with its modifier bits: true when the console took it,
    // and then nobody else handles it.
    virtual bool OfferKey(int32_t key, int32_t modifiers) = 0;
};

// The console of this engine: there is none, so it answers every query with
// false or empty text and does nothing.
class CInGameConsoleDefaultImpl : public IInGameConsole {
public:
    bool IsAvailable() override { return false; }
    void Shutdown() override {}
    void Update(float) override {}
    void SetHierarchy(std::shared_ptr<IHierarchy>) override {}
    bool IsActive() override { return false; }
    const std::string& GetLastText() override;
    std::string TakeCommand(bool) override { return std::string(); }
    bool OfferCharacter(int32_t) override { return false; }
    bool OfferKey(int32_t, int32_t) override { return false; }
};

// The current console. The default one lives from the static initialisation
// of this unit to the end of the process; the accessor answers it whenever
// no installed console is alive.
std::shared_ptr<IInGameConsole> GetInGameConsole();

// A developer console installs itself here and stays current while its
// owner keeps it alive (only a weak reference is kept); empty puts the
// default back. Main thread only, as every use of the console.
void SetInGameConsole(const std::shared_ptr<IInGameConsole>& console);

}  // namespace zk
