#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Several targets that cameras treat as one: a car's four wheels, two cars in a race.
///
///     TargetGroup: {members: [{target: ../Car/WheelFL, weight: 1, radius: 0.4}, {target: ../Car/WheelBR}]}
class TargetGroup : public Component {
public:
    struct Member {
        static void Describe(Type<Member>& type);

        Ref<Object> target;
        float weight = 1;  ///< a share of the centre; 0 leaves the member out
        float radius = 1;  ///< metres around the target that must be seen
    };

    static void Describe(Type<TargetGroup>& type);

    const std::vector<Member>& Members() const { return members; }
    void AddMember(Ref<Object> target, float weight = 1, float radius = 1);
    void RemoveMember(const Object& target);
    void Clear() { members.clear(); }

    /// The weighted centre of the members that are there, or this object's position when there are none.
    Vec3 Centre() const;
    /// Metres from the centre to the far side of the farthest member.
    float Radius() const;

private:
    std::vector<Member> members;
};

}  // namespace kerbside
