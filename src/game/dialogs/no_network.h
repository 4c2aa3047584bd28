#pragma once

#include "runtime/display/sprite.h"

namespace qf {

/// Says that there is no network. Either of its two buttons removes it.
class NNetworkDialog : public Sprite {
public:
    NNetworkDialog();
};

/// Holds one no-network dialog and the container that it is shown in.
class NNetwork : public Tracked {
public:
    static constexpr std::string_view kComponentName = "com.nnetwork.NNetwork";

    /// Makes a new one, which is `INS` from then on. An earlier dialog stays until it is closed.
    static NNetwork& make(Sprite& container);
    /// The one made last; null before the first.
    static NNetwork* INS();

    explicit NNetwork(Sprite& container) : container_(&container) {}

    void showDialog();
    void closeDialog() { dialog_->removeFromParent(); }

private:
    Weak<Sprite> container_;
    std::shared_ptr<NNetworkDialog> dialog_ = std::make_shared<NNetworkDialog>();
};

}  // namespace qf
