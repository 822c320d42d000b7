/*
 * Draws a frame in layers: the target is cleared to black, each camera draws the world, then the
 * overlays go on top. Draw sends this to the window and Capture to an offscreen target, both by
 * way of DrawFrame. Cameras without a target of their own share one world frame, which is scaled
 * and resolved into the target at the end, or they draw straight into the target when the quality
 * asks for neither. The frames, shadow map and painter are made on first need and need the context
 * that OpenWindow brings. SetTier drops what depends on the tier, to be made again in the next
 * frame.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/Installation.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Lights.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgramWarmUp.h"
#include "engine/render/RainFall.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldPainter.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr float SmallestRenderScale = 0.25f;
constexpr int SoftwareAnisotropy = 1, HardwareAnisotropy = 4;
/// Of a frame's time spent building the driver's program variants while only screens show.
constexpr std::chrono::milliseconds WarmUpBudget{40};

// Needs an open context. Whole names are compared, so an extension whose name merely begins with
// `name` does not count.
bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i))) return true;
    }
    return false;
}

// Three indices make a triangle, so a part of 36 indices adds 12.
size_t Triangles(std::span<const Surface> surfaces) {
    size_t count = 0;
    for (const Surface& surface : surfaces) count += surface.mesh->IndexCount(surface.part) / 3;
    return count;
}

}  // namespace

Renderer::Renderer(bool headless) : headless(headless) {}
// Defined here because the header only declares the types that the unique_ptrs hold, and deleting
// them needs the full types.
Renderer::~Renderer() = default;

Window& Renderer::OpenWindow() {
    if (!window) {
        window = std::make_unique<Window>(WindowSettings{.size = Screen::Size(), .headless = headless});
        // Asked only once the window exists, since the question needs its context.
        windowFormat = RenderTarget::FormatOf(0);
    }
    // A tier set before the window opened stands. Otherwise the choice has to wait until here, as
    // it asks the window whether it is software rendered.
    if (!tierChosen) ChooseTier();
    return *window;
}

void Renderer::ChooseTier() {
    tierChosen = true;
    const Node& setting = Installation::Setting("quality");
    // A setting that is not text, or that names no tier, leaves this empty, and the window then
    // decides.
    const std::optional<QualityTier> chosen = setting.IsString() ? ParseQualityTier(setting.AsString()) : std::nullopt;
    SetTier(chosen.value_or(window->IsSoftwareRendered() ? QualityTier::Low : QualityTier::High));
}

void Renderer::SetTier(QualityTier value) {
    tierChosen = true;
    tier = value;
    // Replaces all the settings, the render scale included, so a scale of one's own must be set
    // after the tier.
    quality = QualitySettings::For(value);
    if (DrawList* list = DrawList::Find()) list->SetCullDistanceScale(quality.cullDistanceScale);
    // These were made with the old tier's sizes and sample count. WorldFrame does not compare the
    // sample count, so without the reset a frame of the old one would stay in use.
    shadows.reset();
    worldFrame.reset();
    resolvedFrame.reset();
    if (warmUp) warmUp->Restart();
}

void Renderer::SetRenderScale(float scale) {
    quality.renderScale = Clamp(scale, SmallestRenderScale, 1);
    // At full scale without multisampling no world frame is asked for again, so this is where an
    // unneeded one is freed.
    worldFrame.reset();
    resolvedFrame.reset();
}

Picture Renderer::Capture() {
    // Opens the context that the target below needs, and settles the tier.
    OpenWindow();
    // In the window's format, so that a picture and the window share one multisampled frame.
    const RenderTarget target(Screen::Size(), 0, true, windowFormat.value_or(ColorFormat::Rgba8));
    DrawFrame(target.Framebuffer(), Screen::Size(), target.Format());
    return target.Read();
}

void Renderer::BeginFrame() {
    // A headless run keeps the screen size it was given instead of following the window's.
    if (window && !headless) Screen::Resize(window->PixelSize().x, window->PixelSize().y);
}

void Renderer::Draw() {
    DrawFrame(0, OpenWindow().PixelSize(), windowFormat);
    window->Present();
}

void Renderer::Finish() {
    // With no window there is no context, and no frame to wait for.
    if (window) glFinish();
}

void Renderer::DrawFrame(unsigned framebuffer, glm::ivec2 size, std::optional<ColorFormat> format) {
    // Run again before each overlay, because the world and the overlay before it may leave another
    // frame, viewport or state behind. The scissor must be off for the clear below too, as glClear
    // obeys it.
    const auto bindFrame = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
        for (const GLenum feature : {GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
    };
    bindFrame();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawWorld(framebuffer, size, format);
    // References that have become empty go first, since the loop below follows each one without a
    // check.
    std::erase_if(overlays, [](const Ref<Overlay>& overlay) { return !overlay; });
    for (const Ref<Overlay>& overlay : overlays) {
        bindFrame();
        overlay->DrawOverlay(size);
    }
}

RenderTarget& Renderer::WorldFrame(glm::ivec2 screenSize, std::optional<ColorFormat> screenFormat) {
    // A 1280 by 720 screen at a scale of 0.5 gives 640 by 360. A side of one pixel at 0.25 would
    // round to 0, so at least 1 is kept.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(screenSize) * quality.renderScale)), glm::ivec2(1));
    // In the screen's format, a multisampled frame of the screen's size resolves straight into it.
    const ColorFormat format = screenFormat.value_or(ColorFormat::Rgba8);
    if (!worldFrame || worldFrame->Size() != size || worldFrame->Format() != format) {
        worldFrame = std::make_unique<RenderTarget>(size, quality.multisamples, true, format);
        // It was made at the old frame's size.
        resolvedFrame.reset();
    }
    return *worldFrame;
}

// WorldFrame must have been called first, as the size is taken from its frame.
RenderTarget& Renderer::ResolvedFrame() {
    // Only copied through, so it needs no depth of its own.
    if (!resolvedFrame) resolvedFrame = std::make_unique<RenderTarget>(worldFrame->Size(), 0, false);
    return *resolvedFrame;
}

void Renderer::DrawWorld(unsigned framebuffer, glm::ivec2 size, std::optional<ColorFormat> format) {
    // Cleared before the early return, so that a frame without cameras reports zeros.
    figures = {};
    if (!painter) {
        painter = std::make_unique<WorldPainter>();
        // Ruinously slow when the processor does the drawing.
        const bool anisotropic = !window->IsSoftwareRendered() && HasExtension("GL_EXT_texture_filter_anisotropic");
        painter->SetAnisotropy(anisotropic ? HardwareAnisotropy : SoftwareAnisotropy);
    }
    DrawList* list = DrawList::Find();
    const std::vector<Camera*> cameras = list ? list->Cameras() : std::vector<Camera*>{};
    // At full scale with no multisampling, a frame in between would only add a copy.
    const bool direct = quality.renderScale >= 1 && quality.multisamples <= 1;
    // Cheap to call twice in a frame, since WorldFrame keeps a frame that still fits.
    const auto worldFrameFor = [&] { return direct ? nullptr : &WorldFrame(size, format); };
    // Comes before the early return, so that frames with nothing but overlays carry the building
    // forward.
    WarmUp(direct ? framebuffer : worldFrameFor()->Framebuffer(), !cameras.empty());
    if (cameras.empty()) return;
    // Changes the bound frame and the viewport, so it has to come before the world frame is bound.
    CastShadows();

    RenderTarget* frame = worldFrameFor();
    if (frame) {
        // What no camera covers is black, as it is on the screen.
        glBindFramebuffer(GL_FRAMEBUFFER, frame->Framebuffer());
        glViewport(0, 0, frame->Size().x, frame->Size().y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Each camera binds its frame anew, since the one before may have drawn into a texture of its
    // own. Cameras that share a frame draw over one another in the list's order.
    for (const Camera* camera : cameras) {
        if (camera->Target()) {
            camera->Target()->Bind();
            DrawCamera(*camera, camera->Target()->Size());
            camera->Target()->Finish();
        } else if (frame) {
            glBindFramebuffer(GL_FRAMEBUFFER, frame->Framebuffer());
            DrawCamera(*camera, frame->Size());
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            DrawCamera(*camera, size);
        }
    }
    // DrawCamera leaves the scissor on, and GL's blits obey it: the copy would be cut to the last
    // camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
    if (!frame) return;
    // GL ES cannot scale while it resolves samples. A multisampled 640 by 360 frame meant for a
    // 1280 by 720 screen is therefore resolved at its own size first, and that copy is then
    // stretched.
    if (frame->Samples() > 0 && !frame->CanResolveInto(format, size)) {
        frame->CopyTo(ResolvedFrame().Framebuffer(), frame->Size());
        frame = resolvedFrame.get();
    }
    frame->CopyTo(framebuffer, size);
}

void Renderer::CastShadows() {
    // Cleared first, so that after any early return the cameras do not read a map left from an
    // earlier frame.
    shadowsCast = false;
    DrawList& list = *DrawList::Find();
    const Light* sun = list.Sun();
    const Ref<Camera> main = Camera::Main();
    // A tier with a map side of 0 has no shadows at all.
    if (!sun || !sun->CastsShadows() || !main || quality.shadowMapSide <= 0) return;
    if (!shadows) shadows = std::make_unique<ShadowMap>(quality.shadowMapSide, quality.shadowReach);
    // The square of shadows lies mostly ahead of the camera, where the eye looks.
    const Vec3 eye = main->Owner().Position();
    // With a reach of 50 metres the focus lies 30 ahead, so under a high sun about 20 metres
    // behind the eye are still covered.
    const Vec3 focus = eye + Normalized(Flat(main->Owner().Forward())) * quality.shadowReach * 0.6f;
    std::vector<Surface> casters;
    // Aim is called here for the space to collect from, and again within Cast. Both must get the
    // same focus and direction, or casters would be missed. The sun's forward runs along its
    // light, hence the minus.
    list.CollectCasters(eye, shadows->Aim(focus, -sun->Owner().Forward()), casters);
    figures.shadowDraws = shadows->Cast(focus, -sun->Owner().Forward(), casters);
    shadowsCast = true;
}

void Renderer::WarmUp(unsigned framebuffer, bool worldShows) {
    if (!warmUp) warmUp = std::make_unique<ProgramWarmUp>();
    if (warmUp->IsDone()) return;
    // The map the world will read, made now rather than at the first cast.
    if (!shadows && quality.shadowMapSide > 0) {
        shadows = std::make_unique<ShadowMap>(quality.shadowMapSide, quality.shadowReach);
    }
    // Must follow the making of the shadow map, whose constructor leaves its own framebuffer
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // A few a frame while only screens show; what is left at once before the world is drawn.
    const std::chrono::steady_clock::duration budget =
        worldShows ? std::chrono::steady_clock::duration::max() : WarmUpBudget;
    warmUp->Step(*painter, shadows.get(), budget);
}

// The caller binds the frame first; this only picks the camera's rectangle within it.
void Renderer::DrawCamera(const Camera& camera, glm::ivec2 frameSize) {
    glm::ivec2 origin;
    const glm::ivec2 pixels = camera.PixelRect(frameSize, &origin);
    glViewport(origin.x, origin.y, pixels.x, pixels.y);
    // The viewport does not limit glClear but the scissor does, so a camera's background stays
    // inside its own rectangle.
    glScissor(origin.x, origin.y, pixels.x, pixels.y);
    glEnable(GL_SCISSOR_TEST);
    if (camera.Clear() == CameraClear::Color) {
        const Color background = camera.Background();
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    DrawList& list = *DrawList::Find();
    std::vector<Surface> seen;
    list.CollectSeen(camera, seen);
    const Vec3 eye = camera.Owner().Position();
    // The map outlives the frame it was cast in, so shadowsCast decides whether it is read, not
    // the pointer alone.
    const Viewpoint view{.position = eye,
                         .worldToClip = camera.WorldToClip(),
                         .shadows = shadowsCast ? shadows.get() : nullptr,
                         .sky = camera.Clear() == CameraClear::Sky};
    painter->Paint(view, list.LightingFor(eye), seen);
    // Summed over the cameras, so a surface that two of them see counts twice.
    ++figures.cameras;
    figures.draws += static_cast<int>(seen.size());
    figures.triangles += Triangles(seen);
}

// Opens no window: the renderer's constructor only keeps the headless flag.
void InstallRendering(Engine& engine) {
    engine.Add<DrawList>();
    engine.Add<Renderer>(engine.Options().headless);
    engine.Types().Add<Camera, MeshRenderer, Light, SceneLighting, ParticleSystem, SpriteRenderer, RainFall>();
}

}  // namespace kerbside
