/*
 * Runs LevelPackManager against a loopback web server that hands out the baked bundles, or fails
 * in the way a test picks through `serving`. The fixture fills `hosted`, registers the handler,
 * starts the server and only then builds the scene. Handlers count requests on the server's
 * threads while the test steps frames in real time until some condition holds. Results are then
 * read from three places: each car's status in Prefs, the files in the data folder, and the number
 * of requests per name. The counts belong to the fixture, so they go on across a restart of the
 * game.
 */
#include "game/catalogue/LevelPackManager.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/platform/DataFiles.h"
#include "engine/platform/Installation.h"
#include "engine/platform/LoopbackServer.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/AssetBundleRefManager.h"
#include "game/catalogue/BundleNames.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view Bus = "ts_bus_002";
constexpr std::string_view SchoolBus = "ts_sbs_001";

/// Stands in for the garage and the level: keeps what it receives.
class CarReceiver : public Component, public GarageCarDownloads {
public:
    static void Describe(Type<CarReceiver>&) {}

    void InstantiateAssetBundleCar(Ref<Object> carTemplate) override { received.push_back(carTemplate); }
    // The static flag picks the garage or the in-game loader, so one receiver can serve both
    // paths.
    void InstantiateAssetBundleCarDependency(CarTemplateLoad request) override {
        Start(VeskGameConstants::isCacheingFromGarage ? LevelPackManager::LoadDependencyForGarage(request)
                                                      : LevelPackManager::LoadDependencyForInGame(request));
    }
    void ShowRedownloadCarPopup() override { ++popups; }
    void ShowDownloadProgress() override {}
    void DownloadNextCar() override { ++nextCars; }
    void ShowDownloadingPanel() override {}

    std::vector<Ref<Object>> received;
    int popups = 0;
    int nextCars = 0;

private:
    // Registered for both roles, so a car arrives here whichever side LevelPackManager reports to.
    // The pointers are static and outlive the component, which is why OnDestroy clears them;
    // otherwise the next run would start with dangling ones.
    void OnCreate() override {
        CarBundleReceivers::garage = this;
        CarBundleReceivers::level = this;
    }
    void OnDestroy() override {
        CarBundleReceivers::garage = nullptr;
        CarBundleReceivers::level = nullptr;
    }
};

// Slow and Stall lie on either side of the fixture's 0.5 s request limit: a 200 ms nap still
// succeeds, a 2 s nap times out. CutOff promises the full length but sends half of it. Rubbish is
// a successful answer whose body is not a bundle, so a check of the HTTP status alone would accept
// it.
enum class Serving { Whole, Slow, CutOff, Stall, NotFound, ServerError, Rubbish };

