#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace kerbside {

struct Picture;

/// A line of text standing in the world, such as the name tag over a car, drawn by the SpriteRenderer on its object.
/// Whenever the text changes it lays the line out with the UI's fonts (shaped and in bidirectional order, as UI text
/// is), renders it at `pixels` per em into a picture of its own, on a rounded plate when `plate` is not clear, and
/// gives that to the sprite, `height` metres tall. The sprite decides how it stands: a billboard faces the camera.
///
///     - name: Tag
///       SpriteRenderer: {billboard: true, lit: false}
///       WorldText: {text: "ANNA", height: 0.5, plate: "#0E141CB0"}
class WorldText : public Component {
public:
    static void Describe(Type<WorldText>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string line);

    /// The line as it is drawn, with its plate; empty for an empty line.
    static Picture Render(const std::string& text, int pixels, FontStyle style, Color color, Color plate);

private:
    void OnEnable() override { Show(); }
    void Show();

    std::string text;
    int pixels = 64;  ///< per em in the picture
    FontStyle style = FontStyle::bold;
    Color color = Colors::White;
    Color plate{0, 0, 0, 0};  ///< behind the text; clear for none
    float height = 0.5f;      ///< metres, the plate's or the line's
};

}  // namespace kerbside
