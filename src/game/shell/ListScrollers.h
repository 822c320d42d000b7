#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class ScrollRect;
class UiRect;

/// Eases a list's content so that a chosen element comes into place, then stops. Users set the index and `CanMove`;
/// an index outside the list scrolls nothing.
class ScrollRectSnapElement : public Component {
public:
    static void Describe(Type<ScrollRectSnapElement>& type);

    bool CanMove() const { return canMove; }
    void SetCanMove(bool value) { canMove = value; }
    int currentIndex() const { return _currentIndex; }
    void SetcurrentIndex(int value) { _currentIndex = value; }
    /// Fills the element list from the content's children when it is empty.
    void GetElements();
    void ScrollToElementByIndex(int index);

    std::vector<Ref<Object>> _arrayOfElements;
    bool isHorizontal = true;
    float snapFactor = 1.5f;
    float scrollSpeed = 10;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<ScrollRect> m_ScrollRect;
    Ref<UiRect> m_RectTransform;
    Ref<UiRect> m_ContentRectTransform;
    bool canMove = false;
    int _currentIndex = 0;
};

}  // namespace kerbside
