/*
 * Turns the drawn canvases into one list of triangles in screen pixels and draws it with a single
 * shader and buffer. DrawOverlay settles the layout, then has Collect walk each canvas, parents
 * before children, and append the meshes of the visible graphics to the batch. Clip boxes travel
 * beside the batch, one for each vertex, so a change of mask needs no new draw call, while a
 * change of texture does. Later triangles cover earlier ones, so the order of the walk is the
 * order of painting.
 */
#include "engine/ui/UiPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace kerbside {
namespace {

// Positions arrive in pixels counted from the bottom left, as gl_FragCoord counts them, so the
// clip box needs no conversion. On a screen 1920 wide, x = 480 becomes 480 / 1920 * 2 - 1 = -0.5.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 shapeIn;
layout(location = 4) in vec4 cornerIn;
layout(location = 5) in vec4 clipIn;
uniform vec2 screen;
out vec2 uv;
out vec4 color;
out vec4 shape;
flat out vec4 corner;
flat out vec4 clip;
void main() {
    uv = uvIn;
    color = colorIn;
    shape = shapeIn;
    corner = cornerIn;
    clip = clipIn;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0, 1);
})";

// corner holds the radius, 1 for a glyph, and the edge's softness; shape holds the offset from the box's centre and its
// half size. A soft edge fades over its softness; a sharp one over a pixel.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D image;
uniform sampler2D glyphs;
in vec2 uv;
in vec4 color;
in vec4 shape;
flat in vec4 corner;
flat in vec4 clip;
out vec4 pixel;
void main() {
    vec2 at = gl_FragCoord.xy;
    if (at.x < clip.x || at.y < clip.y || at.x > clip.z || at.y > clip.w) discard;
    vec4 c = color;
    if (corner.y > 0.5) {
        c.a *= texture(glyphs, uv).r;
    } else {
        c *= texture(image, uv);
    }
    if (corner.x > 0.0 || corner.z > 0.0) {
        vec2 q = abs(shape.xy) - shape.zw + corner.x;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - corner.x;
        c.a *= clamp(0.5 - d / max(max(fwidth(d), corner.z), 1e-4), 0.0, 1.0);
    }
    pixel = c;
})";

struct GpuVertex {
    Vec2 position;  ///< screen pixels
    Vec2 uv;
    Vec4 color;
    // Interpolated over the triangle, so each pixel learns its own offset from the centre. With a
    // half size of (50, 20) and a radius of 8, the box's very corner gives q = (8, 8) and d = 11.3
    // - 8 = 3.3, which is outside the rounding.
    Vec4 shape;
    Vec4 corner;
    Vec4 clip;  ///< min x, min y, max x, max y in screen pixels
};

// Where a canvas's walk starts. Collect compares against it to skip the FarOutside test while no
// mask applies.
constexpr Vec4 Unclipped{-1e9f, -1e9f, 1e9f, 1e9f};

// The upright box around the four corners, so a turned mask clips to its bounds and not along its
// slanted edges.
Vec4 ScreenBox(const UiRect& box) {
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2& corner : box.ScreenCorners()) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high};
}

/// Whether a box lies so far outside a mask that nothing of it could show, even text running over its edges: the rows
/// of a long list scrolled out of view.
bool FarOutside(Vec4 box, Vec4 clip) {
    // Half the box's own size plus 16 pixels on each side: a row 400 by 60 is dropped once it lies
    // more than 216 pixels past the mask's left or right, or 46 past its top or bottom.
    const Vec2 reach = (Vec2(box.z, box.w) - Vec2(box)) * 0.5f + Vec2(16);
    return box.z + reach.x < clip.x || box.x - reach.x > clip.z || box.w + reach.y < clip.y || box.y - reach.y > clip.w;
}

// Boxes that don't overlap give a minimum above the maximum; the shader then discards every pixel.
Vec4 Intersect(Vec4 a, Vec4 b) { return {glm::max(Vec2(a), Vec2(b)), glm::min(Vec2(a.z, a.w), Vec2(b.z, b.w))}; }

}  // namespace

// Holds GL objects, so it is made by the first DrawOverlay that has something to draw, not by the
// constructor.
struct UiPainter::Gpu {
    Shader shader{VertexSource, FragmentSource};
    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject buffer{GlObject::Kind::Buffer};
    // Bound for parts without a texture: multiplying by white leaves the vertex colour as it is.
    Texture white{Picture::Filled(1, 1, Colors::White)};
    std::vector<GpuVertex> vertices;
};

UiPainter::UiPainter(GlyphAtlas& atlas) : atlas(atlas) {}
UiPainter::~UiPainter() = default;

