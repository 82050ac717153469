/*
 * Looks up command IDs in each target's table and passes them along a chain of targets. Running a
 * command stops at the first target with a handler, and an update stops at the first with an
 * updater.
 */
#include "platform/CommandTarget.h"

bool CommandTarget::HasHandler(int id) const
{
    auto it = m_commands.find(id);
    // An entry may hold an updater alone, made by OnUpdate, so finding the ID is not enough.
    return it != m_commands.end() && it->second.handler;
}

bool CommandTarget::HasUpdater(int id) const
{
    auto it = m_commands.find(id);
    return it != m_commands.end() && it->second.updater;
}

bool CommandTarget::RunCommand(int id)
{
    auto it = m_commands.find(id);
    if (it == m_commands.end() || !it->second.handler)
        return false;
    // A copy, because the handler may replace this target's table or destroy the target.
    Handler handler = it->second.handler;
    handler();
    return true;
}

bool CommandTarget::UpdateCommand(CmdUI& ui) const
{
    auto it = m_commands.find(ui.id);
    if (it == m_commands.end() || !it->second.updater)
        return false;
    it->second.updater(ui);
    return true;
}

void CommandTarget::OnCommand(int id, Handler handler, Updater updater)
{
    Entry& entry = m_commands[id];
    entry.handler = std::move(handler);
    // An updater set earlier stays when none is given, while the handler is always replaced.
    if (updater)
        entry.updater = std::move(updater);
}

void CommandTarget::OnUpdate(int id, Updater updater)
{
    m_commands[id].updater = std::move(updater);
}

bool CommandChain::Run(int id) const
{
    for (CommandTarget* target : m_targets)
        if (target->RunCommand(id))
            return true;
    return false;
}

CmdUI CommandChain::Update(int id) const
{
    CmdUI ui;
    ui.id = id;
    for (CommandTarget* target : m_targets)
        if (target->UpdateCommand(ui))
            return ui;
    // No updater spoke, so the item is greyed unless some target has a handler; an ID that nobody
    // knows stays disabled.
    ui.enabled = false;
    for (CommandTarget* target : m_targets)
        if (target->HasHandler(id)) {
            ui.enabled = true;
            break;
        }
    return ui;
}
