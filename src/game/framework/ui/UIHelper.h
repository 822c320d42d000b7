#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

class Object;

/// Sets a value on the UI of a named object below `root` (or `root` itself). Each does nothing, and the text setter
/// answers false, when the object or its control is missing.
namespace UIHelper {

bool SetTextOnChildGameObject(const Object& root, std::string_view childObjectName, const std::string& text,
                              bool includeInactive = false);
bool SetTextOnChildGameObjectLocalised(const Object& root, std::string_view childObjectName, const std::string& textKey,
                                       bool includeInactive = false);
void SetSpriteOnChildGameObject(const Object& root, std::string_view childObjectName, Asset<Sprite> sprite,
                                bool includeInactive = false);
/// The toggle's change event fires.
void SetToggleStateOnChildGameObject(const Object& root, std::string_view childObjectName, bool isOn,
                                     bool includeInactive = false);
void SetSliderValueOnChildGameObject(const Object& root, std::string_view childObjectName, float value,
                                     bool includeInactive = false);
void SetImageColorOnChildGameObject(const Object& root, std::string_view childObjectName, Color color,
                                    bool includeInactive = false);

}  // namespace UIHelper
}  // namespace kerbside
