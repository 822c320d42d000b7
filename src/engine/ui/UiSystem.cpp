/*
 * Keeps the list of running canvases, supplies it to layout and painting, and finds the graphics
 * under a screen point. Canvases come and go through Join and Leave, while RootCanvases and
 * DrawnCanvases filter that list anew on each call. Raycast splits nested canvases from their
 * parents as the painter does, but returns its hits topmost first.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/WorldText.h"

namespace kerbside {

UiSystem& UiSystem::Current() { return Engine::Current().Get<UiSystem>(); }

// The painter keeps a reference to the atlas, so the atlas must be made before it and destroyed
// after it; the order of the members in the class sees to both.
UiSystem::UiSystem()
    : fonts(std::make_unique<FontLibrary>()),
      atlas(std::make_unique<GlyphAtlas>()),
      painter(std::make_unique<UiPainter>(*atlas)) {}

// Defined here, where the types held by the unique_ptrs are complete.
UiSystem::~UiSystem() = default;

int UiSystem::DrawCalls() const { return painter->DrawCalls(); }

// A canvas that joins twice keeps one entry; a second would have it laid out and drawn twice.
void UiSystem::Join(Canvas& canvas) {
    ConnectPainter();
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.emplace_back(canvas);
}

void UiSystem::Leave(Canvas& canvas) {
    // Entries whose canvas no longer exists are swept out at the same time.
    std::erase_if(canvases, [&](const Ref<Canvas>& joined) { return !joined || joined == &canvas; });
}

std::vector<Ref<Canvas>> UiSystem::RootCanvases() const {
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsRunning() && canvas->IsRoot()) roots.push_back(canvas);
    }
    return roots;
}

std::vector<Ref<Canvas>> UiSystem::DrawnCanvases() const {
    std::vector<Ref<Canvas>> drawn;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsRunning() && canvas->IsDrawnAlone()) drawn.push_back(canvas);
    }
    // Stable, so canvases with equal sort order stay in the order they joined, the later one on
    // top.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->SortOrder() < b->SortOrder(); });
    return drawn;
}

bool DrawnElsewhere(const Object& object, const Canvas& drawing) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    return canvas && canvas != &drawing && canvas->IsRunning() && canvas->IsDrawnAlone();
}

// Forced, so each frame gets a full pass here whatever the version says. Changes made after it are
// caught by the unforced run in the painter's DrawOverlay.
void UiSystem::AfterLateFrame() {
    ConnectPainter();
    UiLayout::Run(true);
}

// A renderer may not exist yet, so Join and each late frame try again until one is found. The flag
// keeps the painter from being added twice.
void UiSystem::ConnectPainter() {
    if (connected) return;
    if (Renderer* renderer = Engine::Current().Find<Renderer>()) {
        renderer->AddOverlay(*painter);
        connected = true;
    }
}

namespace Ui {

std::vector<Ref<Canvas>> Canvases() { return UiSystem::Current().DrawnCanvases(); }

std::vector<Ref<Graphic>> Raycast(Vec2 screenPixels) {
    UiLayout::Run();
    std::vector<Ref<Graphic>> hits;
    const Canvas* drawing = nullptr;
    const auto visit = [&](auto& self, Object& object, bool blocks) -> void {
        if (!object.IsActive() || DrawnElsewhere(object, *drawing)) return;
        if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsRunning()) {
            // A group that ignores its parents can block rays again inside one that lets them
            // through, so the walk goes on into the children even when blocks is false.
            blocks = (group->IgnoresParentGroups() || blocks) && group->BlocksRaycasts();
        }
        const Ref<Mask> mask = object.Get<Mask>();
        const Ref<UiRect> box = object.Get<UiRect>();
        const bool hidden = mask && mask->IsRunning() && box && !box->ContainsScreenPoint(screenPixels);
        // Children outside the mask's box are clipped from view, so the whole branch is left out,
        // along with the mask's own graphic.
        if (hidden) return;
        if (blocks) {
            object.ForEach<Graphic>([&](Graphic& graphic) {
                if (graphic.IsRunning() && graphic.RaycastTarget() &&
                    graphic.Hits(graphic.Box().ScreenToLocal(screenPixels))) {
                    hits.emplace_back(graphic);
                }
            });
        }
        for (int i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i), blocks);
    };
    const std::vector<Ref<Canvas>> canvases = Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const size_t first = hits.size();
        drawing = canvas->Get();
        const Ref<Object> above = (*canvas)->Owner().Parent();
        visit(visit, (*canvas)->Owner(), !above || CanvasGroup::At(*above).blocksRaycasts);
        // Canvases are taken front to back, but each one is walked back to front, so its own run
        // of hits is turned round: a panel found before the button inside it ends up after the
        // button.
        std::reverse(hits.begin() + static_cast<ptrdiff_t>(first), hits.end());
    }
    return hits;
}

bool IsInteractable(const Object& object) { return CanvasGroup::At(object).interactable; }

void LayOut() { UiLayout::Run(); }

}  // namespace Ui

void InstallUi(Engine& engine) {
    engine.Add<UiSystem>();
    TypeRegistry& types = engine.Types();
    types.Add<UiRect>();
    types.Add<FixedDirection>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<Mask>();
    types.Add<Graphic>();
    types.Add<Image>();
    types.Add<RawImage>();
    types.Add<Text>();
    types.Add<WorldText>();
    types.Add<LayoutElement>();
    types.Add<LayoutGroup>();
    types.Add<LinearLayout>();
    types.Add<GridLayout>();
    types.Add<ContentSizeFitter>();
}

}  // namespace kerbside
