/*
 * Converts plain values between C++ and scene-file nodes. Reading goes from Codec<T>::Read to the
 * Decode overload for that exact type, and writing goes from Codec<T>::Write to an Encode.
 * Compound values lean on simpler ones: a rotation goes through the Vec3 reader, a curve through
 * the vector codec of the header. Input of the wrong shape or range ends in a ContentError.
 */
#include "engine/scene/Codec.h"

#include <utility>

#include "engine/scene/Resources.h"

namespace kerbside {
namespace {

// The target is a non-const reference, so a number type without its own overload fails to compile
// instead of converting silently.
void Decode(bool& value, const Node& node) { value = node.AsBool(); }
void Decode(int& value, const Node& node) { value = node.AsInt(); }
void Decode(int64_t& value, const Node& node) { value = node.AsInt64(); }
void Decode(float& value, const Node& node) { value = node.AsFloat(); }
void Decode(double& value, const Node& node) { value = node.AsDouble(); }
void Decode(Node& value, const Node& node) { value = node; }
void Decode(std::string& value, const Node& node) { value = node.IsNumber() ? node.ToText() : node.AsString(); }

void Decode(uint8_t& value, const Node& node) {
    // Checked as an int before the cast, which would otherwise wrap: 256 would become 0.
    if (!std::in_range<uint8_t>(node.AsInt())) throw ContentError("expected 0 to 255, found " + node.ToText());
    value = static_cast<uint8_t>(node.AsInt());
}

template <int Size>
void Decode(glm::vec<Size, float>& value, const Node& node) {
    // A single number skips the length check and fills each place, so 2 read as a Vec3 gives (2,
    // 2, 2). A list must match exactly, which keeps the indexing below in range.
    if (!node.IsNumber() && node.Items().size() != Size) {
        throw ContentError("expected " + std::to_string(Size) + " numbers, found " + node.ToText());
    }
    for (int i = 0; i < Size; ++i) value[i] = (node.IsNumber() ? node : node.Items()[i]).AsFloat();
}

void Decode(Quat& value, const Node& node) { value = FromEuler(ReadValue<Vec3>(node)); }

void Decode(Color& value, const Node& node) {
    if (node.IsList()) {
        // Three numbers get an alpha of 1, so [1, 0, 0] becomes (1, 0, 0, 1). Other lengths go to
        // the Vec4 reader, which refuses a list that does not have four.
        value = Color::FromVector(node.Items().size() == 3 ? Vec4(ReadValue<Vec3>(node), 1) : ReadValue<Vec4>(node));
        return;
    }
    const std::optional<Color> color = Color::Parse(node.AsString());
    if (!color) throw ContentError("expected a colour like \"#RRGGBB\", found " + node.ToText());
    value = *color;
}

void Decode(Curve& value, const Node& node) { value.points = ReadValue<std::vector<Vec2>>(node); }

// Accepts names and numbers mixed in one list. The range check covers both, since a name's
// position in the layer data could also reach LayerCount or beyond.
LayerMask LayersListed(const Node& list) {
    LayerMask mask{0};
    for (const Node& item : list.Items()) {
        const int layer = item.IsString() ? LayerNamed(item.AsString()) : item.AsInt();
        if (layer < 0 || layer >= LayerCount) throw ContentError("there is no layer " + item.ToText());
        mask = mask | LayerMask::Only(layer);
    }
    return mask;
}

// Takes "all", a map whose "except" lists the layers to leave out, or a plain list. With "except"
// holding only 2, the mask is the complement of layer 2.
void Decode(LayerMask& value, const Node& node) {
    value = node == Node("all")  ? LayerMask::All()
            : node.Has("except") ? ~LayersListed(node["except"])
                                 : LayersListed(node);
}

// Fallback for types that convert to a Node by themselves. The overloads below are better matches
// for their own types and win over it.
template <class T>
Node Encode(const T& value) {
    return value;
}

template <int Size>
Node Encode(const glm::vec<Size, float>& value) {
    Node list;
    for (int i = 0; i < Size; ++i) list.Add(value[i]);
    return list;
}

Node Encode(const Quat& value) { return Encode(ToEuler(value)); }
Node Encode(const Color& value) { return "#" + value.ToHex(); }
Node Encode(const Curve& value) { return Codec<std::vector<Vec2>>::Write(value.points); }

// Writes layer numbers, whichever form was read. Starting from Node::List() keeps a mask without
// layers a list.
Node Encode(const LayerMask& value) {
    Node list = Node::List();
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (value.Has(layer)) list.Add(layer);
    }
    return list;
}

}  // namespace

// A layer's number is its position in the "layers" data, so the second name gives 1, and a
// repeated name gives its first position. Missing data fails the same way as an unknown name.
int LayerNamed(std::string_view name) {
    if (const auto layers = Resources::LoadData("layers")) {
        const Node::List& names = layers->Items();
        const auto found = std::ranges::find(names, Node(name));
        if (found != names.end()) return static_cast<int>(found - names.begin());
    }
    throw ContentError("there is no layer " + std::string(name));
}

template <PlainValue T>
void Codec<T>::Read(T& value, const Node& node, const ReadContext&) {
    Decode(value, node);
}

template <PlainValue T>
Node Codec<T>::Write(const T& value) {
    return Encode(value);
}

// Read and Write are defined in this source file, so each type in PlainValue needs its line here.
// A new one also needs a Decode, and an Encode that fits it.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<int64_t>;
template struct Codec<uint8_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Curve>;
template struct Codec<LayerMask>;
template struct Codec<Node>;

}  // namespace kerbside
