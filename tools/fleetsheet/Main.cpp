// Draws every baked car from its front and rear three-quarters into one picture, to judge the fleet at a glance:
//
//     fleetsheet ASSETS-FOLDER SHEET.png [--far] [--large] [--across CARS] [--only NAME...]
//
// Cars come in name order, two cells each, left to right; the names are printed in the same order.
#include <filesystem>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FileIo.h"
#include "engine/platform/Window.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/WorldPainter.h"
#include "engine/render/gl/RenderTarget.h"
#include "fleetsheet/CarLoader.h"

using namespace kerbside;

namespace {

// Settled while main reads its options; the sheet's layout and Studio::Draw both use it afterwards
// and must agree on it.
glm::ivec2 Cell{360, 220};      ///< pixels; --large doubles it
constexpr int Supersample = 2;  ///< drawn this much larger, then averaged, for smooth edges
constexpr float FieldOfView = 28 * DegToRad;

// Averages each factor-by-factor block into one pixel, channel by channel, rounding down: samples
// 10, 11, 11 and 11 sum to 43 and give 10. Columns or rows left over when the size is no multiple
// of factor are dropped.
Picture Shrunk(const Picture& big, int factor) {
    Picture small = Picture::Filled(big.width / factor, big.height / factor, Colors::Black);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int c = 0; c < Picture::Channels; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx)
                        sum += big.pixels[((y * factor + dy) * big.width + x * factor + dx) * Picture::Channels + c];
                }
                small.pixels[(y * small.width + x) * Picture::Channels + c] = uint8_t(sum / (factor * factor));
            }
        }
    }
    return small;
}

// Copies row by row without clipping, so the whole cell must lie inside the sheet.
void Paste(Picture& sheet, const Picture& cell, int left, int top) {
    for (int y = 0; y < cell.height; ++y) {
        std::copy_n(cell.pixels.begin() + y * cell.width * Picture::Channels, cell.width * Picture::Channels,
                    sheet.pixels.begin() + ((top + y) * sheet.width + left) * Picture::Channels);
    }
}

// Keeps the ground, light and painter from car to car; the shadow map and render target are made
// anew for each picture. Its ground is a Mesh, so it needs the open context that LoadCar needs.
class Studio {
public:
    Studio() : ground({{{-40, 0, -40}}, {{-40, 0, 40}}, {{40, 0, 40}}, {{40, 0, -40}}}, {{0, 1, 2, 0, 2, 3}}) {}

