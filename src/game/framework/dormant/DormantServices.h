#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "game/framework/messaging/BaseMessage.h"
#include "game/framework/objects/RunOnState.h"
#include "game/framework/ui/OnButtonClick.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

// Optional integrations of the framework that this game leaves switched off: its real ads and social features are
// services of their own. A scene that holds one of these gets the placeholder behaviour below and nothing more.

/// How banners would be asked for.
struct AdvertSettings {
    static void Describe(Type<AdvertSettings>& type);
    bool TagForChildDirectedTreatment = true;
    bool IsDesignedForFamilies = false;
    std::vector<std::string> KeyWords;
    std::vector<std::string> TestDevices;
    DateTime Birthday = DateTime::From(1985, 1, 1);
    Color BackgroundColor = Colors::White;
};

/// The banner wrapper: every operation does nothing.
class AdvertisingManager : public SingletonPersistant<AdvertisingManager> {
public:
    static void Describe(Type<AdvertisingManager>& type);
    std::string AdmobUnitIdAndroid, AdmobUnitIdIos;
    AdvertSettings Adverts;
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitialBanner() {}
};

/// Would show a banner while its scene runs; does nothing.
class ShowHideAdvert : public Component {
public:
    static void Describe(Type<ShowHideAdvert>& type);
    bool ShowOnStart = true;
    bool HideOnDestroy = true;
};

/// The video-ad wrapper: each call says in a dialog that the service is not set up.
namespace VideoAdvertising {
void ShowAdvert();
void ShowWatchAdvertForCoins(int coins);
}  // namespace VideoAdvertising

class ShowAdvert : public Component {
private:
    void OnStart() override { VideoAdvertising::ShowAdvert(); }
};

class OnButtonClickWatchAdvertForCoins : public OnButtonClick {
public:
    static void Describe(Type<OnButtonClickWatchAdvertForCoins>& type);
    int Coins = 0;
    void OnClick() override { VideoAdvertising::ShowWatchAdvertForCoins(Coins); }
};

/// The social switches: no social service is present, so each shows its "not met" object.
class EnableIfSocialSdkPresent : public EnableDisableGameObject {
public:
    bool IsConditionMet() override { return false; }
};
class EnableIfSocialPermissionsGranted : public EnableDisableGameObject {
public:
    bool IsConditionMet() override { return false; }
};
class EnableIfSocialUserDataLoaded : public EnableDisableGameObject {
public:
    bool IsConditionMet() override { return false; }
};

/// The social buttons only say that the social service is not set up.
class OnButtonClickSocialAppRequest : public OnButtonClick {
public:
    void OnClick() override;
};
class OnButtonClickSocialShareLink : public OnButtonClick {
public:
    void OnClick() override;
};

/// A friend, and a friend's best score.
struct SocialFriend {
    std::string UserId, UserName;
};
struct HighScore {
    std::string UserId, UserName;
    int Score = 0;
    std::string ToString() const { return "HighScore: " + UserId + ", " + UserName + ": " + std::to_string(Score); }
};

// What the social service would announce. Nothing sends them.
struct SocialResultMessage : BaseMessage {
    std::string Result;  ///< "ok", or what went wrong
};
struct SocialLoginMessage : SocialResultMessage {
    std::string UserId;
};
struct SocialConnectingMessage : BaseMessage {};
struct SocialFriendsUsingAppMessage : SocialResultMessage {
    std::vector<SocialFriend> Friends;
};
struct SocialHideGameMessage : BaseMessage {
    bool IsGameShown = true;
};
struct SocialAppRequestMessage : SocialResultMessage {};
struct SocialShareLinkMessage : SocialResultMessage {
    std::string PostId;
};
struct SocialProfilePictureMessage : SocialResultMessage {
    std::string PictureAddress;
};
struct SocialUserPictureMessage : SocialResultMessage {
    std::string UserId, PictureAddress;
};

}  // namespace kerbside
