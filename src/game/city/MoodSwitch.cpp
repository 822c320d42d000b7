/*
 * Polls for the current mood and switches its object's children when the answer changes. The start
 * and every tenth frame go through Apply, which also restarts the countdown.
 */
#include "game/city/MoodSwitch.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr int CheckEvery = 10;  // frames between looks at what is loaded; a third of a second

}  // namespace

void MoodSwitch::Describe(Type<MoodSwitch>& type) { type.Field("moods", &MoodSwitch::moods); }

std::string MoodSwitch::CurrentMood() {
    // Night is looked for first, so it wins while both objects are loaded.
    if (Object::Find("Night")) return "night";
    if (Object::Find("Rain")) return "rain";
    return "day";
}

void MoodSwitch::OnStart() { Apply(); }

void MoodSwitch::OnFrame() {
    if (--framesToCheck > 0) return;
    Apply();
}

void MoodSwitch::Apply() {
    framesToCheck = CheckEvery;
    const int show = std::ranges::find(moods, CurrentMood()) != moods.end() ? 1 : 0;
    // The first look gets past this, since -1 equals neither 0 nor 1; later ones touch the
    // children only on a change.
    if (show == shown) return;
    shown = show;
    for (const Ref<Object>& child : Owner().Children()) child->SetActive(show == 1);
}

}  // namespace kerbside
