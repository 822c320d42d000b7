/*
 * Answers questions about level progress by walking the world lists that GameManager holds, starts
 * levels, and moves stored academy results along when lessons are inserted. A level start passes
 * RelativeNumber and PassesGracePlays before LoadLevel sets the scene name and hands the map parts
 * to the loading screen. The figures for a grade are built on LevelsOf. InsertNewLevels and
 * CarryPlayedFrontier share swapModeOn and the two temp fields, which carry a displaced result to
 * the next position.
 */
#include "game/levels/LevelDataManager.h"

#include "engine/core/Format.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyLevel.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// While this flag is set the insertion pass is still due. InsertNewLevels clears it as its last
// step, because a second pass would shift the results again.
constexpr std::string_view MigrationDueKey = "InsertLvlsJustOnce";
constexpr int FirstFrontierThatOpensOneMore = 9;
constexpr int ManualUnlockStar = 3;

// Dereferences the instance unchecked, so a GameManager must exist. The level starts test IsActive
// first; the progress queries leave that to their callers.
GameManager& Game() { return *GameManager::Instance; }

/// The world of a game mode: the mode's value is its position in the world list.
World* WorldOf(GameMode mode) {
    const auto& worlds = Game().Worlds().Items();
    // A negative mode becomes a huge position through this cast, so it also ends in the null
    // below.
    const size_t position = static_cast<size_t>(mode);
    return position < worlds.size() ? worlds[position].get() : nullptr;
}

LevelGameItemManager* AcademyLevels() {
    World* academy = WorldOf(GameMode::Academy);
    return academy ? &academy->Levels() : nullptr;
}

// Writes what the level holds in memory, so callers set both the stars and IsUnlocked before they
// call this.
void Store(Level& level) {
    level.SetSetting("IsU", level.IsUnlocked ? 1 : 0, 0);
    level.SetSetting("SW", level.StarsWon(), 0);
    level.UpdatePlayerPrefs();
}

}  // namespace

void LevelDataManager::Describe(Type<LevelDataManager>& type) {
    type.Field("LevelScene", &LevelDataManager::LevelScene);
}

void LevelDataManager::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

// Only a level past the grace count needs the connection: with a count of 3, level 3 starts
// offline and level 4 is refused. The shared noInternetPopupShown flag remembers a refusal until a
// later call finds the internet back, so "internet_on" is logged once after a refusal and not on
// every start.
bool LevelDataManager::PassesGracePlays(int relativeNumber) {
    if (relativeNumber > VeskGameConstants::Grace_plays() && !Network::IsReachable()) {
        VeskGameConstants::noInternetPopupShown = true;
        VeskGameConstants::ShowNoInternetPopup();
        VeskFirebaseHelper::LogFireBaseEvent("display_graceplay_popup", "popup_shown", "shown", false);
        return false;
    }
    if (VeskGameConstants::noInternetPopupShown && Network::IsReachable()) {
        VeskFirebaseHelper::LogFireBaseEvent("display_graceplay_popup", "internet", "internet_on", false);
        VeskGameConstants::noInternetPopupShown = false;
    }
    return true;
}

// Numbers run on across worlds, so the world's Min is taken off: with a Min of 151, level 153
// becomes 3. A mode without a range keeps the plain Number.
int LevelDataManager::RelativeNumber(const Level& level) {
    const size_t world = static_cast<size_t>(VeskGameConstants::gameMode());
    const std::vector<MinMax>& numbers = Game().WorldLevelNumbers;
    return world < numbers.size() ? level.Number - numbers[world].Min + 1 : level.Number;
}

// LevelScene is a format read at run time: "Level_{0}" with level 12 gives "Level_12". The name is
// stored before LoadScenes is called, and a malformed format throws.
void LevelDataManager::LoadLevel(const Level& level) const {
    VeskGameConstants::LevelSceneToLoad = fmt::format(fmt::runtime(LevelScene), level.Number);
    LoadingMultipleScenes::LoadScenes(VeskGameConstants::CityPartsToLoad());
}

void LevelDataManager::LoadCurrentSelectedLevel() {
    const Level* selected = GameManager::IsActive() ? Game().Levels().Selected() : nullptr;
    if (!selected || !PassesGracePlays(RelativeNumber(*selected))) return;
    LoadLevel(*selected);
}

void LevelDataManager::RestartLevel() { LoadCurrentSelectedLevel(); }

