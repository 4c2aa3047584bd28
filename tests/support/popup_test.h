#pragma once

#include "privacy/ctrl_eu.h"
#include "runtime/text/text_field.h"
#include "support/shell_test.h"

namespace qf {

/// A test of the popup script, on a shell whose boot has ended.
class PopupTest : public ShellTest {
protected:
    PopupTest() { boot(); }

    static CtrlEU& ctrl() { return CtrlEU::INS(); }

    /// Parses a script as for a new player, with the popups at their drawn size.
    static void parse(const std::string& script) {
        ctrl().runCommands("int_agree=null;");
        ctrl().parse(script);
        ctrl().element("this")->setScale(1);
    }

    /// Opens a popup of these elements.
    static void open(const std::string& elements) {
        parse("popup_group:{ popup_a:{ " + elements + " } }");
    }

    /// What a token reads as; "failed" for a path that cannot be read.
    static std::string valueOf(const std::string& token) {
        ctrl().runCommands("str_probe=str_failed; str_probe=" + token + ";");
        return ctrl().values().getVal("str_probe").text();
    }

    const std::string& shown(std::string_view field) { return drive->get<TextField>(field).text(); }
};

}  // namespace qf
