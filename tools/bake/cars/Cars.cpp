/*
 * Plans one bake job for each car description and pairs it with the body profile it names.
 * PlanCars reads only the profile's name up front, because the job must list both files as its
 * inputs; the full reading and the baking happen inside the job. A bad description becomes a job
 * that throws, so the other cars are still planned.
 */
#include "bake/cars/Cars.h"

#include "bake/cars/CarFile.h"

namespace kerbside {
namespace {

constexpr std::string_view Folder = "cars/";
constexpr std::string_view Bodies = "cars/bodies/";

/// The profile a description names, read without parsing the whole description twice.
std::string BodyNamed(const Bakery& bakery, const std::string& file) {
    const Node description = bakery.ReadYaml(file);
    // The map test comes first, so a file that holds a bare value or a list is never indexed by
    // key.
    if (!description.IsMap() || !description["body"].IsString())
        throw ContentError(file + ": body: expected a profile's name");
    return description["body"].AsString();
}

}  // namespace

void PlanCars(Bakery& bakery) {
    const std::vector<std::string> bodies = bakery.Claim(Bodies, ".yaml");
    for (const std::string& file : bakery.Claim(Folder, ".yaml")) {
        const std::string name = WithoutExtension(file).substr(Folder.size());
        std::string body;
        try {
            body = std::string(Bodies) + BodyNamed(bakery, file) + ".yaml";
        } catch (const ContentError& error) {
            // A description too damaged to name its profile still gets a job, so that its error is reported.
            bakery.AddJob(file, {file},
                          [message = std::string(error.what())](Output&) { throw ContentError(message); });
            continue;
        }
        if (std::ranges::find(bodies, body) == bodies.end()) {
            bakery.AddJob(file, {file}, [body](Output&) { throw ContentError("body: there is no profile " + body); });
            continue;
        }
        // The strings are captured by value because they end with this pass of the loop. The
        // bakery is captured by reference and must outlive its jobs.
        bakery.AddJob(file, {file, body}, [&bakery, file, body, name](Output& output) {
            const Node description = bakery.ReadYaml(file);
            const Node profile = bakery.ReadYaml(body);
            const BakedCar baked = BakeCar(ReadCarDescription(name, description, profile));
            output.Write(std::string(Folder) + name + "_far.glb", baked.far);
            output.WriteData(std::string(Folder) + name, baked.data);
        });
    }
}

}  // namespace kerbside
