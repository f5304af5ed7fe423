#pragma once

#include "engine/scene/component.h"

namespace nm {

class AttributionSdk;

// Starts the attribution service's ad-revenue module, once however many helpers there are.
class ATTHelper final : public Component {
public:
    explicit ATTHelper(AttributionSdk& attribution) : attribution(attribution) {}

    bool checkAtAwake = true;

    Sequence DOCheckATT();

private:
    void Awake() override;

    static inline Ref<ATTHelper> starter;
    AttributionSdk& attribution;
};

}  // namespace nm
