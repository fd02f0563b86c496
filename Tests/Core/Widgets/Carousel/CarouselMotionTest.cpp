// Classes: CCwRecordAction
// The carousel in motion on maps loaded back from a temporary game folder,
// run by the hierarchy's own updates: switches with their smoothstep,
// flings from real drag timing, snap reports through the "OnElementSnap"
// event, automatic scrolling, the starting animation fired by its action,
// clicks on side cards, and element links reaching a recording opener on
// PATH (web links only).

#include "Tests/Core/Widgets/Carousel/CarouselWorld.h"

#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/JSON/PicoJson.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/InvokeRotor2StartingAnimAction.h"
#include "Core/Source/Widgets/RemoteFileService.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/QuietFeaturePack.h"
#include "Tests/Support/FakeOpener.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace carouseltest {

std::vector<std::string>& CwJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// An event-list action that notes its name when fired.
class CCwRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CCwRecordAction)
protected:
    bool DoFireAction() override {
        CwJournal().push_back(GetName());
        return true;
    }
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCwRecordAction, CActionLogic, 0)

namespace {

using zk::TestSupport::LogCapture;

class CarouselMotionTest : public CarouselWorld {
protected:
    // Four elements on eight slots, with the recording actions on both
    // events and a starting-animation action aimed at the carousel.
    std::shared_ptr<CRotor2> LoadRing(const std::vector<std::pair<std::string, std::string>>& fields,
                                      const std::string& extra = "") {
        ground.folder.Write("elements.json", CarouselElements(4, extra));
        ground.folder.Write("images.json", CarouselImages(4));
        ground.files->Rescan(nullptr);
        std::shared_ptr<CHierarchy> built = ZarnelTest::MakeHierarchy("carousel-motion");
        maps.push_back(built);
        HierarchyObjectPtr made = Add(*built, "CRotor2", "Carousel", nullptr, {100, 100}, 400, 300);
        CHierarchyObject* carousel = CHierarchyObject::From(made);
        CwSetField(*carousel, "Default Descriptor", "elements.json");
        CwSetField(*carousel, "Images Descriptor", "images.json");
        for (const auto& [field, text] : fields) CwSetField(*carousel, field, text);
        built->CreateObject("CCwRecordAction", "OnElementSnap_1", made);
        built->CreateObject("CCwRecordAction", "OnSideTileClicked_1", made);
        HierarchyObjectPtr action = built->CreateObject("CInvokeRotor2StartingAnimAction", "Start", built->GetRoot());
        CwSetField(*CHierarchyObject::From(action), "Target Rotor", MORL_GUID::ToString(*made->GetGuid()));
        CwSetField(*CHierarchyObject::From(action), "Move Time", "0.4");
        CwSetField(*CHierarchyObject::From(action), "Delay Time", "0.2");
        loaded = WriteAndLoad(built, "motion.morlmap");
        CwJournal().clear();
        return Find<CRotor2>(loaded, "Carousel");
    }
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) loaded->Update(step);
    }
    size_t Snaps() const { return size_t(std::count(CwJournal().begin(), CwJournal().end(), "OnElementSnap_1")); }
};

TEST_F(CarouselMotionTest, SwitchFollowsSmoothstepAndWrapsTheShortWay) {
    std::shared_ptr<CRotor2> carousel = LoadRing({{"Auto Scroll Enabled", "0"}});
    ASSERT_TRUE(carousel);
    carousel->OnClickNext();
    EXPECT_FLOAT_EQ(carousel->GetAnimationDuration(), 0.3f);
    Run(0.15f);
    EXPECT_NEAR(carousel->GetCurrentPosition(), 0.5f, 1e-4);
    Run(0.2f);
    EXPECT_FALSE(carousel->IsAnimating());
    EXPECT_FLOAT_EQ(carousel->GetCurrentPosition(), 1.0f);
    // Three slots in 0.9 s, half the way at half the time.
    ASSERT_TRUE(carousel->SwitchToElement(4));
    EXPECT_NEAR(carousel->GetAnimationDuration(), 0.9f, 1e-5);
    Run(0.45f);
    EXPECT_NEAR(carousel->GetCurrentPosition(), 2.5f, 1e-3);
    Run(0.5f);
    // From 7 the next slot, 0, is one step ahead; the position wraps to 0.
    carousel->SetCurrentPosition(7.0f);
    carousel->OnClickNext();
    EXPECT_FLOAT_EQ(carousel->GetAnimationTarget(), 8.0f);
    Run(0.35f);
    EXPECT_FLOAT_EQ(carousel->GetCurrentPosition(), 0.0f);
}

