#pragma once

#include "meta/common/meta_screen.h"

namespace nm {

// Tells the player that there is no connection. It tries nothing again by itself.
class PopNoInternet : public MetaPopup {
public:
    PopNoInternet();
};

}  // namespace nm
