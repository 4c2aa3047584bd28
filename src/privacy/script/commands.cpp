/*
 * Runs command texts such as "a=1; if(b==2)[c=3;];". A text is cut into pieces, the body of a
 * conditional that holds goes through the same cutting again, and each `left=right` ends in a
 * built-in command, a property of an element or a stored value. Elements, stored values and the
 * budget belong to the controller, so nested texts draw on one allowance. Exceptions are not
 * caught here: a bad path or an overrun ends the whole run, and commands already done stay done.
 */
#include "privacy/script/commands.h"

#include <cmath>

#include "privacy/ctrl_eu.h"
#include "privacy/script/scan.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"

namespace qf::script {
namespace {

/// A token cut at its first ".". Without one it is all path.
struct Address {
    std::string_view element;
    std::string_view path;
};

Address addressOf(std::string_view token) {
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) return {{}, token};
    return {token.substr(0, dot), token.substr(dot + 1)};
}

bool isNumber(std::string_view token) {
    return token.find_first_of("0123456789.") == 0;
}

bool compare(const Value& leftValue, std::string_view op, const Value& rightValue) {
    // Unset values compare as the text "null", so an absent value equals null.
    const Value left = leftValue.isSet() ? leftValue : "null";
    const Value right = rightValue.isSet() ? rightValue : "null";
    if (op == "==") return left.text() == right.text();
    if (op == "!=") return left.text() != right.text();
    if (op == ">=") return left.number() >= right.number();
    if (op == "<=") return left.number() <= right.number();
    return op == ">" ? left.number() > right.number() : left.number() < right.number();
}

}  // namespace

void Commands::parseCmdList(std::string_view text) {
    const Budget::Level level(ctrl_.budget());
    ctrl_.budget().spend(text.size());
    const std::vector<std::string_view> pieces = cutPieces(text);
    // Several pieces are each cut again until one is left. No pieces at all, as for "a=1" without
    // its ";", means that nothing runs.
    if (pieces.size() == 1) {
        parseCmd(text);
    } else {
        for (const std::string_view piece : pieces) parseCmdList(piece);
    }
}

void Commands::parseCmd(std::string_view piece) {
    const auto block = subFromBrace(piece, '[', ']');
    // A bracketed text without "if" runs as one plain command; an "if" without parentheses is
    // skipped.
    if (!block || !contains(piece, "if")) {
        doResult(block.value_or(piece));
        return;
    }
    const auto condition = subFromBrace(piece, '(', ')');
    if (condition && checkCondition(*condition)) parseCmdList(*block);
}

bool Commands::checkCondition(std::string_view text) {
    // The two-character operators come first: in "a>=5" a search for ">" would succeed too and
    // leave "=5" as the right side.
    for (const std::string_view op : {"==", "!=", ">=", "<=", ">", "<"}) {
        const std::size_t at = text.find(op);
        if (at == std::string_view::npos) continue;
        const std::string_view right = readRight(text, at + op.size());
        return !right.empty() && compare(toValue(readLeft(text, at)), op, toValue(right));
    }
    return false;
}

void Commands::doResult(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view left = readLeft(text, equals);
    const std::string_view right = readRight(text, equals + 1);
    // A command may rewrite the stored table, which takes the longer the larger that is.
    ctrl_.budget().spend(ctrl_.values().weight());
    // Built-in commands go before the check for an empty right side, because "save=" needs none.
    if (try2FindStaticCommand(left, right) || right.empty()) return;

    const Address address = addressOf(left);
    if (DisplayObject* element = ctrl_.element(address.element)) {
        setNestedObj(*element, address.path, toValue(right));
    } else {
        // A prefix that names no element is dropped, so "x.count=3" then stores "count".
        ctrl_.values().setVal(address.path, toValue(right));
    }
}

bool Commands::try2FindStaticCommand(std::string_view left, std::string_view right) {
    if (left == "save") {
        ctrl_.values().save();
    } else if (left == "goto") {
        if (!right.empty()) ctrl_.gotoPopup(right);
    } else if (left == "tr") {
        debugLog("\t" + std::string(right) + " = " + toValue(right).text());
    } else if (left == "btnMainConsent") {
        const double scale = textToNumber(right);
        // Infinity and NaN must reach neither the button nor the stored value.
        if (!right.empty() && std::isfinite(scale)) {
            ctrl_.btnMainConsent()->setScaleX(scale);
            ctrl_.values().put("int_btn_consent", scale);
        }
    } else {
        return false;
    }
    return true;
}

Value Commands::toValue(std::string_view token) {
    if (token == "true" || token == "false") return token == "true";
    if (isNumber(token)) return textToNumber(token);
    if (token.starts_with("str_")) return std::string(token.substr(4));
    // A token ends at ";", so the command comes without one and would not run.
    // "b.act=cmd_goto=shop" yields "goto=shop;".
    if (token.starts_with("cmd_")) return std::string(token.substr(4)) + ";";

    const Address address = addressOf(token);
    DisplayObject* element = ctrl_.element(address.element);
    Value value =
        element ? getNestedObj(*element, address.path) : ctrl_.values().getVal(address.path);
    // Charged by length, so that commands which keep copying long texts run out of budget.
    ctrl_.budget().spend(value.text().size());
    return value;
}

}  // namespace qf::script
