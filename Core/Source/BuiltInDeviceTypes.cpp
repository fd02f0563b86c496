// The built-in device profiles: one row per device the engine was prepared
// for, with its display modes and its settings text (key=value pairs
// separated by ";"; padding around keys and values is insignificant).
#include "Core/Source/DeviceTypeInfo.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace zk {
namespace {

const char* const kSettings1 =
    "AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.0; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=0:0; "
    "Dictionaries=text.xml,text_CreditsMiddleware.xml; DPI=96.0";
const char* const kSettings2 =
    "AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.0; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=0:0; "
    "Dictionaries=text.xml; DPI=96.0";
const char* const kSettings3 =
    "LowResourcesResolution                   = 480:320; AtlasDownscaleFactor.SceneType(Location) = 0.63; "
    "AtlasDownscaleFactor.SceneType(HO)       = 0.63; AtlasDownscaleFactor.SceneType(Cutscene) = 0.42; "
    "AtlasDownscaleFactor.SceneType(Minigame) = 0.63; AtlasDownscaleFactor.SceneType(Diary)    = 0.5; "
    "AtlasDownscaleFactor.SceneType(Zoom)     = 0.5; AtlasDownscaleFactor.SceneType(Mainmenu) = 0.42; "
    "AtlasDownscaleFactor.SceneType(Dialog)   = 0.63; MaxZoomFactor.SceneType(Location)        = 2.0; "
    "MaxZoomFactor.SceneType(HO)              = 2.0; MaxZoomFactor.SceneType(Cutscene)        = 1.0; "
    "MaxZoomFactor.SceneType(Minigame)        = 1.0; MaxZoomFactor.SceneType(Diary)           = 1.0; "
    "MaxZoomFactor.SceneType(Zoom)            = 1.0; MaxZoomFactor.SceneType(Mainmenu)        = 1.0; "
    "MaxZoomFactor.SceneType(Dialog)          = 1.0; DragOffset                               = -40:-50; Dictionaries  "
    "                           = text.xml,text_ios.xml; DPI                                      = 163.0; "
    "MaxVideoSize                             = 512:512;";
const char* const kSettings4 =
    "AtlasDownscaleFactor.SceneType(Location) = 1.0; AtlasDownscaleFactor.SceneType(HO)       = 1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene) = 0.84; AtlasDownscaleFactor.SceneType(Minigame) = 1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)    = 0.84; AtlasDownscaleFactor.SceneType(Zoom)     = 1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu) = 0.84; AtlasDownscaleFactor.SceneType(Dialog)   = 1.0; "
    "MaxZoomFactor.SceneType(Location)        = 2.0; MaxZoomFactor.SceneType(HO)              = 2.0; "
    "MaxZoomFactor.SceneType(Cutscene)        = 1.0; MaxZoomFactor.SceneType(Minigame)        = 1.0; "
    "MaxZoomFactor.SceneType(Diary)           = 1.0; MaxZoomFactor.SceneType(Zoom)            = 1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)        = 1.0; MaxZoomFactor.SceneType(Dialog)          = 1.0; DragOffset        "
    "                       = -80:-100; Dictionaries                             = text.xml,text_ios.xml; DPI          "
    "                            = 326.0; MaxVideoSize                             = 512:512;";
const char* const kSettings5 =
    "LowResourcesResolution=0:0; AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.8; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=-35:-35; "
    "Dictionaries=text.xml,text_ios.xml; DPI=132.0; MaxVideoSize=512:512;";
const char* const kSettings6 =
    "LowResourcesResolution=0:0; AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.8; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=-70:-70; "
    "Dictionaries=text.xml,text_ios.xml; DPI=264.0; MaxVideoSize=512:512;";
const char* const kSettings7 =
    "LowResourcesResolution=0:0; AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.8; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=-35:-35; "
    "Dictionaries=text.xml,text_ios.xml,text_metro.xml; DPI=149.0; MaxVideoSize=1024:1024;";
const char* const kSettings8 =
    "DragOffset=-40:-40; Dictionaries=text.xml,text_ios.xml; DPI=181.0; MaxVideoSize=512:512;";
const char* const kSettings9 =
    "DragOffset=-65:-65; Dictionaries=text.xml,text_ios.xml; DPI=233.0; MaxVideoSize=512:512;";
const char* const kSettings10 =
    "DragOffset=-80:-80; Dictionaries=text.xml,text_ios.xml; DPI=285.0; MaxVideoSize=512:512;";
const char* const kSettings11 =
    "DragOffset=-40:-40; Dictionaries=text.xml,text_ios.xml; DPI=169.0; MaxVideoSize=512:512;";
const char* const kSettings12 =
    "DragOffset=-60:-60; Dictionaries=text.xml,text_ios.xml; DPI=149.0; MaxVideoSize=512:512;";
const char* const kSettings13 = "DragOffset=-40:-40; Dictionaries=text.xml; DPI=233.0; MaxVideoSize=512:512;";
const char* const kSettings14 = "DragOffset=-70:-70; Dictionaries=text.xml; DPI=332.0; MaxVideoSize=512:512;";
const char* const kSettings15 = "DragOffset=-50:-50; Dictionaries=text.xml; DPI=170.0; MaxVideoSize=512:512;";
const char* const kSettings16 =
    "AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.0; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=0:0; "
    "Dictionaries=text.xml; DPI=96.0; HD=1; SDDevice=windows";
const char* const kSettings17 =
    "AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.0; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=0:0; "
    "Dictionaries=text.xml; DPI=96.0; HD=1; SDDevice=macosx";
const char* const kSettings18 = "DragOffset=-70:-70; Dictionaries=text.xml; DPI=356.0; MaxVideoSize=512:512;";
const char* const kSettings19 = "DragOffset=-70:-70; Dictionaries=text.xml; DPI=330.0";
const char* const kSettings20 = "DragOffset=-70:-70; Dictionaries=text.xml; DPI=306.0; MaxVideoSize=512:512;";
const char* const kSettings21 =
    "AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.0; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=0:0; "
    "Dictionaries=text.xml; DPI=96.0; HD=1; SDDevice=linux";
const char* const kSettings22 =
    "DragOffset=-80:-80; Dictionaries=text.xml,text_ios.xml; DPI=216.0; MaxVideoSize=512:512;";
const char* const kSettings23 =
    "AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.0; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=0:0; "
    "Dictionaries=text.xml; DPI=96.0; HD=1";
const char* const kSettings24 =
    "DragOffset=-80:-100; Dictionaries=text.xml,text_ios.xml; DPI=326.0; MaxVideoSize=512:512;";
const char* const kSettings25 =
    "DragOffset=-80:-100; Dictionaries=text.xml,text_ios.xml; DPI=401.0; MaxVideoSize=512:512;";
const char* const kSettings26 =
    "LowResourcesResolution=0:0; AtlasDownscaleFactor.SceneType(Location)=1.0; AtlasDownscaleFactor.SceneType(HO)=1.0; "
    "AtlasDownscaleFactor.SceneType(Cutscene)=1.0; AtlasDownscaleFactor.SceneType(Minigame)=1.0; "
    "AtlasDownscaleFactor.SceneType(Diary)=1.0; AtlasDownscaleFactor.SceneType(Zoom)=1.0; "
    "AtlasDownscaleFactor.SceneType(Mainmenu)=1.0; AtlasDownscaleFactor.SceneType(Dialog)=1.0; "
    "MaxZoomFactor.SceneType(Location)=1.0; MaxZoomFactor.SceneType(HO)=1.8; MaxZoomFactor.SceneType(Cutscene)=1.0; "
    "MaxZoomFactor.SceneType(Minigame)=1.0; MaxZoomFactor.SceneType(Diary)=1.0; MaxZoomFactor.SceneType(Zoom)=1.0; "
    "MaxZoomFactor.SceneType(Mainmenu)=1.0; MaxZoomFactor.SceneType(Dialog)=1.0; DragOffset=-35:-35; "
    "Dictionaries=text.xml,text_ios.xml,text_metro.xml; DPI=149.0; MaxVideoSize=1024:1024; HD=1; SDDevice=metro;";
const char* const kSettings27 =
    "DragOffset=-70:-70; Dictionaries=text.xml,text_ios.xml; DPI=264.0; MaxVideoSize=512:512;";

struct SDeviceRow {
    int32_t id;
    const char* key;
    const char* displayName;
    int32_t platform;
    const char* modes;
    const char* settings;
};

const SDeviceRow kRows[] = {
    {1, "windows", "Windows", 0, "1024x768:1, 1280x768:1, 1366x768:1", kSettings1},
    {2, "macosx", "Mac OS X", 1, "1024x768:1, 1280x768:1", kSettings2},
    {3, "iphone", "iPhone", 2, "480x320:1", kSettings3},
    {4, "iphone4", "iPhone4", 2, "480x320:2", kSettings4},
    {5, "iphone4s", "iPhone4s", 2, "480x320:2", kSettings4},
    {6, "iphone5", "iPhone5", 2, "568x320:2", kSettings4},
    {7, "ipad", "iPad", 2, "1024x768:1", kSettings5},
    {8, "ipad2", "iPad2", 2, "1024x768:1", kSettings5},
    {9, "ipad3", "iPad3", 2, "1024x768:2", kSettings6},
    {14, "metro", "Metro", 4, "1024x768:1, 1280x768:1", kSettings7},
    {15, "Android_ETC_320p_Smartphone", "Android_ETC_320p_Smartphone", 3, "480x320:1", kSettings8},
    {16, "Android_ETC_480p_Smartphone", "Android_ETC_480p_Smartphone", 3, "800x480:1", kSettings9},
    {17, "Android_ETC_720p_Smartphone", "Android_ETC_720p_Smartphone", 3, "1280x720:1", kSettings10},
    {18, "Android_PVR_320p_Smartphone", "Android_PVR_320p_Smartphone", 3, "480x320:1", kSettings8},
    {19, "Android_PVR_480p_Smartphone", "Android_PVR_480p_Smartphone", 3, "800x480:1", kSettings9},
    {20, "Android_PVR_720p_Smartphone", "Android_PVR_720p_Smartphone", 3, "1280x720:1", kSettings10},
    {21, "Android_DDS_320p_Smartphone", "Android_DDS_320p_Smartphone", 3, "480x320:1", kSettings8},
    {22, "Android_DDS_480p_Smartphone", "Android_DDS_480p_Smartphone", 3, "800x480:1", kSettings9},
    {23, "Android_DDS_720p_Smartphone", "Android_DDS_720p_Smartphone", 3, "1280x720:1", kSettings10},
    {24, "Android_ETC_480p_Tablet", "Android_ETC_480p_Tablet", 3, "800x480:1", kSettings11},
    {25, "Android_ETC_720p_Tablet", "Android_ETC_720p_Tablet", 3, "1200x800:1", kSettings12},
    {26, "Android_PVR_480p_Tablet", "Android_PVR_480p_Tablet", 3, "800x480:1", kSettings11},
    {27, "Android_PVR_720p_Tablet", "Android_PVR_720p_Tablet", 3, "1200x800:1", kSettings12},
    {28, "Android_DDS_480p_Tablet", "Android_DDS_480p_Tablet", 3, "800x480:1", kSettings11},
    {29, "Android_DDS_720p_Tablet", "Android_DDS_720p_Tablet", 3, "1200x800:1", kSettings12},
    {37, "phone8_480p", "Windows Phone 8", 5, "800x480:1", kSettings13},
    {38, "phone8_720p", "Windows Phone 8", 5, "1280x768:1", kSettings14},
    {39, "blackberry_playbook", "BlackBerry PlayBook", 6, "1024x600:1", kSettings15},
    {40, "windows_900p", "Windows 900p", 0, "1024x768:1, 1280x768:1, 1366x768:1", kSettings16},
    {41, "windows_1080p", "Windows 1080p", 0, "1024x768:1, 1280x768:1, 1366x768:1", kSettings16},
    {42, "macosx_900p", "Mac OS X 900p", 1, "1024x768:1, 1280x768:1, 1366x768:1", kSettings17},
    {43, "macosx_1080p", "Mac OS X 1080p", 1, "1024x768:1, 1280x768:1, 1366x768:1", kSettings17},
    {44, "blackberry_z10", "BlackBerry Z10", 6, "1280x768:1", kSettings18},
    {45, "blackberry_q10", "BlackBerry Q10", 6, "720x720:1", kSettings19},
    {46, "Tizen_ETC_720p_Smartphone", "Tizen RD-PQ", 7, "1280x720:1", kSettings20},
    {47, "linux", "Linux", 8, "1024x768:1, 1280x768:1, 1366x768:1", kSettings2},
    {48, "linux_900p", "Linux 900p", 8, "1024x768:1, 1280x768:1, 1366x768:1", kSettings21},
    {49, "linux_1080p", "Linux 1080p", 8, "1024x768:1, 1280x768:1, 1366x768:1", kSettings21},
    {50, "Android_ETC_1080p_Tablet", "Android_ETC_1080p_Tablet", 3, "1920x1080:1", kSettings22},
    {51, "Android_PVR_1080p_Tablet", "Android_PVR_1080p_Tablet", 3, "1920x1080:1", kSettings22},
    {52, "Android_DDS_1080p_Tablet", "Android_DDS_1080p_Tablet", 3, "1920x1080:1", kSettings22},
    {53, "durango_1080p", "Durango 1080p", 9, "1920x1080:1", kSettings23},
    {54, "iphone6", "iPhone6", 2, "667x375:2", kSettings24},
    {55, "iphone6+", "iPhone6+", 2, "640x360:3", kSettings25},
    {56, "metro_1080p", "Metro 1080p", 4, "1920x1080:1", kSettings26},
    {62, "ipad_pro", "iPadPro", 2, "1366x1024:2", kSettings27},
};

std::vector<std::shared_ptr<IDeviceTypeInfo>> BuildDeviceTypes() {
    std::vector<std::shared_ptr<IDeviceTypeInfo>> devices;
    for (const SDeviceRow& row : kRows) {
        std::vector<SDisplayMode> modes;
        ParseDisplayModes(row.modes, modes);
        std::shared_ptr<IDeviceTypeInfo> device =
            CreateDeviceTypeInfo(row.id, row.key, row.displayName, modes, row.platform);
        std::vector<std::string> pairs;
        Tokenize(row.settings, pairs, ";", true, true);
        for (const std::string& pair : pairs) {
            const size_t equals = pair.find('=');
            device->SetValue(Trim(pair.substr(0, equals)).c_str(), Trim(pair.substr(equals + 1)).c_str());
        }
        devices.push_back(device);
    }
    return devices;
}

}  // namespace

const std::vector<std::shared_ptr<IDeviceTypeInfo>>& GetBuiltInDeviceTypes() {
    static const std::vector<std::shared_ptr<IDeviceTypeInfo>> devices = BuildDeviceTypes();
    return devices;
}

}  // namespace zk
