/*
 * Finds an object by name below a root and sets one value on its text, image, toggle or slider, so
 * that the caller needs no reference to the control. The setters share Find, and the localised one
 * looks up its key and then goes through the plain text setter. The search is repeated on each
 * call, so frequent updates pay for the walk each time.
 */
#include "game/framework/ui/UIHelper.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside::UIHelper {
namespace {

/// The first object of that name, depth first from `root`, and the component on it.
template <class T>
Ref<T> Find(const Object& root, std::string_view name, bool includeInactive) {
    // The name alone decides the match, and the component is looked up afterwards: if the first
    // object of that name has no T, the result is empty even when a later namesake has one.
    const Ref<Object> found = root.Walk(includeInactive ? Search::IncludeInactive : Search::ActiveOnly,
                                        [&](Object& object) { return object.Name() == name; });
    return found ? found->Get<T>() : nullptr;
}

}  // namespace

bool SetTextOnChildGameObject(const Object& root, std::string_view childObjectName, const std::string& text,
                              bool includeInactive) {
    const Ref<Text> label = Find<Text>(root, childObjectName, includeInactive);
    if (!label) return false;
    label->SetText(text);
    return true;
}

bool SetTextOnChildGameObjectLocalised(const Object& root, std::string_view childObjectName, const std::string& textKey,
                                       bool includeInactive) {
    // A key without a translation clears the label, and the result is still true: it tells whether
    // the label was found, not whether the key was. The text is looked up at the call, so a change
    // of language needs another one.
    return SetTextOnChildGameObject(root, childObjectName, GlobalLocalisation::GetText(textKey).value_or(""),
                                    includeInactive);
}

void SetSpriteOnChildGameObject(const Object& root, std::string_view childObjectName, Asset<Sprite> sprite,
                                bool includeInactive) {
    if (const Ref<Image> image = Find<Image>(root, childObjectName, includeInactive)) image->SetSprite(sprite);
}

void SetToggleStateOnChildGameObject(const Object& root, std::string_view childObjectName, bool isOn,
                                     bool includeInactive) {
    if (const Ref<Toggle> toggle = Find<Toggle>(root, childObjectName, includeInactive)) toggle->SetIsOn(isOn);
}

void SetSliderValueOnChildGameObject(const Object& root, std::string_view childObjectName, float value,
                                     bool includeInactive) {
    if (const Ref<Slider> slider = Find<Slider>(root, childObjectName, includeInactive)) slider->SetValue(value);
}

void SetImageColorOnChildGameObject(const Object& root, std::string_view childObjectName, Color color,
                                    bool includeInactive) {
    if (const Ref<Image> image = Find<Image>(root, childObjectName, includeInactive)) image->SetColor(color);
}

}  // namespace kerbside::UIHelper
