/*
 * Keeps the steps in one list split by m_index: those below it can be undone, those from it onward
 * redone. m_clean is the index at which the card matches its saved state and counts only while
 * m_hasClean is set. Operations note the clean state first, so that Notify can report a change of
 * it.
 */
#include "card/CardUndoStack.h"

CardUndoStack::CardUndoStack(QObject* parent) : QObject(parent)
{}

void CardUndoStack::Push(std::unique_ptr<CardCommand> command)
{
    const bool wasClean = IsClean();
    command->redo();
    const bool atTop = m_index > 0 && m_index == m_commands.size();
    // No merging into the step that ends at the clean state: the index would not move, and the
    // changed card would still count as clean.
    if (atTop && !wasClean && command->id() != -1 && m_commands.back()->id() == command->id() &&
        m_commands.back()->mergeWith(command.get())) {
        Notify(wasClean);
        return;
    }
    // With the clean mark at 5 and a push at index 3, the steps leading to 5 are erased, so that
    // state can no longer be reached.
    if (m_hasClean && m_clean > m_index)
        m_hasClean = false;
    m_commands.erase(m_commands.begin() + static_cast<std::ptrdiff_t>(m_index), m_commands.end());
    m_commands.push_back(std::move(command));
    m_index = m_commands.size();
    DropOldestOverBudget();
    Notify(wasClean);
}

void CardUndoStack::Undo()
{
    if (!CanUndo())
        return;
    const bool wasClean = IsClean();
    --m_index;
    m_commands[m_index]->undo();
    Notify(wasClean);
}

void CardUndoStack::Redo()
{
    if (!CanRedo())
        return;
    const bool wasClean = IsClean();
    m_commands[m_index]->redo();
    ++m_index;
    Notify(wasClean);
}

QString CardUndoStack::UndoText() const
{
    return CanUndo() ? m_commands[m_index - 1]->text() : QString();
}

QString CardUndoStack::RedoText() const
{
    return CanRedo() ? m_commands[m_index]->text() : QString();
}

size_t CardUndoStack::ByteSize() const
{
    size_t total = 0;
    for (const auto& command : m_commands)
        total += command->ByteSize();
    return total;
}

void CardUndoStack::SetClean()
{
    const bool wasClean = IsClean();
    m_clean = m_index;
    m_hasClean = true;
    Notify(wasClean);
}

void CardUndoStack::ClearAfterIrreversibleChange()
{
    const bool wasClean = IsClean();
    m_commands.clear();
    m_index = 0;
    m_clean = 0;
    m_hasClean = false;
    Notify(wasClean);
}

void CardUndoStack::DropOldestOverBudget()
{
    size_t total = ByteSize();
    // The newest step stays even when it alone exceeds the budget.
    while (m_commands.size() > 1 && total > m_budget) {
        total -= m_commands.front()->ByteSize();
        m_commands.pop_front();
        --m_index;
        // Dropping the front step shifts every index down, so a mark at 2 becomes 1; a mark at 0
        // stood before the dropped step and is lost.
        if (m_clean == 0)
            m_hasClean = false;
        else
            --m_clean;
    }
}

void CardUndoStack::Notify(bool wasClean)
{
    if (IsClean() != wasClean)
        emit CleanChanged(IsClean());
    emit Changed();
}
