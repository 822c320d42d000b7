#pragma once

#include "engine/core/Node.h"

/// Turns scene and template files into plain object trees by working out:
///     from: ui/Button              start from that template; what stands beside it is laid over its top object
///     with: {label: Button.Ok}     values for the `params` that the template declares, with defaults, at its top
///     set: {Label.Text.size: 20}   changes to a nested object, found by name: OBJECT.KEY or OBJECT.Component.field
///     =label  =color.accent        a parameter, or else an entry of the theme
/// Laid-over children are appended, and a component set to null is removed.
namespace kerbside {

/// Gives a list of objects.
Node ExpandScene(const std::string& path);
/// Gives one object.
Node ExpandTemplate(const std::string& path, const Node& arguments = {}, int depth = 0);

}  // namespace kerbside
