#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace kerbside {

/// Where a job puts what it makes. Names are relative to the assets folder.
class Output {
public:
    explicit Output(std::filesystem::path folder) : folder(std::move(folder)) {}

    void Write(const std::string& file, std::string_view bytes);
    /// Writes "<path>.json".
    void WriteData(const std::string& path, const Node& data);
    const std::vector<std::string>& Files() const { return files; }

private:
    std::filesystem::path folder;
    std::vector<std::string> files;
};

/// Turns content/ into assets. Each kind of content plans its jobs (see Main.cpp); Run then does, in parallel, those
/// whose inputs or outputs have changed, and removes what no job makes any more. A job fails by throwing ContentError.
class Bakery {
public:
    using Recipe = std::function<void(Output&)>;

    Bakery(std::filesystem::path content, std::filesystem::path assets);

    /// The sorted files below `folder` with that extension that nobody has claimed yet, relative to content/.
    /// Whatever YAML is left unclaimed at the end is converted to JSON as it stands.
    std::vector<std::string> Claim(std::string_view folder, std::string_view extension);

    // Inputs are relative to content/, or absolute.
    void AddJob(std::string name, std::vector<std::string> inputs, Recipe recipe);
    std::string ReadBytes(const std::string& input) const;
    Node ReadYaml(const std::string& input) const;

    /// `toolVersion` stands for the code of the recipes: when it changes, every job is redone. Gives one line for each
    /// job that failed.
    std::vector<std::string> Run(std::string_view toolVersion);

private:
    struct Job {
        std::string name;
        std::vector<std::string> inputs;
        Recipe recipe;
    };

    /// Gives the job's entry for the record of what is baked.
    Node Bake(const Job& job, const Node& earlier, std::string_view toolVersion) const;
    void RemoveLeftovers(const Node& record) const;

    std::filesystem::path content;
    std::filesystem::path assets;
    std::vector<std::string> unclaimed;
    std::vector<Job> jobs;
};

/// "ui/Button.yaml" gives "ui/Button".
std::string WithoutExtension(const std::string& file);

}  // namespace kerbside
