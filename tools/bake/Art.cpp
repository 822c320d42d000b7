/*
 * Plans the jobs for drawings and shape meshes, and turns an SVG into PNG bytes wholly in memory.
 * PlanArt claims the source files and adds a job for each; its recipes run later, when Bakery::Run
 * calls them. A picture's recipe goes through RenderSvg, which has librsvg draw on a Cairo
 * surface, reorders the pixels and passes them to EncodePng. A drawing that cannot be used throws
 * ContentError before anything is written for it.
 */
#include "bake/Art.h"

#include <memory>

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

namespace kerbside {
namespace {

// The size error in RenderSvg spells this number out, so the two must change together. At the
// limit on both sides the pixels take 4096 * 4096 * 4 bytes, or 64 MiB.
constexpr int LongestSide = 4096;

// The C libraries each release their objects with a function of their own, so the deleter is
// passed in with the pointer. It is not called on null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::string file;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // The last argument is the length of a row in bytes: `rgba` must be packed, with no padding
    // between rows.
    stbi_write_png_to_func(append, &file, width, height, 4, rgba.data(), width * 4);
    return file;
}

}  // namespace

std::string RenderSvg(std::string_view svg) {
    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        [](RsvgHandle* h) { g_object_unref(h); });
    if (!handle) {
        // The text belongs to the error, so it is copied before g_error_free releases it.
        const std::string message = error ? error->message : "unreadable";
        if (error) g_error_free(error);
        throw ContentError("the drawing is damaged: " + message);
    }
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1 || height < 1 ||
        width > LongestSide || height > LongestSide)
        throw ContentError("a drawing needs a width and height in pixels, up to 4096");

    // The cast drops fractions: a width of 100.6 gives 100 pixels, while `whole` keeps 100.6, so
    // the picture is cut at the edge and not squeezed. Sizes below 1 were refused above, so
    // neither side can become 0.
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    const Owned<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    const Owned<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle whole{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &whole, &error)) {
        const std::string message = error ? error->message : "unknown";
        if (error) g_error_free(error);
        throw ContentError("the drawing does not render: " + message);
    }
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied blue, green, red and alpha in each native 32-bit word.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Cairo may pad its rows, so the source is stepped by stride and the packed output by width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const uint32_t alpha = pixel >> 24;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Shifts of 16, 8 and 0 pick red, green and blue in turn. PNG wants colour that is not
            // premultiplied, so each is divided by alpha, with half of alpha added to round: 64 at
            // alpha 128 gives (16320 + 64) / 128 = 128. Clear pixels skip the division by zero and
            // become black.
            for (int channel = 0; channel < 3; ++channel) {
                const uint32_t premultiplied = pixel >> (16 - channel * 8) & 255;
                out[channel] =
                    alpha ? static_cast<uint8_t>(std::min(255u, (premultiplied * 255 + alpha / 2) / alpha)) : 0;
            }
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    return EncodePng(w, h, rgba);
}

void PlanArt(Bakery& bakery) {
    PlanGltf(bakery);
    std::vector<std::string> pictures = bakery.Claim("art", ".svg");
    // The screens of the shell and the garage's options keep their pictures beside their templates.
    for (std::string& file : bakery.Claim("shell", ".svg")) pictures.push_back(std::move(file));
    for (std::string& file : bakery.Claim("garage", ".svg")) pictures.push_back(std::move(file));
    for (const std::string& file : pictures) {
        // The recipe outlives this loop, so it copies `file`; the bakery is held by reference and
        // must still exist when the job runs.
        bakery.AddJob(file, {file}, [&bakery, file](Output& output) {
            output.Write(WithoutExtension(file) + ".png", RenderSvg(bakery.ReadBytes(file)));
        });
    }
    // These must be claimed before Bakery::Run, which turns any YAML still unclaimed into JSON.
    std::vector<std::string> meshes = bakery.Claim("art", ".mesh.yaml");
    for (std::string& file : bakery.Claim("garage", ".mesh.yaml")) meshes.push_back(std::move(file));
    for (const std::string& file : meshes) {
        // WithoutExtension would take off only ".yaml"; here "art/Cone.mesh.yaml" has to become
        // "art/Cone".
        const std::string mesh = file.substr(0, file.size() - std::string_view(".mesh.yaml").size());
        bakery.AddJob(file, {file}, [&bakery, file, mesh](Output& output) {
            output.Write(mesh + ".glb", MeshFromShapes(bakery.ReadYaml(file)));
        });
    }
}

}  // namespace kerbside