TEST_F(CarouselMotionTest, SnapIsReportedOnceNearASlotAndAgainOnlyAfterMovingAway) {
    std::shared_ptr<CRotor2> carousel = LoadRing({{"Auto Scroll Enabled", "0"}});
    ASSERT_TRUE(carousel);
    carousel->SetCurrentPosition(2.5f);
    CwJournal().clear();
    carousel->SetCurrentPosition(2.9f);
    EXPECT_EQ(Snaps(), 0u);
    carousel->SetCurrentPosition(2.96f);
    EXPECT_EQ(Snaps(), 1u);
    EXPECT_FLOAT_EQ(carousel->GetLastSnap(), 3.0f);
    carousel->SetCurrentPosition(2.98f);
    carousel->SetCurrentPosition(3.0f);
    EXPECT_EQ(Snaps(), 1u);
    carousel->SetCurrentPosition(2.92f);  // 0.08 away: still the same report
    EXPECT_FLOAT_EQ(carousel->GetLastSnap(), 3.0f);
    carousel->SetCurrentPosition(2.88f);  // more than 0.1 away: forgotten
    EXPECT_FLOAT_EQ(carousel->GetLastSnap(), -1.0f);
    carousel->SetCurrentPosition(2.97f);
    EXPECT_EQ(Snaps(), 2u);
}

// A drag from x 500 that moves by the distance a pointer at the speed
// covers in the real time between start and update (the carousel times
// drags by the kernel's millisecond clock).
void CwDragAtSpeed(CRotor2& carousel, float speed) {
    SDragGestureEventInfo drag;
    drag.Position = vec2{500, 250};
    const uint32_t start = GetTickTime();
    carousel.DragStart(&drag);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    const uint32_t now = GetTickTime();
    drag.Position.x = 500.0f + speed * float(now - start) / 1000.0f;
    drag.Delta = vec2{0, 0};
    carousel.DragUpdate(&drag);
    carousel.DragEnd(&drag);
}

TEST_F(CarouselMotionTest, FastReleaseFlingsTwoSlotsSlowOneSnapsBack) {
    std::shared_ptr<CRotor2> carousel = LoadRing({{"Auto Scroll Enabled", "0"}});
    ASSERT_TRUE(carousel);
    CwDragAtSpeed(*carousel, -5000.0f);
    ASSERT_TRUE(carousel->IsAnimating());
    EXPECT_EQ(carousel->GetAnimationMode(), 2);
    EXPECT_FLOAT_EQ(carousel->GetAnimationTarget(), 2.0f);
    EXPECT_NEAR(carousel->GetAnimationDuration(), 0.6f, 1e-5);
    Run(0.3f);
    // Sine ease-out: sin(π/4) of the way at half the time.
    EXPECT_NEAR(carousel->GetCurrentPosition(), 2.0f * std::sin(M_PI / 4), 1e-3);
    Run(0.35f);
    EXPECT_FLOAT_EQ(carousel->GetCurrentPosition(), 2.0f);
    CwDragAtSpeed(*carousel, -1900.0f);
    EXPECT_EQ(carousel->GetAnimationMode(), 0);
    EXPECT_FLOAT_EQ(carousel->GetAnimationTarget(), 2.0f);
}

TEST_F(CarouselMotionTest, AutoScrollAdvancesEveryFiveSecondsOfIdleTime) {
    std::shared_ptr<CRotor2> carousel = LoadRing({});
    ASSERT_TRUE(carousel);
    Run(4.9f, 0.1f);
    EXPECT_FALSE(carousel->IsAnimating());
    Run(0.2f, 0.1f);
    EXPECT_TRUE(carousel->IsAnimating());
    Run(0.5f, 0.1f);
    EXPECT_FLOAT_EQ(carousel->GetCurrentPosition(), 1.0f);
    Run(4.3f, 0.1f);
    EXPECT_FLOAT_EQ(carousel->GetCurrentPosition(), 1.0f);
    Run(0.8f, 0.1f);
    EXPECT_FLOAT_EQ(carousel->GetCurrentPosition(), 2.0f);
}

