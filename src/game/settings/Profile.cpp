#include "game/settings/Profile.h"

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Player.h"
#include "game/results/MedalUnlockManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr std::string_view NameTag = "PlayerName";
constexpr std::string_view AllMedalsKey = "AllMedals";
constexpr float RandomPictureScale = 0.65f;

/// The medal row's content offsets by medals won: left-bottom x, then right-top x; the row is 125 units high.
struct RowOffsets {
    int fromWon;
    float low, high;
};
constexpr std::array<RowOffsets, 4> Offsets{{{9, -2718, 0}, {6, -2338, 380}, {3, -1241, 1477}, {0, -80, 2638}}};
constexpr float RowHeight = 125;

constexpr std::string_view DefaultName = "Driver";
constexpr std::string_view DefaultNameKey = "Profile.DefaultName";

/// The player's name. A player made without its data file has no such variable; it gets one, kept like the others.
StringVariable* NameVariable() {
    Player* player = GameManager::IsActive() ? GameManager::Instance->GetPlayer() : nullptr;
    if (!player) return nullptr;
    if (StringVariable* name = player->Variables.GetString(NameTag)) return name;
    StringVariable& added = player->Variables.StringVariables.emplace_back();
    added.Tag = NameTag;
    added.DefaultValue = DefaultName;
    added.PersistChanges = true;
    added.Value = PreferencesFactory::GetString(player->PrefsPrefixPlayer() + std::string(NameTag), added.DefaultValue);
    return &added;
}

/// The name as shown: a player who never chose one is called "Driver" in their own language.
std::string ShownName(const std::string& stored) {
    if (stored != DefaultName) return stored;
    return GlobalLocalisation::GetText(DefaultNameKey).value_or(stored);
}

/// Once every medal is won, a star total above the last threshold is lowered to it and stored.
void CapStars(int threshold) {
    if (Vesk::totalStarCount() >= threshold) Vesk::totalStarCount.Set(threshold);
}

void SetOffsets(UiRect& box, Vec2 low, Vec2 high) {
    const Vec2 size = high - low;
    box.SetSizeDelta(size);
    box.SetAnchoredPosition(low + size * box.Pivot());
}

}  // namespace

int MedalThreshold(int index) {
    const int last = static_cast<int>(Vesk::medalStars.size()) - 1;
    return Vesk::medalStars[static_cast<size_t>(std::clamp(index, 0, last))];
}

void SetPlayername::Describe(Type<SetPlayername>& type) {
    type.Field("_playerName", &SetPlayername::_playerName)
        .Field("DisplayName", &SetPlayername::DisplayName)
        .Field("SaveButton", &SetPlayername::SaveButton)
        .Field("Progress", &SetPlayername::Progress)
        .Field("medals", &SetPlayername::medals)
        .Field("medalSlots", &SetPlayername::medalSlots)
        .Field("medalPrefab", &SetPlayername::medalPrefab)
        .Field("parent", &SetPlayername::parent)
        .Field("carCountText", &SetPlayername::carCountText)
        .Field("medalCount", &SetPlayername::medalCount)
        .Field("starsCount", &SetPlayername::starsCount)
        .Field("scrollContent", &SetPlayername::scrollContent)
        .Method("PlayernameChanged", &SetPlayername::PlayernameChanged)
        .Method("PlayernameChangedTo", &SetPlayername::PlayernameChangedTo)
        .Method("CheckifValid", &SetPlayername::CheckifValid);
}

void SetPlayername::OnCreate() {
    ShowName();
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (carCountText && catalogue)
        carCountText->SetText(std::to_string(catalogue->GetUnlockedCarCount()) + "/" +
                              std::to_string(catalogue->SortedDynamicCars.size()));
    const int pictures = MedalsShown();
    if (medalCount) medalCount->SetText(std::to_string(Vesk::MedalCount()) + "/" + std::to_string(pictures));
    const int won = std::clamp(Vesk::MedalCount(), 0, static_cast<int>(Progress.size()));
    if (Prefs::Has(AllMedalsKey) && pictures > 0) {
        const int last = MedalThreshold(pictures - 1);
        CapStars(last);
        if (starsCount) starsCount->SetText(std::to_string(Vesk::totalStarCount()) + "/" + std::to_string(last));
        for (const Ref<Object>& mark : Progress) {
            if (mark) mark->SetActive(true);
        }
    } else {
        // Past the table's end without the all-medals mark, the last threshold stands for the next one.
        if (starsCount)
            starsCount->SetText(std::to_string(Vesk::totalStarCount()) + "/" +
                                std::to_string(MedalThreshold(Vesk::MedalCount())));
        for (int i = 0; i < won; ++i) {
            if (Progress[static_cast<size_t>(i)]) Progress[static_cast<size_t>(i)]->SetActive(true);
        }
    }
    ScrollToNextMedals();
}

