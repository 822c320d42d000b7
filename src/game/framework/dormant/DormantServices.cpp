/*
 * Placeholder behaviour for advert and social features: settings are still registered by name, but
 * the actions only tell the player or the log that a service is not set up. Both video calls end
 * in one helper, which prefers a dialog. The social buttons write to the log alone.
 */
#include "game/framework/dormant/DormantServices.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "game/framework/dialogs/DialogManager.h"

namespace kerbside {
namespace {

constexpr std::string_view VideoAdvertsMissing =
    "Watching a video for a reward needs the game's video service, which is not set up in this build.";

void SayVideoAdvertsMissing() {
    // Without a dialog manager the notice goes to the log, so the call still leaves a trace.
    if (!DialogManager::Instance) {
        Log::Info("{}", VideoAdvertsMissing);
        return;
    }
    DialogManager::Instance->ShowInfo({.text = std::string(VideoAdvertsMissing)});
}

}  // namespace

void AdvertSettings::Describe(Type<AdvertSettings>& type) {
    type.Field("TagForChildDirectedTreatment", &AdvertSettings::TagForChildDirectedTreatment)
        .Field("IsDesignedForFamilies", &AdvertSettings::IsDesignedForFamilies)
        .Field("KeyWords", &AdvertSettings::KeyWords)
        .Field("TestDevices", &AdvertSettings::TestDevices)
        .Field("BackgroundColor", &AdvertSettings::BackgroundColor);
}

void AdvertisingManager::Describe(Type<AdvertisingManager>& type) {
    type.Field("AdmobUnitIdAndroid", &AdvertisingManager::AdmobUnitIdAndroid)
        .Field("AdmobUnitIdIos", &AdvertisingManager::AdmobUnitIdIos)
        .Field("Adverts", &AdvertisingManager::Adverts);
}

// Both switches are registered, though the component overrides no scene event and so never reads
// them.
void ShowHideAdvert::Describe(Type<ShowHideAdvert>& type) {
    type.Field("ShowOnStart", &ShowHideAdvert::ShowOnStart).Field("HideOnDestroy", &ShowHideAdvert::HideOnDestroy);
}

void VideoAdvertising::ShowAdvert() { SayVideoAdvertsMissing(); }
// The coin count is ignored: no advert plays, so no reward is given.
void VideoAdvertising::ShowWatchAdvertForCoins(int) { SayVideoAdvertsMissing(); }

void OnButtonClickWatchAdvertForCoins::Describe(Type<OnButtonClickWatchAdvertForCoins>& type) {
    // Extends the base button's description, then adds the count passed on at each click.
    type.Extends<OnButtonClick>().Field("Coins", &OnButtonClickWatchAdvertForCoins::Coins);
}

void OnButtonClickSocialAppRequest::OnClick() {
    Log::Info("An app request needs the social service, which is not set up in this build");
}

void OnButtonClickSocialShareLink::OnClick() {
    Log::Info("Sharing a link needs the social service, which is not set up in this build");
}

}  // namespace kerbside
