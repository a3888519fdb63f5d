#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gb::debug {

// The registry behind the debug panel: pages of toggles, buttons and named groups of
// actions that modules add their options to. The on-screen view draws these; headless
// runs invoke the actions by name.
class DebugPanel {
public:
    struct Toggle {
        std::string name;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    struct Button {
        std::string name;
        std::function<void()> action;
    };
    struct ActionGroup {
        std::string name;
        std::vector<Button> actions;
    };
    // An action taking a whole number, invoked by name as "NAME N" ("Choose level 12").
    struct NumberAction {
        std::string name;
        std::function<void(int)> action;
        int value = 1;  // what the panel's field shows
    };
    // An action taking the rest of its invocation as text, invoked as "NAME TEXT"
    // ("Tap LevelCompletedWindow/Next").
    struct TextAction {
        std::string name;
        std::function<void(std::string_view)> action;
    };
    // A setting with a few offered values, shown as a row of choices and invoked as "NAME VALUE"
    // ("Target frame rate 30"). Any value reaches `choose`, which refuses, saying why, what it
    // cannot take.
    struct Choice {
        std::string name;
        std::vector<std::string> options;
        std::function<std::string()> current;  // the option chosen now, as the panel marks it
        std::function<void(std::string_view)> choose;
    };
    struct Page {
        std::string name;
        std::vector<Toggle> toggles;
        std::vector<Button> buttons;
        std::vector<ActionGroup> groups;
        std::vector<NumberAction> numberActions;
        std::vector<TextAction> textActions;
        std::vector<Choice> choices;
    };

    // The page with that name, made on first use; pages keep the order they were made in.
    Page& GetPage(const std::string& name);
    void AddToggle(const std::string& page, Toggle toggle);
    void AddButton(const std::string& page, Button button);
    void AddActionGroup(const std::string& page, ActionGroup group);
    void AddNumberAction(const std::string& page, NumberAction action);
    void AddTextAction(const std::string& page, TextAction action);
    void AddChoice(const std::string& page, Choice choice);

    const std::vector<Page>& pages() const { return pages_; }
    // Runs the button or group action with that name, or the number action named by all but a
    // trailing whole number, or the text action or choice whose name is followed by some text
    // (the first match, pages in order); false when there is none.
    bool Invoke(std::string_view actionName);
    // Whether Invoke would find an action by that name, parameters included ("Choose level 3").
    bool Has(std::string_view actionName) const { return static_cast<bool>(Resolve(actionName)); }
    // Every invocable action name, pages in order; number actions as "NAME N", text actions as
    // "NAME TEXT", choices as "NAME A|B|C".
    std::vector<std::string> ActionNames() const;

private:
    // The named action ready to run, its parameters bound; empty when there is none.
    std::function<void()> Resolve(std::string_view actionName) const;

    std::vector<Page> pages_;
};

}  // namespace gb::debug
