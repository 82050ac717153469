#pragma once
// The undo history of one card window: the commands in the order they were made, the place of
// the present state among them, the state last saved or opened ("clean"), and a byte budget.
// It keeps QUndoStack's way of working (push runs redo, undo and redo step along the list) but
// can drop its oldest commands when the pixels they keep pass the budget, which QUndoStack's
// count limit cannot do once commands are on it.

#include <QObject>
#include <QString>
#include <QUndoCommand>

#include <cstddef>
#include <deque>
#include <memory>

// A card command knows how many bytes it keeps to go back and forth.
class CardCommand : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    virtual size_t ByteSize() const = 0;
};

class CardUndoStack : public QObject {
    Q_OBJECT
public:
    static constexpr size_t kDefaultByteBudget = size_t{1} << 30;

    explicit CardUndoStack(QObject* parent = nullptr);

    // Runs the command's redo and keeps it; the commands that could be redone are dropped, and
    // then the oldest ones while the kept bytes pass the budget (the newest always stays). As with
    // QUndoStack, a command whose id matches the newest command's is merged into it when that one
    // agrees, unless the newest is the clean state.
    void Push(std::unique_ptr<CardCommand> command);
    void Undo();
    void Redo();
    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < m_commands.size(); }
    QString UndoText() const;
    QString RedoText() const;
    size_t Count() const { return m_commands.size(); }
    size_t Index() const { return m_index; }
    size_t ByteSize() const;

    // The present state is the one last saved or opened.
    void SetClean();
    bool IsClean() const { return m_hasClean && m_clean == m_index; }
    // Forgets every command after a change that cannot be taken back: the clean state is gone too.
    void ClearAfterIrreversibleChange();

    void SetByteBudget(size_t bytes) { m_budget = bytes; }

signals:
    // After every push, undo, redo, clear and change of the clean state.
    void Changed();
    void CleanChanged(bool clean);

private:
    void DropOldestOverBudget();
    void Notify(bool wasClean);

    std::deque<std::unique_ptr<CardCommand>> m_commands;
    size_t m_index = 0;
    size_t m_clean = 0;
    // False once the clean state was among the commands dropped: it cannot be reached again.
    bool m_hasClean = true;
    size_t m_budget = kDefaultByteBudget;
};
