/*
 * Opens older screens by name, replacing the current scene or loading on top of it. An instance
 * with listensForKey set lasts across scene changes and answers F8 with the list, but only in
 * development; one without it serves buttons or opens a scene at start.
 */
#include "game/rewards/older/OlderScreens.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/rewards/dormant/DailyRewards.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void OlderScreens::Describe(Type<OlderScreens>& type) {
    type.Field("listensForKey", &OlderScreens::listensForKey)
        .Field("openOnStart", &OlderScreens::openOnStart)
        .Method("Open", &OlderScreens::Open)
        .Method("OpenOnTop", &OlderScreens::OpenOnTop)
        .Method("OpenCalendar", &OlderScreens::OpenCalendar)
        .Method("Back", &OlderScreens::Back);
}

void OlderScreens::OnCreate() {
    if (!listensForKey) return;
    // Outside development nothing of this is reachable.
    if (!Engine::Current().Options().dev) return SetEnabled(false);
    // Keeps the key working after the first scene is replaced.
    Owner().MakePersistent();
}

void OlderScreens::OnStart() {
    // The calendar needs two flags set, so it goes through OpenCalendar() and not a plain load.
    if (openOnStart == "DailyReward") return OpenCalendar();
    if (!openOnStart.empty()) Scenes::Load(openOnStart);
}

void OlderScreens::OnFrame() {
    if (listensForKey && Input::KeyDown(Key::F8)) Scenes::Load(std::string(ListScene));
}

void OlderScreens::Open(std::string scene) { Scenes::Load(scene); }

void OlderScreens::OpenOnTop(std::string scene) { Scenes::Load(scene, LoadMode::Additive); }

void OlderScreens::OpenCalendar() {
    // Both flags are set before the load, so they are in place when the calendar starts.
    VeskGameConstants::ShowingDailyRewardsFromFreeGift = true;
    DailyRewardsInterface::openedForTesting = true;
    // On top, as the calendar expects: closing it unloads it and leaves the list.
    Scenes::Load("DailyReward", LoadMode::Additive);
}

void OlderScreens::Back() { Scenes::Load(std::string(ListScene)); }

}  // namespace kerbside
