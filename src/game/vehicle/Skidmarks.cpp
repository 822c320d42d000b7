/*
 * Records tyre marks in a fixed ring of sections and draws them as one mesh. In each physics step
 * a sliding wheel's `WheelSkidmarks` calls `AddSkidMark` and keeps the returned index, passing it
 * back next time so that the sections link into a strip. `Skidmarks` only flags the change and
 * rebuilds the mesh late in the frame. It also finds the wheels, unless they were handed to it,
 * and adds the wheel component to those that lack one.
 */
#include "game/vehicle/Skidmarks.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"

namespace kerbside {

void Skidmarks::Describe(Type<Skidmarks>& type) {
    type.Field("maxMarks", &Skidmarks::maxMarks)
        .Field("markWidth", &Skidmarks::markWidth)
        .Field("groundOffset", &Skidmarks::groundOffset);
}

void WheelSkidmarks::Describe(Type<WheelSkidmarks>& type) {
    type.Field("startSlipValue", &WheelSkidmarks::startSlipValue);
}

// At least one section, since the ring size is used as a divisor.
void Skidmarks::OnCreate() { skidmarks.assign(static_cast<size_t>(std::max(maxMarks, 1)), markSection{}); }

void Skidmarks::OnStart() {
    // The strips are built in world coordinates.
    if (Owner().Position() != Vec3(0)) Owner().SetPosition(Vec3(0));
}

// Indexes run on without wrapping; only the slot is taken modulo the ring size. Intensity above 1
// is cut to 1. A negative one adds nothing, and the returned -1 makes the caller's next section
// start a new strip.
int Skidmarks::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.f);
    if (intensity < 0) return -1;
    const int size = static_cast<int>(skidmarks.size());
    // With 1024 sections, running index 1030 overwrites slot 6.
    markSection& section = skidmarks[numMarks % size];
    section.pos = position + normal * groundOffset;
    section.normal = normal;
    section.intensity = intensity;
    section.lastIndex = lastIndex;
    if (lastIndex != -1) {
        markSection& previous = skidmarks[lastIndex % size];
        // The direction across the strip, at right angles to both the travel and the ground
        // normal. A strip's first section has no travel yet, so it gets its edges when the second
        // arrives.
        const Vec3 side = Normalized(Cross(section.pos - previous.pos, normal));
        const Vec3 half = side * markWidth * 0.5f;
        section.posl = section.pos + half;
        section.posr = section.pos - half;
        section.tangent = Vec4(side, 1);
        if (previous.lastIndex == -1) {
            previous.tangent = section.tangent;
            previous.posl = section.pos + half;
            previous.posr = section.pos - half;
        }
    }
    // Defers the rebuild, so sections from several wheels and steps share one.
    updated = true;
    return numMarks++;
}

void Skidmarks::OnLateFrame() {
    // Searches again each frame until wheels turn up; the components are then added one frame
    // later.
    if (!wheelsSet && wheels.empty()) {
        wheels = Object::FindAllOfType<WheelCollider>();
        wheelsSet = !wheels.empty();
        return;
    }
    wheelsSet = true;
    if (!skidmake) {
        for (Ref<WheelCollider>& wheel : wheels)
            if (wheel && !wheel->Owner().Get<WheelSkidmarks>()) wheel->Owner().Add<WheelSkidmarks>();
        skidmake = true;
    }
    if (!updated) return;
    updated = false;
    Rebuild();
}

void Skidmarks::Rebuild() {
    const int size = static_cast<int>(skidmarks.size());
    std::vector<Vertex> vertices;
    Mesh::Part triangles;
    const auto corner = [&](Vec3 at, const markSection& of, Vec2 uv) {
        // Intensity travels in the vertex colour's alpha: 0.5 becomes 127. It must stay within
        // 0..1 to fit the byte.
        vertices.push_back({at, of.normal, uv, {0, 0, 0, static_cast<uint8_t>(255 * of.intensity)}});
    };
    for (int i = 0; i < std::min(numMarks, size); ++i) {
        const markSection& current = skidmarks[i];
        // Skips strip starts and sections whose predecessor has been overwritten. With 1024 slots
        // and 1030 marks, indexes up to 5 are gone and the test drops links up to 6.
        if (current.lastIndex == -1 || current.lastIndex <= numMarks - size) continue;
        const markSection& previous = skidmarks[current.lastIndex % size];
        const uint32_t k = static_cast<uint32_t>(vertices.size());
        corner(previous.posl, previous, {0, 0});
        corner(previous.posr, previous, {1, 0});
        corner(current.posl, current, {0, 1});
        corner(current.posr, current, {1, 1});
        triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 2, k + 3, k + 1});
    }
    quads = static_cast<int>(vertices.size() / 4);
    Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer) return;
    if (vertices.empty()) {
        renderer->SetMesh(nullptr);
        return;
    }
    renderer->SetMesh(Asset<Mesh>::Make(std::move(vertices), std::vector<Mesh::Part>{std::move(triangles)},
                                        std::vector<std::string>{"Marks"}));
}

// The body is looked up on the root, while the collider sits on the wheel itself.
void WheelSkidmarks::OnStart() {
    skidCaller = &Owner().Root();
    wheel_col = Get<WheelCollider>();
    skidmarks = Object::FindOfType<Skidmarks>();
}

void WheelSkidmarks::OnPhysicsStep() {
    Ref<Rigidbody> body = skidCaller ? skidCaller->Get<Rigidbody>() : nullptr;
    if (!body || !wheel_col || !skidmarks) return;
    WheelHit hit;
    // A wheel off the ground gets a blank hit, so nothing left in `hit` can lay a mark.
    if (!wheel_col->GetGroundHit(hit)) hit = WheelHit{};
    const float slide = std::abs(hit.sidewaysSlip);
    if (slide <= startSlipValue) {
        // Ends the strip, so the next slide is not joined to this one across the gap.
        lastSkidmark = -1;
        return;
    }
    // The mark is placed two steps of travel ahead: 0.8 metres at 20 metres a second and a 0.02 s
    // step. Slip of 0.4 gives intensity 0.2, and 2 or more gives full.
    lastSkidmark = skidmarks->AddSkidMark(hit.point + 2.f * body->Velocity() * Time::Delta(), hit.normal, slide * 0.5f,
                                          lastSkidmark);
}

}  // namespace kerbside
