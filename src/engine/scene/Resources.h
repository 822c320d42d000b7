#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

/// Somewhere that resources come from: the baked folder, or a bundle. File names are relative and use '/'.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::optional<std::string> Read(const std::string& file) const = 0;
    virtual std::vector<std::string> Files() const = 0;
};

/// An asset kept in a file format of its own. Any other asset is a described type, kept as "<path>.json".
template <class T>
concept DecodedAsset = requires(std::string_view bytes) {
    { T::Extension } -> std::convertible_to<std::string_view>;  // ".png"
    { T::Decode(bytes) } -> std::same_as<Result<Asset<T>>>;
};

/// Finds content by path, without its extension. What is missing reads as null; what is there but broken throws
/// ContentError. Assets and templates are loaded once and shared.
namespace Resources {

/// Later sources are searched first.
void Mount(std::shared_ptr<AssetSource> source);
void Unmount(const AssetSource& source);

/// By the full file name.
std::optional<std::string> ReadBytes(const std::string& file);
/// The sorted file names that begin with `prefix`.
std::vector<std::string> List(std::string_view prefix);
/// The data of "<path>.json".
std::shared_ptr<const Node> LoadData(const std::string& path);
Ref<Object> LoadTemplate(const std::string& path);
/// Frees the assets that nothing refers to, and gives the memory back to the system.
void UnloadUnused();
/// Lets go of the data files read so far, which the objects built from them have copied: a town's lanes and paths
/// are large. Assets stay.
void ForgetData();

namespace detail {
using Loader = std::function<std::shared_ptr<void>()>;
std::shared_ptr<void> Cached(const std::type_info& type, const std::string& path, const Loader& load);
}  // namespace detail

/// A described T needs Type.h. If T derives from Referable, the file may name a registered subtype under `type`.
template <class T>
Asset<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(detail::Cached(typeid(T), path, [&]() -> std::shared_ptr<T> {
        if constexpr (DecodedAsset<T>) {
            auto bytes = ReadBytes(path + std::string(T::Extension));
            if constexpr (requires { T::CompressedExtension; }) {
                if (!bytes) bytes = ReadBytes(path + std::string(T::CompressedExtension));
            }
            if (!bytes) return nullptr;
            Result<Asset<T>> decoded = T::Decode(*bytes);
            if (!decoded) throw ContentError(decoded.Error());
            return decoded->Shared();
        } else {
            const auto data = LoadData(path);
            return data ? ReadShared<T>(WithTheme(*data), {}) : nullptr;
        }
    }));
}

}  // namespace Resources
}  // namespace kerbside
