#include "game/play/GuideArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"

namespace kerbside {

namespace {
constexpr float ArrowScale = 1.5f;
constexpr float TurnRate = 5;  // fraction of the way to the aim per second
}  // namespace

void GuideArrow::Describe(Type<GuideArrow>& type) {
    type.Field("arrowY", &GuideArrow::arrowY)
        .Field("arrowZ", &GuideArrow::arrowZ)
        .Field("tilt", &GuideArrow::tilt)
        .Field("needle", &GuideArrow::needle);
}

float GuideArrow::Bearing(Vec3 from, Vec3 target, Vec3 cameraForward) {
    const float way = std::atan2(target.x - from.x, target.z - from.z);
    const float ahead = std::atan2(cameraForward.x, cameraForward.z);
    float degrees = (way - ahead) * RadToDeg;
    degrees = std::fmod(degrees + 540.f, 360.f) - 180.f;
    return degrees;
}

Ref<Object> GuideArrow::Target() {
    const Ref<GamePlayManager>& hub = GamePlayManager::gameManager;
    if (!hub || !hub->currentParkingspot) return nullptr;
    const Ref<MainParker> spot = hub->currentParkingspot->Get<MainParker>();
    if (spot && spot->myCheckPoint) return spot->myCheckPoint;
    return hub->currentParkingspot;
}

void GuideArrow::OnStart() {
    Owner().SetLocalPosition(Vec3(0, arrowY, arrowZ));
    Owner().SetLocalScale(Vec3(ArrowScale));
}

void GuideArrow::OnEnable() {
    // A new spot: point at it at once rather than swinging round.
    if (const Ref<Object> target = Target()) Owner().SetLocalRotation(Aim(*target));
}

bool GuideArrow::InPlay() const {
    const Ref<GamePlayManager>& hub = GamePlayManager::gameManager;
    return hub && hub->currentGameState == AllGameStates::INGAME && !hub->isFreeMode();
}

Quat GuideArrow::Aim(const Object& target) const {
    const Ref<Object> parent = Owner().Parent();
    const Vec3 forward = parent ? parent->Forward() : Owner().Forward();
    const float bearing = Bearing(Owner().Position(), target.Position(), forward);
    return AngleAxis(-tilt, Axis::Right) * AngleAxis(bearing, Axis::Up);
}

void GuideArrow::OnLateFrame() {
    // The camera rig takes the arrow as its own at its start and puts it at its origin; it belongs out in front.
    Owner().SetLocalPosition(Vec3(0, arrowY, arrowZ));
    const Ref<Object> target = InPlay() ? Target() : nullptr;
    if (needle && needle->IsActiveSelf() != static_cast<bool>(target)) needle->SetActive(static_cast<bool>(target));
    if (!target) return;
    Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), Aim(*target), std::min(TurnRate * Time::Delta(), 1.f)));
}

}  // namespace kerbside