TEST_F(CarouselMotionTest, StartingAnimationIsFiredByItsActionFromTheMap) {
    std::shared_ptr<CRotor2> carousel = LoadRing({{"Auto Scroll Enabled", "0"}});
    ASSERT_TRUE(carousel);
    auto action = Find<CInvokeRotor2StartingAnimAction>(loaded, "Start");
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(carousel->GetAnimationMode(), 1);
    // Every card within reach stacks in the centre at 40 % size.
    const matrix4& side = *carousel->GetSlots()[1].main->GetTransform();
    EXPECT_NEAR(CwCorner(side, 0.5f, 0.5f).x, 200.0f, 1e-3);
    EXPECT_NEAR(CwCorner(side, 1, 1).x - CwCorner(side, 0, 0).x, 40.0f, 1e-3);
    Run(0.2f);  // the delay holds the stack
    EXPECT_NEAR(CwCorner(*carousel->GetSlots()[1].main->GetTransform(), 0.5f, 0.5f).x, 200.0f, 1e-3);
    Run(0.45f);
    EXPECT_FALSE(carousel->IsAnimating());
    EXPECT_GT(CwCorner(*carousel->GetSlots()[1].main->GetTransform(), 0.5f, 0.5f).x, 240.0f);
}

TEST_F(CarouselMotionTest, ClickOnASideCardSwitchesAndReports) {
    std::shared_ptr<CRotor2> carousel = LoadRing({{"Auto Scroll Enabled", "0"}, {"Inactive Elements Rows", "1"}});
    ASSERT_TRUE(carousel);
    ASSERT_EQ(carousel->GetSlots().size(), 8u);
    // Two rows out is beyond reach with one row.
    size_t hit = 0;
    const vec2* far = carousel->GetSlots()[2].quad;
    // Its outer edge lies clear of the nearer card.
    EXPECT_FALSE(carousel->HitTestElements(vec2{far[1].x - 1.0f, (far[1].y + far[3].y) * 0.5f}, hit));
    const vec2* q = carousel->GetSlots()[1].quad;
    const vec2 inside{(q[0].x + q[3].x) * 0.5f, (q[0].y + q[3].y) * 0.5f + 1.0f};
    carousel->MouseClick(0, carousel->LocalToGlobal(inside, true));
    EXPECT_EQ(CwJournal(), std::vector<std::string>{"OnSideTileClicked_1"});
    EXPECT_FLOAT_EQ(carousel->GetAnimationTarget(), 1.0f);
    // A right button press is not a click on the ring.
    CwJournal().clear();
    carousel->MouseClick(1, carousel->LocalToGlobal(inside, true));
    EXPECT_TRUE(CwJournal().empty());
}

TEST_F(CarouselMotionTest, WebLinksReachTheOpenerOtherLinksAreRefused) {
    ZarnelTest::FakeOpener opener;
    {
        std::shared_ptr<CRotor2> carousel = LoadRing({{"Auto Scroll Enabled", "0"}});
        ASSERT_TRUE(carousel);
        carousel->OnClickElementButton();
        EXPECT_EQ(opener.WaitForCalls(1), (std::vector<std::vector<std::string>>{{"https://example.org/0"}}));
    }
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)"}) {
        SCOPED_TRACE(link);
        const std::string json =
            std::string("{\"content\":{\"maxVisible\":1,\"elements\":[{\"id\":\"e0\",\"link\":\"") + link + "\"}]}}";
        ground.folder.Write("elements.json", json);
        ground.folder.Write("images.json", CarouselImages(1));
        std::shared_ptr<CRotor2> carousel = LoadCarousel({});
        ASSERT_TRUE(carousel);
        LogCapture log;
        carousel->OnClickElementButton();
        EXPECT_TRUE(log.Has('w', std::string("Carousel carousel.morlmap.Carousel: link \"") + link +
                                     "\" is not a web address, not opened"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(opener.Calls().size(), 1u);
    }
}

