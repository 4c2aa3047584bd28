#include "privacy/elements/vor_ef.h"

#include "privacy/ctrl_eu.h"

namespace qf {

VorEf::VorEf() {
    listen(*this, MouseEvent::MOUSE_DOWN, {this, &VorEf::pressed});
    expose("clicked", clicked_);
    expose("onEf", onEf_);
    exposeTextSetter("onPress", [this](const std::string& text) { setOnPress(text); });
    exposeTextSetter("onStart", [](const std::string& text) { CtrlEU::INS().parseCmdList(text); });
}

void VorEf::dispose() {
    for (const auto& [source, type, listener] : subscriptions_) {
        if (source) source->removeEventListener(type, listener);
    }
    onEf_.clear();
    for (const auto& child : children()) {
        if (auto* part = dynamic_cast<VorEf*>(child.get())) part->dispose();
    }
}

void VorEf::listen(EventDispatcher& source, std::string_view type, const Listener& listener) {
    source.addEventListener(type, listener);
    subscriptions_.push_back({&source, type, listener});
}

void VorEf::pressed() {
    clicked_ = true;
    if (!onPress_.empty()) CtrlEU::INS().runCommands(onPress_);
}

}  // namespace qf
