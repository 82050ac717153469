#pragma once
// Command routing in the manner of the framework's message maps: each window, document and the
// application keep a table of the command IDs they handle, with an optional update handler that
// sets the enabled state and the check mark. The main frame routes a command along the chain
// view, document, child frame, main frame, application; the first table that has it runs it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What an update handler may say about a menu item or tool bar button.
struct CmdUI {
    int id = 0;
    bool enabled = true;
    std::optional<bool> checked;
    // A text that replaces the item's own (UTF-8, without the shortcut shown after it).
    std::optional<std::string> text;

    void Enable(bool on) { enabled = on; }
    void SetCheck(bool on) { checked = on; }
    void SetText(std::string words) { text = std::move(words); }
};

class CommandTarget {
public:
    using Handler = std::function<void()>;
    using Updater = std::function<void(CmdUI&)>;

    virtual ~CommandTarget() = default;

    bool HasHandler(int id) const;
    bool HasUpdater(int id) const;
    // Runs the handler; false when this target has none for the ID.
    bool RunCommand(int id);
    // Runs the update handler; false when this target has none for the ID.
    bool UpdateCommand(CmdUI& ui) const;

protected:
    // A handler without an updater leaves the item enabled and unchecked.
    void OnCommand(int id, Handler handler, Updater updater = {});
    void OnUpdate(int id, Updater updater);

private:
    struct Entry {
        Handler handler;
        Updater updater;
    };
    std::map<int, Entry> m_commands;
};

// A chain of targets, asked in order.
class CommandChain {
public:
    void Add(CommandTarget* target)
    {
        if (target)
            m_targets.push_back(target);
    }
    // False when no target in the chain handles the ID.
    bool Run(int id) const;
    // The framework's rule: the first update handler decides; without one an item is enabled
    // exactly when some target handles it.
    CmdUI Update(int id) const;

private:
    std::vector<CommandTarget*> m_targets;
};
