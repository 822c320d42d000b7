// `frame start FILE` and `frame last FILE`: a picture of where the running lesson begins, or of the spot where it
// ends, from a fixed place above and behind, with the HUD and the intro out of the way. For judging how lessons read.
#include "engine/core/FileIo.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/NoGoZones.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

/// Metres behind and above the place that the camera stands, and metres beyond it that it looks at.
constexpr float Behind = 11;
constexpr float Above = 6.5f;
constexpr float LookBeyond = 6;

struct View {
    Vec3 at{0};
    Vec3 way{0, 0, 1};  ///< flat, the way a car meets or leaves the place
};

/// The car at the start, facing the way it sets off.
View StartView(const GamePlayManager& hub) {
    const Object& car = hub.myCar->Owner();
    return {car.Position(), Normalized(Flat(car.Forward()))};
}

/// The last spot of the lesson, seen the way the car comes to it: a bay's nose points along its own +X, a
/// checkpoint or end spot faces the traffic along its +Z.
View LastView(const GamePlayManager& hub) {
    const Ref<MainParker> spot = hub.allParkings.back();
    Object& object = spot->Owner();
    object.SetActive(true);
    const Vec3 way = spot->_checkpoint ? object.Forward() : object.Right();
    return {object.Position(), Normalized(Flat(way))};
}

void Frame(Playtest& playtest, const View& view, const std::string& file) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw CommandError("there is no main camera");
    // The camera is the rig's while it runs; for the picture it is placed by hand, without the guide arrow before it.
    camera->Owner().ForEach<Component>([&](Component& part) {
        if (&part != camera.Get()) part.SetEnabled(false);
    });
    if (const Ref<GamePlayManager> hub = GamePlayManager::gameManager; hub && hub->Arrow())
        hub->Arrow()->SetActive(false);
    const Vec3 eye = view.at - view.way * Behind + Vec3(0, Above, 0);
    camera->Owner().SetPosition(eye);
    camera->Owner().SetRotation(LookRotation(view.at + view.way * LookBeyond - eye));
    std::vector<Ref<Canvas>> hidden;
    for (const Ref<Canvas>& canvas : EveryOfType<Canvas>()) {
        if (!canvas->IsEnabled()) continue;
        canvas->SetEnabled(false);
        hidden.push_back(canvas);
    }
    Engine& engine = Engine::Current();
    if (!engine.Find<Renderer>()) InstallRendering(engine);
    playtest.Step();
    const Status written = WriteFile(file, engine.Get<Renderer>().Capture().EncodePng());
    for (const Ref<Canvas>& canvas : hidden)
        if (canvas) canvas->SetEnabled(true);
    if (!written) throw CommandError(written.Error());
}

}  // namespace

void AddFrameCommand(Playtest& playtest) {
    playtest.AddCommand("frame WHAT FILE", [&playtest](const Arguments& arguments) {
        const Ref<GamePlayManager> hub = GamePlayManager::gameManager;
        if (!hub || !hub->myCar || hub->allParkings.empty() || !hub->allParkings.back())
            throw CommandError("there is no lesson in play");
        const std::string& what = arguments[0].text;
        if (what != "start" && what != "last") throw CommandError("frame start or frame last, not frame " + what);
        Frame(playtest, what == "start" ? StartView(*hub) : LastView(*hub), arguments[1].text);
    });
}

}  // namespace kerbside