// A ring whose current element is shown by two labels and a button with a
// label of its own; the third element has no link.
class CarouselWidgetsTest : public CarouselWorld {
protected:
    std::shared_ptr<CRotor2> LoadWithWidgets() {
        ground.folder.Write(
            "elements.json",
            R"({"content":{"maxVisible":3,"elements":[)"
            R"({"id":"e0","link":"https://example.org/0","locale":{"en":{"title":"T0","subtitle":"S0"}}},)"
            R"({"id":"e1","link":"https://example.org/1","locale":{"en":{"title":"T1","subtitle":"S1"}}},)"
            R"({"id":"e2","locale":{"en":{"title":"T2","subtitle":"S2"}}}]}})");
        ground.folder.Write("images.json", CarouselImages(3));
        ground.files->Rescan(nullptr);
        std::shared_ptr<CHierarchy> built = ZarnelTest::MakeHierarchy("carousel-widgets");
        maps.push_back(built);
        HierarchyObjectPtr title = Add(*built, "CDynamicLabel", "Title", nullptr, {100, 20}, 200, 30);
        HierarchyObjectPtr subtitle = Add(*built, "CDynamicLabel", "Subtitle", nullptr, {100, 50}, 200, 30);
        HierarchyObjectPtr button = Add(*built, "CPanel", "Button", nullptr, {100, 420}, 100, 40);
        HierarchyObjectPtr caption = Add(*built, "CDynamicLabel", "ButtonCaption", nullptr, {100, 470}, 100, 40);
        HierarchyObjectPtr made = Add(*built, "CRotor2", "Carousel", nullptr, {100, 100}, 400, 300);
        CHierarchyObject* carousel = CHierarchyObject::From(made);
        const std::pair<const char*, HierarchyObjectPtr> links[] = {{"Title Label", title},
                                                                    {"Subtitle Label", subtitle},
                                                                    {"Element Widget", button},
                                                                    {"Element Widget Label", caption}};
        for (const auto& [field, object] : links) CwSetField(*carousel, field, MORL_GUID::ToString(*object->GetGuid()));
        for (const auto& [field, text] :
             std::vector<std::pair<std::string, std::string>>{{"Default Descriptor", "elements.json"},
                                                              {"Images Descriptor", "images.json"},
                                                              {"Auto Scroll Enabled", "0"},
                                                              {"Over Image", "tag_sale.png"},
                                                              {"Element Button Fade Time", "0.2"},
                                                              {"Button Text", "Get it"}})
            CwSetField(*carousel, field, text);
        loaded = WriteAndLoad(built, "widgets.morlmap");
        return Find<CRotor2>(loaded, "Carousel");
    }
    template <class T>
    std::shared_ptr<T> Named(const std::string& name) {
        return Find<T>(loaded, name);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) loaded->Update(0.05f);
    }
};

TEST_F(CarouselWidgetsTest, LabelsAndButtonFadeOutWhileTheRingMovesAndBackForTheNewElement) {
    std::shared_ptr<CRotor2> carousel = LoadWithWidgets();
    ASSERT_TRUE(carousel);
    auto title = Named<CBaseLabel>("Title");
    auto subtitle = Named<CBaseLabel>("Subtitle");
    auto button = Named<CWidget>("Button");
    auto caption = Named<CBaseLabel>("ButtonCaption");
    ASSERT_TRUE(title && subtitle && button && caption);
    Run(0.5f);
    EXPECT_EQ(title->GetCaption(), "T0");
    EXPECT_EQ(subtitle->GetCaption(), "S0");
    EXPECT_EQ(caption->GetCaption(), "Get it");
    EXPECT_TRUE(title->IsVisible() && subtitle->IsVisible() && button->IsVisible());
    // While the ring turns the labels and the button fade out over the fade
    // time; once it stands they fade in showing the new element.
    ASSERT_TRUE(carousel->SwitchToElement(1));
    EXPECT_TRUE(title->IsFading() && button->IsFading());
    Run(0.25f);
    EXPECT_FALSE(title->IsVisible());
    EXPECT_FALSE(subtitle->IsVisible());
    EXPECT_FALSE(button->IsVisible());
    Run(0.5f);
    EXPECT_EQ(title->GetCaption(), "T1");
    EXPECT_EQ(subtitle->GetCaption(), "S1");
    EXPECT_TRUE(title->IsVisible() && subtitle->IsVisible() && button->IsVisible());
    // An element without a link keeps the button hidden.
    ASSERT_TRUE(carousel->SwitchToElement(2));
    Run(1.0f);
    EXPECT_EQ(title->GetCaption(), "T2");
    EXPECT_TRUE(title->IsVisible());
    EXPECT_FALSE(button->IsVisible());
}

