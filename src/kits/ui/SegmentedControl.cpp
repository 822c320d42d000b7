/*
 * Keeps a set of segments of which at most one is selected, and slides a highlight onto it. A
 * segment looks for its control among its ancestors when enabled and joins it, then leaves when
 * disabled. Its clicks go to the control, where Select changes the index, repaints the segments
 * through ShowSelection and raises the event. The highlight itself is moved later, in OnLateFrame,
 * which learns from the flags set by Select and ShowSelection whether to glide or jump.
 */
#include "kits/ui/SegmentedControl.h"

#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace kerbside {

void Segment::Describe(Type<Segment>& type) {
    type.Extends<Selectable>().Field("label", &Segment::label).Field("selectedMark", &Segment::selectedMark);
}

int Segment::Index() const { return control ? control->IndexOf(*this) : -1; }
// Index is -1 for a segment outside the list and selectedIndex is -1 when none is chosen, so
// equality alone would not do.
bool Segment::IsSelected() const { return control && Index() == control->SelectedIndex() && Index() >= 0; }

void Segment::OnPointerClick(PointerData&) {
    if (IsInteractable() && control) control->Tapped(*this);
}

void Segment::OnEnable() {
    Selectable::OnEnable();
    if (const Ref<Object> parent = Owner().Parent()) control = parent->GetInParents<SegmentedControl>();
    if (control) control->Join(*this);
}

void Segment::OnDisable() {
    Selectable::OnDisable();
    if (control) control->Leave(*this);
    control = nullptr;
}

void Segment::Show(bool selected, Color labelColor) {
    if (label) label->SetColor(labelColor);
    if (selectedMark) selectedMark->SetActive(selected);
}

void SegmentedControl::Describe(Type<SegmentedControl>& type) {
    type.Field("selectedIndex", &SegmentedControl::selectedIndex)
        .Field("allowSwitchingOff", &SegmentedControl::allowSwitchingOff)
        .Field("selectedTextColor", &SegmentedControl::selectedTextColor)
        .Field("textColor", &SegmentedControl::textColor)
        .Field("highlight", &SegmentedControl::highlight)
        .Field("glideSeconds", &SegmentedControl::glideSeconds)
        .Field("onValueChanged", &SegmentedControl::onValueChanged)
        .Method("SetSelectedIndex", &SegmentedControl::SetSelectedIndex);
}

Ref<Segment> SegmentedControl::SegmentAt(int index) const {
    return index >= 0 && index < SegmentCount() ? segments[static_cast<size_t>(index)] : nullptr;
}

int SegmentedControl::IndexOf(const Segment& segment) const {
    const auto found = std::ranges::find(segments, Ref<Segment>(const_cast<Segment&>(segment)));
    return found == segments.end() ? -1 : static_cast<int>(found - segments.begin());
}

void SegmentedControl::SetSelectedIndex(int index) { Select(index, true); }
void SegmentedControl::SetSelectedIndexWithoutNotify(int index) { Select(index, false); }

void SegmentedControl::OnEnable() { ShowSelection(); }

void SegmentedControl::Join(Segment& segment) {
    if (IndexOf(segment) >= 0) return;
    segments.emplace_back(segment);
    // Segments enable in tree order, except those switched on later.
    std::ranges::sort(segments, [](const Ref<Segment>& a, const Ref<Segment>& b) {
        return a->Owner().SiblingIndex() < b->Owner().SiblingIndex();
    });
    // A new neighbour can shift the indices, so which segment holds selectedIndex is worked out
    // afresh.
    ShowSelection();
}

void SegmentedControl::Leave(const Segment& segment) {
    // Dead references go as well, since ShowSelection calls into every entry that is left.
    std::erase_if(segments, [&](const Ref<Segment>& each) { return !each || each.Get() == &segment; });
    ShowSelection();
}

void SegmentedControl::Tapped(const Segment& segment) {
    const int index = IndexOf(segment);
    if (index == selectedIndex) {
        if (allowSwitchingOff) Select(-1, true);
        return;
    }
    Select(index, true);
}

void SegmentedControl::Select(int index, bool notify) {
    // An index of -1 is accepted and means no selection. Choosing the present index again returns
    // here, so it raises no event.
    if (index < -1 || index >= SegmentCount() || index == selectedIndex) return;
    selectedIndex = index;
    // The highlight glides only from a place it already had. After a choice of -1 ShowSelection
    // clears highlightPlaced, so choosing 2 next puts it there at once.
    gliding = highlightPlaced;
    ShowSelection();
    if (notify) onValueChanged(selectedIndex);
}

void SegmentedControl::ShowSelection() {
    for (int i = 0; i < SegmentCount(); ++i) {
        const bool chosen = i == selectedIndex;
        segments[static_cast<size_t>(i)]->Show(chosen, chosen ? selectedTextColor : textColor);
    }
    if (!highlight) return;
    // selectedIndex may lie past the segments joined so far; SegmentAt then gives null and the
    // highlight stays hidden until enough have joined.
    highlight->Owner().SetActive(SegmentAt(selectedIndex) != nullptr);
    highlightPlaced &= highlight->Owner().IsActiveSelf();
}

void SegmentedControl::OnLateFrame() {
    const Ref<Segment> chosen = SegmentAt(selectedIndex);
    const Ref<UiRect> parentBox =
        highlight && highlight->Owner().Parent() ? highlight->Owner().Parent()->Get<UiRect>() : nullptr;
    if (!chosen || !parentBox) return;
    // The highlight is placed by its bottom left corner and size in its parent's box.
    const std::array<Vec2, 4> corners = chosen->Get<UiRect>()->ScreenCorners();
    const Vec2 origin = parentBox->LocalRect().min;
    // Going through screen space lets the segment and the highlight have different parents.
    Vec2 min = parentBox->ScreenToLocal(corners[0]) - origin;
    const Vec2 max = parentBox->ScreenToLocal(corners[2]) - origin;
    const Vec2 now = highlight->AnchoredPosition();
    highlight->SetAnchors({0, 0}, {0, 0});
    highlight->SetPivot({0, 0});
    // Set before mirroring rewrites min.x, which would spoil the width: a segment from 20 to 120
    // in a mirrored parent 300 wide gets a min.x of 180.
    highlight->SetSizeDelta(max - min);
    // A mirrored parent places the highlight from its right edge, so its position is given from there.
    if (parentBox->Mirrored()) min.x = parentBox->Size().x - max.x;
    const float seconds = Time::RealDelta();
    const Vec2 glided{SmoothDamp(now.x, min.x, highlightVelocity.x, glideSeconds, seconds),
                      SmoothDamp(now.y, min.y, highlightVelocity.y, glideSeconds, seconds)};
    // Within half a unit of its goal the glide ends and the highlight snaps; after that it is put
    // exactly on the segment each time, until Select starts another glide.
    gliding = gliding && Distance(glided, min) >= 0.5f;
    highlight->SetAnchoredPosition(gliding ? glided : min);
    // Cleared so that the next glide starts from rest.
    if (!gliding) highlightVelocity = Vec2(0);
    highlightPlaced = true;
}

}  // namespace kerbside
