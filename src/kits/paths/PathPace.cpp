#include "kits/paths/PathPace.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "kits/paths/LaneNetwork.h"
#include "kits/paths/PathFollower.h"
#include "kits/paths/Waypoints.h"

namespace kerbside {
namespace {

constexpr float NoLimit = 1000;  ///< metres a second: the curve itself sets no speed

}  // namespace

void PathPace::Describe(Type<PathPace>& type) {
    type.Field("path", &PathPace::path)
        .Field("loop", &PathPace::loop)
        .Field("pace", &PathPace::pace)
        .Method("ChangeSpeed", &PathPace::ChangeSpeed);
}

float PathPace::Length() const { return curve ? curve->At(0).path.Length() : 0; }

void PathPace::OnStart() {
    const Ref<PathFollower> follower = Owner().Get<PathFollower>();
    if (!follower || !path) return;
    LanePath line = CurveThrough(path->Points(), loop);
    if (line.Points().empty()) return;
    curve = std::make_shared<LaneNetwork>();
    const int lane = curve->AddLane({.path = std::move(line), .speed = NoLimit});
    if (loop) curve->At(lane).next = {lane};
    // Gliding at a set pace, it neither slows for bends nor eases into its speed.
    follower->lateralAccel = NoLimit;
    follower->SetRoute(curve, lane, 0);
    Apply();
}

void PathPace::ChangeSpeed(float seconds) {
    pace = std::max(seconds, 0.01f);
    Apply();
}

void PathPace::Apply() {
    if (const Ref<PathFollower> follower = Owner().Get<PathFollower>(); follower && curve)
        follower->topSpeed = Length() / pace;
}

}  // namespace kerbside