void UiPainter::Collect(Canvas& canvas) {
    const float pixelsPerUnit = canvas.ScaleFactor();
    UiMesh mesh;
    const auto visit = [&](auto& self, Object& object, Vec4 clip, float alpha) -> void {
        // A nested canvas that draws alone gets its own turn in DrawOverlay; visiting it here as
        // well would paint it twice.
        if (!object.IsActive() || DrawnElsewhere(object, canvas)) return;
        if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsRunning()) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group ignores
            // its parents.
            alpha = (group->IgnoresParentGroups() ? 1 : alpha) * group->Alpha();
        }
        if (alpha <= 0) return;
        const Ref<Mask> mask = object.Get<Mask>();
        const bool masking = mask && mask->IsRunning() && object.Get<UiRect>();
        object.ForEach<Graphic>([&](Graphic& graphic) {
            if (!graphic.IsRunning() || (masking && !mask->ShowsMaskGraphic())) return;
            if (clip != Unclipped && FarOutside(ScreenBox(graphic.Box()), clip)) return;
            mesh.Clear();
            graphic.Build(mesh, pixelsPerUnit);
            // Effects run before the move to the screen, so they work in canvas units in the
            // graphic's own space.
            object.ForEach<MeshEffect>([&](const MeshEffect& effect) {
                if (effect.IsRunning()) effect.ModifyMesh(mesh);
            });
            const Mat4& toScreen = object.Matrix();
            std::vector<UiVertex>& corners = mesh.EditVertices();
            for (UiVertex& corner : corners) {
                corner.position = Vec2(toScreen * Vec4(corner.position, 0, 1));
                corner.color.a *= alpha;
            }
            // Glyphs land on whole pixels, so that their texels meet the screen's one to one. A text's mesh holds
            // nothing but boxes of six corners each: glyphs and inline pictures.
            for (size_t quad = 0; quad + 6 <= corners.size(); quad += 6) {
                if (corners[quad].kind != UiVertex::Glyph) continue;
                // One shift for all six corners keeps the glyph's size: a first corner at (10.3,
                // 7.6) moves the whole box by (-0.3, 0.4).
                const Vec2 shift = glm::round(corners[quad].position) - corners[quad].position;
                for (size_t i = quad; i < quad + 6; ++i) corners[i].position += shift;
            }
            const auto& parts = mesh.Parts();
            for (size_t part = 0; part < parts.size(); ++part) {
                batch.UseTexture(parts[part].texture);
                const size_t end = part + 1 < parts.size() ? parts[part + 1].firstVertex : corners.size();
                for (size_t i = parts[part].firstVertex; i + 2 < end; i += 3) {
                    batch.AddTriangle(corners[i], corners[i + 1], corners[i + 2]);
                }
                // DrawOverlay reads clips[i] beside vertex i, so the two lists must grow by the
                // same number.
                clips.insert(clips.end(), end - parts[part].firstVertex, clip);
            }
        });
        // Narrowed only after the object's own graphics are in, so a mask cuts its children and
        // not its own picture. clip and alpha are passed by value, so siblings don't see the
        // change.
        if (masking) clip = Intersect(clip, ScreenBox(*object.Get<UiRect>()));
        for (int i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i), clip, alpha);
    };
    // A nested canvas takes on the alpha of the groups above it, which this walk doesn't pass
    // through, but starts without the clip of masks above it.
    const Ref<Object> above = canvas.Owner().Parent();
    visit(visit, canvas.Owner(), Unclipped, above ? CanvasGroup::At(*above).alpha : 1);
}

void UiPainter::DrawOverlay(glm::ivec2 size) {
    UiLayout::Run();
    // Reset before the early return below, so a frame with nothing to draw reports 0.
    drawCalls = 0;
    // Building text can fill the atlas midway. Clearing it makes the glyph UVs collected so far
    // stale, so the batch is gathered again from the start. The limit of two ends the loop even if
    // the glyphs never fit.
    for (int attempt = 0; attempt < 2; ++attempt) {
        batch.Clear();
        clips.clear();
        for (const Ref<Canvas>& canvas : UiSystem::Current().DrawnCanvases()) Collect(*canvas);
        if (!atlas.HasOverflowed()) break;
        atlas.Clear();
    }
    if (batch.IsEmpty()) return;
    if (!gpu) gpu = std::make_unique<Gpu>();

    std::vector<GpuVertex>& vertices = gpu->vertices;
    vertices.clear();
    const auto& source = batch.Vertices();
    for (size_t i = 0; i < source.size(); ++i) {
        const UiVertex& v = source[i];
        vertices.push_back({v.position, v.uv, v.color.ToVector(), Vec4(v.fromCentre, v.halfSize),
                            Vec4(v.radius, v.kind == UiVertex::Glyph ? 1 : 0, v.softness, 0), clips[i]});
    }

    glBindVertexArray(gpu->vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, gpu->buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // With a buffer bound to GL_ARRAY_BUFFER, GL takes the pointer argument as a byte offset into
    // it, hence the cast.
    const auto attribute = [](GLuint index, int count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(GpuVertex, position));
    attribute(1, 2, offsetof(GpuVertex, uv));
    attribute(2, 4, offsetof(GpuVertex, color));
    attribute(3, 4, offsetof(GpuVertex, shape));
    attribute(4, 4, offsetof(GpuVertex, corner));
    attribute(5, 4, offsetof(GpuVertex, clip));

    gpu->shader.Use();
    gpu->shader.Set("screen", Vec2(size));
    gpu->shader.Set("image", 0);
    gpu->shader.Set("glyphs", 1);
    atlas.Bind(1);
    glEnable(GL_BLEND);
    // The alpha channel takes the source at full weight so that it isn't multiplied by itself: 0.5
    // drawn over an opaque pixel leaves 0.5 + 0.5 = 1, where the colour's factors would leave
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto& parts = batch.Parts();
    for (size_t part = 0; part < parts.size(); ++part) {
        const size_t end = part + 1 < parts.size() ? parts[part + 1].firstVertex : source.size();
        if (end == parts[part].firstVertex) continue;
        (parts[part].texture ? *parts[part].texture : gpu->white).Bind(0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(parts[part].firstVertex),
                     static_cast<GLsizei>(end - parts[part].firstVertex));
        ++drawCalls;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace kerbside
