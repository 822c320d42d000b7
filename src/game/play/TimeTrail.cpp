/*
 * Runs a relay of cars in which one car is live and the others are held still. Changing car gives
 * the new one to GamePlayManager, extends the time limit and sends a tag object gliding to it with
 * the chase cameras following. The car just left stays in view for two seconds before a delayed
 * task hides it.
 */
#include "game/play/TimeTrail.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Type.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "kits/cameras/VirtualCamera.h"

namespace kerbside {

namespace {

void HoldCar(Object& car, bool frozen) {
    // Cars waiting their turn may be inactive, so the search for the body includes inactive
    // objects.
    if (const Ref<Rigidbody> body = car.GetInChildren<Rigidbody>(Search::IncludeInactive)) body->SetKinematic(frozen);
    if (const Ref<VehicleControl> controller = CarLink::ControllerOf(car)) CarLink::SetEnabled(*controller, !frozen);
}

void FollowWithChaseCamera(Ref<Object> target) {
    for (const Ref<VirtualCamera>& camera : Object::FindAllOfType<VirtualCamera>()) {
        if (!camera->HasTag("ChaseCamera")) continue;
        camera->SetFollow(target);
        camera->SetLookAt(target);
    }
}

}  // namespace

void TimeTrail::Describe(Type<TimeTrail>& type) {
    type.Field("cars", &TimeTrail::cars).Field("timers", &TimeTrail::timers).Field("tag", &TimeTrail::tag);
}

void TimeTrail::OnStart() { carchanging(0); }

void TimeTrail::carchanging(int i) {
    for (int j = 0; j < static_cast<int>(cars.size()); ++j) {
        if (!cars[j]) continue;
        Object& car = *cars[j];
        if (j != i) {
            HoldCar(car, true);
            // Only the car just before the new one is due for hiding. Going to car 2 freezes cars
            // 0 and 1 and hides car 1 later, while the opening call with 0 hides none.
            if (j == i - 1) {
                carobj = &car;
                hiding.push_back(Start(HideLater()));
            }
            continue;
        }
        timetoadd = 0;
        car.SetActive(true);
        HoldCar(car, false);
        if (auto& hub = GamePlayManager::gameManager) {
            hub->TakeCar(car);
            if (UIManager::ui) UIManager::ui->ShowGaugeOf(car);
            hub->timer = 0;
            // Time left over is carried into the next leg: 12 s remaining and a timer of 30 give a
            // limit of 42. A car without a timer entry adds nothing.
            hub->maxTimeInSeconds = hub->timeRemaining + (j < static_cast<int>(timers.size()) ? timers[j] : 0);
        }
        if (tag) Start(tag->LerpToVehicle(&car));
    }
}

Task TimeTrail::HideLater() {
    co_await Seconds(2);
    if (carobj) carobj->SetActive(false);
    // The first hiding task to finish hides the car left last and retires the others.
    for (const TaskHandle& other : hiding) other.Stop();
    hiding.clear();
}

void Tag::Describe(Type<Tag>&) {}

Task Tag::LerpToVehicle(Ref<Object> to) {
    FollowWithChaseCamera(&Owner());
    float speed = 1;
    while (to) {
        if (std::abs(Length(Owner().Position()) - Length(to->Position())) < 0.25f) break;
        // Each step covers a share of the gap that is left, and the growing speed raises that
        // share so that the tag can catch a moving car. At speed 1 and a frame of 0.02 s the share
        // is 2 percent.
        Owner().SetPosition(Lerp(Owner().Position(), to->Position(), speed * Time::Delta()));
        Owner().SetRotation(Slerp(Owner().Rotation(), to->Rotation(), speed * Time::Delta()));
        speed += 0.2f;
        co_await Seconds(0.01f);
    }
    FollowWithChaseCamera(to);
}

}  // namespace kerbside
