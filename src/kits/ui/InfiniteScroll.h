#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class ScrollRect;
class UiRect;

/// Makes a scroll view's content an endless loop. The content's active children stand in their order, `spacing`
/// apart along the scroll axis, each at whichever of its places one loop's length apart lies nearest the viewport's
/// centre: past the last child comes the first again, whichever way the content moves. The children keep their order
/// among their siblings; only their anchored positions are set, from the content's centre, so the content is best
/// anchored at the middle of the viewport with no size of its own.
///
///     ScrollRect: {content: ./Content, horizontal: true, vertical: false}
///     InfiniteScroll: {spacing: 4}
class InfiniteScroll : public Component {
public:
    static void Describe(Type<InfiniteScroll>& type);

    /// Takes the scroll view and lays the children out; runs by itself when enabled.
    void Init();
    /// Canvas units of one loop: every child's length and its spacing.
    float LoopLength() const;
    /// Puts each child at its place nearest the centre, for the content's present position.
    void Wrap();

private:
    void OnEnable() override { Init(); }
    void OnLateFrame() override { Wrap(); }

    std::vector<Ref<UiRect>> Items() const;
    int Axis() const;

    float spacing = 0;  ///< canvas units between neighbours

    Ref<ScrollRect> scroll;
};

}  // namespace kerbside
