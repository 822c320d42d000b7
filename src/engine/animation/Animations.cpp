/*
 * Keeps the list of enabled animated components and moves the running ones on in each animation
 * step. Components join and leave through their enable and disable hooks, and all members get the
 * same pair of scaled and unscaled times in a step.
 */
#include "engine/animation/Animations.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"

namespace kerbside {

void Animated::OnEnable() {
    Engine::Current().Get<Animations>().Join(*this);
    OnResume();
}

void Animated::OnDisable() {
    // Find may give null, and then there is no list to leave.
    if (Animations* animations = Engine::Current().Find<Animations>()) animations->Leave(*this);
}

void Animations::Join(Animated& member) { members.emplace_back(member); }

void Animations::Leave(const Animated& member) {
    std::erase_if(members, [&](const Ref<Animated>& each) { return each.Get() == &member || !each; });
}

void Animations::Animate() {
    const float scaled = Time::Delta();
    const float real = Time::RealDelta();
    // A copy, for members that an event or a state behaviour enables or disables.
    const std::vector<Ref<Animated>> running = members;
    for (const Ref<Animated>& member : running) {
        // Tested at its turn, since an earlier member may have destroyed or stopped this one
        // during the same step.
        if (!member || !member->IsRunning()) continue;
        RunGuarded(member, "animation", [&] { member->Advance(scaled, real); });
    }
    std::erase_if(members, [](const Ref<Animated>& member) { return !member; });
}

void InstallAnimation(Engine& engine) {
    engine.Add<Animations>();
    engine.Types().Add<Animation, Animator>();
}

}  // namespace kerbside
