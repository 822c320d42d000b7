#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace kerbside {

/// Files that the game keeps in the data folder: downloads, caches, logs. Names are relative and use '/'
/// ("cars/taxi"); a name that could reach outside the folder is refused. Every failure, a full disk among them, is a
/// Failure result and never a crash.
namespace DataFiles {

std::filesystem::path Folder();
/// Where `name` is, or why it may not be used.
Result<std::filesystem::path> PathOf(std::string_view name);

Result<std::string> Read(std::string_view name);
/// Replaces the file in one step: a failure leaves the earlier file whole.
Status Write(std::string_view name, std::string_view bytes);
/// Adds to the end of the file, making it when missing: for logs. A failed append may leave part of the bytes.
Status Append(std::string_view name, std::string_view bytes);
/// Deleting a missing file succeeds.
Status Delete(std::string_view name);
bool Exists(std::string_view name);
/// In bytes; -1 when there is no such file.
int64_t Size(std::string_view name);
/// The files below `folder` ("" for all), sorted, by their names. Unfinished downloads are left out.
std::vector<std::string> List(std::string_view folder = "");

/// Bytes that the game may still write to the data folder's disk; -1 when the system does not say.
int64_t FreeBytes();
/// The same in megabytes of 2^20 bytes.
double FreeMegabytes();

}  // namespace DataFiles
}  // namespace kerbside
