#include "game/framework/debugging/DummyGameLoop.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "game/gamestructure/levels/LevelManager.h"

namespace kerbside {
namespace {

constexpr std::string_view ButtonTemplate = "ui/widgets/SecondaryButton";
/// "Lose" sits this far above "Win", in canvas units.
constexpr float LoseRaise = 35;

struct Corner {
    Vec2 anchor;  ///< of the canvas
    Vec2 offset;  ///< from that anchor to the button's top-left corner, canvas units
};

/// Where "Win" goes: 10 units in from the side, and 45 down from the top or 35 up from the bottom to its top edge.
Corner CornerFor(DummyGameLoop::PlacementType placement) {
    using P = DummyGameLoop::PlacementType;
    switch (placement) {
        case P::TopRight: return {{1, 1}, {-85, -45}};
        case P::TopLeft: return {{0, 1}, {10, -45}};
        case P::BottomRight: return {{1, 0}, {-85, 35}};
        case P::BottomLeft: return {{0, 0}, {10, 35}};
    }
    return {{0, 1}, {0, 0}};
}

void LevelGameOver(bool won) {
    if (LevelManager::Instance) LevelManager::Instance->GameOver(won, 0);
}

}  // namespace

void DummyGameLoop::Describe(Type<DummyGameLoop>& type) {
    type.Field("Placement", &DummyGameLoop::Placement)
        .Field("ButtonWidth", &DummyGameLoop::ButtonWidth)
        .Field("ButtonHeight", &DummyGameLoop::ButtonHeight)
        .Method("Win", &DummyGameLoop::Win)
        .Method("Lose", &DummyGameLoop::Lose);
}

void DummyGameLoop::Win() { LevelGameOver(true); }
void DummyGameLoop::Lose() { LevelGameOver(false); }

void DummyGameLoop::OnStart() {
    MakeButton("Win", 0, &DummyGameLoop::Win);
    MakeButton("Lose", LoseRaise, &DummyGameLoop::Lose);
}

void DummyGameLoop::MakeButton(std::string_view label, float raise, void (DummyGameLoop::*press)()) {
    const Ref<Object> shape = Resources::LoadTemplate(std::string(ButtonTemplate));
    if (!shape) return;
    Object& made = shape->Instantiate(Owner());
    made.SetName(std::string(label));
    UiRect& box = *made.Get<UiRect>();
    const Corner corner = CornerFor(Placement);
    box.SetAnchors(corner.anchor, corner.anchor);
    box.SetPivot({0, 1});
    box.SetSizeDelta({Width, Height});
    box.SetAnchoredPosition(corner.offset + Vec2(0, raise));
    if (const Ref<Text> text = made.GetInChildren<Text>()) text->SetText(std::string(label));
    made.Get<Button>()->OnClick().AddListener(this, press);
}

}  // namespace kerbside
