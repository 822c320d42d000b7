/*
 * Polls the hub each frame and rewrites the clock's text only when the whole second shown has
 * changed.
 */
#include "game/play/RelayClock.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/play/GamePlayManager.h"

namespace kerbside {

void RelayClock::Describe(Type<RelayClock>& type) {
    type.Field("panel", &RelayClock::panel).Field("text", &RelayClock::text);
}

void RelayClock::OnFrame() {
    const Ref<GamePlayManager> hub = GamePlayManager::gameManager;
    const bool relay = hub && hub->isTimetrial;
    if (panel && panel->IsActiveSelf() != relay) panel->SetActive(relay);
    if (!relay || !text) return;
    // An overrun budget of -3 shows as 0:00; 65 shows as 1:05. The face starts at -1, which this
    // clamp cannot produce, so the first value is always written.
    const int seconds = std::max(0, hub->timeRemaining);
    if (seconds == shown) return;
    shown = seconds;
    text->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace kerbside
