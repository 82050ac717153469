#pragma once
// The string table's command prompts: the status-bar prompt of each command and, after a line
// break, its tool tip.

#include <QString>

struct CommandPrompt {
    QString status;
    QString toolTip;
};

// Empty texts for a command without a prompt.
CommandPrompt PromptFor(int commandId);

// What the message pane shows while no prompt is shown.
QString IdleStatusText();
