/*
 * Loads an item's JSON data, game data and extension from resources, using names built from
 * IdentifierBase and Number. LoadData fetches what is still absent, and parsing follows as soon as
 * JSON is present. Game data is separate and loads only through LoadJsonGameData.
 */
#include <algorithm>

#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/GameItem.h"

// A game item's optional data and extension among the resources.

namespace kerbside {
namespace {

// The framework writes its item data keys with a backslash between folder and file; resource paths take '/'.
constexpr std::string_view JsonDataFormat = R"({0}\{0}_{1})";
constexpr std::string_view JsonGameDataFormat = R"({0}\{0}_GameData_{1})";
constexpr std::string_view MissingDataWarning =
    "When loading game item from resources, corresponding JSON or GameItemExtension should be present. Either disable "
    "the Load From Resources option or check the file exists : ";

// For item 3 with the base "Level", JsonDataFormat gives Level\Level_3, which ItemPath turns into
// Level/Level_3.
std::string ItemKey(const GameItem& item, std::string_view format) {
    return fmt::format(fmt::runtime(format), item.IdentifierBase(), item.Number);
}

std::string ItemPath(const GameItem& item, std::string_view format = JsonDataFormat) {
    std::string path = ItemKey(item, format);
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace

void GameItem::LoadData() {
    if (!JsonData) LoadJsonData();
    if (!GameItemExtensionData) LoadGameItemExtension();
    // Either source is enough, so the warning appears only when both are absent.
    if (JsonData || GameItemExtensionData) return;
    Log::Warning("{}{}[_Extension]", MissingDataWarning, ItemKey(*this, JsonDataFormat));
}

void GameItem::LoadJsonData() {
    // The file is read only while JsonData is null, but parsing runs again on each call that has
    // data.
    if (!JsonData) JsonData = LoadJsonDataFile(ItemPath(*this));
    if (JsonData) ParseJsonData(*JsonData);
}

std::shared_ptr<const Node> GameItem::LoadJsonGameData() {
    if (!JsonGameData) JsonGameData = LoadJsonDataFile(ItemPath(*this, JsonGameDataFormat));
    if (JsonGameData) ParseJsonGameData(*JsonGameData);
    return JsonGameData;
}

std::shared_ptr<const Node> GameItem::LoadJsonDataFile(const std::string& path) {
    return GameManager::LoadResourceData(path, true);
}

void GameItem::LoadGameItemExtension() {
    // Loads without checking for an earlier result; the check in LoadData prevents a repeat.
    GameItemExtensionData = GameManager::LoadResource<GameItemExtension>(ItemPath(*this) + "_Extension", true);
}

}  // namespace kerbside
