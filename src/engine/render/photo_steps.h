#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace nm {

// A photograph taken over a few steps, so that no one frame does all of it: the subject is built in the first, each
// picture that it wears is painted in one of its own, so is each first draw of a kind that it needs, the photograph
// is taken at twice its size in the next, and halved in the last. The subject waits,
// unseen, in the active scene; one lost with its scene is built again.
class PhotoSteps {
public:
    // `stage` builds the subject under the object that it is given, and says how it is seen.
    PhotoSteps(std::string name, std::function<Photo(GameObject& subject)> stage);

    // Takes one step, and gives the photograph once it is taken.
    std::optional<Bitmap> Next();

private:
    std::string name;
    std::function<Photo(GameObject&)> stage;
    Ref<GameObject> subject;
    Photo photo;
    std::optional<double> firstTakenAt;  // so that one taken again shows the same sky
    std::optional<Bitmap> developed;     // at twice the size
};

// A texture photographed in steps, one a frame.
TexturePtr PhotographInSteps(Size size, std::string name, std::function<Photo(GameObject& subject)> stage);

}  // namespace nm
