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
    struct Page {
        std::string name;
        std::vector<Toggle> toggles;
        std::vector<Button> buttons;
        std::vector<ActionGroup> groups;
    };

    // The page with that name, made on first use; pages keep the order they were made in.
    Page& GetPage(const std::string& name);
    void AddToggle(const std::string& page, Toggle toggle);
    void AddButton(const std::string& page, Button button);
    void AddActionGroup(const std::string& page, ActionGroup group);

    const std::vector<Page>& pages() const { return pages_; }
    // Runs the button or group action with that name (the first match, pages in order);
    // false when there is none.
    bool Invoke(std::string_view actionName);
    // Every invocable action name, pages in order.
    std::vector<std::string> ActionNames() const;

private:
    std::vector<Page> pages_;
};

}  // namespace gb::debug
