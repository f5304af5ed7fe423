/*
 * Cross-fades two images in an endless sequence: currentImage holds the picture, nextImage slides
 * in over it and then passes its sprite back, until Rewind or another Play stops the run.
 */
#include "menus/home/slideshow.h"

#include "core/ui/kit/elements.h"
#include "engine/base/time.h"

namespace nm {
namespace {

constexpr float SlideDistance = 200;

}  // namespace

Slideshow::Slideshow() : currentImage(AddImage(*this, "currentImage")), nextImage(AddImage(*this, "nextImage")) {
    rectTransform().clipsChildren = true;
}

void Slideshow::Rewind() {
    StopAllSequences();
    currentImage->SetSprite(pictures.front());
    Blend(0);
}

void Slideshow::Play() {
    Rewind();
    StartSequence(Run());
}

Sequence Slideshow::Run() {
    for (size_t index = 1;; ++index) {
        co_await WaitSeconds(displayTime);
        // With three pictures the order is 1, 2, 0, 1 and so on; the modulo needs a list that is
        // not empty.
        nextImage->SetSprite(pictures[index % pictures.size()]);
        for (float elapsed = 0; elapsed < transitionTime; elapsed += Time::delta()) {
            Blend(elapsed / transitionTime);
            co_await NextFrame();
        }
        // Copied before Blend(0) hides nextImage, or the old picture would come back.
        currentImage->SetSprite(nextImage->sprite());
        Blend(0);
    }
}

void Slideshow::Blend(float share) {
    currentImage->SetAlpha(1 - share);
    nextImage->SetAlpha(share);
    // At a share of 0.25 it is still 150 away from its place.
    nextImage->transform().SetLocalPosition({SlideDistance * (1 - share), 0, 0});
}

}  // namespace nm
