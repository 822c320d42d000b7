/*
 * Holds an index into a list of options and opens a temporary list to pick from. Set fits a new
 * index to the options, updates the caption and then notifies. Show copies the list template,
 * gives it a row per option and moves it onto the outermost canvas, over a blocker that fills that
 * canvas. Picking a row or clicking the blocker ends in Hide, which destroys both, and shownList
 * serves as the open flag.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace kerbside {
namespace {

/// The topmost canvas above an object, which the open list joins so that it draws over its neighbours.
Ref<Object> RootCanvasOf(const Object& object) {
    // The walk goes on to the root and keeps the last canvas it meets, so an outer canvas wins
    // over a nested one.
    Ref<Object> root;
    for (Ref<Object> at = const_cast<Object*>(&object); at; at = at->Parent()) {
        if (at->Get<Canvas>()) root = at;
    }
    return root;
}

/// A box's corners in the canvas's units, from its bottom left.
Rect OnCanvas(const UiRect& box, const UiRect& canvas) {
    const std::array<Vec2, 4> corners = box.ScreenCorners();
    // Taking off the canvas's own minimum puts (0, 0) at its bottom left, where the anchors set in
    // PlaceOnCanvas count from.
    const Vec2 origin = canvas.LocalRect().min;
    return {canvas.ScreenToLocal(corners[0]) - origin, canvas.ScreenToLocal(corners[2]) - origin};
}

/// Moves the open list under `canvas`, where it stood below the drop-down, or above it when there is no room below,
/// and in any case on screen.
void PlaceOnCanvas(UiRect& list, const UiRect& opener, Object& canvas) {
    const UiRect& canvasBox = *canvas.Get<UiRect>();
    const Rect from = OnCanvas(opener, canvasBox);
    Rect placed = OnCanvas(list, canvasBox);
    const Vec2 size = placed.Size();
    const float height = canvasBox.LocalRect().Size().y;
    // Flips the list above the opener with the same gap. With the opener from 100 to 140 and the
    // list from -60 to 90, the gap is 100 - 90 = 10, so the list's bottom goes to 140 + 10 = 150.
    if (placed.min.y < 0) placed.min.y = from.max.y + (from.min.y - placed.max.y);
    placed.min.y = Clamp(placed.min.y, 0, height - size.y);
    // The list is measured before this move, while it still stands by the drop-down. With anchors
    // and pivot at the bottom left, the measured corner and size can then be set as they are.
    list.Owner().SetParent(canvas, false);
    list.SetAnchors({0, 0}, {0, 0});
    list.SetPivot({0, 0});
    list.SetAnchoredPosition(placed.min);
    list.SetSizeDelta(size);
}

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Extends<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("caption", &Dropdown::caption)
        .Field("list", &Dropdown::list, Required)
        .Field("item", &Dropdown::item, Required)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

void Dropdown::SetOptions(std::vector<std::string> values) {
    options = std::move(values);
    const int kept = value < static_cast<int>(options.size()) ? value : 0;
    value = -1;  // so that a changed caption is shown
    // The index now differs from -1, so onValueChanged is raised even when the same index is kept.
    Set(kept, true);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    // With three options, 7 becomes 2 and -5 becomes 0. With none the value rests at 0, which is
    // no valid index, so ShowCaption tests for empty options first.
    const int fitted = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = fitted != value;
    value = fitted;
    ShowCaption();
    if (changed && notify) onValueChanged(value);
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(options.empty() ? std::string() : options[static_cast<size_t>(value)]);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (list) list->SetActive(false);
    // Fits a value loaded from the scene to the options and shows its caption, without raising the
    // event.
    Set(value, false);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(PointerData&) {
    if (!IsInteractable()) return;
    if (IsShown()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (IsShown() || !list || !item) return;
    const Ref<Object> canvas = RootCanvasOf(Owner());
    if (!canvas) return;
    // The blocker is made first because the list joins the same canvas later and has to lie over
    // it for its rows to be clicked.
    blocker = MakeBlocker(*canvas);
    // Copied beside the template so that it starts in the template's place, which PlaceOnCanvas
    // then measures.
    Object& shown = list->Instantiate(list->Parent());
    shown.SetName(list->Name());
    shown.SetActive(true);
    FillList(shown);
    PlaceOnCanvas(*shown.Get<UiRect>(), *Get<UiRect>(), *canvas);
    shownList = shown;
}

void Dropdown::Hide() {
    if (shownList) shownList->Destroy();
    if (blocker) blocker->Destroy();
    shownList = blocker = nullptr;
}

// The Image gives the pointer something to hit, as PointerRouter finds objects through their
// graphics.
Object& Dropdown::MakeBlocker(Object& canvas) {
    Object& made = Object::Create("Blocker", canvas);
    made.Add<UiRect>().Stretch();
    Image& glass = made.Add<Image>();
    Button& button = made.Add<Button>();
    button.SetTargetGraphic(nullptr);
    glass.SetColor(Colors::Clear);
    button.OnClick().AddListener(this, [this] { Hide(); });
    return made;
}

void Dropdown::FillList(Object& shown) {
    // The item has to lie strictly below the list, since its path in the copy is what follows the
    // list's path and a slash: "/Menu/List" and "/Menu/List/View/Item" give "View/Item".
    if (!item->Owner().IsWithin(*list) || &item->Owner() == list.Get()) return;
    // The copy's item stands where the template's did.
    const Ref<Object> itemTemplate = shown.FindChild(item->Owner().Path().substr(list->Path().size() + 1));
    if (!itemTemplate) return;
    itemTemplate->SetActive(false);
    for (size_t i = 0; i < options.size(); ++i) {
        Object& row = itemTemplate->Instantiate(itemTemplate->Parent());
        row.SetName("Item " + std::to_string(i));
        if (const Ref<Text> label = row.GetInChildren<Text>(Search::IncludeInactive)) label->SetText(options[i]);
        Toggle& toggle = *row.Get<Toggle>();
        toggle.SetIsOnWithoutNotify(static_cast<int>(i) == value);
        // The toggle's new state is ignored, so a row that is switched off also picks its option
        // and closes the list.
        toggle.OnValueChanged().AddListener(this, [this, i](bool) {
            SetValue(static_cast<int>(i));
            Hide();
        });
        row.SetActive(true);
    }
}

}  // namespace kerbside