    /// `turn` is the camera's bearing about the car, degrees from straight ahead.
    Picture Draw(const LoadedCar& car, float turn) {
        std::vector<Surface> surfaces{{&ground, 0, &asphalt, Mat4(1)}};
        // The part number serves as index into both the mesh and the materials, relying on LoadCar
        // keeping them in step. The surfaces hold plain pointers, so the car must outlive this
        // list.
        for (size_t part = 0; part < car.materials.size(); ++part)
            surfaces.push_back({car.mesh.get(), part, &car.materials[part], Mat4(1)});
        const Vec3 size = car.bounds.Size(), centre = car.bounds.Center();
        const float reach = Length(size) * 0.5f;
        // Half the box's diagonal, seen under half the field of view, sets the distance; 0.68 then
        // brings the eye closer so the car fills more of the cell. A box of 2 x 1.5 x 4.5 has a
        // reach of about 2.57 and is seen from about 7.0.
        const float distance = reach / std::tan(FieldOfView / 2) * 0.68f;
        const float bearing = turn * DegToRad, elevation = 14 * DegToRad;
        // A unit vector, so the eye ends up exactly `distance` from the centre. At turn 0 it leans
        // towards +Z.
        const Vec3 look(std::sin(bearing) * std::cos(elevation), std::sin(elevation),
                        std::cos(bearing) * std::cos(elevation));
        const Vec3 eye = centre + look * distance;

        ShadowMap shadows(1024, std::max(size.z, size.x) * 0.8f + 1);
        shadows.Cast(centre, lighting.toSun, surfaces);
        const glm::ivec2 pixels = Cell * Supersample;
        const RenderTarget target(pixels);
        const Mat4 projection = glm::perspective(FieldOfView, float(Cell.x) / float(Cell.y), 0.1f, 200.f);
        painter.Paint({eye, projection * glm::lookAt(eye, centre, Vec3(0, 1, 0)), &shadows}, lighting, surfaces);
        return Shrunk(target.Read(), Supersample);
    }

private:
    Mesh ground;
    Material asphalt{Color{0.55f, 0.56f, 0.55f}};
    Lighting lighting{.toSun = Normalized(Vec3(0.45f, 0.8f, 0.35f))};
    WorldPainter painter;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr,
                   "usage: fleetsheet ASSETS-FOLDER SHEET.png [--far] [--large] [--across CARS] [--only NAME...]\n");
        return 2;
    }
    bool far = false;
    int carsAcross = 4;
    std::vector<std::string> only;
    for (int k = 3; k < argc; ++k) {
        const std::string_view option = argv[k];
        if (option == "--far") {
            far = true;
        } else if (option == "--large") {
            // Options apply in the order given: an --across after --large replaces the single
            // column, one before it is overwritten.
            Cell *= 2;
            carsAcross = 1;
        } else if (option == "--across" && k + 1 < argc) {
            // Text that is not a number reads as 0 and becomes 1, which keeps the divisions by the
            // column count valid.
            carsAcross = std::max(1, std::atoi(argv[++k]));
        } else if (option != "--only") {
            // The word --only is itself just skipped; a name counts wherever it stands after the
            // first two arguments.
            only.push_back(argv[k]);
        }
    }
    try {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(argv[1]) / "cars")) {
            const std::string stem = entry.path().stem();
            // Keeps either the _far files or the others, never both. Names are compared without
            // the suffix, so --only van finds van_far.glb under --far.
            if (entry.path().extension() != ".glb" || stem.ends_with("_far") != far) continue;
            const std::string name = far ? stem.substr(0, stem.size() - 4) : stem;
            if (!only.empty() && std::ranges::find(only, name) == only.end()) continue;
            files.push_back(entry.path());
        }
        // A directory is listed in no particular order; sorting fixes each car's place on the
        // sheet.
        std::ranges::sort(files);
        // Also keeps `across` below from becoming 0 and being divided by.
        if (files.empty()) throw ContentError("no baked cars below " + std::string(argv[1]));

        // Opened before the studio and the first LoadCar, and, being declared first, closed after
        // both are gone.
        const Window window({.headless = true});
        Studio studio;
        const int across = std::min<int>(carsAcross, int(files.size()));
        // Rounds up so a partly filled row gets its space: 5 cars at 4 across need (5 + 3) / 4 = 2
        // rows.
        const int rows = (int(files.size()) + across - 1) / across;
        Picture sheet = Picture::Filled(across * 2 * Cell.x, rows * Cell.y, Colors::White);
        for (size_t k = 0; k < files.size(); ++k) {
            const LoadedCar car = LoadCar(files[k]);
            // Each car takes two cells side by side. At 4 across with 360 x 220 cells, car 5
            // starts at left 720, top 220, and its second view at left 1080.
            const int left = int(k % across) * 2 * Cell.x, top = int(k / across) * Cell.y;
            Paste(sheet, studio.Draw(car, 40), left, top);
            // 220 is 40 plus a half turn, so this view is from the corner opposite the first.
            Paste(sheet, studio.Draw(car, 220), left + Cell.x, top);
            fmt::print("{:3} row {:2} column {} {}\n", k, k / across, k % across, car.name);
        }
        // Written only once every car is drawn, so a car that fails to load leaves no partial
        // sheet.
        if (const Status written = WriteFile(argv[2], sheet.EncodePng()); !written) throw ContentError(written.Error());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fleetsheet: {}\n", error.what());
        return 1;
    }
}
