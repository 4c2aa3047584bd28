/*
 * Turns an element name's prefix into a new element by searching a constant table that pairs
 * prefixes with factory functions.
 */
#include "privacy/elements/kinds.h"

#include <array>

#include "privacy/elements/age_pads.h"
#include "privacy/elements/pictures.h"
#include "privacy/elements/vor_button.h"
#include "privacy/elements/vor_parents_task.h"
#include "privacy/elements/vor_scroll.h"
#include "privacy/elements/vor_text.h"

namespace qf {
namespace {

struct Kind {
    std::string_view prefix;
    std::shared_ptr<VorEf> (*make)();
};

// Gives the element classes factories of one signature, returning the base type, so that they fit
// the table.
template <class Element>
std::shared_ptr<VorEf> make() {
    return std::make_shared<Element>();
}

constexpr std::array kKinds{
    Kind{"ctrl", make<VorEf>},
    Kind{"pic", make<VorPicture>},
    Kind{"vec", make<VorVector>},
    Kind{"txt", make<VorText>},
    Kind{"btn", make<VorButton>},
    Kind{"scroll", make<VorScroll>},
    Kind{"prtask", make<VorParentsTask>},
    Kind{"agebtns9", make<VorAge9Btn>},
    Kind{"agebtns20", make<VorAge20Btn>},
};

}  // namespace

std::shared_ptr<VorEf> makeElmClass(std::string_view prefix) {
    for (const Kind& kind : kKinds) {
        // The whole prefix must match, so the order of the rows does not matter as long as no
        // prefix is repeated. For null, CtrlEU skips the element.
        if (kind.prefix == prefix) return kind.make();
    }
    return nullptr;
}

}  // namespace qf