/// A content host that serves the baked bundles, or fails as told.
class LevelPackManagerTest : public SceneTest {
protected:
    LevelPackManagerTest() {
        for (const std::string name : {"Linux", "car_common", "ts_bus_002", "ts_sbs_001"}) {
            hosted[name] = *Resources::ReadBytes("bundles/" + name);
        }
        // The pattern captures what follows /cars/, so a request for /cars/ts_bus_002 is served as
        // "ts_bus_002".
        server.Server().Get("/cars/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request.matches[1], response);
        });
        server.Start();
        // Must be set before StartGame, because the bundle list is requested as soon as the game
        // runs.
        LevelPackManager::requestOptions = {.connectSeconds = 2, .totalSeconds = 0.5f};
        StartGame();
    }

    void Serve(const std::string& name, httplib::Response& response) {
        {
            // The lock ends with this block, before any nap, so a sleeping handler never holds up
            // the test thread in Requests. Counting comes first, which means a count rises when a
            // request arrives, not when it has been answered.
            std::lock_guard lock(counting);
            ++requests[name];
        }
        // `hosted` needs no lock: it is filled before the server starts, and the tests look up
        // only names it already holds, so operator[] inserts nothing.
        const auto found = hosted.find(name);
        // Read once, so that a request keeps one mode from start to end even if the test changes
        // `serving` meanwhile.
        const Serving now = serving;
        if (found == hosted.end() || now == Serving::NotFound) {
            response.status = 404;
        } else if (now == Serving::ServerError) {
            response.status = 500;
        } else if (now == Serving::Rubbish) {
            response.set_content("<html>this is no bundle</html>", "text/html");
        } else if (now == Serving::CutOff) {
            // Copied, and captured by value below, because the content provider runs after this
            // handler has returned.
            const std::string bytes = found->second;
            response.set_content_provider(bytes.size(), "application/octet-stream",
                                          [bytes](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write(bytes.data(), bytes.size() / 2);
                                              return false;
                                          });
        } else {
            if (now == Serving::Stall) server.Nap(2s);
            if (now == Serving::Slow) server.Nap(200ms);
            response.set_content(found->second, "application/octet-stream");
        }
    }

    int Requests(const std::string& name) {
        std::lock_guard lock(counting);
        // A name that was never requested gives 0, but the lookup also adds an entry for it, which
        // matters to a test that checks the size of `requests`.
        return requests[name];
    }

    // Used for the first run and after each restart. The type and the server's address have to be
    // in place before Build creates the components that need them.
    void StartGame() {
        Types().Add<CarReceiver>();
        Installation::Override("carBundles", server.Url("/cars/"));
        Build(
            "- {name: Catalogue, CarDynamicData: {}}\n- {name: Packs, LevelPackManager: {}}\n"
            "- {name: Garage, CarReceiver: {}}");
        // Waits for one request more than the previous run had seen. That only shows that the
        // request arrived, so the short StepFor afterwards gives the game frames in which to take
        // in the answer.
        ASSERT_TRUE(StepUntil([&] { return Requests("Linux") > manifestRequests; }));
        manifestRequests = Requests("Linux");
        StepFor(0.1f);
    }

    /// A new run on the same data folder: nothing of the old run stays open or in memory.
    void RestartGame() {
        // The open bundles and the manifest are held in static state, so they are dropped by hand.
        // If they stayed, a later load could succeed from memory and prove nothing about the files
        // on disk.
        AssetBundleRefManager::UnloadAll();
        LevelPackManager::m_AssetBundleManifest.reset();
        Restart();
        StartGame();
    }

    /// Runs frames in real time until `done`, for five seconds at most.
    bool StepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        // A condition that already holds costs no frame, and it is asked once more after the time
        // is up, so a success in the last frame still counts. `done` may therefore run many times
        // and should change nothing.
        while (!done() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
    // Built on StepUntil, so its five-second limit caps this wait too.
    void StepFor(float seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        StepUntil([&] { return std::chrono::steady_clock::now() >= end; });
    }

    LevelPackManager& Packs() { return *LevelPackManager::Instance; }
    CarReceiver& Receiver() { return The<CarReceiver>("Garage"); }
    static int Status(std::string_view car) { return Prefs::GetInt(std::string(car) + "_status"); }

    /// Starts the car's download and runs until its request has been answered.
    void Download(std::string_view car) {
        const int index = Packs().PackIndex(std::string(car));
        ASSERT_GE(index, 0) << car;
        // An answered request left from an earlier download would satisfy the wait below at once.
        Packs().wwwPack[index].reset();
        Packs().DownloadLoadBundleFromCacheInv(std::string(car), false);
        // IsDone alone is not enough: the status is also awaited, so that callers see the outcome
        // and not IS_DOWNLOADING. Success and failure both end the wait.
        ASSERT_TRUE(StepUntil([&] {
            return Packs().wwwPack[index] && Packs().wwwPack[index]->IsDone() &&
                   Status(car) != LevelPackManager::IS_DOWNLOADING;
        })) << car;
    }

    // Maps file names to contents, so that comparing two snapshots finds a lost, added or altered
    // file. The preference files are left out, as they are not part of what a download keeps.
    std::map<std::string, std::string> Kept() {
        std::map<std::string, std::string> files;
        for (const std::string& name : DataFiles::List()) {
            if (!name.starts_with("prefs.db")) files[name] = *DataFiles::Read(name);
        }
        return files;
    }

    std::map<std::string, std::string> hosted;
    std::atomic<Serving> serving = Serving::Whole;
    std::mutex counting;
    std::map<std::string, int> requests;
    int manifestRequests = 0;
    // Last, so that it stops before what its handlers use goes.
    LoopbackServer server;
};

