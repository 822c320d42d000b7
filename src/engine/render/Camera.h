#pragma once

#include <array>
#include <map>

#include "engine/core/Color.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace kerbside {

class RenderTexture;

/// What a camera leaves behind it before drawing.
enum class CameraClear {
    Sky,    ///< the gradient sky of the scene's lighting
    Color,  ///< the camera's background colour
    Depth,  ///< keeps the picture of the cameras drawn before, as for an overlay of the car or a mirror's frame
};

/// A view of the world, looking along the object's forward. Every enabled camera draws each frame, into the screen or
/// its target texture, lowest depth first; those with a target go before all that draw to the screen.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The enabled camera tagged "MainCamera", or else the first to draw to the screen; null when there is none.
    static Ref<Camera> Main();

    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = Clamp(degrees, 1, 179); }
    float Near() const { return nearPlane; }
    float Far() const { return farPlane; }
    void SetClipPlanes(float near, float far);
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }
    CameraClear Clear() const { return clear; }
    void SetClear(CameraClear value) { clear = value; }
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }
    /// (x, y, width, height) as fractions of the screen or target, from the bottom left.
    Vec4 Viewport() const { return viewport; }
    void SetViewport(Vec4 rect) { viewport = rect; }
    const Asset<RenderTexture>& Target() const { return target; }
    void SetTarget(Asset<RenderTexture> texture) { target = std::move(texture); }
    using CullDistanceMap = std::map<std::string, float, std::less<>>;
    /// Metres past which objects on that layer are not drawn nor seen; 0 keeps the far plane.
    void SetCullDistance(std::string_view layer, float metres);
    const CullDistanceMap& CullDistances() const { return cullDistances; }
    void SetCullDistances(CullDistanceMap metresByLayer);
    /// Scales every cull distance of this camera; the quality tier's scale applies on top.
    float CullDistanceScale() const { return cullDistanceScale; }
    void SetCullDistanceScale(float scale) { cullDistanceScale = scale; }

    /// In pixels of the screen or target.
    glm::ivec2 PixelRect(glm::ivec2 frameSize, glm::ivec2* origin = nullptr) const;
    float Aspect() const;
    Mat4 WorldToView() const;
    Mat4 ViewToClip() const;
    Mat4 WorldToClip() const { return ViewToClip() * WorldToView(); }

    /// Pixels from the bottom left of the screen, and z in metres along the camera's forward.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The point at `screen.z` metres in front of the camera under that pixel.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Whether a box on that layer is in view and within the layer's cull distance.
    bool Sees(const Bounds& box, int layer) const { return Sees(box, layer, Frustum(WorldToClip())); }
    /// The same, with this camera's frustum worked out once for many boxes.
    bool Sees(const Bounds& box, int layer, const Frustum& frustum) const;
    float CullDistance(int layer) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckPlanes();
    glm::ivec2 FrameSize() const;
    Vec2 ScreenToClip(Vec2 screen) const;

    float fieldOfView = 60;  ///< vertical, degrees
    float nearPlane = 0.3f;  ///< metres
    float farPlane = 1000;   ///< metres
    float depth = 0;
    LayerMask cullingMask;
    CameraClear clear = CameraClear::Sky;
    Color background{0.19f, 0.3f, 0.47f};
    Vec4 viewport{0, 0, 1, 1};
    Asset<RenderTexture> target;
    CullDistanceMap cullDistances;                 ///< metres, by layer name
    std::array<float, LayerCount> reachByLayer{};  ///< metres, 0 for the far plane
    float cullDistanceScale = 1;
};

}  // namespace kerbside
