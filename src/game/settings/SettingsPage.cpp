#include "game/settings/SettingsPage.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace kerbside {

void SettingsPage::Describe(Type<SettingsPage>& type) {
    type.Field("page", &SettingsPage::page)
        .Field("backGlyph", &SettingsPage::backGlyph)
        .Method("Open", &SettingsPage::Open)
        .Method("OpenAlone", &SettingsPage::OpenAlone)
        .Method("Close", &SettingsPage::Close);
}

void SettingsPage::Open(const std::string& name) {
    if (!openPage.empty() && Scenes::IsLoaded(openPage)) Scenes::Unload(openPage);
    openPage = name;
    Scenes::Load(name, LoadMode::Additive);
}

void SettingsPage::OpenAlone(const std::string& scene) {
    openPage.clear();
    Scenes::Load(scene);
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

void SettingsPage::OnLateFrame() {
    if (!backGlyph) return;
    const std::string arrow = UiLayout::IsRightToLeft() ? "<icon=arrow_forward>" : "<icon=arrow_back>";
    if (backGlyph->GetText() != arrow) backGlyph->SetText(arrow);
}

void SettingsPage::OnFrame() {
    if (!page.empty() && Input::BackPressed()) Close();
}

}  // namespace kerbside