TEST_F(LevelPackManagerTest, FetchesACarWithItsDependencyAndLoadsItAgainAfterARestart) {
    ASSERT_TRUE(Packs().isCarManifestLoaded);
    EXPECT_EQ(*DataFiles::Read("Linux.bytes"), hosted["Linux"]);

    Download(Bus);
    EXPECT_EQ(Status(Bus), LevelPackManager::IS_DOWNLOADED);
    EXPECT_EQ(*DataFiles::Read("car_common"), hosted["car_common"]);
    EXPECT_EQ(*DataFiles::Read("ts_bus_002"), hosted["ts_bus_002"]);
    EXPECT_EQ(Prefs::GetString("ts_bus_002_assetName"), "ts_bus_002_v1");
    EXPECT_EQ(Receiver().nextCars, 1);
    EXPECT_EQ(Receiver().tempCarCounter, 0);

    Packs().LoadBundle(std::string(Bus), false);
    ASSERT_EQ(Receiver().received.size(), 1u) << "a car on disk arrives within the call";
    EXPECT_EQ(Receiver().received[0]->Name(), Bus);
    EXPECT_EQ(Status(Bus), LevelPackManager::IS_LOADED_IN_MEMORY);

    // With the host refusing everything from here on, the car can only come from the data folder.
    // The request counts below confirm it: they span both runs and stay at 1.
    serving = Serving::NotFound;
    RestartGame();
    ASSERT_TRUE(Packs().isCarManifestLoaded) << "the kept bundle list serves while the host does not";
    Packs().LoadBundle(std::string(Bus), false);
    ASSERT_EQ(Receiver().received.size(), 1u);
    EXPECT_EQ(Requests("ts_bus_002"), 1);
    EXPECT_EQ(Requests("car_common"), 1);

    Build(R"(
- name: Street
  tag: Street
  MeshCollider:
    vertices: [[-500, 0, -500], [-500, 0, 500], [500, 0, 500], [500, 0, -500]]
    indices: [0, 1, 2, 0, 2, 3]
)",
          LoadMode::Additive);
    Object& bus = Receiver().received[0]->Instantiate();
    EXPECT_EQ(bus.Name(), "ts_bus_002(Clone)");
    ASSERT_TRUE(bus.FindChild("Body/Shell")) << "the bus itself, not a stand-in";
    EXPECT_EQ(bus.FindChild("Body/Shell")->Tag(), "Car");
    ASSERT_TRUE(bus.FindChild("Lamps/HighBeamLeft/Glow"));
    const Ref<MeshRenderer> headLamp = bus.FindChild("Lamps/HighBeamLeft/Glow")->Get<MeshRenderer>();
    ASSERT_TRUE(headLamp);
    EXPECT_EQ(headLamp->SharedMaterial("Glow"), Resources::Load<Material>("CarsPrefab/Common/materials/HeadLamp"))
        << "the lamps come from car_common";
    ASSERT_TRUE(bus.Get<VehicleControl>());
    VehicleControl& control = *bus.Get<VehicleControl>();
    // Lets the bus settle on the ground before its starting point is taken, so that the drop is
    // not part of the measured drive.
    StepSeconds(1.5f);
    const Vec3 parked = bus.Position();
    control.CarAccelForward(1);
    StepSeconds(4);
    EXPECT_GT(control.speed, 20) << "the downloaded bus drives";
    // The dot product counts only travel along the bus's own heading, so sliding sideways or
    // falling does not pass.
    EXPECT_GT(Dot(bus.Position() - parked, bus.Forward()), 10);
}

