#pragma once

#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"

namespace kerbside {

class Bundle;
class BundleManifest;
class Object;

/// The car bundles kept in the data folder, one file per bundle named as the bundle.
namespace CarBundleFiles {

/// Takes a downloaded bundle in only when it is the one the manifest lists and opens as a bundle; then it replaces
/// the earlier file in one step. On any failure the earlier file stays.
Status Store(const BundleManifest& manifest, const std::string& name, std::string_view bytes);
/// The file is there and is the one the manifest lists.
bool IsCurrent(const BundleManifest& manifest, const std::string& name);
bool Exists(const std::string& name);
/// Also forgets whatever was opened from it.
void Delete(const std::string& name);
/// The car's template "CarsPrefab/<name>" from that bundle, or empty when it holds none or it does not load.
Ref<Object> LoadTemplate(const Bundle& bundle, const std::string& carName);

}  // namespace CarBundleFiles
}  // namespace kerbside
