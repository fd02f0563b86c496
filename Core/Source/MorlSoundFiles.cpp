// The engine root's list of the sample files a sound script needs, for
// resource gathering.
#include "Core/Source/Morl.h"

#include "Core/Source/Audio/SoundManager.h"

namespace zk {

bool CMorl::GetSoundDependencies(const std::string& path, std::vector<std::string>& out, bool forDevice) {
    std::shared_ptr<CSoundManager> manager = GetSoundManager();
    if (!manager) return false;
    const size_t mark = path.find_last_of("./\\");
    const std::string extension = mark != std::string::npos && path[mark] == '.' ? path.substr(mark + 1) : "";
    if (extension != "snd") return false;
    manager->GatherSampleFiles(path, out, forDevice);
    return true;
}

}  // namespace zk