TEST_F(LevelPackManagerTest, AFailedDownloadLosesNothingAndCanBeTriedAgain) {
    Download(Bus);
    ASSERT_EQ(Status(Bus), LevelPackManager::IS_DOWNLOADED);
    const std::map<std::string, std::string> before = Kept();

    const Serving failures[] = {Serving::CutOff, Serving::Stall, Serving::NotFound, Serving::ServerError,
                                Serving::Rubbish};
    for (const Serving failure : failures) {
        SCOPED_TRACE(static_cast<int>(failure));
        serving = failure;
        Packs().LoadManifestToData();
        ASSERT_TRUE(StepUntil([&] { return Requests("Linux") > manifestRequests; }));
        manifestRequests = Requests("Linux");
        // A stalled request is given up after 0.5 s, so 0.8 s outlasts it; the other failures are
        // answered at once.
        StepFor(failure == Serving::Stall ? 0.8f : 0.2f);
        EXPECT_TRUE(Packs().isCarManifestLoaded);

        Download(SchoolBus);
        EXPECT_EQ(Status(SchoolBus), LevelPackManager::NOT_DOWNLOADED);
        EXPECT_EQ(Status(Bus), LevelPackManager::IS_DOWNLOADED);
        EXPECT_EQ(Kept(), before);
        ASSERT_TRUE(LevelPackManager::m_AssetBundleManifest);
        EXPECT_TRUE(LevelPackManager::m_AssetBundleManifest->Find(SchoolBus));

        // Without the shared parts, the download stops at them: no car request, no status, no part-written file.
        ASSERT_TRUE(DataFiles::Delete("car_common"));
        const int commonRequests = Requests("car_common");
        // The Download helper would not do here: it waits for the car's own request, which must
        // not be made while the shared bundle is missing.
        Packs().DownloadLoadBundleFromCacheInv(std::string(SchoolBus), false);
        ASSERT_TRUE(StepUntil([&] { return Requests("car_common") > commonRequests; }));
        StepFor(failure == Serving::Stall ? 0.8f : 0.2f);
        EXPECT_EQ(Status(SchoolBus), LevelPackManager::NOT_DOWNLOADED);
        std::map<std::string, std::string> withoutCommon = before;
        withoutCommon.erase("car_common");
        EXPECT_EQ(Kept(), withoutCommon);
        // Put back so that the next failure starts from the same files as `before`.
        ASSERT_TRUE(DataFiles::Write("car_common", hosted["car_common"]));
    }

    serving = Serving::Whole;
    Download(SchoolBus);
    EXPECT_EQ(Status(SchoolBus), LevelPackManager::IS_DOWNLOADED);
    EXPECT_EQ(*DataFiles::Read("ts_sbs_001"), hosted["ts_sbs_001"]);
}

TEST_F(LevelPackManagerTest, AMissingCarIsFetchedAgainAndADamagedOneDroppedUntilItIs) {
    Download(Bus);
    // The status still says downloaded while the file is gone. LoadBundle has to notice that and
    // fetch the car, so it arrives some frames later and not within the call.
    ASSERT_TRUE(DataFiles::Delete("ts_bus_002"));
    Packs().LoadBundle(std::string(Bus), false);
    ASSERT_TRUE(StepUntil([&] { return !Receiver().received.empty(); }))
        << Status(Bus) << " popups " << Receiver().popups << " requests " << Requests("ts_bus_002");
    EXPECT_EQ(Receiver().received[0]->Name(), Bus);
    EXPECT_EQ(Status(Bus), LevelPackManager::IS_LOADED_IN_MEMORY);
    EXPECT_EQ(Requests("ts_bus_002"), 2);

    ASSERT_TRUE(DataFiles::Write("ts_bus_002", "damaged"));
    // Without this the loaded bundle could be used from memory and the damaged file would never be
    // opened.
    Packs().UnloadAB_bundle(std::string(Bus));
    Packs().LoadBundle(std::string(Bus), false);
    EXPECT_EQ(Receiver().popups, 1);
    EXPECT_EQ(Status(Bus), LevelPackManager::NOT_DOWNLOADED);
    EXPECT_FALSE(DataFiles::Exists("ts_bus_002"));

    Download(Bus);
    Packs().LoadBundle(std::string(Bus), false);
    // The first of the two is the refetched car from above; the damaged file delivered none.
    EXPECT_EQ(Receiver().received.size(), 2u) << "the fresh file opens, though the damaged one failed this run";
}

