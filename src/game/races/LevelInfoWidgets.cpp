/*
 * Fills text labels with details of the selected level and switches star objects by the current
 * star count. The values are read when a widget is created, started or enabled and are not watched
 * afterwards, so the selection and the star count must be set before that.
 */
#include "game/races/LevelInfoWidgets.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Null without an active manager or a selection; a non-null level therefore also means the manager
// can be used.
const Level* SelectedLevel() { return GameManager::IsActive() ? GameManager::Instance->Levels().Selected() : nullptr; }

}  // namespace

void ShowSelectedLevelNumberForSelectedWorld::OnCreate() {
    // Has to come before Show, which returns without writing when there is no text.
    _textComponent = Get<Text>();
    Show();
}

/// The range is the game mode's, whichever world the level belongs to.
void ShowSelectedLevelNumberForSelectedWorld::Show() {
    const Level* level = SelectedLevel();
    if (!_textComponent || !level) return;
    const auto& ranges = GameManager::Instance->WorldLevelNumbers;
    const auto mode = static_cast<size_t>(VeskGameConstants::gameMode());
    // A mode without a range leaves the label's text as it was.
    if (mode >= ranges.size()) return;
    // Turns the overall number into a position counted from 1: with a range starting at 11, level
    // 13 shows as 3.
    _textComponent->SetText(std::to_string(level->Number - ranges[mode].Min + 1));
}

void ShowLevelRewardValue::OnCreate() { _textComponent = Get<Text>(); }

void ShowLevelRewardValue::OnStart() {
    const Level* level = SelectedLevel();
    if (_textComponent && level) _textComponent->SetText("Coin " + std::to_string(level->CoinTarget));
}

void ShowLevelInfoMod::Describe(Type<ShowLevelInfoMod>& type) {
    type.Extends<ShowLevelInfo>().Field("textToTrim", &ShowLevelInfoMod::textToTrim);
}

void EnableOnStarWon::Describe(Type<EnableOnStarWon>& type) {
    type.Field("star1", &EnableOnStarWon::star1)
        .Field("star2", &EnableOnStarWon::star2)
        .Field("star3", &EnableOnStarWon::star3);
}

void EnableOnStarWon::OnEnable() {
    const int stars = VeskGameConstants::currentStarCount;
    const Ref<Object>* objects[] = {&star1, &star2, &star3};
    // Two stars turn star1 and star2 on and star3 off. Unearned ones are switched off explicitly,
    // so enabling the widget again after a lower count corrects them.
    for (int i = 0; i < 3; ++i)
        if (*objects[i]) (*objects[i])->SetActive(stars > i);
}

}  // namespace kerbside
