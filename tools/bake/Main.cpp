/*
 * Runs the bake from the command line: the planners add their jobs to one Bakery, which then runs
 * them and returns the errors. It exits with 0 on success, 1 if planning or a job failed, and 2
 * for wrong arguments.
 */
#include <fmt/format.h>

#include "bake/Art.h"
#include "bake/Bakery.h"
#include "bake/CarCatalogue.h"
#include "bake/LocaleTables.h"
#include "bake/Sounds.h"
#include "bake/UiAssets.h"
#include "bake/cars/Cars.h"
#include "bake/cartemplates/CarTemplates.h"
#include "bake/city/City.h"
#include "bake/lessons/Lessons.h"

using namespace kerbside;

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake CONTENT-FOLDER ASSETS-FOLDER\n");
        return 2;
    }
    try {
        Bakery bakery(argv[1], argv[2]);
        PlanLocaleTables(bakery);
        PlanSounds(bakery);
        PlanUiAssets(bakery);
        PlanArt(bakery);
        PlanCarCatalogue(bakery);
        PlanCarTemplates(bakery, argv[1]);
        PlanCars(bakery);
        PlanCity(bakery);
        lessons::PlanLessons(bakery, argv[1]);

        // The program's own bytes serve as its version, so a tool whose code has changed hands
        // over a different one. The path exists on Linux only.
        const size_t toolVersion = std::hash<std::string>()(bakery.ReadBytes("/proc/self/exe"));
        const std::vector<std::string> errors = bakery.Run(std::to_string(toolVersion));
        for (const std::string& error : errors) fmt::print(stderr, "bake: {}\n", error);
        return errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
