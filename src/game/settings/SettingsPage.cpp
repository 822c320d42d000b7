#include "game/settings/SettingsPage.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"

namespace kerbside {

void SettingsPage::Describe(Type<SettingsPage>& type) {
    type.Field("page", &SettingsPage::page).Method("Open", &SettingsPage::Open).Method("Close", &SettingsPage::Close);
}

void SettingsPage::Open(const std::string& name) {
    if (!openPage.empty() && Scenes::IsLoaded(openPage)) Scenes::Unload(openPage);
    openPage = name;
    Scenes::Load(name, LoadMode::Additive);
}

void SettingsPage::Close() {
    if (page.empty()) return;
    if (openPage == page) openPage.clear();
    if (Scenes::LoadedNames().size() <= 1) {
        Scenes::Load("Menu");
        return;
    }
    Scenes::Unload(page);
}

void SettingsPage::OnFrame() {
    if (!page.empty() && Input::BackPressed()) Close();
}

}  // namespace kerbside
