#pragma once

#include <functional>
#include <string_view>

#include "core/data/enum_names.h"
#include "engine/base/ref.h"

namespace nm {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow };
template <>
inline constexpr auto EnumNames<ReviewErrorCode> = Names("NoError", "ErrorRequestingFlow");

// The application store: its pages, and reviews from within the game.
class StoreSdk {
public:
    virtual ~StoreSdk() = default;

    // Opens an application's page. False if there is no store to open.
    virtual bool OpenStorePage(std::string_view applicationId) = 0;

    // A review is requested, and then launched. It succeeds whether or not the player gives any stars.
    virtual void RequestReviewFlow(const Referable& owner, std::function<void(ReviewErrorCode)> onDone) = 0;
    virtual void LaunchReviewFlow(const Referable& owner, std::function<void(bool success)> onDone) = 0;
};

}  // namespace nm
