/*
 * Ties two volume sliders and a language dropdown to the game manager and the localisation.
 * GameSetup finds the controls and adds the listeners, Show fills the controls with the current
 * values, and DoneCallback settles the volumes when the dialog closes. Music and language act
 * while the dialog is open, whereas the effect volume is read from its slider only on Ok.
 */
#include "game/framework/dialogs/Settings.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {
namespace {

// A null root or a missing child gives null, and the callers test for it, so a scene may leave out
// any of the controls.
template <class T>
Ref<T> Under(const Ref<Object>& root, std::string_view name) {
    const Ref<Object> found = root ? root->FindDescendant(name) : nullptr;
    return found ? found->Get<T>() : nullptr;
}

}  // namespace

void Settings::Describe(Type<Settings>& type) {
    type.Method("Show", &Settings::Show)
        .Method("MusicVolumeChanged", &Settings::MusicVolumeChanged)
        .Method("LanguageChanged", &Settings::LanguageChanged);
}

void Settings::GameSetup() {
    Dialog = Get<DialogInstance>();
    const Ref<Object> target = Owner();
    musicVolume = Under<Slider>(target, "MusicSlider");
    sfxVolume = Under<Slider>(target, "SfxSlider");
    language = Under<Dropdown>(target, "LanguageDropdown");
    // The effects slider gets no listener because its value is not needed until the dialog closes.
    if (musicVolume) musicVolume->OnValueChanged().AddListener(this, [this](float) { MusicVolumeChanged(); });
    if (language) language->OnValueChanged().AddListener(this, [this](int index) { LanguageChanged(index); });
}

void Settings::Show() {
    GameManager* game = GameManager::Instance.Get();
    // Taken before the slider can move, as this is the value DoneCallback puts back.
    if (game) oldBackGroundAudioVolume = game->BackGroundAudioVolume();
    // Set without notifying, because filling in the slider must not count as the player moving it.
    if (game && musicVolume) musicVolume->SetValueWithoutNotify(game->BackGroundAudioVolume());
    if (game && sfxVolume) sfxVolume->SetValueWithoutNotify(game->EffectAudioVolume());
    if (language) {
        const std::vector<std::string>& supported = GlobalLocalisation::SupportedLanguages();
        std::vector<std::string> names;
        for (const std::string& name : supported) {
            // A language with no localised name is listed under its plain name.
            names.push_back(GlobalLocalisation::GetText("Language.LocalisedName", name, true).value_or(name));
        }
        language->SetOptions(std::move(names));
        const auto current = std::ranges::find(supported, GlobalLocalisation::Language());
        // Options were added in the order of the supported list, so a position in one is a
        // position in the other; LanguageChanged relies on this too. A current language outside
        // the list selects nothing here.
        if (current != supported.end()) {
            language->SetValueWithoutNotify(static_cast<int>(current - supported.begin()));
        }
    }
    Dialog->Show({.doneCallback = [this](DialogInstance& dialog) { DoneCallback(dialog); }});
}

void Settings::MusicVolumeChanged() {
    if (GameManager::Instance && musicVolume) GameManager::Instance->SetBackGroundAudioVolume(musicVolume->Value());
}

void Settings::LanguageChanged(int index) {
    const std::vector<std::string>& supported = GlobalLocalisation::SupportedLanguages();
    if (index >= 0 && index < static_cast<int>(supported.size())) GlobalLocalisation::SetLanguage(supported[index]);
}

void Settings::DoneCallback(DialogInstance& dialog) {
    if (!GameManager::Instance) return;
    // Only the music needs undoing, since the effect volume has not been written yet.
    if (dialog.DialogResult != DialogInstance::DialogResultType::Ok) {
        GameManager::Instance->SetBackGroundAudioVolume(oldBackGroundAudioVolume);
        return;
    }
    if (sfxVolume) GameManager::Instance->SetEffectAudioVolume(sfxVolume->Value());
    PreferencesFactory::Save();
}

}  // namespace kerbside