void LevelDataManager::LoadNextLevel() {
    if (!GameManager::IsActive()) return;
    const Level* next = Game().Levels().GetNextItem();
    // The gate comes before the selection changes, so a refused start leaves the current level
    // selected.
    if (!next || !PassesGracePlays(RelativeNumber(*next))) return;
    const int number = next->Number;
    // The next level is selected before its scenes are listed, so that its own map parts are loaded.
    Game().Levels().SetSelected(number);
    LoadLevel(*Game().Levels().Selected());
}

// The frontier is selected first because IsNextLevelUnlocked, LoadNextLevel and RestartLevel all
// work from the selection. If no frontier level is found, the old selection stays and decides what
// is loaded.
void LevelDataManager::LoadNextLogicalLevel() {
    if (!GameManager::IsActive()) return;
    if (Level* frontier = Game().Levels().GetItem(GetLastUnlockedLevel(VeskGameConstants::gameMode()))) {
        Game().Levels().SetSelected(frontier->Number);
        frontier->UpdatePlayerPrefs();
        Prefs::Save();
    }
    if (IsNextLevelUnlocked()) {
        LoadNextLevel();
    } else {
        RestartLevel();
    }
}

void LevelDataManager::LoadLevelForLoading(const std::string& levelScene) {
    // The name is captured by value: the caller's string may be gone when the delayed call runs.
    Delay("LoadLevelForLoading", 0.1f, [levelScene] { Scenes::Load(levelScene, LoadMode::Additive); });
}

// Takes the last unlocked level in list order, not the end of an unbroken run: with 1, 2 and 5
// unlocked the answer is 5.
int LevelDataManager::GetLastUnlockedLevel(GameMode mode) const {
    World* world = WorldOf(mode);
    if (!world) return 0;
    int last = 0;
    for (const auto& level : world->Levels().Items()) {
        if (level->IsUnlocked) last = level->Number;
    }
    return last;
}

// With nothing unlocked the result falls below 1: a Min of 151 gives 0 - 151 + 1 = -150. A mode
// without a number range throws, because of at().
int LevelDataManager::GetLastUnlockedLevelRelative(GameMode mode) const {
    return GetLastUnlockedLevel(mode) - Game().WorldLevelNumbers.at(static_cast<size_t>(mode)).Min + 1;
}

bool LevelDataManager::IsNextLevelUnlocked() const {
    const Level* next = Game().Levels().GetNextItem();
    return next && next->IsUnlocked;
}

// The pointers are borrowed from the academy's list and must not outlive its levels. Levels that
// are not AcademyLevel are left out, and without an academy world the result is empty, so the
// totals become 0.
std::vector<AcademyLevel*> LevelDataManager::LevelsOf(ACADEMYDIFFICULTY difficulty) const {
    std::vector<AcademyLevel*> found;
    if (LevelGameItemManager* academy = AcademyLevels()) {
        for (const auto& level : academy->Items()) {
            auto* lesson = dynamic_cast<AcademyLevel*>(level.get());
            if (lesson && lesson->Difficulty == difficulty) found.push_back(lesson);
        }
    }
    return found;
}

int LevelDataManager::GetTotalLevelsForDifficulty(ACADEMYDIFFICULTY difficulty) const {
    return static_cast<int>(LevelsOf(difficulty).size());
}

int LevelDataManager::GetTotalStarsWonForDifficulty(ACADEMYDIFFICULTY difficulty) const {
    int stars = 0;
    for (const AcademyLevel* lesson : LevelsOf(difficulty)) stars += lesson->StarsWonCount();
    return stars;
}

int LevelDataManager::GetTotalLevelsWonForDifficulty(ACADEMYDIFFICULTY difficulty) const {
    int won = 0;
    for (const AcademyLevel* lesson : LevelsOf(difficulty)) won += lesson->StarsWonCount() > 0 ? 1 : 0;
    return won;
}

int LevelDataManager::GetFirstLevelNumberForDifficulty(ACADEMYDIFFICULTY difficulty) const {
    const std::vector<AcademyLevel*> lessons = LevelsOf(difficulty);
    return lessons.empty() ? 0 : lessons.front()->Number;
}

int LevelDataManager::GetLastLevelNumberForDifficulty(ACADEMYDIFFICULTY difficulty) const {
    const std::vector<AcademyLevel*> lessons = LevelsOf(difficulty);
    return lessons.empty() ? 0 : lessons.back()->Number;
}

