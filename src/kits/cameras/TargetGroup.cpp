/*
 * Keeps a list of weighted targets and sums them up as a centre and a radius, worked out afresh at
 * each call, so that they follow the targets as these move.
 */
#include "kits/cameras/TargetGroup.h"

#include "engine/scene/Type.h"

namespace kerbside {
namespace {

// Centre and radius share this test, so a member without a target or a positive weight affects
// neither.
bool Counts(const TargetGroup::Member& member) { return member.target && member.weight > 0; }

}  // namespace

void TargetGroup::Member::Describe(Type<Member>& type) {
    type.Field("target", &Member::target, Required).Field("weight", &Member::weight).Field("radius", &Member::radius);
}

void TargetGroup::Describe(Type<TargetGroup>& type) { type.Field("members", &TargetGroup::members); }

void TargetGroup::AddMember(Ref<Object> target, float weight, float radius) {
    members.push_back({target, weight, radius});
}

void TargetGroup::RemoveMember(const Object& target) {
    // Removes every entry for the target, as adding does not check for duplicates.
    std::erase_if(members, [&](const Member& member) { return member.target.Get() == &target; });
}

Vec3 TargetGroup::Centre() const {
    Vec3 sum(0);
    float weights = 0;
    for (const Member& member : members) {
        if (!Counts(member)) continue;
        sum += member.target->Position() * member.weight;
        weights += member.weight;
    }
    // Weights 1 and 3 at x = 0 and x = 8 give a centre at x = 6.
    return weights > 0 ? sum / weights : Owner().Position();
}

float TargetGroup::Radius() const {
    const Vec3 centre = Centre();
    float radius = 0;
    for (const Member& member : members) {
        // In that example, with radii of 1, the members reach 6 + 1 and 2 + 1 metres, so the
        // radius is 7.
        if (Counts(member)) radius = std::max(radius, Distance(centre, member.target->Position()) + member.radius);
    }
    return radius;
}

}  // namespace kerbside
