// An artist's meshes: a binary glTF file is shipped as it is; a text one, with its buffers beside it, is packed into
// one binary file, so that the game reads every mesh from a single file.
#include <sstream>

#include <tiny_gltf.h>

#include "bake/Art.h"
#include "engine/core/FileIo.h"
#include "engine/core/Json.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

/// The buffers that the file names beside it, relative to content/.
std::vector<std::string> BufferFiles(const Bakery& bakery, const std::string& file) {
    // The JSON is parsed at planning time, apart from the packing, because a job's inputs must be
    // known when it is added.
    const Result<Node> gltf = Json::Parse(bakery.ReadBytes(file));
    if (!gltf) throw ContentError(file + ": " + gltf.Error());
    std::vector<std::string> files;
    const fs::path folder = fs::path(file).parent_path();
    for (const Node& buffer : (*gltf)["buffers"].Items()) {
        const std::string uri = buffer["uri"].AsString("");
        // Such buffers have no file beside the mesh: a "data:" uri carries its bytes in the text
        // itself.
        if (uri.empty() || uri.starts_with("data:")) continue;
        const std::string beside = (folder / uri).lexically_normal();
        if (!IsContainedPath(beside) || !beside.starts_with(folder.string()))
            throw ContentError(file + " names a buffer outside its folder: " + uri);
        files.push_back(beside);
    }
    return files;
}

// Lets tinygltf parse the text while every file it asks for is read through the bakery, then has
// it write the model again as binary. Throws ContentError if either half fails.
std::string PackGltf(const Bakery& bakery, const std::string& file) {
    struct Reader {
        // What the read callback needs. The library passes it on as an untyped pointer, so it must
        // stay alive until loading is over; as a local of this function it does.
        const Bakery& bakery;
        fs::path folder;
    } reader{bakery, fs::path(file).parent_path()};
    tinygltf::FsCallbacks files{
        .FileExists = [](const std::string&, void*) { return true; },
        .ExpandFilePath = [](const std::string& path, void*) { return path; },
        .ReadWholeFile =
            [](std::vector<unsigned char>* out, std::string* error, const std::string& path, void* user) {
                const auto& [bakery, folder] = *static_cast<const Reader*>(user);
                const std::string beside = (folder / path).lexically_normal();
                if (!IsContainedPath(beside) || !beside.starts_with(folder.string())) {
                    if (error) *error = "a buffer lies outside the mesh's folder";
                    return false;
                }
                // A failed read is handed back as the library's own kind of error, so that no
                // exception passes through its code; the caller below turns a failed load into a
                // ContentError again.
                try {
                    const std::string bytes = bakery.ReadBytes(beside);
                    out->assign(bytes.begin(), bytes.end());
                    return true;
                } catch (const ContentError& fault) {
                    if (error) *error = fault.what();
                    return false;
                }
            },
        .WriteWholeFile = nullptr,
        .user_data = &reader};
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(files);
    // Accepts each picture without decoding it, as the pictures are dropped below anyway.
    loader.SetImageLoader([](tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*,
                             int, void*) { return true; },
                          nullptr);
    tinygltf::Model model;
    std::string error, warning;
    const std::string text = bakery.ReadBytes(file);
    // The base folder is left empty because the callback puts the mesh's folder before each path
    // itself.
    if (!loader.LoadASCIIFromString(&model, &error, &warning, text.data(), static_cast<unsigned>(text.size()), ""))
        throw ContentError("the mesh does not read: " + error);
    // Pictures come to the game through materials, not inside meshes.
    model.images.clear();
    model.textures.clear();
    model.samplers.clear();
    // In glTF the binary chunk stands for a first buffer that has no uri; one that kept its uri
    // would still point to a file beside the mesh.
    for (tinygltf::Buffer& buffer : model.buffers) buffer.uri.clear();
    std::ostringstream packed;
    // The two flags ask for compact JSON and for the binary form.
    if (!loader.WriteGltfSceneToStream(&model, packed, false, true)) throw ContentError("the mesh does not pack");
    return packed.str();
}

}  // namespace

// Binary meshes are copied under their own name, text ones are packed into a .glb of the same
// name. The jobs capture the file name by value because they run after this function has returned,
// and the bakery by reference, so it must outlive them.
void PlanGltf(Bakery& bakery) {
    for (const std::string& file : bakery.Claim("art", ".glb")) {
        bakery.AddJob(file, {file}, [&bakery, file](Output& output) { output.Write(file, bakery.ReadBytes(file)); });
    }
    for (const std::string& file : bakery.Claim("art", ".gltf")) {
        std::vector<std::string> inputs{file};
        try {
            for (const std::string& buffer : BufferFiles(bakery, file)) {
                // PackGltf reads the buffers too, so they count as inputs of the job beside the
                // mesh itself.
                inputs.push_back(buffer);
                bakery.Claim(fs::path(buffer).parent_path().string(), fs::path(buffer).filename().string());
            }
        } catch (const ContentError& fault) {
            // Reported with the other jobs' failures.
            bakery.AddJob(file, {file},
                          [message = std::string(fault.what())](Output&) { throw ContentError(message); });
            // The failing job already stands for this file, so no packing job may follow it.
            continue;
        }
        bakery.AddJob(file, inputs, [&bakery, file](Output& output) {
            output.Write(WithoutExtension(file) + ".glb", PackGltf(bakery, file));
        });
    }
}

}  // namespace kerbside