TEST_F(LevelPackManagerTest, ADownloadWhoseListWasRebuiltMeanwhileStopsWithoutWriting) {
    // The 200 ms nap leaves time to call Initialize while the car's request is still open. The 0.5
    // s wait after it outlasts the nap, so a late write would show.
    serving = Serving::Slow;
    Packs().DownloadLoadBundleFromCacheInv(std::string(Bus), false);
    ASSERT_TRUE(StepUntil([&] { return Status(Bus) == LevelPackManager::IS_DOWNLOADING; }));
    Packs().Initialize();
    StepFor(0.5f);
    EXPECT_EQ(Requests("ts_bus_002"), 1);
    EXPECT_EQ(Status(Bus), LevelPackManager::IS_DOWNLOADING) << "the garage's watchdog cancels it";
    EXPECT_FALSE(DataFiles::Exists("ts_bus_002"));
    EXPECT_EQ(Packs().PackProgress(std::string(Bus)), -1);

    // Clears the status left at IS_DOWNLOADING, after which the car can be downloaded normally.
    Packs().SetStatusofCancelledCars(std::string(Bus));
    EXPECT_EQ(Status(Bus), LevelPackManager::NOT_DOWNLOADED);
    serving = Serving::Whole;
    Download(Bus);
    EXPECT_EQ(Status(Bus), LevelPackManager::IS_DOWNLOADED);
}

TEST_F(LevelPackManagerTest, RefusesNamesThatAreNotPlainBundleNames) {
    // "prefs" and "Linux" are refused although they contain nothing but letters, so the rule is
    // more than a check of characters.
    const std::pair<std::string, bool> names[] = {
        {"ts_bus_002", true},
        {"Car-7", true},
        {"../x", false},
        {"sub/x", false},
        {"..", false},
        {"", false},
        {"-x", false},
        {"prefs", false},
        {"Linux", false},
        {"a.b", false},
        {"x%2F", false},
        {"a b", false},
        {std::string(65, 'a'), false},
    };
    for (const auto& [name, plain] : names) EXPECT_EQ(IsPlainBundleName(name), plain) << name;

    // Puts the bad name into the catalogue itself. It gets a valid index, 0, so an unknown car is
    // not the reason for the refusal.
    VeskGameConstants::CarsDynamicData =
        R"({"Version": 1, "Cardata": [{"Name": "../escape", "IsAB": 1}, {"Name": "ts_bus_002", "IsAB": 1}]})";
    ASSERT_TRUE(CarDynamicData::carDynamicData->PopulateValues());
    ASSERT_EQ(Packs().PackIndex("../escape"), 0);
    Packs().DownloadLoadBundleFromCacheInv("../escape", false);
    bool answered = false;
    Ref<Object> got;
    // A refused name must still get its callback, with an empty reference, or a caller would wait
    // for ever.
    Packs().LoadAsset("../escape", false, [&](Ref<Object> carTemplate) {
        answered = true;
        got = carTemplate;
    });
    StepFor(0.2f);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(got);
    EXPECT_EQ(requests.size(), 1u) << "only the bundle list was asked for";
    // Joined to the data folder, "../escape" would land beside it, so that is where a stray file
    // is looked for.
    EXPECT_FALSE(std::filesystem::exists(DataFiles::Folder().parent_path() / "escape"));
    EXPECT_EQ(Status("../escape"), LevelPackManager::NOT_DOWNLOADED);
}

}  // namespace
}  // namespace kerbside
