#pragma once
// What the options dialog changes, each looked up when needed: any of them
// may be missing (tools, start-up order, a process without audio, renderer
// or window), and a missing one turns its step into nothing.

#include <memory>

namespace zk {

class CHierarchyObject;
class CMusicManager;
class CProfileManager;
class CSoundManager;
class ICursor;
class IGfxRenderer;
class IHost;
class IMorl;
class IProfile;

namespace optionsdialog {

// The object's engine root, else the process's.
IMorl* RootOf(const CHierarchyObject& object);
std::shared_ptr<CMusicManager> Music(IMorl* root);
std::shared_ptr<CSoundManager> Sounds(IMorl* root);
std::shared_ptr<IGfxRenderer> Renderer(IMorl* root);
std::shared_ptr<ICursor> Cursor(IMorl* root);
IHost* Host(IMorl* root);
std::shared_ptr<CProfileManager> Profiles();

}  // namespace optionsdialog
}  // namespace zk
