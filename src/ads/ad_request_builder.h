#pragma once

#include "device/ad_network.h"

namespace qf {

/// Turns the player's consent into what the ad network is told with each request.
class AdRequestBuilder {
public:
    /// Also brings the network's request configuration up to date.
    AdRequest build(AdNetwork& network);

private:
    void chooseContentRating();

    /// The rating last used, which holds while the consent values name none.
    std::string contentRating_ = "T";
};

}  // namespace qf
