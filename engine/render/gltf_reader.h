#pragma once

#include "engine/render/model.h"

// The joints, triangles and clips of a binary glTF file. Textures, skins and morph targets are ignored.
// Throws a LoadError that names the file.
Model ReadGltf(const AssetFile& file);
