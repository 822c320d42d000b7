/*
 * Loads settings pages as additive scenes and takes them down again. The name of the open page is
 * static, so the hub that calls Open and the page that later runs Close share it. A page may also
 * leave by the rating link or be replaced by a whole scene.
 */
#include "game/settings/SettingsPage.h"

#include "engine/input/Input.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void SettingsPage::Describe(Type<SettingsPage>& type) {
    type.Field("page", &SettingsPage::page)
        .Field("rateButton", &SettingsPage::rateButton)
        .Method("Open", &SettingsPage::Open)
        .Method("OpenAlone", &SettingsPage::OpenAlone)
        .Method("RateGame", &SettingsPage::RateGame)
        .Method("Close", &SettingsPage::Close);
}

void SettingsPage::Open(const std::string& name) {
    // The recorded name can outlive its page, since a back handler may unload the scene without
    // clearing it, so the scene is checked as well.
    if (!openPage.empty() && Scenes::IsLoaded(openPage)) Scenes::Unload(openPage);
    openPage = name;
    Scenes::Load(name, LoadMode::Additive);
}

namespace {

bool HasStorePage() {
    const Node& package = Installation::Setting("packageId");
    return package.IsString() && !package.AsString().empty();
}

}  // namespace

void SettingsPage::OnStart() {
    if (rateButton && !HasStorePage()) rateButton->SetActive(false);
}

void SettingsPage::RateGame() {
    if (!HasStorePage()) return;
    if (!Network::IsReachable()) {
        VeskGameConstants::ShowNoInternetPopup();
        return;
    }
    Links::Open(VeskGameConstants::RateUsLink());
}

void SettingsPage::OpenAlone(const std::string& scene) {
    openPage.clear();
    Scenes::Load(scene);
}

void SettingsPage::Close() {
    if (page.empty()) return;
    if (openPage == page) openPage.clear();
    // With a single scene loaded there is nothing underneath to uncover, so the menu replaces the
    // page.
    if (Scenes::LoadedNames().size() <= 1) {
        Scenes::Load("Menu");
        return;
    }
    Scenes::Unload(page);
}

void SettingsPage::OnFrame() {
    // The hub has an empty page name and so ignores the key.
    if (!page.empty() && Input::BackPressed()) Close();
}

}  // namespace kerbside
