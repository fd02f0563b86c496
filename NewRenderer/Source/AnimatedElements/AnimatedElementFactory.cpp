// Which animated element a texture name makes: a stop-motion panel for an
// animated-image description, else a movie panel over the decoder of the
// first movie file that exists beside the name.

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"
#include "NewRenderer/Source/AnimatedElements/GfxMoviePanel.h"
#include "NewRenderer/Source/AnimatedElements/GfxStopMotionPanel.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Helpers/MovieDecoder.h"

namespace zk {

std::shared_ptr<CGfxAnimatedElement> CGfxAnimatedElement::TryCreate(const std::string& name, IGfxRenderer* renderer) {
    if (auto stopMotion = TryCreateStopMotion(name, renderer)) return stopMotion;
    return TryCreateMovie(name);
}

std::shared_ptr<CGfxAnimatedElement> CGfxAnimatedElement::TryCreateStopMotion(const std::string& name,
                                                                              IGfxRenderer* renderer) {
    if (name.find(".morlimage") == std::string::npos) return nullptr;
    auto panel = std::make_shared<CGfxStopMotionPanel>(renderer);
    if (!panel->Create(name)) return nullptr;
    panel->OnCreated();
    return panel;
}

std::shared_ptr<CGfxAnimatedElement> CGfxAnimatedElement::TryCreateMovie(const std::string& name) {
    bool movie = false;
    for (const char* extension : {".webm", ".ogv", ".mp4", ".bink", ".avi"})
        if (name.find(extension) != std::string::npos) movie = true;
    if (!movie) return nullptr;
    const size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    auto files = CGfxFileSystem::GetInstance();
    auto exists = [&files](const std::string& path) { return files ? files->FileExists(path) : true; };

    std::shared_ptr<CGfxMoviePanel> panel;
    std::string path;
    if (exists(base + ".webm")) {
        path = base + ".webm";
        panel = std::make_shared<CGfxMoviePanel>(CreateWebmDecoder());
    } else if (exists(base + ".ogv")) {
        path = base + ".ogv";
        panel = std::make_shared<CGfxMoviePanel>(CreateOggDecoder());
    } else if (exists(base + ".bink")) {
        path = base + ".bink";
        panel = std::make_shared<CGfxMoviePanel>(nullptr);
    }
    if (!panel || !panel->Create(path)) return nullptr;
    panel->OnCreated();
    return panel;
}

}  // namespace zk