// Starts from 1, so a grade with nothing unlocked still gives level 1 when the range's Min is 1.
// The result counts from the start of the world, not from the start of the grade.
int LevelDataManager::GetLastUnlockedLevelRelativeForDifficulty(ACADEMYDIFFICULTY difficulty) const {
    int last = 1;
    for (const AcademyLevel* lesson : LevelsOf(difficulty)) {
        if (lesson->IsUnlocked) last = lesson->Number;
    }
    return last - Game().WorldLevelNumbers.at(0).Min + 1;
}

// Handles one inserted position at a time: that position becomes an open lesson without stars, and
// each later result up to the window moves up by one. With a window of 12 and stars 3, 2, 1 at
// positions 10 to 12, inserting 10 leaves 0, 3, 2 there and carries the 1 to position 13. Numbers
// serve as positions here, so the academy must be numbered from 1 in list order.
void LevelDataManager::InsertNewLevels() {
    if (!PrefArrayCodec::GetBool(MigrationDueKey)) return;
    LevelGameItemManager* academy = AcademyLevels();
    // Leaves the flag set, so a later call can still do the work.
    if (!academy) return;
    const auto& levels = academy->Items();
    // The window is always the academy's, whatever mode was stored last: a beginner must not get every insertion.
    int window = GetLastUnlockedLevel(GameMode::Academy);
    for (const int inserted : newlyInsertedLvls) {
        swapModeOn = false;
        for (int position = 1; position <= static_cast<int>(levels.size()); ++position) {
            Level& level = *levels[static_cast<size_t>(position - 1)];
            // Both values are read before the level is overwritten, since the next position has to
            // receive them.
            const int stars = level.StarsWon();
            const bool unlocked = level.IsUnlocked;
            // Skipping here also leaves the temp fields alone, so after the loop they hold the old
            // result of the window's own position.
            if (position > window) continue;
            if (position == inserted) {
                level.SetStarsWon(0);
                level.IsUnlocked = true;
                Store(level);
                swapModeOn = true;
            } else if (swapModeOn) {
                level.SetStarsWon(tempLvlStarWon);
                level.IsUnlocked = tempLvlisUnlocked;
                Store(level);
            }
            tempLvlStarWon = stars;
            tempLvlisUnlocked = unlocked;
        }
        CarryPlayedFrontier(*academy, window);
        // The results now reach one position further, and the next insertion has to shift that one
        // too.
        ++window;
    }
    const int frontier = GetLastUnlockedLevel(GameMode::Academy);
    // Position and index differ by one: a frontier of 9 is levels[8], and if it has stars,
    // levels[9], the tenth lesson, is opened. A frontier below 9, without stars or at the end of
    // the list opens nothing more.
    if (frontier >= FirstFrontierThatOpensOneMore && frontier < static_cast<int>(levels.size()) &&
        levels[static_cast<size_t>(frontier - 1)]->StarsWonCount() > 0) {
        Level& next = *levels[static_cast<size_t>(frontier)];
        next.IsUnlocked = true;
        Store(next);
    }
    PrefArrayCodec::SetBool(MigrationDueKey, false);
}

// Window is the last shifted position and, used as an index, the level after it: window 12 reaches
// position 13. Needs the temp fields exactly as the loop in InsertNewLevels left them.
void LevelDataManager::CarryPlayedFrontier(LevelGameItemManager& academy, int window) {
    // A frontier that was played would otherwise lose its stars when the window moves on; an unplayed one is dropped.
    if (!swapModeOn || tempLvlStarWon == 0 || window >= static_cast<int>(academy.Items().size())) return;
    Level& next = *academy.Items()[static_cast<size_t>(window)];
    next.SetStarsWon(tempLvlStarWon);
    next.IsUnlocked = true;
    Store(next);
}

void LevelDataManager::UnlockLevelOneByOneManually(int targetIndex) {
    LevelGameItemManager* academy = AcademyLevels();
    if (!academy) return;
    const auto& levels = academy->Items();
    // The target is a count: 5 wins indexes 0 to 4, zero or less wins none, and a count beyond the
    // list stops at its end.
    for (int i = 0; i < targetIndex && i < static_cast<int>(levels.size()); ++i) {
        Level& level = *levels[static_cast<size_t>(i)];
        level.StarWon(ManualUnlockStar, true);
        level.IsUnlocked = true;
        Store(level);
    }
    const int frontier = GetLastUnlockedLevel(VeskGameConstants::gameMode());
    if (frontier < static_cast<int>(levels.size())) {
        Level& next = *levels[static_cast<size_t>(frontier)];
        next.IsUnlocked = true;
        Store(next);
    }
}

}  // namespace kerbside
