/*
 * Stores the debug options modules add, page by page, and finds an action from its invocation
 * text. The Add methods go through GetPage, so naming a new page creates it. Resolve does the
 * matching for both Has and Invoke, which therefore agree on what exists, and ActionNames lists
 * the same kinds of action in the form Resolve accepts.
 */
#include "game/debug/DebugPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace gb::debug {

// Returns a reference into pages_; adding another page may move the elements, so don't keep it
// across such a call.
DebugPanel::Page& DebugPanel::GetPage(const std::string& name) {
    auto it = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.name == name; });
    if (it != pages_.end()) return *it;
    Page page;
    page.name = name;
    pages_.push_back(std::move(page));
    return pages_.back();
}

void DebugPanel::AddToggle(const std::string& page, Toggle toggle) { GetPage(page).toggles.push_back(std::move(toggle)); }

void DebugPanel::AddButton(const std::string& page, Button button) { GetPage(page).buttons.push_back(std::move(button)); }

void DebugPanel::AddActionGroup(const std::string& page, ActionGroup group) {
    GetPage(page).groups.push_back(std::move(group));
}

void DebugPanel::AddNumberAction(const std::string& page, NumberAction action) {
    GetPage(page).numberActions.push_back(std::move(action));
}

void DebugPanel::AddTextAction(const std::string& page, TextAction action) {
    GetPage(page).textActions.push_back(std::move(action));
}

void DebugPanel::AddChoice(const std::string& page, Choice choice) {
    GetPage(page).choices.push_back(std::move(choice));
}

namespace {
// What follows "NAME " in `text`; empty when `text` does not start so or has nothing after it.
std::string_view TextAfter(std::string_view text, std::string_view name) {
    // The length test comes first so that text[name.size()] is in range, and it also turns away
    // "NAME " with nothing after the space.
    if (text.size() <= name.size() + 1 || !text.starts_with(name) || text[name.size()] != ' ') return {};
    return text.substr(name.size() + 1);
}

// The number of "NAME N" when `text` is `name`, a space and a whole number, nothing else.
std::optional<int> NumberAfter(std::string_view text, std::string_view name) {
    std::string_view digits = TextAfter(text, name);
    if (digits.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Rejects "12x" and numbers too large for int, so such text can still match a text action or
    // choice.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}
}  // namespace

// Within a page the kinds are tried in the order below, and an earlier page wins over a later one.
// The result owns copies of the callback and its parameter, so it doesn't depend on actionName or
// the registry staying unchanged.
std::function<void()> DebugPanel::Resolve(std::string_view actionName) const {
    for (auto& page : pages_) {
        // A match whose action is empty still ends the search, and Has and Invoke then report
        // false.
        for (auto& button : page.buttons)
            if (button.name == actionName) return button.action;
        for (auto& group : page.groups)
            for (auto& action : group.actions)
                if (action.name == actionName) return action.action;
        for (auto& action : page.numberActions)
            if (auto number = NumberAfter(actionName, action.name))
                return [run = action.action, n = *number] { run(n); };
        // The text is copied because the view points into the caller's string.
        for (auto& action : page.textActions)
            if (auto text = TextAfter(actionName, action.name); !text.empty())
                return [run = action.action, text = std::string(text)] { run(text); };
        for (auto& choice : page.choices)
            if (auto value = TextAfter(actionName, choice.name); !value.empty())
                return [run = choice.choose, value = std::string(value)] { run(value); };
    }
    return {};
}

bool DebugPanel::Invoke(std::string_view actionName) {
    auto action = Resolve(actionName);
    if (!action) return false;
    action();
    return true;
}

std::vector<std::string> DebugPanel::ActionNames() const {
    std::vector<std::string> names;
    for (auto& page : pages_) {
        // Toggles are left out, as Resolve doesn't look at them.
        for (auto& b : page.buttons) names.push_back(b.name);
        for (auto& g : page.groups)
            for (auto& a : g.actions) names.push_back(a.name);
        for (auto& n : page.numberActions) names.push_back(n.name + " N");
        for (auto& t : page.textActions) names.push_back(t.name + " TEXT");
        for (auto& c : page.choices) {
            std::string name = c.name;
            // Options 30 and 60 of "Target frame rate" give "Target frame rate 30|60".
            for (std::size_t i = 0; i < c.options.size(); ++i) name += (i == 0 ? " " : "|") + c.options[i];
            names.push_back(std::move(name));
        }
    }
    return names;
}

}  // namespace gb::debug
