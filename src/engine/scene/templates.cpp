/*
 * Builds objects with functions that are stored as resources by path or given directly.
 */
#include "engine/scene/templates.h"

#include "engine/base/assets.h"
#include "engine/base/resources.h"
#include "engine/scene/component.h"

namespace nm::Templates {

void Register(std::string path, Builder builder) {
    Resources<Builder>::Register(std::move(path), [builder] { return std::make_shared<Builder>(builder); });
}

std::vector<std::string> PathsIn(const std::string& folder) {
    return Resources<Builder>::PathsIn(folder);
}

GameObject& Instantiate(const std::string& path, GameObject& parent) {
    const auto builder = Resources<Builder>::Load(path);
    if (!builder) throw AssetError{"There is no template " + path};
    // Named by the last part of the path; without a slash the whole path is used, as npos + 1 is
    // 0.
    return Instantiate(path.substr(path.rfind('/') + 1), parent, *builder);
}

GameObject& Instantiate(std::string name, GameObject& parent, const Builder& builder) {
    GameObject& object = parent.CreateChild(std::move(name));
    // Inactive until the builder has added everything, so nothing awakes half built.
    object.SetActive(false);
    builder(object);
    object.SetActive(true);
    return object;
}

}  // namespace nm::Templates
