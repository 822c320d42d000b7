/*
 * Finds files in the mounted sources and keeps what was made from them in three caches of the
 * ResourceLibrary: parsed data, built templates and typed assets. A request looks in its cache
 * first; on a miss the bytes come from the first source that has the file. Results are stored
 * under the path without extension, which is why mounting and unmounting must forget the paths
 * that a source touches. Missing files are not remembered, so they are looked up again each time.
 */
#include "engine/scene/Resources.h"

#include <malloc.h>

#include <set>

#include "engine/core/FileIo.h"
#include "engine/core/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ResourceLibrary.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

constexpr int LongestAssetChain = 32;

class FolderSource : public AssetSource {
public:
    explicit FolderSource(fs::path folder) : folder(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& file) const override {
        Result<std::string> bytes = ReadFile(folder / file);
        return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
    }

    std::vector<std::string> Files() const override {
        std::vector<std::string> files;
        std::error_code noFolder;
        // With the error code, a folder that cannot be opened gives an empty list instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(folder, noFolder)) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
        }
        return files;
    }

private:
    fs::path folder;
};

/// Stops a chain of assets that leads back to itself.
class LoadUnderWay {
public:
    explicit LoadUnderWay(int& count) : count(count) {
        // An asset enters the cache only after its loader returns, so a cycle would never find
        // itself there and would recurse without end. The count is the depth of nested loads: 32
        // may be open at once and the next one throws. A throw here leaves the count alone, since
        // the destructor of a half-built object does not run.
        if (count >= LongestAssetChain) throw ContentError("it refers to itself");
        ++count;
    }
    LoadUnderWay(const LoadUnderWay&) = delete;
    ~LoadUnderWay() { --count; }

private:
    int& count;
};

ResourceLibrary& Library() { return Engine::Current().Get<ResourceLibrary>(); }

/// Makes the next load of each of the source's files read it afresh.
void Forget(const AssetSource& source) {
    ResourceLibrary& library = Library();
    for (const std::string& file : source.Files()) {
        // Cache keys have no extension: `ui/Toast.json` becomes `ui/Toast`. Assets are also keyed
        // by type, so all the types loaded from that path are dropped.
        const std::string path = file.substr(0, file.rfind('.'));
        library.data.erase(path);
        library.templateHolders.erase(path);
        std::erase_if(library.assets, [&](const auto& entry) { return entry.first.first == path; });
    }
}

}  // namespace

ResourceLibrary::ResourceLibrary(const fs::path& assetsFolder)
    : sources{std::make_shared<FolderSource>(assetsFolder)} {}

void ResourceLibrary::Release() {
    templateHolders.clear();
    assets.clear();
}

namespace Resources {

void Mount(std::shared_ptr<AssetSource> source) {
    // Files of the new source will hide those of the same name in older ones, so results cached
    // from the older ones must go.
    Forget(*source);
    Library().sources.insert(Library().sources.begin(), std::move(source));
}

void Unmount(const AssetSource& source) {
    // Has to come before the erase, which may free the source while `source` still refers to it.
    Forget(source);
    std::erase_if(Library().sources, [&](const auto& mounted) { return mounted.get() == &source; });
}

std::optional<std::string> ReadBytes(const std::string& file) {
    if (!IsContainedPath(file)) return std::nullopt;
    for (const auto& source : Library().sources) {
        if (auto bytes = source->Read(file)) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view prefix) {
    // The set sorts the names and also merges a file that several sources hold into one entry.
    std::set<std::string> files;
    for (const auto& source : Library().sources) {
        for (const std::string& file : source->Files()) {
            if (file.starts_with(prefix)) files.insert(file);
        }
    }
    return {files.begin(), files.end()};
}

std::shared_ptr<const Node> LoadData(const std::string& path) {
    auto& loaded = Library().data;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const auto text = ReadBytes(path + ".json");
    if (!text) return nullptr;
    Result<Node> parsed = Json::Parse(*text);
    if (!parsed) throw ContentError(path + ": " + parsed.Error());
    return loaded[path] = std::make_shared<const Node>(std::move(*parsed));
}

// While a template is being built, a nested request for the same path finds its holder listed and
// does not build it again; it gets null if the holder has no child yet. The map keeps its elements
// in place, so `holder` stays valid while nested loads add others.
Ref<Object> LoadTemplate(const std::string& path) {
    auto& holders = Library().templateHolders;
    if (!holders.contains(path)) {
        if (!LoadData(path)) return nullptr;
        // Listed before it is built, so that templates can refer to one another.
        Object& holder = *(holders[path] = ObjectBuilder::MakeHolder());
        try {
            ObjectBuilder::BuildTemplate(path, holder);
        } catch (...) {
            // Otherwise the next request would find the empty holder and take the broken template
            // for a missing one.
            holders.erase(path);
            throw;
        }
    }
    const Object& holder = *holders.at(path);
    return holder.ChildCount() > 0 ? Ref<Object>(holder.Child(0)) : nullptr;
}

// A count of 1 means that only the library holds the asset. Template holders are not cleared here,
// so an asset that a loaded template holds stays as well.
void UnloadUnused() {
    // Freeing a material may leave its pictures unused in turn.
    while (std::erase_if(Library().assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0)
        continue;
    ForgetData();
}

void ForgetData() {
    Library().data.clear();
    // The heap keeps what was freed in its middle; a town's worth is handed back, not kept for the next one.
    malloc_trim(0);
}

// The type is part of the key because Load casts the untyped pointer back to T; one path loaded as
// two types gives two entries. A null result is not stored, so a file that turns up later can
// still be found.
std::shared_ptr<void> detail::Cached(const std::type_info& type, const std::string& path, const Loader& load) {
    ResourceLibrary& library = Library();
    const std::pair<std::string, std::type_index> key(path, type);
    if (const auto found = library.assets.find(key); found != library.assets.end()) return found->second;

    // Placed after the lookup, so that assets already cached do not count towards the depth.
    const LoadUnderWay underWay(library.loadsUnderWay);
    std::shared_ptr<void> asset = Within(path, load);
    if (asset) library.assets[key] = asset;
    return asset;
}

}  // namespace Resources
}  // namespace kerbside
