#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace kerbside {

/// The whole file as bytes.
Result<std::string> ReadFile(const std::filesystem::path& path);

/// Makes missing folders and replaces the file in one step, so a failure leaves the earlier file whole.
Status WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// True for "cars/taxi.json"; false for anything that could leave the folder it is joined to.
bool IsContainedPath(std::string_view path);

}  // namespace kerbside