// The pointer moved through the engine's input: over the centre card its
// over picture shows, off the ring it hides again.
TEST_F(CarouselWidgetsTest, HoverFollowsThePointerThroughTheInput) {
    std::shared_ptr<CRotor2> carousel = LoadWithWidgets();
    ASSERT_TRUE(carousel);
    std::shared_ptr<CNewInput> input = CNewInput::Create();
    SetInput(input);
    auto move = [&](const vec2& point) {
        input->GetLowLevelInput()->MouseMove(point, 0);
        input->ProcessQueuedEvents(loaded);
        loaded->Update(0.02f);
    };
    const SRotor2Slot& centre = carousel->GetSlots()[0];
    ASSERT_TRUE(centre.over);
    move(vec2{900, 700});
    EXPECT_FALSE(centre.over->IsVisible());
    // The centre card spans (150, 50)-(250, 250) of the carousel at (100, 100);
    // its middle lies on the diagonal, which belongs to neither triangle.
    move(vec2{280, 230});
    EXPECT_TRUE(centre.hovered);
    EXPECT_TRUE(centre.over->IsVisible());
    move(vec2{320, 270});
    EXPECT_TRUE(centre.over->IsVisible());
    move(vec2{900, 700});
    EXPECT_FALSE(centre.hovered);
    EXPECT_FALSE(centre.over->IsVisible());
    SetInput(nullptr);
}

TEST_F(CarouselMotionTest, RemoteDescriptorNeedsTheSaltSettingElseTheDefaultIsUsed) {
    ground.folder.Write("elements.json", CarouselElements(2));
    ground.folder.Write("images.json", CarouselImages(4));
    const std::string content = R"({"elements":[{"id":"e3"}],"maxVisible":1})";
    picojson::value parsed;
    ASSERT_TRUE(picojson::parse(parsed, content).empty());
    const std::string remote =
        "{\"checksum\":\"" + ComputeRotor2Checksum(parsed, kCarouselSalt) + "\",\"content\":" + content + "}";
    ground.folder.Write("remote.json", remote);
    LogCapture log;
    std::shared_ptr<CRotor2> carousel = LoadCarousel({{"Remote Descriptor", "remote.json"}});
    ASSERT_TRUE(carousel);
    EXPECT_TRUE(log.Has('e', "CRotor2::ParseSourceElements: Incorrect checksum in JSON! carousel.morlmap.Carousel"));
    EXPECT_TRUE(log.Has('m', "Remote data lenght: 0"));
    ASSERT_EQ(carousel->GetRecords().size(), 2u);
    ground.config->SetString(CRotor2::kChecksumSaltOption, kCarouselSalt);
    carousel = LoadCarousel({{"Remote Descriptor", "remote.json"}});
    ASSERT_TRUE(carousel);
    ASSERT_EQ(carousel->GetRecords().size(), 1u);
    EXPECT_EQ(carousel->GetRecords()[0].id, "e3");
}

}  // namespace
}  // namespace carouseltest

