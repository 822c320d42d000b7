/*
 * Edits saved academy progress for the level grid: it unlocks levels in bulk, moves stars and
 * unlocks along when new levels are inserted, and tags the inserted ones. The operations take the
 * levels from one lookup and do nothing when it gives none. They rely on level n standing at index
 * n - 1, so a level's number used as an index names the next level.
 */
#include "game/gamestructure/buttons/CreateGameItemButtons.h"
#include "game/garage/BaseGarage.h"

namespace kerbside {
namespace {

/// The academy's levels: those of the first world, or the game's list when it has no worlds.
LevelGameItemManager* AcademyLevels() {
    if (!GameManager::IsActive() || !GameManager::Instance->IsInitialised()) return nullptr;
    GameManager& game = *GameManager::Instance;
    if (game.Worlds().Items().empty()) return &game.Levels();
    return game.Worlds().Items().front()->SharedLevels().get();
}

/// The number of the highest unlocked academy level; 0 when none is.
int LastUnlockedLevel(const LevelGameItemManager& levels) {
    int last = 0;
    for (const auto& level : levels.Items()) {
        // Takes the last unlocked level in list order, which is the highest number only while the
        // list is sorted by number.
        if (level->IsUnlocked) last = level->Number;
    }
    return last;
}

void Store(Level& level) { level.UpdatePlayerPrefs(); }

}  // namespace

CreateLevelButtons::CreateLevelButtons() {
    ClickUnlockedSceneToLoad = "Game";
    // A new grid starts a new road from the pause to the garage, which may report its abandon again.
    BaseGarage::abaundendTriggered = false;
}

void CreateLevelButtons::Describe(Type<CreateLevelButtons>& type) {
    type.Extends<CreateGameItemButtons<LevelButton, Level>>()
        .Field("newlyInsertedLvls", &CreateLevelButtons::newlyInsertedLvls)
        .Method("UnlockLevelOneByOneManually", &CreateLevelButtons::UnlockLevelOneByOneManually)
        .Method("InsertNewLevels", &CreateLevelButtons::InsertNewLevels)
        .Method("ShowNewTagOnNewVisibleLvls", &CreateLevelButtons::ShowNewTagOnNewVisibleLvls);
}

void CreateLevelButtons::UnlockLevelOneByOneManually(int targetIndex) {
    LevelGameItemManager* levels = AcademyLevels();
    if (!levels) return;
    const auto& items = levels->Items();
    for (int i = 0; i < targetIndex && static_cast<size_t>(i) < items.size(); ++i) {
        items[static_cast<size_t>(i)]->StarWon(3, true);
        items[static_cast<size_t>(i)]->IsUnlocked = true;
        Store(*items[static_cast<size_t>(i)]);
    }
    // Opens the level after the highest unlocked one: with targetIndex 5 and nothing unlocked
    // beyond, last is 5 and items[5] is level 6.
    const int last = LastUnlockedLevel(*levels);
    if (static_cast<size_t>(last) < items.size()) {
        items[static_cast<size_t>(last)]->IsUnlocked = true;
        Store(*items[static_cast<size_t>(last)]);
    }
}

void CreateLevelButtons::InsertNewLevels() {
    LevelGameItemManager* levels = AcademyLevels();
    // Runs only while the preference is 1; the end of the method sets it to 0, since a second pass
    // would shift the progress again.
    if (!levels || PreferencesFactory::GetInt("InsertLvlsJustOnce", 0) != 1) return;
    Log::Info("Shifting academy progress for inserted levels");
    const auto& items = levels->Items();
    int last = LastUnlockedLevel(*levels);
    // Numbers must ascend, as each counts the levels inserted before it. With levels 1 to 12
    // unlocked, inserting 10 moves old 10, 11 and 12 to 11, 12 and 13; inserting 13 then moves old
    // 12 on to 14.
    for (const int inserted : newlyInsertedLvls) {
        swapModeOn = false;
        for (size_t i = 0; i < items.size(); ++i) {
            Level& level = *items[i];
            // Read before the level is overwritten, because the next level receives these values.
            const int stars = level.StarsWon();
            const bool unlocked = level.IsUnlocked;
            if (static_cast<int>(i) > last) continue;
            if (inserted == static_cast<int>(i) + 1) {
                level.SetStarsWon(0);
                level.IsUnlocked = true;
                Store(level);
                swapModeOn = true;
            } else if (swapModeOn) {
                level.SetStarsWon(tempLvlStarWon);
                level.IsUnlocked = tempLvlisUnlocked;
                Store(level);
            }
            tempLvlisUnlocked = unlocked;
            tempLvlStarWon = stars;
        }
        // The moved progress now ends one level later, so the next pass must reach one further.
        ++last;
    }
    const int reached = LastUnlockedLevel(*levels);
    // With reached at 14, items[14] is level 15, which opens unless level 14 carries the new tag.
    if (static_cast<size_t>(reached) < items.size() && reached > 8 && !levels->GetItem(reached)->ShowNewTag) {
        items[static_cast<size_t>(reached)]->IsUnlocked = true;
        Store(*items[static_cast<size_t>(reached)]);
    }
    PreferencesFactory::SetInt("InsertLvlsJustOnce", 0);
}

void CreateLevelButtons::ShowNewTagOnNewVisibleLvls() {
    LevelGameItemManager* levels = AcademyLevels();
    if (!levels) return;
    for (const int number : newlyInsertedLvls) {
        Level* level = levels->GetItem(number);
        // Unlocked with no stars is the state InsertNewLevels leaves an inserted level in. The tag
        // is not stored here.
        if (level && level->IsUnlocked && level->StarsWon() == 0) level->ShowNewTag = true;
    }
}

}  // namespace kerbside