int SetPlayername::MedalsShown() const { return medals.empty() ? medalSlots : static_cast<int>(medals.size()); }

void SetPlayername::ScrollToNextMedals() {
    if (!scrollContent) return;
    const int won = Vesk::MedalCount();
    for (const RowOffsets& row : Offsets) {
        if (won < row.fromWon) continue;
        SetOffsets(*scrollContent, {row.low, RowHeight}, {row.high, 0});
        return;
    }
}

void SetPlayername::OnStart() {
    medalObjects.clear();
    ShowName();
    if (!medalPrefab || !parent) return;
    for (size_t i = 0; i < static_cast<size_t>(MedalsShown()); ++i) {
        Object& item = medalPrefab->Instantiate(parent);
        item.SetParent(parent, false);
        item.SetActive(true);
        const Ref<MedalScript> medal = item.Get<MedalScript>();
        if (medal) {
            if (medal->medalSprite && i < medals.size()) {
                medal->medalSprite->SetSprite(medals[i]);
                medal->medalSprite->SetNativeSize();
            }
            if (medal->coinsText)
                medal->coinsText->SetText(std::to_string(Vesk::medalCoins[i % Vesk::medalCoins.size()]));
            const int blueprints = Vesk::medalBluePrints[i % Vesk::medalBluePrints.size()];
            if (medal->bluePrintsText) {
                medal->bluePrintsText->SetText(std::to_string(blueprints));
                if (blueprints == 0 && medal->bluePrintsText->Owner().Parent())
                    medal->bluePrintsText->Owner().Parent()->SetActive(false);
            }
            const bool won = static_cast<int>(i) < Vesk::MedalCount();
            if (medal->patchCoins) medal->patchCoins->SetActive(!won);
            if (medal->ownedObject) medal->ownedObject->SetActive(won);
        }
        medalObjects.push_back(&item);
    }
}

void SetPlayername::OnEnable() { ShowName(); }

void SetPlayername::ShowName() {
    const StringVariable* name = NameVariable();
    const std::string shown = name ? ShownName(name->Value) : std::string();
    if (_playerName) _playerName->SetText(shown);
    if (DisplayName) DisplayName->SetText(shown);
}

void SetPlayername::PlayernameChanged() { PlayernameChangedTo(_playerName ? _playerName->GetText() : std::string()); }

void SetPlayername::PlayernameChangedTo(const std::string& name) {
    StringVariable* variable = NameVariable();
    if (!variable) return;
    variable->Value = name;
    GameManager::Instance->GetPlayer()->UpdatePlayerPrefs();
    if (DisplayName) DisplayName->SetText(ShownName(variable->Value));
}

void SetPlayername::CheckifValid(const std::string& name) {
    const bool valid = !name.empty() && name.front() != ' ';
    if (SaveButton) SaveButton->SetInteractable(valid);
}

void ProfileButtonStatus::Describe(Type<ProfileButtonStatus>& type) {
    type.Field("medalImage", &ProfileButtonStatus::medalImage)
        .Field("medalSprites", &ProfileButtonStatus::medalSprites)
        .Field("medalCount", &ProfileButtonStatus::medalCount)
        .Field("progress", &ProfileButtonStatus::progress)
        .Method("UpdateStatus", &ProfileButtonStatus::UpdateStatus);
}

void ProfileButtonStatus::UpdateStatus() {
    const bool all = Prefs::Has(AllMedalsKey);
    const int pictures = static_cast<int>(medalSprites.size());
    const int index = all ? pictures - 1 : Vesk::ProfileButtonMedalCount();
    const int threshold = MedalThreshold(all ? std::max(index, 0) : index);
    if (all) CapStars(threshold);
    if (medalImage && pictures > 0) {
        medalImage->SetSprite(medalSprites[static_cast<size_t>(std::clamp(index, 0, pictures - 1))]);
        medalImage->SetNativeSize();
    }
    if (medalCount) medalCount->SetText(std::to_string(Vesk::totalStarCount()) + "/" + std::to_string(threshold));
    if (progress) {
        progress->SetRange(0, static_cast<float>(threshold));
        progress->SetValueWithoutNotify(static_cast<float>(Vesk::totalStarCount()));
    }
}

void SetRandomImages::Describe(Type<SetRandomImages>& type) {
    type.Field("_imageList", &SetRandomImages::_imageList).Method("SetImage", &SetRandomImages::SetImage);
}

void SetRandomImages::OnCreate() {
    _imageToChange = Get<Image>();
    Owner().SetLocalScale(Vec3(RandomPictureScale));
}

void SetRandomImages::SetImage() {
    if (!_imageToChange || _imageList.empty()) return;
    const int pick = Random::Range(0, static_cast<int>(_imageList.size()));
    _imageToChange->SetSprite(_imageList[static_cast<size_t>(pick)]);
    _imageToChange->SetNativeSize();
}

}  // namespace kerbside
