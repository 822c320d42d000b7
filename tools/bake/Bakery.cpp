/*
 * Runs the planned jobs on several threads and skips those whose inputs, tool version and outputs
 * still match the record of the last run. The constructor lists the content, planners take files
 * with Claim and add jobs, and Run then bakes, deletes leftovers and writes the new record.
 * `unclaimed` and `jobs` have no lock, so claiming and adding must be over before the workers
 * start; recipes may only read from the bakery.
 */
#include "bake/Bakery.h"

#include <atomic>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "bake/Yaml.h"
#include "engine/core/FileIo.h"
#include "engine/core/Json.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

/// Holds, for each job, a fingerprint of its inputs and the files that it made.
constexpr std::string_view RecordFile = ".baked";

// Directory iteration has no fixed order, so the sort is what makes planning the same on each run.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

// A record that is missing or does not parse gives an empty Node, so no job finds its earlier
// fingerprint and all are redone.
Node ReadRecord(const fs::path& file) {
    const Result<std::string> text = ReadFile(file);
    const Result<Node> record = Json::Parse(text ? *text : "");
    return record ? *record : Node();
}

// The shared counter hands each index to exactly one worker, and a slow job holds up only its own
// thread. The jthreads join as the vector goes away, so all work is done on return. An exception
// that escaped `work` would end the program, so the caller has to catch inside it.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may give 0 when the count is unknown; there must still be one worker.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index; (index = next++) < count;) work(index);
        });
    }
}

}  // namespace

std::string WithoutExtension(const std::string& file) { return fs::path(file).replace_extension(); }

void Output::Write(const std::string& file, std::string_view bytes) {
    if (!IsContainedPath(file)) throw ContentError(file + " lies outside the assets");
    if (const Status written = WriteFile(folder / file, bytes); !written) throw ContentError(written.Error());
    // Only files that were written are noted. Normalising makes "a/./b.json" into "a/b.json", the
    // form in which RemoveLeftovers meets it on disk.
    files.push_back(fs::path(file).lexically_normal());
}

void Output::WriteData(const std::string& path, const Node& data) { Write(path + ".json", Json::Write(data)); }

// `unclaimed` is filled from the member `content`, so `content` must stay declared before it.
Bakery::Bakery(fs::path contentFolder, fs::path assetsFolder)
    : content(std::move(contentFolder)), assets(std::move(assetsFolder)), unclaimed(FilesBelow(content)) {
    if (fs::exists(assets) && !fs::is_empty(assets) && !fs::exists(assets / RecordFile)) {
        throw ContentError(assets.string() + " holds files that the bake did not make, and would lose them");
    }
}

// The added slash keeps "art" from also matching "artwork/Sign.svg".
std::vector<std::string> Bakery::Claim(std::string_view folder, std::string_view extension) {
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    // Files that stay are moved to the front and the wanted ones to the back, both still in sorted
    // order. Erasing the back means that no file can be claimed twice.
    const auto wanted = std::ranges::stable_partition(
        unclaimed, [&](const std::string& file) { return !file.starts_with(prefix) || !file.ends_with(extension); });
    const std::vector<std::string> claimed(wanted.begin(), wanted.end());
    unclaimed.erase(wanted.begin(), wanted.end());
    return claimed;
}

void Bakery::AddJob(std::string name, std::vector<std::string> inputs, Recipe recipe) {
    jobs.push_back({std::move(name), std::move(inputs), std::move(recipe)});
}

std::string Bakery::ReadBytes(const std::string& input) const {
    Result<std::string> bytes = ReadFile(content / input);
    if (!bytes) throw ContentError(bytes.Error());
    return std::move(*bytes);
}

Node Bakery::ReadYaml(const std::string& input) const {
    Result<Node> data = ParseYaml(ReadBytes(input));
    if (!data) throw ContentError(input + ": " + data.Error());
    return std::move(*data);
}

// The fingerprint covers the tool version and the name and content of each listed input. A file
// that a recipe reads without listing it can change and the job will still be skipped.
Node Bakery::Bake(const Job& job, const Node& earlier, std::string_view toolVersion) const {
    const std::hash<std::string> hash;
    std::string summary(toolVersion);
    for (const std::string& input : job.inputs) summary += fmt::format(" {} {}", input, hash(ReadBytes(input)));
    const Node fingerprint = std::to_string(hash(summary));

    const auto exists = [&](const Node& file) { return fs::exists(assets / file.AsString()); };
    // Matching inputs are not enough: if someone deletes an output, its job runs again.
    if (earlier["fingerprint"] == fingerprint && std::ranges::all_of(earlier["files"].Items(), exists)) return earlier;

    Output output(assets);
    job.recipe(output);
    return Node::Map{{"fingerprint", fingerprint}, {"files", Node::List(output.Files().begin(), output.Files().end())}};
}

void Bakery::RemoveLeftovers(const Node& record) const {
    std::set<std::string> wanted{std::string(RecordFile)};
    for (const auto& [name, entry] : record.Members()) {
        for (const Node& file : entry["files"].Items()) wanted.insert(file.AsString());
    }
    for (const std::string& file : FilesBelow(assets)) {
        if (!wanted.contains(file)) fs::remove(assets / file);
    }
}

std::vector<std::string> Bakery::Run(std::string_view toolVersion) {
    // This sweep takes every remaining ".yaml", so it has to come after all the other claims.
    for (const std::string& file : Claim("", ".yaml")) {
        AddJob(file, {file},
               [this, file](Output& output) { output.WriteData(WithoutExtension(file), ReadYaml(file)); });
    }
    // The record is blank while jobs run, so that a bake cut short trusts nothing next time.
    const Node earlier = ReadRecord(assets / RecordFile);
    Output(assets).Write(std::string(RecordFile), "");

    // Each job has its own slot, made in advance, so the workers write without a lock.
    std::vector<Node> entries(jobs.size());
    std::vector<std::string> errors(jobs.size());
    InParallel(jobs.size(), [&](size_t i) {
        try {
            entries[i] = Bake(jobs[i], earlier[jobs[i].name], toolVersion);
        } catch (const std::exception& error) {
            const std::string message = error.what();
            // ReadYaml's errors already start with the file's name, which is often the job's name
            // too, so it is not put in front twice.
            errors[i] = message.starts_with(jobs[i].name) ? message : jobs[i].name + ": " + message;
        }
    });

    Node::Map record;
    // A failed job leaves an empty entry: files it made earlier are removed below as leftovers,
    // and with no fingerprint it runs again next time.
    for (size_t i = 0; i < jobs.size(); ++i) record.push_back({jobs[i].name, entries[i]});
    RemoveLeftovers(record);
    Output(assets).Write(std::string(RecordFile), Json::Write(record));
    std::erase(errors, "");
    return errors;
}

}  // namespace kerbside