namespace carouseltest {
namespace {

// The feature pack's file cache as a feature pack would provide it: texts
// by key, and the requests it was asked for.
class CCwRemoteFiles : public IRemoteFileService {
public:
    std::string cached;
    std::vector<std::string> requests;
    std::function<void(bool, const std::string&)> onReceived;
    std::function<bool(const std::string&)> validate;
    bool Read(const std::string&, std::string& out, bool) override {
        out = cached;
        return !cached.empty();
    }
    void Request(const std::string& url, const std::string&, std::function<void(bool, const std::string&)> received,
                 std::function<bool(const std::string&)> check, int) override {
        requests.push_back(url);
        onReceived = std::move(received);
        validate = std::move(check);
    }
};

// A feature pack offering the two services the carousel asks for: the
// remote file cache and an event reporter noting the links it is given.
class CCwLinkReporter : public ZarnelTest::QuietEventReporter {
public:
    void ReportLinkOpened(const std::string& link) override { links.push_back(link); }
    std::vector<std::string> links;
};

class CCwPack : public ZarnelTest::QuietFeaturePack {
public:
    std::shared_ptr<IFeaturePackEventReporter> GetEventReporter() override { return reporter; }
    std::shared_ptr<IRemoteFileService> GetRemoteFileService() override { return files; }
    std::shared_ptr<CCwLinkReporter> reporter = std::make_shared<CCwLinkReporter>();
    std::shared_ptr<CCwRemoteFiles> files = std::make_shared<CCwRemoteFiles>();
};

class CarouselRemoteCacheTest : public CarouselWorld {
protected:
    CarouselRemoteCacheTest() { CMorl::Morl()->SetFeaturePack(pack); }
    ~CarouselRemoteCacheTest() override {
        CMorl::Morl()->SetFeaturePack(nullptr);
        SetJSONManager(nullptr);
        SetDeviceTypeInfo(nullptr);
    }
    // The game's identifiers as game.json gives them.
    void UseGameJson(const std::string& text) {
        ground.folder.Write("game.json", text);
        SetJSONManager(std::make_shared<CJSONManager>(ground.folder.Path("game.json")));
    }
    std::shared_ptr<CCwPack> pack = std::make_shared<CCwPack>();
};

TEST_F(CarouselRemoteCacheTest, ValidCachedCopyIsUsedAndABadOneFallsToTheDefault) {
    ground.folder.Write("elements.json", CarouselElements(2));
    ground.folder.Write("images.json", CarouselImages(4));
    ground.config->SetString(CRotor2::kChecksumSaltOption, kCarouselSalt);
    const std::shared_ptr<CCwRemoteFiles>& files = pack->files;
    const std::string content = R"({"elements":[{"id":"e3"}],"maxVisible":1})";
    picojson::value parsed;
    ASSERT_TRUE(picojson::parse(parsed, content).empty());
    files->cached =
        "{\"checksum\":\"" + ComputeRotor2Checksum(parsed, kCarouselSalt) + "\",\"content\":" + content + "}";
    LogCapture log;
    std::shared_ptr<CRotor2> carousel = LoadCarousel({});
    ASSERT_TRUE(carousel);
    ASSERT_EQ(carousel->GetRecords().size(), 1u);
    EXPECT_EQ(carousel->GetRecords()[0].id, "e3");
    EXPECT_TRUE(files->requests.empty());
    EXPECT_TRUE(log.Has('m', "Remote data lenght: " + std::to_string(files->cached.size())));
    // A cached copy signed with another salt is dropped; without a game
    // identifier no request goes out, and the shipped file is shown.
    files->cached = "{\"checksum\":\"00\",\"content\":" + content + "}";
    log.Clear();
    carousel = LoadCarousel({});
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->GetRecords().size(), 2u);
    EXPECT_TRUE(log.Has('e', "Game Id is empty!"));
    EXPECT_TRUE(log.Has('m', "Remote data lenght: 0"));
    EXPECT_TRUE(files->requests.empty());
}

// Without a cached copy the carousel asks for one: the game's identifiers
// go into the address percent-encoded, the mobile profiles name their own
// store, and what arrives is shown at the next entry into the location.
TEST_F(CarouselRemoteCacheTest, RequestAddressAndTheDescriptorThatArrivesLater) {
    ground.folder.Write("elements.json", CarouselElements(2));
    ground.folder.Write("images.json", CarouselImages(4));
    ground.config->SetString(CRotor2::kChecksumSaltOption, kCarouselSalt);
    ground.config->SetString(CRotor2::kServiceAddressOption, "https://promo.example");
    UseGameJson(R"({"XPROMO_NAME": "Lantern & Co", "STORE": "Web Store", "SALES_MODEL": "FULL"})");
    const std::string query = "https://promo.example/json/rotor?game=Lantern%20%26%20Co&store=";
    const std::pair<const char*, const char*> profiles[] = {
        {"", "Web%20Store"}, {"iphone4", "iPhone"}, {"ipad", "iPad"}, {"windows", "Web%20Store"}};
    for (const auto& [profile, store] : profiles) {
        SCOPED_TRACE(profile);
        SetDeviceTypeInfo(nullptr);
        for (const std::shared_ptr<IDeviceTypeInfo>& device : GetBuiltInDeviceTypes())
            if (std::string(device->GetName()) == profile) SetDeviceTypeInfo(device);
        pack->files->requests.clear();
        ASSERT_TRUE(LoadCarousel({}));
        ASSERT_EQ(pack->files->requests.size(), 1u);
        EXPECT_EQ(pack->files->requests[0], query + store + "&type=rotor&download=0&version=full");
    }
    std::shared_ptr<CRotor2> carousel = LoadCarousel({});
    ASSERT_TRUE(carousel && pack->files->onReceived && pack->files->validate);
    ASSERT_EQ(carousel->GetRecords().size(), 2u);
    const std::string content = R"({"elements":[{"id":"e3"}],"maxVisible":1})";
    picojson::value parsed;
    ASSERT_TRUE(picojson::parse(parsed, content).empty());
    const std::string fresh =
        "{\"checksum\":\"" + ComputeRotor2Checksum(parsed, kCarouselSalt) + "\",\"content\":" + content + "}";
    EXPECT_TRUE(pack->files->validate(fresh));
    EXPECT_FALSE(pack->files->validate("{\"checksum\":\"00\",\"content\":" + content + "}"));
    // A failed fetch changes nothing; a good one waits for the next entry.
    pack->files->onReceived(false, fresh);
    carousel->EnterLocation();
    EXPECT_EQ(carousel->GetRecords().size(), 2u);
    pack->files->onReceived(true, fresh);
    EXPECT_EQ(carousel->GetRecords().size(), 2u);
    carousel->EnterLocation();
    ASSERT_EQ(carousel->GetRecords().size(), 1u);
    EXPECT_EQ(carousel->GetRecords()[0].id, "e3");
}

// The element button opens the current card's web link: the game's window
// is minimised through the host, and the pack's reporter is told the link,
// also when it was refused or the card has none.
TEST_F(CarouselRemoteCacheTest, ElementButtonMinimisesTheWindowAndReportsTheLink) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("game", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ground.Host().SetWindow(window);
    IHost* previousHost = GetHost();
    SetHost(&ground.Host());
    ZarnelTest::FakeOpener opener;
    ground.folder.Write("images.json", CarouselImages(3));
    ground.folder.Write("elements.json",
                        R"({"content":{"maxVisible":3,"elements":[{"id":"e0","link":"https://example.org/0"},)"
                        R"({"id":"e1","link":"file:///etc/passwd"},{"id":"e2"}]}})");
    std::shared_ptr<CRotor2> carousel = LoadCarousel({{"Auto Scroll Enabled", "0"}});
    ASSERT_TRUE(carousel);
    const int before = ground.Host().GetWindowRequests();
    carousel->OnClickElementButton();
    EXPECT_EQ(opener.WaitForCalls(1), (std::vector<std::vector<std::string>>{{"https://example.org/0"}}));
    EXPECT_EQ(ground.Host().GetWindowRequests(), before + 1);
    for (int slot : {1, 2}) {
        carousel->SetCurrentPosition(static_cast<float>(slot));
        carousel->OnClickElementButton();
    }
    EXPECT_EQ(ground.Host().GetWindowRequests(), before + 1);
    EXPECT_EQ(pack->reporter->links, (std::vector<std::string>{"https://example.org/0", "file:///etc/passwd", ""}));
    SetHost(previousHost);
    ground.Host().SetWindow(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace carouseltest
