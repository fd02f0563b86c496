#pragma once
// CRenderWindow: the engine root's holder of one renderer window, an output
// the renderer draws into for a window of the platform (the game's main
// window or another one). The root's render-window factory makes these and
// keeps the ones that initialised (IRootHostWindow::CreateRenderWindow).

#include <cstdint>
#include <memory>

namespace zk {

class IGfxRenderWindow;

class CRenderWindow {
public:
    CRenderWindow() = default;
    virtual ~CRenderWindow() = default;
    CRenderWindow(const CRenderWindow&) = delete;
    CRenderWindow& operator=(const CRenderWindow&) = delete;

    // Asks the running root's renderer for a new window and initialises it
    // with the platform's window value (its meaning belongs to the renderer
    // and the host; 0 is the renderer's main window). True when the window
    // initialised and has a device output; otherwise false and nothing is
    // kept. No renderer: false. Reports failures only through the result.
    bool Initialize(uintptr_t windowValue);

    // Empty until initialised.
    const std::shared_ptr<IGfxRenderWindow>& GetGfxWindow() const { return m_Window; }

private:
    std::shared_ptr<IGfxRenderWindow> m_Window;
};

}  // namespace zk
