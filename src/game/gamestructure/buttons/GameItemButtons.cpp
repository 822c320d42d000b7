/*
 * Adds to the common item button what levels and worlds need. LevelButton finds its extra children
 * in OnCreate and draws them after the base in SetupDisplay; WorldButton hands over its levels
 * before the base handles the tap.
 */
#include "game/gamestructure/buttons/GameItemButtons.h"

#include "engine/scene/Scenes.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void LevelButton::Describe(Type<LevelButton>& type) { type.Extends<GameItemButton<Level>>(); }

void LevelButton::OnCreate() {
    StarsWonGameObject = Owner().FindDescendant("StarsWon");
    for (size_t i = 0; i < 4; ++i) {
        StarWonGameObjects[i] = Owner().FindDescendant(fmt::format("Star{}Won", i + 1));
        StarNotWonGameObjects[i] = Owner().FindDescendant(fmt::format("Star{}NotWon", i + 1));
    }
    // Only an active tag counts; an inactive one was switched off on purpose.
    NewTagGameObject = Owner().Walk(Search::ActiveOnly, [](Object& object) { return object.Name() == "NewTag"; });
    // Runs last, so the references above are already filled for any drawing that follows.
    GameItemButton::OnCreate();
}

void LevelButton::SetupDisplay() {
    GameItemButton::SetupDisplay();
    Level* level = Item();
    if (!level) return;
    for (int star = 1; star <= 4; ++star) {
        const bool won = level->IsStarWon(star);
        // Stars count from 1 and the arrays from 0, so star 4 is in slot 3.
        if (const Ref<Object>& shown = StarWonGameObjects[static_cast<size_t>(star - 1)]) shown->SetActive(won);
        if (const Ref<Object>& missed = StarNotWonGameObjects[static_cast<size_t>(star - 1)]) missed->SetActive(!won);
    }
    if (NewTagGameObject) NewTagGameObject->SetActive(level->ShowNewTag);

    const std::vector<std::string> loaded = Scenes::LoadedNames();
    // The size test guards the index: only the second loaded scene is examined.
    const bool academyMenu = loaded.size() > 1 && loaded[1].find("Academy_Menu") != std::string::npos;
    const bool firstVisit = Scenes::ActiveName().find("Academy_Menu_FTUE") != std::string::npos;
    if ((academyMenu || firstVisit) && StarsWonGameObject) {
        if (Ref<Object> tile = StarsWonGameObject->Parent()) {
            if (Ref<Image> backing = tile->Get<Image>()) backing->SetEnabled(level->IsUnlocked);
        }
    }
    // Every redraw of an unlocked level writes this, so the last one drawn wins: drawing 5 and
    // then 3 leaves 3.
    if (level->IsUnlocked) VeskGameConstants::lastUnlockedLevel.Set(level->Number);
}

void WorldButton::ClickUnlocked() {
    // Must come before the base call, which may already start loading a scene.
    if (World* world = Item(); world && GameManager::IsActive())
        GameManager::Instance->SetLevels(world->SharedLevels());
    GameItemButton::ClickUnlocked();
}

}  // namespace kerbside
