#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nm {

class GameObject;

// Recipes for objects, by resource path ("Road/_waypoints/long_left").
namespace Templates {

// Fills an object, which awakes once the builder returns.
using Builder = std::function<void(GameObject&)>;

void Register(std::string path, Builder builder);
// The paths at any depth under a folder, sorted.
std::vector<std::string> PathsIn(const std::string& folder);
// Throws AssetError for an unknown path.
GameObject& Instantiate(const std::string& path, GameObject& parent);
GameObject& Instantiate(std::string name, GameObject& parent, const Builder& builder);

}  // namespace Templates
}  // namespace nm
