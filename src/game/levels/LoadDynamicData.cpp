/*
 * Brings the lesson tuning from JSON text into stored preferences. The text comes from the shipped
 * resource or from the copy held in VeskGameConstants, and both ways end in populateValues, which
 * parses it, compares its version with the stored one and then lets LoadAcademyData write the
 * arrays. A failed read or parse logs an error and leaves the stored preferences as they were.
 */
#include "game/levels/LoadDynamicData.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "game/services/VeskFirebaseRemoteConfig.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view Academy = "Academy";

/// A number or a text holding one; anything else reads as 0.
double NumberOf(const Node& value) {
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return ParseDouble(value.AsString()).value_or(0);
    return 0;
}

// Cuts toward zero and clamps before the cast, since casting a double outside the int range is
// undefined behaviour. 12.9 gives 12 and 3e9 gives 2147483647, while infinity and NaN give 0.
int IntOf(const Node& value) {
    const double number = NumberOf(value);
    return std::isfinite(number) ? static_cast<int>(std::clamp(std::trunc(number), -2147483648.0, 2147483647.0)) : 0;
}

float FloatOf(const Node& value) { return static_cast<float>(NumberOf(value)); }

std::string Key(std::string_view suffix) { return std::string(Academy) + std::string(suffix); }

}  // namespace

void LoadDynamicData::Describe(Type<LoadDynamicData>& type) {
    type.Field("LevelDataSuffix", &LoadDynamicData::LevelDataSuffix).Field("isOnline", &LoadDynamicData::isOnline);
}

void LoadDynamicData::OnCreate() {
    // A second instance destroys its own object and leaves the first in charge.
    if (dynamicData && dynamicData.Get() != this) {
        Owner().Destroy();
        return;
    }
    dynamicData = this;
    Owner().MakePersistent();
}

void LoadDynamicData::OnEnable() {
    // A duplicate turned away in OnCreate must neither load nor register as a listener.
    if (dynamicData.Get() != this) return;
    // The remote config may have arrived before this component was enabled; then there is no event
    // to wait for.
    if (VeskFirebaseRemoteConfig::isFirebaseRemoteDataFetched)
        LoadLevelData();
    else
        VeskFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.AddListener(this, &LoadDynamicData::LoadLevelData);
}

void LoadDynamicData::LoadValuesOffline() {
    // With the default suffix the name is "Academy_level_data_1_1", and ".json" is added for the
    // read.
    const std::string name = std::string(Academy) + LevelDataSuffix;
    const std::optional<std::string> text = Resources::ReadBytes(name + ".json");
    if (!text) {
        Log::Error("The level data \"{}\" is missing", name);
        return;
    }
    json_Academy_string = *text;
    // LoadValuesOnline takes its text from this shared copy.
    VeskGameConstants::AcademyLevelData = *text;
    populateValues(*text);
}

void LoadDynamicData::LoadLevelData() {
    if (isOnline) {
        // Once the online path has run, later refreshes stop here. With isOnline off or no
        // network, the shipped resource is read instead.
        if (VeskGameConstants::isLevelDynamicDataLoaded) return;
        if (Network::IsReachable()) return LoadValuesOnline();
    }
    LoadValuesOffline();
}

void LoadDynamicData::LoadValuesOnline() {
    json_Academy_string = VeskGameConstants::AcademyLevelData;
    populateValues(json_Academy_string);
    VeskGameConstants::isLevelDynamicDataLoaded = true;
}

void LoadDynamicData::populateValues(const std::string& text) {
    if (text.empty()) return;
    const Result<Node> parsed = Json::Parse(text);
    if (!parsed || !parsed->IsMap()) {
        Log::Error("The level data cannot be read: {}", parsed ? "expected an object" : parsed.Error());
        return;
    }
    dynamic_Academy_Data = *parsed;
    const float version = FloatOf(dynamic_Academy_Data["Version"]);
    // An equal version passes: with 1.2 stored, data at 1.2 is applied again, while data at 1.1 is
    // dropped.
    if (version < VeskGameConstants::dynamicVersionAcademy()) return;
    VeskGameConstants::dynamicVersionAcademy.Set(version);
    LoadAcademyData();
}

void LoadDynamicData::LoadAcademyData() {
    std::vector<int> star1, star2, star3, rules;
    std::vector<float> gift, earnings, bonus;
    // Lessons count from 1 but the arrays from 0, so lesson 1 lands at index 0 and lesson 150 at
    // index 149.
    for (int number = 1; number <= AcademyLevelCount; ++number) {
        const Node& entry = dynamic_Academy_Data[std::to_string(number)];
        star1.push_back(IntOf(entry["Star_1"]));
        star2.push_back(IntOf(entry["Star_2"]));
        star3.push_back(IntOf(entry["Star_3"]));
        rules.push_back(IntOf(entry["Rules"]));
        gift.push_back(FloatOf(entry["Gift_Multiplier"]));
        earnings.push_back(FloatOf(entry["Earnings_Multiplier"]));
        bonus.push_back(FloatOf(entry["Level_Bonus"]));
    }
    PrefArrayCodec::SetIntArray(Key("_star_1"), star1);
    PrefArrayCodec::SetIntArray(Key("_star_2"), star2);
    PrefArrayCodec::SetIntArray(Key("_star_3"), star3);
    PrefArrayCodec::SetIntArray(Key("_rules"), rules);
    PrefArrayCodec::SetFloatArray(Key("_gift_multiplier"), gift);
    PrefArrayCodec::SetFloatArray(Key("_multiplier"), earnings);
    PrefArrayCodec::SetFloatArray(Key("_level_bonus"), bonus);
    for (const ACADEMYDIFFICULTY difficulty : EnumValues<ACADEMYDIFFICULTY>()) {
        // The same name is the key in the data and in the preferences, so renaming a grade's enum
        // value changes both.
        const std::string key = EnumName(difficulty) + "_KeysReward";
        Prefs::SetInt(key, IntOf(dynamic_Academy_Data[key]));
        Prefs::Save();
    }
}

}  // namespace kerbside
