/*
 * Gives the type system a material's eight fields by name; a new field must be added to this list
 * to be known there.
 */
#include "engine/render/Material.h"

#include "engine/scene/Type.h"

namespace kerbside {

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("offset", &Material::offset)
        .Field("emission", &Material::emission)
        .Field("gloss", &Material::gloss)
        .Field("lit", &Material::lit)
        .Field("additive", &Material::additive);
}

}  // namespace kerbside
